#include "ktlineedit.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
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

QRect KtLineEdit::textArea() const
{
    // As QLineEdit lays out a text that fits: a line inside its contents less the text margins and a margin of its
    // own, whose right end keeps a pixel for the cursor.
    constexpr int kLineEditOwnMargin = 2;
    constexpr int kCursorRoom = 1;
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    return (style()->subElementRect(QStyle::SE_LineEditContents, &frame, this) - textMargins())
        .adjusted(kLineEditOwnMargin, 0, -kLineEditOwnMargin - kCursorRoom, 0);
}

void KtLineEdit::keepTextOffButton(QLineEdit &field, const QWidget &button)
{
    // Qt aligns a field's text by the text's own direction, so text of either direction can reach either end.
    const QRect over = button.geometry().translated(-field.pos());
    QMargins margins = field.textMargins();
    if (over.center().x() > field.width() / 2)
        margins.setRight(std::max(margins.right(), field.width() - over.left() + kTextMargin));
    else
        margins.setLeft(std::max(margins.left(), over.right() + 1 + kTextMargin));
    field.setTextMargins(margins);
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
    return widthShowing(text, font());
}

int KtLineEdit::widthShowing(const QString &text, const QFont &font) const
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
           int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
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
