/*
 * Maps the system's fixed absolute paths into one root folder and fills that folder on a desktop.
 * The root is the one stored by setRootPath() or, while none is stored, READER_ROOT, read from the
 * environment at each call. resolvePath() puts it in front of a path, and prepareDesktopRoot()
 * goes through resolvePath() too, so the root must be chosen before it runs.
 */
#include "rootpath.h"

#include "platform/readerclock.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

namespace platform {
namespace {

QMutex &rootMutex()
{
    static QMutex mutex;
    return mutex;
}

// Read and written under rootMutex(). Empty means no root was set; as normalisedRoot() turns an
// empty string into "/", setRootPath() cannot bring that state back.
QString &rootOverride()
{
    static QString root;
    return root;
}

QString normalisedRoot(QString root)
{
    if (root.isEmpty())
        return QStringLiteral("/");
    // Leaves an absolute path without a trailing slash, ready for resolvePath() to append to: in
    // "/work", "r/" becomes "/work/r".
    root = QDir::cleanPath(QDir(root).absolutePath());
    return root;
}

bool writeIfMissing(const QString &path, const QByteArray &content)
{
    // An existing file keeps its content, so values written in an earlier run survive.
    if (QFile::exists(path))
        return true;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(content) == content.size();
}

} // namespace

QString rootPath()
{
    QMutexLocker lock(&rootMutex());
    if (!rootOverride().isEmpty())
        return rootOverride();
    return normalisedRoot(QString::fromLocal8Bit(qgetenv("READER_ROOT")));
}

void setRootPath(const QString &root)
{
    {
        // The mutex is not recursive, so the lock ends with this block: reading the root during
        // reloadOffset() would otherwise deadlock.
        QMutexLocker lock(&rootMutex());
        rootOverride() = normalisedRoot(root);
    }
    // The clock's offset belongs to the root it is kept in.
    ReaderClock::reloadOffset();
}

bool isDeviceRoot()
{
    return rootPath() == QLatin1String("/");
}

QString resolvePath(const QString &absolutePath)
{
    if (!absolutePath.startsWith(QLatin1Char('/')))
        return absolutePath;
    const QString root = rootPath();
    // Appending to "/" would give "//dev/rtc0".
    if (root == QLatin1String("/"))
        return absolutePath;
    return root + absolutePath;
}

bool prepareDesktopRoot()
{
    if (isDeviceRoot())
        return true;

    static const char *const folders[] = {
        "/home/root/Update",
        "/home/root/presetbin",
        "/run/media",
        "/sys/class/gpio/gpio1",
        "/sys/class/pwm/pwmchip4/pwm0",
        "/sys/class/backlight/backlight",
        "/lang",
        "/skin",
        "/dev",
        "/etc",
        "/tmp",
    };
    bool ok = true;
    for (const char *folder : folders) {
        if (!QDir().mkpath(resolvePath(QString::fromLatin1(folder)))) {
            qWarning() << "cannot create folder" << resolvePath(QString::fromLatin1(folder));
            ok = false;
        }
    }

    // The kernel provides these on the instrument; on a desktop plain files take their place so the
    // device helpers find what they write to (the clock's keeps the record the driver would take).
    static const struct
    {
        const char *path;
        const char *content;
    } files[] = {
        {"/sys/class/gpio/export", ""},
        {"/sys/class/gpio/unexport", ""},
        {"/sys/class/gpio/gpio1/direction", "in\n"},
        {"/sys/class/gpio/gpio1/value", "0\n"},
        {"/sys/class/pwm/pwmchip4/export", ""},
        {"/sys/class/pwm/pwmchip4/pwm0/period", "0\n"},
        {"/sys/class/pwm/pwmchip4/pwm0/duty_cycle", "0\n"},
        {"/sys/class/pwm/pwmchip4/pwm0/enable", "0\n"},
        {"/sys/class/backlight/backlight/brightness", "7\n"},
        {"/sys/class/backlight/backlight/max_brightness", "7\n"},
        {"/dev/rtc0", ""},
    };
    // The folders come first because opening a file for writing does not create its parent folder.
    for (const auto &file : files) {
        const QString path = resolvePath(QString::fromLatin1(file.path));
        if (!writeIfMissing(path, QByteArray(file.content))) {
            qWarning() << "cannot create file" << path;
            ok = false;
        }
    }
    return ok;
}

} // namespace platform
