#include "testroot.h"

#include "platform/semaphorerelease.h"

#include <QImage>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstring>
#include <new>
#include <thread>

namespace {

// Qt 5.15's semaphore word on a 64-bit system: tokens in the low half, their copy and the waiter count in the
// upper one, whose top bit asks the release to wake every waiter.
constexpr quint64 kOneWaiter = quint64(1) << 32;
constexpr quint64 kWakeAllBit = quint64(1) << 63;
// A stack canary as glibc draws it, top bit set: what a waiter's next frame may put where its semaphore was.
constexpr quint64 kReusedSlot = 0xb5620f40a214d000;

quint64 wordOf(const QSemaphore &semaphore)
{
    quint64 word = 0;
    std::memcpy(&word, &semaphore, sizeof word);
    return word;
}

void setWord(QSemaphore &semaphore, quint64 word)
{
    std::memcpy(static_cast<void *>(&semaphore), &word, sizeof word);
}

// What the hook saw of the word once the tokens were visible, after which it hands the slot to another frame.
quint64 g_seenOnRelease = 0;
void reuseSlot(QSemaphore *released)
{
    g_seenOnRelease = wordOf(*released);
    setWord(*released, kReusedSlot);
}

std::atomic<int> g_poolReleases{0};
void countPoolRelease(QSemaphore *)
{
    if (QThreadPool::globalInstance()->contains(QThread::currentThread()))
        g_poolReleases.fetch_add(1);
}

// Pauses the release between its tokens and its wake, as a releasing thread that loses its processor there does.
void pauseRelease(QSemaphore *)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

} // namespace

// The release this program carries (platform/semaphorerelease.h): once its tokens are visible it never writes the
// semaphore again, so a waiter that returns at once leaves nothing of it to be changed in its frame; it still wakes
// real waiters of either kind, and it is the release Qt's image code calls when it splits a conversion over the
// thread pool.
class SemaphoreReleaseTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { platform::setSemaphoreReleaseHook(nullptr); }

    void leavesTheSlotAloneOnceTheTokensAreVisible_data()
    {
        QTest::addColumn<quint64>("word");
        QTest::addColumn<int>("released");
        QTest::addColumn<quint64>("visible");
        // A single-token waiter counted in the upper half: the tokens go into both halves.
        QTest::newRow("single-token waiter") << kOneWaiter << 1 << (kOneWaiter + 1 + kOneWaiter);
        // A waiter for several tokens also sets the wake-all bit; it is cleared with the same write.
        QTest::newRow("multi-token waiter") << (kWakeAllBit | kOneWaiter) << 3 << (kOneWaiter + 3 + 3 * kOneWaiter);
        QTest::newRow("nobody waits") << quint64(0) << 2 << (2 + 2 * kOneWaiter);
    }
    void leavesTheSlotAloneOnceTheTokensAreVisible()
    {
        if (sizeof(quintptr) != sizeof(quint64))
            QSKIP("the word layout of a 64-bit system");
        QFETCH(quint64, word);
        QFETCH(int, released);
        QFETCH(quint64, visible);
        alignas(QSemaphore) unsigned char frame[sizeof(QSemaphore)];
        auto *semaphore = new (frame) QSemaphore(0);
        setWord(*semaphore, word);
        platform::setSemaphoreReleaseHook(reuseSlot);
        semaphore->release(released);
        QCOMPARE(g_seenOnRelease, visible);
        // Qt 5.15's own release clears the wake-all bit here, after the waiter may have gone: 0x35620f40a214d000.
        QCOMPARE(wordOf(*semaphore), kReusedSlot);
    }

    void wakesWaitersOfEitherKind_data()
    {
        QTest::addColumn<int>("wanted");
        QTest::newRow("one token") << 1;
        QTest::newRow("three tokens") << 3;
    }
    void wakesWaitersOfEitherKind()
    {
        QFETCH(int, wanted);
        constexpr int kRounds = 200;
        std::atomic<int> taken{0};
        QSemaphore semaphore;
        std::thread waiter([&] {
            for (int round = 0; round < kRounds; ++round) {
                semaphore.acquire(wanted);
                taken.fetch_add(1);
            }
        });
        for (int round = 0; round < kRounds; ++round) {
            // Let the waiter fall asleep now and then, so both the sleeping and the running waiter are released.
            if (round % 20 == 0)
                QThread::msleep(2);
            semaphore.release(wanted);
        }
        QTRY_COMPARE_WITH_TIMEOUT(taken.load(), kRounds, 30000);
        waiter.join();
        QCOMPARE(semaphore.available(), 0);
    }

    // A conversion large enough for Qt to split it over the pool waits for the pieces on a semaphore in its frame;
    // each piece's release is this program's, and a release that pauses after its tokens (as a preempted one does)
    // changes neither the result nor the frame the waiter returns to.
    void imageConversionReleasesThroughIt()
    {
        QImage source(1024, 512, QImage::Format_RGB888);
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x)
                source.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
        }
        g_poolReleases.store(0);
        platform::setSemaphoreReleaseHook(countPoolRelease);
        const QImage counted = source.convertToFormat(QImage::Format_RGBA64);
        platform::setSemaphoreReleaseHook(nullptr);
        QVERIFY2(g_poolReleases.load() > 0, "the split conversion's pieces did not release through this program");

        platform::setSemaphoreReleaseHook(pauseRelease);
        for (int round = 0; round < 5; ++round) {
            const QImage converted = source.convertToFormat(QImage::Format_RGBA64);
            QCOMPARE(converted, counted);
        }
        QCOMPARE(counted.pixel(300, 200), qRgb(300 % 256, 200, 500 % 256));
    }
};

READER_CORE_TEST_MAIN(SemaphoreReleaseTest)

#include "tst_semaphorerelease.moc"
