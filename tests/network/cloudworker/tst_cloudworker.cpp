// The cloud worker: its job order, start-up actions and network check, and the record uploads with their
// starter, against the loopback test cloud.
#include "cloud-sim/cloudsim.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "core/uploadslot.h"
#include "database/sqloperation.h"
#include "logcapture.h"
#include "network/http_pemzo.h"
#include "network/servercommunication.h"
#include "network/serverthread.h"
#include "network/wifithread.h"
#include "platform/networkprobe.h"
#include "platform/threadhandover.h"
#include "testroot.h"
#include "uploadgates.h"

#include <QMutexLocker>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <memory>

using platform::NetworkProbe;

Q_DECLARE_METATYPE(CloudSimAnswer)
Q_DECLARE_METATYPE(NetworkProbe::Interfaces)

namespace {

// Bounds one wait rather than setting a delay: the QTRY macros return as soon as their condition
// holds, so the 20 seconds are used up only by a wait that fails. init also writes this number as
// the cloud request timeout.
constexpr int kDeadlineMs = 20000;
// requestsTo compares these with the end of a request's path, so whatever stands before the suffix
// plays no part.
const QByteArray kRecordsSuffix = "/api/v2/TestRecords";
const QByteArray kGroupSuffix = "/api/v2/GroupedTestRecords";
const QByteArray kTokenSuffix = CloudSim::kTokenPath;
const QByteArray kTestTypesSuffix = "/api/v2/TestTypes";
const QByteArray kVersionSuffix = "/latest/chunked";

// The hub's and the worker's signals as the user-interface thread receives them.
struct Reports : QObject
{
    // Plain counters are enough although the worker has its own thread: init connects the signals
    // with this object as context, so the increments run in the thread that created it. They
    // therefore change only while the test processes events, as the QTRY macros do.
    int uploaded = 0;
    int uploadedQc = 0;
    int usbUpdate = 0;
    QList<QPair<bool, QString>> netStates;
};

} // namespace

// Each test drives the real worker through the starter functions or a posted job and then looks at
// four places: the upload slot, the mark in the database, the signals counted in Reports and the
// requests the cloud received. The cloud lives for the whole run, while the test root, hub and
// worker are made anew by init. Work is asynchronous, so a test first waits for a slot, signal or
// request and usually calls drainJobs before asserting that something did not happen.
class CloudWorkerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void uploadOutcomes_data();
    void uploadOutcomes();
    void groupedRecordIsCreatedOnce();
    void changedRecordKeepsItsMark();
    void verificationUpload();
    void verificationGroupFailureFreesSlot();
    void starterRefuses_data();
    void starterRefuses();
    void starterRefusesWhileAnotherThreadHoldsTheMutex();
    void refusedUploadGoesToHub();
    void expiredUploadMarksOnlyItsOwnRecord();
    void jobsPostedDuringAWaitRunAfterIt();
    void startupActions_data();
    void startupActions();
    void networkCheck_data();
    void networkCheck();

private:
    void signInDemo();
    int64_t storeRecord(int groupId);
    bool startCurrent(int64_t id, int groupId);
    // Posts a marker job and waits for it: every job posted before it has run.
    void drainJobs();
    int requestsTo(const QByteArray &suffix) const;

    // Declared before the cloud, so the directory holding the certificate files is removed only
    // after the cloud has been destroyed.
    QTemporaryDir m_caDir;
    TestCaFiles m_ca;
    std::unique_ptr<CloudSim> m_cloud;
    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<ServerCommunication> m_hub;
    ServerThread m_onlineCheck; // only its existence counts here
    std::unique_ptr<Reports> m_reports;
    TestRecordStruct m_lines[kResultsPerCard];
    int32_t m_curve[kCurvePoints] = {};
    // A member rather than a local because startupActions leaves its counting slot connected: the
    // timer may tick on after the test function returns, until cleanup stops the worker. Atomic
    // because the timer's thread writes it and the test reads it.
    std::atomic<int> m_ticks{0};
};

void CloudWorkerTest::initTestCase()
{
    m_ca = makeTestCa(m_caDir.filePath(QStringLiteral("ca")));
    QVERIFY(m_ca.isValid());
    m_cloud = std::make_unique<CloudSim>(m_ca);
    QVERIFY(m_cloud->isListening());
    // The item download reports through the process's hub; made here, in the test's main thread.
    ServerCommunication::instance()->countTimer()->stop();
}

// The order matters: settings, engine fields and the global hub pointers are in place before
// creatThread starts the worker, so its thread does not begin with values left by the test before.
// The slots are put back to idle for the same reason, since some tests leave one taken.
void CloudWorkerTest::init()
{
    // Made first here and released last in cleanup, so the database is opened and closed within
    // its lifetime.
    m_root = std::make_unique<readertest::TestRoot>();
    QVERIFY(SqlOperation::openDatabase());
    CDataEngine &e = g_DataEngine;
    e.data_httpURL = m_cloud->testRecordsUrl();
    writeSettingString(QLatin1String(settingskeys::kTopInitPemzoIdentityHost), m_cloud->host());
    writeSettingString(QLatin1String(settingskeys::kTopInitPemzoTenant), QLatin1String(CloudSim::kTenant));
    writeSettingString(QLatin1String(settingskeys::kTopInitPemzoCaFile), m_ca.caCertificate);
    writeSettingInt(QLatin1String(settingskeys::kTopInitPemzoTimeoutMs), kDeadlineMs);
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::Up);
    g_netOK.store(1);
    e.data_AccessToken.clear();
    e.data_loginSuccess = 1;
    e.data_setupWizard = 0;
    e.data_cloudUserName = QLatin1String(CloudSim::kDemoUser);
    e.data_cloudPassword = QLatin1String(CloudSim::kDemoPassword);
    e.data_cloudClientID = QStringLiteral("c1");
    e.data_bUploadFailed = 0;
    // A value no upload in these tests reports: an accepted current result leaves -1, a changed
    // one -3 and a stored record its id. Finding -2 afterwards shows that no upload was recorded
    // as done.
    e.data_lastUploadedID = -2;
    e.data_lastUploadedID_qc = -2;
    // Keeps the start-up actions from running in the other tests, where their sign-in and version
    // requests would upset the counts. startupActions sets it to 1 itself.
    e.data_pemzo_bScreensReady.store(0);
    e.data_pemzo_autoSyncStage.store(-1);
    std::memset(e.data_deviceId, 0, sizeof e.data_deviceId);
    e.data_RecordID.store(UploadSlot::kIdle);
    e.data_RecordID_qc.store(UploadSlot::kIdle);
    m_cloud->clearReceived();

    m_hub = std::make_unique<ServerCommunication>();
    // With its timer stopped the hub does nothing on its own between steps; the test of an expired
    // upload frees the slot by calling expire directly.
    m_hub->countTimer()->stop();
    g_pServerCommunication = m_hub.get();
    g_pServerThread = &m_onlineCheck;
    m_reports = std::make_unique<Reports>();
    Reports *const reports = m_reports.get();
    connect(m_hub.get(), &ServerCommunication::updateGPRSUploadState, reports, [reports] { ++reports->uploaded; });
    connect(m_hub.get(), &ServerCommunication::updateGPRSUploadState_qc, reports, [reports] { ++reports->uploadedQc; });
    connect(m_hub.get(), &ServerCommunication::netStateMsg, reports,
            [reports](bool ok, const QString &text) { reports->netStates.append({ok, text}); });
    QVERIFY(http_pemzo::creatThread());
    connect(g_http_pemzo, &http_pemzo::emitUsbUpdateMsg, reports, [reports] { ++reports->usbUpdate; });

    for (TestRecordStruct &line : m_lines)
        line = TestRecordStruct();
    m_lines[0].ItemID = 31;
    m_lines[0].RetNum = 1;
    m_lines[0].TestTime = QStringLiteral("2026-05-01 10:20:30");
    m_lines[0].TestResult.RetValid = 1;
}

// The worker is stopped before the globals are cleared and the hub is destroyed, because its
// thread reads both. Reports outlives the hub whose signals it counts.
void CloudWorkerTest::cleanup()
{
    http_pemzo::stopThread();
    QVERIFY(!g_http_pemzo);
    g_pServerCommunication = nullptr;
    g_pServerThread = nullptr;
    m_hub.reset();
    m_reports.reset();
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::System);
    NetworkProbe::setLookUpDelay(0);
    g_netOK.store(0);
    SqlOperation::closeDatabase();
    m_root.reset();
}

void CloudWorkerTest::signInDemo()
{
    // A second client, used in the test's own thread, signs in and leaves the token in the shared
    // engine for the worker. Its token request is then wiped from the cloud's list, so a later
    // count of token requests shows only the worker's re-logins.
    http_pemzo client;
    QVERIFY(client.reLogin().signedIn());
    m_cloud->clearReceived();
}

int64_t CloudWorkerTest::storeRecord(int groupId)
{
    // The group goes into the shared line before the insert and the new id after it, so the line
    // can be handed to a starter at once. A failed insert returns -1, which callers tell apart by
    // testing for an id above 0.
    m_lines[0].CusInfo.SampleNum = groupId;
    int64_t id = -1;
    if (!SqlOperation::addTestRecord(m_lines, kResultsPerCard, 0, m_curve, id))
        return -1;
    m_lines[0].id = id;
    return id;
}

bool CloudWorkerTest::startCurrent(int64_t id, int groupId)
{
    m_lines[0].id = id;
    m_lines[0].CusInfo.SampleNum = groupId;
    // The leading 0 starts the upload as the current result, and the slot then holds -1 instead of
    // the id. Tests that need the slot to show the record's id call startRecordUpload with 1.
    return cloudupload::startRecordUpload(0, m_lines, m_curve);
}

void CloudWorkerTest::drainJobs()
{
    // The count is taken before posting, so the wait needs one more signal than have already
    // arrived. This relies on the worker running its jobs in the order they were posted: the
    // marker's signal means that the earlier ones have ended.
    const int before = m_reports->usbUpdate;
    emit g_http_pemzo->PostMessage(http_pemzo::MSG_USBUPDATE, 0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_reports->usbUpdate > before, kDeadlineMs);
}

int CloudWorkerTest::requestsTo(const QByteArray &suffix) const
{
    int count = 0;
    for (const CloudSimRequest &request : m_cloud->received())
        count += request.path().endsWith(suffix) ? 1 : 0;
    return count;
}

void CloudWorkerTest::uploadOutcomes_data()
{
    // Scripted answers are used up one per request in list order; an empty list leaves the cloud
    // to its normal answer, a 201. The mark is the accepted status plus one, so 201 gives 202 and
    // 200 gives 201, while 0 means that the record still counts as not uploaded.
    QTest::addColumn<bool>("withToken");
    QTest::addColumn<QList<CloudSimAnswer>>("answers");
    QTest::addColumn<int>("mark");
    QTest::addColumn<int>("recordRequests");
    QTest::addColumn<int>("reLogins");

    QTest::newRow("201 marks 202") << true << QList<CloudSimAnswer>() << 202 << 1 << 0;
    QTest::newRow("401, re-login, 200") << true
                                        << QList<CloudSimAnswer>{{401, "{}", false, false}, {200, "{}", false, false}}
                                        << 201 << 2 << 1;
    // init has cleared the token, so the worker signs in before its first post: one token request
    // and a single record request, with no 401 in between.
    QTest::newRow("no token: re-login first") << false << QList<CloudSimAnswer>() << 202 << 1 << 1;
    // The status alone does not count as success: a 200 with an empty body leaves the mark at 0
    // and is not sent again.
    QTest::newRow("200 without body") << true << QList<CloudSimAnswer>{{200, "", false, false}} << 0 << 1 << 0;
    QTest::newRow("500") << true << QList<CloudSimAnswer>{{500, "{}", false, false}} << 0 << 1 << 0;
    // Only the first 401 leads to a new sign-in. The second ends the upload, hence two record
    // requests but one token request.
    QTest::newRow("401 twice") << true << QList<CloudSimAnswer>{{401, "{}", false, false}, {401, "{}", false, false}}
                               << 0 << 2 << 1;
}

void CloudWorkerTest::uploadOutcomes()
{
    QFETCH(bool, withToken);
    QFETCH(QList<CloudSimAnswer>, answers);
    QFETCH(int, mark);
    QFETCH(int, recordRequests);
    QFETCH(int, reLogins);
    if (withToken)
        signInDemo();
    // Pairs local group 7 with cloud group 5007 beforehand, so the upload needs no group request
    // and must send 5007 in its body.
    QVERIFY(SqlOperation::addGroupID(7, 5007));
    const int64_t id = storeRecord(7);
    QVERIFY(id > 0);
    for (const CloudSimAnswer &answer : answers)
        m_cloud->script(kRecordsSuffix, answer);

    QVERIFY(startCurrent(id, 7));
    // The starter claims the slot itself, before it returns, and -1 stands for the current result.
    QCOMPARE(g_DataEngine.data_RecordID.load(), -1);
    QTRY_COMPARE_WITH_TIMEOUT(g_DataEngine.data_RecordID.load(), UploadSlot::kIdle, kDeadlineMs);
    // An idle slot alone does not show that the job has ended; after the marker job, the mark, the
    // request counts and the failure flag are final.
    drainJobs();

    QCOMPARE(readertest::uploadedMark("TestRecord", id), mark);
    QCOMPARE(requestsTo(kRecordsSuffix), recordRequests);
    QCOMPARE(requestsTo(kTokenSuffix), reLogins);
    QCOMPARE(requestsTo(kGroupSuffix), 0); // the stored pair serves
    const bool accepted = mark != 0;
    QCOMPARE(int(g_DataEngine.data_bUploadFailed), accepted ? 0 : 1);
    QCOMPARE(m_reports->uploaded, accepted ? 1 : 0);
    QCOMPARE(g_DataEngine.data_lastUploadedID.load(), accepted ? -1 : -2);
    if (accepted) {
        // Whether or not a re-login came in between, the last request must be the accepted record,
        // sent with the token the engine holds now. After a 401 that is the new token, not the
        // refused one.
        const CloudSimRequest last = m_cloud->received().constLast();
        QVERIFY(last.header("Authorization") == "Bearer " + g_DataEngine.data_AccessToken.get().toUtf8());
        QVERIFY(last.body.contains("\"groupedTestRecordId\":5007"));
    }
}

void CloudWorkerTest::groupedRecordIsCreatedOnce()
{
    signInDemo();
    // Group 41 has no stored pair, so the first upload has to create the group in the cloud and
    // save its number. The second upload finds that pair, which gives one group request for two
    // record requests.
    const int64_t first = storeRecord(41);
    QVERIFY(startCurrent(first, 41));
    QTRY_COMPARE_WITH_TIMEOUT(g_DataEngine.data_RecordID.load(), UploadSlot::kIdle, kDeadlineMs);
    int netGroup = 0;
    QVERIFY(SqlOperation::selectNetGroupID(41, netGroup));
    QVERIFY(netGroup > 0);

    const int64_t second = storeRecord(41);
    m_lines[0].id = second;
    QVERIFY(cloudupload::startRecordUpload(1, m_lines, m_curve));
    // Started with 1, the slot holds the record's own id, and the same id is later reported as the
    // last one uploaded.
    QCOMPARE(g_DataEngine.data_RecordID.load(), int32_t(second));
    QTRY_COMPARE_WITH_TIMEOUT(g_DataEngine.data_RecordID.load(), UploadSlot::kIdle, kDeadlineMs);

    QCOMPARE(requestsTo(kGroupSuffix), 1);
    QCOMPARE(requestsTo(kRecordsSuffix), 2);
    const QByteArray group = "\"groupedTestRecordId\":" + QByteArray::number(netGroup);
    for (const CloudSimRequest &request : m_cloud->received()) {
        if (request.path().endsWith(kRecordsSuffix))
            QVERIFY2(request.body.contains(group), request.body.constData());
    }
    QCOMPARE(readertest::uploadedMark("TestRecord", first), 202);
    QCOMPARE(readertest::uploadedMark("TestRecord", second), 202);
    QCOMPARE(g_DataEngine.data_lastUploadedID.load(), int32_t(second));
}

void CloudWorkerTest::changedRecordKeepsItsMark()
{
    signInDemo();
    QVERIFY(SqlOperation::addGroupID(8, 5008));
    const int64_t id = storeRecord(8);
    m_cloud->script(kRecordsSuffix, CloudSimAnswer::heldBack(201, "{\"id\":9}"));
    QVERIFY(startCurrent(id, 8));
    // Waits until the cloud has the request but is holding its answer back, so the slot is changed
    // at a moment when the worker can no longer alter what it sent.
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo(kRecordsSuffix), 1, kDeadlineMs);
    {
        // The comment screen's change while the record is on its way.
        QMutexLocker guard(&g_DataEngine.g_uploadMutex);
        g_DataEngine.data_RecordID.store(-3);
    }
    m_cloud->releaseHeld();
    QTRY_COMPARE_WITH_TIMEOUT(m_reports->uploaded, 1, kDeadlineMs);
    QCOMPARE(g_DataEngine.data_RecordID.load(), UploadSlot::kIdle);
    // The answer was a 201, yet the mark stays 0: the worker found -3 instead of -1 in the slot,
    // so the cloud holds the content from before the change. The upload is still reported and the
    // slot freed, which lets the record be sent again.
    QCOMPARE(readertest::uploadedMark("TestRecord", id), 0);
    QCOMPARE(g_DataEngine.data_lastUploadedID.load(), -3);
}

void CloudWorkerTest::verificationUpload()
{
    signInDemo();
    _QC_pemzo_Result record;
    record.ItemTypeID = 22;
    QVERIFY(SqlOperation::addQCRecord_pemzo(record, m_curve, kCurvePoints));
    QVERIFY(record.id > 0);
    QVERIFY(cloudupload::startVerificationUpload(1, record, m_curve));
    // Verification records have their own slot, table and signal. The later check that the
    // ordinary upload signal was not emitted keeps the two paths apart.
    QCOMPARE(g_DataEngine.data_RecordID_qc.load(), record.id);
    QTRY_COMPARE_WITH_TIMEOUT(m_reports->uploadedQc, 1, kDeadlineMs);
    QCOMPARE(g_DataEngine.data_RecordID_qc.load(), UploadSlot::kIdle);
    QCOMPARE(readertest::uploadedMark("QCRecord2", record.id), 202);
    QCOMPARE(g_DataEngine.data_lastUploadedID_qc.load(), record.id);
    QCOMPARE(m_reports->uploaded, 0);
    int netGroup = 0;
    QVERIFY(SqlOperation::selectNetGroupID_qc(record.id, netGroup));
}

void CloudWorkerTest::verificationGroupFailureFreesSlot()
{
    signInDemo();
    _QC_pemzo_Result record;
    QVERIFY(SqlOperation::addQCRecord_pemzo(record, m_curve, kCurvePoints));
    // The failure comes at the step before the record is sent: without a group number no record
    // request may go out, but the slot must still be released and the failure flag set, or later
    // uploads would be refused.
    m_cloud->script(kGroupSuffix, {500, "{}", false, false});
    readertest::LogCapture log;
    QVERIFY(cloudupload::startVerificationUpload(1, record, m_curve));
    QTRY_COMPARE_WITH_TIMEOUT(g_DataEngine.data_RecordID_qc.load(), UploadSlot::kIdle, kDeadlineMs);
    QVERIFY(log.warnings().contains(QStringLiteral("get groupID error")));
    QCOMPARE(int(g_DataEngine.data_bUploadFailed), 1);
    QCOMPARE(requestsTo(kRecordsSuffix), 0);
    QCOMPARE(readertest::uploadedMark("QCRecord2", record.id), 0);
}

void CloudWorkerTest::starterRefuses_data()
{
    QTest::addColumn<QString>("gate");
    for (const QString &gate : readertest::uploadGateNames())
        QTest::newRow(qPrintable(gate)) << gate;
}

void CloudWorkerTest::starterRefuses()
{
    QFETCH(QString, gate);
    CDataEngine &e = g_DataEngine;
    readertest::closeUploadGate(gate, *m_hub);
    // Read after the gate is closed, because a gate may itself consist of a taken slot. Comparing
    // with these values instead of idle shows that the refused start changed nothing.
    const int32_t recordSlot = e.data_RecordID.load();
    const int32_t qcSlot = e.data_RecordID_qc.load();
    _QC_pemzo_Result record;
    record.id = 4;

    QVERIFY(!startCurrent(3, 1));
    QVERIFY(!cloudupload::startVerificationUpload(1, record, nullptr));
    // A refusal must also leave no job behind. If one had been posted it would have run before the
    // marker, and its request would show in the cloud's list.
    drainJobs();
    QCOMPARE(e.data_RecordID.load(), recordSlot);
    QCOMPARE(e.data_RecordID_qc.load(), qcSlot);
    QVERIFY(m_cloud->received().isEmpty());
}

void CloudWorkerTest::starterRefusesWhileAnotherThreadHoldsTheMutex()
{
    // Starts as true so that the test also fails if the callback is not run. The starter has to
    // return false while the mutex is taken elsewhere, leaving the slot idle and posting nothing.
    bool started = true;
    QVERIFY(readertest::whileUploadMutexHeldElsewhere([&] { started = startCurrent(3, 1); }, kDeadlineMs));
    QVERIFY(!started);
    QCOMPARE(g_DataEngine.data_RecordID.load(), UploadSlot::kIdle);
    drainJobs();
    QVERIFY(m_cloud->received().isEmpty());
}

void CloudWorkerTest::refusedUploadGoesToHub()
{
    auto *wifi = new WiFiThread;
    g_pWiFiThread = wifi;
    QThread wifiThread;
    wifi->moveToThread(&wifiThread);
    // The object is deleted in its own thread once that thread finishes, so the test does not
    // delete it and clears the global pointer only after the wait at the end.
    connect(&wifiThread, &QThread::finished, wifi, &QObject::deleteLater);
    wifiThread.start();
    // With no interface the worker's own transport refuses the upload, which sends it on to the
    // hub as a job for the Wi-Fi thread.
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::Down);
    g_DataEngine.data_AccessToken = QStringLiteral("kept");
    m_lines[0].id = 77;
    readertest::LogCapture log;

    QList<QList<int>> hubJobs;
    // Direct, so the job is noted in the posting thread at the moment it is posted. The plain list
    // is read only after drainJobs, when the worker has finished the upload.
    connect(
        wifi, &WiFiThread::PostMessage, this,
        [&hubJobs](int msg, int wparam, int lparam) { hubJobs.append({msg, wparam, lparam}); }, Qt::DirectConnection);

    QVERIFY(cloudupload::startRecordUpload(1, m_lines, m_curve));
    // The hub's job 16 runs the upload over the module, with the slot still held; no module answers here.
    QTRY_VERIFY_WITH_TIMEOUT(log.warnings().contains(QStringLiteral("get groupID error")), kDeadlineMs);
    drainJobs();
    QCOMPARE(hubJobs.value(0), (QList<int>{PCCMD_UPLOAD_RECORD_HTTP, 0, 1}));
    QCOMPARE(g_DataEngine.data_RecordID.load(), UploadSlot::kIdle);
    QCOMPARE(int(g_DataEngine.data_bUploadFailed), 1);
    QCOMPARE(m_reports->uploaded, 0);
    QVERIFY(m_cloud->received().isEmpty());

    wifiThread.quit();
    QVERIFY(wifiThread.wait(kDeadlineMs));
    g_pWiFiThread = nullptr;
}

void CloudWorkerTest::expiredUploadMarksOnlyItsOwnRecord()
{
    signInDemo();
    QVERIFY(SqlOperation::addGroupID(9, 5009));
    const int64_t slow = storeRecord(9);
    const int64_t next = storeRecord(9);
    // The second storeRecord left the shared line with the id of the next record, so it is set
    // back to the one to be sent first.
    m_lines[0].id = slow;
    m_cloud->script(kRecordsSuffix, CloudSimAnswer::heldBack(201, "{\"id\":10}"));
    QVERIFY(cloudupload::startRecordUpload(1, m_lines, m_curve));
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo(kRecordsSuffix), 1, kDeadlineMs);

    // The hub's watchdog frees the slot, and the next record claims it.
    UploadSlot::records().expire();
    {
        QMutexLocker guard(&g_DataEngine.g_uploadMutex);
        UploadSlot::records().claim(int32_t(next));
    }
    m_cloud->releaseHeld();
    QTRY_COMPARE_WITH_TIMEOUT(m_reports->uploaded, 1, kDeadlineMs);
    // The late answer belongs to the slow record and marks that one, taking the id from the upload
    // itself and not from the slot. The slot must stay with the next record; freeing it here would
    // let a third upload start beside it.
    QCOMPARE(readertest::uploadedMark("TestRecord", slow), 202);
    QCOMPARE(readertest::uploadedMark("TestRecord", next), 0);
    QCOMPARE(g_DataEngine.data_RecordID.load(), int32_t(next));
    QCOMPARE(g_DataEngine.data_lastUploadedID.load(), int32_t(slow));
}

void CloudWorkerTest::jobsPostedDuringAWaitRunAfterIt()
{
    signInDemo();
    QVERIFY(SqlOperation::addGroupID(10, 5010));
    const int64_t id = storeRecord(10);
    m_cloud->script(kRecordsSuffix, CloudSimAnswer::heldBack(201, "{\"id\":11}"));
    readertest::LogCapture log;
    QVERIFY(startCurrent(id, 10));
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo(kRecordsSuffix), 1, kDeadlineMs);

    // Both jobs reach the worker while it waits for the held answer. They have to be kept until
    // the upload has ended, because running them at once would start a second request inside the
    // first.
    emit g_http_pemzo->PostMessage(http_pemzo::MSG_GETVERSION, 0, 0);
    emit g_http_pemzo->PostMessage(http_pemzo::MSG_USBUPDATE, 0, 0);
    // Runs in the worker's thread after both posts have been delivered there, inside the waiting request.
    bool waiting = false;
    QVERIFY(platform::runInThreadOf(g_http_pemzo, [&waiting] { waiting = g_DataEngine.data_RecordID.load() == -1; }));
    QVERIFY(waiting);
    QCOMPARE(requestsTo(kVersionSuffix), 0);
    QCOMPARE(m_reports->usbUpdate, 0);

    m_cloud->releaseHeld();
    QTRY_COMPARE_WITH_TIMEOUT(m_reports->usbUpdate, 1, kDeadlineMs);
    // The version check logs the cloud's first answer once it has it.
    const QString lines = log.text();
    // The positions in the log prove the order: the upload's success line must stand before the
    // version check's first line. The USB job was posted last, so its signal means that both have
    // already run.
    const int success = lines.indexOf(QStringLiteral("upload record success"));
    const int version = lines.indexOf(QStringLiteral("recvstring:"));
    QVERIFY(success >= 0);
    QVERIFY(version > success);
    QCOMPARE(requestsTo(kVersionSuffix), 1);
    QCOMPARE(m_reports->uploaded, 1);
    QVERIFY(!m_hub->m_bVersionBusy.load());
}

void CloudWorkerTest::startupActions_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::newRow("saved sign-in") << true;
    QTest::newRow("not signed in") << false;
}

void CloudWorkerTest::startupActions()
{
    QFETCH(bool, signedIn);
    CDataEngine &e = g_DataEngine;
    e.data_loginSuccess = signedIn ? 1 : 0;
    e.data_pemzo_userName.clear();
    e.data_deviceId[7] = 0x21;
    e.data_setupWizard = 1;
    auto *timer = g_http_pemzo->findChild<QTimer *>();
    QVERIFY(timer);
    // Connected after the worker's own slot: counts ticks that have run.
    std::atomic<int> &ticks = m_ticks;
    connect(timer, &QTimer::timeout, timer, [&ticks] { ++ticks; });
    // Two ticks are needed because one may already be under way when a condition is changed: its
    // count can arrive without the change having been seen, whereas the next tick starts after it.
    const auto waitTicks = [&](int count) {
        const int until = ticks.load() + count;
        QTRY_VERIFY_WITH_TIMEOUT(ticks.load() >= until, kDeadlineMs);
    };
    readertest::LogCapture log;
    e.data_pemzo_bScreensReady.store(1);

    waitTicks(2); // the wizard is on
    e.data_setupWizard = 0;
    e.data_RecordID.store(12);
    waitTicks(2); // a slot is taken
    e.data_RecordID.store(UploadSlot::kIdle);
    // The worker reads the online check's worker at every tick: changed in the worker's thread.
    const auto setOnlineCheck = [](ServerThread *worker) {
        return platform::runInThreadOf(g_http_pemzo, [worker] { g_pServerThread = worker; });
    };
    // The last of three conditions that each hold the start-up actions back, after the wizard and
    // the taken slot. Up to here the cloud must have seen no request and the stage must still be
    // -1.
    QVERIFY(setOnlineCheck(nullptr));
    waitTicks(2); // no online check yet
    QVERIFY(m_cloud->received().isEmpty());
    QCOMPARE(e.data_pemzo_autoSyncStage.load(), -1);

    QVERIFY(setOnlineCheck(&m_onlineCheck));
    if (signedIn) {
        QTRY_COMPARE_WITH_TIMEOUT(requestsTo(kTokenSuffix), 1, kDeadlineMs);
        QCOMPARE(e.data_pemzo_userName.get(), QLatin1String(CloudSim::kDemoUser));
        // The sign-in screen clears the flag once it has the result.
        QTRY_VERIFY_WITH_TIMEOUT(m_hub->m_bSigninBusy.load(), kDeadlineMs);
        // While the sign-in flag is set the version check has to wait, even over further ticks.
        // Clearing the flag lets it go ahead.
        waitTicks(2);
        QCOMPARE(requestsTo(kVersionSuffix), 0);
        m_hub->m_bSigninBusy.store(false);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(requestsTo(kTestTypesSuffix), 1, kDeadlineMs);
    }
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo(kVersionSuffix), 1, kDeadlineMs);
    QCOMPARE(e.data_pemzo_autoSyncStage.load(), 1);
    // Further ticks with all conditions met must not repeat anything: the start-up actions run
    // once, so the counts stay where they are.
    waitTicks(2);
    drainJobs();
    QCOMPARE(requestsTo(kTokenSuffix), signedIn ? 1 : 0);
    QCOMPARE(requestsTo(kVersionSuffix), 1);
    QCOMPARE(requestsTo(kTestTypesSuffix), signedIn ? 0 : 1);
}

void CloudWorkerTest::networkCheck_data()
{
    QTest::addColumn<NetworkProbe::Interfaces>("interfaces");
    QTest::addColumn<int>("lookUpDelayMs");
    QTest::addColumn<int>("guardMs");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");
    QTest::newRow("answered in time") << NetworkProbe::Interfaces::Up << 0 << 2000 << true << QString();
    // The look-up takes 3000 ms but the guard allows 100 ms, so the check gives up long before the
    // answer arrives.
    QTest::newRow("answered too late") << NetworkProbe::Interfaces::Up << 3000 << 100 << false
                                       << QStringLiteral("Network connection failed!");
    QTest::newRow("no interface") << NetworkProbe::Interfaces::Down << 0 << 2000 << false
                                  << QStringLiteral("Please plug in the network cable and try again");
}

void CloudWorkerTest::networkCheck()
{
    QFETCH(NetworkProbe::Interfaces, interfaces);
    QFETCH(int, lookUpDelayMs);
    QFETCH(int, guardMs);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    NetworkProbe::setInterfaces(interfaces);
    NetworkProbe::setLookUpDelay(lookUpDelayMs);
    writeSettingInt(QLatin1String(settingskeys::kTopInitPemzoLookupGuardMs), guardMs);
    // Starts from the opposite of the expected result, so the comparison below proves that the
    // check wrote the flag in both directions.
    g_netOK.store(ok ? 0 : 1);

    emit g_http_pemzo->PostMessage(http_pemzo::MSG_CHECKNET, 0, 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_reports->netStates.size(), 1, kDeadlineMs);
    QCOMPARE(m_reports->netStates[0].first, ok);
    if (!ok) // a resolved host reports the look-up's own (empty-handed) error text
        QCOMPARE(m_reports->netStates[0].second, text);
    QCOMPARE(g_netOK.load(), uint8_t(ok ? 1 : 0));
    // A check after an aborted look-up starts afresh; the late answer of the old one is not taken for it.
    if (lookUpDelayMs > 0) {
        // The new look-up answers without delay and must report success in a second signal of its
        // own, although the first one was given up.
        NetworkProbe::setLookUpDelay(0);
        emit g_http_pemzo->PostMessage(http_pemzo::MSG_CHECKNET, 0, 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_reports->netStates.size(), 2, kDeadlineMs);
        QVERIFY(m_reports->netStates[1].first);
    }
}

READER_CORE_TEST_MAIN(CloudWorkerTest)
#include "tst_cloudworker.moc"
