#include "ktpushbutton.h"

#include "widgets/buzzerhook.h"

#include <QMouseEvent>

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
