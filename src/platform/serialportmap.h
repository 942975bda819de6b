#pragma once

#include <QString>

// Port numbers name the instrument's UARTs: 1..7 are "/dev/ttymxc0".."/dev/ttymxc6", 8 is "/dev/ttyUSB0",
// any other number "/dev/ttyUSB1". A test or the desktop run maps a number to another device (a
// pseudo-terminal) either in-process or with lines "N=/dev/pts/7" in "<root>/etc/serialports.conf".
// Mapped paths are used as they stand; default paths resolve under the root.
namespace platform {

QString serialDevicePath(int port);

// The instrument's own path for `port`, before any mapping or root.
QString defaultSerialDevicePath(int port);

void setSerialPortOverride(int port, const QString &devicePath);
void clearSerialPortOverrides();

// True when `port` is mapped away from its instrument device (driver tuning is then skipped).
bool isSerialPortOverridden(int port);

} // namespace platform
