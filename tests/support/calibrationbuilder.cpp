/*
 * Builds calibration records for tests in any of five layouts from one set of values. The chained
 * setters only store values in the builder; record() then starts from zeroed bytes with a header,
 * lets render() pick the layout's writer, applies the raw patches and ends with the checksum.
 * Layouts 0308, 0208 and 0008 take their limits and curves from parameter(), keyed by line and
 * sample type, while 0408 and 0508 take them from result() and curve(). A value that the chosen
 * layout's writer does not use is left out without notice.
 */
#include "calibrationbuilder.h"

#include <algorithm>

using namespace calrecord;

namespace readertest {

namespace {

// A negative pointCount means "count the x values", capped at the points a record holds. Zero or
// more is stored as given, even when it disagrees with the points written, so a test can make a
// record whose count is wrong.
int storedPointCount(int pointCount, const std::vector<float> &x)
{
    return pointCount >= 0 ? pointCount : int(std::min<std::size_t>(x.size(), kCaliPoints));
}

// The two lists are cut to kCaliPoints separately, so x and y may differ in length. Slots past the
// end of a list are not touched and keep the zeros the record started with.
void writePoints(CalibrationRecord &record, int xOffset, int yOffset, const std::vector<float> &x,
                 const std::vector<float> &y)
{
    for (std::size_t i = 0; i < std::min<std::size_t>(x.size(), kCaliPoints); ++i)
        record.setF32(xOffset + 4 * int(i), x[i]);
    for (std::size_t i = 0; i < std::min<std::size_t>(y.size(), kCaliPoints); ++i)
        record.setF32(yOffset + 4 * int(i), y[i]);
}

// The stride is in bytes, not in floats: 4 packs the values one after another, and a larger stride
// leaves room for other values between them, as render0008() needs for its range limits.
void writeFloats(CalibrationRecord &record, int offset, const float *values, int count, int stride = 4)
{
    for (int i = 0; i < count; ++i)
        record.setF32(offset + stride * i, values[i]);
}

CalibrationParameter typicalParameter(int line)
{
    CalibrationParameter p;
    p.reportLow = line == 0 ? 0.05f : 0.2f;
    p.reportHigh = line == 0 ? 10.0f : 40.0f;
    p.rangeLimits = line == 0 ? std::array<float, kRangeLimits>{0.5f, 1.0f, 2.0f, 4.0f, 8.0f, 10.0f}
                              : std::array<float, kRangeLimits>{2.0f, 4.0f, 8.0f, 16.0f, 32.0f, 40.0f};
    p.curveCoef = {1.5f, -0.75f, 0.25f, 0.125f};
    p.x = {0.2f, 0.4f, 0.6f, 0.8f};
    p.y = line == 0 ? std::vector<float>{10.0f, 5.0f, 2.0f, 0.5f} : std::vector<float>{40.0f, 20.0f, 8.0f, 2.0f};
    p.caliMode = 1;
    p.decimals = 2;
    p.name = line == 0 ? QStringLiteral("AFM1") : QStringLiteral("BT");
    p.unit = QStringLiteral("ng/mL");
    p.refLabel = QStringLiteral("Ref-Range");
    p.refRange = line == 0 ? QStringLiteral("<0.5 ng/mL") : QStringLiteral("<2 ng/mL");
    return p;
}

} // namespace

CalibrationBuilder::CalibrationBuilder(uint16_t layout) : m_layout(layout) {}

// Fills both the parameters and the results with their curves from the same numbers, so the
// builder describes the same two lines whichever layout it is rendered in. Setters called on the
// returned builder replace single values of it.
CalibrationBuilder CalibrationBuilder::typical(uint16_t layout)
{
    CalibrationBuilder b(layout);
    b.item(7)
        .batch(12, 24, 3)
        .batchText(QStringLiteral("240312"))
        .quantitative(1)
        .factoryId(0)
        .ctPositions({100, 200, 0, 0, 0, 0})
        .classNames({QString::fromUtf8("阴性"), QString::fromUtf8("弱阳性"), QString::fromUtf8("阳性")})
        .sampleType(0, 12, QString::fromUtf8("奶制品"))
        .sampleType(1, 1, QString::fromUtf8("全血"))
        .incubationCode(10)
        .incubationSeconds(600)
        .caliMethod(1)
        .card(0, 1, 2)
        .cardName(QStringLiteral("AFM1/BT"))
        .refRangeMarker(1);
    for (int line = 0; line < 2; ++line) {
        const CalibrationParameter p = typicalParameter(line);
        // Both sample types of a line share one parameter. Tests that need them to differ have to
        // replace one through parameter().
        for (int s = 0; s < 2; ++s)
            b.parameter(line, s, p);
        CalibrationResult r;
        r.reportLow = p.reportLow;
        r.reportHigh = p.reportHigh;
        r.rangeLimits = p.rangeLimits;
        r.name = p.name;
        r.unit = p.unit;
        r.refRange = p.refRange;
        // Each sample type of result `line` points at the curve with the same number, which is
        // stored at the end of this loop pass; changing one number without the other breaks the
        // link.
        r.curveIndex.fill(line);
        r.caliMode = p.caliMode;
        r.decimals = p.decimals;
        b.result(line, r);
        CalibrationCurve c;
        c.coef = p.curveCoef;
        c.x = p.x;
        c.y = p.y;
        c.method = 1;
        c.caliMode = p.caliMode;
        b.curve(line, c);
    }
    // Only the writer of 0408 and 0508 stores a sub-revision, and the two layouts need different
    // values here.
    if (layout == kLayout0408)
        b.subRevision(v84::kRepairedSubRevision);
    if (layout == kLayout0508)
        b.subRevision(1);
    return b;
}

CalibrationBuilder &CalibrationBuilder::item(int id)
{
    m_item = id;
    return *this;
}

// The order is day, year, month, and all three are ints, so a swap compiles without complaint:
// typical() passes 12, 24, 3 beside the batch text 240312. Layouts 0208 and 0008 store only the
// day.
CalibrationBuilder &CalibrationBuilder::batch(int day, int year, int month)
{
    m_batchDay = day;
    m_batchYear = year;
    m_batchMonth = month;
    return *this;
}

CalibrationBuilder &CalibrationBuilder::batchText(const QString &text)
{
    m_batchText = text;
    return *this;
}

CalibrationBuilder &CalibrationBuilder::quantitative(int kind)
{
    m_quantitative = kind;
    return *this;
}

CalibrationBuilder &CalibrationBuilder::factoryId(int32_t id)
{
    m_factoryId = id;
    return *this;
}

CalibrationBuilder &CalibrationBuilder::ctPositions(const std::array<int, kCtPositions> &positions)
{
    m_ctPositions = positions;
    return *this;
}

// A card position outside the record is ignored rather than reported. Layouts 0308, 0208 and 0008
// store the value of card 0 only.
CalibrationBuilder &CalibrationBuilder::cMin(int value, int card)
{
    if (card >= 0 && card < kCardPositions)
        m_cMin[std::size_t(card)] = value;
    return *this;
}

CalibrationBuilder &CalibrationBuilder::classNames(const QStringList &names)
{
    m_classNames = names;
    return *this;
}

// Raises the count to cover the index but does not lower it: index 2 alone gives a count of 3,
// with types 0 and 1 left blank in the record. An index beyond the layout's capacity still raises
// the count, although its code and name are skipped when rendering.
CalibrationBuilder &CalibrationBuilder::sampleType(int index, int code, const QString &name)
{
    m_sampleTypes[index] = {code, name};
    m_sampleTypeCount = std::max(m_sampleTypeCount, index + 1);
    return *this;
}

// Overrides the count that sampleType() worked out, for records whose count disagrees with their
// types. Call it after sampleType(), which may raise the count again. In 0308 and 0208 the count
// also decides where each parameter lands.
CalibrationBuilder &CalibrationBuilder::sampleTypeCount(int count)
{
    m_sampleTypeCount = count;
    return *this;
}

// Used by 0308, 0208 and 0008; the writer of 0408 and 0508 stores incubationSeconds() instead, and
// neither value is derived from the other.
CalibrationBuilder &CalibrationBuilder::incubationCode(int code)
{
    m_incubationCode = code;
    return *this;
}

CalibrationBuilder &CalibrationBuilder::incubationSeconds(int seconds)
{
    m_incubationSeconds = seconds;
    return *this;
}

CalibrationBuilder &CalibrationBuilder::caliMethod(int method)
{
    m_caliMethod = method;
    return *this;
}

CalibrationBuilder &CalibrationBuilder::doubleT(int flag)
{
    m_doubleT = flag;
    return *this;
}

CalibrationBuilder &CalibrationBuilder::cardMode(int mode)
{
    m_cardMode = mode;
    return *this;
}

// Sets the line type and the result count of one card position together, or neither when the
// position is out of range. The layouts other than 0408 and 0508 read position 0 only.
CalibrationBuilder &CalibrationBuilder::card(int position, int lineType, int results)
{
    if (position >= 0 && position < kCardPositions) {
        m_lineTypes[std::size_t(position)] = lineType;
        m_resultCounts[std::size_t(position)] = results;
    }
    return *this;
}

// A second call with the same line and sample type replaces the first. The key is not checked
// here, because which keys fit depends on the layout and, in some, on the final count of sample
// types; the writers skip those that do not fit.
CalibrationBuilder &CalibrationBuilder::parameter(int line, int sampleType, const CalibrationParameter &parameter)
{
    m_parameters[{line, sampleType}] = parameter;
    return *this;
}

CalibrationBuilder &CalibrationBuilder::result(int index, const CalibrationResult &result)
{
    m_results[index] = result;
    return *this;
}

CalibrationBuilder &CalibrationBuilder::curve(int index, const CalibrationCurve &curve)
{
    m_curves[index] = curve;
    return *this;
}

// Stored by 0408 and 0508 only. Pairs that are not set are rendered as a gain of 1, not 0.
CalibrationBuilder &CalibrationBuilder::cardGain(int card, int sampleType, float gain)
{
    m_cardGains[{card, sampleType}] = gain;
    return *this;
}

CalibrationBuilder &CalibrationBuilder::cardName(const QString &name)
{
    m_cardName = name;
    return *this;
}

// Only 0508 stores this name, beside the GBK one from cardName(). An empty but non-null string
// counts as set, so it still marks the record as having a UTF-8 name.
CalibrationBuilder &CalibrationBuilder::utf8CardName(const QString &name)
{
    m_utf8CardName = name;
    return *this;
}

CalibrationBuilder &CalibrationBuilder::subRevision(int revision)
{
    m_subRevision = revision;
    return *this;
}

CalibrationBuilder &CalibrationBuilder::sumMin(int card, int value)
{
    if (card >= 0 && card < kCardPositions)
        m_sumMin[std::size_t(card)] = value;
    return *this;
}

CalibrationBuilder &CalibrationBuilder::expiry(uint32_t packedDateTime)
{
    m_expiry = packedDateTime;
    return *this;
}

CalibrationBuilder &CalibrationBuilder::refRangeMarker(int marker)
{
    m_refRangeMarker = marker;
    return *this;
}

// The raw setters queue a write at a byte offset instead of changing a stored value. The queue
// runs after the layout's writer, in call order, so a patch wins over the rendered field and a
// later patch over an earlier one. Offset and value are captured by copy, which keeps the patches
// valid when the builder itself is copied.
CalibrationBuilder &CalibrationBuilder::setU8(int offset, uint8_t value)
{
    m_patches.push_back([=](CalibrationRecord &r) { r.setU8(offset, value); });
    return *this;
}

CalibrationBuilder &CalibrationBuilder::setU16(int offset, uint16_t value)
{
    m_patches.push_back([=](CalibrationRecord &r) { r.setU16(offset, value); });
    return *this;
}

CalibrationBuilder &CalibrationBuilder::setI32(int offset, int32_t value)
{
    m_patches.push_back([=](CalibrationRecord &r) { r.setI32(offset, value); });
    return *this;
}

CalibrationBuilder &CalibrationBuilder::setF32(int offset, float value)
{
    m_patches.push_back([=](CalibrationRecord &r) { r.setF32(offset, value); });
    return *this;
}

CalibrationBuilder &CalibrationBuilder::setGbk(int offset, int width, const QString &text)
{
    m_patches.push_back([=](CalibrationRecord &r) { r.setGbk(offset, width, text); });
    return *this;
}

// The declared count, not the number of stored types; the two differ after sampleTypeCount() or
// when indexes were skipped.
int CalibrationBuilder::sampleTypes() const
{
    return m_sampleTypeCount;
}

QByteArray CalibrationBuilder::bytes() const
{
    return record().toByteArray();
}

// The order of steps matters: the layout's writer fills the fields, patches then change them, and
// the checksum comes last so that it matches the patched bytes. A patch of the checksum field
// itself is therefore overwritten; a test that wants a bad checksum must change the finished
// record or its bytes.
CalibrationRecord CalibrationBuilder::record() const
{
    CalibrationRecord::Bytes header{};
    header[kMagicOffset] = 'Q';
    header[kMagicOffset + 1] = 'Z';
    // The layout number is stored low byte first: 0x0408 would become 0x08 followed by 0x04.
    header[kVersionOffset] = uint8_t(m_layout & 0xFF);
    header[kVersionOffset + 1] = uint8_t(m_layout >> 8);
    CalibrationRecord record = CalibrationRecord::fromBytesUnchecked(header);
    render(record);
    for (const auto &patch : m_patches)
        patch(record);
    record.setI32(kChecksumOffset, checksumOf(record.bytes().data(), m_layout));
    return record;
}

void CalibrationBuilder::render(CalibrationRecord &record) const
{
    switch (m_layout) {
    case kLayout0308:
        render0308(record);
        break;
    case kLayout0408:
    case kLayout0508:
        render0408or0508(record);
        break;
    case kLayout0208:
        render0208(record);
        break;
    case kLayout0008:
        render0008(record);
        break;
    // An unknown layout renders nothing, leaving a record with the header, the patches and a
    // checksum, which lets a test build one with an unsupported version.
    default:
        break;
    }
}

void CalibrationBuilder::render0308(CalibrationRecord &r) const
{
    using namespace v83;
    // Parameters are packed by this count rather than by a fixed capacity, so changing it moves
    // the entries of every line after the first.
    const int count = sampleTypes();
    // The byte holds the count less one: two types are stored as 1. A count of 0 wraps to 255.
    r.setU8(kSampleTypeCountMinus1, uint8_t(count - 1));
    for (const auto &[index, type] : m_sampleTypes) {
        if (index < 0 || index >= kSampleTypeCapacity)
            continue;
        r.setU8(kSampleTypeCodes + index, uint8_t(type.first));
        r.setGbk(kSampleTypeNames + kNameWidth * index, kNameWidth, type.second);
    }
    r.setU8(kResultCount, uint8_t(m_resultCounts[0]));
    r.setU8(kLineType, uint8_t(m_lineTypes[0]));
    for (const auto &[key, p] : m_parameters) {
        const int e = key.first * count + key.second;
        if (e < 0 || e >= kEntryCount || key.second >= count)
            continue;
        // The qualifier is needed: the new variable hides the function of the same name from its
        // own initializer on.
        const int entry = v83::entry(e);
        r.setF32(entry + kEntryReportLow, p.reportLow);
        r.setF32(entry + kEntryReportHigh, p.reportHigh);
        writeFloats(r, entry + kEntryRangeLimits, p.rangeLimits.data(), kRangeLimits);
        writeFloats(r, entry + kEntryCurveCoef, p.curveCoef.data(), kCurveCoefficients);
        writePoints(r, entry + kEntryCaliX, entry + kEntryCaliY, p.x, p.y);
        r.setF32(entry + kEntryDoubleTThreshold, p.doubleTThreshold);
        r.setU8(entry + kEntryCaliMode, uint8_t(p.caliMode));
        r.setU8(entry + kEntryPointCount, uint8_t(storedPointCount(p.pointCount, p.x)));
        r.setU8(entry + kEntryDecimals, uint8_t(p.decimals));
        r.setU8(entry + kEntryFlags, uint8_t(p.flags));
        // The texts lie outside the entry, in tables of their own that use the same index e.
        r.setGbk(kRefLabels + kRefLabelWidth * e, kRefLabelWidth, p.refLabel);
        r.setGbk(kRefTexts + kRefTextWidth * e, kRefTextWidth, p.refRange);
        r.setGbk(kResultNames + kNameWidth * e, kNameWidth, p.name);
        r.setGbk(kUnits + kNameWidth * e, kNameWidth, p.unit);
    }
    r.setI32(kCMin, m_cMin[0]);
    for (int i = 0; i < kCtPositions; ++i)
        r.setI32(kCtPos + 4 * i, m_ctPositions[std::size_t(i)]);
    for (int i = 0; i < std::min(int(m_classNames.size()), kClassNameCount); ++i)
        r.setGbk(kClassNames + kNameWidth * i, kNameWidth, m_classNames.at(i));
    r.setU8(kDoubleT, uint8_t(m_doubleT));
    r.setU8(kQuantitative, uint8_t(m_quantitative));
    r.setU8(kCaliMethod, uint8_t(m_caliMethod));
    r.setU8(kIncubationCode, uint8_t(m_incubationCode));
    r.setU8(kBatchMonth, uint8_t(m_batchMonth));
    r.setU8(kBatchYear, uint8_t(m_batchYear));
    r.setU8(kItemId, uint8_t(m_item));
    r.setGbk(kBatchText, kBatchTextWidth, m_batchText);
    r.setI32(kBatchDay, m_batchDay);
    r.setI32(kFactoryId, m_factoryId);
}

// One writer serves both layouts because they hold mostly the same fields at different places;
// at() picks the record offset. Offsets inside a result or curve entry that both share are taken
// from v84 or curve, so changing one of those moves the field in both layouts.
void CalibrationBuilder::render0408or0508(CalibrationRecord &r) const
{
    const bool v0408 = m_layout == kLayout0408;
    const int resultCapacity = v0408 ? v84::kResultCapacity : v85::kResultCapacity;
    const auto resultAt = [v0408](int index) { return v0408 ? v84::result(index) : v85::result(index); };
    const auto curveAt = [v0408](int index) { return v0408 ? v84::curveEntry(index) : v85::curveEntry(index); };
    const auto at = [v0408](int offset0408, int offset0508) { return v0408 ? offset0408 : offset0508; };

    for (const auto &[index, res] : m_results) {
        if (index < 0 || index >= resultCapacity)
            continue;
        const int entry = resultAt(index);
        r.setF32(entry + v84::kResReportLow, res.reportLow);
        r.setF32(entry + v84::kResReportHigh, res.reportHigh);
        writeFloats(r, entry + v84::kResRangeLimits, res.rangeLimits.data(), kRangeLimits);
        r.setGbk(entry + v84::kResName, kNameWidth, res.name);
        r.setGbk(entry + v84::kResUnit, kNameWidth, res.unit);
        r.setGbk(entry + v84::kResRefRange, kRefTextWidth, res.refRange);
        // Two curve numbers share a byte, the even sample type in the low four bits and the odd
        // one in the high four: curves 1 and 2 for types 0 and 1 give 0x21. The OR relies on the
        // byte being zero beforehand, which holds because each result index is rendered once into
        // a zeroed record. Numbers above 15 lose their upper bits.
        for (int s = 0; s < int(res.curveIndex.size()); ++s) {
            const int byte = entry + v84::kResCurveIndex + s / 2;
            const int nibble = res.curveIndex[std::size_t(s)] & 0x0F;
            r.setU8(byte, uint8_t(r.u8(byte) | (s % 2 == 0 ? nibble : nibble << 4)));
        }
        // The layouts part here. 0408 keeps the calibration mode in the result, and its over-range
        // values in tables indexed by result; 0508 keeps the mode in the curve and the over-range
        // values in the result entry.
        if (v0408) {
            r.setU8(entry + v84::kResCaliMode, uint8_t(res.caliMode));
            r.setU8(entry + v84::kResDecimals, uint8_t(res.decimals));
            r.setU8(entry + v84::kResFlags, uint8_t(res.flags));
            // One byte holds the first switched curve of both sample types, the next byte the
            // second: first {1, 2} and second {3, 4} give 0x21 and 0x43.
            r.setU8(entry + v84::kResSwitchedIndex,
                    uint8_t((res.switchedFirst[0] & 0x0F) | ((res.switchedFirst[1] & 0x0F) << 4)));
            r.setU8(entry + v84::kResSwitchedIndex + 1,
                    uint8_t((res.switchedSecond[0] & 0x0F) | ((res.switchedSecond[1] & 0x0F) << 4)));
            for (int s = 0; s < 2; ++s) {
                r.setF32(entry + v84::kResSwitchThresholds + 8 * s, res.switchThreshold1[std::size_t(s)]);
                r.setF32(entry + v84::kResSwitchThresholds + 4 + 8 * s, res.switchThreshold2[std::size_t(s)]);
            }
            r.setF32(v84::kBoardGains + 4 * index, res.boardGain);
            // There is room for one over-range threshold and type per result, so the second of
            // each is dropped in 0408.
            r.setF32(v84::kOverRangeThresholds + 4 * index, res.overRangeThreshold[0]);
            r.setU8(v84::kOverRangeTypes + index, uint8_t(res.overRangeType[0]));
            r.setU8(v84::kOverRangeSwitches + index, uint8_t(res.overRangeMode));
        } else {
            r.setU8(entry + v85::kResDecimals, uint8_t(res.decimals));
            r.setU8(entry + v85::kResFlags, uint8_t(res.flags));
            // Here a byte belongs to one sample type and pairs its first and second curve, unlike
            // 0408: first {1, 2} and second {3, 4} give 0x31 and 0x42. The two thresholds of a
            // type lie side by side, 8 bytes per type.
            for (int s = 0; s < v85::kSwitchSampleTypes; ++s) {
                r.setU8(entry + v85::kResSwitchedIndex + s,
                        uint8_t((res.switchedFirst[std::size_t(s)] & 0x0F) |
                                ((res.switchedSecond[std::size_t(s)] & 0x0F) << 4)));
                r.setF32(entry + v85::kResSwitchThresholds + 8 * s, res.switchThreshold1[std::size_t(s)]);
                r.setF32(entry + v85::kResSwitchThresholds + 4 + 8 * s, res.switchThreshold2[std::size_t(s)]);
            }
            r.setF32(entry + v85::kResOverRangeThresholds, res.overRangeThreshold[0]);
            r.setF32(entry + v85::kResOverRangeThresholds + 4, res.overRangeThreshold[1]);
            r.setU8(entry + v85::kResOverRangeTypes, uint8_t(res.overRangeType[0]));
            r.setU8(entry + v85::kResOverRangeTypes + 1, uint8_t(res.overRangeType[1]));
            r.setU8(entry + v85::kResOverRangeMode, uint8_t(res.overRangeMode));
            r.setU8(entry + v85::kResSwitchRatioType, uint8_t(res.switchRatioType));
            r.setF32(v85::kBoardGains + 4 * index, res.boardGain);
            r.setGbk(v85::kResultNames2 + kNameWidth * index, kNameWidth, res.name2);
            r.setU8(v85::kItemIndexes + index, uint8_t(res.itemIndex));
        }
    }
    for (const auto &[index, c] : m_curves) {
        if (index < 0 || index >= v84::kCurveCapacity)
            continue;
        const int entry = curveAt(index);
        writeFloats(r, entry + curve::kCoef, c.coef.data(), kCurveCoefficients);
        writePoints(r, entry + curve::kX, entry + curve::kY, c.x, c.y);
        r.setU8(entry + curve::kPointCount, uint8_t(storedPointCount(c.pointCount, c.x)));
        r.setU8(entry + curve::kMethod, uint8_t(c.method));
        r.setU8(entry + curve::kTransform, uint8_t(c.transform));
        // In 0408 these two are not stored, so a curve's blank and mode set by a test have no
        // effect there.
        if (!v0408) {
            r.setU8(entry + curve::kCaliMode, uint8_t(c.caliMode));
            r.setF32(entry + curve::kBlank, c.blank);
        }
    }

    r.setGbk(at(v84::kCardName, v85::kCardName), kCardNameWidth, m_cardName);
    for (int i = 0; i < std::min(int(m_classNames.size()), kClassNameCount); ++i)
        r.setGbk(at(v84::kClassNames, v85::kClassNames) + kNameWidth * i, kNameWidth, m_classNames.at(i));
    r.setU8(at(v84::kSampleTypeCountMinus1, v85::kSampleTypeCountMinus1), uint8_t(sampleTypes() - 1));
    for (const auto &[index, type] : m_sampleTypes) {
        if (index < 0 || index >= v84::kSampleTypeCapacity)
            continue;
        r.setGbk(at(v84::kSampleTypeNames, v85::kSampleTypeNames) + kNameWidth * index, kNameWidth, type.second);
        r.setU8(at(v84::kSampleTypeCodes, v85::kSampleTypeCodes) + index, uint8_t(type.first));
    }
    r.setU8(at(v84::kQuantitative, v85::kQuantitative), uint8_t(m_quantitative));
    r.setU8(at(v84::kCardMode, v85::kCardMode), uint8_t(m_cardMode));
    for (int c = 0; c < kCardPositions; ++c) {
        r.setU8(at(v84::kLineTypes, v85::kLineTypes) + c, uint8_t(m_lineTypes[std::size_t(c)]));
        r.setU8(at(v84::kResultCounts, v85::kResultCounts) + c, uint8_t(m_resultCounts[std::size_t(c)]));
        r.setI32(at(v84::kCMin, v85::kCMin) + 4 * c, m_cMin[std::size_t(c)]);
        // Every slot is written, including those of sample types the record does not declare, so
        // that an unset gain reads as 1 instead of the zero the record starts with. A card's row
        // is 36 bytes: card 1, type 2 lies at 36 + 8 = 44.
        for (int s = 0; s < v84::kSampleTypeCapacity; ++s) {
            const auto gain = m_cardGains.find({c, s});
            r.setF32(at(v84::kCardGains, v85::kCardGains) + 36 * c + 4 * s,
                     gain == m_cardGains.end() ? 1.0f : gain->second);
        }
    }
    // Kept in 16 bits, so more than 65535 seconds wraps around.
    r.setU16(at(v84::kIncubationSeconds, v85::kIncubationSeconds), uint16_t(m_incubationSeconds));
    r.setU8(at(v84::kItemId, v85::kItemId), uint8_t(m_item));
    r.setU8(at(v84::kBatchDay, v85::kBatchDay), uint8_t(m_batchDay));
    r.setU8(at(v84::kBatchYear, v85::kBatchYear), uint8_t(m_batchYear));
    r.setU8(at(v84::kBatchMonth, v85::kBatchMonth), uint8_t(m_batchMonth));
    r.setGbk(at(v84::kBatchText, v85::kBatchText), kBatchTextWidth, m_batchText);
    for (int i = 0; i < kCtPositions; ++i)
        r.setU16(at(v84::kCtPos, v85::kCtPos) + 2 * i, uint16_t(m_ctPositions[std::size_t(i)]));
    r.setU8(at(v84::kSubRevision, v85::kSubRevision), uint8_t(m_subRevision));
    r.setI32(at(v84::kFactoryId, v85::kFactoryId), m_factoryId);
    if (!v0408) {
        // The cast keeps the bit pattern of the packed date, also when its top bit is set.
        r.setI32(v85::kExpiry, int32_t(m_expiry));
        for (int c = 0; c < kCardPositions; ++c)
            r.setI32(v85::kSumMin + 4 * c, m_sumMin[std::size_t(c)]);
        // The name and its mark are written together; without the mark byte the record stays as
        // one that has only the GBK name.
        if (!m_utf8CardName.isNull()) {
            r.setUtf8(v85::kUtf8CardName, v85::kUtf8CardNameWidth, m_utf8CardName);
            r.setU8(v85::kMinVersion, v85::kUtf8CardNameMark);
        }
    }
}

// Packs parameters by line and sample type as render0308() does, but keeps one reference range per
// line. The reference label, the quantitative kind and the batch's month and year are not written.
void CalibrationBuilder::render0208(CalibrationRecord &r) const
{
    using namespace v82;
    const int count = sampleTypes();
    r.setU8(kSampleTypeCountMinus1, uint8_t(count - 1));
    r.setU8(kLineCount, uint8_t(m_resultCounts[0]));
    r.setU8(kLineType, uint8_t(m_lineTypes[0]));
    for (const auto &[index, type] : m_sampleTypes) {
        if (index < 0 || index >= v83::kSampleTypeCapacity)
            continue;
        r.setGbk(kSampleTypeNames + kNameWidth * index, kNameWidth, type.second);
        r.setU8(kSampleTypeCodes + index, uint8_t(type.first));
    }
    for (const auto &[key, p] : m_parameters) {
        const int line = key.first;
        const int k = line * count + key.second;
        // kLastParam is itself a valid index, hence the > where the 0308 writer compares a count
        // with >=.
        if (k < 0 || k > kLastParam || key.second >= count)
            continue;
        const int base = param(k);
        // One run of floats: the report limits at 0 and 4, six range limits from 8 to 31, then the
        // curve coefficients from 32.
        r.setF32(base + kParFirstFloats, p.reportLow);
        r.setF32(base + kParFirstFloats + 4, p.reportHigh);
        writeFloats(r, base + kParFirstFloats + 8, p.rangeLimits.data(), kRangeLimits);
        writeFloats(r, base + kParFirstFloats + 32, p.curveCoef.data(), kCurveCoefficients);
        writePoints(r, base + kParCaliX, base + kParCaliY, p.x, p.y);
        r.setF32(base + kParDoubleTThreshold, p.doubleTThreshold);
        r.setU8(base + kParCaliMode, uint8_t(p.caliMode));
        r.setU8(base + kParPointCount, uint8_t(storedPointCount(p.pointCount, p.x)));
        r.setU8(base + kParDecimals, uint8_t(p.decimals));
        r.setU8(base + kParFlags, uint8_t(p.flags));
        r.setGbk(kResultNames + kNameWidth * k, kNameWidth, p.name);
        r.setGbk(kUnits + kNameWidth * k, kNameWidth, p.unit);
        // The table has one text per line, so the range of sample type 0 stands for the line and
        // those of other types are dropped.
        if (key.second == 0)
            r.setGbk(kRefTexts + kRefTextWidth * line, kRefTextWidth, p.refRange);
    }
    // cMin comes first in this run and the positions follow it, so position 0 lies at 4 and
    // position 1 at 8.
    r.setI32(kSingles, m_cMin[0]);
    for (int i = 0; i < kCtPositions; ++i)
        r.setI32(kSingles + 4 + 4 * i, m_ctPositions[std::size_t(i)]);
    for (int i = 0; i < std::min(int(m_classNames.size()), kClassNameCount); ++i)
        r.setGbk(kClassNames + kNameWidth * i, kNameWidth, m_classNames.at(i));
    r.setU8(kDoubleT, uint8_t(m_doubleT));
    r.setU8(kCaliMethod, uint8_t(m_caliMethod));
    r.setU8(kIncubationCode, uint8_t(m_incubationCode));
    r.setU8(kItemId, uint8_t(m_item));
    r.setGbk(kBatchText, kBatchTextWidth, m_batchText);
    r.setI32(kBatchDay, m_batchDay);
    r.setU8(kRefMarker, uint8_t(m_refRangeMarker));
    r.setI32(kFactoryId, m_factoryId);
}

// Places parameters on a fixed grid of lines and sample types, so unlike 0308 and 0208 the
// declared count moves nothing, and a type beyond that count is still written if it fits the grid.
// Sample types keep their codes but not their names.
void CalibrationBuilder::render0008(CalibrationRecord &r) const
{
    using namespace v80;
    r.setU8(kSampleTypeCountMinus1, uint8_t(sampleTypes() - 1));
    for (const auto &[index, type] : m_sampleTypes) {
        if (index >= 0 && index < kSampleTypeCapacity)
            r.setU8(kSampleTypeCodes + index, uint8_t(type.first));
    }
    for (const auto &[key, p] : m_parameters) {
        const int line = key.first;
        const int s = key.second;
        if (line < 0 || line >= kLineCount || s < 0 || s >= kSampleTypeCapacity)
            continue;
        const int block = kLineBlockSize * line;
        r.setF32(block + kBlkReportLow + 4 * s, p.reportLow);
        r.setF32(block + kBlkReportHigh + 4 * s, p.reportHigh);
        // The limits are interleaved by sample type: each limit has a 12-byte row with one float
        // per type. Limit 2 of type 1 lies at 4 + 2 * 12 = 28 bytes into the table. The
        // coefficients and points below are stored whole, type after type.
        writeFloats(r, block + kBlkRangeLimits + 4 * s, p.rangeLimits.data(), kRangeLimits, 12);
        writeFloats(r, block + kBlkCurveCoef + 16 * s, p.curveCoef.data(), kCurveCoefficients);
        writePoints(r, block + kBlkCaliX + 80 * s, block + kBlkCaliY + 80 * s, p.x, p.y);
        r.setU8(block + kBlkCaliMode + s, uint8_t(p.caliMode));
        r.setU8(block + kBlkPointCount + s, uint8_t(storedPointCount(p.pointCount, p.x)));
        r.setF32(block + kBlkDoubleTThreshold + 4 * s, p.doubleTThreshold);
        r.setGbk(kResultNames + 45 * line + kNameWidth * s, kNameWidth, p.name);
        r.setGbk(kUnits + 45 * line + kNameWidth * s, kNameWidth, p.unit);
        if (s == 0) {
            r.setGbk(kRefLabels + 11 * line, v83::kRefLabelWidth, p.refLabel);
            r.setGbk(kRefTexts + kRefTextWidth * line, kRefTextWidth, p.refRange);
        }
        if (line == 0 && s == 0) {
            r.setU8(kDecimals, uint8_t(p.decimals));
            r.setU8(kFlagBit0, uint8_t(p.flags & 1));
            r.setU8(kFlagBit1, uint8_t((p.flags >> 1) & 1));
        }
    }
    r.setI32(kCMin, m_cMin[0]);
    // The first position has a field of its own and the rest start at kTPos, which is why the loop
    // begins at 1 and subtracts it again.
    r.setI32(kCPos, m_ctPositions[0]);
    for (int i = 1; i < kCtPositions; ++i)
        r.setI32(kTPos + 4 * (i - 1), m_ctPositions[std::size_t(i)]);
    for (int i = 0; i < std::min(int(m_classNames.size()), kClassNameCount); ++i)
        r.setGbk(kClassNames + kNameWidth * i, kNameWidth, m_classNames.at(i));
    r.setU8(kDoubleT, uint8_t(m_doubleT));
    r.setU8(kCaliMethod, uint8_t(m_caliMethod));
    r.setU8(kIncubationCode, uint8_t(m_incubationCode));
    r.setU8(kItemId, uint8_t(m_item));
    r.setU8(kLineType, uint8_t(m_lineTypes[0]));
    // The day has a single byte here, while 0308 and 0208 store 32 bits, so a large value survives
    // there but is cut in this layout.
    r.setU8(kBatchDay, uint8_t(m_batchDay));
    r.setGbk(kBatchText, kBatchTextWidth, m_batchText);
    r.setU8(kRefMarker, uint8_t(m_refRangeMarker));
    r.setI32(kFactoryId, m_factoryId);
}

} // namespace readertest
