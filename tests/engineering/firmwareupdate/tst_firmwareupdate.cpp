/*
 * Runs firmware updates from a stick folder to the loader of a simulated board and follows them
 * through the dialog's log. A test puts images under its own root, starts an update by slot name,
 * checks the staged file at once and then waits for the log, the link or the board to reach the
 * expected state. Link and board are opened once and shared by all tests, so their counters are
 * compared with a value taken beforehand. Root, loader faults, access level and recorded commands
 * are set anew each time, and cleanup() ends any run still going.
 */
#include "firmwarewaits.h"
#include "loaderfaults.h"
#include "modalwatcher.h"
#include "simulatedboardlink.h"
#include "widgettest.h"

#include "boardlink/canobject.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "engineering/updateprogram.h"
#include "platform/commandrunner.h"
#include "platform/rootpath.h"
#include "platform/threadhandover.h"
#include "widgets/ktpushbutton.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <memory>

// QTest keeps data columns in QVariants, so the enum has to be a known metatype before addColumn()
// and QFETCH use it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(updateProgram::Mode)

namespace {

constexpr int kRunMs = 120000; // a whole run over the simulated board, on a loaded machine

// Empty lines are dropped, so an index into the result counts only lines with text: 0 is the start
// line and 1 the one after it.
QStringList logLines(const updateProgram &dialog)
{
    return dialog.log()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Fills an image with a pattern that depends on position and seed. With seed 1 the bytes run 1,
// 14, 27, and at index 20 the sum 261 wraps to 5. Two seeds below 256 differ in every byte, so an
// image from the wrong file can't pass for the right one.
QByteArray imageBytes(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 13 + seed) & 0xFF);
    return bytes;
}

// A missing file gives a marker text instead of an empty array, so "not there" and "there but
// empty" stay apart when a comparison fails.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Counts over everything the board has received so far, earlier tests included. Callers take the
// number before they act and look at the difference.
int commandsTo(const BoardSim &board, int target, int cmd)
{
    const QVector<SimCommand> commands = board.receivedCommands();
    return int(std::count_if(commands.cbegin(), commands.cend(),
                             [&](const SimCommand &command) { return command.board == target && command.cmd == cmd; }));
}

} // namespace

// Board firmware from a USB stick through the update dialog, with the simulated board's loader taking the
// image over the CAN seam: the stick's image choice and size limit, the staging file, the page progress,
// the end by mode and access level, and the runs that end otherwise.
class FirmwareUpdateTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void updateBinRunsToTheEndTheModeGives_data();
    void updateBinRunsToTheEndTheModeGives();
    void imageSizeIsCheckedBeforeAnythingStagedChanges_data();
    void imageSizeIsCheckedBeforeAnythingStagedChanges();
    void perBoardStartsPickTheirBoardsImage_data();
    void perBoardStartsPickTheirBoardsImage();
    void noStickFolderOrImageStagesNothing_data();
    void noStickFolderOrImageStagesNothing();
    void startsWhileAnUpdateRunsChangeNothing();
    void twoSticksStageOneImage();
    void aBoardThatStopsAskingEndsInTheLinksTimeOut();
    void failedInstallEndsTheDialogByItself_data();
    void failedInstallEndsTheDialogByItself();

private:
    QString rooted(const QString &path) const { return m_root->file(path); }
    // Where the dialog puts the image for the link to send, moved under the test's root. Its
    // folder does not exist in a new root, so tests that need a file there first create the path.
    QString staged() const { return rooted(QString::fromLatin1(CanObject::kRomImagePath)); }
    // Further calls with the same stick add to its Update folder, and the same name replaces the
    // file. The checks inside return only from this helper, so the calling test goes on after a
    // failure.
    void putOnStick(const QString &stick, const QString &name, const QByteArray &bytes)
    {
        const QString folder = rooted(QStringLiteral("/run/media/%1/Update").arg(stick));
        QDir().mkpath(folder);
        QFile file(folder + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // The waits are shortened before anything can start. The caller owns the dialog, and as a
    // local variable it is destroyed before cleanup() runs and checks that no dialog counts as
    // open.
    std::unique_ptr<updateProgram> openDialog(updateProgram::Mode mode = updateProgram::Mode::Default)
    {
        auto dialog = std::make_unique<updateProgram>(mode);
        readertest::shortenFirmwareWaits(*dialog);
        dialog->show();
        return dialog;
    }
    // Reaches the slot by name, so it need not be public. A misspelt name makes invokeMethod()
    // return false and fails the check. Dialog and test share a thread, so the slot has finished
    // when this returns, and the staged file can be read straight after.
    static void start(updateProgram &dialog, const char *slot) { QVERIFY(QMetaObject::invokeMethod(&dialog, slot)); }
    // Lets the board's loader reach the point where it stops (its faults say where), then ends the link's
    // run with its time-out, so the next test starts with both idle.
    void endRunningUpdate()
    {
        // The loader must be idle first: while it still asks for pages, the link is not yet
        // waiting in vain.
        QTRY_VERIFY_WITH_TIMEOUT(!m_board.firmwareLoader().isActive(), kRunMs);
        // Ticks the link's timer by hand instead of waiting for real time to pass. Each call runs
        // in the link's own thread, where its state belongs, and the loop stops as soon as the
        // link gives up. With no update running it does nothing, so cleanup() can call it after
        // every test.
        for (int i = 0; i < CanObject::kRomIdleTimeoutTicks && g_pCanObject->isRomUpdating(); ++i)
            platform::runInThreadOf(g_pCanObject, [] { g_pCanObject->onCountTimer(); });
        QTRY_VERIFY_WITH_TIMEOUT(!g_pCanObject->isRomUpdating(), 10000);
    }

    readertest::SimulatedBoardLink m_link;
    // A reference into m_link, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    BoardSim &m_board = m_link.board;
    std::unique_ptr<readertest::TestRoot> m_root;
};

void FirmwareUpdateTest::initTestCase()
{
    // Commands are noted instead of run. Several rows expect a "reboot -f", which must not reach
    // the machine the tests run on.
    platform::CommandRunner::setRecordOnly(true);
    QVERIFY(m_link.open());
}

void FirmwareUpdateTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    // The folder for sticks is there but empty, so a test that adds nothing stands for an
    // instrument with no stick in it.
    QDir().mkpath(rooted(QStringLiteral("/run/media")));
    // The board is shared, so faults set by one test would otherwise still act in the next.
    m_board.setFirmwareLoaderFaults(SimLoaderFaults());
    g_DataEngine.g_accessLevel = 1;
    platform::CommandRunner::clearRecordedCalls();
}

void FirmwareUpdateTest::cleanup()
{
    // Comes before the root goes, because the staged image the link is sending lies under it.
    endRunningUpdate();
    m_root.reset();
    QCOMPARE(g_bUpdateDlgOpen, uint8_t(0));
}

void FirmwareUpdateTest::cleanupTestCase()
{
    m_link.close();
}

void FirmwareUpdateTest::updateBinRunsToTheEndTheModeGives_data()
{
    using Mode = updateProgram::Mode;
    QTest::addColumn<int>("level");
    QTest::addColumn<updateProgram::Mode>("mode");
    QTest::addColumn<bool>("rebooted");
    QTest::addColumn<bool>("closed");
    // Only the default mode looks at the level: at 1 the dialog stays open for another run, at 0
    // it restarts the instrument. Restart mode restarts at levels 1 and 2, close mode closes
    // without a restart at 1 and 0. In these rows a restart always comes with a closed dialog.
    QTest::newRow("level 1, default mode: stays open") << 1 << Mode::Default << false << false;
    QTest::newRow("level 0, default mode: restarts") << 0 << Mode::Default << true << true;
    QTest::newRow("restart mode") << 1 << Mode::Restart << true << true;
    QTest::newRow("close mode") << 1 << Mode::Close << false << true;
    QTest::newRow("close mode at level 0: no restart") << 0 << Mode::Close << false << true;
    QTest::newRow("restart mode at the factory level") << 2 << Mode::Restart << true << true;
}

void FirmwareUpdateTest::updateBinRunsToTheEndTheModeGives()
{
    QFETCH(int, level);
    QFETCH(updateProgram::Mode, mode);
    QFETCH(bool, rebooted);
    QFETCH(bool, closed);
    g_DataEngine.g_accessLevel = level;
    // The version is set to 7 both in memory and in the settings, so the 0 expected after the
    // update can't be a leftover of the starting state.
    g_DataEngine.data_localVersion = 7;
    writeSettingInt(QStringLiteral("INIT_LOCAL_VERSION"), 7);
    const QByteArray image = imageBytes(1100, level);
    // The upper-case extension is deliberate: the search for an image has to find it as well.
    putOnStick(QStringLiteral("sdb1"), QStringLiteral("reader_fw.BIN"), image);
    QDir().mkpath(QFileInfo(staged()).path());
    // Creates an empty file next to the staging path. It has to be gone once the update starts, so
    // staging clears out what else lay in the folder.
    QFile(rooted(QStringLiteral("/home/root/Update/other.bin"))).open(QIODevice::WriteOnly);
    const int runsBefore = m_board.firmwareLoader().completedRuns(CanObject::kTestBoard);

    auto dialog = openDialog(mode);
    start(*dialog, "on_pushButton_updateBin_clicked");
    // No wait is needed here: staging is done inside the slot, and only the transfer to the board
    // runs on afterwards.
    QCOMPARE(fileBytes(staged()), image);
    QVERIFY(!QFileInfo::exists(rooted(QStringLiteral("/home/root/Update/other.bin"))));
    QVERIFY(dialog->isActionRunning());

    QTRY_VERIFY_WITH_TIMEOUT(logLines(*dialog).contains(QStringLiteral("Update completed!")), kRunMs);
    // The completion line appears before the dialog has finished its action, so the end is waited
    // for separately before visibility, result and commands are looked at.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isActionRunning(), 10000);
    // The whole log is compared, so a repeated, missing or misplaced page line fails too. The 1100
    // bytes make three pages, the last one only partly filled.
    const QStringList expected{QStringLiteral("开始更新BIN,请稍等..."),
                               QStringLiteral("Update BIN: 1/3"),
                               QStringLiteral("Update BIN: 2/3"),
                               QStringLiteral("Update BIN: 3/3"),
                               QStringLiteral("The update is being installed, please do not power off the instrument!"),
                               QStringLiteral("Update completed!")};
    QCOMPARE(logLines(*dialog), expected);
    QCOMPARE(m_board.firmwareLoader().completedRuns(CanObject::kTestBoard), runsBefore + 1);
    QCOMPARE(m_board.firmwareLoader().image(CanObject::kTestBoard), image);
    QCOMPARE(g_DataEngine.data_localVersion.load(), 0);
    // The default of -1 tells a stored 0 from an entry that was removed.
    QCOMPARE(readSettingInt(QStringLiteral("INIT_LOCAL_VERSION"), -1), 0);

    QCOMPARE(platform::CommandRunner::recordedCalls().contains(QStringLiteral("reboot -f")), rebooted);
    QCOMPARE(!dialog->isVisible(), closed);
    // A dialog that closes reports Accepted to whoever opened it. One that stays open must have
    // its button enabled again, ready for another update.
    if (closed)
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    else
        QVERIFY(dialog->button(QStringLiteral("pushButton_updateBin"))->isEnabled());
}

void FirmwareUpdateTest::imageSizeIsCheckedBeforeAnythingStagedChanges_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("accepted");
    // The two rows sit on either side of the limit: kMaxFirmwareBytes itself still passes, one
    // byte more is refused.
    QTest::newRow("116 pages") << int(updateProgram::kMaxFirmwareBytes) << true;
    QTest::newRow("one byte more") << int(updateProgram::kMaxFirmwareBytes) + 1 << false;
}

void FirmwareUpdateTest::imageSizeIsCheckedBeforeAnythingStagedChanges()
{
    QFETCH(int, size);
    QFETCH(bool, accepted);
    // The loader only learns the size here: a whole image of 116 pages takes long to serve.
    SimLoaderFaults faults;
    faults.stopAfterPages = 0;
    m_board.setFirmwareLoaderFaults(faults);
    // Stands for an image from an earlier update. A refused file must leave it as it was, while an
    // accepted one replaces it.
    const QByteArray before("image staged before");
    QDir().mkpath(QFileInfo(staged()).path());
    QFile old(staged());
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(before);
    old.close();
    const QByteArray image = imageBytes(size, 1);
    putOnStick(QStringLiteral("sda1"), QStringLiteral("a.bin"), image);
    const int commandsBefore = commandsTo(m_board, CanObject::kTestBoard, boardcmd::CMD_UPDATE_ROM);

    auto dialog = openDialog();
    start(*dialog, "on_pushButton_updateBin_clicked");
    if (accepted) {
        // Accepted means staged and announced to the board: exactly one more update command
        // arrives. The log still holds only the start line, since the loader asks for no page.
        QCOMPARE(fileBytes(staged()), image);
        QTRY_COMPARE_WITH_TIMEOUT(commandsTo(m_board, CanObject::kTestBoard, boardcmd::CMD_UPDATE_ROM),
                                  commandsBefore + 1, 10000);
        QCOMPARE(logLines(*dialog), QStringList{QStringLiteral("开始更新BIN,请稍等...")});
        // The update is still open at this point; cleanup() lets it run into its time-out.
        return;
    }
    // The size is judged after the start line has been written, so the refusal is the second line,
    // and the dialog is free again at once.
    QCOMPARE(logLines(*dialog),
             (QStringList{QStringLiteral("开始更新BIN,请稍等..."), QStringLiteral("BIN文件格式错误!")}));
    QCOMPARE(fileBytes(staged()), before);
    QVERIFY(!dialog->isActionRunning());
    // Nothing was posted: a marker command sent after it arrives with nothing before it.
    emit g_pCanObject->PostMessage(CanObject::kMsgBoardInfo, 1, 0);
    QTRY_COMPARE_WITH_TIMEOUT(commandsTo(m_board, CanObject::kTestBoard, boardcmd::CMD_BOARD_INFO) > 0, true, 10000);
    QCOMPARE(commandsTo(m_board, CanObject::kTestBoard, boardcmd::CMD_UPDATE_ROM), commandsBefore);
}

void FirmwareUpdateTest::perBoardStartsPickTheirBoardsImage_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("startText");
    // Each row starts one board's update, while the stick carries the images of both boards. The
    // slot alone therefore decides which file is staged and which board has to receive it.
    QTest::newRow("Y axis: test board") << "on_pushButton_updateBin_Y_clicked" << int(CanObject::kTestBoard)
                                        << "TestStm32_v3.bin" << QStringLiteral("开始更新Y轴固件,请稍等...");
    QTest::newRow("X axis: control board") << "on_pushButton_updateBin_X_clicked" << int(CanObject::kControlBoard)
                                           << "ControlStm32_v5.bin" << QStringLiteral("开始更新X轴固件,请稍等...");
}

void FirmwareUpdateTest::perBoardStartsPickTheirBoardsImage()
{
    QFETCH(QString, slot);
    QFETCH(int, board);
    QFETCH(QString, image);
    QFETCH(QString, startText);
    const QByteArray testImage = imageBytes(300, 3);
    const QByteArray controlImage = imageBytes(700, 5);
    putOnStick(QStringLiteral("usb"), QStringLiteral("TestStm32_v3.bin"), testImage);
    putOnStick(QStringLiteral("usb"), QStringLiteral("ControlStm32_v5.bin"), controlImage);
    // Picks the contents that belong to the row's file name: "TestStm32_v3.bin" means the 300
    // bytes with seed 3, the other name the 700 bytes with seed 5. Sizes and bytes both differ, so
    // a mix-up can't go unnoticed.
    const QByteArray expected = image.startsWith(QLatin1String("Test")) ? testImage : controlImage;
    const int runsBefore = m_board.firmwareLoader().completedRuns(board);

    auto dialog = openDialog();
    // The temporary byte array lives until the end of the whole statement, so the pointer stays
    // valid during the call.
    start(*dialog, slot.toLatin1().constData());
    QCOMPARE(fileBytes(staged()), expected);
    QTRY_VERIFY_WITH_TIMEOUT(logLines(*dialog).contains(QStringLiteral("Update completed!")), kRunMs);
    QCOMPARE(logLines(*dialog).value(0), startText);
    QCOMPARE(m_board.firmwareLoader().completedRuns(board), runsBefore + 1);
    // The board's copy is compared as well as the staged file, which covers the way over the link.
    QCOMPARE(m_board.firmwareLoader().image(board), expected);
}

void FirmwareUpdateTest::noStickFolderOrImageStagesNothing_data()
{
    QTest::addColumn<QString>("stickFile");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("shown");
    // Each row gets one step further than the one before: no stick, a stick without the Update
    // folder, a folder without an image, and a folder whose only image is for another board. The
    // last two end with the same text.
    QTest::newRow("no stick") << QString() << "on_pushButton_updateBin_clicked"
                              << QStringLiteral("未找到U盘，请确认U盘已插入并重试...");
    QTest::newRow("no Update folder") << "sda1/readme.txt"
                                      << "on_pushButton_updateBin_clicked" << QStringLiteral("未找到Update文件夹...");
    QTest::newRow("no image") << "sda1/Update/qzpack.tar"
                              << "on_pushButton_updateBin_clicked" << QStringLiteral("新程序未找到!");
    QTest::newRow("no temperature board image")
        << "sda1/Update/TestStm32_v3.bin"
        << "on_pushButton_updateBin_T_clicked" << QStringLiteral("新程序未找到!");
}

void FirmwareUpdateTest::noStickFolderOrImageStagesNothing()
{
    QFETCH(QString, stickFile);
    QFETCH(QString, slot);
    QFETCH(QString, shown);
    // The first row has no file, so nothing is created and the stick folder stays empty. In the
    // others the file is empty, because the search ends before its contents matter.
    if (!stickFile.isEmpty()) {
        const QString path = rooted(QStringLiteral("/run/media/") + stickFile);
        QDir().mkpath(QFileInfo(path).path());
        QFile(path).open(QIODevice::WriteOnly);
    }
    QDir().mkpath(QFileInfo(staged()).path());
    QFile old(staged());
    QVERIFY(old.open(QIODevice::WriteOnly));
    // A file staged earlier has to survive a search that finds nothing, so the folder may only be
    // cleared once there is an image to put in it.
    old.write("kept");
    old.close();

    auto dialog = openDialog();
    start(*dialog, slot.toLatin1().constData());
    QCOMPARE(logLines(*dialog).value(1), shown);
    QCOMPARE(logLines(*dialog).size(), 2);
    QCOMPARE(fileBytes(staged()), QByteArray("kept"));
    QVERIFY(!dialog->isActionRunning());
}

void FirmwareUpdateTest::startsWhileAnUpdateRunsChangeNothing()
{
    SimLoaderFaults faults;
    // The loader serves no page, which keeps the update open for as long as the test needs it.
    faults.stopAfterPages = 0;
    m_board.setFirmwareLoaderFaults(faults);
    const QByteArray first = imageBytes(600, 7);
    putOnStick(QStringLiteral("sda1"), QStringLiteral("TestStm32_a.bin"), first);
    auto dialog = openDialog();
    start(*dialog, "on_pushButton_updateBin_clicked");
    // The link takes the update over in its own thread, so the test waits until it reports the
    // update as running before it tries to disturb it.
    QTRY_VERIFY_WITH_TIMEOUT(g_pCanObject->isRomUpdating(), 10000);
    const QString logBefore = dialog->log()->toPlainText();

    // Another image on the stick now: no start may stage it while the board is being served.
    putOnStick(QStringLiteral("sda1"), QStringLiteral("TestStm32_0.bin"), imageBytes(600, 8));
    // The new file's name sorts ahead of the first one, so a start that searched the stick again
    // by name would stage different bytes. The second dialog tries all four slots and a direct
    // updatebinPro() call. Each has to return without a word in either log and without touching
    // the staged file.
    auto second = openDialog();
    for (const char *slot : {"on_pushButton_updateBin_Y_clicked", "on_pushButton_updateBin_X_clicked",
                             "on_pushButton_updateBin_T_clicked", "on_pushButton_updateBin_clicked"})
        start(*second, slot);
    second->updatebinPro(3);
    QVERIFY(second->log()->toPlainText().isEmpty());
    QCOMPARE(dialog->log()->toPlainText(), logBefore);
    QCOMPARE(fileBytes(staged()), first);
}

void FirmwareUpdateTest::twoSticksStageOneImage()
{
    // Plain byte order would put "B-stick" before "a-stick", so expecting the image of "a-stick"
    // fits a ranking of the sticks that ignores case.
    const QByteArray first = imageBytes(200, 1);
    putOnStick(QStringLiteral("a-stick"), QStringLiteral("fw.bin"), first);
    putOnStick(QStringLiteral("B-stick"), QStringLiteral("fw.bin"), imageBytes(200, 2));
    const int commandsBefore = commandsTo(m_board, CanObject::kTestBoard, boardcmd::CMD_UPDATE_ROM);

    auto dialog = openDialog();
    start(*dialog, "on_pushButton_updateBin_clicked");
    QCOMPARE(fileBytes(staged()), first);
    QTRY_VERIFY_WITH_TIMEOUT(logLines(*dialog).contains(QStringLiteral("Update completed!")), kRunMs);
    QCOMPARE(m_board.firmwareLoader().image(CanObject::kTestBoard), first);
    // One command, not two: the second stick must not start an update of its own after the first.
    QCOMPARE(commandsTo(m_board, CanObject::kTestBoard, boardcmd::CMD_UPDATE_ROM), commandsBefore + 1);
}

void FirmwareUpdateTest::aBoardThatStopsAskingEndsInTheLinksTimeOut()
{
    SimLoaderFaults faults;
    faults.stopAfterPages = 1;
    m_board.setFirmwareLoaderFaults(faults);
    // The 1500 bytes make three pages and the loader stops after one, so the log gets as far as
    // 1/3 and no further.
    putOnStick(QStringLiteral("sda1"), QStringLiteral("fw.bin"), imageBytes(1500, 4));
    auto dialog = openDialog();
    start(*dialog, "on_pushButton_updateBin_clicked");
    QTRY_VERIFY_WITH_TIMEOUT(logLines(*dialog).contains(QStringLiteral("Update BIN: 1/3")), kRunMs);
    QVERIFY(!dialog->button(QStringLiteral("pushButton_updateBin"))->isEnabled());

    // Replaces the real waiting time: the loader has stopped asking, and the ticks bring the link
    // to its time-out.
    endRunningUpdate();
    // The link gives up in its own thread and the dialog hears of it later, so the message has to
    // be waited for. Only then can the button be expected back.
    QTRY_VERIFY_WITH_TIMEOUT(
        logLines(*dialog).contains(QStringLiteral("The board stopped answering during the update.")), 10000);
    QVERIFY(!dialog->isActionRunning());
    QVERIFY(dialog->button(QStringLiteral("pushButton_updateBin"))->isEnabled());
    QVERIFY(!logLines(*dialog).contains(QStringLiteral("Update completed!")));
}

void FirmwareUpdateTest::failedInstallEndsTheDialogByItself_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("fault"); // of the board: "erase", "silent" (never takes over), "repeat" (page 1)
    QTest::addColumn<QString>("reason");
    const QString erase = QStringLiteral("The board could not erase its flash memory.");
    const QString noAnswer = QStringLiteral("The board did not answer the firmware update.");
    const QString repeats = QStringLiteral("The board kept asking for page 1 of the image.");
    QTest::newRow("level 0, the board refuses") << 0 << "erase" << erase;
    QTest::newRow("level 0, the board never answers") << 0 << "silent" << noAnswer;
    QTest::newRow("level 0, the board keeps asking for one page") << 0 << "repeat" << repeats;
    // Its buttons could close it, but the opener waits for it: it does not wait for a person.
    QTest::newRow("level 1, the board refuses") << 1 << "erase" << erase;
}

// The installs of a staged image (the customer update page's and the downloaded firmware's) run the dialog in
// its restart mode; whatever the board did, a failure ends it once its reason was shown, at every level.
void FirmwareUpdateTest::failedInstallEndsTheDialogByItself()
{
    QFETCH(int, level);
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    g_DataEngine.g_accessLevel = level;
    // The silent board is the one case that needs more than loader faults: the board as a whole
    // has to stop answering.
    const bool silent = fault == QLatin1String("silent");
    m_board.setFirmwareLoaderFaults(readertest::loaderFaults(fault));
    m_board.setSilent(silent);
    // Lets the board speak again however the function is left, also when a check fails and returns
    // early. The other tests use the same board.
    const auto speak = qScopeGuard([this] { m_board.setSilent(false); });
    QDir().mkpath(QFileInfo(staged()).path());
    QFile image(staged());
    // The image is written straight to the staging path, with no stick involved, because the
    // install under test starts from an image that is already staged. Its 900 bytes make two
    // pages.
    QVERIFY(image.open(QIODevice::WriteOnly));
    QCOMPARE(image.write(imageBytes(900, 5)), qint64(900));
    image.close();

    // The dialog is created inside runFirmwareInstall() and the test does not own it, so its
    // result and log are copied here while it reports that it has finished.
    QStringList shownLog;
    bool restartMode = false;
    int result = -1;
    // Has to be set up before the install starts, since that call returns only after the dialog
    // has ended. Only the silent case gets the short wait of 200 ms for the board to take over;
    // the others keep the normal one, because their board does answer.
    readertest::ModalWatcher<updateProgram> watcher(
        [&](updateProgram &dialog) {
            restartMode = dialog.mode() == updateProgram::Mode::Restart;
            readertest::shortenFirmwareWaits(dialog, silent ? 200 : updateProgram::kBoardTakeOverMs);
            connect(&dialog, &QDialog::finished, this, [&, dialog = &dialog](int code) {
                result = code;
                shownLog = logLines(*dialog);
            });
        },
        [](updateProgram &) { return false; }, nullptr, QString(), kRunMs);
    updateProgram::runFirmwareInstall();

    QVERIFY(watcher.seen());
    QVERIFY(restartMode);
    // The point of the test: the dialog ended without anyone pressing a button, also at level 1,
    // where the default mode would stay open.
    QVERIFY(watcher.closedItself());
    QCOMPARE(result, int(QDialog::Rejected));
    // Takes the page lines out and then cuts as many lines off the front of the log. What remains
    // must be the reason alone, which also proves that the page lines came first. In the "repeat"
    // case the reason counts pages from 0 and the log from 1, so "page 1" there is "2/2" here: one
    // first answer plus kRomMaxPageRepeats repeats.
    const QStringList progress = shownLog.filter(QRegularExpression(QStringLiteral("^Update BIN: \\d+/2$")));
    QCOMPARE(QStringList(shownLog.mid(progress.size())), QStringList{reason});
    // Each request for the page was answered until the link stopped asking for more.
    if (fault == QLatin1String("repeat"))
        QCOMPARE(progress.count(QStringLiteral("Update BIN: 2/2")), CanObject::kRomMaxPageRepeats + 1);
    // Nothing restarts for a failed update.
    QVERIFY(!platform::CommandRunner::recordedCalls().contains(QStringLiteral("reboot -f")));
    // The link has given up as well, so the next update can start, and the time-out loop in
    // cleanup() has nothing to do.
    QVERIFY(!g_pCanObject->isRomUpdating());
}

READER_TEST_MAIN(FirmwareUpdateTest)
#include "tst_firmwareupdate.moc"
