/*
 * Runs one HTTP/1.1 request as a blocking call: the request bytes are built up front, a nested
 * event loop carries connect, write and read, and the local state becomes a Result once the loop
 * ends. Received bytes go from the socket through the drain lambda into an HttpAnswer, which
 * decides when the answer is whole or refused. After the two early returns, the ending is settled
 * by the end lambda, whose over flag lets the first outcome win. A stop() that comes before run()
 * is remembered in m_stopped, which nothing here resets.
 */
#include "httpexchange.h"

#include <QEventLoop>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kHttpsPort = 443;
constexpr int kHttpPort = 80;

QByteArray requestHead(const HttpExchange::Request &request)
{
    const QUrl &url = request.url;
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QUrl authority = url;
    authority.setUserInfo(QString());
    QByteArray head = request.method + ' ' + target +
                      " HTTP/1.1\r\nHost: " + authority.authority(QUrl::FullyEncoded).toLatin1() + "\r\n";
    for (const auto &header : request.headers) {
        // A line break in a value (a token comes from outside) would start a line of its own.
        QByteArray value = header.second;
        value.replace('\r', QByteArray()).replace('\n', QByteArray());
        head += header.first + ": " + value + "\r\n";
    }
    head += "Connection: close\r\n";
    // The flag decides, not the size, so an empty body is still announced with Content-Length: 0.
    if (request.hasBody)
        head += "Content-Length: " + QByteArray::number(request.body.size()) + "\r\n";
    return head + "\r\n";
}

} // namespace

HttpExchange::HttpExchange(QObject *parent) : QObject(parent) {}

void HttpExchange::stop()
{
    // The flag serves a stop() that precedes run(), when no loop is connected to hear the signal;
    // the signal ends a loop already running.
    m_stopped = true;
    emit stopRequested();
}

HttpExchange::Result HttpExchange::run(const Request &request)
{
    Result result;
    const QUrl &url = request.url;
    const QString scheme = url.scheme().toLower();
    const bool secure = scheme == QLatin1String("https");
    if (!url.isValid() || url.host().isEmpty() || (!secure && scheme != QLatin1String("http"))) {
        result.outcome = Outcome::BadAddress;
        return result;
    }
    if (m_stopped) {
        result.outcome = Outcome::Stopped;
        return result;
    }
    // Qt reports a TCP close that cuts a TLS session as it reports the TLS close (RemoteHostClosedError both), so
    // over TLS the stream's end cannot end a body.
    HttpAnswer answer(request.maxBody, secure ? HttpAnswer::BodyEnd::FramingOnly : HttpAnswer::BodyEnd::StreamEnd);
    QEventLoop loop;
    QTimer timer;
    QSslSocket socket;
    // The socket holds no more than one read: an answer faster than it is taken waits in the peer's buffers.
    socket.setReadBufferSize(kReadBytes);
    bool over = false;
    // One close can raise both errorOccurred and disconnected, and drain may have ended the run
    // before either; later calls must not replace the first outcome.
    const auto end = [&](Outcome outcome) {
        if (over)
            return;
        over = true;
        result.outcome = outcome;
        loop.quit();
    };
    // Loops until the socket's buffer is empty. answerBytes counts whole reads, including bytes
    // that feed() leaves because the answer was already complete.
    const auto drain = [&] {
        while (!over && socket.bytesAvailable() > 0) {
            const QByteArray read = socket.read(kReadBytes);
            result.answerBytes += read.size();
            answer.feed(read.constData(), read.size());
            if (answer.state() == HttpAnswer::State::Complete)
                end(Outcome::Answered);
            else if (answer.state() == HttpAnswer::State::Failed)
                end(Outcome::Refused);
        }
    };
    const auto ended = [&] {
        // Bytes may still be buffered when the close is reported; they must reach the answer
        // before finish() judges whether it is whole.
        drain();
        // The peer's close ends a body without a length; any other socket error cuts it.
        if (socket.error() == QAbstractSocket::RemoteHostClosedError)
            answer.finish();
        if (answer.state() == HttpAnswer::State::Complete) {
            end(Outcome::Answered);
        } else if (!over) {
            result.socketError = socket.errorString();
            end(Outcome::SocketError);
        }
    };
    const QByteArray sent = requestHead(request) + (request.hasBody ? request.body : QByteArray());
    // Over TLS the request waits for encrypted, as connected comes before the handshake. With loop
    // as the context object, the lambdas are disconnected when it is destroyed, so a later stop()
    // cannot reach locals of this call.
    connect(&socket, secure ? &QSslSocket::encrypted : &QSslSocket::connected, &loop,
            [&socket, &sent] { socket.write(sent); });
    connect(&socket, &QSslSocket::readyRead, &loop, drain);
    connect(&socket, &QAbstractSocket::errorOccurred, &loop, ended);
    connect(&socket, &QAbstractSocket::disconnected, &loop, ended);
    connect(this, &HttpExchange::stopRequested, &loop, [&] { end(Outcome::Stopped); });
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, &loop, [&] { end(Outcome::TimedOut); });
    if (!request.deadline.isForever())
        timer.start(int(std::max<qint64>(0, request.deadline.remainingTime())));

    if (secure) {
        socket.setSslConfiguration(request.tls);
        socket.connectToHostEncrypted(url.host(), quint16(url.port(kHttpsPort)));
    } else {
        socket.connectToHost(url.host(), quint16(url.port(kHttpPort)));
    }
    // A connect that fails at once may already have called end(), and a quit() before exec() is
    // lost, so entering the loop then would wait for nothing.
    if (!over)
        loop.exec();

    // Signals are cut first so that abort() cannot run the ended lambda again.
    socket.disconnect();
    socket.abort();
    if (result.outcome == Outcome::Answered) {
        result.status = answer.status();
        result.reason = answer.reason();
        result.body = answer.takeBody();
    } else if (result.outcome == Outcome::Refused) {
        result.failure = answer.failure();
        result.coding = answer.coding();
    }
    return result;
}
