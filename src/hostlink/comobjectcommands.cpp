// The host command set: AnswerOneFrame (the handler of every good host frame), the posted sends of
// onThreadMessage and the answer senders. Each command reads only words its frame carried: a frame with
// fewer words than the command needs is ignored, so no word of an earlier frame is taken for a value.

#include "comobject.h"

#include "core/boardcommand.h"
#include "core/calibrationstructhelper.h"
#include "core/constentfields.h"
#include "core/globals.h"
#include "core/qccard.h"
#include "core/wordpacking.h"
#include "peripherals/gpiohelpers.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace {

// Words each command reads.
constexpr int kTimeWords = 6;
constexpr int kConstentBaseWords = 29;
constexpr int kConstentExtWords = 36;       // words 29..35
constexpr int kConstentFullWords = 39;      // words 36..38
constexpr int kConstentWordsForArrays = 35; // at most this many: board message 5 sends the 40 words
constexpr int kActionWords = 3;
// The curve's 350 points, one line type word and six positions.
constexpr int kReCalculateWords = kCurvePoints + 1 + calrecord::kCtPositions; // 357
constexpr int kProductTextWords = 17;
constexpr int kProductTypes = 3;
constexpr int kMotorParamsWords = 16;
constexpr int kBoardInfoWords = 8;
// Word 350 comes straight after curve words 0..349, and the positions start at word 351.
constexpr int kReCaliLineTypeWord = kCurvePoints;
constexpr int kReCaliPositionWord = kCurvePoints + 1;

// Consistency answer frames.
constexpr int kConstentIdReply = 0;
constexpr int kConstentIdValues = 1;
constexpr int kConstentIdSerial = 2;
constexpr int kConstentIdIccid = 9;
constexpr int kConstentValueWords = 27;
constexpr int kBoardSerialBytes = 16;
constexpr int kIccidBytes = 20;
constexpr int kDevInfoBytes = 48;

// Screenshots.
constexpr int kScreenHeaderType = 1;
constexpr int kScreenIdHeader = 0;
constexpr int kScreenIdChunk = 1;
// A packed word holds three bytes, so this also masks record ids and counts and limits the image
// size a header can announce.
constexpr int kMaxWordValue = 0xFFFFFF; // what one word carries

// The caller keeps len within three bytes for each word the frame carried, as verificationRecord
// does with its std::min.
QByteArray unpackWords(const HostFrameWords &words, int len)
{
    QByteArray bytes(len, '\0');
    unpackWordsToBytes(reinterpret_cast<uint8_t *>(bytes.data()), words.data, len);
    return bytes;
}

} // namespace

// Dispatches one good frame by its command code. Settings are stored in the engine first and then
// announced to the board side with postBoardMessage; answers that need no board are sent from here
// or posted to onThreadMessage. An unknown command, or an id that a command does not handle, ends
// without an answer.
void ComObject::AnswerOneFrame(const IINPState_Ex &state, const HostFrameWords &words)
{
    CDataEngine &engine = g_DataEngine;
    switch (state.nCmd) {
    case kHostPing:
        emit PostMessage(kMsgPingAnswer, 0, 0);
        break;
    case kHostConstentParams:
        if (state.nID == 0) {
            answerConstentParamsSet(words);
        } else if (state.nID == 1) {
            // Set before the request is emitted, so it is already 1 when the board message is
            // handled.
            engine.data_PCCMD = 1;
            emit postBoardMessage(kBoardMsgRequestConstentParams, 0, 0);
        }
        break;
    case kHostAction:
        answerAction(words);
        break;
    case kHostSetTime:
        SetRtcTime(words);
        break;
    case kHostDevInfo:
        // SetRtcTime makes the same check but returns nothing, so without this one a frame too
        // short to set the clock would still be answered with the device info.
        if (words.has(kTimeWords)) {
            SetRtcTime(words);
            SendDevInfo();
        }
        break;
    case kHostReCalculate:
        answerReCalculate(words);
        break;
    case kHostModeSelect:
        if (words.has(1))
            qDebug() << "mode_sel" << words[0];
        break;
    case kHostModelName:
    case kHostSerialNumber:
        if (words.has(kProductTextWords)) {
            // These two commands map to types 1 and 2, whereas kHostProductText passes its frame
            // id, 0 to 2, as the type. All three end in the same signal.
            const int type = state.nCmd == kHostModelName ? 1 : 2;
            emit recvProductInfo(HostWords(words.data, words.data + kProductTextWords), type);
        }
        break;
    case kHostProductText:
        if (words.has(kProductTextWords) && state.nID >= 0 && state.nID < kProductTypes)
            emit recvProductInfo(HostWords(words.data, words.data + kProductTextWords), state.nID);
        break;
    case kHostMotorParams:
        answerMotorParams(words);
        break;
    case kHostVerificationRecord:
        answerVerificationRecord(words);
        break;
    case kHostCaliStruct:
    case kHostCaliStruct2:
        // Both commands get the same record, sent back under the code that asked for it.
        SendCaliStruct(state.nCmd);
        break;
    case kHostReadMotorParams:
        if (words.has(1)) {
            {
                // The inner block releases the lock before the signal is emitted. A slot that runs
                // directly and takes this non-recursive mutex would otherwise deadlock.
                std::lock_guard<std::mutex> locker(engine.data_boardBlocksMutex);
                engine.data_TestMotorParams[0] = uint8_t(words[0] & 0xFF);
            }
            engine.data_PCCMD = 1;
            emit postBoardMessage(kBoardMsgRequestMotorParams, 1, 0);
        }
        break;
    case kHostScreenshot:
        answerScreenshot();
        break;
    case kHostBoardInfo:
        if (state.nID == 0)
            answerBoardInfoSet(words);
        else if (state.nID == 1)
            emit postBoardMessage(kBoardMsgBoardInfo, 1, 0);
        break;

    case kHostRecords:
        // Id 7 resends the records listed in the frame, and id 8 sends them all without reading
        // any words.
        if (state.nID == 7)
            SendMissingRecordsEx(resendRecordIds(words));
        else if (state.nID == 8)
            SendAllRecordsEx();
        break;
    case kHostCaliRecord:
    case kHostCardRecord:
        // tranceframe hands these over once both frames of one transfer are in the multi-frame buffer.
        if (words.has(kCaliRecordWords))
            RecvCaliData(words.data, state.nCmd);
        break;
    case kHostTestRecord:
        RecvRecord(words);
        break;
    case kHostUpdate:
        emit PostMessage(kMsgUpdate, 0, 0);
        break;
    default:
        break;
    }
}

// The sending half of commands that AnswerOneFrame and its helpers only post. The meaning of
// param1 and param2 depends on the message, and an unknown message is ignored.
void ComObject::onThreadMessage(int cmd, int param1, int param2)
{
    qDebug() << "ComObject::onThreadMessage" << cmd << param1 << param2;
    switch (cmd) {
    case kMsgPingAnswer: {
        const int32_t zero = 0;
        sendFrame(kHostPing, 0, &zero, 1);
        break;
    }
    case kMsgConstentParams:
        SendConstentParams();
        break;
    case kMsgTestData:
        // answerAction posts words[2] % 2: a third word of 5 arrives as 1 and sends the current
        // test, while 4 arrives as 0 and sends the code curve.
        if (param1 == 1) {
            SendCurrentTest(param2);
        } else if (SendCodeCurve()) {
            // The code value follows only when the curve frame went out, so the host does not get
            // a value without its curve.
            const int32_t value = g_DataEngine.data_codeValue;
            sendFrame(kAnswerTestCode, 0, &value, 1);
        }
        break;
    case kMsgUpdate:
        UpdateRomPro();
        break;
    case kMsgDevInfo:
        SendDevInfo();
        break;
    case kMsgResult:
        // param1 becomes the frame id, so it is held to 0..1023, and param2 is the single word
        // sent. A rejected verification record is reported this way.
        if (param1 >= 0 && param1 <= IINP::kExtMaxWords) {
            const int32_t value = param2;
            sendFrame(kAnswerResult, param1, &value, 1);
        }
        break;
    case kMsgMotorParams:
        SendMotorParams();
        break;
    case kMsgBoardInfo:
        SendBoardInfo();
        break;
    default:
        break;
    }
}

// Commands

void ComObject::answerConstentParamsSet(const HostFrameWords &words)
{
    using namespace constentblock;
    // Three lengths matter: 29 words set the base fields, 36 add words 29..35, and 39 add words
    // 36..38. A length in between counts as the lower step, so a 37-word frame leaves word 36
    // unread and the divisors and delay unchanged.
    if (!words.has(kConstentBaseWords))
        return;
    // One lock covers all the field writes, so a reader that takes this mutex cannot see a
    // half-updated block. It is a unique_lock so that it can be released before the signal at the
    // end.
    std::unique_lock<std::mutex> locker(g_DataEngine.data_boardBlocksMutex);
    ConstentFields block(g_DataEngine.data_ConstentParams);
    // Keeps the low eight bits of a word: 300 becomes 44.
    const auto byteOf = [&words](int k) { return uint8_t(words[k] & 0xFF); };
    block.setAdjustFreq(byteOf(0));
    block.setPhaseLag(byteOf(1));
    block.setSampleFreq(byteOf(2));
    block.setSamplePoints(byteOf(3));
    block.setMakerInfo(byteOf(4));
    block.setGoldDA0(byteOf(5));
    block.setFluDA0(byteOf(6));
    block.setDA1(byteOf(7));
    block.setCodeFrequency(byteOf(8));
    const int arrays[] = {kGoldGain, kGoldConsisGain, kFluGain, kFluConsisGain}; // words 9.., 14.., 19.., 24..
    for (int a = 0; a < 4; ++a) {
        // The words carry gains in thousandths, five to an array. For a = 2 and k = 3 the index is
        // 9 + 10 + 3 = 22, the fourth kFluGain value.
        for (int k = 0; k < 5; ++k)
            block.setGain(arrays[a], k, constantFromThousandths(words[9 + 5 * a + k]));
    }
    if (words.has(kConstentExtWords)) {
        block.setMotorStep(words[29]);
        // The two signed casts and the unsigned one below treat the same word differently: 65535
        // becomes -1 for the first two delays and stays 65535 for the third.
        block.setPredelay1(int16_t(words[30]));
        block.setPredelay2(int16_t(words[31]));
        block.setPredelay3(uint16_t(words[32]));
        block.setLightSource2Type(words[33]);
        block.setScanStep(words[34]);
        block.setConfigFlags(uint32_t(words[35]));
    }
    if (words.has(kConstentFullWords)) {
        block.setCtDivisor1(uint32_t(words[36]));
        block.setCtDivisor2(uint32_t(words[37]));
        block.setDualCodeDelay(uint32_t(words[38]));
    }
    // No word of the frame carries this field, so every accepted frame resets it, whatever its
    // length.
    block.setChannelSelect(0);
    locker.unlock();
    // The first parameter tells the frame forms apart: 29 words give 0, and 36 or 39 words give 1.
    emit postBoardMessage(kBoardMsgConstentParams, words.count <= kConstentWordsForArrays ? 0 : 1, 0);
}

void ComObject::answerAction(const HostFrameWords &words)
{
    if (!words.has(1))
        return;
    qDebug() << "host action" << words[0];
    // Tested before the three-word check because starting a measurement needs word 0 alone.
    if (words[0] == kActionStartMeasurement) {
        emit pc_send_action_cmd();
        return;
    }
    if (!words.has(kActionWords))
        return;
    emit PostMessage(kMsgTestData, words[2] % 2, 0);
}

void ComObject::answerReCalculate(const HostFrameWords &words)
{
    if (!words.has(kReCalculateWords))
        return;
    // Starts from the current parameters. The host's line type and positions then go into
    // g_EntireParamsOut, and g_EntireParams is not modified here.
    g_EntireParamsOut = g_EntireParams;
    {
        // Held only for the copy of the curve; the record is changed after the lock is released.
        std::lock_guard<std::mutex> lock(g_DataEngine.data_currentTestMutex);
        std::copy(words.data, words.data + kCurvePoints, g_DataEngine.data_lastCurve);
    }
    const int lineType = words[kReCaliLineTypeWord] & 0xFF;
    // Positions are cut to 16 bits and the line type above to 8, before either goes into the
    // record.
    int positions[calrecord::kCtPositions];
    for (int i = 0; i < calrecord::kCtPositions; ++i)
        positions[i] = words[kReCaliPositionWord + i] & 0xFFFF;
    g_EntireParamsOut.modifyRecord([&](CalibrationRecord &record) {
        record.setLineType(0, lineType);
        for (int i = 0; i < calrecord::kCtPositions; ++i)
            record.setCtPos(i, positions[i]);
    });
    // The message carries no data, so the curve and the record must both be in place before it is
    // emitted.
    emit postBoardMessage(kBoardMsgReCaliCurve, 0, 0);
}

void ComObject::answerMotorParams(const HostFrameWords &words)
{
    if (!words.has(kMotorParamsWords))
        return;
    {
        std::lock_guard<std::mutex> locker(g_DataEngine.data_boardBlocksMutex);
        // Overwrites the whole block from the packed words, under the mutex that SendMotorParams'
        // source block shares with the other board blocks.
        unpackWordsToBytes(g_DataEngine.data_TestMotorParams, words.data, kTestMotorParamsSize);
    }
    emit postBoardMessage(kBoardMsgMotorParams, 0, 0);
}

void ComObject::answerVerificationRecord(const HostFrameWords &words)
{
    if (!words.has(packedWordCount(qccard::kVersion1Bytes)))
        return;
    g_DataEngine.data_sdSource = 4;
    const QByteArray record = verificationRecord(words);
    if (record.isEmpty()) {
        // A record that fails the check never reaches the card buffer; the host gets a result
        // frame with value 0 instead.
        emit PostMessage(kMsgResult, kResultVerificationWritten, 0);
        return;
    }
    {
        std::lock_guard<std::mutex> locker(g_DataEngine.data_boardBlocksMutex);
        // Copies only the record's own length, so bytes of the buffer beyond a version 1 record
        // keep their earlier content.
        std::copy(record.cbegin(), record.cend(), g_DataEngine.data_sdBuffer);
    }
    emit postBoardMessage(kBoardMsgWriteCard, 1, 0);
}

// Returns the record cut to the size of the version that the check recognised, or an empty array
// when the frame is too short or the check fails. The caller takes empty as the sign of rejection.
QByteArray ComObject::verificationRecord(const HostFrameWords &words)
{
    if (!words.has(packedWordCount(qccard::kVersion1Bytes)))
        return {};
    // Takes three bytes per word but no more than a version 2 record, so 100 words offer at most
    // 300 bytes to the check. Any surplus is cut off by left() below.
    const QByteArray record = unpackWords(words, std::min(3 * words.count, qccard::kVersion2Bytes));
    switch (qccard::check(record)) {
    case qccard::Status::Imported1:
        return record.left(qccard::kVersion1Bytes);
    case qccard::Status::Imported2:
        return record.left(qccard::kVersion2Bytes);
    default:
        return {};
    }
}

void ComObject::answerBoardInfoSet(const HostFrameWords &words)
{
    if (!words.has(kBoardInfoWords))
        return;
    {
        std::lock_guard<std::mutex> locker(g_DataEngine.data_boardBlocksMutex);
        BoardInfo &info = g_DataEngine.data_BoardInfo;
        // Flags are stored as 0 or 1 whatever the host sent, so 7 and -1 both become 1. The word
        // after the flags is stored unchanged.
        for (int k = 0; k < kBoardInfoFlags; ++k)
            info.flags[k] = words[k] != 0 ? 1 : 0;
        info.value = words[kBoardInfoFlags];
    }
    emit postBoardMessage(kBoardMsgBoardInfo, 0, 0);
}

// Blocks the calling thread until the screenshot is reported done or the wait runs out, and sends
// the image only if it was saved. With no hook, a timeout or a failed save, the host gets no
// answer.
void ComObject::answerScreenshot()
{
    std::function<void()> request;
    {
        QMutexLocker lock(&m_screenshotMutex);
        // The hook is copied under the mutex and called after it is released, so it may finish at
        // once, or take the mutex itself, without deadlock.
        request = m_screenshotRequest;
        if (!request) {
            qWarning("host link: no screenshot hook, command 70 not answered");
            return;
        }
        // Both flags are set before the hook runs. If the screenshot finishes before the wait
        // below begins, the loop finds the pending flag already cleared and does not sleep.
        m_screenshotPending = true;
        m_screenshotSaved = false;
    }
    request();
    {
        QMutexLocker lock(&m_screenshotMutex);
        // One deadline covers the whole loop, so a wake-up with the flag still set does not
        // restart the waiting time.
        const QDeadlineTimer deadline(kScreenshotWaitMs);
        while (m_screenshotPending) {
            if (!m_screenshotCond.wait(&m_screenshotMutex, deadline))
                break;
        }
        if (m_screenshotPending) {
            // Withdraws the request, so the flag does not stay set after this command has given
            // up.
            m_screenshotPending = false;
            qWarning("host link: the screen was not saved in time, command 70 not answered");
            return;
        }
        if (!m_screenshotSaved)
            return;
    }
    SendScreenImage();
}

// Takes and returns year, month, day, hour, minute and second. Values out of range are moved to
// the nearest limit rather than rejected: 2023, 2, 31, 25, 61, 0 becomes 2023, 2, 28, 23, 59, 0.
std::array<int, 6> ComObject::boundHostTime(const std::array<int, 6> &time)
{
    const int year = std::clamp(time[0], 1970, 2038);
    const int month = std::clamp(time[1], 1, 12);
    int lastDay = 31;
    // Dividing by four is enough here, because the year is already within 1970..2038 and the only
    // century year in that range, 2000, is a leap year.
    if (month == 2)
        lastDay = year % 4 == 0 ? 29 : 28;
    return {year,
            month,
            std::clamp(time[2], 1, lastDay),
            std::clamp(time[3], 0, 23),
            std::clamp(time[4], 0, 59),
            std::clamp(time[5], 0, 59)};
}

void ComObject::SetRtcTime(const HostFrameWords &words)
{
    if (!words.has(kTimeWords))
        return;
    const auto t = boundHostTime({words[0], words[1], words[2], words[3], words[4], words[5]});
    // The call takes hour, minute and second first and the date after them, hence the swapped
    // indexes. Any result other than 1 is reported as an error.
    if (rtc_set_time(t[3], t[4], t[5], t[0], t[1], t[2]) != 1) {
        std::fputs("rtc_set_time error \n", stdout);
        std::fflush(stdout);
    }
}

// Word 0 announces how many ids follow, and the ids start at word 1. An empty frame gives an empty
// list.
QVector<int32_t> ComObject::resendRecordIds(const HostFrameWords &words)
{
    if (!words.has(1))
        return {};
    // The smallest of the announced count, the words really carried and the capacity wins: 10
    // announced in a five-word frame gives four ids. The mask also keeps a negative count from
    // getting through.
    const int count = std::min({int(words[0] & kMaxWordValue), words.count - 1, kResendIdCapacity});
    QVector<int32_t> ids;
    ids.reserve(count);
    for (int k = 1; k <= count; ++k)
        ids << (words[k] & kMaxWordValue);
    return ids;
}

// Answer senders. Each stops at its first failed write.

bool ComObject::sendPacked(int cmd, int id, const uint8_t *bytes, int len)
{
    // Room for 1023 words of three bytes each, so len must not exceed 3069.
    int32_t words[IINP::kExtMaxWords];
    const int count = packBytesToWords(words, bytes, len);
    return sendFrame(cmd, id, words, count);
}

// Answers with four frames in a fixed order, ids 0, 1, 2 and 9: the stored reply block, the
// values, the board serial and the ICCID.
bool ComObject::SendConstentParams()
{
    const CDataEngine &engine = g_DataEngine;
    // The frames are built from copies, so a set command that arrives between two sends cannot
    // change what is still to go out. The view below reads from snapshot, which must therefore
    // outlive it.
    const auto snapshot = engine.copyBoardBlock(engine.data_ConstentParams);
    const auto reply = engine.copyBoardBlock(engine.data_constentReplyCopy);
    const ConstentView block(snapshot.values);
    if (!sendPacked(kHostConstentParams, kConstentIdReply, reply.values, kConstentReplyCopySize))
        return false;

    int32_t values[kConstentValueWords] = {};
    values[0] = constantThousandths(block.fluConsisGain(0));
    values[1] = constantThousandths(block.goldConsisGain(0));
    values[2] = block.goldDA0();
    values[3] = constantThousandths(block.goldGain(0));
    values[4] = block.motorStep();
    values[5] = block.predelay1();
    values[6] = block.predelay2();
    values[7] = block.predelay3();
    // Packs two types into one word, the first in the high byte and the second in the low one: 1
    // and 2 give 258.
    values[8] = int32_t(((uint32_t(block.lightSource1Type()) * 256u) % 65536u) | uint32_t(block.lightSource2Type()));
    values[9] = block.scanStep();
    values[10] = int32_t(block.configFlags());
    // Gain 0 of each array went into words 0 to 3 above. Gains 1 to 4 follow here in four runs
    // starting at words 11, 15, 19 and 23, so fluGain(2) lands in word 20 and the last gain in
    // word 26.
    for (int k = 1; k <= 4; ++k) {
        values[10 + k] = constantThousandths(block.goldGain(k));
        values[14 + k] = constantThousandths(block.goldConsisGain(k));
        values[18 + k] = constantThousandths(block.fluGain(k));
        values[22 + k] = constantThousandths(block.fluConsisGain(k));
    }
    if (!sendFrame(kHostConstentParams, kConstentIdValues, values, kConstentValueWords))
        return false;

    uint8_t serial[kBoardSerialBytes] = {};
    const auto deviceId = engine.deviceIdText();
    // Copies exactly 16 characters, so the device id text must be at least that long.
    std::copy(deviceId.cbegin(), deviceId.cbegin() + kBoardSerialBytes, serial);
    if (!sendPacked(kHostConstentParams, kConstentIdSerial, serial, kBoardSerialBytes))
        return false;
    // The cellular module that would report the ICCID is not run by this system.
    const uint8_t iccid[kIccidBytes] = {};
    return sendPacked(kHostConstentParams, kConstentIdIccid, iccid, kIccidBytes);
}

bool ComObject::SendDevInfo()
{
    return sendPacked(kHostDevInfo, 0, g_DataEngine.data_devInfo, kDevInfoBytes);
}

bool ComObject::SendMotorParams()
{
    const auto block = g_DataEngine.copyBoardBlock(g_DataEngine.data_TestMotorParams);
    return sendPacked(kHostMotorParams, 0, block.values, kTestMotorParamsSize);
}

bool ComObject::SendCodeCurve()
{
    int32_t curve[kCodeCurvePoints];
    {
        // The curve is copied out under the lock and sent after its release, so a slow serial
        // write does not hold up whoever fills the curve.
        std::lock_guard<std::mutex> locker(g_DataEngine.data_codeCurveMutex);
        std::copy(std::begin(g_DataEngine.data_codeCurve), std::end(g_DataEngine.data_codeCurve), curve);
    }
    return sendFrame(kAnswerCodeCurve, 0, curve, kCodeCurvePoints);
}

bool ComObject::SendBoardInfo()
{
    const BoardInfo info = g_DataEngine.boardInfo();
    int32_t words[kBoardInfoWords];
    for (int k = 0; k < kBoardInfoFlags; ++k)
        words[k] = info.flags[k];
    words[kBoardInfoFlags] = info.value;
    return sendFrame(kHostBoardInfo, 0, words, kBoardInfoWords);
}

bool ComObject::SendCaliStruct(int cmd)
{
    const QByteArray record = g_EntireParams.toByteArray();
    int32_t words[kCaliRecordWords];
    packBytesToWords(words, reinterpret_cast<const uint8_t *>(record.constData()), kCalibrationRecordSize);
    // Frame id n starts at word 1023 n, and the last frame carries what is left: a record of 1500
    // words would go out as 1023 and 477.
    for (int id = 0, first = 0; first < kCaliRecordWords; ++id, first += IINP::kExtMaxWords) {
        if (!sendFrame(cmd, id, words + first, std::min(IINP::kExtMaxWords, kCaliRecordWords - first)))
            return false;
    }
    return true;
}

bool ComObject::SendScreenImage()
{
    QFile file(QString::fromLatin1(kScreenshotFile));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("host link: %s cannot be opened", kScreenshotFile);
        return false;
    }
    // The size has to fit in one header word, which allows up to 16777215 bytes.
    if (file.size() > kMaxWordValue) {
        qWarning("host link: %s of %lld bytes is too large to announce", kScreenshotFile, file.size());
        return false;
    }
    const QByteArray image = file.readAll();
    // The header announces the image's size, so a partial read is dropped before anything is sent.
    if (image.size() != file.size()) {
        qWarning("host link: %s could not be read", kScreenshotFile);
        return false;
    }
    // Sent ahead of the chunks, so the host knows the total size and the chunk size and can tell
    // how many chunks to expect.
    const int32_t header[] = {kScreenHeaderType, int32_t(image.size()), kScreenChunkBytes};
    if (!sendFrame(kHostScreenshot, kScreenIdHeader, header, 3))
        return false;
    // Word 0 holds the chunk number and the packed bytes start at word 1.
    int32_t words[1 + packedWordCount(kScreenChunkBytes)];
    for (int k = 0, first = 0; first < image.size(); ++k, first += kScreenChunkBytes) {
        // The last chunk is usually shorter: an image five bytes longer than two chunks goes out
        // as two full chunks and one of five bytes.
        const int len = std::min(kScreenChunkBytes, int(image.size()) - first);
        words[0] = k;
        const int count =
            packBytesToWords(words + 1, reinterpret_cast<const uint8_t *>(image.constData()) + first, len);
        if (!sendFrame(kHostScreenshot, kScreenIdChunk, words, 1 + count))
            return false;
    }
    return true;
}
