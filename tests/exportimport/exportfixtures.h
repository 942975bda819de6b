/*
 * Builds a card of test results from a short spec, writes it with a curve to the database, and
 * clears stored rows again, so that a test chooses only the values it cares about. store() is the
 * usual entry: it lets card() fill each result slot and fillCurve() the curve, then hands both to
 * SqlOperation. The database must be open before store(), removeSampleData() or clearTests() runs.
 */
#pragma once

#include "core/testrecord.h"
#include "core/textcodec.h"
#include "database/sqloperation.h"

#include <QString>
#include <QStringList>

#include <array>

// Stored tests for the export tests, written through SqlOperation::addTestRecord as the test road stores them.
namespace exportfixtures {

using Card = std::array<TestRecordStruct, kResultsPerCard>;

struct TestSpec
{
    QString sampleId;
    QString cardName = QStringLiteral("CRP 快速");
    QString testTime = QStringLiteral("2025-11-03 10:20:30");
    int lines = 1;
    uint8_t summary = kSummaryNegative; // PetType and isPositive
    uint8_t cardType = 0;
    QString concentration = QStringLiteral("3.25");
    QString unit = QStringLiteral("mg/L");
    uint8_t dispIndex = 0; // every line's display flags (kDispNo... bits)
    QString comment = QStringLiteral("ok");
    QString annotation = QStringLiteral("Original");
};

inline Card card(const TestSpec &spec)
{
    Card results;
    for (int i = 0; i < kResultsPerCard; ++i) {
        TestRecordStruct &r = results[std::size_t(i)];
        r.ItemID = 12;
        QStringToGBK(spec.sampleId, r.SampleID);
        QStringToUtf8(spec.cardName, r.CardName);
        r.TestTime = spec.testTime;
        // Every slot of the card is filled whatever the line count; RetNum and RetValid say how
        // many of them count.
        r.RetNum = uint8_t(spec.lines);
        for (int p = 0; p < kLinePositions; ++p)
            r.CTRealPos[p] = uint16_t(60 + 40 * p);
        r.CTValue[0] = 4000000000u; // beyond int32: exported unsigned
        r.CardType = spec.cardType;
        CustomerInfo &c = r.CusInfo;
        c.PetName = spec.cardName;
        c.OwnerName = QStringLiteral("Site ") + spec.sampleId;
        c.Tester = spec.sampleId;
        c.PetType = spec.summary;
        c.IDNumber = QStringLiteral("op-7");
        c.Nation = spec.annotation;
        c.Birth = QStringLiteral("SN-") + spec.sampleId;
        c.Address = spec.comment;
        ::TestResult &t = r.TestResult;
        QStringToGBK(QStringLiteral("Sub%1").arg(i + 1), t.ItemName);
        QStringToGBK(spec.unit, t.ItemUnit);
        // Verdicts alternate by slot: Sub1 is Negative, Sub2 Positive, Sub3 Negative.
        QStringToGBK(i % 2 ? QStringLiteral("Positive") : QStringLiteral("Negative"), t.JudgeResult);
        QStringToGBK(spec.concentration, t.Concentration);
        t.DispIndex = spec.dispIndex;
        // Multiples of 0.125 are exact in a float, so slot 2 holds exactly 2.125.
        t.NeedCaliValue = 0.125f + float(i);
        // With lines = 2, slots 0 and 1 are valid and the rest are not.
        t.RetValid = i < spec.lines ? 1 : 0;
    }
    return results;
}

// Points that tell the tests apart (the first test's start negative).
inline int32_t curvePoint(int32_t seed, int index)
{
    // Seed 1 starts at -500 and seed 2 at 500; each further index adds 3.
    return seed * 1000 - 1500 + 3 * index;
}

// Taking the array by reference makes the compiler reject a buffer of another length.
inline void fillCurve(int32_t (&curve)[kCurvePoints], int32_t seed)
{
    for (int i = 0; i < kCurvePoints; ++i)
        curve[i] = curvePoint(seed, i);
}

// Stores the test (at least one line; a test of 0 lines loses its lines afterwards); its id, -1 on failure.
inline int64_t store(const TestSpec &spec, int32_t curveSeed)
{
    TestSpec stored = spec;
    // Only the copy is raised to one line; the caller's spec still says 0, which triggers the
    // delete below.
    stored.lines = std::max(1, spec.lines);
    Card results = card(stored);
    int32_t curve[kCurvePoints];
    fillCurve(curve, curveSeed);
    int64_t id = -1;
    if (!SqlOperation::addTestRecord(results.data(), kResultsPerCard, 1, curve, id))
        return -1;
    // If this delete fails, -1 is returned although the test itself is already stored.
    if (spec.lines == 0 &&
        !SqlOperation::sqlQueryExec(QStringLiteral("delete from TestRecordEx where id = ?"), {qlonglong(id)}))
        return -1;
    return id;
}

inline bool removeSampleData(int64_t id)
{
    return SqlOperation::sqlQueryExec(QStringLiteral("delete from TestRecordAttach where id = ?"), {qlonglong(id)});
}

inline bool clearTests()
{
    // A table name cannot be a bound value, so it goes into the statement text. The first failure
    // ends the loop, with the tables before it already emptied.
    for (const char *table : {"TestRecord", "TestRecordEx", "TestRecordAttach", "TestRecordCurve"}) {
        if (!SqlOperation::sqlQueryExec(QStringLiteral("delete from %1").arg(QLatin1String(table))))
            return false;
    }
    return true;
}

} // namespace exportfixtures
