#pragma once

#include <QString>

#include <linux/can.h>

// The board link reads and writes `struct can_frame` records on one file descriptor. On the instrument
// that is a raw SocketCAN socket bound to "can0"; on a desktop and in tests it is a Unix seqpacket socket
// (one record per packet, boundaries kept) whose other end is the simulated measurement board. The code
// above these calls is the same for both.
namespace platform {

// Raw SocketCAN socket bound to `interfaceName`. Returns -1 (and the reason in *error) where the kernel
// has no CAN, as on a desktop.
int openSocketCan(const QString &interfaceName, QString *error = nullptr);

// A connected seqpacket pair: fds[0] for the link, fds[1] for the simulated board.
bool createCanSocketPair(int fds[2]);

// A listening seqpacket socket at `path` (the simulated board's side of a desktop run); any stale
// socket file is replaced, and the file appears only once the socket listens. Returns -1 on failure.
int listenCanSeqpacket(const QString &path, QString *error = nullptr);
// Waits up to timeoutMs (-1: forever) for a connection; returns the connected fd or -1.
int acceptCanSeqpacket(int listenFd, int timeoutMs = -1);
// Connects to a board listening at `path`; returns the fd or -1.
int connectCanSeqpacket(const QString &path, QString *error = nullptr);

enum class CanIo
{
    Ok,
    Timeout,
    Closed,
    Error
};

// Waits up to timeoutMs (-1: forever) for one frame. A short record is an Error and is dropped.
CanIo readCanFrame(int fd, can_frame *frame, int timeoutMs);
// Writes one whole frame; false when the peer is gone or the socket failed. With a wake descriptor, a write
// that has to wait for room gives up (false) once that descriptor is readable: two ends that both wait to
// write, each with a reader that has stopped, would otherwise wait for each other for ever.
bool writeCanFrame(int fd, const can_frame &frame, int wakeFd = -1);

void closeCanSocket(int fd);

} // namespace platform
