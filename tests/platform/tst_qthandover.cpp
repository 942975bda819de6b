#include "testroot.h"

#include <QMutex>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

// Values handed between a worker thread and the main thread only by Qt's own means (queued and blocking
// signals, invokeMethod, a QMutex, the end of the thread), through plain memory with no lock of ours, as Qt
// promises is safe. Built with ThreadSanitizer (READER_SANITIZE_THREAD), whose view of Qt's locking comes from
// platform/tsanhandover.cpp, a hand-over it does not see is reported as a race and ends the run.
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
        SenderDeletedLater
    };
    Q_ENUM(Way)

private slots:
    void handsValuesOver_data();
    void handsValuesOver();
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
    connect(
        c, &Courier::asked, &here, [c] { c->answer = c->value + 1; }, Qt::BlockingQueuedConnection);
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
        QVERIFY(QMetaObject::invokeMethod(
            c, [c] { c->answer = c->value + 1; }, Qt::BlockingQueuedConnection));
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
    case Way::SenderDeletedLater: {
        // The receiving thread runs the connected function; the sender's own thread then frees it with the
        // sender, told only by a flag the sanitizer sees no order in.
        std::atomic<bool> delivered{false};
        std::atomic<bool> gone{false};
        connect(c, &Courier::ready, &here, [&delivered] { delivered.store(true, std::memory_order_relaxed); });
        courier.release();
        QMetaObject::invokeMethod(c, [c, &delivered, &gone] {
            connect(
                c, &QObject::destroyed, c, [&gone] { gone.store(true, std::memory_order_relaxed); },
                Qt::DirectConnection);
            emit c->ready(QStringLiteral("sent"));
            const QDeadlineTimer deadline(kWaitMs);
            while (!delivered.load(std::memory_order_relaxed) && !deadline.hasExpired())
                QThread::yieldCurrentThread();
            c->deleteLater();
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(gone.load(std::memory_order_relaxed), kWaitMs);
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

READER_CORE_TEST_MAIN(QtHandOverTest)
#include "tst_qthandover.moc"
