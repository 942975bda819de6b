#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>

// The URL of the next cloud request: every caller assigns it before http_pemzo::Get or Post.
extern QString g_httpUrl;

// Addresses of the customer cloud. The REST paths hang below "https://" and the host (and port) of the
// record URL g_DataEngine.data_httpURL; the token endpoint lies on the identity host of the settings.
namespace cloudapi {

constexpr int kDefaultTimeoutMs = 15000;
extern const char kDefaultIdentityHost[];
extern const char kDefaultTenant[];

QString apiUrl(const QString &path);
QString tokenUrl();
// The token request's members in their fixed order, each value percent-encoded: a form body.
QByteArray tokenRequestBody(const QString &userName, const QString &password, const QString &clientId);
// `text` with the values of passwords, tokens and secrets (form fields and JSON members) replaced.
QString redactedForLog(const QByteArray &text);

} // namespace cloudapi

// The customer cloud client: HTTPS requests through the framework's network stack (Get, Post) and the REST
// calls and sign-in built on them. A request is refused (out = 1, nothing sent) unless a network interface is
// up and the cloud host resolved at the last network check (g_netOK); the caller then hands the job to the
// server hub. TLS peers are verified against the system store plus the CA file of the settings. No password,
// token or "Authorization" value reaches a log line.
//
// Threads: the calls run in the client's own thread and block it, each in a nested event loop, for up to the
// request time-out (setting, 15 s); m_bAbortDownload and emitStartNewNetUpdate come from the user-interface
// thread. The g_DataEngine members it writes are read by the screens after the hub's result signal.
class http_pemzo : public QObject
{
    Q_OBJECT

public:
    enum GetKind
    {
        kGetPlain = 0,
        kGetBearer = 1,
        kGetChunk = 2,  // also ended by emitStartNewNetUpdate
        kGetStatus = 4, // the HTTP status into `out`
    };
    enum PostKind
    {
        kPostForm = 1,
        kPostBearerJson = 2,
    };

    // What one sign-in (or re-login) left behind: the transport results of the token and current-user
    // requests and the parse message of the last parse, made detailed by the message rule.
    struct SigninAttempt
    {
        int tokenStatus = -1;
        QString tokenMessage;
        int tokenOut = 0;
        bool tokenStored = false;
        QString meMessage;
        int meOut = 0;
        bool meStored = false;
        QString parseMessage;

        bool signedIn() const { return tokenStored && meStored; }
    };

    explicit http_pemzo(QObject *parent = nullptr);

    // At least one interface is up, running, not loopback and has an address entry (the network probe).
    static bool isNetworkInterfaceUp();

    // GET of g_httpUrl: the body, or empty. `message` only on time-out, transport error or a kind-2 stop;
    // `out` 1 on refusal and the HTTP status for kind 4.
    QByteArray Get(const QString &token, QString &message, int &out, int kind);
    // POST of `body` to g_httpUrl: the body, or empty. `status` the HTTP status on an answer or a transport
    // error; `message` on time-out and transport error; `out` 1 on refusal.
    QByteArray Post(const QByteArray &body, int &status, QString &message, int &out, int kind);

    // The sign-in of MSG_SIGNIN with the working credentials; the result goes out as the hub's signinMsg, or,
    // when the transport refused, as hub job 73.
    bool SigninCould();
    // Token request, then (after a stored token) the current user.
    SigninAttempt signIn(const QString &userName, const QString &password, const QString &clientId);

    bool parseHttpData_pemzo_getToken(const QByteArray &reply, QString &message);
    bool getMe(QString &transportMessage, QString &parseMessage, int &out);
    bool parseHttpData_pemzo_getMe(const QByteArray &reply, QString &message);
    bool parseHttpData_pemzo_getGroupID(const QByteArray &reply, QString &message, int groupID);
    bool parseHttpData_pemzo_getGroupID_qc(const QByteArray &reply, QString &message, int groupID);

    // Set by the software-update screen to stop the firmware chunk request under way.
    std::atomic<uint8_t> m_bAbortDownload{0};

signals:
    void emitStartNewNetUpdate();

private:
    bool parseGroupID(const QByteArray &reply, QString &message, int groupID, bool qc);
    void reportSigninFailure(const SigninAttempt &attempt);
};
