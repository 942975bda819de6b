#pragma once

#include "core/calibrationrecord.h"

#include <QDate>
#include <QString>

#include <cstdint>

// The texts that the code readers turn into calibration selections and records: short item-and-batch codes,
// the descrambled kit code that carries a whole 0x0508 calibration record, and the verification (QC) code.
// Parsers are pure functions of their text; selectStoredCalibration touches the database and the calibration
// holders. Callable from any thread (the code readers call them from their timer threads).
namespace kitqr {

// Texts of at most this many bytes are short codes, cassette codes and sample identifiers.
constexpr int kShortTextMaxBytes = 19;

// "item,batch," (the text after a short code's prefix): the decimal item before the first comma and the
// batch between the first and the second, each 0 when not numeric. False without both commas.
bool parseItemAndBatch(const QString &text, int *item, int *batch);

// A date written as the decimal number yyyymmdd (or yymmdd: years below 2000 count from 2000). False when the
// month is outside 1..12, the day outside 1..31 or the day does not exist in that month.
bool parseCodeDate(int yyyymmdd, QDate *date);
// The packed date-time (core/packeddatetime.h) of 00:00:00 of a valid code date; 0 for an invalid one.
uint32_t packedCodeDate(const QDate &date);

// Parses the descrambled text of a kit code ("QZ05" and the comma-separated fields, each followed by a comma)
// into a complete 0x0508 record: fields, result count, sample-type count, magic, version and checksum.
// Every count is checked before anything is read by it (at most 10 results and curves, 1..9 sample types,
// line type 0..4, 16 points a curve, curve indexes naming one of the 10 curve entries), so nothing is written
// beyond a field. False with `fault` saying why (for the log; it never holds a field's value) on a missing
// comma, an invalid expiry date or a count out of range; `record` is then untouched.
bool parseKitCode(const QString &text, CalibrationRecord *record, QString *fault = nullptr);

// The kit import of the item selection reads the same code with looser field rules: no sample type at all
// (byte 1740 then holds 255 and each result still reads one switching group), curve indexes kept as their low
// four bits, an expiry date that passes the month and day ranges packed from its fields even when the day is
// past the month's end, and the kit text cut to the 11 bytes before byte 1740. The counts and the comma rule
// are checked as above.
enum class KitCodeRules
{
    Scanner,
    KitImport,
};
bool parseKitCode(const QString &text, KitCodeRules rules, CalibrationRecord *record, QString *fault = nullptr);

// The packed date-time of 00:00:00 of year/month/day taken field by field (no calendar check).
uint32_t packedCodeDateFields(int year, int month, int day);

// A verification code: the ten comma-terminated fields after "QC01".
struct VerificationCode
{
    uint8_t calMode = 0;
    uint8_t secondByte = 0; // carried by the code, not used
    QDate expiry;
    int32_t batchId = 0;
    int32_t cPos = 0;
    int32_t tPos = 0;
    int32_t cValueTarget = 0;
    float cValueThreshold = 0.0f;
    float tcTarget = 0.0f;
    float tcThreshold = 0.0f;
};
// `text` is what follows the prefix. False on a missing comma or an invalid date (`code` untouched).
bool parseVerificationCode(const QString &text, VerificationCode *code);

// Looks the calibration of an item and batch up in the database and, when it is stored, makes it the code
// readers' record g_EntireParamsTemp and the selected item's record g_EntireParams (whole records, under
// their locks). When it is not stored, g_EntireParamsTemp keeps its record with the item and batch fields set
// to the code's. `shownItem` / `shownDay` receive the item and batch number as a record stores them (low
// byte), for messages.
bool selectStoredCalibration(int item, int day, int year, int month, int *shownItem = nullptr, int *shownDay = nullptr);

} // namespace kitqr
