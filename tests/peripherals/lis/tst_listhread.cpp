#include "logcapture.h"
#include "ptypeer.h"
#include "runninglis.h"
#include "testroot.h"

#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/textcodec.h"
#include "database/sqloperation.h"
#include "peripherals/listhread.h"
#include "platform/serialportmap.h"
#include "platform/threadhandover.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QtTest>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <vector>

using readertest::PtyPeer;
using readertest::RunningLis;

namespace {

constexpr int kLisSerialPort = 7;
constexpr int kSecondLisPort = 0;
const QString kTime = QStringLiteral("2025-11-07 09:30:59");

using Card = TestRecordStruct[kResultsPerCard];

// A test of `lines` results T1, T2 ... valued 1.50, 2.50 ...; the slots after them hold other data and
// are not valid.
void fillCard(Card &card, const QString &sampleId, int lines)
{
    // Each slot is replaced by a fresh record, so marks such as a hold-back set earlier do not
    // survive a refill.
    for (int i = 0; i < kResultsPerCard; ++i) {
        TestRecordStruct record;
        record.TestTime = kTime;
        record.CusInfo.PetType = kSummaryPositive;
        record.CusInfo.IDNumber = QStringLiteral("OP01");
        // Later slots carry another Tester than the head. This shows whether an upload changed the
        // shared records or worked on a copy.
        record.CusInfo.Tester = i == 0 ? sampleId : QStringLiteral("own %1").arg(i);
        QStringToGBK(QStringLiteral("T%1").arg(i + 1), record.TestResult.ItemName);
        QStringToGBK(QStringLiteral("Positive"), record.TestResult.JudgeResult);
        // Slot 1 gets 2.5, printed as "2.50" with two decimals. Such halves are exact in a float,
        // so rounding cannot blur a comparison.
        record.TestResult.fResultDensity = 1.5f + float(i);
        record.TestResult.Radix = 2;
        record.TestResult.RetValid = i < lines ? 1 : 0;
        card[i] = record;
    }
}

// Expects each result in `results` to end with its own bar, because 1234 is appended directly. The
// fixed fields repeat what fillCard() writes and the SN code from init(); change them together.
QByteArray lineOf(const QString &sampleId, const QByteArray &results)
{
    return "R|Positive|07-11-2025 09:30|SN20250001|OP01|" + sampleId.toUtf8() + "|" + results + "1234\r\n";
}

// Results of a card in memory go out in slot order. Tests read back from the database come in the
// reverse order and cannot use this constant.
const QByteArray kTwoResults = "T1|Positive|1.50|T2|Positive|2.50|";

// A loopback listener whose connection queue is full, so the kernel ignores further connection requests and
// a connect neither comes up nor fails.
class FullListener
{
public:
    // On a failed socket call m_full stays false and isFull() tells the caller to skip, so no
    // error has to be thrown from here.
    FullListener()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        // The port in `address` is still 0, so bind lets the kernel choose a free one and
        // getsockname reads it back. A backlog of 0 asks for the shortest queue, which few
        // connections can fill.
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), size) != 0 || ::listen(m_fd, 0) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &size) != 0)
            return;
        m_port = ntohs(address.sin_port);
        // Nothing ever accepts, so each connection that comes up stays in the queue. The first one
        // still waiting after 200 ms shows that the queue is full. If all four come up, the kernel
        // does not behave as needed.
        for (int i = 0; i < 4; ++i) {
            m_fillers.push_back(std::make_unique<QTcpSocket>());
            m_fillers.back()->connectToHost(QHostAddress::LocalHost, m_port);
            if (!m_fillers.back()->waitForConnected(200)) {
                m_full = true;
                break;
            }
        }
    }
    ~FullListener()
    {
        m_fillers.clear();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // The object owns a raw descriptor; a copy would close the same one twice.
    FullListener(const FullListener &) = delete;
    FullListener &operator=(const FullListener &) = delete;

    bool isFull() const { return m_full; }
    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
    bool m_full = false;
    // The sockets are kept, not just tried, because closing them could make room in the queue.
    std::vector<std::unique_ptr<QTcpSocket>> m_fillers;
};

// Bytes the LIS sent that still wait in the link's serial port.
int unreadBytes(const QString &slavePath)
{
    // Opens the terminal a second time just to ask. FIONREAD counts the waiting bytes without
    // taking them, so the link can still read them afterwards. O_NOCTTY keeps the terminal from
    // becoming the controlling one of the test process. A failure gives -1, which matches no
    // expected count.
    const int fd = ::open(slavePath.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    int count = -1;
    if (fd >= 0) {
        if (::ioctl(fd, FIONREAD, &count) != 0)
            count = -1;
        ::close(fd);
    }
    return count;
}

// What the LIS received on `peer` until `size` bytes came or the time ran out.
QByteArray receive(QTcpSocket &peer, int size)
{
    QByteArray got;
    QElapsedTimer timer;
    timer.start();
    // May return more than `size` bytes, since readAll takes whatever is there; a surplus then
    // fails the caller's comparison. On a timeout the short result is returned and fails it too.
    while (got.size() < size && timer.elapsed() < 2000) {
        if (peer.bytesAvailable() == 0)
            peer.waitForReadyRead(100);
        // Bytes already buffered are taken without waiting, because waitForReadyRead waits for new
        // data and would lose up to 100 ms.
        got += peer.readAll();
    }
    return got;
}

} // namespace

class LisThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void unconfiguredLinkSendsNothingAndFails();
    void serialSinkSendsTheCurrentCardOnItsOnePort();
    void otherSourcesSendTheUploadRows();
    void heldBackCurrentTestIsNotSent();
    void currentCardOutOfRangeSendsNothing();
    void serialPortThatDidNotOpenFailsTheUpload();
    void timerDrainsWhatTheLisSendsInSerialModeOnly_data();
    void timerDrainsWhatTheLisSendsInSerialModeOnly();
    void addressComesFromTheSettings();
    void networkSinkConnectsOnFirstUploadAndKeepsTheConnection();
    void connectThatDoesNotComeUpGivesUpAtTheLimit();
    void refusedConnectFailsTheUpload();
    void peerClosingIsNoticedAndNextUploadReconnects();
    void newAddressWhileConnectedDropsTheConnection();
    void postWithoutRunningThreadFails();
    void batchSendsEachTestOnceAndReportsProgress();
    void batchStopsAtTheFirstTestThatCannotBeSent();
    void emptyBatchEndsAtOnce();

private:
    void storeTwoTests();

    std::unique_ptr<PtyPeer> m_peer;
    std::unique_ptr<PtyPeer> m_secondPeer;
    int64_t m_firstId = 0;
    int64_t m_secondId = 0;
};

void LisThreadTest::init()
{
    // A LisThread takes its server address from the settings, so an address stored by one test
    // would reach the next.
    QSettings().clear();
    m_peer = std::make_unique<PtyPeer>();
    m_secondPeer = std::make_unique<PtyPeer>();
    QVERIFY(m_peer->isValid() && m_secondPeer->isValid());
    // Both numbers get a terminal of their own, so a line on the wrong port is seen instead of
    // lost.
    platform::setSerialPortOverride(kLisSerialPort, m_peer->slavePath());
    platform::setSerialPortOverride(kSecondLisPort, m_secondPeer->slavePath());
    g_DataEngine.data_snCode = QStringLiteral("SN20250001");
    // Serial is the starting mode; tests of the network or of an unconfigured link change it
    // themselves.
    g_DataEngine.data_lisPort = kLisPortSerial;
    g_DataEngine.data_CurMulCardTest = 0;
    // With 0 lines no slot is valid. A test therefore sends only results that it has filled in
    // itself.
    for (Card &card : g_CurRecordInfo)
        fillCard(card, QStringLiteral("unused"), 0);
    fillCard(g_DataEngine.data_SaveRecordInfo, QStringLiteral("unused"), 0);
}

void LisThreadTest::cleanup()
{
    // The overrides go first, so that no port number still points to a terminal that has been
    // closed.
    platform::clearSerialPortOverrides();
    m_peer.reset();
    m_secondPeer.reset();
}

void LisThreadTest::unconfiguredLinkSendsNothingAndFails()
{
    QTcpServer lis;
    QVERIFY(lis.listen(QHostAddress::LocalHost));
    RunningLis link;
    // Address, listener, serial port and card are all ready, so the mode set below is the one
    // thing that can stop the upload.
    link.worker.setServerAddr(QStringLiteral("127.0.0.1"), lis.serverPort());
    QVERIFY(link.worker.initCom());
    fillCard(g_CurRecordInfo[0], QStringLiteral("S1"), 2);
    g_DataEngine.data_lisPort = kLisPortNotConfigured;
    readertest::LogCapture log;

    QVERIFY(!link.worker.postThreadMessage(CMD_LIS_UPLOAD, kLisSourceCurrentTest));
    QVERIFY(!link.worker.postThreadMessage(CMD_LIS_UPLOAD, kLisSourceUploadRows));
    // A direct write reports 0 bytes here, and the upload logs the same 0. A serial port that
    // failed to open gives -1 instead.
    QCOMPARE(link.worker.write("x", 1), 0);

    QCOMPARE(m_peer->takeUntilQuiet(50), QByteArray());
    QVERIFY(!lis.waitForNewConnection(50));
    QVERIFY(!link.worker.isConnected());
    // The end of the message is left open because the length of the line is not fixed here.
    QVERIFY(log.text().contains(QStringLiteral("LIS: result line not sent (0 of")));
}

void LisThreadTest::serialSinkSendsTheCurrentCardOnItsOnePort()
{
    RunningLis link;
    QVERIFY(link.worker.initCom());
    fillCard(g_CurRecordInfo[0], QStringLiteral("CARD0"), 1);
    fillCard(g_CurRecordInfo[2], QStringLiteral("CARD2"), 2);
    // Card 0 holds a valid test as well, so an upload that ignored the current card index would
    // send CARD0 and fail.
    g_DataEngine.data_CurMulCardTest = 2;

    QVERIFY(link.worker.postThreadMessage(CMD_LIS_UPLOAD, kLisSourceCurrentTest));

    QCOMPARE(m_peer->takeUntilQuiet(), lineOf(QStringLiteral("CARD2"), kTwoResults));
    // The second terminal has to stay silent: the line goes out once, not on both ports.
    QCOMPARE(m_secondPeer->takeUntilQuiet(50), QByteArray());
    // The line is built from a copy: the shared records keep their own sample data.
    QCOMPARE(g_CurRecordInfo[2][1].CusInfo.Tester, QStringLiteral("own 1"));
    QCOMPARE(g_CurRecordInfo[2][2].CusInfo.Tester, QStringLiteral("own 2"));
}

void LisThreadTest::otherSourcesSendTheUploadRows()
{
    RunningLis link;
    QVERIFY(link.worker.initCom());
    // Card 0 is filled as a decoy; only the upload rows may be sent for these sources.
    fillCard(g_CurRecordInfo[0], QStringLiteral("CARD0"), 1);
    fillCard(g_DataEngine.data_SaveRecordInfo, QStringLiteral("LOADED"), 2);

    QVERIFY(link.worker.postThreadMessage(CMD_LIS_UPLOAD, kLisSourceUploadRows));
    QCOMPARE(m_peer->takeUntilQuiet(), lineOf(QStringLiteral("LOADED"), kTwoResults));
    // Held back means nothing for stored records.
    g_DataEngine.data_SaveRecordInfo[0].RecordEx[kRecordExHoldBack] = 1;
    QVERIFY(link.worker.postThreadMessage(CMD_LIS_UPLOAD, 3));
    QCOMPARE(m_peer->takeUntilQuiet(), lineOf(QStringLiteral("LOADED"), kTwoResults));
}

// The mark sits in record 0 of the card and stops the whole test, although both of its results are
// valid.
void LisThreadTest::heldBackCurrentTestIsNotSent()
{
    RunningLis link;
    QVERIFY(link.worker.initCom());
    fillCard(g_CurRecordInfo[0], QStringLiteral("HELD"), 2);
    g_CurRecordInfo[0][0].RecordEx[kRecordExHoldBack] = 1;

    QVERIFY(!link.worker.postThreadMessage(CMD_LIS_UPLOAD, kLisSourceCurrentTest));
    QCOMPARE(m_peer->takeUntilQuiet(50), QByteArray());
    // The refused upload must not have spread the head's sample data into the shared records
    // either.
    QCOMPARE(g_CurRecordInfo[0][1].CusInfo.Tester, QStringLiteral("own 1"));
}

void LisThreadTest::currentCardOutOfRangeSendsNothing()
{
    // This object stays in the test's own thread, so the post is answered here without a second
    // thread.
    LisThread link;
    QVERIFY(link.initCom());
    fillCard(g_CurRecordInfo[0], QStringLiteral("CARD0"), 1);
    // Indexes run from 0 to kCardCount - 1, so the count itself is the first one out of range, 5
    // in the message below.
    g_DataEngine.data_CurMulCardTest = kCardCount;
    QTest::ignoreMessage(QtWarningMsg, "LIS: current card 5 does not exist, nothing sent");
    QVERIFY(!link.postThreadMessage(CMD_LIS_UPLOAD, kLisSourceCurrentTest));
    QCOMPARE(m_peer->takeUntilQuiet(50), QByteArray());
    link.closeCom();
}

void LisThreadTest::serialPortThatDidNotOpenFailsTheUpload()
{
    readertest::TestRoot root;
    // Replaces the override from init() with a path in the test root where no device exists. It
    // has to happen before initCom(), which opens the port.
    platform::setSerialPortOverride(kLisSerialPort, root.file("/dev/no-lis"));
    LisThread link;
    // Expected messages must be announced before the call that logs them. Qt also fails the test
    // if one of them never comes, so these lines check the log as well.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot open port"));
    QTest::ignoreMessage(QtWarningMsg, "LIS: serial port did not open");
    QVERIFY(!link.initCom());
    fillCard(g_CurRecordInfo[0], QStringLiteral("S1"), 1);
    // -1 marks a write that failed, while 0 in other tests marks a link that had nowhere to send.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^LIS: result line not sent \\(-1 of \\d+ bytes\\)$"));
    QVERIFY(!link.postThreadMessage(CMD_LIS_UPLOAD, kLisSourceCurrentTest));
}

void LisThreadTest::timerDrainsWhatTheLisSendsInSerialModeOnly_data()
{
    QTest::addColumn<int>("mode");
    // Bytes still waiting after a single timer call: 0 where the timer reads them, all 250 where
    // it must leave them alone.
    QTest::addColumn<int>("left");
    QTest::newRow("serial") << int(kLisPortSerial) << 0;
    QTest::newRow("network") << int(kLisPortNetwork) << 250;
    QTest::newRow("not configured") << int(kLisPortNotConfigured) << 250;
}

void LisThreadTest::timerDrainsWhatTheLisSendsInSerialModeOnly()
{
    QFETCH(int, mode);
    QFETCH(int, left);
    LisThread link;
    // The port is opened while the mode from init() is still serial, so each row starts with the
    // same open port and differs only in the mode at the time of the timer.
    QVERIFY(link.initCom());
    g_DataEngine.data_lisPort = mode;
    QVERIFY(m_peer->send(QByteArray(250, 'a')));
    // Waits until all bytes have arrived. Without it the timer could run too early and find only
    // part of them.
    QTRY_COMPARE(unreadBytes(m_peer->slavePath()), 250);

    link.onTimer();

    QCOMPARE(unreadBytes(m_peer->slavePath()), left);
    link.closeCom();
}

void LisThreadTest::addressComesFromTheSettings()
{
    writeSettingString(QStringLiteral("LIS/IP"), QStringLiteral("10.1.2.3"));
    writeSettingInt(QStringLiteral("LIS/PORT"), 5100);
    // The settings are written before the object is made, since the address has to be there
    // straight after construction. The object is const, so no later call could load it.
    const LisThread link;
    QCOMPARE(link.serverAddr(), std::make_pair(QStringLiteral("10.1.2.3"), 5100));
    QCOMPARE(link.netTimeoutMs(), 2000);
    QVERIFY(!link.isConnected());

    QSettings().clear();
    // Needs a new object after the clear; missing entries give an empty address and port 0.
    QCOMPARE(LisThread().serverAddr(), std::make_pair(QString(), 0));
}

void LisThreadTest::networkSinkConnectsOnFirstUploadAndKeepsTheConnection()
{
    QTcpServer lis;
    QVERIFY(lis.listen(QHostAddress::LocalHost));
    writeSettingString(QStringLiteral("LIS/IP"), QStringLiteral("127.0.0.1"));
    writeSettingInt(QStringLiteral("LIS/PORT"), lis.serverPort());
    g_DataEngine.data_lisPort = kLisPortNetwork;
    // Made after the settings were written, so it knows the address. There is no netConnect call:
    // the first upload has to bring the connection up by itself.
    RunningLis link;
    fillCard(g_CurRecordInfo[0], QStringLiteral("NET1"), 2);

    QVERIFY(link.worker.postThreadMessage(CMD_LIS_UPLOAD, kLisSourceCurrentTest));
    QVERIFY(link.worker.isConnected());
    // The test thread runs no event loop here, so the server has to be told to wait before it can
    // hand over the connection.
    QVERIFY(lis.waitForNewConnection(1000));
    std::unique_ptr<QTcpSocket> peer(lis.nextPendingConnection());
    const QByteArray first = lineOf(QStringLiteral("NET1"), kTwoResults);
    QCOMPARE(receive(*peer, first.size()), first);

    // What the LIS answers is read and dropped; the next line goes over the same connection.
    peer->write("ACK\r\n");
    // Pushes the answer out at once instead of leaving it for an event loop to send.
    peer->flush();
    fillCard(g_CurRecordInfo[0], QStringLiteral("NET2"), 1);
    QVERIFY(link.worker.postThreadMessage(CMD_LIS_UPLOAD, kLisSourceCurrentTest));
    const QByteArray second = lineOf(QStringLiteral("NET2"), "T1|Positive|1.50|");
    QCOMPARE(receive(*peer, second.size()), second);
    // A link that reconnected for each line would show a second connection here.
    QVERIFY(!lis.waitForNewConnection(50));
    QCOMPARE(m_peer->takeUntilQuiet(50), QByteArray());
}

void LisThreadTest::connectThatDoesNotComeUpGivesUpAtTheLimit()
{
    FullListener lis;
    if (!lis.isFull())
        QSKIP("this kernel completes every loopback connection");
    g_DataEngine.data_lisPort = kLisPortNetwork;
    RunningLis link;
    // Short limit for the test; the default is 2000 ms.
    link.worker.setNetTimeoutMs(300);
    readertest::LogCapture log;

    QElapsedTimer timer;
    timer.start();
    QVERIFY(!link.worker.netConnect(QStringLiteral("127.0.0.1"), lis.port()));
    const qint64 connectWait = timer.elapsed();
    // The lower bound of 250 leaves some room for timer accuracy and shows that the connect really
    // waited. The upper bound of 1500 lies below the default, so a limit that was not applied
    // would be noticed.
    QVERIFY2(connectWait >= 250 && connectWait < 1500, qPrintable(QString::number(connectWait)));
    QVERIFY(!link.worker.isConnected());

    // An upload without a connection tries one connect, then fails without sending.
    fillCard(g_CurRecordInfo[0], QStringLiteral("S1"), 1);
    timer.restart();
    // The settings hold no address, so the upload has to use the one given to netConnect above,
    // even though that connect failed. It waits up to the same limit again.
    QVERIFY(!link.worker.postThreadMessage(CMD_LIS_UPLOAD, kLisSourceCurrentTest));
    const qint64 uploadWait = timer.elapsed();
    QVERIFY2(uploadWait >= 250 && uploadWait < 1500, qPrintable(QString::number(uploadWait)));
    QVERIFY(log.text().contains(QStringLiteral("LIS: cannot connect to 127.0.0.1 port %1").arg(lis.port())));
    QVERIFY(log.text().contains(QStringLiteral("LIS: result line not sent (0 of")));
}

void LisThreadTest::refusedConnectFailsTheUpload()
{
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    // The port is noted while the server listens, then the server closes. A connect to it is then
    // refused at once, unlike the full queue, which gives no answer.
    const quint16 port = closed.serverPort();
    closed.close();
    g_DataEngine.data_lisPort = kLisPortNetwork;
    LisThread link;
    link.setServerAddr(QStringLiteral("127.0.0.1"), port);
    fillCard(g_CurRecordInfo[0], QStringLiteral("S1"), 1);
    readertest::LogCapture log;
    QVERIFY(!link.postThreadMessage(CMD_LIS_UPLOAD, kLisSourceCurrentTest));
    QVERIFY(!link.isConnected());
    // A port outside the TCP range is refused before any connect.
    QVERIFY(!link.netConnect(QStringLiteral("127.0.0.1"), 70000));
    // TCP ports end at 65535.
    QVERIFY(log.text().contains(QStringLiteral("LIS: 70000 is not a TCP port")));
}

void LisThreadTest::peerClosingIsNoticedAndNextUploadReconnects()
{
    QTcpServer lis;
    QVERIFY(lis.listen(QHostAddress::LocalHost));
    g_DataEngine.data_lisPort = kLisPortNetwork;
    RunningLis link;
    QVERIFY(link.worker.netConnect(QStringLiteral("127.0.0.1"), lis.serverPort()));
    QVERIFY(lis.waitForNewConnection(1000));
    std::unique_ptr<QTcpSocket> first(lis.nextPendingConnection());

    // The LIS ends the connection; the link itself is not called, so it has to notice this on its
    // own.
    first->disconnectFromHost();
    // The closing arrives some time later, hence the repeated check. Posting before it is noticed
    // could write the line into the dead connection.
    QTRY_VERIFY(!link.worker.isConnected());

    fillCard(g_CurRecordInfo[0], QStringLiteral("AGAIN"), 2);
    // No new address is given, so the link has to remember the one from netConnect.
    QVERIFY(link.worker.postThreadMessage(CMD_LIS_UPLOAD, kLisSourceCurrentTest));
    QVERIFY(lis.waitForNewConnection(1000));
    std::unique_ptr<QTcpSocket> second(lis.nextPendingConnection());
    const QByteArray line = lineOf(QStringLiteral("AGAIN"), kTwoResults);
    QCOMPARE(receive(*second, line.size()), line);
}

void LisThreadTest::newAddressWhileConnectedDropsTheConnection()
{
    QTcpServer lis;
    QTcpServer other;
    QVERIFY(lis.listen(QHostAddress::LocalHost) && other.listen(QHostAddress::LocalHost));
    RunningLis link;
    QVERIFY(link.worker.netConnect(QStringLiteral("127.0.0.1"), lis.serverPort()));
    QVERIFY(link.worker.isConnected());
    QVERIFY(lis.waitForNewConnection(1000));
    std::unique_ptr<QTcpSocket> peer(lis.nextPendingConnection());

    // Must take effect at once: a line posted after this call must not reach the old server.
    link.worker.setServerAddr(QStringLiteral("127.0.0.1"), other.serverPort());

    QVERIFY(!link.worker.isConnected());
    QCOMPARE(link.worker.serverAddr(), std::make_pair(QStringLiteral("127.0.0.1"), int(other.serverPort())));
    // QTRY_COMPARE keeps handling events while it waits, which the peer socket needs to learn that
    // the other side has closed.
    QTRY_COMPARE(peer->state(), QAbstractSocket::UnconnectedState);
    // A new address alone opens nothing; neither the new server nor the old one sees a connection
    // before there is something to send.
    QVERIFY(!other.waitForNewConnection(50));
    QVERIFY(!lis.waitForNewConnection(50));
}

void LisThreadTest::postWithoutRunningThreadFails()
{
    // Never started. It is declared before the link and so outlives it, as the link belongs to
    // this thread from moveToThread on.
    QThread stopped;
    LisThread link;
    QVERIFY(link.initCom());
    link.moveToThread(&stopped);
    fillCard(g_CurRecordInfo[0], QStringLiteral("S1"), 1);
    QTest::ignoreMessage(QtWarningMsg, "LIS: the link's thread is not running");
    // Work queued to a thread that does not run would never be handled, so the post has to return
    // false instead of waiting for an answer.
    QVERIFY(!link.postThreadMessage(CMD_LIS_UPLOAD, kLisSourceCurrentTest));
    QCOMPARE(m_peer->takeUntilQuiet(50), QByteArray());
    link.closeCom();
}

// Two stored tests: the first with two results, the second with one.
void LisThreadTest::storeTwoTests()
{
    int32_t curve[kCurvePoints] = {};
    Card first;
    fillCard(first, QStringLiteral("DB1"), 2);
    // The id of the stored test ends up in m_firstId. The batch tests use these ids, so they must
    // call this after openDatabase().
    QVERIFY(SqlOperation::addTestRecord(first, kResultsPerCard, 1, curve, m_firstId));
    Card second;
    fillCard(second, QStringLiteral("DB2"), 1);
    QVERIFY(SqlOperation::addTestRecord(second, kResultsPerCard, 1, curve, m_secondId));
}

void LisThreadTest::batchSendsEachTestOnceAndReportsProgress()
{
    readertest::TestRoot root;
    QVERIFY(SqlOperation::openDatabase());
    storeTwoTests();
    RunningLis link;
    QVERIFY(link.worker.initCom());
    QSignalSpy progress(&link.worker, &LisThread::changeValue);
    QSignalSpy closed(&link.worker, &LisThread::closeDialog);
    QSignalSpy done(&link.worker, &LisThread::uploadDone);
    // The map is walked by rising key: first test, the same test again, second test. The repeat
    // under key 2 must not send DB1 twice.
    const QMap<int, int> batch{{1, int(m_firstId)}, {2, int(m_firstId)}, {3, int(m_secondId)}};

    // The signals and bytes are checked right after this call without waiting, so it has to return
    // only once the batch has run to its end.
    QVERIFY(platform::runInThreadOf(&link.worker, [&] { link.worker.onExportRecord(batch); }));

    // Stored results come back newest first.
    QCOMPARE(m_peer->takeUntilQuiet(), lineOf(QStringLiteral("DB1"), "T2|Positive|2.50|T1|Positive|1.50|") +
                                           lineOf(QStringLiteral("DB2"), "T1|Positive|1.50|"));
    // After entry 1 of 3 the progress is 100 / 3 = 33. The repeated entry reports nothing, entry 3
    // gives 100, and the end of the batch reports 100 once more.
    QCOMPARE(progress.size(), 3);
    QCOMPARE(progress.at(0).at(0).toInt(), 33);
    QCOMPARE(progress.at(1).at(0).toInt(), 100);
    QCOMPARE(progress.at(2).at(0).toInt(), 100);
    QCOMPARE(closed.size(), 1);
    QCOMPARE(done.size(), 1);
    // This text, not a flag, tells success from failure; a failed batch reports a different one.
    QCOMPARE(done.at(0).at(0).toString(), QStringLiteral("上传完成"));
    SqlOperation::closeDatabase();
}

void LisThreadTest::batchStopsAtTheFirstTestThatCannotBeSent()
{
    readertest::TestRoot root;
    QVERIFY(SqlOperation::openDatabase());
    storeTwoTests();
    RunningLis link;
    QVERIFY(link.worker.initCom());
    // What an earlier upload left in the upload rows never stands in for a missing test.
    fillCard(g_DataEngine.data_SaveRecordInfo, QStringLiteral("STALE"), 2);
    QSignalSpy progress(&link.worker, &LisThread::changeValue);
    QSignalSpy closed(&link.worker, &LisThread::closeDialog);
    QSignalSpy done(&link.worker, &LisThread::uploadDone);
    // Only two tests are stored, so an id 100 above the second one matches no row.
    const int missing = int(m_secondId) + 100;
    // A valid test follows the missing one, so going on after the failure would send DB2 and be
    // seen.
    const QMap<int, int> batch{{1, int(m_firstId)}, {2, missing}, {3, int(m_secondId)}, {4, int(m_firstId)}};
    readertest::LogCapture log;

    QVERIFY(platform::runInThreadOf(&link.worker, [&] { link.worker.onExportRecord(batch); }));

    QCOMPARE(m_peer->takeUntilQuiet(), lineOf(QStringLiteral("DB1"), "T2|Positive|2.50|T1|Positive|1.50|"));
    QCOMPARE(progress.size(), 1);
    // One entry of four is done, so 25. The missing test adds no step, and the closing 100 of a
    // complete batch is absent.
    QCOMPARE(progress.at(0).at(0).toInt(), 25);
    // The dialog is closed on failure too; otherwise it would stay open after a batch that stopped
    // halfway.
    QCOMPARE(closed.size(), 1);
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.at(0).at(0).toString(), QStringLiteral("上传出错"));
    QVERIFY(log.text().contains(QStringLiteral("LIS: test %1 has no result lines").arg(missing)));
    SqlOperation::closeDatabase();
}

void LisThreadTest::emptyBatchEndsAtOnce()
{
    LisThread link;
    QVERIFY(link.initCom());
    QSignalSpy progress(&link, &LisThread::changeValue);
    QSignalSpy closed(&link, &LisThread::closeDialog);
    QSignalSpy done(&link, &LisThread::uploadDone);
    // An empty batch counts as complete: progress goes straight to 100, the dialog closes and the
    // success text is reported, though nothing was sent. The link lives in the test's thread, so a
    // direct call is enough.
    link.onExportRecord({});
    QCOMPARE(progress.size(), 1);
    QCOMPARE(progress.at(0).at(0).toInt(), 100);
    QCOMPARE(closed.size(), 1);
    QCOMPARE(done.at(0).at(0).toString(), QStringLiteral("上传完成"));
    QCOMPARE(m_peer->takeUntilQuiet(50), QByteArray());
    link.closeCom();
}

READER_CORE_TEST_MAIN(LisThreadTest)
#include "tst_listhread.moc"
