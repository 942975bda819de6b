/*
 * Takes the network set-up pages through their branches in a main window: the choice between
 * Wi-Fi, cable and skipping, the cable check, and the Wi-Fi list served by a simulated module.
 * NetworkProbe stands in for the state of the interfaces and the speed of the look-up, and a hook
 * answers the prompts from m_skipAnswer and m_password. The check answers from another thread
 * through ServerCommunication::netStateMsg, so the cases wait for the signal or the page instead
 * of reading them at once. The simulated module is started by the first case that needs it and
 * then kept, while settings and answers are reset for each case.
 */
#include "flowfixture.h"
#include "screengrab.h"
#include "windowwifimodule.h"

#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "customerscreens/connectinternet.h"
#include "customerscreens/internetconnectionwgt.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/selectwifiwgt.h"
#include "customerscreens/skipnetconnectdlg.h"
#include "customerscreens/wifipwinputdlg.h"
#include "database/sqloperation.h"
#include "network/http_pemzo.h"
#include "network/netsleep.h"
#include "network/servercommunication.h"
#include "network/wificmd.h"
#include "network/wifithread.h"
#include "platform/networkprobe.h"
#include "platform/serialportmap.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "wifi-sim/wifisim.h"
#include "wifi-sim/wifisimsession.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <atomic>
#include <memory>
#include <optional>

using platform::NetworkProbe;
using readertest::FlowFixture;

// addColumn() and QFETCH() carry the value in a QVariant, for which the enum has to be a
// registered meta type. The macro has to stand at global scope, before its first use.
Q_DECLARE_METATYPE(NetworkProbe::Interfaces)

namespace {

// The upper limit of a wait, not its length: the waiting macros return as soon as their condition
// holds, so a high value costs time only when a case fails.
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
    void cableCheckLeadsOn_data();
    void cableCheckLeadsOn();
    void setupPathJoinsWifiAndSignsIn();
    void screensAsTheUserSeesThem();

private:
    connectInternet *choicePage() const { return m_flow->screen<connectInternet>(PEMZO_INTERFACE_CONNECT_INTERNET); }
    // Starts the simulated module behind the program's Wi-Fi worker, once per process.
    void startWifiModule();

    // Left to the destructor, these would go in reverse order, with m_flow last. The teardown
    // needs m_flow first, so cleanupTestCase() resets the three by hand.
    std::unique_ptr<FlowFixture> m_flow;
    std::unique_ptr<WifiSim> m_module;
    std::unique_ptr<WifiSimSession> m_session;
    // The skip question's answer (1 skip, 0 stay) and the password dialog's; what they were asked.
    int m_skipAnswer = 0;
    // Without a value the hook answers 0 to the password dialog and leaves it untouched.
    std::optional<QString> m_password;
    QStringList m_prompts;
};

void InternetSetupTest::initTestCase()
{
    m_flow = std::make_unique<FlowFixture>();
    // Installed once for the whole run. It notes the dialog's object name, presses a button and
    // returns the result, so no prompt waits for a user. It reads the answers from the members at
    // the time of the call, which lets a case set them just before its tap.
    NetworkPromptDlg::setAnswerHook([this](NetworkPromptDlg &dialog) {
        m_prompts << dialog.objectName();
        if (auto *prompt = qobject_cast<wifiPwInputDlg *>(&dialog)) {
            if (!m_password)
                return 0;
            prompt->lineEdit->setText(*m_password);
            // Clicks the button instead of closing the dialog directly, so that the dialog's own
            // handling runs and result() is what it decided.
            prompt->pushButton_ok->click();
            return prompt->result();
        }
        (m_skipAnswer ? dialog.pushButton_ok : dialog.pushButton_cancel)->click();
        return dialog.result();
    });
}

// Builds no window, because several cases have to set the probe, the settings or the wizard flag
// before the window exists.
void InternetSetupTest::init()
{
    m_flow->begin();
    g_DataEngine.data_wifi = 1;
    m_skipAnswer = 0;
    m_password.reset();
    m_prompts.clear();
}

// The probe's settings are static and would reach into the next case, so they go back to the
// system's interfaces and no delay, after the session has ended.
void InternetSetupTest::cleanup()
{
    m_flow->end();
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::System);
    NetworkProbe::setLookUpDelay(0);
}

void InternetSetupTest::cleanupTestCase()
{
    m_flow.reset(); // stops the workers first
    m_session.reset();
    m_module.reset();
    // The hook captures this, so it has to be gone before the test object is.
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

// Covers the state before a choice, the change from one choice to the other, the page that
// Continue leads to, and the choice when the page is shown again.
void InternetSetupTest::choiceLeadsOn()
{
    QFETCH(int, choice);
    QFETCH(int, page);
    // The cable's check answers at once, so no answer is left to reach a later window.
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::Down);
    // Created before the tap that starts the check, since a spy sees only the signals sent after
    // it was set up.
    QSignalSpy answers(ServerCommunication::instance(), &ServerCommunication::netStateMsg);
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_CONNECT_INTERNET);
    connectInternet *screen = choicePage();
    for (const KtPushButton *button : {screen->pushButton1, screen->pushButton2, screen->pushButton3})
        QVERIFY(button->isCheckable() && !button->isChecked());
    QCOMPARE(screen->choice(), -1);
    QVERIFY(!screen->pushButton_continue->isEnabled());
    // A tap on the disabled button must have no effect, so the page stays.
    FlowFixture::tap(screen->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_CONNECT_INTERNET));

    KtPushButton *const buttons[] = {screen->pushButton1, screen->pushButton2};
    // Takes the other option first: for choice 0 that is pushButton2, then pushButton1. The second
    // tap has to replace the first, not add to it.
    FlowFixture::tap(buttons[1 - choice]);
    FlowFixture::tap(buttons[choice]);
    QCOMPARE(screen->choice(), choice);
    QVERIFY(buttons[choice]->isChecked() && !buttons[1 - choice]->isChecked());
    QVERIFY(screen->pushButton_continue->isEnabled());
    FlowFixture::tap(screen->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), page);
    // The choice doubles as the expected count: Wi-Fi (0) starts no cable check and so gets no
    // answer, the cable (1) gets one.
    QTRY_COMPARE_WITH_TIMEOUT(answers.count(), choice, kDeadlineMs);

    // The choice stays when the page is shown again.
    m_flow->showPage(PEMZO_INTERFACE_CONNECT_INTERNET);
    QVERIFY(buttons[choice]->isChecked());
    QVERIFY(screen->pushButton_continue->isEnabled());
    // Neither way on may ask the skip question or for a password.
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
    // Outside the wizard there is no third option. The same window is then shown again with the
    // flag set, so the page has to read the flag when it is shown, not when it is built.
    QVERIFY(choicePage()->pushButton3->isHidden());

    g_DataEngine.data_setupWizard = 1;
    m_flow->showPage(PEMZO_INTERFACE_CONNECT_INTERNET);
    connectInternet *screen = choicePage();
    QVERIFY(screen->pushButton3->isVisible());
    m_skipAnswer = answer;
    FlowFixture::tap(screen->pushButton3);
    // Choosing to skip only marks the option. The question comes with Continue, which is why the
    // prompt list is compared after that tap.
    QCOMPARE(screen->choice(), 2);
    FlowFixture::tap(screen->pushButton_continue);
    QCOMPARE(m_prompts, QStringList{"skipNetConnectDlg"});
    QCOMPARE(m_flow->currentPage(), page);
    // A skip leads to the item page opened with type 2. Staying keeps the page and leaves the
    // third option marked.
    if (answer)
        QCOMPARE(m_flow->screen<PemzoPage>(PEMZO_INTERFACE_SELECT_ITEM)->type(), 2);
    else
        QVERIFY(screen->pushButton3->isChecked());
}

void InternetSetupTest::backFollowsSetupPath()
{
    m_flow->buildWindow();
    auto *check = m_flow->screen<internetConnectionWgt>(PEMZO_INTERFACE_INTERNET_CONNECTION);
    // The first Back is the same in both rounds. The second one depends on the flag: the language
    // page in the wizard, the settings page otherwise.
    for (const int wizard : {1, 0}) {
        g_DataEngine.data_setupWizard = wizard;
        m_flow->showPage(PEMZO_INTERFACE_INTERNET_CONNECTION);
        FlowFixture::tap(check->pushButton_back);
        QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_CONNECT_INTERNET));
        FlowFixture::tap(choicePage()->pushButton_back);
        QCOMPARE(m_flow->currentPage(), int(wizard ? PEMZO_INTERFACE_SELECT_LANGUAGE : PEMZO_INTERFACE_SETTINGS));
    }
}

// An empty list of boxes stands for a successful check; cableCheckLeadsOn() derives the expected
// signal value and network flag from it.
void InternetSetupTest::cableCheckLeadsOn_data()
{
    QTest::addColumn<bool>("wizard");
    QTest::addColumn<NetworkProbe::Interfaces>("interfaces");
    QTest::addColumn<int>("lookUpDelayMs");
    QTest::addColumn<int>("guardMs");
    QTest::addColumn<bool>("backFirst"); // the user left page 6 before the answer came
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("boxes");
    const auto up = NetworkProbe::Interfaces::Up;
    const QString noCable = QStringLiteral("Please plug in the network cable and try again");
    const QString tooSlow = QStringLiteral("Network connection failed!");
    // This row and the next differ in the wizard flag alone, which decides between the sign-in
    // page and the settings page after a successful check.
    QTest::newRow("set-up path") << true << up << 0 << 10000 << false << int(PEMZO_INTERFACE_SIGN_IN) << QStringList();
    QTest::newRow("settings") << false << up << 0 << 10000 << false << int(PEMZO_INTERFACE_SETTINGS) << QStringList();
    // The answer must come after two taps, also on a loaded machine, and before the guard.
    QTest::newRow("answer after back") << true << up << 3000 << 10000 << true << int(PEMZO_INTERFACE_SIGN_IN)
                                       << QStringList();
    // The look-up has no delay here, so the missing interface is the one reason for the failure.
    QTest::newRow("no cable") << true << NetworkProbe::Interfaces::Down << 0 << 10000 << false
                              << int(PEMZO_INTERFACE_CONNECT_INTERNET) << QStringList{noCable};
    // The look-up takes 5000 ms and the guard allows 100, so the check has to end with the failure
    // message instead of waiting for the name.
    QTest::newRow("look-up too slow") << false << up << 5000 << 100 << false << int(PEMZO_INTERFACE_CONNECT_INTERNET)
                                      << QStringList{tooSlow};
}

// Sets up the address, the guard time and the probe, starts the check by way of the choice page
// and then follows the answer: the signal, the network flag at that moment, the message and the
// page.
void InternetSetupTest::cableCheckLeadsOn()
{
    QFETCH(bool, wizard);
    QFETCH(NetworkProbe::Interfaces, interfaces);
    QFETCH(int, lookUpDelayMs);
    QFETCH(int, guardMs);
    QFETCH(bool, backFirst);
    QFETCH(int, page);
    QFETCH(QStringList, boxes);
    // The cloud client resolves the host of the cloud's address.
    g_DataEngine.data_httpURL = QStringLiteral("https://localhost:1/api/TestRecords");
    // Guard time and probe are set before buildWindow(), so that the window's own online check
    // meets the same conditions.
    writeSettingInt(QLatin1String(settingskeys::kTopInitPemzoLookupGuardMs), guardMs);
    NetworkProbe::setInterfaces(interfaces);
    NetworkProbe::setLookUpDelay(lookUpDelayMs);
    g_DataEngine.data_setupWizard = wizard ? 1 : 0;
    m_flow->buildWindow();
    QVERIFY(g_http_pemzo);
    QSignalSpy answers(ServerCommunication::instance(), &ServerCommunication::netStateMsg);
    // The window's own online check also writes the flag, and answers after the slow look-up too: the flag is
    // read as the cable check answers, in the thread that sets it.
    std::atomic<int> netAtAnswer{-1};
    // A queued connection would read g_netOK later, when the online check may have changed it. The
    // lambda refers to a local variable, hence the disconnect() once the answer is in.
    const QMetaObject::Connection atAnswer = connect(
        ServerCommunication::instance(), &ServerCommunication::netStateMsg, this,
        [&netAtAnswer] { netAtAnswer.store(g_netOK.load()); }, Qt::DirectConnection);
    m_flow->showPage(PEMZO_INTERFACE_CONNECT_INTERNET);
    FlowFixture::tap(choicePage()->pushButton2);
    FlowFixture::tap(choicePage()->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_INTERNET_CONNECTION));
    if (backFirst) {
        FlowFixture::tap(m_flow->screen<internetConnectionWgt>(PEMZO_INTERFACE_INTERNET_CONNECTION)->pushButton_back);
        QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_CONNECT_INTERNET));
        // Shows that the answer is still to come after Back; otherwise the row would not test a
        // late answer.
        QCOMPARE(answers.count(), 0);
    }

    // Two waits, because the signal comes from another thread and the main window changes the page
    // only once its event loop has taken it up.
    QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, kDeadlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->currentPage(), page, kDeadlineMs);
    QCOMPARE(m_flow->boxes, boxes);
    disconnect(atAnswer);
    // The signal carries true just when the row expects no message, and the flag has to agree with
    // it.
    QCOMPARE(answers.at(0).at(0).toBool(), boxes.isEmpty());
    QCOMPARE(netAtAnswer.load(), boxes.isEmpty() ? 1 : 0);
}

// The module stays in m_module for the rest of the run, so a second caller returns at once and
// meets the state the first one left, including a network that was joined and stored.
void InternetSetupTest::startWifiModule()
{
    if (m_module)
        return;
    WifiSimConfig config;
    const auto accessPoint = [](const QByteArray &ssid, int rssi, const QByteArray &password) {
        WifiSimAccessPoint ap;
        ap.ssid = ssid;
        ap.rssi = rssi;
        ap.password = password;
        return ap;
    };
    // Listed from the strongest signal to the weakest. The cases rely on this order: button 0 is
    // Lab, and button 4 is the name of 32 bytes.
    config.accessPoints = {accessPoint("Lab", -45, "s3cret"), accessPoint("实验室二楼无线网络", -52, "pw"),
                           accessPoint("Office", -60, "office"), accessPoint("Guest", -77, "pw"),
                           accessPoint("WLAN-MEDICAL-DEVICES-WARD-B-2.4G", -88, "pw")};
    m_module = std::make_unique<WifiSim>(config);
    // The simulated board reports the board whose module sits on port 4; its first hardware reply (once per
    // process) starts the module.
    QVERIFY(readertest::startWindowsWifiModule(*m_flow, *m_module, m_session, kDeadlineMs));
}

// Follows the wizard's Wi-Fi path: choose Wi-Fi, join Lab with its password, and go on to the
// sign-in page. The window it uses is the one m_flow has once startWifiModule() is done.
void InternetSetupTest::setupPathJoinsWifiAndSignsIn()
{
    const network::ScopedSleepScale scale(0.25);
    g_DataEngine.data_setupWizard = 1;
    startWifiModule();

    m_flow->showPage(PEMZO_INTERFACE_CONNECT_INTERNET);
    FlowFixture::tap(choicePage()->pushButton1);
    FlowFixture::tap(choicePage()->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SELECT_WIFI));
    auto *wifi = m_flow->screen<selectWifiWgt>(PEMZO_INTERFACE_SELECT_WIFI);
    QTRY_COMPARE_WITH_TIMEOUT(wifi->buttons().size(), 5, kDeadlineMs);
    // The signal is shown without its sign, so -45 becomes 45.
    QCOMPARE(wifi->buttons().at(0)->text(), QStringLiteral("Lab(45)"));
    QVERIFY(!wifi->pushButton_continue->isEnabled());

    // Set before the tap on the network, as the hook reads it when the password dialog comes up.
    m_password = QStringLiteral("s3cret");
    FlowFixture::tap(wifi->buttons().at(0));
    QTRY_VERIFY_WITH_TIMEOUT(wifi->pushButton_continue->isEnabled(), kDeadlineMs);
    // Asks the module itself, so the join is proved on its side and not only by the enabled
    // button.
    QCOMPARE(m_module->joinedSsid(), QByteArray("Lab"));
    QVERIFY(wifi->buttons().at(0)->isChecked());
    QCOMPARE(m_prompts, QStringList{"wifiPwInputDlg"});
    QVERIFY2(m_flow->boxes.isEmpty(), qPrintable(m_flow->boxes.join('|')));
    FlowFixture::tap(wifi->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SIGN_IN));
    // Waits until the Wi-Fi worker has no message pending, so that no command from this case runs
    // on into the next.
    QTRY_VERIFY_WITH_TIMEOUT(g_pWiFiThread->pendingMessages().isEmpty(), kDeadlineMs);
}

// Takes the grabs of the pages and dialogs in both languages and checks that their texts fit. The
// Wi-Fi part works whether or not setupPathJoinsWifiAndSignsIn() ran before it.
void InternetSetupTest::screensAsTheUserSeesThem()
{
    const network::ScopedSleepScale scale(0.25);
    startWifiModule();
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::Down);
    const int previousLanguage = g_Language;
    for (const int language : {0, 1}) {
        g_Language = language;
        g_DataEngine.data_setupWizard = 1;
        // Built anew in each round, after the language is set, so that the pages are created under
        // it.
        m_flow->buildWindow();
        m_flow->showPage(PEMZO_INTERFACE_CONNECT_INTERNET);
        FlowFixture::tap(choicePage()->pushButton2);
        saveScreenGrab(*m_flow->window(), QStringLiteral("60-connect-internet-%1").arg(language));
        for (const KtPushButton *button :
             {choicePage()->pushButton1, choicePage()->pushButton2, choicePage()->pushButton3})
            QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());
        QVERIFY(choicePage()->label->fontMetrics().horizontalAdvance(choicePage()->label->text()) <=
                choicePage()->label->width());

        FlowFixture::tap(choicePage()->pushButton_continue);
        saveScreenGrab(*m_flow->window(), QStringLiteral("60-internet-connection-%1").arg(language));
        // Without a network the check's answer leads back to the choice.
        QTRY_COMPARE_WITH_TIMEOUT(m_flow->currentPage(), int(PEMZO_INTERFACE_CONNECT_INTERNET), kDeadlineMs);
        QCOMPARE(m_flow->boxes, QStringList{"Please plug in the network cable and try again"});
        // The message was expected. It is cleared because the list has to be empty after the Wi-Fi
        // part below.
        m_flow->boxes.clear();

        skipNetConnectDlg skip;
        skip.show();
        saveScreenGrab(skip, QStringLiteral("60-skip-net-connect-%1").arg(language));
        for (const KtPushButton *button : {skip.pushButton_ok, skip.pushButton_cancel})
            QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());
        // The label wraps its text, so the height needed at its present width is what counts, not
        // the length of a line.
        QVERIFY(skip.label_3->heightForWidth(skip.label_3->width()) <= skip.label_3->height());

        // The Wi-Fi list with a joined network (Lab is stored by now, or joined with its password here).
        m_password = QStringLiteral("s3cret");
        m_flow->showPage(PEMZO_INTERFACE_SELECT_WIFI);
        auto *wifi = m_flow->screen<selectWifiWgt>(PEMZO_INTERFACE_SELECT_WIFI);
        // Waits for the full list, the end of a join and an idle worker together. Any one of them
        // alone may hold while the page is still busy.
        QTRY_VERIFY_WITH_TIMEOUT(wifi->buttons().size() == 5 && !wifi->isJoining() &&
                                     g_pWiFiThread->pendingMessages().isEmpty(),
                                 kDeadlineMs);
        // A stored network the page joins by itself once the module reports itself on, which may come after the
        // list: a tap then would land in that join. Another is joined here.
        ESPCONNECTCONFIG stored;
        // Nothing is stored when this case runs on its own, so the first round joins Lab by a tap
        // and the password above. In the second round Lab may already be stored, and the tap is
        // left out.
        if (!SqlOperation::selectLatestWiFi(stored))
            FlowFixture::tap(wifi->buttons().at(0));
        // Either way ends with Lab marked, so one wait serves both the join by tap and the page's
        // own.
        QTRY_VERIFY_WITH_TIMEOUT(wifi->buttons().at(0)->isChecked() && !wifi->isJoining() &&
                                     g_pWiFiThread->pendingMessages().isEmpty(),
                                 kDeadlineMs);
        QVERIFY2(m_flow->boxes.isEmpty(), qPrintable(m_flow->boxes.join('|')));
        saveScreenGrab(*m_flow->window(), QStringLiteral("60-select-wifi-%1").arg(language));
        // Scrolls to the end for a second grab, which shows the weakest networks with the long
        // name.
        QScrollBar *scroll = wifi->scrollArea->verticalScrollBar();
        scroll->setValue(scroll->maximum());
        saveScreenGrab(*m_flow->window(), QStringLiteral("60-select-wifi-end-%1").arg(language));
        // A name of 32 bytes, the most an SSID holds, loses its middle, not its signal.
        QVERIFY(wifi->buttons().at(4)->text().contains(QStringLiteral("…")));
        QVERIFY(wifi->buttons().at(4)->text().endsWith(QStringLiteral("(88)")));
        for (const KtPushButton *button : wifi->buttons()) {
            // A button 400 pixels wide would leave 376 for its text. The check applies to unmarked
            // networks too, as any of them can be the marked one later.
            const int room = button->width() - 24; // the tick of a marked network sits at the right
            const int width = button->fontMetrics().horizontalAdvance(button->text());
            QVERIFY2(width < room, qPrintable(QString("%1: %2 of %3").arg(button->text()).arg(width).arg(room)));
        }
        QVERIFY(wifi->label_info->fontMetrics().horizontalAdvance(wifi->label_info->text()) <
                wifi->label_info->width());

        wifiPwInputDlg prompt(QStringLiteral("wi-fi password for 实验室二楼无线网络"));
        prompt.show();
        saveScreenGrab(prompt, QStringLiteral("60-wifi-password-%1").arg(language));
        // The placeholder has to fit in the line edit, or the user would see only part of the
        // hint.
        QVERIFY(prompt.lineEdit->fontMetrics().horizontalAdvance(prompt.lineEdit->placeholderText()) <
                prompt.lineEdit->width());
        // In this mode Qt shows the characters while they are being typed and masks them once
        // editing is over.
        QCOMPARE(prompt.lineEdit->echoMode(), QLineEdit::PasswordEchoOnEdit);
    }
    g_Language = previousLanguage;
}

// The class has Q_OBJECT in a .cpp file, so the moc output has to be included after its
// definition.
READER_TEST_MAIN(InternetSetupTest)
#include "tst_internetsetup.moc"
