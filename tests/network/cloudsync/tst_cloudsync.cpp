// The cloud worker's item and site synchronisation against the loopback test cloud: test types stored as
// calibration records, the site's items and their cassette-QR requirement, time-outs, refusals and a
// rebuild that fails half-way.
#include "calibrationbuilder.h"
#include "cloud-sim/cloudsim.h"
#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "database/sqloperation.h"
#include "logcapture.h"
#include "network/http_pemzo.h"
#include "network/servercommunication.h"
#include "platform/networkprobe.h"
#include "testroot.h"

#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using platform::NetworkProbe;

namespace {

// Used both as the longest wait for a signal and, in init, as the worker's own time-out. The
// time-out tests write 1000 ms instead, so the worker gives up long before the waiting test does.
constexpr int kDeadlineMs = 20000;
// The 12 is the site id that init writes to data_accountSiteID. Site answers are scripted under
// this path, so the two values have to change together.
const QByteArray kSiteSuffix = "/api/v2/sites/12";

// The hub's result signals as the user-interface thread receives them.
struct Reports : QObject
{
    // GetCaliDataFinished texts in order of arrival; the tests wait on the size of this list.
    QStringList caliData;
    int itemUpdates = 0;
    // One entry for each getSiteInfoFinish: the success flag and the text that came with it.
    QList<QPair<bool, QString>> siteInfo;
};

// Keeps the order and the duplicates of the query, which failedRebuildKeepsOldRows relies on when
// it expects 20 twice.
QList<int> selectedItems()
{
    QList<int> ids;
    SqlOperation::selectAllSelectedItem(ids);
    return ids;
}

// Site items as item -> qrActive.
QMap<int, bool> siteItems()
{
    QList<int> ids;
    SqlOperation::selectAllSiteInfoItem(ids);
    // The map sorts by item id, so comparisons do not depend on the row order of the table. An id
    // listed twice would appear once.
    QMap<int, bool> items;
    for (const int id : qAsConst(ids)) {
        bool qrActive = false;
        SqlOperation::getSiteInfoItem_qrActiveState(id, qrActive);
        items.insert(id, qrActive);
    }
    return items;
}

} // namespace

// The simulator and the hub live for the whole run, while the root, database, worker and Reports
// are made anew for each test. A test posts a message to the worker, waits until Reports has the
// outcome, then looks at the tables, the hub's busy flags and the request the simulator received.
// State left in the long-lived objects therefore has to be reset in init.
class CloudSyncTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void testTypesAreStored();
    void testTypesTimeOut_data();
    void testTypesTimeOut();
    void refusedRequestGoesToHub_data();
    void refusedRequestGoesToHub();
    void siteAnswers_data();
    void siteAnswers();
    void failedRebuildKeepsOldRows();
    void siteTimesOut();

private:
    void seedOldSite();

    // Declared before m_cloud, so the directory with the certificate files is removed only after
    // the simulator has been destroyed.
    QTemporaryDir m_caDir;
    TestCaFiles m_ca;
    std::unique_ptr<CloudSim> m_cloud;
    std::unique_ptr<readertest::TestRoot> m_root;
    // Context object of the hub connections: destroying it disconnects the lambdas that write to
    // it.
    std::unique_ptr<Reports> m_reports;
};

void CloudSyncTest::initTestCase()
{
    m_ca = makeTestCa(m_caDir.filePath(QStringLiteral("ca")));
    QVERIFY(m_ca.isValid());
    m_cloud = std::make_unique<CloudSim>(m_ca);
    QVERIFY(m_cloud->isListening());
    // The hub the test-type store reports through: the process's one, made here in the test's main thread.
    g_pServerCommunication = ServerCommunication::instance();
    // With the timer stopped, it cannot time out in the middle of a test and add hub activity of
    // its own.
    g_pServerCommunication->countTimer()->stop();
}

// The worker is started last, when the address, certificate, time-out, token and site id have been
// written and the signals are connected.
void CloudSyncTest::init()
{
    // The root has to exist before the database is opened; cleanup takes them down in the opposite
    // order.
    m_root = std::make_unique<readertest::TestRoot>();
    QVERIFY(SqlOperation::openDatabase());
    CDataEngine &e = g_DataEngine;
    e.data_httpURL = m_cloud->testRecordsUrl();
    // The simulator was built from the same m_ca, so client and server work with one test
    // authority.
    writeSettingString(QLatin1String(settingskeys::kTopInitPemzoCaFile), m_ca.caCertificate);
    writeSettingInt(QLatin1String(settingskeys::kTopInitPemzoTimeoutMs), kDeadlineMs);
    // The worker sees interfaces that are up, whatever the machine running the test has.
    // refusedRequestGoesToHub switches this to Down, and cleanup gives the probe back to the
    // system.
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::Up);
    g_netOK.store(1);
    e.data_AccessToken = QStringLiteral("site-token");
    e.data_accountSiteID = 12;
    e.g_accessLevel = 0;
    // The simulator keeps requests from earlier tests; without this, received().isEmpty() and
    // constLast() could report on another test's traffic.
    m_cloud->clearReceived();

    ServerCommunication *const hub = g_pServerCommunication;
    // The hub is shared by the whole process and refusedRequestGoesToHub ends with a busy flag
    // still set, so both flags are lowered here.
    hub->m_bItemListBusy.store(false);
    hub->m_bSiteInfoBusy.store(false);
    m_reports = std::make_unique<Reports>();
    Reports *const reports = m_reports.get();
    // Because reports is the context object, a signal emitted in another thread is queued to the
    // test's thread. The lists need no lock, but they fill only while the event loop runs, as it
    // does inside the QTRY macros.
    connect(hub, &ServerCommunication::GetCaliDataFinished, reports,
            [reports](const QString &text) { reports->caliData << text; });
    connect(hub, &ServerCommunication::TestItem_Update, reports, [reports] { ++reports->itemUpdates; });
    connect(hub, &ServerCommunication::getSiteInfoFinish, reports,
            [reports](bool ok, const QString &text) { reports->siteInfo.append({ok, text}); });
    QVERIFY(http_pemzo::creatThread());
}

// The worker stops first, so that it no longer runs when its receiver, the database and the root
// go away.
void CloudSyncTest::cleanup()
{
    http_pemzo::stopThread();
    m_reports.reset();
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::System);
    g_netOK.store(0);
    SqlOperation::closeDatabase();
    m_root.reset();
}

// The tables of an earlier synchronisation: items 5 and 6, item 5 without the cassette QR code.
void CloudSyncTest::seedOldSite()
{
    QVERIFY(SqlOperation::addSelectedItem(5));
    QVERIFY(SqlOperation::addSelectedItem(6));
    QVERIFY(SqlOperation::addSiteInfoItem(5, false));
    QVERIFY(SqlOperation::addSiteInfoItem(6, true));
}

void CloudSyncTest::testTypesAreStored()
{
    emit g_http_pemzo->PostMessage(http_pemzo::MSG_GETITEMINFO, 0, 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_reports->caliData.size(), 1, kDeadlineMs);
    QCOMPARE(m_reports->caliData.at(0), QStringLiteral("Download completed"));
    QCOMPARE(m_reports->itemUpdates, 1);
    // Checked once, without waiting: the flag must already be down when the result reaches the
    // user-interface thread.
    QVERIFY(!g_pServerCommunication->m_bItemListBusy.load());
    int stored = 0;
    QVERIFY(SqlOperation::getCaliDataCount_pemzo(stored, 31));
    QCOMPARE(stored, 1);
    const CloudSimRequest request = m_cloud->received().constLast();
    QCOMPARE(request.target, QByteArray("/api/v2/TestTypes?pageSize=1000"));
    // init sets an access token, yet the test-type request has to go out without it. The site
    // request in siteAnswers is the one that carries it.
    QVERIFY(request.header("Authorization").isEmpty());
}

// Access level 0 gets the short text only; level 1 gets the reason appended.
void CloudSyncTest::testTypesTimeOut_data()
{
    QTest::addColumn<int>("accessLevel");
    QTest::addColumn<QString>("text");
    QTest::newRow("user") << 0 << QStringLiteral("Get test types error");
    QTest::newRow("administrator") << 1
                                   << QStringLiteral("Get test types error, error message:"
                                                     "The response timed out, please try again!");
}

void CloudSyncTest::testTypesTimeOut()
{
    QFETCH(int, accessLevel);
    QFETCH(QString, text);
    g_DataEngine.g_accessLevel = accessLevel;
    // init has already started the worker, so the shorter time-out counts only if the worker reads
    // the setting afterwards.
    writeSettingInt(QLatin1String(settingskeys::kTopInitPemzoTimeoutMs), 1000);
    m_cloud->script("/api/v2/TestTypes", CloudSimAnswer::none());

    emit g_http_pemzo->PostMessage(http_pemzo::MSG_GETITEMINFO, 0, 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_reports->caliData.size(), 1, kDeadlineMs);
    QCOMPARE(m_reports->caliData.at(0), text);
    QCOMPARE(m_reports->itemUpdates, 0);
    QVERIFY(!g_pServerCommunication->m_bItemListBusy.load());
    // Starts at -1 so that a count that was never written cannot pass for the expected 0.
    int stored = -1;
    QVERIFY(SqlOperation::getCaliDataCount_pemzo(stored, 31));
    QCOMPARE(stored, 0);
}

// The two hub jobs differ only in their last figure, 0 for the test types and 1 for the site.
void CloudSyncTest::refusedRequestGoesToHub_data()
{
    QTest::addColumn<int>("message");
    QTest::addColumn<QString>("hubJob");
    QTest::newRow("test types") << int(http_pemzo::MSG_GETITEMINFO) << QStringLiteral("76 2 0");
    QTest::newRow("site") << int(http_pemzo::MSG_GETSITEINFO) << QStringLiteral("76 2 1");
}

// No Wi-Fi worker runs here, so the hub drops the job it was handed and nothing clears the job's flag.
void CloudSyncTest::refusedRequestGoesToHub()
{
    QFETCH(int, message);
    QFETCH(QString, hubJob);
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::Down);
    // The capture must be in place before the message is posted, since the warning is the only
    // sign the test can wait for: no result signal is expected.
    readertest::LogCapture log;

    emit g_http_pemzo->PostMessage(message, 0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(log.warnings().contains(QStringLiteral("server job dropped, no Wi-Fi worker: ") + hubJob),
                             kDeadlineMs);
    ServerCommunication *const hub = g_pServerCommunication;
    QVERIFY(message == http_pemzo::MSG_GETITEMINFO ? hub->m_bItemListBusy.load() : hub->m_bSiteInfoBusy.load());
    QVERIFY(m_reports->caliData.isEmpty());
    QVERIFY(m_reports->siteInfo.isEmpty());
    // With the interfaces down, the request must be handed over before anything is sent to the
    // cloud.
    QVERIFY(m_cloud->received().isEmpty());
}

void CloudSyncTest::siteAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("site"); // "item:qrActive ..."

    const QList<int> oldSelected{5, 6};
    const QString oldSite = QStringLiteral("5:0 6:1");
    // An empty list counts as success but does not clear the tables, so items 5 and 6 stay.
    QTest::newRow("empty list keeps the tables")
        << QByteArray("{\"availableTestTypes\":[]}") << true << QString() << oldSelected << oldSite;
    // Only a real false switches the requirement off: item 31 has no qrActive, item 32 has a text,
    // and both end as 1.
    QTest::newRow("missing qrActive requires the code")
        << QByteArray("{\"availableTestTypes\":[{\"testTypeId\":31},{\"testTypeId\":32,\"qrActive\":\"no\"}]}") << true
        << QString() << QList<int>{31, 32} << QStringLiteral("31:1 32:1");
    // An entry with an unusable id is dropped alone; the rest of the list still replaces the old
    // rows.
    QTest::newRow("text id passed over")
        << QByteArray("{\"availableTestTypes\":[{\"testTypeId\":\"7\"},{\"testTypeId\":8,\"qrActive\":false}]}") << true
        << QString() << QList<int>{8} << QStringLiteral("8:0");
    // A list of the wrong type fails with an empty text, whereas a missing list or an unreadable
    // answer fails with the error text.
    QTest::newRow("list as an object") << QByteArray("{\"availableTestTypes\":{\"testTypeId\":8}}") << false
                                       << QString() << oldSelected << oldSite;
    QTest::newRow("no list") << QByteArray("{\"id\":12}") << false << QStringLiteral("Get site info error")
                             << oldSelected << oldSite;
    QTest::newRow("not JSON") << QByteArray("<html>") << false << QStringLiteral("Get site info error") << oldSelected
                              << oldSite;
}

void CloudSyncTest::siteAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    QFETCH(QList<int>, selected);
    QFETCH(QString, site);
    // Old rows are needed in every case, to tell tables that were kept from tables that were
    // rebuilt.
    seedOldSite();
    m_cloud->script(kSiteSuffix, {200, answer, false, false});

    emit g_http_pemzo->PostMessage(http_pemzo::MSG_GETSITEINFO, 0, 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_reports->siteInfo.size(), 1, kDeadlineMs);
    QCOMPARE(m_reports->siteInfo.at(0).first, ok);
    QCOMPARE(m_reports->siteInfo.at(0).second, text);
    QVERIFY(!g_pServerCommunication->m_bSiteInfoBusy.load());
    QCOMPARE(selectedItems(), selected);
    QStringList shown;
    const QMap<int, bool> items = siteItems();
    // The map iterates by ascending id, which gives the fixed form of the data rows, such as "5:0
    // 6:1".
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        shown << QStringLiteral("%1:%2").arg(it.key()).arg(it.value() ? 1 : 0);
    QCOMPARE(shown.join(QLatin1Char(' ')), site);
    const CloudSimRequest request = m_cloud->received().constLast();
    QCOMPARE(request.header("Authorization"), QByteArray("Bearer site-token"));
}

// A stored quantitative item that the site lists too is offered twice, with the site's requirement; an insert
// refused half-way through the rebuild leaves both tables as they were.
void CloudSyncTest::failedRebuildKeepsOldRows()
{
    readertest::CalibrationBuilder quantitative = readertest::CalibrationBuilder::typical(calrecord::kLayout0508);
    quantitative.item(20).batch(1, 2024, 3).batchText(QStringLiteral("240301")).quantitative(2);
    CalibrationStructHelper helper;
    QVERIFY(helper.setCalibrationStruct(quantitative.bytes(), true));
    QVERIFY(SqlOperation::addCaliData(helper, 0));
    seedOldSite();
    // Item 20 matches the stored quantitative record. Item 9 has no qrActive, so it should end
    // with the code required.
    const QByteArray listed = "{\"availableTestTypes\":[{\"testTypeId\":20,\"qrActive\":true},{\"testTypeId\":9}]}";
    m_cloud->script(kSiteSuffix, {200, listed, false, false});
    // The trigger aborts the insert of item 9 only. Item 20 stands before it in the answer, so the
    // failure comes when part of the rebuild can already have been done.
    QVERIFY(SqlOperation::sqlQueryExec(
        QStringLiteral("create trigger refuse9 before insert on SiteInfoItemTable when new.itemid = 9 "
                       "begin select raise(abort, 'refused'); end")));

    emit g_http_pemzo->PostMessage(http_pemzo::MSG_GETSITEINFO, 0, 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_reports->siteInfo.size(), 1, kDeadlineMs);
    QVERIFY(!m_reports->siteInfo.at(0).first);
    QCOMPARE(m_reports->siteInfo.at(0).second, QStringLiteral("Get site info error"));
    QCOMPARE(selectedItems(), (QList<int>{5, 6}));
    QCOMPARE(siteItems(), (QMap<int, bool>{{5, false}, {6, true}}));

    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("drop trigger refuse9")));
    m_cloud->script(kSiteSuffix, {200, listed, false, false});
    emit g_http_pemzo->PostMessage(http_pemzo::MSG_GETSITEINFO, 0, 0);
    // Reports still holds the failed attempt at index 0, so the second outcome is awaited as size
    // 2 and read at index 1.
    QTRY_COMPARE_WITH_TIMEOUT(m_reports->siteInfo.size(), 2, kDeadlineMs);
    QVERIFY(m_reports->siteInfo.at(1).first);
    // Item 20 is there once for its stored record and once for the site's list, followed by 9. The
    // site table holds each of them once.
    QCOMPARE(selectedItems(), (QList<int>{20, 20, 9}));
    QCOMPARE(siteItems(), (QMap<int, bool>{{9, true}, {20, true}}));
}

// A silent server must end like an unreadable answer: same text, flag lowered, old selection
// untouched.
void CloudSyncTest::siteTimesOut()
{
    seedOldSite();
    writeSettingInt(QLatin1String(settingskeys::kTopInitPemzoTimeoutMs), 1000);
    m_cloud->script(kSiteSuffix, CloudSimAnswer::none());

    emit g_http_pemzo->PostMessage(http_pemzo::MSG_GETSITEINFO, 0, 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_reports->siteInfo.size(), 1, kDeadlineMs);
    QCOMPARE(m_reports->siteInfo.at(0), qMakePair(false, QStringLiteral("Get site info error")));
    QVERIFY(!g_pServerCommunication->m_bSiteInfoBusy.load());
    QCOMPARE(selectedItems(), (QList<int>{5, 6}));
}

READER_CORE_TEST_MAIN(CloudSyncTest)
#include "tst_cloudsync.moc"
