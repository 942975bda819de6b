/*
 * Builds the fixed byte images in which test records go to the host and reads one uploaded slot
 * back into a record. recordCombine assembles a whole record from the slot images of recordItems
 * and the attachment of result 0, and recordItems packs one time word for all its slots. Writing
 * and reading share the same offsets, so moving a field there moves it in both directions. Each
 * image starts zeroed, which supplies text terminators and the value of fields that are not
 * written. No state is kept between calls.
 */
#include "hostrecordlayout.h"

#include "core/littleendian.h"
#include "core/packeddatetime.h"
#include "core/testrecord.h"
#include "core/textcodec.h"

#include <algorithm>
#include <cstring>

namespace hostrecord {

namespace {

// RecordItemStruct offsets.
constexpr std::size_t kSampleId = 0x00, kItemName = 0x14, kBatchStr = 0x32, kItemUnit = 0x42, kRange = 0x5C,
                      kJudge = 0x70, kSampleName = 0x7F, kChannel = 0x8E, kBoundL = 0x90, kBoundH = 0x94,
                      kNormalL = 0x98, kNormalH = 0x9C, kCtValue = 0xA0, kNeedCali = 0xB8, kDensity = 0xBC,
                      kCaliMode = 0xC1, kItemId = 0xC2, kBatchId = 0xC3, kLineNum = 0xC4, kItemIndex = 0xC5,
                      kRetNum = 0xC6, kBJudge = 0xC8, kDispIndex = 0xC9, kEmpty = 0xCA, kRadix = 0xCB, kTime = 0xCC,
                      kExt = 0xD0, kCtPos = 0xE0, kCtRealPos = 0xEC;
// The field runs from 0x5C up to 0x70, which is 20 bytes.
constexpr int kRangeLen = 20;

// RecordAttachStruct offsets.
constexpr std::size_t kOwner = 0x00, kIdNumber = 0x14, kTester = 0x28, kBirth = 0x3C, kNation = 0x50, kAddress = 0x64,
                      kPetName = 0xC8, kJudgeText = 0xE6, kCardType = 0xFA;
// The widths fill the gaps between the offsets: 0x14 is 20 bytes, 0xC8 - 0x64 is 100 and 0xE6 -
// 0xC8 is 30. A wider text needs the fields behind it moved.
constexpr int kShortText = kAttachTextBytes, kAddressLen = kAttachCommentBytes, kPetNameLen = 30;

constexpr uint8_t kQuantitative = 2;

template <int N> void copyField(uint8_t *dst, std::size_t offset, const char (&field)[N])
{
    // Fixed-width GBK fields copied byte for byte, up to the terminator.
    const std::size_t len = strnlen(field, N);
    // No terminator is written, so the zeros behind the text come from the caller's cleared image.
    // An array without a terminator is copied in full, so N must fit the gap up to the next
    // offset.
    std::memcpy(dst + offset, field, len);
}

void putGbk(uint8_t *dst, std::size_t offset, const QString &text, int len)
{
    QStringToGBK(text, reinterpret_cast<char *>(dst + offset), len);
}

template <int N> void readField(const uint8_t *src, std::size_t offset, char (&field)[N], int len)
{
    std::memset(field, 0, N);
    // The last byte stays zero as terminator: 20 bytes read into a char[20] yield 19 characters,
    // into a char[21] all 20.
    const int n = std::min(len, N - 1);
    std::memcpy(field, src + offset, std::size_t(n));
}

QString judgementText(const TestRecordStruct &first)
{
    // A quantitative card gets its text from the stored value and unit; for other card types the
    // summary is made from PetType alone.
    if (first.CardType == kQuantitative)
        return quantitativeResult(readGbkField(first.TestResult.Concentration), readGbkField(first.TestResult.ItemUnit),
                                  first.TestResult.DispIndex, first.CusInfo.PetType, ResultWords::Stored);
    return recordSummaryText(first.CusInfo.PetType);
}

} // namespace

uint32_t timeWord(const QString &testTime)
{
    const QDateTime when = QDateTime::fromString(testTime, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // The fallback works out as (0 - 2010) % 64 = -26, then + 64 = 38, placed in the top six bits.
    // The added 64 is needed because the remainder of a negative number is negative in C++.
    if (when.isValid())
        return packDateTime(when);
    // Every field 0: only the year offset remains.
    return uint32_t(((0 - kPackedDateTimeBaseYear) % 64 + 64) % 64) << 26;
}

ItemBytes recordItem(const TestRecordStruct &slot, uint32_t time)
{
    ItemBytes bytes{};
    uint8_t *d = bytes.data();
    const std::size_t n = bytes.size();
    const ::TestResult &r = slot.TestResult;
    copyField(d, kSampleId, slot.SampleID);
    copyField(d, kItemName, r.ItemName);
    copyField(d, kBatchStr, slot.BatchStr);
    copyField(d, kItemUnit, r.ItemUnit);
    putGbk(d, kRange, r.Range, kRangeLen);
    // For a quantitative card the field stays zero; its judgement goes into the attachment through
    // judgementText.
    if (slot.CardType != kQuantitative)
        copyField(d, kJudge, r.JudgeResult);
    copyField(d, kSampleName, slot.SampleName);
    d[kChannel] = slot.ChannelNum;
    writeF32le(d, n, kBoundL, r.BoundLvalue);
    writeF32le(d, n, kBoundH, r.BoundHvalue);
    writeF32le(d, n, kNormalL, r.NormalLvalue);
    writeF32le(d, n, kNormalH, r.NormalHvalue);
    for (int i = 0; i < kLinePositions; ++i)
        writeU32le(d, n, kCtValue + 4 * std::size_t(i), slot.CTValue[i]);
    writeF32le(d, n, kNeedCali, r.NeedCaliValue);
    writeF32le(d, n, kDensity, r.fResultDensity);
    // Item and batch ids have one byte each in the image, so only the low byte travels: 300 would
    // go out as 44.
    d[kItemId] = uint8_t(slot.ItemID & 0xFF);
    d[kBatchId] = uint8_t(slot.BatchID & 0xFF);
    d[kLineNum] = slot.ItemLineNum;
    d[kItemIndex] = r.ItemIndex;
    d[kRetNum] = slot.RetNum;
    d[kBJudge] = r.bJudgeResult;
    d[kDispIndex] = r.DispIndex;
    // The flag is the inverse of RetValid, so an unused slot can be told from a result whose
    // density is 0.
    d[kEmpty] = r.RetValid == 0 ? 1 : 0;
    d[kRadix] = r.Radix;
    writeU32le(d, n, kTime, time);
    // The sample type takes bits 15 to 19 and the low two bits of ResultEx[0] take bits 20 and 21:
    // type 3 with result 2 gives 0x18000 | 0x200000 = 0x218000. The masks keep a larger value out
    // of the neighbouring bits.
    const uint32_t ext =
        (uint32_t(slot.RecordEx[kRecordExSampleTypeIndex] & 0x1F) << 15) | (uint32_t(r.ResultEx[0] & 0x03) << 20);
    writeU32le(d, n, kExt, ext);
    return bytes;
}

AttachBytes recordAttach(const TestRecordStruct &first)
{
    AttachBytes bytes{};
    uint8_t *d = bytes.data();
    const CustomerInfo &info = first.CusInfo;
    putGbk(d, kOwner, info.OwnerName, kShortText);
    putGbk(d, kIdNumber, info.IDNumber, kShortText);
    putGbk(d, kTester, info.Tester, kShortText);
    putGbk(d, kBirth, info.Birth, kShortText);
    if (first.CardType != kQuantitative)
        putGbk(d, kNation, info.Nation, kShortText);
    putGbk(d, kAddress, info.Address, kAddressLen);
    // Unlike the other texts, this one is converted with the local 8-bit codec instead of the GBK
    // one.
    QStringToLocal8Bit(info.PetName, reinterpret_cast<char *>(d + kPetName), kPetNameLen);
    putGbk(d, kJudgeText, judgementText(first), kShortText);
    d[kCardType] = first.CardType;
    return bytes;
}

void recordItems(const TestRecordStruct (&results)[kResultsPerCard], uint8_t *dst)
{
    const uint32_t time = timeWord(results[0].TestTime);
    // Every slot is written, filled or not, so dst must hold all 1360 bytes; slot 2 starts at 544.
    for (int k = 0; k < kResultsPerCard; ++k) {
        const ItemBytes item = recordItem(results[k], time);
        std::copy(item.cbegin(), item.cend(), dst + kItemSize * k);
    }
}

CombineBytes recordCombine(const TestRecordStruct (&results)[kResultsPerCard])
{
    CombineBytes bytes{};
    recordItems(results, bytes.data());
    const AttachBytes attach = recordAttach(results[0]);
    // The attachment covers bytes 1360 to 1611; the last four bytes keep the zeros of the
    // initialisation.
    std::copy(attach.cbegin(), attach.cend(), bytes.begin() + kItemsSize);
    return bytes;
}

void readRecordItem(const uint8_t *s, TestRecordStruct &record)
{
    const std::size_t n = kItemSize;
    ::TestResult &r = record.TestResult;
    readField(s, kSampleId, record.SampleID, 20);
    readField(s, kItemName, r.ItemName, 30);
    readField(s, kBatchStr, record.BatchStr, 16);
    readField(s, kItemUnit, r.ItemUnit, 15);
    char range[kRangeLen + 1] = {};
    // The text may fill all 20 bytes without a terminator, so the buffer has one byte more, which
    // stays zero.
    std::memcpy(range, s + kRange, kRangeLen);
    r.Range = GBKToQString(range, kRangeLen);
    readField(s, kJudge, r.JudgeResult, 15);
    readField(s, kSampleName, record.SampleName, 15);
    record.ChannelNum = s[kChannel];
    r.BoundLvalue = readF32le(s, n, kBoundL);
    r.BoundHvalue = readF32le(s, n, kBoundH);
    r.NormalLvalue = readF32le(s, n, kNormalL);
    r.NormalHvalue = readF32le(s, n, kNormalH);
    // Uploaded slots carry the positions inside the image as 16-bit values, which recordItem
    // leaves zero in the other direction.
    for (int i = 0; i < kLinePositions; ++i) {
        record.CTValue[i] = readU32le(s, n, kCtValue + 4 * std::size_t(i));
        record.CTPos[i] = readU16le(s, n, kCtPos + 2 * std::size_t(i));
        record.CTRealPos[i] = readU16le(s, n, kCtRealPos + 2 * std::size_t(i));
    }
    r.NeedCaliValue = readF32le(s, n, kNeedCali);
    r.fResultDensity = readF32le(s, n, kDensity);
    r.CaliMode = s[kCaliMode];
    record.ItemID = s[kItemId];
    record.BatchID = s[kBatchId];
    record.ItemLineNum = s[kLineNum];
    r.ItemIndex = s[kItemIndex];
    record.RetNum = s[kRetNum];
    r.bJudgeResult = s[kBJudge];
    r.DispIndex = s[kDispIndex];
    r.Radix = s[kRadix];
    // An invalid QDateTime prints as an empty string, so a word that unpacks to no valid date
    // leaves TestTime empty.
    const QDateTime when = unpackDateTime(readU32le(s, n, kTime));
    record.TestTime = when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

} // namespace hostrecord
