#pragma once

#include "linkthreads.h"

#include "board-sim/boardsim.h"
#include "board-sim/boardsimsession.h"
#include "boardlink/canobject.h"
#include "platform/canseam.h"

#include <QtTest>

#include <atomic>
#include <memory>

// The process's board link (g_pCanObject) over a socket pair whose other end is a simulated board, with
// time-outs ticked by the test (TickSource::Caller). For tests that link boardsim; the main window's tests
// and the flow fixture share it.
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
    // Stops the link's threads and deletes g_pCanObject, then ends the board's session. A test of the main
    // window passes the workers' shutdown (LUMOReader::shutdownComThreads): it deletes the link together
    // with the workers the windows made, so the link must be back in this thread first.
    void close(void (*shutdown)() = nullptr)
    {
        m_threads.reset();
        if (shutdown) {
            shutdown();
        } else if (g_pCanObject) {
            delete g_pCanObject;
            g_pCanObject = nullptr;
        }
        m_session.reset();
    }

private:
    std::unique_ptr<BoardSimSession> m_session;
    std::unique_ptr<BoardLinkThreads> m_threads;
};

// The commands the simulated board took from index `from` on, each as "board:command:id".
inline QStringList receivedCommandTexts(const BoardSim &board, int from)
{
    QStringList texts;
    for (const SimCommand &command : board.receivedCommands().mid(from))
        texts << QStringLiteral("%1:%2:%3").arg(command.board).arg(command.cmd).arg(command.id);
    return texts;
}

// Returns once the simulated board has taken everything the process's link (g_pCanObject) sent so far, the
// link's own requests included that answer replies still on their way (the constants' part 2 follows part 1
// from the link's reader): a first self-check's reply has been handled, so every earlier reply has been, and
// a second self-check, sent after whatever the link sent in answer, has arrived. For checks that nothing was
// sent, and for counts that start afresh. A silent board answers nothing, so only the second step is taken.
inline void settleSimulatedBoard(const BoardSim &board)
{
    if (!board.silent()) {
        // Shared with the link's reader thread, which may still be emitting after the wait.
        const auto selfChecksHandled = std::make_shared<std::atomic<int>>(0);
        const QMetaObject::Connection watch = QObject::connect(g_pCanObject, &CanObject::postUiThreadMessage,
                                                               [selfChecksHandled](int cmd, const BoardWords &, int) {
                                                                   if (cmd == boardcmd::CMD_SELF_CHECK_INFO)
                                                                       ++*selfChecksHandled;
                                                               });
        emit g_pCanObject->PostMessage(CanObject::kMsgSelfCheck, CanObject::kTestBoard, 0);
        QTRY_VERIFY_WITH_TIMEOUT(selfChecksHandled->load() >= 1, 20000);
        QObject::disconnect(watch);
    }

    const int before = board.commandCount(boardcmd::CMD_SELF_CHECK_INFO);
    emit g_pCanObject->PostMessage(CanObject::kMsgSelfCheck, CanObject::kTestBoard, 0);
    QTRY_COMPARE_WITH_TIMEOUT(board.commandCount(boardcmd::CMD_SELF_CHECK_INFO), before + 1, 20000);
}

} // namespace readertest
