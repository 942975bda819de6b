#include "kttoolbutton.h"

#include "widgets/buzzerhook.h"

#include <QMouseEvent>
#include <QStyleOption>
#include <QStylePainter>

KtToolButton::KtToolButton(QWidget *parent) : QToolButton(parent) {}

void KtToolButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->isAccepted())
        widgets::beep(widgets::kClickBeepMs);
    QToolButton::mouseReleaseEvent(event);
}

void KtToolButton::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    // A painter starts in the application's direction, not the widget's: a button laid out left to right in a
    // right-to-left language (a keyboard's key) would draw "&123" as "123&" and "(" as ")".
    QStylePainter painter(this);
    painter.setLayoutDirection(layoutDirection());
    QStyleOptionToolButton option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}
