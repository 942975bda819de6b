/*
 * Drives the Wi-Fi page, its worker and a simulated module together, and checks the commands the
 * module received, the stored networks and what the user was shown. Each test starts with
 * startModule, which puts the simulator behind the worker's serial port, then enters the page or
 * posts a command, and waits for the outcome, mostly through settle. Hooks set in init answer the
 * dialogs from m_boxAnswer and m_passwords and log them in m_boxes and m_prompts. The worker
 * pointer, the join configuration and g_DataEngine are globals shared by the tests, so init resets
 * them and cleanup takes everything down in a fixed order.
 */
#include "bytelimitrows.h"
#include "queryrows.h"
#include "widgettest.h"
#include "wifireadloop.h"
#include "wifiworkerthreads.h"

#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "core/textcodec.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/selectwifiwgt.h"
#include "customerscreens/wifipwinputdlg.h"
#include "database/sqloperation.h"
#include "keyboards/frminput.h"
#include "keyboards/keyboardopener.h"
#include "network/netsleep.h"
#include "network/wificmd.h"
#include "network/wifithread.h"
#include "platform/serialportmap.h"
#include "testca/loopbackserver.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "wifi-sim/wifisim.h"
#include "wifi-sim/wifisimsession.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QtTest>

#include <memory>
#include <optional>

// Lets the test tables carry a list of access points as a column. The macro must stand outside any
// namespace, so it comes before the anonymous one.
Q_DECLARE_METATYPE(QVector<WifiSimAccessPoint>)

namespace {

// The limit of a wait, not its length: each timed check goes on as soon as its condition holds, so
// a generous value costs time only when a test fails.
constexpr int kDeadlineMs = 60000;
// Answered dialogues still wait long enough for a loaded machine; see the worker's own test.
constexpr double kAnsweredScale = 0.25;

// Names and passwords are byte arrays because the module commands and the stored lengths count
// bytes, not characters.
const QByteArray kLab = "Lab";
const QByteArray kLabPassword = "s3cret";
const QByteArray kOffice = "Office";
const QByteArray kOfficePassword = "office";

// Signal strength is negative and nearer to zero is stronger, so -45 ranks above -60. The page
// shows it without its sign and with two digits at least: -8 becomes "(08)".
WifiSimAccessPoint accessPoint(const QByteArray &ssid, int rssi, const QByteArray &password)
{
    WifiSimAccessPoint ap;
    ap.ssid = ssid;
    ap.rssi = rssi;
    ap.password = password;
    return ap;
}

// Lab is the stronger of the two.
WifiSimConfig labAndOffice()
{
    // The baud rate set here also goes to changeBaud in startModule, so the simulator and the
    // worker agree on it.
    WifiSimConfig config;
    config.baud = 576000;
    // Lab has to stay at index 1: two tests overwrite accessPoints[1].password and then tap Lab.
    config.accessPoints = {accessPoint(kOffice, -60, kOfficePassword), accessPoint(kLab, -45, kLabPassword)};
    return config;
}

// Builds the exact line that the simulator's record is searched for. Name and password go in as
// they are, without escaping: Lab with "old" gives AT+CWJAP="Lab","old".
QByteArray joinLine(const QByteArray &ssid, const QByteArray &password)
{
    return "AT+CWJAP=\"" + ssid + "\",\"" + password + "\"";
}

// No terminator is copied, so the two length fields say where each value ends. The caller keeps
// the name and the password within the arrays of ESPCONNECTCONFIG and each length within 255, the
// most a uint8_t holds.
ESPCONNECTCONFIG networkConfig(const QByteArray &ssid, const QByteArray &password)
{
    ESPCONNECTCONFIG config;
    std::memcpy(config.ssid, ssid.constData(), size_t(ssid.size()));
    config.ssidlength = uint8_t(ssid.size());
    std::memcpy(config.password, password.constData(), size_t(password.size()));
    config.pwlength = uint8_t(password.size());
    return config;
}

// Returns a copy taken under the mutex, so a test can compare fields at leisure while the worker
// thread is running.
ESPCONNECTCONFIG joinConfig()
{
    std::lock_guard<std::mutex> guard(g_espConnectConfigMutex);
    return g_espConnectConfig;
}

// The configuration goes in with only its name filled and comes back with the stored password. "-"
// stands for a network that is not stored, which keeps it apart from one stored with an empty
// password.
QByteArray storedPassword(const QByteArray &ssid)
{
    ESPCONNECTCONFIG config = networkConfig(ssid, QByteArray());
    return SqlOperation::selectWifiConfig(config) ? QByteArray(config.password, config.pwlength) : QByteArray("-");
}

// The stored networks, newest first.
QStringList storedNetworks()
{
    // The tests compare the whole list, so a network stored twice would show as a second entry,
    // not only as a wrong order.
    return readertest::queryRows(QStringLiteral("select ssid from WifiConfigTable order by id desc"));
}

} // namespace

// The Wi-Fi screen against the Wi-Fi worker and the simulated module on a pseudo-terminal, the worker and its
// read timer in threads of their own as the program runs them; message boxes and the password dialog are
// answered by hooks that keep what the user was shown.
class SelectWifiTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around every test function and every data row, so each row
    // gets a new root, worker and simulator.
    void init();
    void cleanup();

    void listsScannedNetworks_data();
    void listsScannedNetworks();
    void dragSelectsNothing();
    void joinsNewNetworkWithItsPassword_data();
    void joinsNewNetworkWithItsPassword();
    void typedPasswordStopsAtWhatTheModuleJoinsWith_data();
    void typedPasswordStopsAtWhatTheModuleJoinsWith();
    void storedNetworkJoinsAtOnceAndMovesToNewest();
    void linkedModuleAsksBeforeJoining_data();
    void linkedModuleAsksBeforeJoining();
    void tapOnJoinedNetworkPostsNothing();
    void tapDuringJoinOnlyAsksToWait();
    void failedJoinAsksForPasswordAgainWhileShown();
    void failedJoinWhileHiddenEndsQuietly();
    void lostNetworkRejoinsNewestStoredWhileHidden();
    void scanJoinsNewestStoredNetworkWhenListed_data();
    void scanJoinsNewestStoredNetworkWhenListed();
    void moduleFollowsWantedState_data();
    void moduleFollowsWantedState();

private:
    void startModule(const WifiSimConfig &config);
    // The page as the main window builds it (its style sheet names it).
    void newPage()
    {
        m_page = std::make_unique<selectWifiWgt>();
        m_page->setObjectName(QStringLiteral("selectWifiWgt"));
    }
    // Runs everything posted to the worker (and what the screen posts on its reports) to its end.
    void settle();
    // Returns at once; the work happens in the worker's thread. A caller follows it with settle or
    // a timed check before it looks at results.
    void post(int msg) { m_worker->postThreadMessage(msg, 0, 0); }
    // Shows the page and waits for the list its entry scans for.
    void enterPage(int networks);
    KtPushButton *button(const QByteArray &ssid) const;
    // The network has to be in the list, as button gives null for one that is not; joinByTap
    // checks this before it taps.
    void tap(const QByteArray &ssid) { QTest::mouseClick(button(ssid), Qt::LeftButton); }
    // Taps a network and runs the join it starts, the password dialog answering `password`.
    void joinByTap(const QByteArray &ssid, const std::optional<QString> &password);
    void openServerLink(const LoopbackServer &server);
    // Counts from the start of the simulator, not from the last step. A test that wants the effect
    // of one tap takes the count before it and compares the difference.
    int count(const QByteArray &line) const { return m_sim->commandCount(line); }
    QList<KtPushButton *> checkedButtons() const;

    // Holds the files the other parts work on, so it is made first in init and released last in
    // cleanup.
    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<network::ScopedSleepScale> m_scale;
    std::unique_ptr<WifiSim> m_sim;
    std::unique_ptr<WifiSimSession> m_session;
    // Plain pointers: cleanup hands both threads to stopWifiWorkerThreads and then only clears
    // m_worker, which names the same object as g_pWiFiThread.
    WiFiThread *m_worker = nullptr;
    QThread *m_workerThread = nullptr;
    QThread *m_timerThread = nullptr;
    std::unique_ptr<selectWifiWgt> m_page;
    // Every value of WLANSwitchChanged in the order it arrived. A 1 in it tells the tests that a
    // scan has got through to the page.
    QVector<int> m_switchChanges;

    QStringList m_boxes;
    // What each message box returns: 1 for Ok, 0 for Cancel. It holds for all boxes until a test
    // changes it.
    int m_boxAnswer = 1;
    QStringList m_prompts; // placeholders of the password dialogs
    // One answer for each dialog, taken from the front. An entry without a value cancels its
    // dialog, and so does an empty list.
    QList<std::optional<QString>> m_passwords;
    // The answers are typed key by key on the keyboard the password field opens, not set into the field.
    bool m_typeOnKeyboard = false;
    QStringList m_shownPasswords; // what each answered dialog's field held at Continue
};

void SelectWifiTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    readertest::createWifiGpioFiles([this](const QString &path) { return m_root->file(path); });
    QVERIFY(SqlOperation::openDatabase());
    readertest::resetNetworkState();
    // The join configuration is a global and outlives a test. The test of overlong passwords
    // expects a name length of 0 afterwards, which holds only when it starts out empty.
    readertest::setJoinConfig(QByteArray(), QByteArray());
    m_scale = std::make_unique<network::ScopedSleepScale>(kAnsweredScale);
    g_DataEngine.data_wifi = 1;
    // With the wizard flag set, Continue leads to the sign-in page; a test that wants the settings
    // page clears it.
    g_DataEngine.data_setupWizard = 1;
    g_DataEngine.data_moduleUrl.clear();
    m_switchChanges.clear();
    m_boxes.clear();
    m_boxAnswer = 1;
    m_prompts.clear();
    m_passwords.clear();
    m_typeOnKeyboard = false;
    m_shownPasswords.clear();
    // The hook captures this test object, so cleanup has to remove it. Logging the text before
    // returning lets a test check the boxes and their order afterwards.
    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_boxes << box.text();
        return m_boxAnswer;
    });
    NetworkPromptDlg::setAnswerHook([this](NetworkPromptDlg &dialog) {
        // Any other kind of network prompt is answered with 0 and left out of m_prompts.
        auto *prompt = qobject_cast<wifiPwInputDlg *>(&dialog);
        if (!prompt)
            return 0;
        // Logged before the answer is chosen, so cancelled dialogs count too.
        m_prompts << prompt->lineEdit->placeholderText();
        // An unexpected dialog finds the list empty and is cancelled. The test then fails on the
        // number of prompts and does not hang in a modal dialog.
        const std::optional<QString> answer = m_passwords.isEmpty() ? std::nullopt : m_passwords.takeFirst();
        if (answer) {
            if (m_typeOnKeyboard) {
                // The hook refers to the local answer, so it may exist only during this click.
                // Both it and the keyboard opener are taken away again before the branch ends.
                frmInput::setAnswerHook([&answer](const keyboards::KeyboardRequest &) { return answer; });
                KtLineEdit::setKeyboardOpener(&keyboards::openKeyboard);
                QTest::mouseClick(prompt->lineEdit, Qt::LeftButton);
                KtLineEdit::setKeyboardOpener(nullptr);
                frmInput::setAnswerHook(nullptr);
            } else {
                prompt->lineEdit->setText(*answer);
            }
            // Read before Continue is clicked, as the field may hold less than was typed: it stops
            // at its byte limit.
            m_shownPasswords << prompt->lineEdit->text();
            prompt->pushButton_ok->click();
        } else {
            prompt->pushButton_cancel->click();
        }
        // The dialog's own result goes back to the page, so the page acts on what the clicked
        // button decided and not on a value made up here.
        return prompt->result();
    });
}

void SelectWifiTest::cleanup()
{
    // The order matters. The page goes while the worker it is connected to still exists, the
    // threads stop while the simulated module is still there to talk to, and the simulator
    // follows.
    m_page.reset();
    QVERIFY(readertest::stopWifiWorkerThreads(m_workerThread, m_timerThread, kDeadlineMs));
    m_worker = nullptr;
    g_pWiFiThread = nullptr;
    m_session.reset();
    m_sim.reset();
    // The override names the pseudo-terminal of the session just closed; the next startModule sets
    // a new one.
    platform::clearSerialPortOverrides();
    MessageBoxDlg::setAnswerHook(nullptr);
    NetworkPromptDlg::setAnswerHook(nullptr);
    SqlOperation::closeDatabase();
    m_scale.reset();
    m_root.reset();
}

// Starts the simulator, the worker and the page, in that order, since each needs the one before. A
// check that fails in a helper like this ends only the helper: the failure is recorded, but the
// calling test runs on.
void SelectWifiTest::startModule(const WifiSimConfig &config)
{
    m_sim = std::make_unique<WifiSim>(config);
    m_session = std::make_unique<WifiSimSession>(*m_sim);
    QVERIFY(m_session->isValid());
    // Has to be in place before the worker opens its port, so that the port number leads to the
    // simulator's end of the pseudo-terminal.
    platform::setSerialPortOverride(WiFiThread::kPortDefault, m_session->slavePath());

    m_worker = new WiFiThread;
    g_pWiFiThread = m_worker;
    // Connected before the threads start, so no report is missed. With this object as context the
    // lambda runs in the test's thread, and m_switchChanges needs no lock.
    connect(m_worker, &WiFiThread::WLANSwitchChanged, this, [this](int type) { m_switchChanges.append(type); });
    readertest::startWifiWorkerThreads(m_worker, m_workerThread, m_timerThread);
    g_wifiPortIndex.store(WiFiThread::kPortDefault);
    m_worker->changeBaud(config.baud);
    QVERIFY(m_worker->isPortOpen());
    // Built after the worker, as in the main window, so it connects to it.
    newPage();
}

// Sends a marker through the worker's event loop and waits for it, which means the events queued
// earlier have been handled. The reports this produced are then delivered to the page, which may
// post new commands, so the round repeats until nothing is pending.
void SelectWifiTest::settle()
{
    QElapsedTimer clock;
    clock.start();
    do {
        // The lambda shares ownership of the flag. If the wait times out and settle returns, a
        // marker that runs later still writes to live memory.
        const auto done = std::make_shared<std::atomic<bool>>(false);
        QMetaObject::invokeMethod(m_worker, [done] { done->store(true); }, Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(done->load(), kDeadlineMs);
        QCoreApplication::processEvents(); // the worker's last reports, and what the screen posts on them
    } while (!m_worker->pendingMessages().isEmpty() && clock.elapsed() < kDeadlineMs);
    // The loop also ends at the deadline, so this tells a worker that finished from one that is
    // still busy.
    QVERIFY(m_worker->pendingMessages().isEmpty());
}

void SelectWifiTest::enterPage(int networks)
{
    m_page->show();
    m_page->onEntry(0, 0);
    // Looks for a 1 at any time since init, so it truly waits only on the first entry in a test.
    // The settle after it makes sure that the list is complete.
    QTRY_VERIFY_WITH_TIMEOUT(m_switchChanges.contains(1), kDeadlineMs);
    settle();
    QCOMPARE(m_page->buttons().size(), networks);
}

// Goes by the SSID property and not by the caption, which reads "Lab(45)" after a scan but plain
// "Lab" for a network the page knows only from a join.
KtPushButton *SelectWifiTest::button(const QByteArray &ssid) const
{
    for (KtPushButton *b : m_page->buttons()) {
        if (b->property(selectWifiWgt::kSsidProperty).toString() == QString::fromUtf8(ssid))
            return b;
    }
    return nullptr;
}

// Queues the answer before the tap, because the dialog takes it as soon as it opens. Answers
// queued earlier by the test are used first, which is how a wrong first attempt is set up.
void SelectWifiTest::joinByTap(const QByteArray &ssid, const std::optional<QString> &password)
{
    QVERIFY(button(ssid));
    m_passwords << password;
    tap(ssid);
    // Either sign shows that the tap took effect. With two answers queued, the join begins while
    // the second one is still in the list.
    QTRY_VERIFY_WITH_TIMEOUT(m_passwords.isEmpty() || m_page->isJoining(), kDeadlineMs);
    settle();
}

// Returns all marked buttons and not just the first, so comparing with a list of one also proves
// that no other network is marked.
QList<KtPushButton *> SelectWifiTest::checkedButtons() const
{
    QList<KtPushButton *> checked;
    for (KtPushButton *b : m_page->buttons()) {
        if (b->isChecked())
            checked << b;
    }
    return checked;
}

// Points the module URL and the stored server address at the loopback server, then has the worker
// reset its connection. Both callers have joined Lab before, so the link has a network to run
// over.
void SelectWifiTest::openServerLink(const LoopbackServer &server)
{
    g_DataEngine.data_moduleUrl = "http://127.0.0.1/";
    writeSettingString(settingskeys::kServerIp, "127.0.0.1");
    writeSettingString(settingskeys::kServerPort, QString::number(server.port()));
    post(CMD_IP_RESET);
    settle();
    QVERIFY(m_worker->isLinkUp());
}

void SelectWifiTest::listsScannedNetworks_data()
{
    QTest::addColumn<QVector<WifiSimAccessPoint>>("accessPoints");
    QTest::addColumn<QStringList>("captions"); // strongest first

    QVector<WifiSimAccessPoint> fifty;
    QStringList fiftyCaptions;
    // Row 0 is Net00 at -5 with the caption "Net00(05)", row 49 is Net49 at -54 with "Net49(54)".
    // The strength falls as the number rises, so the captions are already in the expected order.
    for (int i = 0; i < 50; ++i) {
        const QByteArray ssid = "Net" + QByteArray::number(i).rightJustified(2, '0');
        fifty << accessPoint(ssid, -(i + 5), "pw");
        fiftyCaptions << QString::fromLatin1(ssid) + QStringLiteral("(%1)").arg(i + 5, 2, 10, QChar('0'));
    }
    QTest::newRow("fifty networks") << fifty << fiftyCaptions;
    // The weaker network is given first and expected last, so the row fails if the page keeps the
    // module's order. The name in Chinese also has to survive the way from bytes to text.
    QTest::newRow("Chinese name") << QVector<WifiSimAccessPoint>{accessPoint("实验室", -71, "pw"),
                                                                 accessPoint("Lab", -8, "pw")}
                                  << QStringList{"Lab(08)", "实验室(71)"};
    // An empty scan still has to finish and report, leaving a list of height 0 and no message.
    QTest::newRow("nothing in range") << QVector<WifiSimAccessPoint>() << QStringList();
}

void SelectWifiTest::listsScannedNetworks()
{
    QFETCH(QVector<WifiSimAccessPoint>, accessPoints);
    QFETCH(QStringList, captions);
    WifiSimConfig config = labAndOffice();
    config.accessPoints = accessPoints;
    startModule(config);
    enterPage(captions.size());

    for (int i = 0; i < captions.size(); ++i) {
        const KtPushButton *b = m_page->buttons().at(i);
        QCOMPARE(b->text(), captions.at(i));
        // chopped(4) takes off the strength, for example "(05)", and leaves the bare name that the
        // property must hold.
        QCOMPARE(b->property(selectWifiWgt::kSsidProperty).toString(), captions.at(i).chopped(4));
        // Rows are 65 apart and a button is 45 high, so the third one starts at 130. Fifty
        // networks make a list 3250 high.
        QCOMPARE(b->geometry(), QRect(1, 65 * i, 332, 45));
        // Only a joined network can be checked, and none is joined yet.
        QVERIFY(!b->isCheckable());
        QVERIFY(b->moveCancelsClick);
    }
    QCOMPARE(m_page->widget->height(), 65 * captions.size());
    QCOMPARE(m_page->scrollAreaWidgetContents->height(), 65 * captions.size());
    QVERIFY(!m_page->pushButton_continue->isEnabled());
    QVERIFY(m_page->label_info->text().isEmpty());
    QVERIFY(m_boxes.isEmpty());
}

void SelectWifiTest::dragSelectsNothing()
{
    WifiSimConfig config = labAndOffice();
    // Adds 48 networks from -20 to -67 to the two existing ones. Strongest first, index 2 is Net2
    // at -22, a network that is not stored, so a tap on it has to ask for a password.
    for (int i = 0; i < 48; ++i)
        config.accessPoints << accessPoint("Net" + QByteArray::number(i), -(i + 20), "pw");
    startModule(config);
    enterPage(50);
    QSignalSpy taps(m_page.get(), &selectWifiWgt::APListClick);
    KtPushButton *target = m_page->buttons().at(2);

    // A finger that moves before it lifts scrolls the list.
    const QPoint start(100, 20);
    QMouseEvent press(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The finger moves 15 pixels up with the left button held: a move names no changed button but
    // still lists the held one.
    QMouseEvent move(QEvent::MouseMove, start - QPoint(0, 15), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, start - QPoint(0, 15), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    for (QMouseEvent *event : {&press, &move, &release})
        QCoreApplication::sendEvent(target, event);
    // A tap that was only queued would arrive here, before the count is checked.
    QCoreApplication::processEvents();
    QCOMPARE(taps.count(), 0);
    QVERIFY(m_prompts.isEmpty());

    // A tap on the same button asks for the network's password.
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(taps.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_prompts.size(), 1, kDeadlineMs);
    QCOMPARE(m_prompts.first(), QStringLiteral("wi-fi password for %1").arg(target->property("ssid").toString()));
    // No answer was queued, so the hook cancelled the dialog and no join may follow.
    QVERIFY(!m_page->isJoining());
}

void SelectWifiTest::joinsNewNetworkWithItsPassword_data()
{
    QTest::addColumn<QByteArray>("password"); // the network's, and what the user types
    QTest::addColumn<bool>("joins");
    QTest::newRow("password") << kLabPassword << true;
    QTest::newRow("no password") << QByteArray() << true;
    // The limit is 63 bytes. The answer is set into the field directly here, so an overlong
    // password reaches the check the page makes itself.
    QTest::newRow("63 bytes") << QByteArray(63, 'p') << true;
    QTest::newRow("64 bytes") << QByteArray(64, 'p') << false;
    // Each repeat is two characters of three bytes: 10 repeats and "pqr" make 63 bytes, 11 repeats
    // make 66. The rejected text has only 22 characters, so a limit counted in characters would
    // let it through.
    QTest::newRow("63 bytes in Chinese") << QByteArray("密码").repeated(10).append("pqr") << true;
    QTest::newRow("66 bytes in Chinese") << QByteArray("密码").repeated(11) << false;
}

void SelectWifiTest::joinsNewNetworkWithItsPassword()
{
    QFETCH(QByteArray, password);
    QFETCH(bool, joins);
    WifiSimConfig config = labAndOffice();
    config.accessPoints[1].password = password;
    startModule(config);
    enterPage(2);
    // Leaves out the commands of the scan, so only what the tap causes is looked at below.
    const int commands = m_sim->commandLines().size();

    joinByTap(kLab, QString::fromUtf8(password));
    QCOMPARE(m_prompts, QStringList{"wi-fi password for Lab"});
    // A refused password must leave no trace: nothing sent to the module, nothing in the join
    // configuration and nothing stored.
    if (!joins) {
        QCOMPARE(m_boxes, QStringList{"password error!"});
        QCOMPARE(m_sim->commandLines().size(), commands);
        QVERIFY(!m_page->isJoining());
        QCOMPARE(joinConfig().ssidlength, uint8_t(0));
        QVERIFY(storedNetworks().isEmpty());
        return;
    }
    QVERIFY(m_boxes.isEmpty());
    // The module leaves its network first, then joins with the configuration's bytes and lengths.
    const QVector<QByteArray> lines = m_sim->commandLines().mid(commands);
    // indexOf gives -1 for a missing line, and any found line would count as later than that. So
    // the leave command is first shown to be there at all.
    QVERIFY(lines.indexOf("AT+CWQAP") >= 0);
    QVERIFY(lines.indexOf(joinLine(kLab, password)) > lines.indexOf("AT+CWQAP"));
    const ESPCONNECTCONFIG joined = joinConfig();
    // Read without a length, so this also needs a zero byte after the name.
    QCOMPARE(QByteArray(joined.ssid), kLab);
    QCOMPARE(joined.ssidlength, uint8_t(3));
    QCOMPARE(QByteArray(joined.password, joined.pwlength), password);
    QCOMPARE(int(joined.pwlength), password.size());
    QCOMPARE(m_sim->joinedSsid(), kLab);

    QCOMPARE(storedNetworks(), QStringList{"Lab"});
    QCOMPARE(storedPassword(kLab), password);
    QCOMPARE(checkedButtons(), QList<KtPushButton *>{button(kLab)});
    QVERIFY(!button(kOffice)->isCheckable());
    QVERIFY(m_page->pushButton_continue->isEnabled());
    QCOMPARE(m_page->label_info->text(), QStringLiteral("Lab  已连接"));
    QVERIFY(!m_page->isJoining());

    QSignalSpy pages(m_page.get(), &PemzoPage::changeWgt);
    QTest::mouseClick(m_page->pushButton_continue, Qt::LeftButton);
    // The same button now has to lead to the settings page, as the network was opened from there
    // and not from the wizard.
    g_DataEngine.data_setupWizard = 0;
    QTest::mouseClick(m_page->pushButton_continue, Qt::LeftButton);
    QTest::mouseClick(m_page->pushButton_back, Qt::LeftButton);
    QCOMPARE(pages.count(), 3);
    QCOMPARE(pages.at(0).at(0).toInt(), int(PEMZO_INTERFACE_SIGN_IN));
    QCOMPARE(pages.at(1).at(0).toInt(), int(PEMZO_INTERFACE_SETTINGS));
    QCOMPARE(pages.at(2).at(0).toInt(), int(PEMZO_INTERFACE_CONNECT_INTERNET));
}

void SelectWifiTest::typedPasswordStopsAtWhatTheModuleJoinsWith_data()
{
    // The module's join command and the stored network keep 63 bytes of UTF-8; a Chinese character takes three.
    readertest::addByteLimitRows(63, QLatin1Char('p'), QString::fromUtf8("密"), 3);
}

// Types on the real keyboard path, where the field itself stops at the limit, so no error box may
// come up. joinsNewNetworkWithItsPassword covers the other way in.
void SelectWifiTest::typedPasswordStopsAtWhatTheModuleJoinsWith()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    const QByteArray password = kept.toUtf8();
    WifiSimConfig config = labAndOffice();
    // The network expects the shortened password, so the join works only if the field, the command
    // and the stored entry all cut at the same byte.
    config.accessPoints[1].password = password;
    startModule(config);
    enterPage(2);
    m_typeOnKeyboard = true;

    joinByTap(kLab, typed);
    QCOMPARE(m_shownPasswords, QStringList{kept});
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('|')));
    QCOMPARE(count(joinLine(kLab, password)), 1);
    QCOMPARE(m_sim->joinedSsid(), kLab);
    QCOMPARE(storedPassword(kLab), password);
}

void SelectWifiTest::storedNetworkJoinsAtOnceAndMovesToNewest()
{
    startModule(labAndOffice());
    enterPage(2);
    joinByTap(kLab, QString::fromLatin1(kLabPassword));
    joinByTap(kOffice, QString::fromLatin1(kOfficePassword));
    QCOMPARE(storedNetworks(), QStringList({"Office", "Lab"}));
    QCOMPARE(m_prompts.size(), 2);

    // Stored and the module not linked: joined at once with the stored password, no question.
    tap(kLab);
    // No dialog opens for a stored network, so the running join is the only sign that the tap
    // arrived.
    QTRY_VERIFY_WITH_TIMEOUT(m_page->isJoining(), kDeadlineMs);
    settle();
    QCOMPARE(m_prompts.size(), 2);
    QVERIFY(m_boxes.isEmpty());
    // One join from the first tap and one from this, both with the same password, although it was
    // typed only once.
    QCOMPARE(count(joinLine(kLab, kLabPassword)), 2);
    QCOMPARE(m_sim->joinedSsid(), kLab);
    QCOMPARE(storedNetworks(), QStringList({"Lab", "Office"}));
    QCOMPARE(checkedButtons(), QList<KtPushButton *>{button(kLab)});
    QVERIFY(m_page->pushButton_continue->isEnabled());
}

void SelectWifiTest::linkedModuleAsksBeforeJoining_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Ok") << 1;
    QTest::newRow("Cancel") << 0;
}

void SelectWifiTest::linkedModuleAsksBeforeJoining()
{
    QFETCH(int, answer);
    startModule(labAndOffice());
    LoopbackServer server;
    QVERIFY(server.isListening());
    QVERIFY(SqlOperation::addWifiConfig(networkConfig(kOffice, kOfficePassword)));
    enterPage(2);
    joinByTap(kLab, QString::fromLatin1(kLabPassword));
    // The link is what brings up the question. Lab was joined just before without one, though the
    // module was already on another network.
    openServerLink(server);
    const int commands = m_sim->commandLines().size();

    const int officeJoins = count(joinLine(kOffice, kOfficePassword)); // Office, stored, was joined after the scan
    m_boxAnswer = answer;
    tap(kOffice);
    QTRY_COMPARE_WITH_TIMEOUT(m_boxes, QStringList{"是否连接 Office"}, kDeadlineMs);
    settle();
    QCOMPARE(m_prompts.size(), 1);
    // The answer doubles as the number of joins it should add: 1 for Ok, 0 for Cancel.
    QCOMPARE(count(joinLine(kOffice, kOfficePassword)), officeJoins + answer);
    QCOMPARE(m_sim->joinedSsid(), answer ? kOffice : kLab);
    // After Cancel the module must not even have been told to leave its network.
    if (answer == 0)
        QCOMPARE(m_sim->commandLines().size(), commands);
}

void SelectWifiTest::tapOnJoinedNetworkPostsNothing()
{
    startModule(labAndOffice());
    LoopbackServer server;
    QVERIFY(server.isListening());
    enterPage(2);
    joinByTap(kLab, QString::fromLatin1(kLabPassword));
    openServerLink(server);
    // Entering the page while linked keeps the list and its mark.
    m_page->onEntry(0, 0);
    QVERIFY(m_worker->pendingMessages().isEmpty());
    QCOMPARE(checkedButtons(), QList<KtPushButton *>{button(kLab)});
    // A list report leaves every network unmarked.
    m_page->onUpdateSSID();
    QVERIFY(checkedButtons().isEmpty());
    QVERIFY(!m_page->pushButton_continue->isEnabled());
    const int commands = m_sim->commandLines().size();

    QSignalSpy taps(m_page.get(), &selectWifiWgt::APListClick);
    tap(kLab);
    // A tap on the network the module is already on only puts the mark back and enables Continue.
    // It never gets as far as the signal that starts a join.
    QCOMPARE(taps.count(), 0);
    QVERIFY(m_worker->pendingMessages().isEmpty());
    QCOMPARE(checkedButtons(), QList<KtPushButton *>{button(kLab)});
    QVERIFY(m_page->pushButton_continue->isEnabled());
    QCOMPARE(m_page->label_info->text(), QStringLiteral("Lab  已连接"));
    // Gives a command posted by mistake the time to reach the module before the lines are counted.
    settle();
    QCOMPARE(m_sim->commandLines().size(), commands);
    QVERIFY(m_prompts.size() == 1 && m_boxes.isEmpty());
}

void SelectWifiTest::tapDuringJoinOnlyAsksToWait()
{
    startModule(labAndOffice());
    QVERIFY(SqlOperation::addWifiConfig(networkConfig(kOffice, kOfficePassword)));
    enterPage(2);
    // A module that does not answer keeps the join running.
    m_sim->setSilent(true);
    m_passwords << QString::fromLatin1(kLabPassword);
    tap(kLab);
    QTRY_VERIFY_WITH_TIMEOUT(m_page->isJoining(), kDeadlineMs);
    // The command stays in the list of pending messages while it runs, so exactly one entry means
    // that no second join was queued.
    QCOMPARE(m_worker->pendingMessages(), QList<int>{GPRSCMD_WIFI_CONNECT});

    // Office is stored and would normally be joined at once, and Lab is the one being joined. Both
    // taps get the same box naming Lab, and the join configuration stays as it is.
    for (const QByteArray &ssid : {kOffice, kLab}) {
        m_boxes.clear();
        tap(ssid);
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes, QStringList{"Lab\n正在连接, 请稍候"}, kDeadlineMs);
        QCOMPARE(m_prompts.size(), 1);
        QCOMPARE(m_worker->pendingMessages(), QList<int>{GPRSCMD_WIFI_CONNECT});
        QCOMPARE(QByteArray(joinConfig().ssid), kLab);
    }
    // The module answers again, so the open join can come to its end and settle finds the worker
    // idle.
    m_sim->setSilent(false);
    settle();
}

void SelectWifiTest::failedJoinAsksForPasswordAgainWhileShown()
{
    startModule(labAndOffice());
    enterPage(2);
    // This wrong password is used first; the right one, which joinByTap adds behind it, answers
    // the second dialog.
    m_passwords << QString("guess");
    joinByTap(kLab, QString::fromLatin1(kLabPassword));

    QCOMPARE(m_boxes, QStringList{"连接WiFi失败，请确认密码"});
    QCOMPARE(m_prompts, QStringList({"wi-fi password for Lab", "wi-fi password"}));
    QVERIFY(count(joinLine(kLab, "guess")) == 1 && count(joinLine(kLab, kLabPassword)) == 1);
    QCOMPARE(m_sim->joinedSsid(), kLab);
    // Only the password that worked may be stored.
    QCOMPARE(storedPassword(kLab), kLabPassword);
    QCOMPARE(checkedButtons(), QList<KtPushButton *>{button(kLab)});

    // Cancelled, the attempt ends.
    m_passwords << QString("guess") << std::nullopt;
    tap(kOffice);
    QTRY_COMPARE_WITH_TIMEOUT(m_prompts.size(), 4, kDeadlineMs);
    settle();
    QVERIFY(!m_page->isJoining());
    QCOMPARE(count(joinLine(kOffice, "guess")), 1);
    QCOMPARE(storedNetworks(), QStringList{"Lab"});
}

// The page is never shown here, so a failed join has nobody to ask: no box, no dialog and no
// second attempt with the same password.
void SelectWifiTest::failedJoinWhileHiddenEndsQuietly()
{
    startModule(labAndOffice());
    // The newest stored network with a password that no longer holds: a scan that lists it joins it.
    QVERIFY(SqlOperation::addWifiConfig(networkConfig(kLab, "old")));
    post(GPRSCMD_WIFI_SCAN);
    QTRY_COMPARE_WITH_TIMEOUT(count(joinLine(kLab, "old")), 1, kDeadlineMs);
    settle();
    QVERIFY(!m_page->isJoining());
    QVERIFY(m_boxes.isEmpty() && m_prompts.isEmpty());
    QCOMPARE(count(joinLine(kLab, "old")), 1);
    QVERIFY(m_sim->joinedSsid().isEmpty());
}

void SelectWifiTest::lostNetworkRejoinsNewestStoredWhileHidden()
{
    // The page never scanned. A join it did not start, while hidden, is stored and listed under its bare SSID.
    startModule(labAndOffice());
    // Set directly and not through a tap, so the worker reports a join the page knows nothing
    // about.
    readertest::setJoinConfig(kOffice, kOfficePassword);
    post(GPRSCMD_WIFI_CONNECT);
    QTRY_VERIFY_WITH_TIMEOUT(button(kOffice) && button(kOffice)->isChecked(), kDeadlineMs);
    settle();
    QCOMPARE(m_sim->joinedSsid(), kOffice);
    QCOMPARE(storedNetworks(), QStringList{"Office"});
    QCOMPARE(m_page->buttons().size(), 1);
    QCOMPARE(m_page->buttons().first()->text(), QStringLiteral("Office"));
    // Lab is stored last, and the page has never seen it in a scan.
    QVERIFY(SqlOperation::addWifiConfig(networkConfig(kLab, kLabPassword)));

    // A line the module sends unasked. The worker has to answer it by joining the network stored
    // last, not the one it just lost.
    QVERIFY(m_session->sendReport("WIFI DISCONNECT\r\n"));
    QTRY_COMPARE_WITH_TIMEOUT(count(joinLine(kLab, kLabPassword)), 1, kDeadlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_page->buttons().size(), 2, kDeadlineMs);
    settle();
    QCOMPARE(m_sim->joinedSsid(), kLab);
    // The new button comes after Office and shows no strength, as no scan has supplied one.
    QCOMPARE(m_page->buttons().at(1)->text(), QStringLiteral("Lab"));
    QCOMPARE(checkedButtons(), QList<KtPushButton *>{button(kLab)});
    QCOMPARE(storedNetworks(), QStringList({"Lab", "Office"}));
    QVERIFY(!m_page->isJoining());
    QVERIFY(m_boxes.isEmpty() && m_prompts.isEmpty());
}

void SelectWifiTest::scanJoinsNewestStoredNetworkWhenListed_data()
{
    QTest::addColumn<QVector<WifiSimAccessPoint>>("inRange");
    QTest::addColumn<QByteArray>("joins");
    // Office is the newest stored network.
    QTest::newRow("newest listed") << labAndOffice().accessPoints << kOffice;
    // Lab is stored and in range, but it is not the newest, so the scan must leave the module
    // without a network.
    QTest::newRow("only an older one listed")
        << QVector<WifiSimAccessPoint>{accessPoint(kLab, -45, kLabPassword)} << QByteArray();
}

void SelectWifiTest::scanJoinsNewestStoredNetworkWhenListed()
{
    QFETCH(QVector<WifiSimAccessPoint>, inRange);
    QFETCH(QByteArray, joins);
    WifiSimConfig config = labAndOffice();
    config.accessPoints = inRange;
    startModule(config);
    QVERIFY(SqlOperation::addWifiConfig(networkConfig(kLab, kLabPassword)));
    // Added after Lab, which makes Office the newest. Both have to be stored before the scan is
    // posted.
    QVERIFY(SqlOperation::addWifiConfig(networkConfig(kOffice, kOfficePassword)));

    post(GPRSCMD_WIFI_SCAN); // as the worker's keep-alive does
    QTRY_VERIFY_WITH_TIMEOUT(m_switchChanges.contains(1), kDeadlineMs);
    settle();
    QCOMPARE(m_page->buttons().size(), inRange.size());
    QCOMPARE(m_sim->joinedSsid(), joins);
    QCOMPARE(count(joinLine(kLab, kLabPassword)), 0);
    if (!joins.isEmpty())
        QCOMPARE(checkedButtons(), QList<KtPushButton *>{button(joins)});
}

void SelectWifiTest::moduleFollowsWantedState_data()
{
    QTest::addColumn<bool>("wanted");
    QTest::addColumn<int>("job"); // what the module is told to do first
    QTest::addColumn<QVector<int>>("switches");
    // The scan first reports the module as on, and as it is not wanted on it is then switched off:
    // 1, then 0. The other row runs the opposite way.
    QTest::newRow("on, wanted off") << false << int(GPRSCMD_WIFI_SCAN) << QVector<int>{1, 0};
    QTest::newRow("off, wanted on") << true << int(GPRSCMD_WIFI_DISABLE) << QVector<int>{0, 1};
}

void SelectWifiTest::moduleFollowsWantedState()
{
    QFETCH(bool, wanted);
    QFETCH(int, job);
    QFETCH(QVector<int>, switches);
    startModule(labAndOffice());
    g_DataEngine.data_wifi = wanted ? 1 : 0;
    post(job);
    QTRY_COMPARE_WITH_TIMEOUT(m_switchChanges, switches, kDeadlineMs);
    settle();
    // Compared again after everything has run out, to catch a module that goes on switching back
    // and forth.
    QCOMPARE(m_switchChanges, switches);
    QCOMPARE(count("AT+CWLAP"), 1); // the test's scan, or the one that switching on ends with
    QVERIFY(m_sim->joinedSsid().isEmpty());
}

// The class is declared in a source file, so its moc output has to be included after it to supply
// the meta-object.
READER_TEST_MAIN(SelectWifiTest)
#include "tst_selectwifi.moc"
