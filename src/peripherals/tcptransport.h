#pragma once

#include "peripherals/bytetransport.h"

#include <QMutex>
#include <QString>

#include <atomic>
#include <utility>

class QTcpSocket;

// A TCP connection that the reader opens to a peer (the host PC program, the LIS) as a byte transport.
//
// Threads: the socket is created, connected, read and written only in the thread the transport lives in
// (its owner's, as a child of the owner); open, close, write and waitWritten refuse to run elsewhere. What
// the peer sends is emitted through bytesArrived from the socket's readyRead, so in that thread too. The
// peer address and the time-out may be set from any thread.
class TcpTransport : public ByteTransport
{
    Q_OBJECT

public:
    static constexpr int kDefaultTimeoutMs = 2000;

    explicit TcpTransport(QObject *parent = nullptr);
    ~TcpTransport() override;

    // The peer of the next open. Any thread.
    void setPeer(const QString &addr, int port);
    std::pair<QString, int> peer() const;
    // How long open and waitWritten may wait. Any thread.
    void setTimeoutMs(int ms) { m_timeoutMs.store(ms); }
    int timeoutMs() const { return m_timeoutMs.load(); }

    // Drops a connection that is up, then connects to the peer within the time-out. A port outside
    // 1..65535 is not tried. Whether the connection is up.
    bool open() override;
    // Drops the connection (a graceful close when nothing is waiting to go out).
    void close() override;
    bool isOpen() const override;
    // What the socket took: len, or -1 when it is not connected or refused the bytes.
    int write(const char *data, int len) override;
    // Waits until the network has taken every written byte; false when the time-out passed first.
    bool waitWritten();
    // The socket's latest error, for the owner's log.
    QString errorString() const;

private:
    bool inOwnThread() const;
    void onReadyRead();
    void onDisconnected();

    QTcpSocket *m_socket = nullptr;
    bool m_closing = false;
    bool m_peerGoneReported = false;
    QString m_error; // kept past the abort that follows a failure
    mutable QMutex m_peerMutex;
    QString m_addr;
    int m_port = 0;
    std::atomic<int> m_timeoutMs{kDefaultTimeoutMs};
};
