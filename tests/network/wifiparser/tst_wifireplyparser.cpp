/*
 * Feeds AT replies of a Wi-Fi module to WiFiCmd::ParseWIFIATData() and checks what comes out.
 * Bytes are appended to the shared record g_wifiUartRev, and the parser then works through them;
 * results show up in the hooks, the channel state, the shared access point and link records and,
 * for server data, in an HttpSocket that must already exist. This state is global, so init()
 * resets it before each test. One table covers single replies, and the other tests cover scans,
 * cut replies, buffer handling and random input.
 */
#include "testroot.h"
#include "wifireadloop.h"

#include "boardlink/cyclebuffer.h"
#include "network/commonatcmd.h"
#include "network/httpsocket.h"
#include "network/wificmd.h"

#include <QtTest>

#include <QRandomGenerator>

#include <algorithm>

namespace {

// What the parser handed on while a list of reads went through it, one pass per read.
struct Parsed
{
    // Codes in the order they came, repeats included, so a test can tell one report of a scan from
    // two.
    QList<int> responses;
    QByteArrayList scanTexts;
    // Server data as it reached the HttpSocket, with the "+IPD" headers and line ends taken off.
    QByteArray delivered;
};

// The parser runs after each read, before the next one is appended, so a reply cut between two
// reads has to wait in the record. Nothing global is reset here: callers check the shared state
// afterwards, and a caller that loops has to call init() itself.
Parsed parseReads(const QByteArrayList &reads)
{
    Parsed parsed;
    // Has to exist before the first pass, because server data that arrives without a socket is
    // dropped.
    HttpSocket socket;
    CCycleBuffer ring;
    WifiReplyHooks hooks;
    hooks.dataRing = &ring;
    // The hooks refer to locals of this function, so they must not be used after it returns.
    hooks.response = [&](int code) { parsed.responses.append(code); };
    hooks.scanText = [&](const QByteArray &text) { parsed.scanTexts.append(text); };
    for (const QByteArray &read : reads) {
        g_wifiUartRev.append(read.constData(), read.size());
        WiFiCmd::ParseWIFIATData(g_wifiUartRev, hooks);
    }
    parsed.delivered = socket.receivedData();
    return parsed;
}

// Takes the record's lock itself. Don't call it while holding that lock, since a std::mutex can't
// be locked twice by one thread.
int recordCount()
{
    std::lock_guard<std::mutex> guard(g_wifiUartRev.lock);
    return g_wifiUartRev.count;
}

// A field of the shared Wi-Fi records by name, as text, for the table below.
QByteArray field(const QByteArray &name)
{
    const ESPRESSIFAT_IPSTATUS &status = spressifat_ipstatus[WIFI_M];
    // These fields hold the character from the reply, not its value: '3' is stored as 51 and read
    // back as "3". Zero means not set and gives an empty text, which is what a check such as
    // "link1=" asks for.
    const auto digit = [](int32_t value) { return value ? QByteArray(1, char(value)) : QByteArray(); };
    if (name == "wifiMode")
        return digit(g_atChannel[0].wifiMode.load());
    if (name == "link0")
        return digit(status.linkStat[0].load());
    if (name == "link1")
        return digit(status.linkStat[1].load());
    if (name == "ipmux")
        return digit(status.ipmux.load());
    if (name == "cipmode")
        return digit(status.cipmode.load());
    if (name == "type")
        return QByteArray(status.type);
    if (name == "remoteIp")
        return QByteArray(status.remoteIp);
    if (name == "remotePort")
        return QByteArray(status.remotePort);
    if (name == "localPort")
        return QByteArray(status.localPort);
    if (name == "staIp")
        return QByteArray(status.staIp);
    if (name == "apIp")
        return QByteArray(status.apIp);
    // Name and length are joined, "Lab/3" for instance, so a length that doesn't fit the name
    // fails as well.
    if (name == "ssid")
        return QByteArray(status.ssid) + "/" + QByteArray::number(status.ssidLen);
    // Name, length, signal and encryption digit, as in "Lab/3/45/4"; the signal is stored without
    // its minus sign. strnlen() stops at the end of the array, so a name that fills it without a
    // closing zero is still read within bounds.
    if (name == "curAp")
        return QByteArray(g_curAp.ssid, strnlen(g_curAp.ssid, sizeof(g_curAp.ssid))) + "/" +
               QByteArray::number(g_curAp.ssidLen) + "/" + QByteArray::number(g_curAp.rssi) + "/" + g_curAp.ecn;
    if (name == "ap0")
        return QByteArray(g_apList[0].ssid, strnlen(g_apList[0].ssid, sizeof(g_apList[0].ssid))) + "/" +
               QByteArray::number(g_apList[0].ssidLen) + "/" + QByteArray::number(g_apList[0].rssi) + "/" +
               g_apList[0].ecn;
    if (name == "apCount")
        return QByteArray::number(g_apCount);
    // Matches no expected value, so a misspelt name in the table fails instead of passing
    // unnoticed.
    return "unknown field " + name;
}

// Takes the signal with its minus sign, as it stands in the reply: "A" and -60 give
// +CWLAP:(3,"A",-60, followed by an address and numbers that are the same in each entry.
QByteArray scanLine(const QByteArray &ssid, int rssi, int ecn = 3)
{
    return "+CWLAP:(" + QByteArray::number(ecn) + ",\"" + ssid + "\"," + QByteArray::number(rssi) +
           ",\"c8:3a:35:00:00:01\",6,-12,0)\r\n";
}

// The length counts the payload only: "abc" gives "+IPD,0,3:abc" and then a line end. Those last
// two bytes are not part of the data, which is why many rows expect 2 bytes left over.
QByteArray ipdBlock(const QByteArray &payload)
{
    return "+IPD,0," + QByteArray::number(payload.size()) + ":" + payload + "\r\n";
}

// 26 letters and 6 digits make 32 bytes, the longest name an SSID can have.
const QByteArray kSsid32 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";

} // namespace

class WifiReplyParserTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void patternEffects_data();
    void patternEffects();
    void keepsFiftyAcceptedAccessPointsStrongestFirst();
    void mergesTwoPassesOfOneScan();
    void scanReplySplitAnywhereKeepsEveryEntry();
    void movesUnconsumedBytesToTheStart();
    void clearsAFullRecord();
    void dropsServerDataWithoutOutstandingSocket();
    void survivesArbitraryReplies();
};

// The waiting state is set after the reset, so AT_RES_WAIT at the end of a test means that no
// reply completed the command.
void WifiReplyParserTest::init()
{
    readertest::resetNetworkState();
    g_atChannel[kAtChannelWifi].state.store(AT_RES_WAIT);
}

void WifiReplyParserTest::patternEffects_data()
{
    QTest::addColumn<QByteArrayList>("reads");
    QTest::addColumn<int>("state");
    // Bytes still in the record after the last pass.
    QTest::addColumn<int>("left");
    QTest::addColumn<QList<int>>("responses");
    QTest::addColumn<QByteArray>("delivered");
    QTest::addColumn<QByteArrayList>("fields"); // "name=value"

    const auto row = [](const char *name, const QByteArrayList &reads, int state, int left,
                        const QList<int> &responses = {}, const QByteArray &delivered = QByteArray(),
                        const QByteArrayList &fields = {}) {
        QTest::newRow(name) << reads << state << left << responses << delivered << fields;
    };

    row("OK", {"AT\r\r\n\r\nOK\r\n"}, AT_RES_OK, 0);
    row("ERROR", {"AT+FOO\r\r\n\r\nERROR\r\n"}, AT_RES_ERROR, 0);
    row("ALREADY CONNECT", {"ALREADY CONNECTED\r\n"}, AT_RES_OK, 0);
    // The line end stays behind here, whereas a plain OK empties the record; the 2 shows that
    // "SEND OK" was not taken for the OK inside it.
    row("SEND OK is not OK", {"SEND OK\r\n"}, AT_RES_OK, 2);
    // The line end after "SEND OK" is skipped on the way to the data block, so the 2 bytes left
    // are those behind "abc".
    row("SEND OK then data", {"SEND OK\r\n" + ipdBlock("abc")}, AT_RES_OK, 2, {}, "abc");
    row("mode", {"+CWMODE:3\r\n\r\nOK\r\n"}, AT_RES_OK, 0, {}, {}, {"wifiMode=3"});
    row("default mode", {"+CWMODE_DEF:1\r\n\r\nOK\r\n"}, AT_RES_OK, 0, {}, {}, {"wifiMode=1"});
    row("send prompt", {"\r\n> "}, AT_RES_OK, 0);
    row("got IP", {"WIFI CONNECTED\r\nWIFI GOT IP\r\n\r\nOK\r\n"}, AT_RES_OK, 0, {kWifiGotIp});
    row("transparent mode", {"+CIPMODE:1\r\n\r\nOK\r\n"}, AT_RES_OK, 0, {}, {}, {"cipmode=1"});
    row("escape echo", {"+++"}, AT_RES_OK, 0);
    row("link mode", {"+CIPMUX:1\r\n\r\nOK\r\n"}, AT_RES_OK, 0, {}, {}, {"ipmux=1"});
    row("link built", {"Link is builded\r\n"}, AT_RES_OK, 0);
    row("left access point", {"AT+CWQAP\r\r\n\r\nOK\r\n"}, AT_RES_OK, 0, {kWifiLeft});
    // The number in front selects the link: only that link's state becomes '4' and the other stays
    // unset.
    row("0,CLOSED", {"0,CLOSED\r\n"}, AT_RES_OK, 2, {}, {}, {"link0=4", "link1="});
    row("1,CLOSED", {"1,CLOSED\r\n"}, AT_RES_OK, 2, {}, {}, {"link0=", "link1=4"});
    // Without a link number nothing is recognised, so all 8 bytes stay and the command goes on
    // waiting.
    row("CLOSED alone", {"CLOSED\r\n"}, AT_RES_WAIT, 8, {}, {}, {"link0="});
    // Reported through the hook, but it doesn't answer a command, so the state stays at waiting.
    row("disconnect", {"WIFI DISCONNECT\r\n"}, AT_RES_WAIT, 2, {kWifiDisconnected});
    // The -45 is kept as 45. The reply has no encryption field, and the record shows 4 there in
    // each of the join rows.
    row("joined", {"+CWJAP:\"Lab\",\"c8:3a:35:00:00:01\",6,-45\r\n\r\nOK\r\n"}, AT_RES_OK, 0, {kWifiJoined}, {},
        {"ssid=Lab/3", "curAp=Lab/3/45/4"});
    row("joined default", {"+CWJAP_DEF:\"Lab 2\",\"c8:3a:35:00:00:01\",11,-67\r\n\r\nOK\r\n"}, AT_RES_OK, 0,
        {kWifiJoined}, {}, {"curAp=Lab 2/5/67/4"});
    row("joined 32-byte SSID", {"+CWJAP:\"" + kSsid32 + "\",\"c8:3a:35:00:00:01\",6,-50\r\n"}, AT_RES_OK, 0,
        {kWifiJoined}, {}, {"ssid=" + kSsid32 + "/32", "curAp=" + kSsid32 + "/32/50/4"});
    // A missing signal gives 0, and the join still counts.
    row("joined without signal", {"+CWJAP:\"Lab\"\r\n\r\nOK\r\n"}, AT_RES_OK, 0, {kWifiJoined}, {},
        {"curAp=Lab/3/0/4"});
    row("status only", {"STATUS:2\r\n\r\nOK\r\n"}, AT_RES_OK, 0, {}, {}, {"link0=2", "remoteIp="});
    const QByteArray linkLine = "STATUS:3\r\n+CIPSTATUS:0,\"TCP\",\"192.168.1.50\",8080,50312,0\r\n\r\nOK\r\n";
    const QByteArrayList linkFields = {"link0=3", "type=TCP", "remoteIp=192.168.1.50", "remotePort=8080",
                                       "localPort=50312"};
    row("status with link", {linkLine}, AT_RES_OK, 0, {}, {}, linkFields);
    // Byte 40 falls inside the address, after "192.168.1.", so the first pass sees an unfinished
    // link line. It must not store the half address or lose the line.
    row("status link line split", {linkLine.left(40), linkLine.mid(40)}, AT_RES_OK, 0, {}, {}, linkFields);
    // With no quoted address the link state is still taken, while the address stays empty.
    row("status link line without fields", {"STATUS:3\r\n+CIPSTATUS:0,\"TCP\",noquote\r\n"}, AT_RES_OK, 0, {}, {},
        {"link0=3", "remoteIp="});
    row("station address", {"+CIFSR:STAIP,\"192.168.4.20\"\r\n"}, AT_RES_OK, 0, {}, {},
        {"staIp=192.168.4.20", "apIp="});
    // Only the first address of the reply is taken; the second line is consumed with it and leaves
    // staIp empty.
    row("access point address first", {"+CIFSR:APIP,\"192.168.4.1\"\r\n+CIFSR:STAIP,\"192.168.4.20\"\r\n"}, AT_RES_OK,
        0, {}, {}, {"apIp=192.168.4.1", "staIp="});
    row("one access point", {scanLine(kSsid32, -45) + "\r\nOK\r\n"}, AT_RES_OK, 0, {kWifiApList}, {},
        {"apCount=1", "ap0=" + kSsid32 + "/32/45/3"});

    row("data then OK", {"+IPD,0,5:hello\r\nOK\r\n"}, AT_RES_OK, 0, {}, "hello");
    // On a single link the header has no link number, so the first number is already the length.
    row("data on a single link", {"+IPD,5:hello"}, AT_RES_WAIT, 0, {}, "hello");
    row("data split in its header", {"+IPD,0,", "5:hello\r\n"}, AT_RES_WAIT, 2, {}, "hello");
    row("data split in its payload", {"+IPD,0,5:he", "llo\r\n"}, AT_RES_WAIT, 2, {}, "hello");
    row("two data blocks", {ipdBlock("abc") + ipdBlock("de")}, AT_RES_WAIT, 2, {}, "abcde");
    row("data after noise", {"\r\n" + ipdBlock("abc")}, AT_RES_WAIT, 2, {}, "abc");
    // 102401 is 100 * 1024 + 1. A block of that length is not waited for; the record is emptied
    // and nothing is delivered.
    row("data longer than the ring", {"+IPD,0,102401:xyz\r\n"}, AT_RES_WAIT, 0);
    // A bad length discards the whole record, including the OK behind it, so the command is still
    // waiting afterwards.
    row("data length without digits", {"+IPD,0,12a:xyz\r\nOK\r\n"}, AT_RES_WAIT, 0);
    row("data header without colon", {"+IPD,0,1234567890123\r\nOK\r\n"}, AT_RES_WAIT, 0);
    // Unknown text is kept, since it could be the beginning of a reply that is still arriving.
    row("noise stays", {"garbage"}, AT_RES_WAIT, 7);
}

void WifiReplyParserTest::patternEffects()
{
    QFETCH(QByteArrayList, reads);
    QFETCH(int, state);
    QFETCH(int, left);
    QFETCH(QList<int>, responses);
    QFETCH(QByteArray, delivered);
    QFETCH(QByteArrayList, fields);

    const Parsed parsed = parseReads(reads);
    QCOMPARE(g_atChannel[kAtChannelWifi].state.load(), int32_t(state));
    QCOMPARE(recordCount(), left);
    QCOMPARE(parsed.responses, responses);
    QCOMPARE(parsed.delivered, delivered);
    // Each check is split at its first equals sign; an empty right side asks for a field that is
    // unset.
    for (const QByteArray &check : fields) {
        const int eq = check.indexOf('=');
        QCOMPARE(field(check.left(eq)), check.mid(eq + 1));
    }
}

void WifiReplyParserTest::keepsFiftyAcceptedAccessPointsStrongestFirst()
{
    // 60 acceptable entries (signal -20 .. -79, in a scrambled order), a weak and a hidden one among them.
    QByteArray reply = scanLine("weak", -90) + scanLine("", -30);
    QVector<int> order;
    // 37 and 60 share no factor, so each value from 20 to 79 comes up exactly once: 20, 57, 34 and
    // so on.
    for (int i = 0; i < 60; ++i)
        order.append(20 + (i * 37) % 60);
    for (int i = 0; i < 60; ++i) {
        reply += scanLine("ap" + QByteArray::number(i), -order[i]);
        // A rejected entry in the middle of the reply must not use up one of the 50 places.
        if (i == 10)
            reply += scanLine("weaker", -95);
    }
    const Parsed parsed = parseReads({reply + "\r\nOK\r\n"});

    QCOMPARE(parsed.responses, QList<int>{kWifiApList});
    QCOMPARE(parsed.scanTexts.size(), 1);
    // The text handed to the hook is unfiltered: it starts with the weak entry that the list
    // leaves out.
    QVERIFY(parsed.scanTexts[0].startsWith("+CWLAP:(3,\"weak\""));
    QCOMPARE(int(g_apCount), 50);
    QVector<int> kept;
    for (int i = 0; i < 50; ++i) {
        const QByteArray ssid(g_apList[i].ssid);
        QVERIFY2(ssid.startsWith("ap"), ssid.constData());
        const int index = ssid.mid(2).toInt();
        // The reply's order decides who is kept, not the signal: ap52 has -24, stronger than most
        // of the list, and is still left out because 50 were accepted before it.
        QVERIFY2(index < 50, ssid.constData()); // the first 50 of the reply
        QCOMPARE(g_apList[i].rssi, order[index]);
        kept.append(g_apList[i].rssi);
    }
    // Signals are stored without the minus sign, so rising numbers mean falling strength.
    QVERIFY(std::is_sorted(kept.cbegin(), kept.cend()));
    QCOMPARE(g_atChannel[0].state.load(), int32_t(AT_RES_OK));
}

// The first read ends after a whole entry but without an OK, so its list is reported at once. The
// second pass must add to that list and sort it again: 60 and 40, then 50 and 70, end up as B, C,
// A, D.
void WifiReplyParserTest::mergesTwoPassesOfOneScan()
{
    const Parsed parsed = parseReads(
        {scanLine("A", -60) + scanLine("B", -40), scanLine("C", -50) + scanLine("D", -70, 0) + "\r\nOK\r\n"});
    QCOMPARE(parsed.responses, (QList<int>{kWifiApList, kWifiApList}));
    QCOMPARE(int(g_apCount), 4);
    const QByteArray expected[] = {"B", "C", "A", "D"};
    const int rssi[] = {40, 50, 60, 70};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(QByteArray(g_apList[i].ssid), expected[i]);
        QCOMPARE(g_apList[i].rssi, rssi[i]);
    }
    // Compared with the character '0' and not the number 0, since the digit is stored as it was
    // received.
    QCOMPARE(g_apList[3].ecn, '0');
}

// A reply cut between two reads at any byte (inside a name, a signal, a line end or the next entry's
// prefix) still gives every entry once, with its whole signal.
void WifiReplyParserTest::scanReplySplitAnywhereKeepsEveryEntry()
{
    const QByteArray reply =
        "AT+CWLAP\r\r\n" + scanLine("A", -60) + scanLine("Bb", -45) + scanLine("C", -70) + "\r\nOK\r\n";
    // Start of the empty line before the closing OK. Up to this cut, the first read holds no byte
    // of the closing line.
    const int entriesEnd = reply.indexOf("\r\nOK");
    for (int cut = 1; cut < reply.size(); ++cut) {
        // QtTest calls init() once per test function, so each cut has to clear the shared state
        // itself; otherwise the entries of the previous cut would still be in the list.
        init();
        const Parsed parsed = parseReads({reply.left(cut), reply.mid(cut)});
        const QByteArray at = "cut at " + QByteArray::number(cut);
        // Looks for the code instead of comparing the list, because both passes may report when
        // each of them completes an entry.
        QVERIFY2(parsed.responses.contains(kWifiApList), at.constData());
        // Exactly three: a lost entry gives fewer, and one taken again in the second pass gives
        // more.
        QVERIFY2(g_apCount == 3, at + ": " + QByteArray::number(g_apCount));
        QVERIFY2(field("ap0") == "Bb/2/45/3", at + ": " + field("ap0"));
        QVERIFY2(QByteArray(g_apList[1].ssid) == "A" && g_apList[1].rssi == 60, at.constData());
        QVERIFY2(QByteArray(g_apList[2].ssid) == "C" && g_apList[2].rssi == 70, at.constData());
        QVERIFY2(g_atChannel[kAtChannelWifi].state.load() == AT_RES_OK, at.constData());
        // Bytes of the closing OK that come after the list has been taken wait for the next command.
        if (cut <= entriesEnd)
            QVERIFY2(recordCount() == 0, at.constData());
    }
}

// Data blocks consumed pass after pass push the read position beyond half the buffer; the unconsumed
// bytes (a block still arriving) then move to the start and the block completes there, intact.
void WifiReplyParserTest::movesUnconsumedBytesToTheStart()
{
    QByteArray stream;
    QByteArray expected;
    // Each payload is 1000 equal letters followed by the block's number, so a lost, doubled or
    // swapped block changes the result.
    for (int i = 0; i < 420; ++i) {
        const QByteArray payload = QByteArray(1000, char('a' + i % 26)) + QByteArray::number(i);
        stream += ipdBlock(payload);
        expected += payload;
    }
    QByteArrayList reads;
    // The blocks are 1015 to 1017 bytes long, so a read of 45001 ends inside one: the first read
    // stops 307 bytes into block 44. The ten reads bring about 427000 bytes in all.
    for (int at = 0; at < stream.size(); at += 45001)
        reads.append(stream.mid(at, 45001));
    const Parsed parsed = parseReads(reads);
    QCOMPARE(parsed.delivered.size(), expected.size());
    QVERIFY(parsed.delivered == expected);
    std::lock_guard<std::mutex> guard(g_wifiUartRev.lock);
    // Shows that the bytes were moved: the read position may not stay at or beyond the point where
    // compacting is due. The lock is held directly, so recordCount() can't be used here.
    QVERIFY(g_wifiUartRev.readPos < UartRevATStruct::kCompactAt);
}

void WifiReplyParserTest::clearsAFullRecord()
{
    const QByteArray noise(UartRevATStruct::kSize + 10, 'x');
    // append() takes what fits and returns that number, so the last 10 bytes are refused.
    QCOMPARE(g_wifiUartRev.append(noise.constData(), noise.size()), UartRevATStruct::kSize);
    // The empty read adds nothing and only starts a pass. Short noise is kept, but a full record
    // without any reply in it has to be emptied, or no further bytes could get in.
    parseReads({QByteArray()});
    QCOMPARE(recordCount(), 0);
}

// No socket exists during the first pass, so the block must not reach the ring, nor turn up in the
// socket created later. The second half shows that the same socket does receive data that arrives
// while it exists.
void WifiReplyParserTest::dropsServerDataWithoutOutstandingSocket()
{
    CCycleBuffer ring;
    WifiReplyHooks hooks;
    hooks.dataRing = &ring;
    const QByteArray block = ipdBlock("early");
    g_wifiUartRev.append(block.constData(), block.size());
    WiFiCmd::ParseWIFIATData(g_wifiUartRev, hooks);
    QVERIFY(ring.isEmpty());

    HttpSocket socket;
    QCOMPARE(socket.receivedData(), QByteArray());
    HttpSocket::recvData("late", 4);
    QCOMPARE(socket.receivedData(), QByteArray("late"));
}

// Fragments of every reply, noise and bad headers in random order and random reads: the record stays
// consistent and no more data comes out than went in (run under the sanitizers for the bounds).
void WifiReplyParserTest::survivesArbitraryReplies()
{
    // Most pieces are parts of replies, so joining them at random gives cut headers, missing
    // quotes and impossible lengths. Zero bytes and a run of 40 quotes test the search for field
    // ends.
    const QByteArrayList pieces = {"+IPD,",
                                   "+IPD,0,",
                                   "5:",
                                   "hello",
                                   "+IPD,0,99999999:",
                                   "SEND OK",
                                   "OK\r\n",
                                   "ERROR",
                                   "STATUS:3\r\n+CIPSTATUS:0,\"TCP\",\"",
                                   "10.0.0.1\",80,",
                                   "1234,0\r\n",
                                   "+CWLAP:(",
                                   "3,\"",
                                   kSsid32,
                                   "\",-45,",
                                   "\"aa:bb\",1)\r\n",
                                   "+CWJAP:\"",
                                   "0,CLOSED",
                                   "\r\n>",
                                   "WIFI DISCONNECT",
                                   "+CIFSR:STAIP,\"",
                                   "+CWMODE:",
                                   QByteArray(40, '"'),
                                   QByteArray(3, '\0'),
                                   "\r\n",
                                   ",",
                                   "-"};
    // The fixed seed gives the same sequence in each run, so a failure can be repeated.
    QRandomGenerator random(4711);
    HttpSocket socket;
    CCycleBuffer ring;
    WifiReplyHooks hooks;
    // The other hooks stay as constructed although pieces such as "WIFI DISCONNECT" lead to a
    // response code, so the parser must cope with that too.
    hooks.dataRing = &ring;
    int fed = 0;
    for (int pass = 0; pass < 3000; ++pass) {
        QByteArray read;
        // The upper bound is excluded, so a read has 1 to 7 pieces.
        const int parts = random.bounded(1, 8);
        for (int i = 0; i < parts; ++i)
            read += pieces[random.bounded(pieces.size())];
        fed += read.size();
        g_wifiUartRev.append(read.constData(), read.size());
        WiFiCmd::ParseWIFIATData(g_wifiUartRev, hooks);

        // Released at the end of each pass, so the lock is not held during the next append() and
        // parse.
        std::lock_guard<std::mutex> guard(g_wifiUartRev.lock);
        const UartRevATStruct &record = g_wifiUartRev;
        QVERIFY(record.count >= 0 && record.count <= UartRevATStruct::kSize);
        QVERIFY(record.readPos >= 0 && record.readPos < UartRevATStruct::kSize);
        // The write position follows from the other two and wraps round: with the read position 2
        // before the end and 5 bytes held, head is 3.
        QCOMPARE(record.head, (record.readPos + record.count) % UartRevATStruct::kSize);
    }
    // Headers and noise count towards fed as well, so this is only an upper limit; going beyond it
    // would mean that bytes were delivered twice or made up.
    QVERIFY(socket.receivedData().size() <= fed);
    QVERIFY(int(g_apCount) <= kMaxAccessPoints);
}

READER_CORE_TEST_MAIN(WifiReplyParserTest)
#include "tst_wifireplyparser.moc"
