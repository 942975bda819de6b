/*
 * Opens a pseudo-terminal pair and moves bytes through its master, in place of a serial line. The
 * constructor does the whole setup and shows failure only through isValid. writeAll and read then
 * work on the non-blocking master and wait in poll, not in the transfer itself.
 */
#include "ptyend.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int kReadChunk = 4096;

} // namespace

PtyEnd::PtyEnd()
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0)
        m_slavePath = QString::fromLocal8Bit(::ptsname(m_master));
    // Any failed step above leaves the path empty and m_slave at -1.
    if (!m_slavePath.isEmpty())
        m_slave = ::open(QFile::encodeName(m_slavePath).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_slave >= 0) {
        // Raw, so the line discipline neither echoes nor rewrites line ends on the way.
        termios settings{};
        ::tcgetattr(m_slave, &settings);
        ::cfmakeraw(&settings);
        ::tcsetattr(m_slave, TCSANOW, &settings);
    }
}

PtyEnd::~PtyEnd()
{
    if (!m_link.isEmpty())
        QFile::remove(m_link);
    for (int fd : {m_slave, m_master}) {
        if (fd >= 0)
            ::close(fd);
    }
}

bool PtyEnd::linkAs(const QString &link)
{
    QFile::remove(link);
    if (!isValid() || !QFile::link(m_slavePath, link))
        return false;
    // Kept only once the link exists, so the destructor removes no other file.
    m_link = link;
    return true;
}

bool PtyEnd::writeAll(const QByteArray &bytes, int deadlineMs)
{
    QElapsedTimer timer;
    timer.start();
    int written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + written, size_t(bytes.size() - written));
        if (n > 0) {
            written += int(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        if (timer.elapsed() > deadlineMs)
            return false;
        // Short waits bring the clock check round again: with deadlineMs 25 and a full buffer, it
        // gives up at about 30 ms.
        pollfd entry{m_master, POLLOUT, 0};
        ::poll(&entry, 1, 10);
    }
    return true;
}

QByteArray PtyEnd::read(int waitMs)
{
    pollfd entry{m_master, POLLIN, 0};
    // A hang-up or error alone also wakes poll, hence the POLLIN test.
    if (::poll(&entry, 1, waitMs) <= 0 || !(entry.revents & POLLIN))
        return QByteArray();
    char buf[kReadChunk];
    const ssize_t n = ::read(m_master, buf, sizeof buf);
    return n > 0 ? QByteArray(buf, int(n)) : QByteArray();
}
