#pragma once

#include <QByteArray>
#include <QObject>

// A byte pipe under a protocol object (the host link's frames, the LIS link's lines): open, write, close.
// The protocol only sees bytes; which pipe it has is chosen where the link is put together.
//
// Threads: what the peer sends is emitted through bytesArrived in the thread that reads it (the socket's
// thread for TCP, the thread that polls for a serial line). An owner that connects with the default
// connection therefore receives the bytes in its own thread, queued when another thread read them. A
// transport never blocks on its owner.
class ByteTransport : public QObject
{
    Q_OBJECT

public:
    explicit ByteTransport(QObject *parent = nullptr) : QObject(parent) {}
    ~ByteTransport() override = default;
    ByteTransport(const ByteTransport &) = delete;
    ByteTransport &operator=(const ByteTransport &) = delete;

    // Opens the pipe as it is configured; an open pipe is closed first. Whether it is open now.
    virtual bool open() = 0;
    // Closes the pipe; unsent bytes are dropped. Nothing when it is closed.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Hands len bytes to the pipe: the count it took (len when all went), -1 when it is closed or failed.
    virtual int write(const char *data, int len) = 0;

signals:
    // Bytes the peer sent, in the order they came.
    void bytesArrived(const QByteArray &bytes);
    // The peer went away (the socket was closed from the far end, the device hung up). Emitted once per
    // open; a close of our own emits nothing.
    void peerClosed();
};
