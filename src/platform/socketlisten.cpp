#include "socketlisten.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

// The characters of a temporary name: none needs quoting in a shell.
constexpr char kNameCharacters[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_-";
// Names tried before giving up; copies side by side each hold one only from bind() to rename().
constexpr int kNameTries = 100;

bool fillAddress(const QByteArray &name, sockaddr_un *address)
{
    if (name.isEmpty() || name.size() >= int(sizeof(address->sun_path)))
        return false;
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    std::memcpy(address->sun_path, name.constData(), std::size_t(name.size()));
    return true;
}

// Beside `name` in its folder, a hidden name as long as its own, so that it fits the address wherever `name` does: a
// dot, then characters at random. A one-byte name leaves no room for the dot and gets a byte more: a name without
// one could be what a copy side by side has chosen for its socket. bind() takes a name only where no file is, so a
// name another copy holds is never taken from it.
QByteArray temporaryNameFor(const QByteArray &name)
{
    const int base = int(name.lastIndexOf('/')) + 1;
    QByteArray temporary = name.left(base) + '.';
    const int length = qMax(int(name.size()) - base, 2);
    while (temporary.size() < base + length)
        temporary += kNameCharacters[QRandomGenerator::global()->bounded(int(sizeof kNameCharacters) - 1)];
    return temporary;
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
    sockaddr_un address;
    if (name.endsWith('/') || !fillAddress(name, &address) || !fillAddress(temporaryNameFor(name), &address))
        return fail(QStringLiteral("socket path too long or empty: %1").arg(path));
    const int fd = ::socket(AF_UNIX, type | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return fail(QStringLiteral("socket(AF_UNIX): %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    // A stale file would be taken for the socket until it is in place.
    ::unlink(name.constData());
    QByteArray temporary;
    int bound = -1;
    for (int i = 0; i < kNameTries; ++i) {
        temporary = temporaryNameFor(name);
        fillAddress(temporary, &address);
        bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address));
        if (bound == 0 || errno != EADDRINUSE)
            break;
    }
    if (bound != 0 || ::listen(fd, 4) != 0 || ::rename(temporary.constData(), name.constData()) != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        if (bound == 0)
            ::unlink(temporary.constData());
        return fail(QStringLiteral("listening at %1: %2").arg(path, why));
    }
    return fd;
}

} // namespace platform
