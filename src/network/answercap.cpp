#include "answercap.h"

#include "http_pemzo.h"

#include <QDebug>
#include <QNetworkReply>
#include <QNetworkRequest>

AnswerCap::AnswerCap(QNetworkReply *reply, qint64 maxBytes) : m_reply(reply), m_maxBytes(maxBytes)
{
    // The framework stops taking bytes off the socket while the read buffer is full, and goes on once a
    // read has emptied it. Its network thread hears of the size only once the request has started there,
    // which for a request with a body happens from this thread's event queue after this: so the size is set
    // from that queue, behind the start, and again with the answer's headers in case the start waited longer.
    QMetaObject::invokeMethod(
        reply, [reply] { reply->setReadBufferSize(kReadBufferBytes); }, Qt::QueuedConnection);
    m_announced = QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this] {
        m_reply->setReadBufferSize(kReadBufferBytes);
        const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > m_maxBytes)
            refuse(announced);
    });
    m_received = QObject::connect(reply, &QNetworkReply::readyRead, reply, [this] { takeIn(); });
}

AnswerCap::~AnswerCap()
{
    QObject::disconnect(m_announced);
    QObject::disconnect(m_received);
}

QString AnswerCap::cause() const
{
    return http_pemzo::tr("the answer is larger than %1 bytes").arg(m_maxBytes);
}

QByteArray AnswerCap::take()
{
    takeIn();
    QByteArray answer;
    answer.swap(m_answer);
    return answer;
}

void AnswerCap::takeIn()
{
    if (m_exceeded)
        return;
    const QByteArray read = m_reply->readAll();
    if (m_answer.size() + read.size() > m_maxBytes)
        refuse(m_answer.size() + read.size());
    else
        m_answer += read;
}

void AnswerCap::refuse(qint64 bytes)
{
    if (m_exceeded)
        return;
    m_exceeded = true;
    m_answer = QByteArray();
    qWarning().noquote() << QStringLiteral("answer refused at %1 bytes, over its cap of %2").arg(bytes).arg(m_maxBytes);
    m_reply->abort();
}
