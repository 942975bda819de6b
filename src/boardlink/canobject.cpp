/*
 * Carries commands out to the boards over CAN and turns their replies into signals.
 * onThreadMessage takes the words of a command from the engine, and sendData cuts the packed bytes
 * into CAN frames. Inbound, readData files bytes into one ring per channel, and tranceframe, on a
 * second thread, drains the rings through the IINP parsers. Long replies gather in one shared
 * buffer under a progress mask or count, which the parser hands over when full and onCountTimer
 * clears when it stalls. Both loops must have ended through requestStop before the object is
 * destroyed.
 */
#include "boardlink/canobject.h"

#include "core/globals.h"
#include "platform/canseam.h"
#include "platform/rootpath.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <utility>

// A constant-initialised pointer: no construction order to keep, so it lives with its class rather than
// in core, which knows nothing of links.
CanObject *g_pCanObject = nullptr;

namespace {

// Where a desktop run's simulated board listens (under the root; scripts/run starts it there).
const char kDesktopBoardSocket[] = "/tmp/can.sock";
const char kCanInterface[] = "can0";

// Pause after a failed read, doubled on each further failure up to the maximum, so a broken socket is
// retried without spinning.
constexpr int kReadRetryMs = 20;
constexpr int kReadRetryMaxMs = 1000;
constexpr int kReadErrorLogEvery = 100;
constexpr int kNoWakeUpPollMs = 200;

// Maps a received CAN id to the index of its ring and parser; -1 means the id belongs to no
// channel and the frame is not parsed.
int channelOfReceiveId(canid_t id)
{
    for (int channel = 0; channel < CanObject::kChannelCount; ++channel) {
        if (CanObject::kReceiveId[channel] == id)
            return channel;
    }
    return -1;
}

} // namespace

// Returns a link even when no socket could be opened; its descriptor is then -1. On the device
// there is no reopen function, so the reader just waits for the stop, while a desktop run keeps
// trying to connect. The object has no parent, so the caller owns it.
CanObject *CanObject::create()
{
    int fd = -1;
    std::function<int()> reopen;
    if (platform::isDeviceRoot()) {
        QString error;
        fd = platform::openSocketCan(QString::fromLatin1(kCanInterface), &error);
        if (fd < 0) {
            qDebug() << "socket" << error;
            qWarning().noquote() << tr("can init failed!");
        }
    } else {
        // The simulated board may start after the reader or be restarted: the reader thread keeps trying.
        const QString path = platform::resolvePath(QString::fromLatin1(kDesktopBoardSocket));
        // The path is captured by value because the function is kept in the link and called long
        // after create has returned.
        reopen = [path] { return platform::connectCanSeqpacket(path); };
        fd = reopen();
        if (fd < 0)
            qWarning().noquote() << "CanObject: no simulated board at" << path << "yet; retrying";
    }
    return new CanObject(fd, std::move(reopen));
}

CanObject::CanObject(int canFd, std::function<int()> reopen, TickSource ticks)
    : m_canFd(canFd), m_reopen(std::move(reopen)), m_tickSource(ticks)
{
    // Signals carry these types from the parser thread to receivers in other threads, and Qt can
    // queue only argument types it has registered.
    qRegisterMetaType<BoardWords>("BoardWords");
    qRegisterMetaType<BoardScan>("BoardScan");
    for (int channel = 0; channel < kChannelCount; ++channel)
        m_Iinp[channel].setRcvIntDataBuffer(m_RcvDataBuf[channel], kFrameWords);
    // Only the test board's parser gets the large buffer. The three listed commands share it, so a
    // finished reply has to be copied out before the next one is parsed.
    m_Iinp[kTestBoard].setRcvMulDataBuffer(m_MulDataBuf, kMulDataWords);
    m_Iinp[kTestBoard].setMulCmdList({boardcmd::CMD_TEST_DATA, boardcmd::CMD_700CODE_DATA, boardcmd::CMD_READ_SD});
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wakeFd < 0)
        qWarning() << "CanObject: eventfd:" << std::strerror(errno);
    // With any other tick source there is no timer object, and a scheduled read-back stays a flag
    // until onRestoreCheckTimer is called directly.
    if (m_tickSource == TickSource::OwnTimer) {
        // A child, so it moves to the link's thread with the link.
        m_restoreCheckTimer = new QTimer(this);
        m_restoreCheckTimer->setSingleShot(true);
        m_restoreCheckTimer->setInterval(kRestoreCheckDelayMs);
        connect(m_restoreCheckTimer, &QTimer::timeout, this, &CanObject::onRestoreCheckTimer);
    }
    // Connecting the signal to the link's own slot lets any thread emit PostMessage: the call is
    // queued to the link's thread, or runs at once when emitted there.
    connect(this, &CanObject::PostMessage, this, &CanObject::onThreadMessage);
}

// Waits for neither loop, yet both use m_wakeFd, the rings and the mutexes, so they must have
// returned before this runs. The exchange leaves -1 behind, so the descriptor is closed once.
CanObject::~CanObject()
{
    platform::closeCanSocket(m_canFd.exchange(-1));
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

// Wakes both loops by their own means: the eventfd ends the reader's poll and a sender's wait for
// room, the condition ends the parser's wait.
void CanObject::requestStop()
{
    // Set before either wake-up, since a loop that woke first would find no stop and go back to
    // waiting.
    m_stopping = true;
    if (m_wakeFd >= 0) {
        const uint64_t one = 1;
        if (::write(m_wakeFd, &one, sizeof(one)) < 0)
            qWarning() << "CanObject: cannot wake the reader:" << std::strerror(errno);
    }
    // The parser tests the flag and starts its wait under this mutex; without it the wake could
    // fall between the two and be lost.
    QMutexLocker lock(&m_pendingMutex);
    m_bytesArrived.wakeAll();
}

// Sending

int CanObject::sendData(const uint8_t *buf, int len, int type)
{
    if (len <= 0)
        return 0;
    Q_ASSERT(buf);
    // Any type other than the temperature and control boards goes to the test board's id.
    const canid_t id = kSendId[(type == kTemperatureBoard || type == kControlBoard) ? type : kTestBoard];

    // Held across the pauses too: the frames of one message never interleave with another's.
    QMutexLocker lock(&m_sendMutex);
    const int fd = m_canFd.load();
    // A message of 20 bytes goes out as frames of 8, 8 and 4 bytes. If a write fails, the earlier
    // frames are already gone and the rest is not sent.
    for (int offset = 0; offset < len; offset += CAN_MAX_DLEN) {
        can_frame frame{};
        frame.can_id = id;
        frame.can_dlc = static_cast<__u8>(std::min(CAN_MAX_DLEN, len - offset));
        std::memcpy(frame.data, buf + offset, frame.can_dlc);
        // A stop ends a wait for room: the board may be blocked on us while our reader has stopped.
        if (!platform::writeCanFrame(fd, frame, m_wakeFd)) {
            qWarning() << "canthread::Write error";
            return -1;
        }
        // Follows the last frame too, so the first frame of the next message keeps the same
        // distance. A message of three frames holds the send mutex for at least three gaps.
        QThread::msleep(kFrameGapMs);
    }
    return 0;
}

int CanObject::sendCommand(int type, int cmd, int id, const int32_t *words, int count)
{
    // Checked before packing into the fixed buffer below. A null pointer is accepted only with a
    // count of 0, as UpdateRom passes it.
    if (count < 0 || count > kFrameWords || (count > 0 && !words))
        return -1;
    char frame[IINP::kShortMaxBytes];
    const int len = IINP::IINP_PacketChecked(frame, cmd, id, words, count);
    return sendData(reinterpret_cast<const uint8_t *>(frame), len, type);
}

int CanObject::sendBoardCommand(const BoardCommand &command)
{
    return sendCommand(command.target, command.cmd, command.id, command.words.constData(), command.words.size());
}

int CanObject::sendBoardCommands(const QVector<BoardCommand> &commands)
{
    // Sent in order and stopped at the first failure; commands before it stay sent, and the caller
    // sees only -1.
    for (const BoardCommand &command : commands) {
        if (sendBoardCommand(command) != 0)
            return -1;
    }
    return 0;
}

// Sends just the request, without words. The loader's own traffic is served by UpdateRomPro on the
// parser thread while m_RomUpdating is set.
int CanObject::UpdateRom(uint8_t target)
{
    qDebug() << "update devid=" << target;
    return sendCommand(target, boardcmd::CMD_UPDATE_ROM, boardcmd::kUpdateRomId, nullptr, 0);
}

// Board command set

void CanObject::onThreadMessage(int cmd, int param1, int param2)
{
    qDebug() << "m_RomUpdating:" << m_RomUpdating.load();
    // Messages that arrive during a firmware update are dropped, not kept for later, and the
    // sender is not told.
    if (m_RomUpdating.load())
        return;
    CDataEngine &engine = g_DataEngine;
    using namespace boardcmd;
    switch (cmd) {
    case kMsgAction:
        qDebug() << "发送CMD_ACTION_SCAN指令＝" << param1;
        sendBoardCommand(engine.SendActionCmd(param1, param2));
        break;
    case kMsgMotorParams:
        sendMotorParams(param1, param2);
        break;
    case kMsgRequestMotorParams:
        // A nonzero param2 selects the control board, and param1 then plays no part.
        sendBoardCommand(param2 != 0 ? engine.RequestCtrlMotorParams() : engine.RequestMotorParams(param1));
        break;
    case kMsgConstentParams:
        if (param2 == 0) {
            sendBoardCommand(engine.ConstentDataSend2());
        } else if (param2 == 1) {
            const BoardCommand arrays = engine.ConstentArraysSend();
            qDebug() << "consistency arrays, frame length" << IINP::shortFrameSize(arrays.words.size());
            sendBoardCommand(arrays);
        } else {
            qDebug() << "CanObject::onThreadMessage" << cmd << "lparam" << param2;
        }
        break;
    case kMsgRequestConstentParams:
        if (param2 == 0 || param2 == 1)
            sendBoardCommand(engine.RequestConstentParams(param2));
        else
            qDebug() << "CanObject::onThreadMessage" << cmd << "lparam" << param2;
        break;
    case kMsgSelfCheck:
        sendBoardCommand(engine.RequestSelfCheck(param1));
        break;
    case kMsgWriteCard:
        if (param1 == 0 || param1 == 1)
            sendBoardCommands(param1 == 0 ? engine.WriteSD() : engine.WriteSDForQC());
        else
            qDebug() << "CanObject::onThreadMessage" << cmd << "wparam" << param1;
        break;
    case kMsgReadCard:
        sendBoardCommand(engine.ReadSD());
        break;
    case kMsgMotorDebug:
        sendBoardCommand(engine.SendMotorDebugParams(param1, param2));
        break;
    case kMsgTurnTable:
        sendBoardCommand(engine.TurnTurnTable(param1, param2));
        break;
    case kMsgZeroCali:
        sendBoardCommand(engine.SendZeroCali());
        break;
    // These message numbers are themselves the board's command numbers, so cmd is passed on
    // unchanged with no words.
    case kMsgStatePoll:
    case kMsgAddCard:
    case kMsgDropCard:
    case kMsgMotorLoadTest:
    case kMsgStartCodeReader:
    case kMsgCheckHardware:
        sendCommand(kTestBoard, cmd, 0, nullptr, 0);
        break;
    case kMsgTempCtrl:
        sendTemperatureControl(param1);
        break;
    case kMsgReCaliCurve:
        sendBoardCommands(engine.SendCurveDataReCali());
        break;
    case kMsgItemFlag:
        sendBoardCommand(engine.SendCmd31());
        break;
    // The engine supplies finished bytes here, so they bypass sendCommand and its packing.
    case kMsgBarcodeStep: {
        const QByteArray bytes = engine.BarcodeStepBytes();
        sendData(reinterpret_cast<const uint8_t *>(bytes.constData()), bytes.size(), kTestBoard);
        break;
    }
    case kMsgUpdateRom:
        UpdateRom(static_cast<uint8_t>(param1));
        break;
    case kMsgBoardInfo:
        if (param1 == 0) {
            sendBoardCommand(engine.SendBoardInfo());
            // In restore state 8 the board information is read back after the pause, as the motor
            // parameters are in state 7.
            if (engine.data_bChangeBoard == kRestoreBoardInfoCheckState)
                scheduleRestoreCheck(false);
        } else if (param1 == 1) {
            sendBoardCommand(engine.RequestBoardInfo());
        } else {
            qDebug() << "CanObject::onThreadMessage" << cmd << "wparam" << param1;
        }
        break;
    case kMsgMotorLoad:
        sendBoardCommand(engine.SetMotorLoadReport(param2));
        break;
    case kMsgStart:
        // The control board is started only when every frame of the test board's start was
        // written; this does not wait for a reply.
        if (sendBoardCommand(engine.SendStartCmd(kTestBoard)) == 0)
            sendBoardCommand(engine.SendStartCmd(kControlBoard));
        break;
    // Accepted without effect, whereas an unknown number reaches the default branch and is logged.
    case kMsgNone16:
    case kMsgNone43:
        break;
    default:
        qDebug() << "CanObject::onThreadMessage" << cmd;
        break;
    }
}

// Message 3. In restore state 7 the written block is read back, so the reply can be compared with the
// backup.
void CanObject::sendMotorParams(int id, int controlBoard)
{
    CDataEngine &engine = g_DataEngine;
    // Returns before the restore check below, which concerns the test board's block alone.
    if (controlBoard != 0) {
        sendBoardCommand(engine.SendCtrlMotorParams());
        return;
    }
    if (id == 0 || id == 1) {
        sendBoardCommand(engine.SendMotorParams(id));
    } else if (id == 2) {
        sendBoardCommand(engine.SendMotorParamsEx());
    } else {
        qDebug() << "CanObject::onThreadMessage" << kMsgMotorParams << "wparam" << id;
        return;
    }
    if (engine.data_bChangeBoard == kRestoreMotorCheckState)
        scheduleRestoreCheck(true);
}

// Message 26.
void CanObject::sendTemperatureControl(int id)
{
    qDebug() << "cmd_tem_ctrl id = " << id;
    CDataEngine &engine = g_DataEngine;
    switch (id) {
    case 0:
        sendBoardCommand(engine.TemCtrlSwitch());
        break;
    case 1:
        sendBoardCommand(engine.RequestPIDParams());
        break;
    case 2:
        sendBoardCommand(engine.PIDParamPro());
        break;
    default:
        break;
    }
}

// The board needs a moment to store a written block before it reads it back; the link's thread keeps
// serving messages meanwhile.
void CanObject::scheduleRestoreCheck(bool motorParams)
{
    if (motorParams)
        m_restoreCheckMotorParams = true;
    else
        m_restoreCheckBoardInfo = true;
    // Starting a running timer begins the pause anew, so two blocks scheduled close together are
    // both asked for at one time-out; the two flags remember which.
    if (m_restoreCheckTimer)
        m_restoreCheckTimer->start();
}

void CanObject::onRestoreCheckTimer()
{
    // The exchange clears the flag as it reads it, so each scheduled block is requested once.
    if (std::exchange(m_restoreCheckMotorParams, false))
        sendBoardCommand(g_DataEngine.RequestMotorParams(0));
    if (std::exchange(m_restoreCheckBoardInfo, false))
        sendBoardCommand(g_DataEngine.RequestBoardInfo());
}

// Receiving: reader thread

void CanObject::readData()
{
    // Counts failures over the whole run of the reader, while retryMs falls back to its start
    // after each good frame.
    int errorPasses = 0;
    int retryMs = kReadRetryMs;
    while (!stopRequested()) {
        const int fd = m_canFd.load();
        if (fd < 0) {
            // With no way to reconnect, the thread has nothing left to read; it waits for the stop
            // and ends.
            if (!m_reopen) {
                waitForStop(-1);
                return;
            }
            const int fresh = m_reopen();
            if (fresh >= 0) {
                // sendData holds this mutex for a whole message, so the descriptor never changes
                // between two frames of one message.
                QMutexLocker lock(&m_sendMutex);
                m_canFd = fresh;
                qWarning() << "CanObject::readData: board link connected";
            } else {
                waitForStop(kReconnectMs);
            }
            continue;
        }

        pollfd entries[2] = {{fd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        // Without a wake-up descriptor the stop request is looked at between bounded waits.
        const int ready = ::poll(entries, m_wakeFd >= 0 ? 2 : 1, m_wakeFd >= 0 ? -1 : kNoWakeUpPollMs);
        if (ready < 0 && errno == EINTR)
            continue;
        // Looked at before the CAN descriptor, so a stop wins over frames still waiting to be
        // read.
        if (entries[1].revents != 0 || stopRequested())
            return;

        can_frame frame{};
        // A failed poll is handled as a read error, so it too goes through the growing pause
        // instead of spinning.
        switch (ready < 0 ? platform::CanIo::Error : platform::readCanFrame(fd, &frame, 0)) {
        case platform::CanIo::Ok:
            retryMs = kReadRetryMs;
            fileFrame(frame);
            break;
        case platform::CanIo::Timeout:
            break;
        case platform::CanIo::Closed:
            qWarning() << "CanObject::readData: the board closed the link";
            // The next pass finds -1 and either reconnects or, without a reopen function, waits
            // for the stop.
            dropDescriptor(fd);
            break;
        case platform::CanIo::Error:
            if (++errorPasses % kReadErrorLogEvery == 0)
                qWarning() << "CanObject::readData" << errorPasses;
            waitForStop(retryMs);
            // Successive failures wait 20, 40, 80, 160, 320 and 640 ms, then 1000 ms each time,
            // since 1280 exceeds the maximum.
            retryMs = std::min(2 * retryMs, kReadRetryMaxMs);
            break;
        }
    }
}

// Takes the send mutex so the descriptor is not closed under a message being written. The
// compare-and-swap closes it only if it is still the current one, which prevents closing a number
// that may since belong to something else.
void CanObject::dropDescriptor(int fd)
{
    QMutexLocker lock(&m_sendMutex);
    int expected = fd;
    if (m_canFd.compare_exchange_strong(expected, -1))
        platform::closeCanSocket(fd);
}

// Sleeps until the time-out or the stop and tells whether a stop was requested; -1 waits without
// limit. Without a wake-up descriptor it sleeps at least kReadRetryMs, so -1 then returns after 20
// ms.
bool CanObject::waitForStop(int timeoutMs) const
{
    if (m_wakeFd < 0) {
        QThread::msleep(static_cast<unsigned long>(std::max(timeoutMs, kReadRetryMs)));
        return stopRequested();
    }
    pollfd entry{m_wakeFd, POLLIN, 0};
    while (::poll(&entry, 1, timeoutMs) < 0 && errno == EINTR) {
    }
    return stopRequested();
}

void CanObject::fileFrame(const can_frame &frame)
{
    {
        // Recorded before the id is checked, so Getpos also sees frames that belong to no channel.
        QMutexLocker lock(&m_lastFrameMutex);
        g_canRecvFrame = frame;
    }
    const int channel = channelOfReceiveId(frame.can_id);
    if (channel < 0)
        return;
    // The length comes from the frame itself; the cap keeps the copy within its eight data bytes.
    const int len = std::min<int>(frame.can_dlc, CAN_MAX_DLEN);
    int written = 0;
    {
        QMutexLocker lock(&m_canBufMutex[channel]);
        written = m_CycleBuf[channel].write(reinterpret_cast<const char *>(frame.data), len);
    }
    if (written < len)
        qWarning() << "CanObject: receive ring" << channel << "full," << len - written << "bytes lost";
    QMutexLocker lock(&m_pendingMutex);
    // The flag outlasts the wake-up: if the parser is busy draining and not waiting, it finds the
    // flag on its next pass and no bytes are left lying.
    m_bytesPending = true;
    m_bytesArrived.wakeOne();
}

// Receiving: parser thread

void CanObject::tranceframe()
{
    for (;;) {
        {
            QMutexLocker lock(&m_pendingMutex);
            // Tested in a loop because a wait may end without a wake-up.
            while (!m_bytesPending && !stopRequested())
                m_bytesArrived.wait(&m_pendingMutex);
            if (stopRequested())
                return;
            // Cleared before the rings are drained, so bytes filed during the drain set it again
            // and cause another pass. Clearing it afterwards could leave them unread until the
            // next frame.
            m_bytesPending = false;
        }
        for (int channel = 0; channel < kChannelCount && !stopRequested(); ++channel) {
            // The loader's requests are raw bytes, not IINP frames: the update serves ring 0 itself.
            while (m_RomUpdating.load() && !stopRequested())
                UpdateRomPro();
            drainChannel(channel);
        }
    }
}

// The channel's mutex guards only the ring: it is released before frames are handled, so the reader keeps
// filing while a reply is handed to the user interface.
void CanObject::drainChannel(int channel)
{
    IINP &parser = m_Iinp[channel];
    for (;;) {
        {
            QMutexLocker lock(&m_canBufMutex[channel]);
            m_ReadCount = m_CycleBuf[channel].read(m_ReadBuf, kReadChunk);
        }
        if (m_ReadCount <= 0)
            return;
        for (int i = 0; i < m_ReadCount; ++i) {
            parser.Advance(static_cast<uint8_t>(m_ReadBuf[i]));
            const IINPState_Ex &state = parser.state();
            // Tested after each byte, because one chunk can hold the end of one frame and the
            // start of another.
            if (state.nState != IINP::kFrameComplete || state.bValid != 1)
                continue; // incomplete, or a bad checksum: dropped
            AnswerOneFrame(state, channel);
            // Done after each frame rather than each chunk, since the next frame may already write
            // into the shared buffer.
            if (channel == kTestBoard)
                checkMultiFrameCompletions();
            if (m_RomUpdating.load())
                return; // what follows is the loader's; the update reads it
        }
    }
}

// Hands over each long reply whose progress is full. The swap succeeds only on exactly the
// complete value, so a reply is posted once, and onCountTimer cannot clear it at the same moment.
void CanObject::checkMultiFrameCompletions()
{
    uint16_t curve = kCurveComplete;
    if (m_CurveFrameMask.compare_exchange_strong(curve, kMaskHandedOver)) {
        ++m_curveHandovers;
        postCompletedScan();
        qWarning() << "trance frame success";
    }
    uint16_t code = kCodeComplete;
    if (m_CodeFrameMask.compare_exchange_strong(code, kMaskHandedOver)) {
        ++m_codeHandovers;
        postUi(boardcmd::CMD_700CODE_DATA, m_MulDataBuf, kCodeReplyWords, 0);
    }
    // This count returns straight to 0, with no handed-over mark for the timer to clear.
    uint8_t cal = kCalFrames;
    if (ui8RcvCalNum_Mul.compare_exchange_strong(cal, 0))
        postUi(boardcmd::CMD_READ_SD, m_MulDataBuf, kCalReplyWords, 0);
}

// Builds the scan as a separate copy of the line results, the card index and the curve, so the
// receiver's data no longer depends on buffers the parser goes on filling.
void CanObject::postCompletedScan()
{
    BoardScan scan = m_scanLines;
    scan.card = m_MulDataBuf[kCurveCardIndexWord];
    std::copy_n(m_MulDataBuf, kCurvePoints, scan.curve.begin());
    emit postScan(scan);
}

void CanObject::postUi(int cmd, const int32_t *words, int count, int param)
{
    // Stays empty for null words or a count of 0; the receiver then gets only the command and the
    // parameter.
    BoardWords copy;
    if (words && count > 0)
        copy = BoardWords(words, words + count);
    emit postUiThreadMessage(cmd, copy, param);
}

// Time-out supervision. A reply's progress that changed between the look and the clearing (a frame came
// meanwhile) is left alone; the next tick looks again.

namespace {

enum class TimeoutStep
{
    // Also the result when nothing is under way, or when progress changed just as the time ran
    // out.
    None,
    AskAgain, // the reply timed out; ask the board for it again
    GiveUp,   // the reply timed out once more than it may be asked for again
};

// One tick of a reply whose progress reads `seen`; `underWay` when it is partly received.
template <typename T, typename Watch>
TimeoutStep tickReply(std::atomic<T> &progress, T seen, bool underWay, Watch &watch, int timeoutTicks)
{
    // Ticks count from the start of the reply, not from its last frame, so the limit covers the
    // reply as a whole. With a limit of 5, four ticks pass and the fifth acts.
    if (!underWay || ++watch.ticks < timeoutTicks)
        return TimeoutStep::None;
    T expected = seen;
    if (!progress.compare_exchange_strong(expected, T(0)))
        return TimeoutStep::None;
    watch.ticks = 0;
    // Were kMaxRerequests 2, the first two time-outs would ask again and the third would give up
    // and start the count afresh.
    if (++watch.retries <= CanObject::kMaxRerequests)
        return TimeoutStep::AskAgain;
    watch.retries = 0;
    return TimeoutStep::GiveUp;
}

// The same for a frame mask that is handed over at `complete`. A reply handed over since the last tick
// ends its series of time-outs, even when the next reply has already begun and the handed-over mask was
// never seen here.
template <typename Watch>
TimeoutStep tickMask(std::atomic<uint16_t> &mask, uint16_t complete, uint32_t handovers, Watch &watch, int timeoutTicks)
{
    if (handovers != watch.handoversSeen)
        watch = Watch{0, 0, handovers};
    const uint16_t seen = mask.load();
    // Clears the parser's mark so the mask can collect the next reply. If the mask has moved since
    // it was read, the swap leaves it alone.
    if (seen >= CanObject::kMaskHandedOver) {
        uint16_t expected = seen;
        mask.compare_exchange_strong(expected, 0);
        watch.ticks = 0;
        watch.retries = 0;
        return TimeoutStep::None;
    }
    // A complete mask does not count as under way: it is waiting for the parser to hand it over.
    return tickReply(mask, seen, seen != 0 && seen != complete, watch, timeoutTicks);
}

} // namespace

// One supervision tick: it advances the update's idle and run counters, then checks the curve, the
// barcode curve and the ID card reply in turn.
void CanObject::onCountTimer()
{
    if (m_RomUpdating.load()) {
        ++m_romIdleTicks;
        ++m_romRunTicks;
    }

    const TimeoutStep curve =
        tickMask(m_CurveFrameMask, kCurveComplete, m_curveHandovers.load(), m_curveWatch, kCurveTimeoutTicks);
    if (curve != TimeoutStep::None)
        qWarning() << "receive curve outtime";
    if (curve == TimeoutStep::AskAgain) {
        qWarning() << "receive curve outtime once";
        // Goes through PostMessage like any other request, so it is dropped if a firmware update
        // is running by then.
        emit PostMessage(boardcmd::CMD_ACTION_SCAN, kActionResendCurve, 0);
    } else if (curve == TimeoutStep::GiveUp) {
        qDebug() << "receive curve outtime end";
    }

    const TimeoutStep code =
        tickMask(m_CodeFrameMask, kCodeComplete, m_codeHandovers.load(), m_codeWatch, kCodeTimeoutTicks);
    if (code != TimeoutStep::None)
        qWarning() << "receive barcode curve outtime";
    if (code == TimeoutStep::AskAgain) {
        qWarning() << "receive barcode curve outtime once";
        emit PostMessage(boardcmd::CMD_ACTION_SCAN, kActionResendCode, 0);
    }

    const uint8_t cal = ui8RcvCalNum_Mul.load();
    if (cal == 0)
        m_calWatch = ReplyWatch();
    // Only a partly received reply runs the clock; the full count is left for the parser thread to
    // hand over.
    const TimeoutStep card =
        tickReply(ui8RcvCalNum_Mul, cal, cal != 0 && cal != kCalFrames, m_calWatch, kCalTimeoutTicks);
    if (card != TimeoutStep::None)
        qWarning() << "receive id card data time out";
    if (card == TimeoutStep::AskAgain) {
        qWarning() << "receive id card data outtime once";
        emit PostMessage(boardcmd::CMD_READ_SD, 0, 0);
    } else if (card == TimeoutStep::GiveUp) {
        emit errorMsg(0, tr("ID卡导入失败，请重试!"));
    }
}

// Reports two positions from the last frame received, whatever its id; the copy is taken under the
// mutex so the reader cannot change it half way.
void CanObject::Getpos()
{
    can_frame frame{};
    {
        QMutexLocker lock(&m_lastFrameMutex);
        frame = g_canRecvFrame;
    }
    // Each position is an unsigned 16-bit value with the low byte first: bytes 0x34 and 0x12 give
    // 52 + 256 * 18 = 4660.
    emit sendPos(frame.data[0] + 256 * frame.data[1], frame.data[2] + 256 * frame.data[3]);
}
