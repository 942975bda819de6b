// The cellular worker's module sub-commands (job 27) and its read timer's routing of received bytes.

#include "gprsthread.h"

#include "gprs_p.h"

#include "httpsocket.h"
#include "netsleep.h"
#include "servercommunication.h"
#include "wificmd.h"

#include "core/globals.h"

#include <QDebug>
#include <QUrl>

#include <algorithm>
#include <cstring>

namespace {

using gprs::kOpenLinkPolls;
using gprs::kOpenPollMs;
using gprs::kQcPollMs;

constexpr int kHttpPiece = 4096;
constexpr int kHttpsPort = 443;
constexpr int kHttpPort = 80;

// Blocks the calling thread until the answer state leaves AT_RES_WAIT, offering the command again
// every 30 ms. The final state is returned, though most callers here ignore it.
int32_t qcCommand(int type, const char *name, const QByteArray &param)
{
    return gprs::command(kAtChannelQuectel, type, name, param, kQcPollMs);
}

// Recognises a binary frame by its first seven bytes and asks for at least eight, so no index
// below can run past the end. FF C1 C2 41 42 60 7F plus one more byte passes.
bool isExtendedFrameStart(const QByteArray &bytes)
{
    if (bytes.size() <= 7 || uchar(bytes[0]) != 0xFF)
        return false;
    // Keeps the top three bits: 0xC5 gives 6 and 0x45 gives 2. Without the cast a signed char
    // would shift as a negative number and the comparison with 6 would fail.
    const auto top3 = [&](int i) { return uchar(bytes[i]) >> 5; };
    return top3(1) == 6 && top3(2) == 6 && top3(3) == 2 && top3(4) == 2 && uchar(bytes[5]) >= 0x60 &&
           uchar(bytes[6]) >= 0x60;
}

} // namespace

// In transparent mode the command travels as text behind the module's password, with "#" between
// them for the GPRS type, and is offered every 50 ms; name, queryForm and pollMs count only in
// command mode.
int32_t GPRSThread::dtuQuery(int type, const char *name, const QByteArray &inBandText, bool queryForm, int pollMs)
{
    if (g_dtuTransparent.load()) {
        const QByteArray line = m_password + (type == kCellGprs ? "#" : "") + inBandText + "\r\n";
        return gprs::converse(kAtChannelDtu, [&] { AT_SendRaw(line.constData()); }, 50);
    }
    return gprs::command(kAtChannelDtu, queryForm ? 2 : 4, name, QByteArray(), pollMs);
}

void GPRSThread::quectelCommand(int wparam, int lparam)
{
    // Sampled once, so the whole job keeps to one mode even though the replies it triggers change
    // the flag.
    const bool transparent = g_quectelTransparent.load() != 0;
    // A command framed by leaving transparent mode and returning to it (ATO).
    const auto framed = [this](const std::function<void()> &work) {
        // Commands sent without leaving transparent mode would be taken as data for the server.
        // ATO follows whatever the work's outcome, so the data connection resumes.
        ExitTransmitMode();
        work();
        qcCommand(5, "ATO", QByteArray());
    };
    switch (wparam) {
    case 0:
        // A non-zero lparam opens connection 1 to the module URL; zero reopens connection 0, and
        // does so outside transparent mode only.
        if (lparam != 0) {
            const QUrl url(g_DataEngine.data_moduleUrl);
            const QByteArray host = url.host(QUrl::FullyDecoded).toLatin1();
            // A port written in the URL wins; otherwise https gives 443 and any other scheme 80.
            const int defaultPort = url.scheme() == QLatin1String("https") ? kHttpsPort : kHttpPort;
            const QByteArray port = QByteArray::number(url.port(defaultPort));
            // Host and port are pasted into the command text below, so both are checked before
            // anything is closed or sent.
            if (!WiFiCmd::isLinkHost(host) || !gprs::isPortText(port)) {
                qWarning() << "gprs: refused module URL host or port" << host << port;
                break;
            }
            // AT_RES_OK says only that the module took the command. The connection's own result
            // comes later in a "+QIOPEN:" line, which the reply parser stores in linkStat[1],
            // hence the second wait: at most 41 polls of 200 ms, about 8.2 s.
            const auto open = [&] {
                qcCommand(3, "QICLOSE", "1");
                qcCommand(3, "QIDEACT", "1");
                const QByteArray param = "1,1,\"TCP\",\"" + host + "\"," + port + ",0,0";
                const int32_t state = gprs::command(kAtChannelQuectel, 3, "QIOPEN", param, kOpenPollMs);
                for (int poll = 0; state == AT_RES_OK && poll < kOpenLinkPolls &&
                                   spressifat_ipstatus[GPRS_M].linkStat[1].load() != '3';
                     ++poll)
                    network::sleepMs(kOpenPollMs);
            };
            if (transparent)
                framed(open); // commands never go to the server as data
            else
                open();
        } else if (!transparent) {
            qcCommand(3, "QICLOSE", "0");
            qcCommand(3, "QIDEACT", "1");
            OpenSocket_QUECTEL(0);
        }
        break;
    case 1:
        qDebug("void ChecksignalState_QUECTEL(bool)");
        if (transparent)
            framed([] { qcCommand(4, "CSQ", QByteArray()); });
        else
            qcCommand(4, "CSQ", QByteArray());
        break;
    case 2:
        if (transparent)
            framed([] { qcCommand(4, "QCCID", QByteArray()); });
        else
            qcCommand(4, "QISTATE", QByteArray());
        break;
    case 3:
        if (transparent) {
            framed([] {
                // The setting precedes the query because the reply parser takes the cell only from
                // an answer starting "+CGREG: 2,1,".
                qcCommand(3, "CGREG", "2");
                qcCommand(2, "CGREG", QByteArray());
            });
        } else {
            qcCommand(4, "QISTATE", QByteArray());
        }
        break;
    case 4:
        // Marks the link as down before the module is set up again, so readers don't go on seeing
        // the old connection as open.
        spressifat_ipstatus[GPRS_M].linkStat[0].store('4');
        reinitialise(lparam == kRotationJob);
        break;
    case 5:
        qDebug("switchStandbyServer");
        if (!transparent) {
            qcCommand(3, "QICLOSE", "0");
            qcCommand(3, "QIDEACT", "1");
            OpenSocket_QUECTEL(g_quectelStandby.load());
        }
        g_quectelStandby.store(g_quectelStandby.load() ? 0 : 1);
        break;
    case 6:
        if (transparent)
            framed([] { qcCommand(3, "QLTS", "2"); });
        else
            qcCommand(3, "QLTS", "2");
        break;
    default:
        qWarning() << "gprs: unknown module command" << wparam;
        break;
    }
}

void GPRSThread::dtuCommand(int wparam, int lparam)
{
    const int type = m_type.load();
    switch (wparam) {
    case 0:
        dtuQuery(type, "SOCKALK", "AT+SOCKALK", false, 100);
        break;
    case 1:
        dtuQuery(type, "CSQ", "AT+CSQ", false, 100);
        break;
    case 2:
        dtuQuery(type, "ICCID", "AT+ICCID", true, 500);
        break;
    case 3:
        dtuQuery(type, "LBS", "AT+LBS", false, 500);
        break;
    case 4:
        reinitialise(lparam == kRotationJob);
        break;
    case 5: {
        qDebug("switchStandbyServer");
        QByteArray host;
        QByteArray port;
        // Leaving here skips the flip of the standby flag, so the next attempt tries the same
        // server again.
        if (!gprs::serverFor(g_dtuStandby.load() != 0, &host, &port))
            break;
        const QByteArray socka = gprs::sockaParameter(type, host, port);
        if (g_dtuTransparent.load())
            dtuQuery(type, "SOCKA", "AT+SOCKA=" + socka, false, 50);
        else
            gprs::command(kAtChannelDtu, 3, "SOCKA", socka, 500);
        // The server parameter goes out first so that the save covers it. The flag flips last: 0
        // writes the configured server and leaves 1, so the next switch writes the standby one.
        saveAndRestart(type);
        g_dtuStandby.store(g_dtuStandby.load() ? 0 : 1);
        break;
    }
    default:
        qWarning() << "gprs: unknown module command" << wparam;
        break;
    }
}

// The frame parser is a member and is not reset here, so it carries its state from one batch of
// bytes to the next. One batch may also complete several frames, each dispatched as soon as it
// ends.
void GPRSThread::handleFrames(const QByteArray &bytes)
{
    for (const char byte : bytes) {
        if (m_iinp.Advance_Ex(uint8_t(byte)) != IINP::kFrameComplete || !m_iinp.stateEx().bValid)
            continue;
        qDebug("gprsthread recv one frame");
        // A copy, so the hub gets a stable header while the word count is capped at kExtMaxWords.
        // With no hub the frame is dropped.
        const IINPState_Ex state = m_iinp.stateEx();
        if (ServerCommunication *hub = g_pServerCommunication)
            hub->HandleServerReponse(&state, m_frameWords.data(), std::min<int>(state.nDataLen, IINP::kExtMaxWords));
    }
}

// The signal comes on the tick that exceeds the limit, and counting restarts, so a lasting silence
// reports again and again.
void GPRSThread::countQuietTick()
{
    if (++m_noDataTicks > kNoDataTickLimit) {
        emit netCheckError();
        m_noDataTicks = 0;
    }
}

// Looks at the waiting bytes without removing them, then picks one route. The order decides: a
// binary frame wins over everything, a password-prefixed reply ends data mode, and only then does
// data mode claim the remaining bytes as HTTP.
void GPRSThread::onTimer()
{
    // New bytes zero the counter, but the tick is still counted at the end, so counting resumes
    // from 1. An unfinished line left waiting does not hold the counter back.
    if (m_port.readInto() > 0)
        m_noDataTicks = 0;
    const QByteArray text = gprs::unconsumedText(g_gprsUartRev);
    if (text.isEmpty()) {
        countQuietTick();
        return;
    }
    const int type = m_type.load();
    const auto parse = [&] {
        if (type == kCellQuectel)
            parseQuectelReplies(g_gprsUartRev, [this](const QByteArray &data) { handleFrames(data); });
        else
            parseDtuReplies(g_gprsUartRev, type, m_password);
    };
    if (isExtendedFrameStart(text)) {
        g_atDataMode[kAtChannelDtu].store(1);
        // The text is already a copy, so the record can be emptied before the frames are handled.
        g_gprsUartRev.clear();
        handleFrames(text);
    } else if (text.startsWith(m_password + '#')) {
        g_atDataMode[kAtChannelDtu].store(0);
        parse();
    } else if ((text.size() >= 9 && text.startsWith("HTTP/1.1")) || g_atDataMode[kAtChannelDtu].load()) {
        qDebug() << "HTTP_Handle" << 0 << text.size();
        g_gprsUartRev.clear();
        // Hands the text on in slices: 5000 bytes would go as 4096 and then 904.
        for (int offset = 0; offset < text.size(); offset += kHttpPiece)
            HttpSocket::recvData(text.constData() + offset, std::min(kHttpPiece, int(text.size()) - offset));
    } else {
        parse();
    }
    countQuietTick();
}
