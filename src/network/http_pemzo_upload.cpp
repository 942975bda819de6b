// The cloud record uploads: grouped record, record, the re-login rule, the mark and the slot.
#include "cloudrecordjson.h"
#include "http_pemzo.h"
#include "servercommunication.h"

#include "core/dataengine.h"
#include "core/globals.h"
#include "core/uploadslot.h"
#include "core/version.h"
#include "database/sqloperation.h"

#include <QDebug>
#include <QMutexLocker>

#include <algorithm>

#include <json/json.h>

namespace cloudupload {

// Copies generation and id under the slot's mutex. The starters hold that mutex from the claim
// through the copying of the lines, so this waits for them and sees a matching pair with filled
// buffers. An idle slot gives false and leaves nothing to finish.
bool beginUpload(bool qc, int which, UploadJob &job)
{
    CDataEngine &e = g_DataEngine;
    const UploadSlot slot = qc ? UploadSlot::qcRecords() : UploadSlot::records();
    {
        QMutexLocker guard(&slot.mutex);
        job.claim = {slot.generation.load(), slot.id.load()};
    }
    if (job.claim.value == UploadSlot::kIdle) {
        qWarning() << "upload: its slot was freed before it began; verification record:" << qc;
        return false;
    }
    // The record this upload marks: the one its claim named, whatever the slot holds later.
    job.recordId = job.claim.value;
    // A verification record needs no buffer choice: its row id is the claimed value, and the group
    // comes from the one stored record.
    if (qc) {
        job.groupId = e.data_uploadQCRecord.id;
        return true;
    }
    TestRecordStruct *const lines = which == 0 ? e.data_uploadRecord : e.data_reuploadRecord;
    e.data_pUploadRecord = lines;
    // The current result is claimed under kCurrentResult, not under a row id, so the id is read
    // from its first line. With another `which` no row is known, and -1 makes finishAccepted write
    // no mark.
    if (job.claim.value == kCurrentResult)
        job.recordId = which == 0 ? lines[0].id : -1;
    job.groupId = lines[0].CusInfo.SampleNum;
    qDebug() << "cardType:" << lines[0].CardType;
    return true;
}

// Passes the claim's generation to the slot, so a claim made after this one is not ended by
// mistake. The mark is written whether or not the slot was still held; the one exception is a
// record changed while its upload ran.
void finishAccepted(bool qc, const UploadJob &job, int32_t mark)
{
    const int64_t recordId = job.recordId;
    CDataEngine &e = g_DataEngine;
    UploadSlot slot = qc ? UploadSlot::qcRecords() : UploadSlot::records();
    // Uses the row id taken at the start, not the slot's present value, which may have changed by
    // now. A negative id means there is no row to mark.
    const auto markRecord = [qc, mark, recordId] {
        if (recordId < 0)
            return;
        qDebug() << "updateGPRSFlag:" << recordId << mark;
        const bool written = qc ? SqlOperation::updateRecordUploaded_qc(int(recordId), mark)
                                : SqlOperation::updateRecordUploaded(recordId, mark);
        if (!written)
            qWarning() << "upload mark not written for record" << recordId << "verification:" << qc;
    };
    std::atomic<int32_t> &lastUploaded = qc ? e.data_lastUploadedID_qc : e.data_lastUploadedID;
    // The slot hands over its value at the end of the upload. If it became kChangedWhileUploading,
    // the row's flag stays as it was, because what was sent no longer matches what is stored.
    const bool held = slot.finish(job.claim.generation, [&](int32_t value) {
        lastUploaded = value;
        if (!qc && value == kChangedWhileUploading)
            qWarning("备注有修改 当前上传不更新数据库标志位");
        else
            markRecord();
    });
    if (!held) {
        // The watchdog freed the slot meanwhile; it may serve another upload now.
        lastUploaded = job.claim.value;
        // The cloud has the record all the same, so its row is marked; otherwise it would still
        // look unsent.
        markRecord();
    }
    if (ServerCommunication *const hub = g_pServerCommunication) {
        if (qc)
            emit hub->updateGPRSUploadState_qc();
        else
            emit hub->updateGPRSUploadState();
    }
    e.data_bUploadFailed = 0;
    qWarning("upload record success");
}

// Writes no mark, so the record's upload flag in the database keeps its value.
void finishFailed(bool qc, const UploadJob &job, const char *warning)
{
    UploadSlot slot = qc ? UploadSlot::qcRecords() : UploadSlot::records();
    slot.release(job.claim.generation);
    g_DataEngine.data_bUploadFailed = 1;
    qWarning("%s", warning);
}

} // namespace cloudupload

namespace {

// The slot is neither finished nor released here: the upload goes on over the hub's job under the
// same claim.
void handToHub(int wparam, int which)
{
    if (ServerCommunication *const hub = g_pServerCommunication)
        hub->postThreadMessage(PCCMD_UPLOAD_RECORD_HTTP, wparam, which);
    else
        qWarning("upload refused and no hub to hand it to");
}

} // namespace

// Posts at most twice: once with the token at hand, and once more after a new sign-in. `refused`
// true tells the caller to hand the step to the hub; an empty reply without it is a plain failure.
QByteArray http_pemzo::postWithToken(const QString &path, const QByteArray &body, int &status, bool &refused)
{
    refused = false;
    const auto send = [&] {
        QString message;
        int out = 0;
        // Reset for each post, so a second one that gets no status is not judged by the 401 of the
        // first.
        status = -1;
        g_httpUrl = cloudapi::apiUrl(path);
        const QByteArray reply = Post(body, status, message, out, kPostBearerJson);
        if (out == 1)
            refused = true;
        return reply;
    };
    // Without a token the first post is skipped and the sign-in comes first. Only a 401 leads to a
    // new sign-in; a 500 or an empty reply goes back to the caller as it is.
    if (!g_DataEngine.data_AccessToken.isEmpty()) {
        const QByteArray reply = send();
        if (refused || status != 401)
            return reply;
    }
    qWarning("needtoken");
    const SigninAttempt again = reLogin();
    // Either half of the sign-in may be refused by the transport; both count as a refusal of the
    // whole step.
    if (again.tokenOut == 1 || again.meOut == 1) {
        refused = true;
        return QByteArray();
    }
    if (!again.signedIn())
        return QByteArray();
    // This reply is final even if it is another 401, so a rejected account cannot loop.
    return send();
}

// Asks the database first and creates a group in the cloud only on a miss, so later records of the
// same local group reuse it. The result only says whether a network group is stored; the id itself
// is not returned.
bool http_pemzo::netGroupFor(int groupID, bool qc, bool &refused)
{
    refused = false;
    int netGroupID = 0;
    if (qc ? SqlOperation::selectNetGroupID_qc(groupID, netGroupID)
           : SqlOperation::selectNetGroupID(groupID, netGroupID))
        return true;
    Json::Value request(Json::objectValue);
    request["appVersion"] = kProgramVersion;
    int status = -1;
    const QByteArray reply =
        postWithToken(QStringLiteral("/api/v2/GroupedTestRecords"), cloudjson::compactBody(request), status, refused);
    if (refused)
        return false;
    QString message;
    const bool stored = qc ? parseHttpData_pemzo_getGroupID_qc(reply, message, groupID)
                           : parseHttpData_pemzo_getGroupID(reply, message, groupID);
    if (!stored)
        qWarning().noquote() << "grouped record:" << message;
    return stored;
}

void http_pemzo::UploadRecord(int which)
{
    upload(false, which);
}

void http_pemzo::UploadRecord_qc(int which)
{
    upload(true, which);
}

// The group must exist before the record is packed and sent. After beginUpload succeeds, each way
// out either finishes the claim, as accepted or failed, or hands the step to the hub.
void http_pemzo::upload(bool qc, int which)
{
    cloudupload::UploadJob job;
    if (!cloudupload::beginUpload(qc, which, job))
        return;
    const int wparam = qc ? 1 : 0;
    const int groupId = job.groupId;

    const auto fail = [&](const char *warning) { cloudupload::finishFailed(qc, job, warning); };
    bool refused = false;
    if (!netGroupFor(groupId, qc, refused)) {
        if (refused)
            handToHub(wparam, which);
        else
            fail("get groupID error");
        return;
    }

    Json::Value root;
    if (qc)
        packetInput2Json_velmora_qc(root);
    else
        packetInput2Json_velmora(root);
    const QByteArray body = cloudjson::compactBody(root);
    qDebug().noquote() << "record body:" << QString::fromUtf8(body);
    int status = -1;
    const QByteArray reply = postWithToken(QStringLiteral("/api/v2/TestRecords"), body, status, refused);
    if (reply.isEmpty()) {
        qWarning().noquote() << tr("接口通讯故障");
        if (refused)
            handToHub(wparam, which);
        else
            fail("upload record error");
        return;
    }

    qWarning() << "StatusCode" << status;
    // The mark is the status plus one, with an unknown status counted as 0: 200 gives 201, and -1
    // gives 1. It is therefore never 0.
    cloudupload::finishAccepted(qc, job, std::max(status, 0) + 1);
}
