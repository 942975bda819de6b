/*
 * Turns either form of a test record into the one plain form that the result screens use. The
 * overloads of shownLine copy a result line, and commonFields copies what both forms name alike,
 * picking the matching shownLine by the record's type. Each shownRecord then adds the card name
 * and batch, which the two forms keep differently.
 */
#include "shownrecord.h"

#include "core/textcodec.h"
#include "database/sqloperation.h"

// The radix is the number of decimals: 1.5 with radix 2 gives "1.50".
QString ShownLine::valueText() const
{
    return QString::number(double(value), 'f', radix);
}

// Excludes the two pending values instead of testing for a positive one, so any other value, even
// a negative one, counts as synced.
bool isSynced(int32_t uploaded)
{
    return uploaded != SqlOperation::kUploadWaiting && uploaded != SqlOperation::kUploadHeldBack;
}

ShownLine shownLine(const TestRecordStruct &result)
{
    const ::TestResult &r = result.TestResult;
    ShownLine line;
    line.itemName = readUtf8Field(r.ItemName);
    line.judgeResult = readUtf8Field(r.JudgeResult);
    line.concentration = readUtf8Field(r.Concentration);
    line.itemUnit = readUtf8Field(r.ItemUnit);
    line.value = r.NeedCaliValue;
    line.radix = r.Radix;
    line.code = r.bJudgeResult;
    line.dispIndex = r.DispIndex;
    return line;
}

ShownLine shownLine(const sqlTestRecordStruct &r)
{
    ShownLine line;
    line.itemName = r.ItemName;
    line.judgeResult = r.JudgeResult;
    line.concentration = r.Concentration;
    line.itemUnit = r.ItemUnit;
    line.value = r.NeedCaliValue;
    line.radix = r.Radix;
    line.code = r.bJudgeResult;
    line.dispIndex = r.DispIndex;
    return line;
}

namespace {

// Compiles for both forms because they share these member names. Several customer fields carry
// something other than their name says, such as Tester for the sample ID and Birth for the QR
// text. The card name and batch stay empty for the caller to fill.
template <typename Record> ShownRecord commonFields(const Record &first)
{
    ShownRecord record;
    record.id = first.id;
    record.testTime = first.TestTime;
    record.user = first.CusInfo.OwnerName;
    record.operatorId = first.CusInfo.IDNumber;
    record.sampleId = first.CusInfo.Tester;
    record.role = first.CusInfo.Nation;
    record.qrText = first.CusInfo.Birth;
    record.uploaded = first.Uploaded;
    record.cardType = first.CardType;
    record.isPositive = first.CusInfo.PetType;
    record.retNum = first.RetNum;
    record.first = shownLine(first);
    return record;
}

} // namespace

ShownRecord shownRecord(const TestRecordStruct &first)
{
    ShownRecord record = commonFields(first);
    record.cardName = readUtf8Field(first.CardName);
    record.batch = readGbkField(first.BatchStr);
    return record;
}

ShownRecord shownRecord(const sqlTestRecordStruct &first)
{
    ShownRecord record = commonFields(first);
    record.cardName = first.CusInfo.PetName;
    record.batch = first.BatchStr;
    return record;
}
