/*
 * Reads an HTTP/1.x answer piece by piece from blocks of any size, holding the head, the body and
 * the total to fixed limits. The caller passes each block to feed, calls finish when the
 * connection closes, and fetches the body once the state is Complete. Inside, the current step
 * decides whether the next bytes are gathered as a line or copied as body data, and the end of the
 * head picks how the body is framed. The first failure is final: it drops what was gathered and
 * stops further reading.
 */
#include "httpanswer.h"

#include <QList>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

constexpr int kMaxLengthDigits = 18;    // below 2^63
constexpr int kMaxChunkSizeDigits = 15; // below 2^60
constexpr int kChunkEndBytes = 2;       // "\r\n" after a chunk's data
constexpr int kStatusLineMinBytes = 12; // "HTTP/1.1 200"
constexpr int kVersionBytes = 9;        // "HTTP/1.1 "
constexpr int kFirstStatus = 100;
constexpr int kLastStatus = 599;

// Stricter than Qt's number parsing, which would accept a sign: "+5" and an empty text are refused
// here.
bool allDigits(const QByteArray &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// A negative cap becomes 0. The total limit grants the framing a share of the body cap, so a body
// cut into tiny chunks cannot bring in endless chunk lines. It is computed from m_maxBody, which
// must therefore be declared before it.
HttpAnswer::HttpAnswer(qint64 maxBody, BodyEnd bodyEnd)
    : m_maxBody(std::max<qint64>(0, maxBody)), m_maxTaken(kMaxHeadBytes + m_maxBody + m_maxBody / kFramingShare),
      m_bodyEnd(bodyEnd)
{
}

// Cuts at the first colon only: "Host: a:80" gives "host" and "a:80". The name is lowered so that
// callers can compare it directly.
bool HttpAnswer::splitField(const QByteArray &line, QByteArray &name, QByteArray &value)
{
    const int colon = line.indexOf(':');
    if (colon < 0)
        return false;
    name = line.left(colon).trimmed().toLower();
    value = line.mid(colon + 1).trimmed();
    return true;
}

// Hands the bytes over instead of copying them, so a second call returns an empty array, as does a
// call before the answer is complete.
QByteArray HttpAnswer::takeBody()
{
    QByteArray body;
    if (m_state == State::Complete)
        body.swap(m_body);
    return body;
}

// Keeps the first cause. Callers may still set a step afterwards; feed looks at the state first
// and reads no further.
void HttpAnswer::fail(Failure failure)
{
    if (m_state == State::Failed)
        return;
    m_state = State::Failed;
    m_failure = failure;
    m_line = QByteArray();
    m_body = QByteArray();
}

// Gathers one line, possibly over several feeds, and returns true once its "\n" has come. Until
// then the part so far stays in m_line.
bool HttpAnswer::takeLine(const char *data, qint64 size, qint64 &at)
{
    const bool head = m_step == Step::StatusLine || m_step == Step::Field;
    // Head lines share one budget and trailer lines another, so many short lines are bounded just
    // as one long line is.
    int limit = kMaxChunkLineBytes;
    if (head)
        limit = kMaxHeadBytes - m_headBytes;
    else if (m_step == Step::Trailer)
        limit = kMaxHeadBytes - m_trailerBytes;
    else if (m_step == Step::ChunkEnd)
        limit = kChunkEndBytes;
    // The line may take `limit` bytes with its "\n": no more of an endless line is ever held.
    const qint64 room = std::max<qint64>(0, qint64(limit) - m_line.size());
    const qint64 span = std::min(size - at, room);
    const void *end = std::memchr(data + at, '\n', size_t(span));
    if (!end) {
        m_line.append(data + at, int(span));
        at += span;
        if (m_line.size() >= limit)
            fail(head || m_step == Step::Trailer ? Failure::HeadTooLong : Failure::NotHttp);
        return false;
    }
    const qint64 length = static_cast<const char *>(end) - (data + at);
    m_line.append(data + at, int(length));
    at += length + 1;
    // Counts the bytes as received, before the CR is cut: "ab\r\n" leaves "ab" but costs 4 bytes
    // of the budget.
    m_lineBytes = m_line.size() + 1;
    if (m_line.endsWith('\r'))
        m_line.chop(1);
    return true;
}

void HttpAnswer::takeWholeLine()
{
    // A head line keeps no CR once its end is cut off. A bare CR or a NUL is read one way here and another by a
    // proxy on the way: the way one answer is passed off inside another.
    if ((m_step == Step::StatusLine || m_step == Step::Field || m_step == Step::Trailer) &&
        (m_line.contains('\r') || m_line.contains('\0'))) {
        fail(Failure::NotHttp);
        return;
    }
    switch (m_step) {
    case Step::StatusLine:
        m_headBytes += m_lineBytes;
        takeStatusLine();
        break;
    case Step::Field:
        m_headBytes += m_lineBytes;
        if (m_line.isEmpty())
            endHead();
        else
            takeField();
        break;
    case Step::ChunkSize:
        takeChunkSize();
        break;
    case Step::ChunkEnd:
        // Chunk data must be followed at once by an empty line; anything else means the announced
        // size did not match the data.
        if (!m_line.isEmpty())
            fail(Failure::NotHttp);
        m_step = Step::ChunkSize;
        break;
    case Step::Trailer:
        m_trailerBytes += m_lineBytes;
        if (m_line.isEmpty())
            m_state = State::Complete;
        break;
    case Step::ChunkData:
    case Step::Length:
    case Step::UntilClose:
        break;
    }
    // takeLine appends, so a leftover here would become the start of the next line.
    m_line.clear();
}

void HttpAnswer::takeStatusLine()
{
    const QByteArray &line = m_line;
    // HTTP/1.0 and 1.1 only: a later 1.x might frame its body by rules this reader does not know.
    const bool formed = line.size() >= kStatusLineMinBytes &&
                        (line.startsWith("HTTP/1.1 ") || line.startsWith("HTTP/1.0 ")) &&
                        allDigits(line.mid(kVersionBytes, 3)) &&
                        (line.size() == kStatusLineMinBytes || line[kStatusLineMinBytes] == ' ');
    const int status = formed ? line.mid(kVersionBytes, 3).toInt() : 0;
    if (status < kFirstStatus || status > kLastStatus) {
        fail(Failure::NotHttp);
        return;
    }
    m_status = status;
    // "HTTP/1.1 200 OK" has its space at index 12, so the reason starts at 13; a line of just 12
    // bytes gives an empty reason.
    m_reason = line.mid(kStatusLineMinBytes + 1);
    // An interim head may have set these fields; they must not frame the final answer's body.
    m_length = -1;
    m_chunked = false;
    m_transferCodings.clear();
    m_contentCoding.clear();
    m_step = Step::Field;
}

void HttpAnswer::takeField()
{
    QByteArray name;
    QByteArray value;
    // A folded line (leading white space) continues the one before: no answer of ours needs it.
    if (m_line.startsWith(' ') || m_line.startsWith('\t') || !splitField(m_line, name, value) || name.isEmpty() ||
        name.contains(' ') || name.contains('\t')) {
        fail(Failure::NotHttp);
        return;
    }
    if (name == "content-length") {
        // Repeated lengths must agree, within one field or across several: "5, 5" is read as 5,
        // while "5, 6" fails.
        for (const QByteArray &item : value.split(',')) {
            const QByteArray digits = item.trimmed();
            if (!allDigits(digits) || digits.size() > kMaxLengthDigits ||
                (m_length >= 0 && digits.toLongLong() != m_length)) {
                fail(Failure::NotHttp);
                return;
            }
            m_length = digits.toLongLong();
        }
    } else if (name == "transfer-encoding") {
        if (value.isEmpty()) {
            fail(Failure::NotHttp);
            return;
        }
        // Repeated fields are joined in order: "gzip" followed by "chunked" becomes "gzip,
        // chunked", which endHead then refuses as a coding it cannot undo.
        m_transferCodings += (m_transferCodings.isEmpty() ? "" : ", ") + value;
        m_chunked = true;
    } else if (name == "content-encoding") {
        // The request asks for identity; an answer coded all the same would be passed on as its coded bytes.
        for (const QByteArray &item : value.split(',')) {
            const QByteArray coding = item.trimmed().toLower();
            if (!coding.isEmpty() && coding != "identity" && m_contentCoding.isEmpty())
                m_contentCoding = value;
        }
    }
}

// The order of the tests is the rule. A 204 or 304 has no body whatever its fields say, so a 304
// with a length of 50 completes at once instead of waiting for 50 bytes. Chunked framing comes
// before a length, and a length over the cap fails before any body byte is read.
void HttpAnswer::endHead()
{
    constexpr int kSwitchingProtocols = 101;
    constexpr int kNoContent = 204;
    constexpr int kNotModified = 304;
    if (m_status < 200) {
        // An interim head; the final one follows within the same head budget. Nothing asks to switch protocols.
        if (m_status == kSwitchingProtocols)
            fail(Failure::NotHttp);
        m_step = Step::StatusLine;
        return;
    }
    m_state = State::Body;
    if (m_status == kNoContent || m_status == kNotModified) {
        m_state = State::Complete;
    } else if (m_chunked && m_transferCodings.toLower() != "chunked") {
        // Only chunked alone is read: a coding beside it would have to be undone first.
        m_coding = m_transferCodings;
        fail(Failure::Encoded);
    } else if (!m_contentCoding.isEmpty()) {
        m_coding = m_contentCoding;
        fail(Failure::Encoded);
    } else if (m_chunked) {
        m_step = Step::ChunkSize;
    } else if (m_length > m_maxBody) {
        fail(Failure::OverCap);
    } else if (m_length >= 0) {
        m_left = m_length;
        m_step = Step::Length;
        // A zero length must complete here, as no further byte may come to trigger it in feed.
        if (m_left == 0)
            m_state = State::Complete;
    } else if (m_bodyEnd == BodyEnd::FramingOnly) {
        fail(Failure::Unframed);
    } else {
        m_step = Step::UntilClose;
    }
}

void HttpAnswer::takeChunkSize()
{
    int digits = 0;
    while (digits < m_line.size() && std::isxdigit(static_cast<unsigned char>(m_line[digits])))
        ++digits;
    // An overlong number may fail to convert, but its digit count is refused below before the
    // value is used. "1a;x" gives 26, and the extension after the semicolon is ignored.
    const qint64 size = m_line.left(digits).toLongLong(nullptr, 16);
    const QByteArray rest = m_line.mid(digits).trimmed();
    if (digits == 0 || digits > kMaxChunkSizeDigits || !(rest.isEmpty() || rest.startsWith(';'))) {
        fail(Failure::NotHttp);
        return;
    }
    if (size == 0) {
        m_step = Step::Trailer;
    } else if (size > m_maxBody - m_body.size()) {
        fail(Failure::OverCap);
    } else {
        m_left = size;
        m_step = Step::ChunkData;
    }
}

// Takes what this block offers, up to `left`, and returns true once nothing is left. The cap test
// matters most for a body that runs until the close, whose size was not checked beforehand.
bool HttpAnswer::takeBodyBytes(const char *data, qint64 size, qint64 &at, qint64 &left)
{
    const qint64 count = std::min(size - at, left);
    if (count > m_maxBody - m_body.size()) {
        fail(Failure::OverCap);
        return false;
    }
    m_body.append(data + at, int(count));
    at += count;
    left -= count;
    return left == 0;
}

// Returns the number of bytes used. It can be less than `size`, because reading stops once the
// answer is complete or has failed; the remaining bytes are left to the caller.
qint64 HttpAnswer::feed(const char *data, qint64 size)
{
    qint64 at = 0;
    while (at < size && (m_state == State::Head || m_state == State::Body)) {
        const qint64 from = at;
        switch (m_step) {
        case Step::StatusLine:
        case Step::Field:
        case Step::ChunkSize:
        case Step::ChunkEnd:
        case Step::Trailer:
            if (takeLine(data, size, at))
                takeWholeLine();
            break;
        case Step::ChunkData:
            if (takeBodyBytes(data, size, at, m_left))
                m_step = Step::ChunkEnd;
            break;
        case Step::Length:
            if (takeBodyBytes(data, size, at, m_left))
                m_state = State::Complete;
            break;
        case Step::UntilClose: {
            // The body has no announced end, so the rest of the block serves as the amount and the
            // result is ignored; finish completes the answer.
            qint64 rest = size - at;
            takeBodyBytes(data, size, at, rest);
            break;
        }
        }
        m_taken += at - from;
        if (m_taken > m_maxTaken)
            fail(Failure::OverCap);
    }
    return at;
}

// The close is a valid end only for a body without a length or chunks. A head, counted body or
// chunked body cut short keeps its unfinished state, and takeBody returns nothing for it.
void HttpAnswer::finish()
{
    if (m_state == State::Body && m_step == Step::UntilClose)
        m_state = State::Complete;
}
