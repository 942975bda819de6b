/*
 * Loads, checks, converts and edits calibration records, each held as one fixed-size byte array
 * plus its layout version. loadCalibrationRecord takes raw bytes through size, magic, layout and
 * checksum tests, rewrites the two oldest layouts as 0x0308, and hands the record out once
 * countsFit has accepted its counts. The accessors pick an offset by the cached version and decode
 * the bytes on each call. A field without an offset in the layout reads as 0 or empty, and a write
 * to it is dropped. Setters leave the checksum stale until storeChecksum runs.
 */
#include "calibrationrecord.h"

#include "core/littleendian.h"
#include "core/textcodec.h"

#include <QDebug>

#include <algorithm>
#include <cstring>
#include <iterator>

using namespace calrecord;

namespace {

// Indexed by the incubation code, so the order is part of the record format: code 6 gives 60 s,
// code 14 gives 0 and code 29 gives 90. Sorting or inserting would change the time of records
// already written.
constexpr int kIncubationSeconds[] = {5,   10,  15,  20,  30,  45,  60,  120, 180, 300, 600,  900,  1800, 3600, 0,
                                      240, 360, 420, 480, 540, 660, 720, 780, 840, 960, 1020, 1080, 1140, 1200, 90};

// UTF-8 texts of the fixed sample-type name tables by code: Chinese, then every other language.
constexpr const char *kFixedNameTable[kFixedSampleTypeNames][2] = {
    {"无", "Null"},
    {"全血", "Whole Blood"},
    {"血清/血浆", "S/P"},
    {"尿液", "Urine"},
    {"唾液", "Saliva"},
    {"粮食谷物", "Grain"},
    {"饲料及原料", "Feed Crop"},
    {"植物油", "Vegetable Oil"},
    {"小麦及面粉", "Wheat Flour"},
    {"组织", "Tissue"},
    {"其它1", "Other1"},
    {"其它2", "Other2"},
    {"奶制品", "Dairy Product"},
    {"蜂蜜", "Honey"},
    {"熟食", "Cooked Food"},
    {"血清", "Serum"},
    {"血浆", "Plasma"},
    {"乳品", "Dairy Product"},
    {"水产品", "Fish"},
    {"畜禽", "Livestock"},
    {"水产/畜禽", "Fish/Livestock"},
    {"饲料", "Fodder"},
    {"粮油", "Vegetable Oil"},
    {"果蔬", "Garden Stuff"},
    {"尿样", "Urine"},
    {"烟草", "Tobacco"},
    {"中药材", "Chinese Herbal"},
    {"其它", "Other"},
    {"全血/血清/血浆", "WB/S/P"},
    {"全血/血浆", "WB/P"},
    {"毛发", "Hair"},
    {"质控", "QC"},
    {"末梢血", "Terminal Blood"},
};

bool insideRecord(int offset, int width)
{
    return offset >= 0 && width >= 0 && fitsLe(kCalibrationRecordSize, std::size_t(offset), std::size_t(width));
}

// The offset of a field for the record's layout, -1 (outside, so reads give 0) for any other layout. A
// caller that adds an index to it checks for -1 first.
int layoutOffset(uint16_t version, int offset0308, int offset0408, int offset0508)
{
    switch (version) {
    case kLayout0308:
        return offset0308;
    case kLayout0408:
        return offset0408;
    case kLayout0508:
        return offset0508;
    default:
        return -1;
    }
}

// The curve entry named for result entry r and sample type s by its default-curve nibble (0x0408, 0x0508).
int defaultCurveIndex(const CalibrationRecord &record, int resultEntry, int sampleType)
{
    const int entry = record.version() == kLayout0408 ? v84::result(resultEntry) : v85::result(resultEntry);
    // One byte serves two sample types, the even one in the low nibble. With 0x3A in the third
    // byte, type 4 names curve 10 and type 5 curve 3.
    const uint8_t pair = record.u8(entry + v84::kResCurveIndex + sampleType / 2);
    return sampleType % 2 == 0 ? (pair & 0x0F) : (pair >> 4);
}

bool refuse(CalibrationLoadStatus *status, CalibrationLoadError error, const QString &message)
{
    qWarning().noquote() << "calibration record refused:" << message;
    if (status) {
        status->error = error;
        status->message = message;
    }
    return false;
}

// Copies one field between records without decoding it. A source outside the old record leaves the
// target as it was, which in a freshly made record means zeros.
void copyField(CalibrationRecord &to, int toOffset, const CalibrationRecord &from, int fromOffset, int length)
{
    if (!insideRecord(fromOffset, length))
        return;
    to.copyIn(toOffset, from.bytes().data() + fromOffset, length);
}

// Starts a conversion from zeros, so a field the converter does not set reads as 0 or empty. Magic
// and version go into the bytes first because fromBytesUnchecked takes the version from there, and
// it decides which offsets the accessors use.
CalibrationRecord emptyRecordOfLayout(uint16_t layout)
{
    CalibrationRecord::Bytes bytes{};
    bytes[kMagicOffset] = 'Q';
    bytes[kMagicOffset + 1] = 'Z';
    bytes[kVersionOffset] = uint8_t(layout & 0xFF);
    bytes[kVersionOffset + 1] = uint8_t(layout >> 8);
    return CalibrationRecord::fromBytesUnchecked(bytes);
}

// Last step of both conversions: reference-range labels and texts for the entries that have calibration
// points and none of their own. A marker other than 1 discards the labels and texts the old record had.
void fillDefaultRefRange(CalibrationRecord &record, uint8_t marker, int language)
{
    if (marker != 1) {
        // Clears from the first label up to the first text, which relies on the label table lying
        // ahead of the text table.
        std::fill(record.bytes().begin() + v83::kRefLabels, record.bytes().begin() + v83::kRefTexts, uint8_t(0));
        std::fill(record.bytes().begin() + v83::kRefTexts,
                  record.bytes().begin() + v83::kRefTexts + v83::kEntryCount * kRefTextWidth, uint8_t(0));
    }
    for (int e = 0; e < v83::kEntryCount; ++e) {
        const int entry = v83::entry(e);
        if (record.u8(entry + v83::kEntryPointCount) == 0)
            continue;
        const int label = v83::kRefLabels + v83::kRefLabelWidth * e;
        if (record.u8(label) == 0)
            record.setGbk(label, v83::kRefLabelWidth,
                          language == 0 ? QString::fromUtf8("参考范围") : QStringLiteral("Ref-Range"));
        const int text = v83::kRefTexts + kRefTextWidth * e;
        if (record.u8(text) == 0) {
            // The first two range limits become the text, with the entry's own number of decimals:
            // 3 and 5.5 with one decimal and the unit ng/mL give "3.0-5.5 ng/mL". Limits, decimals
            // and units must be in the record before this runs.
            const int decimals = record.u8(entry + v83::kEntryDecimals);
            const QString low = QString::number(double(record.f32(entry + v83::kEntryRangeLimits)), 'f', decimals);
            const QString high = QString::number(double(record.f32(entry + v83::kEntryRangeLimits + 4)), 'f', decimals);
            const QString unit = record.gbk(v83::kUnits + kNameWidth * e, kNameWidth);
            // The unit is joined on after arg() has run, so a percent sign in it cannot be taken
            // for a place marker.
            record.setGbk(text, kRefTextWidth, QStringLiteral("%1-%2 ").arg(low, high) + unit);
        }
    }
}

// Rebuilds a 0x0008 record as 0x0308. The old layout has a block per line with a table per field,
// indexed by sample type; the new one has an entry per pair of line and sample type, so each field
// is gathered from its table. There is no failure result: a sample-type count or code out of range
// is replaced, and loadCalibrationRecord tests what comes out.
CalibrationRecord convert0008(const CalibrationRecord &old, int language)
{
    CalibrationRecord rec = emptyRecordOfLayout(kLayout0308);

    int count = old.u8(v80::kSampleTypeCountMinus1) + 1;
    // The count is stored less one, so 0 means one sample type. Above the capacity it is unusable,
    // and only the first type is kept.
    if (count > v80::kSampleTypeCapacity)
        count = 1;
    rec.setU8(v83::kSampleTypeCountMinus1, uint8_t(count - 1));
    for (int s = 0; s < count; ++s) {
        int code = old.u8(v80::kSampleTypeCodes + s);
        // An unknown code becomes 0, the table's first entry. The name is then written from the
        // code in the caller's language, not copied.
        if (code >= kFixedSampleTypeNames)
            code = 0;
        rec.setU8(v83::kSampleTypeCodes + s, uint8_t(code));
        rec.setGbk(v83::kSampleTypeNames + kNameWidth * s, kNameWidth, fixedSampleTypeName(code, language));
    }
    rec.setU8(v83::kResultCount, v80::kLineCount);
    rec.setU8(v83::kQuantitative, 1);

    const uint8_t decimals = old.u8(v80::kDecimals);
    // Two old bytes are packed into bits 0 and 1 of one flag byte; only their lowest bits count,
    // so 1 and 1 give 3.
    const uint8_t flags = uint8_t((old.u8(v80::kFlagBit0) & 1) | ((old.u8(v80::kFlagBit1) & 1) << 1));
    for (int l = 0; l < v80::kLineCount; ++l) {
        const int block = v80::kLineBlockSize * l;
        for (int s = 0; s < count; ++s) {
            const int e = l * count + s;
            const int entry = v83::entry(e);
            copyField(rec, entry + v83::kEntryReportLow, old, block + v80::kBlkReportLow + 4 * s, 4);
            copyField(rec, entry + v83::kEntryReportHigh, old, block + v80::kBlkReportHigh + 4 * s, 4);
            // In the old block each limit has three floats in a row, one per sample type, hence 12
            // bytes per limit and 4 per type.
            for (int j = 0; j < kRangeLimits; ++j)
                copyField(rec, entry + v83::kEntryRangeLimits + 4 * j, old,
                          block + v80::kBlkRangeLimits + 12 * j + 4 * s, 4);
            copyField(rec, entry + v83::kEntryCurveCoef, old, block + v80::kBlkCurveCoef + 16 * s, 16);
            copyField(rec, entry + v83::kEntryCaliX, old, block + v80::kBlkCaliX + 80 * s, 4 * kCaliPoints);
            copyField(rec, entry + v83::kEntryCaliY, old, block + v80::kBlkCaliY + 80 * s, 4 * kCaliPoints);
            rec.setU8(entry + v83::kEntryCaliMode, old.u8(block + v80::kBlkCaliMode + s));
            // Capped because countsFit refuses an entry with more points than kCaliPoints.
            rec.setU8(entry + v83::kEntryPointCount,
                      std::min<uint8_t>(old.u8(block + v80::kBlkPointCount + s), kCaliPoints));
            copyField(rec, entry + v83::kEntryDoubleTThreshold, old, block + v80::kBlkDoubleTThreshold + 4 * s, 4);
            rec.setF32(entry + v83::kEntryCarried, 1.0f);
            rec.setU8(entry + v83::kEntryDecimals, decimals);
            rec.setU8(entry + v83::kEntryFlags, flags);
            // Label and range text exist once per line in the old record, so the line's sample
            // types all get the same ones; names and units exist per sample type.
            copyField(rec, v83::kRefLabels + v83::kRefLabelWidth * e, old, v80::kRefLabels + 11 * l,
                      v83::kRefLabelWidth);
            copyField(rec, v83::kRefTexts + kRefTextWidth * e, old, v80::kRefTexts + 20 * l, kRefTextWidth);
            copyField(rec, v83::kResultNames + kNameWidth * e, old, v80::kResultNames + 45 * l + 15 * s, kNameWidth);
            copyField(rec, v83::kUnits + kNameWidth * e, old, v80::kUnits + 45 * l + 15 * s, kNameWidth);
        }
    }

    copyField(rec, v83::kCMin, old, v80::kCMin, 4);
    copyField(rec, v83::kCtPos, old, v80::kCPos, 4);
    copyField(rec, v83::kCtPos + 4, old, v80::kTPos, 4 * (kCtPositions - 1));
    copyField(rec, v83::kClassNames, old, v80::kClassNames, kClassNameCount * kNameWidth);
    rec.setU8(v83::kDoubleT, old.u8(v80::kDoubleT));
    copyField(rec, v83::kExpiry, old, v80::kCarried, 4);
    rec.setU8(v83::kCaliMethod, old.u8(v80::kCaliMethod));
    rec.setU8(v83::kIncubationCode, old.u8(v80::kIncubationCode));
    rec.setU8(v83::kItemId, old.u8(v80::kItemId));
    rec.setU8(v83::kLineType, old.u8(v80::kLineType));
    rec.setI32(v83::kBatchDay, old.u8(v80::kBatchDay));
    copyField(rec, v83::kBatchText, old, v80::kBatchText, kBatchTextWidth);
    copyField(rec, v83::kFactoryId, old, v80::kFactoryId, 4);

    // Comes after the loop, since it reads the entries and may discard the texts just copied, and
    // before the checksum, which has to cover its changes. With a stale checksum the second pass
    // of loadCalibrationRecord would refuse the record.
    fillDefaultRefRange(rec, old.u8(v80::kRefMarker), language);
    rec.storeChecksum();
    return rec;
}

// Refuses (false, `why` set) an old record whose lines cannot all have an entry, or whose parameter
// records would lie past the end of the record.
bool convert0208(const CalibrationRecord &old, int language, CalibrationRecord &out, QString *why)
{
    const int lines = old.u8(v82::kLineCount);
    const int stored = old.u8(v82::kSampleTypeCountMinus1) + 1;
    if (lines > v83::kEntryCount) {
        *why = QStringLiteral("old layout 0x0208 with %1 lines, more than the %2 parameter entries")
                   .arg(lines)
                   .arg(v83::kEntryCount);
        return false;
    }
    // Drops sample types from the end until lines times types fits the entries. The test above
    // makes sure that one type per line fits; without lines nothing is dropped.
    int kept = stored;
    while (lines * kept > v83::kEntryCount && kept > 1)
        --kept;
    if (lines > 0) {
        // The highest parameter record the loop will read: 3 lines of 4 types, all kept, end at 2
        // * 4 + 3 = 11. copyField silently skips a field outside the record, so the shortfall has
        // to be caught here.
        const int lastParam = (lines - 1) * stored + (kept - 1);
        if (lastParam > v82::kLastParam) {
            *why = QStringLiteral("old layout 0x0208 with %1 lines of %2 sample types: parameter record %3 lies "
                                  "past the end of the record")
                       .arg(lines)
                       .arg(stored)
                       .arg(lastParam);
            return false;
        }
    }

    CalibrationRecord rec = emptyRecordOfLayout(kLayout0308);
    rec.setU8(v83::kResultCount, uint8_t(lines));
    rec.setU8(v83::kSampleTypeCountMinus1, uint8_t(kept - 1));
    // Bounded by the new layout's capacity, not by kept, so names and codes of dropped types are
    // copied too. A kept count above that capacity is refused later by countsFit.
    for (int s = 0; s < std::min(stored, v83::kSampleTypeCapacity); ++s) {
        copyField(rec, v83::kSampleTypeNames + kNameWidth * s, old, v82::kSampleTypeNames + kNameWidth * s, kNameWidth);
        rec.setU8(v83::kSampleTypeCodes + s, old.u8(v82::kSampleTypeCodes + s));
    }
    for (int l = 0; l < lines; ++l) {
        for (int s = 0; s < kept; ++s) {
            const int k = l * stored + s;
            const int e = l * kept + s;
            const int param = v82::param(k);
            const int entry = v83::entry(e);
            // Twelve floats go over in one block, so their order from the low report limit on must
            // be the same in both layouts. The eight values copied from kSingles below need the
            // same.
            copyField(rec, entry + v83::kEntryReportLow, old, param + v82::kParFirstFloats, 12 * 4);
            copyField(rec, entry + v83::kEntryCaliX, old, param + v82::kParCaliX, 4 * kCaliPoints);
            copyField(rec, entry + v83::kEntryCaliY, old, param + v82::kParCaliY, 4 * kCaliPoints);
            copyField(rec, entry + v83::kEntryDoubleTThreshold, old, param + v82::kParDoubleTThreshold, 4);
            rec.setU8(entry + v83::kEntryCaliMode, old.u8(param + v82::kParCaliMode));
            rec.setU8(entry + v83::kEntryPointCount,
                      std::min<uint8_t>(old.u8(param + v82::kParPointCount), kCaliPoints));
            rec.setU8(entry + v83::kEntryDecimals, old.u8(param + v82::kParDecimals));
            rec.setU8(entry + v83::kEntryFlags, old.u8(param + v82::kParFlags) & 0x03);
            rec.setF32(entry + v83::kEntryCarried, 1.0f);
            // No label is taken over; the zero first byte lets fillDefaultRefRange write the
            // default one if the entry has points.
            rec.setU8(v83::kRefLabels + v83::kRefLabelWidth * e, 0);
            copyField(rec, v83::kRefTexts + kRefTextWidth * e, old, v82::kRefTexts + kRefTextWidth * l, kRefTextWidth);
            copyField(rec, v83::kResultNames + kNameWidth * e, old, v82::kResultNames + kNameWidth * k, kNameWidth);
            copyField(rec, v83::kUnits + kNameWidth * e, old, v82::kUnits + kNameWidth * k, kNameWidth);
        }
    }

    copyField(rec, v83::kCMin, old, v82::kSingles, 8 * 4);
    copyField(rec, v83::kClassNames, old, v82::kClassNames, kClassNameCount * kNameWidth);
    rec.setU8(v83::kDoubleT, old.u8(v82::kDoubleT));
    rec.setU8(v83::kCaliMethod, old.u8(v82::kCaliMethod));
    rec.setU8(v83::kIncubationCode, old.u8(v82::kIncubationCode));
    rec.setU8(v83::kItemId, old.u8(v82::kItemId));
    rec.setU8(v83::kLineType, old.u8(v82::kLineType));
    copyField(rec, v83::kBatchText, old, v82::kBatchText, kBatchTextWidth);
    copyField(rec, v83::kBatchDay, old, v82::kBatchDay, 4);
    copyField(rec, v83::kFactoryId, old, v82::kFactoryId, 4);

    fillDefaultRefRange(rec, old.u8(v82::kRefMarker), language);
    rec.storeChecksum();
    // Assigned only now, so a refusal leaves the caller's record as it was.
    out = rec;
    return true;
}

// Clears the over-range type of every result slot, used or not, and raises the sub-revision so
// that a later load does not repeat it. The checksum is stored last because it has to match the
// changed bytes.
void repair0408(CalibrationRecord &record)
{
    record.setU8(v84::kSubRevision, v84::kRepairedSubRevision);
    for (int r = 0; r < v84::kResultCapacity; ++r)
        record.setU8(v84::kOverRangeTypes + r, kThresholdTypeNone);
    record.storeChecksum();
}

QString layoutName(uint16_t layout)
{
    return QStringLiteral("0x%1").arg(layout, 4, 16, QLatin1Char('0'));
}

} // namespace

namespace calrecord {

// Index of the last byte the checksum covers, inclusive. The -1 for other layouts doubles as the
// test for an unknown layout in checksumValid and loadCalibrationRecord.
int checksumLast(uint16_t layout)
{
    switch (layout) {
    case kLayout0008:
    case kLayout0208:
    case kLayout0308:
        return kChecksumLastShort;
    case kLayout0408:
    case kLayout0508:
        return kChecksumLastLong;
    default:
        return -1;
    }
}

// Plain sum of the bytes from kChecksumFirst to the layout's last one. A null pointer or an
// unknown layout gives 0. No length is checked, so the caller's buffer must reach the last index.
int32_t checksumOf(const uint8_t *bytes, uint16_t layout)
{
    const int last = checksumLast(layout);
    uint32_t sum = 0;
    for (int i = kChecksumFirst; bytes && i <= last; ++i)
        sum += bytes[i];
    return int32_t(sum);
}

int incubationSecondsOfCode(int code)
{
    if (code < 0 || code >= int(std::size(kIncubationSeconds)))
        return 0;
    return kIncubationSeconds[code];
}

QString fixedSampleTypeName(int code, int language)
{
    // Codes outside the table share the text of code 0. Language 0 picks the Chinese column, any
    // other number the English one.
    if (code < 0 || code >= kFixedSampleTypeNames)
        code = 0;
    return QString::fromUtf8(kFixedNameTable[code][language == 0 ? 0 : 1]);
}

} // namespace calrecord

// Copies the bytes and caches their version without testing anything; loadCalibrationRecord does
// the tests. Writing the version bytes through a setter later would not switch the layout the
// accessors use.
CalibrationRecord CalibrationRecord::fromBytesUnchecked(const Bytes &bytes)
{
    CalibrationRecord record;
    record.m_bytes = bytes;
    record.m_version = uint16_t(bytes[kVersionOffset] | (bytes[kVersionOffset + 1] << 8));
    return record;
}

QByteArray CalibrationRecord::toByteArray() const
{
    return QByteArray(reinterpret_cast<const char *>(m_bytes.data()), int(m_bytes.size()));
}

// An offset outside the record, including the -1 of layoutOffset, reads as 0; the single-byte
// getters rely on that for layouts they do not know.
uint8_t CalibrationRecord::u8(int offset) const
{
    return insideRecord(offset, 1) ? m_bytes[std::size_t(offset)] : 0;
}

uint16_t CalibrationRecord::u16(int offset) const
{
    return offset < 0 ? 0 : readU16le(m_bytes.data(), m_bytes.size(), std::size_t(offset));
}

int32_t CalibrationRecord::i32(int offset) const
{
    return offset < 0 ? 0 : readI32le(m_bytes.data(), m_bytes.size(), std::size_t(offset));
}

float CalibrationRecord::f32(int offset) const
{
    return offset < 0 ? 0.0f : readF32le(m_bytes.data(), m_bytes.size(), std::size_t(offset));
}

// A field not wholly inside the record gives a null string, not a shortened one.
QString CalibrationRecord::gbk(int offset, int width) const
{
    if (!insideRecord(offset, width))
        return QString();
    return GBKToQString(reinterpret_cast<const char *>(m_bytes.data()) + offset, width);
}

QString CalibrationRecord::utf8(int offset, int width) const
{
    if (!insideRecord(offset, width))
        return QString();
    return Utf8ToQString(reinterpret_cast<const char *>(m_bytes.data()) + offset, width);
}

// Writes outside the record are dropped without notice, which also covers the -1 of layoutOffset;
// setItemID and the batch setters rely on that.
void CalibrationRecord::setU8(int offset, uint8_t value)
{
    if (insideRecord(offset, 1))
        m_bytes[std::size_t(offset)] = value;
}

void CalibrationRecord::setU16(int offset, uint16_t value)
{
    if (offset >= 0)
        writeU16le(m_bytes.data(), m_bytes.size(), std::size_t(offset), value);
}

void CalibrationRecord::setI32(int offset, int32_t value)
{
    if (offset >= 0)
        writeI32le(m_bytes.data(), m_bytes.size(), std::size_t(offset), value);
}

void CalibrationRecord::setF32(int offset, float value)
{
    if (offset >= 0)
        writeF32le(m_bytes.data(), m_bytes.size(), std::size_t(offset), value);
}

void CalibrationRecord::setGbk(int offset, int width, const QString &text)
{
    if (insideRecord(offset, width))
        QStringToGBK(text, reinterpret_cast<char *>(m_bytes.data()) + offset, width);
}

void CalibrationRecord::setUtf8(int offset, int width, const QString &text)
{
    if (insideRecord(offset, width))
        QStringToUtf8(text, reinterpret_cast<char *>(m_bytes.data()) + offset, width);
}

// Copies all of the bytes or none. memcpy needs separate memory, so the source must not overlap
// the target field.
void CalibrationRecord::copyIn(int offset, const uint8_t *source, int length)
{
    if (source && insideRecord(offset, length))
        std::memcpy(m_bytes.data() + offset, source, std::size_t(length));
}

int32_t CalibrationRecord::computedChecksum() const
{
    return checksumOf(m_bytes.data(), m_version);
}

int32_t CalibrationRecord::storedChecksum() const
{
    return i32(kChecksumOffset);
}

bool CalibrationRecord::checksumValid() const
{
    // The layout test comes first because an unknown layout sums to 0 and would match a stored 0.
    return checksumLast(m_version) >= 0 && computedChecksum() == storedChecksum();
}

// To be called after the last change to a record, as the setters do not do it.
void CalibrationRecord::storeChecksum()
{
    setI32(kChecksumOffset, computedChecksum());
}

int CalibrationRecord::itemID() const
{
    return u8(layoutOffset(m_version, v83::kItemId, v84::kItemId, v85::kItemId));
}

int CalibrationRecord::batchDay() const
{
    // Layout 0x0308 keeps the day in 32 bits, the later ones in one byte, so setBatchDay has to
    // make the same distinction.
    if (m_version == kLayout0308)
        return i32(v83::kBatchDay);
    return u8(layoutOffset(m_version, -1, v84::kBatchDay, v85::kBatchDay));
}

int CalibrationRecord::batchYear() const
{
    return u8(layoutOffset(m_version, v83::kBatchYear, v84::kBatchYear, v85::kBatchYear));
}

int CalibrationRecord::batchMonth() const
{
    return u8(layoutOffset(m_version, v83::kBatchMonth, v84::kBatchMonth, v85::kBatchMonth));
}

QString CalibrationRecord::batchStr() const
{
    return gbk(layoutOffset(m_version, v83::kBatchText, v84::kBatchText, v85::kBatchText), kBatchTextWidth);
}

QString CalibrationRecord::cardName() const
{
    switch (m_version) {
    case kLayout0308: {
        // The name is joined from the result names of the lines, taking the first sample type's
        // entry of each and leaving out those without calibration points. Lines named A and B give
        // A/B.
        const int stride = sampleTypeNum() + 1;
        QString name;
        for (int line = 0; line < u8(v83::kResultCount); ++line) {
            const int e = line * stride;
            if (e >= v83::kEntryCount)
                break;
            if (u8(v83::entry(e) + v83::kEntryPointCount) == 0)
                continue;
            if (!name.isEmpty())
                name += QLatin1Char('/');
            name += gbk(v83::kResultNames + kNameWidth * e, kNameWidth);
        }
        return name;
    }
    case kLayout0408:
        return gbk(v84::kCardName, kCardNameWidth);
    case kLayout0508:
        // A mark in the kMinVersion byte says that the name is in the separate UTF-8 field;
        // otherwise the GBK field is read.
        if (u8(v85::kMinVersion) == v85::kUtf8CardNameMark)
            return utf8(v85::kUtf8CardName, v85::kUtf8CardNameWidth);
        return gbk(v85::kCardName, kCardNameWidth)
            .replace(QStringLiteral("VellumixTM"), QStringLiteral("Vellumix\u2122"));
    default:
        return QString();
    }
}

// Returns the stored value, the number of sample types less one: 2 means three types. Add 1 before
// using it as a count or stride. An unknown layout gives 0 and so counts as one type.
int CalibrationRecord::sampleTypeNum() const
{
    return u8(
        layoutOffset(m_version, v83::kSampleTypeCountMinus1, v84::kSampleTypeCountMinus1, v85::kSampleTypeCountMinus1));
}

int CalibrationRecord::sampleTypeCapacity() const
{
    switch (m_version) {
    case kLayout0308:
        return v83::kSampleTypeCapacity;
    case kLayout0408:
        return v84::kSampleTypeCapacity;
    case kLayout0508:
        return v85::kSampleTypeCapacity;
    default:
        return 0;
    }
}

QString CalibrationRecord::sampleTypeName(int i) const
{
    const int names = layoutOffset(m_version, v83::kSampleTypeNames, v84::kSampleTypeNames, v85::kSampleTypeNames);
    // The -1 has to be caught before the index is added, because the sum would fall inside the
    // record again. The bound is the layout's capacity, not the record's own count, so unused
    // slots can be read.
    if (names < 0 || i < 0 || i >= sampleTypeCapacity())
        return QString();
    return gbk(names + kNameWidth * i, kNameWidth);
}

int CalibrationRecord::sampleTypeCode(int i) const
{
    const int codes = layoutOffset(m_version, v83::kSampleTypeCodes, v84::kSampleTypeCodes, v85::kSampleTypeCodes);
    if (codes < 0 || i < 0 || i >= sampleTypeCapacity())
        return 0;
    return u8(codes + i);
}

int CalibrationRecord::isQuantitative() const
{
    return u8(layoutOffset(m_version, v83::kQuantitative, v84::kQuantitative, v85::kQuantitative));
}

int CalibrationRecord::cardMode() const
{
    return u8(layoutOffset(m_version, -1, v84::kCardMode, v85::kCardMode));
}

// Layout 0x0308 has one line type for the whole record, so card is ignored there, even when out of
// range. The later layouts keep one byte per card position.
int CalibrationRecord::lineType(int card) const
{
    if (m_version == kLayout0308)
        return u8(v83::kLineType);
    const int lineTypes = layoutOffset(m_version, -1, v84::kLineTypes, v85::kLineTypes);
    if (lineTypes < 0 || card < 0 || card >= kCardPositions)
        return 0;
    return u8(lineTypes + card);
}

// As in lineType, card is ignored in 0x0308. In the later layouts resultEntryIndex adds these
// counts up, so changing one moves the entries of the positions after it.
int CalibrationRecord::retNum(int card) const
{
    if (m_version == kLayout0308)
        return u8(v83::kResultCount);
    const int counts = layoutOffset(m_version, -1, v84::kResultCounts, v85::kResultCounts);
    if (counts < 0 || card < 0 || card >= kCardPositions)
        return 0;
    return u8(counts + card);
}

int CalibrationRecord::incubationTime() const
{
    if (m_version == kLayout0308)
        return incubationSecondsOfCode(u8(v83::kIncubationCode));
    return u16(layoutOffset(m_version, -1, v84::kIncubationSeconds, v85::kIncubationSeconds));
}

int CalibrationRecord::factoryID() const
{
    return i32(layoutOffset(m_version, v83::kFactoryId, v84::kFactoryId, v85::kFactoryId));
}

int CalibrationRecord::ctPos(int i) const
{
    if (i < 0 || i >= kCtPositions)
        return 0;
    // Four bytes per position here, of which the lower 16 bits are used; two bytes in the later
    // layouts.
    if (m_version == kLayout0308)
        return i32(v83::kCtPos + 4 * i) & 0xFFFF;
    const int positions = layoutOffset(m_version, -1, v84::kCtPos, v85::kCtPos);
    return positions < 0 ? 0 : u16(positions + 2 * i);
}

// The results of all card positions lie one after another, so the counts of the positions before
// this one are added. With 2 results at position 0, result 1 at position 1 is entry 3. The caller
// keeps result below retNum(card), which is not tested here; a higher one can land among the next
// position's entries. -1 means no entry.
int CalibrationRecord::resultEntryIndex(int result, int card, int capacity) const
{
    if (result < 0 || card < 0 || card >= kCardPositions)
        return -1;
    int index = result;
    for (int c = 0; c < card; ++c)
        index += retNum(c);
    return index < capacity ? index : -1;
}

// Shared by resultName and resultRefRange: table0308 is the start of a separate text table, field
// the offset inside a result entry of the later layouts. In 0x0308 the first sample type's entry
// stands for the line.
QString CalibrationRecord::resultText(int result, int card, int table0308, int field, int width) const
{
    if (card < 0 || card >= kCardPositions || result < 0)
        return QString();
    switch (m_version) {
    case kLayout0308: {
        const int e = result * (sampleTypeNum() + 1);
        return e < v83::kEntryCount ? gbk(table0308 + width * e, width) : QString();
    }
    case kLayout0408: {
        const int x = resultEntryIndex(result, card, v84::kResultCapacity);
        return x < 0 ? QString() : gbk(v84::result(x) + field, width);
    }
    case kLayout0508: {
        const int x = resultEntryIndex(result, card, v85::kResultCapacity);
        return x < 0 ? QString() : gbk(v85::result(x) + field, width);
    }
    default:
        return QString();
    }
}

QString CalibrationRecord::resultName(int result, int card) const
{
    static_assert(v84::kResName == v85::kResName, "one field offset serves both layouts");
    return resultText(result, card, v83::kResultNames, v84::kResName, kNameWidth);
}

QString CalibrationRecord::resultRefRange(int result, int card) const
{
    static_assert(v84::kResRefRange == v85::kResRefRange, "one field offset serves both layouts");
    return resultText(result, card, v83::kRefTexts, v84::kResRefRange, kRefTextWidth);
}

// Only the low byte is kept, so 256 is stored as 0, and an unknown layout ignores the call.
// storeChecksum has to follow, as after the other setters.
void CalibrationRecord::setItemID(int id)
{
    setU8(layoutOffset(m_version, v83::kItemId, v84::kItemId, v85::kItemId), uint8_t(id));
}

void CalibrationRecord::setBatchDay(int day)
{
    if (m_version == kLayout0308)
        setI32(v83::kBatchDay, day);
    else
        setU8(layoutOffset(m_version, -1, v84::kBatchDay, v85::kBatchDay), uint8_t(day));
}

void CalibrationRecord::setBatchYear(int year)
{
    setU8(layoutOffset(m_version, v83::kBatchYear, v84::kBatchYear, v85::kBatchYear), uint8_t(year));
}

void CalibrationRecord::setBatchMonth(int month)
{
    setU8(layoutOffset(m_version, v83::kBatchMonth, v84::kBatchMonth, v85::kBatchMonth), uint8_t(month));
}

// The type is not compared with kLineTypes; countsFit does that at the next load. In 0x0308 any
// valid position sets the one line type they share.
void CalibrationRecord::setLineType(int card, int type)
{
    if (card < 0 || card >= kCardPositions)
        return;
    if (m_version == kLayout0308) {
        setU8(v83::kLineType, uint8_t(type));
        return;
    }
    const int lineTypes = layoutOffset(m_version, -1, v84::kLineTypes, v85::kLineTypes);
    if (lineTypes >= 0)
        setU8(lineTypes + card, uint8_t(type));
}

void CalibrationRecord::setCtPos(int i, int pos)
{
    if (i < 0 || i >= kCtPositions)
        return;
    if (m_version == kLayout0308) {
        // Masked to the 16 bits ctPos reads, so -1 is stored as 65535.
        setI32(v83::kCtPos + 4 * i, pos & 0xFFFF);
        return;
    }
    const int positions = layoutOffset(m_version, -1, v84::kCtPos, v85::kCtPos);
    if (positions >= 0)
        setU16(positions + 2 * i, uint16_t(pos));
}

// Tests the counts and indexes by which entries, line types and curves are looked up, in an order
// where later steps rely on earlier ones. The text is optional and is written only on a misfit.
bool CalibrationRecord::countsFit(QString *why) const
{
    const auto misfit = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    if (m_version != kLayout0308 && m_version != kLayout0408 && m_version != kLayout0508)
        return true; // no reader indexes anything by the counts of another layout

    // Has to come first: defaultCurveIndex finds its byte by the sample type, and a type beyond
    // the capacity could take it from outside the result's own nibbles.
    const int sampleTypes = sampleTypeNum() + 1;
    if (sampleTypes > sampleTypeCapacity())
        return misfit(QStringLiteral("layout %1 with %2 sample types, more than its %3")
                          .arg(layoutName(m_version))
                          .arg(sampleTypes)
                          .arg(sampleTypeCapacity()));

    if (m_version == kLayout0308) {
        const int lines = u8(v83::kResultCount);
        // Each pair of line and sample type takes an entry: 4 lines of 3 types need 12, and the
        // loop below visits entries 0 to 11.
        if (lines * sampleTypes > v83::kEntryCount)
            return misfit(QStringLiteral("%1 result lines of %2 sample types need more than the %3 parameter entries")
                              .arg(lines)
                              .arg(sampleTypes)
                              .arg(v83::kEntryCount));
        if (u8(v83::kLineType) >= kLineTypes)
            return misfit(QStringLiteral("line type %1 is above %2").arg(u8(v83::kLineType)).arg(kLineTypes - 1));
        for (int e = 0; e < lines * sampleTypes; ++e) {
            const int points = u8(v83::entry(e) + v83::kEntryPointCount);
            if (points > kCaliPoints)
                return misfit(QStringLiteral("parameter entry %1 has %2 calibration points, more than %3")
                                  .arg(e)
                                  .arg(points)
                                  .arg(kCaliPoints));
        }
        return true;
    }

    const bool v0408 = m_version == kLayout0408;
    const int capacity = v0408 ? v84::kResultCapacity : v85::kResultCapacity;
    int results = 0;
    for (int card = 0; card < kCardPositions; ++card) {
        results += retNum(card);
        // Position 0 is tested even without results; the others count only when they hold some, so
        // a leftover line type at an unused position does not refuse the record.
        if ((card == 0 || retNum(card) > 0) && lineType(card) >= kLineTypes)
            return misfit(QStringLiteral("card position %1 has line type %2, above %3")
                              .arg(card)
                              .arg(lineType(card))
                              .arg(kLineTypes - 1));
    }
    // Tested before the loop, which would otherwise look up result entries past the table.
    if (results > capacity)
        return misfit(QStringLiteral("layout %1 with %2 results, more than its %3")
                          .arg(layoutName(m_version))
                          .arg(results)
                          .arg(capacity));
    for (int r = 0; r < results; ++r) {
        for (int s = 0; s < sampleTypes; ++s) {
            const int curve = defaultCurveIndex(*this, r, s);
            // A nibble can hold 0 to 15, so it may point past the curve table. The capacity
            // constant of 0x0408 serves both layouts.
            if (curve >= v84::kCurveCapacity)
                return misfit(QStringLiteral("result %1 names curve %2 for sample type %3; there are %4")
                                  .arg(r)
                                  .arg(curve)
                                  .arg(s)
                                  .arg(v84::kCurveCapacity));
            const int entry = v0408 ? v84::curveEntry(curve) : v85::curveEntry(curve);
            // Only curves that a result names for a sample type in use are tested.
            const int points = u8(entry + curve::kPointCount);
            if (points > kCaliPoints)
                return misfit(QStringLiteral("curve %1 has %2 calibration points, more than %3")
                                  .arg(curve)
                                  .arg(points)
                                  .arg(kCaliPoints));
        }
    }
    return true;
}

// The input is copied before any work on it and out is assigned in the last step, so a failure
// leaves out unchanged. The language matters only for the old layouts, whose conversion writes
// names and default labels. Without check, the tests of layout and checksum, the repair and the
// conversion are all skipped, so an old or unknown layout is handed out as it is.
bool loadCalibrationRecord(const uint8_t *data, std::size_t size, bool check, int language, CalibrationRecord &out,
                           CalibrationLoadStatus *status)
{
    if (status)
        *status = CalibrationLoadStatus();
    if (!data || size != std::size_t(kCalibrationRecordSize))
        return refuse(
            status, CalibrationLoadError::WrongSize,
            QStringLiteral("%1 bytes instead of %2").arg(data ? qulonglong(size) : 0).arg(kCalibrationRecordSize));
    if (data[kMagicOffset] != 'Q' || data[kMagicOffset + 1] != 'Z')
        return refuse(status, CalibrationLoadError::NoMagic, QStringLiteral("it does not start with \"QZ\""));

    CalibrationRecord::Bytes bytes;
    std::memcpy(bytes.data(), data, bytes.size());
    CalibrationRecord record = CalibrationRecord::fromBytesUnchecked(bytes);

    if (check) {
        const uint16_t layout = record.version();
        // Tested before the checksum, which would fail for an unknown layout as well but report
        // the wrong cause.
        if (checksumLast(layout) < 0)
            return refuse(status, CalibrationLoadError::UnknownLayout,
                          QStringLiteral("unknown layout %1").arg(layoutName(layout)));
        if (layout == kLayout0508)
            qDebug() << "check:" << record.computedChecksum() << "m_ParamsV85->check:" << record.storedChecksum();
        if (!record.checksumValid())
            return refuse(status, CalibrationLoadError::BadChecksum,
                          QStringLiteral("layout %1: checksum %2 stored, %3 computed")
                              .arg(layoutName(layout))
                              .arg(record.storedChecksum())
                              .arg(record.computedChecksum()));
        // Only after the checksum has matched, because the repair stores a new one and would hide
        // damage to the record.
        if (layout == kLayout0408 && record.u8(v84::kSubRevision) < v84::kRepairedSubRevision)
            repair0408(record);
        if (layout == kLayout0008 || layout == kLayout0208) {
            CalibrationRecord converted;
            QString why;
            if (layout == kLayout0008)
                converted = convert0008(record, language);
            else if (!convert0208(record, language, converted, &why))
                return refuse(status, CalibrationLoadError::CountsDoNotFit, why);
            // The converted record goes through the tests again, now with its new checksum and
            // counts. It has layout 0x0308, which is not converted, so the recursion ends after
            // one step.
            return loadCalibrationRecord(converted.bytes().data(), converted.bytes().size(), true, language, out,
                                         status);
        }
    }

    QString why;
    // Runs with or without check, as readers index by these counts in either case.
    if (!record.countsFit(&why))
        return refuse(status, CalibrationLoadError::CountsDoNotFit, why);
    out = record;
    return true;
}
