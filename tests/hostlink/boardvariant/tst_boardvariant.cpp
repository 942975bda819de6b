/*
 * Exercises a ComObject_H0 link through a pseudo-terminal, with the test playing the board at the
 * other end. Frames built by boardFrame go in through the peer, and what the link writes back is
 * decoded by parseSent. A result frame and a data frame must pair up into one postScan, other
 * reports arrive as postUiThreadMessage, and PostMessage makes the link send a command. Most tests
 * poll by hand in a single thread, while the last runs the link in threads of its own. Outgoing
 * words depend on g_DataEngine and two global calibration sets, so init puts the engine fields
 * into a known state first.
 */
#include "calibrationbuilder.h"
#include "linkthreads.h"
#include "ptypeer.h"
#include "testroot.h"

#include "core/boardcommandh0.h"
#include "core/globals.h"
#include "hostlink/comobject_h0.h"
#include "platform/serialportmap.h"
#include "waitingconnection.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

using readertest::PtyPeer;
using namespace h0cmd;

namespace {

// Bounds the hand polling, so that a reply that never comes ends in a failed check and not in an
// endless loop.
constexpr int kMaxPolls = 20;

// An extended frame as the board sends it.
QByteArray boardFrame(int cmd, int id, const std::vector<int32_t> &words)
{
    // The buffer is sized for the word count first, then cut to the size the packer reports.
    QByteArray bytes(IINP::extFrameSize(int(words.size())), '\0');
    const int size = IINP::IINP_Packet_Ex(bytes.data(), cmd, id, words.data(), int(words.size()));
    bytes.resize(size);
    return bytes;
}

// The offset marks which frame a curve came from: curve(0) starts 1000, 1007, 1014, while curve(5)
// starts 1005, 1012, 1019.
std::vector<int32_t> curve(int offset)
{
    std::vector<int32_t> words(kCurvePoints);
    for (int i = 0; i < kCurvePoints; ++i)
        words[std::size_t(i)] = 1000 + offset + 7 * i;
    return words;
}

// Reply 202: positions 0..5 (the high bits of each word are not part of a position), values after them.
std::vector<int32_t> resultWords()
{
    // The first word is 0x10028, and the link must report it as position 40 once the high bits are
    // dropped.
    return {0x10000 | 40, 120, 180, 0, 0, 0, 5000, 2500, 1200, 0, 0, 0};
}

// One frame the peer received from the link.
struct SentFrame
{
    int cmd = -1;
    int id = -1;
    int count = -1;
    std::vector<int32_t> words;
};

// Parses what the link wrote with a parser of our own; every complete frame, checksum-good or not.
std::vector<SentFrame> parseSent(const QByteArray &bytes)
{
    // The parser writes into these caller-owned buffers, so they must outlive it, and the words of
    // one frame are overwritten by the next.
    std::vector<int32_t> rcv(IINP::kExtMaxWords);
    std::vector<int32_t> mul(IINP::MAX_RECV_MULBUFFER);
    IINP parser;
    parser.setRcvIntDataBuffer(rcv.data(), int(rcv.size()));
    parser.setRcvMulDataBuffer(mul.data(), int(mul.size()));
    std::vector<SentFrame> frames;
    for (char c : bytes) {
        parser.Advance_Ex(uint8_t(c));
        const IINPState_Ex &s = parser.stateEx();
        // Only a complete frame whose bValid is 1 is kept. Its words are copied out at once
        // because rcv is reused for the following frame.
        if (s.nState == IINP::kFrameComplete && s.bValid == 1)
            frames.push_back({s.nCmd, s.nID, s.nDataLen, std::vector<int32_t>(rcv.begin(), rcv.begin() + s.nDataLen)});
    }
    return frames;
}

// A rejected calibration fails the test with the loader's own message. As the check returns only
// from this helper, the calling test still runs on.
void loadHolder(CalibrationStructHelper &holder, const readertest::CalibrationBuilder &builder)
{
    CalibrationLoadStatus status;
    QVERIFY2(holder.setCalibrationStruct(builder.bytes(), true, &status), qPrintable(status.message));
}

} // namespace

class TestBoardVariant : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void measurementCompletesInEitherOrder_data();
    void measurementCompletesInEitherOrder();
    void repeatedResultFrameStillGivesOneMeasurement();
    void dataFrameWithOtherIdIsIgnored();
    void reportsCarryTheirWordsAndParam_data();
    void reportsCarryTheirWordsAndParam();
    void frameWithBadChecksumIsDropped();
    void framesSpanningSeveralReadsAreJoined();
    void stateReplyAnsweredWithScanSendsEightWords();
    void scanWordsFollowTheParameterSet_data();
    void scanWordsFollowTheParameterSet();
    void ctPositionTestSendsFortyThreeWords();
    void stateRequestSendsBareCommand();
    void unknownMessageSendsNothing();
    void closedPortDropsFramesAndPollsNothing();
    void runningLinkDeliversRepliesAcrossThreads();

private:
    // Polls until `done` holds, at most kMaxPolls times.
    template <typename Done> void pollUntil(ComObject_H0 &link, Done done)
    {
        // The condition is tested before each poll, so nothing more is read once it holds. Running
        // out of polls is silent, which is why callers check the outcome themselves afterwards.
        for (int i = 0; i < kMaxPolls && !done(); ++i)
            link.onTimer();
    }

    // Declared before the link so that the link is destroyed first, while the peer at the other
    // end still exists.
    std::unique_ptr<PtyPeer> m_peer;
    std::unique_ptr<ComObject_H0> m_link;
};

void TestBoardVariant::init()
{
    m_peer = std::make_unique<PtyPeer>();
    QVERIFY(m_peer->isValid());
    // The override must be in place before initCom, which then opens the peer's terminal under the
    // name kPort.
    platform::setSerialPortOverride(ComObject_H0::kPort, m_peer->slavePath());
    m_link = std::make_unique<ComObject_H0>();
    QCOMPARE(m_link->initCom(), 0);

    CDataEngine &e = g_DataEngine;
    e.data_bQCTest = 0;
    e.data_microSwitch = 1;
    // The value 2 differs from the 0 given to data_runTestKind below, so a test can see it being
    // copied there when a scan is sent.
    e.data_bQuantitative = 2;
    e.data_runTestKind = 0;
    e.data_ctPosTesting = 0;
    e.data_bCardOut = 0;
    e.data_pemzo_bCurveReversal = 1; // as a CAN action with shifted positions leaves it
    e.g_nQCTestType = 3;
    for (int row = 0; row < kLineLayouts; ++row) {
        for (int j = 0; j < kLinePositions; ++j) {
            // Each entry tells where it came from: hundreds give the row, tens the column and the
            // last digit the table. So 321 is row 3, column 2 of g_ctLinePos, while 322 is the
            // same place in g_ctLinePosQR and 323 in g_ctLinePosTest.
            e.g_ctLinePos[row][j] = uint32_t(100 * row + 10 * j + 1);
            e.g_ctLinePosQR[row][j] = uint32_t(100 * row + 10 * j + 2);
            e.g_ctLinePosTest[row][j] = uint32_t(100 * row + 10 * j + 3);
        }
    }
}

// The link goes before its peer, and the override is dropped last because the peer's path is of no
// use to the next test, which registers a new one.
void TestBoardVariant::cleanup()
{
    m_link.reset();
    m_peer.reset();
    platform::clearSerialPortOverrides();
}

void TestBoardVariant::measurementCompletesInEitherOrder_data()
{
    QTest::addColumn<bool>("resultFirst");
    QTest::newRow("result, then data") << true;
    QTest::newRow("data, then result") << false;
}

// The first frame may only set its own bit in the mask. The second one completes the pair, which
// emits a single scan and clears the mask, whichever order they came in.
void TestBoardVariant::measurementCompletesInEitherOrder()
{
    QFETCH(bool, resultFirst);
    QSignalSpy spy(m_link.get(), &ComObject_H0::postScan);
    const QByteArray result = boardFrame(CMD_ALGRET_INFO, 0, resultWords());
    const QByteArray data = boardFrame(CMD_H0_SOURCE_DATA, 0, curve(0));

    QVERIFY(m_peer->send(resultFirst ? result : data));
    pollUntil(*m_link, [&] { return m_link->frameMask() != 0; });
    QCOMPARE(m_link->frameMask(), resultFirst ? ComObject_H0::kResultFrameBit : ComObject_H0::kDataFrameBit);
    QCOMPARE(spy.count(), 0);

    QVERIFY(m_peer->send(resultFirst ? data : result));
    pollUntil(*m_link, [&] { return spy.count() > 0; });
    QCOMPARE(spy.count(), 1);
    const BoardScan scan = spy.at(0).at(0).value<BoardScan>();
    QCOMPARE(scan.card, 0);
    const std::vector<int32_t> expected = curve(0);
    QVERIFY(std::equal(expected.begin(), expected.end(), scan.curve.begin(), scan.curve.end()));
    QCOMPARE(m_link->frameMask(), 0);

    // These are the first six words of resultWords with the high bits gone, and the values below
    // are its last six.
    const uint16_t positions[kLinePositions] = {40, 120, 180, 0, 0, 0};
    const int32_t values[kLinePositions] = {5000, 2500, 1200, 0, 0, 0};
    QVERIFY(std::equal(std::begin(positions), std::end(positions), scan.linePositions.begin()));
    QVERIFY(std::equal(std::begin(values), std::end(values), scan.lineValues.begin()));
}

// The mask records which kinds of frame have arrived, not how many, so a second result frame sets
// a bit that is already set and the link goes on waiting for the data.
void TestBoardVariant::repeatedResultFrameStillGivesOneMeasurement()
{
    QSignalSpy spy(m_link.get(), &ComObject_H0::postScan);
    const QByteArray result = boardFrame(CMD_ALGRET_INFO, 0, resultWords());
    QVERIFY(m_peer->send(result + result));
    pollUntil(*m_link, [&] { return m_link->frameMask() != 0; });
    QVERIFY(m_peer->send(boardFrame(CMD_H0_SOURCE_DATA, 0, curve(5))));
    pollUntil(*m_link, [&] { return spy.count() > 0; });
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<BoardScan>().curve[0], curve(5).at(0));

    // The next measurement starts from nothing: its data frame alone reports nothing.
    QVERIFY(m_peer->send(boardFrame(CMD_H0_SOURCE_DATA, 0, curve(9))));
    // The loop can wait on the mask because completing the previous pair put it back to 0.
    pollUntil(*m_link, [&] { return m_link->frameMask() != 0; });
    QCOMPARE(m_link->frameMask(), ComObject_H0::kDataFrameBit);
    QCOMPARE(spy.count(), 1);
}

// A data frame with id 1 must not complete a result frame with id 0, nor disturb the wait for the
// right one.
void TestBoardVariant::dataFrameWithOtherIdIsIgnored()
{
    QSignalSpy spy(m_link.get(), &ComObject_H0::postScan);
    QVERIFY(
        m_peer->send(boardFrame(CMD_ALGRET_INFO, 0, resultWords()) + boardFrame(CMD_H0_SOURCE_DATA, 1, curve(100))));
    pollUntil(*m_link, [&] { return m_link->frameMask() != 0; });
    // Give the second frame its polls too: it must leave no mark.
    for (int i = 0; i < 3; ++i)
        m_link->onTimer();
    QCOMPARE(m_link->frameMask(), ComObject_H0::kResultFrameBit);
    QCOMPARE(spy.count(), 0);

    QVERIFY(m_peer->send(boardFrame(CMD_H0_SOURCE_DATA, 0, curve(1))));
    pollUntil(*m_link, [&] { return spy.count() > 0; });
    QCOMPARE(spy.count(), 1);
    // Point 1 of curve(1) is 1000 + 1 + 7 = 1008. Had the ignored frame been used, it would read
    // 1107.
    QCOMPARE(spy.at(0).at(0).value<BoardScan>().curve[1], curve(1).at(1));
    QCOMPARE(m_link->frameMask(), 0);
}

void TestBoardVariant::reportsCarryTheirWordsAndParam_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("param");
    // The frame's id is passed on as the parameter only in the state row. The other two send ids 2
    // and 5 and expect 0.
    QTest::newRow("micro switch") << CMD_H0_MICROSWITCH_INFO << 2 << 0;
    QTest::newRow("state with its id") << CMD_H0_CHECK_STATE << 3 << 3;
    QTest::newRow("error report") << CMD_H0_ERROR_INFO << 5 << 0;
}

void TestBoardVariant::reportsCarryTheirWordsAndParam()
{
    QFETCH(int, cmd);
    QFETCH(int, id);
    QFETCH(int, param);
    QSignalSpy spy(m_link.get(), &ComObject_H0::postUiThreadMessage);
    // A longer frame of another kind first: its words must not show through the report's.
    QVERIFY(m_peer->send(boardFrame(207, 0, {9, 9, 9, 9, 9}) + boardFrame(cmd, id, {7, 0x123456})));
    pollUntil(*m_link, [&] { return spy.count() > 0; });
    // A count of one also shows that the leading frame of kind 207 produced no message of its own.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), cmd);
    QCOMPARE(spy.at(0).at(2).toInt(), param);
    const BoardWords words = spy.at(0).at(1).value<BoardWords>();
    QCOMPARE(words.size(), ComObject_H0::kMessageWords);
    // Two words were sent, so the third and fourth must be zero. A 9 there would be left over from
    // the longer frame before it.
    QCOMPARE(words.mid(0, 4), BoardWords({7, 0x123456, 0, 0}));
    QCOMPARE(m_link->frameMask(), 0);
}

void TestBoardVariant::frameWithBadChecksumIsDropped()
{
    QSignalSpy spy(m_link.get(), &ComObject_H0::postUiThreadMessage);
    QByteArray broken = boardFrame(CMD_H0_CHECK_STATE, 1, {11});
    // Flipping one bit of the last byte spoils the checksum but keeps the frame's length, so the
    // good frame behind it still starts where the parser expects it.
    broken[broken.size() - 1] = char(uint8_t(broken.back()) ^ 0x01);
    QVERIFY(m_peer->send(broken + boardFrame(CMD_H0_CHECK_STATE, 2, {22})));
    pollUntil(*m_link, [&] { return spy.count() > 0; });
    // Extra polls give a wrongly accepted frame time to show up before the count is checked.
    for (int i = 0; i < 2; ++i)
        m_link->onTimer();
    QCOMPARE(spy.count(), 1);
    // Parameter 2 and word 22 belong to the second frame, while the broken one carried 1 and 11.
    QCOMPARE(spy.at(0).at(2).toInt(), 2);
    QCOMPARE(spy.at(0).at(1).value<BoardWords>().at(0), 22);
}

void TestBoardVariant::framesSpanningSeveralReadsAreJoined()
{
    QSignalSpy spy(m_link.get(), &ComObject_H0::postScan);
    const QByteArray data = boardFrame(CMD_H0_SOURCE_DATA, 0, curve(3));
    // Cutting with left(half) and mid(half) at the same index loses no byte, even when the size is
    // odd.
    const int half = data.size() / 2;
    QVERIFY(m_peer->send(boardFrame(CMD_ALGRET_INFO, 0, resultWords()) + data.left(half)));
    pollUntil(*m_link, [&] { return m_link->frameMask() != 0; });
    // This poll runs with half a frame pending. It must neither report a scan nor throw away the
    // bytes already read.
    m_link->onTimer();
    QCOMPARE(spy.count(), 0);
    QVERIFY(m_peer->send(data.mid(half)));
    pollUntil(*m_link, [&] { return spy.count() > 0; });
    QCOMPARE(spy.count(), 1);
    // The last point travels in the second half, so it is right only if both parts were joined in
    // order.
    QCOMPARE(spy.at(0).at(0).value<BoardScan>().curve[kCurvePoints - 1], curve(3).back());
}

void TestBoardVariant::stateReplyAnsweredWithScanSendsEightWords()
{
    // Quantitative mode 1 selects g_ctLinePos, and the 3 given to card() is the line type that
    // picks its row.
    loadHolder(g_EntireParams,
               readertest::CalibrationBuilder::typical(calrecord::kLayout0508).quantitative(1).card(0, 3, 4));
    QCOMPARE(g_EntireParams.lineType(0), 3);
    // The main window's answer to a state report.
    int states = 0;
    // Sender and receiver share a thread, so this handler runs inside onTimer. The link must
    // therefore accept a command while it is still handling the frame that caused it.
    connect(m_link.get(), &ComObject_H0::postUiThreadMessage, this, [&](int cmd, const BoardWords &, int param) {
        if (cmd == CMD_H0_CHECK_STATE && param == 3) {
            ++states;
            emit m_link->PostMessage(CMD_H0_ACTION_SCAN, kActionMeasure, kKindSelectedItem);
        }
    });
    QVERIFY(m_peer->send(boardFrame(CMD_H0_CHECK_STATE, 3, {1})));
    pollUntil(*m_link, [&] { return states > 0; });
    QCOMPARE(states, 1);

    const std::vector<SentFrame> sent = parseSent(m_peer->takeUntilQuiet());
    QCOMPARE(int(sent.size()), 1);
    QCOMPARE(sent[0].cmd, CMD_H0_ACTION_SCAN);
    QCOMPARE(sent[0].id, 0);
    QCOMPARE(sent[0].count, kActionWords);
    // The second word is the line type 3, and the six after it are row 3 of g_ctLinePos.
    const std::vector<int32_t> expected = {1, 3, 301, 311, 321, 331, 341, 351};
    QCOMPARE(sent[0].words, expected);
    // Sending the scan copies data_bQuantitative, set to 2 in init, into the test kind and clears
    // the curve reversal that init left at 1.
    QCOMPARE(int(g_DataEngine.data_runTestKind), 2);
    QCOMPARE(int(g_DataEngine.data_pemzo_bCurveReversal), 0);
}

void TestBoardVariant::scanWordsFollowTheParameterSet_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("quantitative");
    QTest::addColumn<int>("cardMode");
    QTest::addColumn<bool>("verification");
    QTest::addColumn<int>("qcType");
    QTest::addColumn<std::vector<int32_t>>("expected");
    QTest::addColumn<int>("cardOut");

    // Line type 2 picks row 2, and quantitative mode 0 picks g_ctLinePosQR, hence the last digit 2
    // in 202 to 252.
    QTest::newRow("qualitative item: code-reader positions")
        << kActionMeasure << kKindSelectedItem << 0 << 0 << false << 0
        << std::vector<int32_t>{1, 2, 202, 212, 222, 232, 242, 252} << 0;
    // The same row 2 comes from g_ctLinePos here, because the loaded set is quantitative. The set
    // has to come from g_EntireParamsOut, chosen by the kind.
    QTest::newRow("running test's set") << kActionMeasure << kKindRunningTest << 1 << 0 << false << 0
                                        << std::vector<int32_t>{1, 2, 201, 211, 221, 231, 241, 251} << 0;
    // In card mode the line type is still sent but the six positions are zero. It is also the one
    // row that must leave data_bCardOut at 1.
    QTest::newRow("card mode: no positions") << kActionCardOut << kKindSelectedItem << 1 << 1 << false << 0
                                             << std::vector<int32_t>{1, 2, 0, 0, 0, 0, 0, 0} << 1;
    // During verification the second word is g_nQCTestType and not the calibration's line type 2.
    // The positions come from row 1 of g_ctLinePosQR although the set is quantitative.
    QTest::newRow("verification") << kActionMeasure << kKindSelectedItem << 1 << 0 << true << 1
                                  << std::vector<int32_t>{1, 1, 102, 112, 122, 132, 142, 152} << 0;
    // A type of -1 cannot index the table, so row 0 is used for the positions while the word
    // itself still carries -1.
    QTest::newRow("verification, negative type: row 0") << kActionMeasure << kKindSelectedItem << 1 << 0 << true << -1
                                                        << std::vector<int32_t>{1, -1, 2, 12, 22, 32, 42, 52} << 0;
}

void TestBoardVariant::scanWordsFollowTheParameterSet()
{
    QFETCH(int, action);
    QFETCH(int, kind);
    QFETCH(int, quantitative);
    QFETCH(int, cardMode);
    QFETCH(bool, verification);
    QFETCH(int, qcType);
    QFETCH(std::vector<int32_t>, expected);
    QFETCH(int, cardOut);

    const auto builder = readertest::CalibrationBuilder::typical(calrecord::kLayout0508)
                             .quantitative(quantitative)
                             .cardMode(cardMode)
                             .card(0, 2, 3);
    // The other set differs, so taking the wrong one shows.
    const auto other = readertest::CalibrationBuilder::typical(calrecord::kLayout0508).quantitative(0).card(0, 4, 5);
    loadHolder(kind == kKindRunningTest ? g_EntireParamsOut : g_EntireParams, builder);
    loadHolder(kind == kKindRunningTest ? g_EntireParams : g_EntireParamsOut, other);
    g_DataEngine.data_bQCTest = verification ? 1 : 0;
    g_DataEngine.g_nQCTestType = qcType;
    // Starts from the opposite of the expected flag, so the check passes only if sending the scan
    // really writes it.
    g_DataEngine.data_bCardOut = uint8_t(1 - cardOut);

    emit m_link->PostMessage(CMD_H0_ACTION_SCAN, action, kind);
    const std::vector<SentFrame> sent = parseSent(m_peer->takeUntilQuiet());
    QCOMPARE(int(sent.size()), 1);
    QCOMPARE(sent[0].cmd, CMD_H0_ACTION_SCAN);
    // Words travel as 24 bits: a negative line type comes back as its low 24 bits.
    std::vector<int32_t> travelled = expected;
    for (int32_t &w : travelled)
        w &= 0xFFFFFF;
    // Both sides are masked, so the comparison does not depend on how the parser widens a negative
    // word: -1 becomes 16777215 either way.
    std::vector<int32_t> got = sent[0].words;
    for (int32_t &w : got)
        w &= 0xFFFFFF;
    QCOMPARE(got, travelled);
    QCOMPARE(int(g_DataEngine.data_bCardOut), cardOut);
    QCOMPARE(int(g_DataEngine.data_runTestKind), 2); // data_bQuantitative as it stood, not recomputed
    QCOMPARE(int(g_DataEngine.data_bQuantitative), 2);
    QCOMPARE(int(g_DataEngine.data_ctPosTesting), 0);
}

void TestBoardVariant::ctPositionTestSendsFortyThreeWords()
{
    g_DataEngine.data_ctPosTestLine = 4;
    g_DataEngine.data_bCardOut = 1;
    emit m_link->PostMessage(CMD_H0_ACTION_SCAN, kActionMeasure, kKindCtPositionTest);
    const std::vector<SentFrame> sent = parseSent(m_peer->takeUntilQuiet());
    QCOMPARE(int(sent.size()), 1);
    QCOMPARE(sent[0].count, kCtPositionWords);
    std::vector<int32_t> expected(kCtPositionWords, 0);
    expected[1] = 4;
    for (int j = 0; j < kLinePositions; ++j)
        expected[std::size_t(2 + j)] = 400 + 10 * j + 3;
    QCOMPARE(sent[0].words, expected);
    QCOMPARE(int(g_DataEngine.data_ctPosTesting), 1);
    // The kind becomes 1 here and is not copied from data_bQuantitative, which init set to 2.
    QCOMPARE(int(g_DataEngine.data_runTestKind), 1);
    // Set to 1 above and expected to stay so, whereas an ordinary measurement scan resets this
    // flag to 0.
    QCOMPARE(int(g_DataEngine.data_bCardOut), 1);
    QCOMPARE(int(g_DataEngine.data_pemzo_bCurveReversal), 0);
}

void TestBoardVariant::stateRequestSendsBareCommand()
{
    emit m_link->PostMessage(CMD_H0_CHECK_STATE, 0, 0);
    const std::vector<SentFrame> sent = parseSent(m_peer->takeUntilQuiet());
    QCOMPARE(int(sent.size()), 1);
    QCOMPARE(sent[0].cmd, CMD_H0_CHECK_STATE);
    QCOMPARE(sent[0].id, 0);
    QCOMPARE(sent[0].count, 0);
}

void TestBoardVariant::unknownMessageSendsNothing()
{
    // This code is one the board sends to the link, so asking the link to send it must have no
    // effect, just like the unused number 15.
    emit m_link->PostMessage(CMD_H0_SOURCE_DATA, 0, 0);
    emit m_link->PostMessage(15, 0, 0);
    QVERIFY(m_peer->takeUntilQuiet(100, 300).isEmpty());
}

void TestBoardVariant::closedPortDropsFramesAndPollsNothing()
{
    m_peer->hangUp();
    platform::setSerialPortOverride(ComObject_H0::kPort, QStringLiteral("/nonexistent/ttyUSB0"));
    // A second link is needed because init has already opened the port of m_link. The override now
    // names a device that does not exist, so opening must fail.
    ComObject_H0 closed;
    QCOMPARE(closed.initCom(), -1);
    QVERIFY(!closed.isPortOpen());
    QCOMPARE(closed.write("x", 1), -1);
    QCOMPARE(closed.sendCommand(CMD_H0_CHECK_STATE, 0, nullptr, 0), -1);
    QSignalSpy spy(&closed, &ComObject_H0::postUiThreadMessage);
    // Polling without an open port has to return quietly, with no message emitted.
    closed.onTimer();
    QCOMPARE(spy.count(), 0);
}

// The link as the main window runs it: its own thread, the poll in the timer thread, replies reaching a
// receiver in this thread through a waiting connection.
void TestBoardVariant::runningLinkDeliversRepliesAcrossThreads()
{
    QObject receiver;
    std::vector<int> cmds;
    QThread *deliveredIn = nullptr;
    // Both handlers run in the receiver's thread, which is this one, so cmds and deliveredIn need
    // no lock. They are filled only while this thread processes events.
    readertest::connectWaiting(m_link.get(), &ComObject_H0::postUiThreadMessage, &receiver,
                               [&](int cmd, const BoardWords &, int) {
                                   cmds.push_back(cmd);
                                   deliveredIn = QThread::currentThread();
                               });
    readertest::connectWaiting(m_link.get(), &ComObject_H0::postScan, &receiver, [&](const BoardScan &) {
        cmds.push_back(CMD_H0_SOURCE_DATA);
        deliveredIn = QThread::currentThread();
    });
    // The threads start after both connections are made, so no reply can arrive before there is a
    // receiver for it.
    auto threads =
        std::make_unique<readertest::LinkThreads>(m_link.get(), &ComObject_H0::onTimer, int(ComObject_H0::kPollMs));

    emit m_link->PostMessage(CMD_H0_CHECK_STATE, 0, 0);
    // The link writes from another thread at a time of its own, so the read asks for the exact
    // size of a frame without words.
    const std::vector<SentFrame> sent = parseSent(m_peer->take(IINP::extFrameSize(0)));
    QCOMPARE(int(sent.size()), 1);
    QCOMPARE(sent[0].cmd, CMD_H0_CHECK_STATE);

    // Three frames give two notices: the data and result frames merge into one scan, and the state
    // report follows. The order in cmds shows that delivery keeps the order of arrival.
    QVERIFY(m_peer->send(boardFrame(CMD_H0_SOURCE_DATA, 0, curve(0)) + boardFrame(CMD_ALGRET_INFO, 0, resultWords()) +
                         boardFrame(CMD_H0_CHECK_STATE, 1, {4})));
    // This wait processes events while it repeats the comparison. A plain sleep would leave the
    // handlers waiting for this thread and the count at zero.
    QTRY_COMPARE_WITH_TIMEOUT(int(cmds.size()), 2, 3000);
    QCOMPARE(cmds, (std::vector<int>{CMD_H0_SOURCE_DATA, CMD_H0_CHECK_STATE}));
    QCOMPARE(deliveredIn, QThread::currentThread());

    // Ending the threads must hand the link back to this thread, because cleanup destroys it from
    // here.
    threads.reset();
    QCOMPARE(m_link->thread(), QThread::currentThread());
}

READER_CORE_TEST_MAIN(TestBoardVariant)
#include "tst_boardvariant.moc"
