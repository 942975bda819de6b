// The network firmware download over the framework's network stack: the version check, the start and the
// chunk steps. A step this transport refuses or gets no answer for goes to the hub's job 48, which runs the
// same step over the module socket.
#include "http_pemzo.h"
#include "jsonanswer.h"
#include "netupdate.h"
#include "servercommunication.h"

#include "core/dataengine.h"
#include "core/globals.h"
#include "core/uploadslot.h"

#include <QDebug>

namespace {

// The version check's outcome; the check is over, so the hub's version flag is free again.
void reportVersion(bool ret, const QString &text)
{
    ServerCommunication *const hub = g_pServerCommunication;
    if (!hub)
        return;
    hub->m_bVersionBusy.store(false);
    emit hub->netUpdateMsg(ret, text);
}

void handToHub(int wparam, int lparam)
{
    if (ServerCommunication *const hub = g_pServerCommunication)
        hub->postThreadMessage(PCCMD_UPDATE_BIN, wparam, lparam);
    else
        qWarning() << "download step" << wparam << lparam << "dropped: no job hub";
}

QString detailed(const QString &detail)
{
    if (g_DataEngine.g_accessLevel == 0 || detail.isEmpty())
        return netupdate::versionInfoFailedText();
    return http_pemzo::tr("Failed to get the version update information, error message:") + detail;
}

} // namespace

int http_pemzo::GetVersionInfoUrl_new()
{
    g_httpUrl = cloudapi::apiUrl(QLatin1String(netupdate::kVersionPath));
    QString message;
    int out = 0;
    QByteArray answer = Get(QString(), message, out, kGetStatus, jsonanswer::kChunkListAnswer.bytes);
    // The answer names download addresses, which may carry access tokens: the log keeps its size only.
    qDebug() << "recvstring:" << answer.size() << "bytes";
    if (answer.isEmpty() && out == 1) {
        handToHub(0, 1);
        return 0;
    }
    QString tip;
    if (!netupdate::parseChunkedVersion(answer, QStringLiteral("no data!"), tip)) {
        qWarning().noquote() << "tipmsg:" << tip;
        // A list that never came is no address error: the transport's cause is shown.
        reportVersion(false, message.isEmpty() ? netupdate::urlErrorText() : detailed(message));
        return 0;
    }
    if (netupdate::offerAlreadyKnown()) {
        reportVersion(false, QString());
        return 0;
    }
    g_httpUrl = g_DataEngine.data_versionJsonUrl;
    message.clear();
    out = 0;
    answer = Get(QString(), message, out, kGetStatus);
    if (netupdate::parseManifest(answer, QStringLiteral("no data!"), tip)) {
        QString text;
        const bool newer = netupdate::decideOffer(text);
        reportVersion(newer, text);
        return newer ? 1 : 0;
    }
    if (!message.isEmpty())
        reportVersion(false, detailed(message));
    else if (answer.isEmpty() && out == 1)
        handToHub(0, 1);
    else
        reportVersion(false, detailed(tip));
    return 0;
}

void http_pemzo::RequestROMAbstract_Partition_wired()
{
    // An abort asked for while no chunk request ran must not end this new start.
    m_bAbortDownload.store(0);
    if (!netupdate::beginDownload())
        return;
    m_bReconnectBeforeChunk.store(1);
    const int index = curPartitionID.load();
    g_httpUrl = netupdate::chunkUrl(index);
    m_bDownload.store(1);
    QString message;
    int out = 0;
    const QByteArray answer = Get(QString(), message, out, kGetChunk, netupdate::chunkAnswerBytes(index));
    if (answer.isEmpty()) {
        if (message != tr("NEW"))
            handToHub(0, 0);
        return;
    }
    netupdate::storeChunk(answer, index, true, "RequestROMAbstract_Partition_wired");
}

void http_pemzo::HandleGetPartitionROM_wired(int n)
{
    const ServerCommunication *const hub = g_pServerCommunication;
    if (g_DataEngine.data_RecordID.load() != UploadSlot::kIdle ||
        g_DataEngine.data_RecordID_qc.load() != UploadSlot::kIdle ||
        (hub && (hub->m_bItemListBusy.load() || hub->m_bSigninBusy.load() || hub->m_bSiteInfoBusy.load())))
        return;
    if (n < g_partitionStartID.load() || n >= g_partitionEndID.load()) {
        qWarning() << "无效的ID号:" << n;
        return;
    }
    if (n != curPartitionID.load())
        return; // stored meanwhile by the other road
    emit emitNetUpdateDownloadInfo(n, g_partitionEndID.load());
    g_httpUrl = netupdate::chunkUrl(n);
    QString message;
    int out = 0;
    const QByteArray answer = Get(QString(), message, out, kGetChunk, netupdate::chunkAnswerBytes(n));
    if (answer.isEmpty()) {
        if (message != tr("NEW"))
            handToHub(1, n);
        return;
    }
    netupdate::storeChunk(answer, n, false, "RequestROMBody_Partition_wired");
}
