#include "linesocket.h"

#include "platform/socketlisten.h"

#include <QFile>
#include <QStringList>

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

// The bytes of `line` that form no UTF-8 character, each once, in the order they first come: a byte no character
// starts with, a continuation byte without its start, and the start of a character cut short, written with more
// bytes than its code point needs, a surrogate or beyond U+10FFFF. QString::fromUtf8 reads each as U+FFFD.
QByteArray utf8NonCharacterBytes(const QByteArray &line)
{
    // The least code point of a character of 2, 3 and 4 bytes.
    constexpr uint kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    QByteArray named;
    for (int i = 0; i < line.size();) {
        const auto lead = uchar(line[i]);
        int length = lead < 0x80 ? 1 : lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 0;
        uint code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (int k = 1; k < length; ++k) {
            if (i + k >= line.size() || (uchar(line[i + k]) & 0xC0) != 0x80) {
                length = 0;
                break;
            }
            code = (code << 6) | (uchar(line[i + k]) & 0x3F);
        }
        if (length == 0 || code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            if (!named.contains(line[i]))
                named += line[i];
            length = 1;
        }
        i += length;
    }
    return named;
}

// The handler's answer to `line`, or why the line is refused before it: text that is no UTF-8 would reach the
// handler with U+FFFD in place of its bytes, which a peer would then pass on as a character.
QString answerTo(const LineSocket::Handler &handler, const QByteArray &line)
{
    const QByteArray noCharacter = utf8NonCharacterBytes(line);
    if (noCharacter.isEmpty())
        return handler(QString::fromUtf8(line));
    QStringList named;
    for (const char byte : noCharacter)
        named << QStringLiteral("0x") + QString::number(uchar(byte), 16).toUpper().rightJustified(2, QLatin1Char('0'));
    return QStringLiteral("error: bytes that form no UTF-8 character: %1").arg(named.join(QLatin1Char(' ')));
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
            const QByteArray answer = answerTo(m_handler, pending.left(end)).toUtf8() + '\n';
            pending.remove(0, end + 1);
            if (::send(fd, answer.constData(), std::size_t(answer.size()), MSG_NOSIGNAL) != answer.size())
                return;
        }
        if (pending.size() > kLineLimit)
            return;
    }
}
