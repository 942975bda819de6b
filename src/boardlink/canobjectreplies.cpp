// CanObject: the boards' replies (AnswerOneFrame and its helpers), run in the parser thread. Kept apart from
// the transport so that the reply set reads in one place.

#include "boardlink/canobject.h"

#include "boardlink/boardreplacement.h"
#include "core/constentfields.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/littleendian.h"
#include "core/textcodec.h"
#include "core/wordpacking.h"
#include "platform/commandrunner.h"

#include <QDebug>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <mutex>
#include <utility>

namespace {

// Transport mode: the first moves go this many steps; the second motor block holds the X and Y steps of
// the later moves.
constexpr int32_t kTransportZeroSteps = 60000;
constexpr int kTransportXStepOffset = 92;
constexpr int kTransportYStepOffset = 96;
constexpr int kMotorTestY = 0;
constexpr int kMotorControlX = 2;
constexpr int kMotorControlY = 3;
constexpr int kTransportDoneParam = 1;
constexpr int kTransportFinalStep = 5;

constexpr int kPidReplyId = 16;
constexpr int kPidReplyWords = 11;
constexpr int kTempSwitchWords = 3;
constexpr int kTempSwitchWord = 2;
constexpr int kMotorParamsExId = 2;
constexpr int kConstentCopyWords = packedWordCount(kConstentReplyCopySize);
constexpr int kCodeTextBuffer = 128;
constexpr int kLoggedBlockFields = 20;

// The data words of one ordinary frame, bounded by what the frame carried: a word it did not carry reads as
// 0, never as a word left in the buffer by an earlier frame.
class FrameWords
{
public:
    FrameWords(const int32_t *words, const IINPState_Ex &state)
        : m_words(words), m_count(std::clamp<int>(state.nDataLen, 0, CanObject::kFrameWords))
    {
    }
    int count() const { return m_count; }
    int32_t operator[](int index) const { return index >= 0 && index < m_count ? m_words[index] : 0; }
    // len bytes packed three to a word, from word `first` on.
    void unpack(uint8_t *dst, int len, int first = 0) const
    {
        int32_t words[CanObject::kFrameWords] = {};
        for (int k = first; k < m_count; ++k)
            words[k - first] = m_words[k];
        unpackWordsToBytes(dst, words, std::min(len, 3 * CanObject::kFrameWords));
    }

private:
    const int32_t *m_words;
    int m_count;
};

// Sets the bit of one received frame. The first frame after a handed-over reply starts a fresh mask: kept
// in the handed-over value until the next tick cleared it, the first frames of a reply that began within
// one tick of the previous one were lost, and that reply completed only after a time-out and a re-request.
uint16_t markFrame(std::atomic<uint16_t> &mask, int bit)
{
    uint16_t seen = mask.load();
    uint16_t marked = 0;
    do {
        marked = uint16_t((seen >= CanObject::kMaskHandedOver ? 0u : seen) | (1u << bit));
    } while (!mask.compare_exchange_weak(seen, marked));
    return marked;
}

// The old motor-parameter forms: the fields they carry land in the block, the bytes between them are
// cleared, bytes 0..3 and the rest keep their values.
template <std::size_t N>
void storeOldMotorForm(uint8_t (&block)[kTestMotorParamsSize], const uint8_t (&form)[oldmotorform::kSize],
                       const oldmotorform::Field (&fields)[N])
{
    std::fill(block + oldmotorform::kClearedFirst, block + oldmotorform::kClearedLast + 1, uint8_t(0));
    for (const oldmotorform::Field &field : fields) {
        if (field.width == 2)
            writeU16le(block, std::size_t(field.block), readU16le(form, std::size_t(field.form)));
        else
            writeU32le(block, std::size_t(field.block), readU32le(form, std::size_t(field.form)));
    }
}

// The first bytes of a motor block for the log, in the fixed format of the board-replacement log lines.
QString loggedBlock(const uint8_t *block)
{
    QStringList placeholders;
    for (int k = 1; k <= kLoggedBlockFields; ++k)
        placeholders << QLatin1Char('%') + QString::number(k);
    QString line = placeholders.join(QLatin1Char(' '));
    for (int k = 0; k < kLoggedBlockFields; ++k)
        line = line.arg(block[k]);
    return line;
}

} // namespace

void CanObject::AnswerOneFrame(IINPState_Ex state, int channel)
{
    qDebug() << "AnswerOneFrame::cmd=" << state.nCmd << " dev=" << channel;
    if (channel < 0 || channel >= kChannelCount)
        return;
    const bool testBoard = channel == kTestBoard;
    const FrameWords words(m_RcvDataBuf[channel], state);
    switch (state.nCmd) {
    case boardcmd::CMD_TEST_DATA:
        // Ids beyond the seven scan frames would never complete the mask (or would shift past it).
        if (testBoard && state.nID >= 0 && state.nID < kCurveFrames)
            qDebug() << "data num:" << markFrame(m_CurveFrameMask, state.nID);
        break;
    case boardcmd::CMD_700CODE_DATA:
        if (testBoard && state.nID >= 0 && state.nID < kCodeFrames)
            qDebug() << "codenum =" << markFrame(m_CodeFrameMask, state.nID);
        break;
    case boardcmd::CMD_ALGRET_INFO:
        if (testBoard) {
            storeLinePositions(state);
            qDebug() << "CMD_ALGRET_INFO:" << markFrame(m_CurveFrameMask, kLinePositionBit);
        }
        break;
    case boardcmd::CMD_GET_MOTOR_PARAMS:
        if (channel != kTemperatureBoard) // that board has no motors
            answerMotorParams(state, channel);
        break;
    case boardcmd::CMD_GET_CONSISTANCE_PARAMS:
        if (testBoard)
            answerConstentParams(state);
        break;
    case boardcmd::CMD_RESPOND_UP0:
        if (testBoard)
            qDebug() << "CMD_RESPOND_UP0:" << words[0];
        [[fallthrough]];
    case boardcmd::CMD_MICROSWITCH_INFO:
    case boardcmd::CMD_BUSY_STATE:
        if (testBoard)
            postChannelWords(state.nCmd, state, channel, 0);
        break;
    case boardcmd::CMD_CHECK_STATE:
    case boardcmd::CMD_CHECK_HARDWARE:
        if (testBoard)
            postChannelWords(state.nCmd, state, channel, state.nID);
        break;
    case boardcmd::CMD_SELF_CHECK_INFO:
        postChannelWords(state.nCmd, state, channel, channel);
        break;
    case boardcmd::CMD_WRITE_SD:
        if (testBoard) {
            qDebug() << "CMD_WRITE_SD = " << words[0];
            const int32_t source = g_DataEngine.data_sdSource;
            if (source == 4 || source == 1) // the record came from the host link
                emit postHostMessage(kLinkMsgCardWriteResult, source, words[0]);
        }
        break;
    case boardcmd::CMD_READ_SD:
        if (testBoard)
            answerCardData(state);
        break;
    case boardcmd::CMD_MOTOR_DEBUG:
        answerMotorDebug(state, channel);
        break;
    case boardcmd::CMD_SELF_TEST:
        answerSelfTest(state, channel);
        break;
    case boardcmd::CMD_CODE_INFO:
        if (testBoard)
            transQRInfo(state);
        break;
    case boardcmd::CMD_TEM_CTRL:
        answerTemperature(state, channel);
        break;
    case boardcmd::CMD_UPDATE_ROM:
        qDebug() << "*********************************CMD_UPDATE_ROM>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>";
        m_RomUpdating = true;
        break;
    case boardcmd::CMD_BOARD_INFO:
        if (testBoard)
            answerBoardInfo(state);
        break;
    case boardcmd::CMD_MOTOR_LOAD:
        if (channel == kControlBoard)
            emit recvMotorLoadData(words[0], words[2], words[3]);
        else if (testBoard)
            emit recvMotorLoadData(words[0], 0, 0);
        break;
    default:
        break;
    }
}

void CanObject::postChannelWords(int cmd, const IINPState_Ex &state, int channel, int param)
{
    BoardWords words(kFrameWords, 0);
    const int count = std::clamp<int>(state.nDataLen, 0, kFrameWords);
    std::copy_n(m_RcvDataBuf[channel], count, words.begin());
    emit postUiThreadMessage(cmd, words, param);
}

// Words 0..5 are the line positions C, T1..T5 (low 16 bits), 6..11 the line values, a non-zero word 12 the
// board's own algorithm flag.
void CanObject::storeLinePositions(const IINPState_Ex &state)
{
    const FrameWords words(m_RcvDataBuf[kTestBoard], state);
    for (int line = 0; line < kLinePositions; ++line) {
        m_scanLines.linePositions[std::size_t(line)] = static_cast<uint16_t>(words[line] & 0xFFFF);
        m_scanLines.lineValues[std::size_t(line)] = words[kLinePositions + line];
    }
    m_scanLines.boardAlgorithm = words.count() > 2 * kLinePositions && words[2 * kLinePositions] != 0;
}

// Motor parameters

void CanObject::answerMotorParams(const IINPState_Ex &state, int channel)
{
    CDataEngine &engine = g_DataEngine;
    qDebug() << "CanObject::AnswerOneFrame CMD_GET_MOTOR_PARAMS,id=" << state.nID << "data_PCCMD=" << engine.data_PCCMD;
    const FrameWords words(m_RcvDataBuf[channel], state);
    if (channel == kControlBoard) {
        {
            std::lock_guard<std::mutex> locker(engine.data_boardBlocksMutex);
            for (int k = 0; k < kCtrlMotorParamWords; ++k)
                engine.data_CtrlMotorParams[k] = words[k];
        }
        emit showCtrlMotorParams();
        return;
    }
    if (state.nID == kMotorParamsExId) {
        {
            std::lock_guard<std::mutex> locker(engine.data_boardBlocksMutex);
            words.unpack(engine.data_MotorParamsEx, kMotorParamsExSize);
        }
        forwardMotorParams(state.nID);
        return;
    }
    if (state.nID != 0 && state.nID != 1)
        return;

    const bool oldForm = words.count() == oldmotorform::kWords || words.count() == oldmotorform::kShortWords;
    {
        std::lock_guard<std::mutex> locker(engine.data_boardBlocksMutex);
        if (oldForm) {
            uint8_t form[oldmotorform::kSize] = {};
            words.unpack(form, oldmotorform::kSize);
            if (words.count() == oldmotorform::kWords) {
                storeOldMotorForm(engine.data_TestMotorParams, form, oldmotorform::kFields);
            } else {
                storeOldMotorForm(engine.data_TestMotorParams, form, oldmotorform::kShortFields);
                std::fill(engine.data_TestMotorParams + oldmotorform::kShortClearedFirst,
                          engine.data_TestMotorParams + oldmotorform::kShortClearedLast + 1, uint8_t(0));
            }
            engine.OldTestControlParams = 1;
        } else {
            words.unpack(engine.data_TestMotorParams, kTestMotorParamsSize);
            engine.OldTestControlParams = 0;
        }
    }
    qDebug() << "GetMotroParams nProState.bytecount = " << state.nIndex;
    qDebug() << "GetMotroParams OldTestControlParams = " << int(oldForm);
    qDebug() << "GetMotroParams ChangeBoard=" << engine.data_bChangeBoard;

    if (engine.data_bChangeBoard == kBackupMotorState) {
        backupMotorParams();
        return;
    }
    if (engine.data_bChangeBoard == kRestoreMotorCheckState)
        checkRestoredMotorParams();
    forwardMotorParams(state.nID);
}

void CanObject::forwardMotorParams(int id)
{
    CDataEngine &engine = g_DataEngine;
    const bool second = id == kMotorParamsExId;
    const int lparam = second ? 1 : 0;
    if (engine.data_PCCMD == kRequestedByHost) {
        engine.data_PCCMD = 0;
        qDebug() << (second ? "send motorparams to pc 2" : "send motorparams to pc 1");
        emit postHostMessage(kLinkMsgMotorParams, 0, lparam);
    } else if (engine.data_PCCMD == kRequestedByServer) {
        engine.data_PCCMD = 0;
        qDebug() << (second ? "send motorparams to server 2" : "send motorparams to server");
        emit postServerMessage(kLinkMsgMotorParams, 0, lparam);
    } else if (engine.data_bLedPosRequest > 0) {
        const int request = std::exchange(engine.data_bLedPosRequest, 0);
        emit showLedPos(request);
    } else {
        emit showMotorParams();
    }
}

// Board replacement

// The link stores each state itself before it tells the screen: the next reply may arrive before the
// screen's slot has run, and the link acts on the state.
void CanObject::setChangeBoardState(int state, const QString &text)
{
    g_DataEngine.data_bChangeBoard = static_cast<uint8_t>(state);
    emit backupOptSignal_state(static_cast<uchar>(state));
    emit backupOptSignal(text);
}

// Backup, step 1: the motor parameters just received. Only a block that is really in the file lets the
// backup go on: the user is about to remove the board it came from.
bool CanObject::backupMotorParams()
{
    CDataEngine &engine = g_DataEngine;
    const auto motor = engine.copyBoardBlock(engine.data_TestMotorParams);
    const char saved = CDataEngine::SaveData_toFile_check(reinterpret_cast<const char *>(motor.values),
                                                          kTestMotorParamsSize, boardbackup::kTypeMotorParams);
    platform::syncDisks();
    if (saved != boardbackup::kSaved) {
        qWarning() << "board backup: motor parameters not saved, result" << int(saved);
        setChangeBoardState(kChangeBoardIdle, tr("Backup parameters failed, please try again!"));
        return false;
    }
    setChangeBoardState(kBackupBoardInfoState, tr("Backing up test control board parameter 2…"));
    sendBoardCommand(engine.RequestBoardInfo());
    return true;
}

// Backup, step 2: the board information as the board sent it (raw words). The backup bit is set, and
// success reported, only once the block is in the file.
void CanObject::backupBoardInfo(const IINPState_Ex &state)
{
    const FrameWords words(m_RcvDataBuf[kTestBoard], state);
    uint8_t block[boardbackup::kBoardInfoSize] = {};
    for (int k = 0; k < boardbackup::kBoardInfoWords; ++k)
        writeI32le(block, std::size_t(4 * k), words[k]);
    const char saved = CDataEngine::SaveData_toFile_check(reinterpret_cast<const char *>(block), sizeof block,
                                                          boardbackup::kTypeBoardInfo);
    platform::syncDisks();
    if (saved != boardbackup::kSaved) {
        qWarning() << "board backup: board information not saved, result" << int(saved);
        setChangeBoardState(kChangeBoardIdle, tr("Backup parameters failed, please try again!"));
        return;
    }
    BoardReplacement::markBackupComplete(true);
    platform::syncDisks();
    setChangeBoardState(kChangeBoardIdle,
                        tr("Backup parameters successful, please proceed with the board replacement!"));
}

// Restore, step 1: the new board read back the motor parameters written to it.
void CanObject::checkRestoredMotorParams()
{
    CDataEngine &engine = g_DataEngine;
    const auto received = engine.copyBoardBlock(engine.data_TestMotorParams);
    const auto sent = engine.copyBoardBlock(engine.data_TestMotorParamsBak);
    if (std::memcmp(received.values, sent.values, kTestMotorParamsSize) != 0) {
        setChangeBoardState(kChangeBoardIdle, tr("Inconsistent send/receive, recovery parameter failed 1!"));
        qCritical().noquote() << "rev sata=" << loggedBlock(received.values);
        qCritical().noquote() << "send sata=" << loggedBlock(sent.values);
        return;
    }
    {
        std::lock_guard<std::mutex> locker(engine.data_boardBlocksMutex);
        for (int k = 0; k < kBoardInfoFlags; ++k)
            engine.data_BoardInfo.flags[k] = engine.data_BoardInfoBak[k] != 0 ? 1 : 0;
        engine.data_BoardInfo.value = engine.data_BoardInfoBak[kBoardInfoFlags];
    }
    setChangeBoardState(kRestoreBoardInfoCheckState, tr("Starting to recover test control board data 2…"));
    emit PostMessage(kMsgBoardInfo, 0, 0);
}

// Restore, step 2: the board information read back. The board takes each flag as 0 or 1, so a flag is
// compared by whether it is set; the value as it is.
void CanObject::checkRestoredBoardInfo()
{
    const CDataEngine &engine = g_DataEngine;
    bool same = true;
    {
        std::lock_guard<std::mutex> locker(engine.data_boardBlocksMutex);
        same = engine.data_BoardInfo.value == engine.data_BoardInfoBak[kBoardInfoFlags];
        for (int k = 0; k < kBoardInfoFlags; ++k)
            same = same && (engine.data_BoardInfo.flags[k] != 0) == (engine.data_BoardInfoBak[k] != 0);
    }
    setChangeBoardState(kChangeBoardIdle, same ? tr("Test control board data recovery complete!")
                                               : tr("Inconsistent send/receive, recovery parameter failed 1!"));
}

void CanObject::answerBoardInfo(const IINPState_Ex &state)
{
    CDataEngine &engine = g_DataEngine;
    qDebug() << "Get BoardInfo g_DataEngine.data_bChangeBoard=" << engine.data_bChangeBoard;
    const FrameWords words(m_RcvDataBuf[kTestBoard], state);
    {
        std::lock_guard<std::mutex> locker(engine.data_boardBlocksMutex);
        for (int k = 0; k < kBoardInfoFlags; ++k)
            engine.data_BoardInfo.flags[k] = words[k] != 0 ? 1 : 0;
        engine.data_BoardInfo.value = words[kBoardInfoFlags];
    }
    engine.data_bBoardInfoRecv = 1;
    emit postHostMessage(kLinkMsgBoardInfo, 0, 0);
    if (engine.data_bChangeBoard == kBackupBoardInfoState)
        backupBoardInfo(state);
    else if (engine.data_bChangeBoard == kRestoreBoardInfoCheckState)
        checkRestoredBoardInfo();
}

// Consistency constants

void CanObject::answerConstentParams(const IINPState_Ex &state)
{
    using namespace constentblock;
    CDataEngine &engine = g_DataEngine;
    ConstentFields block(engine.data_ConstentParams);
    const FrameWords words(m_RcvDataBuf[kTestBoard], state);
    const auto gainAt = [&words](int index) { return constantFromThousandths(words[index]); };
    qDebug() << "CanObject::AnswerOneFrame CMD_GET_CONSISTANCE_PARAMS";
    std::unique_lock<std::mutex> locker(engine.data_boardBlocksMutex);
    switch (state.nID) {
    case 0: {
        uint8_t(&copy)[kConstentReplyCopySize] = engine.data_constentReplyCopy;
        words.unpack(copy, kConstentReplyCopySize);
        static_assert(kConstentCopyWords == 10, "28 bytes travel in 10 words");
        block.takeHeader(ConstentHeader(copy));
        break;
    }
    case 1: {
        block.setFluConsisGain(0, gainAt(0));
        block.setGoldConsisGain(0, gainAt(1));
        block.setGoldDA0(static_cast<uint8_t>(words[2]));
        block.setGoldGain(0, gainAt(3));
        block.setMotorStep(words[4]);
        block.setPredelay1(static_cast<int16_t>(words[5]));
        block.setPredelay2(static_cast<int16_t>(words[6]));
        block.setPredelay3(static_cast<uint16_t>(words[7]));
        block.setLightSource2Type(words[8] & 0xFF);
        block.setLightSource1Type((words[8] >> 8) & 0xFF);
        block.setScanStep(words[9]);
        block.setConfigFlags(uint32_t(words[10]));
        // Words 11..13: a board that marks the first divisor sends the two divisors and the dual-code delay
        // (its gold gains 2..4 come with part 2); an older one sends those gold gains instead.
        const bool marked = hasConstentMarker(uint32_t(words[11]));
        if (marked) {
            block.setCtDivisor1(uint32_t(words[11]));
            block.setCtDivisor2(uint32_t(words[12]));
            block.setDualCodeDelay(uint32_t(words[13]));
        } else {
            for (int k = 1; k <= 3; ++k)
                block.setGoldGain(k, gainAt(10 + k));
            block.setCtDivisor1(0);
            block.setCtDivisor2(0);
            block.setDualCodeDelay(0);
        }
        block.setGoldGain(4, gainAt(14));
        for (int k = 1; k <= 4; ++k) {
            block.setFluGain(k, gainAt(14 + k));
            block.setGoldConsisGain(k, gainAt(18 + k));
            block.setFluConsisGain(k, gainAt(22 + k));
        }
        locker.unlock();
        // The screens write the whole block back, so they are told only once it is whole: a marked board's
        // gold gains 2..4 still have to come with part 2.
        if (marked && engine.data_PCCMD == 0)
            sendBoardCommand(engine.RequestConstentParams(1));
        else
            forwardConstentParams(0);
        postUi(boardcmd::CMD_GET_CONSISTANCE_PARAMS, nullptr, 0, 0);
        break;
    }
    case 2:
        qDebug() << "nProState.nID == 2";
        for (int k = 0; k < kArrayLength; ++k) {
            block.setGoldGain(k, gainAt(k));
            block.setGoldConsisGain(k, gainAt(kArrayLength + k));
            block.setFluGain(k, gainAt(2 * kArrayLength + k));
            block.setFluConsisGain(k, gainAt(3 * kArrayLength + k));
        }
        locker.unlock();
        forwardConstentParams(1);
        break;
    default:
        break;
    }
}

void CanObject::forwardConstentParams(int lparam)
{
    CDataEngine &engine = g_DataEngine;
    if (engine.data_PCCMD == kRequestedByHost) {
        engine.data_PCCMD = 0;
        emit postHostMessage(kLinkMsgConstentParams, 0, lparam);
    } else if (engine.data_PCCMD == kRequestedByServer) {
        engine.data_PCCMD = 0;
        emit postServerMessage(kLinkMsgConstentParams, 0, lparam);
    } else {
        emit showConstentCali();
    }
}

// Calibration card, motors, code reader, temperature, self-test

void CanObject::answerCardData(const IINPState_Ex &state)
{
    if (state.nID == 0)
        ui8RcvCalNum_Mul = 1;
    else if (state.nID != kCalEndId)
        ui8RcvCalNum_Mul.fetch_add(1);
    qDebug() << "51  ui8RcvCalNum_Mul=" << ui8RcvCalNum_Mul.load();
    if (g_DataEngine.data_bShowScanText)
        emit infoupdatasignal(tr("读取ID: %1").arg(embeddedBetweenMarks(QString::number(state.nID))));
    if (state.nID == kCalEndId) { // the board read no card
        ui8RcvCalNum_Mul = 0;
        qDebug() << " nid=" << state.nID;
        postUi(boardcmd::CMD_READ_SD, nullptr, 0, 0);
    }
}

void CanObject::answerMotorDebug(const IINPState_Ex &state, int channel)
{
    CDataEngine &engine = g_DataEngine;
    const FrameWords words(m_RcvDataBuf[channel], state);
    int board = 0;
    if (channel == kTestBoard) {
        engine.u16_MotordebugcountRev[0] = static_cast<uint16_t>(words[0] & 0xFFFF);
        engine.data_MotorDebugPos[0] = static_cast<uint16_t>(words[1] & 0xFFFF);
        engine.data_MotorDebugPos[1] = static_cast<uint16_t>(words[2] & 0xFFFF);
        qDebug() << "u16_MotordebugcountRev[0]=" << engine.u16_MotordebugcountRev[0].load()
                 << "u16_MotordebugcountSend[0]=" << engine.u16_MotordebugcountSend[0].load();
    } else if (channel == kControlBoard) {
        board = 1;
        engine.u16_MotordebugcountRev[1] = static_cast<uint16_t>(words[0] & 0xFFFF);
        qDebug() << "u16_MotordebugcountRev[1]=" << engine.u16_MotordebugcountRev[1].load()
                 << "u16_MotordebugcountSend[1]=" << engine.u16_MotordebugcountSend[1].load();
    } else {
        return;
    }
    if (engine.u16_MotordebugcountRev[board] != engine.u16_MotordebugcountSend[board])
        return; // an echo of an earlier move
    if (g_nBusyMode.load() == kBusyTransportMode) {
        advanceTransportMode(channel);
        return;
    }
    if (channel == kControlBoard)
        qDebug() << "emit MotorDebugMoveFinish";
    emit MotorDebugMoveFinish();
}

// The transport-mode sequence: each move's completion on the board that made it starts the next move.
void CanObject::advanceTransportMode(int channel)
{
    CDataEngine &engine = g_DataEngine;
    switch (engine.data_TransportStep) {
    case 1:
        if (channel != kTestBoard)
            return;
        qDebug() << "TransPortMode:X Zero step=" << kTransportZeroSteps;
        g_bTransportMoving = uint8_t(1);
        engine.data_TransportStep = 2;
        emit PostMessage(kMsgMotorDebug, kMotorControlX, kTransportZeroSteps);
        break;
    case 2: {
        if (channel != kControlBoard)
            return;
        const uint32_t xStep =
            readU32le(engine.copyBoardBlock(engine.data_MotorParamsEx).values, kTransportXStepOffset);
        qDebug() << "TransPortMode:X-pos Xstep=" << xStep;
        ++engine.u16_MotordebugcountSend[1];
        engine.data_TransportStep = 3;
        g_bTransportMoving = uint8_t(1);
        emit PostMessage(kMsgMotorDebug, kMotorControlY, static_cast<int>(xStep));
        break;
    }
    case 3: {
        if (channel != kControlBoard)
            return;
        const uint32_t yStep =
            readU32le(engine.copyBoardBlock(engine.data_MotorParamsEx).values, kTransportYStepOffset);
        qDebug() << "TransPortMode:Y-pos Ystep=" << yStep;
        ++engine.u16_MotordebugcountSend[0];
        engine.data_TransportStep = 4;
        g_bTransportMoving = uint8_t(0);
        emit PostMessage(kMsgMotorDebug, kMotorTestY, static_cast<int>(yStep));
        break;
    }
    case 4:
        if (channel != kTestBoard)
            return;
        qDebug() << "TransPortMode:Move end";
        engine.data_TransportStep = kTransportFinalStep;
        g_bTransportMoving = uint8_t(0);
        emit PostMessage(kMsgNone43, kTransportDoneParam, 0);
        g_nBusyMode = 0;
        break;
    default:
        break;
    }
}

// The board's code reader: a GBK text of at most 100 bytes, packed from word 1 on.
void CanObject::transQRInfo(const IINPState_Ex &state)
{
    CDataEngine &engine = g_DataEngine;
    const bool qrActive = engine.data_qrActive != 0;
    qDebug() << "CMD_CODE_INFO:" << int(qrActive);
    if (!qrActive)
        return;
    const FrameWords words(m_RcvDataBuf[kTestBoard], state);
    int length = words[0];
    qDebug() << "收到stm32的扫码数据len:" << length;
    if (length <= 0) {
        qDebug() << "CMD_CODE_INFO: len = 0";
        return;
    }
    length = std::min(length, kCodeTextMaxBytes);
    char text[kCodeTextBuffer] = {};
    words.unpack(reinterpret_cast<uint8_t *>(text), length, 1);
    const QString code = GBKToQString(text, kCodeTextBuffer).trimmed();
    {
        QMutexLocker lock(&engine.data_codeTextMutex);
        engine.data_strCodeText = code;
        engine.data_strCodeText2 = code;
    }
    engine.data_bCodeRead = 1;
    qDebug() << code;
    emit sendQRInfo(code.length() == kCodeTextLength ? kQrCodeOk : kQrCodeOther, 0);
}

void CanObject::answerTemperature(const IINPState_Ex &state, int channel)
{
    if (channel != kTestBoard && channel != kTemperatureBoard)
        return;
    const FrameWords words(m_RcvDataBuf[channel], state);
    if (state.nID == kPidReplyId && words.count() == kPidReplyWords)
        postChannelWords(boardcmd::CMD_TEM_CTRL, state, channel, kTempPidParam);
    else if (words.count() == kTempSwitchWords && words[kTempSwitchWord] == 0)
        qWarning() << "TEM_CTRL_OFF";
    else
        postChannelWords(boardcmd::CMD_TEM_CTRL, state, channel, state.nID);
}

void CanObject::answerSelfTest(const IINPState_Ex &state, int channel)
{
    const FrameWords words(m_RcvDataBuf[channel], state);
    if (channel == kTestBoard) {
        qDebug().noquote() << QStringLiteral("TestStm32 respond: 0b%1").arg(words[0], 0, 2);
        postChannelWords(boardcmd::CMD_SELF_TEST, state, channel, kTestBoard);
    } else if (channel == kControlBoard) {
        qDebug().noquote() << QStringLiteral(">>>>>ControlStm32 respond: 0b%1 id:%2").arg(words[0], 0, 2).arg(words[1]);
        postChannelWords(boardcmd::CMD_SELF_TEST, state, channel, kControlBoard);
    }
}
