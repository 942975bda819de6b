/*
 * Reads gain texts into factors and offsets, and decides whether a result leaves its default
 * calibration curve for another. The curve choice branches on the record layout; both layout
 * readers compare ratios of the card's line values with up to two thresholds and take the new
 * index from a packed nibble. The caller's index goes in as the default and is overwritten only by
 * a valid switch. The short overload needs g_AlgParams.fValue filled for the card beforehand.
 */
#include "algorithm/algorithm.h"

#include "algorithm/algorithm_profunc.h"
#include "core/calibrationrecord.h"
#include "core/globals.h"

#include <QDebug>

#include <cmath>

namespace {

// Compared in double: the factor text "0.00001" (a float just below 1e-5) is below the floor.
constexpr double kMinGainFactor = 1e-5;
constexpr double kThresholdTolerance = 1e-6;

float parsedFactor(const QString &text)
{
    // toFloat gives 0 for text that does not parse, which is below the floor and so ends as the
    // neutral factor 1.
    const float factor = text.toFloat();
    return (std::isfinite(factor) && double(factor) >= kMinGainFactor) ? factor : 1.0f;
}

float parsedOffset(const QString &text)
{
    const float offset = text.toFloat();
    return std::isfinite(offset) ? offset : 0.0f;
}

// A ratio counts as above a threshold only when it is clear of it by more than the tolerance.
bool isAbove(float ratio, float threshold)
{
    return ratio > threshold && std::fabs(double(ratio - threshold)) > kThresholdTolerance;
}

bool isCurveIndex(int index, int capacity)
{
    return index >= 0 && index < capacity;
}

// The line values as the threshold tests take them: C truncated, T1..T5 as they are.
struct LineRatios
{
    uint32_t c;
    const float *t;
    float operator()(int type) const { return calcRatioByType(c, t, type, nullptr); }
};

bool selectGainIndex0408(const CalibrationRecord &record, const LineRatios &ratio, int r, int s, uint8_t *index)
{
    using namespace calrecord::v84;
    if (s > 1 || r >= kResultCapacity)
        return false;
    const int entry = result(r);
    // Each sample type has two 4-byte floats, so for s = 1 the thresholds lie at +8 and +12.
    const float first = record.f32(entry + kResSwitchThresholds + 8 * s);
    if (first <= 0.0f || std::fabs(double(first)) <= kThresholdTolerance)
        return false;
    const float f = ratio(record.u8(entry + kResCaliMode));
    if (!isAbove(f, first))
        return false;
    const float second = record.f32(entry + kResSwitchThresholds + 8 * s + 4);
    const bool aboveSecond = second > 0.0f && std::fabs(double(second)) > kThresholdTolerance && isAbove(f, second);
    // The byte follows the threshold passed, the nibble the sample type: with bytes 0x31 and 0x52,
    // s = 1 above both thresholds reads 0x52 and takes curve 5.
    const uint8_t nibbles = record.u8(entry + kResSwitchedIndex + (aboveSecond ? 1 : 0));
    const int chosen = s == 0 ? (nibbles & 0x0F) : (nibbles >> 4);
    if (!isCurveIndex(chosen, kCurveCapacity))
        return false;
    *index = uint8_t(chosen);
    return true;
}

bool selectGainIndex0508(const CalibrationRecord &record, const LineRatios &ratio, int r, int s, uint8_t *index)
{
    using namespace calrecord::v85;
    if (s >= kSwitchSampleTypes || r >= kResultCapacity)
        return false;
    const int entry = result(r);
    const float first = record.f32(entry + kResSwitchThresholds + 8 * s);
    if (double(first) <= kThresholdTolerance)
        return false;

    // From sub-revision 3 on a result may name the ratio type of both tests; otherwise each test takes the
    // ratio type of the curve it switches from.
    const uint8_t overrideType = record.u8(entry + kResSwitchRatioType);
    const bool useOverride = record.u8(kSubRevision) > 2 && overrideType != calrecord::kThresholdTypeNone;
    auto typeOfCurve = [&](int curve, int *type) {
        if (useOverride) {
            *type = overrideType;
            return true;
        }
        if (!isCurveIndex(curve, kCurveCapacity))
            return false;
        *type = record.u8(curveEntry(curve) + calrecord::curve::kCaliMode);
        return true;
    };

    int type = 0;
    if (!typeOfCurve(*index, &type) || !isAbove(ratio(type), first))
        return false;
    // Here the byte follows the sample type and the nibble the threshold: 0x42 gives curve 2 above
    // the first threshold alone and curve 4 above both.
    const uint8_t nibbles = record.u8(entry + kResSwitchedIndex + s);
    const int low = nibbles & 0x0F;
    const int high = nibbles >> 4;
    int chosen = low;
    const float second = record.f32(entry + kResSwitchThresholds + 8 * s + 4);
    if (double(second) > kThresholdTolerance) {
        // The second test uses the ratio type of the curve reached by the first, so without an
        // override an unusable low index ends the choice even if the high one is valid.
        if (!typeOfCurve(low, &type))
            return false;
        if (isAbove(ratio(type), second))
            chosen = high;
    }
    if (!isCurveIndex(chosen, kCurveCapacity))
        return false;
    *index = uint8_t(chosen);
    return true;
}

} // namespace

void ReagentAlgorithm::ParseCaliDataGain(float *factors, float *offsets, int count, const QString &text)
{
    if (count <= 0 || !factors || !offsets)
        return;
    QString rest = text;
    // With count 3, the text "1.2;0.5/0" yields 1.2 and 0.5, then 1 and 0, and leaves the third
    // pair alone. A trailing slash adds an empty entry, read as factor 1 and offset 0.
    for (int j = 0; j < count; ++j) {
        const int slash = rest.indexOf(QLatin1Char('/'));
        const QString entry = slash < 0 ? rest : rest.left(slash);
        const int semicolon = entry.indexOf(QLatin1Char(';'));
        if (semicolon < 0) {
            factors[j] = parsedFactor(entry);
            offsets[j] = 0.0f;
        } else {
            factors[j] = parsedFactor(entry.left(semicolon));
            offsets[j] = parsedOffset(entry.mid(semicolon + 1));
        }
        qDebug() << "gain" << factors[j] << offsets[j];
        if (slash < 0)
            return;
        rest = rest.mid(slash + 1);
    }
}

bool selectGainIndex(const CalibrationRecord &record, const float lineValues[kAlgLineValues], uint8_t r, uint8_t s,
                     uint8_t *index)
{
    if (!index)
        return false;
    // Refers to the caller's array without copying it; t[0] is T1.
    const LineRatios ratio{truncateToUnsigned(lineValues[0]), lineValues + 1};
    switch (record.version()) {
    case calrecord::kLayout0408:
        return selectGainIndex0408(record, ratio, r, s, index);
    case calrecord::kLayout0508:
        return selectGainIndex0508(record, ratio, r, s, index);
    default:
        return false;
    }
}

bool selectGainIndex(uint8_t r, uint8_t s, uint8_t *index)
{
    return selectGainIndex(g_EntireParamsOut.record(), g_AlgParams.fValue, r, s, index);
}
