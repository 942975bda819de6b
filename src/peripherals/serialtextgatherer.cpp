#include "serialtextgatherer.h"

#include "peripherals/serialtransport.h"

#include <algorithm>
#include <cstring>

namespace {

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

constexpr int kMicrosecondsPerMs = 1000;

} // namespace

SerialTextGatherer::SerialTextGatherer(int capacity)
    : m_capacity(std::max(capacity, 1)), m_pending(size_t(m_capacity)), m_text(size_t(m_capacity) + 1)
{
}

void SerialTextGatherer::readPass(SerialTransport &port, int passWaitMs, const TextHandler &onText)
{
    for (;;) {
        const bool gathering = m_count > 0;
        // Reads of at most the port's chunk size: the length-derived part of the read's wait is then 0 at the
        // scanners' rate, and the wait is what is passed here.
        const int want = std::min(m_capacity - m_count, kSerialReadMinBytes);
        const int waitMs = gathering ? kSerialInterByteGapMs : std::max(passWaitMs, 0);
        const int n = port.read(m_pending.data() + m_count, want, 0, waitMs * kMicrosecondsPerMs);
        if (n <= 0) {
            if (gathering)
                deliver(m_count, onText); // the line went quiet: the text is whole
            if (n < 0 || !gathering)
                return;
            continue;
        }
        m_count += n;
        deliverCompletedLines(onText);
        // A read that stopped short of what it asked for ended on the port's idle gap: the text is whole.
        if (m_count >= m_capacity || n < want)
            deliver(m_count, onText);
    }
}

void SerialTextGatherer::deliverCompletedLines(const TextHandler &onText)
{
    for (;;) {
        const char *begin = m_pending.data();
        const char *end = begin + m_count;
        const char *lineEnd = std::find_if(begin, end, isLineEnd);
        if (lineEnd == end)
            return;
        while (lineEnd != end && isLineEnd(*lineEnd))
            ++lineEnd;
        deliver(int(lineEnd - begin), onText);
    }
}

void SerialTextGatherer::deliver(int len, const TextHandler &onText)
{
    len = std::min(len, m_count);
    if (len <= 0)
        return;
    const bool lineEndsOnly = std::all_of(m_pending.data(), m_pending.data() + len, isLineEnd);
    std::memcpy(m_text.data(), m_pending.data(), size_t(len));
    m_text[size_t(len)] = '\0';
    m_count -= len;
    std::memmove(m_pending.data(), m_pending.data() + len, size_t(m_count));
    if (!lineEndsOnly && onText)
        onText(m_text.data(), len);
}
