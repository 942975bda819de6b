#include "httpsocket.h"

#include "core/globals.h"

#include <QDebug>
#include <QMutexLocker>

HttpSocket *HttpSocket::s_pCurSocket = nullptr;

HttpSocket::HttpSocket()
{
    QMutexLocker guard(&g_DataEngine.g_httpRecvMutex);
    s_pCurSocket = this;
}

HttpSocket::~HttpSocket()
{
    QMutexLocker guard(&g_DataEngine.g_httpRecvMutex);
    if (s_pCurSocket == this)
        s_pCurSocket = nullptr;
}

int HttpSocket::recvData(const char *data, int len)
{
    qDebug() << "static int HttpSocket::recvData(const char*, int)"
             << ">>>>>>>>>>>>>>>>" << len;
    QMutexLocker guard(&g_DataEngine.g_httpRecvMutex);
    if (!s_pCurSocket || !data || len <= 0)
        return 0;
    s_pCurSocket->m_recvBuf.append(data, len);
    return 0;
}

QByteArray HttpSocket::receivedData() const
{
    QMutexLocker guard(&g_DataEngine.g_httpRecvMutex);
    return m_recvBuf;
}
