#pragma once

#include "boardlink/iinp.h"
#include "simcurve.h"
#include "simfirmwareloader.h"

#include <QByteArray>
#include <QMutex>
#include <QVector>

#include <linux/can.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>

// One command the simulated board received: the board it was addressed to (0 test, 1 temperature-control,
// 2 control board), its IINP command code, frame id and data words (24-bit, as they travelled), and the
// CAN identifier its frames came on.
struct SimCommand
{
    int board = 0;
    int cmd = 0;
    int id = 0;
    QVector<int32_t> words;
    canid_t canId = 0;
};

// One CAN frame as it reached the boards, IINP or not.
struct SimFrame
{
    canid_t canId = 0;
    QByteArray data;
};

struct BoardSimConfig
{
    SimCurveSpec curve = boardCurveSpec();
    // Line positions carried by an action command (words 7..12, when any is non-zero; only as many as the
    // line type in word 6 gives the card) win over curve.linePositions, as a real board scans where it is
    // told.
    bool followCommandPositions = true;
    int32_t cardIndex = 0;     // slot reported with each scan (word 0 of scan frame 6)
    int incubationSeconds = 0; // countdown after taking a card in (ticks); 0: none reported
    // A cassette put in with its sample just applied shows no lines until the reader takes it in to incubate
    // it, or until it has stood this many ticks in the slot (0: never by itself).
    int developSeconds = 60;
    QByteArray versionText = "V1.0.0_SIMBOARD0001"; // state reply, 50 bytes
    QByteArray hardwareText = "bb3.0";              // hardware reply, 64 bytes
    int32_t ambientTenths = 250;                    // block temperature before heating, 0.1 °C
    QByteArray codeText;                            // what the code reader (23) reads, GBK; empty: nothing
    // A read (action 17) is announced (run event 2) and then answered with the code text unasked, or, for a
    // reader that must be polled, only when asked (23).
    bool codeReaderPolled = false;
    // A measurement begins with its run-start report (run event 1); off, it sends only the scan and the run
    // end, for a start reported earlier with queueReport (a run that takes its time).
    bool measureReportsStart = true;
};

// The three measurement boards as the CAN link sees them: it takes the link's CAN frames (test board
// 0x7FF, temperature-control board 0x6FF, control board 0x5FF), parses them as IINP frames and answers
// with real IINP frames cut into CAN frames on 0x100, 0x6FE and 0x4FE. It takes the start command (41) of
// each board, answers the start-up handshake (state, self-check, hardware, motor and consistency
// parameters, board information, PID values), takes the temperature switch and target (26, id 0; target in
// tenths) and reports temperatures on each tick while heating is on, takes a card in (action 22, with an
// incubation countdown) and measures it (action 15: the seven scan frames of a 350-point curve and the
// line-position frame, framed by run-start and run-end reports); action 16 sends the last scan again;
// action 17 reads the cassette's QR code with the built-in reader (see codeReaderPolled). A
// card write (12, ids 0..22) becomes the card in the reader and is answered with a write result of 1.
// Parameter blocks written to it (motor parameters 3, consistency arrays 5, board information 35) are kept
// and read back when asked (4, 6, 35); before any write it answers with the blocks of a board as it leaves the
// factory (motor steps in the hundreds and thousands, unit gains, the usual drive levels, PID 10/0.01/0); motor-debug
// moves (14) are answered with their sequence number once made; the code reader (23) answers with the configured code
// text; motor-load reports (36) go out on each tick while switched on; switching the heating off is answered with a
// report saying so. A cassette put in from outside starts undeveloped (its C-line check finds no control line) and
// develops when taken in or after BoardSimConfig::developSeconds; the cassette in the slot at the start is developed.
// Command 34 hands the addressed board over to its firmware loader (simfirmwareloader.h), which asks for the staged
// image. Every frame and every IINP command it receives is recorded for tests (the oldest are dropped beyond kLogLimit
// entries, so a long desktop run does not grow without bound).
//
// Failure switches: a scan frame dropped or sent with a bad checksum (a number of times or every time),
// a silent board, no card in the slot (a read is then refused as a board refuses one with its cassette switch
// open: switch report 5, no run), a board that forgets the parameter blocks written to it.
//
// Threads: receiveFrame and tick run in one serving thread at a time (BoardSimSession); every other
// member may be called from any thread. One mutex guards all state.
class BoardSim
{
public:
    static constexpr int kBoards = 3;
    static constexpr canid_t kCommandId[kBoards] = {0x7FF, 0x6FF, 0x5FF}; // frames the boards take
    static constexpr canid_t kReplyId[kBoards] = {0x100, 0x6FE, 0x4FE};   // frames the boards send
    // A scan reply: frames 0..6 carry the readings (62 per frame, frame 5 the last 40) and the card index
    // (frame 6); frame 7 is the line-position frame.
    static constexpr int kScanDataFrames = 7;
    static constexpr int kLinePositionFrame = 7;
    static constexpr int kFrameWords = 62;
    static constexpr int kEveryTime = -1;
    static constexpr int kLogLimit = 100000;

    using FrameSink = std::function<bool(const can_frame &)>;

    explicit BoardSim(const BoardSimConfig &config = BoardSimConfig());
    BoardSim(const BoardSim &) = delete;
    BoardSim &operator=(const BoardSim &) = delete;

    BoardSimConfig config() const;
    void setConfig(const BoardSimConfig &config);
    // testLine: 0 every test line shows the scenario, 1..5 only that one (the others are negative).
    void setScenario(SimScenario scenario, int testLine = 0);
    void setLinePositions(const std::array<int32_t, kSimLines> &positions);
    void setCardIndex(int32_t index);
    // The raw line values (C, T1..T5) that the next scans report in their line-position frame, one set per
    // scan in the order queued, exactly as given (the curve keeps its scenario's shape). A scan with none
    // queued reports its curve's own line values.
    void queueLineValues(const std::array<int32_t, kSimLines> &values);
    // The 4096-byte calibration record on the card in the slot's reader; empty for none.
    void setCalibrationCard(const QByteArray &record);
    // The words the board answers a parameter request with, as if they had been written to it: motor
    // parameters (cmd 4: test board ids 0..2, control board id 0), consistency constants (6: ids 0..2),
    // board information (35, id 0). Any word count, so old board forms can be played.
    void setParameterBlock(int board, int cmd, int id, const QVector<int32_t> &words);
    QVector<int32_t> parameterBlock(int board, int cmd, int id) const;

    // Failure switches. index: scan frame 0..7 (kLinePositionFrame for the line positions); times: how
    // many scan replies it applies to (kEveryTime: all).
    void dropScanFrame(int index, int times = kEveryTime);
    void corruptScanFrameChecksum(int index, int times = kEveryTime);
    void setSilent(bool silent);
    bool silent() const;
    void setNoCard(bool noCard);
    // Writes of parameter command writeCmd (3 motor parameters, 5 consistency arrays, 35 board information)
    // are taken but not kept: a read-back gives the old block.
    void setForgetsWrites(int writeCmd, bool forgets);
    void clearFaults();
    // A test's hold on the measurements: while held, a measurement reports its start and keeps its scan and run
    // end back, as a slow scan would, so a test can look at the run under way for as long as it needs; released,
    // the kept scans go out in order from the serving thread (within its request poll).
    void holdScans(bool hold);

    // The wire side. out writes one CAN frame and returns false once the link is gone.
    void receiveFrame(const can_frame &frame, const FrameSink &out);
    // One second of board time: temperature report, incubation countdown, motor-load reports.
    void tick(const FrameSink &out);
    // A report that board `board` sends of its own accord (any command, id and words), framed and cut as
    // its replies are.
    bool sendReport(int board, int cmd, int id, const QVector<int32_t> &words, const FrameSink &out);

    // What someone at the board does (the program's control socket): a cassette put in (with its sample just
    // applied, or one that developed elsewhere) or taken out (the switch report follows, and the slot holds a
    // strip or not), or a measurement of the cassette as if the link had asked for one (action 15 with the
    // configured line positions). Queued from any thread and carried out by serveOutsideRequests in the
    // serving thread, so the frames never mix with a reply's.
    enum class OutsideRequest
    {
        CassetteIn,
        DevelopedCassetteIn,
        CassetteOut,
        Measure,
    };
    void requestFromOutside(OutsideRequest request);
    // A report as sendReport makes it, queued from any thread and sent by serveOutsideRequests (for a
    // caller without the session's frame sink, such as a test playing the cassette switch's value 5).
    void queueReport(int board, int cmd, int id, const QVector<int32_t> &words);
    void serveOutsideRequests(const FrameSink &out);

    // The firmware loader that each board runs after taking command 34 (simfirmwareloader.h): its failure
    // switches, its pending requests (the serving thread calls serviceFirmwareLoader when
    // firmwareLoaderDueMs has run out; -1: nothing pending) and what it received.
    void setFirmwareLoaderFaults(const SimLoaderFaults &faults);
    void serviceFirmwareLoader(const FrameSink &out);
    int firmwareLoaderDueMs() const;
    SimFirmwareLoader firmwareLoader() const;

    // What happened so far.
    QVector<SimCommand> receivedCommands() const;
    // Forgets the received commands and frames: a long run that counts only what comes next keeps its own
    // memory flat.
    void clearReceived();
    QVector<SimFrame> receivedFrames() const;
    // Start commands (41) that board 0..2 took.
    int startCount(int board) const;
    bool isHeating() const;
    int32_t targetTenths() const;
    int commandCount(int cmd) const;
    int actionCount(int action) const;
    int scansSent() const;
    SimCurve lastScan() const;
    int32_t temperatureTenths() const;

private:
    struct Fault
    {
        int index = -1;
        int remaining = 0; // kEveryTime or a count
    };

    void handleCommand(int board, const IINPState_Ex &state, const int32_t *words, const FrameSink &out);
    void handleAction(const QVector<int32_t> &words, const FrameSink &out);
    void measure(const QVector<int32_t> &words, const FrameSink &out);
    void sendScan(const FrameSink &out);
    void endMeasurement(const FrameSink &out);
    void sendTemperatureReport(const FrameSink &out);
    void sendPidValues(const FrameSink &out);
    void sendCalibrationCard(const FrameSink &out);
    void takeCardWrite(int id, const QVector<int32_t> &words, const FrameSink &out);
    void takeParameterWrite(int writeCmd, const std::array<int, 3> &key, const QVector<int32_t> &words);
    void takeConstantsWrite(const QVector<int32_t> &words);
    void moveMotor(int board, const QVector<int32_t> &words, const FrameSink &out);
    void sendCodeText(const FrameSink &out);
    void sendMotorLoad(const FrameSink &out);
    template <typename T> static void appendBounded(QVector<T> &log, const T &entry);
    bool reply(const FrameSink &out, int board, int cmd, int id, const QVector<int32_t> &words,
               bool badChecksum = false);
    bool takeFault(Fault &fault, int index);
    static QVector<int32_t> packText(const QByteArray &text, int bytes);

    mutable QMutex m_mutex;
    BoardSimConfig m_config;
    IINP m_parsers[kBoards];
    int32_t m_parserWords[kBoards][kFrameWords] = {};

    Fault m_drop;
    Fault m_corrupt;
    bool m_silent = false;
    bool m_noCard = false;
    bool m_developed = true;        // the cassette in the slot shows its lines
    int m_developLeft = 0;          // ticks until an undeveloped cassette develops by itself
    QVector<int> m_forgetfulWrites; // write commands whose blocks are not kept
    QByteArray m_calibrationCard;
    QVector<OutsideRequest> m_outsideRequests;
    QVector<std::array<int32_t, kSimLines>> m_lineValues; // queued by queueLineValues
    QVector<SimCommand> m_queuedReports;                  // queued by queueReport: board, cmd, id, words

    // Parameter blocks as the link last wrote them, echoed when it asks: (board, command, id) -> words.
    std::map<std::array<int, 3>, QVector<int32_t>> m_stored;
    bool m_heating = false;
    int32_t m_targetTenths = 0;
    int32_t m_temperatureTenths = 0;
    int m_incubationLeft = 0;
    bool m_motorLoadReports = false;
    int32_t m_motorLoadSample = 0;
    std::map<int, int32_t> m_motorPositions; // motor -> position after the debug moves so far

    bool m_haveScan = false;
    SimCurve m_lastScan;
    int m_scansSent = 0;
    bool m_scansHeld = false;
    QVector<SimCurve> m_heldScans; // measured while held, not yet sent
    QVector<SimCommand> m_received;
    QVector<SimFrame> m_frames;
    int m_starts[kBoards] = {};
    // A card write under way: its packed words, and which frames have arrived.
    QVector<int32_t> m_cardWrite;
    uint32_t m_cardWriteFrames = 0;
    SimFirmwareLoader m_loader;
};
