#include "testroot.h"

#include "peerio/linesocket.h"
#include "platform/canseam.h"
#include "platform/socketlisten.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// What this program's listen() saw of the watched path: whether it was there when a socket began to listen.
QByteArray g_watched;
int g_listens = 0;
bool g_presentAtListen = false;

bool exists(const QByteArray &path)
{
    struct stat info;
    return ::lstat(path.constData(), &info) == 0;
}

// A socket file left behind by a peer that ended without removing it: connects to it are refused.
bool leaveStaleSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound && exists(name);
}

} // namespace

// Every listen() of this program, the listeners' included, comes here first.
extern "C" int listen(int fd, int backlog) noexcept
{
    if (!g_watched.isEmpty()) {
        ++g_listens;
        g_presentAtListen = g_presentAtListen || exists(g_watched);
    }
    return int(::syscall(SYS_listen, fd, backlog));
}

// The peers' sockets appear only once they listen: a peer's user (a test, a script) that waits for the file and
// connects once must never be refused because the file was there before the socket listened.
class SocketListenTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { g_watched.clear(); }
    void fileAppearsOnceListening_data();
    void fileAppearsOnceListening();
    void copiesSideBySideEachListen();
};

void SocketListenTest::fileAppearsOnceListening_data()
{
    QTest::addColumn<QString>("listener");
    QTest::addColumn<bool>("stale");
    QTest::addColumn<bool>("longest"); // the socket's path as long as the socket address holds, in a deep folder
    QTest::newRow("board's seqpacket socket") << "seqpacket" << false << false;
    QTest::newRow("control line socket") << "lines" << false << false;
    QTest::newRow("control line socket over a stale file") << "lines" << true << false;
    QTest::newRow("board's seqpacket socket, the longest path") << "seqpacket" << false << true;
    QTest::newRow("control line socket, the longest path, over a stale file") << "lines" << true << true;
}

void SocketListenTest::fileAppearsOnceListening()
{
    QFETCH(QString, listener);
    QFETCH(bool, stale);
    QFETCH(bool, longest);
    readertest::TestRoot root;
    QString folder = root.file("/tmp");
    const QString name = QStringLiteral("peer.sock");
    if (longest) {
        // The address holds the path and its ending zero.
        const int room = int(sizeof(sockaddr_un::sun_path)) - 1 - int(QFile::encodeName(folder).size()) - 2;
        if (room < name.size())
            QSKIP("the temporary folder's own path leaves no room for a folder in it");
        folder += QLatin1Char('/') + QString(room - name.size(), QLatin1Char('d'));
    }
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QLatin1Char('/') + name;
    if (longest)
        QCOMPARE(QFile::encodeName(path).size(), int(sizeof(sockaddr_un::sun_path)) - 1);
    if (stale)
        QVERIFY(leaveStaleSocket(path));
    g_watched = QFile::encodeName(path);
    g_listens = 0;
    g_presentAtListen = false;

    QString error;
    std::unique_ptr<LineSocket> lines;
    int seqpacket = -1;
    if (listener == QLatin1String("seqpacket")) {
        seqpacket = platform::listenCanSeqpacket(path, &error);
        QVERIFY2(seqpacket >= 0, qPrintable(error));
    } else {
        lines = std::make_unique<LineSocket>([](const QString &line) { return QStringLiteral("ok ") + line; });
        QVERIFY2(lines->listen(path, &error), qPrintable(error));
    }
    QCOMPARE(g_listens, 1);
    QVERIFY2(!g_presentAtListen, "the socket file was there before the socket listened");
    // Nothing else is left beside it.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{name});

    if (seqpacket >= 0) {
        const int link = platform::connectCanSeqpacket(path, &error);
        QVERIFY2(link >= 0, qPrintable(error));
        platform::closeCanSocket(link);
        platform::closeCanSocket(seqpacket);
        return;
    }
    QLocalSocket client;
    client.connectToServer(path);
    QVERIFY(client.waitForConnected(5000));
    client.write("hello\n");
    QByteArray answer;
    QTRY_VERIFY_WITH_TIMEOUT((answer += client.readAll()).endsWith('\n'), 20000);
    QCOMPARE(answer, QByteArray("ok hello\n"));
}

// Peers started side by side in one folder, their names short enough that their temporary names (two bytes each)
// meet: each takes one no other holds, and each socket ends up at its own name, nothing left beside them. A round
// starts them all at once; several rounds, as which names meet is chance.
void SocketListenTest::copiesSideBySideEachListen()
{
    constexpr int kCopies = 48;
    constexpr int kRounds = 5;
    QStringList names;
    for (int i = 0; i < kCopies; ++i)
        names << QString(QChar('a' + i / 2)) + (i % 2 ? QString() : QStringLiteral("s"));
    names.sort();
    readertest::TestRoot root;
    for (int round = 0; round < kRounds; ++round) {
        const QString folder = root.file(QStringLiteral("/tmp/%1").arg(round));
        QVERIFY(QDir().mkpath(folder));
        std::atomic<int> ready{0};
        std::vector<int> descriptors(kCopies, -1);
        std::vector<QString> errors(kCopies);
        std::vector<std::thread> copies;
        for (int i = 0; i < kCopies; ++i) {
            copies.emplace_back([&, i] {
                ++ready;
                while (ready < kCopies)
                    std::this_thread::yield();
                descriptors[i] =
                    platform::listenUnixSocket(folder + QLatin1Char('/') + names[i], SOCK_STREAM, &errors[i]);
            });
        }
        for (std::thread &copy : copies)
            copy.join();
        const auto closeAll = qScopeGuard([&] {
            for (const int fd : descriptors) {
                if (fd >= 0)
                    ::close(fd);
            }
        });
        for (int i = 0; i < kCopies; ++i)
            QVERIFY2(descriptors[i] >= 0, qPrintable(names[i] + QLatin1String(": ") + errors[i]));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), names);
        for (int i = 0; i < kCopies; ++i) {
            QLocalSocket client;
            client.connectToServer(folder + QLatin1Char('/') + names[i]);
            QVERIFY2(client.waitForConnected(5000), qPrintable(names[i]));
            // The connection waits on the socket this copy listens on.
            pollfd entry{descriptors[i], POLLIN, 0};
            QCOMPARE(::poll(&entry, 1, 5000), 1);
        }
    }
}

READER_CORE_TEST_MAIN(SocketListenTest)
#include "tst_socketlisten.moc"
