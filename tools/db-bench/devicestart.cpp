#include "devicestart.h"
#include "median.h"
#include "residentmemory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kStartDeadlineMs = 60000;
constexpr int kPollMs = 2;
constexpr char kFirstScreenLine[] = "first screen drawn";
constexpr char kHandshakeLine[] = "board handshake done";

struct StartFigures
{
    double firstScreenMs = -1;
    double handshakeMs = -1;
    double residentMib = -1;
};

QProcessEnvironment rootEnvironment(const QString &root)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("READER_ROOT"), root);
    environment.insert(QStringLiteral("HOME"), root + QStringLiteral("/home/root"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/home/root/.config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/tmp/runtime"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// The reader's log as it grows: each read returns what was appended since the last one, and starts again from
// the top when the reader has moved a full log aside (what was written just before the move is lost).
class LogFollower
{
public:
    explicit LogFollower(const QString &path) : m_path(path) {}
    QByteArray readNew()
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        if (file.size() < m_offset)
            m_offset = 0;
        file.seek(m_offset);
        const QByteArray added = file.readAll();
        m_offset += added.size();
        return added;
    }

private:
    QString m_path;
    qint64 m_offset = 0;
};

// One run of the reader in the bench's root on a fresh copy of the cap file, with an empty log, timed from its
// start; ended with SIGTERM (SIGKILL after 20 s) when it goes.
class ReaderRun
{
public:
    explicit ReaderRun(const DeviceStartOptions &options) : m_log(options.root + QStringLiteral("/home/root/log.txt"))
    {
        const QString home = options.root + QStringLiteral("/home/root");
        const QString database = home + QStringLiteral("/project.db");
        QFile::remove(database);
        QFile::remove(database + QStringLiteral("-journal"));
        QFile::remove(home + QStringLiteral("/log.txt"));
        QFile::remove(home + QStringLiteral("/logbak.txt"));
        if (!QFile::copy(options.database, database)) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(options.database));
            return;
        }
        m_process.setProcessEnvironment(rootEnvironment(options.root));
        m_process.setWorkingDirectory(home);
        // What the reader prints before its log handler is installed is of no use here.
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_clock.start();
        m_process.start(options.reader, QStringList());
        if (!m_process.waitForStarted())
            std::fprintf(stderr, "cannot start %s: %s\n", qPrintable(options.reader),
                         qPrintable(m_process.errorString()));
    }
    ~ReaderRun()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(20000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    ReaderRun(const ReaderRun &) = delete;
    ReaderRun &operator=(const ReaderRun &) = delete;

    bool isRunning() const { return m_process.state() == QProcess::Running; }
    double elapsedMs() const { return m_clock.isValid() ? m_clock.nsecsElapsed() / 1e6 : 0; }
    QByteArray readLog() { return m_log.readNew(); }
    double residentMib() const { return readResidentMib(m_process.processId()); }

    // Waits until `line` is in what the log gains from now on; false when the reader ended or the deadline passed.
    bool waitForLine(const char *line, int deadlineMs)
    {
        QElapsedTimer waited;
        waited.start();
        QByteArray seen;
        while (waited.elapsed() < deadlineMs && isRunning()) {
            seen += readLog();
            if (seen.contains(line))
                return true;
            QThread::msleep(kPollMs);
        }
        return false;
    }

private:
    QProcess m_process;
    QElapsedTimer m_clock;
    LogFollower m_log;
};

// One start of the reader: watched until both marks are in its log and the start-up has settled, then ended
// with SIGTERM.
StartFigures startOnce(const DeviceStartOptions &options)
{
    StartFigures figures;
    ReaderRun reader(options);
    QByteArray seen;
    while (reader.elapsedMs() < kStartDeadlineMs && (figures.firstScreenMs < 0 || figures.handshakeMs < 0) &&
           reader.isRunning()) {
        seen += reader.readLog();
        const double now = reader.elapsedMs();
        if (figures.firstScreenMs < 0 && seen.contains(kFirstScreenLine))
            figures.firstScreenMs = now;
        if (figures.handshakeMs < 0 && seen.contains(kHandshakeLine))
            figures.handshakeMs = now;
        QThread::msleep(kPollMs);
    }
    if (figures.firstScreenMs >= 0 && figures.handshakeMs >= 0) {
        QThread::msleep(static_cast<unsigned long>(options.settleMs));
        figures.residentMib = reader.residentMib();
    }
    return figures;
}

// The simulated board program beside the reader, listening where the reader's CAN seam and the bench's
// control commands reach it; ended with SIGTERM when it goes.
class BoardProcess
{
public:
    explicit BoardProcess(const DeviceStartOptions &options) : m_root(options.root)
    {
        m_board.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_board.setStandardOutputFile(QProcess::nullDevice());
        const QString socket = options.root + QStringLiteral("/tmp/can.sock");
        QFile::remove(socket);
        QFile::remove(controlPath());
        m_board.start(options.boardSim,
                      {QStringLiteral("--listen"), socket, QStringLiteral("--control"), controlPath()});
        if (!m_board.waitForStarted()) {
            std::fprintf(stderr, "cannot start %s\n", qPrintable(options.boardSim));
            return;
        }
        QElapsedTimer listening;
        listening.start();
        while (!(QFile::exists(socket) && QFile::exists(controlPath())) && listening.elapsed() < kStartDeadlineMs)
            QThread::msleep(10);
        m_ready = QFile::exists(socket);
    }
    ~BoardProcess()
    {
        m_board.terminate();
        if (!m_board.waitForFinished(5000))
            m_board.kill();
    }
    BoardProcess(const BoardProcess &) = delete;
    BoardProcess &operator=(const BoardProcess &) = delete;

    bool isReady() const { return m_ready; }

    // What a person does at the board, one command a line; true when every command was answered "ok".
    bool control(const QByteArray &commands)
    {
        QLocalSocket socket;
        socket.connectToServer(controlPath());
        if (!socket.waitForConnected(kStartDeadlineMs) || socket.write(commands) != commands.size())
            return false;
        QByteArray answers;
        QElapsedTimer clock;
        clock.start();
        while (answers.count('\n') < commands.count('\n') && clock.elapsed() < kStartDeadlineMs) {
            socket.waitForReadyRead(50);
            answers += socket.readAll();
        }
        return answers == QByteArray("ok\n").repeated(commands.count('\n'));
    }

private:
    QString controlPath() const { return m_root + QStringLiteral("/tmp/board.sock"); }

    QString m_root;
    QProcess m_board;
    bool m_ready = false;
};

// The root as scripts/start leaves it for the reader: its folders and the build's translations, so the
// screens show the language the settings name and the fonts it needs, as on a device.
bool prepareRoot(const DeviceStartOptions &options)
{
    const QString &root = options.root;
    const QString home = root + QStringLiteral("/home/root");
    const QString lang = home + QStringLiteral("/lang");
    if (!QDir().mkpath(home + QStringLiteral("/.config")) || !QDir().mkpath(root + QStringLiteral("/tmp/runtime")) ||
        !QDir().mkpath(lang)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(root));
        return false;
    }
    QFile::setPermissions(root + QStringLiteral("/tmp/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QDir built(QFileInfo(options.reader).absolutePath() + QStringLiteral("/lang"));
    const QStringList translations = built.entryList({QStringLiteral("lumo_*.qm")}, QDir::Files);
    if (translations.isEmpty()) {
        std::fprintf(stderr, "no translations in %s: build the reader first\n", qPrintable(built.path()));
        return false;
    }
    for (const QString &name : translations) {
        QFile::remove(lang + QLatin1Char('/') + name);
        if (!QFile::copy(built.filePath(name), lang + QLatin1Char('/') + name)) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(built.filePath(name)));
            return false;
        }
    }
    return true;
}

} // namespace

bool measureDeviceStarts(const DeviceStartOptions &options)
{
    if (!prepareRoot(options))
        return false;
    BoardProcess board(options);
    if (!board.isReady())
        return false;

    std::printf("\nreader start-up on the enciphered file at the cap (%s), offscreen, beside the simulated board\n",
                qPrintable(options.reader));
    std::printf("%-8s %18s %18s %18s\n", "start", "first screen, ms", "handshake, ms", "resident, MiB");
    // The first start after a new settings file writes its first-start settings; it is not counted.
    bool ok = startOnce(options).handshakeMs >= 0;
    std::vector<double> screens;
    std::vector<double> handshakes;
    std::vector<double> resident;
    for (int start = 1; ok && start <= options.starts; ++start) {
        const StartFigures figures = startOnce(options);
        std::printf("%-8d %18.0f %18.0f %18.1f\n", start, figures.firstScreenMs, figures.handshakeMs,
                    figures.residentMib);
        std::fflush(stdout);
        ok = figures.firstScreenMs >= 0 && figures.handshakeMs >= 0 && figures.residentMib >= 0;
        screens.push_back(figures.firstScreenMs);
        handshakes.push_back(figures.handshakeMs);
        resident.push_back(figures.residentMib);
    }
    if (ok)
        std::printf("%-8s %18.0f %18.0f %18.1f\n", "median", median(screens), median(handshakes), median(resident));
    else
        std::fprintf(stderr, "a start of the reader did not reach its first screen and handshake\n");
    return ok;
}

bool runSoak(const DeviceStartOptions &options, const SoakOptions &soak)
{
    if (!prepareRoot(options))
        return false;
    BoardProcess board(options);
    if (!board.isReady())
        return false;
    // One start that writes the settings of a first start, as before the timed starts; then the soak's own.
    startOnce(options);
    ReaderRun reader(options);
    if (!reader.waitForLine(kHandshakeLine, kStartDeadlineMs)) {
        std::fprintf(stderr, "the reader did not finish its board handshake\n");
        return false;
    }

    std::printf("\nsoak: %d min of tests on the simulated board (insert, measure, result stored, remove) at the cap, "
                "resident memory every %d s\n",
                soak.minutes, soak.sampleSeconds);
    std::printf("%10s %8s %8s %15s\n", "minutes", "tests", "missed", "resident, MiB");
    const double endMs = reader.elapsedMs() + soak.minutes * 60000.0;
    double nextSampleMs = reader.elapsedMs();
    int tests = 0;
    int missed = 0;
    ResidentSeries samples(soak.sampleSeconds);
    const auto sample = [&] {
        const double mib = reader.residentMib();
        samples.add(mib);
        std::printf("%10.1f %8d %8d %15.1f\n", reader.elapsedMs() / 60000.0, tests, missed, mib);
        std::fflush(stdout);
        nextSampleMs += soak.sampleSeconds * 1000.0;
    };
    while (reader.elapsedMs() < endMs && reader.isRunning()) {
        if (reader.elapsedMs() >= nextSampleMs)
            sample();
        // A developed cassette in and measured (a fresh one reads invalid): the run's result is judged, shown and
        // stored, then the cassette goes.
        const bool asked = board.control("scenario positive\ninsert developed\nmeasure\n");
        if (asked && reader.waitForLine("run finished", kStartDeadlineMs))
            ++tests;
        else
            ++missed;
        board.control("remove\n");
    }
    const bool running = reader.isRunning();
    if (running)
        sample();
    if (!running || samples.size() < 2) {
        std::fprintf(stderr, "the reader ended during the soak\n");
        return false;
    }
    samples.printSummary(QStringLiteral("; %1 tests, %2 missed").arg(tests).arg(missed));
    return missed == 0;
}
