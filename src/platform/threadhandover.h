#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

// A call handed to another thread, the caller waiting until it has run there: in place of Qt's blocking-queued
// connection and invokeMethod, whose semaphore lives in the waiting thread's frame. Qt 5.15's core library releases
// that semaphore with a second write after the waiter may have returned (semaphorerelease.h says how), and no
// program can replace the release inside that library. Here what the two threads share is on the heap, held by
// each until it is done with it, so a late wake touches nothing the waiter has left.
namespace platform {

// Runs `call` in the thread `context` lives in, queued as an event to `context`, and waits until it has run or
// the event was dropped (`context` went away before its thread took the event). True when it ran. In that thread
// itself the call runs at once. `context` must live until the call is posted, and its thread must be running or
// start: a thread that never takes the event keeps the caller waiting, as a blocking-queued call would.
bool runInThreadOf(QObject *context, std::function<void()> call);

// The same for a call with a result: the call's result, or `failed` when it did not run.
template <typename Result, typename Call> Result callInThreadOf(QObject *context, Call call, Result failed)
{
    auto result = std::make_shared<Result>(failed);
    runInThreadOf(context, [result, call] { *result = call(); });
    return *result;
}

// Connects `function` to `signal` as a direct connection, run in the emitting thread, on behalf of `receiver`,
// which may live in another thread: the connection ends when `receiver` goes, and the function must not touch it
// unchecked. The connection is the sender's, not the receiver's: Qt 5.15 frees the function of every connection
// to a receiver the moment it goes, while another thread's emit may have found that connection and not yet taken
// its hold on the function (a direct call is not checked again under a lock), and it then calls freed memory.
// Ended by a disconnect instead, the function stays until no emit of the sender is under way.
template <typename Sender, typename Signal, typename Function>
QMetaObject::Connection connectDirectFor(Sender *sender, Signal signal, QObject *receiver, Function function)
{
    const QMetaObject::Connection connection =
        QObject::connect(sender, signal, sender, std::move(function), Qt::DirectConnection);
    QObject::connect(receiver, &QObject::destroyed, [connection] { QObject::disconnect(connection); });
    return connection;
}

// Connects `signal`, emitted in a worker's thread, to `slot` of `receiver`, which lives in the user-interface
// thread, so that the emitting thread waits until the slot has run (runInThreadOf); the connection goes with
// `receiver` (connectDirectFor). The receiver is looked at only in its own thread: one that goes meanwhile takes
// nothing, and the worker goes on.
template <typename Sender, typename... SignalArgs, typename Receiver, typename... SlotArgs>
QMetaObject::Connection connectWaiting(Sender *sender, void (Sender::*signal)(SignalArgs...), Receiver *receiver,
                                       void (Receiver::*slot)(SlotArgs...))
{
    Q_ASSERT(receiver->thread() == QCoreApplication::instance()->thread());
    const QPointer<Receiver> target(receiver);
    return connectDirectFor(sender, signal, receiver, [target, slot](SignalArgs... args) {
        runInThreadOf(QCoreApplication::instance(), [&] {
            if (target)
                (target.data()->*slot)(args...);
        });
    });
}

} // namespace platform
