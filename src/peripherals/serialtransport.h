#pragma once

#include "peripherals/bytetransport.h"
#include "peripherals/serialport.h"

#include <QMutex>
#include <QReadWriteLock>

#include <atomic>

// One UART (a port number of the port map, so a pseudo-terminal can stand in) as a byte transport. It owns
// the port record and the locks that the links used to keep beside it.
//
// Two ways to receive: poll() reads what has come and emits it (the host and LIS links), read() hands the
// bytes to the caller with serial_read's waits (the polling workers, which gather texts or answers in their
// own rhythm, and the host link's program update, which pulls packets while its thread is busy).
//
// Threads: any. Opening, reopening and closing exclude reads and writes; writes exclude each other, reads
// exclude each other, and one read may run beside one write (a link polls in its timer thread and writes in
// its worker thread).
class SerialTransport : public ByteTransport
{
    Q_OBJECT

public:
    // Bytes one poll step reads at most.
    static constexpr int kPollChunk = 255;

    SerialTransport(int portNumber, int baud, QObject *parent = nullptr);
    // Closes the port.
    ~SerialTransport() override;

    // The port taken by the next open (a link that chooses its port late sets it before opening).
    void setPortNumber(int portNumber);
    int portNumber() const { return m_portNumber.load(); }
    int baud() const { return m_baud.load(); }

    // Opens the port at the current rate (serial_open: raw 8N1, the reason for a failure goes to the log).
    bool open() override;
    void close() override;
    bool isOpen() const override;
    // serial_write's count: len, less after its time-out or a failed device, -1 while closed.
    int write(const char *data, int len) override;

    // Closes the port and opens it again at `baud`, which later opens keep. Whether it opened.
    bool reopen(int baud);
    // serial_read on the port: the count, 0 when nothing came in time (or stopWaiting ended the wait), -1 while
    // closed or after a hang-up.
    int read(char *buf, int len, int sec, int usec);
    // Reads without waiting until nothing is left and emits each piece through bytesArrived. The count
    // read, or -1 when the port is closed or the device hung up (peerClosed, once per open).
    int poll();
    // Discards unread input and unsent output.
    void flush();
    // For the end of the process: a read waiting now returns at once with what has come, and every later read
    // returns 0 without waiting. Any thread.
    void stopWaiting();

private:
    mutable QReadWriteLock m_portLock; // write-locked while the descriptor changes
    QMutex m_writeMutex;
    QMutex m_readMutex;
    SerialPort m_port;
    std::atomic<int> m_portNumber;
    std::atomic<int> m_baud;
    std::atomic<bool> m_hungUp{false};
    int m_wakeFd = -1; // readable once stopWaiting was called
    char m_pollBuf[kPollChunk] = {};
};
