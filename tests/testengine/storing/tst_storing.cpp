/*
 * Sends simulated scans through CTestBase and checks what they leave in the database, in the
 * shared run state and on the printer's and LIS's pseudo-terminals. Around each test, init makes a
 * new root, opens its database, resets the run and maps serial port numbers to pseudo-terminals;
 * cleanup undoes this. A test then loads its running record, sets switches, dispatches a scan and
 * compares the outcome with stored rows and received bytes. Engine and tests meet in g_DataEngine,
 * g_CurRecordInfo, g_pPrintThread and g_pLisThread, so switches must be set after init's reset and
 * before the dispatch.
 */
#include "../scanfixture.h"
#include "calibrationbuilder.h"
#include "logcapture.h"
#include "ptypeer.h"
#include "ptyreader.h"
#include "queryrows.h"
#include "runninglis.h"
#include "runningprinter.h"
#include "testroot.h"

#include "core/globals.h"
#include "core/textcodec.h"
#include "database/sqloperation.h"
#include "peripherals/listhread.h"
#include "platform/serialportmap.h"
#include "printing/printthread.h"
#include "testengine/ctestbase.h"

#include <QMutex>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The storing half of an ordinary test: the judged row of a card becomes one stored test in "project.db"
// (read back whole), cards without a result or held back store nothing, a refused store leaves the tests
// before it as they were, and the printout and the LIS line go to real workers over pseudo-terminals only
// when their switches are on and the workers exist.

using namespace calrecord;
using namespace testengine;
using readertest::CalibrationBuilder;
using readertest::PeerReader;
using readertest::PtyPeer;
using readertest::RunningLis;

namespace {

constexpr int kLisSerialPort = 7;
// Gets a pseudo-terminal of its own in init, apart from the one on kLisSerialPort, so bytes sent
// to port 0 would not turn up in what the tests read from m_lisPeer.
constexpr int kUnusedLisPort = 0;

// Everything stored of every test, table by table, for before/after comparisons.
QStringList storedRows()
{
    // One string per table, "Table:row;row", so a failed comparison of two snapshots points at the
    // table that changed. There is no "order by": the comparison relies on an unchanged table
    // being read in the same order twice.
    QStringList rows;
    for (const char *table : {"TestRecord", "TestRecordEx", "TestRecordAttach", "TestRecordCurve", "QRStringTable"})
        rows << QString::fromLatin1(table) + ":" +
                    readertest::queryRows(QStringLiteral("select * from %1").arg(QLatin1String(table)))
                        .join(QLatin1Char(';'));
    return rows;
}

int count(const QString &table)
{
    // Gives -1 unless exactly one row comes back, so a query without an answer cannot pass for an
    // empty table where a test expects 0.
    const QStringList rows = readertest::queryRows(QStringLiteral("select count(*) from %1").arg(table));
    return rows.size() == 1 ? rows.first().toInt() : -1;
}

// A qualitative 0x0508 item (its cassette code is single-use) whose two results are those of card position
// `card`.
CalibrationBuilder qualitativeItem(int card = 0)
{
    // The typical record already has its two results at position 0. For card 3 the chain is
    // card(0, 1, 0).card(3, 1, 2): position 0 is emptied before position 3 gets the two results,
    // so a scan of card 0 would find none.
    CalibrationBuilder builder = CalibrationBuilder::typical(kLayout0508).quantitative(0);
    if (card != 0)
        builder.card(0, 1, 0).card(card, 1, 2);
    return builder;
}

} // namespace

// Qt runs init and cleanup around each data row as well as each plain test, so the rows of a table
// do not see each other's stored tests. The fixtures are held by pointer to be made and destroyed
// at those points.
class TestEngineStoringTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void storedTestReadsBackIdentical();
    void quantitativeItemStoresNoCassetteCode();
    void cardsNotKeptStoreAndPostNothing_data();
    void cardsNotKeptStoreAndPostNothing();
    void refusedStoreLeavesEarlierTestsUntouched();
    void handOffsFollowSwitchesAndWorkers_data();
    void handOffsFollowSwitchesAndWorkers();
    void printerThatDidNotOpenIsReported();

private:
    // Processes a positive scan of `card` with every hand-off switched on and both workers running.
    TestOutcome processWithWorkers(CTestBase &engine, int card, QByteArray *printed, QByteArray *lisLine);

    // Holds the directory the database lives in, so it is made before the database opens and
    // released after it closes.
    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<PtyPeer> m_printerPeer;
    std::unique_ptr<PtyPeer> m_lisPeer;
    std::unique_ptr<PtyPeer> m_unusedLisPeer;
};

// The order matters: the root must exist before prepareStoringRun opens the database in it, and
// the port overrides must stand before a test's workers open their ports by number.
void TestEngineStoringTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    QVERIFY(prepareStoringRun());
    m_printerPeer = std::make_unique<PtyPeer>();
    m_lisPeer = std::make_unique<PtyPeer>();
    m_unusedLisPeer = std::make_unique<PtyPeer>();
    QVERIFY(m_printerPeer->isValid() && m_lisPeer->isValid() && m_unusedLisPeer->isValid());
    platform::setSerialPortOverride(kPrinterPortNumber, m_printerPeer->slavePath());
    platform::setSerialPortOverride(kLisSerialPort, m_lisPeer->slavePath());
    platform::setSerialPortOverride(kUnusedLisPort, m_unusedLisPeer->slavePath());
}

// Works from the users down to what they use: workers, port overrides, pseudo-terminals, database,
// root. Resetting an empty pointer does nothing, so this also copes with an init that stopped at
// its database check.
void TestEngineStoringTest::cleanup()
{
    // Tests that publish a worker of their own leave these pointing at a local that is gone once
    // the test function returns. They are cleared first so that nothing reaches it.
    g_pPrintThread = nullptr;
    g_pLisThread = nullptr;
    // The overrides name the slave paths of the peers, so they go before the peers do.
    platform::clearSerialPortOverrides();
    m_printerPeer.reset();
    m_lisPeer.reset();
    m_unusedLisPeer.reset();
    SqlOperation::closeDatabase();
    m_root.reset();
}

// The workers live for this call and are published through the global pointers, which are null
// again on return. The switches data_autoPrint and data_lisUpload stay on, so a later plain
// dispatch in the same test runs with switches on and no workers.
TestOutcome TestEngineStoringTest::processWithWorkers(CTestBase &engine, int card, QByteArray *printed,
                                                      QByteArray *lisLine)
{
    readertest::RunningPrinter printer;
    RunningLis lis;
    // QVERIFY returns without a value and cannot be used in a function that returns an outcome, so
    // a port that did not open is logged and the run goes on.
    if (!printer.worker.init_PrintSerial() || !lis.worker.initCom())
        qWarning("a worker's port did not open");
    // Drops whatever the printer line carries from opening the port, so that `printed` holds the
    // output of this dispatch alone.
    m_printerPeer->takeUntilQuiet(50);
    g_pPrintThread = &printer.worker;
    g_pLisThread = &lis.worker;
    g_DataEngine.data_autoPrint = 1;
    g_DataEngine.data_lisUpload = 1;

    // Set up before the dispatch because printing happens within it: the outcome already carries
    // the print status. A pseudo-terminal buffers a limited amount, so a long printout that nobody
    // reads could stall the worker and the dispatch with it.
    PeerReader reader(*m_printerPeer);
    const TestOutcome outcome = dispatchScan(engine, boardScan(brightCurve(SimScenario::Positive), card));
    *printed = reader.finish();
    *lisLine = m_lisPeer->takeUntilQuiet(50);
    // Must happen before the return, which destroys the two workers.
    g_pPrintThread = nullptr;
    g_pLisThread = nullptr;
    return outcome;
}

void TestEngineStoringTest::storedTestReadsBackIdentical()
{
    // A position other than 0 shows that the scan's card number chooses the row: the results are
    // expected in g_CurRecordInfo[3].
    constexpr int kCard = 3;
    QVERIFY(loadRunningRecord(qualitativeItem(kCard)));
    const SimCurve curve = brightCurve(SimScenario::Positive);
    CTestBase engine;

    const TestOutcome outcome = dispatchScan(engine, boardScan(curve, kCard));

    QCOMPARE(outcome.stage, TestStage::Stored);
    QVERIFY(outcome.recordId > 0);
    const TestRecordStruct *row = g_CurRecordInfo[kCard];
    QCOMPARE(row[0].id, outcome.recordId);
    QCOMPARE(int(row[0].RetNum), 2);
    QCOMPARE(int(g_DataEngine.data_resultPending), 0);
    QVERIFY(std::equal(curve.points.cbegin(), curve.points.cend(), g_DataEngine.data_lastCurve));

    sqlTestRecordStruct back[kResultsPerCard];
    int lines = 0;
    QVERIFY(SqlOperation::selectRecordLines(outcome.recordId, back, kResultsPerCard, lines));
    QCOMPARE(lines, 2);
    // Compares each stored line with the row the engine left in memory, field by field, so a
    // column that is swapped, cut short or not written shows up by name.
    for (int i = 0; i < lines; ++i) {
        const TestRecordStruct &slot = row[i];
        const sqlTestRecordStruct &stored = back[i];
        QCOMPARE(stored.id, outcome.recordId);
        QCOMPARE(uint32_t(stored.ItemID), slot.ItemID);
        QCOMPARE(stored.BatchStr, text(slot.BatchStr));
        QCOMPARE(stored.SampleID, kSampleId);
        QCOMPARE(stored.SampleName, text(slot.SampleName));
        QCOMPARE(stored.TestTime, slot.TestTime);
        // This field is read as UTF-8, unlike the batch and sample names, which are GBK and go
        // through text().
        QCOMPARE(stored.CardName, QString::fromUtf8(slot.CardName));
        QCOMPARE(int(stored.RetNum), 2);
        QCOMPARE(int(stored.CardType), 0);
        QVERIFY(std::equal(std::begin(slot.CTPos), std::end(slot.CTPos), stored.CTPos));
        QVERIFY(std::equal(std::begin(slot.CTRealPos), std::end(slot.CTRealPos), stored.CTRealPos));
        // Checked against the curve rather than the row: boardScan puts the peak heights into the
        // line values, so the scan's 400000 for C and 240000 for T must arrive in the database
        // unchanged.
        QCOMPARE(stored.CTValue[0], curve.heights[0]);
        QCOMPARE(stored.CTValue[1], curve.heights[1]);
        QVERIFY(stored.RecordEx == slot.RecordEx);
        QCOMPARE(stored.ItemName, text(slot.TestResult.ItemName));
        QCOMPARE(stored.Concentration, text(slot.TestResult.Concentration));
        QCOMPARE(stored.JudgeResult, text(slot.TestResult.JudgeResult));
        QCOMPARE(stored.Range, slot.TestResult.Range);
        QCOMPARE(stored.ResultDensity, slot.TestResult.fResultDensity);
        QCOMPARE(stored.NeedCaliValue, slot.TestResult.NeedCaliValue);
        QCOMPARE(int(stored.bJudgeResult), int(slot.TestResult.bJudgeResult));
        QVERIFY(stored.ResultEx == slot.TestResult.ResultEx);
    }
    QCOMPARE(back[0].ItemName, QStringLiteral("AFM1"));
    QCOMPARE(back[1].ItemName, QStringLiteral("BT"));

    // The sample data of the test, with its cassette code.
    const CustomerInfo &info = back[0].CusInfo;
    // The field names do not tell what is stored in them: Tester holds the sample id, IDNumber the
    // operator and Birth the cassette code. SampleNum is the 41 that resetRun put into
    // data_groupID.
    QCOMPARE(info.Tester, kSampleId);
    QCOMPARE(info.IDNumber, kOperator);
    QCOMPARE(info.Birth, kCassette);
    QCOMPARE(info.OwnerName, kOwner);
    QCOMPARE(info.SampleName, QStringLiteral("raw milk"));
    QCOMPARE(info.PetName, row[0].CusInfo.PetName);
    QCOMPARE(info.SampleNum, 41);
    QCOMPARE(int(info.PetType), int(row[0].CusInfo.PetType));

    int32_t points[kCurvePoints] = {};
    QVERIFY(SqlOperation::selectRecordCurve(outcome.recordId, points));
    QVERIFY(std::equal(curve.points.cbegin(), curve.points.cend(), points));
    int used = 0;
    // The code of a single-use cassette is noted once for the test, not once for each of its two
    // result lines; the attached sample data below likewise takes one row.
    QVERIFY(SqlOperation::getQRStringCount(used, kCassette));
    QCOMPARE(used, 1);
    QCOMPARE(readertest::queryRows(QStringLiteral("select AccountID from TestRecord")), QStringList{"3"});
    QCOMPARE(count(QStringLiteral("TestRecordAttach")), 1);
}

// resetRun sets a cassette code here too, so the empty QRStringTable comes from the item's kind
// and not from a missing code.
void TestEngineStoringTest::quantitativeItemStoresNoCassetteCode()
{
    QVERIFY(loadRunningRecord(CalibrationBuilder::typical(kLayout0508).quantitative(1)));
    CTestBase engine;

    const TestOutcome outcome = dispatchScan(engine, boardScan(brightCurve(SimScenario::Positive), 0));

    QCOMPARE(outcome.stage, TestStage::Stored);
    QCOMPARE(count(QStringLiteral("TestRecordEx")), 2);
    QCOMPARE(count(QStringLiteral("QRStringTable")), 0);
}

void TestEngineStoringTest::cardsNotKeptStoreAndPostNothing_data()
{
    QTest::addColumn<int>("sampleType");
    QTest::addColumn<bool>("confirmationChain");
    // The columns from here on are expectations: the stage reached, a text the warnings must
    // contain, and the RetNum left in the card's row. The two before them set up the run.
    QTest::addColumn<TestStage>("stage");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<int>("results");
    // Sample type 9 is none of the record's: no result has a curve.
    QTest::newRow("no result") << 9 << false << TestStage::NoResult << QString::fromUtf8("没有标定结果") << 0;
    // Both results are judged and stay in the card's row, hence 2, although the test is not
    // stored.
    QTest::newRow("held back") << 0 << true << TestStage::HeldBack
                               << QString::fromUtf8("检测不保留和上传第一次的阳性或无效结果") << 2;
}

void TestEngineStoringTest::cardsNotKeptStoreAndPostNothing()
{
    QFETCH(int, sampleType);
    QFETCH(bool, confirmationChain);
    QFETCH(TestStage, stage);
    QFETCH(QString, logged);
    QFETCH(int, results);
    QVERIFY(loadRunningRecord(qualitativeItem()));
    g_DataEngine.data_runSampleType = uint8_t(sampleType);
    // The one flag sets two fields, the first step of a confirmation and an incubated test, which
    // together make a positive result one to be held back.
    g_DataEngine.data_confirmFirst = confirmationChain;
    g_DataEngine.data_incubatedTest = confirmationChain;
    CTestBase engine;
    QByteArray printed;
    QByteArray lisLine;
    readertest::LogCapture log;

    // Both switches are on and both workers run, so silence on the two lines comes from the stage
    // and not from a missing receiver.
    const TestOutcome outcome = processWithWorkers(engine, 0, &printed, &lisLine);

    QCOMPARE(outcome.stage, stage);
    QVERIFY(log.warnings().contains(logged));
    QCOMPARE(int(g_CurRecordInfo[0][0].RetNum), results);
    QCOMPARE(int(g_CurRecordInfo[0][0].RecordEx[kRecordExHoldBack]), confirmationChain ? 1 : 0);
    QCOMPARE(count(QStringLiteral("TestRecord")), 0);
    QCOMPARE(count(QStringLiteral("QRStringTable")), 0);
    QCOMPARE(printed, QByteArray());
    QCOMPARE(lisLine, QByteArray());
    QVERIFY(!outcome.print && !outcome.lisSent);
    // Still 1 as resetRun left it. A stored test sets it to 0, as the storing tests check.
    QCOMPARE(int(g_DataEngine.data_resultPending), 1);
}

void TestEngineStoringTest::refusedStoreLeavesEarlierTestsUntouched()
{
    QVERIFY(loadRunningRecord(qualitativeItem()));
    CTestBase engine;
    QSignalSpy errors(&engine, &CTestBase::errorMsg);
    const TestOutcome first = dispatchScan(engine, boardScan(brightCurve(SimScenario::Positive), 0));
    QCOMPARE(first.stage, TestStage::Stored);
    // Taken after the first test is complete, so comparing with it later shows both that the first
    // test is whole and that no part of the second one stayed behind.
    const QStringList before = storedRows();

    // The database refuses result lines from now on: the second test fails after its head row.
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral(
        "create trigger refuse_lines before insert on TestRecordEx begin select raise(abort, 'disk full'); end")));
    // A sample id and cassette code of its own mark the second test: the LIS line can be matched
    // to it by "|S-0002|", and a leftover row would differ from those of the first.
    g_DataEngine.g_strCassetteQR = QStringLiteral("QR-SECOND");
    g_DataEngine.g_strSampleID = QStringLiteral("S-0002");
    QByteArray printed;
    QByteArray lisLine;
    readertest::LogCapture log;
    const TestOutcome refused = processWithWorkers(engine, 0, &printed, &lisLine);

    QCOMPARE(refused.stage, TestStage::StoreFailed);
    QCOMPARE(refused.recordId, int64_t(-1));
    // Both tests use card 0, so this row held the first test's id. It must be overwritten, or the
    // failed run would point at someone else's stored test.
    QCOMPARE(g_CurRecordInfo[0][0].id, int64_t(-1));
    QCOMPARE(storedRows(), before);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(0).toInt(), 0);
    QVERIFY(!errors.first().at(1).toString().isEmpty());
    QVERIFY(log.warnings().contains(QStringLiteral("addRecord error")));
    // Nothing stored is printed (the newest stored test is the earlier one); the LIS still gets the results.
    QVERIFY(!refused.print);
    QCOMPARE(printed, QByteArray());
    // lisSent is optional; value_or(false) demands that the line was both posted and sent.
    QVERIFY(refused.lisSent.value_or(false));
    QVERIFY2(lisLine.contains("|S-0002|"), lisLine.constData());

    // Once the database takes lines again, the next test is a test of its own.
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("drop trigger refuse_lines")));
    const TestOutcome third = dispatchScan(engine, boardScan(brightCurve(SimScenario::Positive), 0));
    QCOMPARE(third.stage, TestStage::Stored);
    QVERIFY(third.recordId > first.recordId);
    // queryRows joins columns with '|', so the expected text is the id followed by its line count.
    // Two ids with 2 lines each show that the refused test left no lines and that the third did
    // not add to the first.
    QCOMPARE(readertest::queryRows(QStringLiteral("select id, count(*) from TestRecordEx group by id")),
             (QStringList{QStringLiteral("%1|2").arg(first.recordId), QStringLiteral("%1|2").arg(third.recordId)}));
}

void TestEngineStoringTest::handOffsFollowSwitchesAndWorkers_data()
{
    // autoPrint and lisUpload are the switches of the run; printer and lis say whether the worker
    // is published through its global pointer.
    QTest::addColumn<bool>("autoPrint");
    QTest::addColumn<bool>("printer");
    QTest::addColumn<bool>("lisUpload");
    QTest::addColumn<bool>("lis");
    QTest::addColumn<int>("lisPort");

    QTest::newRow("both on") << true << true << true << true << int(kLisPortSerial);
    QTest::newRow("printing off, LIS on") << false << true << true << true << int(kLisPortSerial);
    QTest::newRow("printing on, LIS off") << true << true << false << true << int(kLisPortSerial);
    QTest::newRow("switches on, no workers") << true << false << true << false << int(kLisPortSerial);
    // Switch on and worker present, but no port kind set: the line is posted and reported as not
    // sent, so lisSent holds false instead of being empty.
    QTest::newRow("LIS not configured") << false << true << true << true << int(kLisPortNotConfigured);
}

void TestEngineStoringTest::handOffsFollowSwitchesAndWorkers()
{
    QFETCH(bool, autoPrint);
    QFETCH(bool, printer);
    QFETCH(bool, lisUpload);
    QFETCH(bool, lis);
    QFETCH(int, lisPort);
    QVERIFY(loadRunningRecord(qualitativeItem()));
    // Both workers are opened in all rows, even when not published, so a silent line is explained
    // by a switch, a null pointer or the LIS port setting and not by a closed port.
    readertest::RunningPrinter printerWorker;
    RunningLis lisWorker;
    QVERIFY(printerWorker.worker.init_PrintSerial());
    QVERIFY(lisWorker.worker.initCom());
    m_printerPeer->takeUntilQuiet(50);
    g_pPrintThread = printer ? &printerWorker.worker : nullptr;
    g_pLisThread = lis ? &lisWorker.worker : nullptr;
    g_DataEngine.data_autoPrint = autoPrint;
    g_DataEngine.data_lisUpload = lisUpload;
    g_DataEngine.data_lisPort = lisPort;
    CTestBase engine;

    PeerReader reader(*m_printerPeer);
    const TestOutcome outcome = dispatchScan(engine, boardScan(brightCurve(SimScenario::Positive), 0));
    const QByteArray printed = reader.finish();
    const QByteArray lisLine = m_lisPeer->takeUntilQuiet(50);

    QCOMPARE(outcome.stage, TestStage::Stored);
    const bool printPosted = autoPrint && printer;
    QCOMPARE(outcome.print.has_value(), printPosted);
    if (printPosted) {
        QCOMPARE(*outcome.print, PrintStatus::Printed);
        // The printout between its opening and closing bytes names the stored test's sample.
        QVERIFY(printed.startsWith(QByteArray::fromHex("1D6401")));
        QVERIFY(printed.endsWith(QByteArray::fromHex("1D6400")));
        QVERIFY2(printed.contains(kSampleId.toLatin1()), printed.constData());
        QVERIFY(printed.contains(kOperator.toLatin1()));
    } else {
        QCOMPARE(printed, QByteArray());
    }

    const bool lisPosted = lisUpload && lis;
    // lisSent has three states: empty when nothing was posted, false when posted but not sent,
    // true when sent. Checking has_value and the value separately keeps the first two apart.
    QCOMPARE(outcome.lisSent.has_value(), lisPosted);
    const bool lisSends = lisPosted && lisPort == kLisPortSerial;
    QCOMPARE(outcome.lisSent.value_or(false), lisSends);
    if (lisSends) {
        QVERIFY2(lisLine.startsWith("R|") && lisLine.endsWith("\r\n"), lisLine.constData());
        QVERIFY(lisLine.contains("|S-0001|AFM1|"));
    } else {
        QCOMPARE(lisLine, QByteArray());
    }
    // The result counts as dealt with once it is stored, whatever became of the printout and the
    // LIS line.
    QCOMPARE(int(g_DataEngine.data_resultPending), 0);
}

void TestEngineStoringTest::printerThatDidNotOpenIsReported()
{
    QVERIFY(loadRunningRecord(qualitativeItem()));
    PrintThread printer; // port never opened
    g_pPrintThread = &printer;
    g_DataEngine.data_autoPrint = 1;
    CTestBase engine;
    QSignalSpy errors(&engine, &CTestBase::errorMsg);

    // Has to be announced before the dispatch; Qt fails the test if the message does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("printer: port 5 is not open"));
    const TestOutcome outcome = dispatchScan(engine, boardScan(brightCurve(SimScenario::Positive), 0));

    // A printer that cannot print does not undo the store. The failure is passed on in the outcome
    // and once through errorMsg, with the text for that status.
    QCOMPARE(outcome.stage, TestStage::Stored);
    QCOMPARE(outcome.print, std::optional<PrintStatus>(PrintStatus::PortNotOpen));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(1).toString(), printStatusText(PrintStatus::PortNotOpen));
}

READER_CORE_TEST_MAIN(TestEngineStoringTest)
#include "tst_storing.moc"
