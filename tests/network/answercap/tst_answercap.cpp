// The framework road's bounds on an answer against loopback peers, plain and TLS, that never end theirs: a body
// faster than the loopback takes it, an endless status line, endless header lines, an endless chunk-size line,
// and a status line that trickles in. Each call ends by its cap or its deadline with its transport message and
// no status, and once it is over the process keeps no thread of it, spends no CPU and grows no memory.
#include "cloudtruststore.h"
#include "procinfo.h"
#include "testroot.h"

#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "network/http_pemzo.h"
#include "network/httpexchange.h"
#include "platform/networkprobe.h"
#include "residentmemory.h"
#include "testca/testca.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSemaphore>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>

using platform::NetworkProbe;

namespace {

constexpr int kDeadlineMs = 60000;
constexpr int kTimeoutMs = 3000;
// A call ends within this of its time-out.
constexpr int kLateMs = 1000;
// Many times any cap here, and more than the loopback's socket buffers hold.
constexpr qint64 kAnswerBytes = 64 * qint64(cloudapi::kMaxAnswerBytes);
constexpr int kChunkBytes = 16 * 1024;
// The most the peer keeps queued in its socket: enough that the loopback never waits on it.
constexpr qint64 kQueuedBytes = 8 * kChunkBytes;
constexpr int kTrickleMs = 50;
// Once a call is over: a window this long in which the process spends and grows no more than this.
constexpr int kQuietWindowMs = 1000;
constexpr qint64 kQuietCpuMs = 100;
constexpr double kQuietGrowthMib = 0.5;

enum class Shape
{
    Body,       // 200, chunked, chunks of kChunkBytes up to kAnswerBytes
    StatusLine, // "HTTP/1.1 200 " and no end
    Headers,    // a status line and header lines without end
    ChunkSize,  // a chunked head and one chunk-size line without end
    Trickle,    // a status line, a few bytes at a time
};

// An HTTP peer in a thread of its own, plain or TLS: every request is answered in `shape`, written as fast as the
// connection takes it (Trickle: a few bytes every kTrickleMs), until the answer is all sent or the client leaves.
class EndlessPeer : public QThread
{
public:
    EndlessPeer(Shape shape, const TestCaFiles &tls = TestCaFiles()) : m_shape(shape), m_tls(tls)
    {
        start();
        m_ready.acquire();
    }
    ~EndlessPeer() override
    {
        quit();
        wait();
    }

    quint16 port() const { return m_port; }
    // Answer bytes the connection took from the peer so far.
    qint64 sent() const { return m_sent.load(); }
    // The client closed the connection before the whole answer was sent.
    bool cutOff() const { return m_cutOff.load(); }

protected:
    void run() override
    {
        Server server(this);
        server.listen(QHostAddress::LocalHost);
        m_port = server.serverPort();
        m_ready.release();
        exec();
    }

private:
    class Server : public QTcpServer
    {
    public:
        explicit Server(EndlessPeer *peer) : m_peer(peer) {}

    protected:
        void incomingConnection(qintptr descriptor) override
        {
            auto *socket = new QSslSocket(this);
            socket->setSocketDescriptor(descriptor);
            m_peer->serve(socket);
        }

    private:
        EndlessPeer *m_peer;
    };

    QByteArray opening() const
    {
        switch (m_shape) {
        case Shape::Body:
        case Shape::ChunkSize:
            return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n";
        case Shape::Headers:
            return "HTTP/1.1 200 OK\r\n";
        case Shape::StatusLine:
        case Shape::Trickle:
            return "HTTP/1.1 200 ";
        }
        return QByteArray();
    }

    QByteArray filler() const
    {
        switch (m_shape) {
        case Shape::Body:
            return QByteArray::number(kChunkBytes, 16) + "\r\n" + QByteArray(kChunkBytes, 'x') + "\r\n";
        case Shape::Headers:
            return QByteArray("X-Filler: abcdefghij\r\n").repeated(kChunkBytes / 22);
        case Shape::ChunkSize:
            return QByteArray(kChunkBytes, '0');
        case Shape::StatusLine:
            return QByteArray(kChunkBytes, 's');
        case Shape::Trickle:
            return QByteArray(16, 't');
        }
        return QByteArray();
    }

    void serve(QSslSocket *socket)
    {
        if (m_tls.isValid()) {
            QFile certificate(m_tls.serverCertificate);
            QFile key(m_tls.serverKey);
            certificate.open(QIODevice::ReadOnly);
            key.open(QIODevice::ReadOnly);
            socket->setLocalCertificate(QSslCertificate(certificate.readAll()));
            socket->setPrivateKey(QSslKey(key.readAll(), QSsl::Ec));
            socket->setPeerVerifyMode(QSslSocket::VerifyNone);
            socket->startServerEncryption();
        }
        auto request = std::make_shared<QByteArray>();
        auto left = std::make_shared<qint64>(m_shape == Shape::Body ? kAnswerBytes : -2);
        const QByteArray more = filler();
        auto *trickle = new QTimer(socket);
        auto answering = std::make_shared<bool>(false);
        const auto topUp = [this, socket, left, more, answering] {
            if (!*answering || m_shape == Shape::Trickle || !socket->isOpen())
                return;
            while (*left != 0 && *left != -1 &&
                   socket->bytesToWrite() + socket->encryptedBytesToWrite() < kQueuedBytes) {
                socket->write(more);
                if (*left > 0)
                    *left = std::max<qint64>(0, *left - kChunkBytes);
            }
            if (*left == 0 && socket->bytesToWrite() == 0) {
                socket->write("0\r\n\r\n");
                *left = -1;
            }
        };
        connect(trickle, &QTimer::timeout, socket, [socket, more] { socket->write(more); });
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, request, topUp, trickle, answering] {
            *request += socket->readAll();
            if (*answering || !request->contains("\r\n\r\n"))
                return;
            *answering = true;
            socket->write(opening());
            if (m_shape == Shape::Trickle)
                trickle->start(kTrickleMs);
            topUp();
        });
        connect(socket, &QSslSocket::bytesWritten, socket, [this, topUp](qint64 bytes) {
            m_sent += bytes;
            topUp();
        });
        // A TLS socket's queue also drains by what it encrypted going out.
        connect(socket, &QSslSocket::encryptedBytesWritten, socket, topUp);
        connect(socket, &QSslSocket::disconnected, socket, [this, socket, left, trickle] {
            trickle->stop();
            if (*left != -1)
                m_cutOff = true;
            socket->deleteLater();
        });
    }

    const Shape m_shape;
    const TestCaFiles m_tls;
    QSemaphore m_ready;
    quint16 m_port = 0;
    std::atomic<qint64> m_sent{0};
    std::atomic<bool> m_cutOff{false};
};

// Tells, each time it is asked, whether a whole kQuietWindowMs has passed since its last figures in which the
// process spent and grew almost nothing; starts a new window otherwise.
class QuietWindow
{
public:
    QuietWindow() { restart(); }

    bool passed()
    {
        // Once passed it stays so: QTRY asks again after the loop, and under the sanitizer even the figures'
        // own reading grows the process.
        if (m_passed)
            return true;
        if (m_clock.elapsed() < kQuietWindowMs)
            return false;
        const qint64 cpu = readertest::cpuTimeMs() - m_cpuMs;
        const double growth = readResidentMib() - m_residentMib;
        m_last = QStringLiteral("%1 ms of CPU and %2 MiB more in %3 ms")
                     .arg(cpu)
                     .arg(growth, 0, 'f', 2)
                     .arg(m_clock.elapsed());
        // Which threads spent it, so a failure names what kept working.
        const QMap<QString, qint64> threads = readertest::threadCpuTimesMs();
        for (auto thread = threads.cbegin(); thread != threads.cend(); ++thread) {
            const qint64 spent = thread.value() - m_threadMs.value(thread.key());
            if (spent > 0)
                m_last += QStringLiteral("; %1: %2 ms").arg(thread.key()).arg(spent);
        }
        m_passed = cpu <= kQuietCpuMs && growth <= kQuietGrowthMib;
        if (m_passed)
            return true;
        restart();
        return false;
    }
    // The figures of the last window, for a failure's message.
    QString last() const { return m_last; }

private:
    void restart()
    {
        m_cpuMs = readertest::cpuTimeMs();
        m_threadMs = readertest::threadCpuTimesMs();
        m_residentMib = readResidentMib();
        m_clock.start();
    }

    QElapsedTimer m_clock;
    qint64 m_cpuMs = 0;
    QMap<QString, qint64> m_threadMs;
    double m_residentMib = 0;
    bool m_passed = false;
    QString m_last;
};

QString requestError(const QString &cause)
{
    return QStringLiteral("The request has an error, the error message:") + cause;
}

} // namespace

Q_DECLARE_METATYPE(Shape)

class AnswerCapTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exchangeEndsOnceItsAnswerPassesTheCap_data();
    void exchangeEndsOnceItsAnswerPassesTheCap();
    void callOverItsCapFailsWithItsMessage_data();
    void callOverItsCapFailsWithItsMessage();
    void endlessAnswerEndsByItsBoundsAndLeavesNothing_data();
    void endlessAnswerEndsByItsBoundsAndLeavesNothing();

private:
    QTemporaryDir m_caDir;
    TestCaFiles m_ca;
    std::unique_ptr<readertest::TestRoot> m_root;
};

void AnswerCapTest::initTestCase()
{
    m_ca = makeTestCa(m_caDir.filePath(QStringLiteral("ca")));
    QVERIFY(m_ca.isValid());
    m_root = std::make_unique<readertest::TestRoot>();
    QVERIFY(readertest::readCloudTrustStore());
    m_root.reset();
}

void AnswerCapTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::Up);
    g_netOK.store(1);
    writeSettingInt(QLatin1String(settingskeys::kTopInitPemzoTimeoutMs), kDeadlineMs);
    writeSettingString(QLatin1String(settingskeys::kTopInitPemzoCaFile), m_ca.caCertificate);
}

void AnswerCapTest::cleanup()
{
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::System);
    g_netOK.store(0);
    m_root.reset();
}

void AnswerCapTest::exchangeEndsOnceItsAnswerPassesTheCap_data()
{
    QTest::addColumn<bool>("post");
    QTest::addColumn<qint64>("cap");
    for (const bool post : {false, true}) {
        const char *method = post ? "POST" : "GET";
        QTest::addRow("%s, one byte", method) << post << qint64(1);
        QTest::addRow("%s, within one read", method) << post << qint64(kChunkBytes / 2 + 3);
        QTest::addRow("%s, the calls' cap", method) << post << qint64(cloudapi::kMaxAnswerBytes);
    }
}

// The answer is refused within what its cap allows and one read, and the peer is cut off long before its end.
void AnswerCapTest::exchangeEndsOnceItsAnswerPassesTheCap()
{
    QFETCH(bool, post);
    QFETCH(qint64, cap);
    EndlessPeer peer(Shape::Body);
    QVERIFY(peer.port() != 0);
    HttpExchange::Request request;
    request.method = post ? "POST" : "GET";
    request.url = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(peer.port()));
    request.hasBody = post;
    request.body = "{}";
    request.maxBody = cap;
    request.deadline = QDeadlineTimer(kDeadlineMs);
    HttpExchange exchange;
    const HttpExchange::Result result = exchange.run(request);

    QCOMPARE(int(result.outcome), int(HttpExchange::Outcome::Refused));
    QCOMPARE(int(result.failure), int(HttpAnswer::Failure::OverCap));
    QCOMPARE(result.status, 0);
    QCOMPARE(result.body, QByteArray());
    const qint64 allowed = HttpAnswer::kMaxHeadBytes + cap + cap / HttpAnswer::kFramingShare;
    QVERIFY2(result.answerBytes <= allowed + HttpExchange::kReadBytes, qPrintable(QString::number(result.answerBytes)));
    QTRY_VERIFY_WITH_TIMEOUT(peer.cutOff(), kDeadlineMs);
    QVERIFY2(peer.sent() < kAnswerBytes, qPrintable(QString::number(peer.sent())));
}

void AnswerCapTest::callOverItsCapFailsWithItsMessage_data()
{
    QTest::addColumn<bool>("post");
    QTest::newRow("GET") << false;
    QTest::newRow("POST") << true;
}

void AnswerCapTest::callOverItsCapFailsWithItsMessage()
{
    QFETCH(bool, post);
    EndlessPeer peer(Shape::Body);
    QVERIFY(peer.port() != 0);
    g_httpUrl = QStringLiteral("http://127.0.0.1:%1/api/v2/TestRecords").arg(peer.port());
    http_pemzo client;
    QString message;
    int out = -7;
    int status = -1;
    const QByteArray answer = post ? client.Post("{}", status, message, out, http_pemzo::kPostBearerJson)
                                   : client.Get(QString(), message, out, http_pemzo::kGetStatus);
    QCOMPARE(answer, QByteArray());
    QCOMPARE(message, requestError(QStringLiteral("the answer is larger than 1048576 bytes")));
    // The answer's head said 200, but a refused answer is no answer.
    QCOMPARE(out, post ? -7 : 0);
    QCOMPARE(status, -1);
    QTRY_VERIFY_WITH_TIMEOUT(peer.cutOff(), kDeadlineMs);
    QVERIFY2(peer.sent() < kAnswerBytes, qPrintable(QString::number(peer.sent())));
}

void AnswerCapTest::endlessAnswerEndsByItsBoundsAndLeavesNothing_data()
{
    QTest::addColumn<bool>("tls");
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<bool>("post");
    QTest::addColumn<QString>("message");
    const QString head = requestError(QStringLiteral("the answer's head is longer than 16384 bytes"));
    const struct
    {
        const char *name;
        Shape shape;
        QString message;
    } shapes[] = {
        {"body", Shape::Body, requestError(QStringLiteral("the answer is larger than 1048576 bytes"))},
        {"status line", Shape::StatusLine, head},
        {"header lines", Shape::Headers, head},
        {"chunk-size line", Shape::ChunkSize, requestError(QStringLiteral("the answer is not valid HTTP"))},
        {"trickling status line", Shape::Trickle, QStringLiteral("The response timed out, please try again!")},
    };
    for (const bool tls : {false, true}) {
        for (const auto &shape : shapes) {
            for (const bool post : {false, true})
                QTest::addRow("%s, %s, %s", tls ? "TLS" : "plain", shape.name, post ? "POST" : "GET")
                    << tls << shape.shape << post << shape.message;
        }
    }
}

void AnswerCapTest::endlessAnswerEndsByItsBoundsAndLeavesNothing()
{
    QFETCH(bool, tls);
    QFETCH(Shape, shape);
    QFETCH(bool, post);
    QFETCH(QString, message);
    // A shape that ends by a cap gets all the time the loopback needs to bring it there on a loaded machine; a
    // trickle, which reaches no cap, ends by a short time-out.
    const bool byTime = shape == Shape::Trickle;
    writeSettingInt(QLatin1String(settingskeys::kTopInitPemzoTimeoutMs), byTime ? kTimeoutMs : kDeadlineMs);
    EndlessPeer peer(shape, tls ? m_ca : TestCaFiles());
    QVERIFY(peer.port() != 0);
    const QStringList threads = readertest::threadNames();
    g_httpUrl = QStringLiteral("%1://127.0.0.1:%2/api/v2/TestRecords").arg(tls ? "https" : "http").arg(peer.port());
    http_pemzo client;
    QString got;
    int out = -7;
    int status = -1;
    QElapsedTimer clock;
    clock.start();
    const QByteArray answer = post ? client.Post("{}", status, got, out, http_pemzo::kPostBearerJson)
                                   : client.Get(QString(), got, out, http_pemzo::kGetStatus);
    const qint64 took = clock.elapsed();
    QCOMPARE(got, message);
    if (byTime)
        QVERIFY2(took <= kTimeoutMs + kLateMs, qPrintable(QString::number(took)));
    QCOMPARE(answer, QByteArray());
    QCOMPARE(out, post ? -7 : 0);
    QCOMPARE(status, -1);

    QTRY_VERIFY_WITH_TIMEOUT(peer.cutOff(), kDeadlineMs);
    // No more than before: the last row's peer thread, ended but not yet gone, may still have been counted then.
    QTRY_VERIFY2_WITH_TIMEOUT(readertest::threadNames().size() <= threads.size(),
                              qPrintable(readertest::threadNames().join(QLatin1String(", "))), kDeadlineMs);
    QuietWindow quiet;
    QTRY_VERIFY2_WITH_TIMEOUT(quiet.passed(), qPrintable(quiet.last()), 20 * kQuietWindowMs);
}

READER_CORE_TEST_MAIN(AnswerCapTest)
#include "tst_answercap.moc"
