// The network firmware download over the module socket: the hub's job 48.
#include "commonatcmd.h"
#include "http_pemzo.h"
#include "httpsocket.h"
#include "jsonanswer.h"
#include "modulecloud.h"
#include "modulecloud_p.h"
#include "netupdate.h"
#include "servercommunication.h"
#include "wificmd.h"
#include "wifithread.h"

#include "core/dataengine.h"
#include "core/globals.h"

#include <QDebug>

using namespace modulecloud;

namespace {

// The hub's answer to a version check: `ret` says whether an update is offered. Without a hub the
// report is dropped.
void reportVersion(bool ret, const QString &text)
{
    if (ServerCommunication *const h = hub())
        emit h->netUpdateMsg(ret, text);
}

void reportNoNetwork()
{
    if (ServerCommunication *const h = hub())
        emit h->errorMsg(netupdate::noNetworkText());
}

void askLinkStatus()
{
    if (WiFiThread *const wifi = g_pWiFiThread)
        wifi->postThreadMessage(CPRSCMD_WIFI_STATUS_AP, 0, 0);
}

void closeLink()
{
    // The wait state goes back to idle along with the link, so both end together on every path
    // that calls this.
    SERVER_WAIT_RES.store(kServerIdle);
    WiFiCmd::WIFI_CloseLink();
}

} // namespace

// Runs two exchanges: the chunk list with the bearer token, then the manifest without headers.
// parseChunkedVersion has to succeed first, because it stores the manifest address and the version
// id that offerAlreadyKnown compares.
void ModuleCloud::GetUpdateVersion_new()
{
    const QString url = cloudapi::apiUrl(QLatin1String(netupdate::kVersionPath));
    if (!openLink(url)) {
        reportVersion(false, netupdate::noNetworkText());
        return;
    }
    QByteArray reply;
    int status = -1;
    const bool listed = exchange("GET", url, Headers::Bearer, QByteArray(), kGetTimeout,
                                 jsonanswer::kChunkListAnswer.bytes, reply, status);
    QString tip;
    if (!listed || !netupdate::parseChunkedVersion(reply, QStringLiteral("http: no data"), tip)) {
        qWarning().noquote() << "tipmsg:" << tip;
        // With the status still at its initial -1 the failure goes to the log alone.
        if (status >= 0)
            reportVersion(false, netupdate::urlErrorText());
        closeLink();
        return;
    }
    if (netupdate::offerAlreadyKnown()) {
        reportVersion(false, QString());
        closeLink();
        return;
    }
    const QString manifestUrl = g_DataEngine.data_versionJsonUrl;
    if (!openLink(manifestUrl)) {
        reportVersion(false, netupdate::noNetworkText());
        return;
    }
    // Reset, so the first exchange's status cannot be logged as the manifest's.
    status = -1;
    const bool answered = exchange("GET", manifestUrl, Headers::None, QByteArray(), kGetTimeout,
                                   cloudapi::kMaxAnswerBytes, reply, status);
    if (!answered) {
        reportVersion(false, timeoutText());
        reportVersion(false, netupdate::versionInfoFailedText());
    } else if (netupdate::parseManifest(reply, QStringLiteral("http: no data"), tip)) {
        // A count that does not fit the sizes is reported by the decision itself, once.
        QString text;
        const bool newer = netupdate::decideOffer(text);
        reportVersion(newer, text);
        qDebug() << "recvret" << status;
    } else {
        qWarning().noquote() << "tipmsg:" << tip;
    }
    closeLink();
}

// Starts or resumes a download and fetches its first due chunk; true only when that chunk is
// stored. storeChunk then posts the request for the next one.
bool ModuleCloud::RequestROMAbstract_Partition_wifi()
{
    http_pemzo *const client = g_http_pemzo;
    if (!client)
        return false;
    // An abort asked for while no chunk request ran must not end this new start.
    client->m_bAbortDownload.store(0);
    // Has to run before curPartitionID is read: it sets it to 0, or to the chunk after the last
    // saved one.
    if (!netupdate::beginDownload())
        return false;
    const int index = curPartitionID.load();
    const QString url = netupdate::chunkUrl(index);
    if (!openLink(url)) {
        reportNoNetwork();
        return false;
    }
    // The link was opened just now, so the next chunk request may reuse it.
    client->m_bReconnectBeforeChunk.store(0);
    client->m_bDownload.store(1);
    QByteArray data;
    int status = -1;
    int length = 0;
    const bool answered = Velmora_getRomPart(data, status, url, length, netupdate::chunkAnswerBytes(index));
    qDebug() << "ret:" << answered << "recvret:" << status;
    if (answered && status == 200) {
        // `true` saves the chunk path with this first chunk; beginDownload compares it later to
        // decide on a resume.
        switch (netupdate::storeChunk(data, index, true, "RequestROMAbstract_Partition_wifi")) {
        case netupdate::ChunkResult::Stored:
            return true;
        case netupdate::ChunkResult::Rejected:
            emit client->emitNetUpdateCheckInfo(false,
                                                tr("Update package verification failed, please download again!"));
            return false;
        case netupdate::ChunkResult::WriteFailed:
            return false;
        }
    }
    // After an abort Velmora_getRomPart has already closed the link, and no failure message is
    // emitted.
    if (status != netupdate::kAbortedStatus)
        emit client->emitNetUpdateCheckInfo(false, tr("Failed to download the update package, please try again"));
    return false;
}

void ModuleCloud::HandleGetPartitionROM_wifi(int n)
{
    // The range excludes its end: with start 0 and end 4, chunks 0 to 3 pass and 4 is refused.
    if (n < g_partitionStartID.load() || n >= g_partitionEndID.load()) {
        qWarning() << "无效的ID号:" << n;
        return;
    }
    http_pemzo *const client = g_http_pemzo;
    if (!client || n != curPartitionID.load())
        return; // no client, or stored meanwhile by the other road
    // Sent before the fetch, so `n` is also the number of chunks already stored: 3 means chunks 0,
    // 1 and 2.
    emit client->emitNetUpdateDownloadInfo(n, g_partitionEndID.load());
    const QString url = netupdate::chunkUrl(n);
    if (client->m_bReconnectBeforeChunk.load()) {
        if (!openLink(url)) {
            reportNoNetwork();
            return;
        }
        client->m_bReconnectBeforeChunk.store(0);
    }
    QByteArray data;
    int status = -1;
    int length = 0;
    if (!Velmora_getRomPart(data, status, url, length, netupdate::chunkAnswerBytes(n)) || status != 200) {
        // curPartitionID stays as it is, so the same chunk is still due, and its next request
        // opens a new link first.
        client->m_bReconnectBeforeChunk.store(1);
        askLinkStatus();
        return;
    }
    // The result needs no handling here: storeChunk advances and posts the next request itself,
    // and a refused chunk simply remains due.
    netupdate::storeChunk(data, n, false, "RequestROMBody_Partition_wifi");
}

bool ModuleCloud::Velmora_getRomPart(QByteArray &data, int &status, const QString &url, int &length, int maxBody)
{
    http_pemzo *const client = g_http_pemzo;
    char *response = nullptr;
    int responseLen = 0;
    const bool complete = httpRequest(url.toUtf8().constData(), "GET", nullptr, 0, nullptr, 0, &response, responseLen,
                                      status, kChunkTimeout, maxBody, client ? &client->m_bAbortDownload : nullptr);
    // The bytes are copied before the response buffer is freed. An incomplete answer leaves `data`
    // empty and `length` 0.
    data = complete && response ? QByteArray(response, responseLen) : QByteArray();
    freeBuffer(&response);
    length = data.size();
    // An abort ends the dialogue here and counts as a failure, even if the answer was complete.
    if (status == netupdate::kAbortedStatus) {
        closeLink();
        return false;
    }
    return complete;
}
