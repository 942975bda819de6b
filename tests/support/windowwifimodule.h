#pragma once

#include "flowfixture.h"

#include "core/globals.h"
#include "network/wifithread.h"
#include "platform/serialportmap.h"
#include "wifi-sim/wifisim.h"
#include "wifi-sim/wifisimsession.h"

#include <QtTest>

#include <memory>

namespace readertest {

// Serves `module` on the port of the board whose module it is, builds the flow's window and completes its handshake
// (the board's first hardware reply starts the window's own Wi-Fi worker), and waits until that worker has listed the
// access points after initialising the module (the start's own scan, not an earlier rescan of the hub's) and is idle.
// `session` keeps the module's port. False when a step failed or the deadline passed.
inline bool startWindowsWifiModule(FlowFixture &flow, WifiSim &module, std::unique_ptr<WifiSimSession> &session,
                                   int deadlineMs)
{
    session = std::make_unique<WifiSimSession>(module);
    if (!session->isValid())
        return false;
    platform::setSerialPortOverride(WiFiThread::kPortBoardGen3, session->slavePath());
    flow.buildWindow();
    if (!flow.completeHandshake() || !g_pWiFiThread)
        return false;
    return QTest::qWaitFor(
        [&module] {
            const QVector<QByteArray> lines = module.commandLines();
            return lines.contains("AT+GMR") && lines.lastIndexOf("AT+CWLAP") > lines.lastIndexOf("AT+GMR") &&
                   !g_pWiFiThread->isScanning() && g_pWiFiThread->pendingMessages().isEmpty();
        },
        deadlineMs);
}

} // namespace readertest
