#pragma once

#include "linkthreads.h"

#include "board-sim/boardsim.h"
#include "board-sim/boardsimsession.h"
#include "boardlink/canobject.h"
#include "platform/canseam.h"

#include <QTest>

#include <memory>

// The process's board link (g_pCanObject) over a CAN socket pair whose other end a simulated board serves
// in its own thread. started: the link runs on threads of its own, so board answers come back as signals;
// otherwise it sends from the calling thread and nothing is read. tickMs: the board's tick (motor-load reports).
struct SimBoardLink
{
    BoardSim board;
    std::unique_ptr<BoardSimSession> session;
    std::unique_ptr<CanObject> link;
    std::unique_ptr<readertest::BoardLinkThreads> threads;

    explicit SimBoardLink(bool started = true, int tickMs = 0)
    {
        int fds[2] = {-1, -1};
        if (!platform::createCanSocketPair(fds))
            qFatal("no CAN socket pair");
        session = std::make_unique<BoardSimSession>(board, fds[1], tickMs);
        link = std::make_unique<CanObject>(fds[0], std::function<int()>(), CanObject::TickSource::Caller);
        if (started)
            threads = std::make_unique<readertest::BoardLinkThreads>(link.get());
        g_pCanObject = link.get();
    }
    ~SimBoardLink()
    {
        g_pCanObject = nullptr;
        threads.reset();
        link.reset();
        session.reset();
    }

    // The commands of code cmd that the board received, in order.
    QVector<SimCommand> commands(int cmd) const
    {
        QVector<SimCommand> found;
        for (const SimCommand &command : board.receivedCommands()) {
            if (command.cmd == cmd)
                found << command;
        }
        return found;
    }
};
