#pragma once

#include "testroot.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace readertest {

// The reference file tests/data/<relative> for a long byte stream a test builds (printouts, record images,
// exported files); empty when it is missing. With READER_WRITE_GOLDEN set, `actual` is written there first:
// refresh a file that way only after an intended change, then check the difference by hand (each folder's
// readme.md says how its files were checked).
inline QByteArray goldenFile(const QString &relative, const QByteArray &actual)
{
    const QString path = sourceDataPath(QStringLiteral("data/") + relative);
    if (qEnvironmentVariableIsSet("READER_WRITE_GOLDEN")) {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(actual) != actual.size())
            return QByteArray();
    }
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace readertest
