#pragma once

#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

class BoardSim;
class BoardSimSession;

// The simulated board's side of a desktop run: listens on a Unix seqpacket socket and serves one link at a
// time (a new connection replaces the previous one), so a reader that restarts or reconnects finds it
// again. It owns the listening socket, the current session and an accepting thread.
class BoardSimServer
{
public:
    // tickMs: tick interval of each session (temperature reports, incubation countdown); 0 for none.
    explicit BoardSimServer(BoardSim &sim, int tickMs = 1000);
    ~BoardSimServer();
    BoardSimServer(const BoardSimServer &) = delete;
    BoardSimServer &operator=(const BoardSimServer &) = delete;

    // Starts listening at path (a stale socket file is replaced) and accepting. False with *error on failure.
    bool listen(const QString &path, QString *error = nullptr);
    // Closes the current link's session; the server keeps listening for the link to come back.
    void dropConnection();
    int connectionsAccepted() const { return m_accepted.load(); }
    bool hasConnection() const;

private:
    void acceptLoop();

    BoardSim &m_sim;
    int m_tickMs;
    int m_listenFd = -1;
    int m_wakeFd = -1;
    QString m_path;
    std::atomic<int> m_accepted{0};
    mutable std::mutex m_sessionMutex;
    std::unique_ptr<BoardSimSession> m_session;
    std::thread m_thread;
};
