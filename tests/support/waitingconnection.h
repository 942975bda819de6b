#pragma once

#include "platform/threadhandover.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

namespace readertest {

// platform::connectWaiting for a function in place of a slot: `signal`, emitted in a worker's thread, runs
// `function` in the user-interface thread, where `receiver` lives, and the emitting thread waits until it has
// run. The connection goes with `receiver`; one that goes while an emit is on its way runs nothing.
template <typename Sender, typename... SignalArgs, typename Function>
QMetaObject::Connection connectWaiting(Sender *sender, void (Sender::*signal)(SignalArgs...), QObject *receiver,
                                       Function function)
{
    Q_ASSERT(receiver->thread() == QCoreApplication::instance()->thread());
    const QPointer<QObject> target(receiver);
    return platform::connectDirectFor(sender, signal, receiver, [target, function](SignalArgs... args) {
        platform::runInThreadOf(QCoreApplication::instance(), [&] {
            if (target)
                function(args...);
        });
    });
}

} // namespace readertest
