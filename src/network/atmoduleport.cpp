#include "atmoduleport.h"

#include "commonatcmd.h"

#include <QDebug>

#include <algorithm>
#include <mutex>

AtModulePort::AtModulePort(int channel, UartRevATStruct &record) : m_channel(channel), m_record(record) {}

AtModulePort::~AtModulePort()
{
    close();
}

bool AtModulePort::open(int portNumber, int baud)
{
    std::unique_lock<std::shared_mutex> guard(m_portLock);
    m_portNumber = portNumber;
    m_baud.store(baud);
    return serial_open(&m_port, portNumber, baud) == 0;
}

void AtModulePort::close()
{
    std::unique_lock<std::shared_mutex> guard(m_portLock);
    if (m_port.fd >= 0)
        serial_close(&m_port);
}

bool AtModulePort::isOpen() const
{
    std::shared_lock<std::shared_mutex> guard(m_portLock);
    return m_port.fd >= 0;
}

bool AtModulePort::changeBaud(int baud)
{
    qDebug() << "changebaud" << baud;
    std::unique_lock<std::shared_mutex> guard(m_portLock);
    if (m_port.fd >= 0)
        serial_close(&m_port);
    m_baud.store(baud);
    return serial_open(&m_port, m_portNumber, baud) == 0;
}

int AtModulePort::write(const char *buf, int len, bool data)
{
    m_record.clear();
    if (m_channel >= 0 && m_channel < kAtChannels)
        g_atDataMode[m_channel].store(data ? 1 : 0);
    if (!buf || len <= 0)
        return 0;

    std::shared_lock<std::shared_mutex> guard(m_portLock);
    for (int offset = 0; offset < len; offset += kWritePiece) {
        const int piece = std::min(kWritePiece, len - offset);
        const int written = serial_write(&m_port, buf + offset, piece);
        if (written != piece) {
            qWarning() << "module write:" << written << "of" << piece;
            return -1;
        }
    }
    return 0;
}

int AtModulePort::readInto()
{
    std::shared_lock<std::shared_mutex> guard(m_portLock);
    if (m_port.fd < 0)
        return -1;
    char chunk[kReadChunk];
    int total = 0;
    for (;;) {
        const int got = serial_read(&m_port, chunk, kReadChunk, 0, 0);
        if (got < 1)
            break;
        total += m_record.append(chunk, got);
        if (got < kReadChunk)
            break;
    }
    return total;
}
