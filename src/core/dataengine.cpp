/*
 * Presets the second motor block and keeps the device identifier as text and as bytes, both
 * replaced under one mutex; readers get copies, so neither form is seen half written.
 */
#include "dataengine.h"

#include "core/littleendian.h"

#include <algorithm>

CDataEngine::CDataEngine()
{
    // Stored low byte first: byte 4 becomes 0xA4 and byte 5 becomes 0xB1.
    writeU16le(data_MotorParamsEx, kMotorParamsExFieldsOffset, kMotorParamsExDefaultFields);
}

CDataEngine::~CDataEngine() = default;

void CDataEngine::setDeviceId(const QByteArray &hexText)
{
    const QByteArray text = hexText.left(int(sizeof data_deviceIdText) - 1);
    const QByteArray bytes = QByteArray::fromHex(text);
    std::lock_guard<std::mutex> locker(data_deviceIdMutex);
    // Clearing all 17 characters first leaves a terminating zero after the text, at most 16 long,
    // and removes the tail of a longer earlier one.
    std::fill(std::begin(data_deviceIdText), std::end(data_deviceIdText), '\0');
    std::copy(text.cbegin(), text.cend(), data_deviceIdText);
    for (int i = 0; i < int(sizeof data_deviceId); ++i)
        data_deviceId[i] = i < bytes.size() ? uint8_t(bytes[i]) : 0;
}

std::array<char, 17> CDataEngine::deviceIdText() const
{
    std::array<char, 17> text;
    std::lock_guard<std::mutex> locker(data_deviceIdMutex);
    std::copy(std::begin(data_deviceIdText), std::end(data_deviceIdText), text.begin());
    return text;
}

std::array<uint8_t, 8> CDataEngine::deviceIdBytes() const
{
    std::array<uint8_t, 8> bytes;
    std::lock_guard<std::mutex> locker(data_deviceIdMutex);
    std::copy(std::begin(data_deviceId), std::end(data_deviceId), bytes.begin());
    return bytes;
}
