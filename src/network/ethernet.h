#pragma once

#include <QString>
#include <QStringList>

// The reader's wired network port ("eth1") as start-up and the Ethernet dialog set it up: the address
// checks and the system programs, each built as an argument list for platform::CommandRunner, so no typed
// or stored text passes through a shell. Plain functions; any thread.
namespace ethernet {

// The interface the reader's Ethernet port is.
inline constexpr char kInterface[] = "eth1";

// The text parses as an IPv4 address (surrounding blanks ignored), as the platform's address parser reads it.
bool isIpv4Address(const QString &text);

// The whole text is four dot-separated decimal groups of one to three digits, each 0..255, leading zeros
// allowed ("192.168.001.010"): what the Ethernet dialog accepts for an address, mask or gateway.
bool isValidIp(const QString &text);
// The pattern isValidIp matches the whole text against (not anchored), for input validators.
QString dottedQuadPattern();

struct Command
{
    QString program;
    QStringList arguments;
};

// "udhcpc -b -i eth1": a lease by DHCP (the client goes to the background when none comes at once).
Command dhcpCommand();
// "ifconfig eth1 <address> netmask <mask>".
Command staticAddressCommand(const QString &address, const QString &mask);
// "route add default gw <gateway>".
Command defaultRouteCommand(const QString &gateway);

// Starts the command without waiting (recorded instead in a desktop or test root); false when it did not
// start.
bool startDetached(const Command &command);

} // namespace ethernet
