#pragma once

#include "customerscreens/pemzopageids.h"

// Where each customer screen sits in the main window's stack `stackedWidget_2`.
constexpr int kPemzoScreenCount = 34; // screens in the stack; page 35 reuses the screen of page 13

// One screen of the stack: its class, its stack index and the page id that shows it.
struct PemzoScreenSlot
{
    const char *screenClass;
    int stackIndex;
    int pageId;
};

// In stack order.
inline constexpr PemzoScreenSlot kPemzoScreens[kPemzoScreenCount] = {
    {"chooseItemWgt", 0, PEMZO_INTERFACE_CHOOSE_ITEM},
    {"connectInternet", 1, PEMZO_INTERFACE_CONNECT_INTERNET},
    {"homePageWgt", 2, PEMZO_INTERFACE_HOME},
    {"internetConnectionWgt", 3, PEMZO_INTERFACE_INTERNET_CONNECTION},
    {"itemSyncWgt", 4, PEMZO_INTERFACE_ITEM_SYNC},
    {"readyTestWgt", 5, PEMZO_INTERFACE_READY_TEST},
    {"scanQRWgt", 6, PEMZO_INTERFACE_SCAN_QR},
    {"scanTestInfoWgt", 7, PEMZO_INTERFACE_SCAN_TEST_INFO},
    {"screenLightWgt", 8, PEMZO_INTERFACE_SCREEN_LIGHT},
    {"selectItem", 9, PEMZO_INTERFACE_SELECT_ITEM},
    {"selectLanguageWgt", 10, PEMZO_INTERFACE_SELECT_LANGUAGE},
    {"selectWifiWgt", 11, PEMZO_INTERFACE_SELECT_WIFI},
    {"settingsWgt", 12, PEMZO_INTERFACE_SETTINGS},
    {"setupPrintWgt", 13, PEMZO_INTERFACE_SETUP_OPTIONS},
    {"signInCloudWgt", 14, PEMZO_INTERFACE_SIGN_IN},
    {"testResultWgt", 15, PEMZO_INTERFACE_TEST_RESULT},
    {"selectTestManually", 16, PEMZO_INTERFACE_SELECT_TEST},
    {"historyWgt", 17, PEMZO_INTERFACE_TEST_RECORDS},
    {"softwareUpdateWgt", 18, PEMZO_INTERFACE_SOFTWARE_UPDATE},
    {"updateWgt", 19, PEMZO_INTERFACE_UPDATE},
    {"insertThermometer", 20, PEMZO_QC_INTERFACE_INSERT_THERMOMETER},
    {"tempCheckWgt", 21, PEMZO_QC_INTERFACE_TEMP_CHECK},
    {"insertVerificationStripWgt", 22, PEMZO_QC_INTERFACE_INSERT_STRIP},
    {"qc_chooseTestTypeWgt", 23, PEMZO_QC_INTERFACE_CHOOSE_TYPE},
    {"qc_readyTestWgt", 24, PEMZO_QC_INTERFACE_READY_TEST},
    {"qc_testResultWgt", 25, PEMZO_QC_INTERFACE_TEST_RESULT},
    {"qc_historyWgt", 26, PEMZO_QC_INTERFACE_HISTORY},
    {"scheduleSettingsWgt", 27, PEMZO_QC_INTERFACE_SCHEDULE},
    {"selectBatchWgt", 28, PEMZO_INTERFACE_SELECT_BATCH},
    {"selectSampleTypeWgt", 29, PEMZO_INTERFACE_SELECT_SAMPLE_TYPE},
    {"scanQRWgt_2", 30, PEMZO_INTERFACE_SCAN_QR_2},
    {"incubatorSetWgt", 31, PEMZO_INTERFACE_INCUBATOR},
    {"incubationStartSet", 32, PEMZO_INTERFACE_INCUBATION_START},
    {"incubationSleepSet", 33, PEMZO_INTERFACE_INCUBATION_SLEEP},
};
