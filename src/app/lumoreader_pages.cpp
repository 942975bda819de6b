// The customer edition's page stack: one screen per page id, the page table and the page switch.

#include "lumoreader.h"

#include "lumoreaderform.h"
#include "pemzopages.h"

#include "core/globals.h"
#include "testengine/ctestbase.h"
#include "testengine/runcontroller.h"

#include <QComboBox>
#include <QListView>
#include <QStackedWidget>

namespace {

// Stack indexes in the order the screens are created.
constexpr int kCreationOrder[kPemzoScreenCount] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                                   17, 18, 19, 28, 29, 30, 20, 21, 22, 23, 24, 25, 26, 27, 31, 32, 33};

} // namespace

void LUMOReader::initPemzoWidgets()
{
    for (int page = kPageSingleTest; page <= kPageSettings; ++page)
        m_basePageIndex[basePageSlot(page)] = page - kPageSingleTest;
    m_nPrePage = 0;
    m_nCurPage = kPageSingleTest;

    initTemperatureDialogs();
    m_pemzoScreens.assign(kPemzoScreenCount, nullptr);
    for (int index : kCreationOrder) {
        // Born in the stack: a screen moved there afterwards would have its whole tree styled again under the
        // stack's style sheet, which cost a third of the window's construction.
        PemzoPage *screen = kPemzoScreens[index].create(ui->stackedWidget_2);
        screen->setObjectName(QString::fromLatin1(screen->metaObject()->className()));
        m_pemzoScreens[index] = screen;
        connect(screen, &PemzoPage::changeWgt, this, &LUMOReader::onChangeWidgetIndex_pemzo);
        connect(screen, &PemzoPage::showTemperature, this, &LUMOReader::showTemperature);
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
    auto *result = static_cast<testResultWgt *>(m_pemzoScreens[15]);
    connect(result, &testResultWgt::errorMsg, this, &LUMOReader::onPreShowMsg);
    connect(this, &LUMOReader::sig_onCardRemove, result, &testResultWgt::slot_onCardRemove);

    for (const PemzoScreenSlot &slot : kPemzoScreens) {
        ui->stackedWidget_2->insertWidget(slot.stackIndex, m_pemzoScreens[slot.stackIndex]);
        m_pemzoPageIndex[slot.pageId] = slot.stackIndex;
    }
    m_pemzoPageIndex[PEMZO_INTERFACE_READ_ONLY_OPTION] = m_pemzoPageIndex[PEMZO_INTERFACE_SETUP_OPTIONS];

    // The ready page's reports to the window and the pages that share its temperature watch.
    readyTestWgt *ready = readyTestPage();
    connect(this, &LUMOReader::sig_autoTest, ready, &readyTestWgt::slot_autoTest);
    connect(ready, &readyTestWgt::showReadyDlg, this, &LUMOReader::onShowReadyDlg, Qt::QueuedConnection);
    homePageWgt *home = homePage();
    auto *thermometer =
        static_cast<insertThermometer *>(m_pemzoScreens[m_pemzoPageIndex[PEMZO_QC_INTERFACE_INSERT_THERMOMETER]]);
    connect(home, &homePageWgt::needCheckTemp, ready, &readyTestWgt::onNeedCheckTemp);
    connect(home, &homePageWgt::needCheckTemp, thermometer, &insertThermometer::onNeedCheckTemp);
    connect(ready, &readyTestWgt::changeTemp, thermometer, &insertThermometer::onChangeTemp);
    // The C/T position test's result travels down the settings to the Tools page's C/T position page.
    auto *settings = static_cast<settingsWgt *>(m_pemzoScreens[m_pemzoPageIndex[PEMZO_INTERFACE_SETTINGS]]);
    connect(this, &LUMOReader::DISP_CURVE_CTPOS_TEST, settings, &settingsWgt::DISP_CURVE_CTPOS_TEST);
    // A read QC card and a judged QC slot travel the same way to the Tools page's QC dialog.
    connect(this, &LUMOReader::recvQCData, settings, &settingsWgt::onRecvQCData);
    connect(m_runController->testBase(), &CTestBase::showQc_information, settings, &settingsWgt::SetLineEditValue);

    m_nPrePage = 0;
    m_nCurPage = g_DataEngine.data_setupWizard ? PEMZO_INTERFACE_SELECT_LANGUAGE : PEMZO_INTERFACE_HOME;
    showWidget_pemzo(0, 0);
    // The cloud worker's start-up actions report to these screens.
    g_DataEngine.data_pemzo_bScreensReady.store(1);
}

homePageWgt *LUMOReader::homePage() const
{
    return static_cast<homePageWgt *>(m_pemzoScreens[m_pemzoPageIndex[PEMZO_INTERFACE_HOME]]);
}

readyTestWgt *LUMOReader::readyTestPage() const
{
    return static_cast<readyTestWgt *>(m_pemzoScreens[m_pemzoPageIndex[PEMZO_INTERFACE_READY_TEST]]);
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
    const int page = m_nCurPage;
    const bool known = page >= kPemzoFirstPage && page <= kPemzoLastPage;
    PemzoPage *screen = known ? m_pemzoScreens[m_pemzoPageIndex[page]] : nullptr;
    if (page == PEMZO_INTERFACE_READ_ONLY_OPTION)
        type1 = kReadOnlyOptionType;
    // A page refreshed behind the shown one leaves the shown page, and what it changed, as they are.
    const bool behind = screen && screen->refreshedBehind(type1, type2);
    if (!behind) {
        auto *testInfo =
            static_cast<scanTestInfoWgt *>(m_pemzoScreens[m_pemzoPageIndex[PEMZO_INTERFACE_SCAN_TEST_INFO]]);
        switch (m_nPrePage) {
        case PEMZO_INTERFACE_HOME:
        case PEMZO_INTERFACE_TEST_RECORDS:
        case PEMZO_QC_INTERFACE_INSERT_THERMOMETER:
        case PEMZO_QC_INTERFACE_TEMP_CHECK:
        case PEMZO_QC_INTERFACE_TEST_RESULT:
        case PEMZO_QC_INTERFACE_HISTORY:
            ui->widget->move(PemzoPage::kStatusHome);
            break;
        case PEMZO_INTERFACE_CHOOSE_ITEM:
        case PEMZO_INTERFACE_SCAN_QR:
        case PEMZO_INTERFACE_SCAN_QR_2:
            testInfo->clearRememberedIds();
            break;
        case PEMZO_INTERFACE_TEST_RESULT:
            ui->widget->move(PemzoPage::kStatusHome);
            if (g_DataEngine.g_nConfirmStep != 0)
                testInfo->clearRememberedIds();
            break;
        default:
            break;
        }
    }
    if (!screen)
        return;

    if (behind) {
        screen->onEntry(type1, type2);
        m_nCurPage = m_nPrePage;
        return;
    }
    if (const std::optional<QPoint> place = screen->statusGroupPlace())
        ui->widget->move(*place);
    screen->onEntry(type1, type2);
    ui->stackedWidget_2->setCurrentWidget(screen);
    screen->onRaised();
}
