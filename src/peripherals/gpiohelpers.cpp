#include "gpiohelpers.h"

#include "platform/commandrunner.h"
#include "platform/readerclock.h"
#include "platform/rootpath.h"

#include <QDebug>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <fcntl.h>
#include <linux/rtc.h>
#include <mutex>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

const char kGpioExportPath[] = "/sys/class/gpio/export";
const char kGpioDirectionOut[] = "out";
const char kPwmExportPath[] = "/sys/class/pwm/pwmchip4/export";
const char kPwmPeriodPath[] = "/sys/class/pwm/pwmchip4/pwm0/period";
const char kPwmDutyPath[] = "/sys/class/pwm/pwmchip4/pwm0/duty_cycle";
const char kPwmEnablePath[] = "/sys/class/pwm/pwmchip4/pwm0/enable";
const char kRtcPath[] = "/dev/rtc0";
const char kTimestampPath[] = "/etc/timestamp";

// The PWM driver takes the character with its terminating zero.
const char kPwmOn[] = "1";
const char kPwmOff[] = "0";
const char kPwmChannel[] = "0";

constexpr BeepParams kBeepTimes{0, 300, 40};
constexpr int kExitWaitMs = 2000;

enum class FileWrite
{
    Done,
    OpenFailed,
    WriteFailed
};

// One open-write-close of a device attribute, with errno telling why it failed. Never creates the file
// (a missing attribute means a missing device) and never blocks (a FIFO without reader fails at once).
// Touches no Qt object, so a beep thread may call it while the process exits.
FileWrite writeDeviceBytes(const std::string &path, const char *bytes, size_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return FileWrite::OpenFailed;
    ssize_t n;
    do {
        n = ::write(fd, bytes, size);
    } while (n < 0 && errno == EINTR);
    const int writeError = n < 0 ? errno : EIO;
    ::close(fd);
    if (n != ssize_t(size)) {
        errno = writeError;
        return FileWrite::WriteFailed;
    }
    return FileWrite::Done;
}

std::string devicePath(const QString &path)
{
    return QFile::encodeName(platform::resolvePath(path)).toStdString();
}

// Writes one attribute and logs a failure as "<failText> <path>: <reason>". An export whose write fails
// (the pin or channel is exported already) is not a failure.
int writeAttribute(const QString &path, const QByteArray &bytes, const char *failText, bool ignoreWriteFailure = false)
{
    const std::string resolved = devicePath(path);
    const FileWrite result = writeDeviceBytes(resolved, bytes.constData(), size_t(bytes.size()));
    if (result == FileWrite::Done || (result == FileWrite::WriteFailed && ignoreWriteFailure))
        return 0;
    const QString reason = qt_error_string(errno);
    qWarning("%s %s: %s", failText, resolved.c_str(), qPrintable(reason));
    return -1;
}

QByteArray withZero(const char *text)
{
    return QByteArray(text, int(qstrlen(text)) + 1);
}

// Counts the beep threads and lets them be ended early. Created (on the first beep) after the root path
// it depends on, so at exit it is destroyed first and its destructor stops and waits for the threads while
// everything they use still exists.
class BeepTracker
{
public:
    ~BeepTracker() { stopAll(kExitWaitMs); }

    void started()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_active;
    }

    void finished()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        --m_active;
        m_changed.notify_all();
    }

    uint64_t generation()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_generation;
    }

    // Sleeps `ms`; false when the beeps of `generation` were stopped meanwhile.
    bool sleepFor(int ms, uint64_t generation)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return !m_changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_generation != generation; });
    }

    bool stopAll(int timeoutMs)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_generation;
        m_changed.notify_all();
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_active == 0; });
    }

    bool waitIdle(int timeoutMs)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_active == 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_active = 0;
    uint64_t m_generation = 0;
};

BeepTracker &beepTracker()
{
    static BeepTracker tracker;
    return tracker;
}

void switchBuzzer(const std::string &enablePath, const char *state)
{
    // Console only: this may run while the process exits and Qt's logging is gone.
    if (writeDeviceBytes(enablePath, state, 2) == FileWrite::OpenFailed)
        std::fputs("failed enable pwm\n", stderr);
}

void runBeeps(const std::string &enablePath, BeepParams params, BeepTracker &tracker)
{
    const uint64_t generation = tracker.generation();
    for (int32_t i = 0; i < params.count; ++i) {
        switchBuzzer(enablePath, kPwmOn);
        const bool slept = tracker.sleepFor(params.onMs, generation);
        switchBuzzer(enablePath, kPwmOff);
        if (!slept || !tracker.sleepFor(params.offMs, generation))
            return;
    }
}

int startBeeps(BeepParams params)
{
    // Path first, tracker second: see BeepTracker.
    const std::string enablePath = devicePath(kPwmEnablePath);
    BeepTracker &tracker = beepTracker();
    tracker.started();
    try {
        std::thread([enablePath, params, &tracker] {
            runBeeps(enablePath, params, tracker);
            tracker.finished();
        }).detach();
    } catch (const std::system_error &error) {
        tracker.finished();
        qWarning("create thread error!: %s", error.what());
        return error.code().value();
    }
    return 0;
}

bool isLeapYear(int64_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The clock driver's own check (rtc_valid_tm), applied where a plain file stands in for the clock.
bool rtcTimeValid(const rtc_time &tm)
{
    static const int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (tm.tm_year < 70 || tm.tm_mon < 0 || tm.tm_mon > 11)
        return false;
    const int monthDays = kMonthDays[tm.tm_mon] + (tm.tm_mon == 1 && isLeapYear(int64_t(tm.tm_year) + 1900));
    return tm.tm_mday >= 1 && tm.tm_mday <= monthDays && tm.tm_hour >= 0 && tm.tm_hour < 24 && tm.tm_min >= 0 &&
           tm.tm_min < 60 && tm.tm_sec >= 0 && tm.tm_sec < 60;
}

void putLe32(unsigned char *out, int32_t value)
{
    const uint32_t bits = uint32_t(value);
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<unsigned char>(bits >> (8 * i));
}

// Outside the instrument's root a regular file stands in for the clock; it keeps the record the driver
// would have taken, field by field.
bool isFakeClock(int fd)
{
    struct stat status{};
    return !platform::isDeviceRoot() && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

int writeFakeClock(int fd, const rtc_time &tm)
{
    if (!rtcTimeValid(tm)) {
        errno = EINVAL;
        return -1;
    }
    const int32_t fields[] = {tm.tm_sec,  tm.tm_min,  tm.tm_hour, tm.tm_mday, tm.tm_mon,
                              tm.tm_year, tm.tm_wday, tm.tm_yday, tm.tm_isdst};
    unsigned char record[sizeof(fields)];
    for (size_t i = 0; i < sizeof(fields) / sizeof(fields[0]); ++i)
        putLe32(record + 4 * i, fields[i]);
    if (::pwrite(fd, record, sizeof(record), 0) != ssize_t(sizeof(record)) || ::ftruncate(fd, sizeof(record)) != 0)
        return -1;
    return 0;
}

int setClock(int fd, int64_t hour, int64_t min, int64_t sec, int64_t year, int64_t month, int64_t day)
{
    const int64_t values[] = {hour, min, sec, year - 1900, month - 1, day};
    for (int64_t value : values) {
        if (value < INT_MIN || value > INT_MAX) {
            errno = EINVAL; // a driver refuses these as well; the record cannot even hold them
            return -1;
        }
    }
    rtc_time tm{};
    tm.tm_sec = int(sec);
    tm.tm_min = int(min);
    tm.tm_hour = int(hour);
    tm.tm_mday = int(day);
    tm.tm_mon = int(month - 1);
    tm.tm_year = int(year - 1900);
    if (::ioctl(fd, RTC_SET_TIME, &tm) == 0)
        return 0;
    if (errno == ENOTTY && isFakeClock(fd))
        return writeFakeClock(fd, tm);
    return -1;
}

void writeTimestamp()
{
    // Equivalent of `date -u +%4Y%2m%2d%2H%2M%2S > /etc/timestamp`, read back at boot.
    QFile file(platform::resolvePath(kTimestampPath));
    const QByteArray stamp = platform::ReaderClock::nowUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(stamp + '\n') != stamp.size() + 1)
        qWarning("cannot write %s", qPrintable(file.fileName()));
}

} // namespace

int gpio_write(int pin, int value)
{
    const QByteArray pinText = QByteArray::number(pin);
    if (writeAttribute(kGpioExportPath, pinText, "open export:", true) != 0)
        return -1;
    const QString pinFolder = QStringLiteral("/sys/class/gpio/gpio%1/").arg(pin);
    if (writeAttribute(pinFolder + QLatin1String("direction"), kGpioDirectionOut, "open direction:") != 0)
        return -1;
    return writeAttribute(pinFolder + QLatin1String("value"), value != 0 ? "1" : "0", "open gpio:");
}

int pwm_export()
{
    return writeAttribute(kPwmExportPath, withZero(kPwmChannel), "Failed export PWM", true);
}

int pwm_set_duty(int duty)
{
    // Period first, so that any duty up to the period is accepted.
    if (writeAttribute(kPwmPeriodPath, QByteArray::number(kPwmPeriodNs), "Failed set PWM period") != 0)
        return -1;
    return writeAttribute(kPwmDutyPath, QByteArray::number(duty), "failed set pwm cycle");
}

int pwm_enable()
{
    return writeAttribute(kPwmEnablePath, withZero(kPwmOn), "failed enable pwm");
}

int buzzer_beep(int ms)
{
    return startBeeps(BeepParams{1, ms, 0});
}

int buzzer_beep_times(int count)
{
    BeepParams params = kBeepTimes;
    params.count = count;
    return startBeeps(params);
}

int buzzer_thread(BeepParams params)
{
    const std::string enablePath = devicePath(kPwmEnablePath);
    runBeeps(enablePath, params, beepTracker());
    return 0;
}

void buzzer_stop_all()
{
    beepTracker().stopAll(kExitWaitMs);
}

bool buzzer_wait_idle(int timeoutMs)
{
    return beepTracker().waitIdle(timeoutMs);
}

int buzzer_sound_level_duty(int level)
{
    switch (level) {
    case 1:
        return 0;
    case 2:
        return 500000;
    case 3:
        return 100000;
    default:
        return -1;
    }
}

int buzzer_set_sound_level(int level)
{
    const int duty = buzzer_sound_level_duty(level);
    return duty < 0 ? 0 : pwm_set_duty(duty);
}

int rtc_set_time(int hour, int min, int sec, int year, int month, int day)
{
    const std::string path = devicePath(kRtcPath);
    const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const QString reason = qt_error_string(errno);
        qWarning("cannot open the real-time clock %s: %s", path.c_str(), qPrintable(reason));
        return 0;
    }
    const int result = setClock(fd, hour, min, sec, year, month, day);
    const int error = errno;
    ::close(fd);
    if (result != 0) {
        qWarning("RTC_SET_TIME ioctl: %s", qPrintable(qt_error_string(error)));
        return 0;
    }

    // Their failures do not undo the clock that is already set.
    platform::ReaderClock::setSystemClockFromRtc();
    writeTimestamp();
    platform::syncDisks();
    return 1;
}
