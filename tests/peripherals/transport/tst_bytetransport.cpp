/*
 * Runs both kinds of ByteTransport from their owner's side: SerialTransport over a pseudo-terminal
 * and TcpTransport against a server on loopback. Input arrives through the bytesArrived signal and
 * the loss of the peer through peerClosed, and a Receiver records both along with the thread they
 * came in. The serial side gets its input when someone calls poll(), which may be another thread,
 * while the TCP side refuses use outside its own thread, so the tests reach it there through
 * inThreadOf. Each test starts with a fresh root, pty and port mapping.
 */
#include "ptypeer.h"
#include "testroot.h"

#include "peripherals/serialtransport.h"
#include "peripherals/tcptransport.h"
#include "platform/serialportmap.h"
#include "platform/threadhandover.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

constexpr int kPort = 3;
constexpr int kBaud = 115200;
// An upper limit for waiting on another thread or the network. The waits end as soon as their
// condition holds, so its size costs time only in a failing run.
constexpr int kCrossThreadMs = 20000;

// Collects what a transport delivers, and the threads it was delivered in.
class Receiver : public QObject
{
public:
    explicit Receiver(ByteTransport *transport)
    {
        // With `this` as context the lambda runs in the receiver's thread, queued if the signal
        // was emitted in another. The fields are therefore written in one thread only and need no
        // lock, but a test in a different thread must read them through inThreadOf.
        connect(transport, &ByteTransport::bytesArrived, this, [this](const QByteArray &bytes) {
            bytesSeen += bytes;
            threadsSeen.insert(QThread::currentThread());
        });
        connect(transport, &ByteTransport::peerClosed, this, [this] { ++peerClosures; });
    }

    QByteArray bytesSeen;
    QSet<QThread *> threadsSeen;
    int peerClosures = 0;
};

// Runs `work` in `object`'s thread and returns its result.
template <typename Work> auto inThreadOf(QObject *object, Work work)
{
    // The last argument is an empty result such as false or 0, so `work` must return a type that
    // can be default-constructed.
    return platform::callInThreadOf(object, work, decltype(work()){});
}

} // namespace

// The byte transports under the host and LIS links: a UART over a pseudo-terminal, TCP over loopback.
class ByteTransportTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void serialCarriesBytesBothWays();
    void serialDeliversPolledBytesInTheOwnersThread();
    void serialReportsHangUpOnce();
    void serialReopensAtAnotherRate();
    void tcpCarriesBytesInTheOwnersThread();
    void tcpReportsPeerGoneButNotItsOwnClose();
    void tcpRefusesPortsAndPeersItCannotReach_data();
    void tcpRefusesPortsAndPeersItCannotReach();
    void tcpRefusesUseFromAnotherThread();

private:
    std::unique_ptr<readertest::TestRoot> m_root;
    // Held by pointer so that a test can swap in a new peer after hanging up the old one.
    std::unique_ptr<readertest::PtyPeer> m_peer;
};

void ByteTransportTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    m_peer = std::make_unique<readertest::PtyPeer>();
    // If this fails, QtTest skips the test function, so the tests may take a working peer for
    // granted.
    QVERIFY(m_peer->isValid());
    platform::setSerialPortOverride(kPort, m_peer->slavePath());
}

void ByteTransportTest::cleanup()
{
    // The mapping goes first, as it names the pty that the next line closes.
    platform::clearSerialPortOverrides();
    m_peer.reset();
    m_root.reset();
}

void ByteTransportTest::serialCarriesBytesBothWays()
{
    SerialTransport port(kPort, kBaud);
    QVERIFY(!port.isOpen());
    QCOMPARE(port.write("x", 1), -1);
    QVERIFY(port.open());
    QVERIFY(port.isOpen());

    const QByteArray out = QByteArrayLiteral("to the peer\r\n");
    QCOMPARE(port.write(out.constData(), out.size()), out.size());
    QCOMPARE(m_peer->take(out.size()), out);

    // The pull side, as the polling workers read.
    QVERIFY(m_peer->send(QByteArrayLiteral("abc")));
    char buf[16] = {};
    // The 5 s are only a limit: the read returns the 3 bytes without filling the buffer.
    QCOMPARE(port.read(buf, sizeof buf, 5, 0), 3);
    QCOMPARE(QByteArray(buf, 3), QByteArrayLiteral("abc"));

    port.close();
    QVERIFY(!port.isOpen());
    // After closing, write, read and poll all answer -1, the same as before the first open.
    QCOMPARE(port.write(out.constData(), out.size()), -1);
    QCOMPARE(port.read(buf, sizeof buf, 0, 0), -1);
    QCOMPARE(port.poll(), -1);
}

void ByteTransportTest::serialDeliversPolledBytesInTheOwnersThread()
{
    SerialTransport port(kPort, kBaud);
    QVERIFY(port.open());
    Receiver owner(&port);

    // More than one poll chunk, so a poll hands on everything that is waiting and nothing twice.
    QByteArray sent(3 * SerialTransport::kPollChunk + 7, '\0');
    for (int i = 0; i < sent.size(); ++i)
        sent[i] = char(i * 11 + 1);
    QVERIFY(m_peer->send(sent));

    // The poll runs in a thread of its own, as a link's timer thread does.
    std::unique_ptr<QThread> poller(QThread::create([&port, &sent] {
        QDeadlineTimer deadline(kCrossThreadMs);
        int total = 0;
        while (total < sent.size() && !deadline.hasExpired()) {
            const int n = port.poll();
            // A failed poll returns -1, which must not be taken off the total.
            total += std::max(n, 0);
            QThread::msleep(5);
        }
    }));
    poller->start();
    // The wait also runs this thread's event loop. Without it, signals emitted by the poller would
    // stay queued and nothing would reach the receiver.
    QTRY_COMPARE_WITH_TIMEOUT(owner.bytesSeen.size(), sent.size(), kCrossThreadMs);
    // The poller uses `port` and `sent` by reference, so it has to be finished before they go out
    // of scope.
    QVERIFY(poller->wait(kCrossThreadMs));
    QCOMPARE(owner.bytesSeen, sent);
    // A set with exactly one member: no piece was delivered in the poller's thread.
    QCOMPARE(owner.threadsSeen, QSet<QThread *>{QThread::currentThread()});
    QCOMPARE(owner.peerClosures, 0);
}

void ByteTransportTest::serialReportsHangUpOnce()
{
    SerialTransport port(kPort, kBaud);
    QVERIFY(port.open());
    Receiver owner(&port);
    // 0 means open but nothing waiting, as opposed to the -1 after the hang-up.
    QCOMPARE(port.poll(), 0);

    m_peer->hangUp();
    QCOMPARE(port.poll(), -1);
    // The error is returned on every poll, but the signal is sent for the first one only.
    QCOMPARE(port.poll(), -1);
    QCOMPARE(owner.peerClosures, 1);
    // Accepts 0 as well as -1, since a write to a hung-up line may report either; what counts is
    // that no byte is claimed as sent.
    QVERIFY(port.write("x", 1) < 1);

    // A new peer on the same port number: the reopened transport may report its own hang-up again.
    m_peer = std::make_unique<readertest::PtyPeer>();
    QVERIFY(m_peer->isValid());
    platform::setSerialPortOverride(kPort, m_peer->slavePath());
    QVERIFY(port.open());
    QVERIFY(m_peer->send(QByteArrayLiteral("back")));
    // The comma expression polls again on each try and then compares what has been collected so
    // far.
    QTRY_COMPARE_WITH_TIMEOUT((port.poll(), owner.bytesSeen), QByteArrayLiteral("back"), kCrossThreadMs);
    m_peer->hangUp();
    QCOMPARE(port.poll(), -1);
    QCOMPARE(owner.peerClosures, 2);
}

void ByteTransportTest::serialReopensAtAnotherRate()
{
    SerialTransport port(kPort, kBaud);
    QVERIFY(port.open());
    QVERIFY(port.reopen(9600));
    QCOMPARE(port.baud(), 9600);
    termios settings{};
    // Asked through the master end, which on Linux reports the settings of the slave, so the test
    // needs no access to the transport's descriptor.
    QCOMPARE(::tcgetattr(m_peer->master(), &settings), 0);
    QCOMPARE(cfgetospeed(&settings), speed_t(B9600));
    // A later open keeps the rate.
    port.close();
    QVERIFY(port.open());
    QCOMPARE(::tcgetattr(m_peer->master(), &settings), 0);
    QCOMPARE(cfgetospeed(&settings), speed_t(B9600));

    // The port is chosen when it opens.
    platform::setSerialPortOverride(kPort + 1, m_peer->slavePath());
    // The new number takes effect at the next open, so the port is closed first.
    port.close();
    port.setPortNumber(kPort + 1);
    QVERIFY(port.open());
    QCOMPARE(port.portNumber(), kPort + 1);
}

void ByteTransportTest::tcpCarriesBytesInTheOwnersThread()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));

    QThread owner;
    // Created without a parent, because Qt does not move an object that has one to another thread.
    // The `finished` connections below delete both objects.
    auto *transport = new TcpTransport;
    auto *receiver = new Receiver(transport);
    // Set while the transport still belongs to this thread; after the move it may be used only
    // through inThreadOf.
    transport->setPeer(QStringLiteral("127.0.0.1"), server.serverPort());
    transport->moveToThread(&owner);
    receiver->moveToThread(&owner);
    connect(&owner, &QThread::finished, transport, &QObject::deleteLater);
    connect(&owner, &QThread::finished, receiver, &QObject::deleteLater);
    owner.start();

    QVERIFY(inThreadOf(transport, [transport] { return transport->open(); }));
    QVERIFY(inThreadOf(transport, [transport] { return transport->isOpen(); }));
    // open() can succeed before this, because the kernel completes the handshake for a listening
    // socket without waiting for it to be accepted.
    QVERIFY(server.waitForNewConnection(kCrossThreadMs));
    std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());

    const QByteArray out = QByteArrayLiteral("line to the peer\r");
    QCOMPARE(inThreadOf(transport,
                        [transport, out] {
                            // -2 marks bytes that were accepted but not sent in time, to tell that
                            // apart from the -1 of a refused write.
                            const int n = transport->write(out.constData(), out.size());
                            return transport->waitWritten() ? n : -2;
                        }),
             out.size());
    QByteArray got;
    // TCP may split the line, so each try waits up to 50 ms, adds what came and compares the
    // whole.
    QTRY_VERIFY_WITH_TIMEOUT((peer->waitForReadyRead(50), got += peer->readAll(), got == out), kCrossThreadMs);

    const QByteArray in = QByteArrayLiteral("answer from the peer");
    peer->write(in);
    QVERIFY(peer->waitForBytesWritten(kCrossThreadMs));
    const auto seen = [receiver] { return receiver->bytesSeen; };
    QTRY_COMPARE_WITH_TIMEOUT(inThreadOf(receiver, seen), in, kCrossThreadMs);
    QCOMPARE(inThreadOf(receiver, [receiver] { return receiver->threadsSeen; }), QSet<QThread *>{&owner});

    QVERIFY(inThreadOf(transport, [transport] {
        transport->close();
        return !transport->isOpen() && transport->write("x", 1) == -1;
    }));
    // The state is tested first because waitForDisconnected returns false on a socket that is
    // already disconnected.
    QVERIFY(peer->state() == QAbstractSocket::UnconnectedState || peer->waitForDisconnected(kCrossThreadMs));
    QCOMPARE(inThreadOf(receiver, [receiver] { return receiver->peerClosures; }), 0);

    owner.quit();
    // A QThread must not be destroyed while it runs, so the test waits for its end before `owner`
    // goes out of scope.
    QVERIFY(owner.wait(kCrossThreadMs));
}

void ByteTransportTest::tcpReportsPeerGoneButNotItsOwnClose()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    TcpTransport transport;
    QSignalSpy gone(&transport, &ByteTransport::peerClosed);
    transport.setPeer(QStringLiteral("127.0.0.1"), server.serverPort());

    QVERIFY(transport.open());
    QVERIFY(server.waitForNewConnection(kCrossThreadMs));
    std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
    peer->close();
    QTRY_COMPARE_WITH_TIMEOUT(gone.count(), 1, kCrossThreadMs);
    QTRY_VERIFY_WITH_TIMEOUT(!transport.isOpen(), kCrossThreadMs);
    QCOMPARE(transport.write("x", 1), -1);

    // Reopened and closed from this side: no report.
    QVERIFY(transport.open());
    QVERIFY(server.waitForNewConnection(kCrossThreadMs));
    peer.reset(server.nextPendingConnection());
    transport.close();
    QVERIFY(peer->state() == QAbstractSocket::UnconnectedState || peer->waitForDisconnected(kCrossThreadMs));
    // Gives a late or queued signal time to arrive; the count must still be the 1 from the first
    // half.
    QTest::qWait(50);
    QCOMPARE(gone.count(), 1);
}

void ByteTransportTest::tcpRefusesPortsAndPeersItCannotReach_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("listenFirst");

    QTest::newRow("port 0") << 0 << false;
    // One above the highest TCP port. Cut to 16 bits it would turn into 0, so the range has to be
    // checked on the full int.
    QTest::newRow("port 65536") << 65536 << false;
    // The -1 is never used as a port: the test replaces it with a real number.
    QTest::newRow("nobody listening") << -1 << true;
}

void ByteTransportTest::tcpRefusesPortsAndPeersItCannotReach()
{
    QFETCH(int, port);
    QFETCH(bool, listenFirst);
    if (listenFirst) {
        // Borrows a free port from the system and releases it at the end of this block, which
        // leaves a valid number with no listener.
        QTcpServer gone;
        QVERIFY(gone.listen(QHostAddress::LocalHost));
        port = gone.serverPort();
    }
    TcpTransport transport;
    transport.setTimeoutMs(2000);
    transport.setPeer(QStringLiteral("127.0.0.1"), port);
    QVERIFY(!transport.open());
    QVERIFY(!transport.isOpen());
    QCOMPARE(transport.write("x", 1), -1);
    if (listenFirst)
        QVERIFY(!transport.errorString().isEmpty());
}

void ByteTransportTest::tcpRefusesUseFromAnotherThread()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    TcpTransport transport;
    transport.setPeer(QStringLiteral("127.0.0.1"), server.serverPort());
    QVERIFY(transport.open());

    // Both start with the opposite of the expected result, so a call that never ran would fail the
    // checks below.
    int written = 0;
    bool opened = true;
    std::unique_ptr<QThread> other(QThread::create([&] {
        written = transport.write("x", 1);
        opened = transport.open();
    }));
    other->start();
    // The results are read only after the thread has ended, so they need no lock.
    QVERIFY(other->wait(kCrossThreadMs));
    QCOMPARE(written, -1);
    QVERIFY(!opened);
    // The refused calls must leave the owner's connection as it was.
    QVERIFY(transport.isOpen());
}

READER_CORE_TEST_MAIN(ByteTransportTest)
#include "tst_bytetransport.moc"
