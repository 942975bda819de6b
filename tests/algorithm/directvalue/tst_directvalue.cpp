/*
 * Checks the step that turns the line values of a card into ratios, calibrated values and class
 * statuses. Most tests take presetBlock(), calibrate some results with setResult(), choose their
 * ratio types, enter C and the T lines with setLines() and run GetDirectValue(), then read the
 * ratios, values and statuses back from the block. The curve tables skip the ratio part and call
 * CalibrationResult() directly. A 0x0508 record keeps the double-T rule out of the way; tests of
 * that rule build a 0x0308 record. The class names and the double-T choice are globals, which
 * init() resets before each test.
 */
#include "calibrationbuilder.h"
#include "floatcompare.h"
#include "logcapture.h"
#include "testroot.h"

#include "algorithm/alg_paramsstruct.h"
#include "algorithm/algorithm.h"
#include "algorithm/algorithm_directvalue.h"
#include "algorithm/algorithm_profunc.h"
#include "core/calibrationrecord.h"
#include "core/globals.h"

#include <QtTest>

#include <array>
#include <cmath>
#include <vector>

// Expected numbers marked "directvalues.py" were computed by the script of that name beside this file from
// the formulas of the step (binary32 rounding with struct, doubles otherwise; the spline as a natural cubic
// spline solved at 50 digits with mpmath); run it to refresh or extend them.

using namespace calrecord;
using readertest::CalibrationBuilder;
using readertest::CalibrationParameter;

namespace {

// One result's calibration: method, points, coefficients A..D, transforms, blank, gain rows K and B.
struct MethodCase
{
    // Number of the calibration method. 0 is straight segments between the points, 4 the spline;
    // the table of calibrationMethodsGiveIndependentValues() shows the others with numbers.
    int method = 0;
    // Ratios of the calibration points; y holds the concentration at each. Both must have the same
    // length, at most kAlgCaliPoints, because setResult() copies them without a check.
    std::vector<float> x;
    std::vector<float> y;
    std::array<float, kAlgCurveCoefficients> coef{};
    // Applied to the ratio before the method: 0 leaves it, 1 takes log2, 2 log10, 3 the
    // reciprocal, 4 ln. The points are then in transformed units.
    int xTransform = 0;
    // Undone on the value after the method, with the same codes: 1 gives 2^v, 2 gives 10^v, 3
    // gives 1/v, 4 gives e^v.
    int yTransform = 0;
    // Subtracted from the ratio before anything else is done with it.
    float blank = 0.0f;
    // The rows are applied one after the other, each as v = K v + B, so their order matters. The
    // defaults leave the value unchanged.
    std::array<float, kAlgGainRows> k{1.0f, 1.0f, 1.0f};
    std::array<float, kAlgGainRows> b{};
};

constexpr float kHigh = 100.0f; // high reporting limit of every result unless a test says otherwise
// Ratio types, used both for the calibrated ratio and for the two threshold ratios. Type 0, which
// has no name here, is the T1 value itself, not divided by C.
constexpr uint8_t kRatioT1C = 1;
constexpr uint8_t kRatioT2C = 3;
constexpr uint8_t kRatioT3C = 6;

// The members are the test kind, the position testing flag and the sample type.
const DirectValueRun kQuantitative{kRunTestKindQuantitative, false, 0};
const DirectValueRun kQualitative{1, false, 0};

const QStringList kSevenNames{QStringLiteral("N0"), QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N3"),
                              QStringLiteral("N4"), QStringLiteral("N5"), QStringLiteral("N6")};

// Fills every row, so seven classes are available whichever row the class lookup takes. With fewer
// names the classes would end early and a value above 6 would not reach the last one.
void setClassNames(const QStringList &names)
{
    for (int row = 0; row < kResultsPerCard; ++row) {
        for (int j = 0; j < kResultNamesPerLine; ++j)
            g_CurResultNames[row][j] = j < names.size() ? names.at(j) : QString();
    }
}

// Result i of the block calibrated as the case says; a case without points gets one point at 0, so that the
// result counts as calibrated. Class limits 1..6 (mode <=, four decimals), high reporting limit kHigh.
void setResult(Alg_ParamsStruct &params, int i, const MethodCase &c)
{
    // The ratio type is not set here: in a block from presetBlock() it stays 0, T1 itself, until
    // the test chooses another.
    params.nCaliMethod[i] = uint8_t(c.method);
    params.nCaliDataNum[i] = uint8_t(c.x.empty() ? 1 : c.x.size());
    for (std::size_t j = 0; j < c.x.size(); ++j) {
        params.fCaliX[i][j] = c.x[j];
        params.fCaliY[i][j] = c.y[j];
    }
    for (int j = 0; j < kAlgCurveCoefficients; ++j)
        params.fCurveCoef[i][j] = c.coef[std::size_t(j)];
    params.nXTransform[i] = uint8_t(c.xTransform);
    params.nYTransform[i] = uint8_t(c.yTransform);
    params.fBlank[i] = c.blank;
    for (int row = 0; row < kAlgGainRows; ++row) {
        params.fKGain[row][i] = c.k[std::size_t(row)];
        params.fBGain[row][i] = c.b[std::size_t(row)];
    }
    // Only the high limit is written; the over-range rule takes its forced value from it.
    params.fReportRange[i][1] = kHigh;
    for (int k = 0; k < kAlgRangeLimits; ++k) {
        // Limits 1, 2, 3, 4, 5, 6 make the class easy to read from a value: 2.5 is above 2 and at
        // most 3, so class 2.
        params.fRangeLimit[i][k] = float(k + 1);
        params.nRangeMode[i][k] = kRangeModeAtMost;
    }
    params.nRangeDecimals[i] = 4;
    // Without a threshold type the over-range rule cannot act, so a test that wants it has to set
    // the types after this call.
    params.nThresholdType[i][0] = kAlgThresholdTypeOff;
    params.nThresholdType[i][1] = kAlgThresholdTypeOff;
}

// The block as the test engine leaves it before the step: five results without calibration, statuses 2.
Alg_ParamsStruct presetBlock()
{
    Alg_ParamsStruct params{};
    // The number of results per card also decides whether a ratio of two results is formed; see
    // ratioOfResultsDividesResultZeroByResultOne().
    params.nLineNum = kAlgResults;
    for (int i = 0; i < kAlgResults; ++i) {
        // Starting from the invalid status means that any other status found after the step was
        // written by it.
        params.nLineStatus[i] = linestatus::kInvalid;
        params.nThresholdType[i][0] = kAlgThresholdTypeOff;
        params.nThresholdType[i][1] = kAlgThresholdTypeOff;
    }
    return params;
}

// The order is C, T1, T2, T3 and on; places a test does not use are given as 0.
void setLines(Alg_ParamsStruct &params, std::array<float, kAlgLineValues> values)
{
    for (int j = 0; j < kAlgLineValues; ++j)
        params.fValue[j] = values[std::size_t(j)];
}

// Straight calibration through (0, 0) and (1, slope): the value is slope x ratio.
MethodCase straight(float slope)
{
    // The line continues past the second point: with slope 10 a ratio of 1.1 gives 11, not 10.
    MethodCase c;
    c.x = {0.0f, 1.0f};
    c.y = {0.0f, slope};
    return c;
}

// A layout other than 0x0308: the double-T rule never applies.
CalibrationRecord record0508()
{
    // Its contents do not matter to these tests, only its layout.
    return CalibrationBuilder(kLayout0508).record();
}

// 0x0308 record with the double-T switch on, line type 1 and `sampleTypes` sample types; entry (line 0, s)
// carries `threshold` and points, entry (line 1, s) points when `secondHasPoints`.
CalibrationBuilder doubleTRecord(int sampleTypes, int resultCount, float threshold, bool secondHasPoints)
{
    CalibrationBuilder b(kLayout0308);
    b.doubleT(1).card(0, 1, resultCount).sampleTypeCount(sampleTypes);
    for (int s = 0; s < sampleTypes; ++s) {
        CalibrationParameter first;
        first.x = {0.0f, 1.0f};
        first.y = {0.0f, 10.0f};
        // Thresholds differ by sample type: with 0.5, sample type 0 has 0.5 and sample type 1 has
        // 0.6, so reading the entry of the wrong sample type changes the choice.
        first.doubleTThreshold = threshold + 0.1f * float(s);
        b.parameter(0, s, first);
        if (secondHasPoints && sampleTypes * 1 + s < v83::kEntryCount) {
            CalibrationParameter second = first;
            second.doubleTThreshold = 0.0f;
            b.parameter(1, s, second);
        }
    }
    return b;
}

} // namespace

// Has to stand at global scope, which is why the unnamed namespace is closed and opened again, and
// before compareCalibratedRow(), whose QFETCH needs the type.
Q_DECLARE_METATYPE(MethodCase)

namespace {

// The row's curve (result 0) calibrates its ratio to the expected value, and the class code follows it.
void compareCalibratedRow()
{
    // Meant to be called from a test function with a data table: QFETCH reads the columns curve,
    // ratio and expected of the current row.
    QFETCH(MethodCase, curve);
    QFETCH(float, ratio);
    QFETCH(float, expected);
    Alg_ParamsStruct params = presetBlock();
    setResult(params, 0, curve);
    const float value = ReagentAlgorithm::CalibrationResult(params, 0, ratio, false);
    READER_COMPARE_FLOAT(value, expected);
    // The class is worked out from the expected number, not from the computed one, so a wrong
    // value cannot confirm its own status.
    QCOMPARE(int(params.nLineStatus[0]), checkCaliRange(params, 0, expected));
}

} // namespace

class DirectValueTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void calibrationMethodsGiveIndependentValues_data();
    void calibrationMethodsGiveIndependentValues();
    void pointCountAboveTheBlockCountsAsItsTwentyPoints();
    void splineMatchesIndependentNaturalSpline_data();
    void splineMatchesIndependentNaturalSpline();
    void splineWithStraightSegmentsIsLinear();
    void splineNeedsTwoPoints();
    void splinesOfEveryResultUseTheirOwnPoints();

    void ratioNearOneIsDrawnTowardsOneOutsideQuantitativeTests_data();
    void ratioNearOneIsDrawnTowardsOneOutsideQuantitativeTests();
    void resultWithoutPointsHasNoRatioAndStatusNine();

    void overRangeRuleForcesHighLimitPlusOne_data();
    void overRangeRuleForcesHighLimitPlusOne();
    void overRangeValueIsFlooredAtZero();

    void controlLineFailureInvalidatesQuantitativeTestsOnly_data();
    void controlLineFailureInvalidatesQuantitativeTestsOnly();

    void doubleTRuleGivesTheCardToOneOfTwoCalibrations_data();
    void doubleTRuleGivesTheCardToOneOfTwoCalibrations();
    void doubleTRuleIsOffForOtherLayouts();
    void doubleTEntryOutsideTheRecordMeansNoCalibration();
    void doubleTRuleIsOffForAnUnknownSampleType();
    void parameterEntryIndexStaysInsideTheEntries_data();
    void parameterEntryIndexStaysInsideTheEntries();

    void ratioOfResultsDividesResultZeroByResultOne_data();
    void ratioOfResultsDividesResultZeroByResultOne();
    void ratioOfResultsKeepsAnInvalidStatus();

    void globalOverloadReadsDataEngineAndRunningRecord();
    void nullBlockIsLeftAlone();
};

// Runs before every test function and data row. The reset of the double-T line is needed because a
// card of another layout keeps the earlier choice, which would otherwise pass from test to test.
void DirectValueTest::init()
{
    setClassNames(kSevenNames);
    g_bLineResultNames = false;
    Double_T_Flag = false;
    g_nDoubleTLine = kNoDoubleTLine;
}

void DirectValueTest::calibrationMethodsGiveIndependentValues_data()
{
    QTest::addColumn<MethodCase>("curve");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<float>("expected");

    // directvalues.py: each curve at, below and above its points or its useful range; the whole calibration
    // (blank, transforms, method, floors, gains) of one result.
    const MethodCase cLinear{0, {0.1f, 0.4f, 0.8f, 1.6f}, {0.0f, 5.0f, 20.0f, 100.0f}};
    // Both end segments continue past their points: 0.5 gives 5 and 4 gives 40.
    const MethodCase cLinearTwoPoints{0, {1.0f, 3.0f}, {10.0f, 30.0f}};
    // Straight segments between the logarithms of ratio and concentration. At 0.4, between (0.2,
    // 2) and (0.6, 10), the share is ln 2 / ln 3 = 0.631 and the value 2 x 5^0.631 = 5.52.
    const MethodCase cLogLog{1, {0.05f, 0.2f, 0.6f, 1.2f}, {0.5f, 2.0f, 10.0f, 50.0f}};
    // One regression line through the logarithms of all four points, so it need not pass through
    // them: at 0.05 it gives 0.39 where the point says 0.5.
    const MethodCase cLogLogRegression{2, {0.05f, 0.2f, 0.6f, 1.2f}, {0.5f, 2.0f, 10.0f, 50.0f}};
    // D + (A - D) / (1 + (r / C)^B). At r = C = 0.8 this is halfway between A and D: 80 - 80 / 2 =
    // 40.
    const MethodCase c4pl{3, {}, {}, {0.0f, 1.5f, 0.8f, 80.0f}};
    // A + B r + C r^2 + D r^3. At 0.8: -0.2 + 2.8 + 0.8 - 0.0512 = 3.3488; at 0 the value is -0.2
    // and floors at 0.
    const MethodCase cPolynomial{5, {}, {}, {-0.2f, 3.5f, 1.25f, -0.1f}};
    // The 4PL curve solved for x: C ((A - D) / (r - D) - 1)^(1 / B). It has no value at or outside
    // A and D, so the ratio is held 0.0001 inside them: 0.02 and 0.05 both count as 0.0501, 2.5
    // and 3 both as 2.4999.
    const MethodCase c4plInverse{6, {}, {}, {0.05f, 1.8f, 12.0f, 2.5f}};
    // A r^D / (1 + B r^D) + C. At ratio 1 this is 3.2 / 1.75 + 0.1 = 1.9286, and at ratio 0 only C
    // = 0.1 remains.
    const MethodCase cLogistic{7, {}, {}, {3.2f, 0.75f, 0.1f, 1.3f}};
    // The curve holds between the two middle points, 0.4 and 1.2; outside them straight segments
    // join the points. At 0.8 the curve gives 40, while at 1.6 the value is halfway between 51.80
    // and 70, which is 60.90. The middle points lie on the curve, so there is no jump where the
    // pieces meet.
    const MethodCase cPiecewise4pl{
        8, {0.1f, 0.4f, 1.2f, 2.0f}, {0.5f, 20.89631f, 51.802364f, 70.0f}, {0.0f, 1.5f, 0.8f, 80.0f}};
    // Same division into pieces with the inverse curve. At 1.8 the last segment gives 14.75 + 0.3
    // x (150 - 14.75) / 0.7 = 72.72, and past 2.2 the segment simply continues.
    const MethodCase cPiecewise4plInverse{
        9, {0.1f, 0.5f, 1.5f, 2.2f}, {0.1f, 5.239413f, 14.751295f, 150.0f}, {0.05f, 1.8f, 12.0f, 2.5f}};
    // Same again with the logistic curve. At 3, one unit past the middle point at 2, the segment
    // gives 2.348 + 9.652 / 3 = 5.565.
    const MethodCase cPiecewiseLogistic{
        10, {0.1f, 0.5f, 2.0f, 5.0f}, {0.2f, 1.3264346f, 2.3482041f, 12.0f}, {3.2f, 0.75f, 0.1f, 1.3f}};
    // A cubic in L = log10 r, whose result is the log10 of the concentration. At 0.5, L is -0.301,
    // the cubic 0.1484 and the value 1.407. A ratio of 1e-7 is held at 1e-6: with L = -6 the cubic
    // is 1.22 and the value 16.6.
    const MethodCase cLogPolynomial{11, {}, {}, {0.5f, 1.2f, 0.1f, -0.02f}};
    // With u = r - C the value is u / (A - B u). At 1: 0.9 / (2 - 0.45) = 0.5806. At 4.1 the
    // denominator is 2 - 2 = 0, and the result is 0 rather than infinity; at 0.05, u is negative
    // and the value floors at 0.
    const MethodCase cHyperbola{12, {}, {}, {2.0f, 0.5f, 0.1f, 0.0f}};
    // A e^(B r): at 1 this is 0.2 x e^1.5 = 0.896.
    const MethodCase cExponential{13, {}, {}, {0.2f, 1.5f, 0.0f, 0.0f}};
    // A ln r + B. At 0.01 it is -9.21 + 5, below 0 and so floored; a ratio of 0, which has no
    // logarithm, gives 0 as well.
    const MethodCase cLn{14, {}, {}, {2.0f, 5.0f, 0.0f, 0.0f}};
    // Method 15 yields 0 and skips the gains: had they been applied, 0 would become 3, then 9,
    // then 21.
    const MethodCase cNone{15, {}, {}, {0.0f, 0.0f, 0.0f, 0.0f}, 0, 0, 0.0f, {2.0f, 2.0f, 2.0f}, {3.0f, 3.0f, 3.0f}};
    // The inverse transform still runs for a result without a method, so 0 becomes 10^0 = 1, again
    // without gains.
    const MethodCase cNone10v{15, {}, {}, {0.0f, 0.0f, 0.0f, 0.0f}, 0, 2, 0.0f, {2.0f, 2.0f, 2.0f}, {3.0f, 3.0f, 3.0f}};
    // A cubic in L = log10(r / (top - r)), with y of the first point as the top, here 2; the value
    // is 10 to that power. At 0.5, L = log10(1 / 3) = -0.477 and the value is 0.760. Ratios of 0,
    // or of 2 and more, have no such logarithm and give 0.
    const MethodCase cLogitPolynomial{16, {0.0f}, {2.0f}, {0.3f, 0.9f, 0.05f, 0.01f}};
    // A log10 r + B: at 10 this is 3 + 1 = 4.
    const MethodCase cLog10{17, {}, {}, {3.0f, 1.0f, 0.0f, 0.0f}};
    // (r - A) / B: at 0.5 this is 0.4 / 0.02 = 20.
    const MethodCase cLinearInverse{18, {}, {}, {0.1f, 0.02f, 0.0f, 0.0f}};
    // e^(r / A) / B: at 1 this is e^2 / 4 = 1.847.
    const MethodCase cExpOverB{19, {}, {}, {0.5f, 4.0f, 0.0f, 0.0f}};
    // e^((r - A) / B) + C. At 1 this is e^2.667 - 1 = 13.39; at 0 it is 0.513 - 1, floored at 0.
    const MethodCase cShiftedExp{20, {}, {}, {0.2f, 0.3f, -1.0f, 0.0f}};
    // -ln((r - C) / A) / B, a falling curve: at 0.5 it is -ln 0.2 / 0.4 = 4.02, at 1.5 only 0.89.
    const MethodCase cNegativeLn{21, {}, {}, {2.0f, 0.4f, 0.1f, 0.0f}};
    // ln(r / A) / B: at 0.5 this is ln 5 / 0.5 = 3.219.
    const MethodCase cLnOverB{22, {}, {}, {0.1f, 0.5f, 0.0f, 0.0f}};
    // -ln(1 - (r - C) / A) / B: at 1 this is -ln 0.7 / 0.7 = 0.5095.
    const MethodCase cNegativeLnOfComplement{23, {}, {}, {3.0f, 0.7f, 0.1f, 0.0f}};
    // Method 24 gives the same formula as method 22, here ln 2.5 / 1.5 = 0.611.
    const MethodCase cLnOverB24{24, {}, {}, {0.2f, 1.5f, 0.0f, 0.0f}};
    // (r / A)^(1 / B): at 1 this is 2.5^1.25 = 3.14.
    const MethodCase cPower{25, {}, {}, {0.4f, 0.8f, 0.0f, 0.0f}};
    // Two bases meet here: the logit uses ln, but the value is a power of ten, 10^((ln(r / (top -
    // r)) - A) / B). At 0.5: (-1.0986 - 0.1) / -1.2 = 0.9988, which gives 9.97.
    const MethodCase cLogitLn{26, {0.0f}, {2.0f}, {0.1f, -1.2f, 0.0f, 0.0f}};
    // A number past the last method gives 0, whatever the coefficients are.
    const MethodCase cUnknown27{27, {}, {}, {1.0f, 1.0f, 1.0f, 1.0f}};
    // log2 0.3 = -1.737 lies between the points (-3, -1) and (-1, 1), giving 0.263, and 2^0.263 =
    // 1.2. The points are in log2 units on both axes.
    const MethodCase cLog2BothWays{
        0, {-3.0f, -1.0f, 0.0f, 1.0f}, {-1.0f, 1.0f, 3.0f, 6.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, 1, 1};
    // log10 0.4 = -0.398 gives 0.723 on the segment from (-0.7, 0.3) to (-0.2, 1), and 10^0.723 =
    // 5.28.
    const MethodCase cLog10BothWays{
        0, {-1.3f, -0.7f, -0.2f, 0.1f}, {-0.3f, 0.3f, 1.0f, 1.7f}, {0.0f, 0.0f, 0.0f, 0.0f}, 2, 2};
    // 1 / 0.8 = 1.25 gives 0.0875 between 0.05 and 0.2, and 1 / 0.0875 = 11.43.
    const MethodCase cReciprocalBothWays{
        0, {0.5f, 1.0f, 2.0f, 4.0f}, {0.01f, 0.05f, 0.2f, 1.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, 3, 3};
    // ln 0.5 = -0.693 gives 0.960 between 0.5 and 2, and e^0.960 = 2.61.
    const MethodCase cLnBothWays{0, {-2.0f, -1.0f, 0.0f, 1.0f}, {-1.0f, 0.5f, 2.0f, 3.5f}, {0.0f, 0.0f, 0.0f, 0.0f}, 4,
                                 4};
    // The blank comes off first: 0.3 counts as 0.25 and gives 2.5. A ratio of 0.04 falls below 0
    // and ends at 0.
    const MethodCase cBlank{0,    {0.1f, 0.4f, 0.8f, 1.6f}, {0.0f, 5.0f, 20.0f, 100.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, 0, 0,
                            0.05f};
    // At 0.8 the curve gives 20, then 20 x 1.1 = 22, 22 x 0.9 + 0.5 = 20.3 and 20.3 x 1.2 - 0.3 =
    // 24.06. Another order of the rows would give another number.
    const MethodCase cGains{0,    {0.1f, 0.4f, 0.8f, 1.6f}, {0.0f, 5.0f, 20.0f, 100.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, 0, 0,
                            0.0f, {1.1f, 0.9f, 1.2f},       {0.0f, 0.5f, -0.3f}};
    // There is a floor after the gains too: 20 - 30 = -10 becomes 0.
    const MethodCase cGainsBelowZero{
        0,    {0.1f, 0.4f, 0.8f, 1.6f}, {0.0f, 5.0f, 20.0f, 100.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, 0, 0,
        0.0f, {1.0f, 1.0f, 1.0f},       {0.0f, 0.0f, -30.0f}};
    // And one before them: at 0.05 the segment gives -0.83, which becomes 0 before B adds 2. With
    // a single floor at the end the result would be 1.17.
    const MethodCase cFloorBeforeGains{
        0,    {0.1f, 0.4f, 0.8f, 1.6f}, {0.0f, 5.0f, 20.0f, 100.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, 0, 0,
        0.0f, {1.0f, 1.0f, 1.0f},       {0.0f, 0.0f, 2.0f}};
    QTest::newRow("linear at 0.05") << cLinear << 0.05f << 0.0f;
    QTest::newRow("linear at 0.1") << cLinear << 0.1f << 0.0f;
    QTest::newRow("linear at 0.25") << cLinear << 0.25f << 2.5f;
    QTest::newRow("linear at 0.8") << cLinear << 0.8f << 20.0f;
    QTest::newRow("linear at 1.6") << cLinear << 1.6f << 100.0f;
    // The last segment, of slope 100, continues beyond 1.6: 100 + 0.4 x 100 = 140. There is no cut
    // at the highest point.
    QTest::newRow("linear at 2") << cLinear << 2.0f << 140.0f;
    QTest::newRow("linear two points at 0") << cLinearTwoPoints << 0.0f << 0.0f;
    QTest::newRow("linear two points at 0.5") << cLinearTwoPoints << 0.5f << 5.0f;
    QTest::newRow("linear two points at 2") << cLinearTwoPoints << 2.0f << 20.0f;
    QTest::newRow("linear two points at 4") << cLinearTwoPoints << 4.0f << 40.0f;
    QTest::newRow("log-log at 0.02") << cLogLog << 0.02f << 0.20000002f;
    QTest::newRow("log-log at 0.05") << cLogLog << 0.05f << 0.49999997f;
    QTest::newRow("log-log at 0.4") << cLogLog << 0.4f << 5.5211673f;
    QTest::newRow("log-log at 1.2") << cLogLog << 1.2f << 49.999996f;
    QTest::newRow("log-log at 2") << cLogLog << 2.0f << 163.71445f;
    QTest::newRow("log-log regression at 0.02") << cLogLogRegression << 0.02f << 0.10714657f;
    QTest::newRow("log-log regression at 0.05") << cLogLogRegression << 0.05f << 0.39139497f;
    QTest::newRow("log-log regression at 0.3") << cLogLogRegression << 0.3f << 4.9297333f;
    QTest::newRow("log-log regression at 1.2") << cLogLogRegression << 1.2f << 34.99939f;
    QTest::newRow("log-log regression at 2") << cLogLogRegression << 2.0f << 72.0654f;
    QTest::newRow("4PL at 0") << c4pl << 0.0f << 0.0f;
    QTest::newRow("4PL at 0.5") << c4pl << 0.5f << 26.456272f;
    QTest::newRow("4PL at 0.8") << c4pl << 0.8f << 40.0f;
    QTest::newRow("4PL at 20") << c4pl << 20.0f << 79.36508f;
    QTest::newRow("polynomial at 0") << cPolynomial << 0.0f << 0.0f;
    QTest::newRow("polynomial at 0.8") << cPolynomial << 0.8f << 3.3488f;
    QTest::newRow("polynomial at 3") << cPolynomial << 3.0f << 18.85f;
    QTest::newRow("4PL inverse at 0.02") << c4plInverse << 0.02f << 0.043728992f;
    QTest::newRow("4PL inverse at 0.05") << c4plInverse << 0.05f << 0.043728992f;
    QTest::newRow("4PL inverse at 1.25") << c4plInverse << 1.25f << 11.730916f;
    QTest::newRow("4PL inverse at 2.5") << c4plInverse << 2.5f << 3294.92f;
    QTest::newRow("4PL inverse at 3") << c4plInverse << 3.0f << 3294.92f;
    QTest::newRow("logistic at 0") << cLogistic << 0.0f << 0.1f;
    QTest::newRow("logistic at 0.5") << cLogistic << 0.5f << 1.3264346f;
    QTest::newRow("logistic at 10") << cLogistic << 10.0f << 2.1044517f;
    QTest::newRow("piecewise 4PL at 0.05") << cPiecewise4pl << 0.05f << 0.0f;
    QTest::newRow("piecewise 4PL at 0.4") << cPiecewise4pl << 0.4f << 20.89631f;
    QTest::newRow("piecewise 4PL at 0.8") << cPiecewise4pl << 0.8f << 40.0f;
    QTest::newRow("piecewise 4PL at 1.2") << cPiecewise4pl << 1.2f << 51.802364f;
    QTest::newRow("piecewise 4PL at 1.6") << cPiecewise4pl << 1.6f << 60.901184f;
    QTest::newRow("piecewise 4PL at 2.5") << cPiecewise4pl << 2.5f << 81.37352f;
    QTest::newRow("piecewise 4PL inverse at 0.08") << cPiecewise4plInverse << 0.08f << 0.0f;
    QTest::newRow("piecewise 4PL inverse at 0.5") << cPiecewise4plInverse << 0.5f << 5.239413f;
    QTest::newRow("piecewise 4PL inverse at 1") << cPiecewise4plInverse << 1.0f << 9.310585f;
    QTest::newRow("piecewise 4PL inverse at 1.5") << cPiecewise4plInverse << 1.5f << 14.751295f;
    QTest::newRow("piecewise 4PL inverse at 1.8") << cPiecewise4plInverse << 1.8f << 72.71501f;
    QTest::newRow("piecewise 4PL inverse at 2.4") << cPiecewise4plInverse << 2.4f << 188.6425f;
    QTest::newRow("piecewise logistic at 0.05") << cPiecewiseLogistic << 0.05f << 0.059195682f;
    QTest::newRow("piecewise logistic at 0.5") << cPiecewiseLogistic << 0.5f << 1.3264346f;
    QTest::newRow("piecewise logistic at 1") << cPiecewiseLogistic << 1.0f << 1.9285715f;
    QTest::newRow("piecewise logistic at 2") << cPiecewiseLogistic << 2.0f << 2.3482041f;
    QTest::newRow("piecewise logistic at 3") << cPiecewiseLogistic << 3.0f << 5.5654697f;
    QTest::newRow("piecewise logistic at 6") << cPiecewiseLogistic << 6.0f << 15.217266f;
    QTest::newRow("log polynomial at 1e-07") << cLogPolynomial << 1e-07f << 16.595856f;
    QTest::newRow("log polynomial at 0.5") << cLogPolynomial << 0.5f << 1.4072506f;
    QTest::newRow("log polynomial at 4") << cLogPolynomial << 4.0f << 17.962013f;
    QTest::newRow("hyperbola at 0.05") << cHyperbola << 0.05f << 0.0f;
    QTest::newRow("hyperbola at 1") << cHyperbola << 1.0f << 0.58064514f;
    QTest::newRow("hyperbola at 3") << cHyperbola << 3.0f << 5.272728f;
    QTest::newRow("hyperbola at 4.1") << cHyperbola << 4.1f << 0.0f;
    QTest::newRow("exponential at 0") << cExponential << 0.0f << 0.2f;
    QTest::newRow("exponential at 1") << cExponential << 1.0f << 0.8963378f;
    QTest::newRow("exponential at 3") << cExponential << 3.0f << 18.003426f;
    QTest::newRow("ln at 0") << cLn << 0.0f << 0.0f;
    QTest::newRow("ln at 0.01") << cLn << 0.01f << 0.0f;
    QTest::newRow("ln at 0.1") << cLn << 0.1f << 0.39482984f;
    QTest::newRow("ln at 3") << cLn << 3.0f << 7.1972246f;
    QTest::newRow("none at 0.7") << cNone << 0.7f << 0.0f;
    QTest::newRow("none, 10^v at 0.7") << cNone10v << 0.7f << 1.0f;
    QTest::newRow("logit polynomial at 0") << cLogitPolynomial << 0.0f << 0.0f;
    QTest::newRow("logit polynomial at 0.5") << cLogitPolynomial << 0.5f << 0.76012844f;
    QTest::newRow("logit polynomial at 1.5") << cLogitPolynomial << 1.5f << 5.5192175f;
    QTest::newRow("logit polynomial at 2") << cLogitPolynomial << 2.0f << 0.0f;
    QTest::newRow("logit polynomial at 3") << cLogitPolynomial << 3.0f << 0.0f;
    QTest::newRow("log10 at 0") << cLog10 << 0.0f << 0.0f;
    QTest::newRow("log10 at 0.2") << cLog10 << 0.2f << 0.0f;
    QTest::newRow("log10 at 0.5") << cLog10 << 0.5f << 0.096910015f;
    QTest::newRow("log10 at 10") << cLog10 << 10.0f << 4.0f;
    QTest::newRow("linear inverse at 0.05") << cLinearInverse << 0.05f << 0.0f;
    QTest::newRow("linear inverse at 0.5") << cLinearInverse << 0.5f << 20.0f;
    QTest::newRow("exp over B at 1") << cExpOverB << 1.0f << 1.847264f;
    QTest::newRow("shifted exp at 0") << cShiftedExp << 0.0f << 0.0f;
    QTest::newRow("shifted exp at 1") << cShiftedExp << 1.0f << 13.391914f;
    QTest::newRow("negative ln at 0.5") << cNegativeLn << 0.5f << 4.023595f;
    QTest::newRow("negative ln at 1.5") << cNegativeLn << 1.5f << 0.89168733f;
    QTest::newRow("ln over B at 0.5") << cLnOverB << 0.5f << 3.218876f;
    QTest::newRow("negative ln of complement at 1") << cNegativeLnOfComplement << 1.0f << 0.5095357f;
    QTest::newRow("ln over B, 24 at 0.5") << cLnOverB24 << 0.5f << 0.61086047f;
    QTest::newRow("power at 1") << cPower << 1.0f << 3.1435835f;
    QTest::newRow("logit ln at 0") << cLogitLn << 0.0f << 0.0f;
    QTest::newRow("logit ln at 0.5") << cLogitLn << 0.5f << 9.973407f;
    QTest::newRow("logit ln at 2.5") << cLogitLn << 2.5f << 0.0f;
    QTest::newRow("unknown 27 at 0.5") << cUnknown27 << 0.5f << 0.0f;
    QTest::newRow("log2 both ways at 0.3") << cLog2BothWays << 0.3f << 1.2f;
    QTest::newRow("log10 both ways at 0.4") << cLog10BothWays << 0.4f << 5.2830405f;
    QTest::newRow("reciprocal both ways at 0.8") << cReciprocalBothWays << 0.8f << 11.428571f;
    QTest::newRow("ln both ways at 0.5") << cLnBothWays << 0.5f << 2.6124258f;
    QTest::newRow("blank at 0.3") << cBlank << 0.3f << 2.5f;
    QTest::newRow("blank at 0.04") << cBlank << 0.04f << 0.0f;
    QTest::newRow("gains at 0.8") << cGains << 0.8f << 24.060001f;
    QTest::newRow("gains below zero at 0.8") << cGainsBelowZero << 0.8f << 0.0f;
    QTest::newRow("floor before gains at 0.05") << cFloorBeforeGains << 0.05f << 2.0f;
}

void DirectValueTest::calibrationMethodsGiveIndependentValues()
{
    compareCalibratedRow();
}

void DirectValueTest::pointCountAboveTheBlockCountsAsItsTwentyPoints()
{
    // Twenty points on y = 10 x, a count of 255 from outside, and other numbers right after the points:
    // beyond the last point the value extrapolates the 20th segment.
    MethodCase c;
    for (int j = 0; j < kAlgCaliPoints; ++j) {
        c.x.push_back(float(j));
        c.y.push_back(10.0f * float(j));
    }
    Alg_ParamsStruct params = presetBlock();
    setResult(params, 0, c);
    // Set after setResult(), which would otherwise store the true count of 20.
    params.nCaliDataNum[0] = 255;
    // The points of result 1 directly follow those of result 0 in the block, so reading past the
    // twentieth point would pick up these numbers.
    for (int j = 0; j < kAlgCaliPoints; ++j) {
        params.fCaliX[1][j] = -1.0f;
        params.fCaliY[1][j] = 1000.0f;
    }
    // The last point is (19, 190) and its segment has slope 10: 190 + 6 x 10 = 250.
    READER_COMPARE_FLOAT(ReagentAlgorithm::CalibrationResult(params, 0, 25.0f, false), 250.0f);
}

void DirectValueTest::splineMatchesIndependentNaturalSpline_data()
{
    QTest::addColumn<MethodCase>("curve");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<float>("expected");

    // directvalues.py: the natural cubic spline through (concentration, signal) at 50 digits, inverted on the
    // segment of the signal; at the first point, between points, at a middle point, at the last point and
    // beyond it. 12 points and more are past what a spline storage of 11 points would hold.
    const MethodCase sFivePoints{4, {0.05f, 0.2f, 0.6f, 1.1f, 1.5f}, {0.0f, 1.0f, 5.0f, 20.0f, 50.0f}};
    // A lowest concentration other than 0, so that a curve assumed to start at 0 would be noticed
    // at the first point.
    const MethodCase sRisingFrom2{4, {0.1f, 0.3f, 0.7f, 1.0f}, {2.0f, 4.0f, 9.0f, 15.0f}};
    const MethodCase s11Points{4,
                               {0.05f, 0.19514124f, 0.44166064f, 0.6778092f, 0.87069285f, 1.0198134f, 1.1335552f,
                                1.2206652f, 1.288136f, 1.3411231f, 1.3833333f},
                               {0.0f, 3.9905245f, 12.965253f, 25.830698f, 42.12423f, 61.55722f, 83.92418f, 109.067825f,
                                136.86203f, 167.2023f, 200.0f}};
    const MethodCase s12Points{4,
                               {0.05f, 0.1751286f, 0.3957346f, 0.61719036f, 0.8059312f, 0.9569796f, 1.0753423f,
                                1.1679026f, 1.2407665f, 1.2987219f, 1.3453593f, 1.3833333f},
                               {0.0f, 3.3936138f, 11.025884f, 21.96689f, 35.823204f, 52.34937f, 71.370636f, 92.75324f,
                                116.38993f, 142.19185f, 170.0836f, 200.0f}};
    const MethodCase s16Points{
        4,
        {0.05f, 0.1262983f, 0.27388304f, 0.44166064f, 0.603282f, 0.7472888f, 0.87069285f, 0.97449994f, 1.0611988f,
         1.1335552f, 1.1941154f, 1.2450484f, 1.288136f, 1.3248161f, 1.3562412f, 1.3833333f},
        {0.0f, 2.002972f, 6.5076747f, 12.965253f, 21.143497f, 30.897537f, 42.12423f, 54.74463f, 68.69543f, 83.92418f,
         100.38639f, 118.043594f, 136.86203f, 156.81174f, 177.86583f, 200.0f}};
    const MethodCase s20Points{4,
                               {0.05f,      0.1018677f,  0.20706736f, 0.33514884f, 0.4680228f, 0.5951604f, 0.7113664f,
                                0.8147983f, 0.90548766f, 0.9843835f,  1.0527952f,  1.1120939f, 1.1635698f, 1.2083728f,
                                1.2474978f, 1.2817919f,  1.3119694f,  1.3386303f,  1.3622776f, 1.3833333f},
                               {0.0f,       1.340136f,  4.3541145f, 8.674711f,  14.146561f, 20.672731f, 28.18422f,
                                36.628197f, 45.96231f,  56.15147f,  67.16591f,  78.97987f,  91.57079f,  104.91862f,
                                119.00536f, 133.81476f, 149.33199f, 165.54347f, 182.43668f, 200.0f}};
    // A ratio equal to that of a point must give back its concentration, which also tests the
    // choice of segment at a border.
    QTest::newRow("five points at 0.05") << sFivePoints << 0.05f << 0.0f;
    QTest::newRow("five points at 0.1") << sFivePoints << 0.1f << 0.3246424f;
    QTest::newRow("five points at 0.2") << sFivePoints << 0.2f << 1.0f;
    QTest::newRow("five points at 0.45") << sFivePoints << 0.45f << 3.1613822f;
    QTest::newRow("five points at 1.1") << sFivePoints << 1.1f << 20.0f;
    QTest::newRow("five points at 1.3") << sFivePoints << 1.3f << 34.76655f;
    // Past the last point the value goes on rising above 50 instead of stopping there.
    QTest::newRow("five points at 1.6") << sFivePoints << 1.6f << 57.647655f;
    QTest::newRow("rising from 2 at 0.1") << sRisingFrom2 << 0.1f << 2.0f;
    QTest::newRow("rising from 2 at 0.5") << sRisingFrom2 << 0.5f << 6.250334f;
    QTest::newRow("rising from 2 at 0.9") << sRisingFrom2 << 0.9f << 12.736585f;
    QTest::newRow("rising from 2 at 1.05") << sRisingFrom2 << 1.05f << 16.15035f;
    QTest::newRow("11 points at 0.05") << s11Points << 0.05f << 0.0f;
    QTest::newRow("11 points at 0.559735") << s11Points << 0.55973494f << 18.725643f;
    QTest::newRow("11 points at 1.01981") << s11Points << 1.0198134f << 61.55722f;
    QTest::newRow("11 points at 1.31463") << s11Points << 1.3146296f << 150.7714f;
    QTest::newRow("11 points at 1.38333") << s11Points << 1.3833333f << 200.0f;
    QTest::newRow("11 points at 1.39333") << s11Points << 1.3933333f << 208.3186f;
    QTest::newRow("12 points at 0.05") << s12Points << 0.05f << 0.0f;
    QTest::newRow("12 points at 0.506462") << s12Points << 0.50646245f << 15.982814f;
    QTest::newRow("12 points at 1.07534") << s12Points << 1.0753423f << 71.370636f;
    QTest::newRow("12 points at 1.32204") << s12Points << 1.3220406f << 155.09138f;
    QTest::newRow("12 points at 1.38333") << s12Points << 1.3833333f << 200.0f;
    QTest::newRow("12 points at 1.39333") << s12Points << 1.3933333f << 208.36494f;
    QTest::newRow("16 points at 0.05") << s16Points << 0.05f << 0.0f;
    QTest::newRow("16 points at 0.357772") << s16Points << 0.35777184f << 9.53166f;
    QTest::newRow("16 points at 1.0612") << s16Points << 1.0611988f << 68.69543f;
    QTest::newRow("16 points at 1.34053") << s16Points << 1.3405287f << 166.77039f;
    QTest::newRow("16 points at 1.38333") << s16Points << 1.3833333f << 200.0f;
    QTest::newRow("16 points at 1.39333") << s16Points << 1.3933333f << 208.49254f;
    QTest::newRow("20 points at 0.05") << s20Points << 0.05f << 0.0f;
    QTest::newRow("20 points at 0.271108") << s20Points << 0.2711081f << 6.416101f;
    QTest::newRow("20 points at 1.0528") << s20Points << 1.0527952f << 67.16591f;
    QTest::newRow("20 points at 1.35045") << s20Points << 1.350454f << 173.63353f;
    QTest::newRow("20 points at 1.38333") << s20Points << 1.3833333f << 200.0f;
    QTest::newRow("20 points at 1.39333") << s20Points << 1.3933333f << 208.56573f;
}

void DirectValueTest::splineMatchesIndependentNaturalSpline()
{
    // The step keeps its elimination pivots in single precision; that moves no value by more than its last
    // digits.
    compareCalibratedRow();
}

void DirectValueTest::splineWithStraightSegmentsIsLinear()
{
    // Two points, or points on a line: every segment is straight and the spline is the line itself
    // (beyond the ends as well); below 0 the concentration floors at 0.
    const float x2[] = {1.0f, 3.0f};
    const float y2[] = {10.0f, 30.0f};
    // The arguments are the number of points, their signals, their concentrations and the signal
    // to look up.
    READER_COMPARE_FLOAT(cubicSplineValue(2, x2, y2, 0.5f), 5.0f);
    READER_COMPARE_FLOAT(cubicSplineValue(2, x2, y2, 1.0f), 10.0f);
    READER_COMPARE_FLOAT(cubicSplineValue(2, x2, y2, 2.0f), 20.0f);
    READER_COMPARE_FLOAT(cubicSplineValue(2, x2, y2, 3.5f), 35.0f);
    // The line would give -10 here.
    QCOMPARE(cubicSplineValue(2, x2, y2, -1.0f), 0.0f);
    const float x3[] = {1.0f, 2.0f, 4.0f};
    const float y3[] = {10.0f, 20.0f, 40.0f};
    // The points are unevenly spaced, so this also covers segments of different width.
    READER_COMPARE_FLOAT(cubicSplineValue(3, x3, y3, 3.0f), 30.0f);
    READER_COMPARE_FLOAT(cubicSplineValue(3, x3, y3, 1.5f), 15.0f);
}

void DirectValueTest::splineNeedsTwoPoints()
{
    const float x[] = {1.0f};
    const float y[] = {10.0f};
    // A single point defines no segment, so the value is 0 even for a signal that lies exactly on
    // it.
    QCOMPARE(cubicSplineValue(1, x, y, 1.0f), 0.0f);
    QCOMPARE(cubicSplineValue(0, x, y, 1.0f), 0.0f);
}

void DirectValueTest::splinesOfEveryResultUseTheirOwnPoints()
{
    // Results 0, 1 and 2 are splines of 11, 16 and 20 points, built one after the other in one card.
    const MethodCase s11Points{4,
                               {0.05f, 0.19514124f, 0.44166064f, 0.6778092f, 0.87069285f, 1.0198134f, 1.1335552f,
                                1.2206652f, 1.288136f, 1.3411231f, 1.3833333f},
                               {0.0f, 3.9905245f, 12.965253f, 25.830698f, 42.12423f, 61.55722f, 83.92418f, 109.067825f,
                                136.86203f, 167.2023f, 200.0f}};
    const MethodCase s16Points{
        4,
        {0.05f, 0.1262983f, 0.27388304f, 0.44166064f, 0.603282f, 0.7472888f, 0.87069285f, 0.97449994f, 1.0611988f,
         1.1335552f, 1.1941154f, 1.2450484f, 1.288136f, 1.3248161f, 1.3562412f, 1.3833333f},
        {0.0f, 2.002972f, 6.5076747f, 12.965253f, 21.143497f, 30.897537f, 42.12423f, 54.74463f, 68.69543f, 83.92418f,
         100.38639f, 118.043594f, 136.86203f, 156.81174f, 177.86583f, 200.0f}};
    const MethodCase s20Points{4,
                               {0.05f,      0.1018677f,  0.20706736f, 0.33514884f, 0.4680228f, 0.5951604f, 0.7113664f,
                                0.8147983f, 0.90548766f, 0.9843835f,  1.0527952f,  1.1120939f, 1.1635698f, 1.2083728f,
                                1.2474978f, 1.2817919f,  1.3119694f,  1.3386303f,  1.3622776f, 1.3833333f},
                               {0.0f,       1.340136f,  4.3541145f, 8.674711f,  14.146561f, 20.672731f, 28.18422f,
                                36.628197f, 45.96231f,  56.15147f,  67.16591f,  78.97987f,  91.57079f,  104.91862f,
                                119.00536f, 133.81476f, 149.33199f, 165.54347f, 182.43668f, 200.0f}};
    Alg_ParamsStruct params = presetBlock();
    // The number of points grows from result to result, so storage sized or filled for the
    // previous spline would spoil the next one.
    const MethodCase *splines[] = {&s11Points, &s16Points, &s20Points};
    // Each result reads another line, giving the ratios 1.02, 0.75 and 1.3; a mixed-up spline or
    // ratio would therefore change the value.
    const uint8_t types[] = {kRatioT1C, kRatioT2C, kRatioT3C};
    for (int i = 0; i < 3; ++i) {
        setResult(params, i, *splines[i]);
        params.nCaliMode[i] = types[i];
    }
    setLines(params, {1000.0f, 1020.0f, 750.0f, 1300.0f, 0.0f, 0.0f});
    // The run is quantitative because in another kind 1.02 would first be drawn to 0.467 + 0.533 x
    // 1.02 = 1.0107.
    QCOMPARE(ReagentAlgorithm::GetDirectValue(&params, kQuantitative, record0508()), 0);

    // directvalues.py: 11 points at 1.02, 16 points at 0.75, 20 points at 1.3.
    const float expected[] = {61.587284f, 31.111076f, 142.8554f};
    for (int i = 0; i < 3; ++i)
        READER_COMPARE_FLOAT(params.fLineResult[i], expected[i]);
}

void DirectValueTest::ratioNearOneIsDrawnTowardsOneOutsideQuantitativeTests_data()
{
    QTest::addColumn<float>("t1");
    QTest::addColumn<int>("testKind");
    QTest::addColumn<bool>("ctPosTesting");
    QTest::addColumn<float>("expected");
    QTest::addColumn<bool>("moved");

    const int quantitative = kRunTestKindQuantitative;
    // directvalues.py: T1 / C with C = 1000, then 0.467 + 0.533 r in single precision.
    QTest::newRow("0.84 stays") << 840.0f << 1 << false << 0.84f << false;
    // Both borders of the range, 0.85 and 1.15, belong to it. Here 0.467 + 0.533 x 0.85 = 0.92005.
    QTest::newRow("0.85 moves") << 850.0f << 1 << false << 0.92005f << true;
    QTest::newRow("0.9 moves") << 900.0f << 1 << false << 0.9467f << true;
    // 1 is the fixed point of the formula, so the ratio cannot show that the rule acted; the log
    // line does, hence the separate column.
    QTest::newRow("1.0 moves onto itself") << 1000.0f << 1 << false << 1.0f << true;
    QTest::newRow("1.1 moves") << 1100.0f << 1 << false << 1.0533f << true;
    QTest::newRow("1.15 moves") << 1150.0f << 1 << false << 1.07995f << true;
    QTest::newRow("1.16 stays") << 1160.0f << 1 << false << 1.16f << false;
    QTest::newRow("quantitative keeps 0.9") << 900.0f << quantitative << false << 0.9f << false;
    // The position testing flag brings the rule back for a quantitative test.
    QTest::newRow("quantitative position test moves 0.9") << 900.0f << quantitative << true << 0.9467f << true;
    // 899.6 becomes 900 before the division, so the ratio is 0.9 and not 0.8996.
    QTest::newRow("T1 rounded first: 899.6 moves") << 899.6f << 0 << false << 0.9467f << true;
}

void DirectValueTest::ratioNearOneIsDrawnTowardsOneOutsideQuantitativeTests()
{
    QFETCH(float, t1);
    QFETCH(int, testKind);
    QFETCH(bool, ctPosTesting);
    QFETCH(float, expected);
    QFETCH(bool, moved);
    Alg_ParamsStruct params = presetBlock();
    // With slope 10 the value is ten times the ratio, so it shows that the calibration uses the
    // ratio after it was drawn, not the measured one.
    setResult(params, 0, straight(10.0f));
    params.nCaliMode[0] = kRatioT1C;
    setLines(params, {1000.0f, t1, 0.0f, 0.0f, 0.0f, 0.0f});
    const DirectValueRun run{uint8_t(testKind), ctPosTesting, 0};

    // Has to exist before the step runs in order to catch its log line.
    readertest::LogCapture log;
    ReagentAlgorithm::GetDirectValue(&params, run, record0508());
    READER_COMPARE_FLOAT(params.fLineRatio[0], expected);
    READER_COMPARE_FLOAT(params.fLineResult[0], 10.0f * expected);
    QCOMPARE(log.text().contains(QStringLiteral("T1/C:")), moved);
}

void DirectValueTest::resultWithoutPointsHasNoRatioAndStatusNine()
{
    Alg_ParamsStruct params = presetBlock();
    setResult(params, 0, straight(10.0f));
    params.nCaliMode[0] = kRatioT1C;
    // Its ratio would be 0.5, but the point count is still 0 from presetBlock(), and that alone
    // decides that nothing is calculated.
    params.nCaliMode[1] = kRatioT1C; // no points: neither ratio nor value
    setLines(params, {1000.0f, 500.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    ReagentAlgorithm::GetDirectValue(&params, kQuantitative, record0508());
    READER_COMPARE_FLOAT(params.fLineResult[0], 5.0f);
    QCOMPARE(int(params.nLineStatus[0]), int(linestatus::codeOfClass(4))); // 5 is in (4, 5], class 4
    // The statuses started as invalid, so the code found here shows that the step also visits the
    // results it cannot calibrate.
    for (int i = 1; i < kAlgResults; ++i) {
        QCOMPARE(params.fLineRatio[i], 0.0f);
        QCOMPARE(params.fLineResult[i], 0.0f);
        QCOMPARE(int(params.nLineStatus[i]), int(linestatus::kNoCalibration));
    }
}

void DirectValueTest::overRangeRuleForcesHighLimitPlusOne_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("secondType");
    QTest::addColumn<float>("t1"); // f = T1 / C against 0.5
    QTest::addColumn<float>("t2"); // g = T2 / C against 0.3
    QTest::addColumn<bool>("over");

    // Modes 0 to 3 ask for f above its threshold, modes 4 to 7 for f below. Modes 0, 1, 4 and 5
    // join the two conditions with or, the others with and. Even modes want g above its threshold,
    // odd ones want it below. A ratio equal to its threshold is neither above nor below.
    const int g = kRatioT2C;
    const int off = kAlgThresholdTypeOff;
    // f above, at and below its threshold; g likewise.
    QTest::newRow("0: f above") << 0 << g << 600.0f << 200.0f << true;
    QTest::newRow("0: f at, g above") << 0 << g << 500.0f << 400.0f << true;
    QTest::newRow("0: f at, g at") << 0 << g << 500.0f << 300.0f << false;
    // g = 0.4 is above 0.3, but with its type off it does not count, which leaves f alone to
    // decide.
    QTest::newRow("0: f below, g off") << 0 << off << 400.0f << 400.0f << false;
    QTest::newRow("1: f below, g below") << 1 << g << 400.0f << 200.0f << true;
    QTest::newRow("1: f at, g above") << 1 << g << 500.0f << 400.0f << false;
    QTest::newRow("1: f above, g off") << 1 << off << 600.0f << 400.0f << true;
    QTest::newRow("2: both above") << 2 << g << 600.0f << 400.0f << true;
    QTest::newRow("2: f above, g at") << 2 << g << 600.0f << 300.0f << false;
    // In a mode that needs both conditions, a switched-off g can never be met, so the rule does
    // not act however high f is.
    QTest::newRow("2: f above, g off") << 2 << off << 600.0f << 400.0f << false;
    QTest::newRow("3: f above, g below") << 3 << g << 600.0f << 200.0f << true;
    QTest::newRow("3: f at, g below") << 3 << g << 500.0f << 200.0f << false;
    // From here on a low first ratio triggers the rule.
    QTest::newRow("4: f below") << 4 << g << 400.0f << 200.0f << true;
    QTest::newRow("4: f at, g above") << 4 << g << 500.0f << 400.0f << true;
    QTest::newRow("4: f above, g at") << 4 << g << 600.0f << 300.0f << false;
    QTest::newRow("5: f at, g below") << 5 << g << 500.0f << 200.0f << true;
    QTest::newRow("5: f above, g above") << 5 << g << 600.0f << 400.0f << false;
    QTest::newRow("6: f below, g above") << 6 << g << 400.0f << 400.0f << true;
    // f = 0.4 meets its half, but g = 0.3 is only equal to its threshold, and this mode needs
    // both.
    QTest::newRow("6: f below, g at") << 6 << g << 400.0f << 300.0f << false;
    QTest::newRow("6: f below, g off") << 6 << off << 400.0f << 400.0f << false;
    QTest::newRow("7: f below, g below") << 7 << g << 400.0f << 200.0f << true;
    QTest::newRow("7: f at, g below") << 7 << g << 500.0f << 200.0f << false;
    // Any mode above 7 turns the rule off, even with both ratios above their thresholds.
    QTest::newRow("8: switched off") << 8 << g << 600.0f << 400.0f << false;
    QTest::newRow("255: switched off") << 255 << g << 600.0f << 400.0f << false;
}

void DirectValueTest::overRangeRuleForcesHighLimitPlusOne()
{
    QFETCH(int, mode);
    QFETCH(int, secondType);
    QFETCH(float, t1);
    QFETCH(float, t2);
    QFETCH(bool, over);
    Alg_ParamsStruct params = presetBlock();
    MethodCase c = straight(10.0f);
    // The forced value would be 202 instead of 101 if it went through the gains as well.
    c.k = {2.0f, 1.0f, 1.0f}; // gains apply to a calibrated value only
    setResult(params, 0, c);
    params.nCaliMode[0] = kRatioT1C;
    params.nThresholdType[0][0] = kRatioT1C;
    params.nThresholdType[0][1] = uint8_t(secondType);
    params.nThresholdMode[0] = uint8_t(mode);
    params.fThreshold[0][0] = 0.5f;
    params.fThreshold[0][1] = 0.3f;
    setLines(params, {1000.0f, t1, t2, 0.0f, 0.0f, 0.0f});
    ReagentAlgorithm::GetDirectValue(&params, kQuantitative, record0508());

    // The ratio is stored as measured whether or not the rule forces the value.
    READER_COMPARE_FLOAT(params.fLineRatio[0], t1 / 1000.0f);
    if (over) {
        // Class limits end at 6, so the forced value is in the last class.
        QCOMPARE(params.fLineResult[0], kHigh + 1.0f);
        QCOMPARE(int(params.nLineStatus[0]), int(linestatus::kAboveLast));
    } else {
        // For example T1 = 400 gives 0.4, calibrated 4 and after the gain 8.
        READER_COMPARE_FLOAT(params.fLineResult[0], 2.0f * 10.0f * t1 / 1000.0f);
    }
}

void DirectValueTest::overRangeValueIsFlooredAtZero()
{
    Alg_ParamsStruct params = presetBlock();
    setResult(params, 0, straight(10.0f));
    setResult(params, 1, straight(10.0f));
    for (int i = 0; i < 2; ++i) {
        params.nCaliMode[i] = kRatioT1C;
        params.nThresholdType[i][0] = kRatioT1C;
        // The thresholds are still 0 from presetBlock() and the second type is off, so f = 0.5 is
        // above its threshold in both results.
        params.nThresholdMode[i] = 0;
    }
    params.fReportRange[0][1] = 0.0f;  // no high limit: 1
    params.fReportRange[1][1] = -5.0f; // -4 floors at 0
    setLines(params, {1000.0f, 500.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    ReagentAlgorithm::GetDirectValue(&params, kQuantitative, record0508());
    QCOMPARE(params.fLineResult[0], 1.0f);
    QCOMPARE(params.fLineResult[1], 0.0f);
    // 0 is at most the first limit, 1, so even a forced value can land in the lowest class.
    QCOMPARE(int(params.nLineStatus[1]), int(linestatus::kBelowFirst));
}

void DirectValueTest::controlLineFailureInvalidatesQuantitativeTestsOnly_data()
{
    // C fails when it rounds to 0 or to less than cMin; the total fails when the first lineCount
    // lines add up to less than sumMin. A minimum of 0 leaves only the test of C against 0.
    QTest::addColumn<int>("testKind");
    QTest::addColumn<float>("c");
    QTest::addColumn<float>("t1");
    QTest::addColumn<uint>("cMin");
    QTest::addColumn<uint>("sumMin");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<bool>("invalid");

    const int quantitative = kRunTestKindQuantitative;
    QTest::newRow("C at the minimum") << quantitative << 500.0f << 250.0f << 500u << 0u << 2 << false;
    // C is rounded before the comparison: 499.5 becomes 500.
    QTest::newRow("C rounds up to the minimum") << quantitative << 499.5f << 250.0f << 500u << 0u << 2 << false;
    QTest::newRow("C below the minimum") << quantitative << 499.0f << 250.0f << 500u << 0u << 2 << true;
    QTest::newRow("C below, qualitative test") << 1 << 499.0f << 250.0f << 500u << 0u << 2 << false;
    // A C line of 0 fails even when no minimum is set.
    QTest::newRow("C rounds to 0") << quantitative << 0.4f << 250.0f << 0u << 0u << 2 << true;
    QTest::newRow("C rounds to 0, qualitative") << 0 << 0.4f << 250.0f << 0u << 0u << 2 << false;
    QTest::newRow("total at the minimum") << quantitative << 1000.0f << 200.0f << 0u << 1200u << 2 << false;
    QTest::newRow("total below the minimum") << quantitative << 1000.0f << 200.0f << 0u << 1201u << 2 << true;
    // One line means that only C = 1000 is added, and T1 is left out.
    QTest::newRow("total of one line") << quantitative << 1000.0f << 200.0f << 0u << 1200u << 1 << true;
    // The count is held to the six values the block has; the four after T1 are 0 and do not change
    // the total of 1200.
    QTest::newRow("line count above six") << quantitative << 1000.0f << 200.0f << 0u << 1200u << 9 << false;
    // Truncated after every addition: 100.7 + 100.7 counts as 200.
    QTest::newRow("total truncated per step") << quantitative << 100.7f << 100.7f << 0u << 201u << 2 << true;
    // 100.7 is cut to 100, and 100 + 100.7 to 200. Cutting only at the end would give 201 and let
    // the row above pass.
    QTest::newRow("total truncated, at 200") << quantitative << 100.7f << 100.7f << 0u << 200u << 2 << false;
}

void DirectValueTest::controlLineFailureInvalidatesQuantitativeTestsOnly()
{
    QFETCH(int, testKind);
    QFETCH(float, c);
    QFETCH(float, t1);
    QFETCH(uint, cMin);
    QFETCH(uint, sumMin);
    QFETCH(int, lineCount);
    QFETCH(bool, invalid);
    Alg_ParamsStruct params = presetBlock();
    setResult(params, 0, straight(10.0f));
    params.nCaliMode[0] = 0; // T1 itself, so the value does not depend on C
    // Moves the second point to T1 = 1000, since the ratio here is the line value itself: T1 = 250
    // gives 2.5.
    params.fCaliX[0][1] = 1000.0f;
    params.nCMin = cMin;
    params.nSumMin = sumMin;
    params.nLineCount = uint8_t(lineCount);
    setLines(params, {c, t1, 0.0f, 0.0f, 0.0f, 0.0f});
    const DirectValueRun run{uint8_t(testKind), false, 0};
    ReagentAlgorithm::GetDirectValue(&params, run, record0508());

    // The value stays for the record either way.
    READER_COMPARE_FLOAT(params.fLineResult[0], 10.0f * std::round(t1) / 1000.0f);
    if (invalid) {
        // The control line concerns the whole card, so results without calibration also change
        // from their own status to invalid.
        for (int i = 0; i < kAlgResults; ++i)
            QCOMPARE(int(params.nLineStatus[i]), int(linestatus::kInvalid));
    } else {
        QCOMPARE(int(params.nLineStatus[0]), checkCaliRange(params, 0, params.fLineResult[0]));
        QCOMPARE(int(params.nLineStatus[1]), int(linestatus::kNoCalibration));
    }
}

void DirectValueTest::doubleTRuleGivesTheCardToOneOfTwoCalibrations_data()
{
    QTest::addColumn<float>("t1");        // ratio of result 0 = T1 / 1000
    QTest::addColumn<float>("threshold"); // of sample type 0; sample type s has threshold + 0.1 s
    QTest::addColumn<int>("sampleType");
    QTest::addColumn<bool>("secondHasPoints");
    QTest::addColumn<int>("chosen");

    QTest::newRow("above the threshold") << 600.0f << 0.5f << 0 << true << 1;
    QTest::newRow("at the threshold") << 500.0f << 0.5f << 0 << true << 0;
    // The ratio and the threshold are compared at three decimals: 0.4996 becomes 0.500, equal to
    // the ratio and so not exceeded.
    QTest::newRow("equal at three decimals") << 500.0f << 0.4996f << 0 << true << 0;
    // 0.4994 becomes 0.499, and 0.500 is above it.
    QTest::newRow("above at three decimals") << 500.0f << 0.4994f << 0 << true << 1;
    QTest::newRow("below the threshold") << 400.0f << 0.5f << 0 << true << 0;
    QTest::newRow("above, second without points") << 600.0f << 0.5f << 0 << false << 0;
    // 0.6 is above the 0.5 of sample type 0 but only equal to the 0.6 of its own.
    QTest::newRow("sample type 1: 0.6 at its threshold") << 600.0f << 0.5f << 1 << true << 0;
    QTest::newRow("sample type 1: above its threshold") << 700.0f << 0.5f << 1 << true << 1;
}

void DirectValueTest::doubleTRuleGivesTheCardToOneOfTwoCalibrations()
{
    QFETCH(float, t1);
    QFETCH(float, threshold);
    QFETCH(int, sampleType);
    QFETCH(bool, secondHasPoints);
    QFETCH(int, chosen);
    const CalibrationRecord record = doubleTRecord(2, 2, threshold, secondHasPoints).record();
    Alg_ParamsStruct params = presetBlock();
    setResult(params, 0, straight(10.0f));
    setResult(params, 1, straight(20.0f));
    // Both results read the same ratio and differ only in slope, 10 against 20, so the value tells
    // which calibration was used: a ratio of 0.6 gives 6 or 12.
    params.nCaliMode[0] = kRatioT1C;
    params.nCaliMode[1] = kRatioT1C;
    setLines(params, {1000.0f, t1, 0.0f, 0.0f, 0.0f, 0.0f});
    const DirectValueRun run{kRunTestKindQuantitative, false, uint8_t(sampleType)};
    ReagentAlgorithm::GetDirectValue(&params, run, record);

    QVERIFY(Double_T_Flag);
    QCOMPARE(int(g_nDoubleTLine), chosen);
    const int other = 1 - chosen;
    // The result that is not chosen is cleared as if it had no calibration, although its points
    // are in the block.
    QCOMPARE(int(params.nLineStatus[other]), int(linestatus::kNoCalibration));
    QCOMPARE(params.fLineResult[other], 0.0f);
    const float slope = chosen == 0 ? 10.0f : 20.0f;
    READER_COMPARE_FLOAT(params.fLineResult[chosen], slope * std::round(t1) / 1000.0f);
    QVERIFY(params.nLineStatus[chosen] != linestatus::kNoCalibration);
}

void DirectValueTest::doubleTRuleIsOffForOtherLayouts()
{
    Alg_ParamsStruct params = presetBlock();
    setResult(params, 0, straight(10.0f));
    setResult(params, 1, straight(20.0f));
    params.nCaliMode[0] = kRatioT1C;
    params.nCaliMode[1] = kRatioT1C;
    setLines(params, {1000.0f, 600.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    // Stands for the choice left by an earlier card. On another layout the flag is cleared but the
    // line number stays, so readers must look at the flag first.
    Double_T_Flag = true;
    g_nDoubleTLine = 1;
    ReagentAlgorithm::GetDirectValue(&params, kQuantitative, record0508());
    QVERIFY(!Double_T_Flag);
    QCOMPARE(int(g_nDoubleTLine), 1); // kept between cards
    // Without the rule both results are calculated from the same ratio of 0.6.
    READER_COMPARE_FLOAT(params.fLineResult[0], 6.0f);
    READER_COMPARE_FLOAT(params.fLineResult[1], 12.0f);

    // A 0x0308 record with the switch off, or with line type 0, clears the choice.
    const CalibrationRecord switchedOff = doubleTRecord(2, 2, 0.5f, true).doubleT(0).record();
    // The same block is used again: the step writes its ratios, values and statuses afresh, so no
    // reset is needed in between.
    ReagentAlgorithm::GetDirectValue(&params, kQuantitative, switchedOff);
    QVERIFY(!Double_T_Flag);
    QCOMPARE(int(g_nDoubleTLine), int(kNoDoubleTLine));
    READER_COMPARE_FLOAT(params.fLineResult[0], 6.0f);
    READER_COMPARE_FLOAT(params.fLineResult[1], 12.0f);
    // The last but one setting, the line type, is now 0, while the double-T switch stays on.
    const CalibrationRecord twoLines = doubleTRecord(2, 2, 0.5f, true).card(0, 0, 2).record();
    ReagentAlgorithm::GetDirectValue(&params, kQuantitative, twoLines);
    QVERIFY(!Double_T_Flag);
}

void DirectValueTest::doubleTEntryOutsideTheRecordMeansNoCalibration()
{
    // Seven sample types and one result line: the entry of line 1 for sample type 5 would be entry 12, past
    // the twelve. The bytes after the entries say "points" there; they are not an entry.
    const int entry12PointCount = v83::entry(v83::kEntryCount) + v83::kEntryPointCount;
    // The index is 7 x 1 + 5 = 12. The builder cannot fill that entry, so the byte where its point
    // count would lie is set directly.
    const CalibrationRecord record = doubleTRecord(7, 1, 0.5f, true).setU8(entry12PointCount, 4).record();
    // Makes sure that the misleading byte is really in the record; without it the test would pass
    // even if the step read past the entries.
    QCOMPARE(record.u8(entry12PointCount), uint8_t(4));
    Alg_ParamsStruct params = presetBlock();
    setResult(params, 0, straight(10.0f));
    setResult(params, 1, straight(20.0f));
    params.nCaliMode[0] = kRatioT1C;
    params.nCaliMode[1] = kRatioT1C;
    // T1/C is 1.1 and the threshold of sample type 5 is 1.0, so the ratio alone would give the
    // card to result 1.
    setLines(params, {1000.0f, 1100.0f, 0.0f, 0.0f, 0.0f, 0.0f}); // above 0.5 + 0.5
    ReagentAlgorithm::GetDirectValue(&params, {kRunTestKindQuantitative, false, 5}, record);
    QVERIFY(Double_T_Flag);
    QCOMPARE(int(g_nDoubleTLine), 0);
    READER_COMPARE_FLOAT(params.fLineResult[0], 11.0f);
    QCOMPARE(int(params.nLineStatus[1]), int(linestatus::kNoCalibration));
}

void DirectValueTest::doubleTRuleIsOffForAnUnknownSampleType()
{
    const CalibrationRecord record = doubleTRecord(2, 2, 0.5f, true).record();
    Alg_ParamsStruct params = presetBlock();
    setResult(params, 0, straight(10.0f));
    setResult(params, 1, straight(20.0f));
    params.nCaliMode[0] = kRatioT1C;
    params.nCaliMode[1] = kRatioT1C;
    setLines(params, {1000.0f, 600.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    // A flag left on by an earlier card must be cleared when the sample type is unknown, or result
    // 1 or 0 would be treated as not chosen.
    Double_T_Flag = true;
    // The record has sample types 0 and 1, so 2 is the first one that does not exist.
    ReagentAlgorithm::GetDirectValue(&params, {kRunTestKindQuantitative, false, 2}, record);
    QVERIFY(!Double_T_Flag);
    QCOMPARE(int(g_nDoubleTLine), int(kNoDoubleTLine));
    READER_COMPARE_FLOAT(params.fLineResult[0], 6.0f);
    READER_COMPARE_FLOAT(params.fLineResult[1], 12.0f);
}

void DirectValueTest::parameterEntryIndexStaysInsideTheEntries_data()
{
    QTest::addColumn<int>("sampleTypes");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("sampleType");
    // The index is sample types x line + sample type, or -1 when the line or sample type is out of
    // range or the index reaches 12.
    QTest::addColumn<int>("expected");

    QTest::newRow("line 0") << 3 << 0 << 2 << 2;
    // 3 x 3 + 2 = 11, the last entry.
    QTest::newRow("line 3 of three sample types") << 3 << 3 << 2 << 11;
    // 3 x 4 + 0 = 12, one past the end.
    QTest::newRow("line 4 of three sample types") << 3 << 4 << 0 << -1;
    QTest::newRow("line 1 of twelve sample types") << 12 << 1 << 0 << -1;
    QTest::newRow("sample type not in the record") << 2 << 0 << 2 << -1;
    QTest::newRow("negative sample type") << 2 << 0 << -1 << -1;
    QTest::newRow("negative line") << 2 << -1 << 1 << -1;
    // Entry 200 is past the twelve whatever number of sample types is read back.
    QTest::newRow("256 sample types stored") << 256 << 0 << 200 << -1;
}

void DirectValueTest::parameterEntryIndexStaysInsideTheEntries()
{
    QFETCH(int, sampleTypes);
    QFETCH(int, line);
    QFETCH(int, sampleType);
    QFETCH(int, expected);
    const CalibrationRecord record = CalibrationBuilder(kLayout0308).sampleTypeCount(sampleTypes).record();
    QCOMPARE(parameterEntryIndex0308(record, line, sampleType), expected);
}

void DirectValueTest::ratioOfResultsDividesResultZeroByResultOne_data()
{
    QTest::addColumn<float>("t1"); // result 0 = 25 T1 / C
    QTest::addColumn<float>("t2"); // result 1 = 20 T2 / C
    QTest::addColumn<int>("lineNum");
    QTest::addColumn<bool>("zeroHasPoints");
    QTest::addColumn<float>("expected");

    // directvalues.py: 12.5 / 4 through K 1.5 and B 0.25 is 4.9375.
    QTest::newRow("12.5 / 4") << 500.0f << 200.0f << 5 << true << 4.9375f;
    // Result 1 at 0: 1e8 through the gains; both at 0: 0 through the gains.
    QTest::newRow("divided by 0") << 500.0f << 0.0f << 5 << true << 1e8f * 1.5f + 0.25f;
    QTest::newRow("0 by 0") << 0.0f << 0.0f << 5 << true << 0.25f;
    // Otherwise result 2 keeps the value of its own method at ratio 0 (its curve starts at 5), through its
    // gains: 5 x 1.5 + 0.25.
    QTest::newRow("two results per card") << 500.0f << 200.0f << 2 << true << 7.75f;
    // Without a value for result 0 there is nothing to divide, so result 2 falls back to its own
    // curve just as it does with two results per card.
    QTest::newRow("result 0 without points") << 500.0f << 200.0f << 5 << false << 7.75f;
}

void DirectValueTest::ratioOfResultsDividesResultZeroByResultOne()
{
    QFETCH(float, t1);
    QFETCH(float, t2);
    QFETCH(int, lineNum);
    QFETCH(bool, zeroHasPoints);
    QFETCH(float, expected);
    Alg_ParamsStruct params = presetBlock();
    params.nLineNum = uint8_t(lineNum);
    setResult(params, 0, straight(25.0f));
    setResult(params, 1, straight(20.0f));
    params.nCaliMode[0] = kRatioT1C;
    params.nCaliMode[1] = kRatioT2C;
    // Done after setResult(), which stores the true count.
    if (!zeroHasPoints)
        params.nCaliDataNum[0] = 0;
    MethodCase own;
    own.x = {0.0f, 1.0f};
    // The curve starts at 5, not 0, so the fallback to the result's own method can be told from an
    // empty result.
    own.y = {5.0f, 10.0f};
    // Only the first gain row changes anything: 3.125 x 1.5 + 0.25 = 4.9375 for the first data
    // row.
    own.k = {1.5f, 1.0f, 1.0f};
    own.b = {0.25f, 0.0f, 0.0f};
    setResult(params, 2, own);
    params.nCaliMode[2] = kRatioTypeOfResults;
    setResult(params, 3, own); // type 21 without points: nothing
    params.nCaliMode[3] = kRatioTypeOfResults;
    params.nCaliDataNum[3] = 0;
    setLines(params, {1000.0f, t1, t2, 0.0f, 0.0f, 0.0f});
    ReagentAlgorithm::GetDirectValue(&params, kQuantitative, record0508());

    // A result of this type has no line ratio of its own; the quotient goes straight into the
    // value.
    QCOMPARE(params.fLineRatio[2], 0.0f);
    READER_COMPARE_FLOAT(params.fLineResult[2], expected);
    // The class is taken from the value after the gains.
    QCOMPARE(int(params.nLineStatus[2]), checkCaliRange(params, 2, params.fLineResult[2]));
    QCOMPARE(params.fLineResult[3], 0.0f);
    QCOMPARE(int(params.nLineStatus[3]), int(linestatus::kNoCalibration));
}

// The quotient is formed after the other results are done, and giving it a class at that point
// must not overwrite the invalid status set for the whole card.
void DirectValueTest::ratioOfResultsKeepsAnInvalidStatus()
{
    Alg_ParamsStruct params = presetBlock();
    setResult(params, 0, straight(25.0f));
    setResult(params, 1, straight(20.0f));
    setResult(params, 2, straight(1.0f));
    params.nCaliMode[0] = kRatioT1C;
    params.nCaliMode[1] = kRatioT2C;
    params.nCaliMode[2] = kRatioTypeOfResults;
    params.nCMin = 2000; // the control line fails
    setLines(params, {1000.0f, 500.0f, 200.0f, 0.0f, 0.0f, 0.0f});
    ReagentAlgorithm::GetDirectValue(&params, kQuantitative, record0508());
    // 12.5 / 4: the value is still calculated and kept, only the status says that it does not
    // count.
    READER_COMPARE_FLOAT(params.fLineResult[2], 3.125f);
    QCOMPARE(int(params.nLineStatus[2]), int(linestatus::kInvalid));
}

// The overload without run data and record takes the test kind, the position testing flag and the
// sample type from g_DataEngine and the record from g_EntireParamsOut.
void DirectValueTest::globalOverloadReadsDataEngineAndRunningRecord()
{
    // The running record is a double-T 0x0308 record; sample type 0 of the data engine, a qualitative test:
    // T1/C = 0.6 is above 0.5, so result 1 gets the card.
    QVERIFY(g_EntireParamsOut.setCalibrationStruct(doubleTRecord(2, 2, 0.5f, true).bytes(), true));
    g_DataEngine.data_runTestKind = 1;
    g_DataEngine.data_ctPosTesting = 0;
    g_DataEngine.data_runSampleType = 0;
    g_AlgParams = presetBlock();
    setResult(g_AlgParams, 0, straight(10.0f));
    setResult(g_AlgParams, 1, straight(20.0f));
    g_AlgParams.nCaliMode[0] = kRatioT1C;
    g_AlgParams.nCaliMode[1] = kRatioT1C;
    setLines(g_AlgParams, {1000.0f, 600.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    QCOMPARE(ReagentAlgorithm::GetDirectValue(&g_AlgParams), 0);
    QVERIFY(Double_T_Flag);
    QCOMPARE(int(g_nDoubleTLine), 1);
    // 20 x 0.6; the ratio is outside 0.85 to 1.15, so the qualitative test kind does not move it.
    READER_COMPARE_FLOAT(g_AlgParams.fLineResult[1], 12.0f);

    // A quantitative run with the C line below its minimum: every status invalid.
    g_DataEngine.data_runTestKind = kRunTestKindQuantitative;
    // One above C = 1000. The minimum matters only now that the run is quantitative, which shows
    // that the overload reads the test kind on each call.
    g_AlgParams.nCMin = 1001;
    ReagentAlgorithm::GetDirectValue(&g_AlgParams);
    QCOMPARE(int(g_AlgParams.nLineStatus[1]), int(linestatus::kInvalid));
}

void DirectValueTest::nullBlockIsLeftAlone()
{
    // With a block, this 0x0508 record would clear the flag; that it stays set shows that a null
    // block ends the step before any global is touched.
    Double_T_Flag = true;
    QCOMPARE(ReagentAlgorithm::GetDirectValue(nullptr, kQuantitative, record0508()), 0);
    QVERIFY(Double_T_Flag);
}

// The test class is declared in this source file, so the meta-object code that moc generates for
// it has to be included here, after the class.
READER_CORE_TEST_MAIN(DirectValueTest)
#include "tst_directvalue.moc"
