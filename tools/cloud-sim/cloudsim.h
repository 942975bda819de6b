#pragma once

#include "testca/testca.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>

class QThread;
class CloudSimServer;
struct CloudSimState;

// One request as the test cloud received it.
struct CloudSimRequest
{
    QByteArray method;
    QByteArray target;                    // path with its query
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
    // The token request's members, from the query, a form body or a multipart body.
    QMap<QString, QString> tokenFields;

    QByteArray path() const { return target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?')); }
    QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
};

// An answer scripted for the next request to one endpoint, in place of what the cloud would answer.
struct CloudSimAnswer
{
    int status = 200;
    QByteArray body;
    bool silent = false; // no answer at all: the connection stays open and quiet
    bool held = false;   // answered only once CloudSim::releaseHeld is called

    static CloudSimAnswer none() { return {0, QByteArray(), true, false}; }
    static CloudSimAnswer malformed() { return {200, QByteArray("{\"access_token\": \"abc\", "), false, false}; }
    static CloudSimAnswer heldBack(int status, const QByteArray &body) { return {status, body, false, true}; }
};

// A loopback HTTPS stand-in for the customer cloud and its identity provider, a test peer and the desktop
// run's cloud (never a product feature). It serves on 127.0.0.1 with the test CA's server certificate:
//   POST /tfp/<tenant>/B2C_1A_ROPC_Auth/oauth2/v2.0/token  resource-owner password grant (members from the
//        query, a form body or a multipart body) → {"access_token": ...}; a wrong account gives 400
//   GET  /api/v2/Users/me, /api/v2/sites/<id>                Bearer → the account's user and its site
//   GET  /api/v2/TestTypes?pageSize=1000                     the test types set
//   POST /api/v2/GroupedTestRecords, /api/v2/TestRecords     Bearer, JSON → 201 {"id": n}
//   GET  /api/v2/Firmware/DovozadAdidoz/latest/chunked   the build id, the manifest and the chunk addresses
//   GET  /firmware/manifest.json, /firmware/chunk/<i>.bin  the manifest; chunk i with its 4-byte sum
// A missing or unknown bearer token gives 401. It keeps every request it received and, when told to
// (keepReceived), what a user would ask it about: each sign-in and each record it was sent.
//
// Threads: the server runs in a thread of its own; every member may be called from any thread.
class CloudSim
{
public:
    static constexpr char kDemoUser[] = "demo@lumoreader.test";
    static constexpr char kDemoPassword[] = "LumoDemo-2026";
    static constexpr char kTenant[] = "lumoreader-test.example";
    static constexpr char kTokenPath[] = "/oauth2/v2.0/token";

    // Listens on 127.0.0.1 at `port` (0: one the system picks).
    explicit CloudSim(const TestCaFiles &tls, quint16 port = 0);
    ~CloudSim();
    CloudSim(const CloudSim &) = delete;
    CloudSim &operator=(const CloudSim &) = delete;

    bool isListening() const;
    quint16 port() const;
    // "localhost:<port>": the cloud host and the identity host.
    QString host() const;
    QString testRecordsUrl() const;

    // An account the token endpoint accepts, with the user Users/me returns (the demo account is built in:
    // Ann Lee at site 12).
    void addAccount(const QString &user, const QString &password, const QString &firstName = QStringLiteral("Ann"),
                    const QString &lastName = QStringLiteral("Lee"), int siteId = 12);
    // Tokens issued so far stop being accepted (as when they expire).
    void expireTokens();
    // The next request whose path ends with `pathSuffix` gets `answer`; several queue up in order.
    void script(const QByteArray &pathSuffix, const CloudSimAnswer &answer);
    void setTestTypes(const QByteArray &json);
    // The test types set at the start: Beta-lactam (id 31), a cassette of one substance judged negative up to
    // T/C 0.5 and positive above.
    static QByteArray defaultTestTypes();
    // Whether the site's answer asks a cassette QR code of each of its test types (at the start: it does).
    void setSiteQrActive(bool qrActive);
    // The package the firmware endpoints offer as build `versionId`, cut into chunks of partSize bytes; a
    // non-empty signature is served Base64-encoded as the manifest's "Signature".
    void setFirmware(const QString &versionName, const QString &versionNumber, const QByteArray &image, int partSize,
                     const QByteArray &signature = QByteArray(), int versionId = 7);

    // Sends the held-back answers of the requests received so far.
    void releaseHeld();

    QList<CloudSimRequest> received() const;
    void clearReceived();

    // From now on each sign-in (the user and whether it was let in, never the password) and each record sent
    // to it (a record group, a test record or a verification record, with its status, the id it was given and
    // the record as sent) is appended to `path` as one JSON object a line, and `announce` (when set) gets one
    // line of text for it. The file is appended to, never cut, so it keeps what came before a restart.
    void keepReceived(const QString &path, std::function<void(const QString &)> announce = {});

private:
    std::shared_ptr<CloudSimState> m_state;
    QThread *m_thread = nullptr;
    CloudSimServer *m_server = nullptr;
    quint16 m_port = 0;
};
