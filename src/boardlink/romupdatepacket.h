#pragma once

#include <cstdint>

// What the two update exchanges (board firmware over CAN, program over the host UART) share: packets open
// with 0xAA 0x55 and close with the 8-bit sum of the bytes before the sum.
namespace romupdate {

inline constexpr uint8_t kSync0 = 0xAA;
inline constexpr uint8_t kSync1 = 0x55;

inline uint8_t byteSum(const void *bytes, int count)
{
    const auto *p = static_cast<const uint8_t *>(bytes);
    unsigned sum = 0;
    for (int i = 0; i < count; ++i)
        sum += p[i];
    return static_cast<uint8_t>(sum & 0xFF);
}

} // namespace romupdate
