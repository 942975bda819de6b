/*
 * Runs whole dialogues between the Wi-Fi worker and a simulated module, then checks the command
 * lines the module received, the shared link state and the signals that came back. init builds a
 * new file root and resets the globals; startModule then creates the simulator, its session and
 * the worker; cleanup takes them down in reverse. Some tests post jobs and let waitForWorker drain
 * the worker's queue, while others call WiFiCmd functions or the worker itself from the test
 * thread. Both ways go through the globals g_DataEngine, g_pWiFiThread and spressifat_ipstatus, so
 * settings and URL have to be in place before the job or call that uses them.
 */
#include "logcapture.h"
#include "testroot.h"
#include "wifireadloop.h"
#include "wifiworkerthreads.h"

#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "network/httpsocket.h"
#include "network/netsleep.h"
#include "network/wificmd.h"
#include "network/wifithread.h"
#include "platform/serialportmap.h"
#include "testca/loopbackserver.h"
#include "testca/testca.h"
#include "wifi-sim/wifisim.h"
#include "wifi-sim/wifisimsession.h"

#include <QtTest>

#include <cstring>
#include <memory>

using readertest::setJoinConfig;

namespace {

// An upper bound for waiting on other threads, not a delay: the QTRY macros go on as soon as their
// condition holds, so a passing run does not spend it.
constexpr int kDeadlineMs = 60000;
// Replies reach the parser at least the serial helper's 100 ms quiet gap after they were sent; at half length
// every dialogue still waits 3 s (twelve poll windows) before it gives up, which a late answer under the
// sanitizers on a loaded machine needs.
constexpr double kAnsweredScale = 0.5;
// Only for modules that never answer: every time-out passes in a fraction of a second.
constexpr double kSilentScale = 0.02;
// A module that takes this long over every command: longer than the worker's polls between commands, well
// within what a command, and the line after it, wait for its answer at kAnsweredScale.
constexpr int kSlowFinishMs = 800;

// joinsWithEscapedTexts_data spells these two texts out in its expected command line, so a change
// here has to be made there as well.
const QByteArray kLabSsid = "Lab";
const QByteArray kLabPassword = "s3cret";

WifiSimAccessPoint accessPoint(const QByteArray &ssid, int rssi, const QByteArray &password)
{
    WifiSimAccessPoint ap;
    ap.ssid = ssid;
    ap.rssi = rssi;
    ap.password = password;
    return ap;
}

// The default speed is the one Config_WIFIModuleBar ends at, so tests that are not about speed
// start with module and port already agreeing on it.
WifiSimConfig labModule(int baud = 576000)
{
    WifiSimConfig config;
    config.baud = baud;
    // The weaker network stands first on purpose: scanFillsListOnce expects Lab (-45) ahead of
    // Office (-60), which this order alone would not give.
    config.accessPoints = {accessPoint("Office", -60, "office"), accessPoint(kLabSsid, -45, kLabPassword)};
    return config;
}

int apCount()
{
    // The list is shared with the worker thread, so its count is read under the same mutex as its
    // entries.
    std::lock_guard<std::mutex> guard(g_wifiInfoMutex);
    return g_apCount;
}

// The first status character, an atomic that needs no lock. The tests expect '3' with a link open,
// '4' after a failed open and '5' without a network.
char linkStat()
{
    return char(spressifat_ipstatus[WIFI_M].linkStat[0].load());
}

QByteArray gpioValue(const readertest::TestRoot &root, int pin)
{
    // The path is mapped into the test root, so the real GPIO files stay untouched. A file that
    // cannot be opened gives an empty array, which fails a comparison with "1".
    QFile file(root.file(QString("/sys/class/gpio/gpio%1/value").arg(pin)));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

} // namespace

// The Wi-Fi worker against the simulated module on a pseudo-terminal: the worker in its own thread, its
// read timer in another, as the program runs them.
class WifiWorkerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void movesModuleToFastSpeed_data();
    void movesModuleToFastSpeed();
    void reportsNetworkAndLinkState_data();
    void reportsNetworkAndLinkState();
    void scanFillsListOnce();
    void startScansAfterAScanOfTheClosedPort();
    void switchJobsQueueAndDeduplicate();
    void joinsWithEscapedTexts_data();
    void joinsWithEscapedTexts();
    void unknownJobIsOnlyLogged();
    void opensLinkForModuleUrl_data();
    void opensLinkForModuleUrl();
    void ipResetFollowsServerSettings();
    void sendsDataInPieces();
    void sendFailsWithoutModuleAcceptance_data();
    void sendFailsWithoutModuleAcceptance();
    void openTimeOutResetsModule();
    void tlsPeerDataReachesHttpSocket_data();
    void tlsPeerDataReachesHttpSocket();

private:
    // The worker's port opened at the module's speed, or left closed as before the board's first reply.
    void startModule(const WifiSimConfig &config, bool openPort = true);
    // The old scale is put back before the new one is set, so cleanup returns to the scale before init.
    void useSleepScale(double scale)
    {
        // With 0.5 active, a plain assignment would build the 0.02 object first and destroy the
        // 0.5 one afterwards, and that destructor would overwrite 0.02 with the scale from before
        // init.
        m_scale.reset();
        m_scale = std::make_unique<network::ScopedSleepScale>(scale);
    }
    // Runs everything posted so far to the worker (nested jobs included) to its end.
    void waitForWorker();
    // Both job parameters are zero here; unknownJobIsOnlyLogged calls postThreadMessage itself
    // because it needs other values.
    void post(int msg) { m_worker->postThreadMessage(msg, 0, 0); }
    // Joins the lab network directly from the test thread.
    void joinLab();
    QVector<int> responses() const { return m_responses; }
    // Matches the whole line and gives its first position. A line that was never sent gives -1,
    // which sorts before every real position in the order checks.
    int lineIndex(const QByteArray &line) const { return m_sim->commandLines().indexOf(line); }
    int linesStartingWith(const QByteArray &prefix) const
    {
        // Both iterators have to come from one container, hence the local copy instead of two
        // calls.
        const QVector<QByteArray> lines = m_sim->commandLines();
        return int(
            std::count_if(lines.cbegin(), lines.cend(), [&](const QByteArray &l) { return l.startsWith(prefix); }));
    }
    // Opens the module's plain TCP link to `server` from the test thread.
    void openLinkTo(const LoopbackServer &server)
    {
        // For an http URL the address comes from the two server settings below, not from the URL,
        // so the settings decide which server is reached.
        g_DataEngine.data_moduleUrl = "http://127.0.0.1/";
        writeSettingString(settingskeys::kServerIp, "127.0.0.1");
        writeSettingString(settingskeys::kServerPort, QString::number(server.port()));
        // Runs on the test thread and returns only when the attempt is over, so the status can be
        // compared at once without waitForWorker.
        m_worker->resetIP();
        QCOMPARE(linkStat(), '3');
    }

    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<network::ScopedSleepScale> m_scale;
    std::unique_ptr<WifiSim> m_sim;
    // Built on a reference to *m_sim, so it is declared after the simulator and has to be reset
    // before it.
    std::unique_ptr<WifiSimSession> m_session;
    // The same object g_pWiFiThread points to. It is handed to startWifiWorkerThreads, and cleanup
    // clears both pointers only after the threads have stopped.
    WiFiThread *m_worker = nullptr;
    QThread *m_workerThread = nullptr;
    QThread *m_timerThread = nullptr;
    // Codes in order of arrival; the tests rely on that order, for instance when kWifiJobDone has
    // to be the last one.
    QVector<int> m_responses;
    QVector<int> m_switchChanges;
};

void WifiWorkerTest::init()
{
    // Has to exist before the GPIO files, whose paths are mapped into it by the lambda on the next
    // line.
    m_root = std::make_unique<readertest::TestRoot>();
    readertest::createWifiGpioFiles([this](const QString &path) { return m_root->file(path); });
    readertest::resetNetworkState();
    useSleepScale(kAnsweredScale);
    g_DataEngine.data_wifi = 1;
    g_DataEngine.data_moduleUrl.clear();
    // Qt Test runs all functions and data rows on one object, so reports of an earlier row would
    // otherwise still be counted.
    m_responses.clear();
    m_switchChanges.clear();
}

void WifiWorkerTest::cleanup()
{
    // Comes first because a running worker may still use the port, the simulator and the globals.
    // If the threads do not stop in time, QVERIFY returns here and the objects below stay alive.
    QVERIFY(readertest::stopWifiWorkerThreads(m_workerThread, m_timerThread, kDeadlineMs));
    m_worker = nullptr;
    g_pWiFiThread = nullptr;
    m_session.reset();
    m_sim.reset();
    platform::clearSerialPortOverrides();
    // The scale stays in force until the threads have ended, so their last waits are still
    // shortened.
    m_scale.reset();
    m_root.reset();
}

void WifiWorkerTest::startModule(const WifiSimConfig &config, bool openPort)
{
    m_sim = std::make_unique<WifiSim>(config);
    m_session = std::make_unique<WifiSimSession>(*m_sim);
    // A failed check in this helper returns from the helper only; the test is marked as failed,
    // but its remaining lines still run.
    QVERIFY(m_session->isValid());
    // The worker opens its port by index, so the index has to lead to the pseudo-terminal before
    // anything opens it.
    platform::setSerialPortOverride(WiFiThread::kPortDefault, m_session->slavePath());

    m_worker = new WiFiThread;
    g_pWiFiThread = m_worker;
    // Connected before the threads start, so no early report is lost. With `this` as context,
    // reports emitted on the worker thread are queued to the test thread; the vectors therefore
    // need no lock, but they grow only while the test thread processes events.
    connect(m_worker, &WiFiThread::wifiResponse, this, [this](int code) { m_responses.append(code); });
    connect(m_worker, &WiFiThread::WLANSwitchChanged, this, [this](int type) { m_switchChanges.append(type); });
    readertest::startWifiWorkerThreads(m_worker, m_workerThread, m_timerThread);

    if (!openPort)
        return;
    // The index selects the port that changeBaud then opens. Going this way instead of through
    // initCom keeps the start's own initialisation and scan out of the recorded commands.
    g_wifiPortIndex.store(WiFiThread::kPortDefault);
    m_worker->changeBaud(config.baud);
    QVERIFY(m_worker->isPortOpen());
}

void WifiWorkerTest::waitForWorker()
{
    // Shared with the queued lambda, because after a time-out this function returns while the
    // lambda may still run later.
    const auto done = std::make_shared<std::atomic<bool>>(false);
    // Queued behind the jobs already posted, so the flag is set only once the worker's event loop
    // has got past them.
    QMetaObject::invokeMethod(m_worker, [done] { done->store(true); }, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(done->load(), kDeadlineMs);
    QCoreApplication::processEvents(); // deliver the worker's last queued reports
}

void WifiWorkerTest::joinLab()
{
    setJoinConfig(kLabSsid, kLabPassword);
    // Takes no arguments, so setJoinConfig has to supply name and password first. The lines sent
    // here stay in the simulator's record, and later counts and positions include them.
    QVERIFY(WiFiCmd::HandleWifiJoin());
    QCOMPARE(m_sim->joinedSsid(), kLabSsid);
}

// startModule opens the port at moduleBaud, so every row begins with both ends in agreement. A
// module already at 576000 gets no speed command; a refusing one gets exactly one, and the port
// ends at 115200 again.
void WifiWorkerTest::movesModuleToFastSpeed_data()
{
    QTest::addColumn<int>("moduleBaud");
    QTest::addColumn<bool>("refusesSpeed");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("portBaud");
    QTest::addColumn<int>("speedCommands");
    QTest::newRow("module at power-on speed") << 115200 << false << true << 576000 << 1;
    QTest::newRow("module left at fast speed") << 576000 << false << true << 576000 << 0;
    QTest::newRow("module refuses the speed") << 115200 << true << false << 115200 << 1;
}

void WifiWorkerTest::movesModuleToFastSpeed()
{
    QFETCH(int, moduleBaud);
    QFETCH(bool, refusesSpeed);
    QFETCH(bool, result);
    QFETCH(int, portBaud);
    QFETCH(int, speedCommands);
    startModule(labModule(moduleBaud));
    m_sim->setAnswersError("UART_CUR", refusesSpeed);

    readertest::LogCapture log;
    QCOMPARE(WiFiCmd::Config_WIFIModuleBar(), result);
    QCOMPARE(m_worker->baud(), portBaud);
    QCOMPARE(m_sim->commandCount("AT+UART_CUR=576000,8,1,0,0"), speedCommands);
    if (result) {
        QCOMPARE(m_sim->baud(), 576000);
        QVERIFY(!log.text().contains("wifi_enable"));
    } else {
        // The enable line went off and on again.
        const QString text = log.text();
        // A missing "wifi_enable: 0" gives -1 and fails this check, so together the two
        // comparisons prove the order: failure, line off, line on.
        QVERIFY(text.indexOf("wifi_enable: 0") > text.indexOf("WIFI_SetBaud fail"));
        QVERIFY(text.indexOf("wifi_enable: 1") > text.indexOf("wifi_enable: 0"));
        QCOMPARE(gpioValue(*m_root, 44), QByteArray("1"));
    }
}

// The expected codes: 0 with a link, 4 joined without one, 5 not joined, 1 when the status query
// is refused, 2 when the module will not go back to a single link. Only the rows ending in 0 or 4
// get as far as asking for the joined network.
void WifiWorkerTest::reportsNetworkAndLinkState_data()
{
    QTest::addColumn<bool>("joined");
    QTest::addColumn<bool>("link");
    QTest::addColumn<char>("mux");
    QTest::addColumn<QByteArray>("refusedLine");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("asksJoinedNetwork");
    QTest::addColumn<int>("finishLateMs");
    QTest::newRow("link open") << true << true << '0' << QByteArray() << 0 << true << 0;
    QTest::newRow("joined without link") << true << false << '0' << QByteArray() << 4 << true << 0;
    QTest::newRow("not joined") << false << false << '0' << QByteArray() << 5 << false << 0;
    QTest::newRow("no status answer") << true << false << '0' << QByteArray("CIPSTATUS") << 1 << false << 0;
    QTest::newRow("module keeps several links") << true << false << '1' << QByteArray("AT+CIPMUX=0") << 2 << false << 0;
    QTest::newRow("module takes single link") << true << false << '1' << QByteArray() << 4 << true << 0;
    // Each status line comes long before its command's OK: the next command must not take that OK for its own.
    QTest::newRow("joined without link, module slow to finish")
        << true << false << '0' << QByteArray() << 4 << true << kSlowFinishMs;
}

void WifiWorkerTest::reportsNetworkAndLinkState()
{
    QFETCH(bool, joined);
    QFETCH(bool, link);
    QFETCH(char, mux);
    QFETCH(QByteArray, refusedLine);
    QFETCH(int, expected);
    QFETCH(bool, asksJoinedNetwork);
    QFETCH(int, finishLateMs);
    WifiSimConfig config = labModule();
    config.mux = mux;
    startModule(config);
    LoopbackServer server;
    QVERIFY(server.isListening());
    if (joined)
        joinLab();
    if (link)
        openLinkTo(server);
    // Makes the program's own record agree with the module's configured mode. It is written after
    // the join, directly before the check that reads the status.
    if (mux == '1')
        spressifat_ipstatus[WIFI_M].ipmux.store('1');
    // Refusals and late answers are switched on only now, so that joining and opening the link
    // above run undisturbed. An empty text turns the refusal off.
    m_sim->setAnswersError(refusedLine, !refusedLine.isEmpty());
    m_sim->setFinishesLate(finishLateMs);

    QCOMPARE(WiFiCmd::WIFI_CheckIPStatus(), expected);
    QCOMPARE(lineIndex("AT+CWJAP?") >= 0, asksJoinedNetwork);
    if (mux == '1') {
        QVERIFY(lineIndex("AT+CIPMUX=0") >= 0);
        // The mode is read back after the status query, and the joined network is asked for only
        // after that. With AT+CIPMUX=0 refused, the check ends with 2 and never sends AT+CWJAP?.
        QVERIFY(lineIndex("AT+CIPMUX?") > lineIndex("AT+CIPSTATUS"));
        if (asksJoinedNetwork)
            QVERIFY(lineIndex("AT+CWJAP?") > lineIndex("AT+CIPMUX?"));
    }
}

void WifiWorkerTest::scanFillsListOnce()
{
    startModule(labModule());
    post(GPRSCMD_WIFI_SCAN);
    // Waiting for the scan to begin makes sure that the second request meets a running scan; it
    // has to be dropped, hence the single AT+CWLAP below.
    QTRY_VERIFY_WITH_TIMEOUT(m_worker->isScanning(), kDeadlineMs);
    post(GPRSCMD_WIFI_SCAN);
    waitForWorker();

    QCOMPARE(m_sim->commandCount("AT+CWLAP"), 1);
    QCOMPARE(apCount(), 2);
    {
        // The inner block releases the mutex before the remaining checks.
        std::lock_guard<std::mutex> guard(g_wifiInfoMutex);
        QCOMPARE(QByteArray(g_apList[0].ssid), kLabSsid);
        QCOMPARE(QByteArray(g_apList[1].ssid), QByteArray("Office"));
    }
    QVERIFY(responses().contains(kWifiApList));
    QCOMPARE(responses().last(), kWifiJobDone);
    // The list has to be announced before the job's end, so that a receiver of kWifiJobDone
    // already finds the networks.
    QVERIFY(responses().indexOf(kWifiApList) < responses().lastIndexOf(kWifiJobDone));
    QCOMPARE(m_switchChanges, QVector<int>{1});
    QVERIFY(!m_worker->isScanning());
    QVERIFY(m_worker->pendingMessages().isEmpty());
}

// The hub's rescan can reach the worker before the board's first reply opens the port: the start's own scan must
// still follow the initialisation.
void WifiWorkerTest::startScansAfterAScanOfTheClosedPort()
{
    // The port stays closed and the module runs at power-on speed, so the posted scan has nothing
    // to talk to until initCom is called.
    startModule(labModule(WiFiThread::kPowerOnBaud), false);
    post(GPRSCMD_WIFI_SCAN);
    QTRY_VERIFY_WITH_TIMEOUT(m_worker->isScanning(), kDeadlineMs);
    // Called while the first scan is still running, the case in which the start's own scan could
    // be mistaken for a duplicate and dropped.
    m_worker->initCom(WiFiThread::kPortDefault);
    waitForWorker();

    const QVector<QByteArray> lines = m_sim->commandLines();
    QVERIFY(lines.contains("AT+GMR"));
    // QByteArrayList has the join() that turns all the sent lines into the failure message.
    const QByteArrayList sent(lines.cbegin(), lines.cend());
    // The last positions are compared, so a scan from before the initialisation cannot satisfy the
    // check.
    QVERIFY2(lines.lastIndexOf("AT+CWLAP") > lines.lastIndexOf("AT+GMR"), sent.join(' ').constData());
    QCOMPARE(apCount(), 2);
    QVERIFY(m_worker->pendingMessages().isEmpty());
}

void WifiWorkerTest::switchJobsQueueAndDeduplicate()
{
    useSleepScale(kSilentScale);
    startModule(labModule());
    m_sim->setSilent(true);       // switched off, as far as the wire can tell
    post(CPRSCMD_WIFI_STATUS_AP); // keeps the worker busy while the others queue
    post(GPRSCMD_WIFI_DISABLE);
    post(GPRSCMD_WIFI_SCAN);   // dropped: the switch-off is queued
    post(GPRSCMD_WIFI_ENABLE); // a switch-on still gets through
    // The status job is still listed although the worker may already have begun it. The scan is
    // absent because of the queued switch-off, while the switch-on is kept.
    QCOMPARE(m_worker->pendingMessages(),
             (QList<int>{CPRSCMD_WIFI_STATUS_AP, GPRSCMD_WIFI_DISABLE, GPRSCMD_WIFI_ENABLE}));
    waitForWorker();
    // The switch-on ran last, so the enable line ends high; the first reported change is the 0 of
    // the switch-off before it.
    QCOMPARE(gpioValue(*m_root, 44), QByteArray("1"));
    QCOMPARE(m_switchChanges.first(), 0);
    QVERIFY(m_worker->pendingMessages().isEmpty());

    // A scan of a switched-off module times out everywhere and still ends as a scan does.
    post(GPRSCMD_WIFI_DISABLE);
    waitForWorker();
    // Cleared only after the switch-off has finished, so that what follows comes from the scan
    // alone.
    m_switchChanges.clear();
    m_responses.clear();
    post(GPRSCMD_WIFI_SCAN);
    waitForWorker();
    QCOMPARE(m_switchChanges, QVector<int>{1});
    QCOMPARE(responses().last(), kWifiJobDone);
    QCOMPARE(apCount(), 0);
    QCOMPARE(linkStat(), '5');
    QCOMPARE(m_sim->commandCount("AT+CWLAP"), 0);
}

void WifiWorkerTest::joinsWithEscapedTexts_data()
{
    QTest::addColumn<QByteArray>("ssid");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("joins");
    QTest::addColumn<int>("finishLateMs");
    const QByteArray plainLine("AT+CWJAP=\"Lab\",\"s3cret\"");
    QTest::newRow("plain") << kLabSsid << kLabPassword << plainLine << true << 0;
    QTest::newRow("quote comma backslash") << QByteArray("L\"a,b\\") << QByteArray("p,\"w\\")
                                           << QByteArray("AT+CWJAP=\"L\\\"a\\,b\\\\\",\"p\\,\\\"w\\\\\"") << true << 0;
    QTest::newRow("wrong password") << kLabSsid << QByteArray("guess") << QByteArray("AT+CWJAP=\"Lab\",\"guess\"")
                                    << false << 0;
    QTest::newRow("line feed in name") << QByteArray("Lab\nAT+RST") << kLabPassword << QByteArray() << false << 0;
    // "WIFI GOT IP" and the status lines come long before their commands' OK.
    QTest::newRow("plain, module slow to finish") << kLabSsid << kLabPassword << plainLine << true << kSlowFinishMs;
}

void WifiWorkerTest::joinsWithEscapedTexts()
{
    QFETCH(QByteArray, ssid);
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, line);
    QFETCH(bool, joins);
    QFETCH(int, finishLateMs);
    WifiSimConfig config = labModule();
    // Offers the network with the awkward name to every row, so the escaped join can succeed; this
    // also shows that the module gets the original text back.
    config.accessPoints.append(accessPoint("L\"a,b\\", -50, "p,\"w\\"));
    startModule(config);
    m_sim->setFinishesLate(finishLateMs);
    setJoinConfig(ssid, password);
    post(GPRSCMD_WIFI_CONNECT);
    waitForWorker();

    // The prefix ends in "=", so the query AT+CWJAP? is not counted as a join.
    QCOMPARE(linesStartingWith("AT+CWJAP="), line.isEmpty() ? 0 : 1);
    if (!line.isEmpty())
        QVERIFY(m_sim->commandLines().contains(line));
    QCOMPARE(m_sim->joinedSsid(), joins ? ssid : QByteArray());
    QCOMPARE(m_worker->isWifiConnected(), joins);
    // The failure code has to appear exactly when the join did not succeed, including when the
    // name was turned down before any command. kWifiJobDone closes the job either way.
    QCOMPARE(responses().contains(kWifiJoinFailed), !joins);
    QCOMPARE(responses().last(), kWifiJobDone);
    QVERIFY(!m_worker->isLinkUp());
}

void WifiWorkerTest::unknownJobIsOnlyLogged()
{
    startModule(labModule());
    readertest::LogCapture log;
    // The parameters differ from each other and from the job number, so the logged text shows that
    // all three arrive in the right order.
    m_worker->postThreadMessage(73, 5, 6);
    waitForWorker();
    QVERIFY(log.warnings().contains("unhandled job 73 5 6"));
    QVERIFY(m_sim->receivedCommands().isEmpty());
    // Not even kWifiJobDone is reported for a job the worker does not know.
    QVERIFY(responses().isEmpty());
}

// https takes host and port from the URL, with 443 when none is given, and leaves the stored
// address alone. http ignores the URL's host and uses the settings; empty ones are filled with
// defaults that are also stored. An empty line column means no AT+CIPSTART: %22 decodes to a
// quote, and a quote or comma in the host would break up the command's arguments.
void WifiWorkerTest::opensLinkForModuleUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("serverIp");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("storedIp");
    QTest::newRow("https without port") << "https://localhost/api/records"
                                        << "" << QByteArray("AT+CIPSTART=\"SSL\",\"localhost\",443,0") << "";
    QTest::newRow("https with port") << "https://localhost:8443/api"
                                     << "" << QByteArray("AT+CIPSTART=\"SSL\",\"localhost\",8443,0") << "";
    QTest::newRow("http takes the server settings")
        << "http://ignored.example/"
        << "127.0.0.1" << QByteArray("AT+CIPSTART=\"TCP\",\"127.0.0.1\",1024") << "127.0.0.1";
    QTest::newRow("empty server settings get defaults")
        << "http://ignored.example/"
        << "" << QByteArray("AT+CIPSTART=\"TCP\",\"dataserver.invalid\",1024") << "dataserver.invalid";
    QTest::newRow("quote in url host") << "https://a%22b.example/"
                                       << "" << QByteArray() << "";
    QTest::newRow("comma in server host") << "http://x/"
                                          << "a,b" << QByteArray() << "a,b";
}

void WifiWorkerTest::opensLinkForModuleUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, serverIp);
    QFETCH(QByteArray, line);
    QFETCH(QString, storedIp);
    startModule(labModule());
    joinLab();
    // With an empty column neither key is written, so the port 1024 in the defaults row is the
    // program's own value and not the one set here.
    if (!serverIp.isEmpty()) {
        writeSettingString(settingskeys::kServerIp, serverIp);
        writeSettingString(settingskeys::kServerPort, "1024");
    }
    g_DataEngine.data_moduleUrl = url;
    post(CMD_IP_RESET);
    waitForWorker();

    QCOMPARE(linesStartingWith("AT+CIPSTART"), line.isEmpty() ? 0 : 1);
    if (!line.isEmpty())
        QVERIFY2(m_sim->commandLines().contains(line), m_sim->commandLines().last().constData());
    QCOMPARE(linkStat(), '4'); // nothing listens there
    QVERIFY(!m_worker->isLinkUp());
    QCOMPARE(readSettingString(settingskeys::kServerIp), storedIp);
    QCOMPARE(responses().last(), kWifiJobDone);
    // The flag has to be cleared when the job ends, even though opening the link failed.
    QCOMPARE(g_DataEngine.data_bWifiLinkResetting.load(), uint8_t(0));
}

void WifiWorkerTest::ipResetFollowsServerSettings()
{
    startModule(labModule());
    joinLab();
    LoopbackServer first;
    LoopbackServer second;
    g_DataEngine.data_moduleUrl = "http://127.0.0.1/";
    writeSettingString(settingskeys::kServerIp, "127.0.0.1");
    writeSettingString(settingskeys::kServerPort, QString::number(first.port()));
    post(CMD_IP_RESET);
    waitForWorker();
    QCOMPARE(linkStat(), '3');
    QVERIFY(m_worker->isLinkUp());
    // The server notices the connection through its own events, possibly after the module has
    // reported the link, hence the polling.
    QTRY_COMPARE_WITH_TIMEOUT(first.connections(), 1, kDeadlineMs);

    // Another spelling of the same host, so the second start line differs from the first in its
    // address as well as its port.
    writeSettingString(settingskeys::kServerIp, "localhost");
    writeSettingString(settingskeys::kServerPort, QString::number(second.port()));
    post(CMD_IP_RESET);
    waitForWorker();
    QCOMPARE(linkStat(), '3');
    QTRY_COMPARE_WITH_TIMEOUT(second.connections(), 1, kDeadlineMs);
    // Above 0 rules out both a missing line (-1) and a close before anything else was sent. The
    // old link has to be closed before the new one is started.
    QVERIFY(lineIndex("AT+CIPCLOSE") > 0);
    QVERIFY(lineIndex("AT+CIPCLOSE") < m_sim->commandLines().lastIndexOf("AT+CIPSTART=\"TCP\",\"localhost\"," +
                                                                         QByteArray::number(second.port())));
}

void WifiWorkerTest::sendsDataInPieces()
{
    startModule(labModule());
    joinLab();
    LoopbackServer server;
    openLinkTo(server);

    QByteArray body(2500, '\0');
    // 7 is odd, so each run of 256 bytes contains every value once. i / 256 shifts each run: byte
    // 0 is 0, byte 256 is 1 and byte 512 is 2, so a piece that is repeated or out of place changes
    // the result.
    for (int i = 0; i < body.size(); ++i)
        body[i] = char(i * 7 + i / 256); // every byte value, line ends included
    QVERIFY(WiFiCmd::WIFI_SendData(m_worker, body.constData(), body.size()));
    // 2500 bytes go out as 1000 + 1000 + 500, each piece with its own announcement.
    QCOMPARE(m_sim->commandCount("AT+CIPSEND=1000"), 2);
    QCOMPARE(m_sim->commandCount("AT+CIPSEND=500"), 1);
    QTRY_COMPARE_WITH_TIMEOUT(server.received(), body, kDeadlineMs);
    // An empty body counts as sent.
    QVERIFY(WiFiCmd::WIFI_SendData(m_worker, body.constData(), 0));
}

void WifiWorkerTest::sendFailsWithoutModuleAcceptance_data()
{
    QTest::addColumn<bool>("refuseAnnouncement");
    QTest::newRow("CIPSEND answered ERROR") << true;
    QTest::newRow("no SEND OK") << false;
}

void WifiWorkerTest::sendFailsWithoutModuleAcceptance()
{
    QFETCH(bool, refuseAnnouncement);
    startModule(labModule());
    joinLab();
    LoopbackServer server;
    openLinkTo(server);
    // Exactly one of the two failures is active per row: either the announcement is refused, or
    // the data is taken but never confirmed.
    m_sim->setAnswersError("CIPSEND", refuseAnnouncement);
    m_sim->setWithholdsSendOk(!refuseAnnouncement);

    // Long enough for a second piece: 1000 bytes, then 200.
    const QByteArray body(1200, 'x');
    QVERIFY(!WiFiCmd::WIFI_SendData(m_worker, body.constData(), body.size()));
    if (refuseAnnouncement) {
        // Without an accepted announcement no byte of the body may reach the link.
        QVERIFY(m_sim->linkData().isEmpty());
    } else {
        QCOMPARE(m_sim->linkData(), body.left(WiFiCmd::kSendPiece)); // the second piece is never announced
        QCOMPARE(m_sim->commandCount("AT+CIPSEND=200"), 0);
    }
}

void WifiWorkerTest::openTimeOutResetsModule()
{
    useSleepScale(kSilentScale);
    startModule(labModule());
    m_sim->setSilent(true);
    g_DataEngine.data_moduleUrl = "http://127.0.0.1/";
    writeSettingString(settingskeys::kServerIp, "127.0.0.1");
    writeSettingString(settingskeys::kServerPort, "1024");
    readertest::LogCapture log;
    post(CMD_IP_RESET);
    waitForWorker();

    const QString text = log.text();
    // The jobs nest: 28, the posted one, finds no answer and runs the reset 1007, which in turn
    // runs the scan 1001. The ends therefore appear from the inside out, with the failed resetIP
    // after the reset's end.
    const int resetStart = text.indexOf("start msg: 1007");
    const int resetEnd = text.indexOf("end msg: 1007");
    const int scanEnd = text.indexOf("end msg: 1001");
    const int linkEnd = text.indexOf("void WiFiThread::resetIP() false");
    QVERIFY(resetStart > 0);
    QVERIFY(scanEnd > resetStart && resetEnd > scanEnd); // the reset's scan ran nested too
    QVERIFY(linkEnd > resetEnd);
    // The first end of job 28 is also the last end of any job, so it finished once and after
    // everything nested in it.
    QCOMPARE(text.indexOf("end msg: 28"), text.lastIndexOf("end msg:"));
    QCOMPARE(linkStat(), '4');
    QVERIFY(!m_worker->isLinkUp());
    QVERIFY(responses().contains(kWifiLeft));
}

void WifiWorkerTest::tlsPeerDataReachesHttpSocket_data()
{
    QTest::addColumn<bool>("trusted");
    QTest::newRow("peer signed by the trusted CA") << true;
    QTest::newRow("peer signed by another CA") << false;
}

void WifiWorkerTest::tlsPeerDataReachesHttpSocket()
{
    QFETCH(bool, trusted);
    // Two separate authorities are made, but the module is given only the first one's certificate;
    // the second row differs solely in who signed the server's.
    const TestCaFiles trustedCa = makeTestCa(m_root->file("/tmp/ca"));
    const TestCaFiles otherCa = makeTestCa(m_root->file("/tmp/other-ca"));
    QVERIFY(trustedCa.isValid() && otherCa.isValid());
    WifiSimConfig config = labModule();
    config.caFile = trustedCa.caCertificate;
    startModule(config);
    joinLab();

    LoopbackServer server(trusted ? trustedCa : otherCa);
    QVERIFY(server.isListening());
    QByteArray answer = "HTTP/1.1 200 OK\r\nContent-Length: 3000\r\n\r\n";
    answer += QByteArray(3000, 'r');
    server.setAnswer(answer);
    // Created before the link is opened, so it is already there when the peer's data arrives.
    HttpSocket socket;
    // The https URL carries the server's port itself, so no server settings are written in this
    // test.
    g_DataEngine.data_moduleUrl = QString("https://localhost:%1/api/v1/records").arg(server.port());
    post(CMD_IP_RESET);
    waitForWorker();

    if (!trusted) {
        QCOMPARE(linkStat(), '4');
        // The refused certificate ends the attempt before the server counts a connection.
        QCOMPARE(server.connections(), 0);
        return;
    }
    QCOMPARE(linkStat(), '3');
    const QByteArray request = "GET /api/v1/records HTTP/1.1\r\nHost: localhost\r\n\r\n";
    QVERIFY(WiFiCmd::WIFI_SendData(m_worker, request.constData(), request.size()));
    QTRY_COMPARE_WITH_TIMEOUT(server.received(), request, kDeadlineMs);
    // Compared with the complete answer, status line and headers included: receivedData() holds
    // the raw bytes, not just the 3000-byte body.
    QTRY_COMPARE_WITH_TIMEOUT(socket.receivedData(), answer, kDeadlineMs);
}

// The class with Q_OBJECT is defined in this .cpp, so its generated .moc file has to be included
// after it.
READER_CORE_TEST_MAIN(WifiWorkerTest)
#include "tst_wifiworker.moc"
