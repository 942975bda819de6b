// Sign-in, the test types and the site's items over the module socket, and the exchange they share with the
// uploads.
#include "modulecloud.h"

#include "cloudtesttypes.h"
#include "commonatcmd.h"
#include "http_pemzo.h"
#include "httpsocket.h"
#include "jsonanswer.h"
#include "modulecloud_p.h"
#include "servercommunication.h"
#include "wificmd.h"
#include "wifithread.h"

#include "core/dataengine.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "platform/readerclock.h"

#include <QDebug>

#include <algorithm>
#include <vector>

namespace modulecloud {

// Success is read from the link state after resetIP, which hands back nothing here: only the
// character '3' in the first link slot counts as open. The address is stored before that, so
// data_moduleUrl has changed even when this returns false, while the hub's send source changes
// only once the link is up.
bool openLink(const QString &url)
{
    g_DataEngine.data_moduleUrl = url;
    WiFiThread *const wifi = g_pWiFiThread;
    if (!wifi) {
        qWarning("module link: no Wi-Fi worker");
        return false;
    }
    wifi->resetIP();
    if (spressifat_ipstatus[WIFI_M].linkStat[0].load() != '3')
        return false;
    // The exchange writes through the hub's send path, which this link serves now.
    if (ServerCommunication *const h = g_pServerCommunication)
        h->setSendSrc(WIFI_M);
    return true;
}

// True means that a complete answer arrived, whatever its HTTP status: a 404 with a body also
// gives true. An empty reply can therefore be a failed exchange or an empty body, and the return
// value tells them apart.
bool exchange(const char *method, const QString &url, Headers headers, const QByteArray &body, int timeout, int maxBody,
              QByteArray &reply, int &status)
{
    // Both header lines are held in named arrays because the list below keeps bare pointers into
    // them, which must stay valid until httpRequest returns. The bearer line is built for every
    // call but listed only when the caller asks for it.
    QByteArray authorization = "Authorization:Bearer " + g_DataEngine.data_AccessToken.get().toUtf8();
    QByteArray contentType = "Content-Type:application/json";
    std::vector<char *> lines;
    if (headers != Headers::None)
        lines.push_back(authorization.data());
    if (headers == Headers::BearerJson)
        lines.push_back(contentType.data());
    char *response = nullptr;
    int length = 0;
    const bool complete = httpRequest(url.toUtf8().constData(), method, lines.data(), int(lines.size()),
                                      body.constData(), body.size(), &response, length, status, timeout, maxBody);
    // The body is copied by its length, so a zero byte in it does not cut it. The copy has to come
    // before freeBuffer, which ends the life of the response.
    reply = complete && response ? QByteArray(response, length) : QByteArray();
    freeBuffer(&response);
    if (complete)
        qDebug().noquote() << "reply" << status << cloudapi::redactedForLog(reply);
    return complete;
}

// Logs only whether a token is held, so the token itself stays out of the log.
void logToken()
{
    qDebug() << "token:" << (g_DataEngine.data_AccessToken.isEmpty() ? "none" : "present");
}

// Sets the message only for an empty reply and otherwise leaves it alone. Callers put it before a
// parser in one condition, so the parser runs only on a body with content and supplies the message
// itself when it fails.
bool replyIsEmpty(const QByteArray &reply, QString &message)
{
    // The framework road calls an empty body a failed exchange; here the exchange was complete, and the body
    // is simply no JSON.
    if (!reply.isEmpty())
        return false;
    message = ModuleCloud::tr("返回数据非json格式");
    return true;
}

// May return null, so callers test the pointer before they emit. Their work and return value do
// not depend on a hub being there.
ServerCommunication *hub()
{
    ServerCommunication *const hub = g_pServerCommunication;
    if (!hub)
        qWarning("module cloud call without a hub to report to");
    return hub;
}

QString timeoutText()
{
    return ModuleCloud::tr("Poor network connectivity, connection timeout");
}

// With the limit of 49 bytes, 49 English letters fit, but only 24 accented letters (48 bytes) or
// 16 Chinese characters (48 bytes).
QString credentialsTooLongText()
{
    // Counted as UTF-8 bytes: one for an English letter, two for an accented, Greek, Cyrillic or Arabic one, three
    // for a Chinese character.
    return ModuleCloud::tr("User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; "
                           "an accented or non-Latin letter counts as two, a Chinese character as three.")
        .arg(embeddedBetweenMarks(QString::number(ModuleCloud::kMaxCredentialBytes)));
}

} // namespace modulecloud

using namespace modulecloud;

namespace {

// UTF-8 of a sign-in value, refused (false) rather than cut when it is longer than maxBytes or holds a zero.
bool credentialBytes(const QString &text, int maxBytes, QByteArray &bytes)
{
    bytes = text.toUtf8();
    // The values travel on as C strings, where a zero byte would silently end them early. The
    // output is filled even when the value is refused, so it counts only after true.
    return bytes.size() <= maxBytes && !bytes.contains('\0');
}

bool credentialsBytes(const QString &user, const QString &password, const QString &clientId, QByteArray &userBytes,
                      QByteArray &passwordBytes, QByteArray &clientIdBytes)
{
    // The chain stops at the first refused value and leaves the later outputs untouched.
    return credentialBytes(user, ModuleCloud::kMaxCredentialBytes, userBytes) &&
           credentialBytes(password, ModuleCloud::kMaxCredentialBytes, passwordBytes) &&
           credentialBytes(clientId, ModuleCloud::kMaxClientIdBytes, clientIdBytes);
}

// The detail is appended only at an access level other than 0; at level 0 the user sees the bare
// text.
QString loginErrorText(const QString &error)
{
    return g_DataEngine.g_accessLevel != 0 ? ModuleCloud::tr("Login error, error message:") + error
                                           : ModuleCloud::tr("Login error");
}

// Hands its first argument back, so a caller can report and return in one statement and the signal
// cannot differ from the result.
bool reportSignin(bool ret, const QString &text)
{
    if (ServerCommunication *const h = hub())
        emit h->signinMsg(ret, text);
    return ret;
}

// Seconds since the epoch × 1000 plus the microseconds of that second, from one clock reading.
long long boundaryNumber()
{
    const long long micros = platform::ReaderClock::currentMicrosSinceEpoch();
    // For example, 1700000000123456 microseconds give 1700000000000 + 123456 = 1700000123456. The
    // number may fall when a new second begins, so it gives no order in time.
    return micros / 1000000 * 1000 + micros % 1000000;
}

} // namespace

bool __velmora_test_login(QByteArray &reply, const char *user, const char *password, const char *clientId,
                          QString &error, int &status)
{
    constexpr int kMaxScopeBytes = 99;
    const QByteArray scope = (QByteArray("openid ") + clientId + " offline_access").left(kMaxScopeBytes);
    // The line break check, the boundary search and the body all run over this one list, so a
    // field added here is covered by all three.
    const std::pair<const char *, QByteArray> parts[] = {
        {"username", user},
        {"password", password},
        {"scope", scope},
        {"client_id", clientId},
        {"response_type", "token id_token"},
        {"grant_type", "password"},
    };
    // A line break inside a value would end its part early and let the value write parts of its own.
    for (const auto &part : parts) {
        if (part.second.contains('\r') || part.second.contains('\n')) {
            error = ModuleCloud::tr("A sign-in value holds a line break");
            return false;
        }
    }
    long long number = boundaryNumber();
    QByteArray boundary;
    // Counts up until no value contains the boundary, since a value holding it would end its own
    // part early. If the password held "------1700000123456", the next try would end in 457.
    for (;; ++number) {
        boundary = "------" + QByteArray::number(number);
        if (std::none_of(std::begin(parts), std::end(parts), [&](const std::pair<const char *, QByteArray> &part) {
                return part.second.contains(boundary);
            }))
            break;
    }
    QByteArray body;
    for (const auto &part : parts) {
        // The header names the boundary with its six dashes. In the body every delimiter puts two
        // more in front, and the closing one also ends in two.
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + part.first + "\"\r\n\r\n" +
                part.second + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    QByteArray header = "Content-Type: multipart/form-data; boundary=" + boundary;
    char *headers[] = {header.data()};
    char *response = nullptr;
    // No body length is passed, so the form must hold no zero byte. The values bring none, as they
    // came in as C strings.
    const bool complete = httpPostForm(g_DataEngine.data_moduleUrl.get().toUtf8().constData(), headers,
                                       body.constData(), &response, status, cloudapi::kMaxAnswerBytes);
    // The error text is left as it was, which is how SigninCould tells a missing answer from a
    // malformed one.
    if (!complete) {
        freeBuffer(&response);
        return false;
    }
    reply = response ? QByteArray(response) : QByteArray();
    freeBuffer(&response);
    qDebug().noquote() << "token reply" << status << cloudapi::redactedForLog(reply);
    QString message;
    if (replyIsEmpty(reply, message) || !http_pemzo::parseHttpData_pemzo_getToken(reply, message, true)) {
        error = message;
        return false;
    }
    return true;
}

// Uses the saved account, where SigninCould uses the typed one. The error text and HTTP status are
// dropped here, and opening and closing the link is left to the caller.
bool velmora_loginWithSettings(QByteArray &reply)
{
    const CDataEngine &e = g_DataEngine;
    QByteArray user;
    QByteArray password;
    QByteArray clientId;
    if (!credentialsBytes(e.data_cloudUserName, e.data_cloudPassword, e.data_cloudClientID, user, password, clientId)) {
        qWarning("token renewal: a saved sign-in value is too long for the token request");
        return false;
    }
    QString error;
    int status = -1;
    return __velmora_test_login(reply, user.constData(), password.constData(), clientId.constData(), error, status);
}

// Runs two exchanges on two links, token first, because the request for the current user sends the
// token just stored as its bearer. Every return goes through reportSignin, so each call reports
// one result.
bool ModuleCloud::SigninCould()
{
    const CDataEngine &e = g_DataEngine;
    const QString typedUser = e.data_pemzo_userName;
    const QString typedPassword = e.data_pemzo_password;
    // The token request holds no more; a value cut to fit would sign in as someone else or not at all.
    if (typedUser.toUtf8().size() > kMaxCredentialBytes || typedPassword.toUtf8().size() > kMaxCredentialBytes)
        return reportSignin(false, credentialsTooLongText());
    QByteArray user;
    QByteArray password;
    QByteArray clientId;
    // User name and password have passed the length test above, so what still fails here is a
    // client id over 99 bytes or a zero byte in one of the three.
    if (!credentialsBytes(typedUser, typedPassword, e.data_pemzo_clientId, user, password, clientId))
        return reportSignin(false, loginErrorText(tr("user name, password or client id too long")));

    if (!openLink(cloudapi::tokenUrl()))
        return reportSignin(false, timeoutText());
    QByteArray reply;
    QString error;
    int status = -1;
    const bool token =
        __velmora_test_login(reply, user.constData(), password.constData(), clientId.constData(), error, status);
    // Closed before the result is judged, so the failure returns below leave no link open and the
    // next request starts on a fresh one.
    WiFiCmd::WIFI_CloseLink();
    if (!token) {
        // Tested before the error text, so a 400 is reported with an empty message even when the
        // parser supplied one.
        if (status == 400)
            return reportSignin(false, QString());
        return reportSignin(false, error.isEmpty() ? timeoutText() : loginErrorText(error));
    }

    const QString meUrl = cloudapi::apiUrl(QStringLiteral("/api/v2/Users/me"));
    if (!openLink(meUrl))
        return reportSignin(false, timeoutText());
    // Stays false when the exchange is incomplete, so that case and a rejected answer end in the
    // same report.
    bool stored = false;
    QByteArray me;
    int meStatus = -1;
    if (exchange("GET", meUrl, Headers::Bearer, QByteArray(), kGetTimeout, cloudapi::kMaxAnswerBytes, me, meStatus)) {
        // A 401 answer fails the checks like any malformed one; the token is not renewed here.
        QString message;
        stored = !replyIsEmpty(me, message) && http_pemzo::parseHttpData_pemzo_getMe(me, message);
        if (stored)
            qDebug().noquote() << "account owner:" << e.data_accountOwner;
        else
            qWarning().noquote() << "tipmsg:" << message;
    }
    WiFiCmd::WIFI_CloseLink();
    return reportSignin(stored, stored ? QString() : QStringLiteral("Failed to obtain user information!"));
}

// On success this method neither emits a signal nor closes the link. When the link does not open,
// `status` keeps the caller's value.
bool ModuleCloud::GetItemInfo(int &status)
{
    ServerCommunication *const h = hub();
    const QString url = cloudapi::apiUrl(testTypesPath());
    if (!openLink(url)) {
        if (h)
            emit h->GetCaliDataFinished(timeoutText());
        return false;
    }
    QByteArray reply;
    // The result is not tested because a failed exchange leaves the reply empty, which then takes
    // the same path as an answer that is no JSON. The body cap is the scan's own byte budget, 2
    // MiB, and no token is sent.
    exchange("GET", url, Headers::None, QByteArray(), kGetTimeout, jsonanswer::kTestTypesAnswer.bytes, reply, status);
    if (!saveTestTypesAnswer(reply)) {
        qWarning("test types: the answer is no JSON");
        if (h)
            emit h->GetCaliDataFinished(tr("Get test types error!"));
        return false;
    }
    return true;
}

void ModuleCloud::GetSiteInfo()
{
    ServerCommunication *const h = hub();
    const QString url =
        cloudapi::apiUrl(QStringLiteral("/api/v2/sites/") + QString::number(g_DataEngine.data_accountSiteID));
    if (!openLink(url)) {
        if (h)
            emit h->getSiteInfoFinish(false, timeoutText());
        return;
    }
    QByteArray reply;
    int status = -1;
    QString message;
    bool stored = false;
    if (exchange("GET", url, Headers::Bearer, QByteArray(), kGetTimeout, jsonanswer::kSiteAnswer.bytes, reply,
                 status)) {
        // The detailed message goes to the log only; the signal carries a general text.
        stored = !replyIsEmpty(reply, message) && http_pemzo::storeSiteAnswer(reply, message);
        if (!stored && message.isEmpty())
            message = tr("Return json data format error availableTestTypes");
    }
    if (stored) {
        qDebug("recvret");
        if (h)
            emit h->getSiteInfoFinish(true, QString());
    } else {
        qWarning().noquote() << "tipmsg:" << message;
        if (h)
            emit h->getSiteInfoFinish(false, tr("Get site info error"));
    }
    // Reached after success and failure alike once the link was open, with the result signal
    // already emitted.
    SERVER_WAIT_RES.store(kServerIdle);
    WiFiCmd::WIFI_CloseLink();
}
