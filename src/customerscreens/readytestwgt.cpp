/*
 * Drives one cassette test from the start buttons to the result page, with `data_testMode` as the
 * shared state: a start needs it idle, sets it and posts an action to the board, and testStart and
 * testStop mark the run. An incubating start first makes a C-line check, may then read the QR
 * code, and counts the incubation down on a 200 ms timer. Two kits break the count off for a quick
 * check and resume with the time left. At zero the read is posted. Both checks end through queued
 * signals that act once the run has stopped and its data has arrived, in either order.
 */
#include "readytestwgt.h"

#include "boardlink/canobject.h"
#include "core/calibrationrecord.h"
#include "core/calibrationstructhelper.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "core/testrecord.h"
#include "core/textcodec.h"
#include "customerscreens/cassetteqrcheck.h"
#include "customerscreens/pemzopageids.h"
#include "database/sqloperation.h"
#include "peripherals/gpiohelpers.h"
#include "platform/commandrunner.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/screenfonts.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QDebug>
#include <QFrame>
#include <QLabel>
#include <QMutexLocker>
#include <QTimer>

#include <algorithm>

namespace {

// Values of `data_testMode`. canStartTest admits a new run in the idle mode only. The incubation
// mode stays set during the read that follows the countdown, until testStop returns it to idle.
constexpr int kModeIdle = -1;
constexpr int kModeReadOnly = 0;
constexpr int kModeIncubation = 1;
constexpr int kModeBatchTest = 2;
constexpr int kModeCLineCheck = 3;
constexpr int kModeQuickCheck = 4;
constexpr int kModeQrScan = 5;

constexpr int kActionRead = 15;
constexpr int kActionReadCode = 17;
constexpr int kActionStop = 20;
constexpr int kActionIncubate = 22;
// The parameter of a posted run. A run started directly by a footer button sends
// kParamsSwitchCheck; one the page starts by itself, after a QR read or a check, sends
// kParamsSelected for a read and kParamsRunning for an incubation.
constexpr int kParamsSelected = 0;
constexpr int kParamsRunning = 1;
constexpr int kParamsSwitchCheck = 3;

constexpr int kTimerMs = 200;
constexpr int kTicksPerSecond = 5;
constexpr int kQrPollAfter = 3;        // seconds of a read after which the board is asked for the code
constexpr int kQrGiveUpAfter = 5;      // seconds after which the read times out
// These tick limits are compared before the counter is incremented, so the action comes two ticks
// after the number: with 74, the first 75 ticks see 0 to 74, and the 76th sees 75 and acts, at
// about 15.2 s.
constexpr int kButtonsOffLimit = 74;   // ticks (about 15 s) before disabled buttons come back
constexpr int kRunWatchdogLimit = 199; // ticks (40 s) before a run the board never ended is closed
constexpr int kAutoTestLimit = 14;     // ticks (3 s) between automatic runs
constexpr uint32_t kUserConfigAutoTest = 0x1;
constexpr int kReReadSeconds = 120;
constexpr int kQuickCheckLead = 120; // the quick check comes this long into the incubation
constexpr int kRetBadCode = 2;
constexpr int kRetTimeOut = 3;
constexpr int kHeatingModuleFault = 1;
constexpr int kSensorFault = 2;
constexpr float kTemperatureTolerance = 0.5f;
constexpr float kAutoTestLowTarget = 40.0f;
constexpr float kAutoTestHighTarget = 50.0f;
// Values of `m_nNextAction`, which redirects both the right footer button and Back after a C-line
// check has ruled out incubating. updateWgt sets it back to normal.
constexpr int kNextNormal = -1;
constexpr int kNextNewTest = 0;
constexpr int kNextFirstConfirmation = 1;
constexpr int kNextSecondConfirmation = 2;
constexpr int kSingleLineTitle = 36;
constexpr int kPromptTitle = 72;
constexpr int kPageWidth = 800;
// The identifiers' rows, centred on the page; the rules above and below reach a little past them.
constexpr int kIdRowWidth = 480;
constexpr int kIdCaptionWidth = 160;
constexpr int kRuleOverhang = 10;

// Beside the second button the left one ends at 24 + 368 = 392, 16 pixels before x = 408, where it
// stands when it is alone.
const QRect kLeftButtonBeside(24, 412, 368, 56);
const QRect kLeftButtonAlone(408, 412, 368, 56);

QString codeText()
{
    CDataEngine &engine = g_DataEngine;
    // The copy is made while the lock is held, so the caller works on its own text even if the
    // engine's is replaced afterwards.
    QMutexLocker lock(&engine.data_codeTextMutex);
    return engine.data_strCodeText;
}

// The item's own incubation temperature (layout 0x0508 only); 0 when it has none.
float itemTemperature()
{
    const CalibrationRecord record = g_EntireParams.record();
    // The field's offset belongs to this layout alone; in a record of another version the same
    // place would be read as a temperature by mistake.
    if (record.version() != calrecord::kLayout0508)
        return 0.0f;
    return record.f32(calrecord::v85::kIncubationTemperature);
}

QLabel *textLabel(QWidget *parent, const QString &name, const QRect &geometry, int points)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(widgets::pageFont(points));
    return label;
}

QFrame *separator(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setGeometry(geometry);
    frame->setFrameShape(QFrame::HLine);
    frame->setStyleSheet(QStringLiteral("background-color:#E0E0E0;border:none;"));
    return frame;
}

// The read kind for the next run kind; other kinds keep `type`.
int readyTestType(int type, int nextRunKind)
{
    // Kinds 2 and 3 are set when a confirmation starts from this page: 2 (quantitative item)
    // becomes type 1, read without incubation, and 3 becomes type 0, with incubation offered.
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

// The two check signals are queued, so their slots run from the event loop after testStop or the
// data handler has returned, not in the middle of it. The timer starts here and is not stopped by
// leaving the page, so countdowns and watchdogs go on.
readyTestWgt::readyTestWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_READY_TEST, parent), m_pTimer(new QTimer(this))
{
    buildForm();
    connect(this, &readyTestWgt::sig_checkCLineEnd, this, &readyTestWgt::slot_checkCLineEnd, Qt::QueuedConnection);
    connect(this, &readyTestWgt::sig_checkEnd_FAST_4RNX, this, &readyTestWgt::slot_checkEnd_FAST_4RNX,
            Qt::QueuedConnection);
    connect(this, &readyTestWgt::sig_errorMsg, this, &readyTestWgt::slot_errorMsg, Qt::QueuedConnection);
    m_pTimer->setInterval(kTimerMs);
    connect(m_pTimer, &QTimer::timeout, this, &readyTestWgt::onTimer);
    m_pTimer->start();
}

void readyTestWgt::buildForm()
{
    prepareForm();
    pushButton_back = addBackButton();

    label = textLabel(this, QStringLiteral("label"), QRect(48, 72, 711, kSingleLineTitle), 24);
    showTitle(tr("Ready to start test"));
    label_3 = textLabel(this, QStringLiteral("label_3"), QRect(48, 116, 711, 20), 12);
    label_3->setStyleSheet(QStringLiteral("color:#595959;"));
    label_3->setText(tr("Incubate and read"));

    label_2 = addFooterBand(QStringLiteral("label_2"));
    pushButton_continue = addFooterButton(tr("Read only"));
    pushButton_continue->setGeometry(25, 412, 368, 56);

    // The identifiers' table: a caption and its value a row, between two rules; the value has the room of a kit's
    // name of the 29 bytes it holds at the table's size.
    const int tableLeft = (kPageWidth - kIdRowWidth) / 2;
    // tableLeft is (800 - 480) / 2 = 160, so each rule starts at 150 and is 500 wide, reaching 10
    // pixels past the rows on both sides.
    line = separator(this, QStringLiteral("line"),
                     QRect(tableLeft - kRuleOverhang, 180, kIdRowWidth + 2 * kRuleOverhang, 2));
    line_2 = separator(this, QStringLiteral("line_2"),
                       QRect(tableLeft - kRuleOverhang, 310, kIdRowWidth + 2 * kRuleOverhang, 2));
    // Returns the caption and hands the value label back through the reference, so one call fills
    // both members of a row.
    const auto idRow = [this, tableLeft](const char *captionName, const QString &text, const char *valueName, int y,
                                         QLabel *&value) {
        auto *row = named<QWidget>(this, QLatin1String(captionName) + QStringLiteral("_row"));
        row->setGeometry(tableLeft, y, kIdRowWidth, 30);
        QLabel *caption = textLabel(row, QLatin1String(captionName), QRect(0, 0, kIdCaptionWidth, 30), 12);
        caption->setFixedWidth(kIdCaptionWidth);
        caption->setText(text);
        value =
            textLabel(row, QLatin1String(valueName), QRect(kIdCaptionWidth, 0, kIdRowWidth - kIdCaptionWidth, 30), 12);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layCaptionAndValue(row, caption, value, ValueAt::LineEnd);
        return caption;
    };
    label_4 = idRow("label_4", tr("Test:"), "label_itemName", 190, label_itemName);
    label_5 = idRow("label_5", tr("Operator ID:"), "label_operatorID", 230, label_operatorID);
    label_6 = idRow("label_6", tr("Sample ID:"), "label_testRelated", 270, label_testRelated);

    // The common busy animation, here below the identifiers and under its own name.
    label_7 = addBusyIndicator();
    label_7->setObjectName(QStringLiteral("label_7"));
    label_7->move(384, 320);
    label_7->hide();

    label_incubate = textLabel(this, QStringLiteral("label_incubate"), QRect(240, 360, 320, 35), 12);
    label_incubate->setAlignment(Qt::AlignCenter);

    pushButton_stopHatch = named<KtPushButton>(this, QStringLiteral("pushButton_stopHatch"));
    pushButton_stopHatch->setGeometry(570, 360, 111, 35);
    pushButton_stopHatch->setFont(pageFont(12));
    pushButton_stopHatch->setText(tr("Cancel"));
    pushButton_stopHatch->setStyleSheet(
        QStringLiteral("QPushButton{color:#0085F2;background-color:#FFFFFF;border:1px solid #0085F2;}"));
    pushButton_stopHatch->hide();

    pushButton_continue_2 = addFooterButton(tr("Incubate and Read"));
    pushButton_continue_2->setObjectName(QStringLiteral("pushButton_continue_2"));

    connect(pushButton_back, &QPushButton::clicked, this, &readyTestWgt::on_pushButton_back_clicked);
    connect(pushButton_continue, &QPushButton::clicked, this, &readyTestWgt::on_pushButton_continue_clicked);
    connect(pushButton_continue_2, &QPushButton::clicked, this, &readyTestWgt::on_pushButton_continue_2_clicked);
    connect(pushButton_stopHatch, &QPushButton::clicked, this, &readyTestWgt::on_pushButton_stopHatch_clicked);
}

// Picks the kits whose incubation is interrupted by a quick check. The name must match exactly; 0
// means no quick check, and a nonzero result is later handed on in `data_fastKitType`.
int readyTestWgt::fastKitOf(const QString &cardName)
{
    if (cardName == QString::fromUtf8("Vellumix\u2122 FAST 4RNX (2.0)"))
        return 1;
    if (cardName == QString::fromUtf8("Vellumix\u2122 FAST 5VJ (2.0)"))
        return 2;
    return 0;
}

// Both ends count as reached: for a target of 40.0, from 39.5 to 40.5.
bool readyTestWgt::temperatureReached(float current, float target)
{
    return current >= target - kTemperatureTolerance && current <= target + kTemperatureTolerance;
}

// Refresh

void readyTestWgt::onEntry(int type1, int)
{
    // The run kind in the engine outranks the type passed in: entry type 0 with run kind 2 shows
    // the page as type 1.
    setTypeAndRefresh(readyTestType(type1, g_DataEngine.g_nReadyTestType));
}

// Rebuilds the page for each entry from the re-read flag, the page type and the confirmation step,
// in that order, so later choices overwrite earlier texts. The cassette prompt comes last because
// it saves the final title to restore it later.
void readyTestWgt::updateWgt()
{
    noteRefresh("updateWgt");
    CDataEngine &engine = g_DataEngine;
    const bool reRead = engine.data_bReRead != 0;

    label->setGeometry(48, 72, 711, kSingleLineTitle);
    label_3->show();
    pushButton_continue->show();
    enableButtons(true);
    pushButton_continue->setGeometry(kLeftButtonAlone);
    m_nNextAction = kNextNormal;
    pushButton_continue_2->setText(tr("Incubate and Read"));
    pushButton_continue->setText(tr("Start test"));
    showTitle(tr("Ready to start test"));
    // Must come before the isEnabled() test below, which uses this state to decide whether
    // incubation is offered at all.
    pushButton_continue_2->setEnabled(engine.data_tempCtrl != 0);

    const auto reReadTexts = [this] {
        pushButton_continue_2->hide();
        showTitle(tr("Ready to start re-read test"));
        label_3->setText(tr("Adjust the test strip and re-read the test"));
        pushButton_continue->setText(tr("Continue"));
    };
    if (reRead) {
        reReadTexts();
    } else {
        if (m_nType == 1) {
            // Without incubation there is no temperature to wait for.
            m_bTempReady = true;
            label_3->setText(tr("Read"));
            pushButton_continue_2->hide();
        } else {
            label_3->setText(tr("Incubate and read"));
            pushButton_continue_2->show();
            pushButton_continue->setText(tr("Read only"));
            if (!pushButton_continue_2->isEnabled()) {
                pushButton_continue_2->hide();
                label_3->setText(tr("Read"));
            } else if (!engine.data_incubationReadOnly) {
                pushButton_continue->hide();
            }
        }

        // Run kinds 2 and 3 continue the previous test, so the names come from the parameters and
        // sample data copied at that run's start, not from the current selection.
        const bool previousTest = engine.g_nReadyTestType == 2 || engine.g_nReadyTestType == 3;
        label_itemName->setText(previousTest ? g_EntireParamsOut.cardName() : g_EntireParams.cardName());
        label_operatorID->setText(previousTest ? engine.data_sampleInfo.IDNumber : engine.g_strOperatorID);
        label_testRelated->setText(previousTest ? engine.data_sampleInfo.Tester : engine.g_strSampleID);

        switch (engine.g_nConfirmStep) {
        case 0:
            reReadTexts();
            break;
        case 1:
        case 2:
            showTitle(engine.g_nConfirmStep == 1 ? tr("Ready to start confirmation test")
                                                 : tr("Ready to start second confirmation test"));
            label_3->setText(tr("Prepare a new incubated test sample"));
            if (m_nType == 1) {
                label_3->setText(tr("Prepare a new test sample"));
                pushButton_continue->setText(tr("Continue"));
            }
            break;
        default:
            break;
        }
        // Placed after the step texts, since step 0 hides the second button and the left one then
        // has to move.
        placeButtons();
    }

    // A re-read does not wait for the cassette to be inserted.
    promptForCassette(engine.data_microSwitch2 && !reRead);
}

void readyTestWgt::placeButtons()
{
    // isVisibleTo() tells whether the button would show with the page; isVisible() would be false
    // while the page itself is still hidden.
    pushButton_continue->setGeometry(pushButton_continue_2->isVisibleTo(this) ? kLeftButtonBeside : kLeftButtonAlone);
}

void readyTestWgt::enableButtons(bool enable)
{
    pushButton_continue->setEnabled(enable);
    pushButton_continue_2->setEnabled(enable);
}

// The incubate button comes back only with temperature control on, unlike with
// enableButtons(true), which releases both.
void readyTestWgt::buttonsAfterRun()
{
    pushButton_continue->setEnabled(true);
    pushButton_continue_2->setEnabled(g_DataEngine.data_tempCtrl != 0);
}

// With `wait` false this also drops a prompt left from an earlier entry, so a later switch change
// does not restore an old title.
void readyTestWgt::promptForCassette(bool wait)
{
    if (wait) {
        showInsertPrompt();
        return;
    }
    m_bWaitCassette = false;
    m_strSavedPrompt.clear();
    enableButtons(true);
}

// Saves the current title, so it must not run while the prompt is already up: the prompt would be
// saved as the title and endInsertPrompt could not bring the real one back. Callers outside the
// page refresh check `m_bWaitCassette` first.
void readyTestWgt::showInsertPrompt()
{
    m_bWaitCassette = true;
    m_strSavedPrompt = m_title;
    label->setGeometry(48, 72, 711, kPromptTitle);
    label_3->hide();
    showTitle(tr("Apply the milk on the cassette and insert the cassette fully into the reader"));
    enableButtons(false);
}

void readyTestWgt::showTitle(const QString &text)
{
    // Keeps the text as it was given, for showInsertPrompt to save and endInsertPrompt to show
    // again.
    m_title = text;
    showWrapped(*label, text);
}

void readyTestWgt::endInsertPrompt()
{
    m_bWaitCassette = false;
    enableButtons(true);
    label->setGeometry(48, 72, 711, kSingleLineTitle);
    label_3->show();
    showTitle(m_strSavedPrompt);
}

// Starts

bool readyTestWgt::canStartTest()
{
    const CDataEngine &engine = g_DataEngine;
    // The gate of both start methods and of the C-line check. A motor fault and a batch test are
    // reported to the user; a busy board or another running mode refuses silently.
    if (engine.data_bMotorFault) {
        informOk(tr("电机异常，请重启!"));
        return false;
    }
    if (engine.data_bBoardBusy)
        return false;
    if (engine.data_testMode == kModeIdle)
        return true;
    if (engine.data_testMode == kModeBatchTest)
        informOk(tr("正在进行批量测试!"));
    return false;
}

// Starts a read without incubation. The mode is set before the post, so testStart and testStop
// find it, and a second press is refused.
void readyTestWgt::on_pushButton_quickTest_clicked()
{
    if (!canStartTest())
        return;
    CDataEngine &engine = g_DataEngine;
    engine.data_testMode = kModeReadOnly;
    enableButtons(false);
    label_7->show();
    // 0 for a re-read and 1 for a first read, as at the end of a countdown.
    engine.data_confirmFirst = engine.data_bReRead ? 0 : 1;
    postToBoard(CanObject::kMsgAction, kActionRead, m_bFromContinueButton ? kParamsSwitchCheck : kParamsSelected);
}

// Starts or resumes an incubation. The full time is loaded first and then shortened for a resume;
// the re-read case comes last and overrides the others with its fixed 120 s. The read itself
// follows from countdownTick.
void readyTestWgt::on_pushButton_standardTest_clicked()
{
    if (!canStartTest())
        return;
    CDataEngine &engine = g_DataEngine;
    postToBoard(CanObject::kMsgAction, kActionIncubate, m_bFromContinueButton ? kParamsSwitchCheck : kParamsRunning);
    const int incubation = g_EntireParams.incubationTime();
    m_nCountdown = incubation;
    // Taken from the full time, before the C-line seconds come off, so the check falls 120 s into
    // the incubation: for 300 s the threshold is 180, and after a 10 s C-line check the count
    // starts at 290 and gets there in 110 s. The floor of 1 makes a short incubation check before
    // it reaches zero.
    if (m_nFastKit != 0)
        m_nFastThreshold = std::max(m_nCountdown - kQuickCheckLead, 1);
    if (m_bResumeAfterCLine)
        m_nCountdown = std::max(incubation - m_nCLineSeconds, 1);
    // The quick check came 120 s in, and its own duration counts as incubation too: 300 s with a
    // check of 8 s leaves 300 - 120 - 8 = 172 s.
    if (m_bResumeAfterFast)
        m_nCountdown = std::max(incubation - kQuickCheckLead - m_nFastSeconds, 1);
    if (engine.data_bReRead)
        m_nCountdown = kReReadSeconds;
    m_secondTicks = 0;
    enableButtons(false);
    pushButton_stopHatch->show();
    label_7->show();
    engine.data_testMode = kModeIncubation;
}

void readyTestWgt::on_pushButton_continue_clicked()
{
    // Set only for the length of this call, to make the start methods send kParamsSwitchCheck. A
    // start that follows a QR read comes after it is cleared and sends the ordinary parameter.
    m_bFromContinueButton = true;
    const CDataEngine &engine = g_DataEngine;
    if (engine.data_bReRead) {
        // A re-read repeats the incubation if the test was incubated, unless slot_autoTest last
        // asked for a quick one.
        if (engine.data_incubatedTest && !m_bQuick_reTest)
            on_pushButton_standardTest_clicked();
        else
            on_pushButton_quickTest_clicked();
    } else if (!beginQrReadIfNeeded(true)) {
        on_pushButton_quickTest_clicked();
    }
    m_bFromContinueButton = false;
}

// Returns true when a scan was begun; the caller must then not start the run itself, because
// startAfterQr does so once the code is accepted. `quickAfter` remembers which start that will be.
bool readyTestWgt::beginQrReadIfNeeded(bool quickAfter)
{
    CDataEngine &engine = g_DataEngine;
    if (!engine.data_innerQRCodeMode)
        return false;
    // Cleared before the other conditions, so a test that needs no code does not keep the one of
    // the previous cassette.
    engine.g_strCassetteQR.clear();
    if (!engine.data_qrActive || selectedItemIsQuantitative())
        return false;
    m_bQuickAfterQR = quickAfter;
    showScanningQR();
    return true;
}

// Normally starts only the C-line check; the incubation follows from slot_checkCLineEnd if the
// cassette allows it. After a check that found the cassette already incubated, the button leads to
// a new test or a confirmation instead.
void readyTestWgt::on_pushButton_continue_2_clicked()
{
    CDataEngine &engine = g_DataEngine;
    switch (m_nNextAction) {
    case kNextNewTest:
        emit changeWgt(PEMZO_INTERFACE_CHOOSE_ITEM, 0, 0);
        return;
    case kNextFirstConfirmation:
    case kNextSecondConfirmation:
        if (!engine.data_innerQRCodeMode) {
            emit changeWgt(PEMZO_INTERFACE_SCAN_QR, 0, 0);
        } else {
            // The re-entry turns these kinds into the page type through readyTestType: 2 gives
            // read only, 3 gives incubation.
            engine.g_nReadyTestType = selectedItemIsQuantitative() ? 2 : 3;
            emit changeWgt(PEMZO_INTERFACE_READY_TEST, 0, 0);
        }
        return;
    default:
        break;
    }

    if (wakeHeating()) {
        m_bTempReady = false;
        m_bTempWatch = true;
    }
    if (!incubationTemperatureAllowed())
        return;
    if (!canStartTest())
        return;
    engine.data_testMode = kModeCLineCheck;
    enableButtons(false);
    label_7->show();
    postToBoard(CanObject::kMsgAction, kActionRead, kParamsSwitchCheck);
}

// Decides whether an incubation may start now, and changes the target if the item has its own
// temperature. With control off it asks to switch it on and still refuses, so the user presses
// again once the heater is ready.
bool readyTestWgt::incubationTemperatureAllowed()
{
    CDataEngine &engine = g_DataEngine;
    if (!engine.data_tempCtrl) {
        if (engine.data_heatingFault == 0) {
            askTemperatureControlOn();
            return false;
        }
        return true; // a fault switched control off: the start gate decides
    }
    if (engine.data_heatingFault == 0) {
        const float own = itemTemperature();
        if (own != 0.0f) {
            // An exact comparison works here because the target is assigned from the same value:
            // the first press sets it and is refused, and later presses take the branch below
            // until the timer has seen the temperature reached.
            if (own != engine.data_targetTemp) {
                m_bTempReady = false;
                engine.data_bTempReady = 0;
                engine.data_targetTemp = own;
                postToBoard(CanObject::kMsgTempCtrl, 0, 0);
                writeSettingString(QString::fromLatin1(settingskeys::kInitTargetTemp),
                                   QStringLiteral("%1").arg(double(own), 0, 'f', 1));
                platform::syncDisks();
                m_bTempWatch = true;
                emit changeTemp();
            } else if (m_bTempWatch) {
                // The watch is still on, so the timer has not yet seen the target reached.
                m_bTempReady = false;
            }
        } else {
            // An item without its own temperature does not wait for the heater.
            m_bTempReady = true;
            m_bTempWatch = false;
        }
    }
    if (engine.data_heatingFault == kHeatingModuleFault) {
        informOk(tr("The heating module is abnormal!"));
        return false;
    }
    if (engine.data_heatingFault == kSensorFault) {
        informOk(tr("Temperature sensor abnormal!"));
        return false;
    }
    if (!m_bTempReady) {
        const QString target = QStringLiteral("%1°C").arg(double(engine.data_targetTemp), 0, 'f', 1);
        informOk(tr("Target temperature: %1, the target temperature is not reached, please wait...")
                     .arg(embeddedBetweenMarks(target)));
        return false;
    }
    return true;
}

void readyTestWgt::askTemperatureControlOn()
{
    const int answer =
        showMessageBox(tr("The temperature control is not turned on, do you need to turn on the temperature control?"),
                       MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain);
    if (answer == 1)
        switchTemperatureOn();
}

// Stores the setting, tells the board and puts the temperature watch on, so readiness has to be
// earned again by onTimer.
void readyTestWgt::switchTemperatureOn()
{
    CDataEngine &engine = g_DataEngine;
    engine.data_tempCtrl = 1;
    writeSettingInt(QString::fromLatin1(settingskeys::kInitTempCtrl), 1);
    engine.data_bTempReady = 0;
    platform::syncDisks();
    postToBoard(CanObject::kMsgTempCtrl, 0, 0);
    emit showTemperature(true);
    m_bTempWatch = true;
    m_bTempReady = false;
}

// The cassette QR read

void readyTestWgt::showScanningQR()
{
    // A mode of its own keeps other starts out and makes Back refuse while the code is read.
    // Answers are not accepted until startQRScan has set `m_bScanningQR`.
    g_DataEngine.data_testMode = kModeQrScan;
    label_7->show();
    label_incubate->setText(tr("Scanning QR Code"));
    enableButtons(false);
    postToBoard(CanObject::kMsgAction, kActionReadCode, kParamsSelected);
}

// Opens the wait for a code and restarts its timeout; `data_bCodeRead` is cleared so that a code
// read earlier does not count.
void readyTestWgt::startQRScan(bool bCtrl)
{
    Q_UNUSED(bCtrl)
    m_bScanningQR = true;
    m_qrWait = 0;
    g_DataEngine.data_bCodeRead = 0;
}

// Ends a scan, whether from a reader's answer or from the timeout in onTimer. Clearing
// `m_bScanningQR` at once lets the first of them win; a later one is ignored. Each refusal stops
// the board and leaves the page ready for another try.
void readyTestWgt::on_QRInfo(int ret, int param)
{
    Q_UNUSED(param)
    if (!m_bScanningQR)
        return;
    qDebug() << "on_QRInfo ret = " << ret;
    m_bScanningQR = false;
    label_7->hide();
    label_incubate->setText(QStringLiteral(" "));
    enableButtons(true);

    CDataEngine &engine = g_DataEngine;
    const QString code = codeText();
    QString refusal;
    if (ret == kRetBadCode) {
        qWarning().noquote() << "The QR code format can not be read. " << code;
        refusal = tr("The QR code format can not be read. Make sure to insert the cassette fully inside the reader.");
    } else if (ret == kRetTimeOut) {
        qWarning() << "The QR code scanning has timed out.";
        refusal = tr("The QR code format can not be read. Make sure to insert the cassette fully inside the reader.");
    } else {
        switch (checkCassetteQr(code)) {
        case CassetteQrVerdict::UsedBefore:
            refusal = tr("The QR code on the cassette has been already used previously. Insert a new cassette.");
            break;
        case CassetteQrVerdict::WrongItem:
            refusal = tr("The selected test type does not match with the QR code on the cassette.");
            break;
        case CassetteQrVerdict::Accepted:
            engine.g_strCassetteQR = code;
            // Idle has to be set before the start, or canStartTest would refuse it because of the
            // scan mode.
            engine.data_testMode = kModeIdle;
            startAfterQr();
            return;
        }
    }
    postToBoard(CanObject::kMsgAction, kActionStop, 0);
    informOk(refusal);
    engine.data_testMode = kModeIdle;
    promptForCassette(engine.data_microSwitch2 != 0);
}

void readyTestWgt::startAfterQr()
{
    if (m_bQuickAfterQR)
        on_pushButton_quickTest_clicked();
    else
        on_pushButton_standardTest_clicked();
}

// The cassette switch

void readyTestWgt::MicroSwitchChanged()
{
    // A switch change while no prompt is up is ignored, so a running test is not disturbed by it.
    if (m_bWaitCassette)
        endInsertPrompt();
}

// The board's refusal of a run because of the switch. The mode goes to idle directly here, and a
// countdown that was already started is taken back first.
void readyTestWgt::onMicroSwitchNotEnable()
{
    CDataEngine &engine = g_DataEngine;
    if (engine.data_testMode == kModeIncubation)
        abortCountdown();
    engine.data_testMode = kModeIdle;
    buttonsAfterRun();
    label_7->hide();
    // The board found the switch open: where the switch is waited for, the page waits for the cassette to be put
    // in properly, as after any run that ended with it out.
    if (engine.data_microSwitch2 && !m_bWaitCassette)
        showInsertPrompt();
    informOk(tr("Please insert the test properly!"));
    if (engine.data_bReRead && m_bQuick_reTest)
        postToBoard(CanObject::kMsgAction, kActionStop, 0);
}

// Ends the count and stops the board but leaves `data_testMode` as it is; the caller or testStop
// returns it to idle. -1 means no countdown, while 0 would make the next tick post the read.
void readyTestWgt::abortCountdown()
{
    m_nCountdown = -1;
    label_incubate->setText(QStringLiteral(" "));
    pushButton_stopHatch->hide();
    label_7->hide();
    postToBoard(CanObject::kMsgAction, kActionStop, 0);
}

void readyTestWgt::onNeedCheckTemp()
{
    m_bTempWatch = true;
    m_bTempReady = false;
}

// Run start and end

bool readyTestWgt::newestWaitsForReRead()
{
    // While this holds, testStart and Back leave the record stored last untouched.
    return g_CurRecordInfo[0][0].RecordEx[kRecordExHoldBack] == 1;
}

void readyTestWgt::copySelectionToRun()
{
    CDataEngine &engine = g_DataEngine;
    // Run kind 2 goes on with the parameters and sample of the run before it, so they must not be
    // overwritten by the selection.
    if (engine.g_nReadyTestType == 2)
        return;
    g_EntireParamsOut = g_EntireParams;
    qDebug() << "g_EntireParamsOut" << g_EntireParamsOut.cardName() << "g_EntireParams" << g_EntireParams.cardName();
    engine.data_runSampleType = engine.data_curSampleType;
    engine.data_sampleInfo = engine.data_sampleInfo2;
}

void readyTestWgt::testStart()
{
    CDataEngine &engine = g_DataEngine;
    // A C-line check is only a pre-check: it returns before any record is released or a sample ID
    // taken. Clearing the two flags here keeps an answer of an earlier check from being used for
    // this one.
    if (engine.data_testMode == kModeCLineCheck) {
        qDebug() << "CHECK_TEST";
        m_nCLineSeconds = 0;
        label_7->show();
        copySelectionToRun();
        m_bRunning = true;
        m_bCLineInfo = false;
        m_bCLineHandled = false;
        return;
    }
    const bool quickCheck = engine.data_testMode == kModeQuickCheck;
    if (quickCheck) {
        qDebug() << "CHECK_FAST_4RNX";
        m_nFastSeconds = 0;
    } else {
        qDebug() << "void readyTestWgt::testStart()";
    }
    label_7->show();
    // A record held back for the confirmation chain goes to the upload once the next test of the chain
    // runs: the one shown last, by the id its store returned.
    if ((engine.g_nConfirmStep == 0 || engine.g_nConfirmStep == 1) && !newestWaitsForReRead() &&
        engine.data_lastStoredRecordId >= 0)
        SqlOperation::updateRecordUploaded(engine.data_lastStoredRecordId, SqlOperation::kUploadWaiting);
    // A new automatic ID is made only after a test has used the last one. testStop does not mark
    // it used for the pre-checks, so a quick check and the final read share one ID.
    if (engine.data_bSampleIDUsed && engine.data_IDMakeMode == 1) {
        QStringToGBK(getAutoSampleID(), engine.data_curSampleID);
        engine.data_bSampleIDUsed = 0;
    }
    copySelectionToRun();
    m_bRunning = true;
    if (quickCheck) {
        // Forgets the previous check's answer and drops the kit, so the resumed countdown is not
        // interrupted a second time.
        m_recvCheckInfo_FAST_4RNX = false;
        m_bCheckInfo_FAST_4RNX = false;
        m_nFastKit = 0;
    }
}

// Ends any run, called also by both watchdogs of onTimer. The mode is saved first, because the end
// of a pre-check must be told apart after the mode has become idle, which the check slots require.
void readyTestWgt::testStop()
{
    CDataEngine &engine = g_DataEngine;
    const int mode = engine.data_testMode;
    m_nRearmTicks = 1;
    if (mode == kModeQrScan)
        label_incubate->setText(QStringLiteral(" "));
    if (mode != kModeCLineCheck && mode != kModeQuickCheck)
        engine.data_bSampleIDUsed = 1;
    engine.data_testMode = kModeIdle;
    buttonsAfterRun();
    label_7->hide();
    m_bRunning = false;
    // A run that ended with the cassette out (an incubation cancelled after it was taken out) offers nothing to
    // read or incubate: the page waits for the next cassette as on its entry. A pre-check goes on by itself.
    const bool preCheck = mode == kModeCLineCheck || mode == kModeQuickCheck;
    if (!preCheck && m_nCountdown < 0 && !m_bWaitCassette && engine.data_microSwitch2 && !engine.data_bReRead &&
        !engine.data_bCassetteIn)
        showInsertPrompt();
    if (mode == kModeCLineCheck) {
        // If the check's data has not arrived yet, the slot returns without effect and
        // on_recvCLineInfo raises the signal again.
        emit sig_checkCLineEnd();
    } else if (mode == kModeQuickCheck) {
        qWarning() << "sig_checkEnd_FAST_4RNX";
        emit sig_checkEnd_FAST_4RNX();
    }
}

void readyTestWgt::on_recvSourceData()
{
    qDebug() << "void readyTestWgt::on_recvSourceData()";
    emit changeWgt(PEMZO_INTERFACE_TEST_RESULT, 0, 0);
}

// The C-line check and the quick check

void readyTestWgt::on_recvCLineInfo()
{
    qDebug() << "void readyTestWgt::on_recvCLineInfo()";
    m_bCLineInfo = true;
    emit sig_checkCLineEnd();
}

// Runs on both the end of the run and the arrival of its data, and goes on when both are there.
// `m_bCLineHandled` keeps the second signal from starting the incubation twice.
void readyTestWgt::slot_checkCLineEnd()
{
    CDataEngine &engine = g_DataEngine;
    if (m_bCLineHandled || engine.data_testMode != kModeIdle || !m_bCLineInfo)
        return;
    m_bCLineHandled = true;

    if (engine.data_checkTestResult) {
        m_nNextAction = kNextNormal;
        const bool qrActive = engine.data_pemzo_qrActive_out != 0;
        QString text;
        switch (engine.g_nConfirmStep) {
        case 1:
        case 2:
            // In steps 1 and 2 without an active QR the text stays empty, so the right button and
            // Back keep their normal actions.
            if (qrActive) {
                m_nNextAction = engine.g_nConfirmStep == 1 ? kNextFirstConfirmation : kNextSecondConfirmation;
                text = engine.g_nConfirmStep == 1 ? tr("Run confirmation test") : tr("Run second confirmation test");
            }
            break;
        default:
            m_nNextAction = kNextNewTest;
            text = tr("Run new test");
            break;
        }
        if (!text.isEmpty()) {
            pushButton_continue_2->setText(text);
            pushButton_continue_2->show();
            pushButton_continue_2->setEnabled(true);
        }
        // The message sends the user to "Read only": it stays offered, whatever the read-only setting hid.
        pushButton_continue->setText(tr("Read only"));
        pushButton_continue->show();
        pushButton_continue->setEnabled(true);
        placeButtons();
        informOk(tr("The inserted cassette has been previously incubated. Please proceed with reading the test "
                    "only."));
        return;
    }

    // on_pushButton_standardTest_clicked reads this flag during the call, to take the seconds of
    // the check off the incubation; it is cleared right after so that later starts get the full
    // time.
    m_bResumeAfterCLine = true;
    const QString cardName = g_EntireParams.cardName();
    qWarning() << "FAST_4RNX_PRE_INT cardName:" << cardName;
    m_nFastKit = fastKitOf(cardName);
    if (!beginQrReadIfNeeded(false))
        on_pushButton_standardTest_clicked();
    m_bResumeAfterCLine = false;
}

void readyTestWgt::on_recvInfo_FAST_4RNX()
{
    qDebug() << "void readyTestWgt::on_recvInfo_FAST_4RNX()";
    m_recvCheckInfo_FAST_4RNX = true;
    emit sig_checkEnd_FAST_4RNX();
}

// The counterpart of slot_checkCLineEnd for the quick check: once the run is over and its data is
// in, it resumes the incubation with the remaining time.
void readyTestWgt::slot_checkEnd_FAST_4RNX()
{
    const CDataEngine &engine = g_DataEngine;
    qDebug() << "m_bCheckInfo_FAST_4RNX:" << m_bCheckInfo_FAST_4RNX << "TestState:" << engine.data_testMode
             << "m_recvCheckInfo_FAST_4RNX:" << m_recvCheckInfo_FAST_4RNX;
    if (m_bCheckInfo_FAST_4RNX || engine.data_testMode != kModeIdle || !m_recvCheckInfo_FAST_4RNX)
        return;
    m_nFastKit = 0;
    m_bCheckInfo_FAST_4RNX = true;
    m_bResumeAfterFast = true;
    on_pushButton_standardTest_clicked();
    m_bResumeAfterFast = false;
}

// The choice outlives the call: a later press of Continue on a re-read uses it too.
void readyTestWgt::slot_autoTest(bool bQuick)
{
    m_bQuick_reTest = bQuick;
    qDebug() << "m_bQuick_reTest:" << m_bQuick_reTest;
    if (bQuick)
        on_pushButton_quickTest_clicked();
    else
        on_pushButton_standardTest_clicked();
}

void readyTestWgt::slot_errorMsg(QString msg)
{
    informOk(msg);
}

// The timer

void readyTestWgt::onTimer()
{
    CDataEngine &engine = g_DataEngine;
    const bool second = ++m_tick % kTicksPerSecond == 0;

    if (engine.data_codeSource != 0 && second) {
        // The wait counts seconds: after the third the board is asked for the code, at seconds 4,
        // 5 and 6, and at 6 the scan is closed as timed out.
        if (m_bScanningQR) {
            ++m_qrWait;
            if (m_qrWait > kQrPollAfter)
                postToBoard(CanObject::kMsgStartCodeReader, 0, 0);
            if (m_qrWait > kQrGiveUpAfter) {
                m_qrWait = 0;
                on_QRInfo(kRetTimeOut, 0);
            }
        } else {
            m_qrWait = 0;
        }
    }

    // Disabled buttons are expected during a prompt, a scan, a run or a countdown. Outside these a
    // start got no answer, and testStop returns the page to use.
    if (!m_bWaitCassette && !m_bScanningQR && !pushButton_continue->isEnabled() && !m_bRunning && m_nCountdown < 0) {
        if (m_buttonsOffTicks++ > kButtonsOffLimit) {
            m_buttonsOffTicks = 0;
            testStop();
        }
    } else {
        m_buttonsOffTicks = 0;
    }

    // Closes a run whose end was never reported; without it the mode would stay set and refuse
    // each further start.
    if (m_bRunning) {
        if (m_runTicks++ > kRunWatchdogLimit) {
            m_runTicks = 0;
            testStop();
        }
    } else {
        m_runTicks = 0;
    }

    // These seconds are later taken off the incubation, since the sample goes on incubating during
    // a check.
    if (second && engine.data_testMode == kModeCLineCheck)
        ++m_nCLineSeconds;
    if (second && engine.data_testMode == kModeQuickCheck)
        ++m_nFastSeconds;
    if (engine.data_testMode == kModeIdle && (g_curUser.UserConfig & kUserConfigAutoTest)) {
        if (m_autoTicks++ > kAutoTestLimit) {
            // Alternates between the two targets: 40 becomes 50, and any other value becomes 40.
            engine.data_targetTemp =
                engine.data_targetTemp == kAutoTestLowTarget ? kAutoTestHighTarget : kAutoTestLowTarget;
            postToBoard(CanObject::kMsgTempCtrl, 0, 0);
            on_pushButton_quickTest_clicked();
        }
    } else {
        m_autoTicks = 0;
    }

    // Switching control off withdraws readiness, so the temperature must be reached anew after it
    // comes back on.
    if (!m_bTempWatch && !engine.data_tempCtrl) {
        engine.data_bTempReady = 0;
        m_bTempWatch = true;
    }
    if (m_bTempWatch) {
        // Readiness is declared once: the watch goes off with it, so the beep and the dialog do
        // not repeat on each tick. During a run the watch waits for the idle mode.
        if (engine.data_tempCtrl && engine.data_testMode == kModeIdle && engine.data_heatingFault == 0 &&
            temperatureReached(engine.data_curTemperature, engine.data_targetTemp)) {
            m_bTempWatch = false;
            m_bTempReady = true;
            engine.data_bTempReady = 1;
            buzzer_beep_times(2);
            emit showReadyDlg();
        } else {
            engine.data_bTempReady = 0;
        }
    }

    countdownTick();
}

void readyTestWgt::countdownTick()
{
    CDataEngine &engine = g_DataEngine;
    if (m_nCountdown < 0) {
        // Without a countdown the cassette snapshot is set back to "in", but after a run only with
        // a delay: testStop sets 1, the first idle tick makes it 0 and the next one resets. A tick
        // in another mode restores 1.
        if (m_nRearmTicks <= 0)
            m_bCassetteSnapshot = true;
        else if (engine.data_testMode == kModeIdle)
            --m_nRearmTicks;
        else
            m_nRearmTicks = 1;
        return;
    }
    // The incubation is over. The count goes to -1 before the read is posted, so it is posted
    // once; the mode stays kModeIncubation until testStop.
    if (m_nCountdown == 0) {
        m_nCountdown = -1;
        label_incubate->clear();
        pushButton_stopHatch->hide();
        engine.data_confirmFirst = engine.data_bReRead ? 0 : 1;
        postToBoard(CanObject::kMsgAction, kActionRead, kParamsSelected);
        if (!engine.data_bReRead) {
            // Makes a later re-read incubate again, see on_pushButton_continue_clicked.
            engine.data_incubatedTest = 1;
            qDebug() << "IncubatingTest";
        }
        return;
    }
    // Five ticks of 200 ms make one second; the rest of the method runs once a second. A count of
    // 125 is shown as 02:05.
    if (++m_secondTicks < kTicksPerSecond)
        return;
    m_secondTicks = 0;
    --m_nCountdown;
    label_incubate->setText(tr("正在孵化 %1:%2 ")
                                .arg(m_nCountdown / 60, 2, 10, QLatin1Char('0'))
                                .arg(m_nCountdown % 60, 2, 10, QLatin1Char('0')));
    const bool cassetteIn = engine.data_bCassetteIn != 0;
    // Taking the cassette out only lowers the snapshot and the count goes on; putting one in again
    // then differs from it and aborts the test, since the incubation was interrupted.
    if (cassetteIn != m_bCassetteSnapshot) {
        if (!cassetteIn) {
            m_bCassetteSnapshot = false;
        } else {
            abortCountdown();
            emit sig_errorMsg(tr("Cassette has been removed, please start the test again."));
            emit changeWgt(PEMZO_INTERFACE_HOME, 0, 0);
            return;
        }
    }
    // Pauses the incubation for the quick check. The Cancel button goes with the count, and
    // slot_checkEnd_FAST_4RNX starts the rest.
    if (m_nFastKit != 0 && m_nCountdown <= m_nFastThreshold) {
        m_nCountdown = -1;
        label_incubate->clear();
        pushButton_stopHatch->hide();
        engine.data_fastKitType = m_nFastKit;
        engine.data_testMode = kModeQuickCheck;
        postToBoard(CanObject::kMsgAction, kActionRead, kParamsSelected);
    }
}

// Back and Cancel

void readyTestWgt::on_pushButton_back_clicked()
{
    CDataEngine &engine = g_DataEngine;
    if (engine.data_testMode == kModeQrScan) {
        informOk(tr("Scanning QR Code"));
        return;
    }
    if (engine.data_testMode != kModeIdle) {
        informOk(tr("正在测试!"));
        return;
    }
    const bool innerQr = engine.data_innerQRCodeMode != 0;
    switch (m_nNextAction) {
    case kNextNewTest:
        emit changeWgt(PEMZO_INTERFACE_CHOOSE_ITEM, 0, 0);
        return;
    case kNextFirstConfirmation:
    case kNextSecondConfirmation:
        if (!innerQr) {
            emit changeWgt(PEMZO_INTERFACE_SCAN_QR, 0, 0);
        } else {
            // Goes back one step of the confirmation chain before showing the result: from the
            // first confirmation to none (-1), from the second to 1.
            engine.g_nConfirmStep = m_nNextAction == kNextFirstConfirmation ? -1 : 1;
            emit changeWgt(PEMZO_INTERFACE_TEST_RESULT, 0, 0);
        }
        return;
    default:
        break;
    }
    if (engine.data_bReRead) {
        engine.data_confirmRetest = 1;
        emit changeWgt(PEMZO_INTERFACE_TEST_RESULT, 0, 0);
        return;
    }
    switch (engine.g_nConfirmStep) {
    // Outside a confirmation, Back returns to the last page of the entry sequence that is enabled:
    // sample ID, then operator ID, then the item choice.
    case -1:
        if (engine.g_nReadyTestType == 2)
            emit changeWgt(PEMZO_INTERFACE_SELECT_TEST, 0, 0);
        else if (engine.data_enableSampleID)
            emit changeWgt(PEMZO_INTERFACE_SCAN_TEST_INFO, 1, 0);
        else if (engine.data_enableOperatorID)
            emit changeWgt(PEMZO_INTERFACE_SCAN_TEST_INFO, 0, 0);
        else
            emit changeWgt(PEMZO_INTERFACE_CHOOSE_ITEM, 0, 0);
        break;
    case 0:
        // Gives up the re-read: the step returns to -1, and the cleared role is written to the
        // stored record too, so the record and the engine agree.
        engine.g_nConfirmStep = -1;
        engine.g_strCurRole.clear();
        if (!newestWaitsForReRead() && engine.data_lastStoredRecordId >= 0)
            SqlOperation::updateRecordRole(engine.data_lastStoredRecordId, engine.g_strCurRole);
        emit changeWgt(PEMZO_INTERFACE_TEST_RESULT, 0, 0);
        break;
    case 1:
    case 2:
        qDebug() << "g_DataEngine.data_pemzo_qrActive_out:" << engine.data_pemzo_qrActive_out;
        if (!selectedItemIsQuantitative() && engine.data_pemzo_qrActive_out && !innerQr)
            emit changeWgt(PEMZO_INTERFACE_SCAN_QR, 0, 0);
        else
            backToResultPage();
        break;
    default:
        break;
    }
}

void readyTestWgt::on_pushButton_stopHatch_clicked()
{
    const int answer = showMessageBox(tr("确定取消测试吗？"), MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain);
    // The timer may end the countdown while the question is open; a late yes must not stop the
    // read that has begun since.
    if (answer != 1 || m_nCountdown < 0)
        return;
    abortCountdown();
}
