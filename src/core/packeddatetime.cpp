/*
 * Packs a date and time into 32 bits and back, to the whole second. From the lowest bit: second 6,
 * minute 6, hour 5, day 5, month 4 and years since the base year 6, which spans 64 years.
 */
#include "packeddatetime.h"

uint32_t packDateTime(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return 0;
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    const uint32_t yearOffset = uint32_t(date.year() - kPackedDateTimeBaseYear);
    return uint32_t(time.second()) + (uint32_t(time.minute()) << 6) + (uint32_t(time.hour()) << 12) +
           (uint32_t(date.day()) << 17) + (uint32_t(date.month()) << 22) + (yearOffset << 26);
}

QDateTime unpackDateTime(uint32_t packed)
{
    const int second = int(packed & 0x3F);
    const int minute = int((packed >> 6) & 0x3F);
    const int hour = int((packed >> 12) & 0x1F);
    const int day = int((packed >> 17) & 0x1F);
    const int month = int((packed >> 22) & 0x0F);
    const int year = kPackedDateTimeBaseYear + int(packed >> 26);
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    // A packed 0 has month 0 and day 0, so the value packDateTime() gives for an invalid time
    // comes back invalid.
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time);
}
