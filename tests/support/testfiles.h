#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QVector>

// Whole-file reads and writes for tests that prepare or inspect files in their root.
namespace readertest {

// The file's bytes, or "<missing>" when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Replaces the file's contents, creating its folder; false when that fails.
inline bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The bytes read as consecutive 32-bit little-endian signed fields (a trailing partial field is dropped).
inline QVector<qint32> le32Fields(const QByteArray &bytes)
{
    QVector<qint32> fields;
    for (int i = 0; i + 4 <= bytes.size(); i += 4) {
        quint32 value = 0;
        for (int b = 0; b < 4; ++b)
            value |= quint32(quint8(bytes[i + b])) << (8 * b);
        fields.append(qint32(value));
    }
    return fields;
}

// The date and time a stand-in clock holds (the kernel's rtc_time record: sec, min, hour, mday, mon from 0,
// year from 1900, then three fields the clock ignores); invalid when it holds no record.
inline QDateTime clockRecordTime(const QByteArray &record)
{
    const QVector<qint32> f = le32Fields(record);
    if (f.size() != 9)
        return QDateTime();
    return QDateTime(QDate(f[5] + 1900, f[4] + 1, f[3]), QTime(f[2], f[1], f[0]));
}

// The words as consecutive 32-bit little-endian fields (what le32Fields reads back).
inline QByteArray rawWordsLe(const QVector<qint32> &words)
{
    QByteArray bytes;
    for (const qint32 word : words) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char(quint32(word) >> shift));
    }
    return bytes;
}

// `size` bytes counting up from `first` (modulo 256): contents whose every byte tells where it came from.
inline QByteArray sequence(int size, int first)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(quint8(first + i));
    return bytes;
}

} // namespace readertest
