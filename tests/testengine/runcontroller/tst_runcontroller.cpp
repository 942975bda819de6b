/*
 * Drives a RunController through its slots and checks what comes out: signals, posts to the board
 * link, rows in the database, frames to the host, and the shared state in g_DataEngine and
 * g_qcInfo. A typical test sets some globals, hands a reply to onThreadMessage() as command, words
 * and parameter, or advances time with ticks(), and then reads the spies. The link and its socket
 * pair live for the whole program, while init() and cleanup() give each test a new root, database,
 * controller and set of spies. Order matters within a test, because reading a spy through the
 * helpers empties it, so a later check covers only what was emitted since.
 */
#include "boardreplies.h"
#include "calibrationbuilder.h"
#include "hostlinkpeer.h"
#include "qccardimage.h"
#include "queryrows.h"
#include "testroot.h"

#include "boardlink/canobject.h"
#include "boardlink/iinp.h"
#include "core/boardcommand.h"
#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "database/sqloperation.h"
#include "hostlink/comobject.h"
#include "platform/canseam.h"
#include "testengine/runcontroller.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QtTest>

#include <sys/socket.h>
#include <unistd.h>

#include <memory>

using readertest::packedWords;
using readertest::postedMessages;
using readertest::replyFrame;

namespace {

// Gathers one argument of each recorded emission in order, as text. Comparing the returned list
// therefore checks the number of emissions as well as their content; an empty list means the
// signal did not fire.
QStringList texts(QSignalSpy &spy, int argument)
{
    QStringList shown;
    for (const QList<QVariant> &call : spy)
        shown << call.at(argument).toString();
    // Without this a second check in the same test would see the earlier emissions again.
    spy.clear();
    return shown;
}

} // namespace

// The run controller without a window: board replies handed to its slots, its timer ticked by the test,
// what it reports caught from its signals. The board link exists but is not started: posts to it are
// watched, no reply comes back.
class RunControllerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest runs init() and cleanup() around each data row as well as around each plain test, so
    // rows do not share a controller or a database.
    void init();
    void cleanup();
    void cleanupTestCase();

    // QtTest pairs a slot ending in _data with the slot of the same name and runs the latter once
    // per row. Renaming one without the other breaks the pair.
    void repliesMarkHandshakeState_data();
    void repliesMarkHandshakeState();
    void handshakeCompletesOnExactStateAndReadsCard();
    void handshakeRequestsMissingRepliesEverySecond();
    void handshakeGivesUp_data();
    void handshakeGivesUp();
    void boardStateGivesDeviceIdentity();
    void selfCheckCodes_data();
    void selfCheckCodes();
    void temperatureReportsInHalfDegrees_data();
    void temperatureReportsInHalfDegrees();
    void pidReadBackRetriesThreeTimes();
    void cassetteSwitch_data();
    void cassetteSwitch();
    void serialBoardCassetteSwitch_data();
    void serialBoardCassetteSwitch();
    void testDataOfUnknownCardIsDropped();
    void runEndWithAbortFinishesRun();
    void innerReaderReportsArePassedOn();
    void calibrationCardIsImported();
    void calibrationCardResultReachesHost_data();
    void calibrationCardResultReachesHost();
    void qcCardIsTakenOrRefused_data();
    void qcCardIsTakenOrRefused();
    void emptyCardReportIsSilentOnce();
    void replyTimeout_data();
    void replyTimeout();
    void failedHeatUpSwitchesHeatingOff();
    void silentSensorIsReportedOnce();
    void idleHeatingSleepsAndWakesWhenTimeCrossed();

private:
    // Calls the timer slot directly, so no real time passes. One tick stands for a tenth of a
    // second: missing replies are requested every 10 ticks, and a sleep delay of 2 seconds is
    // reached after 20.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            m_run->onTimer();
    }

    // The descriptor this class keeps from the socket pair. It is read only to empty it, and is
    // closed after the link is deleted.
    int m_boardEnd = -1;
    // Created before the database is opened and released after it is closed.
    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<RunController> m_run;
    // Watches the link, which outlives the test; the three spies below watch m_run and are made
    // anew with each controller.
    std::unique_ptr<QSignalSpy> m_posts;
    std::unique_ptr<QSignalSpy> m_messages;
    std::unique_ptr<QSignalSpy> m_boxes;
    std::unique_ptr<QSignalSpy> m_temperatureTexts;
};

void RunControllerTest::initTestCase()
{
    int fds[2] = {-1, -1};
    QVERIFY(platform::createCanSocketPair(fds));
    // With TickSource::Caller and no start call, the link stays passive: the tests record its
    // PostMessage signal instead of waiting for traffic.
    g_pCanObject = new CanObject(fds[0], {}, CanObject::TickSource::Caller);
    m_boardEnd = fds[1];
}

// Builds the surroundings from the bottom up: root, database, idle globals, then the controller
// that works on them. A controller created before resetIdleRun() could pick up what the previous
// test left in the globals.
void RunControllerTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    QVERIFY(SqlOperation::openDatabase());
    readertest::resetIdleRun();
    m_run = std::make_unique<RunController>();
    // The handshake is started before the spies exist, so whatever it emits at once is not
    // recorded and the tests begin with empty lists.
    m_run->startHandshake();
    m_posts = std::make_unique<QSignalSpy>(g_pCanObject, &CanObject::PostMessage);
    m_messages = std::make_unique<QSignalSpy>(m_run.get(), &RunController::showMsg);
    m_boxes = std::make_unique<QSignalSpy>(m_run.get(), &RunController::showBox);
    m_temperatureTexts = std::make_unique<QSignalSpy>(m_run.get(), &RunController::temperatureText);
}

// Takes things down in the reverse direction: spies before the controller they watch, the
// controller before the database, the database before its root.
void RunControllerTest::cleanup()
{
    // The clock is set through a static call and so is not tied to m_run. The one installed by
    // idleHeatingSleepsAndWakesWhenTimeCrossed() refers to a local variable of that test, which no
    // longer exists here, so it is removed before anything else.
    RunController::setClockForTests(nullptr);
    m_posts.reset();
    m_messages.reset();
    m_boxes.reset();
    m_temperatureTexts.reset();
    m_run.reset();
    SqlOperation::closeDatabase();
    m_root.reset();
    // What the link sent to the unstarted board end is not looked at.
    char drain[4096];
    // MSG_DONTWAIT makes recv() return -1 once nothing is queued, which ends the loop instead of
    // blocking. Left unread, the bytes would pile up in the socket over the tests.
    while (::recv(m_boardEnd, drain, sizeof drain, MSG_DONTWAIT) > 0) {
    }
}

void RunControllerTest::cleanupTestCase()
{
    // The link goes first, while the other end of its socket is still open.
    delete g_pCanObject;
    g_pCanObject = nullptr;
    ::close(m_boardEnd);
}

void RunControllerTest::repliesMarkHandshakeState_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("bit");
    QTest::newRow("state") << 15 << 0 << RunController::kStartupState;
    QTest::newRow("self-check") << 10 << 0 << RunController::kStartupSelfCheck;
    QTest::newRow("hardware") << 27 << 0 << RunController::kStartupHardware;
    QTest::newRow("motor parameters") << 4 << 0 << RunController::kStartupMotorParams;
    QTest::newRow("consistency") << 6 << 0 << RunController::kStartupConsistency;
}

void RunControllerTest::repliesMarkHandshakeState()
{
    QFETCH(int, cmd);
    QFETCH(int, param);
    QFETCH(int, bit);
    m_run->onThreadMessage(cmd, replyFrame({}), param);
    // Comparing the whole state, not just testing the bit, also shows that a reply marks nothing
    // besides its own bit.
    QCOMPARE(m_run->startupState(), bit);
}

void RunControllerTest::handshakeCompletesOnExactStateAndReadsCard()
{
    for (int cmd : {15, 10, 27})
        m_run->onThreadMessage(cmd, replyFrame({}), 0);
    // A reply without any words still counts: for the consistency bit its arrival is enough.
    m_run->onThreadMessage(6, BoardWords(), 0);
    // The four replies add up to 0x01 (15) + 0x04 (10) + 0x08 (27) + 0x20 (6) = 0x2D. Motor
    // parameters, command 4, are not part of it.
    QCOMPARE(m_run->startupState(), 0x2D);
    ticks(1);
    QCOMPARE(m_run->handshakeStep(), RunController::kHandshakeDone);
    QCOMPARE(postedMessages(*m_posts), QList<int>{CanObject::kMsgReadCard});
    // The card is read once on completion; three more seconds of ticks must not ask for it again.
    ticks(30);
    QVERIFY(!postedMessages(*m_posts).contains(CanObject::kMsgReadCard));
}

// Polling asks only for what is still missing. Command 10 is answered beforehand and so does not
// appear in the first round, and 15 drops out of the second once its reply is in.
void RunControllerTest::handshakeRequestsMissingRepliesEverySecond()
{
    m_run->onThreadMessage(10, replyFrame({}), 0);
    ticks(9);
    QCOMPARE(postedMessages(*m_posts), QList<int>());
    ticks(1);
    // The requests carry the same numbers as the replies they ask for. Motor parameters (4) are
    // missing too but are not requested.
    QCOMPARE(postedMessages(*m_posts), (QList<int>{15, 27, 6}));
    m_run->onThreadMessage(15, replyFrame({}), 0);
    ticks(10);
    QCOMPARE(postedMessages(*m_posts), (QList<int>{27, 6}));
}

void RunControllerTest::handshakeGivesUp_data()
{
    QTest::addColumn<QList<int>>("replies");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("box");
    // The motor bit makes the state differ from the exact 0x2D, so the handshake does not complete
    // on the first tick. It runs to the time limit and then ends in step 3 with no box and no card
    // read.
    QTest::newRow("motor bit set: done without message") << QList<int>{15, 10, 27, 6, 4} << 3 << QString();
    // The number in the box matches the state written in binary: 0x0C is 1100.
    QTest::newRow("state 0x0C: 1100") << QList<int>{10, 27} << 5 << QStringLiteral("can通讯异常: 1100");
    // Reply 27 never comes here, yet the box counts the hardware bit: 0x05 + 0x08 = 0x0D, which is
    // 1101 in binary.
    QTest::newRow("state 0x05: hardware call gives 1101")
        << QList<int>{15, 10} << 5 << QStringLiteral("can通讯异常: 1101");
}

void RunControllerTest::handshakeGivesUp()
{
    QFETCH(QList<int>, replies);
    QFETCH(int, step);
    QFETCH(QString, box);
    for (int cmd : replies)
        m_run->onThreadMessage(cmd, replyFrame({}), 0);
    // The limit is 60 ticks, or six seconds: after 59 the handshake is still polling, and the next
    // tick decides.
    ticks(59);
    QCOMPARE(m_run->handshakeStep(), RunController::kHandshakePolling);
    ticks(1);
    QCOMPARE(m_run->handshakeStep(), step);
    QCOMPARE(texts(*m_boxes, 0), box.isEmpty() ? QStringList() : QStringList{box});
    QVERIFY(!postedMessages(*m_posts).contains(CanObject::kMsgReadCard));
    // Holds in the last row too, where no hardware reply arrived: giving up sets that bit itself.
    QVERIFY(m_run->startupState() & RunController::kStartupHardware);
}

// The board state reply carries a text whose part after the last "_" identifies the device. Its
// MD5 is taken as 32 hex digits, and the identity is cut from the middle of them: 16 digits from
// position 9 on.
void RunControllerTest::boardStateGivesDeviceIdentity()
{
    QByteArray text("V2.3.1_ABC123");
    text.resize(50);
    m_run->onThreadMessage(15, packedWords(text), 0);
    const QString hex = QString::fromLatin1(QCryptographicHash::hash("ABC123", QCryptographicHash::Md5).toHex());
    QCOMPARE(QString::fromLatin1(g_DataEngine.data_deviceIdText), hex.mid(9, 16));
    // The address is 00 followed by the first five digit pairs of the identity, positions 9 to 18
    // of the hash.
    QCOMPARE(g_DataEngine.data_macAddress.get(),
             QStringLiteral("00:%1:%2:%3:%4:%5")
                 .arg(hex.mid(9, 2), hex.mid(11, 2), hex.mid(13, 2), hex.mid(15, 2), hex.mid(17, 2)));
    QCOMPARE(int(g_DataEngine.data_deviceId[0]), hex.mid(9, 2).toInt(nullptr, 16));
    // The version loses its leading "V" but keeps the "_": "V2.3.1_ABC123" gives "2.3.1_".
    QCOMPARE(g_DataEngine.data_stm32Version, QStringLiteral("2.3.1_"));

    // Nothing after the last "_": the identity stays.
    QByteArray bare("V9_");
    bare.resize(50);
    m_run->onThreadMessage(15, packedWords(bare), 0);
    QCOMPARE(QString::fromLatin1(g_DataEngine.data_deviceIdText), hex.mid(9, 16));
    // The version is left alone together with the identity; otherwise it would now read "9_".
    QCOMPARE(g_DataEngine.data_stm32Version, QStringLiteral("2.3.1_"));
}

// An empty message means that neither a text nor an alarm is expected. The shown text begins with
// the code in decimal, also for codes that only get the general wording, such as 99.
void RunControllerTest::selfCheckCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("pending");
    QTest::newRow("motor") << 8 << 0 << QStringLiteral("8: 电机动作异常") << 0;
    // 0x125 is cut to its low byte 0x25, which is 37, and the message is the one for 37.
    QTest::newRow("low byte counts") << 0x125 << 0 << QStringLiteral("37: 加卡电机动作异常") << 0;
    QTest::newRow("sampling time-out") << 34 << 0 << QStringLiteral("34: 采样指令超时") << 0;
    QTest::newRow("unknown") << 99 << 0 << QStringLiteral("99: 仪器异常") << 0;
    QTest::newRow("code 4 ignored") << 4 << 0 << QString() << 0;
    // Only the second board's 0 means "not ready yet"; from the others it is a fault like any other.
    QTest::newRow("second board not ready") << 0 << 2 << QString() << 1;
    QTest::newRow("test board code 0") << 0 << 0 << QStringLiteral("0: 仪器异常") << 0;
}

void RunControllerTest::selfCheckCodes()
{
    QFETCH(int, code);
    QFETCH(int, board);
    QFETCH(QString, message);
    QFETCH(int, pending);
    QSignalSpy alarms(m_run.get(), &RunController::alarmTone);
    // Cleared first, so that a 1 afterwards comes from this reply.
    g_DataEngine.data_bSelfCheck2Pending = 0;
    m_run->onThreadMessage(10, replyFrame({code}), board);
    QCOMPARE(texts(*m_messages, 1), message.isEmpty() ? QStringList() : QStringList{message});
    // A reported fault sounds the alarm until someone sees to the reader.
    QCOMPARE(alarms.count(), message.isEmpty() ? 0 : 1);
    QCOMPARE(int(g_DataEngine.data_bSelfCheck2Pending), pending);
    // A self-check reply counts for the handshake whatever code it carries, faults and ignored
    // codes included.
    QCOMPARE(m_run->startupState(), RunController::kStartupSelfCheck);
    // The self-check bit is already set, so handshake polling no longer asks for command 10. A
    // request within these two seconds therefore comes from the pending flag.
    if (pending) {
        ticks(20);
        QVERIFY(postedMessages(*m_posts).contains(CanObject::kMsgSelfCheck));
    }
}

// Reports come in tenths of a degree and are rounded to the nearest half: 372 is 37.2 and gives
// 37.0, 373 is 37.3 and gives 37.5. The rounded value is both stored and shown.
void RunControllerTest::temperatureReportsInHalfDegrees_data()
{
    QTest::addColumn<int>("tenths");
    QTest::addColumn<float>("compensation");
    QTest::addColumn<int>("heatingFault");
    QTest::addColumn<float>("shown");
    QTest::addColumn<QString>("label");
    QTest::newRow("37.2 -> 37.0") << 372 << 0.0f << 0 << 37.0f << QStringLiteral("37.0°C");
    QTest::newRow("37.3 -> 37.5") << 373 << 0.0f << 0 << 37.5f << QStringLiteral("37.5°C");
    QTest::newRow("37.8 -> 38.0") << 378 << 0.0f << 0 << 38.0f << QStringLiteral("38.0°C");
    // (37 - 30) / 20 * 2 = 0.7 off a reading above 30.
    QTest::newRow("compensated") << 380 << 2.0f << 0 << 37.5f << QStringLiteral("37.5°C");
    QTest::newRow("below 30 not compensated") << 250 << 2.0f << 0 << 25.0f << QStringLiteral("25.0°C");
    QTest::newRow("0.0 is a reading") << 0 << 0.0f << 0 << 0.0f << QStringLiteral("0.0°C");
    // Rounding works the same below zero: -12 is -1.2, and the nearest half is -1.0.
    QTest::newRow("below 0") << -12 << 0.0f << 0 << -1.0f << QStringLiteral("-1.0°C");
    // A sensor taken for broken hides any reading.
    QTest::newRow("sensor abnormal") << 372 << 0.0f << 2 << 37.0f << QStringLiteral("- -°C");
}

void RunControllerTest::temperatureReportsInHalfDegrees()
{
    QFETCH(int, tenths);
    QFETCH(float, compensation);
    QFETCH(int, heatingFault);
    QFETCH(float, shown);
    QFETCH(QString, label);
    g_DataEngine.data_tempCompensation = compensation;
    g_DataEngine.data_heatingFault = heatingFault;
    QSignalSpy temps(m_run.get(), &RunController::Rev_oneTemperature);

    // The same report is sent twice, with control off and then on. Since the label list below must
    // hold exactly one entry, the first report may not have produced a label either.
    m_run->onThreadMessage(26, replyFrame({tenths, 0x12345}), 0);
    QCOMPARE(temps.count(), 0); // temperature control off
    g_DataEngine.data_tempCtrl = 1;
    m_run->onThreadMessage(26, replyFrame({tenths, 0x12345}), 0);
    QCOMPARE(g_DataEngine.data_curTemperature, shown);
    QCOMPARE(texts(*m_temperatureTexts, 0), QStringList{label});
    // Only the low 16 bits of the second word are kept: 0x12345 becomes 0x2345.
    QCOMPARE(int(g_DataEngine.data_temperature2), 0x2345);
    QCOMPARE(temps.count(), 1);
}

// A read-back that differs from the set values is asked for again up to three times. The fourth
// differing answer is accepted, and the board's values replace the reader's own.
void RunControllerTest::pidReadBackRetriesThreeTimes()
{
    g_DataEngine.data_pidP = 1.0f;
    QSignalSpy accepted(m_run.get(), &RunController::Rev_PIDParams);
    // The board sends the parameters in thousandths: 2000 stands for 2.0 and so differs from the
    // 1.0 set above.
    const BoardWords other = replyFrame({2000, 0, 0, 0, 0});
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_run->onThreadMessage(26, other, 16);
        QCOMPARE(accepted.count(), 0);
        // Parameter 2 goes with the repeated read-back request; after acceptance the last post
        // carries 0 instead. takeLast() removes the entry, so each round has to produce a new one.
        QCOMPARE(m_posts->takeLast(), (QList<QVariant>{CanObject::kMsgTempCtrl, 2, 0}));
    }
    m_run->onThreadMessage(26, other, 16);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(g_DataEngine.data_pidP.load(), 2.0f);
    QCOMPARE(m_posts->takeLast(), (QList<QVariant>{CanObject::kMsgTempCtrl, 0, 0}));
}

void RunControllerTest::cassetteSwitch_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("testing");
    QTest::addColumn<int>("cassette");
    QTest::addColumn<int>("pageRequests");
    QTest::newRow("in") << 1 << false << 1 << 1;
    QTest::newRow("in while the board tests") << 1 << true << 1 << 0;
    QTest::newRow("out") << 0 << false << 0 << 0;
    // On this switch only 1 means in: 5 clears the flag just as 0 does. The serial board's report
    // in the next test treats such values the other way round.
    QTest::newRow("not enabled") << 5 << false << 0 << 0;
}

void RunControllerTest::cassetteSwitch()
{
    QFETCH(int, state);
    QFETCH(bool, testing);
    QFETCH(int, cassette);
    QFETCH(int, pageRequests);
    // Starts from the opposite of the expected value, so the check fails if the handler leaves the
    // flag untouched.
    g_DataEngine.data_bCassetteIn = uint8_t(1 - cassette);
    g_DataEngine.data_microSwitch2 = 1;
    // Command 11 with word 1 marks the board as testing. The cassette flag must still follow the
    // switch then, but the page must not be requested.
    if (testing)
        m_run->onThreadMessage(11, replyFrame({1}), 0);
    QSignalSpy inserted(m_run.get(), &RunController::cassetteInserted);
    m_run->onThreadMessage(9, replyFrame({state}), 0);
    QCOMPARE(int(g_DataEngine.data_bCassetteIn), cassette);
    QCOMPARE(inserted.count(), pageRequests);
}

// Command 203 carries two words, the switch and a start mark. A missing cassette is reported
// through one of two signals, depending on whether a verification is running.
void RunControllerTest::serialBoardCassetteSwitch_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("started");
    QTest::addColumn<bool>("verification");
    QTest::addColumn<int>("cassette");
    QTest::addColumn<int>("notSeated");
    QTest::addColumn<int>("verificationMissing");
    QTest::addColumn<bool>("runStarted");
    QTest::newRow("out: the ready page's hint") << 0 << 0 << false << 0 << 1 << 0 << false;
    QTest::newRow("out during a verification") << 0 << 0 << true << 0 << 0 << 1 << false;
    QTest::newRow("in") << 1 << 0 << false << 1 << 0 << 0 << false;
    QTest::newRow("in, the board starts its run") << 1 << 1 << false << 1 << 0 << 0 << true;
    // The start mark is stricter than the switch: 7 counts as in, but a mark of 2 does not start a
    // run; only 1 does in these rows.
    QTest::newRow("any value but 0 is in") << 7 << 2 << false << 1 << 0 << 0 << false;
}

void RunControllerTest::serialBoardCassetteSwitch()
{
    QFETCH(int, state);
    QFETCH(int, started);
    QFETCH(bool, verification);
    QFETCH(int, cassette);
    QFETCH(int, notSeated);
    QFETCH(int, verificationMissing);
    QFETCH(bool, runStarted);
    g_DataEngine.data_bCassetteIn = uint8_t(1 - cassette);
    g_DataEngine.data_bQCTest = verification ? 1 : 0;
    QSignalSpy hint(m_run.get(), &RunController::cassetteNotSeated);
    QSignalSpy missing(m_run.get(), &RunController::verificationCassetteMissing);
    QSignalSpy starts(m_run.get(), &RunController::runStarted);
    // Records the flag at the moment of the signal. A receiver may read g_DataEngine straight
    // away, so the flag has to be written before the signal is emitted; checking it afterwards
    // would not reveal a wrong order.
    int cassetteWhenHinted = -1;
    connect(m_run.get(), &RunController::cassetteNotSeated, this,
            [&] { cassetteWhenHinted = g_DataEngine.data_bCassetteIn; });

    m_run->onThreadMessage(203, replyFrame({state, started}), 0);
    QCOMPARE(int(g_DataEngine.data_bCassetteIn), cassette);
    QCOMPARE(hint.count(), notSeated);
    if (notSeated)
        QCOMPARE(cassetteWhenHinted, 0);
    QCOMPARE(missing.count(), verificationMissing);
    QCOMPARE(starts.count(), runStarted ? 1 : 0);
    QCOMPARE(m_run->boardTesting(), runStarted);
    g_DataEngine.data_bQCTest = 0;
}

// The scan names card 5 while card 2 is being tested. Such data must leave no trace but the
// message: no record, the same current card, and no wait for an end report.
void RunControllerTest::testDataOfUnknownCardIsDropped()
{
    BoardScan scan;
    scan.curve.fill(1000);
    scan.card = 5;
    g_DataEngine.data_CurMulCardTest = 2;
    m_run->dispatchTestData(scan);
    QCOMPARE(texts(*m_messages, 1), QStringList{QStringLiteral("mulcard test: recv data error!")});
    QCOMPARE(readertest::queryRows(QStringLiteral("select count(*) from TestRecord")), QStringList{"0"});
    QCOMPARE(g_DataEngine.data_CurMulCardTest, 2);
    QCOMPARE(m_run->waitingForRespond(), uint8_t(0));
}

void RunControllerTest::runEndWithAbortFinishesRun()
{
    m_run->onThreadMessage(11, replyFrame({1}), 0);
    QVERIFY(m_run->boardTesting());
    m_run->onThreadMessage(11, replyFrame({0}), 0);
    QVERIFY(!m_run->boardTesting());
    // The wait value names what has already arrived: kWaitEnd is set by the end report while the
    // data is still due, and kWaitData by the data while the end report is still due.
    QCOMPARE(m_run->waitingForRespond(), RunController::kWaitEnd);

    g_DataEngine.data_bCardOut = 1; // the last action was an abort: no data comes
    // With the abort flag set, the same end report clears the wait left by the first one, so no
    // time-out follows.
    m_run->onThreadMessage(11, replyFrame({0}), 0);
    QCOMPARE(m_run->waitingForRespond(), uint8_t(0));
}

// Command 11 serves several purposes by its first word: 1 and 0 are the start and end of a run,
// while 3 and 2 concern the inner code reader. The latter two must touch neither the run nor the
// wait.
void RunControllerTest::innerReaderReportsArePassedOn()
{
    QSignalSpy reported(m_run.get(), &RunController::innerCodeReaderReported);
    m_run->onThreadMessage(11, replyFrame({3}), 0);
    m_run->onThreadMessage(11, replyFrame({2}), 0);
    QCOMPARE(reported.count(), 2);
    QCOMPARE(reported.at(0).at(0).toBool(), false); // no port: the reader only exists
    QCOMPARE(reported.at(1).at(0).toBool(), true);
    QCOMPARE(m_run->waitingForRespond(), uint8_t(0));
    QVERIFY(!m_run->boardTesting());
}

void RunControllerTest::calibrationCardIsImported()
{
    const readertest::CalibrationBuilder card = readertest::CalibrationBuilder::typical(calrecord::kLayout0508);
    QSignalSpy imported(m_run.get(), &RunController::TestItem_Update);
    QSignalSpy refusedBeeps(m_run.get(), &RunController::beepTimes);
    m_run->onThreadMessage(13, packedWords(card.bytes()), 0);
    QCOMPARE(imported.count(), 1);
    QCOMPARE(readertest::queryRows(QStringLiteral("select count(*) from CalDataTable")), QStringList{"1"});
    const QStringList shown = texts(*m_messages, 1);
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].startsWith(QLatin1String("Item: ")), qPrintable(shown[0]));
    QCOMPARE(refusedBeeps.count(), 0);

    // A card whose bytes fail the check is refused.
    QByteArray broken = card.bytes();
    // Changing a single byte is enough to make the check fail.
    broken[100] = char(broken[100] + 1);
    m_run->onThreadMessage(13, packedWords(broken), 0);
    QCOMPARE(texts(*m_messages, 1), QStringList{QStringLiteral("check error!")});
    // Still the one import from the intact card: a refused card does not announce an update.
    QCOMPARE(imported.count(), 1);
    QCOMPARE(refusedBeeps.count(), 1);
}

// The host hears about a card only once storing it has been tried: 1 for success, 0 for failure. A
// card refused by its check never gets that far, so no frame is sent.
void RunControllerTest::calibrationCardResultReachesHost_data()
{
    QTest::addColumn<QString>("breakStore"); // SQL run before the card comes
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QVector<int32_t>>("answer"); // the host's command 26 id 2; empty: nothing sent
    QTest::newRow("stored") << QString() << false << QVector<int32_t>{1};
    QTest::newRow("store failed") << QStringLiteral("drop table CalDataTable") << false << QVector<int32_t>{0};
    QTest::newRow("card refused before the store") << QString() << true << QVector<int32_t>();
}

void RunControllerTest::calibrationCardResultReachesHost()
{
    QFETCH(QString, breakStore);
    QFETCH(bool, damaged);
    QFETCH(QVector<int32_t>, answer);
    // The host program behind the host link's serial port.
    readertest::HostLinkPeer host;
    QVERIFY(host.isValid());
    // Dropping the table leaves the card itself valid, so the failure arises in the store and not
    // in the check.
    if (!breakStore.isEmpty())
        QVERIFY(SqlOperation::sqlQueryExec(breakStore));
    QByteArray card = readertest::CalibrationBuilder::typical(calrecord::kLayout0508).bytes();
    if (damaged)
        card[100] = char(card[100] + 1);

    m_run->onThreadMessage(13, packedWords(card), 0);
    const readertest::HostFrames frames = host.takeFrames(answer.isEmpty() ? 200 : 5000);

    if (answer.isEmpty()) {
        QCOMPARE(frames.size(), 0);
        return;
    }
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames[0].cmd, ComObject::kAnswerResult);
    QCOMPARE(frames[0].id, ComObject::kResultCaliImported);
    QCOMPARE(frames[0].words, answer);
}

// What a QC card leaves in g_qcInfo, one field per entry.
QStringList qcInfoFields()
{
    // Held until the function returns, so the fields all come from the same state of g_qcInfo.
    QMutexLocker lock(&g_qcInfoMutex);
    const _QC_Info &info = g_qcInfo;
    // Four header entries come first, then one per slot, nine in total for five slots. The version
    // is written in hex, so 0x0200 reads "200".
    QStringList fields{QString::number(info.Version, 16), QString::number(info.ExpirationDate),
                       QString::number(info.BatchID), QString::number(info.SlotNum)};
    for (const _QC_SlotInfo &slot : info.Slot)
        fields << QStringLiteral("%1/%2/%3/%4/%5/%6/%7")
                      .arg(slot.CalMode)
                      .arg(slot.CPOS)
                      .arg(slot.TPOS)
                      .arg(slot.CValueTarget)
                      .arg(double(slot.CValueThreshold))
                      .arg(double(slot.TCTarget))
                      .arg(double(slot.TCThreshold));
    return fields;
}

void RunControllerTest::qcCardIsTakenOrRefused_data()
{
    using readertest::QcCardImage;
    using readertest::QcCardSlot;
    QTest::addColumn<QByteArray>("card");
    QTest::addColumn<int>("version");        // recvQCData's argument; 0: refused
    QTest::addColumn<QString>("message");    // the refusal shown
    QTest::addColumn<QStringList>("stored"); // g_qcInfo afterwards; empty: unchanged

    const QcCardSlot cardSlots[5] = {{0, 150, 256, 1000, 10.0f, 0.5f, 20.0f},
                                     {1, 120, 272, 2000, 12.5f, 3000.0f, 15.0f},
                                     {0, 106, 288, 3000, 8.0f, 0.25f, 30.0f},
                                     {1, 52, 294, 4000, 5.0f, 100.0f, 10.0f},
                                     {0, 47, 275, 5000, 1.0f, 0.75f, 5.0f}};
    const QStringList slotTexts{"0/150/256/1000/10/0.5/20", "1/120/272/2000/12.5/3000/15", "0/106/288/3000/8/0.25/30",
                                "1/52/294/4000/5/100/10", "0/47/275/5000/1/0.75/5"};
    // g_qcInfo before every row: a version-1 slot 0 replaces only the header and that slot.
    const QStringList before{
        "0", "0", "77", "4", "0/0/0/0/0/0/0", "0/99/0/0/0/0/0", "0/0/0/0/0/0/0", "0/0/0/0/0/0/0", "0/0/0/0/0/0/0"};

    // The card announces three slots, yet the contents of all five are expected in g_qcInfo;
    // SlotNum alone carries the 3.
    QTest::newRow("version 2, three slots")
        << QcCardImage::version2(123456789u, 2403001, 3, cardSlots).bytes() << 2 << QString()
        << (QStringList{"200", "123456789", "2403001", "3"} + slotTexts);
    // The card's only slot lands in slot 0, even though its values are those of cardSlots[1]. The
    // batch number is signed, hence -5 must survive.
    QStringList one{"100", "987654321", "-5", "1", "1/120/272/2000/12.5/3000/15"};
    // mid(5) skips the four header entries and slot 0, leaving slots 1 to 4 as they were,
    // including the 99.
    one += before.mid(5);
    QTest::newRow("version 1") << QcCardImage::version1(987654321u, -5, cardSlots[1]).bytes() << 1 << QString() << one;
    QTest::newRow("version 3") << QcCardImage::version2(1u, 1, 1, cardSlots).withVersion(0x0300).bytes() << 0
                               << QStringLiteral("version error!") << QStringList();
    QTest::newRow("version 2, wrong sum") << QcCardImage::version2(1u, 1, 3, cardSlots).withWrongSum().bytes() << 0
                                          << QStringLiteral("check error!") << QStringList();
    QTest::newRow("version 1, wrong sum") << QcCardImage::version1(1u, 1, cardSlots[0]).withWrongSum().bytes() << 0
                                          << QStringLiteral("check error!") << QStringList();
}

void RunControllerTest::qcCardIsTakenOrRefused()
{
    QFETCH(QByteArray, card);
    QFETCH(int, version);
    QFETCH(QString, message);
    QFETCH(QStringList, stored);
    {
        // The inner block releases the mutex before qcInfoFields() takes it again.
        QMutexLocker lock(&g_qcInfoMutex);
        g_qcInfo = _QC_Info();
        // Values other than zero, so that a field left alone can be told from one that was
        // cleared.
        g_qcInfo.BatchID = 77;
        g_qcInfo.SlotNum = 4;
        g_qcInfo.Slot[1].CPOS = 99;
    }
    const QStringList before = qcInfoFields();
    QSignalSpy taken(m_run.get(), &RunController::recvQCData);
    QSignalSpy beeps(m_run.get(), &RunController::beep);
    QSignalSpy refusedBeeps(m_run.get(), &RunController::beepTimes);
    m_run->onThreadMessage(13, packedWords(card), 0);

    if (version == 0) {
        QCOMPARE(texts(*m_messages, 1), QStringList{message});
        QCOMPARE(refusedBeeps.count(), 1);
        QCOMPARE(refusedBeeps.at(0).at(0).toInt(), 3);
        QCOMPARE(taken.count(), 0);
        QCOMPARE(beeps.count(), 0);
        // A refused card must not leave a half-written g_qcInfo, not even when the fault lies only
        // in the sum.
        QCOMPARE(qcInfoFields(), before);
        return;
    }
    QCOMPARE(texts(*m_messages, 1), QStringList());
    QCOMPARE(taken.count(), 1);
    QCOMPARE(taken.at(0).at(0).toInt(), version);
    QCOMPARE(beeps.count(), 1);
    QCOMPARE(beeps.at(0).at(0).toInt(), 500);
    QCOMPARE(refusedBeeps.count(), 0);
    QCOMPARE(qcInfoFields(), stored);
    // Nothing of a calibration card happened.
    QCOMPARE(readertest::queryRows(QStringLiteral("select count(*) from CalDataTable")), QStringList{"0"});
}

// An empty report means no card was found. The first one passes without a word, and only the next
// shows the message.
void RunControllerTest::emptyCardReportIsSilentOnce()
{
    m_run->onThreadMessage(13, BoardWords(), 0);
    QCOMPARE(texts(*m_messages, 1), QStringList());
    m_run->onThreadMessage(13, BoardWords(), 0);
    QCOMPARE(texts(*m_messages, 1), QStringList{QStringLiteral("no ID card!")});
}

// The limits are in ticks: 40 are four seconds, 80 are eight.
void RunControllerTest::replyTimeout_data()
{
    QTest::addColumn<bool>("dataArrived");
    QTest::addColumn<int>("cardMode");
    QTest::addColumn<int>("limit");
    QTest::newRow("end report missing: synthesised") << true << 0 << 40;
    QTest::newRow("data missing: forced with beeps") << false << 0 << 40;
    QTest::newRow("card mode waits longer") << false << 1 << 80;
}

void RunControllerTest::replyTimeout()
{
    QFETCH(bool, dataArrived);
    QFETCH(int, cardMode);
    QFETCH(int, limit);
    // The card mode that lengthens the wait is taken from the loaded calibration, so it has to be
    // in place before the run's reports come.
    QVERIFY(g_EntireParamsOut.setCalibrationStruct(
        readertest::CalibrationBuilder::typical(calrecord::kLayout0508).cardMode(cardMode).bytes(), true));
    QSignalSpy beeps(m_run.get(), &RunController::beepTimes);
    if (dataArrived) {
        // A check test's data: processed, no end report yet.
        g_DataEngine.data_testMode = 3;
        BoardScan scan;
        scan.curve.fill(100);
        // Puts the board into testing first, so that the check after the time-out shows that the
        // missing end report was made up for.
        m_run->onThreadMessage(11, replyFrame({1}), 0);
        m_run->dispatchTestData(scan);
        QCOMPARE(m_run->waitingForRespond(), RunController::kWaitData);
    } else {
        m_run->onThreadMessage(11, replyFrame({0}), 0);
        QCOMPARE(m_run->waitingForRespond(), RunController::kWaitEnd);
    }
    // One tick short of the limit the wait must still stand; the next one ends it.
    ticks(limit - 1);
    QVERIFY(m_run->waitingForRespond() != 0);
    ticks(1);
    QCOMPARE(m_run->waitingForRespond(), uint8_t(0));
    QVERIFY(!m_run->boardTesting());
    // Beeps belong to the case without data. If only the end report is missing, the run is closed
    // quietly.
    QCOMPARE(beeps.count(), dataArrived ? 0 : 1);
}

// A heat-up is judged against the temperature at which it began. The first tick notes 20.0 and the
// following 600 give it one minute; without enough gain, heating is switched off, the reading is
// cleared and the fault is reported.
void RunControllerTest::failedHeatUpSwitchesHeatingOff()
{
    CDataEngine &e = g_DataEngine;
    e.data_tempCtrl = 1;
    e.data_curTemperature = 20.0f;
    ticks(1);
    QCOMPARE(int(e.data_bHeatCheck), 1);
    QCOMPARE(e.data_heatCheckStartTemp, 20.0f);
    // Together with the first tick this makes 600, one short of the verdict.
    ticks(599);
    QCOMPARE(e.data_heatingFault, 0);
    ticks(1);
    QCOMPARE(e.data_heatingFault, 1);
    QCOMPARE(int(e.data_tempCtrl), 0);
    QCOMPARE(e.data_curTemperature, 0.0f);
    QCOMPARE(texts(*m_temperatureTexts, 0), QStringList{QStringLiteral("- -°C")});
    QVERIFY(postedMessages(*m_posts).contains(CanObject::kMsgTempCtrl));
    QCOMPARE(texts(*m_messages, 1), QStringList{QStringLiteral("The heating module is abnormal!")});

    // A heat-up that gains 3 degrees is normal.
    e.data_tempCtrl = 1;
    e.data_heatingFault = 0;
    e.data_curTemperature = 20.0f;
    ticks(1);
    // 23 - 20 = 3 degrees ends the check at the next tick, long before the minute is over.
    e.data_curTemperature = 23.0f;
    ticks(1);
    QCOMPARE(int(e.data_bHeatCheck), 0);
    QCOMPARE(e.data_heatingFault, 0);
}

// No temperature report ever comes. After 120 ticks the controller posts one temperature command,
// and 300 ticks later, at tick 420, it takes the sensor for broken: fault 2, control off, one
// message and one dashed label.
void RunControllerTest::silentSensorIsReportedOnce()
{
    CDataEngine &e = g_DataEngine;
    e.data_tempCtrl = 1;
    ticks(119);
    QVERIFY(!postedMessages(*m_posts).contains(CanObject::kMsgTempCtrl));
    ticks(1);
    // The count of 1 shows that the command is posted a single time at that tick.
    QCOMPARE(postedMessages(*m_posts).count(CanObject::kMsgTempCtrl), 1);
    ticks(299);
    QCOMPARE(e.data_heatingFault, 0);
    ticks(1);
    QCOMPARE(e.data_heatingFault, 2);
    QCOMPARE(int(e.data_tempCtrl), 0);
    QCOMPARE(texts(*m_messages, 1), QStringList{QStringLiteral("Temperature sensor abnormal!")});
    QCOMPARE(texts(*m_temperatureTexts, 0), QStringList{QStringLiteral("- -°C")});
}

// Follows the heater into its idle sleep and out of it. Falling asleep depends on ticks alone, as
// the clock stands still meanwhile; waking depends on the clock passing the start time between two
// ticks.
void RunControllerTest::idleHeatingSleepsAndWakesWhenTimeCrossed()
{
    CDataEngine &e = g_DataEngine;
    e.data_tempCtrl = 1;
    e.data_curTemperature = 37.0f;
    e.data_incubationSleepSec = 2;
    e.data_incubation_start = 16;
    e.data_incubationStartTime = QTime(8, 0, 0);
    QTime now(7, 59, 58);
    // The clock reads now by reference, so assigning to the variable moves the controller's time.
    RunController::setClockForTests([&now] { return now; });
    QSignalSpy shown(m_run.get(), &RunController::temperatureVisible);

    // Two seconds are 20 ticks: 19 leave the heater awake, the next puts it to sleep.
    ticks(19);
    QCOMPARE(int(e.g_bHeatingAsleep), 0);
    ticks(1);
    QCOMPARE(int(e.g_bHeatingAsleep), 1);
    QVERIFY(postedMessages(*m_posts).contains(CanObject::kMsgTempCtrl));
    QCOMPARE(shown.count(), 1);
    // takeFirst() also empties the spy, so the count of 1 after waking refers to a new emission.
    QCOMPARE(shown.takeFirst().at(0).toBool(), false);
    QCOMPARE(e.data_curTemperature, 0.0f);
    // The sleep's command switches the heater off although the setting stays on.
    QCOMPARE(e.TemCtrlSwitch().words.value(0), 0);
    QCOMPARE(int(e.data_tempCtrl), 1);

    // Still before 08:00:00, so nothing happens. This tick also gives the next one an earlier time
    // to compare with.
    now = QTime(7, 59, 59, 900);
    ticks(1);
    QCOMPARE(int(e.g_bHeatingAsleep), 1);
    // The start lies between 07:59:59.900 and 08:00:01.100, so it counts as crossed. A test for
    // the exact second would miss it and leave the heater asleep.
    now = QTime(8, 0, 1, 100); // a busy loop skipped 08:00:00
    ticks(1);
    QCOMPARE(int(e.g_bHeatingAsleep), 0);
    QCOMPARE(e.TemCtrlSwitch().words.value(0), 1);
    QVERIFY(postedMessages(*m_posts).contains(CanObject::kMsgTempCtrl));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.takeFirst().at(0).toBool(), true);

    // No wake-up time: the heater stays asleep.
    e.g_bHeatingAsleep = 1;
    // With -1 as the start, even a tick exactly at 08:00:00 must not wake the heater.
    e.data_incubation_start = -1;
    now = QTime(7, 59, 59);
    ticks(1);
    now = QTime(8, 0, 0);
    ticks(1);
    QCOMPARE(int(e.g_bHeatingAsleep), 1);
}

READER_CORE_TEST_MAIN(RunControllerTest)
#include "tst_runcontroller.moc"
