#pragma once

#include "core/dataengine.h"

#include <QString>

#include <cstdint>

class ConstentHeader;

// The board constant block (data_ConstentParams) read by field name over the offsets of namespace
// constentblock. A view: it holds no copy, so it is used in the thread that owns the block at that moment (the
// UI thread before it posts the write, the board link while it stores a reply, a sender building its words).
class ConstentView
{
public:
    explicit ConstentView(const uint8_t (&block)[kConstentParamsSize]) : m_block(block) {}

    int32_t channelSelect() const;
    uint8_t adjustFreq() const { return m_block[constentblock::kAdjustFreq]; }
    uint8_t phaseLag() const { return m_block[constentblock::kPhaseLag]; }
    uint8_t sampleFreq() const { return m_block[constentblock::kSampleFreq]; }
    uint8_t codeFrequency() const { return m_block[constentblock::kCodeFrequency]; }
    uint8_t samplePoints() const { return m_block[constentblock::kSamplePoints]; }
    uint8_t makerInfo() const { return m_block[constentblock::kMakerInfo]; }
    uint8_t goldDA0() const { return m_block[constentblock::kGoldDA0]; }
    uint8_t fluDA0() const { return m_block[constentblock::kFluDA0]; }
    uint8_t DA1() const { return m_block[constentblock::kDA1]; }

    // Channel index 0..11; another index reads 0.
    float goldGain(int channel) const { return gain(constentblock::kGoldGain, channel); }
    float fluGain(int channel) const { return gain(constentblock::kFluGain, channel); }
    float goldConsisGain(int channel) const { return gain(constentblock::kGoldConsisGain, channel); }
    float fluConsisGain(int channel) const { return gain(constentblock::kFluConsisGain, channel); }
    // One of the four arrays by its offset (kGoldGain, kFluGain, kGoldConsisGain, kFluConsisGain).
    float gain(int array, int channel) const;

    int32_t motorStep() const;
    int16_t predelay1() const;
    int16_t predelay2() const;
    uint16_t predelay3() const;
    int32_t lightSource2Type() const;
    int32_t lightSource1Type() const;
    int32_t scanStep() const;
    uint32_t configFlags() const;
    uint32_t ctDivisor1() const;
    uint32_t ctDivisor2() const;
    uint32_t dualCodeDelay() const;

private:
    const uint8_t (&m_block)[kConstentParamsSize];
};

// The same block written by field name, and the header of the last reply's part 0 (data_constentReplyCopy)
// taken into it.
class ConstentFields : public ConstentView
{
public:
    explicit ConstentFields(uint8_t (&block)[kConstentParamsSize]) : ConstentView(block), m_writable(block) {}

    void setChannelSelect(int32_t value);
    void setAdjustFreq(uint8_t value) { m_writable[constentblock::kAdjustFreq] = value; }
    void setPhaseLag(uint8_t value) { m_writable[constentblock::kPhaseLag] = value; }
    void setSampleFreq(uint8_t value) { m_writable[constentblock::kSampleFreq] = value; }
    void setCodeFrequency(uint8_t value) { m_writable[constentblock::kCodeFrequency] = value; }
    void setSamplePoints(uint8_t value) { m_writable[constentblock::kSamplePoints] = value; }
    void setMakerInfo(uint8_t value) { m_writable[constentblock::kMakerInfo] = value; }
    void setGoldDA0(uint8_t value) { m_writable[constentblock::kGoldDA0] = value; }
    void setFluDA0(uint8_t value) { m_writable[constentblock::kFluDA0] = value; }
    void setDA1(uint8_t value) { m_writable[constentblock::kDA1] = value; }

    // Channel index 0..11; another index writes nothing.
    void setGoldGain(int channel, float value) { setGain(constentblock::kGoldGain, channel, value); }
    void setFluGain(int channel, float value) { setGain(constentblock::kFluGain, channel, value); }
    void setGoldConsisGain(int channel, float value) { setGain(constentblock::kGoldConsisGain, channel, value); }
    void setFluConsisGain(int channel, float value) { setGain(constentblock::kFluConsisGain, channel, value); }
    void setGain(int array, int channel, float value);

    void setMotorStep(int32_t value);
    void setPredelay1(int16_t value);
    void setPredelay2(int16_t value);
    void setPredelay3(uint16_t value);
    void setLightSource2Type(int32_t value);
    void setLightSource1Type(int32_t value);
    void setScanStep(int32_t value);
    void setConfigFlags(uint32_t value);
    void setCtDivisor1(uint32_t value);
    void setCtDivisor2(uint32_t value);
    void setDualCodeDelay(uint32_t value);

    // The fields part 0 carries: its bytes 5..12 and, bit for bit, its float as the first fluorescence gain.
    void takeHeader(const ConstentHeader &header);

private:
    uint8_t (&m_writable)[kConstentParamsSize];
};

// Part 0 of the last constant reply, as received.
class ConstentHeader
{
public:
    explicit ConstentHeader(const uint8_t (&header)[kConstentReplyCopySize]) : m_header(header) {}

    float fluGain0() const;
    uint8_t adjustFreq() const { return m_header[constentblock::kHeaderAdjustFreq]; }
    uint8_t phaseLag() const { return m_header[constentblock::kHeaderPhaseLag]; }
    uint8_t sampleFreq() const { return m_header[constentblock::kHeaderSampleFreq]; }
    uint8_t samplePoints() const { return m_header[constentblock::kHeaderSamplePoints]; }
    uint8_t fluDA0() const { return m_header[constentblock::kHeaderFluDA0]; }
    uint8_t DA1() const { return m_header[constentblock::kHeaderDA1]; }
    uint8_t makerInfo() const { return m_header[constentblock::kHeaderMakerInfo]; }
    uint8_t codeFrequency() const { return m_header[constentblock::kHeaderCodeFrequency]; }

private:
    const uint8_t (&m_header)[kConstentReplyCopySize];
};

// A received constant word in thousandths (the word as a signed integer); constantThousandths in
// core/boardcommand.h is the sending side.
float constantFromThousandths(int32_t word);

// A C/T divisor as the engineering dialog stores it: tenths in bits 0..15 with the marker. A text that is
// not a number, a value above 6000 or one nearer 0 than 0.0001 gives 1.0; a negative value gives 0.
uint32_t encodeCtDivisor(const QString &text);
// The divisor's low 16 bits in tenths, with one decimal ("1.0").
QString ctDivisorText(uint32_t word);
// Whether all bits of the marker stand in bits 16..23.
bool hasConstentMarker(uint32_t word);
