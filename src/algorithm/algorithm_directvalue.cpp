/*
 * Turns the line values of one card into a ratio, a value and a class code per result.
 * GetDirectValue first computes the five ratios, then the over-range flags, the control-line check
 * and the double-T choice, and only then sends each ratio through its calibration method and
 * gains. Results defined as a quotient of results 0 and 1 are filled last, since they need those
 * finished values. The double-T choice passes through Double_T_Flag and g_nDoubleTLine, and the
 * curve coefficients through g_AlgLineCoef, so the steps depend on this order.
 */
#include "algorithm/algorithm_directvalue.h"

#include "algorithm/algorithm.h"
#include "algorithm/algorithm_profunc.h"
#include "core/calibrationrecord.h"
#include "core/globals.h"

#include <QDebug>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr float kFloor = 1e-6f;             // smallest value a logarithm or a result keeps
constexpr double kSegmentTolerance = 1e-15; // spline segment choice
constexpr float kNearOneBase = 0.467f;
constexpr float kNearOneSlope = 0.533f;
constexpr float kHyperbolaMinDenominator = 1e-6f;
constexpr unsigned kDoubleTDecimals = 3;
constexpr int kLogFloor = -6; // log10 of kFloor

bool isResultIndex(int i)
{
    return i >= 0 && i < kAlgResults;
}

// Points of result i in use: the block holds kAlgCaliPoints, a larger count from outside counts as that.
int pointCount(const Alg_ParamsStruct &params, int i)
{
    return std::min<int>(params.nCaliDataNum[i], kAlgCaliPoints);
}

float log10Floored(float x)
{
    // Zero and negative input give -6 too, which keeps infinities and NaN from bad logarithms out
    // of the fits.
    return x < kFloor ? float(kLogFloor) : float(std::log10(double(x)));
}

float tenToThe(double exponent)
{
    return float(std::pow(10.0, exponent));
}

// A + B u + C u^2 + D u^3 in double.
double cubicOf(const std::array<double, kAlgCurveCoefficients> &k, double u)
{
    return k[0] + k[1] * u + k[2] * u * u + k[3] * u * u * u;
}

// Methods 1 and 2 work on the decimal logarithms of the points.
struct LogPoints
{
    std::array<float, kAlgCaliPoints> x{};
    std::array<float, kAlgCaliPoints> y{};
};

LogPoints logPoints(int n, const float *xs, const float *ys)
{
    LogPoints points;
    for (int j = 0; j < n; ++j) {
        points.x[j] = log10Floored(xs[j]);
        points.y[j] = log10Floored(ys[j]);
    }
    return points;
}

float logLogRegression(int n, const float *xs, const float *ys, float v)
{
    // Least-squares line through the logarithms, evaluated at log10(v). The points (1, 10), (10,
    // 100), (100, 1000) give slope 1 and intercept 1, so v = 10 returns 100. It needs at least two
    // different x values, otherwise the slope divides by zero.
    const LogPoints points = logPoints(n, xs, ys);
    float sumX = 0.0f;
    float sumY = 0.0f;
    float sumXY = 0.0f;
    float sumXX = 0.0f;
    for (int j = 0; j < n; ++j) {
        sumX += points.x[j];
        sumY += points.y[j];
        sumXY += points.x[j] * points.y[j];
        sumXX += points.x[j] * points.x[j];
    }
    const float count = float(n);
    const float meanX = sumX / count;
    const float meanY = sumY / count;
    const float slope = (sumXY - count * meanX * meanY) / (sumXX - count * meanX * meanX);
    const float intercept = meanY - slope * meanX;
    return tenToThe(double(intercept + slope * log10Floored(v)));
}

// Probability p = max(v, 1e-6) / reference of the logit methods; false when v is not inside (0, reference).
bool logitShare(float v, float reference, double *p)
{
    // Written as a negated condition so that a NaN is rejected as well. An accepted v below the
    // reference keeps p / (1 - p) positive for the logarithms of the callers.
    if (!(v > 0.0f && v < reference))
        return false;
    *p = double(std::max(v, kFloor) / reference);
    return true;
}

// Methods 15 and 18 and above: the closed forms in double.
float closedFormValue(uint8_t method, const std::array<double, kAlgCurveCoefficients> &k, const float *ys, float v)
{
    // Each case solves a signal curve for the concentration. kMethodLinearInverse undoes x = a + b
    // y: with a = 0.1 and b = 0.02 a signal of 0.5 gives 20. kMethodLnOverB undoes x = a exp(b y),
    // and kMethodPower undoes x = a y^b.
    const double a = k[0];
    const double b = k[1];
    const double c = k[2];
    const double x = double(v);
    switch (method) {
    case kMethodLinearInverse:
        return float((x - a) / b);
    case kMethodExpOverB:
        return float(std::exp(x / a) / b);
    case kMethodExpShifted:
        return float(std::exp((x - a) / b) + c);
    case kMethodNegLnOverB:
        return float(-std::log((x - c) / a) / b);
    case kMethodLnOverB:
    case kMethodLnOverB2:
        return float(std::log(x / a) / b);
    case kMethodNegLnComplement:
        return float(-std::log(1.0 - (x - c) / a) / b);
    case kMethodPower:
        return float(std::pow(x / a, 1.0 / b));
    case kMethodLogitLn: {
        double p = 0.0;
        if (!logitShare(v, ys[0], &p))
            return 0.0f;
        // Natural logarithm of the odds but a power of ten on the way back: the curve is ln(p / (1
        // - p)) = a + b log10(y).
        return tenToThe((std::log(p / (1.0 - p)) - a) / b);
    }
    default: // kMethodNone and methods above 26
        return 0.0f;
    }
}

// Result i passed over by the double-T rule: of results 0 and 1 only the chosen line gets a value.
bool passedOverByDoubleT(int i)
{
    return Double_T_Flag && i <= 1 && i != g_nDoubleTLine;
}

// Over-range rule of result i on the line values (C truncated); modes outside 0..7 and a first type of 0xFF
// switch it off, a second type of 0xFF leaves out the condition on g.
bool isOverRange(const Alg_ParamsStruct &params, int i, uint32_t truncatedC, const float *t)
{
    const uint8_t firstType = params.nThresholdType[i][0];
    const uint8_t secondType = params.nThresholdType[i][1];
    if (firstType == kAlgThresholdTypeOff)
        return false;
    const float f = calcRatioByType(truncatedC, t, firstType, nullptr);
    const float g = calcRatioByType(truncatedC, t, secondType, nullptr);
    const float t1 = params.fThreshold[i][0];
    const float t2 = params.fThreshold[i][1];
    // Without a second type both g flags stay false, so modes 0, 1, 4 and 5 rest on f alone and
    // modes 2, 3, 6 and 7 are not met. Equality with a threshold counts as neither above nor
    // below.
    const bool hasSecond = secondType != kAlgThresholdTypeOff;
    const bool gAbove = hasSecond && g > t2;
    const bool gBelow = hasSecond && g < t2;
    switch (params.nThresholdMode[i]) {
    case 0:
        return f > t1 || gAbove;
    case 1:
        return f > t1 || gBelow;
    case 2:
        return f > t1 && gAbove;
    case 3:
        return f > t1 && gBelow;
    case 4:
        return f < t1 || gAbove;
    case 5:
        return f < t1 || gBelow;
    case 6:
        return f < t1 && gAbove;
    case 7:
        return f < t1 && gBelow;
    default:
        return false;
    }
}

// The control line: the rounded C value at least nCMin and, when nSumMin is set, the total signal of the
// first nLineCount values (summed in float, truncated after every step) at least nSumMin.
bool controlLinePasses(const Alg_ParamsStruct &params, uint32_t roundedC, const float *values)
{
    // With nCMin = 0 a C value of 0 passes here; GetDirectValue tests for that case itself.
    if (roundedC < params.nCMin)
        return false;
    if (params.nSumMin == 0)
        return true;
    const int lines = std::min<int>(params.nLineCount, kAlgLineValues);
    // Dropping the fraction at every step matters near the limit: 100.6 and 50.7 add up to 150
    // here, not 151.
    uint32_t sum = 0;
    for (int j = 0; j < lines; ++j)
        sum = truncateToUnsigned(float(sum) + values[j]);
    return sum >= params.nSumMin;
}

// Double-T rule of a 0x0308 record: of results 0 and 1, two calibrations of one line, result 1 takes the
// card when the ratio of result 0 is above the threshold of its entry (at three decimals) and result 1 has
// calibration points, result 0 otherwise. A sample type without an entry of result 0 leaves the rule off.
void chooseDoubleTLine(const CalibrationRecord &record, uint8_t sampleType, float ratio0)
{
    using namespace calrecord;
    // Reset before the early returns, so that a record without the rule does not inherit the
    // choice of the card before.
    g_nDoubleTLine = kNoDoubleTLine;
    Double_T_Flag = false;
    if (record.u8(v83::kDoubleT) == 0 || record.u8(v83::kLineType) == 0)
        return;
    const int entry0 = parameterEntryIndex0308(record, 0, sampleType);
    if (entry0 < 0)
        return;
    const int entry1 = parameterEntryIndex0308(record, 1, sampleType);
    const float threshold = record.f32(v83::entry(entry0) + v83::kEntryDoubleTThreshold);
    // Both sides are rounded before comparing: a ratio of 0.5004 against a threshold of 0.5 is
    // 0.500 on each side, hence not above, and result 0 keeps the card.
    const bool above = roundToDecimals(kDoubleTDecimals, ratio0) > roundToDecimals(kDoubleTDecimals, threshold);
    const bool secondHasPoints = entry1 >= 0 && record.u8(v83::entry(entry1) + v83::kEntryPointCount) != 0;
    g_nDoubleTLine = (above && secondHasPoints) ? 1 : 0;
    Double_T_Flag = true;
}

// ((v K0 + B0) K1 + B1) K2 + B2 with the gains of result i, each step in single precision.
float applyGains(const Alg_ParamsStruct &params, int i, float v)
{
    // The order of rows is part of the result, because each offset is scaled by the factors after
    // it. For v = 10 with gains (1.1, 0.5), (2, 0), (1, -1) the steps are 11.5, 23 and 22. A row
    // left at factor 0 would wipe out the value, so neutral rows must hold factor 1.
    for (int row = 0; row < kAlgGainRows; ++row)
        v = v * params.fKGain[row][i] + params.fBGain[row][i];
    return v;
}

} // namespace

DirectValueRun currentDirectValueRun()
{
    DirectValueRun run;
    run.testKind = g_DataEngine.data_runTestKind;
    run.ctPosTesting = g_DataEngine.data_ctPosTesting != 0;
    run.sampleType = g_DataEngine.data_runSampleType;
    return run;
}

int parameterEntryIndex0308(const CalibrationRecord &record, int line, int sampleType)
{
    using namespace calrecord;
    const int sampleTypes = record.u8(v83::kSampleTypeCountMinus1) + 1;
    if (line < 0 || sampleType < 0 || sampleType >= sampleTypes)
        return -1;
    const int e = line * sampleTypes + sampleType;
    return e < v83::kEntryCount ? e : -1;
}

float inverseTransformValue(int type, float v)
{
    switch (type) {
    case kTransformLog2:
        return float(std::pow(2.0, double(v)));
    case kTransformLog10:
        return tenToThe(double(v));
    case kTransformReciprocal:
        return 1.0f / v;
    case kTransformLn:
        return float(std::exp(double(v)));
    default:
        return v;
    }
}

float cubicSplineValue(int n, const float *xs, const float *ys, float v)
{
    n = std::min(n, kSplinePoints);
    if (n < 2)
        return 0.0f;

    // Knots are the concentrations, values the signals: h[j] the knot widths, m[j] the second derivatives
    // (0 at both ends), from the tridiagonal system by elimination with each pivot kept in single precision.
    std::array<double, kSplinePoints> h{};
    std::array<double, kSplinePoints> m{};
    std::array<double, kSplinePoints> pivot{};
    std::array<double, kSplinePoints> rhs{};
    // Neighbouring concentrations must differ, because slope() divides by these widths.
    for (int j = 0; j + 1 < n; ++j)
        h[j] = double(ys[j + 1]) - double(ys[j]);
    auto slope = [&](int j) { return (double(xs[j + 1]) - double(xs[j])) / h[j]; };
    // Forward elimination over the inner knots. With n = 2 there are none, all second derivatives
    // stay 0 and the curve is a straight line.
    for (int j = 1; j + 1 < n; ++j) {
        double diagonal = 2.0 * (h[j - 1] + h[j]);
        double right = 6.0 * (slope(j) - slope(j - 1));
        if (j > 1) {
            const double factor = h[j - 1] / pivot[j - 1];
            diagonal -= factor * h[j - 1];
            right -= factor * rhs[j - 1];
        }
        pivot[j] = double(float(diagonal));
        rhs[j] = right;
    }
    // Runs downwards because each m[j] needs m[j + 1]; the last knot supplies the starting 0.
    for (int j = n - 2; j >= 1; --j)
        m[j] = (rhs[j] - h[j] * m[j + 1]) / pivot[j];

    int segment = 0;
    const double value = double(v);
    // Signals at or above the last point extend the last segment, and signals below the first stay
    // with segment 0. The tolerance makes a signal equal to an inner point belong to the segment
    // that starts there.
    if (value >= double(xs[n - 1])) {
        segment = n - 2;
    } else {
        for (int j = 0; j + 1 < n; ++j) {
            if (value - double(xs[j]) > -kSegmentTolerance && value - double(xs[j + 1]) < -kSegmentTolerance) {
                segment = j;
                break;
            }
        }
    }

    const int j = segment;
    const double a = double(xs[j]);
    // Within the segment the signal is a + b u + c u^2 + d u^3, where u is the concentration minus
    // ys[j]; the value sought is the u that produces the given signal.
    const double b = slope(j) - h[j] * (m[j + 1] + 2.0 * m[j]) / 6.0;
    const double c = m[j] / 2.0;
    const double d = (m[j + 1] - m[j]) / (6.0 * h[j]);
    // A straight segment is solved directly. Signals 1 and 3 at concentrations 10 and 20 give b =
    // 0.2, so a signal of 2 returns 10 + 1 / 0.2 = 15.
    if (c == 0.0 && d == 0.0) {
        const double concentration = double(ys[j]) + (value - a) / b;
        return concentration > 0.0 ? float(concentration) : 0.0f;
    }
    return solveCubic(a, b, c, d, double(ys[j]), double(ys[j + 1]), value);
}

float calibrationMethodValue(const Alg_ParamsStruct &params, int i, float v)
{
    if (!isResultIndex(i))
        return 0.0f;
    const int n = pointCount(params, i);
    const float *xs = params.fCaliX[i];
    const float *ys = params.fCaliY[i];
    // Must come before the coefficients are read below, since g_AlgLineCoef still holds whatever
    // an earlier call put there.
    loadLineCoefficients(params, i);
    const std::array<float, kAlgCurveCoefficients> coef{g_AlgLineCoef.A[i], g_AlgLineCoef.B[i], g_AlgLineCoef.C[i],
                                                        g_AlgLineCoef.D[i]};
    const std::array<double, kAlgCurveCoefficients> k{double(coef[0]), double(coef[1]), double(coef[2]),
                                                      double(coef[3])};
    const float fallback = params.fReportRange[i][1];
    // The piecewise methods take their curve between the middle pair of points, the lines outside it.
    const int middle = ((n + 1) >> 1) - 1;
    // With six points middle is 2, so the curve applies strictly between xs[2] and xs[3]; a signal
    // equal to either point is interpolated. Without points middle is -1 and the first test keeps
    // the array from being indexed.
    const bool betweenMiddlePoints = middle >= 0 && xs[middle] < v && v < xs[middle + 1];
    const uint8_t method = params.nCaliMethod[i];

    switch (method) {
    case kMethodLinear:
        return interpolateLinear(n, xs, ys, v);
    case kMethodLogLog: {
        const LogPoints points = logPoints(n, xs, ys);
        return tenToThe(double(interpolateLinear(n, points.x.data(), points.y.data(), log10Floored(v))));
    }
    case kMethodLogLogRegression:
        return logLogRegression(n, xs, ys, v);
    case kMethod4PL:
        return calc4PL(coef.data(), v);
    case kMethodCubicSpline:
        return cubicSplineValue(n, xs, ys, v);
    case kMethodPolynomial: {
        const double x = double(v);
        // The first two terms are summed in single precision and only the higher ones in double;
        // widening the first sum would shift the last digits of results.
        return float(double(coef[0] + coef[1] * v) + k[2] * x * x + k[3] * x * x * x);
    }
    case kMethod4PLInverse:
        return calc4PLInverse(coef.data(), v);
    case kMethodLogistic:
        return calcLogistic(coef.data(), v, fallback);
    case kMethodPiecewise4PL:
        return betweenMiddlePoints ? calc4PL(coef.data(), v) : interpolateLinear(n, xs, ys, v);
    case kMethodPiecewise4PLInverse:
        return betweenMiddlePoints ? calc4PLInverse(coef.data(), v) : interpolateLinear(n, xs, ys, v);
    case kMethodPiecewiseLogistic:
        return betweenMiddlePoints ? calcLogistic(coef.data(), v, fallback) : interpolateLinear(n, xs, ys, v);
    case kMethodLogPolynomial:
        return tenToThe(cubicOf(k, double(log10Floored(v))));
    case kMethodHyperbola: {
        // Inverse of signal = C + A y / (1 + B y). With A = 2, B = 0.5, C = 0 a signal of 1 gives
        // 1 / 1.5, about 0.667. A vanishing denominator has no usable solution and returns 0.
        const float shifted = v - coef[2];
        const float denominator = coef[0] - coef[1] * shifted;
        if (std::fabs(denominator) < kHyperbolaMinDenominator)
            return 0.0f;
        return shifted / denominator;
    }
    case kMethodExponential:
        return float(k[0] * std::exp(k[1] * double(v)));
    case kMethodLn:
        // Here A is the slope and B the constant term, the reverse of the polynomial methods;
        // kMethodLog10 follows the same pattern.
        return v <= 0.0f ? 0.0f : float(k[1] + k[0] * std::log(double(v)));
    case kMethodLogitPolynomial: {
        double p = 0.0;
        if (!logitShare(v, ys[0], &p))
            return 0.0f;
        // The odds are taken as a decimal logarithm here, unlike kMethodLogitLn, so coefficients
        // of the two methods are not interchangeable.
        return tenToThe(cubicOf(k, std::log10(p / (1.0 - p))));
    }
    case kMethodLog10:
        return v <= 0.0f ? 0.0f : float(k[1] + k[0] * std::log10(double(v)));
    default: // 15 and 18 on
        qDebug() << "ptrAlgParam->nCaliMethod[" << i << "] =" << method;
        return closedFormValue(method, k, ys, v);
    }
}

float ReagentAlgorithm::CalibrationSourceValue(const Alg_ParamsStruct &params, int i, uint32_t roundedC,
                                               const DirectValueRun &run, bool *ofResults)
{
    // Tested before the ratio type, so a type 21 result without calibration points does not set
    // *ofResults.
    if (!isResultIndex(i) || params.nCaliDataNum[i] == 0)
        return 0.0f;
    if (params.nCaliMode[i] == kRatioTypeOfResults) {
        if (ofResults)
            *ofResults = true;
        return 0.0f;
    }
    const float ratio = calcRatioByType(roundedC, params.fValue + 1, params.nCaliMode[i], nullptr);
    const bool quantitativeRun = run.testKind == kRunTestKindQuantitative && !run.ctPosTesting;
    if (quantitativeRun || ratio < kNearOneLow || ratio > kNearOneHigh)
        return ratio;
    // A ratio of 1 stays 1, 1.1 becomes about 1.053 and 1.15 about 1.08. The mapping ends abruptly
    // at the limits: a ratio just above 1.15 is returned unchanged.
    const float adjusted = kNearOneBase + kNearOneSlope * ratio;
    qWarning().noquote() << QStringLiteral("T%1/C:").arg(i + 1) << ratio << "value:" << adjusted;
    return adjusted;
}

float ReagentAlgorithm::CalibrationResult(Alg_ParamsStruct &params, int i, float ratio, bool overRange)
{
    if (!isResultIndex(i))
        return 0.0f;
    uint8_t &status = params.nLineStatus[i];
    // Comes before the over-range branch, so a line passed over by the double-T rule reports no
    // value even when its signal is over range.
    if (params.nCaliDataNum[i] == 0 || passedOverByDoubleT(i)) {
        status = linestatus::kNoCalibration;
        return 0.0f;
    }
    if (overRange) {
        // A high limit of 200 reports 201. Blank, calibration method and gains are bypassed, but
        // the value is still classified.
        float v = params.fReportRange[i][1] + 1.0f;
        if (v < kFloor)
            v = 0.0f;
        status = uint8_t(checkCaliRange(params, i, v));
        return v;
    }

    float v = ratio;
    const float blank = params.fBlank[i];
    // A blank larger than the ratio ends at 0, so the transform and the method do not see a
    // negative signal caused by the subtraction.
    if (blank > kFloor)
        v = std::max(v - blank, 0.0f);
    if (params.nXTransform[i] != kTransformNone)
        v = transformValue(params.nXTransform[i], v);
    v = calibrationMethodValue(params, i, v);
    v = inverseTransformValue(params.nYTransform[i], v);
    if (v < 0.0f)
        v = 0.0f;
    // A result without a method skips the gains, otherwise their offsets would add to a value that
    // no curve produced.
    if (params.nCaliMethod[i] != kMethodNone)
        v = applyGains(params, i, v);
    // Repeated after the gains because a negative offset can push the value below zero again; tiny
    // positive values become 0 too.
    if (v < kFloor)
        v = 0.0f;
    status = uint8_t(checkCaliRange(params, i, v));
    return v;
}

int ReagentAlgorithm::GetDirectValue(Alg_ParamsStruct *params)
{
    return GetDirectValue(params, currentDirectValueRun(), g_EntireParamsOut.record());
}

int ReagentAlgorithm::GetDirectValue(Alg_ParamsStruct *params, const DirectValueRun &run,
                                     const CalibrationRecord &record)
{
    if (!params)
        return 0;
    Alg_ParamsStruct &p = *params;
    std::array<float, kAlgLineValues> values{};
    std::copy(std::begin(p.fValue), std::end(p.fValue), values.begin());
    const float *t = values.data() + 1;
    // Two integer forms of C are in use: 1234.6 counts as 1235 for the ratios and the control
    // line, but as 1234 in the over-range rule.
    const uint32_t roundedC = uint32_t(roundToDecimals(0, values[0]));

    std::array<float, kAlgResults> working{};
    bool ofResults = false; // some result takes the ratio of the results 0 and 1
    for (int i = 0; i < kAlgResults; ++i) {
        working[i] = CalibrationSourceValue(p, i, roundedC, run, &ofResults);
        // Stored now because working is reused for the values below.
        p.fLineRatio[i] = working[i];
    }

    std::array<bool, kAlgResults> overRange{};
    const uint32_t truncatedC = truncateToUnsigned(values[0]);
    for (int i = 0; i < kAlgResults; ++i)
        overRange[i] = isOverRange(p, i, truncatedC, t);

    const bool controlPasses = controlLinePasses(p, roundedC, values.data());

    // Has to follow the ratios, as it needs that of result 0, and precede CalibrationResult, which
    // reads the choice. Other layouts clear the flag so that an earlier card's choice has no
    // effect.
    if (record.version() == calrecord::kLayout0308)
        chooseDoubleTLine(record, run.sampleType, working[0]);
    else
        Double_T_Flag = false;

    for (int i = 0; i < kAlgResults; ++i)
        working[i] = CalibrationResult(p, i, working[i], overRange[i]);

    if (run.testKind == kRunTestKindQuantitative) {
        qDebug() << "定量检测";
        // Replaces the codes just written by CalibrationResult but leaves the computed values in
        // place. Other kinds of run keep their codes whatever the control line shows.
        if (roundedC == 0 || !controlPasses)
            std::fill(std::begin(p.nLineStatus), std::end(p.nLineStatus), linestatus::kInvalid);
    }

    const int lines = std::min<int>(p.nLineNum, kAlgResults);
    // More than two lines are required because results 0 and 1 are the operands and the quotient
    // can only go to result 2 onwards.
    if (ofResults && p.nCaliDataNum[0] != 0 && p.nCaliDataNum[1] != 0 && lines > 2) {
        float quotient = 0.0f;
        // Values of 12 and 4 give 3. A divisor of practically zero gives the fixed substitute when
        // the numerator is not zero, and 0 when both are.
        if (std::fabs(working[1]) < kFloor)
            quotient = std::fabs(working[0]) >= kFloor ? kSafeDivideByZero : 0.0f;
        else
            quotient = working[0] / working[1];
        if (quotient < kFloor)
            quotient = 0.0f;
        for (int j = 2; j < lines; ++j) {
            if (p.nCaliMode[j] != kRatioTypeOfResults || p.nCaliDataNum[j] == 0)
                continue;
            // Replaces the value CalibrationResult made from the placeholder ratio 0; only the
            // gains apply, with no blank, transform or method.
            working[j] = applyGains(p, j, quotient);
            // An invalid code set by the control-line check above must survive, so the class is
            // renewed only for other codes.
            if (p.nLineStatus[j] != linestatus::kInvalid)
                p.nLineStatus[j] = uint8_t(checkCaliRange(p, j, working[j]));
        }
    }

    std::copy(working.begin(), working.end(), std::begin(p.fLineResult));
    return 0;
}
