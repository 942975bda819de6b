#include "fieldfit.h"

#include <QStringList>
#include <QTextCodec>

namespace {

constexpr char kNoGbkByte = char(0xFF);

// Null for GBK when the platform has no such codec: the GBK writers then store nothing.
QTextCodec *codecOf(FieldEncoding encoding)
{
    switch (encoding) {
    case FieldEncoding::Gbk: {
        static QTextCodec *const gbk = QTextCodec::codecForName("GBK");
        return gbk;
    }
    case FieldEncoding::Local8Bit:
        return QTextCodec::codecForLocale();
    case FieldEncoding::Utf8:
        break;
    }
    static QTextCodec *const utf8 = QTextCodec::codecForName("UTF-8");
    return utf8;
}

// The bytes of `text` and how many of its characters the codec could not encode.
QByteArray encoded(const QString &text, FieldEncoding encoding, int *notEncoded)
{
    QTextCodec *codec = codecOf(encoding);
    if (!codec) {
        // Counted as UTF-8, which is never shorter; nothing is lost in a field that stores nothing.
        *notEncoded = 0;
        return text.toUtf8();
    }
    // Without IgnoreHeader a UTF-8 codec would put a byte order mark in front. A half of a surrogate pair left at
    // the end stays pending in the state, unwritten: it is lost as surely as one written as "?".
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QByteArray bytes = codec->fromUnicode(text.constData(), text.size(), &state);
    *notEncoded = state.invalidChars + state.remainingChars;
    // GBK has no byte 0xFF, yet Qt's codec reads one as the private-use U+F8F5 and writes that back as the byte:
    // read from a peer, it would seem a character the field holds. No GBK character has it among its bytes.
    if (encoding == FieldEncoding::Gbk)
        *notEncoded += bytes.count(kNoGbkByte);
    return bytes;
}

} // namespace

int encodedBytes(const QString &text, FieldEncoding encoding)
{
    int notEncoded = 0;
    return encoded(text, encoding, &notEncoded).size();
}

QString charactersNotEncoded(const QString &text, FieldEncoding encoding)
{
    int notEncoded = 0;
    encoded(text, encoding, &notEncoded);
    if (notEncoded == 0)
        return QString();
    QString lacking;
    QStringList seen;
    for (int i = 0; i < text.size();) {
        // A surrogate pair is one character; a half of one alone is a character no encoding holds.
        const int units =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QString character = text.mid(i, units);
        i += units;
        if (seen.contains(character))
            continue;
        seen << character;
        encoded(character, encoding, &notEncoded);
        if (notEncoded > 0)
            lacking += character;
    }
    return lacking;
}

FieldFit fieldFit(const QString &text, int fieldWidth, FieldEncoding encoding)
{
    int notEncoded = 0;
    const QByteArray bytes = encoded(text, encoding, &notEncoded);
    if (notEncoded > 0)
        return FieldFit::NotEncoded;
    return bytes.size() <= fieldWidth - 1 ? FieldFit::Whole : FieldFit::TooLong;
}

bool fitsField(const QString &text, int fieldWidth, FieldEncoding encoding)
{
    return fieldFit(text, fieldWidth, encoding) == FieldFit::Whole;
}
