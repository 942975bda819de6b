/*
 * Queues and runs the Wi-Fi module's jobs and hands other job ids to the server hub.
 * postThreadMessage drops duplicates and passes a job by signal to onThreadMessage, which calls
 * its handler in the worker's thread. The handlers hold their dialogues through WiFiCmd, while
 * onTimer, in a thread of its own, moves serial bytes to the reply parser. Outcomes leave through
 * HandleWifiResponse, which updates the flags before it signals. A de-duplicated id stays in the
 * pending list from its post until its handler has returned.
 */
#include "wifithread.h"

#include "netsleep.h"
#include "servercommunication.h"

#include "core/globals.h"

#include <QDebug>
#include <QMutexLocker>
#include <QStringList>
#include <QThread>

#include <cstring>

WiFiThread *g_pWiFiThread = nullptr;
std::atomic<int> g_wifiPortIndex{WiFiThread::kPortDefault};

namespace {

// GPRSCMD_WIFI_INIT's wparam flags: the power cycle and the port's opening come first; a scan follows.
constexpr int kInitOpensPort = 1;
constexpr int kInitThenScan = 2;

// Jobs that are queued once at most.
bool isDeduplicated(int msg)
{
    // Start, disconnect, reset and link reset are missing here on purpose of the queue: every post
    // of them runs.
    return msg == GPRSCMD_WIFI_SCAN || msg == GPRSCMD_WIFI_CONNECT || msg == GPRSCMD_WIFI_ENABLE ||
           msg == GPRSCMD_WIFI_DISABLE || msg == CPRSCMD_WIFI_STATUS_AP;
}

bool isWifiJob(int msg)
{
    // Decides how a post from the worker's own thread runs: these ids at once and nested, others
    // later from the event loop. A new job of this class belongs here as well as in the switch of
    // onThreadMessage.
    return msg == CMD_IP_RESET || msg == GPRSCMD_WIFI_INIT || msg == GPRSCMD_WIFI_CONNECT ||
           msg == GPRSCMD_WIFI_DISCONNECT || msg == GPRSCMD_WIFI_RESET || isDeduplicated(msg);
}

} // namespace

WiFiThread::WiFiThread() : m_port(kAtChannelWifi, g_wifiUartRev)
{
    g_wifiUartRev.allocate();
    AT_AttachPort(AtModule::Wifi, &m_port);
    m_hooks.dataRing = &m_recvBuf;
    m_hooks.response = [this](int code) { HandleWifiResponse(code); };
    m_hooks.scanText = [this](const QByteArray &text) { emit wifiMsg(QString::fromLatin1(text)); };
    // The default connection type is settled at each emit: a direct call when the emitting thread
    // is the one this object lives in, a queued call otherwise.
    connect(this, &WiFiThread::PostMessage, this, &WiFiThread::onThreadMessage);
}

WiFiThread::~WiFiThread()
{
    // Detaches only its own port, so a port attached by someone else in the meantime stays in
    // place.
    if (AT_Port(AtModule::Wifi) == &m_port)
        AT_AttachPort(AtModule::Wifi, nullptr);
}

void WiFiThread::postThreadMessage(int msg, int wparam, int lparam)
{
    if (isDeduplicated(msg)) {
        // The lock must end with this block: the emit below can run the job directly, and
        // removePending then takes the same non-recursive mutex.
        QMutexLocker guard(&m_pendingMutex);
        // With a switch-off pending, a scan, join or status check is dropped and a switch-on is
        // added. A dropped job's parameters are lost; those of the first post stand.
        if (m_pendingMsgs.contains(msg) ||
            (msg != GPRSCMD_WIFI_ENABLE && m_pendingMsgs.contains(GPRSCMD_WIFI_DISABLE))) {
            qDebug() << "wifi: job dropped" << msg;
            return;
        }
        m_pendingMsgs.append(msg);
    }
    // The hub's jobs run one at a time under its mutex: one posted from inside a job waits its turn.
    if (!isWifiJob(msg) && QThread::currentThread() == thread()) {
        // The arguments are captured by value because the call outlives this function. Qt discards
        // it if this object is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, msg, wparam, lparam] { onThreadMessage(msg, wparam, lparam); }, Qt::QueuedConnection);
        return;
    }
    emit PostMessage(msg, wparam, lparam);
}

QList<int> WiFiThread::pendingMessages() const
{
    // A copy of its own: the list is changed in place under the lock once no copy shares it, and the last
    // copy's release outside the lock would not order its reads before that change.
    QMutexLocker guard(&m_pendingMutex);
    QList<int> copy = m_pendingMsgs;
    copy.detach();
    return copy;
}

void WiFiThread::removePending(int msg)
{
    QMutexLocker guard(&m_pendingMutex);
    m_pendingMsgs.removeAll(msg);
}

// All of the start runs in the worker's thread: a job posted before the port opened (the hub's rescan) may still
// be running, and it uses the module's AT channel, which the power cycle resets. The scan is posted by the start
// itself, since one posted now would be dropped as the running scan's duplicate, leaving the list empty until the
// next rescan.
void WiFiThread::initCom(int portIndex)
{
    // Stored before the post, since openPort reads it in the worker's thread.
    g_wifiPortIndex.store(portIndex);
    // The flags are bits: 1 | 2 = 3 while Wi-Fi is on, otherwise 1. The switch is read now, not
    // when the job runs.
    postThreadMessage(GPRSCMD_WIFI_INIT, kInitOpensPort | (g_DataEngine.data_wifi ? kInitThenScan : 0), 0);
}

void WiFiThread::openPort()
{
    WiFiCmd::WIFI_PowerCycle();
    // Opened at the power-on speed because the power cycle just before has put the module back to
    // it.
    if (m_port.open(g_wifiPortIndex.load(), kPowerOnBaud))
        qInfo("WiFiThread Opening Com Port success");
    else
        qWarning("Error: WiFiThread Opening Com Port false");
}

void WiFiThread::closeCom()
{
    m_port.close();
}

int WiFiThread::write(const char *buf, int len, bool data)
{
    return m_port.write(buf, len, data);
}

// Opens the port by g_wifiPortIndex, so a reopen before initCom (the port number still unknown to the
// port) reaches the module's port too.
void WiFiThread::changeBaud(int baud)
{
    qDebug() << "changebaud" << baud;
    m_port.open(g_wifiPortIndex.load(), baud);
}

void WiFiThread::HandleWifiResponse(int cmd)
{
    // The flags change before the signal, so a directly connected receiver already reads the new
    // state. kWifiLeft also takes the server link down, whereas kWifiDisconnected leaves m_bLinkUp
    // as it was; other codes are just passed on.
    if (cmd == kWifiJoined || cmd == kWifiGotIp)
        m_bWifiConnected.store(true);
    if (cmd == kWifiLeft) {
        m_bWifiConnected.store(false);
        m_bLinkUp.store(false);
    }
    if (cmd == kWifiDisconnected)
        m_bWifiConnected.store(false);
    qDebug() << "HandleWifiResponse" << cmd << m_bWifiConnected.load();
    emit wifiResponse(cmd);
}

void WiFiThread::onTimer()
{
    m_port.readInto();
    bool pending = false;
    {
        // Only the look at the count is locked; the parser is called after the lock has been
        // released.
        std::lock_guard<std::mutex> guard(g_wifiUartRev.lock);
        pending = g_wifiUartRev.count != 0;
    }
    if (pending)
        WiFiCmd::ParseWIFIATData(g_wifiUartRev, m_hooks);
}

void WiFiThread::onThreadMessage(int msg, int wparam, int lparam)
{
    qDebug() << "->>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>start msg:" << msg;
    switch (msg) {
    case CMD_IP_RESET:
        qDebug("wifi: CMD_IP_RESET");
        resetIP();
        break;
    case GPRSCMD_WIFI_INIT:
        if (wparam & kInitOpensPort)
            openPort();
        initModule();
        // This post comes from the worker's thread, so the scan runs nested, and the start job
        // ends only after it.
        if (wparam & kInitThenScan)
            postThreadMessage(GPRSCMD_WIFI_SCAN, 0, 0);
        break;
    case GPRSCMD_WIFI_SCAN:
        scan();
        break;
    case GPRSCMD_WIFI_CONNECT:
        join();
        break;
    case GPRSCMD_WIFI_DISCONNECT:
        WiFiCmd::HandleWifiDisconnect();
        break;
    case GPRSCMD_WIFI_RESET:
        reset();
        break;
    case GPRSCMD_WIFI_ENABLE:
        switchOn();
        break;
    case GPRSCMD_WIFI_DISABLE:
        switchOff();
        break;
    case CPRSCMD_WIFI_STATUS_AP:
        checkStatus();
        break;
    default:
        // The pointer is copied once, so the test and the call use the same value.
        if (ServerCommunication *hub = g_pServerCommunication)
            hub->onThreadMessage(msg, wparam, lparam);
        else
            qWarning() << "wifi: unhandled job" << msg << wparam << lparam;
        break;
    }
    // Removed only after the handler, so a duplicate posted while the job runs is still dropped.
    // For ids that were not listed this does nothing.
    removePending(msg);
    qDebug() << "->>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>end msg:" << msg;
}

void WiFiThread::initModule()
{
    constexpr int kVersionPollMs = 500;
    constexpr int kMacPollMs = 1500;
    constexpr int kMacMaxBytes = 19;
    // The AT check is made only if leaving transmit mode failed. If both fail, that is logged and
    // the initialisation still goes on.
    if (!WiFiCmd::ExitTransmitMode() && !WiFiCmd::bCheckATResponse())
        qWarning("GPRSCMD_WIFI_INIT CheckATResponse false");
    const bool ok = WiFiCmd::WIFI_InitStatus();
    WiFiCmd::converse([] { AT_SendCmd(4, "GMR", 3, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, 0); },
                      kVersionPollMs, 1);
    const QString mac = g_DataEngine.data_macAddress;
    // The address is set only after a successful initialisation and when one is configured;
    // otherwise the module keeps its own.
    if (!ok || mac.isEmpty())
        return;
    // Six hex pairs with five separators are 17 characters, 19 with the quotes, so a regular
    // address fits exactly. Longer text would be cut and lose its closing quote.
    const QByteArray text = ("\"" + mac + "\"").toLocal8Bit().left(kMacMaxBytes);
    const int32_t result = WiFiCmd::converse(
        [&] {
            AT_SendCmd(3, "CIPSTAMAC", 9, text.constData(), uint8_t(text.size()), nullptr, 0, nullptr, 0, nullptr, 0,
                       nullptr, 0, kAtChannelWifi);
        },
        kMacPollMs, 1);
    if (result == AT_RES_OK)
        qDebug("WIFI_SetSoftApMac success");
    else
        qWarning("WIFI_SetSoftApMac error");
}

void WiFiThread::scan()
{
    constexpr int kScanAttempts = 3;
    // Copies the count under the lock and lets go at once, so the mutex is not held during the
    // long scan dialogue.
    const auto apCount = [] {
        std::lock_guard<std::mutex> guard(g_wifiInfoMutex);
        return int(g_apCount);
    };
    m_bScanning.store(true);
    {
        std::lock_guard<std::mutex> guard(g_wifiInfoMutex);
        // Entries of an earlier scan must not count as found, or the retries below would be
        // skipped.
        g_apCount = 0;
    }
    WiFiCmd::HandleWIFIScan(0);
    // At most three scans: the first above and two more, each after leaving the access point. One
    // entry found ends the retries.
    for (int attempt = 1; attempt < kScanAttempts && apCount() == 0; ++attempt) {
        WiFiCmd::WIFI_QuitAP();
        WiFiCmd::HandleWIFIScan(0);
    }
    logAccessPoints();
    // The link is asked for afresh, because leaving the access point for a retry can have ended
    // it.
    const int r = WiFiCmd::WIFI_CheckIPStatus();
    m_bLinkUp.store(r == WiFiCmd::kIpLinkOpen);
    qInfo() << "GPRSCMD_WIFI_SCAN" << r;
    m_bScanning.store(false);
    HandleWifiResponse(kWifiJobDone);
    emit WLANSwitchChanged(1);
}

void WiFiThread::logAccessPoints()
{
    QStringList names;
    {
        std::lock_guard<std::mutex> guard(g_wifiInfoMutex);
        for (int i = 0; i < g_apCount; ++i) {
            const ESPRESSIFAT_SSIDLIST &ap = g_apList[i];
            // strnlen is bounded by the field, so a name that fills it without a terminating zero
            // is still read correctly. The strength is held without its sign: 60 is logged as -60
            // dBm.
            names << QString::fromUtf8(ap.ssid, int(strnlen(ap.ssid, sizeof(ap.ssid)))) +
                         QStringLiteral(" (-%1 dBm)").arg(ap.rssi);
        }
    }
    qInfo() << "wifi scan:" << names.size() << "access points:" << names.join(QStringLiteral(", "));
}

void WiFiThread::join()
{
    WiFiCmd::HandleWifiJoin();
    // Success is judged by the module's status after the join. A failed join gives two reports,
    // kWifiJoinFailed first and then kWifiJobDone.
    const int r = WiFiCmd::WIFI_CheckIPStatus();
    m_bLinkUp.store(r == WiFiCmd::kIpLinkOpen);
    if (r == WiFiCmd::kIpMuxNotSet || r == WiFiCmd::kIpNotJoined)
        HandleWifiResponse(kWifiJoinFailed);
    HandleWifiResponse(kWifiJobDone);
    qDebug() << "GPRSCMD_WIFI_CONNECT" << r;
}

void WiFiThread::reset()
{
    {
        std::lock_guard<std::mutex> guard(g_wifiInfoMutex);
        g_apCount = 0;
    }
    // Reported before the power cycle, so the flags and listeners already show the network as gone
    // while the module restarts.
    HandleWifiResponse(kWifiLeft);
    WiFiCmd::WIFI_PowerCycle();
    if (!WiFiCmd::bCheckATResponse())
        qWarning("GPRSCMD_WIFI_RESET CheckATResponse false");
    WiFiCmd::WIFI_InitStatus();
    // Runs nested before reset returns, and is dropped when a scan or a switch-off is already
    // pending.
    postThreadMessage(GPRSCMD_WIFI_SCAN, 0, 0);
}

void WiFiThread::switchOn()
{
    WiFiCmd::WIFI_Enable(1);
    WiFiCmd::ExitTransmitMode();
    if (!WiFiCmd::bCheckATResponse())
        qWarning("GPRSCMD_WIFI_ENABLE CheckATResponse false");
    WiFiCmd::WIFI_InitStatus();
    // The scan also announces the switch-on, through its WLANSwitchChanged(1). If a switch-off is
    // pending, the scan is dropped and that signal does not come from here.
    postThreadMessage(GPRSCMD_WIFI_SCAN, 0, 0);
}

void WiFiThread::switchOff()
{
    {
        std::lock_guard<std::mutex> guard(g_wifiInfoMutex);
        g_apCount = 0;
    }
    HandleWifiResponse(kWifiLeft);
    WiFiCmd::WIFI_Enable(0);
    // Both status entries are set here, unlike resetIP, which touches only the first.
    spressifat_ipstatus[WIFI_M].linkStat[0].store('5');
    spressifat_ipstatus[WIFI_M].linkStat[1].store('5');
    emit WLANSwitchChanged(0);
}

void WiFiThread::checkStatus()
{
    g_DataEngine.data_bWifiStatusChecking.store(1);
    const int r = WiFiCmd::WIFI_CheckIPStatus();
    qWarning() << "CPRSCMD_WIFI_STATUS_AP "
               << "WIFI_Check_Join_Connect ret:" << r;
    // This check only ever reports a loss: a good status raises no flag, and m_bLinkUp is left
    // alone either way.
    if (r == WiFiCmd::kIpMuxNotSet || r == WiFiCmd::kIpNotJoined)
        HandleWifiResponse(kWifiDisconnected);
    g_DataEngine.data_bWifiStatusChecking.store(0);
}
