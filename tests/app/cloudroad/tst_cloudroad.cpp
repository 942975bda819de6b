// The road of one record from the simulated board to the test cloud: the reader's window runs a test on the
// simulated board with a signed-in account, and the workers the window started (online check, re-upload,
// cloud client) bring the stored record to the test cloud and set its upload mark, with nobody pressing
// anything after the test.
#include "flowfixture.h"

#include "cloud-sim/cloudsim.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "core/testrecord.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/readytestwgt.h"
#include "database/sqloperation.h"
#include "platform/networkprobe.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using platform::NetworkProbe;
using readertest::FlowFixture;

namespace {

constexpr int kRunMs = 20000;
// The re-upload looks every 20 s; the machine running the tests is loaded.
constexpr int kUploadMs = 90000;

int uploadedMark(int64_t id)
{
    int value = -100;
    SqlOperation::selectRecrodState(QStringLiteral("select Uploaded from TestRecord where id=?"), {qlonglong(id)},
                                    value);
    return value;
}

} // namespace

class CloudRoadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void testedRecordReachesTheCloud();

private:
    QTemporaryDir m_caDir;
    TestCaFiles m_ca;
    std::unique_ptr<CloudSim> m_cloud;
    std::unique_ptr<FlowFixture> m_flow;
};

void CloudRoadTest::initTestCase()
{
    m_ca = makeTestCa(m_caDir.filePath(QStringLiteral("ca")));
    QVERIFY(m_ca.isValid());
    m_cloud = std::make_unique<CloudSim>(m_ca);
    QVERIFY(m_cloud->isListening());
    m_flow = std::make_unique<FlowFixture>();
}

void CloudRoadTest::cleanupTestCase()
{
    m_flow.reset();
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::System);
    m_cloud.reset();
}

void CloudRoadTest::testedRecordReachesTheCloud()
{
    m_flow->begin();
    // The desktop root's settings as the README writes them: the test cloud and a saved, signed-in account.
    writeSettingString(QLatin1String(settingskeys::kTopInitPemzoIdentityHost), m_cloud->host());
    writeSettingString(QLatin1String(settingskeys::kTopInitPemzoTenant), QLatin1String(CloudSim::kTenant));
    writeSettingString(QLatin1String(settingskeys::kTopInitPemzoCaFile), m_ca.caCertificate);
    CDataEngine &e = g_DataEngine;
    e.data_httpURL = m_cloud->testRecordsUrl();
    e.data_loginSuccess = 1;
    e.data_cloudUserName = QLatin1String(CloudSim::kDemoUser);
    e.data_cloudPassword = QLatin1String(CloudSim::kDemoPassword);
    e.data_cloudClientID = QStringLiteral("8b1e04ac-59d2-4f7a-b3c6-72d9e1f0a485");
    e.data_AccessToken.clear();
    // The settings' default: the start-up sign-in waits for the set-up wizard, so the re-upload alone talks
    // to the cloud here.
    e.data_setupWizard = 1;
    // The loopback interface counts as a network, as scripts/start lets it.
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::Up);

    const readertest::CalibrationBuilder item = FlowFixture::item(7, false, QStringLiteral("Strep A"));
    QVERIFY(FlowFixture::storeCalibration(item));
    m_flow->buildWindow();
    QVERIFY(m_flow->completeHandshake());
    QVERIFY(g_EntireParams.setCalibrationStruct(item.bytes(), false));
    m_flow->showPage(PEMZO_INTERFACE_READY_TEST);
    auto *page = m_flow->screen<readyTestWgt>(PEMZO_INTERFACE_READY_TEST);
    QVERIFY(page);
    // A re-read is stored whatever it says (a first read that is not negative waits for its confirmation).
    e.data_bReRead = 1;
    g_CurRecordInfo[0][0].RecordEx[kRecordExHoldBack] = 0;
    int before = 0;
    QVERIFY(SqlOperation::getMaxRecordID(before));

    QElapsedTimer clock;
    clock.start();
    FlowFixture::tap(page->pushButton_continue);
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->currentPage(), int(PEMZO_INTERFACE_TEST_RESULT), kRunMs);
    QTRY_COMPARE_WITH_TIMEOUT(e.data_testMode, -1, kRunMs);
    int stored = 0;
    QVERIFY(SqlOperation::getMaxRecordID(stored));
    QVERIFY(stored > before);
    QCOMPARE(uploadedMark(stored), 0);

    QTRY_COMPARE_WITH_TIMEOUT(uploadedMark(stored), 202, kUploadMs);
    qInfo() << "record" << stored << "uploaded" << clock.elapsed() << "ms after the test started";
    QList<CloudSimRequest> records;
    for (const CloudSimRequest &request : m_cloud->received()) {
        if (request.path() == "/api/v2/TestRecords")
            records << request;
    }
    QCOMPARE(records.size(), 1);
    QVERIFY(records.at(0).header("Authorization").startsWith("Bearer tok-"));
    QVERIFY2(records.at(0).body.contains("\"testTypeId\":7"), records.at(0).body.constData());
    QTRY_COMPARE_WITH_TIMEOUT(e.data_RecordID.load(), -2, kRunMs);
    m_flow->end();
}

READER_TEST_MAIN(CloudRoadTest)
#include "tst_cloudroad.moc"
