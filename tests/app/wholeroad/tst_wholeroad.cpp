// A user's first hour on the desktop, through the real screens: the simulated board, printer, Wi-Fi module
// stand-in and test cloud as scripts/start puts them around the reader. The README's quantitative kit is
// imported from its typed code; then three tests run from the home page (item, IDs, cassette in, incubation
// or read only, the reading): a negative and a positive Beta-lactam, the cloud's test type, and a Demo CRP
// level with its concentration. Each is stored, printed on the printer peer and uploaded to the test cloud,
// and all three are found in the history and in its export to a USB stick.
#include "desktopflowfixture.h"
#include "hometestrun.h"
#include "screengrab.h"
#include "testcloudaccount.h"
#include "uploadgates.h"

#include "cloud-sim/cloudsim.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "customerscreens/exportselectdlg.h"
#include "customerscreens/historywgt.h"
#include "customerscreens/homepagewgt.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/stackdialog.h"
#include "customerscreens/testresultwgt.h"
#include "database/sqloperation.h"
#include "platform/networkprobe.h"
#include "platform/rootpath.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

using platform::NetworkProbe;
using readertest::DesktopFlowFixture;
using readertest::FlowFixture;

namespace {

constexpr int kWaitMs = 30000;
// A record the result page could not upload waits for the start-up sign-in, which the cloud worker's thread takes
// after its look for a Wi-Fi module this desk lacks (about a minute); then the re-upload takes one record a round,
// every 20 s. The machine running the tests is loaded.
constexpr int kUploadMs = 120000;
constexpr int kReuploadRoundMs = 20000;
const QString kOperator = QStringLiteral("OP-7");
const QString kStick = QStringLiteral("/run/media/sda1");

// One test of the road: the item tapped, what the board's cassette shows, how it is run and what its result
// page and receipt say.
struct RoadTest
{
    QString item;
    QString scenario;
    bool incubated;
    QString sampleId;
    QString title;        // the result page's verdict; empty for a quantitative test
    QString judgement;    // of the test's line on the page and the receipt
    double concentration; // of a quantitative test, within 1 %
    bool kept;            // stored, printed and uploaded; the first invalid reading of a test is not
};

} // namespace

class WholeRoadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void firstHourOnTheDesktop_data();
    void firstHourOnTheDesktop();

private:
    template <typename T> T *page(int id) const { return m_flow->screen<T>(id); }
    testResultWgt *result() const { return page<testResultWgt>(PEMZO_INTERFACE_TEST_RESULT); }
    // One test from the home page to its result page; the stored record's id in *id.
    void runTest(const RoadTest &test, int64_t *id);
    // "Print result" on the result page: one more receipt on the printer peer, with the sample and its result.
    void printShownResult(const QString &sampleId, const QString &verdict);

    QTemporaryDir m_caDir;
    TestCaFiles m_ca;
    std::unique_ptr<CloudSim> m_cloud;
    std::unique_ptr<DesktopFlowFixture> m_flow;
    QList<std::function<void(QDialog &)>> m_dialogAnswers;
};

void WholeRoadTest::initTestCase()
{
    m_ca = makeTestCa(m_caDir.filePath(QStringLiteral("ca")));
    QVERIFY(m_ca.isValid());
    m_cloud = std::make_unique<CloudSim>(m_ca);
    QVERIFY(m_cloud->isListening());
    m_flow = std::make_unique<DesktopFlowFixture>();
    StackDialog::setAnswerHook([this](QDialog &dialog) {
        if (!m_dialogAnswers.isEmpty())
            m_dialogAnswers.takeFirst()(dialog);
    });
}

void WholeRoadTest::cleanupTestCase()
{
    StackDialog::setAnswerHook(nullptr);
    m_flow.reset();
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::System);
    m_cloud.reset();
    g_bLargeScreen = false;
}

void WholeRoadTest::runTest(const RoadTest &test, int64_t *id)
{
    const readertest::HomeTest home{test.item, test.scenario, test.incubated, kOperator, test.sampleId, test.kept};
    const QString failure = readertest::runHomeTest(*m_flow, m_flow->control(), home, kWaitMs, id);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void WholeRoadTest::printShownResult(const QString &sampleId, const QString &verdict)
{
    QCOMPARE(result()->pushButton_mark->text(), QStringLiteral("Print result"));
    QString receipt;
    m_flow->tapForReceipt(result()->pushButton_mark, kWaitMs, &receipt);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(receipt.contains(sampleId) && receipt.contains(verdict), qPrintable(receipt));
}

void WholeRoadTest::firstHourOnTheDesktop_data()
{
    QTest::addColumn<bool>("largeScreen");
    QTest::newRow("800x480") << false;
    QTest::newRow("800x600") << true;
}

void WholeRoadTest::firstHourOnTheDesktop()
{
    QFETCH(bool, largeScreen);
    const QString size = largeScreen ? QStringLiteral("800x600") : QStringLiteral("800x480");
    m_flow->begin();
    m_cloud->clearReceived();
    g_bLargeScreen = largeScreen;
    // A device at its settings' defaults; the site, as stored and as the test cloud answers it, asks no cassette
    // code of its items: the reader's start-up sign-in and item sync, held back while a record upload is pending,
    // may land between two tests of the road.
    m_cloud->setSiteQrActive(false);
    m_flow->buildDesktopWindow(DesktopFlowFixture::SiteItems::BetaLactamAndDemoCrp);
    if (QTest::currentTestFailed())
        return;
    const QString imported = readertest::importReadmeKit(*m_flow);
    QVERIFY2(imported.isEmpty(), qPrintable(imported));
    // The countdown box of an extra incubation stays up its time: the reading that sent it has ended before it
    // closes and the ready page reads again.
    m_flow->boxSeen = [](const MessageBoxDlg &box) {
        if (box.text().startsWith(QLatin1String("The test has not been fully developed")) &&
            !QTest::qWaitFor([] { return g_DataEngine.data_testMode == -1; }, kWaitMs))
            qWarning("the reading before the extra incubation did not end");
    };
    readertest::signInToTestCloud(*m_cloud, m_ca);
    const QDir stick(platform::resolvePath(kStick));
    QVERIFY(stick.mkpath(QStringLiteral(".")));
    const int receiptsBefore = m_flow->printerPeer().receipts().size();

    const RoadTest tests[] = {
        {QStringLiteral("Beta-lactam"), QStringLiteral("negative"), true, QStringLiteral("S-NEG-1"),
         QStringLiteral("Test is negative"), QStringLiteral("Negative"), 0.0, true},
        {QStringLiteral("Beta-lactam"), QStringLiteral("positive"), true, QStringLiteral("S-POS-2"),
         QStringLiteral("Test is positive"), QStringLiteral("Positive"), 0.0, true},
        {QStringLiteral("Demo CRP"), QStringLiteral("level3"), false, QStringLiteral("S-CRP-3"), QString(), QString(),
         70.1, true},
        {QStringLiteral("Beta-lactam"), QStringLiteral("invalid"), false, QStringLiteral("S-INV-4"),
         QStringLiteral("Test is invalid"), QStringLiteral("Invalid"), 0.0, false},
    };
    QList<int64_t> records;
    QStringList printedLater;
    for (const RoadTest &test : tests) {
        int64_t id = -1;
        runTest(test, &id);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2((id > 0) == test.kept, qPrintable(test.sampleId + QLatin1Char(' ') + m_flow->boxes.join('|')));
        saveScreenGrab(*m_flow->window(), QStringLiteral("wholeroad-%1-%2").arg(size, test.scenario));
        qInfo() << test.sampleId << result()->label->text() << result()->label_con->text() << "boxes" << m_flow->boxes;
        QString verdict = test.judgement;
        if (test.title.isEmpty()) {
            verdict = QRegularExpression(QStringLiteral("^[0-9.]+")).match(result()->label_con->text()).captured();
            QVERIFY2(std::abs(verdict.toDouble() - test.concentration) <= 0.01 * test.concentration,
                     qPrintable(result()->label_con->text()));
        } else {
            QCOMPARE(result()->label->text(), test.title);
        }
        if (!test.kept) {
            // Not kept: the page offers to read the cassette again.
            QCOMPARE(result()->pushButton_continue->text(), QStringLiteral("Re-read test"));
            FlowFixture::tap(result()->pushButton_back);
            QTRY_COMPARE_WITH_TIMEOUT(m_flow->currentPage(), int(PEMZO_INTERFACE_HOME), kWaitMs);
            m_flow->boxes.clear();
            continue;
        }
        records << id;
        // Printed on the printer peer; a positive waits for its confirmation chain and is printed from the history.
        if (result()->pushButton_mark->text() == QLatin1String("Print result"))
            printShownResult(test.sampleId, verdict);
        else
            printedLater << test.sampleId;
        FlowFixture::tap(result()->pushButton_back);
        QTRY_COMPARE_WITH_TIMEOUT(m_flow->currentPage(), int(PEMZO_INTERFACE_HOME), kWaitMs);
        m_flow->boxes.clear();
    }

    // Uploaded to the test cloud, each once.
    const QDeadlineTimer uploads(kUploadMs + records.size() * kReuploadRoundMs);
    for (const int64_t id : records)
        QTRY_COMPARE_WITH_TIMEOUT(readertest::uploadedMark("TestRecord", id), 202, int(uploads.remainingTime()));
    QStringList uploaded;
    for (const CloudSimRequest &request : m_cloud->received()) {
        if (request.path() == "/api/v2/TestRecords")
            uploaded << QString::fromUtf8(request.body);
    }
    for (const RoadTest &test : tests)
        QCOMPARE(uploaded.filter(test.sampleId).size(), test.kept ? 1 : 0);

    // Found in the history, newest first; a tap on a row shows the test, which prints from there.
    FlowFixture::tap(page<homePageWgt>(PEMZO_INTERFACE_HOME)->pushButton_testRecord);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_TEST_RECORDS));
    auto *history = page<historyWgt>(PEMZO_INTERFACE_TEST_RECORDS);
    QTableWidget *table = history->tableWidget;
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
        rows << cells.join(QLatin1Char('|'));
    }
    qInfo() << "history" << rows;
    QList<int> found;
    for (const RoadTest &test : tests) {
        QCOMPARE(rows.filter(test.sampleId).size(), test.kept ? 1 : 0);
        if (test.kept)
            found << rows.indexOf(rows.filter(test.sampleId).first());
    }
    QVERIFY(found[2] < found[1] && found[1] < found[0]);
    saveScreenGrab(*m_flow->window(), QStringLiteral("wholeroad-%1-history").arg(size));
    for (const QString &sampleId : printedLater) {
        const int row = rows.indexOf(rows.filter(sampleId).first());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(row, 0)).center());
        QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_TEST_RESULT));
        QCOMPARE(result()->label_testRelated->text(), sampleId);
        printShownResult(sampleId, QStringLiteral("Positive"));
        FlowFixture::tap(result()->pushButton_back);
        QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_TEST_RECORDS));
    }
    QCOMPARE(m_flow->printerPeer().receipts().size(), receiptsBefore + 3);

    // And in the export to the stick: all data, as CSV.
    m_dialogAnswers << [](QDialog &dialog) { qobject_cast<exportSelectDlg *>(&dialog)->pushButton_export->click(); };
    m_dialogAnswers <<
        [](QDialog &dialog) { qobject_cast<exportSelectDlg *>(&dialog)->pushButton_dataManager->click(); };
    FlowFixture::tap(history->pushButton_addComment);
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes, QStringList{"Data export complete!"}, kWaitMs);
    const QStringList files = stick.entryList({QStringLiteral("Records_*.csv")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QFile exported(stick.filePath(files.first()));
    QVERIFY(exported.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(exported.readAll());
    for (const RoadTest &test : tests)
        QVERIFY2(csv.contains(test.sampleId) == test.kept, qPrintable(csv));
    m_flow->end();
}

READER_TEST_MAIN(WholeRoadTest)
#include "tst_wholeroad.moc"
