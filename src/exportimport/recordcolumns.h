#pragma once

#include "core/testrecord.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The columns of the customer edition's record layouts (the record workbook and the record CSV): one row per
// test from its group of kResultsPerCard elements as SqlOperation::selectExportRecord_pemzo reads it. Pure
// functions of their arguments, callable from any thread; texts are translated in the context "ExportThread".
namespace recordcolumns {

constexpr int kRecordColumns = 24; // Site .. T5_Ratio
constexpr int kFactoryColumns = 7; // C_Value, C_RealPos, T1_RealPos .. T5_RealPos
constexpr int kLineColumns = 3;    // substance, result, ratio of one result line

// The headers as source texts (untranslated), the factory ones only when `factory` is set.
QVector<const char *> headers(bool factory);

// The values of one test, in the order of the headers.
QStringList values(const sqlTestRecordStruct (&group)[kResultsPerCard], bool factory);

// The overall result of a test: the translated judgement of its code, or for card type 2 the first line's
// concentration (its judgement word translated) with the unit, the unit left out for "Invalid".
QString overallResult(const sqlTestRecordStruct (&group)[kResultsPerCard]);

// The customer layouts' CSV: every field, the headers' too, is followed by a comma, and every line ends in one
// more comma and a line feed.
constexpr char kCsvLineEnd[] = ",\n";
QString csvHeader(const QVector<const char *> &headers);

// A CSV field: enclosed in double quotes, inner quotes doubled, when it holds a comma, a quote, CR or LF.
QString csvField(const QString &value);

} // namespace recordcolumns
