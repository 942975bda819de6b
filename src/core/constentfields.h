#pragma once

#include "core/dataengine.h"

#include <QString>

#include <cstdint>

class ConstentHeader;

// The board constant block (data_ConstentParams) and the header of the last reply's part 0
// (data_constentReplyCopy) read and written by field name over the offsets of namespace constentblock.
// A view: it holds no copy, so it is used in the thread that owns the block at that moment (the UI thread
// before it posts the write, the board link while it stores a reply).
class ConstentFields
{
public:
    explicit ConstentFields(uint8_t (&block)[kConstentParamsSize]) : m_block(block) {}

    int32_t channelSelect() const;
    void setChannelSelect(int32_t value);
    uint8_t adjustFreq() const { return m_block[constentblock::kAdjustFreq]; }
    void setAdjustFreq(uint8_t value) { m_block[constentblock::kAdjustFreq] = value; }
    uint8_t phaseLag() const { return m_block[constentblock::kPhaseLag]; }
    void setPhaseLag(uint8_t value) { m_block[constentblock::kPhaseLag] = value; }
    uint8_t sampleFreq() const { return m_block[constentblock::kSampleFreq]; }
    void setSampleFreq(uint8_t value) { m_block[constentblock::kSampleFreq] = value; }
    uint8_t codeFrequency() const { return m_block[constentblock::kCodeFrequency]; }
    void setCodeFrequency(uint8_t value) { m_block[constentblock::kCodeFrequency] = value; }
    uint8_t samplePoints() const { return m_block[constentblock::kSamplePoints]; }
    void setSamplePoints(uint8_t value) { m_block[constentblock::kSamplePoints] = value; }
    uint8_t makerInfo() const { return m_block[constentblock::kMakerInfo]; }
    void setMakerInfo(uint8_t value) { m_block[constentblock::kMakerInfo] = value; }
    uint8_t goldDA0() const { return m_block[constentblock::kGoldDA0]; }
    void setGoldDA0(uint8_t value) { m_block[constentblock::kGoldDA0] = value; }
    uint8_t fluDA0() const { return m_block[constentblock::kFluDA0]; }
    void setFluDA0(uint8_t value) { m_block[constentblock::kFluDA0] = value; }
    uint8_t DA1() const { return m_block[constentblock::kDA1]; }
    void setDA1(uint8_t value) { m_block[constentblock::kDA1] = value; }

    // Channel index 0..11; another index reads 0 and writes nothing.
    float goldGain(int channel) const { return gain(constentblock::kGoldGain, channel); }
    void setGoldGain(int channel, float value) { setGain(constentblock::kGoldGain, channel, value); }
    float fluGain(int channel) const { return gain(constentblock::kFluGain, channel); }
    void setFluGain(int channel, float value) { setGain(constentblock::kFluGain, channel, value); }
    float goldConsisGain(int channel) const { return gain(constentblock::kGoldConsisGain, channel); }
    void setGoldConsisGain(int channel, float value) { setGain(constentblock::kGoldConsisGain, channel, value); }
    float fluConsisGain(int channel) const { return gain(constentblock::kFluConsisGain, channel); }
    void setFluConsisGain(int channel, float value) { setGain(constentblock::kFluConsisGain, channel, value); }
    // One of the four arrays by its offset (kGoldGain, kFluGain, kGoldConsisGain, kFluConsisGain).
    float gain(int array, int channel) const;
    void setGain(int array, int channel, float value);

    int32_t motorStep() const;
    void setMotorStep(int32_t value);
    int16_t predelay1() const;
    void setPredelay1(int16_t value);
    int16_t predelay2() const;
    void setPredelay2(int16_t value);
    uint16_t predelay3() const;
    void setPredelay3(uint16_t value);
    int32_t lightSource2Type() const;
    void setLightSource2Type(int32_t value);
    int32_t lightSource1Type() const;
    void setLightSource1Type(int32_t value);
    int32_t scanStep() const;
    void setScanStep(int32_t value);
    uint32_t configFlags() const;
    void setConfigFlags(uint32_t value);
    uint32_t ctDivisor1() const;
    void setCtDivisor1(uint32_t value);
    uint32_t ctDivisor2() const;
    void setCtDivisor2(uint32_t value);
    uint32_t dualCodeDelay() const;
    void setDualCodeDelay(uint32_t value);

    // The fields part 0 carries: its bytes 5..12 and, bit for bit, its float as the first fluorescence gain.
    void takeHeader(const ConstentHeader &header);

private:
    uint8_t (&m_block)[kConstentParamsSize];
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
