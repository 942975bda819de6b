#include "networkprobe.h"

#include <QNetworkInterface>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

std::atomic<NetworkProbe::Interfaces> s_interfaces{NetworkProbe::Interfaces::System};

bool loopbackCounts()
{
    const char *value = std::getenv("READER_NETWORK_PROBE");
    return value && std::strcmp(value, "loopback") == 0;
}

} // namespace

bool NetworkProbe::isInterfaceUp()
{
    switch (s_interfaces.load()) {
    case Interfaces::Up:
        return true;
    case Interfaces::Down:
        return false;
    case Interfaces::System:
        break;
    }
    const bool withLoopback = loopbackCounts();
    bool up = false;
    for (const QNetworkInterface &entry : QNetworkInterface::allInterfaces()) {
        const QNetworkInterface::InterfaceFlags flags = entry.flags();
        const bool usable = flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning) &&
                            (withLoopback || !flags.testFlag(QNetworkInterface::IsLoopBack));
        if (usable && !entry.addressEntries().isEmpty())
            up = true;
    }
    return up;
}

void NetworkProbe::setInterfaces(Interfaces answer)
{
    s_interfaces.store(answer);
}

} // namespace platform
