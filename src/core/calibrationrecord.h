#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

// The 4096-byte calibration record of one item and batch, as stored in the database, written to the
// board's card memory, exchanged with the host PC and decoded from kit codes. Little-endian integers and
// IEEE-754 floats; texts are zero-padded GBK fields unless a name says UTF-8.
//
// The record is read and written only by offset through the bounds-checked helpers below; the offsets of
// each layout are collected in the namespaces of calrecord, named after the layout's version word
// (v83 = 0x0308 and so on), so that readers by offset (the test engine, the board and host links) use the
// same table.

constexpr int kCalibrationRecordSize = 4096;

namespace calrecord {

// Version words: bytes 2 and 3 read as a little-endian 16-bit word. 0x0008 and 0x0208 are old layouts that
// a load with check converts to 0x0308; they never remain in a loaded record.
constexpr uint16_t kLayout0008 = 0x0008;
constexpr uint16_t kLayout0208 = 0x0208;
constexpr uint16_t kLayout0308 = 0x0308;
constexpr uint16_t kLayout0408 = 0x0408;
constexpr uint16_t kLayout0508 = 0x0508;
constexpr uint8_t kVersionLowByte = 8;

constexpr int kMagicOffset = 0; // the ASCII characters "QZ"
constexpr int kVersionOffset = 2;
constexpr int kChecksumOffset = 4092; // int32: sum of the unsigned bytes kChecksumFirst..last (inclusive)
constexpr int kChecksumFirst = 4;
constexpr int kChecksumLastShort = 4063; // 0x0008, 0x0208, 0x0308
constexpr int kChecksumLastLong = 4079;  // 0x0408, 0x0508

constexpr int kCardPositions = 5; // card positions 0..4 of 0x0408 and 0x0508
constexpr int kCtPositions = 6;   // C, T1..T5
constexpr int kLineTypes = 5;     // line type 0 = 2 lines (C, T1) .. 4 = 6 lines
constexpr int kClassNameCount = 7;
constexpr int kNameWidth = 15; // result names, units, class names, sample-type names
constexpr int kRefTextWidth = 20;
constexpr int kBatchTextWidth = 16;
constexpr int kCardNameWidth = 20;
constexpr int kCaliPoints = 16; // calibration points per curve
constexpr int kCurveCoefficients = 4;
constexpr int kRangeLimits = 6;
constexpr uint8_t kThresholdTypeNone = 0xFF;

// Curve entry of 0x0408 (148 bytes) and 0x0508 (152 bytes); offsets from the entry's start.
namespace curve {
constexpr int kCoef = 0;         // 4 floats A, B, C, D
constexpr int kX = 16;           // 16 floats, signal axis
constexpr int kY = 80;           // 16 floats, concentration axis
constexpr int kPointCount = 144; // at most kCaliPoints; 0: no calibration
constexpr int kMethod = 145;
constexpr int kTransform = 146;
constexpr int kCaliMode = 147; // 0x0508 only
constexpr int kBlank = 148;    // 0x0508 only, float
} // namespace curve

// Layout 0x0308: twelve parameter entries, entry e = line * (sample-type count) + sample type.
namespace v83 {
constexpr int kEntryCount = 12;
constexpr int kEntryStart = 4;
constexpr int kEntrySize = 188;
constexpr int kSampleTypeCapacity = 12;
constexpr int entry(int e)
{
    return kEntryStart + kEntrySize * e;
}
// Fields of a parameter entry, from the entry's start.
constexpr int kEntryReportLow = 0;
constexpr int kEntryReportHigh = 4;
constexpr int kEntryRangeLimits = 8; // 6 floats L0..L5
constexpr int kEntryCurveCoef = 32;  // 4 floats
constexpr int kEntryCaliX = 48;      // 16 floats
constexpr int kEntryCaliY = 112;     // 16 floats
constexpr int kEntryCarried = 176;   // float, 1.0 when written by a conversion
constexpr int kEntryDoubleTThreshold = 180;
constexpr int kEntryCaliMode = 184;
constexpr int kEntryPointCount = 185;
constexpr int kEntryDecimals = 186;
constexpr int kEntryFlags = 187;
// Fields of the record.
constexpr int kCMin = 2260;            // int32
constexpr int kCtPos = 2264;           // 6 x int32, low 16 bits used
constexpr int kExpiry = 2288;          // packed date-time; the conversions carry it over unchanged
constexpr int kClassNames = 2292;      // 7 x 15
constexpr int kSampleTypeNames = 2397; // 12 x 15
constexpr int kSampleTypeCodes = 2577; // 12 x 1
constexpr int kRefLabels = 2589;       // 12 x 11
constexpr int kRefLabelWidth = 11;
constexpr int kRefTexts = 2721; // 12 x 20
constexpr int kDoubleT = 3656;
constexpr int kQuantitative = 3657;
constexpr int kResultCount = 3659;
constexpr int kSampleTypeCountMinus1 = 3660;
constexpr int kCaliMethod = 3661;
constexpr int kIncubationCode = 3662;
constexpr int kBatchMonth = 3665;
constexpr int kBatchYear = 3666;
constexpr int kItemId = 3668;
constexpr int kLineType = 3669;
constexpr int kResultNames = 3670; // 12 x 15, per entry
constexpr int kUnits = 3850;       // 12 x 15, per entry
constexpr int kBatchText = 4030;
constexpr int kBatchDay = 4048; // int32
constexpr int kFactoryId = 4088;
} // namespace v83

// Layout 0x0408: fifteen result entries and ten curve entries.
namespace v84 {
constexpr int kResultCapacity = 15;
constexpr int kResultStart = 4;
constexpr int kResultSize = 108;
constexpr int kCurveCapacity = 10;
constexpr int kCurveStart = 2216;
constexpr int kCurveSize = 148;
constexpr int kSampleTypeCapacity = 9;
constexpr int result(int r)
{
    return kResultStart + kResultSize * r;
}
constexpr int curveEntry(int k)
{
    return kCurveStart + kCurveSize * k;
}
// Fields of a result entry, from the entry's start.
constexpr int kResReportLow = 0;
constexpr int kResReportHigh = 4;
constexpr int kResRangeLimits = 8;
constexpr int kResName = 32;
constexpr int kResUnit = 47;
constexpr int kResRefRange = 62;
constexpr int kResCurveIndex = 82; // 5 bytes, two nibbles each: sample type s in byte 82 + s/2, low if even
constexpr int kResCaliMode = 87;   // also the ratio type of the curve switching
constexpr int kResDecimals = 88;
constexpr int kResFlags = 89;
constexpr int kResSwitchedIndex = 90;    // 2 bytes: above the first / also above the second threshold
constexpr int kResSwitchThresholds = 92; // floats at 92 + 8s and 96 + 8s, s = 0, 1
// Fields of the record.
constexpr int kCardName = 1624;
constexpr int kClassNames = 1644;
constexpr int kSampleTypeCountMinus1 = 1760;
constexpr int kSampleTypeNames = 1761;
constexpr int kSampleTypeCodes = 1896;
constexpr int kQuantitative = 1905;
constexpr int kCardMode = 1906;
constexpr int kLineTypes = 1907;         // per card position
constexpr int kResultCounts = 1912;      // per card position
constexpr int kIncubationSeconds = 1920; // uint16
constexpr int kCMin = 1932;              // int32 per card position
constexpr int kItemId = 1952;
constexpr int kBatchDay = 1953;
constexpr int kBatchYear = 1954;
constexpr int kBatchMonth = 1955;
constexpr int kBatchText = 1956;
constexpr int kExpiry = 1972;              // packed date-time
constexpr int kBoardGains = 1976;          // float per result
constexpr int kCardGains = 2036;           // float at 2036 + 36c + 4s
constexpr int kCtPos = 3696;               // 6 x uint16
constexpr int kOverRangeThresholds = 3820; // float per result
constexpr int kOverRangeTypes = 3880;      // byte per result
constexpr int kOverRangeSwitches = 3895;   // byte per result
constexpr int kSubRevision = 4083;
constexpr int kFactoryId = 4084;
constexpr uint8_t kRepairedSubRevision = 2;
} // namespace v84

// Layout 0x0508: ten result entries and ten curve entries.
namespace v85 {
constexpr int kResultCapacity = 10;
constexpr int kResultStart = 4;
constexpr int kResultSize = 160;
constexpr int kCurveCapacity = 10;
constexpr int kCurveStart = 2176;
constexpr int kCurveSize = 152;
constexpr int kSampleTypeCapacity = 9;
constexpr int result(int r)
{
    return kResultStart + kResultSize * r;
}
constexpr int curveEntry(int k)
{
    return kCurveStart + kCurveSize * k;
}
// Fields of a result entry, from the entry's start.
constexpr int kResReportLow = 0;
constexpr int kResReportHigh = 4;
constexpr int kResRangeLimits = 8;
constexpr int kResName = 32;
constexpr int kResUnit = 47;
constexpr int kResRefRange = 62;
constexpr int kResCurveIndex = 82; // as in 0x0408
constexpr int kResDecimals = 87;
constexpr int kResFlags = 88;
constexpr int kResSwitchedIndex = 89;        // byte per sample type 0..3: low nibble first, high nibble second
constexpr int kResSwitchThresholds = 96;     // floats at 96 + 8s and 100 + 8s, s = 0..3
constexpr int kResOverRangeThresholds = 128; // 2 floats
constexpr int kResOverRangeTypes = 136;      // 2 bytes
constexpr int kResOverRangeMode = 138;
constexpr int kResSwitchRatioType = 139;
constexpr int kSwitchSampleTypes = 4;
// Fields of the record.
constexpr int kCardName = 1604;
constexpr int kClassNames = 1624;
constexpr int kKitText = 1729;
constexpr int kSampleTypeCountMinus1 = 1740;
constexpr int kSampleTypeNames = 1741;
constexpr int kSampleTypeCodes = 1876;
constexpr int kQuantitative = 1885;
constexpr int kCardMode = 1886;
constexpr int kLineTypes = 1887;
constexpr int kResultCounts = 1892;
constexpr int kIncubationSeconds = 1900;
constexpr int kCMin = 1912;
constexpr int kItemId = 1932;
constexpr int kBatchDay = 1933;
constexpr int kBatchYear = 1934;
constexpr int kBatchMonth = 1935;
constexpr int kBatchText = 1936;
constexpr int kExpiry = 1952; // packed date-time
constexpr int kBoardGains = 1956;
constexpr int kCardGains = 1996;
constexpr int kCtPos = 3696;
constexpr int kResultNames2 = 3821; // 10 x 15, second part of each result's stored name
constexpr int kItemIndexes = 3971;
constexpr int kItemQrId = 3975; // UTF-8, zero-terminated: the item part of its cassettes' QR codes
constexpr int kItemQrIdWidth = 20;
constexpr int kIncubationTemperature = 4052; // float, °C; 0: the item has none of its own
constexpr int kUtf8CardName = 3995;
constexpr int kUtf8CardNameWidth = 30;
constexpr int kSumMin = 4060; // int32 per card position, used from sub-revision 2 on
constexpr int kMinVersion = 4080;
constexpr int kSubRevision = 4083;
constexpr int kFactoryId = 4084;
constexpr uint8_t kUtf8CardNameMark = 255; // minVersion[0]
} // namespace v85

// Old layout 0x0008 (input only): three line blocks of up to three sample types.
namespace v80 {
constexpr int kLineCount = 3;
constexpr int kSampleTypeCapacity = 3;
constexpr int kLineBlockSize = 644;
// Fields of a line block, from the block's start (sample type s as noted).
constexpr int kBlkReportLow = 48;         // + 4s
constexpr int kBlkReportHigh = 60;        // + 4s
constexpr int kBlkRangeLimits = 72;       // + 12j + 4s, j = 0..5
constexpr int kBlkCurveCoef = 144;        // + 16s
constexpr int kBlkCaliX = 192;            // + 80s
constexpr int kBlkCaliY = 432;            // + 80s
constexpr int kBlkCaliMode = 672;         // + s
constexpr int kBlkPointCount = 675;       // + s
constexpr int kBlkDoubleTThreshold = 680; // + 4s
// Fields of the record.
constexpr int kCMin = 4;
constexpr int kCPos = 12;
constexpr int kTPos = 28; // T1..T5
constexpr int kClassNames = 3268;
constexpr int kRefLabels = 3373; // + 11l
constexpr int kRefTexts = 3428;  // + 20l
constexpr int kDoubleT = 3548;
constexpr int kSampleTypeCodes = 3549;
constexpr int kSampleTypeCountMinus1 = 3552;
constexpr int kCarried = 3556;
constexpr int kCaliMethod = 3560;
constexpr int kIncubationCode = 3562;
constexpr int kDecimals = 3566;
constexpr int kFlagBit0 = 3568;
constexpr int kFlagBit1 = 3569;
constexpr int kItemId = 3580;
constexpr int kLineType = 3581;
constexpr int kResultNames = 3582; // + 45l + 15s
constexpr int kUnits = 3807;       // + 45l + 15s
constexpr int kBatchDay = 4032;    // one byte
constexpr int kBatchText = 4034;
constexpr int kRefMarker = 4087;
constexpr int kFactoryId = 4088;
} // namespace v80

// Old layout 0x0208 (input only): parameter records k = line * (stored sample-type count) + sample type.
namespace v82 {
constexpr int kParamStart = 4;
constexpr int kParamSize = 204;
constexpr int param(int k)
{
    return kParamStart + kParamSize * k;
}
// The last parameter record whose fields (its name and unit included) lie inside the record.
constexpr int kLastParam = 18;
// Fields of a parameter record, from its start.
constexpr int kParFirstFloats = 0; // 12 floats: report range, class limits, curve coefficients
constexpr int kParCaliX = 48;
constexpr int kParCaliY = 120;
constexpr int kParDoubleTThreshold = 196;
constexpr int kParCaliMode = 200;
constexpr int kParPointCount = 201;
constexpr int kParDecimals = 202;
constexpr int kParFlags = 203;
// Fields of the record.
constexpr int kSingles = 3064; // 8 x int32 -> 0x0308 2260..2291
constexpr int kClassNames = 3096;
constexpr int kSampleTypeNames = 3201; // + 15s
constexpr int kRefTexts = 3276;        // + 20l
constexpr int kSampleTypeCodes = 3559;
constexpr int kDoubleT = 3568;
constexpr int kLineCount = 3571;
constexpr int kSampleTypeCountMinus1 = 3572;
constexpr int kCaliMethod = 3573;
constexpr int kIncubationCode = 3574;
constexpr int kItemId = 3580;
constexpr int kLineType = 3581;
constexpr int kResultNames = 3582; // + 15k
constexpr int kUnits = 3807;       // + 15k
constexpr int kBatchText = 4032;
constexpr int kBatchDay = 4048; // int32
constexpr int kRefMarker = 4087;
constexpr int kFactoryId = 4088;
} // namespace v82

// Last byte covered by the checksum of a layout; -1 for a layout that is none of the five.
int checksumLast(uint16_t layout);

// Sum of the unsigned bytes 4..checksumLast(layout) of `bytes` (0 for an unknown layout).
int32_t checksumOf(const uint8_t *bytes, uint16_t layout);

// Seconds of a 0x0308 incubation-time code; codes outside 0..29 give 0.
int incubationSecondsOfCode(int code);

// Name of a sample-type code from the fixed tables of old layout 0x0008: the Chinese table for language 0,
// the English one for any other; codes outside 0..32 use entry 0.
QString fixedSampleTypeName(int code, int language);
constexpr int kFixedSampleTypeNames = 33;

} // namespace calrecord

// One calibration record and its version word, as a value. The version word is kept apart from bytes 2
// and 3 (a fresh record has an all-zero block and the version 0x0508); every layout-dependent accessor
// dispatches on it. Accessors never read or write outside the 4096 bytes: an index outside the layout's
// tables gives 0 or an empty text; a layout other than 0x0308, 0x0408, 0x0508 gives 0 or an empty text
// and its setters do nothing. No lock: a value owned by one thread, or a snapshot of a holder.
class CalibrationRecord
{
public:
    using Bytes = std::array<uint8_t, kCalibrationRecordSize>;

    CalibrationRecord() = default;
    // The bytes taken as they are, the version word from bytes 2 and 3; no check of any kind. Holders
    // accept records only through loadCalibrationRecord.
    static CalibrationRecord fromBytesUnchecked(const Bytes &bytes);

    uint16_t version() const { return m_version; }
    const Bytes &bytes() const { return m_bytes; }
    // Raw access for code that reads or patches fields by offset. Whoever changes a field inside the
    // checksum range and means the record to be valid calls storeChecksum() last.
    Bytes &bytes() { return m_bytes; }
    QByteArray toByteArray() const;

    // Field access by offset, bounded: outside the record reads give 0 / empty and writes do nothing.
    uint8_t u8(int offset) const;
    uint16_t u16(int offset) const;
    int32_t i32(int offset) const;
    float f32(int offset) const;
    QString gbk(int offset, int width) const;
    QString utf8(int offset, int width) const;
    void setU8(int offset, uint8_t value);
    void setU16(int offset, uint16_t value);
    void setI32(int offset, int32_t value);
    void setF32(int offset, float value);
    void setGbk(int offset, int width, const QString &text);
    void setUtf8(int offset, int width, const QString &text);
    void copyIn(int offset, const uint8_t *source, int length);

    // Checksum by the range of the version word.
    int32_t computedChecksum() const;
    int32_t storedChecksum() const;
    bool checksumValid() const;
    void storeChecksum();

    // Layout-independent fields; "card" is the card position 0..4.
    int itemID() const;
    int batchDay() const;
    int batchYear() const;
    int batchMonth() const;
    QString batchStr() const;
    QString cardName() const;
    int sampleTypeNum() const; // the sample-type count - 1, as stored
    QString sampleTypeName(int i) const;
    int sampleTypeCode(int i) const;
    int isQuantitative() const;
    int cardMode() const;
    int lineType(int card) const;
    int retNum(int card) const;
    int incubationTime() const; // seconds
    int factoryID() const;
    int ctPos(int i) const;
    QString resultName(int result, int card) const;
    QString resultRefRange(int result, int card) const;

    // Setters store the low byte (all four bytes of the 0x0308 batch number); the checksum is left as it is.
    void setItemID(int id);
    void setBatchDay(int day);
    void setBatchYear(int year);
    void setBatchMonth(int month);
    // The line type of card position `card` 0..4 (0x0308 has one for all cards) and C/T position i (0..5,
    // low 16 bits); other indexes are ignored. The checksum is left as it is.
    void setLineType(int card, int type);
    void setCtPos(int i, int pos);

    // Whether every count of the record fits the tables of its layout, so that no reader indexing by them
    // leaves the record: sample types, results per card and in all, line types, and for every result and
    // sample type in use its curve index and number of calibration points. `why` gets the first misfit.
    bool countsFit(QString *why = nullptr) const;

private:
    // Index of the result entry of (result, card) in 0x0408/0x0508, or -1 when it is outside the table.
    int resultEntryIndex(int result, int card, int capacity) const;
    // A result's text: the 0x0308 table of `width`-byte texts per parameter entry, or the field at `field`
    // of the 0x0408 / 0x0508 result entry.
    QString resultText(int result, int card, int table0308, int field, int width) const;
    int sampleTypeCapacity() const;

    Bytes m_bytes{};
    uint16_t m_version = calrecord::kLayout0508;
};

// Why a load refused a record.
enum class CalibrationLoadError
{
    None,
    WrongSize,      // not exactly 4096 bytes
    NoMagic,        // does not start with "QZ"
    BadChecksum,    // a load with check found a sum that does not match
    UnknownLayout,  // a load with check found a layout other than 0x0008, 0x0208, 0x0308, 0x0408, 0x0508
    CountsDoNotFit, // a count or index of the record points outside its tables
};

struct CalibrationLoadStatus
{
    CalibrationLoadError error = CalibrationLoadError::None;
    QString message; // one line for the log, empty on success
};

// Loads `size` bytes as a calibration record. Without check any record that starts with "QZ" is taken
// as it is; with check the checksum is verified, a 0x0408 record of sub-revision 0 or 1 is repaired, and
// the old layouts 0x0008 and 0x0208 are converted to 0x0308 (their sample-type names by `language`).
// In both cases a record of a current layout whose counts do not fit is refused. `out` is written only
// on success. Stateless; callable from any thread.
bool loadCalibrationRecord(const uint8_t *data, std::size_t size, bool check, int language, CalibrationRecord &out,
                           CalibrationLoadStatus *status = nullptr);
