/*
 * Turns the cloud's list of test types into calibration records and stores them.
 * saveTestTypesAnswer admits and parses the reply, packetjson2VelmorStruct reads the whole list
 * into items, and saveTestTypeCalibrations builds and stores a record for each item it does not
 * skip. Reading is all or nothing: one malformed element rejects the list before anything is
 * stored. Building may skip a single type, while a storing failure ends the loop and keeps what
 * was stored before it. The outcome of a parsed list is announced through the hub's signals.
 */
#include "network/cloudtesttypes.h"

#include "core/calibrationstructhelper.h"
#include "core/kitorigin.h"
#include "core/packeddatetime.h"
#include "core/textcodec.h"
#include "database/sqloperation.h"
#include "network/jsonanswer.h"
#include "network/servercommunication.h"

#include <QDebug>
#include <QObject>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include <json/reader.h>

namespace {

using namespace calrecord;

constexpr int kQuantitativeItemKeptFromKits = 20;
constexpr float kStripTemperature = 50.0f;
constexpr int kExpiryYears = 10;

// Offsets the cloud's records fill beyond the named fields of the layout; result r starts at 4 + 160 r
// (v85::result), curve k at v85::curveEntry(k).
constexpr int kResultGainIndex = v85::kResCurveIndex; // the curve of sample type 0
constexpr uint8_t kDecimals = 2;
constexpr uint8_t kConversionTypes[kTestTypeSubstances] = {1, 3, 6, 11, 13};
constexpr int kJudgementTexts = v85::kClassNames; // three 15-byte texts
constexpr int kCardNameSecond = v85::kCardName;   // the second card-name field, 20 bytes
constexpr int kTemperature = 4052;                // float, 0: none
constexpr float kUpperReportLimit = 100000000.0f;
constexpr uint8_t kPointCount = 2; // the curve (0, 0)..(1, 1): the ratio is the value
constexpr uint8_t kSubRevision = 1;
constexpr uint8_t kBatchNumber = 1;
constexpr uint8_t kBatchNumberAA = 0;

// C, T1..T5 positions on the 350-point scan by line type (substance count - 1); 0 = not written.
constexpr uint16_t kLinePositionsByType[kTestTypeSubstances][kCtPositions] = {
    {147, 254, 0, 0, 0, 0},      {116, 269, 192, 0, 0, 0},     {96, 279, 218, 157, 0, 0},
    {47, 288, 227, 166, 105, 0}, {47, 275, 230, 185, 139, 94},
};

bool jsonTextEquals(const Json::Value &value, const char *expected)
{
    return value.isString() && value.asString() == expected;
}

void copyText(const Json::Value &value, char *field, int size)
{
    QStringToUtf8(QString::fromStdString(value.asString()), field, size);
}

// A JSON number as the record's 32-bit float; one beyond the float range is held at its limit rather than
// converted out of range.
float toFloat(double value)
{
    return float(
        std::clamp(value, double(-std::numeric_limits<float>::max()), double(std::numeric_limits<float>::max())));
}

float numberOrZero(const Json::Value &value)
{
    // isDouble() also accepts integers, so 1 works like 1.0; a missing member, null or text gives
    // 0.
    return value.isDouble() ? toFloat(value.asDouble()) : 0.0f;
}

template <int N> QByteArray fieldBytes(const char (&field)[N])
{
    // strnlen stops at the array's end, so a field filled to its last byte without a terminator is
    // still read within bounds.
    return QByteArray(field, int(strnlen(field, N)));
}

bool rejectAnswer(const char *why, int element)
{
    qWarning() << why << "(test type" << element << ")";
    return false;
}

// The substances of one element into `item`; false when the answer is to be rejected.
bool readSubstances(const Json::Value &substances, int element, Velmora_Item &item)
{
    if (!substances.isArray()) {
        qWarning() << "substances is not Array";
        return false;
    }
    // Checked before the count is narrowed to one byte; otherwise 256 entries would become 0.
    if (substances.size() > Json::ArrayIndex(kTestTypeSubstances))
        return rejectAnswer("more than five substances", element);
    item.substanceCount = uint8_t(substances.size() & 0xFF);
    for (const Json::Value &entry : substances) {
        if (!entry.isObject() || !entry["readerIndex"].isInt())
            return rejectAnswer("substance without an integer readerIndex", element);
        // readerIndex, not the position in the list, picks the slot, so substances may come in any
        // order; if two name the same slot, the later one stays. Both bounds are checked before
        // the index is used.
        const int index = entry["readerIndex"].asInt();
        if (index > kTestTypeSubstances - 1) {
            qWarning() << "readerIndex > 4";
            return false;
        }
        if (index < 0)
            return rejectAnswer("readerIndex < 0", element);
        const Json::Value &substance = entry["substance"];
        if (!substance.isObject() || !substance["id"].isInt() || !substance["name"].isString())
            return rejectAnswer("substance without an integer id and a text name", element);
        item.substanceIds[index] = uint8_t(substance["id"].asInt() & 0xFF);
        copyText(substance["name"], item.substanceNames[index], kTestTypeNameSize);
    }
    return true;
}

// The cassette or strip members of one element into `item`.
void readCategory(const Json::Value &element, Velmora_Item &item)
{
    // A category that is not text does not reject the list: the field is left untouched, and
    // buildTestTypeCalibration later skips a type that is neither Cassette nor Strip.
    const Json::Value &category = element["category"];
    if (!category.isString()) {
        qWarning() << "category error";
        return;
    }
    copyText(category, item.category, kTestTypeCategorySize);
    qDebug() << "category:" << fieldBytes(item.category);
    if (category.asString() != "Cassette") {
        // Everything but a cassette gets the fixed strip temperature, and a temperature,
        // incubation time or QR identifier in the answer is not read.
        item.temperature = kStripTemperature;
        return;
    }
    qDebug() << "is Cassette";
    const Json::Value &qrId = element["qrIdString"];
    if (qrId.isString())
        copyText(qrId, item.qrId, kTestTypeQrIdSize);
    else
        qWarning() << "qrIdString error";
    // A missing member reads as null and leaves the item's value alone without a log line; only a
    // value of the wrong type is logged.
    const Json::Value &temperature = element["temperature"];
    if (temperature.isDouble())
        item.temperature = toFloat(temperature.asDouble());
    else if (!temperature.isNull())
        qWarning() << "temperature error";
    const Json::Value &incubation = element["incubationTime"];
    if (incubation.isInt())
        item.incubationTime = incubation.asInt();
    else if (!incubation.isNull())
        qWarning() << "incubationTime error";
}

bool readElement(const Json::Value &element, int index, Velmora_Item &item)
{
    if (!element.isObject())
        return rejectAnswer("test type is not an object", index);
    const Json::Value &id = element["id"];
    const Json::Value &name = element["name"];
    const Json::Value &direction = element["judgingDirection"];
    if (!id.isInt() || !name.isString() || !direction.isString())
        return rejectAnswer("test type without an integer id, a text name and a text judgingDirection", index);
    item.id = id.asInt();
    copyText(name, item.name, kTestTypeNameSize);
    item.reverse = jsonTextEquals(direction, "ReverseJudgement") ? 1 : 0;
    const float negative = numberOrZero(element["negativeValue"]);
    const float positive = numberOrZero(element["positiveValue"]);
    // The lower limit is the negative value normally and the positive one when judging is
    // reversed: negative 0.8 and positive 1.2 give limits 0.8 and 1.2, and so do negative 1.2 and
    // positive 0.8 on a reversed type.
    item.thresholdLow = item.reverse ? positive : negative;
    item.thresholdHigh = item.reverse ? negative : positive;
    if (!readSubstances(element["substances"], index, item))
        return false;
    readCategory(element, item);
    qDebug() << "one_product.category" << fieldBytes(item.category);
    qDebug() << "one_product.qrIdString" << fieldBytes(item.qrId);
    qDebug() << QStringLiteral("product[%1].category").arg(index) << fieldBytes(item.category);
    return true;
}

void writeBytes(CalibrationRecord &record, int offset, const char *bytes, int length)
{
    record.copyIn(offset, reinterpret_cast<const uint8_t *>(bytes), length);
}

void writeText15(CalibrationRecord &record, int offset, const char *text)
{
    // Zero-filled, so "Negative" takes 8 bytes and leaves 7 zeros; a text of 15 bytes or more
    // would fill the field with no terminator.
    char field[kNameWidth] = {};
    std::memcpy(field, text, std::min(std::strlen(text), sizeof field));
    writeBytes(record, offset, field, kNameWidth);
}

void writeFixedFields(CalibrationRecord &record, const QDateTime &now)
{
    writeBytes(record, kMagicOffset, "QZ", 2);
    record.setU8(kVersionOffset, kVersionLowByte);
    record.setU8(kVersionOffset + 1, uint8_t(kLayout0508 >> 8));
    // Result r is tied to curve r. The loop starts at 1 and leaves result 0 with the index of the
    // fresh block.
    for (int r = 1; r < kTestTypeSubstances; ++r)
        record.setU8(v85::result(r) + kResultGainIndex, uint8_t(r));
    record.setU8(v85::kBatchDay, kBatchNumber);
    record.setI32(v85::kExpiry, int32_t(packDateTime(now.addYears(kExpiryYears))));
    for (int k = 0; k < kTestTypeSubstances; ++k)
        record.setU8(v85::curveEntry(k) + curve::kCaliMode, kConversionTypes[k]);
    record.setU8(v85::kMinVersion, v85::kUtf8CardNameMark);
    record.setU8(v85::kSubRevision, kSubRevision);
    record.setI32(v85::kFactoryId, acceptedKitFactoryId());
}

void writeLine(CalibrationRecord &record, const Velmora_Item &item, int k)
{
    const int result = v85::result(k);
    record.setF32(result + v85::kResReportLow, 0.0f);
    record.setF32(result + v85::kResReportHigh, kUpperReportLimit);
    record.setF32(result + v85::kResRangeLimits, item.thresholdLow);
    record.setF32(result + v85::kResRangeLimits + 4, item.thresholdHigh);
    // The name is split by bytes over two fields: a 20-byte name puts 15 bytes here and the other
    // 5 in kResultNames2.
    writeBytes(record, result + v85::kResName, item.substanceNames[k], kNameWidth);
    record.setU8(result + v85::kResDecimals, kDecimals);
    record.setU8(result + v85::kResOverRangeTypes, kThresholdTypeNone);
    record.setU8(result + v85::kResOverRangeTypes + 1, kThresholdTypeNone);
    writeBytes(record, v85::kResultNames2 + kNameWidth * k, item.substanceNames[k] + kNameWidth, kNameWidth);
    record.setU8(v85::kItemIndexes + k, item.substanceIds[k]);
    record.setF32(v85::kBoardGains + 4 * k, 1.0f);
    for (int s = 0; s < v85::kSampleTypeCapacity; ++s)
        record.setF32(v85::kCardGains + 4 * s, 1.0f);
    const int curve = v85::curveEntry(k);
    // Only the curve's second point is written, 4 bytes (one float) past the first; the first
    // stays as the fresh block has it. On the line from (0, 0) to (1, 1) a ratio of 0.6 reads as
    // 0.6.
    record.setF32(curve + curve::kX + 4, 1.0f);
    record.setF32(curve + curve::kY + 4, 1.0f);
    record.setU8(curve + curve::kPointCount, kPointCount);
}

} // namespace

// Returns null for a rejected answer and an array, perhaps of length 0, for an accepted one. count
// may be above 0 beside a null result, so test the pointer and not the count.
std::unique_ptr<Velmora_Item[]> packetjson2VelmorStruct(const Json::Value &answer, int &count)
{
    count = 0;
    if (!answer.isObject() || !answer["data"].isArray()) {
        qWarning() << "type_data is not Array";
        return nullptr;
    }
    const Json::Value &data = answer["data"];
    count = int(data.size());
    if (count > kTestTypesPerPage) {
        qWarning() << "more test types than a page holds:" << count;
        return nullptr;
    }
    auto items = std::make_unique<Velmora_Item[]>(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        // Leaving here frees the items read so far, so the caller never sees half a list.
        if (!readElement(data[Json::ArrayIndex(i)], i, items[std::size_t(i)]))
            return nullptr;
    }
    return items;
}

bool buildTestTypeCalibration(const Velmora_Item &item, const QDateTime &now, CalibrationRecord &record)
{
    const QByteArray category = fieldBytes(item.category);
    const bool cassette = category == "Cassette";
    if (!cassette && category != "Strip")
        return false;
    const int lines = std::min<int>(item.substanceCount, kTestTypeSubstances);
    if (lines == kTestTypeSubstances && item.qrId[0] != 0) {
        // Line 4's substance id sits on the QR identifier's first byte; cassettes could never match it.
        qWarning() << "test type" << item.id << "has five substances and a QR identifier: skipped";
        return false;
    }

    // A fresh block for every test type, so nothing of an earlier one carries into it.
    record = CalibrationRecord();
    writeFixedFields(record, now);
    record.setU8(v85::kCardMode, 0);
    writeBytes(record, v85::kUtf8CardName, item.name, v85::kUtf8CardNameWidth);
    // The copy fills the whole field, so its last byte is set to 0 to end the text; the 20-byte
    // field below is cut to 19 bytes the same way.
    record.setU8(v85::kUtf8CardName + v85::kUtf8CardNameWidth - 1, 0);
    writeBytes(record, kCardNameSecond, item.name, kCardNameWidth);
    record.setU8(kCardNameSecond + kCardNameWidth - 1, 0);
    record.setItemID(item.id & 0xFF);
    record.setU8(v85::kQuantitative, cassette ? 0 : 1);
    record.setU16(v85::kIncubationSeconds, uint16_t(item.incubationTime & 0xFFFF));
    writeBytes(record, v85::kItemQrId, item.qrId, v85::kItemQrIdWidth);
    record.setF32(kTemperature, item.temperature);
    // Replaces the batch number that writeFixedFields set, so it must come after that call.
    if (fieldBytes(item.name).endsWith("AA"))
        record.setU8(v85::kBatchDay, kBatchNumberAA);
    record.setU8(v85::kResultCounts, uint8_t(lines));
    // Without substances the table index would be -1. With 2 substances the line type is 1, giving
    // C at 116, T1 at 269 and T2 at 192; the zeros are not written.
    if (lines > 0) {
        record.setLineType(0, lines - 1);
        for (int i = 0; i < kCtPositions; ++i) {
            if (kLinePositionsByType[lines - 1][i] != 0)
                record.setCtPos(i, kLinePositionsByType[lines - 1][i]);
        }
    }
    const char *const normal[] = {"Negative", "Positive", "Positive"};
    const char *const reverse[] = {"Positive", "Positive", "Negative"};
    for (int j = 0; j < 3; ++j)
        writeText15(record, kJudgementTexts + kNameWidth * j, item.reverse ? reverse[j] : normal[j]);
    // Gives the negative side as text: a low limit of 0.8 becomes "<0.8", and a reversed type with
    // a high limit of 1.2 gets ">1.2".
    const QString range = item.reverse ? QString::asprintf(">%g", double(item.thresholdHigh))
                                       : QString::asprintf("<%g", double(item.thresholdLow));
    for (int r = 0; r < kTestTypeSubstances; ++r)
        record.setUtf8(v85::result(r) + v85::kResRefRange, kRefTextWidth, range);
    for (int k = 0; k < lines; ++k)
        writeLine(record, item, k);
    // Comes last, because a later change to the block would no longer match the stored checksum.
    record.storeChecksum();
    return true;
}

void saveTestTypeCalibrations(std::unique_ptr<Velmora_Item[]> items, int count, const QDateTime &now)
{
    ServerCommunication *hub = ServerCommunication::instance();
    bool complete = items != nullptr;
    for (int i = 0; items && i < count; ++i) {
        const Velmora_Item &item = items[std::size_t(i)];
        // The stored item id is one byte: any test type landing on item 20 would replace its kit calibration.
        if ((item.id & 0xFF) == kQuantitativeItemKeptFromKits &&
            SqlOperation::isQuantitativeItem(kQuantitativeItemKeptFromKits)) {
            // Only the low byte counts, so id 276 (276 - 256 = 20) lands here too, but only while
            // item 20 is a quantitative one.
            qWarning() << "productID == 20 continue";
            continue;
        }
        CalibrationRecord record;
        // A skipped type does not make the list incomplete; a failed store below does.
        if (!buildTestTypeCalibration(item, now, record))
            continue;
        CalibrationStructHelper holder;
        CalibrationLoadStatus status;
        if (!holder.setCalibrationStruct(record.bytes().data(), record.bytes().size(), true, &status) ||
            !SqlOperation::addCaliData(holder, 0, false)) {
            qWarning() << "storing test type" << item.id << "failed, the rest of the list is not stored"
                       << status.message;
            complete = false;
            break;
        }
    }
    // Sent even after a failed store, since earlier types of the list may already be in the
    // database.
    if (items && count > 0)
        emit hub->TestItem_Update();
    items.reset();
    emit hub->GetCaliDataFinished(complete ? QObject::tr("Download completed") : QObject::tr("Get test types error"));
}

// False means the reply was empty, not admitted or not parseable, and no signal was sent from
// here. A parsed but rejected list returns true, because its failure has already gone out through
// GetCaliDataFinished.
bool saveTestTypesAnswer(const QByteArray &reply)
{
    // JsonCpp throws beyond its own nesting limit; the budget stops far before it.
    if (reply.isEmpty() || !jsonanswer::admit(reply, jsonanswer::kTestTypesAnswer))
        return false;
    Json::Value answer;
    const std::unique_ptr<Json::CharReader> reader = jsonanswer::jsonCppReader();
    std::string errors;
    if (!reader->parse(reply.constData(), reply.constData() + reply.size(), &answer, &errors))
        return false;
    int count = 0;
    std::unique_ptr<Velmora_Item[]> items = packetjson2VelmorStruct(answer, count);
    saveTestTypeCalibrations(std::move(items), count);
    return true;
}
