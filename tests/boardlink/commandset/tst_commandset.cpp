/*
 * Posts numbered messages to a CAN link and checks what arrives at a simulated board on the other
 * end of a socket pair. Before each test row init() refills the global data engine the link reads,
 * applySetup() varies it, and a Rig holds link, board and reply parsers. A test posts, then calls
 * settle(), which serves the board until a marker message comes through, so that no message is
 * still pending when frames, commands or engine flags are examined. The first tests compare the
 * exact words sent; the later ones check engine flags, messages dropped during a firmware update,
 * and the simulated board's replies.
 */
#include "linkthreads.h"
#include "testroot.h"

#include "board-sim/boardsim.h"
#include "boardlink/canobject.h"
#include "calibrationbuilder.h"
#include "core/globals.h"
#include "core/littleendian.h"
#include "platform/canseam.h"
#include "platform/threadhandover.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// A command as it reached the boards: the CAN id its frames came on, command code, frame id, data words.
struct Sent
{
    canid_t canId;
    int cmd;
    int id;
    QVector<int32_t> words;
};
using SentList = QVector<Sent>;

// The first two ids carry frames towards the boards, the two reply ids carry answers back, so a
// command's direction and its board can both be told from the CAN id.
constexpr canid_t kTestBoardId = 0x7FF;
constexpr canid_t kControlBoardId = 0x5FF;
constexpr canid_t kTestBoardReplyId = 0x100;
constexpr canid_t kTemperatureBoardReplyId = 0x6FE;

// Message 36 with a value no row uses marks the end of what a test posted.
constexpr int kMarkerMessage = 36;
// Must fit in 24 bits even after the counter is added, because settle() compares the received word
// with the unmasked value: the first mark is 0x5A0001, the second 0x5A0002.
constexpr int32_t kMarkerBase = 0x5A0000;

// Unscoped, so that the rows can store a value in an int column and applySetup() can switch on it.
enum Setup
{
    Plain,
    OldMotorForm,
    CardModeItem,
    Verification,
    CtTestOldCard,
    CtTestNewCard,
    ColdTarget,
};

// Only the low 24 bits of a word travel.
QVector<int32_t> onWire(QVector<int32_t> words)
{
    // Brings negative expectations into the form the board receives: -5 becomes 0xFFFFFB and -125
    // becomes 0xFFFF83. Values from 0 to 0xFFFFFF stay as they are.
    for (int32_t &word : words)
        word &= 0xFFFFFF;
    return words;
}

// Counts up from first by step; range(101, 10) gives 101 to 110.
QVector<int32_t> range(int32_t first, int count, int32_t step = 1)
{
    QVector<int32_t> values;
    for (int k = 0; k < count; ++k)
        values << first + k * step;
    return values;
}

// The 43 words of an action command: the given ones, the rest 0.
QVector<int32_t> action43(QVector<int32_t> words)
{
    // Growing a QVector of integers fills the new places with 0, so a row lists its words only as
    // far as the last one it cares about.
    words.resize(43);
    return words;
}

// Byte blocks travel three bytes to a word, the first byte lowest.
QVector<int32_t> threeBytesPerWord(const QByteArray &bytes)
{
    // Rounds up, so leftover bytes get a word of their own: 48 bytes make 16 words, and 4096 bytes
    // make 1366, the last holding a single byte.
    QVector<int32_t> words((bytes.size() + 2) / 3, 0);
    // The cast through uint8_t matters where char is signed: a byte 0xFF would otherwise widen to
    // -1 and set all the bits above its place in the word.
    for (int i = 0; i < bytes.size(); ++i)
        words[i / 3] |= int32_t(uint8_t(bytes[i])) << (8 * (i % 3));
    return words;
}

// Byte i is i * factor + offset modulo 256. Factor -3 with offset 255 gives 255, 252, 249 and so
// on; factor 7 with offset 3 gives 3, 10, 17. Both factors are odd, so a value repeats only after
// 256 bytes.
QByteArray pattern(int size, int factor, int offset)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(uint8_t(i * factor + offset));
    return bytes;
}

// The load stands outside Q_ASSERT because the macro does not evaluate its argument in a release
// build, and the holder would then stay unloaded. Q_UNUSED quiets the warning about the variable
// in such a build.
void loadHolder(CalibrationStructHelper &holder, const readertest::CalibrationBuilder &builder)
{
    CalibrationLoadStatus status;
    const bool loaded = holder.setCalibrationStruct(builder.bytes(), true, &status);
    Q_ASSERT(loaded);
    Q_UNUSED(loaded)
}

// The values every row starts from; each field distinct, so a word taken from the wrong place shows.
void fillEngine()
{
    // The engine is global and outlives a test, and handling a message can change its flags. Any
    // field that a row or applySetup() alters therefore has to be set again here, or the result
    // would depend on the order of the rows.
    CDataEngine &e = g_DataEngine;
    for (int i = 0; i < kTestMotorParamsSize; ++i)
        e.data_TestMotorParams[i] = uint8_t(i + 1);
    const QByteArray ex = pattern(kMotorParamsExSize, -3, 255);
    std::copy(ex.cbegin(), ex.cend(), e.data_MotorParamsEx);
    for (int i = 0; i < kCtrlMotorParamWords; ++i)
        e.data_CtrlMotorParams[i] = 101 + i;
    e.OldTestControlParams = 0;

    // A reference to the whole array rather than a pointer, so that std::begin and std::end know
    // its size.
    uint8_t(&block)[kConstentParamsSize] = e.data_ConstentParams;
    std::fill(std::begin(block), std::end(block), 0);
    writeI32le(block, 0, 7001);
    // Gives 41 to 49. The message 5 row shows that the bytes do not travel in storage order: 44
    // (byte 7) and 47 (byte 10) come after the others, behind 3000 and 4000.
    for (int k = 4; k <= 12; ++k)
        block[k] = uint8_t(37 + k);
    // The four tables are stored in the order A, C, B, D but sent as A, B, C, D, and their
    // different steps (1/8, 1/4, 1/2, 1) make a swap visible. Apart from 1.234 the values are
    // exact in binary. The nearest float to 1.234 lies slightly below it, so cutting to
    // thousandths without the small addend could yield 1233.
    for (int i = 0; i < 12; ++i) {
        writeF32le(block, std::size_t(16 + 4 * i), i == 0 ? 1.234f : 1.0f + float(i) / 8.0f); // A
        writeF32le(block, std::size_t(112 + 4 * i), 2.0f + float(i) / 4.0f);                  // B
        writeF32le(block, std::size_t(64 + 4 * i), 3.0f + float(i) / 2.0f);                   // C
        writeF32le(block, std::size_t(160 + 4 * i), i == 11 ? -1.5f : 4.0f + float(i));       // D
    }
    writeI32le(block, 208, 208001);
    writeI16le(block, 212, -5);
    writeI16le(block, 214, 214);
    // Above the signed 16-bit range, so a signed read would show as -5536 instead of 60000.
    writeU16le(block, 216, 60000);
    // This value and the next share one word of message 5: the low byte 0x56 of 0x3456 goes above
    // 0x12, which gives 0x5612.
    writeI32le(block, 220, 0x12);
    writeI32le(block, 224, 0x3456);
    // The value names its own offset: 228 holds 228001, 244 holds 244001.
    for (const int offset : {228, 232, 236, 240, 244})
        writeI32le(block, std::size_t(offset), offset * 1000 + 1);

    // The 5 and the 255 are there to show that a flag goes out as 0 or 1: the message 35 rows
    // expect 1 in both places.
    const uint8_t flags[kBoardInfoFlags] = {1, 0, 5, 0, 0, 255, 1};
    std::copy(std::begin(flags), std::end(flags), e.data_BoardInfo.flags);
    e.data_BoardInfo.value = 0x123456;

    const QByteArray card = pattern(kCalibrationRecordSize, 7, 3);
    std::copy(card.cbegin(), card.cend(), e.data_sdBuffer);
    for (int i = 0; i < kCurvePoints; ++i)
        e.data_lastCurve[i] = 1000 + i;

    // The two debug counts differ so that the message 14 rows can tell them apart: motors 0 and 1
    // on the test board carry 11, motor 3 on the control board carries 22. The barcode step has
    // two different bytes, which makes its byte order visible.
    e.data_TurnStep = 1200;
    e.data_TurnClockWise = 1;
    e.data_TurnParam = 77;
    e.u16_MotordebugcountSend[0] = 11;
    e.u16_MotordebugcountSend[1] = 22;
    e.data_Cmd31Flag = 5;
    e.data_barcodeStep = 0x1234;

    // The two compensation values go out in tenths with the second one first, as 5 and then 10.
    // The PID values are exact in binary, so their thousandths have no rounding in them, and the
    // negative one checks a word with its upper bits set.
    e.data_tempCtrl = 1;
    e.data_targetTemp = 37.0f;
    e.data_tempCompensation = 1.0f;
    e.data_tempCompensation2 = 0.5f;
    e.data_pidP = 1.5f;
    e.data_pidI = 0.25f;
    e.data_pidD = -0.125f;
    e.data_pidIMax = 100.0f;
    e.data_pidStartDiff = 2.0f;
    e.b_revPIDFlag = 0;
    e.data_microSwitch = 1;

    // Clears the three position tables completely before the chosen rows are filled, so a position
    // read from a wrong row appears as 0, or as 13 where the shift applies.
    for (auto *table : {&e.g_ctLinePos, &e.g_ctLinePosQR, &e.g_ctLinePosTest}) {
        for (auto &row : *table)
            std::fill(std::begin(row), std::end(row), 0u);
    }
    // Bare and cassette differ only in the third position, which is enough to show which table was
    // read. 345 is also close enough to the end for the shift to pass the limit: 345 + 13 = 358,
    // sent as 350.
    const uint32_t bare[] = {100, 200, 300, 0, 0, 0};
    const uint32_t cassette[] = {100, 200, 345, 0, 0, 0};
    const uint32_t verification[] = {50, 120, 190, 260, 330, 0};
    const uint32_t underTest[] = {70, 140, 210, 280, 0, 0};
    std::copy(std::begin(bare), std::end(bare), e.g_ctLinePos[1]);
    std::copy(std::begin(cassette), std::end(cassette), e.g_ctLinePosQR[1]);
    std::copy(std::begin(verification), std::end(verification), e.g_ctLinePosQR[3]);
    std::copy(std::begin(underTest), std::end(underTest), e.g_ctLinePosTest[2]);
    // Selects row 2 of the table for the position test, as the 3 two lines below selects row 3 for
    // verification. Both differ from line type 1 of the calibration records, so the line type word
    // shows where it was taken from.
    e.data_ctPosTestLine = 2;
    e.data_ctPosTestNewCard = 0;
    e.g_nQCTestType = 3;
    e.data_bQCTest = 0;
    e.data_bChangeBoard = 0;
    e.data_bCardOut = 0;
    e.data_pemzo_bCurveReversal = 0;
    e.data_ctPosTesting = 0;
    e.data_bQuantitative = 1;
    e.data_runTestKind = 0;

    // The selected item: qualitative, line type 1, layout 0x0508 with its byte 3816 set. The running test:
    // quantitative (kind 2), line type 1, layout 0x0408.
    loadHolder(g_EntireParams,
               readertest::CalibrationBuilder::typical(calrecord::kLayout0508).quantitative(0).setU8(3816, 0x5A));
    // Differs from the selected item in both kind and layout, so the words for kind and for byte
    // 3816 tell which of the two holders a command was built from. Parameter set 1 reads this one.
    loadHolder(g_EntireParamsOut, readertest::CalibrationBuilder::typical(calrecord::kLayout0408).quantitative(2));
}

// Changes only what differs from fillEngine(), so it has to run after init() and before the
// message is posted. Plain reaches the default branch and leaves the engine as filled.
void applySetup(int setup)
{
    CDataEngine &e = g_DataEngine;
    switch (setup) {
    case OldMotorForm:
        e.OldTestControlParams = 1;
        break;
    case CardModeItem:
        // The same record as the base one except for the card mode, so the missing positions in
        // its row can only come from that mode.
        loadHolder(g_EntireParams, readertest::CalibrationBuilder::typical(calrecord::kLayout0508)
                                       .quantitative(0)
                                       .cardMode(1)
                                       .setU8(3816, 0x5A));
        break;
    case Verification:
        e.data_bQCTest = 1;
        break;
    case CtTestOldCard:
        e.data_ctPosTestNewCard = 0;
        break;
    case CtTestNewCard:
        e.data_ctPosTestNewCard = 1;
        break;
    case ColdTarget:
        // Below the 30 degrees from which compensation starts, so the target must go out as plain
        // 280. The switch is turned off as well, to see a 0 in the first word.
        e.data_targetTemp = 28.0f;
        e.data_tempCtrl = 0;
        break;
    default:
        break;
    }
}

// A link whose board end the test serves itself with a BoardSim: every frame the link sends goes through
// the simulated board, and what the board answers is collected (not sent back).
struct Rig
{
    // Used from the test's own thread: it takes frames in settle() and ticks when a test calls
    // tick(), so its state can be read directly between those calls.
    BoardSim board;
    int boardFd = -1;
    // Stays null when the socket pair cannot be created, which is why each test checks it before
    // posting anything.
    std::unique_ptr<CanObject> link;
    std::unique_ptr<readertest::BoardLinkThreads> threads;
    QVector<SimCommand> replies;
    // One parser and one word buffer for each board, since a reply is spread over several CAN
    // frames and frames of different boards may alternate. With a shared parser their bytes would
    // mix.
    IINP replyParsers[BoardSim::kBoards];
    int32_t replyWords[BoardSim::kBoards][IINP::kShortMaxWords] = {};
    int32_t marks = 0;

    Rig()
    {
        // The parsers write into the rig's own arrays, so the rig must stay where it was built as
        // long as they are in use.
        for (int board = 0; board < BoardSim::kBoards; ++board)
            replyParsers[board].setRcvIntDataBuffer(replyWords[board], IINP::kShortMaxWords);
        int fds[2] = {-1, -1};
        if (!platform::createCanSocketPair(fds))
            return;
        // The link is given one end of the pair; the rig keeps the other end and closes only that
        // one.
        link = std::make_unique<CanObject>(fds[0], std::function<int()>(), CanObject::TickSource::Caller);
        boardFd = fds[1];
        threads = std::make_unique<readertest::BoardLinkThreads>(link.get());
    }
    ~Rig()
    {
        // The threads were built around a raw pointer to the link, so they have to go before it.
        // The board's end of the socket is closed last, when nothing writes to it any more.
        threads.reset();
        link.reset();
        platform::closeCanSocket(boardFd);
    }

    // What the link made of the message can be examined only after settle() has served the board's
    // end of the socket.
    void post(int msg, int wparam = 0, int lparam = 0) { emit link->PostMessage(msg, wparam, lparam); }

    // The returned function holds a pointer to this rig and adds to its replies, so it must not be
    // used after the rig is gone.
    BoardSim::FrameSink sink()
    {
        return [this](const can_frame &frame) {
            const canid_t *found =
                std::find(std::begin(BoardSim::kReplyId), std::end(BoardSim::kReplyId), frame.can_id);
            // The place of the reply id in the table is the board number, which selects the parser
            // and its word buffer.
            const int board = int(found - std::begin(BoardSim::kReplyId));
            // The state is looked at after each byte, because a command can end anywhere within a
            // CAN frame. Its words are copied out at once, before further bytes can overwrite the
            // buffer.
            for (int i = 0; i < frame.can_dlc; ++i) {
                replyParsers[board].Advance(frame.data[i]);
                const IINPState_Ex &state = replyParsers[board].state();
                if (state.nState == IINP::kFrameComplete && state.bValid == 1)
                    replies.append({board, state.nCmd, state.nID,
                                    QVector<int32_t>(replyWords[board], replyWords[board] + state.nDataLen),
                                    frame.can_id});
            }
            return true;
        };
    }

    // When complete is false the time ran out and both lists are empty, which looks the same as a
    // message that sends nothing. A caller must check complete before it trusts the lists.
    struct Taken
    {
        QVector<SimCommand> commands;
        QVector<SimFrame> frames;
        bool complete = false;
    };

    // Serves the board until it has taken everything posted so far; returns the commands and frames it
    // took meanwhile (without the end mark).
    Taken settle()
    {
        Taken taken;
        // The board keeps its whole history, so these counts mark where the part belonging to this
        // call begins.
        const int commandsBefore = board.receivedCommands().size();
        const int framesBefore = board.receivedFrames().size();
        // A new value for each call. The last command in the history may still be the mark of the
        // previous call, and with a fixed value the loop would stop before the new commands had
        // arrived.
        const int32_t mark = kMarkerBase + ++marks;
        post(kMarkerMessage, 0, mark);
        const BoardSim::FrameSink out = sink();
        QElapsedTimer clock;
        clock.start();
        QVector<SimCommand> commands;
        // A written card is over 500 frames cut 4 ms apart: generous for a loaded or sanitized run.
        while (clock.elapsed() < 20000) {
            // A read that brings no frame is no error here; the loop goes round again until the
            // mark arrives or the clock runs out.
            can_frame frame{};
            if (platform::readCanFrame(boardFd, &frame, 50) == platform::CanIo::Ok)
                board.receiveFrame(frame, out);
            commands = board.receivedCommands();
            // value(0) gives 0 for a command without words, where an index would be out of range.
            // As 0 is never a mark, such a command is simply passed over.
            if (!commands.isEmpty() && commands.last().cmd == kMarkerMessage &&
                commands.last().words.value(0) == mark) {
                taken.complete = true;
                break;
            }
        }
        if (!taken.complete)
            return taken;
        // Leaves out the earlier history and the mark at the end. With 3 commands before and 6
        // now, the length is 6 - 1 - 3 = 2, the commands at places 3 and 4.
        taken.commands = commands.mid(commandsBefore, commands.size() - 1 - commandsBefore);
        const QVector<SimFrame> frames = board.receivedFrames();
        // The number of CAN frames the one-word mark takes, rounded up: a command of 10 bytes, for
        // instance, would need (10 + 7) / 8 = 2. They are the last ones received and are cut off
        // below.
        const int markFrames = (IINP::shortFrameSize(1) + CAN_MAX_DLEN - 1) / CAN_MAX_DLEN;
        taken.frames = frames.mid(framesBefore, frames.size() - markFrames - framesBefore);
        return taken;
    }

    // Empties the list as it returns it, so each step of a test sees only the replies that came
    // since the last call.
    QVector<SimCommand> takeReplies() { return std::exchange(replies, {}); }
};

// Stops at the first difference and describes it in why, which is left untouched when the lists
// agree. Order counts as well as content.
bool sameCommands(const QVector<SimCommand> &got, const SentList &expected, QString *why)
{
    // Comes first, because the loop below indexes both lists with the same k.
    if (got.size() != expected.size()) {
        *why = QString("%1 commands, expected %2").arg(got.size()).arg(expected.size());
        return false;
    }
    for (int k = 0; k < got.size(); ++k) {
        const SimCommand &g = got[k];
        const Sent &x = expected[k];
        // Only the expected words are masked. The received ones have already been through the
        // 24-bit form and are compared as they arrived.
        if (g.canId != x.canId || g.cmd != x.cmd || g.id != x.id || g.words != onWire(x.words)) {
            // The word lists contain only digits, signs and blanks, so the chained arg() calls
            // find no place marker in text that was filled in earlier.
            QStringList gotWords, wantWords;
            for (const int32_t w : g.words)
                gotWords << QString::number(w);
            for (const int32_t w : onWire(x.words))
                wantWords << QString::number(w);
            *why = QString("command %1: got id 0x%2 cmd %3 frame %4 [%5], expected id 0x%6 cmd %7 frame %8 [%9]")
                       .arg(k)
                       .arg(g.canId, 0, 16)
                       .arg(g.cmd)
                       .arg(g.id)
                       .arg(gotWords.join(' '))
                       .arg(x.canId, 0, 16)
                       .arg(x.cmd)
                       .arg(x.id)
                       .arg(wantWords.join(' '));
            return false;
        }
    }
    return true;
}

} // namespace

// Lets QtTest store the list in a data column and QFETCH read it back. The macro has to stand at
// global scope, outside the unnamed namespace that holds the type.
Q_DECLARE_METATYPE(SentList)

class CommandSetTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each data row, not just once for a test function, so no row sees
    // flags changed by an earlier one.
    void init() { fillEngine(); }

    void messageReachesTheBoardAsLaidOut_data();
    void messageReachesTheBoardAsLaidOut();
    void barcodeStepIsOneRawFrameOfThreeBytes();
    void actionCommandSetsTheRunFlags_data();
    void actionCommandSetsTheRunFlags();
    void pidExchangeMovesItsFlag_data();
    void pidExchangeMovesItsFlag();
    void restoreReadsTheWrittenBlockBackLater_data();
    void restoreReadsTheWrittenBlockBackLater();
    void messagesDuringFirmwareUpdateAreDropped();
    void simulatedBoardServesTheMainRoad();
    void simulatedBoardKeepsAWrittenCard();
};

// Each row gives the engine setup, the message with its two parameters, and the complete list of
// commands expected on the wire. For message 0 wparam is the action, which becomes word 0, and
// lparam picks the parameter set the other words are taken from.
void CommandSetTest::messageReachesTheBoardAsLaidOut_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<int>("msg");
    QTest::addColumn<int>("wparam");
    QTest::addColumn<int>("lparam");
    QTest::addColumn<SentList>("expected");

    const auto one = [](canid_t canId, int cmd, int id, QVector<int32_t> words = {}) {
        return SentList{Sent{canId, cmd, id, std::move(words)}};
    };

    // Message 0: words 0 action, 2 kind, 3 card mode, 5 micro switch, 6 line type, 7..12 positions, 13 the
    // 0x0508 byte 3816, 15 shifted (+13, capped at 350).
    QTest::newRow("0 take card in, selected qualitative item: cassette positions shifted")
        << int(Plain) << 0 << 22 << 0
        << one(kTestBoardId, 0, 0, action43({22, 0, 0, 0, 0, 0, 1, 113, 213, 350, 13, 13, 13, 0x5A, 0, 1}));
    QTest::newRow("0 measure, running quantitative test: bare-strip positions as they are")
        << int(Plain) << 0 << 15 << 1
        << one(kTestBoardId, 0, 0, action43({15, 0, 2, 0, 0, 0, 1, 100, 200, 300, 0, 0, 0, 0, 0, 0}));
    QTest::newRow("0 parameter set 3 carries the micro switch")
        << int(Plain) << 0 << 15 << 3
        << one(kTestBoardId, 0, 0, action43({15, 0, 0, 0, 0, 1, 1, 113, 213, 350, 13, 13, 13, 0x5A, 0, 1}));
    QTest::newRow("0 card-mode item has no positions")
        << int(CardModeItem) << 0 << 15 << 0
        << one(kTestBoardId, 0, 0, action43({15, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0x5A, 0, 0}));
    // Verification overrides the selected item: kind 1, line type 3, and 0 in place of byte 3816.
    // It carries the micro switch although the parameter set is 0. The five positions gain 13
    // each, 50 becoming 63 and 330 becoming 343, and the empty sixth one turns into 13.
    QTest::newRow("0 verification test: verification row, shifted")
        << int(Verification) << 0 << 15 << 0
        << one(kTestBoardId, 0, 0, action43({15, 0, 1, 0, 0, 1, 3, 63, 133, 203, 273, 343, 13, 0, 0, 1}));
    QTest::newRow("0 C/T position test, old card")
        << int(CtTestOldCard) << 0 << 15 << 2
        << one(kTestBoardId, 0, 0, action43({15, 0, 1, 0, 0, 0, 2, 70, 140, 210, 280, 0, 0, 0, 0, 0}));
    QTest::newRow("0 C/T position test, new card: shifted")
        << int(CtTestNewCard) << 0 << 15 << 2
        << one(kTestBoardId, 0, 0, action43({15, 0, 1, 0, 0, 0, 2, 83, 153, 223, 293, 13, 13, 0, 0, 1}));

    // Message 3: the 48-byte test-board block (bytes 1..48) three to a word; the old 36-byte form: bytes 0..3
    // zero, 16-bit values of block 4, 6, 8, 22, 24, 26 at 4..15, 32-bit values of block 28..47 at 16..35.
    QTest::newRow("3 test-board motor block")
        << int(Plain) << 3 << 0 << 0
        << one(kTestBoardId, 3, 0,
               {0x030201, 0x060504, 0x090807, 0x0C0B0A, 0x0F0E0D, 0x121110, 0x151413, 0x181716, 0x1B1A19, 0x1E1D1C,
                0x21201F, 0x242322, 0x272625, 0x2A2928, 0x2D2C2B, 0x302F2E});
    // The fourth word shows the gap in the old form: it takes byte 9 of the block (0x0A) and then
    // bytes 22 and 23 (0x17, 0x18), giving 0x18170A.
    QTest::newRow("3 test-board motor block, old form")
        << int(OldMotorForm) << 3 << 1 << 0
        << one(kTestBoardId, 3, 1,
               {0, 0x060500, 0x090807, 0x18170A, 0x1B1A19, 0x1E1D1C, 0x21201F, 0x242322, 0x272625, 0x2A2928, 0x2D2C2B,
                0x302F2E});
    QTest::newRow("3 second motor block to the control board")
        << int(Plain) << 3 << 2 << 0
        << one(kControlBoardId, 3, 2, threeBytesPerWord(pattern(kMotorParamsExSize, -3, 255)));
    QTest::newRow("3 control-board motor words")
        << int(Plain) << 3 << 0 << 1 << one(kControlBoardId, 3, 0, range(101, 10));

    QTest::newRow("4 request test-board motor block 1") << int(Plain) << 4 << 1 << 0 << one(kTestBoardId, 4, 1, {0, 1});
    QTest::newRow("4 request control-board motor words") << int(Plain) << 4 << 0 << 1 << one(kControlBoardId, 4, 0);

    // Message 5: constants in thousandths ((x + 0.00001) x 1000; A[0] is 1.234, D[11] is -1.5, which goes as 0).
    QTest::newRow("5 consistency constants")
        << int(Plain) << 5 << 0 << 0
        << one(kTestBoardId, 5, 0,
               {7001,   41,   42,   43,    45,     46,     48,     49,   3000, 44,     4000,   47,    1234, 2000,
                208001, -5,   214,  60000, 0x5612, 228001, 232001, 1125, 1250, 1375,   1500,   2250,  2500, 2750,
                3000,   3500, 4000, 4500,  5000,   5000,   6000,   7000, 8000, 236001, 240001, 244001});
    QTest::newRow("5 consistency arrays")
        << int(Plain) << 5 << 0 << 1
        << one(kTestBoardId, 5, 1, {1234, 1125, 1250, 1375, 1500, 1625, 1750,  1875,  2000,  2125,  2250,  2375, //
                                    2000, 2250, 2500, 2750, 3000, 3250, 3500,  3750,  4000,  4250,  4500,  4750, //
                                    3000, 3500, 4000, 4500, 5000, 5500, 6000,  6500,  7000,  7500,  8000,  8500, //
                                    4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000, 13000, 14000, 0});
    // The request for the constants carries the block's first value, 7001; the request for the
    // arrays carries no words.
    QTest::newRow("6 request consistency constants") << int(Plain) << 6 << 0 << 0 << one(kTestBoardId, 6, 0, {7001});
    QTest::newRow("6 request consistency arrays") << int(Plain) << 6 << 0 << 1 << one(kTestBoardId, 6, 1);

    QTest::newRow("10 self-check of the control board") << int(Plain) << 10 << 2 << 0 << one(kTestBoardId, 10, 2, {0});

    // Message 12: 4096 bytes as 1366 words, 62 to a frame, the last frame 2 words.
    SentList cardWrite;
    const QVector<int32_t> card = threeBytesPerWord(pattern(kCalibrationRecordSize, 7, 3));
    // mid() stops at the end of the list, so the last round, which starts at word 1364, yields the
    // 2 remaining words.
    for (int id = 0; id < 23; ++id)
        cardWrite << Sent{kTestBoardId, 12, id, card.mid(id * 62, 62)};
    QTest::newRow("12 card write") << int(Plain) << 12 << 0 << 0 << cardWrite;
    QTest::newRow("12 verification card write") << int(Plain) << 12 << 1 << 0 << cardWrite;
    QTest::newRow("13 read the card") << int(Plain) << 13 << 0 << 0 << one(kTestBoardId, 13, 0);

    // Message 14: motor, steps, sequence number (motors 0..3 only).
    QTest::newRow("14 motor 0 on the test board")
        << int(Plain) << 14 << 0 << 500 << one(kTestBoardId, 14, 0, {0, 500, 11});
    QTest::newRow("14 motor 3 on the control board")
        << int(Plain) << 14 << 3 << 500 << one(kControlBoardId, 14, 0, {3, 500, 22});
    // Motors 4 and 5 both travel as number 5, and only the CAN id tells them apart. The negative
    // step count arrives as 0xFFFFD8.
    QTest::newRow("14 motor 4 goes to the test board as 5")
        << int(Plain) << 14 << 4 << -40 << one(kTestBoardId, 14, 0, {5, -40, 0});
    QTest::newRow("14 motor 5 on the control board")
        << int(Plain) << 14 << 5 << 7 << one(kControlBoardId, 14, 0, {5, 7, 0});
    QTest::newRow("14 motor 8 on the test board") << int(Plain) << 14 << 8 << 7 << one(kTestBoardId, 14, 0, {8, 7, 0});
    QTest::newRow("14 motor 9 on the control board")
        << int(Plain) << 14 << 9 << 7 << one(kControlBoardId, 14, 0, {9, 7, 0});
    // 0x101 is cut to 1, so both the choice of board and the debug count 11 are those of motor 1.
    QTest::newRow("14 only the motor's low 8 bits count")
        << int(Plain) << 14 << 0x101 << 9 << one(kTestBoardId, 14, 0, {1, 9, 11});

    QTest::newRow("15 state poll") << int(Plain) << 15 << 0 << 0 << one(kTestBoardId, 15, 0);
    QTest::newRow("18 turntable") << int(Plain) << 18 << 3 << 4 << one(kTestBoardId, 18, 0, {1200, 1, 3, 4, 77});
    QTest::newRow("19 add a card") << int(Plain) << 19 << 0 << 0 << one(kTestBoardId, 19, 0);
    QTest::newRow("20 zero calibration") << int(Plain) << 20 << 0 << 0 << one(kTestBoardId, 20, 0, {16, 1});
    QTest::newRow("21 drop the card") << int(Plain) << 21 << 0 << 0 << one(kTestBoardId, 21, 0);
    QTest::newRow("22 motor-load command") << int(Plain) << 22 << 0 << 0 << one(kTestBoardId, 22, 0);
    QTest::newRow("23 start the code reader") << int(Plain) << 23 << 0 << 0 << one(kTestBoardId, 23, 0);

    // Message 26: 37 degrees compensated by 7 / 20 x 1.5 = 37.525, in tenths.
    QTest::newRow("26 temperature switch and target")
        << int(Plain) << 26 << 0 << 0 << one(kTestBoardId, 26, 0, {1, 375, 5, 10});
    QTest::newRow("26 target of 30 degrees or less is not compensated")
        << int(ColdTarget) << 26 << 0 << 0 << one(kTestBoardId, 26, 0, {0, 280, 5, 10});
    QTest::newRow("26 request the PID values") << int(Plain) << 26 << 1 << 0 << one(kTestBoardId, 26, 1);
    QTest::newRow("26 PID values in thousandths")
        << int(Plain) << 26 << 2 << 0 << one(kTestBoardId, 26, 2, {1500, 250, -125, 100000, 2000});
    QTest::newRow("26 other ids send nothing") << int(Plain) << 26 << 3 << 0 << SentList{};

    QTest::newRow("27 hardware check") << int(Plain) << 27 << 0 << 0 << one(kTestBoardId, 27, 0);

    // Message 30: 350 points as 5 x 62 + 40, then the running test's line type and C/T positions.
    SentList reCali;
    // Frame 5 starts at 1000 + 310 = 1310 and ends with 1349, the last of the 350 points.
    for (int id = 0; id < 6; ++id)
        reCali << Sent{kTestBoardId, 30, id, range(1000 + 62 * id, id < 5 ? 62 : 40)};
    // The bare-strip row of the table holds 100, 200 and 300, but only the first two positions
    // travel; the other places are 0.
    reCali << Sent{kTestBoardId, 30, 6, {1, 100, 200, 0, 0, 0, 0}};
    QTest::newRow("30 re-calibration curve") << int(Plain) << 30 << 0 << 0 << reCali;

    QTest::newRow("31 item flag") << int(Plain) << 31 << 0 << 0 << one(kTestBoardId, 31, 0, {5});
    QTest::newRow("34 update the control board's firmware")
        << int(Plain) << 34 << 2 << 0 << one(kControlBoardId, 34, 63);
    QTest::newRow("35 write the board information")
        << int(Plain) << 35 << 0 << 0 << one(kTestBoardId, 35, 0, {1, 0, 1, 0, 0, 1, 1, 0x123456});
    QTest::newRow("35 request the board information") << int(Plain) << 35 << 1 << 0 << one(kTestBoardId, 35, 1);
    QTest::newRow("36 motor-load reports on") << int(Plain) << 36 << 0 << 1 << one(kTestBoardId, 36, 0, {1});
    QTest::newRow("41 start: test board, then control board")
        << int(Plain) << 41 << 0 << 0 << SentList{Sent{kTestBoardId, 41, 0, {}}, Sent{kControlBoardId, 41, 0, {}}};

    // An empty list is a real check: the mark posted behind the message did arrive, so the message
    // sent nothing and is not merely late.
    QTest::newRow("16 does nothing") << int(Plain) << 16 << 0 << 0 << SentList{};
    QTest::newRow("43 does nothing") << int(Plain) << 43 << 1 << 0 << SentList{};
    QTest::newRow("unknown message is dropped") << int(Plain) << 99 << 0 << 0 << SentList{};
    QTest::newRow("3 unknown block id is dropped") << int(Plain) << 3 << 5 << 0 << SentList{};
}

void CommandSetTest::messageReachesTheBoardAsLaidOut()
{
    QFETCH(int, setup);
    QFETCH(int, msg);
    QFETCH(int, wparam);
    QFETCH(int, lparam);
    QFETCH(SentList, expected);
    Rig rig;
    QVERIFY(rig.link);
    applySetup(setup);

    rig.post(msg, wparam, lparam);
    const Rig::Taken taken = rig.settle();
    QVERIFY(taken.complete);
    QString why;
    QVERIFY2(sameCommands(taken.commands, expected, &why), qPrintable(why));
    // Every CAN frame of the message went to the board its command names.
    for (const SimFrame &frame : taken.frames) {
        // Catches stray CAN frames that never add up to a command and so would escape the
        // comparison above. For a row that expects nothing, a single frame is enough to fail.
        const bool named = std::any_of(expected.cbegin(), expected.cend(),
                                       [&frame](const Sent &sent) { return sent.canId == frame.canId; });
        QVERIFY2(named, qPrintable(QString::number(frame.canId, 16)));
    }
}

void CommandSetTest::barcodeStepIsOneRawFrameOfThreeBytes()
{
    Rig rig;
    QVERIFY(rig.link);
    rig.post(33);
    const Rig::Taken taken = rig.settle();
    QVERIFY(taken.complete);
    // Three raw bytes do not form a command, so the message is visible only among the frames:
    // 0x21, which is 33, then the step 0x1234 with its low byte first.
    QVERIFY(taken.commands.isEmpty());
    QCOMPARE(taken.frames.size(), 1);
    QCOMPARE(taken.frames[0].canId, kTestBoardId);
    QCOMPARE(taken.frames[0].data, QByteArray("\x21\x34\x12", 3));
}

void CommandSetTest::actionCommandSetsTheRunFlags_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("paramSet");
    QTest::addColumn<int>("curveReversal");
    QTest::addColumn<int>("cardOut");
    QTest::addColumn<int>("quantitative");
    QTest::addColumn<int>("ctPosTesting");
    QTest::addColumn<int>("runTestKind");

    // data_bCardOut starts at 7 here, so "left alone" shows.
    QTest::newRow("card out, qualitative item") << int(Plain) << 20 << 0 << 1 << 1 << 0 << 0 << 0;
    QTest::newRow("measure, quantitative running test") << int(Plain) << 15 << 1 << 0 << 0 << 2 << 0 << 2;
    QTest::newRow("verification keeps the item's kind") << int(Verification) << 15 << 0 << 1 << 0 << 0 << 0 << 0;
    // In a position test the card-out flag keeps its 7 even for action 20, as the next row shows.
    // The curve is reversed for the new card and not for the old one, like the shift in the
    // message 0 rows.
    QTest::newRow("C/T test, old card") << int(CtTestOldCard) << 15 << 2 << 0 << 7 << 0 << 1 << 1;
    QTest::newRow("C/T test, new card") << int(CtTestNewCard) << 20 << 2 << 1 << 7 << 0 << 1 << 1;
}

void CommandSetTest::actionCommandSetsTheRunFlags()
{
    QFETCH(int, setup);
    QFETCH(int, action);
    QFETCH(int, paramSet);
    QFETCH(int, curveReversal);
    QFETCH(int, cardOut);
    QFETCH(int, quantitative);
    QFETCH(int, ctPosTesting);
    QFETCH(int, runTestKind);
    Rig rig;
    QVERIFY(rig.link);
    applySetup(setup);
    g_DataEngine.data_bCardOut = 7;
    // Like the 9 below, a value that no row expects, so a flag the command failed to write cannot
    // pass by chance.
    g_DataEngine.data_ctPosTesting = 5;
    g_DataEngine.data_runTestKind = 9;

    rig.post(0, action, paramSet);
    // The flags are written when the link handles the message, so they may be compared only after
    // the mark has come through.
    QVERIFY(rig.settle().complete);
    QCOMPARE(int(g_DataEngine.data_pemzo_bCurveReversal), curveReversal);
    QCOMPARE(int(g_DataEngine.data_bCardOut), cardOut);
    QCOMPARE(int(g_DataEngine.data_bQuantitative), quantitative);
    QCOMPARE(int(g_DataEngine.data_ctPosTesting), ctPosTesting);
    QCOMPARE(int(g_DataEngine.data_runTestKind), runTestKind);
}

void CommandSetTest::pidExchangeMovesItsFlag_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");

    // A request (id 1) leads to 1 from 0 or 1, and to 3 once the flag has reached 3 or 4. Sending
    // the values (id 2) leads to 4, but only when a request came before; from 0 the flag stays 0.
    QTest::newRow("first request") << 1 << 0 << 1;
    QTest::newRow("request while requested") << 1 << 1 << 1;
    QTest::newRow("request again") << 1 << 3 << 3;
    QTest::newRow("request after sending") << 1 << 4 << 3;
    QTest::newRow("values without an exchange") << 2 << 0 << 0;
    QTest::newRow("values after a request") << 2 << 1 << 4;
    QTest::newRow("values after a repeated request") << 2 << 3 << 4;
}

void CommandSetTest::pidExchangeMovesItsFlag()
{
    QFETCH(int, id);
    QFETCH(int, before);
    QFETCH(int, after);
    Rig rig;
    QVERIFY(rig.link);
    g_DataEngine.b_revPIDFlag = uint8_t(before);
    rig.post(26, id);
    const Rig::Taken taken = rig.settle();
    QVERIFY(taken.complete);
    // The command goes out whatever the flag was; only the flag's next value depends on it.
    QCOMPARE(taken.commands.size(), 1);
    QCOMPARE(int(g_DataEngine.b_revPIDFlag), after);
}

void CommandSetTest::restoreReadsTheWrittenBlockBackLater_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("msg");
    QTest::addColumn<SentList>("written");
    QTest::addColumn<SentList>("readBack");

    const SentList motorBlock{Sent{kTestBoardId,
                                   3,
                                   0,
                                   {0x030201, 0x060504, 0x090807, 0x0C0B0A, 0x0F0E0D, 0x121110, 0x151413, 0x181716,
                                    0x1B1A19, 0x1E1D1C, 0x21201F, 0x242322, 0x272625, 0x2A2928, 0x2D2C2B, 0x302F2E}}};
    const SentList boardInfo{Sent{kTestBoardId, 35, 0, {1, 0, 1, 0, 0, 1, 1, 0x123456}}};
    QTest::newRow("motor parameters in restore state 7")
        << 7 << 3 << motorBlock << SentList{Sent{kTestBoardId, 4, 0, {0, 1}}};
    QTest::newRow("board information in restore state 8")
        << 8 << 35 << boardInfo << SentList{Sent{kTestBoardId, 35, 1, {}}};
    // The last two rows are the counterparts: with no restore running, or with the state that
    // belongs to the other block, the same write must not lead to a read-back.
    QTest::newRow("motor parameters outside a restore") << 0 << 3 << motorBlock << SentList{};
    QTest::newRow("board information in state 7") << 7 << 35 << boardInfo << SentList{};
}

void CommandSetTest::restoreReadsTheWrittenBlockBackLater()
{
    QFETCH(int, state);
    QFETCH(int, msg);
    QFETCH(SentList, written);
    QFETCH(SentList, readBack);
    Rig rig;
    QVERIFY(rig.link);
    g_DataEngine.data_bChangeBoard = uint8_t(state);

    rig.post(msg, 0, 0);
    Rig::Taken taken = rig.settle();
    QVERIFY(taken.complete);
    QString why;
    QVERIFY2(sameCommands(taken.commands, written, &why), qPrintable(why));

    // The delay's end (the link's one-second timer on the instrument).
    CanObject *const link = rig.link.get();
    // Calling the handler directly spares the wait, and running it in the link's own thread keeps
    // it from overlapping the link's handling of messages. It is called for the rows without a
    // read-back too, where it must send nothing.
    platform::runInThreadOf(link, [link] { link->onRestoreCheckTimer(); });
    taken = rig.settle();
    QVERIFY(taken.complete);
    QVERIFY2(sameCommands(taken.commands, readBack, &why), qPrintable(why));
}

void CommandSetTest::messagesDuringFirmwareUpdateAreDropped()
{
    Rig rig;
    QVERIFY(rig.link);
    rig.link->setRomUpdating(true);
    for (const int msg : {0, 3, 12, 13, 26, 30, 33, 35, 41})
        rig.post(msg, 0, 0);
    // Everything posted so far has been handled (and dropped) before the update ends.
    platform::runInThreadOf(rig.link.get(), [] {});
    // Has to come after the empty call above: were the flag cleared earlier, messages still
    // waiting would be served instead of dropped. It also has to come before settle(), whose mark
    // is itself a posted message.
    rig.link->setRomUpdating(false);

    Rig::Taken taken = rig.settle();
    QVERIFY(taken.complete);
    QVERIFY(taken.commands.isEmpty());
    // The frames are checked as well because message 33 sends a raw frame that never appears as a
    // command.
    QVERIFY(taken.frames.isEmpty());

    // After the update the link serves messages again.
    rig.post(41);
    taken = rig.settle();
    QVERIFY(taken.complete);
    // Message 41 goes to two boards, hence two commands.
    QCOMPARE(taken.commands.size(), 2);
}

// What the main road asks of the board at start-up, for the temperature, to take a card in and to measure
// it, and what the simulated board makes of it.
void CommandSetTest::simulatedBoardServesTheMainRoad()
{
    Rig rig;
    QVERIFY(rig.link);
    BoardSimConfig config = rig.board.config();
    // Two ticks are then enough to end the incubation, and as the test calls tick() itself no real
    // time passes.
    config.incubationSeconds = 2;
    rig.board.setConfig(config);
    // Replies to several requests are collected in one list; this picks those of one command and
    // keeps their order.
    const auto repliesOf = [](const QVector<SimCommand> &replies, int cmd) {
        QVector<SimCommand> found;
        std::copy_if(replies.cbegin(), replies.cend(), std::back_inserter(found),
                     [cmd](const SimCommand &reply) { return reply.cmd == cmd; });
        return found;
    };

    // Start-up: start command, motor block 1, consistency constants, PID values.
    rig.post(41);
    rig.post(4, 1);
    rig.post(6);
    rig.post(26, 2);
    QVERIFY(rig.settle().complete);
    QCOMPARE(rig.board.startCount(0), 1);
    QCOMPARE(rig.board.startCount(2), 1);
    // The start message is addressed to the test board and the control board only, so the third
    // one must not have counted a start.
    QCOMPARE(rig.board.startCount(1), 0);
    QVector<SimCommand> replies = rig.takeReplies();
    const QVector<SimCommand> motor = repliesOf(replies, 4);
    QCOMPARE(motor.size(), 1);
    QCOMPARE(motor[0].canId, kTestBoardReplyId);
    QCOMPARE(motor[0].id, 1);
    QCOMPARE(motor[0].words.size(), 16);
    const QVector<SimCommand> constants = repliesOf(replies, 6);
    // One request brings two replies; the second, with id 1, is the one whose length is checked.
    QCOMPARE(constants.size(), 2);
    QCOMPARE(constants[1].id, 1);
    QCOMPARE(constants[1].words.size(), 27);
    const QVector<SimCommand> pid = repliesOf(replies, 26);
    QCOMPARE(pid.size(), 1);
    QCOMPARE(pid[0].canId, kTemperatureBoardReplyId);
    QCOMPARE(pid[0].id, 16);
    QCOMPARE(pid[0].words.size(), 11);
    // The reply begins with the values just sent. They are compared in 24-bit form because -125
    // comes back as 0xFFFF83.
    QCOMPARE(pid[0].words.mid(0, 5), onWire({1500, 250, -125, 100000, 2000}));

    // Temperature: heating on, target in tenths, the first report at once.
    rig.post(26, 0);
    QVERIFY(rig.settle().complete);
    QVERIFY(rig.board.isHeating());
    QCOMPARE(rig.board.targetTenths(), 375);
    replies = rig.takeReplies();
    QCOMPARE(repliesOf(replies, 26).size(), 1);
    QCOMPARE(repliesOf(replies, 26)[0].canId, kTemperatureBoardReplyId);

    // Take the card in: the cassette is there, the board is busy for the incubation, then idle.
    rig.post(0, 22, 1);
    QVERIFY(rig.settle().complete);
    replies = rig.takeReplies();
    QCOMPARE(repliesOf(replies, 9).size(), 1);
    QCOMPARE(repliesOf(replies, 9)[0].words, QVector<int32_t>{1});
    QCOMPARE(repliesOf(replies, 32).size(), 1);
    QCOMPARE(repliesOf(replies, 32)[0].words, QVector<int32_t>{1});
    // The board reports idle only when its incubation has run down, one tick for each of the two
    // seconds set above.
    rig.board.tick(rig.sink());
    rig.board.tick(rig.sink());
    replies = rig.takeReplies();
    QCOMPARE(repliesOf(replies, 32).size(), 1);
    QCOMPARE(repliesOf(replies, 32)[0].words, QVector<int32_t>{0});

    // Measure the running test: seven scan frames, then the line positions where the command put them.
    rig.post(0, 15, 1);
    QVERIFY(rig.settle().complete);
    replies = rig.takeReplies();
    const QVector<SimCommand> scan = repliesOf(replies, 1);
    QCOMPARE(scan.size(), 7);
    for (int id = 0; id < 7; ++id)
        QCOMPARE(scan[id].id, id);
    const QVector<SimCommand> lines = repliesOf(replies, 30);
    QCOMPARE(lines.size(), 1);
    // The inner brackets keep the commas of the list from being read as separate macro arguments.
    QCOMPARE(lines[0].words.mid(0, 6), (QVector<int32_t>{100, 200, 300, 0, 0, 0}));
    QCOMPARE(rig.board.scansSent(), 1);

    // The selected cassette item: shifted positions; the card's three lines only (the third capped at the
    // last point), not the shifted zeros after them.
    rig.post(0, 15, 0);
    QVERIFY(rig.settle().complete);
    replies = rig.takeReplies();
    QCOMPARE(repliesOf(replies, 1).size(), 7);
    QCOMPARE(repliesOf(replies, 30).size(), 1);
    // Two limits act on the third line: the link caps 345 + 13 at 350, and the board then reports
    // 349, the last index of a 350-point curve.
    QCOMPARE(repliesOf(replies, 30)[0].words.mid(0, 6), (QVector<int32_t>{113, 213, 349, 0, 0, 0}));
}

void CommandSetTest::simulatedBoardKeepsAWrittenCard()
{
    Rig rig;
    QVERIFY(rig.link);
    const QByteArray record = readertest::CalibrationBuilder::typical(calrecord::kLayout0508).bytes();
    std::copy(record.cbegin(), record.cend(), g_DataEngine.data_sdBuffer);

    rig.post(12, 0);
    // Posted directly after the write without waiting, so the test also relies on messages being
    // carried out in the order they were posted.
    rig.post(13);
    QVERIFY(rig.settle().complete);
    const QVector<SimCommand> replies = rig.takeReplies();
    QVector<int32_t> packed;
    int writeResults = 0;
    for (const SimCommand &reply : replies) {
        // The card arrives in 23 frames, but a single result is expected for the whole write.
        if (reply.cmd == 12 && reply.words == QVector<int32_t>{1})
            ++writeResults;
        // The parts are joined in the order they arrive, so a missing or extra part shows in the
        // count of 1366 words, and a swapped one in the comparison of the bytes.
        if (reply.cmd == 13)
            packed += reply.words;
    }
    QCOMPARE(writeResults, 1);
    QCOMPARE(packed.size(), 1366);
    // Sized in advance, because the unpacking writes into this buffer. 1366 words have room for
    // 4098 bytes, so the size passed along keeps the two spare bytes out.
    QByteArray readBack(kCalibrationRecordSize, '\0');
    IINP::GetStructDataFromIINPLong(readBack.data(), packed.constData(), kCalibrationRecordSize);
    QCOMPARE(readBack, record);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included after it.
READER_CORE_TEST_MAIN(CommandSetTest)
#include "tst_commandset.moc"
