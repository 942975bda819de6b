#pragma once

#include <QString>

#include <cstdint>

// One verification (QC) test of the customer edition: one row of the table QCRecord2, whose columns carry
// the member names. A plain value type; the printer, the cloud upload and the verification screens each
// take a copy.
struct _QC_pemzo_Result
{
    int32_t id = 0; // also the record's cloud group id
    int32_t ItemTypeID = 0;
    int32_t QCType = 0; // 0, 1, 2, 3: a card with 2, 3, 4 or 5 lines
    float TargetTemp = 0.0f;
    float MeasureTemp = 0.0f;
    int32_t CPOS = 0;
    int32_t T1POS = 0;
    int32_t T2POS = 0;
    int32_t T3POS = 0;
    int32_t T4POS = 0;
    float TCTarget = 0.0f;
    float TCThreshold = 0.0f;
    int32_t CRealPos = 0;
    int32_t T1RealPos = 0;
    int32_t T2RealPos = 0;
    int32_t T3RealPos = 0;
    int32_t T4RealPos = 0;
    int32_t CValue = 0;
    int32_t T1Value = 0;
    int32_t T2Value = 0;
    int32_t T3Value = 0;
    int32_t T4Value = 0;
    float TCValue1 = 0.0f; // T/C ratio of test line 1 .. 4
    float TCValue2 = 0.0f;
    float TCValue3 = 0.0f;
    float TCValue4 = 0.0f;
    int32_t TempResult = 0;  // temperature check: 0 passed, 1 failed
    int32_t RatioResult = 0; // ratio check: 0 passed, 1 failed
    int32_t Result = 0;      // 0 negative, 1 positive
    int32_t Uploaded = 0;
    int32_t TestCount = 0;
    int32_t SignalValue = 0;
    QString TestTime; // "yyyy-MM-dd hh:mm:ss"
    QString Comment;
};
