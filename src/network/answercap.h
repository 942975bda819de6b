#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QString>

class QNetworkReply;

// Takes a reply's answer in as it comes, and ends the reply as a transport error once the answer announces
// (Content-Length) or brings more than maxBytes. The reply's read buffer is bounded and emptied at each
// readyRead, so however fast an answer without a length comes, no more than the cap and one read's worth of
// it is held. For the length of a request's wait, in the reply's thread; nothing else reads the reply.
class AnswerCap
{
public:
    // The most the reply buffers before its bytes are taken in: one read's worth.
    static constexpr qint64 kReadBufferBytes = 64 * 1024;

    AnswerCap(QNetworkReply *reply, qint64 maxBytes);
    ~AnswerCap();
    AnswerCap(const AnswerCap &) = delete;
    AnswerCap &operator=(const AnswerCap &) = delete;

    bool exceeded() const { return m_exceeded; }
    // Why the reply ended, for the call's transport-error message.
    QString cause() const;
    // Bytes of the answer taken in so far; none once it passed the cap.
    qint64 held() const { return m_answer.size(); }
    // The answer of a finished reply; empty once it passed the cap.
    QByteArray take();

private:
    void takeIn();
    void refuse(qint64 bytes);

    QNetworkReply *m_reply;
    qint64 m_maxBytes;
    QByteArray m_answer;
    bool m_exceeded = false;
    QMetaObject::Connection m_announced;
    QMetaObject::Connection m_received;
};
