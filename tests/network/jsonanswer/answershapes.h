#pragma once

#include "network/jsonanswer.h"

#include <QByteArray>
#include <QByteArrayList>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

// Answers for holding the readers of outside JSON to their budgets, shared by the tests and tools/json-bench:
// the shapes that cost a reader most for their length, and the largest sound answer of each answer type.
namespace answershapes {

// Qt's reader's own limits: the rules of the scan that hold whatever the answer type.
constexpr jsonanswer::Budget kQtLimits{"any", INT_MAX, INT_MAX, INT_MAX, jsonanswer::kMaxDepth};

enum class Shape
{
    NestedArrays,  // arrays nested in arrays, chain after chain
    SmallArrays,   // [[0],[0],...]
    SmallObjects,  // [{"a":0},{"a":0},...]
    ManyKeys,      // {"0":0,"1":0,...}
    Values,        // [0,0,...]
    EscapedString, // ["aaa...\n"]: Qt keeps a string with an escape as UTF-16
};
constexpr Shape kShapes[] = {Shape::NestedArrays, Shape::SmallArrays, Shape::Values,
                             Shape::SmallObjects, Shape::ManyKeys,    Shape::EscapedString};

inline const char *shapeName(Shape shape)
{
    switch (shape) {
    case Shape::NestedArrays:
        return "nested arrays";
    case Shape::SmallArrays:
        return "[[0],[0],...]";
    case Shape::SmallObjects:
        return "[{\"a\":0},...]";
    case Shape::ManyKeys:
        return "one object of many keys";
    case Shape::Values:
        return "[0,0,...]";
    case Shape::EscapedString:
        return "one escaped string";
    }
    return "";
}

// Up to `count` pieces of the shape, as many as `maxBytes` holds; nested arrays nest `depth` deep in all.
inline QByteArray costly(Shape shape, qint64 count, int maxBytes, int depth = jsonanswer::kMaxDepth - 1)
{
    const bool object = shape == Shape::ManyKeys;
    const QByteArray close = shape == Shape::EscapedString ? "\\n\"]" : object ? "}" : "]";
    QByteArray text = shape == Shape::EscapedString ? "[\"" : object ? "{" : "[";
    const int chain = std::max(depth - 1, 1);
    const QByteArray nested = QByteArray(chain, '[') + '0' + QByteArray(chain, ']');
    for (qint64 i = 0; i < count; ++i) {
        // The key in base 36 without a string of its own: a text of some 100,000 keys stays a few allocations.
        char key[16];
        int keyBytes = 0;
        for (qint64 rest = i; object && (keyBytes == 0 || rest > 0); rest /= 36)
            key[keyBytes++] = "0123456789abcdefghijklmnopqrstuvwxyz"[rest % 36];
        std::reverse(key, key + keyBytes);
        const int pieceBytes = shape == Shape::NestedArrays   ? nested.size()
                               : shape == Shape::SmallArrays  ? 3
                               : shape == Shape::SmallObjects ? 7
                               : shape == Shape::ManyKeys     ? keyBytes + 4
                                                              : 1;
        const bool comma = i > 0 && shape != Shape::EscapedString;
        if (text.size() + comma + pieceBytes + close.size() > maxBytes)
            break;
        if (comma)
            text += ',';
        switch (shape) {
        case Shape::NestedArrays:
            text += nested;
            break;
        case Shape::SmallArrays:
            text += "[0]";
            break;
        case Shape::SmallObjects:
            text += "{\"a\":0}";
            break;
        case Shape::ManyKeys:
            text += '"';
            text.append(key, keyBytes);
            text += "\":0";
            break;
        case Shape::Values:
            text += '0';
            break;
        case Shape::EscapedString:
            text += 'a';
            break;
        }
    }
    return text + close;
}

// The shape at the cap: as many pieces as the type's bytes hold, nested arrays as deep as Qt's reader goes (or
// as one chain fits the cap).
inline QByteArray atCap(Shape shape, const jsonanswer::Budget &budget)
{
    return costly(shape, LLONG_MAX, budget.bytes, std::min(jsonanswer::kMaxDepth - 1, (budget.bytes - 1) / 2));
}

// The shape with as many pieces as the type's budget takes, nested arrays as deep as it takes.
inline QByteArray withinBudget(Shape shape, const jsonanswer::Budget &budget)
{
    const int depth = std::min(budget.depth, jsonanswer::kMaxDepth - 1);
    jsonanswer::Usage one;
    jsonanswer::Usage two;
    jsonanswer::scan(costly(shape, 1, INT_MAX, depth), kQtLimits, &one);
    jsonanswer::scan(costly(shape, 2, INT_MAX, depth), kQtLimits, &two);
    qint64 count = LLONG_MAX;
    const auto limit = [&](int most, int first, int second) {
        if (second > first)
            count = std::min(count, 1 + qint64(most - first) / (second - first));
    };
    limit(budget.containers, one.containers, two.containers);
    limit(budget.values, one.values, two.values);
    return costly(shape, count, budget.bytes, depth);
}

// A test type as a test-type page lists it, at its largest: five substances, long names.
inline QByteArray largestTestType(int i)
{
    const auto substance = [i](int line) {
        return "{\"readerIndex\":" + QByteArray::number(line) +
               ",\"substance\":{\"id\":" + QByteArray::number(i * 5 + line) +
               ",\"name\":\"Substance name of 29 bytes..\"}}";
    };
    QByteArrayList lines;
    for (int line = 0; line < 5; ++line)
        lines << substance(line);
    return "{\"id\":" + QByteArray::number(i) +
           ",\"name\":\"Test type name of 29 bytes...\",\"judgingDirection\":\"NormalJudgement\","
           "\"positiveValue\":1.0,\"negativeValue\":0.5,\"category\":\"Strip\","
           "\"qrIdString\":null,\"temperature\":null,\"incubationTime\":null,\"substances\":[" +
           lines.join(',') + "]}";
}

// The largest sound answer of the answer type, each of its lists `scale` times as long.
inline QByteArray largestSound(const jsonanswer::Budget &type, int scale)
{
    const auto is = [&](const jsonanswer::Budget &other) { return std::strcmp(type.answer, other.answer) == 0; };
    const auto text = [](int bytes, char fill = 'x') { return '"' + QByteArray(bytes, fill) + '"'; };
    const auto list = [](int count, const auto &entry) {
        QByteArrayList entries;
        for (int i = 0; i < count; ++i)
            entries << entry(i);
        return '[' + entries.join(',') + ']';
    };
    if (is(jsonanswer::kTokenAnswer)) {
        return "{\"access_token\":" + text(16384 * scale) + ",\"token_type\":\"Bearer\",\"expires_in\":3600," +
               "\"refresh_token\":" + text(16384 * scale) + ",\"id_token\":" + text(16384 * scale) +
               ",\"scope\":\"openid offline_access\"}";
    }
    if (is(jsonanswer::kCurrentUserAnswer)) {
        const auto named = [](int i) { return "{\"id\":" + QByteArray::number(i) + ",\"name\":\"Name of entry\"}"; };
        return "{\"currentUser\":{\"firstName\":\"Ann\",\"lastName\":\"Lee\",\"siteId\":3,"
               "\"email\":\"ann.lee@example.test\",\"roles\":" +
               list(20 * scale, named) + ",\"sites\":" + list(100 * scale, named) + "}}";
    }
    if (is(jsonanswer::kGroupedRecordAnswer)) {
        return "{\"id\":17,\"appVersion\":\"v1.5.979\",\"createdAt\":\"2026-12-12T10:20:30Z\",\"siteId\":3,"
               "\"testRecords\":" +
               list(10 * scale, [](int i) { return QByteArray::number(1000 + i); }) + "}";
    }
    if (is(jsonanswer::kManifestAnswer)) {
        return "{\"versionNumber\":\"v1.6.0\",\"versionName\":\"Reader\",\"RomSize\":134217728,"
               "\"PartionSize\":65536,\"VersionLog\":" +
               text(65536 * scale) + ",\"Signature\":" + text(11000 * scale, 'Q') + "}";
    }
    if (is(jsonanswer::kChunkListAnswer)) {
        return "{\"desktopVersionId\":7,\"manifest\":\"https://cloud.example.test/firmware/manifest.json\","
               "\"chunks\":" +
               list(2048 * scale,
                    [](int i) {
                        const QByteArray url = "https:\\/\\/cloud.example.test\\/firmware\\/chunk\\/" +
                                               QByteArray::number(i) + ".bin?sv=2026-01-01&sig=";
                        return '"' + url + QByteArray(256 - url.size(), 'S') + '"';
                    }) +
               "}";
    }
    if (is(jsonanswer::kSiteAnswer)) {
        // The members the reader takes, as the cloud simulator sends them, and the test type the service may add.
        return "{\"id\":3,\"name\":\"Site\",\"availableTestTypes\":" +
               list(1000 * scale,
                    [](int i) {
                        return "{\"testTypeId\":" + QByteArray::number(i) +
                               ",\"qrActive\":true,\"price\":null,\"testType\":" + largestTestType(i) + "}";
                    }) +
               "}";
    }
    if (is(jsonanswer::kTestTypesAnswer))
        return "{\"totalCount\":1000,\"pageSize\":1000,\"data\":" + list(1000 * scale, largestTestType) + "}";
    if (is(jsonanswer::kPushInfo)) {
        return "{\"ROMID\":7,\"MSGID\":9,\"biaoqu\":" +
               list(16 * scale,
                    [](int i) {
                        return "{\"id\":" + QByteArray::number(100 + i) + ",\"msgid\":" + QByteArray::number(200 + i) +
                               '}';
                    }) +
               "}";
    }
    return QByteArray();
}

} // namespace answershapes
