/*
 * Turns finger movement into a bounded number and paints it as a drum. A press records a reference
 * row, moves turn the distance from it into a deviation and step the value, and a release settles
 * on a value and lets the animation run the deviation back to zero through setDeviation. Painting
 * depends on the value and the deviation, so a change of either shows only after a repaint. The
 * derived drums supply just ranges and starting values from ReaderClock.
 */
#include "rollingbox.h"
#include "platform/readerclock.h"

#include <QDate>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kSnapMs = 300;
constexpr int kInitialDigitDivisor = 6;

int roundedY(const QMouseEvent *event)
{
    return int(std::lround(event->localPos().y()));
}

} // namespace

// The minimum must not exceed the maximum, since std::clamp is undefined for crossed bounds. The
// animation finds its target by the name "deviation", which must match the Q_PROPERTY.
RollingBox::RollingBox(int minimum, int maximum, int current, int digits, QWidget *parent)
    : QWidget(parent), m_min(minimum), m_max(maximum), m_current(std::clamp(current, minimum, maximum)),
      m_digitDivisor(kInitialDigitDivisor), m_digits(digits),
      m_animation(new QPropertyAnimation(this, "deviation", this))
{
    setStyleSheet(QStringLiteral("background:white;"));
    m_animation->setDuration(kSnapMs);
    m_animation->setEasingCurve(QEasingCurve::OutQuad);
}

void RollingBox::setCurrent(int value)
{
    m_current = std::clamp(value, m_min, m_max);
    repaint();
}

void RollingBox::setRange(int minimum, int maximum)
{
    m_min = minimum;
    // Crossed bounds collapse to the single value minimum, which keeps the clamp below defined.
    // Nothing is redrawn here; the caller repaints.
    m_max = std::max(minimum, maximum);
    m_current = std::clamp(m_current, m_min, m_max);
}

void RollingBox::setDigitDivisor(int divisor)
{
    // paintNumber divides by this, so it stays at least 1.
    m_digitDivisor = std::max(1, divisor);
}

void RollingBox::setDeviation(int deviation)
{
    m_deviation = deviation;
    repaint();
}

QString RollingBox::numberText(int value) const
{
    return QStringLiteral("%1").arg(value, m_digits, 10, QLatin1Char('0'));
}

int RollingBox::readValue()
{
    return m_current;
}

int RollingBox::stepPixels() const
{
    return (height() - 1) / 4;
}

void RollingBox::mousePressEvent(QMouseEvent *event)
{
    m_animation->stop();
    m_pressed = true;
    m_pressY = roundedY(event);
}

void RollingBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const int y = roundedY(event);
    if ((m_current == m_min && y >= m_pressY) || (m_current == m_max && y <= m_pressY))
        return;
    const int step = stepPixels();
    // At most one step per event: at a height of 150 a step is 149 / 4 = 37, so a move of 40
    // counts as 37 and the other 3 pixels are picked up by the next move.
    m_deviation = std::clamp(y - m_pressY, -step, step);
    emit deviationChange(float(m_deviation) / float(std::max(1, (height() - 1) / 5)));
    stepWithDrag();
    repaint();
}

// A drag of a full step moves the value by one and the reference point with it. Done here rather than
// while painting, so the value follows the finger whether or not the drum is on screen.
void RollingBox::stepWithDrag()
{
    const int step = stepPixels();
    // Below a height of 5 the step is 0, and both tests below would hold for a drum that has not
    // moved.
    if (step <= 0)
        return;
    if (m_deviation >= step && m_current > m_min) {
        --m_current;
        m_pressY += step;
        m_deviation -= step;
    }
    if (m_deviation <= -step && m_current < m_max) {
        ++m_current;
        m_pressY -= step;
        m_deviation += step;
    }
}

void RollingBox::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    if (!m_pressed)
        return;
    m_pressed = false;
    // At a height of 150 both are 18: released 25 pixels down, the drum takes the next lower value
    // and the animation starts at 18 - 25 = -7. At 18 or less the value stays and the drum slides
    // back.
    const int snap = height() / 8;
    const int offset = (height() - 1) / 8;
    int from = m_deviation;
    // A press during the snap animation keeps the deviation it found; the bounds are checked so such a
    // release cannot step the value out of its range.
    if (m_deviation > snap && m_current > m_min) {
        --m_current;
        from = offset - m_deviation;
    } else if (m_deviation < -snap && m_current < m_max) {
        ++m_current;
        from = -offset - m_deviation;
    }
    m_animation->setStartValue(from);
    m_animation->setEndValue(0);
    // Sent on each release, even with the value unchanged, and before the animation runs; steps
    // taken during a drag do not send it.
    emit currentValueChanged(m_current);
    m_animation->start();
}

void RollingBox::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const int fullHeight = height() - 1;
    const int step = stepPixels();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);

    paintNumber(painter, m_current, m_deviation);
    if (m_current != m_min)
        paintNumber(painter, m_current - 1, m_deviation - step);
    if (m_current != m_max)
        paintNumber(painter, m_current + 1, m_deviation + step);
    // The outermost numbers sit half the height away. Dragged down, value - 2 comes in at the top;
    // dragged up, value + 2 comes in at the bottom; at rest both are drawn.
    if (m_deviation >= 0) {
        if (m_current - 2 >= m_min)
            paintNumber(painter, m_current - 2, m_deviation - fullHeight / 2);
        if (m_deviation == 0 && m_current + 2 <= m_max)
            paintNumber(painter, m_current + 2, fullHeight / 2 + m_deviation);
    } else if (m_current + 2 <= m_max) {
        paintNumber(painter, m_current + 2, fullHeight / 2 + m_deviation);
    }

    painter.setPen(QPen(QColor(200, 200, 200), 2));
    painter.drawLine(0, (fullHeight / 8) * 3, width(), (fullHeight / 8) * 3);
    painter.drawLine(0, (fullHeight / 8) * 5, width(), (fullHeight / 8) * 5);
}

// The further a number is from the centre line, the smaller and paler it is drawn.
void RollingBox::paintNumber(QPainter &painter, int value, int offset) const
{
    const int fullHeight = height() - 1;
    if (fullHeight <= 0)
        return;
    const int distance = std::abs(offset);
    // At a height of 150 and divisor 6 the centre number is 149 / 6 = 24 pixels high and opaque; a
    // neighbour 37 away gets (149 - 37) / 6 = 18 and an alpha of 255 - 126 = 129.
    const int pixelSize = (fullHeight - distance) / m_digitDivisor;
    if (pixelSize <= 0)
        return;
    QFont font = painter.font();
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0, std::clamp(255 - (distance * 510) / fullHeight, 0, 255)));
    const int textHeight = fullHeight / 2 - (3 * distance) / 5;
    const int top = offset + fullHeight / 2 - textHeight / 2;
    painter.drawText(QRect(0, top, width() - 1, textHeight), Qt::AlignCenter, numberText(value));
}

RollingBoxD::RollingBoxD(QWidget *parent)
    : RollingBox(1, platform::ReaderClock::currentDate().daysInMonth(), platform::ReaderClock::currentDate().day(), 2,
                 parent)
{
}

RollingBoxM::RollingBoxM(QWidget *parent) : RollingBox(1, 12, platform::ReaderClock::currentDate().month(), 2, parent)
{
}

RollingBoxY::RollingBoxY(QWidget *parent)
    : RollingBox(1950, 2050, platform::ReaderClock::currentDate().year(), 0, parent)
{
}

RollingBoxh::RollingBoxh(QWidget *parent) : RollingBox(0, 23, platform::ReaderClock::currentTime().hour(), 2, parent) {}

RollingBoxm::RollingBoxm(QWidget *parent) : RollingBox(0, 59, platform::ReaderClock::currentTime().minute(), 2, parent)
{
}

RollingBoxs::RollingBoxs(QWidget *parent) : RollingBox(0, 59, platform::ReaderClock::currentTime().second(), 2, parent)
{
}
