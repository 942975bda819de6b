/*
 * Moves bytes through a fixed circular block by means of two positions that wrap to 0 at its end.
 * A write copies in at the write position and a read copies out at the read position, each in one
 * piece or two. Equal positions can mean empty or full, so a call that moves bytes clears one flag
 * and works out the other from the new positions.
 */
#include "boardlink/cyclebuffer.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

CCycleBuffer::CCycleBuffer() : m_pBuf(new char[kBufSize]) {}

CCycleBuffer::~CCycleBuffer() = default;

int CCycleBuffer::read(char *buf, int len)
{
    if (len <= 0)
        return 0;
    // An empty buffer is never full, so dropping the flag ahead of the early return changes
    // nothing there; past it, at least one byte leaves.
    m_bFull = false;
    if (m_bEmpty)
        return 0;

    int copied = 0;
    if (m_nWritePos > m_nReadPos) {
        copied = std::min(len, m_nWritePos - m_nReadPos);
        std::memcpy(buf, m_pBuf.get() + m_nReadPos, static_cast<size_t>(copied));
        m_nReadPos += copied;
    } else {
        // Full (positions equal) or the unread bytes wrap past the end of the block.
        const int tail = m_nBufSize - m_nReadPos;
        if (len < tail) {
            copied = len;
            std::memcpy(buf, m_pBuf.get() + m_nReadPos, static_cast<size_t>(copied));
            m_nReadPos += copied;
        } else {
            // With the read position at 102390, the write position at 20 and len 50, 10 bytes come
            // from the tail and 20 from the start; the position becomes 20 and the buffer is
            // empty.
            std::memcpy(buf, m_pBuf.get() + m_nReadPos, static_cast<size_t>(tail));
            const int head = std::min(len - tail, m_nWritePos);
            std::memcpy(buf + tail, m_pBuf.get(), static_cast<size_t>(head));
            m_nReadPos = head;
            copied = tail + head;
        }
    }
    Q_ASSERT_X(m_nReadPos <= m_nBufSize, "CycleBuffer", "m_nReadPos <= m_nBufSize");
    m_bEmpty = m_nReadPos == m_nWritePos;
    return copied;
}

int CCycleBuffer::write(const char *buf, int len)
{
    if (len <= 0)
        return 0;
    m_bEmpty = false;
    if (m_bFull)
        return 0;

    int copied = 0;
    if (m_nReadPos > m_nWritePos) {
        copied = std::min(len, m_nReadPos - m_nWritePos);
        std::memcpy(m_pBuf.get() + m_nWritePos, buf, static_cast<size_t>(copied));
        m_nWritePos += copied;
    } else {
        // Empty (positions equal) or the free space wraps past the end of the block.
        const int tail = m_nBufSize - m_nWritePos;
        if (len < tail) {
            copied = len;
            std::memcpy(m_pBuf.get() + m_nWritePos, buf, static_cast<size_t>(copied));
            m_nWritePos += copied;
        } else {
            std::memcpy(m_pBuf.get() + m_nWritePos, buf, static_cast<size_t>(tail));
            // The head stops at the read position, so unread bytes are kept. When len equals tail,
            // head is 0 and the position wraps to 0, so it never rests at the block size.
            const int head = std::min(len - tail, m_nReadPos);
            std::memcpy(m_pBuf.get(), buf + tail, static_cast<size_t>(head));
            m_nWritePos = head;
            copied = tail + head;
        }
    }
    Q_ASSERT_X(m_nWritePos <= m_nBufSize, "CycleBuffer", "m_nWritePos <= m_nBufSize");
    // At least one byte went in, so meeting the read position here can only mean full.
    m_bFull = m_nWritePos == m_nReadPos;
    return copied;
}

void CCycleBuffer::clear()
{
    m_nReadPos = 0;
    m_nWritePos = 0;
    m_bEmpty = true;
    m_bFull = false;
}

int CCycleBuffer::getUsedSize() const
{
    if (m_bEmpty)
        return 0;
    if (m_bFull)
        return m_nBufSize;
    if (m_nWritePos > m_nReadPos)
        return m_nWritePos - m_nReadPos;
    // Wrapped data: read position 102390 and write position 20 give 10 + 20 = 30 bytes.
    return m_nBufSize - m_nReadPos + m_nWritePos;
}
