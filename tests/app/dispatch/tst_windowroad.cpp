#include "../../testengine/scanfixture.h"
#include "boardhandshake.h"
#include "calibrationbuilder.h"
#include "hostframes.h"
#include "ptypeer.h"
#include "simulatedboardlink.h"
#include "widgettest.h"

#include "app/lumoreader.h"
#include "boardlink/canobject.h"
#include "core/boardcommand.h"
#include "core/globals.h"
#include "customerscreens/readytestwgt.h"
#include "database/sqloperation.h"
#include "hostlink/comobject_h0.h"
#include "peripherals/gpiohelpers.h"
#include "platform/serialportmap.h"
#include "testengine/runcontroller.h"
#include "widgets/messageboxdlg.h"

#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

#include <memory>

#include <unistd.h>

// The test road through the main window: the window's wiring of the board links to its run controller, with
// the simulated board behind the CAN seam and the serial board behind a pseudo-terminal, from the handshake
// to judged results in the encrypted database. The road itself, without a window, is the test engine's
// tst_testroad.
class WindowRoadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void windowCompletesHandshakeWithBoard();
    void readyScreenActionsEndWithStoredJudgedResults();
    void serialBoardRunEndsWithStoredJudgedRecord();
    void serialBoardCassetteReportReachesReadyPage_data();
    void serialBoardCassetteReportReachesReadyPage();

private:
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

void WindowRoadTest::initTestCase()
{
    // The settings' schedule of 250 tests (the window is built without the system initialisation): no
    // verification falls due, so the start-up check shows no prompt.
    g_DataEngine.data_testCountSet = 250;
    QCoreApplication::setOrganizationName("dovek");
    QCoreApplication::setApplicationName("lumoreader");

    testengine::configureRoadBoard(m_link.board);

    QVERIFY(m_link.open());

    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_boxes << box.text();
        return 1;
    });
    // The serial board link is made with the first window and kept.
    QVERIFY(m_serialBoard.isValid());
    platform::setSerialPortOverride(ComObject_H0::kPort, m_serialBoard.slavePath());
}

void WindowRoadTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    m_boxes.clear();
    g_DataEngine.data_setupWizard = 0;
    g_DataEngine.data_tempCtrl = 0;
    m_window = std::make_unique<LUMOReader>();
    m_window->mainTimer()->stop(); // the test ticks it
    QThreadPool::globalInstance()->waitForDone();
}

void WindowRoadTest::cleanup()
{
    m_window.reset();
    QThreadPool::globalInstance()->waitForDone();
    buzzer_stop_all();
    SqlOperation::closeDatabase();
    m_root.reset();
}

void WindowRoadTest::cleanupTestCase()
{
    m_link.close(LUMOReader::shutdownComThreads);
    MessageBoxDlg::setAnswerHook(nullptr);
}

bool WindowRoadTest::completeHandshake()
{
    return readertest::tickUntilHandshakeEnds(
        m_link.board, [this] { m_window->onTimer(); }, [this] { return m_window->handshakeStep(); });
}

void WindowRoadTest::windowCompletesHandshakeWithBoard()
{
    QVERIFY(completeHandshake());

    QCOMPARE(m_window->startupState(), RunController::kStartupComplete);
    QVERIFY(m_window->handshakeTicks() < RunController::kHandshakeGiveUpTicks);
    // The calibration card is read once the handshake is done; the first "no card" is not shown.
    QTRY_COMPARE(m_link.board.commandCount(CanObject::kMsgReadCard), 1);
    QTest::qWait(50);
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('|')));
    QTRY_COMPARE(m_window->silentNoCard(), false);
    // The device identity comes from the board's state reply.
    QCOMPARE(QByteArray(g_DataEngine.data_deviceIdText).size(), 16);
    QVERIFY(g_DataEngine.data_macAddress.get().startsWith(QLatin1String("00:")));
    QCOMPARE(int(g_DataEngine.data_bBoardGen3), 1);
}

void WindowRoadTest::readyScreenActionsEndWithStoredJudgedResults()
{
    QVERIFY(completeHandshake());
    testengine::prepareRoadItem();
    m_link.board.setScenario(SimScenario::Positive);
    const int scansBefore = m_link.board.scansSent();
    QSignalSpy history(m_window.get(), &LUMOReader::showHistoryWidget);

    emit g_pCanObject->PostMessage(CanObject::kMsgAction, 22, boardcmd::kParamsRunningTest);
    emit g_pCanObject->PostMessage(CanObject::kMsgAction, 15, boardcmd::kParamsRunningTest);

    QTRY_COMPARE_WITH_TIMEOUT(testengine::countRows(QStringLiteral("TestRecord")), 1, 10000);
    QTRY_COMPARE(m_window->waitingForRespond(), uint8_t(0)); // data and end of run both seen
    QCOMPARE(m_link.board.scansSent(), scansBefore + 1);
    QCOMPARE(m_window->boardTesting(), false);
    QCOMPARE(history.count(), 1);
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('|')));
    testengine::verifyStoredRun(m_link.board.lastScan(), SimScenario::Positive, 1.95f, 2.05f);
}

QByteArray WindowRoadTest::readSerialBoard()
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
void WindowRoadTest::serialBoardRunEndsWithStoredJudgedRecord()
{
    QVERIFY(g_pComObject_H0 && g_pComObject_H0->isPortOpen());
    testengine::prepareRoadItem();
    SimCurveSpec spec = m_link.board.config().curve;
    spec.scenario = SimScenario::Positive;
    spec.linePositions = testengine::kRoadPeaks;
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
    QTRY_COMPARE_WITH_TIMEOUT(testengine::countRows(QStringLiteral("TestRecord")), 1, 10000);
    QCOMPARE(int(m_window->waitingForRespond()), int(RunController::kWaitData));

    QVERIFY(m_serialBoard.send(readertest::hostFrame(h0cmd::CMD_H0_ERROR_INFO, 0, {0})));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->waitingForRespond(), uint8_t(0), 10000);
    QCOMPARE(m_window->boardTesting(), false);
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('|')));
    testengine::verifyStoredRun(scan, SimScenario::Positive, 1.95f, 2.05f);
}

void WindowRoadTest::serialBoardCassetteReportReachesReadyPage_data()
{
    QTest::addColumn<QVector<int32_t>>("report"); // switch state, run started
    QTest::addColumn<int>("mode");                // the ready page's test mode before the report
    QTest::addColumn<int>("cassette");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("running"); // the ready page runs its test
    const QStringList hint{QStringLiteral("Please insert the test properly!")};
    QTest::newRow("no cassette: the hint") << QVector<int32_t>{0, 0} << 1 << 0 << hint << false;
    QTest::newRow("run started by the board") << QVector<int32_t>{1, 1} << 1 << 1 << QStringList() << true;
    // A batch run is not the ready page's.
    QTest::newRow("run started in batch mode") << QVector<int32_t>{1, 1} << 2 << 1 << QStringList() << false;
}

// The serial board's cassette report (203) at the ready page: a missing cassette gives its hint, a run the
// board started is the page's run.
void WindowRoadTest::serialBoardCassetteReportReachesReadyPage()
{
    QFETCH(QVector<int32_t>, report);
    QFETCH(int, mode);
    QFETCH(int, cassette);
    QFETCH(QStringList, boxes);
    QFETCH(bool, running);
    QVERIFY(g_pComObject_H0 && g_pComObject_H0->isPortOpen());
    // The start-up's board exchange ends first: its end-of-run reply, handled later, would reset the mode set here.
    QVERIFY(completeHandshake());
    readyTestWgt *ready = m_window->readyTestPage();
    QVERIFY(!ready->isRunning());
    g_DataEngine.data_testMode = mode;
    g_DataEngine.data_bCassetteIn = uint8_t(1 - cassette);
    const bool started = report.value(1) == 1;

    QVERIFY(m_serialBoard.send(readertest::hostFrame(h0cmd::CMD_H0_MICROSWITCH_INFO, 0, report)));
    if (started)
        QTRY_VERIFY_WITH_TIMEOUT(m_window->boardTesting(), 10000);
    else
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes, boxes, 10000);
    QCOMPARE(int(g_DataEngine.data_bCassetteIn), cassette);
    QCOMPARE(ready->isRunning(), running);
    QCOMPARE(m_boxes, boxes);
}

READER_TEST_MAIN(WindowRoadTest)
#include "tst_windowroad.moc"
