#pragma once

#include <QByteArray>

#include <cstdint>

// The default gateway as the kernel's routing table holds it, read with one netlink route dump.
//
// The dump's bytes come from outside the program: RouteDumpReader takes the datagrams as they arrive, judges
// each and keeps them in one fixed buffer; defaultGateway then walks the gathered messages, reading a length,
// a header or an attribute only once the bytes before the end of what was received cover it. Plain values;
// any thread.
class RouteDumpReader
{
public:
    // The one buffer of a dump: what does not fit is lost, and the read fails.
    static constexpr int kBufferSize = 8192;

    enum class Step
    {
        More,   // keep receiving
        Done,   // the dump is complete: defaultGateway may be read
        Failed, // a short or malformed datagram, or the kernel's error message
    };

    // portId: the port id of the request (the process id), which a last part answers.
    explicit RouteDumpReader(uint32_t portId);

    // Room left in the buffer: the most the next receive may take.
    int room() const { return kBufferSize - int(m_gathered.size()); }

    // One received datagram (at most room() bytes; more is cut off there).
    Step take(const char *datagram, int size);

    // The dotted gateway of the last IPv4 default route of the main table, of any interface; empty when
    // there is none.
    QByteArray defaultGateway() const;

private:
    uint32_t m_portId;
    QByteArray m_gathered;
};

// Writes the default gateway's dotted text into `gateway` (the caller's zero-filled buffer of
// kGatewayTextSize bytes; left empty when there is no default route) and returns 0; -1 when the netlink
// exchange fails, after printing the reason to standard error and standard output.
constexpr int kGatewayTextSize = 64;
int getGateway(char *gateway);
