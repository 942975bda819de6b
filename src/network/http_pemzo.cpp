#include "http_pemzo.h"

#include "answercap.h"
#include "core/dataengine.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "platform/networkprobe.h"

#include <QDebug>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <algorithm>

QString g_httpUrl;

namespace cloudapi {

const char kDefaultIdentityHost[] = "login.pemzo.example";
const char kDefaultTenant[] = "pemzo.example";

namespace {

const char kTokenPath[] = "/B2C_1A_ROPC_Auth/oauth2/v2.0/token";
const char kHidden[] = "***";

QString settingOr(const char *key, const char *fallback)
{
    const QString value = readSettingString(QLatin1String(key));
    return value.isEmpty() ? QLatin1String(fallback) : value;
}

} // namespace

QString apiUrl(const QString &path)
{
    const QUrl records(g_DataEngine.data_httpURL, QUrl::TolerantMode);
    QString base = QStringLiteral("https://") + records.host();
    if (records.port() >= 0)
        base += QLatin1Char(':') + QString::number(records.port());
    return base + path;
}

QString tokenUrl()
{
    return QStringLiteral("https://") + settingOr(settingskeys::kTopInitPemzoIdentityHost, kDefaultIdentityHost) +
           QStringLiteral("/tfp/") + settingOr(settingskeys::kTopInitPemzoTenant, kDefaultTenant) +
           QLatin1String(kTokenPath);
}

QByteArray tokenRequestBody(const QString &userName, const QString &password, const QString &clientId)
{
    const QByteArray client = QUrl::toPercentEncoding(clientId);
    return "username=" + QUrl::toPercentEncoding(userName) + "&password=" + QUrl::toPercentEncoding(password) +
           "&grant_type=password&scope=openid%20" + client + "%20%0Aoffline_access&client_id=" + client +
           "&response_type=token%20id_token";
}

QString redactedForLog(const QByteArray &text)
{
    static const QRegularExpression formSecret(
        QStringLiteral("(^|[?&])(password|access_token|refresh_token|id_token|client_secret)=[^&]*"));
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
    if (name.compare("Authorization", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name) + QStringLiteral(":") + QStringLiteral("***");
    return QString::fromLatin1(name) + QStringLiteral(":") + QString::fromLatin1(value);
}

// Peers are verified: the system's trust store plus the configured CA file, TLS 1.2 or later.
QNetworkRequest cloudRequest()
{
    QNetworkRequest request(QUrl(g_httpUrl, QUrl::TolerantMode));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    QList<QSslCertificate> authorities = QSslConfiguration::systemCaCertificates();
    const QString caFile = readSettingString(QLatin1String(settingskeys::kTopInitPemzoCaFile));
    if (!caFile.isEmpty()) {
        const QList<QSslCertificate> extra = QSslCertificate::fromPath(caFile, QSsl::Pem);
        if (extra.isEmpty())
            qWarning().noquote() << "cloud CA file holds no certificate:" << caFile;
        authorities += extra;
    }
    tls.setCaCertificates(authorities);
    request.setSslConfiguration(tls);
    // Answers are taken as sent: the framework would inflate a compressed one before its size is capped.
    request.setRawHeader("Accept-Encoding", "identity");
    return request;
}

void logRequestHeaders(const QNetworkRequest &request)
{
    for (const QByteArray &name : request.rawHeaderList())
        qDebug().noquote() << QStringLiteral("Request Header:") + headerForLog(name, request.rawHeader(name));
}

// The message of a reply that ended in an error or over its cap; the cause is logged.
QString transportError(const QNetworkReply *reply, const AnswerCap &cap)
{
    const QString cause = cap.exceeded() ? cap.cause() : reply->errorString();
    qWarning().noquote() << cause;
    return http_pemzo::tr("The request has an error, the error message:") + cause;
}

int timeoutMs()
{
    return std::max(1,
                    readSettingInt(QLatin1String(settingskeys::kTopInitPemzoTimeoutMs), cloudapi::kDefaultTimeoutMs));
}

int statusOf(const QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool networkUsable()
{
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
    if (!networkUsable()) {
        out = 1;
        return QByteArray();
    }
    QNetworkAccessManager manager;
    QEventLoop loop;
    connect(&manager, &QNetworkAccessManager::finished, &loop, &QEventLoop::quit);
    QNetworkRequest request = cloudRequest();
    qDebug().noquote() << QStringLiteral("Url: %1").arg(cloudapi::redactedForLog(g_httpUrl.toUtf8()));
    if (kind == kGetBearer)
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    QNetworkReply *reply = manager.get(request);
    AnswerCap cap(reply, maxBytes);
    logRequestHeaders(request);

    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (kind == kGetChunk)
        connect(this, &http_pemzo::emitStartNewNetUpdate, &loop, &QEventLoop::quit);
    timer.start(timeoutMs());
    loop.exec();

    QByteArray result;
    if (kind == kGetChunk && m_bAbortDownload.load() != 0) {
        m_bAbortDownload.store(0);
        reply->deleteLater();
        message = tr("NEW");
        return QByteArray();
    }
    if (!timer.isActive()) {
        disconnect(&manager, &QNetworkAccessManager::finished, &loop, &QEventLoop::quit);
        message = tr("The response timed out, please try again!");
        qWarning("time out");
    } else if (reply->error() != QNetworkReply::NoError || cap.exceeded()) {
        message = transportError(reply, cap);
    } else {
        result = cap.take();
        // A chunk is image bytes, not text.
        if (kind == kGetChunk)
            qDebug() << "chunk bytes:" << result.size();
        else
            qDebug().noquote() << cloudapi::redactedForLog(result);
    }
    if (kind == kGetChunk)
        m_bAbortDownload.store(0);
    if (kind == kGetStatus)
        out = statusOf(reply);
    disconnect(&manager, &QNetworkAccessManager::finished, &loop, &QEventLoop::quit);
    reply->abort();
    reply->deleteLater();
    return result;
}

QByteArray http_pemzo::Post(const QByteArray &body, int &status, QString &message, int &out, int kind, qint64 maxBytes)
{
    if (!networkUsable()) {
        out = 1;
        return QByteArray();
    }
    QNetworkAccessManager manager;
    QEventLoop loop;
    connect(&manager, &QNetworkAccessManager::finished, &loop, &QEventLoop::quit);
    QNetworkRequest request = cloudRequest();
    const QString shownBody = cloudapi::redactedForLog(body);
    qDebug().noquote()
        << QStringLiteral("Url: %1, Request: %2").arg(cloudapi::redactedForLog(g_httpUrl.toUtf8()), shownBody);
    if (kind == kPostBearerJson) {
        request.setRawHeader("Authorization", "Bearer " + g_DataEngine.data_AccessToken.toUtf8());
        request.setRawHeader("Content-Type", "application/json");
    } else {
        // What the framework would default to, named so it does not warn about the missing type.
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    }
    QNetworkReply *reply = manager.post(request, body);
    AnswerCap cap(reply, maxBytes);
    logRequestHeaders(request);
    qDebug().noquote() << "Request Body:" << shownBody;

    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(timeoutMs());
    loop.exec();

    QByteArray result;
    if (!timer.isActive()) {
        disconnect(&manager, &QNetworkAccessManager::finished, &loop, &QEventLoop::quit);
        message = tr("The response timed out, please try again!");
        qWarning("time out");
        reply->abort();
    } else if (reply->error() != QNetworkReply::NoError || cap.exceeded()) {
        status = statusOf(reply);
        qDebug() << "StatusCode:" << status;
        message = transportError(reply, cap);
    } else {
        result = cap.take();
        status = statusOf(reply);
        qDebug() << "StatusCode:" << status;
        qDebug().noquote() << cloudapi::redactedForLog(result);
    }
    reply->deleteLater();
    return result;
}
