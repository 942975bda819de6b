#pragma once

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <pthread.h>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>

// Faults made on purpose, each the way a program meets it (no signal is raised by hand but the abort's), beside a
// second thread that waits elsewhere: the programs of tst_crashstacks die of them, and the test reads the stacks
// they print. The thread that faults is named "faulting", the one that waits "blocked".
namespace faults {

struct Rendezvous
{
    std::mutex mutex;
    std::condition_variable changed;
    bool waiting = false;
};

[[gnu::noinline]] inline void waitInBlockedThread(Rendezvous &rendezvous)
{
    pthread_setname_np(pthread_self(), "blocked");
    std::unique_lock<std::mutex> lock(rendezvous.mutex);
    rendezvous.waiting = true;
    rendezvous.changed.notify_all();
    rendezvous.changed.wait(lock, [] { return false; });
}

// Makes the fault `kind` ("segv", "bus", "fpe", "ill", "abrt"); returns only for another word.
[[gnu::noinline]] inline void faultOnPurpose(const char *kind)
{
    if (std::strcmp(kind, "segv") == 0) {
        volatile int *volatile nowhere = nullptr;
        *nowhere = 1;
    } else if (std::strcmp(kind, "bus") == 0) {
        // A page mapped from a file that ends before it.
        const int empty = memfd_create("empty", 0);
        auto *page = static_cast<volatile char *>(mmap(nullptr, 4096, PROT_READ, MAP_SHARED, empty, 0));
        if (page != MAP_FAILED)
            (void)page[0];
    } else if (std::strcmp(kind, "fpe") == 0) {
        // Both volatile: a known dividend lets the compiler answer without dividing.
        volatile int one = 1;
        volatile int zero = 0;
        volatile int quotient = one / zero;
        (void)quotient;
    } else if (std::strcmp(kind, "ill") == 0) {
        __builtin_trap();
    } else if (std::strcmp(kind, "abrt") == 0) {
        std::abort();
    }
}

// Makes the fault `kind` in a thread named "faulting" once a thread named "blocked" waits: with `inWorker` the fault
// is made in a thread of its own and the calling thread is the one that waits. Returns only for an unknown fault.
inline void faultBesideABlockedThread(const char *kind, bool inWorker)
{
    // Never destroyed: a condition variable waited on for ever cannot be.
    static Rendezvous &rendezvous = *new Rendezvous;
    const auto fault = [kind] {
        {
            std::unique_lock<std::mutex> lock(rendezvous.mutex);
            rendezvous.changed.wait(lock, [] { return rendezvous.waiting; });
        }
        pthread_setname_np(pthread_self(), "faulting");
        faultOnPurpose(kind);
    };
    if (inWorker) {
        std::thread(fault).detach();
        waitInBlockedThread(rendezvous);
    } else {
        std::thread([] { waitInBlockedThread(rendezvous); }).detach();
        fault();
    }
}

// Never returns: waits in a thread named "hung" beside a thread named "blocked" that waits too, as a test function
// that never ends.
[[gnu::noinline]] inline void hangBesideABlockedThread()
{
    static Rendezvous &rendezvous = *new Rendezvous;
    std::thread([] { waitInBlockedThread(rendezvous); }).detach();
    pthread_setname_np(pthread_self(), "hung");
    std::unique_lock<std::mutex> lock(rendezvous.mutex);
    rendezvous.changed.wait(lock, [] { return false; });
}

} // namespace faults
