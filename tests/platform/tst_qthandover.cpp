#include "testroot.h"

#include <QMutex>
#include <QProcess>
#include <QReadWriteLock>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <utility>

// Values handed between a worker thread and the main thread only by Qt's own means (queued and blocking
// signals, invokeMethod, a QMutex, the end of the thread), through plain memory with no lock of ours, as Qt
// promises is safe. Built with ThreadSanitizer (READER_SANITIZE_THREAD), whose view of Qt's locking comes from
// platform/tsanhandover.cpp, a hand-over it does not see is reported as a race and ends the run. The same view
// must not order what Qt does not: each unordered access beside a signal, an invokeMethod, a lock, a pool's task,
// a connected function's calls or a thread's wait is still reported.
class QtHandOverTest : public QObject
{
    Q_OBJECT

public:
    enum class Way
    {
        QueuedSignal,
        QueuedOwnTypeDuringEmit,
        BlockingSignal,
        BlockingInvoke,
        Mutex,
        ThreadEnd,
        SenderDeletedLater,
        SenderDeletedOutright,
        ConnectedWhileEmitting
    };
    Q_ENUM(Way)

    enum class Race
    {
        UnconnectedEmitBesideWrite,
        WriteAfterEmit,
        FunctorSlotReadsWriteAfterEmit,
        AnswerTakenByPlainEmit,
        QueuedCallAnswersItsPoster,
        InvokedFunctionDestroyedByInvoker,
        OtherMutex,
        OtherReadWriteLock,
        ReaderAfterReader,
        PoolTaskBesideOtherStart,
        PoolTaskAfterEarlierTaskEnded,
        ConnectedFunctionCalledInTwoThreads,
        TimedOutWaitBesideRunningThread
    };
    Q_ENUM(Race)

private slots:
    void handsValuesOver_data();
    void handsValuesOver();
    void racesStayReported_data();
    void racesStayReported();
    void raceInOwnProcess();
};

namespace {

// A value of our own type: Qt copies it into a queued call with our copy constructor, which the sanitizer sees.
struct Parcel
{
    QString text;
    QList<int> numbers;
};

} // namespace

Q_DECLARE_METATYPE(Parcel)

namespace {

// Lives in the worker thread; every member is plain memory that both threads touch.
class Courier : public QObject
{
    Q_OBJECT

public:
    int value = 0;
    int answer = 0;
    QMutex mutex;

signals:
    void ready(QString note);
    void asked();
    void parcelled(Parcel parcel);
    void ticked();
    // Connected to nothing.
    void unheard();
};

// The value the race rows write and read with no order between the two threads; named in the report.
int g_unordered = 0;

// A receiver whose slot is a member function: its queued call carries no functor.
class Listener : public QObject
{
    Q_OBJECT

public:
    int seen = -1;

public slots:
    void onReady() { seen = g_unordered; }
};

// Tells `gone` as it is destroyed. Its slot is called by name: a functor, whose last reference the posting thread may
// drop, would hand what the call did back to that thread.
class Tattler : public QObject
{
    Q_OBJECT

public:
    explicit Tattler(std::atomic<bool> &gone) : m_gone(gone) {}
    ~Tattler() override { m_gone.store(true, std::memory_order_relaxed); }

public slots:
    void writeAndDeleteLater()
    {
        g_unordered = 41;
        deleteLater();
    }

private:
    std::atomic<bool> &m_gone;
};

// Writes g_unordered when destroyed, unless moved from: only the one held by a functor writes.
struct Stamp
{
    Stamp() = default;
    Stamp(Stamp &&other) noexcept : armed(std::exchange(other.armed, false)) {}
    Stamp &operator=(Stamp &&) = delete;
    ~Stamp()
    {
        if (armed)
            g_unordered = 7;
    }
    bool armed = true;
};

constexpr int kMutexRounds = 500;
constexpr int kWaitMs = 20000;
// How long a slot in the worker keeps an emit open for the receiver to read its copy: ample on a loaded machine.
constexpr int kHoldEmitMs = 5000;

} // namespace

void QtHandOverTest::handsValuesOver_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("queued signal") << Way::QueuedSignal;
    QTest::newRow("queued value of our own type, read during its emit") << Way::QueuedOwnTypeDuringEmit;
    QTest::newRow("blocking signal") << Way::BlockingSignal;
    QTest::newRow("blocking invokeMethod") << Way::BlockingInvoke;
    QTest::newRow("mutex") << Way::Mutex;
    QTest::newRow("thread end") << Way::ThreadEnd;
    QTest::newRow("sender deleted later in its thread") << Way::SenderDeletedLater;
    QTest::newRow("sender deleted outright in its thread") << Way::SenderDeletedOutright;
    QTest::newRow("function connected while another thread emits") << Way::ConnectedWhileEmitting;
}

void QtHandOverTest::handsValuesOver()
{
    QFETCH(Way, way);
    QThread thread;
    auto courier = std::make_unique<Courier>();
    Courier *c = courier.get();
    c->moveToThread(&thread);
    QObject here;
    QString note;
    bool done = false;
    connect(c, &Courier::ready, &here, [&](const QString &text) {
        note = text;
        done = true;
    });
    connect(c, &Courier::asked, &here, [c] { c->answer = c->value + 1; }, Qt::BlockingQueuedConnection);
    thread.start();

    switch (way) {
    case Way::QueuedSignal:
        QMetaObject::invokeMethod(c, [c] {
            c->value = 41;
            emit c->ready(QStringLiteral("sent"));
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, kWaitMs);
        QCOMPARE(c->value, 41);
        c->value = 0;
        break;
    case Way::QueuedOwnTypeDuringEmit: {
        // The copy Qt makes for the queued receiver is written after the emit began; a slot in the worker then
        // keeps the emit open until the receiver has read it.
        qRegisterMetaType<Parcel>();
        Parcel received;
        std::atomic<bool> read{false};
        std::atomic<bool> readInsideEmit{false};
        connect(c, &Courier::parcelled, &here, [&](const Parcel &parcel) {
            received = parcel;
            read.store(true, std::memory_order_relaxed);
            done = true;
        });
        connect(
            c, &Courier::parcelled, c,
            [&](const Parcel &) {
                const QDeadlineTimer deadline(kHoldEmitMs);
                while (!read.load(std::memory_order_relaxed) && !deadline.hasExpired())
                    QThread::yieldCurrentThread();
                readInsideEmit.store(read.load(std::memory_order_relaxed), std::memory_order_relaxed);
            },
            Qt::DirectConnection);
        QMetaObject::invokeMethod(c, [c] { emit c->parcelled(Parcel{QStringLiteral("sent"), {4, 2}}); });
        QTRY_VERIFY_WITH_TIMEOUT(done, kWaitMs);
        QCOMPARE(received.text, QStringLiteral("sent"));
        QCOMPARE(received.numbers, QList<int>({4, 2}));
        // Set last by the worker's slot: once seen, neither flag is touched there again.
        QTRY_VERIFY_WITH_TIMEOUT(readInsideEmit.load(std::memory_order_relaxed), kWaitMs);
        break;
    }
    case Way::BlockingSignal:
        QMetaObject::invokeMethod(c, [c] {
            c->value = 41;
            emit c->asked();
            emit c->ready(QString::number(c->answer));
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, kWaitMs);
        QCOMPARE(note, QStringLiteral("42"));
        break;
    case Way::BlockingInvoke:
        c->value = 41;
        QVERIFY(QMetaObject::invokeMethod(c, [c] { c->answer = c->value + 1; }, Qt::BlockingQueuedConnection));
        QCOMPARE(c->answer, 42);
        break;
    case Way::Mutex:
        QMetaObject::invokeMethod(c, [c] {
            for (int i = 0; i < kMutexRounds; ++i) {
                QMutexLocker lock(&c->mutex);
                ++c->value;
            }
            emit c->ready(QString());
        });
        for (int i = 0; i < kMutexRounds; ++i) {
            QMutexLocker lock(&c->mutex);
            ++c->value;
        }
        QTRY_VERIFY_WITH_TIMEOUT(done, kWaitMs);
        {
            QMutexLocker lock(&c->mutex);
            QCOMPARE(c->value, 2 * kMutexRounds);
        }
        break;
    case Way::SenderDeletedLater:
    case Way::SenderDeletedOutright: {
        // The receiving thread runs the connected function; the sender's own thread then frees it with the
        // sender, told only by a flag the sanitizer sees no order in.
        std::atomic<bool> delivered{false};
        std::atomic<bool> gone{false};
        connect(c, &Courier::ready, &here, [&delivered] { delivered.store(true, std::memory_order_relaxed); });
        courier.release();
        // Not the sender, which the call may delete; deleted as the thread ends.
        auto *keeper = new QObject;
        keeper->moveToThread(&thread);
        connect(&thread, &QThread::finished, keeper, &QObject::deleteLater);
        const bool outright = way == Way::SenderDeletedOutright;
        QMetaObject::invokeMethod(keeper, [c, outright, &delivered, &gone] {
            connect(
                c, &QObject::destroyed, c, [&gone] { gone.store(true, std::memory_order_relaxed); },
                Qt::DirectConnection);
            emit c->ready(QStringLiteral("sent"));
            const QDeadlineTimer deadline(kWaitMs);
            while (!delivered.load(std::memory_order_relaxed) && !deadline.hasExpired())
                QThread::yieldCurrentThread();
            if (outright)
                delete c;
            else
                c->deleteLater();
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(gone.load(std::memory_order_relaxed), kWaitMs);
        break;
    }
    case Way::ConnectedWhileEmitting: {
        // The worker emits over and over; a function this thread connects meanwhile is called there and reads what
        // this thread gave it. Held by both threads, as the worker may still be emitting when this row ends.
        const auto stop = std::make_shared<std::atomic<bool>>(false);
        const auto called = std::make_shared<std::atomic<bool>>(false);
        QMetaObject::invokeMethod(c, [c, stop] {
            while (!stop->load(std::memory_order_relaxed))
                emit c->ticked();
        });
        const auto given = std::make_shared<int>(41);
        connect(
            c, &Courier::ticked, c,
            [given, called] {
                if (*given == 41)
                    called->store(true, std::memory_order_relaxed);
            },
            Qt::DirectConnection);
        QTRY_VERIFY_WITH_TIMEOUT(called->load(std::memory_order_relaxed), kWaitMs);
        stop->store(true, std::memory_order_relaxed);
        break;
    }
    case Way::ThreadEnd:
        QMetaObject::invokeMethod(c, [c] {
            c->value = 41;
            c->thread()->quit();
        });
        QVERIFY(thread.wait(kWaitMs));
        QCOMPARE(c->value, 41);
        c->value = 0;
        break;
    }
    thread.quit();
    QVERIFY(thread.wait(kWaitMs));
}

namespace {

constexpr char kRaceVariable[] = "READER_HANDOVER_RACE";

// Waits for a flag that orders nothing the sanitizer sees.
bool waitUnordered(const std::atomic<bool> &flag)
{
    const QDeadlineTimer deadline(kWaitMs);
    while (!flag.load(std::memory_order_relaxed)) {
        if (deadline.hasExpired())
            return false;
        QThread::yieldCurrentThread();
    }
    return true;
}

// A thread of the race rows; one a failed check leaves behind is let go, as it may wait on this thread.
struct RowThread
{
    std::thread thread;
    ~RowThread()
    {
        if (thread.joinable())
            thread.detach();
    }
};

} // namespace

void QtHandOverTest::racesStayReported_data()
{
    QTest::addColumn<Race>("race");
    // Another thread's emit of the sender, connected to nothing, between its write and the queued call.
    QTest::newRow("unconnected emit beside an unlocked write") << Race::UnconnectedEmitBesideWrite;
    // The emitting thread writes after its emit, then emits again before the first call is delivered.
    QTest::newRow("write after the emit, to a member-function slot") << Race::WriteAfterEmit;
    QTest::newRow("write after the emit, read by a functor slot") << Race::FunctorSlotReadsWriteAfterEmit;
    // A blocking call answered for one thread orders nothing for another thread's plain emit of the sender.
    QTest::newRow("blocking answer, then another thread's plain emit") << Race::AnswerTakenByPlainEmit;
    // Only a blocking call's poster waits for its receiver: a queued call's poster is told nothing of it.
    QTest::newRow("queued call's receiver, then its poster's plain emit") << Race::QueuedCallAnswersItsPoster;
    // The invoking thread destroys a blocking call's functor after the call: nothing orders that for the
    // receiving thread.
    QTest::newRow("invoked functor destroyed by the invoking thread") << Race::InvokedFunctionDestroyedByInvoker;
    // A lock orders only those who take that lock, and readers only after writers.
    QTest::newRow("write under one mutex, read under another") << Race::OtherMutex;
    QTest::newRow("write under one read-write lock, read under another") << Race::OtherReadWriteLock;
    QTest::newRow("write by a reader, read by a later reader") << Race::ReaderAfterReader;
    // A pool's task sees what its own starter did, not what another thread did before starting another task.
    QTest::newRow("pool task beside another thread's start") << Race::PoolTaskBesideOtherStart;
    // Nor what an earlier task did, in another of the pool's threads, before it ended.
    QTest::newRow("pool task after an earlier task ended") << Race::PoolTaskAfterEarlierTaskEnded;
    // A function connected directly runs in each emitting thread: nothing orders its calls.
    QTest::newRow("connected function called in two threads") << Race::ConnectedFunctionCalledInTwoThreads;
    // A wait that timed out leaves its thread running: nothing it did, not even a deferred delete, is handed over.
    QTest::newRow("wait timed out beside a running thread") << Race::TimedOutWaitBesideRunningThread;
}

// Each row runs in a process of its own, which the sanitizer's first report ends with status 66.
void QtHandOverTest::racesStayReported()
{
    QFETCH(Race, race);
#if !defined(__SANITIZE_THREAD__)
    QSKIP("needs the ThreadSanitizer build");
#endif
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kRaceVariable), QString::number(int(race)));
    environment.insert(QStringLiteral("TSAN_OPTIONS"), environment.value(QStringLiteral("TSAN_OPTIONS")) +
                                                           QStringLiteral(":halt_on_error=1:exitcode=66"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("raceInOwnProcess")});
    QVERIFY(child.waitForFinished(5 * kWaitMs));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 66, output.constData());
    QVERIFY2(output.contains("WARNING: ThreadSanitizer: data race"), output.constData());
    QVERIFY2(output.contains("g_unordered"), output.constData());
}

void QtHandOverTest::raceInOwnProcess()
{
    if (!qEnvironmentVariableIsSet(kRaceVariable))
        QSKIP("run by racesStayReported in a process of its own");
    const auto race = Race(qEnvironmentVariableIntValue(kRaceVariable));
    Courier courier;
    Courier *c = &courier;
    QObject here;
    Listener listener;
    std::atomic<bool> emitted{false};
    std::atomic<bool> read{false};
    int seen = -1;
    bool done = false;
    RowThread other;

    switch (race) {
    case Race::UnconnectedEmitBesideWrite: {
        connect(
            c, &Courier::ready, &here,
            [&] {
                seen = g_unordered;
                done = true;
            },
            Qt::QueuedConnection);
        other.thread = std::thread([&] {
            g_unordered = 41;
            emit c->unheard();
            emitted.store(true, std::memory_order_relaxed);
        });
        QVERIFY(waitUnordered(emitted));
        emit c->ready(QString());
        break;
    }
    case Race::WriteAfterEmit:
        connect(c, SIGNAL(ready(QString)), &listener, SLOT(onReady()));
        other.thread = std::thread([&] {
            emit c->ready(QString());
            g_unordered = 41;
            emit c->ready(QString());
            emitted.store(true, std::memory_order_relaxed);
        });
        QVERIFY(waitUnordered(emitted));
        QTRY_VERIFY_WITH_TIMEOUT(listener.seen != -1, kWaitMs);
        seen = listener.seen;
        done = true;
        break;
    case Race::FunctorSlotReadsWriteAfterEmit:
        connect(c, &Courier::ready, &here, [&] {
            seen = g_unordered;
            done = true;
        });
        other.thread = std::thread([&] {
            emit c->ready(QString());
            g_unordered = 41;
            emit c->unheard();
            emitted.store(true, std::memory_order_relaxed);
        });
        QVERIFY(waitUnordered(emitted));
        break;
    case Race::AnswerTakenByPlainEmit: {
        connect(c, &Courier::asked, &here, [] { g_unordered = 42; }, Qt::BlockingQueuedConnection);
        std::atomic<bool> answered{false};
        RowThread asker{std::thread([&] {
            emit c->asked();
            answered.store(true, std::memory_order_relaxed);
        })};
        other.thread = std::thread([&] {
            if (!waitUnordered(answered))
                return;
            emit c->unheard();
            seen = g_unordered;
            read.store(true, std::memory_order_relaxed);
        });
        QTRY_VERIFY_WITH_TIMEOUT(read.load(std::memory_order_relaxed), kWaitMs);
        asker.thread.join();
        done = true;
        break;
    }
    case Race::QueuedCallAnswersItsPoster: {
        // Told to the poster only once this thread has returned from the delivery, whatever it released there.
        bool written = false;
        std::atomic<bool> delivered{false};
        connect(
            c, &Courier::ticked, &here,
            [&written] {
                g_unordered = 42;
                written = true;
            },
            Qt::QueuedConnection);
        other.thread = std::thread([&] {
            emit c->ticked();
            if (!waitUnordered(delivered))
                return;
            // Its end takes whatever answer this thread was given.
            emit c->unheard();
            seen = g_unordered;
            read.store(true, std::memory_order_relaxed);
        });
        QTRY_VERIFY_WITH_TIMEOUT(written, kWaitMs);
        delivered.store(true, std::memory_order_relaxed);
        QTRY_VERIFY_WITH_TIMEOUT(read.load(std::memory_order_relaxed), kWaitMs);
        done = true;
        break;
    }
    case Race::InvokedFunctionDestroyedByInvoker:
        other.thread = std::thread([&] {
            QMetaObject::invokeMethod(&here, [stamp = Stamp()] { Q_UNUSED(stamp) }, Qt::BlockingQueuedConnection);
            emitted.store(true, std::memory_order_relaxed);
        });
        QTRY_VERIFY_WITH_TIMEOUT(emitted.load(std::memory_order_relaxed), kWaitMs);
        seen = g_unordered;
        done = true;
        break;
    case Race::OtherMutex:
        other.thread = std::thread([&] {
            QMutex theirs;
            {
                QMutexLocker lock(&theirs);
                g_unordered = 41;
            }
            emitted.store(true, std::memory_order_relaxed);
        });
        QVERIFY(waitUnordered(emitted));
        {
            QMutexLocker lock(&c->mutex);
            seen = g_unordered;
        }
        done = true;
        break;
    case Race::OtherReadWriteLock:
    case Race::ReaderAfterReader: {
        QReadWriteLock ours;
        QReadWriteLock theirs;
        const bool sameLock = race == Race::ReaderAfterReader;
        other.thread = std::thread([&] {
            QReadWriteLock &lock = sameLock ? ours : theirs;
            if (sameLock)
                lock.lockForRead();
            else
                lock.lockForWrite();
            g_unordered = 41;
            lock.unlock();
            emitted.store(true, std::memory_order_relaxed);
        });
        QVERIFY(waitUnordered(emitted));
        ours.lockForRead();
        seen = g_unordered;
        ours.unlock();
        done = true;
        break;
    }
    case Race::PoolTaskBesideOtherStart: {
        // Two threads, so the second task runs beside the first instead of after it in the same thread.
        QThreadPool pool;
        pool.setMaxThreadCount(2);
        std::atomic<bool> firstMayEnd{false};
        std::atomic<int> seenByTask{-1};
        other.thread = std::thread([&] {
            g_unordered = 41;
            pool.start([&] { waitUnordered(firstMayEnd); });
            emitted.store(true, std::memory_order_relaxed);
        });
        QVERIFY(waitUnordered(emitted));
        pool.start([&] {
            seenByTask.store(g_unordered, std::memory_order_relaxed);
            read.store(true, std::memory_order_relaxed);
        });
        const bool taskRead = waitUnordered(read);
        firstMayEnd.store(true, std::memory_order_relaxed);
        QVERIFY(pool.waitForDone(kWaitMs));
        QVERIFY(taskRead);
        seen = seenByTask.load(std::memory_order_relaxed);
        done = true;
        break;
    }
    case Race::PoolTaskAfterEarlierTaskEnded: {
        // One thread at first: the writing task ends before the holding task begins in the same thread, which then
        // keeps that thread, so the reading task, started once the holding task runs, gets a thread of its own. The
        // writing task ends only once the holding task is queued: a pool's thread that waited for work in between
        // would be woken through a lock inside Qt that the sanitizer sees, handing the write to this thread.
        QThreadPool pool;
        pool.setMaxThreadCount(1);
        std::atomic<bool> queued{false};
        std::atomic<bool> holding{false};
        std::atomic<bool> mayEnd{false};
        std::atomic<int> seenByTask{-1};
        pool.start([&queued] {
            g_unordered = 41;
            waitUnordered(queued);
        });
        pool.start([&] {
            holding.store(true, std::memory_order_relaxed);
            waitUnordered(mayEnd);
        });
        queued.store(true, std::memory_order_relaxed);
        QVERIFY(waitUnordered(holding));
        pool.setMaxThreadCount(2);
        pool.start([&] {
            seenByTask.store(g_unordered, std::memory_order_relaxed);
            read.store(true, std::memory_order_relaxed);
        });
        const bool taskRead = waitUnordered(read);
        mayEnd.store(true, std::memory_order_relaxed);
        QVERIFY(pool.waitForDone(kWaitMs));
        QVERIFY(taskRead);
        seen = seenByTask.load(std::memory_order_relaxed);
        done = true;
        break;
    }
    case Race::ConnectedFunctionCalledInTwoThreads: {
        // The first call writes, the second reads; counted with no order the sanitizer sees.
        std::atomic<int> calls{0};
        connect(
            c, &Courier::asked, &here,
            [&] {
                if (calls.fetch_add(1, std::memory_order_relaxed) == 0)
                    g_unordered = 41;
                else
                    seen = g_unordered;
            },
            Qt::DirectConnection);
        other.thread = std::thread([&] {
            emit c->asked();
            emitted.store(true, std::memory_order_relaxed);
        });
        QVERIFY(waitUnordered(emitted));
        emit c->asked();
        done = true;
        break;
    }
    case Race::TimedOutWaitBesideRunningThread: {
        // The thread writes and deletes an object later, which hands over its work so far to a wait that returns
        // true; this wait times out with the thread still running.
        QThread thread;
        std::atomic<bool> firstGone{false};
        std::atomic<bool> secondGone{false};
        auto *first = new Tattler(firstGone);
        auto *second = new Tattler(secondGone);
        first->moveToThread(&thread);
        second->moveToThread(&thread);
        connect(&thread, &QThread::finished, first, &QObject::deleteLater);
        connect(&thread, &QThread::finished, second, &QObject::deleteLater);
        thread.start();
        QMetaObject::invokeMethod(first, "writeAndDeleteLater", Qt::QueuedConnection);
        const bool firstDeleted = waitUnordered(firstGone);
        // Its deferred delete comes after the first one has ended, hand-over included.
        QMetaObject::invokeMethod(second, "deleteLater", Qt::QueuedConnection);
        const bool deleteEnded = firstDeleted && waitUnordered(secondGone);
        const bool timedOut = deleteEnded && !thread.wait(1);
        if (timedOut)
            seen = g_unordered;
        thread.quit();
        QVERIFY(thread.wait(kWaitMs));
        QVERIFY(deleteEnded);
        QVERIFY(timedOut);
        done = true;
        break;
    }
    }
    QTRY_VERIFY_WITH_TIMEOUT(done, kWaitMs);
    if (other.thread.joinable())
        other.thread.join();
    QFAIL(qPrintable(QStringLiteral("no race reported; read %1").arg(seen)));
}

READER_CORE_TEST_MAIN(QtHandOverTest)
#include "tst_qthandover.moc"
