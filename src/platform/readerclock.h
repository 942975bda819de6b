#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// The reader's wall clock: the one answer to "what time is it" for every screen, record, receipt, export,
// upload and log line. On the instrument (root "/") it is the system clock, which "hwclock -s" sets from the
// real-time clock. In a desktop or test root the real-time clock is a plain file that no command reads, so
// setting the system clock from it keeps the difference between the time it holds and the machine's time in
// "<root>/etc/clock-offset"; the reader's clock is the machine's time plus that difference, so what a user set
// shows at once and after a restart while the machine's own clock stays as it was.
// Elapsed times and time-outs are not read here: they take a monotonic clock (QElapsedTimer), which setting the
// date must never move. Every function is thread-safe; the offset is one atomic, read from the root when the
// root is set and at first use.
namespace platform {

class ReaderClock
{
public:
    static QDateTime now(); // local time
    static QDateTime nowUtc();
    static QDate currentDate();
    static QTime currentTime();
    static qint64 currentMSecsSinceEpoch();
    static qint64 currentSecsSinceEpoch();
    static qint64 currentMicrosSinceEpoch();

    // "hwclock -s": sets the system clock from the real-time clock "/dev/rtc0". On the instrument the command
    // runs; elsewhere it is recorded (see CommandRunner) and the stand-in clock's record (the kernel's rtc_time,
    // nine 32-bit little-endian fields, local time as hwclock takes it) gives the new offset, kept in the root.
    // False when the command failed, or when the stand-in holds no valid time (the offset is left as it was).
    static bool setSystemClockFromRtc();

    // Reads the offset kept in the current root again (0 on the instrument or when none is kept): start-up,
    // and each time the root changes.
    static void reloadOffset();
    // Milliseconds the reader's clock is ahead of the machine's (0 on the instrument).
    static qint64 offsetMs();
};

} // namespace platform
