#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

namespace readertest {

// The far end of a UART: a pseudo-terminal master whose slave the port under test opens (map the port
// number to slavePath() with platform::setSerialPortOverride).
class PtyPeer
{
public:
    PtyPeer()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0)
            m_slavePath = QString::fromLocal8Bit(::ptsname(m_master));
    }
    ~PtyPeer() { hangUp(); }
    PtyPeer(const PtyPeer &) = delete;
    PtyPeer &operator=(const PtyPeer &) = delete;

    bool isValid() const { return m_master >= 0 && !m_slavePath.isEmpty(); }
    QString slavePath() const { return m_slavePath; }
    int master() const { return m_master; }

    void hangUp()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }

    // GCC 12 at -O1 (the thread-sanitizer build) takes an array built from a literal for Qt's empty shared block
    // and reports the write as reading past it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overread"
    bool send(const QByteArray &bytes)
    {
        return ::write(m_master, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }
#pragma GCC diagnostic pop

    // What the port sent, until `count` bytes have come or `timeoutMs` passed.
    QByteArray take(int count, int timeoutMs = 2000)
    {
        QByteArray got;
        QElapsedTimer timer;
        timer.start();
        while (got.size() < count && timer.elapsed() < timeoutMs)
            readSome(got, 50);
        return got;
    }

    // What the port sent until the line has been quiet for `quietMs` after its first bytes (or `timeoutMs`
    // passed).
    QByteArray takeUntilQuiet(int quietMs = 100, int timeoutMs = 2000)
    {
        // On a loaded machine the first bytes may come later than one quiet gap: wait for them until the
        // deadline, and only then for the line to fall quiet.
        QByteArray got;
        QElapsedTimer timer;
        timer.start();
        if (!readSome(got, timeoutMs))
            return got;
        while (timer.elapsed() < timeoutMs && readSome(got, quietMs)) {
        }
        return got;
    }

private:
    // Appends what arrives within `waitMs`; false when nothing came.
    bool readSome(QByteArray &got, int waitMs)
    {
        pollfd entry{m_master, POLLIN, 0};
        if (::poll(&entry, 1, waitMs) <= 0)
            return false;
        char buf[4096];
        const ssize_t n = ::read(m_master, buf, sizeof(buf));
        if (n > 0)
            got.append(buf, int(n));
        return n > 0;
    }

    int m_master = -1;
    QString m_slavePath;
};

} // namespace readertest
