#include "testroot.h"

#include "peerio/linesocket.h"
#include "platform/canseam.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QtTest>

#include <cstring>

#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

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
};

void SocketListenTest::fileAppearsOnceListening_data()
{
    QTest::addColumn<QString>("listener");
    QTest::addColumn<bool>("stale");
    QTest::newRow("board's seqpacket socket") << "seqpacket" << false;
    QTest::newRow("control line socket") << "lines" << false;
    QTest::newRow("control line socket over a stale file") << "lines" << true;
}

void SocketListenTest::fileAppearsOnceListening()
{
    QFETCH(QString, listener);
    QFETCH(bool, stale);
    readertest::TestRoot root;
    QVERIFY(QDir().mkpath(root.file("/tmp")));
    const QString path = root.file("/tmp/peer.sock");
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
    QCOMPARE(QDir(root.file("/tmp")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("peer.sock")});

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

READER_CORE_TEST_MAIN(SocketListenTest)
#include "tst_socketlisten.moc"
