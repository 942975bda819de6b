// The road of one record from the simulated board to the test cloud: the reader's window runs a test on the
// simulated board (the ready page's two board actions) with a signed-in account, and the result page's upload or
// the re-upload, through the cloud client the window started, bring the stored record to the test cloud and set
// its upload mark, with nobody pressing anything after the test.
#include "../../testengine/scanfixture.h"
#include "flowfixture.h"
#include "testcloudaccount.h"
#include "uploadgates.h"

#include "boardlink/canobject.h"
#include "cloud-sim/cloudsim.h"
#include "core/boardcommand.h"
#include "core/globals.h"
#include "core/testrecord.h"
#include "database/sqloperation.h"
#include "platform/networkprobe.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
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
    m_cloud->keepReceived(m_caDir.filePath(QStringLiteral("cloud/received.jsonl")));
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
    readertest::signInToTestCloud(*m_cloud, m_ca);
    CDataEngine &e = g_DataEngine;
    // The settings' default: the start-up sign-in waits for the set-up wizard, so the saved account signs in
    // through the upload's own re-login.
    e.data_setupWizard = 1;

    m_flow->buildWindow();
    QVERIFY(m_flow->completeHandshake());
    // The test road's item and bright board (as the window's road test runs it).
    testengine::prepareRoadItem();
    testengine::configureRoadBoard(m_flow->board());
    m_flow->board().setScenario(SimScenario::Positive);
    // Run as a chain's first confirmation test: the chain's first positive test is held back from the cloud
    // until its confirmations are settled.
    e.g_nConfirmStep = 1;
    int before = 0;
    QVERIFY(SqlOperation::getMaxRecordID(before));

    QElapsedTimer clock;
    clock.start();
    // What the ready-to-test page posts for an incubated run: take the cassette in, then read it.
    emit g_pCanObject->PostMessage(CanObject::kMsgAction, 22, boardcmd::kParamsRunningTest);
    emit g_pCanObject->PostMessage(CanObject::kMsgAction, 15, boardcmd::kParamsRunningTest);
    QTRY_VERIFY_WITH_TIMEOUT(testengine::countRows(QStringLiteral("TestRecord")) > before, kRunMs);
    int stored = 0;
    QVERIFY(SqlOperation::getMaxRecordID(stored));
    QVERIFY(stored > before);
    // Queued (0), or already taken by the result page's own upload; never held back.
    const int mark = readertest::uploadedMark("TestRecord", stored);
    QVERIFY2(mark == 0 || mark == 202, qPrintable(QString::number(mark)));

    QTRY_COMPARE_WITH_TIMEOUT(readertest::uploadedMark("TestRecord", stored), 202, kUploadMs);
    qInfo() << "record" << stored << "uploaded" << clock.elapsed() << "ms after the test started";
    QList<CloudSimRequest> records;
    for (const CloudSimRequest &request : m_cloud->received()) {
        if (request.path() == "/api/v2/TestRecords")
            records << request;
    }
    QCOMPARE(records.size(), 1);
    QVERIFY(records.at(0).header("Authorization").startsWith("Bearer tok-"));
    int item = 0;
    QVERIFY(SqlOperation::selectRecrodState(QStringLiteral("select ItemID from TestRecord where id=?"),
                                            {qlonglong(stored)}, item));
    QVERIFY2(records.at(0).body.contains("\"testTypeId\":" + QByteArray::number(item)), records.at(0).body.constData());

    // The cloud's own record of what it took in lists that test, as a user reads it in the file.
    QFile received(m_caDir.filePath(QStringLiteral("cloud/received.jsonl")));
    QVERIFY(received.open(QIODevice::ReadOnly));
    QList<QJsonObject> tests;
    for (const QByteArray &line : received.readAll().split('\n')) {
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        if (entry.value(QStringLiteral("kind")).toString() == QLatin1String("test record"))
            tests << entry;
    }
    QCOMPARE(tests.size(), 1);
    QCOMPARE(tests.at(0).value(QStringLiteral("status")).toInt(), 201);
    QCOMPARE(tests.at(0).value(QStringLiteral("record")).toObject(),
             QJsonDocument::fromJson(records.at(0).body).object());
    QTRY_COMPARE_WITH_TIMEOUT(e.data_RecordID.load(), -2, kRunMs);
    m_flow->end();
}

READER_TEST_MAIN(CloudRoadTest)
#include "tst_cloudroad.moc"
