/*
 * Copies three drums into plain members on a timer, so an owner can read the time without
 * connecting to the drums. Each tick overwrites the members, so a new time goes in through
 * setTime.
 */
#include "rollingboxhms.h"

#include "widgets/rollingbox.h"

#include <QTimer>

namespace {

constexpr int kDrumHeight = 150;

} // namespace

RollingBoxhms::RollingBoxhms(QWidget *parent)
    : QWidget(parent), m_timer(new QTimer(this)), m_hourBox(new RollingBoxh(this)), m_minuteBox(new RollingBoxm(this)),
      m_secondBox(new RollingBoxs(this))
{
    resize(320, kDrumHeight);
    m_hourBox->setGeometry(50, 0, 100, kDrumHeight);
    m_minuteBox->setGeometry(150, 0, 80, kDrumHeight);
    m_secondBox->setGeometry(230, 0, 80, kDrumHeight);
    // Hidden but still read on each tick, so second keeps its starting value until the drum is
    // set.
    m_secondBox->hide();
    connect(m_timer, &QTimer::timeout, this, &RollingBoxhms::receiveValue);
    m_timer->start(kReadOutMs);
    receiveValue(); // an owner may read the members before the first tick
}

void RollingBoxhms::setTime(int hourValue, int minuteValue, int secondValue)
{
    m_hourBox->setCurrent(hourValue);
    m_minuteBox->setCurrent(minuteValue);
    m_secondBox->setCurrent(secondValue);
    receiveValue();
}

void RollingBoxhms::receiveValue()
{
    hour = m_hourBox->current();
    minute = m_minuteBox->current();
    second = m_secondBox->current();
}
