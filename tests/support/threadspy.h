#pragma once

#include <QList>
#include <QObject>
#include <QVariant>

#include <type_traits>

namespace readertest {

// A signal's emits as QSignalSpy lists them, recorded in the thread that made the spy: an emit from another
// thread reaches it queued, where QSignalSpy would append in the emitting thread beside the test's reads. Read
// it in its own thread, waiting with QTRY_* for what another thread emits.
class ThreadSpy : public QObject, public QList<QVariantList>
{
public:
    template <typename Sender, typename Owner, typename... Args>
    ThreadSpy(const Sender *sender, void (Owner::*signal)(Args...))
    {
        m_connection = connect(sender, signal, this, [this](Args... args) {
            append(QVariantList{QVariant::fromValue(std::decay_t<Args>(args))...});
        });
    }
    // Qt 5.15 queues an emit to a function in two steps, with a reference to the function held between them and
    // let go only while the connection still names it. ~QObject clears that name, so a spy going while its
    // sender emits elsewhere leaked the function; a connection ended by disconnect keeps it until the emit ends.
    ~ThreadSpy() override { disconnect(m_connection); }

private:
    QMetaObject::Connection m_connection;
};

} // namespace readertest
