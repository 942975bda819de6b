/*
 * Runs external programs, or only notes their command lines and reports success when recording is
 * on. Both ways of starting a program ask `recordsOnly` first, so a recorded command never starts
 * a process. The recorded calls, their log file and the reboot handler are used under one mutex,
 * while the recording flag is atomic and read without it.
 */
#include "commandrunner.h"

#include "platform/rootpath.h"

#include <QDebug>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>

#include <atomic>
#include <unistd.h>

namespace platform {
namespace {

std::atomic<bool> g_recordOnly{false};

QMutex &recordMutex()
{
    static QMutex mutex;
    return mutex;
}

QStringList &recordList()
{
    static QStringList calls;
    return calls;
}

std::function<void()> &rebootHandler()
{
    static std::function<void()> handler;
    return handler;
}

void recordCall(const QString &program, const QStringList &arguments)
{
    const QString line = (QStringList{program} + arguments).join(QLatin1Char(' '));
    std::function<void()> onReboot;
    {
        QMutexLocker lock(&recordMutex());
        recordList().append(line);
        QFile log(resolvePath(QStringLiteral("/tmp/commands.log")));
        if (log.open(QIODevice::Append | QIODevice::Text))
            log.write(line.toUtf8() + '\n');
        // Compares the program name alone, so arguments do not matter. The handler is copied under
        // the lock and may be replaced while the copy runs.
        if (program == QLatin1String("reboot"))
            onReboot = rebootHandler();
    }
    // Outside the lock: the handler may record or read calls itself.
    if (onReboot)
        onReboot();
}

} // namespace

// `timeoutMs` applies to the start and to the finish separately, so a call can last about twice
// that, plus the second allowed after a kill.
CommandResult CommandRunner::run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    CommandResult result;
    if (recordsOnly()) {
        recordCall(program, arguments);
        result.recordedOnly = true;
        result.started = true;
        result.exitCode = 0;
        return result;
    }

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs)) {
        qWarning() << "command could not start:" << program << process.errorString();
        return result;
    }
    result.started = true;
    if (!process.waitForFinished(timeoutMs)) {
        qWarning() << "command timed out:" << program;
        process.kill();
        // kill only sends the signal; this gives the process time to end before `process` is
        // destroyed.
        process.waitForFinished(1000);
        return result;
    }
    result.output = process.readAll();
    // After a crash the exit code has no meaning, so -1 is reported.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

bool CommandRunner::startDetached(const QString &program, const QStringList &arguments)
{
    if (recordsOnly()) {
        recordCall(program, arguments);
        return true;
    }
    if (!QProcess::startDetached(program, arguments)) {
        qWarning() << "command could not start:" << program;
        return false;
    }
    return true;
}

void CommandRunner::setRecordOnly(bool recordOnly)
{
    g_recordOnly = recordOnly;
}

bool CommandRunner::recordsOnly()
{
    // Off the device recording cannot be switched off: `setRecordOnly(false)` has an effect only
    // where `isDeviceRoot` is true.
    return g_recordOnly || !isDeviceRoot();
}

QStringList CommandRunner::recordedCalls()
{
    QMutexLocker lock(&recordMutex());
    // A copy made under the lock, so later calls do not change what the caller holds.
    return recordList();
}

void CommandRunner::clearRecordedCalls()
{
    QMutexLocker lock(&recordMutex());
    recordList().clear();
}

void CommandRunner::setRecordedRebootHandler(std::function<void()> handler)
{
    QMutexLocker lock(&recordMutex());
    rebootHandler() = std::move(handler);
}

// Does not ask `recordsOnly`: the sync is real even while commands are only recorded.
void syncDisks()
{
    ::sync();
}

} // namespace platform
