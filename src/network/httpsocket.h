#pragma once

#include <QByteArray>

#include <atomic>
#include <cstdint>
#include <string>

// One HTTP/1.1 exchange over the Wi-Fi module's own socket: builds the request head, sends head and body
// through the server hub's send path and collects the answer until it is complete by its Content-Length or
// its chunked end, then reads the status and extracts the body. The caller opens the module link before
// and closes it after. One socket is outstanding at a time in the whole process: the one constructed last,
// until its wait ends or it is destroyed; the Wi-Fi reply parser hands every piece of server data to
// recvData(), which appends it to the outstanding socket (bytes that come while none is outstanding are
// dropped).
//
// Threads: recvData() runs in the Wi-Fi read timer's thread, the exchange in the Wi-Fi worker's thread;
// g_DataEngine.g_httpRecvMutex guards the outstanding-socket pointer and the received bytes.
class HttpSocket
{
public:
    static constexpr int kHeadSize = 10240;             // request head buffer; also the longest answer head
    static constexpr int kMaxAnswer = 16 * 1024 * 1024; // an answer beyond this ends the exchange as failed
    static constexpr int kPollMs = 100;

    // Parses url; timeout in 100 ms polls. A URL that does not parse leaves a socket whose exchange fails.
    explicit HttpSocket(const std::string &url = std::string(), int timeout = 0);
    ~HttpSocket();
    HttpSocket(const HttpSocket &) = delete;
    HttpSocket &operator=(const HttpSocket &) = delete;

    // One exchange: true when a complete answer arrived; then *response (new[], 0-terminated, released with
    // freeBuffer), responseLen and status (when the answer has a status line) are set.
    bool sendRequest(const char *method, char **headers, int headerCount, const char *body, int bodyLen,
                     char **response, int &responseLen, int &status);
    // Ends the answer wait at the next poll once *flag is non-zero (the flag is cleared again; the exchange then
    // fails with status kAbortedStatus). Set before sendRequest.
    void setAbortFlag(std::atomic<uint8_t> *flag) { m_abortFlag = flag; }
    // The largest body the caller takes; without a call the whole answer may have kMaxAnswer bytes. The exchange
    // fails as soon as the answer shows it is longer: a Content-Length above maxBody, more bytes than a head,
    // maxBody and a chunked body's framing hold, or a decoded body above maxBody. Set before sendRequest.
    void setMaxBody(int maxBody);
    static constexpr int kAbortedStatus = 12345;

    // The head text: request line, fixed lines, the caller's lines last first, Content-Length when bodyLen
    // is not negative, the blank line. Null when it does not fit kHeadSize.
    const char *buildRequestHead(const char *method, char **headers, int headerCount, int bodyLen);

    // Appends len bytes to the outstanding socket; always 0.
    static int recvData(const char *data, int len);

    // The answer is complete; the answer cannot complete any more.
    bool isRecvOver() const { return m_bRecvOver.load(); }
    bool isFailed() const { return m_bFailed.load(); }
    // A copy of what arrived so far.
    QByteArray receivedData() const;

    const std::string &address() const { return m_Address; }
    int port() const { return m_Port; }
    const std::string &object() const { return m_sObject; }
    const std::string &query() const { return m_sQuery; }

    // Body of a complete answer: 1 extracted, 0 no head end, -1 a chunk runs past the received bytes.
    int AnalysisHttpHeaderData(char **body, int &bodyLen) const;

    // Hex digits of text as a value (characters other than digits count as their code minus 48); -1 when
    // the value does not fit an int.
    static int hexToInt(const QByteArray &text);

private:
    // Caller holds g_httpRecvMutex.
    bool IsRecvOver();
    void fail(const char *why);

    static HttpSocket *s_pCurSocket;

    char m_szHead[kHeadSize] = {};
    std::atomic<bool> m_bRecvOver{false};
    std::atomic<bool> m_bFailed{false};
    std::atomic<uint8_t> *m_abortFlag = nullptr;
    QByteArray m_recvBuf;
    int m_maxBody = kMaxAnswer;
    int m_maxAnswer = kMaxAnswer; // raw bytes, head included; guarded like m_recvBuf
    std::string m_Address;
    int m_Port = 0;
    std::string m_sObject;
    std::string m_sQuery;
    int m_countTime = 0;
    std::string m_sUrl;
    bool m_bHeadParsed = false;
    bool m_bHasContentLength = false;
    bool m_bIsChunked = false;
    int m_iContentLength = 0;
    int m_iHeadLen = 0;
};

// Socket, request and end in one call; the caller releases *response with freeBuffer.
// maxBody and abortFlag as HttpSocket::setMaxBody and setAbortFlag.
bool httpRequest(const char *url, const char *method, char **headers, int headerCount, const char *body, int bodyLen,
                 char **response, int &responseLen, int &status, int timeout, int maxBody = HttpSocket::kMaxAnswer,
                 std::atomic<uint8_t> *abortFlag = nullptr);
// POST of a 0-terminated form body with one header line (headers[0]), 10 s time-out, at most maxBody bytes of
// answer body.
bool httpPostForm(const char *url, char **headers, const char *body, char **response, int &status, int maxBody);
// delete[] *p and *p := null.
void freeBuffer(char **p);
