/*
 * Asks the kernel for its routes with one netlink dump request and writes the main table's IPv4
 * default gateway as dotted text. getGateway sends the request and passes each received datagram
 * to a RouteDumpReader, which checks it, gathers it and says whether to keep receiving. Once the
 * reader reports that the dump is complete, its gathered messages are walked from the start, and
 * the attributes of each matching route are read into a fresh RouteRecord. Both walks check a
 * length against the bytes left before using it, then step on by the length rounded up to four.
 */
#include "network/routegateway.h"

#include <cstdio>
#include <cstring>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kHeaderSize = int(sizeof(nlmsghdr));                 // 16
constexpr int kRouteHeaderSize = kHeaderSize + int(sizeof(rtmsg)); // 28
constexpr int kAttributeHeaderSize = int(sizeof(rtattr));          // 4
constexpr int kIpv4Size = 4;

// Netlink pads messages and attributes to four bytes but leaves the padding out of their length
// fields, so a length of 5 moves the walk on by 8 and one of 8 by 8.
int align4(int length)
{
    return (length + 3) & ~3;
}

// Copying keeps the read valid at an unaligned address in a char buffer. No bounds are checked
// here: the caller must know that sizeof(T) bytes lie at the offset.
template <typename T> T readAt(const char *bytes, int offset)
{
    T value;
    std::memcpy(&value, bytes + offset, sizeof(T));
    return value;
}

// The route record of one route message; cleared for each.
struct RouteRecord
{
    uint32_t destination = 0; // network byte order, as the kernel sends it
    uint32_t source = 0;
    uint32_t gateway = 0;
    int32_t outputInterface = 0; // the interface's index; the gateway does not depend on it
};

// Network order puts the first octet at the lowest address, so reading the bytes in memory order
// gives the right text on a processor of either byte order.
QByteArray dotted(uint32_t networkOrder)
{
    unsigned char b[kIpv4Size];
    std::memcpy(b, &networkOrder, kIpv4Size);
    return QByteArray::number(b[0]) + '.' + QByteArray::number(b[1]) + '.' + QByteArray::number(b[2]) + '.' +
           QByteArray::number(b[3]);
}

// Reads the attributes of the route message at `message` (its length checked against what was received).
RouteRecord readRoute(const char *message, int length)
{
    RouteRecord route;
    int offset = kRouteHeaderSize;
    while (length - offset >= kAttributeHeaderSize) {
        const auto attribute = readAt<rtattr>(message, offset);
        // A length below 4 would stop the walk from advancing, and one past the end would read
        // beyond the message; either ends the walk with the fields read so far.
        if (attribute.rta_len < kAttributeHeaderSize || attribute.rta_len > length - offset)
            break;
        const int payload = attribute.rta_len - kAttributeHeaderSize;
        const int data = offset + kAttributeHeaderSize;
        // An attribute of length 8 at offset 28 has its 4 payload bytes at 32, and the next
        // attribute starts at 36. Shorter payloads are skipped, leaving the field 0.
        if (payload >= kIpv4Size) {
            switch (attribute.rta_type) {
            case RTA_DST:
                route.destination = readAt<uint32_t>(message, data);
                break;
            case RTA_OIF:
                route.outputInterface = readAt<int32_t>(message, data);
                break;
            case RTA_GATEWAY:
                route.gateway = readAt<uint32_t>(message, data);
                break;
            case RTA_PREFSRC:
                route.source = readAt<uint32_t>(message, data);
                break;
            default:
                break;
            }
        }
        offset += align4(attribute.rta_len);
    }
    return route;
}

} // namespace

RouteDumpReader::RouteDumpReader(uint32_t portId) : m_portId(portId)
{
    m_gathered.reserve(kBufferSize);
}

RouteDumpReader::Step RouteDumpReader::take(const char *datagram, int size)
{
    size = qBound(0, size, room());
    // With a full buffer room() is 0, so the size becomes 0 and the dump fails here instead of
    // growing past the reserved bytes.
    if (size < kHeaderSize)
        return Step::Failed;
    const auto header = readAt<nlmsghdr>(datagram, 0);
    if (header.nlmsg_len < uint32_t(kHeaderSize) || header.nlmsg_len > uint32_t(size) ||
        header.nlmsg_type == NLMSG_ERROR)
        return Step::Failed;
    // The end marker carries no route, so it is not gathered.
    if (header.nlmsg_type == NLMSG_DONE)
        return Step::Done;
    m_gathered.append(datagram, size);
    // getGateway sends sequence number 0 and the kernel repeats it in its replies, so a part
    // flagged as multi-part asks for more until NLMSG_DONE arrives. A reply without the flag
    // completes the dump at once.
    const bool morePartsWanted =
        (header.nlmsg_flags & NLM_F_MULTI) != 0 && (header.nlmsg_seq != 1 || header.nlmsg_pid != m_portId);
    return morePartsWanted ? Step::More : Step::Done;
}

QByteArray RouteDumpReader::defaultGateway() const
{
    QByteArray gateway;
    const char *bytes = m_gathered.constData();
    const int total = int(m_gathered.size());
    int offset = 0;
    while (total - offset >= kHeaderSize) {
        const auto header = readAt<nlmsghdr>(bytes, offset);
        if (header.nlmsg_len < uint32_t(kHeaderSize) || header.nlmsg_len > uint32_t(total - offset))
            break;
        const int length = int(header.nlmsg_len);
        if (length >= kRouteHeaderSize) {
            const auto route = readAt<rtmsg>(bytes, offset + kHeaderSize);
            // The request leaves the address family unspecified, so the dump can hold routes of
            // other families and tables, which are passed over here.
            if (route.rtm_family == AF_INET && route.rtm_table == RT_TABLE_MAIN) {
                const RouteRecord record = readRoute(bytes + offset, length);
                // Only the route to 0.0.0.0 is the default route; 10.0.0.0 and the like are not.
                if (record.destination == 0)
                    gateway = dotted(record.gateway);
            }
        }
        offset += align4(length);
    }
    return gateway;
}

int getGateway(char *gateway)
{
    const int fd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0) {
        std::perror("Socket Creation: ");
        return -1;
    }
    const auto portId = uint32_t(::getpid());

    char request[kRouteHeaderSize] = {};
    nlmsghdr header{};
    header.nlmsg_len = kRouteHeaderSize;
    header.nlmsg_type = RTM_GETROUTE;
    header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    header.nlmsg_seq = 0;
    header.nlmsg_pid = portId;
    std::memcpy(request, &header, sizeof(header));
    if (::send(fd, request, sizeof(request), 0) < 0) {
        std::fputs("Write To Socket Failed.../n", stdout);
        ::close(fd);
        return -1;
    }

    RouteDumpReader reader(portId);
    char datagram[RouteDumpReader::kBufferSize];
    RouteDumpReader::Step step = RouteDumpReader::Step::More;
    while (step == RouteDumpReader::Step::More) {
        const ssize_t received = ::recv(fd, datagram, size_t(reader.room()), 0);
        if (received < 0) {
            std::perror("SOCK READ: ");
            step = RouteDumpReader::Step::Failed;
            break;
        }
        step = reader.take(datagram, int(received));
        if (step == RouteDumpReader::Step::Failed)
            std::perror("Error in recieved packet");
    }
    ::close(fd);
    if (step == RouteDumpReader::Step::Failed) {
        std::fputs("Read From Socket Failed.../n", stdout);
        return -1;
    }
    const QByteArray text = reader.defaultGateway();
    // No terminator is copied; the text ends because the caller's buffer is zero-filled.
    std::memcpy(gateway, text.constData(), size_t(qMin(int(text.size()), kGatewayTextSize - 1)));
    return 0;
}
