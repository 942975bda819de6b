#pragma once

#include "boardlink/iinp.h"
#include "core/littleendian.h"
#include "core/wordpacking.h"
#include "hostlink/hostrecordlayout.h"

#include <QByteArray>
#include <QVector>

#include <cstdint>
#include <cstring>

namespace readertest {

// A frame of the host link as the host sees it.
struct HostFrame
{
    int cmd;
    int id;
    QVector<int32_t> words;
};
using HostFrames = QVector<HostFrame>;

// The bytes of one extended frame as the host sends it.
inline QByteArray hostFrame(int cmd, int id, const QVector<int32_t> &words)
{
    QByteArray bytes(IINP::extFrameSize(words.size()), '\0');
    IINP::IINP_Packet_Ex(bytes.data(), cmd, id, words.constData(), words.size());
    return bytes;
}

// The good extended frames in what the reader sent.
inline HostFrames decodeHostFrames(const QByteArray &bytes)
{
    static int32_t buffer[IINP::kExtMaxWords];
    IINP parser;
    parser.setRcvIntDataBuffer(buffer, IINP::kExtMaxWords);
    HostFrames frames;
    for (const char c : bytes) {
        parser.Advance_Ex(uint8_t(c));
        const IINPState_Ex &s = parser.stateEx();
        if (s.nState == IINP::kFrameComplete && s.bValid == 1)
            frames << HostFrame{s.nCmd, s.nID, QVector<int32_t>(buffer, buffer + s.nDataLen)};
    }
    return frames;
}

// Bytes packed three to a word, as the link carries byte blocks.
inline QVector<int32_t> packedWords(const QByteArray &bytes)
{
    QVector<int32_t> words(packedWordCount(bytes.size()));
    packBytesToWords(words.data(), reinterpret_cast<const uint8_t *>(bytes.constData()), bytes.size());
    return words;
}

// The words of a test record as the host uploads it (command 29): sample "UP-1", item "CRP", the value,
// its range and how it is shown, taken 2024-03-15 12:30:45.
inline QVector<int32_t> uploadRecordWords(float density, float low, float high, int radix, uint8_t lineNum)
{
    uint8_t item[hostrecord::kItemSize] = {};
    std::memcpy(item, "UP-1", 4);
    std::memcpy(item + 0x14, "CRP", 3);
    writeF32le(item, sizeof item, 0x90, low);
    writeF32le(item, sizeof item, 0x94, high);
    writeF32le(item, sizeof item, 0xBC, density);
    item[0xC2] = 9;
    item[0xC4] = lineNum;
    item[0xCB] = uint8_t(radix);
    writeU32le(item, sizeof item, 0xCC, 954124205u);
    writeU16le(item, sizeof item, 0xE0, 77);
    QVector<int32_t> words(packedWordCount(hostrecord::kItemSize));
    packBytesToWords(words.data(), item, hostrecord::kItemSize);
    return words;
}

} // namespace readertest
