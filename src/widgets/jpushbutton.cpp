#include "jpushbutton.h"

#include <QMouseEvent>

// Each handler ends by ignoring the event: the application then delivers it to the parent as well.

JPushButton::JPushButton(QWidget *parent) : QPushButton(parent) {}

void JPushButton::mousePressEvent(QMouseEvent *event)
{
    QPushButton::mousePressEvent(event);
    event->ignore();
}

void JPushButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (moved)
        setDown(false); // scrolled, not clicked: only let the button up
    else
        QPushButton::mouseReleaseEvent(event);
    moved = false;
    event->ignore();
}

void JPushButton::mouseMoveEvent(QMouseEvent *event)
{
    moved = true;
    QPushButton::mouseMoveEvent(event);
    event->ignore();
}
