// clang-format off
// Code that asks the reader's clock, measures elapsed time, or only names the machine's clock in a comment or a
// text: QDateTime::currentDateTime() and time(&now) would read the machine's.
#include "platform/readerclock.h"

#include <QElapsedTimer>
#include <QTimeLine>

#include <chrono>

/* QDateTime().currentDateTime(), QDateTime::
   currentMSecsSinceEpoch() */
const char kHint[] = "QDateTime::currentDateTime() or time(&now)";
const char kQuote = '"';
const int kMany = 1'000'000; // QDate::currentDate()

QString shownAt()
{
    return platform::ReaderClock::now().toString();
}

QDate today()
{
    return platform::ReaderClock::currentDate();
}

QTime startOf(int hours, int minutes, int seconds)
{
    QTime time(hours, minutes, seconds);
    return time;
}

QTime copyOf(const QTime &start)
{
    QTime time(start);
    return time;
}

qint64 elapsedMs(const QElapsedTimer &timer)
{
    return timer.elapsed();
}

int progressOf(const QTimeLine &line)
{
    return line.currentTime();
}

qint64 ticks()
{
    return std::chrono::steady_clock::now().time_since_epoch().count();
}
