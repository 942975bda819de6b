#include "testengine/ctestbase.h"

#include "algorithm/algorithm.h"
#include "algorithm/algorithm_directvalue.h"
#include "algorithm/algorithm_getrst.h"
#include "algorithm/algorithm_profunc.h"
#include "core/calibrationrecord.h"
#include "core/globals.h"
#include "database/sqloperation.h"
#include "peripherals/listhread.h"
#include "platform/commandrunner.h"
#include "testengine/algparamsfill.h"

#include <QDebug>

#include <algorithm>

namespace {

// Gain texts are stored under card id 0 for every card position.
constexpr int kGainCardId = 0;

// The run's C/T positions into curve.CTPos: the row under test of a C/T position test, the verification
// type's row of the verification table, else the item's line type in the table of its kind; shifted for a
// curve-reversed card. A row outside the tables leaves no positions.
void chooseLinePositions(CurveDataStruct &curve, const CalibrationRecord &record)
{
    const CDataEngine &engine = g_DataEngine;
    const uint32_t(*table)[kLinePositions] = nullptr;
    int row = 0;
    const char *label = nullptr; // what the log calls the positions; none for a position test
    if (engine.data_ctPosTesting) {
        table = engine.g_ctLinePosTest;
        row = engine.data_ctPosTestLine;
    } else if (engine.data_bQCTest) {
        table = engine.g_ctLinePosQR;
        row = engine.g_nQCTestType;
        label = "qc ctpos";
    } else {
        table = record.isQuantitative() != 0 ? engine.g_ctLinePos : engine.g_ctLinePosQR;
        row = record.lineType(0);
        label = "ctpos";
    }
    std::fill(std::begin(curve.CTPos), std::end(curve.CTPos), uint16_t(0));
    if (row < 0 || row >= kLineLayouts) {
        qWarning() << "C/T positions: row" << row << "is outside the position tables; no positions";
        return;
    }
    for (int j = 0; j < kLinePositions; ++j) {
        uint32_t position = table[row][j] & 0xFFFFu;
        if (engine.data_pemzo_bCurveReversal)
            position = std::min<uint32_t>(position + kCurveReversalShift, kCurveReversalLimit);
        curve.CTPos[j] = uint16_t(position);
        if (label)
            qDebug() << label << position;
    }
}

// Fast check of a card: true when it is negative (every counted test line at its threshold), which turns
// the run into an ordinary test with the negative flag set.
bool passesFastCheck(const CurveDataStruct &curve)
{
    CDataEngine &engine = g_DataEngine;
    const bool fourLines = engine.data_fastKitType == kFastKitType4Lines;
    const int lines = fourLines ? 4 : 3;
    const int32_t threshold = fourLines ? kFastNegativeMin4Lines : kFastNegativeMin3Lines;
    const bool negative =
        std::all_of(curve.CTValue + 1, curve.CTValue + 1 + lines, [threshold](int32_t v) { return v >= threshold; });
    if (negative) {
        engine.data_fastNegative = 1;
        engine.data_testMode = kTestModeOrdinary;
    }
    qWarning() << (fourLines ? "FAST_4RNX_Negative:" : "FAST_5VJ_Negative:") << engine.data_fastNegative;
    return negative;
}

// The item's and the batch's stored gain texts, parsed; absent texts keep 1 and 0.
StoredGains readStoredGains(const CalibrationRecord &record)
{
    StoredGains gains;
    const int entries = gainEntryCount(record.version());
    if (entries == 0)
        return gains;
    QString text;
    if (SqlOperation::selectCaliDataGain(record.itemID(), record.batchDay(), record.batchYear(), record.batchMonth(),
                                         kGainCardId, text))
        ReagentAlgorithm::ParseCaliDataGain(gains.batchFactor.data(), gains.batchOffset.data(), entries, text);
    if (SqlOperation::selectCaliDataItemGain(record.itemID(), kGainCardId, text))
        ReagentAlgorithm::ParseCaliDataGain(gains.itemFactor.data(), gains.itemOffset.data(), entries, text);
    return gains;
}

void loadResultNames(const CalibrationRecord &record, int card)
{
    const QStringList names = classNamesOf(record);
    if (names.isEmpty())
        return;
    const bool perLine = namesPerResultLine(record);
    const int rows = perLine ? resultLinesOf(record, card) : 1;
    for (int t = 0; t < rows; ++t) {
        for (int j = 0; j < kResultNamesPerLine && j < names.size(); ++j)
            g_CurResultNames[t][j] = names.at(j);
    }
    g_bLineResultNames = perLine;
}

} // namespace

CTestBase::CTestBase(QObject *parent) : QObject(parent) {}

CTestBase::~CTestBase() = default;

void CTestBase::installDatabaseLookups()
{
    ReagentAlgorithm::setRefRangeLookup(&SqlOperation::selectCaliDataExRefRange);
    ReagentAlgorithm::setPresetLookup(&SqlOperation::selectPresetRecordTable, &SqlOperation::deletePresetRecord);
}

TestOutcome CTestBase::ProcessTestData(const BoardScan &scan)
{
    TestOutcome outcome;
    CDataEngine &engine = g_DataEngine;
    if (!isRunCard(scan)) {
        qWarning() << "ProcessTestData: card" << scan.card << "does not exist";
        return outcome;
    }
    const int card = scan.card;
    CurveDataStruct &curve = g_CurveData[card];
    {
        std::lock_guard<std::mutex> lock(engine.data_currentTestMutex);
        engine.data_CurMulCardTest = card;
        std::copy(scan.curve.cbegin(), scan.curve.cend(), curve.CurveData);
    }
    std::copy(scan.linePositions.cbegin(), scan.linePositions.cend(), std::begin(curve.CTRealPos));
    std::copy(scan.lineValues.cbegin(), scan.lineValues.cend(), std::begin(curve.CTValue));

    if (engine.data_testMode == kTestModeCheck) {
        engine.data_checkTestResult = curve.CTValue[0] > kCheckTestControlMin ? 1 : 0;
        outcome.stage = TestStage::CheckTest;
        return outcome;
    }
    engine.data_fastNegative = 0;
    if (engine.data_testMode == kTestModeFastCheck && !passesFastCheck(curve)) {
        outcome.stage = TestStage::FastCheckFailed;
        return outcome;
    }

    // The piecewise methods of a 0x0308 record meet their curve at the middle points: the running record
    // itself is adjusted, then every step works on one snapshot of it.
    g_EntireParamsOut.modifyRecord([](CalibrationRecord &running) { prepareCurveBounds(running); });
    const CalibrationRecord record = g_EntireParamsOut.record();

    chooseLinePositions(curve, record);

    CardScan cardScan;
    cardScan.card = card;
    cardScan.sampleType = engine.data_runSampleType;
    std::copy(std::begin(curve.CTValue), std::end(curve.CTValue), cardScan.lineValues.begin());
    if (!fillAlgParams(g_AlgParams, record, cardScan, readStoredGains(record)))
        qWarning() << "ProcessTestData: a record of layout" << Qt::hex << record.version() << "has no parameters";
    loadResultNames(record, card);

    ReagentAlgorithm::GetDirectValue(&g_AlgParams, currentDirectValueRun(), record);
    CardResult result;
    std::copy(std::begin(g_CurRecordInfo[card]), std::end(g_CurRecordInfo[card]), std::begin(result.lines));
    ReagentAlgorithm::Algorithm_GetRST(uint8_t(card), &g_AlgParams, record, result.lines);

    // A QC run of the QC dialog shares the verification's flag; the open dialog tells them apart.
    const bool qcDialogRun = engine.data_bQCTest && engine.data_bQCDlgOpen.load() && !engine.data_ctPosTesting;
    const bool ordinaryTest = !qcDialogRun && !engine.data_ctPosTesting && !engine.data_bQCTest;
    if (qcDialogRun)
        outcome.stage = TestStage::QcSlot;
    else if (!ordinaryTest)
        outcome.stage = TestStage::ScreenTest;
    else
        SaveTestRecord(card, result, outcome);
    // The rows would otherwise still hold the card's previous test: its sample data and its record id.
    if (outcome.stage == TestStage::NoResult)
        describeCardWithoutResult(result.lines, record);
    {
        // The row and an ordinary test's curve change together: a link's copy never pairs one test's records
        // with another's curve.
        std::lock_guard<std::mutex> lock(engine.data_currentTestMutex);
        std::copy(std::begin(result.lines), std::end(result.lines), std::begin(g_CurRecordInfo[card]));
        if (ordinaryTest)
            std::copy(std::begin(curve.CurveData), std::end(curve.CurveData), std::begin(engine.data_lastCurve));
    }
    if (qcDialogRun)
        emit showQc_information();
    if (outcome.stage == TestStage::Stored || outcome.stage == TestStage::StoreFailed)
        handOnTest(outcome);
    return outcome;
}

void CTestBase::SaveTestRecord(int card, CardResult &result, TestOutcome &outcome)
{
    const TestRecordStruct &head = result.lines[0];
    if (head.RetNum == 0) {
        qWarning() << "没有标定结果";
        outcome.stage = TestStage::NoResult;
        return;
    }
    if (head.RecordEx[kRecordExHoldBack]) {
        qWarning() << "检测不保留和上传第一次的阳性或无效结果";
        outcome.stage = TestStage::HeldBack;
        return;
    }
    AddRecordToSql(card, result, outcome);
}

void CTestBase::AddRecordToSql(int card, CardResult &result, TestOutcome &outcome)
{
    TestRecordStruct *row = result.lines;
    int64_t id = -1;
    const bool stored =
        SqlOperation::addTestRecord(row, kResultsPerCard, g_DataEngine.data_accountID, g_CurveData[card].CurveData, id);
    if (stored) {
        outcome.stage = TestStage::Stored;
        const TestRecordStruct *head = std::find_if(
            row, row + kResultsPerCard, [](const TestRecordStruct &slot) { return slot.TestResult.RetValid == 1; });
        // Qualitative cassettes are single-use: their code text is remembered.
        if (head != row + kResultsPerCard && head->CardType == 0 && !SqlOperation::addQRString(head->CusInfo.Birth))
            qWarning() << "addQRString error";
    } else {
        outcome.stage = TestStage::StoreFailed;
        qWarning() << "addRecord error: the test of card" << card << "was not stored";
        emit errorMsg(0, tr("检测结果保存失败!"));
    }
    platform::syncDisks();

    qWarning() << "void CTestBase::AddRecordToSql()"
               << "getMaxRecordID:" << id;
    row[0].id = id;
    outcome.recordId = id;
}

void CTestBase::handOnTest(TestOutcome &outcome)
{
    CDataEngine &engine = g_DataEngine;
    // Only a stored test can be read back for the printout: without one the newest test would be an earlier one.
    if (outcome.stage == TestStage::Stored && engine.data_autoPrint && g_pPrintThread)
        printStoredTest(outcome.recordId, outcome);
    engine.data_resultPending = 0;
    // The LIS link sends the card's row of g_CurRecordInfo, published by now.
    if (engine.data_lisUpload && g_pLisThread)
        outcome.lisSent = g_pLisThread->postThreadMessage(CMD_LIS_UPLOAD, kLisSourceCurrentTest, 0);
}

void CTestBase::printStoredTest(int64_t recordId, TestOutcome &outcome)
{
    std::fill(std::begin(m_printRecords), std::end(m_printRecords), sqlTestRecordStruct{});
    int count = 0;
    if (!SqlOperation::selectRecordLines(recordId, m_printRecords, kResultsPerCard, count) || count == 0) {
        qWarning() << "the stored test" << recordId << "could not be read back; it is not printed";
        return;
    }
    g_pPrintThread->setPrintRecord(m_printRecords);
    const PrintStatus status = g_pPrintThread->postThreadMessage(kPrintTestReport);
    outcome.print = status;
    if (status != PrintStatus::Printed)
        emit errorMsg(0, printStatusText(status));
}
