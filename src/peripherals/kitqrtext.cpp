/*
 * Turns the comma-separated text of scanned codes into calibration records, verification codes and
 * item and batch selections. parseKitCode moves one FieldCursor through the card fields, sample
 * types, results and curves in exactly the order the code carries them, so a skipped or reordered
 * read would shift every later field. It fills a local record that reaches the caller only after
 * the last field has parsed. KitCodeRules is handed down to parseResult and decides how strict the
 * checks are. The parsers keep no state between calls; selectStoredCalibration alone uses the
 * database and the shared holders g_EntireParamsTemp and g_EntireParams.
 */
#include "kitqrtext.h"

#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "core/packeddatetime.h"
#include "database/sqloperation.h"

#include <QDateTime>
#include <QTime>
#include <QtDebug>

#include <algorithm>

namespace kitqr {

namespace {

using namespace calrecord;

// Reads comma-terminated fields one after the other; a field without its comma ends the text.
class FieldCursor
{
public:
    explicit FieldCursor(const QString &text) : m_text(text) {}

    bool text(QString *field)
    {
        // From "12,,5" the first call gives "12", the second an empty field, and the third fails
        // because no comma follows the 5.
        const int comma = m_text.indexOf(QLatin1Char(','), m_pos);
        if (comma < 0)
            return false;
        *field = m_text.mid(m_pos, comma - m_pos);
        // The position moves only on success, so after a failed read the cursor stays where it was
        // and the same read fails again.
        m_pos = comma + 1;
        return true;
    }
    // Decimal; 0 when not numeric.
    bool integer(int *value)
    {
        QString field;
        if (!text(&field))
            return false;
        bool ok = false;
        // A field that is not a number, or is too large for an int, is still consumed and counts
        // as read: "abc," gives 0 and true. False therefore means one thing to the callers, a
        // missing comma.
        const int parsed = field.trimmed().toInt(&ok, 10);
        *value = ok ? parsed : 0;
        return true;
    }
    bool decimal(float *value)
    {
        QString field;
        if (!text(&field))
            return false;
        bool ok = false;
        // QString::toFloat uses the C locale, so the decimal sign is a point whatever language the
        // device is set to.
        const float parsed = field.trimmed().toFloat(&ok);
        *value = ok ? parsed : 0.0f;
        return true;
    }

private:
    // A reference, not a copy: the text passed to the constructor must outlive the cursor, so
    // never construct one from a temporary.
    const QString &m_text;
    int m_pos = 0;
};

constexpr int kKitTextWidth = 20;
// The kit import keeps the kit text out of the sample-type count byte that follows it.
constexpr int kImportKitTextWidth = v85::kSampleTypeCountMinus1 - v85::kKitText;
constexpr int kUnitWidth = kNameWidth;
constexpr int kSwitchGroups = v85::kSwitchSampleTypes;
constexpr int kNibbleMax = 15;

// Replaces one half of a byte and keeps the other: with 0x21 stored, value 5 gives 0x51 for the
// high half and 0x25 for the low half. Only the low four bits of the value count, so 18 is stored
// as 2.
void setNibble(CalibrationRecord &record, int offset, bool high, int value)
{
    const uint8_t old = record.u8(offset);
    const uint8_t nibble = uint8_t(value & 0x0F);
    record.setU8(offset, high ? uint8_t((old & 0x0F) | (nibble << 4)) : uint8_t((old & 0xF0) | nibble));
}

// Parses one result entry r of a kit code; false on a missing comma or a curve index out of range.
bool parseResult(FieldCursor &in, CalibrationRecord &rec, int r, int sampleTypes, KitCodeRules rules, QString *why)
{
    using namespace v85;
    const int e = result(r);
    float value = 0.0f;
    QString text;
    // This helper and the two after it consume one field and then store it at a byte offset,
    // writing nothing when the comma is missing. Chained with ||, they stop at the first failing
    // field, and the order of the operands is the order of the fields in the text.
    const auto floatAt = [&](int offset) {
        if (!in.decimal(&value))
            return false;
        rec.setF32(offset, value);
        return true;
    };
    const auto byteAt = [&](int offset) {
        int number = 0;
        if (!in.integer(&number))
            return false;
        // Larger numbers wrap to their low byte: 256 is stored as 0 and -1 as 255.
        rec.setU8(offset, uint8_t(number & 0xFF));
        return true;
    };
    const auto textAt = [&](int offset, int width) {
        if (!in.text(&text))
            return false;
        rec.setGbk(offset, width, text);
        return true;
    };
    const auto missing = [why] {
        *why = QStringLiteral("a field is not followed by a comma");
        return false;
    };

    // The gain comes first in the text but is stored outside the result's entry, in a table with
    // four bytes for each result; result 2 goes to kBoardGains + 8.
    if (!floatAt(kBoardGains + 4 * r) || !floatAt(e + kResReportLow) || !floatAt(e + kResReportHigh))
        return missing();
    for (int j = 0; j < kRangeLimits; ++j) {
        if (!floatAt(e + kResRangeLimits + 4 * j))
            return missing();
    }
    if (!textAt(e + kResName, kNameWidth) || !textAt(e + kResUnit, kUnitWidth) ||
        !textAt(e + kResRefRange, kRefTextWidth))
        return missing();
    for (int s = 0; s < sampleTypes; ++s) {
        int curve = 0;
        if (!in.integer(&curve))
            return missing();
        // Only the scanner rules refuse a bad index. Under the import rules it goes on to
        // setNibble, which cuts it to four bits.
        if (rules == KitCodeRules::Scanner && (curve < 0 || curve >= kCurveCapacity)) {
            *why = QStringLiteral("result %1 names curve %2 for sample type %3; there are %4")
                       .arg(r)
                       .arg(curve)
                       .arg(s)
                       .arg(kCurveCapacity);
            return false;
        }
        // Two sample types share a byte, the even one in the low half: sample type 0 uses the low
        // half of the first byte, 1 its high half, and 4 the low half of the third byte.
        setNibble(rec, e + kResCurveIndex + s / 2, s % 2 == 1, curve);
    }
    // The number of groups must match what the text carries, or the cursor drifts into the wrong
    // fields. It follows the sample types but is at least one, for an import without any, and at
    // most kSwitchGroups.
    for (int s = 0; s < std::min(std::max(sampleTypes, 1), kSwitchGroups); ++s) {
        int first = 0;
        int second = 0;
        if (!in.integer(&first) || !in.integer(&second))
            return missing();
        if (rules == KitCodeRules::Scanner && (first < 0 || first > kNibbleMax || second < 0 || second > kNibbleMax)) {
            *why = QStringLiteral("result %1 has a switched curve index outside 0..%2").arg(r).arg(kNibbleMax);
            return false;
        }
        // The first index takes the low half and the second the high half: 3 and 5 are stored as
        // 0x53. The masks matter for import codes, whose values were not range-checked above.
        rec.setU8(e + kResSwitchedIndex + s, uint8_t((first & kNibbleMax) | ((second & kNibbleMax) << 4)));
        // Each group owns two consecutive floats, hence the step of eight bytes from one group to
        // the next.
        if (!floatAt(e + kResSwitchThresholds + 8 * s) || !floatAt(e + kResSwitchThresholds + 8 * s + 4))
            return missing();
    }
    if (!byteAt(e + kResDecimals) || !byteAt(e + kResFlags) || !floatAt(e + kResOverRangeThresholds) ||
        !floatAt(e + kResOverRangeThresholds + 4) || !byteAt(e + kResOverRangeTypes) ||
        !byteAt(e + kResOverRangeTypes + 1) || !byteAt(e + kResOverRangeMode))
        return missing();
    return true;
}

// Parses one curve entry k of a kit code; false on a missing comma or too many points.
bool parseCurve(FieldCursor &in, CalibrationRecord &rec, int k, QString *why)
{
    using namespace v85;
    const int c = curveEntry(k);
    int method = 0;
    int transform = 0;
    int ratioType = 0;
    int points = 0;
    int form = 0;
    // All five leading fields are read before the entry is touched, because the point count has to
    // be checked first.
    if (!in.integer(&method) || !in.integer(&transform) || !in.integer(&ratioType) || !in.integer(&points) ||
        !in.integer(&form)) {
        *why = QStringLiteral("a field is not followed by a comma");
        return false;
    }
    // The count is the loop bound for the X and Y writes below, so a larger one would write past
    // the curve's point arrays. The check also makes the later cast to one byte lossless.
    if (points < 0 || points > kCaliPoints) {
        *why = QStringLiteral("curve %1 has %2 points, more than %3").arg(k).arg(points).arg(kCaliPoints);
        return false;
    }
    rec.setU8(c + curve::kMethod, uint8_t(method & 0xFF));
    rec.setU8(c + curve::kTransform, uint8_t(transform & 0xFF));
    rec.setU8(c + curve::kCaliMode, uint8_t(ratioType & 0xFF));
    rec.setU8(c + curve::kPointCount, uint8_t(points));

    float value = 0.0f;
    const auto floats = [&](int offset, int count) {
        for (int i = 0; i < count; ++i) {
            if (!in.decimal(&value))
                return false;
            rec.setF32(offset + 4 * i, value);
        }
        return true;
    };
    // Form 0 carries all X values and then all Y values, not pairs: three points read as x, x, x,
    // y, y, y. Any other form carries kCurveCoefficients coefficients and no points, although the
    // point count is stored all the same.
    const bool read = form == 0 ? floats(c + curve::kX, points) && floats(c + curve::kY, points)
                                : floats(c + curve::kCoef, kCurveCoefficients);
    if (!read) {
        *why = QStringLiteral("a field is not followed by a comma");
        return false;
    }
    return true;
}

} // namespace

bool parseItemAndBatch(const QString &text, int *item, int *batch)
{
    const int first = text.indexOf(QLatin1Char(','));
    // With no first comma the second is set to -1 as well, so the one test below covers both.
    // "12,34," gives 12 and 34, while "12,34" fails and leaves the outputs untouched.
    const int second = first < 0 ? -1 : text.indexOf(QLatin1Char(','), first + 1);
    if (second < 0)
        return false;
    bool ok = false;
    const int parsedItem = text.left(first).trimmed().toInt(&ok, 10);
    *item = ok ? parsedItem : 0;
    const int parsedBatch = text.mid(first + 1, second - first - 1).trimmed().toInt(&ok, 10);
    *batch = ok ? parsedBatch : 0;
    return true;
}

bool parseCodeDate(int yyyymmdd, QDate *date)
{
    if (yyyymmdd < 0)
        return false;
    // The digits are split by division: 250131 gives day 31, month 2501 % 100 = 1 and year 25,
    // which becomes 2025.
    const int day = yyyymmdd % 100;
    const int month = yyyymmdd / 100 % 100;
    int year = yyyymmdd / 10000;
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    if (year < 2000)
        year += 2000;
    // The range test lets 20250230 through; only QDate knows that February has no day 30.
    const QDate parsed(year, month, day);
    if (!parsed.isValid())
        return false;
    *date = parsed;
    return true;
}

uint32_t packedCodeDate(const QDate &date)
{
    return date.isValid() ? packDateTime(QDateTime(date, QTime(0, 0))) : 0;
}

uint32_t packedCodeDateFields(int year, int month, int day)
{
    // The day starts at bit 17, the month at bit 22 and the year at bit 26; the low 17 bits stay
    // zero, which is midnight. The fields are added, so the caller must keep day and month in
    // range: a day of 32 would carry into the month. The year must not lie before
    // kPackedDateTimeBaseYear, since the difference is unsigned.
    return (uint32_t(day) << 17) + (uint32_t(month) << 22) + (uint32_t(year - kPackedDateTimeBaseYear) << 26);
}

bool parseKitCode(const QString &text, CalibrationRecord *record, QString *fault)
{
    return parseKitCode(text, KitCodeRules::Scanner, record, fault);
}

bool parseKitCode(const QString &text, KitCodeRules rules, CalibrationRecord *record, QString *fault)
{
    const bool import = rules == KitCodeRules::KitImport;
    using namespace v85;
    QString why;
    // Callers may pass a null fault, so the reason is stored only when there is somewhere to put
    // it.
    const auto fail = [&](const QString &reason) {
        if (fault)
            *fault = reason;
        return false;
    };
    const auto missing = [&] { return fail(QStringLiteral("a field is not followed by a comma")); };

    CalibrationRecord rec; // layout 0x0508, all zero
    FieldCursor in(text);
    QString field;
    int factoryId = 0;
    int results = 0;
    int sampleTypes = 0;
    int lineType = 0;
    int curves = 0;
    // The first field is read only to step past it; the next text read overwrites it.
    if (!in.text(&field) || !in.integer(&factoryId) || !in.integer(&results) || !in.integer(&sampleTypes) ||
        !in.integer(&lineType) || !in.integer(&curves))
        return missing();
    // These four counts bound the loops below, which write at computed offsets, so all of them are
    // checked before any loop runs.
    if (results < 0 || results > kResultCapacity)
        return fail(QStringLiteral("%1 results, more than %2").arg(results).arg(kResultCapacity));
    if (sampleTypes < (import ? 0 : 1) || sampleTypes > kSampleTypeCapacity)
        return fail(QStringLiteral("%1 sample types, not 1..%2").arg(sampleTypes).arg(kSampleTypeCapacity));
    if (lineType < 0 || lineType >= calrecord::kLineTypes)
        return fail(QStringLiteral("line type %1, not 0..%2").arg(lineType).arg(calrecord::kLineTypes - 1));
    if (curves < 0 || curves > kCurveCapacity)
        return fail(QStringLiteral("%1 curves, more than %2").arg(curves).arg(kCurveCapacity));
    rec.setI32(kFactoryId, factoryId);
    rec.setU8(v85::kLineTypes, uint8_t(lineType)); // card position 0

    if (!in.text(&field))
        return missing();
    // One field of the text fills both card name fields, each with its own width.
    rec.setGbk(kUtf8CardName, kUtf8CardNameWidth, field);
    rec.setGbk(kCardName, kCardNameWidth, field);
    for (int j = 0; j < kClassNameCount; ++j) {
        if (!in.text(&field))
            return missing();
        rec.setGbk(kClassNames + kNameWidth * j, kNameWidth, field);
    }
    // The kit text's field reaches into the sample-type fields; those are written after it.
    if (!in.text(&field))
        return missing();
    rec.setGbk(kKitText, import ? kImportKitTextWidth : kKitTextWidth, field);

    int quantitative = 0;
    int incubation = 0;
    int cMin = 0;
    int item = 0;
    int day = 0;
    int year = 0;
    int month = 0;
    // The batch parts come in the order day, year, month.
    if (!in.integer(&quantitative) || !in.integer(&incubation) || !in.integer(&cMin) || !in.integer(&item) ||
        !in.integer(&day) || !in.integer(&year) || !in.integer(&month) || !in.text(&field))
        return missing();
    rec.setU8(kQuantitative, uint8_t(quantitative & 0xFF));
    rec.setU16(kIncubationSeconds, uint16_t(incubation & 0xFFFF));
    rec.setI32(kCMin, cMin);
    // The item and the batch parts keep only their low byte, so item 300 is stored as 44.
    rec.setU8(kItemId, uint8_t(item & 0xFF));
    rec.setU8(kBatchDay, uint8_t(day & 0xFF));
    rec.setU8(kBatchYear, uint8_t(year & 0xFF));
    rec.setU8(kBatchMonth, uint8_t(month & 0xFF));
    rec.setGbk(kBatchText, kBatchTextWidth, field);

    int expiry = 0;
    if (!in.integer(&expiry))
        return missing();
    QDate expiryDate;
    // The strict check comes first for both rule sets. Only an import gets the second chance:
    // 20250231 fails here but passes the plain month and day ranges, and is then packed as day 31
    // of month 2.
    if (parseCodeDate(expiry, &expiryDate)) {
        rec.setI32(kExpiry, int32_t(packedCodeDate(expiryDate)));
    } else if (import && expiry >= 0 && expiry / 100 % 100 >= 1 && expiry / 100 % 100 <= 12 && expiry % 100 >= 1 &&
               expiry % 100 <= 31) {
        const int year = expiry / 10000;
        rec.setI32(kExpiry,
                   int32_t(packedCodeDateFields(year < 2000 ? year + 2000 : year, expiry / 100 % 100, expiry % 100)));
    } else {
        return fail(QStringLiteral("the expiry date is not a valid yyyymmdd date"));
    }

    // A card has two more positions than its line type number: type 0 reads two and type 4 reads
    // six, each stored in two bytes.
    for (int i = 0; i < lineType + 2; ++i) {
        int position = 0;
        if (!in.integer(&position))
            return missing();
        rec.setU16(kCtPos + 2 * i, uint16_t(position & 0xFFFF));
    }

    for (int s = 0; s < sampleTypes; ++s) {
        int code = 0;
        float gain = 0.0f;
        // Name, code and gain alternate for each sample type in the text but are stored in three
        // separate tables.
        if (!in.text(&field) || !in.integer(&code) || !in.decimal(&gain))
            return missing();
        rec.setGbk(kSampleTypeNames + kNameWidth * s, kNameWidth, field);
        rec.setU8(kSampleTypeCodes + s, uint8_t(code & 0xFF));
        rec.setF32(kCardGains + 4 * s, gain);
    }

    for (int r = 0; r < results; ++r) {
        if (!parseResult(in, rec, r, sampleTypes, rules, &why))
            return fail(why);
    }
    // Curves follow after all results. Entries the code does not carry stay zero from the fresh
    // record.
    for (int k = 0; k < curves; ++k) {
        if (!parseCurve(in, rec, k, &why))
            return fail(why);
    }

    rec.setU8(kResultCounts, uint8_t(results));
    // Written after the kit text, because the scanner's 20-byte width for that text covers this
    // byte. Nine sample types are stored as 8.
    rec.setU8(kSampleTypeCountMinus1, uint8_t((sampleTypes - 1) & 0xFF));
    rec.setU8(kMagicOffset, 'Q');
    rec.setU8(kMagicOffset + 1, 'Z');
    // The version is stored low byte first, so 0x0508 becomes 08 05.
    rec.setU8(kVersionOffset, uint8_t(kLayout0508 & 0xFF));
    rec.setU8(kVersionOffset + 1, uint8_t(kLayout0508 >> 8));
    // This has to be the last change to the record; a field set afterwards would not be reflected
    // in the checksum.
    rec.storeChecksum();
    *record = rec;
    return true;
}

bool parseVerificationCode(const QString &text, VerificationCode *code)
{
    FieldCursor in(text);
    VerificationCode parsed;
    int calMode = 0;
    int secondByte = 0;
    int expiry = 0;
    // The three values whose targets have another type go through local variables; the other seven
    // are read straight into the local result.
    if (!in.integer(&calMode) || !in.integer(&secondByte) || !in.integer(&expiry) || !in.integer(&parsed.batchId) ||
        !in.integer(&parsed.cPos) || !in.integer(&parsed.tPos) || !in.integer(&parsed.cValueTarget) ||
        !in.decimal(&parsed.cValueThreshold) || !in.decimal(&parsed.tcTarget) || !in.decimal(&parsed.tcThreshold))
        return false;
    // Expiry dates get only the strict check here; the import's fallback for days past the month's
    // end does not apply.
    if (!parseCodeDate(expiry, &parsed.expiry))
        return false;
    parsed.calMode = uint8_t(calMode & 0xFF);
    parsed.secondByte = uint8_t(secondByte & 0xFF);
    *code = parsed;
    return true;
}

bool selectStoredCalibration(int item, int day, int year, int month, int *shownItem, int *shownDay)
{
    // Looked up into a holder of this call, so that two readers polling at once cannot mix their codes, then
    // handed over whole.
    CalibrationStructHelper found;
    found.setItemID(item);
    found.setBatchDay(day);
    found.setBatchYear(year);
    found.setBatchMonth(month);
    // Read back from the holder before the lookup, so the caller gets both numbers whether or not
    // a calibration is found.
    if (shownItem)
        *shownItem = found.itemID();
    if (shownDay)
        *shownDay = found.batchDay();
    if (!SqlOperation::selectCaliDataByBatch(item, day, year, month, &found)) {
        // On a miss only these four keys change in the code readers' holder, and g_EntireParams
        // keeps the item selected before.
        g_EntireParamsTemp.setItemID(item);
        g_EntireParamsTemp.setBatchDay(day);
        g_EntireParamsTemp.setBatchYear(year);
        g_EntireParamsTemp.setBatchMonth(month);
        return false;
    }
    g_EntireParamsTemp = found;
    g_EntireParams = found;
    return true;
}

} // namespace kitqr
