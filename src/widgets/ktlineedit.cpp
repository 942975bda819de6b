#include "ktlineedit.h"

#include <QComboBox>
#include <QLabel>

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

void KtLineEdit::keepTextOffBorder(QLabel &boxedValue)
{
    boxedValue.setIndent(kTextMargin);
}

void KtLineEdit::keepTextOffBorder(QComboBox &choice)
{
    // Style sheets do not turn a padding about for a right-to-left language; the style's own frame, where the box
    // has no border of its sheet, is drawn inside the padding.
    const bool rightToLeft = choice.layoutDirection() == Qt::RightToLeft;
    choice.setStyleSheet(choice.styleSheet() + QStringLiteral("QComboBox{padding-%1:%2px;}")
                                                   .arg(rightToLeft ? QStringLiteral("right") : QStringLiteral("left"))
                                                   .arg(kTextMargin + 1));
}

void KtLineEdit::setKeyboardOpener(KeyboardOpener opener)
{
    keyboardOpener() = std::move(opener);
}

void KtLineEdit::enterText(const QString &text)
{
    setText(text);
    emit textEntered(text);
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
