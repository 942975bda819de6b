#include "flowfixture.h"
#include "screengrab.h"

#include "core/globals.h"
#include "customerscreens/connectinternet.h"
#include "customerscreens/internetconnectionwgt.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/selectwifiwgt.h"
#include "customerscreens/skipnetconnectdlg.h"
#include "customerscreens/wifipwinputdlg.h"
#include "network/netsleep.h"
#include "network/servercommunication.h"
#include "network/wificmd.h"
#include "network/wifithread.h"
#include "platform/serialportmap.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "wifi-sim/wifisim.h"
#include "wifi-sim/wifisimsession.h"

#include <QLabel>
#include <QtTest>

#include <memory>
#include <optional>
#include <thread>

using readertest::FlowFixture;

namespace {

constexpr int kDeadlineMs = 60000;

} // namespace

// The connection choice and the network check inside the main window, and the set-up path through the Wi-Fi
// list with the simulated board and module.
class InternetSetupTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void choiceLeadsOn_data();
    void choiceLeadsOn();
    void skipIsOfferedAndAskedOnlyInWizard_data();
    void skipIsOfferedAndAskedOnlyInWizard();
    void backFollowsSetupPath();
    void checkResultSwitchesPage_data();
    void checkResultSwitchesPage();
    void setupPathJoinsWifiAndSignsIn();
    void screensAsTheUserSeesThem();

private:
    connectInternet *choicePage() const { return m_flow->screen<connectInternet>(PEMZO_INTERFACE_CONNECT_INTERNET); }
    // What the cloud client's check reports, from its own thread.
    static void reportCheck(bool connected, const QString &text)
    {
        std::thread([connected, text] { emit ServerCommunication::instance()->netStateMsg(connected, text); }).join();
    }

    std::unique_ptr<FlowFixture> m_flow;
    // The skip question's answer (1 skip, 0 stay) and the password dialog's; what they were asked.
    int m_skipAnswer = 0;
    std::optional<QString> m_password;
    QStringList m_prompts;
};

void InternetSetupTest::initTestCase()
{
    m_flow = std::make_unique<FlowFixture>();
    NetworkPromptDlg::setAnswerHook([this](NetworkPromptDlg &dialog) {
        m_prompts << dialog.objectName();
        if (auto *prompt = qobject_cast<wifiPwInputDlg *>(&dialog)) {
            if (!m_password)
                return 0;
            prompt->lineEdit->setText(*m_password);
            prompt->pushButton_ok->click();
            return prompt->result();
        }
        (m_skipAnswer ? dialog.pushButton_ok : dialog.pushButton_cancel)->click();
        return dialog.result();
    });
}

void InternetSetupTest::init()
{
    m_flow->begin();
    g_DataEngine.data_wifi = 1;
    m_skipAnswer = 0;
    m_password.reset();
    m_prompts.clear();
}

void InternetSetupTest::cleanup()
{
    m_flow->end();
}

void InternetSetupTest::cleanupTestCase()
{
    m_flow.reset();
    NetworkPromptDlg::setAnswerHook(nullptr);
    platform::clearSerialPortOverrides();
}

void InternetSetupTest::choiceLeadsOn_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("page");
    QTest::newRow("Wi-Fi") << 0 << int(PEMZO_INTERFACE_SELECT_WIFI);
    QTest::newRow("cable") << 1 << int(PEMZO_INTERFACE_INTERNET_CONNECTION);
}

void InternetSetupTest::choiceLeadsOn()
{
    QFETCH(int, choice);
    QFETCH(int, page);
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_CONNECT_INTERNET);
    connectInternet *screen = choicePage();
    for (const KtPushButton *button : {screen->pushButton1, screen->pushButton2, screen->pushButton3})
        QVERIFY(button->isCheckable() && !button->isChecked());
    QCOMPARE(screen->choice(), -1);
    QVERIFY(!screen->pushButton_continue->isEnabled());
    FlowFixture::tap(screen->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_CONNECT_INTERNET));

    KtPushButton *const buttons[] = {screen->pushButton1, screen->pushButton2};
    FlowFixture::tap(buttons[1 - choice]);
    FlowFixture::tap(buttons[choice]);
    QCOMPARE(screen->choice(), choice);
    QVERIFY(buttons[choice]->isChecked() && !buttons[1 - choice]->isChecked());
    QVERIFY(screen->pushButton_continue->isEnabled());
    FlowFixture::tap(screen->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), page);

    // The choice stays when the page is shown again.
    m_flow->showPage(PEMZO_INTERFACE_CONNECT_INTERNET);
    QVERIFY(buttons[choice]->isChecked());
    QVERIFY(screen->pushButton_continue->isEnabled());
    QVERIFY(m_prompts.isEmpty());
}

void InternetSetupTest::skipIsOfferedAndAskedOnlyInWizard_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("page");
    QTest::newRow("let me connect") << 0 << int(PEMZO_INTERFACE_CONNECT_INTERNET);
    QTest::newRow("skip for now") << 1 << int(PEMZO_INTERFACE_SELECT_ITEM);
}

void InternetSetupTest::skipIsOfferedAndAskedOnlyInWizard()
{
    QFETCH(int, answer);
    QFETCH(int, page);
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_CONNECT_INTERNET);
    QVERIFY(choicePage()->pushButton3->isHidden());

    g_DataEngine.data_setupWizard = 1;
    m_flow->showPage(PEMZO_INTERFACE_CONNECT_INTERNET);
    connectInternet *screen = choicePage();
    QVERIFY(screen->pushButton3->isVisible());
    m_skipAnswer = answer;
    FlowFixture::tap(screen->pushButton3);
    QCOMPARE(screen->choice(), 2);
    FlowFixture::tap(screen->pushButton_continue);
    QCOMPARE(m_prompts, QStringList{"skipNetConnectDlg"});
    QCOMPARE(m_flow->currentPage(), page);
    if (answer)
        QCOMPARE(m_flow->screen<PemzoPage>(PEMZO_INTERFACE_SELECT_ITEM)->type(), 2);
    else
        QVERIFY(screen->pushButton3->isChecked());
}

void InternetSetupTest::backFollowsSetupPath()
{
    m_flow->buildWindow();
    auto *check = m_flow->screen<internetConnectionWgt>(PEMZO_INTERFACE_INTERNET_CONNECTION);
    for (const int wizard : {1, 0}) {
        g_DataEngine.data_setupWizard = wizard;
        m_flow->showPage(PEMZO_INTERFACE_INTERNET_CONNECTION);
        FlowFixture::tap(check->pushButton_back);
        QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_CONNECT_INTERNET));
        FlowFixture::tap(choicePage()->pushButton_back);
        QCOMPARE(m_flow->currentPage(), int(wizard ? PEMZO_INTERFACE_SELECT_LANGUAGE : PEMZO_INTERFACE_SETTINGS));
    }
}

void InternetSetupTest::checkResultSwitchesPage_data()
{
    QTest::addColumn<bool>("wizard");
    QTest::addColumn<bool>("backFirst"); // the user left page 6 before the answer came
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("boxes");
    const QString noCable = QStringLiteral("Please plug in the network cable and try again");
    QTest::newRow("set-up path") << true << false << true << QString() << int(PEMZO_INTERFACE_SIGN_IN) << QStringList();
    QTest::newRow("settings") << false << false << true << QString() << int(PEMZO_INTERFACE_SETTINGS) << QStringList();
    QTest::newRow("after back") << true << true << true << QString() << int(PEMZO_INTERFACE_SIGN_IN) << QStringList();
    QTest::newRow("no cable") << true << false << false << noCable << int(PEMZO_INTERFACE_CONNECT_INTERNET)
                              << QStringList{noCable};
    QTest::newRow("look-up failed") << false << false << false << QStringLiteral("Network connection failed!")
                                    << int(PEMZO_INTERFACE_CONNECT_INTERNET)
                                    << QStringList{"Network connection failed!"};
}

void InternetSetupTest::checkResultSwitchesPage()
{
    QFETCH(bool, wizard);
    QFETCH(bool, backFirst);
    QFETCH(bool, connected);
    QFETCH(QString, text);
    QFETCH(int, page);
    QFETCH(QStringList, boxes);
    g_DataEngine.data_setupWizard = wizard ? 1 : 0;
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_CONNECT_INTERNET);
    FlowFixture::tap(choicePage()->pushButton2);
    FlowFixture::tap(choicePage()->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_INTERNET_CONNECTION));
    if (backFirst) {
        FlowFixture::tap(m_flow->screen<internetConnectionWgt>(PEMZO_INTERFACE_INTERNET_CONNECTION)->pushButton_back);
        QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_CONNECT_INTERNET));
    }

    reportCheck(connected, text);
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->currentPage(), page, kDeadlineMs);
    QCOMPARE(m_flow->boxes, boxes);
}

void InternetSetupTest::setupPathJoinsWifiAndSignsIn()
{
    const network::ScopedSleepScale scale(0.25);
    WifiSimConfig config;
    WifiSimAccessPoint lab;
    lab.ssid = "Lab";
    lab.rssi = -45;
    lab.password = "s3cret";
    WifiSimAccessPoint office = lab;
    office.ssid = "Office";
    office.rssi = -70;
    config.accessPoints = {lab, office};
    WifiSim module(config);
    WifiSimSession session(module);
    QVERIFY(session.isValid());
    // The simulated board reports the board whose module sits on port 4; its hardware reply starts the module.
    platform::setSerialPortOverride(WiFiThread::kPortBoardGen3, session.slavePath());
    g_DataEngine.data_setupWizard = 1;
    g_DataEngine.data_wifi = 1;
    m_flow->buildWindow();
    QVERIFY(m_flow->completeHandshake());
    QVERIFY(g_pWiFiThread);
    QTRY_VERIFY_WITH_TIMEOUT(module.commandCount("AT+CWLAP") >= 1 && !g_pWiFiThread->isScanning() &&
                                 g_pWiFiThread->pendingMessages().isEmpty(),
                             kDeadlineMs);

    m_flow->showPage(PEMZO_INTERFACE_CONNECT_INTERNET);
    FlowFixture::tap(choicePage()->pushButton1);
    FlowFixture::tap(choicePage()->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SELECT_WIFI));
    auto *wifi = m_flow->screen<selectWifiWgt>(PEMZO_INTERFACE_SELECT_WIFI);
    QTRY_COMPARE_WITH_TIMEOUT(wifi->buttons().size(), 2, kDeadlineMs);
    QCOMPARE(wifi->buttons().at(0)->text(), QStringLiteral("Lab(45)"));
    QVERIFY(!wifi->pushButton_continue->isEnabled());

    m_password = QStringLiteral("s3cret");
    FlowFixture::tap(wifi->buttons().at(0));
    QTRY_VERIFY_WITH_TIMEOUT(wifi->pushButton_continue->isEnabled(), kDeadlineMs);
    QCOMPARE(module.joinedSsid(), QByteArray("Lab"));
    QVERIFY(wifi->buttons().at(0)->isChecked());
    QCOMPARE(m_prompts, QStringList{"wifiPwInputDlg"});
    QVERIFY2(m_flow->boxes.isEmpty(), qPrintable(m_flow->boxes.join('|')));
    FlowFixture::tap(wifi->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SIGN_IN));
    saveScreenGrab(*m_flow->window(), QStringLiteral("60-window-sign-in-after-wifi"));

    // The worker outlives the window: let its last jobs end before the port goes.
    QTRY_VERIFY_WITH_TIMEOUT(g_pWiFiThread->pendingMessages().isEmpty(), kDeadlineMs);
    m_flow->destroyWindow();
    platform::clearSerialPortOverrides();
}

void InternetSetupTest::screensAsTheUserSeesThem()
{
    const int previousLanguage = g_Language;
    for (const int language : {0, 1}) {
        g_Language = language;
        g_DataEngine.data_setupWizard = 1;
        m_flow->buildWindow();
        m_flow->showPage(PEMZO_INTERFACE_CONNECT_INTERNET);
        FlowFixture::tap(choicePage()->pushButton2);
        saveScreenGrab(*choicePage(), QStringLiteral("60-connect-internet-%1").arg(language));
        saveScreenGrab(*m_flow->window(), QStringLiteral("60-window-connect-internet-%1").arg(language));
        for (const KtPushButton *button :
             {choicePage()->pushButton1, choicePage()->pushButton2, choicePage()->pushButton3})
            QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());
        QVERIFY(choicePage()->label->fontMetrics().horizontalAdvance(choicePage()->label->text()) <=
                choicePage()->label->width());

        FlowFixture::tap(choicePage()->pushButton_continue);
        saveScreenGrab(*m_flow->screen<internetConnectionWgt>(PEMZO_INTERFACE_INTERNET_CONNECTION),
                       QStringLiteral("60-internet-connection-%1").arg(language));

        skipNetConnectDlg skip;
        skip.show();
        saveScreenGrab(skip, QStringLiteral("60-skip-net-connect-%1").arg(language));
        for (const KtPushButton *button : {skip.pushButton_ok, skip.pushButton_cancel})
            QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());
        QVERIFY(skip.label_3->heightForWidth(skip.label_3->width()) <= skip.label_3->height());
    }
    g_Language = previousLanguage;
}

READER_TEST_MAIN(InternetSetupTest)
#include "tst_internetsetup.moc"
