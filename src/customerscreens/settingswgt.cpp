/*
 * Builds the settings menu from one table and routes each entry either to a page change or to a
 * slot that opens a window or an update. Entries with a page number emit changeWgt with that page
 * and type; the others are found again by object name and connected by hand. A long press on the
 * title leads through the access code to the base settings, which baseSettings() builds on demand
 * and then keeps. The level gained there is held in g_DataEngine.g_accessLevel, which later long
 * presses and the update entry read again.
 */
#include "settingswgt.h"

#include "basesettings/settings.h"
#include "basesettings/toolswidget.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/soundwgt.h"
#include "customerscreens/timesetwgt.h"
#include "keyboards/frminput.h"
#include "peripherals/gpiohelpers.h"
#include "widgets/ktlabel.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QGridLayout>
#include <QScrollArea>

namespace {

constexpr int kEntryHeight = 65;
constexpr int kListWidth = 336;
// Eighteen entries of 65 pixels make 18 * 65 = 1170. The empty grid row adds nothing, as it holds
// no widget and the spacing is 0. Adding an entry to the table means raising this height too.
constexpr int kListHeight = 1170;
// The grid's row left empty between "Screen brightness" and the cloud entry.
constexpr int kEmptyRow = 15;
constexpr int kLongPressBeeps = 2;
// This and the next value travel as the first type of changeWgt, beside the update page and the
// sign-in page.
constexpr int kUpdateFromSettings = 1;
constexpr int kSignInFromSettings = 2;

// The option pages' types (page 13).
enum OptionPage : int
{
    // These numbers are handed to the setup page as its type, so they have to agree with what that
    // page expects. The value 1 has no entry in this menu.
    kOptionPrint = 0,
    kOptionComment = 2,
    kOptionQrCode = 3,
    kOptionLis = 4,
    kOptionSampleId = 5,
    kOptionOperatorId = 6,
    kOptionIncubator = 7,
    kOptionMicroSwitch = 8,
};

// The maker's brand, a trademark sign at its end, as the menu's captions name it.
const QString kBrand = QStringLiteral("Vellumix\u2122");

// An entry that asks for a page: page 0 marks the entries with a slot of their own.
struct Entry
{
    // Becomes the button's object name. For entries with page 0 it is also the key by which
    // buildForm finds the button to connect, so both places must change together.
    const char *name;
    // The untranslated text; tr() is applied when the form is built. A doubled ampersand, as in
    // "Date && Time", shows as one, since Qt reads a single one in a button's text as a shortcut
    // mark.
    const char *caption;
    int page;
    // Passed on as the first type of changeWgt; unused when page is 0.
    int type;
};

// Captions are translated in the menu's context (QT_TRANSLATE_NOOP marks them for the translation tools).
const Entry kEntries[] = {
    {"pushButton_language", QT_TRANSLATE_NOOP("settingsWgt", "Select language"), PEMZO_INTERFACE_SELECT_LANGUAGE, 0},
    {"pushButton_selectItem", QT_TRANSLATE_NOOP("settingsWgt", "Select test types"), PEMZO_INTERFACE_SELECT_ITEM, 0},
    {"pushButton_verification", QT_TRANSLATE_NOOP("settingsWgt", "Verification test"), PEMZO_QC_INTERFACE_SCHEDULE, 0},
    {"pushButton_internet", QT_TRANSLATE_NOOP("settingsWgt", "Connect to internet"), PEMZO_INTERFACE_CONNECT_INTERNET,
     0},
    {"pushButton_print", QT_TRANSLATE_NOOP("settingsWgt", "Printer setup"), PEMZO_INTERFACE_SETUP_OPTIONS,
     kOptionPrint},
    {"pushButton_qrActive", QT_TRANSLATE_NOOP("settingsWgt", "QR code setup"), PEMZO_INTERFACE_SETUP_OPTIONS,
     kOptionQrCode},
    {"pushButton_qrCode", QT_TRANSLATE_NOOP("settingsWgt", "Comment setup"), PEMZO_INTERFACE_SETUP_OPTIONS,
     kOptionComment},
    {"pushButton_sampleID", QT_TRANSLATE_NOOP("settingsWgt", "Sample ID setup"), PEMZO_INTERFACE_SETUP_OPTIONS,
     kOptionSampleId},
    {"pushButton_operatorID", QT_TRANSLATE_NOOP("settingsWgt", "Operator ID setup"), PEMZO_INTERFACE_SETUP_OPTIONS,
     kOptionOperatorId},
    {"pushButton_incubator", QT_TRANSLATE_NOOP("settingsWgt", "Incubator setup"), PEMZO_INTERFACE_SETUP_OPTIONS,
     kOptionIncubator},
    {"pushButton_microSwitch", QT_TRANSLATE_NOOP("settingsWgt", "Micro Switch setup"), PEMZO_INTERFACE_SETUP_OPTIONS,
     kOptionMicroSwitch},
    {"pushButton_LIS", QT_TRANSLATE_NOOP("settingsWgt", "LIMS"), PEMZO_INTERFACE_SETUP_OPTIONS, kOptionLis},
    {"pushButton_sound", QT_TRANSLATE_NOOP("settingsWgt", "Sound"), 0, 0},
    {"pushButton_time", QT_TRANSLATE_NOOP("settingsWgt", "Date && Time"), 0, 0},
    {"pushButton_screenLight", QT_TRANSLATE_NOOP("settingsWgt", "Screen brightness"), PEMZO_INTERFACE_SCREEN_LIGHT, 0},
    {"pushButton_cloud", QT_TRANSLATE_NOOP("settingsWgt", "Vellumix\u2122 cloud"), PEMZO_INTERFACE_SIGN_IN,
     kSignInFromSettings},
    {"pushButton_update", QT_TRANSLATE_NOOP("settingsWgt", "Software updates"), 0, 0},
    {"pushButton_about", QT_TRANSLATE_NOOP("settingsWgt", "About"), 0, 0},
};

} // namespace

settingsWgt::settingsWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SETTINGS, parent)
{
    // Comes first, because the lines below work on the list, the title and the buttons it creates.
    buildForm();
    prepareTouchList(scrollArea);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_timeSet = std::make_unique<timeSetWgt>();

    // The base settings are built when first needed (baseSettings): a relayed report builds them, so their
    // Tools page and its dialogs hear every report they heard when built here.
    connect(this, &settingsWgt::DISP_CURVE_CTPOS_TEST, this, [this] { emit baseSettings()->DISP_CURVE_CTPOS_TEST(); });
    connect(this, &settingsWgt::onRecvQCData, this,
            [this](int version) { emit baseSettings()->onRecvQCData(version); });
    connect(this, &settingsWgt::SetLineEditValue, this, [this] { emit baseSettings()->SetLineEditValue(); });

    m_sound = std::make_unique<soundWgt>();

    label->longPressEnabled = true;
    connect(label, &KtLabel::longPress, this, &settingsWgt::onLongPress);

    // After the slots are bound: the back arrow alone still clicks after a finger moved on it.
    pushButton_back->setObjectName(QStringLiteral("back"));
    // A finger scrolling the list starts on an entry, so a press that moved must not count as a
    // click. The search reaches only buttons that are children of this page by now: one added
    // later would lack the setting, and the separate windows are not touched, having no parent.
    for (KtPushButton *button : findChildren<KtPushButton *>()) {
        if (button->objectName() != QLatin1String("back"))
            button->moveCancelsClick = true;
    }
}

// Defined here rather than in the header, where Settings, soundWgt and timeSetWgt are only
// declared: unique_ptr needs the complete types to delete them.
settingsWgt::~settingsWgt() = default;

void settingsWgt::buildForm()
{
    prepareForm();
    label = named<KtLabel>(this, QStringLiteral("label"));
    label->setGeometry(48, 72, 711, 41);
    label->setFont(pageFont(24));
    label->setText(tr("Settings"));
    pushButton_back = addBackButton();
    pushButton_back->setFont(pageFont(14));

    scrollArea = named<QScrollArea>(this, QStringLiteral("scrollArea"));
    scrollArea->setGeometry(232, 120, kListWidth, 356);
    scrollArea->setStyleSheet(QStringLiteral("QScrollArea{background-color:#FFFFFF;border:none;}"));
    // The contents keep their own size instead of shrinking to the view. With 1170 pixels of list
    // in a view of 356, there are 814 left to scroll.
    scrollArea->setWidgetResizable(false);
    // Created without a parent; setWidget below hands it to the scroll area, which then owns it
    // together with the rows and the layout.
    scrollAreaWidgetContents = named<QWidget>(nullptr, QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->resize(kListWidth, kListHeight);
    scrollAreaWidgetContents->setStyleSheet(QStringLiteral("#scrollAreaWidgetContents{background-color:#FFFFFF;}"));
    widget = named<QWidget>(scrollAreaWidgetContents, QStringLiteral("widget"));
    widget->setGeometry(0, 0, kListWidth, kListHeight);
    gridLayout = new QGridLayout(widget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(0);
    scrollArea->setWidget(scrollAreaWidgetContents);

    int row = 0;
    for (const Entry &entry : kEntries) {
        // "Screen brightness" takes row 14, the cloud entry skips to row 16 and "About" ends in
        // row 18. m_entries has no such gap, so the cloud entry has index 15 there.
        if (row == kEmptyRow)
            ++row;
        KtPushButton *button =
            makeMenuRow(widget, QString::fromLatin1(entry.name), embeddedBetweenMarksWithin(tr(entry.caption), kBrand));
        gridLayout->addWidget(button, row++, 0);
        m_entries.append(button);
        // Only entries with a page are connected here. The four with page 0 get their slots after
        // the loop; a new one of that kind needs a connect line of its own or its button does
        // nothing.
        if (entry.page != 0) {
            const int page = entry.page;
            const int type = entry.type;
            connect(button, &QPushButton::clicked, this, [this, page, type] { emit changeWgt(page, type, 0); });
        }
    }
    // Gives null for a name that is not in the table. The connect then fails with a warning at run
    // time, not at compile time.
    auto entry = [this](const char *name) { return widget->findChild<KtPushButton *>(QLatin1String(name)); };
    connect(entry("pushButton_sound"), &QPushButton::clicked, this, &settingsWgt::on_pushButton_sound_clicked);
    connect(entry("pushButton_time"), &QPushButton::clicked, this, &settingsWgt::on_pushButton_time_clicked);
    connect(entry("pushButton_update"), &QPushButton::clicked, this, &settingsWgt::on_pushButton_update_clicked);
    connect(entry("pushButton_about"), &QPushButton::clicked, this, &settingsWgt::on_pushButton_about_clicked);
    connect(pushButton_back, &QPushButton::clicked, this, &settingsWgt::on_pushButton_back_clicked);
}

int settingsWgt::accessLevelOfCode(const QString &code)
{
    // The order decides if codes coincide: a factory code equal to one of these two would give
    // level 1, not 2.
    if (code == Settings::adminAccessCode() || code == Settings::settingsAccessCode())
        return 1;
    if (code == Settings::factoryAccessCode())
        return 2;
    return 0;
}

void settingsWgt::onLongPress()
{
    // Sounds before any check, so the user hears that the long press was recognised even if a
    // prompt follows.
    buzzer_beep_times(kLongPressBeeps);
    if (g_DataEngine.g_accessLevel > 0) {
        openBaseSettings();
        return;
    }
    frmInput prompt(tr("Input the password"));
    prompt.setInputEchoMode(QLineEdit::Password); // an access code is never shown
    // Cancelling ends quietly and leaves the level at 0; only a wrong code brings a message.
    if (prompt.exec() != QDialog::Accepted)
        return;
    const int level = accessLevelOfCode(prompt.resultText());
    if (level == 0) {
        showMessageBox(tr("password error!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        return;
    }
    // Set before the signal and the opening, so that whatever reacts to them already finds the new
    // level. Nothing in this class lowers it again, so later long presses skip the prompt.
    g_DataEngine.g_accessLevel = level;
    // The top bar's temperature widgets follow the new level.
    emit showTemperature(g_DataEngine.data_tempCtrl != 0);
    openBaseSettings();
}

Settings *settingsWgt::baseSettings()
{
    // Later calls return the same window. The menu keeps ownership, so callers must not delete the
    // pointer.
    if (m_settings)
        return m_settings.get();
    // Stored in the member before the set-up steps run, so a call of baseSettings() made during
    // them would get this window instead of building a second one.
    m_settings = std::make_unique<Settings>();
    m_settings->add_Widget();
    m_settings->Connect_signals2slots();
    // Opens on the tools page until its user moves elsewhere.
    if (m_settings->curPage() != Settings::kPageTools)
        m_settings->onChangeWidgetIndex(Settings::kPageTools);
    // Signal to signal: a change made in the base settings leaves through this page's own
    // showTemperature, the same one onLongPress emits.
    connect(m_settings.get(), &Settings::showTemperature, this, &PemzoPage::showTemperature);
    return m_settings.get();
}

void settingsWgt::openBaseSettings()
{
    // Checks no access itself. Both calls come from onLongPress, after the level was found or set
    // above 0; a new caller has to ensure the same.
    Settings *settings = baseSettings();
    settings->showWidget();
    settings->showFullScreen();
}

void settingsWgt::on_pushButton_back_clicked()
{
    emit changeWgt(PEMZO_INTERFACE_HOME, 0, 0);
}

void settingsWgt::on_pushButton_sound_clicked()
{
    // Built in the constructor and kept for the menu's lifetime, so the pointer needs no check
    // here; the same holds for m_timeSet below.
    m_sound->showFullScreen();
}

void settingsWgt::on_pushButton_time_clicked()
{
    m_timeSet->showFullScreen();
}

void settingsWgt::on_pushButton_update_clicked()
{
    // Level 0 goes to the customer page, levels 1 and 2 to the update dialog. The dialog is
    // reached by a static call, so the base settings need not be built for it.
    if (g_DataEngine.g_accessLevel < 1) {
        emit changeWgt(PEMZO_INTERFACE_UPDATE, kUpdateFromSettings, 0);
        return;
    }
    ToolsWidget::runProgramUpdate();
}

void settingsWgt::on_pushButton_about_clicked()
{
    // Runs at each opening, before the window appears, because the same About object is shown
    // again every time.
    m_about.onShowWidget();
    m_about.showFullScreen();
}
