#include "platform/threadhandover.h"

#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QThread>
#include <QWaitCondition>

namespace platform {

namespace {

struct Handover
{
    QMutex mutex;
    QWaitCondition finished;
    bool done = false;
    bool ran = false;
};

// Held by the queued call alone: it ends with the call's event, after the call ran or with the event dropped, and
// only then tells the waiter, keeping the shared state alive until it has.
class Completion
{
public:
    explicit Completion(std::shared_ptr<Handover> handover) : m_handover(std::move(handover)) {}
    Completion(const Completion &) = delete;
    Completion &operator=(const Completion &) = delete;
    ~Completion()
    {
        QMutexLocker lock(&m_handover->mutex);
        m_handover->done = true;
        m_handover->finished.wakeAll();
    }

    void markRan()
    {
        QMutexLocker lock(&m_handover->mutex);
        m_handover->ran = true;
    }

private:
    std::shared_ptr<Handover> m_handover;
};

} // namespace

bool runInThreadOf(QObject *context, std::function<void()> call)
{
    if (!context)
        return false;
    if (context->thread() == QThread::currentThread()) {
        call();
        return true;
    }
    const auto handover = std::make_shared<Handover>();
    auto completion = std::make_shared<Completion>(handover);
    QMetaObject::invokeMethod(
        context,
        [completion, call = std::move(call)] {
            call();
            completion->markRan();
        },
        Qt::QueuedConnection);
    completion.reset();
    QMutexLocker lock(&handover->mutex);
    while (!handover->done)
        handover->finished.wait(&handover->mutex);
    return handover->ran;
}

} // namespace platform
