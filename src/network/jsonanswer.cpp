#include "jsonanswer.h"

#include <QDebug>
#include <QSet>

#include <vector>

namespace jsonanswer {
namespace {

// One open array or object of the scan; an object keeps the keys it named so far and its place in the
// caller's key counts.
struct Level
{
    bool object = false;
    bool expectKey = false;
    int counted = -1;
    QSet<QByteArray> keys;
};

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

void appendCodePoint(QByteArray &out, uint point)
{
    if (point < 0x80) {
        out += char(point);
    } else if (point < 0x800) {
        out += char(0xC0 | (point >> 6));
        out += char(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += char(0xE0 | (point >> 12));
        out += char(0x80 | ((point >> 6) & 0x3F));
        out += char(0x80 | (point & 0x3F));
    } else {
        out += char(0xF0 | (point >> 18));
        out += char(0x80 | ((point >> 12) & 0x3F));
        out += char(0x80 | ((point >> 6) & 0x3F));
        out += char(0x80 | (point & 0x3F));
    }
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

constexpr int kTextEnds = -1;
constexpr int kNotJson = -2;

// The string that starts after the quote at `at`: the index of its closing quote, kTextEnds or kNotJson.
// With `decoded` (a key) the string's characters are written there as UTF-8, so that the spellings of one key that
// Qt's reader takes as one ("a" and "\u0061", a character and its surrogate-pair escape) give the same bytes.
// Qt compares a key with escapes against one without by code points, reading half a surrogate pair as
// U+FFFD, so half a pair is U+FFFD here too (two keys that differ only in such halves, which Qt keeps apart
// when both hold escapes, are taken as one: no sound answer has them).
int readString(const QByteArray &text, int at, QByteArray *decoded)
{
    const int n = text.size();
    for (int i = at; i < n; ++i) {
        const char c = text[i];
        if (c == '"')
            return i;
        if (c != '\\') {
            if (decoded && uchar(c) < 0x20)
                return kNotJson; // Qt compares keys without escapes as C strings, up to a zero byte
            if (decoded)
                *decoded += c;
            continue;
        }
        if (++i >= n)
            return kTextEnds;
        if (text[i] != 'u') {
            const int escaped = simpleEscape(text[i]);
            if (escaped < 0)
                return kNotJson;
            if (decoded)
                *decoded += char(escaped);
            continue;
        }
        const int unit = escapedUnit(text, i + 1);
        if (unit < 0)
            return kNotJson;
        i += 4;
        uint point = uint(unit);
        if (isHighSurrogate(unit) && i + 2 < n && text[i + 1] == '\\' && text[i + 2] == 'u' &&
            isLowSurrogate(escapedUnit(text, i + 3))) {
            point = 0x10000 + ((uint(unit) - 0xD800) << 10) + (uint(escapedUnit(text, i + 3)) - 0xDC00);
            i += 6;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            point = 0xFFFD;
        }
        if (decoded)
            appendCodePoint(*decoded, point);
    }
    return kTextEnds;
}

} // namespace

Scan scan(const QByteArray &text, std::vector<int> *keysPerObject)
{
    // Only what JSON's grammar makes structural is followed: brackets, commas, colons and strings. For any
    // text Qt's reader accepts this finds every key of every object; for other texts it may stop early, and
    // the reader refuses them anyway.
    std::vector<Level> levels;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        switch (text[i]) {
        case '{':
        case '[':
            if (int(levels.size()) >= kMaxDepth)
                return Scan::TooDeep;
            levels.emplace_back();
            levels.back().object = text[i] == '{';
            levels.back().expectKey = levels.back().object;
            if (keysPerObject && levels.back().object) {
                levels.back().counted = int(keysPerObject->size());
                keysPerObject->push_back(0);
            }
            break;
        case '}':
        case ']':
            if (!levels.empty())
                levels.pop_back();
            break;
        case ',':
            if (!levels.empty() && levels.back().object)
                levels.back().expectKey = true;
            break;
        case ':':
            if (!levels.empty())
                levels.back().expectKey = false;
            break;
        case '"': {
            Level *const level = levels.empty() ? nullptr : &levels.back();
            const bool isKey = level && level->object && level->expectKey;
            QByteArray key;
            const int end = readString(text, i + 1, isKey ? &key : nullptr);
            if (end == kNotJson)
                return Scan::NotJson;
            if (end == kTextEnds)
                return Scan::Readable;
            if (isKey) {
                if (level->keys.contains(key))
                    return Scan::RepeatedKey;
                level->keys.insert(key);
                level->expectKey = false;
                if (level->counted >= 0)
                    ++(*keysPerObject)[size_t(level->counted)];
            }
            i = end;
            break;
        }
        default:
            break;
        }
    }
    return Scan::Readable;
}

QJsonDocument read(const QByteArray &text)
{
    switch (scan(text)) {
    case Scan::Readable:
        return QJsonDocument::fromJson(text);
    case Scan::RepeatedKey:
        qWarning("JSON answer refused: a key repeats in one object");
        break;
    case Scan::TooDeep:
        qWarning("JSON answer refused: nested too deep");
        break;
    case Scan::NotJson:
        qWarning("JSON answer refused: an escape JSON does not define, or a control character in a key");
        break;
    }
    return QJsonDocument();
}

} // namespace jsonanswer
