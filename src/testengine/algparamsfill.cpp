/*
 * Fills one card's parameter block from a calibration record, the board's line values and the
 * stored gains. fillAlgParams clears the block, checks layout, card and sample type, writes the
 * common part and then calls the filler of the layout. The 0x0408 and 0x0508 fillers share one
 * walk over the card's lines and add their own fields through a callback. Order matters: the line
 * values must be in the block before a curve is chosen, because the choice takes them as input,
 * and a line's point count must be set before its points are read.
 */
#include "testengine/algparamsfill.h"

#include "algorithm/algorithm.h"
#include "algorithm/algorithm_directvalue.h"
#include "algorithm/algorithm_profunc.h"
#include "core/calibrationrecord.h"

#include <QDebug>

#include <algorithm>

using namespace calrecord;

namespace {

// A blank at or below this counts as none and is not subtracted.
constexpr float kBlankFloor = 1e-6f;
constexpr uint8_t kBlockLineNum = 5;
constexpr int kLinesPerLineType = 2; // line type t: a card of t + 2 lines
constexpr int kFewSampleTypes0308 = 3;
constexpr int kLines0308 = 5;
constexpr int kLines0308ManySampleTypes = 3;
constexpr uint8_t kDecimals0308 = 4;
constexpr uint8_t kThresholdModeOff = 0xFF;
constexpr uint8_t kThresholdModeSwitched0408 = 4;
constexpr int kCardGainStride = 36; // one card's gains per sample type
constexpr int kTransformTens = 10;
constexpr uint8_t kSumMinSubRevision = 2;

static_assert(kRecordCaliPoints == kCaliPoints, "the record's point tables");
static_assert(kRecordCaliPoints <= kAlgCaliPoints, "the block holds every point of a record");

// Methods that work on the points as stored: they take the logarithms themselves.
bool takesPointsUnchanged(uint8_t method)
{
    return method == kMethodLogLog || method == kMethodLogLogRegression || method == kMethodLogPolynomial;
}

int boundedPoints(uint8_t stored)
{
    // The stored byte can reach 255; a count of 200 becomes 16, which keeps the loops over points
    // inside the tables.
    return std::min<int>(stored, kRecordCaliPoints);
}

void readFloats(const CalibrationRecord &record, int offset, float *out, int count)
{
    for (int j = 0; j < count; ++j)
        out[j] = record.f32(offset + 4 * j);
}

void fillCommon(Alg_ParamsStruct &p, const CardScan &scan, const StoredGains &gains)
{
    // These must be written before the layout's filler runs, since curveIndexOf passes them on to
    // choose the curve.
    for (int j = 0; j < kAlgLineValues; ++j)
        p.fValue[j] = float(scan.lineValues[std::size_t(j)]);
    p.nLineNum = kBlockLineNum;
    for (int t = 0; t < kAlgResults; ++t) {
        const std::size_t g = std::size_t(t);
        p.fKGain[kGainRowItem][t] = gains.itemFactor[g];
        p.fBGain[kGainRowItem][t] = gains.itemOffset[g];
        p.fKGain[kGainRowBatch][t] = gains.batchFactor[g];
        p.fBGain[kGainRowBatch][t] = gains.batchOffset[g];
        // Only the offset of the board row is common; its factor is set per line by the layout's
        // filler.
        p.fBGain[kGainRowBoard][t] = 0.0f;
    }
}

void fill0308(Alg_ParamsStruct &p, const CalibrationRecord &record, int sampleType)
{
    p.nCMin = uint32_t(record.i32(v83::kCMin));
    p.nSumMin = 0;
    p.nLineCount = uint8_t(record.u8(v83::kLineType) + kLinesPerLineType);
    // Card 0 merely passes the range check here: the line count of this layout depends on the
    // sample types alone.
    const int lines = resultLinesOf(record, 0);
    const uint8_t method = record.u8(v83::kCaliMethod);
    for (int t = 0; t < lines; ++t) {
        p.nCaliMethod[t] = method;
        // These defaults come before the entry lookup, so a line without an entry still has its
        // thresholds and transforms switched off.
        p.fKGain[kGainRowBoard][t] = 1.0f;
        p.fBlank[t] = 0.0f;
        p.nThresholdType[t][0] = kAlgThresholdTypeOff;
        p.nThresholdType[t][1] = kAlgThresholdTypeOff;
        p.nThresholdMode[t] = kThresholdModeOff;
        p.nRangeDecimals[t] = kDecimals0308;
        p.nXTransform[t] = kTransformNone;
        p.nYTransform[t] = kTransformNone;

        const int e = parameterEntryIndex0308(record, t, sampleType);
        if (e < 0) {
            qDebug() << "line" << t + 1 << "has no parameter entry for sample type" << sampleType;
            // The point count stays 0 from the clearing of the block, which marks the line as
            // having no calibration.
            continue;
        }
        const int at = v83::entry(e);
        // All 16 slots are copied whatever the entry's count; nCaliDataNum below says how many of
        // them are valid.
        readFloats(record, at + v83::kEntryCaliX, p.fCaliX[t], kRecordCaliPoints);
        readFloats(record, at + v83::kEntryCaliY, p.fCaliY[t], kRecordCaliPoints);
        readFloats(record, at + v83::kEntryCurveCoef, p.fCurveCoef[t], kAlgCurveCoefficients);
        readFloats(record, at + v83::kEntryRangeLimits, p.fRangeLimit[t], kAlgRangeLimits);
        p.fReportRange[t][0] = record.f32(at + v83::kEntryReportLow);
        p.fReportRange[t][1] = record.f32(at + v83::kEntryReportHigh);
        p.nCaliMode[t] = record.u8(at + v83::kEntryCaliMode);
        p.nCaliDataNum[t] = uint8_t(boundedPoints(record.u8(at + v83::kEntryPointCount)));
    }
}

// Where a 0x0408 or 0x0508 record keeps what the block takes.
struct Layout0408or0508
{
    // The int members are byte offsets into the record, except resultCapacity, which is a number
    // of entries. Line types and result counts take one byte per card, cMin four.
    int lineTypes;
    int resultCounts;
    int cMin;
    int resultCapacity;
    // Both functions turn an index into a byte offset; the index is bounded before they are
    // called.
    int (*result)(int);
    int (*curveEntry)(int);
    int cardGains;
    int boardGains;
};

constexpr Layout0408or0508 kFields0408{v84::kLineTypes, v84::kResultCounts, v84::kCMin,      v84::kResultCapacity,
                                       &v84::result,    &v84::curveEntry,   v84::kCardGains, v84::kBoardGains};
constexpr Layout0408or0508 kFields0508{v85::kLineTypes, v85::kResultCounts, v85::kCMin,      v85::kResultCapacity,
                                       &v85::result,    &v85::curveEntry,   v85::kCardGains, v85::kBoardGains};

// The curve entry of result r for sample type s: the default index of its nibble, replaced by the curve the
// line values switch it to; -1 when the index names no curve entry.
int curveIndexOf(const CalibrationRecord &record, const Alg_ParamsStruct &p, int resultAt, int r, int s)
{
    static_assert(v84::kResCurveIndex == v85::kResCurveIndex, "one nibble table serves both layouts");
    // Two sample types share a byte, the even one in the low nibble. Sample type 3 reads byte 1
    // and takes its high nibble, so 0x5A gives index 5.
    const uint8_t nibbles = record.u8(resultAt + v84::kResCurveIndex + s / 2);
    uint8_t index = (s % 2 == 0) ? (nibbles & 0x0F) : uint8_t(nibbles >> 4);
    selectGainIndex(record, p.fValue, uint8_t(r), uint8_t(s), &index);
    // Checked after the switch, so that a replaced index is bounded as well as the default one.
    return index < v84::kCurveCapacity ? int(index) : -1;
}

// The parts of a line common to 0x0408 and 0x0508: its curve entry's point count, method, coefficients and
// points as stored, and the board gain. False when the line has no curve for the card and sample type.
bool fillCurveLine(Alg_ParamsStruct &p, const CalibrationRecord &record, const Layout0408or0508 &fields, int card,
                   int s, int t, int r, int *curveAt, int *resultAt)
{
    // For these layouts fillAlgParams rejects only negative sample types; the upper bound is
    // enforced here, before any offset is formed from r or s.
    if (r >= fields.resultCapacity || s >= v85::kSampleTypeCapacity) {
        qDebug() << "line" << t + 1 << "result" << r << "sample type" << s << "is outside the record's tables";
        return false;
    }
    static_assert(v84::kSampleTypeCapacity == v85::kSampleTypeCapacity, "one sample-type bound");
    *resultAt = fields.result(r);
    const int g = curveIndexOf(record, p, *resultAt, r, s);
    if (g < 0) {
        qDebug() << "line" << t + 1 << "names no curve entry";
        return false;
    }
    *curveAt = fields.curveEntry(g);
    // The factor is the product of the card's gain for the sample type and the result's board
    // gain. Card 2 with sample type 3 reads its gain 36 * 2 + 4 * 3 = 84 bytes into the card
    // gains.
    p.fKGain[kGainRowBoard][t] =
        record.f32(fields.cardGains + kCardGainStride * card + 4 * s) * record.f32(fields.boardGains + 4 * r);
    // Set before the points, because the two point reads below take their length from it. Slots
    // past the count stay zero.
    p.nCaliDataNum[t] = uint8_t(boundedPoints(record.u8(*curveAt + curve::kPointCount)));
    p.nCaliMethod[t] = record.u8(*curveAt + curve::kMethod);
    readFloats(record, *curveAt + curve::kCoef, p.fCurveCoef[t], kAlgCurveCoefficients);
    readFloats(record, *curveAt + curve::kX, p.fCaliX[t], p.nCaliDataNum[t]);
    readFloats(record, *curveAt + curve::kY, p.fCaliY[t], p.nCaliDataNum[t]);
    p.fBlank[t] = 0.0f;
    return true;
}

// First result entry of `card`: the results of the cards before it come first.
int firstResultOf(const CalibrationRecord &record, const Layout0408or0508 &fields, int card)
{
    // With result counts 3, 2 and 4, card 2 starts at entry 5. The stored counts are summed
    // without the limit that resultLinesOf puts on the lines filled.
    int first = 0;
    for (int c = 0; c < card; ++c)
        first += record.u8(fields.resultCounts + c);
    return first;
}

// The card's head values (sum minimum 0) and, for every line of the card with a curve, the part of the line
// both layouts share; `line` (t, r, curve entry, result entry) adds what the layout keeps elsewhere.
template <typename Line>
void fillCardLines(Alg_ParamsStruct &p, const CalibrationRecord &record, const Layout0408or0508 &fields, int card,
                   int s, Line line)
{
    p.nCMin = uint32_t(record.i32(fields.cMin + 4 * card));
    p.nSumMin = 0;
    p.nLineCount = uint8_t(record.u8(fields.lineTypes + card) + kLinesPerLineType);
    const int lines = resultLinesOf(record, card);
    const int r0 = firstResultOf(record, fields, card);
    for (int t = 0; t < lines; ++t) {
        const int r = r0 + t;
        int curveAt = 0;
        int resultAt = 0;
        // The callback runs only once the shared part is in place, so it can rely on the line's
        // method, point count and untransformed points. A failed line is skipped and the rest are
        // still filled.
        if (fillCurveLine(p, record, fields, card, s, t, r, &curveAt, &resultAt))
            line(t, r, curveAt, resultAt);
    }
}

void fill0408(Alg_ParamsStruct &p, const CalibrationRecord &record, int card, int s)
{
    fillCardLines(p, record, kFields0408, card, s, [&](int t, int r, int curveAt, int resultAt) {
        const uint8_t code = record.u8(curveAt + curve::kTransform);
        // One code serves both axes in this layout. For a method that takes the logarithms itself,
        // the code is dropped; otherwise the points would be transformed twice.
        if (code == kTransformNone || takesPointsUnchanged(p.nCaliMethod[t])) {
            p.nXTransform[t] = kTransformNone;
            p.nYTransform[t] = kTransformNone;
        } else {
            // The code is kept in the block beside the transformed points, so the later steps can
            // tell which scale the curve is on.
            p.nXTransform[t] = code;
            p.nYTransform[t] = code;
            for (int j = 0; j < p.nCaliDataNum[t]; ++j) {
                p.fCaliX[t][j] = transformValue(code, p.fCaliX[t][j]);
                p.fCaliY[t][j] = transformValue(code, p.fCaliY[t][j]);
            }
        }
        p.fReportRange[t][0] = record.f32(resultAt + v84::kResReportLow);
        p.fReportRange[t][1] = record.f32(resultAt + v84::kResReportHigh);
        readFloats(record, resultAt + v84::kResRangeLimits, p.fRangeLimit[t], kAlgRangeLimits);
        p.nCaliMode[t] = record.u8(resultAt + v84::kResCaliMode);
        p.nRangeDecimals[t] = record.u8(resultAt + v84::kResDecimals);
        // The threshold tables run over all results of the record, so they are indexed by r and
        // not by the line t.
        p.nThresholdType[t][0] = record.u8(v84::kOverRangeTypes + r);
        p.nThresholdType[t][1] = kAlgThresholdTypeOff;
        // The stored switch is a plain on or off: any value but 0 becomes mode 4.
        p.nThresholdMode[t] = record.u8(v84::kOverRangeSwitches + r) == 0 ? 0 : kThresholdModeSwitched0408;
        p.fThreshold[t][0] = record.f32(v84::kOverRangeThresholds + 4 * r);
        p.fThreshold[t][1] = 0.0f;
    });
}

void fill0508(Alg_ParamsStruct &p, const CalibrationRecord &record, int card, int s)
{
    // Decides two fields below: the blank is read from sub-revision 1 on, the sum minimum from 2
    // on.
    const uint8_t subRevision = record.u8(v85::kSubRevision);
    fillCardLines(p, record, kFields0508, card, s, [&](int t, int, int curveAt, int resultAt) {
        const uint8_t code = record.u8(curveAt + curve::kTransform);
        TransformPair transforms = splitTransformCode0508(code);
        // Only the transforms are dropped for these methods; a blank is still subtracted from
        // their points in the loop below.
        if (code == kTransformNone || takesPointsUnchanged(p.nCaliMethod[t]))
            transforms = TransformPair{};
        p.nXTransform[t] = transforms.x;
        p.nYTransform[t] = transforms.y;

        p.fBlank[t] = subRevision == 0 ? 0.0f : record.f32(curveAt + curve::kBlank);
        for (int j = 0; j < p.nCaliDataNum[t]; ++j) {
            float &x = p.fCaliX[t][j];
            float &y = p.fCaliY[t][j];
            // The blank comes off the raw x, before the transform: with x = 12 and blank 2 the
            // transform receives 10. Reversing the steps would shift the curve. y takes no blank.
            if (p.fBlank[t] > kBlankFloor)
                x -= p.fBlank[t];
            if (transforms.x != kTransformNone)
                x = transformValue(transforms.x, x);
            if (transforms.y != kTransformNone)
                y = transformValue(transforms.y, y);
        }

        // Taken from the curve entry here, whereas a 0x0408 record keeps the mode in the result
        // entry.
        p.nCaliMode[t] = record.u8(curveAt + curve::kCaliMode);
        readFloats(record, resultAt + v85::kResRangeLimits, p.fRangeLimit[t], kAlgRangeLimits);
        p.nRangeDecimals[t] = record.u8(resultAt + v85::kResDecimals);
        p.fReportRange[t][0] = record.f32(resultAt + v85::kResReportLow);
        p.fReportRange[t][1] = record.f32(resultAt + v85::kResReportHigh);
        // Each threshold has its own type; the values lie four bytes apart, the types one.
        for (int k = 0; k < kAlgThresholds; ++k) {
            p.fThreshold[t][k] = record.f32(resultAt + v85::kResOverRangeThresholds + 4 * k);
            p.nThresholdType[t][k] = record.u8(resultAt + v85::kResOverRangeTypes + k);
        }
        p.nThresholdMode[t] = record.u8(resultAt + v85::kResOverRangeMode);
    });
    // Must follow fillCardLines, which sets the sum minimum to 0 and would overwrite it. Older
    // sub-revisions keep that 0.
    if (subRevision >= kSumMinSubRevision)
        p.nSumMin = uint32_t(record.i32(v85::kSumMin + 4 * card));
}

} // namespace

int gainEntryCount(uint16_t layout)
{
    switch (layout) {
    case kLayout0308:
        return kGainEntries0308;
    case kLayout0408:
        return kGainEntries0408;
    case kLayout0508:
        return kGainEntries0508;
    default:
        // 0 also serves as the mark of an unknown layout: fillAlgParams tests for it.
        return 0;
    }
}

TransformPair splitTransformCode0508(uint8_t code)
{
    if (code < kTransformTens)
        return {code, code};
    // Storing x + 1 keeps two-digit codes apart from the shared ones even when x is 0: 13 gives x
    // = 0 and y = 3, 32 gives x = 2 and y = 2, while 3 gives 3 for both.
    return {uint8_t(code / kTransformTens - 1), uint8_t(code % kTransformTens)};
}

int resultLinesOf(const CalibrationRecord &record, int card)
{
    // Rejected first, so no lookup in the record is made with a card outside its positions.
    if (card < 0 || card >= kCardPositions)
        return 0;
    switch (record.version()) {
    case kLayout0308:
        // The stored number is one less than the count of sample types: 2 stands for three types
        // and gives five lines, 3 stands for four and gives three.
        return record.sampleTypeNum() + 1 <= kFewSampleTypes0308 ? kLines0308 : kLines0308ManySampleTypes;
    case kLayout0408:
    case kLayout0508:
        // The limit keeps a larger stored count from running past the block's line arrays.
        return std::min(record.retNum(card), kAlgResults);
    default:
        return 0;
    }
}

QStringList classNamesOf(const CalibrationRecord &record)
{
    int first = -1;
    switch (record.version()) {
    case kLayout0308:
        first = v83::kClassNames;
        break;
    case kLayout0408:
        first = v84::kClassNames;
        break;
    case kLayout0508:
        first = v85::kClassNames;
        break;
    default:
        return {};
    }
    QStringList names;
    // An empty text is added too, so the position in the list stays the class number.
    for (int j = 0; j < kClassNameCount; ++j)
        names << record.gbk(first + kNameWidth * j, kNameWidth);
    return names;
}

bool namesPerResultLine(const CalibrationRecord &record)
{
    return record.version() == kLayout0508;
}

bool fillAlgParams(Alg_ParamsStruct &params, const CalibrationRecord &record, const CardScan &scan,
                   const StoredGains &gains)
{
    // Nothing of the previous card may survive, because the fillers leave a skipped line as they
    // find it and rely on its count being 0.
    params = Alg_ParamsStruct{};
    const uint16_t layout = record.version();
    const bool known = gainEntryCount(layout) > 0;
    const bool cardKnown = scan.card >= 0 && scan.card < kCardPositions;
    const int s = scan.sampleType;
    // A negative sample type is refused here for every layout; the fillers handle those that are
    // too large.
    if (known && cardKnown && s >= 0) {
        fillCommon(params, scan, gains);
        if (layout == kLayout0308)
            fill0308(params, record, s);
        else if (layout == kLayout0408)
            fill0408(params, record, scan.card, s);
        else
            fill0508(params, record, scan.card, s);
    } else if (known) {
        qWarning() << "fillAlgParams: card" << scan.card << "or sample type" << s << "outside the record";
    }
    // Runs on every path and after the clearing, so a block left empty by a bad card or unknown
    // layout is preset too.
    std::fill(std::begin(params.nLineStatus), std::end(params.nLineStatus), linestatus::kInvalid);
    // Speaks of the layout alone: a known layout with a card out of range still returns true, with
    // the block cleared but for the line status.
    return known;
}
