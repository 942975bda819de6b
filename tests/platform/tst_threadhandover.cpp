#include "testroot.h"

#include "platform/threadhandover.h"

#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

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

} // namespace

// The hand-over that replaces Qt's blocking-queued calls (platform/threadhandover.h): the call runs in the context's
// thread while the caller waits, its result comes back, a context that goes before its thread takes the call lets
// the caller go on, and a waiting connection's emitter waits for its receiver in the user-interface thread and goes
// on once the receiver is gone.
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
};

READER_CORE_TEST_MAIN(ThreadHandoverTest)

#include "tst_threadhandover.moc"
