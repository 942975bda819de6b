#pragma once

#include "core/testrecord.h"
#include "core/textcodec.h"
#include "database/sqloperation.h"

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <array>

// Test records as the test engine fills them, and small readers of the tables, for the record tests.
namespace recordfixtures {

using Card = std::array<TestRecordStruct, kResultsPerCard>;
using Curve = int32_t[kCurvePoints];

// One result slot of a measured card; every field set, line-specific ones from `line`.
inline TestRecordStruct resultSlot(const QString &sampleId, int line)
{
    TestRecordStruct r;
    r.ItemID = 12;
    r.BatchID = 7;
    r.BatchYear = 25;
    r.BatchMonth = 3;
    QStringToGBK(QStringLiteral("B25'03"), r.BatchStr);
    QStringToGBK(sampleId, r.SampleID);
    QStringToGBK(QStringLiteral("serum"), r.SampleName);
    QStringToUtf8(QStringLiteral("CRP 快速"), r.CardName);
    r.TestTime = QStringLiteral("2025-11-03 10:20:30");
    r.RetNum = 3;
    r.ItemLineNum = 2;
    for (int i = 0; i < kLinePositions; ++i) {
        r.CTPos[i] = uint16_t(100 + i);
        r.CTRealPos[i] = uint16_t(102 + i);
        r.CTValue[i] = 1000u * uint32_t(i + 1);
    }
    r.CTValue[5] = 3000000000u; // beyond int32: the stored integer keeps its 32 bits
    r.Uploaded = SqlOperation::kUploadWaiting;
    r.ChannelNum = 2;
    r.CardType = 0;
    r.HatchTime = 900;
    r.RecordEx[kRecordExSampleTypeIndex] = 4;
    r.RecordEx[31] = 0x5A;

    CustomerInfo &c = r.CusInfo;
    c.PetName = QStringLiteral("Bella");
    c.OwnerName = QStringLiteral("O'Neil");
    c.Tester = sampleId;
    c.Weight = 3.5f;
    c.PetType = kSummaryPositive;
    c.Gender = 2;
    c.Age = 7;
    c.AgeUnit = 1;
    c.IDNumber = QStringLiteral("op-7");
    c.Nation = QStringLiteral("Original");
    c.Birth = QStringLiteral("QR:xyz");
    c.Address = QStringLiteral("a comment");
    c.SampleName = QStringLiteral("milk");
    c.Department = QStringLiteral("lab 2");
    c.SampleSource = QStringLiteral("farm");
    c.SampleAddr = QStringLiteral("shed 4");
    c.PlaceOfOrigin = QStringLiteral("north");
    c.SampleNum = 44;

    ::TestResult &t = r.TestResult;
    QStringToGBK(QStringLiteral("T%1").arg(line), t.ItemName);
    QStringToGBK(QStringLiteral("mg/L"), t.ItemUnit);
    QStringToGBK(QStringLiteral("Positive"), t.JudgeResult);
    t.Range = QStringLiteral("0-10");
    QStringToGBK(QStringLiteral("%1.5").arg(10 + line), t.Concentration);
    t.NeedCaliValue = 1.5f;
    t.fResultDensity = 10.5f + float(line);
    t.BoundLvalue = 0.5f;
    t.BoundHvalue = 100.0f;
    t.NormalLvalue = 0.0f;
    t.NormalHvalue = 10.0f;
    t.ItemIndex = uint8_t(line);
    t.bJudgeResult = 1;
    t.RetValid = 1;
    t.Radix = 2;
    t.DispIndex = 4;
    t.CaliMode = uint8_t(3 + line);
    t.ResultEx[0] = 9;
    return r;
}

// A card whose first `lines` results hold valid results; the others are empty results.
inline Card card(const QString &sampleId, int lines)
{
    Card results;
    for (int i = 0; i < kResultsPerCard; ++i) {
        results[std::size_t(i)] = resultSlot(sampleId, i);
        results[std::size_t(i)].TestResult.RetValid = i < lines ? 1 : 0;
    }
    return results;
}

inline void fillCurve(Curve &curve, int32_t seed)
{
    for (int i = 0; i < kCurvePoints; ++i)
        curve[i] = seed + (i - 100) * 1000;
}

// Stores `results` with a curve made from `seed`; the new id, or -1 when storing failed.
inline int64_t store(Card &results, int32_t seed = 5)
{
    Curve curve;
    fillCurve(curve, seed);
    int64_t id = -1;
    return SqlOperation::addTestRecord(results.data(), int(results.size()), 1, curve, id) ? id : -1;
}

// The first column of the first row, as a number; -1 when the statement fails, gives no row or no number.
inline int number(const QString &statement, const QVariantList &values = {})
{
    QSqlQuery query(SqlOperation::database());
    if (!query.prepare(statement))
        return -1;
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (!query.exec() || !query.next())
        return -1;
    bool isNumber = false;
    const int value = query.value(0).toInt(&isNumber);
    return isNumber ? value : -1;
}

} // namespace recordfixtures
