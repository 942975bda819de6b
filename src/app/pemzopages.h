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

// When a screen is built: with the window, or the first time something needs it (the page switch, a report
// relayed to it, a test). Until then its slot in the stack holds a plain placeholder widget.
enum class ScreenBuild : bool
{
    OnFirstNeed,
    AtStart,
};

// One screen of the stack: its class, its stack index, the page id that shows it, how and when it is built.
struct PemzoScreenSlot
{
    const char *screenClass;
    int stackIndex;
    int pageId;
    PemzoPage *(*create)(QWidget *parent);
    ScreenBuild build;
};

// In stack order.
inline constexpr PemzoScreenSlot kPemzoScreens[kPemzoScreenCount] = {
    // Built at start: its constructor loads the engine's offered items, which imports and the item selection then
    // change.
    {"chooseItemWgt", 0, PEMZO_INTERFACE_CHOOSE_ITEM, createPemzoScreen<chooseItemWgt>, ScreenBuild::AtStart},
    {"connectInternet", 1, PEMZO_INTERFACE_CONNECT_INTERNET, createPemzoScreen<connectInternet>,
     ScreenBuild::OnFirstNeed},
    // Built at start: the first page, and the run controller's heating reports go to it.
    {"homePageWgt", 2, PEMZO_INTERFACE_HOME, createPemzoScreen<homePageWgt>, ScreenBuild::AtStart},
    // Built at start: acts on the server hub's network answers while hidden (page changes).
    {"internetConnectionWgt", 3, PEMZO_INTERFACE_INTERNET_CONNECTION, createPemzoScreen<internetConnectionWgt>,
     ScreenBuild::AtStart},
    // Built at start: acts on the item download's end while hidden (page changes, the site request).
    {"itemSyncWgt", 4, PEMZO_INTERFACE_ITEM_SYNC, createPemzoScreen<itemSyncWgt>, ScreenBuild::AtStart},
    // Built at start: the run controller's and the temperature watch's reports go to it.
    {"readyTestWgt", 5, PEMZO_INTERFACE_READY_TEST, createPemzoScreen<readyTestWgt>, ScreenBuild::AtStart},
    // Built at start: its constructor takes the keyboard grab, which the identifier page then takes over.
    {"scanQRWgt", 6, PEMZO_INTERFACE_SCAN_QR, createPemzoScreen<scanQRWgt>, ScreenBuild::AtStart},
    // Built at start: holds the keyboard grab for the scanner from the start.
    {"scanTestInfoWgt", 7, PEMZO_INTERFACE_SCAN_TEST_INFO, createPemzoScreen<scanTestInfoWgt>, ScreenBuild::AtStart},
    // Built at start: its constructor applies the stored brightness.
    {"screenLightWgt", 8, PEMZO_INTERFACE_SCREEN_LIGHT, createPemzoScreen<screenLightWgt>, ScreenBuild::AtStart},
    {"selectItem", 9, PEMZO_INTERFACE_SELECT_ITEM, createPemzoScreen<selectItem>, ScreenBuild::OnFirstNeed},
    {"selectLanguageWgt", 10, PEMZO_INTERFACE_SELECT_LANGUAGE, createPemzoScreen<selectLanguageWgt>,
     ScreenBuild::OnFirstNeed},
    // Built at start: follows the Wi-Fi worker's reports from its construction.
    {"selectWifiWgt", 11, PEMZO_INTERFACE_SELECT_WIFI, createPemzoScreen<selectWifiWgt>, ScreenBuild::AtStart},
    {"settingsWgt", 12, PEMZO_INTERFACE_SETTINGS, createPemzoScreen<settingsWgt>, ScreenBuild::OnFirstNeed},
    {"setupPrintWgt", 13, PEMZO_INTERFACE_SETUP_OPTIONS, createPemzoScreen<setupPrintWgt>, ScreenBuild::OnFirstNeed},
    // Built at start: answers the start-up sign-in of the cloud worker.
    {"signInCloudWgt", 14, PEMZO_INTERFACE_SIGN_IN, createPemzoScreen<signInCloudWgt>, ScreenBuild::AtStart},
    {"testResultWgt", 15, PEMZO_INTERFACE_TEST_RESULT, createPemzoScreen<testResultWgt>, ScreenBuild::OnFirstNeed},
    {"selectTestManually", 16, PEMZO_INTERFACE_SELECT_TEST, createPemzoScreen<selectTestManually>,
     ScreenBuild::OnFirstNeed},
    {"historyWgt", 17, PEMZO_INTERFACE_TEST_RECORDS, createPemzoScreen<historyWgt>, ScreenBuild::OnFirstNeed},
    // Built at start: follows the cloud worker's update reports from its construction.
    {"softwareUpdateWgt", 18, PEMZO_INTERFACE_SOFTWARE_UPDATE, createPemzoScreen<softwareUpdateWgt>,
     ScreenBuild::AtStart},
    // Built at start: follows the USB update worker from its construction.
    {"updateWgt", 19, PEMZO_INTERFACE_UPDATE, createPemzoScreen<updateWgt>, ScreenBuild::AtStart},
    // Built at start: its constructor takes the target temperature and starts its timer; the temperature watch reports
    // to it.
    {"insertThermometer", 20, PEMZO_QC_INTERFACE_INSERT_THERMOMETER, createPemzoScreen<insertThermometer>,
     ScreenBuild::AtStart},
    {"tempCheckWgt", 21, PEMZO_QC_INTERFACE_TEMP_CHECK, createPemzoScreen<tempCheckWgt>, ScreenBuild::OnFirstNeed},
    {"insertVerificationStripWgt", 22, PEMZO_QC_INTERFACE_INSERT_STRIP, createPemzoScreen<insertVerificationStripWgt>,
     ScreenBuild::OnFirstNeed},
    {"qc_chooseTestTypeWgt", 23, PEMZO_QC_INTERFACE_CHOOSE_TYPE, createPemzoScreen<qc_chooseTestTypeWgt>,
     ScreenBuild::OnFirstNeed},
    {"qc_readyTestWgt", 24, PEMZO_QC_INTERFACE_READY_TEST, createPemzoScreen<qc_readyTestWgt>,
     ScreenBuild::OnFirstNeed},
    {"qc_testResultWgt", 25, PEMZO_QC_INTERFACE_TEST_RESULT, createPemzoScreen<qc_testResultWgt>,
     ScreenBuild::OnFirstNeed},
    {"qc_historyWgt", 26, PEMZO_QC_INTERFACE_HISTORY, createPemzoScreen<qc_historyWgt>, ScreenBuild::OnFirstNeed},
    {"scheduleSettingsWgt", 27, PEMZO_QC_INTERFACE_SCHEDULE, createPemzoScreen<scheduleSettingsWgt>,
     ScreenBuild::OnFirstNeed},
    {"selectBatchWgt", 28, PEMZO_INTERFACE_SELECT_BATCH, createPemzoScreen<selectBatchWgt>, ScreenBuild::OnFirstNeed},
    {"selectSampleTypeWgt", 29, PEMZO_INTERFACE_SELECT_SAMPLE_TYPE, createPemzoScreen<selectSampleTypeWgt>,
     ScreenBuild::OnFirstNeed},
    {"scanQRWgt_2", 30, PEMZO_INTERFACE_SCAN_QR_2, createPemzoScreen<scanQRWgt_2>, ScreenBuild::OnFirstNeed},
    {"incubatorSetWgt", 31, PEMZO_INTERFACE_INCUBATOR, createPemzoScreen<incubatorSetWgt>, ScreenBuild::OnFirstNeed},
    {"incubationStartSet", 32, PEMZO_INTERFACE_INCUBATION_START, createPemzoScreen<incubationStartSet>,
     ScreenBuild::OnFirstNeed},
    {"incubationSleepSet", 33, PEMZO_INTERFACE_INCUBATION_SLEEP, createPemzoScreen<incubationSleepSet>,
     ScreenBuild::OnFirstNeed},
};
