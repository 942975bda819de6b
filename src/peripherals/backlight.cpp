#include "peripherals/backlight.h"

#include "platform/commandrunner.h"
#include "platform/devicefiles.h"
#include "platform/rootpath.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QString>

namespace {

// The backlight file as the script's shell reads it: the instrument's plain path as it stands, a root path
// with characters the shell would take apart in single quotes.
QByteArray shellPath(const QString &path)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9/._+-]+$"));
    if (plain.match(path).hasMatch())
        return path.toUtf8();
    QByteArray quoted = path.toUtf8();
    quoted.replace('\'', "'\\''");
    return '\'' + quoted + '\'';
}

} // namespace

int validBrightness(int level)
{
    return level >= kMinBrightness && level <= kMaxBrightness ? level : kMaxBrightness;
}

bool backlight_set_level(int level)
{
    return platform::writeDeviceFile(QString::fromLatin1(kBacklightFile),
                                     QByteArray::number(validBrightness(level)) + '\n');
}

bool backlight_run_script(int level)
{
    const QByteArray script = "#/bin/sh\n#@echo off\necho " + QByteArray::number(validBrightness(level)) + " > " +
                              shellPath(platform::resolvePath(QString::fromLatin1(kBacklightFile))) + '\n';
    QFile file(QString::fromLatin1(kBacklightScript));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning() << "backlight script:" << file.errorString();
        return false;
    }
    // A script cut short must not run: it would echo into a file the script never meant.
    const bool written = file.write(script) == script.size() && file.flush();
    file.close();
    if (!written) {
        qWarning() << "backlight script:" << file.errorString();
        return false;
    }
    // Its first line is a comment, not an interpreter line, so the shell is named here.
    return platform::CommandRunner::startDetached(QStringLiteral("/bin/sh"),
                                                  {QStringLiteral("./") + QLatin1String(kBacklightScript)});
}
