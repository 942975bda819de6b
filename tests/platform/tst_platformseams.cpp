/*
 * Exercises the platform layer through Qt Test: path resolution, command running, CAN sockets,
 * serial port mapping, device files, the reader's clock and host look-ups. Much of this depends on
 * the process-wide root path: under a desktop root, fixed paths lead into a test directory and
 * commands are only recorded, while under "/" commands run for real. The root, the recorded calls,
 * the record-only flag and the serial overrides outlive a single test function, so a test that
 * changes them clears or restores them. Socket and pty tests build both ends of a link in this
 * process, so no hardware takes part.
 */
#include "testfiles.h"
#include "testroot.h"

#include "platform/canseam.h"
#include "platform/commandrunner.h"
#include "platform/devicefiles.h"
#include "platform/networkprobe.h"
#include "platform/readerclock.h"
#include "platform/rootpath.h"
#include "platform/serialportmap.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHostInfo>
#include <QRegularExpression>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

// The payload counts up across frames, so a lost, repeated or reordered frame shows in its bytes:
// seq 3 gives 24 to 31. The cast to a byte wraps, so seq 32 (256 to 263) carries 0 to 7 again, the
// same payload as seq 0.
can_frame makeFrame(canid_t id, int seq)
{
    can_frame frame{};
    frame.can_id = id;
    frame.can_dlc = 8;
    for (int i = 0; i < 8; ++i)
        frame.data[i] = quint8(seq * 8 + i);
    return frame;
}

// The kernel's rtc_time record of `when`, as the clock helpers write it into the stand-in clock.
QByteArray rtcRecord(const QDateTime &when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    // The month is counted from 0 and the year from 1900, so 15 July 2031, 09:30:45 becomes 45,
    // 30, 9, 15, 6, 131. The last three fields (weekday, day of year, daylight saving) are left at
    // zero.
    return readertest::rawWordsLe({t.second(), t.minute(), t.hour(), d.day(), d.month() - 1, d.year() - 1900, 0, 0, 0});
}

// Every read of the reader's clock gives `set` plus the time since `since` started (a second either way for the
// clock's whole seconds and a loaded machine).
QString readsAreAt(const QDateTime &set, const QElapsedTimer &since)
{
    using platform::ReaderClock;
    const QDateTime earliest = set.addMSecs(-1000);
    // A lambda, not a fixed value, because the upper limit moves on with the timer. It is
    // evaluated after the read it judges, so a slow machine widens the window instead of failing
    // the check.
    const auto late = [&] { return set.addMSecs(since.elapsed() + 1000); };
    const auto check = [&](const char *what, const QDateTime &read) {
        return read >= earliest && read <= late()
                   ? QString()
                   : QStringLiteral("%1 read %2, set %3; ")
                         .arg(QLatin1String(what), read.toString(Qt::ISODateWithMs), set.toString(Qt::ISODate));
    };
    // Failures are gathered as text, since a QVERIFY in a helper would return only from the
    // helper. The caller checks for an empty string, and a failing run names each reading that was
    // off.
    QString failures;
    failures += check("now", ReaderClock::now());
    failures += check("nowUtc", ReaderClock::nowUtc());
    failures += check("date and time", QDateTime(ReaderClock::currentDate(), ReaderClock::currentTime()));
    failures += check("msecs", QDateTime::fromMSecsSinceEpoch(ReaderClock::currentMSecsSinceEpoch()));
    // Whole seconds drop up to 999 ms, which would use up the tolerance at the lower end. Adding
    // one second moves the value to the upper side: a clock at 45.3 s gives 45, checked as 46.0
    // against a limit of at least 46.3.
    failures += check("secs", QDateTime::fromSecsSinceEpoch(ReaderClock::currentSecsSinceEpoch()).addSecs(1));
    failures += check("micros", QDateTime::fromMSecsSinceEpoch(ReaderClock::currentMicrosSinceEpoch() / 1000));
    // QDateTime compares instants, so the checks above would accept a UTC reading in place of a
    // local one. The specs therefore need a check of their own.
    if (ReaderClock::now().timeSpec() != Qt::LocalTime || ReaderClock::nowUtc().timeSpec() != Qt::UTC)
        failures += QStringLiteral("wrong time specs; ");
    return failures;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table for the slot of
// the same name, which then runs once per row; the names and types given to QFETCH must match
// those given to addColumn.
class PlatformSeamsTest : public QObject
{
    Q_OBJECT

private slots:
    void resolvesFixedPathsInsideTheRoot_data();
    void resolvesFixedPathsInsideTheRoot();
    void desktopRootHasDeviceStandIns();

    void runnerRecordsRebootAndRunsNothing();
    void runnerPassesArgumentsWithoutAShell();

    void threadsExchangeCanFramesOverSocketPair();
    void writeWaitingForRoomEndsOnRoomOrWake();
    void listeningBoardAcceptsLinkAndReportsClose();
    void socketCanFailsCleanlyWithoutKernelCan();

    void serialPortTable_data();
    void serialPortTable();
    void serialPortMapFileOverridesPerRoot();
    void byteWrittenToMappedPtyArrives();

    void deviceFilesWriteAndMissingOnesFail();

    void readerClockTakesTheStandInClocksTime_data();
    void readerClockTakesTheStandInClocksTime();
    void standInWithoutATimeLeavesTheReaderClock_data();
    void standInWithoutATimeLeavesTheReaderClock();
    void instrumentRootReadsTheSystemClock();

    void lookUpAnswersOnlyLiveRequestsOnce();
};

void PlatformSeamsTest::resolvesFixedPathsInsideTheRoot_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expectedSuffix");
    QTest::newRow("home") << "/home/root/boardsaveInfo.dat"
                          << "/home/root/boardsaveInfo.dat";
    QTest::newRow("sysfs") << "/sys/class/gpio/export"
                           << "/sys/class/gpio/export";
    QTest::newRow("rtc") << "/dev/rtc0"
                         << "/dev/rtc0";
    // A path without a leading slash is not a fixed device path and must come back unchanged, with
    // no root put before it.
    QTest::newRow("relative stays") << "log.txt"
                                    << "log.txt";
}

void PlatformSeamsTest::resolvesFixedPathsInsideTheRoot()
{
    QFETCH(QString, path);
    QFETCH(QString, expectedSuffix);
    const QString root = readertest::processRoot();
    QVERIFY(!platform::isDeviceRoot());
    QCOMPARE(platform::rootPath(), root);
    const QString resolved = platform::resolvePath(path);
    if (path.startsWith('/'))
        QCOMPARE(resolved, root + expectedSuffix);
    else
        QCOMPARE(resolved, expectedSuffix);
}

void PlatformSeamsTest::desktopRootHasDeviceStandIns()
{
    // Creating a TestRoot makes it the current root, and its end brings back the one before. Tests
    // that hold one can therefore use fixed paths at once.
    readertest::TestRoot root;
    QCOMPARE(platform::rootPath(), root.path());
    QVERIFY(QFile::exists(root.file("/sys/class/backlight/backlight/brightness")));
    QVERIFY(QFile::exists(root.file("/home/root/Update")));
    QVERIFY(QFile::exists(root.file("/run/media")));
}

void PlatformSeamsTest::runnerRecordsRebootAndRunsNothing()
{
    readertest::TestRoot root;
    // The list of calls is shared by the whole process and is compared as a whole below, so calls
    // of earlier tests must go first.
    platform::CommandRunner::clearRecordedCalls();
    const QString marker = root.file("/tmp/ran");
    const platform::CommandResult reboot = platform::CommandRunner::run("reboot");
    // The touch would leave a file behind if it were really run, so the missing marker proves that
    // recording replaces execution.
    const platform::CommandResult touch = platform::CommandRunner::run("touch", {marker});
    QVERIFY(reboot.recordedOnly);
    QVERIFY(touch.recordedOnly);
    QCOMPARE(platform::CommandRunner::recordedCalls(), QStringList({"reboot", "touch " + marker}));
    QVERIFY(!QFile::exists(marker));
    QFile log(root.file("/tmp/commands.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The log inside the root holds one command per line, in call order, so the first call stands
    // at the start.
    QVERIFY(log.readAll().startsWith("reboot\n"));
}

void PlatformSeamsTest::runnerPassesArgumentsWithoutAShell()
{
    // Only in the real root does the runner run anything; echo is harmless there.
    const QString previous = platform::rootPath();
    platform::setRootPath("/");
    // A shell would replace $(id) and end the command at the semicolon. Passed directly, the two
    // arguments reach echo as they are, and echo joins them with one space and adds the newline.
    const platform::CommandResult result = platform::CommandRunner::run("echo", {"$(id); rm -rf x", "b c"});
    // The root goes back before the checks, because a failing QVERIFY returns from the function at
    // once. Left at "/", the root would let later tests run real commands.
    platform::setRootPath(previous);
    QVERIFY(!result.recordedOnly);
    QVERIFY(result.started);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.output, QByteArray("$(id); rm -rf x b c\n"));

    platform::setRootPath("/");
    // Must come before the reboot below: with "/" as the root, this flag is all that keeps the
    // runner from restarting the machine.
    platform::CommandRunner::setRecordOnly(true);
    const platform::CommandResult forced = platform::CommandRunner::run("reboot");
    platform::CommandRunner::setRecordOnly(false);
    platform::setRootPath(previous);
    QVERIFY(forced.recordedOnly);
}

void PlatformSeamsTest::threadsExchangeCanFramesOverSocketPair()
{
    int fds[2];
    QVERIFY(platform::createCanSocketPair(fds));
    constexpr int kFrames = 200;
    // The descriptor is copied into the thread, while kFrames is a constant expression and needs
    // no capture. This thread only writes and the test thread only reads, so the frames must
    // arrive in order across threads.
    std::thread board([fd = fds[1]] {
        for (int i = 0; i < kFrames; ++i)
            platform::writeCanFrame(fd, makeFrame(0x100, i));
    });
    int received = 0;
    for (; received < kFrames; ++received) {
        can_frame frame{};
        // A frame that does not come within two seconds ends the loop, so received then holds the
        // number of good frames and the comparison after the loop fails with it.
        if (platform::readCanFrame(fds[0], &frame, 2000) != platform::CanIo::Ok)
            break;
        const can_frame expected = makeFrame(0x100, received);
        if (frame.can_id != expected.can_id || frame.can_dlc != 8 || std::memcmp(frame.data, expected.data, 8) != 0)
            break;
    }
    // The join comes before the check: a failing QCOMPARE returns, and destroying a std::thread
    // that is still joinable ends the process.
    board.join();
    QCOMPARE(received, kFrames);

    can_frame frame{};
    // An idle but open peer must give Timeout and a closed one Closed, so that a reader can tell
    // silence from a lost link.
    QCOMPARE(platform::readCanFrame(fds[0], &frame, 50), platform::CanIo::Timeout);
    platform::closeCanSocket(fds[1]);
    QCOMPARE(platform::readCanFrame(fds[0], &frame, 1000), platform::CanIo::Closed);
    // Sending to a closed peer can raise SIGPIPE, which by default ends the process; the write has
    // to report failure as false instead.
    QVERIFY(!platform::writeCanFrame(fds[0], makeFrame(0x7FF, 0)));
    platform::closeCanSocket(fds[0]);
}

// Both ends of the board link may write while neither reads (their readers have stopped at clean-up): a
// writer with a wake descriptor waits for room only until it is woken.
void PlatformSeamsTest::writeWaitingForRoomEndsOnRoomOrWake()
{
    int fds[2];
    QVERIFY(platform::createCanSocketPair(fds));
    const int wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    QVERIFY(wakeFd >= 0);
    int queued = 0;
    const can_frame frame = makeFrame(0x7FF, 1);
    // Fills the send buffer without blocking until the kernel refuses another frame. The count
    // depends on the system's buffer sizes, so it is measured here and not assumed.
    while (::send(fds[0], &frame, sizeof frame, MSG_DONTWAIT) == ssize_t(sizeof frame))
        ++queued;
    QVERIFY(queued > 0);

    // Room made by the reader lets the waiting frame go (a socket wakes its writer once most of it drained).
    std::atomic<int> result{-1};
    std::thread writer([&] { result = platform::writeCanFrame(fds[0], frame, wakeFd) ? 1 : 0; });
    // Gives the thread time to reach its wait; a result still at -1 shows that the full buffer
    // holds it back.
    QTest::qWait(100);
    QCOMPARE(result.load(), -1);
    can_frame got{};
    int drained = 0;
    while (platform::readCanFrame(fds[1], &got, 0) == platform::CanIo::Ok)
        ++drained;
    QTRY_COMPARE_WITH_TIMEOUT(result.load(), 1, 10000);
    writer.join();
    // The waiting frame may arrive during the first drain or after it, so a second drain follows
    // the join. Together they must count every queued frame plus the waiting one, with none lost
    // or doubled.
    while (platform::readCanFrame(fds[1], &got, 0) == platform::CanIo::Ok)
        ++drained;
    QCOMPARE(drained, queued + 1);
    // Fills the buffer again, so that the next writer finds no room and only the wake can end its
    // wait.
    while (::send(fds[0], &frame, sizeof frame, MSG_DONTWAIT) == ssize_t(sizeof frame)) {
    }

    // Without room, the wake ends the wait with a failed write.
    result = -1;
    std::thread stopped([&] { result = platform::writeCanFrame(fds[0], frame, wakeFd) ? 1 : 0; });
    QTest::qWait(100);
    QCOMPARE(result.load(), -1);
    // An eventfd takes writes of eight bytes, added to its counter; a counter above zero makes the
    // descriptor readable, which wakes a poll on it.
    const uint64_t one = 1;
    QCOMPARE(::write(wakeFd, &one, sizeof one), ssize_t(sizeof one));
    QTRY_COMPARE_WITH_TIMEOUT(result.load(), 0, 10000);
    stopped.join();

    ::close(wakeFd);
    platform::closeCanSocket(fds[0]);
    platform::closeCanSocket(fds[1]);
}

void PlatformSeamsTest::listeningBoardAcceptsLinkAndReportsClose()
{
    readertest::TestRoot root;
    const QString path = root.file("/tmp/can.sock");
    QString error;
    const int listenFd = platform::listenCanSeqpacket(path, &error);
    QVERIFY2(listenFd >= 0, qPrintable(error));
    // The connect succeeds before anyone accepts, because the kernel queues the connection on the
    // listening socket. That lets one thread play both sides, in the order listen, connect,
    // accept.
    const int link = platform::connectCanSeqpacket(path, &error);
    QVERIFY2(link >= 0, qPrintable(error));
    const int board = platform::acceptCanSeqpacket(listenFd, 1000);
    QVERIFY(board >= 0);

    QVERIFY(platform::writeCanFrame(link, makeFrame(0x7FF, 3)));
    can_frame frame{};
    QCOMPARE(platform::readCanFrame(board, &frame, 1000), platform::CanIo::Ok);
    QCOMPARE(frame.can_id, canid_t(0x7FF));
    // The first byte of sequence 3 is 3 * 8 + 0 = 24, so the payload crossed as well as the id.
    QCOMPARE(int(frame.data[0]), 24);

    platform::closeCanSocket(board);
    QCOMPARE(platform::readCanFrame(link, &frame, 1000), platform::CanIo::Closed);
    platform::closeCanSocket(link);
    platform::closeCanSocket(listenFd);

    // No socket was created at this path, so the connect must return -1 and give a reason.
    QCOMPARE(platform::connectCanSeqpacket(root.file("/tmp/none.sock"), &error), -1);
    QVERIFY(!error.isEmpty());
}

void PlatformSeamsTest::socketCanFailsCleanlyWithoutKernelCan()
{
    QString error;
    // The name has 18 characters, and Linux allows 15 for a network interface, so the open fails
    // on machines with CAN support too.
    const int fd = platform::openSocketCan("reader-no-such-can", &error);
    QCOMPARE(fd, -1);
    QVERIFY(!error.isEmpty());
}

void PlatformSeamsTest::serialPortTable_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("device");
    QTest::newRow("1") << 1 << "/dev/ttymxc0";
    // In the numbered ttymxc rows the device number is one below the port, so port 5 maps to
    // ttymxc4. Port 8 has a USB device of its own, and the out-of-range ports 0 and 9 share the
    // fallback ttyUSB1.
    QTest::newRow("5 printer") << 5 << "/dev/ttymxc4";
    QTest::newRow("7") << 7 << "/dev/ttymxc6";
    QTest::newRow("8") << 8 << "/dev/ttyUSB0";
    QTest::newRow("0 other") << 0 << "/dev/ttyUSB1";
    QTest::newRow("9 other") << 9 << "/dev/ttyUSB1";
}

void PlatformSeamsTest::serialPortTable()
{
    QFETCH(int, port);
    QFETCH(QString, device);
    // An override left behind by another test would hide the default mapping checked here.
    platform::clearSerialPortOverrides();
    QCOMPARE(platform::defaultSerialDevicePath(port), device);
    // The default path is the plain device name; the path handed out for opening has the current
    // root applied.
    QCOMPARE(platform::serialDevicePath(port), platform::resolvePath(device));
    QVERIFY(!platform::isSerialPortOverridden(port));
}

void PlatformSeamsTest::serialPortMapFileOverridesPerRoot()
{
    readertest::TestRoot root;
    QFile conf(root.file("/etc/serialports.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    // The line with # is skipped and the other maps port 3. The file is closed before the first
    // look-up so that the buffered text is on disk when the map is read.
    conf.write("# test map\n3=/dev/pts/77\n");
    conf.close();
    // A mapped path is taken as written, without the root before it, so that a map can name a real
    // pty of the machine.
    QCOMPARE(platform::serialDevicePath(3), QString("/dev/pts/77"));
    QVERIFY(platform::isSerialPortOverridden(3));
    // A port the file does not mention keeps its default, resolved inside this root.
    QCOMPARE(platform::serialDevicePath(4), root.file("/dev/ttymxc3"));
}

void PlatformSeamsTest::byteWrittenToMappedPtyArrives()
{
    // O_NOCTTY keeps the pty from becoming the controlling terminal of the test process. The
    // master does not block, so a missing byte cannot hang the read.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    QVERIFY(master >= 0);
    // Both calls must come before the slave is opened; a slave that is still locked cannot be
    // opened.
    QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
    const QString slaveName = QString::fromLocal8Bit(::ptsname(master));
    platform::setSerialPortOverride(5, slaveName);

    const int port = ::open(QFile::encodeName(platform::serialDevicePath(5)).constData(), O_RDWR | O_NOCTTY);
    QVERIFY(port >= 0);
    // Raw mode switches off echo, line buffering and output processing, so the terminal layer
    // passes bytes on unchanged. The current settings are read first because cfmakeraw only alters
    // some of them.
    termios tio{};
    QCOMPARE(::tcgetattr(port, &tio), 0);
    ::cfmakeraw(&tio);
    QCOMPARE(::tcsetattr(port, TCSANOW, &tio), 0);

    const unsigned char sent = 0x1B;
    QCOMPARE(::write(port, &sent, 1), ssize_t(1));
    pollfd readable{master, POLLIN, 0};
    // Waits up to two seconds for the byte, since a read on the non-blocking master would fail at
    // once if it had not arrived yet.
    QCOMPARE(::poll(&readable, 1, 2000), 1);
    unsigned char got = 0;
    QCOMPARE(::read(master, &got, 1), ssize_t(1));
    QCOMPARE(got, sent);

    ::close(port);
    ::close(master);
    platform::clearSerialPortOverrides();
}

void PlatformSeamsTest::deviceFilesWriteAndMissingOnesFail()
{
    readertest::TestRoot root;
    QVERIFY(platform::writeDeviceFile("/sys/class/backlight/backlight/brightness", "3"));
    QByteArray value;
    QVERIFY(platform::readDeviceFile("/sys/class/backlight/backlight/brightness", &value));
    QCOMPARE(value, QByteArray("3"));

    // The expected warning has to be registered before the call that prints it; the test also
    // fails if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("device file not writable"));
    QVERIFY(!platform::writeDeviceFile("/sys/class/gpio/gpio99/value", "1"));
    // A failed write must not create the file, as an ordinary open for writing would, or a missing
    // device would appear to exist from then on.
    QVERIFY(!QFile::exists(root.file("/sys/class/gpio/gpio99/value")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("device file not readable"));
    QVERIFY(!platform::readDeviceFile("/sys/class/gpio/gpio99/value", &value));
}

void PlatformSeamsTest::readerClockTakesTheStandInClocksTime_data()
{
    QTest::addColumn<QDateTime>("set");
    // Each row has to lie more than a minute from the machine's present time, because the test
    // uses that distance to show that the machine's clock was left alone.
    QTest::newRow("years ahead") << QDateTime(QDate(2031, 7, 15), QTime(9, 30, 45));
    QTest::newRow("years back") << QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6));
    QTest::newRow("leap day at midnight") << QDateTime(QDate(2024, 2, 29), QTime(0, 0));
}

// "hwclock -s" in a desktop root: the machine's clock stays, the reader's takes the stand-in's time, at once
// and when the root is entered again (as a restarted program reads it).
void PlatformSeamsTest::readerClockTakesTheStandInClocksTime()
{
    using platform::ReaderClock;
    QFETCH(QDateTime, set);
    readertest::TestRoot root;
    platform::CommandRunner::clearRecordedCalls();
    // A new root starts without an offset, so the shift seen later comes from this test's record
    // alone.
    QCOMPARE(ReaderClock::offsetMs(), qint64(0));
    QVERIFY(readertest::writeFileBytes(root.file("/dev/rtc0"), rtcRecord(set)));

    QVERIFY(ReaderClock::setSystemClockFromRtc());
    // Started right after the clock is set, so its elapsed time is what the reader's clock should
    // have gained on the set time.
    QElapsedTimer since;
    since.start();
    QCOMPARE(platform::CommandRunner::recordedCalls(), QStringList{QStringLiteral("hwclock -s")});
    QString failures = readsAreAt(set, since);
    QVERIFY2(failures.isEmpty(), qPrintable(failures));
    QVERIFY(qAbs(QDateTime::currentDateTime().msecsTo(set)) > 60000); // the machine's own clock is not set

    {
        // Another root keeps its own clock: none set there.
        readertest::TestRoot other;
        QCOMPARE(ReaderClock::offsetMs(), qint64(0));
        QVERIFY(qAbs(ReaderClock::now().msecsTo(QDateTime::currentDateTime())) < 1000);
    }
    // The first root is current again and must give its own time, moved on by what passed
    // meanwhile, so the timer is not restarted.
    failures = readsAreAt(set, since);
    QVERIFY2(failures.isEmpty(), qPrintable(failures));
}

void PlatformSeamsTest::standInWithoutATimeLeavesTheReaderClock_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("empty") << QByteArray();
    // Twenty bytes hold only five of the record's nine four-byte fields, so the year is missing.
    QTest::newRow("short") << QByteArray(20, '\0');
    // Months count from 0, so 12 is one past December; the year 130 stands for 2030 and is valid,
    // which leaves the month as the only fault.
    QTest::newRow("month 13") << readertest::rawWordsLe({0, 0, 12, 1, 12, 130, 0, 0, 0});
    // Hours run from 0 to 23, so 24 is out of range while the rest of the record is valid.
    QTest::newRow("hour 24") << readertest::rawWordsLe({0, 0, 24, 1, 0, 130, 0, 0, 0});
}

void PlatformSeamsTest::standInWithoutATimeLeavesTheReaderClock()
{
    using platform::ReaderClock;
    QFETCH(QByteArray, record);
    readertest::TestRoot root;
    const QDateTime set(QDate(2030, 1, 2), QTime(3, 4, 5));
    QVERIFY(readertest::writeFileBytes(root.file("/dev/rtc0"), rtcRecord(set)));
    QVERIFY(ReaderClock::setSystemClockFromRtc());
    QElapsedTimer since;
    since.start();
    // A good setting comes first, so that there is a kept offset which the bad record could spoil;
    // its bytes are compared again at the end.
    const QByteArray kept = readertest::fileBytes(root.file("/etc/clock-offset"));
    QVERIFY(QFile::exists(root.file("/etc/clock-offset")));

    QVERIFY(readertest::writeFileBytes(root.file("/dev/rtc0"), record));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("stand-in real-time clock holds no valid time"));
    QVERIFY(!ReaderClock::setSystemClockFromRtc());
    // The timer still runs from the good setting, so the clock must have gone on from there,
    // neither reset nor stopped by the refused record.
    const QString failures = readsAreAt(set, since);
    QVERIFY2(failures.isEmpty(), qPrintable(failures));
    QCOMPARE(readertest::fileBytes(root.file("/etc/clock-offset")), kept);
}

// On the instrument the reader's clock is the system clock, whatever a desktop root kept; a recorded
// "hwclock -s" there (a test that forces recording) changes nothing.
void PlatformSeamsTest::instrumentRootReadsTheSystemClock()
{
    using platform::ReaderClock;
    readertest::TestRoot root;
    QVERIFY(readertest::writeFileBytes(root.file("/dev/rtc0"), rtcRecord(QDateTime(QDate(2030, 1, 2), QTime(3, 4)))));
    QVERIFY(ReaderClock::setSystemClockFromRtc());
    // The desktop offset must differ from zero here, or the zero read under "/" would prove
    // nothing.
    QVERIFY(ReaderClock::offsetMs() != 0);

    const QString previous = platform::rootPath();
    platform::setRootPath("/");
    // Needed before the clock call: under "/" the runner would otherwise run hwclock and set the
    // machine's real clock.
    platform::CommandRunner::setRecordOnly(true);
    platform::CommandRunner::clearRecordedCalls();
    // The results are kept in variables and checked only after the flag and root are restored, so
    // that a failing check cannot leave the process under "/".
    const bool set = ReaderClock::setSystemClockFromRtc();
    const qint64 offset = ReaderClock::offsetMs();
    const QDateTime read = ReaderClock::now();
    platform::CommandRunner::setRecordOnly(false);
    platform::setRootPath(previous);
    QVERIFY(set);
    QCOMPARE(platform::CommandRunner::recordedCalls(), QStringList{QStringLiteral("hwclock -s")});
    QCOMPARE(offset, qint64(0));
    QVERIFY(qAbs(read.msecsTo(QDateTime::currentDateTime())) < 1000);
    QVERIFY(ReaderClock::offsetMs() != 0); // the desktop root's own again
}

// An aborted look-up and one whose context is gone are not answered; the others once each.
void PlatformSeamsTest::lookUpAnswersOnlyLiveRequestsOnce()
{
    using platform::NetworkProbe;
    QHash<QString, int> answers;
    // Builds one callback per name. The name is captured by copy because the parameter is gone
    // when the answer comes, while the counter is captured by reference and must outlive the
    // look-ups.
    const auto count = [&answers](const QString &name) {
        return [&answers, name](const QHostInfo &info) {
            // The first answer inserts the name with 0 and raises it to 1. A name that is absent
            // at the end therefore means that its callback did not run.
            answers[name] += 1;
            QCOMPARE(info.error(), QHostInfo::NoError);
        };
    };
    // Declared after the counter, so it is destroyed first and no answer tied to it can reach a
    // counter that is already gone.
    QObject context;
    // A first answer fills the host cache: the later ones are queued in the order asked.
    NetworkProbe::lookUpHost(QStringLiteral("localhost"), &context, count(QStringLiteral("first")));
    // Reading with value() adds no entry for a name not yet answered, which the exact comparison
    // at the end relies on.
    QTRY_COMPARE_WITH_TIMEOUT(answers.value(QStringLiteral("first")), 1, 20000);

    const int aborted =
        NetworkProbe::lookUpHost(QStringLiteral("localhost"), &context, count(QStringLiteral("aborted")));
    auto gone = std::make_unique<QObject>();
    NetworkProbe::lookUpHost(QStringLiteral("localhost"), gone.get(), count(QStringLiteral("gone")));
    NetworkProbe::lookUpHost(QStringLiteral("localhost"), &context, count(QStringLiteral("last")));
    // No events are processed between the requests and this point, so the abort and the deletion
    // below both come before any queued answer is delivered.
    NetworkProbe::abortLookUp(aborted);
    gone.reset();
    QTRY_COMPARE_WITH_TIMEOUT(answers.value(QStringLiteral("last")), 1, 20000);
    // The last request was queued after the other two, so its answer shows that their turn has
    // passed; this also delivers anything still posted before the counts are compared.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(answers, (QHash<QString, int>{{QStringLiteral("first"), 1}, {QStringLiteral("last"), 1}}));
    // Nothing of the answered look-ups is left behind in the context.
    QTRY_VERIFY_WITH_TIMEOUT(context.children().isEmpty(), 20000);
}

READER_CORE_TEST_MAIN(PlatformSeamsTest)
#include "tst_platformseams.moc"
