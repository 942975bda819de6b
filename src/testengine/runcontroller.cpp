// The run controller: board replies, scans and the main timer's duties.

#include "testengine/runcontroller.h"

#include "boardlink/iinp.h"
#include "core/boardcommand.h"
#include "core/boardcommandh0.h"
#include "core/calibrationstructhelper.h"
#include "core/constentfields.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/littleendian.h"
#include "core/qccard.h"
#include "core/textcodec.h"
#include "database/sqloperation.h"
#include "hostlink/comobject_h0.h"
#include "platform/commandrunner.h"
#include "platform/readerclock.h"
#include "testengine/calibrationimport.h"
#include "testengine/ctestbase.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using namespace boardcmd;

// Values of word 0 in a CMD_RESPOND_UP0 reply. kRunStarted is also looked for in word 1 of the
// serial board's micro switch report, and replyTimeoutTick builds a reply with kRunEnded when the
// board stays silent.
constexpr int kRunEnded = 0;
constexpr int kRunStarted = 1;
constexpr int kInnerReaderStart = 2;
constexpr int kInnerReaderNoPort = 3;
// Counts as "no cassette" just as 0 does, but unlike 0 it also makes dispatchMicroSwitch tell the
// user.
constexpr int kMicroSwitchNotEnabled = 5;
constexpr int kSecondBoard = 2;
constexpr int kSelfCheckIgnored = 4;
constexpr int kSelfCheckPushMotor = 38;
constexpr uint32_t kUserConfigIgnorePushMotor = 0x02;
constexpr int kTempReport = 0;
constexpr int kPidReadBack = 16;
constexpr int kPidReadBackWithCompensation = 17;
// Compared with <=, so the counter values 0, 1 and 2 each allow another send: three in all before
// the board's values are accepted.
constexpr int kPidRetries = 2;
// All 24 bits set (16777215), the largest value three packed bytes can give; in a compensation
// word it means that none is stored.
constexpr int32_t kNoCompensation = (1 << 24) - 1;
constexpr int kVersionBytes = 50;
constexpr int kVersionTextLimit = 42;
constexpr int kHardwareBytes = 64;
constexpr int kSelfTestWords = 5;
constexpr int kTestModeNoCard = 2;
constexpr int kBeepConfirm = 500;
constexpr int kBeepPetSample = 3000;
constexpr int kErrorBeeps = 3;

// PID read-back retries, by kind (16, 17); process-wide as the board's replies are.
uint8_t g_pidRetries[2] = {};

// The static sits in a function and is returned by reference, so the setter and currentTime share
// one object that is built on first use.
std::function<QTime()> &clockOverride()
{
    static std::function<QTime()> clock;
    return clock;
}

// An empty override tests as false, which is the normal case and falls through to the reader's
// clock.
QTime currentTime()
{
    return clockOverride() ? clockOverride()() : platform::ReaderClock::currentTime();
}

// These texts were the main window's when it handled the replies: the translations carry them under its name.
struct WindowText
{
    Q_DECLARE_TR_FUNCTIONS(LUMOReader)
};

// A word the reply does not have reads as 0, so short replies need no checks at the callers. The
// price is that absent and zero look alike: an empty CMD_RESPOND_UP0 reads as kRunEnded, an empty
// CMD_BUSY_STATE as not busy.
int32_t word(const BoardWords &words, int index)
{
    return index >= 0 && index < words.size() ? words[index] : 0;
}

// Expects the low byte of the code, as dispatchSelfCheck passes it. The text alone does not
// identify the fault, because several codes share one; the caller puts the number in front.
QString selfCheckText(int code)
{
    switch (code) {
    case 1:
        return WindowText::tr("Flash存储出错");
    case 2:
        return WindowText::tr("通道存储参数出错");
    case 3:
        return WindowText::tr("仪器检测部件失效，请与售后工程师联系");
    case 5:
        return WindowText::tr("51通道发上来的数据校验不通过，配置参数出错");
    case 6:
        return WindowText::tr("通道与1788厂家不匹配");
    case 7:
        return WindowText::tr("通道参数值错误");
    case 8:
        return WindowText::tr("电机动作异常");
    case 36:
        return QStringLiteral("转盘电机动作异常,请重启仪器");
    case 37:
        return QStringLiteral("加卡电机动作异常");
    case 38:
        return QStringLiteral("推卡电机动作异常");
    case 39:
        return QStringLiteral("掉卡电机动作异常");
    case 59:
        return WindowText::tr("Temperature sensor abnormal!");
    default:
        if ((code >= 12 && code <= 18) || (code >= 33 && code <= 35))
            return WindowText::tr("采样指令超时");
        return WindowText::tr("仪器异常");
    }
}

// Bytes packed three to a word, as many as the words hold (the rest stays 0).
QByteArray unpackWords(const BoardWords &words, int bytes)
{
    QByteArray out(bytes, '\0');
    // The smaller of wanted and delivered bytes: 50 bytes need 17 words, while 16 words give 48
    // and leave the last two at 0.
    const int available = std::min(bytes, words.size() * 3);
    if (available > 0)
        IINP::GetStructDataFromIINPLong(out.data(), words.constData(), available);
    return out;
}

// Without a board link the command is dropped silently, so callers must not take a return from
// here as a sign that the board was reached.
void postToBoard(int msg, int wparam, int lparam)
{
    if (g_pCanObject)
        emit g_pCanObject->PostMessage(msg, wparam, lparam);
}

} // namespace

// Passing an empty function brings the reader's clock back.
void RunController::setClockForTests(std::function<QTime()> clock)
{
    clockOverride() = std::move(clock);
}

RunController::RunController(QObject *parent) : QObject(parent), m_testBase(new CTestBase(this))
{
    // Signal to signal: what the engine reports as errorMsg leaves as this object's showMsg, so
    // receivers need one connection for both sources.
    connect(m_testBase, &CTestBase::errorMsg, this, &RunController::showMsg);
}

RunController::~RunController() = default;

// Nothing is sent here. Clearing the state bits makes handshakeTick ask for the replies again on
// the coming timer ticks.
void RunController::startHandshake()
{
    m_nStartupState = 0;
    m_nHandshakeTicks = 0;
    m_nHandshakeStep = kHandshakePolling;
}

// Board replies

void RunController::onThreadMessage(int cmd, const BoardWords &words, int param)
{
    CDataEngine &engine = g_DataEngine;
    switch (cmd) {
    case CMD_700CODE_DATA:
        emit codeCurveArrived(words);
        break;
    case CMD_GET_MOTOR_PARAMS:
        m_nStartupState |= kStartupMotorParams;
        break;
    case CMD_GET_CONSISTANCE_PARAMS: {
        // Works on a copy of the parameter block. The code source is bits 2 and 3 of the flags:
        // flags of 0x08 give 2, 0x0C gives 3.
        const uint32_t config = ConstentView(engine.copyBoardBlock(engine.data_ConstentParams).values).configFlags();
        engine.data_codeSource = int32_t((config >> 2) & 0x3);
        m_nStartupState |= kStartupConsistency;
        break;
    }
    case CMD_MICROSWITCH_INFO:
        dispatchMicroSwitch(words);
        break;
    case CMD_SELF_CHECK_INFO:
        dispatchSelfCheck(words, param);
        break;
    case CMD_RESPOND_UP0:
        dispatchRunEvent(words);
        break;
    case CMD_READ_SD:
        on_recvSDData(words);
        break;
    case CMD_CHECK_STATE:
        dispatchBoardState(words);
        break;
    case CMD_SELF_TEST:
        for (int i = 0; i < kSelfTestWords; ++i)
            m_selfTestWords[i] = word(words, i);
        break;
    case CMD_TEM_CTRL:
        dispatchTemperature(words, param);
        break;
    case CMD_CHECK_HARDWARE:
        dispatchHardware(words, param);
        break;
    case CMD_BUSY_STATE:
        engine.data_bBoardBusy = word(words, 0) != 0 ? 1 : 0;
        break;
    case h0cmd::CMD_H0_MICROSWITCH_INFO:
        dispatchH0MicroSwitch(words);
        break;
    case h0cmd::CMD_H0_CHECK_STATE:
        // The serial board is ready: measure the item selected.
        if (g_pComObject_H0)
            emit g_pComObject_H0->PostMessage(h0cmd::CMD_H0_ACTION_SCAN, h0cmd::kActionMeasure,
                                              h0cmd::kKindSelectedItem);
        break;
    // Whatever the code is, this ends the run; the code is merely logged.
    case h0cmd::CMD_H0_ERROR_INFO:
        qInfo() << "serial board: end of run, code" << word(words, 0);
        markRunEnd();
        break;
    default:
        break;
    }
}

// Only stages in which an ordinary test was read clear g_bNoTestSinceStart, and only a stored one
// moves data_lastStoredRecordId. After a failed store the id therefore still names the previous
// stored test.
void RunController::noteProcessedTest(const TestOutcome &outcome)
{
    CDataEngine &engine = g_DataEngine;
    switch (outcome.stage) {
    case TestStage::Stored:
        engine.data_lastStoredRecordId = outcome.recordId;
        engine.g_bNoTestSinceStart = 0;
        break;
    case TestStage::NoResult:
    case TestStage::HeldBack:
    case TestStage::StoreFailed:
        // An ordinary test was read, whether or not it was kept: its cassette can be read again.
        engine.g_bNoTestSinceStart = 0;
        break;
    default:
        break;
    }
}

void RunController::dispatchTestData(const BoardScan &scan)
{
    if (!CTestBase::isRunCard(scan)) {
        // A card index the run cannot have: storing the scan as card 0 would file it under another card.
        emit showMsg(0, QStringLiteral("mulcard test: recv data error!"));
        qWarning() << "test data dropped: card index" << scan.card;
        return;
    }
    const TestOutcome outcome = m_testBase->ProcessTestData(scan);
    qInfo() << "test data of card" << scan.card << "stage" << int(outcome.stage) << "record" << outcome.recordId;
    CDataEngine &engine = g_DataEngine;
    noteProcessedTest(outcome);

    // The mode is read after ProcessTestData because the engine may change it: a fast check that
    // passed goes on as an ordinary test and is routed below, so a mode still at 4 here means the
    // fast check failed.
    if (engine.data_testMode == kTestModeCheck || engine.data_testMode == kTestModeFastCheck) {
        if (engine.data_testMode == kTestModeCheck)
            emit checkLineInfoArrived();
        else
            emit quickCheckInfoArrived();
        // Check modes have no result to show, so this records the data half of the run itself
        // instead of going through resultRouted, which would also ask for the history page.
        m_bWaitingForRespond |= kWaitData;
        checkTestStop();
        return;
    }
    routeJudgedScan(outcome.stage);
}

void RunController::dispatchH0SourceData(const BoardScan &scan)
{
    // A status word of 0 ends the run before its data is handled.
    if (scan.curve[0] == 0)
        markRunEnd();
    // The scan arrives const, so the card index is changed in a copy.
    BoardScan single = scan;
    single.card = 0; // the serial board has one card
    const TestOutcome outcome = m_testBase->ProcessTestData(single);
    qInfo() << "serial board test data: stage" << int(outcome.stage) << "record" << outcome.recordId;
    noteProcessedTest(outcome);
    routeJudgedScan(outcome.stage);
}

void RunController::dispatchH0MicroSwitch(const BoardWords &words)
{
    // The serial board starts its run by itself once a cassette is in: its report says both. The state is
    // set before the pages hear of it, as the hint is a box whose event loop runs on.
    const bool present = word(words, 0) != 0;
    g_DataEngine.data_bCassetteIn = present ? 1 : 0;
    if (!present) {
        if (g_DataEngine.data_bQCTest)
            emit verificationCassetteMissing();
        else
            emit cassetteNotSeated();
    }
    // Tested separately from the cassette state, since one report can carry both facts.
    if (word(words, 1) == kRunStarted) {
        m_bBoardTesting = true;
        emit runStarted();
    }
}

// Tells the screens about a judged scan. The QC and C/T flags must be read before resultRouted,
// because checkTestStop clears data_bQCTest when the end of the run was already reported.
void RunController::routeJudgedScan(TestStage stage)
{
    const CDataEngine &engine = g_DataEngine;
    // The QC dialog judges its slot itself (the engine's showQc_information, delivered once this scan is handled).
    const bool qcSlot = stage == TestStage::QcSlot;
    if (qcSlot || engine.data_bQCTest || engine.data_ctPosTesting) {
        if (!qcSlot && engine.data_bQCTest)
            emit verificationScanArrived();
        else if (!qcSlot)
            emit DISP_CURVE_CTPOS_TEST();
        emit beep(kBeepConfirm);
        resultRouted();
        return;
    }
    emit resultArrived();
    emit beep(g_CurRecordInfo[0][0].CusInfo.PetType != 0 ? kBeepPetSample : kBeepConfirm);
    resultRouted();
}

// Marks the data half of the run as arrived. If the end came earlier, runStopped is emitted from
// here, before showHistoryWidget.
void RunController::resultRouted()
{
    m_bWaitingForRespond |= kWaitData;
    checkTestStop();
    emit showHistoryWidget();
}

// Marks the end half of the run. If the data is still to come, the run stays open until
// resultRouted or the timeout in replyTimeoutTick.
void RunController::markRunEnd()
{
    m_bBoardTesting = false;
    m_bWaitingForRespond |= kWaitEnd;
    if (g_DataEngine.data_bCardOut) // an aborted run delivers no data
        m_bWaitingForRespond |= kWaitData;
    checkTestStop();
}

// A run is finished when both its data and its end have arrived, in either order; with one bit set
// this returns and waits for the other. The bits are cleared before runStopped is emitted, so a
// receiver finds no leftovers of the old run and a repeated call does nothing.
void RunController::checkTestStop()
{
    if (m_bWaitingForRespond != (kWaitData | kWaitEnd))
        return;
    // The verification flag lasts for one run, so a later scan is treated as an ordinary one
    // unless it is set again.
    if (g_DataEngine.data_bQCTest)
        g_DataEngine.data_bQCTest = 0;
    m_bWaitingForRespond = 0;
    qInfo() << "run finished";
    emit runStopped();
}

void RunController::dispatchMicroSwitch(const BoardWords &words)
{
    CDataEngine &engine = g_DataEngine;
    const int32_t state = word(words, 0);
    // State 0 means absent without a hint, 5 absent with a hint, and other values present.
    const bool present = state != kMicroSwitchNotEnabled && state != 0;
    engine.data_bCassetteIn = present ? 1 : 0;
    if (state == kMicroSwitchNotEnabled) {
        if (engine.data_bQCTest)
            emit verificationCassetteMissing();
        else
            emit cassetteNotSeated();
    }
    // An inserted cassette is announced only when it could start something: no run in progress, a
    // mode that uses a card, and the second switch setting on.
    if (m_bBoardTesting || engine.data_testMode == kTestModeNoCard || !present || !engine.data_microSwitch2)
        return;
    emit cassetteInserted();
}

void RunController::dispatchSelfCheck(const BoardWords &words, int board)
{
    CDataEngine &engine = g_DataEngine;
    // Any self-check reply satisfies the handshake, including one that reports a fault or comes
    // from the second board.
    m_nStartupState |= kStartupSelfCheck;
    const int32_t code = word(words, 0);
    if (board == kSecondBoard) {
        // Code 0 from the second board means it has no verdict yet. The pending flag makes onTimer
        // ask again, and a non-zero code clears it and is then judged like the first board's.
        if (code == 0) {
            engine.data_bSelfCheck2Pending = 1;
            return;
        }
        engine.data_bSelfCheck2Pending = 0;
    }
    if (code == kSelfCheckIgnored)
        return;
    // Users with this configuration bit are not alarmed about the push motor; the handshake bit
    // above is set all the same.
    if (code == kSelfCheckPushMotor && (g_curUser.UserConfig & kUserConfigIgnorePushMotor))
        return;
    // Number and text come from the low byte: a code of 0x0124 is shown as 36.
    const int low = code & 0xFF;
    const QString message = QStringLiteral("%1: ").arg(low) + selfCheckText(low);
    qCritical().noquote() << message;
    emit alarmTone(); // a continuous alarm tone until someone sees to the reader
    emit showMsg(0, message);
}

void RunController::dispatchRunEvent(const BoardWords &words)
{
    const int32_t event = word(words, 0);
    switch (event) {
    case kRunEnded:
        markRunEnd();
        break;
    case kRunStarted:
        m_bBoardTesting = true;
        emit runStarted();
        break;
    case kInnerReaderStart:
    case kInnerReaderNoPort:
        // True when the reader started, false when it found no port.
        emit innerCodeReaderReported(event == kInnerReaderStart);
        break;
    default:
        break;
    }
}

// Reads the version text and derives the network addresses and the device id from it. They come
// from the MD5 of the part after the last underscore, so the same text yields the same identity at
// each start.
void RunController::dispatchBoardState(const BoardWords &words)
{
    CDataEngine &engine = g_DataEngine;
    m_nStartupState |= kStartupState;

    const QByteArray bytes = unpackWords(words, kVersionBytes);
    // Copies as many bytes as the destination holds, so that array must not be larger than
    // kVersionBytes.
    std::memcpy(engine.data_boardVersionText, bytes.constData(), sizeof engine.data_boardVersionText);
    // Ends the text before it is decoded, so at most 42 bytes are read even if the board sent no
    // terminator.
    engine.data_boardVersionText[kVersionTextLimit] = 0;
    const QString text = readGbkField(engine.data_boardVersionText);

    // Without an underscore lastIndexOf gives -1 and the whole text is used. A text that is empty
    // or ends in an underscore leaves nothing to hash, and the identity set earlier stays.
    const QString suffix = text.mid(text.lastIndexOf(QLatin1Char('_')) + 1);
    if (suffix.isEmpty())
        return;
    const QString hex =
        QString::fromLatin1(QCryptographicHash::hash(suffix.toLatin1(), QCryptographicHash::Md5).toHex());
    const auto macFrom = [&hex](int start) {
        return QStringLiteral("00:%1:%2:%3:%4:%5")
            .arg(hex.mid(start, 2), hex.mid(start + 2, 2), hex.mid(start + 4, 2), hex.mid(start + 6, 2),
                 hex.mid(start + 8, 2));
    };
    // The digest has 32 hex digits. The first address takes digits 9 to 18, the second 15 to 24,
    // so they share four digits but start differently.
    engine.data_macAddress = macFrom(9);
    engine.data_macAddress2 = macFrom(15);
    // Sets the same address as data_macAddress, written without colons: "00" and the ten digits
    // from position 9.
    platform::CommandRunner::startDetached(
        QStringLiteral("/sbin/ifconfig"),
        {QStringLiteral("eth1"), QStringLiteral("hw"), QStringLiteral("ether"), QStringLiteral("00") + hex.mid(9, 10)});

    engine.setDeviceId(hex.mid(9, 16).toLatin1());

    engine.data_stm32Version = text.mid(1, text.indexOf(QLatin1Char('_')));
}

void RunController::dispatchTemperature(const BoardWords &words, int kind)
{
    CDataEngine &engine = g_DataEngine;
    if (kind == kPidReadBack || kind == kPidReadBackWithCompensation) {
        dispatchPidReadBack(words, kind);
        return;
    }
    // While the heater sleeps or is off, a late report must not replace the 0 that stands for "no
    // reading".
    if (kind != kTempReport || engine.g_bHeatingAsleep || !engine.data_tempCtrl)
        return;

    // The board reports tenths of a degree. With raw 372, a target of 37 and compensations adding
    // up to 1.0, the correction is 7 / 20 * 1.0 = 0.35, giving 36.85, which is shown as 37.0.
    const int32_t raw = word(words, 0);
    float t = float(raw) / 10.0f;
    if (t > 30.0f) {
        const float tc =
            (engine.data_targetTemp - 30.0f) / 20.0f * (engine.data_tempCompensation + engine.data_tempCompensation2);
        t -= tc;
    }
    // Rounds to the nearest half degree: 36.2 becomes 36.0, 36.3 becomes 36.5 and 36.8 becomes
    // 37.0. temperatureArrivalTick relies on these steps when it compares with the target for
    // equality.
    const float whole = std::floor(t);
    const float fraction = t - whole;
    float value = whole;
    if (fraction >= 0.75f)
        value = whole + 1.0f;
    else if (fraction >= 0.25f)
        value = whole + 0.5f;
    engine.data_curTemperature = value;
    showTemperatureLabel();
    engine.data_temperature2 = uint16_t(word(words, 1) & 0xFFFF);
    emit Rev_oneTemperature(value);
    // Above 100.0 degrees the raw figure is shown to the user as well; the value has already been
    // taken over.
    if (raw > 1000)
        emit showMsg(0, QStringLiteral("收到的温度1=%1").arg(raw));
}

void RunController::showTemperatureLabel()
{
    const CDataEngine &engine = g_DataEngine;
    // Fault 2 is set by temperatureArrivalTick when no reading comes, so a number would be
    // misleading.
    if (engine.data_heatingFault == 2)
        emit temperatureText(QStringLiteral("- -°C"));
    else
        emit temperatureText(QStringLiteral("%1°C").arg(double(engine.data_curTemperature), 0, 'f', 1));
}

// Compares the parameters the board reports with the ones held here. On a difference they are sent
// again; after three such attempts the board's values win and replace the local ones, so the
// exchange cannot go on for ever.
void RunController::dispatchPidReadBack(const BoardWords &words, int kind)
{
    CDataEngine &engine = g_DataEngine;
    uint8_t &retries = g_pidRetries[kind == kPidReadBack ? 0 : 1];
    // Values travel in thousandths: 1500 is 1.5. The comparison below is exact, without tolerance.
    float values[5];
    for (int i = 0; i < 5; ++i)
        values[i] = float(word(words, i)) / 1000.0f;
    const bool same = values[0] == engine.data_pidP && values[1] == engine.data_pidI && values[2] == engine.data_pidD &&
                      values[3] == engine.data_pidIMax && values[4] == engine.data_pidStartDiff;
    if (!same && retries <= kPidRetries) {
        qWarning() << "pid send fail " << retries;
        ++retries;
        postToBoard(CanObject::kMsgTempCtrl, 2, 0);
        return;
    }
    engine.data_pidP = values[0];
    engine.data_pidI = values[1];
    engine.data_pidD = values[2];
    engine.data_pidIMax = values[3];
    engine.data_pidStartDiff = values[4];
    if (kind == kPidReadBackWithCompensation) {
        const int32_t comp2 = word(words, 9);
        const int32_t comp = word(words, 10);
        qWarning() << "TemCompensation" << comp2 << "TemCompensation_user" << comp;
        // Both compensations are taken or neither is. Each is a signed 16-bit number of tenths:
        // 0xFFF6 is -10, hence -1.0 degree.
        if (comp2 != kNoCompensation && comp != kNoCompensation) {
            engine.data_tempCompensation2 = float(int16_t(comp2 & 0xFFFF)) / 10.0f;
            engine.data_tempCompensation = float(int16_t(comp & 0xFFFF)) / 10.0f;
        }
    }
    retries = 0;
    emit Rev_PIDParams();
    postToBoard(CanObject::kMsgTempCtrl, 0, 0);
}

void RunController::dispatchHardware(const BoardWords &words, int param)
{
    CDataEngine &engine = g_DataEngine;
    m_nStartupState |= kStartupHardware;
    // Param 0 marks a real reply. The one made up by handshakeTick has param 1: it sets the
    // startup bit and informs the listeners, but says nothing about the board generation.
    if (param == 0) {
        const QByteArray bytes = unpackWords(words, kHardwareBytes);
        // The length is bounded because a text that fills all 64 bytes has no terminator.
        const QString text =
            GBKToQString(bytes.constData(), int(qstrnlen(bytes.constData(), kHardwareBytes))).trimmed();
        if (text == QLatin1String("bb3.0"))
            engine.data_bBoardGen3 = 1;
    }
    emit hardwareReported();
}

// Calibration and QC cards

void RunController::on_recvSDData(const BoardWords &words)
{
    if (words.isEmpty()) {
        // Suppresses the message for one empty read and then resets itself, so the next one is
        // reported.
        if (m_bSilentNoCard) {
            m_bSilentNoCard = false;
            return;
        }
        emit showMsg(0, WindowText::tr("no ID card!"));
        return;
    }
    if (word(words, 0) == 0 && word(words, 1) == 0 && word(words, 2) == 0) {
        emit showMsg(0, WindowText::tr("no data!"));
        return;
    }
    const QByteArray bytes = unpackWords(words, kCalibrationRecordSize);
    if (qccard::hasMagic(bytes)) {
        takeQcCard(bytes);
        return;
    }
    CalibrationStructHelper record;
    if (const QString refused = calibrationimport::load(bytes, record); !refused.isEmpty()) {
        refuseCard(refused);
        return;
    }
    const int item = record.itemID();
    // Among the qualitative items only number 20 may be imported, and its existing calibration
    // data is removed before the new record is stored.
    if (SqlOperation::isQualitativeItem(item)) {
        if (item == 20) {
            SqlOperation::deleteCaliDataByItem(item);
        } else {
            refuseCard(QStringLiteral("80:") + WindowText::tr("Import failed!"));
            return;
        }
    }
    if (!calibrationimport::store(record)) {
        refuseCard(QStringLiteral("failed to save!"));
        return;
    }
    // Follows the store and precedes the signals, so that listeners find the current item already
    // reloaded from the database.
    SqlOperation::selectItemInfo(item, g_DataEngine.data_curItemInfo);
    emit beep(kBeepConfirm);
    emit revImportItemInfo();
    emit TestItem_Update();
    emit showMsg(0, WindowText::tr("Item: %1  Batch: %2")
                        .arg(embeddedBetweenMarks(record.cardName()), embeddedBetweenMarks(record.batchStr())));
}

// The common way to turn a card down: an audible sign first, then the reason.
void RunController::refuseCard(const QString &text)
{
    emit beepTimes(kErrorBeeps);
    emit showMsg(0, text);
}

void RunController::takeQcCard(const QByteArray &bytes)
{
    qccard::Status status;
    {
        // The scanner's thread writes the same record; nobody emits while holding the lock.
        QMutexLocker lock(&g_qcInfoMutex);
        status = qccard::decode(bytes, g_qcInfo);
    }
    switch (status) {
    case qccard::Status::Imported1:
    case qccard::Status::Imported2:
        emit beep(kBeepConfirm);
        emit recvQCData(status == qccard::Status::Imported1 ? 1 : 2);
        return;
    case qccard::Status::VersionError:
        refuseCard(QStringLiteral("version error!"));
        return;
    case qccard::Status::CheckError:
        refuseCard(QStringLiteral("check error!"));
        return;
    }
}

// The main timer

void RunController::onTimer()
{
    ++m_tickCount;
    if (m_nHandshakeStep <= 2)
        handshakeTick();

    if (m_tickCount % kSecondBoardPollTicks == 0 && g_DataEngine.data_bSelfCheck2Pending)
        postToBoard(CanObject::kMsgSelfCheck, kSecondBoard, 0);
    replyTimeoutTick();
    if (heatingWatchTick()) {
        temperatureArrivalTick();
        incubationSleepTick();
    }
    incubationWakeTick(currentTime());
}

// Asks for missing startup replies at intervals until all have arrived or the time is up. Replies
// come in through onThreadMessage, which sets the bits tested here.
void RunController::handshakeTick()
{
    ++m_nHandshakeTicks;
    if (m_nHandshakeTicks <= kHandshakeGiveUpTicks) {
        if (m_nStartupState == kStartupComplete) {
            m_nHandshakeStep = kHandshakeDone;
            qInfo() << "board handshake done";
            postToBoard(CanObject::kMsgReadCard, 0, 0);
            return;
        }
        if (m_tickCount % kHandshakePollTicks == 0) {
            // Only requests whose bit is missing are repeated, so a board that has answered is not
            // asked again.
            if (!(m_nStartupState & kStartupState))
                postToBoard(CanObject::kMsgStatePoll, 0, 0);
            if (!(m_nStartupState & kStartupSelfCheck))
                postToBoard(CanObject::kMsgSelfCheck, 0, 0);
            if (!(m_nStartupState & kStartupHardware))
                postToBoard(CanObject::kMsgCheckHardware, 0, 0);
            if (!(m_nStartupState & kStartupConsistency))
                postToBoard(CanObject::kMsgRequestConstentParams, 0, 0);
        }
        return;
    }

    m_nHandshakeTicks = 0;
    m_nHandshakeStep = kHandshakeDone;
    // A board that never reported its hardware still has to release those waiting for
    // hardwareReported, so an empty reply is played in.
    if (!(m_nStartupState & kStartupHardware))
        onThreadMessage(CMD_CHECK_HARDWARE, BoardWords(), 1);
    // After the time limit these three replies are enough; the others may be missing without
    // failing the handshake.
    constexpr int required = kStartupState | kStartupSelfCheck | kStartupConsistency;
    if ((m_nStartupState & required) != required) {
        m_nHandshakeStep = kHandshakeFailed;
        qWarning() << "board handshake given up, state" << m_nStartupState;
        // The state is shown as binary digits padded to four: 5 appears as 0101. During a firmware
        // update the silence is expected and no box is shown.
        if (!(g_pCanObject && g_pCanObject->isRomUpdating()))
            emit showBox(WindowText::tr("can通讯异常: %1").arg(m_nStartupState, 4, 2, QLatin1Char('0')));
    } else {
        qInfo() << "board handshake finished by time, state" << m_nStartupState;
    }
}

// Guards against a run of which only one half arrived. The count starts with the first half and is
// reset when checkTestStop clears the bits.
void RunController::replyTimeoutTick()
{
    if (m_bWaitingForRespond == 0) {
        m_replyWaitTicks = 0;
        return;
    }
    const int limit = g_EntireParamsOut.cardMode() != 0 ? kReplyWaitTicksCardMode : kReplyWaitTicks;
    if (++m_replyWaitTicks < limit)
        return;
    m_replyWaitTicks = 0;
    // The data is there but the end was lost: a run-ended reply is played in, so the run closes
    // the usual way through markRunEnd and without error beeps.
    if (m_bWaitingForRespond == kWaitData) {
        BoardWords end(1, kRunEnded);
        onThreadMessage(CMD_RESPOND_UP0, end, 0);
        return;
    }
    // The end came but no data: both bits are forced so that the run closes, and the beeps tell
    // the user that no result will follow.
    m_bWaitingForRespond = kWaitData | kWaitEnd;
    checkTestStop();
    emit beepTimes(kErrorBeeps);
}

// Checks that the heater really warms up. The result says whether the other heating steps should
// run in this tick: false when control is off or asleep, or has just been switched off here.
bool RunController::heatingWatchTick()
{
    CDataEngine &engine = g_DataEngine;
    if (!engine.data_tempCtrl || engine.g_bHeatingAsleep) {
        m_heatUpTicks = 0;
        m_tempWaitTicks = 0;
        m_idleTicks = 0;
        return false;
    }
    // No reading yet: warming cannot be judged, but true is returned so that
    // temperatureArrivalTick counts the wait.
    if (engine.data_curTemperature <= 0.0f) {
        m_heatUpTicks = 0;
        return true;
    }
    const float current = engine.data_curTemperature;
    // With a target of 37 and a start difference of 2 this is 35. A reading of 25 is more than 3
    // below and starts a check, which is passed at 28 (3 degrees gained) or at 35.
    const float startAt = engine.data_targetTemp - engine.data_pidStartDiff;
    if (!engine.data_bHeatCheck) {
        if (startAt - current > 3.0f) {
            engine.data_heatCheckStartTemp = current;
            // Starts at the threshold, so the first tick of the check writes a log line at once.
            m_heatLogTicks = 10;
            engine.data_bHeatCheck = 1;
            qWarning() << "Start checking the heating module";
        }
        return true;
    }
    if (m_heatLogTicks++ > 9) {
        qWarning() << "start temp:" << engine.data_heatCheckStartTemp << "cur temp:" << current
                   << "targe temp:" << engine.data_targetTemp << "checkHeatUpCount:" << m_heatUpTicks;
        m_heatLogTicks = 0;
    }
    if (current >= startAt || current - engine.data_heatCheckStartTemp >= 3.0f) {
        engine.data_heatingFault = 0;
        engine.data_bHeatCheck = 0;
        m_heatUpTicks = 0;
        qWarning() << "The heating module is normal!";
        return true;
    }
    if (++m_heatUpTicks < kHeatUpLimitTicks)
        return true;
    m_heatUpTicks = 0;
    engine.data_bHeatCheck = 0;
    // The fault is acted on once. If it is already set, the check merely starts over, and a later
    // pass clears it.
    if (engine.data_heatingFault != 1) {
        engine.data_heatingFault = 1;
        // Control is switched off before the command is posted, since the command carries the
        // current setting; the reading is zeroed to mean "none".
        engine.data_tempCtrl = 0;
        postToBoard(CanObject::kMsgTempCtrl, 0, 0);
        engine.data_curTemperature = 0.0f;
        emit temperatureText(QStringLiteral("- -°C"));
        emit showMsg(0, WindowText::tr("The heating module is abnormal!"));
        return false;
    }
    return true;
}

// Notices that no temperature reading arrives, 0.0 standing for none. The first wait after the
// start ends by sending the command once more; a later one ends in fault 2.
void RunController::temperatureArrivalTick()
{
    CDataEngine &engine = g_DataEngine;
    if (engine.data_curTemperature != 0.0f) {
        m_tempWaitTicks = 0;
        // Equality works because readings are rounded to half degrees; a target off those steps
        // would never match.
        if (engine.data_curTemperature == engine.data_targetTemp)
            engine.data_heatingFault = 0;
        return;
    }
    ++m_tempWaitTicks;
    if (m_firstTempWait) {
        if (m_tempWaitTicks > kFirstTempWaitTicks) {
            m_firstTempWait = false;
            m_tempWaitTicks = 0;
            postToBoard(CanObject::kMsgTempCtrl, 0, 0);
        }
        return;
    }
    if (m_tempWaitTicks < kTempWaitTicks)
        return;
    m_tempWaitTicks = 0;
    // Already reported: no second message and no second switch-off.
    if (engine.data_heatingFault == 2)
        return;
    engine.data_heatingFault = 2;
    engine.data_tempCtrl = 0;
    postToBoard(CanObject::kMsgTempCtrl, 0, 0);
    engine.data_curTemperature = 0.0f;
    emit showMsg(0, WindowText::tr("Temperature sensor abnormal!"));
    emit temperatureText(QStringLiteral("- -°C"));
}

// Puts the heater to sleep after a spell without use. Any condition that shows use restarts the
// count from 0, so the idle time must be unbroken.
void RunController::incubationSleepTick()
{
    CDataEngine &engine = g_DataEngine;
    // A sleep time not (yet) derived from the settings never puts the heater to sleep.
    if (!engine.data_tempCtrl || engine.g_bHeatingAsleep || engine.data_heatingFault != 0 ||
        engine.data_testMode != -1 || engine.data_bQCTest || engine.data_incubationSleepSec <= 0) {
        m_idleTicks = 0;
        return;
    }
    // Counts ten ticks to a second: a setting of 300 seconds takes 3000 ticks.
    if (++m_idleTicks < 10 * engine.data_incubationSleepSec)
        return;
    m_idleTicks = 0;
    engine.g_bHeatingAsleep = 1;
    postToBoard(CanObject::kMsgTempCtrl, 0, 0); // the command now carries "off"
    engine.data_curTemperature = 0.0f;          // no reading while asleep
    emit temperatureVisible(false);
    qInfo() << "incubation heating asleep";
}

void RunController::incubationWakeTick(const QTime &now)
{
    CDataEngine &engine = g_DataEngine;
    const QTime previous = m_lastWakeCheck;
    // Updated on every call, even when the heater is awake. Otherwise a heater put to sleep after
    // the wake time would compare with a stale moment, find the wake time crossed and start again
    // at once.
    m_lastWakeCheck = now;
    const QTime start = engine.data_incubationStartTime;
    if (engine.data_incubation_start == -1 || !engine.g_bHeatingAsleep || !start.isValid())
        return;
    // A busy event loop may skip the exact second: the wake time counts once it was crossed since the
    // previous tick (also across midnight).
    const QTime wake = QTime(start.hour(), start.minute(), start.second());
    // Milliseconds are dropped so that 08:00:00.400 equals a wake time of 08:00:00.
    const QTime nowSecond = QTime(now.hour(), now.minute(), now.second());
    bool crossed = nowSecond == wake;
    if (!crossed && previous.isValid()) {
        const QTime prevSecond = QTime(previous.hour(), previous.minute(), previous.second());
        // The previous second is excluded and the current one included, so a wake time falls into
        // one interval and not into two.
        if (prevSecond <= nowSecond)
            crossed = prevSecond < wake && wake <= nowSecond;
        else // the day turned between the ticks
            crossed = wake > prevSecond || wake <= nowSecond;
    }
    if (!crossed)
        return;
    // Cleared before the post, so that the command no longer carries "off". The label returns only
    // if temperature control is on.
    engine.g_bHeatingAsleep = 0;
    postToBoard(CanObject::kMsgTempCtrl, 0, 0);
    emit temperatureVisible(engine.data_tempCtrl != 0);
    qInfo() << "incubation heating awake";
    emit heatingWoke();
}
