#include "readerclock.h"

#include "platform/commandrunner.h"
#include "platform/rootpath.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>

#include <atomic>
#include <chrono>

namespace platform {
namespace {

const char kRtcPath[] = "/dev/rtc0";
const char kOffsetPath[] = "/etc/clock-offset";

// rtc_time's first six fields: seconds, minutes, hours, day of month, month 0..11, years since 1900.
constexpr int kRtcFields = 6;

std::atomic<qint64> g_offsetMs{0};
std::atomic<bool> g_offsetLoaded{false};

qint64 offset()
{
    if (!g_offsetLoaded.load())
        ReaderClock::reloadOffset();
    return g_offsetMs.load();
}

qint32 le32At(const QByteArray &bytes, int at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return qint32(value);
}

// The stand-in clock's time, as hwclock reads a clock kept in local time; invalid when the file holds none.
QDateTime standInRtcTime()
{
    QFile file(resolvePath(QString::fromLatin1(kRtcPath)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray record = file.read(4 * kRtcFields);
    if (record.size() < 4 * kRtcFields)
        return {};
    qint32 fields[kRtcFields];
    for (int i = 0; i < kRtcFields; ++i)
        fields[i] = le32At(record, 4 * i);
    const QDate date(fields[5] + 1900, fields[4] + 1, fields[3]);
    const QTime time(fields[2], fields[1], fields[0]);
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::LocalTime);
}

bool keepOffset(qint64 offsetMs)
{
    QSaveFile file(resolvePath(QString::fromLatin1(kOffsetPath)));
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(offsetMs) + '\n') < 0 || !file.commit()) {
        qWarning() << "cannot keep the clock offset in" << file.fileName();
        return false;
    }
    return true;
}

} // namespace

QDateTime ReaderClock::now()
{
    const qint64 ms = offset();
    // The seam itself is the one place that reads Qt's clock.
    return ms == 0 ? QDateTime::currentDateTime()
                   : QDateTime::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch() + ms);
}

QDateTime ReaderClock::nowUtc()
{
    return QDateTime::fromMSecsSinceEpoch(currentMSecsSinceEpoch(), Qt::UTC);
}

QDate ReaderClock::currentDate()
{
    return now().date();
}

QTime ReaderClock::currentTime()
{
    return now().time();
}

qint64 ReaderClock::currentMSecsSinceEpoch()
{
    return QDateTime::currentMSecsSinceEpoch() + offset();
}

qint64 ReaderClock::currentSecsSinceEpoch()
{
    return currentMSecsSinceEpoch() / 1000;
}

qint64 ReaderClock::currentMicrosSinceEpoch()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count() + offset() * 1000;
}

bool ReaderClock::setSystemClockFromRtc()
{
    const CommandResult result = CommandRunner::run(QStringLiteral("hwclock"), {QStringLiteral("-s")});
    if (!result.recordedOnly)
        return result.started && result.exitCode == 0;
    // Recorded only on the instrument too when a test asks for it; its clock is then left alone.
    if (isDeviceRoot())
        return true;
    const QDateTime rtc = standInRtcTime();
    if (!rtc.isValid()) {
        qWarning() << "the stand-in real-time clock holds no valid time; the reader's clock is left as it was";
        return false;
    }
    const qint64 newOffset = rtc.toMSecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch();
    g_offsetMs.store(newOffset);
    g_offsetLoaded.store(true);
    // The clock is set even when the offset cannot be kept; it then lasts until the program ends.
    keepOffset(newOffset);
    return true;
}

void ReaderClock::reloadOffset()
{
    qint64 loaded = 0;
    if (!isDeviceRoot()) {
        QFile file(resolvePath(QString::fromLatin1(kOffsetPath)));
        if (file.open(QIODevice::ReadOnly)) {
            bool ok = false;
            loaded = file.readLine().trimmed().toLongLong(&ok);
            if (!ok) {
                qWarning() << "clock offset unreadable, taken as 0:" << file.fileName();
                loaded = 0;
            }
        }
    }
    g_offsetMs.store(loaded);
    g_offsetLoaded.store(true);
}

qint64 ReaderClock::offsetMs()
{
    return offset();
}

} // namespace platform
