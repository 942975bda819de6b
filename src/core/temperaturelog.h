#pragma once

#include <QMetaType>

#include <array>
#include <cstdint>

// The temperature watch's sample log, and the snapshot of it carried by value with each export request so
// that a later press of the export button cannot change a workbook the worker is still writing. Plain data,
// any thread.
struct TemperatureLog
{
    static constexpr uint32_t kCapacity = 2400;

    uint32_t tempCount = 0;                // entries of temps
    uint32_t valueCount = 0;               // entries of values
    std::array<float, kCapacity> temps{};  // readings in °C, oldest first
    std::array<float, kCapacity> values{}; // beside each reading, the report's second (16-bit) value
};

Q_DECLARE_METATYPE(TemperatureLog)
