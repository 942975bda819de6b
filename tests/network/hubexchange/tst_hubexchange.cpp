/*
 * Sends packets and HTTP requests through the hub and the Wi-Fi worker to a loopback server, and
 * compares what the server received and what came back. A test calls startModule(), stores the
 * server's address in the settings, and calls openLink() before it sends; without the link, sends
 * are refused. The parts meet in process-wide state, namely the hub pointer, the engine data and
 * SERVER_WAIT_RES, which init() sets up for each row. Much of the work happens on other threads,
 * so checks on data still under way poll up to a deadline.
 */
#include "simulatedwifimodule.h"
#include "testroot.h"
#include "wifireadloop.h"

#include "boardlink/iinp.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "network/httpsocket.h"
#include "network/netsleep.h"
#include "network/servercommunication.h"
#include "network/wificmd.h"
#include "network/wifithread.h"
#include "testca/loopbackserver.h"
#include "testca/testca.h"
#include "wifi-sim/wifisim.h"

#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// An upper bound for stopping the module and for polling checks, which end as soon as their
// condition holds.
constexpr int kDeadlineMs = 60000;
// Replies reach the parser at least the serial helper's 100 ms quiet gap after they were sent. A data send's
// prompt has the shortest window (eleven 150 ms polls): at half length it may come 0.8 s late, as it can under
// the sanitizers on a loaded machine; at a quarter it was once taken for none.
constexpr double kAnsweredScale = 0.5;
// 40 s unscaled, 20 s at the scale above.
constexpr int kAnswerPolls = 400;

// The worker's side updates this status from another thread, hence the atomic load.
char linkStat()
{
    return char(spressifat_ipstatus[WIFI_M].linkStat[0].load());
}

// Builds the byte stream the server should receive: one frame per entry of counts, each taking the
// next values and an id one higher than the last. With id 10 and counts 1023 and 1, the second
// frame has id 11 and holds only the value at index 1023. A count of 0 still gives a frame.
QByteArray frames(int cmd, int id, const std::vector<int32_t> &values, const QVector<int> &counts)
{
    QByteArray all;
    int offset = 0;
    for (int i = 0; i < counts.size(); ++i) {
        QByteArray frame(ServerCommunication::kPacketBufferSize, '\0');
        const int size = IINP::IINP_Packet_Ex(frame.data(), cmd, id + i, values.data() + offset, counts[i]);
        // The buffer has the full packet size; only the bytes the packer reports belong to the
        // frame.
        all += frame.left(size);
        offset += counts[i];
    }
    return all;
}

} // namespace

// The hub's send path and HTTP over the simulated Wi-Fi module on a pseudo-terminal, to loopback peers:
// the worker in its own thread and its read timer in another, as the program runs them; the exchanges
// are started from the test thread.
class HubExchangeTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sendsValuesAsPackets_data();
    void sendsValuesAsPackets();
    void sendsNothingWithoutLink();
    void failingWriteEndsFrame();
    void httpExchangeOverModule_data();
    void httpExchangeOverModule();
    void silentPeerEndsByTimeOut();

private:
    void startModule(const QString &caFile = QString());
    void openLink(const QString &url);

    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<network::ScopedSleepScale> m_scale;
    std::unique_ptr<readertest::SimulatedWifiModule> m_module;
    // Borrowed from m_module, as is m_worker; both are valid only between startModule() and
    // cleanup().
    WifiSim *m_sim = nullptr;
    std::unique_ptr<ServerCommunication> m_hub;
    WiFiThread *m_worker = nullptr;
};

void HubExchangeTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    readertest::resetNetworkState();
    m_scale = std::make_unique<network::ScopedSleepScale>(kAnsweredScale);
    SERVER_WAIT_RES.store(kServerIdle);
    g_DataEngine.data_wifi = 1;
    m_hub = std::make_unique<ServerCommunication>();
    // With the timer stopped, SERVER_WAIT_RES changes only through what a test does, and a test
    // can count the ticks itself.
    m_hub->countTimer()->stop();
    g_pServerCommunication = m_hub.get();
}

// The order matters: the module's threads are stopped while the hub still exists, and the global
// pointer is cleared before the hub it points to is destroyed.
void HubExchangeTest::cleanup()
{
    if (m_module)
        QVERIFY(m_module->stop(kDeadlineMs));
    m_module.reset();
    m_sim = nullptr;
    m_worker = nullptr;
    g_pServerCommunication = nullptr;
    m_hub.reset();
    m_scale.reset();
    m_root.reset();
}

// Without an authority file the module is set up for plain connections only. The borrowed pointers
// are taken once the start has succeeded.
void HubExchangeTest::startModule(const QString &caFile)
{
    m_module = std::make_unique<readertest::SimulatedWifiModule>(caFile);
    QVERIFY(m_module->start());
    m_sim = &m_module->sim();
    m_worker = m_module->worker();
}

// Needs startModule() first, since the worker comes from there. The link state is read straight
// after resetIP(), so that call must have the link up by the time it returns.
void HubExchangeTest::openLink(const QString &url)
{
    g_DataEngine.data_moduleUrl = url;
    m_worker->resetIP();
    QCOMPARE(linkStat(), '3');
    m_hub->setSendSrc(WIFI_M); // as every posted job selects it
}

// A packet carries at most 1023 values: 2046 fill two exactly, and 1024 leave one value for a
// second packet. No values still send one empty packet.
void HubExchangeTest::sendsValuesAsPackets_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QVector<int>>("packets");
    QTest::newRow("2046 values") << 2046 << QVector<int>{1023, 1023};
    QTest::newRow("1024 values") << 1024 << QVector<int>{1023, 1};
    QTest::newRow("no values") << 0 << QVector<int>{0};
}

void HubExchangeTest::sendsValuesAsPackets()
{
    QFETCH(int, count);
    QFETCH(QVector<int>, packets);
    startModule();
    LoopbackServer server;
    writeSettingString(settingskeys::kServerIp, "127.0.0.1");
    writeSettingString(settingskeys::kServerPort, QString::number(server.port()));
    openLink(QString("http://127.0.0.1:%1/").arg(server.port()));

    // One element more than needed keeps data() a real pointer when the count is 0.
    std::vector<int32_t> values(size_t(count) + 1);
    // Each value is different, so a value lost, repeated or moved at the packet border shows in
    // the comparison.
    for (int i = 0; i < count; ++i)
        values[size_t(i)] = i * 3 + 1;
    QCOMPARE(m_hub->sendPacketEx(5, 10, values.data(), count, true), 1);
    QCOMPARE(SERVER_WAIT_RES.load(), 0);
    // The call returns before the server has necessarily read everything, so the comparison is
    // repeated until it holds. It compares the whole stream, so extra bytes fail it too.
    QTRY_COMPARE_WITH_TIMEOUT(server.received(), frames(5, 10, values, packets), kDeadlineMs);
}

void HubExchangeTest::sendsNothingWithoutLink()
{
    // The module runs but openLink() is left out on purpose, so the refusals come from the missing
    // link and not from a missing module.
    startModule();
    const int32_t values[3] = {1, 2, 3};
    QCOMPARE(m_hub->sendPacketEx(5, 1, values, 3, false), 0);
    QCOMPARE(m_hub->write("x", 1, false), -1); // no link selected yet
    m_hub->setSendSrc(GPRS_M);
    QCOMPARE(m_hub->write("x", 1, false), -1); // no cellular worker
    QCOMPARE(m_sim->commandCount("AT+CIPSEND=1"), 0);
    // A refused send must not start the wait for a server reply.
    QCOMPARE(SERVER_WAIT_RES.load(), kServerIdle);
}

void HubExchangeTest::failingWriteEndsFrame()
{
    startModule();
    LoopbackServer server;
    writeSettingString(settingskeys::kServerIp, "127.0.0.1");
    writeSettingString(settingskeys::kServerPort, QString::number(server.port()));
    openLink(QString("http://127.0.0.1:%1/").arg(server.port()));
    // Set after the link is open, so that only the data send is affected.
    m_sim->setWithholdsSendOk(true);
    // 2046 values need two packets, so there is more left to send when the first piece fails.
    std::vector<int32_t> values(2046, 7);
    QCOMPARE(m_hub->sendPacketEx(5, 1, values.data(), int(values.size()), false), 0);
    // The first packet's first piece got no "SEND OK": nothing more was announced.
    const QVector<QByteArray> lines = m_sim->commandLines();
    QCOMPARE(int(std::count_if(lines.cbegin(), lines.cend(),
                               [](const QByteArray &l) { return l.startsWith("AT+CIPSEND="); })),
             1);
}

void HubExchangeTest::httpExchangeOverModule_data()
{
    QTest::addColumn<bool>("tls");
    QTest::addColumn<bool>("post");
    QTest::newRow("plain GET") << false << false;
    QTest::newRow("plain POST") << false << true;
    QTest::newRow("TLS GET") << true << false;
    QTest::newRow("TLS POST") << true << true;
}

void HubExchangeTest::httpExchangeOverModule()
{
    QFETCH(bool, tls);
    QFETCH(bool, post);
    // Stays empty in the plain rows, which makes both the module and the server speak plain.
    TestCaFiles ca;
    if (tls) {
        ca = makeTestCa(m_root->file("/tmp/ca"));
        QVERIFY(ca.isValid());
    }
    startModule(ca.caCertificate);
    LoopbackServer server(ca);
    QVERIFY(server.isListening());
    // 1503 bytes with a distinct ending, so a body that loses its tail on the way through the
    // module is noticed.
    const QByteArray body = QByteArray(1500, 'j') + "end";
    server.setAnswer("HTTP/1.1 201 Created\r\nContent-Length:" + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    const QString url = QString("%1://%2:%3/api/v1/records?site=4")
                            .arg(tls ? "https" : "http", tls ? "localhost" : "127.0.0.1")
                            .arg(server.port());
    writeSettingString(settingskeys::kServerIp, "127.0.0.1");
    writeSettingString(settingskeys::kServerPort, QString::number(server.port()));
    openLink(url);

    // Header lines are passed as writable char pointers, so the text needs a named array that
    // outlives the call.
    QByteArray token = "Authorization:Bearer t0k";
    char *headers[] = {token.data()};
    const QByteArray form = "grant_type=password&x=1";
    char *response = nullptr;
    int length = 0;
    int status = 0;
    QVERIFY(httpRequest(url.toUtf8().constData(), post ? "POST" : "GET", headers, 1, post ? form.constData() : "",
                        post ? form.size() : 0, &response, length, status, kAnswerPolls));
    QCOMPARE(status, 201);
    QCOMPARE(QByteArray(response, length), body);
    freeBuffer(&response);
    const QByteArray head = QByteArray(post ? "POST" : "GET") +
                            " /api/v1/records?site=4 HTTP/1.1\r\nHost:" + (tls ? "localhost" : "127.0.0.1") + ":" +
                            QByteArray::number(server.port()) + "\r\n";
    QVERIFY(server.received().startsWith(head));
    QVERIFY(server.received().contains("\r\nAuthorization:Bearer t0k\r\n"));
    // Content-Length is the last header and the body follows the blank line directly. The form is
    // 23 bytes long; a GET states 0 and sends nothing after its head.
    QVERIFY(server.received().endsWith(post ? "Content-Length:23\r\n\r\n" + form : "Content-Length:0\r\n\r\n"));
}

void HubExchangeTest::silentPeerEndsByTimeOut()
{
    startModule();
    LoopbackServer server; // never given an answer
    writeSettingString(settingskeys::kServerIp, "127.0.0.1");
    writeSettingString(settingskeys::kServerPort, QString::number(server.port()));
    const QString url = QString("http://127.0.0.1:%1/x").arg(server.port());
    openLink(url);
    char *response = nullptr;
    int length = -1;
    int status = -1;
    // 20 polls are about 1 s at this scale, going by the 400 polls that take 20 s.
    QVERIFY(!httpRequest(url.toUtf8().constData(), "GET", nullptr, 0, nullptr, 0, &response, length, status, 20));
    QVERIFY(!response);
    QCOMPARE(status, -1);
    // Shows that the request did reach the server, so the call failed through the silence and not
    // through a send that went wrong.
    QTRY_VERIFY_WITH_TIMEOUT(server.received().startsWith("GET /x HTTP/1.1\r\n"), kDeadlineMs);
    // The time-out of the call does not end the server wait; only the count timer does. It was
    // stopped in init(), so its ticks are given by hand, and after 15 of them the state must be
    // idle again.
    QCOMPARE(SERVER_WAIT_RES.load(), 0);
    for (int i = 0; i < 15; ++i)
        m_hub->onCountTimer();
    QCOMPARE(SERVER_WAIT_RES.load(), kServerIdle);
}

READER_CORE_TEST_MAIN(HubExchangeTest)
#include "tst_hubexchange.moc"
