#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// What /proc says about this test process: threads by the names their QThread gave them, and the
// descriptors open on a device.
namespace readertest {

inline int threadsNamed(const QString &name)
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && QString::fromLatin1(comm.readAll()).trimmed() == name)
            ++count;
    }
    return count;
}

// How many of the process's descriptors are open on `device`.
inline int holdersOf(const QString &device)
{
    int holders = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        if (QFileInfo(fds.filePath(fd)).symLinkTarget() == device)
            ++holders;
    }
    return holders;
}

} // namespace readertest
