#pragma once

#include "customerscreens/chooseitemwgt.h"
#include "customerscreens/connectinternet.h"
#include "customerscreens/historywgt.h"
#include "customerscreens/homepagewgt.h"
#include "customerscreens/incubationsleepset.h"
#include "customerscreens/incubationstartset.h"
#include "customerscreens/incubatorsetwgt.h"
#include "customerscreens/insertthermometer.h"
#include "customerscreens/insertverificationstripwgt.h"
#include "customerscreens/internetconnectionwgt.h"
#include "customerscreens/itemsyncwgt.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/qc_choosetesttypewgt.h"
#include "customerscreens/qc_historywgt.h"
#include "customerscreens/qc_readytestwgt.h"
#include "customerscreens/qc_testresultwgt.h"
#include "customerscreens/readytestwgt.h"
#include "customerscreens/scanqrwgt.h"
#include "customerscreens/scanqrwgt_2.h"
#include "customerscreens/scantestinfowgt.h"
#include "customerscreens/schedulesettingswgt.h"
#include "customerscreens/screenlightwgt.h"
#include "customerscreens/selectbatchwgt.h"
#include "customerscreens/selectitem.h"
#include "customerscreens/selectlanguagewgt.h"
#include "customerscreens/selectsampletypewgt.h"
#include "customerscreens/selecttestmanually.h"
#include "customerscreens/selectwifiwgt.h"
#include "customerscreens/settingswgt.h"
#include "customerscreens/setupprintwgt.h"
#include "customerscreens/signincloudwgt.h"
#include "customerscreens/softwareupdatewgt.h"
#include "customerscreens/tempcheckwgt.h"
#include "customerscreens/testresultwgt.h"
#include "customerscreens/updatewgt.h"

// Where each customer screen sits in the main window's stack `stackedWidget_2`.
constexpr int kPemzoScreenCount = 34; // screens in the stack; page 35 reuses the screen of page 13
// Page 35 is the screen of page 13 entered with this type, whatever type the request carries.
constexpr int kReadOnlyOptionType = 9;

template <typename Screen> PemzoPage *createPemzoScreen(QWidget *parent)
{
    return new Screen(parent);
}

// One screen of the stack: its class, its stack index, the page id that shows it and how it is built.
struct PemzoScreenSlot
{
    const char *screenClass;
    int stackIndex;
    int pageId;
    PemzoPage *(*create)(QWidget *parent);
};

// In stack order.
inline constexpr PemzoScreenSlot kPemzoScreens[kPemzoScreenCount] = {
    {"chooseItemWgt", 0, PEMZO_INTERFACE_CHOOSE_ITEM, createPemzoScreen<chooseItemWgt>},
    {"connectInternet", 1, PEMZO_INTERFACE_CONNECT_INTERNET, createPemzoScreen<connectInternet>},
    {"homePageWgt", 2, PEMZO_INTERFACE_HOME, createPemzoScreen<homePageWgt>},
    {"internetConnectionWgt", 3, PEMZO_INTERFACE_INTERNET_CONNECTION, createPemzoScreen<internetConnectionWgt>},
    {"itemSyncWgt", 4, PEMZO_INTERFACE_ITEM_SYNC, createPemzoScreen<itemSyncWgt>},
    {"readyTestWgt", 5, PEMZO_INTERFACE_READY_TEST, createPemzoScreen<readyTestWgt>},
    {"scanQRWgt", 6, PEMZO_INTERFACE_SCAN_QR, createPemzoScreen<scanQRWgt>},
    {"scanTestInfoWgt", 7, PEMZO_INTERFACE_SCAN_TEST_INFO, createPemzoScreen<scanTestInfoWgt>},
    {"screenLightWgt", 8, PEMZO_INTERFACE_SCREEN_LIGHT, createPemzoScreen<screenLightWgt>},
    {"selectItem", 9, PEMZO_INTERFACE_SELECT_ITEM, createPemzoScreen<selectItem>},
    {"selectLanguageWgt", 10, PEMZO_INTERFACE_SELECT_LANGUAGE, createPemzoScreen<selectLanguageWgt>},
    {"selectWifiWgt", 11, PEMZO_INTERFACE_SELECT_WIFI, createPemzoScreen<selectWifiWgt>},
    {"settingsWgt", 12, PEMZO_INTERFACE_SETTINGS, createPemzoScreen<settingsWgt>},
    {"setupPrintWgt", 13, PEMZO_INTERFACE_SETUP_OPTIONS, createPemzoScreen<setupPrintWgt>},
    {"signInCloudWgt", 14, PEMZO_INTERFACE_SIGN_IN, createPemzoScreen<signInCloudWgt>},
    {"testResultWgt", 15, PEMZO_INTERFACE_TEST_RESULT, createPemzoScreen<testResultWgt>},
    {"selectTestManually", 16, PEMZO_INTERFACE_SELECT_TEST, createPemzoScreen<selectTestManually>},
    {"historyWgt", 17, PEMZO_INTERFACE_TEST_RECORDS, createPemzoScreen<historyWgt>},
    {"softwareUpdateWgt", 18, PEMZO_INTERFACE_SOFTWARE_UPDATE, createPemzoScreen<softwareUpdateWgt>},
    {"updateWgt", 19, PEMZO_INTERFACE_UPDATE, createPemzoScreen<updateWgt>},
    {"insertThermometer", 20, PEMZO_QC_INTERFACE_INSERT_THERMOMETER, createPemzoScreen<insertThermometer>},
    {"tempCheckWgt", 21, PEMZO_QC_INTERFACE_TEMP_CHECK, createPemzoScreen<tempCheckWgt>},
    {"insertVerificationStripWgt", 22, PEMZO_QC_INTERFACE_INSERT_STRIP, createPemzoScreen<insertVerificationStripWgt>},
    {"qc_chooseTestTypeWgt", 23, PEMZO_QC_INTERFACE_CHOOSE_TYPE, createPemzoScreen<qc_chooseTestTypeWgt>},
    {"qc_readyTestWgt", 24, PEMZO_QC_INTERFACE_READY_TEST, createPemzoScreen<qc_readyTestWgt>},
    {"qc_testResultWgt", 25, PEMZO_QC_INTERFACE_TEST_RESULT, createPemzoScreen<qc_testResultWgt>},
    {"qc_historyWgt", 26, PEMZO_QC_INTERFACE_HISTORY, createPemzoScreen<qc_historyWgt>},
    {"scheduleSettingsWgt", 27, PEMZO_QC_INTERFACE_SCHEDULE, createPemzoScreen<scheduleSettingsWgt>},
    {"selectBatchWgt", 28, PEMZO_INTERFACE_SELECT_BATCH, createPemzoScreen<selectBatchWgt>},
    {"selectSampleTypeWgt", 29, PEMZO_INTERFACE_SELECT_SAMPLE_TYPE, createPemzoScreen<selectSampleTypeWgt>},
    {"scanQRWgt_2", 30, PEMZO_INTERFACE_SCAN_QR_2, createPemzoScreen<scanQRWgt_2>},
    {"incubatorSetWgt", 31, PEMZO_INTERFACE_INCUBATOR, createPemzoScreen<incubatorSetWgt>},
    {"incubationStartSet", 32, PEMZO_INTERFACE_INCUBATION_START, createPemzoScreen<incubationStartSet>},
    {"incubationSleepSet", 33, PEMZO_INTERFACE_INCUBATION_SLEEP, createPemzoScreen<incubationSleepSet>},
};
