/*
 * Sounds the click beep for an accepted release, then leaves the toggling to QCheckBox.
 */
#include "ktcheckbox.h"

#include "widgets/buzzerhook.h"

#include <QMouseEvent>

KtCheckBox::KtCheckBox(QWidget *parent) : QCheckBox(parent) {}

void KtCheckBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->isAccepted())
        widgets::beep(widgets::kClickBeepMs);
    QCheckBox::mouseReleaseEvent(event);
}
