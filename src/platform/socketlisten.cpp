#include "socketlisten.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

bool fillAddress(const QByteArray &name, sockaddr_un *address)
{
    if (name.isEmpty() || name.size() >= int(sizeof(address->sun_path)))
        return false;
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    std::memcpy(address->sun_path, name.constData(), std::size_t(name.size()));
    return true;
}

// Beside `path`, unique to this process and call.
QByteArray temporaryNameFor(const QString &path)
{
    static std::atomic<unsigned> counter{0};
    const QString name = QStringLiteral("%1/.listen-%2-%3")
                             .arg(QFileInfo(path).path())
                             .arg(::getpid(), 0, 36)
                             .arg(counter.fetch_add(1), 0, 36);
    return QFile::encodeName(name);
}

} // namespace

int listenUnixSocket(const QString &path, int type, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return -1;
    };
    const QByteArray name = QFile::encodeName(path);
    const QByteArray temporary = temporaryNameFor(path);
    sockaddr_un address;
    if (!fillAddress(name, &address) || !fillAddress(temporary, &address))
        return fail(QStringLiteral("socket path too long or empty: %1").arg(path));
    const int fd = ::socket(AF_UNIX, type | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return fail(QStringLiteral("socket(AF_UNIX): %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    ::unlink(name.constData());
    ::unlink(temporary.constData());
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0 || ::listen(fd, 4) != 0 ||
        ::rename(temporary.constData(), name.constData()) != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        ::unlink(temporary.constData());
        return fail(QStringLiteral("listening at %1: %2").arg(path, why));
    }
    return fd;
}

} // namespace platform
