// The customer edition's page stack: one screen per page id, the page table and the page switch.

#include "lumoreader.h"

#include "lumoreaderform.h"
#include "pemzopages.h"

#include "toolsexport.h"

#include "core/globals.h"
#include "exportimport/exportthread.h"
#include "exportimport/importthread.h"
#include "hostlink/comobject.h"
#include "network/servercommunication.h"
#include "testengine/ctestbase.h"
#include "testengine/runcontroller.h"
#include "widgets/textfit.h"

#include <QComboBox>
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
    for (const PemzoScreenSlot &slot : kPemzoScreens)
        m_pemzoPageIndex[slot.pageId] = slot.stackIndex;
    m_pemzoPageIndex[PEMZO_INTERFACE_READ_ONLY_OPTION] = m_pemzoPageIndex[PEMZO_INTERFACE_SETUP_OPTIONS];
    // Every slot holds a bare widget until its screen is built, so the stack indexes hold from the start.
    m_pemzoScreens.assign(kPemzoScreenCount, nullptr);
    for (int index = 0; index < kPemzoScreenCount; ++index)
        ui->stackedWidget_2->insertWidget(index, new QWidget(ui->stackedWidget_2));
    for (int index : kCreationOrder) {
        if (kPemzoScreens[index].build == ScreenBuild::AtStart)
            pemzoScreen(index);
    }
    relayToLaterScreens();

    m_nPrePage = 0;
    m_nCurPage = g_DataEngine.data_setupWizard ? PEMZO_INTERFACE_SELECT_LANGUAGE : PEMZO_INTERFACE_HOME;
    showWidget_pemzo(0, 0);
    // The cloud worker's start-up actions report to screens built at start or through the relays below.
    g_DataEngine.data_pemzo_bScreensReady.store(1);
}

PemzoPage *LUMOReader::pemzoScreen(int stackIndex)
{
    if (stackIndex < 0 || stackIndex >= int(m_pemzoScreens.size()))
        return nullptr;
    if (PemzoPage *built = m_pemzoScreens[stackIndex])
        return built;
    QStackedWidget *stack = ui->stackedWidget_2;
    // Born in the stack: a screen moved there afterwards would have its whole tree styled again under the
    // stack's style sheet, which cost a third of the window's construction.
    PemzoPage *screen = kPemzoScreens[stackIndex].create(stack);
    screen->setObjectName(QString::fromLatin1(screen->metaObject()->className()));
    m_pemzoScreens[stackIndex] = screen;
    QWidget *placeholder = stack->widget(stackIndex);
    stack->insertWidget(stackIndex, screen);
    stack->removeWidget(placeholder);
    delete placeholder;
    wirePemzoScreen(stackIndex, screen);
    return screen;
}

bool LUMOReader::pemzoScreenBuilt(int stackIndex) const
{
    return stackIndex >= 0 && stackIndex < int(m_pemzoScreens.size()) && m_pemzoScreens[stackIndex];
}

PemzoPage *LUMOReader::pemzoPage(int pageId)
{
    return pemzoScreen(pemzoPageIndex(pageId));
}

void LUMOReader::relayToLaterScreens()
{
    // The C/T position test's result travels down the settings to the Tools page's C/T position page; a read QC
    // card and a judged QC slot travel the same way to the Tools page's QC dialog.
    relayToScreen(this, &LUMOReader::DISP_CURVE_CTPOS_TEST, PEMZO_INTERFACE_SETTINGS,
                  &settingsWgt::DISP_CURVE_CTPOS_TEST);
    relayToScreen(this, &LUMOReader::recvQCData, PEMZO_INTERFACE_SETTINGS, &settingsWgt::onRecvQCData);
    // The engine judges a QC slot while the board link's thread waits for its scan to be handled: queued, the
    // dialog (and its summary box) runs once the link is free again. The call is posted before the link can post
    // the next scan, so the dialog reads each slot's result before the next slot's scan replaces the run's state.
    relayToScreen(m_runController->testBase(), &CTestBase::showQc_information, PEMZO_INTERFACE_SETTINGS,
                  &settingsWgt::SetLineEditValue, Qt::QueuedConnection);
    // A cassette taken out for good ends the result page's confirmation chain and leaves it.
    relayToScreen(this, &LUMOReader::sig_onCardRemove, PEMZO_INTERFACE_TEST_RESULT, &testResultWgt::slot_onCardRemove);
    // An item imported from a calibration card, a kit code or from the host joins the offered items. The window's,
    // the item selection's and the host's announcements name the item in the data engine; the import worker's
    // carry it, as a later item may overwrite the engine's entry before the screens read it. Either way it joins
    // the offered items and is ticked on the item selection.
    connect(this, &LUMOReader::revImportItemInfo, this, &LUMOReader::addCurrentItemToLists);
    if (g_pComObject)
        connect(g_pComObject, &ComObject::revImportItemInfo, this, &LUMOReader::addCurrentItemToLists);
    if (g_pImportThread) {
        connect(g_pImportThread, &importThread::revImportItemInfo,
                pemzoPageAs<chooseItemWgt>(PEMZO_INTERFACE_CHOOSE_ITEM), &chooseItemWgt::on_addImportInfo);
        relayToScreen(g_pImportThread, &importThread::revImportItemInfo, PEMZO_INTERFACE_SELECT_ITEM,
                      &selectItem::on_addImportInfo);
    }
    if (g_pServerCommunication)
        relayToScreen(g_pServerCommunication, &ServerCommunication::getSiteInfoFinish, PEMZO_INTERFACE_SELECT_ITEM,
                      &selectItem::on_getSiteInfoFinish);
    // Every export of the kind, the Tools page's too, ends with the history's message.
    if (g_pExportThread) {
        relayToScreen(g_pExportThread, &ExportThread::saveExcel, PEMZO_INTERFACE_TEST_RECORDS,
                      &historyWgt::onExportExcel);
        relayToScreen(g_pExportThread, &ExportThread::saveExcel_qc, PEMZO_QC_INTERFACE_HISTORY,
                      &qc_historyWgt::onExportExcel_qc);
    }
}

void LUMOReader::addCurrentItemToLists()
{
    pemzoPageAs<chooseItemWgt>(PEMZO_INTERFACE_CHOOSE_ITEM)->on_addImportInfo(g_DataEngine.data_curItemInfo);
    pemzoPageAs<selectItem>(PEMZO_INTERFACE_SELECT_ITEM)->on_addImportInfo(g_DataEngine.data_curItemInfo);
}

void LUMOReader::wirePemzoScreen(int stackIndex, PemzoPage *screen)
{
    connect(screen, &PemzoPage::changeWgt, this, &LUMOReader::onChangeWidgetIndex_pemzo);
    connect(screen, &PemzoPage::showTemperature, this, &LUMOReader::showTemperature);
    ServerCommunication *const hub = g_pServerCommunication;
    switch (kPemzoScreens[stackIndex].pageId) {
    case PEMZO_INTERFACE_SELECT_ITEM: {
        auto *selection = static_cast<selectItem *>(screen);
        connect(selection, &selectItem::revImportItemInfo, this, &LUMOReader::addCurrentItemToLists);
        connect(selection, &selectItem::updateSelectItemInfo, pemzoPageAs<chooseItemWgt>(PEMZO_INTERFACE_CHOOSE_ITEM),
                &chooseItemWgt::on_updateSelectItemInfo);
        break;
    }
    case PEMZO_INTERFACE_SCAN_TEST_INFO: {
        // The identifier page reads the scanner, which types like a keyboard, through its own filter.
        auto *testInfo = static_cast<scanTestInfoWgt *>(screen);
        testInfo->grabKeyboard();
        testInfo->installEventFilter(testInfo);
        break;
    }
    case PEMZO_INTERFACE_READY_TEST: {
        auto *ready = static_cast<readyTestWgt *>(screen);
        connect(this, &LUMOReader::sig_autoTest, ready, &readyTestWgt::slot_autoTest);
        connect(ready, &readyTestWgt::showReadyDlg, this, &LUMOReader::onShowReadyDlg, Qt::QueuedConnection);
        // The home page's temperature check asks the ready page's watch (the home page is built before it).
        connect(homePage(), &homePageWgt::needCheckTemp, ready, &readyTestWgt::onNeedCheckTemp);
        break;
    }
    case PEMZO_QC_INTERFACE_INSERT_THERMOMETER: {
        // The home and ready pages share their temperature watch with the thermometer page.
        auto *thermometer = static_cast<insertThermometer *>(screen);
        connect(homePage(), &homePageWgt::needCheckTemp, thermometer, &insertThermometer::onNeedCheckTemp);
        connect(readyTestPage(), &readyTestWgt::changeTemp, thermometer, &insertThermometer::onChangeTemp);
        break;
    }
    case PEMZO_INTERFACE_TEST_RESULT: {
        auto *result = static_cast<testResultWgt *>(screen);
        connect(result, &testResultWgt::errorMsg, this, &LUMOReader::onPreShowMsg);
        // A hidden result page ignores the upload state; it reads it when it is shown.
        if (hub)
            connect(hub, &ServerCommunication::updateGPRSUploadState, result, &testResultWgt::onUpdateGPRSUploadState);
        break;
    }
    case PEMZO_QC_INTERFACE_TEST_RESULT: {
        auto *qcResult = static_cast<qc_testResultWgt *>(screen);
        connect(qcResult, &qc_testResultWgt::bHideNetStateLogo, this, &LUMOReader::onHideNetStateLogo);
        connect(qcResult, &qc_testResultWgt::errorMsg, this, &LUMOReader::onPreShowMsg);
        if (hub)
            connect(hub, &ServerCommunication::updateGPRSUploadState_qc, qcResult,
                    &qc_testResultWgt::onUpdateGPRSUploadState);
        break;
    }
    case PEMZO_INTERFACE_TEST_RECORDS: {
        // The history's export runs on the export worker; its synced count follows the cloud uploads and is read
        // again on each entry from home.
        auto *history = static_cast<historyWgt *>(screen);
        connectHistoryRecordExport(history);
        if (hub)
            connect(hub, &ServerCommunication::updateGPRSUploadState, history, &historyWgt::onUpdateGPRSUploadState);
        break;
    }
    case PEMZO_QC_INTERFACE_HISTORY: {
        auto *qcHistory = static_cast<qc_historyWgt *>(screen);
        connectVerificationRecordExport(qcHistory);
        if (hub)
            connect(hub, &ServerCommunication::updateGPRSUploadState_qc, qcHistory,
                    &qc_historyWgt::onUpdateGPRSUploadState);
        break;
    }
    // The item choice sets up its own list; the batch and sample-type lists are set up here.
    case PEMZO_INTERFACE_SELECT_BATCH:
        ItemListPage::prepareTouchList(static_cast<selectBatchWgt *>(screen)->scrollArea);
        break;
    case PEMZO_INTERFACE_SELECT_SAMPLE_TYPE:
        ItemListPage::prepareTouchList(static_cast<selectSampleTypeWgt *>(screen)->scrollArea);
        break;
    default:
        break;
    }
}

homePageWgt *LUMOReader::homePage() const
{
    // Built at start (pemzopages.h).
    return static_cast<homePageWgt *>(m_pemzoScreens[m_pemzoPageIndex[PEMZO_INTERFACE_HOME]]);
}

readyTestWgt *LUMOReader::readyTestPage() const
{
    // Built at start (pemzopages.h).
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
    PemzoPage *screen = known ? pemzoPage(page) : nullptr;
    if (page == PEMZO_INTERFACE_READ_ONLY_OPTION)
        type1 = kReadOnlyOptionType;
    // A page refreshed behind the shown one leaves the shown page, and what it changed, as they are.
    const bool behind = screen && screen->refreshedBehind(type1, type2);
    if (!behind) {
        auto *testInfo = pemzoPageAs<scanTestInfoWgt>(PEMZO_INTERFACE_SCAN_TEST_INFO);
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
    placeCurveButton();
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
    // The shown page's header picture, as its entry left it.
    placeCurveButton();
    screen->onRaised();
    // Texts are fitted as they are shown; a page that refreshes once it is raised changed them since.
    fitTexts(*screen);
}
