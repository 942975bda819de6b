#pragma once

#include "peripherals/backlight.h"

#include <QString>

// The display backlight and the wired network ("eth1") as each construction of the main window sets them
// up: the backlight level goes straight into the backlight's sysfs file; the interface gets its address by
// DHCP or from the static settings; the resolver file names one public DNS resolver. System programs run
// through platform::CommandRunner with the argument lists of network/ethernet.h, never through a shell, and a static
// address reaches them only once it parses as an IPv4 address.
//
// Threads: the settings are read in the user-interface thread (NetworkSetup::fromSettings); runNetworkSetup
// touches only the files and programs named here, so it runs on a pool thread that nobody waits for.

// The public DNS resolver the reader always lists.
inline constexpr char kPublicDnsResolver[] = "8.8.8.8";
inline constexpr char kResolverFile[] = "/etc/resolv.conf";
struct NetworkSetup
{
    int brightness = kMaxBrightness; // 1..7
    bool dhcp = true;
    QString address;
    QString mask;
    QString gateway;

    // "INIT/LOCALIPDHCP" (default 1), "INIT/LOCALIPADDRESS", "INIT/LOCALIPMASK", "INIT/LOCALIPGATEWAY"; the
    // brightness is the caller's (the data engine's mirror of "INIT/BRIGHTNESS").
    static NetworkSetup fromSettings(int brightness);
};

// Writes the backlight level; starts DHCP ("udhcpc -b -i eth1") or, with DHCP off and all three static
// texts given, sets the address ("ifconfig eth1 <address> netmask <mask>") and the default route ("route
// add default gw <gateway>"), each only when its addresses are valid; finally makes sure the resolver file
// lists the public resolver exactly once. With a static address the resolver file holds only that line.
void runNetworkSetup(const NetworkSetup &setup);

// The resolver file's lines after this set-up: `existing` without any line naming the public resolver
// (and, when `onlyOurs`, without any other line), then "nameserver <resolver>".
QByteArray resolverFileContent(const QByteArray &existing, bool onlyOurs);
