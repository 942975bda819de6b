#pragma once

#include "ptypeer.h"

#include "printing/printthread.h"

#include <QByteArray>
#include <QThread>

#include <chrono>
#include <future>

namespace readertest {

// The printer worker in a thread of its own, as the main window runs it. Header-only: only tests that link
// the printing library include it.
class RunningPrinter
{
public:
    RunningPrinter()
    {
        worker.moveToThread(&thread);
        thread.start();
    }
    ~RunningPrinter()
    {
        thread.quit();
        thread.wait();
        worker.closePort();
    }
    RunningPrinter(const RunningPrinter &) = delete;
    RunningPrinter &operator=(const RunningPrinter &) = delete;

    // Posts `message` from a thread of its own and reads what `peer` gets meanwhile, so a printout larger
    // than the pseudo-terminal's buffer goes through whole.
    QByteArray printWhileReading(int message, PtyPeer &peer, PrintStatus *status)
    {
        std::future<PrintStatus> posted =
            std::async(std::launch::async, [this, message] { return worker.postThreadMessage(message); });
        QByteArray printed;
        while (posted.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            printed += peer.takeUntilQuiet(20, 200);
        *status = posted.get();
        printed += peer.takeUntilQuiet(50, 300);
        return printed;
    }

    QThread thread;
    PrintThread worker;
};

} // namespace readertest
