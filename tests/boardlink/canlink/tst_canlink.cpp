#include "linkthreads.h"
#include "testroot.h"

#include "board-sim/boardsim.h"
#include "board-sim/boardsimserver.h"
#include "board-sim/boardsimsession.h"
#include "boardlink/canobject.h"
#include "core/globals.h"
#include "platform/canseam.h"
#include "platform/rootpath.h"
#include "platform/threadhandover.h"

#include <QElapsedTimer>
#include <QtTest>

#include <sys/resource.h>

#include <cstring>
#include <memory>
#include <thread>

Q_DECLARE_METATYPE(SimScenario)

namespace {

// How long a wait on the link's threads may take on a loaded machine.
constexpr int kLinkWaitMs = 20000;

// The user-interface side of the link, connected as the main window connects it: the link's threads wait while
// a reply or a scan is handled here.
class UiSide : public QObject
{
    Q_OBJECT
public:
    struct Message
    {
        int cmd;
        BoardWords words;
        int param;
    };

    QVector<Message> messages;
    QVector<BoardScan> scans; // the scans (reply 1) come as values of their own
    QVector<int> errorTypes;

    int count(int cmd) const
    {
        if (cmd == boardcmd::CMD_TEST_DATA)
            return scans.size();
        return int(std::count_if(messages.cbegin(), messages.cend(), [cmd](const Message &m) { return m.cmd == cmd; }));
    }
    Message last(int cmd) const
    {
        for (auto it = messages.crbegin(); it != messages.crend(); ++it) {
            if (it->cmd == cmd)
                return *it;
        }
        return Message{-1, {}, 0};
    }

    void attach(CanObject *link)
    {
        platform::connectWaiting(link, &CanObject::postUiThreadMessage, this, &UiSide::onThreadMessage);
        platform::connectWaiting(link, &CanObject::postScan, this, &UiSide::onScan);
        connect(link, &CanObject::errorMsg, this, &UiSide::onError);
    }

public slots:
    void onThreadMessage(int cmd, const BoardWords &words, int param) { messages.append({cmd, words, param}); }
    void onScan(const BoardScan &scan) { scans.append(scan); }
    void onError(int type, const QString &) { errorTypes.append(type); }
};

// A link over a socketpair to the simulated board, time-outs driven by the test.
struct SimRig
{
    BoardSim board;
    UiSide ui;
    std::unique_ptr<BoardSimSession> session;
    std::unique_ptr<CanObject> link;
    std::unique_ptr<readertest::BoardLinkThreads> threads;

    SimRig()
    {
        int fds[2] = {-1, -1};
        if (!platform::createCanSocketPair(fds))
            return;
        link = std::make_unique<CanObject>(fds[0], std::function<int()>(), CanObject::TickSource::Caller);
        session = std::make_unique<BoardSimSession>(board, fds[1]);
        ui.attach(link.get());
        threads = std::make_unique<readertest::BoardLinkThreads>(link.get());
    }
    ~SimRig()
    {
        threads.reset(); // first: ending them serves a reply still waiting for this thread
        link.reset();
        session.reset();
    }

    void post(int msg, int wparam = 0, int lparam = 0) { emit link->PostMessage(msg, wparam, lparam); }
    void tick(int times)
    {
        CanObject *const running = link.get();
        for (int i = 0; i < times; ++i)
            platform::runInThreadOf(running, [running] { running->onCountTimer(); });
    }
    // Returns once the board has answered everything posted so far and the link has handled the answers:
    // a card read with no card in the reader comes back as an empty message 13, after all earlier replies.
    bool sync()
    {
        const int before = ui.count(boardcmd::CMD_READ_SD);
        post(boardcmd::CMD_READ_SD);
        return QTest::qWaitFor([&] { return ui.count(boardcmd::CMD_READ_SD) > before; }, 5000);
    }
};

// A board written by hand: raw IINP frames on chosen CAN ids, and the commands the link sent, read back.
class RawBoard
{
public:
    explicit RawBoard(int fd) : m_fd(fd) { m_parser.setRcvIntDataBuffer(m_words, IINP::kShortMaxWords); }
    ~RawBoard() { platform::closeCanSocket(m_fd); }
    RawBoard(const RawBoard &) = delete;
    RawBoard &operator=(const RawBoard &) = delete;

    static QVector<can_frame> cut(canid_t id, int cmd, int nid, const QVector<int32_t> &words)
    {
        char bytes[IINP::kShortMaxBytes];
        const int len = IINP::IINP_Packet(bytes, cmd, nid, words.constData(), words.size());
        QVector<can_frame> frames;
        for (int offset = 0; offset < len; offset += CAN_MAX_DLEN) {
            can_frame frame{};
            frame.can_id = id;
            frame.can_dlc = static_cast<__u8>(std::min(CAN_MAX_DLEN, len - offset));
            std::memcpy(frame.data, bytes + offset, frame.can_dlc);
            frames.append(frame);
        }
        return frames;
    }
    bool write(const can_frame &frame) { return platform::writeCanFrame(m_fd, frame); }
    bool send(canid_t id, int cmd, int nid, const QVector<int32_t> &words = {})
    {
        const QVector<can_frame> frames = cut(id, cmd, nid, words);
        return std::all_of(frames.cbegin(), frames.cend(), [this](const can_frame &frame) { return write(frame); });
    }

    // Everything the link has written so far, as raw frames (waiting up to timeoutMs for the first).
    QVector<can_frame> takeFrames(int timeoutMs = 0)
    {
        QVector<can_frame> frames;
        can_frame frame{};
        while (platform::readCanFrame(m_fd, &frame, frames.isEmpty() ? timeoutMs : 0) == platform::CanIo::Ok)
            frames.append(frame);
        return frames;
    }
    // The same, parsed: the commands the link sent to the test board.
    QVector<SimCommand> takeCommands(int timeoutMs = 0)
    {
        QVector<SimCommand> commands;
        for (const can_frame &frame : takeFrames(timeoutMs)) {
            if (frame.can_id != 0x7FF)
                continue;
            for (int i = 0; i < frame.can_dlc; ++i) {
                m_parser.Advance(frame.data[i]);
                const IINPState_Ex &state = m_parser.state();
                if (state.nState == IINP::kFrameComplete && state.bValid == 1)
                    commands.append({0, state.nCmd, state.nID, QVector<int32_t>(m_words, m_words + state.nDataLen)});
            }
        }
        return commands;
    }

private:
    int m_fd;
    IINP m_parser;
    int32_t m_words[IINP::kShortMaxWords] = {};
};

// A link over a socketpair to a hand-written board.
struct RawRig
{
    UiSide ui;
    std::unique_ptr<RawBoard> board;
    std::unique_ptr<CanObject> link;
    std::unique_ptr<readertest::BoardLinkThreads> threads;

    explicit RawRig(bool started = true)
    {
        int fds[2] = {-1, -1};
        if (!platform::createCanSocketPair(fds))
            return;
        link = std::make_unique<CanObject>(fds[0], std::function<int()>(), CanObject::TickSource::Caller);
        board = std::make_unique<RawBoard>(fds[1]);
        ui.attach(link.get());
        if (started)
            threads = std::make_unique<readertest::BoardLinkThreads>(link.get());
    }
    ~RawRig()
    {
        threads.reset();
        link.reset();
    }

    void tick(int times)
    {
        CanObject *const running = link.get();
        for (int i = 0; i < times; ++i)
            platform::runInThreadOf(running, [running] { running->onCountTimer(); });
    }
};

QByteArray unpackBytes(const BoardWords &words, int len)
{
    QByteArray bytes(len, '\0');
    IINP::GetStructDataFromIINPLong(bytes.data(), words.constData(), len);
    return bytes;
}

qint64 processCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

} // namespace

class CanLinkTest : public QObject
{
    Q_OBJECT

private slots:
    void sendDataCutsEightByteFramesOnTheBoardsId_data();
    void sendDataCutsEightByteFramesOnTheBoardsId();
    void sendDataFailsWithoutABoard();
    void concurrentSendsNeverInterleave();
    void framesOnOtherIdsAreNotFiled();

    void measureYieldsOneCurveMessage_data();
    void measureYieldsOneCurveMessage();
    void lostScanFrameIsRequestedTwiceThenGivenUp_data();
    void lostScanFrameIsRequestedTwiceThenGivenUp();
    void rerequestedScanCompletesTheCurve();
    void scanStartingBeforeTheNextTickIsKeptWhole();
    void completedScanEndsItsSeriesOfRerequests();
    void partialReplyTimesOutAndIsRequestedAgain_data();
    void partialReplyTimesOutAndIsRequestedAgain();
    void calibrationCardArrivesPacked_data();
    void calibrationCardArrivesPacked();

    void survivesTheBoardDisconnecting();
    void desktopLinkFindsAndRefindsTheSimulatedBoard();
};

void CanLinkTest::sendDataCutsEightByteFramesOnTheBoardsId_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("expectedId");

    QTest::newRow("nothing") << 0 << 0 << 0x7FF;
    QTest::newRow("one full frame, test board") << 8 << 0 << 0x7FF;
    QTest::newRow("nine bytes, temperature board") << 9 << 1 << 0x6FF;
    QTest::newRow("action command, control board") << 177 << 2 << 0x5FF;
    QTest::newRow("unknown target goes to the test board") << 20 << 7 << 0x7FF;
}

void CanLinkTest::sendDataCutsEightByteFramesOnTheBoardsId()
{
    QFETCH(int, length);
    QFETCH(int, type);
    QFETCH(int, expectedId);
    RawRig rig(false);
    QVERIFY(rig.link);

    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = char(i * 13 + 1);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(rig.link->sendData(reinterpret_cast<const uint8_t *>(bytes.constData()), length, type), 0);
    const qint64 elapsed = clock.elapsed();

    const QVector<can_frame> frames = rig.board->takeFrames(length > 0 ? 1000 : 50);
    const int expectedFrames = (length + 7) / 8;
    QCOMPARE(frames.size(), expectedFrames);
    QByteArray carried;
    for (int k = 0; k < frames.size(); ++k) {
        QCOMPARE(int(frames[k].can_id), expectedId);
        QCOMPARE(int(frames[k].can_dlc), k + 1 < frames.size() ? 8 : length - 8 * k);
        carried.append(reinterpret_cast<const char *>(frames[k].data), frames[k].can_dlc);
    }
    QCOMPARE(carried, bytes);
    QVERIFY2(elapsed >= 4 * expectedFrames - 1, qPrintable(QString::number(elapsed)));
}

void CanLinkTest::sendDataFailsWithoutABoard()
{
    CanObject noSocket(-1, {}, CanObject::TickSource::Caller);
    const uint8_t bytes[9] = {};
    QCOMPARE(noSocket.sendData(bytes, 9, 0), -1);
    QCOMPARE(noSocket.sendData(bytes, 0, 0), 0);
    QCOMPARE(noSocket.sendCommand(0, 0, 0, nullptr, 63), -1);
}

// Two messages posted from two threads at once: each message's frames leave as one run.
void CanLinkTest::concurrentSendsNeverInterleave()
{
    RawRig rig(false);
    QVERIFY(rig.link);
    const QByteArray bytes(100, '\x55');
    auto send = [&](int type) {
        return rig.link->sendData(reinterpret_cast<const uint8_t *>(bytes.constData()), bytes.size(), type);
    };
    int first = -2;
    std::thread other([&] { first = send(1); });
    const int second = send(2);
    other.join();
    QCOMPARE(first, 0);
    QCOMPARE(second, 0);

    const QVector<can_frame> frames = rig.board->takeFrames(1000);
    QCOMPARE(frames.size(), 2 * 13);
    int idChanges = 0;
    for (int k = 1; k < frames.size(); ++k)
        idChanges += frames[k].can_id != frames[k - 1].can_id ? 1 : 0;
    QCOMPARE(idChanges, 1);
}

// Frames on the link's own transmit id, an unknown id or an extended id are dropped before the rings: put
// between the pieces of a test-board frame, they would break it if they were filed with it.
void CanLinkTest::framesOnOtherIdsAreNotFiled()
{
    RawRig rig;
    QVERIFY(rig.link);
    const QVector<int32_t> lines{120, 210, 0, 0, 0, 0, 9000, 3000, 0, 0, 0, 0};
    const QVector<can_frame> pieces = RawBoard::cut(0x100, boardcmd::CMD_ALGRET_INFO, 0, lines);
    const canid_t strangers[] = {0x6FF, 0x7FF, 0x123, 0x100 | CAN_EFF_FLAG};
    for (int k = 0; k < pieces.size(); ++k) {
        QVERIFY(rig.board->write(pieces[k]));
        can_frame stranger{};
        stranger.can_id = strangers[k % 4];
        stranger.can_dlc = 8;
        std::memset(stranger.data, 0xFF, 8);
        QVERIFY(rig.board->write(stranger));
    }
    QTRY_COMPARE(rig.link->curveFrameMask(), uint16_t(1u << CanObject::kLinePositionBit));
    // The seven curve frames complete the scan; it carries the lines as they were sent.
    for (int id = 0; id < CanObject::kCurveFrames; ++id)
        QVERIFY(rig.board->send(0x100, boardcmd::CMD_TEST_DATA, id, QVector<int32_t>(CanObject::kFrameWords, 7)));
    QTRY_COMPARE(rig.ui.count(boardcmd::CMD_TEST_DATA), 1);
    const BoardScan &scan = rig.ui.scans.first();
    QCOMPARE(scan.linePositions[0], uint16_t(120));
    QCOMPARE(scan.linePositions[1], uint16_t(210));
    QCOMPARE(scan.lineValues[1], 3000);
    QCOMPARE(scan.card, 7);
}

void CanLinkTest::measureYieldsOneCurveMessage_data()
{
    QTest::addColumn<int>("cardIndex");
    QTest::addColumn<QVector<int>>("positions");
    QTest::addColumn<SimScenario>("scenario");

    QTest::newRow("card 0, two lines, positive") << 0 << QVector<int>{100, 200, 0, 0, 0, 0} << SimScenario::Positive;
    QTest::newRow("card 3, four lines, weak") << 3 << QVector<int>{60, 140, 220, 300, 0, 0} << SimScenario::Weak;
    QTest::newRow("card 4, no control line") << 4 << QVector<int>{80, 180, 0, 0, 0, 0} << SimScenario::Invalid;
}

void CanLinkTest::measureYieldsOneCurveMessage()
{
    QFETCH(int, cardIndex);
    QFETCH(QVector<int>, positions);
    QFETCH(SimScenario, scenario);
    SimRig rig;
    QVERIFY(rig.link);
    std::array<int32_t, kSimLines> linePositions{};
    std::copy(positions.cbegin(), positions.cend(), linePositions.begin());
    // The lines sit where the board is configured, whatever item positions the action command carries.
    BoardSimConfig config = rig.board.config();
    config.followCommandPositions = false;
    rig.board.setConfig(config);
    rig.board.setLinePositions(linePositions);
    rig.board.setCardIndex(cardIndex);
    rig.board.setScenario(scenario);

    rig.post(boardcmd::CMD_ACTION_SCAN, 15);
    QTRY_COMPARE(rig.ui.count(boardcmd::CMD_TEST_DATA), 1);
    QVERIFY(rig.sync());
    QCOMPARE(rig.ui.count(boardcmd::CMD_TEST_DATA), 1);

    // The board got one 43-word action command with the action in word 0.
    const QVector<SimCommand> received = rig.board.receivedCommands();
    QCOMPARE(received.first().cmd, boardcmd::CMD_ACTION_SCAN);
    QCOMPARE(received.first().words.size(), CanObject::kActionWords);
    QCOMPARE(received.first().words[0], 15);

    const BoardScan scan = rig.ui.scans.last();
    const SimCurve sent = rig.board.lastScan();
    QVERIFY(std::equal(sent.points.cbegin(), sent.points.cend(), scan.curve.cbegin(), scan.curve.cend()));
    QCOMPARE(scan.card, cardIndex);
    for (int line = 0; line < kLinePositions; ++line) {
        QCOMPARE(int(scan.linePositions[size_t(line)]), positions[line]);
        QCOMPARE(scan.lineValues[size_t(line)], sent.lineValues[size_t(line)]);
    }
    QCOMPARE(scan.boardAlgorithm, false);

    // Handed over, then cleared by the next tick, ready for the next scan.
    QCOMPARE(rig.link->curveFrameMask(), CanObject::kMaskHandedOver);
    rig.tick(1);
    QCOMPARE(rig.link->curveFrameMask(), uint16_t(0));
}

void CanLinkTest::lostScanFrameIsRequestedTwiceThenGivenUp_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<bool>("badChecksum");
    QTest::addColumn<int>("partialMask");

    QTest::newRow("scan frame 3 dropped") << 3 << false << 0xF7;
    QTest::newRow("line-position frame dropped") << int(BoardSim::kLinePositionFrame) << false << 0x7F;
    QTest::newRow("scan frame 0 with a bad checksum") << 0 << true << 0xFE;
}

void CanLinkTest::lostScanFrameIsRequestedTwiceThenGivenUp()
{
    QFETCH(int, frame);
    QFETCH(bool, badChecksum);
    QFETCH(int, partialMask);
    SimRig rig;
    QVERIFY(rig.link);
    if (badChecksum)
        rig.board.corruptScanFrameChecksum(frame);
    else
        rig.board.dropScanFrame(frame);

    rig.post(boardcmd::CMD_ACTION_SCAN, 15);
    QTRY_COMPARE(rig.link->curveFrameMask(), uint16_t(partialMask));

    for (int request = 1; request <= CanObject::kMaxRerequests; ++request) {
        rig.tick(CanObject::kCurveTimeoutTicks - 1);
        QVERIFY(rig.sync());
        QCOMPARE(rig.board.actionCount(CanObject::kActionResendCurve), request - 1);
        rig.tick(1); // the time-out: mask cleared, the curve asked for again
        QTRY_COMPARE(rig.board.actionCount(CanObject::kActionResendCurve), request);
        QTRY_COMPARE(rig.link->curveFrameMask(), uint16_t(partialMask));
    }

    // The third time-out gives up: no request, nothing for the user, the mask is free again.
    rig.tick(CanObject::kCurveTimeoutTicks);
    QCOMPARE(rig.link->curveFrameMask(), uint16_t(0));
    QVERIFY(rig.sync());
    QCOMPARE(rig.board.actionCount(CanObject::kActionResendCurve), CanObject::kMaxRerequests);
    QCOMPARE(rig.ui.count(boardcmd::CMD_TEST_DATA), 0);
    QVERIFY(rig.ui.errorTypes.isEmpty());
    QCOMPARE(rig.board.scansSent(), 1 + CanObject::kMaxRerequests);
}

void CanLinkTest::rerequestedScanCompletesTheCurve()
{
    SimRig rig;
    QVERIFY(rig.link);
    rig.board.setCardIndex(2);
    rig.board.dropScanFrame(5, 1);

    rig.post(boardcmd::CMD_ACTION_SCAN, 15);
    QTRY_COMPARE(rig.link->curveFrameMask(), uint16_t(0xDF));
    rig.tick(CanObject::kCurveTimeoutTicks);
    QTRY_COMPARE(rig.ui.count(boardcmd::CMD_TEST_DATA), 1);
    QVERIFY(rig.sync());
    QCOMPARE(rig.ui.count(boardcmd::CMD_TEST_DATA), 1);
    QCOMPARE(rig.board.actionCount(CanObject::kActionResendCurve), 1);
    const BoardScan scan = rig.ui.scans.last();
    const SimCurve sent = rig.board.lastScan();
    QVERIFY(std::equal(sent.points.cbegin(), sent.points.cend(), scan.curve.cbegin(), scan.curve.cend()));
    QCOMPARE(scan.card, 2);
}

// The next card's scan may begin before a tick has cleared the previous scan's handed-over mask.
void CanLinkTest::scanStartingBeforeTheNextTickIsKeptWhole()
{
    SimRig rig;
    QVERIFY(rig.link);
    rig.post(boardcmd::CMD_ACTION_SCAN, 15);
    QTRY_COMPARE(rig.ui.count(boardcmd::CMD_TEST_DATA), 1);
    QCOMPARE(rig.link->curveFrameMask(), CanObject::kMaskHandedOver);

    rig.board.setCardIndex(1);
    rig.post(boardcmd::CMD_ACTION_SCAN, 15);
    QTRY_COMPARE(rig.ui.count(boardcmd::CMD_TEST_DATA), 2);
    QCOMPARE(rig.ui.scans.last().card, 1);
    QCOMPARE(rig.board.actionCount(CanObject::kActionResendCurve), 0);
}

// A scan that needed a re-request and then completed leaves the next scan its own two re-requests, even
// when that scan begins before a tick has seen the completion.
void CanLinkTest::completedScanEndsItsSeriesOfRerequests()
{
    SimRig rig;
    QVERIFY(rig.link);
    rig.board.dropScanFrame(3, 1);
    rig.post(boardcmd::CMD_ACTION_SCAN, 15);
    QTRY_COMPARE(rig.link->curveFrameMask(), uint16_t(0xF7));
    rig.tick(CanObject::kCurveTimeoutTicks);
    QTRY_COMPARE(rig.ui.count(boardcmd::CMD_TEST_DATA), 1);

    rig.board.dropScanFrame(3);
    rig.post(boardcmd::CMD_ACTION_SCAN, 15);
    QTRY_COMPARE(rig.link->curveFrameMask(), uint16_t(0xF7));
    for (int series = 0; series <= CanObject::kMaxRerequests; ++series) {
        rig.tick(CanObject::kCurveTimeoutTicks);
        QVERIFY(rig.sync());
        if (series < CanObject::kMaxRerequests)
            QTRY_COMPARE(rig.link->curveFrameMask(), uint16_t(0xF7));
    }
    QCOMPARE(rig.board.actionCount(CanObject::kActionResendCurve), 1 + CanObject::kMaxRerequests);
    QCOMPARE(rig.ui.count(boardcmd::CMD_TEST_DATA), 1);
}

// Each multi-frame reply left incomplete: after its time-out the link asks again (twice), the third
// time-out gives up; only a card read tells the user.
void CanLinkTest::partialReplyTimesOutAndIsRequestedAgain_data()
{
    QTest::addColumn<int>("replyCmd");
    QTest::addColumn<int>("framesSent");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("requestCmd");
    QTest::addColumn<int>("requestAction"); // -1: a command without words
    QTest::addColumn<bool>("userTold");

    QTest::newRow("scan curve without line positions")
        << boardcmd::CMD_TEST_DATA << 7 << CanObject::kCurveTimeoutTicks << boardcmd::CMD_ACTION_SCAN
        << CanObject::kActionResendCurve << false;
    QTest::newRow("code-strip curve, 11 of 12 frames")
        << boardcmd::CMD_700CODE_DATA << 11 << CanObject::kCodeTimeoutTicks << boardcmd::CMD_ACTION_SCAN
        << CanObject::kActionResendCode << false;
    QTest::newRow("calibration card, 6 of 23 frames")
        << boardcmd::CMD_READ_SD << 6 << CanObject::kCalTimeoutTicks << boardcmd::CMD_READ_SD << -1 << true;
}

void CanLinkTest::partialReplyTimesOutAndIsRequestedAgain()
{
    QFETCH(int, replyCmd);
    QFETCH(int, framesSent);
    QFETCH(int, ticks);
    QFETCH(int, requestCmd);
    QFETCH(int, requestAction);
    QFETCH(bool, userTold);
    RawRig rig;
    QVERIFY(rig.link);
    const auto progress = [&] {
        switch (replyCmd) {
        case boardcmd::CMD_TEST_DATA:
            return int(rig.link->curveFrameMask());
        case boardcmd::CMD_700CODE_DATA:
            return int(rig.link->codeFrameMask());
        default:
            return int(rig.link->calFrameCount());
        }
    };
    const int partial = replyCmd == boardcmd::CMD_READ_SD ? framesSent : (1 << framesSent) - 1;

    for (int series = 1; series <= CanObject::kMaxRerequests + 1; ++series) {
        for (int id = 0; id < framesSent; ++id)
            QVERIFY(rig.board->send(0x100, replyCmd, id, {id}));
        QTRY_COMPARE(progress(), partial);
        rig.tick(ticks - 1);
        QVERIFY(rig.board->takeCommands().isEmpty());
        rig.tick(1); // the request, if any, is written before the tick returns
        QCOMPARE(progress(), 0);
        const QVector<SimCommand> requests = rig.board->takeCommands(series <= CanObject::kMaxRerequests ? 1000 : 0);
        if (series <= CanObject::kMaxRerequests) {
            QCOMPARE(requests.size(), 1);
            QCOMPARE(requests[0].cmd, requestCmd);
            QCOMPARE(requests[0].words.value(0, -1), requestAction);
        } else {
            QVERIFY(requests.isEmpty());
        }
    }
    QTRY_COMPARE(rig.ui.errorTypes.size(), userTold ? 1 : 0);
    QVERIFY(rig.ui.messages.isEmpty());
}

void CanLinkTest::calibrationCardArrivesPacked_data()
{
    QTest::addColumn<bool>("cardInReader");
    QTest::newRow("card") << true;
    QTest::newRow("no card") << false;
}

void CanLinkTest::calibrationCardArrivesPacked()
{
    QFETCH(bool, cardInReader);
    SimRig rig;
    QVERIFY(rig.link);
    QByteArray record(4096, '\0');
    for (int i = 0; i < record.size(); ++i)
        record[i] = char((i * 7) ^ (i >> 8));
    if (cardInReader)
        rig.board.setCalibrationCard(record);

    rig.post(boardcmd::CMD_READ_SD);
    QTRY_COMPARE(rig.ui.count(boardcmd::CMD_READ_SD), 1);
    const UiSide::Message message = rig.ui.last(boardcmd::CMD_READ_SD);
    if (cardInReader) {
        QCOMPARE(message.words.size(), CanObject::kCalReplyWords);
        QCOMPARE(unpackBytes(message.words, record.size()), record);
    } else {
        QVERIFY(message.words.isEmpty());
    }
    QCOMPARE(rig.link->calFrameCount(), uint8_t(0));
}

void CanLinkTest::survivesTheBoardDisconnecting()
{
    SimRig rig;
    QVERIFY(rig.link);
    rig.post(boardcmd::CMD_ACTION_SCAN, 15);
    QTRY_COMPARE(rig.ui.count(boardcmd::CMD_TEST_DATA), 1);

    rig.session->disconnect();
    QTRY_VERIFY(!rig.link->isConnected());
    const uint8_t bytes[9] = {};
    QCOMPARE(rig.link->sendData(bytes, 9, 0), -1);
    rig.post(boardcmd::CMD_ACTION_SCAN, 15); // logged and lost, nothing else
    rig.tick(CanObject::kCurveTimeoutTicks + 1);

    // Idle without a board: the link's threads block instead of polling.
    const qint64 cpuBefore = processCpuMs();
    QTest::qWait(300);
    const qint64 cpuUsed = processCpuMs() - cpuBefore;
    QVERIFY2(cpuUsed < 150, qPrintable(QStringLiteral("%1 ms of CPU while idle").arg(cpuUsed)));

    QCOMPARE(rig.ui.count(boardcmd::CMD_TEST_DATA), 1);
    QElapsedTimer clock;
    clock.start();
    rig.threads.reset();
    rig.link.reset();
    QVERIFY(clock.elapsed() < 2000);
}

// The desktop link made by create() finds a board that starts after it, and finds it again after the
// board dropped the connection.
void CanLinkTest::desktopLinkFindsAndRefindsTheSimulatedBoard()
{
    QVERIFY(!platform::isDeviceRoot());
    const QString socketPath = platform::resolvePath(QStringLiteral("/tmp/can.sock"));
    BoardSim board;
    BoardSimServer server(board, 0);
    UiSide ui;

    const std::unique_ptr<CanObject> link(CanObject::create());
    QVERIFY(link);
    const readertest::BoardLinkThreads threads(link.get());
    ui.attach(link.get());

    // The board takes the connection before the link's reader thread hands the new descriptor to its sender: a
    // command posted in between finds no board, as on a bus without one, so each is posted once the link has it.
    QString error;
    QVERIFY2(server.listen(socketPath, &error), qPrintable(error));
    QTRY_VERIFY_WITH_TIMEOUT(server.hasConnection() && link->isConnected(), kLinkWaitMs);
    emit link->PostMessage(boardcmd::CMD_ACTION_SCAN, 15, 0);
    QTRY_COMPARE_WITH_TIMEOUT(ui.count(boardcmd::CMD_TEST_DATA), 1, kLinkWaitMs);

    server.dropConnection();
    QTRY_COMPARE_WITH_TIMEOUT(server.connectionsAccepted(), 2, kLinkWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(server.hasConnection() && link->isConnected(), kLinkWaitMs);
    emit link->PostMessage(boardcmd::CMD_ACTION_SCAN, 15, 0);
    QTRY_COMPARE_WITH_TIMEOUT(ui.count(boardcmd::CMD_TEST_DATA), 2, kLinkWaitMs);
}

READER_CORE_TEST_MAIN(CanLinkTest)
#include "tst_canlink.moc"
