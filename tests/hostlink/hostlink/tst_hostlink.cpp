/*
 * Tests the link to a host computer from the outside: frames go in through a pseudo-terminal or a
 * local TCP socket, and what comes back is decoded and compared. Each test gets a fresh link, a
 * board object without a board and engine data filled with known marker values, so a changed byte
 * shows and so does one left alone. On the serial path startSerial must run first. After it
 * deliver sends bytes, polls once and waits for the link's thread, and then answers or
 * answersBeforeRecord collects the output. Messages meant for the board are recorded by a signal
 * spy, while effects on stored data are read straight from the global engine objects.
 */
#include "testroot.h"

#include "boardlink/canobject.h"
#include "calibrationbuilder.h"
#include "core/globals.h"
#include "core/littleendian.h"
#include "core/wordpacking.h"
#include "hostframes.h"
#include "hostlink/comobject.h"
#include "hostlink/shareduart.h"
#include "linkthreads.h"
#include "logcapture.h"
#include "peripherals/listhread.h"
#include "platform/serialportmap.h"
#include "platform/threadhandover.h"
#include "ptypeer.h"
#include "testfiles.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using readertest::HostFrame;
using readertest::HostFrames;

// A board-link message: msg, wparam, lparam.
using BoardPost = QVector<int>;
using BoardPosts = QVector<BoardPost>;

// These are plain function pointers, so default arguments of the helpers are not available through
// them; a call such as frame(cmd, id, {}) has to pass each argument.
constexpr auto frame = &readertest::hostFrame;
constexpr auto decode = &readertest::decodeHostFrames;
constexpr auto packed = &readertest::packedWords;

// Builds words that differ from one another, so a word stored in the wrong place shows up by its
// value: sequence(1, 29) gives 1 to 29, and the word at index k is k + 1. A count of 0 gives an
// empty list.
QVector<int32_t> sequence(int first, int count)
{
    QVector<int32_t> words;
    for (int k = 0; k < count; ++k)
        words << first + k;
    return words;
}

// A verification record of `size` bytes with a correct or a spoilt byte sum.
QByteArray verificationRecord(int size, uint16_t version, int sumError)
{
    QByteArray record(size, '\0');
    record[0] = 'Q';
    record[1] = 'C';
    record[2] = char(version & 0xFF);
    record[3] = char(version >> 8);
    // The filler depends on the position, so shifted or swapped bytes are noticed. It stops four
    // bytes before the end, where the sum goes: for 76 bytes it fills 4 to 71 and the sum takes 72
    // to 75.
    for (int i = 4; i < size - 4; ++i)
        record[i] = char(uint8_t(i * 7 + 1));
    uint32_t sum = 0;
    for (int i = 0; i < size - 4; ++i)
        sum += uint8_t(record[i]);
    // The error is added after the real sum is taken, so 0 gives a valid record and 1 a record
    // whose contents are right but whose sum is one too high.
    sum += uint32_t(sumError);
    // The sum is stored with its lowest byte first, the same order as the version above.
    for (int b = 0; b < 4; ++b)
        record[size - 4 + b] = char((sum >> (8 * b)) & 0xFF);
    return record;
}

// The nine fields the clock stand-in receives: sec, min, hour, mday, mon (0..11), year - 1900, ...
QVector<int32_t> clockFields(const QByteArray &bytes)
{
    QVector<int32_t> fields;
    // Fewer than four bytes left at the end are dropped, so the untouched four-byte clock file
    // would come out as one field, not nine.
    for (int i = 0; i + 4 <= bytes.size(); i += 4)
        fields << readI32le(bytes, std::size_t(i));
    return fields;
}

// Builds the expected fields from an ordinary date: 2038-02-28 23:59:59 becomes 59, 59, 23, 28, 1,
// 138, 0, 0, 0, with the month counted from 0 and the year from 1900.
QVector<int32_t> clockOf(int year, int month, int day, int hour, int min, int sec)
{
    return {sec, min, hour, day, month - 1, year - 1900, 0, 0, 0};
}

// Names the stored state a row of hostCommandEffects has to leave behind, beyond its answers and
// board messages. It travels through the data table as an int and is cast back in the switch
// there, so a new value needs its own case or the row checks no stored state.
enum Check
{
    NoCheck,
    ConstentBase,
    ConstentExt,
    ConstentFull,
    ConstentUntouched,
    PcRequestConstent,
    StartMeasurement,
    Clock,
    ClockUntouched,
    ReCalculated,
    ReCalculateUntouched,
    ProductText,
    NoProductText,
    MotorParams,
    VerificationStored,
    MotorIndexRequested,
    BoardInfoStored,
};

// Marker for data a command must not change. As it fills byte arrays, a 32-bit value read from an
// untouched place is 0x55555555 and a 16-bit one 0x5555.
constexpr int kUntouched = 0x55;

} // namespace

// Needed for addColumn and QFETCH to carry these lists through QVariant. The macro has to stand at
// global scope, so it comes after the unnamed namespace.
Q_DECLARE_METATYPE(HostFrames)
Q_DECLARE_METATYPE(BoardPosts)

class HostLinkTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void serialFramesReachHandlerSplitAndDoubled();
    void updateModeDivertsSerialBytesToRing();
    void hostCommandEffects_data();
    void hostCommandEffects();
    void calibrationRecordGoesOutIn1023And343Words();
    void screenshotIsSentInChunksOnceSaved();
    void screenshotFailureSendsNothing();
    void boardRepliesForTheHostAreAnswered();
    void resendListTakesFullIdsAndClampsCount_data();
    void resendListTakesFullIdsAndClampsCount();
    void tcpFramesReachHandlerAndAnswersReturn();
    void tcpReconnectsAfterAddressChange();
    void tcpWriteStopsAtFailedConnect();

private:
    void startSerial();
    void deliver(const QByteArray &bytes);
    HostFrames answers(int quietMs = 150, int timeoutMs = 5000);
    bool answersBeforeRecord(int count, HostFrames *before);
    BoardPosts boardPosts() const;
    void resetEngine();

    // Built anew by init and released by cleanup in an order that matters there; keep both in step
    // when adding a member.
    std::unique_ptr<readertest::TestRoot> m_root;
    // Filled by startSerial only. It stays null in the network tests, so deliver, answers and
    // answersBeforeRecord may not be used there.
    std::unique_ptr<readertest::PtyPeer> m_peer;
    std::unique_ptr<CanObject> m_board;
    std::unique_ptr<QSignalSpy> m_boardSpy;
    std::unique_ptr<ComObject> m_link;
    std::unique_ptr<readertest::LinkThreads> m_linkThreads;
};

void HostLinkTest::initTestCase()
{
    // recvProductInfo carries this type. It is registered before the first test, because queued
    // connections and QSignalSpy look argument types up at run time.
    qRegisterMetaType<HostWords>("HostWords");
}

void HostLinkTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    // Four marker bytes stand in for the clock device. A set clock leaves nine 32-bit fields
    // instead, so a test can tell whether the clock was written at all.
    QVERIFY(readertest::writeFileBytes(m_root->file("/dev/rtc0"), QByteArray(4, char(kUntouched))));
    resetEngine();
    // The board link as the worker set-up wires it, with no board behind it (its sends fail and warn): the
    // messages posted to it are what counts.
    m_board = std::make_unique<CanObject>(-1, std::function<int()>(), CanObject::TickSource::Caller);
    // The spy watches the board object rather than the link, so a message counts only once it has
    // passed through the connection made below.
    m_boardSpy = std::make_unique<QSignalSpy>(m_board.get(), &CanObject::PostMessage);
    m_link = std::make_unique<ComObject>();
    m_link->setTransport(ComObject::Transport::Serial);
    // Both connections are of the automatic type, which picks direct or queued delivery when the
    // signal is emitted. Messages from the link's thread are therefore queued for the board object
    // here and need this thread to process its events.
    connect(m_link.get(), &ComObject::postBoardMessage, m_board.get(), &CanObject::PostMessage);
    connect(m_board.get(), &CanObject::postHostMessage, m_link.get(), &ComObject::PostMessage);
    // The threads come last, when the transport and the connections are in place, so nothing runs
    // on a link that is half set up.
    m_linkThreads = std::make_unique<readertest::LinkThreads>(m_link.get());
}

void HostLinkTest::cleanup()
{
    // The threads are stopped before the link they work on is destroyed, and the spy goes before
    // the board object it watches. The port override and the test root go last, as the objects
    // above may still use them while closing.
    m_linkThreads.reset();
    m_link.reset();
    m_boardSpy.reset();
    m_board.reset();
    m_peer.reset();
    platform::clearSerialPortOverrides();
    m_root.reset();
}

// Puts the global engine data into a known state. These objects outlive a test, so without this a
// value stored by one row could make the next one pass or fail wrongly.
void HostLinkTest::resetEngine()
{
    CDataEngine &e = g_DataEngine;
    std::fill(std::begin(e.data_ConstentParams), std::end(e.data_ConstentParams), uint8_t(kUntouched));
    // The channel gets a value of its own, 7, because the accepted constants set it to 0; a 7
    // found afterwards shows that the command was ignored.
    writeI32le(e.data_ConstentParams, constentblock::kChannelSelect, 7);
    for (int i = 0; i < kConstentReplyCopySize; ++i)
        e.data_constentReplyCopy[i] = uint8_t(200 + i);
    std::fill(std::begin(e.data_TestMotorParams), std::end(e.data_TestMotorParams), uint8_t(kUntouched));
    std::fill(std::begin(e.data_sdBuffer), std::end(e.data_sdBuffer), uint8_t(kUntouched));
    // This array holds ints, so an untouched entry is 0x55 itself and not the marker repeated in
    // four bytes.
    std::fill(std::begin(e.data_lastCurve), std::end(e.data_lastCurve), kUntouched);
    for (int i = 0; i < kCodeCurvePoints; ++i)
        e.data_codeCurve[i] = 5000 + i;
    e.data_codeValue = 4321;
    for (int i = 0; i < 48; ++i)
        e.data_devInfo[i] = uint8_t(i < 8 ? 0xA0 + i : 0);
    std::copy_n("0123456789ABCDEF", 16, e.data_deviceIdText);
    e.data_BoardInfo = BoardInfo();
    e.data_PCCMD = 0;
    e.data_sdSource = 0;
    // The two records differ in layout: the selected item has 0508 and the running one 0408. A
    // re-calculation that takes over the selected record is therefore visible from the running
    // version alone.
    CalibrationLoadStatus status;
    QVERIFY(g_EntireParams.setCalibrationStruct(readertest::CalibrationBuilder::typical(calrecord::kLayout0508).bytes(),
                                                true, &status));
    QVERIFY(g_EntireParamsOut.setCalibrationStruct(
        readertest::CalibrationBuilder::typical(calrecord::kLayout0408).bytes(), true, &status));
}

// Opens the link on the slave end of a pseudo-terminal, with the test holding the other end. The
// override has to be set before initCom, which opens the port by its usual name.
void HostLinkTest::startSerial()
{
    m_peer = std::make_unique<readertest::PtyPeer>();
    QVERIFY(m_peer->isValid());
    platform::setSerialPortOverride(ComObject::kHostPort, m_peer->slavePath());
    QVERIFY(m_link->initCom());
}

// The host sends; one poll (the timer thread's work) reads what came, and the link's thread handles it.
void HostLinkTest::deliver(const QByteArray &bytes)
{
    QVERIFY(m_peer->send(bytes));
    // The poll is made by hand, so a test decides how many bytes one read can find. Two calls of
    // deliver make two reads, which is how a split frame is tested.
    m_link->onTimer();
    readertest::waitForLinkThread(m_link.get());
    // What the handler emitted to objects of this thread (the board link's messages).
    QCoreApplication::sendPostedEvents();
}

// Collects output until the line has been quiet for quietMs or timeoutMs is over. Tests that
// expect no answer pass shorter times, since they have to sit the wait out.
HostFrames HostLinkTest::answers(int quietMs, int timeoutMs)
{
    return decode(m_peer->takeUntilQuiet(quietMs, timeoutMs));
}

// Asks for the calibration record and takes what the link sent before the record's two frames, which are to come
// after `count` frames. The link handles the host's frames in order, so what a command answers comes before them,
// and one it leaves unanswered needs no wait for silence. The record is an answer no other command gives. False
// when the record did not come in time.
bool HostLinkTest::answersBeforeRecord(int count, HostFrames *before)
{
    deliver(frame(ComObject::kHostCaliStruct, 0, {}));
    const auto endsWithRecord = [](const HostFrames &frames) {
        const int n = frames.size();
        return n >= 2 && frames[n - 2].cmd == ComObject::kHostCaliStruct && frames[n - 2].id == 0 &&
               frames[n - 1].cmd == ComObject::kHostCaliStruct && frames[n - 1].id == 1;
    };
    QByteArray bytes;
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        // Bytes are gathered and decoded again from the start after each read, because a read can
        // end in the middle of a frame.
        bytes += m_peer->take(1, int(deadline.remainingTime()));
        *before = decode(bytes);
        // More than count answers are accepted here on purpose: a surplus frame stays in the list
        // and fails the caller's size comparison. With two answers due, at least four frames must
        // have come, the last two being the record.
        if (before->size() >= count + 2 && endsWithRecord(*before)) {
            before->resize(before->size() - 2);
            return true;
        }
    }
    return false;
}

// Turns the recorded signals into plain number lists, in the order they arrived, so that a
// missing, surplus or misplaced message fails one comparison.
BoardPosts HostLinkTest::boardPosts() const
{
    BoardPosts posts;
    for (const QList<QVariant> &args : *m_boardSpy)
        posts << BoardPost{args[0].toInt(), args[1].toInt(), args[2].toInt()};
    return posts;
}

void HostLinkTest::serialFramesReachHandlerSplitAndDoubled()
{
    startSerial();
    const QByteArray ping = frame(ComObject::kHostPing, 0, {});
    deliver(ping.left(3));
    // Three bytes are no complete frame, so nothing may be answered yet; the link has to keep them
    // until the rest arrives.
    QVERIFY(answers(100, 300).isEmpty());
    deliver(ping.mid(3));
    HostFrames got = answers();
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].cmd, 1);
    QCOMPARE(got[0].words, QVector<int32_t>({0}));

    // Two frames in one read, with noise and a frame with a bad checksum between them.
    QByteArray bad = frame(ComObject::kHostPing, 0, {});
    // Flipping one bit of the last byte spoils the checksum and leaves the length as it was.
    bad[bad.size() - 1] = char(bad[bad.size() - 1] ^ 0x01);
    deliver(ping + QByteArray("\x01\x02", 2) + bad + ping);
    got = answers();
    // Two answers for three pings: the spoilt one gets none, and neither it nor the noise may
    // swallow the good frame behind it.
    QCOMPARE(got.size(), 2);
    QCOMPARE(got[1].cmd, 1);
}

void HostLinkTest::updateModeDivertsSerialBytesToRing()
{
    startSerial();
    m_link->setUpdating(true);
    const QByteArray ping = frame(ComObject::kHostPing, 0, {});
    deliver(ping);
    QVERIFY(answers(100, 300).isEmpty());
    char buf[64];
    // The bytes come out exactly as sent, frame header and checksum included, since in this mode
    // they are not parsed.
    QCOMPARE(m_link->readUpdateBytes(buf, sizeof buf), ping.size());
    QCOMPARE(QByteArray(buf, ping.size()), ping);
    m_link->setUpdating(false);
    deliver(ping);
    // One answer, not two: the ping taken while updating is not handled later, once normal parsing
    // is back.
    QCOMPARE(answers().size(), 1);
}

// Each row gives a command, its id and words, then the board messages and answers due and the
// stored state to check. Rows with a word count one too low stand beside the accepted ones to fix
// the lower limits.
void HostLinkTest::hostCommandEffects_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("id");
    QTest::addColumn<QVector<int32_t>>("words");
    QTest::addColumn<BoardPosts>("posts");
    QTest::addColumn<HostFrames>("replies");
    QTest::addColumn<int>("check");

    const BoardPosts none;
    const HostFrames silent;

    QTest::newRow("1 ping") << 1 << 0 << QVector<int32_t>() << none << HostFrames{{1, 0, {0}}} << int(NoCheck);
    // The number of words decides how much is stored: 29 words fill the base constants, 36 add the
    // extension values and 39 the remaining ones. The board message tells the first case from the
    // others by its wparam.
    QTest::newRow("3/0 with 29 words: base constants, wparam 0")
        << 3 << 0 << sequence(1, 29) << BoardPosts{{5, 0, 0}} << silent << int(ConstentBase);
    QTest::newRow("3/0 with 36 words: extension values, wparam 1")
        << 3 << 0 << sequence(1, 36) << BoardPosts{{5, 1, 0}} << silent << int(ConstentExt);
    QTest::newRow("3/0 with 39 words: all values")
        << 3 << 0 << sequence(1, 39) << BoardPosts{{5, 1, 0}} << silent << int(ConstentFull);
    QTest::newRow("3/0 with 28 words is ignored")
        << 3 << 0 << sequence(1, 28) << none << silent << int(ConstentUntouched);
    QTest::newRow("3/1 asks the board for the constants")
        << 3 << 1 << QVector<int32_t>() << BoardPosts{{6, 0, 0}} << silent << int(PcRequestConstent);
    QTest::newRow("4 action 15 starts a measurement only")
        << 4 << 0 << QVector<int32_t>{15} << none << silent << int(StartMeasurement);
    QVector<int32_t> codeCurve;
    for (int i = 0; i < kCodeCurvePoints; ++i)
        codeCurve << 5000 + i;
    // The third word, 2, is the selector. The expected values are those resetEngine stored, 5000
    // upwards for the curve and 4321 for the code value.
    QTest::newRow("4 even selector: code curve and code value")
        << 4 << 0 << QVector<int32_t>{7, 0, 2} << none << HostFrames{{42, 0, codeCurve}, {25, 0, {4321}}}
        << int(NoCheck);
    QTest::newRow("4 with two words is ignored") << 4 << 0 << QVector<int32_t>{7, 0} << none << silent << int(NoCheck);
    // Each part is out of range in its own way, and the clock check expects 2038-02-28 23:59:59:
    // the year is held at 2038, the day at the month's last and the time at its highest values.
    QTest::newRow("5 bounds 2041-02-30 25:61:61")
        << 5 << 0 << QVector<int32_t>{2041, 2, 30, 25, 61, 61} << none << silent << int(Clock);
    QTest::newRow("5 with five words is ignored")
        << 5 << 0 << QVector<int32_t>{2024, 2, 3, 4, 5} << none << silent << int(ClockUntouched);
    // The 357 words run from 100 to 456. The first 350 are the curve, 100 to 449, then 450 is the
    // line type and the positions start at 451.
    QTest::newRow("10 re-calculation") << 10 << 0 << sequence(100, 357) << BoardPosts{{30, 0, 0}} << silent
                                       << int(ReCalculated);
    QTest::newRow("10 with 356 words is ignored")
        << 10 << 0 << sequence(100, 356) << none << silent << int(ReCalculateUntouched);
    // Sends the same date as command 5 and expects the same clock, but here the 48 bytes of device
    // information set by resetEngine come back as well.
    QTest::newRow("19 sets the clock and answers the device information")
        << 19 << 0 << QVector<int32_t>{2041, 2, 30, 25, 61, 61} << none
        << HostFrames{{19, 0, packed(QByteArray("\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7") + QByteArray(40, '\0'))}}
        << int(Clock);
    QTest::newRow("32 model name") << 32 << 0 << sequence(1, 17) << none << silent << int(ProductText);
    QTest::newRow("71 with type 5 is ignored") << 71 << 5 << sequence(1, 17) << none << silent << int(NoProductText);
    // Three bytes travel in a word, lowest first, so 16 words fill 48 bytes. The first word
    // 0x010203 puts 3, 2, 1 into bytes 0 to 2, and the last, 0x010212, puts 0x12, 2, 1 into bytes
    // 45 to 47.
    QTest::newRow("34 motor parameters") << 34 << 0 << sequence(0x010203, 16) << BoardPosts{{3, 0, 0}} << silent
                                         << int(MotorParams);
    QTest::newRow("35 verification record 0x0100") << 35 << 0 << packed(verificationRecord(76, 0x0100, 0))
                                                   << BoardPosts{{12, 1, 0}} << silent << int(VerificationStored);
    QTest::newRow("35 verification record 0x0200") << 35 << 0 << packed(verificationRecord(652, 0x0200, 0))
                                                   << BoardPosts{{12, 1, 0}} << silent << int(VerificationStored);
    QTest::newRow("35 with a sum off by one is rejected")
        << 35 << 0 << packed(verificationRecord(76, 0x0100, 1)) << none << HostFrames{{26, 4, {0}}} << int(NoCheck);
    // 26 words carry 78 bytes. That would be enough for a 76-byte record, but version 0x0200 needs
    // 652, so the length has to be judged by the version.
    QTest::newRow("35 of version 0x0200 cut short is rejected")
        << 35 << 0 << packed(verificationRecord(652, 0x0200, 0)).mid(0, 26) << none << HostFrames{{26, 4, {0}}}
        << int(NoCheck);
    // Only the low byte of the word names the block: 0x103 is stored as 3.
    QTest::newRow("41 asks the board for motor block 3")
        << 41 << 0 << QVector<int32_t>{0x103} << BoardPosts{{4, 1, 0}} << silent << int(MotorIndexRequested);
    // The first seven words are flags and the eighth is the value. The 5 and the 9 are there to
    // show that a nonzero flag is stored as 1.
    QTest::newRow("72/0 board information") << 72 << 0 << QVector<int32_t>{1, 0, 5, 0, 0, 9, 1, 0x123456}
                                            << BoardPosts{{35, 0, 0}} << silent << int(BoardInfoStored);
    QTest::newRow("72/1 asks the board") << 72 << 1 << QVector<int32_t>() << BoardPosts{{35, 1, 0}} << silent
                                         << int(NoCheck);
    QTest::newRow("unknown command") << 99 << 0 << sequence(1, 5) << none << silent << int(NoCheck);
}

void HostLinkTest::hostCommandEffects()
{
    QFETCH(int, cmd);
    QFETCH(int, id);
    QFETCH(QVector<int32_t>, words);
    QFETCH(BoardPosts, posts);
    QFETCH(HostFrames, replies);
    QFETCH(int, check);

    startSerial();
    // Both spies must exist before the frame is delivered, because a spy does not see signals
    // emitted earlier.
    QSignalSpy started(m_link.get(), &ComObject::pc_send_action_cmd);
    QSignalSpy product(m_link.get(), &ComObject::recvProductInfo);
    deliver(frame(cmd, id, words));

    HostFrames got;
    // The record request goes out after the command under test, so a command that should stay
    // silent is proved silent without a pause. It must not post to the board itself, as the
    // messages are compared only afterwards.
    QVERIFY2(answersBeforeRecord(replies.size(), &got),
             "the answers due, or the calibration record asked for after them, did not come");
    QCOMPARE(got.size(), replies.size());
    for (int k = 0; k < got.size(); ++k) {
        QCOMPARE(got[k].cmd, replies[k].cmd);
        QCOMPARE(got[k].id, replies[k].id);
        QCOMPARE(got[k].words, replies[k].words);
    }
    QCOMPARE(boardPosts(), posts);

    const CDataEngine &e = g_DataEngine;
    // A reference to the whole array keeps its length in the type, which a pointer would lose.
    const uint8_t(&block)[kConstentParamsSize] = e.data_ConstentParams;
    using namespace constentblock;
    switch (Check(check)) {
    case NoCheck:
        break;
    case ConstentBase:
    case ConstentExt:
    case ConstentFull:
        QCOMPARE(readI32le(block, kChannelSelect), 0);
        QCOMPARE(int(block[4]), 1);
        QCOMPARE(int(block[7]), 9); // word 8
        QCOMPARE(int(block[12]), 8);
        // Gains arrive in thousandths: the word 10 is stored as 0.010. The last base word, 29,
        // lands in entry 4 of the second gain array as 0.029, four bytes per entry.
        QCOMPARE(readF32le(block, kGoldGain), 0.010f);
        QCOMPARE(readF32le(block, kFluConsisGain + 16), 0.029f);
        QCOMPARE(readU32le(block, kGoldGain + 20), 0x55555555u); // entry 5 kept
        // The extension starts with word 30, which a 29-word frame does not hold, so the marker
        // must still be there in the base case. The same goes for the delay, 31, and the flags,
        // 36.
        QCOMPARE(readI32le(block, kMotorStep), check == ConstentBase ? int32_t(0x55555555) : 30);
        QCOMPARE(readI16le(block, kPredelay1), check == ConstentBase ? int16_t(0x5555) : int16_t(31));
        QCOMPARE(readI32le(block, kConfigFlags), check == ConstentBase ? int32_t(0x55555555) : 36);
        // Word 39 is the last of the full set. With 36 words this field has to stay as it was,
        // although the extension was accepted.
        QCOMPARE(readI32le(block, kDualCodeDelay), check == ConstentFull ? 39 : int32_t(0x55555555));
        QCOMPARE(readI32le(block, kLightSource1Type), int32_t(0x55555555));
        break;
    case ConstentUntouched:
        QCOMPARE(readI32le(block, kChannelSelect), 7);
        QCOMPARE(int(block[4]), kUntouched);
        break;
    case PcRequestConstent:
        QCOMPARE(e.data_PCCMD, 1);
        break;
    case StartMeasurement:
        QCOMPARE(started.count(), 1);
        break;
    case Clock:
        QCOMPARE(clockFields(readertest::fileBytes(m_root->file("/dev/rtc0"))), clockOf(2038, 2, 28, 23, 59, 59));
        break;
    case ClockUntouched:
        QCOMPARE(readertest::fileBytes(m_root->file("/dev/rtc0")), QByteArray(4, char(kUntouched)));
        break;
    case ReCalculated: {
        QCOMPARE(e.data_lastCurve[0], 100);
        QCOMPARE(e.data_lastCurve[349], 449);
        const CalibrationRecord running = g_EntireParamsOut.record();
        // The running record began with layout 0408, so finding 0508 shows that the selected item
        // was copied before the line type and positions were put in.
        QCOMPARE(running.version(), calrecord::kLayout0508); // the selected item's record
        // The line type is kept in one byte, so 450 is stored as 450 - 256 = 194.
        QCOMPARE(running.lineType(0), 450 & 0xFF);
        for (int i = 0; i < calrecord::kCtPositions; ++i)
            QCOMPARE(running.ctPos(i), 451 + i);
        QCOMPARE(running.itemID(), g_EntireParams.itemID());
        break;
    }
    case ReCalculateUntouched:
        QCOMPARE(e.data_lastCurve[0], kUntouched);
        QCOMPARE(g_EntireParamsOut.version(), calrecord::kLayout0408);
        break;
    case ProductText:
        QCOMPARE(product.count(), 1);
        QCOMPARE(product[0][0].value<HostWords>(), sequence(1, 17));
        QCOMPARE(product[0][1].toInt(), 1);
        break;
    case NoProductText:
        QCOMPARE(product.count(), 0);
        break;
    case MotorParams:
        QCOMPARE(int(e.data_TestMotorParams[0]), 3);
        QCOMPARE(int(e.data_TestMotorParams[2]), 1);
        QCOMPARE(int(e.data_TestMotorParams[47]), 1);
        QCOMPARE(int(e.data_TestMotorParams[45]), 0x12);
        break;
    case VerificationStored: {
        QCOMPARE(e.data_sdSource.load(), 4);
        // The row does not carry the record itself, so its length is told from the words: 218
        // words hold 654 bytes, which means the long record, while 26 hold 78, which means the
        // short one.
        const QByteArray record(words.size() * 3 >= 652 ? verificationRecord(652, 0x0200, 0)
                                                        : verificationRecord(76, 0x0100, 0));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(e.data_sdBuffer), record.size()), record);
        // The byte behind the record must still hold the marker, which shows that padding from the
        // last word was not written into the buffer.
        QCOMPARE(int(e.data_sdBuffer[record.size()]), kUntouched);
        break;
    }
    case MotorIndexRequested:
        QCOMPARE(int(e.data_TestMotorParams[0]), 3);
        QCOMPARE(e.data_PCCMD, 1);
        break;
    case BoardInfoStored:
        // The length is given because the expected bytes contain zeros, at which a plain string
        // would end.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(e.data_BoardInfo.flags), kBoardInfoFlags),
                 QByteArray("\x01\x00\x01\x00\x00\x01\x01", kBoardInfoFlags));
        QCOMPARE(e.data_BoardInfo.value, 0x123456);
        break;
    }
}

void HostLinkTest::calibrationRecordGoesOutIn1023And343Words()
{
    startSerial();
    deliver(frame(ComObject::kHostCaliStruct, 0, {}));
    const HostFrames got = answers();
    QCOMPARE(got.size(), 2);
    QCOMPARE(got[0].cmd, 40);
    QCOMPARE(got[0].id, 0);
    QCOMPARE(got[0].words.size(), 1023);
    QCOMPARE(got[1].id, 1);
    QCOMPARE(got[1].words.size(), 343);
    // Joining the words of both frames and comparing them with the packed record shows that
    // nothing is lost or repeated where the record is split.
    QCOMPARE(got[0].words + got[1].words, packed(g_EntireParams.toByteArray()));
}

void HostLinkTest::screenshotIsSentInChunksOnceSaved()
{
    startSerial();
    // 6001 bytes are two full chunks of 3000 and one byte more, so the shortest possible last
    // chunk is covered too.
    QByteArray image(6001, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(uint8_t(i * 13));
    std::thread saver;
    // The main window saves the screen in its own thread and reports back; the link waits for that.
    m_link->setScreenshotHook([&] {
        saver = std::thread([&] {
            // The pause makes the link really wait for the result, instead of finding it there
            // already.
            QThread::msleep(50);
            const bool saved = readertest::writeFileBytes(QStringLiteral("image.jpg"), image);
            m_link->screenshotDone(saved);
        });
    });
    deliver(frame(ComObject::kHostScreenshot, 0, {}));
    // Joining relies on deliver having waited for the link's thread: by now the hook has run and
    // the thread exists. It also keeps the captured image and link alive for as long as the thread
    // uses them.
    saver.join();

    const HostFrames got = answers();
    QCOMPARE(got.size(), 4);
    QCOMPARE(got[0].cmd, 70);
    QCOMPARE(got[0].id, 0);
    // The opening frame announces the total of 6001 bytes and the chunk size of 3000, from which
    // the number of data frames follows.
    QCOMPARE(got[0].words, QVector<int32_t>({1, 6001, 3000}));
    QByteArray received;
    const int dataWords[] = {1000, 1000, 1};
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(got[k + 1].id, 1);
        QCOMPARE(got[k + 1].words.size(), 1 + dataWords[k]);
        QCOMPARE(got[k + 1].words[0], k);
        // The last chunk is cut to what is left, 6001 - 6000 = 1 byte; the rest of its single word
        // is padding and must not reach the comparison.
        const int len = std::min(3000, 6001 - 3000 * k);
        QByteArray chunk(len, '\0');
        unpackWordsToBytes(reinterpret_cast<uint8_t *>(chunk.data()), got[k + 1].words.constData() + 1, len);
        received += chunk;
    }
    QCOMPARE(received, image);
}

void HostLinkTest::screenshotFailureSendsNothing()
{
    startSerial();
    // An old picture must not go out when saving the new one failed.
    QVERIFY(readertest::writeFileBytes(QStringLiteral("image.jpg"), QByteArray("stale")));
    // The hook reports the failure before it returns, so the link has to accept a result that
    // arrives before it starts to wait.
    m_link->setScreenshotHook([this] { m_link->screenshotDone(false); });
    deliver(frame(ComObject::kHostScreenshot, 0, {}));
    QVERIFY(answers(100, 300).isEmpty());
}

void HostLinkTest::boardRepliesForTheHostAreAnswered()
{
    startSerial();
    using namespace constentblock;
    uint8_t(&block)[kConstentParamsSize] = g_DataEngine.data_ConstentParams;
    // Each entry of the first array has its own value, 1.5, 2.5 and so on, to tell the entries
    // apart in the answer; the second array is negative throughout.
    for (int k = 0; k < kArrayLength; ++k) {
        writeF32le(block, std::size_t(kGoldGain + 4 * k), 1.5f + float(k));
        writeF32le(block, std::size_t(kFluConsisGain + 4 * k), -1.0f);
    }
    writeI16le(block, kPredelay1, -5);
    writeI32le(block, kLightSource2Type, 0x12);
    writeI32le(block, kLightSource1Type, 0x3456);

    // The board link forwards the replies the host asked for.
    emit m_board->postHostMessage(CanObject::kLinkMsgConstentParams, 0, 0);
    emit m_board->postHostMessage(CanObject::kLinkMsgCardWriteResult, 4, 77);
    HostFrames got = answers();
    // The first message yields four frames, with ids 0, 1, 2 and 9, and the card result yields the
    // fifth.
    QCOMPARE(got.size(), 5);
    QCOMPARE(got[0].cmd, 3);
    QCOMPARE(got[0].id, 0);
    QCOMPARE(got[0].words, packed(QByteArray(reinterpret_cast<const char *>(g_DataEngine.data_constentReplyCopy), 28)));
    QCOMPARE(got[1].id, 1);
    QCOMPARE(got[1].words.size(), 27);
    QCOMPARE(got[1].words[0], 0); // a negative constant goes out as 0
    QCOMPARE(got[1].words[3], 1500);
    // Words have 24 bits, so -5 goes out as 0xFFFFFB.
    QCOMPARE(got[1].words[5], -5 & 0xFFFFFF);
    // Both light source types share one word of 16 bits. Of 0x3456 only the low byte survives,
    // moved up to 0x5600, and with 0x12 the result is 0x5612.
    QCOMPARE(got[1].words[8], ((0x3456 * 256) % 65536) | 0x12);
    // Entry 4 of the first gain array, 5.5, in thousandths.
    QCOMPARE(got[1].words[14], 5500);
    QCOMPARE(got[2].id, 2);
    QCOMPARE(got[2].words, packed(QByteArray("0123456789ABCDEF")));
    QCOMPARE(got[3].id, 9);
    QCOMPARE(got[3].words, QVector<int32_t>(7, 0));
    QCOMPARE(got[4].cmd, 26);
    QCOMPARE(got[4].id, 4);
    QCOMPARE(got[4].words, QVector<int32_t>({77}));
}

void HostLinkTest::resendListTakesFullIdsAndClampsCount_data()
{
    QTest::addColumn<QVector<int32_t>>("words");
    QTest::addColumn<QVector<int32_t>>("ids");
    // The first word is the count and the ids follow. Both ids need more than 16 bits, so a cut to
    // a shorter type would change them.
    QTest::newRow("ids above 16 bits") << QVector<int32_t>{2, 0x12345, 0xFFFFFF} << QVector<int32_t>{0x12345, 0xFFFFFF};
    // The count claims 9 ids but two are present; reading on would run past the end of the frame.
    QTest::newRow("count beyond the frame") << QVector<int32_t>{9, 4, 5} << QVector<int32_t>{4, 5};
    // Braces make a list with the single element 1000, which is the count; parentheses would make
    // a list of 1000 zeros.
    QVector<int32_t> many{1000};
    many += sequence(1, 400);
    QTest::newRow("count beyond the list") << many << sequence(1, ComObject::kResendIdCapacity);
    QTest::newRow("no words") << QVector<int32_t>() << QVector<int32_t>();
}

void HostLinkTest::resendListTakesFullIdsAndClampsCount()
{
    QFETCH(QVector<int32_t>, words);
    QFETCH(QVector<int32_t>, ids);
    QCOMPARE(ComObject::resendRecordIds(HostFrameWords{words.constData(), words.size()}), ids);
}

void HostLinkTest::tcpFramesReachHandlerAndAnswersReturn()
{
    m_link->setTransport(ComObject::Transport::Network);
    QTcpServer host;
    QVERIFY(host.listen(QHostAddress::LocalHost));
    m_link->setServerAddr(QStringLiteral("127.0.0.1"), host.serverPort());

    // A link that is down waits kReconnectWaitTicks + 1 polls, then connects on the next.
    for (int tick = 0; tick <= ComObject::kReconnectWaitTicks; ++tick)
        m_link->onTimer();
    QVERIFY(!m_link->isNetConnected());
    m_link->onTimer();
    QVERIFY(m_link->isNetConnected());
    QVERIFY(host.waitForNewConnection(2000));
    QTcpSocket *peer = host.nextPendingConnection();

    const QByteArray ping = frame(ComObject::kHostPing, 0, {});
    // The pause after the first four bytes lets them arrive alone, so the link has to join a frame
    // from separate reads. The second write then holds the rest, a whole ping and another command.
    peer->write(ping.left(4));
    QVERIFY(peer->waitForBytesWritten(1000));
    QTest::qWait(20);
    // The motor command has no answer for the host. It shows up as a board message, so two frames
    // are expected here and not three.
    peer->write(ping.mid(4) + ping + frame(ComObject::kHostReadMotorParams, 0, {2}));
    QByteArray received;
    // The macro evaluates its expression repeatedly, perhaps once more after it has held. Received
    // bytes are therefore added to the buffer, and a further evaluation does no harm.
    QTRY_VERIFY_WITH_TIMEOUT((peer->waitForReadyRead(50), received += peer->readAll(), decode(received).size() == 2),
                             3000);
    const HostFrames got = decode(received);
    QCOMPARE(got[0].cmd, 1);
    QCOMPARE(got[1].cmd, 1);
    QTRY_COMPARE(boardPosts(), BoardPosts({{4, 1, 0}}));

    // Bytes from another thread go through the link's thread.
    QVERIFY(m_link->sendFrame(ComObject::kAnswerResult, 2, QVector<int32_t>{1}.constData(), 1));
    received.clear();
    QTRY_VERIFY_WITH_TIMEOUT((peer->waitForReadyRead(50), received += peer->readAll(), decode(received).size() == 1),
                             3000);
    QCOMPARE(decode(received)[0].cmd, 26);
    QCOMPARE(decode(received)[0].words, QVector<int32_t>({1}));
}

void HostLinkTest::tcpReconnectsAfterAddressChange()
{
    m_link->setTransport(ComObject::Transport::Network);
    QTcpServer first;
    QTcpServer second;
    QVERIFY(first.listen(QHostAddress::LocalHost));
    QVERIFY(second.listen(QHostAddress::LocalHost));
    m_link->setServerAddr(QStringLiteral("127.0.0.1"), first.serverPort());
    // This covers the whole wait and the connecting poll, one round more than the loop that stops
    // just short of the connection.
    for (int tick = 0; tick <= ComObject::kReconnectWaitTicks + 1; ++tick)
        m_link->onTimer();
    QVERIFY(m_link->isNetConnected());
    QVERIFY(first.waitForNewConnection(2000));
    QTcpSocket *old = first.nextPendingConnection();

    m_link->setServerAddr(QStringLiteral("127.0.0.1"), second.serverPort());
    // The change of address must drop the open connection at once, without waiting for a poll.
    QVERIFY(!m_link->isNetConnected());
    // The state is asked first, because waitForDisconnected returns false for a socket that has
    // already closed.
    QTRY_VERIFY(old->state() == QAbstractSocket::UnconnectedState || old->waitForDisconnected(50));
    // The wait starts again after the change, so the same number of polls is needed as for the
    // first connection.
    for (int tick = 0; tick <= ComObject::kReconnectWaitTicks + 1; ++tick)
        m_link->onTimer();
    QVERIFY(m_link->isNetConnected());
    QVERIFY(second.waitForNewConnection(2000));
    QTcpSocket *peer = second.nextPendingConnection();
    peer->write(frame(ComObject::kHostPing, 0, {}));
    QByteArray received;
    QTRY_VERIFY_WITH_TIMEOUT((peer->waitForReadyRead(50), received += peer->readAll(), decode(received).size() == 1),
                             3000);
}

void HostLinkTest::tcpWriteStopsAtFailedConnect()
{
    m_link->setTransport(ComObject::Transport::Network);
    m_link->setNetTimeoutMs(200);
    QTcpServer gone;
    QVERIFY(gone.listen(QHostAddress::LocalHost));
    // Listening and closing again gives a port number on which nothing listens any more, so that
    // connecting to it is refused. The number has to be read before close.
    const quint16 port = gone.serverPort();
    gone.close();
    m_link->setServerAddr(QStringLiteral("127.0.0.1"), port);

    // The calibration record is two frames: a refused connect ends the transfer after one attempt.
    readertest::LogCapture log;
    // The handler is called directly in the link's own thread, with a hand-made state in place of
    // a parsed frame, since no host is connected that could send one.
    platform::runInThreadOf(m_link.get(), [this] {
        IINPState_Ex state;
        state.bValid = 1;
        state.nState = IINP::kFrameComplete;
        state.nCmd = ComObject::kHostCaliStruct;
        state.nID = 0;
        m_link->AnswerOneFrame(state, HostFrameWords{});
    });
    // One log entry means one attempt: the second frame of the record was given up without trying
    // to connect again.
    QCOMPARE(log.text().count(QStringLiteral("connected false")), 1);
    QVERIFY(!m_link->isNetConnected());

    // Port mode "lent to the LIS": no transport, nothing is sent at all.
    m_link->setTransport(hostLinkTransport(kLisPortSerial, ComObject::kPortLentToLis));
    // With the port lent out, write has to report failure by its return value, so a caller does
    // not take the data as sent.
    QVERIFY(!m_link->write("x", 1));
}

READER_CORE_TEST_MAIN(HostLinkTest)
#include "tst_hostlink.moc"
