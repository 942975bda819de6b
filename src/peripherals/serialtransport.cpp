/*
 * Lets threads share one port record by taking locks in a fixed order around the serial_* helpers:
 * first m_portLock, shared for transfers and exclusive for reopen and close, then the mutex of the
 * direction. poll collects bytes under these locks and emits them after release. stopWaiting takes
 * no lock, so it can end a wait in read while that reader still holds its locks.
 */
#include "serialtransport.h"

#include <QMutexLocker>
#include <QReadLocker>
#include <QWriteLocker>

#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

SerialTransport::SerialTransport(int portNumber, int baud, QObject *parent)
    : ByteTransport(parent), m_portNumber(portNumber), m_baud(baud), m_wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

SerialTransport::~SerialTransport()
{
    close();
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

void SerialTransport::setPortNumber(int portNumber)
{
    m_portNumber.store(portNumber);
}

bool SerialTransport::open()
{
    return reopen(m_baud.load());
}

bool SerialTransport::reopen(int baud)
{
    // Waits until running reads and writes have released their shared lock, so `fd` cannot change
    // under them.
    QWriteLocker lock(&m_portLock);
    m_baud.store(baud);
    m_hungUp.store(false);
    // serial_open closes a record that is still open.
    return serial_open(&m_port, m_portNumber.load(), baud) == 0;
}

void SerialTransport::close()
{
    QWriteLocker lock(&m_portLock);
    if (m_port.fd >= 0)
        serial_close(&m_port);
}

bool SerialTransport::isOpen() const
{
    QReadLocker lock(&m_portLock);
    return m_port.fd >= 0;
}

int SerialTransport::write(const char *data, int len)
{
    QReadLocker lock(&m_portLock);
    QMutexLocker writing(&m_writeMutex);
    return serial_write(&m_port, data, len);
}

int SerialTransport::read(char *buf, int len, int sec, int usec)
{
    QReadLocker lock(&m_portLock);
    QMutexLocker reading(&m_readMutex);
    return serial_read_unless_woken(&m_port, buf, len, sec, usec, m_wakeFd);
}

int SerialTransport::poll()
{
    QByteArray bytes;
    int total = 0;
    {
        QReadLocker lock(&m_portLock);
        QMutexLocker reading(&m_readMutex);
        if (m_port.fd < 0)
            return -1;
        for (;;) {
            const int n = serial_read(&m_port, m_pollBuf, kPollChunk, 0, 0);
            // A failure counts only when nothing came before it: reads of 255, 45 and -1 return
            // 300.
            if (n < 0 && total == 0)
                total = -1;
            if (n <= 0)
                break;
            bytes.append(m_pollBuf, n);
            total += n;
        }
    }
    // Emitted without a lock: a receiver in this thread may write or close the port.
    if (!bytes.isEmpty())
        emit bytesArrived(bytes);
    // The exchange lets one caller report the hang-up, and reopen clears the flag. A port found
    // closed has already returned above and reports nothing.
    if (total < 0 && !m_hungUp.exchange(true))
        emit peerClosed();
    return total;
}

void SerialTransport::flush()
{
    QReadLocker lock(&m_portLock);
    serial_flush(&m_port);
}

void SerialTransport::stopWaiting()
{
    // Never read back: the descriptor stays readable for every later read.
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof one);
}
