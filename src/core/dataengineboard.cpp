// CDataEngine: the builders of the board commands (declared in dataengine.h). Kept apart from the rest of
// the class so that the board protocol's word layouts read in one place.

#include "core/dataengine.h"

#include "core/constentfields.h"
#include "core/globals.h"
#include "core/littleendian.h"
#include "core/wordpacking.h"

#include <QDebug>

#include <algorithm>
#include <mutex>

using namespace boardcmd;

namespace {

// Payload words per card-write frame. WriteSD cuts the packed card image at multiples of this, so
// the frame id times 62 is the position of the frame's first word.
constexpr int kFrameWords = 62;
constexpr int kReCaliPointsFrame = 62;
constexpr int kCardWords = packedWordCount(kCalibrationRecordSize); // 1366
constexpr int kZeroCaliMode = 16;                                   // word 0 of the zero-calibration command

// Action-command words.
constexpr int kWordAction = 0;
constexpr int kWordKind = 2;
constexpr int kWordCardMode = 3;
constexpr int kWordMicroSwitch = 5;
constexpr int kWordLineType = 6;
constexpr int kWordFirstPosition = 7;
constexpr int kWordLayoutByte = 13;
constexpr int kWordShifted = 15;
// Byte of a 0x0508 record that the action command passes to the board (word 13).
constexpr int kActionLayoutByte0508 = 3816;

// Motor-debug targets: which board drives motor m and which number it knows the motor by.
constexpr int kMotorTestBoardPair = 1;    // motors 0 and 1: test board, with its sequence number
constexpr int kMotorControlBoardPair = 3; // motors 2 and 3: control board, with its sequence number
constexpr int kMotorSentAsFive = 4;       // motor 4 goes to the test board as motor 5
constexpr int kMotorFive = 5;             // control board
constexpr int kLastTestBoardMotor = 8;    // motors 6..8 test board, 9 and above control board

constexpr float kTempCompensationFrom = 30.0f; // targets above this are compensated
constexpr float kTempCompensationSpan = 20.0f;

// Sizes the vector with packedWordCount before packing, so packBytesToWords has room for its
// output. No lock is taken here: a caller that passes a shared block must hold its mutex or pass a
// copy.
QVector<int32_t> packBlock(const uint8_t *block, int size)
{
    QVector<int32_t> words(packedWordCount(size));
    packBytesToWords(words.data(), block, size);
    return words;
}

// The six positions of a row: shifted ones are raised by 13 and capped at 350.
void putPositions(QVector<int32_t> &words, const uint32_t (&row)[kLinePositions], bool shifted)
{
    for (int line = 0; line < kLinePositions; ++line) {
        // Widened to 64 bits so that adding the shift cannot wrap a huge 32-bit position round to
        // a small one that would slip under the cap. A shifted 100 becomes 113, while 340 becomes
        // 353 and is cut to 350.
        uint64_t position = row[line];
        if (shifted)
            position = std::min<uint64_t>(position + kCurveReversalShift, kCurveReversalCap);
        // Fills words 7 to 12, so the six positions end right before the layout byte in word 13.
        words[kWordFirstPosition + line] = static_cast<int32_t>(static_cast<uint32_t>(position));
    }
}

// A row index from outside the tables' reach (a record's line type, a stored test row) takes row 0.
int rowOrFirst(int row)
{
    // Negative rows go to row 0 too, which keeps the table lookups of the position test and the QC
    // test in bounds.
    return (row >= 0 && row < kLineLayouts) ? row : 0;
}

} // namespace

// Builds the scan command in one of three exclusive ways: position test, QC test, or the values of
// a calibration record. It also changes engine state to match the command, so calling it has an
// effect even if the returned command is never sent.
BoardCommand CDataEngine::SendActionCmd(int action, int paramSet)
{
    // The running test reads the outgoing record, and every other parameter set reads
    // g_EntireParams. The record matters in all three branches, because its quantitative flag is
    // stored at the end.
    const CalibrationRecord holder =
        paramSet == kParamsRunningTest ? g_EntireParamsOut.record() : g_EntireParams.record();
    // Starting from zeros means that a word which the chosen branch does not set goes out as 0.
    QVector<int32_t> words(kActionWords, 0);
    words[kWordAction] = action;
    bool shifted = false;

    // Tested before the QC flag, so a position test takes precedence when both apply.
    if (paramSet == kParamsCtPositionTest) {
        const int row = rowOrFirst(data_ctPosTestLine);
        shifted = data_ctPosTestNewCard != 0;
        words[kWordKind] = 1;
        // The board gets the line type exactly as stored. Only the table lookup uses the bounded
        // row, so an out-of-range type is sent unchanged together with the positions of row 0.
        words[kWordLineType] = data_ctPosTestLine;
        putPositions(words, g_ctLinePosTest[row], shifted);
        for (int line = 0; line < kLinePositions; ++line)
            qDebug() << "linenum:" << line << "pos:" << g_ctLinePosTest[row][line]
                     << "value:" << words[kWordFirstPosition + line];
    } else if (data_bQCTest) {
        shifted = true;
        words[kWordKind] = 1;
        words[kWordMicroSwitch] = data_microSwitch;
        words[kWordLineType] = g_nQCTestType;
        putPositions(words, g_ctLinePosQR[rowOrFirst(g_nQCTestType)], shifted);
    } else {
        words[kWordKind] = holder.isQuantitative();
        words[kWordCardMode] = holder.cardMode();
        words[kWordMicroSwitch] = paramSet == kParamsSelectedItemMicroSwitch ? data_microSwitch.load() : 0;
        words[kWordLineType] = holder.lineType(0);
        // Cards with a card mode have no preset positions. A line type beyond the tables has none either.
        const int row = holder.lineType(0);
        // Unlike the other two branches, an out-of-range line type does not fall back to row 0
        // here: the positions stay 0 and nothing is marked as shifted. Otherwise a
        // non-quantitative record takes the QR table with the shift, and a quantitative one takes
        // the plain table unshifted.
        if (holder.cardMode() == 0 && row >= 0 && row < kLineLayouts) {
            shifted = holder.isQuantitative() == 0;
            putPositions(words, shifted ? g_ctLinePosQR[row] : g_ctLinePos[row], shifted);
        }
        if (holder.version() == calrecord::kLayout0508)
            words[kWordLayoutByte] = holder.u8(kActionLayoutByte0508);
    }
    words[kWordShifted] = shifted ? 1 : 0;

    // Holds the same value as word 15, so the engine and the board agree on whether the positions
    // were shifted. Keep the two in step.
    data_pemzo_bCurveReversal = shifted ? 1 : 0;
    qWarning() << "g_DataEngine.data_pemzo_bCurveReversal:" << int(shifted);
    // A position test leaves the card-out state as it was. Any other command sets it for
    // kActionCardOut and clears it for other actions.
    if (paramSet != kParamsCtPositionTest)
        data_bCardOut = action == kActionCardOut ? 1 : 0;
    const auto quantitative = static_cast<uint8_t>(holder.isQuantitative());
    // Taken from the record even when a position or QC test has forced word 2 to 1, so this flag
    // can differ from the kind that was sent.
    data_bQuantitative = quantitative;
    data_ctPosTesting = paramSet == kParamsCtPositionTest ? 1 : 0;
    // What the result algorithms take as the kind of the running test once this command has gone out.
    data_runTestKind = paramSet == kParamsCtPositionTest ? uint8_t(1) : quantitative;
    return BoardCommand::make(kTestBoard, CMD_ACTION_SCAN, 0, words);
}

// Sends the test board's motor block in one of two forms: packed as it stands, or rearranged into
// the older form when OldTestControlParams is set. The lock is held to the end because both paths
// read the shared block directly.
BoardCommand CDataEngine::SendMotorParams(int id) const
{
    std::lock_guard<std::mutex> locker(data_boardBlocksMutex);
    if (!OldTestControlParams)
        return BoardCommand::make(kTestBoard, CMD_SET_MOTOR_PARAMS, id,
                                  packBlock(data_TestMotorParams, kTestMotorParamsSize));
    // Zeroed first, so bytes of the form that no field covers go out as 0.
    uint8_t form[oldmotorform::kSize] = {};
    // Each entry of the table names an offset in the form and one in the block. A width of 2 moves
    // 16 bits, and any other width is handled as 32 bits.
    for (const oldmotorform::Field &field : oldmotorform::kFields) {
        if (field.width == 2)
            writeU16le(form, std::size_t(field.form), readU16le(data_TestMotorParams, std::size_t(field.block)));
        else
            writeU32le(form, std::size_t(field.form), readU32le(data_TestMotorParams, std::size_t(field.block)));
    }
    return BoardCommand::make(kTestBoard, CMD_SET_MOTOR_PARAMS, id, packBlock(form, oldmotorform::kSize));
}

// Uses the same board and command as SendCtrlMotorParams. The id tells the two blocks apart: 2
// here, 0 there.
BoardCommand CDataEngine::SendMotorParamsEx() const
{
    const auto block = copyBoardBlock(data_MotorParamsEx);
    return BoardCommand::make(kControlBoard, CMD_SET_MOTOR_PARAMS, 2, packBlock(block.values, kMotorParamsExSize));
}

BoardCommand CDataEngine::SendCtrlMotorParams() const
{
    const auto block = copyBoardBlock(data_CtrlMotorParams);
    // Each element becomes a word of its own, without the byte packing used for the other motor
    // blocks.
    return BoardCommand::make(kControlBoard, CMD_SET_MOTOR_PARAMS, 0,
                              QVector<int32_t>(std::begin(block.values), std::end(block.values)));
}

BoardCommand CDataEngine::RequestMotorParams(int id) const
{
    uint8_t channel = 0;
    {
        std::lock_guard<std::mutex> locker(data_boardBlocksMutex);
        // The first byte of the motor block goes along as the channel, so the request depends on
        // what that block currently holds. The lock covers just this read.
        channel = data_TestMotorParams[0];
    }
    return BoardCommand::make(kTestBoard, CMD_GET_MOTOR_PARAMS, id, {0, channel});
}

BoardCommand CDataEngine::RequestCtrlMotorParams() const
{
    return BoardCommand::make(kControlBoard, CMD_GET_MOTOR_PARAMS, 0);
}

// The payload is positional: 40 words whose meaning comes from their order alone. Inserting or
// moving one shifts everything after it.
BoardCommand CDataEngine::ConstentDataSend2() const
{
    using namespace constentblock;
    // All words are built from this one snapshot, so a change to the block in the meantime cannot
    // mix old and new values in a command.
    const auto snapshot = copyBoardBlock(data_ConstentParams);
    const ConstentView block(snapshot.values);
    const auto thousandths = [&block](int array, int channel) {
        return constantThousandths(block.gain(array, channel));
    };
    // Both bounds are included, so a range of 1 to 4 yields four words.
    const auto arrays = [&thousandths](int array, int first, int last) {
        QVector<int32_t> values;
        for (int i = first; i <= last; ++i)
            values << thousandths(array, i);
        return values;
    };

    QVector<int32_t> words;
    words << block.channelSelect();
    words << block.adjustFreq() << block.phaseLag() << block.sampleFreq() << block.samplePoints() << block.makerInfo()
          << block.fluDA0() << block.DA1();
    words << thousandths(kFluGain, 0) << block.codeFrequency() << thousandths(kFluConsisGain, 0) << block.goldDA0();
    words << thousandths(kGoldGain, 0) << thousandths(kGoldConsisGain, 0);
    words << block.motorStep() << block.predelay1() << block.predelay2() << block.predelay3();
    // Two light source types share a word: the first in the high byte, the second in the low byte.
    // Types 2 and 3 give 2 * 256 + 3 = 515. The mask keeps the first one's part within 16 bits.
    words << (int32_t((uint32_t(block.lightSource1Type()) * 256u) & 0xFFFFu) | block.lightSource2Type());
    words << block.scanStep() << int32_t(block.configFlags());
    // Element 0 of each array was already sent further up, so these sixteen words, 21 to 36
    // counted from 0, carry elements 1 to 4.
    words << arrays(kGoldGain, 1, 4) << arrays(kGoldConsisGain, 1, 4) << arrays(kFluGain, 1, 4)
          << arrays(kFluConsisGain, 1, 4);
    words << int32_t(block.ctDivisor1()) << int32_t(block.ctDivisor2()) << int32_t(block.dualCodeDelay());
    return BoardCommand::make(kTestBoard, CMD_SET_CONSISTANCE_PARAMS, 0, words);
}

// Sends the four gain arrays whole, element 0 included, one after the other under id 1.
// ConstentDataSend2 uses id 0 of the same command for the mixed parameter list.
BoardCommand CDataEngine::ConstentArraysSend() const
{
    using namespace constentblock;
    const auto snapshot = copyBoardBlock(data_ConstentParams);
    const ConstentView block(snapshot.values);
    QVector<int32_t> words;
    for (const int array : {kGoldGain, kGoldConsisGain, kFluGain, kFluConsisGain}) {
        for (int i = 0; i < kArrayLength; ++i)
            words << constantThousandths(block.gain(array, i));
    }
    return BoardCommand::make(kTestBoard, CMD_SET_CONSISTANCE_PARAMS, 1, words);
}

BoardCommand CDataEngine::RequestConstentParams(int id) const
{
    // Id 0 also carries the channel selection from the current block. Other ids go out without a
    // payload.
    if (id == 0) {
        const auto snapshot = copyBoardBlock(data_ConstentParams);
        return BoardCommand::make(kTestBoard, CMD_GET_CONSISTANCE_PARAMS, 0,
                                  {ConstentView(snapshot.values).channelSelect()});
    }
    return BoardCommand::make(kTestBoard, CMD_GET_CONSISTANCE_PARAMS, id);
}

// The request goes to the test board whatever board is asked about; the board number travels as
// the id.
BoardCommand CDataEngine::RequestSelfCheck(int board) const
{
    return BoardCommand::make(kTestBoard, CMD_SELF_CHECK_INFO, board, {0});
}

QVector<BoardCommand> CDataEngine::WriteSD() const
{
    QVector<int32_t> packed(kCardWords);
    {
        std::lock_guard<std::mutex> locker(data_boardBlocksMutex);
        // Packing the whole card under one lock keeps all frames consistent with each other.
        // Cutting them up afterwards works on the local copy.
        packBytesToWords(packed.data(), data_sdBuffer, kCalibrationRecordSize);
    }
    QVector<BoardCommand> frames;
    // The 1366 words fill 22 frames and leave 2 words for id 22, which starts at word 1364. mid()
    // shortens that last slice by itself. Covering the card therefore takes ids 0 to 22.
    for (int id = 0; id < kCardWriteFrames; ++id)
        frames << BoardCommand::make(kTestBoard, CMD_WRITE_SD, id, packed.mid(id * kFrameWords, kFrameWords));
    return frames;
}

QVector<BoardCommand> CDataEngine::WriteSDForQC() const
{
    return WriteSD();
}

BoardCommand CDataEngine::ReadSD() const
{
    return BoardCommand::make(kTestBoard, CMD_READ_SD, 0);
}

BoardCommand CDataEngine::SendMotorDebugParams(int motor, int value) const
{
    // Only the low byte counts: 256 addresses motor 0, and -1 becomes 255, which goes to the
    // control board.
    const int m = motor & 0xFF;
    int target = kTestBoard;
    int sent = m;
    int32_t sequence = 0;
    // The tests run in ascending order, so the second one means motors 2 and 3. Motors 6 to 8
    // match no branch and keep the defaults: test board, own number, sequence 0. The sequence
    // numbers are only read here, not advanced.
    if (m <= kMotorTestBoardPair) {
        sequence = u16_MotordebugcountSend[0];
    } else if (m <= kMotorControlBoardPair) {
        target = kControlBoard;
        sequence = u16_MotordebugcountSend[1];
    } else if (m == kMotorSentAsFive) {
        // Motors 4 and 5 both go out as number 5, and only the target board tells them apart.
        sent = kMotorFive;
    } else if (m == kMotorFive || m > kLastTestBoardMotor) {
        target = kControlBoard;
    }
    qDebug() << "发送1=" << sent;
    qDebug() << "发送2=" << value;
    qDebug() << "发送3" << sequence;
    return BoardCommand::make(target, CMD_MOTOR_DEBUG, 0, {sent, value, sequence});
}

BoardCommand CDataEngine::TurnTurnTable(int wparam, int lparam) const
{
    qDebug().noquote() << QString::asprintf("ClockWise = %d ,  step = %d \n", data_TurnClockWise, data_TurnStep);
    return BoardCommand::make(kTestBoard, CMD_TURN_TABLE, 0,
                              {data_TurnStep, data_TurnClockWise, wparam, lparam, data_TurnParam});
}

BoardCommand CDataEngine::SendZeroCali() const
{
    return BoardCommand::make(kTestBoard, CMD_ZERO_CALI, 0, {kZeroCaliMode, data_TurnClockWise});
}

BoardCommand CDataEngine::TemCtrlSwitch() const
{
    // The compensation is applied to a local copy, so repeated calls do not add it to the setting
    // again.
    float target = data_targetTemp;
    if (target > kTempCompensationFrom) {
        // The correction grows linearly from nothing at 30 to the full sum of both compensations
        // at 50, and goes on growing above that. With a target of 40 and a sum of 2, it is 10 / 20
        // * 2 = 1, so 41 is sent.
        target = target + (target - kTempCompensationFrom) / kTempCompensationSpan *
                              (data_tempCompensation + data_tempCompensation2);
        qDebug() << "Tc>>>>>>>>>>>>>>>>>>>>>>>>>" << target;
    }
    // The incubation sleep switches the heater off while the setting stays on.
    const int32_t on = (data_tempCtrl && !g_bHeatingAsleep) ? 1 : 0;
    qDebug() << "sendTem>>>>>>>>>>>>>>>>>>" << target;
    qWarning() << "send temp ctrl:" << on;
    // The target and both compensations are sent even when the first word switches the heating
    // off.
    return BoardCommand::make(
        kTestBoard, CMD_TEM_CTRL, 0,
        {on, signedTenths(target), signedTenths(data_tempCompensation2), signedTenths(data_tempCompensation)});
}

BoardCommand CDataEngine::RequestPIDParams()
{
    const uint8_t flag = b_revPIDFlag;
    // Flags 0 and 1 become 1, and all others become 3. A request made after PIDParamPro has set 4
    // thus moves the flag to 3.
    b_revPIDFlag = (flag == 0 || flag == 1) ? 1 : 3;
    qDebug() << "requset pid params***************************";
    return BoardCommand::make(kTestBoard, CMD_TEM_CTRL, 1);
}

BoardCommand CDataEngine::PIDParamPro()
{
    const QVector<int32_t> words{signedThousandths(data_pidP), signedThousandths(data_pidI),
                                 signedThousandths(data_pidD), signedThousandths(data_pidIMax),
                                 signedThousandths(data_pidStartDiff)};
    qDebug() << "send pid:" << words;
    // A flag of 0, as before any request, stays 0. The step to 4 happens only once
    // RequestPIDParams has made it nonzero.
    if (b_revPIDFlag != 0) {
        b_revPIDFlag = 4;
        qDebug() << "b_revPIDFlag = 4";
    }
    return BoardCommand::make(kTestBoard, CMD_TEM_CTRL, 2, words);
}

QVector<BoardCommand> CDataEngine::SendCurveDataReCali() const
{
    // The board link's thread: the curve is copied under the lock its writers hold.
    int32_t curve[kCurvePoints];
    {
        std::lock_guard<std::mutex> lock(data_currentTestMutex);
        std::copy(std::begin(data_lastCurve), std::end(data_lastCurve), std::begin(curve));
    }
    QVector<BoardCommand> frames;
    for (int id = 0; id * kReCaliPointsFrame < kCurvePoints; ++id) {
        const int first = id * kReCaliPointsFrame;
        // The last frame holds just the points that remain, so the copy never runs past the end of
        // the curve.
        const int count = std::min(kReCaliPointsFrame, kCurvePoints - first);
        frames << BoardCommand::make(kTestBoard, CMD_ALGRET_INFO, id,
                                     QVector<int32_t>(curve + first, curve + first + count));
    }
    const CalibrationRecord running = g_EntireParamsOut.record();
    // The closing frame holds seven words: the line type, then the six positions of the running
    // test's record.
    QVector<int32_t> lines{running.lineType(0)};
    qDebug() << "lineType:" << lines[0];
    for (int i = 0; i < kLinePositions; ++i) {
        lines << running.ctPos(i);
        qDebug() << "ctPos" << i << lines.last();
    }
    // The size is read before the frame is appended, so its id follows directly on that of the
    // last curve frame.
    frames << BoardCommand::make(kTestBoard, CMD_ALGRET_INFO, int(frames.size()), lines);
    return frames;
}

BoardCommand CDataEngine::SendCmd31() const
{
    return BoardCommand::make(kTestBoard, CMD_ITEM_FLAG, 0, {data_Cmd31Flag});
}

// Gives three bytes: the lead byte, then the step with its low byte first. A step of 0x1234 ends
// in 0x34, 0x12, and bits above the lowest sixteen are dropped.
QByteArray CDataEngine::BarcodeStepBytes() const
{
    QByteArray bytes;
    bytes.append(char(kBarcodeStepLead));
    bytes.append(char(data_barcodeStep & 0xFF));
    bytes.append(char((data_barcodeStep >> 8) & 0xFF));
    return bytes;
}

BoardCommand CDataEngine::SendBoardInfo() const
{
    const BoardInfo info = boardInfo();
    QVector<int32_t> words;
    // Flags are reduced to 0 or 1 and keep their order, with the value as the last word.
    for (const uint8_t flag : info.flags)
        words << (flag != 0 ? 1 : 0);
    words << info.value;
    return BoardCommand::make(kTestBoard, CMD_BOARD_INFO, 0, words);
}

BoardCommand CDataEngine::RequestBoardInfo() const
{
    return BoardCommand::make(kTestBoard, CMD_BOARD_INFO, 1);
}

// The argument is sent unchanged, not reduced to 0 or 1.
BoardCommand CDataEngine::SetMotorLoadReport(int on) const
{
    return BoardCommand::make(kTestBoard, CMD_MOTOR_LOAD, 0, {on});
}

BoardCommand CDataEngine::SendStartCmd(int target) const
{
    return BoardCommand::make(target, CMD_START, 0);
}
