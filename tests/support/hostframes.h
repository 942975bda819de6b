#pragma once

#include "core/wordpacking.h"
#include "links/iinp.h"

#include <QByteArray>
#include <QVector>

#include <cstdint>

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

} // namespace readertest
