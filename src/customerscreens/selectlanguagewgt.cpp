/*
 * Offers the languages as buttons and applies the chosen one. The kLanguages table ties button
 * order to language codes, and the remembered button index is the state that entry, taps and
 * Continue share. Entry sets the index from g_Language, a tap replaces it, and Continue turns it
 * back into a code, which is stored and followed by a reboot if it differs from g_Language. A
 * separate path copies language packs from a USB stick and asks about a reboot of its own.
 */
#include "selectlanguagewgt.h"

#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/languagepacks.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "customerscreens/pemzopageids.h"
#include "platform/commandrunner.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QDebug>
#include <QLabel>
#include <QScrollArea>

#include <algorithm>

namespace {

// A row's position is its button index, so reordering rows only moves buttons; the codes are what
// the settings store and must keep their meaning.
struct LanguageChoice
{
    const char *caption;
    int code; // g_Language, "INIT/LANGUAGE"
};

// In button order.
constexpr LanguageChoice kLanguages[selectLanguageWgt::kLanguageButtons] = {
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "English"), 1},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "German"), 7},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "French"), 5},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "Portuguese"), 6},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "Russian"), 4},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "Spanish"), 3},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "Turkish"), 8},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "Slovak"), 11},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "Arabic"), 12},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "Polish"), 9},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "Greek"), 10},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "Italian"), 2},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "Finnish"), 24},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "Lithuanian"), 15},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "Estonian"), 16},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "Hungarian"), 17},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "Romanian"), 18},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "Slovenian"), 19},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "Danish"), 25},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "Albanian"), 13},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "Ukrainian"), 14},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "Croatian"), 20},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "Serbian"), 21},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "Bulgarian"), 22},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "Macedonian"), 23},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "Swedish"), 26},
    {QT_TRANSLATE_NOOP("selectLanguageWgt", "Swiss-German"), 27},
};

// Length of the name part before the number: "pushButton12" leaves "12", which is button index 11.
constexpr int kButtonNamePrefix = 10; // "pushButton"

} // namespace

selectLanguageWgt::selectLanguageWgt(QWidget *parent)
    : ItemListPage(PEMZO_INTERFACE_SELECT_LANGUAGE, tr("Select the perferred language"), parent)
{
    label->setGeometry(48, 72, 704, 41);
    pushButton_continue->setText(tr("Continue"));
    label_2->setStyleSheet(footerBandStyle());
    widget->setStyleSheet(
        QStringLiteral("QPushButton{outline:none;color:#000000;background-color:transparent;border:1px solid #000000;"
                       "border-radius:0px;}"
                       "QPushButton:checked{border:1px solid #0085F2;color:#0085F2;}"));
    prepareTouchList(scrollArea);

    // Captions go in table order, so that button n and kLanguages[n] stay the same language; both
    // lookups below rely on it.
    QStringList captions;
    for (const LanguageChoice &language : kLanguages)
        captions << tr(language.caption);
    setButtonTexts(captions);
    for (KtPushButton *button : buttons())
        button->setFont(pageFont(12));

    pushButton_import = named<KtPushButton>(this, QStringLiteral("pushButton_import"));
    pushButton_import->setGeometry(24, 412, 368, 56);
    pushButton_import->setFont(pageFont(14));
    pushButton_import->setText(tr("Update new language by USB"));
    pushButton_import->setStyleSheet(
        QStringLiteral("QPushButton{background-color:transparent;border:1px solid #595959;color:#000000;}"));

    connect(pushButton_continue, &QPushButton::clicked, this, &selectLanguageWgt::on_pushButton_continue_clicked);
    connect(pushButton_back, &QPushButton::clicked, this, &selectLanguageWgt::on_pushButton_back_clicked);
    connect(pushButton_import, &QPushButton::clicked, this, &selectLanguageWgt::on_pushButton_import_clicked);
}

// The distance from the table's start is the button index: code 7 (German) gives 1, while code 0
// runs to the end and gives -1.
int selectLanguageWgt::buttonOfLanguage(int languageCode)
{
    const auto found =
        std::find_if(std::begin(kLanguages), std::end(kLanguages),
                     [languageCode](const LanguageChoice &language) { return language.code == languageCode; });
    return found == std::end(kLanguages) ? -1 : int(found - std::begin(kLanguages));
}

// The range check is needed because the index is -1 while no button is remembered.
int selectLanguageWgt::languageOfButton(int button)
{
    return button >= 0 && button < kLanguageButtons ? kLanguages[button].code : -1;
}

void selectLanguageWgt::showWizardButtons(bool setupWizard)
{
    pushButton_back->setVisible(!setupWizard);
    pushButton_import->setVisible(!setupWizard);
}

// Code 11 gives button 7. With an unlisted code the earlier index stays; if that is still -1,
// languageButton() returns nullptr, so the buttons are unchecked and Continue is disabled.
void selectLanguageWgt::checkLanguage(int languageCode)
{
    const int button = buttonOfLanguage(languageCode);
    if (button >= 0)
        m_nSelectedIndex = button;
    if (KtPushButton *checked = languageButton(m_nSelectedIndex)) {
        // setChecked() emits no clicked signal, so Continue has to be enabled here rather than by
        // a tap's handler.
        checked->setChecked(true);
        pushButton_continue->setEnabled(true);
    } else {
        uncheckAll();
        pushButton_continue->setEnabled(false);
    }
}

KtPushButton *selectLanguageWgt::languageButton(int n) const
{
    return buttons().value(n, nullptr);
}

// Entering starts again from g_Language, so a tap left unapplied on an earlier visit is dropped if
// that language has a button.
void selectLanguageWgt::onEntry(int, int)
{
    showWizardButtons(g_DataEngine.data_setupWizard != 0);
    checkLanguage(g_Language);
}

void selectLanguageWgt::onBtnClicked()
{
    // sender() is null when the slot is called directly; the remembered index then stays.
    // "pushButton27" gives 26.
    if (sender())
        m_nSelectedIndex = sender()->objectName().mid(kButtonNamePrefix).toInt() - 1;
    qWarning() << "select index" << m_nSelectedIndex;
    ItemListPage::onBtnClicked();
}

// The result tells Continue whether to leave: true for an unchanged language or after the reboot
// command, false when the question is not confirmed. In that case nothing is stored and the tapped
// button stays remembered.
bool selectLanguageWgt::onSetLanguage()
{
    qWarning() << Q_FUNC_INFO << "g_Language:" << g_Language;
    const int language = languageOfButton(m_nSelectedIndex);
    qWarning() << Q_FUNC_INFO << "language:" << language;
    if (language == g_Language)
        return true;
    if (showMessageBox(tr("It need reboot to change language, continue?"), MessageBoxDlg::OkCancel,
                       MessageBoxDlg::ModePlain) != 1)
        return false;
    // Without a remembered button the code is -1, which becomes 1, English, so no negative code is
    // stored.
    g_Language = std::max(language, 1);
    writeSettingInt(QString::fromLatin1(settingskeys::kInitLanguage), g_Language);
    // The setting is flushed to storage before the reboot command; in the other order it could be
    // lost.
    platform::syncDisks();
    platform::CommandRunner::run(QStringLiteral("reboot"));
    qWarning() << "performing application restart";
    qWarning() << "*************************";
    return true;
}

void selectLanguageWgt::on_pushButton_continue_clicked()
{
    if (!onSetLanguage())
        return;
    emit changeWgt(g_DataEngine.data_setupWizard ? PEMZO_INTERFACE_CONNECT_INTERNET : PEMZO_INTERFACE_SETTINGS, 0, 0);
}

void selectLanguageWgt::on_pushButton_back_clicked()
{
    emit changeWgt(PEMZO_INTERFACE_SETTINGS, 0, 0);
}

void selectLanguageWgt::on_pushButton_import_clicked()
{
    qWarning() << "bool selectLanguageWgt::importLanguagePackage()";
    qWarning() << "--------------------------";
    QString stick;
    if (!findUDisk(stick))
        return;
    const LanguagePackImport result =
        importLanguagePacks(stick + QStringLiteral("/Update/lang/"), translationDirectory());
    if (result.found == 0) {
        qWarning() << "empty";
        showMessageBox(tr("Language pack file not found!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        return;
    }
    qWarning() << "not empty";
    // Finding no pack and copying none of those found get different messages; one copied pack is
    // enough to go on.
    if (result.copied == 0) {
        showMessageBox(tr("Language pack import error!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        return;
    }
    // Flushed before the question, because the copied packs stay in place even if the user
    // declines the reboot.
    platform::syncDisks();
    if (showMessageBox(tr("Language successfully imported, please reboot to complete the update!"),
                       MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain) != 1)
        return;
    qWarning() << "reboot";
    platform::CommandRunner::startDetached(QStringLiteral("reboot"));
}
