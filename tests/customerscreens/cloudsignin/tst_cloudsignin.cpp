// The cloud sign-in page, its skip question and the item download's waiting page inside the main window,
// against the loopback test cloud through the cloud client the window starts.
#include "flowfixture.h"
#include "logcapture.h"
#include "screengrab.h"
#include "wifiworkerthreads.h"
#include "windowwifimodule.h"

#include "cloud-sim/cloudsim.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "customerscreens/homepagewgt.h"
#include "customerscreens/itemsyncwgt.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/selectitem.h"
#include "customerscreens/signincloudwgt.h"
#include "customerscreens/skipsigndlg.h"
#include "keyboards/frminput.h"
#include "keyboards/keyboardopener.h"
#include "network/http_pemzo.h"
#include "network/modulecloud.h"
#include "network/servercommunication.h"
#include "network/wifithread.h"
#include "platform/networkprobe.h"
#include "platform/serialportmap.h"
#include "platform/threadhandover.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/textfit.h"
#include "wifi-sim/wifisim.h"
#include "wifi-sim/wifisimsession.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using platform::NetworkProbe;
using namespace settingskeys;
using readertest::FlowFixture;
using readertest::LogCapture;

namespace {

constexpr int kDeadlineMs = 30000;
// The module's start-up (its baud change, first scan and join) and a sign-in through its TLS link take longer.
constexpr int kModuleDeadlineMs = 120000;
const QString kClientId = QStringLiteral("8b1e04ac-59d2-4f7a-b3c6-72d9e1f0a485");

} // namespace

class CloudSignInTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // First: the cloud client's one-shot sign-in after start-up runs once per process.
    void startupSignInReloadsItemsBehind();
    void setupPathSignsInAndReachesItems();
    void failedSignInShowsWhy_data();
    void failedSignInShowsWhy();
    void failureTextOnlyWhileWaiting();
    void failureTextKeepsItsRoom_data();
    void failureTextKeepsItsRoom();
    void failedStartupSignInStillDownloads();
    void downloadEndLeadsOn_data();
    void downloadEndLeadsOn();
    void backDuringDownloadWaitsForItsEnd();
    void skipInSetupPath_data();
    void skipInSetupPath();
    void logOutAndBack_data();
    void logOutAndBack();
    void longPasswordStaysBesideTheClearButton_data();
    void longPasswordStaysBesideTheClearButton();
    void screensAsTheUserSeesThem();
    // Last: its module rows join the simulated Wi-Fi module, which stays joined for the rest of the process.
    void typedSignInSentWholeOrRefusedByTheModule_data();
    void typedSignInSentWholeOrRefusedByTheModule();

private:
    signInCloudWgt *signInPage() const { return m_flow->screen<signInCloudWgt>(PEMZO_INTERFACE_SIGN_IN); }
    itemSyncWgt *syncPage() const { return m_flow->screen<itemSyncWgt>(PEMZO_INTERFACE_ITEM_SYNC); }
    selectItem *itemPage() const { return m_flow->screen<selectItem>(PEMZO_INTERFACE_SELECT_ITEM); }
    int requestsTo(const QByteArray &suffix) const;
    // The window built with the page switch on the sign-in page of entry type `type`.
    void openSignIn(int type);
    void waitForCloudIdle() const;
    // The simulated Wi-Fi module behind the window's Wi-Fi worker, its TLS links trusting the test CA, joined to
    // its access point; started once per process (the board's first hardware reply opens the module's port).
    void joinWifiModule();

    QTemporaryDir m_caDir;
    TestCaFiles m_ca;
    std::unique_ptr<CloudSim> m_cloud;
    std::unique_ptr<FlowFixture> m_flow;
    std::unique_ptr<WifiSim> m_module;
    std::unique_ptr<WifiSimSession> m_session;
    int m_skipAnswer = 0;
    QStringList m_prompts;
};

void CloudSignInTest::initTestCase()
{
    m_ca = makeTestCa(m_caDir.filePath(QStringLiteral("ca")));
    QVERIFY(m_ca.isValid());
    m_cloud = std::make_unique<CloudSim>(m_ca);
    QVERIFY(m_cloud->isListening());
    m_flow = std::make_unique<FlowFixture>();
    NetworkPromptDlg::setAnswerHook([this](NetworkPromptDlg &dialog) {
        m_prompts << dialog.objectName();
        (m_skipAnswer ? dialog.pushButton_ok : dialog.pushButton_cancel)->click();
        return dialog.result();
    });
}

void CloudSignInTest::init()
{
    m_flow->begin();
    writeSettingString(QLatin1String(kTopInitPemzoIdentityHost), m_cloud->host());
    writeSettingString(QLatin1String(kTopInitPemzoTenant), QLatin1String(CloudSim::kTenant));
    writeSettingString(QLatin1String(kTopInitPemzoCaFile), m_ca.caCertificate);
    CDataEngine &e = g_DataEngine;
    e.data_httpURL = m_cloud->testRecordsUrl();
    e.data_cloudUserName.clear();
    e.data_cloudPassword.clear();
    e.data_cloudClientID = kClientId;
    e.data_pemzo_userName.clear();
    e.data_pemzo_password.clear();
    e.data_AccessToken.clear();
    e.data_accountOwner.clear();
    e.data_accountSiteID = -1;
    e.data_bWifiConnected = 0;
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::Up);
    g_netOK.store(1);
    m_skipAnswer = 0;
    m_prompts.clear();
    m_cloud->clearReceived();
}

void CloudSignInTest::cleanup()
{
    if (m_flow->window())
        waitForCloudIdle();
    m_flow->end();
}

void CloudSignInTest::cleanupTestCase()
{
    m_flow.reset(); // stops the workers first
    m_session.reset();
    m_module.reset();
    platform::clearSerialPortOverrides();
    NetworkPromptDlg::setAnswerHook(nullptr);
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::System);
    g_netOK.store(0);
    m_cloud.reset();
}

int CloudSignInTest::requestsTo(const QByteArray &suffix) const
{
    int count = 0;
    for (const CloudSimRequest &request : m_cloud->received())
        count += request.path().endsWith(suffix) ? 1 : 0;
    return count;
}

void CloudSignInTest::openSignIn(int type)
{
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_SIGN_IN, type);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SIGN_IN));
}

void CloudSignInTest::waitForCloudIdle() const
{
    // A job posted to the cloud client shows as busy only once the client's thread takes it up, and a result
    // delivered here may post the next job: the cloud is idle when, after this thread's queue, a round trip
    // through the client's thread finds no job busy, twice in a row. A job over the module (its sign-in's download)
    // may take the module's time.
    ServerCommunication *hub = ServerCommunication::instance();
    int idleLooks = 0;
    const auto looksIdle = [hub, &idleLooks] {
        QCoreApplication::sendPostedEvents();
        if (g_http_pemzo)
            platform::runInThreadOf(g_http_pemzo, [] {});
        idleLooks = hub->jobPending() ? 0 : idleLooks + 1;
        return idleLooks >= 2;
    };
    QTRY_VERIFY_WITH_TIMEOUT(looksIdle(), kModuleDeadlineMs);
}

void CloudSignInTest::joinWifiModule()
{
    if (!m_module) {
        WifiSimConfig config;
        WifiSimAccessPoint ap;
        ap.ssid = "Lab";
        ap.password = "s3cret";
        config.accessPoints = {ap};
        config.caFile = m_ca.caCertificate;
        m_module = std::make_unique<WifiSim>(config);
        QVERIFY(readertest::startWindowsWifiModule(*m_flow, *m_module, m_session, kModuleDeadlineMs));
    }
    if (!g_pWiFiThread->isWifiConnected()) {
        readertest::setJoinConfig("Lab", "s3cret");
        g_pWiFiThread->postThreadMessage(GPRSCMD_WIFI_CONNECT, 0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(g_pWiFiThread->isWifiConnected() && g_pWiFiThread->pendingMessages().isEmpty(),
                                 kModuleDeadlineMs);
    }
    QCOMPARE(m_module->joinedSsid(), QByteArray("Lab"));
}

void CloudSignInTest::startupSignInReloadsItemsBehind()
{
    CDataEngine &e = g_DataEngine;
    e.data_loginSuccess = 1;
    e.data_cloudUserName = QLatin1String(CloudSim::kDemoUser);
    e.data_cloudPassword = QLatin1String(CloudSim::kDemoPassword);
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_HOME);
    const int reloads = itemPage()->refreshCount();

    // Sign-in, its result on the sign-in page, the item download it posts, its end on the sync page.
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo("/api/v2/TestTypes"), 1, kDeadlineMs);
    // The item selection reloads behind the shown page twice: as it asks for the site, then with the site's
    // answer. Both may land between two looks, so the test waits for the second and counts once the cloud is idle:
    // one site request, and the answer's refresh the last.
    QTRY_VERIFY_WITH_TIMEOUT(itemPage()->refreshCount() >= reloads + 2, kDeadlineMs);
    waitForCloudIdle();
    QCOMPARE(requestsTo("/api/v2/sites/12"), 1);
    QCOMPARE(itemPage()->refreshCount(), reloads + 2);
    QCOMPARE(itemPage()->lastRefresh(), QStringLiteral("onUpdateItemList"));
    QCOMPARE(requestsTo(CloudSim::kTokenPath), 1);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_HOME));
    QCOMPARE(e.data_pemzo_autoSyncStage.load(), -1);
    QVERIFY(!e.g_bSiteInfoNeedShow);
    ServerCommunication *hub = ServerCommunication::instance();
    QVERIFY(!hub->m_bSigninBusy.load());
    QVERIFY(!hub->m_bItemListBusy.load());
    QVERIFY(signInPage()->label_error->isHidden());
    QVERIFY(!signInPage()->requestWaiting());
}

void CloudSignInTest::setupPathSignsInAndReachesItems()
{
    LogCapture log;
    CDataEngine &e = g_DataEngine;
    e.data_setupWizard = 1;
    openSignIn(0);
    signInCloudWgt *page = signInPage();
    QVERIFY(page->pushButton_back->isHidden());
    QVERIFY(!page->pushButton_skip->isHidden());
    QCOMPARE(page->lineEdit_pw->echoMode(), QLineEdit::PasswordEchoOnEdit);

    page->lineEdit_user->setText(QLatin1String(CloudSim::kDemoUser));
    page->lineEdit_pw->setText(QLatin1String(CloudSim::kDemoPassword));
    QVERIFY(!page->pushButton_clear->isHidden());
    FlowFixture::tap(page->pushButton_continue);
    QVERIFY(page->requestWaiting());

    // A quick cloud ends the download before a look could find its page shown.
    QTRY_VERIFY_WITH_TIMEOUT(m_flow->pagesRaised.contains(PEMZO_INTERFACE_ITEM_SYNC), kDeadlineMs);
    QCOMPARE(readSettingString(QLatin1String(kTopInitPemzoHttpUserName)), QLatin1String(CloudSim::kDemoUser));
    QCOMPARE(readSettingString(QLatin1String(kTopInitPemzoHttpPassword)), QLatin1String(CloudSim::kDemoPassword));
    QCOMPARE(readSettingString(QLatin1String(kTopInitPemzoHttpClientId)), kClientId);
    QCOMPARE(readSettingInt(QLatin1String(kTopInitLoginSuccess), 0), 1);
    QVERIFY(!page->requestWaiting());

    // Download, then the site's answer leads to the item selection with the cloud's test type.
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo("/api/v2/sites/12"), 1, kDeadlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->currentPage(), int(PEMZO_INTERFACE_SELECT_ITEM), kDeadlineMs);
    QCOMPARE(m_flow->pagesRaised,
             (QList<int>{PEMZO_INTERFACE_SIGN_IN, PEMZO_INTERFACE_ITEM_SYNC, PEMZO_INTERFACE_SELECT_ITEM}));
    QTRY_COMPARE_WITH_TIMEOUT(itemPage()->itemList().size(), 1, kDeadlineMs);
    QCOMPARE(itemPage()->itemList().at(0).itemName, QStringLiteral("Beta-lactam"));
    QCOMPARE(requestsTo(CloudSim::kTokenPath), 1);
    QVERIFY(!ServerCommunication::instance()->m_bSigninBusy.load());
    QVERIFY2(m_flow->boxes.isEmpty(), qPrintable(m_flow->boxes.join('|')));

    QVERIFY(!e.data_AccessToken.isEmpty());
    QVERIFY(!log.text().contains(QLatin1String(CloudSim::kDemoPassword)));
    QVERIFY(!log.text().contains(e.data_AccessToken));
}

void CloudSignInTest::failedSignInShowsWhy_data()
{
    QTest::addColumn<bool>("network");
    QTest::addColumn<bool>("tokenAnswered");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("tokenRequests");
    QTest::newRow("rejected") << true << true << "wrong"
                              << "Wrong username or password, please try again" << 1;
    QTest::newRow("empty fields sent as they stand") << true << true << ""
                                                     << "Wrong username or password, please try again" << 1;
    QTest::newRow("no answer") << true << false << "wrong"
                               << "Login error" << 1;
    QTest::newRow("no network") << false << true << "wrong"
                                << "No network" << 0;
}

void CloudSignInTest::failedSignInShowsWhy()
{
    QFETCH(bool, network);
    QFETCH(bool, tokenAnswered);
    QFETCH(QString, password);
    QFETCH(QString, shown);
    QFETCH(int, tokenRequests);
    g_netOK.store(network ? 1 : 0);
    if (!network)
        NetworkProbe::setInterfaces(NetworkProbe::Interfaces::Down);
    if (!tokenAnswered)
        m_cloud->script(CloudSim::kTokenPath, CloudSimAnswer::none());
    openSignIn(2);
    signInCloudWgt *page = signInPage();
    page->lineEdit_user->setText(password.isEmpty() ? QString() : QLatin1String(CloudSim::kDemoUser));
    page->lineEdit_pw->setText(password);
    FlowFixture::tap(page->pushButton_continue);
    // A second press while the request waits sends nothing more.
    FlowFixture::tap(page->pushButton_continue);

    QTRY_VERIFY_WITH_TIMEOUT(!page->label_error->isHidden(), kDeadlineMs);
    QCOMPARE(page->label_error->text(), shown);
    QVERIFY(!page->requestWaiting());
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SIGN_IN));
    QCOMPARE(requestsTo(CloudSim::kTokenPath), tokenRequests);
    QCOMPARE(g_DataEngine.data_loginSuccess.load(), uint8_t(0));
    QVERIFY(readSettingString(QLatin1String(kTopInitPemzoHttpUserName)).isEmpty());
    QVERIFY(!ServerCommunication::instance()->m_bSigninBusy.load());
}

void CloudSignInTest::failureTextOnlyWhileWaiting()
{
    openSignIn(2);
    signInCloudWgt *page = signInPage();
    ServerCommunication *hub = ServerCommunication::instance();
    hub->m_bSigninBusy.store(true);
    emit hub->signinMsg(false, QStringLiteral("Login error"));
    QTRY_VERIFY_WITH_TIMEOUT(!hub->m_bSigninBusy.load(), kDeadlineMs);
    QVERIFY(page->label_error->isHidden());
    // Without a text the credentials were refused: always said.
    emit hub->signinMsg(false, QString());
    QTRY_VERIFY_WITH_TIMEOUT(!page->label_error->isHidden(), kDeadlineMs);
    QCOMPARE(page->label_error->text(), QStringLiteral("Wrong username or password, please try again"));
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SIGN_IN));
}

void CloudSignInTest::failureTextKeepsItsRoom_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<bool>("whole");
    QTest::newRow("one line") << 3 << true;
    QTest::newRow("three lines") << 24 << true;
    QTest::newRow("more than the room holds") << 400 << false;
}

// A failure text the cloud brings back, however long, lies under the password field, inside the page's margins and
// clear of the footer band, at a readable size, its lines inside the pill: whole while the room holds it, otherwise
// its first lines ending in an ellipsis.
void CloudSignInTest::failureTextKeepsItsRoom()
{
    QFETCH(int, words);
    QFETCH(bool, whole);
    QStringList parts;
    for (int i = 0; i < words; ++i)
        parts << QStringLiteral("maintenance%1").arg(i);
    const QString message = parts.join(QLatin1Char(' '));
    openSignIn(2);
    signInCloudWgt *page = signInPage();
    // Waiting for the result, as a press of continue leaves the page.
    page->label_5->show();
    emit ServerCommunication::instance()->signinMsg(false, message);
    const QLabel &pill = *page->label_error;
    QVERIFY(!pill.isHidden());
    QVERIFY(!page->requestWaiting());
    const QRect place = pill.geometry();
    QVERIFY(place.top() > page->lineEdit_pw->geometry().bottom());
    QVERIFY(place.left() >= page->label_2->geometry().left() && place.right() <= page->label_2->geometry().right());
    QVERIFY(place.bottom() < page->label_4->geometry().top());
    QVERIFY(pill.font().pointSize() >= kCustomerSmallestPt);
    const QRect contents = pill.contentsRect();
    const QRect lines = pill.fontMetrics().boundingRect(QRect(0, 0, contents.width(), 1 << 20),
                                                        pill.wordWrap() ? Qt::TextWordWrap : 0, pill.text());
    QVERIFY2(lines.width() <= contents.width() && lines.height() <= contents.height(),
             qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                            .arg(lines.width())
                            .arg(lines.height())
                            .arg(contents.width())
                            .arg(contents.height())));
    if (whole) {
        QCOMPARE(pill.text(), message);
    } else {
        QVERIFY(pill.text().endsWith(QChar(0x2026)));
        QVERIFY(message.startsWith(pill.text().section(QLatin1Char('\n'), 0, 0)));
    }
}

void CloudSignInTest::failedStartupSignInStillDownloads()
{
    openSignIn(2);
    signInCloudWgt *page = signInPage();
    CDataEngine &e = g_DataEngine;
    e.data_pemzo_autoSyncStage.store(1);
    ServerCommunication *hub = ServerCommunication::instance();
    hub->m_bSigninBusy.store(true);
    emit hub->signinMsg(false, QStringLiteral("Login error"));
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo("/api/v2/TestTypes"), 1, kDeadlineMs);
    QVERIFY(!hub->m_bSigninBusy.load());
    QVERIFY(page->label_error->isHidden());
    QVERIFY(!page->requestWaiting());
    // The download's end on the sync page closes the failed start-up without a page change.
    QTRY_COMPARE_WITH_TIMEOUT(e.data_pemzo_autoSyncStage.load(), -1, kDeadlineMs);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SIGN_IN));
    QCOMPARE(e.data_loginSuccess.load(), uint8_t(0));
}

void CloudSignInTest::downloadEndLeadsOn_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("siteRequested");
    QTest::addColumn<int>("reloadsBehind");
    QTest::newRow("screens, signed in") << -1 << true << int(PEMZO_INTERFACE_SELECT_ITEM) << true << 0;
    QTest::newRow("screens, signed out") << -1 << false << int(PEMZO_INTERFACE_SELECT_ITEM) << false << 0;
    QTest::newRow("start-up, signed in") << 1 << true << int(PEMZO_INTERFACE_ITEM_SYNC) << false << 1;
    QTest::newRow("start-up, signed out") << 1 << false << int(PEMZO_INTERFACE_ITEM_SYNC) << false << 0;
    QTest::newRow("start-up sign-in failed") << 2 << true << int(PEMZO_INTERFACE_ITEM_SYNC) << false << 0;
}

void CloudSignInTest::downloadEndLeadsOn()
{
    QFETCH(int, state);
    QFETCH(bool, signedIn);
    QFETCH(int, page);
    QFETCH(bool, siteRequested);
    QFETCH(int, reloadsBehind);
    CDataEngine &e = g_DataEngine;
    e.data_loginSuccess = signedIn ? 1 : 0;
    e.data_cloudUserName = QLatin1String(CloudSim::kDemoUser);
    e.data_cloudPassword = QLatin1String(CloudSim::kDemoPassword);
    e.data_accountSiteID = 12;
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_ITEM_SYNC);
    const int reloads = itemPage()->refreshCount();
    e.data_pemzo_autoSyncStage.store(state);
    ServerCommunication *hub = ServerCommunication::instance();
    hub->m_bItemListBusy.store(true);
    QSignalSpy ended(syncPage(), &itemSyncWgt::GetCaliDataFinished);

    emit hub->GetCaliDataFinished(QStringLiteral("Download completed"));
    QTRY_COMPARE_WITH_TIMEOUT(e.data_pemzo_autoSyncStage.load(), -1, kDeadlineMs);
    QVERIFY(!hub->m_bItemListBusy.load());
    QCOMPARE(ended.count(), state == -1 ? 1 : 0);
    QCOMPARE(bool(e.g_bSiteInfoNeedShow), siteRequested);
    if (siteRequested)
        QTRY_COMPARE_WITH_TIMEOUT(requestsTo("/api/v2/sites/12"), 1, kDeadlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->currentPage(), page, kDeadlineMs);
    if (page == int(PEMZO_INTERFACE_ITEM_SYNC))
        QTRY_COMPARE_WITH_TIMEOUT(itemPage()->refreshCount(), reloads + reloadsBehind, kDeadlineMs);
}

void CloudSignInTest::backDuringDownloadWaitsForItsEnd()
{
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_ITEM_SYNC);
    ServerCommunication *hub = ServerCommunication::instance();

    // Idle: no box.
    FlowFixture::tap(syncPage()->pushButton_back);
    QVERIFY(m_flow->boxes.isEmpty());

    // A download held at the cloud: the box stays until the download's end closes it.
    m_cloud->script("/api/v2/TestTypes", CloudSimAnswer::heldBack(200, "{\"data\":[]}"));
    emit g_http_pemzo->PostMessage(http_pemzo::MSG_GETITEMINFO, 0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(hub->m_bItemListBusy.load(), kDeadlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo("/api/v2/TestTypes"), 1, kDeadlineMs);
    bool closedByEnd = false;
    bool pageStayedWhileShown = false;
    MessageBoxDlg::setAnswerHook([&](const MessageBoxDlg &box) {
        m_flow->boxes << box.text();
        bool closed = false;
        // Heard only while the hook runs: the box's own ending after the hook emits rejected once more.
        QObject hearing;
        connect(&box, &QDialog::rejected, &hearing, [&closed] { closed = true; });
        pageStayedWhileShown = m_flow->currentPage() == PEMZO_INTERFACE_ITEM_SYNC;
        m_cloud->releaseHeld();
        closedByEnd = QTest::qWaitFor([&closed] { return closed; }, kDeadlineMs);
        return 0;
    });
    FlowFixture::tap(syncPage()->pushButton_back);
    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_flow->boxes << box.text();
        return m_flow->boxAnswer;
    });
    QCOMPARE(m_flow->boxes, QStringList{QStringLiteral("正在下载，请稍后")});
    QVERIFY(pageStayedWhileShown);
    QVERIFY(closedByEnd);
    QVERIFY(!hub->m_bItemListBusy.load());
    // Signed out: the end leads on to the item selection.
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->currentPage(), int(PEMZO_INTERFACE_SELECT_ITEM), kDeadlineMs);
}

void CloudSignInTest::skipInSetupPath_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("network");
    QTest::addColumn<int>("page");
    QTest::newRow("cancelled") << false << true << int(PEMZO_INTERFACE_SIGN_IN);
    QTest::newRow("accepted, network") << true << true << int(PEMZO_INTERFACE_ITEM_SYNC);
    QTest::newRow("accepted, no network") << true << false << int(PEMZO_INTERFACE_SELECT_ITEM);
}

void CloudSignInTest::skipInSetupPath()
{
    QFETCH(bool, accepted);
    QFETCH(bool, network);
    QFETCH(int, page);
    CDataEngine &e = g_DataEngine;
    e.data_setupWizard = 1;
    e.data_loginSuccess = 1;
    writeSettingInt(QLatin1String(kTopInitLoginSuccess), 1);
    g_netOK.store(network ? 1 : 0);
    openSignIn(0);
    m_skipAnswer = accepted ? 1 : 0;
    FlowFixture::tap(signInPage()->pushButton_skip);
    QCOMPARE(m_prompts, QStringList{QStringLiteral("skipSignDlg")});
    QCOMPARE(m_flow->currentPage(), page);
    QCOMPARE(e.data_loginSuccess.load(), uint8_t(accepted ? 0 : 1));
    QCOMPARE(readSettingInt(QLatin1String(kTopInitLoginSuccess), -1), accepted ? 0 : 1);
    if (page == int(PEMZO_INTERFACE_ITEM_SYNC)) {
        // The download of the skip's road ends on the item selection.
        QTRY_COMPARE_WITH_TIMEOUT(requestsTo("/api/v2/TestTypes"), 1, kDeadlineMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_flow->currentPage(), int(PEMZO_INTERFACE_SELECT_ITEM), kDeadlineMs);
    } else {
        QCOMPARE(requestsTo("/api/v2/TestTypes"), 0);
    }
}

void CloudSignInTest::logOutAndBack_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("logOut");
    QTest::addColumn<int>("page");
    QTest::newRow("log out from home") << 1 << true << int(PEMZO_INTERFACE_HOME);
    QTest::newRow("log out from settings") << 2 << true << int(PEMZO_INTERFACE_SETTINGS);
    QTest::newRow("back to home") << 1 << false << int(PEMZO_INTERFACE_HOME);
    QTest::newRow("back to settings") << 2 << false << int(PEMZO_INTERFACE_SETTINGS);
    QTest::newRow("back of an unknown entry") << 5 << false << int(PEMZO_INTERFACE_SIGN_IN);
}

void CloudSignInTest::logOutAndBack()
{
    QFETCH(int, type);
    QFETCH(bool, logOut);
    QFETCH(int, page);
    CDataEngine &e = g_DataEngine;
    e.data_setupWizard = 1;
    writeSettingInt(QLatin1String(kTopInitSetupWizard), 1);
    e.data_loginSuccess = 1;
    e.g_bSignInFromHome = type == 1 ? 1 : 0;
    e.data_cloudUserName = e.data_pemzo_userName = QLatin1String(CloudSim::kDemoUser);
    e.data_cloudPassword = e.data_pemzo_password = QLatin1String(CloudSim::kDemoPassword);
    e.data_AccessToken = QStringLiteral("tok-1");
    e.data_accountOwner = QStringLiteral("Ann Lee");
    e.data_accountSiteID = 12;
    const std::pair<const char *, QString> saved[] = {{kTopInitPemzoHttpUserName, e.data_cloudUserName},
                                                      {kTopInitPemzoHttpPassword, e.data_cloudPassword},
                                                      {kTopInitAccessToken, e.data_AccessToken},
                                                      {kTopInitAccountOwner, e.data_accountOwner},
                                                      {kTopInitPemzoHttpClientId, kClientId}};
    for (const auto &[key, value] : saved)
        writeSettingString(QLatin1String(key), value);
    writeSettingInt(QLatin1String(kTopInitAccountSiteId), 12);
    writeSettingInt(QLatin1String(kTopInitLoginSuccess), 1);
    openSignIn(type);
    signInCloudWgt *screen = signInPage();
    // Outside the set-up path the entry shows the saved account and offers the log-out.
    e.data_setupWizard = 0;
    screen->on_updateWgt();
    QCOMPARE(screen->pushButton_skip->text(), QStringLiteral("Log out"));
    QCOMPARE(screen->lineEdit_user->text(), QLatin1String(CloudSim::kDemoUser));
    e.data_setupWizard = 1;

    if (logOut) {
        e.data_setupWizard = 0;
        m_flow->boxAnswer = 0; // Cancel keeps everything
        FlowFixture::tap(screen->pushButton_skip);
        QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SIGN_IN));
        QCOMPARE(e.data_loginSuccess.load(), uint8_t(1));
        m_flow->boxAnswer = 1;
        FlowFixture::tap(screen->pushButton_skip);
        QCOMPARE(m_flow->boxes, (QStringList{"Are you sure to log out?", "Are you sure to log out?"}));
        for (const LockedValue<QString> *value : {&e.data_cloudUserName, &e.data_cloudPassword, &e.data_pemzo_userName,
                                                  &e.data_pemzo_password, &e.data_AccessToken, &e.data_accountOwner})
            QVERIFY(value->isEmpty());
        QCOMPARE(e.data_accountSiteID.load(), -1);
        QCOMPARE(e.data_loginSuccess.load(), uint8_t(0));
        for (const auto &[key, value] : saved) {
            const bool kept = QLatin1String(key) == QLatin1String(kTopInitPemzoHttpClientId);
            QCOMPARE(readSettingString(QLatin1String(key)), kept ? value : QString());
        }
        QCOMPARE(readSettingInt(QLatin1String(kTopInitAccountSiteId), 0), -1);
        QCOMPARE(readSettingInt(QLatin1String(kTopInitLoginSuccess), 1), 0);
        QCOMPARE(e.data_cloudClientID.get(), kClientId);
        QVERIFY(screen->lineEdit_user->text().isEmpty());
        QVERIFY(screen->lineEdit_pw->text().isEmpty());
    } else {
        FlowFixture::tap(screen->pushButton_back);
    }
    QCOMPARE(m_flow->currentPage(), page);
    // Only the way back to the home page ends the set-up path.
    const bool wizardEnded = type == 1;
    QCOMPARE(e.data_setupWizard.load(), uint8_t(wizardEnded || logOut ? 0 : 1));
    QCOMPARE(readSettingInt(QLatin1String(kTopInitSetupWizard), -1), wizardEnded ? 0 : 1);
    if (type == 1)
        QCOMPARE(e.g_bSignInFromHome, uint8_t(0));
}

void CloudSignInTest::longPasswordStaysBesideTheClearButton_data()
{
    QTest::addColumn<bool>("cursorAtStart"); // the text then runs on to the field's end
    QTest::newRow("cursor at the end, as typed") << false;
    QTest::newRow("cursor at the start") << true;
}

// A password wider than its field is drawn beside the clear button, never under it.
void CloudSignInTest::longPasswordStaysBesideTheClearButton()
{
    QFETCH(bool, cursorAtStart);
    openSignIn(2);
    signInCloudWgt *page = signInPage();
    KtLineEdit *field = page->lineEdit_pw;
    field->setText(QString(60, QLatin1Char('w')));
    field->setCursorPosition(cursorAtStart ? 0 : field->text().size());
    QVERIFY(!page->pushButton_clear->isHidden());
    QVERIFY(page->pushButton_clear->geometry().intersects(field->geometry()));

    const QImage drawn = field->grab().toImage();
    const QRect under = page->pushButton_clear->geometry().translated(-field->pos());
    // The field's own background, above the line of text.
    const QRgb background = drawn.pixel(under.center().x(), field->contentsRect().top() + 2);
    int inked = 0;
    for (int y = under.top(); y <= under.bottom(); ++y) {
        for (int x = under.left(); x <= under.right(); ++x)
            inked += drawn.pixel(x, y) != background ? 1 : 0;
    }
    QCOMPARE(inked, 0);
    // And the dots are drawn at all, left of it.
    int dots = 0;
    for (int x = field->contentsRect().left() + 4; x < under.left(); ++x)
        dots += drawn.pixel(x, under.center().y()) != background ? 1 : 0;
    QVERIFY(dots > 0);
}

void CloudSignInTest::screensAsTheUserSeesThem()
{
    const int previousLanguage = g_Language;
    for (const int language : {0, 1}) {
        g_Language = language;
        g_DataEngine.data_setupWizard = 1;
        openSignIn(0);
        signInCloudWgt *page = signInPage();
        page->lineEdit_user->setText(QLatin1String(CloudSim::kDemoUser));
        page->lineEdit_pw->setText(QStringLiteral("wrong"));
        FlowFixture::tap(page->pushButton_continue);
        QTRY_VERIFY_WITH_TIMEOUT(!page->label_error->isHidden(), kDeadlineMs);
        saveScreenGrab(*m_flow->window(), QStringLiteral("59-sign-in-error-%1").arg(language));
        for (const QLabel *label : {page->label_2, page->label_error})
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        for (const KtPushButton *button : {page->pushButton_skip, page->pushButton_continue})
            QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());

        skipSignDlg skip;
        skip.show();
        saveScreenGrab(skip, QStringLiteral("59-skip-sign-in-%1").arg(language));
        for (const KtPushButton *button : {skip.pushButton_ok, skip.pushButton_cancel})
            QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());
        QVERIFY(skip.label_3->heightForWidth(skip.label_3->width()) <= skip.label_3->height());

        m_flow->showPage(PEMZO_INTERFACE_ITEM_SYNC);
        saveScreenGrab(*m_flow->window(), QStringLiteral("59-item-sync-%1").arg(language));
        for (const QLabel *label : {syncPage()->label, syncPage()->label_3})
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        waitForCloudIdle();
        m_flow->destroyWindow();
    }
    g_Language = previousLanguage;
}

void CloudSignInTest::typedSignInSentWholeOrRefusedByTheModule_data()
{
    // The direct road sends what was typed; the Wi-Fi module's token request holds 49 bytes of UTF-8 of each value
    // ("ä" takes two, "密" three), so the module road refuses a longer one rather than cut it.
    QTest::addColumn<bool>("module");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("longestBytes"); // of the longer of the two
    QTest::addColumn<bool>("sent");

    const QString user = QLatin1String(CloudSim::kDemoUser);
    QTest::newRow("direct road, 60-byte password")
        << false << user << QStringLiteral("Pässwort-密码-") + QString(43, QLatin1Char('x')) << 60 << true;
    QTest::newRow("direct road, 60-byte user name")
        << false << QStringLiteral("lab.nord-ä@") + QString(43, QLatin1Char('m')) + QStringLiteral(".test") << "pw"
        << 60 << true;
    QTest::newRow("module road, 49-byte password")
        << true << user << QString(47, QLatin1Char('p')) + QStringLiteral("ä") << 49 << true;
    QTest::newRow("module road, 50-byte password")
        << true << user << QString(48, QLatin1Char('p')) + QStringLiteral("ä") << 50 << false;
    QTest::newRow("module road, 50-byte user name")
        << true << QString(47, QLatin1Char('u')) + QStringLiteral("密") << "pw" << 50 << false;
}

void CloudSignInTest::typedSignInSentWholeOrRefusedByTheModule()
{
    QFETCH(bool, module);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, longestBytes);
    QFETCH(bool, sent);
    QCOMPARE(std::max(user.toUtf8().size(), password.toUtf8().size()), longestBytes);
    m_cloud->addAccount(user, password);
    if (module) {
        g_DataEngine.data_wifi = 1; // Wi-Fi switched on in the settings
        joinWifiModule();
        // No network of the system's own: the cloud client hands the sign-in to the module.
        NetworkProbe::setInterfaces(NetworkProbe::Interfaces::Down);
        g_netOK.store(0);
    }
    // What goes out over the module's server links from here on (the module ends the TLS: the form in clear).
    const int linkBytesBefore = m_module ? m_module->linkData().size() : 0;
    const auto sentOverModule = [&] { return m_module ? m_module->linkData().mid(linkBytesBefore) : QByteArray(); };
    g_DataEngine.data_setupWizard = 1;
    openSignIn(0);
    // The new window learns from the module's reports that its network is joined, as its Wi-Fi icon shows.
    if (module)
        QTRY_VERIFY_WITH_TIMEOUT(g_DataEngine.data_bWifiConnected, kModuleDeadlineMs);
    signInCloudWgt *page = signInPage();
    m_flow->keyboardAnswers << user << password;
    KtLineEdit::setKeyboardOpener(&keyboards::openKeyboard);
    FlowFixture::tap(page->lineEdit_user);
    FlowFixture::tap(page->lineEdit_pw);
    KtLineEdit::setKeyboardOpener(nullptr);
    QCOMPARE(m_flow->keyboardRequests.size(), 2);
    QCOMPARE(page->lineEdit_user->text(), user);
    QCOMPARE(page->lineEdit_pw->text(), password);

    FlowFixture::tap(page->pushButton_continue);
    const auto tokenRequests = [this] {
        QStringList signIns;
        for (const CloudSimRequest &request : m_cloud->received()) {
            if (request.path().endsWith(CloudSim::kTokenPath))
                signIns << request.tokenFields.value(QStringLiteral("username")) + "|" +
                               request.tokenFields.value(QStringLiteral("password"));
        }
        return signIns;
    };
    if (sent) {
        QTRY_VERIFY_WITH_TIMEOUT(m_flow->pagesRaised.contains(PEMZO_INTERFACE_ITEM_SYNC), kModuleDeadlineMs);
        QCOMPARE(tokenRequests(), QStringList{user + "|" + password});
        QCOMPARE(readSettingString(QLatin1String(kTopInitPemzoHttpUserName)), user);
        QCOMPARE(readSettingString(QLatin1String(kTopInitPemzoHttpPassword)), password);
        QCOMPARE(g_DataEngine.data_loginSuccess.load(), uint8_t(1));
    } else {
        // Told on the page, the fields as typed, nothing sent.
        QTRY_VERIFY_WITH_TIMEOUT(!page->label_error->isHidden(), kModuleDeadlineMs);
        QCOMPARE(page->label_error->text(),
                 QStringLiteral("User name or password too long to sign in over Wi-Fi. Each holds at most 49 "
                                "characters; an accented or non-Latin letter counts as two, a Chinese character as "
                                "three."));
        QVERIFY(!page->requestWaiting());
        QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SIGN_IN));
        QCOMPARE(page->lineEdit_user->text(), user);
        QCOMPARE(page->lineEdit_pw->text(), password);
        waitForCloudIdle();
        QCOMPARE(tokenRequests(), QStringList());
        QVERIFY(!sentOverModule().contains("name=\"username\""));
        QCOMPARE(g_DataEngine.data_loginSuccess.load(), uint8_t(0));
        QVERIFY(readSettingString(QLatin1String(kTopInitPemzoHttpPassword)).isEmpty());
    }
    // The road the row names was the one taken.
    QCOMPARE(sentOverModule().contains("name=\"password\"\r\n\r\n" + password.toUtf8() + "\r\n"), module && sent);
}

READER_TEST_MAIN(CloudSignInTest)
#include "tst_cloudsignin.moc"
