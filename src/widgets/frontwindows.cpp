#include "frontwindows.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// The modal window that keeps `window` from the input: the one in front of the modal stack, unless it is
// `window` or one of its parents.
QWidget *blockingModal(const QWidget &window)
{
    QWidget *modal = QApplication::activeModalWidget();
    for (const QWidget *widget = &window; modal && widget; widget = widget->parentWidget()) {
        if (widget == modal)
            return nullptr;
    }
    return modal;
}

} // namespace

FrontWindowKeeper::FrontWindowKeeper(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

// Made a child of the application, the keeper goes after the application has stopped being the instance.
FrontWindowKeeper::~FrontWindowKeeper()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool FrontWindowKeeper::eventFilter(QObject *watched, QEvent *event)
{
    // A spontaneous Show is the window system's own (a window restored), not the program showing a window.
    if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (!widget->isWindow() || widget->windowType() == Qt::Desktop)
        return false;
    QTimer::singleShot(0, this, [window = QPointer<QWidget>(widget)] {
        if (window && window->isVisible())
            bringToFront(*window);
    });
    return false;
}

void FrontWindowKeeper::bringToFront(QWidget &window)
{
    // Menus, lists and tips pass over every window and take the input by their own grab or not at all.
    const Qt::WindowType type = window.windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen ||
        window.testAttribute(Qt::WA_ShowWithoutActivating)) {
        window.raise();
        return;
    }
    // A window the modal one keeps from the input must not cover it.
    if (QWidget *modal = blockingModal(window)) {
        modal->raise();
        return;
    }
    window.raise();
    if (!window.isActiveWindow())
        window.activateWindow();
}
