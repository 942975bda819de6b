/*
 * Reads three drums into a date on a timer and then refits the day drum to the month just read.
 * setDate places the drums and ends in the same read-out; monthLength supplies the day limit to
 * both.
 */
#include "rollingboxymd.h"

#include "widgets/rollingbox.h"

#include <QTimer>

namespace {

constexpr int kDrumHeight = 150;

int decimalDigits(int value)
{
    return int(QString::number(value).size());
}

} // namespace

RollingBoxYMD::RollingBoxYMD(QWidget *parent)
    : QWidget(parent), m_timer(new QTimer(this)), m_yearBox(new RollingBoxY(this)), m_monthBox(new RollingBoxM(this)),
      m_dayBox(new RollingBoxD(this))
{
    resize(320, kDrumHeight);
    m_dayBox->setGeometry(50, 0, 80, kDrumHeight);
    m_monthBox->setGeometry(130, 0, 80, kDrumHeight);
    m_yearBox->setGeometry(210, 0, 100, kDrumHeight);
    connect(m_timer, &QTimer::timeout, this, &RollingBoxYMD::receiveValue);
    m_timer->start(kReadOutMs);
    receiveValue(); // an owner may read the members before the first tick
}

int RollingBoxYMD::monthLength(int year, int month)
{
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    default:
        return 28;
    }
}

void RollingBoxYMD::setDate(int yearValue, int monthValue, int dayValue)
{
    m_yearBox->setCurrent(yearValue);
    m_monthBox->setCurrent(monthValue);
    // The range comes before the day: with the drum still at 1 to 30, setting 31 January would
    // leave 30. The length uses the drums' own values, which setCurrent may have clamped.
    m_dayBox->setRange(1, monthLength(m_yearBox->current(), m_monthBox->current()));
    m_dayBox->setCurrent(dayValue);
    receiveValue();
}

void RollingBoxYMD::receiveValue()
{
    year = m_yearBox->current();
    month = m_monthBox->current();
    day = m_dayBox->current();
    m_daysInMonth = monthLength(year, month);
    m_dayBox->setRange(1, m_daysInMonth);
    // Two digits give a divisor of 5, so days are drawn larger than numbers at the initial 6.
    // Neither this nor setRange redraws, hence the repaint.
    m_dayBox->setDigitDivisor(3 + decimalDigits(m_daysInMonth));
    m_dayBox->repaint();
}
