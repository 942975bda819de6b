/*
 * Checks numeric helpers that round, divide, transform, interpolate, evaluate fitted curves and
 * solve cubics, with emphasis on inputs such as zero, NaN, infinity and values out of range. Most
 * checks come in pairs: a slot ending in _data fills a table of named rows, and Qt Test then runs
 * the slot of the same name without that ending once per row. The running slot fetches the columns
 * by name, calls one helper and compares the result with the row's expected value. Slots share
 * only constants, so they can run alone or in another order.
 */
#include "floatcompare.h"
#include "testroot.h"

#include "algorithm/algorithm_profunc.h"

#include <QtTest>

#include <cmath>
#include <limits>

// Expected numbers marked "curveforms.py" were computed by the script of that name beside this file
// (binary32 rounding with struct, doubles, cubic roots by mpmath); run it to refresh or extend them.

namespace {

// The ends of the signed 64-bit range are the expected results when a rounded value does not fit;
// the lower end is also the expected result for NaN.
constexpr qint64 kMax64 = std::numeric_limits<qint64>::max();
constexpr qint64 kMin64 = std::numeric_limits<qint64>::min();
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

using Coefficients = std::array<float, 4>;

} // namespace

// Registration lets a whole coefficient set travel through a test table column. The macro has to
// stand at global scope, hence outside the unnamed namespace, and it needs the alias because the
// comma in std::array<float, 4> would split the macro argument in two.
Q_DECLARE_METATYPE(Coefficients)

class NumericHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name alone, so a slot and its _data partner must be renamed
    // together; otherwise the test runs without its rows and QFETCH finds no data.
    void roundToDecimalsFloorsHalfUpInSinglePrecision_data();
    void roundToDecimalsFloorsHalfUpInSinglePrecision();
    void safeDivideNeverTraps_data();
    void safeDivideNeverTraps();
    // Has no _data partner, so it runs once with the values written in its body.
    void safeDivideClearsAFlagLeftSet();
    void truncateToUnsignedKeepsIntegerPartModulo32Bits_data();
    void truncateToUnsignedKeepsIntegerPartModulo32Bits();
    void calcRatioByTypeGivesEveryTypeOfTheTable_data();
    void calcRatioByTypeGivesEveryTypeOfTheTable();
    void calcRatioByTypeReportsZeroByZero_data();
    void calcRatioByTypeReportsZeroByZero();
    void transformValueRaisesSmallValuesFirst_data();
    void transformValueRaisesSmallValuesFirst();
    void interpolateLinearExtrapolatesFromEndSegments_data();
    void interpolateLinearExtrapolatesFromEndSegments();
    void fourParameterLogisticMatchesIndependentValues_data();
    void fourParameterLogisticMatchesIndependentValues();
    void fourParameterInverseStaysInsideAsymptotes_data();
    void fourParameterInverseStaysInsideAsymptotes();
    void fourParameterInverseUndoesTheCurve();
    void logisticMatchesIndependentValues_data();
    void logisticMatchesIndependentValues();
    void logisticFallsBackWhenDenominatorVanishes();
    void solveCubicFindsTheRootOnTheSegment_data();
    void solveCubicFindsTheRootOnTheSegment();
};

// The rule behind the finite rows is floor(value * 10^decimals + 0.5), limited to the signed
// 64-bit range.
void NumericHelpersTest::roundToDecimalsFloorsHalfUpInSinglePrecision_data()
{
    // Each row must stream its values in the order of these columns and with exactly these types,
    // which is why the literals carry u, f or a qint64 wrapper.
    QTest::addColumn<unsigned>("decimals");
    QTest::addColumn<float>("value");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("2.5 up") << 0u << 2.5f << qint64(3);
    // -2.5 + 0.5 is -2, and its floor is -2. Rounding halves away from zero would give -3 instead.
    QTest::newRow("-2.5 floors to -2") << 0u << -2.5f << qint64(-2);
    QTest::newRow("-0.5 to 0") << 0u << -0.5f << qint64(0);
    QTest::newRow("99.5 to 100") << 0u << 99.5f << qint64(100);
    // 0.12345 * 10^4 is about 1234.5; adding 0.5 and flooring gives 1235.
    QTest::newRow("four decimals") << 4u << 0.12345f << qint64(1235);
    // curveforms.py: the product goes through float, so 1.005 (1.00499999523 as a float) rounds up.
    QTest::newRow("1.005 to 2 decimals") << 2u << 1.005f << qint64(101);
    // curveforms.py: 0.49999997 + 0.5 rounds to 1.0 in single precision.
    QTest::newRow("0.49999997 in float") << 0u << 0.49999997f << qint64(1);
    QTest::newRow("1e20 saturates") << 4u << 1e20f << kMax64;
    // 2^63 is one more than the largest qint64, so it is the smallest positive float that must
    // saturate. Converting it directly to a signed 64-bit integer is undefined in C++.
    QTest::newRow("2^63 saturates") << 0u << 9223372036854775808.0f << kMax64;
    QTest::newRow("infinity saturates") << 0u << kInf << kMax64;
    QTest::newRow("minus infinity") << 0u << -kInf << kMin64;
    QTest::newRow("NaN") << 0u << kNaN << kMin64;
    // 10^255 is far beyond the largest float, about 3.4e38, so even a value of 1 has to end at the
    // upper limit.
    QTest::newRow("huge decimals") << 255u << 1.0f << kMax64;
}

void NumericHelpersTest::roundToDecimalsFloorsHalfUpInSinglePrecision()
{
    QFETCH(unsigned, decimals);
    QFETCH(float, value);
    QFETCH(qint64, expected);
    // The cast gives both sides the same type, which QCOMPARE requires.
    QCOMPARE(qint64(roundToDecimals(decimals, value)), expected);
}

// A zero divisor has two outcomes: a nonzero numerator gives 1e8 with the flag false, while 0 / 0
// gives 0 with the flag true.
void NumericHelpersTest::safeDivideNeverTraps_data()
{
    QTest::addColumn<qint64>("num");
    QTest::addColumn<qint64>("den");
    QTest::addColumn<float>("expected");
    QTest::addColumn<bool>("zero");

    QTest::newRow("5 / 0") << qint64(5) << qint64(0) << 1e8f << false;
    // The substitute value is positive even for a negative numerator, so the sign is lost when the
    // divisor is 0.
    QTest::newRow("-5 / 0") << qint64(-5) << qint64(0) << 1e8f << false;
    QTest::newRow("0 / 0") << qint64(0) << qint64(0) << 0.0f << true;
    QTest::newRow("0 / 7") << qint64(0) << qint64(7) << 0.0f << false;
    QTest::newRow("1 / 3 in float") << qint64(1) << qint64(3) << 1.0f / 3.0f << false;
    QTest::newRow("-6 / 4") << qint64(-6) << qint64(4) << -1.5f << false;
    // Both operands become floats first: 2^24 + 1 is 2^24 as a float.
    QTest::newRow("operands in float") << qint64(16777217) << qint64(16777216) << 1.0f << false;
}

void NumericHelpersTest::safeDivideNeverTraps()
{
    QFETCH(qint64, num);
    QFETCH(qint64, den);
    QFETCH(float, expected);
    QFETCH(bool, zero);
    // The flag starts as the opposite of the expected value, so a call that forgets to write it
    // fails in every row.
    bool flag = !zero;
    QCOMPARE(safeDivide(num, den, &flag), expected);
    QCOMPARE(flag, zero);
    // The flag pointer is optional; passing null must not change the quotient.
    QCOMPARE(safeDivide(num, den, nullptr), expected);
}

// The divisor is 0 but the numerator is not, so the call has to write false. If it only ever wrote
// true, one 0 / 0 would stay visible to later calls that reuse the same variable.
void NumericHelpersTest::safeDivideClearsAFlagLeftSet()
{
    bool zero = true;
    QCOMPARE(safeDivide(8, 0, &zero), 1e8f);
    QVERIFY(!zero);
}

void NumericHelpersTest::truncateToUnsignedKeepsIntegerPartModulo32Bits_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<uint>("expected");

    QTest::newRow("whole") << 1234.0f << 1234u;
    QTest::newRow("fraction cut") << 99.9f << 99u;
    // The integer part is taken modulo 2^32, so -1 becomes 2^32 - 1. A direct C++ conversion of a
    // negative or too large float to an unsigned type is undefined, so these rows pin down a
    // definite result.
    QTest::newRow("negative wraps") << -1.0f << 0xFFFFFFFFu;
    QTest::newRow("above 32 bits wraps") << 4294967296.0f << 0u;
    // NaN and infinity have no integer part to wrap; both are expected to give 0.
    QTest::newRow("NaN") << kNaN << 0u;
    QTest::newRow("infinity") << kInf << 0u;
}

void NumericHelpersTest::truncateToUnsignedKeepsIntegerPartModulo32Bits()
{
    QFETCH(float, value);
    QFETCH(uint, expected);
    QCOMPARE(uint(truncateToUnsigned(value)), expected);
}

void NumericHelpersTest::calcRatioByTypeGivesEveryTypeOfTheTable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("expected");

    // C = 200; T1..T5 = 50.4, 99.5, 30, 12, 7, rounded by the helper to 50, 100, 30, 12, 7.
    // Values from curveforms.py (each quotient in single precision, sums of quotients in single precision).
    const float expected[kRatioTypeCount] = {50.0f,        0.25f,         100.0f,       0.5f,          0.5f,
                                             30.0f,        0.150000006f,  1.66666663f,  3.33333325f,   0.333333343f,
                                             12.0f,        0.0599999987f, 7.0f,         0.0350000001f, 0.166666672f,
                                             0.400000006f, 0.151515156f,  0.357142866f, 0.0857142881f, 0.75f,
                                             0.200000003f, 0.0f,          0.333333343f, 2.0f,          0.75f,
                                             2.5f,         1.0f,          0.142857149f, 0.285714298f,  1.25f};
    // The array index is the type number. If kRatioTypeCount grows without new values above, the
    // added entries are zero-initialised and those types are expected to return 0.
    for (int type = 0; type < kRatioTypeCount; ++type)
        QTest::addRow("type %d", type) << type << expected[type];
    // Types outside the table give 0 and, as the test slot checks, no error. The 30 is written
    // out, so this row has to move if the table gets longer.
    QTest::newRow("type 30 unknown") << 30 << 0.0f;
    QTest::newRow("type -1 unknown") << -1 << 0.0f;
    QTest::newRow("type 255 unknown") << 255 << 0.0f;
}

void NumericHelpersTest::calcRatioByTypeGivesEveryTypeOfTheTable()
{
    QFETCH(int, type);
    QFETCH(float, expected);
    // The fractions show that rounding comes before dividing: type 1 is 50 / 200 = 0.25, whereas
    // 50.4 / 200 would be 0.252.
    const float t[5] = {50.4f, 99.5f, 30.0f, 12.0f, 7.0f};
    // Starting with true proves that each call clears the error, including calls with an unknown
    // type.
    bool err = true;
    READER_COMPARE_FLOAT(calcRatioByType(200, t, type, &err), expected);
    QVERIFY(!err);
}

void NumericHelpersTest::calcRatioByTypeReportsZeroByZero_data()
{
    QTest::addColumn<uint>("c");
    QTest::addColumn<float>("t1");
    QTest::addColumn<float>("t2");
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("expected");
    QTest::addColumn<bool>("err");

    QTest::newRow("T1/C with C 0") << 0u << 40.0f << 0.0f << 1 << 1e8f << false;
    QTest::newRow("T1/C, 0/0") << 0u << 0.0f << 0.0f << 1 << 0.0f << true;
    // 0.4 becomes 0 before the division, so this counts as 0 / 0 although the input itself is not
    // zero.
    QTest::newRow("T1 0.4 rounds to 0") << 0u << 0.4f << 0.0f << 1 << 0.0f << true;
    QTest::newRow("T1 99.5 counts as 100") << 200u << 99.5f << 0.0f << 1 << 0.5f << false;
    // Sums of two quotients: either 0/0 sets the error; the other quotient still counts.
    QTest::newRow("type 24, T1/T2 0/0") << 100u << 0.0f << 0.0f << 24 << 0.0f << true;
    // 50 / 0 gives 1e8 without an error and 50 / 100 adds 0.5. Floats near 1e8 are 8 apart, so the
    // expected sum is again 1e8.
    QTest::newRow("type 25, T2/T1 x/0") << 100u << 0.0f << 50.0f << 25 << 1e8f + 0.5f << false;
    QTest::newRow("type 26, both 0/0") << 0u << 0.0f << 0.0f << 26 << 0.0f << true;
    // Unsigned 32-bit sums wrap: C + T1 = 2^32 is 0.
    QTest::newRow("type 20 wraps") << 0xFFFFFFFFu << 1.0f << 0.0f << 20 << 1e8f << false;
    // Type 0 returns T1 itself without dividing, so zeros everywhere are no error.
    QTest::newRow("plain value never errs") << 0u << 0.0f << 0.0f << 0 << 0.0f << false;
}

void NumericHelpersTest::calcRatioByTypeReportsZeroByZero()
{
    QFETCH(uint, c);
    QFETCH(float, t1);
    QFETCH(float, t2);
    QFETCH(int, type);
    QFETCH(float, expected);
    QFETCH(bool, err);
    // The last three values stay 0 because the types in this table depend only on C, T1 and T2.
    const float t[5] = {t1, t2, 0.0f, 0.0f, 0.0f};
    bool flag = !err;
    READER_COMPARE_FLOAT(calcRatioByType(c, t, type, &flag), expected);
    QCOMPARE(flag, err);
    READER_COMPARE_FLOAT(calcRatioByType(c, t, type, nullptr), expected);
}

// Values below 1e-6 are raised to 1e-6 before the transform. That keeps the logarithms and the
// reciprocal finite: log10(1e-6) is -6 and 1 / 1e-6 is 1e6.
void NumericHelpersTest::transformValueRaisesSmallValuesFirst_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("expected");

    QTest::newRow("log10 of 0 is -6") << kTransformLog10 << 0.0f << -6.0f;
    QTest::newRow("log10 of negative is -6") << kTransformLog10 << -5.0f << -6.0f;
    QTest::newRow("log10 of 1000") << kTransformLog10 << 1000.0f << 3.0f;
    QTest::newRow("log2 of 8") << kTransformLog2 << 8.0f << 3.0f;
    QTest::newRow("reciprocal of 4") << kTransformReciprocal << 4.0f << 0.25f;
    QTest::newRow("reciprocal of 0") << kTransformReciprocal << 0.0f << 1e6f;
    QTest::newRow("ln of e^2") << kTransformLn << float(std::exp(2.0)) << 2.0f;
    QTest::newRow("type 0 passes") << kTransformNone << 2.5f << 2.5f;
    // Type 7 applies no function, so the raised value itself comes back.
    QTest::newRow("type 7 of 0 is 1e-6") << 7 << 0.0f << 1e-6f;
}

void NumericHelpersTest::transformValueRaisesSmallValuesFirst()
{
    QFETCH(int, type);
    QFETCH(float, value);
    QFETCH(float, expected);
    READER_COMPARE_FLOAT(transformValue(type, value), expected);
}

void NumericHelpersTest::interpolateLinearExtrapolatesFromEndSegments_data()
{
    QTest::addColumn<QVector<float>>("xs");
    QTest::addColumn<QVector<float>>("ys");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("expected");

    const QVector<float> xs{1.0f, 2.0f, 3.0f};
    const QVector<float> ys{10.0f, 20.0f, 30.0f};
    // The first segment is extended downwards: 10 + (0 - 1) / 1 * 10 = 0.
    QTest::newRow("below: extrapolated to 0") << xs << ys << 0.0f << 0.0f;
    QTest::newRow("above: 40") << xs << ys << 4.0f << 40.0f;
    QTest::newRow("inside: 25") << xs << ys << 2.5f << 25.0f;
    QTest::newRow("on a knot") << xs << ys << 2.0f << 20.0f;
    QTest::newRow("first point") << xs << ys << 1.0f << 10.0f;
    QTest::newRow("last point") << xs << ys << 3.0f << 30.0f;

    const QVector<float> curve{0.25f, 0.5f, 1.5f};
    const QVector<float> conc{0.0f, 5.0f, 20.0f};
    // 1.0 lies halfway between 0.5 and 1.5, so the result is 5 + 0.5 * 15 = 12.5.
    QTest::newRow("uneven widths") << curve << conc << 1.0f << 12.5f;
    QTest::newRow("falling values") << curve << QVector<float>{20.0f, 5.0f, 0.0f} << 1.0f << 2.5f;
    // Extrapolation is not cut off at 0: 0 + (0.125 - 0.25) / 0.25 * 5 = -2.5.
    QTest::newRow("below can go negative") << curve << conc << 0.125f << -2.5f;

    // A single point forms no segment, so the result is 0 even though x matches that point.
    QTest::newRow("one point") << QVector<float>{1.0f} << QVector<float>{5.0f} << 1.0f << 0.0f;
    // The end segment used for extrapolation has equal x values, so its slope would need a
    // division by 0; the result is 0 instead.
    QTest::newRow("zero-width first segment") << QVector<float>{1.0f, 1.0f, 2.0f} << ys << 0.5f << 0.0f;
    QTest::newRow("zero-width last segment") << QVector<float>{1.0f, 3.0f, 3.0f} << ys << 4.0f << 0.0f;
    // Decreasing points: a value above the first is extrapolated from the last segment: 20 + (4 - 2) / -1 * 20.
    QTest::newRow("decreasing points") << QVector<float>{3.0f, 2.0f, 1.0f} << QVector<float>{10.0f, 20.0f, 40.0f}
                                       << 4.0f << -20.0f;
    QTest::newRow("NaN") << xs << ys << kNaN << 0.0f;
}

void NumericHelpersTest::interpolateLinearExtrapolatesFromEndSegments()
{
    QFETCH(QVector<float>, xs);
    QFETCH(QVector<float>, ys);
    QFETCH(float, x);
    QFETCH(float, expected);
    // One count serves both arrays, so every row must give ys at least as many entries as xs.
    READER_COMPARE_FLOAT(interpolateLinear(xs.size(), xs.constData(), ys.constData(), x), expected);
}

void NumericHelpersTest::fourParameterLogisticMatchesIndependentValues_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("expected");

    // A = 2.5, B = 1.8, C = 12, D = 0.05; values from curveforms.py.
    QTest::newRow("0.5") << 0.5f << 2.49199486f;
    QTest::newRow("3") << 3.0f << 2.31334376f;
    // At x = C the curve D + (A - D) / (1 + (x / C)^B) is midway between its asymptotes: (2.5 +
    // 0.05) / 2 = 1.275.
    QTest::newRow("12, the midpoint") << 12.0f << 1.27499998f;
    QTest::newRow("40") << 40.0f << 0.30171147f;
    QTest::newRow("200") << 200.0f << 0.0653851777f;
}

void NumericHelpersTest::fourParameterLogisticMatchesIndependentValues()
{
    QFETCH(float, x);
    QFETCH(float, expected);
    const float coef[4] = {2.5f, 1.8f, 12.0f, 0.05f};
    READER_COMPARE_FLOAT(calc4PL(coef, x), expected);
}

// The inverse is C * ((A - D) / (y - D) - 1)^(1 / B). At y = D it would divide by 0, and outside
// the asymptotes it would raise a negative number to a fractional power, so such y are first moved
// 1e-4 inside.
void NumericHelpersTest::fourParameterInverseStaysInsideAsymptotes_data()
{
    QTest::addColumn<Coefficients>("coef");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("expected");

    // Values from curveforms.py.
    const Coefficients falling{2.5f, 1.8f, 12.0f, 0.05f};
    QTest::newRow("2.2") << falling << 2.2f << 4.01795387f;
    QTest::newRow("1.25") << falling << 1.25f << 12.2752562f;
    QTest::newRow("0.1") << falling << 0.1f << 103.087074f;
    QTest::newRow("at A: 1e-4 inside") << falling << 2.5f << 0.0437036417f;
    QTest::newRow("above A: 1e-4 inside") << falling << 3.0f << 0.0437036417f;
    // With y moved to 0.0501 the quotient is 2.45 / 0.0001 = 24500, and 12 * 24499^(1 / 1.8) is
    // about 3293.
    QTest::newRow("at D: 1e-4 inside") << falling << 0.05f << 3293.00977f;
    QTest::newRow("below D: 1e-4 inside") << falling << 0.0f << 3293.00977f;
    // A below D: the asymptotes swap roles, the nudges still point inside.
    const Coefficients rising{0.05f, 1.8f, 12.0f, 2.5f};
    QTest::newRow("rising, 1.25") << rising << 1.25f << 11.730916f;
    QTest::newRow("rising, at the low asymptote") << rising << 0.05f << 0.0437289923f;
}

void NumericHelpersTest::fourParameterInverseStaysInsideAsymptotes()
{
    QFETCH(Coefficients, coef);
    QFETCH(float, y);
    QFETCH(float, expected);
    const float value = calc4PLInverse(coef.data(), y);
    QVERIFY(std::isfinite(value));
    READER_COMPARE_FLOAT(value, expected);
}

void NumericHelpersTest::fourParameterInverseUndoesTheCurve()
{
    const float coef[4] = {2.5f, 1.8f, 12.0f, 0.05f};
    // These points give curve values more than 1e-4 away from both asymptotes (0.8 gives about
    // 2.481, below 2.5), so the inverse does not move y and the round trip can return to x.
    for (float x : {0.8f, 3.0f, 12.0f, 40.0f}) {
        const float back = calc4PLInverse(coef, calc4PL(coef, x));
        // The tolerance is relative to x, because y passes through a float and the inverse
        // magnifies that rounding.
        QVERIFY2(std::fabs(back - x) < 1e-4f * x,
                 qPrintable(QStringLiteral("%1 -> %2").arg(double(x)).arg(double(back))));
    }
}

// The form is A * x / (1 + B * x^D) + C. At 0 only C remains; at 2 it is 6.4 / 2.8467 + 0.1, about
// 2.348. With D above 1 the curve falls again for large x.
void NumericHelpersTest::logisticMatchesIndependentValues_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("expected");

    // A = 3.2, B = 0.75, C = 0.1, D = 1.3; values from curveforms.py.
    QTest::newRow("0") << 0.0f << 0.100000001f;
    QTest::newRow("0.5") << 0.5f << 1.32643461f;
    QTest::newRow("2") << 2.0f << 2.34820414f;
    QTest::newRow("10") << 10.0f << 2.10445166f;
}

void NumericHelpersTest::logisticMatchesIndependentValues()
{
    QFETCH(float, x);
    QFETCH(float, expected);
    const float coef[4] = {3.2f, 0.75f, 0.1f, 1.3f};
    // 99 is the high limit used at a vanishing denominator. Here the denominator is at least 1, so
    // a result of 100 would show that the fallback was taken wrongly.
    READER_COMPARE_FLOAT(calcLogistic(coef, x, 99.0f), expected);
}

// Only a negative B can make the denominator 0 for positive x, so this test needs its own
// coefficients.
void NumericHelpersTest::logisticFallsBackWhenDenominatorVanishes()
{
    // 1 + B * x^D = 1 - 1 * 1^1 = 0: the high limit 40 plus 1.
    const float coef[4] = {3.0f, -1.0f, 0.5f, 1.0f};
    QCOMPARE(calcLogistic(coef, 1.0f, 40.0f), 41.0f);
    // Away from the pole the form itself applies: 3 * 2 / (1 - 2) + 0.5.
    QCOMPARE(calcLogistic(coef, 2.0f, 40.0f), -5.5f);
}

// The cubic a + b*t + c*t^2 + d*t^3 = v is solved for t measured from y0. The wanted root lies
// between 0 and y1 - y0, and the result is y0 + t.
void NumericHelpersTest::solveCubicFindsTheRootOnTheSegment_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("y0");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("v");
    QTest::addColumn<float>("expected");

    // Values from curveforms.py (mpmath roots; the root on the segment, y0 added).
    QTest::newRow("one real root") << 0.2 << 0.9 << 0.05 << 0.002 << 1.0 << 11.0 << 5.0 << 5.1928606f;
    // 1.9 + 0.17t - 0.12t^2 + 0.01t^3 = 1 has the roots -2, 5 and 9.
    QTest::newRow("three roots, rising segment") << 1.9 << 0.17 << -0.12 << 0.01 << 10.0 << 16.0 << 1.0 << 15.0f;
    // Here y1 is below y0, so t runs from 0 to -4. That selects the root -2 of the same cubic, and
    // 10 - 2 = 8.
    QTest::newRow("three roots, falling segment") << 1.9 << 0.17 << -0.12 << 0.01 << 10.0 << 6.0 << 1.0 << 8.0f;
    QTest::newRow("spline-like segment") << 0.35 << 0.0125 << 0.0 << 1.5e-6 << 2.0 << 20.0 << 0.41 << 6.78683805f;
    // 1 + 2t^3 = 17: t = 2. One of the two cube-root terms is exactly 0 here.
    QTest::newRow("pure cubic") << 1.0 << 0.0 << 0.0 << 2.0 << 0.5 << 5.0 << 17.0 << 2.5f;
    // By hand: 2 + 12t - 6t^2 + t^3 = 10 is (t - 2)^3 = 0, the triple root 2.
    QTest::newRow("triple root") << 2.0 << 12.0 << -6.0 << 1.0 << 1.0 << 5.0 << 10.0 << 3.0f;
    // By hand: t^3 - 6t^2 + 9t - 4 = (t - 1)^2 (t - 4), discriminant exactly 0: the simple root 4.
    QTest::newRow("double root") << 0.0 << 9.0 << -6.0 << 1.0 << 0.0 << 5.0 << 4.0 << 4.0f;
    // The root 5 lies on the segment, but y0 + t is not positive.
    QTest::newRow("not positive gives 0") << 1.9 << 0.17 << -0.12 << 0.01 << -10.0 << -4.0 << 1.0 << 0.0f;
    // NaN spreads through the arithmetic and makes ordered comparisons false, so the solver has to
    // end in 0 without relying on a comparison being true.
    QTest::newRow("NaN discriminant gives 0")
        << std::numeric_limits<double>::quiet_NaN() << 1.0 << 1.0 << 1.0 << 1.0 << 2.0 << 1.0 << 0.0f;
}

void NumericHelpersTest::solveCubicFindsTheRootOnTheSegment()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, d);
    QFETCH(double, y0);
    QFETCH(double, y1);
    QFETCH(double, v);
    QFETCH(float, expected);
    // The roots come from cube roots and cosines: allow a few more units in the last place.
    const float value = solveCubic(a, b, c, d, y0, y1, v);
    // Nine significant digits are enough to tell any two different floats apart, so the message
    // shows even a difference in the last place.
    QVERIFY2(
        readertest::floatsClose(value, expected, 8),
        qPrintable(
            QStringLiteral("actual %1, expected %2").arg(double(value), 0, 'g', 9).arg(double(expected), 0, 'g', 9)));
}

// The test class is defined in this source file, so the moc output has to be included here, after
// the full class definition.
READER_CORE_TEST_MAIN(NumericHelpersTest)
#include "tst_profunc.moc"
