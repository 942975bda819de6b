#pragma once

#include <QByteArray>
#include <QString>

// The USB-stick watch reads kernel device events ("add@/devices/...", "remove@/devices/...") as datagrams
// from one descriptor. On the instrument that is a netlink uevent socket; on a desktop and in tests it is
// one end of a datagram socket pair, and whoever holds the other end plays the kernel.
namespace platform {

// Size of one receive, and the receive buffer asked of the kernel.
constexpr int kUeventBufferSize = 1024;

// A netlink uevent socket bound to the kernel's device-event group with port id 0 (the kernel assigns
// it). -1 on failure, with the failing call ("socket", "setsockopt", "bind") and its reason in *error.
int openKernelUeventSocket(QString *error = nullptr);

// A datagram pair: fds[0] for the watch, fds[1] for the simulated kernel.
bool createUeventSocketPair(int fds[2]);

enum class UeventRead
{
    Event,   // `buffer` holds `*length` bytes from the kernel
    Dropped, // a datagram arrived but did not come from the kernel
    None     // nothing waiting, or the receive failed
};

// Receives one datagram of at most `size` bytes without waiting. On a netlink socket a datagram whose
// sender port id is not 0 (not the kernel) is read and dropped.
UeventRead readUevent(int fd, char *buffer, int size, int *length);

// The event's header: the bytes up to the first NUL within the `length` received.
QByteArray ueventHeader(const char *buffer, int length);

void closeUeventSocket(int fd);

} // namespace platform
