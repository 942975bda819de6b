#include "networkprobe.h"

#include <QHash>
#include <QHostInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkInterface>
#include <QTimer>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace platform {

namespace {

std::atomic<NetworkProbe::Interfaces> s_interfaces{NetworkProbe::Interfaces::System};
std::atomic<int> s_lookUpDelayMs{0};

bool loopbackCounts()
{
    const char *value = std::getenv("READER_NETWORK_PROBE");
    return value && std::strcmp(value, "loopback") == 0;
}

// One look-up's answer, a child of the caller's context, so it lives in the context's thread and dies with it.
// Qt's functor overload of lookupHost answers through a helper that also takes QCoreApplication::aboutToQuit as
// an answer: an event loop that ends while an answer waits in a busy worker's queue has it call a freed callback.
// The receiver-and-slot overload hands the answer over as an ordinary queued call to this object instead.
class LookUpAnswer : public QObject
{
    Q_OBJECT

public:
    LookUpAnswer(QObject *context, std::function<void(const QHostInfo &)> done)
        : QObject(context), m_done(std::move(done))
    {
    }
    ~LookUpAnswer() override { forget(); }

    void setId(int id)
    {
        m_id = id;
        QMutexLocker lock(&s_mutex);
        s_pending.insert(id, this);
    }

    // Called in the context's thread, as the look-up was started: the answer is not delivered.
    static void drop(int id)
    {
        LookUpAnswer *answer = nullptr;
        {
            QMutexLocker lock(&s_mutex);
            answer = s_pending.take(id);
        }
        if (!answer)
            return;
        answer->m_done = nullptr;
        answer->deleteLater();
    }

public slots:
    void take(const QHostInfo &info)
    {
        const int delayMs = s_lookUpDelayMs.load();
        if (delayMs > 0)
            QTimer::singleShot(delayMs, this, [this, info] { deliver(info); });
        else
            deliver(info);
    }

private:
    void deliver(const QHostInfo &info)
    {
        forget();
        const std::function<void(const QHostInfo &)> done = std::exchange(m_done, nullptr);
        deleteLater();
        if (done)
            done(info);
    }

    void forget()
    {
        QMutexLocker lock(&s_mutex);
        if (s_pending.value(m_id) == this)
            s_pending.remove(m_id);
    }

    static inline QMutex s_mutex;
    // Look-ups not yet answered, by id; the cloud client's and the online check's threads look up at once.
    static inline QHash<int, LookUpAnswer *> s_pending;
    std::function<void(const QHostInfo &)> m_done;
    int m_id = -1;
};

} // namespace

bool NetworkProbe::isInterfaceUp()
{
    switch (s_interfaces.load()) {
    case Interfaces::Up:
        return true;
    case Interfaces::Down:
        return false;
    case Interfaces::System:
        break;
    }
    const bool withLoopback = loopbackCounts();
    bool up = false;
    for (const QNetworkInterface &entry : QNetworkInterface::allInterfaces()) {
        const QNetworkInterface::InterfaceFlags flags = entry.flags();
        const bool usable = flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning) &&
                            (withLoopback || !flags.testFlag(QNetworkInterface::IsLoopBack));
        if (usable && !entry.addressEntries().isEmpty())
            up = true;
    }
    return up;
}

void NetworkProbe::setInterfaces(Interfaces answer)
{
    s_interfaces.store(answer);
}

int NetworkProbe::lookUpHost(const QString &host, QObject *context, std::function<void(const QHostInfo &)> done)
{
    qRegisterMetaType<QHostInfo>("QHostInfo");
    auto *answer = new LookUpAnswer(context, std::move(done));
    const int id = QHostInfo::lookupHost(host, answer, SLOT(take(QHostInfo)));
    answer->setId(id);
    return id;
}

void NetworkProbe::abortLookUp(int id)
{
    QHostInfo::abortHostLookup(id);
    LookUpAnswer::drop(id);
}

void NetworkProbe::setLookUpDelay(int ms)
{
    s_lookUpDelayMs.store(ms);
}

} // namespace platform

#include "networkprobe.moc"
