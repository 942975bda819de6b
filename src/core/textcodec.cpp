#include "textcodec.h"

#include <QByteArray>
#include <QDebug>
#include <QTextCodec>

#include <cstring>

namespace {

QTextCodec *gbkCodec()
{
    static QTextCodec *const codec = [] {
        QTextCodec *found = QTextCodec::codecForName("GBK");
        if (!found)
            qWarning() << "text codec GBK is not available; GBK fields stay empty";
        return found;
    }();
    return codec;
}

QTextCodec *utf8Codec()
{
    static QTextCodec *const codec = QTextCodec::codecForName("UTF-8");
    return codec;
}

// Writes whole characters of `text` in `codec` into the zero-filled field. When the whole encoding fits in
// len - 1 bytes it is copied as it is; otherwise characters (surrogate pairs kept together) are added one
// by one while they fit, so the field never ends in part of a character whatever the byte values are.
void encodeIntoField(QTextCodec *codec, const QString &text, char *buffer, int len)
{
    if (!buffer || len <= 0)
        return;
    std::memset(buffer, 0, std::size_t(len));
    if (!codec || text.isEmpty())
        return;

    const QByteArray whole = codec->fromUnicode(text);
    if (whole.size() < len) {
        std::memcpy(buffer, whole.constData(), std::size_t(whole.size()));
        return;
    }

    const int room = len - 1;
    int used = 0;
    for (int i = 0; i < text.size();) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const int units = pair ? 2 : 1;
        const QByteArray character = codec->fromUnicode(text.constData() + i, units);
        if (used + character.size() > room)
            break;
        std::memcpy(buffer + used, character.constData(), std::size_t(character.size()));
        used += character.size();
        i += units;
    }
}

// Qt's GBK decoder drops a lead byte that ends the bytes without its trail byte. Read with a zero after it, such a
// byte becomes the U+FFFD of any other byte that is no GBK character, which no field holds: a text that ends in
// it is refused rather than taken without it.
QString decodeGbk(const char *bytes, int length)
{
    QByteArray terminated(bytes, length);
    terminated.append('\0');
    QString text = gbkCodec()->toUnicode(terminated);
    text.chop(1);
    return text;
}

// GBK's lead bytes, and the bytes that may follow one as its trail.
constexpr uchar kGbkLeadFirst = 0x81;
constexpr uchar kGbkLeadLast = 0xFE;
constexpr uchar kNoGbkByte = 0xFF;

bool isGbkTrail(uchar byte)
{
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFE);
}

int fieldLength(const char *bytes, int maxLen)
{
    if (!bytes || maxLen <= 0)
        return 0;
    const void *zero = std::memchr(bytes, 0, std::size_t(maxLen));
    return zero ? int(static_cast<const char *>(zero) - bytes) : maxLen;
}

} // namespace

void QStringToGBK(const QString &text, char *buffer, int len)
{
    encodeIntoField(gbkCodec(), text, buffer, len);
}

void QStringToLocal8Bit(const QString &text, char *buffer, int len)
{
    encodeIntoField(QTextCodec::codecForLocale(), text, buffer, len);
}

void QStringToUtf8(const QString &text, char *buffer, int len)
{
    encodeIntoField(utf8Codec(), text, buffer, len);
}

QString GBKToQString(const char *bytes)
{
    if (!bytes || !gbkCodec())
        return QString();
    return decodeGbk(bytes, int(std::strlen(bytes)));
}

QString GBKToQString(const char *bytes, int maxLen)
{
    const int length = fieldLength(bytes, maxLen);
    if (length == 0 || !gbkCodec())
        return QString();
    return decodeGbk(bytes, length);
}

QByteArray gbkNonCharacterBytes(const QByteArray &bytes)
{
    QByteArray lacking;
    for (int i = 0; i < bytes.size(); ++i) {
        const uchar byte = uchar(bytes.at(i));
        const bool lead = byte >= kGbkLeadFirst && byte <= kGbkLeadLast;
        if (lead && i + 1 < bytes.size() && isGbkTrail(uchar(bytes.at(i + 1)))) {
            ++i;
            continue;
        }
        // Every other byte below 0x81 is a character of its own: ASCII, and 0x80 the euro sign.
        if ((lead || byte == kNoGbkByte) && !lacking.contains(char(byte)))
            lacking += char(byte);
    }
    return lacking;
}

QString Utf8ToQString(const char *bytes, int maxLen)
{
    return QString::fromUtf8(bytes, fieldLength(bytes, maxLen));
}

QString Local8BitToQString(const char *bytes, int maxLen)
{
    return QString::fromLocal8Bit(bytes, fieldLength(bytes, maxLen));
}
