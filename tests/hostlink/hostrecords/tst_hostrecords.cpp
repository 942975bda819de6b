/*
 * Plays the host computer's side of the serial link over a pseudo-terminal and checks what the
 * reader answers and what ends up in its database. Before a test, init() builds a test root, opens
 * the database and points the host port at the terminal, so the link under test opens that instead
 * of a real port. exchange() then sends bytes, lets the link poll once and returns the decoded
 * answer frames. The tests compare those frames word by word, unpack the byte images inside them
 * and query the tables directly. Database, link and reader globals are shared state, so set-up and
 * tear-down order matters.
 */
#include "goldenfile.h"
#include "testroot.h"

#include "calibrationbuilder.h"
#include "core/globals.h"
#include "core/littleendian.h"
#include "core/textcodec.h"
#include "core/wordpacking.h"
#include "database/sqloperation.h"
#include "hostframes.h"
#include "hostlink/comobject.h"
#include "hostlink/hostrecordlayout.h"
#include "linkthreads.h"
#include "logcapture.h"
#include "platform/serialportmap.h"
#include "ptypeer.h"
#include "queryrows.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

namespace {

using readertest::HostFrame;
using readertest::HostFrames;

// Calls through these pointers must pass every argument, since default arguments do not apply
// through a function pointer.
constexpr auto frame = &readertest::hostFrame;
constexpr auto decode = &readertest::decodeHostFrames;
constexpr auto packed = &readertest::packedWords;

// The start is counted in words but the length in bytes; the caller must make sure the words from
// first on cover len bytes.
QByteArray unpacked(const QVector<int32_t> &words, int first, int len)
{
    QByteArray bytes(len, '\0');
    unpackWordsToBytes(reinterpret_cast<uint8_t *>(bytes.data()), words.constData() + first, len);
    return bytes;
}

QString textAt(const QByteArray &bytes, int offset, int len)
{
    return GBKToQString(bytes.constData() + offset, len);
}

// Builds one filled result slot. Card type 2 is the case these tests expect to be sent as
// quantitative: value and unit joined into one text, the judgement left blank.
TestRecordStruct result(const QString &sampleId, const QString &time, int card = 0)
{
    TestRecordStruct r;
    QStringToGBK(sampleId, r.SampleID);
    QStringToGBK(QStringLiteral("HCG"), r.TestResult.ItemName);
    QStringToGBK(QStringLiteral("ng/mL"), r.TestResult.ItemUnit);
    QStringToGBK(QStringLiteral("12.5"), r.TestResult.Concentration);
    QStringToGBK(QStringLiteral("Pos"), r.TestResult.JudgeResult);
    r.TestTime = time;
    r.CardType = uint8_t(card);
    r.ItemID = 7;
    r.TestResult.RetValid = 1;
    return r;
}

// Stores one card whose first results slots are filled and returns its id, or -1 when the insert
// fails, so callers test for an id above 0. results must not exceed kResultsPerCard, the size of
// the slot array.
int64_t storeRecord(const QString &sampleId, int results = 1, int cardType = 0,
                    const QString &time = QStringLiteral("2024-03-15 12:30:45"))
{
    TestRecordStruct slots_[kResultsPerCard];
    for (int k = 0; k < results; ++k)
        slots_[k] = result(sampleId, time, cardType);
    const int32_t curve[kCurvePoints] = {};
    int64_t id = 0;
    if (!SqlOperation::addTestRecord(slots_, kResultsPerCard, 0, curve, id))
        return -1;
    return id;
}

} // namespace

Q_DECLARE_METATYPE(HostFrames)

class HostRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fullTransferSendsEveryRecordInPagesNewestFirst();
    void recordImageCarriesSlotsTimeAndQuantitativeText();
    void quantitativeTextFollowsTheItemsDisplayFlags_data();
    void quantitativeTextFollowsTheItemsDisplayFlags();
    void resendSendsFoundIdsWithTheirListIndexIncludingLargeIds();
    void currentTestPacketsAreThreeFrames();
    void calibrationRecordIsStoredOnlyWhenBothFramesOfOneTransferArrived();
    void calibrationRecordReportCodes_data();
    void calibrationRecordReportCodes();
    void uploadedRecordIsStoredWithValueTextAndEmptyCurve();
    void failedUploadStoreAnswersNothingAndWarns();

private:
    // The host sends; the poll runs in a thread of its own while the host side reads, as a long transfer
    // would otherwise fill the line.
    HostFrames exchange(const QByteArray &bytes, int quietMs = 300);

    // Members are destroyed in reverse order of declaration, which matches cleanup(): threads,
    // link, terminal, root. Keep that order when adding one.
    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<readertest::PtyPeer> m_peer;
    std::unique_ptr<ComObject> m_link;
    std::unique_ptr<readertest::LinkThreads> m_linkThreads;
};

// The root must exist before the database is opened in it, and the port override must be in place
// before initCom() opens the port.
void HostRecordsTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    QVERIFY(SqlOperation::openDatabase());
    m_peer = std::make_unique<readertest::PtyPeer>();
    QVERIFY(m_peer->isValid());
    platform::setSerialPortOverride(ComObject::kHostPort, m_peer->slavePath());
    m_link = std::make_unique<ComObject>();
    m_link->setTransferPauseMs(0);
    m_link->setTransport(ComObject::Transport::Serial);
    m_linkThreads = std::make_unique<readertest::LinkThreads>(m_link.get());
    QVERIFY(m_link->initCom());
}

// Takes things down in reverse: the link's threads go before the link they serve, the link before
// the terminal it talks to, and the database is closed before its root goes.
void HostRecordsTest::cleanup()
{
    m_linkThreads.reset();
    m_link.reset();
    m_peer.reset();
    platform::clearSerialPortOverrides();
    SqlOperation::closeDatabase();
    m_root.reset();
}

// An empty result means that the link answered nothing or that the bytes could not be sent.
HostFrames HostRecordsTest::exchange(const QByteArray &bytes, int quietMs)
{
    if (!m_peer->send(bytes))
        return {};
    // Read while the link answers (a long answer would fill the terminal), and keep reading until the link's
    // thread has handled what the poll read: a slow build can pause between pages for longer than the quiet gap.
    // A QThread, like the link's own poll thread.
    std::atomic<bool> answered{false};
    std::unique_ptr<QThread> poll(QThread::create([this, &answered] {
        // The poll only reads the request; the handling may still be running in the link's thread.
        // The flag is therefore set after waiting for that thread, not when onTimer() returns.
        m_link->onTimer();
        readertest::waitForLinkThread(m_link.get());
        answered = true;
    }));
    poll->start();
    QByteArray got;
    QElapsedTimer clock;
    clock.start();
    // One quiet gap does not end the reading. With quietMs at 300, a 400 ms pause between two
    // pages ends one read, but the loop goes on because the flag is still unset. After 60 s it
    // gives up.
    do {
        got += m_peer->takeUntilQuiet(quietMs, quietMs);
    } while (!answered && clock.elapsed() < 60000);
    // The thread's function refers to the local flag, and a QThread must not be destroyed while
    // running, so it has to finish before this function returns.
    poll->wait();
    // Picks up bytes written between the last read of the loop and the moment the flag was set.
    return decode(got + m_peer->takeUntilQuiet(50, 300));
}

// Seven records at three to a page give pages of 3, 3 and 1. The nine frames are the count, seven
// records and an empty closing frame. All the records carry the same time, so newest first means
// last stored first here.
void HostRecordsTest::fullTransferSendsEveryRecordInPagesNewestFirst()
{
    constexpr int kRecords = 7;
    for (int i = 0; i < kRecords; ++i)
        QVERIFY(storeRecord(QStringLiteral("S%1").arg(i)) > 0);
    m_link->setRecordPageSize(3); // three pages, the last one short

    const HostFrames frames = exchange(frame(ComObject::kHostRecords, 8, {}));
    QCOMPARE(frames.size(), kRecords + 2);
    QCOMPARE(frames.first().cmd, 8);
    QCOMPARE(frames.first().id, 1);
    QCOMPARE(frames.first().words, QVector<int32_t>{kRecords});
    for (int i = 0; i < kRecords; ++i) {
        const HostFrame &f = frames[1 + i];
        QCOMPARE(f.id, 10);
        QCOMPARE(f.words.size(), ComObject::kRecordFrameWords);
        // The word after the packed image is the position in the list, which runs on across pages.
        // Frame 1 has index 0 and S6, frame 7 has index 6 and S0.
        QCOMPARE(f.words.last(), i);
        const QByteArray image = unpacked(f.words, 0, hostrecord::kCombineSize);
        QCOMPARE(textAt(image, 0, 20), QStringLiteral("S%1").arg(kRecords - 1 - i));
    }
    QCOMPARE(frames.last().id, 5);
    QVERIFY(frames.last().words.isEmpty());
}

void HostRecordsTest::recordImageCarriesSlotsTimeAndQuantitativeText()
{
    QVERIFY(storeRecord(QStringLiteral("Q1"), 2, 2) > 0);
    const HostFrames frames = exchange(frame(ComObject::kHostRecords, 8, {}));
    QCOMPARE(frames.size(), 3);
    const QByteArray image = unpacked(frames[1].words, 0, hostrecord::kCombineSize);
    for (int k = 0; k < kResultsPerCard; ++k) {
        const int slot = hostrecord::kItemSize * k;
        // The flag is inverted on the line: a slot stored with RetValid 1 is sent as 0, and the
        // three unfilled slots as 1.
        QCOMPARE(int(uint8_t(image[slot + 0xCA])), k < 2 ? 0 : 1);
        // The same value is expected in every slot, the unfilled ones included.
        QCOMPARE(readU32le(image, std::size_t(slot + 0xCC)), 954124205u);
    }
    QCOMPARE(textAt(image, 0x70, 15), QString()); // judgement of a quantitative slot 0 is zero
    // The attachment follows directly after the item slots, so its offsets are relative to this
    // point. The text field at 0xE6 is 20 bytes long and ends right before the card type at 0xFA.
    const int attach = hostrecord::kItemsSize;
    QCOMPARE(textAt(image, attach + 0xE6, 20), QStringLiteral("12.5ng/mL"));
    QCOMPARE(int(uint8_t(image[attach + 0xFA])), 2);
    QCOMPARE(textAt(image, attach + 0x50, 20), QString());
    // The full comparison covers the bytes not checked by offset above; hex text makes a mismatch
    // readable.
    QCOMPARE(image.toHex(' '), readertest::goldenFile("hostlink/record-1616.bin", image).toHex(' '));
}

// The second row keeps a concentration in the record, so an empty field there can only come from
// the display flag. In the third there is no concentration, and the invalid summary supplies the
// text.
void HostRecordsTest::quantitativeTextFollowsTheItemsDisplayFlags_data()
{
    QTest::addColumn<QString>("concentration");
    QTest::addColumn<int>("dispIndex");
    QTest::addColumn<int>("summary");
    QTest::addColumn<QString>("sent");
    QTest::newRow("shown") << "12.5" << 0 << int(kSummaryNegative) << "12.5ng/mL";
    QTest::newRow("hidden, text left in place") << "12.5" << int(kDispNoConcentration) << int(kSummaryNegative) << "";
    QTest::newRow("hidden, failed test") << "" << int(kDispNoConcentration) << int(kSummaryInvalid) << "Invalid";
}

void HostRecordsTest::quantitativeTextFollowsTheItemsDisplayFlags()
{
    QFETCH(QString, concentration);
    QFETCH(int, dispIndex);
    QFETCH(int, summary);
    QFETCH(QString, sent);
    TestRecordStruct first = result(QStringLiteral("Q1"), QStringLiteral("2024-03-15 12:30:45"), 2);
    QStringToGBK(concentration, first.TestResult.Concentration);
    first.TestResult.DispIndex = uint8_t(dispIndex);
    // recordAttach() is called directly, without link or database; the summary code reaches it
    // through PetType.
    first.CusInfo.PetType = uint8_t(summary);
    const hostrecord::AttachBytes attach = hostrecord::recordAttach(first);
    QCOMPARE(textAt(QByteArray(reinterpret_cast<const char *>(attach.data()), int(attach.size())), 0xE6, 20), sent);
}

void HostRecordsTest::resendSendsFoundIdsWithTheirListIndexIncludingLargeIds()
{
    const int64_t first = storeRecord(QStringLiteral("A"));
    QVERIFY(first > 0);
    // SQLite adds a table's row to sqlite_sequence with the first insert, so a record has to be
    // stored before this update can take effect. The next id is 70001, which no longer fits 16
    // bits: cut down, it would be 4465.
    QCOMPARE(readertest::queryRows("update sqlite_sequence set seq = 70000 where name = 'TestRecord'"), QStringList());
    const int64_t large = storeRecord(QStringLiteral("B"));
    QCOMPARE(large, int64_t(70001));

    // The first word is the number of ids that follow. Id 999 does not exist: it gets no frame,
    // but it keeps its place, so the records found arrive with indexes 0 and 2. The opening frame
    // still reports the 3 requested.
    const QVector<int32_t> request{3, int32_t(large), 999, int32_t(first)};
    const HostFrames frames = exchange(frame(ComObject::kHostRecords, 7, request));
    QCOMPARE(frames.size(), 4);
    QCOMPARE(frames[0].id, 12);
    QCOMPARE(frames[0].words, QVector<int32_t>{3});
    QCOMPARE(frames[1].words.last(), 0);
    QCOMPARE(textAt(unpacked(frames[1].words, 0, hostrecord::kCombineSize), 0, 20), QStringLiteral("B"));
    QCOMPARE(frames[2].words.last(), 2);
    QCOMPARE(textAt(unpacked(frames[2].words, 0, hostrecord::kCombineSize), 0, 20), QStringLiteral("A"));
    QCOMPARE(frames[3].id, 11);
}

void HostRecordsTest::currentTestPacketsAreThreeFrames()
{
    g_DataEngine.data_CurMulCardTest = 3;
    // A reference to the global array, so the slots filled below are what the link sends.
    TestRecordStruct(&card)[kResultsPerCard] = g_CurRecordInfo[3];
    for (int k = 0; k < kResultsPerCard; ++k) {
        card[k] = result(QStringLiteral("C%1").arg(k), QStringLiteral("2024-03-15 12:30:45"), 2);
        card[k].TestResult.RetValid = k < 2 ? 1 : 0; // slots 2..4 hold an earlier test
    }
    card[0].CTPos[1] = 123;
    card[0].CTRealPos[5] = 456;
    for (int i = 0; i < kCurvePoints; ++i)
        g_DataEngine.data_lastCurve[i] = 0x1000000 + i; // only the low 24 bits travel

    emit m_link->PostMessage(ComObject::kMsgTestData, 1, 0);
    const HostFrames frames = decode(m_peer->takeUntilQuiet(300));
    QCOMPARE(frames.size(), 3);
    QCOMPARE(frames[0].cmd, 55);
    // Twelve position words come first, then the five item slots: 1360 bytes at three to a word
    // need 454 words, which makes 466.
    QCOMPARE(frames[0].words.size(), 466);
    QCOMPARE(frames[0].words[1], 123);
    QCOMPARE(frames[0].words[11], 456);
    const QByteArray items = unpacked(frames[0].words, 12, hostrecord::kItemsSize);
    for (int k = 0; k < kResultsPerCard; ++k) {
        const int slot = hostrecord::kItemSize * k;
        QCOMPARE(textAt(items, slot, 20), QStringLiteral("C%1").arg(k));
        QCOMPARE(int(uint8_t(items[slot + 0xCA])), k < 2 ? 0 : 1);
        QCOMPARE(textAt(items, slot + 0x70, 15), QString());
    }
    const QByteArray firstItem = items.left(hostrecord::kItemSize);
    QCOMPARE(firstItem.toHex(' '), readertest::goldenFile("hostlink/item-272.bin", firstItem).toHex(' '));
    QCOMPARE(frames[1].cmd, 46);
    QCOMPARE(frames[1].words.size(), 84);
    const QByteArray attachment = unpacked(frames[1].words, 0, hostrecord::kAttachSize);
    QCOMPARE(textAt(attachment, 0xE6, 20), QStringLiteral("12.5ng/mL"));
    QCOMPARE(attachment.toHex(' '), readertest::goldenFile("hostlink/attach-252.bin", attachment).toHex(' '));
    QCOMPARE(frames[2].cmd, 0);
    QCOMPARE(frames[2].words.size(), kCurvePoints);
    // Point 7 was set to 0x1000007; bit 24 is lost in packing and 7 arrives.
    QCOMPARE(frames[2].words[7], 7);
}

// The second frame is sent both before and after the first. Only the later copy completes the
// record, which shows that an early one is not kept for a transfer opened afterwards.
void HostRecordsTest::calibrationRecordIsStoredOnlyWhenBothFramesOfOneTransferArrived()
{
    const QVector<int32_t> words =
        packed(readertest::CalibrationBuilder::typical(calrecord::kLayout0508).item(31).bytes());
    QCOMPARE(words.size(), ComObject::kCaliRecordWords);
    const QByteArray first = frame(ComObject::kHostCaliRecord, 0, words.mid(0, 1023));
    const QByteArray second = frame(ComObject::kHostCaliRecord, 1, words.mid(1023));

    // Out of order: id 1 of no transfer, then id 0 opens one that is not complete yet.
    QVERIFY(exchange(second, 100).isEmpty());
    QVERIFY(exchange(first, 100).isEmpty());
    QCOMPARE(readertest::queryRows("select count(*) from CalDataTable where itemID = 31"), QStringList{"0"});

    // The spy records in the thread that emits. Its count can be read after exchange() because
    // that has waited for the link's thread.
    QSignalSpy imported(m_link.get(), &ComObject::revImportItemInfo);
    const HostFrames frames = exchange(second);
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames[0].cmd, ComObject::kAnswerResult);
    QCOMPARE(frames[0].id, 2);
    QCOMPARE(frames[0].words, QVector<int32_t>{1});
    QCOMPARE(imported.count(), 1);
    QCOMPARE(readertest::queryRows("select count(*) from CalDataTable where itemID = 31"), QStringList{"1"});
}

// Commands 11 and 14 report a refused record under different answer ids, 2 and 1. An answerId of
// -1 stands for no answer at all. Each bad record departs from the good one in one respect: its
// first byte, a byte changed without correcting the sum, or the factory id.
void HostRecordsTest::calibrationRecordReportCodes_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("answerId");
    QTest::addColumn<int>("boardWrites");

    const QByteArray good = readertest::CalibrationBuilder::typical(calrecord::kLayout0508).item(32).bytes();
    QByteArray notQz = good;
    notQz[0] = 'X';
    QByteArray badSum = good;
    badSum[100] = char(badSum[100] + 1);
    const QByteArray foreign =
        readertest::CalibrationBuilder::typical(calrecord::kLayout0508).item(32).factoryId(4711).bytes();

    QTest::newRow("11 not QZ") << 11 << notQz << 2 << 0;
    QTest::newRow("11 byte sum") << 11 << badSum << 2 << 0;
    QTest::newRow("11 foreign factory") << 11 << foreign << 2 << 0;
    QTest::newRow("14 not QZ") << 14 << notQz << 1 << 0;
    QTest::newRow("14 foreign factory") << 14 << foreign << 1 << 0;
    QTest::newRow("14 good goes to the card") << 14 << good << -1 << 1;
}

// The first frame must stay unanswered in every row; the verdict comes only after the second. A
// refusal carries the value 0, where a successful import answers 1. No row may leave the item in
// the calibration table, not even the good record, which goes to the card buffer and causes one
// board message.
void HostRecordsTest::calibrationRecordReportCodes()
{
    QFETCH(int, cmd);
    QFETCH(QByteArray, record);
    QFETCH(int, answerId);
    QFETCH(int, boardWrites);
    QSignalSpy board(m_link.get(), &ComObject::postBoardMessage);
    const QVector<int32_t> words = packed(record);
    QVERIFY(exchange(frame(cmd, 0, words.mid(0, 1023)), 100).isEmpty());
    const HostFrames frames = exchange(frame(cmd, 1, words.mid(1023)));
    if (answerId < 0) {
        QVERIFY(frames.isEmpty());
        QCOMPARE(g_DataEngine.data_sdSource.load(), 1);
        QVERIFY(std::equal(record.cbegin(), record.cbegin() + 2, g_DataEngine.data_sdBuffer));
    } else {
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames[0].cmd, ComObject::kAnswerResult);
        QCOMPARE(frames[0].id, answerId);
        QCOMPARE(frames[0].words, QVector<int32_t>{0});
    }
    QCOMPARE(board.count(), boardWrites);
    QCOMPARE(readertest::queryRows("select count(*) from CalDataTable where itemID = 32"), QStringList{"0"});
}

// The value 0.05 lies below 0.1, so the stored text is <0.10 rather than the number.
void HostRecordsTest::uploadedRecordIsStoredWithValueTextAndEmptyCurve()
{
    // A marker in the current card's curve: if the store copied that curve, 999 would show up
    // below instead of 0.
    g_CurveData[g_DataEngine.data_CurMulCardTest].CurveData[0] = 999; // never taken for an upload
    QVERIFY(exchange(frame(ComObject::kHostTestRecord, 0, readertest::uploadRecordWords(0.05f, 0.1f, 10.0f, 2, 3)), 150)
                .isEmpty());
    QCOMPARE(readertest::queryRows("select rd.SampleID, rd.TestTime, rd.ItemLineNum, rdex.ItemName, "
                                   "rdex.Concentration from TestRecord rd join TestRecordEx rdex "
                                   "on rdex.id = rd.id"),
             QStringList{"UP-1|2024-03-15 12:30:45|3|CRP|<0.10"});
    int32_t curve[kCurvePoints];
    // The upload is the first record in this test's database, hence id 1.
    SqlOperation::selectRecordCurve(1, curve);
    QCOMPARE(curve[0], 0);
}

void HostRecordsTest::failedUploadStoreAnswersNothingAndWarns()
{
    // With the second table gone, storing fails part way. The count at the end checks that no row
    // is left behind in TestRecord either.
    QCOMPARE(readertest::queryRows("drop table TestRecordEx"), QStringList());
    readertest::LogCapture log;
    // An answer of command 26 id 2 would tell the host that a calibration import failed.
    const HostFrames frames =
        exchange(frame(ComObject::kHostTestRecord, 0, readertest::uploadRecordWords(1.0f, 0.1f, 10.0f, 1, 0)));
    QCOMPARE(frames.size(), 0);
    QVERIFY2(log.warnings().contains(QLatin1String("storing the uploaded test record failed")),
             qPrintable(log.warnings()));
    QCOMPARE(readertest::queryRows("select count(*) from TestRecord"), QStringList{"0"});
}

READER_CORE_TEST_MAIN(HostRecordsTest)
#include "tst_hostrecords.moc"
