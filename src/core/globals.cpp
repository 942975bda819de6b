#include "globals.h"

// Construction order before `main` is the order below; keep new globals in their place in it.

int32_t g_Language = 0;

CDataEngine g_DataEngine;

QString g_CurResultNames[kResultsPerCard][kResultNamesPerLine];

TestRecordStruct g_CurRecordInfo[kCardCount][kResultsPerCard];

CurveDataStruct g_CurveData[kCardCount];
