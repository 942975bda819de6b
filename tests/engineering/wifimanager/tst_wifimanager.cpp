/*
 * Works the Wi-Fi dialog by clicking its buttons and checks the rows, settings, message boxes,
 * posted messages and the network the simulated module ends up on. Before each test a fresh
 * database, simulator, serial session and pair of worker threads are built, and afterwards they
 * are taken down in an order that keeps each part alive while another still uses it. A typical
 * test makes the dialog, scans to fill the list, clicks, and compares what was posted before it
 * lets the worker run to idle. The dialog handles the worker's reports only when the test
 * processes events, so the state between a click and its report can be checked as well.
 */
#include "bytelimitrows.h"
#include "widgettest.h"

#include "../formtexts.h"
#include "app/networkmenuhook.h"
#include "basesettings/functionwidget.h"
#include "basesettings/systemsettings.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "core/textcodec.h"
#include "database/sqloperation.h"
#include "engineering/netconfigwidget.h"
#include "engineering/wifimanagerwidget.h"
#include "keyboards/frminput.h"
#include "network/netsleep.h"
#include "network/wificmd.h"
#include "network/wifithread.h"
#include "platform/serialportmap.h"
#include "screengrab.h"
#include "widgets/buzzerhook.h"
#include "widgets/jpushbutton.h"
#include "widgets/ktpushbutton.h"
#include "widgets/labelwidget.h"
#include "widgets/messageboxdlg.h"
#include "wifi-sim/wifisim.h"
#include "wifi-sim/wifisimsession.h"
#include "wifireadloop.h"
#include "wifiworkerthreads.h"

#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// Upper limit of each single wait, in milliseconds. The waits end as soon as their condition
// holds, so only a failing test takes this long.
constexpr int kDeadlineMs = 60000;
// In force from before the worker threads start until after they have stopped, so a whole test
// runs at one scale.
constexpr double kSleepScale = 0.25;

WifiSimAccessPoint accessPoint(const QByteArray &ssid, int rssi, const QByteArray &password)
{
    WifiSimAccessPoint ap;
    ap.ssid = ssid;
    ap.rssi = rssi;
    ap.password = password;
    return ap;
}

// Strongest first, as the list shows them.
const QVector<WifiSimAccessPoint> kAccessPoints = {
    accessPoint("Lab", -45, "s3cret"), accessPoint("Office", -60, "office"), accessPoint("Guest", -70, "guest-pass")};
// Must name the networks of kAccessPoints in the same order: the list is compared with this one
// element by element, and an index here is also the expected row position.
const QStringList kListed = {QStringLiteral("Lab"), QStringLiteral("Office"), QStringLiteral("Guest")};

// Puts a network in the database as one the dialog already has a password for. The lengths count
// UTF-8 bytes, not characters: a single Chinese character such as "密" counts as 3.
void storeNetwork(const QString &ssid, const QByteArray &password)
{
    ESPCONNECTCONFIG config;
    QStringToUtf8(ssid, config.ssid);
    config.ssidlength = uint8_t(ssid.toUtf8().size());
    QStringToUtf8(QString::fromUtf8(password), config.password);
    config.pwlength = uint8_t(password.size());
    QVERIFY(SqlOperation::addWifiConfig(config));
}

// The keys have to match the source texts character for character, or the lookup for the English
// run finds nothing.
const QHash<QString, QString> kEnglish = {
    {QStringLiteral("无线网络"), QStringLiteral("Wireless network")},
    {QStringLiteral("WLAN配置"), QStringLiteral("WLAN")},
    {QStringLiteral("当前WLAN"), QStringLiteral("Current WLAN")},
    {QStringLiteral("可用WLAN列表"), QStringLiteral("Available WLANs")},
    {QStringLiteral("刷新"), QStringLiteral("Refresh")},
    {QStringLiteral("返回"), QStringLiteral("Back")},
};

} // namespace

// The Wi-Fi dialog as its user works it, with the Wi-Fi worker in its threads driving the simulated module
// on a pseudo-terminal; message boxes and the password prompt are answered through their test hooks.
class WifiManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void formFitsItsTexts_data();
    void formFitsItsTexts();
    void listReadyReportRebuildsRows();
    void refreshDuringScanKeepsRows();
    void switchOffHidesListAndSecondClickPostsNothing();
    void rowClick_data();
    void rowClick();
    void typedPasswordStopsAtWhatTheModuleJoinsWith_data();
    void typedPasswordStopsAtWhatTheModuleJoinsWith();
    void clickWhileJoiningOnlyAsksToWait();
    void scanWithLinkDownJoinsNewestStored();
    void systemAndFunctionsPagesReachTheDialog();

private:
    void makeDialog();
    // Runs the worker's jobs, and those the dialog posts in answer to its reports, until none is left.
    void waitUntilIdle();
    // Refresh, and the list the scan's report shows.
    void scanAndWaitForList(const QStringList &expected = kListed);
    // Brings the link up without the dialog, for tests that need a joined network before the first
    // click.
    void joinDirectly(const QByteArray &ssid, const QByteArray &password);
    // Needs makeDialog() to have run, as does info(): both go through m_dialog, which is null
    // until then.
    QWidget *child(const char *name) const { return m_dialog->findChild<QWidget *>(QLatin1String(name)); }
    QString info() const { return m_dialog->findChild<QLabel *>(QStringLiteral("label_info"))->text(); }
    QPushButton *row(const QString &ssid) const;
    QList<int> posted() const;

    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<network::ScopedSleepScale> m_scale;
    std::unique_ptr<WifiSim> m_sim;
    std::unique_ptr<WifiSimSession> m_session;
    // Not deleted by this class: cleanup() only drops the pointer once the threads have been
    // stopped.
    WiFiThread *m_worker = nullptr;
    QThread *m_workerThread = nullptr;
    QThread *m_timerThread = nullptr;
    // Records each PostMessage signal of the worker; posted() reads the message numbers from it.
    // Tests clear it after their preparation so that only the posts they ask about remain.
    std::unique_ptr<QSignalSpy> m_posts;
    std::unique_ptr<WifiManagerWidget> m_dialog;
    QStringList m_boxes;
    // What each message box returns: 1 stands for OK and 0 for Cancel. init() sets it back to 1.
    int m_boxAnswer = 1;
    QStringList m_placeholders;
    // The password prompt's answer. No value means that the prompt was closed, which differs from
    // an empty text that was confirmed.
    std::optional<QString> m_keyboardAnswer;
};

// The hooks are set once for all tests. They read the answer members at the moment a box or prompt
// opens, so a test can change its answer right up to the click.
void WifiManagerTest::initTestCase()
{
    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_boxes << box.text();
        return m_boxAnswer;
    });
    frmInput::setAnswerHook([this](const keyboards::KeyboardRequest &request) {
        m_placeholders << request.placeholder;
        return m_keyboardAnswer;
    });
}

// The hooks capture this object, so they are removed before it goes away.
void WifiManagerTest::cleanupTestCase()
{
    MessageBoxDlg::setAnswerHook(nullptr);
    frmInput::setAnswerHook(nullptr);
}

// Order matters here: files and database first, then simulator and serial session, then the port
// override, and only then the worker that opens the port.
void WifiManagerTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    readertest::createWifiGpioFiles([this](const QString &path) { return m_root->file(path); });
    QVERIFY(SqlOperation::openDatabase());
    readertest::resetNetworkState();
    {
        // The join configuration is global and shared with the worker's side, hence the lock.
        // Clearing it keeps one test's network and password out of the next.
        std::lock_guard<std::mutex> guard(g_espConnectConfigMutex);
        g_espConnectConfig = ESPCONNECTCONFIG();
    }
    m_scale = std::make_unique<network::ScopedSleepScale>(kSleepScale);
    g_DataEngine.data_wifi = 1;
    m_boxes.clear();
    m_boxAnswer = 1;
    m_placeholders.clear();
    m_keyboardAnswer.reset();

    WifiSimConfig config;
    // The simulator runs at the same rate that the worker is switched to below; the two have to
    // agree.
    config.baud = WiFiThread::kFastBaud;
    config.accessPoints = kAccessPoints;
    m_sim = std::make_unique<WifiSim>(config);
    m_session = std::make_unique<WifiSimSession>(*m_sim);
    QVERIFY(m_session->isValid());
    // Set before the port is opened, so that the worker opens the session's pseudo-terminal
    // instead of a real serial port.
    platform::setSerialPortOverride(WiFiThread::kPortDefault, m_session->slavePath());
    m_worker = new WiFiThread;
    g_pWiFiThread = m_worker;
    // Attached before the threads start, so no post can be missed.
    m_posts = std::make_unique<QSignalSpy>(m_worker, &WiFiThread::PostMessage);
    readertest::startWifiWorkerThreads(m_worker, m_workerThread, m_timerThread);
    g_wifiPortIndex.store(WiFiThread::kPortDefault);
    // The port has to be open when this call returns, as the check right after it does not wait.
    m_worker->changeBaud(WiFiThread::kFastBaud);
    QVERIFY(m_worker->isPortOpen());
}

// Takes things down from the user inwards: the dialog goes while the worker still exists, the
// threads stop before the spy, session and simulator they use are destroyed, and the database
// closes before its root goes.
void WifiManagerTest::cleanup()
{
    m_dialog.reset();
    QVERIFY(readertest::stopWifiWorkerThreads(m_workerThread, m_timerThread, kDeadlineMs));
    m_posts.reset();
    m_worker = nullptr;
    g_pWiFiThread = nullptr;
    m_session.reset();
    m_sim.reset();
    platform::clearSerialPortOverrides();
    m_scale.reset();
    SqlOperation::closeDatabase();
    m_root.reset();
}

void WifiManagerTest::makeDialog()
{
    m_dialog = std::make_unique<WifiManagerWidget>();
    // The constructor registers the dialog in the global pointer.
    QCOMPARE(g_pWifiManagerWidget, m_dialog.get());
}

void WifiManagerTest::waitUntilIdle()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kDeadlineMs) {
        // A marker queued behind the jobs already waiting in the worker's thread: once it has run,
        // those jobs are done. It is held by a shared pointer because after a timeout this
        // function returns while the queued lambda may still run later.
        const auto done = std::make_shared<std::atomic<bool>>(false);
        QMetaObject::invokeMethod(m_worker, [done] { done->store(true); }, Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(done->load(), kDeadlineMs);
        QCoreApplication::processEvents(); // the worker's reports, and what the dialog posts for them
        // Handling a report can make the dialog post again, so an empty queue is looked for only
        // after the events were processed. Switching off and on again, for instance, leads from
        // DISABLE to ENABLE and then SCAN; each new message means another round.
        if (m_worker->pendingMessages().isEmpty())
            return;
    }
    QFAIL("the Wi-Fi worker did not become idle");
}

// With a stored network and the link down, a scan also starts a join. Tests that want nothing but
// the list therefore call this before storeNetwork(). A failed check returns from this helper
// only; the calling test goes on.
void WifiManagerTest::scanAndWaitForList(const QStringList &expected)
{
    m_dialog->findChild<KtPushButton *>(QStringLiteral("pushButton_scan"))->click();
    waitUntilIdle();
    QTRY_COMPARE_WITH_TIMEOUT(m_dialog->ssidList(), expected, kDeadlineMs);
}

void WifiManagerTest::joinDirectly(const QByteArray &ssid, const QByteArray &password)
{
    readertest::setJoinConfig(ssid, password);
    m_worker->postThreadMessage(GPRSCMD_WIFI_CONNECT, 0, 0);
    waitUntilIdle();
    QTRY_VERIFY_WITH_TIMEOUT(m_worker->isWifiConnected(), kDeadlineMs);
    QCOMPARE(m_sim->joinedSsid(), ssid);
    // Drops the CONNECT posted here, so it is not mistaken for one of the dialog's.
    m_posts->clear();
}

// Finds a row by its exact text and gives nullptr if there is none. A scan rebuilds the rows, so
// look the button up again afterwards instead of keeping the pointer.
QPushButton *WifiManagerTest::row(const QString &ssid) const
{
    const auto rows = child("widget_wifiList")->findChildren<JPushButton *>();
    for (JPushButton *button : rows) {
        if (button->text() == ssid)
            return button;
    }
    return nullptr;
}

// The message number is the first argument of the signal. Order and repeats are kept, so comparing
// with a list also proves that nothing extra was posted.
QList<int> WifiManagerTest::posted() const
{
    QList<int> ids;
    for (const QList<QVariant> &call : *m_posts)
        ids << call.at(0).toInt();
    return ids;
}

void WifiManagerTest::formFitsItsTexts_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

void WifiManagerTest::formFitsItsTexts()
{
    QFETCH(bool, english);
    readertest::EnglishTexts translator(kEnglish);
    // In place before the dialog is made, so that texts set while it is being built are translated
    // too.
    const readertest::ScopedTranslator scoped(translator, english);
    makeDialog();
    QCOMPARE(m_dialog->size(), QSize(740, 420));
    QVERIFY(m_dialog->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(m_dialog->styleSheet().endsWith(QStringLiteral("#WifiManagerWidget{border: 1px solid rgb(0,0,0)}")));
    QCOMPARE(child("pushButton_WLAN")->styleSheet(), QString::fromUtf8(WifiManagerWidget::kSwitchOnStyle));
    // A missing resource gives a null pixmap and no error, so both switch images are loaded here
    // explicitly.
    QVERIFY(!QPixmap(QStringLiteral(":/res/开.png")).isNull());
    QVERIFY(!QPixmap(QStringLiteral(":/res/关.png")).isNull());
    // The dialog has not been shown yet, so isVisible() would be false for every child.
    // isVisibleTo() tells whether the child would appear once the dialog does.
    for (const char *hidden :
         {"pushButton_connect", "pushButton_disconnect", "comboBox_ssid", "label_info_2", "pushButton_debug"})
        QVERIFY2(!child(hidden)->isVisibleTo(m_dialog.get()), hidden);

    // Scanned before showing, so that the rows are part of both the screen grab and the check for
    // cut texts.
    scanAndWaitForList();
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    saveScreenGrab(*m_dialog, english ? QStringLiteral("83-wifi-en") : QStringLiteral("83-wifi-zh"));
    const QStringList cut = readertest::textsThatDoNotFit(*m_dialog);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
    m_dialog->findChild<KtPushButton *>(QStringLiteral("pushButton_back"))->click();
    QVERIFY(!m_dialog->isVisible());
}

void WifiManagerTest::listReadyReportRebuildsRows()
{
    makeDialog();
    scanAndWaitForList();
    const auto *list = static_cast<LabelWidget *>(child("widget_wifiList"));
    for (int i = 0; i < kListed.size(); ++i) {
        QPushButton *button = row(kListed.at(i));
        QVERIFY(button);
        // Rows are 39 high at a step of 40, which leaves one pixel between them: "Guest", at index
        // 2, starts at y = 80.
        QCOMPARE(button->geometry(), QRect(0, 40 * i, list->width(), 39));
        QCOMPARE(button->styleSheet(), QString::fromUtf8(WifiManagerWidget::kRowStyle));
    }

    m_sim->setAccessPoints({accessPoint("Cafe", -50, "latte")});
    scanAndWaitForList({QStringLiteral("Cafe")});
    QVERIFY(row(QStringLiteral("Cafe")));
    // findChildren() also returns hidden widgets, so a count of 1 shows that the three old rows
    // are really gone and not just out of sight.
    QCOMPARE(list->findChildren<JPushButton *>().size(), 1);
}

void WifiManagerTest::refreshDuringScanKeepsRows()
{
    makeDialog();
    scanAndWaitForList();
    // With the module silent the scan stays unfinished, which gives the click below a scan to run
    // into.
    m_sim->setSilent(true);
    m_worker->postThreadMessage(GPRSCMD_WIFI_SCAN, 0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_worker->isScanning(), kDeadlineMs);
    m_dialog->findChild<KtPushButton *>(QStringLiteral("pushButton_scan"))->click();
    // Compared straight after the click, with no events processed in between, so this covers what
    // the click itself does to the rows.
    QCOMPARE(child("widget_wifiList")->findChildren<JPushButton *>().size(), kListed.size());
    // The module answers again before the wait, so the worker can get through its scan.
    m_sim->setSilent(false);
    waitUntilIdle();
}

// No events are processed between the two clicks, so the dialog cannot have handled a report from
// the worker when the second one comes.
void WifiManagerTest::switchOffHidesListAndSecondClickPostsNothing()
{
    makeDialog();
    scanAndWaitForList();
    m_posts->clear();
    // The widgets that come and go with the switch; line_8 stays visible in both states.
    const QStringList listParts = {"label", "line_7", "widget_wifiList", "pushButton_scan"};
    auto *wlan = m_dialog->findChild<KtPushButton *>(QStringLiteral("pushButton_WLAN"));

    wlan->click();
    QCOMPARE(g_DataEngine.data_wifi.load(), uint8_t(0));
    QCOMPARE(wlan->styleSheet(), QString::fromUtf8(WifiManagerWidget::kSwitchOffStyle));
    for (const QString &name : listParts)
        QVERIFY2(!child(qPrintable(name))->isVisibleTo(m_dialog.get()), qPrintable(name));
    QVERIFY(child("line_8")->isVisibleTo(m_dialog.get()));
    QVERIFY(info().isEmpty());
    QVERIFY(child("widget_wifiList")->findChildren<JPushButton *>().isEmpty());
    // The default of -1 tells a stored 0 from a setting that was never written.
    QCOMPARE(readSettingInt(QLatin1String(settingskeys::kInitWifi), -1), 0);
    QCOMPARE(posted(), QList<int>{GPRSCMD_WIFI_DISABLE});

    // Before the worker has answered: the flag, image and list come back, but nothing more is posted.
    wlan->click();
    QCOMPARE(g_DataEngine.data_wifi.load(), uint8_t(1));
    QCOMPARE(wlan->styleSheet(), QString::fromUtf8(WifiManagerWidget::kSwitchOnStyle));
    for (const QString &name : listParts)
        QVERIFY2(child(qPrintable(name))->isVisibleTo(m_dialog.get()), qPrintable(name));
    QCOMPARE(readSettingInt(QLatin1String(settingskeys::kInitWifi), -1), 1);
    QCOMPARE(posted(), QList<int>{GPRSCMD_WIFI_DISABLE});

    // The worker's switch-off report brings the module back to the state chosen last; its scan fills the list.
    waitUntilIdle();
    QCOMPARE(posted(), (QList<int>{GPRSCMD_WIFI_DISABLE, GPRSCMD_WIFI_ENABLE, GPRSCMD_WIFI_SCAN}));
    QTRY_COMPARE_WITH_TIMEOUT(m_dialog->ssidList(), kListed, kDeadlineMs);
}

// Each row sets up the link and the stored networks, then gives the click, the answers to any box
// or prompt, and the outcome expected.
void WifiManagerTest::rowClick_data()
{
    QTest::addColumn<bool>("linkUp");       // the module is on "Lab" before the click
    QTest::addColumn<bool>("officeStored"); // "Office" is stored with its password
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<int>("boxAnswer");
    QTest::addColumn<QVariant>("typed"); // the prompt's answer; invalid: Close
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<QByteArray>("joined"); // the module's network afterwards; empty: none
    QTest::addColumn<bool>("joinPosted");

    const QString office = QStringLiteral("Office");
    const QString ask = QStringLiteral("是否连接 Office");
    const QString prompt = QStringLiteral("password for Guest");
    QTest::newRow("joined network only beeps") << true << true << QStringLiteral("Lab") << 1 << QVariant()
                                               << QStringList() << QStringList() << QByteArray("Lab") << false;
    QTest::newRow("stored, link up, OK joins") << true << true << office << 1 << QVariant() << QStringList{ask}
                                               << QStringList() << QByteArray("Office") << true;
    QTest::newRow("stored, link up, Cancel")
        << true << true << office << 0 << QVariant() << QStringList{ask} << QStringList() << QByteArray("Lab") << false;
    // The box answer is 0 on purpose: if a box did open, it would be refused and the join would
    // not happen.
    QTest::newRow("stored, link down joins at once")
        << false << true << office << 0 << QVariant() << QStringList() << QStringList() << QByteArray("Office") << true;
    QTest::newRow("unknown network, typed password")
        << false << true << QStringLiteral("Guest") << 1 << QVariant(QStringLiteral("guest-pass")) << QStringList()
        << QStringList{prompt} << QByteArray("Guest") << true;
    // Closing the prompt must leave the existing link alone, so the module is still on "Lab".
    QTest::newRow("unknown network, prompt closed")
        << true << false << QStringLiteral("Guest") << 1 << QVariant() << QStringList() << QStringList{prompt}
        << QByteArray("Lab") << false;
}

void WifiManagerTest::rowClick()
{
    QFETCH(bool, linkUp);
    QFETCH(bool, officeStored);
    QFETCH(QString, clicked);
    QFETCH(int, boxAnswer);
    QFETCH(QVariant, typed);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, prompts);
    QFETCH(QByteArray, joined);
    QFETCH(bool, joinPosted);

    makeDialog();
    scanAndWaitForList(); // with nothing stored yet, so the scan joins nothing by itself
    if (officeStored)
        storeNetwork(QStringLiteral("Office"), "office");
    if (linkUp)
        joinDirectly("Lab", "s3cret");
    // The label follows the worker's report, so it is polled. Clicking before it has settled would
    // test a dialog that does not yet know its link state.
    QTRY_COMPARE_WITH_TIMEOUT(info(), linkUp ? QStringLiteral("Lab") : QString(), kDeadlineMs);
    m_posts->clear();
    m_boxAnswer = boxAnswer;
    if (typed.isValid())
        m_keyboardAnswer = typed.toString();
    const int beeps = widgets::beepCount();

    QPushButton *button = row(clicked);
    QVERIFY(button);
    button->click();
    // Exactly one beep for each click, also for those that lead to no join.
    QCOMPARE(widgets::beepCount(), beeps + 1);
    // The join runs from the event queue and not inside click(), so without this nothing would
    // have been posted yet.
    QCoreApplication::processEvents(); // the queued join
    QCOMPARE(m_boxes, boxes);
    QCOMPARE(m_placeholders, prompts);
    QCOMPARE(m_dialog->isJoining(), joinPosted);
    // With no join there is no report to wait for, so the module's network can be compared at
    // once.
    if (!joinPosted) {
        QVERIFY(posted().isEmpty());
        QCOMPARE(m_sim->joinedSsid(), joined);
        return;
    }
    // DISCONNECT comes first even in the rows where the link was down before the click.
    QCOMPARE(posted(), (QList<int>{GPRSCMD_WIFI_DISCONNECT, GPRSCMD_WIFI_CONNECT}));
    waitUntilIdle();
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->joinedSsid(), joined, kDeadlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(info(), QString::fromUtf8(joined), kDeadlineMs);
    QVERIFY(!m_dialog->isJoining());
}

// By bytes, 21 such characters fill the limit exactly (21 * 3 = 63). After a single "p" there is
// room for 20 of them (1 + 60 = 61), as one more would end at 64.
void WifiManagerTest::typedPasswordStopsAtWhatTheModuleJoinsWith_data()
{
    // The module's join command keeps 63 bytes of UTF-8; a Chinese character takes three.
    readertest::addByteLimitRows(63, QLatin1Char('p'), QString::fromUtf8("密"), 3);
}

void WifiManagerTest::typedPasswordStopsAtWhatTheModuleJoinsWith()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    const QByteArray password = kept.toUtf8();
    QVector<WifiSimAccessPoint> accessPoints = kAccessPoints;
    // The access point accepts the shortened password, so the join succeeds only if the dialog
    // cuts the typed text at exactly the expected place.
    accessPoints[2].password = password; // Guest
    m_sim->setAccessPoints(accessPoints);
    makeDialog();
    scanAndWaitForList();
    m_posts->clear();
    m_keyboardAnswer = typed;

    row(QStringLiteral("Guest"))->click();
    QCoreApplication::processEvents(); // the queued join
    QCOMPARE(m_placeholders, QStringList{QStringLiteral("password for Guest")});
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('|')));
    QCOMPARE(posted(), (QList<int>{GPRSCMD_WIFI_DISCONNECT, GPRSCMD_WIFI_CONNECT}));
    {
        // Read under the lock because the worker is running by now. The stored length sets how
        // many bytes are compared, so a wrong pwlength fails here as well.
        std::lock_guard<std::mutex> guard(g_espConnectConfigMutex);
        QCOMPARE(QByteArray(g_espConnectConfig.password, g_espConnectConfig.pwlength), password);
    }
    waitUntilIdle();
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->joinedSsid(), QByteArray("Guest"), kDeadlineMs);
    // The full command line is matched, so this also shows that the password reached the module
    // unchanged and was sent once.
    QCOMPARE(m_sim->commandCount("AT+CWJAP=\"Guest\",\"" + password + "\""), 1);
}

void WifiManagerTest::clickWhileJoiningOnlyAsksToWait()
{
    makeDialog();
    scanAndWaitForList();
    // Stored only after the scan; otherwise the scan itself would have started the join, and not
    // the click.
    storeNetwork(QStringLiteral("Office"), "office");
    m_posts->clear();
    row(QStringLiteral("Office"))->click();
    QCoreApplication::processEvents();
    QVERIFY(m_dialog->isJoining());
    QCOMPARE(posted(), (QList<int>{GPRSCMD_WIFI_DISCONNECT, GPRSCMD_WIFI_CONNECT}));

    // "Guest" has no stored password, so this click would normally open the prompt. That no
    // placeholder was recorded shows that the running join is checked first.
    row(QStringLiteral("Guest"))->click();
    QCoreApplication::processEvents();
    QCOMPARE(m_boxes, QStringList{QStringLiteral("Guest\n正在连接, 请稍候")});
    QVERIFY(m_placeholders.isEmpty());
    QCOMPARE(posted(), (QList<int>{GPRSCMD_WIFI_DISCONNECT, GPRSCMD_WIFI_CONNECT}));
    waitUntilIdle();
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->joinedSsid(), QByteArray("Office"), kDeadlineMs);
    QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->isJoining(), kDeadlineMs);
}

// Both networks are stored and in range. "Office" was stored last and wins although "Lab" has the
// stronger signal (-45 against -60), so the order of storing decides.
void WifiManagerTest::scanWithLinkDownJoinsNewestStored()
{
    makeDialog();
    storeNetwork(QStringLiteral("Lab"), "s3cret");
    storeNetwork(QStringLiteral("Office"), "office");
    // Queued after the dialog's own connection: sees the dialog just after it handled the scan's report.
    QStringList infoAfterScan;
    bool joiningAfterScan = false;
    // With this object as context the lambda runs in the test's thread, where it may read the
    // dialog's widgets.
    connect(m_worker, &WiFiThread::WLANSwitchChanged, this, [&] {
        infoAfterScan << info();
        joiningAfterScan = m_dialog->isJoining();
    });
    m_dialog->findChild<KtPushButton *>(QStringLiteral("pushButton_scan"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!infoAfterScan.isEmpty(), kDeadlineMs);
    // Only the first entry is compared, since later reports, such as that of the finished join,
    // add more.
    QCOMPARE(infoAfterScan.first(), QStringLiteral("正在连接 Office"));
    QVERIFY(joiningAfterScan);
    waitUntilIdle();
    QVERIFY(posted().contains(GPRSCMD_WIFI_CONNECT));
    // Unlike a row click, the join that follows a scan posts no DISCONNECT.
    QVERIFY(!posted().contains(GPRSCMD_WIFI_DISCONNECT));
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->joinedSsid(), QByteArray("Office"), kDeadlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(info(), QStringLiteral("Office"), kDeadlineMs);
    // The password went to the module only.
    QVERIFY(m_sim->commandLines().contains("AT+CWJAP=\"Office\",\"office\""));
}

// The main window's hooks: the system page's "网络连接" runs the one menu, whose "无线网络" runs the one Wi-Fi
// dialog; the functions page's WLAN switch works that dialog's switch.
void WifiManagerTest::systemAndFunctionsPagesReachTheDialog()
{
    SystemSettings::Dialogs dialogs;
    installNetworkMenuHooks(dialogs);
    SystemSettings::setDialogs(dialogs);
    // This test does not call makeDialog(): the dialog belongs to the one NetConfigWidget, so
    // m_dialog stays null and child() and info() cannot be used here.
    WifiManagerWidget *wifi = g_pWifiManagerWidget;
    QVERIFY(wifi);
    QCOMPARE(wifi, &NetConfigWidget::instance()->wifiManager());

    SystemSettings page;
    QStringList seen;
    // The click on pushButton_netConfig returns only after the modal menu has closed. The work
    // inside the menu is therefore queued beforehand and runs in the menu's own event loop.
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<NetConfigWidget *>(QApplication::activeModalWidget());
        seen << (menu ? QStringLiteral("menu") : QStringLiteral("no menu"));
        if (!menu)
            return;
        // The same again one level down: queued before the click that opens the Wi-Fi dialog, it
        // runs inside that dialog and closes it. Only then does the click on pushButton_wifi
        // return and the menu's Back button get pressed.
        QTimer::singleShot(0, [&] {
            seen << (QApplication::activeModalWidget() == wifi ? QStringLiteral("wifi") : QStringLiteral("no wifi"));
            wifi->findChild<KtPushButton *>(QStringLiteral("pushButton_back"))->click();
        });
        menu->findChild<KtPushButton *>(QStringLiteral("pushButton_wifi"))->click();
        menu->findChild<KtPushButton *>(QStringLiteral("pushButton_back"))->click();
    });
    page.findChild<KtPushButton *>(QStringLiteral("pushButton_netConfig"))->click();
    QCOMPARE(seen, (QStringList{"menu", "wifi"}));
    // A dialog left open would still be the active modal widget here.
    QVERIFY(!QApplication::activeModalWidget());

    m_posts->clear();
    FunctionWidget functions;
    auto *wifiSwitch = functions.findChild<KtPushButton *>(QStringLiteral("pushButton_wifiSwitch"));
    // One click on the other page has to change the shared flag, its own image, the stored setting
    // and the dialog's list, with a single message posted for all of it.
    wifiSwitch->click();
    QCOMPARE(g_DataEngine.data_wifi.load(), uint8_t(0));
    QCOMPARE(wifiSwitch->styleSheet(), QString::fromUtf8(FunctionWidget::kOffImage));
    QCOMPARE(readSettingInt(QLatin1String(settingskeys::kInitWifi), -1), 0);
    QCOMPARE(posted(), QList<int>{GPRSCMD_WIFI_DISABLE});
    QVERIFY(!wifi->findChild<QWidget *>(QStringLiteral("widget_wifiList"))->isVisibleTo(wifi));
    // The worker's report agrees with the switch: nothing further is posted.
    waitUntilIdle();
    QCOMPARE(posted(), QList<int>{GPRSCMD_WIFI_DISABLE});
}

// The .moc file is included below because a class with Q_OBJECT is defined in this .cpp file and
// not in a header.
READER_TEST_MAIN(WifiManagerTest)
#include "tst_wifimanager.moc"
