// The cloud client as a worker: its thread and 1 s timer, the job dispatcher, the start-up actions, the
// network check and the upload starter.
#include "http_pemzo.h"
#include "netupdate.h"
#include "servercommunication.h"
#include "serverthread.h"
#include "wifithread.h"

#include "core/dataengine.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "core/uploadslot.h"
#include "platform/networkprobe.h"

#include <QDebug>
#include <QMutex>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <mutex>
#include <utility>

// Set before the thread starts and cleared in release. Between endThread and release it still
// points to a live worker, but jobs posted then are not run.
http_pemzo *g_http_pemzo = nullptr;

namespace {

constexpr int kTimerMs = 1000;
constexpr int kDefaultLookupGuardMs = 2000;
constexpr int kChunkIdleSeconds = 29;
constexpr qlonglong kVersionAnswerBytes = 1499;

// Null means there is no thread, which turns endThread and release into no-ops.
QThread *g_cloudThread = nullptr;

// Both slots count, so a record upload and a verification upload hold each other back.
bool slotsIdle()
{
    return g_DataEngine.data_RecordID.load() == UploadSlot::kIdle &&
           g_DataEngine.data_RecordID_qc.load() == UploadSlot::kIdle;
}

// A sign-in, item-list or site job holds the cloud.
bool cloudJobBusy(const ServerCommunication *hub)
{
    return hub && (hub->m_bItemListBusy.load() || hub->m_bSigninBusy.load() || hub->m_bSiteInfoBusy.load());
}

// Either road is enough: a connected Wi-Fi, or the outcome that the last network check left in
// g_netOK.
bool linkExists()
{
    return (g_pWiFiThread && g_pWiFiThread->isWifiConnected()) || g_netOK.load() != 0;
}

// An id of zero bytes alone counts as not yet known.
bool deviceIdKnown()
{
    const auto id = g_DataEngine.deviceIdBytes();
    return std::any_of(id.cbegin(), id.cend(), [](uint8_t byte) { return byte != 0; });
}

} // namespace

// A second call returns the existing worker. The timer is the worker's child, so moveToThread
// takes both along; this must happen before the thread starts.
http_pemzo *http_pemzo::creatThread()
{
    if (g_http_pemzo)
        return g_http_pemzo;
    // Qt can pass a QHostInfo through a queued connection between threads only if the type is
    // registered.
    qRegisterMetaType<QHostInfo>("QHostInfo");
    auto *worker = new http_pemzo;
    // The default connection type decides at each emit: from another thread the job is queued,
    // while from the worker's own thread onThreadMessage runs inside the emit. The held-job queue
    // there relies on this.
    connect(worker, &http_pemzo::PostMessage, worker, &http_pemzo::onThreadMessage);
    auto *timer = new QTimer(worker);
    timer->setInterval(kTimerMs);
    connect(timer, &QTimer::timeout, worker, &http_pemzo::onCountTimer);
    g_http_pemzo = worker;

    auto *thread = new QThread;
    thread->setObjectName(QStringLiteral("cloud"));
    worker->moveToThread(thread);
    // Started in the worker's thread, so the timer belongs to that thread's event loop, and deleted there as
    // the thread ends; the worker outlives its thread (release).
    connect(thread, &QThread::started, timer, QOverload<>::of(&QTimer::start));
    connect(thread, &QThread::finished, timer, &QObject::deleteLater);
    thread->start();
    g_cloudThread = thread;
    return worker;
}

// The two halves can also be called apart, so that other threads using the global can be ended
// between them.
void http_pemzo::stopThread()
{
    endThread();
    release();
}

void http_pemzo::endThread()
{
    if (!g_cloudThread)
        return;
    // Ends a waiting request's nested loop too; the job then finishes without waiting further.
    g_cloudThread->quit();
    // Waits without a time limit: a job under way must return before the thread can end.
    g_cloudThread->wait();
}

void http_pemzo::release()
{
    if (!g_cloudThread)
        return;
    // Its thread has ended: nothing runs in it, and the threads that reach it through the global have ended.
    delete std::exchange(g_http_pemzo, nullptr);
    delete g_cloudThread;
    g_cloudThread = nullptr;
}

// Keeps jobs one at a time and in order. A job waiting in a nested event loop can let another
// message in: that call only adds to the queue and returns, and the outer loop runs the new job
// once the current one is done. Without the flag, a second request would start in the middle of
// the first.
void http_pemzo::onThreadMessage(int msg, int wparam, int lparam)
{
    m_heldJobs.enqueue({msg, wparam, lparam});
    if (m_bJobRunning)
        return;
    m_bJobRunning = true;
    while (!m_heldJobs.isEmpty())
        runJob(m_heldJobs.dequeue());
    m_bJobRunning = false;
}

// The hub's busy flags are raised before the job is called, because the timer can tick during the
// job's wait and reads them to hold other work back.
void http_pemzo::runJob(const Job &job)
{
    ServerCommunication *const hub = g_pServerCommunication;
    switch (job.msg) {
    case MSG_SIGNIN:
        SigninCould();
        break;
    case MSG_GETITEMINFO:
        if (hub)
            hub->m_bItemListBusy.store(true);
        GetItemInfo();
        break;
    // wparam picks the kind, 0 for a record and 1 for a verification record; other values are
    // dropped. lparam is the `which` of the upload.
    case MSG_UPLOADRECORD:
        if (job.wparam == 0)
            UploadRecord(job.lparam);
        else if (job.wparam == 1)
            UploadRecord_qc(job.lparam);
        break;
    case MSG_CHECKNET:
        checkNetwork();
        break;
    case MSG_GETVERSION:
        // reportVersion lowers this flag when the check has an outcome.
        if (hub)
            hub->m_bVersionBusy.store(true);
        GetVersionInfoUrl_new();
        break;
    case MSG_UPDATEBIN:
        if (job.wparam == 0)
            RequestROMAbstract_Partition_wired();
        else if (job.wparam == 1)
            HandleGetPartitionROM_wired(job.lparam);
        break;
    case MSG_GETSITEINFO:
        if (hub)
            hub->m_bSiteInfoBusy.store(true);
        parseHttpData_pemzo_getSiteInfo();
        break;
    case MSG_USBUPDATE:
        emit emitUsbUpdateMsg();
        break;
    default:
        break;
    }
}

// With no interface up the result is reported at once. Otherwise this only starts the look-up, and
// the result comes later through onLookupHost or onAbortHostLookup.
void http_pemzo::checkNetwork()
{
    ServerCommunication *const hub = g_pServerCommunication;
    if (!isNetworkInterfaceUp()) {
        g_netOK.store(0);
        if (hub)
            emit hub->netStateMsg(false, tr("Please plug in the network cable and try again"));
        return;
    }
    // A look-up still pending from an earlier check is superseded by this one.
    if (m_bLookupPending)
        platform::NetworkProbe::abortLookUp(m_nLookupId);
    cloudapi::startCloudHostLookUp(this);
}

// An aborted look-up's answer may already be on its way, so the id is compared as well as the
// flag. Whichever of this and onAbortHostLookup comes first clears the flag, and the other then
// returns without a second message.
void http_pemzo::onLookupHost(const QHostInfo &host)
{
    if (!m_bLookupPending || host.lookupId() != m_nLookupId)
        return;
    m_bLookupPending = 0;
    ServerCommunication *const hub = g_pServerCommunication;
    if (host.error() != QHostInfo::NoError) {
        qWarning().noquote() << "Lookup failed:" << host.errorString();
        g_netOK.store(0);
        if (hub)
            emit hub->netStateMsg(false, host.errorString());
        return;
    }
    g_netOK.store(1);
    if (hub)
        emit hub->netStateMsg(true, host.errorString());
}

// Gives up on a look-up that is still pending and reports the network as failed; after an answer
// it does nothing.
void http_pemzo::onAbortHostLookup()
{
    if (!m_bLookupPending)
        return;
    platform::NetworkProbe::abortLookUp(m_nLookupId);
    g_netOK.store(0);
    m_bLookupPending = 0;
    if (ServerCommunication *const hub = g_pServerCommunication)
        emit hub->netStateMsg(false, tr("Network connection failed!"));
}

void http_pemzo::onCountTimer()
{
    ServerCommunication *const hub = g_pServerCommunication;
    if (m_bDownload.load()) {
        // While an upload holds a slot, the idle count stands still and no chunk is posted. The
        // next chunk is told to connect anew.
        if (!slotsIdle()) {
            m_bReconnectBeforeChunk = 1;
        } else if (g_DataEngine.data_bWifiLinkResetting.load() == 0 && !cloudJobBusy(hub)) {
            // Counts ticks on which the download could have run. Starting from 0 with no reset in
            // between, ticks 1 to 29 do nothing and tick 30 asks for the current chunk again.
            if (++m_nIdleSeconds > kChunkIdleSeconds) {
                const int due = curPartitionID.load();
                qDebug() << "postThreadMessage(MSG_UPDATEBIN,1,curPartitionID)"
                         << "curPartitionID:" << due;
                // Reset before the post, because the job may run inside the emit and the ticks
                // during its wait must count from 0.
                m_nIdleSeconds.store(0);
                emit PostMessage(MSG_UPDATEBIN, 1, due);
            }
        }
    }
    startupActions();
}

// Each of the two flags allows one post. Until its conditions hold, the tick returns with the flag
// still set, and the next tick tries again.
void http_pemzo::startupActions()
{
    ServerCommunication *const hub = g_pServerCommunication;
    if (!m_bStartupSignin && !m_bStartupVersionCheck)
        return;
    if (!hub || !g_DataEngine.data_pemzo_bScreensReady.load())
        return;
    // The start-up sign-in waits for the online check's worker too.
    if (m_bStartupSignin && !g_pServerThread)
        return;
    CDataEngine &e = g_DataEngine;
    const bool wizard = e.data_setupWizard != 0;
    // A job posted here runs inside the tick (unless another job is under way); each flag is cleared before
    // its post, so a tick during that job's wait does not post it again.
    if (m_bStartupSignin) {
        // Returning here also holds back the version check below, so the sign-in or item list is
        // always posted first.
        if (!linkExists() || !slotsIdle() || wizard)
            return;
        m_bStartupSignin = false;
        e.data_pemzo_autoSyncStage.store(1);
        // The account fields are copied before the post, since the sign-in may run inside the
        // emit. Without an earlier login, the item list is requested instead.
        if (e.data_loginSuccess) {
            e.data_pemzo_userName = e.data_cloudUserName;
            e.data_pemzo_password = e.data_cloudPassword;
            e.data_pemzo_clientId = e.data_cloudClientID;
            emit PostMessage(MSG_SIGNIN, 0, 0);
        } else {
            emit PostMessage(MSG_GETITEMINFO, 0, 0);
        }
    }
    if (m_bStartupVersionCheck && linkExists() && deviceIdKnown() && slotsIdle() && !cloudJobBusy(hub) && !wizard) {
        m_bStartupVersionCheck = false;
        // If a version check is already under way, it serves as the start-up check: the flag is
        // cleared and nothing is posted.
        if (!hub->m_bVersionBusy.load())
            emit PostMessage(MSG_GETVERSION, 0, 0);
    }
}

void http_pemzo::onRecvUpdateInfo(qlonglong revBytes, qlonglong allBytes)
{
    qDebug() << "revBytes:" << revBytes;
    qDebug() << "allBytes:" << allBytes;
    // 1499 bytes emit nothing, 1500 do. Each later progress report above the limit emits again, so
    // a receiver must bear repeats.
    if (revBytes > kVersionAnswerBytes)
        emit emitGetVersionInfo();
}

// `late` is not cancelled by an answer: it runs after the guard time as long as `context` lives,
// so it has to check for itself whether its look-up is still pending.
int cloudapi::lookUpCloudHost(QObject *context, std::function<void(const QHostInfo &)> answered,
                              std::function<void(int id)> late)
{
    const QString host = QUrl(g_DataEngine.data_httpURL, QUrl::TolerantMode).host();
    const int id = platform::NetworkProbe::lookUpHost(host, context, std::move(answered));
    // A setting of 0 or below becomes 1 ms; without a setting the guard is 2000 ms.
    const int guardMs =
        std::max(1, readSettingInt(QLatin1String(settingskeys::kTopInitPemzoLookupGuardMs), kDefaultLookupGuardMs));
    QTimer::singleShot(guardMs, context, [late = std::move(late), id] { late(id); });
    return id;
}

namespace cloudupload {

namespace {

// The common part of both starters: try-lock, the gates, the claim, `fill` and the post, in that order.
template <typename Fill> bool start(UploadSlot slot, int32_t value, int wparam, int which, Fill fill)
{
    // No worker means false with nothing claimed, so the caller may try again later.
    http_pemzo *const worker = g_http_pemzo;
    if (!worker)
        return false;
    // A starter never waits: another thread's start-up decides this round.
    std::unique_lock<QMutex> guard(slot.mutex, std::try_to_lock);
    if (!guard.owns_lock())
        return false;
    const ServerCommunication *const hub = g_pServerCommunication;
    // Tested under the lock and before the claim, so a refused start changes neither the slot nor
    // the buffers.
    if (!g_DataEngine.data_loginSuccess || !slotsIdle() || (hub && hub->jobPending()))
        return false;
    // The order matters: claim, fill, then post. For a post from another thread, beginUpload waits
    // for the mutex held here and so finds complete data.
    slot.claim(value);
    fill();
    emit worker->PostMessage(http_pemzo::MSG_UPLOADRECORD, wparam, which);
    return true;
}

} // namespace

// The current result is claimed as kCurrentResult, a resend by its row id. `lines` must hold
// kResultsPerCard entries and `curve` kCurvePoints; both are copied, so the caller may reuse them
// after the return.
bool startRecordUpload(int which, const TestRecordStruct *lines, const int32_t *curve)
{
    CDataEngine &e = g_DataEngine;
    TestRecordStruct *const buffer = which == 0 ? e.data_uploadRecord : e.data_reuploadRecord;
    const int32_t value = which == 0 ? kCurrentResult : int32_t(lines[0].id);
    return start(UploadSlot::records(), value, 0, which, [&] {
        std::copy(lines, lines + kResultsPerCard, buffer);
        std::copy(curve, curve + kCurvePoints, e.data_uploadCurve);
        e.data_pUploadRecord = buffer;
    });
}

// Skips the cloud worker and posts straight to the hub, so it needs neither g_http_pemzo nor a
// login. It uses the resend buffer, which is why the job carries `which` 1.
bool startModuleRecordUpload(const TestRecordStruct *lines, const int32_t *curve)
{
    ServerCommunication *const hub = g_pServerCommunication;
    if (!hub) {
        qWarning("record upload over the module: no job hub");
        return false;
    }
    UploadSlot slot = UploadSlot::records();
    std::unique_lock<QMutex> guard(slot.mutex, std::try_to_lock);
    if (!guard.owns_lock() || !slotsIdle())
        return false;
    CDataEngine &e = g_DataEngine;
    slot.claim(int32_t(lines[0].id));
    std::copy(lines, lines + kResultsPerCard, e.data_reuploadRecord);
    std::copy(curve, curve + kCurvePoints, e.data_uploadCurve);
    e.data_pUploadRecord = e.data_reuploadRecord;
    hub->postThreadMessage(PCCMD_UPLOAD_RECORD_HTTP, 0, 1);
    return true;
}

bool startVerificationUpload(int which, const _QC_pemzo_Result &record, const int32_t *curve)
{
    CDataEngine &e = g_DataEngine;
    return start(UploadSlot::qcRecords(), record.id, 1, which, [&] {
        e.data_uploadQCRecord = record;
        // A null curve is allowed and leaves the shared curve buffer untouched.
        if (curve)
            std::copy(curve, curve + kCurvePoints, e.data_uploadCurve);
    });
}

} // namespace cloudupload
