#pragma once

#include "linkthreads.h"

#include "board-sim/boardsim.h"
#include "board-sim/boardsimsession.h"
#include "links/canobject.h"
#include "platform/canseam.h"

#include <memory>

// The process's board link (g_pCanObject) over a socket pair whose other end is a simulated board, with
// time-outs ticked by the test (TickSource::Caller). For tests that link boardsim.
namespace readertest {

class SimulatedBoardLink
{
public:
    BoardSim board;

    // Creates and starts g_pCanObject; false when the socket pair could not be made.
    bool open()
    {
        int fds[2] = {-1, -1};
        if (!platform::createCanSocketPair(fds))
            return false;
        g_pCanObject = new CanObject(fds[0], {}, CanObject::TickSource::Caller);
        m_session = std::make_unique<BoardSimSession>(board, fds[1]);
        m_threads = std::make_unique<BoardLinkThreads>(g_pCanObject);
        return true;
    }
    // Stops and deletes g_pCanObject, then ends the board's session.
    void close()
    {
        m_threads.reset();
        if (g_pCanObject) {
            delete g_pCanObject;
            g_pCanObject = nullptr;
        }
        m_session.reset();
    }

private:
    std::unique_ptr<BoardSimSession> m_session;
    std::unique_ptr<BoardLinkThreads> m_threads;
};

} // namespace readertest
