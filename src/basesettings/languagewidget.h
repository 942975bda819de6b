#pragma once

#include <QDialog>

class KtPushButton;
class QComboBox;

// The language dialog of the base interface. The language is chosen once at start-up from
// "INIT/LANGUAGE", so the dialog only stores a new language number there (after the user agreed to a
// restart) and reboots the device. Built on the opener's stack without a parent, run modally; owns its
// form. User-interface thread only.
class LanguageWidget : public QDialog
{
    Q_OBJECT

public:
    // The list's entries in order and the language number (g_Language) each stands for.
    struct Entry
    {
        const char *text;
        int language;
    };
    static constexpr int kEntryCount = 3;
    static const Entry kEntries[kEntryCount];

    explicit LanguageWidget(QWidget *parent = nullptr);

    // The language number of list index `index`; -1 (nothing selected) or any other index gives the
    // current g_Language.
    static int languageOfIndex(int index);
    // The list index of language number `language`, -1 when the list does not offer it.
    static int indexOfLanguage(int language);

    QComboBox *comboBox() const { return m_comboBox; }

    // Runs the dialog as the system and Tools pages do: build, initWidget, exec, destroy.
    static void runModal();

public slots:
    void initWidget();
    void on_pushButton_cancel_clicked();
    void on_pushButton_ok_clicked();

private:
    QComboBox *m_comboBox = nullptr;
    KtPushButton *m_ok = nullptr;
    KtPushButton *m_cancel = nullptr;
};
