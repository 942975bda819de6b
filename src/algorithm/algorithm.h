#pragma once

#include "algorithm/alg_paramsstruct.h"

#include <QString>

#include <cstdint>

class CalibrationRecord;

// The result algorithms of one card. It owns no state: everything a run reads and writes is in the
// parameter block g_AlgParams and the module state beside it (algorithm/alg_paramsstruct.h), and the
// numeric helpers it builds on are in algorithm/algorithm_profunc.h. The card steps run in the
// user-interface thread only; ParseCaliDataGain is stateless and callable from any thread.
class ReagentAlgorithm
{
public:
    // Reads a gain text, entries separated by "/", each a factor or "factor;offset", into factors[j] and
    // offsets[j] for the entries present, j < count; other elements keep the caller's values. A factor below
    // 1e-5 (0, negative, unparsable) or not finite becomes 1; an offset that is not finite becomes 0.
    static void ParseCaliDataGain(float *factors, float *offsets, int count, const QString &text);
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
