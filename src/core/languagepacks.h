#pragma once

#include <QString>

// Where the translations live and how new ones arrive. Start-up loads "lumo_<code>.qm" from the one
// translation folder; the language screen and the stick import copy packs into it. Any thread.

// "/home/root/lang" under the root: the program's own folder on the instrument, inside the root on a
// desktop or in a test, so an import always lands where start-up reads.
QString translationDirectory();

// A pack of this many bytes or more is never copied.
constexpr qint64 kLanguagePackSizeLimit = 512 * 1024;

struct LanguagePackImport
{
    int found = 0;  // "lumo_*.qm" files in the source folder
    int copied = 0; // of them, copied into the target
};

// Copies every "lumo_*.qm" file of `sourceDir` smaller than kLanguagePackSizeLimit into `targetDir` (made
// when missing) under the same name. A pack replaces its file only once it is wholly copied (a temporary
// name in the target, then renamed over the old file), so a failed copy keeps the working translation.
// Each copied pack's source path is logged.
LanguagePackImport importLanguagePacks(const QString &sourceDir, const QString &targetDir);
