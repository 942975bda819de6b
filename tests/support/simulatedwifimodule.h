#pragma once

#include "network/wificmd.h"
#include "network/wifithread.h"
#include "platform/serialportmap.h"
#include "wifi-sim/wifisim.h"
#include "wifi-sim/wifisimsession.h"
#include "wifiworkerthreads.h"

#include <QString>
#include <QThread>

#include <memory>

namespace readertest {

// The simulated Wi-Fi module on a pseudo-terminal, driven by a Wi-Fi worker in a thread of its own with its
// read timer in another (as the program runs them) and joined to the access point "Lab"; its TLS links trust
// `caFile`. g_pWiFiThread points at the worker from start() until stop(). Header only; for tests that link
// the network library and wifisim.
class SimulatedWifiModule
{
public:
    explicit SimulatedWifiModule(const QString &caFile = QString())
    {
        WifiSimConfig config;
        config.baud = WiFiThread::kPowerOnBaud;
        WifiSimAccessPoint ap;
        ap.ssid = "Lab";
        ap.rssi = -45;
        ap.password = "s3cret";
        config.accessPoints = {ap};
        config.caFile = caFile;
        m_sim = std::make_unique<WifiSim>(config);
    }
    static constexpr int kStopDeadlineMs = 60000;

    ~SimulatedWifiModule() { stop(); }
    SimulatedWifiModule(const SimulatedWifiModule &) = delete;
    SimulatedWifiModule &operator=(const SimulatedWifiModule &) = delete;

    // Serves the port, starts the worker, opens the port and joins; false when a step failed.
    bool start()
    {
        m_session = std::make_unique<WifiSimSession>(*m_sim);
        if (!m_session->isValid())
            return false;
        platform::setSerialPortOverride(WiFiThread::kPortDefault, m_session->slavePath());
        m_worker = new WiFiThread;
        g_pWiFiThread = m_worker;
        startWifiWorkerThreads(m_worker, m_workerThread, m_timerThread);
        g_wifiPortIndex.store(WiFiThread::kPortDefault);
        m_worker->changeBaud(WiFiThread::kPowerOnBaud);
        if (!m_worker->isPortOpen())
            return false;
        setJoinConfig("Lab", "s3cret");
        return WiFiCmd::HandleWifiJoin();
    }

    // Ends the threads (deleting the worker) and the port; false when a thread did not end within deadlineMs.
    bool stop(int deadlineMs = kStopDeadlineMs)
    {
        const bool ended = stopWifiWorkerThreads(m_workerThread, m_timerThread, deadlineMs);
        if (g_pWiFiThread == m_worker)
            g_pWiFiThread = nullptr;
        m_worker = nullptr;
        m_session.reset();
        platform::clearSerialPortOverrides();
        return ended;
    }

    WifiSim &sim() { return *m_sim; }
    WiFiThread *worker() const { return m_worker; }

private:
    std::unique_ptr<WifiSim> m_sim;
    std::unique_ptr<WifiSimSession> m_session;
    WiFiThread *m_worker = nullptr;
    QThread *m_workerThread = nullptr;
    QThread *m_timerThread = nullptr;
};

} // namespace readertest
