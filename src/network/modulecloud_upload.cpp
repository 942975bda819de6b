// The record uploads over the module socket: grouped record, record, the token renewal, the mark and the slot.
#include "cloudrecordjson.h"
#include "http_pemzo.h"
#include "modulecloud.h"
#include "modulecloud_p.h"
#include "netsleep.h"
#include "servercommunication.h"
#include "wificmd.h"

#include "core/dataengine.h"
#include "core/globals.h"
#include "core/version.h"
#include "database/sqloperation.h"

#include <QDebug>

#include <functional>

#include <json/json.h>

using namespace modulecloud;

namespace {

constexpr int kUnauthorized = 401;

// Any 2xx status: a cloud that answers 201 has the record, and a narrower rule would send it again on every
// re-upload tick.
bool accepted(int status)
{
    return status >= 200 && status < 300;
}

// One request with the token rule: without a token, or after a 401 answer, the token is renewed once with the
// saved account and the request made once more. Returns the last request's result; false when a needed
// renewal failed.
bool withRenewal(const char *needText, int &status, const std::function<bool()> &request)
{
    bool result = false;
    bool renew = g_DataEngine.data_AccessToken.isEmpty();
    if (!renew) {
        result = request();
        renew = status == kUnauthorized;
    }
    if (!renew)
        return result;
    qWarning("%s", needText);
    network::sleepMs(ModuleCloud::kRenewalWaitMs);
    QByteArray reply;
    if (!openLink(cloudapi::tokenUrl()) || !velmora_loginWithSettings(reply)) {
        qWarning("token renewal failed");
        return false;
    }
    network::sleepMs(ModuleCloud::kRenewalWaitMs);
    status = -1;
    return request();
}

bool getGroupID(bool qc, int &status, int groupId)
{
    logToken();
    Json::Value request(Json::objectValue);
    request["appVersion"] = kProgramVersion;
    const QString url = cloudapi::apiUrl(QStringLiteral("/api/v2/GroupedTestRecords"));
    QByteArray reply;
    if (!openLink(url) || !exchange("POST", url, Headers::BearerJson, cloudjson::styledBody(request),
                                    ModuleCloud::kPostTimeout, cloudapi::kMaxAnswerBytes, reply, status))
        return false;
    QString message;
    const bool stored = !replyIsEmpty(reply, message) &&
                        http_pemzo::parseGroupID(reply, message, groupId, qc,
                                                 ModuleCloud::tr("Return json data format error id is not int"));
    if (!stored)
        qWarning().noquote() << "tipmsg:" << message;
    return stored;
}

bool uploadTestRecord(bool qc, int &status)
{
    logToken();
    Json::Value root;
    if (qc)
        packetInput2Json_velmora_qc(root);
    else
        packetInput2Json_velmora(root);
    const QByteArray body = cloudjson::styledBody(root);
    if (!qc)
        qWarning().noquote() << QString::fromUtf8(body);
    const QString url = cloudapi::apiUrl(QStringLiteral("/api/v2/TestRecords"));
    QByteArray reply;
    return openLink(url) && exchange("POST", url, Headers::BearerJson, body, ModuleCloud::kPostTimeout,
                                     cloudapi::kMaxAnswerBytes, reply, status);
}

void endExchange()
{
    SERVER_WAIT_RES.store(kServerIdle);
    WiFiCmd::WIFI_CloseLink();
}

void upload(bool qc, int source)
{
    cloudupload::UploadJob job;
    if (!cloudupload::beginUpload(qc, source, job))
        return;

    int netGroupId = 0;
    const bool known = qc ? SqlOperation::selectNetGroupID_qc(job.groupId, netGroupId)
                          : SqlOperation::selectNetGroupID(job.groupId, netGroupId);
    if (!known) {
        int status = -1;
        // The renewal looks at the status: a 401 answer carries no "id", so the call itself reports false.
        const bool stored = withRenewal("needToken_groupid", status, [&] {
            return qc ? ModuleCloud::GetGroupID_qc(status, job.groupId) : ModuleCloud::GetGroupID(status, job.groupId);
        });
        qDebug() << "recvret_groupid" << status;
        if (!stored || !accepted(status)) {
            endExchange();
            cloudupload::finishFailed(qc, job, "get groupID error");
            return;
        }
        qDebug("get groupID success");
    }

    int status = -1;
    const bool complete = withRenewal("needtoken", status, [&] {
        return qc ? ModuleCloud::Velmora_uploadTestRecord_qc(status) : ModuleCloud::Velmora_uploadTestRecord(status);
    });
    qDebug() << "recvret" << status;
    if (complete && accepted(status))
        cloudupload::finishAccepted(qc, job, ModuleCloud::kUploadedMark);
    else
        cloudupload::finishFailed(qc, job, "upload record error");
    endExchange();
}

} // namespace

bool ModuleCloud::GetGroupID(int &status, int groupId)
{
    return getGroupID(false, status, groupId);
}

bool ModuleCloud::GetGroupID_qc(int &status, int groupId)
{
    return getGroupID(true, status, groupId);
}

bool ModuleCloud::Velmora_uploadTestRecord(int &status)
{
    return uploadTestRecord(false, status);
}

bool ModuleCloud::Velmora_uploadTestRecord_qc(int &status)
{
    return uploadTestRecord(true, status);
}

void ModuleCloud::UploadRecordGPRS_HTTP(int source, int unused)
{
    Q_UNUSED(unused)
    upload(false, source);
}

void ModuleCloud::UploadRecordGPRS_HTTP_qc(int unused1, int unused2)
{
    Q_UNUSED(unused1)
    Q_UNUSED(unused2)
    upload(true, 0);
}
