#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

// Float comparison for tables of computed numbers: equal within a few units in the last place, so a test
// holds the exact arithmetic of a formula (single against double precision shows up in the last digits)
// without depending on a compiler's last-bit choices. NaN equals nothing.
namespace readertest {

inline int64_t floatOrder(float value)
{
    int32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    // Map the sign-magnitude bit patterns onto one increasing integer line.
    return bits < 0 ? int64_t(INT32_MIN) - int64_t(bits) : int64_t(bits);
}

inline bool floatsClose(float actual, float expected, int ulps = 2)
{
    if (std::isnan(actual) || std::isnan(expected))
        return false;
    if (actual == expected)
        return true;
    const int64_t distance = floatOrder(actual) - floatOrder(expected);
    return (distance < 0 ? -distance : distance) <= ulps;
}

} // namespace readertest

// QVERIFY2 with both numbers in the message.
#define READER_COMPARE_FLOAT(actual, expected)                                                                         \
    do {                                                                                                               \
        const float readerActual_ = (actual);                                                                          \
        const float readerExpected_ = (expected);                                                                      \
        QVERIFY2(readertest::floatsClose(readerActual_, readerExpected_),                                              \
                 qPrintable(QStringLiteral("actual %1, expected %2")                                                   \
                                .arg(double(readerActual_), 0, 'g', 9)                                                 \
                                .arg(double(readerExpected_), 0, 'g', 9)));                                            \
    } while (false)
