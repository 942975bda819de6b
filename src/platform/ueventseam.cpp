/*
 * Supplies the descriptor that device events arrive on, either a kernel netlink socket or one end
 * of a local datagram pair, and reads it without blocking. After opening, readUevent takes one
 * datagram per call, and only an Event result leaves a buffer and length fit to pass to
 * ueventHeader. No state is kept between calls, so the caller owns an opened descriptor and
 * releases it through closeUeventSocket.
 */
#include "ueventseam.h"

#include <cerrno>
#include <cstring>
#include <linux/netlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr unsigned kKernelDeviceEventGroup = 1;

int fail(int fd, const char *call, QString *error)
{
    // errno has to be read before close(), which may overwrite it.
    if (error)
        *error = QStringLiteral("%1: %2").arg(QLatin1String(call), QString::fromLocal8Bit(std::strerror(errno)));
    if (fd >= 0)
        ::close(fd);
    return -1;
}

} // namespace

int openKernelUeventSocket(QString *error)
{
    const int fd = ::socket(PF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_KOBJECT_UEVENT);
    if (fd < 0)
        return fail(fd, "socket", error);
    const int bufferSize = kUeventBufferSize;
    if (::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &bufferSize, sizeof(bufferSize)) < 0)
        return fail(fd, "setsockopt", error);
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_pid = 0; // a thread id could clash with another netlink socket of the process
    address.nl_groups = kKernelDeviceEventGroup;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) < 0)
        return fail(fd, "bind", error);
    return fd;
}

bool createUeventSocketPair(int fds[2])
{
    return ::socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, fds) == 0;
}

UeventRead readUevent(int fd, char *buffer, int size, int *length)
{
    if (fd < 0 || size <= 0)
        return UeventRead::None;
    // Zeroed because the unnamed sender of a socket pair may fill in no address; the family then
    // stays 0 and the netlink check below does not apply.
    sockaddr_storage sender{};
    socklen_t senderLength = sizeof(sender);
    ssize_t got;
    do {
        got = ::recvfrom(fd, buffer, size_t(size), MSG_DONTWAIT, reinterpret_cast<sockaddr *>(&sender), &senderLength);
    } while (got < 0 && errno == EINTR);
    if (got <= 0)
        return UeventRead::None;
    // Any process may send to a netlink socket; only the kernel (port id 0) reports devices.
    if (sender.ss_family == AF_NETLINK && reinterpret_cast<const sockaddr_nl &>(sender).nl_pid != 0)
        return UeventRead::Dropped;
    *length = int(got);
    return UeventRead::Event;
}

QByteArray ueventHeader(const char *buffer, int length)
{
    // `length` must not be negative. Without a NUL the whole length is copied; "add@/x", NUL,
    // "ACTION=add" gives "add@/x".
    const void *end = std::memchr(buffer, '\0', size_t(length));
    return QByteArray(buffer, end ? int(static_cast<const char *>(end) - buffer) : length);
}

void closeUeventSocket(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

} // namespace platform
