#pragma once

#include <linux/can.h>

#include <atomic>
#include <deque>
#include <thread>

class BoardSim;

// Serves one link connection for a BoardSim: reads the link's CAN frames from the board's end of the
// descriptor, hands them to the board and writes its answers back; with a tick interval it also ticks the
// board (temperature reports, incubation countdown). It owns the descriptor and a thread of its own.
//
// The session ends when the link goes away, or when disconnect() (or destruction) closes the board's end:
// the link then sees its board vanish.
class BoardSimSession
{
public:
    // fd: the board's end (owned from here on). tickMs: 0 ticks only when the caller calls BoardSim::tick.
    BoardSimSession(BoardSim &sim, int fd, int tickMs = 0);
    ~BoardSimSession();
    BoardSimSession(const BoardSimSession &) = delete;
    BoardSimSession &operator=(const BoardSimSession &) = delete;

    // Ends the thread and closes the board's end. Any thread but the session's own.
    void disconnect();
    bool isServing() const { return m_serving.load(); }

private:
    void serve();
    // Writes one frame to the link; false when the link went away or the session is being ended.
    bool sendFrame(const can_frame &frame);

    BoardSim &m_sim;
    int m_fd;
    int m_tickMs;
    int m_wakeFd = -1;
    std::atomic<bool> m_serving{true};
    std::deque<can_frame> m_received; // the link's frames taken while a frame to it waited; session thread only
    std::thread m_thread;
};
