#pragma once

#include <QMetaObject>
#include <QThread>

#include <cstdint>

// Port 7 ("/dev/ttymxc6") is wired to one connector that the host link and the LIS link share. Which link
// opens it follows from the two port settings by one rule: a LIS on a serial line takes the port (the host
// link then talks over TCP or not at all); otherwise the host link has it when it talks over the serial
// line; otherwise it stays closed.
enum class SharedUartHolder
{
    Nobody,
    HostLink,
    LisLink,
};

// lisPort: "INIT/LisPort" (g_DataEngine.data_lisPort); readerPort: "PORTSET/READERPORT"
// (g_DataEngine.data_readerPort).
SharedUartHolder sharedUartHolder(int32_t lisPort, int32_t readerPort);

// Runs `call` on `link` in the thread the link lives in and waits for it, so a link's port and socket are
// only ever used from the link's threads. A link whose thread is not running has no other user, so the call
// runs here then. Nothing happens without a link. The caller's thread must not be one the link waits on.
template <typename Link, typename Call> void callInLinkThread(Link *link, Call call)
{
    if (!link)
        return;
    QThread *thread = link->thread();
    if (thread == QThread::currentThread() || !thread || !thread->isRunning()) {
        call(link);
        return;
    }
    QMetaObject::invokeMethod(
        link, [link, call] { call(link); }, Qt::BlockingQueuedConnection);
}

// The run-time hand-over of the shared port, each link's call in its own thread, one after the other: to
// the LIS link (the host link's port closed, then the LIS link's opened at its baud rate) or back to the
// host link (the LIS link's closed, then the host link's opened). The port settings stay the caller's.
void lendSharedUartToLis();
void returnSharedUartToHost();
