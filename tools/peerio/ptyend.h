#pragma once

#include <QByteArray>
#include <QString>

// The far end of a UART for a simulated peer: a pseudo-terminal whose slave the reader opens in place of the
// device's serial port (a "N=<path>" line of the serial port map, or platform::setSerialPortOverride). It
// keeps the slave open itself, raw, so the reader may close and reopen its port without the pty hanging up,
// and can give the slave a fixed name (a symbolic link) that a run's port map names.
//
// Threads: read and write may be called from different threads (one reader, one writer at a time).
class PtyEnd
{
public:
    PtyEnd();
    ~PtyEnd(); // closes both ends and removes the link
    PtyEnd(const PtyEnd &) = delete;
    PtyEnd &operator=(const PtyEnd &) = delete;

    bool isValid() const { return m_master >= 0 && m_slave >= 0; }
    QString slavePath() const { return m_slavePath; }
    int masterFd() const { return m_master; }
    int slaveFd() const { return m_slave; }

    // Makes `link` a symbolic link to the slave (a file already there is replaced). False when it cannot.
    bool linkAs(const QString &link);
    // Writes all of `bytes` to the reader's side within deadlineMs; false when the rest could not go (nobody
    // reads the port: it is lost, as on a wire).
    bool writeAll(const QByteArray &bytes, int deadlineMs);
    // What the reader wrote, waiting up to waitMs for the first bytes; empty when nothing came.
    QByteArray read(int waitMs);

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    QString m_link;
};
