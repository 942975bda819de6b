#include "../scanfixture.h"
#include "boardreplies.h"
#include "simulatedboardlink.h"
#include "testroot.h"

#include "boardlink/canobject.h"
#include "core/boardcommand.h"
#include "core/globals.h"
#include "database/sqloperation.h"
#include "testengine/ctestbase.h"
#include "testengine/runcontroller.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(SimScenario)

// The test road end to end without a window: the simulated board behind the CAN seam, the board link in its
// threads, the run controller in this thread as the program wires it, and the encrypted database; from the
// handshake to judged results stored.
class TestRoadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void controllerCompletesHandshakeWithBoard();
    void boardRunEndsWithStoredJudgedResults_data();
    void boardRunEndsWithStoredJudgedResults();
    void unknownCardOfBoardIsNotStored();

private:
    // Ticks the controller (handling the replies in between) until the handshake is done; false when the
    // give-up time passed.
    bool completeHandshake();
    QStringList shown() const;

    readertest::SimulatedBoardLink m_link;
    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<RunController> m_run;
    std::unique_ptr<QSignalSpy> m_messages;
    std::unique_ptr<QSignalSpy> m_boxes;
};

void TestRoadTest::initTestCase()
{
    testengine::configureRoadBoard(m_link.board);
    QVERIFY(m_link.open());
    CTestBase::installDatabaseLookups();
}

void TestRoadTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    QVERIFY(SqlOperation::openDatabase());
    g_DataEngine.data_tempCtrl = 0;
    m_run = std::make_unique<RunController>();
    // The link's threads wait while a reply or a scan is handled here, as with the main window.
    connect(g_pCanObject, &CanObject::postUiThreadMessage, m_run.get(), &RunController::onThreadMessage,
            Qt::BlockingQueuedConnection);
    connect(g_pCanObject, &CanObject::postScan, m_run.get(), &RunController::dispatchTestData,
            Qt::BlockingQueuedConnection);
    m_messages = std::make_unique<QSignalSpy>(m_run.get(), &RunController::showMsg);
    m_boxes = std::make_unique<QSignalSpy>(m_run.get(), &RunController::showBox);
    m_run->startHandshake();
}

void TestRoadTest::cleanup()
{
    m_messages.reset();
    m_boxes.reset();
    m_run.reset();
    SqlOperation::closeDatabase();
    m_root.reset();
}

void TestRoadTest::cleanupTestCase()
{
    m_link.close();
}

bool TestRoadTest::completeHandshake()
{
    return readertest::tickUntilHandshakeEnds([this] { m_run->onTimer(); }, [this] { return m_run->handshakeStep(); });
}

QStringList TestRoadTest::shown() const
{
    QStringList texts;
    for (const QList<QVariant> &call : *m_messages)
        texts << call.at(1).toString();
    for (const QList<QVariant> &call : *m_boxes)
        texts << call.at(0).toString();
    return texts;
}

void TestRoadTest::controllerCompletesHandshakeWithBoard()
{
    QVERIFY(completeHandshake());

    QCOMPARE(m_run->startupState(), RunController::kStartupComplete);
    QVERIFY(m_run->handshakeTicks() < RunController::kHandshakeGiveUpTicks);
    // The calibration card is read once the handshake is done; the first "no card" is not shown.
    QTRY_COMPARE(m_link.board.commandCount(CanObject::kMsgReadCard), 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_run->silentNoCard(), false, 10000);
    QVERIFY2(shown().isEmpty(), qPrintable(shown().join('|')));
    // The device identity comes from the board's state reply.
    QCOMPARE(QByteArray(g_DataEngine.data_deviceIdText).size(), 16);
    QVERIFY(g_DataEngine.data_macAddress.startsWith(QLatin1String("00:")));
    QCOMPARE(int(g_DataEngine.data_bBoardGen3), 1);
}

void TestRoadTest::boardRunEndsWithStoredJudgedResults_data()
{
    QTest::addColumn<SimScenario>("scenario");
    QTest::addColumn<float>("minDensity");
    QTest::addColumn<float>("maxDensity");
    // The typical item's first result is a competitive curve: T1 / C = 0.6 is its calibration point 2; a
    // faint test line reads far higher.
    QTest::newRow("negative") << SimScenario::Negative << 10.0f << 1000.0f;
    QTest::newRow("positive") << SimScenario::Positive << 1.95f << 2.05f;
}

void TestRoadTest::boardRunEndsWithStoredJudgedResults()
{
    QFETCH(SimScenario, scenario);
    QFETCH(float, minDensity);
    QFETCH(float, maxDensity);
    QVERIFY(completeHandshake());
    testengine::prepareRoadItem();
    m_link.board.setScenario(scenario);
    m_link.board.setCardIndex(0);
    const int scansBefore = m_link.board.scansSent();
    QSignalSpy history(m_run.get(), &RunController::showHistoryWidget);
    QSignalSpy beeps(m_run.get(), &RunController::beep);

    emit g_pCanObject->PostMessage(CanObject::kMsgAction, boardcmd::kActionTakeCardIn, boardcmd::kParamsRunningTest);
    emit g_pCanObject->PostMessage(CanObject::kMsgAction, boardcmd::kActionMeasure, boardcmd::kParamsRunningTest);

    QTRY_COMPARE_WITH_TIMEOUT(testengine::countRows(QStringLiteral("TestRecord")), 1, 15000);
    // Data and end of run both seen.
    QTRY_COMPARE_WITH_TIMEOUT(m_run->waitingForRespond(), uint8_t(0), 15000);
    QCOMPARE(m_link.board.scansSent(), scansBefore + 1);
    QCOMPARE(m_run->boardTesting(), false);
    QCOMPARE(history.count(), 1);
    QCOMPARE(beeps.count(), 1);
    QCOMPARE(g_DataEngine.data_CurMulCardTest, 0);
    QVERIFY2(shown().isEmpty(), qPrintable(shown().join('|')));
    testengine::verifyStoredRun(m_link.board.lastScan(), scenario, minDensity, maxDensity);
}

// A scan the board files under a card the run cannot have is refused, not stored as card 0.
void TestRoadTest::unknownCardOfBoardIsNotStored()
{
    QVERIFY(completeHandshake());
    testengine::prepareRoadItem();
    m_link.board.setScenario(SimScenario::Positive);
    m_link.board.setCardIndex(kCardCount);
    const int scansBefore = m_link.board.scansSent();

    emit g_pCanObject->PostMessage(CanObject::kMsgAction, boardcmd::kActionMeasure, boardcmd::kParamsRunningTest);
    QTRY_COMPARE_WITH_TIMEOUT(m_messages->count(), 1, 15000);
    QCOMPARE(m_messages->at(0).at(1).toString(), QStringLiteral("mulcard test: recv data error!"));
    QCOMPARE(m_link.board.scansSent(), scansBefore + 1);
    QCOMPARE(testengine::countRows(QStringLiteral("TestRecord")), 0);
    m_link.board.setCardIndex(0);
}

READER_CORE_TEST_MAIN(TestRoadTest)
#include "tst_testroad.moc"
