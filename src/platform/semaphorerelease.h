#pragma once

class QSemaphore;

// Every program of the tree defines QSemaphore::release itself (semaphorerelease.cpp, linked into each one), in
// place of the one in Qt 5.15's library: that one makes the released tokens visible first and clears the word's
// wake-all bit in a second write, so a waiter that sees the tokens in between may return and let its frame go,
// and the late write then clears the top bit of whatever lies there next (a stack canary, a local). Qt's image code
// (a conversion between formats, among others) splits a large image over the thread pool and waits for the pieces
// on a semaphore in the waiting thread's frame; those releases come here. Releases made inside Qt's core library (a
// blocking-queued call's) bind to its own definition and are not changed: platform/threadhandover.h.
namespace platform {

// Called by each release once its tokens are visible, before it wakes the waiters (nullptr: none). For the test
// of the release alone: whatever the waiter's side does to the semaphore from then on (return, let it go, its
// frame reused) the release must leave alone. Any thread; the hook runs in the releasing one.
using SemaphoreReleaseHook = void (*)(QSemaphore *released);
void setSemaphoreReleaseHook(SemaphoreReleaseHook hook);

} // namespace platform
