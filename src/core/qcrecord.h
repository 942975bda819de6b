#pragma once

#include <QString>

#include <cstdint>

// The two quality-control records that cross the database boundary. Plain value types: copyable, no byte image
// of their own; the database stores them column by column, each field in the column of the same name, and their
// curves (kCurvePoints readings) separately. A default-constructed record is all zeros and empty texts.

// One base QC record (table QCRecord): one tested slot of the base interface's QC dialog.
struct _QC_Result
{
    int32_t id = 0; // set by the store; ignored when storing
    uint32_t ExpirationDate = 0;
    int32_t BatchID = 0;
    int32_t CPOS = 0;
    int32_t TPOS = 0;
    int32_t CValueTarget = 0;
    float CValueThreshold = 0.0f;
    float TCTarget = 0.0f;
    float TCThreshold = 0.0f;
    int32_t CalMode = 0;
    int32_t CRealPos = 0;
    int32_t TRealPos = 0;
    int32_t CValue = 0;
    int32_t TValue = 0;
    float TCValue = 0.0f;
    QString TestTime; // "yyyy-MM-dd hh:mm:ss"
    QString Result;
};

// One verification record of the customer edition (table QCRecord2), with its cloud-upload state.
struct _QC_pemzo_Result
{
    int32_t id = 0; // set by the store; ignored when storing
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
    int32_t Uploaded = 0;    // 0 waits for the upload; otherwise the cloud's status of the last attempt (201 accepted)
    int32_t TestCount = 0;
    int32_t SignalValue = 0;
    QString TestTime; // "yyyy-MM-dd hh:mm:ss"
    QString Comment;
};
