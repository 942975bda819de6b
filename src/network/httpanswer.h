#pragma once

#include <QByteArray>

// One HTTP/1.1 answer taken in as its bytes arrive, bounded from its first byte: the heads (interim 1xx heads
// and the final one together) within kMaxHeadBytes, a chunk-size line within kMaxChunkLineBytes, the trailer
// within kMaxHeadBytes, the body within maxBody, and every byte the answer takes, head and chunk framing
// included, within kMaxHeadBytes + maxBody + maxBody / kFramingShare. The body ends by its Content-Length, by
// its chunked end or, with neither and where the stream's end can be trusted, by the end of the stream. A body is
// taken as sent: a transfer coding other than chunked or a content coding is refused, not undone. It only reads
// bytes handed to it (no I/O); one thread at a time.
class HttpAnswer
{
public:
    static constexpr int kMaxHeadBytes = 16 * 1024;
    static constexpr int kMaxChunkLineBytes = 1024;
    static constexpr qint64 kFramingShare = 8;

    enum class State
    {
        Head,
        Body,
        Complete,
        Failed,
    };
    enum class Failure
    {
        None,
        OverCap,     // the body, or all bytes taken, beyond what maxBody allows
        HeadTooLong, // no head end within kMaxHeadBytes
        NotHttp,     // a status line, field, length or chunk framing out of form
        Unframed,    // a body with neither Content-Length nor chunked framing where the stream's end cannot end it
        Encoded,     // a body in a coding the reader does not undo (coding() names it)
    };
    // What may end a body that states no length.
    enum class BodyEnd
    {
        // The end of the stream, as HTTP/1.x has it: a plain TCP close is the peer's own.
        StreamEnd,
        // Nothing: over TLS a TCP close that cuts the session reaches the socket as its TLS close does, so a body
        // must be framed to be known whole.
        FramingOnly,
    };

    explicit HttpAnswer(qint64 maxBody, BodyEnd bodyEnd = BodyEnd::StreamEnd);

    // Takes in the next bytes of the stream. Bytes after a complete answer are not taken; nothing is once the
    // answer failed. Returns the bytes taken.
    qint64 feed(const char *data, qint64 size);
    // The stream ended: a body without a length is complete (with BodyEnd::FramingOnly there is none, its head was
    // refused); an answer cut anywhere else stays as it was.
    void finish();

    State state() const { return m_state; }
    Failure failure() const { return m_failure; }
    // The final head's status and reason phrase; 0 and empty before it.
    int status() const { return m_status; }
    const QByteArray &reason() const { return m_reason; }
    // The Transfer-Encoding or Content-Encoding value of an answer refused as Encoded, as sent.
    const QByteArray &coding() const { return m_coding; }
    // Bytes held for the answer: the body so far and an unfinished line.
    qint64 held() const { return m_body.size() + m_line.size(); }
    // The body of a complete answer.
    QByteArray takeBody();

    // The name (lower case) and value (trimmed) of one head line "name: value"; false without a colon. The
    // module socket's reader takes its fields with it too.
    static bool splitField(const QByteArray &line, QByteArray &name, QByteArray &value);

private:
    enum class Step
    {
        StatusLine,
        Field,
        ChunkSize,
        ChunkData,
        ChunkEnd,
        Trailer,
        Length,
        UntilClose,
    };

    // Adds to m_line up to its end within the step's line bound; true with a whole line (its end and "\r" cut
    // off) in m_line and its bytes in m_lineBytes.
    bool takeLine(const char *data, qint64 size, qint64 &at);
    // The step's use of the whole line in m_line, which it then empties.
    void takeWholeLine();
    void takeStatusLine();
    void takeField();
    void endHead();
    void takeChunkSize();
    // Adds body bytes up to `left`; true once none are left.
    bool takeBodyBytes(const char *data, qint64 size, qint64 &at, qint64 &left);
    void fail(Failure failure);

    const qint64 m_maxBody;
    const qint64 m_maxTaken;
    const BodyEnd m_bodyEnd;
    State m_state = State::Head;
    Failure m_failure = Failure::None;
    Step m_step = Step::StatusLine;
    qint64 m_taken = 0;
    int m_headBytes = 0;
    int m_trailerBytes = 0;
    QByteArray m_line;
    int m_lineBytes = 0;
    QByteArray m_body;
    int m_status = 0;
    QByteArray m_reason;
    qint64 m_length = -1; // the final head's Content-Length
    bool m_chunked = false;
    QByteArray m_transferCodings; // the final head's Transfer-Encoding values, joined
    QByteArray m_contentCoding;   // the final head's first Content-Encoding value other than identity
    QByteArray m_coding;          // the one refused
    qint64 m_left = 0;            // of the Content-Length or the current chunk
};
