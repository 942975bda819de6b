#pragma once

#include "core/testrecord.h"

#include <QByteArray>
#include <QString>

class CDataEngine;

// The text line in which one stored test (one card, up to five results) goes to the laboratory information
// system. Free functions without state: any thread may call them.
//
// The line is "R|", the summary judgement, the test time, the device serial, the operator id, the sample id,
// three fields per valid result (item name, judgement, value), then "1234\r\n"; every field ends with "|".
// Texts become UTF-8. A "|", CR or LF inside a text field becomes a blank, so a typed or scanned id can
// neither add a field nor end the line early.

// The line's terminator: the receiving system expects these four characters before CR LF.
inline constexpr char kLisLineEnd[] = "1234\r\n";

// The line of the test in `records`: element 0 (the head record) gives the test's own fields and its
// sample data; every element whose TestResult.RetValid is 1 adds its result. A test time that is not
// "yyyy-MM-dd hh:mm:ss" gives an empty time field; a summary outside 0..3 gives no summary field at all.
QByteArray composeLisResultLine(const TestRecordStruct (&records)[kResultsPerCard], const QString &deviceSerial);

// The serial the line names: the "INIT/SNCODE" mirror, or the board's 16-character identifier when that is
// empty.
QString lisDeviceSerial(const CDataEngine &engine);

// Gives every valid record of the test the head record's sample data, as the line reports them.
void shareHeadSampleData(TestRecordStruct (&records)[kResultsPerCard]);
