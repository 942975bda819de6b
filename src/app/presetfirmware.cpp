#include "presetfirmware.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace presetfirmware {

namespace {

constexpr char kRecordSuffix[] = ".failed-starts";
// A preset image is at most 59392 bytes; a record is one short line.
constexpr qint64 kMaxImageBytes = 1 << 20;
constexpr qint64 kMaxRecordBytes = 200;

QString recordPath(const QString &image)
{
    return image + QLatin1String(kRecordSuffix);
}

QByteArray imageDigest(const QString &image)
{
    QFile file(image);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.read(kMaxImageBytes), QCryptographicHash::Sha256).toHex();
}

} // namespace

int failedStarts(const QString &image)
{
    QFile record(recordPath(image));
    if (!record.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = record.read(kMaxRecordBytes).simplified().split(' ');
    bool ok = false;
    const int count = fields.value(0).toInt(&ok);
    if (!ok || count < 0 || fields.size() != 2 || fields.at(1) != imageDigest(image))
        return 0;
    return count;
}

bool recordStart(const QString &image)
{
    const QByteArray line = QByteArray::number(failedStarts(image) + 1) + ' ' + imageDigest(image) + '\n';
    QSaveFile record(recordPath(image));
    return record.open(QIODevice::WriteOnly) && record.write(line) == line.size() && record.commit();
}

void forget(const QString &image)
{
    QFile::remove(recordPath(image));
}

QString setAside(const QString &image)
{
    const QFileInfo info(image);
    QDir folder = info.dir();
    if (!folder.mkpath(QLatin1String(kRejectedFolder)) || !folder.cd(QLatin1String(kRejectedFolder)))
        return {};
    // An earlier image of the same name stays: each may be the one a service engineer wants to see.
    QString target = folder.filePath(info.fileName());
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = folder.filePath(QStringLiteral("%1-%2.%3").arg(info.completeBaseName()).arg(n).arg(info.suffix()));
    if (!QFile::rename(image, target)) {
        qWarning() << "cannot move" << image << "to" << target;
        return {};
    }
    forget(image);
    return target;
}

} // namespace presetfirmware
