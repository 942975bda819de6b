/*
 * Checks how the finished numbers of a card become its five result slots: value text, class word,
 * reference range, flags and, for layout 0x0508, card quality, summary, group and hold-back. The
 * input is spread over globals: the algorithm block, the curve data and the engine state. init()
 * sets them to a strong card with two results; a test then changes a few, builds a record, calls
 * judge() and reads g_CurRecordInfo. The globals outlive a test and judge() itself writes to some,
 * so a new one that matters here has to be reset in init() as well.
 */
#include "calibrationbuilder.h"
#include "logcapture.h"
#include "queryrows.h"
#include "testroot.h"

#include "algorithm/alg_paramsstruct.h"
#include "algorithm/algorithm.h"
#include "algorithm/algorithm_getrst.h"
#include "core/calibrationrecord.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/textcodec.h"
#include "database/sqloperation.h"

#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

// The judgement of one card: the block as the direct-value step leaves it, plus a record built for each
// layout, gives the card's five result slots. Reference ranges and preset values come from a real
// "project.db" where a test says so.

using namespace calrecord;
using readertest::CalibrationBuilder;
using readertest::CalibrationParameter;
using readertest::CalibrationResult;

namespace {

constexpr int kSampleType = 1; // "全血" in the typical record
const QString kOperator = QStringLiteral("OP-7");
const QString kSampleId = QStringLiteral("S-0001");
const QString kCassette = QStringLiteral("QR-4711");

// Class codes of classes 0, 1 and 2 (namespace linestatus).
constexpr uint8_t kClass0 = 7;
// Class 1 has the code 0, so a zeroed status is a real class and not "unset". That is why
// resetBlock() writes kNoCalibration itself.
constexpr uint8_t kClass1 = 0;
constexpr uint8_t kClass2 = 4;

// Taking the field as a reference to an array carries its size N along to readGbkField; a plain
// pointer would not compile here.
template <int N> QString text(const char (&field)[N])
{
    return readGbkField(field);
}

// Result i as the direct-value step leaves it.
void setOutput(int i, float ratio, float value, uint8_t status)
{
    g_AlgParams.fLineRatio[i] = ratio;
    g_AlgParams.fLineResult[i] = value;
    g_AlgParams.nLineStatus[i] = status;
    g_AlgParams.nCaliMode[i] = 1;
}

// A clear block with line values C 500, T1 300, T2 200 and, for every result, the limits of the typical
// record's first result: reporting 0.05..10, classes at 0.5 and 1 (two decimals, "<=") so that the class
// check gives class 0, 1 or 2. Results without an output set have status 9 (no calibration).
void resetBlock()
{
    g_AlgParams = Alg_ParamsStruct{};
    // The slots are expected to hold 500, 300 and 200. Rounding 500.9 would give 501.
    const float values[kAlgLineValues] = {500.9f, 300.2f, 200.0f, 0.0f, 0.0f, 0.0f};
    std::copy(std::begin(values), std::end(values), std::begin(g_AlgParams.fValue));
    // All five results get limits, but their status leaves them without a result until setOutput()
    // is called. setOutput() must therefore come after resetBlock(), which would wipe its values.
    for (int i = 0; i < kAlgResults; ++i) {
        g_AlgParams.fReportRange[i][0] = 0.05f;
        g_AlgParams.fReportRange[i][1] = 10.0f;
        const float limits[kAlgRangeLimits] = {0.5f, 1.0f, 2.0f, 4.0f, 8.0f, 10.0f};
        std::copy(std::begin(limits), std::end(limits), std::begin(g_AlgParams.fRangeLimit[i]));
        g_AlgParams.nRangeDecimals[i] = 2;
        g_AlgParams.nLineStatus[i] = linestatus::kNoCalibration;
    }
    // Result 1 reports from 0.2 to 40, so its value 0.1 shows as "<0.20" in layout 0x0508 too,
    // which reads these limits from the block.
    g_AlgParams.fReportRange[1][0] = 0.2f;
    g_AlgParams.fReportRange[1][1] = 40.0f;
    g_AlgParams.nLineNum = kAlgResults;
}

// A card with strong lines and plenty of signal.
void setStrongCurve(int card)
{
    CurveDataStruct &curve = g_CurveData[card];
    curve = CurveDataStruct{};
    // A C line of 500 is well above the 100 at which a 0x0508 card needs no strong T line, so the
    // line check passes unless a test weakens it.
    const int32_t values[kLinePositions] = {500, 300, 200, 0, 0, 0};
    std::copy(std::begin(values), std::end(values), std::begin(curve.CTValue));
    // Set and real positions differ by a few points (100 and 103, 200 and 198), so a mix-up of the
    // two arrays shows in the slot checks.
    const uint16_t positions[kLinePositions] = {100, 200, 0, 0, 0, 0};
    const uint16_t real[kLinePositions] = {103, 198, 0, 0, 0, 0};
    std::copy(std::begin(positions), std::end(positions), std::begin(curve.CTPos));
    std::copy(std::begin(real), std::end(real), std::begin(curve.CTRealPos));
    // The brightest 100 points sum to 100 x 600,000 = 60,000,000, above the 50,000,000 that layout
    // 0x0508 asks for.
    std::fill(std::begin(curve.CurveData), std::end(curve.CurveData), 600000);
}

void resetEngine()
{
    // The pending group, the counters, the confirmation flags and the low-signal flag are written
    // by judge() itself, so without this reset one test would steer the next.
    CDataEngine &e = g_DataEngine;
    e.data_runSampleType = kSampleType;
    e.data_runTestKind = 1;
    e.data_ctPosTesting = 0;
    e.data_bQCTest = 0;
    e.data_bChannelInvalid = 0;
    e.data_fastNegative = 0;
    e.data_channelNum = 3;
    // Zeroing the whole buffer first makes sure that nothing of a longer earlier ID is left behind
    // the new one.
    std::memset(e.data_curSampleID, 0, sizeof e.data_curSampleID);
    QStringToGBK(kSampleId, e.data_curSampleID);
    e.data_sampleInfo.clear();
    e.data_sampleInfo.OwnerName = QStringLiteral("Farm 12");
    e.data_sampleInfo2.clear();
    e.g_strOperatorID = kOperator;
    e.g_strSampleID = kSampleId;
    e.g_strCassetteQR = kCassette;
    e.data_newGroupPending = 0;
    e.data_testCount = 0;
    e.data_groupID = 0;
    e.data_confirmFirst = 0;
    e.data_confirmRetest = 0;
    e.data_incubatedTest = 0;
    e.data_lowSignal = 0;
}

// Results R0..R{count-1} on `card` (0 or 1; in 0x0408 / 0x0508 card 0 keeps the typical record's two
// results, so card 1's results start at entry 2): reporting 0.05..10, classes 0.5 and 1, two decimals,
// unit "u", record range "rec<k>".
CalibrationBuilder withResults(uint16_t layout, int card, int count)
{
    CalibrationBuilder b = CalibrationBuilder::typical(layout);
    const auto name = [](int k) { return QStringLiteral("R%1").arg(k); };
    const auto range = [](int k) { return QStringLiteral("rec%1").arg(k); };
    const std::array<float, kRangeLimits> limits{0.5f, 1.0f, 2.0f, 4.0f, 8.0f, 10.0f};
    // Layout 0x0308 describes its results by parameter entries on card 0. The card argument is not
    // used in this branch, so the same results apply whichever card is judged later.
    if (layout == kLayout0308) {
        b.card(0, 1, count);
        for (int k = 0; k < count; ++k) {
            CalibrationParameter p;
            p.reportLow = 0.05f;
            p.reportHigh = 10.0f;
            p.rangeLimits = limits;
            p.x = {0.2f, 0.4f};
            p.y = {5.0f, 1.0f};
            p.decimals = 2;
            p.name = name(k);
            p.unit = QStringLiteral("u");
            p.refRange = range(k);
            // Both sample types get the same parameters, so the result does not depend on which of
            // the two is running.
            for (int s = 0; s < 2; ++s)
                b.parameter(k, s, p);
        }
        return b;
    }
    b.card(card, 1, count);
    // Card 1's results follow the two entries that card 0 keeps: its result k sits at entry 2 + k.
    const int first = card == 0 ? 0 : 2;
    for (int k = 0; k < count; ++k) {
        CalibrationResult r;
        r.reportLow = 0.05f;
        r.reportHigh = 10.0f;
        r.rangeLimits = limits;
        r.name = name(k);
        r.unit = QStringLiteral("u");
        r.refRange = range(k);
        // Results alternate between curves 0 and 1, so all of them name a curve that the typical
        // record has.
        r.curveIndex.fill(k % 2);
        r.decimals = 2;
        b.result(first + k, r);
    }
    return b;
}

// The offset of the display-flag byte of result entry `index` (0x0308: parameter entry).
int flagsOffset(uint16_t layout, int index)
{
    switch (layout) {
    case kLayout0308:
        return v83::entry(index) + v83::kEntryFlags;
    case kLayout0408:
        return v84::result(index) + v84::kResFlags;
    default:
        return v85::result(index) + v85::kResFlags;
    }
}

// Parameter entry (0x0308) or result entry of result k of card 0 for the running sample type.
int entryOf(uint16_t layout, int k)
{
    // Layout 0x0308 has one entry per result and sample type, and the typical record has two
    // sample types: result 1 for sample type 1 is entry 1 * 2 + 1 = 3. In the other layouts a
    // result has one entry for all sample types.
    return layout == kLayout0308 ? k * 2 + kSampleType : k;
}

// The record is passed in directly, while block, curve and engine state are read from the globals;
// a test has to finish setting those before this call.
void judge(const CalibrationBuilder &builder, int card = 0)
{
    ReagentAlgorithm::Algorithm_GetRST(uint8_t(card), &g_AlgParams, builder.record());
}

void addLayoutRows()
{
    QTest::addColumn<uint16_t>("layout");
    QTest::newRow("0x0308") << kLayout0308;
    QTest::newRow("0x0408") << kLayout0408;
    QTest::newRow("0x0508") << kLayout0508;
}

// Compared as a whole, the vector shows which slots are filled and also that results are not moved
// up into a gap.
QVector<uint8_t> validity(int card)
{
    QVector<uint8_t> out;
    for (int i = 0; i < kResultsPerCard; ++i)
        out << g_CurRecordInfo[card][i].TestResult.RetValid;
    return out;
}

} // namespace

// Qt Test calls init() before and cleanup() after a test function, and around each row if it has
// data, so rows do not see what an earlier row left in these globals.
class JudgementTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // The slots of each layout.
    void fillsResultSlotsOfEachLayout_data();
    void fillsResultSlotsOfEachLayout();
    void longResultNameContinuesInSecondPart();
    void judgesTheRunningTestsRecord();
    void leavesRowsAloneForBadCardOrBlock();
    void recordOfUnknownLayoutYieldsNoResult();
    void moreThanTwelveEntriesYieldsNoResult();

    // Values, limits and flags.
    void valueTextMarksReportingLimits_data();
    void valueTextMarksReportingLimits();
    void displayFlagsAreShuffled_data();
    void displayFlagsAreShuffled();
    void displayFlagsEmptyTheirTexts();
    void skippedResultsLeaveTheirSlotEmpty_data();
    void skippedResultsLeaveTheirSlotEmpty();
    void invalidResultsShowInvalidWord_data();
    void invalidResultsShowInvalidWord();
    void ratioIsCappedAndNearOneRatioSetsLineValue_data();
    void ratioIsCappedAndNearOneRatioSetsLineValue();
    void fastNegativeReportsThreeForEveryResult();

    // Reference ranges and presets from the database.
    void takesReferenceRangeFromDatabase_data();
    void takesReferenceRangeFromDatabase();
    void presetConcentrationsReplaceMeasuredValues();
    void presetThatCannotBeConsumedIsNotUsed();

    // 0x0508 card quality, summary, group and hold-back.
    void weakLinesInvalidateQualitativeCard_data();
    void weakLinesInvalidateQualitativeCard();
    void lowSignalInvalidatesCard_data();
    void lowSignalInvalidatesCard();
    void summaryByJudgementTexts_data();
    void summaryByJudgementTexts();
    void quantitativeItemSummarisesPerSlot();
    void firstValidResultOpensNewGroup();
    void holdsBackFirstResultOfConfirmationChain_data();
    void holdsBackFirstResultOfConfirmationChain();

private:
    void openDatabase();

    // Lives for one test or row. cleanup() releases it last, after the database has been closed.
    std::unique_ptr<readertest::TestRoot> m_root;
    bool m_databaseOpen = false;
};

void JudgementTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    QSettings().clear();
    // Empty functions switch the lookups off. Ranges then come from the record and values from the
    // block, unless a test installs its own lookup.
    ReagentAlgorithm::setRefRangeLookup({});
    ReagentAlgorithm::setPresetLookup({}, {});
    g_Language = kLanguageEnglish;
    g_bLineResultNames = false;
    const QStringList names{QString::fromUtf8("阴性"), QString::fromUtf8("弱阳性"), QString::fromUtf8("阳性")};
    // The first three names are the words for classes 0, 1 and 2. The others are blanked so that
    // no word of an earlier test remains.
    for (int row = 0; row < kResultsPerCard; ++row) {
        for (int j = 0; j < kResultNamesPerLine; ++j)
            g_CurResultNames[row][j] = j < names.size() ? names.at(j) : QString();
    }
    // Fresh slots have item 0 and a null test time, which is how
    // leavesRowsAloneForBadCardOrBlock() recognises a slot that was not written.
    for (auto &row : g_CurRecordInfo) {
        for (auto &slot : row)
            slot = TestRecordStruct{};
    }
    resetEngine();
    resetBlock();
    for (int card = 0; card < kCardCount; ++card)
        setStrongCurve(card);
    // 1.234 lies above the class limit of 1, yet the tests expect class 1: a measured value keeps
    // the status that came with it. A replaced value, such as a preset or the fast-negative 3, is
    // classed anew from the limits.
    setOutput(0, 0.42f, 1.234f, kClass1);
    setOutput(1, 0.3f, 0.1f, kClass0);
}

void JudgementTest::cleanup()
{
    // A test may have installed a lambda that refers to its own local variable. The variable is
    // gone by now, so the lambda must not stay reachable.
    ReagentAlgorithm::setRefRangeLookup({});
    ReagentAlgorithm::setPresetLookup({}, {});
    // Closed while the test root still exists; m_root is reset at the end.
    if (m_databaseOpen)
        SqlOperation::closeDatabase();
    m_databaseOpen = false;
    QSettings().clear();
    m_root.reset();
}

void JudgementTest::openDatabase()
{
    QVERIFY(SqlOperation::openDatabase());
    // QVERIFY leaves the function on failure, so the flag is set only for a database that did
    // open, and cleanup() closes no other.
    m_databaseOpen = true;
}

// ---- the slots of each layout ----

void JudgementTest::fillsResultSlotsOfEachLayout_data()
{
    addLayoutRows();
}

void JudgementTest::fillsResultSlotsOfEachLayout()
{
    QFETCH(uint16_t, layout);
    const bool v0508 = layout == kLayout0508;
    // 0x0508 takes its reporting limits from the block: a high limit of 1 marks result 0 as over range.
    g_AlgParams.fReportRange[0][1] = v0508 ? 1.0f : 10.0f;
    for (auto &slot : g_CurRecordInfo[0])
        slot.Uploaded = 5; // left from an earlier upload
    // From here on the builder is patched byte by byte, so a change touches one field and leaves
    // the rest of the typical record as it was.
    CalibrationBuilder builder = CalibrationBuilder::typical(layout);
    builder.setU8(flagsOffset(layout, entryOf(layout, 0)), 0x04);
    // Layout 0x0508 takes the item index from a table in the record. The 6 for result 1 differs
    // from the slot number 1 that the other layouts give.
    if (v0508)
        builder.setU8(v85::kItemIndexes + 1, 6);

    judge(builder);

    const TestRecordStruct *row = g_CurRecordInfo[0];
    // Results 2 to 4 have no calibration and give no result. The card's common numbers are
    // nevertheless expected in all five slots, which is why the loop below runs over the empty
    // ones too.
    QCOMPARE(validity(0), (QVector<uint8_t>{1, 1, 0, 0, 0}));
    for (int i = 0; i < kResultsPerCard; ++i) {
        const TestRecordStruct &slot = row[i];
        // RetNum counts the valid results of the card, not the slot's own, so the empty slots hold
        // 2 as well.
        QCOMPARE(int(slot.RetNum), 2);
        QCOMPARE(slot.ItemID, 7u);
        QCOMPARE(slot.BatchID, 12);
        QCOMPARE(int(slot.BatchYear), 24);
        QCOMPARE(int(slot.BatchMonth), 3);
        QCOMPARE(int(slot.ItemLineNum), 1);
        QCOMPARE(int(slot.ChannelNum), 3);
        QCOMPARE(int(slot.CardType), 1);
        QCOMPARE(int(slot.HatchTime), 600);
        QCOMPARE(text(slot.SampleID), kSampleId);
        QCOMPARE(int(slot.RecordEx[kRecordExSampleTypeIndex]), kSampleType);
        QCOMPARE(int(slot.RecordEx[kRecordExHoldBack]), 0);
        QCOMPARE(slot.TestTime, row[0].TestTime);
        const uint32_t lines[kLinePositions] = {500, 300, 200, 0, 0, 0};
        QVERIFY(std::equal(std::begin(lines), std::end(lines), std::begin(slot.CTValue)));
        QCOMPARE(slot.TestResult.NeedCaliValue, g_AlgParams.fLineRatio[i]);
        QCOMPARE(int(slot.TestResult.CaliMode), int(g_AlgParams.nCaliMode[i]));
    }
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                .match(row[0].TestTime)
                .hasMatch());
    QCOMPARE(int(row[2].TestResult.bJudgeResult), int(linestatus::kNoCalibration));

    const TestResult &first = row[0].TestResult;
    // 1.234 with two decimals is 1.23. For 0x0508 the value is above the limit of 1, so the limit
    // is shown in its place with the same number of decimals.
    QCOMPARE(text(first.Concentration), v0508 ? QStringLiteral(">1.00") : QStringLiteral("1.23"));
    QCOMPARE(first.fResultDensity, 1.234f);
    QCOMPARE(text(first.JudgeResult), QString::fromUtf8("弱阳性"));
    QCOMPARE(int(first.bJudgeResult), int(kClass1));
    QCOMPARE(first.Range, QStringLiteral("<0.5 ng/mL"));
    QCOMPARE(text(first.ItemName), QStringLiteral("AFM1"));
    QCOMPARE(text(first.ItemUnit), QStringLiteral("ng/mL"));
    QCOMPARE(int(first.Radix), 2);
    QCOMPARE(first.BoundLvalue, 0.05f);
    QCOMPARE(first.BoundHvalue, v0508 ? 1.0f : 10.0f);
    QCOMPARE(first.NormalLvalue, 0.5f);
    QCOMPARE(first.NormalHvalue, 1.0f);
    QCOMPARE(int(first.DispIndex), 0x08); // flag bit 2 becomes bit 3 and empties nothing
    QCOMPARE(int(first.ItemIndex), 0);

    const TestResult &second = row[1].TestResult;
    QCOMPARE(text(second.Concentration), QStringLiteral("<0.20"));
    QCOMPARE(text(second.JudgeResult), QString::fromUtf8("阴性"));
    QCOMPARE(second.Range, QStringLiteral("<2 ng/mL"));
    QCOMPARE(text(second.ItemName), QStringLiteral("BT"));
    // The block gives result 1 the class limits 0.5 and 1, so the 2 and 4 here show that these
    // bounds are taken from the record.
    QCOMPARE(second.NormalLvalue, 2.0f);
    QCOMPARE(second.NormalHvalue, 4.0f);
    QCOMPARE(int(second.ItemIndex), v0508 ? 6 : 1);

    for (int i = 0; i < 2; ++i) {
        const TestRecordStruct &slot = row[i];
        QCOMPARE(text(slot.BatchStr), QStringLiteral("240312"));
        QCOMPARE(text(slot.SampleName), QString::fromUtf8("全血"));
        // Layout 0x0308 leaves the card name empty; for the other two the name of the typical card
        // is expected.
        QCOMPARE(readUtf8Field(slot.CardName), layout == kLayout0308 ? QString() : QStringLiteral("AFM1/BT"));
        QCOMPARE(slot.CTPos[1], uint16_t(200));
        QCOMPARE(slot.CTRealPos[0], uint16_t(103));
        QCOMPARE(slot.Uploaded, 0);
        QCOMPARE(slot.CusInfo.OwnerName, QStringLiteral("Farm 12"));
    }
    QCOMPARE(row[2].Uploaded, 5); // an empty slot is not touched beyond its numbers
}

void JudgementTest::longResultNameContinuesInSecondPart()
{
    CalibrationBuilder builder = CalibrationBuilder::typical(kLayout0508);
    const QByteArray first("ABCDEFGHIJKLMNO"); // all 15 bytes of the first part
    // Written byte by byte so that the first part is full to its last byte, with no terminator.
    // The reader must stop at the field's width and go on with the second part.
    for (int j = 0; j < first.size(); ++j)
        builder.setU8(v85::result(0) + v85::kResName + j, uint8_t(first.at(j)));
    builder.setGbk(v85::kResultNames2, kNameWidth, QStringLiteral("PQR"));

    judge(builder);

    QCOMPARE(text(g_CurRecordInfo[0][0].TestResult.ItemName), QStringLiteral("ABCDEFGHIJKLMNOPQR"));
    QCOMPARE(text(g_CurRecordInfo[0][1].TestResult.ItemName), QStringLiteral("BT"));
}

void JudgementTest::judgesTheRunningTestsRecord()
{
    const CalibrationBuilder builder = CalibrationBuilder::typical(kLayout0408).item(9);
    QVERIFY(g_EntireParamsOut.setCalibrationStruct(builder.bytes(), true));

    ReagentAlgorithm::Algorithm_GetRST(0, &g_AlgParams);

    QCOMPARE(validity(0), (QVector<uint8_t>{1, 1, 0, 0, 0}));
    // The typical record has item 7, so the 9 shows that the loaded record was used.
    QCOMPARE(g_CurRecordInfo[0][0].ItemID, 9u);
    QCOMPARE(text(g_CurRecordInfo[0][1].TestResult.ItemName), QStringLiteral("BT"));
    for (int card = 1; card < kCardCount; ++card) // other cards' rows stay as they were
        QCOMPARE(g_CurRecordInfo[card][0].ItemID, 0u);
}

void JudgementTest::leavesRowsAloneForBadCardOrBlock()
{
    readertest::LogCapture log;
    ReagentAlgorithm::Algorithm_GetRST(0, nullptr, CalibrationBuilder::typical(kLayout0508).record());
    // kCardCount is one past the last card. Neither this call nor the one without a block may
    // write to any slot of any card.
    ReagentAlgorithm::Algorithm_GetRST(kCardCount, &g_AlgParams, CalibrationBuilder::typical(kLayout0508).record());
    for (const auto &row : g_CurRecordInfo) {
        for (const auto &slot : row) {
            QCOMPARE(slot.ItemID, 0u);
            QVERIFY(slot.TestTime.isNull());
        }
    }
    QVERIFY(log.warnings().contains(QStringLiteral("Algorithm_GetRST")));
}

void JudgementTest::recordOfUnknownLayoutYieldsNoResult()
{
    // Unlike a bad card number, an unknown layout has to clear the row. Otherwise the results of
    // an earlier test would pass for those of this card.
    for (auto &slot : g_CurRecordInfo[0]) {
        slot.TestResult.RetValid = 1; // an earlier test's results
        slot.RetNum = 2;
    }
    CalibrationRecord::Bytes bytes = CalibrationBuilder::typical(kLayout0508).record().bytes();
    // The high byte of the version follows the low one, so this turns 0x0508 into 0x0608 and
    // leaves everything else valid.
    bytes[kVersionOffset + 1] = 6; // layout 0x0608

    ReagentAlgorithm::Algorithm_GetRST(0, &g_AlgParams, CalibrationRecord::fromBytesUnchecked(bytes));

    QCOMPARE(validity(0), (QVector<uint8_t>{0, 0, 0, 0, 0}));
    for (const auto &slot : g_CurRecordInfo[0])
        QCOMPARE(int(slot.RetNum), 0);
}

void JudgementTest::moreThanTwelveEntriesYieldsNoResult()
{
    for (auto &slot : g_CurRecordInfo[0]) {
        slot.TestResult.RetValid = 1;
        slot.RetNum = 3;
    }
    readertest::LogCapture log;
    // 7 x 2 = 14 entries are more than the 12 allowed. The card is refused as a whole: no result
    // is kept from the first 12, and the old ones are cleared.
    judge(CalibrationBuilder::typical(kLayout0308).card(0, 1, 7)); // 7 results of 2 sample types

    QCOMPARE(validity(0), (QVector<uint8_t>{0, 0, 0, 0, 0}));
    for (const auto &slot : g_CurRecordInfo[0])
        QCOMPARE(int(slot.RetNum), 0);
    QVERIFY(log.warnings().contains(QStringLiteral("assert((samplenum*maxretnum) <= MAX_CALI_NUM)")));
}

// ---- values, limits and flags ----

void JudgementTest::valueTextMarksReportingLimits_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("low");
    QTest::addColumn<float>("high");
    QTest::addColumn<int>("radix");
    QTest::addColumn<QString>("expected");
    QTest::newRow("below low") << 0.01f << 0.05f << 10.0f << 2 << "<0.05";
    // The text shows the limit, not the value, and uses the result's decimals: one decimal makes
    // it ">10.0".
    QTest::newRow("above high") << 12.5f << 0.05f << 10.0f << 1 << ">10.0";
    QTest::newRow("inside") << 1.5f << 0.05f << 10.0f << 3 << "1.500";
    // Both comparisons are strict: 10 with the limits 10 and 10 is neither below nor above, so it
    // is printed without a mark.
    QTest::newRow("on the limits") << 10.0f << 10.0f << 10.0f << 0 << "10";
    QTest::newRow("low limit 0 never marks") << -1.0f << 0.0f << 10.0f << 2 << "-1.00";
    QTest::newRow("high limit 0 never marks") << 1e6f << 0.05f << 0.0f << 1 << "1000000.0";
    // Were 1e-6 taken as a real limit, the value 0 would be below it and the text would be
    // "<0.00".
    QTest::newRow("limit at 1e-6 counts as unset") << 0.0f << 1e-6f << 0.0f << 2 << "0.00";
    QTest::newRow("radix above 4 is 4") << 1.5f << 0.0f << 0.0f << 9 << "1.5000";
}

void JudgementTest::valueTextMarksReportingLimits()
{
    QFETCH(float, value);
    QFETCH(float, low);
    QFETCH(float, high);
    QFETCH(int, radix);
    QFETCH(QString, expected);
    QCOMPARE(formatResultValue(value, low, high, radix), expected);
}

void JudgementTest::displayFlagsAreShuffled_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("flags");
    QTest::newRow("bit 0") << 0x01 << 0x01;
    QTest::newRow("bit 1") << 0x02 << 0x02;
    QTest::newRow("bit 2 to bit 3") << 0x04 << 0x08;
    QTest::newRow("bit 4 to bit 2") << 0x10 << 0x04;
    QTest::newRow("others dropped") << 0xE8 << 0x00;
    // Source bits 0, 1, 2 and 4 land on 0, 1, 3 and 2, which together give 0x0F. A source flag and
    // its stored form must not be compared directly.
    QTest::newRow("all") << 0xFF << 0x0F;
}

void JudgementTest::displayFlagsAreShuffled()
{
    QFETCH(int, source);
    QFETCH(int, flags);
    QCOMPARE(int(displayFlagsOf(uint8_t(source))), flags);
}

void JudgementTest::displayFlagsEmptyTheirTexts()
{
    for (const uint16_t layout : {kLayout0308, kLayout0408, kLayout0508}) {
        // 0x13 is bits 0, 1 and 4, stored as 0x01 + 0x02 + 0x04 = 0x07, and empties value,
        // judgement and range. 0x02 on the second result empties the judgement alone. The loop
        // does not clear the slots between layouts, so each pass also has to overwrite the texts
        // of the one before.
        judge(CalibrationBuilder::typical(layout)
                  .setU8(flagsOffset(layout, entryOf(layout, 0)), 0x13)
                  .setU8(flagsOffset(layout, entryOf(layout, 1)), 0x02));
        const TestResult &first = g_CurRecordInfo[0][0].TestResult;
        const TestResult &second = g_CurRecordInfo[0][1].TestResult;
        QCOMPARE(int(first.RetValid), 1);
        QCOMPARE(int(first.DispIndex), 0x07);
        QCOMPARE(text(first.Concentration), QString());
        QCOMPARE(text(first.JudgeResult), QString());
        QVERIFY(first.Range.isEmpty());
        QCOMPARE(text(second.Concentration), QStringLiteral("<0.20"));
        QCOMPARE(text(second.JudgeResult), QString());
        QCOMPARE(second.Range, QStringLiteral("<2 ng/mL"));
    }
}

void JudgementTest::skippedResultsLeaveTheirSlotEmpty_data()
{
    QTest::addColumn<uint16_t>("layout");
    QTest::addColumn<QString>("why");
    for (const uint16_t layout : {kLayout0308, kLayout0408, kLayout0508}) {
        const QByteArray name = QByteArray::number(layout, 16);
        for (const char *why : {"hidden", "no calibration", "no points"})
            QTest::addRow("%s %s", name.constData(), why) << layout << QString::fromLatin1(why);
        // The points of a 0x0308 result sit in its own entry, so there is no curve index that
        // could go wrong.
        if (layout != kLayout0308)
            QTest::addRow("%s curve index past the entries", name.constData()) << layout << "curve index 10";
    }
}

void JudgementTest::skippedResultsLeaveTheirSlotEmpty()
{
    QFETCH(uint16_t, layout);
    QFETCH(QString, why);
    CalibrationBuilder builder = CalibrationBuilder::typical(layout);
    const int entry = entryOf(layout, 0);
    if (why == QLatin1String("hidden")) {
        // This replaces the whole flag byte, so no other display flag of the entry can play a
        // part.
        builder.setU8(flagsOffset(layout, entry), kResultHiddenFlag);
    } else if (why == QLatin1String("no calibration")) {
        g_AlgParams.nLineStatus[0] = linestatus::kNoCalibration;
    } else if (why == QLatin1String("no points")) {
        // In 0x0308 the count belongs to the entry, in the other layouts to curve 0, which result
        // 0 uses. Result 1 must stay valid, so it may not depend on that curve.
        if (layout == kLayout0308)
            builder.setU8(v83::entry(entry) + v83::kEntryPointCount, 0);
        else
            builder.setU8((layout == kLayout0408 ? v84::curveEntry(0) : v85::curveEntry(0)) + curve::kPointCount, 0);
    } else {
        // Sample type 1 takes the high nibble of the first curve-index byte.
        const int at = (layout == kLayout0408 ? v84::result(0) : v85::result(0)) + v84::kResCurveIndex;
        // 0xA0 puts 10 into the high nibble and leaves 0 in the low one. Since the running sample
        // type is 1, the bad index is the one that gets read.
        builder.setU8(at, 0xA0);
    }

    judge(builder);

    QCOMPARE(validity(0), (QVector<uint8_t>{0, 1, 0, 0, 0}));
    // A skipped result is not counted, and the next one does not move up: BT stays in slot 1 while
    // slot 0 is empty.
    QCOMPARE(int(g_CurRecordInfo[0][0].RetNum), 1);
    QCOMPARE(text(g_CurRecordInfo[0][1].TestResult.ItemName), QStringLiteral("BT"));
}

void JudgementTest::invalidResultsShowInvalidWord_data()
{
    QTest::addColumn<uint16_t>("layout");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("word");
    const QString chinese = QString::fromUtf8("无效");
    // The word depends on the layout as well as the language. By these rows 0x0308 has a Chinese
    // and a Spanish word, 0x0408 has the Chinese one but shows "Invalid" for Spanish, and 0x0508
    // shows "Invalid" for both.
    QTest::newRow("0x0308 channel, Chinese") << kLayout0308 << 0 << "channel" << chinese;
    QTest::newRow("0x0308 infinite, Spanish") << kLayout0308 << 3 << "infinite" << QString::fromUtf8("Inválido");
    QTest::newRow("0x0308 no class, English") << kLayout0308 << 1 << "no class"
                                              << "Invalid";
    QTest::newRow("0x0408 NaN, Chinese") << kLayout0408 << 0 << "nan" << chinese;
    QTest::newRow("0x0408 channel, Spanish") << kLayout0408 << 3 << "channel"
                                             << "Invalid";
    QTest::newRow("0x0508 no class, Chinese") << kLayout0508 << 0 << "no class"
                                              << "Invalid";
    QTest::newRow("0x0508 infinite, Spanish") << kLayout0508 << 3 << "infinite"
                                              << "Invalid";
}

void JudgementTest::invalidResultsShowInvalidWord()
{
    QFETCH(uint16_t, layout);
    QFETCH(int, language);
    QFETCH(QString, cause);
    QFETCH(QString, word);
    g_Language = language;
    // An invalid channel strikes all results of the card. The other causes are set for result 0
    // alone, so result 1 must keep its class.
    if (cause == QLatin1String("channel"))
        g_DataEngine.data_bChannelInvalid = 1;
    else if (cause == QLatin1String("infinite"))
        g_AlgParams.fLineResult[0] = std::numeric_limits<float>::infinity();
    else if (cause == QLatin1String("nan"))
        g_AlgParams.fLineResult[0] = std::numeric_limits<float>::quiet_NaN();
    else
        g_AlgParams.nLineStatus[0] = linestatus::kInvalid;

    judge(CalibrationBuilder::typical(layout));

    const TestResult &first = g_CurRecordInfo[0][0].TestResult;
    // An invalid result differs from a skipped one: its slot stays valid and it counts in RetNum,
    // with the invalid word in place of both value and judgement.
    QCOMPARE(int(first.RetValid), 1); // kept and stored as an invalid result
    QCOMPARE(int(first.bJudgeResult), int(kJudgeInvalid));
    QCOMPARE(text(first.JudgeResult), word);
    QCOMPARE(text(first.Concentration), word);
    const TestResult &second = g_CurRecordInfo[0][1].TestResult;
    const bool wholeCard = cause == QLatin1String("channel");
    QCOMPARE(int(second.bJudgeResult), wholeCard ? int(kJudgeInvalid) : int(kClass0));
    QCOMPARE(int(g_CurRecordInfo[0][0].RetNum), 2);
}

void JudgementTest::ratioIsCappedAndNearOneRatioSetsLineValue_data()
{
    QTest::addColumn<int>("testKind");
    QTest::addColumn<bool>("ctPosTesting");
    QTest::addColumn<bool>("qcTest");
    QTest::addColumn<bool>("corrected");
    // The correction covers the cap on the ratio and the new T1 value together. It applies to an
    // ordinary test, not to a verification test, and to a quantitative one only while C/T
    // positions are tested.
    QTest::newRow("ordinary test") << 1 << false << false << true;
    QTest::newRow("verification test") << 1 << false << true << false;
    QTest::newRow("quantitative test") << 2 << false << false << false;
    QTest::newRow("quantitative C/T position test") << 2 << true << false << true;
}

void JudgementTest::ratioIsCappedAndNearOneRatioSetsLineValue()
{
    QFETCH(int, testKind);
    QFETCH(bool, ctPosTesting);
    QFETCH(bool, qcTest);
    QFETCH(bool, corrected);
    g_DataEngine.data_runTestKind = uint8_t(testKind);
    g_DataEngine.data_ctPosTesting = ctPosTesting;
    g_DataEngine.data_bQCTest = qcTest;
    // With C at 5, the product 5 x 0.9 = 4.5 tells rounding half up (5) from truncation (4).
    g_AlgParams.fValue[0] = 5.0f;
    setOutput(0, 0.9f, 1.0f, kClass1);  // C r = 4.5, rounded half up to 5
    setOutput(1, 7.25f, 2.0f, kClass2); // above the cap
    readertest::LogCapture log;

    judge(CalibrationBuilder::typical(kLayout0408));

    for (const auto &slot : g_CurRecordInfo[0]) {
        // T1 changes in all five slots, the empty ones included, because the line values belong to
        // the card. T2 keeps its 200 either way.
        QCOMPARE(slot.CTValue[1], corrected ? 5u : 300u);
        QCOMPARE(slot.CTValue[2], 200u);
    }
    QCOMPARE(g_CurRecordInfo[0][0].TestResult.NeedCaliValue, 0.9f);
    // Without the correction 7.25 is stored as it came. The 0.9 of result 0 is below the cap and
    // stays the same in every row.
    QCOMPARE(g_CurRecordInfo[0][1].TestResult.NeedCaliValue, corrected ? kRatioCap : 7.25f);
    QCOMPARE(log.warnings().contains(QStringLiteral("T1/C: 0.9 T1: 5")), corrected);
}

void JudgementTest::fastNegativeReportsThreeForEveryResult()
{
    g_DataEngine.data_fastNegative = 1;
    // No signal and a C line of 10 would each make a 0x0508 card invalid. Valid results therefore
    // show that a fast negative passes over both checks.
    std::fill(std::begin(g_CurveData[0].CurveData), std::end(g_CurveData[0].CurveData), 0); // no signal
    g_CurveData[0].CTValue[0] = 10;                                                         // weak lines
    // The two results now have different limits, so the same value 3 must fall into different
    // classes. That can only happen if the class is worked out from the block's limits and not
    // taken from the old status.
    g_AlgParams.fRangeLimit[1][1] = 4.0f; // result 1: 3 is in class 1 (above 0.5, at most 4)

    judge(CalibrationBuilder::typical(kLayout0508));

    for (int i = 0; i < 2; ++i) {
        const TestResult &result = g_CurRecordInfo[0][i].TestResult;
        QCOMPARE(result.NeedCaliValue, 3.0f);
        QCOMPARE(result.fResultDensity, 3.0f);
        QCOMPARE(text(result.Concentration), QStringLiteral("3.00"));
    }
    QCOMPARE(int(g_CurRecordInfo[0][0].TestResult.bJudgeResult), int(kClass2)); // above 1
    QCOMPARE(int(g_CurRecordInfo[0][1].TestResult.bJudgeResult), int(kClass1));
    // The flat curve must not set the low-signal flag either.
    QCOMPARE(int(g_DataEngine.data_lowSignal), 0);
}

// ---- reference ranges and presets from the database ----

void JudgementTest::takesReferenceRangeFromDatabase_data()
{
    QTest::addColumn<uint16_t>("layout");
    QTest::addColumn<int>("storedSampleType");
    QTest::addColumn<bool>("dropTable");
    QTest::addColumn<QStringList>("ranges");
    const QStringList record{"rec0", "rec1", "rec2", "rec3"};
    // 0x0308 looks up card id 0 for its first three results; 0x0408 the card for its first three; 0x0508 the
    // card for all five.
    QTest::newRow("0x0308") << kLayout0308 << kSampleType << false << QStringList{"c0-1", "c0-2", "c0-3", "rec3"};
    // The judged card is 1, so the texts start with "c1". The fourth result lies beyond the three
    // that are looked up and keeps the record's range.
    QTest::newRow("0x0408") << kLayout0408 << kSampleType << false << QStringList{"c1-1", "c1-2", "c1-3", "rec3"};
    QTest::newRow("0x0508") << kLayout0508 << kSampleType << false << QStringList{"c1-1", "c1-2", "c1-3", "c1-4"};
    // The rows are stored for sample type 0 while type 1 is running, so nothing matches and the
    // record's texts remain.
    QTest::newRow("0x0508 no row of the sample type") << kLayout0508 << 0 << false << record;
    QTest::newRow("0x0408 failed lookup") << kLayout0408 << kSampleType << true << record;
}

void JudgementTest::takesReferenceRangeFromDatabase()
{
    QFETCH(uint16_t, layout);
    QFETCH(int, storedSampleType);
    QFETCH(bool, dropTable);
    QFETCH(QStringList, ranges);
    openDatabase();
    // Both cards get rows with different texts, so the result tells which card id was looked up.
    // For 0x0308 that is card 0, although card 1 is judged.
    for (int card = 0; card < 2; ++card) {
        RefRangeExParams ref;
        ref.ItemID = 7;
        ref.CardID = uint8_t(card);
        ref.SampleType = uint8_t(storedSampleType);
        ref.RetNum = 5;
        // The five ranges are separate members. The pointers let one loop fill them, in the order
        // of the result numbers.
        QString *texts[] = {&ref.RefRange1, &ref.RefRange2, &ref.RefRange3, &ref.RefRange4, &ref.RefRange5};
        for (int k = 0; k < RefRangeExParams::kRangeCount; ++k)
            *texts[k] = QStringLiteral("c%1-%2").arg(card).arg(k + 1);
        QVERIFY(SqlOperation::addCaliDataExRefRange(ref));
    }
    // The table is dropped after the inserts, so the database is open and the lookup installed,
    // but the query fails. A failed lookup must end like one that finds no row.
    if (dropTable)
        QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("drop table CaliDataExRefRange")));
    ReagentAlgorithm::setRefRangeLookup(&SqlOperation::selectCaliDataExRefRange);
    // init() gives an output to results 0 and 1 only; four are needed to get past the three
    // results that some layouts look up.
    for (int k = 0; k < 4; ++k)
        setOutput(k, 0.4f, 0.7f, kClass1);

    judge(withResults(layout, 1, 4), 1);

    QCOMPARE(validity(1), (QVector<uint8_t>{1, 1, 1, 1, 0}));
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(g_CurRecordInfo[1][k].TestResult.Range, ranges.at(k));
        QCOMPARE(text(g_CurRecordInfo[1][k].TestResult.ItemName), QStringLiteral("R%1").arg(k));
    }
}

void JudgementTest::presetConcentrationsReplaceMeasuredValues()
{
    openDatabase();
    // Two presets for three results: they are used up in order, and the third result keeps its
    // measured 0.75.
    const float presets[] = {4.5f, 0.25f};
    QVERIFY(SqlOperation::addPresetRecordTable(presets, 2));
    // The first function fetches a preset, the second removes it once it is used. Both are needed,
    // since a preset that is not removed would be applied again.
    ReagentAlgorithm::setPresetLookup(&SqlOperation::selectPresetRecordTable, &SqlOperation::deletePresetRecord);
    for (int k = 0; k < 3; ++k)
        setOutput(k, 0.4f, 0.75f, kClass1);
    readertest::LogCapture log;

    judge(withResults(kLayout0408, 0, 3));

    const TestRecordStruct *row = g_CurRecordInfo[0];
    // 4.5 is above 1 and so class 2, while 0.25 is at most 0.5 and so class 0. The status 1 that
    // came with the measured values is dropped along with them.
    QCOMPARE(row[0].TestResult.fResultDensity, 4.5f);
    QCOMPARE(text(row[0].TestResult.Concentration), QStringLiteral("4.50"));
    QCOMPARE(int(row[0].TestResult.bJudgeResult), int(kClass2));
    QCOMPARE(text(row[0].TestResult.JudgeResult), QString::fromUtf8("阳性"));
    QCOMPARE(row[1].TestResult.fResultDensity, 0.25f);
    QCOMPARE(int(row[1].TestResult.bJudgeResult), int(kClass0));
    QCOMPARE(text(row[1].TestResult.JudgeResult), QString::fromUtf8("阴性"));
    QCOMPARE(row[2].TestResult.fResultDensity, 0.75f);
    QCOMPARE(int(row[2].TestResult.bJudgeResult), int(kClass1));
    // No row is left, so the next card does not get the same presets.
    QCOMPARE(readertest::queryRows(QStringLiteral("select count(*) from PresetRecord")), QStringList{"0"});
    // The log counts results from 1, the slots from 0.
    QVERIFY(log.warnings().contains(
        QStringLiteral("preset concentration 4.5 replaces the measured value 0.75 of result 1")));
    QVERIFY(log.warnings().contains(
        QStringLiteral("preset concentration 0.25 replaces the measured value 0.75 of result 2")));
}

void JudgementTest::presetThatCannotBeConsumedIsNotUsed()
{
    int deletes = 0;
    // The lookup offers 9 every time, so a 9 in a slot would mean that a preset was used although
    // it could not be removed.
    ReagentAlgorithm::setPresetLookup(
        [](int &id, float &concentration) {
            id = 3;
            concentration = 9.0f;
            return true;
        },
        [&deletes](int) {
            ++deletes;
            return false;
        });

    judge(CalibrationBuilder::typical(kLayout0308));

    // Removal is tried once for each of the two valid results. A failure on the first does not
    // stop the attempt for the second.
    QCOMPARE(deletes, 2);
    QCOMPARE(g_CurRecordInfo[0][0].TestResult.fResultDensity, 1.234f);
    QCOMPARE(g_CurRecordInfo[0][1].TestResult.fResultDensity, 0.1f);
}

// ---- 0x0508 card quality, summary, group and hold-back ----

void JudgementTest::weakLinesInvalidateQualitativeCard_data()
{
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("strongT"); // the one T line of 150 (the others 20); 0: none
    QTest::addColumn<int>("testKind");
    QTest::addColumn<bool>("invalid");
    QTest::newRow("strong C") << 100 << 0 << 1 << false;
    // 50 is still enough if one of the card's own T lines is strong; 40 is too weak even then.
    // From 100 on, as in the row before, no strong T line is needed.
    QTest::newRow("C 50 with a strong T1") << 50 << 1 << 1 << false;
    QTest::newRow("C 99 without a strong T line") << 99 << 0 << 1 << true;
    // T3 is strong, but the card has two results, so just T1 and T2 count. Both are 20, and the
    // card is invalid.
    QTest::newRow("C 60 with T3 strong on a card of two results") << 60 << 3 << 1 << true;
    QTest::newRow("C 40 with a strong T1") << 40 << 1 << 1 << true;
    // The check depends on the kind of the running test: with kind 2 even a C line of 40 is
    // accepted.
    QTest::newRow("C 40 in a quantitative test") << 40 << 0 << 2 << false;
}

void JudgementTest::weakLinesInvalidateQualitativeCard()
{
    QFETCH(int, c);
    QFETCH(int, strongT);
    QFETCH(int, testKind);
    QFETCH(bool, invalid);
    // The line check reads the curve data, not the block. The curve points stay bright, so the
    // signal check cannot be what makes the card invalid.
    int32_t *lines = g_CurveData[0].CTValue;
    std::fill(lines + 1, lines + kLinePositions, 20);
    lines[0] = c;
    if (strongT > 0)
        lines[strongT] = 150;
    g_DataEngine.data_runTestKind = uint8_t(testKind);

    judge(CalibrationBuilder::typical(kLayout0508));

    for (int i = 0; i < 2; ++i) {
        // The whole card is judged, so both results must agree, and both slots stay filled even
        // when they are invalid.
        const TestResult &result = g_CurRecordInfo[0][i].TestResult;
        QCOMPARE(int(result.RetValid), 1);
        QCOMPARE(result.bJudgeResult == kJudgeInvalid, invalid);
        QCOMPARE(text(result.JudgeResult) == QLatin1String("Invalid"), invalid);
    }
}

void JudgementTest::lowSignalInvalidatesCard_data()
{
    QTest::addColumn<int>("brightest");
    QTest::addColumn<bool>("lowSignal");
    // 100 points of `brightest` plus one point one less: the sum of the brightest 100 against 50,000,000.
    QTest::newRow("at the limit") << 500000 << false;
    // 100 x 499,999 = 49,999,900, which is 100 short of the limit.
    QTest::newRow("just below") << 499999 << true;
}

void JudgementTest::lowSignalInvalidatesCard()
{
    QFETCH(int, brightest);
    QFETCH(bool, lowSignal);
    int32_t *points = g_CurveData[0].CurveData;
    std::fill(points, points + kCurvePoints, 0);
    std::fill(points + 100, points + 200, brightest);
    // If this 101st point were added, the lower row would reach 49,999,900 + 499,998 = 50,499,898
    // and pass. It must stay out of the sum.
    points[250] = brightest - 1;
    // Thirty points of 9,000,000 sum to 270,000,000. Counting either end of the curve would lift
    // the lower row far above the limit.
    std::fill(points, points + 30, 9000000); // outside the points that count
    std::fill(points + 320, points + kCurvePoints, 9000000);

    judge(CalibrationBuilder::typical(kLayout0508));

    QCOMPARE(int(g_DataEngine.data_lowSignal), lowSignal ? 1 : 0);
    QCOMPARE(g_CurRecordInfo[0][0].TestResult.bJudgeResult == kJudgeInvalid, lowSignal);
    QCOMPARE(text(g_CurRecordInfo[0][1].TestResult.JudgeResult),
             lowSignal ? QStringLiteral("Invalid") : QString::fromUtf8("阴性"));
    QCOMPARE(int(g_CurRecordInfo[0][0].RetNum), 2);
}

void JudgementTest::summaryByJudgementTexts_data()
{
    QTest::addColumn<int>("first");        // class code of result 0, or 2 (no class: invalid)
    QTest::addColumn<int>("second");       // of result 1
    QTest::addColumn<QString>("weakName"); // the record's name of class 1
    QTest::addColumn<int>("summary");
    const QString weak = QStringLiteral("WeakPositive");
    QTest::newRow("both negative") << int(kClass0) << int(kClass0) << weak << int(kSummaryNegative);
    QTest::newRow("weak then negative") << int(kClass1) << int(kClass0) << weak << int(kSummaryWeakPositive);
    // The worst result decides, whatever the order: invalid comes before positive, positive before
    // weak, weak before negative. This row and the next swap the same two classes.
    QTest::newRow("positive then weak") << int(kClass2) << int(kClass1) << weak << int(kSummaryPositive);
    QTest::newRow("weak then positive") << int(kClass1) << int(kClass2) << weak << int(kSummaryPositive);
    QTest::newRow("positive then invalid") << int(kClass2) << 2 << weak << int(kSummaryInvalid);
    QTest::newRow("invalid then negative") << 2 << int(kClass0) << weak << int(kSummaryInvalid);
    // The summary goes by the class text and not by the code. "Débil" has the code of class 1 but
    // is not recognised as weak, so it counts as positive.
    QTest::newRow("translated weak name counts as positive")
        << int(kClass0) << int(kClass1) << QStringLiteral("Débil") << int(kSummaryPositive);
}

void JudgementTest::summaryByJudgementTexts()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, weakName);
    QFETCH(int, summary);
    const QStringList names{QStringLiteral("Negative"), weakName, QStringLiteral("Positive")};
    setOutput(0, 0.4f, 0.7f, uint8_t(first));
    setOutput(1, 0.4f, 0.7f, uint8_t(second));

    judge(CalibrationBuilder::typical(kLayout0508).classNames(names));

    // The summary belongs to the card and is expected in all five slots, the empty ones included.
    for (const auto &slot : g_CurRecordInfo[0])
        QCOMPARE(int(slot.CusInfo.PetType), summary);
}

void JudgementTest::quantitativeItemSummarisesPerSlot()
{
    // The infinite value makes result 1 invalid although its status names a class. Result 0 keeps
    // its valid 1.234.
    setOutput(1, 0.4f, std::numeric_limits<float>::infinity(), kClass2);

    judge(CalibrationBuilder::typical(kLayout0508).quantitative(2));

    const TestRecordStruct *row = g_CurRecordInfo[0];
    // For a quantitative item the class plays no part: result 0 has class 1 and is still summed up
    // as negative because its value is valid. Each slot gets its own summary, so the invalid
    // neighbour does not spread.
    QCOMPARE(int(row[0].CusInfo.PetType), int(kSummaryNegative));
    QCOMPARE(int(row[1].CusInfo.PetType), int(kSummaryInvalid));
    QCOMPARE(text(row[0].TestResult.JudgeResult), QString()); // a quantitative item shows no judgement
    QCOMPARE(text(row[1].TestResult.JudgeResult), QString());
    QCOMPARE(text(row[0].TestResult.Concentration), QStringLiteral("1.23"));
    QCOMPARE(int(row[0].CardType), 2);
}

void JudgementTest::firstValidResultOpensNewGroup()
{
    CDataEngine &e = g_DataEngine;
    // The pending flag makes the next valid result open a group: the group number goes from 41 to
    // 42, the test count from 9 to 10, and the flag is cleared.
    e.data_newGroupPending = 1;
    e.data_groupID = 41;
    e.data_testCount = 9;
    const CalibrationBuilder builder = CalibrationBuilder::typical(kLayout0508).utf8CardName(QStringLiteral("Milk™ 2"));

    judge(builder);

    QCOMPARE(e.data_groupID, 42);
    QCOMPARE(e.data_testCount, 10);
    QCOMPARE(int(e.data_newGroupPending), 0);
    // Both counters are also written to the settings, so they go on from here after a restart. The
    // default of 0 makes a missing entry show.
    QCOMPARE(readSettingInt(QStringLiteral("INIT/GROUPID"), 0), 42);
    QCOMPARE(readSettingInt(QStringLiteral("INIT/TESTCOUNT"), 0), 10);
    for (const CustomerInfo *info : {&e.data_sampleInfo, &e.data_sampleInfo2}) {
        QCOMPARE(info->IDNumber, kOperator);
        QCOMPARE(info->Tester, kSampleId);
    }
    QCOMPARE(e.data_sampleInfo.SampleNum, 42);
    for (int i = 0; i < 2; ++i) {
        // The slots must have the new number, not the 41 from before, so the group has to be
        // opened before the customer data is copied into them.
        const TestRecordStruct &slot = g_CurRecordInfo[0][i];
        QCOMPARE(slot.CusInfo.SampleNum, 42);
        QCOMPARE(slot.CusInfo.IDNumber, kOperator);
        QCOMPARE(slot.CusInfo.Tester, kSampleId);
        QCOMPARE(slot.CusInfo.Birth, kCassette);
        QCOMPARE(slot.CusInfo.PetName, QStringLiteral("Milk™ 2"));
        QCOMPARE(slot.CusInfo.OwnerName, QStringLiteral("Farm 12"));
        QCOMPARE(readUtf8Field(slot.CardName), QStringLiteral("Milk™ 2"));
    }

    // The next card of the same test stays in the group; a verification test opens none.
    judge(builder);
    // The flag was cleared by the first call, so judging again does not count further.
    QCOMPARE(e.data_groupID, 42);
    e.data_newGroupPending = 1;
    e.data_bQCTest = 1;
    judge(builder);
    QCOMPARE(e.data_groupID, 42);
    // A verification test leaves the flag pending, so the next ordinary test can still open its
    // group. Its own slots carry the current number 42.
    QCOMPARE(int(e.data_newGroupPending), 1);
    QCOMPARE(g_CurRecordInfo[0][0].CusInfo.SampleNum, 42);
}

void JudgementTest::holdsBackFirstResultOfConfirmationChain_data()
{
    QTest::addColumn<bool>("confirmFirst");
    QTest::addColumn<int>("status"); // class code of result 0 (result 1 is negative)
    QTest::addColumn<bool>("incubated");
    QTest::addColumn<int>("itemKind");
    QTest::addColumn<bool>("heldBack");
    // A positive result is held back only after incubation, as the next row shows. An invalid one
    // is held back without it, and a negative one not at all.
    QTest::newRow("incubated positive") << true << int(kClass2) << true << 1 << true;
    QTest::newRow("positive, not incubated") << true << int(kClass2) << false << 1 << false;
    QTest::newRow("invalid, not incubated") << true << 2 << false << 1 << true;
    QTest::newRow("incubated negative") << true << int(kClass0) << true << 1 << false;
    // The result is invalid and would be held back for a qualitative item; the item's kind 2 alone
    // prevents it.
    QTest::newRow("quantitative item") << true << 2 << true << 2 << false;
    QTest::newRow("not the first of a chain") << false << 2 << true << 1 << false;
}

void JudgementTest::holdsBackFirstResultOfConfirmationChain()
{
    QFETCH(bool, confirmFirst);
    QFETCH(int, status);
    QFETCH(bool, incubated);
    QFETCH(int, itemKind);
    QFETCH(bool, heldBack);
    CDataEngine &e = g_DataEngine;
    e.data_confirmFirst = confirmFirst;
    e.data_confirmRetest = 1;
    e.data_incubatedTest = incubated;
    setOutput(0, 0.4f, 0.7f, uint8_t(status));
    // Five of the cases hold back or release a first or later result on their own; the stale 1
    // makes sure that a result which is not held back actively clears the mark.
    g_CurRecordInfo[0][0].RecordEx[kRecordExHoldBack] = 1; // left from an earlier test

    judge(CalibrationBuilder::typical(kLayout0508)
              .quantitative(itemKind)
              .classNames({QStringLiteral("Negative"), QStringLiteral("WeakPositive"), QStringLiteral("Positive")}));

    QCOMPARE(int(g_CurRecordInfo[0][0].RecordEx[kRecordExHoldBack]), heldBack ? 1 : 0);
    // The mark belongs to slot 0 alone, even when the whole card is held back.
    for (int i = 1; i < kResultsPerCard; ++i)
        QCOMPARE(int(g_CurRecordInfo[0][i].RecordEx[kRecordExHoldBack]), 0);
    // The first-of-chain flag is used up by one judgement, whether or not the result was held
    // back.
    QCOMPARE(int(e.data_confirmFirst), 0);
    // The retest flag is cleared along with it. If the card was not the first of a chain, the flag
    // stays as it was set.
    QCOMPARE(int(e.data_confirmRetest), confirmFirst ? 0 : 1);
}

READER_CORE_TEST_MAIN(JudgementTest)

#include "tst_judgement.moc"
