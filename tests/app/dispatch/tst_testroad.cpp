#include "../../testengine/scanfixture.h"
#include "calibrationbuilder.h"
#include "testroot.h"

#include "app/lumoreader.h"
#include "board-sim/boardsim.h"
#include "board-sim/boardsimsession.h"
#include "core/boardcommand.h"
#include "core/globals.h"
#include "database/sqloperation.h"
#include "links/canobject.h"
#include "links/gpiohelpers.h"
#include "platform/canseam.h"
#include "widgets/messageboxdlg.h"

#include <QSqlQuery>
#include <QThreadPool>
#include <QtTest>

#include <cmath>
#include <memory>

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

private:
    // Ticks the main timer (handling the replies in between) until the handshake is done; false when the
    // give-up time passed.
    bool completeHandshake();

    BoardSim m_board;
    std::unique_ptr<BoardSimSession> m_session;
    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<LUMOReader> m_window;
    QStringList m_boxes;
};

void TestRoadTest::initTestCase()
{
    QCoreApplication::setOrganizationName("dovek");
    QCoreApplication::setApplicationName("lumoreader");

    BoardSimConfig config = m_board.config();
    config.curve.baseline = 600000;
    config.curve.controlHeight = 400000;
    config.curve.noise = 500;
    m_board.setConfig(config);

    int fds[2] = {-1, -1};
    QVERIFY(platform::createCanSocketPair(fds));
    g_pCanObject = new CanObject(fds[0], {}, CanObject::TickSource::Caller);
    m_session = std::make_unique<BoardSimSession>(m_board, fds[1]);
    g_pCanObject->start();

    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_boxes << box.text();
        return 1;
    });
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
    LUMOReader::shutdownComThreads();
    m_session.reset();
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
    QTRY_COMPARE(m_board.commandCount(CanObject::kMsgReadCard), 1);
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

    // The item the ready screen prepared: stored, selected and running, with the C/T positions the board
    // is told to scan at.
    testengine::resetRun();
    readertest::CalibrationBuilder item = readertest::CalibrationBuilder::typical(calrecord::kLayout0508);
    CalibrationStructHelper stored;
    QVERIFY(stored.setCalibrationStruct(item.bytes(), true));
    QVERIFY(SqlOperation::addCaliData(stored, 0));
    QVERIFY(g_EntireParams.setCalibrationStruct(item.bytes(), true));
    QVERIFY(g_EntireParamsOut.setCalibrationStruct(item.bytes(), true));
    for (int line = 0; line < kLinePositions; ++line)
        g_DataEngine.g_ctLinePos[kLineRow][line] = uint32_t(kBoardPeaks[std::size_t(line)]);
    m_board.setScenario(scenario);
    const int scansBefore = m_board.scansSent();

    emit g_pCanObject->PostMessage(CanObject::kMsgAction, 22, boardcmd::kParamsRunningTest);
    emit g_pCanObject->PostMessage(CanObject::kMsgAction, 15, boardcmd::kParamsRunningTest);

    QTRY_COMPARE_WITH_TIMEOUT(countRows(QStringLiteral("TestRecord")), 1, 10000);
    QTRY_COMPARE(m_window->waitingForRespond(), uint8_t(0)); // data and end of run both seen
    QCOMPARE(m_board.scansSent(), scansBefore + 1);
    QCOMPARE(m_window->boardTesting(), false);
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('|')));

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
    const SimCurve scan = m_board.lastScan();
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
    QVERIFY2(back[0].ResultDensity >= minDensity && back[0].ResultDensity <= maxDensity,
             qPrintable(QString::number(back[0].ResultDensity)));
}

READER_TEST_MAIN(TestRoadTest)
#include "tst_testroad.moc"
