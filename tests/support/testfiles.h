#pragma once

#include <QByteArray>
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

} // namespace readertest
