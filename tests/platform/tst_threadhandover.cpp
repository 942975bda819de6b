#include "testroot.h"
#include "threadspy.h"

#include "platform/threadhandover.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>
#include <pthread.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <thread>
#include <unistd.h>

namespace {

// A worker object in a thread of its own, as the links are.
class Worker : public QObject
{
    Q_OBJECT

signals:
    void reply(int value);
};

class Taker : public QObject
{
    Q_OBJECT

public:
    QList<QThread *> threads;
    QList<int> values;

public slots:
    void take(int value)
    {
        threads << QThread::currentThread();
        values << value;
    }
};

// Runs a function in the thread it lives in, as a slot.
class Prober : public QObject
{
    Q_OBJECT

public:
    std::function<void()> probe;

public slots:
    void look(int) { probe(); }
};

struct WorkerThread
{
    QThread thread;
    Worker *worker = new Worker;

    WorkerThread()
    {
        worker->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        thread.start();
    }
    ~WorkerThread()
    {
        thread.quit();
        thread.wait();
    }
};

// A thread about to wait, as the kernel and its stack's bounds name it; taken in the thread itself.
struct WaitingThread
{
    pid_t tid = 0;
    quintptr stackLow = 0;
    quintptr stackHigh = 0;

    static WaitingThread current()
    {
        WaitingThread waiting;
        waiting.tid = pid_t(::syscall(SYS_gettid));
        pthread_attr_t attributes;
        if (pthread_getattr_np(pthread_self(), &attributes) != 0)
            return waiting;
        void *low = nullptr;
        size_t size = 0;
        if (pthread_attr_getstack(&attributes, &low, &size) == 0) {
            waiting.stackLow = quintptr(low);
            waiting.stackHigh = quintptr(low) + size;
        }
        pthread_attr_destroy(&attributes);
        return waiting;
    }
    bool stackHolds(quintptr address) const { return address >= stackLow && address < stackHigh; }
};

// The futex word the thread sleeps on, read from the kernel once it sleeps in a futex wait; 0 when it did not
// within the deadline.
quintptr futexWordSleptOn(pid_t tid)
{
    constexpr int kSleepDeadlineMs = 20000;
    QFile syscallFile(QStringLiteral("/proc/self/task/%1/syscall").arg(tid));
    const QDeadlineTimer deadline(kSleepDeadlineMs);
    while (!deadline.hasExpired()) {
        if (!syscallFile.open(QIODevice::ReadOnly))
            return 0;
        // "<number> <first argument> ..." while it is in a system call, "running" while it runs.
        const QList<QByteArray> fields = syscallFile.readAll().trimmed().split(' ');
        syscallFile.close();
        bool number = false;
        bool address = false;
        if (fields.size() > 1 && fields[0].toLong(&number) == SYS_futex && number) {
            const quintptr word = quintptr(fields[1].toULongLong(&address, 16));
            if (address)
                return word;
        }
        QThread::yieldCurrentThread();
    }
    return 0;
}

enum class Wait
{
    RunInThreadOf,
    WaitingConnection,
    SemaphoreInFrame
};

// Waits on a semaphore in this frame while `probe` runs in `context`'s thread: the probe's own check. Out of
// AddressSanitizer's reach, which may move an instrumented frame's locals off the thread's stack.
__attribute__((no_sanitize("address"))) void waitOnSemaphoreInFrame(QObject *context,
                                                                    const std::function<void()> &probe)
{
    QSemaphore ranThere;
    QMetaObject::invokeMethod(
        context,
        [&] {
            probe();
            ranThere.release();
        },
        Qt::QueuedConnection);
    ranThere.acquire();
}

} // namespace

Q_DECLARE_METATYPE(Wait)

// The hand-over that replaces Qt's blocking-queued calls (platform/threadhandover.h): the call runs in the context's
// thread while the caller waits, its result comes back, a context that goes before its thread takes the call lets
// the caller go on, a waiting connection's emitter waits for its receiver in the user-interface thread and goes
// on once the receiver is gone, and neither waiter sleeps on anything in its own frame.
class ThreadHandoverTest : public QObject
{
    Q_OBJECT

private slots:
    void callRunsInTheContextsThreadWhileTheCallerWaits()
    {
        WorkerThread worker;
        QThread *ranIn = nullptr;
        bool finishedBeforeReturn = false;
        std::atomic<bool> running{false};
        const int result = platform::callInThreadOf(
            worker.worker,
            [&] {
                running = true;
                QThread::msleep(50);
                ranIn = QThread::currentThread();
                finishedBeforeReturn = true;
                return 42;
            },
            -1);
        QVERIFY(running.load());
        QVERIFY(finishedBeforeReturn);
        QCOMPARE(ranIn, &worker.thread);
        QCOMPARE(result, 42);
        // In the context's own thread the call runs at once.
        QVERIFY(platform::runInThreadOf(this, [&] { ranIn = QThread::currentThread(); }));
        QCOMPARE(ranIn, QThread::currentThread());
    }

    void callWhoseContextGoesFirstLetsTheCallerGoOn()
    {
        // The context lives in a thread that is not running: its event waits until the context is deleted there.
        auto stopped = std::make_unique<QThread>();
        auto *context = new QObject;
        context->moveToThread(stopped.get());
        std::atomic<bool> returned{false};
        bool ran = true;
        std::thread caller([&] {
            ran = platform::runInThreadOf(context, [] {});
            returned = true;
        });
        QTest::qWait(100);
        QVERIFY(!returned.load());
        // Deleting it drops its posted events, the call's among them (its thread never ran, so nothing else uses it).
        delete context;
        QTRY_VERIFY_WITH_TIMEOUT(returned.load(), 10000);
        caller.join();
        QVERIFY(!ran);
    }

    void waitingConnectionDeliversInTheUserInterfaceThread()
    {
        WorkerThread worker;
        Taker taker;
        platform::connectWaiting(worker.worker, &Worker::reply, &taker, &Taker::take);
        std::atomic<bool> emitted{false};
        QMetaObject::invokeMethod(worker.worker, [&] {
            emit worker.worker->reply(7);
            // The emit returns only once the taker has taken it.
            emitted = !taker.values.isEmpty();
        });
        QTRY_VERIFY_WITH_TIMEOUT(emitted.load(), 10000);
        QCOMPARE(taker.values, QList<int>{7});
        QCOMPARE(taker.threads, QList<QThread *>{QThread::currentThread()});
    }

    // A receiver that goes while its sender's thread emits to it, as a window that is closed while its board link
    // replies. Each receiver lives a handful of deliveries; the emits come as fast as they are taken. A receiver's
    // going must never free what an emit under way is about to call.
    void receiverGoesWhileItsSenderEmits()
    {
        Worker emitter;
        std::atomic<bool> stop{false};
        std::atomic<bool> ended{false};
        std::thread sender([&] {
            while (!stop.load())
                emit emitter.reply(1);
            ended = true;
        });
        const QDeadlineTimer deadline(3000);
        int receivers = 0;
        int taken = 0;
        while (!deadline.hasExpired()) {
            auto *taker = new Taker;
            platform::connectWaiting(&emitter, &Worker::reply, taker, &Taker::take);
            QCoreApplication::processEvents();
            taken += taker->values.size();
            delete taker;
            ++receivers;
        }
        stop = true;
        // An emit under way waits for a call that only this thread runs.
        QTRY_VERIFY_WITH_TIMEOUT(ended.load(), 10000);
        sender.join();
        qInfo("%d receivers, %d deliveries taken", receivers, taken);
        QVERIFY(taken > 0);
    }

    // The tests' spy on another thread's signal goes the same way, as a test function ends while a board link
    // replies. Qt 5.15 leaked the function such a queued connection calls when its receiver went while an emit was
    // being queued to it: LeakSanitizer reports that at this program's end, in the sanitizer run.
    void spyGoesWhileItsSenderEmits()
    {
        Worker emitter;
        std::atomic<bool> stop{false};
        std::thread sender([&] {
            while (!stop.load())
                emit emitter.reply(1);
        });
        // Each spy takes an emit, and goes while the next ones come.
        const QDeadlineTimer deadline(3000);
        int spies = 0;
        while (!deadline.hasExpired()) {
            readertest::ThreadSpy spy(&emitter, &Worker::reply);
            QTRY_VERIFY_WITH_TIMEOUT(!spy.isEmpty(), 10000);
            ++spies;
        }
        stop = true;
        sender.join();
        qInfo("%d spies", spies);
    }

    // What the waiting thread sleeps on while the call runs (the kernel's futex word, read as it sleeps) lies
    // outside its stack: a late wake then writes nothing where its later frames go. Qt's blocking-queued call
    // sleeps on a semaphore in the caller's frame, as the last row does.
    void waiterSleepsOutsideItsStack_data()
    {
        QTest::addColumn<Wait>("wait");
        QTest::addColumn<bool>("onItsStack");
        QTest::newRow("runInThreadOf's caller") << Wait::RunInThreadOf << false;
        QTest::newRow("a waiting connection's emitter") << Wait::WaitingConnection << false;
        QTest::newRow("a semaphore in the waiter's frame") << Wait::SemaphoreInFrame << true;
    }
    void waiterSleepsOutsideItsStack()
    {
        QFETCH(Wait, wait);
        QFETCH(bool, onItsStack);
        // The waiter's bounds are taken before it hands the probe over; the probe runs in this thread.
        WaitingThread waiter;
        quintptr word = 0;
        const std::function<void()> probe = [&] { word = futexWordSleptOn(waiter.tid); };
        Prober prober;
        prober.probe = probe;
        Worker emitter;
        platform::connectWaiting(&emitter, &Worker::reply, &prober, &Prober::look);
        std::atomic<bool> returned{false};
        std::thread caller([&] {
            waiter = WaitingThread::current();
            switch (wait) {
            case Wait::RunInThreadOf:
                platform::runInThreadOf(this, probe);
                break;
            case Wait::WaitingConnection:
                emit emitter.reply(1);
                break;
            case Wait::SemaphoreInFrame:
                waitOnSemaphoreInFrame(this, probe);
                break;
            }
            returned = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(returned.load(), 30000);
        caller.join();
        QVERIFY(waiter.stackHigh > waiter.stackLow);
        QVERIFY2(word != 0, "the waiter was not seen asleep in a futex wait while the call ran");
        QCOMPARE(waiter.stackHolds(word), onItsStack);
    }
};

READER_CORE_TEST_MAIN(ThreadHandoverTest)

#include "tst_threadhandover.moc"
