#pragma once

#include <QString>

// Conversions between QString and the fixed-width, zero-terminated character fields of records and frames.
// The board, the host PC, the printer and the fixed-width records carry GBK; card names and the LIS line
// carry UTF-8; user names carry the local 8-bit encoding (UTF-8 from start-up on).
//
// Every writer zero-fills the field first and keeps at most len - 1 bytes, so the field stays
// zero-terminated, and never stores part of a multi-byte character: a text that does not fit is cut
// before the first character that would cross the limit. Readers stop at the first zero and never read
// past the given width. All functions keep no state and may be called from any thread.

// GBK bytes of `text` into `buffer[0..len)`.
void QStringToGBK(const QString &text, char *buffer, int len);

// Local 8-bit bytes of `text` into `buffer[0..len)`.
void QStringToLocal8Bit(const QString &text, char *buffer, int len);

// UTF-8 bytes of `text` into `buffer[0..len)`, whatever the local encoding is.
void QStringToUtf8(const QString &text, char *buffer, int len);

// Text of zero-terminated GBK bytes; a null pointer gives the empty string.
QString GBKToQString(const char *bytes);

// Text of a GBK field of `maxLen` bytes: up to the first zero, never beyond the field.
QString GBKToQString(const char *bytes, int maxLen);

// The bytes of GBK `bytes` that are no GBK character, each once, in the order they first come: a byte 0xFF, and a
// lead byte (0x81..0xFE) that no trail byte follows. The GBK readers read them as characters no field holds (0xFF as
// the private-use U+F8F5, which draws nothing, a lead byte as U+FFFD), which do not tell which bytes they were.
QByteArray gbkNonCharacterBytes(const QByteArray &bytes);

// Text of a UTF-8 field of `maxLen` bytes: up to the first zero, never beyond the field.
QString Utf8ToQString(const char *bytes, int maxLen);

// Text of a local 8-bit field of `maxLen` bytes: up to the first zero, never beyond the field.
QString Local8BitToQString(const char *bytes, int maxLen);

// Fixed-size fields carry their width with them.
template <int N> void QStringToGBK(const QString &text, char (&field)[N])
{
    QStringToGBK(text, field, N);
}
template <int N> void QStringToUtf8(const QString &text, char (&field)[N])
{
    QStringToUtf8(text, field, N);
}
template <int N> void QStringToLocal8Bit(const QString &text, char (&field)[N])
{
    QStringToLocal8Bit(text, field, N);
}
// Readers of fixed-size fields, bounded by the field's width. (Named apart from GBKToQString(const char *):
// an array argument would otherwise pick that unbounded overload.)
template <int N> QString readGbkField(const char (&field)[N])
{
    return GBKToQString(field, N);
}
template <int N> QString readUtf8Field(const char (&field)[N])
{
    return Utf8ToQString(field, N);
}
template <int N> QString readLocal8BitField(const char (&field)[N])
{
    return Local8BitToQString(field, N);
}
