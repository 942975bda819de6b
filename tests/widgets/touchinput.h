#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Finger input for widget tests: a press, move or release delivered the way the application delivers it
// (through notify, so an ignored event also reaches the parents). QTest's own mouseMove only moves the
// cursor, which the offscreen platform does not turn into a drag.
namespace touchinput {

inline bool send(QWidget *widget, QEvent::Type type, const QPoint &pos)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, held, Qt::NoModifier);
    return QApplication::instance()->notify(widget, &event);
}

inline void press(QWidget *widget, const QPoint &pos)
{
    send(widget, QEvent::MouseButtonPress, pos);
}
inline void move(QWidget *widget, const QPoint &pos)
{
    send(widget, QEvent::MouseMove, pos);
}
inline void release(QWidget *widget, const QPoint &pos)
{
    send(widget, QEvent::MouseButtonRelease, pos);
}

} // namespace touchinput
