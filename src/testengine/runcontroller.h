#pragma once

#include "boardlink/canobject.h" // BoardWords
#include "core/boardscan.h"

#include <QObject>
#include <QString>
#include <QTime>

#include <cstdint>
#include <functional>

class CTestBase;
struct TestOutcome;
enum class TestStage;

// The run controller: what the boards' replies and the main timer's ticks do to a run, with no widget in
// sight. It takes every completed board reply (onThreadMessage) and every scan (dispatchTestData for the
// CAN test board, dispatchH0SourceData for the serial board), has the scans judged and stored by its test
// engine (CTestBase, its child), and keeps the state machine that the main timer drives: the start-up
// handshake with the boards, the wait for a run's data and end with its time-outs, the heating watch and
// the incubation heater's sleep and wake-up. What the user must see or hear it emits; the main window
// shows it, a test may simply listen.
//
// It writes the run's process-wide state (g_DataEngine, g_CurRecordInfo through the test engine) and posts
// commands to the board links (g_pCanObject, g_pComObject_H0) and a card import's result to the host link
// (g_pComObject).
//
// Threads: the user-interface thread, the thread of the database connection. The board links reach it
// through waiting connections (platform::connectWaiting: their threads wait while a reply or a scan is handled
// here), so no second scan is processed at the same time; onTimer is called by the owner of the main timer.
class RunController : public QObject
{
    Q_OBJECT

public:
    // Handshake step after construction: polling the board.
    static constexpr int kHandshakePolling = 1;
    static constexpr int kHandshakeDone = 3;
    static constexpr int kHandshakeFailed = 5;
    // startupState bits: state, self-check, hardware, motor-parameter and consistency replies seen.
    static constexpr int kStartupState = 0x01;
    static constexpr int kStartupSelfCheck = 0x04;
    static constexpr int kStartupHardware = 0x08;
    static constexpr int kStartupMotorParams = 0x10;
    static constexpr int kStartupConsistency = 0x20;
    // The completed handshake: every bit but the motor parameters' (a board that reports them as well
    // only finishes by the give-up rule).
    static constexpr int kStartupComplete = 0x2D;
    static constexpr int kHandshakeGiveUpTicks = 59; // given up on the tick that exceeds it
    // waitingForRespond bits: the run's data was processed; the board reported the end of the run.
    static constexpr uint8_t kWaitData = 0x01;
    static constexpr uint8_t kWaitEnd = 0x02;
    static constexpr int kReplyWaitTicks = 40;
    static constexpr int kReplyWaitTicksCardMode = 80;
    static constexpr int kHeatUpLimitTicks = 600;
    static constexpr int kFirstTempWaitTicks = 119;
    static constexpr int kTempWaitTicks = 300;
    // Ticks between the duties that do not run on every tick.
    static constexpr int kHandshakePollTicks = 10;
    static constexpr int kSecondBoardPollTicks = 20;

    // Timer testing: the time of day the tick sees (the clock when unset).
    static void setClockForTests(std::function<QTime()> clock);

    explicit RunController(QObject *parent = nullptr);
    ~RunController() override;
    RunController(const RunController &) = delete;
    RunController &operator=(const RunController &) = delete;

    // Begins the handshake: nothing seen yet, polling from the next tick.
    void startHandshake();

    int startupState() const { return m_nStartupState; }
    int handshakeStep() const { return m_nHandshakeStep; }
    int handshakeTicks() const { return m_nHandshakeTicks; }
    uint8_t waitingForRespond() const { return m_bWaitingForRespond; }
    bool boardTesting() const { return m_bBoardTesting; }
    bool silentNoCard() const { return m_bSilentNoCard; }
    const int32_t *selfTestWords() const { return m_selfTestWords; }
    uint32_t tickCount() const { return m_tickCount; }
    CTestBase *testBase() const { return m_testBase; }

signals:
    // A message for the user (type 0 plain; the main window's one-box-at-a-time display).
    void showMsg(int type, QString err);
    // A box the user must answer before anything else happens (the given-up handshake).
    void showBox(QString text);
    // The buzzer: one beep of ms milliseconds, count short beeps, the continuous alarm tone.
    void beep(int ms);
    void beepTimes(int count);
    void alarmTone();
    // The status bar's temperature: the text to show, and whether it is shown at all.
    void temperatureText(QString text);
    void temperatureVisible(bool show);
    // A judged scan of the C/T position screen, and a judged scan whose result the history shows.
    void DISP_CURVE_CTPOS_TEST();
    void showHistoryWidget();
    // Page requests: a cassette went in while a page may be waiting for it; the board's code reader reported
    // itself (powered: it has a port and should start).
    void cassetteInserted();
    void innerCodeReaderReported(bool powered);
    // The board's code-strip curve (kCodeReplyWords words) for the bar-code decoder.
    void codeCurveArrived(const BoardWords &words);
    // The ready page's run: the board started or ended a run (the test mode still the run's), the check scan
    // of the C-line check (mode 3) or the quick check (mode 4) arrived, a judged result is about to be
    // routed, the board found the cassette not seated (switch value 5, the serial board's 0).
    void runStarted();
    void runStopped();
    void checkLineInfoArrived();
    void quickCheckInfoArrived();
    void resultArrived();
    void cassetteNotSeated();
    // The verification reading (data_bQCTest while the QC dialog is not open): its judged scan is complete (before the
    // buzzer and the end of the run's bookkeeping), or the board found no cassette (switch value 5, the serial board's
    // 0).
    void verificationScanArrived();
    void verificationCassetteMissing();
    // The incubation heating woke: pages that wait for the block temperature watch it again.
    void heatingWoke();
    // The board reported its hardware (the first report starts the Wi-Fi module).
    void hardwareReported();
    void Rev_oneTemperature(float ftempe);
    void Rev_PIDParams();
    // A calibration card was imported: its item joins the offered items.
    void revImportItemInfo();
    void TestItem_Update();
    // A QC card was read and taken into g_qcInfo: version 1 or 2.
    void recvQCData(int version);

public slots:
    // Every completed board reply but the scans (see CanObject::postUiThreadMessage and
    // ComObject_H0::postUiThreadMessage for what each carries).
    void onThreadMessage(int cmd, const BoardWords &words, int param);
    // A scan of the test board; a card outside the run's is refused with a message.
    void dispatchTestData(const BoardScan &scan);
    // A measurement of the serial board; its first reading 0 ends the run before it is handled.
    void dispatchH0SourceData(const BoardScan &scan);
    // Board message 13: the calibration or QC card the board read (no words: no card). Whether a calibration
    // card's record was stored goes to the host link too (g_pComObject, message 26 id 2).
    void on_recvSDData(const BoardWords &words);
    // One tick of the 100 ms main timer.
    void onTimer();

private:
    // What a processed scan leaves for the screens: the id of a stored test, and that an ordinary test ran.
    static void noteProcessedTest(const TestOutcome &outcome);
    void dispatchMicroSwitch(const BoardWords &words);
    void dispatchSelfCheck(const BoardWords &words, int board);
    void dispatchRunEvent(const BoardWords &words);
    void dispatchBoardState(const BoardWords &words);
    void dispatchTemperature(const BoardWords &words, int kind);
    void dispatchPidReadBack(const BoardWords &words, int kind);
    void dispatchHardware(const BoardWords &words, int param);
    void dispatchH0MicroSwitch(const BoardWords &words);
    // A judged scan goes to the verification screen, the C/T position test or the result, with its beep; a slot
    // of the QC dialog's run (judged by the dialog) only gets its beep and ends its part of the run.
    void routeJudgedScan(TestStage stage);
    // A result was routed: data arrived, end the run if the board said so, show it in the history.
    void resultRouted();
    // The board reported the end of a run.
    void markRunEnd();
    // Ends the run when its data was processed and its end reported.
    void checkTestStop();
    // A card image that begins with "QC": checked and taken into g_qcInfo, or refused with its message.
    void takeQcCard(const QByteArray &bytes);
    // A card the reader does not take: three beeps and the message.
    void refuseCard(const QString &text);
    void showTemperatureLabel();

    // Timer duties.
    void handshakeTick();
    void replyTimeoutTick();
    // Returns false when the heating is off or asleep (the later heating duties are then skipped).
    bool heatingWatchTick();
    void temperatureArrivalTick();
    void incubationSleepTick();
    void incubationWakeTick(const QTime &now);

    CTestBase *m_testBase = nullptr;

    int m_nStartupState = 0;
    uint8_t m_nHandshakeStep = 0;
    uint16_t m_nHandshakeTicks = 0;
    uint8_t m_bWaitingForRespond = 0;
    bool m_bBoardTesting = false;
    // The first "no card" after start-up is the handshake's own card read finding none: not shown.
    bool m_bSilentNoCard = true;
    int32_t m_selfTestWords[5] = {};

    // Timer counters (ticks).
    uint32_t m_tickCount = 0;
    int m_replyWaitTicks = 0;
    int m_heatUpTicks = 0;
    int m_heatLogTicks = 10;
    int m_tempWaitTicks = 0;
    bool m_firstTempWait = true;
    int m_idleTicks = 0;
    QTime m_lastWakeCheck; // time of day at the previous tick, for the incubation wake-up
};
