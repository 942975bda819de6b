#include "linesocket.h"

#include "platform/socketlisten.h"

#include <QFile>

#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace {

// Waits until fd is readable; false when the wake-up descriptor fired first or poll failed.
bool waitReadable(int fd, int wakeFd)
{
    for (;;) {
        pollfd entries[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        if (::poll(entries, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        return entries[1].revents == 0;
    }
}

} // namespace

LineSocket::LineSocket(Handler handler) : m_handler(std::move(handler))
{
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

LineSocket::LineSocket(PassBytes, ByteHandler handler) : m_byteHandler(std::move(handler))
{
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

LineSocket::~LineSocket()
{
    if (m_thread.joinable()) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof one);
        m_thread.join();
    }
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        ::unlink(QFile::encodeName(m_path).constData());
    }
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

bool LineSocket::listen(const QString &path, QString *error)
{
    if (m_wakeFd < 0 || m_listenFd >= 0) {
        if (error)
            *error = QStringLiteral("no wake-up descriptor or socket already listening");
        return false;
    }
    m_listenFd = platform::listenUnixSocket(path, SOCK_STREAM, error);
    if (m_listenFd < 0)
        return false;
    m_path = path;
    m_thread = std::thread([this] { serve(); });
    return true;
}

void LineSocket::serve()
{
    while (waitReadable(m_listenFd, m_wakeFd)) {
        const int client = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        serveClient(client);
        ::close(client);
    }
}

void LineSocket::serveClient(int fd)
{
    QByteArray pending;
    char buf[512];
    while (waitReadable(fd, m_wakeFd)) {
        const ssize_t got = ::read(fd, buf, sizeof buf);
        if (got <= 0)
            return;
        if (m_byteHandler) {
            m_byteHandler(QByteArray(buf, int(got)));
            continue;
        }
        pending.append(buf, int(got));
        int end = -1;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray answer = m_handler(QString::fromUtf8(pending.left(end))).toUtf8() + '\n';
            pending.remove(0, end + 1);
            if (::send(fd, answer.constData(), std::size_t(answer.size()), MSG_NOSIGNAL) != answer.size())
                return;
        }
        if (pending.size() > kLineLimit)
            return;
    }
}
