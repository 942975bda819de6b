// The framework road's answer cap against a loopback peer that streams a chunked answer without a length as fast
// as the loopback takes it: the reply ends once the cap is passed, having held no more than the cap and one
// read, and the call fails with its transport-error message.
#include "testroot.h"

#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "network/answercap.h"
#include "network/http_pemzo.h"
#include "platform/networkprobe.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

using platform::NetworkProbe;

namespace {

constexpr int kDeadlineMs = 60000;
// Many times any cap here, and more than the loopback's socket buffers hold.
constexpr qint64 kAnswerBytes = 64 * qint64(cloudapi::kMaxAnswerBytes);
constexpr int kChunkBytes = 16 * 1024;
// The most the peer keeps queued in its socket: enough that the loopback never waits on it.
constexpr qint64 kQueuedBytes = 8 * kChunkBytes;

// An HTTP peer in a thread of its own: every request is answered 200 with a chunked body of `answerBytes`
// bytes and no Content-Length, written as fast as the connection takes it.
class StreamingPeer : public QThread
{
public:
    explicit StreamingPeer(qint64 answerBytes) : m_answerBytes(answerBytes)
    {
        start();
        m_ready.acquire();
    }
    ~StreamingPeer() override
    {
        quit();
        wait();
    }

    quint16 port() const { return m_port; }
    // Body bytes the connection took from the peer so far.
    qint64 sent() const { return m_sent.load(); }
    // The client closed the connection before the whole answer was sent.
    bool cutOff() const { return m_cutOff.load(); }

protected:
    void run() override
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        m_port = server.serverPort();
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
            while (QTcpSocket *socket = server.nextPendingConnection())
                serve(socket);
        });
        m_ready.release();
        exec();
    }

private:
    void serve(QTcpSocket *socket)
    {
        auto request = std::make_shared<QByteArray>();
        auto left = std::make_shared<qint64>(m_answerBytes);
        const QByteArray chunk = QByteArray::number(kChunkBytes, 16) + "\r\n" + QByteArray(kChunkBytes, 'x') + "\r\n";
        const auto topUp = [this, socket, left, chunk] {
            while (*left > 0 && socket->bytesToWrite() < kQueuedBytes) {
                socket->write(chunk);
                *left -= kChunkBytes;
            }
            if (*left <= 0 && socket->bytesToWrite() == 0 && socket->isOpen()) {
                socket->write("0\r\n\r\n");
                *left = -1;
            }
        };
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, request, topUp] {
            const bool started = request->contains("\r\n\r\n");
            *request += socket->readAll();
            if (!started && request->contains("\r\n\r\n")) {
                socket->write(
                    "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n");
                topUp();
            }
        });
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, topUp](qint64 bytes) {
            m_sent += bytes;
            topUp();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket, left] {
            if (*left >= 0)
                m_cutOff = true;
            socket->deleteLater();
        });
    }

    const qint64 m_answerBytes;
    QSemaphore m_ready;
    quint16 m_port = 0;
    std::atomic<qint64> m_sent{0};
    std::atomic<bool> m_cutOff{false};
};

} // namespace

class AnswerCapTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void replyEndsOnceItsAnswerPassesTheCap_data();
    void replyEndsOnceItsAnswerPassesTheCap();
    void callOverItsCapFailsWithItsMessage_data();
    void callOverItsCapFailsWithItsMessage();

private:
    std::unique_ptr<readertest::TestRoot> m_root;
};

void AnswerCapTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::Up);
    g_netOK.store(1);
    writeSettingInt(QLatin1String(settingskeys::kTopInitPemzoTimeoutMs), kDeadlineMs);
}

void AnswerCapTest::cleanup()
{
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::System);
    g_netOK.store(0);
    m_root.reset();
}

void AnswerCapTest::replyEndsOnceItsAnswerPassesTheCap_data()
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

void AnswerCapTest::replyEndsOnceItsAnswerPassesTheCap()
{
    QFETCH(bool, post);
    QFETCH(qint64, cap);
    StreamingPeer peer(kAnswerBytes);
    QVERIFY(peer.port() != 0);
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(peer.port())));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = post ? manager.post(request, QByteArray("{}")) : manager.get(request);
    // What is held as each read arrives, before the cap takes it in: its answer so far and the read.
    struct Read
    {
        qint64 kept;
        qint64 arriving;
    };
    QList<Read> reads;
    std::unique_ptr<AnswerCap> answerCap;
    connect(reply, &QNetworkReply::readyRead, reply, [reply, &reads, &answerCap] {
        reads.append({answerCap->held(), reply->bytesAvailable()});
    });
    answerCap = std::make_unique<AnswerCap>(reply, cap);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QElapsedTimer waited;
    waited.start();
    while (finished.isEmpty() && waited.elapsed() < kDeadlineMs)
        finished.wait(1000);
    QCOMPARE(finished.size(), 1);

    QVERIFY(answerCap->exceeded());
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
    QCOMPARE(answerCap->held(), 0);
    QVERIFY(!reads.isEmpty());
    // The cap never kept more than itself, no read brought more than the reply's buffer, and the read that
    // passed the cap was the last.
    for (int i = 0; i < reads.size(); ++i) {
        const QString where = QStringLiteral("read %1 of %2: %3 kept, %4 arriving")
                                  .arg(i + 1)
                                  .arg(reads.size())
                                  .arg(reads[i].kept)
                                  .arg(reads[i].arriving);
        QVERIFY2(reads[i].kept <= cap, qPrintable(where));
        QVERIFY2(reads[i].arriving <= AnswerCap::kReadBufferBytes, qPrintable(where));
        QVERIFY2((reads[i].kept + reads[i].arriving > cap) == (i + 1 == reads.size()), qPrintable(where));
    }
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
    StreamingPeer peer(kAnswerBytes);
    QVERIFY(peer.port() != 0);
    g_httpUrl = QStringLiteral("http://127.0.0.1:%1/api/v2/TestRecords").arg(peer.port());
    http_pemzo client;
    QString message;
    int out = 0;
    int status = -1;
    const QByteArray answer = post ? client.Post("{}", status, message, out, http_pemzo::kPostBearerJson)
                                   : client.Get(QString(), message, out, http_pemzo::kGetPlain);
    QCOMPARE(answer, QByteArray());
    QCOMPARE(message, QStringLiteral("The request has an error, the error message:the answer is larger than "
                                     "1048576 bytes"));
    QCOMPARE(out, 0);
    if (post)
        QCOMPARE(status, 200);
    QTRY_VERIFY_WITH_TIMEOUT(peer.cutOff(), kDeadlineMs);
    QVERIFY2(peer.sent() < kAnswerBytes, qPrintable(QString::number(peer.sent())));
}

READER_CORE_TEST_MAIN(AnswerCapTest)
#include "tst_answercap.moc"
