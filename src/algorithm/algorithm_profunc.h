#pragma once

#include "algorithm/alg_paramsstruct.h"

#include <cstdint>

class CalibrationRecord;

// Numeric helpers shared by the direct-value step and the judgement. Where a helper names single or double
// precision for a step, that precision is part of the result: stored and compared values depend on the last
// digits. The free helpers have no state; the line variants and checkCaliRange read a parameter block and
// the module state (user-interface thread only).

constexpr float kSafeDivideByZero = 1e8f; // x / 0 for x != 0

// Ratio types of calcRatioByType (the table of 30 types; any other type gives 0).
constexpr int kRatioTypeCount = 30;

// Transform types of transformValue and nXTransform / nYTransform.
constexpr int kTransformNone = 0;
constexpr int kTransformLog2 = 1;
constexpr int kTransformLog10 = 2;
constexpr int kTransformReciprocal = 3;
constexpr int kTransformLn = 4;

// Calibration methods that prepareCurveBounds serves (pieces of linear interpolation meeting a curve).
constexpr uint8_t kMethodPiecewise4PL = 8;
constexpr uint8_t kMethodPiecewise4PLInverse = 9;
constexpr uint8_t kMethodPiecewiseLogistic = 10;

// x * 10^n (product in double, then float) plus 0.5 in float, floored. Saturates at INT64_MAX from 2^63 on;
// below -2^63 and for NaN it gives INT64_MIN, so a non-finite value never reaches an undefined conversion.
int64_t roundToDecimals(unsigned n, float x);

// num / den in float. den 0: 1e8 for num != 0, and 0 with *zero set for 0 / 0. *zero (may be null) is
// cleared otherwise.
float safeDivide(int64_t num, int64_t den, bool *zero);

// A line value converted to an unsigned integer by truncation, as the board's whole numbers are: the
// integer part taken modulo 2^32; NaN and values whose integer part does not fit 64 bits give 0.
uint32_t truncateToUnsigned(float value);

// Ratio of type `type` (0..29) of the C value `c` and the T values t[0..4] = T1..T5. The T values are
// rounded to whole numbers first; sums wrap as unsigned 32-bit; a 0 / 0 sets *err (may be null), which is
// cleared otherwise.
float calcRatioByType(uint32_t c, const float t[5], int type, bool *err);

// x raised to 1e-6 if smaller, then 1: log2, 2: log10, 3: 1/x, 4: ln; any other type: x.
float transformValue(int type, float x);

// Piecewise-linear through n points of increasing x, extrapolating from the first and the last segment.
// 0 for n < 2, a segment narrower than 1e-6, or a value outside every segment. xs and ys hold n values.
float interpolateLinear(int n, const float *xs, const float *ys, float x);

// Curve forms, coef = {A, B, C, D}.
// Four-parameter logistic: (A - D) / (1 + (x / C)^B) + D.
float calc4PL(const float coef[4], float x);
// Its inverse C * ((A - y) / (y - D))^(1 / B), with y first moved 1e-4 inside the asymptotes A and D when it
// is not strictly between them (compared at four decimals).
float calc4PLInverse(const float coef[4], float y);
// A * x / (1 + B * x^D) + C; fallbackBase + 1 when |1 + B * x^D| < 1e-15.
float calcLogistic(const float coef[4], float x, float fallbackBase);

// Copies row i of params.fCurveCoef into the working coefficients (g_AlgLineCoef). i outside 0..4: nothing.
void loadLineCoefficients(const Alg_ParamsStruct &params, int i);
void loadLineCoefficients(int i); // on g_AlgParams

// The curve forms on result i's working coefficients, loaded first from the block; the logistic falls back
// to the high reporting limit of result i plus 1. i outside 0..4 gives 0. The overloads without a block
// use g_AlgParams.
float calc4PLLine(const Alg_ParamsStruct &params, int i, float x);
float calc4PLInverseLine(const Alg_ParamsStruct &params, int i, float y);
float calcLogisticLine(const Alg_ParamsStruct &params, int i, float x);
float calc4PLLine(int i, float x);
float calc4PLInverseLine(int i, float y);
float calcLogisticLine(int i, float x);

// Solves a + b*t + c*t^2 + d*t^3 = v for t on the spline segment from y0 to y1 (Shengjin's formulas, double
// precision) and returns y0 + t, or 0 when that is not positive or the discriminant is not a number.
float solveCubic(double a, double b, double c, double d, double y0, double y1, double v);

// For a layout-0x0308 record whose calibration method is 8, 9 or 10: in every parameter entry in use (result
// count x sample-type count, at most the twelve entries) that has calibration points, replaces the
// concentrations of the two middle points by the curve's value at their signals, so that the linear pieces
// meet the curve there. Point counts above the entry's sixteen points count as sixteen. A record whose
// checksum was valid keeps a valid checksum. Returns whether an entry was rewritten; any other layout or
// method: false, nothing changed.
bool prepareCurveBounds(CalibrationRecord &record);

// Class code (namespace linestatus) of the value x of result i against its class limits, modes and
// decimals in the block, and the class names of g_CurResultNames (row i when g_bLineResultNames is set,
// else row 0). i outside 0..4 gives linestatus::kNoCalibration. The overload without a block uses g_AlgParams.
int checkCaliRange(const Alg_ParamsStruct &params, int i, float x);
int checkCaliRange(int i, float x);
