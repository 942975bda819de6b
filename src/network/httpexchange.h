#pragma once

#include "httpanswer.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

// One HTTP/1.1 request and its answer on the framework road: a socket of its own (TLS for an https address,
// checked with the request's configuration), the request written whole, the answer read through HttpAnswer, and
// the connection closed. The exchange runs in the calling thread, in a nested event loop that ends at the answer,
// a transport error, stop() or the deadline, whichever comes first; no thread, socket or buffer of it outlives
// run(), so an endless or stalled answer costs nothing once the call is over. One run per object.
class HttpExchange : public QObject
{
    Q_OBJECT

public:
    // The most taken off the socket at a time.
    static constexpr qint64 kReadBytes = 64 * 1024;

    struct Request
    {
        QByteArray method;
        QUrl url;
        // Besides Host, Connection and, with a body, Content-Length, which the exchange writes.
        QList<QPair<QByteArray, QByteArray>> headers;
        void addHeader(const QByteArray &name, const QByteArray &value) { headers.append(qMakePair(name, value)); }
        QByteArray body;
        bool hasBody = false;
        QSslConfiguration tls;
        qint64 maxBody = 0;
        // Ends the whole exchange, look-up and handshake included (none when forever).
        QDeadlineTimer deadline;
    };
    enum class Outcome
    {
        Answered,   // a whole answer: status, reason and body
        TimedOut,   // the deadline passed first
        Stopped,    // stop() came first
        Refused,    // the answer broke its bounds or form (HttpAnswer's failure)
        BadAddress, // no http or https address
        SocketError // connection, TLS or a cut answer: the socket's own text
    };
    struct Result
    {
        Outcome outcome = Outcome::TimedOut;
        int status = 0;
        QByteArray reason;
        QByteArray body;
        HttpAnswer::Failure failure = HttpAnswer::Failure::None;
        QByteArray coding; // of an answer refused as HttpAnswer::Failure::Encoded
        QString socketError;
        qint64 answerBytes = 0; // taken off the socket
    };

    explicit HttpExchange(QObject *parent = nullptr);

    Result run(const Request &request);

public slots:
    // Ends a running exchange at once (queued from another thread, it ends it once the loop sees it).
    void stop();

signals:
    void stopRequested();

private:
    bool m_stopped = false;
};
