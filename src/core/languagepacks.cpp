#include "languagepacks.h"

#include "platform/rootpath.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool copyReplacing(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // QSaveFile writes beside the target and renames over it on commit.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError || out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace

QString translationDirectory()
{
    return platform::resolvePath(QStringLiteral("/home/root/lang"));
}

LanguagePackImport importLanguagePacks(const QString &sourceDir, const QString &targetDir)
{
    LanguagePackImport result;
    const QFileInfoList packs =
        QDir(sourceDir).entryInfoList({QStringLiteral("lumo_*.qm")}, QDir::Files, QDir::Unsorted);
    result.found = packs.size();
    if (packs.isEmpty())
        return result;
    QDir().mkpath(targetDir);
    for (const QFileInfo &pack : packs) {
        if (pack.size() >= kLanguagePackSizeLimit)
            continue;
        const QString target = QDir(targetDir).filePath(pack.fileName());
        if (QFileInfo::exists(target))
            qWarning() << "replace" << target;
        if (copyReplacing(pack.filePath(), target)) {
            qWarning() << pack.filePath();
            ++result.copied;
        }
    }
    return result;
}
