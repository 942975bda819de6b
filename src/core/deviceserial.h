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
    const auto id = engine.deviceIdText();
    return QString::fromLatin1(id.data(), int(strnlen(id.data(), id.size() - 1)));
}
