#include "testroot.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <csignal>
#include <initializer_list>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// gdb reads a program's symbols before it prints: seconds for the reader on a loaded machine.
constexpr int kWaitMs = 120000;

// Where a stack is printed by gdb, and where by each thread itself: no gdb on PATH, or one that may not attach (a
// ptrace_scope or a container that forbids it).
enum class Printer
{
    Gdb,
    Threads,
    GdbRefused
};

QProcessEnvironment environmentFor(Printer printer)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A program that dies leaves its temporary files: they go with this program's root.
    const QString temporary = readertest::processRoot() + QStringLiteral("/tmp");
    QDir().mkpath(temporary);
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    if (printer == Printer::Threads)
        environment.remove(QStringLiteral("PATH"));
    if (printer == Printer::GdbRefused) {
        const QString folder = readertest::processRoot() + QStringLiteral("/refusedgdb");
        QDir().mkpath(folder);
        QFile gdb(folder + QStringLiteral("/gdb"));
        if (gdb.open(QIODevice::WriteOnly))
            gdb.write("#!/bin/sh\necho 'ptrace: Operation not permitted.' >&2\nexit 1\n");
        gdb.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        environment.insert(QStringLiteral("PATH"), folder);
    }
    return environment;
}

struct Ending
{
    bool finished = false;
    bool bySignal = false;
    int status = 0; // the signal for an ending by one
    QString output;
};

Ending waitForEnd(QProcess &process)
{
    Ending ending;
    ending.finished = process.waitForFinished(kWaitMs);
    ending.bySignal = process.exitStatus() == QProcess::CrashExit;
    ending.status = process.exitCode();
    ending.output = QString::fromLocal8Bit(process.readAll());
    return ending;
}

// The stack printed for each thread, by the thread's name, from gdb's headings ("Thread 2 (Thread 0x7f… (LWP 4711)
// "blocked"):") or the threads' own ("Thread 4711 "blocked":"): the lines to the next heading.
QMap<QString, QString> stacksByName(const QString &output)
{
    static const QRegularExpression heading(
        QStringLiteral("^Thread \\d+ (?:\\(Thread 0x[0-9a-f]+ \\(LWP \\d+\\) )?\"([^\"]*)\""));
    QMap<QString, QString> stacks;
    QString *current = nullptr;
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = heading.match(line);
        if (match.hasMatch())
            current = &stacks[match.captured(1)];
        else if (line.startsWith(QLatin1String("=== end of the stacks")))
            current = nullptr;
        else if (current)
            *current += line + QLatin1Char('\n');
    }
    return stacks;
}

// The threads whose stacks were printed, by their kernel ids.
QSet<qint64> printedThreads(const QString &output)
{
    static const QRegularExpression heading(
        QStringLiteral("^Thread (\\d+) (?:\\(Thread 0x[0-9a-f]+ \\(LWP (\\d+)\\))?"));
    QSet<qint64> threads;
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = heading.match(line);
        if (match.hasMatch())
            threads << (match.captured(2).isEmpty() ? match.captured(1) : match.captured(2)).toLongLong();
    }
    return threads;
}

QSet<qint64> threadsOf(qint64 pid)
{
    QSet<qint64> threads;
    for (const QString &tid :
         QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        threads << tid.toLongLong();
    return threads;
}

} // namespace

Q_DECLARE_METATYPE(Printer)

class CrashStacksTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The deaths on purpose leave no core files behind.
        rlimit noCore{0, 0};
        getrlimit(RLIMIT_CORE, &noCore);
        noCore.rlim_cur = 0;
        QCOMPARE(setrlimit(RLIMIT_CORE, &noCore), 0);
    }

    // A program that dies of a fault prints the stack of the thread that faulted and of the one that waits
    // elsewhere, and dies by the fault's signal as it would have without: each thread writes its own (no gdb).
    void faultsPrintEveryThreadsStack_data()
    {
        addFaultRows({{"segv", false, SIGSEGV},
                      {"bus", false, SIGBUS},
                      {"fpe", false, SIGFPE},
                      {"ill", false, SIGILL},
                      {"abrt", false, SIGABRT},
                      {"segv", true, SIGSEGV}});
    }
    void faultsPrintEveryThreadsStack() { checkDeathByFault(Printer::Threads); }

    // The same, with gdb on PATH: gdb prints them. What follows the stacks is the same for every fault.
    void gdbPrintsEveryThreadsStack_data() { addFaultRows({{"segv", false, SIGSEGV}, {"segv", true, SIGSEGV}}); }
    void gdbPrintsEveryThreadsStack()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("gdb")).isEmpty())
            QSKIP("no gdb on PATH (scripts/install-deps installs it)");
        checkDeathByFault(Printer::Gdb);
    }

    // A gdb that may not attach leaves the stacks to the threads.
    void refusedGdbLeavesTheStacksToTheThreads_data() { addFaultRows({{"segv", true, SIGSEGV}}); }
    void refusedGdbLeavesTheStacksToTheThreads() { checkDeathByFault(Printer::GdbRefused); }

    void readerPrintsEveryThreadsStack_data() { addPrinterRows(); }
    // The reader, killed by a fatal signal once it has started its workers, prints each of its threads' stacks.
    void readerPrintsEveryThreadsStack()
    {
        QFETCH(Printer, printer);
        if (printer == Printer::Gdb && QStandardPaths::findExecutable(QStringLiteral("gdb")).isEmpty())
            QSKIP("no gdb on PATH (scripts/install-deps installs it)");

        readertest::TestRoot root;
        QProcessEnvironment environment = environmentFor(printer);
        environment.insert(QStringLiteral("READER_ROOT"), root.path());
        environment.insert(QStringLiteral("HOME"), root.path() + QStringLiteral("/home/root"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.path() + QStringLiteral("/home/root/.config"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess reader;
        reader.setProcessEnvironment(environment);
        reader.setWorkingDirectory(root.path() + QStringLiteral("/home/root"));
        reader.setProcessChannelMode(QProcess::MergedChannels);
        reader.start(QStringLiteral(READER_BINARY), QStringList());
        QVERIFY(reader.waitForStarted(kWaitMs));
        // Its workers start before it draws its first screen.
        const auto logText = [&root] {
            QFile log(root.file(QStringLiteral("log.txt")));
            return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(
            reader.state() != QProcess::Running || logText().contains(QLatin1String("first screen drawn")), kWaitMs);
        QVERIFY2(reader.state() == QProcess::Running, qPrintable(reader.readAll()));

        // Stopped while its threads are counted, so that none starts or ends between the count and the signal.
        const qint64 pid = reader.processId();
        QCOMPARE(::kill(pid_t(pid), SIGSTOP), 0);
        const QSet<qint64> threads = threadsOf(pid);
        QCOMPARE(::kill(pid_t(pid), SIGSEGV), 0);
        QCOMPARE(::kill(pid_t(pid), SIGCONT), 0);
        const Ending ending = waitForEnd(reader);
        QVERIFY2(ending.finished, qPrintable(ending.output));
        QVERIFY2(ending.bySignal, qPrintable(ending.output));
        QCOMPARE(ending.status, SIGSEGV);
        QVERIFY2(ending.output.contains(QStringLiteral("lumoreader (pid %1) received SIGSEGV").arg(pid)),
                 qPrintable(ending.output));
        QVERIFY2(threads.size() > 1, "the reader runs its workers in threads of their own");
        const QSet<qint64> printed = printedThreads(ending.output);
        QVERIFY2(printed == threads, qPrintable(ending.output));
    }

    void hungFunctionPrintsEveryThreadsStack_data() { addPrinterRows(); }
    // A test function that never ends is ended by Qt Test's watchdog, which the build sets to fire before the CTest
    // entry's own limit kills the program, and the program prints every thread's stack as it goes.
    void hungFunctionPrintsEveryThreadsStack()
    {
        QFETCH(Printer, printer);
        if (printer == Printer::Gdb && QStandardPaths::findExecutable(QStringLiteral("gdb")).isEmpty())
            QSKIP("no gdb on PATH (scripts/install-deps installs it)");
        QProcessEnvironment environment = environmentFor(printer);
        environment.insert(QStringLiteral("QTEST_FUNCTION_TIMEOUT"), QStringLiteral("1000"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(FAULTING_TEST_PROGRAM), {QStringLiteral("hangsOnPurpose")});
        const Ending ending = waitForEnd(program);
        QVERIFY2(ending.finished, qPrintable(ending.output));
        QVERIFY2(ending.bySignal, qPrintable(ending.output));
        QCOMPARE(ending.status, SIGABRT);
        QVERIFY2(ending.output.contains(QLatin1String("Test function timed out")), qPrintable(ending.output));
        const QMap<QString, QString> stacks = stacksByName(ending.output);
        QVERIFY2(stacks.value(QStringLiteral("hung")).contains(QLatin1String("hangBesideABlockedThread")),
                 qPrintable(ending.output));
        QVERIFY2(stacks.value(QStringLiteral("blocked")).contains(QLatin1String("waitInBlockedThread")),
                 qPrintable(ending.output));
        QVERIFY2(ending.output.contains(QLatin1String("Qt Test was running FaultingTest::hangsOnPurpose()")),
                 qPrintable(ending.output));
    }

private:
    // With gdb on PATH and without.
    static void addPrinterRows()
    {
        QTest::addColumn<Printer>("printer");
        QTest::newRow("gdb") << Printer::Gdb;
        QTest::newRow("no gdb") << Printer::Threads;
    }

    struct Fault
    {
        const char *name;
        bool inWorker;
        int signal;
    };

    // Each fault made by a plain program and by a Qt Test one.
    static void addFaultRows(std::initializer_list<Fault> faults)
    {
        QTest::addColumn<bool>("qtTest");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("inWorker");
        QTest::addColumn<int>("signal");
        for (const bool qtTest : {false, true}) {
            for (const Fault &fault : faults) {
                QTest::addRow("%s, %s%s", qtTest ? "Qt Test" : "plain", fault.name,
                              fault.inWorker ? " in a worker" : "")
                    << qtTest << QString::fromLatin1(fault.name) << fault.inWorker << fault.signal;
            }
        }
    }

    static void checkDeathByFault(Printer printer)
    {
        QFETCH(bool, qtTest);
        QFETCH(QString, fault);
        QFETCH(bool, inWorker);
        QFETCH(int, signal);

        QProcess program;
        program.setProcessEnvironment(environmentFor(printer));
        program.setProcessChannelMode(QProcess::MergedChannels);
        const QString row = fault + (inWorker ? QStringLiteral(" in a worker") : QString());
        if (qtTest)
            program.start(QStringLiteral(FAULTING_TEST_PROGRAM), {QStringLiteral("faultsOnPurpose:") + row});
        else
            program.start(QStringLiteral(FAULTING_PROGRAM),
                          inWorker ? QStringList{fault, QStringLiteral("worker")} : QStringList{fault});
        const Ending ending = waitForEnd(program);
        QVERIFY2(ending.finished, qPrintable(ending.output));
        QVERIFY2(ending.bySignal, qPrintable(ending.output));
        QCOMPARE(ending.status, signal);

        const QMap<QString, QString> stacks = stacksByName(ending.output);
        QVERIFY2(stacks.value(QStringLiteral("faulting")).contains(QLatin1String("faultOnPurpose")),
                 qPrintable(ending.output));
        QVERIFY2(stacks.value(QStringLiteral("blocked")).contains(QLatin1String("waitInBlockedThread")),
                 qPrintable(ending.output));
        QVERIFY2(ending.output.contains(QLatin1String("=== end of the stacks ===")), qPrintable(ending.output));
        // gdb's stacks when it is there, the threads' own when it is not.
        QVERIFY2(ending.output.contains(QLatin1String("(LWP ")) == (printer == Printer::Gdb),
                 qPrintable(ending.output));
        QVERIFY2(ending.output.contains(QLatin1String("(the one the signal hit)")) == (printer != Printer::Gdb),
                 qPrintable(ending.output));
        if (qtTest) {
            QVERIFY2(ending.output.contains(
                         QStringLiteral("Qt Test was running FaultingTest::faultsOnPurpose(%1)").arg(row)),
                     qPrintable(ending.output));
        }
    }
};

READER_CORE_TEST_MAIN(CrashStacksTest)

#include "tst_crashstacks.moc"
