// The re-upload worker's tick against the loopback test cloud: which record it loads, what it hands to the
// cloud worker, and the ticks on which it must do nothing.
#include "cloud-sim/cloudsim.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "core/uploadslot.h"
#include "database/sqloperation.h"
#include "network/http_pemzo.h"
#include "network/servercommunication.h"
#include "network/uploadthread.h"
#include "platform/networkprobe.h"
#include "testroot.h"
#include "uploadgates.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using platform::NetworkProbe;

namespace {

// Limit for each wait in these tests and also the request timeout given to the cloud client in
// init().
constexpr int kDeadlineMs = 20000;
const QByteArray kRecordsSuffix = "/api/v2/TestRecords";

} // namespace

class ReuploadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newestTestRecordGoesUp();
    void verificationRecordsFollowTestRecords();
    void tickDoesNothing_data();
    void tickDoesNothing();
    void tickWhileAnotherThreadHoldsTheMutex();
    void unloadableRecordLeavesTheSlotFree();
    void simulatedRecordsAreNeverSent();

private:
    // A test of `lines` result lines whose sample data names `sample`, stored as the result page stores one.
    int64_t storeTest(int lines, const QString &sample);
    // Posts a marker job and waits for it: every job posted before it has run.
    void drainJobs();
    int recordRequests() const;

    // Declared before m_cloud, so it is destroyed after it and the certificate files outlast the
    // simulator.
    QTemporaryDir m_caDir;
    TestCaFiles m_ca;
    std::unique_ptr<CloudSim> m_cloud;
    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<ServerCommunication> m_hub;
    std::unique_ptr<QObject> m_receiver;
    // Raised only by the marker job's signal. m_uploaded below counts finished uploads of both
    // kinds, test and verification records.
    int m_markers = 0;
    int m_uploaded = 0;
    // One object serves all tests. They call onTimer() themselves, so each tick happens at a known
    // point.
    uploadThread m_reupload;
};

// The certificates and the simulator are made once for all tests; init() only clears the requests
// received so far.
void ReuploadTest::initTestCase()
{
    m_ca = makeTestCa(m_caDir.filePath(QStringLiteral("ca")));
    QVERIFY(m_ca.isValid());
    m_cloud = std::make_unique<CloudSim>(m_ca);
    QVERIFY(m_cloud->isListening());
}

// Sets up a state in which a tick may upload: network flag and login set, credentials present,
// both slots idle. A test that expects no upload then has to change just one of these conditions.
void ReuploadTest::init()
{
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
    e.data_cloudUserName = QLatin1String(CloudSim::kDemoUser);
    e.data_cloudPassword = QLatin1String(CloudSim::kDemoPassword);
    e.data_cloudClientID = QStringLiteral("c1");
    e.data_RecordID.store(UploadSlot::kIdle);
    e.data_RecordID_qc.store(UploadSlot::kIdle);
    // The engine is global and keeps its lines from test to test. Once they are reset, a RetValid
    // of 0 in the first line proves that a tick loaded nothing.
    for (TestRecordStruct &line : e.data_reuploadRecord)
        line = TestRecordStruct();
    m_cloud->clearReceived();
    m_markers = 0;
    m_uploaded = 0;

    m_hub = std::make_unique<ServerCommunication>();
    // The hub must not tick by itself while a test waits in the event loop.
    m_hub->countTimer()->stop();
    g_pServerCommunication = m_hub.get();
    // Context object of the connections below: the counting lambdas run in its thread, which is
    // the test's, so the counters need no lock, and destroying it ends the connections.
    m_receiver = std::make_unique<QObject>();
    connect(m_hub.get(), &ServerCommunication::updateGPRSUploadState, m_receiver.get(), [this] { ++m_uploaded; });
    connect(m_hub.get(), &ServerCommunication::updateGPRSUploadState_qc, m_receiver.get(), [this] { ++m_uploaded; });
    QVERIFY(http_pemzo::creatThread());
    connect(g_http_pemzo, &http_pemzo::emitUsbUpdateMsg, m_receiver.get(), [this] { ++m_markers; });
}

// Takes things down in the reverse order: the worker stops first, while the hub and the database
// still exist.
void ReuploadTest::cleanup()
{
    http_pemzo::stopThread();
    // Cleared before the hub is destroyed, so the global pointer never points to a dead object.
    g_pServerCommunication = nullptr;
    m_hub.reset();
    m_receiver.reset();
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::System);
    g_netOK.store(0);
    SqlOperation::closeDatabase();
    m_root.reset();
}

// Returns the new record's id, or -1 if storing failed. `lines` must not exceed kResultsPerCard;
// the lines after it keep their default values. Densities run 1.5, 2.5, 3.5, so a test can tell
// the lines apart and check their order.
int64_t ReuploadTest::storeTest(int lines, const QString &sample)
{
    TestRecordStruct results[kResultsPerCard];
    for (int i = 0; i < lines; ++i) {
        results[i].ItemID = 31;
        results[i].RetNum = uint8_t(lines);
        results[i].TestTime = QStringLiteral("2026-05-01 10:20:30");
        results[i].TestResult.RetValid = 1;
        results[i].TestResult.fResultDensity = 1.5f + float(i);
        results[i].CusInfo.OwnerName = sample;
        results[i].CusInfo.SampleNum = 40 + lines;
    }
    int32_t curve[kCurvePoints] = {};
    // A single point that is not zero is enough to show later that this curve was loaded.
    curve[100] = 4321;
    int64_t id = -1;
    return SqlOperation::addTestRecord(results, kResultsPerCard, 0, curve, id) ? id : -1;
}

// Tests that expect no request need this: without it an empty request list could just mean that
// the worker has not reached the job yet. Comparing with the earlier count lets a test call it
// more than once.
void ReuploadTest::drainJobs()
{
    const int before = m_markers;
    emit g_http_pemzo->PostMessage(http_pemzo::MSG_USBUPDATE, 0, 0);
    // On a timeout this macro leaves only drainJobs(); the test is marked as failed, but its
    // remaining lines still run.
    QTRY_VERIFY_WITH_TIMEOUT(m_markers > before, kDeadlineMs);
}

// Counts only requests to the record path, so any other request to the simulator does not disturb
// the number.
int ReuploadTest::recordRequests() const
{
    int count = 0;
    for (const CloudSimRequest &request : m_cloud->received())
        count += request.path().endsWith(kRecordsSuffix) ? 1 : 0;
    return count;
}

void ReuploadTest::newestTestRecordGoesUp()
{
    const int64_t older = storeTest(1, QStringLiteral("S-old"));
    const int64_t newest = storeTest(3, QStringLiteral("S-new"));
    QVERIFY(older > 0 && newest > older);

    m_reupload.onTimer();
    // The slot carries the record's id from the tick until the upload has ended. It is 32 bits
    // wide, hence the cast of the 64-bit id.
    QCOMPARE(g_DataEngine.data_RecordID.load(), int32_t(newest));
    const TestRecordStruct *const lines = g_DataEngine.data_reuploadRecord;
    // The whole array is checked: three stored lines must give three valid ones and leave no stale
    // line behind them.
    for (int i = 0; i < kResultsPerCard; ++i)
        QCOMPARE(int(lines[i].TestResult.RetValid), i < 3 ? 1 : 0);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(lines[i].id, newest);
        QCOMPARE(lines[i].CusInfo.OwnerName, QStringLiteral("S-new"));
        QCOMPARE(lines[i].TestResult.fResultDensity, 1.5f + float(i));
    }
    QCOMPARE(g_DataEngine.data_uploadCurve[100], 4321);

    // Once the signal has arrived, the slot must be free and the mark written; the checks after it
    // do not wait again.
    QTRY_COMPARE_WITH_TIMEOUT(m_uploaded, 1, kDeadlineMs);
    QCOMPARE(g_DataEngine.data_RecordID.load(), UploadSlot::kIdle);
    QCOMPARE(readertest::uploadedMark("TestRecord", newest), 202);
    // One tick sends one record: the older one keeps its mark of 0 and waits for a later tick.
    QCOMPARE(readertest::uploadedMark("TestRecord", older), 0);
    QCOMPARE(recordRequests(), 1);
    QVERIFY(m_cloud->received().constLast().body.contains("\"testTypeId\":31"));
}

// The verification record is stored first and still goes second: a waiting test record has
// precedence, whatever the order of storing.
void ReuploadTest::verificationRecordsFollowTestRecords()
{
    _QC_pemzo_Result verification;
    verification.ItemTypeID = 22;
    int32_t curve[kCurvePoints] = {};
    QVERIFY(SqlOperation::addQCRecord_pemzo(verification, curve, kCurvePoints));
    const int64_t test = storeTest(1, QStringLiteral("S-1"));

    m_reupload.onTimer();
    QCOMPARE(g_DataEngine.data_RecordID.load(), int32_t(test));
    QCOMPARE(g_DataEngine.data_RecordID_qc.load(), UploadSlot::kIdle);
    QTRY_COMPARE_WITH_TIMEOUT(m_uploaded, 1, kDeadlineMs);
    QCOMPARE(readertest::uploadedMark("QCRecord2", verification.id), 0);

    // With the test record marked, the second tick finds only the verification record, which uses
    // a slot of its own.
    m_reupload.onTimer();
    QCOMPARE(g_DataEngine.data_RecordID_qc.load(), verification.id);
    // Both kinds raise the same counter, so the second upload brings it to 2.
    QTRY_COMPARE_WITH_TIMEOUT(m_uploaded, 2, kDeadlineMs);
    QCOMPARE(readertest::uploadedMark("QCRecord2", verification.id), 202);
    QCOMPARE(readertest::uploadedMark("TestRecord", test), 202);

    // Nothing waits any more.
    m_cloud->clearReceived();
    m_reupload.onTimer();
    drainJobs();
    QVERIFY(m_cloud->received().isEmpty());
}

// One row for each gate name the shared helper lists, so a gate added there is tested here without
// a change.
void ReuploadTest::tickDoesNothing_data()
{
    QTest::addColumn<QString>("gate");
    for (const QString &gate : readertest::uploadGateNames())
        QTest::newRow(qPrintable(gate)) << gate;
}

void ReuploadTest::tickDoesNothing()
{
    QFETCH(QString, gate);
    CDataEngine &e = g_DataEngine;
    readertest::closeUploadGate(gate, *m_hub);
    // The slots are read after the gate is closed, because closing it may itself change one. The
    // tick must leave them as found, which need not be idle.
    const int32_t recordSlot = e.data_RecordID.load();
    const int32_t qcSlot = e.data_RecordID_qc.load();
    // A record of each kind waits, so an idle tick cannot be explained by a lack of work.
    const int64_t test = storeTest(2, QStringLiteral("S-2"));
    _QC_pemzo_Result verification;
    int32_t curve[kCurvePoints] = {};
    QVERIFY(SqlOperation::addQCRecord_pemzo(verification, curve, kCurvePoints));

    m_reupload.onTimer();
    drainJobs();
    QCOMPARE(e.data_RecordID.load(), recordSlot);
    QCOMPARE(e.data_RecordID_qc.load(), qcSlot);
    QCOMPARE(int(e.data_reuploadRecord[0].TestResult.RetValid), 0); // nothing loaded
    QVERIFY(m_cloud->received().isEmpty());
    QCOMPARE(readertest::uploadedMark("TestRecord", test), 0);
}

void ReuploadTest::tickWhileAnotherThreadHoldsTheMutex()
{
    const int64_t test = storeTest(1, QStringLiteral("S-3"));
    // The tick has to give up its turn and return while the other thread still holds the mutex,
    // leaving the record waiting.
    QVERIFY(readertest::whileUploadMutexHeldElsewhere([this] { m_reupload.onTimer(); }, kDeadlineMs));
    drainJobs();
    QCOMPARE(g_DataEngine.data_RecordID.load(), UploadSlot::kIdle);
    QCOMPARE(int(g_DataEngine.data_reuploadRecord[0].TestResult.RetValid), 0);
    QVERIFY(m_cloud->received().isEmpty());

    // The next tick finds the mutex free.
    m_reupload.onTimer();
    QTRY_COMPARE_WITH_TIMEOUT(m_uploaded, 1, kDeadlineMs);
    QCOMPARE(readertest::uploadedMark("TestRecord", test), 202);
}

// A waiting test whose result lines are gone cannot be loaded: the slot stays free for every other upload
// instead of waiting for the hub's watchdog.
void ReuploadTest::unloadableRecordLeavesTheSlotFree()
{
    const int64_t test = storeTest(1, QStringLiteral("S-4"));
    // Only the result lines go; the record itself stays and still counts as waiting, so the tick
    // does pick it.
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("delete from TestRecordEx where id=?"), {qlonglong(test)}));

    m_reupload.onTimer();
    QCOMPARE(g_DataEngine.data_RecordID.load(), UploadSlot::kIdle);
    drainJobs();
    QVERIFY(m_cloud->received().isEmpty());

    TestRecordStruct lines[kResultsPerCard];
    lines[0].id = 99;
    lines[0].TestResult.RetValid = 1;
    int32_t curve[kCurvePoints] = {};
    // A start by another caller succeeds only if the failed load has not kept the slot.
    QVERIFY(cloudupload::startRecordUpload(1, lines, curve));
}

void ReuploadTest::simulatedRecordsAreNeverSent()
{
    CustomerInfo sample;
    QVERIFY(SqlOperation::addRecordSimulative(sample, 3));
    // Starts at -1, so a query that leaves it untouched cannot pass for a count of 0.
    int waiting = -1;
    QVERIFY(SqlOperation::getNotUploadedRecordCount(waiting));
    // The simulated records are already left out of the count of waiting records, so the tick
    // finds no work.
    QCOMPARE(waiting, 0);

    m_reupload.onTimer();
    drainJobs();
    QCOMPARE(g_DataEngine.data_RecordID.load(), UploadSlot::kIdle);
    QVERIFY(m_cloud->received().isEmpty());
}

READER_CORE_TEST_MAIN(ReuploadTest)
#include "tst_reupload.moc"
