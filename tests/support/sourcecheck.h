#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace readertest {

// One of the project's source checks (scripts/check-*, a Python script) run over a tree of sources.
struct SourceCheck
{
    bool finished = false; // ended of itself within the wait
    int exitCode = -1;
    QString errors; // what it wrote to standard error
    // The "file:line" of each line it reported, as it reports them: "file:line: the line (what to use instead)".
    QStringList named;
};

inline SourceCheck runSourceCheck(const QString &python, const QString &script, const QString &tree, int waitMs)
{
    SourceCheck outcome;
    QProcess check;
    check.start(python, {script, tree});
    outcome.finished = check.waitForFinished(waitMs) && check.exitStatus() == QProcess::NormalExit;
    outcome.exitCode = check.exitCode();
    outcome.errors = QString::fromUtf8(check.readAllStandardError());
    for (const QString &line : QString::fromUtf8(check.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        outcome.named << line.section(QLatin1Char(':'), 0, 1);
    return outcome;
}

} // namespace readertest
