#pragma once

#include <QString>

#include <functional>

class QHostInfo;
class QObject;

// The system's network as the cloud client sees it: whether an interface other than loopback is usable, and
// whether a host name resolves in time. Tests and a desktop run on a machine with loopback only set the
// interface answer; the environment variable READER_NETWORK_PROBE=loopback (scripts/start) lets loopback count,
// so a desktop run reaches its test cloud. Thread-safe.
namespace platform {

class NetworkProbe
{
public:
    enum class Interfaces
    {
        System, // the system's own interface list decides
        Up,     // as if an interface were up
        Down,   // as if none were
    };

    // True when at least one interface is up, running, not loopback (unless loopback counts) and has at
    // least one address entry. Every interface is examined.
    static bool isInterfaceUp();

    static void setInterfaces(Interfaces answer);

    // Starts an asynchronous look-up of `host`; `done` runs in `context`'s thread with the answer, unless
    // the look-up is aborted first or `context` is gone. An event loop that ends meanwhile changes nothing.
    // Called in `context`'s thread, as is abortLookUp. Returns the look-up's id.
    static int lookUpHost(const QString &host, QObject *context, std::function<void(const QHostInfo &)> done);
    static void abortLookUp(int id);
    // Holds every answer back by `ms` (tests: a slow name server); 0 delivers at once.
    static void setLookUpDelay(int ms);
};

} // namespace platform
