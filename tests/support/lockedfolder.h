#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace readertest {

// While it lives (or until unlock), no entry of `folder` can be added or removed: the folder is read-only, and
// because permissions do not bind the superuser, under the superuser it carries the immutable flag instead.
// isValid() tells whether the lock took.
class LockedFolder
{
public:
    explicit LockedFolder(const QString &folder) : m_folder(folder)
    {
        if (geteuid() != 0) {
            m_valid = QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            return;
        }
        m_fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        if (m_fd < 0 || ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) != 0)
            return;
        flags |= FS_IMMUTABLE_FL;
        m_valid = ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ~LockedFolder()
    {
        unlock();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    LockedFolder(const LockedFolder &) = delete;
    LockedFolder &operator=(const LockedFolder &) = delete;

    bool isValid() const { return m_valid; }
    void unlock()
    {
        if (!m_valid)
            return;
        m_valid = false;
        if (m_fd < 0) {
            QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            return;
        }
        int flags = 0;
        if (::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
        }
    }

private:
    QString m_folder;
    int m_fd = -1;
    bool m_valid = false;
};

} // namespace readertest
