#include "jsonanswer.h"

#include <QDebug>

#include <json/reader.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace jsonanswer {
namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The four hex digits of a "\u" escape at `at`, or -1.
int escapedUnit(const QByteArray &text, int at)
{
    if (at + 4 > text.size())
        return -1;
    int unit = 0;
    for (int k = 0; k < 4; ++k) {
        const int digit = hexDigit(text[at + k]);
        if (digit < 0)
            return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

bool isHighSurrogate(int unit)
{
    return unit >= 0xD800 && unit < 0xDC00;
}

bool isLowSurrogate(int unit)
{
    return unit >= 0xDC00 && unit < 0xE000;
}

// The UTF-8 bytes of `point` into `out`; their number.
int utf8Of(uint point, char *out)
{
    if (point < 0x80) {
        out[0] = char(point);
        return 1;
    }
    if (point < 0x800) {
        out[0] = char(0xC0 | (point >> 6));
        out[1] = char(0x80 | (point & 0x3F));
        return 2;
    }
    if (point < 0x10000) {
        out[0] = char(0xE0 | (point >> 12));
        out[1] = char(0x80 | ((point >> 6) & 0x3F));
        out[2] = char(0x80 | (point & 0x3F));
        return 3;
    }
    out[0] = char(0xF0 | (point >> 18));
    out[1] = char(0x80 | ((point >> 12) & 0x3F));
    out[2] = char(0x80 | ((point >> 6) & 0x3F));
    out[3] = char(0x80 | (point & 0x3F));
    return 4;
}

// The character of a one-letter escape JSON defines, or -1. Qt's reader takes a backslash before any other
// byte as that byte, a byte of 0x80 or above sign-extended into two UTF-16 units: such a key is not the key
// its text shows, so no escape beyond these passes.
int simpleEscape(char c)
{
    switch (c) {
    case '"':
    case '\\':
    case '/':
        return c;
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    default:
        return -1;
    }
}

// A string's value one byte at a time, from the byte after its opening quote: bytes as written, escapes as the
// UTF-8 of what they stand for, so that the spellings of one key that Qt's reader takes as one ("a" and
// "\u0061", a character and its surrogate-pair escape) give the same bytes. Qt compares a key with escapes
// against one without by code points, reading half a surrogate pair as U+FFFD, so half a pair is U+FFFD here
// too (two keys that differ only in such halves, which Qt keeps apart when both hold escapes, are taken as
// one: no sound answer has them). Nothing is allocated, so keys are compared where they stand in the text.
class StringCursor
{
public:
    static constexpr int kEnd = -1; // the closing quote; position() is its index
    static constexpr int kTextEnds = -2;
    static constexpr int kNotJson = -3;

    // A key refuses control characters JSON allows only escaped: Qt compares keys without escapes as C
    // strings, up to a zero byte.
    StringCursor(const QByteArray &text, int at, bool key) : m_text(text), m_at(at), m_key(key) {}

    int next()
    {
        if (m_pendingAt < m_pendingCount)
            return uchar(m_pending[m_pendingAt++]);
        const int n = m_text.size();
        if (m_at >= n)
            return kTextEnds;
        const char c = m_text[m_at];
        if (c == '"')
            return kEnd;
        ++m_at;
        if (c != '\\')
            return m_key && uchar(c) < 0x20 ? kNotJson : uchar(c);
        m_escaped = true;
        if (m_at >= n)
            return kTextEnds;
        const char letter = m_text[m_at++];
        if (letter != 'u') {
            const int escaped = simpleEscape(letter);
            return escaped < 0 ? kNotJson : escaped;
        }
        const int unit = escapedUnit(m_text, m_at);
        if (unit < 0)
            return kNotJson;
        m_at += 4;
        uint point = uint(unit);
        if (isHighSurrogate(unit) && m_at + 1 < n && m_text[m_at] == '\\' && m_text[m_at + 1] == 'u' &&
            isLowSurrogate(escapedUnit(m_text, m_at + 2))) {
            point = 0x10000 + ((uint(unit) - 0xD800) << 10) + (uint(escapedUnit(m_text, m_at + 2)) - 0xDC00);
            m_at += 6;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            point = 0xFFFD;
        }
        m_pendingCount = utf8Of(point, m_pending);
        m_pendingAt = 1;
        return uchar(m_pending[0]);
    }

    int position() const { return m_at; }
    bool escaped() const { return m_escaped; }

private:
    const QByteArray &m_text;
    int m_at;
    bool m_key;
    bool m_escaped = false;
    char m_pending[4] = {};
    int m_pendingCount = 0;
    int m_pendingAt = 0;
};

// Where a key of an open object stands in the text: the byte after its opening quote, its length as written,
// and whether it holds an escape (without one its bytes are its value).
struct KeyRef
{
    int at;
    int length;
    bool escaped;
};

int compareKeys(const QByteArray &text, const KeyRef &a, const KeyRef &b)
{
    if (!a.escaped && !b.escaped) {
        const int order =
            std::memcmp(text.constData() + a.at, text.constData() + b.at, size_t(std::min(a.length, b.length)));
        return order != 0 ? order : a.length - b.length;
    }
    StringCursor left(text, a.at, true);
    StringCursor right(text, b.at, true);
    for (;;) {
        const int x = left.next();
        const int y = right.next();
        if (x != y)
            return x < y ? -1 : 1;
        if (x == StringCursor::kEnd)
            return 0;
    }
}

// Whether two of `keys` are one key: sorted in place, then neighbours compared.
bool repeats(const QByteArray &text, std::vector<KeyRef>::iterator from, std::vector<KeyRef>::iterator to)
{
    std::sort(from, to, [&](const KeyRef &a, const KeyRef &b) { return compareKeys(text, a, b) < 0; });
    return std::adjacent_find(from, to,
                              [&](const KeyRef &a, const KeyRef &b) { return compareKeys(text, a, b) == 0; }) != to;
}

// One open array or object of the scan; an object's keys stand from `keysFrom` on in the scan's key list.
struct Level
{
    bool object = false;
    bool expectKey = false;
    int counted = -1; // its place in the caller's key counts
    int keysFrom = 0;
};

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Whether the array or object that opens at `at` holds a value: something other than its closing bracket
// follows. For a text Qt's reader takes that is its first value; for any other, at most one value more than
// the reader builds.
bool holdsValue(const QByteArray &text, int at)
{
    const char close = text[at] == '{' ? '}' : ']';
    for (int i = at + 1; i < text.size(); ++i) {
        if (!isJsonSpace(text[i]))
            return text[i] != close;
    }
    return false;
}

const char *refusal(Scan scan)
{
    switch (scan) {
    case Scan::Readable:
        break;
    case Scan::TooLong:
        return "longer than its cap";
    case Scan::TooManyContainers:
        return "more arrays and objects than its budget";
    case Scan::TooManyValues:
        return "more values than its budget";
    case Scan::TooDeep:
        return "nested deeper than its budget";
    case Scan::RepeatedKey:
        return "a key repeats in one object";
    case Scan::NotJson:
        return "an escape JSON does not define, a control character in a key, or a comment";
    }
    return "";
}

} // namespace

Scan scan(const QByteArray &text, const Budget &budget, Usage *usage, std::vector<int> *keysPerObject)
{
    Usage counted;
    counted.bytes = text.size();
    const auto done = [&](Scan result) {
        if (usage)
            *usage = counted;
        return result;
    };
    if (text.size() > budget.bytes)
        return done(Scan::TooLong);

    // Only what JSON's grammar makes structural is followed: brackets, commas, colons and strings. For any
    // text Qt's reader accepts this finds every key of every object and counts what the document holds; for
    // other texts it counts at least what the reader builds before it gives up. The keys of the open objects
    // are checked when their object closes, so the scan holds no more than an entry for each.
    std::vector<Level> levels;
    std::vector<KeyRef> keys;
    const auto close = [&] {
        const Level level = levels.back();
        levels.pop_back();
        const bool repeated = level.object && repeats(text, keys.begin() + level.keysFrom, keys.end());
        keys.resize(size_t(level.keysFrom));
        return repeated;
    };
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        switch (text[i]) {
        case '{':
        case '[':
            if (int(levels.size()) >= budget.depth)
                return done(Scan::TooDeep);
            if (++counted.containers > budget.containers)
                return done(Scan::TooManyContainers);
            if (holdsValue(text, i) && ++counted.values > budget.values)
                return done(Scan::TooManyValues);
            levels.emplace_back();
            levels.back().object = text[i] == '{';
            levels.back().expectKey = levels.back().object;
            levels.back().keysFrom = int(keys.size());
            counted.depth = std::max(counted.depth, int(levels.size()));
            if (keysPerObject && levels.back().object) {
                levels.back().counted = int(keysPerObject->size());
                keysPerObject->push_back(0);
            }
            break;
        case '}':
        case ']':
            if (!levels.empty() && close())
                return done(Scan::RepeatedKey);
            break;
        case ',':
            if (++counted.values > budget.values)
                return done(Scan::TooManyValues);
            if (!levels.empty() && levels.back().object)
                levels.back().expectKey = true;
            break;
        case ':':
            if (!levels.empty())
                levels.back().expectKey = false;
            break;
        case '/':
            return done(Scan::NotJson); // a comment: JsonCpp reads past one, and a quote in it would hide the rest
        case '"': {
            Level *const level = levels.empty() ? nullptr : &levels.back();
            const bool isKey = level && level->object && level->expectKey;
            StringCursor string(text, i + 1, isKey);
            int byte = 0;
            while ((byte = string.next()) >= 0) {
            }
            if (byte == StringCursor::kNotJson)
                return done(Scan::NotJson);
            if (byte == StringCursor::kTextEnds) {
                i = n;
                break;
            }
            if (isKey) {
                keys.push_back(KeyRef{i + 1, string.position() - (i + 1), string.escaped()});
                level->expectKey = false;
                if (level->counted >= 0)
                    ++(*keysPerObject)[size_t(level->counted)];
            }
            i = string.position();
            break;
        }
        default:
            break;
        }
    }
    // Objects the text leaves open: Qt's reader refuses the text, but what it read so far must not repeat.
    while (!levels.empty()) {
        if (close())
            return done(Scan::RepeatedKey);
    }
    return done(Scan::Readable);
}

bool admit(const QByteArray &text, const Budget &budget)
{
    Usage usage;
    const Scan result = scan(text, budget, &usage);
    if (result == Scan::Readable)
        return true;
    qWarning().nospace() << "JSON answer refused (" << budget.answer << "): " << refusal(result) << " (" << usage.bytes
                         << " bytes, " << usage.containers << " arrays and objects, " << usage.values << " values, "
                         << usage.depth << " deep when the scan stopped; the budget: " << budget.bytes << ", "
                         << budget.containers << ", " << budget.values << ", " << budget.depth << ")";
    return false;
}

QJsonDocument read(const QByteArray &text, const Budget &budget)
{
    return admit(text, budget) ? QJsonDocument::fromJson(text) : QJsonDocument();
}

std::unique_ptr<Json::CharReader> jsonCppReader()
{
    return std::unique_ptr<Json::CharReader>(Json::CharReaderBuilder().newCharReader());
}

} // namespace jsonanswer
