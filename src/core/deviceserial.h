#pragma once

#include "core/dataengine.h"

#include <QString>

#include <cstring>

// The serial the device names itself by in exports and result lines: the "INIT/SNCODE" mirror, or the board's
// 16-character identifier when that is empty.
inline QString deviceSerialText(const CDataEngine &engine)
{
    if (!engine.data_snCode.isEmpty())
        return engine.data_snCode;
    const char *id = engine.data_deviceIdText;
    return QString::fromLatin1(id, int(strnlen(id, sizeof(engine.data_deviceIdText) - 1)));
}
