#pragma once

#include "customerscreens/pemzopage.h"

class KtPushButton;
class QButtonGroup;

// The language choice: 27 exclusive language buttons (`pushButton1` .. `pushButton27`, button n is the
// form's `pushButton` n + 1), the confirm button and, outside the setup wizard, back and import. Its place
// in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class selectLanguageWgt : public PemzoPage
{
    Q_OBJECT

public:
    static constexpr int kLanguageButtons = 27;

    explicit selectLanguageWgt(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;

    // The button of a language code, -1 for a code without one (0, Chinese, included).
    static int buttonOfLanguage(int languageCode);

    // Back and import are offered only outside the setup wizard.
    void showWizardButtons(bool setupWizard);
    // Checks the button of `languageCode` and remembers it; a code without a button keeps the remembered
    // one. The confirm button is enabled exactly while the remembered button is one of the 27.
    void checkLanguage(int languageCode);
    int rememberedButton() const { return m_button; }

    KtPushButton *languageButton(int n) const; // nullptr outside 0..26
    KtPushButton *pushButton_continue = nullptr;
    KtPushButton *pushButton_back = nullptr;
    KtPushButton *pushButton_import = nullptr;

private:
    KtPushButton *m_buttons[kLanguageButtons] = {};
    QButtonGroup *m_group = nullptr;
    int m_button = -1;
};
