#pragma once

#include "simulatedboardlink.h"

#include "boardlink/canobject.h"
#include "core/boardcommand.h"
#include "core/globals.h"
#include "testengine/runcontroller.h"

#include <QScopeGuard>
#include <QtTest>

#include <array>
#include <atomic>
#include <memory>

// The start-up handshake with the simulated board driven through the main timer's tick, for the tests of the run
// controller and of the main window beside a SimulatedBoardLink.
namespace readertest {

namespace handshakedetail {

// The handshake's polls; the board answers each with a reply of the same command number.
constexpr std::array<int, 4> kPolls = {boardcmd::CMD_CHECK_STATE, boardcmd::CMD_SELF_CHECK_INFO,
                                       boardcmd::CMD_CHECK_HARDWARE, boardcmd::CMD_GET_CONSISTANCE_PARAMS};

constexpr int pollIndex(int cmd)
{
    for (int i = 0; i < int(kPolls.size()); ++i) {
        if (kPolls[i] == cmd)
            return i;
    }
    return -1;
}

// Polls posted to the test board and replies from it handled, per poll; the link's reader thread counts the
// replies and may still be emitting after the drive, so the counts are shared with it.
struct PollCounts
{
    std::array<std::atomic<int>, kPolls.size()> posted{};
    std::array<std::atomic<int>, kPolls.size()> handled{};

    bool allAnswered() const
    {
        for (size_t i = 0; i < kPolls.size(); ++i) {
            if (handled[i].load() < posted[i].load())
                return false;
        }
        return true;
    }
};

} // namespace handshakedetail

// Ticks (tick()) until the handshake step (step()) leaves polling; whether it ended done rather than given up.
// The controller gives up after a fixed number of ticks while a loaded machine may take any time to bring the
// board's replies, so after a tick that polls, the drive waits until the replies to every poll so far have been
// handled (their waiting handler has returned) before it ticks on. A silent board answers nothing and
// is not waited for; a wait that runs out ends the waiting, so a board that stops answering is given up on in
// the controller's own ticks.
template <typename Tick, typename Step> bool tickUntilHandshakeEnds(const BoardSim &board, Tick tick, Step step)
{
    using namespace handshakedetail;
    const auto counts = std::make_shared<PollCounts>();
    const QMetaObject::Connection posts =
        QObject::connect(g_pCanObject, &CanObject::PostMessage, [counts](int msg, int target, int) {
            const int i = pollIndex(msg);
            if (i >= 0 && target == CanObject::kTestBoard)
                ++counts->posted[i];
        });
    // Connected after the window's handler, so a reply is counted once that handler has returned.
    const QMetaObject::Connection replies = QObject::connect(
        g_pCanObject, &CanObject::postUiThreadMessage, [counts](int cmd, const BoardWords &, int param) {
            const int i = pollIndex(cmd);
            if (i >= 0 && (cmd != boardcmd::CMD_SELF_CHECK_INFO || param == CanObject::kTestBoard))
                ++counts->handled[i];
        });
    const auto disconnect = qScopeGuard([&] {
        QObject::disconnect(posts);
        QObject::disconnect(replies);
    });

    bool waitForReplies = true;
    for (int n = 0; n < RunController::kHandshakeGiveUpTicks; ++n) {
        QTest::qWait(20);
        tick();
        if (step() != RunController::kHandshakePolling)
            return step() == RunController::kHandshakeDone;
        if (waitForReplies && !board.silent())
            waitForReplies = QTest::qWaitFor([&counts] { return counts->allAnswered(); }, 20000);
    }
    return false;
}

} // namespace readertest
