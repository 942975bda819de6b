#include "testroot.h"

#include <QMutex>
#include <QThread>
#include <QtTest>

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
        BlockingSignal,
        BlockingInvoke,
        Mutex,
        ThreadEnd
    };
    Q_ENUM(Way)

private slots:
    void handsValuesOver_data();
    void handsValuesOver();
};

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
};

constexpr int kMutexRounds = 500;
constexpr int kWaitMs = 20000;

} // namespace

void QtHandOverTest::handsValuesOver_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("queued signal") << Way::QueuedSignal;
    QTest::newRow("blocking signal") << Way::BlockingSignal;
    QTest::newRow("blocking invokeMethod") << Way::BlockingInvoke;
    QTest::newRow("mutex") << Way::Mutex;
    QTest::newRow("thread end") << Way::ThreadEnd;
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
