/*
 * Drives the ready-to-test page through real button taps and direct timer calls, and checks what
 * it posts to the board link, which page follows and which message boxes appear. Each case goes
 * through build, which leaves the page's timer stopped and a fresh recording of posts, so time
 * passes by tick and board traffic is read with actions. Cases that need a timed run silence the
 * simulated board, tap, and let boardRunTakes answer at a chosen second with chosen line values.
 * The state under test is mostly the global engine fields, which the cases set directly and read
 * back. A stop has to be settled before the next run begins, because its late reports would
 * otherwise count for that run.
 */
#include "flowfixture.h"
#include "modalwatcher.h"

#include "app/userinputwatch.h"
#include "core/calibrationrecord.h"
#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "core/testrecord.h"
#include "core/textcodec.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/readytestwgt.h"
#include "database/sqloperation.h"
#include "queryrows.h"
#include "screengrab.h"
#include "widgets/ktpushbutton.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

#include <QtTest>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

using readertest::CalibrationBuilder;
using readertest::FlowFixture;

namespace {

// Upper limit for waits on the board thread and on queued messages. The QTRY macros poll and go on
// as soon as the condition holds, so a large value costs time only when a case fails.
constexpr int kWaitMs = 20000;
using Lines = std::array<int32_t, kSimLines>;
using Action = QPair<int, int>; // action, parameter set

// The page's messages are compared as whole strings, so a changed word or full stop in the page's
// source text fails the cases that use it.
const QString kIncubatedBefore =
    QStringLiteral("The inserted cassette has been previously incubated. Please proceed with reading the test only.");
const QString kRemoved = QStringLiteral("Cassette has been removed, please start the test again.");
const QString kUnreadable =
    QStringLiteral("The QR code format can not be read. Make sure to insert the cassette fully inside the reader.");
const QString kUsed =
    QStringLiteral("The QR code on the cassette has been already used previously. Insert a new cassette.");
const QString kWrongItem = QStringLiteral("The selected test type does not match with the QR code on the cassette.");
// Card names are what selects the quick check, so they have to match to the character. The
// trademark sign is written as an escape and decoded from UTF-8, which is also how the quick check
// case stores it in the record.
const QString kFast4 = QString::fromUtf8("Vellumix\u2122 FAST 4RNX (2.0)");
const QString kFast5 = QString::fromUtf8("Vellumix\u2122 FAST 5VJ (2.0)");
// Eighteen characters, the length the page accepts, starting with the AB that the built-in reader
// case writes into the item's record as its QR identifier.
const QString kCode = QStringLiteral("AB0123456789012345");

// The single value a query gives ("<null>" for NULL, empty when no row).
QString scalar(const QString &statement)
{
    return readertest::queryRows(statement).value(0);
}

// The result page's own reports about a reading of the dark simulated card (its weak signal, an invalid
// result): what the ready page shows itself is none of them.
bool isResultReport(const QString &box)
{
    // The lens reports are matched anywhere in the text and the invalid result by its beginning,
    // so a change in the rest of those messages does not matter here.
    return box.contains(QLatin1String("Reader Lens is polluted")) ||
           box.contains(QLatin1String("reader lens is dirty")) || box.startsWith(QLatin1String("The test is invalid"));
}

bool onlyResultReports(const QStringList &boxes)
{
    // True for an empty list as well, so a run that raised no box at all passes.
    return std::all_of(boxes.cbegin(), boxes.cend(), isResultReport);
}

// What the ready page itself showed: a reading of an earlier case may still end on the result page, whose
// reports arrive while this case runs.
QStringList withoutResultReports(QStringList boxes)
{
    // Works on its own copy of the list and keeps the order of what remains, so the result can be
    // compared directly with an expected list and the fixture's record stays whole.
    boxes.erase(std::remove_if(boxes.begin(), boxes.end(), isResultReport), boxes.end());
    return boxes;
}

// The target is written with one decimal, as the page shows it: 50 becomes "50.0°C" and 42 becomes
// "42.0°C".
QString notReached(double target)
{
    return QStringLiteral("Target temperature: %1°C, the target temperature is not reached, please wait...")
        .arg(target, 0, 'f', 1);
}

} // namespace

// Lets a Lines value travel through QVariant, which the test data columns and QFETCH rely on. The
// macro specialises a Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Lines)

// The ready-to-test page in the main window with the simulated board behind the board link: the two starts
// and what the board's run reports bring, the watchdogs and the start gate, the temperature gate, the C-line
// check and the quick check on line values the board reports, the countdown and the cassette switch, Back,
// and the cassette QR read by the built-in reader.
//
// The page's own timer is stopped after each build: the tests tick it, so counted seconds are exact.
class ReadyTestTest : public QObject
{
    Q_OBJECT

private slots:
    // One fixture serves all the cases; init and cleanup bracket each of them with its begin and
    // end.
    void initTestCase() { m_flow = std::make_unique<FlowFixture>(); }
    void init();
    void cleanup();
    void cleanupTestCase() { m_flow.reset(); }

    void readOnlyRunReleasesHeldRecordAndShowsResult();
    void watchdogsAndStartGate();
    void temperatureGate_data();
    void temperatureGate();
    void readyHintWaitsForTheInputInProgress_data();
    void readyHintWaitsForTheInputInProgress();
    void temperatureFaultsAndControlOff();
    void itemTemperatureBecomesTarget();
    void cLineCheckRefusesDevelopedCassette_data();
    void cLineCheckRefusesDevelopedCassette();
    void cLineCheckTimeShortensIncubation();
    void countdownPostsReadAfterZero();
    void quickCheck_data();
    void quickCheck();
    void cassetteSwitchAndCancelDuringCountdown();
    void windowCassetteMessagesRestartOrStop();
    void backByModeAndStep_data();
    void backByModeAndStep();
    void builtInReaderStartsChosenRun_data();
    void builtInReaderStartsChosenRun();
    void identifiersStandAtTheirTablesSize();
    void screensAsTheUserSeesThem();

private:
    // Looked up on each call instead of being kept, because build sets up the window again and one
    // case builds twice.
    readyTestWgt *page() { return m_flow->screen<readyTestWgt>(PEMZO_INTERFACE_READY_TEST); }
    // The window after the board's handshake, `record` selected (and stored), page 8 shown, the page's
    // timer stopped and the board link's posts recorded from here on.
    void build(const CalibrationBuilder &record);
    // Five ticks make one counted second, so tick(15) is three seconds of countdown.
    void tick(int times = 1);
    // The actions (message 0) posted to the board link since build, in order.
    QList<Action> actions() const;
    int posts(int msg) const;
    // Ticks the page (seconds of countdown) until `done` holds, at most `limit` ticks; whether it did.
    bool tickUntil(const std::function<bool()> &done, int limit);
    // Starts an incubation through the C-line check with the board reporting C = 49 after `seconds` of
    // checking; the countdown runs afterwards.
    void incubateAfterCheck(int seconds);
    // The silent board takes the read just posted (its read number `reads` + 1): it reports the start, the
    // page ticks `seconds`, then the board sends its scan with `lines` and ends the run.
    void boardRunTakes(int reads, int seconds, const Lines &lines);
    // Waits until the board took stop number `stops` and its answers were handled (a cassette report queued
    // after them has arrived), so that the stop's end of run cannot mix into the next run.
    void settleAfterStop(int stops);

    // Declared before the spy, so it is destroyed after it.
    std::unique_ptr<FlowFixture> m_flow;
    // Empty until build has run. The helpers actions and posts dereference it unchecked, so they
    // may be called only between build and cleanup.
    std::unique_ptr<QSignalSpy> m_posts;
};

// Every case starts from a board without faults, in its default configuration and with a cassette
// in. A case that needs another configuration sets it before its own build.
void ReadyTestTest::init()
{
    m_flow->begin();
    m_flow->board().clearFaults();
    m_flow->board().setConfig(BoardSimConfig());
    m_flow->board().requestFromOutside(BoardSim::OutsideRequest::CassetteIn);
}

// The spy goes first, so what is posted while the fixture ends the case is not recorded.
void ReadyTestTest::cleanup()
{
    m_posts.reset();
    m_flow->end();
}

// The order matters. The record is stored before the window exists, the handshake is finished
// before the item is selected, and the page is shown with that item current. Only then is its
// timer stopped and the recording started.
void ReadyTestTest::build(const CalibrationBuilder &record)
{
    QVERIFY(FlowFixture::storeCalibration(record));
    m_flow->buildWindow();
    QVERIFY(m_flow->completeHandshake());
    QVERIFY(g_EntireParams.setCalibrationStruct(record.bytes(), false));
    m_flow->showPage(PEMZO_INTERFACE_READY_TEST);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_READY_TEST));
    // Direct children only, so that the page's own timer is found and not one inside a child
    // widget. From here on no second passes unless a test ticks.
    page()->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly)->stop();
    // Created last, so that the posts of the handshake and of the page's entry are left out. That
    // is why cases can compare the complete list of actions, for example exactly one (15, 3) after
    // a tap.
    m_posts = std::make_unique<QSignalSpy>(g_pCanObject, &CanObject::PostMessage);
}

// Calls the timer's slot directly, with no real time passing. A run of 600 s needs 3000 calls, and
// the event loop does not turn in between, so board reports arrive only in the QTRY waits.
void ReadyTestTest::tick(int times)
{
    for (int i = 0; i < times; ++i)
        page()->onTimer();
}

QList<Action> ReadyTestTest::actions() const
{
    QList<Action> list;
    // A post carries the message number first, then for an action its number and its parameter
    // set. Other messages, such as the temperature control, are skipped, so they do not disturb
    // the comparisons of lists.
    for (const QList<QVariant> &post : *m_posts) {
        if (post.at(0).toInt() == CanObject::kMsgAction)
            list << Action(post.at(1).toInt(), post.at(2).toInt());
    }
    return list;
}

int ReadyTestTest::posts(int msg) const
{
    // Counts by message number alone, whatever the other arguments are. It serves the temperature
    // control message, which actions leaves out.
    return int(std::count_if(m_posts->cbegin(), m_posts->cend(),
                             [msg](const QList<QVariant> &post) { return post.at(0).toInt() == msg; }));
}

bool ReadyTestTest::tickUntil(const std::function<bool()> &done, int limit)
{
    // The condition is tested before each tick, so nothing is ticked when it already holds, and
    // the page stops exactly on the tick that made it true.
    for (int i = 0; i < limit && !done(); ++i)
        tick();
    // Asked once more, so that a condition met by the very last allowed tick still counts as
    // reached.
    return done();
}

void ReadyTestTest::boardRunTakes(int reads, int seconds, const Lines &lines)
{
    BoardSim &board = m_flow->board();
    // Only once the read reached the board may it answer: a read arriving later would be a second run.
    QTRY_COMPARE_WITH_TIMEOUT(board.actionCount(15), reads + 1, kWaitMs);
    BoardSimConfig config = board.config();
    // The start is reported by hand, without a scan, so the run stays open for as long as the test
    // wants to tick.
    board.queueReport(0, 11, 0, {1});
    QTRY_VERIFY_WITH_TIMEOUT(page()->isRunning(), kWaitMs);
    // These seconds are what the page measures as the length of the run. After a C-line check of 7
    // s, a 600 s incubation has 593 s left.
    tick(5 * seconds);
    board.setSilent(false);
    // The start has already been reported above, so the scan that follows must not report it a
    // second time.
    config.measureReportsStart = false;
    board.setConfig(config);
    // Queued before the measurement is requested, so that this scan and not a later one carries
    // the values.
    board.queueLineValues(lines);
    board.requestFromOutside(BoardSim::OutsideRequest::Measure);
    QTRY_VERIFY_WITH_TIMEOUT(!page()->isRunning(), kWaitMs);
    // Put back only after the page has seen the end of the run, since the board may still be using
    // the configuration until then. Later runs need their start reported as usual.
    config.measureReportsStart = true;
    board.setConfig(config);
}

// The argument is the total the board has counted, not an increment. Callers take the count before
// the stop and pass it plus one, or plus two after a second stop in the same case.
void ReadyTestTest::settleAfterStop(int stops)
{
    BoardSim &board = m_flow->board();
    QTRY_COMPARE_WITH_TIMEOUT(board.actionCount(20), stops, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!g_DataEngine.data_bCassetteIn, kWaitMs); // the stop's switch report
    // The board's reports arrive in order, so once this new cassette report has been handled,
    // everything the stop had queued before it has been handled too. The switch must first be seen
    // open, or the old state would end the wait at once.
    board.requestFromOutside(BoardSim::OutsideRequest::CassetteIn);
    QTRY_VERIFY_WITH_TIMEOUT(g_DataEngine.data_bCassetteIn, kWaitMs);
    g_DataEngine.data_testMode = -1;
}

// Leads from the idle page to a running countdown: the tap posts the check as (15, 3) in mode 3,
// the board's line values are let through, and the page itself posts the incubation as (22, 1) in
// mode 1. The board is silent during the tap, as otherwise it would answer before the seconds
// could be counted.
void ReadyTestTest::incubateAfterCheck(int seconds)
{
    CDataEngine &engine = g_DataEngine;
    engine.data_tempCtrl = 1;
    page()->updateWgt();
    m_flow->board().setSilent(true);
    // Taken before the tap, because boardRunTakes waits for exactly one read more than this.
    const int reads = m_flow->board().actionCount(15);
    FlowFixture::tap(page()->pushButton_continue_2);
    QCOMPARE(engine.data_testMode, 3);
    QCOMPARE(actions().last(), Action(15, 3));
    // A C value of 49 passes as an undeveloped cassette, while the cases that expect a refusal
    // send 50. The two values hold the limit from both sides.
    boardRunTakes(reads, seconds, Lines{{49, 0, 0, 0, 0, 0}});
    QTRY_COMPARE_WITH_TIMEOUT(actions().last(), Action(22, 1), kWaitMs);
    QCOMPARE(engine.data_testMode, 1);
}

// Follows a read-only run from the tap to the stored result. On the way it checks three effects of
// the start: the held record is released, the item is copied to the outgoing parameters and an
// automatic sample number is made.
void ReadyTestTest::readOnlyRunReleasesHeldRecordAndShowsResult()
{
    CDataEngine &engine = g_DataEngine;
    build(FlowFixture::item(7, false, QStringLiteral("Strep A")));
    QVERIFY(page()->pushButton_continue->isEnabled());
    // No temperature control: no incubation offered.
    QCOMPARE(page()->pushButton_continue->text(), QStringLiteral("Read only"));
    QCOMPARE(page()->label_3->text(), QStringLiteral("Read"));
    QCOMPARE(page()->label_itemName->text(), QStringLiteral("Strep A"));
    QVERIFY(!page()->pushButton_continue_2->isVisible());
    // Alone, the button takes the right-hand place, from x 408 to 776. With temperature control on
    // it moves to x 24 and ends at 392, which leaves the right-hand place to the incubation
    // button.
    QCOMPARE(page()->pushButton_continue->geometry(), QRect(408, 412, 368, 56));

    // The result last shown, held back for the chain, and one the host link stored after it.
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("insert into TestRecord(ItemID, Uploaded) values(7, -1)")));
    const int held = scalar(QStringLiteral("select max(id) from TestRecord")).toInt();
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("insert into TestRecord(ItemID, Uploaded) values(7, -1)")));
    // Points at the first of the two waiting records. The second has the same upload state and the
    // next id, so it would show a release that went by state instead of by this id.
    engine.data_lastStoredRecordId = held;
    engine.g_nConfirmStep = 1;
    // A re-read: its result is stored whatever it says (a first read that is not negative is held back).
    engine.data_bReRead = 1;
    readertest::changeCurrentTest([] { g_CurRecordInfo[0][0].RecordEx[kRecordExHoldBack] = 0; });
    engine.data_IDMakeMode = 1;
    engine.data_bSampleIDUsed = 1;
    // The sample number is emptied and the output parameters are reset, so that what is found in
    // them after the run can only have been written by it.
    std::memset(engine.data_curSampleID, 0, sizeof engine.data_curSampleID);
    g_EntireParamsOut = CalibrationStructHelper();

    FlowFixture::tap(page()->pushButton_continue);
    // The whole list is compared, so the tap must have posted one read and nothing else. The
    // release of the held record is checked in the database further down.
    QCOMPARE(actions(), QList<Action>{Action(15, 3)});
    QCOMPARE(engine.data_testMode, 0);
    QVERIFY(!page()->pushButton_continue->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->currentPage(), int(PEMZO_INTERFACE_TEST_RESULT), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(engine.data_testMode, -1, kWaitMs);

    // Uploaded goes from -1, held back, to 0 for the held record only; its neighbour must still
    // stand at -1.
    QCOMPARE(scalar(QStringLiteral("select Uploaded from TestRecord where id = %1").arg(held)), QStringLiteral("0"));
    QCOMPARE(scalar(QStringLiteral("select Uploaded from TestRecord where id = %1").arg(held + 1)),
             QStringLiteral("-1"));
    QVERIFY(engine.data_lastStoredRecordId > held + 1); // the run's own record
    QCOMPARE(g_EntireParamsOut.cardName(), QStringLiteral("Strep A"));
    // The day's first automatic number.
    QCOMPARE(readGbkField(engine.data_curSampleID),
             QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("0001"));
    QVERIFY(engine.data_bSampleIDUsed); // the run used it
    QVERIFY(!page()->isRunning());
    QVERIFY(page()->pushButton_continue->isEnabled());
    QVERIFY2(onlyResultReports(m_flow->boxes), qPrintable(m_flow->boxes.join(QLatin1Char('|'))));
}

void ReadyTestTest::watchdogsAndStartGate()
{
    CDataEngine &engine = g_DataEngine;
    build(FlowFixture::item(7, false, QStringLiteral("Strep A")));

    // A run the board never ends: closed on the tick after 40 s.
    engine.data_testMode = 0;
    // Begins a run on the page without any board behind it, so that only the page's own time limit
    // can end it.
    page()->testStart();
    // 200 ticks are 40 s, at which the run must still be open. The next tick closes it and sets
    // the mode back to idle.
    tick(200);
    QVERIFY(page()->isRunning());
    tick();
    QVERIFY(!page()->isRunning());
    QCOMPARE(engine.data_testMode, -1);

    // Buttons left disabled with nothing running come back after about 15 s.
    m_flow->board().setSilent(true);
    // The silent board takes the read and never reports a start, so no run is open and the 40 s
    // limit does not apply. The shorter watchdog has to give the buttons back: at 75 ticks, 15 s,
    // they are still off, and tick 76 enables them.
    const int reads = m_flow->board().actionCount(15);
    FlowFixture::tap(page()->pushButton_continue);
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->board().actionCount(15), reads + 1, kWaitMs);
    QCOMPARE(engine.data_testMode, 0);
    tick(75);
    QVERIFY(!page()->pushButton_continue->isEnabled());
    tick();
    QVERIFY(page()->pushButton_continue->isEnabled());
    QCOMPARE(engine.data_testMode, -1);
    m_flow->board().setSilent(false);

    // The start gate.
    const int before = actions().size();
    // Three reasons to refuse a start, each set and taken back around one tap. A motor fault and a
    // batch test in mode 2 show a message, and a busy board refuses silently, which is why three
    // taps leave only two boxes.
    engine.data_bMotorFault = 1;
    FlowFixture::tap(page()->pushButton_continue);
    engine.data_bMotorFault = 0;
    engine.data_testMode = 2;
    FlowFixture::tap(page()->pushButton_continue);
    engine.data_testMode = -1;
    engine.data_bBoardBusy = 1;
    FlowFixture::tap(page()->pushButton_continue);
    engine.data_bBoardBusy = 0;
    QCOMPARE(m_flow->boxes, QStringList({QStringLiteral("电机异常，请重启!"), QStringLiteral("正在进行批量测试!")}));
    QCOMPARE(actions().size(), before);

    // The automatic-test user function: every 3 s while idle, the other target and a read-only run.
    g_curUser.UserConfig = 0x1;
    engine.data_targetTemp = 50.0f;
    const int heatPosts = posts(CanObject::kMsgTempCtrl);
    tick(15);
    QCOMPARE(actions().size(), before);
    tick();
    QCOMPARE(engine.data_targetTemp, 40.0f);
    QCOMPARE(posts(CanObject::kMsgTempCtrl), heatPosts + 1);
    QCOMPARE(actions().last(), Action(15, 0));
    QCOMPARE(engine.data_testMode, 0);
    // The user is a global that later cases share. Left set, the idle page would go on starting
    // runs by itself.
    g_curUser.UserConfig = 0;
}

// The band is half a degree to each side of the target, with both ends included. For 50.0 that
// lets 49.5 and 50.5 through and refuses 49.0 and 51.0.
void ReadyTestTest::temperatureGate_data()
{
    QTest::addColumn<float>("block");
    QTest::addColumn<bool>("reached");
    QTest::newRow("49.0") << 49.0f << false;
    QTest::newRow("49.5") << 49.5f << true;
    QTest::newRow("50.0") << 50.0f << true;
    QTest::newRow("50.5") << 50.5f << true;
    QTest::newRow("51.0") << 51.0f << false;
}

void ReadyTestTest::temperatureGate()
{
    QFETCH(float, block);
    QFETCH(bool, reached);
    CDataEngine &engine = g_DataEngine;
    CalibrationBuilder record = FlowFixture::item(7, false, QStringLiteral("Strep A"));
    // The item's own temperature is set to the one the rows are built around, so the tap does not
    // first change the target and the band is the only thing decided.
    record.setF32(calrecord::v85::kIncubationTemperature, 50.0f);
    build(record);
    engine.data_tempCtrl = 1;
    page()->onNeedCheckTemp();
    page()->updateWgt();
    QVERIFY(page()->pushButton_continue_2->isVisible());
    QCOMPARE(page()->pushButton_continue->geometry(), QRect(24, 412, 368, 56));

    // The spy is set up before the tick that judges the temperature, so it also proves that the
    // ready hint is raised once inside the band and not at all outside it.
    QSignalSpy ready(page(), &readyTestWgt::showReadyDlg);
    engine.data_curTemperature = block;
    tick();
    QCOMPARE(bool(engine.data_bTempReady), reached);
    QCOMPARE(ready.count(), reached ? 1 : 0);
    FlowFixture::tap(page()->pushButton_continue_2);
    if (reached) {
        QCOMPARE(actions(), QList<Action>{Action(15, 3)});
        QCOMPARE(engine.data_testMode, 3);
        // The hint reached the window while the tap began the test: it is dropped, not shown over the run.
        QCoreApplication::sendPostedEvents();
        QVERIFY(!m_flow->window()->readyHintPending());
        QVERIFY(!m_flow->boxes.contains(QStringLiteral("Ready, start test!")));
    } else {
        QVERIFY(actions().isEmpty());
        // Reports from the reading of an earlier case may still arrive here, so they are filtered
        // out before the exact comparison.
        QCOMPARE(withoutResultReports(m_flow->boxes), QStringList(notReached(50.0)));
    }
}

// The value picks the branch of the test. The last branch takes anything that is not window,
// finger or test, so a new row needs a branch of its own or it runs as the key case.
void ReadyTestTest::readyHintWaitsForTheInputInProgress_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("a keyboard or prompt open") << "window";
    QTest::newRow("a finger on the screen") << "finger";
    QTest::newRow("a key just typed") << "key";
    QTest::newRow("a test begun meanwhile") << "test";
}

void ReadyTestTest::readyHintWaitsForTheInputInProgress()
{
    QFETCH(QString, input);
    CDataEngine &engine = g_DataEngine;
    build(FlowFixture::item(7, false, QStringLiteral("Strep A")));
    LUMOReader &window = *m_flow->window();
    const QString ready = QStringLiteral("Ready, start test!");
    engine.data_tempCtrl = 1;
    page()->onNeedCheckTemp();
    // The block stands exactly at the target, so the next tick finds it reached and raises the
    // hint. The tick itself is left to each branch, which first puts its kind of input in place.
    engine.data_curTemperature = engine.data_targetTemp;
    // The block reaches its target while the user is busy: the hint waits and takes nothing.
    const auto reached = [&] {
        QSignalSpy hint(page(), &readyTestWgt::showReadyDlg);
        tick();
        return hint.count() == 1;
    };
    // True once the window has received the hint, whether it holds it or has shown it. Without
    // waiting for this, the check that nothing was shown would also pass when the hint had simply
    // not arrived yet.
    const auto arrived = [&] { return window.readyHintPending() || m_flow->boxes.contains(ready); };
    if (input == QLatin1String("window")) {
        QDialog prompt(&window);
        prompt.setModal(true);
        bool emitted = false;
        QStringList boxesWhileOpen;
        // The hint is raised from inside the modal loop and the boxes are copied while the prompt
        // is still open. After exec returns the hint is free to appear, and a look at that point
        // would prove nothing.
        readertest::ModalWatcher<QDialog> watch([&](QDialog &) { emitted = reached(); },
                                                [&](QDialog &) { return arrived(); },
                                                [&](QDialog &) { boxesWhileOpen = m_flow->boxes; });
        prompt.exec();
        QVERIFY(emitted);
        QVERIFY(watch.settled());
        QVERIFY(!boxesWhileOpen.contains(ready));
    } else if (input == QLatin1String("finger")) {
        // The press has no release until the check is done, which is what keeps the finger on the
        // screen for the page and the window.
        QTest::mousePress(page()->label, Qt::LeftButton);
        QVERIFY(reached());
        QTRY_VERIFY_WITH_TIMEOUT(arrived(), kWaitMs);
        QVERIFY(!m_flow->boxes.contains(ready));
        QTest::mouseRelease(page()->label, Qt::LeftButton);
    } else if (input == QLatin1String("test")) {
        // The user starts a test while the hint waits: it is dropped, never shown over the run or after it.
        QTest::mousePress(page()->label, Qt::LeftButton);
        QVERIFY(reached());
        QTRY_VERIFY_WITH_TIMEOUT(arrived(), kWaitMs);
        // The test begins while the finger still holds the hint back, so the release finds a test
        // running. The mode returns to idle only after the hint is no longer pending, as otherwise
        // it could still be shown.
        engine.data_testMode = 0;
        QTest::mouseRelease(page()->label, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window.readyHintPending(), kWaitMs);
        engine.data_testMode = -1;
        QVERIFY(!m_flow->boxes.contains(ready));
        return;
    } else {
        // However loaded the machine, the hint cannot come before the user has been idle for the quiet time.
        QElapsedTimer sinceKey;
        // Started before the key is sent, so the measured time is never shorter than the true time
        // since the key. A slow machine can only lengthen it, and the comparison with the quiet
        // time holds.
        sinceKey.start();
        // Sent to the window's handle and not to a widget, so the key goes through the
        // application's normal input path.
        QTest::keyClick(window.windowHandle(), 'a');
        QVERIFY(reached());
        QTRY_VERIFY_WITH_TIMEOUT(m_flow->boxes.contains(ready), kWaitMs);
        QVERIFY(sinceKey.elapsed() >= UserInputWatch::kQuietMs);
    }
    // Once the input has ended, the hint shows.
    QTRY_VERIFY_WITH_TIMEOUT(m_flow->boxes.contains(ready), kWaitMs);
    QVERIFY(!window.readyHintPending());
    // The hint was raised once and held back, so it must appear once and not again when the wait
    // ends.
    QCOMPARE(m_flow->boxes.count(ready), 1);
}

void ReadyTestTest::temperatureFaultsAndControlOff()
{
    CDataEngine &engine = g_DataEngine;
    build(FlowFixture::item(7, false, QStringLiteral("Strep A")));
    engine.data_tempCtrl = 1;
    // The two fault values have different messages, 1 for the heating module and 2 for the sensor.
    // Both refuse the start before anything is posted.
    for (const int fault : {1, 2}) {
        engine.data_heatingFault = fault;
        FlowFixture::tap(page()->pushButton_continue_2);
    }
    engine.data_heatingFault = 0;
    QCOMPARE(m_flow->boxes, QStringList({QStringLiteral("The heating module is abnormal!"),
                                         QStringLiteral("Temperature sensor abnormal!")}));
    QVERIFY(actions().isEmpty());

    // Control off: the right button is hidden after a refresh; pressed before it, the question comes.
    engine.data_tempCtrl = 0;
    m_flow->boxes.clear();
    // Answer 0 declines and 1 accepts. Declining must leave the control, the stored setting and
    // the board untouched.
    m_flow->boxAnswer = 0;
    FlowFixture::tap(page()->pushButton_continue_2);
    QCOMPARE(m_flow->boxes, QStringList(QStringLiteral(
                                "The temperature control is not turned on, do you need to turn on the temperature "
                                "control?")));
    QCOMPARE(int(engine.data_tempCtrl), 0);
    QCOMPARE(posts(CanObject::kMsgTempCtrl), 0);
    QVERIFY(readSettingString(QString::fromLatin1(settingskeys::kInitTempCtrl)).isEmpty());
    m_flow->boxAnswer = 1;
    // Accepting turns the control on, stores the setting and tells the board, but starts no test.
    // The block is not warm yet, so the user has to tap again once the target is reached.
    FlowFixture::tap(page()->pushButton_continue_2);
    QCOMPARE(int(engine.data_tempCtrl), 1);
    QCOMPARE(readSettingString(QString::fromLatin1(settingskeys::kInitTempCtrl)), QStringLiteral("1"));
    QCOMPARE(posts(CanObject::kMsgTempCtrl), 1);
    QVERIFY(actions().isEmpty());
    QVERIFY(!page()->temperatureReady());

    engine.data_tempCtrl = 0;
    page()->updateWgt();
    QVERIFY(!page()->pushButton_continue_2->isVisible());
    QCOMPARE(page()->label_3->text(), QStringLiteral("Read"));
}

// An item with a temperature of its own changes the target on the tap: 42 is stored, sent to the
// board and announced by changeTemp. The block is at 50 and so outside the new band, and the same
// tap ends with the waiting message and no read.
void ReadyTestTest::itemTemperatureBecomesTarget()
{
    CDataEngine &engine = g_DataEngine;
    CalibrationBuilder record = FlowFixture::item(7, false, QStringLiteral("Strep A"));
    record.setF32(calrecord::v85::kIncubationTemperature, 42.0f);
    build(record);
    engine.data_tempCtrl = 1;
    engine.data_curTemperature = 50.0f;
    QSignalSpy changed(page(), &readyTestWgt::changeTemp);
    FlowFixture::tap(page()->pushButton_continue_2);
    QCOMPARE(readSettingString(QString::fromLatin1(settingskeys::kInitTargetTemp)), QStringLiteral("42.0"));
    QCOMPARE(engine.data_targetTemp, 42.0f);
    QCOMPARE(posts(CanObject::kMsgTempCtrl), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_flow->boxes, QStringList(notReached(42.0)));
    QVERIFY(actions().isEmpty());
}

void ReadyTestTest::cLineCheckRefusesDevelopedCassette_data()
{
    QTest::addColumn<int>("confirmStep");
    QTest::addColumn<bool>("qrActive");
    QTest::addColumn<bool>("innerQr");
    QTest::addColumn<bool>("readOnlyOffered"); // the read-only setting
    QTest::addColumn<QString>("rightText");
    QTest::addColumn<int>("rightPage");
    QTest::addColumn<int>("backPage");
    QTest::addColumn<int>("stepAfterBack");

    // The expected pages after the right button and after Back depend on the step in the chain and
    // on where the cassette's code is read. With the built-in reader a new cassette can be taken
    // on this same page, so the right button stays here. A right page of -1 marks the row that
    // ends after Back.
    const int items = PEMZO_INTERFACE_CHOOSE_ITEM, qr = PEMZO_INTERFACE_SCAN_QR, result = PEMZO_INTERFACE_TEST_RESULT,
              ready = PEMZO_INTERFACE_READY_TEST;
    QTest::newRow("new test") << -1 << true << false << true << "Run new test" << items << items << -1;
    QTest::newRow("new test, read only not offered")
        << -1 << true << false << false << "Run new test" << items << items << -1;
    QTest::newRow("first confirmation") << 1 << true << false << true << "Run confirmation test" << qr << qr << 1;
    QTest::newRow("first confirmation, built-in reader")
        << 1 << true << true << true << "Run confirmation test" << ready << result << -1;
    QTest::newRow("second confirmation, built-in reader")
        << 2 << true << true << true << "Run second confirmation test" << ready << result << 2;
    QTest::newRow("first confirmation, no cassette QR")
        << 1 << false << false << true << "Incubate and Read" << -1 << result << -1;
}

void ReadyTestTest::cLineCheckRefusesDevelopedCassette()
{
    QFETCH(int, confirmStep);
    QFETCH(bool, qrActive);
    QFETCH(bool, innerQr);
    QFETCH(bool, readOnlyOffered);
    QFETCH(QString, rightText);
    QFETCH(int, rightPage);
    QFETCH(int, backPage);
    QFETCH(int, stepAfterBack);

    CDataEngine &engine = g_DataEngine;
    build(FlowFixture::item(7, false, QStringLiteral("Strep A")));
    engine.data_tempCtrl = 1;
    engine.data_incubationReadOnly = readOnlyOffered ? 1 : 0;
    engine.data_pemzo_qrActive_out = qrActive;
    // Brings the page to a fresh refusal. It is called again before each button under test,
    // because leaving through one button uses up the state that the refusal left behind.
    const auto refuse = [&] {
        engine.g_nConfirmStep = confirmStep;
        // Off during the tap, since with the built-in reader the tap would read the cassette's
        // code first and not post the C-line check. The row's value is set after the refusal,
        // where it decides what the buttons do.
        engine.data_innerQRCodeMode = 0;
        m_flow->showPage(PEMZO_INTERFACE_READY_TEST);
        QCOMPARE(page()->nextAction(), -1);
        m_flow->boxes.clear();
        const int before = actions().size();
        // A C value of 50 already counts as a developed cassette; incubateAfterCheck sends 49 and
        // is let through.
        m_flow->board().queueLineValues(Lines{{50, 0, 0, 0, 0, 0}});
        FlowFixture::tap(page()->pushButton_continue_2);
        QCOMPARE(actions().mid(before), QList<Action>{Action(15, 3)});
        QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes, QStringList(kIncubatedBefore), kWaitMs);
        QCOMPARE(engine.data_testMode, -1);
        QCOMPARE(actions().size(), before + 1); // nothing incubated
        engine.data_innerQRCodeMode = innerQr;
    };

    refuse();
    QCOMPARE(page()->pushButton_continue_2->text(), rightText);
    // The message sends the user to "Read only", so it is there beside the right button.
    QVERIFY(page()->pushButton_continue->isVisible());
    QVERIFY(page()->pushButton_continue->isEnabled());
    QCOMPARE(page()->pushButton_continue->text(), QStringLiteral("Read only"));
    QCOMPARE(page()->pushButton_continue->geometry(), QRect(24, 412, 368, 56));
    // Decided once: a further end of the same check changes nothing.
    emit page()->sig_checkCLineEnd();
    // Gives queued calls time to run, as a second message would not have to arrive at once. The
    // count of boxes must still be one.
    QTest::qWait(50);
    QCOMPARE(m_flow->boxes.size(), 1);

    FlowFixture::tap(page()->pushButton_back);
    QCOMPARE(m_flow->currentPage(), backPage);
    QCOMPARE(engine.g_nConfirmStep, stepAfterBack);

    if (rightPage == -1)
        return;
    refuse();
    // Cleared first, so that a 3 found after the tap can only come from it. The 3 is expected only
    // where the page stays and waits for the next cassette.
    engine.g_nReadyTestType = -1;
    FlowFixture::tap(page()->pushButton_continue_2);
    QCOMPARE(m_flow->currentPage(), rightPage);
    QCOMPARE(engine.g_nReadyTestType, rightPage == PEMZO_INTERFACE_READY_TEST ? 3 : -1);
    if (innerQr)
        return; // its left button reads the cassette's code first

    // "Read only" reads the developed cassette, as the message says: its result follows.
    refuse();
    const int before = actions().size();
    FlowFixture::tap(page()->pushButton_continue);
    QCOMPARE(actions().mid(before), QList<Action>{Action(15, 3)});
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->currentPage(), int(PEMZO_INTERFACE_TEST_RESULT), kWaitMs);
}

void ReadyTestTest::cLineCheckTimeShortensIncubation()
{
    CDataEngine &engine = g_DataEngine;
    build(FlowFixture::item(7, false, QStringLiteral("Strep A")));
    incubateAfterCheck(7);
    // The seconds of the check are already incubation time, so they are taken off: 600 - 7 = 593.
    QCOMPARE(page()->countdown(), 593);
    QVERIFY(page()->pushButton_stopHatch->isVisible());
    QCOMPARE(page()->fastKit(), 0);
    QVERIFY(m_flow->boxes.isEmpty());

    // A pending re-read of an incubated cassette counts 120 s from the left button.
    page()->on_pushButton_stopHatch_clicked();
    engine.data_testMode = -1;
    // Both flags are needed for the extra incubation: a re-read is pending and the cassette has
    // been incubated. The left button then reads "Continue" and posts incubation with parameter
    // set 3 in place of a read.
    engine.data_bReRead = 1;
    engine.data_incubatedTest = 1;
    page()->updateWgt();
    QCOMPARE(page()->pushButton_continue->text(), QStringLiteral("Continue"));
    FlowFixture::tap(page()->pushButton_continue);
    QCOMPARE(actions().last(), Action(22, 3));
    QCOMPARE(page()->countdown(), 120);
}

void ReadyTestTest::countdownPostsReadAfterZero()
{
    CDataEngine &engine = g_DataEngine;
    CalibrationBuilder record = FlowFixture::item(7, false, QStringLiteral("Strep A"));
    record.incubationSeconds(301);
    build(record);
    // The count of refreshes is compared and not the current page, because the result page may
    // send a provisional result straight back here and the page could be missed.
    const int resultRefreshes = m_flow->screen<PemzoPage>(PEMZO_INTERFACE_TEST_RESULT)->refreshCount();
    incubateAfterCheck(0);
    QCOMPARE(page()->countdown(), 301);
    // One second, from 301 to 300, chosen so that the display must carry into minutes: 05:00.
    tick(5);
    QCOMPARE(page()->label_incubate->text(), QStringLiteral("正在孵化 05:00 "));
    QVERIFY(tickUntil([this] { return page()->countdown() == 0; }, 5 * 301));
    QCOMPARE(page()->label_incubate->text(), QStringLiteral("正在孵化 00:00 "));
    // At zero the read is not posted yet, and the last action is still the start of the
    // incubation. One more tick posts it and takes the countdown to -1, which stands for no
    // countdown.
    QCOMPARE(actions().last(), Action(22, 1));
    tick();
    QCOMPARE(actions().last(), Action(15, 0));
    QCOMPARE(page()->countdown(), -1);
    QVERIFY(engine.data_incubatedTest);
    QVERIFY(engine.data_confirmFirst);
    // The reading reaches the result page (which sends a provisional result back here for extra incubation).
    const PemzoPage *result = m_flow->screen<PemzoPage>(PEMZO_INTERFACE_TEST_RESULT);
    QTRY_VERIFY_WITH_TIMEOUT(result->refreshCount() > resultRefreshes, kWaitMs);
}

void ReadyTestTest::quickCheck_data()
{
    QTest::addColumn<QString>("cardName");
    QTest::addColumn<int>("incubation");
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<int>("threshold");

    // The first value is the C line and the test lines follow. In these rows the first kit is
    // negative with four lines at 200 and not with one at 199; the second needs three lines at
    // 500, and 499 is short.
    QTest::newRow("4RNX negative") << kFast4 << 600 << Lines{{4000, 200, 200, 200, 200, 0}} << true << 480;
    QTest::newRow("4RNX one line short") << kFast4 << 600 << Lines{{4000, 200, 200, 200, 199, 0}} << false << 480;
    QTest::newRow("5VJ negative") << kFast5 << 600 << Lines{{4000, 500, 500, 500, 0, 0}} << true << 480;
    QTest::newRow("5VJ one line short") << kFast5 << 600 << Lines{{4000, 500, 500, 499, 0, 0}} << false << 480;
    // The threshold is the countdown value at which the quick check is due, 120 s into the
    // incubation: 600 - 120 = 480. An incubation of 100 s is shorter than that, so the threshold
    // is held at 1.
    QTest::newRow("4RNX of 100 s") << kFast4 << 100 << Lines{{4000, 0, 0, 0, 0, 0}} << false << 1;
}

void ReadyTestTest::quickCheck()
{
    QFETCH(QString, cardName);
    QFETCH(int, incubation);
    QFETCH(Lines, lines);
    QFETCH(bool, negative);
    QFETCH(int, threshold);

    CDataEngine &engine = g_DataEngine;
    CalibrationBuilder record = FlowFixture::item(7, false, QStringLiteral("x"));
    record.utf8CardName(cardName).incubationSeconds(incubation);
    build(record);
    QCOMPARE(g_EntireParams.cardName(), cardName);
    incubateAfterCheck(7);
    QCOMPARE(page()->fastThreshold(), threshold);
    // Never below 1, so that an incubation always has a second to count. Here the rows give 600 -
    // 7 = 593 and 100 - 7 = 93.
    QCOMPARE(page()->countdown(), std::max(incubation - 7, 1));

    BoardSim &board = m_flow->board();
    // Silent again, because boardRunTakes let the board answer at the end of the C-line check. The
    // quick check is a second run that must last a chosen time.
    board.setSilent(true);
    const int reads = board.actionCount(15);
    // Mode 4 is the quick check's own reading. It is posted with the same action as a final read,
    // so the mode is what tells the two apart.
    QVERIFY(tickUntil([] { return g_DataEngine.data_testMode == 4; }, 5 * 600));
    QCOMPARE(actions().last(), Action(15, 0));
    QCOMPARE(engine.data_fastKitType, readyTestWgt::fastKitOf(cardName));
    // The run is given 9 s, which must come off the remaining time when the incubation goes on.
    boardRunTakes(reads, 9, lines);
    if (negative) {
        QTRY_COMPARE_WITH_TIMEOUT(m_flow->currentPage(), int(PEMZO_INTERFACE_TEST_RESULT), kWaitMs);
        QVERIFY(engine.data_fastNegative);
        QVERIFY(engine.data_lastStoredRecordId >= 0);
        QCOMPARE(actions().last(), Action(15, 0));
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(actions().last(), Action(22, 1), kWaitMs);
    // The 120 s before the check and its own 9 s are both taken off: 600 - 120 - 9 = 471. For 100
    // s the result would be -29, so the countdown goes on with 1.
    QCOMPARE(page()->countdown(), std::max(incubation - 120 - 9, 1));
    // The kit is cleared after its check, so the countdown that goes on cannot trigger another
    // one. The loop below runs to the end to prove it.
    QCOMPARE(page()->fastKit(), 0);
    const int quickReads = actions().count(Action(15, 0));
    QVERIFY(tickUntil([this] { return page()->countdown() <= 0; }, 5 * 600));
    QCOMPARE(actions().count(Action(15, 0)), quickReads); // no second quick check
    QCOMPARE(engine.data_testMode, 1);
}

void ReadyTestTest::cassetteSwitchAndCancelDuringCountdown()
{
    CDataEngine &engine = g_DataEngine;
    build(FlowFixture::item(7, false, QStringLiteral("Strep A")));
    BoardSim &board = m_flow->board();
    incubateAfterCheck(0);

    const int stops = board.actionCount(20);
    // Taken out and left out: the countdown goes on.
    board.requestFromOutside(BoardSim::OutsideRequest::CassetteOut);
    QTRY_VERIFY_WITH_TIMEOUT(!engine.data_bCassetteIn, kWaitMs);
    // Fifteen ticks are three seconds, from 600 to 597, so an open switch alone does not hold the
    // countdown.
    tick(15);
    QCOMPARE(page()->countdown(), 597);
    // Put back: the run is aborted on the next second.
    board.requestFromOutside(BoardSim::OutsideRequest::CassetteIn);
    QTRY_VERIFY_WITH_TIMEOUT(engine.data_bCassetteIn, kWaitMs);
    tick(5);
    QCOMPARE(page()->countdown(), -1);
    QCOMPARE(actions().last(), Action(20, 0));
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes, QStringList(kRemoved), kWaitMs);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_HOME));

    // Cancel asks first; only OK stops the countdown.
    settleAfterStop(stops + 1);
    m_flow->boxes.clear();
    m_flow->showPage(PEMZO_INTERFACE_READY_TEST);
    incubateAfterCheck(0);
    // Counted from the page's posts and not from the board, so the result is known as soon as the
    // tap returns.
    const int cancels = actions().count(Action(20, 0));
    m_flow->boxAnswer = 0;
    FlowFixture::tap(page()->pushButton_stopHatch);
    // Declined, the countdown stands where it was and no stop has been posted.
    QCOMPARE(page()->countdown(), 600);
    m_flow->boxAnswer = 1;
    FlowFixture::tap(page()->pushButton_stopHatch);
    QCOMPARE(m_flow->boxes, QStringList({QStringLiteral("确定取消测试吗？"), QStringLiteral("确定取消测试吗？")}));
    QCOMPARE(page()->countdown(), -1);
    QVERIFY(!page()->pushButton_stopHatch->isVisible());
    QCOMPARE(actions().count(Action(20, 0)), cancels + 1);

    // The board's cassette-switch fault: the run stops and the user is told.
    settleAfterStop(stops + 2);
    m_flow->boxes.clear();
    incubateAfterCheck(0);
    // Sent by the board on its own during the countdown, without any tap. The page must end the
    // countdown, return to idle and enable its buttons again.
    board.queueReport(0, 9, 0, {5});
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes, QStringList(QStringLiteral("Please insert the test properly!")), kWaitMs);
    QCOMPARE(page()->countdown(), -1);
    QCOMPARE(engine.data_testMode, -1);
    QVERIFY(page()->pushButton_continue->isEnabled());
}

void ReadyTestTest::windowCassetteMessagesRestartOrStop()
{
    CDataEngine &engine = g_DataEngine;
    build(FlowFixture::item(7, false, QStringLiteral("Strep A")));
    LUMOReader &window = *m_flow->window();
    QSignalSpy removed(&window, &LUMOReader::sig_onCardRemove);
    const QString text = QStringLiteral("Cassette removed");

    // Put back within the minute: the read-only run starts again.
    m_flow->showPage(PEMZO_INTERFACE_HOME);
    window.onShowMsg(255, text);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_READY_TEST));
    QCOMPARE(m_flow->boxes, QStringList(text));
    QCOMPARE(actions(), QList<Action>{Action(15, 0)});
    QCOMPARE(removed.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(engine.data_testMode, -1, kWaitMs); // the board's run ends

    // Not put back: the stop, the message and the card-removed signal.
    m_flow->boxes.clear();
    // The same message answered the other way: the user does not put the cassette back, so a
    // second box follows and the run is stopped instead of started again.
    m_flow->boxAnswer = 0;
    window.onShowMsg(255, text);
    QCOMPARE(m_flow->boxes, QStringList({text, kRemoved}));
    QCOMPARE(actions().last(), Action(20, 0));
    QCOMPARE(removed.count(), 1);

    // Put back after the read: the message, then the incubation again.
    m_flow->boxes.clear();
    m_flow->boxAnswer = 1;
    // With 254 the same text leads back to incubation, (22, 1), and not to the read-only run that
    // 255 starts.
    window.onShowMsg(254, text);
    QCOMPARE(m_flow->boxes, QStringList(text));
    QCOMPARE(actions().last(), Action(22, 1));
    QCOMPARE(engine.data_testMode, 1);
    // Ends the incubation this last message started, so the case does not finish with a countdown
    // running.
    page()->on_pushButton_stopHatch_clicked();
}

void ReadyTestTest::backByModeAndStep_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("reRead");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("readyType");
    QTest::addColumn<bool>("sampleId");
    QTest::addColumn<bool>("operatorId");
    QTest::addColumn<bool>("quantitative");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("stepAfter");
    QTest::addColumn<bool>("waitsForReRead");

    const int here = PEMZO_INTERFACE_READY_TEST, ids = PEMZO_INTERFACE_SCAN_TEST_INFO,
              result = PEMZO_INTERFACE_TEST_RESULT, qr = PEMZO_INTERFACE_SCAN_QR;
    const QString none;
    // While something runs, Back only shows a message and stays. The other rows are idle in mode
    // -1, and there the pending re-read, the step in the chain, the way the test was chosen and
    // the enabled IDs decide the page.
    QTest::newRow("QR read") << 5 << false << -1 << -1 << true << true << false << "Scanning QR Code" << here << -1
                             << false;
    QTest::newRow("incubating") << 1 << false << -1 << -1 << true << true << false << "正在测试!" << here << -1
                                << false;
    QTest::newRow("re-read declined") << -1 << true << -1 << -1 << true << true << false << none << result << -1
                                      << false;
    QTest::newRow("manual choice") << -1 << false << -1 << 2 << true << true << false << none
                                   << int(PEMZO_INTERFACE_SELECT_TEST) << -1 << false;
    QTest::newRow("sample ID") << -1 << false << -1 << -1 << true << true << false << none << ids << -1 << false;
    QTest::newRow("operator ID") << -1 << false << -1 << -1 << false << true << false << none << ids << -1 << false;
    QTest::newRow("item choice") << -1 << false << -1 << -1 << false << false << false << none
                                 << int(PEMZO_INTERFACE_CHOOSE_ITEM) << -1 << false;
    // Step 0 stands for a rejected chain. The two rows differ only in whether the shown result
    // still waits for a re-read, which decides if its stored role is kept.
    QTest::newRow("chain rejected") << -1 << false << 0 << -1 << true << true << false << none << result << -1 << false;
    QTest::newRow("chain rejected, result waits for a re-read")
        << -1 << false << 0 << -1 << true << true << false << none << result << -1 << true;
    // The confirmation rows share the Back button but not the way here: the first returns to the
    // code page with its step kept, while the quantitative ones return to the result page, where
    // step 1 falls back to -1 and step 2 stays.
    QTest::newRow("first confirmation") << -1 << false << 1 << 3 << true << true << false << none << qr << 1 << false;
    QTest::newRow("first confirmation, quantitative")
        << -1 << false << 1 << 2 << true << true << true << none << result << -1 << false;
    QTest::newRow("second confirmation, quantitative")
        << -1 << false << 2 << 2 << true << true << true << none << result << 2 << false;
}

void ReadyTestTest::backByModeAndStep()
{
    QFETCH(int, mode);
    QFETCH(bool, reRead);
    QFETCH(int, step);
    QFETCH(int, readyType);
    QFETCH(bool, sampleId);
    QFETCH(bool, operatorId);
    QFETCH(bool, quantitative);
    QFETCH(QString, box);
    QFETCH(int, page);
    QFETCH(int, stepAfter);
    QFETCH(bool, waitsForReRead);

    CDataEngine &engine = g_DataEngine;
    build(FlowFixture::item(7, quantitative, QStringLiteral("Strep A")));
    readertest::changeCurrentTest(
        [waitsForReRead] { g_CurRecordInfo[0][0].RecordEx[kRecordExHoldBack] = waitsForReRead ? 1 : 0; });
    // The result last shown, with its role.
    QVERIFY(
        SqlOperation::sqlQueryExec(QStringLiteral("insert into TestRecordAttach(id, Nation) values(41, 'Original')")));
    // The record just inserted is made the one last shown, and the engine holds the same role, so
    // the checks below can tell a change in memory from a change in the database.
    engine.data_lastStoredRecordId = 41;
    engine.g_strCurRole = QStringLiteral("Original");
    engine.data_testMode = mode;
    engine.data_bReRead = reRead;
    engine.g_nConfirmStep = step;
    engine.g_nReadyTestType = readyType;
    engine.data_enableSampleID = sampleId;
    engine.data_enableOperatorID = operatorId;
    // Qualified with this, because the fetched variable page hides the member function of the same
    // name.
    FlowFixture::tap(this->page()->pushButton_back);
    QCOMPARE(m_flow->boxes, box.isEmpty() ? QStringList() : QStringList(box));
    QCOMPARE(m_flow->currentPage(), page);
    QCOMPARE(engine.g_nConfirmStep, stepAfter);
    QCOMPARE(bool(engine.data_confirmRetest), reRead);
    // One page asks for both IDs, so its type is checked too: 1 when the sample ID is in use, 0
    // when only the operator ID is.
    if (page == PEMZO_INTERFACE_SCAN_TEST_INFO)
        QCOMPARE(m_flow->screen<PemzoPage>(page)->type(), sampleId ? 1 : 0);
    const bool roleEmptied = step == 0;
    // The result page, shown again, gives the (negative) test it shows the role of its step: none at step 1.
    QCOMPARE(engine.g_strCurRole.isEmpty(), roleEmptied || (page == PEMZO_INTERFACE_TEST_RESULT && stepAfter == -1));
    // Leaving a rejected chain empties the role in the database as well, except for a result that
    // waits for its re-read. In all other rows the record keeps the role it was inserted with.
    QCOMPARE(scalar(QStringLiteral("select Nation from TestRecordAttach where id = 41")),
             roleEmptied && !waitsForReRead ? QString() : QStringLiteral("Original"));
    engine.data_testMode = -1;
}

void ReadyTestTest::builtInReaderStartsChosenRun_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<bool>("storedBefore");
    QTest::addColumn<QString>("box");

    QTest::newRow("accepted") << kCode.toLatin1() << false << QString();
    // Each refused code fails one test alone. This one is too short, the next is well formed but
    // already stored, and the last has the right length and is new but starts with AC where the
    // item expects AB.
    QTest::newRow("not 18 characters") << QByteArray("AB01") << false << kUnreadable;
    QTest::newRow("used before") << kCode.toLatin1() << true << kUsed;
    QTest::newRow("other item") << QByteArray("AC0123456789012345") << false << kWrongItem;
}

void ReadyTestTest::builtInReaderStartsChosenRun()
{
    QFETCH(QByteArray, code);
    QFETCH(bool, storedBefore);
    QFETCH(QString, box);

    CDataEngine &engine = g_DataEngine;
    if (storedBefore)
        QVERIFY(SqlOperation::addQRString(QString::fromLatin1(code)));
    BoardSimConfig config = m_flow->board().config();
    config.codeText = code;
    config.codeReaderPolled = false;
    m_flow->board().setConfig(config);
    engine.data_innerQRCodeMode = 1;
    engine.data_qrActive = 1;
    // Makes the page wait for a cassette before it offers a start. It is set before build, so the
    // page already finds it when it is shown.
    engine.data_microSwitch2 = 1;
    CalibrationBuilder record = FlowFixture::item(7, false, QStringLiteral("Strep A"));
    // Writes A and B and fills the rest of the field with zeros, so nothing of the builder's
    // default remains behind the two characters.
    for (int i = 0; i < calrecord::v85::kItemQrIdWidth; ++i)
        record.setU8(calrecord::v85::kItemQrId + i, i < 2 ? uint8_t("AB"[i]) : 0);
    build(record);
    QVERIFY(page()->waitsForCassette());
    QVERIFY(!page()->pushButton_continue->isEnabled());

    // The cassette goes in: the prompt ends.
    m_flow->board().requestFromOutside(BoardSim::OutsideRequest::CassetteIn);
    QTRY_VERIFY_WITH_TIMEOUT(!page()->waitsForCassette(), kWaitMs);
    QCOMPARE(page()->label->text(), QStringLiteral("Ready to start test"));
    QVERIFY(page()->pushButton_continue->isEnabled());

    FlowFixture::tap(page()->pushButton_continue);
    QCOMPARE(actions(), QList<Action>{Action(17, 0)});
    QCOMPARE(engine.data_testMode, 5);
    QCOMPARE(page()->label_incubate->text(), QStringLiteral("Scanning QR Code"));
    if (box.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(m_flow->currentPage(), int(PEMZO_INTERFACE_TEST_RESULT), kWaitMs);
        // Reading the code must come first and the run after it. Only the first two actions are
        // compared, as the result page may lead to more.
        QCOMPARE(actions().mid(0, 2), (QList<Action>{Action(17, 0), Action(15, 0)}));
        QCOMPARE(engine.g_strCassetteQR, QString::fromLatin1(code));
        QVERIFY2(onlyResultReports(m_flow->boxes), qPrintable(m_flow->boxes.join(QLatin1Char('|'))));
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes, QStringList(box), kWaitMs);
    // A refused code is followed by a stop and no read. The page then waits for another cassette
    // with its buttons off, and the refused code is not kept.
    QCOMPARE(actions(), (QList<Action>{Action(17, 0), Action(20, 0)}));
    QCOMPARE(engine.data_testMode, -1);
    QVERIFY(page()->waitsForCassette());
    QVERIFY(!page()->pushButton_continue->isEnabled());
    QVERIFY(engine.g_strCassetteQR.isEmpty());
}

// The kit's name, the operator's and the sample's IDs, each of the longest a record holds, stand whole in the
// identifiers' table at the size of its captions and of one another.
void ReadyTestTest::identifiersStandAtTheirTablesSize()
{
    CDataEngine &engine = g_DataEngine;
    // Set before build, so the page must pick the IDs up when it is shown, without a further
    // refresh.
    engine.g_strOperatorID = QStringLiteral("M.Schmidt-Lindqvist");
    engine.g_strSampleID = QStringLiteral("2025-1103-LAB-0042");
    // A kit's name of the 29 bytes its record keeps.
    const QString kit = QStringLiteral("SARS-CoV-2/Flu A+B/RSV Ag Kit");
    build(FlowFixture::item(7, false, QString()).utf8CardName(kit));
    QCOMPARE(page()->label_itemName->text(), kit);
    // The size of a caption is the reference. A value shrunk to make it fit would differ from it,
    // so the row fails even if the text is no longer cut.
    const int tableSize = page()->label_4->font().pointSize();
    for (QLabel *label : {page()->label_4, page()->label_5, page()->label_6, page()->label_itemName,
                          page()->label_operatorID, page()->label_testRelated}) {
        QVERIFY2(label->isVisible() && !label->text().isEmpty(), qPrintable(label->objectName()));
        QCOMPARE(label->font().pointSize(), tableSize);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                 qPrintable(label->text()));
    }
    saveScreenGrab(*m_flow->window(), QStringLiteral("ready-longest-identifiers"));
}

void ReadyTestTest::screensAsTheUserSeesThem()
{
    CDataEngine &engine = g_DataEngine;
    // Both languages run inside one case, without init in between, so the fields that the previous
    // round changed are put back by hand before the next build.
    for (const int language : {0, 1}) {
        g_Language = language;
        engine.data_testMode = -1;
        engine.data_tempCtrl = 0;
        engine.g_nConfirmStep = -1;
        m_flow->boxes.clear();
        build(FlowFixture::item(7, false, QStringLiteral("Strep A")));
        engine.g_strOperatorID = QStringLiteral("OP-0042");
        engine.g_strSampleID = QStringLiteral("S-2024-0317-A");
        page()->updateWgt();
        saveScreenGrab(*m_flow->window(), QStringLiteral("ready-readonly-%1").arg(language));

        incubateAfterCheck(0);
        tick(5);
        saveScreenGrab(*m_flow->window(), QStringLiteral("ready-countdown-%1").arg(language));
        const int stops = m_flow->board().actionCount(20);
        page()->on_pushButton_stopHatch_clicked();
        // The refusal below begins a new run, and the end of the stopped one must not be taken for
        // it.
        settleAfterStop(stops + 1);

        m_flow->boxes.clear();
        page()->updateWgt();
        m_flow->board().queueLineValues(Lines{{50, 0, 0, 0, 0, 0}});
        FlowFixture::tap(page()->pushButton_continue_2);
        QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes, QStringList(kIncubatedBefore), kWaitMs);
        saveScreenGrab(*m_flow->window(), QStringLiteral("ready-cline-refused-%1").arg(language));

        // Makes the page ask for a cassette, for the picture only; it is switched off again so
        // that the next language starts without the prompt.
        engine.data_microSwitch2 = 1;
        page()->updateWgt();
        saveScreenGrab(*m_flow->window(), QStringLiteral("ready-insert-%1").arg(language));
        engine.data_microSwitch2 = 0;

        // A label may be wider than its box if it wraps. The buttons have no such exception, so
        // their text must fit on one line.
        for (QLabel *label : {page()->label, page()->label_3, page()->label_incubate, page()->label_itemName,
                              page()->label_operatorID, page()->label_testRelated}) {
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width() || label->wordWrap(),
                     qPrintable(label->text()));
        }
        for (QPushButton *button : {static_cast<QPushButton *>(page()->pushButton_continue),
                                    static_cast<QPushButton *>(page()->pushButton_continue_2),
                                    static_cast<QPushButton *>(page()->pushButton_stopHatch)}) {
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= button->width(),
                     qPrintable(button->text()));
        }
    }
    g_Language = 1;
}

// The test class is declared in this source file, so its generated meta-object code has to be
// included after it; without that the class does not link.
READER_TEST_MAIN(ReadyTestTest)
#include "tst_readytest.moc"
