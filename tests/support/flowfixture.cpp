/*
 * Sets up and tears down what a customer-screen flow test runs in, mostly by putting process-wide
 * globals back to known values. The constructor opens the simulated board link and installs three
 * answer hooks once; begin() and end() then bracket each test row with its own root, database and
 * workflow state. The hooks write into the fixture's public lists, so a test queues answers
 * beforehand and reads the recorded requests afterwards. completeHandshake() and showPage() use
 * the window without a check, so buildWindow() has to come first.
 */
#include "flowfixture.h"

#include "boardhandshake.h"

#include "basesettings/settings.h"
#include "boardlink/canobject.h"
#include "core/calibrationstructhelper.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "customerscreens/pemzopage.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/settingswgt.h"
#include "customerscreens/verificationdialog.h"
#include "database/sqloperation.h"
#include "engineering/debugerwidget.h"
#include "keyboards/frminput.h"
#include "peripherals/gpiohelpers.h"
#include "testengine/runcontroller.h"
#include "widgets/kttoolbutton.h"
#include "widgets/messageboxdlg.h"

#include <QStackedWidget>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>

namespace readertest {

// The hooks capture this fixture by pointer and are installed process-wide, so they must be
// cleared before it goes, which the destructor does.
FlowFixture::FlowFixture()
{
    useProgramSettingsNames();
    if (!m_link.open())
        qFatal("FlowFixture: no CAN socket pair");

    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        boxes << box.text();
        if (boxSeen)
            boxSeen(box);
        // Read only after boxSeen has run, so that callback can still choose the answer for this
        // very box.
        return boxAnswer;
    });
    VerificationDialog::setAnswerHook([this](VerificationDialog &dialog) {
        dialogs << dialog.objectName();
        if (dialogSeen)
            dialogSeen(dialog);
        return dialogAnswer;
    });
    frmInput::setAnswerHook([this](const keyboards::KeyboardRequest &request) -> std::optional<QString> {
        keyboardRequests << request;
        // Each request uses up one answer: with "12" and nullopt queued, the first keyboard
        // returns "12", the second closes, and so does every later one until more is queued.
        return keyboardAnswers.isEmpty() ? std::nullopt : keyboardAnswers.takeFirst();
    });
}

// The window goes first, while the link and the hooks still work, so a box raised during its
// destruction is still answered.
FlowFixture::~FlowFixture()
{
    end();
    m_link.close(LUMOReader::shutdownComThreads);
    MessageBoxDlg::setAnswerHook(nullptr);
    VerificationDialog::setAnswerHook(nullptr);
    frmInput::setAnswerHook(nullptr);
}

// Starting with end() makes a row begin cleanly even if the previous one never reached its own.
// The board link is drained before the globals are reset, so a command still queued is not built
// from half-reset state. pagesRaised is not cleared here but in buildWindow().
void FlowFixture::begin()
{
    end();
    finishBoardLinkWork();
    m_root = std::make_unique<TestRoot>();
    resetWorkflowState();
    boxes.clear();
    boxAnswer = 1;
    boxSeen = nullptr;
    dialogs.clear();
    dialogAnswer = 1;
    dialogSeen = nullptr;
    keyboardRequests.clear();
    keyboardAnswers.clear();
    // A failed open only logs a warning and the row goes on, so look for this line first when
    // seeding fails.
    if (!SqlOperation::openDatabase())
        qWarning() << "FlowFixture: the database did not open:" << SqlOperation::lastErrorText();
}

// Can be called repeatedly: a set m_root marks an open row, and without it the database is left
// alone. The order matters, since the window may use the database and the database lives in the
// root.
void FlowFixture::end()
{
    destroyWindow();
    buzzer_stop_all();
    if (m_root) {
        SqlOperation::closeDatabase();
        m_root.reset();
    }
}

// Posts an empty call to the link object and waits until it has run. Qt delivers queued calls to
// one receiver in posting order, so everything posted to it earlier has been handled by then.
void FlowFixture::finishBoardLinkWork()
{
    // Events are handled meanwhile: the link's thread may be waiting for this one to take a reply.
    const auto handled = std::make_shared<std::atomic<bool>>(false);
    // The posted call owns a share of the flag, so it can still run harmlessly after the wait
    // below has timed out and this function has returned.
    if (!g_pCanObject ||
        !QMetaObject::invokeMethod(g_pCanObject, [handled] { handled->store(true); }, Qt::QueuedConnection))
        return; // no link open: nothing handed over to wait for
    if (!QTest::qWaitFor([&handled] { return handled->load(); }, kBoardLinkWaitMs))
        qWarning("FlowFixture: the board link's thread did not take a call in %d ms", kBoardLinkWaitMs);
}

// Fields are reset one by one, so workflow state added to the program must be added here too, or
// its value carries over from one row to the next.
void FlowFixture::resetWorkflowState()
{
    CDataEngine &engine = g_DataEngine;
    engine.data_setupWizard = 0;
    engine.data_tempCtrl = 0;
    engine.data_loginSuccess = 0;
    engine.data_qrActive = 1;
    engine.data_innerQRCodeMode = 0;
    engine.data_enableOperatorID = 1;
    engine.data_enableSampleID = 1;
    engine.data_bBoardBusy = 0;
    engine.data_bMotorFault = 0;
    engine.data_testMode = -1;
    engine.data_microSwitch2 = 0;
    engine.data_incubationReadOnly = 1;
    engine.data_targetTemp = 50.0f;
    engine.data_curTemperature = 0.0f;
    engine.data_heatingFault = 0;
    engine.data_bCassetteIn = 1;
    engine.data_bReRead = 0;
    engine.data_incubatedTest = 0;
    engine.data_checkTestResult = 0;
    engine.data_confirmFirst = 0;
    engine.data_confirmRetest = 0;
    engine.data_fastNegative = 0;
    engine.data_fastKitType = 0;
    engine.data_lastStoredRecordId = -1;
    engine.g_nHistoryRecordID = 0;
    engine.data_lowSignal = 0;
    engine.data_bQCTest = 0;
    engine.g_nCurQCRecordID = 0;
    engine.data_lastUploadedID_qc = -2;
    engine.data_newGroupPending = 1;
    engine.data_commenting = 0;
    engine.data_codeSource = 0;
    engine.g_bHeatingAsleep = 0;
    engine.g_bNoTestSinceStart = 1;
    engine.g_bSignInFromHome = 0;
    engine.g_bSiteInfoNeedShow = 0;
    engine.data_pemzo_autoSyncStage.store(-1);
    engine.data_needQC = 0;
    engine.data_testCount = 0;
    engine.data_testCountSet = 250;
    engine.data_incubation_start = 5;
    engine.data_incubationSleep = 2;
    // The arguments repeat the 5 and 2 stored just above; change them together, or the derived
    // times no longer match the settings.
    engine.data_incubationStartTime = getIncubationStartTime(5);
    engine.data_incubationSleepSec = getIncubationSleepTime_sec(2);
    engine.g_accessLevel = 0;
    engine.g_strCurRole.clear();
    g_curUser.UserConfig = 0;
    // The host link's thread outlives the window: it may still be copying the current test out for a result page of
    // the row before.
    changeCurrentTest([] {
        for (auto &card : g_CurRecordInfo) {
            for (TestRecordStruct &result : card)
                result = TestRecordStruct();
        }
    });
    engine.data_pemzo_qrActive_out = 1;
    engine.g_nConfirmStep = -1;
    engine.g_nReadyTestType = -1;
    engine.g_strOperatorID.clear();
    engine.g_strSampleID.clear();
    engine.g_strCassetteQR.clear();
    engine.data_pemzo_itemList.clear();
    engine.data_pemzo_batchList.clear();
    engine.data_pemzo_sampleTypeList.clear();
    engine.data_curItemInfo = itemListInfo_pemzo();
    engine.data_curSampleType = 0;
    engine.data_curSampleTypeCode = 0;
    g_EntireParams = CalibrationStructHelper();
}

// The record must first be accepted by the helper; if it is refused, nothing is written and the
// result is false.
bool FlowFixture::storeCalibration(const CalibrationBuilder &record)
{
    CalibrationStructHelper helper;
    return helper.setCalibrationStruct(record.bytes(), true) && SqlOperation::addCaliData(helper, 0);
}

// Because the columns come from `record` and pstruct from `blob`, a row can pair well-formed
// columns with a damaged record. An empty blob cannot be stored this way, as it selects the
// record's own bytes.
bool FlowFixture::insertCalibrationRow(const CalibrationBuilder &record, const QByteArray &blob)
{
    const CalibrationRecord values = record.record();
    // The eight bound values follow the leading null in column order, so a change to the table's
    // columns needs one here.
    return SqlOperation::sqlQueryExec(
        QStringLiteral("insert into CalDataTable values(null,?,?,?,?,?,?,?,?)"),
        {values.itemID(), SqlOperation::packBatch(values.batchYear(), values.batchMonth(), values.batchDay()),
         values.cardName(), values.batchStr(), blob.isEmpty() ? record.bytes() : blob, 0, values.cardMode(),
         values.isQuantitative()});
}

bool FlowFixture::selectItemForSite(int itemID)
{
    return SqlOperation::addSelectedItem(itemID);
}

bool FlowFixture::setSiteItem(int itemID, bool qrActive)
{
    return SqlOperation::addSiteInfoItem(itemID, qrActive);
}

// The batch text is independent of the batch number: item(7, true, name, 2) gives batch 2 of kind
// 2, still with the text "240301" unless another is passed.
CalibrationBuilder FlowFixture::item(int itemID, bool quantitative, const QString &name, int batchNo,
                                     const QString &batchText)
{
    CalibrationBuilder record = CalibrationBuilder::typical(calrecord::kLayout0508);
    record.item(itemID).batch(batchNo, 2024, 3).batchText(batchText).quantitative(quantitative ? 2 : 1).cardName(name);
    return record;
}

LUMOReader &FlowFixture::buildWindow()
{
    destroyWindow();
    m_window = std::make_unique<LUMOReader>();
    m_window->mainTimer()->stop();
    pagesRaised.clear();
    // A page the flow passes within one event batch is never the current page when a test looks.
    if (auto *stack = m_window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_2"))) {
        // The window is the connection's context object, so the connection ends with it and a
        // rebuilt window does not record pages twice.
        QObject::connect(stack, &QStackedWidget::currentChanged, m_window.get(), [this, stack](int index) {
            if (auto *page = qobject_cast<PemzoPage *>(stack->widget(index)))
                pagesRaised << page->pageId();
        });
    }
    // Waits out background tasks started while the window was built, so the test does not race
    // them.
    QThreadPool::globalInstance()->waitForDone();
    return *m_window;
}

// The pool is drained after the window is gone, so no task is still running when end() closes the
// database.
void FlowFixture::destroyWindow()
{
    if (!m_window)
        return;
    m_window.reset();
    QThreadPool::globalInstance()->waitForDone();
}

DebugerWidget *FlowFixture::openEngineeringMenu()
{
    buildWindow();
    // Set after the build but before the settings screen is fetched and shown; it stays at 2 until
    // the next reset.
    g_DataEngine.g_accessLevel = 2;
    auto *settings = screen<settingsWgt>(PEMZO_INTERFACE_SETTINGS);
    if (!settings)
        return nullptr;
    Settings *base = settings->baseSettings();
    base->showWidget();
    base->pageButton(Settings::kPageDebug)->click();
    // The cast gives null both for a missing page and for one of another type.
    return qobject_cast<DebugerWidget *>(base->page(Settings::kPageDebug));
}

// Calls onTimer() directly because buildWindow() stopped the timer that would otherwise drive the
// handshake.
bool FlowFixture::completeHandshake()
{
    return tickUntilHandshakeEnds(
        m_link.board, [this] { m_window->onTimer(); }, [this] { return m_window->handshakeStep(); });
}

// Gives 0 while there is no window.
int FlowFixture::currentPage() const
{
    return m_window ? m_window->curPage() : 0;
}

void FlowFixture::showPage(int pageId, int type1, int type2)
{
    m_window->onChangeWidgetIndex_pemzo(pageId, type1, type2);
}

// With no position given, QTest clicks the widget's centre.
void FlowFixture::tap(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

} // namespace readertest
