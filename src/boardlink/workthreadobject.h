#pragma once

#include <QObject>

#include <functional>

class QThread;

// Runs one loop function in the thread it has been moved to: its owner moves it to a QThread of its own and
// connects that thread's `started` to startWorkThread. The function returns only when its owner asks it to
// stop; the thread's event loop then starts and the owner's quit() ends it.
//
// Made by whoever gives the loop its thread (the worker set-up runs the board link's reader and frame parser
// in two) and deleted once that thread has ended.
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

// Quits `thread` and waits until it has ended (nothing for null). While it waits it delivers the calling
// thread's posted events: a worker waiting on a call handed to the caller's thread can then end.
void finishThread(QThread *thread);
