#pragma once

#include "boardlink/iinp.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// Test-side helpers for the IINP parser: owner buffers fenced by guard words, and a parser wrapper that
// checks after every byte that the parser kept to its buffers and its state record stayed consistent.
// Shared by the table tests, the bounded random-input test and the libFuzzer entry point.
namespace iinptest {

constexpr int32_t kGuardWord = 0x5A5A5A5A;
constexpr int32_t kUntouchedWord = 0x3C3C3C3C; // above 24 bits: no parsed word can equal it
constexpr int kGuardWords = 16;

// A word buffer of `capacity` words between two fences of guard words.
class GuardedWords
{
public:
    explicit GuardedWords(int capacity)
        : m_capacity(capacity), m_words(static_cast<size_t>(capacity + 2 * kGuardWords), kUntouchedWord)
    {
        std::fill(m_words.begin(), m_words.begin() + kGuardWords, kGuardWord);
        std::fill(m_words.end() - kGuardWords, m_words.end(), kGuardWord);
    }
    int32_t *data() { return m_words.data() + kGuardWords; }
    const int32_t *data() const { return m_words.data() + kGuardWords; }
    int capacity() const { return m_capacity; }
    int32_t at(int i) const { return data()[i]; }
    bool guardsIntact() const
    {
        const auto isGuard = [](int32_t w) { return w == kGuardWord; };
        return std::all_of(m_words.begin(), m_words.begin() + kGuardWords, isGuard) &&
               std::all_of(m_words.end() - kGuardWords, m_words.end(), isGuard);
    }
    void clear() { std::fill(data(), data() + m_capacity, kUntouchedWord); }

private:
    int m_capacity;
    std::vector<int32_t> m_words;
};

enum class FrameKind
{
    Short,
    Extended
};

inline bool sameState(const IINPState_Ex &a, const IINPState_Ex &b)
{
    return a.bValid == b.bValid && a.nState == b.nState && a.nDataLen == b.nDataLen && a.nCmd == b.nCmd &&
           a.nID == b.nID && a.nIndex == b.nIndex && a.nCurWord == b.nCurWord && a.nSum == b.nSum;
}

// What a completed frame left behind: its record and the words the parser stored for it, in frame order
// (the stored words are always a prefix of the frame's words).
struct CompletedFrame
{
    IINPState_Ex state;
    std::vector<int32_t> words;
};

// One parser with fenced buffers. feed() returns an empty text while every invariant holds, else what broke.
class CheckedParser
{
public:
    CheckedParser(FrameKind kind, int intCapacity, int mulCapacity, const std::vector<int32_t> &mulCmds)
        : m_kind(kind), m_int(intCapacity), m_mul(mulCapacity)
    {
        m_parser.setRcvIntDataBuffer(m_int.data(), intCapacity);
        if (mulCapacity > 0)
            m_parser.setRcvMulDataBuffer(m_mul.data(), mulCapacity);
        m_parser.setMulCmdList(mulCmds.data(), static_cast<int>(mulCmds.size()));
    }

    const IINP &parser() const { return m_parser; }
    const IINPState_Ex &record() const { return m_kind == FrameKind::Short ? m_parser.state() : m_parser.stateEx(); }
    const GuardedWords &intWords() const { return m_int; }
    const GuardedWords &mulWords() const { return m_mul; }
    int goodFrames() const { return m_goodFrames; }
    bool lastByteCompletedFrame() const { return m_lastCompleted; }
    const CompletedFrame &lastFrame() const { return m_lastFrame; }

    std::string feed(uint8_t b)
    {
        const int returned = m_kind == FrameKind::Short ? m_parser.Advance(b) : m_parser.Advance_Ex(b);
        m_recent.push_back(b);
        if (m_recent.size() > 4 * static_cast<size_t>(IINP::kExtMaxBytes))
            m_recent.erase(m_recent.begin(), m_recent.end() - IINP::kExtMaxBytes);
        m_lastCompleted = false;

        const IINPState_Ex &s = record();
        if (returned != s.nState)
            return "returned state differs from the record";
        if (!m_int.guardsIntact() || !m_mul.guardsIntact())
            return "write outside an owner buffer";
        if (std::string error = checkRecord(s); !error.empty())
            return error;
        if (s.nState == IINP::kFrameComplete) {
            m_lastCompleted = true;
            captureFrame(s);
            if (s.bValid) {
                ++m_goodFrames;
                return checkRebuilds();
            }
        }
        return {};
    }

private:
    bool isDataState(int state) const { return state == (m_kind == FrameKind::Short ? 3 : 6); }
    bool isChecksumState(int state) const { return state == (m_kind == FrameKind::Short ? 4 : 7); }

    std::string checkRecord(const IINPState_Ex &s) const
    {
        const int lastState = m_kind == FrameKind::Short ? 4 : 7;
        const int maxWords = m_kind == FrameKind::Short ? IINP::kShortMaxWords : IINP::kExtMaxWords;
        const int maxField = m_kind == FrameKind::Short ? 63 : 1023;
        if (s.nState > lastState && s.nState != IINP::kFrameComplete)
            return "state out of range";
        if (s.nState == 0 && !sameState(s, IINPState_Ex()))
            return "state 0 without a reset record";
        if (s.bValid > 1 || (s.bValid == 1 && s.nState != IINP::kFrameComplete))
            return "validity flag outside a completed frame";
        if (s.nDataLen < 0 || s.nDataLen > maxWords)
            return "announced length out of range";
        if (s.nState != 0 && ((s.nCmd < 0 || s.nCmd > maxField) && s.nCmd != 255))
            return "command out of range";
        if (s.nState != 0 && ((s.nID < 0 || s.nID > maxField) && s.nID != 255))
            return "id out of range";
        if (s.nIndex < 0 || s.nIndex > 4 * s.nDataLen)
            return "data index out of range";
        if (isDataState(s.nState) && s.nIndex >= 4 * s.nDataLen)
            return "data state with all data taken";
        if ((isChecksumState(s.nState) || s.nState == IINP::kFrameComplete) && s.nIndex != 4 * s.nDataLen)
            return "frame closed before its data";
        if (s.nCurWord < 0 || s.nCurWord > 0xFFFFFF || (s.nIndex % 4 == 0 && s.nCurWord != 0))
            return "word under assembly out of range";
        if (s.nSum < 0)
            return "negative byte sum";
        return {};
    }

    void captureFrame(const IINPState_Ex &s)
    {
        m_lastFrame.state = s;
        m_lastFrame.words.clear();
        const bool mul = m_parser.isMulCmd(s.nCmd);
        const int wordsPerId = m_kind == FrameKind::Short ? IINP::kShortMaxWords : IINP::kExtMaxWords;
        for (int k = 0; k < s.nDataLen; ++k) {
            const int at = mul ? k + s.nID * wordsPerId : k;
            const GuardedWords &buffer = mul ? m_mul : m_int;
            if (at >= std::min(buffer.capacity(), IINP::MAX_RECV_MULBUFFER))
                break;
            m_lastFrame.words.push_back(buffer.at(at));
        }
    }

    // A frame the parser calls good is exactly what the builder makes of its fields and words (the start
    // byte aside: after a reset the parser also takes a frame that lacks it).
    std::string checkRebuilds() const
    {
        const IINPState_Ex &s = m_lastFrame.state;
        if (static_cast<int>(m_lastFrame.words.size()) != s.nDataLen)
            return {};
        std::vector<char> rebuilt(IINP::kExtMaxBytes);
        const int n = m_kind == FrameKind::Short
                          ? IINP::IINP_Packet(rebuilt.data(), s.nCmd, s.nID, m_lastFrame.words.data(), s.nDataLen)
                          : IINP::IINP_Packet_Ex(rebuilt.data(), s.nCmd, s.nID, m_lastFrame.words.data(), s.nDataLen);
        const size_t body = static_cast<size_t>(n - 1);
        if (n <= 1 || m_recent.size() < body)
            return "good frame that the builder cannot make";
        const auto sameByte = [](char built, uint8_t fed) { return static_cast<uint8_t>(built) == fed; };
        if (!std::equal(rebuilt.begin() + 1, rebuilt.begin() + n, m_recent.end() - static_cast<long>(body), sameByte))
            return "good frame differs from the builder's bytes";
        return {};
    }

    FrameKind m_kind;
    GuardedWords m_int;
    GuardedWords m_mul;
    IINP m_parser;
    std::vector<uint8_t> m_recent;
    CompletedFrame m_lastFrame;
    bool m_lastCompleted = false;
    int m_goodFrames = 0;
};

} // namespace iinptest
