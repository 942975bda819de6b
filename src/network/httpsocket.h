#pragma once

#include <QByteArray>

// The receiving end of an HTTP exchange over the Wi-Fi module's own socket. One socket is outstanding at a
// time in the whole process: the one constructed last, until it is destroyed. The Wi-Fi reply parser hands
// every piece of server data to recvData(), which appends it to the outstanding socket; bytes that come
// while none is outstanding are dropped.
//
// Threads: recvData() runs in the Wi-Fi read timer's thread, the socket's owner in the Wi-Fi worker's
// thread; g_DataEngine.g_httpRecvMutex guards the outstanding-socket pointer and the received bytes.
class HttpSocket
{
public:
    HttpSocket();
    ~HttpSocket();
    HttpSocket(const HttpSocket &) = delete;
    HttpSocket &operator=(const HttpSocket &) = delete;

    // Appends len bytes to the outstanding socket; always 0.
    static int recvData(const char *data, int len);

    // A copy of what arrived so far.
    QByteArray receivedData() const;

private:
    static HttpSocket *s_pCurSocket;
    QByteArray m_recvBuf;
};
