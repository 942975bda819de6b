/*
 * Checks the pin, buzzer and clock helpers by giving them ordinary files, FIFOs and links in place
 * of the kernel's device files, then reading back what was written. Each test builds a TestRoot of
 * its own, asks root.file() where a device path lies in it, and calls a helper that takes no path.
 * The helpers answer through return codes and warnings, so a failing case registers the expected
 * warning before the call. A buzzer sound can go on in the background after its call returns,
 * which is why the tests wait for idle before they read the final state.
 */
#include "fiforecorder.h"
#include "testfiles.h"
#include "testroot.h"

#include "peripherals/gpiohelpers.h"
#include "platform/commandrunner.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kEnable = "/sys/class/pwm/pwmchip4/pwm0/enable";
// The length is given because a QByteArray built from a plain C string stops at the first NUL, and
// here the NUL belongs to the written text: two bytes, not one.
const QByteArray kOn("1\0", 2);
const QByteArray kOff("0\0", 2);

QByteArray contents(const QString &path)
{
    // The marker for a file that cannot be opened keeps a missing file apart from an empty one
    // when a comparison fails.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // Opening for writing creates the file but not its folders, so these come first. An existing
    // file is emptied before the bytes go in.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The pin folder the kernel makes when a pin is exported.
bool makePinFolder(const readertest::TestRoot &root, int pin)
{
    // The starting values differ from those of an output pin set to 1, so a call that writes
    // nothing is noticed.
    const QString folder = root.file(QString("/sys/class/gpio/gpio%1/").arg(pin));
    return writeFile(folder + "direction", "in") && writeFile(folder + "value", "0");
}

} // namespace

class GpioHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests, except init and cleanup, which run around each test
    // row, and the _data slots, which fill the table for the test of the same name.
    void init();
    void cleanup();

    void gpioWriteExportsPinAndSetsOutput_data();
    void gpioWriteExportsPinAndSetsOutput();
    void gpioWriteGoesOnWhenPinIsExportedAlready();
    void gpioWriteFailsCleanlyOnMissingFile_data();
    void gpioWriteFailsCleanlyOnMissingFile();

    void pwmFilesGetTheirTexts();
    void pwmFailsCleanlyOnMissingFile_data();
    void pwmFailsCleanlyOnMissingFile();
    void soundLevelChoosesDuty_data();
    void soundLevelChoosesDuty();

    void beepSequenceTogglesEnableInOrder_data();
    void beepSequenceTogglesEnableInOrder();
    void beepReturnsAtOnceAndEndsSilent();
    void beepTimesSoundsCountBeepsOnItsOwnThread();
    void beepWithoutEnableFileRunsToItsEnd();
    void stopAllEndsLongBeepSilently();

    void rtcWritesDriverRecordAndSetsSystemClock();
    void rtcRefusesImpossibleValues_data();
    void rtcRefusesImpossibleValues();
    void rtcWithoutDeviceFails();
    void rtcDeviceRefusingTheRequestFails();
};

void GpioHelpersTest::init()
{
    // The recorded commands live outside the test object, so a command from an earlier test would
    // otherwise spoil the checks for an empty list.
    platform::CommandRunner::clearRecordedCalls();
}

void GpioHelpersTest::cleanup()
{
    // No beep may outlive the root it writes into.
    QVERIFY(buzzer_wait_idle(5000));
}

void GpioHelpersTest::gpioWriteExportsPinAndSetsOutput_data()
{
    QTest::addColumn<int>("pin");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("wifi enable off") << 44 << 0 << QByteArray("0");
    QTest::newRow("code reader on") << 1 << 1 << QByteArray("1");
    // A value other than 0 or 1 is not passed through: for 5 the value file must hold 1.
    QTest::newRow("any non-zero is 1") << 27 << 5 << QByteArray("1");
}

void GpioHelpersTest::gpioWriteExportsPinAndSetsOutput()
{
    QFETCH(int, pin);
    QFETCH(int, value);
    QFETCH(QByteArray, expected);
    readertest::TestRoot root;
    // No kernel reacts to the write to export here, so the pin folder must stand before gpio_write
    // needs direction and value.
    QVERIFY(makePinFolder(root, pin));

    QCOMPARE(gpio_write(pin, value), 0);
    QCOMPARE(contents(root.file("/sys/class/gpio/export")), QByteArray::number(pin));
    const QString folder = root.file(QString("/sys/class/gpio/gpio%1/").arg(pin));
    QCOMPARE(contents(folder + "direction"), QByteArray("out"));
    QCOMPARE(contents(folder + "value"), expected);
}

void GpioHelpersTest::gpioWriteGoesOnWhenPinIsExportedAlready()
{
    readertest::TestRoot root;
    QVERIFY(makePinFolder(root, 44));
    // The kernel refuses to export a pin twice: the export file opens, its write fails.
    const QString exportFile = root.file("/sys/class/gpio/export");
    QVERIFY(QFile::remove(exportFile));
    // Opening /dev/full works, and each write to it ends with ENOSPC. The old file is removed
    // first because QFile::link does not replace an existing one.
    QVERIFY(QFile::link("/dev/full", exportFile));

    QCOMPARE(gpio_write(44, 1), 0);
    QCOMPARE(contents(root.file("/sys/class/gpio/gpio44/direction")), QByteArray("out"));
    QCOMPARE(contents(root.file("/sys/class/gpio/gpio44/value")), QByteArray("1"));
}

void GpioHelpersTest::gpioWriteFailsCleanlyOnMissingFile_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("message");
    // The patterns are tied to the start of the message, leave the root's own path to .* and stop
    // before the system's error text.
    QTest::newRow("export") << "/sys/class/gpio/export"
                            << "^open export: .*/sys/class/gpio/export: ";
    QTest::newRow("direction") << "/sys/class/gpio/gpio26/direction"
                               << "^open direction: .*/gpio26/direction: ";
    QTest::newRow("value") << "/sys/class/gpio/gpio26/value"
                           << "^open gpio: .*/gpio26/value: ";
}

void GpioHelpersTest::gpioWriteFailsCleanlyOnMissingFile()
{
    QFETCH(QString, missing);
    QFETCH(QString, message);
    readertest::TestRoot root;
    QVERIFY(makePinFolder(root, 26));
    QVERIFY(QFile::remove(root.file(missing)));

    // The pattern has to be registered before the call. Qt Test also fails the test if the
    // expected warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(message));
    QCOMPARE(gpio_write(26, 1), -1);
    // An open that creates files would hide the failure in a test folder, so the file must still
    // be missing afterwards.
    QVERIFY(!QFile::exists(root.file(missing)));
}

void GpioHelpersTest::pwmFilesGetTheirTexts()
{
    readertest::TestRoot root;
    QCOMPARE(pwm_export(), 0);
    QCOMPARE(contents(root.file("/sys/class/pwm/pwmchip4/export")), QByteArray("0\0", 2));

    // One call fills two files: a period of 2000000 and a duty of 100000, which is a twentieth of
    // it.
    QCOMPARE(pwm_set_duty(kBuzzerStartupDutyNs), 0);
    QCOMPARE(contents(root.file("/sys/class/pwm/pwmchip4/pwm0/period")), QByteArray("2000000"));
    QCOMPARE(contents(root.file("/sys/class/pwm/pwmchip4/pwm0/duty_cycle")), QByteArray("100000"));
    // The shorter text must replace the longer one. Without truncation, writing 0 over 100000
    // would leave 000000.
    QCOMPARE(pwm_set_duty(0), 0);
    QCOMPARE(contents(root.file("/sys/class/pwm/pwmchip4/pwm0/duty_cycle")), QByteArray("0"));

    QCOMPARE(pwm_enable(), 0);
    QCOMPARE(contents(root.file(kEnable)), kOn);
}

void GpioHelpersTest::pwmFailsCleanlyOnMissingFile_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("message");
    QTest::newRow("export") << "/sys/class/pwm/pwmchip4/export"
                            << "export"
                            << "^Failed export PWM ";
    // Period and duty are both written by pwm_set_duty, so this row and the next make the same
    // call, and the warning tells which file failed.
    QTest::newRow("period") << "/sys/class/pwm/pwmchip4/pwm0/period"
                            << "duty"
                            << "^Failed set PWM period ";
    QTest::newRow("duty") << "/sys/class/pwm/pwmchip4/pwm0/duty_cycle"
                          << "duty"
                          << "^failed set pwm cycle ";
    QTest::newRow("enable") << "/sys/class/pwm/pwmchip4/pwm0/enable"
                            << "enable"
                            << "^failed enable pwm ";
}

void GpioHelpersTest::pwmFailsCleanlyOnMissingFile()
{
    QFETCH(QString, missing);
    QFETCH(QString, call);
    QFETCH(QString, message);
    readertest::TestRoot root;
    QVERIFY(QFile::remove(root.file(missing)));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(message));
    // A text other than export or duty selects pwm_enable.
    const int result = call == "export" ? pwm_export() : call == "duty" ? pwm_set_duty(500000) : pwm_enable();
    QCOMPARE(result, -1);
    QVERIFY(!QFile::exists(root.file(missing)));
}

void GpioHelpersTest::soundLevelChoosesDuty_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("duty");
    QTest::newRow("1 silent") << 1 << QByteArray("0");
    QTest::newRow("2 default") << 2 << QByteArray("500000");
    QTest::newRow("3 short pulse") << 3 << QByteArray("100000");
    // Levels outside 1 to 3 must leave the file alone, so the 123 that the test put there is read
    // back.
    QTest::newRow("0 unchanged") << 0 << QByteArray("123");
    QTest::newRow("4 unchanged") << 4 << QByteArray("123");
}

void GpioHelpersTest::soundLevelChoosesDuty()
{
    QFETCH(int, level);
    QFETCH(QByteArray, duty);
    readertest::TestRoot root;
    const QString dutyFile = root.file("/sys/class/pwm/pwmchip4/pwm0/duty_cycle");
    QVERIFY(writeFile(dutyFile, "123"));

    QCOMPARE(buzzer_set_sound_level(level), 0);
    QCOMPARE(contents(dutyFile), duty);
    // The rows with 123 are the unknown levels. Setting one still returns 0, and only
    // buzzer_sound_level_duty reports it, with -1.
    QCOMPARE(buzzer_sound_level_duty(level), duty == "123" ? -1 : duty.toInt());
}

void GpioHelpersTest::beepSequenceTogglesEnableInOrder_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("onMs");
    QTest::addColumn<int>("offMs");
    QTest::addColumn<QByteArray>("writes");
    QTest::addColumn<int>("minMs");
    QTest::addColumn<int>("maxMs");
    // Three times 20 ms on and 10 ms off make 90 ms. The lower bound of 85 lies above the 80 ms
    // needed without a last pause, so the pause after the final beep is required too.
    QTest::newRow("three beeps") << 3 << 20 << 10 << kOn + kOff + kOn + kOff + kOn + kOff << 85 << 2000;
    QTest::newRow("one beep, no pause") << 1 << 20 << 0 << kOn + kOff << 18 << 2000;
    // With a count of zero or less nothing is written and no time is spent; even one 1000 ms beep
    // would break the 100 ms limit.
    QTest::newRow("no count") << 0 << 1000 << 1000 << QByteArray() << 0 << 100;
    QTest::newRow("negative count") << -2 << 1000 << 1000 << QByteArray() << 0 << 100;
}

void GpioHelpersTest::beepSequenceTogglesEnableInOrder()
{
    QFETCH(int, count);
    QFETCH(int, onMs);
    QFETCH(int, offMs);
    QFETCH(QByteArray, writes);
    QFETCH(int, minMs);
    QFETCH(int, maxMs);
    readertest::TestRoot root;
    // A plain file would show only the last write, while the recorder gives back the whole series
    // in order. Declared after root, it is destroyed before root.
    readertest::FifoRecorder enable(root.file(kEnable));
    QVERIFY(enable.isValid());

    QElapsedTimer timer;
    timer.start();
    // Called directly, buzzer_thread plays the sequence on the test's own thread, so the timer
    // covers all of it.
    QCOMPARE(buzzer_thread(BeepParams{count, onMs, offMs}), 0);
    QVERIFY2(timer.elapsed() >= minMs && timer.elapsed() < maxMs, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(enable.drain(), writes);
}

void GpioHelpersTest::beepReturnsAtOnceAndEndsSilent()
{
    readertest::TestRoot root;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(buzzer_beep(150), 0);
    // Returning in under 100 ms while the sound lasts 150 ms shows that the caller does not wait
    // for it.
    QVERIFY(timer.elapsed() < 100);
    QVERIFY(buzzer_wait_idle(3000));
    // The time counts from before the call, and 140 leaves 10 ms of tolerance below the 150 ms of
    // sound.
    QVERIFY2(timer.elapsed() >= 140, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(contents(root.file(kEnable)), kOff);
}

void GpioHelpersTest::beepTimesSoundsCountBeepsOnItsOwnThread()
{
    readertest::TestRoot root;
    readertest::FifoRecorder enable(root.file(kEnable));
    QVERIFY(enable.isValid());
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(buzzer_beep_times(2), 0);
    QVERIFY(timer.elapsed() < 100);
    // The bound checked next is 670 ms. Two beeps with a single pause take 640 ms, so the pause
    // after the second beep counts here as well.
    QVERIFY(buzzer_wait_idle(3000));
    // 300 ms on, 40 ms off, twice.
    QVERIFY2(timer.elapsed() >= 2 * 340 - 10, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(enable.drain(), kOn + kOff + kOn + kOff);
}

void GpioHelpersTest::beepWithoutEnableFileRunsToItsEnd()
{
    readertest::TestRoot root;
    QVERIFY(QFile::remove(root.file(kEnable)));
    QElapsedTimer timer;
    timer.start();
    // Without the enable file the sequence still keeps its timing, 2 x (20 + 5) = 50 ms against a
    // bound of 45, and the result stays 0.
    QCOMPARE(buzzer_thread(BeepParams{2, 20, 5}), 0);
    QVERIFY(timer.elapsed() >= 45);
    QCOMPARE(buzzer_beep(10), 0);
    QVERIFY(buzzer_wait_idle(3000));
    // Neither the direct call nor the background beep may create the file it failed to find.
    QVERIFY(!QFile::exists(root.file(kEnable)));
}

void GpioHelpersTest::stopAllEndsLongBeepSilently()
{
    readertest::TestRoot root;
    const QString enable = root.file(kEnable);
    QCOMPARE(buzzer_beep(3000), 0); // the beep of a finished positive test
    // Waits until the sound is on, so that the stop meets a running beep and not one that has yet
    // to start.
    QTRY_COMPARE_WITH_TIMEOUT(contents(enable), kOn, 1000);

    QElapsedTimer timer;
    timer.start();
    buzzer_stop_all();
    QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
    // A wait of 0 ms leaves no time to finish, so buzzer_stop_all itself must have seen the beep
    // end, including the off text checked next.
    QVERIFY(buzzer_wait_idle(0));
    QCOMPARE(contents(enable), kOff);

    // Later beeps are not affected.
    QCOMPARE(buzzer_beep(20), 0);
    QVERIFY(buzzer_wait_idle(2000));
}

void GpioHelpersTest::rtcWritesDriverRecordAndSetsSystemClock()
{
    readertest::TestRoot root;
    QVERIFY(writeFile(root.file("/dev/rtc0"), QByteArray()));

    // The arguments are hour, minute, second, year, month, day, and 1 means success, unlike the 0
    // of the pin and buzzer calls. November becomes 10 and 2025 becomes 125. Weekday and day of
    // the year are left at 0, although 7 November 2025 was a Friday.
    QCOMPARE(rtc_set_time(14, 5, 0, 2025, 11, 7), 1);
    // sec, min, hour, mday, mon (0..11), year - 1900, wday, yday, isdst.
    QCOMPARE(readertest::le32Fields(contents(root.file("/dev/rtc0"))),
             QVector<qint32>({0, 5, 14, 7, 10, 125, 0, 0, 0}));
    // The command hwclock -s copies the hardware clock to the system clock, so it is of use only
    // once the record has been written.
    QCOMPARE(platform::CommandRunner::recordedCalls(), QStringList({"hwclock -s"}));
    // Only the form of the time stamp is checked, fourteen digits and a line end, not the time it
    // tells.
    QVERIFY(QRegularExpression("^\\d{14}\\n$")
                .match(QString::fromLatin1(contents(root.file("/etc/timestamp"))))
                .hasMatch());

    // A second call on the same file must leave nine fields, not eighteen. The leap day is
    // accepted for 2024, while the refused rows below include 29 February 2025.
    QCOMPARE(rtc_set_time(23, 59, 59, 2024, 2, 29), 1);
    QCOMPARE(readertest::le32Fields(contents(root.file("/dev/rtc0"))),
             QVector<qint32>({59, 59, 23, 29, 1, 124, 0, 0, 0}));
}

void GpioHelpersTest::rtcRefusesImpossibleValues_data()
{
    // Each row spoils the valid time 14:05:00 on 7 November 2025, so a refusal can be traced to
    // the changed date or time.
    QTest::addColumn<QVector<int>>("time"); // hour, min, sec, year, month, day
    QTest::newRow("month 13") << QVector<int>{14, 5, 0, 2025, 13, 7};
    QTest::newRow("31 November") << QVector<int>{14, 5, 0, 2025, 11, 31};
    QTest::newRow("29 February 2025") << QVector<int>{14, 5, 0, 2025, 2, 29};
    QTest::newRow("negative hour from keypad") << QVector<int>{-1, 5, 0, 2025, 11, 7};
    QTest::newRow("minute 60") << QVector<int>{14, 60, 0, 2025, 11, 7};
    QTest::newRow("day 0") << QVector<int>{14, 5, 0, 2025, 11, 0};
    QTest::newRow("before 1970") << QVector<int>{14, 5, 0, 1969, 11, 7};
    // Taking 1900 from INT_MIN overflows an int, so this row covers a year for which the
    // conversion itself has no valid result.
    QTest::newRow("year beyond the record") << QVector<int>{14, 5, 0, INT_MIN, 11, 7};
}

void GpioHelpersTest::rtcRefusesImpossibleValues()
{
    QFETCH(QVector<int>, time);
    readertest::TestRoot root;
    QVERIFY(writeFile(root.file("/dev/rtc0"), "untouched"));

    // Impossible values end in the same warning as a request that the device turns down.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^RTC_SET_TIME ioctl: "));
    QCOMPARE(rtc_set_time(time[0], time[1], time[2], time[3], time[4], time[5]), 0);
    // The old bytes show that nothing reached the clock file, and the later steps, command and
    // time stamp, must not happen either.
    QCOMPARE(contents(root.file("/dev/rtc0")), QByteArray("untouched"));
    QVERIFY(platform::CommandRunner::recordedCalls().isEmpty());
    QVERIFY(!QFile::exists(root.file("/etc/timestamp")));
}

void GpioHelpersTest::rtcWithoutDeviceFails()
{
    readertest::TestRoot root;
    QVERIFY(QFile::remove(root.file("/dev/rtc0")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^cannot open the real-time clock .*/dev/rtc0: "));
    QCOMPARE(rtc_set_time(14, 5, 0, 2025, 11, 7), 0);
    QVERIFY(platform::CommandRunner::recordedCalls().isEmpty());
}

void GpioHelpersTest::rtcDeviceRefusingTheRequestFails()
{
    readertest::TestRoot root;
    // A device node that is no clock: the request itself fails, as on a board whose clock driver is missing.
    QVERIFY(QFile::remove(root.file("/dev/rtc0")));
    // The name must be free, since mkfifo fails on an existing file. A plain file at this path
    // takes the record, as the first clock test shows, but a FIFO does not.
    QVERIFY(::mkfifo(QFile::encodeName(root.file("/dev/rtc0")).constData(), 0600) == 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^RTC_SET_TIME ioctl: "));
    QCOMPARE(rtc_set_time(14, 5, 0, 2025, 11, 7), 0);
    QVERIFY(platform::CommandRunner::recordedCalls().isEmpty());
}

// The class is declared with Q_OBJECT in a .cpp file, so the moc output is included after it.
READER_CORE_TEST_MAIN(GpioHelpersTest)
#include "tst_gpiohelpers.moc"
