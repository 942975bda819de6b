/*
 * Turns the input events seen by an application-wide event filter into a running timer and a
 * pressed flag, from which inputInProgress() answers on demand. The filter only observes: events
 * go on to their receivers.
 */
#include "userinputwatch.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTouchEvent>

UserInputWatch::UserInputWatch(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

UserInputWatch::~UserInputWatch()
{
    qApp->removeEventFilter(this);
}

bool UserInputWatch::inputInProgress() const
{
    return QApplication::activeModalWidget() != nullptr || m_pressed ||
           (m_sinceInput.isValid() && !m_sinceInput.hasExpired(kQuietMs));
}

bool UserInputWatch::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        m_sinceInput.start();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        m_sinceInput.start();
        // buttons() holds the state after the event, so letting go of one of two held buttons
        // leaves the flag set.
        m_pressed = static_cast<QMouseEvent *>(event)->buttons() != Qt::NoButton;
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
        m_sinceInput.start();
        m_pressed = true;
        break;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        m_sinceInput.start();
        m_pressed = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
