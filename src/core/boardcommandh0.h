#pragma once

// The command set of the serial-attached "H0" measurement board (hostlink/comobject_h0.h). Its frames are
// extended IINP frames, always with frame id 0 from the reader. Plain constants; any thread.

namespace h0cmd {

// Commands to the board.
constexpr int CMD_H0_ACTION_SCAN = 200;
constexpr int CMD_H0_CHECK_STATE = 204; // also the board's reply with its state

// Replies from the board.
constexpr int CMD_H0_SOURCE_DATA = 201; // a data frame of the scan (multi-frame: id k at word 1023 k)
constexpr int CMD_ALGRET_INFO = 202;    // the line positions and values the board found
constexpr int CMD_H0_MICROSWITCH_INFO = 203;
constexpr int CMD_H0_ERROR_INFO = 205;

// Words of command 200: a test, and a C/T position test.
constexpr int kActionWords = 8;
constexpr int kCtPositionWords = 43;
// The block the words are taken from.
constexpr int kActionBlockWords = 64;

// Kinds (lparam of message 200).
constexpr int kKindSelectedItem = 0; // g_EntireParams
constexpr int kKindRunningTest = 1;  // g_EntireParamsOut
constexpr int kKindCtPositionTest = 2;

// Action codes the link or the main window use.
constexpr int kActionMeasure = 15;
constexpr int kActionCardOut = 20;

} // namespace h0cmd
