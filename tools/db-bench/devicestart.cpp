#include "devicestart.h"
#include "median.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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
    double residentMb = -1;
};

// VmRSS of a running process in MB, or -1.
double residentMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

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

// One start of the reader: the cap file copied in, the log emptied, the process started and watched until both
// marks are in its log and the start-up has settled, then ended with SIGTERM.
StartFigures startOnce(const DeviceStartOptions &options)
{
    StartFigures figures;
    const QString home = options.root + QStringLiteral("/home/root");
    const QString database = home + QStringLiteral("/project.db");
    const QString log = home + QStringLiteral("/log.txt");
    QFile::remove(database);
    QFile::remove(database + QStringLiteral("-journal"));
    QFile::remove(log);
    if (!QFile::copy(options.database, database)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(options.database));
        return figures;
    }

    QProcess reader;
    reader.setProcessEnvironment(rootEnvironment(options.root));
    reader.setWorkingDirectory(home);
    // What the reader prints before its log handler is installed is of no use here.
    reader.setStandardOutputFile(QProcess::nullDevice());
    reader.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    reader.start(options.reader, QStringList());
    if (!reader.waitForStarted()) {
        std::fprintf(stderr, "cannot start %s: %s\n", qPrintable(options.reader), qPrintable(reader.errorString()));
        return figures;
    }
    QFile logFile(log);
    QByteArray seen;
    while (clock.elapsed() < kStartDeadlineMs && (figures.firstScreenMs < 0 || figures.handshakeMs < 0) &&
           reader.state() == QProcess::Running) {
        if (!logFile.isOpen())
            logFile.open(QIODevice::ReadOnly);
        if (logFile.isOpen())
            seen += logFile.readAll();
        const double now = clock.nsecsElapsed() / 1e6;
        if (figures.firstScreenMs < 0 && seen.contains(kFirstScreenLine))
            figures.firstScreenMs = now;
        if (figures.handshakeMs < 0 && seen.contains(kHandshakeLine))
            figures.handshakeMs = now;
        QThread::msleep(kPollMs);
    }
    if (figures.firstScreenMs >= 0 && figures.handshakeMs >= 0) {
        QThread::msleep(static_cast<unsigned long>(options.settleMs));
        figures.residentMb = residentMb(reader.processId());
    }
    reader.terminate();
    if (!reader.waitForFinished(20000)) {
        reader.kill();
        reader.waitForFinished();
    }
    return figures;
}

} // namespace

bool measureDeviceStarts(const DeviceStartOptions &options)
{
    const QString home = options.root + QStringLiteral("/home/root");
    if (!QDir().mkpath(home + QStringLiteral("/.config")) || !QDir().mkpath(options.root + QStringLiteral("/tmp"))) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(options.root));
        return false;
    }
    QDir().mkpath(options.root + QStringLiteral("/tmp/runtime"));
    QFile::setPermissions(options.root + QStringLiteral("/tmp/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess board;
    board.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    board.setStandardOutputFile(QProcess::nullDevice());
    const QString socket = options.root + QStringLiteral("/tmp/can.sock");
    QFile::remove(socket);
    board.start(options.boardSim, {QStringLiteral("--listen"), socket, QStringLiteral("--control"),
                                   options.root + QStringLiteral("/tmp/board.sock")});
    if (!board.waitForStarted()) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(options.boardSim));
        return false;
    }
    QElapsedTimer listening;
    listening.start();
    while (!QFile::exists(socket) && listening.elapsed() < kStartDeadlineMs)
        QThread::msleep(10);

    std::printf("\nreader start-up on the enciphered file at the cap (%s), offscreen, beside the simulated board\n",
                qPrintable(options.reader));
    std::printf("%-8s %18s %18s %18s\n", "start", "first screen, ms", "handshake, ms", "resident, MB");
    // The first start after a new settings file writes its first-start settings; it is not counted.
    bool ok = startOnce(options).handshakeMs >= 0;
    std::vector<double> screens;
    std::vector<double> handshakes;
    std::vector<double> resident;
    for (int start = 1; ok && start <= options.starts; ++start) {
        const StartFigures figures = startOnce(options);
        std::printf("%-8d %18.0f %18.0f %18.1f\n", start, figures.firstScreenMs, figures.handshakeMs,
                    figures.residentMb);
        std::fflush(stdout);
        ok = figures.firstScreenMs >= 0 && figures.handshakeMs >= 0 && figures.residentMb >= 0;
        screens.push_back(figures.firstScreenMs);
        handshakes.push_back(figures.handshakeMs);
        resident.push_back(figures.residentMb);
    }
    if (ok)
        std::printf("%-8s %18.0f %18.0f %18.1f\n", "median", median(screens), median(handshakes), median(resident));
    else
        std::fprintf(stderr, "a start of the reader did not reach its first screen and handshake\n");
    board.terminate();
    if (!board.waitForFinished(5000))
        board.kill();
    return ok;
}
