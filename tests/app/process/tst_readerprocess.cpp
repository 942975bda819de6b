#include "backgroundjob.h"
#include "hostframes.h"
#include "ptypeer.h"
#include "romupdatepackets.h"
#include "updatepackage.h"
#include "widgettest.h"

#include "core/boardcommandh0.h"
#include "core/kitorigin.h"
#include "core/settingskeys.h"
#include "hostlink/comobject.h"
#include "hostlink/hostrecordlayout.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>

#include <functional>
#include <memory>

#include <csignal>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using readertest::HostFrame;
using readertest::HostFrames;

namespace {

constexpr int kWaitMs = 60000;

// The reader as scripts/start runs it (the start scripts/run ends in), in a desktop root of its own with
// the simulated board: the settings and the serial-port map are written before it starts.
class ReaderProcess
{
public:
    ReaderProcess()
    {
        QDir().mkpath(home());
        QDir().mkpath(m_root.path() + QStringLiteral("/etc"));
    }
    // A reader that did not end by a signal is killed with its board, so no test leaves one behind.
    ~ReaderProcess()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        for (const qint64 pid : children())
            ::kill(pid_t(pid), SIGKILL);
        if (m_scriptPid > 0 && m_scriptPid != m_process.processId())
            ::kill(pid_t(m_scriptPid), SIGKILL);
        m_process.kill();
        m_process.waitForFinished(kWaitMs);
    }
    ReaderProcess(const ReaderProcess &) = delete;
    ReaderProcess &operator=(const ReaderProcess &) = delete;

    QString root() const { return m_root.path(); }
    QString home() const { return m_root.path() + QStringLiteral("/home/root"); }
    QString logText() const
    {
        QFile log(home() + QStringLiteral("/log.txt"));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
    // The log with what it moved to its backup when it grew too long before it.
    QString wholeLogText() const
    {
        QFile backup(home() + QStringLiteral("/logbak.txt"));
        return (backup.open(QIODevice::ReadOnly) ? QString::fromUtf8(backup.readAll()) : QString()) + logText();
    }

    void setSetting(const QString &key, const QVariant &value)
    {
        QSettings(home() + QStringLiteral("/.config/dovek/lumoreader.conf"), QSettings::IniFormat).setValue(key, value);
    }
    QVariant setting(const QString &key) const
    {
        return QSettings(home() + QStringLiteral("/.config/dovek/lumoreader.conf"), QSettings::IniFormat).value(key);
    }
    void mapPort(int port, const QString &device) { m_portMap += QStringLiteral("%1=%2\n").arg(port).arg(device); }
    // Adds `options` to the sanitizer options variable `name` the reader and its peers are started with.
    void addSanitizerOptions(const QString &name, const QString &options)
    {
        const QString inherited = m_environment.value(name);
        m_environment.insert(name, inherited.isEmpty() ? options : inherited + QLatin1Char(':') + options);
    }

    // How the script is started: as a terminal or a service manager starts it, or as a shell script starts it in
    // the background, where a shell without job control hands it SIGINT ignored.
    enum class Launch
    {
        Direct,
        ShellBackground
    };

    bool start(Launch launch = Launch::Direct)
    {
        QFile map(m_root.path() + QStringLiteral("/etc/serialports.conf"));
        if (!map.open(QIODevice::WriteOnly) || map.write(m_portMap.toUtf8()) != m_portMap.toUtf8().size())
            return false;
        map.close();
        QProcessEnvironment env = m_environment;
        env.insert(QStringLiteral("READER_ROOT"), m_root.path());
        env.insert(QStringLiteral("READER_BUILD"), QStringLiteral(READER_BUILD_DIR));
        // A free port: other runs of this test, here or in another tree, start a test cloud at the same time.
        env.insert(QStringLiteral("CLOUD_SIM_PORT"), QStringLiteral("0"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        if (launch == Launch::Direct) {
            m_process.start(QStringLiteral(READER_START_SCRIPT), QStringList());
            if (!m_process.waitForStarted(kWaitMs))
                return false;
            m_scriptPid = m_process.processId();
            return true;
        }
        m_scriptPid = readertest::startAsBackgroundJob(m_process, QStringLiteral(READER_START_SCRIPT),
                                                       m_root.path() + QStringLiteral("/script.pid"), kWaitMs);
        return m_scriptPid > 0;
    }

    qint64 scriptPid() const { return m_scriptPid; }

    bool waitForLog(const QString &text)
    {
        const QDeadlineTimer deadline(kWaitMs);
        while (!logText().contains(text)) {
            if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
                return false;
            QTest::qWait(50);
        }
        return true;
    }

    // Commands for the simulated board's control socket; its answers.
    QByteArray boardControl(const QByteArray &commands) { return control(QStringLiteral("board.sock"), commands); }
    // Lines for the simulated scanner's socket; its answers.
    QByteArray scannerControl(const QByteArray &lines) { return control(QStringLiteral("scanner.sock"), lines); }

    // Bytes for the simulated scanner to send on its port as they are; true once it has handed all of them to the
    // port (it closes its end of the socket after the last).
    bool scannerNoise(const QByteArray &bytes)
    {
        const QByteArray path = QFile::encodeName(m_root.path() + QStringLiteral("/tmp/scanner-raw.sock"));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= int(sizeof address.sun_path))
            return false;
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        const auto closeSocket = qScopeGuard([fd] { ::close(fd); });
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
            !readertest::writeAllTo(fd, bytes, kWaitMs) || ::shutdown(fd, SHUT_WR) != 0)
            return false;
        const QDeadlineTimer deadline(kWaitMs);
        while (!deadline.hasExpired()) {
            pollfd entry{fd, POLLIN, 0};
            char discard[64];
            if (::poll(&entry, 1, 50) > 0 && ::read(fd, discard, sizeof discard) <= 0)
                return true;
        }
        return false;
    }

    // Lines for the control socket `socket` of a simulated peer in the root's tmp; its answers, one a line.
    QByteArray control(const QString &socket, const QByteArray &commands)
    {
        QLocalSocket control;
        control.connectToServer(m_root.path() + QStringLiteral("/tmp/") + socket);
        if (!control.waitForConnected(kWaitMs) || control.write(commands) != commands.size())
            return {};
        QByteArray answers;
        const QDeadlineTimer deadline(kWaitMs);
        while (answers.count('\n') < commands.count('\n') && !deadline.hasExpired()) {
            control.waitForReadyRead(50);
            answers += control.readAll();
        }
        return answers;
    }

    bool isRunning() const { return m_process.state() == QProcess::Running; }

    // The reader among the script's children; 0 when it runs no longer.
    qint64 readerPid() const
    {
        for (const qint64 pid : children()) {
            if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid))
                    .symLinkTarget()
                    .endsWith(QLatin1String("/lumoreader")))
                return pid;
        }
        return 0;
    }

    // The script's children: the simulators and the reader.
    QList<qint64> children() const
    {
        QFile list(QStringLiteral("/proc/%1/task/%1/children").arg(m_scriptPid));
        QList<qint64> pids;
        if (list.open(QIODevice::ReadOnly)) {
            for (const QByteArray &pid : list.readAll().split(' ')) {
                if (pid.trimmed().toLongLong() > 0)
                    pids << pid.trimmed().toLongLong();
            }
        }
        return pids;
    }

    // How many descriptors the script's children (the simulators and the reader) hold on `device`.
    int holdersOf(const QString &device) const
    {
        int holders = 0;
        for (const qint64 pid : children()) {
            const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
            if (!fds.exists())
                continue;
            for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
                if (QFileInfo(fds.filePath(fd)).symLinkTarget() == device)
                    ++holders;
            }
        }
        return holders;
    }

    // SIGTERM, as a service manager or Ctrl-C ends it; true when it ended by itself with 0.
    bool terminate()
    {
        m_process.terminate();
        const bool ended = m_process.waitForFinished(kWaitMs);
        if (ended && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0)
            return true;
        // How the reader ended, for a failure to be understood (its own output is forwarded already).
        qWarning() << "reader" << (ended ? "ended" : "still running") << "status" << m_process.exitStatus() << "code"
                   << m_process.exitCode();
        return false;
    }

    // Waits for the script, ended by a signal sent to it, to end; true when it ended with 0.
    bool waitForEnd()
    {
        const bool ended = m_process.waitForFinished(kWaitMs);
        return ended && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }
    QString endState() const
    {
        if (m_process.state() != QProcess::NotRunning)
            return QStringLiteral("still running");
        return m_process.exitStatus() == QProcess::NormalExit ? QStringLiteral("status %1").arg(m_process.exitCode())
                                                              : QStringLiteral("crashed");
    }

private:
    QTemporaryDir m_root;
    QString m_portMap;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QProcess m_process;
    qint64 m_scriptPid = 0;
};

// Whether process `pid` still runs: it exists and is no zombie waiting to be reaped.
bool processRuns(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) state …"; the name may hold spaces and parentheses of its own.
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 1).trimmed().left(1) != "Z";
}

// The host PC program's end of the link: a pseudo-terminal or the socket the reader connected to.
class HostEnd
{
public:
    explicit HostEnd(readertest::PtyPeer *pty) : m_pty(pty) {}
    explicit HostEnd(QTcpSocket *socket) : m_socket(socket) {}

    bool send(const QByteArray &bytes)
    {
        if (m_pty)
            return m_pty->send(bytes);
        const bool written = m_socket->write(bytes) == bytes.size();
        m_socket->flush();
        return written;
    }

    // Sends `request` and gathers the reader's frames until `done` holds for them (or the deadline passed).
    HostFrames exchange(const QByteArray &request, const std::function<bool(const HostFrames &)> &done)
    {
        m_received.clear();
        if (!send(request))
            return {};
        const QDeadlineTimer deadline(kWaitMs);
        HostFrames frames;
        while (!deadline.hasExpired()) {
            m_received += readSome();
            frames = readertest::decodeHostFrames(m_received);
            if (done(frames))
                break;
        }
        return frames;
    }

    // What arrives within `ms` after `request`.
    QByteArray receivedWithin(const QByteArray &request, int ms)
    {
        QByteArray got;
        if (!send(request))
            return got;
        const QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired())
            got += readSome();
        return got;
    }

private:
    QByteArray readSome()
    {
        if (m_socket) {
            m_socket->waitForReadyRead(50);
            return m_socket->readAll();
        }
        pollfd entry{m_pty->master(), POLLIN, 0};
        QByteArray got;
        if (::poll(&entry, 1, 50) > 0) {
            char buf[4096];
            const ssize_t n = ::read(m_pty->master(), buf, sizeof buf);
            if (n > 0)
                got.append(buf, int(n));
        }
        return got;
    }

    readertest::PtyPeer *m_pty = nullptr;
    QTcpSocket *m_socket = nullptr;
    QByteArray m_received;
};

// A program update as the host PC program sends it (command 12, then the package frame by frame on the host's
// asking); true once the reader has reported the installation's result, which is then in `installResult`.
bool sendProgramUpdate(readertest::PtyPeer &host, const QByteArray &package, int *installResult)
{
    const int lastFrame = (package.size() - 1) / ComObject::kRomFrameBytes;
    if (!host.send(readertest::hostFrame(ComObject::kHostUpdate, 0, {})))
        return false;
    // The reader answers command 12 with an empty frame of 8 bytes before its first request.
    const QByteArray answer12 = host.take(8, kWaitMs);
    const HostFrames answered = readertest::decodeHostFrames(answer12);
    if (answered.size() != 1 || answered[0].cmd != ComObject::kHostUpdate) {
        qWarning() << "no answer to command 12:" << answer12.toHex();
        return false;
    }
    QByteArray pending;
    const QDeadlineTimer deadline(kWaitMs);
    while (!deadline.hasExpired()) {
        pending += host.takeUntilQuiet(50, 200);
        while (pending.size() >= ComObject::kRomRequestBytes) {
            const QByteArray request = pending.left(ComObject::kRomRequestBytes);
            pending.remove(0, ComObject::kRomRequestBytes);
            const int type = uint8_t(request[2]);
            const int value = int16_t(uint16_t(uint8_t(request[4]) | (uint8_t(request[5]) << 8)));
            if (type == ComObject::kRomInstallResult) {
                *installResult = value;
                return true;
            }
            QByteArray reply;
            if (type == ComObject::kRomAskSize)
                reply = readertest::romAnswerPacket(1, lastFrame);
            else if (type == ComObject::kRomAskFrame)
                reply = readertest::romAnswerPacket(
                    2, value, package.mid(value * ComObject::kRomFrameBytes, ComObject::kRomFrameBytes));
            if (!reply.isEmpty() && !readertest::writeAllTo(host.master(), reply, kWaitMs))
                return false;
        }
    }
    return false;
}

bool hasFrame(const HostFrames &frames, int cmd, int id)
{
    return std::any_of(frames.begin(), frames.end(), [&](const HostFrame &f) { return f.cmd == cmd && f.id == id; });
}

// The reader's answer to the host's screenshot command, whole: the header (type, size, chunk size), then the chunks,
// each with its number.
bool wholeScreenshot(const HostFrames &f)
{
    if (f.isEmpty() || f[0].cmd != ComObject::kHostScreenshot || f[0].words.size() != 3 || f[0].words[2] <= 0)
        return false;
    const int chunks = (f[0].words[1] + f[0].words[2] - 1) / f[0].words[2];
    return f.size() == 1 + chunks;
}

QByteArray junk(int bytes, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray out(bytes, '\0');
    for (char &c : out)
        c = char(random.bounded(256));
    return out;
}

// A serial scanner gone wrong, the same in every run: 200 texts of random bytes up to 2,000, printable lines up to
// 5,000 characters, bare line ends, and texts that begin as kit, verification and logged codes do ("QZ05", "QZ06,",
// "QC01", "ZHST").
QByteArray scannerBurst()
{
    QRandomGenerator random(136);
    const auto printable = [&random](int length) {
        QByteArray text(length, ' ');
        for (char &c : text)
            c = char(random.bounded(0x20, 0x7f));
        return text;
    };
    const QByteArray prefixes[] = {"QZ05", "QZ06,", "QC01", "ZHST"};
    const QByteArray lineEnds[] = {"\r", "\n", "\r\n", "\n\r\n"};
    QByteArray burst;
    for (int text = 0; text < 200; ++text) {
        switch (text % 4) {
        case 0:
            burst += junk(random.bounded(1, 2001), random.generate());
            break;
        case 1:
            burst += printable(random.bounded(1, 5001)) + lineEnds[random.bounded(4)];
            break;
        case 2:
            burst += lineEnds[random.bounded(4)];
            break;
        default:
            burst += prefixes[random.bounded(4)] + printable(random.bounded(0, 3000)) + lineEnds[random.bounded(4)];
            break;
        }
    }
    return burst;
}

} // namespace

// The reader process as a user starts it, with the simulated board, talked to by a host PC program over
// port 7 or TCP and by a serial board on port 8.
class ReaderProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void hostProgramTalksToTheRunningReader_data();
    void hostProgramTalksToTheRunningReader();
    void uartLentToLisLeavesPortSevenToIt();
    void desktopPrinterAndScannerServeTheReader();
    void rebootAskedForStartsTheReaderAgain();
    void terminationWhileAskingAboutTheDatabaseEndsTheReader();
    void stopFromAShellsBackgroundEndsReaderAndPeers_data() { readertest::addStopSignalRows(); }
    void stopFromAShellsBackgroundEndsReaderAndPeers();
    void stopDuringARunEndsCleanly_data() { readertest::addStopSignalRows(); }
    void stopDuringARunEndsCleanly();
    void stopAfterAScannerBurstEndsPromptly();
};

void ReaderProcessTest::hostProgramTalksToTheRunningReader_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::newRow("serial port 7") << false;
    QTest::newRow("TCP") << true;
}

void ReaderProcessTest::hostProgramTalksToTheRunningReader()
{
    QFETCH(bool, tcp);
    readertest::PtyPeer port7;
    readertest::PtyPeer port8;
    QVERIFY(port7.isValid() && port8.isValid());
    QTcpServer server;
    ReaderProcess reader;
    reader.mapPort(ComObject::kHostPort, port7.slavePath());
    reader.mapPort(8, port8.slavePath());
    reader.setSetting(QStringLiteral("INIT/LisPort"), 0);
    if (tcp) {
        QVERIFY(server.listen(QHostAddress::LocalHost));
        reader.setSetting(QStringLiteral("PORTSET/READERPORT"), int(ComObject::kPortNetwork));
        reader.setSetting(QStringLiteral("PORTSET/READERSERVERIP"), QStringLiteral("127.0.0.1"));
        reader.setSetting(QStringLiteral("PORTSET/READERSERVERPORT"), int(server.serverPort()));
    } else {
        reader.setSetting(QStringLiteral("PORTSET/READERPORT"), int(ComObject::kPortSerial));
    }
    QVERIFY(reader.start());
    QVERIFY2(reader.waitForLog(QStringLiteral("board handshake done")), qPrintable(reader.logText()));

    std::unique_ptr<HostEnd> host;
    if (tcp) {
        QVERIFY(server.waitForNewConnection(kWaitMs));
        host = std::make_unique<HostEnd>(server.nextPendingConnection());
    } else {
        host = std::make_unique<HostEnd>(&port7);
    }

    // Ping.
    HostFrames frames = host->exchange(readertest::hostFrame(ComObject::kHostPing, 0, {}),
                                       [](const HostFrames &f) { return hasFrame(f, ComObject::kHostPing, 0); });
    QVERIFY(hasFrame(frames, ComObject::kHostPing, 0));
    QCOMPARE(frames.constFirst().words, QVector<int32_t>{0});

    // The device information (with the host's time) and the board information the board link fetches.
    frames = host->exchange(readertest::hostFrame(ComObject::kHostDevInfo, 0, {2025, 3, 5, 8, 25, 6}),
                            [](const HostFrames &f) { return hasFrame(f, ComObject::kHostDevInfo, 0); });
    QVERIFY(hasFrame(frames, ComObject::kHostDevInfo, 0));
    frames = host->exchange(readertest::hostFrame(ComObject::kHostBoardInfo, 1, {}),
                            [](const HostFrames &f) { return hasFrame(f, ComObject::kHostBoardInfo, 0); });
    QVERIFY2(hasFrame(frames, ComObject::kHostBoardInfo, 0), qPrintable(reader.logText().right(2000)));

    // The screenshot: the window saves the screen, the link sends it.
    frames = host->exchange(readertest::hostFrame(ComObject::kHostScreenshot, 0, {}), wholeScreenshot);
    QVERIFY2(wholeScreenshot(frames), qPrintable(reader.logText().right(2000)));
    QCOMPARE(frames[1].id, 1);
    QCOMPARE(frames[1].words.value(0), 0);
    uint8_t jpegStart[2] = {};
    unpackWordsToBytes(jpegStart, frames[1].words.constData() + 1, 2);
    QCOMPARE(int(jpegStart[0]), 0xFF);
    QCOMPARE(int(jpegStart[1]), 0xD8);

    // A cassette measured at the simulated board (with the default calibration record of a fresh reader) and
    // a record the host stores; then the record transfer of every stored record, newest first.
    QCOMPARE(reader.boardControl("insert\nscenario positive\nmeasure\n"), QByteArray("ok\nok\nok\n"));
    QVERIFY2(reader.waitForLog(QStringLiteral("run finished")), qPrintable(reader.logText().right(2000)));
    QVERIFY(host->send(
        readertest::hostFrame(ComObject::kHostTestRecord, 0, readertest::uploadRecordWords(0.05f, 0.1f, 10.0f, 2, 3))));
    frames = host->exchange(readertest::hostFrame(ComObject::kHostRecords, 8, {}),
                            [](const HostFrames &f) { return hasFrame(f, ComObject::kHostRecords, 5); });
    QVERIFY(hasFrame(frames, ComObject::kHostRecords, 5));
    // The result page sent the measured test's own packets before the transfer.
    frames.erase(std::remove_if(frames.begin(), frames.end(),
                                [](const HostFrame &f) { return f.cmd != ComObject::kHostRecords; }),
                 frames.end());
    QCOMPARE(frames.size(), 4);
    QCOMPARE(frames[0].id, 1);
    QCOMPARE(frames[0].words, QVector<int32_t>{2});
    QByteArray records[2];
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(frames[1 + i].id, 10);
        QVERIFY(frames[1 + i].words.size() >= packedWordCount(hostrecord::kCombineSize));
        records[i] = QByteArray(hostrecord::kCombineSize, '\0');
        unpackWordsToBytes(reinterpret_cast<uint8_t *>(records[i].data()), frames[1 + i].words.constData(),
                           hostrecord::kCombineSize);
    }
    QVERIFY(records[0].startsWith("UP-1"));
    QCOMPARE(records[0].mid(0x14, 4), QByteArray("CRP\0", 4));
    // The measured one, stored as the first record.
    QVERIFY(!records[1].startsWith("UP-1"));
    QVERIFY(reader.logText().contains(QStringLiteral("test data of card 0 stage 7 record 1")));

    // Bad input on both ports: random bytes, then frames cut short. Both links keep answering.
    const QByteArray ping = readertest::hostFrame(ComObject::kHostPing, 0, {});
    const QByteArray state = readertest::hostFrame(h0cmd::CMD_H0_CHECK_STATE, 0, {});
    QVERIFY(host->send(junk(4096, 7) + ping.left(ping.size() / 2) +
                       readertest::hostFrame(ComObject::kHostRecords, 8, {}).left(5)));
    QVERIFY(port8.send(junk(4096, 8) + state.left(state.size() - 1) +
                       readertest::hostFrame(h0cmd::CMD_H0_SOURCE_DATA, 0, QVector<int32_t>(350, 9)).left(300)));
    // A frame cut short may take the next one's start with it: the host repeats its request.
    bool answered = false;
    for (int attempt = 0; attempt < 5 && !answered; ++attempt) {
        answered = hasFrame(
            host->exchange(ping + ping, [](const HostFrames &f) { return hasFrame(f, ComObject::kHostPing, 0); }),
            ComObject::kHostPing, 0);
    }
    QVERIFY(answered);
    HostEnd board(&port8);
    answered = false;
    for (int attempt = 0; attempt < 5 && !answered; ++attempt) {
        answered =
            hasFrame(board.exchange(state + state,
                                    [](const HostFrames &f) { return hasFrame(f, h0cmd::CMD_H0_ACTION_SCAN, 0); }),
                     h0cmd::CMD_H0_ACTION_SCAN, 0);
    }
    QVERIFY(answered);
    QVERIFY(reader.isRunning());
    QVERIFY(reader.terminate());
}

void ReaderProcessTest::uartLentToLisLeavesPortSevenToIt()
{
    readertest::PtyPeer port7;
    QVERIFY(port7.isValid());
    ReaderProcess reader;
    reader.mapPort(ComObject::kHostPort, port7.slavePath());
    reader.setSetting(QStringLiteral("INIT/LisPort"), 1);
    reader.setSetting(QStringLiteral("PORTSET/READERPORT"), int(ComObject::kPortLentToLis));
    QVERIFY(reader.start());
    QVERIFY2(reader.waitForLog(QStringLiteral("board handshake done")), qPrintable(reader.logText()));

    // The LIS link holds the port alone, and the host link answers nothing there.
    QTRY_COMPARE_WITH_TIMEOUT(reader.holdersOf(port7.slavePath()), 1, kWaitMs);
    HostEnd host(&port7);
    const QByteArray got = host.receivedWithin(readertest::hostFrame(ComObject::kHostPing, 0, {}), 1500);
    QVERIFY2(readertest::decodeHostFrames(got).isEmpty(), got.toHex().constData());
    QVERIFY(reader.terminate());
}

// The start puts a printer and a scanner on the reader's printer and scanner ports: an automatic print of a
// measured test lands in the root's receipts, and the scanner's socket sends a line on the port the reader
// holds open (what the reader makes of it is the scanner peer's own test).
void ReaderProcessTest::desktopPrinterAndScannerServeTheReader()
{
    ReaderProcess reader;
    reader.setSetting(QStringLiteral("INIT/AutoPrint"), 1);
    QVERIFY(reader.start());
    QVERIFY2(reader.waitForLog(QStringLiteral("board handshake done")), qPrintable(reader.logText()));
    const QString printer = QFileInfo(reader.root() + QStringLiteral("/tmp/printer")).symLinkTarget();
    const QString scanner = QFileInfo(reader.root() + QStringLiteral("/tmp/scanner")).symLinkTarget();
    QVERIFY(printer.startsWith(QLatin1String("/dev/pts/")));
    QVERIFY(scanner.startsWith(QLatin1String("/dev/pts/")));
    // Each held by its peer, which keeps its end open, and by the reader's port.
    QTRY_COMPARE_WITH_TIMEOUT(reader.holdersOf(printer), 2, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(reader.holdersOf(scanner), 2, kWaitMs);

    QCOMPARE(reader.boardControl("insert developed\nmeasure\n"), QByteArray("ok\nok\n"));
    QVERIFY2(reader.waitForLog(QStringLiteral("run finished")), qPrintable(reader.logText().right(2000)));
    const QString receiptText = reader.root() + QStringLiteral("/receipts/receipt-0001.txt");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(receiptText).size() > 0, kWaitMs);
    QFile receipt(receiptText);
    QVERIFY(receipt.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(receipt.readAll());
    QVERIFY2(text.contains(QStringLiteral("Test report")) || text.contains(QStringLiteral("检测报告")),
             qPrintable(text));
    QVERIFY(QFile::exists(reader.root() + QStringLiteral("/receipts/receipt-0001.bin")));

    QCOMPARE(reader.scannerControl("S-0042\n"), QByteArray("ok\n"));
    QVERIFY(reader.isRunning());
    QVERIFY(reader.terminate());
}

// A reboot the reader asks for on the desktop (recorded, never run) starts it again in its root, as the
// instrument's reboot does: a language chosen before it (written as the language page writes it) is the
// language of the next start, whose receipt comes out in it, and a program update from the host lands (its first
// start takes the update's flag back), with nobody starting anything by hand. A termination still ends the run.
void ReaderProcessTest::rebootAskedForStartsTheReaderAgain()
{
    readertest::PtyPeer port7;
    QVERIFY(port7.isValid());
    ReaderProcess reader;
    reader.mapPort(ComObject::kHostPort, port7.slavePath());
    reader.setSetting(QStringLiteral("INIT/LisPort"), 0);
    reader.setSetting(QStringLiteral("PORTSET/READERPORT"), int(ComObject::kPortSerial));
    reader.setSetting(QStringLiteral("INIT/AutoPrint"), 1);
    reader.setSetting(QLatin1String(settingskeys::kInitLanguage), 1);
    QVERIFY(reader.start());
    QVERIFY2(reader.waitForLog(QStringLiteral("board handshake done")), qPrintable(reader.logText()));
    const QList<qint64> before = reader.children();

    constexpr int kGerman = 7;
    reader.setSetting(QLatin1String(settingskeys::kInitLanguage), kGerman);
    const QByteArray package = readertest::makeUpdatePackage(platform::resolvePath(QStringLiteral("/tmp/host/qzpack")),
                                                             QString::number(kFactoryCode));
    QVERIFY(!package.isEmpty());
    int installResult = -1;
    QVERIFY2(sendProgramUpdate(port7, package, &installResult), qPrintable(reader.logText().right(2000)));
    QCOMPARE(installResult, 0);

    QVERIFY2(reader.waitForLog(QStringLiteral("reboot recorded: leaving to be started again")),
             qPrintable(reader.logText().right(3000)));
    const auto startedTwice = [&reader] { return reader.logText().count(QStringLiteral("board handshake done")) >= 2; };
    QTRY_VERIFY_WITH_TIMEOUT(startedTwice() || !reader.isRunning(), kWaitMs);
    QVERIFY2(startedTwice(), qPrintable(reader.logText().right(3000)));
    // The update set the first-start flag and the restarted reader consumed it (a missing flag would read 0 too).
    const QVariant firstBoot = reader.setting(QLatin1String(settingskeys::kInitUpdateFirstBoot));
    QVERIFY(firstBoot.isValid());
    QCOMPARE(firstBoot.toInt(), 0);
    // The peers stayed; only the reader is a new process.
    const QList<qint64> after = reader.children();
    QCOMPARE(after.size(), before.size());
    QCOMPARE(QSet<qint64>(after.begin(), after.end()).intersect(QSet<qint64>(before.begin(), before.end())).size(),
             before.size() - 1);

    // The test of the restarted reader is printed in German.
    QCOMPARE(reader.boardControl("insert developed\nmeasure\n"), QByteArray("ok\nok\n"));
    const QString receiptText = reader.root() + QStringLiteral("/receipts/receipt-0001.txt");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(receiptText).size() > 0, kWaitMs);
    QFile receipt(receiptText);
    QVERIFY(receipt.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(receipt.readAll());
    QVERIFY2(text.contains(QStringLiteral("Test-Protokoll")), qPrintable(text));
    QVERIFY(reader.terminate());
}

// A termination signal while the start-up asks whether an unusable database may be replaced: the reader
// ends at once, the file untouched, and the refusal is in the log with the driver's reason.
void ReaderProcessTest::terminationWhileAskingAboutTheDatabaseEndsTheReader()
{
    ReaderProcess reader;
    const QByteArray unusable = junk(64 * 1024, 64);
    QFile database(reader.home() + QStringLiteral("/project.db"));
    QVERIFY(database.open(QIODevice::WriteOnly) && database.write(unusable) == unusable.size());
    database.close();
    QVERIFY(reader.start());
    QVERIFY2(reader.waitForLog(QStringLiteral("Warning:")) &&
                 reader.waitForLog(QStringLiteral("database refused: file is not a database")),
             qPrintable(reader.logText()));

    QVERIFY(reader.terminate());
    QVERIFY(reader.logText().contains(QStringLiteral("termination signal")));
    QVERIFY(database.open(QIODevice::ReadOnly));
    QCOMPARE(database.readAll(), unusable);
}

// A shell script that starts scripts/start in the background and later stops it: the stop reaches the reader,
// which ends as on a quit, and the simulated board, Wi-Fi module, cloud, printer and scanner end with it.
void ReaderProcessTest::stopFromAShellsBackgroundEndsReaderAndPeers()
{
    QFETCH(int, signal);
    ReaderProcess reader;
    QVERIFY(reader.start(ReaderProcess::Launch::ShellBackground));
    QVERIFY2(reader.waitForLog(QStringLiteral("board handshake done")), qPrintable(reader.logText()));
    const QList<qint64> started = reader.children();
    QCOMPARE(started.size(), 6);

    QCOMPARE(::kill(pid_t(reader.scriptPid()), signal), 0);
    QVERIFY(reader.waitForEnd());
    QVERIFY(reader.logText().contains(QStringLiteral("termination signal: leaving")));
    const auto anyRuns = [&started] { return std::any_of(started.begin(), started.end(), processRuns); };
    QTRY_VERIFY_WITH_TIMEOUT(!anyRuns(), kWaitMs);
}

// A stop while a cassette is measured, after a printed and scanned test: the reader ends as on a quit, with its
// workers stopped and its window gone, and the script with status 0. Built with the sanitizers, neither the reader
// nor a peer reports anything (a report is a file beside the root's log).
void ReaderProcessTest::stopDuringARunEndsCleanly()
{
    QFETCH(int, signal);
    ReaderProcess reader;
    const QString reports = reader.root() + QStringLiteral("/sanitizer");
    for (const char *name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "TSAN_OPTIONS"})
        reader.addSanitizerOptions(QLatin1String(name), QStringLiteral("log_path=") + reports);
    reader.setSetting(QStringLiteral("INIT/AutoPrint"), 1);
    QVERIFY(reader.start());
    QVERIFY2(reader.waitForLog(QStringLiteral("board handshake done")), qPrintable(reader.logText()));
    QCOMPARE(reader.boardControl("insert\nscenario positive\nmeasure\n"), QByteArray("ok\nok\nok\n"));
    QVERIFY2(reader.waitForLog(QStringLiteral("run finished")), qPrintable(reader.logText().right(2000)));
    QCOMPARE(reader.scannerControl("S-0042\n"), QByteArray("ok\n"));

    QCOMPARE(reader.boardControl("insert developed\nmeasure\n"), QByteArray("ok\nok\n"));
    QCOMPARE(::kill(pid_t(reader.scriptPid()), signal), 0);
    const bool ended = reader.waitForEnd();
    // A sanitizer's report also makes the status its own: read them first, so that either failure shows them.
    const QStringList written = QDir(reader.root()).entryList({QStringLiteral("sanitizer*")}, QDir::Files);
    QString text;
    for (const QString &report : written) {
        QFile file(QDir(reader.root()).filePath(report));
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    QVERIFY2(ended, qPrintable(reader.endState() + QLatin1Char('\n') + text));
    QVERIFY(reader.logText().contains(QStringLiteral("termination signal: leaving")));
    QVERIFY2(written.isEmpty(), qPrintable(text));
}

// A stop after a scanner's burst of noise, while the first of its message boxes waits for a user and the messages
// behind it wait for that box. The reader opens no box after the stop (the log names each box of a message as it
// opens) and ends promptly: it neither goes on through the queue nor waits out the scanner's pass. The stop comes
// just after the scanner read a text, so a read the stop did not wake would hold the reader's end for nearly the
// whole pass (3 s); ended, the reader is gone well before that, the bound leaving room for a loaded machine.
void ReaderProcessTest::stopAfterAScannerBurstEndsPromptly()
{
    readertest::PtyPeer port7;
    QVERIFY(port7.isValid());
    ReaderProcess reader;
    reader.mapPort(ComObject::kHostPort, port7.slavePath());
    reader.setSetting(QStringLiteral("INIT/LisPort"), 0);
    reader.setSetting(QStringLiteral("PORTSET/READERPORT"), int(ComObject::kPortSerial));
    QVERIFY(reader.start());
    QVERIFY2(reader.waitForLog(QStringLiteral("board handshake done")), qPrintable(reader.logText()));
    const QByteArray burst = scannerBurst();
    QVERIFY(reader.scannerNoise(burst));
    const QString boxOpened = QStringLiteral("onShowMsg");
    QVERIFY2(reader.waitForLog(boxOpened), qPrintable(reader.logText().right(2000)));
    // Two turns through the user-interface thread, a screenshot the host asks for each: what the scanner had sent
    // before the first box opened has reached the queue behind it by the end of the second.
    HostEnd host(&port7);
    for (int turn = 0; turn < 2; ++turn) {
        const HostFrames frames =
            host.exchange(readertest::hostFrame(ComObject::kHostScreenshot, 0, {}), wholeScreenshot);
        QVERIFY2(wholeScreenshot(frames), qPrintable(reader.logText().right(2000)));
    }

    // A kit-like text the scanner worker refuses with a warning as it reads it; its pass begins anew after it.
    const qint64 readerPid = reader.readerPid();
    QVERIFY(readerPid > 0);
    const QString refused = QStringLiteral("kit code refused");
    const int refusedBefore = reader.wholeLogText().count(refused);
    QCOMPARE(reader.scannerControl("QZ05" + QByteArray(40, 'x') + "\n"), QByteArray("ok\n"));
    const QDeadlineTimer readDeadline(kWaitMs);
    while (reader.wholeLogText().count(refused) == refusedBefore && !readDeadline.hasExpired())
        QThread::msleep(5);
    QVERIFY2(reader.wholeLogText().count(refused) > refusedBefore, qPrintable(reader.logText().right(2000)));

    QElapsedTimer sinceStop;
    sinceStop.start();
    QCOMPARE(::kill(pid_t(reader.scriptPid()), SIGTERM), 0);
    const QDeadlineTimer endDeadline(kWaitMs);
    while (processRuns(readerPid) && !endDeadline.hasExpired())
        QThread::msleep(5);
    const qint64 readerEndMs = sinceStop.elapsed();
    const bool ended = reader.waitForEnd();
    const QString log = reader.wholeLogText();
    const int stop = log.indexOf(QStringLiteral("termination signal: leaving"));
    qInfo("%d bytes of noise; the reader ended %lld ms after the stop", int(burst.size()), readerEndMs);
    QVERIFY2(ended, qPrintable(reader.endState()));
    QVERIFY(stop >= 0);
    const QString afterStop = log.mid(stop);
    QVERIFY2(!afterStop.contains(boxOpened), qPrintable(afterStop.left(3000)));
    constexpr qint64 kPromptEndMs = 2000; // the scanner's pass is 3000 ms
    QVERIFY2(readerEndMs < kPromptEndMs, qPrintable(afterStop.left(3000)));
}

READER_TEST_MAIN(ReaderProcessTest)

#include "tst_readerprocess.moc"
