#include "algorithm/algorithm_getrst.h"

#include "algorithm/algorithm.h"
#include "algorithm/algorithm_profunc.h"
#include "core/calibrationrecord.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "core/textcodec.h"
#include "platform/commandrunner.h"
#include "platform/readerclock.h"

#include <QDateTime>
#include <QDebug>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <mutex>

using namespace calrecord;

namespace {

constexpr float kLimitFloor = 1e-6f;
constexpr float kFastNegativeValue = 3.0f;
constexpr uint8_t kItemKindQuantitative = 2; // the record's item-kind byte of a quantitative item
constexpr char kTestTimeFormat[] = "yyyy-MM-dd hh:mm:ss";

// The database behind the judgement, as the composition root installed it. Function-local, so it exists
// whenever a setter runs, whatever the order of static initialisation.
struct JudgementSeams
{
    RefRangeLookup refRange;
    PresetSelect presetSelect;
    PresetDelete presetDelete;
};

JudgementSeams &seams()
{
    static JudgementSeams installed;
    return installed;
}

// Where a layout keeps the record-wide texts the judgement copies.
struct JudgementLayout
{
    int classNames;
    int batchText;
    int sampleTypeNames;
    int sampleTypeCapacity;
    int dbRangeResults; // results 0..dbRangeResults-1 may take their range from the database
    bool rangeByCard;   // the database range is looked up under the card (else card id 0)
};

constexpr JudgementLayout kFields0308{
    v83::kClassNames, v83::kBatchText, v83::kSampleTypeNames, v83::kSampleTypeCapacity, 3, false};
constexpr JudgementLayout kFields0408{
    v84::kClassNames, v84::kBatchText, v84::kSampleTypeNames, v84::kSampleTypeCapacity, 3, true};
constexpr JudgementLayout kFields0508{
    v85::kClassNames, v85::kBatchText, v85::kSampleTypeNames, v85::kSampleTypeCapacity, 5, true};

// One result of the record as the judgement reads it: its entry's flags, limits and where its texts are.
struct ResultEntry
{
    bool usable = false; // the entry exists, is not hidden and has calibration points
    uint8_t flags = 0;
    int decimals = 0;
    float reportLow = 0.0f;
    float reportHigh = 0.0f;
    float normalLow = 0.0f;
    float normalHigh = 0.0f;
    int name = -1;
    int name2 = -1; // 0x0508: the second part of the stored name
    int unit = -1;
    int range = -1;
    uint8_t itemIndex = 0;
};

// Result k of a 0x0308 record for sample type s: its parameter entry, when the record has one.
ResultEntry entry0308(const CalibrationRecord &record, int k, int s)
{
    ResultEntry r;
    const int e = parameterEntryIndex0308(record, k, s);
    if (e < 0)
        return r;
    const int at = v83::entry(e);
    r.flags = record.u8(at + v83::kEntryFlags);
    r.usable = (r.flags & kResultHiddenFlag) == 0 && record.u8(at + v83::kEntryPointCount) != 0;
    r.decimals = record.u8(at + v83::kEntryDecimals);
    r.reportLow = record.f32(at + v83::kEntryReportLow);
    r.reportHigh = record.f32(at + v83::kEntryReportHigh);
    r.normalLow = record.f32(at + v83::kEntryRangeLimits);
    r.normalHigh = record.f32(at + v83::kEntryRangeLimits + 4);
    r.name = v83::kResultNames + kNameWidth * e;
    r.unit = v83::kUnits + kNameWidth * e;
    r.range = v83::kRefTexts + kRefTextWidth * e;
    r.itemIndex = uint8_t(k);
    return r;
}

// Result k of the card, entry b of a 0x0408 or 0x0508 record, for sample type s. An entry past the table,
// or a default curve index past the curve entries, is a result without a curve.
ResultEntry entry0408or0508(const CalibrationRecord &record, const Alg_ParamsStruct &params, int k, int b, int s)
{
    static_assert(v84::kResName == v85::kResName && v84::kResUnit == v85::kResUnit &&
                      v84::kResRefRange == v85::kResRefRange && v84::kResCurveIndex == v85::kResCurveIndex &&
                      v84::kCurveCapacity == v85::kCurveCapacity,
                  "one set of field offsets serves both layouts");
    ResultEntry r;
    const bool v0408 = record.version() == kLayout0408;
    const int capacity = v0408 ? v84::kResultCapacity : v85::kResultCapacity;
    const int sampleTypes = v0408 ? v84::kSampleTypeCapacity : v85::kSampleTypeCapacity;
    if (b < 0 || b >= capacity || s < 0 || s >= sampleTypes)
        return r;
    const int at = v0408 ? v84::result(b) : v85::result(b);
    r.flags = record.u8(at + (v0408 ? v84::kResFlags : v85::kResFlags));
    const uint8_t nibbles = record.u8(at + v84::kResCurveIndex + (s >> 1));
    const int curve = (s % 2 == 0) ? (nibbles & 0x0F) : (nibbles >> 4);
    const int curveAt = v0408 ? v84::curveEntry(curve) : v85::curveEntry(curve);
    const bool hasCurve = curve < v84::kCurveCapacity && record.u8(curveAt + curve::kPointCount) != 0;
    r.usable = (r.flags & kResultHiddenFlag) == 0 && hasCurve;
    r.decimals = record.u8(at + (v0408 ? v84::kResDecimals : v85::kResDecimals));
    if (v0408) {
        r.reportLow = record.f32(at + v84::kResReportLow);
        r.reportHigh = record.f32(at + v84::kResReportHigh);
    } else {
        r.reportLow = params.fReportRange[k][0];
        r.reportHigh = params.fReportRange[k][1];
    }
    r.normalLow = record.f32(at + v84::kResRangeLimits);
    r.normalHigh = record.f32(at + v84::kResRangeLimits + 4);
    r.name = at + v84::kResName;
    if (!v0408)
        r.name2 = v85::kResultNames2 + kNameWidth * b;
    r.unit = at + v84::kResUnit;
    r.range = at + v84::kResRefRange;
    r.itemIndex = v0408 ? uint8_t(k) : record.u8(v85::kItemIndexes + k);
    return r;
}

// `width` bytes of the record from `offset` into dest; a range outside the record copies nothing.
void copyRecordBytes(const CalibrationRecord &record, int offset, char *dest, int width)
{
    if (offset < 0 || width <= 0 || offset + width > kCalibrationRecordSize)
        return;
    std::memcpy(dest, record.bytes().data() + offset, std::size_t(width));
}

// A fixed-width field set to the record's bytes: zero-filled, then `width` bytes (at most the field) copied.
template <int N> void setFieldFromRecord(char (&field)[N], const CalibrationRecord &record, int offset, int width)
{
    std::fill(std::begin(field), std::end(field), '\0');
    copyRecordBytes(record, offset, field, std::min(width, N));
}

template <int N> void clearField(char (&field)[N])
{
    std::fill(std::begin(field), std::end(field), '\0');
}

// Records carry their card name as UTF-8 (see TestRecordStruct); 0x0308 has none. The 0x0508 name is kept
// to the record's own 30 bytes.
void setCardName(TestRecordStruct &slot, const CalibrationRecord &record)
{
    clearField(slot.CardName);
    switch (record.version()) {
    case kLayout0408:
        QStringToUtf8(record.cardName(), slot.CardName);
        break;
    case kLayout0508:
        QStringToUtf8(record.cardName(), slot.CardName, v85::kUtf8CardNameWidth + 1);
        break;
    default:
        break;
    }
}

// A near-one ratio of result i makes its T value match it: T(i+1) = C r, rounded half up, in slot 0, and
// slot 0's line values then stand for the card in every slot. Ratios above the cap are capped.
void correctRatio(TestRecordStruct *row, int i)
{
    float &ratio = row[i].TestResult.NeedCaliValue;
    if (ratio > kRatioCap) {
        ratio = kRatioCap;
        return;
    }
    if (!(ratio >= kNearOneLow && ratio <= kNearOneHigh))
        return;
    const float c = float(int32_t(row[0].CTValue[0]));
    const int64_t t = int64_t(std::floor(c * ratio + 0.5f));
    row[0].CTValue[i + 1] = uint32_t(t);
    qWarning().noquote() << QStringLiteral("T%1/C:").arg(i + 1) << ratio << QStringLiteral("T%1:").arg(i + 1) << t;
    for (int slot = 1; slot < kResultsPerCard; ++slot)
        std::copy(std::begin(row[0].CTValue), std::end(row[0].CTValue), std::begin(row[slot].CTValue));
}

// The numbers of all five slots, valid or not: line values, ratio, value, class, head data of the record.
void writeResultNumbers(const Alg_ParamsStruct &params, const CalibrationRecord &record, int card,
                        TestRecordStruct *row, const QString &testTime)
{
    const CDataEngine &engine = g_DataEngine;
    std::array<uint32_t, kLinePositions> lineValues{};
    for (int j = 0; j < kLinePositions; ++j)
        lineValues[std::size_t(j)] = truncateToUnsigned(params.fValue[j]);
    // Every slot gets the line values before any near-one correction, so a correction reaches all of them.
    for (int i = 0; i < kResultsPerCard; ++i)
        std::copy(lineValues.begin(), lineValues.end(), std::begin(row[i].CTValue));

    const bool correctRatios =
        (engine.data_runTestKind != kRunTestKindQuantitative || engine.data_ctPosTesting) && !engine.data_bQCTest;
    for (int i = 0; i < kResultsPerCard; ++i) {
        TestRecordStruct &slot = row[i];
        TestResult &result = slot.TestResult;
        result.NeedCaliValue = params.fLineRatio[i];
        result.fResultDensity = params.fLineResult[i];
        result.ItemIndex = uint8_t(i);
        result.bJudgeResult = params.nLineStatus[i];
        result.CaliMode = params.nCaliMode[i];
        slot.ItemID = uint32_t(record.itemID());
        slot.BatchID = record.batchDay();
        slot.BatchYear = uint8_t(record.batchYear());
        slot.BatchMonth = uint8_t(record.batchMonth());
        slot.TestTime = testTime;
        slot.ItemLineNum = uint8_t(record.lineType(card));
        slot.ChannelNum = engine.data_channelNum;
        slot.CardType = uint8_t(record.isQuantitative());
        slot.HatchTime = uint16_t(record.incubationTime());
        static_assert(sizeof slot.SampleID == sizeof engine.data_curSampleID, "the sample id is copied whole");
        std::memcpy(slot.SampleID, engine.data_curSampleID, sizeof slot.SampleID);
        slot.RecordEx[kRecordExSampleTypeIndex] = engine.data_runSampleType;
        slot.RecordEx[kRecordExHoldBack] = 0;
        result.ResultEx[0] = 0;
        if (engine.data_fastNegative) {
            result.NeedCaliValue = kFastNegativeValue;
            result.fResultDensity = kFastNegativeValue;
            result.bJudgeResult = uint8_t(checkCaliRange(params, i, kFastNegativeValue));
        }
        if (correctRatios)
            correctRatio(row, i);
    }
}

// The two quality flags of a 0x0508 card. Weak lines (a test that is not quantitative with results): the
// control line is below kStrongLine, and below kWeakControlLine or without a test line of kStrongLine.
// Low signal: the brightest kLowSignalBrightest of the curve points kLowSignalFirstPoint.. sum below
// kLowSignalSum.
struct CardQuality
{
    bool weakLines = false;
    bool lowSignal = false;
};

CardQuality cardQuality(const CurveDataStruct &curve, int results, bool quantitativeRun)
{
    CardQuality quality;
    if (!quantitativeRun && results > 0) {
        const int32_t c = curve.CTValue[0];
        bool strongT = false;
        for (int t = 1; t <= std::min(results, kLinePositions - 1); ++t)
            strongT = strongT || curve.CTValue[t] >= kStrongLine;
        quality.weakLines = !(c >= kStrongLine || (c >= kWeakControlLine && strongT));
    }
    std::array<int32_t, kLowSignalPoints> points{};
    std::copy_n(curve.CurveData + kLowSignalFirstPoint, kLowSignalPoints, points.begin());
    std::partial_sort(points.begin(), points.begin() + kLowSignalBrightest, points.end(), std::greater<int32_t>());
    int64_t sum = 0;
    for (int j = 0; j < kLowSignalBrightest; ++j)
        sum += points[std::size_t(j)];
    quality.lowSignal = sum < kLowSignalSum;
    return quality;
}

// The reference range of result k: the database's text of the item, card id and sample type when the layout
// takes one for k and a row of the item exists, else the record's text.
QString referenceRange(const CalibrationRecord &record, const JudgementLayout &fields, const ResultEntry &entry, int k,
                       int card, int sampleType)
{
    const RefRangeLookup &lookup = seams().refRange;
    if (k < fields.dbRangeResults && lookup) {
        const int item = record.itemID();
        RefRangeExParams ranges;
        if (lookup(ranges, item, fields.rangeByCard ? card : 0, sampleType) && ranges.ItemID == item)
            return ranges.refRange(k);
    }
    return record.gbk(entry.range, kRefTextWidth);
}

// A stored preset concentration replaces the measured value of result k; its row is consumed. A row that
// cannot be consumed is not used, so one preset never stands in for more than one result.
void applyPreset(const Alg_ParamsStruct &params, int k, TestResult &result)
{
    const JudgementSeams &installed = seams();
    if (!installed.presetSelect || !installed.presetDelete)
        return;
    int id = 0;
    float concentration = 0.0f;
    if (!installed.presetSelect(id, concentration))
        return;
    if (!installed.presetDelete(id)) {
        qWarning() << "preset row" << id << "could not be removed; result" << k + 1 << "keeps its measured value";
        return;
    }
    qWarning().noquote() << QStringLiteral("preset concentration %1 replaces the measured value %2 of result %3")
                                .arg(double(concentration))
                                .arg(double(result.fResultDensity))
                                .arg(k + 1);
    result.fResultDensity = concentration;
    result.bJudgeResult = uint8_t(checkCaliRange(params, k, concentration));
}

// What a result of the running test carries as its sample data: the running sample data with the test's
// operator and sample ids, its group, its card name and its cassette code.
CustomerInfo runningSampleData(const CalibrationRecord &record)
{
    const CDataEngine &engine = g_DataEngine;
    CustomerInfo info = engine.data_sampleInfo;
    info.IDNumber = engine.g_strOperatorID;
    info.Tester = engine.g_strSampleID;
    info.SampleNum = engine.data_groupID;
    info.PetName = record.cardName();
    info.Birth = engine.g_strCassetteQR;
    return info;
}

// The sample and group data of a valid 0x0508 result: operator and sample ids into the running sample data,
// a new group for the first valid result of a test, and the result's own copy of it all.
void writeGroupData(TestRecordStruct &slot, const CalibrationRecord &record)
{
    CDataEngine &engine = g_DataEngine;
    for (CustomerInfo *info : {&engine.data_sampleInfo, &engine.data_sampleInfo2}) {
        info->IDNumber = engine.g_strOperatorID;
        info->Tester = engine.g_strSampleID;
    }
    if (engine.data_newGroupPending && !engine.data_bQCTest) {
        writeSettingInt(QString::fromLatin1(settingskeys::kInitTestCount), ++engine.data_testCount);
        writeSettingInt(QString::fromLatin1(settingskeys::kInitGroupId), ++engine.data_groupID);
        platform::syncDisks();
        engine.data_newGroupPending = 0;
        qInfo() << "groupID:>>>>>>>>>>>>>>" << engine.data_groupID;
    }
    engine.data_sampleInfo.SampleNum = engine.data_groupID;
    slot.CusInfo = runningSampleData(record);
    slot.Uploaded = 0;
}

// The summary of a 0x0508 card from its valid results' judgement texts: any invalid result makes it invalid,
// else a positive one positive, else a weak positive one weak positive.
uint8_t summaryOf(const TestRecordStruct *row)
{
    uint8_t summary = kSummaryNegative;
    for (int i = 0; i < kResultsPerCard; ++i) {
        const TestResult &result = row[i].TestResult;
        if (result.RetValid != 1)
            continue;
        const QString text = readGbkField(result.JudgeResult);
        if (text == QLatin1String(kJudgementNegative))
            continue;
        if (result.bJudgeResult == kJudgeInvalid)
            return kSummaryInvalid;
        if (text == QLatin1String(kJudgementWeakPositive)) {
            if (summary != kSummaryPositive)
                summary = kSummaryWeakPositive;
        } else {
            summary = kSummaryPositive;
        }
    }
    return summary;
}

// Summary into every slot and the hold-back of the first result of a confirmation chain.
void writeSummary(TestRecordStruct *row, const CalibrationRecord &record)
{
    const bool quantitativeItem = record.isQuantitative() == kItemKindQuantitative;
    const uint8_t summary = summaryOf(row);
    for (int i = 0; i < kResultsPerCard; ++i) {
        CustomerInfo &info = row[i].CusInfo;
        if (quantitativeItem)
            info.PetType = row[i].TestResult.bJudgeResult == kJudgeInvalid ? kSummaryInvalid : kSummaryNegative;
        else
            info.PetType = summary;
    }

    CDataEngine &engine = g_DataEngine;
    if (!engine.data_confirmFirst)
        return;
    engine.data_confirmFirst = 0;
    engine.data_confirmRetest = 0;
    const uint8_t first = row[0].CusInfo.PetType;
    if (!quantitativeItem && first != kSummaryNegative && (engine.data_incubatedTest || first == kSummaryInvalid))
        row[0].RecordEx[kRecordExHoldBack] = 1;
}

void setRetNum(TestRecordStruct *row, int count)
{
    for (int i = 0; i < kResultsPerCard; ++i)
        row[i].RetNum = uint8_t(count);
}

} // namespace

QString formatResultValue(float value, float low, float high, int radix)
{
    const int decimals = std::clamp(radix, 0, kMaxRadix);
    if (low > kLimitFloor && low > value)
        return QStringLiteral("<%1").arg(double(low), 0, 'f', decimals);
    if (high > kLimitFloor && high < value)
        return QStringLiteral(">%1").arg(double(high), 0, 'f', decimals);
    return QStringLiteral("%1").arg(double(value), 0, 'f', decimals);
}

uint8_t displayFlagsOf(uint8_t source)
{
    return uint8_t((source & 0x03) | ((source >> 4) & 0x01) << 2 | ((source >> 2) & 0x01) << 3);
}

QString invalidWord(uint16_t layout, int language)
{
    const QString english = QStringLiteral("Invalid");
    if (layout == kLayout0508)
        return english;
    if (language == kLanguageChinese)
        return QString::fromUtf8("无效");
    if (layout == kLayout0308 && language == 3) // Spanish
        return QString::fromUtf8("Inválido");
    return english;
}

void describeCardWithoutResult(TestRecordStruct (&row)[kResultsPerCard], const CalibrationRecord &record)
{
    const QString invalid = invalidWord(record.version(), g_Language);
    for (TestRecordStruct &slot : row) {
        setCardName(slot, record);
        QStringToGBK(record.batchStr(), slot.BatchStr);
        slot.CusInfo = runningSampleData(record);
        slot.CusInfo.PetType = kSummaryInvalid;
        slot.id = -1;
        slot.Uploaded = 0;
        TestResult &result = slot.TestResult;
        result.RetValid = 0;
        result.DispIndex = 0;
        QStringToGBK(invalid, result.Concentration);
        clearField(result.JudgeResult);
        clearField(result.ItemUnit);
    }
}

void ReagentAlgorithm::setRefRangeLookup(RefRangeLookup lookup)
{
    seams().refRange = std::move(lookup);
}

void ReagentAlgorithm::setPresetLookup(PresetSelect select, PresetDelete remove)
{
    seams().presetSelect = std::move(select);
    seams().presetDelete = std::move(remove);
}

void ReagentAlgorithm::Algorithm_GetRST(uint8_t card, Alg_ParamsStruct *params)
{
    Algorithm_GetRST(card, params, g_EntireParamsOut.record());
}

void ReagentAlgorithm::Algorithm_GetRST(uint8_t card, Alg_ParamsStruct *params, const CalibrationRecord &record)
{
    if (card >= kCardCount) {
        qWarning() << "Algorithm_GetRST: card" << card << "outside the row table";
        return;
    }
    // Judged on a copy: the links copy the row out under the lock, so it changes only whole.
    TestRecordStruct row[kResultsPerCard];
    std::copy(std::begin(g_CurRecordInfo[card]), std::end(g_CurRecordInfo[card]), std::begin(row));
    Algorithm_GetRST(card, params, record, row);
    std::lock_guard<std::mutex> lock(g_DataEngine.data_currentTestMutex);
    std::copy(std::begin(row), std::end(row), std::begin(g_CurRecordInfo[card]));
}

void ReagentAlgorithm::Algorithm_GetRST(uint8_t card, Alg_ParamsStruct *params, const CalibrationRecord &record,
                                        TestRecordStruct (&row)[kResultsPerCard])
{
    if (!params || card >= kCardCount) {
        qWarning() << "Algorithm_GetRST: no block or card" << card << "outside the row table";
        return;
    }
    const Alg_ParamsStruct &p = *params;
    CDataEngine &engine = g_DataEngine;
    const uint16_t layout = record.version();

    writeResultNumbers(p, record, card, row, platform::ReaderClock::now().toString(QLatin1String(kTestTimeFormat)));
    for (int i = 0; i < kResultsPerCard; ++i)
        row[i].TestResult.RetValid = 0;

    const JudgementLayout *fields = nullptr;
    int results = 0;
    int firstEntry = 0; // the card's first result among all results of the record
    switch (layout) {
    case kLayout0308:
        fields = &kFields0308;
        results = record.retNum(card);
        if (results * (record.sampleTypeNum() + 1) > v83::kEntryCount) {
            qWarning() << "assert((samplenum*maxretnum) <= MAX_CALI_NUM)";
            setRetNum(row, 0);
            return;
        }
        break;
    case kLayout0408:
    case kLayout0508:
        fields = layout == kLayout0408 ? &kFields0408 : &kFields0508;
        results = record.retNum(card);
        for (int c = 0; c < card; ++c)
            firstEntry += record.retNum(c);
        if (layout == kLayout0508)
            qDebug() << "rstNum:" << results;
        break;
    default:
        qWarning() << "Algorithm_GetRST: a record of layout" << Qt::hex << layout << "yields no result";
        setRetNum(row, 0);
        return;
    }
    if (results > kResultsPerCard) {
        qWarning() << "Algorithm_GetRST:" << results << "results on card" << card << "- only the first"
                   << kResultsPerCard << "have slots";
        results = kResultsPerCard;
    }

    const bool v0508 = layout == kLayout0508;
    const bool quantitativeRun = engine.data_runTestKind == kRunTestKindQuantitative;
    CardQuality quality;
    if (v0508) {
        if (!engine.data_fastNegative)
            quality = cardQuality(g_CurveData[card], results, quantitativeRun);
        engine.data_lowSignal = quality.lowSignal ? 1 : 0;
    }

    const int sampleType = engine.data_runSampleType;
    const QString invalid = invalidWord(layout, g_Language);
    const bool hideJudgements = v0508 && record.isQuantitative() == kItemKindQuantitative;
    int valid = 0;
    for (int k = 0; k < results; ++k) {
        const ResultEntry entry = layout == kLayout0308 ? entry0308(record, k, sampleType)
                                                        : entry0408or0508(record, p, k, firstEntry + k, sampleType);
        TestRecordStruct &slot = row[k];
        TestResult &result = slot.TestResult;
        if (!entry.usable || result.bJudgeResult == linestatus::kNoCalibration)
            continue;

        result.RetValid = 1;
        result.Radix = uint8_t(std::min(entry.decimals, kMaxRadix));
        if (v0508)
            qDebug() << "radix:" << result.Radix;
        applyPreset(p, k, result);
        QStringToGBK(formatResultValue(result.fResultDensity, entry.reportLow, entry.reportHigh, result.Radix),
                     result.Concentration);
        result.BoundLvalue = entry.reportLow;
        result.BoundHvalue = entry.reportHigh;
        result.NormalLvalue = entry.normalLow;
        result.NormalHvalue = entry.normalHigh;
        result.DispIndex = displayFlagsOf(entry.flags);
        result.Range = referenceRange(record, *fields, entry, k, card, sampleType);

        setFieldFromRecord(result.ItemName, record, entry.name, kNameWidth);
        if (entry.name2 >= 0)
            copyRecordBytes(record, entry.name2, result.ItemName + kNameWidth, kNameWidth);
        setFieldFromRecord(result.ItemUnit, record, entry.unit, kNameWidth);
        setFieldFromRecord(slot.BatchStr, record, fields->batchText, kBatchTextWidth);
        clearField(slot.SampleName);
        if (sampleType < fields->sampleTypeCapacity)
            setFieldFromRecord(slot.SampleName, record, fields->sampleTypeNames + kNameWidth * sampleType, kNameWidth);
        setCardName(slot, record);
        result.ItemIndex = entry.itemIndex;
        std::copy(std::begin(g_CurveData[card].CTPos), std::end(g_CurveData[card].CTPos), std::begin(slot.CTPos));
        std::copy(std::begin(g_CurveData[card].CTRealPos), std::end(g_CurveData[card].CTRealPos),
                  std::begin(slot.CTRealPos));

        const int j = linestatus::classOfCode(result.bJudgeResult);
        bool isInvalid =
            engine.data_bChannelInvalid || !std::isfinite(result.fResultDensity) || j == linestatus::kNoClass;
        if (v0508) {
            qDebug() << "sel" << j;
            if (engine.data_bChannelInvalid)
                qDebug() << "data_bChannelInvalid" << engine.data_bChannelInvalid;
            if (!std::isfinite(result.fResultDensity))
                qDebug() << "value" << result.fResultDensity;
            if (quality.weakLines)
                qDebug() << "weak lines";
            if (quality.lowSignal)
                qDebug() << "low signal";
            // Weak lines are only ever set for a test that is not quantitative.
            isInvalid = isInvalid || quality.weakLines || quality.lowSignal;
        }
        if (isInvalid) {
            result.bJudgeResult = kJudgeInvalid;
            QStringToGBK(invalid, result.JudgeResult);
            QStringToGBK(invalid, result.Concentration);
        } else {
            setFieldFromRecord(result.JudgeResult, record, fields->classNames + kNameWidth * j, kNameWidth);
        }

        if (result.DispIndex & kDispNoConcentration)
            clearField(result.Concentration);
        if ((result.DispIndex & kDispNoJudgement) || hideJudgements)
            clearField(result.JudgeResult);
        if (result.DispIndex & kDispNoRange)
            result.Range = QString();

        slot.CusInfo = engine.data_sampleInfo;
        slot.Uploaded = 0;
        if (v0508)
            writeGroupData(slot, record);
        ++valid;
    }
    setRetNum(row, valid);

    if (v0508)
        writeSummary(row, record);
}
