#include "algorithm/alg_paramsstruct.h"

// All of these are constant-initialised (zero or a constant), so they are ready before any dynamic
// initialisation runs and need no place in the ordered list of core/globals.cpp.
Alg_ParamsStruct g_AlgParams{};
AlgLineCoefficients g_AlgLineCoef;
bool g_bLineResultNames = false;
bool Double_T_Flag = false;
uint8_t g_nDoubleTLine = kNoDoubleTLine;
