#pragma once

#include "core/calibrationrecord.h"
#include "platform/readerclock.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <json/value.h>

#include <cstdint>
#include <memory>

// The cloud's test types as calibration records: the TestTypes answer is parsed into Velmora_Item entries
// (packetjson2VelmorStruct), each entry becomes one 0x0508 calibration record that runs like an item read
// from a kit code, and the records are stored in CalDataTable (saveTestTypeCalibrations). Both item-download
// transports run these two steps on the answer they fetched.
//
// Threads: the download path's worker thread (the cloud worker or the Wi-Fi worker). Nothing is shared but
// the database and the hub's signals, which reach the screens queued.

constexpr int kTestTypeSubstances = 5; // lines of one card
constexpr int kTestTypeNameSize = 30;  // UTF-8, at most 29 bytes and a terminating zero
constexpr int kTestTypeQrIdSize = 20;
constexpr int kTestTypeCategorySize = 12;
// Both roads ask the cloud for a page of this many test types, at this path.
constexpr int kTestTypesPerPage = 1000;
inline QString testTypesPath()
{
    return QStringLiteral("/api/v2/TestTypes?pageSize=%1").arg(kTestTypesPerPage);
}

// One test type of the answer, zero-filled before it is filled. Texts are UTF-8, zero-terminated, cut at a
// character boundary to fit. Substance entries sit at their reader index; entries no substance named stay
// zero.
struct Velmora_Item
{
    int32_t id = 0;
    char name[kTestTypeNameSize] = {};
    uint8_t reverse = 0; // 1: "ReverseJudgement"
    uint8_t substanceCount = 0;
    char substanceNames[kTestTypeSubstances][kTestTypeNameSize] = {};
    uint8_t substanceIds[kTestTypeSubstances] = {};
    float thresholdLow = 0.0f;  // normal: "negativeValue"; reverse: "positiveValue"
    float thresholdHigh = 0.0f; // normal: "positiveValue"; reverse: "negativeValue"
    char qrId[kTestTypeQrIdSize] = {};
    float temperature = 0.0f; // strip: 50.0
    int32_t incubationTime = 0;
    char category[kTestTypeCategorySize] = {};
};

// The test types of a TestTypes answer, with their number in `count`. Null when the answer is rejected:
// "data" or a "substances" member not an array, more elements than a page holds, an element or substance not an
// object, a reader index outside 0..4, more than five substances, or an "id", "readerIndex", "name" or
// "judgingDirection" of another JSON type. `count` is written before the elements are checked, so it may be
// non-zero when null comes back.
std::unique_ptr<Velmora_Item[]> packetjson2VelmorStruct(const Json::Value &answer, int &count);

// The calibration record of one test type, built on a fresh block, its expiry ten years after `now`. False
// (and `record` unspecified) when the test type cannot run as an item: a category other than "Cassette" and
// "Strip", or five substances on a cassette that has a QR identifier (the fifth substance's id takes the
// identifier's first byte).
bool buildTestTypeCalibration(const Velmora_Item &item, const QDateTime &now, CalibrationRecord &record);

// Builds and stores the record of each of the `count` items in order and reports the end of the download
// through the hub: TestItem_Update when `count` is above 0, then GetCaliDataFinished with "Download completed"
// when every record that was built was stored, "Get test types error" for a rejected answer (null `items`) or
// when storing failed (the remaining items are then not stored; those stored stay). Test type 20 is skipped
// while a quantitative calibration of item 20 is stored. `now` dates the records.
void saveTestTypeCalibrations(std::unique_ptr<Velmora_Item[]> items, int count,
                              const QDateTime &now = platform::ReaderClock::now());

// A TestTypes answer as it came: when it is JSON within the test types' budget (jsonanswer.h),
// packetjson2VelmorStruct and saveTestTypeCalibrations run on it (which report the end of the download) and the
// result is true; an empty, refused or unparseable text gives false with nothing stored or reported.
bool saveTestTypesAnswer(const QByteArray &reply);
