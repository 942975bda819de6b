/*
 * Exercises HttpSocket by handing it prepared answer bytes and checking what it makes of them: the
 * request head it builds, when it takes an answer as complete or failed, and the status and body
 * it returns. A test constructs a socket, passes pieces to it through feed(), and then either
 * inspects its state or calls sendRequest(), which waits for the answer and extracts it. Since
 * recvData() is called without a socket object, the socket must exist before anything is fed.
 * Tests that wait shrink the sleeps with a ScopedSleepScale.
 */
#include "testroot.h"

#include "network/httpsocket.h"
#include "network/netsleep.h"
#include "network/servercommunication.h"

#include <QElapsedTimer>
#include <QtTest>

// The module-socket HTTP client without a module: answers are fed through recvData as the Wi-Fi reply
// parser delivers them.
class HttpSocketTest : public QObject
{
    Q_OBJECT

private slots:
    // With no hub set, nothing carries a request anywhere, so the outcome of sendRequest() rests
    // on the fed bytes alone. Both globals are put back before each row because they outlive the
    // sockets.
    void init();

    void buildsRequestHead_data();
    void buildsRequestHead();
    void completesAnswer_data();
    void completesAnswer();
    void endsBadAnswersAsFailed_data();
    void endsBadAnswersAsFailed();
    void requestReturnsStatusAndBody_data();
    void requestReturnsStatusAndBody();
    void waitEndsAfterTimeOut();
    void bodyCapEndsTheExchange_data();
    void bodyCapEndsTheExchange();
};

namespace {

// Each list entry is a delivery of its own, which lets a row split an answer at any byte, even
// inside a header name or the blank line.
void feed(const QByteArrayList &pieces)
{
    for (const QByteArray &piece : pieces)
        HttpSocket::recvData(piece.constData(), piece.size());
}

} // namespace

void HttpSocketTest::init()
{
    g_pServerCommunication = nullptr;
    SERVER_WAIT_RES.store(kServerIdle);
}

// The Host line carries the port even when the address leaves it out, 443 for https and 80 for
// http, and a missing path becomes "/". Content-Length closes the head even when there is no body.
void HttpSocketTest::buildsRequestHead_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<int>("bodyLen");
    QTest::addColumn<QByteArray>("head");
    const QByteArray fixed = "Accept:*/*\r\nAccept-Language:zh-cn\r\nUser-Agent:Mozilla/4.0\r\n";
    QTest::newRow("https without port") << "https://cloud.example/api/v1/items?site=7&x=1" << QByteArray("GET")
                                        << QByteArrayList() << 0
                                        << "GET /api/v1/items?site=7&x=1 HTTP/1.1\r\nHost:cloud.example:443\r\n" +
                                               fixed + "Content-Length:0\r\n\r\n";
    QTest::newRow("http without port or path")
        << "http://127.0.0.1" << QByteArray("GET") << QByteArrayList() << 0
        << "GET / HTTP/1.1\r\nHost:127.0.0.1:80\r\n" + fixed + "Content-Length:0\r\n\r\n";
    // The caller's lines come out in reverse: Content-Type is given first and Authorization
    // second, but Authorization is written first. Code that depends on header order must pass them
    // backwards.
    QTest::newRow("lines last first")
        << "http://host.example:8080/token" << QByteArray("POST")
        << QByteArrayList{"Content-Type:application/x-www-form-urlencoded", "Authorization:Bearer abc"} << 12
        << "POST /token HTTP/1.1\r\nHost:host.example:8080\r\n" + fixed +
               "Authorization:Bearer "
               "abc\r\nContent-Type:application/x-www-form-urlencoded\r\nContent-Length:12\r\n\r\n";
}

void HttpSocketTest::buildsRequestHead()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, method);
    QFETCH(QByteArrayList, lines);
    QFETCH(int, bodyLen);
    QFETCH(QByteArray, head);
    HttpSocket socket(url.toStdString(), 10);
    std::vector<char *> headers;
    // The pointers borrow the storage of the byte arrays in the list, so the list must stay
    // unchanged until the head is built.
    for (QByteArray &line : lines)
        headers.push_back(line.data());
    const char *built = socket.buildRequestHead(method.constData(), headers.data(), int(headers.size()), bodyLen);
    QVERIFY(built);
    QCOMPARE(QByteArray(built), head);

    // A head that does not fit its buffer is refused.
    QByteArray longLine = "X-Long:" + QByteArray(HttpSocket::kHeadSize, 'a');
    // The line is 7 bytes longer than kHeadSize by itself, so it cannot fit whatever else the head
    // holds. The refusal also marks the socket as failed, not just this one call.
    char *longHeaders[] = {longLine.data()};
    QVERIFY(!socket.buildRequestHead("GET", longHeaders, 1, 0));
    QVERIFY(socket.isFailed());
}

// The count in completeAfter pins down the exact piece that completes the answer, so completing
// too early fails a row just as completing too late does.
void HttpSocketTest::completesAnswer_data()
{
    QTest::addColumn<QByteArrayList>("pieces");
    QTest::addColumn<int>("completeAfter"); // pieces fed before the answer counts as complete; -1 never
    QTest::addColumn<QByteArray>("body");
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length:10\r\n\r\n";
    // The head states 10 bytes and 5 + 7 = 12 arrive. The stated length decides when the answer is
    // complete but does not trim the body, so "xy" stays in it.
    QTest::newRow("content length, extra bytes kept")
        << QByteArrayList{head + "01234", "56789xy"} << 2 << QByteArray("0123456789xy");
    // The cuts fall inside a header name and inside the blank line. After the third piece the head
    // is whole, but none of the 2 body bytes is there, so only the fourth completes it.
    QTest::newRow("head split over pieces")
        << QByteArrayList{"HTTP/1.1 200 OK\r\nConte", "nt-Length:2\r\n\r", "\n", "ok"} << 4 << QByteArray("ok");
    QTest::newRow("chunked end in the last 30 bytes")
        << QByteArrayList{"HTTP/1.1 200 OK\r\nTransfer-Encoding:chunked\r\n\r\n5\r\nhello\r\n",
                          "6\r\n world\r\n0\r\n\r\n"}
        << 2 << QByteArray("hello world");
    // Counted with the line break before its zero, the end mark starts 31 bytes before the end of
    // the data, one more than the 30 that are searched. The answer therefore never counts as
    // complete.
    QTest::newRow("chunked end too far back")
        << QByteArrayList{"HTTP/1.1 200 OK\r\nTransfer-Encoding:chunked\r\n\r\n1\r\na\r\n0\r\n\r\n" +
                          QByteArray(24, 'z')}
        << -1 << QByteArray();
    // Without a length or chunking there is nothing to tell the end by, so such an answer stays
    // open until the time-out.
    QTest::newRow("neither header") << QByteArrayList{"HTTP/1.1 200 OK\r\nServer:x\r\n\r\nbody"} << -1 << QByteArray();
    // The size is passed explicitly because building a QByteArray from the bare text would stop at
    // the inner zero; one is taken off for the terminator. The chunk states 6 bytes, but the
    // expected body ends before the zero, with "ab".
    static const char withZero[] = "HTTP/1.1 200 OK\r\nTransfer-Encoding:chunked\r\n\r\n6\r\nab\0cd!\r\n0\r\n\r\n";
    QTest::newRow("chunked body cut at 0 byte")
        << QByteArrayList{QByteArray(withZero, int(sizeof withZero) - 1)} << 1 << QByteArray("ab");
}

void HttpSocketTest::completesAnswer()
{
    QFETCH(QByteArrayList, pieces);
    QFETCH(int, completeAfter);
    QFETCH(QByteArray, body);
    HttpSocket socket("http://127.0.0.1:8080/", 10);
    for (int i = 0; i < pieces.size(); ++i) {
        // Checked before piece i is fed, when exactly i pieces are in. With completeAfter 2 and
        // two pieces, the answer must be open at i = 0 and i = 1 and complete only after the loop.
        QCOMPARE(socket.isRecvOver(), completeAfter >= 0 && i >= completeAfter);
        feed({pieces[i]});
    }
    QCOMPARE(socket.isRecvOver(), completeAfter >= 0);
    QVERIFY(!socket.isFailed());
    // An open answer has no body to extract, but it is not a failed one either, as the check above
    // shows.
    if (completeAfter < 0)
        return;
    char *extracted = nullptr;
    int length = -1;
    QCOMPARE(socket.AnalysisHttpHeaderData(&extracted, length), 1);
    QCOMPARE(QByteArray(extracted, length), body);
    // The buffer holds one byte beyond the length, a zero, so the body can also be read as a C
    // string.
    QCOMPARE(extracted[length], '\0');
    // The caller owns the extracted buffer. freeBuffer() takes the pointer's address so that it
    // can clear it as well.
    freeBuffer(&extracted);
    QVERIFY(!extracted);
}

// The rows fail at different moments: at construction for the bad address, which needs no bytes at
// all, and while the bytes arrive for the rest. In each case the failure shows before
// sendRequest() is called.
void HttpSocketTest::endsBadAnswersAsFailed_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArrayList>("pieces");
    const QString good = "http://127.0.0.1:8080/";
    QTest::newRow("head over 10240 bytes")
        << good << QByteArrayList{"HTTP/1.1 200 OK\r\nX:" + QByteArray(HttpSocket::kHeadSize, 'h')};
    QTest::newRow("negative length") << good << QByteArrayList{"HTTP/1.1 200 OK\r\nContent-Length:-5\r\n\r\n"};
    // The number does not fit a 32-bit integer, so it must be refused rather than wrapped into a
    // small or negative length.
    QTest::newRow("over-large length") << good
                                       << QByteArrayList{"HTTP/1.1 200 OK\r\nContent-Length:99999999999\r\n\r\n"};
    // The second piece alone is as long as the cap for the whole answer; the head before it takes
    // the total over.
    QTest::newRow("answer over the cap") << good
                                         << QByteArrayList{"HTTP/1.1 200 OK\r\nContent-Length:16777000\r\n\r\n",
                                                           QByteArray(HttpSocket::kMaxAnswer, 'b')};
    QTest::newRow("url does not parse") << "http://[bad" << QByteArrayList{};
}

void HttpSocketTest::endsBadAnswersAsFailed()
{
    QFETCH(QString, url);
    QFETCH(QByteArrayList, pieces);
    network::ScopedSleepScale fast(0.01);
    HttpSocket socket(url.toStdString(), 100);
    feed(pieces);
    QVERIFY(socket.isFailed());
    char *response = nullptr;
    // On failure the outputs are left as the caller set them. The -7 marks show this, so callers
    // must look at the return value before reading length or status.
    int length = -7;
    int status = -7;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!socket.sendRequest("GET", nullptr, 0, nullptr, 0, &response, length, status));
    QVERIFY(clock.elapsed() < 5000); // a failed exchange does not wait out its time-out
    QVERIFY(!response);
    QCOMPARE(length, -7);
    QCOMPARE(status, -7);
}

// The status and the body are judged separately: an answer may give a body without a readable
// status, but a body that cannot be extracted fails the whole call.
void HttpSocketTest::requestReturnsStatusAndBody_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("ok") << QByteArray("HTTP/1.1 201 Created\r\nContent-Length:4\r\n\r\n{}{}") << true << 201
                        << QByteArray("{}{}");
    // The call succeeds and leaves the status at the caller's -7, so a caller should give it a
    // starting value it can recognise.
    QTest::newRow("no status line") << QByteArray("garbage\r\nContent-Length:1\r\n\r\nx") << true << -7
                                    << QByteArray("x");
    // The chunk states ff, 255 bytes, and only 9 follow. The end mark is present, so the answer
    // counts as complete, and the failure comes when the body is taken out. The status stays unset
    // even though the status line is good.
    QTest::newRow("chunk past the end")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding:chunked\r\n\r\nff\r\nab\r\n0\r\n\r\n") << false << -7
        << QByteArray();
}

void HttpSocketTest::requestReturnsStatusAndBody()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, ok);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    network::ScopedSleepScale fast(0.01);
    HttpSocket socket("http://127.0.0.1:8080/x", 100);
    feed({answer}); // arrived before the wait starts: the wait ends at once
    char *response = nullptr;
    int length = -7;
    int got = -7;
    QCOMPARE(socket.sendRequest("GET", nullptr, 0, nullptr, 0, &response, length, got), ok);
    QCOMPARE(got, status);
    if (ok)
        QCOMPARE(QByteArray(response, length), body);
    else
        QVERIFY(!response);
    // Also reached in the failing row, where the pointer is still null.
    freeBuffer(&response);
    // Bytes after the wait are dropped.
    feed({"late"});
    QCOMPARE(socket.receivedData(), answer);
}

void HttpSocketTest::waitEndsAfterTimeOut()
{
    network::ScopedSleepScale fast(0.01);
    HttpSocket socket("http://127.0.0.1:8080/x", 100);
    // With neither a length nor chunking the answer cannot complete, so the call has to use up its
    // whole wait even though bytes have arrived.
    feed({"HTTP/1.1 200 OK\r\nServer:x\r\n\r\nbody"});
    char *response = nullptr;
    int length = 0;
    int status = 0;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!socket.sendRequest("GET", nullptr, 0, nullptr, 0, &response, length, status));
    // 101 polls of 1 ms at this scale; the unscaled bound is about 10.2 s.
    QVERIFY(clock.elapsed() >= 90);
    QVERIFY(clock.elapsed() < 10200);
    QVERIFY(!response);
}

void HttpSocketTest::bodyCapEndsTheExchange_data()
{
    QTest::addColumn<QByteArrayList>("pieces");
    // Separates a limit that shows from the head or the raw size from one that shows only once the
    // body is taken out.
    QTest::addColumn<bool>("failsAsItArrives"); // before the wait, as soon as the bytes show it
    QTest::addColumn<bool>("ok");
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length:";
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding:chunked\r\n\r\n";
    // The cap is 100 bytes of body.
    QTest::newRow("length at the cap") << QByteArrayList{head + "100\r\n\r\n", QByteArray(100, 'b')} << false << true;
    // The stated length is enough to fail the exchange; no body byte has to arrive.
    QTest::newRow("length above the cap") << QByteArrayList{head + "101\r\n\r\n"} << true << false;
    // The stated length is within the cap, so nothing fails on arrival. The 101st byte is kept as
    // part of the body, and that body is then refused.
    QTest::newRow("bytes beyond the length")
        << QByteArrayList{head + "100\r\n\r\n", QByteArray(101, 'b')} << false << false;
    // Chunk sizes are hexadecimal: 32 is 50 bytes, and two such chunks make exactly 100. In the
    // next row 33 is 51 bytes, which brings the body to 101.
    QTest::newRow("chunked body at the cap") << QByteArrayList{chunked + "32\r\n" + QByteArray(50, 'c') + "\r\n32\r\n" +
                                                               QByteArray(50, 'c') + "\r\n0\r\n\r\n"}
                                             << false << true;
    QTest::newRow("chunked body above the cap") << QByteArrayList{chunked + "32\r\n" + QByteArray(50, 'c') +
                                                                  "\r\n33\r\n" + QByteArray(51, 'c') + "\r\n0\r\n\r\n"}
                                                << false << false;
    // A head, the body and an eighth for the framing: an answer that cannot end within it stops at once.
    QTest::newRow("framing beyond its share")
        << QByteArrayList{chunked + QByteArray(HttpSocket::kHeadSize + 200, '0')} << true << false;
}

void HttpSocketTest::bodyCapEndsTheExchange()
{
    QFETCH(QByteArrayList, pieces);
    QFETCH(bool, failsAsItArrives);
    QFETCH(bool, ok);
    network::ScopedSleepScale fast(0.01);
    HttpSocket socket("http://127.0.0.1:8080/x", 100);
    // The cap must be set before feeding, because the stated length and the raw size are judged as
    // the bytes arrive.
    socket.setMaxBody(100);
    feed(pieces);
    QCOMPARE(socket.isFailed(), failsAsItArrives);
    char *response = nullptr;
    int length = -7;
    int status = -7;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(socket.sendRequest("GET", nullptr, 0, nullptr, 0, &response, length, status), ok);
    QVERIFY(clock.elapsed() < 5000); // it ends with what arrived, not by its time-out
    if (ok) {
        QCOMPARE(length, 100);
        QCOMPARE(status, 200);
    } else {
        QVERIFY(!response);
        // A refused body leaves the length as it was, like any other failure.
        QCOMPARE(length, -7);
    }
    freeBuffer(&response);
}

READER_CORE_TEST_MAIN(HttpSocketTest)
#include "tst_httpsocket.moc"
