#pragma once

#include <QDateTime>

#include <cstdint>

// The packed 32-bit date-time of records and frames exchanged with the host PC, the board, the scanners
// and the maker's server: sec | min << 6 | hour << 12 | day << 17 | month << 22 | (year - 2010) << 26,
// taken modulo 2^32 (years 2010..2073 round-trip). Stateless; callable from any thread.

constexpr int kPackedDateTimeBaseYear = 2010;

// The packed value of the date-time as shown (its own time spec). A year outside 2010..2073 lands in the
// top six bits modulo 64. An invalid date-time packs to 0 rather than to a stamp of the year 2010 - 2010.
uint32_t packDateTime(const QDateTime &dateTime);

// The local date-time of a packed value; invalid when its fields do not form a valid date and time
// (month 0 or 13..15, day 0 or past the month's end, hour 24..31, minute or second 60..63).
QDateTime unpackDateTime(uint32_t packed);
