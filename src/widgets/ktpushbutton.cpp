#include "ktpushbutton.h"

#include "widgets/buzzerhook.h"
#include "widgets/owndirection.h"

#include <QMouseEvent>
#include <QStyleOption>
#include <QStylePainter>

KtPushButton::KtPushButton(QWidget *parent) : QPushButton(parent) {}

void KtPushButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (moveCancelsClick && moved) {
        // The finger scrolled the list: no click and no beep. The button is only let up, so it does not
        // stay drawn pressed until the next touch.
        moved = false;
        setDown(false);
        return;
    }
    if (event->isAccepted())
        widgets::beep(widgets::kClickBeepMs);
    QPushButton::mouseReleaseEvent(event);
    if (moveCancelsClick)
        moved = false;
}

void KtPushButton::mouseMoveEvent(QMouseEvent *event)
{
    if (moveCancelsClick)
        moved = true;
    QPushButton::mouseMoveEvent(event);
}

void KtPushButton::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    // A painter starts in the application's direction, not the widget's: a button laid out left to right in a
    // right-to-left language (a keyboard's key) would draw "&123" as "123&" and "(" as ")".
    QStylePainter painter(this);
    painter.setLayoutDirection(layoutDirection());
    QStyleOptionButton option;
    initStyleOption(&option);
    if (captionInOwnDirection)
        option.text = embeddedInOwnDirection(option.text, layoutDirection());
    painter.drawControl(QStyle::CE_PushButton, option);
}
