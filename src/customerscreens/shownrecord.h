#pragma once

#include "core/testrecord.h"

#include <QString>

#include <cstdint>

// A test record as the result screens show it, taken from either of its forms: the result records of the
// test just read (TestRecordStruct, texts decoded as the judgement wrote them: UTF-8, the batch GBK) or the
// lines read back from the database (sqlTestRecordStruct). Plain values; any thread.

constexpr uint8_t kQuantitativeCard = 2; // CardType of a quantitative card
constexpr uint8_t kQrCard = 0;           // CardType of a qualitative card whose kit QR text is shown

// One result line.
struct ShownLine
{
    QString itemName;
    QString judgeResult;
    QString concentration;
    QString itemUnit;
    float value = 0.0f; // NeedCaliValue
    uint8_t radix = 0;
    uint8_t code = 0; // bJudgeResult; kJudgeInvalid for an invalid line
    uint8_t dispIndex = 0;

    // The value with its decimals.
    QString valueText() const;
};

// The record's own fields (those of its first line).
struct ShownRecord
{
    int64_t id = 0;
    QString testTime; // "yyyy-MM-dd hh:mm:ss"
    QString user;
    QString cardName;
    QString operatorId;
    QString sampleId;
    QString role;
    QString qrText;
    QString batch;
    int32_t uploaded = 0;
    uint8_t cardType = 0;
    uint8_t isPositive = 0;
    uint8_t retNum = 0;
    ShownLine first;

    bool quantitative() const { return cardType == kQuantitativeCard; }
};

// Whether a record's Uploaded value says it is in the cloud: 0 waits for its upload and -1 is held back for
// its confirmation chain; any other value is what an upload answered.
bool isSynced(int32_t uploaded);

ShownLine shownLine(const TestRecordStruct &result);
ShownLine shownLine(const sqlTestRecordStruct &line);
// The card name of a stored record is its sample data's PetName.
ShownRecord shownRecord(const TestRecordStruct &first);
ShownRecord shownRecord(const sqlTestRecordStruct &first);
