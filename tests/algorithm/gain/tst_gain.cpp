/*
 * Checks how a gain text such as "1.2;0.5/0.9" is parsed into factors and offsets, and how line
 * values move a result from its default curve to a switched one. The switching tests build a small
 * record, patch single bytes or floats where a rule needs an odd value, and pass it with six line
 * values through select(), which returns both the flag and the curve index. The last test takes
 * the other route, through the global running record and the global algorithm block.
 */
#include "calibrationbuilder.h"
#include "testroot.h"

#include "algorithm/algorithm.h"
#include "core/calibrationrecord.h"
#include "core/globals.h"

#include <QtTest>

#include <array>

using namespace calrecord;
using readertest::CalibrationBuilder;
using readertest::CalibrationCurve;
using readertest::CalibrationResult;

namespace {

constexpr float kKeep = 7.0f; // a caller's preset that the parser must leave alone
// Differs from the switched curves 3 to 6 of builder0408(), so an untouched index cannot be
// mistaken for a switch.
constexpr uint8_t kDefaultCurve = 2;

using Gains = QVector<float>;

// Line values C, T1, T2 and nothing on T3..T5.
std::array<float, kAlgLineValues> lines(float c, float t1, float t2 = 0.0f)
{
    return {c, t1, t2, 0.0f, 0.0f, 0.0f};
}

// 0x0408 result 0: ratio type 1 (T1/C); above 0.5 curve 3 (sample type 0) or 4 (sample type 1), above 1.0
// as well curve 5 or 6.
CalibrationBuilder builder0408()
{
    CalibrationResult r;
    r.caliMode = 1;
    r.curveIndex.fill(kDefaultCurve);
    // Positions are sample types: type 0 goes to 3 and then 5, type 1 to 4 and then 6. Types 2 and
    // 3 have thresholds of 0, which means no switching.
    r.switchedFirst = {3, 4, 0, 0};
    r.switchedSecond = {5, 6, 0, 0};
    r.switchThreshold1 = {0.5f, 0.5f, 0.0f, 0.0f};
    r.switchThreshold2 = {1.0f, 1.0f, 0.0f, 0.0f};
    CalibrationBuilder b(kLayout0408);
    b.card(0, 1, 4).subRevision(v84::kRepairedSubRevision);
    // The same result fills entries 0 to 3, so a test can ask for the first and the last one and
    // expect one answer.
    for (int i = 0; i < 4; ++i)
        b.result(i, r);
    return b;
}

// 0x0508 result 0: default curve 1 with ratio type 1 (T1/C); above 0.5 curve 3 (ratio type 3, T2/C), and
// when T2/C is above 0.5 as well, curve 7.
CalibrationResult result0508()
{
    CalibrationResult r;
    // The default is 1 here, not kDefaultCurve, so callers pass 1 as the incoming index. The first
    // test reads its ratio type from the curve entry that this index names.
    r.curveIndex.fill(1);
    r.switchedFirst.fill(3);
    r.switchedSecond.fill(7);
    r.switchThreshold1.fill(0.5f);
    r.switchThreshold2.fill(0.5f);
    return r;
}

// Curves 1 and 3 get a ratio type because the two tests read theirs from them: curve 1 for the
// first threshold, curve 3 for the second. Curve 7 is a final target, so its type does not matter.
CalibrationBuilder builder0508(const CalibrationResult &r = result0508())
{
    CalibrationBuilder b(kLayout0508);
    b.card(0, 1, 1).subRevision(1).result(0, r);
    CalibrationCurve first;
    first.caliMode = 1;
    CalibrationCurve switched;
    switched.caliMode = 3;
    b.curve(1, first).curve(3, switched);
    return b;
}

// The index is held as an int so that QCOMPARE can set it against the int test columns.
struct Selection
{
    bool set;
    int index;
};

Selection select(const CalibrationRecord &record, const std::array<float, kAlgLineValues> &values, int r, int s,
                 uint8_t incoming = kDefaultCurve)
{
    // selectGainIndex reads the incoming curve from this variable and overwrites it on a switch.
    // Without a switch the returned index must equal the incoming one.
    uint8_t index = incoming;
    const bool set = selectGainIndex(record, values.data(), uint8_t(r), uint8_t(s), &index);
    return {set, index};
}

} // namespace

// Qt Test runs the private slots; one whose name ends in _data supplies the rows of its namesake.
// As the class is declared in a .cpp file, the moc include at the end must stay.
class GainTest : public QObject
{
    Q_OBJECT

private slots:
    void parseCaliDataGainReadsFactorsAndOffsets_data();
    void parseCaliDataGainReadsFactorsAndOffsets();
    void parseCaliDataGainIgnoresNonPositiveCount();

    void layout0408SwitchesAtItsThresholds_data();
    void layout0408SwitchesAtItsThresholds();
    void layout0408TruncatesTheCLine();
    void layout0408KeepsDefaultOutsideItsTables();
    void layout0508SwitchesByTheCurvesRatioTypes_data();
    void layout0508SwitchesByTheCurvesRatioTypes();
    void layout0508WithoutSecondThresholdTakesLowNibble();
    void layout0508OverrideTypeFromSubRevision3_data();
    void layout0508OverrideTypeFromSubRevision3();
    void layout0508KeepsDefaultForCurveIndexPastTheEntries();
    void otherLayoutsKeepTheDefault();
    void globalOverloadReadsRunningRecordAndLineValues();
};

void GainTest::parseCaliDataGainReadsFactorsAndOffsets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<Gains>("factors");
    QTest::addColumn<Gains>("offsets");

    // Arrays of four elements preset to kKeep; count elements may be written.
    const float k = kKeep;
    // The count is an upper bound, not the number of entries: this text has two, so elements 2 and
    // 3 stay at 7 although 3 are allowed. The second entry has no offset and gets 0.
    QTest::newRow("factor;offset/factor") << "1.2;0.5/0.9" << 3 << Gains{1.2f, 0.9f, k, k} << Gains{0.5f, 0.0f, k, k};
    QTest::newRow("factor 0 becomes 1") << "0;3" << 4 << Gains{1.0f, k, k, k} << Gains{3.0f, k, k, k};
    // Empty text still counts as one empty entry, so element 0 becomes factor 1 and offset 0
    // instead of keeping its preset.
    QTest::newRow("empty text") << "" << 4 << Gains{1.0f, k, k, k} << Gains{0.0f, k, k, k};
    QTest::newRow("more entries than count")
        << "1.1/1.2/1.3/1.4" << 2 << Gains{1.1f, 1.2f, k, k} << Gains{0.0f, 0.0f, k, k};
    QTest::newRow("unparsable factor and offset")
        << "abc;xyz/2" << 4 << Gains{1.0f, 2.0f, k, k} << Gains{0.0f, 0.0f, k, k};
    // An offset may be negative, a factor may not: -1.5 is replaced by 1, while -0.25 is stored.
    QTest::newRow("negative factor, negative offset")
        << "-1.5;-0.25" << 4 << Gains{1.0f, k, k, k} << Gains{-0.25f, k, k, k};
    QTest::newRow("factor 0.00001 is below the floor")
        << "0.00001" << 1 << Gains{1.0f, k, k, k} << Gains{0.0f, k, k, k};
    // With the row before, this pins the floor for a factor: 0.00001 falls back to 1, 0.00002 is
    // kept.
    QTest::newRow("factor 0.00002 counts") << "0.00002" << 1 << Gains{0.00002f, k, k, k} << Gains{0.0f, k, k, k};
    QTest::newRow("exponent") << "1e-1;2.5e1" << 1 << Gains{0.1f, k, k, k} << Gains{25.0f, k, k, k};
    // Neither 1.5 nor 0.5 may come out. The expected 1 and 0 are also the fallbacks for text that
    // is no number.
    QTest::newRow("comma is no decimal point") << "1,5;0,5" << 1 << Gains{1.0f, k, k, k} << Gains{0.0f, k, k, k};
    // 1e50 fits a double but not a float, so it must end like nan and inf. The three entries all
    // fall back to 1 and 0, and the fourth element is left alone.
    QTest::newRow("non-finite numbers") << "nan;inf/inf;nan/1e50;-1e50" << 4 << Gains{1.0f, 1.0f, 1.0f, k}
                                        << Gains{0.0f, 0.0f, 0.0f, k};
    QTest::newRow("empty offset") << "1.05;" << 4 << Gains{1.05f, k, k, k} << Gains{0.0f, k, k, k};
    QTest::newRow("empty first entry") << "/1.3" << 4 << Gains{1.0f, 1.3f, k, k} << Gains{0.0f, 0.0f, k, k};
    QTest::newRow("trailing slash writes an empty entry")
        << "1.2/" << 4 << Gains{1.2f, 1.0f, k, k} << Gains{0.0f, 0.0f, k, k};
    // Everything after the first semicolon is the offset text; "1;5" is no number, so the offset
    // is 0 and not 1.
    QTest::newRow("a second semicolon spoils the offset")
        << "2;1;5" << 4 << Gains{2.0f, k, k, k} << Gains{0.0f, k, k, k};
}

void GainTest::parseCaliDataGainReadsFactorsAndOffsets()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(Gains, factors);
    QFETCH(Gains, offsets);
    // Four elements match the largest count in the rows, so the parser has room for it, and a
    // write beyond the expected entries shows as a lost 7.
    Gains k(4, kKeep);
    Gains b(4, kKeep);
    ReagentAlgorithm::ParseCaliDataGain(k.data(), b.data(), count, text);
    QCOMPARE(k, factors);
    QCOMPARE(b, offsets);
}

void GainTest::parseCaliDataGainIgnoresNonPositiveCount()
{
    float k = kKeep;
    float b = kKeep;
    // The text holds a valid entry, so a parser that ignored the count would turn the presets into
    // 2 and 3.
    ReagentAlgorithm::ParseCaliDataGain(&k, &b, 0, QStringLiteral("2;3"));
    ReagentAlgorithm::ParseCaliDataGain(&k, &b, -1, QStringLiteral("2;3"));
    QCOMPARE(k, kKeep);
    QCOMPARE(b, kKeep);
}

void GainTest::layout0408SwitchesAtItsThresholds_data()
{
    QTest::addColumn<float>("t1");
    QTest::addColumn<int>("sampleType");
    QTest::addColumn<bool>("set");
    QTest::addColumn<int>("index");

    // C = 100, so the ratio is T1 / 100.
    QTest::newRow("below the first") << 40.0f << 0 << false << int(kDefaultCurve);
    // 50 / 100 is exactly 0.5 in a float, so this row shows that the comparison is strict.
    QTest::newRow("equal to the first") << 50.0f << 0 << false << int(kDefaultCurve);
    QTest::newRow("above the first, type 0") << 80.0f << 0 << true << 3;
    QTest::newRow("above the first, type 1") << 80.0f << 1 << true << 4;
    // 100 / 100 is above 0.5 but not above 1.0, so the first switch stands and curve 5 is not
    // reached.
    QTest::newRow("equal to the second") << 100.0f << 0 << true << 3;
    QTest::newRow("above both, type 0") << 150.0f << 0 << true << 5;
    QTest::newRow("above both, type 1") << 150.0f << 1 << true << 6;
    QTest::newRow("sample type 2 has no thresholds") << 150.0f << 2 << false << int(kDefaultCurve);
}

void GainTest::layout0408SwitchesAtItsThresholds()
{
    QFETCH(float, t1);
    QFETCH(int, sampleType);
    QFETCH(bool, set);
    QFETCH(int, index);
    const CalibrationRecord record = builder0408().record();
    for (int r : {0, 3}) {
        const Selection got = select(record, lines(100.0f, t1), r, sampleType);
        QCOMPARE(got.set, set);
        QCOMPARE(got.index, index);
    }
}

void GainTest::layout0408TruncatesTheCLine()
{
    // C 100.9 counts as 100 (truncated) and T1 50.5 as 51 (rounded): 0.51 is above 0.505. Rounding C as well
    // would give 51 / 101, below it.
    const CalibrationRecord record = builder0408().setF32(v84::result(0) + v84::kResSwitchThresholds, 0.505f).record();
    const Selection got = select(record, lines(100.9f, 50.5f), 0, 0);
    QVERIFY(got.set);
    QCOMPARE(got.index, 3);
}

void GainTest::layout0408KeepsDefaultOutsideItsTables()
{
    // No first threshold.
    CalibrationRecord record = builder0408().setF32(v84::result(0) + v84::kResSwitchThresholds, 0.0f).record();
    // A threshold of 0 turns switching off. Taken as a plain number, it would let the ratio 1.5
    // through.
    QCOMPARE(select(record, lines(100.0f, 150.0f), 0, 0).set, false);
    // No second threshold: above the first is enough.
    record = builder0408().setF32(v84::result(0) + v84::kResSwitchThresholds + 4, 0.0f).record();
    // The float 4 bytes after the first threshold is the second one of the same sample type. With
    // it unset, the ratio 1.5 stops at curve 3 instead of 5.
    QCOMPARE(select(record, lines(100.0f, 150.0f), 0, 0).index, 3);
    // A switched index of 12 names no curve entry.
    record = builder0408().setU8(v84::result(0) + v84::kResSwitchedIndex, 0x4C).record();
    // In 0x4C the low nibble 12 belongs to sample type 0 and the high nibble 4 to sample type 1.
    // One patched byte thus spoils type 0 and leaves type 1 working, as the check with sample type
    // 1 shows.
    Selection got = select(record, lines(100.0f, 80.0f), 0, 0);
    QCOMPARE(got.set, false);
    QCOMPARE(got.index, int(kDefaultCurve));
    QCOMPARE(select(record, lines(100.0f, 80.0f), 0, 1).index, 4);
    // A result index past the fifteen entries.
    got = select(builder0408().record(), lines(100.0f, 150.0f), v84::kResultCapacity, 0);
    QCOMPARE(got.set, false);
    QCOMPARE(got.index, int(kDefaultCurve));
}

void GainTest::layout0508SwitchesByTheCurvesRatioTypes_data()
{
    QTest::addColumn<float>("t1");
    QTest::addColumn<float>("t2");
    QTest::addColumn<int>("sampleType");
    QTest::addColumn<bool>("set");
    QTest::addColumn<int>("index");

    // C = 100: the first test is T1/C (curve 1), the second T2/C (curve 3, the low nibble).
    QTest::newRow("T1/C not above") << 50.0f << 90.0f << 0 << false << 1;
    // 60 / 100 moves the result to curve 3. That curve's ratio type then gives 40 / 100, which is
    // not above 0.5, so curve 3 stands.
    QTest::newRow("T1/C above, T2/C not") << 60.0f << 40.0f << 0 << true << 3;
    QTest::newRow("both above") << 60.0f << 60.0f << 0 << true << 7;
    QTest::newRow("both above, sample type 3") << 60.0f << 60.0f << 3 << true << 7;
    // The thresholds cover sample types 0 to 3. Type 4 must be refused although both ratios would
    // pass.
    QTest::newRow("sample type 4 has no thresholds") << 60.0f << 60.0f << 4 << false << 1;
}

void GainTest::layout0508SwitchesByTheCurvesRatioTypes()
{
    QFETCH(float, t1);
    QFETCH(float, t2);
    QFETCH(int, sampleType);
    QFETCH(bool, set);
    QFETCH(int, index);
    const Selection got = select(builder0508().record(), lines(100.0f, t1, t2), 0, sampleType, 1);
    QCOMPARE(got.set, set);
    QCOMPARE(got.index, index);
}

void GainTest::layout0508WithoutSecondThresholdTakesLowNibble()
{
    CalibrationResult r = result0508();
    r.switchThreshold2.fill(0.0f);
    // T2/C is 0.99 and would pass a threshold of 0.5. With the threshold at 0 there is no second
    // test, so the answer is 3 and not 7.
    const Selection got = select(builder0508(r).record(), lines(100.0f, 60.0f, 99.0f), 0, 0, 1);
    QVERIFY(got.set);
    QCOMPARE(got.index, 3);
}

void GainTest::layout0508OverrideTypeFromSubRevision3_data()
{
    QTest::addColumn<int>("subRevision");
    QTest::addColumn<int>("overrideType");
    QTest::addColumn<int>("index");

    // T1 = 60, T2 = 40, C = 100: by the curves' types the first test passes (0.6) and the second fails
    // (0.4), giving 3; by type 4 (T1/T2 = 1.5) both pass, giving 7.
    QTest::newRow("sub-revision 3 with type 4") << 3 << 4 << 7;
    // The record holds the override here too, but the sub-revision decides whether it is read.
    QTest::newRow("sub-revision 2 ignores it") << 2 << 4 << 3;
    QTest::newRow("sub-revision 3, 0xFF is none") << 3 << int(kThresholdTypeNone) << 3;
}

void GainTest::layout0508OverrideTypeFromSubRevision3()
{
    QFETCH(int, subRevision);
    QFETCH(int, overrideType);
    QFETCH(int, index);
    CalibrationResult r = result0508();
    r.switchRatioType = overrideType;
    // This second subRevision() call replaces the 1 set by builder0508().
    const CalibrationRecord record = builder0508(r).subRevision(subRevision).record();
    const Selection got = select(record, lines(100.0f, 60.0f, 40.0f), 0, 0, 1);
    QVERIFY(got.set);
    QCOMPARE(got.index, index);
}

void GainTest::layout0508KeepsDefaultForCurveIndexPastTheEntries()
{
    // An incoming index of 12 has no curve entry to take the ratio type from.
    Selection got = select(builder0508().record(), lines(100.0f, 60.0f, 60.0f), 0, 0, 12);
    // The incoming 12 comes back as it was, so a false result does not mean that the index names a
    // curve.
    QCOMPARE(got.set, false);
    QCOMPARE(got.index, 12);
    // With a ratio-type override no curve entry is needed.
    CalibrationResult r = result0508();
    r.switchRatioType = 1;
    // Type 1 now serves both tests: T1/C is 0.6 and above both thresholds, so curve 7 is reached
    // although T2/C is 0.4.
    got = select(builder0508(r).subRevision(3).record(), lines(100.0f, 60.0f, 40.0f), 0, 0, 12);
    QVERIFY(got.set);
    QCOMPARE(got.index, 7);
    // A low nibble of 11 cannot give the second test its ratio type; a high nibble of 13 names no entry.
    got = select(builder0508().setU8(v85::result(0) + v85::kResSwitchedIndex, 0x7B).record(),
                 lines(100.0f, 60.0f, 60.0f), 0, 0, 1);
    QCOMPARE(got.set, false);
    QCOMPARE(got.index, 1);
    // The first switch, to curve 3, would be valid here, yet a bad second curve cancels it too:
    // the index stays 1 and does not stop at 3.
    got = select(builder0508().setU8(v85::result(0) + v85::kResSwitchedIndex, 0xD3).record(),
                 lines(100.0f, 60.0f, 60.0f), 0, 0, 1);
    QCOMPARE(got.set, false);
    QCOMPARE(got.index, 1);
    // A result index past the ten entries.
    got = select(builder0508().record(), lines(100.0f, 60.0f, 60.0f), v85::kResultCapacity, 0, 1);
    QCOMPARE(got.set, false);
}

void GainTest::otherLayoutsKeepTheDefault()
{
    const Selection got = select(CalibrationBuilder::typical(kLayout0308).record(), lines(100.0f, 150.0f), 0, 0);
    QCOMPARE(got.set, false);
    QCOMPARE(got.index, int(kDefaultCurve));
}

void GainTest::globalOverloadReadsRunningRecordAndLineValues()
{
    const QByteArray bytes = builder0508().bytes();
    CalibrationLoadStatus status;
    // The overload without a record reads g_EntireParamsOut, so the bytes must be loaded before
    // the call.
    QVERIFY2(g_EntireParamsOut.setCalibrationStruct(bytes, true, &status), qPrintable(status.message));
    const auto values = lines(100.0f, 60.0f, 60.0f);
    std::copy(values.begin(), values.end(), g_AlgParams.fValue);
    uint8_t index = 1;
    QVERIFY(selectGainIndex(0, 0, &index));
    QCOMPARE(index, uint8_t(7));

    // Element 2 is T2, and 10 / 100 fails the second test. The index has to be set back to 1
    // because the call before left 7 in it.
    g_AlgParams.fValue[2] = 10.0f;
    index = 1;
    QVERIFY(selectGainIndex(0, 0, &index));
    QCOMPARE(index, uint8_t(3));
}

READER_CORE_TEST_MAIN(GainTest)
#include "tst_gain.moc"
