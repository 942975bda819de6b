/*
 * Carries bytes between one network module and its receive record over a serial port. A command
 * clears the record and sets the data mode before its bytes go out, so the answer that the read
 * timer collects starts in an empty record; reopening at a new speed also drops answers still
 * awaited.
 */
#include "atmoduleport.h"

#include "commonatcmd.h"

#include <QDebug>

#include <algorithm>

AtModulePort::AtModulePort(int channel, UartRevATStruct &record) : m_channel(channel), m_record(record) {}

AtModulePort::~AtModulePort()
{
    close();
}

// The open discards what the port held, so no answer to a line written before it can come.
bool AtModulePort::open(int portNumber, int baud)
{
    m_port.setPortNumber(portNumber);
    const bool opened = m_port.reopen(baud);
    AT_ForgetAnswers(m_record);
    return opened;
}

void AtModulePort::close()
{
    m_port.close();
}

bool AtModulePort::isOpen() const
{
    return m_port.isOpen();
}

bool AtModulePort::changeBaud(int baud)
{
    qDebug() << "changebaud" << baud;
    const bool opened = m_port.reopen(baud);
    AT_ForgetAnswers(m_record);
    return opened;
}

int AtModulePort::write(const char *buf, int len, bool data)
{
    m_record.clear();
    if (m_channel >= 0 && m_channel < kAtChannels)
        g_atDataMode[m_channel].store(data ? 1 : 0);
    // An empty write still clears the record and sets the mode, and counts as success.
    if (!buf || len <= 0)
        return 0;

    for (int offset = 0; offset < len; offset += kWritePiece) {
        const int piece = std::min(kWritePiece, len - offset);
        const int written = m_port.write(buf + offset, piece);
        if (written != piece) {
            qWarning() << "module write:" << written << "of" << piece;
            return -1;
        }
    }
    return 0;
}

int AtModulePort::readInto()
{
    char chunk[kReadChunk];
    int total = 0;
    for (;;) {
        const int got = m_port.read(chunk, kReadChunk, 0, 0);
        // An error after bytes were appended still returns their count; -1 is left for a call that
        // appended none.
        if (got < 0 && total == 0)
            return -1;
        if (got < 1)
            break;
        total += m_record.append(chunk, got);
        if (got < kReadChunk)
            break;
    }
    return total;
}
