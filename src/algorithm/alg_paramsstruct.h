#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

// The parameter block of one run of the result algorithms, and the small module state beside it.
//
// The test engine clears the block (`g_AlgParams = Alg_ParamsStruct{}`) and fills it for every card from the
// running test's calibration record, the gain texts and the card's line values; the direct-value step and
// the judgement then read it and write its outputs. The block and the module state are touched by the
// user-interface thread only, so nothing here is locked.

constexpr int kAlgResults = 5;           // results per card, indexed 0..4
constexpr int kAlgCaliPoints = 20;       // calibration points per result the block can hold
constexpr int kAlgCurveCoefficients = 4; // A, B, C, D
constexpr int kAlgRangeLimits = 6;       // class limits per result
constexpr int kAlgRangeModes = 8;        // comparison modes per result; only the first kAlgRangeLimits are used
constexpr int kAlgGainRows = 3;          // board, item, batch
constexpr int kAlgLineValues = 6;        // C, T1..T5
constexpr int kAlgThresholds = 2;        // over-range rule: two ratio types and thresholds per result
constexpr uint8_t kAlgThresholdTypeOff = 0xFF;

// Comparison of a value with one class limit (nRangeMode); any other mode skips the limit.
constexpr uint8_t kRangeModeAtMost = 0; // value <= limit
constexpr uint8_t kRangeModeBelow = 1;  // value < limit

// Gain rows of fKGain / fBGain.
constexpr int kGainRowBoard = 0;
constexpr int kGainRowItem = 1;
constexpr int kGainRowBatch = 2;

// Ratio type (nCaliMode) of a result computed from the results of results 0 and 1.
constexpr uint8_t kRatioTypeOfResults = 21;

struct Alg_ParamsStruct
{
    float fCaliX[kAlgResults][kAlgCaliPoints];            // calibration points, signal side
    float fCaliY[kAlgResults][kAlgCaliPoints];            // concentration side (logit methods: [0] = reference)
    float fCurveCoef[kAlgResults][kAlgCurveCoefficients]; // A, B, C, D
    float fBlank[kAlgResults];                            // subtracted from the ratio when above 1e-6
    float fRangeLimit[kAlgResults][kAlgRangeLimits];      // class limits, non-decreasing
    float fReportRange[kAlgResults][2];                   // low and high reporting limit
    uint8_t nRangeMode[kAlgResults][kAlgRangeModes];      // kRangeModeAtMost / kRangeModeBelow / skip
    uint8_t nLineCount;                                   // lines summed for the total-signal check
    uint8_t nCaliMode[kAlgResults];                       // ratio type (calcRatioByType)
    uint8_t nCaliDataNum[kAlgResults];                    // calibration points in use; 0 = no calibration
    float fKGain[kAlgGainRows][kAlgResults];              // gain factors: board, item, batch
    float fBGain[kAlgGainRows][kAlgResults];              // gain offsets: board, item, batch
    uint8_t nCaliMethod[kAlgResults];                     // calibration method
    uint8_t nXTransform[kAlgResults];                     // transformValue type applied to the ratio
    uint8_t nYTransform[kAlgResults];                     // inverse transform of the method's result
    uint8_t nRangeDecimals[kAlgResults];                  // decimals of the class comparison
    uint8_t nLineNum;                                     // results the card can carry
    uint32_t nCMin;                                       // minimum rounded C value
    uint32_t nSumMin;                                     // minimum total signal; 0 = no check
    float fValue[kAlgLineValues];                         // line values C, T1..T5
    float fLineRatio[kAlgResults];                        // out: ratio of each result
    float fLineResult[kAlgResults];                       // out: value of each result
    uint8_t nLineStatus[kAlgResults];                     // in/out: class code (namespace linestatus)
    uint8_t nThresholdType[kAlgResults][kAlgThresholds];  // over-range ratio types; 0xFF = off / no second
    uint8_t nThresholdMode[kAlgResults];                  // over-range combination rule 0..7
    float fThreshold[kAlgResults][kAlgThresholds];        // over-range thresholds
};

// Cleared by value-initialisation, copied as a value: it must stay a plain aggregate.
static_assert(std::is_trivially_copyable<Alg_ParamsStruct>::value, "Alg_ParamsStruct is a plain block");
static_assert(std::is_standard_layout<Alg_ParamsStruct>::value, "Alg_ParamsStruct is a plain block");

extern Alg_ParamsStruct g_AlgParams;

// Class codes of a result (nLineStatus). checkCaliRange places a value in one of seven classes j = 0..6 (class
// j is named by the j-th class name of the result) and reports the class by a fixed code.
namespace linestatus {
constexpr int kClassCount = 7;
constexpr uint8_t kInvalid = 2;        // preset by the test engine; control line or total signal failed
constexpr uint8_t kNoCalibration = 9;  // no calibration points, or not the line chosen by the double-T rule
constexpr uint8_t kBelowFirst = 7;     // class 0
constexpr uint8_t kAboveLast = 8;      // class 6
constexpr uint8_t kNoClassName = 0xFF; // written by the judgement when no class name applies
constexpr int kNoClass = -1;

constexpr uint8_t kCodeOfClass[kClassCount] = {7, 0, 4, 5, 1, 6, 8};

// Code of class j; j outside 0..6 gives kAboveLast.
constexpr uint8_t codeOfClass(int j)
{
    return (j >= 0 && j < kClassCount) ? kCodeOfClass[j] : kAboveLast;
}

// Class index of a code, kNoClass for codes that name no class (2, 3, 9 and above).
constexpr int classOfCode(int code)
{
    for (int j = 0; j < kClassCount; ++j) {
        if (kCodeOfClass[j] == code)
            return j;
    }
    return kNoClass;
}
} // namespace linestatus

// Module state beside the block (user-interface thread only).

// Working curve coefficients of each result: loadLineCoefficients copies row i of fCurveCoef here, and the
// per-result curve forms read them from here.
struct AlgLineCoefficients
{
    std::array<float, kAlgResults> A{};
    std::array<float, kAlgResults> B{};
    std::array<float, kAlgResults> C{};
    std::array<float, kAlgResults> D{};
};
extern AlgLineCoefficients g_AlgLineCoef;

// Set: result i is classified with the class names of row i of g_CurResultNames; clear: every result uses
// row 0. The test engine sets it for records that carry names per result.
extern bool g_bLineResultNames;

// Double-T choice of the direct-value step: while Double_T_Flag is set, of results 0 and 1 only result
// g_nDoubleTLine gets a value. g_nDoubleTLine keeps its last value between cards (0xFF: none chosen).
constexpr uint8_t kNoDoubleTLine = 0xFF;
extern bool Double_T_Flag;
extern uint8_t g_nDoubleTLine;
