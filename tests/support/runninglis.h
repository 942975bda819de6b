#pragma once

#include "peripherals/listhread.h"

#include <QThread>

namespace readertest {

// The LIS link in a thread of its own, as the main window runs it. Header-only: only tests that link the
// peripherals library include it.
struct RunningLis
{
    RunningLis()
    {
        worker.moveToThread(&thread);
        thread.start();
    }
    ~RunningLis()
    {
        worker.netDisconnect();
        thread.quit();
        thread.wait();
        worker.closeCom();
    }
    RunningLis(const RunningLis &) = delete;
    RunningLis &operator=(const RunningLis &) = delete;

    QThread thread;
    LisThread worker;
};

} // namespace readertest
