#pragma once

// Page ids of the customer edition's screens (the stack `stackedWidget_2` of the main window) and where
// each screen sits in that stack. A screen asks for a page with its signal changeWgt(page id, type1, type2).
// Page ids share one numbering space with the base pages (2..6, 17, 18) in the main window's page members.
enum PemzoPage : int
{
    PEMZO_INTERFACE_HOME = 1,
    PEMZO_INTERFACE_SELECT_LANGUAGE = 2,
    PEMZO_INTERFACE_SELECT_ITEM = 3,
    PEMZO_INTERFACE_CHOOSE_ITEM = 4,
    PEMZO_INTERFACE_CONNECT_INTERNET = 5,
    PEMZO_INTERFACE_INTERNET_CONNECTION = 6,
    PEMZO_INTERFACE_ITEM_SYNC = 7,
    PEMZO_INTERFACE_READY_TEST = 8,
    PEMZO_INTERFACE_SCAN_QR = 9,
    PEMZO_INTERFACE_SCAN_TEST_INFO = 10,
    PEMZO_INTERFACE_SCREEN_LIGHT = 11,
    PEMZO_INTERFACE_SELECT_WIFI = 12,
    PEMZO_INTERFACE_SETUP_OPTIONS = 13,
    PEMZO_INTERFACE_SIGN_IN = 14,
    PEMZO_INTERFACE_TEST_RESULT = 15,
    PEMZO_INTERFACE_SETTINGS = 16,
    PEMZO_INTERFACE_SELECT_TEST = 17,
    PEMZO_INTERFACE_TEST_RECORDS = 18,
    PEMZO_INTERFACE_SOFTWARE_UPDATE = 19,
    PEMZO_INTERFACE_UPDATE = 20,
    PEMZO_QC_INTERFACE_INSERT_THERMOMETER = 21,
    PEMZO_QC_INTERFACE_TEMP_CHECK = 22,
    PEMZO_QC_INTERFACE_INSERT_STRIP = 23,
    PEMZO_QC_INTERFACE_CHOOSE_TYPE = 24,
    PEMZO_QC_INTERFACE_READY_TEST = 25,
    PEMZO_QC_INTERFACE_TEST_RESULT = 26,
    PEMZO_QC_INTERFACE_HISTORY = 27,
    PEMZO_QC_INTERFACE_SCHEDULE = 28,
    PEMZO_INTERFACE_SELECT_BATCH = 29,
    PEMZO_INTERFACE_SELECT_SAMPLE_TYPE = 30,
    PEMZO_INTERFACE_SCAN_QR_2 = 31,
    PEMZO_INTERFACE_INCUBATOR = 32,
    PEMZO_INTERFACE_INCUBATION_START = 33,
    PEMZO_INTERFACE_INCUBATION_SLEEP = 34,
    PEMZO_INTERFACE_READ_ONLY_OPTION = 35, // the options screen of page 13 with type 9
};

constexpr int kPemzoFirstPage = PEMZO_INTERFACE_HOME;
constexpr int kPemzoLastPage = PEMZO_INTERFACE_READ_ONLY_OPTION;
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
