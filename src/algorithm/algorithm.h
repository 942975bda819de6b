#pragma once

#include "algorithm/alg_paramsstruct.h"
#include "algorithm/algorithm_directvalue.h"
#include "algorithm/algorithm_getrst.h"
#include "core/testrecord.h"

#include <QString>

#include <cstdint>

class CalibrationRecord;

// The result algorithms of one card. It owns no state: everything a run reads and writes is in the
// parameter block g_AlgParams and the module state beside it (algorithm/alg_paramsstruct.h), the card's row
// of g_CurRecordInfo and the judgement's two database seams (algorithm/algorithm_getrst.h), and the numeric
// helpers it builds on are in algorithm/algorithm_profunc.h. The card steps and the seam setters run in the
// user-interface thread only; ParseCaliDataGain is stateless and callable from any thread.
class ReagentAlgorithm
{
public:
    // Reads a gain text, entries separated by "/", each a factor or "factor;offset", into factors[j] and
    // offsets[j] for the entries present, j < count; other elements keep the caller's values. A factor below
    // 1e-5 (0, negative, unparsable) or not finite becomes 1; an offset that is not finite becomes 0.
    static void ParseCaliDataGain(float *factors, float *offsets, int count, const QString &text);

    // The direct values of one card, from the block as the test engine filled it (nLineStatus preset to 2):
    // the ratio (fLineRatio), the value (fLineResult) and the class code (nLineStatus) of every result. Sets
    // Double_T_Flag, and g_nDoubleTLine for a 0x0308 record. Always 0; a null block is left alone.
    // This overload reads the run from g_DataEngine and the record from a snapshot of g_EntireParamsOut.
    static int GetDirectValue(Alg_ParamsStruct *params);
    static int GetDirectValue(Alg_ParamsStruct *params, const DirectValueRun &run, const CalibrationRecord &record);

    // Ratio of result i: 0 without calibration points, and 0 with *ofResults set for ratio type 21 (its value
    // comes from results 0 and 1); else the ratio of its type of the rounded C value and the T values of the
    // block, a ratio within 0.85..1.15 drawn towards 1 (0.467 + 0.533 r) unless the run is a quantitative test
    // outside a C/T position test. *ofResults (may be null) is left alone otherwise.
    static float CalibrationSourceValue(const Alg_ParamsStruct &params, int i, uint32_t roundedC,
                                        const DirectValueRun &run, bool *ofResults);

    // Value of result i from its ratio, with its class code written to nLineStatus[i]: 9 and 0 without
    // calibration points or when the double-T rule chose the other line; the high reporting limit plus 1 when
    // over range; else the ratio less the blank, transformed, through the calibration method, transformed
    // back, floored at 0, through the gains (not for method 15) and floored again. i outside 0..4 gives 0.
    static float CalibrationResult(Alg_ParamsStruct &params, int i, float ratio, bool overRange);

    // The result records of card `card` (0..4; the test engine passes data_CurMulCardTest) from the block
    // after GetDirectValue: writes the card's row of g_CurRecordInfo (numbers of all five slots; validity,
    // value text, judgement or invalid word, reference range, names and head data of the valid ones; RetNum
    // = valid results in every slot) and, for a 0x0508 record, the summary in CusInfo.PetType, the group id
    // and the hold-back flag (RecordEx byte 1 of slot 0). Reads and updates the run state of g_DataEngine
    // (sample data, group and confirmation flags, data_lowSignal) and "INIT/TESTCOUNT" / "INIT/GROUPID".
    // A null block or a card outside 0..4 is left alone. The first overload judges against a snapshot of
    // g_EntireParamsOut; the last writes into `row` (the card's result value) instead of g_CurRecordInfo.
    static void Algorithm_GetRST(uint8_t card, Alg_ParamsStruct *params);
    static void Algorithm_GetRST(uint8_t card, Alg_ParamsStruct *params, const CalibrationRecord &record);
    static void Algorithm_GetRST(uint8_t card, Alg_ParamsStruct *params, const CalibrationRecord &record,
                                 TestRecordStruct (&row)[kResultsPerCard]);

    // The seams to stored data (algorithm/algorithm_getrst.h). An empty function switches a lookup off:
    // no extended reference range, no preset concentration.
    static void setRefRangeLookup(RefRangeLookup lookup);
    static void setPresetLookup(PresetSelect select, PresetDelete remove);
};

// Whether result r of the record (its index among all results of the record) switches from its default
// curve for sample type s, because the ratio of the line values (C, T1..T5) is above the sample type's
// thresholds. On true *index is the curve to use; on false it keeps the default passed in. Layouts 0x0408
// (sample types 0, 1) and 0x0508 (sample types 0..3) only. A curve index of 10 or more, in or out, names
// no curve entry: the default is kept.
bool selectGainIndex(const CalibrationRecord &record, const float lineValues[kAlgLineValues], uint8_t r, uint8_t s,
                     uint8_t *index);
// The same on a snapshot of g_EntireParamsOut and the line values of g_AlgParams.
bool selectGainIndex(uint8_t r, uint8_t s, uint8_t *index);
