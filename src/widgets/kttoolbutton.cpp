#include "kttoolbutton.h"

#include "widgets/buzzerhook.h"

#include <QMouseEvent>

KtToolButton::KtToolButton(QWidget *parent) : QToolButton(parent) {}

void KtToolButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->isAccepted())
        widgets::beep(widgets::kClickBeepMs);
    QToolButton::mouseReleaseEvent(event);
}
