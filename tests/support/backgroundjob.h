#pragma once

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTest>

#include <csignal>

namespace readertest {

// Starts `program` as a shell script starts a job in the background (bash -c 'program &'): a shell without job
// control hands the job SIGINT ignored. The job is the program itself, since a subshell in between would reset the
// dispositions as it runs the program. `shell` waits for the job and ends with its status; the shell writes the
// job's process number to `pidFile`, as the job's own output may come first. Returns that number, 0 when it did not
// come within `timeoutMs`.
inline qint64 startAsBackgroundJob(QProcess &shell, const QString &program, const QString &pidFile, int timeoutMs)
{
    QFile::remove(pidFile);
    shell.start(QStringLiteral("bash"),
                {QStringLiteral("-c"), QStringLiteral("\"$0\" & echo $! > \"$1\"; wait $!"), program, pidFile});
    const QDeadlineTimer deadline(timeoutMs);
    QFile written(pidFile);
    while (!deadline.hasExpired() && shell.state() != QProcess::NotRunning) {
        if (written.open(QIODevice::ReadOnly)) {
            const QByteArray line = written.readAll();
            written.close();
            if (line.endsWith('\n'))
                return line.trimmed().toLongLong();
        }
        QTest::qWait(20);
    }
    return 0;
}

// The rows of a test of the two stops a user or a service manager sends: column "signal".
inline void addStopSignalRows()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

} // namespace readertest
