/*
 * Drives the board-replacement dialog against a simulated control board and checks the progress
 * lines, the parameters on the board, the backup file and the stored backup bit. A confirmed press
 * sets the operation code in g_DataEngine.data_bChangeBoard and sends a request; replies come back
 * through the board link, which moves the code and the log on until the code is 0 again. The tests
 * call the dialog's onTimer() and the link's restore check themselves, so time-outs need no real
 * waiting. Replies cross threads: the tests poll for what must happen, and settle the board before
 * checking that something did not happen.
 */
#include "../../engineering/formtexts.h"
#include "flowfixture.h"
#include "hostframes.h"
#include "modalwatcher.h"
#include "screengrab.h"
#include "testfiles.h"

#include "basesettings/settings.h"
#include "basesettings/toolswidget.h"
#include "boardlink/boardreplacement.h"
#include "boardlink/canobject.h"
#include "boardlink/iinp.h"
#include "core/dataengine.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "curvescreens/boardchange_opt.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/settingswgt.h"
#include "platform/rootpath.h"
#include "platform/threadhandover.h"
#include "widgets/ktpushbutton.h"

#include <QtTest>

#include <memory>

using readertest::FlowFixture;
using readertest::rawWordsLe;
using readertest::sequence;

namespace {

// Upper limit for one polled wait, in milliseconds. A wait ends as soon as its condition holds, so
// the full 20 seconds pass only when a test fails.
constexpr int kWaitMs = 20000;
constexpr int kTestBoard = CanObject::kTestBoard;

const QString kBackupConfirm = QStringLiteral("Need it back up the test control board?");
const QString kRestoreConfirm = QStringLiteral("Need it restore the test control board parameters?");
const QString kBackup1 = QStringLiteral("Backing up test control board parameter 1…");
const QString kBackup2 = QStringLiteral("Backing up test control board parameter 2…");
const QString kBackupDone = QStringLiteral("Backup parameters successful, please proceed with the board replacement!");
const QString kRestore1 = QStringLiteral("Starting to recover test control board data 1…");
const QString kRestore2 = QStringLiteral("Starting to recover test control board data 2…");
const QString kRestoreDone = QStringLiteral("Test control board data recovery complete!");
const QString kRefused = QStringLiteral("No complete parameter backup of the test control board, recovery refused!");
const QString kBackupBusy = QStringLiteral("Currently backing up the test control board, please wait!...");
const QString kRestoreBusy = QStringLiteral("Currently recovering the test control board, please wait!...");
const QString kBackupFailed1 = QStringLiteral("Communication exception, backup test control board parameter 1 failed!");
const QString kBackupFailed2 = QStringLiteral("Communication exception, backup test control board parameter 2 failed!");
const QString kRestoreFailed1 =
    QStringLiteral("Communication exception, recovery test control board parameter 1 failed!");

// The board information as a board keeps it: seven switches as 0 or 1, then a value.
const QVector<int32_t> kOldBoardInfo{1, 0, 1, 0, 0, 1, 1, 0x123456};
// Differs from kOldBoardInfo in six of the seven switches and in the value, so a restore that
// wrote nothing cannot pass. The fourth switch is 0 in both.
const QVector<int32_t> kNewBoardInfo{0, 1, 0, 0, 1, 0, 0, 0x000777};

// The motor parameter block as the board sends it: the bytes packed into words.
QVector<int32_t> motorWords(int first)
{
    // The argument tells blocks apart: 60 gives the old board's parameters, 1 those of the new
    // board.
    return readertest::packedWords(sequence(kTestMotorParamsSize, first));
}

int storedBackupBits()
{
    // The fallback -1 differs from the values the tests expect (0 and 5), so a missing key cannot
    // look like a cleared bit.
    return readSettingInt(QString::fromLatin1(settingskeys::kInitBackupBitInfo), -1);
}

// The link fires its restore read-backs when the test says so; a tick with none scheduled does nothing.
void restoreCheckTick()
{
    // Hands the call to the thread the link object lives in, instead of running the link's handler
    // in the test's thread.
    platform::runInThreadOf(g_pCanObject, [] { g_pCanObject->onRestoreCheckTimer(); });
}

} // namespace

// The board-replacement dialog against the simulated board behind the process's board link: backup and
// restore with their progress lines, the supervision's time-outs driven tick by tick, busy presses, Back,
// refused restores, and the Tools page's button in the main window.
class BoardChangeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_flow = std::make_unique<FlowFixture>(); }
    void init();
    void cleanup();
    void cleanupTestCase() { m_flow.reset(); }

    void formShowsTwoOperationsAndBack();
    void backupWritesBothSections();
    void restorePutsBackupOntoNewBoard();
    void silentBoardTimesOutOnTwentyFifthTick_data();
    void silentBoardTimesOutOnTwentyFifthTick();
    void lateSecondReplyFailsBackupAndLeavesBitClear();
    void pressDuringOperationShowsBusyLine_data();
    void pressDuringOperationShowsBusyLine();
    void cancelStartsNothing();
    void backResetsCode();
    void restoreWithoutCompleteBackupSendsNothing_data();
    void restoreWithoutCompleteBackupSendsNothing();
    void toolsPageButtonRunsBackup();
    void grabs_data();
    void grabs();

private:
    // Presses a visible button of the dialog.
    static void press(BoardChange_opt &dialog, const char *name);
    // A backup of the board's present parameters, made through the dialog.
    void backUp(BoardChange_opt &dialog);
    // The dialog's log, one entry per line, without the empty piece behind the last line break.
    static QStringList lines(const BoardChange_opt &dialog);

    // Built once for the whole run; init() begins it and cleanup() ends it around each test
    // function or data row.
    std::unique_ptr<FlowFixture> m_flow;
};

// Puts the old board's parameters on the simulated board and clears the operation code and the
// backup bits. Qt Test calls this before every test function and every data row, so a test may
// change the board freely.
void BoardChangeTest::init()
{
    m_flow->begin();
    m_flow->board().clearFaults();
    m_flow->board().setParameterBlock(kTestBoard, boardcmd::CMD_GET_MOTOR_PARAMS, 0, motorWords(60));
    m_flow->board().setParameterBlock(kTestBoard, boardcmd::CMD_BOARD_INFO, 0, kOldBoardInfo);
    CDataEngine &e = g_DataEngine;
    e.data_bChangeBoard = 0;
    // Clears the value in memory. Tests that compare the stored setting write that one themselves
    // first.
    e.data_backupBitInfo = 0;
    e.data_PCCMD = 0;
}

// Runs after a failed test as well, so a board left silent or an operation code left open does not
// reach the next test.
void BoardChangeTest::cleanup()
{
    m_flow->board().clearFaults();
    g_DataEngine.data_bChangeBoard = 0;
    m_flow->end();
}

// The dialog need not be shown: isVisibleTo() asks whether the button would be visible if the
// dialog were. The click runs the whole handler, with the confirmation box answered by the
// fixture, before this returns. A failed check leaves only this helper; the calling test goes on,
// marked as failed.
void BoardChangeTest::press(BoardChange_opt &dialog, const char *name)
{
    KtPushButton *button = dialog.button(QLatin1String(name));
    QVERIFY2(button && button->isVisibleTo(&dialog), name);
    button->click();
}

QStringList BoardChangeTest::lines(const BoardChange_opt &dialog)
{
    QStringList all = dialog.logText().split(QLatin1Char('\n'));
    // The log ends with a line break, so "a\nb\n" splits into "a", "b" and an empty string, which
    // is dropped. An empty log splits into one empty string and thus gives an empty list, so its
    // size counts as 0 lines.
    if (!all.isEmpty() && all.last().isEmpty())
        all.removeLast();
    return all;
}

// Leaves three lines in the dialog's log and one question in m_flow->boxes. Callers that check
// what comes afterwards have to skip or clear these.
void BoardChangeTest::backUp(BoardChange_opt &dialog)
{
    press(dialog, "pushButton_TestStm32_bakeup");
    QTRY_VERIFY_WITH_TIMEOUT(lines(dialog).contains(kBackupDone), kWaitMs);
}

void BoardChangeTest::formShowsTwoOperationsAndBack()
{
    BoardChange_opt dialog(g_pCanObject);
    QCOMPARE(dialog.size(), QSize(700, 422));
    QStringList shown;
    for (KtPushButton *button : dialog.findChildren<KtPushButton *>()) {
        if (button->isVisibleTo(&dialog))
            shown << button->objectName() + '=' + button->text();
    }
    // findChildren() follows the object tree, not the layout, so the list is sorted to make the
    // comparison independent of the order of creation.
    shown.sort();
    QCOMPARE(shown, (QStringList{"pushButton_TestStm32_bakeup=Test control board\ndata backup",
                                 "pushButton_TestStm32_recovery=Test control board\ndata recovery",
                                 "pushButton_back_change=Back"}));
    // Counts hidden buttons too: with the three visible ones above, four of the seven are hidden.
    QCOMPARE(dialog.findChildren<KtPushButton *>().size(), 7);
}

void BoardChangeTest::backupWritesBothSections()
{
    // Bit 2 is set beforehand. The expected 5 is 4 | 1, which shows that a backup sets bit 0 and
    // leaves the other bits alone.
    g_DataEngine.data_backupBitInfo = 4;
    writeSettingInt(QString::fromLatin1(settingskeys::kInitBackupBitInfo), 4);
    BoardChange_opt dialog(g_pCanObject);
    backUp(dialog);
    QCOMPARE(m_flow->boxes, QStringList{kBackupConfirm});
    QCOMPARE(lines(dialog), (QStringList{kBackup1, kBackup2, kBackupDone}));
    // Checked on the raw text because lines() would hide a missing last line break.
    QVERIFY(dialog.logText().endsWith('\n'));
    QCOMPARE(int(g_DataEngine.data_bChangeBoard), 0);

    const QByteArray file = readertest::fileBytes(platform::resolvePath(QString::fromLatin1(boardbackup::kFilePath)));
    QCOMPARE(file.left(kTestMotorParamsSize), sequence(kTestMotorParamsSize, 60));
    // The board information starts at byte 200, behind the motor block: eight words of four bytes,
    // 32 in all. That makes 232 bytes, the length of the whole file in
    // restoreWithoutCompleteBackupSendsNothing_data().
    QCOMPARE(file.mid(200, 32), rawWordsLe(kOldBoardInfo));
    QCOMPARE(g_DataEngine.data_backupBitInfo.load(), 5);
    QCOMPARE(storedBackupBits(), 5);
    // The supervision finds the code 0 and keeps no count.
    dialog.onTimer();
    QCOMPARE(dialog.waitCount(), 0);
}

void BoardChangeTest::restorePutsBackupOntoNewBoard()
{
    BoardChange_opt dialog(g_pCanObject);
    backUp(dialog);
    // The new board: other parameters.
    BoardSim &board = m_flow->board();
    // Changed after the backup, so the file holds the old values while the board holds different
    // ones. Done earlier, the backup would save the new values and the restore would prove
    // nothing.
    board.setParameterBlock(kTestBoard, boardcmd::CMD_GET_MOTOR_PARAMS, 0, motorWords(1));
    board.setParameterBlock(kTestBoard, boardcmd::CMD_BOARD_INFO, 0, kNewBoardInfo);
    // Drops the backup's question, so the next check sees the restore's question alone.
    m_flow->boxes.clear();

    press(dialog, "pushButton_TestStm32_recovery");
    QCOMPARE(m_flow->boxes, QStringList{kRestoreConfirm});
    // The comma expression fires the link's read-back check on each poll and then looks for the
    // final line. Without the tick the restore would not get past its read-backs.
    QTRY_VERIFY_WITH_TIMEOUT((restoreCheckTick(), lines(dialog).contains(kRestoreDone)), kWaitMs);
    // Entries 0 to 2 are the lines of the backup.
    QCOMPARE(lines(dialog).mid(3), (QStringList{kRestore1, kRestore2, kRestoreDone}));
    QCOMPARE(int(g_DataEngine.data_bChangeBoard), 0);
    QCOMPARE(board.parameterBlock(kTestBoard, boardcmd::CMD_GET_MOTOR_PARAMS, 0), motorWords(60));
    QCOMPARE(board.parameterBlock(kTestBoard, boardcmd::CMD_BOARD_INFO, 0), kOldBoardInfo);
}

void BoardChangeTest::silentBoardTimesOutOnTwentyFifthTick_data()
{
    QTest::addColumn<bool>("restore");
    QTest::addColumn<QString>("started");
    QTest::addColumn<QString>("failed");

    QTest::newRow("backup") << false << kBackup1 << kBackupFailed1;
    QTest::newRow("restore") << true << kRestore1 << kRestoreFailed1;
}

// No reply comes, so step 1 has to end through the supervision. With a limit of 25, the loop makes
// ticks 1 to 24, which are merely counted, and the single onTimer() after it is the 25th, which
// fails the operation.
void BoardChangeTest::silentBoardTimesOutOnTwentyFifthTick()
{
    QFETCH(bool, restore);
    QFETCH(QString, started);
    QFETCH(QString, failed);
    BoardChange_opt dialog(g_pCanObject);
    if (restore)
        backUp(dialog);
    // 0 lines for the backup row, 3 for the restore row; the later checks look behind them.
    const int before = lines(dialog).size();
    // Silenced after backUp(), which needs the board's replies to make the file the restore reads.
    m_flow->board().setSilent(true);

    press(dialog, restore ? "pushButton_TestStm32_recovery" : "pushButton_TestStm32_bakeup");
    QCOMPARE(lines(dialog).mid(before), QStringList{started});
    for (int tick = 1; tick < BoardChange_opt::kTimeoutTicks; ++tick) {
        dialog.onTimer();
        if (restore)
            restoreCheckTick();
        QCOMPARE(dialog.waitCount(), tick);
    }
    // A line posted from another thread would still wait in the event queue. Delivering it first
    // makes the next check meaningful.
    QCoreApplication::processEvents();
    QCOMPARE(lines(dialog).mid(before), QStringList{started});
    QVERIFY(g_DataEngine.data_bChangeBoard != 0);
    dialog.onTimer();
    QCOMPARE(lines(dialog).mid(before), (QStringList{started, failed}));
    QCOMPARE(int(g_DataEngine.data_bChangeBoard), 0);
    // The count goes back to 0 with the code, so a following operation gets its full time.
    QCOMPARE(dialog.waitCount(), 0);
}

void BoardChangeTest::lateSecondReplyFailsBackupAndLeavesBitClear()
{
    g_DataEngine.data_backupBitInfo = 1; // an earlier, completed backup
    writeSettingInt(QString::fromLatin1(settingskeys::kInitBackupBitInfo), 1);
    BoardSim &board = m_flow->board();
    board.setSilent(true);
    BoardChange_opt dialog(g_pCanObject);
    press(dialog, "pushButton_TestStm32_bakeup");
    // The press itself clears the bit, in memory and in the settings, before a reply arrives. A
    // backup that breaks off halfway therefore does not leave the earlier backup marked as
    // complete.
    QCOMPARE(g_DataEngine.data_backupBitInfo.load(), 0);
    QCOMPARE(storedBackupBits(), 0);

    // The motor parameters come late, after ten ticks; the count goes on through step 2.
    for (int tick = 0; tick < 10; ++tick)
        dialog.onTimer();
    // A silent board does not answer requests, so the test hands in the report itself and decides
    // when it comes.
    board.queueReport(kTestBoard, boardcmd::CMD_GET_MOTOR_PARAMS, 0, motorWords(60));
    QTRY_VERIFY_WITH_TIMEOUT(lines(dialog).contains(kBackup2), kWaitMs);
    QCOMPARE(int(g_DataEngine.data_bChangeBoard), CanObject::kBackupBoardInfoState);
    // Continues at 10 because step 2 does not restart the count: with a limit of 25, the ten ticks
    // before the reply and these fifteen make the time-out.
    for (int tick = 10; tick < BoardChange_opt::kTimeoutTicks; ++tick)
        dialog.onTimer();
    QCOMPARE(lines(dialog), (QStringList{kBackup1, kBackup2, kBackupFailed2}));
    QCOMPARE(int(g_DataEngine.data_bChangeBoard), 0);

    // The board information after the time-out finds the code 0: no success, the bit stays clear.
    g_DataEngine.data_bBoardInfoRecv = 0;
    board.queueReport(kTestBoard, boardcmd::CMD_BOARD_INFO, 0, kOldBoardInfo);
    QTRY_VERIFY_WITH_TIMEOUT(g_DataEngine.data_bBoardInfoRecv != 0, kWaitMs);
    // The flag is set in the link's parser thread before it posts; once the board took a later request, a
    // wrongly posted success would be queued.
    readertest::settleSimulatedBoard(board);
    QCoreApplication::processEvents();
    QCOMPARE(lines(dialog), (QStringList{kBackup1, kBackup2, kBackupFailed2}));
    QCOMPARE(g_DataEngine.data_backupBitInfo.load(), 0);
    QCOMPARE(storedBackupBits(), 0);
}

// The last two rows carry the codes of other boards' operations: these block the test board's two
// buttons as well, each with its own text.
void BoardChangeTest::pressDuringOperationShowsBusyLine_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("busy");

    QTest::newRow("backup step 1") << 3 << kBackupBusy;
    QTest::newRow("backup step 2") << 4 << kBackupBusy;
    QTest::newRow("restore step 1") << 7 << kRestoreBusy;
    QTest::newRow("restore step 2") << 8 << kRestoreBusy;
    QTest::newRow("turntable backup") << 1 << "当前正在备份转盘控制板，请稍后！...";
    QTest::newRow("channel restore") << 13 << "当前正在恢复通道板，请稍后！...";
}

void BoardChangeTest::pressDuringOperationShowsBusyLine()
{
    QFETCH(int, code);
    QFETCH(QString, busy);
    BoardChange_opt dialog(g_pCanObject);
    // Sets the code directly, with no operation behind it, so nothing but the presses can change
    // the log or the code.
    g_DataEngine.data_bChangeBoard = uint8_t(code);
    // The board keeps its log for the whole run: what matters is what this press adds.
    const int motorRequests = m_flow->board().commandCount(boardcmd::CMD_GET_MOTOR_PARAMS);
    const int motorWrites = m_flow->board().commandCount(boardcmd::CMD_SET_MOTOR_PARAMS);
    press(dialog, "pushButton_TestStm32_bakeup");
    press(dialog, "pushButton_TestStm32_recovery");
    // The question comes before the busy check: both boxes open although neither operation starts.
    QCOMPARE(m_flow->boxes, (QStringList{kBackupConfirm, kRestoreConfirm}));
    QCOMPARE(lines(dialog), (QStringList{busy, busy}));
    QCOMPARE(int(g_DataEngine.data_bChangeBoard), code);
    readertest::settleSimulatedBoard(m_flow->board());
    QCOMPARE(m_flow->board().commandCount(boardcmd::CMD_GET_MOTOR_PARAMS), motorRequests);
    QCOMPARE(m_flow->board().commandCount(boardcmd::CMD_SET_MOTOR_PARAMS), motorWrites);
}

void BoardChangeTest::cancelStartsNothing()
{
    // The fixture answers the boxes with this value; 0 declines them.
    m_flow->boxAnswer = 0;
    BoardChange_opt dialog(g_pCanObject);
    press(dialog, "pushButton_TestStm32_bakeup");
    press(dialog, "pushButton_TestStm32_recovery");
    QCOMPARE(m_flow->boxes, (QStringList{kBackupConfirm, kRestoreConfirm}));
    QCOMPARE(dialog.logText(), QString());
    QCOMPARE(int(g_DataEngine.data_bChangeBoard), 0);
}

void BoardChangeTest::backResetsCode()
{
    BoardChange_opt dialog(g_pCanObject);
    // Needed for the last check: a dialog that was never shown is invisible anyway.
    dialog.show();
    g_DataEngine.data_bChangeBoard = CanObject::kBackupBoardInfoState;
    press(dialog, "pushButton_back_change");
    QCOMPARE(int(g_DataEngine.data_bChangeBoard), 0);
    QVERIFY(!dialog.isVisible());
}

void BoardChangeTest::restoreWithoutCompleteBackupSendsNothing_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: none
    QTest::addColumn<int>("bits");

    // Bit 0 is set here, so the missing file alone must cause the refusal. No file from an earlier
    // test may be left over.
    QTest::newRow("no backup file") << QByteArray() << 1;
    // 100 of 232 bytes: the file exists and bit 0 is set, but the board information is missing
    // entirely.
    QTest::newRow("short file") << sequence(100, 60) << 1;
    // The length is right, so the clear bit alone has to stop the restore.
    QTest::newRow("whole file, bit 0 clear") << sequence(232, 60) << 0;
}

void BoardChangeTest::restoreWithoutCompleteBackupSendsNothing()
{
    QFETCH(QByteArray, file);
    QFETCH(int, bits);
    if (!file.isEmpty())
        QVERIFY(readertest::writeFileBytes(platform::resolvePath(QString::fromLatin1(boardbackup::kFilePath)), file));
    g_DataEngine.data_backupBitInfo = bits;
    const int motorWrites = m_flow->board().commandCount(boardcmd::CMD_SET_MOTOR_PARAMS);
    BoardChange_opt dialog(g_pCanObject);
    press(dialog, "pushButton_TestStm32_recovery");
    // Compared without waiting: the refusal is written during the press.
    QCOMPARE(lines(dialog), QStringList{kRefused});
    QCOMPARE(int(g_DataEngine.data_bChangeBoard), 0);
    // No parameters went to the board.
    readertest::settleSimulatedBoard(m_flow->board());
    QCOMPARE(m_flow->board().commandCount(boardcmd::CMD_SET_MOTOR_PARAMS), motorWrites);
}

void BoardChangeTest::toolsPageButtonRunsBackup()
{
    m_flow->buildWindow();
    auto *settings = m_flow->screen<settingsWgt>(PEMZO_INTERFACE_SETTINGS);
    QVERIFY(settings);
    auto *tools = qobject_cast<ToolsWidget *>(settings->baseSettings()->page(Settings::kPageTools));
    QVERIFY(tools);
    KtPushButton *button = tools->button(QStringLiteral("pushButton_changeBoard"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Board\nReplacement"));

    g_DataEngine.data_bChangeBoard = 9; // whatever an earlier run left: the opener starts from 0
    QStringList shown;
    // Has to exist before the click below, which does not return until the modal dialog closes.
    // The first function starts the backup, the second is asked until the final line is there, and
    // the third leaves by Back. The lines are copied out because the dialog is out of reach
    // afterwards.
    readertest::ModalWatcher<BoardChange_opt> watch(
        [](BoardChange_opt &dialog) { dialog.button(QStringLiteral("pushButton_TestStm32_bakeup"))->click(); },
        [&shown](BoardChange_opt &dialog) {
            shown = lines(dialog);
            return shown.contains(kBackupDone);
        },
        [](BoardChange_opt &dialog) { dialog.button(QStringLiteral("pushButton_back_change"))->click(); });
    button->click();
    QVERIFY(watch.seen());
    QVERIFY(watch.settled());
    QVERIFY(watch.closedItself()); // by its back button
    QCOMPARE(shown, (QStringList{kBackup1, kBackup2, kBackupDone}));
    QCOMPARE(g_DataEngine.data_backupBitInfo & 1, 1);
    QCOMPARE(readertest::fileBytes(platform::resolvePath(QString::fromLatin1(boardbackup::kFilePath))).left(4),
             sequence(4, 60));
}

void BoardChangeTest::grabs_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

void BoardChangeTest::grabs()
{
    QFETCH(bool, english);
    // The shown texts are English in both languages.
    readertest::EnglishTexts translator({});
    // Declared before the dialog, so a translator that is switched on is in place while the dialog
    // is built and outlasts it.
    const readertest::ScopedTranslator scoped(translator, english);
    BoardChange_opt dialog(g_pCanObject);
    backUp(dialog);
    // A code other than 0 makes the press add a busy line to the three backup lines, which gives
    // the picture and the fit check one more text.
    g_DataEngine.data_bChangeBoard = CanObject::kBackupMotorState;
    press(dialog, "pushButton_TestStm32_recovery");
    g_DataEngine.data_bChangeBoard = 0;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    saveScreenGrab(dialog, english ? "boardchange-en" : "boardchange-zh");
    QCOMPARE(readertest::textsThatDoNotFit(dialog), QStringList());
}

READER_TEST_MAIN(BoardChangeTest)
#include "tst_boardchange.moc"
