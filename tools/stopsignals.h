#pragma once

#include <csignal>
#include <pthread.h>

// The simulator programs end on SIGINT or SIGTERM, taken by sigwait in main. Block them before any thread
// exists, so no other thread of the program gets one.
inline sigset_t blockStopSignals()
{
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    return stopSignals;
}

// Returns once SIGINT or SIGTERM has come.
inline void waitForStopSignal(const sigset_t &stopSignals)
{
    int signal = 0;
    sigwait(&stopSignals, &signal);
}
