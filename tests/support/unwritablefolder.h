#pragma once

#include <QFile>
#include <QString>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace readertest {

// While it lives, nothing can be written into `folder`: the folder is read-only and, because permissions do
// not bind the superuser, under the superuser every write of the process fails on a file-size limit of 0
// (with SIGXFSZ ignored, so a write reports EFBIG instead of ending the process). Keep the scope to the
// writes under test. isValid() tells whether both steps took.
class UnwritableFolder
{
public:
    explicit UnwritableFolder(const QString &folder) : m_folder(folder)
    {
        m_valid =
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
        if (geteuid() != 0)
            return;
        m_limited = getrlimit(RLIMIT_FSIZE, &m_previous) == 0;
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = m_previous;
        none.rlim_cur = 0;
        m_limited = m_limited && setrlimit(RLIMIT_FSIZE, &none) == 0;
        m_valid = m_valid && m_limited;
    }
    ~UnwritableFolder()
    {
        if (m_limited)
            setrlimit(RLIMIT_FSIZE, &m_previous);
        QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    UnwritableFolder(const UnwritableFolder &) = delete;
    UnwritableFolder &operator=(const UnwritableFolder &) = delete;

    bool isValid() const { return m_valid; }

private:
    QString m_folder;
    rlimit m_previous{};
    bool m_limited = false;
    bool m_valid = false;
};

} // namespace readertest
