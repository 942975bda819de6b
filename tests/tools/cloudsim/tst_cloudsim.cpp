// The test cloud's token endpoint and bearer check, seen from a plain HTTPS client.
#include "cloud-sim/cloudsim.h"
#include "testroot.h"

#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

// Upper limit in milliseconds for the wait on a single reply, not for a whole test.
constexpr int kDeadlineMs = 20000;

// What a test keeps of a reply once the reply object is gone. A status of 0 means no HTTP status
// arrived, as after a timeout or a failed TLS handshake, so it can't match any of the codes the
// tests expect.
struct Answer
{
    int status = 0;
    QByteArray body;
};

} // namespace

class CloudSimTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tokenMembersInAnyCarrier_data();
    void tokenMembersInAnyCarrier();
    void bearerTokenGuardsTheApi();
    void keepsWhatItReceived();

private:
    // Needs m_cloud and m_ca, so it can be used only after initTestCase() has filled them.
    QNetworkRequest request(const QString &target) const;
    Answer finish(QNetworkReply *reply);
    QByteArray demoToken();

    // Members are destroyed in reverse order: the manager goes before the server it talks to, and
    // the directory holding the CA files goes last.
    QTemporaryDir m_dir;
    TestCaFiles m_ca;
    std::unique_ptr<CloudSim> m_cloud;
    QNetworkAccessManager m_manager;
};

void CloudSimTest::initTestCase()
{
    // A failed check in this slot makes Qt Test skip the test functions, so they can use m_cloud
    // without a null check.
    m_ca = makeTestCa(m_dir.filePath(QStringLiteral("ca")));
    QVERIFY(m_ca.isValid());
    m_cloud = std::make_unique<CloudSim>(m_ca);
    QVERIFY(m_cloud->isListening());
}

QNetworkRequest CloudSimTest::request(const QString &target) const
{
    // The target is put straight after the host, so it has to start with a slash. It may carry a
    // query that is already percent-encoded.
    QNetworkRequest request(QUrl(QStringLiteral("https://%1%2").arg(m_cloud->host(), target)));
    // The test CA is trusted through this request's own copy of the configuration; the
    // process-wide default stays as it was.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(QSslCertificate::fromPath(m_ca.caCertificate));
    request.setSslConfiguration(tls);
    return request;
}

// Takes over the reply: it is scheduled for deletion here, so callers must not touch it
// afterwards.
Answer CloudSimTest::finish(QNetworkReply *reply)
{
    QSignalSpy done(reply, &QNetworkReply::finished);
    // A reply that has already finished won't emit the signal again, and waiting for it would use
    // up the full 20 seconds.
    if (!reply->isFinished())
        done.wait(kDeadlineMs);
    Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    reply->deleteLater();
    return answer;
}

// Three carriers times two passwords give six rows. The wrong password is the right one plus a
// trailing x, so a check that compared only the beginning would let it through and fail the row.
void CloudSimTest::tokenMembersInAnyCarrier_data()
{
    QTest::addColumn<QString>("carrier");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("status");
    const QString demo = QLatin1String(CloudSim::kDemoPassword);
    for (const QString &carrier : {QStringLiteral("query"), QStringLiteral("form"), QStringLiteral("multipart")}) {
        QTest::newRow(qPrintable(carrier + QStringLiteral(", demo account"))) << carrier << demo << 200;
        QTest::newRow(qPrintable(carrier + QStringLiteral(", wrong password"))) << carrier << demo + 'x' << 400;
    }
}

void CloudSimTest::tokenMembersInAnyCarrier()
{
    QFETCH(QString, carrier);
    QFETCH(QString, password);
    QFETCH(int, status);
    const QList<QPair<QString, QString>> members = {{QStringLiteral("username"), QLatin1String(CloudSim::kDemoUser)},
                                                    {QStringLiteral("password"), password},
                                                    {QStringLiteral("grant_type"), QStringLiteral("password")},
                                                    {QStringLiteral("client_id"), QStringLiteral("c1")}};
    const QString path = QStringLiteral("/tfp/") + CloudSim::kTenant + QStringLiteral("/B2C_1A_ROPC_Auth") +
                         QLatin1String(CloudSim::kTokenPath);
    QUrlQuery query;
    for (const auto &member : members)
        query.addQueryItem(member.first, QString::fromLatin1(QUrl::toPercentEncoding(member.second)));
    Answer answer;
    if (carrier == QLatin1String("query")) {
        // Here the members travel in the URL and the posted body is empty, though the content type
        // still says form.
        QNetworkRequest token = request(path + '?' + query.query(QUrl::FullyEncoded));
        token.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        answer = finish(m_manager.post(token, QByteArray()));
    } else if (carrier == QLatin1String("form")) {
        QNetworkRequest token = request(path);
        token.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        answer = finish(m_manager.post(token, query.query(QUrl::FullyEncoded).toUtf8()));
    } else {
        // No content type is set on this request: the network manager writes the multipart header
        // itself, because it has to name the boundary. The values go in as plain UTF-8, without
        // percent-encoding.
        auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        for (const auto &member : members) {
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"%1\"").arg(member.first));
            part.setBody(member.second.toUtf8());
            multipart->append(part);
        }
        QNetworkReply *reply = m_manager.post(request(path), multipart);
        // post() doesn't take ownership, and the parts must live as long as the upload. As a child
        // of the reply, the multipart is deleted along with it in finish().
        multipart->setParent(reply);
        answer = finish(reply);
    }
    QCOMPARE(answer.status, status);
    QCOMPARE(answer.body.contains("\"access_token\""), status == 200);
    // finish() has waited for the answer, so the newest received entry is this request. The
    // password must come back exactly as given, for refused sign-ins too, which checks the
    // decoding of each carrier.
    QCOMPARE(m_cloud->received().constLast().tokenFields.value(QStringLiteral("password")), password);
}

// Signs in with the form carrier and returns the token. An answer that isn't JSON or has no token
// gives an empty array, so callers check for that before going on.
QByteArray CloudSimTest::demoToken()
{
    QNetworkRequest token = request(QStringLiteral("/tfp/t/B2C_1A_ROPC_Auth") + QLatin1String(CloudSim::kTokenPath));
    token.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    const Answer answer = finish(m_manager.post(
        token, "grant_type=password&client_id=c&username=" + QUrl::toPercentEncoding(CloudSim::kDemoUser) +
                   "&password=" + QUrl::toPercentEncoding(CloudSim::kDemoPassword)));
    return QJsonDocument::fromJson(answer.body).object().value(QStringLiteral("access_token")).toString().toUtf8();
}

void CloudSimTest::bearerTokenGuardsTheApi()
{
    const QByteArray token = demoToken();
    QVERIFY(!token.isEmpty());
    QNetworkRequest me = request(QStringLiteral("/api/v2/Users/me"));
    // Sent before the header is added, so the 401 comes from the missing token; the same request
    // with the token then gets 200.
    QCOMPARE(finish(m_manager.get(me)).status, 401);
    me.setRawHeader("Authorization", "Bearer " + token);
    const Answer user = finish(m_manager.get(me));
    QCOMPARE(user.status, 200);
    QVERIFY(user.body.contains("\"siteId\":12"));

    QNetworkRequest record = request(QStringLiteral("/api/v2/TestRecords"));
    record.setRawHeader("Authorization", "Bearer " + token);
    record.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QCOMPARE(finish(m_manager.post(record, QByteArray("{\"a\":1}\n"))).status, 201);
    // Cut-off JSON with a valid token: the refusal has to be about the body, hence 400 and not
    // 401.
    QCOMPARE(finish(m_manager.post(record, QByteArray("{\"a\":"))).status, 400);
    m_cloud->expireTokens();
    // The same body got 201 above, so only the expiry can explain the 401. Later tests need a
    // token of their own.
    QCOMPARE(finish(m_manager.post(record, QByteArray("{\"a\":1}\n"))).status, 401);
}

// A sign-in, a record group, a test record, a verification record and a refused record each become a line of
// the file and of the announcements; the password stays out of both.
void CloudSimTest::keepsWhatItReceived()
{
    const QString path = m_dir.filePath(QStringLiteral("cloud/received.jsonl"));
    QStringList announced;
    // The callback holds the local list by reference, so the list must outlive its use. Recording
    // starts before demoToken() so that the sign-in becomes entry 0.
    m_cloud->keepReceived(path, [&announced](const QString &line) { announced << line; });
    const QByteArray token = demoToken();
    QVERIFY(!token.isEmpty());
    // Returns the status rather than checking it, so a failure is reported at the line of the
    // call.
    const auto post = [this, &token](const QString &target, const QByteArray &body) {
        QNetworkRequest request = this->request(target);
        request.setRawHeader("Authorization", "Bearer " + token);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        return finish(m_manager.post(request, body)).status;
    };
    QCOMPARE(post(QStringLiteral("/api/v2/GroupedTestRecords"), "{\"appVersion\":\"v1\"}"), 201);
    QCOMPARE(post(QStringLiteral("/api/v2/TestRecords"),
                  "{\"testTypeId\":31,\"result\":\"Negative\",\"testDate\":\"2026-12-14T03:11:20\","
                  "\"operatorId\":\"OP-7\"}"),
             201);
    // Same target as the record before; type 22 in place of 31 is what makes the expected kind a
    // verification record.
    QCOMPARE(post(QStringLiteral("/api/v2/TestRecords"), "{\"testTypeId\":22,\"result\":\"Negative\"}"), 201);
    // The type can't be read from this cut-off body, and the entry is still expected under the
    // kind "test record".
    QCOMPARE(post(QStringLiteral("/api/v2/TestRecords"), "{\"testTypeId\":"), 400);
    QCOMPARE(finish(m_manager.get(request(QStringLiteral("/api/v2/TestTypes")))).status, 200); // not a record
    m_cloud->keepReceived(QString());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(!text.contains(CloudSim::kDemoPassword));
    QList<QJsonObject> entries;
    for (const QByteArray &line : text.split('\n')) {
        // The newline that ends the last entry leaves an empty piece after the split.
        if (!line.isEmpty())
            entries << QJsonDocument::fromJson(line).object();
    }
    // Five entries also show that the TestTypes request left none. The check must precede the
    // loop, which indexes the five kinds by entry number.
    QCOMPARE(entries.size(), 5);
    const QStringList kinds = {QStringLiteral("sign-in"), QStringLiteral("record group"), QStringLiteral("test record"),
                               QStringLiteral("verification record"), QStringLiteral("test record")};
    for (int i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries[i].value(QStringLiteral("kind")).toString(), kinds[i]);
        // The record bodies name no user, so for those entries the name has to come from the
        // bearer token.
        QCOMPARE(entries[i].value(QStringLiteral("user")).toString(), QLatin1String(CloudSim::kDemoUser));
    }
    QCOMPARE(entries[0].value(QStringLiteral("status")).toInt(), 200);
    QCOMPARE(entries[2].value(QStringLiteral("record")).toObject().value(QStringLiteral("operatorId")).toString(),
             QStringLiteral("OP-7"));
    // toInt() gives 0 for a missing member, so this also fails when the accepted record has no id.
    QVERIFY(entries[2].value(QStringLiteral("id")).toInt() > 0);
    QCOMPARE(entries[4].value(QStringLiteral("status")).toInt(), 400);
    QVERIFY(!entries[4].contains(QStringLiteral("id")));

    QCOMPARE(announced.size(), 5);
    QVERIFY2(announced[0].contains(QLatin1String("let in")), qPrintable(announced[0]));
    // With id 3 the line has to begin "test record 3 from", then the user and the posted values.
    // Only the beginning is compared, so more text may follow.
    QVERIFY2(
        announced[2].startsWith(QStringLiteral("test record %1 from %2: type 31, Negative, tested 2026-12-14T03:11:20, "
                                               "operator OP-7")
                                    .arg(entries[2].value(QStringLiteral("id")).toInt())
                                    .arg(QLatin1String(CloudSim::kDemoUser))),
        qPrintable(announced[2]));
    QVERIFY2(announced[3].startsWith(QLatin1String("verification record")), qPrintable(announced[3]));
    QVERIFY2(announced[4].contains(QLatin1String("refused (400)")), qPrintable(announced[4]));
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
READER_CORE_TEST_MAIN(CloudSimTest)
#include "tst_cloudsim.moc"
