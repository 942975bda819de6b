/*
 * Builds the real main window over a simulated board and a temporary root, and checks what the
 * construction leaves behind: settings flags, database, account, firmware, board commands,
 * calibration record, timers and first page. Further tests press its buttons and call its slots.
 * The board link and the workers outlive the windows, while root and database connection last for
 * one test, so init puts the shared globals back and cleanup ends the work in the root before
 * removing it. Message boxes are answered by a hook: a test sets m_answer before the step that
 * asks and reads m_questions after it.
 */
#include "../../engineering/formtexts.h"
#include "calibrationbuilder.h"
#include "firmwarewaits.h"
#include "modalwatcher.h"
#include "queryrows.h"
#include "screengrab.h"
#include "simulatedboardlink.h"
#include "testfiles.h"
#include "threadspy.h"
#include "widgettest.h"

#include "app/lumoreader.h"
#include "app/lumoreaderform.h"
#include "app/networksetup.h"
#include "app/pemzopages.h"
#include "app/startup.h"
#include "basesettings/toolswidget.h"
#include "core/calibrationrecord.h"
#include "core/globals.h"
#include "core/languagepacks.h"
#include "core/packeddatetime.h"
#include "core/settingshelpers.h"
#include "core/textcodec.h"
#include "database/sqloperation.h"
#include "engineering/updateprogram.h"
#include "exportimport/importthread.h"
#include "platform/commandrunner.h"
#include "printing/printthread.h"
#include "testengine/runcontroller.h"
#include "widgets/ktpushbutton.h"
#include "widgets/kttoolbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <QtTest>
#include <algorithm>

#include <memory>

namespace {

// What a tool-bar button looks like after setToolButtonLook with `type`.
QString lookSheet(int type)
{
    // The expected look comes from the same function the window uses, applied to a spare button,
    // so the tests hold no copy of the style text.
    QToolButton reference;
    setToolButtonLook(&reference, QString(), type);
    return reference.styleSheet();
}

// Moves the recorded calls out in their order and leaves the spy empty.
QList<QList<QVariant>> takeAll(QSignalSpy &spy)
{
    QList<QList<QVariant>> calls;
    while (!spy.isEmpty())
        calls << spy.takeFirst();
    return calls;
}

// Has the shape in which a QSignalSpy records a PostMessage call, so that whole lists of calls can
// be compared at once.
QList<QVariant> message(int msg, int wparam, int lparam)
{
    return {msg, wparam, lparam};
}

// Start-up's dialog of a preset firmware: its waits after the board's install shortened, left to end by
// itself (rejected only when it has not after the deadline).
std::unique_ptr<readertest::ModalWatcher<updateProgram>> watchPresetFirmwareDialog()
{
    constexpr int kRunMs = 120000; // an update over the simulated board, on a loaded machine
    return std::make_unique<readertest::ModalWatcher<updateProgram>>(
        [](updateProgram &dialog) { readertest::shortenFirmwareWaits(dialog); }, [](updateProgram &) { return false; },
        nullptr, QString(), kRunMs);
}

QByteArray bytesOfSize(int size)
{
    QByteArray bytes(size, '\0');
    // The value wraps around in a byte: index 36 gives 252, index 37 gives 259, stored as 3. The
    // pattern repeats after 256 bytes, and two arrays of different size differ just in length,
    // which is enough to tell them apart.
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7);
    return bytes;
}

} // namespace

// The main window's construction: flags, database, workers, login, preset firmware, board messages,
// calibration record, timers; its status bar and base page switch; the restart loop around it.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void firstStartWritesUpdateFlagsAndKeepsDatabase();
    void updateOrResetFlagDeletesDatabase_data();
    void updateOrResetFlagDeletesDatabase();
    void failedOpeningAsksForFactoryReset_data();
    void failedOpeningAsksForFactoryReset();
    void confirmedResetRebuildsDatabaseAtNextStart();
    void heldBackUploadsAndPresetRecordsAreReleased();
    void defaultUserIsLoggedIn();
    void missingDefaultUserGivesEmptyAccount();
    void presetFirmwareBySize_data();
    void presetFirmwareBySize();
    void onlyFirstPresetFirmwareIsHandled();
    void startupCommandsArePostedToBoardLink();
    void windowTakesBoardRepliesFromLink();
    void defaultCalibrationRecordWhenNoneStored();
    void storedRecordOfCurrentItemAndBatchIsLoaded();
    void defaultCalibrationRecordLayout();
    void timersAndHandshakeStartAfterConstruction();
    void firstPageFollowsSetupWizard_data();
    void firstPageFollowsSetupWizard();
    void networkSetupRunsWithEachWindow();
    void restartLoopRebuildsWindowAndKeepsWorkers();
    void importWorkerOutlivesWindowsAndImportsAtStart();
    void sampleImportFromToolsPageShowsMissingStick();
    void languagePackImportAsksForRebootAndLoadsAtStart();
    void importMessagesAsTheUserSeesThem();

    void showTemperatureFollowsSwitchAndAccessLevel_data();
    void showTemperatureFollowsSwitchAndAccessLevel();
    void wifiStateSetsNetworkIcon_data();
    void wifiStateSetsNetworkIcon();
    void checkNetConnectPrefersWiredNetwork_data();
    void checkNetConnectPrefersWiredNetwork();
    void usbLabelAndHeaderFollowTheirSlots();
    void toolBarButtonsSwitchBasePages_data();
    void toolBarButtonsSwitchBasePages();
    void buttonOfCurrentPageDoesNothing();
    void leavingMulChannelOrAutoPageRestoresBatchButton_data();
    void leavingMulChannelOrAutoPageRestoresBatchButton();
    void baseToolBarStaysUnderTheCustomerPages_data();
    void baseToolBarStaysUnderTheCustomerPages();
    void updateButtonOnlyOnSmallDesktops_data();
    void updateButtonOnlyOnSmallDesktops();

private:
    // The tests build their window through this, apart from the restart loop, which needs the
    // construction inside its own callback.
    std::unique_ptr<LUMOReader> buildWindow();
    void waitForStartupImport(int item);

    // Opened once in initTestCase and closed in cleanupTestCase: windows come and go over the same
    // link, as they do in a program restart.
    readertest::SimulatedBoardLink m_link;
    // Made anew for each test, so a start finds no settings, database or firmware except what the
    // test puts there.
    std::unique_ptr<readertest::TestRoot> m_root;
    // One entry per box as "text|buttons|mode", in the order of appearance; an empty list proves
    // that nothing was asked.
    QStringList m_questions;
    // Given to each box until it is changed: 0 stands for Cancel, 1 for Ok.
    int m_answer = 0;
    // While set, each box is grabbed under this name and the texts it cuts are kept.
    QString m_grabName;
    QStringList m_cutTexts;
};

void MainWindowTest::initTestCase()
{
    // The settings' schedule of 250 tests (the window is built without the system initialisation): no
    // verification falls due, so the start-up check shows no prompt.
    g_DataEngine.data_testCountSet = 250;
    QCoreApplication::setOrganizationName("dovek");
    QCoreApplication::setApplicationName("lumoreader");

    // The board link the construction finds already made: the simulated board over a socketpair.
    QVERIFY(m_link.open());

    // Takes the user's place in the message boxes. The hook captures this object, so
    // cleanupTestCase has to remove it before the object goes.
    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_questions << QStringLiteral("%1|%2|%3").arg(box.text()).arg(box.buttons()).arg(box.mode());
        if (!m_grabName.isEmpty()) {
            // The hook receives the box as const, but measuring its texts and grabbing it need a
            // widget that may be changed.
            auto &shown = const_cast<MessageBoxDlg &>(box);
            m_cutTexts << readertest::textsThatDoNotFit(shown);
            // The box is already in the list here, so the number at the end of the name starts
            // with 1.
            saveScreenGrab(shown, m_grabName + QString::number(m_questions.size()));
        }
        return m_answer;
    });
}

// The globals outlive the windows, and the construction reads many of them: a value left by one
// test would change the next one's start. Tests that need another value set it after this and
// before they build the window.
void MainWindowTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    m_questions.clear();
    m_answer = 0;
    g_DataEngine.data_setupWizard = 0;
    g_DataEngine.data_tempCtrl = 1;
    g_DataEngine.g_accessLevel = 0;
    g_DataEngine.data_bUploadFailed = 0;
    g_DataEngine.data_loginSuccess = 0;
    g_DataEngine.g_brightnessLevel = 7;
    g_netOK = 0;
    // Removes a reader that an earlier test has set; such a reader reports a made-up link state.
    LUMOReader::setWifiLinkStateReader(nullptr);
    g_EntireParams.setItemID(0);
    // Clears the faults that the firmware size test sets, so that the board accepts an image
    // again.
    m_link.board.setFirmwareLoaderFaults(SimLoaderFaults());
}

void MainWindowTest::cleanup()
{
    // The network set-up task writes into the root: let it finish before the root goes.
    QThreadPool::globalInstance()->waitForDone();
    // The database file lies in the root, so its connection is closed before the root is removed.
    SqlOperation::closeDatabase();
    LUMOReader::setWifiLinkStateReader(nullptr);
    g_pCanObject->setRomUpdating(false); // a preset firmware may have started a board update
    // The tool bar test switches this on; the other tests expect the small window.
    g_bLargeScreen = false;
    m_root.reset();
}

void MainWindowTest::cleanupTestCase()
{
    // The link gets the window class's own shutdown function for the worker threads; afterwards
    // both global pointers must be null.
    m_link.close(LUMOReader::shutdownComThreads);
    QVERIFY(!g_pCanObject);
    QVERIFY(!g_pPrintThread);
    MessageBoxDlg::setAnswerHook(nullptr);
}

// The construction starts the network set-up on the global thread pool. Waiting for it here lets a
// test read the files and commands right away. The import worker is not part of the pool and may
// still be running on return.
std::unique_ptr<LUMOReader> MainWindowTest::buildWindow()
{
    auto window = std::make_unique<LUMOReader>();
    QThreadPool::globalInstance()->waitForDone();
    return window;
}

// The settings are read with -9 as fallback, a value the start does not write: 0 then proves that
// the key was written, and -9 that it is absent.
void MainWindowTest::firstStartWritesUpdateFlagsAndKeepsDatabase()
{
    // A device without a settings file.
    QVERIFY(SqlOperation::openDatabase());
    QVERIFY(SqlOperation::addTester("kept"));
    // Values other than 0 and empty show that the start clears the globals too, not just the
    // settings.
    g_DataEngine.data_localVersion = 5;
    g_DataEngine.data_localVersionNew = 6;
    g_DataEngine.data_savedChunkedPath = "/somewhere";

    auto window = buildWindow();

    QCOMPARE(readSettingInt("INIT/USBUPDATEFIRSTBOOT", -9), 0);
    QCOMPARE(readSettingInt("INIT_LOCAL_VERSION", -9), 0);
    QCOMPARE(readSettingInt("INIT_LOCAL_VERSION_NEW", -9), 0);
    QCOMPARE(readSettingString("INIT/CHUNKED_PATH"), QString());
    QCOMPARE(g_DataEngine.data_localVersion.load(), 0);
    QCOMPARE(g_DataEngine.data_localVersionNew.load(), 0);
    QVERIFY(g_DataEngine.data_savedChunkedPath.isEmpty());
    // The absent reset flag reads -1: the database stays and the flag is written 0.
    QCOMPARE(readSettingInt("INIT/RESET", -9), 0);
    // Still the fallback: a start without the update flag does not create it.
    QCOMPARE(readSettingInt("INIT/UPDATEFIRSTBOOT", -9), -9);
    QCOMPARE(readertest::queryRows("select tester from TesterTable1"), QStringList{"kept"});
    QVERIFY(m_questions.isEmpty());
}

void MainWindowTest::updateOrResetFlagDeletesDatabase_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("deleted");

    QTest::newRow("first start after a program update") << "INIT/UPDATEFIRSTBOOT" << 1 << true;
    QTest::newRow("reset request") << "INIT/RESET" << 1 << true;
    QTest::newRow("reset flag 0") << "INIT/RESET" << 0 << false;
    // The value 1 deletes the database. A 2 is set back to 0 like the others, but the data stays.
    QTest::newRow("update flag 2 only clears") << "INIT/UPDATEFIRSTBOOT" << 2 << false;
}

// Runs a start with one flag set over a database that holds a tester. The tester's presence
// afterwards tells whether the file was deleted, and the flag must read 0 in every case, or the
// next start would act on it again.
void MainWindowTest::updateOrResetFlagDeletesDatabase()
{
    QFETCH(QString, flag);
    QFETCH(int, value);
    QFETCH(bool, deleted);

    // The previous window's connection is still open when the flag is acted on.
    QVERIFY(SqlOperation::openDatabase());
    QVERIFY(SqlOperation::addTester("old data"));
    writeSettingInt(flag, value);
    // Both switches start at 0, so a 1 afterwards can come just from the start that deleted the
    // database.
    writeSettingInt("INIT/MicroSwitch", 0);
    writeSettingInt("INIT/MicroSwitch_2", 0);

    auto window = buildWindow();

    QCOMPARE(readertest::queryRows("select tester from TesterTable1"),
             deleted ? QStringList() : QStringList{"old data"});
    QCOMPARE(readSettingInt(flag, -9), 0);
    QCOMPARE(readSettingInt("INIT/MicroSwitch", -9), deleted ? 1 : 0);
    QCOMPARE(readSettingInt("INIT/MicroSwitch_2", -9), deleted ? 1 : 0);
    QVERIFY(m_questions.isEmpty());

    // The new file is the one the window works on, also after the next start.
    QVERIFY(SqlOperation::addTester("new data"));
    // Closing and opening again goes through the file on disk. Had the window kept working on the
    // deleted file, the new tester would be missing here.
    window.reset();
    SqlOperation::closeDatabase();
    QVERIFY(SqlOperation::openDatabase());
    QVERIFY(readertest::queryRows("select tester from TesterTable1").contains("new data"));
}

void MainWindowTest::failedOpeningAsksForFactoryReset_data()
{
    QTest::addColumn<int>("storedReset"); // -1: key absent
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("resetAfter");

    // Each flag state is tried with both answers: Ok leaves 1 for the next start to act on, Cancel
    // leaves 0, also where no flag was stored.
    QTest::newRow("flag 0, Cancel") << 0 << 0 << 0;
    QTest::newRow("flag 0, Ok") << 0 << 1 << 1;
    QTest::newRow("no flag, Cancel") << -1 << 0 << 0;
    // A confirmed reset survives though the key was absent when the start began.
    QTest::newRow("no flag, Ok") << -1 << 1 << 1;
}

void MainWindowTest::failedOpeningAsksForFactoryReset()
{
    QFETCH(int, storedReset);
    QFETCH(int, answer);
    QFETCH(int, resetAfter);

    // These 8192 equal bytes are no SQLite file, so the database cannot be opened.
    QVERIFY(readertest::writeFileBytes(m_root->file("project.db"), QByteArray(8192, char(0xA5))));
    // For the value -1 nothing is written, so the key really is absent.
    if (storedReset >= 0)
        writeSettingInt("INIT/RESET", storedReset);
    m_answer = answer;

    auto window = buildWindow();

    const QString question = QString::fromUtf8("数据存储异常，需恢复出厂，所有数据将丢失，是否继续？");
    QCOMPARE(m_questions,
             QStringList{
                 QStringLiteral("%1|%2|%3").arg(question).arg(MessageBoxDlg::OkCancel).arg(MessageBoxDlg::ModePlain)});
    QCOMPARE(readSettingInt("INIT/RESET", -9), resetAfter);
    // Start-up went on to the end.
    QVERIFY(window->mainTimer() && window->mainTimer()->isActive());
    // The account has the default name but the id 0, since no database could supply it.
    QCOMPARE(QString::fromLocal8Bit(g_curUser.Username), QStringLiteral("admin"));
    QCOMPARE(g_curUser.id, 0);
}

// The first window is destroyed before the second is built, as in a restart. The first one asks
// and stores the reset request; the second acts on it, so the number of questions stays 1.
void MainWindowTest::confirmedResetRebuildsDatabaseAtNextStart()
{
    QVERIFY(readertest::writeFileBytes(m_root->file("project.db"), QByteArray(8192, char(0xA5))));
    m_answer = 1;
    buildWindow().reset();
    QCOMPARE(m_questions.size(), 1);

    // The rebuilt window (restart) deletes the broken file and opens a new one without asking.
    auto window = buildWindow();
    QCOMPARE(m_questions.size(), 1);
    QCOMPARE(readSettingInt("INIT/RESET", -9), 0);
    QVERIFY(SqlOperation::addTester("works"));
    // An id above 0 shows that the account came from the new database; the failed opening gives 0.
    QVERIFY(g_curUser.id > 0);
}

// A start turns the upload mark -1 into 0 and leaves 201 as it is; the preset records are removed.
void MainWindowTest::heldBackUploadsAndPresetRecordsAreReleased()
{
    QVERIFY(SqlOperation::openDatabase());
    QVERIFY(SqlOperation::sqlQueryExec("insert into TestRecord(ItemID, Uploaded) values (1, -1)"));
    QVERIFY(SqlOperation::sqlQueryExec("insert into TestRecord(ItemID, Uploaded) values (2, 201)"));
    QVERIFY(SqlOperation::sqlQueryExec("insert into PresetRecord(Concentration) values (1.5)"));

    auto window = buildWindow();

    QCOMPARE(readertest::queryRows("select ItemID, Uploaded from TestRecord order by id"),
             (QStringList{"1|0", "2|201"}));
    QCOMPARE(readertest::queryRows("select count(*) from PresetRecord"), QStringList{"0"});
}

void MainWindowTest::defaultUserIsLoggedIn()
{
    QVERIFY(SqlOperation::openDatabase());
    UserInfo admin;
    QStringToLocal8Bit(QStringLiteral("admin"), admin.Username);
    QVERIFY(SqlOperation::selectUserByName(admin));
    // Sets all nine low bits, so that the ones the login takes away can be seen.
    admin.UserConfig = 0x1FF;
    QVERIFY(SqlOperation::updateUserConfig(admin));
    // Emptied so that the values checked below must come from the window's login.
    g_curUser = UserInfo();

    auto window = buildWindow();

    QCOMPARE(QString::fromLocal8Bit(g_curUser.Username), QStringLiteral("admin"));
    QCOMPARE(g_curUser.id, admin.id);
    QCOMPARE(g_curUser.Privilege, admin.Privilege);
    // The login clears three bits of the stored value: 0x01, 0x08 and 0x40 make 0x49, and 0x1FF
    // without them is 0x1B6.
    QCOMPARE(g_curUser.UserConfig, 0x1FFu & ~(0x01u | 0x08u | 0x40u));
}

// The values of a former user must not survive when the default user is missing: id, privilege and
// configuration become 0, while the name is still set.
void MainWindowTest::missingDefaultUserGivesEmptyAccount()
{
    QVERIFY(SqlOperation::openDatabase());
    QVERIFY(SqlOperation::sqlQueryExec("delete from user where Username='admin'"));
    // Leftovers of another account, none of them 0, so that a field the login skips is noticed.
    g_curUser.id = 99;
    g_curUser.Privilege = 3;
    g_curUser.UserConfig = 0xFFFF;

    auto window = buildWindow();

    QCOMPARE(QString::fromLocal8Bit(g_curUser.Username), QStringLiteral("admin"));
    QCOMPARE(g_curUser.id, 0);
    QCOMPARE(g_curUser.Privilege, 0);
    QCOMPARE(g_curUser.UserConfig, 0u);
}

// Both limits are tested from either side: sizes from 100 up to and including 59392 bytes are
// handed to the board.
void MainWindowTest::presetFirmwareBySize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("offered"); // handed to the board

    QTest::newRow("99 bytes") << 99 << false;
    QTest::newRow("100 bytes") << 100 << true;
    QTest::newRow("59392 bytes") << 59392 << true;
    QTest::newRow("59393 bytes") << 59393 << false;
}

// Follows one firmware file through a start. A file of unfit size is deleted without a dialog. A
// fitting one is copied to the update folder under a fixed name and offered to the board, which
// refuses it here, so it ends in the rejected folder.
void MainWindowTest::presetFirmwareBySize()
{
    QFETCH(int, size);
    QFETCH(bool, offered);

    const QString preset = m_root->file("/home/root/presetbin/board.bin");
    const QByteArray firmware = bytesOfSize(size);
    QVERIFY(readertest::writeFileBytes(preset, firmware));
    QVERIFY(readertest::writeFileBytes(m_root->file("/home/root/Update/old.bin"), "old"));
    QVERIFY(readertest::writeFileBytes(m_root->file("/home/root/Update/keep.txt"), "keep"));
    // Spy and dialog watcher have to exist before the window, because the commands are posted and
    // the dialog runs inside the construction.
    QSignalSpy posted(g_pCanObject, &CanObject::PostMessage);
    // The board refuses an image at once: the sizes are the window's to check, a whole transfer is the
    // start-up firmware test's.
    SimLoaderFaults refuse;
    refuse.eraseError = true;
    m_link.board.setFirmwareLoaderFaults(refuse);
    const auto dialog = watchPresetFirmwareDialog();

    auto window = buildWindow();

    // The update dialog ran for an offered file and ended by itself.
    QCOMPARE(dialog->seen(), offered);
    QCOMPARE(dialog->closedItself(), offered);
    // Deleted when refused for its size; set aside when the board refused it, never offered again.
    QVERIFY(!QFile::exists(preset));
    QCOMPARE(readertest::fileBytes(m_root->file("/home/root/presetbin/rejected/board.bin")),
             offered ? firmware : QByteArray("<missing>"));
    QCOMPARE(readertest::fileBytes(m_root->file("/home/root/Update/stm32.bin")),
             offered ? firmware : QByteArray("<missing>"));
    // Taking a new image clears the old .bin file from the update folder; files of another kind
    // stay. Without an offered image the folder is not touched.
    QCOMPARE(QFile::exists(m_root->file("/home/root/Update/old.bin")), !offered);
    QVERIFY(QFile::exists(m_root->file("/home/root/Update/keep.txt")));
    const QList<QList<QVariant>> calls = takeAll(posted);
    // The list is searched as well as its first entry compared, so a refused size must not post
    // the update at any point of the start.
    QCOMPARE(calls.contains(message(CanObject::kMsgUpdateRom, 0, 0)), offered);
    // The firmware update is posted before the start-up commands.
    QCOMPARE(calls.first(), offered ? message(CanObject::kMsgUpdateRom, 0, 0) : message(CanObject::kMsgStart, 0, 0));
}

// Two fitting files take two starts, in the order of their names. Their sizes, 200 and 300 bytes,
// tell which one is in the update folder. The board has no faults here, so a handled file is gone
// from the preset folder.
void MainWindowTest::onlyFirstPresetFirmwareIsHandled()
{
    QVERIFY(readertest::writeFileBytes(m_root->file("/home/root/presetbin/a.bin"), bytesOfSize(200)));
    QVERIFY(readertest::writeFileBytes(m_root->file("/home/root/presetbin/b.bin"), bytesOfSize(300)));

    auto dialog = watchPresetFirmwareDialog();
    buildWindow().reset();
    QVERIFY(dialog->closedItself());
    QVERIFY(!QFile::exists(m_root->file("/home/root/presetbin/a.bin")));
    QVERIFY(QFile::exists(m_root->file("/home/root/presetbin/b.bin")));
    QCOMPARE(readertest::fileBytes(m_root->file("/home/root/Update/stm32.bin")), bytesOfSize(200));

    // The other waits for the next start.
    dialog = watchPresetFirmwareDialog();
    buildWindow().reset();
    QVERIFY(dialog->closedItself());
    QVERIFY(!QFile::exists(m_root->file("/home/root/presetbin/b.bin")));
    QCOMPARE(readertest::fileBytes(m_root->file("/home/root/Update/stm32.bin")), bytesOfSize(300));
}

void MainWindowTest::startupCommandsArePostedToBoardLink()
{
    // Counters other than 0 show that the start sets them back for both boards.
    g_DataEngine.u16_MotordebugcountSend[0] = g_DataEngine.u16_MotordebugcountSend[1] = 7;
    g_DataEngine.u16_MotordebugcountRev[0] = g_DataEngine.u16_MotordebugcountRev[1] = 8;
    // Commands of earlier windows, and the link's own answers to their replies, may still be on their way to the
    // board: count from where they have all arrived.
    readertest::settleSimulatedBoard(m_link.board);
    // Commands received up to here belong to earlier windows and are skipped when the texts are
    // read below.
    const int before = m_link.board.receivedCommands().size();
    QSignalSpy posted(g_pCanObject, &CanObject::PostMessage);

    auto window = buildWindow();

    // The four calls are compared as a whole, so an extra command or another order fails.
    QCOMPARE(takeAll(posted),
             (QList<QList<QVariant>>{message(41, 0, 0), message(4, 1, 0), message(6, 0, 0), message(26, 2, 0)}));
    for (int board = 0; board < 2; ++board) {
        QCOMPARE(g_DataEngine.u16_MotordebugcountSend[board].load(), uint16_t(0));
        QCOMPARE(g_DataEngine.u16_MotordebugcountRev[board].load(), uint16_t(0));
    }

    // What reaches the boards, in order (board 0 test, 2 control): start to the test and the control
    // board, the test board's motor block 1, its consistency constants, the PID parameters. The link's own
    // request for the constants' part 2 follows the part 1 reply, among these or after them.
    QStringList arrived;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            arrived = readertest::receivedCommandTexts(m_link.board, before);
            // Waits for six texts, the link's own request among them. It may stand at any place,
            // so it is taken out before the other five are compared in order.
            return arrived.contains("0:6:1") && arrived.size() >= 6;
        }(),
        20000);
    arrived.removeOne("0:6:1");
    // Each text is board, command and first parameter: the call 4, 1, 0 arrives as "0:4:1". The
    // start command 41 is posted once but reaches the boards 0 and 2.
    QCOMPARE(arrived.mid(0, 5), (QStringList{"0:41:0", "2:41:0", "0:4:1", "0:6:0", "0:26:2"}));
}

void MainWindowTest::windowTakesBoardRepliesFromLink()
{
    auto window = buildWindow();
    // The board link's thread waits while the window takes a reply: after the card-read reply has come
    // back, the link has handed it over (no card in the slot: an empty reply).
    m_link.board.setCalibrationCard(QByteArray());
    // The link's reader thread emits: recorded in this thread, beside the reads below.
    readertest::ThreadSpy replies(g_pCanObject, &CanObject::postUiThreadMessage);
    emit g_pCanObject->PostMessage(boardcmd::CMD_READ_SD, 0, 0);
    // Start-up replies (states, parameters, temperature) travel the same signal; only the card read counts.
    const auto cardReads = [&replies] {
        int n = 0;
        for (const QList<QVariant> &reply : replies)
            n += reply.at(0).toInt() == int(boardcmd::CMD_READ_SD) ? 1 : 0;
        return n;
    };
    QTRY_COMPARE(cardReads(), 1);
}

// With no stored record for the current item, the window fills in the default one. The item is 0
// after init and 1 afterwards, so the record is really put in place.
void MainWindowTest::defaultCalibrationRecordWhenNoneStored()
{
    auto window = buildWindow();

    const CalibrationRecord record = g_EntireParams.record();
    QCOMPARE(record.version(), calrecord::kLayout0508);
    QCOMPARE(record.itemID(), 1);
    QCOMPARE(record.batchDay(), 1);
    QCOMPARE(record.incubationTime(), 5);
    QCOMPARE(record.ctPos(0), 100);
    QCOMPARE(record.ctPos(1), 200);
    QVERIFY(record.countsFit());
    // The three global records must hold the same bytes after a start.
    QCOMPARE(g_EntireParamsOut.toByteArray(), g_EntireParams.toByteArray());
    QCOMPARE(g_EntireParamsTemp.toByteArray(), g_EntireParams.toByteArray());
}

// Stores two batches of item 23 that differ in the day alone, 9 and 10, and makes the first the
// current one. The loaded bytes must equal that batch, so a search by item without the day would
// be caught when it finds the other.
void MainWindowTest::storedRecordOfCurrentItemAndBatchIsLoaded()
{
    QVERIFY(SqlOperation::openDatabase());
    CalibrationStructHelper stored;
    QVERIFY(stored.setCalibrationStruct(readertest::CalibrationBuilder::typical(calrecord::kLayout0508)
                                            .item(23)
                                            .batch(9, 25, 4)
                                            .quantitative(2) // two batches of the item are kept
                                            .sampleType(0, 41, QStringLiteral("Raw milk"))
                                            .bytes(),
                                        true));
    QVERIFY(SqlOperation::addCaliData(stored, 0));
    // Another batch of the item is not the current one.
    CalibrationStructHelper other;
    QVERIFY(other.setCalibrationStruct(readertest::CalibrationBuilder::typical(calrecord::kLayout0508)
                                           .item(23)
                                           .batch(10, 25, 4)
                                           .quantitative(2)
                                           .bytes(),
                                       true));
    QVERIFY(SqlOperation::addCaliData(other, 0));
    // Closed so that the window opens the database itself, as at a real start.
    SqlOperation::closeDatabase();
    {
        // The lock ends with this block. Held any longer, it would stop the construction when it
        // enters the record's sample types in the map.
        QMutexLocker lock(&g_DataEngine.data_sampleTypeMapMutex);
        // Emptied so that the name found for type 41 below can come just from the loaded record.
        g_DataEngine.data_sampleTypeMap.clear();
    }
    // The current item and batch as start-up read them from the settings.
    g_EntireParams.setItemID(23);
    g_EntireParams.setBatchDay(9);
    g_EntireParams.setBatchYear(25);
    g_EntireParams.setBatchMonth(4);

    auto window = buildWindow();

    QCOMPARE(g_EntireParams.toByteArray(), stored.toByteArray());
    QCOMPARE(g_EntireParamsOut.toByteArray(), stored.toByteArray());
    QCOMPARE(g_EntireParamsTemp.toByteArray(), stored.toByteArray());
    // Declared after the window, so the lock is released before the window is destroyed.
    QMutexLocker lock(&g_DataEngine.data_sampleTypeMapMutex);
    QCOMPARE(g_DataEngine.data_sampleTypeMap.value(41), QStringLiteral("Raw milk"));
}

// Reads the default record field by field at fixed offsets, then makes sure that the rest is 0.
// The time is passed in, which makes the expected bytes the same on each run.
void MainWindowTest::defaultCalibrationRecordLayout()
{
    const QDateTime now(QDate(2025, 3, 5), QTime(8, 25, 6));
    const QByteArray bytes = LUMOReader::defaultCalibrationRecord(now);
    QCOMPARE(bytes.size(), kCalibrationRecordSize);
    CalibrationRecord::Bytes raw{};
    std::copy(bytes.cbegin(), bytes.cend(), raw.begin());
    const CalibrationRecord record = CalibrationRecord::fromBytesUnchecked(raw);

    QCOMPARE(bytes.left(4), QByteArray("QZ\x08\x05", 4));
    QCOMPARE(record.f32(8), 100.0f);
    QCOMPARE(record.f32(16), 1.0f);
    QCOMPARE(record.u8(91), uint8_t(1));
    QCOMPARE(record.gbk(1624, 15), QString::fromUtf8("阴性"));
    QCOMPARE(record.gbk(1639, 15), QString::fromUtf8("阴性"));
    QCOMPARE(record.gbk(1654, 15), QString::fromUtf8("阳性"));
    // The names lie 15 bytes apart from offset 1624: the first three are checked above, and slots
    // 3 to 6, from 1669 on, must be empty.
    for (int i = 3; i < 7; ++i)
        QCOMPARE(record.gbk(1624 + 15 * i, 15), QString());
    QCOMPARE(record.u8(1885), uint8_t(1));
    QCOMPARE(record.u8(1892), uint8_t(1));
    QCOMPARE(record.u16(1900), uint16_t(5));
    QCOMPARE(record.u8(1932), uint8_t(1));
    QCOMPARE(record.u8(1933), uint8_t(1));
    // The stored date is two years after the time passed in: 2025-03-05 becomes 2027-03-05 with
    // the same time of day.
    QCOMPARE(uint32_t(record.i32(1952)), packDateTime(QDateTime(QDate(2027, 3, 5), QTime(8, 25, 6))));
    for (int offset : {1956, 1996, 2196, 2260})
        QCOMPARE(record.f32(offset), 1.0f);
    QCOMPARE(record.u8(2320), uint8_t(2));
    QCOMPARE(record.u16(3696), uint16_t(100));
    QCOMPARE(record.u16(3698), uint16_t(200));
    QCOMPARE(record.utf8(3995, 30), QStringLiteral("test"));
    QCOMPARE(record.u8(4080), uint8_t(255)); // the UTF-8 name mark
    QCOMPARE(record.cardName(), QStringLiteral("test"));
    QCOMPARE(record.i32(calrecord::kChecksumOffset), 0);

    // Every byte not listed is 0.
    QSet<int> listed;
    // Pairs of offset and length. Some cover several fields: 105 bytes are the seven names of 15,
    // and the 4 bytes at 3696 are two 16-bit values. A field added to the default record needs an
    // entry here besides its own check above.
    const QList<QPair<int, int>> fields = {{0, 4},    {8, 4},    {16, 4},   {91, 1},   {1624, 105}, {1885, 1},
                                           {1892, 1}, {1900, 2}, {1932, 2}, {1952, 4}, {1956, 4},   {1996, 4},
                                           {2196, 4}, {2260, 4}, {2320, 1}, {3696, 4}, {3995, 30},  {4080, 1}};
    for (const auto &field : fields) {
        for (int i = 0; i < field.second; ++i)
            listed.insert(field.first + i);
    }
    for (int i = 0; i < kCalibrationRecordSize; ++i) {
        if (!listed.contains(i) && bytes[i] != '\0')
            QFAIL(qPrintable(QStringLiteral("byte %1 is not 0").arg(i)));
    }
}

// Nothing runs the event loop between the construction and these checks, so the single-shot timer
// has not fired yet and the counts still have their first values.
void MainWindowTest::timersAndHandshakeStartAfterConstruction()
{
    auto window = buildWindow();

    QVERIFY(window->mainTimer());
    QVERIFY(window->mainTimer()->isActive());
    QCOMPARE(window->mainTimer()->interval(), 100);
    QVERIFY(!window->mainTimer()->isSingleShot());
    QVERIFY(window->qcCheckTimer());
    QVERIFY(window->qcCheckTimer()->isActive());
    QCOMPARE(window->qcCheckTimer()->interval(), 1200);
    QVERIFY(window->qcCheckTimer()->isSingleShot());
    QCOMPARE(window->handshakeStep(), RunController::kHandshakePolling);
    QCOMPARE(window->handshakeTicks(), 0);
    QCOMPARE(window->startupState(), 0);
    QVERIFY(window->silentNoCard());
    // The global pointer follows the window: set while it lives, null once it is destroyed, as
    // checked at the end.
    QCOMPARE(g_pMainWidget, window.get());
    QVERIFY(window->isVisible());
    QVERIFY(window->form()->widget_reboot->isHidden());
    // The offscreen desktop is 800 x 600: no update button.
    QVERIFY(!window->updateButton());
    window.reset();
    QVERIFY(!g_pMainWidget);
}

void MainWindowTest::firstPageFollowsSetupWizard_data()
{
    QTest::addColumn<int>("setupWizard");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("screen");

    QTest::newRow("home") << 0 << int(PEMZO_INTERFACE_HOME) << "homePageWgt";
    QTest::newRow("setup wizard: language") << 1 << int(PEMZO_INTERFACE_SELECT_LANGUAGE) << "selectLanguageWgt";
}

// Checks the page shown first and the mapping from page ids to places in the two stacks. The
// customer pages carry their id as a property, which allows comparing what is shown with what was
// asked for.
void MainWindowTest::firstPageFollowsSetupWizard()
{
    QFETCH(int, setupWizard);
    QFETCH(int, page);
    QFETCH(QString, screen);
    g_DataEngine.data_setupWizard = uint8_t(setupWizard);

    auto window = buildWindow();

    QCOMPARE(window->prePage(), 0);
    QCOMPARE(window->curPage(), page);
    QStackedWidget *pages = window->form()->stackedWidget_2;
    QCOMPARE(pages->count(), kPemzoScreenCount);
    QCOMPARE(pages->currentWidget()->objectName(), screen);
    QCOMPARE(pages->currentWidget()->property("pageId").toInt(), page);
    // QStackedWidget gives -1 when it has no current page.
    QCOMPARE(window->form()->stackedWidget->currentIndex(), -1);
    // Goes from id to page and from id to index and back to the page; both ways must lead to the
    // same widget.
    for (int id = kPemzoFirstPage; id <= PEMZO_INTERFACE_INCUBATION_SLEEP; ++id) {
        QCOMPARE(window->pemzoPage(id)->property("pageId").toInt(), id);
        QCOMPARE(pages->widget(window->pemzoPageIndex(id)), window->pemzoPage(id));
    }
    // Two ids share one page, so an index does not lead back to a single id.
    QCOMPARE(window->pemzoPageIndex(PEMZO_INTERFACE_READ_ONLY_OPTION),
             window->pemzoPageIndex(PEMZO_INTERFACE_SETUP_OPTIONS));
    // The base pages lie in the order of their ids, so the index is the distance from the first:
    // the single test gives 0, the next id 1.
    for (int id = LUMOReader::kPageSingleTest; id <= LUMOReader::kPageSettings; ++id)
        QCOMPARE(window->basePageIndex(id), id - LUMOReader::kPageSingleTest);
    // This page lies outside the row above and is mapped to index 0 too.
    QCOMPARE(window->basePageIndex(LUMOReader::kPageMulChannel), 0);
}

void MainWindowTest::networkSetupRunsWithEachWindow()
{
    // This value must not survive: after the starts both the global and the backlight file read 7.
    g_DataEngine.g_brightnessLevel = 12;
    writeSettingInt("INIT/LOCALIPDHCP", 0);
    writeSettingString("INIT/LOCALIPADDRESS", "192.168.9.20");
    writeSettingString("INIT/LOCALIPMASK", "255.255.255.0");
    writeSettingString("INIT/LOCALIPGATEWAY", "192.168.9.1");
    // Forgets the commands of earlier windows, so that the count below covers these three alone.
    platform::CommandRunner::clearRecordedCalls();

    buildWindow().reset();
    buildWindow().reset();
    buildWindow().reset();

    QCOMPARE(g_DataEngine.g_brightnessLevel, 7);
    QCOMPARE(readertest::fileBytes(m_root->file(kBacklightFile)), QByteArray("7\n"));
    QCOMPARE(readertest::fileBytes(m_root->file(kResolverFile)), QByteArray("nameserver 8.8.8.8\n"));
    // Three windows give three route commands: the set-up belongs to the window and does not run
    // just once per process.
    QCOMPARE(platform::CommandRunner::recordedCalls().count("route add default gw 192.168.9.1"), 3);
}

// Runs the real loop with two callbacks: one builds a window, the other runs the event loop and
// returns its exit code. The first round ends by the update button, which makes the loop build
// again; the second ends with 0, which the loop returns. Link and print worker must be the same
// objects afterwards.
void MainWindowTest::restartLoopRebuildsWindowAndKeepsWorkers()
{
    QSignalSpy posted(g_pCanObject, &CanObject::PostMessage);
    CanObject *const link = g_pCanObject;
    int built = 0;
    int loops = 0;
    PrintThread *printer = nullptr;
    // The update button runs the update dialog before it asks for the new window.
    readertest::ModalWatcher<updateProgram> updateDialog([](updateProgram &) {});

    const int code = runRestartLoop(
        [&] {
            ++built;
            auto window = std::make_unique<LUMOReader>();
            // Remembered from the first window, to be compared after the second.
            if (!printer)
                printer = g_pPrintThread;
            return window;
        },
        [&] {
            ++loops;
            // The first window's update button asks for a new window; the second ends the process.
            if (loops == 1)
                QTimer::singleShot(0, g_pMainWidget, &LUMOReader::onBtnUpdate);
            else
                QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            return QCoreApplication::exec();
        });
    QThreadPool::globalInstance()->waitForDone();

    QVERIFY(updateDialog.seen());
    QCOMPARE(code, 0);
    QCOMPARE(built, 2);
    QVERIFY(!g_pMainWidget);
    QCOMPARE(g_pCanObject, link);
    QCOMPARE(g_pPrintThread, printer);
    QVERIFY(printer);
    const QList<QList<QVariant>> calls = takeAll(posted);
    // Two start commands, one per window, over a link that was made once.
    QCOMPARE(calls.count(message(41, 0, 0)), 2);
}

// QObject::receivers is protected; a member pointer taken in a derived class may be called on any object.
struct ReceiverCount : QObject
{
    static int of(const QObject *sender, const char *signal)
    {
        // The member belongs to QObject, so the pointer has QObject's type although it is named
        // through this struct; that is why it can be applied to a sender of another class.
        const auto receivers = &ReceiverCount::receivers;
        return (sender->*receivers)(signal);
    }
};

// Builds three windows in turn over the same import worker, with a stick that holds one item file.
// Each window must connect itself once, lose its connections when it is destroyed, and receive the
// item from its own start-up import.
void MainWindowTest::importWorkerOutlivesWindowsAndImportsAtStart()
{
    const QString stick = m_root->file(QStringLiteral("/run/media/sda1/Update/project"));
    QVERIFY(QDir().mkpath(stick));
    QFile file(stick + QStringLiteral("/a.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is four leading bytes followed by the calibration record of item 77.
    file.write(QByteArray("\xCD\xAB\x00\x00", 4) +
               readertest::CalibrationBuilder::typical(calrecord::kLayout0508).item(77).quantitative(2).bytes());
    file.close();

    importThread *worker = nullptr;
    for (int round = 0; round < 3; ++round) {
        auto window = buildWindow();
        if (!worker)
            worker = g_pImportThread;
        QVERIFY(worker);
        QCOMPARE(g_pImportThread, worker);
        // The numbers stay the same in each round. Connections left by a destroyed window would
        // make them grow to 2 and 3.
        QCOMPARE(ReceiverCount::of(worker, SIGNAL(hasUsbDevice(bool))), 1);
        QCOMPARE(ReceiverCount::of(worker, SIGNAL(importDone(int))), 1);
        QCOMPARE(ReceiverCount::of(worker, SIGNAL(errorMsg(int, QString))), 1);
        QCOMPARE(ReceiverCount::of(worker, SIGNAL(revImportItemInfo(itemListInfo_pemzo))), 2);
        // The start-up import reaches the item choice of this window.
        g_DataEngine.data_pemzo_itemList.clear();
        // The list was emptied just before, so item 77 from an earlier round cannot end this wait.
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(g_DataEngine.data_pemzo_itemList.cbegin(),
                                             g_DataEngine.data_pemzo_itemList.cend(),
                                             [](const itemListInfo_pemzo &item) { return item.itemID == 77; }),
                                 10000);
        // The next window posts its import during construction, and a busy worker drops a request.
        QTRY_VERIFY_WITH_TIMEOUT(!worker->isBusy(), 10000);
    }
}

// The window's start-up item import has ended (a stick's item `item` arrived and the worker is idle again),
// so a request posted next is not dropped; the stick is gone afterwards.
void MainWindowTest::waitForStartupImport(int item)
{
    // The checks below are macros that return from this function alone: after a failure the test
    // is marked as failed, but the calling test goes on.
    const QString stick = m_root->file(QStringLiteral("/run/media/sda1"));
    QVERIFY(QDir().mkpath(stick + QStringLiteral("/Update/project")));
    QFile file(stick + QStringLiteral("/Update/project/a.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\xCD\xAB\x00\x00", 4) +
               readertest::CalibrationBuilder::typical(calrecord::kLayout0508).item(item).quantitative(2).bytes());
    file.close();
    // Emptied so that the wait below ends with the item from this stick and not with an older
    // entry.
    g_DataEngine.data_pemzo_itemList.clear();
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(g_DataEngine.data_pemzo_itemList.cbegin(),
                                         g_DataEngine.data_pemzo_itemList.cend(),
                                         [item](const itemListInfo_pemzo &entry) { return entry.itemID == item; }),
                             10000);
    QTRY_VERIFY_WITH_TIMEOUT(!g_pImportThread->isBusy(), 10000);
    // The callers need the stick gone: one expects the message about a missing disk, the other
    // lays out a stick with just a language folder.
    QVERIFY(QDir(stick).removeRecursively());
}

// The button belongs to a separate tools page, while the answer shows up in a box: the request
// goes to the worker, and its message comes back to the window, so both must exist.
void MainWindowTest::sampleImportFromToolsPageShowsMissingStick()
{
    auto window = buildWindow();
    waitForStartupImport(78);
    ToolsWidget tools;
    tools.button(QStringLiteral("pushButton_importSampleInfo"))->click();
    // In the box of the import's messages, which scrolls a report longer than the screen.
    QTRY_COMPARE_WITH_TIMEOUT(
        m_questions, QStringList{QString::fromUtf8("未找到U盘|1024|%1").arg(MessageBoxDlg::ModeReport)}, 10000);
}

// Follows a language pack from the stick to the translated text. The import ends with a question,
// the answer Ok runs the reboot command, and loading English afterwards must find the imported
// file.
void MainWindowTest::languagePackImportAsksForRebootAndLoadsAtStart()
{
    auto window = buildWindow();
    waitForStartupImport(79);
    const QString lang = m_root->file(QStringLiteral("/run/media/sda1/Update/lang"));
    QVERIFY(QDir().mkpath(lang));
    // The name is in capitals on the stick; the end of the test expects the installed file in
    // small letters.
    QVERIFY(QFile::copy(QStringLiteral(LANGUAGE_PACK_QM), lang + QStringLiteral("/LUMO_EN.QM")));
    platform::CommandRunner::clearRecordedCalls();
    // Ok, so that the reboot command is run; it is recorded by the command runner and read back
    // below.
    m_answer = 1;

    g_pImportThread->postThreadMessage(importThread::CMD_IMPORT_LANGUAGE);

    const QString question =
        QStringLiteral("Language successfully imported, please reboot to complete the update!|%1|-1")
            .arg(MessageBoxDlg::OkCancel);
    QTRY_COMPARE_WITH_TIMEOUT(m_questions, QStringList{question}, 10000);
    QCOMPARE(platform::CommandRunner::recordedCalls(), QStringList{QStringLiteral("reboot")});

    // What start-up loads for English is the imported pack.
    QTranslator translator;
    // An empty folder in place of the program's own, so the text cannot come from a pack lying
    // there.
    QTemporaryDir applicationDir;
    installLanguage(translator, 1, applicationDir.path());
    // The pack translates this sentence to a different one, so the result shows that the pack is
    // in use and not the source text.
    QCOMPARE(QCoreApplication::translate("LUMOReader", "Language successfully imported, please reboot to complete "
                                                       "the update!"),
             QStringLiteral("Pack imported: reboot now?"));
    // Taken out again before further checks, as it would change the texts of later boxes.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(QFileInfo::exists(translationDirectory() + QStringLiteral("/lumo_en.qm")));
}

// Sends the worker's signals from the test itself, so that the window shows its messages without a
// real import. This is done with the Chinese and the source texts, and each box is grabbed and
// measured by the answer hook.
void MainWindowTest::importMessagesAsTheUserSeesThem()
{
    const QString question = QStringLiteral("Language successfully imported, please reboot to complete the update!");
    readertest::EnglishTexts chinese({{question, QString::fromUtf8("语言包导入成功，请重启以完成更新！")}});
    auto window = buildWindow();
    for (const bool inChinese : {true, false}) {
        readertest::ScopedTranslator translator(chinese, inChinese);
        m_questions.clear();
        // From here on the hook keeps a picture of each box and collects texts that do not fit.
        m_grabName = QStringLiteral("import-message-%1-").arg(inChinese ? "zh" : "en");
        emit g_pImportThread->errorMsg(0, QString::fromUtf8("未找到U盘"));
        emit g_pImportThread->errorMsg(0, QString::fromUtf8("未找到/Update/sampleinfo.xls"));
        QTRY_COMPARE_WITH_TIMEOUT(m_questions.size(), 2, 10000);
        // Sent after both error boxes have been seen, so that the question is the last entry. The
        // answer is still 0, Cancel.
        emit g_pImportThread->importDone(importThread::CMD_IMPORT_LANGUAGE);
        QTRY_COMPARE_WITH_TIMEOUT(m_questions.size(), 3, 10000);
        QVERIFY(m_questions.last().startsWith(inChinese ? QString::fromUtf8("语言包") : question));
    }
    // Switches the grabbing off for the tests that follow.
    m_grabName.clear();
    // Compared with an empty list so that a failure prints the text that is cut.
    QCOMPARE(m_cutTexts, QStringList());
}

// Status bar

void MainWindowTest::showTemperatureFollowsSwitchAndAccessLevel_data()
{
    QTest::addColumn<bool>("show");
    QTest::addColumn<int>("accessLevel");
    QTest::addColumn<bool>("curveButton");

    // The curve button depends on the access level alone, from 1 upwards; the labels depend on the
    // switch alone.
    QTest::newRow("shown, user") << true << 0 << false;
    QTest::newRow("shown, administrator") << true << 1 << true;
    QTest::newRow("hidden, user") << false << 0 << false;
    QTest::newRow("hidden, factory") << false << 2 << true;
}

void MainWindowTest::showTemperatureFollowsSwitchAndAccessLevel()
{
    QFETCH(bool, show);
    QFETCH(int, accessLevel);
    QFETCH(bool, curveButton);
    auto window = buildWindow();
    LUMOReaderForm *ui = window->form();
    // Label and global start with a real value, so that hiding must replace both: the text by
    // dashes and the temperature by 0.
    ui->label_tem1->setText("37.5°C");
    g_DataEngine.data_curTemperature = 37.5f;
    g_DataEngine.g_accessLevel = accessLevel;

    window->showTemperature(show);

    QCOMPARE(ui->label_tem1->isVisibleTo(window.get()), show);
    QCOMPARE(ui->label_tem2->isVisibleTo(window.get()), show);
    QCOMPARE(ui->pushButton_temp->isVisibleTo(window.get()), curveButton);
    QCOMPARE(ui->label_tem1->text(), show ? QString("37.5°C") : QString("- -°C"));
    QCOMPARE(g_DataEngine.data_curTemperature, show ? 37.5f : 0.0f);
}

void MainWindowTest::wifiStateSetsNetworkIcon_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("wired");
    QTest::addColumn<bool>("uploadFailed");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<int>("connected");

    const QString wifi = "border-image: url(:/res/wifi.png);";
    const QString error = "border-image: url(:/res/net Error.png);";
    // A marker that no icon uses: if it is still there afterwards, the Wi-Fi update did not touch
    // the label.
    const QString untouched = "untouched";
    // A lower number is the better signal: 99 still counts as connected, 100 does not. Any of
    // these values is ignored when the flag is 1.
    QTest::newRow("strong signal") << 0 << 40 << false << false << wifi << false << 1;
    QTest::newRow("weakest usable signal") << 0 << 99 << false << false << wifi << false << 1;
    QTest::newRow("signal 100") << 0 << 100 << false << false << error << false << 0;
    QTest::newRow("flag: no network") << 1 << 40 << false << false << error << false << 0;
    QTest::newRow("failed upload while signed in") << 0 << 60 << false << true << wifi << true << 1;
    // With a cable the Wi-Fi state is still stored, but the icon is left alone.
    QTest::newRow("wired network owns the icon") << 0 << 40 << true << false << untouched << false << 1;
    QTest::newRow("wired network, no Wi-Fi") << 1 << 40 << true << true << untouched << false << 0;
}

void MainWindowTest::wifiStateSetsNetworkIcon()
{
    QFETCH(int, flag);
    QFETCH(int, signal);
    QFETCH(bool, wired);
    QFETCH(bool, uploadFailed);
    QFETCH(QString, icon);
    QFETCH(bool, mark);
    QFETCH(int, connected);
    auto window = buildWindow();
    LUMOReaderForm *ui = window->form();
    // Set after the construction, which may have given the label an icon of its own.
    ui->label_wifiSignal->setStyleSheet("untouched");
    // The link state comes from this function instead of the system; cleanup removes it again.
    LUMOReader::setWifiLinkStateReader([signal] { return LUMOReader::WifiLinkState{true, signal}; });
    g_netOK = wired ? 1 : 0;
    g_DataEngine.data_bUploadFailed = uploadFailed ? 1 : 0;
    g_DataEngine.data_loginSuccess = 1;

    window->updateWifiState(flag);

    QCOMPARE(ui->label_wifiSignal->styleSheet(), icon);
    QCOMPARE(ui->label_unConnect_wifi->isVisibleTo(window.get()), mark);
    QCOMPARE(int(g_DataEngine.data_bWifiConnected), connected);
    // The error icon also forgets a failed upload.
    if (icon.contains("net Error"))
        QCOMPARE(int(g_DataEngine.data_bUploadFailed), 0);
}

void MainWindowTest::checkNetConnectPrefersWiredNetwork_data()
{
    QTest::addColumn<bool>("wired");
    QTest::addColumn<bool>("joined");
    QTest::addColumn<QString>("icon");

    // Cable and Wi-Fi are both present in the first case, and the cable's icon wins.
    QTest::newRow("wired") << true << true << "border-image: url(:/res/Wiredconnection1.png);";
    QTest::newRow("Wi-Fi") << false << true << "border-image: url(:/res/wifi.png);";
    QTest::newRow("none") << false << false << "border-image: url(:/res/net Error.png);";
}

void MainWindowTest::checkNetConnectPrefersWiredNetwork()
{
    QFETCH(bool, wired);
    QFETCH(bool, joined);
    QFETCH(QString, icon);
    auto window = buildWindow();
    LUMOReader::setWifiLinkStateReader([joined] { return LUMOReader::WifiLinkState{joined, 50}; });
    g_netOK = wired ? 1 : 0;
    g_DataEngine.data_bUploadFailed = 1;
    g_DataEngine.data_loginSuccess = 1;

    window->on_checkNetConnect();

    QCOMPARE(window->form()->label_wifiSignal->styleSheet(), icon);
    // The failed-upload mark follows the Wi-Fi link even when the icon is the cable's; without any
    // network it is hidden, though the upload failed.
    QCOMPARE(window->form()->label_unConnect_wifi->isVisibleTo(window.get()), joined);
}

void MainWindowTest::usbLabelAndHeaderFollowTheirSlots()
{
    auto window = buildWindow();
    LUMOReaderForm *ui = window->form();
    QVERIFY(ui->label_usb->isHidden());
    QVERIFY(ui->label_unConnect->isHidden());

    window->on_hasUDisk(true);
    QVERIFY(ui->label_usb->isVisibleTo(window.get()));
    window->on_hasUDisk(false);
    QVERIFY(!ui->label_usb->isVisibleTo(window.get()));

    // True hides here, the other way round from the USB slot above, where true shows.
    window->onHideNetStateLogo(true);
    QVERIFY(ui->widget->isHidden());
    window->onHideNetStateLogo(false);
    QVERIFY(!ui->widget->isHidden());
}

// Base page switch

void MainWindowTest::toolBarButtonsSwitchBasePages_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");
    // The signal is kept as text, so that one test body can spy on a different signal for each
    // button.
    QTest::addColumn<QByteArray>("signal");

    QTest::newRow("batch test") << "pushButton_batchTest" << 3 << QByteArray(SIGNAL(showBatchTestWidget()));
    QTest::newRow("item manager") << "pushButton_itemManager" << 4 << QByteArray(SIGNAL(showTestItemsWidget()));
    QTest::newRow("history") << "pushButton_history" << 5 << QByteArray(SIGNAL(showHistoryWidget()));
    QTest::newRow("settings") << "pushButton_settings" << 6 << QByteArray(SIGNAL(showSettingsWidget()));
}

void MainWindowTest::toolBarButtonsSwitchBasePages()
{
    QFETCH(QString, button);
    QFETCH(int, page);
    QFETCH(QByteArray, signal);
    g_DataEngine.data_setupWizard = 1; // first page 2: the single-test page of the base stack
    auto window = buildWindow();
    LUMOReaderForm *ui = window->form();
    QCOMPARE(window->curPage(), 2);
    QCOMPARE(ui->pushButton_singleTest->styleSheet(), lookSheet(ToolButtonBlue));
    auto *target = window->findChild<QToolButton *>(button);
    QVERIFY(target);
    QCOMPARE(target->styleSheet(), lookSheet(ToolButtonDark));
    // Created after the window, so that signals sent during construction do not count.
    QSignalSpy shown(window.get(), signal.constData());

    QTest::mouseClick(target, Qt::LeftButton);

    QCOMPARE(window->prePage(), 2);
    QCOMPARE(window->curPage(), page);
    QCOMPARE(shown.size(), 1);
    // Exactly one button is blue at a time: the new page's button turns blue and the one left
    // turns dark.
    QCOMPARE(target->styleSheet(), lookSheet(ToolButtonBlue));
    QCOMPARE(ui->pushButton_singleTest->styleSheet(), lookSheet(ToolButtonDark));

    // And back.
    QSignalSpy singleShown(window.get(), &LUMOReader::showSingleTestWidget);
    QTest::mouseClick(ui->pushButton_singleTest, Qt::LeftButton);
    QCOMPARE(window->curPage(), 2);
    QCOMPARE(singleShown.size(), 1);
    QCOMPARE(target->styleSheet(), lookSheet(ToolButtonDark));
}

// A press on the button of the page already shown must send no signal and leave the previous page
// as it was; otherwise the way back would lead to the same page.
void MainWindowTest::buttonOfCurrentPageDoesNothing()
{
    auto window = buildWindow();
    window->onChangeWidgetIndex(LUMOReader::kPageHistory);
    LUMOReaderForm *ui = window->form();
    // A repeated switch would set the look anew and overwrite this marker.
    ui->pushButton_history->setStyleSheet("marker");
    QSignalSpy shown(window.get(), &LUMOReader::showHistoryWidget);
    const int before = window->prePage();

    QTest::mouseClick(ui->pushButton_history, Qt::LeftButton);

    QCOMPARE(shown.size(), 0);
    QCOMPARE(ui->pushButton_history->styleSheet(), QString("marker"));
    QCOMPARE(window->prePage(), before);
    QCOMPARE(window->curPage(), int(LUMOReader::kPageHistory));
}

void MainWindowTest::leavingMulChannelOrAutoPageRestoresBatchButton_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("signal");

    QTest::newRow("multi-channel") << 17 << QByteArray(SIGNAL(showMulChannelWidget()));
    QTest::newRow("automatic") << 18 << QByteArray(SIGNAL(showAutoTestWidget()));
}

// Neither page has a tool bar button of its own, so both light up the batch button. Leaving them
// must turn it dark again, although the page left is not the batch page itself.
void MainWindowTest::leavingMulChannelOrAutoPageRestoresBatchButton()
{
    QFETCH(int, page);
    QFETCH(QByteArray, signal);
    auto window = buildWindow();
    LUMOReaderForm *ui = window->form();
    QSignalSpy shown(window.get(), signal.constData());

    window->onChangeWidgetIndex(page);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(ui->pushButton_batchTest->styleSheet(), lookSheet(ToolButtonBlue));

    QTest::mouseClick(ui->pushButton_singleTest, Qt::LeftButton);
    QCOMPARE(ui->pushButton_batchTest->styleSheet(), lookSheet(ToolButtonDark));
    QCOMPARE(ui->pushButton_singleTest->styleSheet(), lookSheet(ToolButtonBlue));
}

void MainWindowTest::baseToolBarStaysUnderTheCustomerPages_data()
{
    QTest::addColumn<bool>("largeScreen");
    QTest::newRow("800 x 480") << false;
    QTest::newRow("800 x 600") << true;
}

// The customer pages' stack lies over the base tool bar and ends a pixel short of the window's edges: on neither
// screen does a tool bar button show (or take a press) around it, where the large screen's row of buttons reaches the
// window's right edge.
void MainWindowTest::baseToolBarStaysUnderTheCustomerPages()
{
    QFETCH(bool, largeScreen);
    // Set before the window is built, since the construction takes its size from it.
    g_bLargeScreen = largeScreen;
    auto window = buildWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->size(), QSize(800, largeScreen ? 600 : 480));
    LUMOReaderForm *ui = window->form();
    const QList<QWidget *> toolBar{ui->pushButton_singleTest, ui->pushButton_batchTest, ui->pushButton_itemManager,
                                   ui->pushButton_history, ui->pushButton_settings};
    // The large screen's last button reaches the right edge.
    QCOMPARE(ui->pushButton_settings->geometry().right(), largeScreen ? 799 : 100);
    const QRect covered = ui->stackedWidget_2->geometry();
    QMap<QString, QRect> shown; // a button, and where it shows beside the customer pages
    // Looks at each point outside the customer pages and asks which widget is on top there. That
    // finds a strip one pixel wide, which a comparison of the rectangles could hide when another
    // widget covers it.
    for (int y = 0; y < window->height(); ++y) {
        for (int x = 0; x < window->width(); ++x) {
            if (covered.contains(x, y))
                continue;
            // childAt gives the innermost widget, which may lie inside a button, so the parents
            // are followed up to the window.
            for (QWidget *at = window->childAt(x, y); at && at != window.get(); at = at->parentWidget()) {
                // Joins the point to the area found so far; a button's first point starts from an
                // empty rectangle.
                if (toolBar.contains(at))
                    shown[at->objectName()] |= QRect(x, y, 1, 1);
            }
        }
    }
    QStringList seen;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        seen << QStringLiteral("%1 at x %2..%3, y %4..%5")
                    .arg(it.key())
                    .arg(it.value().left())
                    .arg(it.value().right())
                    .arg(it.value().top())
                    .arg(it.value().bottom());
    // Saved before the check, so the picture exists when the check fails.
    saveScreenGrab(*window, QStringLiteral("window-%1").arg(window->height()));
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1String(", "))));
}

void MainWindowTest::updateButtonOnlyOnSmallDesktops_data()
{
    QTest::addColumn<QSize>("desktop");
    QTest::addColumn<bool>("button");

    // One pixel less than 800 in width or 480 in height is enough for the button, whatever the
    // other measure is.
    QTest::newRow("800 x 480") << QSize(800, 480) << false;
    QTest::newRow("1024 x 768") << QSize(1024, 768) << false;
    QTest::newRow("799 x 600") << QSize(799, 600) << true;
    QTest::newRow("800 x 479") << QSize(800, 479) << true;
}

// The decision takes the desktop's size as an argument, so it is tested without a window and for
// sizes the test desktop does not have.
void MainWindowTest::updateButtonOnlyOnSmallDesktops()
{
    QFETCH(QSize, desktop);
    QFETCH(bool, button);
    QCOMPARE(LUMOReader::needsUpdateButton(desktop), button);
}

READER_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
