#pragma once

#include <QByteArray>
#include <QString>

class CalibrationStructHelper;

// A calibration record that reaches the reader from outside (a calibration card the board read, an item
// file) on its way into the store. The card's and the file's roads share these two steps; what lies between
// them (the card's item-20 rule) and how the user hears of the outcome is each road's own.
//
// User-interface thread (the thread of the database connection).
namespace calibrationimport {

// Loads the 4096 `bytes` into `record` as the reader takes a record: the record magic, the checked load, then
// the factory id (0 or the accepted kit factory). Empty when taken; otherwise the refusal to show ("version
// error!", "check error!", "f version error!"), and `record` is not to be used.
QString load(const QByteArray &bytes, CalibrationStructHelper &record);

// Stores `record` as a new calibration row; the host program hears (host link message 26, id 2) whether it was
// stored, as for a record it sent itself. A failure is logged with the database's error.
bool store(CalibrationStructHelper &record);

} // namespace calibrationimport
