#pragma once

#include "boardlink/canobject.h"
#include "boardlink/workthreadobject.h"
#include "platform/threadhandover.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

namespace readertest {

// Returns once the link's thread has handled what was queued to it before the call (the bytes a poll handed
// over) and what that work queued in turn (the messages a host command posts). In the link's own thread the
// events are delivered at once.
inline void waitForLinkThread(QObject *link)
{
    constexpr int kRounds = 2;
    for (int round = 0; round < kRounds; ++round) {
        if (link->thread() == QThread::currentThread())
            QCoreApplication::sendPostedEvents(link);
        else
            platform::runInThreadOf(link, [] {});
    }
}

// The threads the worker set-up gives a link: its own thread and, with a poll, a timer in a timer thread of
// its own connected directly to the poll. Destroying it ends the poll, hands the link back to the thread
// that made it (so the test can still use and delete it) and ends the link's thread.
class LinkThreads
{
public:
    template <typename Link>
    explicit LinkThreads(Link *link, void (Link::*poll)() = nullptr, int periodMs = 0) : m_link(link)
    {
        if (poll) {
            m_timerThread = std::make_unique<QThread>();
            auto *timer = new QTimer;
            timer->setInterval(periodMs);
            QObject::connect(timer, &QTimer::timeout, link, poll, Qt::DirectConnection);
            QObject::connect(m_timerThread.get(), &QThread::started, timer, QOverload<>::of(&QTimer::start));
            QObject::connect(m_timerThread.get(), &QThread::finished, timer, &QObject::deleteLater);
            timer->moveToThread(m_timerThread.get());
        }
        link->moveToThread(&m_linkThread);
        m_linkThread.start();
        if (m_timerThread)
            m_timerThread->start();
    }
    ~LinkThreads()
    {
        m_linkThread.requestInterruption();
        if (m_timerThread)
            finishThread(m_timerThread.get());
        QThread *const here = QThread::currentThread();
        QObject *const link = m_link;
        platform::runInThreadOf(link, [link, here] { link->moveToThread(here); });
        finishThread(&m_linkThread);
    }
    LinkThreads(const LinkThreads &) = delete;
    LinkThreads &operator=(const LinkThreads &) = delete;

    QThread *linkThread() { return &m_linkThread; }

private:
    QObject *m_link;
    QThread m_linkThread;
    std::unique_ptr<QThread> m_timerThread;
};

// One loop of a link (a WorkThreadObject) in a thread of its own, started at once. The loop must have been
// asked to return before this is destroyed; the wait delivers this thread's posted events.
class LoopThread
{
public:
    explicit LoopThread(std::function<void()> loop) : m_runner(std::move(loop))
    {
        m_runner.moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::started, &m_runner, &WorkThreadObject::startWorkThread);
        m_thread.start();
    }
    ~LoopThread() { finishThread(&m_thread); }
    LoopThread(const LoopThread &) = delete;
    LoopThread &operator=(const LoopThread &) = delete;

private:
    QThread m_thread;
    WorkThreadObject m_runner;
};

// The threads the worker set-up gives the board link: its reader and parser loops and its own thread. No
// count timer: tests tick the time-outs themselves. Destroying it asks the loops to stop and ends them first
// (a parser waiting for this thread to take a reply is served meanwhile), then hands the link back
// as LinkThreads does, so the test can still use and delete it.
class BoardLinkThreads
{
public:
    explicit BoardLinkThreads(CanObject *link)
        : m_link(link), m_linkThreads(link), m_reader([link] { link->readData(); }),
          m_parser([link] { link->tranceframe(); })
    {
    }
    ~BoardLinkThreads() { m_link->requestStop(); }
    BoardLinkThreads(const BoardLinkThreads &) = delete;
    BoardLinkThreads &operator=(const BoardLinkThreads &) = delete;

private:
    // Destroyed in reverse: the link's thread outlives the loops.
    CanObject *m_link;
    LinkThreads m_linkThreads;
    LoopThread m_reader;
    LoopThread m_parser;
};

} // namespace readertest
