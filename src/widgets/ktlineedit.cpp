#include "ktlineedit.h"

#include <utility>

namespace {

KtLineEdit::KeyboardOpener &keyboardOpener()
{
    static KtLineEdit::KeyboardOpener opener;
    return opener;
}

} // namespace

KtLineEdit::KtLineEdit(QWidget *parent) : QLineEdit(parent)
{
    keepTextOffBorder(*this);
}

void KtLineEdit::keepTextOffBorder(QLineEdit &field)
{
    field.setTextMargins(kTextMargin, 0, kTextMargin, 0);
}

void KtLineEdit::setKeyboardOpener(KeyboardOpener opener)
{
    keyboardOpener() = std::move(opener);
}

void KtLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (noKeyboard)
        return;
    // The keyboard is only shown, not run: the release below finishes while it waits for keys.
    if (keyboardOpener())
        keyboardOpener()(this, useFullKeyboard != 0);
    QLineEdit::mouseReleaseEvent(event);
}
