#include "logcapture.h"
#include "testroot.h"
#include "wifireadloop.h"

#include "core/globals.h"
#include "core/uploadslot.h"
#include "network/netsleep.h"
#include "network/servercommunication.h"
#include "network/wifithread.h"

#include <QtTest>

#include <QMutex>
#include <QSemaphore>

#include <algorithm>
#include <memory>
#include <thread>

namespace {

constexpr int kDeadlineMs = 60000;

} // namespace

// The hub with a Wi-Fi worker in its own thread and no module on its port: every module dialogue times out
// at once, so only the hub's rules are seen. The timer is stopped and driven tick by tick.
class ServerCommunicationTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void answerWaitEndsOnFifteenthTick();
    void watchdogFreesStaleSlotOnce_data();
    void watchdogFreesStaleSlotOnce();
    void joinedIdleChecksStatusEvery45Ticks();
    void unjoinedRescansAfter60Seconds();
    void jobsKeepTheirFlagRules();
    void chunkJobWaitsForRecordUpload();
    void jobPostedFromInsideTheWorkerRunsAfter();
    void jobsFromTwoThreadsRunInPostingOrder();

private:
    void waitForWorker();
    int posts(int msg) const
    {
        QMutexLocker lock(&m_postedMutex);
        return int(std::count(m_posted.cbegin(), m_posted.cend(), msg));
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            m_hub->onCountTimer();
    }

    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<network::ScopedSleepScale> m_scale;
    std::unique_ptr<ServerCommunication> m_hub;
    WiFiThread *m_worker = nullptr;
    QThread *m_workerThread = nullptr;
    // Appended by whichever thread posts to the worker (the hub's timer here, the worker's own jobs there).
    mutable QMutex m_postedMutex;
    QVector<int> m_posted;
};

void ServerCommunicationTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    readertest::resetNetworkState();
    m_scale = std::make_unique<network::ScopedSleepScale>(0.0);
    SERVER_WAIT_RES.store(kServerIdle);
    g_DataEngine.data_RecordID.store(UploadSlot::kIdle);
    g_DataEngine.data_RecordID_qc.store(UploadSlot::kIdle);
    g_DataEngine.data_wifi = 1;
    {
        QMutexLocker lock(&m_postedMutex);
        m_posted.clear();
    }

    m_worker = new WiFiThread;
    g_pWiFiThread = m_worker;
    connect(
        m_worker, &WiFiThread::PostMessage, this,
        [this](int msg) {
            QMutexLocker lock(&m_postedMutex);
            m_posted.append(msg);
        },
        Qt::DirectConnection);
    m_workerThread = new QThread;
    m_worker->moveToThread(m_workerThread);
    connect(m_workerThread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_workerThread->start();

    m_hub = std::make_unique<ServerCommunication>();
    m_hub->countTimer()->stop();
    g_pServerCommunication = m_hub.get();
}

void ServerCommunicationTest::cleanup()
{
    m_workerThread->quit();
    QVERIFY(m_workerThread->wait(kDeadlineMs));
    delete m_workerThread;
    m_workerThread = nullptr;
    g_pWiFiThread = nullptr;
    m_hub.reset();
    m_scale.reset();
    m_root.reset();
}

void ServerCommunicationTest::waitForWorker()
{
    const auto done = std::make_shared<std::atomic<bool>>(false);
    QMetaObject::invokeMethod(m_worker, [done] { done->store(true); }, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(done->load(), kDeadlineMs);
}

void ServerCommunicationTest::answerWaitEndsOnFifteenthTick()
{
    SERVER_WAIT_RES.store(0);
    ticks(14);
    QCOMPARE(SERVER_WAIT_RES.load(), 0);
    ticks(1);
    QCOMPARE(SERVER_WAIT_RES.load(), kServerIdle);
    // A wait that ends by itself starts the count again.
    SERVER_WAIT_RES.store(0);
    ticks(10);
    SERVER_WAIT_RES.store(kServerIdle);
    ticks(1);
    SERVER_WAIT_RES.store(0);
    ticks(14);
    QCOMPARE(SERVER_WAIT_RES.load(), 0);
}

void ServerCommunicationTest::watchdogFreesStaleSlotOnce_data()
{
    QTest::addColumn<bool>("qc");
    QTest::newRow("test records") << false;
    QTest::newRow("verification records") << true;
}

void ServerCommunicationTest::watchdogFreesStaleSlotOnce()
{
    QFETCH(bool, qc);
    UploadSlot slot = qc ? UploadSlot::qcRecords() : UploadSlot::records();
    QSignalSpy records(m_hub.get(), &ServerCommunication::updateGPRSUploadState);
    QSignalSpy qcRecords(m_hub.get(), &ServerCommunication::updateGPRSUploadState_qc);
    QSignalSpy &freed = qc ? qcRecords : records;
    QSignalSpy &other = qc ? records : qcRecords;

    uint32_t stale = 0;
    {
        QMutexLocker guard(&slot.mutex);
        stale = slot.claim(17);
    }
    ticks(120);
    QCOMPARE(slot.id.load(), 17);
    QCOMPARE(freed.count(), 0);
    ticks(1);
    QCOMPARE(slot.id.load(), UploadSlot::kIdle);
    QCOMPARE(freed.count(), 1);
    ticks(200);
    QCOMPARE(freed.count(), 1);
    QCOMPARE(other.count(), 0);

    // The stale upload ends after a new one took the slot: the new claim stays.
    uint32_t fresh = 0;
    {
        QMutexLocker guard(&slot.mutex);
        fresh = slot.claim(-1);
    }
    QVERIFY(!slot.release(stale));
    QVERIFY(!slot.update(stale, -3));
    QCOMPARE(slot.id.load(), -1);
    QVERIFY(slot.release(fresh));
    QCOMPARE(slot.id.load(), UploadSlot::kIdle);
}

void ServerCommunicationTest::joinedIdleChecksStatusEvery45Ticks()
{
    for (int tick = 0; tick < 100; ++tick) {
        m_worker->HandleWifiResponse(kWifiJoined); // a check of the empty port may have cleared it
        m_hub->onCountTimer();
        QTRY_VERIFY_WITH_TIMEOUT(m_worker->pendingMessages().isEmpty(), kDeadlineMs);
        QCOMPARE(posts(CPRSCMD_WIFI_STATUS_AP), tick / 45 + 1);
    }
    QCOMPARE(posts(GPRSCMD_WIFI_SCAN), 0);
    m_worker->HandleWifiResponse(kWifiJoined);

    // Not while an answer is awaited or a cloud job or link reset runs.
    SERVER_WAIT_RES.store(0);
    ticks(35); // through tick 134
    SERVER_WAIT_RES.store(kServerIdle);
    m_hub->m_bSigninBusy.store(true);
    ticks(45); // tick 135 passes with a job pending
    m_hub->m_bSigninBusy.store(false);
    g_DataEngine.data_bWifiLinkResetting.store(1);
    ticks(45); // tick 180 passes with the link being reset
    g_DataEngine.data_bWifiLinkResetting.store(0);
    QCOMPARE(posts(CPRSCMD_WIFI_STATUS_AP), 3);
}

void ServerCommunicationTest::unjoinedRescansAfter60Seconds()
{
    ticks(60);
    QCOMPARE(posts(GPRSCMD_WIFI_SCAN), 0);
    ticks(1);
    QCOMPARE(posts(GPRSCMD_WIFI_SCAN), 1);
    QTRY_VERIFY_WITH_TIMEOUT(m_worker->pendingMessages().isEmpty(), kDeadlineMs);

    // The count starts again; a job pending at the 61st second holds the scan back to the first free second.
    ticks(60);
    m_hub->m_bItemListBusy.store(true);
    ticks(5);
    QCOMPARE(posts(GPRSCMD_WIFI_SCAN), 1);
    m_hub->m_bItemListBusy.store(false);
    ticks(1);
    QCOMPARE(posts(GPRSCMD_WIFI_SCAN), 2);
    QCOMPARE(posts(CPRSCMD_WIFI_STATUS_AP), 0);
}

void ServerCommunicationTest::jobsKeepTheirFlagRules()
{
    // The worker is held, so the flag is seen before the job runs.
    QSemaphore hold;
    QMetaObject::invokeMethod(m_worker, [&hold] { hold.acquire(); }, Qt::QueuedConnection);
    m_hub->postThreadMessage(PCCMD_CLOUD_SIGNIN, 0, 0);
    QVERIFY(m_hub->m_bSigninBusy.load());
    QCOMPARE(m_hub->sendSrc(), int(WIFI_M));
    m_hub->m_bSiteInfoBusy.store(true);
    m_hub->postThreadMessage(PCCMD_CLOUD_ITEMINFO, 2, 1);
    QVERIFY(m_hub->m_bItemListBusy.load());
    m_hub->m_bVersionBusy.store(true);
    m_hub->postThreadMessage(PCCMD_UPDATE_BIN, 0, 1);
    hold.release();
    waitForWorker();
    QVERIFY(!m_hub->m_bSigninBusy.load());
    QVERIFY(!m_hub->m_bItemListBusy.load());
    QVERIFY(!m_hub->m_bSiteInfoBusy.load());
    QVERIFY(!m_hub->m_bVersionBusy.load());
    QVERIFY(!m_hub->jobPending());

    readertest::LogCapture log;
    QSignalSpy testTypes(m_hub.get(), &ServerCommunication::GetCaliDataFinished);
    // Held again: the jobs must end the wait set here, not one the worker ended before it was set.
    QMetaObject::invokeMethod(m_worker, [&hold] { hold.acquire(); }, Qt::QueuedConnection);
    m_hub->postThreadMessage(PCCMD_UPDATE_BIN, 0, 0);
    m_hub->postThreadMessage(PCCMD_CLOUD_ITEMINFO, 2, 0);
    SERVER_WAIT_RES.store(0);
    hold.release();
    waitForWorker();
    QVERIFY(m_hub->m_bDownloadStarted.load());
    QVERIFY(!m_hub->m_bItemListBusy.load());
    QCOMPARE(SERVER_WAIT_RES.load(), kServerIdle);
    // No module answers: the test-type download ends at the link.
    QCOMPARE(testTypes.size(), 1);
    QCOMPARE(testTypes.at(0).at(0).toString(), QStringLiteral("Poor network connectivity, connection timeout"));
}

void ServerCommunicationTest::chunkJobWaitsForRecordUpload()
{
    UploadSlot slot = UploadSlot::records();
    uint32_t claimed = 0;
    {
        QMutexLocker guard(&slot.mutex);
        claimed = slot.claim(-1);
    }
    readertest::LogCapture log;
    m_hub->postThreadMessage(PCCMD_UPDATE_BIN, 1, 5);
    waitForWorker();
    // A chunk job that runs checks its index first; no download is under way here.
    QVERIFY(!log.warnings().contains("无效的ID号: 5"));
    QVERIFY(slot.release(claimed));
    m_hub->m_bSiteInfoBusy.store(true);
    m_hub->postThreadMessage(PCCMD_UPDATE_BIN, 1, 6);
    waitForWorker();
    QVERIFY(!log.warnings().contains("无效的ID号: 6"));
    m_hub->m_bSiteInfoBusy.store(false);
    m_hub->postThreadMessage(PCCMD_UPDATE_BIN, 1, 7);
    waitForWorker();
    QVERIFY(log.warnings().contains("无效的ID号: 7"));
}

void ServerCommunicationTest::jobPostedFromInsideTheWorkerRunsAfter()
{
    const auto ranNested = std::make_shared<std::atomic<int>>(-1);
    ServerCommunication *hub = m_hub.get();
    // Runs as a hub job would: in the worker's thread, holding the worker until it returns.
    QMetaObject::invokeMethod(
        m_worker,
        [hub, ranNested] {
            hub->m_bVersionBusy.store(true);
            hub->postThreadMessage(PCCMD_UPDATE_BIN, 0, 1);
            ranNested->store(hub->m_bVersionBusy.load() ? 0 : 1);
        },
        Qt::QueuedConnection);
    waitForWorker();
    QCOMPARE(ranNested->load(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!m_hub->m_bVersionBusy.load(), kDeadlineMs);
}

void ServerCommunicationTest::jobsFromTwoThreadsRunInPostingOrder()
{
    readertest::LogCapture log;
    QSemaphore hold;
    QMetaObject::invokeMethod(m_worker, [&hold] { hold.acquire(); }, Qt::QueuedConnection);
    std::thread other([this] { m_hub->postThreadMessage(PCCMD_MOTOR_PARAMS, 0, 1); });
    other.join();
    m_hub->postThreadMessage(PCCMD_CONSISTANCE_PARAMS, 0, 0);
    std::thread third([this] { m_hub->postThreadMessage(PCCMD_SEND_RECORD, 0, 0); });
    third.join();
    hold.release();
    waitForWorker();
    // The worker logs each job as it starts it.
    const QStringList lines = log.text().split('\n');
    const auto started = [&lines](int job) {
        const QString tail = QStringLiteral("start msg: %1").arg(job);
        for (int i = 0; i < lines.size(); ++i) {
            if (lines.at(i).endsWith(tail))
                return i;
        }
        return -1;
    };
    const int first = started(PCCMD_MOTOR_PARAMS);
    QVERIFY(first >= 0);
    QVERIFY(started(PCCMD_CONSISTANCE_PARAMS) > first);
    QVERIFY(started(PCCMD_SEND_RECORD) > started(PCCMD_CONSISTANCE_PARAMS));
}

READER_CORE_TEST_MAIN(ServerCommunicationTest)
#include "tst_servercomm.moc"
