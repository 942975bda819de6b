// The cloud client's HTTPS transport and sign-in against the loopback test cloud.
#include "app/sysinit.h"
#include "cloud-sim/cloudsim.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "database/sqloperation.h"
#include "logcapture.h"
#include "network/http_pemzo.h"
#include "network/servercommunication.h"
#include "network/wifithread.h"
#include "platform/networkprobe.h"
#include "testroot.h"
#include "threadspy.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <memory>

using platform::NetworkProbe;

namespace {

// Upper bound for waits that should end much sooner; pointAt also makes it the request timeout, so
// a test can tell an abort from a timeout by the time taken.
constexpr int kDeadlineMs = 20000;
constexpr int kShortTimeoutMs = 1500;
const QByteArray kTokenSuffix = CloudSim::kTokenPath;
const QByteArray kMeSuffix = "/api/v2/Users/me";

QString timedOutText()
{
    return QStringLiteral("The response timed out, please try again!");
}

} // namespace

// One CloudSim and its CA serve the whole run, while settings root, hub and client are made anew
// for each test and data row. SigninCould reports through the global hub pointer, so tests watch
// signinMsg on m_hub; plain Get and Post calls hand their outcome back through reference
// parameters.
class CloudClientTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void requestKindsCarryTheirHeaders();
    void chunkRequestStopsOnAbort();
    void refusalSendsNothing_data();
    void refusalSendsNothing();
    void silentCloudTimesOut();
    void errorStatusGivesNoBody_data();
    void errorStatusGivesNoBody();
    void untrustedCertificateIsRefused_data();
    void untrustedCertificateIsRefused();
    void answerOverItsCapIsATransportError_data();
    void answerOverItsCapIsATransportError();

    void signInStoresAccount();
    void signInOutcomes_data();
    void signInOutcomes();
    void passwordReachesCloudIntact();
    void refusedSignInGoesToHub();
    void groupIdAnswers_data();
    void groupIdAnswers();
    void noSecretInLogs();
    void desktopCloudProgramPointsTheReaderAtItself();

private:
    void pointAt(const CloudSim &cloud, const QString &caFile);
    void signInDemo();
    QList<CloudSimRequest> requestsTo(const QByteArray &pathSuffix) const;

    // Declared first and so destroyed last: the certificate files stay in place as long as the
    // cloud exists.
    QTemporaryDir m_caDir;
    TestCaFiles m_ca;
    std::unique_ptr<CloudSim> m_cloud;
    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<ServerCommunication> m_hub;
    std::unique_ptr<http_pemzo> m_http;
};

void CloudClientTest::initTestCase()
{
    m_ca = makeTestCa(m_caDir.filePath(QStringLiteral("ca")));
    QVERIFY(m_ca.isValid());
    m_cloud = std::make_unique<CloudSim>(m_ca);
    QVERIFY(m_cloud->isListening());
}

void CloudClientTest::init()
{
    // Comes before pointAt, which writes settings that belong in this test's own root.
    m_root = std::make_unique<readertest::TestRoot>();
    pointAt(*m_cloud, m_ca.caCertificate);
    // Interfaces up and g_netOK at 1 are both needed for sending; refusalSendsNothing takes away
    // one at a time.
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::Up);
    g_netOK.store(1);
    // Level 0 gets the short sign-in error texts, level 1 the detailed ones; tests that need the
    // details raise it.
    g_DataEngine.g_accessLevel = 0;
    g_DataEngine.data_AccessToken.clear();
    m_cloud->clearReceived();
    m_hub = std::make_unique<ServerCommunication>();
    m_hub->countTimer()->stop();
    g_pServerCommunication = m_hub.get();
    m_http = std::make_unique<http_pemzo>();
}

void CloudClientTest::cleanup()
{
    // The client goes first and the global pointer is cleared before the hub is deleted, so the
    // pointer does not outlive the hub. The root goes last, after the objects that may still use
    // its settings.
    m_http.reset();
    g_pServerCommunication = nullptr;
    m_hub.reset();
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::System);
    g_netOK.store(0);
    m_root.reset();
}

// Directs API calls and sign-in to one cloud. The CA file is a separate argument so that a test
// can pair a cloud with a CA that did not sign its certificate. The timeout is written back to
// kDeadlineMs each time, so a test that shortens it does so after init has run.
void CloudClientTest::pointAt(const CloudSim &cloud, const QString &caFile)
{
    g_DataEngine.data_httpURL = cloud.testRecordsUrl();
    writeSettingString(QLatin1String(settingskeys::kTopInitPemzoIdentityHost), cloud.host());
    writeSettingString(QLatin1String(settingskeys::kTopInitPemzoTenant), QLatin1String(CloudSim::kTenant));
    writeSettingString(QLatin1String(settingskeys::kTopInitPemzoCaFile), caFile);
    writeSettingInt(QLatin1String(settingskeys::kTopInitPemzoTimeoutMs), kDeadlineMs);
}

// Signs in through signIn, which returns the outcome itself, and leaves the token in
// g_DataEngine.data_AccessToken for the bearer requests that follow. A failed check returns from
// this helper alone; the calling test goes on to its next line.
void CloudClientTest::signInDemo()
{
    const http_pemzo::SigninAttempt attempt = m_http->signIn(
        QLatin1String(CloudSim::kDemoUser), QLatin1String(CloudSim::kDemoPassword), QStringLiteral("c1"));
    QVERIFY(attempt.signedIn());
}

// path() carries no query, so "/firmware/chunk/0" matches a request for "/firmware/chunk/0?sv=1".
// The matches are returned in the order of received().
QList<CloudSimRequest> CloudClientTest::requestsTo(const QByteArray &pathSuffix) const
{
    QList<CloudSimRequest> matching;
    for (const CloudSimRequest &request : m_cloud->received()) {
        if (request.path().endsWith(pathSuffix))
            matching.append(request);
    }
    return matching;
}

void CloudClientTest::requestKindsCarryTheirHeaders()
{
    // The token is kept and the sign-in's own requests are cleared, so that got[0] to got[3] below
    // are the four calls of this test.
    signInDemo();
    const QString token = g_DataEngine.data_AccessToken;
    m_cloud->clearReceived();

    QString message;
    int out = 0;
    // Get and Post take no URL: they use g_httpUrl, which has to be set before the call.
    g_httpUrl = cloudapi::apiUrl(QStringLiteral("/api/v2/TestTypes?pageSize=1000"));
    QVERIFY(m_http->Get(token, message, out, http_pemzo::kGetPlain).contains("\"data\""));
    g_httpUrl = cloudapi::apiUrl(QStringLiteral("/api/v2/Users/me"));
    QVERIFY(m_http->Get(token, message, out, http_pemzo::kGetBearer).contains("currentUser"));
    g_httpUrl = cloudapi::apiUrl(QStringLiteral("/api/v2/sites/12"));
    // This kind puts the HTTP status into `out`; for an error status the body is dropped and the
    // reason goes into `message`.
    QCOMPARE(m_http->Get(token, message, out, http_pemzo::kGetStatus), QByteArray());
    QCOMPARE(out, 401); // kind 4 sends no token
    QVERIFY(message.startsWith(QStringLiteral("The request has an error, the error message:")));
    message.clear();

    const QByteArray record = "{\"appVersion\":\"v1.5.979\"}\n";
    int status = -1;
    // Reset after the 401 above, so the check for 0 shows that Post reports its status through
    // `status` alone.
    out = 0;
    g_httpUrl = cloudapi::apiUrl(QStringLiteral("/api/v2/GroupedTestRecords"));
    const QByteArray answer = m_http->Post(record, status, message, out, http_pemzo::kPostBearerJson);
    QCOMPARE(status, 201);
    QVERIFY(answer.contains("\"id\""));
    QVERIFY(message.isEmpty());
    QCOMPARE(out, 0);

    const QList<CloudSimRequest> got = m_cloud->received();
    QCOMPARE(got.size(), 4);
    QCOMPARE(got[0].target, QByteArray("/api/v2/TestTypes?pageSize=1000"));
    // A token was passed to this call as well; the plain kind leaves it out of the headers.
    QVERIFY(got[0].header("Authorization").isEmpty());
    QCOMPARE(got[1].header("Authorization"), "Bearer " + token.toUtf8());
    QVERIFY(got[2].header("Authorization").isEmpty());
    QCOMPARE(got[3].method, QByteArray("POST"));
    QCOMPARE(got[3].header("Authorization"), "Bearer " + token.toUtf8());
    QCOMPARE(got[3].header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(got[3].body, record);
}

void CloudClientTest::chunkRequestStopsOnAbort()
{
    QString message;
    int out = 0;
    g_httpUrl = cloudapi::apiUrl(QStringLiteral("/firmware/chunk/2?sv=1"));
    const QByteArray chunk = m_http->Get(QString(), message, out, http_pemzo::kGetChunk);
    // Chunks are 1024 bytes, so chunk 2 of a 3000-byte image holds the remaining 952; with the 4
    // bytes that come on top the answer is 956.
    QCOMPARE(chunk.size(), 3000 - 2 * 1024 + 4);
    QVERIFY(message.isEmpty());

    // The update screen sets the flag and emits from its own thread once the chunk request is on its way: the
    // cloud has it only after the request's wait has begun.
    m_cloud->script("/firmware/chunk/0", CloudSimAnswer::none());
    QThread screen;
    QTimer stopper;
    stopper.setInterval(20);
    // Moved before it is started, because a QTimer can be started and stopped only in the thread
    // it belongs to; the started and finished connections below reach it there.
    stopper.moveToThread(&screen);
    connect(
        &stopper, &QTimer::timeout, &stopper,
        [this, &stopper] {
            if (requestsTo("/firmware/chunk/0").isEmpty())
                return;
            stopper.stop();
            // The flag is set before the signal, so whatever the signal wakes finds it set.
            m_http->m_bAbortDownload.store(1);
            emit m_http->emitStartNewNetUpdate();
        },
        Qt::DirectConnection);
    connect(&screen, &QThread::started, &stopper, QOverload<>::of(&QTimer::start));
    connect(&screen, &QThread::finished, &stopper, &QTimer::stop);
    // A failing check returns from the test early, and destroying a QThread that still runs aborts
    // the program. As the last declared of the three, this guard ends the thread before the timer
    // and the thread object are destroyed.
    struct EndThread
    {
        QThread &thread;
        ~EndThread()
        {
            thread.quit();
            thread.wait();
        }
    } endScreen{screen};
    screen.start();

    QElapsedTimer clock;
    clock.start();
    g_httpUrl = cloudapi::apiUrl(QStringLiteral("/firmware/chunk/0?sv=1"));
    QCOMPARE(m_http->Get(QString(), message, out, http_pemzo::kGetChunk), QByteArray());
    // "NEW" is how an aborted chunk request shows itself, and the flag is back at 0 afterwards, so
    // it does not abort the next request as well.
    QCOMPARE(message, QStringLiteral("NEW"));
    QCOMPARE(m_http->m_bAbortDownload.load(), uint8_t(0));
    // The cloud does not answer this chunk, so ending before the timeout shows that the abort
    // ended the wait.
    QVERIFY(clock.elapsed() < kDeadlineMs);
}

// Each row breaks one condition and keeps the other, so each has to be enough for a refusal.
void CloudClientTest::refusalSendsNothing_data()
{
    QTest::addColumn<bool>("interfaceUp");
    QTest::addColumn<int>("netOK");
    QTest::newRow("loopback only") << false << 1;
    QTest::newRow("host not resolved") << true << 0;
}

void CloudClientTest::refusalSendsNothing()
{
    QFETCH(bool, interfaceUp);
    QFETCH(int, netOK);
    NetworkProbe::setInterfaces(interfaceUp ? NetworkProbe::Interfaces::Up : NetworkProbe::Interfaces::Down);
    g_netOK.store(uint8_t(netOK));
    const QString untouched = QStringLiteral("untouched");

    // A refusal is told by `out` = 1 alone: message and status keep the values the caller gave
    // them, unlike after a timeout, which leaves `out` at 0 and writes a text.
    QString message = untouched;
    int out = 0;
    g_httpUrl = cloudapi::apiUrl(QStringLiteral("/api/v2/TestTypes?pageSize=1000"));
    QCOMPARE(m_http->Get(QString(), message, out, http_pemzo::kGetStatus), QByteArray());
    QCOMPARE(out, 1);
    QCOMPARE(message, untouched);

    int status = -1;
    out = 0;
    g_httpUrl = cloudapi::apiUrl(QStringLiteral("/api/v2/TestRecords"));
    QCOMPARE(m_http->Post("{}", status, message, out, http_pemzo::kPostBearerJson), QByteArray());
    QCOMPARE(out, 1);
    QCOMPARE(status, -1);
    QCOMPARE(message, untouched);
    QVERIFY(m_cloud->received().isEmpty());
}

void CloudClientTest::silentCloudTimesOut()
{
    writeSettingInt(QLatin1String(settingskeys::kTopInitPemzoTimeoutMs), kShortTimeoutMs);
    m_cloud->script("/api/v2/TestTypes", CloudSimAnswer::none());
    m_cloud->script("/api/v2/TestRecords", CloudSimAnswer::none());
    readertest::LogCapture log;

    QString message;
    int out = -7;
    g_httpUrl = cloudapi::apiUrl(QStringLiteral("/api/v2/TestTypes?pageSize=1000"));
    QCOMPARE(m_http->Get(QString(), message, out, http_pemzo::kGetStatus), QByteArray());
    QCOMPARE(message, timedOutText());
    QCOMPARE(out, 0);

    int status = -1;
    out = 0;
    message.clear();
    g_httpUrl = cloudapi::apiUrl(QStringLiteral("/api/v2/TestRecords"));
    QCOMPARE(m_http->Post("{}", status, message, out, http_pemzo::kPostBearerJson), QByteArray());
    QCOMPARE(message, timedOutText());
    QCOMPARE(status, -1);
    QCOMPARE(out, 0);
    QVERIFY(log.warnings().contains(QStringLiteral("time out")));
    // The cloud may note the request only after the client has given up, so the count is polled
    // instead of checked once.
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo("/api/v2/TestRecords").size(), 1, kDeadlineMs);
}

void CloudClientTest::errorStatusGivesNoBody_data()
{
    QTest::addColumn<bool>("expire");
    QTest::addColumn<QByteArray>("scripted");
    QTest::addColumn<int>("status");
    QTest::newRow("expired token") << true << QByteArray() << 401;
    QTest::newRow("server error") << false << QByteArray("{\"message\":\"boom\"}") << 500;
}

void CloudClientTest::errorStatusGivesNoBody()
{
    QFETCH(bool, expire);
    QFETCH(QByteArray, scripted);
    QFETCH(int, status);
    // Has to come first: expiring tokens needs one to have been issued, and the bearer POST sends
    // the one stored here.
    signInDemo();
    if (expire)
        m_cloud->expireTokens();
    else
        m_cloud->script("/api/v2/TestRecords", {status, scripted, false});

    int got = -1;
    int out = 0;
    QString message;
    g_httpUrl = cloudapi::apiUrl(QStringLiteral("/api/v2/TestRecords"));
    QCOMPARE(m_http->Post("{\"a\":1}\n", got, message, out, http_pemzo::kPostBearerJson), QByteArray());
    QCOMPARE(got, status);
    // The fixed text is 44 characters long, so a size above 45 asks for at least two characters of
    // reason behind it.
    QVERIFY2(message.startsWith(QStringLiteral("The request has an error, the error message:")) && message.size() > 45,
             qPrintable(message));
    QCOMPARE(out, 0);
}

void CloudClientTest::untrustedCertificateIsRefused_data()
{
    QTest::addColumn<QString>("serverName");
    QTest::addColumn<bool>("trustServerCa");
    // Each row fails one check only. The first certificate names the right host but comes from a
    // CA the client was not given; the second comes from the CA it was given but names another
    // host.
    QTest::newRow("signed by another CA") << QStringLiteral("localhost") << false;
    QTest::newRow("issued for another host") << QStringLiteral("cloud.invalid") << true;
}

void CloudClientTest::untrustedCertificateIsRefused()
{
    QFETCH(QString, serverName);
    QFETCH(bool, trustServerCa);
    QTemporaryDir dir;
    const TestCaFiles other = makeTestCa(dir.filePath(QStringLiteral("other")), serverName);
    QVERIFY(other.isValid());
    CloudSim impostor(other);
    QVERIFY(impostor.isListening());
    pointAt(impostor, trustServerCa ? other.caCertificate : m_ca.caCertificate);

    QString message;
    int out = 0;
    g_httpUrl = cloudapi::apiUrl(QStringLiteral("/api/v2/TestTypes?pageSize=1000"));
    QCOMPARE(m_http->Get(QString(), message, out, http_pemzo::kGetStatus), QByteArray());
    QVERIFY2(message.startsWith(QStringLiteral("The request has an error, the error message:")), qPrintable(message));
    QCOMPARE(out, 0);
    // The client breaks off during the TLS handshake, so the request, with whatever it would
    // carry, is not sent.
    QVERIFY(impostor.received().isEmpty());
}

void CloudClientTest::answerOverItsCapIsATransportError_data()
{
    QTest::addColumn<bool>("post");
    QTest::addColumn<int>("bodyBytes");
    QTest::addColumn<bool>("ok");
    constexpr int cap = 4096;
    QTest::newRow("GET at its cap") << false << cap << true;
    QTest::newRow("GET over its cap") << false << cap + 1 << false;
    QTest::newRow("POST at its cap") << true << cap << true;
    QTest::newRow("POST over its cap") << true << cap + 1 << false;
}

// An answer longer than its call needs is not read: the call fails as on a network error, and the status its head
// said is no status of the call's.
void CloudClientTest::answerOverItsCapIsATransportError()
{
    QFETCH(bool, post);
    QFETCH(int, bodyBytes);
    QFETCH(bool, ok);
    // Has to match the cap in the data function and the number in the expected text.
    constexpr int cap = 4096;
    signInDemo();
    const QByteArray path = post ? "/api/v2/TestRecords" : "/api/v2/TestTypes";
    // The brackets and quotes take 4 bytes, so 4096 leaves 4092 for the filler and the body stays
    // valid JSON.
    const QByteArray body = "[\"" + QByteArray(bodyBytes - 4, 'x') + "\"]";
    QCOMPARE(body.size(), bodyBytes);
    m_cloud->script(path, {200, body, false});
    g_httpUrl = cloudapi::apiUrl(QString::fromLatin1(path));
    QString message;
    int out = -7;
    int status = -1;
    const QByteArray answer = post ? m_http->Post("{}", status, message, out, http_pemzo::kPostBearerJson, cap)
                                   : m_http->Get(QString(), message, out, http_pemzo::kGetStatus, cap);
    QCOMPARE(answer, ok ? body : QByteArray());
    QCOMPARE(message, ok ? QString()
                         : QStringLiteral("The request has an error, the error message:the answer is larger than "
                                          "4096 bytes"));
    // Get reports the status in `out`, 200 on success and 0 after the failure; Post leaves `out`
    // at -7 and reports in `status`, which stays -1 when the answer is too long.
    QCOMPARE(out, post ? -7 : (ok ? 200 : 0));
    QCOMPARE(status, post && ok ? 200 : -1);
    QCOMPARE(requestsTo(path).size(), 1);
}

// SigninCould takes its credentials from g_DataEngine, fetches a token and then the user's record.
// Token, owner and site are each checked both in memory and in the settings.
void CloudClientTest::signInStoresAccount()
{
    QSignalSpy results(m_hub.get(), &ServerCommunication::signinMsg);
    g_DataEngine.data_pemzo_userName = QLatin1String(CloudSim::kDemoUser);
    g_DataEngine.data_pemzo_password = QLatin1String(CloudSim::kDemoPassword);
    g_DataEngine.data_pemzo_clientId = QStringLiteral("8b1e04ac-59d2-4f7a-b3c6-72d9e1f0a485");
    QVERIFY(m_http->SigninCould());

    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0][0].toBool(), true);
    QCOMPARE(results[0][1].toString(), QString());
    QVERIFY(m_hub->m_bSigninBusy.load()); // the sign-in screen clears it
    QVERIFY(g_DataEngine.data_AccessToken.get().startsWith(QStringLiteral("tok-")));
    QCOMPARE(readSettingString(QLatin1String(settingskeys::kTopInitAccessToken)), g_DataEngine.data_AccessToken.get());
    QCOMPARE(g_DataEngine.data_accountOwner.get(), QStringLiteral("AnnLee"));
    QCOMPARE(readSettingString(QLatin1String(settingskeys::kTopInitAccountOwner)), QStringLiteral("AnnLee"));
    QCOMPARE(g_DataEngine.data_accountSiteID.load(), 12);
    // -1 is the fallback for a missing entry, so it cannot pass for a stored site.
    QCOMPARE(readSettingInt(QLatin1String(settingskeys::kTopInitAccountSiteId), -1), 12);

    const QList<CloudSimRequest> token = requestsTo(kTokenSuffix);
    QCOMPARE(token.size(), 1);
    QCOMPARE(token[0].path(), QByteArray("/tfp/") + CloudSim::kTenant + "/B2C_1A_ROPC_Auth/oauth2/v2.0/token");
    QCOMPARE(token[0].header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // Compares the whole body with the shared builder, then two decoded fields with literal text,
    // so a mistake in the builder itself would show too.
    QCOMPARE(token[0].body,
             cloudapi::tokenRequestBody(QLatin1String(CloudSim::kDemoUser), QLatin1String(CloudSim::kDemoPassword),
                                        g_DataEngine.data_pemzo_clientId.get()));
    QCOMPARE(token[0].tokenFields.value(QStringLiteral("scope")),
             QStringLiteral("openid ") + g_DataEngine.data_pemzo_clientId + QStringLiteral(" \noffline_access"));
    QCOMPARE(token[0].tokenFields.value(QStringLiteral("response_type")), QStringLiteral("token id_token"));
}

// Each row scripts one endpoint and leaves the other to answer normally. Several faults appear at
// both access levels because the text differs: level 0 gets a general sentence, level 1 the cause.
void CloudClientTest::signInOutcomes_data()
{
    QTest::addColumn<QByteArray>("endpoint"); // which answer is scripted
    QTest::addColumn<int>("status");          // 0: no answer at all
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("accessLevel");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("owner"); // after a good sign-in
    QTest::addColumn<int>("siteId");

    const QByteArray me = kMeSuffix;
    const QByteArray token = kTokenSuffix;
    // A rejected login gives an empty text, even at level 1.
    QTest::newRow("wrong password") << token << 400 << QByteArray("{\"error\":\"invalid_grant\"}") << 1 << false
                                    << QString() << QString() << 0;
    QTest::newRow("numeric token, user") << token << 200 << QByteArray("{\"access_token\":123}") << 0 << false
                                         << QStringLiteral("Login error") << QString() << 0;
    QTest::newRow("numeric token, admin")
        << token << 200 << QByteArray("{\"access_token\":123}") << 1 << false
        << QStringLiteral("Login error, error message:access_token is not string") << QString() << 0;
    QTest::newRow("malformed token answer, admin")
        << token << 200 << CloudSimAnswer::malformed().body << 1 << false
        << QStringLiteral("Login error, error message:返回数据非json格式") << QString() << 0;
    QTest::newRow("token times out, user")
        << token << 0 << QByteArray() << 0 << false << QStringLiteral("Login error") << QString() << 0;
    QTest::newRow("token times out, admin")
        << token << 0 << QByteArray() << 1 << false << timedOutText() << QString() << 0;
    // A null first name counts as empty and the sign-in succeeds; a missing last name, further
    // down, is an error.
    QTest::newRow("first name null") << me << 200
                                     << QByteArray(
                                            "{\"currentUser\":{\"firstName\":null,\"lastName\":\"Lee\",\"siteId\":12}}")
                                     << 0 << true << QString() << QStringLiteral("Lee") << 12;
    // A site number may be written with a decimal point as long as it is whole: 12.0 is taken as
    // 12, 12.5 is refused.
    QTest::newRow("site 12.0") << me << 200
                               << QByteArray(
                                      "{\"currentUser\":{\"firstName\":\"Ann\",\"lastName\":\"Lee\",\"siteId\":12.0}}")
                               << 0 << true << QString() << QStringLiteral("AnnLee") << 12;
    QTest::newRow("site 12.5, user")
        << me << 200 << QByteArray("{\"currentUser\":{\"firstName\":\"Ann\",\"lastName\":\"Lee\",\"siteId\":12.5}}")
        << 0 << false << QStringLiteral("Failed to obtain user information") << QString() << 0;
    QTest::newRow("site 12.5, admin")
        << me << 200 << QByteArray("{\"currentUser\":{\"firstName\":\"Ann\",\"lastName\":\"Lee\",\"siteId\":12.5}}")
        << 1 << false
        << QStringLiteral("Error in obtaining user information,error message:Return json data format error!")
        << QString() << 0;
    QTest::newRow("no last name, admin")
        << me << 200 << QByteArray("{\"currentUser\":{\"firstName\":\"Ann\",\"siteId\":3}}") << 1 << false
        << QStringLiteral("Error in obtaining user information,error message:返回json数据格式错误 lastName")
        << QString() << 0;
    QTest::newRow("user answer 500, user") << me << 500 << QByteArray("{}") << 0 << false
                                           << QStringLiteral("Failed to obtain user information") << QString() << 0;
    // The second value alone would be a valid token; the repeated key makes the whole answer count
    // as malformed.
    QTest::newRow("token key repeated, admin")
        << token << 200 << QByteArray(R"({"access_token":["x"],"access_token":"t","expires_in":1})") << 1 << false
        << QStringLiteral("Login error, error message:返回数据非json格式") << QString() << 0;
    // The JSON around the filler is 17 + 2 characters, so the body is 19 bytes over the cap.
    const QByteArray overCap = "{\"access_token\":\"" + QByteArray(cloudapi::kMaxAnswerBytes, 'a') + "\"}";
    QTest::newRow("token answer over its cap, user")
        << token << 200 << overCap << 0 << false << QStringLiteral("Login error") << QString() << 0;
    QTest::newRow("token answer over its cap, admin")
        << token << 200 << overCap << 1 << false
        << QStringLiteral("The request has an error, the error message:the answer is larger than 1048576 bytes")
        << QString() << 0;
}

void CloudClientTest::signInOutcomes()
{
    QFETCH(QByteArray, endpoint);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, accessLevel);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    QFETCH(QString, owner);
    QFETCH(int, siteId);
    // Status 0 stands for silence, so the short timeout has to be written before the sign-in.
    if (status == 0)
        writeSettingInt(QLatin1String(settingskeys::kTopInitPemzoTimeoutMs), kShortTimeoutMs);
    m_cloud->script(endpoint, status == 0 ? CloudSimAnswer::none() : CloudSimAnswer{status, body, false});
    g_DataEngine.g_accessLevel = accessLevel;
    // Old values are planted so that a failed sign-in which overwrote or emptied them would be
    // noticed.
    g_DataEngine.data_AccessToken = QStringLiteral("old-token");
    g_DataEngine.data_accountOwner = QStringLiteral("Before");
    g_DataEngine.data_accountSiteID = 4;
    g_DataEngine.data_pemzo_userName = QLatin1String(CloudSim::kDemoUser);
    g_DataEngine.data_pemzo_password = QLatin1String(CloudSim::kDemoPassword);
    g_DataEngine.data_pemzo_clientId = QStringLiteral("c1");
    QSignalSpy results(m_hub.get(), &ServerCommunication::signinMsg);

    QCOMPARE(m_http->SigninCould(), ok);
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0][0].toBool(), ok);
    QCOMPARE(results[0][1].toString(), text);
    if (ok) {
        QCOMPARE(g_DataEngine.data_accountOwner.get(), owner);
        QCOMPARE(g_DataEngine.data_accountSiteID.load(), siteId);
    } else {
        // Whichever step failed, owner and site keep their old values, and no owner reaches the
        // settings.
        QCOMPARE(g_DataEngine.data_accountOwner.get(), QStringLiteral("Before"));
        QCOMPARE(g_DataEngine.data_accountSiteID.load(), 4);
        QCOMPARE(readSettingString(QLatin1String(settingskeys::kTopInitAccountOwner)), QString());
    }
    // All rows on the token endpoint fail, so the old token stays, none is saved and the user's
    // record is not asked for.
    if (endpoint == kTokenSuffix) {
        QCOMPARE(g_DataEngine.data_AccessToken.get(), QStringLiteral("old-token"));
        QCOMPARE(readSettingString(QLatin1String(settingskeys::kTopInitAccessToken)), QString());
        QVERIFY(requestsTo(kMeSuffix).isEmpty());
    }
}

void CloudClientTest::passwordReachesCloudIntact()
{
    const QString user = QStringLiteral("lab+user@example.test");
    // Several of these characters would change a form body if sent as they are: & starts a new
    // field, + reads as a blank, %41 as "A". The ü checks the UTF-8 encoding as well.
    const QString password = QStringLiteral("a&b=c%41+d ü#?");
    m_cloud->addAccount(user, password, QStringLiteral("Ida"), QStringLiteral("Ng"), 9);
    g_DataEngine.data_pemzo_userName = user;
    g_DataEngine.data_pemzo_password = password;
    g_DataEngine.data_pemzo_clientId = QStringLiteral("c&1");
    QSignalSpy results(m_hub.get(), &ServerCommunication::signinMsg);
    QVERIFY(m_http->SigninCould());
    QCOMPARE(results.size(), 1);
    QCOMPARE(g_DataEngine.data_accountOwner.get(), QStringLiteral("IdaNg"));

    const QList<CloudSimRequest> token = requestsTo(kTokenSuffix);
    QCOMPARE(token.size(), 1);
    QVERIFY(!token[0].target.contains('?'));
    QCOMPARE(token[0].tokenFields.value(QStringLiteral("username")), user);
    QCOMPARE(token[0].tokenFields.value(QStringLiteral("password")), password);
    QCOMPARE(token[0].tokenFields.value(QStringLiteral("client_id")), QStringLiteral("c&1"));
    QCOMPARE(token[0].tokenFields.value(QStringLiteral("grant_type")), QStringLiteral("password"));
}

void CloudClientTest::refusedSignInGoesToHub()
{
    auto *worker = new WiFiThread;
    g_pWiFiThread = worker;
    QThread workerThread;
    worker->moveToThread(&workerThread);
    // Deletes the worker once its thread has ended; the test must not delete it itself.
    connect(&workerThread, &QThread::finished, worker, &QObject::deleteLater);
    workerThread.start();
    // With no interface the client refuses to send over HTTPS, which makes SigninCould hand the
    // sign-in to the hub.
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::Down);
    g_DataEngine.data_pemzo_userName = QLatin1String(CloudSim::kDemoUser);
    g_DataEngine.data_pemzo_password = QLatin1String(CloudSim::kDemoPassword);
    // The hub reports from the worker's thread.
    readertest::ThreadSpy results(m_hub.get(), &ServerCommunication::signinMsg);

    // The worker is held, so the flag the hand-over sets is seen before the hub's job clears it.
    QSemaphore hold;
    // Queued, so this call returns at once while the worker blocks in acquire() and cannot run the
    // hub's job.
    QMetaObject::invokeMethod(worker, [&hold] { hold.acquire(); }, Qt::QueuedConnection);
    // false here means handed over, not failed: the busy flag is set and the outcome comes later
    // through signinMsg.
    QVERIFY(!m_http->SigninCould());
    QVERIFY(m_hub->m_bSigninBusy.load());
    hold.release();
    // The hub's job 73 signs in over the module, whose link does not open here.
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, kDeadlineMs);
    QCOMPARE(results.at(0).at(0).toBool(), false);
    QCOMPARE(results.at(0).at(1).toString(), QStringLiteral("Poor network connectivity, connection timeout"));
    // Polled, because the job clears the flag on the worker's thread and perhaps only after its
    // report has arrived.
    QTRY_VERIFY_WITH_TIMEOUT(!m_hub->m_bSigninBusy.load(), kDeadlineMs);
    QVERIFY(m_cloud->received().isEmpty());

    workerThread.quit();
    QVERIFY(workerThread.wait(kDeadlineMs));
    g_pWiFiThread = nullptr;
}

void CloudClientTest::groupIdAnswers_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("qc");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::newRow("id") << QByteArray("{\"id\":17}") << false << true << QString();
    QTest::newRow("verification id") << QByteArray("{\"id\":17}") << true << true << QString();
    QTest::newRow("id as text") << QByteArray("{\"id\":\"17\"}") << false << false
                                << QStringLiteral("eturn json data format error id is not int");
    QTest::newRow("id 17.5") << QByteArray("{\"id\":17.5}") << true << false
                             << QStringLiteral("eturn json data format error id is not int");
    QTest::newRow("no id") << QByteArray("{\"Id\":17}") << false << false
                           << QStringLiteral("Return json data format error id");
    QTest::newRow("empty") << QByteArray() << false << false << QStringLiteral("接口通讯故障");
    QTest::newRow("not json") << QByteArray("{\"id\":") << false << false << QStringLiteral("返回数据非json格式");
}

void CloudClientTest::groupIdAnswers()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, qc);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QVERIFY(SqlOperation::openDatabase());
    QString got;
    // `qc` picks the parser and, below, the matching lookup. 5 is the local group and 17 the
    // cloud's number for it; after a refused reply the lookup has to fail and leave -1 untouched.
    const bool stored = qc ? m_http->parseHttpData_pemzo_getGroupID_qc(reply, got, 5)
                           : m_http->parseHttpData_pemzo_getGroupID(reply, got, 5);
    QCOMPARE(stored, ok);
    QCOMPARE(got, message);
    int netGroupID = -1;
    QCOMPARE(qc ? SqlOperation::selectNetGroupID_qc(5, netGroupID) : SqlOperation::selectNetGroupID(5, netGroupID), ok);
    QCOMPARE(netGroupID, ok ? 17 : -1);
    SqlOperation::closeDatabase();
}

void CloudClientTest::noSecretInLogs()
{
    SysInit(); // makes the settings file its owner's alone, as at every start
    // SysInit loads the cloud address from the settings, so the client is pointed at the test
    // cloud again afterwards.
    pointAt(*m_cloud, m_ca.caCertificate);
    readertest::LogCapture log;
    QSignalSpy results(m_hub.get(), &ServerCommunication::signinMsg);
    g_DataEngine.g_accessLevel = 1;
    g_DataEngine.data_pemzo_userName = QLatin1String(CloudSim::kDemoUser);
    g_DataEngine.data_pemzo_password = QLatin1String(CloudSim::kDemoPassword);
    g_DataEngine.data_pemzo_clientId = QStringLiteral("c1");
    QVERIFY(m_http->SigninCould());
    const QString token = g_DataEngine.data_AccessToken;
    // The second sign-in fails with another password, so that the log lines of a failure are
    // searched for a secret too.
    g_DataEngine.data_pemzo_password = QStringLiteral("Wrong-Secret-9");
    QVERIFY(!m_http->SigninCould());
    QCOMPARE(results.size(), 2);

    // A bearer request logs its headers too.
    int status = -1;
    int out = 0;
    QString message;
    g_httpUrl = cloudapi::apiUrl(QStringLiteral("/api/v2/TestRecords"));
    // The failed sign-in left the first token in place, so this request is accepted with it.
    m_http->Post("{\"password\":\"Wrong-Secret-9\"}", status, message, out, http_pemzo::kPostBearerJson);
    QCOMPARE(status, 201);

    const QString text = log.text();
    // These lines have to be there first: without them, a log with no secret in it would prove
    // nothing.
    for (const QString &line : {QStringLiteral("Url: "), QStringLiteral("Request Header:Authorization:"),
                                QStringLiteral("Request Body:"), QStringLiteral("StatusCode:")})
        QVERIFY2(text.contains(line), qPrintable(line));
    QVERIFY(!token.isEmpty());
    // The percent-encoded password is searched for too, as that is its form in the token request's
    // body.
    for (const QString &secret : {token, QString(QLatin1String(CloudSim::kDemoPassword)),
                                  QString::fromLatin1(QUrl::toPercentEncoding(QLatin1String(CloudSim::kDemoPassword))),
                                  QStringLiteral("Wrong-Secret-9")})
        QVERIFY2(!text.contains(secret), qPrintable(text));

    const QString settingsFile = QSettings().fileName();
    // The token does stand in the settings as plain text, so the file may not be open to group or
    // others: the masked permission bits have to be empty.
    QCOMPARE(readSettingString(QLatin1String(settingskeys::kTopInitAccessToken)), token);
    QCOMPARE(QFile::permissions(settingsFile) &
                 (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
             QFileDevice::Permissions());
}

// What the run command does: the cloud-sim program writes the root's cloud settings where the root has none of
// its own, and the reader, started on those settings, signs in with the demo account it printed.
void CloudClientTest::desktopCloudProgramPointsTheReaderAtItself()
{
    // Removed because the program fills in only what is missing; the tenant is given a value to
    // show that it is left alone.
    QSettings().remove(QLatin1String(settingskeys::kTopInitHttpIp));
    QSettings().remove(QLatin1String(settingskeys::kTopInitPemzoIdentityHost));
    QSettings().remove(QLatin1String(settingskeys::kTopInitPemzoCaFile));
    writeSettingString(QLatin1String(settingskeys::kTopInitPemzoTenant), QStringLiteral("own.example"));
    const QString settingsFile = QSettings().fileName();

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(CLOUD_SIM_PROGRAM),
                  {QStringLiteral("--ca-dir"), m_root->file(QStringLiteral("/etc/cloud-ca")),
                   QStringLiteral("--reader-settings"), settingsFile});
    QVERIFY(program.waitForStarted(kDeadlineMs));
    // The program runs as a separate process, so the CA entry is polled for as the sign that it
    // has written the settings.
    QTRY_VERIFY_WITH_TIMEOUT(!readSettingString(QLatin1String(settingskeys::kTopInitPemzoCaFile)).isEmpty(),
                             kDeadlineMs);
    QCOMPARE(readSettingString(QLatin1String(settingskeys::kTopInitPemzoTenant)), QStringLiteral("own.example"));
    writeSettingString(QLatin1String(settingskeys::kTopInitPemzoTenant), QLatin1String(CloudSim::kTenant));

    SysInit();
    QVERIFY(g_DataEngine.data_httpURL.get().startsWith(QStringLiteral("https://localhost:")));
    // The address is the program's, not that of the cloud in this process; the check on m_cloud at
    // the end confirms that nothing arrived there.
    QVERIFY(g_DataEngine.data_httpURL != m_cloud->testRecordsUrl());
    QSignalSpy results(m_hub.get(), &ServerCommunication::signinMsg);
    g_DataEngine.data_pemzo_userName = QLatin1String(CloudSim::kDemoUser);
    g_DataEngine.data_pemzo_password = QLatin1String(CloudSim::kDemoPassword);
    g_DataEngine.data_pemzo_clientId = QStringLiteral("c1");
    QVERIFY(m_http->SigninCould());
    QCOMPARE(results.size(), 1);
    QCOMPARE(g_DataEngine.data_accountOwner.get(), QStringLiteral("AnnLee"));
    QVERIFY(m_cloud->received().isEmpty());

    program.terminate();
    QVERIFY(program.waitForFinished(kDeadlineMs));
}

READER_CORE_TEST_MAIN(CloudClientTest)
#include "tst_cloudclient.moc"
