/*
 * Runs the reader's AT command layer against a simulated Wi-Fi module, which it reaches through an
 * override that maps a port number to the session's path. start() builds the chain of simulator,
 * session, port and read loop; exchange() sends one command and polls the channel's state until it
 * leaves AT_RES_WAIT. The tests then check both ends: the globals the replies fill, and the
 * simulator's log of what it received. Because the attached port and that state are global, init()
 * resets the network state before each test and cleanup() detaches the port afterwards.
 */
#include "testroot.h"
#include "wifireadloop.h"

#include "network/atmoduleport.h"
#include "network/commonatcmd.h"
#include "network/wificmd.h"
#include "platform/serialportmap.h"
#include "wifi-sim/wifisim.h"
#include "wifi-sim/wifisimsession.h"

#include <QtTest>

#include <memory>

namespace {

// The override and open() must use the same number, or the open would not reach the simulator.
constexpr int kPortNumber = 4;
constexpr int kReplyTimeoutMs = 10000;

// Holds the lock for a single read, so a polling check can call it repeatedly without keeping the
// list locked while it waits.
int apCount()
{
    std::lock_guard<std::mutex> guard(g_wifiInfoMutex);
    return g_apCount;
}

WifiSimConfig labConfig(int baud)
{
    WifiSimConfig config;
    config.baud = baud;
    WifiSimAccessPoint lab;
    lab.ssid = "Lab";
    lab.rssi = -45;
    lab.password = "s3cret";
    WifiSimAccessPoint office;
    office.ssid = "Office";
    office.rssi = -60;
    office.ecn = 4;
    WifiSimAccessPoint far;
    far.ssid = "Far away";
    far.rssi = -91;
    // Listed neither by strength nor by name. The scan test expects Lab (-45), then Office (-60)
    // and no third entry, so this order shows that the result is sorted and that the -91 one is
    // dropped.
    config.accessPoints = {office, far, lab};
    return config;
}

} // namespace

class WifiSimTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void answersProbeScanAndJoin_data();
    void answersProbeScanAndJoin();
    void answersUnknownCommandWithError();
    void movesToTheSpeedItIsTold();
    void hearsOnlyNoiseAtAnotherSpeed();
    void silentModuleLetsTheCommandTimeOut();
    void answersChosenCommandWithError();
    void splitRepliesStillParse();

private:
    // Starts the module and the reader's side of the port at `hostBaud`.
    void start(const WifiSimConfig &config, int hostBaud);
    // Sends one command and waits for its final state.
    int32_t exchange(int type, const QByteArray &name, const QByteArray &param = QByteArray());

    // Declared in the order start() fills them; each of the last three objects depends on an
    // earlier one.
    std::unique_ptr<WifiSim> m_sim;
    std::unique_ptr<WifiSimSession> m_session;
    std::unique_ptr<AtModulePort> m_port;
    std::unique_ptr<readertest::WifiReadLoop> m_loop;
};

void WifiSimTest::init()
{
    readertest::resetNetworkState();
}

void WifiSimTest::cleanup()
{
    // The AT layer is given a raw pointer, so it is detached before the port goes. The rest is
    // taken down in reverse order of construction, as the loop refers to the port and the session
    // to the simulator.
    AT_AttachPort(AtModule::Wifi, nullptr);
    m_loop.reset();
    m_port.reset();
    m_session.reset();
    m_sim.reset();
    platform::clearSerialPortOverrides();
}

void WifiSimTest::start(const WifiSimConfig &config, int hostBaud)
{
    m_sim = std::make_unique<WifiSim>(config);
    m_session = std::make_unique<WifiSimSession>(*m_sim);
    QVERIFY(m_session->isValid());
    // Has to come before open(), which looks the port number up.
    platform::setSerialPortOverride(kPortNumber, m_session->slavePath());
    m_port = std::make_unique<AtModulePort>(kAtChannelWifi, g_wifiUartRev);
    QVERIFY(m_port->open(kPortNumber, hostBaud));
    AT_AttachPort(AtModule::Wifi, m_port.get());
    m_loop = std::make_unique<readertest::WifiReadLoop>(*m_port);
}

// The type picks the form of the line, as the log in answersProbeScanAndJoin() shows: 0 sends
// "AT", 2 "AT+CWJAP?", 3 "AT+CWJAP=" and the parameter, 4 "AT+CWLAP". The parameter's length is
// cast to 8 bits, so it must stay within 255 bytes. Returns AT_RES_WAIT if no final state comes
// within 10 seconds.
int32_t WifiSimTest::exchange(int type, const QByteArray &name, const QByteArray &param)
{
    AT_SendCmd(type, name.constData(), name.size(), param.constData(), uint8_t(param.size()), nullptr, 0, nullptr, 0,
               nullptr, 0, nullptr, 0, kAtChannelWifi);
    const std::atomic<int32_t> &state = g_atChannel[kAtChannelWifi].state;
    QElapsedTimer timer;
    timer.start();
    // Relies on the state being AT_RES_WAIT once AT_SendCmd() returns; any other value ends the
    // loop at once and is taken as the result.
    while (state.load() == AT_RES_WAIT && timer.elapsed() < kReplyTimeoutMs)
        QTest::qWait(5);
    return state.load();
}

void WifiSimTest::answersProbeScanAndJoin_data()
{
    QTest::addColumn<int>("baud");
    QTest::newRow("power-on speed") << 115200;
    QTest::newRow("fast speed") << 576000;
}

void WifiSimTest::answersProbeScanAndJoin()
{
    QFETCH(int, baud);
    start(labConfig(baud), baud);

    QCOMPARE(exchange(0, ""), int32_t(AT_RES_OK));

    QCOMPARE(exchange(4, "CWLAP"), int32_t(AT_RES_OK));
    QTRY_COMPARE_WITH_TIMEOUT(apCount(), 2, kReplyTimeoutMs);
    {
        std::lock_guard<std::mutex> guard(g_wifiInfoMutex);
        QCOMPARE(int(g_apCount), 2);
        QCOMPARE(QByteArray(g_apList[0].ssid), QByteArray("Lab"));
        // The list holds the strength without its sign, so -45 reads as 45, and ecn as a
        // character, so 4 reads as '4'.
        QCOMPARE(g_apList[0].rssi, 45);
        QCOMPARE(QByteArray(g_apList[1].ssid), QByteArray("Office"));
        QCOMPARE(g_apList[1].ecn, '4');
    }

    QCOMPARE(exchange(3, "CWJAP", "\"Lab\",\"s3cret\""), int32_t(AT_RES_OK));
    QTRY_VERIFY_WITH_TIMEOUT(m_loop->responses().contains(kWifiGotIp), kReplyTimeoutMs);
    QCOMPARE(m_sim->joinedSsid(), QByteArray("Lab"));

    QCOMPARE(exchange(2, "CWJAP"), int32_t(AT_RES_OK));
    QTRY_VERIFY_WITH_TIMEOUT(m_loop->responses().contains(kWifiJoined), kReplyTimeoutMs);
    {
        std::lock_guard<std::mutex> guard(g_wifiInfoMutex);
        QCOMPARE(QByteArray(g_curAp.ssid), QByteArray("Lab"));
        QCOMPARE(g_curAp.rssi, 45);
    }
    QCOMPARE(exchange(4, "CIPSTATUS"), int32_t(AT_RES_OK));
    QTRY_COMPARE_WITH_TIMEOUT(spressifat_ipstatus[WIFI_M].linkStat[0].load(), int32_t('2'), kReplyTimeoutMs);

    // The whole log is compared in order, so a command sent twice would fail here too.
    QCOMPARE(m_sim->commandLines(),
             (QVector<QByteArray>{"AT", "AT+CWLAP", "AT+CWJAP=\"Lab\",\"s3cret\"", "AT+CWJAP?", "AT+CIPSTATUS"}));
}

void WifiSimTest::answersUnknownCommandWithError()
{
    start(labConfig(115200), 115200);
    QCOMPARE(exchange(4, "CWFOO"), int32_t(AT_RES_ERROR));
    QCOMPARE(exchange(5, "ATX"), int32_t(AT_RES_ERROR));
    // The same command with 7 and then 1 shows that the module judges the value as well as the
    // name.
    QCOMPARE(exchange(3, "CWMODE", "7"), int32_t(AT_RES_ERROR));
    QCOMPARE(exchange(3, "CWMODE", "1"), int32_t(AT_RES_OK));
    QCOMPARE(m_sim->commandCount("AT+CWFOO"), 1);
}

void WifiSimTest::movesToTheSpeedItIsTold()
{
    start(labConfig(115200), 115200);
    // The OK still arrives at 115200, so the host changes its speed only after exchange() has
    // returned.
    QCOMPARE(exchange(3, "UART_CUR", "576000,8,1,0,0"), int32_t(AT_RES_OK));
    QCOMPARE(m_sim->baud(), 576000);
    QVERIFY(m_port->changeBaud(576000));
    QCOMPARE(exchange(0, ""), int32_t(AT_RES_OK));

    // Leaving transparent transmission: "+++" without a line end, written past the AT layer.
    g_atChannel[kAtChannelWifi].state.store(AT_RES_WAIT);
    // write() bypasses AT_SendCmd(), so the state was set to waiting by hand; otherwise the OK of
    // the previous exchange would satisfy the check below.
    QCOMPARE(m_port->write("+++", 3, false), 0);
    QTRY_COMPARE_WITH_TIMEOUT(g_atChannel[kAtChannelWifi].state.load(), int32_t(AT_RES_OK), kReplyTimeoutMs);
    QCOMPARE(m_sim->commandLines().last(), QByteArray("+++"));
}

// A module left at 576000 baud takes a probe at 115200 as noise and answers nothing; at its own speed it
// answers.
void WifiSimTest::hearsOnlyNoiseAtAnotherSpeed()
{
    start(labConfig(576000), 115200);
    // Not sent through exchange(), which would wait its full 10 seconds for a reply that never
    // comes.
    AT_SendCmd(0, "", 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, kAtChannelWifi);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->receivedCommands().size(), 1, kReplyTimeoutMs);
    const WifiSimCommand heard = m_sim->receivedCommands().first();
    QCOMPARE(heard.line, QByteArray("AT"));
    QCOMPARE(heard.baud, 115200);
    QVERIFY(!heard.understood);
    QCOMPARE(m_session->writesDone(), 0);

    g_atChannel[kAtChannelWifi].state.store(AT_RES_TIMEOUT); // the probe's dialogue gave up
    QVERIFY(m_port->changeBaud(576000));
    QCOMPARE(exchange(0, ""), int32_t(AT_RES_OK));
    // The module was sent two probes, but commandLines() leaves out the one it did not understand.
    QCOMPARE(m_sim->commandLines(), QVector<QByteArray>{"AT"});
}

// Nothing answers, so the dialogue's resends are refused until the twelfth refusal times the probe out.
void WifiSimTest::silentModuleLetsTheCommandTimeOut()
{
    start(labConfig(115200), 115200);
    m_sim->setSilent(true);
    const std::atomic<int32_t> &state = g_atChannel[kAtChannelWifi].state;
    int sends = 0;
    do {
        AT_SendCmd(0, "", 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, kAtChannelWifi);
        ++sends;
        QTest::qWait(10);
    } while (state.load() == AT_RES_WAIT && sends < 100);
    QCOMPARE(state.load(), int32_t(AT_RES_TIMEOUT));
    // One accepted send and twelve refused ones; the module receives only the first. The limit of
    // 100 just keeps the loop finite.
    QCOMPARE(sends, 13);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->receivedCommands().size(), 1, kReplyTimeoutMs);
    QCOMPARE(m_session->writesDone(), 0);
}

void WifiSimTest::answersChosenCommandWithError()
{
    start(labConfig(115200), 115200);
    m_sim->setAnswersError("UART_CUR", true);
    QCOMPARE(exchange(3, "UART_CUR", "576000,8,1,0,0"), int32_t(AT_RES_ERROR));
    // A refused speed change leaves the module at its old speed, so the next probe succeeds
    // without touching the port.
    QCOMPARE(m_sim->baud(), 115200);
    QCOMPARE(exchange(0, ""), int32_t(AT_RES_OK));
    m_sim->setAnswersError(WifiSim::kAllCommands, true);
    QCOMPARE(exchange(0, ""), int32_t(AT_RES_ERROR));
}

// A join reply in pieces of 8 bytes, far enough apart that each lands in a read of its own.
void WifiSimTest::splitRepliesStillParse()
{
    start(labConfig(115200), 115200);
    m_sim->setSplitReplies(8);
    QCOMPARE(exchange(3, "CWJAP", "\"Lab\",\"s3cret\""), int32_t(AT_RES_OK));
    QTRY_VERIFY_WITH_TIMEOUT(m_loop->responses().contains(kWifiGotIp), kReplyTimeoutMs);
    // At 8 bytes a piece, four writes mean more than 24 bytes of reply, so the text really was
    // split.
    QVERIFY(m_session->writesDone() >= 4);
}

READER_CORE_TEST_MAIN(WifiSimTest)
#include "tst_wifisim.moc"
