#pragma once

#include "links/workthreadobject.h"

#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <memory>

namespace readertest {

// The threads the worker set-up gives a link: its own thread and, with a poll, a timer in a timer thread of
// its own connected directly to the poll. Destroying it ends the poll, hands the link back to the thread
// that made it (so the test can still use and delete it) and ends the link's thread.
class LinkThreads
{
public:
    template <typename Link> explicit LinkThreads(Link *link, void (Link::*poll)() = nullptr, int periodMs = 0)
        : m_link(link)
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
        QMetaObject::invokeMethod(
            link, [link, here] { link->moveToThread(here); }, Qt::BlockingQueuedConnection);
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

} // namespace readertest
