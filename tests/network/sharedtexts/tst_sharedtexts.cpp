#include "testroot.h"

#include "core/deviceserial.h"
#include "core/globals.h"
#include "core/wordpacking.h"
#include "network/http_pemzo.h"
#include "network/modulecloud_p.h"
#include "network/netupdate.h"
#include "network/serverframes.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

// Texts of the data engine that one worker replaces while another copies them, run side by side through the
// code that does so in the reader: the cloud client stores a new token while the Wi-Fi worker reads it for its
// requests, a version check stores the offered build while a download reads its chunk addresses, and a board's
// handshake stores its identifier while the links name the device by it. Built
// with ThreadSanitizer (READER_SANITIZE_THREAD) an unguarded member is reported and the run fails; in every
// build each copy must be one of the values written, whole.
class SharedTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false")); }
    void copiesStayWholeWhileReplaced_data();
    void copiesStayWholeWhileReplaced();
};

namespace {

// Rounds of the writer: each a new value. Enough to overlap the reader many times, few enough for the
// cloud client's settings write and disk sync in every round.
constexpr int kRounds = 60;

QByteArray tokenAnswer(int round)
{
    return QStringLiteral(R"({"access_token":"tok-%1","token_type":"Bearer","expires_in":3600})")
        .arg(round, 6, 10, QLatin1Char('0'))
        .toUtf8();
}

QByteArray chunkListAnswer(int round)
{
    const QString build = QStringLiteral("https://updates.example/build-%1").arg(round, 6, 10, QLatin1Char('0'));
    return QStringLiteral(
               R"({"desktopVersionId":%1,"manifest":"%2/manifest.json","chunks":["%2/1.bin?sv=1","%2/0.bin?sv=1"]})")
        .arg(round + 1)
        .arg(build)
        .toUtf8();
}

} // namespace

using Writer = std::function<bool(int round)>;
// Reads what the writer stores; false when the value read is not one the writer could have stored.
using Reader = std::function<bool()>;
Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(Reader)

void SharedTextsTest::copiesStayWholeWhileReplaced_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<Reader>("reader");

    // The cloud client's sign-in stores the token; the Wi-Fi worker logs whether there is one and puts it in
    // the header of its next request.
    QTest::newRow("token") << Writer([](int round) {
        QString message;
        return http_pemzo::parseHttpData_pemzo_getToken(tokenAnswer(round), message, true);
    }) << Reader([] {
        modulecloud::logToken();
        const QString token = g_DataEngine.data_AccessToken;
        return token.isEmpty() || (token.size() == 10 && token.startsWith(QLatin1String("tok-")));
    });
    // A version check stores the offered build; a download asks for the addresses of its chunks.
    QTest::newRow("update offer") << Writer([](int round) {
        QString tip;
        return netupdate::parseChunkedVersion(chunkListAnswer(round), QString(), tip);
    }) << Reader([] {
        const QString first = netupdate::chunkUrl(0);
        const QString second = netupdate::chunkUrl(1);
        return (first.isEmpty() || first.endsWith(QLatin1String("/0.bin?sv=1"))) &&
               (second.isEmpty() || second.endsWith(QLatin1String("/1.bin?sv=1")));
    });
    // A handshake stores the board's identifier; the LIS line and exports name the device by its text, the
    // server's frames carry its bytes. Each round's identifier is one digit repeated, so a mixed copy shows.
    QTest::newRow("board identifier") << Writer([](int round) {
        g_DataEngine.setDeviceId(QByteArray(16, char('0' + round % 10)));
        return true;
    }) << Reader([] {
        const auto oneByte = [](const uint8_t *bytes) {
            return std::all_of(bytes, bytes + serverframe::kDeviceIdBytes, [&](uint8_t b) { return b == bytes[0]; });
        };
        const QString serial = deviceSerialText(g_DataEngine);
        int32_t words[serverframe::kIdentityValues] = {};
        serverframe::identityBlock(words);
        uint8_t framed[serverframe::kDeviceIdBytes] = {};
        unpackWordsToBytes(framed, words + 1, serverframe::kDeviceIdBytes);
        const auto bytes = g_DataEngine.deviceIdBytes();
        const bool textWhole = serial.isEmpty() || serial.count(serial.at(0)) == 16;
        return textWhole && oneByte(framed) && oneByte(bytes.data());
    });
}

void SharedTextsTest::copiesStayWholeWhileReplaced()
{
    QFETCH(Writer, writer);
    QFETCH(Reader, reader);

    // The writer goes on past its rounds until the reader has read beside it: on a loaded machine it may
    // otherwise end all its rounds before the reader's first look.
    constexpr int kReadsBeside = 20;
    std::atomic<bool> writing{true};
    std::atomic<int> readsBeside{0};
    std::atomic<int> written{0};
    std::atomic<int> stored{0};
    std::thread writerThread([&] {
        for (int round = 0; round < kRounds || readsBeside.load() < kReadsBeside; ++round) {
            stored += writer(round) ? 1 : 0;
            ++written;
        }
        writing = false;
    });
    int broken = 0;
    // A few reads after the last write, so the reader also sees the final value.
    for (int after = 0; after < 3;) {
        const bool beside = writing;
        broken += reader() ? 0 : 1;
        if (beside)
            ++readsBeside;
        else
            ++after;
    }
    writerThread.join();

    QVERIFY(written.load() >= kRounds);
    QCOMPARE(stored.load(), written.load());
    QCOMPARE(broken, 0);
}

READER_CORE_TEST_MAIN(SharedTextsTest)
#include "tst_sharedtexts.moc"
