#pragma once

#include "core/boardscan.h"
#include "core/testrecord.h"
#include "printing/printthread.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <cstdint>
#include <optional>

// Run modes of data_testMode that the engine treats apart; any other value is an ordinary test.
constexpr int32_t kTestModeCheck = 3;     // check test: only the control line is looked at
constexpr int32_t kTestModeFastCheck = 4; // fast check: only a negative card goes on, with fixed values
constexpr int32_t kTestModeOrdinary = 1;  // what a passed fast check continues as

// A check test passes when the control line value is above this.
constexpr int32_t kCheckTestControlMin = 49;
// Fast check: every test line counted must reach the threshold of its kit type for a negative card.
constexpr int32_t kFastKitType4Lines = 1; // T1..T4 against kFastNegativeMin4Lines; other kits T1..T3
constexpr int32_t kFastNegativeMin4Lines = 200;
constexpr int32_t kFastNegativeMin3Lines = 500;
// A curve-reversed card has its lines this many points further on, never past the last point.
constexpr uint16_t kCurveReversalShift = 13;
constexpr uint16_t kCurveReversalLimit = kCurvePoints;

// Where one card's scan ended: what the run controller routes on (besides data_testMode and the test flags).
// The run log names a stage by its number: new stages go last.
enum class TestStage
{
    Rejected,        // the card index was outside 0..4: nothing done
    CheckTest,       // data_checkTestResult is set; nothing else happened
    FastCheckFailed, // a test line was below the fast-check threshold: data_testMode stays 4, no result
    ScreenTest,      // C/T position or verification test: results in g_CurRecordInfo / g_AlgParams only
    NoResult,        // the judgement marked no valid result: nothing stored, printed or sent; the card's row
                     // describes the failed test (describeCardWithoutResult), record id -1
    HeldBack,        // first positive or invalid result of a confirmation chain: nothing stored or sent
    StoreFailed,     // the database refused the test: nothing of it stored or printed, errorMsg emitted; the
                     // LIS post still follows (it sends the card's row, which is intact)
    Stored,          // stored as recordId, and handed on as the switches say
    QcSlot,          // a slot of the QC dialog's run (its dialog open): as ScreenTest, and showQc_information emitted
};

// One card's result lines as the judgement wrote them, the store completed them (the new test's id in
// line 0) and the screens see them once published into g_CurRecordInfo.
struct CardResult
{
    TestRecordStruct lines[kResultsPerCard];
};

struct TestOutcome
{
    TestStage stage = TestStage::Rejected;
    int64_t recordId = -1;            // Stored: the new test's id; -1 otherwise
    std::optional<PrintStatus> print; // set when the stored test was posted to the printer
    std::optional<bool> lisSent;      // set when the test was posted to the LIS link: whether it went out
};

// The test engine: turns the scan of one card into the card's row of g_CurRecordInfo and, for an ordinary
// test, stores it as one test and hands it to the printer and the LIS link. It owns the five records read
// back for the automatic printout; everything else it writes is process-wide (g_CurveData, g_AlgParams,
// g_CurResultNames, g_CurRecordInfo and the run state of g_DataEngine).
//
// Threads: the run controller owns one and calls it in the user-interface thread, the thread of the database
// connection; the board link that delivered the scan waits meanwhile, so no second card is processed at
// the same time. The printout and the LIS post block this thread until their workers have handled them.
class CTestBase : public QObject
{
    Q_OBJECT

public:
    explicit CTestBase(QObject *parent = nullptr);
    ~CTestBase() override;

    // Connects the judgement to the database (extended reference ranges, preset values). The main window
    // calls it once, after opening the database and before the first card is processed.
    static void installDatabaseLookups();

    // Whether a scan's card is one of the run's (0..kCardCount-1).
    static bool isRunCard(const BoardScan &scan) { return scan.card >= 0 && scan.card < kCardCount; }

    // Processes one scan: its card becomes data_CurMulCardTest, its curve, line positions and values the
    // card's g_CurveData. The card's row of g_CurRecordInfo is what the judgement starts from; the judged,
    // stored row is written back to it once (with an ordinary test's curve into data_lastCurve, both under
    // the data engine's current-test lock), before the test is handed to the printer and the LIS link.
    // Returns when the card is judged and, for an ordinary test, stored and handed on. A store failure is
    // also emitted through errorMsg, and so is a printout that did not go out whole.
    TestOutcome ProcessTestData(const BoardScan &scan);

signals:
    // A slot of the QC dialog's run was processed: its row of g_CurRecordInfo and its g_CurveData are written
    // and data_CurMulCardTest names it. Emitted inside ProcessTestData; its receiver is connected queued, so the
    // judgement (and its summary box) runs once the scan is handled and the board link no longer waits for it.
    void showQc_information();
    // Declared for the screens' wiring; never emitted.
    void printTestRecord();
    // Failures the user must see (type 0), for the main window's message display.
    void errorMsg(int type, QString err);

private:
    // Stores the card's result unless it has no result or is held back (outcome's stage and id).
    void SaveTestRecord(int card, CardResult &result, TestOutcome &outcome);
    void AddRecordToSql(int card, CardResult &result, TestOutcome &outcome);
    // A stored (or refused) test goes to the printer and the LIS link as the switches say.
    void handOnTest(TestOutcome &outcome);
    void printStoredTest(int64_t recordId, TestOutcome &outcome);

    sqlTestRecordStruct m_printRecords[kResultsPerCard];
};
