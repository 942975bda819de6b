#include "peripherals/backlight.h"

#include "platform/devicefiles.h"

#include <QByteArray>
#include <QDebug>
#include <QString>

int validBrightness(int level)
{
    return level >= kMinBrightness && level <= kMaxBrightness ? level : kMaxBrightness;
}

bool backlight_set_level(int level)
{
    const QString file = QString::fromLatin1(kBacklightFile);
    const QByteArray value = QByteArray::number(validBrightness(level));
    if (!platform::writeDeviceFile(file, value + '\n'))
        return false;
    // A written value the driver did not take (or a file that is not the backlight's) reads back otherwise.
    QByteArray held;
    if (!platform::readDeviceFile(file, &held))
        return false;
    // A plain file in a desktop root is not truncated by the write: its first line is what was written.
    const QByteArray first = held.left(held.indexOf('\n')).trimmed();
    if (first != value) {
        qWarning() << "backlight holds" << first << "instead of" << value;
        return false;
    }
    return true;
}
