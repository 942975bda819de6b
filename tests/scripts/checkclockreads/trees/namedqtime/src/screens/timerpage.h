// clang-format off
#pragma once

#include <QTime>
#include <QTimeLine>

// Keeps the time that startedAt() refreshes and returns while m_fade is past zero.
class TimerPage
{
public:
    QTime shownAt(const QTime &at) const;
    QTime startedAt();

private:
    QTime m_started;
    QTimeLine m_fade;
};
