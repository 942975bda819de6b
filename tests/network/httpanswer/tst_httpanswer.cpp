// The framework road's answer reader on its own: whole answers of each framing, the bounds that end endless or
// oversized ones, answers out of form or in a coding it does not undo, and bodies that must be framed. Every answer
// is read whole, a byte at a time and in odd pieces, with the same outcome.
#include "network/httpanswer.h"
#include "network/httpexchange.h"

#include <QtTest>

#include <algorithm>

// QtTest keeps table cells as QVariant, so the column and QFETCH calls for these enums need them
// declared as metatypes. The macro specialises a template of Qt's own, so it has to stand at
// global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(HttpAnswer::State)
Q_DECLARE_METATYPE(HttpAnswer::Failure)

namespace {

using State = HttpAnswer::State;
using Failure = HttpAnswer::Failure;

// Body cap for the table tests. Rows are built to land on 100 bytes or just past it, so a change
// here means changing their lengths too. The endless-answer test brings its own caps.
constexpr qint64 kCap = 100;
// Sizes the feeds of the endless-answer test, so that they follow the read size HttpExchange
// declares.
constexpr qint64 kReadBytes = HttpExchange::kReadBytes;

// What is left of a reader once readInPieces returns, since the reader itself is local to that
// call.
struct Outcome
{
    State state;
    Failure failure;
    int status;
    QByteArray body;
    // Sum of what feed returned. It falls short of the answer's size when bytes follow a complete
    // answer.
    qint64 taken;
};

// Feeds consecutive slices of the answer to a fresh reader, the last slice being whatever remains:
// 12 bytes in pieces of 7 go in as 7 and 5. Feeding does not stop once the reader is complete or
// failed, so the rows with bytes after the answer also check that later calls take nothing. For a
// non-empty answer, piece must be above zero or the loop would not advance.
Outcome readInPieces(const QByteArray &answer, qint64 maxBody, bool streamEnds, int piece,
                     HttpAnswer::BodyEnd bodyEnd = HttpAnswer::BodyEnd::StreamEnd)
{
    HttpAnswer reader(maxBody, bodyEnd);
    qint64 taken = 0;
    for (int at = 0; at < answer.size(); at += piece)
        taken += reader.feed(answer.constData() + at, std::min<qint64>(piece, answer.size() - at));
    // Without this call a body that runs to the stream's end stays in State::Body, which is how
    // the rows "ended" and "going on" differ.
    if (streamEnds)
        reader.finish();
    const int status = reader.status();
    // A braced list is evaluated left to right, so state and failure are read before takeBody is
    // called.
    return {reader.state(), reader.failure(), status, reader.takeBody(), taken};
}

// Fields must come with their own line ends, since only the blank line is added here. Empty fields
// give a bare status line and the blank line.
QByteArray head(const QByteArray &fields)
{
    return "HTTP/1.1 200 OK\r\n" + fields + "\r\n";
}

} // namespace

// QtTest runs the private slots as tests and pairs a slot with its table by name:
// readsAnswers_data fills the rows for readsAnswers. Renaming one without the other leaves the
// test without its data.
class HttpAnswerTest : public QObject
{
    Q_OBJECT

private slots:
    void readsAnswers_data();
    void readsAnswers();
    void refusesCodings_data();
    void refusesCodings();
    void framedOnlyRefusesBodiesWithoutLength_data();
    void framedOnlyRefusesBodiesWithoutLength();
    void endlessAnswerEndsWithinItsBounds_data();
    void endlessAnswerEndsWithinItsBounds();
};

// Cells are streamed in column order and must have the column's exact type. Plain literals are
// wrapped in QByteArray because QtTest stores a bare string literal as a QString, which would not
// match the column.
void HttpAnswerTest::readsAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("streamEnds");
    QTest::addColumn<State>("state");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // Compared only for rows that expect State::Complete; in the others the 0 is a filler.
    QTest::addColumn<int>("left"); // bytes after the answer, not taken

    const QByteArray chunked = head("Transfer-Encoding: chunked\r\n");
    const QByteArray none;
    // The stream is left open, so the length alone ends the answer: five bytes are body and "XY"
    // stays untaken.
    QTest::newRow("length, bytes after it") << head("Content-Length: 5\r\n") + "helloXY" << false << State::Complete
                                            << Failure::None << 200 << QByteArray("hello") << 2;
    QTest::newRow("bare line feeds") << QByteArray("HTTP/1.1 201 Created\nContent-Length: 2\n\n{}") << false
                                     << State::Complete << Failure::None << 201 << QByteArray("{}") << 0;
    // The trailer and the blank line after it belong to the answer, so only "XY" is left over.
    // Stopping at the 0 chunk would leave more.
    QTest::newRow("chunked, extension and trailer")
        << chunked + "5;name=\"v\"\r\nhello\r\n6\r\n world\r\n0\r\nX-Sum: 1\r\n\r\nXY" << false << State::Complete
        << Failure::None << 200 << QByteArray("hello world") << 2;
    // If the length counted, the reader would still be waiting for 99 bytes and would not be
    // complete.
    QTest::newRow("chunked wins over a length")
        << head("Content-Length: 99\r\nTransfer-Encoding: chunked\r\n") + "2\r\nok\r\n0\r\n\r\n"
        << false << State::Complete << Failure::None << 200 << QByteArray("ok") << 0;
    // The status reported is the final head's 404, not the 100 before it.
    QTest::newRow("interim head first") << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Not Found\r\n"
                                                      "Content-Length: 3\r\n\r\nnot")
                                        << false << State::Complete << Failure::None << 404 << QByteArray("not") << 0;
    // A 204 ends with its head, with neither a length nor the stream's end to say so.
    QTest::newRow("no content") << QByteArray("HTTP/1.1 204 No Content\r\n\r\nXY") << false << State::Complete
                                << Failure::None << 204 << none << 2;
    QTest::newRow("until the end, ended") << QByteArray("HTTP/1.0 200\r\n\r\nabc") << true << State::Complete
                                          << Failure::None << 200 << QByteArray("abc") << 0;
    // Three bytes of body have been fed, yet takeBody gives nothing: a body is not handed out
    // before the answer is complete.
    QTest::newRow("until the end, going on")
        << QByteArray("HTTP/1.0 200\r\n\r\nabc") << false << State::Body << Failure::None << 200 << none << 0;
    // Five of ten bytes came before the end. A cut answer is not a failure to the reader: failure
    // stays None and the state stays Body, so a caller has to test for Complete to tell it from a
    // whole one.
    QTest::newRow("cut in its length") << head("Content-Length: 10\r\n") + "hello" << true << State::Body
                                       << Failure::None << 200 << none << 0;
    // The size is hexadecimal: "a" announces ten bytes and five arrive.
    QTest::newRow("cut in a chunk") << chunked + "a\r\nhello" << true << State::Body << Failure::None << 200 << none
                                    << 0;
    // The status line was whole, so 200 is already known although the head never ended.
    QTest::newRow("cut in the head") << QByteArray("HTTP/1.1 200 OK\r\nContent-Le") << true << State::Head
                                     << Failure::None << 200 << none << 0;

    // The cap is 100 bytes of body.
    QTest::newRow("length at the cap") << head("Content-Length: 100\r\n") + QByteArray(100, 'b') << false
                                       << State::Complete << Failure::None << 200 << QByteArray(100, 'b') << 0;
    // The head is enough to fail: no byte of body is sent.
    QTest::newRow("length over the cap") << head("Content-Length: 101\r\n") << false << State::Failed
                                         << Failure::OverCap << 200 << none << 0;
    // Hex 32 is 50, so two chunks make exactly the 100 bytes allowed.
    QTest::newRow("chunks at the cap") << chunked + "32\r\n" + QByteArray(50, 'c') + "\r\n32\r\n" +
                                              QByteArray(50, 'c') + "\r\n0\r\n\r\n"
                                       << false << State::Complete << Failure::None << 200 << QByteArray(100, 'c') << 0;
    // Hex 33 is 51, and 50 + 51 = 101. The second chunk fails on its size line, before its data
    // comes.
    QTest::newRow("a chunk over the cap") << chunked + "32\r\n" + QByteArray(50, 'c') + "\r\n33\r\n"
                                          << false << State::Failed << Failure::OverCap << 200 << none << 0;
    // No field announces the size here, so the cap can act only on the bytes as they come.
    QTest::newRow("until the end over the cap") << QByteArray("HTTP/1.1 200 OK\r\n\r\n") + QByteArray(101, 'd') << true
                                                << State::Failed << Failure::OverCap << 200 << none << 0;
    // One byte of body to each kilobyte of chunk extension: the framing alone passes what the cap allows.
    const QByteArray padded = "1;" + QByteArray(HttpAnswer::kMaxChunkLineBytes - 5, 'e') + "\r\nx\r\n";
    // A padded size line is kMaxChunkLineBytes - 1 bytes with its line end, so it keeps within the
    // line bound, and twenty of them carry just 20 bytes of body against a cap of 100. That leaves
    // the framing as the only thing to exceed.
    QTest::newRow("framing beyond its share")
        << chunked + padded.repeated(20) << false << State::Failed << Failure::OverCap << 200 << none << 0;

    // Heads at their bound: the status line and one field filling it, then one byte more.
    const QByteArray statusLine = "HTTP/1.1 200 OK\r\n";
    // Taken off the bound are the status line, 2 bytes for the field's line end, 2 for the blank
    // line and 3 for "X: ". The blank line therefore counts towards the head's size.
    const int fill = HttpAnswer::kMaxHeadBytes - statusLine.size() - 2 - 2 - 3;
    // There is no length, so the body runs to the stream's end. Ending the stream at once makes it
    // a complete answer with an empty body.
    QTest::newRow("head at its bound") << statusLine + "X: " + QByteArray(fill, 'h') + "\r\n\r\n"
                                       << true << State::Complete << Failure::None << 200 << none << 0;
    QTest::newRow("head over its bound") << statusLine + "X: " + QByteArray(fill + 1, 'h') + "\r\n\r\n"
                                         << true << State::Failed << Failure::HeadTooLong << 200 << none << 0;
    // One such head is 25 bytes, far too short to fail alone; a thousand make 25000. The bound
    // covers the interim heads together, and the repeat count has to stay large enough to pass it.
    QTest::newRow("interim heads without end") << QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(1000) << false
                                               << State::Failed << Failure::HeadTooLong << 100 << none << 0;

    // Status 0 means that no status line was accepted. Where a later row fails with 200, the
    // status line was good and the fault lies after it.
    QTest::newRow("no status line") << QByteArray("garbage\r\nContent-Length: 1\r\n\r\nx") << false << State::Failed
                                    << Failure::NotHttp << 0 << none << 0;
    QTest::newRow("two-digit status") << QByteArray("HTTP/1.1 20 OK\r\n\r\n") << false << State::Failed
                                      << Failure::NotHttp << 0 << none << 0;
    QTest::newRow("negative length") << head("Content-Length: -5\r\n") << false << State::Failed << Failure::NotHttp
                                     << 200 << none << 0;
    // A list of lengths is refused when its members disagree, rather than one of them being
    // picked.
    QTest::newRow("lengths that differ") << head("Content-Length: 5, 6\r\n") << false << State::Failed
                                         << Failure::NotHttp << 200 << none << 0;
    // The continuation would be a field of its own to a reader that took folded lines.
    QTest::newRow("folded field") << QByteArray("HTTP/1.1 200 OK\r\nX: a\r\n b: c\r\n\r\n") << false << State::Failed
                                  << Failure::NotHttp << 200 << none << 0;
    QTest::newRow("field folded with a tab")
        << QByteArray("HTTP/1.1 200 OK\r\nX: a\r\n\tContent-Length: 5\r\n\r\nhello") << false << State::Failed
        << Failure::NotHttp << 200 << none << 0;
    // Taken for an interim head, it would let the final head after it through.
    QTest::newRow("status below 100")
        << QByteArray("HTTP/1.1 099 Odd\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello") << false
        << State::Failed << Failure::NotHttp << 0 << none << 0;
    QTest::newRow("status 600") << QByteArray("HTTP/1.1 600 Odd\r\nContent-Length: 0\r\n\r\n") << false << State::Failed
                                << Failure::NotHttp << 0 << none << 0;
    QTest::newRow("version 1.2") << QByteArray("HTTP/1.2 200 OK\r\nContent-Length: 0\r\n\r\n") << false << State::Failed
                                 << Failure::NotHttp << 0 << none << 0;
    QTest::newRow("bare CR in the status line") << QByteArray("HTTP/1.1 200 O\rK\r\nContent-Length: 0\r\n\r\n") << false
                                                << State::Failed << Failure::NotHttp << 0 << none << 0;
    // Were the lone CR taken for a line end, the text after it would become a Content-Length
    // field.
    QTest::newRow("bare CR in a field") << head("X: a\rContent-Length: 0\r\n") << false << State::Failed
                                        << Failure::NotHttp << 200 << none << 0;
    // The NUL is added as a char of its own: inside a literal it would end the string when
    // converted to QByteArray.
    QTest::newRow("NUL in a field name") << head(QByteArray("X") + '\0' + "Y: a\r\nContent-Length: 0\r\n") << false
                                         << State::Failed << Failure::NotHttp << 200 << none << 0;
    QTest::newRow("NUL in a field value") << head(QByteArray("X: a") + '\0' + "b\r\nContent-Length: 0\r\n") << false
                                          << State::Failed << Failure::NotHttp << 200 << none << 0;
    QTest::newRow("NUL in the trailer") << chunked + "0\r\nX: a" + '\0' + "b\r\n\r\n"
                                        << false << State::Failed << Failure::NotHttp << 200 << none << 0;
    // Unlike 100, this 1xx is not skipped as an interim head. The status line is accepted, hence
    // 101, and the answer then fails.
    QTest::newRow("switching protocols") << QByteArray("HTTP/1.1 101 Switching\r\n\r\n") << false << State::Failed
                                         << Failure::NotHttp << 101 << none << 0;
    QTest::newRow("chunk size not hex") << chunked + "zz\r\n"
                                        << false << State::Failed << Failure::NotHttp << 200 << none << 0;
    // After the two bytes announced a line end must follow, and "X" stands in its place.
    QTest::newRow("chunk data runs on") << chunked + "2\r\nokX\r\n"
                                        << false << State::Failed << Failure::NotHttp << 200 << none << 0;
    // A size of more digits than any body needs: past 64 bits it reads as 0, the last chunk, and the answer cut
    // after it would pass for whole.
    QTest::newRow("chunk size of 20 digits") << chunked + "3\r\nabc\r\n10000000000000000000\r\n\r\n"
                                             << true << State::Failed << Failure::NotHttp << 200 << none << 0;
    // The value is only 3: the digits are counted, leading zeros included, and 16 are too many.
    QTest::newRow("chunk size of 16 digits") << chunked + "0000000000000003\r\nabc\r\n0\r\n\r\n"
                                             << false << State::Failed << Failure::NotHttp << 200 << none << 0;
    QTest::newRow("chunk size of 15 digits")
        << chunked + "000000000000003\r\nabc\r\n0\r\n\r\n"
        << false << State::Complete << Failure::None << 200 << QByteArray("abc") << 0;
    // Fifteen digits reach at most 2^60 - 1, which fits in 64 bits. The size is therefore read
    // correctly and fails against the cap, not as bad form.
    QTest::newRow("chunk size of 15 digits over the cap")
        << chunked + "fffffffffffffff\r\n"
        << false << State::Failed << Failure::OverCap << 200 << none << 0;

    // An interim head's fields are its own: the final head frames and codes its body by its fields alone.
    const QByteArray interim = "HTTP/1.1 100 Continue\r\n";
    // A length carried over from the interim head would cut the body to "abc".
    QTest::newRow("interim head's length") << interim + "Content-Length: 3\r\n\r\nHTTP/1.1 200 OK\r\n\r\nabcdef" << true
                                           << State::Complete << Failure::None << 200 << QByteArray("abcdef") << 0;
    // With the chunked framing carried over, "ok" would be read as a chunk size and refused.
    QTest::newRow("interim head's chunked framing")
        << interim + "Transfer-Encoding: chunked\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok" << false
        << State::Complete << Failure::None << 200 << QByteArray("ok") << 0;
    QTest::newRow("interim head's coding")
        << interim + "Content-Encoding: gzip\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok" << false
        << State::Complete << Failure::None << 200 << QByteArray("ok") << 0;
}

void HttpAnswerTest::readsAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, streamEnds);
    QFETCH(State, state);
    QFETCH(Failure, failure);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, left);
    // The whole answer, single bytes, and sevens, which let cuts fall inside lines, line ends and
    // chunk data. Each round gets a fresh reader.
    for (const int piece : {int(answer.size()), 1, 7}) {
        const Outcome got = readInPieces(answer, kCap, streamEnds, piece);
        const QByteArray where = "in pieces of " + QByteArray::number(piece);
        QVERIFY2(got.state == state, where.constData());
        QVERIFY2(got.failure == failure, where.constData());
        QVERIFY2(got.status == status, where.constData());
        QVERIFY2(got.body == body, where.constData());
        // In the first row 45 bytes are fed and 2 are left over, so 43 must be reported as taken,
        // however they were cut.
        if (state == State::Complete)
            QVERIFY2(got.taken == answer.size() - left, where.constData());
    }
}

void HttpAnswerTest::refusesCodings_data()
{
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("coding"); // the coding refused; empty when the answer is read
    const QByteArray chunkedOk = "2\r\nok\r\n0\r\n\r\n";
    const QByteArray none;
    // The body is plain "ok" and not compressed data: the refusal rests on the head's fields, not
    // on the bytes.
    QTest::newRow("compressed transfer") << QByteArray("Transfer-Encoding: gzip\r\n") << QByteArray("ok")
                                         << QByteArray("gzip");
    QTest::newRow("compressed, then chunked")
        << QByteArray("Transfer-Encoding: gzip, chunked\r\n") << chunkedOk << QByteArray("gzip, chunked");
    // Values from repeated lines are joined with a comma and a space, and only a single chunked is
    // accepted.
    QTest::newRow("chunked on two lines") << QByteArray("Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n")
                                          << chunkedOk << QByteArray("chunked, chunked");
    // As a transfer coding even identity is refused, length or not, while as a content coding it
    // is accepted further down.
    QTest::newRow("identity transfer") << QByteArray("Transfer-Encoding: identity\r\nContent-Length: 2\r\n")
                                       << QByteArray("ok") << QByteArray("identity");
    // Coding names are matched without regard to case.
    QTest::newRow("chunked in capitals") << QByteArray("Transfer-Encoding: Chunked\r\n") << chunkedOk << none;
    QTest::newRow("compressed content") << QByteArray("Content-Encoding: gzip\r\nContent-Length: 2\r\n")
                                        << QByteArray("ok") << QByteArray("gzip");
    // A later identity undoes nothing of the coding before it.
    QTest::newRow("compressed content, then identity")
        << QByteArray("Content-Encoding: gzip\r\nContent-Encoding: identity\r\nContent-Length: 2\r\n")
        << QByteArray("ok") << QByteArray("gzip");
    // The field's value is reported as it came, with the identity in it.
    QTest::newRow("compressed content, chunked")
        << QByteArray("Transfer-Encoding: chunked\r\nContent-Encoding: identity, br\r\n") << chunkedOk
        << QByteArray("identity, br");
    QTest::newRow("identity content") << QByteArray("Content-Encoding: Identity\r\nContent-Length: 2\r\n")
                                      << QByteArray("ok") << none;
}

// A body is passed on as its bytes: one in a coding other than chunked framing must not pass for them.
void HttpAnswerTest::refusesCodings()
{
    QFETCH(QByteArray, fields);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, coding);
    const QByteArray answer = head(fields) + body;
    for (const int piece : {int(answer.size()), 1, 7}) {
        // The reader is used directly because Outcome does not carry the coding. finish is not
        // called either, so the accepted rows must complete by their own framing.
        HttpAnswer reader(kCap);
        for (int at = 0; at < answer.size(); at += piece)
            reader.feed(answer.constData() + at, std::min<qint64>(piece, answer.size() - at));
        const QByteArray where = "in pieces of " + QByteArray::number(piece);
        if (coding.isEmpty()) {
            QVERIFY2(reader.state() == State::Complete, where.constData());
            QCOMPARE(reader.takeBody(), QByteArray("ok"));
        } else {
            QVERIFY2(reader.state() == State::Failed, where.constData());
            QVERIFY2(reader.failure() == Failure::Encoded, where.constData());
            QCOMPARE(reader.coding(), coding);
        }
    }
}

void HttpAnswerTest::framedOnlyRefusesBodiesWithoutLength_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<State>("state");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    const QByteArray none;
    // The JSON breaks off in the middle. A reader set to BodyEnd::StreamEnd would call this
    // complete once the stream ended, and the cut would go unnoticed.
    QTest::newRow("until the end") << QByteArray("HTTP/1.1 200 OK\r\n\r\n{\"items\":[1,2,3") << State::Failed
                                   << Failure::Unframed << 200 << none;
    QTest::newRow("until the end, after an interim head")
        << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.0 200 OK\r\n\r\nabc") << State::Failed << Failure::Unframed
        << 200 << none;
    // The final head frames its body alone: a length in the interim head before it does not.
    QTest::newRow("until the end, after an interim head with a length")
        << QByteArray("HTTP/1.1 100 Continue\r\nContent-Length: 3\r\n\r\nHTTP/1.1 200 OK\r\n\r\nabc") << State::Failed
        << Failure::Unframed << 200 << none;
    QTest::newRow("length") << head("Content-Length: 3\r\n") + "abc" << State::Complete << Failure::None << 200
                            << QByteArray("abc");
    QTest::newRow("chunked") << head("Transfer-Encoding: chunked\r\n") + "3\r\nabc\r\n0\r\n\r\n"
                             << State::Complete << Failure::None << 200 << QByteArray("abc");
    // With no body there is nothing to frame, so the missing length is no ground for refusal.
    QTest::newRow("no content") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << State::Complete << Failure::None
                                << 204 << none;
}

// Where the stream's end cannot be told from a cut, a body must state where it ends; the head alone decides.
void HttpAnswerTest::framedOnlyRefusesBodiesWithoutLength()
{
    QFETCH(QByteArray, answer);
    QFETCH(State, state);
    QFETCH(Failure, failure);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    for (const int piece : {int(answer.size()), 1, 7}) {
        // The stream is ended each time, so the unframed rows show that its end does not turn them
        // into complete answers.
        const Outcome got = readInPieces(answer, kCap, true, piece, HttpAnswer::BodyEnd::FramingOnly);
        const QByteArray where = "in pieces of " + QByteArray::number(piece);
        QVERIFY2(got.state == state, where.constData());
        QVERIFY2(got.failure == failure, where.constData());
        QVERIFY2(got.status == status, where.constData());
        QVERIFY2(got.body == body, where.constData());
    }
}

// Rows give an opening and a filler that can be repeated forever, with the failure that must end
// it. A filler has to continue the stream in form when repeated, or the row would fail for another
// reason.
void HttpAnswerTest::endlessAnswerEndsWithinItsBounds_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("filler"); // repeated without end
    QTest::addColumn<qint64>("cap");
    QTest::addColumn<Failure>("failure");
    const QByteArray chunked = head("Transfer-Encoding: chunked\r\n");
    // The size line "4000" is hexadecimal and must match the 0x4000 bytes, 16384, that follow it.
    const QByteArray chunk = "4000\r\n" + QByteArray(0x4000, 'x') + "\r\n";
    // The same streams run under a cap of 1 byte and one of 1048576. Bounds on heads and lines
    // must hold whatever the cap, while the body's bound follows it. The cap is put in the row
    // names to keep them apart.
    for (const qint64 cap : {qint64(1), qint64(1) << 20}) {
        const QByteArray capText = QByteArray::number(cap);
        QTest::addRow("status line, cap %s", capText.constData())
            << QByteArray("HTTP/1.1 200 ") << QByteArray(4096, 's') << cap << Failure::HeadTooLong;
        QTest::addRow("header lines, cap %s", capText.constData())
            << QByteArray("HTTP/1.1 200 OK\r\n") << QByteArray("X-Filler: abcdefghij\r\n") << cap
            << Failure::HeadTooLong;
        // The digits are zeros, so the value never grows and only their number can end the line.
        QTest::addRow("chunk-size digits, cap %s", capText.constData())
            << chunked << QByteArray(4096, '0') << cap << Failure::NotHttp;
        // One size line that never ends is bad form. Chunks that are complete but mostly extension
        // fail as OverCap instead, as in the row "framing beyond its share".
        QTest::addRow("chunk extension, cap %s", capText.constData())
            << chunked + "1;" << QByteArray(4096, 'e') << cap << Failure::NotHttp;
        // At the larger cap 64 chunks of 16384 bytes fill it exactly, so one more passes it. At
        // the cap of 1 the first size line is already too much.
        QTest::addRow("chunked body, cap %s", capText.constData()) << chunked << chunk << cap << Failure::OverCap;
        QTest::addRow("body to the end, cap %s", capText.constData())
            << QByteArray("HTTP/1.1 200 OK\r\n\r\n") << QByteArray(4096, 'b') << cap << Failure::OverCap;
    }
}

// However an answer goes on, the reader holds no more than its cap and a line, and fails within what the cap
// allows and one read.
void HttpAnswerTest::endlessAnswerEndsWithinItsBounds()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, filler);
    QFETCH(qint64, cap);
    QFETCH(Failure, failure);
    // The division rounds down, so one filler more makes the first feed longer than kReadBytes,
    // whatever the filler's length.
    const QByteArray read = start + filler.repeated(int(kReadBytes / filler.size()) + 1);
    // The larger of the two, not their sum: the head and the body with its chunk line are not
    // expected to be held together.
    const qint64 mostHeld = std::max<qint64>(HttpAnswer::kMaxHeadBytes, cap + HttpAnswer::kMaxChunkLineBytes);
    // Heads, body and the framing allowed for that body, plus one whole feed, since the state is
    // looked at only between feeds.
    const qint64 mostTaken = HttpAnswer::kMaxHeadBytes + cap + cap / HttpAnswer::kFramingShare + read.size();
    HttpAnswer reader(cap);
    qint64 fed = 0;
    QByteArray next = read;
    // The second condition stops a reader that never fails; the check after the loop then reports
    // it. fed counts the bytes offered, not those feed says it took.
    while (reader.state() != State::Failed && fed <= mostTaken) {
        reader.feed(next.constData(), next.size());
        fed += next.size();
        QVERIFY2(reader.held() <= mostHeld, qPrintable(QString::number(reader.held())));
        // Whole fillers only, so the stream goes on where the last feed ended. A filler must not
        // be longer than kReadBytes: the count would be 0, fed would stop growing and the loop
        // could run forever.
        next = filler.repeated(int(kReadBytes / filler.size()));
    }
    QVERIFY2(reader.state() == State::Failed, qPrintable(QString::number(fed)));
    QCOMPARE(reader.failure(), failure);
    // A failed reader must let go of what it had gathered.
    QCOMPARE(reader.held(), 0);
}

// No application object is created, as the reader is fed by hand and these tests need no event
// loop. The moc output is included below because the Q_OBJECT class is declared in this .cpp and
// not in a header.
QTEST_APPLESS_MAIN(HttpAnswerTest)
#include "tst_httpanswer.moc"
