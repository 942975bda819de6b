// clang-format off
// Reads of the machine's clock broken over lines, as a long statement may be.
#include <QDateTime>

#include <ctime>

QString testedAt()
{
    return QDateTime::
        currentDateTime()
            .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

qint64 sentAt()
{
    return QDateTime
        ::currentMSecsSinceEpoch();
}

long printedAt()
{
    return long(time(
        nullptr));
}
