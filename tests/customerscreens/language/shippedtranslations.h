#pragma once

#include "core/languagepacks.h"

#include <QDir>
#include <QFile>

namespace readertest {

// Puts the build's compiled translations where start-up loads them, as the program package and the desktop
// run do; whether every file was copied.
inline bool installShippedTranslations()
{
    const QDir built(QStringLiteral(TRANSLATION_DIRECTORY));
    const QDir target(translationDirectory());
    if (!QDir().mkpath(target.path()))
        return false;
    const QStringList names = built.entryList({QStringLiteral("lumo_*.qm")}, QDir::Files);
    for (const QString &name : names) {
        if (!QFile::copy(built.filePath(name), target.filePath(name)))
            return false;
    }
    return !names.isEmpty();
}

} // namespace readertest
