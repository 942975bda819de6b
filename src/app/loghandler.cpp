#include "loghandler.h"
#include "platform/readerclock.h"

#include <QFile>
#include <QTextCodec>
#include <QTextStream>

#include <cstdio>
#include <mutex>

const char kLogFileName[] = "log.txt";
const char kLogBackupFileName[] = "logbak.txt";

namespace {

// Constant-initialised and trivially destructible: it exists before the first message of any thread and
// still exists while detached threads log during exit.
std::mutex g_logMutex;

const char *levelText(QtMsgType type)
{
    switch (type) {
    case QtInfoMsg:
        return "Info:";
    case QtWarningMsg:
        return "Warning:";
    case QtCriticalMsg:
        return "Critical:";
    case QtFatalMsg:
        return "Fatal:";
    case QtDebugMsg:
        break;
    }
    return nullptr;
}

void reportOnConsole(const char *text, const QString &error)
{
    std::fputs(text, stdout);
    std::fputs(error.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

// Opens the log for appending, first moving a file beyond the threshold to the backup. False (and the
// reason on standard output) when no file could be opened.
bool openLogFile(QFile &file)
{
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        reportOnConsole("log file open failed!", file.errorString());
        return false;
    }
    if (file.size() <= kLogRotateBytes)
        return true;

    file.close();
    QFile::remove(QLatin1String(kLogBackupFileName));
    if (!QFile::copy(QLatin1String(kLogFileName), QLatin1String(kLogBackupFileName))) {
        std::fputs("back log failed\n", stdout);
        std::fflush(stdout);
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        reportOnConsole("log file open failed2!", file.errorString());
        return false;
    }
    return true;
}

} // namespace

QString formatLogLine(QtMsgType type, const QDateTime &time, const QString &message)
{
    const char *level = levelText(type);
    if (!level)
        return QString();
    // One multi-argument substitution: a "%1" inside the message stays as it is.
    return QStringLiteral("%1 %2 %3")
        .arg(QLatin1String(level), QStringLiteral("(%1)").arg(time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))),
             message);
}

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Q_UNUSED(context)
    if (type == QtDebugMsg)
        return;

    std::lock_guard<std::mutex> lock(g_logMutex);
    const QString line = formatLogLine(type, platform::ReaderClock::now(), message);
    QFile file{QLatin1String(kLogFileName)};
    if (!openLogFile(file))
        return;
    QTextStream stream(&file);
    // The locale codec that `main` sets, fixed here so the file does not depend on the environment.
    stream.setCodec(QTextCodec::codecForName("UTF-8"));
    stream << line << "\r\n";
    stream.flush();
    file.close();
}
