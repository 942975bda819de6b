#pragma once

#include "keyboards/answerhook.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>

class QAbstractButton;
class QLabel;
class Ui_frmInput;
class XYTranslateItem;

namespace keyboards {
struct FunctionKeyWords;
}

// The full on-screen keyboard: a dialog with its own input line over two key pages (letters; digits and
// symbols) and a pinyin candidate area. It is used two ways: the one process-wide instance (Instance(), built
// on first use, never destroyed) is bound to a released text field and writes Enter's text back into
// it; screens build their own instance on the stack as a prompt, run it with exec() and read resultText().
// Either way it is application-modal. Owns its form; the bound field is only watched. In pinyin input the
// candidate bar keeps only texts: the entries belong to the one pinyin engine that every keyboard shares,
// and the dictionary connection is opened by every construction until it is open. User-interface thread
// only.
class frmInput : public QDialog
{
    Q_OBJECT

public:
    explicit frmInput(const QString &placeholder = QString());
    ~frmInput() override;

    // The process-wide keyboard, built on the first call.
    static frmInput *Instance();

    // Stores the colour scheme and applies it; the position is fixed by the form and not used.
    void Init(const QString &position, const QString &style);
    // "min", "max", "ch": letter page in that case or in pinyin input; "num": the digit page, type kept.
    void setCurrentType(const QString &type);
    // Unbinds the keyboard and puts text into the input line, all selected (a prompt editing a value).
    void setInputText(const QString &text);
    void setInputEchoMode(QLineEdit::EchoMode mode);
    // A prompt's limit on its input line (a text that a record keeps in so many bytes); null for none. The
    // validator is only watched.
    void setInputValidator(const QValidator *validator);
    // Inserts at the cursor of the input line, replacing a selection. A validator on the line refuses the
    // whole insertion when the result would not be acceptable.
    void insertText(const QString &text);
    // Binds the keyboard to edit and shows it: edit's text is copied in, all selected (a password typed anew
    // for a PasswordEchoOnEdit field), and edit's validator limits the input line as it limits edit; Enter
    // writes the input line back into edit.
    void bindTo(QLineEdit *edit);
    // Applies the scheme named by the last Init; an unknown name changes nothing.
    void setStyle();

    int exec() override;

    QString resultText() const { return m_resultText; }
    QLineEdit *targetEdit() const { return m_targetEdit; }
    QString currentType() const { return m_currentType; }
    bool englishLayout() const { return m_bEnglishLayout; }
    // Pinyin letters (and syllable separators) typed and not yet turned into words.
    QString pinyin() const { return m_pinyin; }

    static void setAnswerHook(keyboards::AnswerHook hook);

    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void btn_clicked();
    void changeStyle(const QString &topColor, const QString &bottomColor, const QString &borderColor,
                     const QString &textColor);
    void reClicked();
    void on_btnSep_clicked();

private:
    // The answer hook's text put into the input line as typed keys.
    void typeAnswer(const QString &text);
    void initPinyinDictionary();
    void initProperty();
    void initForm();
    void updateKeyLabels(const QString &type);
    void fitShownCaptions();
    void setFunctionKeyWords(const keyboards::FunctionKeyWords &words);
    void setLetterCase(bool upper);
    QAbstractButton *key(const char *name) const;
    // The command keys; false when name is an input key.
    bool runCommandKey(const QString &name);
    void switchType();
    void deleteBack();
    void enterKey(const QAbstractButton *pressed);
    // Combines a pending accent with text, or makes text the pending accent (then nothing is typed yet).
    QString applyDeadKey(const QString &text);
    void clearDeadKeys();
    // Appends a letter or the syllable separator to the pinyin and searches; the first one starts a new input.
    void appendToPinyin(const QString &text);
    void searchCandidates();
    // Forgets the picks and the engine's state and searches the whole pinyin again (or clears the bar).
    void searchWithoutPicks();
    // Takes the texts of the engine's list (the entries stay the engine's) and shows its first page.
    void showFirstPageOf(const QList<XYTranslateItem *> &items);
    void showCandidates();
    void showPreviousCandidates();
    void showNextCandidates();
    void selectCandidate(int index);
    // Whether the shared engine still holds this keyboard's search and phrase with `text` at `index` of its list.
    bool engineOffers(int index, const QString &text) const;
    void clearCandidates();
    void clearPinyin();
    void confirmInput();
    void cancelInput();
    // True when the answer hook stood in for the user.
    bool answerByHook();

    bool m_bEnglishLayout = false;
    QString m_currentType = QStringLiteral("min");
    Ui_frmInput *ui;
    QString m_resultText;
    // Watched, not owned: a restart destroys every screen while the keyboard lives on.
    QPointer<QLineEdit> m_targetEdit;
    QString m_style; // empty until Init names a scheme
    QList<QLabel *> m_candidateLabels;
    QStringList m_candidates;
    QStringList m_pageCandidates;
    int m_candidatePos = 0;
    int m_candidateCount = 0;
    QString m_pinyin;
    QStringList m_pickedWords;
    // The engine's pattern of the search the bar shows: a pick is completed only against that search.
    QString m_searchedKeyword;
    bool m_bAcute = false;
    bool m_bGrave = false;
    bool m_bCircumflex = false;
    bool m_bTilde = false;
    bool m_bDiaeresis = false;
    bool m_bBreve = false;
    bool m_bOgonek = false;
    bool m_bDoubleAcute = false;
};
