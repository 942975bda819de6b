/*
 * Tests the class coding of a calibrated value, the line forms of the curves and the rewriting of
 * middle calibration points in a 0x0308 record. The class and line tests fill the global block
 * g_AlgParams and the global class names, then call the functions that read them; init() resets
 * those globals before each test. The record tests build a CalibrationRecord, keep an untouched
 * copy, run prepareCurveBounds() on the other and compare the two, so that bytes meant to stay are
 * checked as well as the new points.
 */
#include "calibrationbuilder.h"
#include "floatcompare.h"
#include "testroot.h"

#include "algorithm/alg_paramsstruct.h"
#include "algorithm/algorithm_profunc.h"
#include "core/calibrationrecord.h"
#include "core/globals.h"

#include <QtTest>

#include <array>

using namespace calrecord;
using readertest::CalibrationBuilder;
using readertest::CalibrationParameter;

namespace {

const QStringList kSevenNames{QStringLiteral("N0"), QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N3"),
                              QStringLiteral("N4"), QStringLiteral("N5"), QStringLiteral("N6")};

// Writes the whole row: places past the end of the list become empty strings. An empty name ends
// the classes in checkCaliRange(), so a name left over from init() would add classes to a test
// that asks for only two or three.
void setClassNames(int row, const QStringList &names)
{
    for (int j = 0; j < kResultNamesPerLine; ++j)
        g_CurResultNames[row][j] = j < names.size() ? names.at(j) : QString();
}

// Result i of `params` with class limits, one mode for all six, and decimals.
void setRange(Alg_ParamsStruct &params, int i, const std::array<float, kAlgRangeLimits> &limits, uint8_t mode,
              uint8_t decimals)
{
    for (int k = 0; k < kAlgRangeLimits; ++k) {
        params.fRangeLimit[i][k] = limits[std::size_t(k)];
        params.nRangeMode[i][k] = mode;
    }
    params.nRangeDecimals[i] = decimals;
}

// The y values start at 100, away from what the curves in these tests give at these x, so a point
// that was rewritten can be told from one that was kept.
CalibrationParameter entryWithPoints(int points, const std::array<float, 4> &coef, float high = 10.0f)
{
    CalibrationParameter p;
    p.curveCoef = coef;
    p.reportHigh = high;
    // Five points give x = 0.5, 1, 1.5, 2, 2.5 and y = 100, 101, 102, 103, 104; no points leave
    // both lists empty.
    for (int j = 0; j < points; ++j) {
        p.x.push_back(0.5f * float(j + 1));
        p.y.push_back(100.0f + float(j));
    }
    return p;
}

// Points are consecutive 32-bit floats inside an entry, so point 2 lies 8 bytes after point 0. The
// entry and point numbers are not checked here.
float caliX(const CalibrationRecord &record, int entry, int point)
{
    return record.f32(v83::entry(entry) + v83::kEntryCaliX + 4 * point);
}

float caliY(const CalibrationRecord &record, int entry, int point)
{
    return record.f32(v83::entry(entry) + v83::kEntryCaliY + 4 * point);
}

// In the order A, B, C, D.
const std::array<float, 4> kCoef4PL{2.5f, 1.8f, 12.0f, 0.05f};

using RangeLimits = std::array<float, kAlgRangeLimits>;

} // namespace

// Lets the limits travel through QTest::addColumn and QFETCH. The macro takes one argument, so the
// array type needs an alias without a comma, and it has to stand at global scope, after the
// unnamed namespace.
Q_DECLARE_METATYPE(RangeLimits)

class AlgParamsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void moduleStateStartsWithNoDoubleTLine();
    void classCodesMapBothWays();
    void checkCaliRangePlacesValueInItsClass_data();
    void checkCaliRangePlacesValueInItsClass();
    void checkCaliRangeEndsClassesAtMissingName();
    void checkCaliRangeComparesAtTheResultsDecimals();
    void checkCaliRangeTakesNamesOfItsRowOnlyWhenAsked();
    void checkCaliRangeRefusesResultOutsideBlock();
    void lineFormsLoadTheResultsCoefficients();
    void logisticLineFallsBackToHighReportingLimit();
    void lineFormsIgnoreResultOutsideBlock();
    void prepareCurveBoundsPutsMiddlePointsOnTheCurve_data();
    void prepareCurveBoundsPutsMiddlePointsOnTheCurve();
    void prepareCurveBoundsLogisticFallsBackToEntryHighLimit();
    void prepareCurveBoundsLeavesOtherMethodsAndLayouts_data();
    void prepareCurveBoundsLeavesOtherMethodsAndLayouts();
    void prepareCurveBoundsStaysInsideTheParameterEntries();
};

// Qt Test calls this before each test function and again before each data row, so a row cannot see
// the limits or coefficients of the row before. With g_bLineResultNames false the names of row 0
// serve every result.
void AlgParamsTest::init()
{
    g_AlgParams = Alg_ParamsStruct{};
    g_AlgLineCoef = AlgLineCoefficients{};
    g_bLineResultNames = false;
    for (int row = 0; row < kResultsPerCard; ++row)
        setClassNames(row, kSevenNames);
}

// init() leaves these two globals alone, so what is compared here is the state the module itself
// starts with.
void AlgParamsTest::moduleStateStartsWithNoDoubleTLine()
{
    QCOMPARE(g_nDoubleTLine, kNoDoubleTLine);
    QVERIFY(!Double_T_Flag);
}

void AlgParamsTest::classCodesMapBothWays()
{
    // Indexed by class, from at or below the first limit (code 7) to above the last (code 8). The
    // codes do not rise with the class, so they cannot be compared to order two results.
    const uint8_t codes[linestatus::kClassCount] = {7, 0, 4, 5, 1, 6, 8};
    for (int j = 0; j < linestatus::kClassCount; ++j) {
        QCOMPARE(linestatus::codeOfClass(j), codes[j]);
        QCOMPARE(linestatus::classOfCode(codes[j]), j);
    }
    // Codes that belong to no class must not be mapped to a neighbouring one.
    for (int code : {2, 3, 9, 10, 254, 255})
        QCOMPARE(linestatus::classOfCode(code), linestatus::kNoClass);
}

void AlgParamsTest::checkCaliRangePlacesValueInItsClass_data()
{
    QTest::addColumn<RangeLimits>("limits");
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("code");

    // Mode 0 takes a value into the class when it is at most the limit, mode 1 only when it is
    // below. The first limit that holds decides: 2.5 fails 1 and 2 and passes 3, so it is class 2,
    // code 4.
    const RangeLimits rising{1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f};
    QTest::newRow("below the first") << rising << 0 << 0.5f << 7;
    QTest::newRow("at the first, at most") << rising << 0 << 1.0f << 7;
    QTest::newRow("class 1") << rising << 0 << 1.5f << 0;
    QTest::newRow("class 2") << rising << 0 << 2.5f << 4;
    QTest::newRow("class 3") << rising << 0 << 3.5f << 5;
    QTest::newRow("class 4") << rising << 0 << 4.5f << 1;
    QTest::newRow("class 5") << rising << 0 << 5.5f << 6;
    QTest::newRow("above the last") << rising << 0 << 6.5f << 8;
    // 1.0 is not below 1.0, so the first limit fails and the second one takes the value: class 1,
    // code 0.
    QTest::newRow("at the first, below") << rising << 1 << 1.0f << 0;
    QTest::newRow("at the last, below") << rising << 1 << 6.0f << 8;
    // A mode other than 0 and 1 never matches its limit, so even 0.5 falls through all six into
    // the last class.
    QTest::newRow("skipped modes") << rising << 2 << 0.5f << 8;

    // Equal limits do not count as decreasing, so a block without limits still sorts: 0 and
    // negative values meet the first limit, and a positive value meets none.
    const RangeLimits zero{};
    QTest::newRow("all limits 0, value 0") << zero << 0 << 0.0f << 7;
    QTest::newRow("all limits 0, negative") << zero << 0 << -3.0f << 7;
    QTest::newRow("all limits 0, positive") << zero << 0 << 0.1f << 8;

    // Limits that decrease end the classes at the first decrease.
    QTest::newRow("decreasing limits") << RangeLimits{1.0f, 2.0f, 1.5f, 4.0f, 5.0f, 6.0f} << 0 << 10.0f << 4;
}

void AlgParamsTest::checkCaliRangePlacesValueInItsClass()
{
    QFETCH(RangeLimits, limits);
    QFETCH(int, mode);
    QFETCH(float, value);
    QFETCH(int, code);
    // Four decimals leave the values of the table as they are, so only limits and modes decide.
    // Result 1 is used so that an index fixed at 0 would be noticed.
    setRange(g_AlgParams, 1, limits, uint8_t(mode), 4);
    QCOMPARE(checkCaliRange(1, value), code);
    // The overload on an explicit block reads that block only.
    Alg_ParamsStruct copy = g_AlgParams;
    // With the global block zeroed, an overload that still read it would see six limits of 0 and
    // return 8 for a value such as 2.5 instead of 4.
    g_AlgParams = Alg_ParamsStruct{};
    QCOMPARE(checkCaliRange(copy, 1, value), code);
}

void AlgParamsTest::checkCaliRangeEndsClassesAtMissingName()
{
    setRange(g_AlgParams, 0, {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f}, kRangeModeAtMost, 4);
    // Two names leave two classes, and only the first limit separates them: 100 is above all six
    // limits but stays in class 1, code 0.
    setClassNames(0, {QStringLiteral("Negative"), QStringLiteral("Positive")});
    QCOMPARE(checkCaliRange(0, 0.5f), 7);
    QCOMPARE(checkCaliRange(0, 1.5f), 0);
    QCOMPARE(checkCaliRange(0, 100.0f), 0);

    // A third name brings the second limit into use, and everything above 2 goes to class 2, code
    // 4.
    setClassNames(0, {QStringLiteral("Negative"), QStringLiteral("Weak"), QStringLiteral("Positive")});
    QCOMPARE(checkCaliRange(0, 1.5f), 0);
    QCOMPARE(checkCaliRange(0, 100.0f), 4);
}

void AlgParamsTest::checkCaliRangeComparesAtTheResultsDecimals()
{
    // 1.04 to one decimal is 1.0, within "at most 1.0"; to two decimals it is above.
    setRange(g_AlgParams, 2, {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f}, kRangeModeAtMost, 1);
    QCOMPARE(checkCaliRange(2, 1.04f), 7);
    g_AlgParams.nRangeDecimals[2] = 2;
    QCOMPARE(checkCaliRange(2, 1.04f), 0);
}

void AlgParamsTest::checkCaliRangeTakesNamesOfItsRowOnlyWhenAsked()
{
    setRange(g_AlgParams, 3, {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f}, kRangeModeAtMost, 4);
    setClassNames(3, {QStringLiteral("Negative"), QStringLiteral("Positive")});
    g_bLineResultNames = false; // row 0 has seven names
    // Seven names let 4.5 reach class 4, code 1. With the two names of its own row it stops at
    // class 1, code 0.
    QCOMPARE(checkCaliRange(3, 4.5f), 1);
    g_bLineResultNames = true; // row 3 has two
    QCOMPARE(checkCaliRange(3, 4.5f), 0);
}

// One below and one past the valid indexes: the index has to be checked before limits or names are
// read, and the answer is a status, not a class code.
void AlgParamsTest::checkCaliRangeRefusesResultOutsideBlock()
{
    QCOMPARE(checkCaliRange(-1, 1.0f), int(linestatus::kNoCalibration));
    QCOMPARE(checkCaliRange(kAlgResults, 1.0f), int(linestatus::kNoCalibration));
}

// A line form first copies the four coefficients of the result from the block into g_AlgLineCoef
// and then evaluates the plain curve with them, so it must agree with a direct call.
void AlgParamsTest::lineFormsLoadTheResultsCoefficients()
{
    for (int k = 0; k < 4; ++k)
        g_AlgParams.fCurveCoef[3][k] = kCoef4PL[std::size_t(k)];
    READER_COMPARE_FLOAT(calc4PLLine(3, 3.0f), calc4PL(kCoef4PL.data(), 3.0f));
    QCOMPARE(g_AlgLineCoef.A[3], 2.5f);
    QCOMPARE(g_AlgLineCoef.B[3], 1.8f);
    QCOMPARE(g_AlgLineCoef.C[3], 12.0f);
    QCOMPARE(g_AlgLineCoef.D[3], 0.05f);
    // Only the column of the requested result is loaded; its neighbour keeps the 0 from init().
    QCOMPARE(g_AlgLineCoef.A[2], 0.0f);
    READER_COMPARE_FLOAT(calc4PLInverseLine(3, 1.25f), calc4PLInverse(kCoef4PL.data(), 1.25f));

    // Each call loads afresh: a changed block row is seen at once.
    g_AlgParams.fCurveCoef[3][0] = 5.0f;
    const float changed[4] = {5.0f, 1.8f, 12.0f, 0.05f};
    READER_COMPARE_FLOAT(calc4PLLine(3, 3.0f), calc4PL(changed, 3.0f));
    QCOMPARE(g_AlgLineCoef.A[3], 5.0f);
}

void AlgParamsTest::logisticLineFallsBackToHighReportingLimit()
{
    const float coef[4] = {3.0f, -1.0f, 0.5f, 1.0f}; // 1 + B * 1^D = 0 at x = 1
    for (int k = 0; k < 4; ++k)
        g_AlgParams.fCurveCoef[2][k] = coef[k];
    // At the pole the value is the high reporting limit plus 1, here 40 + 1 = 41.
    g_AlgParams.fReportRange[2][1] = 40.0f;
    QCOMPARE(calcLogisticLine(2, 1.0f), 41.0f);
    // At x = 2 the denominator is 1 - 2 = -1, so the curve has a value and the fallback passed as
    // 0 plays no part.
    QCOMPARE(calcLogisticLine(2, 2.0f), calcLogistic(coef, 2.0f, 0.0f));
}

void AlgParamsTest::lineFormsIgnoreResultOutsideBlock()
{
    // Every result gets a nonzero A, so a load that clamped a bad index to a valid result would
    // leave a 7 in g_AlgLineCoef.
    for (int i = 0; i < kAlgResults; ++i)
        g_AlgParams.fCurveCoef[i][0] = 7.0f;
    loadLineCoefficients(kAlgResults);
    loadLineCoefficients(-1);
    QCOMPARE(calc4PLLine(kAlgResults, 1.0f), 0.0f);
    QCOMPARE(calc4PLInverseLine(-1, 1.0f), 0.0f);
    QCOMPARE(calcLogisticLine(99, 1.0f), 0.0f);
    for (int i = 0; i < kAlgResults; ++i)
        QCOMPARE(g_AlgLineCoef.A[std::size_t(i)], 0.0f);
}

void AlgParamsTest::prepareCurveBoundsPutsMiddlePointsOnTheCurve_data()
{
    QTest::addColumn<int>("method");
    QTest::newRow("4PL") << int(kMethodPiecewise4PL);
    QTest::newRow("4PL inverse") << int(kMethodPiecewise4PLInverse);
    QTest::newRow("logistic") << int(kMethodPiecewiseLogistic);
}

void AlgParamsTest::prepareCurveBoundsPutsMiddlePointsOnTheCurve()
{
    QFETCH(int, method);
    // Two results, two sample types: entries 0..3. Five points (middle pair 2, 3), four points (1, 2), none.
    const std::array<float, 4> logisticCoef{3.2f, 0.75f, 0.1f, 1.3f};
    const std::array<float, 4> coef = method == kMethodPiecewiseLogistic ? logisticCoef : kCoef4PL;
    CalibrationBuilder builder(kLayout0308);
    builder.caliMethod(method).card(0, 1, 2).sampleType(1, 1);
    builder.parameter(0, 0, entryWithPoints(5, coef));
    builder.parameter(0, 1, entryWithPoints(4, coef));
    builder.parameter(1, 0, entryWithPoints(0, coef));
    builder.parameter(1, 1, entryWithPoints(1, coef));
    const CalibrationRecord before = builder.record();
    // The checksum holds before the change, so the check at the end shows that the rewriting
    // renewed it.
    QVERIFY(before.checksumValid());
    CalibrationRecord record = before;

    QVERIFY(prepareCurveBounds(record));

    auto curve = [&](float x) {
        switch (method) {
        case kMethodPiecewise4PL:
            return calc4PL(coef.data(), x);
        case kMethodPiecewise4PLInverse:
            return calc4PLInverse(coef.data(), x);
        default:
            // 10 is the high reporting limit entryWithPoints() gives by default, the fallback
            // value of these entries.
            return calcLogistic(coef.data(), x, 10.0f);
        }
    };
    const struct
    {
        int entry;
        // The lower middle point is (n - 1) / 2 in whole numbers: 5 points give 2, 4 give 1, and 1
        // gives 0, where point 1 is rewritten too although it lies past the count.
        int first; // the lower middle point; -1: nothing replaced
    } expectations[] = {{0, 2}, {1, 1}, {2, -1}, {3, 0}};
    for (const auto &e : expectations) {
        for (int p = 0; p < kCaliPoints; ++p) {
            const bool replaced = e.first >= 0 && (p == e.first || p == e.first + 1);
            // x may be read from the changed record because only y is rewritten. The loop covers
            // every stored place, not just the counted points, so a stray write shows.
            const float expected = replaced ? curve(caliX(record, e.entry, p)) : caliY(before, e.entry, p);
            QVERIFY2(readertest::floatsClose(caliY(record, e.entry, p), expected),
                     qPrintable(QStringLiteral("entry %1 point %2").arg(e.entry).arg(p)));
        }
    }
    QVERIFY(record.checksumValid());
}

void AlgParamsTest::prepareCurveBoundsLogisticFallsBackToEntryHighLimit()
{
    // x[1] = 1 makes 1 + B * x^D vanish: the value is the entry's high reporting limit plus 1.
    CalibrationParameter p = entryWithPoints(2, {3.0f, -1.0f, 0.5f, 1.0f}, 25.0f);
    p.x = {0.5f, 1.0f};
    CalibrationRecord record =
        CalibrationBuilder(kLayout0308).caliMethod(kMethodPiecewiseLogistic).card(0, 1, 1).parameter(0, 0, p).record();
    QVERIFY(prepareCurveBounds(record));
    // Two points have the middle pair 0 and 1, so the point at the pole is one of those rewritten:
    // 25 + 1 = 26.
    QCOMPARE(caliY(record, 0, 1), 26.0f);
}

void AlgParamsTest::prepareCurveBoundsLeavesOtherMethodsAndLayouts_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("method");
    QTest::newRow("0x0308, linear method") << int(kLayout0308) << 0;
    QTest::newRow("0x0308, method 11") << int(kLayout0308) << 11;
    QTest::newRow("0x0408 with 8 at the 0x0308 method byte") << int(kLayout0408) << 8;
    QTest::newRow("0x0508 with 8 at the 0x0308 method byte") << int(kLayout0508) << 8;
}

void AlgParamsTest::prepareCurveBoundsLeavesOtherMethodsAndLayouts()
{
    QFETCH(int, layout);
    QFETCH(int, method);
    // setU8 writes the method at the 0x0308 offset whatever the layout is, so looking at that byte
    // before the layout would take these records for piecewise ones.
    CalibrationRecord record = CalibrationBuilder::typical(uint16_t(layout))
                                   .caliMethod(method)
                                   .setU8(v83::kCaliMethod, uint8_t(method))
                                   .record();
    const CalibrationRecord before = record;
    // False tells the caller that nothing was rewritten, and the bytes, checksum included, must
    // bear that out.
    QVERIFY(!prepareCurveBounds(record));
    QVERIFY(record.bytes() == before.bytes());
}

void AlgParamsTest::prepareCurveBoundsStaysInsideTheParameterEntries()
{
    // Seven results of three sample types claim 21 entries; the record has twelve. Entry 11 claims 40
    // points and is taken as sixteen: middle pair 7, 8.
    CalibrationBuilder builder(kLayout0308);
    builder.caliMethod(kMethodPiecewise4PL).card(0, 1, 7).sampleType(2, 1);
    CalibrationParameter big = entryWithPoints(16, kCoef4PL);
    big.pointCount = 40;
    builder.parameter(3, 2, big);
    // Nonzero data outside the entries, to be found unchanged afterwards.
    builder.cMin(55).ctPositions({100, 200, 0, 0, 0, 0});
    // Where a thirteenth entry would keep its point count and coefficients A and C, so that a reader past
    // the table would rewrite bytes there.
    const int thirteenth = v83::entry(v83::kEntryCount);
    builder.setU8(thirteenth + v83::kEntryPointCount, 4)
        .setF32(thirteenth + v83::kEntryCurveCoef, 2.0f)
        .setF32(thirteenth + v83::kEntryCurveCoef + 8, 1.0f);
    const CalibrationRecord before = builder.record();
    CalibrationRecord record = before;

    QVERIFY(prepareCurveBounds(record));

    READER_COMPARE_FLOAT(caliY(record, 11, 7), calc4PL(kCoef4PL.data(), caliX(record, 11, 7)));
    READER_COMPARE_FLOAT(caliY(record, 11, 8), calc4PL(kCoef4PL.data(), caliX(record, 11, 8)));
    QCOMPARE(caliY(record, 11, 6), caliY(before, 11, 6));
    const int afterEntries = v83::entry(v83::kEntryCount);
    // The comparison stops before the checksum, which has to differ once points have been
    // rewritten.
    QVERIFY(std::equal(record.bytes().begin() + afterEntries, record.bytes().begin() + kChecksumOffset,
                       before.bytes().begin() + afterEntries));
    QCOMPARE(record.i32(v83::kCMin), 55);
}

READER_CORE_TEST_MAIN(AlgParamsTest)
#include "tst_algparams.moc"
