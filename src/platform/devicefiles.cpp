/*
 * Writes or reads one file per call, opened afresh at the path resolvePath gives and closed on
 * return, so calls share no state.
 */
#include "devicefiles.h"

#include "platform/rootpath.h"

#include <QDebug>
#include <QFile>

namespace platform {

bool writeDeviceFile(const QString &absolutePath, const QByteArray &value)
{
    const QString path = resolvePath(absolutePath);
    QFile file(path);
    // No Truncate/Create: sysfs attributes exist or they do not; creating one would hide a missing device.
    if (!file.exists() || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        qWarning() << "device file not writable:" << path;
        return false;
    }
    // The file is unbuffered, so the bytes reach the system within this call and a refused value
    // shows here as -1.
    if (file.write(value) != value.size()) {
        qWarning() << "device file write failed:" << path;
        return false;
    }
    return true;
}

// On false, *value keeps what the caller had in it.
bool readDeviceFile(const QString &absolutePath, QByteArray *value)
{
    const QString path = resolvePath(absolutePath);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "device file not readable:" << path;
        return false;
    }
    *value = file.readAll();
    return true;
}

} // namespace platform
