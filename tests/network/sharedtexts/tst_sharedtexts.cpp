#include "calibrationbuilder.h"
#include "simulatedboardlink.h"
#include "testroot.h"

#include "core/barcodedecoder.h"
#include "core/deviceserial.h"
#include "core/globals.h"
#include "core/wordpacking.h"
#include "hostlink/comobject.h"
#include "network/firststartsettings.h"
#include "network/http_pemzo.h"
#include "network/modulecloud_p.h"
#include "network/netupdate.h"
#include "network/serverframes.h"
#include "peripherals/listhread.h"
#include "printing/printthread.h"
#include "testengine/runcontroller.h"

#include <QDeadlineTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Members of the data engine that one thread replaces while another reads them, run side by side through the
// code that does so in the reader: the cloud client stores a new token while the Wi-Fi worker reads it for its
// requests, a version check stores the offered build while a download reads its chunk addresses, a board's
// handshake stores its identifier while the links name the device by it, the board link's parser stores a
// board's parameter block while a builder packs it for a write, the card's code scan stores its curve while
// the host link copies it out, the host link stores a card record while the board link's builder packs it for
// the card, and a reset to the first start (the USB update's) writes the settings mirrors while the LIS link's
// poll, the main timer and the printer read them. Built with ThreadSanitizer (READER_SANITIZE_THREAD) an
// unguarded member is reported and the run fails; in every build each copy must be one of the values written,
// whole.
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
// Sets up what a row's writer and reader run against, in this thread before the rounds; what it returns is
// ended (in this thread) after them. Empty for none.
using Rig = std::function<std::shared_ptr<void>()>;
Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(Reader)
Q_DECLARE_METATYPE(Rig)

namespace {

// The value of every byte of the test board's motor block in round `round` (never 0, the block's start).
uint8_t motorByteOf(int round)
{
    return uint8_t(1 + round % 250);
}

// The block as the board answers a request for it: 16 words of three bytes.
QVector<int32_t> motorWordsOf(int round)
{
    return QVector<int32_t>(packedWordCount(kTestMotorParamsSize), int32_t(0x010101u * motorByteOf(round)));
}

bool oneValue(const uint8_t *bytes, int count)
{
    return std::all_of(bytes, bytes + count, [&](uint8_t b) { return b == bytes[0]; });
}

// The settings mirrors a first-start reset writes, before the first reset of a row and after every reset.
constexpr int32_t kLisPortBefore = kLisPortNetwork;
constexpr int32_t kSleepSecondsBefore = 60;
constexpr int32_t kStartBefore = 7;
constexpr int32_t kLanguageBefore = 4; // Russian: the printer's page differs from English's
constexpr int32_t kLanguageAfterReset = 1;
constexpr int32_t kSleepSecondsAfterReset = 7200; // the delivery's two hours
constexpr int32_t kStartAfterReset = 5;

// The code scan of round `round`: every sample the same value, never 0 (the curve's start).
std::vector<int32_t> codeScanOf(int round)
{
    return std::vector<int32_t>(kCodeCurvePoints, 1 + round % 1000);
}

// Calibration records the host sends for the card, one item each, as the host link stores them; every round
// sends the next.
struct CardRecords
{
    std::vector<QVector<int32_t>> words; // as the host's frames carry them
    std::vector<QByteArray> stored;
};

std::shared_ptr<const CardRecords> cardRecords()
{
    auto records = std::make_shared<CardRecords>();
    for (int item = 1; item <= 4; ++item) {
        const QByteArray bytes = readertest::CalibrationBuilder::typical(calrecord::kLayout0508).item(item).bytes();
        QVector<int32_t> words(ComObject::kCaliRecordWords);
        packBytesToWords(words.data(), reinterpret_cast<const uint8_t *>(bytes.constData()), kCalibrationRecordSize);
        CalibrationStructHelper helper;
        if (!helper.setCalibrationStruct(bytes, true))
            return nullptr;
        records->words.push_back(words);
        records->stored.push_back(helper.toByteArray().left(kCalibrationRecordSize));
    }
    return records;
}

} // namespace

void SharedTextsTest::copiesStayWholeWhileReplaced_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<Rig>("rig");

    // The cloud client's sign-in stores the token; the Wi-Fi worker logs whether there is one and puts it in
    // the header of its next request.
    QTest::newRow("token") << Writer([](int round) {
        QString message;
        return http_pemzo::parseHttpData_pemzo_getToken(tokenAnswer(round), message, true);
    }) << Reader([] {
        modulecloud::logToken();
        const QString token = g_DataEngine.data_AccessToken;
        return token.isEmpty() || (token.size() == 10 && token.startsWith(QLatin1String("tok-")));
    }) << Rig();
    // A version check stores the offered build; a download asks for the addresses of its chunks.
    QTest::newRow("update offer") << Writer([](int round) {
        QString tip;
        return netupdate::parseChunkedVersion(chunkListAnswer(round), QString(), tip);
    }) << Reader([] {
        const QString first = netupdate::chunkUrl(0);
        const QString second = netupdate::chunkUrl(1);
        return (first.isEmpty() || first.endsWith(QLatin1String("/0.bin?sv=1"))) &&
               (second.isEmpty() || second.endsWith(QLatin1String("/1.bin?sv=1")));
    }) << Rig();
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
    }) << Rig();

    // The board answers each request for its motor block with a block of one new byte value; the link's parser
    // stores it. The motor-parameter write packs the block as the link's thread (and the host and server
    // senders) do: what it packs is one block, whole.
    auto board = std::make_shared<readertest::SimulatedBoardLink>();
    QTest::newRow("board block") << Writer([board](int round) {
        board->board.setParameterBlock(boardcmd::kTestBoard, boardcmd::CMD_GET_MOTOR_PARAMS, 0, motorWordsOf(round));
        emit g_pCanObject->PostMessage(CanObject::kMsgRequestMotorParams, 0, 0);
        // The next block once this one is stored.
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            if (g_DataEngine.copyBoardBlock(g_DataEngine.data_TestMotorParams).values[1] == motorByteOf(round))
                return true;
            QThread::yieldCurrentThread();
        }
        return false;
    }) << Reader([] {
        const BoardCommand command = g_DataEngine.SendMotorParams(0);
        uint8_t block[kTestMotorParamsSize] = {};
        if (command.words.size() != packedWordCount(kTestMotorParamsSize))
            return false;
        unpackWordsToBytes(block, command.words.constData(), kTestMotorParamsSize);
        return oneValue(block, kTestMotorParamsSize);
    }) << Rig([board] {
        {
            std::lock_guard<std::mutex> locker(g_DataEngine.data_boardBlocksMutex);
            std::fill(std::begin(g_DataEngine.data_TestMotorParams), std::end(g_DataEngine.data_TestMotorParams),
                      uint8_t(0));
        }
        if (!board->open())
            return std::shared_ptr<void>();
        return std::shared_ptr<void>(board.get(), [board](void *) { board->close(); });
    });

    // The card's code scan (board reply 2, handled in the user-interface thread) stores its curve; the host
    // link copies it out for the host. The curve copied is one scan's.
    auto link = std::make_shared<std::unique_ptr<ComObject>>();
    const Rig hostLink = [link] {
        *link = std::make_unique<ComObject>();
        return std::shared_ptr<void>(link->get(), [link](void *) { link->reset(); });
    };
    QTest::newRow("code curve") << Writer([](int round) {
        const std::vector<int32_t> scan = codeScanOf(round);
        BarcodeDecoder decoder;
        decoder.onCodeScan(scan.data(), int(scan.size()), g_DataEngine);
        return true;
    }) << Reader([link] {
        (*link)->onThreadMessage(ComObject::kMsgTestData, 0, 0);
        int32_t curve[kCodeCurvePoints];
        {
            std::lock_guard<std::mutex> locker(g_DataEngine.data_codeCurveMutex);
            std::copy(std::begin(g_DataEngine.data_codeCurve), std::end(g_DataEngine.data_codeCurve), curve);
        }
        return std::all_of(std::begin(curve), std::end(curve), [&](int32_t v) { return v == curve[0]; });
    }) << Rig([hostLink] {
        {
            std::lock_guard<std::mutex> locker(g_DataEngine.data_codeCurveMutex);
            std::fill(std::begin(g_DataEngine.data_codeCurve), std::end(g_DataEngine.data_codeCurve), 0);
        }
        return hostLink();
    });

    // The host sends a calibration record for the card (command 14): the host link stores it for the board
    // link, whose builder packs it into the card's write frames. What is packed is one record, whole.
    const std::shared_ptr<const CardRecords> records = cardRecords();
    QVERIFY(records);
    QTest::newRow("card record from the host") << Writer([link, records](int round) {
        const QVector<int32_t> &words = records->words[std::size_t(round) % records->words.size()];
        (*link)->RecvCaliData(words.constData(), ComObject::kHostCardRecord);
        return g_DataEngine.data_sdSource == 1;
    }) << Reader([records] {
        QVector<int32_t> words;
        for (const BoardCommand &frame : g_DataEngine.WriteSD())
            words += frame.words;
        if (words.size() != ComObject::kCaliRecordWords)
            return false;
        QByteArray packed(kCalibrationRecordSize, '\0');
        unpackWordsToBytes(reinterpret_cast<uint8_t *>(packed.data()), words.constData(), kCalibrationRecordSize);
        return packed.count('\0') == packed.size() ||
               std::find(records->stored.cbegin(), records->stored.cend(), packed) != records->stored.cend();
    }) << Rig([hostLink] {
        {
            std::lock_guard<std::mutex> locker(g_DataEngine.data_boardBlocksMutex);
            std::fill(std::begin(g_DataEngine.data_sdBuffer), std::end(g_DataEngine.data_sdBuffer), uint8_t(0));
        }
        g_DataEngine.data_sdSource = 0;
        return hostLink();
    });

    // The USB update's reset to the first start (every other one with the language) in its thread; the LIS
    // link's poll reads the LIS port, the main timer the incubation schedule and the printer the language for
    // its code page, as they do every 200 ms, every tick and every printout beside it. Each reads the value
    // before the reset or the reset's.
    auto lis = std::make_shared<std::unique_ptr<LisThread>>();
    auto timer = std::make_shared<std::unique_ptr<RunController>>();
    auto printer = std::make_shared<std::unique_ptr<PrintThread>>();
    const auto pageOf = [](int32_t language) {
        return int32_t(printerCodePageFor(language, CodePageMoment::ReportStart).page);
    };
    QVERIFY(pageOf(kLanguageBefore) != pageOf(kLanguageAfterReset));
    QTest::newRow("first-start reset") << Writer([](int round) {
        restoreFirstStartSettings(round % 2 == 1);
        return true;
    }) << Reader([lis, timer, printer, pageOf] {
        (*lis)->onTimer();
        (*timer)->onTimer();
        // Its port is not open: it picks the page and sends nothing.
        (*printer)->selectCodePage(CodePageMoment::ReportStart);
        const int32_t port = g_DataEngine.data_lisPort;
        const int32_t sleepSeconds = g_DataEngine.data_incubationSleepSec;
        const int32_t start = g_DataEngine.data_incubation_start;
        const int32_t page = g_printerCodePage.load();
        return (port == kLisPortBefore || port == kLisPortNotConfigured) &&
               (sleepSeconds == kSleepSecondsBefore || sleepSeconds == kSleepSecondsAfterReset) &&
               (start == kStartBefore || start == kStartAfterReset) &&
               (page == pageOf(kLanguageBefore) || page == pageOf(kLanguageAfterReset));
    }) << Rig([lis, timer, printer] {
        CDataEngine &e = g_DataEngine;
        e.data_lisPort = kLisPortBefore;
        e.data_incubationSleepSec = kSleepSecondsBefore;
        e.data_incubation_start = kStartBefore;
        g_Language = kLanguageBefore;
        *lis = std::make_unique<LisThread>();
        *timer = std::make_unique<RunController>();
        *printer = std::make_unique<PrintThread>();
        return std::shared_ptr<void>(lis->get(), [lis, timer, printer](void *) {
            printer->reset();
            timer->reset();
            lis->reset();
        });
    });
}

void SharedTextsTest::copiesStayWholeWhileReplaced()
{
    QFETCH(Writer, writer);
    QFETCH(Reader, reader);
    QFETCH(Rig, rig);
    const std::shared_ptr<void> rigged = rig ? rig() : nullptr;
    if (rig)
        QVERIFY2(rigged, "the row's rig could not be set up");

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
