#pragma once

#include "ptypeer.h"

#include <QByteArray>

#include <atomic>
#include <thread>

namespace readertest {

// Reads what a pseudo-terminal peer receives on a thread of its own while the test's thread is busy (a
// blocking post, a run of tests), so an answer larger than the terminal's buffer still goes through.
class PeerReader
{
public:
    explicit PeerReader(PtyPeer &peer) : m_peer(peer), m_thread([this] { run(); }) {}
    ~PeerReader() { finish(); }
    PeerReader(const PeerReader &) = delete;
    PeerReader &operator=(const PeerReader &) = delete;

    // Everything received: what the reader took and what arrives until the line falls quiet.
    QByteArray finish()
    {
        if (m_thread.joinable()) {
            m_stop = true;
            m_thread.join();
            m_bytes += m_peer.takeUntilQuiet(50, 300);
        }
        return m_bytes;
    }

private:
    void run()
    {
        while (!m_stop) {
            const QByteArray got = m_peer.takeUntilQuiet(20, 100);
            m_bytes += got;
        }
    }

    PtyPeer &m_peer;
    QByteArray m_bytes; // written by the reader thread until finish() has joined it
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace readertest
