#pragma once

#include "core/calibrationrecord.h"

#include <QDateTime>
#include <QString>

// The fields the program's stand-in calibration records share: the selected item's record when none is stored,
// and the record the engineering card test writes to a card. The magic "QZ"; report limit 100, range limit 1,
// one decimal; the class names `negative`, `negative`, `positive` (GBK); a quantitative item 1 of batch day 1
// with one result line and a 5 s incubation; board and card gains of 1; a two-point curve; C at 100 and T1 at
// 200; the expiry two years after `now`. The layout bytes, the card name and the checksum are the caller's.
void setStandInCalibrationFields(CalibrationRecord &record, const QDateTime &now, const QString &negative,
                                 const QString &positive);
