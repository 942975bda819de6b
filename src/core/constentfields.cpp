/*
 * Reads and writes the fields of the constant block in place, as little-endian values at fixed
 * byte offsets, and converts received words and C/T divisor texts. Getters and setters work
 * straight on the caller's array without taking a lock, so a write shows at once in other views of
 * that array. A divisor travels as a whole word: encodeCtDivisor builds it with its marker,
 * setCtDivisor1 or setCtDivisor2 stores it unchanged, and ctDivisorText shows only its low half.
 */
#include "core/constentfields.h"

#include "core/littleendian.h"

#include <cmath>

using namespace constentblock;

namespace {
// At this limit the value is 60000 tenths, which still fits in the 16 bits below the marker.
constexpr float kDivisorMax = 6000.0f;
constexpr float kDivisorMinMagnitude = 0.0001f;
constexpr uint32_t kDivisorOne = 10; // 1.0 in tenths
constexpr uint32_t kTenthsMask = 0xFFFFu;

bool validChannel(int channel)
{
    return channel >= 0 && channel < kArrayLength;
}
} // namespace

int32_t ConstentView::channelSelect() const
{
    return readI32le(m_block, kChannelSelect);
}

void ConstentFields::setChannelSelect(int32_t value)
{
    writeI32le(m_writable, kChannelSelect, value);
}

// Channels lie four bytes apart: channel 11 of kFluGain is at 64 + 44 = 108, just before the next
// array at 112. Channel 12 would land in that array, hence the check; `array` itself is not
// checked.
float ConstentView::gain(int array, int channel) const
{
    return validChannel(channel) ? readF32le(m_block, std::size_t(array + 4 * channel)) : 0.0f;
}

void ConstentFields::setGain(int array, int channel, float value)
{
    if (validChannel(channel))
        writeF32le(m_writable, std::size_t(array + 4 * channel), value);
}

int32_t ConstentView::motorStep() const
{
    return readI32le(m_block, kMotorStep);
}

void ConstentFields::setMotorStep(int32_t value)
{
    writeI32le(m_writable, kMotorStep, value);
}

int16_t ConstentView::predelay1() const
{
    return readI16le(m_block, kPredelay1);
}

void ConstentFields::setPredelay1(int16_t value)
{
    writeI16le(m_writable, kPredelay1, value);
}

int16_t ConstentView::predelay2() const
{
    return readI16le(m_block, kPredelay2);
}

void ConstentFields::setPredelay2(int16_t value)
{
    writeI16le(m_writable, kPredelay2, value);
}

uint16_t ConstentView::predelay3() const
{
    return readU16le(m_block, kPredelay3);
}

void ConstentFields::setPredelay3(uint16_t value)
{
    writeU16le(m_writable, kPredelay3, value);
}

int32_t ConstentView::lightSource2Type() const
{
    return readI32le(m_block, kLightSource2Type);
}

void ConstentFields::setLightSource2Type(int32_t value)
{
    writeI32le(m_writable, kLightSource2Type, value);
}

int32_t ConstentView::lightSource1Type() const
{
    return readI32le(m_block, kLightSource1Type);
}

void ConstentFields::setLightSource1Type(int32_t value)
{
    writeI32le(m_writable, kLightSource1Type, value);
}

int32_t ConstentView::scanStep() const
{
    return readI32le(m_block, kScanStep);
}

void ConstentFields::setScanStep(int32_t value)
{
    writeI32le(m_writable, kScanStep, value);
}

uint32_t ConstentView::configFlags() const
{
    return readU32le(m_block, kConfigFlags);
}

void ConstentFields::setConfigFlags(uint32_t value)
{
    writeU32le(m_writable, kConfigFlags, value);
}

uint32_t ConstentView::ctDivisor1() const
{
    return readU32le(m_block, kCtDivisor1);
}

void ConstentFields::setCtDivisor1(uint32_t value)
{
    writeU32le(m_writable, kCtDivisor1, value);
}

uint32_t ConstentView::ctDivisor2() const
{
    return readU32le(m_block, kCtDivisor2);
}

void ConstentFields::setCtDivisor2(uint32_t value)
{
    writeU32le(m_writable, kCtDivisor2, value);
}

uint32_t ConstentView::dualCodeDelay() const
{
    return readU32le(m_block, kDualCodeDelay);
}

void ConstentFields::setDualCodeDelay(uint32_t value)
{
    writeU32le(m_writable, kDualCodeDelay, value);
}

// Goes field by field because the two layouts order their bytes differently: the phase lag is byte
// 6 in the header but byte 5 in the block. Gains 1..11 and the block fields not named here keep
// their values.
void ConstentFields::takeHeader(const ConstentHeader &header)
{
    setFluGain(0, header.fluGain0());
    setAdjustFreq(header.adjustFreq());
    setPhaseLag(header.phaseLag());
    setSampleFreq(header.sampleFreq());
    setSamplePoints(header.samplePoints());
    setFluDA0(header.fluDA0());
    setDA1(header.DA1());
    setMakerInfo(header.makerInfo());
    setCodeFrequency(header.codeFrequency());
}

float ConstentHeader::fluGain0() const
{
    return readF32le(m_header, kHeaderFluGain0);
}

// The cast comes before the division to keep the fraction: 1500 gives 1.5 and -250 gives -0.25.
float constantFromThousandths(int32_t word)
{
    return static_cast<float>(word) / 1000.0f;
}

uint32_t encodeCtDivisor(const QString &text)
{
    const float x = text.trimmed().toFloat(); // not a number gives 0
    if (x > kDivisorMax || std::fabs(x) < kDivisorMinMagnitude)
        return kDivisorOne | kMarker;
    const double tenths = double(x) * 10.0;
    // The test for a positive value keeps negatives and NaN out of the unsigned cast, which has no
    // defined result for NaN or for -1 and below. "2.5" becomes 25 tenths, stored as 0x5A0019.
    return (tenths > 0.0 ? static_cast<uint32_t>(tenths) : 0u) | kMarker;
}

QString ctDivisorText(uint32_t word)
{
    return QString::number(double(word & kTenthsMask) / 10.0, 'f', 1);
}

// Further set bits do not matter: 0x5B0019 passes as well as 0x5A0019.
bool hasConstentMarker(uint32_t word)
{
    return ((word >> 16) & (kMarker >> 16)) == (kMarker >> 16);
}
