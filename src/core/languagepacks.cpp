/*
 * Names the translation files and installs new ones from a folder such as a stick. An import lists
 * the candidates, maps each to its stored name, reads its bytes into memory and hands them to the
 * storing step. That step writes a temporary file, test-loads it and renames it over the old pack.
 * A pack that fails at one step is skipped and the loop goes on with the next.
 */
#include "languagepacks.h"

#include "platform/rootpath.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTranslator>

#include <cstdio>

namespace {

// Translation file codes of the languages 1..27.
const char *const kTranslationCodes[] = {"en", "it", "es", "ru", "fr", "po", "de", "tr", "pl",
                                         "gr", "sk", "ar", "al", "ua", "lt", "ee", "hu", "ro",
                                         "sl", "hr", "rs", "bg", "mk", "fi", "dk", "se", "Ivro"};
static_assert(sizeof(kTranslationCodes) / sizeof(kTranslationCodes[0]) == kLastTranslatedLanguage,
              "one translation per translated language");

const QString kPackPattern = QStringLiteral("lumo_*.qm");

// The pack's bytes, read once: what is checked is what is stored, whatever the stick does meanwhile.
// Empty when unreadable or too large.
QByteArray readPack(const QString &path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return QByteArray();
    // The read is capped at the limit, so a file that has grown since it was listed costs at most
    // that much memory; reaching the cap counts as too large.
    const QByteArray bytes = in.read(kLanguagePackSizeLimit);
    if (in.error() != QFileDevice::NoError || bytes.size() >= kLanguagePackSizeLimit)
        return QByteArray();
    return bytes;
}

bool storePack(const QByteArray &bytes, const QString &target)
{
    // Staged in the target's own folder, because rename() cannot move a file across file systems.
    // Until auto-removal is switched off, every early return deletes the staged file.
    QTemporaryFile staged(QFileInfo(target).absolutePath() + QStringLiteral("/.pack-XXXXXX"));
    if (!staged.open() || staged.write(bytes) != bytes.size() || !staged.flush())
        return false;
    staged.close();
    // The exact staged file, no name search: a near name must not load in its place.
    QTranslator check;
    if (!check.load(staged.fileName(), QString(), QStringLiteral(""), QStringLiteral(""))) {
        qWarning() << "not a translation:" << target;
        return false;
    }
    // QTemporaryFile creates its file for the owner alone; the installed pack is to be readable by
    // other accounts too.
    staged.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                          QFileDevice::ReadOther);
    // rename() replaces the old pack in one step.
    if (std::rename(QFile::encodeName(staged.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    // The staged name went away with the rename, so the destructor has nothing left to delete.
    staged.setAutoRemove(false);
    return true;
}

} // namespace

QString translationDirectory()
{
    return platform::resolvePath(QStringLiteral("/home/root/lang"));
}

QString translationFileName(int language)
{
    if (language < kFirstTranslatedLanguage || language > kLastTranslatedLanguage)
        return QString();
    // The table starts at language 1, so 1 takes entry 0 ("en") and 27 takes entry 26.
    return QStringLiteral("lumo_%1.qm").arg(QLatin1String(kTranslationCodes[language - kFirstTranslatedLanguage]));
}

QString languagePackStoredName(const QString &name)
{
    for (int language = kFirstTranslatedLanguage; language <= kLastTranslatedLanguage; ++language) {
        const QString stored = translationFileName(language);
        // Returns the table's spelling, not the caller's, since a case-sensitive file system would
        // not find the other one.
        if (name.compare(stored, Qt::CaseInsensitive) == 0)
            return stored;
    }
    return QString();
}

LanguagePackImport importLanguagePacks(const QString &sourceDir, const QString &targetDir)
{
    LanguagePackImport result;
    const QFileInfoList packs =
        QDir(sourceDir).entryInfoList({kPackPattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    result.found = packs.size();
    if (packs.isEmpty())
        return result;
    QDir().mkpath(targetDir);
    for (const QFileInfo &pack : packs) {
        const QString stored = languagePackStoredName(pack.fileName());
        // The size test here spares reading an oversized file; readPack() tests again on the bytes
        // it really got.
        if (stored.isEmpty() || pack.isSymLink() || !pack.isFile() || pack.size() >= kLanguagePackSizeLimit) {
            qWarning() << "language pack refused:" << pack.filePath();
            continue;
        }
        const QByteArray bytes = readPack(pack.filePath());
        if (bytes.isEmpty())
            continue;
        const QString target = QDir(targetDir).filePath(stored);
        if (QFileInfo::exists(target))
            qWarning() << "replace" << target;
        // Two sources differing only in case share one stored name: the later in the list replaces
        // the earlier, and both are counted.
        if (storePack(bytes, target)) {
            qWarning() << pack.filePath();
            ++result.copied;
        }
    }
    return result;
}
