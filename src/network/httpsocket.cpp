/*
 * Performs one HTTP exchange over a link whose incoming bytes are delivered from outside. The
 * constructor registers the socket in s_pCurSocket, sendRequest writes through
 * g_pServerCommunication and polls two atomic flags, and recvData meanwhile appends to the
 * registered socket's buffer. IsRecvOver parses the head once, chooses the framing and tells
 * recvData when the answer is whole. sendRequest then unregisters the socket and takes body and
 * status out of the buffer. A set m_bFailed is not cleared again, so a socket that has failed
 * stays failed.
 */
#include "httpsocket.h"

#include "httpanswer.h"
#include "netsleep.h"
#include "servercommunication.h"

#include "core/globals.h"
#include "platform/readerclock.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <limits>

HttpSocket *HttpSocket::s_pCurSocket = nullptr;

namespace {

constexpr int kHttpsPort = 443;
constexpr int kHttpPort = 80;
constexpr int kChunkEndWindow = 30;
const QByteArray kHeadEnd = "\r\n\r\n";
const QByteArray kChunkEnd = "\r\n0\r\n\r\n";

// The head end at a position after 0 (a blank line at the very start is no head), else -1.
int headEnd(const QByteArray &data)
{
    const int p = data.indexOf(kHeadEnd);
    return p > 0 ? p : -1;
}

} // namespace

HttpSocket::HttpSocket(const std::string &url, int timeout) : m_sUrl(url)
{
    {
        // Registering replaces whichever socket was there before; that one receives no further
        // bytes.
        QMutexLocker guard(&g_DataEngine.g_httpRecvMutex);
        s_pCurSocket = this;
    }
    const QUrl parsed(QString::fromStdString(url));
    if (url.empty() || !parsed.isValid() || parsed.host().isEmpty()) {
        if (!url.empty())
            qWarning() << "http: url does not parse";
        m_bFailed.store(true);
        return;
    }
    m_Address = parsed.host().toStdString();
    const QString path = parsed.path(QUrl::FullyEncoded);
    m_sObject = path.isEmpty() ? std::string("/") : path.toStdString();
    m_sQuery = parsed.query(QUrl::FullyEncoded).toStdString();
    m_Port = parsed.port(url.size() > 4 && url[4] == 's' ? kHttpsPort : kHttpPort);
    m_countTime = timeout;
    qDebug() << "m_Address" << m_Address.c_str() << "m_sObject" << m_sObject.c_str() << "m_Port" << m_Port;
}

HttpSocket::~HttpSocket()
{
    QMutexLocker guard(&g_DataEngine.g_httpRecvMutex);
    // A socket constructed later may have taken the place, and its registration must survive this
    // destructor.
    if (s_pCurSocket == this)
        s_pCurSocket = nullptr;
}

void HttpSocket::setMaxBody(int maxBody)
{
    const qint64 body = std::max(0, maxBody);
    // Raw limit for head, body and chunk framing: maxBody 8000 gives 10240 + 8000 + 1000 = 19240
    // bytes. The sum is made in 64 bits and then capped, since a maxBody near the int maximum
    // would overflow an int.
    const qint64 answer = kHeadSize + body + body / HttpAnswer::kFramingShare;
    QMutexLocker guard(&g_DataEngine.g_httpRecvMutex);
    m_maxBody = int(body);
    m_maxAnswer = int(std::min<qint64>(answer, std::numeric_limits<int>::max()));
}

void HttpSocket::fail(const char *why)
{
    // exchange() lets just the first reason be logged; later failures of the same socket are
    // silent.
    if (!m_bFailed.exchange(true))
        qWarning() << "http: exchange failed:" << why;
}

const char *HttpSocket::buildRequestHead(const char *method, char **headers, int headerCount, int bodyLen)
{
    QByteArray head;
    head += method;
    head += ' ';
    head += m_sObject.c_str();
    if (!m_sQuery.empty())
        head += '?' + QByteArray(m_sQuery.c_str());
    head += " HTTP/1.1\r\n";
    head += "Host:" + QByteArray(m_Address.c_str()) + ':' + QByteArray::number(m_Port) + "\r\n";
    head += "Accept:*/*\r\n";
    head += "Accept-Language:zh-cn\r\n";
    head += "User-Agent:Mozilla/4.0\r\n";
    for (int i = headerCount - 1; i >= 0; --i) {
        // A null array or a null entry is skipped. Entries carry no line end, as it is added here.
        if (headers && headers[i])
            head += QByteArray(headers[i]) + "\r\n";
    }
    if (bodyLen >= 0)
        head += "Content-Length:" + QByteArray::number(bodyLen) + "\r\n";
    head += "\r\n";
    std::memset(m_szHead, 0, sizeof m_szHead);
    // The comparison keeps one byte for the terminating 0, so the longest head is 10239 bytes; the
    // memset above supplies that 0.
    if (head.size() >= kHeadSize) {
        fail("request head too long");
        return nullptr;
    }
    std::memcpy(m_szHead, head.constData(), size_t(head.size()));
    return m_szHead;
}

bool HttpSocket::sendRequest(const char *method, char **headers, int headerCount, const char *body, int bodyLen,
                             char **response, int &responseLen, int &status)
{
    qDebug("start sendRequest");
    bool aborted = false;
    // A socket that has already failed gets no head, which skips both sending and waiting and
    // leads to the false return below.
    const char *head = m_bFailed.load() ? nullptr : buildRequestHead(method, headers, headerCount, bodyLen);
    if (head) {
        QByteArray request(head);
        if (body && bodyLen > 0)
            request.append(body, bodyLen);
        ServerCommunication *hub = g_pServerCommunication;
        if (!hub || hub->write(request.constData(), request.size(), true) != 0)
            qWarning("http: request not sent");
        qDebug() << "send len:" << request.size() << platform::ReaderClock::now().toString("yyyy-MM-dd hh:mm:ss");
        qDebug() << "m_countTime" << m_countTime;
        // The sleep comes before the count is checked, so a timeout of 0 still waits one poll, and
        // 100 allows up to 101 polls of 100 ms.
        for (int i = 0; !m_bRecvOver.load() && !m_bFailed.load();) {
            network::sleepMs(kPollMs);
            // Reading and clearing in one step uses up the request to abort, so the next exchange
            // sharing this flag does not end on it.
            if (m_abortFlag && m_abortFlag->exchange(0) != 0) {
                aborted = true;
                break;
            }
            if (++i > m_countTime)
                break;
        }
    }
    QByteArray answer;
    {
        // Once unregistered, this socket gets no more bytes from recvData, so the buffer stays
        // unchanged for the steps below. A socket constructed meanwhile keeps its registration.
        QMutexLocker guard(&g_DataEngine.g_httpRecvMutex);
        if (s_pCurSocket == this)
            s_pCurSocket = nullptr;
        answer = m_recvBuf;
    }
    if (aborted) {
        qDebug("sendRequest aborted");
        status = kAbortedStatus;
        return false;
    }
    // Failure outweighs completeness: bytes arriving after the end was seen can still push the
    // buffer over its limit before the socket is unregistered.
    const bool over = m_bRecvOver.load() && !m_bFailed.load();
    qDebug() << "sendRequest done" << (over ? "true" : "false");
    if (!over)
        return false;

    char *extracted = nullptr;
    int extractedLen = 0;
    // Must stay outside the locked block above, because the call takes g_httpRecvMutex itself.
    if (AnalysisHttpHeaderData(&extracted, extractedLen) < 0) {
        fail("chunk runs past the answer");
        return false;
    }
    // The raw limit alone lets a longer body through: with maxBody 8000 and a 200-byte head, up to
    // 19040 bytes could follow the head.
    if (extractedLen > m_maxBody) {
        freeBuffer(&extracted);
        fail("answer too long");
        return false;
    }
    const QByteArray text = answer.left(answer.indexOf('\0') < 0 ? answer.size() : answer.indexOf('\0'));
    if (text.contains("HTTP/")) {
        // The status is the text between the first two spaces: "HTTP/1.1 200 OK" gives 200.
        const int first = text.indexOf(' ');
        const int second = first < 0 ? -1 : text.indexOf(' ', first + 1);
        if (second > first)
            status = text.mid(first + 1, second - first - 1).trimmed().toInt();
    }
    if (response) {
        // The old buffer is released before it is replaced, so on entry *response must be null or
        // memory from new[]; an uninitialised pointer would be deleted.
        freeBuffer(response);
        *response = extracted;
    } else {
        freeBuffer(&extracted);
    }
    responseLen = extractedLen;
    return true;
}

int HttpSocket::recvData(const char *data, int len)
{
    qDebug() << "static int HttpSocket::recvData(const char*, int)"
             << ">>>>>>>>>>>>>>>>" << len;
    QMutexLocker guard(&g_DataEngine.g_httpRecvMutex);
    HttpSocket *socket = s_pCurSocket;
    if (!socket || !data || len <= 0)
        return 0;
    // Comparing with the room left avoids the overflow that adding len to the size could cause. A
    // piece that does not fit is dropped whole.
    if (len > socket->m_maxAnswer - socket->m_recvBuf.size()) {
        socket->fail("answer too long");
        return 0;
    }
    socket->m_recvBuf.append(data, len);
    // The end is looked for in the whole buffer, not in the new piece, so a head or end mark split
    // over several calls is still found.
    if (socket->m_recvBuf.size() > 7 && !socket->m_bRecvOver.load() && socket->IsRecvOver())
        socket->m_bRecvOver.store(true);
    return 0;
}

bool HttpSocket::IsRecvOver()
{
    const QByteArray &data = m_recvBuf;
    if (!m_bHeadParsed) {
        const int p = headEnd(data);
        // Without a head end, failure waits until more than kHeadSize bytes have arrived, since up
        // to then the rest of the head may still come.
        if (p < 0 || p + 4 > kHeadSize) {
            if (data.size() > kHeadSize)
                fail("answer head too long");
            return false;
        }
        m_bHeadParsed = true;
        m_iHeadLen = p + 4;
        // Splitting at '\n' leaves a '\r' on the lines; splitField trims it from the value. The
        // status line takes part in the loop like any other line.
        const QList<QByteArray> lines = data.left(p).split('\n');
        for (const QByteArray &line : lines) {
            QByteArray key;
            QByteArray value;
            if (!HttpAnswer::splitField(line, key, value))
                continue;
            if (key == "transfer-encoding" && value == "chunked") {
                m_bIsChunked = true;
                break;
            }
            if (key == "content-length") {
                bool ok = false;
                const qlonglong length = value.toLongLong(&ok);
                m_bHasContentLength = true;
                // The limit is checked on the 64-bit value, before it is narrowed to int below.
                if (ok && (length < 0 || length > m_maxBody)) {
                    fail(length < 0 ? "bad Content-Length" : "answer too long");
                    return false;
                }
                m_iContentLength = ok ? int(length) : 0;
                qDebug() << "m_bHasContentLength:" << m_iContentLength;
                break;
            }
        }
    }
    if (m_bIsChunked) {
        // The end mark is searched in the last 30 bytes alone, which spares a scan of the whole
        // buffer for each piece. It also matches a body without data chunks, as the head's last
        // line break supplies the mark's leading one.
        const int from = std::max(0, data.size() - kChunkEndWindow);
        return data.indexOf(kChunkEnd, from) >= 0;
    }
    if (m_bHasContentLength)
        return data.size() >= m_iContentLength + m_iHeadLen;
    // With neither framing there is nothing to tell the end by, so the wait in sendRequest runs
    // until its timeout, an abort or a failure.
    return false;
}

int HttpSocket::hexToInt(const QByteArray &text)
{
    qint64 value = 0;
    for (char c : text) {
        int digit = c - '0';
        if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        value = value * 16 + digit;
        // Checked after each character, so the 64-bit value cannot overflow however long the text
        // is. "1A" gives 1 * 16 + 10 = 26, and empty text gives 0. The lower bound is there
        // because characters below '0' count as negative digits.
        if (value > std::numeric_limits<int>::max() || value < -qint64(std::numeric_limits<int>::max()))
            return -1;
    }
    return int(value);
}

int HttpSocket::AnalysisHttpHeaderData(char **body, int &bodyLen) const
{
    QByteArray data;
    {
        QMutexLocker guard(&g_DataEngine.g_httpRecvMutex);
        data = m_recvBuf;
    }
    const int p = headEnd(data);
    // On 0 and -1 *body is left untouched, so the caller has nothing to release.
    if (p < 0)
        return 0;
    QByteArray result;
    if (!m_bIsChunked) {
        result = data.mid(p + 4);
    } else {
        // Decoded as text (a 0 byte ends it), but a size is checked against the bytes that arrived.
        const int received = data.size() - p - 4;
        QByteArray rest = data.mid(p + 4);
        const int zero = rest.indexOf('\0');
        if (zero >= 0)
            rest.truncate(zero);
        int consumed = 0;
        // Each round takes a size line, the data and the line break after it. For
        // "3\r\nabc\r\n0\r\n\r\n", 13 bytes, the first round checks 3 against 13 - 3 = 10, adds
        // "abc" and brings consumed to 8; the size 0 then ends the loop.
        for (;;) {
            const int lineEnd = rest.indexOf("\r\n");
            if (lineEnd < 0)
                break;
            const int size = hexToInt(rest.left(lineEnd));
            if (size == 0)
                break;
            rest.remove(0, lineEnd + 2);
            consumed += lineEnd + 2;
            // Catches hexToInt's -1 and any size beyond the bytes that arrived, before the size is
            // used to cut and advance.
            if (size < 0 || size > received - consumed)
                return -1;
            result += rest.left(size);
            rest.remove(0, size + 2);
            consumed += size + 2;
        }
    }
    // The extra byte holds a 0 so that the body can be read as a C string; bodyLen does not count
    // it. The caller owns the array.
    char *out = new char[size_t(result.size()) + 1];
    std::memcpy(out, result.constData(), size_t(result.size()));
    out[result.size()] = '\0';
    *body = out;
    bodyLen = result.size();
    return 1;
}

QByteArray HttpSocket::receivedData() const
{
    // recvData may be appending from another thread, so even a copy needs the lock.
    QMutexLocker guard(&g_DataEngine.g_httpRecvMutex);
    return m_recvBuf;
}

bool httpRequest(const char *url, const char *method, char **headers, int headerCount, const char *body, int bodyLen,
                 char **response, int &responseLen, int &status, int timeout, int maxBody,
                 std::atomic<uint8_t> *abortFlag)
{
    // A null url becomes an empty one, which the constructor marks as failed, so the call returns
    // false without sending. The limit and the flag are set before sendRequest because its wait
    // depends on them.
    HttpSocket socket(url ? url : "", timeout);
    socket.setMaxBody(maxBody);
    socket.setAbortFlag(abortFlag);
    return socket.sendRequest(method, headers, headerCount, body, bodyLen, response, responseLen, status);
}

bool httpPostForm(const char *url, char **headers, const char *body, char **response, int &status, int maxBody)
{
    constexpr int kFormTimeout = 100;
    int responseLen = 0;
    // A null body is sent as length 0, which still writes a Content-Length line.
    return httpRequest(url, "POST", headers, 1, body, body ? int(std::strlen(body)) : 0, response, responseLen, status,
                       kFormTimeout, maxBody);
}

void freeBuffer(char **p)
{
    // Clearing the pointer makes a second call on it harmless. The memory must come from new[], as
    // AnalysisHttpHeaderData allocates it.
    if (p && *p) {
        delete[] *p;
        *p = nullptr;
    }
}
