#pragma once

#include <QObject>

#include <functional>

// Runs one loop function in the thread it has been moved to: its owner moves it to a QThread of its own and
// connects that thread's `started` to startWorkThread. The function returns only when its owner asks it to
// stop; the thread's event loop then starts and the owner's quit() ends it.
//
// Owned by the object whose loop it runs (the CAN link owns two: its reader and its frame parser).
class WorkThreadObject : public QObject
{
    Q_OBJECT
public:
    explicit WorkThreadObject(std::function<void()> work, QObject *parent = nullptr);

public slots:
    void startWorkThread();

private:
    std::function<void()> m_work;
};
