/*
 * Fills the shared fields of a caller's calibration record in place. Each value goes to a fixed
 * byte offset, taken from the calrecord layout or from the constants below, through a setter of
 * that field's width.
 */
#include "core/standincalibration.h"

#include "core/packeddatetime.h"

namespace {

// Fields that no layout table names.
constexpr int kReportHigh = 8;  // float 100.0
constexpr int kRangeLimit = 16; // float 1.0
constexpr int kDecimals = 91;
constexpr int kCurvePointCount = 2320;
constexpr int kOnes[] = {1956, 1996, 2196, 2260}; // floats 1.0
constexpr int kIncubationSeconds = 5;
constexpr int kCPosition = 100;
constexpr int kT1Position = 200;

} // namespace

void setStandInCalibrationFields(CalibrationRecord &record, const QDateTime &now, const QString &negative,
                                 const QString &positive)
{
    namespace v85 = calrecord::v85;
    record.setU8(calrecord::kMagicOffset, 'Q');
    record.setU8(calrecord::kMagicOffset + 1, 'Z');
    record.setF32(kReportHigh, 100.0f);
    record.setF32(kRangeLimit, 1.0f);
    record.setU8(kDecimals, 1);
    // The three names lie end to end: `negative` at kClassNames, `negative` again one kNameWidth
    // on, `positive` two widths on.
    int offset = v85::kClassNames;
    for (const QString &name : {negative, negative, positive}) {
        record.setGbk(offset, calrecord::kNameWidth, name);
        offset += calrecord::kNameWidth;
    }
    record.setU8(v85::kQuantitative, 1);
    record.setU8(v85::kResultCounts, 1);
    record.setU16(v85::kIncubationSeconds, kIncubationSeconds);
    record.setU8(v85::kItemId, 1);
    record.setU8(v85::kBatchDay, 1);
    // addYears() moves a 29 February to the 28th: 2024-02-29 gives 2026-02-28.
    record.setI32(v85::kExpiry, static_cast<int32_t>(packDateTime(now.addYears(2))));
    for (int one : kOnes)
        record.setF32(one, 1.0f);
    record.setU8(kCurvePointCount, 2);
    record.setU16(v85::kCtPos, kCPosition);
    // Positions are 16 bits wide, so T1 starts two bytes after C.
    record.setU16(v85::kCtPos + 2, kT1Position);
}
