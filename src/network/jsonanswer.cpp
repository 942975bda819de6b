#include "jsonanswer.h"

#include <QDebug>
#include <QSet>

#include <vector>

namespace jsonanswer {
namespace {

// One open array or object of the scan; an object keeps the keys it named so far.
struct Level
{
    bool object = false;
    bool expectKey = false;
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

// UTF-8 of a code point; a lone surrogate gets its own three bytes, which no valid UTF-8 text holds.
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

char simpleEscape(char c)
{
    switch (c) {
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
        return c; // '"', '\\', '/'; anything else makes the text no JSON, which Qt's reader refuses
    }
}

// The string that starts after the quote at `at`: the index of its closing quote, or -1 when the text ends
// first. With `decoded` the string's text is written there with its escapes decoded, so that two spellings
// of one key ("a" and "\u0061", a character and its surrogate-pair escape) give the same bytes.
int readString(const QByteArray &text, int at, QByteArray *decoded)
{
    const int n = text.size();
    for (int i = at; i < n; ++i) {
        const char c = text[i];
        if (c == '"')
            return i;
        if (c != '\\') {
            if (decoded)
                *decoded += c;
            continue;
        }
        if (++i >= n)
            return -1;
        if (text[i] != 'u') {
            if (decoded)
                *decoded += simpleEscape(text[i]);
            continue;
        }
        const int unit = escapedUnit(text, i + 1);
        if (unit < 0) {
            if (decoded)
                *decoded += 'u';
            continue;
        }
        i += 4;
        uint point = uint(unit);
        if (unit >= 0xD800 && unit < 0xDC00 && i + 2 < n && text[i + 1] == '\\' && text[i + 2] == 'u') {
            const int low = escapedUnit(text, i + 3);
            if (low >= 0xDC00 && low < 0xE000) {
                point = 0x10000 + ((uint(unit) - 0xD800) << 10) + (uint(low) - 0xDC00);
                i += 6;
            }
        }
        if (decoded)
            appendCodePoint(*decoded, point);
    }
    return -1;
}

} // namespace

Scan scan(const QByteArray &text)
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
            if (end < 0)
                return Scan::Readable;
            if (isKey) {
                if (level->keys.contains(key))
                    return Scan::RepeatedKey;
                level->keys.insert(key);
                level->expectKey = false;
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
    }
    return QJsonDocument();
}

} // namespace jsonanswer
