// The framework road's exchange against loopback peers, plain and TLS, that end their answers each way a peer can:
// a whole answer, one cut in its length, and one that states no length and ends with the connection, by the TLS
// close or by a TCP close that cuts the session. A cut answer never passes for a whole one.
#include "cloudtruststore.h"
#include "testroot.h"

#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "network/http_pemzo.h"
#include "network/httpexchange.h"
#include "platform/networkprobe.h"
#include "testca/loopbackserver.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using platform::NetworkProbe;
using Ending = LoopbackServer::Ending;
using Outcome = HttpExchange::Outcome;
using Failure = HttpAnswer::Failure;

// QtTest carries column values through the meta-type system, so these types must be declared
// before addColumn() and QFETCH can use them.
Q_DECLARE_METATYPE(Ending)
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Failure)

namespace {

// Serves both as the deadline of a direct exchange and as the time-out setting of the cloud
// client. It is a ceiling: a call that ends by its answer or by the peer's close does not use it
// up.
constexpr int kDeadlineMs = 30000;
// 15 bytes of JSON broken off inside an array. Adding "]}" makes the 17-byte whole body, so a cut
// answer and a whole one differ only at the end.
const QByteArray kCutBody = "{\"items\":[1,2,3";

} // namespace

// The test authority is made once for the whole run, while each test and each data row gets a
// fresh TestRoot through init().
class HttpExchangeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void answerEndsAsItsPeerEndsIt_data();
    void answerEndsAsItsPeerEndsIt();
    void cutTlsAnswerFailsTheCallWithItsCause();

private:
    // Needs m_ca filled by initTestCase() and a server that already listens, because the port goes
    // into the address.
    HttpExchange::Request requestTo(const LoopbackServer &server, bool tls) const;

    QTemporaryDir m_caDir;
    TestCaFiles m_ca;
    std::unique_ptr<readertest::TestRoot> m_root;
};

// The TestRoot made here stands only while the trust store is read. It is dropped at the end so
// that init() can build one for each row. If a check fails here, QtTest runs none of the tests.
void HttpExchangeTest::initTestCase()
{
    m_ca = makeTestCa(m_caDir.filePath(QStringLiteral("ca")));
    QVERIFY(m_ca.isValid());
    m_root = std::make_unique<readertest::TestRoot>();
    QVERIFY(readertest::readCloudTrustStore());
    m_root.reset();
}

void HttpExchangeTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
}

// Puts back the process-wide state that the cloud client test changes. QtTest calls this after a
// failed test as well, so a forced network state does not reach the next one.
void HttpExchangeTest::cleanup()
{
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::System);
    g_netOK.store(0);
    m_root.reset();
}

// The TLS configuration goes into plain requests too, where the http scheme leaves it without
// effect. Its authority list is replaced by the test authority alone, so the loopback server's
// certificate is checked against that and not against the system's list. The limit of 1024 bytes
// is far above the 17 bytes of the longest body, so it decides no row.
HttpExchange::Request HttpExchangeTest::requestTo(const LoopbackServer &server, bool tls) const
{
    HttpExchange::Request request;
    request.method = "GET";
    request.url = QUrl(QStringLiteral("%1://127.0.0.1:%2/api/v2/items").arg(tls ? "https" : "http").arg(server.port()));
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    configuration.setCaCertificates(QSslCertificate::fromPath(m_ca.caCertificate));
    request.tls = configuration;
    request.maxBody = 1024;
    request.deadline = QDeadlineTimer(kDeadlineMs);
    return request;
}

// Two rules hold over the rows: a body is expected only with Answered, and a failure other than
// None only with Refused. A cut within a stated length counts as a socket error, not as a refusal.
void HttpExchangeTest::answerEndsAsItsPeerEndsIt_data()
{
    QTest::addColumn<bool>("tls");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QByteArray>("body");

    const QByteArray unframed = "HTTP/1.1 200 OK\r\n\r\n" + kCutBody;
    // States 100 bytes and sends 15, so the connection ends with 85 still owed.
    const QByteArray cutInLength = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n" + kCutBody;
    const QByteArray wholeBody = kCutBody + "]}";
    const QByteArray whole =
        "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(wholeBody.size()) + "\r\n\r\n" + wholeBody;
    // The chunk size is written in hexadecimal: 17 bytes give "11". The zero chunk ends the body
    // by itself, which lets one row leave the connection open.
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" +
                               QByteArray::number(wholeBody.size(), 16) + "\r\n" + wholeBody + "\r\n0\r\n\r\n";
    const QByteArray none;
    // Qt tells the TLS close from a TCP close only by its text: over TLS no body may end by the connection's end.
    QTest::newRow("TLS, no length, TCP cut")
        << true << unframed << Ending::CutTcp << Outcome::Refused << Failure::Unframed << none;
    QTest::newRow("TLS, no length, TLS close")
        << true << unframed << Ending::Closes << Outcome::Refused << Failure::Unframed << none;
    QTest::newRow("TLS, cut in its length")
        << true << cutInLength << Ending::CutTcp << Outcome::SocketError << Failure::None << none;
    // The cut comes after all 17 stated bytes, so it no longer matters to the answer.
    QTest::newRow("TLS, length, TCP cut after it")
        << true << whole << Ending::CutTcp << Outcome::Answered << Failure::None << wholeBody;
    // No close ever comes here; the exchange has to finish on the zero chunk.
    QTest::newRow("TLS, chunked, left open")
        << true << chunked << Ending::StaysOpen << Outcome::Answered << Failure::None << wholeBody;
    // This answer lacks a length as well, yet the expected failure is Encoded: the encoding is
    // reported ahead of the missing length.
    QTest::newRow("TLS, no length, encoded") << true << "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\n" + kCutBody
                                             << Ending::CutTcp << Outcome::Refused << Failure::Encoded << none;
    // On plain TCP the peer's close is its own: HTTP/1.x ends such a body there.
    QTest::newRow("plain, no length, closed")
        << false << unframed << Ending::CutTcp << Outcome::Answered << Failure::None << kCutBody;
    QTest::newRow("plain, cut in its length")
        << false << cutInLength << Ending::CutTcp << Outcome::SocketError << Failure::None << none;
}

void HttpExchangeTest::answerEndsAsItsPeerEndsIt()
{
    QFETCH(bool, tls);
    QFETCH(QByteArray, answer);
    QFETCH(Ending, ending);
    QFETCH(Outcome, outcome);
    QFETCH(Failure, failure);
    QFETCH(QByteArray, body);
    // Empty certificate files make the server speak plain HTTP, which matches the scheme that
    // requestTo() picks from the same flag.
    LoopbackServer server(tls ? m_ca : TestCaFiles());
    QVERIFY(server.isListening());
    server.setAnswer(answer, ending);
    HttpExchange exchange;
    const HttpExchange::Result result = exchange.run(requestTo(server, tls));

    QCOMPARE(result.outcome, outcome);
    QCOMPARE(result.failure, failure);
    QCOMPARE(result.body, body);
    // Every row's status line says 200, but a result that is not Answered must report 0, so a
    // caller cannot take the status of a cut answer for success.
    QCOMPARE(result.status, outcome == Outcome::Answered ? 200 : 0);
    if (outcome == Outcome::SocketError)
        QCOMPARE(result.socketError, QStringLiteral("The remote host closed the connection"));
    // Checked in failing rows too: it shows that the request arrived and that the failure came
    // from the answer, not from a connection that was never made.
    QVERIFY(server.received().startsWith("GET /api/v2/items HTTP/1.1\r\n"));
}

// The cloud client's call on an answer cut over TLS: no status, no body, and the cause in its message.
void HttpExchangeTest::cutTlsAnswerFailsTheCallWithItsCause()
{
    // The probe, the network flag, the settings and the address are all set before the client is
    // constructed. The authority file lets it accept the loopback server's certificate.
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::Up);
    g_netOK.store(1);
    writeSettingInt(QLatin1String(settingskeys::kTopInitPemzoTimeoutMs), kDeadlineMs);
    writeSettingString(QLatin1String(settingskeys::kTopInitPemzoCaFile), m_ca.caCertificate);
    LoopbackServer server(m_ca);
    QVERIFY(server.isListening());
    server.setAnswer("HTTP/1.1 200 OK\r\n\r\n" + kCutBody, Ending::CutTcp);
    g_httpUrl = QStringLiteral("https://127.0.0.1:%1/api/v2/items").arg(server.port());
    http_pemzo client;
    QString message;
    // A mark no answer could give, so the 0 expected below must have been written by the call.
    int out = -7;
    const QByteArray answer = client.Get(QString(), message, out, http_pemzo::kGetStatus);

    QCOMPARE(answer, QByteArray());
    QCOMPARE(out, 0);
    QCOMPARE(message, QStringLiteral("The request has an error, the error message:the answer's length is not stated"));
}

READER_CORE_TEST_MAIN(HttpExchangeTest)
#include "tst_httpexchange.moc"
