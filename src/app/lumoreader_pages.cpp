// The customer edition's page stack: one screen per page id, the page table and the page switch.

#include "lumoreader.h"

#include "lumoreaderform.h"

#include "core/globals.h"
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
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"

#include <QComboBox>
#include <QListView>
#include <QLoggingCategory>
#include <QPoint>
#include <QStackedWidget>

namespace {

Q_LOGGING_CATEGORY(lcPageSwitch, "reader.pageswitch")

// Where the header's status group sits on most pages, and where some pages put it.
constexpr QPoint kStatusHome(560, 16);
constexpr QPoint kStatusOnHome(430, 16);
constexpr QPoint kStatusCommenting(360, 12);
constexpr QPoint kStatusOnLists(410, 12);
constexpr QPoint kStatusOnThermometer(480, 12);

// Builds the screen of stack index `index` with `parent`.
PemzoPage *createScreen(int index, QWidget *parent)
{
    switch (index) {
    case 0:
        return new chooseItemWgt(parent);
    case 1:
        return new connectInternet(parent);
    case 2:
        return new homePageWgt(parent);
    case 3:
        return new internetConnectionWgt(parent);
    case 4:
        return new itemSyncWgt(parent);
    case 5:
        return new readyTestWgt(parent);
    case 6:
        return new scanQRWgt(parent);
    case 7:
        return new scanTestInfoWgt(parent);
    case 8:
        return new screenLightWgt(parent);
    case 9:
        return new selectItem(parent);
    case 10:
        return new selectLanguageWgt(parent);
    case 11:
        return new selectWifiWgt(parent);
    case 12:
        return new settingsWgt(parent);
    case 13:
        return new setupPrintWgt(parent);
    case 14:
        return new signInCloudWgt(parent);
    case 15:
        return new testResultWgt(parent);
    case 16:
        return new selectTestManually(parent);
    case 17:
        return new historyWgt(parent);
    case 18:
        return new softwareUpdateWgt(parent);
    case 19:
        return new updateWgt(parent);
    case 20:
        return new insertThermometer(parent);
    case 21:
        return new tempCheckWgt(parent);
    case 22:
        return new insertVerificationStripWgt(parent);
    case 23:
        return new qc_chooseTestTypeWgt(parent);
    case 24:
        return new qc_readyTestWgt(parent);
    case 25:
        return new qc_testResultWgt(parent);
    case 26:
        return new qc_historyWgt(parent);
    case 27:
        return new scheduleSettingsWgt(parent);
    case 28:
        return new selectBatchWgt(parent);
    case 29:
        return new selectSampleTypeWgt(parent);
    case 30:
        return new scanQRWgt_2(parent);
    case 31:
        return new incubatorSetWgt(parent);
    case 32:
        return new incubationStartSet(parent);
    case 33:
        return new incubationSleepSet(parent);
    default:
        return nullptr;
    }
}

// Stack indexes in the order the screens are created.
constexpr int kCreationOrder[kPemzoScreenCount] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                                   17, 18, 19, 28, 29, 30, 20, 21, 22, 23, 24, 25, 26, 27, 31, 32, 33};

// The ready page's read kind for the next run kind; other kinds keep `type`.
int readyTestType(int type, int nextRunKind)
{
    switch (nextRunKind) {
    case 0:
    case 1:
        return nextRunKind;
    case 2:
        return 1;
    case 3:
        return 0;
    default:
        return type;
    }
}

} // namespace

void LUMOReader::initPemzoWidgets()
{
    for (int page = kPageSingleTest; page <= kPageSettings; ++page)
        m_basePageIndex[basePageSlot(page)] = page - kPageSingleTest;
    m_nPrePage = 0;
    m_nCurPage = kPageSingleTest;

    // The temperature-watch window joins here when it is part of the program.
    for (int index : kCreationOrder) {
        PemzoPage *screen = createScreen(index, this);
        screen->setObjectName(QString::fromLatin1(screen->metaObject()->className()));
        m_pemzoScreens[index] = screen;
        connect(screen, &PemzoPage::changeWgt, this, &LUMOReader::onChangeWidgetIndex_pemzo);
    }
    // The item choice sets up its own list; the batch and sample-type lists are set up here.
    ItemListPage::prepareTouchList(static_cast<selectBatchWgt *>(m_pemzoScreens[28])->scrollArea);
    ItemListPage::prepareTouchList(static_cast<selectSampleTypeWgt *>(m_pemzoScreens[29])->scrollArea);
    // The identifier page reads the scanner, which types like a keyboard, through its own filter.
    auto *testInfo = static_cast<scanTestInfoWgt *>(m_pemzoScreens[7]);
    testInfo->grabKeyboard();
    testInfo->installEventFilter(testInfo);
    testInfo->comboBox->setView(new QListView(testInfo->comboBox));
    auto *qcResult = static_cast<qc_testResultWgt *>(m_pemzoScreens[25]);
    connect(qcResult, &qc_testResultWgt::bHideNetStateLogo, this, &LUMOReader::onHideNetStateLogo);
    connect(qcResult, &qc_testResultWgt::errorMsg, this, &LUMOReader::onPreShowMsg);

    for (const PemzoScreenSlot &slot : kPemzoScreens) {
        ui->stackedWidget_2->insertWidget(slot.stackIndex, m_pemzoScreens[slot.stackIndex]);
        m_pemzoPageIndex[slot.pageId] = slot.stackIndex;
    }
    m_pemzoPageIndex[PEMZO_INTERFACE_READ_ONLY_OPTION] = m_pemzoPageIndex[PEMZO_INTERFACE_SETUP_OPTIONS];

    m_nPrePage = 0;
    m_nCurPage = g_DataEngine.data_setupWizard ? PEMZO_INTERFACE_SELECT_LANGUAGE : PEMZO_INTERFACE_HOME;
    showWidget_pemzo(0, 0);
}

int LUMOReader::pemzoPageIndex(int pageId) const
{
    return pageId >= kPemzoFirstPage && pageId <= kPemzoLastPage ? m_pemzoPageIndex[pageId] : -1;
}

void LUMOReader::onChangeWidgetIndex_pemzo(int index, int type1, int type2)
{
    m_nPrePage = m_nCurPage;
    m_nCurPage = index;
    showWidget_pemzo(type1, type2);
}

void LUMOReader::showWidget_pemzo(int type1, int type2)
{
    const auto screenOf = [this](int pageId) {
        return static_cast<PemzoPage *>(m_pemzoScreens[m_pemzoPageIndex[pageId]]);
    };
    const auto raise = [this](int pageId) { ui->stackedWidget_2->setCurrentIndex(m_pemzoPageIndex[pageId]); };
    const auto placeStatus = [this](QPoint at) { ui->widget->move(at); };
    auto *testInfo = static_cast<scanTestInfoWgt *>(screenOf(PEMZO_INTERFACE_SCAN_TEST_INFO));

    // A background refresh of the site's items leaves the shown page as it is.
    const bool backgroundItems = m_nCurPage == PEMZO_INTERFACE_SELECT_ITEM && type1 == 1 && type2 == 1;
    if (!backgroundItems) {
        switch (m_nPrePage) {
        case PEMZO_INTERFACE_HOME:
        case PEMZO_INTERFACE_TEST_RECORDS:
        case PEMZO_QC_INTERFACE_INSERT_THERMOMETER:
        case PEMZO_QC_INTERFACE_TEMP_CHECK:
        case PEMZO_QC_INTERFACE_TEST_RESULT:
        case PEMZO_QC_INTERFACE_HISTORY:
            placeStatus(kStatusHome);
            break;
        case PEMZO_INTERFACE_CHOOSE_ITEM:
        case PEMZO_INTERFACE_SCAN_QR:
        case PEMZO_INTERFACE_SCAN_QR_2:
            testInfo->clearRememberedIds();
            break;
        case PEMZO_INTERFACE_TEST_RESULT:
            placeStatus(kStatusHome);
            if (g_DataEngine.g_nConfirmStep != 0)
                testInfo->clearRememberedIds();
            break;
        default:
            break;
        }
    }

    const int page = m_nCurPage;
    if (page < kPemzoFirstPage || page > kPemzoLastPage)
        return;
    PemzoPage *screen = screenOf(page);
    switch (page) {
    case PEMZO_INTERFACE_HOME:
        placeStatus(kStatusOnHome);
        raise(page);
        screen->updateWgt();
        break;
    case PEMZO_INTERFACE_SELECT_LANGUAGE: {
        auto *language = static_cast<selectLanguageWgt *>(screen);
        language->showWizardButtons(g_DataEngine.data_setupWizard != 0);
        language->checkLanguage(g_Language);
        raise(page);
        break;
    }
    case PEMZO_INTERFACE_SELECT_ITEM: {
        auto *items = static_cast<selectItem *>(screen);
        if (type1 == 0 || type1 == 2) {
            items->onUpdateItemList(type1);
        } else if (type1 == 1) {
            items->needGetSiteInfo();
            if (type2 == 1) {
                items->setType(1);
                m_nCurPage = m_nPrePage;
                break;
            }
        }
        items->setType(type1);
        raise(page);
        items->updateWgt();
        break;
    }
    case PEMZO_INTERFACE_CHOOSE_ITEM:
        static_cast<chooseItemWgt *>(screen)->onUpdateItemList();
        raise(page);
        break;
    case PEMZO_INTERFACE_CONNECT_INTERNET:
        static_cast<connectInternet *>(screen)->pushButton3->setVisible(g_DataEngine.data_setupWizard != 0);
        raise(page);
        break;
    case PEMZO_INTERFACE_READY_TEST:
        screen->setType(readyTestType(type1, g_DataEngine.g_nReadyTestType));
        screen->updateWgt();
        raise(page);
        break;
    case PEMZO_INTERFACE_SCAN_QR:
    case PEMZO_INTERFACE_SCAN_QR_2:
        raise(page);
        screen->updateWgt();
        break;
    case PEMZO_INTERFACE_SCAN_TEST_INFO:
    case PEMZO_INTERFACE_SETUP_OPTIONS:
    case PEMZO_INTERFACE_TEST_RESULT:
        if (page == PEMZO_INTERFACE_TEST_RESULT) {
            placeStatus(g_DataEngine.data_commenting ? kStatusCommenting : kStatusHome);
            qCDebug(lcPageSwitch) << "showWidget_pemzo"
                                  << "PEMZO_INTERFACE_HISTORY";
        }
        screen->setType(type1);
        screen->updateWgt();
        raise(page);
        break;
    case PEMZO_INTERFACE_READ_ONLY_OPTION:
        screen->setType(9);
        screen->updateWgt();
        raise(page);
        break;
    case PEMZO_INTERFACE_SELECT_WIFI:
        static_cast<selectWifiWgt *>(screen)->onScanWifi();
        raise(page);
        break;
    case PEMZO_INTERFACE_SIGN_IN:
        screen->setType(type1);
        static_cast<signInCloudWgt *>(screen)->on_updateWgt();
        raise(page);
        break;
    case PEMZO_INTERFACE_SELECT_TEST:
    case PEMZO_INTERFACE_INCUBATION_START:
        screen->updateWgt();
        raise(page);
        break;
    case PEMZO_INTERFACE_TEST_RECORDS:
        placeStatus(kStatusOnLists);
        if (type1 == 1) {
            screen->setType(1);
            screen->updateWgt();
        }
        raise(page);
        break;
    case PEMZO_INTERFACE_SOFTWARE_UPDATE:
        if (type1 == 1)
            static_cast<softwareUpdateWgt *>(screen)->startUpdateCheck();
        screen->setType(type1);
        raise(page);
        break;
    case PEMZO_QC_INTERFACE_INSERT_THERMOMETER: {
        placeStatus(kStatusOnThermometer);
        const int type = type1 == -1 ? screen->type() : type1;
        qCDebug(lcPageSwitch) << "PEMZO_QC_INTERFACE_INSERT_THERMOMETER " << type;
        screen->setType(type);
        static_cast<insertThermometer *>(screen)->checkTargetTemp();
        raise(page);
        break;
    }
    case PEMZO_QC_INTERFACE_TEMP_CHECK:
        placeStatus(kStatusOnThermometer);
        static_cast<tempCheckWgt *>(screen)->lineEdit_temp->clear();
        raise(page);
        break;
    case PEMZO_QC_INTERFACE_READY_TEST:
        static_cast<qc_readyTestWgt *>(screen)->enterPage();
        raise(page);
        break;
    case PEMZO_QC_INTERFACE_TEST_RESULT:
        placeStatus(g_DataEngine.data_commenting ? kStatusCommenting : kStatusHome);
        screen->setType(type1);
        screen->updateWgt();
        raise(page);
        break;
    case PEMZO_QC_INTERFACE_HISTORY:
        placeStatus(kStatusOnLists);
        static_cast<qc_historyWgt *>(screen)->setRefreshFlag(true);
        screen->updateWgt();
        raise(page);
        break;
    case PEMZO_QC_INTERFACE_SCHEDULE:
        static_cast<scheduleSettingsWgt *>(screen)->lineEdit_number->setText(
            QString::number(g_DataEngine.data_testCountSet));
        raise(page);
        break;
    case PEMZO_INTERFACE_SELECT_BATCH:
        static_cast<selectBatchWgt *>(screen)->onUpdateItemList();
        raise(page);
        break;
    case PEMZO_INTERFACE_SELECT_SAMPLE_TYPE:
        static_cast<selectSampleTypeWgt *>(screen)->onUpdateItemList();
        raise(page);
        break;
    case PEMZO_INTERFACE_INCUBATION_SLEEP:
        static_cast<incubationSleepSet *>(screen)->comboBox->setCurrentIndex(g_DataEngine.data_incubationSleep);
        raise(page);
        break;
    default: // pages that are only raised
        raise(page);
        break;
    }
}
