#include "../../testengine/scanfixture.h"
#include "calibrationbuilder.h"
#include "hostframes.h"
#include "ptypeer.h"
#include "simulatedboardlink.h"
#include "widgettest.h"

#include "app/lumoreader.h"
#include "boardlink/canobject.h"
#include "core/boardcommand.h"
#include "core/globals.h"
#include "database/sqloperation.h"
#include "hostlink/comobject_h0.h"
#include "peripherals/gpiohelpers.h"
#include "platform/serialportmap.h"
#include "widgets/messageboxdlg.h"

#include <QSqlQuery>
#include <QThreadPool>
#include <QtTest>

#include <cmath>
#include <memory>

#include <unistd.h>

Q_DECLARE_METATYPE(SimScenario)

namespace {

// The item of the road: the typical quantitative 0x0508 record, one card position of line type 1 (C, T1, T2).
constexpr int kLineRow = 1;
// Where the board is told to look, and so where its peaks are.
const std::array<int32_t, kSimLines> kBoardPeaks{{100, 200, 270, 0, 0, 0}};

int countRows(const QString &table)
{
    QSqlQuery query(SqlOperation::database());
    if (!query.exec(QStringLiteral("select count(*) from %1").arg(table)) || !query.next())
        return -1;
    return query.value(0).toInt();
}

} // namespace

// The test road end to end: the main window against the simulated board through the CAN seam, from the
// handshake to judged results in the encrypted database.
class TestRoadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void windowCompletesHandshakeWithBoard();
    void readyScreenActionsEndWithStoredJudgedResults_data();
    void readyScreenActionsEndWithStoredJudgedResults();
    void serialBoardRunEndsWithStoredJudgedRecord();

private:
    // The item the ready screen prepares: stored, selected and running, with the C/T positions the board is
    // told to scan at.
    void prepareItem();
    // Checks the stored record of the run against the run's rows and the curve the board sent.
    void verifyStoredRecord(const SimCurve &scan, SimScenario scenario);
    // What the serial board's port has sent so far (without waiting).
    QByteArray readSerialBoard();

    // Ticks the main timer (handling the replies in between) until the handshake is done; false when the
    // give-up time passed.
    bool completeHandshake();

    readertest::SimulatedBoardLink m_link;
    readertest::PtyPeer m_serialBoard;
    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<LUMOReader> m_window;
    QStringList m_boxes;
};

void TestRoadTest::initTestCase()
{
    QCoreApplication::setOrganizationName("dovek");
    QCoreApplication::setApplicationName("lumoreader");

    BoardSimConfig config = m_link.board.config();
    config.curve.baseline = 600000;
    config.curve.controlHeight = 400000;
    config.curve.noise = 500;
    m_link.board.setConfig(config);

    QVERIFY(m_link.open());

    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_boxes << box.text();
        return 1;
    });
    // The serial board link is made with the first window and kept.
    QVERIFY(m_serialBoard.isValid());
    platform::setSerialPortOverride(ComObject_H0::kPort, m_serialBoard.slavePath());
}

void TestRoadTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    m_boxes.clear();
    g_DataEngine.data_setupWizard = 0;
    g_DataEngine.data_tempCtrl = 0;
    m_window = std::make_unique<LUMOReader>();
    m_window->mainTimer()->stop(); // the test ticks it
    QThreadPool::globalInstance()->waitForDone();
}

void TestRoadTest::cleanup()
{
    m_window.reset();
    QThreadPool::globalInstance()->waitForDone();
    buzzer_stop_all();
    SqlOperation::closeDatabase();
    m_root.reset();
}

void TestRoadTest::cleanupTestCase()
{
    m_link.close(LUMOReader::shutdownComThreads);
    MessageBoxDlg::setAnswerHook(nullptr);
}

bool TestRoadTest::completeHandshake()
{
    for (int tick = 0; tick < LUMOReader::kHandshakeGiveUpTicks; ++tick) {
        QTest::qWait(20); // the link's replies arrive as blocking-queued calls
        m_window->onTimer();
        if (m_window->handshakeStep() != LUMOReader::kHandshakePolling)
            return m_window->handshakeStep() == LUMOReader::kHandshakeDone;
    }
    return false;
}

void TestRoadTest::windowCompletesHandshakeWithBoard()
{
    QVERIFY(completeHandshake());

    QCOMPARE(m_window->startupState(), LUMOReader::kStartupComplete);
    QVERIFY(m_window->handshakeTicks() < LUMOReader::kHandshakeGiveUpTicks);
    // The calibration card is read once the handshake is done; the first "no card" is not shown.
    QTRY_COMPARE(m_link.board.commandCount(CanObject::kMsgReadCard), 1);
    QTest::qWait(50);
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('|')));
    QTRY_COMPARE(m_window->silentNoCard(), false);
    // The device identity comes from the board's state reply.
    QCOMPARE(QByteArray(g_DataEngine.data_deviceIdText).size(), 16);
    QVERIFY(g_DataEngine.data_macAddress.startsWith(QLatin1String("00:")));
    QCOMPARE(int(g_DataEngine.data_bBoardGen3), 1);
}

void TestRoadTest::readyScreenActionsEndWithStoredJudgedResults_data()
{
    QTest::addColumn<SimScenario>("scenario");
    QTest::addColumn<float>("minDensity");
    QTest::addColumn<float>("maxDensity");
    // The typical item's first result is a competitive curve: T1 / C = 0.6 is its calibration point 2; a
    // faint test line reads far higher.
    QTest::newRow("negative") << SimScenario::Negative << 10.0f << 1000.0f;
    QTest::newRow("positive") << SimScenario::Positive << 1.95f << 2.05f;
}

void TestRoadTest::readyScreenActionsEndWithStoredJudgedResults()
{
    QFETCH(SimScenario, scenario);
    QFETCH(float, minDensity);
    QFETCH(float, maxDensity);
    QVERIFY(completeHandshake());
    prepareItem();
    m_link.board.setScenario(scenario);
    const int scansBefore = m_link.board.scansSent();

    emit g_pCanObject->PostMessage(CanObject::kMsgAction, 22, boardcmd::kParamsRunningTest);
    emit g_pCanObject->PostMessage(CanObject::kMsgAction, 15, boardcmd::kParamsRunningTest);

    QTRY_COMPARE_WITH_TIMEOUT(countRows(QStringLiteral("TestRecord")), 1, 10000);
    QTRY_COMPARE(m_window->waitingForRespond(), uint8_t(0)); // data and end of run both seen
    QCOMPARE(m_link.board.scansSent(), scansBefore + 1);
    QCOMPARE(m_window->boardTesting(), false);
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('|')));
    verifyStoredRecord(m_link.board.lastScan(), scenario);
    const TestRecordStruct *row = g_CurRecordInfo[0];
    sqlTestRecordStruct back[kResultsPerCard];
    int lines = 0;
    QVERIFY(SqlOperation::selectRecordLines(row[0].id, back, kResultsPerCard, lines));
    QVERIFY2(back[0].ResultDensity >= minDensity && back[0].ResultDensity <= maxDensity,
             qPrintable(QString::number(back[0].ResultDensity)));
}

void TestRoadTest::prepareItem()
{
    testengine::resetRun();
    readertest::CalibrationBuilder item = readertest::CalibrationBuilder::typical(calrecord::kLayout0508);
    CalibrationStructHelper stored;
    QVERIFY(stored.setCalibrationStruct(item.bytes(), true));
    QVERIFY(SqlOperation::addCaliData(stored, 0));
    QVERIFY(g_EntireParams.setCalibrationStruct(item.bytes(), true));
    QVERIFY(g_EntireParamsOut.setCalibrationStruct(item.bytes(), true));
    for (int line = 0; line < kLinePositions; ++line)
        g_DataEngine.g_ctLinePos[kLineRow][line] = uint32_t(kBoardPeaks[std::size_t(line)]);
}

void TestRoadTest::verifyStoredRecord(const SimCurve &scan, SimScenario scenario)
{
    // The judged results read back identical to what the run holds.
    const TestRecordStruct *row = g_CurRecordInfo[0];
    const int64_t id = row[0].id;
    QVERIFY(id > 0);
    sqlTestRecordStruct back[kResultsPerCard];
    int lines = 0;
    QVERIFY(SqlOperation::selectRecordLines(id, back, kResultsPerCard, lines));
    QCOMPARE(lines, 2);
    for (int i = 0; i < lines; ++i) {
        QCOMPARE(back[i].JudgeResult, testengine::text(row[i].TestResult.JudgeResult));
        QCOMPARE(int(back[i].bJudgeResult), int(row[i].TestResult.bJudgeResult));
        QCOMPARE(back[i].Concentration, testengine::text(row[i].TestResult.Concentration));
        QCOMPARE(back[i].ItemName, testengine::text(row[i].TestResult.ItemName));
        QCOMPARE(back[i].CTValue[0], row[i].CTValue[0]);
        QCOMPARE(back[i].CTValue[1], row[i].CTValue[1]);
    }
    int32_t points[kCurvePoints] = {};
    QVERIFY(SqlOperation::selectRecordCurve(id, points));
    QVERIFY(std::equal(scan.points.cbegin(), scan.points.cend(), points));
    qInfo() << "judgements" << back[0].JudgeResult << back[0].bJudgeResult << back[0].NeedCaliValue
            << back[0].ResultDensity << back[1].JudgeResult << back[1].bJudgeResult;
    for (int i = 0; i < lines; ++i) {
        QVERIFY(back[i].bJudgeResult != kJudgeInvalid);
        QCOMPARE(back[i].NeedCaliValue, row[i].TestResult.NeedCaliValue);
        QCOMPARE(back[i].ResultDensity, row[i].TestResult.fResultDensity);
        // The judged ratio is the simulated card's T1 / C.
        QVERIFY2(std::abs(back[i].NeedCaliValue - float(simTestRatio(scenario))) < 0.02f,
                 qPrintable(QString::number(back[i].NeedCaliValue)));
    }
}

QByteArray TestRoadTest::readSerialBoard()
{
    QByteArray got;
    char buf[4096];
    ssize_t n = 0;
    while ((n = ::read(m_serialBoard.master(), buf, sizeof buf)) > 0)
        got.append(buf, int(n));
    return got;
}

// The serial-attached board's road: cassette in and run start, its state report, the reader's scan
// command, the line positions and the curve, the end of the run; a judged record is stored.
void TestRoadTest::serialBoardRunEndsWithStoredJudgedRecord()
{
    QVERIFY(g_pComObject_H0 && g_pComObject_H0->isPortOpen());
    prepareItem();
    SimCurveSpec spec = m_link.board.config().curve;
    spec.scenario = SimScenario::Positive;
    spec.linePositions = kBoardPeaks;
    const SimCurve scan = makeSimulatedCurve(spec);
    readSerialBoard();

    QVERIFY(m_serialBoard.send(readertest::hostFrame(h0cmd::CMD_H0_MICROSWITCH_INFO, 0, {1, 1})));
    QTRY_VERIFY_WITH_TIMEOUT(m_window->boardTesting(), 10000);
    QCOMPARE(int(g_DataEngine.data_bCassetteIn), 1);

    // The board's state report is answered with the scan command of the item selected.
    QVERIFY(m_serialBoard.send(readertest::hostFrame(h0cmd::CMD_H0_CHECK_STATE, 0, {})));
    QByteArray sent;
    const auto scanCommandSent = [&] {
        sent += readSerialBoard();
        const readertest::HostFrames frames = readertest::decodeHostFrames(sent);
        return frames.size() == 1 && frames[0].cmd == h0cmd::CMD_H0_ACTION_SCAN &&
               frames[0].words.size() == h0cmd::kActionWords;
    };
    QTRY_VERIFY_WITH_TIMEOUT(scanCommandSent(), 10000);

    QVector<int32_t> lines(scan.positions.cbegin(), scan.positions.cend());
    lines += QVector<int32_t>(scan.heights.cbegin(), scan.heights.cend());
    QVERIFY(m_serialBoard.send(readertest::hostFrame(h0cmd::CMD_ALGRET_INFO, 0, lines) +
                               readertest::hostFrame(h0cmd::CMD_H0_SOURCE_DATA, 0,
                                                     QVector<int32_t>(scan.points.cbegin(), scan.points.cend()))));
    QTRY_COMPARE_WITH_TIMEOUT(countRows(QStringLiteral("TestRecord")), 1, 10000);
    QCOMPARE(int(m_window->waitingForRespond()), int(LUMOReader::kWaitData));

    QVERIFY(m_serialBoard.send(readertest::hostFrame(h0cmd::CMD_H0_ERROR_INFO, 0, {0})));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->waitingForRespond(), uint8_t(0), 10000);
    QCOMPARE(m_window->boardTesting(), false);
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('|')));
    verifyStoredRecord(scan, SimScenario::Positive);
}

READER_TEST_MAIN(TestRoadTest)
#include "tst_testroad.moc"
