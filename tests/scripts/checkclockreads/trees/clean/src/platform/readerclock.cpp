// The seam reads the machine's clock; it alone may.
#include <QDateTime>

#include <ctime>

qint64 machineMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

long machineSeconds()
{
    std::time_t now = 0;
    time(&now);
    return long(now);
}
