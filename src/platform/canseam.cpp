/*
 * Opens the descriptors that carry CAN frames, either a raw CAN socket or a Unix seqpacket socket,
 * and moves one `can_frame` per call over them. The open, accept and connect calls hand the
 * descriptor to the caller, who closes it, and close it themselves when a later step fails.
 * Reading waits with poll before it reads; writing sends at once and polls only when there is no
 * room and a wake descriptor was given. Calls interrupted by a signal are repeated.
 */
#include "canseam.h"

#include "socketlisten.h"

#include <QDebug>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/can/raw.h>
#include <net/if.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Reads `errno`, so it has to run before any other system call that could overwrite it.
QString errnoText(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

bool fillUnixAddress(const QString &path, sockaddr_un *address, QString *error)
{
    const QByteArray encoded = QFile::encodeName(path);
    // The limit counts encoded bytes, not characters. The path must be shorter than the field so
    // that a zero from the memset below ends it: with Linux's 108 bytes, 107 is the longest.
    if (encoded.isEmpty() || encoded.size() >= int(sizeof(address->sun_path))) {
        setError(error, QStringLiteral("socket path too long or empty"));
        return false;
    }
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    std::memcpy(address->sun_path, encoded.constData(), size_t(encoded.size()));
    return true;
}

// A fresh seqpacket socket and the address for `path`; -1 when either cannot be had.
int openSeqpacketFor(const QString &path, sockaddr_un *address, QString *error)
{
    if (!fillUnixAddress(path, address, error))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0)
        setError(error, errnoText("socket(AF_UNIX)"));
    return fd;
}

bool waitReadable(int fd, int timeoutMs)
{
    pollfd entry{fd, POLLIN, 0};
    for (;;) {
        const int ready = ::poll(&entry, 1, timeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        // A hang-up or socket error also counts as ready; the read or accept that follows then
        // reports it.
        return ready > 0;
    }
}

} // namespace

int openSocketCan(const QString &interfaceName, QString *error)
{
    const int fd = ::socket(PF_CAN, SOCK_RAW | SOCK_CLOEXEC, CAN_RAW);
    if (fd < 0) {
        setError(error, errnoText("socket(PF_CAN)"));
        return -1;
    }
    const QByteArray name = interfaceName.toLatin1();
    ifreq request{};
    // One byte must stay free: `request` starts zeroed, and the byte after the name ends the
    // string.
    if (name.size() >= int(sizeof(request.ifr_name))) {
        ::close(fd);
        setError(error, QStringLiteral("CAN interface name too long"));
        return -1;
    }
    std::memcpy(request.ifr_name, name.constData(), size_t(name.size()));
    // bind takes an interface index, not a name. Index 0 would bind to all CAN interfaces, so a
    // failed lookup must stop here.
    if (::ioctl(fd, SIOCGIFINDEX, &request) < 0) {
        // Before the close, which may change `errno`.
        setError(error, errnoText("SIOCGIFINDEX"));
        ::close(fd);
        return -1;
    }
    sockaddr_can address{};
    address.can_family = AF_CAN;
    address.can_ifindex = request.ifr_ifindex;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) < 0) {
        setError(error, errnoText("bind(can)"));
        ::close(fd);
        return -1;
    }
    return fd;
}

bool createCanSocketPair(int fds[2])
{
    return ::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds) == 0;
}

int listenCanSeqpacket(const QString &path, QString *error)
{
    return listenUnixSocket(path, SOCK_SEQPACKET, error);
}

int acceptCanSeqpacket(int listenFd, int timeoutMs)
{
    if (!waitReadable(listenFd, timeoutMs))
        return -1;
    for (;;) {
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0 && errno == EINTR)
            continue;
        return fd;
    }
}

int connectCanSeqpacket(const QString &path, QString *error)
{
    sockaddr_un address;
    const int fd = openSeqpacketFor(path, &address, error);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) < 0) {
        setError(error, errnoText("connect"));
        ::close(fd);
        return -1;
    }
    return fd;
}

CanIo readCanFrame(int fd, can_frame *frame, int timeoutMs)
{
    if (fd < 0)
        return CanIo::Error;
    if (!waitReadable(fd, timeoutMs))
        return CanIo::Timeout;
    for (;;) {
        const ssize_t got = ::read(fd, frame, sizeof(*frame));
        if (got < 0 && errno == EINTR)
            continue;
        if (got == 0)
            return CanIo::Closed;
        if (got < 0)
            return (errno == ECONNRESET || errno == EPIPE) ? CanIo::Closed : CanIo::Error;
        // The length check lets a caller use `can_dlc` as a bound for the 8 data bytes. `frame`
        // has already been written to at this point, so its content counts only with Ok.
        if (got != ssize_t(sizeof(*frame)) || frame->can_dlc > CAN_MAX_DLEN)
            return CanIo::Error;
        return CanIo::Ok;
    }
}

bool writeCanFrame(int fd, const can_frame &frame, int wakeFd)
{
    if (fd < 0)
        return false;
    // Without a wake descriptor the send itself may block; with one it must return at once, so
    // that the wait happens in the poll below, where the wake can end it.
    const int flags = MSG_NOSIGNAL | (wakeFd >= 0 ? MSG_DONTWAIT : 0);
    for (;;) {
        // MSG_NOSIGNAL: a vanished peer must not kill the process with SIGPIPE.
        const ssize_t sent = ::send(fd, &frame, sizeof(frame), flags);
        if (sent < 0 && errno == EINTR)
            continue;
        // send works on sockets only; any other descriptor, such as a pipe, gets a plain write.
        if (sent < 0 && errno == ENOTSOCK)
            return ::write(fd, &frame, sizeof(frame)) == ssize_t(sizeof(frame));
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && wakeFd >= 0) {
            pollfd entries[2] = {{fd, POLLOUT, 0}, {wakeFd, POLLIN, 0}};
            if (::poll(entries, 2, -1) < 0 && errno != EINTR)
                return false;
            // The wake is looked at first, so it wins even when there is room by now. After an
            // interrupted poll both `revents` are still 0 and the send is tried again.
            if (entries[1].revents != 0)
                return false;
            continue;
        }
        return sent == ssize_t(sizeof(frame));
    }
}

// A negative descriptor is ignored, so the -1 of a failed open may be passed. Close each
// descriptor once: its number can be reused afterwards.
void closeCanSocket(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

} // namespace platform
