#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace Json {
class CharReader;
}

// The one way outside JSON (the cloud's answers on both roads, the data server's push info) reaches a JSON
// reader: Qt's, or JsonCpp for the test types. Two things keep a text away from the readers. Qt 5.15's
// QJsonDocument::fromJson keeps the memory of an earlier value for good when a key repeats in one object and
// that value is a non-empty array or object. And what a reader allocates follows what the text holds, not its
// length: every array, object and value costs a reader tens of bytes or more (a 16 MiB text of small arrays
// half a gigabyte in Qt's reader). So the text is scanned first against the budget of its answer type, and one
// beyond that budget, with a repeated key or with text JSON does not allow never reaches a reader. Any thread;
// no state.
namespace jsonanswer {

// Qt's reader refuses anything nested deeper; no budget goes beyond it.
constexpr int kMaxDepth = 1024;

// The most an answer type may hold, each limit well above the largest sound answer of the type.
struct Budget
{
    const char *answer; // names the type in the log
    int bytes;
    int containers;       // arrays and objects
    int values;           // elements of arrays and members of objects, at every depth
    int depth;            // arrays and objects nested in one another
    bool jsonCpp = false; // read by JsonCpp, not by Qt's reader
};

// What the scan counted in a text: for a text Qt's reader takes, what its document holds; for any other text
// at least what a reader builds before it gives up.
struct Usage
{
    int bytes = 0;
    int containers = 0;
    int values = 0;
    int depth = 0;
};

// Upper bounds of the heap a reading takes at its peak, from what the text holds. Measured on Qt 5.15 and
// JsonCpp 1.9 with the element vectors caught while they double (old and new block both held), an object's
// keys while they are sorted, and an escaped string (Qt keeps it as UTF-16) while the text it was decoded into
// still grows; the random-input test holds every reading to them.
constexpr qint64 kBoundBase = 64 * 1024;
template <typename Extent> constexpr qint64 qtReaderBound(const Extent &e)
{
    return kBoundBase + 128 * qint64(e.containers) + 112 * qint64(e.values) + 6 * qint64(e.bytes);
}
template <typename Extent> constexpr qint64 jsonCppReaderBound(const Extent &e)
{
    return kBoundBase + 160 * qint64(e.containers) + 128 * qint64(e.values) + 3 * qint64(e.bytes);
}
// The scan keeps an entry per open array or object and per key of the open objects.
template <typename Extent> constexpr qint64 scanBound(const Extent &e)
{
    return kBoundBase + 64 * qint64(e.depth) + 36 * qint64(e.values);
}
// What reading one answer may take beside the text itself: the instrument runs the program in far less memory
// than a desktop.
constexpr qint64 kReadingMemory = 30LL << 20;

// The cap of the cloud's short answers on both roads (the transports stop there too).
constexpr int kShortAnswerBytes = 1 << 20;

// A sound token answer has a handful of members, three tokens of some KiB at most.
inline constexpr Budget kTokenAnswer{"token", kShortAnswerBytes, 64, 1024, 8};
// A sound current user is one object with its names and site, perhaps roles and sites: some hundred values.
inline constexpr Budget kCurrentUserAnswer{"current user", kShortAnswerBytes, 1024, 16384, 16};
// A sound grouped record is the new group's id and a few members.
inline constexpr Budget kGroupedRecordAnswer{"grouped record", kShortAnswerBytes, 64, 1024, 8};
// A sound manifest has its five members, a change text and a signature of at most 8 KiB.
inline constexpr Budget kManifestAnswer{"manifest", kShortAnswerBytes, 64, 1024, 8};
// A sound chunk list names at most a 128 MiB package in chunks of 64 KiB: 2048 addresses of some 256 bytes
// (512 KiB). Its values leave room for every chunk an offer may have (netupdate::kMaxChunks).
inline constexpr Budget kChunkListAnswer{"chunk list", 2 << 20, 64, 65536 + 64, 8};
// A sound site lists at most the 1000 test types of a page. The reader takes two members of each entry; the
// service may add the rest, the whole test type among them: with one as a test-type page lists it at its
// largest, 13,000 arrays and objects, 40,000 values, 680 KB. The budget (1.5 MiB) takes twice that.
inline constexpr Budget kSiteAnswer{"site", 3 << 19, 32768, 98304, 16};
// A sound test-type page (read by JsonCpp) has 1000 types of up to five substances: 12,000 arrays and objects,
// 36,000 values, 620 KB.
inline constexpr Budget kTestTypesAnswer{"test types", 2 << 20, 32768, 98304, 16, true};
// The data server's push info fits one frame of 1024 bytes: a firmware id and up to 16 curve entries.
inline constexpr Budget kPushInfo{"push info", 1024, 64, 512, 8};

inline constexpr Budget kAnswerTypes[] = {kTokenAnswer,     kCurrentUserAnswer, kGroupedRecordAnswer, kManifestAnswer,
                                          kChunkListAnswer, kSiteAnswer,        kTestTypesAnswer,     kPushInfo};

constexpr qint64 readerBound(const Budget &budget)
{
    return budget.jsonCpp ? jsonCppReaderBound(budget) : qtReaderBound(budget);
}
constexpr bool fitReadingMemory()
{
    for (const Budget &budget : kAnswerTypes) {
        if (budget.depth > kMaxDepth || readerBound(budget) + scanBound(budget) > kReadingMemory)
            return false;
    }
    return true;
}
static_assert(fitReadingMemory(), "every answer type is read within the reading memory");

enum class Scan
{
    Readable, // within the budget and no repeated key (the text may still be no JSON: the reader judges that)
    TooLong,  // more bytes than the budget's
    TooManyContainers,
    TooManyValues,
    TooDeep,     // arrays and objects nested deeper than the budget's depth
    RepeatedKey, // some object names one key twice (escapes decoded, keys compared as Qt compares them)
    // A string holds an escape JSON does not define, or a key a control character JSON allows only escaped:
    // no JSON, but Qt's reader takes both and reads them its own way (a backslash before a byte of 0x80 or
    // above as two UTF-16 units, keys without escapes as equal up to a zero byte). Or a slash stands outside a
    // string: JsonCpp reads past a comment, and a quote in one would hide from the scan what follows.
    NotJson,
};

// `usage`, when given, receives what the scan counted up to where it stopped. `keysPerObject`, when given,
// receives the number of keys of each object the scan passed, in the order the objects open: what the tests
// hold against the objects Qt's reader returns.
Scan scan(const QByteArray &text, const Budget &budget, Usage *usage = nullptr,
          std::vector<int> *keysPerObject = nullptr);

// Scans the text and logs why it is refused; true when it may reach a reader.
bool admit(const QByteArray &text, const Budget &budget);

// The text as a JSON document, or a null document when it is no JSON or the scan refuses it.
QJsonDocument read(const QByteArray &text, const Budget &budget);

// JsonCpp as the answers admit lets through are read with it; its own nesting limit (it throws beyond it) lies
// above every budget's depth.
std::unique_ptr<Json::CharReader> jsonCppReader();

} // namespace jsonanswer
