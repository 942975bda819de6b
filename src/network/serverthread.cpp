/*
 * Turns posted messages into either an online check or a wired record upload. A check ends in one
 * atomic flag, g_netOK: an answered look-up sets it, while failures pass through a shared counter
 * before they clear it. An upload first tries a TCP connect, then either runs the module upload or
 * passes the record id to the hub. The pending flag and the look-up id tie an answer to the check
 * that started it.
 */
#include "serverthread.h"

#include "http_pemzo.h"
#include "httpsocket.h"
#include "modulecloud.h"
#include "servercommunication.h"

#include "core/globals.h"
#include "platform/networkprobe.h"

#include <QDebug>
#include <QTcpSocket>

#include <algorithm>

ServerThread *g_pServerThread = nullptr;

ServerThread::ServerThread(QObject *parent) : QObject(parent) {}

void ServerThread::onThreadMessage(int msg, int wparam, int lparam)
{
    Q_UNUSED(wparam)
    if (msg == ONLINE_CHECK)
        checkOnline();
    else if (msg == NET_UPLOAD)
        NetConnect(lparam);
}

void ServerThread::NetConnect(int recordId)
{
    m_bConnected = 0;
    qDebug() << "wired upload to" << m_strServerIP << m_strServerPort;
    if (!m_pTcpSocket)
        m_pTcpSocket = new QTcpSocket(this);
    // A link left from the previous upload would make the connect a no-op and hide a peer that went away.
    m_pTcpSocket->abort();
    m_pTcpSocket->connectToHost(m_strServerIP, quint16(m_strServerPort.toUInt()), QIODevice::ReadWrite);
    // Blocks this thread for up to 2000 ms, so checks posted meanwhile wait in its event queue.
    m_bConnected = m_pTcpSocket->waitForConnected(kConnectWaitMs) ? 1 : 0;
    // The socket is reused, so without the unique connection a second upload would make readData
    // run twice per signal.
    if (m_bConnected)
        connect(m_pTcpSocket, &QTcpSocket::readyRead, this, &ServerThread::readData, Qt::UniqueConnection);
    qDebug() << "connected" << bool(m_bConnected);

    ServerCommunication *const hub = g_pServerCommunication;
    if (!m_bConnected) {
        if (hub)
            hub->postThreadMessage(PCCMD_UPLOAD_RECORD_HTTP, 0, recordId);
        else
            qWarning("wired upload: not connected and no hub to hand it to");
        return;
    }
    // The id is captured by value because the job can outlive this call.
    const auto upload = [recordId] { ModuleCloud::UploadRecordGPRS_HTTP(recordId, 0); };
    if (hub)
        hub->runAsJob(upload);
    else
        upload();
}

void ServerThread::readData()
{
    for (;;) {
        const qint64 count = m_pTcpSocket->read(m_recvBuf, kReadPiece);
        if (count <= 0)
            break;
        m_DataLen = int32_t(count);
        // A piece holds at most 256 bytes, so the terminator lands at index 256 at the latest,
        // inside the 1024-byte buffer.
        m_recvBuf[std::min<qint64>(count, kRecvBufSize - 1)] = '\0';
        qDebug() << "------------ServerThread::readData" << QByteArray(m_recvBuf, m_DataLen);
        qDebug() << "m_DataLen" << m_DataLen;
        HttpSocket::recvData(m_recvBuf, m_DataLen);
    }
}

void ServerThread::checkOnline()
{
    if (!http_pemzo::isNetworkInterfaceUp()) {
        g_netOK.store(0);
        return;
    }
    // A look-up still unanswered at the next check (a guard longer than the check rhythm) failed.
    onAbortHostLookup();
    cloudapi::startCloudHostLookUp(this);
}

void ServerThread::onLookupHost(const QHostInfo &host)
{
    // Drops an answer that comes after its look-up was given up or that belongs to an earlier id.
    if (!m_bLookupPending || host.lookupId() != m_nLookupId)
        return;
    m_bLookupPending = 0;
    if (host.error() != QHostInfo::NoError) {
        qWarning().noquote() << "Lookup failed:" << host.errorString();
        countFailure();
        return;
    }
    m_nLookupFailCount = 0;
    g_netOK.store(1);
}

void ServerThread::onAbortHostLookup()
{
    if (!m_bLookupPending)
        return;
    qWarning() << "online check: look-up" << m_nLookupId << "not answered in time";
    platform::NetworkProbe::abortLookUp(m_nLookupId);
    countFailure();
    m_bLookupPending = 0;
}

void ServerThread::onCountTimer() {}

void ServerThread::countFailure()
{
    // Failures one and two only raise the counter and leave g_netOK as it was; the third clears it
    // and restarts the count at 0.
    if (m_nLookupFailCount + 1 >= kFailuresToGoOffline) {
        m_nLookupFailCount = 0;
        g_netOK.store(0);
    } else {
        ++m_nLookupFailCount;
    }
}
