#include "peripherals/backlight.h"

#include "platform/devicefiles.h"

#include <QByteArray>
#include <QString>

int validBrightness(int level)
{
    return level >= kMinBrightness && level <= kMaxBrightness ? level : kMaxBrightness;
}

bool backlight_set_level(int level)
{
    return platform::writeDeviceFile(QString::fromLatin1(kBacklightFile),
                                     QByteArray::number(validBrightness(level)) + '\n');
}
