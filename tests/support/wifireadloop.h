#pragma once

#include "boardlink/cyclebuffer.h"
#include "network/atmoduleport.h"
#include "network/commonatcmd.h"
#include "network/wificmd.h"

#include <QByteArray>
#include <QVector>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

namespace readertest {

// Puts the AT channels, the receive records, the link status and the access-point lists back to their
// state at start (records allocated and empty), so each test starts from a module nobody has talked to.
inline void resetNetworkState()
{
    for (ATChannel &channel : g_atChannel) {
        std::memset(channel.cmdName, 0, sizeof(channel.cmdName));
        channel.cmdLen = 0;
        channel.state.store(AT_RES_IDLE);
        channel.busyCount.store(0);
        channel.wifiMode.store(0);
        channel.answerPending.store(false);
    }
    for (auto &mode : g_atDataMode)
        mode.store(0);
    for (UartRevATStruct *record : {&g_wifiUartRev, &g_gprsUartRev}) {
        record->allocate();
        record->clear();
    }
    std::lock_guard<std::mutex> guard(g_wifiInfoMutex);
    for (ESPRESSIFAT_IPSTATUS &status : spressifat_ipstatus) {
        status.linkStat[0].store(0);
        status.linkStat[1].store(0);
        status.cipmode.store(0);
        status.ipmux.store(0);
        std::memset(status.type, 0, sizeof(status.type));
        std::memset(status.remoteIp, 0, sizeof(status.remoteIp));
        std::memset(status.remotePort, 0, sizeof(status.remotePort));
        std::memset(status.apIp, 0, sizeof(status.apIp));
        std::memset(status.staIp, 0, sizeof(status.staIp));
        std::memset(status.localPort, 0, sizeof(status.localPort));
        std::memset(status.ssid, 0, sizeof(status.ssid));
        status.ssidLen = 0;
    }
    for (ESPRESSIFAT_SSIDLIST &ap : g_apList)
        ap = ESPRESSIFAT_SSIDLIST();
    g_apCount = 0;
    g_curAp = ESPRESSIFAT_SSIDLIST();
    g_atPlusPending.store(0);
    g_dtuTransparent.store(1);
}

// The Wi-Fi read timer's duty for tests that talk to a module over a pseudo-terminal: every few
// milliseconds it reads the port into the Wi-Fi receive record and runs the reply parser over it, with a
// data ring of its own. The reports the parser makes are kept for the test. Stops when destroyed.
class WifiReadLoop
{
public:
    explicit WifiReadLoop(AtModulePort &port) : m_port(port)
    {
        m_hooks.dataRing = &m_ring;
        m_hooks.response = [this](int code) {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_responses.append(code);
        };
        m_hooks.scanText = [this](const QByteArray &text) {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_scanTexts.append(text);
        };
        m_thread = std::thread([this] {
            while (m_running.load()) {
                m_port.readInto();
                bool pending = false;
                {
                    std::lock_guard<std::mutex> guard(g_wifiUartRev.lock);
                    pending = g_wifiUartRev.count != 0;
                }
                if (pending)
                    WiFiCmd::ParseWIFIATData(g_wifiUartRev, m_hooks);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~WifiReadLoop()
    {
        m_running.store(false);
        m_thread.join();
    }
    WifiReadLoop(const WifiReadLoop &) = delete;
    WifiReadLoop &operator=(const WifiReadLoop &) = delete;

    QVector<int> responses() const
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_responses;
    }
    QVector<QByteArray> scanTexts() const
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_scanTexts;
    }

private:
    AtModulePort &m_port;
    CCycleBuffer m_ring;
    WifiReplyHooks m_hooks;
    mutable std::mutex m_mutex;
    QVector<int> m_responses;
    QVector<QByteArray> m_scanTexts;
    std::atomic<bool> m_running{true};
    std::thread m_thread;
};

} // namespace readertest
