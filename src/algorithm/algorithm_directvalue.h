#pragma once

#include "algorithm/alg_paramsstruct.h"

#include <cstdint>

class CalibrationRecord;

// Pieces of the direct-value step (ReagentAlgorithm::GetDirectValue) that stand on their own: the running
// test as the step sees it, the calibration methods and the spline, and where a 0x0308 record keeps the
// parameter entry of a line. Free functions without state; calibrationMethodValue loads the working
// coefficients of its result (user-interface thread only, like the block).

// Kind of the running test (data_runTestKind) that makes a test quantitative.
constexpr uint8_t kRunTestKindQuantitative = 2;

// Ratios within kNearOneLow..kNearOneHigh (inclusive) count as near one: the ratio step draws them towards
// 1, and the judgement writes the T value that matches them.
constexpr float kNearOneLow = 0.85f;
constexpr float kNearOneHigh = 1.15f;

// The running test beside the block and the record: what the step reads of the data engine.
struct DirectValueRun
{
    uint8_t testKind = 0;      // data_runTestKind; kRunTestKindQuantitative = quantitative
    bool ctPosTesting = false; // data_ctPosTesting: a C/T position test is running
    uint8_t sampleType = 0;    // data_runSampleType
};

// The run as g_DataEngine holds it now.
DirectValueRun currentDirectValueRun();

// Calibration methods (nCaliMethod); 8, 9 and 10 are in algorithm/algorithm_profunc.h.
constexpr uint8_t kMethodLinear = 0;
constexpr uint8_t kMethodLogLog = 1;
constexpr uint8_t kMethodLogLogRegression = 2;
constexpr uint8_t kMethod4PL = 3;
constexpr uint8_t kMethodCubicSpline = 4;
constexpr uint8_t kMethodPolynomial = 5;
constexpr uint8_t kMethod4PLInverse = 6;
constexpr uint8_t kMethodLogistic = 7;
constexpr uint8_t kMethodLogPolynomial = 11;
constexpr uint8_t kMethodHyperbola = 12;
constexpr uint8_t kMethodExponential = 13;
constexpr uint8_t kMethodLn = 14;
constexpr uint8_t kMethodNone = 15; // value 0, and no gains
constexpr uint8_t kMethodLogitPolynomial = 16;
constexpr uint8_t kMethodLog10 = 17;
constexpr uint8_t kMethodLinearInverse = 18;
constexpr uint8_t kMethodExpOverB = 19;
constexpr uint8_t kMethodExpShifted = 20;
constexpr uint8_t kMethodNegLnOverB = 21;
constexpr uint8_t kMethodLnOverB = 22;
constexpr uint8_t kMethodNegLnComplement = 23;
constexpr uint8_t kMethodLnOverB2 = 24; // the same form as 22
constexpr uint8_t kMethodPower = 25;
constexpr uint8_t kMethodLogitLn = 26;

// Points the spline is built for: as many as the block holds per result, so every spline is computed from
// its own coefficients.
constexpr int kSplinePoints = kAlgCaliPoints;

// The value of the calibration method of result i at v (the block's nCaliMethod, its first nCaliDataNum
// points, at most kAlgCaliPoints, and its coefficients, loaded into the working coefficients first). No
// transform, gain or floor: those are steps of CalibrationResult. Unknown methods and i outside 0..4 give 0.
float calibrationMethodValue(const Alg_ParamsStruct &params, int i, float v);

// Method 4: the concentration whose signal is v on the natural cubic spline through the n points
// (concentration ys[j], signal xs[j]) of increasing concentration, found on the segment of v's signal
// (the last segment from xs[n-1] on, the first where v lies in no segment). 0 for n < 2 or when the
// concentration is not positive; n above kSplinePoints counts as kSplinePoints. A straight segment (both
// of its curvature coefficients 0) is inverted directly: the cubic solver has no root formula for it.
float cubicSplineValue(int n, const float *xs, const float *ys, float v);

// Inverse of the transform of nYTransform: 1 -> 2^v, 2 -> 10^v, 3 -> 1/v, 4 -> e^v; other types: v.
float inverseTransformValue(int type, float v);

// Index of the 0x0308 parameter entry of (line, sample type), line * (sample-type count) + sample type, or
// -1 when the sample type is not one of the record's or the index is past the twelve entries: that line
// has no calibration for the sample type.
int parameterEntryIndex0308(const CalibrationRecord &record, int line, int sampleType);
