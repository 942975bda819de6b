// scripts/start's restart on the reader's reboot status, around a stand-in reader in a build folder of its own:
// the pause before each restart, the limit per minute and a stop between two starts; and the peers it waits for
// before the reader starts, stand-ins too.
#include "backgroundjob.h"
#include "testfiles.h"
#include "testroot.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

constexpr int kWaitMs = 30000;
constexpr int kRebootStatus = 75;
constexpr int kRestartLimit = 5;

// Each start appends its time (ms) to starts.log in its working folder, and puts what the root's tmp held in
// peers.log, whole at once, with "cloud listens" when the test cloud's port took a connection; the first $REBOOTS
// starts ask for a reboot at once, a later one runs until a stop ends it, as the reader does (or the script is gone).
// No command substitution where a stop may land: bash 5.2 runs a pending trap while it parses one ("$(…)" is
// parsed again as it is expanded), fails to parse the trap's own text there and drops the stop.
const char kStandInReader[] = R"sh(#!/usr/bin/env bash
trap 'exit 0' TERM INT
date +%s%3N >> starts.log
{
    ls "$READER_ROOT/tmp"
    if (exec 3<>"/dev/tcp/127.0.0.1/${CLOUD_SIM_PORT:-47443}") 2>/dev/null; then echo "cloud listens"; fi
} > peers.new
mv peers.new peers.log
mapfile -t starts < starts.log
[ "${#starts[@]}" -le "$REBOOTS" ] && exit 75
while kill -0 "$PPID" 2>/dev/null; do sleep 0.05; done
)sh";

// Whether `script` has its pause running: a child "sleep", which /proc/<pid>/stat names with its parent.
bool pauseRuns(qint64 script)
{
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state parent …"; the name may hold spaces and parentheses of its own.
        const QByteArray line = stat.readAll();
        const int nameStart = line.indexOf('(') + 1;
        const int nameEnd = line.lastIndexOf(')');
        const QList<QByteArray> fields = line.mid(nameEnd + 1).simplified().split(' ');
        if (line.mid(nameStart, nameEnd - nameStart) == "sleep" && fields.value(1).toLongLong() == script)
            return true;
    }
    return false;
}

} // namespace

class RestartLoopTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void stopBetweenStartsEndsTheLoop_data() { readertest::addStopSignalRows(); }
    void stopBetweenStartsEndsTheLoop();
    void restartsArePausedAndLimitedPerMinute();
    void readerStartsOnlyBesideItsBoard_data();
    void readerStartsOnlyBesideItsBoard();
    void readerStartsOnceTheCloudListens_data();
    void readerStartsOnceTheCloudListens();
    void stopWhileBashParsesASubstitutionIsTaken();

private:
    // Starts scripts/start on the stand-in, whose first `reboots` starts ask for a reboot, as a shell script starts
    // it in the background (a test run beside others, a service's own script): a shell without job control hands
    // it SIGINT ignored, which the script must undo for a stop to be taken. `shell` ends with the script's status;
    // the script's process number, 0 when it did not start. `peers` maps a simulator's name to the stand-in's
    // script, put where a build has that simulator (board-sim is given --listen <can socket> --control <control
    // socket>); `environment` adds to the script's.
    qint64 start(QProcess &shell, int reboots, const QString &pause, const QMap<QString, QByteArray> &peers = {},
                 const QString &peerWait = {}, const QProcessEnvironment &environment = {});
    // The stand-in build and the script's environment that start() runs it with; empty when the build could not
    // be written.
    QProcessEnvironment prepare(int reboots, const QString &pause, const QMap<QString, QByteArray> &peers = {},
                                const QString &peerWait = {}, const QProcessEnvironment &environment = {});
    QList<qint64> startTimes() const;
    QString rootFile(const QString &path) const { return m_dir->path() + QStringLiteral("/root/") + path; }
    // The script (process `script`, run by `shell`) refusing to start the reader, with `refusal` in what it says
    // (*errors), or else starting it once, beside what the root's tmp then held (*present). It is ended either way.
    void checkStart(QProcess &shell, qint64 script, const QByteArray &refusal, QByteArray *errors,
                    QList<QByteArray> *present);

    // The stand-in's build folder and the root, new for each test.
    std::unique_ptr<QTemporaryDir> m_dir;
};

QProcessEnvironment RestartLoopTest::prepare(int reboots, const QString &pause, const QMap<QString, QByteArray> &peers,
                                             const QString &peerWait, const QProcessEnvironment &environment)
{
    const QString build = m_dir->path() + QStringLiteral("/build");
    const auto writeProgram = [](const QString &path, const QByteArray &text) {
        return readertest::writeFileBytes(path, text) &&
               QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    // What the script takes from a build besides the program.
    if (!writeProgram(build + QStringLiteral("/src/app/lumoreader"), kStandInReader) ||
        !readertest::writeFileBytes(build + QStringLiteral("/src/app/chinese.db"), "db") ||
        !readertest::writeFileBytes(build + QStringLiteral("/src/app/lang/lumo_en.qm"), "qm"))
        return {};
    for (auto peer = peers.cbegin(); peer != peers.cend(); ++peer) {
        if (!writeProgram(build + QStringLiteral("/tools/%1/%1").arg(peer.key()), peer.value()))
            return {};
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(environment);
    env.insert(QStringLiteral("READER_BUILD"), build);
    env.insert(QStringLiteral("READER_ROOT"), m_dir->path() + QStringLiteral("/root"));
    env.insert(QStringLiteral("READER_RESTART_PAUSE"), pause);
    if (!peerWait.isEmpty())
        env.insert(QStringLiteral("READER_PEER_WAIT"), peerWait);
    env.insert(QStringLiteral("REBOOTS"), QString::number(reboots));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

qint64 RestartLoopTest::start(QProcess &shell, int reboots, const QString &pause,
                              const QMap<QString, QByteArray> &peers, const QString &peerWait,
                              const QProcessEnvironment &environment)
{
    const QProcessEnvironment env = prepare(reboots, pause, peers, peerWait, environment);
    if (env.isEmpty())
        return 0;
    shell.setProcessEnvironment(env);
    return readertest::startAsBackgroundJob(shell, QStringLiteral(READER_START_SCRIPT),
                                            m_dir->path() + QStringLiteral("/script.pid"), kWaitMs);
}

QList<qint64> RestartLoopTest::startTimes() const
{
    QFile log(m_dir->path() + QStringLiteral("/root/home/root/starts.log"));
    QList<qint64> times;
    if (log.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : log.readAll().split('\n')) {
            if (!line.isEmpty())
                times << line.toLongLong();
        }
    }
    return times;
}

// The stop comes while the script waits to start the reader again: it starts no other and ends as on a quit,
// long before the pause would have run out.
void RestartLoopTest::stopBetweenStartsEndsTheLoop()
{
    QFETCH(int, signal);
    QProcess shell;
    const qint64 script = start(shell, 1, QStringLiteral("120"));
    QVERIFY(script > 0);
    // A stop not taken leaves no script behind; once the shell is gone, so is the script it waited for.
    const auto endScript = qScopeGuard([&] {
        if (shell.state() != QProcess::NotRunning)
            ::kill(pid_t(script), SIGKILL);
    });
    // One deadline for the whole run, so that a stop not taken fails the test well within its own time-out.
    const QDeadlineTimer deadline(kWaitMs);
    QByteArray out;
    while (!out.contains("starting it again") && shell.waitForReadyRead(int(deadline.remainingTime())))
        out += shell.readAllStandardOutput();
    QVERIFY2(out.contains("starting it again"), out.constData());
    // The line comes just before the pause starts: the stop waits for the pause itself.
    const int pauseWaitMs = int(deadline.remainingTime());
    QTRY_VERIFY_WITH_TIMEOUT(pauseRuns(script), pauseWaitMs);

    QCOMPARE(::kill(pid_t(script), signal), 0);
    QVERIFY(shell.waitForFinished(int(deadline.remainingTime())));
    QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
    QCOMPARE(shell.exitCode(), 0);
    QCOMPARE(startTimes().size(), 1);
}

// A reader that asks for a reboot at every start: started again after each pause, until the limit, and then
// the script ends with the reader's status and says why.
void RestartLoopTest::restartsArePausedAndLimitedPerMinute()
{
    constexpr qint64 kPauseMs = 300;
    QProcess shell;
    QVERIFY(start(shell, 100, QStringLiteral("0.3")) > 0);
    QVERIFY(shell.waitForFinished(kWaitMs));
    QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
    QCOMPARE(shell.exitCode(), kRebootStatus);
    const QByteArray errors = shell.readAllStandardError();
    QVERIFY2(errors.contains("more than 5 times within a minute: not starting it again"), errors.constData());

    const QList<qint64> starts = startTimes();
    QCOMPARE(starts.size(), kRestartLimit + 1);
    for (int i = 1; i < starts.size(); ++i)
        QVERIFY2(starts[i] - starts[i - 1] >= kPauseMs, qPrintable(QString::number(starts[i] - starts[i - 1])));
}

namespace {

// Stand-in boards: each takes the two socket paths and stays until the script ends it, as the simulator does.
const char kBoard[] = R"sh(#!/usr/bin/env bash
touch "$2" "$4"
while kill -0 "$PPID" 2>/dev/null; do sleep 0.05; done
)sh";
const char kLateBoard[] = R"sh(#!/usr/bin/env bash
sleep 1
touch "$2" "$4"
while kill -0 "$PPID" 2>/dev/null; do sleep 0.05; done
)sh";
const char kSilentBoard[] = R"sh(#!/usr/bin/env bash
while kill -0 "$PPID" 2>/dev/null; do sleep 0.05; done
)sh";
const char kFailingBoard[] = R"sh(#!/usr/bin/env bash
exit 3
)sh";

} // namespace

void RestartLoopTest::readerStartsOnlyBesideItsBoard_data()
{
    QTest::addColumn<QByteArray>("board");
    QTest::addColumn<QString>("peerWait");
    QTest::addColumn<QByteArray>("refusal"); // empty: the reader starts
    QTest::addColumn<QString>("folder");     // a path in the root where a folder stands before the start
    // On a busy machine a simulator is up seconds after its start: the reader waits for it.
    QTest::newRow("board up late") << QByteArray(kLateBoard) << QString() << QByteArray() << QString();
    QTest::newRow("board that never listens") << QByteArray(kSilentBoard) << QStringLiteral("1")
                                              << QByteArray("board-sim was not up within 1 s") << QString();
    QTest::newRow("board that ends at once")
        << QByteArray(kFailingBoard) << QString() << QByteArray("board-sim ended before it was up") << QString();
    QTest::newRow("a folder where its socket goes")
        << QByteArray(kLateBoard) << QString() << QByteArray("board-sim cannot serve at")
        << QStringLiteral("tmp/can.sock");
}

// The script starts the reader only once its simulated board takes connections (its sockets are there), and
// rather ends, saying why, than start it without one.
void RestartLoopTest::readerStartsOnlyBesideItsBoard()
{
    QFETCH(QByteArray, board);
    QFETCH(QString, peerWait);
    QFETCH(QByteArray, refusal);
    QFETCH(QString, folder);
    if (!folder.isEmpty())
        QVERIFY(QDir().mkpath(rootFile(folder)));
    QProcess shell;
    const qint64 script = start(shell, 0, QStringLiteral("0"), {{QStringLiteral("board-sim"), board}}, peerWait);
    QByteArray errors;
    QList<QByteArray> present;
    checkStart(shell, script, refusal, &errors, &present);
    if (QTest::currentTestFailed())
        return;
    if (!refusal.isEmpty()) {
        // Which path, and why.
        if (!folder.isEmpty())
            QVERIFY2(errors.contains(QFile::encodeName(rootFile(folder)) + ": a folder is there"), errors.constData());
        return;
    }
    QVERIFY2(present.contains("can.sock") && present.contains("board.sock"), qPrintable(present.join(' ')));
}

void RestartLoopTest::checkStart(QProcess &shell, qint64 script, const QByteArray &refusal, QByteArray *errors,
                                 QList<QByteArray> *present)
{
    QVERIFY(script > 0);
    const auto endScript = qScopeGuard([&] {
        if (shell.state() != QProcess::NotRunning)
            ::kill(pid_t(script), SIGKILL);
    });
    if (!refusal.isEmpty()) {
        QVERIFY(shell.waitForFinished(kWaitMs));
        QCOMPARE(shell.exitCode(), 1);
        *errors = shell.readAllStandardError();
        QVERIFY2(errors->contains(refusal) && errors->contains("not starting the reader"), errors->constData());
        QVERIFY(startTimes().isEmpty());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(startTimes().size(), 1, kWaitMs);
    QFile peers(rootFile(QStringLiteral("home/root/peers.log")));
    QTRY_VERIFY_WITH_TIMEOUT(peers.size() > 0, kWaitMs);
    QVERIFY(peers.open(QIODevice::ReadOnly));
    *present = peers.readAll().split('\n');
    QCOMPARE(::kill(pid_t(script), SIGTERM), 0);
    QVERIFY(shell.waitForFinished(kWaitMs));
    QCOMPARE(shell.exitCode(), 0);
}

namespace {

// The stand-in test cloud: it makes its CA at once and takes connections on its port after $CLOUD_LISTENS_AFTER
// seconds ("never": not at all), as the simulator makes its CA before it listens; it stays until the script ends.
const char kStandInCloud[] = R"py(
import os, pathlib, socket, sys, time
options = dict(zip(sys.argv[1::2], sys.argv[2::2]))
ca = pathlib.Path(options["--ca-dir"])
ca.mkdir(parents=True, exist_ok=True)
(ca / "ca.pem").write_text("test CA\n")
parent = os.getppid()
if os.environ["CLOUD_LISTENS_AFTER"] != "never":
    time.sleep(float(os.environ["CLOUD_LISTENS_AFTER"]))
    server = socket.socket()
    server.bind(("127.0.0.1", int(options["--port"])))
    server.listen()
while os.getppid() == parent:
    time.sleep(0.05)
)py";

} // namespace

void RestartLoopTest::readerStartsOnceTheCloudListens_data()
{
    QTest::addColumn<QString>("listensAfter");
    QTest::addColumn<bool>("portTaken");     // by another program before the start
    QTest::addColumn<QByteArray>("refusal"); // empty: the reader starts
    QTest::newRow("cloud up late") << QStringLiteral("1") << false << QByteArray();
    QTest::newRow("another program on its port")
        << QStringLiteral("never") << true << QByteArray("another program takes connections there");
}

// On a start after the first the root holds the cloud's settings already, and the cloud has made its CA before it
// takes connections: the script starts the reader only once the cloud's port takes them, and ends instead, saying
// why, when another program holds that port (the reader would take it for the cloud).
void RestartLoopTest::readerStartsOnceTheCloudListens()
{
    QFETCH(QString, listensAfter);
    QFETCH(bool, portTaken);
    QFETCH(QByteArray, refusal);
    QVERIFY(readertest::writeFileBytes(
        rootFile(QStringLiteral("home/root/.config/dovek/lumoreader.conf")),
        "[General]\nINIT_PEMZO_CA_FILE=" + QFile::encodeName(rootFile(QStringLiteral("etc/cloud-ca/ca.pem"))) + '\n'));
    QTcpServer other;
    QVERIFY(other.listen(QHostAddress::LocalHost));
    const quint16 port = other.serverPort();
    if (!portTaken)
        other.close();
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("CLOUD_SIM_PORT"), QString::number(port));
    environment.insert(QStringLiteral("CLOUD_LISTENS_AFTER"), listensAfter);

    QProcess shell;
    const QByteArray cloud = "#!" + QByteArray(PYTHON3) + kStandInCloud;
    const qint64 script =
        start(shell, 0, QStringLiteral("0"), {{QStringLiteral("cloud-sim"), cloud}}, QString(), environment);
    QByteArray errors;
    QList<QByteArray> present;
    checkStart(shell, script, refusal, &errors, &present);
    if (QTest::currentTestFailed() || !refusal.isEmpty())
        return;
    QVERIFY2(present.contains("cloud listens"), "the reader started before the cloud listened");
}

namespace {

// gdb's commands: hand bash a stop at its parse number %1 of a substitution, run the script to its end, and say how it
// ended and how many parses there were.
const char kStopAtParse[] = R"gdb(set pagination off
set startup-with-shell off
handle SIGTERM pass nostop noprint
set $parses = 0
break xparse_dolparen
commands
silent
set $parses = $parses + 1
if $parses == %1
printf "stopped at parse %d\n", $parses
signal SIGTERM
end
continue
end
run
if $_isvoid($_exitsignal)
printf "ended with status %d\n", $_exitcode
else
printf "ended by signal %d\n", $_exitsignal
end
printf "parses %d\n", $parses
)gdb";

} // namespace

// A stop is taken wherever it lands, even while bash parses a command or process substitution, which bash 5.2
// does again as it expands one: it runs a pending trap there and cannot parse the trap's own text, and the script
// ended with status 2 and a syntax error. gdb holds the script at each such parse in turn and hands it the stop
// there: it ends by the stop itself while it has no trap yet (nothing of its own runs then), or as on a quit.
void RestartLoopTest::stopWhileBashParsesASubstitutionIsTaken()
{
    const QString gdb = QStandardPaths::findExecutable(QStringLiteral("gdb"));
    if (gdb.isEmpty())
        QSKIP("no gdb on PATH (scripts/install-deps installs it)");
    const QString bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
    QVERIFY(!bash.isEmpty());
    for (int parse = 1;; ++parse) {
        m_dir = std::make_unique<QTemporaryDir>();
        // Without a stop the stand-in asks for a reboot at every start, until the script's limit ends it.
        QProcessEnvironment env = prepare(100, QStringLiteral("0"), {{QStringLiteral("board-sim"), kBoard}});
        QVERIFY(!env.isEmpty());
        // The script's start of itself with the stops reset would leave gdb behind.
        env.insert(QStringLiteral("READER_START_STOPS_RESET"), QStringLiteral("1"));
        env.remove(QStringLiteral("DEBUGINFOD_URLS"));
        const QString commands = m_dir->path() + QStringLiteral("/stop.gdb");
        QVERIFY(readertest::writeFileBytes(commands, QString::fromLatin1(kStopAtParse).arg(parse).toUtf8()));
        QProcess run;
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(gdb, {QStringLiteral("-q"), QStringLiteral("-nx"), QStringLiteral("-batch"), QStringLiteral("-x"),
                        commands, QStringLiteral("--args"), bash, QStringLiteral(READER_START_SCRIPT)});
        QVERIFY(run.waitForFinished(kWaitMs));
        const QByteArray out = run.readAll();
        if (!out.contains("stopped at parse")) {
            // Past the last parse: the script ran its course.
            // gdb ends its commands at the first that fails.
            if (parse == 1 && out.contains("\" not defined"))
                QSKIP("this bash has no xparse_dolparen to hold it at");
            if (parse == 1 && out.contains("ptrace:"))
                QSKIP("gdb may not trace a program here");
            QVERIFY2(out.contains("ended with status 75"), out.constData());
            break;
        }
        QVERIFY2(out.contains("ended by signal 15") || out.contains("ended with status 0"), out.constData());
        QVERIFY2(startTimes().isEmpty(), out.constData());
        QVERIFY2(parse < 100, "bash kept parsing substitutions");
    }
}

READER_CORE_TEST_MAIN(RestartLoopTest)
#include "tst_restartloop.moc"
