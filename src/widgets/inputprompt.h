#pragma once

#include <QDialog>
#include <QLineEdit>

#include <functional>
#include <optional>

class KtPushButton;

// A plain modal prompt for one text or one number (digits, '.' and '-'): what a released KtLineEdit opens
// until the on-screen keyboards exist, and what a screen can run when it needs one value. Built on its
// opener's stack, run with exec(), read with resultText(). User-interface thread only.
//
// Test hook: while an answer hook is set, exec() shows nothing and asks the hook instead; the hook sees the
// prompt as it would have been shown and returns the text to confirm, or nullopt to cancel.
class InputPrompt : public QDialog
{
    Q_OBJECT

public:
    enum class Kind
    {
        Text,
        Number
    };

    explicit InputPrompt(Kind kind = Kind::Text, const QString &placeholder = QString(), QWidget *parent = nullptr);

    // Puts text into the input line with all of it selected, so the first key replaces it.
    void setInputText(const QString &text);
    void setInputEchoMode(QLineEdit::EchoMode mode);

    Kind kind() const { return m_kind; }
    QString placeholder() const;
    QString inputText() const;
    QString selectedInputText() const;
    QLineEdit::EchoMode inputEchoMode() const;

    // The confirmed text; meaningful after exec() returned QDialog::Accepted.
    QString resultText() const { return m_resultText; }

    int exec() override;

    using AnswerHook = std::function<std::optional<QString>(const InputPrompt &prompt)>;
    static void setAnswerHook(AnswerHook hook);

private slots:
    void confirm();

private:
    Kind m_kind;
    QLineEdit *m_input;
    KtPushButton *m_okButton;
    KtPushButton *m_cancelButton;
    QString m_resultText;
};
