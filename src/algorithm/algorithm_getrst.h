#pragma once

#include "core/refrangeexparams.h"
#include "core/testrecord.h"

#include <QString>

#include <cstdint>
#include <functional>

// Pieces of the judgement step (ReagentAlgorithm::Algorithm_GetRST) that stand on their own, and the two
// seams through which it reaches stored data without knowing the database: the extended reference ranges
// and the preset concentrations. The composition root (or a test) installs them once, before the first
// card is judged, in the user-interface thread; the step calls them in that thread. Without them the step
// uses the record's reference ranges and the measured values. The database layer's own operations fit them:
//     ReagentAlgorithm::setRefRangeLookup(&SqlOperation::selectCaliDataExRefRange);
//     ReagentAlgorithm::setPresetLookup(&SqlOperation::selectPresetRecordTable, &SqlOperation::deletePresetRecord);

// Extended reference ranges of (item, card id, sample type): the shape of SqlOperation::selectCaliDataExRefRange.
// True when the lookup ran; out.ItemID then equals itemID only when a row was found.
using RefRangeLookup = std::function<bool(RefRangeExParams &out, int itemID, int cardID, int sampleType)>;
// The oldest preset concentration and its row id, false when there is none: SqlOperation::selectPresetRecordTable.
using PresetSelect = std::function<bool(int &id, float &concentration)>;
// Consumes the preset row `id`: SqlOperation::deletePresetRecord.
using PresetDelete = std::function<bool(int id)>;

// The 0x0508 summary of a card reads its results' judgement texts literally: these two words, as the record's
// judgement names spell them, count as negative and weak positive; any other text counts as positive.
inline constexpr char kJudgementNegative[] = "Negative";
inline constexpr char kJudgementWeakPositive[] = "WeakPositive";

// A card whose brightest 100 curve points (of points 30..319) sum below this has too little signal.
constexpr int64_t kLowSignalSum = 50000000;
constexpr int kLowSignalFirstPoint = 30;
constexpr int kLowSignalPoints = 290;
constexpr int kLowSignalBrightest = 100;
// The control line of a card that is not quantitative counts as strong from kStrongLine on, and from
// kWeakControlLine on when a test line reaches kStrongLine.
constexpr int32_t kStrongLine = 100;
constexpr int32_t kWeakControlLine = 50;

// Ratios above this are stored as this (the ratio cap of an ordinary test).
constexpr float kRatioCap = 5.0f;

// Most decimals a value text is written with.
constexpr int kMaxRadix = 4;

// The value text of a result: "<L" when the low reporting limit L is set (above 1e-6) and above the value,
// ">H" when the high limit H is set and below it, else the value; fixed-point with `radix` decimals.
QString formatResultValue(float value, float low, float high, int radix);

// DispIndex from a record's display-flag byte: bits 0 and 1 kept, bit 4 to bit 2, bit 2 to bit 3.
uint8_t displayFlagsOf(uint8_t source);
// Bit 3 of a record's display-flag byte hides the result.
constexpr uint8_t kResultHiddenFlag = 0x08;

// The word an invalid result shows, in the records of `layout`, for display language `language`.
QString invalidWord(uint16_t layout, int language);

class CalibrationRecord;

// The rows of a card the judgement gave no result (RetNum 0): each still names the test that was run (card
// name, batch text, the running sample data as a valid result carries it) and says that it failed (summary
// invalid, concentration the invalid word, no judgement, unit or display flags), with no record id (-1) and
// no upload state. The judgement's numbers and time stay. Reads g_DataEngine; user-interface thread.
void describeCardWithoutResult(TestRecordStruct (&row)[kResultsPerCard], const CalibrationRecord &record);
