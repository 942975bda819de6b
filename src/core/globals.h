#pragma once

#include "core/dataengine.h"
#include "core/testrecord.h"

#include <QString>

#include <cstdint>

// Process-wide objects, all defined in globals.cpp so that their construction order before `main` is the
// order of that file (and destruction at exit the reverse). None is ever replaced by a new object, so a
// pointer to any of them stays valid for the whole process. They are shared by every thread without a lock
// unless a member says otherwise (see CDataEngine).

// The data engine.
extern CDataEngine g_DataEngine;

// Judgement names of the running item, per result line (15-byte GBK texts of the calibration record).
extern QString g_CurResultNames[kResultsPerCard][kResultNamesPerLine];

// Results of the current test by card (g_DataEngine.data_CurMulCardTest) and result line. A measurement
// of a card overwrites its row; nothing clears a row between tests.
extern TestRecordStruct g_CurRecordInfo[kCardCount][kResultsPerCard];

// The last scan of each card.
extern CurveDataStruct g_CurveData[kCardCount];

// Display language: 0 Chinese, 1 English, 2 Italian, 3 Spanish, 4 Russian, 5 French, 6 Portuguese,
// 7 German, 8 Turkish, 9 Polish, 10 Greek, 11 Slovak, 12 Arabic, 13 Albanian, 14 Ukrainian,
// 15 Lithuanian, 16 Estonian, 17 Hungarian, 18 Romanian, 19 Slovenian, 20 Croatian, 21 Serbian,
// 22 Bulgarian, 23 Macedonian, 24 Finnish, 25 Danish, 26 Swedish, 27 the customer-specific translation.
// 0 before `main`; start-up sets it from "INIT/LANGUAGE" (1 when the key is absent).
extern int32_t g_Language;

enum Language : int32_t
{
    kLanguageChinese = 0,
    kLanguageEnglish = 1,
    kLanguageCustomer = 27,
};
