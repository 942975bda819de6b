#pragma once

#include "core/calibrationrecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

// Builds calibration records of every layout (0x0008, 0x0208, 0x0308, 0x0408, 0x0508) for tests: set the
// fields by meaning, get the 4096 bytes with a valid checksum. Fields a layout does not have are ignored
// by it. Raw patches (setU8 ... setGbk) are applied after the fields, in the order given, and before the
// checksum, so a test can also build records that are wrong on purpose (counts that do not fit, odd
// bytes); corrupting the checksum itself is done on the bytes returned.
namespace readertest {

// Calibration data of one line and sample type: a 0x0308 parameter entry, or its source in the old
// layouts. In 0x0008 the decimals and flags are per record and the reference label and text per line:
// they are taken from the parameter of (line 0, sample type 0) and of (line, sample type 0).
struct CalibrationParameter
{
    float reportLow = 0.0f;
    float reportHigh = 0.0f;
    std::array<float, calrecord::kRangeLimits> rangeLimits{};
    std::array<float, calrecord::kCurveCoefficients> curveCoef{};
    std::vector<float> x; // calibration points, signal side (at most 16 are written)
    std::vector<float> y; // concentration side
    int pointCount = -1;  // stored number of points; -1: the size of x
    int caliMode = 0;
    int decimals = 0;
    int flags = 0;
    float doubleTThreshold = 0.0f;
    QString name;
    QString unit;
    QString refLabel; // 0x0308 and 0x0008 only
    QString refRange;
};

// One result entry of 0x0408 / 0x0508.
struct CalibrationResult
{
    float reportLow = 0.0f;
    float reportHigh = 0.0f;
    std::array<float, calrecord::kRangeLimits> rangeLimits{};
    QString name;
    QString unit;
    QString refRange;
    std::array<int, calrecord::v85::kSampleTypeCapacity> curveIndex{}; // default curve per sample type
    int caliMode = 0;                                                  // 0x0408 only
    int decimals = 0;
    int flags = 0;
    // Curve switching per sample type (0x0408: sample types 0 and 1; 0x0508: 0..3): the curve above the
    // first threshold and the one above the second as well.
    std::array<int, 4> switchedFirst{};
    std::array<int, 4> switchedSecond{};
    std::array<float, 4> switchThreshold1{};
    std::array<float, 4> switchThreshold2{};
    // Over range (0x0408 keeps only the first threshold and type; its mode byte is the over-range switch).
    std::array<float, 2> overRangeThreshold{};
    std::array<int, 2> overRangeType{calrecord::kThresholdTypeNone, calrecord::kThresholdTypeNone};
    int overRangeMode = 0;
    int switchRatioType = calrecord::kThresholdTypeNone; // 0x0508 only
    float boardGain = 1.0f;
    QString name2;     // 0x0508: second part of the stored result name
    int itemIndex = 0; // 0x0508
};

// One curve entry of 0x0408 / 0x0508.
struct CalibrationCurve
{
    std::array<float, calrecord::kCurveCoefficients> coef{};
    std::vector<float> x;
    std::vector<float> y;
    int pointCount = -1; // -1: the size of x
    int method = 0;
    int transform = 0;
    int caliMode = 0;   // 0x0508 only
    float blank = 0.0f; // 0x0508 only
};

class CalibrationBuilder
{
public:
    explicit CalibrationBuilder(uint16_t layout = calrecord::kLayout0508);

    // A complete, valid record of the layout with the same content in every layout: item 7, batch 12 of
    // March 2024 ("240312"), two sample types (code 12 "奶制品", code 1 "全血"), one card position of line
    // type 1 with two results "AFM1" and "BT" (unit "ng/mL", reference ranges "<0.5 ng/mL" and "<2 ng/mL"),
    // each with four calibration points, card name "AFM1/BT", 600 s incubation, C/T positions 100 and 200,
    // quantitative, factory identifier 0. Old layouts carry what they can of it.
    static CalibrationBuilder typical(uint16_t layout);

    uint16_t layout() const { return m_layout; }

    CalibrationBuilder &item(int id);
    CalibrationBuilder &batch(int day, int year, int month); // 0x0008 has the day only
    CalibrationBuilder &batchText(const QString &text);
    CalibrationBuilder &quantitative(int kind); // not in the old layouts
    CalibrationBuilder &factoryId(int32_t id);
    CalibrationBuilder &ctPositions(const std::array<int, calrecord::kCtPositions> &positions);
    CalibrationBuilder &cMin(int value, int card = 0); // per card position in 0x0408 / 0x0508
    CalibrationBuilder &classNames(const QStringList &names);
    // Sets sample type `index`; the count becomes at least index + 1. 0x0008 stores codes only.
    CalibrationBuilder &sampleType(int index, int code, const QString &name = QString());
    // Stores count - 1 as given, even beyond the layout's tables.
    CalibrationBuilder &sampleTypeCount(int count);
    CalibrationBuilder &incubationCode(int code);       // 0x0308 and the old layouts
    CalibrationBuilder &incubationSeconds(int seconds); // 0x0408, 0x0508
    CalibrationBuilder &caliMethod(int method);         // 0x0308 and the old layouts
    CalibrationBuilder &doubleT(int flag);              // 0x0308 and the old layouts
    CalibrationBuilder &cardMode(int mode);             // 0x0408, 0x0508

    // Line type and number of results of a card position (0x0408, 0x0508). 0x0308 and 0x0208 have one set
    // for the record (position 0); 0x0008 keeps its three lines and takes the line type only.
    CalibrationBuilder &card(int position, int lineType, int results);
    CalibrationBuilder &parameter(int line, int sampleType, const CalibrationParameter &parameter);
    CalibrationBuilder &result(int index, const CalibrationResult &result);
    CalibrationBuilder &curve(int index, const CalibrationCurve &curve);
    CalibrationBuilder &cardGain(int card, int sampleType, float gain);
    CalibrationBuilder &cardName(const QString &name);     // GBK name of 0x0408 / 0x0508
    CalibrationBuilder &utf8CardName(const QString &name); // 0x0508: UTF-8 name and minVersion[0] = 255
    CalibrationBuilder &subRevision(int revision);         // 0x0408, 0x0508
    CalibrationBuilder &sumMin(int card, int value);       // 0x0508
    CalibrationBuilder &expiry(uint32_t packedDateTime);   // 0x0508
    CalibrationBuilder &refRangeMarker(int marker);        // old layouts: 1 keeps their reference ranges

    CalibrationBuilder &setU8(int offset, uint8_t value);
    CalibrationBuilder &setU16(int offset, uint16_t value);
    CalibrationBuilder &setI32(int offset, int32_t value);
    CalibrationBuilder &setF32(int offset, float value);
    CalibrationBuilder &setGbk(int offset, int width, const QString &text);

    // The 4096 bytes, checksum stored last (over the range of the layout).
    QByteArray bytes() const;
    // The same bytes as a record value, taken as they are.
    CalibrationRecord record() const;

private:
    void render(CalibrationRecord &record) const;
    void render0308(CalibrationRecord &record) const;
    void render0408or0508(CalibrationRecord &record) const;
    void render0208(CalibrationRecord &record) const;
    void render0008(CalibrationRecord &record) const;
    int sampleTypes() const;

    uint16_t m_layout;
    int m_item = 0;
    int m_batchDay = 0;
    int m_batchYear = 0;
    int m_batchMonth = 0;
    QString m_batchText;
    int m_quantitative = 0;
    int32_t m_factoryId = 0;
    std::array<int, calrecord::kCtPositions> m_ctPositions{};
    std::array<int, calrecord::kCardPositions> m_cMin{};
    QStringList m_classNames;
    std::map<int, std::pair<int, QString>> m_sampleTypes; // index -> code, name
    int m_sampleTypeCount = 1;
    int m_incubationCode = 0;
    int m_incubationSeconds = 0;
    int m_caliMethod = 0;
    int m_doubleT = 0;
    int m_cardMode = 0;
    std::array<int, calrecord::kCardPositions> m_lineTypes{};
    std::array<int, calrecord::kCardPositions> m_resultCounts{};
    std::map<std::pair<int, int>, CalibrationParameter> m_parameters;
    std::map<int, CalibrationResult> m_results;
    std::map<int, CalibrationCurve> m_curves;
    std::map<std::pair<int, int>, float> m_cardGains;
    QString m_cardName;
    QString m_utf8CardName;
    int m_subRevision = 0;
    std::array<int, calrecord::kCardPositions> m_sumMin{};
    uint32_t m_expiry = 0;
    int m_refRangeMarker = 0;
    std::vector<std::function<void(CalibrationRecord &)>> m_patches;
};

} // namespace readertest
