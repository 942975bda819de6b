/*
 * Exercises the serial calls against a pseudo-terminal whose far end the test itself holds, so the
 * bytes on the line, the terminal settings and the SerialPort record can each be compared with
 * what a call returned. Most tests go through openOnPeer, which maps a port number to the peer's
 * slave path and then opens it. That mapping lives outside the test object, so it is cleared
 * before and after every test. Timing checks pair a tight lower bound with a loose upper one,
 * because a loaded machine can make a call late but not early.
 */
#include "ptypeer.h"
#include "stampedpieces.h"
#include "testroot.h"

#include "peripherals/serialport.h"
#include "platform/serialportmap.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

// Needed for speed_t to serve as a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(speed_t)

namespace {

using readertest::PtyPeer;

// Byte i is (i * 7 + 3) mod 256: 3, 10, 17 and so on, wrapping at i = 37 to 6. As 7 is odd, 256
// neighbouring bytes all differ, so a lost, doubled or swapped piece changes the comparison, and
// long patterns contain every byte value, control codes included.
QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + 3);
    return bytes;
}

// Asks the kernel for the settings in force on the terminal, which may differ from what a record
// claims.
termios currentSettings(int fd)
{
    termios settings{};
    ::tcgetattr(fd, &settings);
    return settings;
}

// Counts the entries in /proc/self/fd. QDir::System is needed because ttys, sockets and pipes are
// not plain files. Only the difference between two counts means anything, as the process has other
// descriptors open as well.
int openFdCount()
{
    return QDir("/proc/self/fd").entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size();
}

// The port number that tests map to a pty. Tests that need an unmapped port use other numbers.
constexpr int kPort = 5;

} // namespace

class SerialPortTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // QtTest pairs a test with its table by name: the `_data` slot fills the rows, then the slot
    // without the suffix runs once per row. Rename both together, or the test runs without its
    // rows.
    void rateTableKnowsItsRatesAndFallsBackTo9600_data();
    void rateTableKnowsItsRatesAndFallsBackTo9600();
    void opensMappedPtyRawAtRate_data();
    void opensMappedPtyRawAtRate();

    void bytesCrossBothWays();
    void readReturnsZeroWhenNothingComesInTime();
    void readWithoutWaitOnlyLooks();
    void readStopsAtBufferAndLeavesTheRest();
    void readEndsAfterQuietGap();
    void readTimeoutFollowsArguments_data();
    void readTimeoutFollowsArguments();
    void writeTimeoutFollowsLengthAndRate_data();
    void writeTimeoutFollowsLengthAndRate();
    void writeToStalledPeerEndsByDeadline();
    void writeToHungUpPeerStopsAtOnce();
    void readFromHungUpPeerFails();
    void flushDiscardsUnreadInput();
    void readerAndWriterThreadsShareOnePort();

    void closedRecordIsInert();
    void closeRestoresSettingsFoundAtOpen();
    void reopenClosesOldDescriptorFirst();
    void missingDeviceFailsWithRecordClosed();
    void nonTerminalFailsWithRecordClosed();
    void unmappedPortsGetDriverTuning_data();
    void unmappedPortsGetDriverTuning();

private:
    // Maps kPort to a fresh pty and opens it at `baud`.
    bool openOnPeer(PtyPeer &peer, SerialPort &port, int baud);
};

void SerialPortTest::init()
{
    // Also done before a test, since unmappedPortsGetDriverTuning relies on finding no mapping.
    platform::clearSerialPortOverrides();
}

void SerialPortTest::cleanup()
{
    platform::clearSerialPortOverrides();
}

// Returns a bool instead of using QVERIFY inside, because QVERIFY leaves only the function it
// stands in and the calling test would run on with a closed port. The mapping has to be set before
// serial_open, which looks up the device for the number.
bool SerialPortTest::openOnPeer(PtyPeer &peer, SerialPort &port, int baud)
{
    if (!peer.isValid())
        return false;
    platform::setSerialPortOverride(kPort, peer.slavePath());
    return serial_open(&port, kPort, baud) == 0 && port.fd >= 0;
}

void SerialPortTest::rateTableKnowsItsRatesAndFallsBackTo9600_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<speed_t>("speed");
    QTest::addColumn<int>("baudBack");
    const struct
    {
        int baud;
        // QTest insists that a row's values have exactly the column's type. The B constants are
        // plain integer literals, hence this field type and the speed_t casts in the rows below.
        speed_t speed;
    } known[] = {{0, B0},           {50, B50},           {75, B75},          {110, B110},       {134, B134},
                 {150, B150},       {200, B200},         {300, B300},        {600, B600},       {1200, B1200},
                 {2400, B2400},     {9600, B9600},       {19200, B19200},    {38400, B38400},   {57600, B57600},
                 {115200, B115200}, {230400, B230400},   {460800, B460800},  {500000, B500000}, {576000, B576000},
                 {921600, B921600}, {1000000, B1000000}, {1152000, B1152000}};
    for (const auto &rate : known)
        QTest::addRow("%d", rate.baud) << rate.baud << rate.speed << rate.baud;
    // Codes the kernel knows but the table does not, and numbers that are no rate at all.
    QTest::newRow("1800") << 1800 << speed_t(B9600) << 9600;
    QTest::newRow("4800") << 4800 << speed_t(B9600) << 9600;
    QTest::newRow("2000000") << 2000000 << speed_t(B9600) << 9600;
    QTest::newRow("-1") << -1 << speed_t(B9600) << 9600;
}

void SerialPortTest::rateTableKnowsItsRatesAndFallsBackTo9600()
{
    QFETCH(int, baud);
    QFETCH(speed_t, speed);
    QFETCH(int, baudBack);
    QCOMPARE(serial_baud_to_speed(baud), speed);
    // The way back shows the fallback too: 4800 becomes B9600, which reads back as 9600, not 4800.
    QCOMPARE(serial_speed_to_baud(serial_baud_to_speed(baud)), baudBack);
}

void SerialPortTest::opensMappedPtyRawAtRate_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<speed_t>("speed");
    QTest::newRow("9600") << 9600 << speed_t(B9600);
    QTest::newRow("115200") << 115200 << speed_t(B115200);
    QTest::newRow("1152000") << 1152000 << speed_t(B1152000);
    QTest::newRow("50") << 50 << speed_t(B50);
    QTest::newRow("1800 unknown") << 1800 << speed_t(B9600);
    QTest::newRow("4800 unknown") << 4800 << speed_t(B9600);
    // A rate above the highest known one is not cut down to that one; it falls back to 9600 like
    // other unknown numbers.
    QTest::newRow("above the table") << 2000000 << speed_t(B9600);
}

void SerialPortTest::opensMappedPtyRawAtRate()
{
    QFETCH(int, baud);
    QFETCH(speed_t, speed);
    PtyPeer peer;
    SerialPort port;
    QVERIFY(openOnPeer(peer, port, baud));

    // Read back from the terminal, so the checks cover what the driver accepted and not only what
    // was asked for.
    const termios applied = currentSettings(port.fd);
    QCOMPARE(cfgetospeed(&applied), speed);
    QCOMPARE(cfgetispeed(&applied), speed);
    QCOMPARE(cfgetospeed(&port.newSettings), speed);
    // The mask also names bits that must be off. What remains is 8 data bits, no parity, one stop
    // bit and no hardware flow control, with the receiver on and the modem lines ignored.
    QCOMPARE(applied.c_cflag & (CSIZE | PARENB | CSTOPB | CREAD | CLOCAL | CRTSCTS), tcflag_t(CS8 | CREAD | CLOCAL));
    // With any of these on, the terminal would hold input back until a line end, echo it to the
    // sender, or turn bytes such as 0x03 into signals.
    QCOMPARE(applied.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), tcflag_t(0));
    QCOMPARE(applied.c_iflag & (IXON | IXOFF | ICRNL | INLCR | ISTRIP), tcflag_t(0));
    QCOMPARE(applied.c_oflag & OPOST, tcflag_t(0));
    QCOMPARE(int(applied.c_cc[VMIN]), kSerialReadMinBytes);
    // VTIME counts tenths of a second, so 1 is 100 ms between bytes.
    QCOMPARE(int(applied.c_cc[VTIME]), 1);
    QCOMPARE(serial_close(&port), 0);
}

void SerialPortTest::bytesCrossBothWays()
{
    PtyPeer peer;
    SerialPort port;
    QVERIFY(openOnPeer(peer, port, 115200));

    // Raw: CR, LF, XON/XOFF and zero bytes pass unchanged both ways.
    const QByteArray out("\x1B\x40\r\n\x11\x13\x00\xFF", 8);
    QCOMPARE(serial_write(&port, out.constData(), out.size()), out.size());
    QCOMPARE(peer.take(out.size()), out);

    // The length is given because of the zero byte: taken as a C string, the data would end after
    // 4 of its 6 bytes.
    const QByteArray in("\x02\x03\r\n\x00\x7F", 6);
    QVERIFY(peer.send(in));
    char buf[64] = {};
    // The buffer has room for 64 bytes but 6 arrive; the read must return those and not treat a
    // part-filled buffer as a failure.
    QCOMPARE(serial_read(&port, buf, sizeof(buf), 1, 0), in.size());
    QCOMPARE(QByteArray(buf, in.size()), in);
    serial_close(&port);
}

void SerialPortTest::readReturnsZeroWhenNothingComesInTime()
{
    PtyPeer peer;
    SerialPort port;
    QVERIFY(openOnPeer(peer, port, 9600));
    char buf[16];
    // A read that ends early is a fault at any load; one that ends late may have been held up by the machine, so
    // only a late end in every one of a few tries fails.
    constexpr int kTries = 5;
    QStringList late;
    for (int round = 0; round < kTries; ++round) {
        QElapsedTimer timer;
        timer.start();
        // A time-out is reported as 0 bytes; -1 is kept for a closed or failed port.
        QCOMPARE(serial_read(&port, buf, sizeof(buf), 0, 200000), 0);
        const qint64 elapsed = timer.elapsed();
        // Leaves 10 ms below the 200 ms budget for rounding in the clocks.
        QVERIFY2(elapsed >= 190, qPrintable(QString::number(elapsed)));
        if (elapsed < 1000)
            break;
        late << QString::number(elapsed);
    }
    QVERIFY2(late.size() < kTries,
             qPrintable(QStringLiteral("every read of 200 ms took 1 s or more: %1 ms").arg(late.join(", "))));
    serial_close(&port);
}

void SerialPortTest::readWithoutWaitOnlyLooks()
{
    PtyPeer peer;
    SerialPort port;
    QVERIFY(openOnPeer(peer, port, 9600));
    char buf[100];
    QElapsedTimer timer;
    timer.start();
    // 100 bytes at 9600 give a time-out of 0 s: the call only looks.
    QCOMPARE(serial_read(&port, buf, sizeof(buf), 0, 0), 0);
    // Must end sooner than one quiet gap would take, which shows the call did not wait for a first
    // byte.
    QVERIFY2(timer.elapsed() < kSerialInterByteGapMs - 10, qPrintable(QString::number(timer.elapsed())));
    serial_close(&port);
}

void SerialPortTest::readStopsAtBufferAndLeavesTheRest()
{
    PtyPeer peer;
    SerialPort port;
    QVERIFY(openOnPeer(peer, port, 115200));
    const QByteArray sent = pattern(100);
    QVERIFY(peer.send(sent));

    char buf[200] = {};
    // Only 30 of the 200 bytes are offered, so the read ends on a full buffer with 70 bytes still
    // queued in the terminal.
    QCOMPARE(serial_read(&port, buf, 30, 1, 0), 30);
    QCOMPARE(QByteArray(buf, 30), sent.left(30));
    // The rest must come in order and complete: bytes 30 to 99 of the pattern.
    QCOMPARE(serial_read(&port, buf, sizeof(buf), 1, 0), 70);
    QCOMPARE(QByteArray(buf, 70), sent.mid(30));
    serial_close(&port);
}

void SerialPortTest::readEndsAfterQuietGap()
{
    // Fewer than 64 bytes and a large buffer: the read gives what came once the line has been quiet, the second
    // piece too, which comes 30 ms after the first.
    constexpr int kBudgetMs = 2000;
    QStringList untold;
    // A round counts only if its timing can prove something; the first one that does ends the
    // test, and the others are repeated on a fresh pty.
    for (int round = 0; round < readertest::StampedPieces::kRounds; ++round) {
        PtyPeer peer;
        SerialPort port;
        QVERIFY(openOnPeer(peer, port, 9600));
        char buf[512] = {};
        QElapsedTimer timer;
        readertest::StampedPieces pieces(peer, {"0123456789", "abc"}, 30);
        timer.start();
        const int got = serial_read(&port, buf, sizeof(buf), kBudgetMs / 1000, 0);
        const qint64 elapsed = timer.elapsed();
        serial_close(&port);
        QVERIFY(pieces.allSent());
        const QByteArray whole("0123456789abc");
        // A wrong result is held against the read only when the pieces can tell. If the sender was
        // itself held up, a read that ended between the pieces may have been right, so the gap is
        // noted and the round is run again. A complete result needs no such check.
        if (QByteArray(buf, got) != whole && !pieces.tells(kSerialInterByteGapMs)) {
            untold << QString::number(pieces.longestGapMs());
            continue;
        }
        QCOMPARE(QByteArray(buf, got), whole);
        // Ended by the quiet line, not by its budget.
        QVERIFY2(elapsed >= kSerialInterByteGapMs && elapsed < kBudgetMs, qPrintable(QString::number(elapsed)));
        return;
    }
    // Reached only when no round could tell, which fails the test instead of letting it pass
    // unproved.
    QFAIL(qPrintable(readertest::StampedPieces::untoldMessage(untold, kSerialInterByteGapMs)));
}

// A time given by the caller wins. With 0 s and 0 us the budget comes from the length, and the
// expected values fit len * 20 / baud cut to whole seconds: 100 bytes at 9600 give 0.2, so 0; 512
// give 1.07, so 1; 4800 give 10.
void SerialPortTest::readTimeoutFollowsArguments_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("len");
    QTest::addColumn<int>("sec");
    QTest::addColumn<int>("usec");
    QTest::addColumn<int>("expectedSec");
    QTest::addColumn<int>("expectedUsec");
    QTest::newRow("seconds given") << 9600 << 100 << 3 << 0 << 3 << 0;
    QTest::newRow("microseconds given") << 9600 << 100 << 0 << 250000 << 0 << 250000;
    QTest::newRow("short len only looks") << 9600 << 100 << 0 << 0 << 0 << 0;
    QTest::newRow("512 at 9600 from length") << 9600 << 512 << 0 << 0 << 1 << 0;
    QTest::newRow("4800 at 9600 from length") << 9600 << 4800 << 0 << 0 << 10 << 0;
}

void SerialPortTest::readTimeoutFollowsArguments()
{
    QFETCH(int, baud);
    QFETCH(int, len);
    QFETCH(int, sec);
    QFETCH(int, usec);
    QFETCH(int, expectedSec);
    QFETCH(int, expectedUsec);
    PtyPeer peer;
    SerialPort port;
    QVERIFY(openOnPeer(peer, port, baud));
    // Data is waiting (64 bytes), so the call returns at once whatever its budget.
    QVERIFY(peer.send(pattern(kSerialReadMinBytes)));
    // The smallest len in the table is 100, so the 64 waiting bytes fit in every row.
    QByteArray buf(len, '\0');
    QCOMPARE(serial_read(&port, buf.data(), len, sec, usec), kSerialReadMinBytes);
    // The record must still hold the full budget after the call, not what was left of it.
    QCOMPARE(int(port.readTimeout.tv_sec), expectedSec);
    QCOMPARE(int(port.readTimeout.tv_usec), expectedUsec);
    serial_close(&port);
}

// The same arithmetic as for reads: 4096 * 20 / 9600 is 8.53, so 8 s. In the last row 4800 is not
// in the rate table and counts as 9600, which gives 960 * 20 / 9600 = 2 s; at a true 4800 it would
// be 4.
void SerialPortTest::writeTimeoutFollowsLengthAndRate_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("len");
    QTest::addColumn<int>("expectedSec");
    QTest::newRow("4096 at 9600") << 9600 << 4096 << 8;
    QTest::newRow("100 at 115200") << 115200 << 100 << 0;
    QTest::newRow("5760 at 1152000") << 1152000 << 5760 << 0;
    QTest::newRow("unknown rate as 9600") << 4800 << 960 << 2;
}

void SerialPortTest::writeTimeoutFollowsLengthAndRate()
{
    QFETCH(int, baud);
    QFETCH(int, len);
    QFETCH(int, expectedSec);
    PtyPeer peer;
    SerialPort port;
    QVERIFY(openOnPeer(peer, port, baud));
    const QByteArray sent = pattern(len);
    // The peer reads only after this call has returned, so a row's len has to fit in what the pty
    // holds by itself.
    QCOMPARE(serial_write(&port, sent.constData(), len), len);
    QCOMPARE(int(port.writeTimeout.tv_sec), expectedSec);
    // Half a second comes on top of the whole seconds, so short writes whose seconds are cut to 0
    // still have time to finish.
    QCOMPARE(int(port.writeTimeout.tv_usec), 500000);
    QCOMPARE(peer.take(len), sent);

    QElapsedTimer timer;
    timer.start();
    // On an open port an empty or negative length is a write of nothing: it returns 0, not -1, and
    // does not wait.
    QCOMPARE(serial_write(&port, sent.constData(), 0), 0);
    QCOMPARE(serial_write(&port, sent.constData(), -5), 0);
    QVERIFY(timer.elapsed() < 250); // far below the 0.5 s a wait would take
    serial_close(&port);
}

void SerialPortTest::writeToStalledPeerEndsByDeadline()
{
    PtyPeer peer;
    SerialPort port;
    QVERIFY(openOnPeer(peer, port, 1152000));
    // 57599 bytes at 1152000 baud: a budget of 0 s + 0.5 s, far more than a pty holds while nobody reads.
    const int len = 57599;
    const QByteArray sent = pattern(len);
    QElapsedTimer timer;
    timer.start();
    const int written = serial_write(&port, sent.constData(), len);
    const qint64 elapsed = timer.elapsed();
    // 57599 * 20 / 1152000 is just below 1 and is cut to 0. One byte more would make it 1 s and
    // stretch the whole budget to 1.5 s.
    QCOMPARE(int(port.writeTimeout.tv_sec), 0);
    // At the deadline the call returns the count the terminal took, so a caller can see a partial
    // write.
    QVERIFY2(written > 0 && written < len, qPrintable(QString::number(written)));
    QVERIFY2(elapsed >= 490 && elapsed < 1500, qPrintable(QString::number(elapsed)));
    serial_close(&port);
}

void SerialPortTest::writeToHungUpPeerStopsAtOnce()
{
    PtyPeer peer;
    SerialPort port;
    QVERIFY(openOnPeer(peer, port, 9600));
    // As when a USB adapter is pulled: the device fails, and the write stops long before its 10.5 s budget.
    peer.hangUp();
    const QByteArray sent = pattern(4800);
    QElapsedTimer timer;
    timer.start();
    // No byte went out, so the result is 0. A read in the same state returns -1, as
    // readFromHungUpPeerFails checks.
    QCOMPARE(serial_write(&port, sent.constData(), sent.size()), 0);
    // 4800 * 20 / 9600 = 10: the budget is set even though the write fails at once.
    QCOMPARE(int(port.writeTimeout.tv_sec), 10);
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    serial_close(&port);
    QCOMPARE(port.fd, -1);
}

void SerialPortTest::readFromHungUpPeerFails()
{
    PtyPeer peer;
    SerialPort port;
    QVERIFY(openOnPeer(peer, port, 9600));
    peer.hangUp();
    char buf[16];
    QElapsedTimer timer;
    timer.start();
    // A hang-up must come back as -1, well inside the 2 s budget, so that it is not mistaken for
    // the 0 of a quiet line.
    QCOMPARE(serial_read(&port, buf, sizeof(buf), 2, 0), -1);
    QVERIFY(timer.elapsed() < 1000);
    serial_close(&port);
}

void SerialPortTest::flushDiscardsUnreadInput()
{
    PtyPeer peer;
    SerialPort port;
    QVERIFY(openOnPeer(peer, port, 9600));
    QVERIFY(peer.send("stale"));
    pollfd entry{port.fd, POLLIN, 0};
    // Waits until the bytes are queued on the port's side. A flush that ran earlier would find
    // nothing to drop, and "stale" would turn up in the read below.
    QCOMPARE(::poll(&entry, 1, 1000), 1);
    serial_flush(&port);
    char buf[16];
    QCOMPARE(serial_read(&port, buf, sizeof(buf), 0, 100000), 0);

    // The flush drops only what was waiting; later input must still get through.
    QVERIFY(peer.send("fresh"));
    QCOMPARE(serial_read(&port, buf, sizeof(buf), 1, 0), 5);
    QCOMPARE(QByteArray(buf, 5), QByteArray("fresh"));
    serial_close(&port);
}

void SerialPortTest::readerAndWriterThreadsShareOnePort()
{
    PtyPeer peer;
    SerialPort port;
    QVERIFY(openOnPeer(peer, port, 115200));

    // The peer echoes, the way a host program answers; one thread reads the port while another writes it.
    std::atomic<bool> stop{false};
    // Polls for 20 ms at a time so that it notices `stop` soon after it is set.
    std::thread echo([&] {
        char buf[512];
        while (!stop) {
            pollfd entry{peer.master(), POLLIN, 0};
            if (::poll(&entry, 1, 20) <= 0)
                continue;
            const ssize_t n = ::read(peer.master(), buf, sizeof(buf));
            if (n > 0 && ::write(peer.master(), buf, size_t(n)) != n)
                break;
        }
    });
    const QByteArray sent = pattern(3000);
    QByteArray received;
    // `received` belongs to this thread until the join below, so it needs no lock. The 5 s limit
    // lets a lost byte end as a failed comparison instead of a hang.
    std::thread reader([&] {
        QElapsedTimer timer;
        timer.start();
        char buf[255];
        while (received.size() < sent.size() && timer.elapsed() < 5000) {
            const int n = serial_read(&port, buf, sizeof(buf), 0, 50000);
            if (n > 0)
                received.append(buf, n);
        }
    });
    int written = 0;
    // 30 writes of 100 bytes. Their results are summed, so a short or failed write shows up in the
    // total.
    for (int offset = 0; offset < sent.size(); offset += 100)
        written += serial_write(&port, sent.constData() + offset, 100);
    // The reader is joined first: stopping the echo earlier could cut off bytes the reader still
    // waits for.
    reader.join();
    stop = true;
    echo.join();

    QCOMPARE(written, sent.size());
    QCOMPARE(received, sent);
    // The two directions keep separate budgets in the record. Finding 0.5 s here and 50 ms below
    // shows that neither thread overwrote the other's.
    QCOMPARE(int(port.writeTimeout.tv_usec), 500000);
    QCOMPARE(int(port.readTimeout.tv_usec), 50000);
    serial_close(&port);
}

void SerialPortTest::closedRecordIsInert()
{
    SerialPort port;
    // A fresh record starts out closed, with -1 as its descriptor, and needs no set-up call.
    QCOMPARE(port.fd, -1);
    char buf[8] = {};
    QCOMPARE(serial_write(&port, "x", 1), -1);
    // The closed state is tested before the length: this empty write gives -1, while on an open
    // port it gives 0.
    QCOMPARE(serial_write(&port, "x", 0), -1);
    QCOMPARE(serial_read(&port, buf, sizeof(buf), 0, 0), -1);
    serial_flush(&port);
    QCOMPARE(serial_close(&port), -1);
    QCOMPARE(serial_close(&port), -1);
    QCOMPARE(port.fd, -1);
}

void SerialPortTest::closeRestoresSettingsFoundAtOpen()
{
    PtyPeer peer;
    QVERIFY(peer.isValid());
    // A second descriptor on the same terminal watches its settings.
    const int watcher = ::open(QFile::encodeName(peer.slavePath()).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    QVERIFY(watcher >= 0);
    termios before = currentSettings(watcher);
    // Chosen to differ from what opening sets, a raw line at 115200, so that a restore which did
    // nothing could not pass.
    before.c_lflag |= ICANON | ECHO;
    cfsetospeed(&before, B38400);
    cfsetispeed(&before, B38400);
    QCOMPARE(::tcsetattr(watcher, TCSANOW, &before), 0);
    // Read back because tcsetattr reports success even if only some of the changes were made; the
    // comparison below needs what really took effect.
    before = currentSettings(watcher);

    SerialPort port;
    QVERIFY(openOnPeer(peer, port, 115200));
    termios during = currentSettings(watcher);
    QCOMPARE(cfgetospeed(&during), speed_t(B115200));
    QCOMPARE(during.c_lflag & ICANON, tcflag_t(0));

    QCOMPARE(serial_close(&port), 0);
    QCOMPARE(port.fd, -1);
    const termios after = currentSettings(watcher);
    QCOMPARE(cfgetospeed(&after), speed_t(B38400));
    QCOMPARE(after.c_lflag, before.c_lflag);
    QCOMPARE(after.c_cflag, before.c_cflag);
    QCOMPARE(after.c_iflag, before.c_iflag);
    // The record is closed by now, so a second close reports -1 and must not touch the settings
    // again.
    QCOMPARE(serial_close(&port), -1);
    ::close(watcher);
}

void SerialPortTest::reopenClosesOldDescriptorFirst()
{
    PtyPeer peer;
    SerialPort port;
    QVERIFY(openOnPeer(peer, port, 9600));
    // Counted while the port is open. If reopening left the first descriptor behind, the second
    // count would be one higher.
    const int descriptors = openFdCount();
    // The host link reopens at a new rate without closing first.
    QCOMPARE(serial_open(&port, kPort, 115200), 0);
    QCOMPARE(openFdCount(), descriptors);
    QCOMPARE(cfgetospeed(&port.newSettings), speed_t(B115200));
    QCOMPARE(serial_write(&port, "ok", 2), 2);
    QCOMPARE(peer.take(2), QByteArray("ok"));
    serial_close(&port);
}

void SerialPortTest::missingDeviceFailsWithRecordClosed()
{
    readertest::TestRoot root;
    SerialPort port;
    const int descriptors = openFdCount();
    // Has to be announced before the call that prints it. QtTest also fails the test if the
    // message never comes, so this checks the warning as well.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^cannot open port .*/dev/ttymxc2$"));
    QCOMPARE(serial_open(&port, 3, 9600), -1);
    QCOMPARE(port.fd, -1);
    QCOMPARE(openFdCount(), descriptors);
    QCOMPARE(serial_write(&port, "x", 1), -1);
}

void SerialPortTest::nonTerminalFailsWithRecordClosed()
{
    readertest::TestRoot root;
    QFile plain(root.file("/tmp/not-a-tty"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    // Closed so that the test's own handle on the file is not part of the descriptor count.
    plain.close();
    platform::setSerialPortOverride(kPort, plain.fileName());
    SerialPort port;
    const int descriptors = openFdCount();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot set baudrate at 9600$"));
    // Unlike a missing device, a plain file can be opened and fails only when the line is set up,
    // so there is a descriptor to give back before returning.
    QCOMPARE(serial_open(&port, kPort, 9600), -1);
    QCOMPARE(port.fd, -1);
    QCOMPARE(openFdCount(), descriptors);
}

void SerialPortTest::unmappedPortsGetDriverTuning_data()
{
    QTest::addColumn<int>("portNumber");
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("tuned");
    // 0, 9 and -1 all lead to the same device, while 1 and 8 each have their own. Port 8 is the
    // one row that opens without driver settings.
    QTest::newRow("0") << 0 << "/dev/ttyUSB1" << true;
    QTest::newRow("9") << 9 << "/dev/ttyUSB1" << true;
    QTest::newRow("-1") << -1 << "/dev/ttyUSB1" << true;
    QTest::newRow("1") << 1 << "/dev/ttymxc0" << true;
    QTest::newRow("8") << 8 << "/dev/ttyUSB0" << false;
}

void SerialPortTest::unmappedPortsGetDriverTuning()
{
    QFETCH(int, portNumber);
    QFETCH(QString, device);
    QFETCH(bool, tuned);
    readertest::TestRoot root;
    PtyPeer peer;
    QVERIFY(peer.isValid());
    // The instrument's own path, not a mapping: the port is treated as a real UART, whose driver settings
    // a pty refuses.
    QVERIFY(QFile::link(peer.slavePath(), root.file(device)));
    // A precondition: a mapped port opens on a pty without trouble, so a leftover mapping would
    // hide what this test looks for.
    QVERIFY(!platform::isSerialPortOverridden(portNumber));

    SerialPort port;
    if (tuned)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refuses the driver settings$"));
    // The refusal is the evidence: a pty cannot take the driver settings, so a failed open shows
    // they were tried, and a successful one on port 8 shows they were left out.
    const int result = serial_open(&port, portNumber, 9600);
    if (tuned) {
        QCOMPARE(result, -1);
        QCOMPARE(port.fd, -1);
        QCOMPARE(serial_write(&port, "x", 1), -1);
    } else {
        QCOMPARE(result, 0);
        QCOMPARE(serial_write(&port, "x", 1), 1);
        QCOMPARE(peer.take(1), QByteArray("x"));
        QCOMPARE(serial_close(&port), 0);
    }
}

READER_CORE_TEST_MAIN(SerialPortTest)
#include "tst_serialport.moc"
