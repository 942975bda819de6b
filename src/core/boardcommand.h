#pragma once

#include <QVector>

#include <cstdint>
#include <utility>

// The commands of the measurement boards as values: which board, which IINP command code and frame id, and
// the data words. The data engine's builders (CDataEngine, core/dataengine.h) fill them from its members;
// the CAN link (boardlink/canobject.h) frames and sends them. Plain values; any thread.

namespace boardcmd {

// Board targets (the `type` of CanObject::sendData).
constexpr int kTestBoard = 0;
constexpr int kTemperatureBoard = 1;
constexpr int kControlBoard = 2;

// Command codes; a board answers a command with the same code.
constexpr int CMD_ACTION_SCAN = 0;
constexpr int CMD_TEST_DATA = 1;
constexpr int CMD_700CODE_DATA = 2;
constexpr int CMD_SET_MOTOR_PARAMS = 3;
constexpr int CMD_GET_MOTOR_PARAMS = 4;
constexpr int CMD_SET_CONSISTANCE_PARAMS = 5;
constexpr int CMD_GET_CONSISTANCE_PARAMS = 6;
constexpr int CMD_MICROSWITCH_INFO = 9;
constexpr int CMD_SELF_CHECK_INFO = 10;
constexpr int CMD_RESPOND_UP0 = 11;
constexpr int CMD_WRITE_SD = 12;
constexpr int CMD_READ_SD = 13;
constexpr int CMD_MOTOR_DEBUG = 14;
constexpr int CMD_CHECK_STATE = 15;
constexpr int CMD_SELF_TEST = 17;
constexpr int CMD_TURN_TABLE = 18;
constexpr int CMD_ADD_CARD = 19;
constexpr int CMD_ZERO_CALI = 20;
constexpr int CMD_DROP_CARD = 21;
constexpr int CMD_MOTOR_LOAD_TEST = 22;
constexpr int CMD_CODE_INFO = 23;
constexpr int CMD_TEM_CTRL = 26;
constexpr int CMD_CHECK_HARDWARE = 27;
constexpr int CMD_ALGRET_INFO = 30; // also the re-calibration curve sent to the board
constexpr int CMD_ITEM_FLAG = 31;
constexpr int CMD_BUSY_STATE = 32;
constexpr int CMD_UPDATE_ROM = 34;
constexpr int CMD_BOARD_INFO = 35;
constexpr int CMD_MOTOR_LOAD = 36;
constexpr int CMD_START = 41;

// Frame id of the firmware-update request.
constexpr int kUpdateRomId = 63;

// The action command (command 0): its length and the action codes in word 0.
constexpr int kActionWords = 43;
constexpr int kActionMeasure = 15;     // read the card: scan curve and line positions
constexpr int kActionResendCurve = 16; // send the last scan curve again
constexpr int kActionReadCode = 17;    // read the cassette's code
constexpr int kActionResendCode = 18;  // send the last code-strip curve again
constexpr int kActionCardOut = 20;     // abandon the test, the cassette leaves
constexpr int kActionTakeCardIn = 22;  // take the card in and count its incubation down

// Parameter sets of the action command (lparam of message 0).
constexpr int kParamsSelectedItem = 0;            // g_EntireParams
constexpr int kParamsRunningTest = 1;             // g_EntireParamsOut
constexpr int kParamsCtPositionTest = 2;          // the C/T position screen's test row
constexpr int kParamsSelectedItemMicroSwitch = 3; // as 0, with the micro-switch setting in word 5

// Curve reversal: shifted C/T positions are raised by this many points and capped at the curve's end.
constexpr uint32_t kCurveReversalShift = 13;
constexpr uint32_t kCurveReversalCap = 350;

// The 4096-byte calibration record written to a card: 1366 packed words, 62 to a frame (ids 0..21) and
// the last 2 words in frame 22.
constexpr int kCardWriteFrames = 23;
// The re-calibration curve: 350 points, 62 to a frame (ids 0..4, id 5 the last 40), then id 6 with the
// line type and the six C/T positions.
constexpr int kReCaliCurveFrames = 7;

// The raw (not IINP) barcode-step command: its first byte, then the 16-bit step low byte first.
constexpr uint8_t kBarcodeStepLead = 0x21;

} // namespace boardcmd

// One board command: a short IINP frame of `cmd`, `id` and at most 62 data words (only the low 24 bits of
// each travel) for board `target`.
struct BoardCommand
{
    int target = boardcmd::kTestBoard;
    int cmd = 0;
    int id = 0;
    QVector<int32_t> words;

    static BoardCommand make(int target, int cmd, int id, QVector<int32_t> words = {})
    {
        return BoardCommand{target, cmd, id, std::move(words)};
    }
    bool operator==(const BoardCommand &other) const
    {
        return target == other.target && cmd == other.cmd && id == other.id && words == other.words;
    }
};

// Fixed point as the boards take it.
// A consistency constant in thousandths: the unsigned integer part of (value + 0.00001) x 1000, computed in
// double. As on the instrument's processor, a negative (or NaN) value gives 0 and a value beyond 32 bits
// gives 0xFFFFFFFF; the link sends the low 24 bits.
int32_t constantThousandths(float value);
// A PID value in thousandths / a temperature in tenths: the signed integer part of value x 1000 / value x
// 10 (single precision, as the values are kept), cut toward zero; out of the 32-bit range it saturates, NaN
// gives 0.
int32_t signedThousandths(float value);
int32_t signedTenths(float value);
