#include "../scanfixture.h"
#include "boardhandshake.h"
#include "kitcodetext.h"
#include "linepositions.h"
#include "simulatedboardlink.h"
#include "testroot.h"

#include "boardlink/canobject.h"
#include "cloud-sim/cloudsim.h"
#include "core/boardcommand.h"
#include "core/globals.h"
#include "database/sqloperation.h"
#include "network/cloudtesttypes.h"
#include "peripherals/kitqrtext.h"
#include "platform/threadhandover.h"
#include "testengine/ctestbase.h"
#include "testengine/runcontroller.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <json/reader.h>

#include <cstring>
#include <memory>

Q_DECLARE_METATYPE(SimScenario)

namespace {

// The items of the desktop run: the test cloud's Beta-lactam as the reader downloads it, the same test type
// with a second substance (a three-line cassette), and the README's quantitative kit as the item selection
// imports it.
enum class RoadItem
{
    BetaLactam,
    TwoSubstances,
    DemoCrp,
};

bool roadItemRecord(RoadItem item, CalibrationRecord &record)
{
    if (item == RoadItem::DemoCrp)
        return kitqr::parseKitCode(kittest::plainText(kittest::readmeKit()), kitqr::KitCodeRules::KitImport, &record);
    const QByteArray json = CloudSim::defaultTestTypes();
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value answer;
    std::string errors;
    int count = 0;
    if (!reader->parse(json.constData(), json.constData() + json.size(), &answer, &errors))
        return false;
    const std::unique_ptr<Velmora_Item[]> types = packetjson2VelmorStruct(answer, count);
    if (!types || count < 1)
        return false;
    Velmora_Item type = types[0];
    if (item == RoadItem::TwoSubstances) {
        type.substanceCount = 2;
        std::strcpy(type.substanceNames[1], "Tetracycline");
        type.substanceIds[1] = 2;
    }
    return buildTestTypeCalibration(type, QDateTime::currentDateTime(), record);
}

// `record` stored, selected and running, with the factory line positions the board is told to scan at.
void prepareRunningItem(const CalibrationRecord &record)
{
    testengine::resetRun();
    CalibrationStructHelper stored;
    QVERIFY(stored.setCalibrationStruct(record.toByteArray(), true));
    QVERIFY(SqlOperation::addCaliData(stored, 0));
    QVERIFY(g_EntireParams.setCalibrationStruct(record.toByteArray(), true));
    QVERIFY(g_EntireParamsOut.setCalibrationStruct(record.toByteArray(), true));
    readertest::useFactoryLinePositions();
}

} // namespace

Q_DECLARE_METATYPE(RoadItem)
Q_DECLARE_METATYPE(BoardSim::OutsideRequest)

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
    void simulatedCardsAreJudgedAsRealOnes_data();
    void simulatedCardsAreJudgedAsRealOnes();
    void cLineCheckFindsOnlyDevelopedCassettes_data();
    void cLineCheckFindsOnlyDevelopedCassettes();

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
    platform::connectWaiting(g_pCanObject, &CanObject::postUiThreadMessage, m_run.get(),
                             &RunController::onThreadMessage);
    platform::connectWaiting(g_pCanObject, &CanObject::postScan, m_run.get(), &RunController::dispatchTestData);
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
    return readertest::tickUntilHandshakeEnds(
        m_link.board, [this] { m_run->onTimer(); }, [this] { return m_run->handshakeStep(); });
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
    QVERIFY(g_DataEngine.data_macAddress.get().startsWith(QLatin1String("00:")));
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

void TestRoadTest::simulatedCardsAreJudgedAsRealOnes_data()
{
    QTest::addColumn<RoadItem>("item");
    QTest::addColumn<SimScenario>("scenario");
    QTest::addColumn<int>("testLine");
    // Per result line: its judgement, "Invalid", or the concentration it reads (within 3 %).
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<bool>("lowSignal");

    const RoadItem beta = RoadItem::BetaLactam;
    const RoadItem two = RoadItem::TwoSubstances;
    const RoadItem crp = RoadItem::DemoCrp;
    QTest::newRow("Beta-lactam, negative") << beta << SimScenario::Negative << 0 << QStringList{"Negative"} << false;
    QTest::newRow("Beta-lactam, weak positive") << beta << SimScenario::Weak << 0 << QStringList{"Positive"} << false;
    QTest::newRow("Beta-lactam, positive") << beta << SimScenario::Positive << 0 << QStringList{"Positive"} << false;
    QTest::newRow("Beta-lactam, no control line")
        << beta << SimScenario::Invalid << 0 << QStringList{"Invalid"} << false;
    QTest::newRow("Beta-lactam, polluted lens")
        << beta << SimScenario::LowSignal << 0 << QStringList{"Invalid"} << true;
    QTest::newRow("two substances, negative")
        << two << SimScenario::Negative << 0 << QStringList{"Negative", "Negative"} << false;
    QTest::newRow("two substances, the first positive")
        << two << SimScenario::Positive << 1 << QStringList{"Positive", "Negative"} << false;
    QTest::newRow("two substances, the second positive")
        << two << SimScenario::Positive << 2 << QStringList{"Negative", "Positive"} << false;
    QTest::newRow("Demo CRP, negative") << crp << SimScenario::Negative << 0 << QStringList{"1.6"} << false;
    QTest::newRow("Demo CRP, level 1") << crp << SimScenario::Level1 << 0 << QStringList{"8.0"} << false;
    QTest::newRow("Demo CRP, level 2") << crp << SimScenario::Level2 << 0 << QStringList{"29.25"} << false;
    QTest::newRow("Demo CRP, level 3") << crp << SimScenario::Level3 << 0 << QStringList{"70.1"} << false;
    QTest::newRow("Demo CRP, level 4") << crp << SimScenario::Level4 << 0 << QStringList{"125.0"} << false;
    QTest::newRow("Demo CRP, level 5") << crp << SimScenario::Level5 << 0 << QStringList{"173.0"} << false;
    QTest::newRow("Demo CRP, no control line") << crp << SimScenario::Invalid << 0 << QStringList{"Invalid"} << false;
    QTest::newRow("Demo CRP, polluted lens") << crp << SimScenario::LowSignal << 0 << QStringList{"Invalid"} << true;
}

// The simulated board as the desktop run starts it, read by the reader's own checks and calibrations: its
// cards come out as a real board's would for the items a desktop user has.
void TestRoadTest::simulatedCardsAreJudgedAsRealOnes()
{
    QFETCH(RoadItem, item);
    QFETCH(SimScenario, scenario);
    QFETCH(int, testLine);
    QFETCH(QStringList, results);
    QFETCH(bool, lowSignal);
    QVERIFY(completeHandshake());
    CalibrationRecord record;
    QVERIFY(roadItemRecord(item, record));
    prepareRunningItem(record);
    const auto restoreBoard = qScopeGuard([this] {
        m_link.board.setConfig(BoardSimConfig());
        testengine::configureRoadBoard(m_link.board);
    });
    m_link.board.setConfig(BoardSimConfig());
    m_link.board.setScenario(scenario, testLine);
    g_DataEngine.data_lowSignal = lowSignal ? 0 : 1; // the run decides it either way

    emit g_pCanObject->PostMessage(CanObject::kMsgAction, boardcmd::kActionTakeCardIn, boardcmd::kParamsRunningTest);
    emit g_pCanObject->PostMessage(CanObject::kMsgAction, boardcmd::kActionMeasure, boardcmd::kParamsRunningTest);
    QTRY_COMPARE_WITH_TIMEOUT(testengine::countRows(QStringLiteral("TestRecord")), 1, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(m_run->waitingForRespond(), uint8_t(0), 15000);

    sqlTestRecordStruct back[kResultsPerCard];
    int lines = 0;
    QVERIFY(SqlOperation::selectRecordLines(g_CurRecordInfo[0][0].id, back, kResultsPerCard, lines));
    QCOMPARE(lines, results.size());
    for (int i = 0; i < lines; ++i) {
        const QString what = QStringLiteral("line %1: %2 %3 %4 (T/C %5)")
                                 .arg(i)
                                 .arg(back[i].JudgeResult, back[i].Concentration)
                                 .arg(back[i].ResultDensity)
                                 .arg(back[i].NeedCaliValue);
        bool number = false;
        const double density = results[i].toDouble(&number);
        if (results[i] == QLatin1String("Invalid")) {
            QVERIFY2(back[i].bJudgeResult == kJudgeInvalid, qPrintable(what));
        } else if (number) {
            QVERIFY2(back[i].bJudgeResult != kJudgeInvalid, qPrintable(what));
            QVERIFY2(std::abs(back[i].ResultDensity - density) <= 0.03 * density, qPrintable(what));
        } else {
            QVERIFY2(back[i].bJudgeResult != kJudgeInvalid, qPrintable(what));
            QVERIFY2(back[i].JudgeResult == results[i], qPrintable(what));
        }
    }
    QCOMPARE(bool(g_DataEngine.data_lowSignal), lowSignal);
}

void TestRoadTest::cLineCheckFindsOnlyDevelopedCassettes_data()
{
    QTest::addColumn<BoardSim::OutsideRequest>("insert");
    QTest::addColumn<bool>("takenIn");
    QTest::addColumn<bool>("controlLine");
    QTest::newRow("just put in") << BoardSim::OutsideRequest::CassetteIn << false << false;
    QTest::newRow("taken in to incubate") << BoardSim::OutsideRequest::CassetteIn << true << true;
    QTest::newRow("developed elsewhere") << BoardSim::OutsideRequest::DevelopedCassetteIn << false << true;
}

// The check before an incubation (test mode 3) refuses a cassette that developed before: the simulated board
// shows it a control line only on such a cassette.
void TestRoadTest::cLineCheckFindsOnlyDevelopedCassettes()
{
    QFETCH(BoardSim::OutsideRequest, insert);
    QFETCH(bool, takenIn);
    QFETCH(bool, controlLine);
    QVERIFY(completeHandshake());
    CalibrationRecord record;
    QVERIFY(roadItemRecord(RoadItem::BetaLactam, record));
    prepareRunningItem(record);
    const auto restore = qScopeGuard([this] {
        g_DataEngine.data_testMode = -1;
        m_link.board.requestFromOutside(BoardSim::OutsideRequest::DevelopedCassetteIn);
        m_link.board.setConfig(BoardSimConfig());
        testengine::configureRoadBoard(m_link.board);
    });
    m_link.board.setConfig(BoardSimConfig());
    QSignalSpy checks(m_run.get(), &RunController::checkLineInfoArrived);
    m_link.board.requestFromOutside(insert);
    if (takenIn)
        emit g_pCanObject->PostMessage(CanObject::kMsgAction, boardcmd::kActionTakeCardIn,
                                       boardcmd::kParamsRunningTest);
    g_DataEngine.data_testMode = 3;
    g_DataEngine.data_checkTestResult = controlLine ? 0 : 1;
    emit g_pCanObject->PostMessage(CanObject::kMsgAction, boardcmd::kActionMeasure, 3);
    QTRY_COMPARE_WITH_TIMEOUT(checks.count(), 1, 15000);
    QCOMPARE(bool(g_DataEngine.data_checkTestResult), controlLine);
    QCOMPARE(testengine::countRows(QStringLiteral("TestRecord")), 0);
}

READER_CORE_TEST_MAIN(TestRoadTest)
#include "tst_testroad.moc"
