// The main window's message slots: the run controller's reports for the screens, the main timer, worker
// messages for the user and the program update.

#include "lumoreader.h"

#include "lumoreaderform.h"
#include "startup.h"
#include "userinputwatch.h"

#include "core/calibrationstructhelper.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/littleendian.h"
#include "customerscreens/homepagewgt.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/qc_readytestwgt.h"
#include "customerscreens/readytestwgt.h"
#include "customerscreens/scanqrwgt_2.h"
#include "customerscreens/verificationtestdlg.h"
#include "database/sqloperation.h"
#include "engineering/updateprogram.h"
#include "hostlink/comobject.h"
#include "network/wifithread.h"
#include "peripherals/gpiohelpers.h"
#include "peripherals/innercodethread.h"
#include "platform/readerclock.h"
#include "testengine/calibrationimport.h"
#include "testengine/ctestbase.h"
#include "testengine/runcontroller.h"
#include "widgets/messageboxdlg.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <atomic>

namespace {

// These values are compared with data_testMode. The idle value -1 has no constant here;
// showReadyWhenIdle tests it directly.
constexpr int kTestModeReadOnly = 0;
constexpr int kTestModeIncubation = 1;
constexpr int kTestModeCheck = 3;
constexpr int kTestModeFastCheck = 4;
constexpr int kTestModeQrScan = 5;
constexpr int kReadyTestPage = 8;
constexpr int kCassetteRemovedType = 255;
constexpr int kCassetteBackType = 254;
constexpr int kActionStop = 20;
// Counted in ticks of the 100 ms main timer: 10 ticks are one second, 30 are three.
constexpr int kClockTicks = 10;        // the status bar's clock and temperature colour
constexpr int kNetworkCheckTicks = 30; // the network icon
constexpr int kConfirmBeepMs = 500;
constexpr int kErrorBeeps = 3;

// Set by showInTurn alone, so boxes opened straight through showMessageBox, the cassette ones
// among them, leave it at -1 or at the type already there.
int g_onScreenMessageType = -1;

// Test modes whose runs the ready page started: it hears of their start and end.
bool readyPageRun(int32_t mode)
{
    // The QR scan mode, 5, and the idle value, -1, both give false, so the ready page gets neither
    // testStart nor testStop for them.
    return mode == kTestModeReadOnly || mode == kTestModeIncubation || mode == kTestModeCheck ||
           mode == kTestModeFastCheck;
}

} // namespace

bool LUMOReader::saveScreenshot()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the pixmap stays null and the window's own picture is tried next.
    // If there is no window either, nothing is written and the result is false.
    QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
    // A platform without a screen to read (offscreen) gives nothing: the window is what the screen shows.
    if (shot.isNull() && g_pMainWidget)
        shot = g_pMainWidget->grab();
    const bool saved = !shot.isNull() && shot.save(QString::fromLatin1(ComObject::kScreenshotFile), "JPG");
    if (!saved)
        qWarning() << "screenshot not saved";
    return saved;
}

void LUMOReader::setClockForTests(std::function<QTime()> clock)
{
    RunController::setClockForTests(std::move(clock));
}

int LUMOReader::onScreenMessageType()
{
    return g_onScreenMessageType;
}

// The run controller

void LUMOReader::connectRunController()
{
    // Needs the controller and the screens built at start: homePage and readyTestPage read the
    // screen table without a null check, so initPemzoWidgets has to run before this.
    RunController *run = m_runController;
    connect(run, &RunController::showMsg, this, &LUMOReader::showMsg);
    connect(run, &RunController::showBox, this,
            [](const QString &text) { showMessageBox(text, MessageBoxDlg::Ok, MessageBoxDlg::ModePlain); });
    connect(run, &RunController::beep, this, [](int ms) { buzzer_beep(ms); });
    connect(run, &RunController::beepTimes, this, [](int count) { buzzer_beep_times(count); });
    connect(run, &RunController::alarmTone, this, [] { pwm_enable(); });
    connect(run, &RunController::temperatureText, ui->label_tem1, &QLabel::setText);
    connect(run, &RunController::temperatureVisible, this, &LUMOReader::showTemperature);
    // Passed on as the window's own signal, because the settings page is reached through a relay
    // that listens to the window and not to the controller.
    connect(run, &RunController::DISP_CURVE_CTPOS_TEST, this, &LUMOReader::DISP_CURVE_CTPOS_TEST);
    connect(run, &RunController::showHistoryWidget, this, &LUMOReader::showHistoryWidget);
    connect(run, &RunController::cassetteInserted, this, &LUMOReader::onCassetteInserted);
    connect(run, &RunController::innerCodeReaderReported, this, &LUMOReader::onInnerCodeReaderReported);
    connect(run, &RunController::codeCurveArrived, this,
            [this](const BoardWords &words) { m_barcode.onCodeScan(words.constData(), words.size(), g_DataEngine); });
    connect(run, &RunController::hardwareReported, this, &LUMOReader::onHardwareReported);

    // The ready page's run, as the controller reports it.
    readyTestWgt *ready = readyTestPage();
    // The mode is read when the signal is handled, not when the run was asked for, so
    // data_testMode must already hold the new run's mode by then.
    connect(run, &RunController::runStarted, ready, [ready] {
        if (readyPageRun(g_DataEngine.data_testMode))
            ready->testStart();
    });
    // The same test on the way out: testStop is reached only while data_testMode still holds the
    // run's mode. Once it is back at -1 the page would not hear of the end.
    connect(run, &RunController::runStopped, ready, [ready] {
        if (readyPageRun(g_DataEngine.data_testMode))
            ready->testStop();
    });
    connect(run, &RunController::checkLineInfoArrived, ready, &readyTestWgt::on_recvCLineInfo);
    connect(run, &RunController::quickCheckInfoArrived, ready, &readyTestWgt::on_recvInfo_FAST_4RNX);
    connect(run, &RunController::resultArrived, ready, &readyTestWgt::on_recvSourceData);
    connect(run, &RunController::cassetteNotSeated, ready, &readyTestWgt::onMicroSwitchNotEnable);
    relayToScreen(run, &RunController::verificationScanArrived, PEMZO_QC_INTERFACE_READY_TEST,
                  &qc_readyTestWgt::onDisResult);
    relayToScreen(run, &RunController::verificationCassetteMissing, PEMZO_QC_INTERFACE_READY_TEST,
                  &qc_readyTestWgt::onMicroSwitchNotEnable);
    // needCheckTemp is itself a signal of the home page. Waking the heating therefore reaches
    // every page wired to it: the ready page, and the thermometer page once that is built.
    connect(run, &RunController::heatingWoke, homePage(), &homePageWgt::needCheckTemp);
    connect(run, &RunController::Rev_oneTemperature, this, &LUMOReader::Rev_oneTemperature);
    connect(run, &RunController::Rev_PIDParams, this, &LUMOReader::Rev_PIDParams);
    // Re-emitted by the window, where addCurrentItemToLists picks it up and enters the data
    // engine's current item in both item lists.
    connect(run, &RunController::revImportItemInfo, this, &LUMOReader::revImportItemInfo);
    connect(run, &RunController::TestItem_Update, this, &LUMOReader::TestItem_Update);
    connect(run, &RunController::recvQCData, this, &LUMOReader::recvQCData);
}

void LUMOReader::onThreadMessage(int cmd, const BoardWords &words, int param)
{
    m_runController->onThreadMessage(cmd, words, param);
}

void LUMOReader::on_recvSDData(const BoardWords &words)
{
    m_runController->on_recvSDData(words);
}

void LUMOReader::onCassetteInserted()
{
    // The first match takes the event. The QC dialog's flag counts only when neither cassette page
    // is current, so one insertion never starts two things.
    if (m_nCurPage == PEMZO_INTERFACE_SCAN_QR_2)
        cassetteQrPage()->MicroSwitchChanged();
    else if (m_nCurPage == kReadyTestPage)
        readyTestPage()->MicroSwitchChanged();
    else if (g_DataEngine.data_bQCDlgOpen.load())
        emit qcTestStart();
}

void LUMOReader::onInnerCodeReaderReported(bool powered)
{
    if (!g_pInnerCodeThread)
        createInnerCodeThread(powered);
    // Runs on every report, not only when the worker was just made: the worker outlives the
    // window, so a rebuilt window finds it existing but not yet connected to itself.
    connectInnerCodeReader();
    const CDataEngine &engine = g_DataEngine;
    // Outside the built-in reader's QR scan the report only makes the worker available; no scan is
    // started.
    if (!engine.data_innerQRCodeMode || engine.data_testMode != kTestModeQrScan)
        return;
    // The ready page takes the read when it is current; the built-in reader's QR page when that is.
    if (m_nCurPage == PEMZO_INTERFACE_SCAN_QR_2)
        cassetteQrPage()->startQRScan(false);
    else
        readyTestPage()->startQRScan(false);
}

void LUMOReader::onHardwareReported()
{
    // The Wi-Fi module starts on the first hardware reply of the process; a rebuilt window or a later reply
    // changes nothing.
    static std::atomic<bool> wifiStarted{false};
    // The worker is tested first. A reply that comes while there is none stops at the left operand
    // and does not use up the single start that exchange grants.
    if (g_pWiFiThread && !wifiStarted.exchange(true))
        g_pWiFiThread->initCom(WiFiThread::portIndexFor(g_DataEngine.data_bBoardGen3 != 0));
}

scanQRWgt_2 *LUMOReader::cassetteQrPage()
{
    return pemzoPageAs<scanQRWgt_2>(PEMZO_INTERFACE_SCAN_QR_2);
}

void LUMOReader::on_QRInfo(int ret, int param)
{
    // Reads that arrive after the scan mode was left are dropped, so a late one cannot act on a
    // page that has moved on to something else.
    if (!g_DataEngine.data_innerQRCodeMode || g_DataEngine.data_testMode != kTestModeQrScan)
        return;
    if (m_nCurPage == PEMZO_INTERFACE_SCAN_QR_2)
        cassetteQrPage()->on_QRInfo(ret, param);
    else
        readyTestPage()->on_QRInfo(ret, param);
}

// The main timer: the run's duties are the controller's, the status bar's the window's.

void LUMOReader::onTimer()
{
    // The controller goes first, so the status bar works from the count and the engine state this
    // tick left behind. At tick 20 only the clock and colour are refreshed, at tick 30 the network
    // icon as well.
    m_runController->onTimer();
    const uint32_t tick = m_runController->tickCount();
    const CDataEngine &engine = g_DataEngine;
    if (tick % kClockTicks == 0) {
        ui->TopDateTime_Label->setText(platform::ReaderClock::now().toString(QStringLiteral("hh:mm")));
        // All four conditions are needed for red. A sleeping or faulty heater turns the label blue
        // even while data_bTempReady is still set.
        const bool ready =
            engine.data_bTempReady && engine.data_tempCtrl && !engine.g_bHeatingAsleep && engine.data_heatingFault == 0;
        ui->label_tem1->setStyleSheet(ready ? QStringLiteral("color:#C80021;") : QStringLiteral("color:#0085F2;"));
    }
    if (tick % kNetworkCheckTicks == 0)
        on_checkNetConnect();
}

void LUMOReader::onCheckNeedQC()
{
    switch (verificationTestDlg::recommendWhenDue()) {
    case verificationTestDlg::Answer::Start:
        // Uses the same switch as the screens' own changeWgt, so m_nPrePage keeps the page that
        // was interrupted; the 1 reaches the thermometer page's entry as its first type.
        onChangeWidgetIndex_pemzo(PEMZO_QC_INTERFACE_INSERT_THERMOMETER, 1, 0);
        break;
    case verificationTestDlg::Answer::Skip:
        // Whatever page is shown stays; home shows the verification banner from now on.
        homePage()->updateWgt();
        break;
    case verificationTestDlg::Answer::NotDue:
        break;
    }
}

// Worker messages

void LUMOReader::onPreShowMsg(int type, QString err)
{
    // Only the box on screen is compared, not the waiting messages. With type 7 open another 7 is
    // dropped, while a 9 goes on to the queue. Types of 0 or below are never treated as repeats.
    if (type > 0 && type == g_onScreenMessageType)
        return;
    if (terminationRequested())
        return;
    emit showMsg(type, err);
}

void LUMOReader::onPreShowReport(int type, QString report)
{
    if (type > 0 && type == g_onScreenMessageType)
        return;
    if (terminationRequested())
        return;
    emit showReport(type, report);
}

void LUMOReader::onShowMsg(int type, QString err)
{
    // The cassette messages bypass showInTurn: they switch the page and their answer steers the
    // run, so they open at once instead of waiting behind other boxes.
    if (type == kCassetteRemovedType || type == kCassetteBackType) {
        // Once the reader is ending, what is still queued is for nobody.
        if (terminationRequested())
            dropPendingMessages();
        else
            showCassetteMessage(type, err);
        return;
    }
    showInTurn({type, err, MessageBoxDlg::ModePlain});
}

void LUMOReader::onShowReport(int type, QString report)
{
    showInTurn({type, report, MessageBoxDlg::ModeReport});
}

void LUMOReader::showInTurn(const PendingMessage &message)
{
    // Once the reader is ending, what is still queued is for nobody.
    if (terminationRequested()) {
        dropPendingMessages();
        return;
    }
    // One box at a time: what arrives while one is open waits for it to close.
    if (m_showingMessage) {
        // Reached while the box of an outer call is still open and its event loop delivers further
        // messages. The outer call's loop shows them later, in order of arrival.
        m_pendingMessages.append(message);
        return;
    }
    // Stays set until the whole chain is shown, not just the first box, so a message arriving
    // during the second or third box is queued too.
    m_showingMessage = true;
    PendingMessage next = message;
    for (;;) {
        g_onScreenMessageType = next.type;
        // The marks that set values apart in a right-to-left sentence would reach the log as \u202A escapes.
        qWarning() << "onShowMsg" << next.type << withoutDirectionMarks(next.text);
        showMessageBox(next.text, MessageBoxDlg::Ok, next.mode);
        // Cleared as soon as the box closes, so the next message of the same type counts as new
        // again.
        g_onScreenMessageType = -1;
        // The end may have been requested while the box was open. Dropping empties the list, and
        // the check that follows then leaves the loop.
        if (terminationRequested())
            dropPendingMessages();
        if (m_pendingMessages.isEmpty())
            break;
        next = m_pendingMessages.takeFirst();
    }
    m_showingMessage = false;
}

void LUMOReader::dropPendingMessages()
{
    if (!m_pendingMessages.isEmpty())
        qInfo() << "ending: messages not shown:" << m_pendingMessages.size();
    m_pendingMessages.clear();
}

void LUMOReader::showCassetteMessage(int type, const QString &text)
{
    // The ready page is brought up before either box, as it is the page that receives sig_autoTest
    // and carries the run on.
    onChangeWidgetIndex_pemzo(kReadyTestPage, 0, 0);
    if (type == kCassetteBackType) {
        showMessageBox(text, MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        emit sig_autoTest(false);
        return;
    }
    // The cassette was taken out during a run: a minute to put it back and go on.
    if (showMessageBox(text, MessageBoxDlg::Ok, MessageBoxDlg::ModeCassetteCountdown) == 1) {
        emit sig_autoTest(true);
        return;
    }
    // The stop is posted before the closing box opens, so it does not wait for the user to
    // confirm. Without a board link the user is still told and the run's page still left.
    if (g_pCanObject)
        emit g_pCanObject->PostMessage(CanObject::kMsgAction, kActionStop, 0);
    showMessageBox(tr("Cassette has been removed, please start the test again."), MessageBoxDlg::Ok,
                   MessageBoxDlg::ModePlain);
    emit sig_onCardRemove();
}

void LUMOReader::onShowReadyDlg()
{
    // Repeated reports share this one flag, so several of them during a long input still lead to a
    // single hint.
    m_bReadyPending = true;
    showReadyWhenIdle();
}

void LUMOReader::showReadyWhenIdle()
{
    if (!m_bReadyPending || m_bShowingReady)
        return;
    // A test begun while the hint waited for the user's input has made it moot.
    if (g_DataEngine.data_testMode != -1) {
        m_bReadyPending = false;
        return;
    }
    // Each retry passes through the test-mode check again. With an input lasting 600 ms the hint
    // is asked for at 0, 250, 500 and 750 ms and appears at the last. Without a watch it appears
    // at once.
    if (m_inputWatch && m_inputWatch->inputInProgress()) {
        m_readyRetry->start();
        return;
    }
    // Cleared before the box opens, so a retry that fires while the box is up finds nothing to
    // show.
    m_bReadyPending = false;
    m_bShowingReady = true;
    showMessageBox(tr("Ready, start test!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
    m_bShowingReady = false;
}

void LUMOReader::DispTips2Screen()
{
    homePage()->updateWgt();
    switch (m_nImportTips) {
    case kImportStoreFailed:
        showMessageBox(QStringLiteral("存储失败!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        break;
    case kImportBatchWrong:
        showMessageBox(QStringLiteral("批次信息异常"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        break;
    case kImportAskOverwrite:
        // Any answer but OK leaves both the stored item and the selected record as they were.
        if (showMessageBox(QStringLiteral("是否覆盖原项目?"), MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain) != 1)
            break;
        if (SqlOperation::addCaliData(g_EntireParamsTemp, 0)) {
            // Selected only after the store succeeded, and before the announcement, so whoever
            // handles TestItem_Update finds the new record in place.
            g_EntireParams = g_EntireParamsTemp;
            emit TestItem_Update();
        } else {
            qWarning() << "held calibration record not stored:" << SqlOperation::lastErrorText();
            buzzer_beep_times(kErrorBeeps);
        }
        break;
    default:
        break;
    }
}

void LUMOReader::onGetBiaoquDone(char *data, int len)
{
    const auto box = [](const QString &text) { showMessageBox(text, MessageBoxDlg::Ok, MessageBoxDlg::ModePlain); };
    const auto *bytes = reinterpret_cast<const uint8_t *>(data);
    // The order matters: null and length are ruled out before the header is read. The bytes CD AB
    // 00 00 read as 0xABCD and pass.
    if (!data || len != kItemFileSize || readU32le(bytes, std::size_t(len), 0) != kItemFileMagic) {
        box(QStringLiteral("标曲文件格式错误"));
        return;
    }
    CalibrationStructHelper record;
    // The record starts after the four header bytes and is copied into the QByteArray. An empty
    // text means accepted; otherwise the text is the reason, shown as it is.
    const QString refused =
        calibrationimport::load(QByteArray(data + kItemFileHeaderSize, kCalibrationRecordSize), record);
    if (!refused.isEmpty()) {
        box(refused);
        return;
    }
    // A failed store leaves g_EntireParams unchanged and announces nothing, so the earlier
    // selection stays in use.
    if (!calibrationimport::store(record)) {
        buzzer_beep_times(kErrorBeeps);
        box(QStringLiteral("failed to save!"));
        return;
    }
    g_EntireParams = record;
    buzzer_beep(kConfirmBeepMs);
    emit TestItem_Update();
    // The two texts go in through one arg call, which fills %3 and %4 in a single pass. Chained
    // calls would take a "%4" inside a card name for a placeholder.
    box(tr("导入项目%1-%2\n 项目:%3 批次:%4")
            .arg(record.itemID())
            .arg(record.batchDay())
            .arg(embeddedBetweenMarks(record.cardName()), embeddedBetweenMarks(record.batchStr())));
}

void LUMOReader::onBtnUpdate()
{
    // The new window starts with whatever the dialog installed.
    updateProgram::runModal();
    // exit only asks the event loop to end. This slot still returns normally, and the window is
    // replaced after that.
    QCoreApplication::exit(kRestartCode);
}
