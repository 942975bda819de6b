/*
 * Runs the server and cloud jobs one at a time and supervises the module link once a second.
 * postThreadMessage hands a job to the Wi-Fi worker, whose thread enters onThreadMessage and runs
 * it in runJob under the job mutex. Frames leave through writeLongsEx and write, which picks the
 * link named by m_sendSrc. SERVER_WAIT_RES ties sending to the timer: write sets it to 0 when an
 * answer is wanted, and onCountTimer returns it to idle if the wait lasts too long. The timer also
 * uses that value and the busy flags to keep link checks and rescans from being posted during
 * other work.
 */
#include "servercommunication.h"

#include "commonatcmd.h"
#include "gprsthread.h"
#include "http_pemzo.h"
#include "modulecloud.h"
#include "serverthread.h"
#include "wificmd.h"
#include "wifithread.h"

#include "boardlink/iinp.h"
#include "core/globals.h"
#include "core/uploadslot.h"

#include <QDebug>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <vector>

// Starts idle; a start value of 0 would make the timer count a wait for an answer nobody asked
// for.
std::atomic<int32_t> SERVER_WAIT_RES{kServerIdle};
ServerCommunication *g_pServerCommunication = nullptr;

ServerCommunication *ServerCommunication::instance()
{
    // A function-local static is initialised once even when threads race for it. The first caller
    // matters all the same, because its thread becomes the home of the object and its timer.
    static ServerCommunication *const hub = new ServerCommunication;
    return hub;
}

ServerCommunication::ServerCommunication()
{
    m_timer.setInterval(kTimerMs);
    connect(&m_timer, &QTimer::timeout, this, &ServerCommunication::onCountTimer);
    m_timer.start();
}

ServerCommunication::~ServerCommunication()
{
    // Clears the global only when it names this object, so destroying another instance leaves the
    // hub's pointer alone.
    if (g_pServerCommunication == this)
        g_pServerCommunication = nullptr;
}

bool ServerCommunication::jobPending() const
{
    return m_bItemListBusy.load() || m_bSigninBusy.load() || m_bSiteInfoBusy.load() || m_bVersionBusy.load();
}

// The busy flags are raised before the job is queued, so jobPending already counts a job that
// waits its turn and the timer posts no link check or rescan in between.
void ServerCommunication::postThreadMessage(int msg, int wparam, int lparam)
{
    m_sendSrc.store(WIFI_M);
    if (msg == PCCMD_CLOUD_ITEMINFO)
        m_bItemListBusy.store(true);
    if (msg == PCCMD_CLOUD_SIGNIN)
        m_bSigninBusy.store(true);
    if (!g_pWiFiThread) {
        qWarning() << "server job dropped, no Wi-Fi worker:" << msg << wparam << lparam;
        return;
    }
    g_pWiFiThread->postThreadMessage(msg, wparam, lparam);
}

// The mutex is not recursive: a running job that called this or runAsJob directly would deadlock.
// Follow-up work has to go through postThreadMessage.
void ServerCommunication::onThreadMessage(int msg, int wparam, int lparam)
{
    QMutexLocker guard(&m_mutex);
    runJob(msg, wparam, lparam);
}

void ServerCommunication::runAsJob(const std::function<void()> &work)
{
    QMutexLocker guard(&m_mutex);
    work();
}

void ServerCommunication::runJob(int msg, int wparam, int lparam)
{
    switch (msg) {
    case PCCMD_UPLOAD_RECORD_HTTP:
        if (wparam == 0)
            ModuleCloud::UploadRecordGPRS_HTTP(lparam, 1);
        else if (wparam == 1)
            ModuleCloud::UploadRecordGPRS_HTTP_qc(0, 0);
        break;
    case PCCMD_SEND_RECORD:
        SendRecordToServer(wparam);
        break;
    case PCCMD_CONSISTANCE_PARAMS:
        SendConstentParamsToServer(lparam);
        break;
    case PCCMD_MOTOR_PARAMS:
        SendMotorParamsToServer(lparam);
        break;
    case PCCMD_SEND_ITEMINFO_REMOTE:
        SendItemInfoToServerRemote();
        break;
    case PCCMD_PUSH_INFO:
        if (lparam == 0)
            RequestPushInfoFromServer();
        else if (lparam == 1)
            RequestBiaoquToServer_PUSH(wparam);
        else if (lparam == 2)
            onRequestBiaoqu(); // ends with the finish step: sent once
        break;
    case PCCMD_HEARTBEAT:
        if (m_requestState.load() == kServerIdle)
            SendHeartBeatSignal(m_sendSrc.load());
        break;
    case PCCMD_SEND_TEXT:
        SendTextToServer(wparam);
        break;
    // A non-zero wparam fetches a chunk, with lparam passed on to the fetch. With wparam 0, lparam
    // 1 checks the version and lparam 0 starts a download by reading the manifest.
    case PCCMD_UPDATE_BIN:
        if (wparam != 0) {
            // Chunks wait while a record upload or another cloud job holds the link.
            if (g_DataEngine.data_RecordID.load() != UploadSlot::kIdle || m_bItemListBusy.load() ||
                m_bSigninBusy.load() || m_bSiteInfoBusy.load())
                break;
            ModuleCloud::HandleGetPartitionROM_wifi(lparam);
        } else if (lparam == 1) {
            ModuleCloud::GetUpdateVersion_new();
            m_bVersionBusy.store(false);
        } else if (lparam == 0) {
            qDebug() << "PCCMD_UPDATE_BIN:" << 0 << 0;
            m_bDownloadStarted.store(true);
            // When the start fails, the worker is asked to check the link status.
            if (!ModuleCloud::RequestROMAbstract_Partition_wifi() && g_pWiFiThread)
                g_pWiFiThread->postThreadMessage(CPRSCMD_WIFI_STATUS_AP, 0, 0);
            m_bRomPushed.store(false);
        }
        break;
    case PCCMD_CLOUD_SIGNIN:
        ModuleCloud::SigninCould();
        m_bSigninBusy.store(false);
        break;
    case PCCMD_CLOUD_ITEMINFO:
        if (lparam == 0) {
            int status = -1;
            if (ModuleCloud::GetItemInfo(status))
                qDebug() << "recvret" << status;
            // The link is closed next, so a wait still open is ended here and not left to the
            // timer.
            SERVER_WAIT_RES.store(kServerIdle);
            WiFiCmd::WIFI_CloseLink();
            m_bItemListBusy.store(false);
        } else if (lparam == 1) {
            ModuleCloud::GetSiteInfo();
            m_bSiteInfoBusy.store(false);
            // postThreadMessage raises the item-list flag for this job id whatever lparam is, so
            // the site-info branch must lower it as well; otherwise jobPending would stay true.
            m_bItemListBusy.store(false);
        }
        break;
    default:
        break;
    }
}

int ServerCommunication::write(const char *data, int len, bool waitReply)
{
    if (waitReply) {
        // The wait opens before the bytes go out; set afterwards, the 0 could overwrite the result
        // of an answer that came quickly.
        SERVER_WAIT_RES.store(0);
        qDebug("SERVER_WAIT_RES");
    }
    switch (m_sendSrc.load()) {
    case WIFI_M:
        qDebug("WIFI_M");
        return WiFiCmd::WIFI_SendData(g_pWiFiThread, data, len) ? 0 : -1;
    case GPRS_M:
        qDebug("GPRS_M");
        if (GPRSThread *cell = g_pGPRSThread)
            return cell->write(data, len, true) == 0 ? 0 : -1;
        qWarning("server write: no cellular worker");
        return -1;
    default:
        return -1;
    }
}

int ServerCommunication::writeLongsEx(int cmd, int id, const int32_t *data, int n, bool waitReply)
{
    // Rounds up: 1023 values make one frame, and 1024 make two, of 1023 and 1 values, with ids id
    // and id + 1. With n of 0 or less one frame without values is still sent, so a bare command
    // goes out.
    const int packets = n <= 0 ? 1 : (n + kMaxPacketValues - 1) / kMaxPacketValues;
    std::vector<char> frame(kPacketBufferSize);
    for (int i = 0; i < packets; ++i) {
        const int count = std::max(0, std::min(kMaxPacketValues, n - i * kMaxPacketValues));
        const int size =
            IINP::IINP_Packet_Ex(frame.data(), cmd, id + i, count ? data + i * kMaxPacketValues : nullptr, count);
        if (write(frame.data(), size, waitReply) != 0)
            return 0;
    }
    return 1;
}

int ServerCommunication::sendPacketEx(int cmd, int id, const int32_t *data, int n, bool waitReply)
{
    if (!isLinkConnected())
        return 0;
    return writeLongsEx(cmd, id, data, n, waitReply);
}

// More than a query: success also switches m_sendSrc to Wi-Fi, so the write that follows in
// sendPacketEx uses the link just tested.
bool ServerCommunication::isLinkConnected()
{
    if (spressifat_ipstatus[WIFI_M].linkStat[0].load() != '3')
        return false;
    m_sendSrc.store(WIFI_M);
    return true;
}

// The steps share one tick, and their order matters: a wait that times out in step 1 already
// counts as idle in step 4.
void ServerCommunication::onCountTimer()
{
    const int t = m_tick;

    // 1. Answer wait.
    if (SERVER_WAIT_RES.load() != 0) {
        m_waitResSeconds = 0;
    } else if (++m_waitResSeconds > kWaitSeconds) {
        m_waitResSeconds = 0;
        SERVER_WAIT_RES.store(kServerIdle);
        qDebug("SERVER_WAIT_RES timeout");
    }

    // 2. Record-upload watchdog.
    const auto watch = [](UploadSlot slot, int &seconds) {
        if (slot.id.load() == UploadSlot::kIdle) {
            seconds = 0;
            return false;
        }
        if (++seconds <= kUploadSeconds)
            return false;
        seconds = 0;
        slot.expire();
        return true;
    };
    if (watch(UploadSlot::records(), m_recordUploadSeconds))
        emit updateGPRSUploadState();
    if (watch(UploadSlot::qcRecords(), m_qcUploadSeconds))
        emit updateGPRSUploadState_qc();

    // 3. The online check: a look-up of the cloud host every 3 s.
    if (t % kOnlineCheckTicks == kOnlineCheckTicks - 1 && g_pServerThread)
        emit g_pServerThread->PostMessage(ServerThread::ONLINE_CHECK, 0, 0);

    // 4. Link keep-alive.
    WiFiThread *const wifi = g_pWiFiThread;
    const bool connected = wifi && wifi->isWifiConnected();
    const bool scanning = wifi && wifi->isScanning();
    const bool blocked =
        g_DataEngine.data_bWifiLinkResetting.load() != 0 || g_DataEngine.data_bWifiStatusChecking.load() != 0;
    const bool idle = SERVER_WAIT_RES.load() == kServerIdle;
    const http_pemzo *const cloud = g_http_pemzo;
    const bool downloading = cloud && cloud->m_bDownload.load() != 0;
    // Tick 0 qualifies too, so a link already joined is checked on the first tick. A running scan
    // also enters this branch, but then only the rescan count is reset.
    if (t % kStatusCheckTicks == 0 && idle && (scanning || connected)) {
        if (!scanning && !blocked && !downloading && !jobPending() && wifi)
            wifi->postThreadMessage(CPRSCMD_WIFI_STATUS_AP, 0, 0);
        m_scanSeconds = 0;
    } else if (connected || scanning) {
        m_scanSeconds = 0;
    } else if (++m_scanSeconds > kRescanSeconds && idle && !blocked && !jobPending() && wifi) {
        wifi->postThreadMessage(GPRSCMD_WIFI_SCAN, 0, 0);
        qWarning() << "scanwifiCount:"
                   << "GPRSCMD_WIFI_SCAN";
        m_scanSeconds = 0;
    }

    // 5.
    m_tick = t + 1;
}
