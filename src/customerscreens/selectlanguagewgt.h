#pragma once

#include "customerscreens/itemlistpage.h"

class KtPushButton;

// The language choice (page 2): 27 exclusive language buttons (`pushButton1` .. `pushButton27`, button n is
// the form's `pushButton` n + 1) in a touch-scrolled list, Continue and, outside the setup wizard, back and
// the language-pack import from a USB stick. A new language is stored in "INIT/LANGUAGE" and the device
// reboots, because start-up loads the translation once; the same language leaves without either.
//
// Owns its form. User-interface thread only.
class selectLanguageWgt : public ItemListPage
{
    Q_OBJECT

public:
    static constexpr int kLanguageButtons = 27;

    explicit selectLanguageWgt(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;

    // The button of a language code, -1 for a code without one (0, Chinese, included); and the reverse, -1
    // outside 0..26.
    static int buttonOfLanguage(int languageCode);
    static int languageOfButton(int button);

    // Back and import are offered only outside the setup wizard.
    void showWizardButtons(bool setupWizard);
    // Checks the button of `languageCode` and remembers it; a code without a button keeps the remembered
    // one. The confirm button is enabled exactly while the remembered button is one of the 27.
    void checkLanguage(int languageCode);
    int rememberedButton() const { return m_nSelectedIndex; }

    KtPushButton *languageButton(int n) const; // nullptr outside 0..26
    KtPushButton *pushButton_import = nullptr;

public slots:
    // A language button was tapped: it is remembered by the digits of its object name.
    void onBtnClicked() override;
    // Stores the remembered language (asking first, then rebooting); true when the page may be left.
    bool onSetLanguage();

private slots:
    void on_pushButton_continue_clicked();
    void on_pushButton_back_clicked();
    void on_pushButton_import_clicked();

private:
    int m_nSelectedIndex = -1;
};
