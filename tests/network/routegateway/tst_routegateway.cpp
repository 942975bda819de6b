/*
 * Checks how RouteDumpReader finds the default gateway in netlink route messages. The builder
 * functions nest the bytes as the kernel does: attributes follow an rtmsg, and both follow an
 * nlmsghdr. readDump() passes such datagrams to a new reader in order until it reports Done or
 * Failed, and asks for the gateway only after Done. Further tests fill the reader's buffer, read
 * the routing table of the machine they run on, and feed damaged datagrams to look for reads out
 * of bounds.
 */
#include "fuzzbudget.h"
#include "testroot.h"

#include "network/routegateway.h"

#include <QHostAddress>
#include <QRandomGenerator>
#include <QtTest>

#include <cstring>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {

// message() writes this number into each header and every reader is made with it, so the built
// messages count as answers to the reader's own request.
constexpr uint32_t kPortId = 4242;

// An IPv4 address as the kernel puts it into an attribute (network byte order).
QByteArray ipv4(int a, int b, int c, int d)
{
    QByteArray bytes;
    for (int part : {a, b, c, d})
        bytes.append(char(part));
    return bytes;
}

// Builds one attribute: header, payload, padding. The length covers header and payload but not the
// padding, so an IPv4 address gives 4 + 4 = 8.
QByteArray attribute(int type, const QByteArray &payload)
{
    rtattr header{};
    header.rta_len = uint16_t(sizeof(rtattr) + payload.size());
    header.rta_type = uint16_t(type);
    QByteArray bytes(reinterpret_cast<const char *>(&header), sizeof(header));
    bytes += payload;
    // The next attribute must start on a 4-byte boundary.
    while (bytes.size() % 4)
        bytes += '\0';
    return bytes;
}

// Puts the 16-byte netlink header before the body. Nothing is padded here: messages can be joined
// into one datagram because the bodies used for that are multiples of four bytes long.
QByteArray message(int type, int flags, const QByteArray &body)
{
    nlmsghdr header{};
    header.nlmsg_len = uint32_t(sizeof(nlmsghdr) + body.size());
    header.nlmsg_type = uint16_t(type);
    header.nlmsg_flags = uint16_t(flags);
    header.nlmsg_seq = 0;
    header.nlmsg_pid = kPortId;
    QByteArray bytes(reinterpret_cast<const char *>(&header), sizeof(header));
    return bytes + body;
}

// The defaults describe an IPv4 route in the main table, so a constant names only what differs.
// The constants below fill the members by position, so their order matters.
struct Route
{
    QByteArray destination; // empty: no destination attribute (a default route)
    QByteArray gateway;
    int table = RT_TABLE_MAIN;
    int family = AF_INET;
    int interfaceIndex = 2;
};

// A default route such as kDefaultVia1 becomes 52 bytes: 16 for the netlink header, 12 for the
// rtmsg and 8 for each of the three attributes. The cuts in the test rows rely on these sizes.
QByteArray routeMessage(const Route &route)
{
    rtmsg head{};
    head.rtm_family = uint8_t(route.family);
    head.rtm_table = uint8_t(route.table);
    // A prefix length of 0 is what marks a default route.
    head.rtm_dst_len = uint8_t(route.destination.isEmpty() ? 0 : 24);
    QByteArray body(reinterpret_cast<const char *>(&head), sizeof(head));
    if (!route.destination.isEmpty())
        body += attribute(RTA_DST, route.destination);
    body += attribute(RTA_OIF, QByteArray(reinterpret_cast<const char *>(&route.interfaceIndex), 4));
    if (!route.gateway.isEmpty())
        body += attribute(RTA_GATEWAY, route.gateway);
    // An address that is no gateway, so a reader that takes any address it meets gives a wrong
    // answer.
    body += attribute(RTA_PREFSRC, ipv4(192, 168, 1, 50));
    return message(RTM_NEWROUTE, NLM_F_MULTI, body);
}

QByteArray doneMessage()
{
    return message(NLMSG_DONE, NLM_F_MULTI, QByteArray(4, '\0'));
}

// The zero body stands for error code 0, which netlink uses as an acknowledgement. The reader has
// to fail on it too, since a dump should bring routes.
QByteArray errorMessage()
{
    return message(NLMSG_ERROR, 0, QByteArray(20, '\0'));
}

// Feeds the datagrams until the reader stops; the gateway, or "failed".
QByteArray readDump(const QList<QByteArray> &datagrams)
{
    RouteDumpReader reader(kPortId);
    for (const QByteArray &datagram : datagrams) {
        switch (reader.take(datagram.constData(), int(datagram.size()))) {
        case RouteDumpReader::Step::More:
            // Goes on with the loop over the datagrams, not with the switch.
            continue;
        case RouteDumpReader::Step::Done:
            return reader.defaultGateway();
        case RouteDumpReader::Step::Failed:
            return "failed";
        }
    }
    // The datagrams ran out while the reader still wanted more. No row expects this text, so such
    // a row fails.
    return "unfinished";
}

const Route kDefaultVia1{{}, ipv4(192, 168, 1, 1)};
const Route kLan{ipv4(192, 168, 1, 0), {}};
const Route kTenNet{ipv4(10, 0, 0, 0), ipv4(192, 168, 1, 254)};
const Route kWirelessDefault{{}, ipv4(172, 20, 0, 1), RT_TABLE_MAIN, AF_INET, 3};
// This route and the next look like default routes in all but one respect, the table here and the
// family there, so each tests one filter.
const Route kLocalTable{{}, ipv4(127, 0, 0, 9), RT_TABLE_LOCAL};
const Route kIpv6Default{{}, ipv4(1, 2, 3, 4), RT_TABLE_MAIN, AF_INET6};

} // namespace

// Reading the default gateway out of a netlink route dump.
class RouteGatewayTest : public QObject
{
    Q_OBJECT

private slots:
    void gatewayOfSyntheticDumps_data();
    void gatewayOfSyntheticDumps();
    void dumpLargerThanTheBufferFails();
    void thisMachinesDumpIsRead();
    void randomDatagramsStayInBounds();
};

void RouteGatewayTest::gatewayOfSyntheticDumps_data()
{
    QTest::addColumn<QList<QByteArray>>("datagrams");
    QTest::addColumn<QByteArray>("gateway");

    QTest::newRow("default route") << QList<QByteArray>{routeMessage(kLan) + routeMessage(kDefaultVia1), doneMessage()}
                                   << QByteArray("192.168.1.1");
    // No default route is a valid result: the reading ends as Done with an empty gateway, not as a
    // failure.
    QTest::newRow("no default route") << QList<QByteArray>{routeMessage(kLan), doneMessage()} << QByteArray();
    QTest::newRow("only done") << QList<QByteArray>{doneMessage()} << QByteArray();
    // 10.0.0.0 ends in "0.0.0.0" but is no default route.
    QTest::newRow("ten-net route after default")
        << QList<QByteArray>{routeMessage(kDefaultVia1), routeMessage(kTenNet), doneMessage()}
        << QByteArray("192.168.1.1");
    QTest::newRow("multi-part dump, later default wins")
        << QList<QByteArray>{routeMessage(kDefaultVia1) + routeMessage(kLan), routeMessage(kLan),
                             routeMessage(kWirelessDefault), doneMessage()}
        << QByteArray("172.20.0.1");
    QTest::newRow("default route on another interface")
        << QList<QByteArray>{routeMessage(kWirelessDefault), doneMessage()} << QByteArray("172.20.0.1");
    QTest::newRow("other tables and families ignored")
        << QList<QByteArray>{routeMessage(kLocalTable) + routeMessage(kIpv6Default), doneMessage()} << QByteArray();
    // mid(16) drops the old netlink header and message() puts on one without NLM_F_MULTI. No done
    // message follows such an answer, so the reader must stop by itself.
    QTest::newRow("single part ends the reading")
        << QList<QByteArray>{message(RTM_NEWROUTE, 0, routeMessage(kDefaultVia1).mid(16))} << QByteArray("192.168.1.1");
    QTest::newRow("error message") << QList<QByteArray>{errorMessage()} << QByteArray("failed");
    QTest::newRow("error after routes") << QList<QByteArray>{routeMessage(kDefaultVia1), errorMessage()}
                                        << QByteArray("failed");
    // 12 bytes are less than the 16 of a netlink header.
    QTest::newRow("datagram shorter than a header")
        << QList<QByteArray>{routeMessage(kDefaultVia1).left(12)} << QByteArray("failed");
    // The header announces 52 bytes but only 40 are there.
    QTest::newRow("first message longer than its datagram")
        << QList<QByteArray>{routeMessage(kDefaultVia1).left(40)} << QByteArray("failed");
    // A second message cut short: the walk stops before it, the first still counts.
    QTest::newRow("truncated second message")
        << QList<QByteArray>{routeMessage(kDefaultVia1) + routeMessage(kWirelessDefault).left(36), doneMessage()}
        << QByteArray("192.168.1.1");
    // An attribute whose length runs past its message is not read.
    QByteArray overlong = routeMessage(kDefaultVia1);
    // The attribute's header is the 4 bytes before its address. The address sits at 16 + 12 + 8 +
    // 4 = 40, so this is 36. The search cannot hit the preferred source, which ends in 50.
    const int gatewayAttribute = overlong.indexOf(ipv4(192, 168, 1, 1)) - 4;
    overlong[gatewayAttribute] = char(0x7f);
    QTest::newRow("attribute longer than its message")
        << QList<QByteArray>{overlong, doneMessage()} << QByteArray("0.0.0.0");
}

void RouteGatewayTest::gatewayOfSyntheticDumps()
{
    QFETCH(QList<QByteArray>, datagrams);
    QFETCH(QByteArray, gateway);
    QCOMPARE(readDump(datagrams), gateway);
}

void RouteGatewayTest::dumpLargerThanTheBufferFails()
{
    RouteDumpReader reader(kPortId);
    QByteArray part;
    // Each kLan message has 52 bytes, so the loop ends with 58 of them, 3016 bytes.
    while (part.size() < 3000)
        part += routeMessage(kLan);
    int steps = 0;
    RouteDumpReader::Step step = RouteDumpReader::Step::More;
    // The limit of ten rounds ends the loop even if the reader never fails; the check after it
    // then reports the wrong step.
    while (step == RouteDumpReader::Step::More && steps++ < 10) {
        // A receive gets at most the room that is left: the kernel cuts the datagram there.
        const QByteArray received = part.left(reader.room());
        step = reader.take(received.constData(), int(received.size()));
    }
    QCOMPARE(step, RouteDumpReader::Step::Failed);
    QCOMPARE(reader.room() >= 0, true);
}

// Must pass on any machine, so an empty text, meaning no default route, is accepted as well as an
// IPv4 address.
void RouteGatewayTest::thisMachinesDumpIsRead()
{
    char gateway[kGatewayTextSize] = {};
    QCOMPARE(getGateway(gateway), 0);
    const QByteArray text(gateway);
    QVERIFY2(text.isEmpty() || QHostAddress(QString::fromLatin1(text)).protocol() == QAbstractSocket::IPv4Protocol,
             text.constData());
}

void RouteGatewayTest::randomDatagramsStayInBounds()
{
    // The seed appears in the failure text and in the closing line, so a failing run can be tied
    // to its random sequence.
    const quint32 seed = readertest::fuzzSeed(0x5EED82u);
    QRandomGenerator random(seed);
    const QByteArray valid = routeMessage(kDefaultVia1) + routeMessage(kTenNet) + routeMessage(kWirelessDefault);
    readertest::FuzzBudget budget(20000);
    int rounds = 0;
    for (; budget.keepGoing(rounds); ++rounds) {
        RouteDumpReader reader(kPortId);
        // One reader takes up to four datagrams, so damage in a later one meets state left by the
        // earlier ones.
        for (int part = 0; part < 4; ++part) {
            QByteArray datagram = valid;
            // One datagram in three is pure noise of 0 to 199 bytes. The others are the valid dump
            // with 1 to 7 bytes overwritten and then cut anywhere from 0 to its full length, which
            // gets past the first header checks more often.
            if (random.bounded(3) == 0) {
                datagram = QByteArray(int(random.bounded(200)), '\0');
                for (char &byte : datagram)
                    byte = char(random.bounded(256));
            } else {
                const int flips = int(random.bounded(1, 8));
                for (int k = 0; k < flips; ++k)
                    datagram[int(random.bounded(int(datagram.size())))] = char(random.bounded(256));
                datagram.truncate(int(random.bounded(int(datagram.size()) + 1)));
            }
            // Exact-size copies, so the sanitizers see any read beyond a datagram.
            std::vector<char> exact(datagram.begin(), datagram.end());
            const RouteDumpReader::Step step = reader.take(exact.data(), int(exact.size()));
            if (step != RouteDumpReader::Step::More)
                break;
        }
        // The gateway is asked for even after a failure: whatever came in, it must be empty or
        // have the three dots of an IPv4 address.
        const QByteArray gateway = reader.defaultGateway();
        QVERIFY2(gateway.isEmpty() || gateway.count('.') == 3, qPrintable(QStringLiteral("seed %1").arg(seed)));
    }
    qInfo("seed %u: %d rounds", seed, rounds);
}

READER_CORE_TEST_MAIN(RouteGatewayTest)
#include "tst_routegateway.moc"
