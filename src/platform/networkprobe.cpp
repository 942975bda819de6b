#include "networkprobe.h"

#include <QHostInfo>
#include <QNetworkInterface>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

std::atomic<NetworkProbe::Interfaces> s_interfaces{NetworkProbe::Interfaces::System};
std::atomic<int> s_lookUpDelayMs{0};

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

int NetworkProbe::lookUpHost(const QString &host, QObject *context, std::function<void(const QHostInfo &)> done)
{
    const int delayMs = s_lookUpDelayMs.load();
    if (delayMs <= 0)
        return QHostInfo::lookupHost(host, context, std::move(done));
    QPointer<QObject> receiver(context);
    return QHostInfo::lookupHost(host, context, [receiver, delayMs, done](const QHostInfo &info) {
        if (receiver)
            QTimer::singleShot(delayMs, receiver, [done, info] { done(info); });
    });
}

void NetworkProbe::abortLookUp(int id)
{
    QHostInfo::abortHostLookup(id);
}

void NetworkProbe::setLookUpDelay(int ms)
{
    s_lookUpDelayMs.store(ms);
}

} // namespace platform
