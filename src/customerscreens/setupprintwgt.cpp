/*
 * Runs a page that asks one two-way question and stores the answer as a setting. A table ties the
 * page number to its question, its field in g_DataEngine and its settings key; updateWgt finds the
 * row, dresses the page for it and copies the field into m_choice. Clicks on the two answers
 * change only m_choice and the button colours, until storeChoice carries the choice to memory and
 * settings. The set-up wizard asks printing and commenting on this same widget, so storing has to
 * come before the type changes, and the refresh after it.
 */
#include "setupprintwgt.h"

#include "boardlink/canobject.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "customerscreens/pemzopageids.h"
#include "hostlink/comobject.h"
#include "hostlink/shareduart.h"
#include "peripherals/listhread.h"
#include "platform/commandrunner.h"
#include "widgets/ktpushbutton.h"

#include <QFormLayout>
#include <QLabel>

namespace {

// An option page: its question and the data-engine value and settings key behind it.
struct Option
{
    int page;
    const char *question;
    std::atomic<uint8_t> CDataEngine::*value;
    const char *key;
    uint8_t CDataEngine::*screenValue = nullptr; // in place of value, for a flag only the screens use
};

// Pages 5 and 6 keep their flag in screenValue, so their value is null. A new row needs exactly
// one of the two pointers: the helpers below test screenValue and otherwise go through value,
// which must not be null then.
constexpr Option kOptions[] = {
    {setupPrintWgt::kPrinting, QT_TRANSLATE_NOOP("setupPrintWgt", "Would you like to enable printing?"),
     &CDataEngine::data_autoPrint, settingskeys::kInitAutoPrint},
    {setupPrintWgt::kCommenting, QT_TRANSLATE_NOOP("setupPrintWgt", "Would you like to enable commenting?"),
     &CDataEngine::data_commenting, settingskeys::kTopInitCommenting},
    {setupPrintWgt::kQrScanning, QT_TRANSLATE_NOOP("setupPrintWgt", "Would you like to enable QR code scanning?"),
     &CDataEngine::data_qrActive, settingskeys::kTopInitQrActive},
    {setupPrintWgt::kLisExport, QT_TRANSLATE_NOOP("setupPrintWgt", "Would you like to enable data export to LIMS?"),
     &CDataEngine::data_lisUpload, settingskeys::kInitLisUpload},
    {5, QT_TRANSLATE_NOOP("setupPrintWgt", "Would you like to enable Sample ID?"), nullptr,
     settingskeys::kInitEnableSampleId, &CDataEngine::data_enableSampleID},
    {6, QT_TRANSLATE_NOOP("setupPrintWgt", "Would you like to enable Operator ID?"), nullptr,
     settingskeys::kInitEnableOperatorId, &CDataEngine::data_enableOperatorID},
    {setupPrintWgt::kIncubator, QT_TRANSLATE_NOOP("setupPrintWgt", "Would you like to enable incubator?"),
     &CDataEngine::data_tempCtrl, settingskeys::kInitTempCtrl},
    {setupPrintWgt::kMicroSwitch, QT_TRANSLATE_NOOP("setupPrintWgt", "Would you like to enable the micro switch?"),
     &CDataEngine::data_microSwitch2, settingskeys::kInitMicroSwitch2},
    {setupPrintWgt::kReadOnlyFunction, QT_TRANSLATE_NOOP("setupPrintWgt", "Read Only Function Setting"),
     &CDataEngine::data_incubationReadOnly, settingskeys::kInitIncubationReadOnly},
};

bool optionValue(const Option &option)
{
    return option.screenValue ? g_DataEngine.*(option.screenValue) != 0 : g_DataEngine.*(option.value) != 0;
}

void setOptionValue(const Option &option, bool on)
{
    if (option.screenValue)
        g_DataEngine.*(option.screenValue) = on ? 1 : 0;
    else
        g_DataEngine.*(option.value) = on ? 1 : 0;
}

// Searches by page number, not by position: the numbers skip 1, so page 2 is the second row. An
// unknown number gives null, which callers have to check before using the row.
const Option *optionOf(int page)
{
    for (const Option &option : kOptions) {
        if (option.page == page)
            return &option;
    }
    return nullptr;
}

void writeKey(const char *key, int value)
{
    writeSettingInt(QString::fromLatin1(key), value);
}

const QString kChosenStyle = QStringLiteral("QPushButton{border:1px solid #0085F2;color:#0085F2;}");
const QString kOtherStyle = QStringLiteral("QPushButton{border:1px solid #000000;color:rgb(0,0,0);}");

} // namespace

setupPrintWgt::setupPrintWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SETUP_OPTIONS, parent)
{
    prepareForm();
    setWindowTitle(QStringLiteral("Form"));
    pushButton_back = addBackButton();
    pushButton_back->setFont(pageFont(14));
    label = addTitle(QString());
    label_3 = addExplanation(QString());
    label_4 = named<QLabel>(this, QStringLiteral("label_4"));
    label_4->setGeometry(48, 140, 711, 20);
    label_4->setFont(pageFont(12));
    label_4->setStyleSheet(QStringLiteral("color:#595959;"));

    widget = named<QWidget>(this, QStringLiteral("widget"));
    widget->setGeometry(232, 172, 336, 176);
    widget->setFixedSize(336, 176);
    formLayout = new QFormLayout(widget);
    formLayout->setObjectName(QStringLiteral("formLayout"));
    formLayout->setHorizontalSpacing(0);
    formLayout->setVerticalSpacing(20);
    formLayout->setContentsMargins(0, 0, 0, 0);
    // Looping over the addresses of the members lets one body create both buttons and assign them.
    // The form layout stacks them in this order, the affirmative answer on top.
    for (KtPushButton **button : {&pushButton1, &pushButton2}) {
        *button = named<KtPushButton>(widget, button == &pushButton1 ? QStringLiteral("pushButton1")
                                                                     : QStringLiteral("pushButton2"));
        (*button)->setFixedSize(336, 45);
        (*button)->setFont(pageFont(11));
        formLayout->addRow(*button);
    }

    label_2 = addFooterBand(QStringLiteral("label_2"));
    pushButton_continue = addFooterButton(tr("Continue"));

    connect(pushButton_back, &QPushButton::clicked, this, &setupPrintWgt::on_pushButton_back_clicked);
    connect(pushButton_continue, &QPushButton::clicked, this, &setupPrintWgt::on_pushButton_continue_clicked);
    connect(pushButton1, &QPushButton::clicked, this, &setupPrintWgt::on_pushButton1_clicked);
    connect(pushButton2, &QPushButton::clicked, this, &setupPrintWgt::on_pushButton2_clicked);
}

void setupPrintWgt::onEntry(int type1, int)
{
    setTypeAndRefresh(type1);
}

// Rebuilds the whole page from its type and the in-memory values. The widget is reused for each
// option, so whatever one page changes has to be reset here first, or it would leak into the next.
void setupPrintWgt::updateWgt()
{
    PemzoPage::updateWgt();
    const int page = type();
    // Undoes the lock that the QR code page may have left behind; without this the answers would
    // stay dead on the next page.
    pushButton1->blockSignals(false);
    pushButton2->blockSignals(false);
    pushButton_continue->setEnabled(true);
    label_4->clear();
    pushButton1->setText(tr("Yes"));

    const Option *option = optionOf(page);
    label->setText(option ? tr(option->question) : QString());
    // During the wizard the button reads Continue and the hint is shown; outside it the same two
    // pages offer Save and no hint.
    const bool wizard = g_DataEngine.data_setupWizard != 0;
    if (page == kPrinting || page == kCommenting) {
        label_3->setText(wizard ? tr("You can always change this later in settings.") : QString());
        pushButton2->setText(tr("Not for now"));
        pushButton_continue->setText(wizard ? tr("Continue") : tr("Save"));
    } else if (page == kReadOnlyFunction) {
        label_3->setText(tr("On: You will see both 'Read Only' and 'Incubate and Read' options during testing"));
        label_4->setText(tr("Off: You will only see 'Incubate and Read' option during testing"));
        pushButton1->setText(tr("On"));
        pushButton2->setText(tr("Off"));
        pushButton_continue->setText(tr("Save"));
    } else {
        label_3->clear();
        pushButton2->setText(tr("No"));
        pushButton_continue->setText(tr("Save"));
    }
    // Without a row there is nothing to store, so the page cannot be saved. The return also leaves
    // m_choice as the last page set it, which does no harm because storeChoice ignores an unknown
    // page.
    if (!option) {
        pushButton_continue->setEnabled(false);
        return;
    }

    showChoice(optionValue(*option));
    if (page == kLisExport)
        m_lisUploadOnEntry = m_choice;
    // While signed in, the cloud's per-item setting decides: the page only shows the value.
    if (page == kQrScanning && g_DataEngine.data_loginSuccess) {
        // Blocked signals keep clicks from reaching the slots, so the shown choice cannot change,
        // while the buttons keep their normal look instead of a disabled one.
        pushButton1->blockSignals(true);
        pushButton2->blockSignals(true);
        pushButton_continue->setEnabled(false);
    }
}

// Keeps m_choice and the highlighted button in step; both the preset and the clicks come through
// here.
void setupPrintWgt::showChoice(bool on)
{
    m_choice = on;
    pushButton1->setStyleSheet(on ? kChosenStyle : kOtherStyle);
    pushButton2->setStyleSheet(on ? kOtherStyle : kChosenStyle);
}

void setupPrintWgt::on_pushButton1_clicked()
{
    showChoice(true);
}

void setupPrintWgt::on_pushButton2_clicked()
{
    showChoice(false);
}

// Writes the choice to memory first and then to the settings. It picks the row by the current
// type, so call it before setType moves on to another page. The caller does the disk sync.
void setupPrintWgt::storeChoice()
{
    const Option *option = optionOf(type());
    if (!option)
        return;
    CDataEngine &engine = g_DataEngine;
    setOptionValue(*option, m_choice);
    if (option->page == kLisExport) {
        // The ports are touched only when the choice differs from the one on entry. Saving an
        // unchanged Yes leaves the port values as they are and does not disturb a running link.
        if (m_choice != m_lisUploadOnEntry) {
            engine.data_lisPort = m_choice ? kLisPortSerial : kLisPortNotConfigured;
            engine.data_readerPort = m_choice ? ComObject::kPortLentToLis : ComObject::kPortSerial;
            // On: the host link lets go of the shared UART, then the LIS link opens it; off the reverse.
            if (g_pComObject && g_pLisThread)
                followPortSettings(*g_pComObject, *g_pLisThread, engine.data_lisPort, engine.data_readerPort);
            // The new choice becomes the baseline, so a second save of the same answer does not
            // hand the port over again.
            m_lisUploadOnEntry = m_choice;
        }
        // These are written even without a change, which keeps the three stored keys in line with
        // memory.
        writeKey(settingskeys::kInitLisUpload, engine.data_lisUpload);
        writeKey(settingskeys::kInitLisPort, engine.data_lisPort);
        writeKey(settingskeys::kPortsetReaderPort, engine.data_readerPort);
        return;
    }
    writeKey(option->key, m_choice ? 1 : 0);
    // The micro switch is stored under two keys, which must carry the same value.
    if (option->page == kMicroSwitch)
        writeKey(settingskeys::kInitMicroSwitch, m_choice ? 1 : 0);
}

void setupPrintWgt::on_pushButton_continue_clicked()
{
    if (g_DataEngine.data_setupWizard) {
        continueWizard();
        return;
    }
    // Stored before the board message goes out: the message carries 0, 0 whatever the choice, so
    // data_tempCtrl has to hold the new value already.
    storeChoice();
    if (type() == kIncubator) {
        postToBoard(CanObject::kMsgTempCtrl, 0, 0);
        emit showTemperature(m_choice);
    }
    platform::syncDisks();
    // Page 9 returns to the incubator page on either answer. Page 7 goes there after Yes, but
    // after No it goes to the settings page, like the other options.
    const bool toIncubatorMenu = type() == kReadOnlyFunction || (type() == kIncubator && m_choice);
    emit changeWgt(toIncubatorMenu ? PEMZO_INTERFACE_INCUBATOR : PEMZO_INTERFACE_SETTINGS, 0, 0);
}

// Handles the two wizard questions; with another type it does nothing. Printing is stored under
// its own type before the page turns into the commenting question.
void setupPrintWgt::continueWizard()
{
    if (type() == kPrinting) {
        storeChoice();
        platform::syncDisks();
        setType(kCommenting);
        updateWgt();
    } else if (type() == kCommenting) {
        storeChoice();
        // The answer is synced before the wizard flag is cleared, so an interruption between the
        // two leaves the wizard still marked as running instead of finished with an answer
        // missing.
        platform::syncDisks();
        g_DataEngine.data_setupWizard = 0;
        writeKey(settingskeys::kTopInitSetupWizard, 0);
        platform::syncDisks();
        emit changeWgt(PEMZO_INTERFACE_HOME, 0, 0);
    }
}

// Leaves without storing, so a choice that was only clicked is dropped. In the wizard, going back
// from commenting presets printing from the value that Continue stored.
void setupPrintWgt::on_pushButton_back_clicked()
{
    if (!g_DataEngine.data_setupWizard) {
        emit changeWgt(type() == kReadOnlyFunction ? PEMZO_INTERFACE_INCUBATOR : PEMZO_INTERFACE_SETTINGS, 0, 0);
        return;
    }
    if (type() == kPrinting) {
        emit changeWgt(PEMZO_INTERFACE_SELECT_ITEM, 3, 0);
    } else if (type() == kCommenting) {
        setType(kPrinting);
        updateWgt();
    }
}
