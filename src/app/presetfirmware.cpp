/*
 * Keeps a count of failed starts for preset firmware images, and marks images as withdrawn with a
 * reason. Settings entries are keyed by the SHA-256 of the image's content, so a renamed image
 * keeps its history and a replaced one starts afresh. One value per digest holds either the count
 * or kWithdrawn. A record file beside the image is read and removed here, but not written. A start
 * counts as failed from recordStart until forget or setAside clears it.
 */
#include "presetfirmware.h"

#include "core/settingskeys.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>

#include <algorithm>

namespace presetfirmware {

namespace {

constexpr char kRecordSuffix[] = ".failed-starts";
// A preset image is at most 59392 bytes; a record is one short line.
constexpr qint64 kMaxImageBytes = 1 << 20;
// The digest takes 64 hex characters, which leaves ample room for the count.
constexpr qint64 kMaxRecordBytes = 200;
// The settings value of a withdrawn image; a count is 1 or more.
constexpr int kWithdrawn = -1;

QString recordPath(const QString &image)
{
    return image + QLatin1String(kRecordSuffix);
}

QByteArray imageDigest(const QString &image)
{
    QFile file(image);
    // An empty digest stands for an unreadable image: settingsValue and recordBeside take it as no
    // record, and writeSettingsValue refuses it.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.read(kMaxImageBytes), QCryptographicHash::Sha256).toHex();
}

// Hex digits contain no slash, so the digest is a direct child key of its group, as forgetAllBut
// expects.
QString settingsKey(const QByteArray &digest, const char *group = settingskeys::kPresetBinGroup)
{
    return QLatin1String(group) + QLatin1Char('/') + QLatin1String(digest);
}

QString reasonKey(const QByteArray &digest)
{
    return settingsKey(digest, settingskeys::kPresetBinWithdrawnGroup);
}

// What the settings file holds on the image: a count of failed starts, kWithdrawn, or 0 for nothing.
int settingsValue(const QByteArray &digest)
{
    if (digest.isEmpty())
        return 0;
    bool ok = false;
    const int value = QSettings().value(settingsKey(digest)).toInt(&ok);
    // A missing key, text, 0 or a negative number other than -1 all read as nothing recorded.
    return ok && (value > 0 || value == kWithdrawn) ? value : 0;
}

// Writes the image's value and, when it withdraws the image, why (`reason`).
bool writeSettingsValue(const QByteArray &digest, int value, const QString &reason = QString())
{
    if (digest.isEmpty())
        return false;
    QSettings settings;
    settings.setValue(settingsKey(digest), value);
    if (value == kWithdrawn)
        settings.setValue(reasonKey(digest), reason);
    // Writes the value out now instead of at some later point, so that status() can tell whether
    // that worked.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

int recordBeside(const QString &image, const QByteArray &digest)
{
    QFile record(recordPath(image));
    if (!record.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = record.read(kMaxRecordBytes).simplified().split(' ');
    bool ok = false;
    const int count = fields.value(0).toInt(&ok);
    // Accepts only "<count> <digest>" with this image's digest, so a record left by an earlier
    // image of the same name is ignored.
    if (!ok || count < 0 || fields.size() != 2 || digest.isEmpty() || fields.at(1) != digest)
        return 0;
    return count;
}

void forgetDigest(const QString &image, const QByteArray &digest)
{
    // Without a digest there is no settings key to remove, but the record file depends on the path
    // alone and still goes.
    if (!digest.isEmpty()) {
        QSettings settings;
        settings.remove(settingsKey(digest));
        settings.remove(reasonKey(digest));
    }
    QFile::remove(recordPath(image));
}

} // namespace

int failedStarts(const QString &image)
{
    const QByteArray digest = imageDigest(image);
    // The higher source wins, and a withdrawn image's -1 counts as 0. With 1 in the settings and 3
    // in the record the result is 3, and recordStart then stores 4.
    return std::max(std::max(settingsValue(digest), 0), recordBeside(image, digest));
}

bool recordStart(const QString &image)
{
    return writeSettingsValue(imageDigest(image), failedStarts(image) + 1);
}

void forget(const QString &image)
{
    forgetDigest(image, imageDigest(image));
}

// Returns the new path, or an empty string on failure, in which case the image and its records
// stay as they were.
QString setAside(const QString &image)
{
    const QFileInfo info(image);
    QDir folder = info.dir();
    if (!folder.mkpath(QLatin1String(kRejectedFolder)) || !folder.cd(QLatin1String(kRejectedFolder)))
        return {};
    // An earlier image of the same name stays: each may be the one a service engineer wants to see.
    QString target = folder.filePath(info.fileName());
    // If "app.bin" is taken, the names tried are "app-2.bin", "app-3.bin" and so on.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = folder.filePath(QStringLiteral("%1-%2.%3").arg(info.completeBaseName()).arg(n).arg(info.suffix()));
    // Taken before the move, since afterwards nothing can be read at the old path; the records are
    // cleared only once the move has succeeded.
    const QByteArray digest = imageDigest(image);
    if (!QFile::rename(image, target)) {
        qWarning() << "cannot move" << image << "to" << target;
        return {};
    }
    forgetDigest(image, digest);
    return target;
}

// Leaves the file in place and overwrites its count with the mark; false if the image is
// unreadable or the settings cannot be written.
bool withdraw(const QString &image, const QString &reason)
{
    return writeSettingsValue(imageDigest(image), kWithdrawn, reason);
}

bool isWithdrawn(const QString &image)
{
    return settingsValue(imageDigest(image)) == kWithdrawn;
}

QString withdrawalReason(const QString &image)
{
    const QByteArray digest = imageDigest(image);
    return digest.isEmpty() ? QString() : QSettings().value(reasonKey(digest)).toString();
}

void forgetAllBut(const QStringList &images)
{
    QSet<QString> kept;
    for (const QString &image : images)
        kept.insert(QLatin1String(imageDigest(image)));
    QSettings settings;
    // Both groups are swept, so that no reason outlives its mark. Record files beside the images
    // are not touched.
    for (const char *group : {settingskeys::kPresetBinGroup, settingskeys::kPresetBinWithdrawnGroup}) {
        settings.beginGroup(QLatin1String(group));
        // childKeys returns a list of its own, so removing entries inside the loop does not
        // disturb it.
        const QStringList recorded = settings.childKeys();
        for (const QString &digest : recorded) {
            if (!kept.contains(digest))
                settings.remove(digest);
        }
        settings.endGroup();
    }
}

} // namespace presetfirmware
