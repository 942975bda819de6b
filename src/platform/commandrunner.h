#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The one way the program starts another program (reboot, hwclock, ifconfig, route, udhcpc, tar ...).
// Programs get an argument list and never pass through a shell, so no text from outside can change what
// runs. Outside the instrument's root "/" (or when record-only is switched on) a call is recorded instead
// of run: no test or desktop session can reboot or re-clock the machine it runs on. Thread-safe.
namespace platform {

struct CommandResult
{
    bool started = false;
    bool recordedOnly = false;
    int exitCode = -1;
    QByteArray output; // standard output and error, merged
};

class CommandRunner
{
public:
    // Runs `program` with `arguments` and waits up to `timeoutMs` for it to end.
    static CommandResult run(const QString &program, const QStringList &arguments = {}, int timeoutMs = 30000);
    // Starts `program` with `arguments` and returns at once; the program outlives the call (and the process).
    // False when it could not be started. Recorded instead of run in the same cases as run().
    static bool startDetached(const QString &program, const QStringList &arguments = {});

    // Forces recording even in the root "/" (tests that must be safe wherever they run).
    static void setRecordOnly(bool recordOnly);
    static bool recordsOnly();

    // Calls recorded since the last clear, each as "program arg1 arg2 ...". Recorded calls are also
    // appended to "<root>/tmp/commands.log" so a desktop session can see them.
    static QStringList recordedCalls();
    static void clearRecordedCalls();

    // Called, in the calling thread, each time a "reboot" has been recorded instead of run: a desktop run
    // does there for the program what the instrument's reboot does (the app ends it for a restart). None
    // unless set; an empty function removes it.
    static void setRecordedRebootHandler(std::function<void()> handler);
};

// "sync": flushes the file systems' buffers (the sync() call, harmless on any machine).
void syncDisks();

} // namespace platform
