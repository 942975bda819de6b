#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace readertest {

// Stands in for a sysfs attribute that is written many times: every write lands in the FIFO, in order.
class FifoRecorder
{
public:
    explicit FifoRecorder(const QString &path)
    {
        QFile::remove(path);
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) == 0)
            m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    ~FifoRecorder()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FifoRecorder(const FifoRecorder &) = delete;
    FifoRecorder &operator=(const FifoRecorder &) = delete;

    bool isValid() const { return m_fd >= 0; }

    QByteArray drain()
    {
        QByteArray got;
        char buf[256];
        ssize_t n;
        while ((n = ::read(m_fd, buf, sizeof(buf))) > 0)
            got.append(buf, int(n));
        return got;
    }

private:
    int m_fd = -1;
};

} // namespace readertest
