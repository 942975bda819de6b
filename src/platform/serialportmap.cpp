/*
 * Finds the device path for a port number in three steps: the in-process map, then the
 * configuration file, then the instrument's default. The map is shared between threads under one
 * mutex. The file is read again at each look-up that the map does not answer, so an edit shows at
 * the next call.
 */
#include "serialportmap.h"

#include "platform/rootpath.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace platform {
namespace {

QMutex &mapMutex()
{
    static QMutex mutex;
    return mutex;
}

QHash<int, QString> &overrides()
{
    static QHash<int, QString> map;
    return map;
}

// The first line for the port ends the search, even with nothing after "=", which then counts as
// unmapped. Spaces around both parts are dropped: "8 = /dev/pts/7" maps port 8.
QString fileOverride(int port)
{
    QFile file(resolvePath(QStringLiteral("/etc/serialports.conf")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0 || line.startsWith(QLatin1Char('#')))
            continue;
        bool ok = false;
        const int number = line.left(eq).trimmed().toInt(&ok);
        if (ok && number == port)
            return line.mid(eq + 1).trimmed();
    }
    return QString();
}

QString mappedPath(int port)
{
    {
        QMutexLocker lock(&mapMutex());
        // An entry here wins over the file even when its path is empty: the port then gets its
        // default device.
        const auto it = overrides().constFind(port);
        if (it != overrides().constEnd())
            return it.value();
    }
    return fileOverride(port);
}

} // namespace

QString defaultSerialDevicePath(int port)
{
    if (port >= 1 && port <= 7)
        return QStringLiteral("/dev/ttymxc%1").arg(port - 1);
    if (port == 8)
        return QStringLiteral("/dev/ttyUSB0");
    return QStringLiteral("/dev/ttyUSB1");
}

QString serialDevicePath(int port)
{
    const QString mapped = mappedPath(port);
    if (!mapped.isEmpty())
        return mapped;
    return resolvePath(defaultSerialDevicePath(port));
}

void setSerialPortOverride(int port, const QString &devicePath)
{
    QMutexLocker lock(&mapMutex());
    overrides().insert(port, devicePath);
}

void clearSerialPortOverrides()
{
    QMutexLocker lock(&mapMutex());
    overrides().clear();
}

bool isSerialPortOverridden(int port)
{
    return !mappedPath(port).isEmpty();
}

} // namespace platform
