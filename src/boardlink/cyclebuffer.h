#pragma once

#include <memory>

// The byte queue between a thread that receives bytes from a device and the thread that parses them. It owns
// a fixed block of kBufSize bytes, never grows and never overwrites unread data: a write takes only what
// fits and says how much by its count. It has no lock of its own: every user pairs it with a mutex held
// around each read and write, and may then read and write from different threads.
class CCycleBuffer
{
public:
    static constexpr int kBufSize = 102400;

    CCycleBuffer();
    virtual ~CCycleBuffer();
    CCycleBuffer(const CCycleBuffer &) = delete;
    CCycleBuffer &operator=(const CCycleBuffer &) = delete;

    // Copies up to len unread bytes into buf, oldest first; returns the count (0 when len <= 0 or empty).
    int read(char *buf, int len);
    // Copies as many of the len bytes as there is room for; returns the count (0 when len <= 0 or full).
    int write(const char *buf, int len);
    int getUsedSize() const;
    // Drops every unread byte.
    void clear();
    int getFreeSize() const { return m_nBufSize - getUsedSize(); }
    int capacity() const { return m_nBufSize; }
    bool isEmpty() const { return m_bEmpty; }
    bool isFull() const { return m_bFull; }

private:
    // Equal positions mean empty or full; the flags tell which.
    bool m_bEmpty = true;
    bool m_bFull = false;
    std::unique_ptr<char[]> m_pBuf;
    int m_nBufSize = kBufSize;
    int m_nReadPos = 0;
    int m_nWritePos = 0;
};
