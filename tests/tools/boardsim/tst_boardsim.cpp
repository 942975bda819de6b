/*
 * Checks the simulated reader board at its outer edges: the curves it computes, the frames it
 * sends, its control commands and its socket session. A command is packed as an IINP frame, cut
 * into CAN frames and given to the board, whose answers go through a sink into Wire, are parsed
 * back into Reply values and are compared as short text from describe. Simulated time moves with
 * tick, and control commands act when serveOutsideRequests is called, so most tests fix the order
 * of events themselves. The socket tests at the end work with real descriptors and deadlines.
 */
#include "testroot.h"

#include "board-sim/boardsim.h"
#include "board-sim/boardsimcontrol.h"
#include "board-sim/boardsimsession.h"
#include "board-sim/simcurve.h"
#include "platform/canseam.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Lets the enum be a column type of the data tables and be fetched with QFETCH. It has to stand at
// global scope, before its first use there.
Q_DECLARE_METATYPE(SimScenario)

namespace {

// One reply frame of the board as it came off the wire.
struct Reply
{
    // The CAN id tells who answered; the tests meet 0x100, 0x4fe and 0x6fe. The field `id` is the
    // frame id inside the IINP frame, such as the number of a scan frame.
    canid_t canId;
    int cmd;
    int id;
    QVector<int32_t> words;
};

// Collects the board's CAN frames and parses them back into IINP frames, one parser per reply id.
class Wire
{
public:
    // Each parser writes its words into its own row of m_words. The parsers hold pointers into
    // this object, so a Wire is to be used in place and not copied.
    Wire()
    {
        for (int board = 0; board < BoardSim::kBoards; ++board)
            m_parsers[board].setRcvIntDataBuffer(m_words[board], IINP::kShortMaxWords);
    }

    // The sink refers to this Wire, which must outlive it. Returning true tells the board that the
    // frame was taken.
    BoardSim::FrameSink sink()
    {
        return [this](const can_frame &frame) {
            m_frames.append(frame);
            return true;
        };
    }

    // Counts the frames not yet fetched: replies() empties the list, so a test that wants the
    // count must ask first.
    int frameCount() const { return m_frames.size(); }

    // Feeds the collected frames byte by byte to the parser of their reply id, so frames of
    // different ids may interleave. Parser state lasts between calls: a reply whose CAN frames
    // arrive over several calls is returned by the call that completes it. An unknown id or an
    // overlong frame yields an empty list, which fails the caller's comparison.
    QVector<Reply> replies()
    {
        QVector<Reply> parsed;
        for (const can_frame &frame : qAsConst(m_frames)) {
            const canid_t *found =
                std::find(std::begin(BoardSim::kReplyId), std::end(BoardSim::kReplyId), frame.can_id);
            if (frame.can_dlc > CAN_MAX_DLEN || found == std::end(BoardSim::kReplyId))
                return {}; // nothing else may leave the board
            const int board = int(found - std::begin(BoardSim::kReplyId));
            for (int i = 0; i < frame.can_dlc; ++i) {
                m_parsers[board].Advance(frame.data[i]);
                const IINPState_Ex &state = m_parsers[board].state();
                // A frame counts when it is complete and valid, so one with a bad checksum is on
                // the wire but not in the result. The words are copied out at once because the
                // parser's buffer is used again for the next frame.
                if (state.nState == IINP::kFrameComplete && state.bValid == 1)
                    parsed.append({frame.can_id, state.nCmd, state.nID,
                                   QVector<int32_t>(m_words[board], m_words[board] + state.nDataLen)});
            }
        }
        m_frames.clear();
        return parsed;
    }

private:
    QVector<can_frame> m_frames;
    IINP m_parsers[BoardSim::kBoards];
    int32_t m_words[BoardSim::kBoards][IINP::kShortMaxWords] = {};
};

// "id/cmd/frame id/word count" for each reply, space-separated.
QString describe(const QVector<Reply> &replies)
{
    // For example, "100/1/0/62" is a reply on CAN id 0x100 (in hex) with command 1, frame id 0 and
    // 62 words. No replies give an empty string, which is how tests express silence.
    QStringList parts;
    for (const Reply &reply : replies)
        parts << QStringLiteral("%1/%2/%3/%4")
                     .arg(reply.canId, 0, 16)
                     .arg(reply.cmd)
                     .arg(reply.id)
                     .arg(reply.words.size());
    return parts.join(QLatin1Char(' '));
}

// One command of the link cut into CAN frames as the link cuts them.
QVector<can_frame> commandFrames(int target, int cmd, int id, const QVector<int32_t> &words)
{
    // The buffer holds one short IINP frame, so `words` must fit into one.
    char bytes[IINP::kShortMaxBytes];
    const int len = IINP::IINP_Packet(bytes, cmd, id, words.constData(), words.size());
    QVector<can_frame> frames;
    // Full frames of 8 bytes and then the rest: a packet of 20 bytes becomes 8, 8 and 4. The frame
    // is zeroed first, so the bytes after a short rest are 0.
    for (int offset = 0; offset < len; offset += CAN_MAX_DLEN) {
        can_frame frame{};
        frame.can_id = BoardSim::kCommandId[target];
        frame.can_dlc = static_cast<__u8>(std::min(CAN_MAX_DLEN, len - offset));
        std::memcpy(frame.data, bytes + offset, frame.can_dlc);
        frames.append(frame);
    }
    return frames;
}

// Sends one command of the link to the board.
void command(BoardSim &board, const BoardSim::FrameSink &out, int target, int cmd, int id,
             const QVector<int32_t> &words = {})
{
    // A simulated answer reaches `out` during these calls, so a test can read wire.replies() right
    // after a command without waiting.
    for (const can_frame &frame : commandFrames(target, cmd, id, words))
        board.receiveFrame(frame, out);
}

// The block sent with command 0: the action code comes first, and line positions may follow from
// word 7. The tests use 15 to measure, 16 to have the last scan sent again and 22 to take the
// cassette in. Words left at 0 ask for nothing special.
QVector<int32_t> action(int code)
{
    QVector<int32_t> words(43, 0);
    words[0] = code;
    return words;
}

QByteArray unpackText(const QVector<int32_t> &words, int bytes)
{
    // Text travels three bytes to a word, as the reply sizes show: 50 bytes take 17 words and 64
    // take 22. The field is padded, so the text is cut at its first zero byte.
    QByteArray text(bytes, '\0');
    IINP::GetStructDataFromIINPLong(text.data(), words.constData(), bytes);
    return text.left(text.indexOf('\0'));
}

} // namespace

// There is no init or cleanup: each test builds its own board, so switches, queued values and
// counters do not carry over from one test or data row to the next.
class BoardSimTest : public QObject
{
    Q_OBJECT

private slots:
    void curvePeaksSitAtTheLinesWithScenarioHeights_data();
    void curvePeaksSitAtTheLinesWithScenarioHeights();
    void absentLinesHaveNoPeakAndFarPositionsAreCapped();
    void noiseIsBoundedAndRepeatable();
    void lineValuesMeasureThePeakAreas_data();
    void lineValuesMeasureThePeakAreas();
    void cassetteDevelopsWhenTakenInOrInTime_data();
    void cassetteDevelopsWhenTakenInOrInTime();
    void measureSendsSevenScanFramesAndTheLinePositions();
    void commandPositionsWinOverConfiguredOnes();
    void queuedLineValuesAreReportedOncePerScan();
    void heldScansGoOutInOrderWhenReleased();
    void handshakeRequestsAreAnswered_data();
    void handshakeRequestsAreAnswered();
    void switchesChangeWhatTheBoardSends_data();
    void switchesChangeWhatTheBoardSends();
    void heatingReportsTemperaturesTowardsTheTarget();
    void writtenBlocksAreReadBackUnlessForgotten_data();
    void writtenBlocksAreReadBackUnlessForgotten();
    void motorMovesAreEchoedWithTheirSequenceNumber();
    void codeReaderAnswersWithItsText();
    void motorLoadIsReportedOnEachTickWhileOn();
    void controlSocketActsAtTheBoard();
    void linkSendingWithoutReadingIsStillServed();
};

void BoardSimTest::curvePeaksSitAtTheLinesWithScenarioHeights_data()
{
    QTest::addColumn<SimScenario>("scenario");
    QTest::addColumn<bool>("controlLine");
    QTest::addColumn<double>("minTestRatio"); // test-line height over the full control height
    QTest::addColumn<double>("maxTestRatio");

    // The ratios are taken over the height asked for in the spec and not over the measured control
    // peak, because "invalid" and "no card" have no control peak to divide by.
    QTest::newRow("negative") << SimScenario::Negative << true << 0.0 << 0.05;
    QTest::newRow("weak") << SimScenario::Weak << true << 0.5 << 0.6;
    QTest::newRow("positive") << SimScenario::Positive << true << 0.3 << 1.0;
    QTest::newRow("invalid") << SimScenario::Invalid << false << 0.1 << 1.0;
    QTest::newRow("no card") << SimScenario::NoCard << false << 0.0 << 0.0;
}

void BoardSimTest::curvePeaksSitAtTheLinesWithScenarioHeights()
{
    QFETCH(SimScenario, scenario);
    QFETCH(bool, controlLine);
    QFETCH(double, minTestRatio);
    QFETCH(double, maxTestRatio);
    SimCurveSpec spec;
    spec.scenario = scenario;
    // The lines lie 80 points apart, so the points halfway between them, 130 and 210, are 40 away
    // from the nearest line. There the bells have faded to nothing and the curve must equal the
    // baseline exactly.
    spec.linePositions = {{90, 170, 250, 0, 0, 0}};
    const SimCurve curve = makeSimulatedCurve(spec);

    // Baseline away from the lines.
    for (int index : {0, 40, 130, 210, 300, kSimCurvePoints - 1})
        QCOMPARE(curve.points[size_t(index)], spec.baseline);

    const double control = curve.points[90] - spec.baseline;
    // The two checks leave no middle ground: a control line is either more than half its full
    // height or exactly absent.
    QCOMPARE(control > 0.5 * spec.controlHeight, controlLine);
    QCOMPARE(control == 0.0, !controlLine);
    for (int line = 1; line <= 2; ++line) {
        const int position = spec.linePositions[size_t(line)];
        const double ratio = double(curve.points[size_t(position)] - spec.baseline) / spec.controlHeight;
        QVERIFY2(ratio >= minTestRatio && ratio <= maxTestRatio, qPrintable(QString::number(ratio)));
        QCOMPARE(curve.heights[size_t(line)], curve.points[size_t(position)] - spec.baseline);
    }
    // Each peak is a bell: highest at its line, falling off to both sides.
    for (int position : {90, 170, 250}) {
        const auto at = [&](int index) { return curve.points[size_t(index)]; };
        // A line without a peak is flat, and the strict comparisons below would fail on it.
        if (at(position) == spec.baseline)
            continue;
        QVERIFY(at(position) > at(position - 3) && at(position - 3) > at(position - 8));
        QVERIFY(at(position) > at(position + 3) && at(position + 3) > at(position + 8));
        QCOMPARE(at(position - 4), at(position + 4));
    }
}

void BoardSimTest::absentLinesHaveNoPeakAndFarPositionsAreCapped()
{
    SimCurveSpec spec;
    spec.scenario = SimScenario::Positive;
    // Position 0 means that there is no such line, and 400 lies past the end of the scan. The scan
    // has 350 points (five frames of 62 and one of 40), so the third line is moved to point 349
    // and its peak is cut off by the end.
    spec.linePositions = {{100, 0, 400, 0, 0, 0}};
    const SimCurve curve = makeSimulatedCurve(spec);
    QCOMPARE(curve.positions[1], 0);
    QCOMPARE(curve.heights[1], 0);
    QCOMPARE(curve.positions[2], kSimCurvePoints - 1);
    // The highest point of the tail must be the very last one, which shows the peak's centre
    // sitting on the capped position.
    QCOMPARE(*std::max_element(curve.points.cbegin() + 300, curve.points.cend()), curve.points[kSimCurvePoints - 1]);
    QVERIFY(curve.points[kSimCurvePoints - 1] > spec.baseline);
}

void BoardSimTest::noiseIsBoundedAndRepeatable()
{
    SimCurveSpec quiet;
    // Copied from the quiet spec so that noise and seed are the sole differences, and subtracting
    // the curves leaves just the ripple.
    SimCurveSpec noisy = quiet;
    noisy.noise = 50;
    noisy.seed = 7;
    const SimCurve clean = makeSimulatedCurve(quiet);
    const SimCurve rippled = makeSimulatedCurve(noisy);
    QCOMPARE(makeSimulatedCurve(noisy).points, rippled.points);
    int largest = 0;
    for (int i = 0; i < kSimCurvePoints; ++i)
        largest = std::max(largest, std::abs(rippled.points[size_t(i)] - clean.points[size_t(i)]));
    // Without this check a generator that ignored the noise setting would pass the upper bound.
    // The extra 1 in that bound allows for rounding to whole readings.
    QVERIFY(largest > 0);
    QVERIFY(largest <= noisy.noise + 1);
}

void BoardSimTest::lineValuesMeasureThePeakAreas_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("noise");

    QTest::newRow("mid scan") << 150 << 5.0 << 0;
    QTest::newRow("mid scan, the board's ripple") << 150 << 5.0 << int(kSimBoardNoise);
    QTest::newRow("narrow line") << 120 << 3.0 << int(kSimBoardNoise);
    QTest::newRow("wide line") << 200 << 8.0 << int(kSimBoardNoise);
    QTest::newRow("near the start") << 20 << 5.0 << int(kSimBoardNoise);
    // With width 5, position 334 leaves 15 points up to the last one at 349, three widths, so the
    // bell still fits into the scan and its sum is a fair area. Position 20 leaves four widths at
    // the start.
    QTest::newRow("near the end") << 334 << 5.0 << int(kSimBoardNoise);
}

// A line value is its peak's area over the background: the curve's readings above the background, summed over
// the scan, in the board's unit. A test line reports its share of the control line's value; an undeveloped
// cassette at the same place reports no line to the C-line check.
void BoardSimTest::lineValuesMeasureThePeakAreas()
{
    QFETCH(int, position);
    QFETCH(double, width);
    QFETCH(int, noise);
    SimCurveSpec spec;
    spec.scenario = SimScenario::Positive;
    spec.linePositions = {{position, 0, 0, 0, 0, 0}};
    spec.peakWidth = width;
    spec.noise = noise;
    const SimCurve curve = makeSimulatedCurve(spec);
    // Sums the curve independently of the generator's own line value. Readings below the baseline
    // count as negative, so the ripple largely cancels out.
    double area = 0.0;
    for (const int32_t point : curve.points)
        area += point - spec.baseline;
    area /= kSimLineValueDivisor;
    // Allows 1 percent, but at least 40 units: an area of 10000 may be off by 100, while below
    // 4000 the fixed 40 applies, where ripple weighs more than the peak.
    QVERIFY2(std::abs(curve.lineValues[0] - area) <= std::max(0.01 * area, 40.0),
             qPrintable(QStringLiteral("%1 for %2").arg(curve.lineValues[0]).arg(area)));

    // Now the line under test is the second one, with the control line at 80, so the quotient of
    // the two line values can be compared with the scenario's ratio.
    spec.linePositions = {{80, position, 0, 0, 0, 0}};
    const SimCurve twoLines = makeSimulatedCurve(spec);
    QVERIFY(std::abs(double(twoLines.lineValues[1]) / twoLines.lineValues[0] - simTestRatio(spec.scenario)) < 0.001);

    // The peak height must be exactly 0, but ripple can still add up to a small line value. The
    // tests treat 49 as the highest value that counts as no control line.
    spec.developed = false;
    const SimCurve fresh = makeSimulatedCurve(spec);
    QCOMPARE(fresh.heights[0], 0);
    QVERIFY2(fresh.lineValues[0] <= 49, qPrintable(QString::number(fresh.lineValues[0])));
}

void BoardSimTest::cassetteDevelopsWhenTakenInOrInTime_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("developed");

    // developSeconds is 5 in this test, so the rows with 5 and 4 ticks lie on both sides of the
    // limit. The last row shows that development belongs to the cassette: removing it and putting
    // in another starts afresh.
    QTest::newRow("in the slot from the start") << QStringList() << true;
    QTest::newRow("just put in") << QStringList{"insert"} << false;
    QTest::newRow("put in and taken in to incubate") << QStringList{"insert", "take in"} << true;
    QTest::newRow("stood its time in the slot") << QStringList{"insert", "tick 5"} << true;
    QTest::newRow("a second short of its time") << QStringList{"insert", "tick 4"} << false;
    QTest::newRow("developed elsewhere") << QStringList{"insert developed"} << true;
    QTest::newRow("a new one after a developed one") << QStringList{"insert", "take in", "remove", "insert"} << false;
}

void BoardSimTest::cassetteDevelopsWhenTakenInOrInTime()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, developed);
    BoardSimConfig config;
    config.developSeconds = 5;
    config.curve.scenario = SimScenario::Positive;
    BoardSim board(config);
    BoardSimControl control(board);
    Wire wire;
    for (const QString &step : steps) {
        // "take in" is the instrument's own motor action and arrives over the link, "tick n" lets
        // n simulated seconds pass, and other steps are commands a person would type.
        if (step == QLatin1String("take in")) {
            command(board, wire.sink(), 0, 0, 0, action(22));
        } else if (step.startsWith(QLatin1String("tick "))) {
            for (int second = step.mid(5).toInt(); second > 0; --second)
                board.tick(wire.sink());
        } else {
            QCOMPARE(control.handle(step), QStringLiteral("ok"));
            // handle() accepts and answers the command; this call carries it out at the board and
            // sends the frames that follow from it.
            board.serveOutsideRequests(wire.sink());
        }
    }
    // Throws away what the steps themselves put on the wire, so that the indices below count from
    // the start of the measurement.
    wire.replies();
    command(board, wire.sink(), 0, 0, 0, action(15));
    const QVector<Reply> replies = wire.replies();
    // Run started, scan frames 0 to 6, line positions, run finished: 1 + 7 + 1 + 1 = 10. Index 8
    // is the line frame, whose words 0 to 5 are the positions and 6 to 11 the line values.
    QCOMPARE(replies.size(), 10);
    const QVector<int32_t> lines = replies[8].words.mid(6, 6);
    SimCurveSpec spec = config.curve;
    spec.developed = developed;
    // The ripple is repeatable for a given spec, so the board's values can be computed here and
    // compared exactly.
    const SimCurve expected = makeSimulatedCurve(spec);
    QCOMPARE(lines, QVector<int32_t>(expected.lineValues.cbegin(), expected.lineValues.cend()));
    QCOMPARE(lines[0] > 49, developed); // what the C-line check before an incubation sees
}

void BoardSimTest::measureSendsSevenScanFramesAndTheLinePositions()
{
    BoardSimConfig config;
    config.cardIndex = 3;
    config.curve.scenario = SimScenario::Weak;
    BoardSim board(config);
    Wire wire;
    command(board, wire.sink(), 0, 0, 0, action(15));

    const QVector<Reply> replies = wire.replies();
    // Frames 0 to 5 carry the curve, 5 * 62 + 40 = 350 points, and frame 6 carries the card index
    // as its one word. Command 30 follows with six positions and six values, and command 11
    // brackets the run.
    QCOMPARE(describe(replies), QStringLiteral("100/11/0/1 100/1/0/62 100/1/1/62 100/1/2/62 100/1/3/62 100/1/4/62 "
                                               "100/1/5/40 100/1/6/1 100/30/0/12 100/11/0/1"));
    QCOMPARE(replies.first().words[0], 1); // run started
    QCOMPARE(replies.last().words[0], 0);  // run finished
    QVector<int32_t> points;
    // Replies 1 to 6 are scan frames 0 to 5, because the run-started report comes first. Joining
    // them in order must give the curve back without a gap.
    for (int frame = 1; frame <= 6; ++frame)
        points += replies[frame].words;
    const SimCurve sent = board.lastScan();
    QCOMPARE(points, QVector<int32_t>(sent.points.cbegin(), sent.points.cend()));
    QCOMPARE(replies[7].words[0], 3);
    QCOMPARE(replies[8].words.mid(0, 6), QVector<int32_t>(sent.positions.cbegin(), sent.positions.cend()));
    QCOMPARE(replies[8].words.mid(6, 6), QVector<int32_t>(sent.lineValues.cbegin(), sent.lineValues.cend()));
    QVERIFY(sent.lineValues[0] > 0);
    QCOMPARE(board.scansSent(), 1);
}

void BoardSimTest::commandPositionsWinOverConfiguredOnes()
{
    BoardSim board;
    Wire wire;
    QVector<int32_t> words = action(15);
    // Word 7 is the first line position and word 8 the second. Word 9 stays 0, so the scan has no
    // third line.
    words[7] = 113;
    words[8] = 213;
    command(board, wire.sink(), 0, 0, 0, words);
    QCOMPARE(board.lastScan().positions[0], 113);
    QCOMPARE(board.lastScan().positions[1], 213);
    QCOMPARE(board.lastScan().positions[2], 0);
}

void BoardSimTest::queuedLineValuesAreReportedOncePerScan()
{
    BoardSim board;
    Wire wire;
    const std::array<int32_t, kSimLines> first{{49, 0, 0, 0, 0, 0}};
    const std::array<int32_t, kSimLines> second{{50, 200, 200, 200, 199, 7}};
    // Queued sets are used first in, first out, one per measurement, and replace the values the
    // curve would give. 49 and 50 lie on the two sides of the C-line check.
    board.queueLineValues(first);
    board.queueLineValues(second);
    // Measures once and returns the six line values. If the line frame is missing it returns an
    // empty list, so the comparison fails instead of reading past the replies.
    const auto reported = [&] {
        command(board, wire.sink(), 0, 0, 0, action(15));
        const QVector<Reply> replies = wire.replies();
        return replies.size() > 8 ? replies[8].words.mid(6, 6) : QVector<int32_t>();
    };
    QCOMPARE(reported(), QVector<int32_t>(first.cbegin(), first.cend()));
    QCOMPARE(reported(), QVector<int32_t>(second.cbegin(), second.cend()));
    // None left: the curve's own line values again.
    const QVector<int32_t> own = reported();
    const SimCurve last = board.lastScan();
    QCOMPARE(own, QVector<int32_t>(last.lineValues.cbegin(), last.lineValues.cend()));
    QCOMPARE(own.value(0), makeSimulatedCurve(board.config().curve).lineValues[0]);
}

// Held, the measurements report their start only; released, each one's scan and run end follow, in order.
void BoardSimTest::heldScansGoOutInOrderWhenReleased()
{
    BoardSim board;
    // The control values 11 and 22 label the two scans, so their order can be read from the wire
    // later.
    for (const int32_t control : {11, 22})
        board.queueLineValues({{control, 0, 0, 0, 0, 0}});
    board.holdScans(true);
    Wire wire;
    command(board, wire.sink(), 0, 0, 0, action(15));
    command(board, wire.sink(), 0, 0, 0, action(15));
    // Serving the board while scans are held must not let them out; the two replies below are the
    // run-started reports from the commands themselves.
    board.serveOutsideRequests(wire.sink());
    QCOMPARE(describe(wire.replies()), QStringLiteral("100/11/0/1 100/11/0/1"));
    QCOMPARE(board.scansSent(), 0);
    // The action counter rises when the command is heard and scansSent when the scan goes out, so
    // they differ while scans are held.
    QCOMPARE(board.actionCount(15), 2);

    // Releasing alone sends nothing, since it has no sink to write to; the scans go out with the
    // next serveOutsideRequests.
    board.holdScans(false);
    board.serveOutsideRequests(wire.sink());
    const QString scan = QStringLiteral("100/1/0/62 100/1/1/62 100/1/2/62 100/1/3/62 100/1/4/62 100/1/5/40 100/1/6/1 "
                                        "100/30/0/12 100/11/0/1");
    const QVector<Reply> replies = wire.replies();
    QCOMPARE(describe(replies), scan + QLatin1Char(' ') + scan);
    // The starts were reported earlier, so a released scan has nine replies: seven scan frames,
    // the line frame and the run end. The line frames are therefore at 7 and 7 + 9 = 16, with the
    // control value in word 6.
    QCOMPARE(replies[7].words.value(6), 11);
    QCOMPARE(replies[8].words, QVector<int32_t>{0}); // run finished
    QCOMPARE(replies[16].words.value(6), 22);
    QCOMPARE(board.scansSent(), 2);
    board.serveOutsideRequests(wire.sink());
    QCOMPARE(wire.frameCount(), 0);
}

void BoardSimTest::handshakeRequestsAreAnswered_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("expected");

    QTest::newRow("state") << 0 << 15 << 0 << "100/15/0/17";
    // The answer need not come from the board that was addressed: this request goes to target 0
    // and is answered on 0x4fe, and the PID request below on 0x6fe.
    QTest::newRow("self-check of the control board") << 0 << 10 << 2 << "4fe/10/2/1";
    QTest::newRow("hardware") << 0 << 27 << 0 << "100/27/0/22";
    QTest::newRow("test-board motor parameters") << 0 << 4 << 1 << "100/4/1/16";
    QTest::newRow("second motor block") << 0 << 4 << 2 << "100/4/2/54";
    QTest::newRow("control-board motor parameters") << 2 << 4 << 0 << "4fe/4/0/10";
    // One request can bring several frames, and their frame ids tell the blocks apart: id 0 asks
    // for blocks 0 and 1, id 1 for block 2.
    QTest::newRow("consistency constants") << 0 << 6 << 0 << "100/6/0/10 100/6/1/27";
    QTest::newRow("consistency gain arrays") << 0 << 6 << 1 << "100/6/2/48";
    QTest::newRow("PID values") << 0 << 26 << 1 << "6fe/26/16/11";
    QTest::newRow("board information") << 0 << 35 << 1 << "100/35/0/8";
    QTest::newRow("calibration card, none in the reader") << 0 << 13 << 0 << "100/13/63/0";
    QTest::newRow("code reader, no code") << 0 << 23 << 0 << "100/23/0/1";
    QTest::newRow("motor move on the control board") << 2 << 14 << 0 << "4fe/14/0/3";
    // The empty text stands for no reply, yet the command must still be counted by the board.
    QTest::newRow("start command: no answer") << 0 << 41 << 0 << "";
}

void BoardSimTest::handshakeRequestsAreAnswered()
{
    QFETCH(int, target);
    QFETCH(int, cmd);
    QFETCH(int, id);
    QFETCH(QString, expected);
    BoardSimConfig config;
    config.versionText = "V2.3.4_SIMTEST";
    config.hardwareText = "bb3.0";
    BoardSim board(config);
    Wire wire;
    command(board, wire.sink(), target, cmd, id, {0});

    const QVector<Reply> replies = wire.replies();
    QCOMPARE(describe(replies), expected);
    // The version text fills the first 50 bytes of the state reply. It is checked by content
    // because describe shows sizes alone.
    if (cmd == 15)
        QCOMPARE(unpackText(replies[0].words, 50), QByteArray("V2.3.4_SIMTEST"));
    if (cmd == 27)
        QCOMPARE(unpackText(replies[0].words, 64), QByteArray("bb3.0"));
    QCOMPARE(board.commandCount(cmd), 1);
}

void BoardSimTest::switchesChangeWhatTheBoardSends_data()
{
    QTest::addColumn<QString>("switchName");
    QTest::addColumn<QString>("expected");

    QTest::newRow("silent") << "silent"
                            << "";
    QTest::newRow("no card") << "nocard"
                             << "100/9/0/1";
    QTest::newRow("scan frame 2 dropped")
        << "drop"
        << "100/11/0/1 100/1/0/62 100/1/1/62 100/1/3/62 100/1/4/62 100/1/5/40 100/1/6/1 100/30/0/12 100/11/0/1";
    // The damaged line frame still goes out, but its checksum makes Wire's parser reject it, so
    // command 30 is missing from the list just as it would be for the real receiver.
    QTest::newRow("line positions with a bad checksum")
        << "checksum"
        << "100/11/0/1 100/1/0/62 100/1/1/62 100/1/2/62 100/1/3/62 100/1/4/62 100/1/5/40 100/1/6/1 100/11/0/1";
}

// A measure and, for the frame faults (set for one scan only), the resend that follows it.
void BoardSimTest::switchesChangeWhatTheBoardSends()
{
    QFETCH(QString, switchName);
    QFETCH(QString, expected);
    BoardSim board;
    // The frame switches take a frame id and a number of scans. With 1 the fault is used up by the
    // first measurement, so the resend below is complete.
    if (switchName == QLatin1String("silent"))
        board.setSilent(true);
    else if (switchName == QLatin1String("nocard"))
        board.setNoCard(true);
    else if (switchName == QLatin1String("drop"))
        board.dropScanFrame(2, 1);
    else
        board.corruptScanFrameChecksum(BoardSim::kLinePositionFrame, 1);
    Wire wire;
    command(board, wire.sink(), 0, 0, 0, action(15));
    // Taken before replies(), which empties the list. For the silent board it shows that no frame
    // was sent, rather than that one was sent and not understood.
    const int framesOnTheWire = wire.frameCount();
    const QVector<Reply> replies = wire.replies();
    QCOMPARE(describe(replies), expected);
    // An empty slot: the read is refused with the cassette switch open.
    if (switchName == QLatin1String("nocard"))
        QCOMPARE(replies.first().words, QVector<int32_t>{5});
    QCOMPARE(framesOnTheWire > 0, switchName != QLatin1String("silent"));
    QCOMPARE(board.actionCount(15), 1); // a silent board still hears

    // Action 16 repeats the last scan without the run-started and run-finished reports: seven scan
    // frames and the line frame. A silent board sends nothing, and with no card there was no scan
    // to repeat.
    command(board, wire.sink(), 0, 0, 0, action(16));
    const QString resend = describe(wire.replies());
    if (switchName == QLatin1String("drop") || switchName == QLatin1String("checksum"))
        QCOMPARE(resend, QStringLiteral("100/1/0/62 100/1/1/62 100/1/2/62 100/1/3/62 100/1/4/62 100/1/5/40 100/1/6/1 "
                                        "100/30/0/12"));
    else
        QCOMPARE(resend, QString());
}

void BoardSimTest::heatingReportsTemperaturesTowardsTheTarget()
{
    BoardSimConfig config;
    // Temperatures are in tenths of a degree: the board starts at 25.0 and the command below asks
    // for 26.2.
    config.ambientTenths = 250;
    BoardSim board(config);
    Wire wire;
    board.tick(wire.sink());
    QCOMPARE(wire.frameCount(), 0); // heating off: nothing to report

    command(board, wire.sink(), 0, 26, 0, {1, 262, 0, 0});
    QCOMPARE(describe(wire.replies()), QStringLiteral("6fe/26/0/3"));
    QVector<int32_t> seen;
    for (int second = 0; second < 4; ++second) {
        board.tick(wire.sink());
        // One report per tick: word 0 is the temperature and word 2 says that heating is on.
        const QVector<Reply> reports = wire.replies();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports[0].words[2], 1);
        seen << reports[0].words[0];
    }
    // The temperature climbs 5 tenths a tick, 250 to 255 to 260, and then stops at the target
    // instead of passing it: 262 and not 265.
    QCOMPARE(seen, (QVector<int32_t>{255, 260, 262, 262}));

    // Heating off is confirmed with a report whose third word is 0; no reports follow.
    command(board, wire.sink(), 0, 26, 0, {0, 262, 0, 0});
    const QVector<Reply> off = wire.replies();
    QCOMPARE(describe(off), QStringLiteral("6fe/26/0/3"));
    QCOMPARE(off[0].words[2], 0);
    board.tick(wire.sink());
    QCOMPARE(wire.frameCount(), 0);
}

void BoardSimTest::writtenBlocksAreReadBackUnlessForgotten_data()
{
    // Writing and reading use different commands for three of the blocks, while the board
    // information uses 35 for both and tells them apart by the id. replyId is the frame id the
    // block comes back under, which may differ from the one asked for.
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("writeCmd");
    QTest::addColumn<int>("writeId");
    QTest::addColumn<int>("readCmd");
    QTest::addColumn<int>("readId");
    QTest::addColumn<int>("replyId");

    QTest::newRow("test-board motor block") << 0 << 3 << 0 << 4 << 0 << 0;
    QTest::newRow("second motor block: written to the control board, read from the test board")
        << 2 << 3 << 2 << 4 << 2 << 2;
    QTest::newRow("consistency arrays") << 0 << 5 << 1 << 6 << 1 << 2;
    QTest::newRow("board information") << 0 << 35 << 0 << 35 << 1 << 0;
}

void BoardSimTest::writtenBlocksAreReadBackUnlessForgotten()
{
    QFETCH(int, target);
    QFETCH(int, writeCmd);
    QFETCH(int, writeId);
    QFETCH(int, readCmd);
    QFETCH(int, readId);
    QFETCH(int, replyId);
    // Eight distinct words, so a block that came back shifted, padded or with its former length
    // would not compare equal.
    const QVector<int32_t> written{11, 22, 33, 44, 55, 66, 77, 88};
    for (const bool forgets : {false, true}) {
        BoardSim board;
        board.setForgetsWrites(writeCmd, forgets);
        Wire wire;
        // Records the block as the board starts with it. A board told to forget this write must
        // return exactly that again.
        command(board, wire.sink(), 0, readCmd, readId);
        const QVector<Reply> before = wire.replies();
        command(board, wire.sink(), target, writeCmd, writeId, written);
        // Writes are not acknowledged on the wire, so reading back is how the link learns whether
        // one took effect.
        QVERIFY(wire.replies().isEmpty());
        command(board, wire.sink(), 0, readCmd, readId);
        const QVector<Reply> after = wire.replies();
        QCOMPARE(after.size(), 1);
        QCOMPARE(after[0].id, replyId);
        QCOMPARE(after[0].words, forgets ? before.last().words : written);
    }
    // The control board's own motor words are not touched by the second block.
    BoardSim board;
    Wire wire;
    command(board, wire.sink(), 2, 4, 0);
    const QVector<int32_t> own = wire.replies().value(0).words;
    // value(0) gives an empty reply when none came; without this size check two missing answers
    // would compare as equal.
    QCOMPARE(own.size(), 10);
    command(board, wire.sink(), 2, 3, 2, written);
    command(board, wire.sink(), 2, 4, 0);
    QCOMPARE(wire.replies().value(0).words, own);
}

void BoardSimTest::motorMovesAreEchoedWithTheirSequenceNumber()
{
    BoardSim board;
    Wire wire;
    command(board, wire.sink(), 0, 14, 0, {1, 500, 7});
    command(board, wire.sink(), 0, 14, 0, {1, -200, 8});
    command(board, wire.sink(), 2, 14, 0, {3, 40, 2});
    const QVector<Reply> replies = wire.replies();
    QCOMPARE(describe(replies), QStringLiteral("100/14/0/3 100/14/0/3 4fe/14/0/3"));
    // The command carries motor, distance and sequence number; the echo carries sequence number,
    // motor and the position reached. Motor 1 goes to 500 and then by -200 to 300, so positions
    // add up over moves.
    QCOMPARE(replies[0].words, (QVector<int32_t>{7, 1, 500}));
    QCOMPARE(replies[1].words, (QVector<int32_t>{8, 1, 300}));
    QCOMPARE(replies[2].words, (QVector<int32_t>{2, 3, 40}));
}

void BoardSimTest::codeReaderAnswersWithItsText()
{
    BoardSimConfig config;
    config.codeText = "QZ2024031500012345";
    BoardSim board(config);
    Wire wire;
    command(board, wire.sink(), 0, 23, 0);
    const QVector<Reply> replies = wire.replies();
    QCOMPARE(describe(replies), QStringLiteral("100/23/0/7"));
    // Word 0 is the length of the text, and the text follows three bytes to a word: 18 bytes take
    // 6 words, which makes 7 in all.
    QCOMPARE(replies[0].words[0], 18);
    const QVector<int32_t> packed = replies[0].words.mid(1);
    // The length is known and the text fills the buffer without a closing zero byte, so it is
    // compared whole and not through unpackText.
    QByteArray text(18, '\0');
    IINP::GetStructDataFromIINPLong(text.data(), packed.constData(), text.size());
    QCOMPARE(text, config.codeText);
}

void BoardSimTest::motorLoadIsReportedOnEachTickWhileOn()
{
    BoardSim board;
    Wire wire;
    command(board, wire.sink(), 0, 36, 0, {1});
    board.tick(wire.sink());
    board.tick(wire.sink());
    const QVector<Reply> replies = wire.replies();
    QCOMPARE(describe(replies), QStringLiteral("4fe/36/0/4 100/36/0/1 4fe/36/0/4 100/36/0/1"));
    // Each tick sends two frames, one from 0x4fe and one from 0x100, so replies 2 and 3 belong to
    // the second tick.
    QCOMPARE(replies[2].words, (QVector<int32_t>{2, 0, 4, 6}));
    QCOMPARE(replies[3].words, QVector<int32_t>{2});

    command(board, wire.sink(), 0, 36, 0, {0});
    board.tick(wire.sink());
    QCOMPARE(wire.frameCount(), 0);
}

// What a person does at the board, typed into the program's control socket: answered line by line, and
// carried out on the wire in the order given.
void BoardSimTest::controlSocketActsAtTheBoard()
{
    readertest::TestRoot root;
    BoardSim board;
    // Three lines are set so that a scenario can be put on the second test line, which is at index
    // 2.
    board.setLinePositions({{90, 170, 250, 0, 0, 0}});
    BoardSimControl control(board);
    const QString path = root.file(QStringLiteral("/board.sock"));
    QString error;
    QVERIFY2(control.listen(path, &error), qPrintable(error));
    QFile card(root.file(QStringLiteral("/card.bin")));
    QVERIFY(card.open(QIODevice::WriteOnly) && card.write(QByteArray(4096, 'Q')) == 4096);
    card.close();

    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The address was zeroed, so the copied path ends with a zero byte as long as it is shorter
    // than sun_path.
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    QVERIFY(::connect(client, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0);
    // Eleven commands go out in a single write, so the control must split them itself at the line
    // ends. Refused ones stand between good ones to show that an error costs one answer line and
    // does not stop the rest.
    const QByteArray commands = "insert\nscenario positive 2\nmeasure\nscenario bogus\nscenario weak 6\n"
                                "card /no/such/file\ncard " +
                                QFile::encodeName(card.fileName()) + "\ninsert developed\nmeasure\nremove\njump\n";
    const QByteArray expected = "ok\nok\nok\nerror: unknown scenario\nerror: a test line is 1..5\n"
                                "error: cannot read the card file\nok\nok\nok\nok\nerror: unknown command\n";
    QCOMPARE(::write(client, commands.constData(), std::size_t(commands.size())), ssize_t(commands.size()));
    QByteArray answers;
    const QDeadlineTimer deadline(20000);
    // The answers may arrive in pieces, so reading goes on until the expected number of bytes is
    // there. The short poll lets the deadline be checked even when nothing comes.
    while (answers.size() < expected.size() && !deadline.hasExpired()) {
        pollfd entry{client, POLLIN, 0};
        char buf[256];
        if (::poll(&entry, 1, 50) > 0) {
            const ssize_t got = ::read(client, buf, sizeof buf);
            if (got <= 0)
                break;
            answers.append(buf, int(got));
        }
    }
    ::close(client);
    QCOMPARE(answers, expected);

    Wire wire;
    // The commands were answered over the socket but act on the wire here, in the order they were
    // typed.
    board.serveOutsideRequests(wire.sink());
    const QVector<Reply> replies = wire.replies();
    const QString scan = QStringLiteral("100/11/0/1 100/1/0/62 100/1/1/62 100/1/2/62 100/1/3/62 100/1/4/62 "
                                        "100/1/5/40 100/1/6/1 100/30/0/12 100/11/0/1");
    // Put in, scan, put in, scan, taken out: 1 + 10 + 1 + 10 + 1 = 23 replies. The scans start at
    // 1 and 12, so their line frames are at 9 and 20.
    QCOMPARE(describe(replies), QStringLiteral("100/9/0/1 %1 100/9/0/1 %1 100/9/0/1").arg(scan));
    // Word 0 of the cassette report is 1 when one is put in and 0 when it is taken out.
    QCOMPARE(replies[0].words[0], 1);
    QCOMPARE(replies.last().words[0], 0);
    // The cassette just put in has not developed: its reading shows no control line to the C-line check. The
    // one that developed elsewhere shows the scenario, on the test line asked for.
    const QVector<int32_t> fresh = replies[9].words.mid(6, 6);
    QVERIFY2(fresh[0] <= 49, qPrintable(QString::number(fresh[0])));
    SimCurveSpec positive = board.config().curve;
    positive.scenario = SimScenario::Positive;
    positive.testLine = 2;
    const SimCurve developed = makeSimulatedCurve(positive);
    QCOMPARE(replies[20].words.mid(6, 6), QVector<int32_t>(developed.lineValues.cbegin(), developed.lineValues.cend()));
    QVERIFY(developed.lineValues[2] > 10 * developed.lineValues[1]);
    QCOMPARE(board.lastScan().points, developed.points);
    // Served once: nothing is repeated.
    board.serveOutsideRequests(wire.sink());
    QCOMPARE(wire.frameCount(), 0);
}

void BoardSimTest::linkSendingWithoutReadingIsStillServed()
{
    // The board's answers fill the link's queue while the link keeps sending: the board must go on taking
    // the link's frames, or each end would wait for the other to read.
    int fds[2] = {-1, -1};
    QVERIFY(platform::createCanSocketPair(fds));
    BoardSim board;
    // Serves the board's end of the pair while this test works the other end with plain socket
    // calls.
    BoardSimSession session(board, fds[1]);
    // Closed before the session ends: a board still blocked in writing to the link is released by it.
    const auto closeLink = qScopeGuard([&fds] { platform::closeCanSocket(fds[0]); });
    constexpr int kCommands = 1000;
    // A state request cut once into its CAN frames; the same frames are sent over and over, 1000
    // commands in total.
    const QVector<can_frame> state = commandFrames(0, 15, 0, {0});
    const int framesToSend = kCommands * state.size();
    int framesSent = 0;
    const QDeadlineTimer deadline(20000);
    while (framesSent < framesToSend && !deadline.hasExpired()) {
        pollfd entry{fds[0], POLLOUT, 0};
        if (::poll(&entry, 1, 50) <= 0)
            continue;
        // The index follows the count of frames actually sent, so a frame that did not get through
        // is tried again and the order within a command is kept.
        const can_frame &frame = state[framesSent % state.size()];
        // Must not block: if the board stopped reading, a blocking send would hang here and the
        // deadline would not be looked at. The count rises for a whole frame only.
        if (::send(fds[0], &frame, sizeof frame, MSG_DONTWAIT | MSG_NOSIGNAL) == ssize_t(sizeof frame))
            ++framesSent;
    }
    // Up to here none of the answers has been read. Getting all frames out shows that the board
    // kept taking them although its own sends had nowhere to go.
    QCOMPARE(framesSent, framesToSend);

    Wire wire;
    int answers = 0;
    // Shares the deadline with the sending loop, so the two together have 20 seconds.
    while (answers < kCommands && !deadline.hasExpired()) {
        can_frame frame{};
        if (platform::readCanFrame(fds[0], &frame, 50) == platform::CanIo::Ok) {
            wire.sink()(frame);
            // One CAN frame is a piece of a reply, so most calls add 0 and the one that completes
            // a reply adds 1. The reply must be fetched frame by frame here, which works because
            // the parser keeps its state.
            answers += wire.replies().size();
        }
    }
    // One answer for each command: the board may delay answers while the link is full, but it must
    // not drop them.
    QCOMPARE(answers, kCommands);
}

READER_CORE_TEST_MAIN(BoardSimTest)
#include "tst_boardsim.moc"
