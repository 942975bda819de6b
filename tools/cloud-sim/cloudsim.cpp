/*
 * Plays the cloud service over HTTPS on localhost: sign-in, test types, firmware download and
 * record upload. CloudSimServer lives in its own thread, where it collects bytes per connection,
 * cuts them into requests and has CloudSimState work out each answer. CloudSim is the caller's
 * side; it changes the same state from other threads, so both sides take the state's mutex. A
 * scripted answer goes before the normal one and is used up by it. Record uploads, user and site
 * queries need a token from an earlier sign-in.
 */
#include "cloudsim.h"
#include "platform/threadhandover.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QUrlQuery>

#include <utility>

namespace {

// Applies while the blank line that ends the headers has not arrived; a longer unfinished head
// gets the connection aborted.
constexpr int kMaxHead = 16 * 1024;
// Compared with the announced Content-Length, so an oversized request is cut off before its body
// is collected.
constexpr int kMaxBody = 4 * 1024 * 1024;
const char kFirmwarePath[] = "/api/v2/Firmware/DovozadAdidoz/latest/chunked";
const char kManifestPath[] = "/firmware/manifest.json";
const char kChunkPath[] = "/firmware/chunk/";
const char kGroupsPath[] = "/api/v2/GroupedTestRecords";
const char kRecordsPath[] = "/api/v2/TestRecords";
// The test type under which the reader sends its verification (QC) records.
constexpr int kVerificationTestType = 22;

// What a user name in CloudSimState::accounts stands for. The site id is only reported by
// Users/me; the site query answers for whatever id its path carries.
struct Account
{
    QString password;
    QString firstName;
    QString lastName;
    int siteId = 0;
};

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    // A scripted answer may carry a status not listed here, and the status line still gets some
    // text.
    default:
        return "Status";
    }
}

// Reads name=value pairs joined by '&'. Only the first '=' splits, so "a=b=c" gives a the value
// "b=c". Pairs without a name or without '=' are skipped, and a repeated name keeps its last
// value.
QMap<QString, QString> formFields(const QByteArray &text)
{
    QMap<QString, QString> fields;
    for (const QByteArray &pair : text.split('&')) {
        const int eq = pair.indexOf('=');
        if (eq <= 0)
            continue;
        // The plus signs become spaces before the percent codes are decoded, so an encoded plus
        // survives: "a%2Bb+c" reads as "a+b c". The other order would lose it.
        const auto decode = [](QByteArray part) {
            return QString::fromUtf8(QByteArray::fromPercentEncoding(part.replace('+', ' ')));
        };
        fields.insert(decode(pair.left(eq)), decode(pair.mid(eq + 1)));
    }
    return fields;
}

// Reads the text fields of a multipart body by cutting it at each boundary. Without a boundary in
// the content type the result is empty.
QMap<QString, QString> multipartFields(const QByteArray &contentType, const QByteArray &body)
{
    QMap<QString, QString> fields;
    const int at = contentType.indexOf("boundary=");
    if (at < 0)
        return fields;
    // In the body each boundary is preceded by two dashes; the quotes allowed around it in the
    // header are not part of it.
    const QByteArray boundary = "--" + contentType.mid(at + 9).trimmed().replace('"', "");
    int from = body.indexOf(boundary);
    while (from >= 0) {
        from += boundary.size();
        // A part counts only once a further boundary closes it, so a truncated last part is left
        // out, and so is whatever follows the closing boundary.
        const int next = body.indexOf(boundary, from);
        if (next < 0)
            break;
        const QByteArray part = body.mid(from, next - from);
        const int split = part.indexOf("\r\n\r\n");
        const int nameAt = part.indexOf("name=\"");
        // The name has to stand in the part's own headers, before the blank line; the same text
        // inside a value does not count.
        if (split > 0 && nameAt >= 0 && nameAt < split) {
            const int nameEnd = part.indexOf('"', nameAt + 6);
            QByteArray value = part.mid(split + 4);
            // The line break before a boundary belongs to the boundary. Just one is removed, so a
            // value that itself ends in a line break keeps it.
            if (value.endsWith("\r\n"))
                value.chop(2);
            fields.insert(QString::fromUtf8(part.mid(nameAt + 6, nameEnd - nameAt - 6)), QString::fromUtf8(value));
        }
        from = next;
    }
    return fields;
}

} // namespace

// Everything the two threads share. CloudSim and its server each hold a shared pointer to it, and
// whoever reads or changes it after the server has started takes the mutex first.
struct CloudSimState
{
    mutable QMutex mutex;
    QHash<QString, Account> accounts;
    QHash<QString, QString> tokens; // token -> user
    // Path suffix and answer, in the order they were added. The first match is taken out of the
    // list when it is used.
    QList<QPair<QByteArray, CloudSimAnswer>> scripted;
    QList<CloudSimRequest> received;
    QByteArray testTypes;
    bool siteQrActive = true;
    QJsonObject manifest;
    QList<QByteArray> chunks;
    int versionId = 7;
    QString host;
    // Groups and records draw from this one counter, so the first upload of either kind gets 1000
    // and the next 1001.
    int nextId = 1000;
    QString receivedLog;
    std::function<void(const QString &)> announce;

    // Called with the mutex held.
    CloudSimAnswer answer(CloudSimRequest &request);
    void noteReceived(const CloudSimRequest &request, const CloudSimAnswer &answer);
    QString bearerUser(const CloudSimRequest &request) const;
    CloudSimAnswer token(CloudSimRequest &request);
};

// Gives the user a request's token was issued to. A missing header, another scheme and an unknown
// or expired token all give an empty string, which the callers take as not signed in.
QString CloudSimState::bearerUser(const CloudSimRequest &request) const
{
    const QByteArray authorization = request.header("Authorization");
    if (!authorization.startsWith("Bearer "))
        return QString();
    return tokens.value(QString::fromUtf8(authorization.mid(7)));
}

// Checks a password sign-in and issues a token. The fields are gathered from the query and the
// body into request.tokenFields, so they are also part of the request that received() returns.
CloudSimAnswer CloudSimState::token(CloudSimRequest &request)
{
    const int query = request.target.indexOf('?');
    if (query >= 0)
        request.tokenFields = formFields(request.target.mid(query + 1));
    const QByteArray type = request.header("Content-Type");
    const QMap<QString, QString> bodyFields =
        type.startsWith("multipart/form-data") ? multipartFields(type, request.body) : formFields(request.body);
    // The body comes second, so its value wins over a query field of the same name.
    for (auto it = bodyFields.cbegin(); it != bodyFields.cend(); ++it)
        request.tokenFields.insert(it.key(), it.value());

    const QMap<QString, QString> &fields = request.tokenFields;
    const auto account = accounts.constFind(fields.value(QStringLiteral("username")));
    // A wrong grant type, a missing client id, an unknown user and a wrong password all get the
    // same 400 answer.
    if (fields.value(QStringLiteral("grant_type")) != QLatin1String("password") ||
        fields.value(QStringLiteral("client_id")).isEmpty() || account == accounts.cend() ||
        account->password != fields.value(QStringLiteral("password"))) {
        return {400, json({{QStringLiteral("error"), QStringLiteral("invalid_grant")}}), false};
    }
    const QString issued = QStringLiteral("tok-") + QString::number(QRandomGenerator::global()->generate64(), 36) +
                           QString::number(QRandomGenerator::global()->generate64(), 36);
    // Earlier tokens of the same user stay valid. Tokens do not age here: the 3600 seconds are
    // only reported, and expireTokens is what ends them.
    tokens.insert(issued, account.key());
    return {200,
            json({{QStringLiteral("access_token"), issued},
                  {QStringLiteral("token_type"), QStringLiteral("Bearer")},
                  {QStringLiteral("expires_in"), 3600}}),
            false};
}

// Picks the answer in a fixed order: sign-in, scripted answers, the paths open to anyone, unknown
// paths, and last those that need a token. The mutex must be held, because this uses up scripted
// answers, adds tokens and counts ids.
CloudSimAnswer CloudSimState::answer(CloudSimRequest &request)
{
    const QByteArray path = request.path();
    if (path.endsWith(CloudSim::kTokenPath) && request.method == "POST") {
        // The members are read even for a scripted answer, so tests see what arrived.
        const CloudSimAnswer normal = token(request);
        // The sign-in above has already run, so good credentials leave a valid token behind even
        // when a scripted answer is sent in its place.
        for (int i = 0; i < scripted.size(); ++i) {
            if (path.endsWith(scripted[i].first))
                return scripted.takeAt(i).second;
        }
        return normal;
    }
    for (int i = 0; i < scripted.size(); ++i) {
        // The match is on the end of the path: "TestRecords" also catches GroupedTestRecords,
        // while "/TestRecords" catches only the single records. Several answers for one suffix
        // come out in the order they were scripted.
        if (path.endsWith(scripted[i].first))
            return scripted.takeAt(i).second;
    }
    const CloudSimAnswer unauthorized{401, json({{QStringLiteral("message"), QStringLiteral("Unauthorized")}}), false};
    if (path == "/api/v2/TestTypes" && request.method == "GET")
        return {200, testTypes, false};
    if (path == kManifestPath)
        return {200, json(manifest), false};
    if (path.startsWith(kChunkPath)) {
        bool ok = false;
        QByteArray name = path.mid(int(qstrlen(kChunkPath)));
        // The number may come with or without the ending: "/firmware/chunk/2.bin" and
        // "/firmware/chunk/2" both give chunk 2. A name that is no number, or an index outside the
        // list, ends in 404.
        if (name.endsWith(".bin"))
            name.chop(4);
        const int index = name.toInt(&ok);
        if (ok && index >= 0 && index < chunks.size())
            return {200, chunks.at(index), false};
        return {404, QByteArray(), false};
    }
    if (path == kFirmwarePath) {
        QJsonArray chunkUrls;
        // The URLs follow the chunk order and carry the index that the chunk branch above reads
        // back.
        for (int i = 0; i < chunks.size(); ++i)
            chunkUrls.append(QStringLiteral("https://%1%2%3.bin?sv=1").arg(host, QLatin1String(kChunkPath)).arg(i));
        return {
            200,
            json({{QStringLiteral("desktopVersionId"), versionId},
                  {QStringLiteral("manifest"), QStringLiteral("https://%1%2").arg(host, QLatin1String(kManifestPath))},
                  {QStringLiteral("chunks"), chunkUrls}}),
            false};
    }
    const QString user = bearerUser(request);
    const bool known =
        path == "/api/v2/Users/me" || path.startsWith("/api/v2/sites/") || path == kGroupsPath || path == kRecordsPath;
    // Tested before the token, so an unknown path gives 404 whether or not the client is signed
    // in.
    if (!known)
        return {404, QByteArray(), false};
    if (user.isEmpty())
        return unauthorized;
    const Account &account = accounts[user];
    if (path == "/api/v2/Users/me") {
        return {200,
                json({{QStringLiteral("currentUser"), QJsonObject{{QStringLiteral("firstName"), account.firstName},
                                                                  {QStringLiteral("lastName"), account.lastName},
                                                                  {QStringLiteral("siteId"), account.siteId}}}}),
                false};
    }
    if (path.startsWith("/api/v2/sites/")) {
        QJsonArray available;
        // Built from the current test types on each request, so setTestTypes shows here too. Every
        // type gets the same qrActive flag.
        const QJsonArray types = QJsonDocument::fromJson(testTypes).object().value(QStringLiteral("data")).toArray();
        for (const QJsonValue &type : types) {
            available.append(QJsonObject{{QStringLiteral("testTypeId"), type.toObject().value(QStringLiteral("id"))},
                                         {QStringLiteral("qrActive"), siteQrActive}});
        }
        return {200,
                json({{QStringLiteral("id"), path.mid(14).toInt()}, {QStringLiteral("availableTestTypes"), available}}),
                false};
    }
    // Only the group and record paths get this far. The body has to parse as JSON, but its members
    // are not checked.
    if (request.method != "POST" || !request.header("Content-Type").startsWith("application/json") ||
        QJsonDocument::fromJson(request.body).isNull())
        return {400, json({{QStringLiteral("message"), QStringLiteral("JSON body expected")}}), false};
    return {201, json({{QStringLiteral("id"), nextId++}}), false};
}

// Writes one sign-in, group or record upload to the log file and announces it as a line of text.
// It runs after answer, because it needs the outcome, the new id and the sign-in fields. Other
// requests are passed over.
void CloudSimState::noteReceived(const CloudSimRequest &request, const CloudSimAnswer &answer)
{
    if (receivedLog.isEmpty() && !announce)
        return;
    const QByteArray path = request.path();
    const bool signIn = path.endsWith(CloudSim::kTokenPath) && request.method == "POST";
    const bool group = path == kGroupsPath && request.method == "POST";
    const bool record = path == kRecordsPath && request.method == "POST";
    if (!signIn && !group && !record)
        return;

    // Status 0 marks a request that was left without an answer.
    QJsonObject entry{{QStringLiteral("received"), QDateTime::currentDateTime().toString(Qt::ISODate)},
                      {QStringLiteral("status"), answer.silent ? 0 : answer.status}};
    // A sign-in names the user it asked for, even when refused; an upload names the owner of its
    // token. The password is not put into the entry.
    const QString user = signIn ? request.tokenFields.value(QStringLiteral("username")) : bearerUser(request);
    entry.insert(QStringLiteral("user"), user);
    // Only a 201 answer is searched for an id, and 0 stands for none.
    const int id =
        answer.status == 201 ? QJsonDocument::fromJson(answer.body).object().value(QStringLiteral("id")).toInt() : 0;
    if (id != 0)
        entry.insert(QStringLiteral("id"), id);
    QString line;
    if (signIn) {
        entry.insert(QStringLiteral("kind"), QStringLiteral("sign-in"));
        line = QStringLiteral("sign-in of %1: %2")
                   .arg(user, answer.status == 200 ? QStringLiteral("let in") : QStringLiteral("refused"));
    } else {
        // A body that is not a JSON object becomes an empty one here, so a refused upload is still
        // logged.
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const int type = body.value(QStringLiteral("testTypeId")).toInt();
        const QString kind = group                           ? QStringLiteral("record group")
                             : type == kVerificationTestType ? QStringLiteral("verification record")
                                                             : QStringLiteral("test record");
        entry.insert(QStringLiteral("kind"), kind);
        entry.insert(QStringLiteral("record"), body);
        line = id != 0 ? QStringLiteral("%1 %2 from %3").arg(kind).arg(id).arg(user)
                       : QStringLiteral("%1 from %2 refused (%3)")
                             .arg(kind, user.isEmpty() ? QStringLiteral("nobody") : user)
                             .arg(entry.value(QStringLiteral("status")).toInt());
        if (record) {
            line += QStringLiteral(": type %1, %2, tested %3")
                        .arg(type)
                        .arg(body.value(QStringLiteral("result")).toString(),
                             body.value(QStringLiteral("testDate")).toString());
            const QString operatorId = body.value(QStringLiteral("operatorId")).toString();
            if (!operatorId.isEmpty())
                line += QStringLiteral(", operator ") + operatorId;
        }
    }
    // One compact JSON object per line, appended, so entries from earlier runs stay. If the file
    // cannot be opened the entry is left out, and the announcement below still follows.
    if (!receivedLog.isEmpty()) {
        QDir().mkpath(QFileInfo(receivedLog).absolutePath());
        QFile file(receivedLog);
        if (file.open(QIODevice::Append))
            file.write(QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n');
    }
    // This runs in the server's thread with the mutex held. A callback that calls a CloudSim
    // method taking the mutex would block forever, since the mutex is not recursive.
    if (announce)
        announce(line);
}

// The listening socket and its TLS connections, in the simulator's thread.
class CloudSimServer : public QTcpServer
{
public:
    // Loads the certificate and an elliptic-curve key, both in PEM form. If either cannot be read
    // or parsed it stays null, tlsReady gives false and the constructor of CloudSim does not start
    // listening.
    CloudSimServer(std::shared_ptr<CloudSimState> state, const TestCaFiles &tls) : m_state(std::move(state))
    {
        QFile cert(tls.serverCertificate);
        QFile key(tls.serverKey);
        if (cert.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly)) {
            m_certificate = QSslCertificate(cert.readAll(), QSsl::Pem);
            m_key = QSslKey(key.readAll(), QSsl::Ec, QSsl::Pem);
        }
    }

    bool tlsReady() const { return !m_certificate.isNull() && !m_key.isNull(); }

protected:
    // Replaces the plain TCP socket QTcpServer would create with a TLS one. The socket belongs to
    // the server and goes away on a disconnect or an error.
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        // The signals are not connected yet at this point, so the socket is deleted directly.
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        // Clients are not asked for a certificate; they sign in with a password and a token
        // instead.
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        socket->setProtocol(QSsl::TlsV1_2OrLater);
        connect(socket, &QSslSocket::readyRead, this, [this, socket] { serve(socket); });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QAbstractSocket::errorOccurred, socket, &QObject::deleteLater);
        // The pointer serves only as a key here. Without the removal, a later socket at the same
        // address would inherit leftover bytes.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_buffers.remove(socket); });
        socket->startServerEncryption();
    }

private:
    // Answers every complete request in the socket's buffer; a request is complete by its Content-Length.
    void serve(QSslSocket *socket)
    {
        // TLS data arrives in pieces of any size, so what is left of an unfinished request waits
        // here for the next readyRead.
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        for (;;) {
            const int headEnd = buffer.indexOf("\r\n\r\n");
            if (headEnd < 0) {
                if (buffer.size() > kMaxHead)
                    socket->abort();
                return;
            }
            CloudSimRequest request;
            const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
            // The lines were split at '\n', and trimming takes off the '\r' that remains. A
            // missing method or target comes out empty.
            const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
            request.method = requestLine.value(0);
            request.target = requestLine.value(1);
            for (int i = 1; i < lines.size(); ++i) {
                const int colon = lines[i].indexOf(':');
                // Header names ignore case in HTTP, so they are stored in lower case. A line
                // without a name before the colon is skipped.
                if (colon > 0)
                    request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
            }
            // A missing or unreadable length counts as 0, which means a request without a body.
            const int length = request.header("Content-Length").toInt();
            if (length < 0 || length > kMaxBody) {
                socket->abort();
                return;
            }
            // Nothing has been taken from the buffer yet, so the head is simply parsed again when
            // more bytes arrive.
            if (buffer.size() < headEnd + 4 + length)
                return;
            request.body = buffer.mid(headEnd + 4, length);
            // With headEnd 200 and a body of 50 bytes the request takes 254. What remains is the
            // start of the next one, which the loop goes on to.
            buffer.remove(0, headEnd + 4 + length);

            CloudSimAnswer answer;
            {
                // The request is stored only after answer, which fills in its sign-in fields. The
                // lock ends before anything is sent.
                QMutexLocker guard(&m_state->mutex);
                answer = m_state->answer(request);
                m_state->received.append(request);
                m_state->noteReceived(request, answer);
            }
            // The connection stays open without a reply, so the client runs into its own timeout.
            if (answer.silent)
                continue;
            if (answer.held) {
                // The client may hang up while its answer is held; the guarded pointer then turns
                // null.
                m_held.append(qMakePair(QPointer<QSslSocket>(socket), answer));
                continue;
            }
            sendAnswer(socket, answer);
        }
    }

public:
    void releaseHeld()
    {
        // The list is emptied before sending, so an answer goes out once, however often this is
        // called.
        const auto held = std::exchange(m_held, {});
        for (const auto &entry : held) {
            if (entry.first)
                sendAnswer(entry.first, entry.second);
        }
    }

private:
    // Must run in the server's thread, which owns the socket. The write is buffered and goes out
    // through that thread's event loop. The length lets the client find the end of the body, since
    // the connection stays open.
    static void sendAnswer(QSslSocket *socket, const CloudSimAnswer &answer)
    {
        socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reason(answer.status) +
                      "\r\nContent-Type: application/json\r\nContent-Length: " +
                      QByteArray::number(answer.body.size()) + "\r\nConnection: keep-alive\r\n\r\n" + answer.body);
    }

    // Used only in the server's thread, by serve and releaseHeld, so it needs no mutex.
    QList<QPair<QPointer<QSslSocket>, CloudSimAnswer>> m_held;

    std::shared_ptr<CloudSimState> m_state;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QHash<QSslSocket *, QByteArray> m_buffers;
};

// Fills the state first and starts the server thread afterwards, so the first client already finds
// an account, test types and firmware. If the server cannot listen, the object still exists and
// isListening gives false.
CloudSim::CloudSim(const TestCaFiles &tls, quint16 port) : m_state(std::make_shared<CloudSimState>())
{
    addAccount(QLatin1String(kDemoUser), QLatin1String(kDemoPassword));
    m_state->testTypes = defaultTestTypes();
    QByteArray image(3000, '\0');
    // A repeating pattern rather than zeros: byte 1 is 7 and byte 37 is 259 - 256 = 3. With parts
    // of 1024 the 3000 bytes give chunks of 1024, 1024 and 952 bytes of data.
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 7);
    setFirmware(QStringLiteral("lumoreader"), QLatin1String("v1.5.979"), image, 1024);

    m_thread = new QThread;
    // Created without a parent, because Qt does not move an object that has one to another thread.
    m_server = new CloudSimServer(m_state, tls);
    m_server->moveToThread(m_thread);
    QObject::connect(m_thread, &QThread::finished, m_server, &QObject::deleteLater);
    m_thread->start();
    // A socket has to be opened in the thread that will handle its events. Port 0 lets the system
    // choose a free one, so the real port is read back.
    platform::runInThreadOf(m_server, [this, port] {
        if (m_server->tlsReady() && m_server->listen(QHostAddress::LocalHost, port))
            m_port = m_server->serverPort();
    });
    // Known only now that the port is; the firmware URLs are built from it.
    m_state->host = host();
}

// One cassette test type in the "data" envelope, which the site query also walks to list the
// available types.
QByteArray CloudSim::defaultTestTypes()
{
    return QByteArrayLiteral(
        "{\"data\":[{\"id\":31,\"name\":\"Beta-lactam\",\"judgingDirection\":\"Normal\",\"positiveValue\":1.0,"
        "\"negativeValue\":0.5,\"category\":\"Cassette\",\"qrIdString\":\"B01\",\"temperature\":40.0,"
        "\"incubationTime\":300,\"substances\":[{\"readerIndex\":0,\"substance\":{\"id\":1,\"name\":\"Penicillin\"}}]}]"
        "}");
}

CloudSim::~CloudSim()
{
    // Ending the event loop emits finished, which deletes the server with its sockets in their own
    // thread. The wait has to come before the delete, because a QThread must not be destroyed
    // while it runs.
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

bool CloudSim::isListening() const
{
    return m_port != 0;
}

quint16 CloudSim::port() const
{
    return m_port;
}

QString CloudSim::host() const
{
    return QStringLiteral("localhost:%1").arg(m_port);
}

QString CloudSim::testRecordsUrl() const
{
    return QStringLiteral("https://%1/api/v2/TestRecords").arg(host());
}

// Adding a user again replaces the account. Tokens refer to the user name, so those already issued
// stay valid and show the new data.
void CloudSim::addAccount(const QString &user, const QString &password, const QString &firstName,
                          const QString &lastName, int siteId)
{
    QMutexLocker guard(&m_state->mutex);
    m_state->accounts.insert(user, Account{password, firstName, lastName, siteId});
}

// Accounts stay, so the next request that needs a token gets 401 and a fresh sign-in works again.
void CloudSim::expireTokens()
{
    QMutexLocker guard(&m_state->mutex);
    m_state->tokens.clear();
}

void CloudSim::script(const QByteArray &pathSuffix, const CloudSimAnswer &answer)
{
    QMutexLocker guard(&m_state->mutex);
    m_state->scripted.append(qMakePair(pathSuffix, answer));
}

// The bytes are served as they are. If they do not parse as an object with a "data" array, the
// site query lists no types.
void CloudSim::setTestTypes(const QByteArray &json)
{
    QMutexLocker guard(&m_state->mutex);
    m_state->testTypes = json;
}

void CloudSim::setSiteQrActive(bool qrActive)
{
    QMutexLocker guard(&m_state->mutex);
    m_state->siteQrActive = qrActive;
}

// Cuts the image into parts and ends each with the sum of its bytes. partSize must be above 0, or
// the loop would not advance; an empty image gives no chunks.
void CloudSim::setFirmware(const QString &versionName, const QString &versionNumber, const QByteArray &image,
                           int partSize, const QByteArray &signature, int versionId)
{
    QList<QByteArray> chunks;
    for (int at = 0; at < image.size(); at += partSize) {
        QByteArray chunk = image.mid(at, partSize);
        quint32 sum = 0;
        for (char byte : chunk)
            sum += quint8(byte);
        // Four bytes, highest first: data bytes 1, 2 and 255 add up to 258 and give 0, 0, 1, 2.
        chunk.append(char(sum >> 24)).append(char(sum >> 16)).append(char(sum >> 8)).append(char(sum));
        chunks.append(chunk);
    }
    // Chunks, manifest and version id change under one lock, so no single answer mixes two
    // packages. RomSize counts the image without the added sums.
    QMutexLocker guard(&m_state->mutex);
    m_state->chunks = chunks;
    m_state->manifest = QJsonObject{{QStringLiteral("versionNumber"), versionNumber},
                                    {QStringLiteral("versionName"), versionName},
                                    {QStringLiteral("RomSize"), image.size()},
                                    {QStringLiteral("PartionSize"), partSize},
                                    {QStringLiteral("VersionLog"), QStringLiteral("Test cloud package")}};
    // JSON has no form for raw bytes, hence Base64. Without a signature the member is missing
    // altogether.
    if (!signature.isEmpty())
        m_state->manifest.insert(QStringLiteral("Signature"), QString::fromLatin1(signature.toBase64()));
    m_state->versionId = versionId;
}

void CloudSim::releaseHeld()
{
    // Held answers and their sockets belong to the server's thread, so the call is queued there
    // and returns before anything is sent.
    QMetaObject::invokeMethod(m_server, [server = m_server] { server->releaseHeld(); }, Qt::QueuedConnection);
}

QList<CloudSimRequest> CloudSim::received() const
{
    QMutexLocker guard(&m_state->mutex);
    // The caller gets its own list, which later requests do not change.
    return m_state->received;
}

// Empties only the list in memory; a log file written so far stays.
void CloudSim::clearReceived()
{
    QMutexLocker guard(&m_state->mutex);
    m_state->received.clear();
}

// Applies to requests from now on; those already received are not written again. With an empty
// path nothing goes to a file, and with an empty function nothing is announced.
void CloudSim::keepReceived(const QString &path, std::function<void(const QString &)> announce)
{
    QMutexLocker guard(&m_state->mutex);
    m_state->receivedLog = path;
    m_state->announce = std::move(announce);
}
