/*
 * Drives one QTcpSocket with blocking connects and write waits, while received bytes come through
 * its signals. The first open creates the socket; later opens close it and use it again. Bytes go
 * from readyRead to bytesArrived, and a lost connection goes from disconnected to peerClosed,
 * unless close caused it or it was already reported.
 */
#include "tcptransport.h"

#include <QMutexLocker>
#include <QTcpSocket>
#include <QThread>

TcpTransport::TcpTransport(QObject *parent) : ByteTransport(parent) {}

// The socket goes with its parent; a connection that is up is dropped then.
TcpTransport::~TcpTransport()
{
    m_closing = true;
}

void TcpTransport::setPeer(const QString &addr, int port)
{
    QMutexLocker lock(&m_peerMutex);
    m_addr = addr;
    m_port = port;
}

std::pair<QString, int> TcpTransport::peer() const
{
    QMutexLocker lock(&m_peerMutex);
    return {m_addr, m_port};
}

bool TcpTransport::inOwnThread() const
{
    if (thread() == QThread::currentThread())
        return true;
    qWarning("TCP transport used outside its thread");
    return false;
}

bool TcpTransport::open()
{
    if (!inOwnThread())
        return false;
    if (!m_socket) {
        m_socket = new QTcpSocket(this);
        connect(m_socket, &QTcpSocket::readyRead, this, &TcpTransport::onReadyRead);
        connect(m_socket, &QTcpSocket::disconnected, this, &TcpTransport::onDisconnected);
    }
    close();
    const auto [addr, port] = peer();
    // Tested after close, so an invalid port still leaves the old connection down.
    if (port <= 0 || port > 0xFFFF)
        return false;
    m_peerGoneReported = false;
    m_socket->connectToHost(addr, quint16(port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (m_socket->waitForConnected(m_timeoutMs.load()))
        return true;
    m_error = m_socket->errorString();
    m_socket->abort();
    return false;
}

void TcpTransport::close()
{
    if (!m_socket || !inOwnThread())
        return;
    // disconnectFromHost and abort can emit disconnected before they return; the flag keeps
    // onDisconnected from reporting a local close as the peer's.
    m_closing = true;
    if (m_socket->state() == QAbstractSocket::ConnectedState && m_socket->bytesToWrite() == 0)
        m_socket->disconnectFromHost();
    // Unsent bytes or a disconnect still in progress end here, so the socket is unconnected when
    // close returns.
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
    m_closing = false;
}

bool TcpTransport::isOpen() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

int TcpTransport::write(const char *data, int len)
{
    if (!inOwnThread() || !isOpen())
        return -1;
    // The bytes go into the socket's buffer; waitWritten waits for that to drain.
    const qint64 taken = m_socket->write(data, len);
    if (taken < 0)
        m_error = m_socket->errorString();
    return taken < 0 ? -1 : int(taken);
}

bool TcpTransport::waitWritten()
{
    if (!inOwnThread() || !m_socket)
        return false;
    while (m_socket->bytesToWrite() > 0) {
        // The time-out covers one wait; a turn that sent something starts a new one.
        if (!m_socket->waitForBytesWritten(m_timeoutMs.load())) {
            m_error = m_socket->errorString();
            return false;
        }
    }
    return true;
}

QString TcpTransport::errorString() const
{
    return m_error;
}

void TcpTransport::onReadyRead()
{
    const QByteArray bytes = m_socket->readAll();
    if (!bytes.isEmpty())
        emit bytesArrived(bytes);
}

void TcpTransport::onDisconnected()
{
    if (m_closing || m_peerGoneReported)
        return;
    m_peerGoneReported = true;
    emit peerClosed();
}
