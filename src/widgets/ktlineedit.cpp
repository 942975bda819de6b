#include "ktlineedit.h"

#include "widgets/inputprompt.h"

#include <QPointer>

#include <utility>

namespace {

KtLineEdit::KeyboardOpener &keyboardOpener()
{
    static KtLineEdit::KeyboardOpener opener = &KtLineEdit::openPlainPrompt;
    return opener;
}

} // namespace

void KtLineEdit::openPlainPrompt(KtLineEdit *edit, bool fullKeyboard)
{
    InputPrompt prompt(fullKeyboard ? InputPrompt::Kind::Text : InputPrompt::Kind::Number, edit->placeholderText());
    const bool password = fullKeyboard && edit->echoMode() == QLineEdit::PasswordEchoOnEdit;
    if (password)
        prompt.setInputEchoMode(QLineEdit::PasswordEchoOnEdit);
    prompt.setInputText(password ? QString() : edit->text());

    // The prompt runs its own event loop; the screen holding the edit may be closed meanwhile.
    const QPointer<KtLineEdit> target(edit);
    if (prompt.exec() == QDialog::Accepted && target)
        target->setText(prompt.resultText());
}

KtLineEdit::KtLineEdit(QWidget *parent) : QLineEdit(parent) {}

void KtLineEdit::setKeyboardOpener(KeyboardOpener opener)
{
    keyboardOpener() = opener ? std::move(opener) : KeyboardOpener(&KtLineEdit::openPlainPrompt);
}

void KtLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (noKeyboard)
        return;
    // The line edit finishes its own release first: the stand-in prompt runs a nested event loop, and the
    // edit must not sit in the middle of a mouse selection meanwhile.
    QLineEdit::mouseReleaseEvent(event);
    keyboardOpener()(this, useFullKeyboard != 0);
}
