/*
 * Drives the test engine with simulated card scans and checks both what it returns and what it
 * leaves in the shared globals. Most cases load a calibration record as the running one, set
 * fields of g_DataEngine, send a simulated scan through dispatchScan() and then read
 * g_CurRecordInfo, g_CurveData, g_AlgParams and the database. The cases about record layouts and
 * bounds call fillAlgParams() on a built record instead, which needs neither a running record nor
 * an engine. Because the engine reports through process-wide state, init() resets the run and the
 * tables before each data row, and several cases plant marker values to show that a field was left
 * alone.
 */
#include "../scanfixture.h"
#include "calibrationbuilder.h"
#include "logcapture.h"
#include "queryrows.h"
#include "testroot.h"

#include "algorithm/alg_paramsstruct.h"
#include "algorithm/algorithm.h"
#include "algorithm/algorithm_profunc.h"
#include "core/calibrationrecord.h"
#include "core/globals.h"
#include "core/textcodec.h"
#include "database/sqloperation.h"
#include "testengine/algparamsfill.h"
#include "testengine/ctestbase.h"

#include <QtTest>

#include <cmath>

// One card's scan through the engine up to the judgement: the 434-word reply of the simulated board plus the
// running test's calibration record give the card's judged row, with the run's line positions, its special
// modes and the parameter block each layout fills. Storing has its own test (storing/).

using namespace calrecord;
using namespace testengine;
using readertest::CalibrationBuilder;
using readertest::CalibrationCurve;
using readertest::CalibrationParameter;
using readertest::CalibrationResult;

// Bytes (offset, value) patched into a built record.
using Patches = QVector<QPair<int, int>>;

namespace {

// Gives -1 unless the query returns exactly one row, so a query that fails cannot be mistaken for
// the "nothing stored" that many cases expect.
int storedTests()
{
    const QStringList rows = readertest::queryRows(QStringLiteral("select count(*) from TestRecord"));
    return rows.size() == 1 ? rows.first().toInt() : -1;
}

// The tolerance is relative above 1 and absolute below it: an expected 47 allows 0.047, an
// expected 0.6 allows 0.001. A NaN result fails, since its comparison is false.
bool near(float actual, float expected)
{
    return std::fabs(actual - expected) <= 1e-3f * std::max(1.0f, std::fabs(expected));
}

// A line with four points whose stored transform code and method the test chooses.
CalibrationCurve curveWith(int transform, int method)
{
    // The points are fixed so that a test can call this twice with the same arguments, once to
    // build the record and once to work out the values it expects from it.
    CalibrationCurve c;
    c.x = {2.0f, 4.0f, 8.0f, 16.0f};
    c.y = {1.0f, 10.0f, 100.0f, 1000.0f};
    c.transform = transform;
    c.method = method;
    return c;
}

// The input for fillAlgParams() when no engine is involved. Index 0 of the line values is the
// control line, so T1 / C is 240000 / 400000 = 0.6.
CardScan scanOf(int card, int sampleType)
{
    CardScan scan;
    scan.card = card;
    scan.sampleType = sampleType;
    scan.lineValues = {400000, 240000, 80000, 0, 0, 0};
    return scan;
}

} // namespace

// Qt Test runs each case once for every row its "_data" partner adds, with init() ahead of each of
// them and initTestCase() once ahead of all. A case must therefore set up everything it depends
// on, and cannot build on what an earlier one left.
class TestEngineProcessingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void scanOfRunningRecordGivesJudgedRow_data();
    void scanOfRunningRecordGivesJudgedRow();
    void linePositionsFollowTheRunAndCurveReversal_data();
    void linePositionsFollowTheRunAndCurveReversal();
    void checkTestLooksAtControlLineOnly_data();
    void checkTestLooksAtControlLineOnly();
    void fastCheckPassesOnlyNegativeCards_data();
    void fastCheckPassesOnlyNegativeCards();
    void positionAndVerificationTestsStopBeforeStoring_data();
    void positionAndVerificationTestsStopBeforeStoring();
    void unknownCardIsRejected();

    void layout0308WithFourSampleTypesHasThreeLines();
    void layout0508TransformCodeSplitsIntoXAndY_data();
    void layout0508TransformCodeSplitsIntoXAndY();
    void layout0408SwitchByteGivesModeFourAndLeavesRecord();
    void recordCountsAreBoundedBeforeUse_data();
    void recordCountsAreBoundedBeforeUse();
    void storedGainTextsOfCardZeroApplyToEveryCard();
    void installedLookupsTakeRangesAndPresetsFromTheDatabase();
};

void TestEngineProcessingTest::initTestCase()
{
    // The one open database serves the whole run. If opening fails, Qt Test skips the test
    // functions, so none of them has to check for it.
    QVERIFY(SqlOperation::openDatabase());
    // Durability is not under test here: the tables are dropped and made again for every case.
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("pragma synchronous = off")));
}

void TestEngineProcessingTest::init()
{
    // The cases write straight into the engine's globals and count stored tests as 0 or 1 from an
    // empty table, so both the run and the records have to start afresh for each data row.
    resetRun();
    QVERIFY(SqlOperation::clearAllRecords());
}

void TestEngineProcessingTest::scanOfRunningRecordGivesJudgedRow_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("card");
    QTest::newRow("0x0308") << int(kLayout0308) << 0;
    QTest::newRow("0x0408 card 3") << int(kLayout0408) << 3;
    QTest::newRow("0x0508 card 1") << int(kLayout0508) << 1;
}

void TestEngineProcessingTest::scanOfRunningRecordGivesJudgedRow()
{
    QFETCH(int, layout);
    QFETCH(int, card);
    CalibrationBuilder builder = CalibrationBuilder::typical(uint16_t(layout));
    // For card 3 this gives card 0 a count of no results and card 3 a count of two, so the same
    // two names and densities are expected in every row of the table, whichever card is scanned.
    if (card != 0) // the card position's results are entries 0 and 1 when the cards before it have none
        builder.card(0, 1, 0).card(card, 1, 2).cMin(100, card);
    QVERIFY(loadRunningRecord(builder));
    // These are the configured positions. They come back in CTPos, while CTRealPos has to hold the
    // position of the curve's own peak, so the two must not be mixed up.
    g_DataEngine.g_ctLinePos[1][0] = 98;
    g_DataEngine.g_ctLinePos[1][1] = 201;
    const SimCurve curve = brightCurve(SimScenario::Positive);

    CTestBase engine;
    const TestOutcome outcome = dispatchScan(engine, boardScan(curve, card));

    QCOMPARE(outcome.stage, TestStage::Stored);
    // The first index is the card and the second the result on that card. The number of results is
    // read from the card's first entry.
    const TestRecordStruct *row = g_CurRecordInfo[card];
    QCOMPARE(int(row[0].RetNum), 2);
    // T1 / C = 0.6 is a calibration point of both results: 2 and 8 on their log-log curves.
    const float expected[2] = {2.0f, 8.0f};
    const QString names[2] = {QStringLiteral("AFM1"), QStringLiteral("BT")};
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(int(row[i].TestResult.RetValid), 1);
        // This is the ratio before the calibration curve is applied. Checking it ahead of the
        // density separates an error in reading the lines from one in the curve calculation.
        QVERIFY2(near(row[i].TestResult.NeedCaliValue, 0.6f),
                 qPrintable(QString::number(row[i].TestResult.NeedCaliValue)));
        QVERIFY2(near(row[i].TestResult.fResultDensity, expected[i]),
                 qPrintable(QString::number(row[i].TestResult.fResultDensity)));
        QCOMPARE(text(row[i].TestResult.ItemName), names[i]);
        // Only that a verdict was reached is checked here, not which one.
        QVERIFY(row[i].TestResult.bJudgeResult != kJudgeInvalid);
        QCOMPARE(int(row[i].CTValue[0]), curve.heights[0]);
        QCOMPARE(int(row[i].CTValue[1]), curve.heights[1]);
        QCOMPARE(int(row[i].CTRealPos[1]), curve.positions[1]);
        QCOMPARE(int(row[i].CTPos[0]), 98);
        QCOMPARE(int(row[i].CTPos[1]), 201);
    }
    // The entries behind the card's two results have to be marked as not valid, so that a reader
    // going through all kResultsPerCard entries does not take them for results.
    for (int i = 2; i < kResultsPerCard; ++i)
        QCOMPARE(int(row[i].TestResult.RetValid), 0);
    // The whole curve has to arrive unchanged in the slot of the scanned card, not in slot 0.
    QVERIFY(std::equal(curve.points.cbegin(), curve.points.cend(), g_CurveData[card].CurveData));
    QCOMPARE(g_CurResultNames[0][0], QString::fromUtf8("阴性"));
    // The flag has to be set for layout 0x0508 and clear for the other two, so a change that sets
    // it in one layout's path must leave it clear in the rest.
    QCOMPARE(g_bLineResultNames, layout == kLayout0508);
}

void TestEngineProcessingTest::linePositionsFollowTheRunAndCurveReversal_data()
{
    QTest::addColumn<QString>("run");
    QTest::addColumn<bool>("reversal");
    QTest::addColumn<QVector<int>>("positions");
    QTest::addColumn<TestStage>("stage");
    // Rows: quantitative item g_ctLinePos[1] = 100, 200; qualitative g_ctLinePosQR[1] = 110, 210;
    // verification g_ctLinePosQR[2] = 120, 340, 300; position test g_ctLinePosTest[3] = 130, 230.
    QTest::newRow("quantitative") << "quantitative" << false << QVector<int>{100, 200, 0} << TestStage::Stored;
    QTest::newRow("qualitative") << "qualitative" << false << QVector<int>{110, 210, 0} << TestStage::Stored;
    // Reversal adds 13 to each position: 110 becomes 123 and 210 becomes 223. A position that is
    // not in use moves as well, so its 0 becomes 13.
    QTest::newRow("qualitative reversed") << "qualitative" << true << QVector<int>{123, 223, 13} << TestStage::Stored;
    QTest::newRow("verification") << "verification" << false << QVector<int>{120, 340, 300} << TestStage::ScreenTest;
    // The shift stops at 350: 340 + 13 would be 353, but 350 is expected. The other two move by
    // the full 13, 120 to 133 and 300 to 313. The third position may be lower than the second; the
    // order of the table is kept.
    QTest::newRow("verification reversed")
        << "verification" << true << QVector<int>{133, 350, 313} << TestStage::ScreenTest;
    QTest::newRow("position test") << "position" << false << QVector<int>{130, 230, 0} << TestStage::ScreenTest;
    QTest::newRow("position test reversed")
        << "position" << true << QVector<int>{143, 243, 13} << TestStage::ScreenTest;
}

void TestEngineProcessingTest::linePositionsFollowTheRunAndCurveReversal()
{
    QFETCH(QString, run);
    QFETCH(bool, reversal);
    QFETCH(QVector<int>, positions);
    QFETCH(TestStage, stage);
    // Only the "quantitative" row marks the item as quantitative. The verification and position
    // rows use a qualitative record, and it is the run flags set below that lead them to another
    // table entry.
    QVERIFY(loadRunningRecord(CalibrationBuilder::typical(kLayout0508).quantitative(run == "quantitative" ? 1 : 0)));
    CDataEngine &e = g_DataEngine;
    // Only the low 16 bits of a table entry are a position.
    e.g_ctLinePos[1][0] = 0x50000 + 100;
    e.g_ctLinePos[1][1] = 200;
    // All the tables are filled in every row, each with numbers of its own, so positions taken
    // from the wrong table or the wrong entry show up in the comparison.
    e.g_ctLinePosQR[1][0] = 110;
    e.g_ctLinePosQR[1][1] = 210;
    e.g_ctLinePosQR[2][0] = 120;
    e.g_ctLinePosQR[2][1] = 340;
    e.g_ctLinePosQR[2][2] = 300;
    e.g_ctLinePosTest[3][0] = 130;
    e.g_ctLinePosTest[3][1] = 230;
    // Selects entry 2 of g_ctLinePosQR, and data_ctPosTestLine below selects entry 3 of
    // g_ctLinePosTest. Both are set in every row but may only take effect when the matching run
    // flag is on.
    e.g_nQCTestType = 2;
    e.data_bQCTest = run == "verification";
    e.data_ctPosTesting = run == "position";
    e.data_ctPosTestLine = 3;
    e.data_pemzo_bCurveReversal = reversal;

    CTestBase engine;
    const TestOutcome outcome = dispatchScan(engine, boardScan(brightCurve(SimScenario::Negative), 0));

    QCOMPARE(outcome.stage, stage);
    const uint16_t *used = g_CurveData[0].CTPos;
    QCOMPARE((QVector<int>{used[0], used[1], used[2]}), positions);
    // The fourth position is given by none of the entries above, yet it is shifted with the
    // others: 0 becomes 13 when the curve is reversed.
    QCOMPARE(int(used[3]), reversal ? 13 : 0);
    // The result row has to carry the same shifted position as the curve's slot, as both describe
    // one scan.
    QCOMPARE(int(g_CurRecordInfo[0][0].CTPos[1]), positions[1]);
}

void TestEngineProcessingTest::checkTestLooksAtControlLineOnly_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<int>("result");
    // The limit is inclusive: 50 still passes, 49 is the first value that fails.
    QTest::newRow("C 50 passes") << 50 << 1;
    QTest::newRow("C 49 fails") << 49 << 0;
}

void TestEngineProcessingTest::checkTestLooksAtControlLineOnly()
{
    QFETCH(int, control);
    QFETCH(int, result);
    QVERIFY(loadRunningRecord(CalibrationBuilder::typical(kLayout0508)));
    g_DataEngine.data_testMode = kTestModeCheck;
    // The engine writes 0 or 1 here, so a 7 that is still there afterwards means no verdict was
    // written.
    g_DataEngine.data_checkTestResult = 7;
    g_CurRecordInfo[0][0].RetNum = 9; // a row from before must not be rewritten
    const SimCurve curve = brightCurve(SimScenario::Positive);
    BoardScan scan = boardScan(curve, 0);
    // Only the control value is replaced. The curve and the test lines remain those of a bright
    // positive card, so the verdict can come from nothing but lineValues[0].
    scan.lineValues[0] = control;

    CTestBase engine;
    QCOMPARE(dispatchScan(engine, scan).stage, TestStage::CheckTest);

    QCOMPARE(int(g_DataEngine.data_checkTestResult), result);
    QCOMPARE(int(g_CurRecordInfo[0][0].RetNum), 9);
    // A check test still keeps its line values and curve in the card's slot, although it writes no
    // result row and stores nothing.
    QCOMPARE(g_CurveData[0].CTValue[0], control);
    QCOMPARE(g_CurveData[0].CurveData[curve.positions[0]], curve.points[std::size_t(curve.positions[0])]);
    // The check mode outlasts the scan, unlike the fast check, which returns to the ordinary mode
    // once a card has passed.
    QCOMPARE(g_DataEngine.data_testMode, kTestModeCheck);
    QCOMPARE(storedTests(), 0);
}

void TestEngineProcessingTest::fastCheckPassesOnlyNegativeCards_data()
{
    QTest::addColumn<int>("kitType");
    QTest::addColumn<QVector<int>>("testLines");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<QString>("logged");
    // Kit 1 needs T1 to T4 at 200 or more and takes no account of T5, which is 0 here. The next
    // row has one of the four at 199, and the high values of the others do not make up for it.
    QTest::newRow("kit 1, T1..T4 at 200")
        << 1 << QVector<int>{200, 200, 250, 200, 0} << true << "FAST_4RNX_Negative: 1";
    QTest::newRow("kit 1, T4 at 199") << 1 << QVector<int>{900, 900, 900, 199, 900} << false << "FAST_4RNX_Negative: 0";
    // Kit 2 looks at T1 to T3 only, with a limit of 500, so the zeros in T4 and T5 do not matter.
    // In the last row T2 at 499 is enough to fail the card.
    QTest::newRow("kit 2, T1..T3 at 500") << 2 << QVector<int>{500, 600, 500, 0, 0} << true << "FAST_5VJ_Negative: 1";
    QTest::newRow("kit 2, T2 at 499") << 2 << QVector<int>{900, 499, 900, 900, 900} << false << "FAST_5VJ_Negative: 0";
}

void TestEngineProcessingTest::fastCheckPassesOnlyNegativeCards()
{
    QFETCH(int, kitType);
    QFETCH(QVector<int>, testLines);
    QFETCH(bool, negative);
    QFETCH(QString, logged);
    QVERIFY(loadRunningRecord(CalibrationBuilder::typical(kLayout0508)));
    g_DataEngine.data_testMode = kTestModeFastCheck;
    g_DataEngine.data_fastKitType = kitType;
    // The record gives two results, so a 9 still found after the scan proves that the row was not
    // rewritten.
    g_CurRecordInfo[0][0].RetNum = 9;
    BoardScan scan = boardScan(brightCurve(SimScenario::Positive), 0);
    // The test lines start at index 1. Index 0, the control line, keeps the value of the bright
    // curve.
    for (int t = 0; t < testLines.size(); ++t)
        scan.lineValues[std::size_t(t + 1)] = testLines[t];

    CTestBase engine;
    // Has to exist before the scan is dispatched, because the verdict is logged while the scan is
    // processed.
    readertest::LogCapture log;
    const TestOutcome outcome = dispatchScan(engine, scan);

    QVERIFY2(log.warnings().contains(logged), qPrintable(log.warnings()));
    QCOMPARE(int(g_DataEngine.data_fastNegative), negative ? 1 : 0);
    // A failed card ends the run early: the mode stays on the fast check, so the next card is
    // checked in the same way, and neither the result row nor the database is touched.
    if (!negative) {
        QCOMPARE(outcome.stage, TestStage::FastCheckFailed);
        QCOMPARE(g_DataEngine.data_testMode, kTestModeFastCheck);
        QCOMPARE(int(g_CurRecordInfo[0][0].RetNum), 9);
        QCOMPARE(storedTests(), 0);
        return;
    }
    // A negative card continues as an ordinary test whose results are the fast-negative value.
    QCOMPARE(outcome.stage, TestStage::Stored);
    // The mode is reset by the passing card itself, so a scan that follows is processed as an
    // ordinary test unless the fast check is asked for again.
    QCOMPARE(g_DataEngine.data_testMode, kTestModeOrdinary);
    QCOMPARE(int(g_CurRecordInfo[0][0].RetNum), 2);
    QCOMPARE(g_CurRecordInfo[0][0].TestResult.fResultDensity, 3.0f);
    QCOMPARE(storedTests(), 1);
}

void TestEngineProcessingTest::positionAndVerificationTestsStopBeforeStoring_data()
{
    QTest::addColumn<bool>("verification");
    QTest::addColumn<bool>("qcDialogOpen");
    QTest::addColumn<TestStage>("stage");
    // The four rows cover both flags in every combination. Only a verification test with the QC
    // dialog open takes the QcSlot path; an open dialog alone does not change what a position test
    // does.
    QTest::newRow("C/T position test") << false << false << TestStage::ScreenTest;
    QTest::newRow("verification test") << true << false << TestStage::ScreenTest;
    QTest::newRow("C/T position test, QC dialog open") << false << true << TestStage::ScreenTest;
    QTest::newRow("QC dialog's run") << true << true << TestStage::QcSlot;
}

void TestEngineProcessingTest::positionAndVerificationTestsStopBeforeStoring()
{
    QFETCH(bool, verification);
    QFETCH(bool, qcDialogOpen);
    QFETCH(TestStage, stage);
    QVERIFY(loadRunningRecord(CalibrationBuilder::typical(kLayout0508)));
    g_DataEngine.data_bQCTest = verification;
    g_DataEngine.data_ctPosTesting = !verification;
    g_DataEngine.data_bQCDlgOpen = qcDialogOpen;
    // A marker that the comparison near the end looks for again: these runs must not replace the
    // last curve.
    g_DataEngine.data_lastCurve[0] = -5;

    CTestBase engine;
    // The QC dialog's judgement reads the slot's row as the signal arrives.
    QVector<int> rowSeen;
    // Engine and test live in the same thread, so the slot runs inside dispatchScan(), at the
    // moment of the signal. It records the card index and the number of results seen then; a
    // signal sent before the row was filled would fail here although the row is complete later.
    connect(&engine, &CTestBase::showQc_information, this,
            [&rowSeen] { rowSeen << g_DataEngine.data_CurMulCardTest << g_CurRecordInfo[0][0].RetNum; });
    const TestOutcome outcome = dispatchScan(engine, boardScan(brightCurve(SimScenario::Positive), 0));

    QCOMPARE(outcome.stage, stage);
    // The signal has to come exactly once on the QcSlot path, with card 0 and two results, and not
    // at all on the others.
    QCOMPARE(rowSeen, stage == TestStage::QcSlot ? QVector<int>({0, 2}) : QVector<int>());
    QCOMPARE(outcome.recordId, int64_t(-1));
    QCOMPARE(int(g_CurRecordInfo[0][0].RetNum), 2);
    // The algorithm has run in full in these cases. They differ from an ordinary test in what
    // follows the judgement, not in the judgement itself.
    QVERIFY(g_AlgParams.fLineResult[0] > 0.0f);
    QCOMPARE(storedTests(), 0);
    QCOMPARE(g_DataEngine.data_lastCurve[0], -5);
    QCOMPARE(int(g_DataEngine.data_resultPending), 1);
}

void TestEngineProcessingTest::unknownCardIsRejected()
{
    QVERIFY(loadRunningRecord(CalibrationBuilder::typical(kLayout0508)));
    CTestBase engine;
    // A card index in use before the call, looked for again after the loop: a rejected scan must
    // not move it.
    g_DataEngine.data_CurMulCardTest = 2;
    // kCardCount is the first index behind the last card, and -1 covers an index below zero.
    // Either would address memory outside the per-card arrays if it were used.
    for (int card : {7, kCardCount, -1}) {
        const BoardScan scan = boardScan(brightCurve(SimScenario::Positive), card);
        QVERIFY(!CTestBase::isRunCard(scan));
        // Has to be announced before the call. Qt Test also fails the case when the announced
        // message does not come, so this checks the warning as well as hiding it.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("ProcessTestData: card %1 does not exist").arg(card)));
        QCOMPARE(engine.ProcessTestData(scan).stage, TestStage::Rejected);
    }
    // The counterpart of the loop: the highest index that exists must still be accepted.
    QVERIFY(CTestBase::isRunCard(boardScan(brightCurve(SimScenario::Positive), kCardCount - 1)));
    QCOMPARE(g_DataEngine.data_CurMulCardTest, 2);
    // The slots of all the cards are looked at, since a rejected index could also have been mapped
    // onto a valid one.
    for (const CurveDataStruct &curve : g_CurveData)
        QCOMPARE(curve.CurveData[0], 0);
    QCOMPARE(storedTests(), 0);
}

void TestEngineProcessingTest::layout0308WithFourSampleTypesHasThreeLines()
{
    CalibrationBuilder builder = CalibrationBuilder::typical(kLayout0308).sampleType(3, 5, QStringLiteral("serum"));
    CalibrationParameter third;
    third.reportLow = 0.25f;
    third.reportHigh = 12.0f;
    third.x = {0.1f, 0.3f, 0.9f};
    third.y = {9.0f, 3.0f, 1.0f};
    third.caliMode = 3;
    builder.parameter(2, 3, third);
    const CalibrationRecord record = builder.record();
    QCOMPARE(resultLinesOf(record, 0), 3);

    Alg_ParamsStruct params;
    // Takes the parameters for sample type 3. StoredGains() is passed empty, so the gains checked
    // below come from the record alone.
    QVERIFY(fillAlgParams(params, record, scanOf(0, 3), StoredGains()));

    QCOMPARE(int(params.nCaliDataNum[2]), 3);
    QCOMPARE(params.fCaliX[2][2], 0.9f);
    QCOMPARE(params.fCaliY[2][0], 9.0f);
    QCOMPARE(params.fReportRange[2][1], 12.0f);
    QCOMPARE(int(params.nCaliMode[2]), 3);
    QCOMPARE(int(params.nCaliMethod[2]), 1);
    QCOMPARE(int(params.nRangeDecimals[2]), 4);
    QCOMPARE(int(params.nThresholdType[2][0]), int(kAlgThresholdTypeOff));
    // A line in use has a board gain of 1, which leaves its result as it is; the lines behind the
    // third have 0 and no calibration points.
    QCOMPARE(params.fKGain[kGainRowBoard][2], 1.0f);
    QCOMPARE(int(params.nLineCount), 3);
    QCOMPARE(int(params.nLineNum), 5);
    for (int t = 3; t < kAlgResults; ++t) {
        QCOMPARE(int(params.nCaliDataNum[t]), 0);
        QCOMPARE(params.fKGain[kGainRowBoard][t], 0.0f);
    }
    // Every line begins as invalid, the three filled ones included, because filling the block only
    // prepares the calculation and nothing has been measured yet.
    for (int t = 0; t < kAlgResults; ++t)
        QCOMPARE(int(params.nLineStatus[t]), int(linestatus::kInvalid));
}

void TestEngineProcessingTest::layout0508TransformCodeSplitsIntoXAndY_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // In the two-digit codes the tens digit less one is the code for x and the units digit the
    // code for y: 23 gives 1 and 3, 42 gives 3 and 2, 10 gives 0 and 0. A single digit such as 7
    // applies to both.
    QTest::newRow("23") << 23 << 0 << 1 << 3;
    QTest::newRow("7") << 7 << 0 << 7 << 7;
    QTest::newRow("10") << 10 << 0 << 0 << 0;
    QTest::newRow("42") << 42 << 4 << 3 << 2;
    // With methods 1 and 11 both codes have to come out as 0, whatever the record says, so the
    // points are passed on as they are stored.
    QTest::newRow("23, log-log method") << 23 << 1 << 0 << 0;
    QTest::newRow("23, log polynomial method") << 23 << 11 << 0 << 0;
}

void TestEngineProcessingTest::layout0508TransformCodeSplitsIntoXAndY()
{
    QFETCH(int, code);
    QFETCH(int, method);
    QFETCH(int, x);
    QFETCH(int, y);
    const CalibrationRecord record =
        CalibrationBuilder::typical(kLayout0508).curve(0, curveWith(code, method)).record();

    Alg_ParamsStruct params;
    QVERIFY(fillAlgParams(params, record, scanOf(0, 0), StoredGains()));

    QCOMPARE(int(params.nXTransform[0]), x);
    QCOMPARE(int(params.nYTransform[0]), y);
    QCOMPARE(int(params.nCaliMethod[0]), method);
    QCOMPARE(int(params.nCaliDataNum[0]), 4);
    const CalibrationCurve stored = curveWith(code, method);
    // A code of 0 means the stored value unchanged. The expected values come from transformValue()
    // too, so this proves which code was applied to which axis, not the formula behind it.
    for (int j = 0; j < 4; ++j) {
        QCOMPARE(params.fCaliX[0][j], x == 0 ? stored.x[std::size_t(j)] : transformValue(x, stored.x[std::size_t(j)]));
        QCOMPARE(params.fCaliY[0][j], y == 0 ? stored.y[std::size_t(j)] : transformValue(y, stored.y[std::size_t(j)]));
    }
}

void TestEngineProcessingTest::layout0408SwitchByteGivesModeFourAndLeavesRecord()
{
    CalibrationResult first;
    first.reportHigh = 10.0f;
    first.curveIndex.fill(0);
    first.caliMode = 1;
    first.decimals = 2;
    first.name = QStringLiteral("AFM1");
    // Two types and two thresholds are given, but only the first pair, 4 with 2.5, is to reach the
    // parameters. The second, 7 with 9.0, has to be replaced by "off" and 0.
    first.overRangeType = {4, 7};
    first.overRangeThreshold = {2.5f, 9.0f};
    first.overRangeMode = 5; // 0x0408 keeps this as the result's over-range switch byte
    // Multiplied by the card's factor of 2.0 set below, this gives the 3.0 expected for the first
    // result. The second result has no gain set here and is expected at the card's 2.0 alone.
    first.boardGain = 1.5f;
    CalibrationBuilder builder = CalibrationBuilder::typical(kLayout0408).result(0, first).cardGain(0, 0, 2.0f);
    QVERIFY(loadRunningRecord(builder));
    // A copy of the running record as bytes, compared after the scan: the mode is derived from the
    // switch byte in the parameters only, and the record must not be altered on the way.
    const QByteArray before = g_EntireParamsOut.toByteArray();

    CTestBase engine;
    dispatchScan(engine, boardScan(brightCurve(SimScenario::Weak), 0));

    QCOMPARE(int(g_AlgParams.nThresholdMode[0]), 4);
    QCOMPARE(int(g_AlgParams.nThresholdType[0][0]), 4);
    QCOMPARE(int(g_AlgParams.nThresholdType[0][1]), int(kAlgThresholdTypeOff));
    QCOMPARE(g_AlgParams.fThreshold[0][0], 2.5f);
    QCOMPARE(g_AlgParams.fThreshold[0][1], 0.0f);
    // The switch byte belongs to one result, so the second must not take over mode 4 from the
    // first.
    QCOMPARE(int(g_AlgParams.nThresholdMode[1]), 0);
    QCOMPARE(g_AlgParams.fKGain[kGainRowBoard][0], 3.0f);
    QCOMPARE(g_AlgParams.fKGain[kGainRowBoard][1], 2.0f);
    QCOMPARE(g_EntireParamsOut.toByteArray(), before);
}

void TestEngineProcessingTest::recordCountsAreBoundedBeforeUse_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<Patches>("patches");
    QTest::addColumn<int>("sampleTypeCount"); // 0: as the typical record
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("sampleType");
    QTest::addColumn<QVector<int>>("points"); // nCaliDataNum of lines 0..4

    // The "layout" column is declared as int, and Qt Test requires the streamed value to have
    // exactly the column's type.
    const int l0308 = kLayout0308;
    const int l0408 = kLayout0408;
    const int l0508 = kLayout0508;
    QTest::newRow("0x0308 as built") << l0308 << Patches{} << 0 << 0 << 1 << QVector<int>{4, 4, 0, 0, 0};
    // A count of 200 has to be cut to 16, the points a line can take, instead of being copied as
    // it stands. The neighbouring line keeps its 4, so the cut affects the damaged entry only.
    QTest::newRow("0x0308 entry with 200 points") << l0308 << Patches{{v83::entry(1) + v83::kEntryPointCount, 200}} << 0
                                                  << 0 << 1 << QVector<int>{16, 4, 0, 0, 0};
    // Three sample types: five lines, but line 4's entry (12..14) does not exist.
    QTest::newRow("0x0308 line past the entries")
        << l0308 << Patches{{v83::entry(11) + v83::kEntryPointCount, 2}} << 3 << 0 << 2 << QVector<int>{0, 0, 0, 2, 0};
    QTest::newRow("0x0308 sample type past the record")
        << l0308 << Patches{} << 0 << 0 << 2 << QVector<int>{0, 0, 0, 0, 0};
    QTest::newRow("0x0408 curve with 200 points") << l0408 << Patches{{v84::curveEntry(0) + curve::kPointCount, 200}}
                                                  << 0 << 0 << 1 << QVector<int>{16, 4, 0, 0, 0};
    // Card 1 starts at result 14: its second and third results are past the fifteen.
    QTest::newRow("0x0408 results past the table")
        << l0408 << Patches{{v84::kResultCounts, 14}, {v84::kResultCounts + 1, 3}} << 0 << 1 << 0
        << QVector<int>{4, 0, 0, 0, 0};
    QTest::newRow("0x0508 curve with 200 points") << l0508 << Patches{{v85::curveEntry(1) + curve::kPointCount, 200}}
                                                  << 0 << 0 << 0 << QVector<int>{4, 16, 0, 0, 0};
    QTest::newRow("0x0508 sample type past the tables")
        << l0508 << Patches{} << 0 << 0 << 9 << QVector<int>{0, 0, 0, 0, 0};
    // 0xCC holds 12 in both halves of the byte. An index without a curve leaves that one line
    // without points, while the second result keeps its 4.
    QTest::newRow("0x0508 curve index 12")
        << l0508 << Patches{{v85::result(0) + v85::kResCurveIndex, 0xCC}} << 0 << 0 << 1 << QVector<int>{0, 4, 0, 0, 0};
    // Results 2.. of the record have the typical curve 0.
    QTest::newRow("0x0508 nine results on the card")
        << l0508 << Patches{{v85::kResultCounts, 9}} << 0 << 0 << 0 << QVector<int>{4, 4, 4, 4, 4};
}

void TestEngineProcessingTest::recordCountsAreBoundedBeforeUse()
{
    QFETCH(int, layout);
    QFETCH(Patches, patches);
    QFETCH(int, sampleTypeCount);
    QFETCH(int, card);
    QFETCH(int, sampleType);
    QFETCH(QVector<int>, points);
    CalibrationBuilder builder = CalibrationBuilder::typical(uint16_t(layout));
    if (sampleTypeCount > 0)
        builder.sampleTypeCount(sampleTypeCount);
    // Applied after the builder's own setter, so the patched bytes are the ones that count. They
    // are offsets into the record itself, which lets a row set counts the builder's methods are
    // not used for.
    for (const auto &[offset, value] : patches)
        builder.setU8(offset, uint8_t(value));

    // The record as it is, counts that do not fit included: a holder would refuse it.
    Alg_ParamsStruct params;
    // Success is expected for every row: counts and indices that do not fit are cut or leave a
    // line empty, they do not make the call fail.
    QVERIFY(fillAlgParams(params, builder.record(), scanOf(card, sampleType), StoredGains()));

    QVector<int> got;
    for (int t = 0; t < kAlgResults; ++t)
        got << params.nCaliDataNum[t];
    QCOMPARE(got, points);
}

void TestEngineProcessingTest::storedGainTextsOfCardZeroApplyToEveryCard()
{
    constexpr int kItem = 9;
    // Card 0 has one result, so the two results of card 2 are entries 1 and 2 of the record, which
    // is why the loop below starts at 1.
    CalibrationBuilder builder = CalibrationBuilder::typical(kLayout0508).item(kItem).card(0, 1, 1).card(2, 1, 2);
    for (int r = 1; r < 3; ++r) {
        CalibrationResult result;
        result.reportHigh = 40.0f;
        // Entry 1 uses curve 0 and entry 2 uses curve 1, so the scan gives 2 and 8 before any gain
        // is applied.
        result.curveIndex.fill(r - 1);
        result.name = QStringLiteral("R%1").arg(r);
        builder.result(r, result);
    }
    builder.cardGain(2, 0, 0.5f);
    QVERIFY(loadRunningRecord(builder));
    // Texts stored for card id 0 (and, to show they are not read, for card id 2).
    QVERIFY(SqlOperation::addCaliDataItemGain(kItem, 0, QStringLiteral("2;0.5/3")));
    // If the text of the scanned card were read, the item gains would be 7 instead of the 2 and 3
    // expected below.
    QVERIFY(SqlOperation::addCaliDataItemGain(kItem, 2, QStringLiteral("7/7")));
    // A slash separates the results, a semicolon the factor from the offset. "1.25/4;-1" is a
    // factor of 1.25 for the first result, and a factor of 4 with an offset of -1 for the second.
    QVERIFY(SqlOperation::addCaliDataGain(kItem, 12, 24, 3, 0, QStringLiteral("1.25/4;-1")));

    CTestBase engine;
    dispatchScan(engine, boardScan(brightCurve(SimScenario::Positive), 2));

    QCOMPARE(g_AlgParams.fKGain[kGainRowItem][0], 2.0f);
    QCOMPARE(g_AlgParams.fBGain[kGainRowItem][0], 0.5f);
    QCOMPARE(g_AlgParams.fKGain[kGainRowItem][1], 3.0f);
    // The text gives no offset for the second result, which counts as 0.
    QCOMPARE(g_AlgParams.fBGain[kGainRowItem][1], 0.0f);
    QCOMPARE(g_AlgParams.fKGain[kGainRowBatch][0], 1.25f);
    QCOMPARE(g_AlgParams.fKGain[kGainRowBatch][1], 4.0f);
    QCOMPARE(g_AlgParams.fBGain[kGainRowBatch][1], -1.0f);
    // The board row is card 2's own factor times the result's board gain.
    QCOMPARE(g_AlgParams.fKGain[kGainRowBoard][0], 0.5f);
    QCOMPARE(g_AlgParams.fKGain[kGainRowBoard][1], 0.5f);
    // T1 / C = 0.6 gives 2 and 8 on the two curves, then the three gain rows in turn:
    // ((2 * 0.5) * 2 + 0.5) * 1.25 and ((8 * 0.5) * 3) * 4 - 1.
    QVERIFY2(near(g_AlgParams.fLineResult[0], 3.125f), qPrintable(QString::number(g_AlgParams.fLineResult[0])));
    QVERIFY2(near(g_AlgParams.fLineResult[1], 47.0f), qPrintable(QString::number(g_AlgParams.fLineResult[1])));
    // The judged row of card 2 has to hold the density with all the gains applied, not the value
    // read from the curve.
    QVERIFY(near(g_CurRecordInfo[2][0].TestResult.fResultDensity, 3.125f));
}

void TestEngineProcessingTest::installedLookupsTakeRangesAndPresetsFromTheDatabase()
{
    QVERIFY(loadRunningRecord(CalibrationBuilder::typical(kLayout0508)));
    RefRangeExParams ranges;
    ranges.ItemID = 7;
    ranges.CardID = 0;
    ranges.SampleType = 0;
    ranges.RetNum = 2;
    ranges.RefRange1 = QStringLiteral("<0.3 ng/mL");
    ranges.RefRange2 = QStringLiteral("<1 ng/mL");
    QVERIFY(SqlOperation::addCaliDataExRefRange(ranges));
    // Differs from the 2 and 8 the scan measures, so it is plain which of the two results was
    // replaced.
    const float preset = 5.5f;
    QVERIFY(SqlOperation::addPresetRecordTable(&preset, 1));
    CTestBase::installDatabaseLookups();
    CTestBase engine;

    dispatchScan(engine, boardScan(brightCurve(SimScenario::Positive), 0));
    // The lookups are shared by the whole process. They are removed before the first comparison
    // because a failing QCOMPARE returns from the function at once and would leave them in place
    // for later cases.
    ReagentAlgorithm::setRefRangeLookup({});
    ReagentAlgorithm::setPresetLookup({}, {});

    const TestResult &first = g_CurRecordInfo[0][0].TestResult;
    QCOMPARE(first.Range, ranges.RefRange1);
    QCOMPARE(g_CurRecordInfo[0][1].TestResult.Range, ranges.RefRange2);
    // The one preset stands in for the first result and is consumed; the second keeps its measured value.
    QCOMPARE(first.fResultDensity, preset);
    QVERIFY(near(g_CurRecordInfo[0][1].TestResult.fResultDensity, 8.0f));
    // The preset has to be gone from the table as well, otherwise the next scan would be given the
    // same value again.
    QCOMPARE(readertest::queryRows(QStringLiteral("select count(*) from PresetRecord")), QStringList{"0"});
}

READER_CORE_TEST_MAIN(TestEngineProcessingTest)
#include "tst_processing.moc"
