/*
 * Turns presses and releases into signals with a small state machine. event() arms m_pressed and
 * the timer, onTimer() counts ticks, and whichever of the release and the last tick comes first
 * calls endPress(), so the other finds nothing to report. The delete badge is a picture under a
 * larger transparent button: onshowBtn() places and shows both, and a tap on the button emits
 * needDelete and hides them.
 */
#include "ktlabel.h"

#include "widgets/kttoolbutton.h"
#include "widgets/widgetresources.h"

#include <QDebug>
#include <QEvent>
#include <QTimer>

namespace {

// The badge sits in the label's top-right corner; the (invisible) button over it is larger, for a finger.
constexpr int kBadgeWidth = 16;
constexpr int kBadgeHeight = 15;
constexpr int kDeleteButtonWidth = 30;
constexpr int kDeleteButtonHeight = 40;

} // namespace

KtLabel::KtLabel(QWidget *parent)
    : QLabel(parent), m_timer(new QTimer(this)), m_deleteButton(new KtToolButton(this)), m_deleteBadge(new QLabel(this))
{
    ensureWidgetResources();
    m_deleteButton->setObjectName(QStringLiteral("deleteButton"));
    m_deleteButton->setStyleSheet(QStringLiteral("QToolButton:focus{outline: none;}QToolButton{background-color: "
                                                 "rgba(255, 255, 255, 0);border:0px solid white;}"));
    m_deleteButton->hide();
    m_deleteBadge->setObjectName(QStringLiteral("deleteBadge"));
    m_deleteBadge->setStyleSheet(QStringLiteral("border-image: url(:/res/deleteIcon.png);"));
    m_deleteBadge->hide();

    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, &KtLabel::onTimer);
    connect(m_deleteButton, &QToolButton::clicked, this, &KtLabel::onBtnCliked);
}

bool KtLabel::event(QEvent *event)
{
    // Presses and releases end here, so the label never passes a touch on to the widget below it.
    if (event->type() == QEvent::MouseButtonPress) {
        qDebug() << "MouseButtonPress";
        m_ticks = 0;
        m_pressed = true;
        m_timer->start(kTickMs);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        qDebug() << "MouseButtonRelease";
        if (m_pressed) {
            endPress();
            emit labRelease();
        }
        return true;
    }
    return QLabel::event(event);
}

void KtLabel::onTimer()
{
    // With long presses off the timer still runs until the release, but nothing is counted.
    if (!longPressEnabled)
        return;
    if (!m_pressed) {
        m_ticks = 0;
        return;
    }
    if (++m_ticks >= kLongPressTicks) {
        // The release that follows finds the label no longer pressed and emits nothing.
        endPress();
        emit longPress();
    }
}

void KtLabel::onBtnCliked(bool checked)
{
    Q_UNUSED(checked)
    emit needDelete();
    // The label is still used after needDelete, so a directly connected slot must not delete it at
    // once; deleteLater() is fine.
    m_deleteBadge->hide();
    m_deleteButton->hide();
    endPress();
}

void KtLabel::onshowBtn()
{
    endPress();
    // Placed from the width at this moment: on a 100 px wide label the badge starts at x 84, the
    // button at 70.
    m_deleteBadge->setGeometry(width() - kBadgeWidth, 0, kBadgeWidth, kBadgeHeight);
    m_deleteBadge->show();
    m_deleteButton->setGeometry(width() - kDeleteButtonWidth, 0, kDeleteButtonWidth, kDeleteButtonHeight);
    // The badge was created after the button and so lies above it; raising lets the button take
    // the touch.
    m_deleteButton->raise();
    m_deleteButton->show();
}

bool KtLabel::getBtnVisible()
{
    return m_deleteButton->isVisible();
}

void KtLabel::endPress()
{
    m_ticks = 0;
    m_pressed = false;
    m_timer->stop();
}
