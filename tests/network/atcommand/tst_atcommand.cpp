/*
 * Checks what the AT command layer writes to its serial ports and which state it leaves behind.
 * Before each test, init resets the global network state and attaches two ports, each opened on a
 * pseudo-terminal whose other end the test holds. A test then sends through sendCmd, AT_SendRaw or
 * AT_EnterCommandMode, reads the bytes back at the peer and inspects the record in g_atChannel.
 * Where an answer matters, WifiReadLoop or ScriptedDtu takes the part of the reply parser. The
 * parsing helpers, the module info and the receive record are tested directly, without traffic on
 * the ports.
 */
#include "ptypeer.h"
#include "testroot.h"
#include "wifireadloop.h"

#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "network/atmoduleport.h"
#include "network/commonatcmd.h"
#include "network/netsleep.h"
#include "platform/serialportmap.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>
#include <poll.h>
#include <thread>

namespace {

using readertest::PtyPeer;

constexpr int kWifiPortNumber = 4;
constexpr int kCellularPortNumber = 3;

// Parameters of one AT_SendCmd call, as the callers pass them (lengths of at most 255).
void sendCmd(int type, const QByteArray &name, const QByteArrayList &params, int channel)
{
    // Slots beyond the given parameters stay null with length 0, so the call passes five pairs
    // whatever the list holds; a sixth parameter would be dropped by the loop.
    const char *p[5] = {};
    uint8_t len[5] = {};
    for (int i = 0; i < params.size() && i < 5; ++i) {
        p[i] = params[i].constData();
        len[i] = uint8_t(params[i].size());
    }
    AT_SendCmd(type, name.constData(), name.size(), p[0], len[0], p[1], len[1], p[2], len[2], p[3], len[3], p[4],
               len[4], channel);
}

// The cellular module's answers to the command-mode entry, as far as the entry needs them: "+++" is
// answered with 'a', the 'a' with "+ok". It also stands in for the cellular reply parser, reading the
// port through its own descriptor and setting channel 2's state and ending its answer the way that parser
// does.
class ScriptedDtu
{
public:
    // The thread starts last, in the constructor's body, because run() uses m_slave as soon as it
    // begins. `peer` is kept by reference and has to outlive this object.
    ScriptedDtu(PtyPeer &peer, const QString &slavePath) : m_peer(peer)
    {
        // A second descriptor on the slave side shares the terminal's input queue with the port,
        // so a byte read here is gone for any other reader. O_NOCTTY keeps the terminal from
        // becoming the test's controlling terminal.
        m_slave = ::open(slavePath.toLocal8Bit().constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        m_thread = std::thread([this] { run(); });
    }
    // Stops and joins before closing: run() polls m_slave until it leaves its loop, about one 5 ms
    // poll after the flag falls.
    ~ScriptedDtu()
    {
        m_running.store(false);
        m_thread.join();
        if (m_slave >= 0)
            ::close(m_slave);
    }
    ScriptedDtu(const ScriptedDtu &) = delete;
    ScriptedDtu &operator=(const ScriptedDtu &) = delete;

private:
    void run()
    {
        QByteArray fromHost;
        QByteArray fromModule;
        while (m_running.load()) {
            // poll ignores a negative descriptor, so if the open failed the second entry reports
            // nothing and only the module's half of the script runs.
            pollfd entries[2] = {{m_peer.master(), POLLIN, 0}, {m_slave, POLLIN, 0}};
            ::poll(entries, 2, 5);
            char buf[256];
            if (entries[0].revents & POLLIN) {
                const ssize_t n = ::read(m_peer.master(), buf, sizeof(buf));
                if (n > 0)
                    fromHost.append(buf, int(n));
                if (fromHost.startsWith("+++")) {
                    fromHost.remove(0, 3);
                    m_peer.send("a");
                } else if (fromHost.startsWith("a")) {
                    fromHost.remove(0, 1);
                    m_peer.send("+ok");
                }
            }
            if (entries[1].revents & POLLIN) {
                const ssize_t n = ::read(m_slave, buf, sizeof(buf));
                if (n > 0)
                    fromModule.append(buf, int(n));
                // An 'a' counts as the answer to "+++" only while g_atPlusPending is set; the
                // second step is ended by "+ok" anywhere in the gathered bytes.
                if ((fromModule.startsWith('a') && g_atPlusPending.load()) || fromModule.contains("+ok")) {
                    fromModule.clear();
                    // The result is stored before answerPending falls, so a sender that waits for
                    // the flag finds AT_RES_OK already there.
                    g_atChannel[kAtChannelDtu].state.store(AT_RES_OK);
                    g_atChannel[kAtChannelDtu].answerPending.store(false);
                }
            }
        }
    }

    PtyPeer &m_peer;
    int m_slave = -1;
    std::atomic<bool> m_running{true};
    std::thread m_thread;
};

} // namespace

class AtCommandTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buildsEachLineByTypeAndChannel_data();
    void buildsEachLineByTypeAndChannel();
    void lineStaysWithin1024Bytes_data();
    void lineStaysWithin1024Bytes();
    void refusesWhileWaitingAndTimesOutAtTheTwelfthRefusal();
    void lineWaitsForTheAnswerBeforeIt();
    void rawTextIsOutstandingOnChannel2();
    void lineWithoutPortStillWaits();
    void refusesChannelsThatDoNotExist();

    void compareN_data();
    void compareN();
    void copyQuoted_data();
    void copyQuoted();
    void parseRssi_data();
    void parseRssi();
    void moduleInfoClearAndCopies_data();
    void moduleInfoClearAndCopies();
    void receiveRecordClearLeavesOnlyZeros_data();
    void receiveRecordClearLeavesOnlyZeros();

    void entersCommandModeWithAnsweringModule();
    void givesUpCommandModeAfterTwentyAttempts();

private:
    // The ports are destroyed before the peers whose slave sides they have open, both in cleanup
    // and by the reverse order of declaration.
    std::unique_ptr<PtyPeer> m_wifiPeer;
    std::unique_ptr<PtyPeer> m_cellPeer;
    std::unique_ptr<AtModulePort> m_wifiPort;
    std::unique_ptr<AtModulePort> m_cellPort;
};

void AtCommandTest::init()
{
    // The channel records are globals that outlive a test, so a waiting state from the previous
    // test would make the first command be refused.
    readertest::resetNetworkState();
    m_wifiPeer = std::make_unique<PtyPeer>();
    m_cellPeer = std::make_unique<PtyPeer>();
    QVERIFY(m_wifiPeer->isValid() && m_cellPeer->isValid());
    platform::setSerialPortOverride(kWifiPortNumber, m_wifiPeer->slavePath());
    platform::setSerialPortOverride(kCellularPortNumber, m_cellPeer->slavePath());
    m_wifiPort = std::make_unique<AtModulePort>(kAtChannelWifi, g_wifiUartRev);
    m_cellPort = std::make_unique<AtModulePort>(kAtChannelDtu, g_gprsUartRev);
    QVERIFY(m_wifiPort->open(kWifiPortNumber, 115200));
    QVERIFY(m_cellPort->open(kCellularPortNumber, 115200));
    AT_AttachPort(AtModule::Wifi, m_wifiPort.get());
    AT_AttachPort(AtModule::Cellular, m_cellPort.get());
}

void AtCommandTest::cleanup()
{
    // The layer was handed raw pointers to the ports, so it is detached before they are destroyed.
    AT_AttachPort(AtModule::Wifi, nullptr);
    AT_AttachPort(AtModule::Cellular, nullptr);
    m_wifiPort.reset();
    m_cellPort.reset();
    m_wifiPeer.reset();
    m_cellPeer.reset();
    platform::clearSerialPortOverrides();
}

void AtCommandTest::buildsEachLineByTypeAndChannel_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArrayList>("params");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QByteArray>("line");

    // Every type on every channel in use, with two parameters where the type takes them.
    const struct
    {
        int type;
        QByteArray body;
    } forms[] = {{0, "AT"},     {1, "AT+CSQ=?"}, {2, "AT+CSQ?1,2"}, {3, "AT+CSQ=1,2"},
                 {4, "AT+CSQ"}, {5, "CSQ"},      {6, "AT+"}};
    // Gives 7 x 3 = 21 rows. The same two parameters go to each type, so the rows also show which
    // types leave them out: type 4 sends just "AT+CSQ".
    for (const auto &form : forms) {
        for (const int channel : {0, 2, 3}) {
            const QByteArray end = channel == 0 ? "\r\n" : "\r";
            QTest::addRow("type %d channel %d", form.type, channel)
                << form.type << QByteArray("CSQ") << QByteArrayList{"1", "2"} << channel << form.body + end;
        }
    }
    QTest::newRow("query without parameters")
        << 2 << QByteArray("CIPMUX") << QByteArrayList() << 0 << QByteArray("AT+CIPMUX?\r\n");
    QTest::newRow("execute") << 4 << QByteArray("CIPCLOSE") << QByteArrayList() << 0 << QByteArray("AT+CIPCLOSE\r\n");
    QTest::newRow("set on the 4G channel")
        << 3 << QByteArray("QLTS") << QByteArrayList{"2"} << 3 << QByteArray("AT+QLTS=2\r");
    QTest::newRow("join with quoted texts") << 3 << QByteArray("CWJAP") << QByteArrayList{"\"Lab\"", "\"s3cret\""} << 0
                                            << QByteArray("AT+CWJAP=\"Lab\",\"s3cret\"\r\n");
    QTest::newRow("five parameters") << 3 << QByteArray("UART_CUR") << QByteArrayList{"576000", "8", "1", "0", "0"} << 0
                                     << QByteArray("AT+UART_CUR=576000,8,1,0,0\r\n");
    // The list stops at the first empty parameter instead of skipping it, so the "1024" behind it
    // is not sent either.
    QTest::newRow("empty second parameter ends the list")
        << 3 << QByteArray("CIPSTART") << QByteArrayList{"\"TCP\"", "", "1024"} << 0
        << QByteArray("AT+CIPSTART=\"TCP\"\r\n");
    QTest::newRow("empty fourth parameter ends the list")
        << 2 << QByteArray("X") << QByteArrayList{"a", "b", "c", "", "e"} << 2 << QByteArray("AT+X?a,b,c\r");
}

void AtCommandTest::buildsEachLineByTypeAndChannel()
{
    QFETCH(int, type);
    QFETCH(QByteArray, name);
    QFETCH(QByteArrayList, params);
    QFETCH(int, channel);
    QFETCH(QByteArray, line);

    // Set first, so that the zero checked at the end shows that the send cleared it.
    g_atDataMode[channel].store(1);
    sendCmd(type, name, params, channel);
    PtyPeer &peer = channel == 0 ? *m_wifiPeer : *m_cellPeer;
    QCOMPARE(peer.take(line.size(), 5000), line);
    QCOMPARE(peer.takeUntilQuiet(50, 200), QByteArray());

    const ATChannel &record = g_atChannel[channel];
    QCOMPARE(record.state.load(), int32_t(AT_RES_WAIT));
    // The name is recorded even for type 0, whose line "AT" does not contain it.
    QCOMPARE(QByteArray(record.cmdName, record.cmdLen), name);
    QCOMPARE(int(g_atDataMode[channel].load()), 0);
}

void AtCommandTest::lineStaysWithin1024Bytes_data()
{
    QTest::addColumn<int>("nameLen");
    QTest::addColumn<QByteArrayList>("params");
    QTest::addColumn<QByteArray>("line");

    const auto name = [](int len) { return QByteArray(len, 'N'); };
    // 3 + 1019 + 2 = 1024 bytes just fit. With 1020 the text takes 1023 and the two-byte line end
    // no longer fits; with 1022 the name itself would reach 1025 and is skipped, but the line end
    // still goes out. A piece is sent whole or not at all.
    QTest::newRow("exactly 1024 with its line end") << 1019 << QByteArrayList() << "AT+" + name(1019) + "\r\n";
    QTest::newRow("line end left out") << 1020 << QByteArrayList() << "AT+" + name(1020);
    QTest::newRow("name left out") << 1022 << QByteArrayList() << QByteArray("AT+\r\n");
    // After "AT+", the name and "=" the line holds 1004 bytes; 30 more would make 1034, so that
    // parameter is dropped. The comma and "12345" bring the line to 1010, and the line end to
    // 1012.
    QTest::newRow("parameter left out, the next one fits")
        << 1000 << QByteArrayList{QByteArray(30, 'p'), "12345"} << "AT+" + name(1000) + "=,12345\r\n";
}

void AtCommandTest::lineStaysWithin1024Bytes()
{
    QFETCH(int, nameLen);
    QFETCH(QByteArrayList, params);
    QFETCH(QByteArray, line);

    sendCmd(params.isEmpty() ? 4 : 3, QByteArray(nameLen, 'N'), params, kAtChannelWifi);
    QCOMPARE(m_wifiPeer->take(line.size(), 5000), line);
    QCOMPARE(m_wifiPeer->takeUntilQuiet(50, 200), QByteArray());
    // The record keeps at most kAtCmdNameSize bytes of the name, also when the name was left out
    // of the line.
    QCOMPARE(int(g_atChannel[0].cmdLen), kAtCmdNameSize);
}

void AtCommandTest::refusesWhileWaitingAndTimesOutAtTheTwelfthRefusal()
{
    ATChannel &channel = g_atChannel[kAtChannelWifi];
    // This probe goes out and stays unanswered, so each later send finds the channel waiting:
    // eleven are refused and counted, the twelfth turns the state to AT_RES_TIMEOUT.
    sendCmd(0, "", {}, kAtChannelWifi);
    for (int refusal = 1; refusal <= 11; ++refusal) {
        sendCmd(4, "CWLAP", {}, kAtChannelWifi);
        QCOMPARE(channel.state.load(), int32_t(AT_RES_WAIT));
        QCOMPARE(int(channel.busyCount.load()), refusal);
    }
    sendCmd(4, "CWLAP", {}, kAtChannelWifi);
    QCOMPARE(channel.state.load(), int32_t(AT_RES_TIMEOUT));

    // The probe's answer never comes: the next line goes out once it has waited kAtLateAnswerMs for it.
    network::ScopedSleepScale fast(0.01);
    sendCmd(4, "GMR", {}, kAtChannelWifi);
    QCOMPARE(channel.state.load(), int32_t(AT_RES_WAIT));
    QCOMPARE(int(channel.busyCount.load()), 0);
    // No "AT+CWLAP" appears: a refused command is dropped, not queued.
    const QByteArray expected = "AT\r\nAT+GMR\r\n";
    QCOMPARE(m_wifiPeer->take(expected.size(), 5000), expected);
    QCOMPARE(m_wifiPeer->takeUntilQuiet(50, 200), QByteArray());
}

// The probe's dialogue gave up before its OK came: the next line waits for that OK, so it cannot be read
// as its own, and goes out as soon as the parser has read it.
void AtCommandTest::lineWaitsForTheAnswerBeforeIt()
{
    readertest::WifiReadLoop parser(*m_wifiPort);
    ATChannel &channel = g_atChannel[kAtChannelWifi];
    sendCmd(0, "", {}, kAtChannelWifi);
    QCOMPARE(m_wifiPeer->take(4, 5000), QByteArray("AT\r\n"));
    // Changes the state alone; the probe's answer is still pending, and that is what the next line
    // waits for.
    channel.state.store(AT_RES_TIMEOUT);

    // Sent from its own thread because the call blocks while it waits for the OK, which this
    // thread sends.
    std::thread next([] { sendCmd(4, "GMR", {}, kAtChannelWifi); });
    const QByteArray early = m_wifiPeer->takeUntilQuiet(50, 300);
    QVERIFY(m_wifiPeer->send("\r\nOK\r\n"));
    const QByteArray sent = m_wifiPeer->take(8, 5000);
    next.join();
    // `early` and `sent` are compared after the join, since a failing QCOMPARE returns at once and
    // destroying a joinable std::thread terminates the program.
    QCOMPARE(early, QByteArray());
    QCOMPARE(sent, QByteArray("AT+GMR\r\n"));
    QCOMPARE(channel.state.load(), int32_t(AT_RES_WAIT));
    QVERIFY(channel.answerPending.load());
}

void AtCommandTest::rawTextIsOutstandingOnChannel2()
{
    // Bytes left from before must not be taken for the answer to "+++"; the send empties the
    // record, as the count of 0 below shows.
    g_gprsUartRev.append("stale", 5);
    AT_SendRaw("+++");
    QCOMPARE(m_cellPeer->take(3, 5000), QByteArray("+++"));
    const ATChannel &channel = g_atChannel[kAtChannelDtu];
    QCOMPARE(QByteArray(channel.cmdName, channel.cmdLen), QByteArray("+++"));
    QCOMPARE(channel.state.load(), int32_t(AT_RES_WAIT));
    QCOMPARE(g_gprsUartRev.count, 0);

    // Refused because "+++" is still waiting for its answer: the busy count rises to 1 and nothing
    // is written.
    AT_SendRaw("a");
    QCOMPARE(int(channel.busyCount.load()), 1);
    QCOMPARE(m_cellPeer->takeUntilQuiet(50, 200), QByteArray());
}

void AtCommandTest::lineWithoutPortStillWaits()
{
    AT_AttachPort(AtModule::Wifi, nullptr);
    sendCmd(0, "", {}, kAtChannelWifi);
    QCOMPARE(g_atChannel[0].state.load(), int32_t(AT_RES_WAIT));
    QCOMPARE(m_wifiPeer->takeUntilQuiet(50, 200), QByteArray());
}

void AtCommandTest::refusesChannelsThatDoNotExist()
{
    sendCmd(0, "", {}, 4);
    sendCmd(0, "", {}, -1);
    QCOMPARE(m_wifiPeer->takeUntilQuiet(50, 200), QByteArray());
    QCOMPARE(m_cellPeer->takeUntilQuiet(50, 200), QByteArray());
    for (const ATChannel &channel : g_atChannel)
        QCOMPARE(channel.state.load(), int32_t(AT_RES_IDLE));
}

void AtCommandTest::compareN_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("result");
    QTest::newRow("equal") << QByteArray("OK\r\n") << QByteArray("OK\r") << 3 << 1;
    QTest::newRow("differs") << QByteArray("OK\n\n") << QByteArray("OK\r") << 3 << 0;
    QTest::newRow("n 0") << QByteArray("xyz") << QByteArray("abc") << 0 << 1;
    QTest::newRow("n 256 counts as 0") << QByteArray("xyz") << QByteArray("abc") << 256 << 1;
    // Only the low eight bits of n count: 258 - 256 = 2, so "ab" is compared and the differing
    // third byte is not reached.
    QTest::newRow("n 258 counts as 2") << QByteArray("abz") << QByteArray("abc") << 258 << 1;
}

void AtCommandTest::compareN()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, pattern);
    QFETCH(int, n);
    QFETCH(int, result);
    QCOMPARE(AT_CompareN(data.constData(), pattern.constData(), n), result);
}

void AtCommandTest::copyQuoted_data()
{
    QTest::addColumn<QByteArray>("src");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("copied");
    QTest::newRow("address") << QByteArray("192.168.1.50\",8080") << 1 << QByteArray("192.168.1.50");
    // The search covers 18 bytes, indexes 0 to 17. Seventeen letters put the quote at index 17,
    // the last place it is found; one letter more and the result is 0 with an empty copy.
    QTest::newRow("quote at 17") << QByteArray("ABCDEFGHIJKLMNOPQ\"") << 1 << QByteArray("ABCDEFGHIJKLMNOPQ");
    QTest::newRow("quote first") << QByteArray("\"rest of it here..") << 1 << QByteArray();
    QTest::newRow("no quote in 18") << QByteArray("ABCDEFGHIJKLMNOPQR\"") << 0 << QByteArray();
}

void AtCommandTest::copyQuoted()
{
    QFETCH(QByteArray, src);
    QFETCH(int, result);
    QFETCH(QByteArray, copied);
    char dst[kAtQuotedSize];
    std::memset(dst, 'x', sizeof(dst));
    QCOMPARE(AT_CopyQuoted(dst, src.constData()), result);
    QCOMPARE(QByteArray(dst), copied); // always terminated
}

void AtCommandTest::parseRssi_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("rssi");
    QTest::newRow("-45 comma") << QByteArray("-45,\"") << 45;
    QTest::newRow("-45 CR") << QByteArray("-45\r\n") << 45;
    // The end, a comma or CR, has to be within the first five bytes: "-100," has it at index 4,
    // "-4567," only at index 5 and gives 0. The result is the value without its sign.
    QTest::newRow("-100 comma") << QByteArray("-100,") << 100;
    QTest::newRow("lone minus") << QByteArray("-,abc") << 0;
    QTest::newRow("no minus") << QByteArray("45,ab") << 0;
    QTest::newRow("minus then letter") << QByteArray("-a5,x") << 0;
    QTest::newRow("no end in five bytes") << QByteArray("-4567,") << 0;
}

void AtCommandTest::parseRssi()
{
    QFETCH(QByteArray, field);
    QFETCH(int, rssi);
    // The :: is needed because the test slot of the same name hides the global function.
    QCOMPARE(::parseRssi(field.constData()), rssi);
}

void AtCommandTest::moduleInfoClearAndCopies_data()
{
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<int>("signal");
    QTest::newRow("serial-to-TCP GPRS") << 0 << 0;
    QTest::newRow("serial-to-TCP 4G") << 1 << 141;
}

void AtCommandTest::moduleInfoClearAndCopies()
{
    QFETCH(int, moduleType);
    QFETCH(int, signal);
    readertest::TestRoot root;
    writeSettingInt(QString::fromLatin1(settingskeys::kInit4GMode), moduleType);
    AT_SetImei("861234567890123");
    AT_ClearModuleInfo();
    QCOMPARE(int(g_moduleInfo.signal), signal);
    QCOMPARE(QByteArray(g_moduleInfo.imei), QByteArray());

    // 20 bytes go in and 15 are kept, so the closing CR LF and the last three letters are cut off.
    AT_SetSn("SN0123456789ABCDEF\r\n"); // longer than the field
    AT_SetIccid("8986");                // shorter
    QCOMPARE(QByteArray(g_moduleInfo.sn), QByteArray("SN0123456789ABC"));
    QCOMPARE(QByteArray(g_moduleInfo.iccid), QByteArray("8986"));
}

void AtCommandTest::receiveRecordClearLeavesOnlyZeros_data()
{
    QTest::addColumn<QList<int>>("appends");
    QTest::newRow("nothing received") << QList<int>{};
    QTest::newRow("one reply") << QList<int>{300};
    QTest::newRow("replies after a clear") << QList<int>{5000, -1, 20};
    QTest::newRow("a full record wraps its head") << QList<int>{UartRevATStruct::kSize};
    // Of the 100 bytes, 10 fill the end of the buffer and 90 go to its start. The final clear
    // therefore has to zero the consumed part too, not just the 110 unconsumed bytes.
    QTest::newRow("wrapped after a consumed part") << QList<int>{UartRevATStruct::kSize - 10, -2, 100};
}

// A text scan that runs past the unconsumed bytes must meet zeros, so a clear has to zero every byte the
// record ever held, however few it zeroes to get there. -1 in `appends` is a clear, -2 consumes all but 10.
void AtCommandTest::receiveRecordClearLeavesOnlyZeros()
{
    QFETCH(QList<int>, appends);
    UartRevATStruct record;
    record.allocate();
    for (int n : appends) {
        if (n == -1) {
            record.clear();
        } else if (n == -2) {
            std::lock_guard<std::mutex> guard(record.lock);
            record.readPos = (record.readPos + record.count - 10) % UartRevATStruct::kSize;
            record.count = 10;
        } else {
            const QByteArray bytes(n, 'x');
            QCOMPARE(record.append(bytes.constData(), n), n);
        }
    }
    record.clear();
    const char *data = record.data.get();
    QVERIFY(std::all_of(data, data + UartRevATStruct::kSize, [](char c) { return c == 0; }));
    QCOMPARE(record.head, 0);
    QCOMPARE(record.count, 0);
}

void AtCommandTest::entersCommandModeWithAnsweringModule()
{
    ScriptedDtu module(*m_cellPeer, m_cellPeer->slavePath());
    QCOMPARE(AT_EnterCommandMode(), 1);
    QCOMPARE(int(g_dtuTransparent.load()), 0);
    QCOMPARE(int(g_atPlusPending.load()), 0);
    QCOMPARE(int(g_atDataMode[kAtChannelDtu].load()), 0);
}

void AtCommandTest::givesUpCommandModeAfterTwentyAttempts()
{
    // Nothing answers here, so each attempt runs into its timeout; the scale shortens those waits.
    network::ScopedSleepScale fast(0.01);
    QCOMPARE(AT_EnterCommandMode(), 0);
    QCOMPARE(g_atChannel[kAtChannelDtu].state.load(), int32_t(AT_RES_TIMEOUT));
    QCOMPARE(int(g_atPlusPending.load()), 0);
    QCOMPARE(int(g_dtuTransparent.load()), 1);
    // Twenty attempts of three bytes make 60; the "a" of the second step is never sent.
    const QByteArray expected = QByteArray("+++").repeated(20);
    QCOMPARE(m_cellPeer->take(expected.size(), 5000), expected);
    QCOMPARE(m_cellPeer->takeUntilQuiet(50, 200), QByteArray());
}

READER_CORE_TEST_MAIN(AtCommandTest)
#include "tst_atcommand.moc"
