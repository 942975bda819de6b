#pragma once

#include <QString>

#include <cstdint>

// One entry of the customer edition's item list (read from the calibration table by the database layer).
struct itemListInfo_pemzo
{
    int32_t id = 0;
    int32_t itemID = 0;
    int32_t testMode = 0;
    QString itemName;
    QString batchStr;
};
