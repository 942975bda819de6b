// CDataEngine: the board parameter backup file (declared in dataengine.h).

#include "core/dataengine.h"

#include "platform/rootpath.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <unistd.h>

using namespace boardbackup;

namespace {

bool acceptable(const void *data, int len, int type)
{
    return type >= 0 && type <= kMaxType && len >= 0 && len <= kMaxBlock && (data || len == 0);
}

QString backupFilePath()
{
    return platform::resolvePath(QString::fromLatin1(kFilePath));
}

// Opens the file in `mode` and goes to the block of `type`: kSaved when there, else what failed.
char openAtBlock(QFile &file, QIODevice::OpenMode mode, int type)
{
    if (!file.open(mode)) {
        qWarning() << "board backup: cannot open" << file.fileName() << file.errorString();
        return kOpenFailed;
    }
    if (!file.seek(blockOffset(type))) {
        qWarning() << "board backup: cannot seek to" << blockOffset(type) << file.errorString();
        return kSeekFailed;
    }
    return kSaved;
}

} // namespace

char CDataEngine::SaveData_toFile_check(const char *data, int len, int type)
{
    if (!acceptable(data, len, type))
        return kRefused;
    const QString path = backupFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // ReadWrite creates a missing file and keeps the other blocks of an existing one.
    QFile file(path);
    if (const char opened = openAtBlock(file, QIODevice::ReadWrite, type); opened != kSaved)
        return opened;
    const qint64 written = len > 0 ? file.write(data, len) : 0;
    // A block is only a backup once it is on the medium: the board it came from is about to be removed.
    const bool flushed = file.flush() && ::fsync(file.handle()) == 0;
    file.close();
    qDebug() << "ret1=" << true << " ret2=" << written << " ret3=" << flushed;
    if (written != len) {
        qWarning() << "board backup: wrote" << written << "of" << len << "bytes of block" << type;
        return kWriteFailed;
    }
    if (!flushed) {
        qWarning() << "board backup: block" << type << "not flushed";
        return kFlushFailed;
    }
    return kSaved;
}

char CDataEngine::ReadData_FromFile_check(char *data, int len, int type)
{
    if (!acceptable(data, len, type))
        return kRefused;
    const QString path = backupFilePath();
    if (!QFileInfo::exists(path)) {
        if (len > 0)
            std::memset(data, 0, size_t(len));
        qDebug() << "board backup: no file" << path;
        return kNoFile;
    }
    QFile file(path);
    if (const char opened = openAtBlock(file, QIODevice::ReadOnly, type); opened != kSaved)
        return opened;
    char block[kMaxBlock] = {};
    const qint64 got = len > 0 ? file.read(block, len) : 0;
    file.close();
    if (len > 0)
        std::memcpy(data, block, size_t(len));
    qDebug() << "ret1=" << true << " ret2=" << got << " ret3=" << false;
    return got == len ? kReadDone : kShortBlock;
}
