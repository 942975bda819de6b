/*
 * Presses the add button of AutoTestWidget against a simulated board and checks what each press
 * leaves behind: the queue of pending sample numbers, the flags WaitCardAdd and g_turnTableAction,
 * and the commands the board received. Answer hooks reply in place of the keyboard and the sample
 * form, so no dialog waits for a person. The fields of g_DataEngine choose the path an add takes.
 * They and the flags are global, so init() resets them before each test. Commands reach the board
 * with a delay, hence the checks that wait up to ten seconds.
 */
#include "widgettest.h"

#include "../simboardlink.h"
#include "basesettings/sampleinfowidget.h"
#include "core/globals.h"
#include "core/textcodec.h"
#include "database/sqloperation.h"
#include "engineering/autotestwidget.h"
#include "engineering/motorloadwidget.h"
#include "keyboards/frminput.h"
#include "logcapture.h"
#include "screengrab.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

constexpr int kCmdTurnTable = 18;
constexpr int kCmdAddCard = 19;

QString rowText(const QTableWidget *table, int row)
{
    const QTableWidgetItem *item = table->item(row, 0);
    return item ? item->data(Qt::DisplayRole).toString() : QStringLiteral("<none>");
}

} // namespace

class AutoTestWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void typedNumberStopsAtTheField_data();
    void typedNumberStopsAtTheField();
    void cancelledPromptAddsNothing();
    void turntableTurnsToTheFirstFreeSlot();
    void noFreeSlotSendsNothing();
    void secondAddEndsAtTheWaitingCard();
    void verificationTestAddsWhileACardIsAwaited();
    void sampleFormQueuesItsNumberAndTheTableShowsTheNewestTwo();

private:
    std::unique_ptr<readertest::TestRoot> m_root;
    // A fresh add: the card of the previous one has been taken in.
    static void cardTaken()
    {
        // A successful add leaves both set. While WaitCardAdd is true, the next add ends early
        // unless a verification test is on.
        WaitCardAdd = false;
        g_turnTableAction = 0;
    }
};

void AutoTestWidgetTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    cardTaken();
    CDataEngine &engine = g_DataEngine;
    // With these fields at 0 an add asks for a typed number and sends the card command directly;
    // each test changes only the fields its case needs.
    engine.data_bSelfCheck2Pending = 0;
    engine.data_bQCTest = 0;
    engine.data_sampleInfoInput = 0;
    engine.data_IDMakeMode = 0;
    engine.data_innerCode = 0;
    engine.data_TurnParam = 0;
}

void AutoTestWidgetTest::cleanup()
{
    // The hooks are static and capture locals of the test that set them, so they must be gone
    // before another test presses the button.
    frmInput::setAnswerHook({});
    SampleInfoWidget::setAnswerHook({});
    m_root.reset();
}

// The field holds 19 bytes, a Chinese character counting two. One such character and 17 digits
// make 2 + 17 = 19 and fit; an 18th digit would make 20 and is refused. After 18 digits only one
// byte is left, so the character is dropped whole and the 18 digits stay.
void AutoTestWidgetTest::typedNumberStopsAtTheField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept"); // what the keyboard took of the keys; empty: nothing queued
    QTest::newRow("19 bytes") << "S12345678901234567X"
                              << "S12345678901234567X";
    QTest::newRow("20 bytes: the last key refused") << "S123456789012345678X"
                                                    << "S123456789012345678";
    QTest::newRow("Chinese character counts two: 19")
        << QString::fromUtf8("样12345678901234567") << QString::fromUtf8("样12345678901234567");
    QTest::newRow("Chinese character counts two: 20")
        << QString::fromUtf8("样123456789012345678") << QString::fromUtf8("样12345678901234567");
    QTest::newRow("Chinese character not split at the limit")
        << QString::fromUtf8("123456789012345678样") << QString::fromUtf8("123456789012345678");
    QTest::newRow("empty") << ""
                           << "";
}

void AutoTestWidgetTest::typedNumberStopsAtTheField()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    const bool queued = !kept.isEmpty();
    SimBoardLink sim(false);
    QStringList placeholders;
    // Hands back the full text, so any shortening happens outside the hook. An empty string here
    // is still a confirmed answer; a cancelled prompt is an empty optional.
    frmInput::setAnswerHook([&](const keyboards::KeyboardRequest &request) -> std::optional<QString> {
        placeholders << request.placeholder;
        return typed;
    });
    AutoTestWidget test;
    test.on_pushButton_add_clicked();

    QCOMPARE(placeholders, QStringList{QString::fromUtf8("请输入样本编号")});
    QCOMPARE(test.pendingSampleNos(), queued ? QVector<QString>{kept} : QVector<QString>());
    QCOMPARE(test.pendingLabel()->text(), QString::fromUtf8("待检样本编号( %1 )").arg(queued ? 1 : 0));
    // The card is taken in either way.
    QVERIFY(WaitCardAdd.load());
    // 4 goes with the add-card command; when the turntable has to turn first, the value is 3.
    QCOMPARE(g_turnTableAction.load(), 4);
    QTRY_COMPARE_WITH_TIMEOUT(sim.commands(kCmdAddCard).size(), 1, 10000);
    QVERIFY(sim.commands(kCmdAddCard)[0].words.isEmpty());
}

void AutoTestWidgetTest::cancelledPromptAddsNothing()
{
    SimBoardLink sim(false);
    frmInput::setAnswerHook([](const keyboards::KeyboardRequest &) { return std::optional<QString>(); });
    AutoTestWidget test;
    test.on_pushButton_add_clicked();
    QVERIFY(test.pendingSampleNos().isEmpty());
    QVERIFY(!WaitCardAdd.load());
    QCOMPARE(g_turnTableAction.load(), 0);

    // A generated number asks nothing.
    g_DataEngine.data_IDMakeMode = 1;
    // The hook would still cancel if it were asked, so WaitCardAdd becoming true shows that no
    // prompt was needed. The single command at the end covers both adds, so the cancelled one sent
    // nothing.
    test.on_pushButton_add_clicked();
    QVERIFY(WaitCardAdd.load());
    QTRY_COMPARE_WITH_TIMEOUT(sim.commands(kCmdAddCard).size(), 1, 10000);
    QCOMPARE(sim.board.receivedCommands().size(), 1);
}

void AutoTestWidgetTest::turntableTurnsToTheFirstFreeSlot()
{
    SimBoardLink sim(false);
    g_DataEngine.data_IDMakeMode = 1;
    MotorLoadWidget monitor;
    AutoTestWidget &test = *monitor.autoTest();
    test.setTurnTableMode(1);
    test.slot(1).occupied = 1;
    test.slot(2).occupied = 1;
    test.slot(4).occupied = 0;
    // Clicks the button found in the monitor instead of calling the slot, so the signal connection
    // is tested too.
    monitor.findChild<QPushButton *>(QStringLiteral("pushButton_add"))->click();

    QCOMPARE(g_turnTableAction.load(), 3);
    QCOMPARE(g_DataEngine.data_TurnStep, 3);
    QCOMPARE(g_DataEngine.data_TurnClockWise, 1);
    QTRY_COMPARE_WITH_TIMEOUT(sim.commands(kCmdTurnTable).size(), 1, 10000);
    // The first two words repeat data_TurnStep and data_TurnClockWise, checked above. No card
    // command goes out along with the turn.
    QCOMPARE(sim.commands(kCmdTurnTable)[0].words, (QVector<int32_t>{3, 1, 0, 0, 0}));
    QVERIFY(sim.commands(kCmdAddCard).isEmpty());
}

void AutoTestWidgetTest::noFreeSlotSendsNothing()
{
    SimBoardLink sim(false);
    g_DataEngine.data_IDMakeMode = 1;
    AutoTestWidget test;
    test.setTurnTableMode(1);
    // Slots are numbered from 1 to 15. With all of them occupied the add still sets WaitCardAdd,
    // but starts no turntable action.
    for (int n = 1; n <= 15; ++n)
        test.slot(n).occupied = 1;
    readertest::LogCapture log;
    test.on_pushButton_add_clicked();
    QVERIFY(log.text().contains(QStringLiteral("no idle slot")));
    QVERIFY(WaitCardAdd.load());
    QCOMPARE(g_turnTableAction.load(), 0);
    // The board takes commands in the order they were sent: once this poll is in, nothing else came.
    emit g_pCanObject->PostMessage(CanObject::kMsgStatePoll, 0, 0);
    QTRY_COMPARE_WITH_TIMEOUT(sim.commands(15).size(), 1, 10000);
    // The one command is the poll itself.
    QCOMPARE(sim.board.receivedCommands().size(), 1);
}

void AutoTestWidgetTest::secondAddEndsAtTheWaitingCard()
{
    SimBoardLink sim(false);
    int prompts = 0;
    frmInput::setAnswerHook([&prompts](const keyboards::KeyboardRequest &) {
        ++prompts;
        return std::optional<QString>(QStringLiteral("A1"));
    });
    AutoTestWidget test;
    test.on_pushButton_add_clicked();
    // Leaves WaitCardAdd as the only flag that can stop the second add.
    g_turnTableAction = 0; // even with the turntable free again
    // Capturing starts after the first add, so the logged text can only come from the second.
    readertest::LogCapture log;
    test.on_pushButton_add_clicked();
    QVERIFY(log.text().contains(QStringLiteral("1775 WaitCardAdd = true")));
    QCOMPARE(prompts, 1);
    QCOMPARE(test.pendingSampleNos().size(), 1);
    QCOMPARE(g_turnTableAction.load(), 0);
    emit g_pCanObject->PostMessage(CanObject::kMsgStatePoll, 0, 0);
    QTRY_COMPARE_WITH_TIMEOUT(sim.commands(15).size(), 1, 10000);
    QCOMPARE(sim.commands(kCmdAddCard).size(), 1);
}

void AutoTestWidgetTest::verificationTestAddsWhileACardIsAwaited()
{
    SimBoardLink sim(false);
    int prompts = 0;
    frmInput::setAnswerHook([&prompts](const keyboards::KeyboardRequest &) {
        ++prompts;
        return std::optional<QString>(QStringLiteral("A1"));
    });
    g_DataEngine.data_bQCTest = 1;
    g_DataEngine.data_innerCode = 1;
    // Outside a verification test this would end the add before any command. Here the card command
    // still goes out, and no number is asked for.
    WaitCardAdd = true;
    AutoTestWidget test;
    test.on_pushButton_add_clicked();
    QCOMPARE(prompts, 0);
    // The built-in code reader is not used for a verification card.
    QTRY_COMPARE_WITH_TIMEOUT(sim.commands(kCmdAddCard).size(), 1, 10000);

    // Self-check still pending on the turntable board: nothing at all.
    cardTaken();
    g_DataEngine.data_bSelfCheck2Pending = 1;
    test.on_pushButton_add_clicked();
    QVERIFY(!WaitCardAdd.load());
    QCOMPARE(g_turnTableAction.load(), 0);
}

// Four adds open four forms. The second is cancelled before it takes a number, so forms 1, 3 and 4
// use N-001, N-002 and 样本3. The queue lists the newest first, the label counts 3, and three card
// commands reach the board.
void AutoTestWidgetTest::sampleFormQueuesItsNumberAndTheTableShowsTheNewestTwo()
{
    SimBoardLink sim(false);
    QVERIFY(SqlOperation::openDatabase());
    g_DataEngine.data_sampleInfoInput = 1;
    QStringList names;
    QStringList numbers{QStringLiteral("N-001"), QStringLiteral("N-002"), QString::fromUtf8("样本3")};
    int formsSeen = 0;
    SampleInfoWidget::setAnswerHook([&](SampleInfoWidget &form) {
        ++formsSeen;
        names << form.nameEdit()->text();
        if (formsSeen == 2) // the second form is cancelled
            return 0;
        form.sampleIdEdit()->setText(numbers.takeFirst());
        // The click finishes the form, and result() then passes on its outcome, as a modal run
        // would.
        form.confirmButton()->click();
        return form.result();
    });
    AutoTestWidget test;
    for (int add = 0; add < 4; ++add) {
        // Plants a leftover name before each add; the form must open without it.
        g_DataEngine.data_sampleInfo2.OwnerName = QStringLiteral("previous sample");
        g_DataEngine.data_bSampleIDUsed = 0;
        test.on_pushButton_add_clicked();
        // Only the add with index 1, the cancelled one, leaves the flag at 0.
        QCOMPARE(bool(g_DataEngine.data_bSampleIDUsed), add != 1);
        // Without this the next add would end at the waiting card and open no form.
        cardTaken();
    }
    QCOMPARE(formsSeen, 4);
    QCOMPARE(names, (QStringList{QString(), QString(), QString(),
                                 QString()})); // each add starts from empty sample information
    QCOMPARE(test.pendingSampleNos(),
             (QVector<QString>{QString::fromUtf8("样本3"), QStringLiteral("N-002"), QStringLiteral("N-001")}));
    QCOMPARE(test.pendingLabel()->text(), QString::fromUtf8("待检样本编号( 3 )"));
    QCOMPARE(rowText(test.pendingTable(), 0), QString::fromUtf8("样本3"));
    QCOMPARE(rowText(test.pendingTable(), 1), QStringLiteral("N-002"));
    QTRY_COMPARE_WITH_TIMEOUT(sim.commands(kCmdAddCard).size(), 3, 10000);
    test.show();
    saveScreenGrab(test, QStringLiteral("autotest-pending"));
    SqlOperation::closeDatabase();
}

READER_TEST_MAIN(AutoTestWidgetTest)
#include "tst_autotestwidget.moc"
