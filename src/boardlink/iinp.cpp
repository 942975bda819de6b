/*
 * Encodes commands and data words as byte frames, and decodes such frames one received byte at a
 * time. The builders write headers, data characters and a checksum through helpers that advance
 * the output pointer and add to a running sum. On the receiving side, Advance or Advance_Ex passes
 * each byte other than the start byte to its step function, which moves a state record along.
 * Finished words go to a lent buffer before the checksum arrives, so they count only once the
 * frame completes with bValid 1. Both parsers share the buffers and the multi-frame list, and the
 * receive buffer must be set before feeding.
 */
#include "boardlink/iinp.h"

#include "core/wordpacking.h"

#include <QtGlobal>

#include <algorithm>
#include <iterator>

namespace {

constexpr uint8_t kStartByte = 0xFF;
constexpr uint8_t kChecksumMarker = 0x80;

inline bool topBits2(uint8_t b, uint8_t marker)
{
    return (b & 0xC0) == marker;
}
inline bool topBits3(uint8_t b, uint8_t marker)
{
    return (b & 0xE0) == marker;
}
inline char byteOf(int value)
{
    return static_cast<char>(static_cast<uint8_t>(value));
}

// Four 6-bit characters, most significant first; only the low 24 bits of the word travel.
char *putWord(char *out, int32_t word, int *sum)
{
    const uint32_t w = static_cast<uint32_t>(word);
    // The word 0x123456 leaves as 0x04, 0x23, 0x11, 0x16 and adds 78 to the sum.
    for (int shift = 18; shift >= 0; shift -= 6) {
        const int c = static_cast<int>((w >> shift) & 0x3F);
        *out++ = byteOf(c);
        *sum += c;
    }
    return out;
}

// Adds only the low six bits, while the parser adds the whole byte. The marker bits left out are
// multiples of 64, so both sums agree in the six bits that the checksum carries.
char *putHeader(char *out, int value, int *sum)
{
    *out++ = byteOf(value);
    *sum += value & 0x3F;
    return out;
}

int buildShort(char *buf, int cmd, int nID, const int32_t *data, int nDataLen)
{
    int sum = 0;
    char *out = buf;
    *out++ = byteOf(kStartByte);
    // A count of 62 gives 0xFE; 63 would give 0xFF, the start byte, so the count must be limited
    // before this call.
    out = putHeader(out, 0xC0 + nDataLen, &sum);
    out = putHeader(out, 0x40 + (cmd & 0x3F), &sum);
    out = putHeader(out, 0x40 + (nID & 0x3F), &sum);
    for (int k = 0; k < nDataLen; ++k)
        out = putWord(out, data[k], &sum);
    *out++ = byteOf(kChecksumMarker + (sum & 0x3F));
    return static_cast<int>(out - buf);
}

// The checksum byte is not part of the sum it checks.
bool takeChecksum(IINPState_Ex &s, uint8_t b)
{
    if (!topBits2(b, 0x80))
        return false;
    // A mismatch still completes the frame, with bValid 0, so the state alone does not show a good
    // frame. A sum of 78 expects the byte 0x8E.
    s.bValid = b == kChecksumMarker + (s.nSum & 0x3F) ? 1 : 0;
    s.nState = IINP::kFrameComplete;
    return true;
}

} // namespace

IINP::IINP() = default;

int IINP::IINP_Packet(char *buf, int cmd, int nID, const int32_t *data, int nDataLen)
{
    Q_ASSERT_X(nDataLen >= 0 && nDataLen <= kShortMaxWords, "IINP", "nDataLen <= 62");
    return IINP_PacketChecked(buf, cmd, nID, data, nDataLen);
}

int IINP::IINP_PacketChecked(char *buf, int cmd, int nID, const int32_t *data, int nDataLen)
{
    if (nDataLen < 0 || nDataLen > kShortMaxWords)
        return 0;
    return buildShort(buf, cmd, nID, data, nDataLen);
}

int IINP::IINP_Packet_Ex(char *buf, int cmd, int nID, const int32_t *data, int nDataLen)
{
    Q_ASSERT_X(cmd >= 0 && cmd < 1024, "IINP", "cmd < 1024");
    Q_ASSERT_X(nID >= 0 && nID < 1024, "IINP", "nID < 1024");
    Q_ASSERT_X(nDataLen >= 0 && nDataLen < 1024, "IINP", "nDataLen < 1024");
    // Repeats the asserted limits for builds in which Q_ASSERT_X compiles to nothing, before any
    // byte is written.
    if (cmd < 0 || cmd > 1023 || nID < 0 || nID > 1023 || nDataLen < 0 || nDataLen > kExtMaxWords)
        return 0;

    int sum = 0;
    char *out = buf;
    *out++ = byteOf(kStartByte);
    // Ten-bit values travel as two five-bit halves, high half first: a length of 100 becomes 0xC3,
    // 0xC4. The largest length byte is 0xDF, so it cannot be mistaken for the start byte.
    out = putHeader(out, 0xC0 + (nDataLen >> 5), &sum);
    out = putHeader(out, 0xC0 + (nDataLen & 0x1F), &sum);
    out = putHeader(out, 0x40 + (cmd >> 5), &sum);
    out = putHeader(out, 0x40 + (cmd & 0x1F), &sum);
    out = putHeader(out, 0x60 + (nID >> 5), &sum);
    out = putHeader(out, 0x60 + (nID & 0x1F), &sum);
    for (int k = 0; k < nDataLen; ++k)
        out = putWord(out, data[k], &sum);
    *out++ = byteOf(kChecksumMarker + (sum & 0x3F));
    return static_cast<int>(out - buf);
}

int IINP::GetIINPLongFromStructData(int32_t *dst, const void *src, int len)
{
    Q_ASSERT_X(packedWordCount(len) <= MAX_RECV_MULBUFFER, "IINP", "len<=MAX_RECV_MULBUFFER");
    const int words = packedWordCount(len);
    if (words == 0 || words > MAX_RECV_MULBUFFER)
        return 0;
    return packBytesToWords(dst, static_cast<const uint8_t *>(src), len);
}

void IINP::GetStructDataFromIINPLong(void *dst, const int32_t *src, int len)
{
    Q_ASSERT_X(packedWordCount(len) <= MAX_RECV_MULBUFFER, "IINP", "j<=MAX_RECV_MULBUFFER");
    if (len <= 0 || packedWordCount(len) > MAX_RECV_MULBUFFER)
        return;
    unpackWordsToBytes(static_cast<uint8_t *>(dst), src, len);
}

int IINP::GetPacketExSize(int n)
{
    const int w = packedWordCount(n);
    // 3072 bytes make 1024 words: a full frame of 4100 bytes plus a one-word frame of 12, 4112 in
    // all. No data still counts as one 8-byte frame.
    int size = (w / kExtMaxWords) * kExtMaxBytes;
    if (w % kExtMaxWords != 0 || w == 0)
        size += extFrameSize(w % kExtMaxWords);
    return size;
}

void IINP::setRcvIntDataBuffer(int32_t *words, int capacityWords)
{
    RcvIntDataBuffer = words;
    // A null buffer gets capacity 0, which makes storeWord drop the words bound for it instead of
    // writing through the pointer.
    m_rcvIntCapacity = words ? std::max(capacityWords, 0) : 0;
}

void IINP::setRcvMulDataBuffer(int32_t *words, int capacityWords)
{
    RcvMulDataBuffer = words;
    m_rcvMulCapacity = words ? std::max(capacityWords, 0) : 0;
}

void IINP::setMulCmdList(const int32_t *cmds, int count)
{
    Q_ASSERT_X(count <= kMulCmdListSize, "IINP", "at most 10 multi-frame commands");
    std::fill(std::begin(MulCmdList), std::end(MulCmdList), 0);
    // Limits the search in isMulCmd to the entries given, so the zero filling never matches
    // command 0.
    MulCmdNum = std::clamp(count, 0, kMulCmdListSize);
    std::copy(cmds, cmds + MulCmdNum, MulCmdList);
}

bool IINP::isMulCmd(int32_t cmd) const
{
    return std::find(MulCmdList, MulCmdList + MulCmdNum, cmd) != MulCmdList + MulCmdNum;
}

void IINP::ResetState()
{
    (m_extendedRanLast ? State_Ex : State) = IINPState_Ex();
}

void IINP::storeWord(const IINPState_Ex &s, int index, int32_t word, int wordsPerId)
{
    if (MulCmdNum > 0 && isMulCmd(s.nCmd)) {
        // In extended frames, word 5 of id 1 lands at 1028. Id 2 starts at 2046, so at most its
        // first two words fit below 2048 and the rest are dropped.
        const int at = index + s.nID * wordsPerId;
        if (at < std::min(m_rcvMulCapacity, MAX_RECV_MULBUFFER))
            RcvMulDataBuffer[at] = word;
    } else if (index < std::min(m_rcvIntCapacity, MAX_RECV_MULBUFFER)) {
        RcvIntDataBuffer[index] = word;
    }
}

// One 6-bit data character; the caller has checked that it is 0x00..0x3F.
void IINP::takeDataByte(IINPState_Ex &s, uint8_t b, int wordsPerId)
{
    s.nSum += b;
    // The shift runs 18, 12, 6, 0 over the four characters. Bits 24..31 stay 0, so a sent -1
    // arrives as 0x00FFFFFF, without its sign.
    s.nCurWord += static_cast<int32_t>(b) << (18 - 6 * (s.nIndex % 4));
    if (s.nIndex % 4 == 3) {
        storeWord(s, s.nIndex / 4, s.nCurWord, wordsPerId);
        s.nCurWord = 0;
    }
    ++s.nIndex;
}

// Short-frame states: 0 length, 1 command, 2 id, 3 data, 4 checksum. Returns false for a byte out of place.
bool IINP::stepShort(IINPState_Ex &s, uint8_t b)
{
    switch (s.nState) {
    case 0:
        if (!topBits2(b, 0xC0))
            return false;
        s.nDataLen = b & 0x3F;
        s.nState = 1;
        break;
    case 1:
        if (!topBits2(b, 0x40))
            return false;
        s.nCmd = b & 0x3F;
        s.nState = 2;
        break;
    case 2:
        if (!topBits2(b, 0x40))
            return false;
        s.nID = b & 0x3F;
        s.nIndex = 0;
        // An empty frame skips the data state, which would demand a character before looking at
        // the count.
        s.nState = s.nDataLen > 0 ? 3 : 4;
        break;
    case 3:
        if (b > 0x3F)
            return false;
        takeDataByte(s, b, kShortMaxWords);
        if (s.nIndex >= 4 * s.nDataLen)
            s.nState = 4;
        // Returns here because takeDataByte has already added the byte to the sum.
        return true;
    case 4:
        return takeChecksum(s, b);
    default: // a completed frame: the next byte only resets
        return false;
    }
    s.nSum += b;
    return true;
}

// Extended-frame states: 0/1 length, 2/3 command, 4/5 id (five bits each), 6 data, 7 checksum.
bool IINP::stepExtended(IINPState_Ex &s, uint8_t b)
{
    switch (s.nState) {
    case 0:
        if (!topBits3(b, 0xC0))
            return false;
        s.nDataLen = (b & 0x1F) << 5;
        s.nState = 1;
        break;
    case 1:
        if (!topBits3(b, 0xC0))
            return false;
        s.nDataLen |= b & 0x1F;
        s.nState = 2;
        break;
    case 2:
        if (!topBits3(b, 0x40))
            return false;
        // Plain assignment removes the 255 left by a reset, so the low half can be merged with OR:
        // 0x49 then 0x4C give 288 + 12 = 300.
        s.nCmd = (b & 0x1F) << 5;
        s.nState = 3;
        break;
    case 3:
        if (!topBits3(b, 0x40))
            return false;
        s.nCmd |= b & 0x1F;
        s.nState = 4;
        break;
    case 4:
        // The id marker differs from the command marker, so when a command byte is lost the first
        // id byte arrives in state 3 and is rejected.
        if (!topBits3(b, 0x60))
            return false;
        s.nID = (b & 0x1F) << 5;
        s.nState = 5;
        break;
    case 5:
        if (!topBits3(b, 0x60))
            return false;
        s.nID |= b & 0x1F;
        s.nIndex = 0;
        s.nState = s.nDataLen > 0 ? 6 : 7;
        break;
    case 6:
        if (b > 0x3F)
            return false;
        takeDataByte(s, b, kExtMaxWords);
        if (s.nIndex >= 4 * s.nDataLen)
            s.nState = 7;
        return true;
    case 7:
        return takeChecksum(s, b);
    default:
        return false;
    }
    s.nSum += b;
    return true;
}

int IINP::Advance(uint8_t b)
{
    Q_ASSERT_X(RcvIntDataBuffer != nullptr, "IINP", "RcvIntDataBuffer != NULL");
    m_extendedRanLast = false;
    // The start byte is tested first because stepShort in state 0 would take 0xFF as a length of
    // 63. A rejected byte is used up by the reset and not tried again as a length byte.
    if (b == kStartByte || !stepShort(State, b)) {
        ResetState();
        return 0;
    }
    return State.nState;
}

int IINP::Advance_Ex(uint8_t b)
{
    Q_ASSERT_X(RcvIntDataBuffer != nullptr, "IINP", "RcvIntDataBuffer != NULL");
    // Set before the step, since ResetState picks its record by this flag.
    m_extendedRanLast = true;
    if (b == kStartByte || !stepExtended(State_Ex, b)) {
        ResetState();
        return 0;
    }
    return State_Ex.nState;
}
