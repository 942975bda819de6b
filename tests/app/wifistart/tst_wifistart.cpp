#include "logcapture.h"
#include "procinfo.h"
#include "widgettest.h"
#include "wifiworkerthreads.h"

#include "app/lumoreader.h"
#include "app/lumoreaderform.h"
#include "board-sim/boardsim.h"
#include "board-sim/boardsimserver.h"
#include "core/globals.h"
#include "database/sqloperation.h"
#include "network/netsleep.h"
#include "network/servercommunication.h"
#include "network/wifithread.h"
#include "platform/serialportmap.h"
#include "widgets/messageboxdlg.h"
#include "wifi-sim/wifisim.h"
#include "wifi-sim/wifisimsession.h"

#include <QDir>
#include <QLabel>
#include <QThreadPool>
#include <QtTest>

#include <cstring>
#include <memory>
#include <thread>

namespace {

constexpr int kDeadlineMs = 60000;

int apCount()
{
    std::lock_guard<std::mutex> guard(g_wifiInfoMutex);
    return g_apCount;
}

} // namespace

// The program's start of the Wi-Fi module with the simulated board and module: the board's first hardware
// reply starts the module on the board's Wi-Fi port, the status bar follows the module, and rebuilt
// windows neither start it again nor add threads or ports.
class WifiStartTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstHardwareReplyStartsModuleOnce();

private:
    std::unique_ptr<readertest::TestRoot> m_root;
    BoardSim m_board;
    std::unique_ptr<BoardSimServer> m_boardServer;
    std::unique_ptr<WifiSim> m_module;
    std::unique_ptr<WifiSimSession> m_session;
    QStringList m_boxes;
};

void WifiStartTest::initTestCase()
{
    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_boxes << box.text();
        return 0;
    });
    // The settings' schedule of 250 tests (the window is built without the system initialisation): no
    // verification falls due, so the start-up check shows no prompt.
    g_DataEngine.data_testCountSet = 250;
}

void WifiStartTest::cleanupTestCase()
{
    LUMOReader::shutdownComThreads();
    QThreadPool::globalInstance()->waitForDone();
    SqlOperation::closeDatabase();
    platform::clearSerialPortOverrides();
    m_session.reset();
    m_module.reset();
    m_boardServer.reset();
    m_root.reset();
    MessageBoxDlg::setAnswerHook(nullptr);
}

void WifiStartTest::firstHardwareReplyStartsModuleOnce()
{
    const network::ScopedSleepScale scale(0.25);
    m_root = std::make_unique<readertest::TestRoot>();
    g_DataEngine.data_setupWizard = 0;
    g_DataEngine.data_wifi = 1;
    g_Language = 1;
    QVERIFY(QDir().mkpath(m_root->file("/tmp")));
    m_boardServer = std::make_unique<BoardSimServer>(m_board, 0);
    QString error;
    QVERIFY2(m_boardServer->listen(m_root->file("/tmp/can.sock"), &error), qPrintable(error));

    WifiSimConfig config;
    WifiSimAccessPoint lab;
    lab.ssid = "Lab";
    lab.rssi = -61;
    lab.password = "s3cret";
    config.accessPoints = {lab};
    m_module = std::make_unique<WifiSim>(config);
    m_session = std::make_unique<WifiSimSession>(*m_module);
    QVERIFY(m_session->isValid());
    // The simulated board reports "bb3.0", whose module sits on port 4.
    platform::setSerialPortOverride(WiFiThread::kPortBoardGen3, m_session->slavePath());

    auto window = std::make_unique<LUMOReader>();
    QVERIFY(g_pWiFiThread);
    WiFiThread *const worker = g_pWiFiThread;
    ServerCommunication *const hub = g_pServerCommunication;
    QVERIFY(hub);
    QTRY_VERIFY_WITH_TIMEOUT(worker->isPortOpen(), kDeadlineMs);
    QCOMPARE(g_wifiPortIndex.load(), WiFiThread::kPortBoardGen3);
    QTRY_COMPARE_WITH_TIMEOUT(m_module->baud(), WiFiThread::kFastBaud, kDeadlineMs);
    QTRY_VERIFY_WITH_TIMEOUT(apCount() == 1 && !worker->isScanning() && worker->pendingMessages().isEmpty(),
                             kDeadlineMs);
    QCOMPARE(m_module->commandCount("AT+CWLAP"), 1);

    readertest::setJoinConfig("Lab", "s3cret");
    worker->postThreadMessage(GPRSCMD_WIFI_CONNECT, 0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(worker->isWifiConnected() && worker->pendingMessages().isEmpty(), kDeadlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(g_DataEngine.data_bWifiConnected, uint8_t(1), kDeadlineMs);
    QTRY_VERIFY_WITH_TIMEOUT(window->form()->label_wifiSignal->styleSheet().contains("wifi.png"), kDeadlineMs);
    QCOMPARE(LUMOReader::wifiLinkState().signal, 61);

    const int threads = readertest::threadsNamed("wifi") + readertest::threadsNamed("wifi-timer");
    const int holders = readertest::holdersOf(m_session->slavePath());
    QCOMPARE(readertest::threadsNamed("wifi-timer"), 1);
    const int initialisations = m_module->commandCount("AT+GMR");
    QCOMPARE(initialisations, 1);
    readertest::LogCapture log;
    for (int i = 1; i <= 3; ++i) {
        window.reset();
        window = std::make_unique<LUMOReader>();
        // Each window's start-up handshake asks the board for its hardware again.
        QTRY_COMPARE_WITH_TIMEOUT(log.text().count("board handshake done"), i, kDeadlineMs);
        QThreadPool::globalInstance()->waitForDone();
    }
    QCOMPARE(g_pWiFiThread, worker);
    QCOMPARE(readertest::threadsNamed("wifi") + readertest::threadsNamed("wifi-timer"), threads);
    QCOMPARE(readertest::holdersOf(m_session->slavePath()), holders);
    QCOMPARE(m_module->commandCount("AT+GMR"), initialisations);
    // A new window draws the joined network at once.
    QVERIFY(window->form()->label_wifiSignal->styleSheet().contains("wifi.png"));
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('|')));

    // One hub for the process, its timer in this thread once a second.
    QCOMPARE(g_pServerCommunication, hub);
    QCOMPARE(ServerCommunication::instance(), hub);
    QCOMPARE(hub->thread(), QThread::currentThread());
    QVERIFY(hub->countTimer()->isActive());
    QSignalSpy ticks(hub->countTimer(), &QTimer::timeout);
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, kDeadlineMs);
    // The first tick may come at once; each further one a second later (a coarse timer may be 5 % early).
    QVERIFY(clock.elapsed() >= (ticks.count() - 1) * 900);
    QVERIFY(ticks.count() <= clock.elapsed() / 1000 + 1);

    // A message of a worker thread reaches the window's message box.
    std::thread([hub] { emit hub->errorMsg(0, QStringLiteral("Upload failed")); }).join();
    QTRY_COMPARE_WITH_TIMEOUT(m_boxes, QStringList{"Upload failed"}, kDeadlineMs);
    window.reset();
}

READER_TEST_MAIN(WifiStartTest)
#include "tst_wifistart.moc"
