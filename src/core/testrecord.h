#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// The plain records in which one test result travels from the result algorithm to the database and back to
// the screens, the printer, the LIS and the host PC. Value types: copyable, no virtual operations. They have
// no byte image of their own: the database stores them column by column, the host link packs its own frames,
// and only the two 32-byte extension blocks are stored as blobs (see extensionBlockToBlob).
//
// Fixed-width character fields hold zero-terminated text, written with QStringToGBK and read with
// readGbkField (core/textcodec.h); `CardName` holds UTF-8 (QStringToUtf8 / readUtf8Field) everywhere.

constexpr int kCardCount = 5;           // cards of one measurement (rows of g_CurRecordInfo)
constexpr int kResultsPerCard = 5;      // result lines of one card (columns of g_CurRecordInfo)
constexpr int kLinePositions = 6;       // C, T1..T5
constexpr int kCurvePoints = 350;       // readings of one scan curve
constexpr int kResultNamesPerLine = 7;  // judgement names of one result line
constexpr int kExtensionBlockSize = 32; // RecordEx and ResultEx blobs

// The RecordEx and ResultEx blocks, kept as the bytes the blob holds.
using ExtensionBlock = std::array<uint8_t, kExtensionBlockSize>;

// Bytes of the RecordEx block.
constexpr int kRecordExSampleTypeIndex = 0; // index of the running test's sample type
constexpr int kRecordExHoldBack = 1;        // 1 = first positive or invalid result of a confirmation chain
// Bytes of the ResultEx block.
constexpr int kResultExCaliMode = 1; // the line's ratio type, copied in just before the row is written

// The 32 bytes of a block as stored in its blob column.
QByteArray extensionBlockToBlob(const ExtensionBlock &block);
// Fills `block` from a blob read back; a blob that is not exactly 32 bytes long leaves the block unchanged
// and gives false.
bool extensionBlockFromBlob(const QByteArray &blob, ExtensionBlock &block);

// Sample data of a test: one row of the table TestRecordAttach (column order there differs; see the
// database layer). The customer edition reuses fields: PetName the card name, Tester the sample ID,
// IDNumber the operator ID, Birth the cassette QR text, PetType the record's isPositive summary,
// SampleNum the cloud group id.
struct CustomerInfo
{
    int32_t idattach = 0;
    int32_t id = 0;
    QString PetName;
    QString OwnerName;
    QString Tester;
    float Weight = 0.0f;
    uint8_t PetType = 0;
    uint8_t Gender = 0;
    uint16_t Age = 0;
    uint8_t AgeUnit = 0;
    QString IDNumber;
    QString Nation;
    QString Birth;
    QString Address;
    QString SampleName;
    QString Department;
    QString SampleSource;
    QString SampleAddr;
    QString PlaceOfOrigin;
    int32_t SampleNum = 0;
    QByteArray ExtraData; // carried along by copies; not stored in the database

    // Numbers to 0 and every text to the null string; ExtraData keeps its content.
    void clear();
};

// The most bytes (GBK) the host PC's record keeps of a short sample text (the name, the tester): a field of 20 bytes
// with its terminating zero.
constexpr int kSampleTextMaxBytes = 19;
// True when the host PC's record keeps `text` to its end: the limit the sample forms' text fields type to.
bool hostRecordKeepsSampleText(const QString &text);

// Summary judgement kept in CustomerInfo::PetType (column isPositive).
enum RecordSummary : uint8_t
{
    kSummaryNegative = 0,
    kSummaryPositive = 1,
    kSummaryWeakPositive = 2,
    kSummaryInvalid = 3,
};

// One line's result.
struct TestResult
{
    float BoundLvalue = 0.0f;
    float BoundHvalue = 0.0f;
    float NormalLvalue = 0.0f;
    float NormalHvalue = 0.0f;
    char ItemName[30] = {};
    char ItemUnit[15] = {};
    char JudgeResult[15] = {};
    QString Range;
    char Concentration[16] = {};
    float NeedCaliValue = 0.0f;
    float fResultDensity = 0.0f;
    uint8_t ItemIndex = 0;
    uint8_t bJudgeResult = 0; // 0xFF invalid
    uint8_t RetValid = 0;     // 1 = valid and stored; 0 = empty slot
    uint8_t Radix = 0;
    uint8_t DispIndex = 0; // kDispNo... bits; bit 3 an item flag
    uint8_t CaliMode = 0;
    ExtensionBlock ResultEx{};
};

constexpr uint8_t kJudgeInvalid = 0xFF;

// TestResult::DispIndex bits: the texts a line's calibration shows empty.
constexpr uint8_t kDispNoConcentration = 0x01;
constexpr uint8_t kDispNoJudgement = 0x02;
constexpr uint8_t kDispNoRange = 0x04;

// "Negative", "Positive", "WeakPositive", "Invalid" for a RecordSummary; empty for any other value.
QString recordSummaryText(uint8_t summary);

// Whether a quantitative text is shown in the display language (screens, receipts, workbooks) or as stored (the
// host's record).
enum class ResultWords
{
    Shown,
    Stored,
};

// A quantitative line's concentration as everything that shows it reads it: the text directly followed by its
// unit, the invalid word alone. Nothing where the line's calibration hides its concentration, even when a text
// was left in place, or where there is none: a unit never stands alone.
QString concentrationWithUnit(const QString &concentration, const QString &unit, uint8_t dispIndex,
                              ResultWords words = ResultWords::Shown);
// A quantitative test's result as one text (a list's result column, a workbook's overall result, the host's
// record): its first line's concentrationWithUnit, or where that is hidden, the invalid word of a failed test.
QString quantitativeResult(const QString &concentration, const QString &unit, uint8_t dispIndex, uint8_t summary,
                           ResultWords words = ResultWords::Shown);

// One result of one card: one element of g_CurRecordInfo.
struct TestRecordStruct
{
    int64_t id = 0;
    uint32_t ItemID = 0;
    int32_t BatchID = 0; // the batch day from the judgement; the packed year << 16 | month << 8 | number
                         // when converted from a database record
    char BatchStr[16] = {};
    char SampleID[20] = {};
    char SampleName[15] = {};
    char CardName[70] = {}; // UTF-8
    QString TestTime;       // "yyyy-MM-dd hh:mm:ss"
    uint8_t RetNum = 0;
    uint8_t ItemLineNum = 0;
    uint8_t BatchYear = 0;
    uint8_t BatchMonth = 0;
    uint16_t CTPos[kLinePositions] = {};
    uint16_t CTRealPos[kLinePositions] = {};
    uint32_t CTValue[kLinePositions] = {};
    int32_t Uploaded = 0;
    uint8_t ChannelNum = 0;
    uint8_t CardType = 0; // 0 qualitative; non-zero quantitative (2 also empties the judgement)
    uint16_t HatchTime = 0;
    ExtensionBlock RecordEx{};
    CustomerInfo CusInfo;
    ::TestResult TestResult;
};

// Database-side form of one result: a TestRecordEx row joined with its TestRecord and TestRecordAttach rows.
struct sqlTestRecordStruct
{
    int64_t id = 0;
    int64_t idex = 0;
    int32_t ItemID = 0;
    int32_t BatchID = 0; // packed year << 16 | month << 8 | number
    QString BatchStr;
    QString SampleID;
    QString SampleName;
    QString TestTime;
    QString CardName;
    uint8_t RetNum = 0;
    uint8_t ItemLineNum = 0;
    uint16_t CTPos[kLinePositions] = {};
    uint16_t CTRealPos[kLinePositions] = {};
    int32_t CTValue[kLinePositions] = {};
    ExtensionBlock RecordEx{};
    CustomerInfo CusInfo;
    int32_t Uploaded = 0;
    uint8_t ChannelNum = 0;
    uint8_t CardType = 0;
    uint16_t HatchTime = 0;
    QString ItemName;
    QString ItemUnit;
    QString JudgeResult;
    QString Range;
    QString Concentration;
    float NeedCaliValue = 0.0f;
    float ResultDensity = 0.0f;
    float BoundLvalue = 0.0f;
    float BoundHvalue = 0.0f;
    float NormalLvalue = 0.0f;
    float NormalHvalue = 0.0f;
    uint8_t ItemIndex = 0;
    uint8_t bJudgeResult = 0;
    uint8_t Radix = 0;
    uint8_t DispIndex = 0;
    ExtensionBlock ResultEx{};
};

// The scan of one card as the board delivered it.
struct CurveDataStruct
{
    uint16_t CTPos[kLinePositions] = {};     // positions used, after the curve-reversal shift
    uint16_t CTRealPos[kLinePositions] = {}; // positions reported by the board
    int32_t CTValue[kLinePositions] = {};    // line values C, T1..T5 reported by the board
    int32_t CurveData[kCurvePoints] = {};
};

// Converts a record read back from the database into the fixed-width form. Texts are cut to their fields
// without splitting a character (CardName as UTF-8, the others as GBK); RetValid becomes 1; BatchYear,
// BatchMonth and CaliMode of the target are left as they were. A null target is ignored.
void sqlRecordToTestRecord(const sqlTestRecordStruct &source, TestRecordStruct *target);
