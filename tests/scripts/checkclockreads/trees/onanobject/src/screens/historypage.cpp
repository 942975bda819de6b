// clang-format off
// Qt's static reads of the current date and time called on an object rather than on the class.
#include <QDateTime>

QDateTime shownAt()
{
    return QDateTime().currentDateTime();
}

QDate today()
{
    return QDate().currentDate();
}

QTime clockFace()
{
    return QTime(0, 0).currentTime();
}

qint64 ageOf(const QDateTime *stamp)
{
    return stamp->currentMSecsSinceEpoch() - stamp->toMSecsSinceEpoch();
}
