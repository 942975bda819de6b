#pragma once

#include "core/calibrationstructhelper.h"
#include "core/dataengine.h"
#include "core/qcinfo.h"
#include "core/testrecord.h"
#include "core/userinfo.h"

#include <QMutex>
#include <QString>

#include <atomic>
#include <cstdint>

// Process-wide objects, all defined in globals.cpp so that their construction order before `main` is the
// order of that file (and destruction at exit the reverse). None is ever replaced by a new object, so a
// pointer to any of them stays valid for the whole process. How each that more than one thread touches is
// guarded is tabled in core/readme.md.

// Nations of the identity-card reader, UTF-8, in the order of their codes 1..56. Constant data: readable
// before any other global is built.
constexpr int kNationCount = 56;
extern const char *const g_Nations[kNationCount];
// The nation of an identity card's code (decimal 1..56); any other code gives the first entry.
QString nationName(int code);

// The data engine.
extern CDataEngine g_DataEngine;

// The board's busy state as the debug screen and the CAN reply handler share it: kBusyTransportMode while
// the transport-mode move sequence runs, 0 when idle; and whether the control board is making a transport
// move (1) or not (0). Written by the debug screen (user-interface thread) to start the sequence and by
// the reply handler (CAN parser thread) as it advances.
constexpr int32_t kBusyTransportMode = 17;
extern std::atomic<int32_t> g_nBusyMode;
extern std::atomic<uint8_t> g_bTransportMoving;

// Receive ring of the host link's program update, between the polling thread and the update loop.
extern QMutex g_hostRingMutex;

// Judgement names of the running item, per result line (15-byte GBK texts of the calibration record).
extern QString g_CurResultNames[kResultsPerCard][kResultNamesPerLine];

// Calibration records (each guarded by its own lock, see CalibrationStructHelper):
// the record looked up for a scanned item and batch (the code readers, then copied into g_EntireParams),
extern CalibrationStructHelper g_EntireParamsTemp;
// the selected item's record,
extern CalibrationStructHelper g_EntireParams;
// the running test's record, assigned from g_EntireParams when a test starts.
extern CalibrationStructHelper g_EntireParamsOut;

// The QC information of the quality-control screens; read and written only under g_qcInfoMutex (the
// scanner's timer thread writes it while the screens read it).
extern _QC_Info g_qcInfo;
extern QMutex g_qcInfoMutex;

// Results of the current test by card (g_DataEngine.data_CurMulCardTest) and result line. A measurement
// of a card overwrites its row; nothing clears a row between tests. Written by the user-interface thread
// under g_DataEngine.data_currentTestMutex, which the links take to copy a row out.
extern TestRecordStruct g_CurRecordInfo[kCardCount][kResultsPerCard];

// The last scan of each card. Its points (CurveData) are written by the user-interface thread under
// g_DataEngine.data_currentTestMutex, which the server link takes to copy them out.
extern CurveDataStruct g_CurveData[kCardCount];

// Display language: 0 Chinese, 1 English, 2 Italian, 3 Spanish, 4 Russian, 5 French, 6 Portuguese,
// 7 German, 8 Turkish, 9 Polish, 10 Greek, 11 Slovak, 12 Arabic, 13 Albanian, 14 Ukrainian,
// 15 Lithuanian, 16 Estonian, 17 Hungarian, 18 Romanian, 19 Slovenian, 20 Croatian, 21 Serbian,
// 22 Bulgarian, 23 Macedonian, 24 Finnish, 25 Danish, 26 Swedish, 27 the customer-specific translation.
// 0 before `main`; start-up sets it from "INIT/LANGUAGE" (1 when the key is absent).
extern std::atomic<int32_t> g_Language;

enum Language : int32_t
{
    kLanguageChinese = 0,
    kLanguageEnglish = 1,
    kLanguageCustomer = 27,
};

// The logged-in account: every construction of the main window sets the default account "admin", the login
// screen replaces it. User-interface thread only: a worker is handed what it needs of it (the import worker the
// preset bit, with its message).
extern UserInfo g_curUser;

// The desktop is at least 800 x 600: set once by `main` before the first main window; screens choose their
// layout by it.
extern bool g_bLargeScreen;

// 1 while an update dialog exists (from the end of its construction to its destruction), else 0: the Tools
// page opens a dialog of its own for a board update only while none is open. User-interface thread.
extern uint8_t g_bUpdateDlgOpen;

// The cloud host resolves over the system's wired network: the network check sets it from its thread, the
// status bar reads it.
extern std::atomic<uint8_t> g_netOK;
