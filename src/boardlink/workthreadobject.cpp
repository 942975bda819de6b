/*
 * Runs a stored function on request, and ends threads while the caller's posted events keep
 * moving.
 */
#include "boardlink/workthreadobject.h"

#include <QCoreApplication>
#include <QThread>

#include <utility>

namespace {
constexpr unsigned long kFinishPollMs = 10;
}

WorkThreadObject::WorkThreadObject(std::function<void()> work, QObject *parent)
    : QObject(parent), m_work(std::move(work))
{
}

void WorkThreadObject::startWorkThread()
{
    if (m_work)
        m_work();
}

void finishThread(QThread *thread)
{
    if (!thread)
        return;
    thread->quit();
    // Waits in 10 ms slices with no overall limit, so it returns only once the thread has ended.
    while (!thread->wait(kFinishPollMs))
        QCoreApplication::sendPostedEvents();
}
