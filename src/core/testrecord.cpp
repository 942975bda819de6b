/*
 * Turns one test result between its forms: database strings into fixed-width fields, extension
 * blocks into blobs and back, and a stored concentration into the text to show or send. The result
 * texts build on each other: quantitativeResult() asks concentrationWithUnit(), and both take the
 * invalid word from recordSummaryText(). Stored words stay English, so comparisons are made on the
 * stored text and translation comes last.
 */
#include "testrecord.h"

#include "core/fieldfit.h"
#include "core/generalfunctions.h"
#include "core/textcodec.h"

#include <algorithm>
#include <cstring>

QByteArray extensionBlockToBlob(const ExtensionBlock &block)
{
    // This QByteArray constructor copies the bytes, so the blob does not depend on the lifetime of
    // `block`.
    return QByteArray(reinterpret_cast<const char *>(block.data()), int(block.size()));
}

bool extensionBlockFromBlob(const QByteArray &blob, ExtensionBlock &block)
{
    // The size is checked before the copy because memcpy below takes the block's 32 bytes whatever
    // the blob holds.
    if (blob.size() != kExtensionBlockSize)
        return false;
    std::memcpy(block.data(), blob.constData(), block.size());
    return true;
}

bool hostRecordKeepsSampleText(const QString &text)
{
    // Bytes count here, not characters: nine Chinese characters of two GBK bytes make 18 and fit,
    // ten make 20 and do not.
    return encodedBytes(text, FieldEncoding::Gbk) <= kSampleTextMaxBytes;
}

void CustomerInfo::clear()
{
    idattach = 0;
    id = 0;
    PetName = QString();
    OwnerName = QString();
    Tester = QString();
    Weight = 0.0f;
    PetType = 0;
    Gender = 0;
    Age = 0;
    AgeUnit = 0;
    IDNumber = QString();
    Nation = QString();
    Birth = QString();
    Address = QString();
    SampleName = QString();
    Department = QString();
    SampleSource = QString();
    SampleAddr = QString();
    PlaceOfOrigin = QString();
    SampleNum = 0;
}

void sqlRecordToTestRecord(const sqlTestRecordStruct &source, TestRecordStruct *target)
{
    if (!target)
        return;
    TestRecordStruct &record = *target;

    record.id = source.id;
    record.CardType = source.CardType;
    record.ItemID = uint32_t(source.ItemID);
    record.BatchID = source.BatchID;

    // The overloads taking an array read the width from the field itself, so resizing a field
    // needs no change here. A 15-byte SampleName keeps 14 bytes, which is seven two-byte
    // characters.
    QStringToUtf8(source.CardName, record.CardName);
    QStringToGBK(source.BatchStr, record.BatchStr);
    QStringToGBK(source.SampleID, record.SampleID);
    QStringToGBK(source.SampleName, record.SampleName);

    record.TestTime = source.TestTime;
    record.RetNum = source.RetNum;
    record.ItemLineNum = source.ItemLineNum;
    record.ChannelNum = source.ChannelNum;
    std::copy(std::begin(source.CTPos), std::end(source.CTPos), std::begin(record.CTPos));
    std::copy(std::begin(source.CTRealPos), std::end(source.CTRealPos), std::begin(record.CTRealPos));
    // Copied one by one because the sign changes: a stored -1 would become 4294967295.
    for (int i = 0; i < kLinePositions; ++i)
        record.CTValue[i] = uint32_t(source.CTValue[i]);
    record.CusInfo = source.CusInfo;
    record.Uploaded = source.Uploaded;
    record.HatchTime = source.HatchTime;

    TestResult &result = record.TestResult;
    QStringToGBK(source.ItemName, result.ItemName);
    QStringToGBK(source.ItemUnit, result.ItemUnit);
    QStringToGBK(source.JudgeResult, result.JudgeResult);
    result.Range = source.Range;
    QStringToGBK(source.Concentration, result.Concentration);

    result.NeedCaliValue = source.NeedCaliValue;
    result.fResultDensity = source.ResultDensity;
    result.ItemIndex = source.ItemIndex;
    result.bJudgeResult = source.bJudgeResult;
    result.Radix = source.Radix;
    result.DispIndex = source.DispIndex;
    result.BoundLvalue = source.BoundLvalue;
    result.BoundHvalue = source.BoundHvalue;
    result.NormalLvalue = source.NormalLvalue;
    result.NormalHvalue = source.NormalHvalue;
    record.RecordEx = source.RecordEx;
    result.ResultEx = source.ResultEx;
    // The database form has no such field; a row that was read back counts as a filled slot.
    result.RetValid = 1;
}

QString recordSummaryText(uint8_t summary)
{
    switch (summary) {
    case kSummaryNegative:
        return QStringLiteral("Negative");
    case kSummaryPositive:
        return QStringLiteral("Positive");
    case kSummaryWeakPositive:
        return QStringLiteral("WeakPositive");
    case kSummaryInvalid:
        return QStringLiteral("Invalid");
    }
    return QString();
}

namespace {

QString inWords(const QString &stored, ResultWords words)
{
    return words == ResultWords::Shown ? trJudgement(stored) : stored;
}

} // namespace

QString concentrationWithUnit(const QString &concentration, const QString &unit, uint8_t dispIndex, ResultWords words)
{
    // Only bit 0 hides the concentration: a dispIndex of 0x05 gives no text, 0x06 does not hide
    // it.
    if ((dispIndex & kDispNoConcentration) || concentration.isEmpty())
        return QString();
    const QString text = inWords(concentration, words);
    // The untranslated text is compared, since `text` may already be in the display language.
    // "12.5" with "ng/mL" gives "12.5ng/mL", while "Invalid" stays without a unit.
    return concentration == recordSummaryText(kSummaryInvalid) ? text : text + unit;
}

QString quantitativeResult(const QString &concentration, const QString &unit, uint8_t dispIndex, uint8_t summary,
                           ResultWords words)
{
    const QString text = concentrationWithUnit(concentration, unit, dispIndex, words);
    // A failed test must still show as failed when its concentration is hidden or missing; with
    // any other summary the text stays empty.
    if (text.isEmpty() && summary == kSummaryInvalid)
        return inWords(recordSummaryText(kSummaryInvalid), words);
    return text;
}
