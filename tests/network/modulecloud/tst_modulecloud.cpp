// The cloud calls over the Wi-Fi module's socket: the simulated module on a pseudo-terminal terminates the TLS
// to the loopback test cloud. Sign-in, the site's items, the test types and the record uploads are called as
// the hub's jobs call them; the end-to-end case goes from the cloud worker through the hub's jobs, and the
// wired upload from the online-check worker.
#include "cloud-sim/cloudsim.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "core/uploadslot.h"
#include "database/sqloperation.h"
#include "logcapture.h"
#include "network/http_pemzo.h"
#include "network/httpsocket.h"
#include "network/modulecloud.h"
#include "network/netsleep.h"
#include "network/servercommunication.h"
#include "network/serverthread.h"
#include "network/wificmd.h"
#include "network/wifithread.h"
#include "platform/networkprobe.h"
#include "simulatedwifimodule.h"
#include "testroot.h"
#include "threadspy.h"
#include "uploadgates.h"
#include "wifireadloop.h"

#include "core/qcrecord.h"
#include "core/testrecord.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using platform::NetworkProbe;

// Runs ModuleCloud, the hub and two worker threads against a local cloud that logs what it
// receives, then compares that log with the hub's signals, the database marks and the global
// state. The cloud and its certificate live for the whole run, while the data root, database and
// simulated module are rebuilt around every case. Cases share g_DataEngine, so init() puts its
// fields back to known values first. An upload case goes through a fixed order: get a token, store
// the record, copy it into an upload buffer, claim the slot, then call the upload. The data tables
// give the requests expected in order, so an extra or missing call fails a case even when its
// final result is right.
Q_DECLARE_METATYPE(CloudSimAnswer)

namespace {

// Upper limit in milliseconds for waits on other threads. The waiting macros return as soon as
// their condition holds, so a generous value costs time in a failing case alone.
constexpr int kDeadlineMs = 60000;
// Module dialogues and HTTP polls at half their length: an unanswered GET ends after 6 s, and a module answer
// may take up to 0.9 s (twelve 75 ms polls) on a loaded machine.
constexpr double kSleepScale = 0.5;
// Group number that init() puts into the stored record. Cases that map it to 700 beforehand expect
// no group request, and the others expect the upload to create the group first.
constexpr int kGroup = 41;
// These suffixes are compared with the end of a request path. The leading slash matters:
// "/api/v2/GroupedTestRecords" ends with "TestRecords" but not with "/api/v2/TestRecords", so a
// group request is not taken for a record request.
const QByteArray kTokenSuffix = CloudSim::kTokenPath;
const QByteArray kGroupSuffix = "/api/v2/GroupedTestRecords";
const QByteArray kRecordsSuffix = "/api/v2/TestRecords";
const QByteArray kMeSuffix = "/api/v2/Users/me";
const QByteArray kSiteSuffix = "/api/v2/sites/12";
const QByteArray kTypesSuffix = "/api/v2/TestTypes";

// Builds an ordinary reply with both trailing flags off. The case that needs silence uses
// CloudSimAnswer::none() instead.
CloudSimAnswer answer(int status, const QByteArray &body)
{
    return {status, body, false, false};
}

// Site items as "item:qrActive" in item order.
QString siteItems()
{
    QList<int> ids;
    SqlOperation::selectAllSiteInfoItem(ids);
    // Sorting makes the text independent of the order in which the database returns its rows, so
    // it can be compared with a literal such as "5:0 6:1".
    std::sort(ids.begin(), ids.end());
    QStringList shown;
    for (const int id : qAsConst(ids)) {
        // Reset for each item, so the value of the previous one cannot carry over if the query
        // leaves it untouched.
        bool qrActive = false;
        SqlOperation::getSiteInfoItem_qrActiveState(id, qrActive);
        shown << QStringLiteral("%1:%2").arg(id).arg(qrActive ? 1 : 0);
    }
    return shown.join(QLatin1Char(' '));
}

// Claims the upload slot as a job would before an upload. The value is a record id or one of the
// negative markers that slotRules() tries. The guard holds the slot's mutex until claim() has
// returned.
uint32_t claimSlot(bool qc, int32_t value)
{
    UploadSlot slot = qc ? UploadSlot::qcRecords() : UploadSlot::records();
    QMutexLocker guard(&slot.mutex);
    return slot.claim(value);
}

} // namespace

// Holds the objects that outlive one case and those rebuilt by init(). Qt Test calls init() and
// cleanup() around every data row, so a row cannot rely on a token, record or setting left by the
// row before it.
class ModuleCloudTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void signIn_data();
    void signIn();
    void tokenRequestIsMultipart();
    void closedLinkReportsTimeout_data();
    void closedLinkReportsTimeout();
    void itemAnswers_data();
    void itemAnswers();
    void uploadOutcomes_data();
    void uploadOutcomes();
    void slotRules_data();
    void slotRules();
    void verificationUpload_data();
    void verificationUpload();
    void refusedJobsRunOverModule();
    void wiredUpload_data();
    void wiredUpload();

private:
    void renewToken();
    int64_t storeRecord();
    // The path suffixes of the requests the cloud received, as "token", "me", "group", "record", "site", "types".
    QStringList requestKinds() const;

    // Declared ahead of the cloud so that it is destroyed after it: members go in reverse order,
    // and the certificate files stay on disk while the cloud exists.
    QTemporaryDir m_caDir;
    TestCaFiles m_ca;
    std::unique_ptr<CloudSim> m_cloud;
    // Borrowed from ServerCommunication::instance() and not deleted here.
    ServerCommunication *m_hub = nullptr;
    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<network::ScopedSleepScale> m_scale;
    std::unique_ptr<readertest::SimulatedWifiModule> m_module;
    // Belongs to m_module. It is valid from the end of init() until cleanup() drops the module and
    // clears this pointer.
    WiFiThread *m_worker = nullptr;
    TestRecordStruct m_lines[kResultsPerCard];
    // A flat curve of zeros, enough for the calls that need one, since no case checks its values.
    int32_t m_curve[kCurvePoints] = {};
};

void ModuleCloudTest::initTestCase()
{
    // The certificates come first because the cloud is built from them, and init() hands the same
    // CA to the settings and to the simulated module.
    m_ca = makeTestCa(m_caDir.filePath(QStringLiteral("ca")));
    QVERIFY(m_ca.isValid());
    m_cloud = std::make_unique<CloudSim>(m_ca);
    QVERIFY(m_cloud->isListening());
    // The process's hub, made in the test's main thread: the test-type store reports through it.
    m_hub = ServerCommunication::instance();
    // A stopped timer cannot fire while a later case runs the event loop, which would mix its work
    // with the requests and signals being counted.
    m_hub->countTimer()->stop();
    // Code that goes through the global pointer must meet the same hub as the signal spies, or its
    // reports would go unseen.
    g_pServerCommunication = m_hub;
}

void ModuleCloudTest::init()
{
    // The data root precedes the database and the settings written below. cleanup() undoes this in
    // reverse, closing the database before it drops the root.
    m_root = std::make_unique<readertest::TestRoot>();
    QVERIFY(SqlOperation::openDatabase());
    readertest::resetNetworkState();
    m_scale = std::make_unique<network::ScopedSleepScale>(kSleepScale);
    SERVER_WAIT_RES.store(kServerIdle);

    CDataEngine &e = g_DataEngine;
    e.data_wifi = 1;
    e.data_httpURL = m_cloud->testRecordsUrl();
    writeSettingString(QLatin1String(settingskeys::kTopInitPemzoIdentityHost), m_cloud->host());
    writeSettingString(QLatin1String(settingskeys::kTopInitPemzoTenant), QLatin1String(CloudSim::kTenant));
    writeSettingString(QLatin1String(settingskeys::kTopInitPemzoCaFile), m_ca.caCertificate);
    e.g_accessLevel = 0;
    e.data_AccessToken.clear();
    e.data_accountOwner.clear();
    // Matches the 12 at the end of kSiteSuffix, so the site request can be recognised and
    // scripted.
    e.data_accountSiteID = 12;
    // Two sets of credentials are filled. Sign-in takes the data_pemzo_ fields, while the renewal
    // of a token before an upload takes the data_cloud ones, so a case that changes the account
    // has to set the pair that its call uses.
    e.data_cloudUserName = QLatin1String(CloudSim::kDemoUser);
    e.data_cloudPassword = QLatin1String(CloudSim::kDemoPassword);
    e.data_cloudClientID = QStringLiteral("8b1e04ac-59d2-4f7a-b3c6-72d9e1f0a485");
    e.data_pemzo_userName = e.data_cloudUserName;
    e.data_pemzo_password = e.data_cloudPassword;
    e.data_pemzo_clientId = e.data_cloudClientID;
    e.data_bUploadFailed = 0;
    // A start value that is neither a record id nor one of the slot markers -1 and -3 used below.
    // A case can thus tell an upload that wrote -1 from one that wrote nothing.
    e.data_lastUploadedID = -2;
    e.data_lastUploadedID_qc = -2;
    e.data_RecordID.store(UploadSlot::kIdle);
    e.data_RecordID_qc.store(UploadSlot::kIdle);
    // The hub outlives the cases, so a busy flag left set by a failed case would carry over into
    // the next one.
    m_hub->m_bSigninBusy.store(false);
    m_hub->m_bItemListBusy.store(false);
    m_hub->m_bSiteInfoBusy.store(false);
    m_hub->m_bVersionBusy.store(false);
    m_hub->setSendSrc(-1); // selected again by the calls that open the link

    // Made after the settings above, so the worker starts with the loopback addresses and the test
    // CA in place. The worker pointer is fetched once the start has succeeded.
    m_module = std::make_unique<readertest::SimulatedWifiModule>(m_ca.caCertificate);
    QVERIFY(m_module->start());
    m_worker = m_module->worker();

    for (TestRecordStruct &line : m_lines)
        line = TestRecordStruct();
    // The same number is looked up among the stored test types and expected as testTypeId in the
    // uploaded body.
    m_lines[0].ItemID = 31;
    m_lines[0].RetNum = 1;
    m_lines[0].TestTime = QStringLiteral("2026-05-01 10:20:30");
    m_lines[0].TestResult.RetValid = 1;
    m_lines[0].CusInfo.SampleNum = kGroup;
    m_cloud->clearReceived();
}

void ModuleCloudTest::cleanup()
{
    // The worker is stopped before the database closes, because uploads run in its thread and
    // write their marks there.
    QVERIFY(m_module->stop(kDeadlineMs));
    m_module.reset();
    m_worker = nullptr;
    // Undoes the forced "down" state of refusedJobsRunOverModule(), which would otherwise stay in
    // force for the cases after it.
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::System);
    g_netOK.store(0);
    m_scale.reset();
    SqlOperation::closeDatabase();
    m_root.reset();
}

// Gets a real token over the module for cases whose subject is the upload. The link is aimed at
// the token address and the module chosen as the send path before the login, since init() left no
// path selected.
void ModuleCloudTest::renewToken()
{
    g_DataEngine.data_moduleUrl = cloudapi::tokenUrl();
    m_worker->resetIP();
    m_hub->setSendSrc(WIFI_M);
    QByteArray reply;
    QVERIFY(velmora_loginWithSettings(reply));
    QVERIFY(!g_DataEngine.data_AccessToken.isEmpty());
    // Drops the login's own request from the log. Without this, a case that expects just "record"
    // would see "token" in front of it.
    m_cloud->clearReceived();
}

int64_t ModuleCloudTest::storeRecord()
{
    int64_t id = -1;
    if (!SqlOperation::addTestRecord(m_lines, kResultsPerCard, 0, m_curve, id))
        return -1;
    m_lines[0].id = id;
    return id;
}

QStringList ModuleCloudTest::requestKinds() const
{
    const QList<QPair<QByteArray, QString>> kinds = {
        {kTokenSuffix, QStringLiteral("token")}, {kMeSuffix, QStringLiteral("me")},
        {kGroupSuffix, QStringLiteral("group")}, {kRecordsSuffix, QStringLiteral("record")},
        {kSiteSuffix, QStringLiteral("site")},   {kTypesSuffix, QStringLiteral("types")}};
    QStringList shown;
    for (const CloudSimRequest &request : m_cloud->received()) {
        // Starts as the raw path, so a request to an unexpected address appears in the failed
        // comparison instead of being dropped. The kinds come out in the order the cloud received
        // them.
        QString kind = QString::fromLatin1(request.path());
        for (const auto &entry : kinds) {
            if (request.path().endsWith(entry.first))
                kind = entry.second;
        }
        shown << kind;
    }
    return shown;
}

void ModuleCloudTest::signIn_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("tokenAnswer"); // scripted, when not empty
    QTest::addColumn<QByteArray>("meAnswer");    // scripted, when not empty
    // At level 0 the user gets a general text; at level 1 the same failure can carry its reason,
    // as the two rows without expires_in show.
    QTest::addColumn<int>("accessLevel");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("requests");

    const QString user = QLatin1String(CloudSim::kDemoUser);
    const QString password = QLatin1String(CloudSim::kDemoPassword);
    const QStringList both{QStringLiteral("token"), QStringLiteral("me")};
    const QStringList tokenOnly{QStringLiteral("token")};
    const QByteArray noExpiry = "{\"access_token\":\"fresh\",\"token_type\":\"Bearer\"}";
    // With both scripted answers empty the cloud replies by itself: the token first, then the
    // user's details.
    QTest::newRow("signed in") << user << password << QByteArray() << QByteArray() << 0 << true << QString() << both;
    QTest::newRow("no expires_in, user") << user << password << noExpiry << QByteArray() << 0 << false
                                         << QStringLiteral("Login error") << tokenOnly;
    QTest::newRow("no expires_in, administrator")
        << user << password << noExpiry << QByteArray() << 1 << false
        << QStringLiteral("Login error, error message:返回json数据格式错误") << tokenOnly;
    // The report carries an empty text here even for an administrator, unlike the malformed
    // answers around it.
    QTest::newRow("wrong password, 400") << user << QStringLiteral("wrong") << QByteArray() << QByteArray() << 1
                                         << false << QString() << tokenOnly;
    // A siteId sent as the text "12" is refused although the number 12 would pass. Both requests
    // are still expected, because the fault shows up in the second answer.
    QTest::newRow("site id as text")
        << user << password << QByteArray()
        << QByteArray("{\"currentUser\":{\"firstName\":\"Ann\",\"lastName\":\"Lee\",\"siteId\":\"12\"}}") << 1 << false
        << QStringLiteral("Failed to obtain user information!") << both;
    // The empty request list means the sign-in is refused before anything is sent. CR LF separates
    // the lines of a multipart form, so such a password could not go in unchanged without touching
    // its structure.
    QTest::newRow("line break in the password") << user << QStringLiteral("a\r\nb") << QByteArray() << QByteArray() << 0
                                                << false << QStringLiteral("Login error") << QStringList();
    // Refused with a word to the user at every level, never cut to fit.
    const QString tooLong =
        QStringLiteral("User name or password too long to sign in over Wi-Fi. Each holds at most 49 "
                       "characters; an accented or non-Latin letter counts as two, a Chinese "
                       "character as three.");
    // The limit counts UTF-8 bytes and not characters: 25 letters of 2 bytes each make 50, one
    // over the limit, although 25 characters look well within it.
    QTest::newRow("password over 49 bytes")
        << user << QString(25, QChar(0x00e4)) << QByteArray() << QByteArray() << 0 << false << tooLong << QStringList();
    // 47 letters of one byte plus one Chinese character of 3 bytes make 50, again one over. Level
    // 1 shows that the text does not change with the access level.
    QTest::newRow("user name over 49 bytes, administrator")
        << QString(47, QLatin1Char('u')) + QString::fromUtf8("密") << password << QByteArray() << QByteArray() << 1
        << false << tooLong << QStringList();
    // The second access_token would be usable by itself. The row expects the whole answer to be
    // refused as not being JSON, rather than one of the two values being picked.
    QTest::newRow("token key repeated, administrator")
        << user << password << QByteArray(R"({"access_token":["x"],"access_token":"t","expires_in":1})") << QByteArray()
        << 1 << false << QStringLiteral("Login error, error message:返回数据非json格式") << tokenOnly;
    // Refused as soon as its length shows: the exchange fails as one without an answer does.
    QTest::newRow("token answer over its cap")
        << user << password
        << "{\"access_token\":\"" + QByteArray(cloudapi::kMaxAnswerBytes, 'a') + "\",\"expires_in\":1}" << QByteArray()
        << 1 << false << QStringLiteral("Poor network connectivity, connection timeout") << tokenOnly;
}

void ModuleCloudTest::signIn()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QByteArray, tokenAnswer);
    QFETCH(QByteArray, meAnswer);
    QFETCH(int, accessLevel);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    QFETCH(QStringList, requests);
    CDataEngine &e = g_DataEngine;
    e.g_accessLevel = accessLevel;
    // A recognisable old value, so the end of the case can tell a replaced token from one left
    // alone.
    e.data_AccessToken = QStringLiteral("old");
    e.data_pemzo_userName = user;
    e.data_pemzo_password = password;
    if (!tokenAnswer.isEmpty())
        m_cloud->script(kTokenSuffix, answer(200, tokenAnswer));
    if (!meAnswer.isEmpty())
        m_cloud->script(kMeSuffix, answer(200, meAnswer));
    QSignalSpy reports(m_hub, &ServerCommunication::signinMsg);

    QCOMPARE(ModuleCloud::SigninCould(), ok);
    // Success and failure alike must report exactly once; a second signal would show the user two
    // results for one sign-in.
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.at(0).at(0).toBool(), ok);
    QCOMPARE(reports.at(0).at(1).toString(), text);
    QCOMPARE(requestKinds(), requests);
    if (ok) {
        // First and last name are joined without a space, and the result must also reach the saved
        // setting checked below.
        QCOMPARE(e.data_accountOwner.get(), QStringLiteral("AnnLee"));
        QCOMPARE(e.data_accountSiteID.load(), 12);
        QCOMPARE(readSettingString(QLatin1String(settingskeys::kTopInitAccountOwner)), QStringLiteral("AnnLee"));
    }
    // Two requests mean the token answer was accepted. The new token then stays even if the user's
    // details are refused, as in the row with the site id as text; in the other rows the old token
    // must survive.
    if (requests.size() == 2) {
        QVERIFY(e.data_AccessToken.get().startsWith(QLatin1String("tok-")));
        QCOMPARE(m_cloud->received().at(1).header("Authorization"), "Bearer " + e.data_AccessToken.get().toUtf8());
    } else {
        QCOMPARE(e.data_AccessToken.get(), QStringLiteral("old"));
    }
}

// The form as the token endpoint receives it, and a password with "&" and letters beyond ASCII that signs in
// and then renews the token before an upload.
void ModuleCloudTest::tokenRequestIsMultipart()
{
    // The "&" and "=" would split a URL-encoded form if left unescaped, and the accented letters
    // take more than one byte, so these values show whether the form carries raw UTF-8.
    const QString user = QStringLiteral("lab&co@lumoreader.test");
    const QString password = QStringLiteral("Pä&ß wört=1");
    m_cloud->addAccount(user, password);
    CDataEngine &e = g_DataEngine;
    e.data_pemzo_userName = user;
    e.data_pemzo_password = password;
    // Set up before the sign-in, so that the lines logged during the exchange are captured for the
    // secrecy checks below.
    readertest::LogCapture log;
    QVERIFY(ModuleCloud::SigninCould());

    const CloudSimRequest token = m_cloud->received().at(0);
    const QByteArray type = token.header("Content-Type");
    QVERIFY(type.startsWith("multipart/form-data; boundary=------"));
    // The first "=" in the header is the one after "boundary", so everything behind it is the
    // boundary itself. Its first six characters are hyphens, and the rest has to parse as a
    // decimal number.
    const QByteArray boundary = type.mid(type.indexOf('=') + 1);
    bool number = false;
    boundary.mid(6).toLongLong(&number);
    QVERIFY(number);
    QByteArray expected;
    const QList<QPair<QByteArray, QByteArray>> parts = {
        {"username", user.toUtf8()},
        {"password", password.toUtf8()},
        {"scope", "openid " + e.data_cloudClientID.get().toUtf8() + " offline_access"},
        {"client_id", e.data_cloudClientID.get().toUtf8()},
        {"response_type", "token id_token"},
        {"grant_type", "password"}};
    // In the body a delimiter is the boundary with two more hyphens in front, so it starts with
    // eight. The parts are compared byte for byte and in this order, so swapping two fields in the
    // request fails the test.
    for (const auto &part : parts)
        expected += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + part.first + "\"\r\n\r\n" +
                    part.second + "\r\n";
    // The last delimiter also ends in two hyphens, which is how multipart marks the end of the
    // form.
    expected += "--" + boundary + "--\r\n";
    QCOMPARE(token.body, expected);
    // The module link carried the header as written, with its space after the colon.
    QVERIFY(
        m_module->sim().linkData().contains("\r\nContent-Type: multipart/form-data; boundary=" + boundary + "\r\n"));
    // The token reached no log line.
    QVERIFY(!log.text().contains(e.data_AccessToken));
    QVERIFY(!log.text().contains(password));

    // The saved account renews an empty token before the upload.
    e.data_cloudUserName = user;
    e.data_cloudPassword = password;
    // An empty token makes the upload fetch one first. Adding the group beforehand keeps the
    // expected list down to "token" and "record".
    e.data_AccessToken.clear();
    QVERIFY(SqlOperation::addGroupID(kGroup, 700));
    const int64_t id = storeRecord();
    QVERIFY(id > 0);
    std::copy(m_lines, m_lines + kResultsPerCard, e.data_reuploadRecord);
    // The slot holds 32 bits, hence the narrowing of the 64-bit row id.
    claimSlot(false, int32_t(id));
    m_cloud->clearReceived();
    ModuleCloud::UploadRecordGPRS_HTTP(1, 1);
    QCOMPARE(requestKinds(), (QStringList{QStringLiteral("token"), QStringLiteral("record")}));
    // Read from the fields as the cloud parsed them, so the renewal is shown to carry the same
    // password intact through its own set of credentials.
    QCOMPARE(m_cloud->received().at(0).tokenFields.value(QStringLiteral("password")), password);
    QCOMPARE(readertest::uploadedMark("TestRecord", id), ModuleCloud::kUploadedMark);
}

void ModuleCloudTest::closedLinkReportsTimeout_data()
{
    QTest::addColumn<QString>("call");
    QTest::newRow("sign-in") << QStringLiteral("sign-in");
    QTest::newRow("site") << QStringLiteral("site");
    QTest::newRow("test types") << QStringLiteral("types");
}

void ModuleCloudTest::closedLinkReportsTimeout()
{
    QFETCH(QString, call);
    // Listening on a free port and closing it again yields an address where a connection finds no
    // listener, without fixing a port number that might be in use.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const QString host = QStringLiteral("localhost:%1").arg(closed.serverPort());
    closed.close();
    // Both addresses are redirected, since sign-in goes to the identity host while the site and
    // test-type calls belong to the API. The running test cloud must then receive nothing, as the
    // last check confirms.
    writeSettingString(QLatin1String(settingskeys::kTopInitPemzoIdentityHost), host);
    g_DataEngine.data_httpURL = QStringLiteral("https://%1/api/v2/TestRecords").arg(host);
    const QString timeout = QStringLiteral("Poor network connectivity, connection timeout");

    if (call == QLatin1String("sign-in")) {
        QSignalSpy reports(m_hub, &ServerCommunication::signinMsg);
        QVERIFY(!ModuleCloud::SigninCould());
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.at(0).at(1).toString(), timeout);
    } else if (call == QLatin1String("site")) {
        QSignalSpy reports(m_hub, &ServerCommunication::getSiteInfoFinish);
        ModuleCloud::GetSiteInfo();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.at(0).at(0).toBool(), false);
        QCOMPARE(reports.at(0).at(1).toString(), timeout);
    } else {
        QSignalSpy reports(m_hub, &ServerCommunication::GetCaliDataFinished);
        int status = -1;
        QVERIFY(!ModuleCloud::GetItemInfo(status));
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.at(0).at(0).toString(), timeout);
    }
    QVERIFY(m_cloud->received().isEmpty());
}

void ModuleCloudTest::itemAnswers_data()
{
    QTest::addColumn<QByteArray>("suffix");
    QTest::addColumn<CloudSimAnswer>("reply"); // status 0: the cloud's own answer
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("site"); // the site table after the call

    // The same two items that itemAnswers() stores before the call, so this value means the table
    // was left untouched.
    const QString old = QStringLiteral("5:0 6:1");
    QTest::newRow("site: empty list keeps the tables")
        << kSiteSuffix << answer(200, "{\"availableTestTypes\":[]}") << true << QString() << old;
    // Three rules in one answer: 31 has no qrActive and counts as true, the id "7" is text and is
    // skipped, and 8 keeps its explicit false. The old items 5 and 6 are replaced, which gives
    // "8:0 31:1".
    QTest::newRow("site: missing qrActive requires the code, text id passed over")
        << kSiteSuffix
        << answer(200, "{\"availableTestTypes\":[{\"testTypeId\":31},{\"testTypeId\":\"7\"},"
                       "{\"testTypeId\":8,\"qrActive\":false}]}")
        << true << QString() << QStringLiteral("8:0 31:1");
    QTest::newRow("site: list as an object")
        << kSiteSuffix << answer(200, "{\"availableTestTypes\":{\"testTypeId\":8}}") << false
        << QStringLiteral("Get site info error") << old;
    QTest::newRow("site: not JSON") << kSiteSuffix << answer(200, "<html>") << false
                                    << QStringLiteral("Get site info error") << old;
    // A connection that opens but brings no answer gives the site error text, not the timeout text
    // that closedLinkReportsTimeout() expects from a refused one.
    QTest::newRow("site: no answer") << kSiteSuffix << CloudSimAnswer::none() << false
                                     << QStringLiteral("Get site info error") << old;
    QTest::newRow("types: stored") << kTypesSuffix << answer(0, QByteArray()) << true
                                   << QStringLiteral("Download completed") << old;
    QTest::newRow("types: not JSON") << kTypesSuffix << answer(200, "{\"data\":[") << false
                                     << QStringLiteral("Get test types error!") << old;
    // Valid JSON without the array makes the call return true, yet the text reports an error and
    // nothing is stored. The text lacks the exclamation mark of the row above, so the two are easy
    // to confuse.
    QTest::newRow("types: no data array")
        << kTypesSuffix << answer(200, "{\"items\":[]}") << true << QStringLiteral("Get test types error") << old;
}

void ModuleCloudTest::itemAnswers()
{
    QFETCH(QByteArray, suffix);
    QFETCH(CloudSimAnswer, reply);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    QFETCH(QString, site);
    // Gives the tables known contents, so that an update, an unchanged list and an emptied one can
    // be told apart.
    QVERIFY(SqlOperation::rebuildSiteItemTables({{5, false}, {6, true}}));
    g_DataEngine.data_AccessToken = QStringLiteral("site-token");
    // A silent answer has to be scripted as well, so the status alone cannot decide whether the
    // cloud is left to reply by itself.
    if (reply.status != 0 || reply.silent)
        m_cloud->script(suffix, reply);

    if (suffix == kSiteSuffix) {
        QSignalSpy reports(m_hub, &ServerCommunication::getSiteInfoFinish);
        ModuleCloud::GetSiteInfo();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.at(0).at(0).toBool(), ok);
        QCOMPARE(reports.at(0).at(1).toString(), text);
        QCOMPARE(m_cloud->received().constLast().header("Authorization"), QByteArray("Bearer site-token"));
        QCOMPARE(SERVER_WAIT_RES.load(), kServerIdle);
    } else {
        QSignalSpy reports(m_hub, &ServerCommunication::GetCaliDataFinished);
        int status = -1;
        QCOMPARE(ModuleCloud::GetItemInfo(status), ok);
        // The HTTP status stays 200 even when the body cannot be parsed, so callers have to look
        // at the return value and the reported text too.
        QCOMPARE(status, 200);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.at(0).at(0).toString(), text);
        // The test-type request goes out without an Authorization header although a token is set,
        // unlike the site request above.
        QCOMPARE(m_cloud->received().constLast().header("Authorization"), QByteArray());
        int stored = 0;
        QVERIFY(SqlOperation::getCaliDataCount_pemzo(stored, 31));
        // The text decides the expected count because the return value cannot: the row without a
        // data array also returns true but stores nothing.
        QCOMPARE(stored, text == QLatin1String("Download completed") ? 1 : 0);
    }
    QCOMPARE(siteItems(), site);
}

void ModuleCloudTest::uploadOutcomes_data()
{
    QTest::addColumn<QString>("token"); // "none", "valid" or "stale"
    QTest::addColumn<bool>("groupKnown");
    QTest::addColumn<QList<int>>("groupStatuses");  // scripted answers in order
    QTest::addColumn<QList<int>>("recordStatuses"); // scripted answers in order
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<bool>("accepted");

    const QString token = QStringLiteral("token");
    const QString group = QStringLiteral("group");
    const QString record = QStringLiteral("record");
    // No 401 is needed to start a renewal here; the empty token is noticed before the record is
    // sent, so the record goes out once.
    QTest::newRow("empty token renews first, then one upload")
        << "none" << true << QList<int>() << QList<int>() << QStringList{token, record} << true;
    QTest::newRow("known group, 200") << "valid" << true << QList<int>() << QList<int>{200} << QStringList{record}
                                      << true;
    // Nothing is scripted, so the cloud's own acceptance applies, while the row above scripts a
    // 200. Both statuses must count as success.
    QTest::newRow("known group, 201") << "valid" << true << QList<int>() << QList<int>() << QStringList{record} << true;
    // The cloud rejects the unknown token itself. The upload fetches a new one and sends the same
    // record again.
    QTest::newRow("401 renews and retries once")
        << "stale" << true << QList<int>() << QList<int>() << QStringList{record, token, record} << true;
    // Scripted 401s answer both attempts, so even the fresh token is refused. The upload must give
    // up after the second one instead of renewing in a loop.
    QTest::newRow("second 401 fails") << "stale" << true << QList<int>() << QList<int>{401, 401}
                                      << QStringList{record, token, record} << false;
    QTest::newRow("500 fails") << "valid" << true << QList<int>() << QList<int>{500} << QStringList{record} << false;
    // The 401 comes at the group request, so that step is repeated after the renewal. The record
    // then goes out once, with the new token.
    QTest::newRow("new group after a 401")
        << "stale" << false << QList<int>() << QList<int>() << QStringList{group, token, group, record} << true;
    QTest::newRow("group not created stops the upload")
        << "valid" << false << QList<int>{500} << QList<int>() << QStringList{group} << false;
}

void ModuleCloudTest::uploadOutcomes()
{
    QFETCH(QString, token);
    QFETCH(bool, groupKnown);
    QFETCH(QList<int>, groupStatuses);
    QFETCH(QList<int>, recordStatuses);
    QFETCH(QStringList, requests);
    QFETCH(bool, accepted);
    CDataEngine &e = g_DataEngine;
    // The value "none" matches neither branch and keeps the empty token from init().
    if (token == QLatin1String("valid"))
        renewToken();
    else if (token == QLatin1String("stale"))
        e.data_AccessToken = QStringLiteral("stale");
    if (groupKnown)
        QVERIFY(SqlOperation::addGroupID(kGroup, 700));
    for (const int status : groupStatuses)
        m_cloud->script(kGroupSuffix, answer(status, status < 300 ? "{\"id\":900}" : "{\"message\":\"no\"}"));
    for (const int status : recordStatuses)
        m_cloud->script(kRecordsSuffix, answer(status, "{\"id\":5}"));
    const int64_t id = storeRecord();
    QVERIFY(id > 0);
    std::copy(m_lines, m_lines + kResultsPerCard, e.data_reuploadRecord);
    claimSlot(false, int32_t(id));
    QSignalSpy uploaded(m_hub, &ServerCommunication::updateGPRSUploadState);

    ModuleCloud::UploadRecordGPRS_HTTP(1, 1);
    QCOMPARE(requestKinds(), requests);
    // The slot must be free after success and failure alike, or the next upload would find it
    // taken.
    QCOMPARE(e.data_RecordID.load(), UploadSlot::kIdle);
    QCOMPARE(readertest::uploadedMark("TestRecord", id), accepted ? ModuleCloud::kUploadedMark : 0);
    QCOMPARE(uploaded.size(), accepted ? 1 : 0);
    QCOMPARE(int(e.data_bUploadFailed), accepted ? 0 : 1);
    // A failed upload leaves the start value -2 from init() in place.
    QCOMPARE(e.data_lastUploadedID.load(), accepted ? int32_t(id) : -2);
    QCOMPARE(SERVER_WAIT_RES.load(), kServerIdle);
    int netGroup = 0;
    // A group created on the way has to be stored locally, so that a later upload can skip that
    // request. When creating it fails, no mapping may remain.
    QCOMPARE(SqlOperation::selectNetGroupID(kGroup, netGroup), groupKnown || accepted);
    if (!groupKnown && accepted)
        QVERIFY(netGroup > 0);
    for (const CloudSimRequest &request : m_cloud->received()) {
        if (request.path().endsWith(kRecordsSuffix)) {
            // The styled body: tab indents and one line feed at the end.
            QVERIFY(request.body.startsWith("{\n\t\""));
            QVERIFY(request.body.endsWith("}\n"));
            QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        }
    }
}

void ModuleCloudTest::slotRules_data()
{
    // Every row's upload reaches the cloud and succeeds; what differs is whether the stored row
    // gets its uploaded mark. A slot value of -1 gives no row id, so the buffer chosen by source
    // decides whether that row is marked.
    QTest::addColumn<int>("slot"); // 0: the record's id
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("marked");
    QTest::newRow("record id") << 0 << 1 << true;
    // The marker -3 stands in the slot instead of the id, so the cloud holds contents that may no
    // longer match the row, which therefore stays unmarked.
    QTest::newRow("changed while uploading") << -3 << 1 << false;
    QTest::newRow("reloaded record as the current result") << -1 << 1 << false;
    QTest::newRow("current result") << -1 << 0 << true;
}

void ModuleCloudTest::slotRules()
{
    QFETCH(int, slot);
    QFETCH(int, source);
    QFETCH(bool, marked);
    CDataEngine &e = g_DataEngine;
    renewToken();
    QVERIFY(SqlOperation::addGroupID(kGroup, 700));
    const int64_t id = storeRecord();
    QVERIFY(id > 0);
    // Source 0 uploads from data_uploadRecord and source 1 from data_reuploadRecord. Filling the
    // wrong buffer would send what an earlier case left there.
    std::copy(m_lines, m_lines + kResultsPerCard, source == 0 ? e.data_uploadRecord : e.data_reuploadRecord);
    claimSlot(false, slot == 0 ? int32_t(id) : slot);
    QSignalSpy uploaded(m_hub, &ServerCommunication::updateGPRSUploadState);

    ModuleCloud::UploadRecordGPRS_HTTP(source, 1);
    QCOMPARE(requestKinds(), QStringList{QStringLiteral("record")});
    QCOMPARE(uploaded.size(), 1);
    QCOMPARE(e.data_RecordID.load(), UploadSlot::kIdle);
    QCOMPARE(readertest::uploadedMark("TestRecord", id), marked ? ModuleCloud::kUploadedMark : 0);
    // The slot's value is passed on as it is, so the markers -1 and -3 appear here as well, not
    // just row ids.
    QCOMPARE(e.data_lastUploadedID.load(), slot == 0 ? int32_t(id) : slot);
}

void ModuleCloudTest::verificationUpload_data()
{
    QTest::addColumn<bool>("groupFails");
    QTest::newRow("accepted") << false;
    QTest::newRow("group not created") << true;
}

void ModuleCloudTest::verificationUpload()
{
    QFETCH(bool, groupFails);
    CDataEngine &e = g_DataEngine;
    renewToken();
    _QC_pemzo_Result record;
    record.ItemTypeID = 22;
    // The insert fills in record.id, so the copy into the upload buffer and the slot claim have to
    // come after it.
    QVERIFY(SqlOperation::addQCRecord_pemzo(record, m_curve, kCurvePoints));
    QVERIFY(record.id > 0);
    e.data_uploadQCRecord = record;
    claimSlot(true, record.id);
    if (groupFails)
        m_cloud->script(kGroupSuffix, answer(500, "{}"));
    QSignalSpy uploaded(m_hub, &ServerCommunication::updateGPRSUploadState_qc);

    ModuleCloud::UploadRecordGPRS_HTTP_qc(0, 0);
    QCOMPARE(e.data_RecordID_qc.load(), UploadSlot::kIdle);
    QCOMPARE(requestKinds(), groupFails ? QStringList{QStringLiteral("group")}
                                        : (QStringList{QStringLiteral("group"), QStringLiteral("record")}));
    // Verification records have a table, slot and signal of their own, and their group number is
    // looked up by record id rather than by sample number.
    QCOMPARE(readertest::uploadedMark("QCRecord2", record.id), groupFails ? 0 : ModuleCloud::kUploadedMark);
    QCOMPARE(uploaded.size(), groupFails ? 0 : 1);
    QCOMPARE(int(e.data_bUploadFailed), groupFails ? 1 : 0);
    int netGroup = 0;
    QCOMPARE(SqlOperation::selectNetGroupID_qc(record.id, netGroup), !groupFails);
}

// With the probe reporting no network the cloud worker's jobs go to the hub, which runs them over the module in
// the Wi-Fi worker's thread; their results reach the user-interface thread.
void ModuleCloudTest::refusedJobsRunOverModule()
{
    // A plain GET over the module's TLS link first.
    const QString typesUrl = cloudapi::apiUrl(QStringLiteral("/api/v2/TestTypes?pageSize=1000"));
    // The address is set and the old IP dropped before the module is selected, so the link opens
    // to the host of this request.
    g_DataEngine.data_moduleUrl = typesUrl;
    m_worker->resetIP();
    m_hub->setSendSrc(WIFI_M);
    char *response = nullptr;
    int length = 0;
    int status = -1;
    QVERIFY(httpRequest(typesUrl.toUtf8().constData(), "GET", nullptr, 0, nullptr, 0, &response, length, status,
                        ModuleCloud::kGetTimeout));
    QCOMPARE(status, 200);
    QVERIFY(QByteArray(response, length).contains("\"Beta-lactam\""));
    // The response buffer belongs to the caller. The check above copies it into a QByteArray, so
    // nothing refers to it afterwards.
    freeBuffer(&response);
    // Closes the test's own link so that the jobs below have to open theirs, and the cleared log
    // then holds their requests alone.
    WiFiCmd::WIFI_CloseLink();
    m_cloud->clearReceived();

    CDataEngine &e = g_DataEngine;
    // The probe is forced down before the cloud worker starts, so that its first job already takes
    // the path through the hub.
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::Down);
    g_netOK.store(0);
    e.data_loginSuccess = 1;
    e.data_setupWizard = 0;
    e.data_pemzo_bScreensReady.store(0); // no start-up jobs of the cloud worker
    QThread *const mainThread = QThread::currentThread();
    // Filled in the emitting thread and read in this one without a lock. That holds because the
    // entry is added before the queued call is posted, and the list is read after all three calls
    // have arrived.
    QList<bool> emittedElsewhere;
    QStringList arrived;
    // Builds a slot that runs directly in the emitting thread, notes whether that is a different
    // one, and then queues the name to the main thread. The name is captured by copy because the
    // parameter is gone by the time the signal fires.
    const auto watch = [&](const QString &name) {
        return [&, name] {
            emittedElsewhere << (QThread::currentThread() != mainThread);
            QMetaObject::invokeMethod(this, [&arrived, name] { arrived << name; }, Qt::QueuedConnection);
        };
    };
    QList<QMetaObject::Connection> connections{
        connect(m_hub, &ServerCommunication::signinMsg, m_hub, watch(QStringLiteral("signin")), Qt::DirectConnection),
        connect(m_hub, &ServerCommunication::GetCaliDataFinished, m_hub, watch(QStringLiteral("types")),
                Qt::DirectConnection),
        connect(m_hub, &ServerCommunication::updateGPRSUploadState, m_hub, watch(QStringLiteral("upload")),
                Qt::DirectConnection)};
    readertest::ThreadSpy signin(m_hub, &ServerCommunication::signinMsg);
    readertest::ThreadSpy types(m_hub, &ServerCommunication::GetCaliDataFinished);
    QVERIFY(http_pemzo::creatThread());

    emit g_http_pemzo->PostMessage(http_pemzo::MSG_SIGNIN, 0, 0);
    // Each job is awaited before the next is posted, so the order of arrivals and requests is
    // fixed and can be compared exactly.
    QTRY_COMPARE_WITH_TIMEOUT(arrived, QStringList{QStringLiteral("signin")}, kDeadlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(signin.size(), 1, kDeadlineMs);
    QCOMPARE(signin.at(0).at(0).toBool(), true);
    QVERIFY(!m_hub->m_bSigninBusy.load());
    emit g_http_pemzo->PostMessage(http_pemzo::MSG_GETITEMINFO, 0, 0);
    QTRY_COMPARE_WITH_TIMEOUT(arrived.size(), 2, kDeadlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(types.size(), 1, kDeadlineMs);
    QCOMPARE(types.at(0).at(0).toString(), QStringLiteral("Download completed"));
    // Waited for rather than checked at once, since the flag may be cleared in the other thread
    // slightly after the signal has arrived.
    QTRY_VERIFY_WITH_TIMEOUT(!m_hub->m_bItemListBusy.load(), kDeadlineMs);

    const int64_t id = storeRecord();
    QVERIFY(id > 0);
    QVERIFY(cloudupload::startRecordUpload(0, m_lines, m_curve));
    QTRY_COMPARE_WITH_TIMEOUT(arrived.size(), 3, kDeadlineMs);
    QCOMPARE(arrived, (QStringList{QStringLiteral("signin"), QStringLiteral("types"), QStringLiteral("upload")}));
    QCOMPARE(emittedElsewhere, (QList<bool>{true, true, true}));
    // The worker is stopped and the slots disconnected before this function returns, because they
    // refer to its local variables while the hub lives on.
    http_pemzo::stopThread();
    for (const QMetaObject::Connection &connection : connections)
        disconnect(connection);

    // One token serves all three jobs. No group was stored beforehand, so the upload creates it
    // before sending the record.
    QCOMPARE(requestKinds(), (QStringList{QStringLiteral("token"), QStringLiteral("me"), QStringLiteral("types"),
                                          QStringLiteral("group"), QStringLiteral("record")}));
    QCOMPARE(QJsonDocument::fromJson(m_cloud->received().constLast().body).object().value("testTypeId").toInt(), 31);
    QCOMPARE(readertest::uploadedMark("TestRecord", id), ModuleCloud::kUploadedMark);
    int stored = 0;
    QVERIFY(SqlOperation::getCaliDataCount_pemzo(stored, 31));
    QCOMPARE(stored, 1);
}

void ModuleCloudTest::wiredUpload_data()
{
    QTest::addColumn<bool>("peer");
    QTest::newRow("loopback peer") << true;
    QTest::newRow("no peer") << false;
}

// The wired upload connects to its peer and runs the module road's upload in the online-check worker's thread;
// without a peer it hands the upload to the hub's job 16.
void ModuleCloudTest::wiredUpload()
{
    QFETCH(bool, peer);
    CDataEngine &e = g_DataEngine;
    renewToken();
    QVERIFY(SqlOperation::addGroupID(kGroup, 700));
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // Read while the server still listens, because a closed QTcpServer reports port 0. The row
    // without a peer then connects to a port with no listener.
    const quint16 port = server.serverPort();
    if (!peer)
        server.close();
    const int64_t id = storeRecord();
    QVERIFY(id > 0);
    std::copy(m_lines, m_lines + kResultsPerCard, e.data_reuploadRecord);
    claimSlot(false, int32_t(id));
    QList<int> hubJobs;
    // The watching slot runs in whichever thread emits the signal, so the list needs a lock on
    // both the writing and the reading side.
    QMutex jobsMutex;
    const QMetaObject::Connection watched = connect(
        m_worker, &WiFiThread::PostMessage, this,
        [&](int msg) {
            QMutexLocker guard(&jobsMutex);
            hubJobs << msg;
        },
        Qt::DirectConnection);

    // Created without a parent, which moveToThread() requires. It is deleted through deleteLater
    // when its thread finishes.
    auto *wired = new ServerThread;
    wired->m_strServerIP = QStringLiteral("127.0.0.1");
    wired->m_strServerPort = QString::number(port);
    QThread thread;
    wired->moveToThread(&thread);
    connect(wired, &ServerThread::PostMessage, wired, &ServerThread::onThreadMessage);
    connect(&thread, &QThread::finished, wired, &QObject::deleteLater);
    thread.start();
    // Runs on every way out, including a failed check that returns early. The thread has to end
    // before its QThread object is destroyed, and the watcher has to go before the list and mutex
    // it uses.
    const auto stop = qScopeGuard([&] {
        thread.quit();
        thread.wait(kDeadlineMs);
        disconnect(watched);
    });
    emit wired->PostMessage(ServerThread::NET_UPLOAD, 0, int(id));

    QTRY_COMPARE_WITH_TIMEOUT(readertest::uploadedMark("TestRecord", id), ModuleCloud::kUploadedMark, kDeadlineMs);
    // The upload writes the mark while it still holds the slot and frees the slot just after, in its own thread.
    QTRY_COMPARE_WITH_TIMEOUT(e.data_RecordID.load(), UploadSlot::kIdle, kDeadlineMs);
    {
        QMutexLocker guard(&jobsMutex);
        // The hub's job may appear just in the row without a peer; with one, the online-check
        // worker has to do the upload itself.
        QCOMPARE(hubJobs.contains(PCCMD_UPLOAD_RECORD_HTTP), !peer);
    }
    // The peer proves that the wired connection was made, but the record itself arrives at the
    // test cloud, as the next check shows for both rows.
    if (peer)
        QVERIFY(server.hasPendingConnections() || server.waitForNewConnection(kDeadlineMs));
    QCOMPARE(requestKinds(), QStringList{QStringLiteral("record")});
}

READER_CORE_TEST_MAIN(ModuleCloudTest)
#include "tst_modulecloud.moc"
