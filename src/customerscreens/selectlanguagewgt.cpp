#include "selectlanguagewgt.h"

#include "core/globals.h"
#include "customerscreens/pemzopageids.h"
#include "widgets/ktpushbutton.h"

#include <QButtonGroup>

namespace {

// Language code of each button, in button order.
constexpr int kLanguageOfButton[selectLanguageWgt::kLanguageButtons] = {
    1, 7, 5, 6, 4, 3, 8, 11, 12, 9, 10, 2, 24, 15, 16, 17, 18, 19, 25, 13, 14, 20, 21, 22, 23, 26, 27};

} // namespace

selectLanguageWgt::selectLanguageWgt(QWidget *parent)
    : PemzoPage(PEMZO_INTERFACE_SELECT_LANGUAGE, parent), m_group(new QButtonGroup(this))
{
    for (int n = 0; n < kLanguageButtons; ++n) {
        m_buttons[n] = named<KtPushButton>(this, QStringLiteral("pushButton%1").arg(n + 1));
        m_buttons[n]->setCheckable(true);
        m_group->addButton(m_buttons[n], n);
    }
    m_group->setExclusive(true);
    pushButton_continue = named<KtPushButton>(this, QStringLiteral("pushButton_continue"));
    pushButton_continue->setEnabled(false);
    pushButton_back = named<KtPushButton>(this, QStringLiteral("pushButton_back"));
    pushButton_import = named<KtPushButton>(this, QStringLiteral("pushButton_import"));
}

int selectLanguageWgt::buttonOfLanguage(int languageCode)
{
    for (int n = 0; n < kLanguageButtons; ++n) {
        if (kLanguageOfButton[n] == languageCode)
            return n;
    }
    return -1;
}

void selectLanguageWgt::showWizardButtons(bool setupWizard)
{
    pushButton_back->setVisible(!setupWizard);
    pushButton_import->setVisible(!setupWizard);
}

void selectLanguageWgt::checkLanguage(int languageCode)
{
    const int button = buttonOfLanguage(languageCode);
    if (button >= 0)
        m_button = button;
    if (KtPushButton *checked = languageButton(m_button)) {
        checked->setChecked(true);
        pushButton_continue->setEnabled(true);
    } else {
        // An exclusive group keeps one button checked: lift the exclusivity to clear it.
        m_group->setExclusive(false);
        for (KtPushButton *each : m_buttons)
            each->setChecked(false);
        m_group->setExclusive(true);
        pushButton_continue->setEnabled(false);
    }
}

KtPushButton *selectLanguageWgt::languageButton(int n) const
{
    return n >= 0 && n < kLanguageButtons ? m_buttons[n] : nullptr;
}

void selectLanguageWgt::onEntry(int, int)
{
    showWizardButtons(g_DataEngine.data_setupWizard != 0);
    checkLanguage(g_Language);
}
