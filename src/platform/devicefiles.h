#pragma once

#include <QByteArray>
#include <QString>

// sysfs attributes (GPIO, PWM, backlight) and device nodes are plain files under the root. A missing or
// unwritable file is logged as a warning and reported as false: on a desktop the program goes on.
namespace platform {

bool writeDeviceFile(const QString &absolutePath, const QByteArray &value);
bool readDeviceFile(const QString &absolutePath, QByteArray *value);

} // namespace platform
