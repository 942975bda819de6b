#include "boardreplies.h"
#include "calibrationbuilder.h"
#include "queryrows.h"
#include "widgettest.h"

#include "app/lumoreader.h"
#include "app/lumoreaderform.h"
#include "boardlink/canobject.h"
#include "boardlink/iinp.h"
#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "database/sqloperation.h"
#include "peripherals/gpiohelpers.h"
#include "peripherals/innercodethread.h"
#include "platform/canseam.h"
#include "testengine/runcontroller.h"
#include "widgets/messageboxdlg.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

#include <sys/socket.h>
#include <unistd.h>

#include <memory>

using readertest::packedWords;
using readertest::postedMessages;
using readertest::replyFrame;

// The main window's side of the run: board replies and timer ticks reach its run controller, and what the
// controller reports reaches the screens (labels, boxes, pages, workers); the message display. Driven by
// calling the slots directly. The board link exists but is not started: posts to it are watched, no reply
// comes back. The controller's own rules are tested without a window (tests/testengine/runcontroller).
class DispatchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void repliesReachRunController();
    void timerTicksRunController();
    void givenUpHandshakeOpensBox();
    void faultMessagesReachDisplay();
    void temperatureLabelFollowsReports();
    void sleepingHeaterHidesTemperature();
    void cassetteSwitch_data();
    void cassetteSwitch();
    void codeScanIsDecodedIntoEngine();
    void firstReaderReportWithoutPortCreatesIdleReader();
    void importedCardUpdatesItems();
    void messagesShowOneBoxAtATime();
    void messageLogLineCarriesPlainText();
    void repeatedPositiveTypeIsDroppedWhileOpen();
    void reportsWaitTheirTurnAndScroll();

private:
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            m_window->onTimer();
    }
    QStringList shownMessages();

    int m_boardEnd = -1;
    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<LUMOReader> m_window;
    std::unique_ptr<QSignalSpy> m_posts;
    std::unique_ptr<QSignalSpy> m_messages;
    QStringList m_boxes;
    QList<int> m_modes;
    std::function<void()> m_inBox;
};

void DispatchTest::initTestCase()
{
    // The settings' schedule of 250 tests (the window is built without the system initialisation): no
    // verification falls due, so the start-up check shows no prompt.
    g_DataEngine.data_testCountSet = 250;
    QCoreApplication::setOrganizationName("dovek");
    QCoreApplication::setApplicationName("lumoreader");
    int fds[2] = {-1, -1};
    QVERIFY(platform::createCanSocketPair(fds));
    g_pCanObject = new CanObject(fds[0], {}, CanObject::TickSource::Caller);
    m_boardEnd = fds[1];
    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_boxes << box.text();
        m_modes << box.mode();
        if (m_inBox) {
            auto inBox = std::move(m_inBox);
            inBox();
        }
        return 1;
    });
}

void DispatchTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    m_boxes.clear();
    m_modes.clear();
    g_DataEngine.data_setupWizard = 0;
    readertest::resetIdleRun();
    m_window = std::make_unique<LUMOReader>();
    m_window->mainTimer()->stop();
    QThreadPool::globalInstance()->waitForDone();
    m_posts = std::make_unique<QSignalSpy>(g_pCanObject, &CanObject::PostMessage);
    m_messages = std::make_unique<QSignalSpy>(m_window.get(), &LUMOReader::showMsg);
}

void DispatchTest::cleanup()
{
    LUMOReader::setClockForTests(nullptr);
    m_posts.reset();
    m_messages.reset();
    m_window.reset();
    QThreadPool::globalInstance()->waitForDone();
    buzzer_stop_all();
    SqlOperation::closeDatabase();
    m_root.reset();
    // What the link sent to the unstarted board end is not looked at.
    char drain[4096];
    while (::recv(m_boardEnd, drain, sizeof drain, MSG_DONTWAIT) > 0) {
    }
}

void DispatchTest::cleanupTestCase()
{
    LUMOReader::shutdownComThreads();
    ::close(m_boardEnd);
    MessageBoxDlg::setAnswerHook(nullptr);
}

QStringList DispatchTest::shownMessages()
{
    QStringList texts;
    for (const QList<QVariant> &call : *m_messages)
        texts << call.at(1).toString();
    m_messages->clear();
    return texts;
}

void DispatchTest::repliesReachRunController()
{
    for (int cmd : {15, 10, 27})
        m_window->onThreadMessage(cmd, replyFrame({}), 0);
    m_window->onThreadMessage(6, BoardWords(), 0);
    QCOMPARE(m_window->startupState(), RunController::kStartupComplete);
    QCOMPARE(m_window->runController()->startupState(), RunController::kStartupComplete);
    m_window->onThreadMessage(11, replyFrame({1}), 0);
    QVERIFY(m_window->boardTesting());
}

void DispatchTest::timerTicksRunController()
{
    m_window->onThreadMessage(10, replyFrame({}), 0);
    ticks(9);
    QCOMPARE(postedMessages(*m_posts), QList<int>());
    ticks(1);
    QCOMPARE(postedMessages(*m_posts), (QList<int>{15, 27, 6}));
    QCOMPARE(m_window->handshakeTicks(), 10);
    // The status bar's clock follows the same tick.
    const QString clock = m_window->form()->TopDateTime_Label->text();
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(clock).hasMatch(), qPrintable(clock));
}

void DispatchTest::givenUpHandshakeOpensBox()
{
    for (int cmd : {10, 27})
        m_window->onThreadMessage(cmd, replyFrame({}), 0);
    ticks(RunController::kHandshakeGiveUpTicks);
    QCOMPARE(m_boxes, QStringList());
    ticks(1);
    QCOMPARE(m_window->handshakeStep(), RunController::kHandshakeFailed);
    QCOMPARE(m_boxes, QStringList{QStringLiteral("can通讯异常: 1100")});
}

void DispatchTest::faultMessagesReachDisplay()
{
    m_window->onThreadMessage(10, replyFrame({8}), 0);
    QCOMPARE(shownMessages(), QStringList{QStringLiteral("8: 电机动作异常")});
    // Shown queued, one box at a time.
    QTRY_COMPARE(m_boxes, QStringList{QStringLiteral("8: 电机动作异常")});
}

void DispatchTest::temperatureLabelFollowsReports()
{
    QSignalSpy temps(m_window.get(), &LUMOReader::Rev_oneTemperature);
    g_DataEngine.data_tempCtrl = 1;
    m_window->onThreadMessage(26, replyFrame({373, 0}), 0);
    QCOMPARE(m_window->form()->label_tem1->text(), QStringLiteral("37.5°C"));
    QCOMPARE(temps.count(), 1);

    // A heater that does not heat up: the label loses its reading.
    g_DataEngine.data_curTemperature = 20.0f;
    ticks(RunController::kHeatUpLimitTicks + 1);
    QCOMPARE(g_DataEngine.data_heatingFault, 1);
    QCOMPARE(m_window->form()->label_tem1->text(), QStringLiteral("- -°C"));
    QCOMPARE(shownMessages(), QStringList{QStringLiteral("The heating module is abnormal!")});
}

void DispatchTest::sleepingHeaterHidesTemperature()
{
    CDataEngine &e = g_DataEngine;
    e.data_tempCtrl = 1;
    e.data_curTemperature = 37.0f;
    e.data_incubationSleepSec = 1;
    e.data_incubation_start = 16;
    e.data_incubationStartTime = QTime(8, 0, 0);
    QTime now(7, 59, 58);
    LUMOReader::setClockForTests([&now] { return now; });
    m_window->showTemperature(true);
    QVERIFY(m_window->form()->label_tem1->isVisibleTo(m_window.get()));

    ticks(10);
    QCOMPARE(int(e.g_bHeatingAsleep), 1);
    QVERIFY(!m_window->form()->label_tem1->isVisibleTo(m_window.get()));
    now = QTime(8, 0, 0);
    ticks(1);
    QCOMPARE(int(e.g_bHeatingAsleep), 0);
    QVERIFY(m_window->form()->label_tem1->isVisibleTo(m_window.get()));
}

void DispatchTest::cassetteSwitch_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("cassette");
    QTest::newRow("in") << 1 << 1;
    QTest::newRow("out") << 0 << 0;
    QTest::newRow("not enabled") << 5 << 0;
}

void DispatchTest::cassetteSwitch()
{
    QFETCH(int, state);
    QFETCH(int, cassette);
    g_DataEngine.data_bCassetteIn = uint8_t(1 - cassette);
    g_DataEngine.data_microSwitch2 = 1;
    g_DataEngine.data_bQCDlgOpen = 1;
    QSignalSpy qc(m_window.get(), &LUMOReader::qcTestStart);
    m_window->onThreadMessage(9, replyFrame({state}), 0);
    QCOMPARE(int(g_DataEngine.data_bCassetteIn), cassette);
    QCOMPARE(qc.count(), cassette);
    g_DataEngine.data_bQCDlgOpen = 0;
}

void DispatchTest::codeScanIsDecodedIntoEngine()
{
    BoardWords words(CanObject::kCodeReplyWords, 0);
    for (int i = 0; i < words.size(); ++i)
        words[i] = 3000 + i;
    m_window->onThreadMessage(2, words, 0);
    QCOMPARE(g_DataEngine.data_codeCurve[10], 3010);
    QCOMPARE(int(m_window->barcodeDecoder().samples()[699]), 3699);
}

void DispatchTest::firstReaderReportWithoutPortCreatesIdleReader()
{
    QVERIFY(!g_pInnerCodeThread);
    m_window->onThreadMessage(11, replyFrame({3}), 0);
    QVERIFY(g_pInnerCodeThread);
    InnerCodeThread *reader = g_pInnerCodeThread;
    m_window->onThreadMessage(11, replyFrame({2}), 0);
    QCOMPARE(g_pInnerCodeThread, reader);
    // Neither report started it: it still lives in this thread.
    QCOMPARE(reader->thread(), QThread::currentThread());
    // Its messages reach this window.
    emit reader->errorMsg(0, QStringLiteral("reader says"));
    QCOMPARE(shownMessages(), QStringList{QStringLiteral("reader says")});
}

void DispatchTest::importedCardUpdatesItems()
{
    const readertest::CalibrationBuilder card = readertest::CalibrationBuilder::typical(calrecord::kLayout0508);
    QSignalSpy updated(m_window.get(), &LUMOReader::TestItem_Update);
    QSignalSpy imported(m_window.get(), &LUMOReader::revImportItemInfo);
    m_window->onThreadMessage(13, packedWords(card.bytes()), 0);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(imported.count(), 1);
    QCOMPARE(readertest::queryRows(QStringLiteral("select count(*) from CalDataTable")), QStringList{"1"});
    QCOMPARE(shownMessages().size(), 1);
}

void DispatchTest::messagesShowOneBoxAtATime()
{
    QStringList openWhenSecondCame;
    m_inBox = [this, &openWhenSecondCame] {
        // A second message arrives while the first box runs its event loop.
        m_window->onShowMsg(0, QStringLiteral("second"));
        openWhenSecondCame = m_boxes;
    };
    m_window->onShowMsg(0, QStringLiteral("first"));
    QCOMPARE(openWhenSecondCame, QStringList{QStringLiteral("first")});
    QCOMPARE(m_boxes, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    QCOMPARE(LUMOReader::onScreenMessageType(), -1);
}

// A message built for a right-to-left language sets its values apart with embeddings and marks (and a scanned value
// may bring an isolate): the box keeps them for its layout, the log line reads as plain text.
void DispatchTest::messageLogLineCarriesPlainText()
{
    const QChar rlm(0x200F), lre(0x202A), pdf(0x202C), fsi(0x2068), pdi(0x2069);
    const QString text = QStringLiteral("Item: ") + rlm + lre + QStringLiteral("CRP") + pdf + rlm +
                         QStringLiteral("  Batch: ") + rlm + lre + fsi + QStringLiteral("B-2403") + pdi + pdf + rlm;
    QTest::ignoreMessage(QtWarningMsg, "onShowMsg 0 \"Item: CRP  Batch: B-2403\"");
    m_window->onShowMsg(0, text);
    QCOMPARE(m_boxes, QStringList{text});
}

void DispatchTest::repeatedPositiveTypeIsDroppedWhileOpen()
{
    int typeWhileOpen = 0;
    m_inBox = [this, &typeWhileOpen] {
        typeWhileOpen = LUMOReader::onScreenMessageType();
        m_messages->clear();
        m_window->onPreShowMsg(3, QStringLiteral("again"));
        m_window->onPreShowMsg(0, QStringLiteral("plain"));
    };
    m_window->onShowMsg(3, QStringLiteral("port error"));
    QCOMPARE(typeWhileOpen, 3);
    QCOMPARE(shownMessages(), QStringList{QStringLiteral("plain")});
}

// The import worker's messages take their turn with the others, each in a box that scrolls a report longer than the
// screen (every row the sample import left out), where the others cut it.
void DispatchTest::reportsWaitTheirTurnAndScroll()
{
    QSignalSpy reports(m_window.get(), &LUMOReader::showReport);
    m_inBox = [this] {
        m_window->onPreShowReport(0, QStringLiteral("rows left out"));
        m_window->onShowMsg(0, QStringLiteral("plain"));
    };
    m_window->onShowMsg(0, QStringLiteral("first"));
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.at(0).at(1).toString(), QStringLiteral("rows left out"));
    // Queued to this window, as from the worker's thread.
    QTRY_COMPARE(m_boxes,
                 (QStringList{QStringLiteral("first"), QStringLiteral("plain"), QStringLiteral("rows left out")}));
    QCOMPARE(m_modes, (QList<int>{MessageBoxDlg::ModePlain, MessageBoxDlg::ModePlain, MessageBoxDlg::ModeReport}));
}

READER_TEST_MAIN(DispatchTest)
#include "tst_dispatch.moc"
