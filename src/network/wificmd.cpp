/*
 * Drives the Wi-Fi module through blocking AT dialogues: it sends a command, sleeps, and polls the
 * state of the Wi-Fi channel until the reply parser or the AT layer moves it off AT_RES_WAIT.
 * Answers beyond that state come back through shared records which the parser fills, such as
 * linkStat, ipmux and wifiMode. Baud setup has to succeed before the other dialogues can be
 * understood. Scan, join and status check build on the same send-and-poll loop, and the first and
 * last set station mode when it is not yet recorded.
 */
#include "wificmd.h"

#include "netsleep.h"
#include "wifithread.h"

#include "peripherals/gpiohelpers.h"

#include <QDebug>

#include <cstring>
#include <functional>

ESPCONNECTCONFIG g_espConnectConfig;
std::mutex g_espConnectConfigMutex;

namespace {

constexpr int kEnableGpio = 44;
constexpr int kPowerCycleGpio = 27;
constexpr int kPowerCycleWaitMs = 100;
constexpr int kProbePollMs = 100;
constexpr int kProbePolls = 5;
constexpr int kExitTransmitWaitMs = 1500;
constexpr int kCommandPollMs = 500;
constexpr int kScanPolls = 11;
constexpr int kJoinPollMs = 50;
constexpr int kJoinPolls = 51;
constexpr int kStatusSettleMs = 500;
constexpr int kStatusWaitMs = 2000;
constexpr int kMuxQueryPollMs = 1500;
constexpr int kJoinedQueryWaitMs = 1500;
constexpr int kJoinedQueryPollMs = 800;

ATChannel &channel()
{
    return g_atChannel[kAtChannelWifi];
}

int32_t state()
{
    return channel().state.load();
}

// Parameter lengths pass through uint8_t, so each parameter has to stay within 255 bytes.
void sendCmd(int type, const char *name, const char *p1 = nullptr, int len1 = 0, const char *p2 = nullptr, int len2 = 0,
             const char *p3 = nullptr, int len3 = 0, const char *p4 = nullptr, int len4 = 0, const char *p5 = nullptr,
             int len5 = 0)
{
    AT_SendCmd(type, name, int(std::strlen(name)), p1, uint8_t(len1), p2, uint8_t(len2), p3, uint8_t(len3), p4,
               uint8_t(len4), p5, uint8_t(len5), kAtChannelWifi);
}

} // namespace

// There is no retry limit here: the loop ends only when the state leaves AT_RES_WAIT. With polls =
// 1 the command is sent again after every unanswered sleep.
int32_t WiFiCmd::converse(const std::function<void()> &send, int pollMs, int polls)
{
    for (;;) {
        send();
        for (int i = 0; i < polls; ++i) {
            network::sleepMs(pollMs);
            if (state() != AT_RES_WAIT)
                return state();
        }
    }
}

// Switching either way also resets the channel, so a dialogue cut off by the switch does not leave
// the next command waiting for its answer.
void WiFiCmd::WIFI_Enable(char on)
{
    channel().cmdLen = 0;
    channel().state.store(AT_RES_IDLE);
    channel().answerPending.store(false);
    gpio_write(kEnableGpio, on != 0 ? 1 : 0);
    qDebug() << "wifi_enable:" << int(on);
}

int WiFiCmd::WIFI_PowerCycle()
{
    gpio_write(kPowerCycleGpio, 1);
    WIFI_Enable(0);
    network::sleepMs(kPowerCycleWaitMs);
    WIFI_Enable(1);
    network::sleepMs(kPowerCycleWaitMs);
    return 1;
}

// The outcome is left in the channel state, which callers read right after this returns.
void WiFiCmd::SendATTest()
{
    converse(
        [] {
            qDebug("at_AT commond");
            sendCmd(0, "");
        },
        kProbePollMs, kProbePolls);
}

bool WiFiCmd::bCheckATResponse()
{
    qDebug("bCheckATResponse SendATTest");
    SendATTest();
    if (state() == AT_RES_OK)
        return true;
    return ExitTransmitMode();
}

// Used when the module does not answer: in transparent mode lines are data, so no answer to the lines before
// the escape is awaited any longer.
bool WiFiCmd::ExitTransmitMode()
{
    g_atDataMode[kAtChannelWifi].store(0);
    if (g_pWiFiThread)
        g_pWiFiThread->write("+++", 3, false);
    channel().answerPending.store(false);
    // The module needs a pause of over a second after the escape before it accepts AT commands
    // again.
    network::sleepMs(kExitTransmitWaitMs);
    // Probes directly, because bCheckATResponse() would call back into this method when no answer
    // comes.
    SendATTest();
    if (state() != AT_RES_OK)
        return false;
    spressifat_ipstatus[WIFI_M].cipmode.store(0);
    qDebug("退出透传");
    return true;
}

int WiFiCmd::WIFI_SetStationMode()
{
    if (converse([] { sendCmd(3, "CWMODE", "1", 1); }, kCommandPollMs, 1) != AT_RES_OK)
        return 1;
    // Kept as the character '1', the form the parser stores from a mode reply, so later callers
    // can skip this command.
    channel().wifiMode.store('1');
    return 0;
}

bool WiFiCmd::WIFI_QuitAP()
{
    return converse([] { sendCmd(4, "CWQAP"); }, kCommandPollMs, 1) == AT_RES_OK;
}

bool WiFiCmd::Config_WIFIModuleBar()
{
    WiFiThread *worker = g_pWiFiThread;
    if (!worker)
        return false;
    worker->changeBaud(WiFiThread::kPowerOnBaud);
    if (bCheckATResponse()) {
        // Asks for 576000 baud, 8 data bits, 1 stop bit, no parity and no flow control. The
        // setting is not saved in the module, so a restart undoes it.
        const int32_t answer =
            converse([] { sendCmd(3, "UART_CUR", "576000", 6, "8", 1, "1", 1, "0", 1, "0", 1); }, kCommandPollMs, 1);
        worker->changeBaud(WiFiThread::kFastBaud);
        if (answer == AT_RES_OK) {
            qInfo("WIFI_SetBaud success: %d baud", WiFiThread::kFastBaud);
            return true;
        }
    } else {
        // Silence at the power-on rate can mean the module still runs at the fast rate from an
        // earlier setup.
        worker->changeBaud(WiFiThread::kFastBaud);
        if (bCheckATResponse()) {
            qInfo("WIFI_SetBaud success: %d baud", WiFiThread::kFastBaud);
            return true;
        }
    }
    qWarning("WIFI_SetBaud fail");
    // Put both ends back on the power-on rate: the port here, the module by switching it off and
    // on.
    worker->changeBaud(WiFiThread::kPowerOnBaud);
    WIFI_Enable(0);
    network::sleepMs(kPowerCycleWaitMs);
    WIFI_Enable(1);
    return false;
}

bool WiFiCmd::WIFI_InitStatus()
{
    qDebug("WIFI模块已经使能");
    return Config_WIFIModuleBar();
}

void WiFiCmd::HandleWIFIScan(int)
{
    qDebug("void WiFiCmd::HandleWIFIScan(int)");
    if (channel().wifiMode.load() != '1' && WIFI_SetStationMode() != 0)
        return;
    {
        // The parser merges each scan reply with the g_apCount entries already listed, so without
        // this reset old networks would stay in the new list.
        std::lock_guard<std::mutex> guard(g_wifiInfoMutex);
        for (ESPRESSIFAT_SSIDLIST &ap : g_apList)
            ap = ESPRESSIFAT_SSIDLIST();
        g_apCount = 0;
    }
    converse([] { sendCmd(4, "CWLAP"); }, kCommandPollMs, kScanPolls);
}

// For example, a,b becomes "a\,b" with its quotes. Empty input gives just the two quotes, so an
// empty result can only mean refusal and an empty password still passes.
QByteArray WiFiCmd::quoteJoinText(const QByteArray &bytes)
{
    QByteArray quoted("\"");
    for (const char ch : bytes) {
        if (ch == '\r' || ch == '\n' || ch == '\0')
            return QByteArray();
        if (ch == '"' || ch == ',' || ch == '\\')
            quoted.append('\\');
        quoted.append(ch);
    }
    return quoted.append('"');
}

bool WiFiCmd::HandleWifiJoin()
{
    qDebug("void WiFiCmd::HandleWifiJoin()");
    ESPCONNECTCONFIG config;
    {
        std::lock_guard<std::mutex> guard(g_espConnectConfigMutex);
        config = g_espConnectConfig;
    }
    const QByteArray ssid =
        quoteJoinText(QByteArray(config.ssid, std::min<int>(config.ssidlength, ESPCONNECTCONFIG::kSsidSize)));
    const QByteArray password =
        quoteJoinText(QByteArray(config.password, std::min<int>(config.pwlength, ESPCONNECTCONFIG::kPasswordSize)));
    if (ssid.isEmpty() || password.isEmpty()) {
        qWarning("wifi join refused: the network name or password holds a line end or NUL");
        return false;
    }
    // Resent after 51 polls of 50 ms, about 2.5 s. The final state is not examined, so the true
    // below means the join was attempted, not that it succeeded.
    converse([&] { sendCmd(3, "CWJAP", ssid.constData(), ssid.size(), password.constData(), password.size()); },
             kJoinPollMs, kJoinPolls);
    return true;
}

void WiFiCmd::HandleWifiDisconnect()
{
    qDebug("void WiFiCmd::HandleWifiDisconnect()");
    WIFI_QuitAP();
}

// Blocks for long: a joined module already in station and single-link mode costs at least 100 +
// 500 + 2000 + 500 + 1500 + 800 ms, about 5.4 s.
int WiFiCmd::WIFI_CheckIPStatus()
{
    ESPRESSIFAT_IPSTATUS &status = spressifat_ipstatus[WIFI_M];
    bCheckATResponse();
    network::sleepMs(kStatusSettleMs);
    if (channel().wifiMode.load() != '1' && WIFI_SetStationMode() != 0)
        return kIpNoAnswer;
    qDebug("WIFI_CheckIPStatus");
    network::sleepMs(kStatusWaitMs);
    if (converse([] { sendCmd(4, "CIPSTATUS"); }, kCommandPollMs, 1) != AT_RES_OK)
        return kIpNoAnswer;

    // linkStat holds the character after "STATUS:", hence the comparisons with '1' and '5' rather
    // than numbers.
    int32_t st = status.linkStat[0].load();
    if (st != '1' && st != '5' && status.ipmux.load() != '0') {
        converse([] { sendCmd(3, "CIPMUX", "0", 1); }, kCommandPollMs, 1);
        // The query decides, not the answer to the set command: its reply makes the parser refresh
        // ipmux.
        if (converse([] { sendCmd(2, "CIPMUX"); }, kMuxQueryPollMs, 1) != AT_RES_OK || status.ipmux.load() != '0')
            return kIpMuxNotSet;
        st = status.linkStat[0].load();
    }
    if (st == '5')
        return kIpNotJoined;

    network::sleepMs(kJoinedQueryWaitMs);
    converse([] { sendCmd(2, "CWJAP"); }, kJoinedQueryPollMs, 1);
    // Read again because a ",CLOSED" notice during the waits turns the link to '4', so a link that
    // was '3' is then reported as joined without a link.
    switch (status.linkStat[0].load()) {
    case '3':
        return kIpLinkOpen;
    case '5':
        return kIpNoAnswer;
    case '1':
    case '2':
    case '4':
        qDebug() << "WIFI_CheckIPStatus: joined without a server link" << char(status.linkStat[0].load());
        return kIpJoinedNoLink;
    default:
        status.linkStat[0].store('5');
        return kIpNoAnswer;
    }
}
