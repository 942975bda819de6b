#pragma once

#include "peerio/ptyend.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>

class SimulatedModule;

// The simulated module's end of its UART: a pseudo-terminal whose slave the reader opens in place of the
// module's serial port (platform::setSerialPortOverride, or a "N=<path>" line of the serial port map). It
// owns the pty and a serving thread that reads what the reader wrote, judges it at the line's current
// speed (the reader's port settings), hands it to the simulated module (Wi-Fi or cellular) and writes the answers back,
// in pieces when the module is switched to split its replies.
//
// The session keeps the slave open itself, so the reader may close and reopen its port (to change the
// speed) without the pty hanging up; bytes written while the reader's port is closed are discarded when it
// opens, as a UART's would be.
//
// Threads: the serving thread calls the module; sendReport() may be called from any thread.
class WifiSimSession
{
public:
    static constexpr int kWriteDeadlineMs = 1000;

    explicit WifiSimSession(SimulatedModule &sim);
    ~WifiSimSession();
    WifiSimSession(const WifiSimSession &) = delete;
    WifiSimSession &operator=(const WifiSimSession &) = delete;

    bool isValid() const { return m_pty.isValid() && m_wake[0] >= 0; }
    QString slavePath() const { return m_pty.slavePath(); }

    // Bytes the module sends of its own accord (a report such as "WIFI DISCONNECT\r\n").
    bool sendReport(const QByteArray &bytes);
    // Replies written so far (each whole reply, or each piece of a split one, counts once).
    int writesDone() const { return m_writes.load(); }

private:
    void serve();
    int lineBaud() const;
    bool writeAll(const QByteArray &bytes);

    SimulatedModule &m_sim;
    PtyEnd m_pty;
    int m_wake[2] = {-1, -1};
    std::mutex m_writeMutex;
    std::atomic<bool> m_running{true};
    std::atomic<int> m_writes{0};
    std::thread m_thread;
};
