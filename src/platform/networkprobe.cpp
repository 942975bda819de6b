#include "networkprobe.h"

#include <QEventLoop>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QTimer>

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

bool NetworkProbe::lookUpHost(const QString &host, int timeoutMs)
{
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    bool resolved = false;
    bool answered = false;
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    const int id = QHostInfo::lookupHost(host, &loop, [&](const QHostInfo &info) {
        answered = true;
        resolved = info.error() == QHostInfo::NoError && !info.addresses().isEmpty();
        loop.quit();
    });
    guard.start(timeoutMs);
    if (!answered)
        loop.exec();
    if (!answered)
        QHostInfo::abortHostLookup(id);
    return resolved;
}

void NetworkProbe::setInterfaces(Interfaces answer)
{
    s_interfaces.store(answer);
}

} // namespace platform
