#pragma once

#include "core/wordpacking.h"

#include <cstdint>
#include <initializer_list>

// State record of one IINP frame parser. A completed frame is handed to the owner's frame handler as a copy
// of this record; the data words themselves are in the owner's buffers.
struct IINPState_Ex
{
    uint8_t bValid = 0;   // 1 when the checksum byte of the completed frame matched
    uint8_t nState = 0;   // parser state; IINP::kFrameComplete when a frame has just completed
    int32_t nDataLen = 0; // data words announced by the frame
    int32_t nCmd = 255;   // command code (255 after a reset)
    int32_t nID = 255;    // frame id (255 after a reset)
    int32_t nIndex = 0;   // data bytes taken so far, four per word
    int32_t nCurWord = 0; // data word being assembled
    int32_t nSum = 0;     // sum of the bytes taken since the start byte
};

// IINP framing: a start byte 0xFF, then header and data bytes whose marker bits say which field they belong
// to, so 0xFF never occurs inside a frame. A data word carries 24 bits as four 6-bit characters.
//
// The static builders and word packers keep no state and may run in any thread. An IINP object is one
// receiving channel's parser (short frames through Advance, extended frames through Advance_Ex); it is not
// thread-safe: one thread at a time feeds it, under the owner's channel lock where there is one.
//
// The parser writes data words only into the two buffers the owner lends it, and only below the capacity
// given with each: a frame that announces more words than fit is still parsed and checked, and its surplus
// words are dropped. Words of the commands in the multi-frame list go to the multi-frame buffer at
// nID x 62 (short) or nID x 1023 (extended) plus their index, so the frames of one transfer gather there in
// any order; every other frame's words go to the receive buffer at their index.
//
// Feed one byte, then look at state() / stateEx(): nState kFrameComplete with bValid 1 is a good frame whose
// words are in the buffers. Copy the record and handle the frame before feeding the next byte, which starts
// over. Any byte out of place drops the partial frame silently; 0xFF always starts a new one. After a
// reset (and initially) the parser takes a length byte as the first byte of a frame even without 0xFF.
class IINP
{
public:
    static constexpr int MAX_RECV_MULBUFFER = 2048; // words of a multi-frame buffer; also the store limit
    static constexpr int kMulCmdListSize = 10;
    static constexpr int kShortMaxWords = 62;
    static constexpr int kExtMaxWords = 1023;
    static constexpr int kShortMaxBytes = 5 + 4 * kShortMaxWords; // 253
    static constexpr int kExtMaxBytes = 8 + 4 * kExtMaxWords;     // 4100
    static constexpr uint8_t kFrameComplete = 255;

    static constexpr int shortFrameSize(int nDataLen) { return 5 + 4 * nDataLen; }
    static constexpr int extFrameSize(int nDataLen) { return 8 + 4 * nDataLen; }
    // Words that len bytes occupy when packed three to a word.
    static constexpr int packedWordCount(int len) { return ::packedWordCount(len); }

    IINP();
    // Bound to its owner's buffers: not copied.
    IINP(const IINP &) = delete;
    IINP &operator=(const IINP &) = delete;

    // Short frame of nDataLen (0..62) words into buf (shortFrameSize(nDataLen) bytes). Only the low 6 bits
    // of cmd and nID and the low 24 bits of each word travel. Returns the byte count; a count outside 0..62
    // is a caller's error (asserted) and writes nothing, returning 0.
    static int IINP_Packet(char *buf, int cmd, int nID, const int32_t *data, int nDataLen);
    // As IINP_Packet for a computed count: returns 0 and writes nothing when nDataLen is outside 0..62.
    static int IINP_PacketChecked(char *buf, int cmd, int nID, const int32_t *data, int nDataLen);
    // Extended frame of nDataLen (0..1023) words into buf (extFrameSize(nDataLen) bytes); cmd and nID
    // 0..1023. Longer data goes out as several frames with consecutive ids. Values out of range are a
    // caller's error (asserted) and write nothing, returning 0.
    static int IINP_Packet_Ex(char *buf, int cmd, int nID, const int32_t *data, int nDataLen);

    // Packs len bytes three to a word (byte 3k in bits 0..7 of word k, 3k+1 in 8..15, 3k+2 in 16..23) into
    // exactly packedWordCount(len) words of dst and returns that count. At most 6144 bytes (asserted;
    // more writes nothing and returns 0).
    static int GetIINPLongFromStructData(int32_t *dst, const void *src, int len);
    // The inverse: len bytes of dst from packedWordCount(len) words of src; bits 24..31 are ignored.
    static void GetStructDataFromIINPLong(void *dst, const int32_t *src, int len);
    // Bytes that n data bytes occupy when packed and sent as extended frames of at most 1023 words.
    static int GetPacketExSize(int n);

    // The owner's buffers; words are stored only below capacityWords (and below MAX_RECV_MULBUFFER).
    void setRcvIntDataBuffer(int32_t *words, int capacityWords);
    void setRcvMulDataBuffer(int32_t *words, int capacityWords);
    // Commands whose data span several frames; at most kMulCmdListSize (asserted; the rest is ignored).
    void setMulCmdList(const int32_t *cmds, int count);
    void setMulCmdList(std::initializer_list<int32_t> cmds) { setMulCmdList(cmds.begin(), int(cmds.size())); }

    int32_t *rcvIntDataBuffer() const { return RcvIntDataBuffer; }
    int rcvIntDataCapacity() const { return m_rcvIntCapacity; }
    int32_t *rcvMulDataBuffer() const { return RcvMulDataBuffer; }
    int rcvMulDataCapacity() const { return m_rcvMulCapacity; }
    int mulCmdNum() const { return MulCmdNum; }
    bool isMulCmd(int32_t cmd) const;

    // Feed one received byte; return the parser's new state (short: 0..4, extended: 0..7, or 255).
    int Advance(uint8_t b);
    int Advance_Ex(uint8_t b);
    // Resets the record of the parser that ran last.
    void ResetState();

    const IINPState_Ex &state() const { return State; }
    const IINPState_Ex &stateEx() const { return State_Ex; }

private:
    bool stepShort(IINPState_Ex &s, uint8_t b);
    bool stepExtended(IINPState_Ex &s, uint8_t b);
    void takeDataByte(IINPState_Ex &s, uint8_t b, int wordsPerId);
    void storeWord(const IINPState_Ex &s, int index, int32_t word, int wordsPerId);

    int32_t *RcvIntDataBuffer = nullptr;
    int32_t *RcvMulDataBuffer = nullptr;
    int m_rcvIntCapacity = 0;
    int m_rcvMulCapacity = 0;
    IINPState_Ex State;
    IINPState_Ex State_Ex;
    bool m_extendedRanLast = false; // which record ResetState acts on
    int32_t MulCmdNum = 0;
    int32_t MulCmdList[kMulCmdListSize] = {};
};
