#pragma once

#include "hostlink/comobject.h"

#include <QByteArray>
#include <QDeadlineTimer>

#include <cstdint>

#include <poll.h>
#include <unistd.h>

// The host PC program's side of the program update over the host link (command 12): its answer packets and
// the writes that carry them through a pseudo-terminal.
namespace readertest {

inline uint8_t romByteSum(const QByteArray &bytes, int count)
{
    unsigned sum = 0;
    for (int i = 0; i < count; ++i)
        sum += uint8_t(bytes[i]);
    return uint8_t(sum);
}

// An answer packet of the host: type, the frame field and, for data, the bytes and their count (count < 0: the
// bytes' own), with the byte sum last.
inline QByteArray romAnswerPacket(int type, int field, const QByteArray &data = {}, int count = -1)
{
    QByteArray packet(ComObject::kRomAnswerBytes, char(0x5A));
    packet[0] = char(0xAA);
    packet[1] = char(0x55);
    packet[2] = char(type);
    packet[4] = char(field & 0xFF);
    packet[5] = char((field >> 8) & 0xFF);
    const int bytes = count < 0 ? data.size() : count;
    packet[6] = char(bytes & 0xFF);
    packet[7] = char((bytes >> 8) & 0xFF);
    packet.replace(8, data.size(), data);
    packet[ComObject::kRomAnswerBytes - 1] = char(romByteSum(packet, ComObject::kRomAnswerBytes - 1));
    return packet;
}

// Writes all of `bytes` to the non-blocking descriptor `fd` (a pseudo-terminal's master takes a packet of the
// update in several writes) within `timeoutMs`.
inline bool writeAllTo(int fd, const QByteArray &bytes, int timeoutMs = 5000)
{
    int sent = 0;
    const QDeadlineTimer deadline(timeoutMs);
    while (sent < bytes.size() && !deadline.hasExpired()) {
        const ssize_t n = ::write(fd, bytes.constData() + sent, size_t(bytes.size() - sent));
        if (n > 0) {
            sent += int(n);
            continue;
        }
        pollfd entry{fd, POLLOUT, 0};
        ::poll(&entry, 1, 20);
    }
    return sent == bytes.size();
}

} // namespace readertest
