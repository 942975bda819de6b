#include "ktlineedit.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>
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

int KtLineEdit::widthShowing(const QString &text) const
{
    // QLineEdit draws a line that needs its text's width and a pixel for the cursor inside its contents less the
    // text margins and this margin at each end, and scrolls a longer one.
    constexpr int kLineMargin = 2;
    constexpr int kCursor = 1;
    const_cast<KtLineEdit *>(this)->ensurePolished();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int frame = width() - style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width();
    const QMargins margins = textMargins();
    return frame + margins.left() + margins.right() + 2 * kLineMargin + kCursor +
           int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text)));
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
