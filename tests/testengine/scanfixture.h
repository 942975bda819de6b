#pragma once

// What the test-engine tests share: a scan as the board link hands it over (the simulated board's curve
// with its card and line report), the running test's record, and a run state with known values.
// Header-only; the tests link boardsim.

#include "calibrationbuilder.h"

#include "board-sim/boardsim.h"
#include "board-sim/simcurve.h"
#include "core/boardscan.h"
#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "core/textcodec.h"
#include "database/sqloperation.h"
#include "peripherals/listhread.h"
#include "testengine/ctestbase.h"

#include <QSettings>
#include <QSqlQuery>
#include <QVector>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>

Q_DECLARE_METATYPE(TestStage)

namespace testengine {

// A fixed-width GBK field of a record as text.
template <int N> QString text(const char (&field)[N])
{
    return readGbkField(field);
}

inline const QString kOperator = QStringLiteral("OP-7");
inline const QString kSampleId = QStringLiteral("S-0001");
inline const QString kCassette = QStringLiteral("QR-4711-0042");
inline const QString kOwner = QStringLiteral("Farm 12");

// Line heights of a bright card: ratios T/C of the scenario exactly (control 400000, positive T 240000 = 0.6),
// on a baseline high enough for the 0x0508 signal check.
inline SimCurve brightCurve(SimScenario scenario,
                            const std::array<int32_t, kSimLines> &positions = {100, 200, 0, 0, 0, 0})
{
    SimCurveSpec spec;
    spec.scenario = scenario;
    spec.linePositions = positions;
    spec.baseline = 600000;
    spec.controlHeight = 400000;
    spec.noise = 500;
    return makeSimulatedCurve(spec);
}

// The scan of `card` as CanObject hands it over.
inline BoardScan boardScan(const SimCurve &curve, int card)
{
    BoardScan scan;
    scan.card = card;
    std::copy(curve.points.cbegin(), curve.points.cend(), scan.curve.begin());
    for (int j = 0; j < kLinePositions; ++j) {
        scan.linePositions[std::size_t(j)] = uint16_t(curve.positions[std::size_t(j)]);
        scan.lineValues[std::size_t(j)] = curve.heights[std::size_t(j)];
    }
    return scan;
}

// What the run controller does with a scan of one of the run's cards.
inline TestOutcome dispatchScan(CTestBase &engine, const BoardScan &scan)
{
    return engine.ProcessTestData(scan);
}

inline bool loadRunningRecord(const readertest::CalibrationBuilder &builder)
{
    CalibrationLoadStatus status;
    const bool loaded = g_EntireParamsOut.setCalibrationStruct(builder.bytes(), true, &status);
    if (!loaded)
        qWarning() << "running record refused:" << status.message;
    return loaded;
}

// An ordinary, qualitative-kind run of sample type 0 with known sample data and line-position tables, no
// hand-off switches, no confirmation chain.
inline void resetRun()
{
    CDataEngine &e = g_DataEngine;
    e.data_testMode = -1;
    e.data_fastKitType = 0;
    e.data_fastNegative = 0;
    e.data_checkTestResult = 0;
    e.data_runSampleType = 0;
    e.data_runTestKind = 1;
    e.data_ctPosTesting = 0;
    e.data_ctPosTestLine = 0;
    e.data_bQCTest = 0;
    e.data_bQCDlgOpen = 0;
    e.g_nQCTestType = 3;
    e.data_pemzo_bCurveReversal = 0;
    e.data_bChannelInvalid = 0;
    e.data_channelNum = 1;
    e.data_accountID = 3;
    e.data_autoPrint = 0;
    e.data_lisUpload = 0;
    e.data_resultPending = 1;
    e.data_newGroupPending = 0;
    e.data_groupID = 41;
    e.data_confirmFirst = 0;
    e.data_confirmRetest = 0;
    e.data_incubatedTest = 0;
    std::memset(e.data_curSampleID, 0, sizeof e.data_curSampleID);
    QStringToGBK(kSampleId, e.data_curSampleID);
    e.data_sampleInfo.clear();
    e.data_sampleInfo.OwnerName = kOwner;
    e.data_sampleInfo.SampleName = QStringLiteral("raw milk");
    e.data_sampleInfo2.clear();
    e.g_strOperatorID = kOperator;
    e.g_strSampleID = kSampleId;
    e.g_strCassetteQR = kCassette;
    for (int row = 0; row < kLineLayouts; ++row) {
        for (int j = 0; j < kLinePositions; ++j) {
            e.g_ctLinePos[row][j] = 0;
            e.g_ctLinePosQR[row][j] = 0;
            e.g_ctLinePosTest[row][j] = 0;
        }
    }
    for (auto &row : g_CurRecordInfo)
        std::fill(std::begin(row), std::end(row), TestRecordStruct{});
    std::fill(std::begin(g_CurveData), std::end(g_CurveData), CurveDataStruct{});
}

// The test root's database opened for stored tests (their durability is not under test) and a run as resetRun
// leaves it, in English, whose LIS lines go out over the serial port; false when the database did not open.
inline bool prepareStoringRun()
{
    QSettings().clear();
    if (!SqlOperation::openDatabase() || !SqlOperation::sqlQueryExec(QStringLiteral("pragma synchronous = off")))
        return false;
    resetRun();
    g_Language = kLanguageEnglish;
    g_DataEngine.data_snCode = QStringLiteral("SN20250001");
    g_DataEngine.data_lisPort = kLisPortSerial;
    return true;
}

// The test road's item: the typical quantitative 0x0508 record, one card position of line type kRoadLineRow
// (C, T1, T2), stored, selected and running, with the C/T positions the board is told to scan at (and so
// where its peaks are).
constexpr int kRoadLineRow = 1;
inline const std::array<int32_t, kSimLines> kRoadPeaks{{100, 200, 270, 0, 0, 0}};

// The road's board: bright curves (as brightCurve) so the 0x0508 signal check passes.
inline void configureRoadBoard(BoardSim &board)
{
    BoardSimConfig config = board.config();
    config.curve.baseline = 600000;
    config.curve.controlHeight = 400000;
    config.curve.noise = 500;
    board.setConfig(config);
}

inline void prepareRoadItem()
{
    resetRun();
    const readertest::CalibrationBuilder item = readertest::CalibrationBuilder::typical(calrecord::kLayout0508);
    CalibrationStructHelper stored;
    QVERIFY(stored.setCalibrationStruct(item.bytes(), true));
    QVERIFY(SqlOperation::addCaliData(stored, 0));
    QVERIFY(g_EntireParams.setCalibrationStruct(item.bytes(), true));
    QVERIFY(g_EntireParamsOut.setCalibrationStruct(item.bytes(), true));
    for (int line = 0; line < kLinePositions; ++line)
        g_DataEngine.g_ctLinePos[kRoadLineRow][line] = uint32_t(kRoadPeaks[std::size_t(line)]);
}

inline int countRows(const QString &table)
{
    QSqlQuery query(SqlOperation::database());
    if (!query.exec(QStringLiteral("select count(*) from %1").arg(table)) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// The road's run of card 0 is stored as the run holds it: its judged lines read back identical to the
// card's row of g_CurRecordInfo, its curve is the one the board sent, its ratio the simulated card's T1 / C
// and its first density within [minDensity, maxDensity].
inline void verifyStoredRun(const SimCurve &scan, SimScenario scenario, float minDensity, float maxDensity)
{
    const TestRecordStruct *row = g_CurRecordInfo[0];
    const int64_t id = row[0].id;
    QVERIFY(id > 0);
    sqlTestRecordStruct back[kResultsPerCard];
    int lines = 0;
    QVERIFY(SqlOperation::selectRecordLines(id, back, kResultsPerCard, lines));
    QCOMPARE(lines, 2);
    int32_t points[kCurvePoints] = {};
    QVERIFY(SqlOperation::selectRecordCurve(id, points));
    QVERIFY(std::equal(scan.points.cbegin(), scan.points.cend(), points));
    qInfo() << "judgements" << back[0].JudgeResult << back[0].bJudgeResult << back[0].NeedCaliValue
            << back[0].ResultDensity << back[1].JudgeResult << back[1].bJudgeResult;
    for (int i = 0; i < lines; ++i) {
        QCOMPARE(back[i].JudgeResult, text(row[i].TestResult.JudgeResult));
        QCOMPARE(int(back[i].bJudgeResult), int(row[i].TestResult.bJudgeResult));
        QVERIFY(back[i].bJudgeResult != kJudgeInvalid);
        QCOMPARE(back[i].Concentration, text(row[i].TestResult.Concentration));
        QCOMPARE(back[i].ItemName, text(row[i].TestResult.ItemName));
        QCOMPARE(back[i].CTValue[0], row[i].CTValue[0]);
        QCOMPARE(back[i].CTValue[1], row[i].CTValue[1]);
        QCOMPARE(back[i].NeedCaliValue, row[i].TestResult.NeedCaliValue);
        QCOMPARE(back[i].ResultDensity, row[i].TestResult.fResultDensity);
        QVERIFY2(std::abs(back[i].NeedCaliValue - float(simTestRatio(scenario))) < 0.02f,
                 qPrintable(QString::number(back[i].NeedCaliValue)));
    }
    QVERIFY2(back[0].ResultDensity >= minDensity && back[0].ResultDensity <= maxDensity,
             qPrintable(QString::number(back[0].ResultDensity)));
}

} // namespace testengine
