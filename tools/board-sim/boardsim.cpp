#include "boardsim.h"

#include <QMutexLocker>

#include <utility>

#include <algorithm>
#include <cstring>

namespace {

// Command and reply codes (a board answers a command with the same code, except where noted).
constexpr int kCmdAction = 0;
constexpr int kCmdScanData = 1;
constexpr int kCmdWriteMotor = 3;
constexpr int kCmdMotor = 4;
constexpr int kCmdWriteConsistency = 5;
constexpr int kCmdConsistency = 6;
constexpr uint32_t kDivisorMarker = 0x5A0000; // bits 16..23 of the first divisor of a board that sends divisors
constexpr int32_t kMarkedUnitDivisor = int32_t(kDivisorMarker | 10u);
constexpr int kCmdWriteCard = 12;
constexpr int kCmdMicroSwitch = 9; // report: cassette present (1) or not (0); a read refused without one (5)
constexpr int kCmdSelfCheck = 10;
constexpr int kCmdRunEvent = 11; // report: run started (1) or finished (0), code reader at work (2)
constexpr int kCmdReadCard = 13;
constexpr int kCmdMotorDebug = 14;
constexpr int kCmdCodeInfo = 23;
constexpr int kCmdMotorLoad = 36;
constexpr int kCmdState = 15;
constexpr int kCmdTemperature = 26;
constexpr int kCmdHardware = 27;
constexpr int kCmdLinePositions = 30;
constexpr int kCmdBusy = 32; // report: busy (1) or idle (0)
constexpr int kCmdBoardInfo = 35;
constexpr int kCmdStart = 41;
constexpr int kCmdUpdateRom = 34; // the board's loader takes over (answered with id 63, no data)
constexpr int kUpdateRomReplyId = 63;

constexpr int kActionMeasure = 15;
constexpr int kActionResendScan = 16;
constexpr int kActionReadCode = 17;
constexpr int kActionCardOut = 20;
constexpr int kActionTakeIn = 22;
constexpr int32_t kRunEventCodeReader = 2;
constexpr int32_t kSwitchNotClosed = 5;

constexpr int kTestBoard = 0;
constexpr int kTemperatureBoard = 1;
constexpr int kControlBoard = 2;

// Self-check code of a healthy board: one the reader never reports.
constexpr int32_t kSelfCheckHealthy = 4;
constexpr int kStateTextBytes = 50;
constexpr int kHardwareTextBytes = 64;
constexpr int kCardIdEnd = 63;
constexpr int kCalibrationRecordBytes = 4096;
constexpr int kCalibrationFrames = 23;
constexpr int32_t kCardWriteDone = 1; // write result of a card write
// Words of an unknown PID compensation (the reader keeps its own then).
constexpr int32_t kNoValue = 0xFFFFFF;
constexpr int kPidWords = 5;
constexpr int kPidReplyWords = 11;
constexpr int kPidReplyId = 16;
constexpr int32_t kHeatStepTenths = 5; // per tick
constexpr int32_t kUnitGain = 1000;    // 1.0 in thousandths
constexpr int kMotorBlockExId = 2;     // the second motor block: written to the control board, read from the test board
constexpr int kConstantsWriteWords = 40; // the whole constant block as a screen writes it
constexpr int kConstantHeadBytes = 28;
constexpr int kConstantsReplyWords = 27;
constexpr int kGainArrayLength = 12;

using Key = std::array<int, 3>; // board, command, id

QVector<int32_t> filled(int count, int32_t value)
{
    return QVector<int32_t>(count, value);
}

QVector<int32_t> packedBytes(const QByteArray &bytes)
{
    QVector<int32_t> words(IINP::packedWordCount(bytes.size()));
    IINP::GetIINPLongFromStructData(words.data(), bytes.constData(), bytes.size());
    return words;
}

void putU16(QByteArray &block, int offset, uint16_t value)
{
    block[offset] = char(value & 0xFF);
    block[offset + 1] = char(value >> 8);
}

void putU32(QByteArray &block, int offset, uint32_t value)
{
    putU16(block, offset, uint16_t(value & 0xFFFF));
    putU16(block, offset + 2, uint16_t(value >> 16));
}

// Light-source drive levels (DA values) and the code reader's frequency of a board as it leaves the factory.
constexpr int32_t kGoldDrive = 115;
constexpr uint8_t kFluorescenceDrive = 90;
constexpr uint8_t kSecondDrive = 45;
constexpr uint8_t kCodeFrequency = 100;

// The test board's motor block (48 bytes, 16-bit step counts from byte 4; byte 0 the channel): cassette travel
// to the end and back, the shift and scan steps, the steps before each further strip and before the code.
QByteArray testMotorBlock()
{
    QByteArray block(48, '\0');
    const std::pair<int, uint16_t> steps[] = {
        {4, 3200},  {6, 1500},  {8, 120},  {10, 800},  {12, 1600}, {14, 2400}, {16, 3200},
        {18, 4000}, {22, 2800}, {24, 600}, {28, 3000}, {30, 1400}, {32, 50},   {34, 800},
        {36, 800},  {38, 800},  {40, 800}, {42, 2000}, {44, 500},  {46, 300},
    };
    for (const auto &[offset, value] : steps)
        putU16(block, offset, value);
    return block;
}

// The second motor block (160 bytes): its field marker at bytes 4..5, the transport position of both axes at
// bytes 92 and 96.
QByteArray secondMotorBlock()
{
    QByteArray block(160, '\0');
    putU16(block, 4, 0xB1A4);
    putU32(block, 92, 5200);
    putU32(block, 96, 2600);
    return block;
}

// The head of the constant reply (28 bytes): the first fluorescence gain (a float), the adjustment and sampling
// frequencies, the phase lag and sample-point choices, the drive levels and the code frequency.
QByteArray constantHeader()
{
    QByteArray header(kConstantHeadBytes, '\0');
    const float unitGain = 1.0f;
    uint32_t bits = 0;
    std::memcpy(&bits, &unitGain, sizeof bits);
    putU32(header, 0, bits);
    header[5] = char(20);  // adjustment frequency
    header[6] = char(10);  // phase lag
    header[7] = char(100); // sampling frequency
    header[8] = char(1);   // sample points
    header[9] = char(kFluorescenceDrive);
    header[10] = char(kSecondDrive);
    header[11] = char(0); // maker
    header[12] = char(kCodeFrequency);
    return header;
}

} // namespace

BoardSim::BoardSim(const BoardSimConfig &config) : m_config(config)
{
    for (int board = 0; board < kBoards; ++board)
        m_parsers[board].setRcvIntDataBuffer(m_parserWords[board], kFrameWords);
    m_temperatureTenths = config.ambientTenths;

    // Parameter blocks before the link writes any, as a board leaves the factory: step counts of its motors in
    // the hundreds and thousands, unit gains, the usual light-source drive levels, no board flags.
    const QVector<int32_t> testMotors = packedBytes(testMotorBlock());
    m_stored[Key{kTestBoard, kCmdMotor, 0}] = testMotors;
    m_stored[Key{kTestBoard, kCmdMotor, 1}] = testMotors;
    m_stored[Key{kTestBoard, kCmdMotor, 2}] = packedBytes(secondMotorBlock());
    m_stored[Key{kControlBoard, kCmdMotor, 0}] = {3200, 1600, 800, 400, 200, 1200, 600, 50, 100, 20};
    m_stored[Key{kTestBoard, kCmdConsistency, 0}] = packedBytes(constantHeader());
    QVector<int32_t> constants = filled(kConstantsReplyWords, kUnitGain);
    constants[2] = kGoldDrive;
    constants[4] = 1600; // motor steps
    constants[5] = 20;   // the three pre-delays
    constants[6] = 20;
    constants[7] = 10;
    constants[8] = 0x0101; // both light sources of type 1
    constants[9] = 4;      // scan step
    constants[10] = 0;     // configuration flags
    // The marked form of words 11..13: both C/T divisors 1.0, no dual-code delay.
    constants[11] = kMarkedUnitDivisor;
    constants[12] = kMarkedUnitDivisor;
    constants[13] = 0;
    m_stored[Key{kTestBoard, kCmdConsistency, 1}] = constants;
    m_stored[Key{kTestBoard, kCmdConsistency, 2}] = filled(4 * kGainArrayLength, kUnitGain);
    m_stored[Key{kTestBoard, kCmdBoardInfo, 0}] = filled(8, 0);
    m_stored[Key{kTestBoard, kCmdTemperature, 2}] = {10000, 10, 0, 600, 2000}; // P 10, I 0.01, D 0, 0.6, 2.0
}

BoardSimConfig BoardSim::config() const
{
    QMutexLocker lock(&m_mutex);
    return m_config;
}

void BoardSim::setConfig(const BoardSimConfig &config)
{
    QMutexLocker lock(&m_mutex);
    m_config = config;
}

void BoardSim::setScenario(SimScenario scenario, int testLine)
{
    QMutexLocker lock(&m_mutex);
    m_config.curve.scenario = scenario;
    m_config.curve.testLine = testLine;
}

void BoardSim::setLinePositions(const std::array<int32_t, kSimLines> &positions)
{
    QMutexLocker lock(&m_mutex);
    m_config.curve.linePositions = positions;
}

void BoardSim::setCardIndex(int32_t index)
{
    QMutexLocker lock(&m_mutex);
    m_config.cardIndex = index;
}

void BoardSim::queueLineValues(const std::array<int32_t, kSimLines> &values)
{
    QMutexLocker lock(&m_mutex);
    m_lineValues.append(values);
}

void BoardSim::setCalibrationCard(const QByteArray &record)
{
    QMutexLocker lock(&m_mutex);
    m_calibrationCard = record;
}

void BoardSim::setParameterBlock(int board, int cmd, int id, const QVector<int32_t> &words)
{
    QMutexLocker lock(&m_mutex);
    m_stored[Key{board, cmd, id}] = words;
}

QVector<int32_t> BoardSim::parameterBlock(int board, int cmd, int id) const
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_stored.find(Key{board, cmd, id});
    return found == m_stored.end() ? QVector<int32_t>() : found->second;
}

void BoardSim::setForgetsWrites(int writeCmd, bool forgets)
{
    QMutexLocker lock(&m_mutex);
    m_forgetfulWrites.removeAll(writeCmd);
    if (forgets)
        m_forgetfulWrites.append(writeCmd);
}

void BoardSim::dropScanFrame(int index, int times)
{
    QMutexLocker lock(&m_mutex);
    m_drop = Fault{index, times};
}

void BoardSim::corruptScanFrameChecksum(int index, int times)
{
    QMutexLocker lock(&m_mutex);
    m_corrupt = Fault{index, times};
}

void BoardSim::setSilent(bool silent)
{
    QMutexLocker lock(&m_mutex);
    m_silent = silent;
}

bool BoardSim::silent() const
{
    QMutexLocker lock(&m_mutex);
    return m_silent;
}

void BoardSim::setNoCard(bool noCard)
{
    QMutexLocker lock(&m_mutex);
    m_noCard = noCard;
}

void BoardSim::clearFaults()
{
    QMutexLocker lock(&m_mutex);
    m_drop = Fault();
    m_corrupt = Fault();
    m_silent = false;
    m_noCard = false;
    m_forgetfulWrites.clear();
}

// The logs grow in place in the serving thread. A copy that shared their array would let the serving thread
// append into it once the caller has dropped its copy, unordered with the caller's reads (the check that no copy
// is left is relaxed): each caller gets an array of its own.
QVector<SimCommand> BoardSim::receivedCommands() const
{
    QMutexLocker lock(&m_mutex);
    return QVector<SimCommand>(m_received.cbegin(), m_received.cend());
}

void BoardSim::clearReceived()
{
    QMutexLocker lock(&m_mutex);
    m_received.clear();
    m_frames.clear();
}

QVector<SimFrame> BoardSim::receivedFrames() const
{
    QMutexLocker lock(&m_mutex);
    return QVector<SimFrame>(m_frames.cbegin(), m_frames.cend());
}

int BoardSim::startCount(int board) const
{
    QMutexLocker lock(&m_mutex);
    return (board >= 0 && board < kBoards) ? m_starts[board] : 0;
}

bool BoardSim::isHeating() const
{
    QMutexLocker lock(&m_mutex);
    return m_heating;
}

int32_t BoardSim::targetTenths() const
{
    QMutexLocker lock(&m_mutex);
    return m_targetTenths;
}

int BoardSim::commandCount(int cmd) const
{
    QMutexLocker lock(&m_mutex);
    return int(std::count_if(m_received.cbegin(), m_received.cend(),
                             [cmd](const SimCommand &command) { return command.cmd == cmd; }));
}

int BoardSim::actionCount(int action) const
{
    QMutexLocker lock(&m_mutex);
    return int(std::count_if(m_received.cbegin(), m_received.cend(), [action](const SimCommand &command) {
        return command.board == kTestBoard && command.cmd == kCmdAction && command.words.value(0) == action;
    }));
}

int BoardSim::scansSent() const
{
    QMutexLocker lock(&m_mutex);
    return m_scansSent;
}

SimCurve BoardSim::lastScan() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastScan;
}

int32_t BoardSim::temperatureTenths() const
{
    QMutexLocker lock(&m_mutex);
    return m_temperatureTenths;
}

void BoardSim::receiveFrame(const can_frame &frame, const FrameSink &out)
{
    QMutexLocker lock(&m_mutex);
    const canid_t *found = std::find(std::begin(kCommandId), std::end(kCommandId), frame.can_id);
    if (found == std::end(kCommandId))
        return;
    const int board = int(found - std::begin(kCommandId));
    if (m_loader.takesFrame(frame)) {
        m_loader.receive(frame, out, SimFirmwareLoader::Clock::now());
        return;
    }
    IINP &parser = m_parsers[board];
    const int len = std::min<int>(frame.can_dlc, CAN_MAX_DLEN);
    appendBounded(m_frames, SimFrame{frame.can_id, QByteArray(reinterpret_cast<const char *>(frame.data), len)});
    for (int i = 0; i < len; ++i) {
        parser.Advance(frame.data[i]);
        const IINPState_Ex &state = parser.state();
        if (state.nState == IINP::kFrameComplete && state.bValid == 1)
            handleCommand(board, state, m_parserWords[board], out);
    }
}

void BoardSim::holdScans(bool hold)
{
    QMutexLocker lock(&m_mutex);
    m_scansHeld = hold;
}

void BoardSim::requestFromOutside(OutsideRequest request)
{
    QMutexLocker lock(&m_mutex);
    m_outsideRequests.append(request);
}

void BoardSim::queueReport(int board, int cmd, int id, const QVector<int32_t> &words)
{
    QMutexLocker lock(&m_mutex);
    SimCommand report;
    report.board = board;
    report.cmd = cmd;
    report.id = id;
    report.words = words;
    m_queuedReports.append(report);
}

void BoardSim::serveOutsideRequests(const FrameSink &out)
{
    QMutexLocker lock(&m_mutex);
    for (const SimCommand &report : std::exchange(m_queuedReports, {})) {
        if (report.board >= 0 && report.board < kBoards)
            reply(out, report.board, report.cmd, report.id, report.words);
    }
    if (!m_scansHeld) {
        for (const SimCurve &scan : std::exchange(m_heldScans, {})) {
            m_lastScan = scan;
            endMeasurement(out);
        }
    }
    const QVector<OutsideRequest> requests = std::exchange(m_outsideRequests, {});
    for (const OutsideRequest request : requests) {
        switch (request) {
        case OutsideRequest::CassetteIn:
        case OutsideRequest::DevelopedCassetteIn:
        case OutsideRequest::CassetteOut:
            m_noCard = request == OutsideRequest::CassetteOut;
            m_developed = request == OutsideRequest::DevelopedCassetteIn;
            m_developLeft = m_config.developSeconds;
            reply(out, kTestBoard, kCmdMicroSwitch, 0, {m_noCard ? 0 : 1});
            break;
        case OutsideRequest::Measure:
            measure({kActionMeasure}, out);
            break;
        }
    }
}

void BoardSim::tick(const FrameSink &out)
{
    QMutexLocker lock(&m_mutex);
    if (m_heating) {
        const int32_t step = std::clamp(m_targetTenths - m_temperatureTenths, -kHeatStepTenths, kHeatStepTenths);
        m_temperatureTenths += step;
        if (!m_silent)
            sendTemperatureReport(out);
    }
    if (m_incubationLeft > 0 && --m_incubationLeft == 0 && !m_silent)
        reply(out, kTestBoard, kCmdBusy, 0, {0});
    if (!m_developed && m_developLeft > 0 && --m_developLeft == 0)
        m_developed = true;
    if (m_motorLoadReports && !m_silent)
        sendMotorLoad(out);
}

bool BoardSim::sendReport(int board, int cmd, int id, const QVector<int32_t> &words, const FrameSink &out)
{
    QMutexLocker lock(&m_mutex);
    if (board < 0 || board >= kBoards)
        return false;
    return reply(out, board, cmd, id, words);
}

void BoardSim::setFirmwareLoaderFaults(const SimLoaderFaults &faults)
{
    QMutexLocker lock(&m_mutex);
    m_loader.setFaults(faults);
}

void BoardSim::serviceFirmwareLoader(const FrameSink &out)
{
    QMutexLocker lock(&m_mutex);
    m_loader.service(out, SimFirmwareLoader::Clock::now());
}

int BoardSim::firmwareLoaderDueMs() const
{
    QMutexLocker lock(&m_mutex);
    return m_loader.msUntilDue(SimFirmwareLoader::Clock::now());
}

SimFirmwareLoader BoardSim::firmwareLoader() const
{
    QMutexLocker lock(&m_mutex);
    return m_loader;
}

void BoardSim::handleCommand(int board, const IINPState_Ex &state, const int32_t *words, const FrameSink &out)
{
    SimCommand command;
    command.board = board;
    command.cmd = state.nCmd;
    command.id = state.nID;
    const int count = std::clamp<int>(state.nDataLen, 0, kFrameWords);
    command.words = QVector<int32_t>(words, words + count);
    command.canId = kCommandId[board];
    appendBounded(m_received, command);
    if (m_silent)
        return;

    const int id = state.nID;
    switch (state.nCmd) {
    case kCmdAction:
        if (board == kTestBoard)
            handleAction(command.words, out);
        break;
    case kCmdState:
        reply(out, kTestBoard, kCmdState, 0, packText(m_config.versionText, kStateTextBytes));
        break;
    case kCmdSelfCheck: // id names the board that checks itself
        reply(out, (id >= 0 && id < kBoards) ? id : kTestBoard, kCmdSelfCheck, id, {kSelfCheckHealthy});
        break;
    case kCmdHardware:
        reply(out, kTestBoard, kCmdHardware, 0, packText(m_config.hardwareText, kHardwareTextBytes));
        break;
    case kCmdMotor:
        if (board == kControlBoard)
            reply(out, kControlBoard, kCmdMotor, 0, m_stored[Key{kControlBoard, kCmdMotor, 0}]);
        else if (id >= 0 && id <= 2)
            reply(out, kTestBoard, kCmdMotor, id, m_stored[Key{kTestBoard, kCmdMotor, id}]);
        break;
    case kCmdWriteMotor:
        if (board == kControlBoard && id == kMotorBlockExId)
            takeParameterWrite(kCmdWriteMotor, Key{kTestBoard, kCmdMotor, kMotorBlockExId}, command.words);
        else if (board == kControlBoard)
            takeParameterWrite(kCmdWriteMotor, Key{kControlBoard, kCmdMotor, 0}, command.words);
        else if (id >= 0 && id <= 2)
            takeParameterWrite(kCmdWriteMotor, Key{kTestBoard, kCmdMotor, id}, command.words);
        break;
    case kCmdMotorDebug:
        moveMotor(board, command.words, out);
        break;
    case kCmdCodeInfo:
        if (board == kTestBoard)
            sendCodeText(out);
        break;
    case kCmdMotorLoad:
        if (board == kTestBoard)
            m_motorLoadReports = command.words.value(0) != 0;
        break;
    case kCmdConsistency:
        if (id == 0) {
            reply(out, kTestBoard, kCmdConsistency, 0, m_stored[Key{kTestBoard, kCmdConsistency, 0}]);
            reply(out, kTestBoard, kCmdConsistency, 1, m_stored[Key{kTestBoard, kCmdConsistency, 1}]);
        } else if (id == 1) {
            reply(out, kTestBoard, kCmdConsistency, 2, m_stored[Key{kTestBoard, kCmdConsistency, 2}]);
        }
        break;
    case kCmdWriteConsistency:
        if (id == 0)
            takeConstantsWrite(command.words);
        else if (id == 1) // the four gain arrays, read back as consistency reply 2
            takeParameterWrite(kCmdWriteConsistency, Key{kTestBoard, kCmdConsistency, 2}, command.words);
        break;
    case kCmdBoardInfo:
        if (id == 1)
            reply(out, kTestBoard, kCmdBoardInfo, 0, m_stored[Key{kTestBoard, kCmdBoardInfo, 0}]);
        else if (id == 0)
            takeParameterWrite(kCmdBoardInfo, Key{kTestBoard, kCmdBoardInfo, 0}, command.words);
        break;
    case kCmdTemperature:
        if (id == 0) {
            m_heating = command.words.value(0) != 0;
            m_targetTenths = command.words.value(1);
            if (m_heating)
                sendTemperatureReport(out);
            else // the temperature-control board confirms that heating is off
                reply(out, kTemperatureBoard, kCmdTemperature, 0, {m_temperatureTenths, m_temperatureTenths, 0});
        } else if (id == 1) {
            sendPidValues(out);
        } else if (id == 2) {
            m_stored[Key{kTestBoard, kCmdTemperature, 2}] = command.words.mid(0, kPidWords);
            sendPidValues(out);
        }
        break;
    case kCmdReadCard:
        sendCalibrationCard(out);
        break;
    case kCmdWriteCard:
        if (board == kTestBoard)
            takeCardWrite(id, command.words, out);
        break;
    case kCmdUpdateRom:
        reply(out, board, kCmdUpdateRom, kUpdateRomReplyId, {});
        m_loader.start(board, SimFirmwareLoader::Clock::now());
        break;
    case kCmdStart: // the board (re)starts: no card run is under way any more
        ++m_starts[board];
        if (board == kTestBoard)
            m_incubationLeft = 0;
        break;
    default:
        break;
    }
}

void BoardSim::handleAction(const QVector<int32_t> &words, const FrameSink &out)
{
    switch (words.value(0)) {
    case kActionMeasure:
        measure(words, out);
        break;
    case kActionResendScan:
        if (m_haveScan && !m_noCard)
            sendScan(out);
        break;
    case kActionReadCode:
        reply(out, kTestBoard, kCmdRunEvent, 0, {kRunEventCodeReader});
        if (!m_config.codeReaderPolled && !m_config.codeText.isEmpty())
            sendCodeText(out);
        break;
    case kActionCardOut:
        m_incubationLeft = 0;
        reply(out, kTestBoard, kCmdMicroSwitch, 0, {0});
        reply(out, kTestBoard, kCmdRunEvent, 0, {0});
        break;
    case kActionTakeIn:
        reply(out, kTestBoard, kCmdMicroSwitch, 0, {m_noCard ? 0 : 1});
        if (!m_noCard) // the warmth of the incubation runs the sample up the strip
            m_developed = true;
        if (!m_noCard && m_config.incubationSeconds > 0) {
            m_incubationLeft = m_config.incubationSeconds;
            reply(out, kTestBoard, kCmdBusy, 0, {1});
        }
        break;
    default:
        break;
    }
}

void BoardSim::measure(const QVector<int32_t> &words, const FrameSink &out)
{
    // With the slot empty the cassette switch stays open: the read is refused before any run starts.
    if (m_noCard) {
        reply(out, kTestBoard, kCmdMicroSwitch, 0, {kSwitchNotClosed});
        return;
    }
    SimCurveSpec spec = m_config.curve;
    constexpr int kLineTypeWord = 6;
    constexpr int kFirstPositionWord = 7;
    constexpr int kLineTypes = 5; // line type t: a card of t + 2 lines
    if (m_config.followCommandPositions && words.size() >= kFirstPositionWord + kSimLines) {
        std::array<int32_t, kSimLines> commanded{};
        // A known line type bounds the lines: the positions after them are not lines (a curve-reversal
        // shift turns their 0 into 13).
        const int32_t lineType = words[kLineTypeWord];
        const int lines = (lineType >= 0 && lineType < kLineTypes) ? int(lineType) + 2 : kSimLines;
        std::copy_n(words.cbegin() + kFirstPositionWord, lines, commanded.begin());
        if (std::any_of(commanded.cbegin(), commanded.cend(), [](int32_t position) { return position != 0; }))
            spec.linePositions = commanded;
    }
    spec.developed = m_developed;
    m_lastScan = makeSimulatedCurve(spec);
    if (!m_lineValues.isEmpty())
        m_lastScan.lineValues = m_lineValues.takeFirst();
    m_haveScan = true;
    if (m_config.measureReportsStart)
        reply(out, kTestBoard, kCmdRunEvent, 0, {1});
    if (m_scansHeld)
        m_heldScans.append(m_lastScan);
    else
        endMeasurement(out);
}

void BoardSim::endMeasurement(const FrameSink &out)
{
    sendScan(out);
    reply(out, kTestBoard, kCmdRunEvent, 0, {0});
}

void BoardSim::sendScan(const FrameSink &out)
{
    for (int frame = 0; frame < kScanDataFrames; ++frame) {
        QVector<int32_t> words;
        const int first = frame * kFrameWords;
        if (first < kSimCurvePoints) {
            const int end = std::min(first + kFrameWords, kSimCurvePoints);
            words = QVector<int32_t>(m_lastScan.points.cbegin() + first, m_lastScan.points.cbegin() + end);
        } else {
            words = {m_config.cardIndex};
        }
        if (takeFault(m_drop, frame))
            continue;
        reply(out, kTestBoard, kCmdScanData, frame, words, takeFault(m_corrupt, frame));
    }
    QVector<int32_t> lines(m_lastScan.positions.cbegin(), m_lastScan.positions.cend());
    lines += QVector<int32_t>(m_lastScan.lineValues.cbegin(), m_lastScan.lineValues.cend());
    if (!takeFault(m_drop, kLinePositionFrame))
        reply(out, kTestBoard, kCmdLinePositions, 0, lines, takeFault(m_corrupt, kLinePositionFrame));
    ++m_scansSent;
}

void BoardSim::sendTemperatureReport(const FrameSink &out)
{
    reply(out, kTemperatureBoard, kCmdTemperature, 0, {m_temperatureTenths, m_temperatureTenths, 1});
}

void BoardSim::takeParameterWrite(int writeCmd, const Key &key, const QVector<int32_t> &words)
{
    if (!m_forgetfulWrites.contains(writeCmd))
        m_stored[key] = words;
}

// The whole constant block (write id 0), kept where the reads take it from: the 28-byte head of reply 0, the
// words of reply 1 and the first five entries of each gain array of reply 2. Gains travel in thousandths, but
// for the head's first, a float.
void BoardSim::takeConstantsWrite(const QVector<int32_t> &words)
{
    if (m_forgetfulWrites.contains(kCmdWriteConsistency) || words.size() < kConstantsWriteWords)
        return;
    QVector<int32_t> &headWords = m_stored[Key{kTestBoard, kCmdConsistency, 0}];
    QByteArray head(kConstantHeadBytes, '\0');
    IINP::GetStructDataFromIINPLong(head.data(), headWords.constData(), head.size());
    // Head bytes 5..12 from words 1..7 and 9 of the write.
    const std::pair<int, int> headBytes[] = {{5, 1}, {6, 2}, {7, 3}, {8, 4}, {11, 5}, {9, 6}, {10, 7}, {12, 9}};
    for (const auto &[offset, word] : headBytes)
        head[offset] = char(words[word]);
    const float fluGain0 = float(words[8]) / float(kUnitGain);
    uint32_t bits = 0;
    std::memcpy(&bits, &fluGain0, sizeof bits);
    putU32(head, 0, bits);
    headWords = packedBytes(head);

    // Reply 1 from the write: the channel-0 gains and the settings, then gains 1..4 but gold ones 1..3, whose
    // place a board that marks its first divisor gives the divisors and the dual-code delay.
    QVector<int32_t> &constants = m_stored[Key{kTestBoard, kCmdConsistency, 1}];
    constants.resize(std::max(constants.size(), kConstantsReplyWords));
    const bool marked = (uint32_t(constants[11]) & 0xFF0000u) == kDivisorMarker;
    const int settings[] = {10, 13, 11, 12, 14, 15, 16, 17, 18, 19, 20};
    for (int i = 0; i < int(std::size(settings)); ++i)
        constants[i] = words[settings[i]];
    for (int i = 0; i < 3; ++i)
        constants[11 + i] = words[marked ? 37 + i : 21 + i];
    constants[14] = words[24];
    for (int k = 0; k < 4; ++k) {
        constants[15 + k] = words[29 + k]; // fluorescence
        constants[19 + k] = words[25 + k]; // gold consistency
        constants[23 + k] = words[33 + k]; // fluorescence consistency
    }

    // The gain arrays: gold, gold consistency, fluorescence, fluorescence consistency; channel 0 of each from the
    // head of the write, 1..4 from its arrays.
    QVector<int32_t> &arrays = m_stored[Key{kTestBoard, kCmdConsistency, 2}];
    arrays.resize(std::max(arrays.size(), 4 * kGainArrayLength));
    const int channel0[] = {12, 13, 8, 10};
    const int channels1to4[] = {21, 25, 29, 33};
    for (int a = 0; a < 4; ++a) {
        arrays[a * kGainArrayLength] = words[channel0[a]];
        for (int k = 1; k <= 4; ++k)
            arrays[a * kGainArrayLength + k] = words[channels1to4[a] + k - 1];
    }
}

// A debug move: the motor moves at once; the answer echoes the move's sequence number, then the motor and
// its new position (low 16 bits).
void BoardSim::moveMotor(int board, const QVector<int32_t> &words, const FrameSink &out)
{
    const int32_t motor = words.value(0);
    int32_t &position = m_motorPositions[motor];
    position += words.value(1);
    reply(out, board, kCmdMotorDebug, 0, {words.value(2), motor, position & 0xFFFF});
}

// The code reader's answer: the byte count, then the bytes packed three to a word.
void BoardSim::sendCodeText(const FrameSink &out)
{
    const QByteArray text = m_config.codeText.left(3 * (kFrameWords - 1));
    QVector<int32_t> words{int32_t(text.size())};
    words += packText(text, text.size() + 1).mid(0, IINP::packedWordCount(text.size()));
    reply(out, kTestBoard, kCmdCodeInfo, 0, words);
}

// A load sample of each board: the control board's in words 0, 2 and 3, the test board's in word 0.
void BoardSim::sendMotorLoad(const FrameSink &out)
{
    ++m_motorLoadSample;
    reply(out, kControlBoard, kCmdMotorLoad, 0, {m_motorLoadSample, 0, 2 * m_motorLoadSample, 3 * m_motorLoadSample});
    reply(out, kTestBoard, kCmdMotorLoad, 0, {m_motorLoadSample});
}

void BoardSim::sendPidValues(const FrameSink &out)
{
    QVector<int32_t> words = m_stored[Key{kTestBoard, kCmdTemperature, 2}];
    words.resize(kPidReplyWords - 2);
    words << kNoValue << kNoValue;
    reply(out, kTemperatureBoard, kCmdTemperature, kPidReplyId, words);
}

void BoardSim::sendCalibrationCard(const FrameSink &out)
{
    if (m_calibrationCard.size() != kCalibrationRecordBytes) {
        reply(out, kTestBoard, kCmdReadCard, kCardIdEnd, {});
        return;
    }
    QVector<int32_t> packed(IINP::packedWordCount(kCalibrationRecordBytes));
    IINP::GetIINPLongFromStructData(packed.data(), m_calibrationCard.constData(), kCalibrationRecordBytes);
    for (int frame = 0; frame < kCalibrationFrames; ++frame)
        reply(out, kTestBoard, kCmdReadCard, frame, packed.mid(frame * kFrameWords, kFrameWords));
}

// The frames of one card write may come in any order; frame 0 starts a new write. Once all 23 are in, the
// record is the card in the reader.
void BoardSim::takeCardWrite(int id, const QVector<int32_t> &words, const FrameSink &out)
{
    if (id < 0 || id >= kCalibrationFrames)
        return;
    const int packedWords = IINP::packedWordCount(kCalibrationRecordBytes);
    if (id == 0 || m_cardWrite.size() != packedWords) {
        m_cardWrite = QVector<int32_t>(packedWords, 0);
        m_cardWriteFrames = 0;
    }
    const int first = id * kFrameWords;
    for (int k = 0; k < words.size() && first + k < packedWords; ++k)
        m_cardWrite[first + k] = words[k];
    m_cardWriteFrames |= 1u << id;
    if (m_cardWriteFrames != (1u << kCalibrationFrames) - 1)
        return;
    m_calibrationCard = QByteArray(kCalibrationRecordBytes, '\0');
    IINP::GetStructDataFromIINPLong(m_calibrationCard.data(), m_cardWrite.constData(), kCalibrationRecordBytes);
    m_cardWrite.clear();
    m_cardWriteFrames = 0;
    reply(out, kTestBoard, kCmdWriteCard, 0, {kCardWriteDone});
}

template <typename T> void BoardSim::appendBounded(QVector<T> &log, const T &entry)
{
    if (log.size() >= kLogLimit)
        log.remove(0, kLogLimit / 4);
    log.append(entry);
}

bool BoardSim::reply(const FrameSink &out, int board, int cmd, int id, const QVector<int32_t> &words, bool badChecksum)
{
    char bytes[IINP::kShortMaxBytes];
    const int len = IINP::IINP_PacketChecked(bytes, cmd, id, words.constData(), words.size());
    if (len == 0)
        return false;
    if (badChecksum) { // still a checksum byte, but one that does not match
        const auto checksum = static_cast<uint8_t>(bytes[len - 1]);
        bytes[len - 1] = static_cast<char>(0x80 | ((checksum + 1) & 0x3F));
    }
    for (int offset = 0; offset < len; offset += CAN_MAX_DLEN) {
        can_frame frame{};
        frame.can_id = kReplyId[board];
        frame.can_dlc = static_cast<__u8>(std::min(CAN_MAX_DLEN, len - offset));
        std::memcpy(frame.data, bytes + offset, frame.can_dlc);
        if (!out(frame))
            return false;
    }
    return true;
}

bool BoardSim::takeFault(Fault &fault, int index)
{
    if (fault.index != index || fault.remaining == 0)
        return false;
    if (fault.remaining > 0)
        --fault.remaining;
    return true;
}

// Text of the state and hardware replies: a zero-padded field of `bytes` bytes packed three to a word.
QVector<int32_t> BoardSim::packText(const QByteArray &text, int bytes)
{
    QByteArray field = text.left(bytes - 1);
    field.append(QByteArray(bytes - field.size(), '\0'));
    QVector<int32_t> words(IINP::packedWordCount(bytes));
    IINP::GetIINPLongFromStructData(words.data(), field.constData(), bytes);
    return words;
}
