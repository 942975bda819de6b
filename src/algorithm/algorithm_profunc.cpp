/*
 * Turns measured line values into ratios, transforms them, evaluates or inverts calibration
 * curves, and sorts a value into a class. Ratios, the inverse curve and the class check round
 * through roundToDecimals, so they share one rule for halves and one saturation. The line variants
 * copy a row of the parameter block into g_AlgLineCoef and compute from that copy, so each valid
 * call overwrites that row of shared state. checkCaliRange also depends on g_CurResultNames and
 * g_bLineResultNames, which must match the block before it is called.
 */
#include "algorithm/algorithm_profunc.h"

#include "core/calibrationrecord.h"
#include "core/globals.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// A power of two, so float holds it exactly; INT64_MAX itself would round up to this value and
// could not serve as a bound.
constexpr float kTwoPow63 = 9223372036854775808.0f;
constexpr double kTolerance = 1e-6;
constexpr double kCubicTolerance = 1e-15;

bool isResultIndex(int i)
{
    return i >= 0 && i < kAlgResults;
}

// The T values as the ratio table uses them: rounded to whole numbers, low 32 bits.
uint32_t roundedLineValue(float value)
{
    // A negative value wraps: -3 becomes 4294967293. NaN arrives as INT64_MIN, whose low 32 bits
    // are 0.
    return uint32_t(roundToDecimals(0, value));
}

float divide(uint32_t num, uint32_t den, bool *zero)
{
    return safeDivide(int64_t(num), int64_t(den), zero);
}

// value y0 + (x - x0) / (x1 - x0) * (y1 - y0) of segment i, 0 when it is narrower than the tolerance.
float segmentValue(const float *xs, const float *ys, int i, float x)
{
    const float width = xs[i + 1] - xs[i];
    // Two points at the same x would otherwise divide by zero.
    if (std::fabs(double(width)) < kTolerance)
        return 0.0f;
    // The fraction is not clamped, which is what lets callers extrapolate: points (10, 1) and (20,
    // 3) give 4 at x = 25.
    return ys[i] + (x - xs[i]) / width * (ys[i + 1] - ys[i]);
}

// Real cube root written as the power 1/3, as the solver's formulas take it.
double realCubeRoot(double y)
{
    // std::pow gives NaN for a negative base with a fractional exponent, so the sign is taken out
    // first: -8 gives about -2.
    return y < 0.0 ? -std::pow(-y, 1.0 / 3.0) : std::pow(y, 1.0 / 3.0);
}

float curveValue(uint8_t method, const float coef[4], float x, float fallbackBase)
{
    switch (method) {
    case kMethodPiecewise4PL:
        return calc4PL(coef, x);
    case kMethodPiecewise4PLInverse:
        return calc4PLInverse(coef, x);
    default:
        // prepareCurveBounds lets only methods 8, 9 and 10 through, so here this is method 10.
        return calcLogistic(coef, x, fallbackBase);
    }
}

std::array<float, kAlgCurveCoefficients> lineCoefficients(int i)
{
    return {g_AlgLineCoef.A[i], g_AlgLineCoef.B[i], g_AlgLineCoef.C[i], g_AlgLineCoef.D[i]};
}

} // namespace

int64_t roundToDecimals(unsigned n, float x)
{
    const double product = double(x) * std::pow(10.0, double(n));
    // NaN fails every range comparison below and would reach the integer cast.
    if (std::isnan(product))
        return std::numeric_limits<int64_t>::min();
    float sum;
    // Converting a double beyond float's range is undefined, so it becomes an infinity, which the
    // saturation below then handles.
    if (product > double(FLT_MAX))
        sum = std::numeric_limits<float>::infinity();
    else if (product < -double(FLT_MAX))
        sum = -std::numeric_limits<float>::infinity();
    else
        sum = float(product) + 0.5f;
    // 2^63 itself does not fit int64 either, so the saturation starts there.
    if (sum >= kTwoPow63)
        return std::numeric_limits<int64_t>::max();
    // -2^63 itself fits int64, hence the strict comparison.
    if (sum < -kTwoPow63)
        return std::numeric_limits<int64_t>::min();
    // Floor, not truncation, keeps negatives right: -1.7 gives a sum of -1.2 and so -2. Halves go
    // upward: 12.5 gives 13, -12.5 gives -12.
    return int64_t(std::floor(sum));
}

float safeDivide(int64_t num, int64_t den, bool *zero)
{
    if (zero)
        *zero = false;
    if (den != 0)
        return float(num) / float(den);
    if (num != 0)
        return kSafeDivideByZero;
    if (zero)
        *zero = true;
    return 0.0f;
}

uint32_t truncateToUnsigned(float value)
{
    // Written as a negated range so that NaN, which fails both comparisons, is caught as well.
    if (!(value >= -kTwoPow63 && value < kTwoPow63))
        return 0;
    // The step through int64 is needed because a direct conversion of a negative float to unsigned
    // is undefined; -1.5 becomes -1 and then 4294967295.
    return uint32_t(int64_t(value));
}

float calcRatioByType(uint32_t c, const float t[5], int type, bool *err)
{
    const uint32_t t1 = roundedLineValue(t[0]);
    const uint32_t t2 = roundedLineValue(t[1]);
    const uint32_t t3 = roundedLineValue(t[2]);
    const uint32_t t4 = roundedLineValue(t[3]);
    const uint32_t t5 = roundedLineValue(t[4]);
    // Cleared here because the types without a division never touch the flag.
    if (err)
        *err = false;

    // Sums of two quotients: each quotient has its own flag, either sets the error.
    auto sumOfQuotients = [err](uint32_t n1, uint32_t d1, uint32_t n2, uint32_t d2) {
        // safeDivide clears its flag on entry, so with one shared flag the second quotient would
        // wipe out a 0 / 0 of the first.
        bool zero1 = false;
        bool zero2 = false;
        const float value = divide(n1, d1, &zero1) + divide(n2, d2, &zero2);
        if (err)
            *err = zero1 || zero2;
        return value;
    };

    switch (type) {
    case 0:
        return float(t1);
    case 1:
        return divide(t1, c, err);
    case 2:
        return float(t2);
    case 3:
        return divide(t2, c, err);
    case 4:
        return divide(t1, t2, err);
    case 5:
        return float(t3);
    case 6:
        return divide(t3, c, err);
    case 7:
        return divide(t1, t3, err);
    case 8:
        return divide(t2, t3, err);
    case 9:
        return divide(t1, t1 + t2, err);
    case 10:
        return float(t4);
    case 11:
        return divide(t4, c, err);
    case 12:
        return float(t5);
    case 13:
        return divide(t5, c, err);
    case 14:
        return divide(t1, c + t2, err);
    case 15:
        return divide(t2, c + t1, err);
    case 16:
        return divide(t1, t2 + t3 + c, err);
    case 17:
        return divide(t2, t1 + t3 + c, err);
    case 18:
        return divide(t3, t1 + t2 + c, err);
    case 19:
        return divide(t1 + t2, c, err);
    case 20:
        return divide(t1, c + t1, err);
    case 22:
        return divide(t2, c + t2, err);
    case 23:
        return divide(t2, t1, err);
    case 24:
        // With T1 = 50, C = 100 and T2 = 200 this is 0.5 + 0.25 = 0.75.
        return sumOfQuotients(t1, c, t1, t2);
    case 25:
        return sumOfQuotients(t2, t1, t2, c);
    case 26:
        return sumOfQuotients(t2, c, t1, t2);
    case 27:
        return divide(t1, t1 + t2 + c, err);
    case 28:
        return divide(t2, t1 + t2 + c, err);
    case 29:
        return divide(c + t1, c, err);
    default: // 21 (filled from other results) and unknown types
        return 0.0f;
    }
}

float transformValue(int type, float x)
{
    // Keeps the logarithms and the reciprocal finite: 0 gives about -6 for log10 and about 1e6 for
    // 1/x. The floor also applies when no transform is chosen.
    if (x < 1e-6f)
        x = 1e-6f;
    switch (type) {
    case kTransformLog2:
        return float(std::log2(double(x)));
    case kTransformLog10:
        return float(std::log10(double(x)));
    case kTransformReciprocal:
        return 1.0f / x;
    case kTransformLn:
        return float(std::log(double(x)));
    default:
        return x;
    }
}

float interpolateLinear(int n, const float *xs, const float *ys, float x)
{
    if (n <= 1)
        return 0.0f;
    // Takes x at or below the first point. With points (1, 10), (2, 20), (4, 30), x = 0 extends
    // the first segment down to 0.
    if (double(xs[0] - x) > -kTolerance)
        return segmentValue(xs, ys, 0, x);
    if (xs[0] < x && x < xs[n - 1]) {
        for (int i = 0; i + 1 < n; ++i) {
            // The tolerance at both ends lets an x on a shared point match; the earlier segment
            // wins. In the example above, x = 3 falls in the second segment and gives 25.
            if (double(xs[i + 1] - x) > -kTolerance && double(x - xs[i]) > -kTolerance)
                return segmentValue(xs, ys, i, x);
        }
        return 0.0f;
    }
    // Extends the last segment: x = 5 gives 35 in the same example. A NaN x fails this test too
    // and ends in the 0 below.
    if (double(x - xs[n - 1]) > -kTolerance)
        return segmentValue(xs, ys, n - 2, x);
    return 0.0f;
}

float calc4PL(const float coef[4], float x)
{
    // At x = C the ratio is 1, so the result is midway between A and D whatever B is: A = 0, D =
    // 100 gives 50.
    const float ratio = x / coef[2];
    const double power = std::pow(double(ratio), double(coef[1]));
    return float((double(coef[0]) - double(coef[3])) / (1.0 + power) + double(coef[3]));
}

float calc4PLInverse(const float coef[4], float y)
{
    const float a = coef[0];
    const float b = coef[1];
    const float c = coef[2];
    const float d = coef[3];
    // The curve may rise or fall, so A can be either the lower or the upper asymptote.
    const float lo = std::min(a, d);
    const float hi = std::max(a, d);
    // On or beyond an asymptote the quotient below would be zero, infinite or negative, and its
    // power unusable. With A = 0 and D = 100, y = 100 becomes 99.9999 and the quotient stays
    // finite, near a million.
    const int64_t roundedY = roundToDecimals(4, y);
    if (roundedY <= roundToDecimals(4, lo))
        y = float(double(lo) + 1e-4);
    else if (roundedY >= roundToDecimals(4, hi))
        y = float(double(hi) - 1e-4);
    const float quotient = (a - y) / (y - d);
    const float exponent = 1.0f / b;
    return float(double(c) * std::pow(double(quotient), double(exponent)));
}

float calcLogistic(const float coef[4], float x, float fallbackBase)
{
    const double denominator = 1.0 + double(coef[1]) * std::pow(double(x), double(coef[3]));
    // The curve has a pole here. Callers in this module pass the high reporting limit as the base,
    // so the result lands just above it: A = 2, B = -0.5, D = 1, x = 2 and a limit of 500 give
    // 501.
    if (std::fabs(denominator) < kCubicTolerance)
        return fallbackBase + 1.0f;
    return float(double(coef[0] * x) / denominator + double(coef[2]));
}

void loadLineCoefficients(const Alg_ParamsStruct &params, int i)
{
    if (!isResultIndex(i))
        return;
    g_AlgLineCoef.A[i] = params.fCurveCoef[i][0];
    g_AlgLineCoef.B[i] = params.fCurveCoef[i][1];
    g_AlgLineCoef.C[i] = params.fCurveCoef[i][2];
    g_AlgLineCoef.D[i] = params.fCurveCoef[i][3];
}

void loadLineCoefficients(int i)
{
    loadLineCoefficients(g_AlgParams, i);
}

float calc4PLLine(const Alg_ParamsStruct &params, int i, float x)
{
    if (!isResultIndex(i))
        return 0.0f;
    // Reloaded on every call, so a row left by another parameter block is never used.
    loadLineCoefficients(params, i);
    return calc4PL(lineCoefficients(i).data(), x);
}

float calc4PLInverseLine(const Alg_ParamsStruct &params, int i, float y)
{
    if (!isResultIndex(i))
        return 0.0f;
    loadLineCoefficients(params, i);
    return calc4PLInverse(lineCoefficients(i).data(), y);
}

float calcLogisticLine(const Alg_ParamsStruct &params, int i, float x)
{
    if (!isResultIndex(i))
        return 0.0f;
    loadLineCoefficients(params, i);
    return calcLogistic(lineCoefficients(i).data(), x, params.fReportRange[i][1]);
}

float calc4PLLine(int i, float x)
{
    return calc4PLLine(g_AlgParams, i, x);
}

float calc4PLInverseLine(int i, float y)
{
    return calc4PLInverseLine(g_AlgParams, i, y);
}

float calcLogisticLine(int i, float x)
{
    return calcLogisticLine(g_AlgParams, i, x);
}

float solveCubic(double a, double b, double c, double d, double y0, double y1, double v)
{
    // Moves v to the left side, so the rest looks for a zero of shifted + b*t + c*t^2 + d*t^3.
    const double shifted = a - v;
    const double capA = c * c - 3.0 * b * d;
    const double capB = b * c - 9.0 * d * shifted;
    const double capC = b * b - 3.0 * c * shifted;
    const double delta = capB * capB - 4.0 * capA * capC;

    double t = 0.0;
    // Triple root: the three expressions below are the same root in different forms. For (t -
    // 2)^3, with shifted = -8, b = 12, c = -6, d = 1, each gives 2.
    if (std::fabs(capA) < kCubicTolerance && std::fabs(capA - capB) < kCubicTolerance) {
        t = -c / (3.0 * d);
        if (t < kCubicTolerance)
            t = -b / c;
        if (t < 0.0)
            t = -3.0 * shifted / b;
    } else if (delta > 0.0) {
        // One real root. For t^3 = 8, capB is 72 and delta 5184, the terms are 0 and -216, and t =
        // -6 / -3 = 2.
        const double root = std::sqrt(delta);
        const double y1Term = capA * c + 3.0 * d * (root - capB) / 2.0;
        const double y2Term = capA * c + 3.0 * d * (-root - capB) / 2.0;
        // A zero term has the cube root 0 and still gives the real root (a pure cubic has one).
        t = (c + realCubeRoot(y1Term) + realCubeRoot(y2Term)) / (-3.0 * d);
    } else if (delta == 0.0) {
        // A simple and a double root; the simple one is preferred unless negative. For (t - 1)^2
        // (t - 3), capA = 4 and capB = -8 give 3, and the double root would be 1.
        t = capB / capA - c / d;
        if (t < 0.0)
            t = -capB / (2.0 * capA);
    } else if (delta < 0.0) {
        // Rounding can push the cosine a hair outside [-1, 1] at a double root; it is that root.
        const double cosine =
            std::clamp((2.0 * capA * c - 3.0 * d * capB) / (2.0 * std::sqrt(capA * capA * capA)), -1.0, 1.0);
        // Three distinct real roots, found by trigonometry; capA is positive in this case, so its
        // square root is real.
        const double third = std::acos(cosine) / 3.0;
        const double s = std::sqrt(capA);
        const double t1 = (c + 2.0 * s * std::cos(third)) / (-3.0 * d);
        const double t2 = (c - s * (std::cos(third) + std::sqrt(3.0) * std::sin(third))) / (-3.0 * d);
        const double t3 = (c - s * (std::cos(third) - std::sqrt(3.0) * std::sin(third))) / (-3.0 * d);
        const double h = y1 - y0;
        // Roots are offsets from y0, so a rising segment accepts 0 to h and a falling one, where h
        // is negative, h to 0.
        auto onSegment = [&](double root) {
            if (y0 < y1)
                return (root >= 0.0 && root <= h) || (y1 == 0.0 && root >= 0.0);
            return root >= h && root <= 0.0;
        };
        // t3 is taken without a test, so when no root fits the result can lie off the segment.
        t = onSegment(t1) ? t1 : (onSegment(t2) ? t2 : t3);
    } else {
        return 0.0f;
    }
    const double value = y0 + t;
    if (value <= 0.0)
        return 0.0f;
    return float(value);
}

bool prepareCurveBounds(CalibrationRecord &record)
{
    using namespace calrecord;
    if (record.version() != kLayout0308)
        return false;
    const uint8_t method = record.u8(v83::kCaliMethod);
    if (method != kMethodPiecewise4PL && method != kMethodPiecewise4PLInverse && method != kMethodPiecewiseLogistic)
        return false;

    // Must be read before the first write below, which changes the record's bytes.
    const bool checksumWasValid = record.checksumValid();
    const int sampleTypes = record.u8(v83::kSampleTypeCountMinus1) + 1;
    const int entries = std::min(record.u8(v83::kResultCount) * sampleTypes, v83::kEntryCount);
    bool changed = false;
    for (int e = 0; e < entries; ++e) {
        const int base = v83::entry(e);
        const int points = std::min<int>(record.u8(base + v83::kEntryPointCount), kCaliPoints);
        if (points == 0)
            continue;
        float coef[kCurveCoefficients];
        for (int j = 0; j < kCurveCoefficients; ++j)
            coef[j] = record.f32(base + v83::kEntryCurveCoef + 4 * j);
        const float high = record.f32(base + v83::kEntryReportHigh);
        // Zero-based: 6 points give 2 and 3, 5 points also 2 and 3, and 16 points 7 and 8. A
        // single point gives 0 and 1, still within the entry's slots.
        const int lowerMiddle = ((points + 1) >> 1) - 1;
        for (int p = lowerMiddle; p <= lowerMiddle + 1; ++p) {
            const float x = record.f32(base + v83::kEntryCaliX + 4 * p);
            record.setF32(base + v83::kEntryCaliY + 4 * p, curveValue(method, coef, x, high));
        }
        changed = true;
    }
    // A record that came in with a bad checksum keeps it, so the rewrite cannot make it pass as
    // valid.
    if (changed && checksumWasValid)
        record.storeChecksum();
    return changed;
}

int checkCaliRange(const Alg_ParamsStruct &params, int i, float x)
{
    if (!isResultIndex(i))
        return linestatus::kNoCalibration;
    const unsigned decimals = params.nRangeDecimals[i];
    const float *limits = params.fRangeLimit[i];
    const uint8_t *modes = params.nRangeMode[i];
    // Value and limits are compared as integers at the same decimals. With two decimals, 5.004 and
    // a limit of 5 both become 500: "at most" matches, "below" does not.
    const int64_t value = roundToDecimals(decimals, x);
    auto rounded = [decimals](float limit) { return roundToDecimals(decimals, limit); };
    auto withinLimit = [&](int k) {
        return (modes[k] == kRangeModeAtMost && value <= rounded(limits[k])) ||
               (modes[k] == kRangeModeBelow && value < rounded(limits[k]));
    };

    if (withinLimit(0))
        return linestatus::codeOfClass(0);
    const int row = g_bLineResultNames ? i : 0;
    // With "at most" limits 1, 5, 10 and all classes named, 7 passes over class 1 and stops at
    // class 2; were class 2 unnamed, it would stop at class 1.
    for (int k = 1; k < kAlgRangeLimits; ++k) {
        // No name for the next class, or limits that decrease: this class is the last one.
        if (g_CurResultNames[row][k + 1].isEmpty() || rounded(limits[k]) < rounded(limits[k - 1]) || withinLimit(k))
            return linestatus::codeOfClass(k);
    }
    return linestatus::codeOfClass(linestatus::kClassCount - 1);
}

int checkCaliRange(int i, float x)
{
    return checkCaliRange(g_AlgParams, i, x);
}
