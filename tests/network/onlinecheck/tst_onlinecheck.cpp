// The online check in a thread of its own, as the program runs it: g_netOK after good, late and missing
// look-ups, and the hub's timer that asks for a check every third second.
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "logcapture.h"
#include "network/servercommunication.h"
#include "network/serverthread.h"
#include "platform/networkprobe.h"
#include "platform/threadhandover.h"
#include "testroot.h"

#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <memory>

using platform::NetworkProbe;

namespace {

constexpr int kDeadlineMs = 20000;

// Reads g_netOK until it is `value`, as the status bar reads it: in this thread, handed nothing by the worker's.
// Whether it was before the deadline.
bool netFlagBecomes(uint8_t value)
{
    const QDeadlineTimer deadline(kDeadlineMs);
    while (g_netOK.load() != value) {
        if (deadline.hasExpired())
            return false;
        QThread::yieldCurrentThread();
    }
    return true;
}

} // namespace

class OnlineCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void flagFallsAtTheThirdFailureInARow();
    void noInterfaceClearsTheFlagAtOnce();
    void hubTimerAsksEveryThirdTick();
    void answerWaitingAsTheEventLoopEndsIsTakenOnce();
    void flagIsReadWhileTheCheckWritesIt();

private:
    // Posts one check and waits until the worker has finished it (answer or guard).
    void check();
    int failCount();

    std::unique_ptr<readertest::TestRoot> m_root;
    QThread m_thread;
    ServerThread *m_worker = nullptr;
};

void OnlineCheckTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    // localhost resolves from the hosts file.
    g_DataEngine.data_httpURL = QStringLiteral("https://localhost:47443/api/v2/TestRecords");
    writeSettingInt(QLatin1String(settingskeys::kTopInitPemzoLookupGuardMs), 15000);
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::Up);
    g_netOK.store(0);
    m_worker = new ServerThread;
    connect(m_worker, &ServerThread::PostMessage, m_worker, &ServerThread::onThreadMessage, Qt::QueuedConnection);
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    g_pServerThread = m_worker;
}

void OnlineCheckTest::cleanup()
{
    g_pServerThread = nullptr;
    m_thread.quit();
    QVERIFY(m_thread.wait(kDeadlineMs));
    m_worker = nullptr;
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::System);
    NetworkProbe::setLookUpDelay(0);
    g_netOK.store(0);
    m_root.reset();
}

void OnlineCheckTest::check()
{
    emit m_worker->PostMessage(ServerThread::ONLINE_CHECK, 0, 0);
    const auto finished = [this] {
        bool pending = true;
        platform::runInThreadOf(m_worker, [this, &pending] { pending = m_worker->m_bLookupPending != 0; });
        return !pending;
    };
    QTRY_VERIFY_WITH_TIMEOUT(finished(), kDeadlineMs);
}

int OnlineCheckTest::failCount()
{
    int count = -1;
    platform::runInThreadOf(m_worker, [this, &count] { count = m_worker->m_nLookupFailCount; });
    return count;
}

void OnlineCheckTest::flagFallsAtTheThirdFailureInARow()
{
    check();
    QCOMPARE(g_netOK.load(), uint8_t(1));
    QCOMPARE(failCount(), 0);

    // Answers now come after the guard: each check fails.
    NetworkProbe::setLookUpDelay(3000);
    writeSettingInt(QLatin1String(settingskeys::kTopInitPemzoLookupGuardMs), 100);
    readertest::LogCapture log;
    check();
    QCOMPARE(failCount(), 1);
    check();
    QCOMPARE(failCount(), 2);
    QCOMPARE(g_netOK.load(), uint8_t(1));
    check();
    QCOMPARE(g_netOK.load(), uint8_t(0));
    QCOMPARE(failCount(), 0);
    QCOMPARE(log.warnings().count(QStringLiteral("not answered in time")), 3);

    // One good answer brings it back.
    NetworkProbe::setLookUpDelay(0);
    writeSettingInt(QLatin1String(settingskeys::kTopInitPemzoLookupGuardMs), 15000);
    check();
    QCOMPARE(g_netOK.load(), uint8_t(1));
}

void OnlineCheckTest::noInterfaceClearsTheFlagAtOnce()
{
    check();
    QCOMPARE(g_netOK.load(), uint8_t(1));
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::Down);
    check();
    QCOMPARE(g_netOK.load(), uint8_t(0));
}

void OnlineCheckTest::hubTimerAsksEveryThirdTick()
{
    ServerCommunication hub;
    hub.countTimer()->stop();
    int checks = 0;
    int others = 0;
    connect(m_worker, &ServerThread::PostMessage, this, [&](int msg, int wparam, int lparam) {
        (msg == ServerThread::ONLINE_CHECK && wparam == 0 && lparam == 0 ? checks : others) += 1;
    });
    for (int tick = 0; tick < 9; ++tick)
        hub.onCountTimer();
    QCOMPARE(checks, 3);
    QCOMPARE(others, 0);
    // The checks the hub asked for reach the worker and run there.
    QTRY_COMPARE_WITH_TIMEOUT(g_netOK.load(), uint8_t(1), kDeadlineMs);
}

// A window rebuild ends the main event loop while the workers run on: an answer still waiting in the busy
// worker's queue then must reach the check once, as any other time.
void OnlineCheckTest::answerWaitingAsTheEventLoopEndsIsTakenOnce()
{
    // The first look-up fills the host cache, so the next answer is queued the moment the check asks.
    check();
    QCOMPARE(g_netOK.load(), uint8_t(1));
    g_netOK.store(0);

    QSemaphore holding;
    QSemaphore release;
    emit m_worker->PostMessage(ServerThread::ONLINE_CHECK, 0, 0);
    QMetaObject::invokeMethod(
        m_worker,
        [&] {
            holding.release();
            release.acquire();
        },
        Qt::QueuedConnection);
    QVERIFY(holding.tryAcquire(1, kDeadlineMs));

    QSignalSpy quitting(QCoreApplication::instance(), &QCoreApplication::aboutToQuit);
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(quitting.count(), 1);
    release.release();

    QTRY_COMPARE_WITH_TIMEOUT(g_netOK.load(), uint8_t(1), kDeadlineMs);
    QCOMPARE(failCount(), 0);
    // The worker goes on checking.
    g_netOK.store(0);
    check();
    QCOMPARE(g_netOK.load(), uint8_t(1));
}

// The status bar and the cloud client read the flag in their threads while the check writes it in the worker's; in
// the race run a flag that is no atomic fails this test.
void OnlineCheckTest::flagIsReadWhileTheCheckWritesIt()
{
    emit m_worker->PostMessage(ServerThread::ONLINE_CHECK, 0, 0);
    QVERIFY(netFlagBecomes(1));
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::Down);
    emit m_worker->PostMessage(ServerThread::ONLINE_CHECK, 0, 0);
    QVERIFY(netFlagBecomes(0));
}

READER_CORE_TEST_MAIN(OnlineCheckTest)
#include "tst_onlinecheck.moc"
