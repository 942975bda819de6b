// The Wi-Fi module's own server link: one TCP or TLS connection of the module, opened to the host of the
// current module URL, written by AT+CIPSEND pieces and read through the reply parser's "+IPD" path. The
// TLS of this road is the module's: the reader cannot check the server's certificate here.

#include "netsleep.h"
#include "wificmd.h"
#include "wifithread.h"

#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "platform/commandrunner.h"
#include "platform/readerclock.h"

#include <QDateTime>
#include <QDebug>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <mutex>

// Chooses the server address, checks it before it enters AT command text, and opens, feeds and
// closes the module's link. resetIP ties this together: it closes a link that is up, waits, gets
// the parameters from linkParameters, sends CIPSTART and publishes the outcome as a flag, a status
// character and a report. An https URL brings its own host and port; other URLs use the stored
// settings, handed over in the shared g_atHost and g_atPort. WIFI_SendData only polls the channel
// state, so the reply parser must run in another thread meanwhile.
char g_atHost[kAtHostSize] = {};
char g_atPort[kAtPortMaxChars + 1] = {};
uint8_t g_atPortLen = 0;

namespace {

constexpr char kDefaultServerHost[] = "dataserver.invalid";
constexpr char kDefaultServerPort[] = "1024";
constexpr int kHttpsPort = 443;
constexpr int kLinkSettleMs = 500;
constexpr int kTlsPollMs = 50;
constexpr int kTcpPollMs = 25;
constexpr int kOpenPolls = 101;
constexpr int kSendPollMs = 150;
constexpr int kSendOkPollMs = 30;
constexpr int kSendOkPolls = 100;
constexpr int kClosePollMs = 500;

ATChannel &channel()
{
    return g_atChannel[kAtChannelWifi];
}

// Passes up to five parameters; absent ones go out as empty text of length 0. The lengths are
// narrowed to uint8_t, so a parameter must stay within 255 bytes.
void sendParams(int type, const char *name, const QVector<QByteArray> &params)
{
    const QByteArray empty;
    const auto at = [&](int i) -> const QByteArray & { return i < params.size() ? params[i] : empty; };
    AT_SendCmd(type, name, int(std::strlen(name)), at(0).constData(), uint8_t(at(0).size()), at(1).constData(),
               uint8_t(at(1).size()), at(2).constData(), uint8_t(at(2).size()), at(3).constData(),
               uint8_t(at(3).size()), at(4).constData(), uint8_t(at(4).size()), kAtChannelWifi);
}

bool isPortText(const QByteArray &port)
{
    if (port.isEmpty() || port.size() > kAtPortMaxChars)
        return false;
    // toInt alone would also take a sign or surrounding spaces, which must not reach the command.
    // The range check below then refuses 0 and 65536.
    for (const char ch : port) {
        if (ch < '0' || ch > '9')
            return false;
    }
    const int value = port.toInt();
    return value >= 1 && value <= 65535;
}

// The AT+CIPSTART parameters for the current module URL; empty when the host or port is refused.
QVector<QByteArray> linkParameters()
{
    const QString url = g_DataEngine.data_moduleUrl;
    // The fifth character tells "https" from "http:"; the size test keeps at(4) inside the text.
    // An empty or shorter URL takes the TCP branch.
    if (url.size() >= 5 && url.at(4) == QLatin1Char('s')) {
        const QUrl parsed(url);
        // A character outside Latin-1 does not survive this conversion as a letter or digit, so
        // isLinkHost refuses such a host.
        const QByteArray host = parsed.host(QUrl::FullyDecoded).toLatin1();
        const QByteArray port = QByteArray::number(parsed.port(kHttpsPort));
        if (!WiFiCmd::isLinkHost(host) || !isPortText(port)) {
            qWarning() << "wifi link: refused host or port of" << url;
            return {};
        }
        // The whole list travels as one ready-made parameter: host srv without a port in the URL
        // gives "SSL","srv",443,0.
        const QByteArray text = "\"SSL\",\"" + host + "\"," + port + ",0";
        qDebug() << "WIFI_TCPConnect()" << text;
        return {text};
    }
    if (!AT_GetHostIPPort())
        return {};
    // The host already carries its quotes from AT_GetHostIPPort, while the port stays a bare
    // number.
    return {QByteArray("\"TCP\""), QByteArray(g_atHost), QByteArray(g_atPort, g_atPortLen)};
}

} // namespace

bool WiFiCmd::isLinkHost(const QByteArray &host)
{
    if (host.isEmpty() || host.size() > kAtHostMaxChars)
        return false;
    // Letters, digits, dots and hyphens alone pass, which keeps quotes, commas and line ends out
    // of the command. A colon is refused too, so an IPv6 literal does not pass.
    return std::all_of(host.cbegin(), host.cend(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '.' ||
               ch == '-';
    });
}

bool AT_GetHostIPPort()
{
    const QString hostKey = QLatin1String(settingskeys::kServerIp);
    const QString portKey = QLatin1String(settingskeys::kServerPort);
    QString host = readSettingString(hostKey);
    QString port = readSettingString(portKey);
    qDebug() << "strAddr" << host << "strPort" << port;
    // Host and port are replaced as a pair: a stored host without a port is overwritten as well.
    // The defaults are saved, so later calls read them like a user's setting.
    if (host.isEmpty() || port.isEmpty()) {
        host = readSettingString(QLatin1String(settingskeys::kServerDefaultIp));
        if (host.isEmpty())
            host = QLatin1String(kDefaultServerHost);
        port = QLatin1String(kDefaultServerPort);
        writeSettingString(hostKey, host);
        writeSettingString(portKey, port);
        platform::syncDisks();
    }
    // Cleared before the check, so a refused address leaves both buffers empty instead of holding
    // the previous server.
    std::memset(g_atHost, 0, sizeof(g_atHost));
    std::memset(g_atPort, 0, sizeof(g_atPort));
    g_atPortLen = 0;
    const QByteArray hostBytes = host.toUtf8();
    const QByteArray portBytes = port.toUtf8();
    if (!WiFiCmd::isLinkHost(hostBytes) || !isPortText(portBytes)) {
        qWarning() << "AT_GetHostIPPort: refused server address" << host << port;
        return false;
    }
    // Host srv is stored with its quotes as five characters; the zeros from the memset end the
    // text for readers that take it as a C string.
    g_atHost[0] = '"';
    std::memcpy(g_atHost + 1, hostBytes.constData(), size_t(hostBytes.size()));
    g_atHost[hostBytes.size() + 1] = '"';
    std::memcpy(g_atPort, portBytes.constData(), size_t(portBytes.size()));
    g_atPortLen = uint8_t(portBytes.size());
    qDebug() << "AT_GetHostIPPort" << g_atHost << g_atPort;
    return true;
}

bool WiFiCmd::WIFI_CloseLink()
{
    SendATTest();
    return WiFiCmd::converse([] { sendParams(4, "CIPCLOSE", {}); }, kClosePollMs, 1) == AT_RES_OK;
}

bool WiFiCmd::WIFI_SendData(WiFiThread *worker, const char *data, int len)
{
    // Held for the whole message, so the pieces of two callers cannot interleave on the link.
    static std::mutex sendMutex;
    std::lock_guard<std::mutex> guard(sendMutex);
    // Nothing to send counts as success even without a worker; data without a worker is a failure.
    if (!worker || len <= 0)
        return len <= 0;
    // A message of two full pieces and 10 bytes takes three rounds, the last announcing 10. Each
    // round must end in OK before the next starts, and a false result can follow pieces that have
    // already gone out.
    for (int offset = 0; offset < len; offset += kSendPiece) {
        const int piece = std::min(kSendPiece, len - offset);
        const QByteArray count = QByteArray::number(piece);
        if (WiFiCmd::converse([&] { sendParams(3, "CIPSEND", {count}); }, kSendPollMs, 1) != AT_RES_OK) {
            qWarning("wifi send: CIPSEND of %d bytes not accepted", piece);
            return false;
        }
        // Waiting before the bytes go out, so a quick "SEND OK" cannot be overwritten by the wait.
        AT_AwaitPendingAnswer(kAtChannelWifi);
        AT_ExpectAnswer(kAtChannelWifi);
        channel().state.store(AT_RES_WAIT);
        // fetch_add returns the count before the increment, so starting from 1 the timeout is set
        // in the 101st round, after about 3 seconds of 30 ms sleeps. The loop then sleeps once
        // more and leaves on the changed state.
        channel().busyCount.store(1);
        if (worker->write(data + offset, piece, true) != 0)
            channel().answerPending.store(false);
        for (;;) {
            network::sleepMs(kSendOkPollMs);
            if (channel().state.load() != AT_RES_WAIT)
                break;
            if (channel().busyCount.fetch_add(1) > kSendOkPolls)
                channel().state.store(AT_RES_TIMEOUT);
        }
        if (channel().state.load() != AT_RES_OK) {
            qWarning("wifi send: no SEND OK for %d bytes", piece);
            return false;
        }
    }
    return true;
}

void WiFiThread::resetIP()
{
    CDataEngine &engine = g_DataEngine;
    // With Wi-Fi off the job ends here without a kWifiJobDone report.
    if (!engine.data_wifi) {
        qDebug("wifi is closed return");
        return;
    }
    engine.data_bWifiLinkResetting.store(1);
    if (m_bLinkUp.load())
        WiFiCmd::WIFI_CloseLink();
    qDebug("bool WiFiCmd::HandleWifiIPReset()");
    qDebug("bool WiFiCmd::WifiTCPConnect()");
    network::sleepMs(kLinkSettleMs);

    const QString url = engine.data_moduleUrl;
    const bool tls = url.size() >= 5 && url.at(4) == QLatin1Char('s');
    const QVector<QByteArray> params = linkParameters();
    // Stays an error when the address was refused: nothing is sent, the link is marked down and
    // the module is not reset.
    int32_t result = AT_RES_ERROR;
    if (!params.isEmpty())
        result =
            WiFiCmd::converse([&] { sendParams(3, "CIPSTART", params); }, tls ? kTlsPollMs : kTcpPollMs, kOpenPolls);

    std::atomic<int32_t> &link = spressifat_ipstatus[WIFI_M].linkStat[0];
    if (result == AT_RES_OK) {
        qDebug() << "bool WiFiCmd::WifiTCPConnect()"
                 << "AT_RES_OK" << platform::ReaderClock::now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        link.store('3');
        m_bLinkUp.store(true);
    } else {
        // Only silence leads to a module reset, not a refusal. Posted from the worker's own
        // thread, the reset and the scan it posts run nested right here, so the lines below have
        // the last word on the link's state.
        if (result == AT_RES_TIMEOUT)
            postThreadMessage(GPRSCMD_WIFI_RESET, 0, 0);
        link.store('4');
        m_bLinkUp.store(false);
    }
    qDebug() << "void WiFiThread::resetIP()" << (m_bLinkUp.load() ? "true" : "false");
    HandleWifiResponse(kWifiJobDone);
    // Cleared after the report, so a directly connected receiver of wifiResponse still sees the
    // reset as running.
    engine.data_bWifiLinkResetting.store(0);
}
