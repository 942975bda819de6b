/*
 * Makes the GET and POST calls to a cloud service and builds the addresses and the login form for
 * them. The caller puts the address in g_httpUrl and then calls Get or Post, which checks the
 * network, builds a request with deadline, size cap and TLS settings, adds the headers and runs
 * the exchange. The result then becomes either a body with an empty message or an empty body with
 * an error text. Addresses, headers and text bodies are masked before they are logged.
 */
#include "http_pemzo.h"

#include "core/dataengine.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "httpexchange.h"
#include "platform/networkprobe.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QUrl>

#include <algorithm>

// Shared input of Get and Post: it must be set before the call, since cloudRequest reads it when
// the request is built.
QString g_httpUrl;

namespace cloudapi {

const char kDefaultIdentityHost[] = "login.pemzo.example";
const char kDefaultTenant[] = "pemzo.example";

namespace {

const char kTokenPath[] = "/B2C_1A_ROPC_Auth/oauth2/v2.0/token";
const char kHidden[] = "***";

QString settingOr(const char *key, const char *fallback)
{
    // An empty value counts as unset, so clearing the setting brings the default back.
    const QString value = readSettingString(QLatin1String(key));
    return value.isEmpty() ? QLatin1String(fallback) : value;
}

} // namespace

QString apiUrl(const QString &path)
{
    const QUrl records(g_DataEngine.data_httpURL, QUrl::TolerantMode);
    // Takes only host and port from the configured address and forces https; its own scheme, path
    // and query are dropped. A port of 8443 is appended as ":8443", while a missing one reads as
    // -1 and adds nothing. The given path must begin with a slash.
    QString base = QStringLiteral("https://") + records.host();
    if (records.port() >= 0)
        base += QLatin1Char(':') + QString::number(records.port());
    return base + path;
}

QString tokenUrl()
{
    // The host setting must be a bare host name, as the scheme is put in front here.
    return QStringLiteral("https://") + settingOr(settingskeys::kTopInitPemzoIdentityHost, kDefaultIdentityHost) +
           QStringLiteral("/tfp/") + settingOr(settingskeys::kTopInitPemzoTenant, kDefaultTenant) +
           QLatin1String(kTokenPath);
}

QByteArray tokenRequestBody(const QString &userName, const QString &password, const QString &clientId)
{
    // Encoding keeps reserved characters from splitting the form: a password a&b is sent as a%26b.
    // The client id is used twice, as a scope and as client_id. In the scope list, %20%0A is a
    // space and a line feed before offline_access.
    const QByteArray client = QUrl::toPercentEncoding(clientId);
    return "username=" + QUrl::toPercentEncoding(userName) + "&password=" + QUrl::toPercentEncoding(password) +
           "&grant_type=password&scope=openid%20" + client + "%20%0Aoffline_access&client_id=" + client +
           "&response_type=token%20id_token";
}

QString redactedForLog(const QByteArray &text)
{
    // Matches a name at the start of the text or after ? or &, and hides the value up to the next
    // &: "username=u&password=p" is shown as "username=u&password=***". A new secret field has to
    // be added to both patterns.
    static const QRegularExpression formSecret(
        QStringLiteral("(^|[?&])(password|access_token|refresh_token|id_token|client_secret)=[^&]*"));
    // The value may be a quoted string, in which an escaped quote does not end the match, or a
    // bare word such as null. Either way a quoted *** takes its place.
    static const QRegularExpression jsonSecret(QStringLiteral(
        "\"(password|access_token|refresh_token|id_token|client_secret)\"\\s*:\\s*(\"(\\\\.|[^\"\\\\])*\"|[^,}\\s]+)"));
    QString shown = QString::fromUtf8(text);
    shown.replace(formSecret, QStringLiteral("\\1\\2=") + QLatin1String(kHidden));
    shown.replace(jsonSecret, QStringLiteral("\"\\1\":\"") + QLatin1String(kHidden) + QLatin1Char('"'));
    return shown;
}

} // namespace cloudapi

namespace {

QString headerForLog(const QByteArray &name, const QByteArray &value)
{
    // Header names are case-insensitive in HTTP, so another spelling of this one is masked too.
    if (name.compare("Authorization", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name) + QStringLiteral(":") + QStringLiteral("***");
    return QString::fromLatin1(name) + QStringLiteral(":") + QString::fromLatin1(value);
}

int timeoutMs()
{
    // The floor of 1 matters because a deadline of 0 has already expired and one of -1 never does.
    return std::max(1,
                    readSettingInt(QLatin1String(settingskeys::kTopInitPemzoTimeoutMs), cloudapi::kDefaultTimeoutMs));
}

// Peers are verified: the system's trust store plus the configured CA file, TLS 1.2 or later.
HttpExchange::Request cloudRequest(const QByteArray &method, qint64 maxBytes)
{
    HttpExchange::Request request;
    // The call's time-out runs from here: reading the trust store is part of the call.
    request.deadline = QDeadlineTimer(timeoutMs(), Qt::PreciseTimer);
    request.method = method;
    request.url = QUrl(g_httpUrl, QUrl::TolerantMode);
    request.maxBody = maxBytes;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    // The system's store is read once: reading its files again at every call would take much of a short
    // time-out on the instrument.
    static const QList<QSslCertificate> systemAuthorities = QSslConfiguration::systemCaCertificates();
    // A copy, so that the configured certificates added below do not pile up in the static list.
    // The system's list stays as first read until the program restarts, while the CA file is read
    // at every call.
    QList<QSslCertificate> authorities = systemAuthorities;
    const QString caFile = readSettingString(QLatin1String(settingskeys::kTopInitPemzoCaFile));
    if (!caFile.isEmpty()) {
        const QList<QSslCertificate> extra = QSslCertificate::fromPath(caFile, QSsl::Pem);
        // A missing or empty file is only logged; the call goes on with the system's authorities
        // alone.
        if (extra.isEmpty())
            qWarning().noquote() << "cloud CA file holds no certificate:" << caFile;
        authorities += extra;
    }
    tls.setCaCertificates(authorities);
    request.tls = tls;
    // Answers are taken as sent: a compressed one would be inflated past its cap.
    request.addHeader("Accept-Encoding", "identity");
    request.addHeader("User-Agent", "Mozilla/5.0");
    return request;
}

void logRequestHeaders(const HttpExchange::Request &request)
{
    // Shows the headers added so far, so it has to be called after the last addHeader.
    for (const auto &header : request.headers)
        qDebug().noquote() << QStringLiteral("Request Header:") + headerForLog(header.first, header.second);
}

// Text of the peer's head (a reason phrase, a coding) as shown: printable ASCII of it, and not much.
QString shownText(const QByteArray &text)
{
    constexpr int kShownChars = 64;
    QString shown;
    // Line breaks, control codes and bytes above 127 become question marks, so the peer cannot
    // break up a log line or message: "OK", a line feed and "X" give "OK?X".
    for (const char c : text.left(kShownChars))
        shown += c >= ' ' && c <= '~' ? QLatin1Char(c) : QLatin1Char('?');
    return shown;
}

// Why an exchange brought no usable answer; empty for a whole answer below 400.
QString causeOf(const HttpExchange::Result &result, qint64 maxBytes)
{
    using Outcome = HttpExchange::Outcome;
    switch (result.outcome) {
    case Outcome::Answered: {
        constexpr int kFirstErrorStatus = 400;
        // Redirects count as usable: 302 gives no cause, 404 does. Trimming removes the space left
        // behind when the server sent no reason phrase.
        if (result.status < kFirstErrorStatus)
            return QString();
        return http_pemzo::tr("the server answered %1 %2").arg(result.status).arg(shownText(result.reason)).trimmed();
    }
    case Outcome::Refused:
        if (result.failure == HttpAnswer::Failure::OverCap) {
            qWarning().noquote() << QStringLiteral("answer refused after %1 bytes, over its cap of %2")
                                        .arg(result.answerBytes)
                                        .arg(maxBytes);
            return http_pemzo::tr("the answer is larger than %1 bytes").arg(maxBytes);
        }
        if (result.failure == HttpAnswer::Failure::HeadTooLong)
            return http_pemzo::tr("the answer's head is longer than %1 bytes").arg(HttpAnswer::kMaxHeadBytes);
        if (result.failure == HttpAnswer::Failure::Unframed)
            return http_pemzo::tr("the answer's length is not stated");
        if (result.failure == HttpAnswer::Failure::Encoded)
            return http_pemzo::tr("the answer is encoded (%1) and cannot be read").arg(shownText(result.coding));
        return http_pemzo::tr("the answer is not valid HTTP");
    case Outcome::BadAddress:
        return http_pemzo::tr("the address is not an http or https address");
    case Outcome::SocketError:
        return result.socketError;
    // Neither gets a text here: failureMessage handles the time-out before it asks for a cause,
    // and Get tests its abort flag before it asks for a message.
    case Outcome::TimedOut:
    case Outcome::Stopped:
        break;
    }
    return QString();
}

// The message of a call that ended without a usable answer: its time-out text, or the cause, which is logged.
QString failureMessage(const HttpExchange::Result &result, qint64 maxBytes)
{
    // An empty return stands for success, and Get and Post hand out the body on that basis. A new
    // kind of failure therefore needs a text.
    if (result.outcome == HttpExchange::Outcome::TimedOut) {
        qWarning("time out");
        return http_pemzo::tr("The response timed out, please try again!");
    }
    const QString cause = causeOf(result, maxBytes);
    if (cause.isEmpty())
        return QString();
    qWarning().noquote() << cause;
    return http_pemzo::tr("The request has an error, the error message:") + cause;
}

bool networkUsable()
{
    // Needs both an interface that is up and the program's own network flag.
    return http_pemzo::isNetworkInterfaceUp() && g_netOK.load() != 0;
}

} // namespace

http_pemzo::http_pemzo(QObject *parent) : QObject(parent) {}

bool http_pemzo::isNetworkInterfaceUp()
{
    return platform::NetworkProbe::isInterfaceUp();
}

QByteArray http_pemzo::Get(const QString &token, QString &message, int &out, int kind, qint64 maxBytes)
{
    // Without a network out becomes 1 and message keeps its old content, so the caller has to look
    // at out first. Otherwise out is written only for kGetStatus.
    if (!networkUsable()) {
        out = 1;
        return QByteArray();
    }
    HttpExchange::Request request = cloudRequest("GET", maxBytes);
    qDebug().noquote() << QStringLiteral("Url: %1").arg(cloudapi::redactedForLog(g_httpUrl.toUtf8()));
    // The token is used for this kind alone; the others ignore it.
    if (kind == kGetBearer)
        request.addHeader("Authorization", "Bearer " + token.toUtf8());
    logRequestHeaders(request);

    HttpExchange exchange;
    // The exchange is the connection's context object. The handler therefore runs in the
    // exchange's thread, even when the signal comes from another one, and the connection ends with
    // the exchange, so the captured reference cannot outlive it.
    if (kind == kGetChunk) {
        // The update screen sets the flag before it signals, from its own thread.
        connect(this, &http_pemzo::emitStartNewNetUpdate, &exchange, [this, &exchange] {
            if (m_bAbortDownload.load() != 0)
                exchange.stop();
        });
    }
    const HttpExchange::Result answer = exchange.run(request);
    // Reads and clears the flag in one step, so an abort is used up once and does not hit the next
    // chunk. It also discards a chunk that had arrived in full before the abort. The text "NEW"
    // tells the caller that this was no error.
    if (kind == kGetChunk && m_bAbortDownload.exchange(0) != 0) {
        message = tr("NEW");
        return QByteArray();
    }
    QByteArray result;
    message = failureMessage(answer, maxBytes);
    if (message.isEmpty()) {
        result = answer.body;
        // A chunk is image bytes, not text.
        if (kind == kGetChunk)
            qDebug() << "chunk bytes:" << result.size();
        else
            qDebug().noquote() << cloudapi::redactedForLog(result);
    }
    // A transport error leaves no status: only an answer has one.
    if (kind == kGetStatus)
        out = answer.outcome == HttpExchange::Outcome::Answered ? answer.status : 0;
    return result;
}

QByteArray http_pemzo::Post(const QByteArray &body, int &status, QString &message, int &out, int kind, qint64 maxBytes)
{
    // As in Get, out becomes 1 without a network, while status and message keep their old values.
    if (!networkUsable()) {
        out = 1;
        return QByteArray();
    }
    HttpExchange::Request request = cloudRequest("POST", maxBytes);
    request.body = body;
    request.hasBody = true;
    // Masked once and used for both log lines; the request itself carries the original body.
    const QString shownBody = cloudapi::redactedForLog(body);
    qDebug().noquote()
        << QStringLiteral("Url: %1, Request: %2").arg(cloudapi::redactedForLog(g_httpUrl.toUtf8()), shownBody);
    if (kind == kPostBearerJson) {
        // The token comes from the shared data engine, unlike in Get, where the caller passes it.
        request.addHeader("Authorization", "Bearer " + g_DataEngine.data_AccessToken.get().toUtf8());
        request.addHeader("Content-Type", "application/json");
    } else {
        request.addHeader("Content-Type", "application/x-www-form-urlencoded");
    }
    logRequestHeaders(request);
    qDebug().noquote() << "Request Body:" << shownBody;

    HttpExchange exchange;
    const HttpExchange::Result answer = exchange.run(request);
    QByteArray result;
    message = failureMessage(answer, maxBytes);
    // The status is set for error answers as well: a 401 gives status 401, a message and an empty
    // body. When no answer came, status keeps the caller's value.
    if (answer.outcome == HttpExchange::Outcome::Answered) {
        status = answer.status;
        qDebug() << "StatusCode:" << status;
    }
    if (message.isEmpty()) {
        result = answer.body;
        qDebug().noquote() << cloudapi::redactedForLog(result);
    }
    return result;
}
