#pragma once

#include "boardlink/cyclebuffer.h"
#include "boardlink/iinp.h"
#include "core/boardcommand.h"
#include "core/boardscan.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QVector>
#include <QWaitCondition>

#include <linux/can.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>

class QTimer;

// The data words of one board reply as the user-interface side receives them: a copy taken by the link
// before it emits, so the receiver owns it and may keep it. Empty where the reply has no data.
using BoardWords = QVector<int32_t>;

// The link to the three measurement boards on the CAN bus: the test board (cards and scans), the
// temperature-control board and the control board (turntable).
//
// It owns the board descriptor (a SocketCAN socket on the instrument, a seqpacket socket to the simulated
// board elsewhere; platform/canseam.h), one byte ring, one IINP parser and one receive buffer per board
// channel, the multi-frame buffer of the test board, the frame masks of the multi-frame replies and their
// time-out supervision. It sends the board command set (onThreadMessage): the words of each command are
// built by the data engine's builders (CDataEngine, core/boardcommand.h), this class frames and sends them.
// It handles the boards' replies (AnswerOneFrame): stores what they report in g_DataEngine, drives the
// board-replacement backup and restore (with the backup file, CDataEngine::SaveData_toFile_check) and the
// transport-mode move sequence, and tells the main window (postUiThreadMessage), the screens (the other
// signals) and the host and server links (postHostMessage, postServerMessage).
//
// Threads: the worker set-up gives it three (LUMOReader::initComThread). The object lives in the link's
// thread, where onThreadMessage and onCountTimer run; readData runs in a reader thread that files received
// CAN frames into the rings, and tranceframe in a parser thread that turns the ring bytes into IINP frames
// and calls AnswerOneFrame. sendData may be called from any thread: one send lock keeps the CAN frames of
// two messages from interleaving. The masks and the card-frame count are atomics, written by the parser
// thread and read and cleared by the link's thread. No lock is held while a signal is emitted, so
// postUiThreadMessage may be connected waiting (platform::connectWaiting).
//
// A link whose descriptor failed or whose peer went away does not spin: sends fail with -1, the reader
// either waits for a new descriptor from its reopen function (desktop) or blocks until requestStop().
class CanObject : public QObject
{
    Q_OBJECT
public:
    // Board targets (`type` of sendData; any value other than 1 and 2 means the test board) and the receive
    // channel numbers of the same boards.
    static constexpr int kTestBoard = boardcmd::kTestBoard;
    static constexpr int kTemperatureBoard = boardcmd::kTemperatureBoard;
    static constexpr int kControlBoard = boardcmd::kControlBoard;
    static constexpr int kChannelCount = 3;
    // CAN identifiers per board: frames the link sends, frames it receives.
    static constexpr canid_t kSendId[kChannelCount] = {0x7FF, 0x6FF, 0x5FF};
    static constexpr canid_t kReceiveId[kChannelCount] = {0x100, 0x6FE, 0x4FE};

    static constexpr int kFrameWords = IINP::kShortMaxWords; // receive buffer of one channel (62 words)
    static constexpr int kMulDataWords = IINP::MAX_RECV_MULBUFFER;
    static constexpr int kReadChunk = 100; // bytes drained from a ring per read
    static constexpr int kFrameGapMs = 4;  // pause after each CAN frame sent
    static constexpr int kCountTimerMs = 200;
    static constexpr int kReconnectMs = 500; // between attempts to reach the simulated board

    // Multi-frame replies of the test board. A completed mask is set to kMaskHandedOver once its words
    // have been handed to the user interface; the next timer tick clears it, or the reply's next frame
    // starts a fresh mask.
    static constexpr uint16_t kCurveComplete = 0xFF; // scan frames 0..6 (bits 0..6) and line positions (bit 7)
    static constexpr int kCurveFrames = 7;
    static constexpr int kLinePositionBit = 7;
    static constexpr uint16_t kCodeComplete = 0xFFF; // code-strip frames 0..11
    static constexpr int kCodeFrames = 12;
    static constexpr uint8_t kCalFrames = 23; // calibration-card frames 0..22
    static constexpr int kCalEndId = 63;      // card-read frame meaning "no card was read"
    static constexpr uint16_t kMaskHandedOver = 4096;
    static constexpr int kCurveTimeoutTicks = 25;
    static constexpr int kCodeTimeoutTicks = 15;
    static constexpr int kCalTimeoutTicks = 25;
    static constexpr int kMaxRerequests = 2; // re-requests after a time-out; the next time-out gives up

    // Words handed over with each multi-frame reply (62 words per frame id, from word 0).
    static constexpr int kCurveReplyWords = kCurveFrames * kFrameWords; // 434
    static constexpr int kCodeReplyWords = kCodeFrames * kFrameWords;   // 744
    static constexpr int kCalReplyWords = kCalFrames * kFrameWords;     // 1426
    // Where the scan reply puts its card index (see postScan).
    static constexpr int kCurveCardIndexWord = 6 * kFrameWords; // 372: word 0 of frame id 6

    // The board command and reply codes are boardcmd's (core/boardcommand.h): a board answers a command with
    // the same code.
    static constexpr int kActionWords = boardcmd::kActionWords;
    // Action codes of message 0 that the link posts itself.
    static constexpr int kActionResendCurve = boardcmd::kActionResendCurve;
    static constexpr int kActionResendCode = boardcmd::kActionResendCode;

    // Messages of PostMessage (msg, wparam, lparam); what each sends is listed at onThreadMessage.
    enum Message : int
    {
        kMsgAction = 0,
        kMsgMotorParams = 3,
        kMsgRequestMotorParams = 4,
        kMsgConstentParams = 5,
        kMsgRequestConstentParams = 6,
        kMsgSelfCheck = 10,
        kMsgWriteCard = 12,
        kMsgReadCard = 13,
        kMsgMotorDebug = 14,
        kMsgStatePoll = 15,
        kMsgNone16 = 16,
        kMsgTurnTable = 18,
        kMsgAddCard = 19,
        kMsgZeroCali = 20,
        kMsgDropCard = 21,
        kMsgMotorLoadTest = 22,
        kMsgStartCodeReader = 23,
        kMsgTempCtrl = 26,
        kMsgCheckHardware = 27,
        kMsgReCaliCurve = 30,
        kMsgItemFlag = 31,
        kMsgBarcodeStep = 33,
        kMsgUpdateRom = 34,
        kMsgBoardInfo = 35,
        kMsgMotorLoad = 36,
        kMsgStart = 41,
        kMsgNone43 = 43,
    };
    // Board-replacement states (g_DataEngine.data_bChangeBoard) after which a written block is read back,
    // kRestoreCheckDelayMs later: the motor parameters (after message 3) and the board information (35).
    static constexpr int kRestoreMotorCheckState = 7;
    static constexpr int kRestoreBoardInfoCheckState = 8;
    static constexpr int kRestoreCheckDelayMs = 1000;
    // The other board-replacement states the reply handler acts on: backing up the motor parameters (3)
    // and the board information (4); 0 ends a sequence.
    static constexpr int kBackupMotorState = 3;
    static constexpr int kBackupBoardInfoState = 4;
    static constexpr int kChangeBoardIdle = 0;

    // data_PCCMD: who asked for the motor parameters or consistency constants that arrive next.
    static constexpr int kRequestedByHost = 1;
    static constexpr int kRequestedByServer = 2;
    // Messages of the host link (postHostMessage) and the server link (postServerMessage) that carry
    // board replies on.
    static constexpr int kLinkMsgConstentParams = 3; // lparam 1: the four 12-value arrays
    static constexpr int kLinkMsgCardWriteResult = 26;
    static constexpr int kLinkMsgMotorParams = 41; // lparam 1: the second motor block
    static constexpr int kLinkMsgBoardInfo = 72;

    // The temperature reply's parameter for the PID values (frame id 16 with 11 words).
    static constexpr int kTempPidParam = 17;
    // sendQRInfo: a code text of 18 characters, or any other.
    static constexpr int kCodeTextLength = 18;
    static constexpr int kQrCodeOk = 0;
    static constexpr int kQrCodeOther = 2;
    static constexpr int kCodeTextMaxBytes = 100;

    // Who fires the delayed read-back of a board-replacement restore: a single-shot timer of the link's
    // own, or the caller through onRestoreCheckTimer (tests, so that the delay needs no waiting).
    enum class TickSource
    {
        OwnTimer,
        Caller
    };

    // A new link over the platform's board descriptor (SocketCAN "can0" on the instrument; on a desktop root
    // the seqpacket socket "<root>/tmp/can.sock" of the simulated board, reconnected whenever it goes away).
    // It runs nothing until it is given its threads. Call from the user-interface thread.
    static CanObject *create();

    // A link over canFd (owned from here on; -1 for none). reopen, when set, is called in the reader thread
    // for a new descriptor while there is none (a failed connect, a vanished peer).
    explicit CanObject(int canFd, std::function<int()> reopen = {}, TickSource ticks = TickSource::OwnTimer);
    // Closes the descriptor. Only once readData and tranceframe have returned.
    ~CanObject() override;
    CanObject(const CanObject &) = delete;
    CanObject &operator=(const CanObject &) = delete;

    // The reader and parser loops, each run in a thread of its own; they return once a stop is requested.
    void readData();
    void tranceframe();
    // Asks both loops to return and wakes them where they block (the reader in poll, the parser waiting
    // for bytes); they cannot be run again afterwards. Any thread.
    void requestStop();

    // Sends len bytes to board `type` as CAN frames of up to 8 bytes, 4 ms apart. Returns 0 when all were
    // written (also for len <= 0), -1 at the first failed write (the rest is not sent). Any thread.
    int sendData(const uint8_t *buf, int len, int type);
    // One short IINP frame of `count` (0..62) data words to board `type`; -1 for a count out of range.
    int sendCommand(int type, int cmd, int id, const int32_t *words, int count);
    // A command built by the data engine (CDataEngine's builders); a series stops at its first failure.
    // Any thread: the reply handler sends the requests that a reply triggers from the parser thread.
    int sendBoardCommand(const BoardCommand &command);
    int sendBoardCommands(const QVector<BoardCommand> &commands);
    // Asks board `target` to start its firmware loader (command 34, id 63, no data).
    int UpdateRom(uint8_t target);

    // Firmware update (canobjectromupdate.cpp). The loader asks with 16-byte requests on channel 0 and gets
    // 520-byte answers on the test board's identifier, one 512-byte page of kRomImagePath at a time.
    static constexpr char kRomImagePath[] = "/home/root/Update/stm32.bin";
    static constexpr int kRomRequestBytes = 16;
    static constexpr int kRomPageBytes = 512;
    static constexpr int kRomAnswerBytes = 7 + kRomPageBytes + 1; // 520
    // The request's page number is 16 bits wide: a larger image cannot be served whole.
    static constexpr int kRomMaxPages = 65536;
    static constexpr qint64 kRomMaxImageBytes = qint64(kRomMaxPages) * kRomPageBytes;
    // Count-timer ticks without a good request after which the update gives up (10 s at 200 ms).
    static constexpr int kRomIdleTimeoutTicks = 50;
    // A loader that keeps asking holds the link as surely as a silent one: a run has an overall deadline of
    // a second a page (an answer's 65 frames take about 0.3 s at kFrameGapMs) plus 20 s for the erase and the
    // loader's start, in count-timer ticks from the image's opening.
    static constexpr int kRomTicksPerPage = 5;
    static constexpr int kRomDeadlineMarginTicks = 100;
    static constexpr int romDeadlineTicks(int pageCount)
    {
        return pageCount * kRomTicksPerPage + kRomDeadlineMarginTicks;
    }
    // A loader whose answer got lost asks for the page again a few times and then gives up; one that asks
    // for the page it was just given more often than this in a row does not take it.
    static constexpr int kRomMaxPageRepeats = 8;
    static constexpr int kRomPollMs = 5;
    // One complete update run in the parser thread, while m_RomUpdating is set; always returns 0.
    int UpdateRomPro();

    // State for supervision and tests; any thread.
    uint16_t curveFrameMask() const { return m_CurveFrameMask.load(); }
    uint16_t codeFrameMask() const { return m_CodeFrameMask.load(); }
    uint8_t calFrameCount() const { return ui8RcvCalNum_Mul.load(); }
    bool isConnected() const { return m_canFd.load() >= 0; }
    bool isRomUpdating() const { return m_RomUpdating.load(); }
    // Set when a board's firmware loader has taken over (its reply to UpdateRom), cleared when the update
    // has ended; while it is set every posted message is dropped. Any thread.
    void setRomUpdating(bool updating) { m_RomUpdating = updating; }

signals:
    // A board reply is complete. cmd is the reply's command code, param its qualifier. The words are a
    // copy owned by the receiver: for the code-strip curve (2) kCodeReplyWords words; for a calibration card
    // (13) kCalReplyWords words holding the 4096-byte record packed three bytes to a word, or no words when
    // the board read no card; for the consistency constants (6, param 0) no words, they are in
    // g_DataEngine.data_ConstentParams. Reports handed on as they came carry kFrameWords words, the frame's
    // own and zeros after them: micro switch (9, param 0), self-check (10, param = the board 0..2), run
    // event (11, 0), state (15, frame id), self-test (17, 0 test board / 2 control board), temperature (26,
    // frame id; kTempPidParam for the PID values), hardware (27, frame id), busy (32, 0). A scan (1) comes
    // as postScan instead.
    void postUiThreadMessage(int cmd, const BoardWords &words, int param);
    // A scan is complete: its seven curve frames and its line positions arrived. The card is word 0 of
    // frame id 6 (kCurveCardIndexWord of the multi-frame buffer), as the board sent it.
    void postScan(const BoardScan &scan);
    // Work for the link; connected to onThreadMessage (queued when posted from another thread).
    void PostMessage(int msg, int wparam, int lparam);
    // A failure the user must see (type 0: the calibration card could not be read three times).
    void errorMsg(int type, QString err);
    // Emitted by Getpos.
    void sendPos(int first, int second);

    // Firmware update progress (parser thread): the image has been opened; a page has been served (total
    // pages, pages done), or (0, 0) when the loader reported success (isRomUpdating is false by then); the
    // run ended without success, and why, in the user's language.
    // `refused`: the board said it will not take this image (an erase error, a page past its end), so
    // offering it again is pointless; otherwise the run broke off and a later one may succeed.
    void startUpdateBin();
    void updateBin(int total, int done);
    void updateBinFailed(QString reason, bool refused);

    // Board replies for the host and server links, which connect their message posts to these (queued):
    // postHostMessage carries host-link message msg (kLinkMsg*: 3 consistency constants, 26 card-write
    // result, 41 motor parameters, 72 board information); postServerMessage carries server-link message 3
    // or 41. The link emits them only where the link asked for the data (data_PCCMD), except 72 (every
    // board-information reply) and 26 (a card written for the host, data_sdSource 1 or 4).
    void postHostMessage(int msg, int wparam, int lparam);
    void postServerMessage(int msg, int wparam, int lparam);

    // For the screens (all emitted in the parser thread; connect them queued or automatic):
    // the test board's motor parameters / the control board's arrived (data_TestMotorParams,
    // data_MotorParamsEx / data_CtrlMotorParams) and nobody else asked for them;
    void showMotorParams();
    void showCtrlMotorParams();
    // motor parameters arrived while a light-position request (data_bLedPosRequest) was pending;
    void showLedPos(int request);
    // consistency constants arrived (data_ConstentParams) and nobody else asked for them;
    void showConstentCali();
    // progress of a calibration-card read, while data_bShowScanText is set ("读取ID: <frame id>");
    void infoupdatasignal(QString text);
    // a motor-debug move ended (the board echoed the move's sequence number);
    void MotorDebugMoveFinish();
    // a motor-load sample: the control board's words 0, 2 and 3, or the test board's word 0 with 0, 0;
    void recvMotorLoadData(int load, int second, int third);
    // the board's code reader delivered a code (data_strCodeText): kQrCodeOk for a text of 18 characters,
    // kQrCodeOther for any other;
    void sendQRInfo(int kind, int param);
    // board-replacement progress: a text to show, and the state that follows (also stored in
    // data_bChangeBoard by the link before it emits; 0 when the sequence has ended).
    void backupOptSignal(QString text);
    void backupOptSignal_state(uchar state);

public slots:
    // The board command set, in the link's thread: message `cmd` with wparam param1 and lparam param2
    // builds its command(s) from g_DataEngine (at this moment, not when it was posted) and sends them.
    // Every message is dropped while a firmware update runs; unknown ones are logged and dropped.
    //   0 (action, parameter set boardcmd::kParams*): the 43-word action command to the test board.
    //   3 (id, 0): motor block id 0/1 to the test board, id 2 the second block to the control board;
    //     (any, non-zero): the control board's 10 words. Then, in state 7, the block is read back later.
    //   4 (id, 0): request motor block `id`; (any, non-zero): request the control board's.
    //   5 (-, 0): the 40 consistency words; (-, 1): the four arrays.   6 (-, 0 or 1): request them.
    //   10 (board): self-check.   12 (0 or 1): write data_sdBuffer to a card.   13: read the card.
    //   14 (motor, value): motor debug.   15: state poll.   18 (w, l): turntable.   19, 21, 22, 23, 27: bare
    //   commands.   20: zero calibration.   26 (0, 1 or 2): temperature switch, PID request, PID values.
    //   30: re-calibration curve.   31: data_Cmd31Flag.   33: raw barcode step.   34 (board): UpdateRom.
    //   35 (0): write the board information, then in state 8 read it back later; (1): request it.
    //   36 (-, on): motor-load reports.   41: start command to the test board, then the control board.
    //   16, 43: nothing.
    void onThreadMessage(int cmd, int param1, int param2);
    // Sends the read-back requests that a board-replacement restore is waiting for; kRestoreCheckDelayMs
    // after the write in the link's thread, or called by the caller (TickSource::Caller).
    void onRestoreCheckTimer();
    // Time-out supervision of the multi-frame replies and of a firmware update; in the link's thread, every
    // kCountTimerMs from the timer the worker set-up gives the link there (tests call it themselves).
    void onCountTimer();
    // Emits sendPos with the first four data bytes of the last CAN frame received, as two 16-bit values.
    void Getpos();

private:
    // Handles one complete, checksum-good frame of `channel`; runs in the parser thread (canobjectreplies.cpp).
    void AnswerOneFrame(IINPState_Ex state, int channel);
    void answerMotorParams(const IINPState_Ex &state, int channel);
    void answerConstentParams(const IINPState_Ex &state);
    void answerBoardInfo(const IINPState_Ex &state);
    void answerCardData(const IINPState_Ex &state);
    void answerMotorDebug(const IINPState_Ex &state, int channel);
    void advanceTransportMode(int channel);
    void transQRInfo(const IINPState_Ex &state);
    void answerTemperature(const IINPState_Ex &state, int channel);
    void answerSelfTest(const IINPState_Ex &state, int channel);
    bool backupMotorParams();
    void checkRestoredMotorParams();
    void backupBoardInfo(const IINPState_Ex &state);
    void checkRestoredBoardInfo();
    void forwardMotorParams(int id);
    void forwardConstentParams(int lparam);
    void setChangeBoardState(int state, const QString &text);
    // The words of a channel's last ordinary frame: the frame's own, the rest of the 62 zero.
    void postChannelWords(int cmd, const IINPState_Ex &state, int channel, int param);

    void drainChannel(int channel);
    // Reads one loader request from ring 0 and empties the ring; false when fewer than 16 bytes wait.
    bool takeRomRequest(uint8_t *request);
    void sendRomAnswer(int type, int page, const uint8_t *payload, int length);
    // How an update failed: broke off (it may pass at another try), or refused by the board's loader.
    enum class RomFailure
    {
        BrokeOff,
        Refused,
    };
    // The update is over: successfully, or with a failure whose reason (a QT_TR_NOOP text, its %1, %2 … filled
    // from `args`) is logged as written and reported in the user's language.
    void endRomUpdate();
    void failRomUpdate(RomFailure failure, const char *reason, std::initializer_list<qint64> args = {});
    void fileFrame(const can_frame &frame);
    void checkMultiFrameCompletions();
    void postUi(int cmd, const int32_t *words, int count, int param);
    void postCompletedScan();
    void storeLinePositions(const IINPState_Ex &state);

    void sendMotorParams(int id, int controlBoard);
    void sendTemperatureControl(int id);
    void scheduleRestoreCheck(bool motorParams);
    void dropDescriptor(int fd);
    bool waitForStop(int timeoutMs) const;
    bool stopRequested() const { return m_stopping.load(); }

    // The board descriptor; swapped only by the reader thread and only under m_sendMutex.
    std::atomic<int> m_canFd;
    std::function<int()> m_reopen;
    TickSource m_tickSource;
    QMutex m_sendMutex;

    // Receive side. Each ring is guarded by its channel's mutex (reader writes, parser drains); the
    // parsers, m_ReadBuf, m_RcvDataBuf and m_MulDataBuf belong to the parser thread alone.
    QMutex m_canBufMutex[kChannelCount];
    CCycleBuffer m_CycleBuf[kChannelCount];
    IINP m_Iinp[kChannelCount];
    int32_t m_RcvDataBuf[kChannelCount][kFrameWords] = {};
    int32_t m_MulDataBuf[kMulDataWords] = {};
    char m_ReadBuf[kReadChunk] = {};
    BoardScan m_scanLines; // the line positions of the scan under way (card and curve unused)
    int32_t m_ReadCount = 0;

    // Bytes waiting in the rings: the reader sets it, the parser sleeps until it is set.
    QMutex m_pendingMutex;
    QWaitCondition m_bytesArrived;
    bool m_bytesPending = false;

    mutable QMutex m_lastFrameMutex;
    can_frame g_canRecvFrame{}; // the last frame the reader received

    // Multi-frame progress (parser thread writes, link thread reads and clears).
    std::atomic<uint16_t> m_CurveFrameMask{0};
    std::atomic<uint16_t> m_CodeFrameMask{0};
    std::atomic<uint8_t> ui8RcvCalNum_Mul{0};
    std::atomic<bool> m_RomUpdating{false};
    // Count-timer ticks since the loader's last good request, and since the run began (link thread counts,
    // parser thread clears).
    std::atomic<int> m_romIdleTicks{0};
    std::atomic<int> m_romRunTicks{0};
    // The update's answer packet and page buffer, reused from answer to answer; parser thread alone.
    uint8_t m_romAnswer[kRomAnswerBytes] = {};
    uint8_t m_romPage[kRomPageBytes] = {};
    std::atomic<uint32_t> m_curveHandovers{0}; // replies handed to the user interface so far
    std::atomic<uint32_t> m_codeHandovers{0};

    // Time-out bookkeeping of each multi-frame reply; the link's thread alone.
    struct ReplyWatch
    {
        int ticks = 0;
        int retries = 0;
        uint32_t handoversSeen = 0; // last value of the reply's handover count looked at
    };
    ReplyWatch m_curveWatch;
    ReplyWatch m_codeWatch;
    ReplyWatch m_calWatch;

    // Read-backs a board-replacement restore waits for; the link's thread alone.
    bool m_restoreCheckMotorParams = false;
    bool m_restoreCheckBoardInfo = false;
    QTimer *m_restoreCheckTimer = nullptr;

    // Stopping the loops.
    std::atomic<bool> m_stopping{false};
    int m_wakeFd = -1; // eventfd: readable once a stop has been requested
};

// The process's board link: made and given its threads by the worker set-up, kept until the process ends,
// so it outlives a rebuild of the main window.
extern CanObject *g_pCanObject;
