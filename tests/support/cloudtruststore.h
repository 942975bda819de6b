#pragma once

#include "core/globals.h"
#include "network/http_pemzo.h"
#include "platform/networkprobe.h"

#include <QHostAddress>
#include <QTcpServer>

namespace readertest {

// A process's first cloud call reads the system's trust store within its time-out; under the sanitizer's full
// malloc stacks that alone can take most of a minute on a loaded machine. A call to a closed port reads it here,
// so the calls a test times are timed by their answers only. Needs a test root (the call reads its settings);
// leaves the network flags as a test's cleanup does. Whether the call was made.
inline bool readCloudTrustStore()
{
    QTcpServer closed;
    if (!closed.listen(QHostAddress::LocalHost))
        return false;
    const QString url = g_httpUrl;
    g_httpUrl = QStringLiteral("https://127.0.0.1:%1/").arg(closed.serverPort());
    closed.close();
    platform::NetworkProbe::setInterfaces(platform::NetworkProbe::Interfaces::Up);
    g_netOK.store(1);
    QString message;
    int out = 0;
    http_pemzo().Get(QString(), message, out, http_pemzo::kGetStatus);
    platform::NetworkProbe::setInterfaces(platform::NetworkProbe::Interfaces::System);
    g_netOK.store(0);
    g_httpUrl = url;
    return !message.isEmpty();
}

} // namespace readertest
