#pragma once

#include <QMap>
#include <QMetaType>

// The map of the export requests of the history screens: its first (smallest) key is the number of records
// to export. Queued connections carry it once it is registered under the name "intMap".
using intMap = QMap<int, int>;
