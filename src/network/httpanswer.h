#pragma once

#include <QByteArray>

// One HTTP/1.1 answer taken in as its bytes arrive, bounded from its first byte: the heads (interim 1xx heads
// and the final one together) within kMaxHeadBytes, a chunk-size line within kMaxChunkLineBytes, the trailer
// within kMaxHeadBytes, the body within maxBody, and every byte the answer takes, head and chunk framing
// included, within kMaxHeadBytes + maxBody + maxBody / kFramingShare. The body ends by its Content-Length, by
// its chunked end or, with neither, by the end of the stream. It only reads bytes handed to it (no I/O); one
// thread at a time.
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
    };

    explicit HttpAnswer(qint64 maxBody);

    // Takes in the next bytes of the stream. Bytes after a complete answer are not taken; nothing is once the
    // answer failed. Returns the bytes taken.
    qint64 feed(const char *data, qint64 size);
    // The stream ended: a body without a length is complete; an answer cut anywhere else stays as it was.
    void finish();

    State state() const { return m_state; }
    Failure failure() const { return m_failure; }
    // The final head's status and reason phrase; 0 and empty before it.
    int status() const { return m_status; }
    const QByteArray &reason() const { return m_reason; }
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
    qint64 m_left = 0; // of the Content-Length or the current chunk
};
