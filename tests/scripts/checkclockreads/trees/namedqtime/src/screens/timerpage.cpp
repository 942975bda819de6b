// clang-format off
// QTime's static read called on a QTime with a name: a local, a parameter, a member its header declares.
#include "timerpage.h"

QTime TimerPage::shownAt(const QTime &at) const
{
    QTime clock;
    const QTime now = clock.currentTime();
    return at.currentTime() < now ? now : at;
}

QTime TimerPage::startedAt()
{
    m_started = m_started.currentTime();
    // A time line's currentTime() is how far it has run.
    return m_fade.currentTime() > 0 ? m_started : QTime();
}
