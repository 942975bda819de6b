#pragma once

#include <QString>

// Where the translations live and how new ones arrive. Start-up loads "lumo_<code>.qm" from the one
// translation folder; the language screen and the stick import copy packs into it. Any thread.

// "/home/root/lang" under the root: the program's own folder on the instrument, inside the root on a
// desktop or in a test, so an import always lands where start-up reads.
QString translationDirectory();

// Display languages 1..27 have a translation; 0 (Chinese) is the source language.
constexpr int kFirstTranslatedLanguage = 1;
constexpr int kLastTranslatedLanguage = 27;

// "lumo_<code>.qm", the file start-up loads for a language; empty for a language without one.
QString translationFileName(int language);

// The name a pack of file name `name` is stored under: the loader's own spelling of a "lumo_<code>.qm"
// whose code and suffix match a language's regardless of case ("LUMO_EN.QM" -> "lumo_en.qm"); empty for
// any other name, which no start-up would ever load.
QString languagePackStoredName(const QString &name);

// A pack of this many bytes or more is never copied.
constexpr qint64 kLanguagePackSizeLimit = 512 * 1024;

struct LanguagePackImport
{
    int found = 0;  // "lumo_*.qm" entries in the source folder, regardless of case
    int copied = 0; // of them, stored in the target
};

// Stores the packs of `sourceDir` ("lumo_*.qm" regardless of case, in name order regardless of case) in
// `targetDir` (made when missing) under their stored name. A pack is taken only when it is a plain file
// (no symbolic link) of a language's name, smaller than kLanguagePackSizeLimit, and its bytes load as a
// translation: they are checked in a private temporary file in the target, which then replaces the old
// pack by rename, so a refused or failed pack keeps the working translation. Each stored pack's source
// path is logged.
LanguagePackImport importLanguagePacks(const QString &sourceDir, const QString &targetDir);
