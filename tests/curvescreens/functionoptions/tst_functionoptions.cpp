/*
 * Checks the function options dialog, whose boxes switch single bits of the logged-in account's
 * configuration word. A click is followed through the in-memory account, the user table, the
 * engine flags and, for the automatic test, the command that reaches the simulated board. Each
 * test begins with the administrator freshly loaded from the database, with bits 0x110. The client
 * number box is different: it is kept in the settings rather than in the account.
 */
#include "../../engineering/formtexts.h"
#include "flowfixture.h"
#include "modalwatcher.h"
#include "queryrows.h"
#include "screengrab.h"

#include "app/sysinit.h"
#include "boardlink/canobject.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "core/textcodec.h"
#include "curvescreens/functionexwidget.h"
#include "database/sqloperation.h"
#include "engineering/debugerwidget.h"
#include "widgets/ktcheckbox.h"
#include "widgets/ktpushbutton.h"

#include <QGridLayout>
#include <QLabel>
#include <QtTest>

#include <memory>

using readertest::FlowFixture;

namespace {

// Upper limit in milliseconds for polling the board's log; the check goes on as soon as the words
// match.
constexpr int kWaitMs = 20000;
const QString kSaveFailed = QStringLiteral("保存失败");

// Command 31 words the simulated board took, oldest first.
QList<int> autoTestWords(const BoardSim &board)
{
    // Takes the first word of each matching command. Commands without words are skipped, so index
    // 0 is always valid.
    QList<int> words;
    for (const SimCommand &command : board.receivedCommands()) {
        if (command.cmd == boardcmd::CMD_ITEM_FLAG && !command.words.isEmpty())
            words << command.words[0];
    }
    return words;
}

// Gives the column as decimal text, so 0x110 reads as 272. With no row, value(0) yields an empty
// string instead of failing on the index.
QString storedConfig(int id)
{
    const QStringList rows = readertest::queryRows(QStringLiteral("select UserConfig from user where id=%1").arg(id));
    return rows.value(0);
}

// Row and column of a box in the grid of its parent.
QPair<int, int> gridCell(const QWidget *box)
{
    auto *grid = qobject_cast<QGridLayout *>(box->parentWidget()->layout());
    if (!grid)
        return {-1, -1};
    // The start values double as the answer for a box that is not in the grid: getItemPosition
    // leaves them alone for an unknown index, and the result is again -1, -1.
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(const_cast<QWidget *>(box)), &row, &column, &rowSpan, &columnSpan);
    return {row, column};
}

} // namespace

// The function options over the logged-in account of a test root's database and the simulated board behind
// the process's board link; the engineering menu's function button in the main window.
class FunctionOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_flow = std::make_unique<FlowFixture>(); }
    void init();
    void cleanup();
    void cleanupTestCase() { m_flow.reset(); }

    void opensWithAccountBits_data();
    void opensWithAccountBits();
    void shownBoxesSitInThreeColumns();
    void autoTestClearsCloudAndTellsBoard();
    void bitsSwitchAndOthersSurvive_data();
    void bitsSwitchAndOthersSurvive();
    void refusedStoreTurnsBitAndBoxBack_data();
    void refusedStoreTurnsBitAndBoxBack();
    void clientNumberSwitchIsStoredAndLoaded();
    void engineeringMenuOpensOptions();
    void grabs_data();
    void grabs();

private:
    // Command 31 words the board took since the test began (the board keeps its log for the whole run).
    QList<int> sentAutoTestWords() const { return autoTestWords(m_flow->board()).mid(m_autoTestsBefore); }

    std::unique_ptr<FlowFixture> m_flow;
    // Length of the board's word log when init() ended. If it held two words by then, the test
    // sees the log from index 2 on.
    int m_autoTestsBefore = 0;
};

// Reloads the account and resets the engine flags, which are process-wide and would otherwise
// carry over from the test before.
void FunctionOptionsTest::init()
{
    m_flow->begin();
    // Emptied first, then given only the name: the lookup finds the row by Username and fills in
    // the rest, including id and UserConfig.
    g_curUser = UserInfo();
    QStringToLocal8Bit(QStringLiteral("admin"), g_curUser.Username);
    QVERIFY(SqlOperation::selectUserByName(g_curUser));
    g_DataEngine.data_Cmd31Flag = 0;
    g_DataEngine.data_clientIdOn = 0;
    g_DataEngine.data_instituteMode = 0;
    g_DataEngine.data_switchConfirm = 0;
    // Counted last, so commands sent while the fixture was starting are not taken for the test's
    // own.
    m_autoTestsBefore = autoTestWords(m_flow->board()).size();
}

void FunctionOptionsTest::cleanup()
{
    g_DataEngine.g_accessLevel = 0;
    g_curUser = UserInfo();
    m_flow->end();
}

// A config of 0 means the stored bits are kept. 0x110 is curve 0x100 plus cloud 0x10, and 0x81 is
// export 0x80 plus automatic test 0x1. In 0x6e the bits 0x40, 0x20 and 0x8 belong to hidden boxes,
// so no shown box is ticked.
void FunctionOptionsTest::opensWithAccountBits_data()
{
    QTest::addColumn<uint>("config");
    QTest::addColumn<QStringList>("checked"); // of the shown boxes

    QTest::newRow("as stored (0x110)") << 0u << QStringList{"checkBox_config7", "checkBox_config8"};
    QTest::newRow("auto test and export") << 0x81u << QStringList{"checkBox_config1", "checkBox_config5"};
    QTest::newRow("hidden bits only") << 0x6eu << QStringList();
}

void FunctionOptionsTest::opensWithAccountBits()
{
    QFETCH(uint, config);
    QFETCH(QStringList, checked);
    QCOMPARE(g_curUser.UserConfig, 0x110u); // the default administrator
    // Has to happen before the dialog is built, since the boxes are expected to show these bits
    // from the start.
    if (config != 0)
        g_curUser.UserConfig = config;
    FunctionExWidget dialog(&g_curUser);
    QStringList shown, on;
    for (KtCheckBox *box : dialog.findChildren<KtCheckBox *>()) {
        // The dialog is never shown here, so visibility is asked relative to it.
        if (!box->isVisibleTo(&dialog))
            continue;
        shown << box->text();
        // The name filter leaves out the client number box, which does not stand for an account
        // bit.
        if (box->isChecked() && box->objectName().startsWith("checkBox_config"))
            on << box->objectName();
    }
    // Sorting makes the check independent of the child order. The expected texts must be listed in
    // QString order, that is by code unit.
    shown.sort();
    on.sort();
    QCOMPARE(shown, (QStringList{"上传云端", "客户号", "导出数据", "曲线", "自动测试"}));
    QCOMPARE(on, checked);
    for (const char *name : {"label", "label_2", "label_3"})
        QVERIFY(!dialog.findChild<QLabel *>(name)->isVisibleTo(&dialog));
    // The label is hidden but still carries the account name.
    QCOMPARE(dialog.findChild<QLabel *>("label_3")->text(), QStringLiteral("admin"));
}

// The fourth shown box wraps to the second row. gridCell() reads the layout of a box's own parent,
// so the parent is checked by name as well.
void FunctionOptionsTest::shownBoxesSitInThreeColumns()
{
    FunctionExWidget dialog(&g_curUser);
    QCOMPARE(gridCell(dialog.box("checkBox_config7")), qMakePair(0, 0));
    QCOMPARE(gridCell(dialog.box("checkBox_config5")), qMakePair(0, 1));
    QCOMPARE(gridCell(dialog.box("checkBox_config1")), qMakePair(0, 2));
    QCOMPARE(gridCell(dialog.box("checkBox_config8")), qMakePair(1, 0));
    QCOMPARE(dialog.box("checkBox_config8")->parentWidget()->objectName(), QStringLiteral("widget"));
    QVERIFY(dialog.box("checkBox_config8")->isVisibleTo(&dialog));
}

// Follows the bits through three clicks. From 0x114, switching the automatic test on sets 0x1 and
// clears cloud 0x10, giving 0x105 or 261. Switching it off gives 0x104 or 260, and the cloud click
// returns to 0x114. Bit 0x4 survives throughout.
void FunctionOptionsTest::autoTestClearsCloudAndTellsBoard()
{
    g_curUser.UserConfig = 0x114;
    QVERIFY(SqlOperation::updateUserConfig(g_curUser));
    FunctionExWidget dialog(&g_curUser);
    KtCheckBox *autoTest = dialog.box("checkBox_config1");
    KtCheckBox *cloud = dialog.box("checkBox_config8");
    QVERIFY(cloud->isChecked());

    autoTest->click();
    QCOMPARE(g_curUser.UserConfig, 0x105u);
    QCOMPARE(storedConfig(g_curUser.id), QStringLiteral("261"));
    QVERIFY(!cloud->isChecked());
    QCOMPARE(g_DataEngine.data_Cmd31Flag, 1);
    // The command reaches the board some time after the click, so its log is polled.
    QTRY_COMPARE_WITH_TIMEOUT(sentAutoTestWords(), QList<int>{1}, kWaitMs);

    autoTest->click();
    QCOMPARE(g_curUser.UserConfig, 0x104u);
    QCOMPARE(storedConfig(g_curUser.id), QStringLiteral("260"));
    // Switching the automatic test off does not bring the cloud bit back.
    QVERIFY(!cloud->isChecked());
    QCOMPARE(g_DataEngine.data_Cmd31Flag, 0);
    QTRY_COMPARE_WITH_TIMEOUT(sentAutoTestWords(), (QList<int>{1, 0}), kWaitMs);

    // The cloud upload may be switched on again; it clears nothing.
    cloud->click();
    QCOMPARE(g_curUser.UserConfig, 0x114u);
    QVERIFY(!autoTest->isChecked());
}

void FunctionOptionsTest::bitsSwitchAndOthersSurvive_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<uint>("bit");

    QTest::newRow("curve") << "checkBox_config7" << 0x100u;
    QTest::newRow("export data") << "checkBox_config5" << 0x80u;
    QTest::newRow("cloud upload") << "checkBox_config8" << 0x10u;
    // Built hidden; their slots switch their bits all the same.
    QTest::newRow("LIS upload") << "checkBox_config2" << 0x20u;
    QTest::newRow("edit") << "checkBox_config3" << 0x8u;
    QTest::newRow("preset concentration") << "checkBox_config4" << 0x40u;
}

// Clicks one box on and off again and expects its own bit to be the only change. For the curve box
// 0xF0004 becomes 0xF0104, stored as 983300, and then returns to 983044.
void FunctionOptionsTest::bitsSwitchAndOthersSurvive()
{
    QFETCH(QString, box);
    QFETCH(uint, bit);
    const uint32_t others = 0xF0004u; // bits the dialog does not own
    g_curUser.UserConfig = others;
    FunctionExWidget dialog(&g_curUser);
    KtCheckBox *target = dialog.box(box);
    // All the boxes start unticked because their bits are clear, so the first click switches on.
    for (const bool on : {true, false}) {
        // click() also works on a hidden button as long as it is enabled, which the hidden rows
        // rely on.
        target->click();
        const uint32_t expected = others | (on ? bit : 0u);
        QCOMPARE(g_curUser.UserConfig, expected);
        QCOMPARE(storedConfig(g_curUser.id), QString::number(expected));
        QCOMPARE(target->isChecked(), on);
    }
    // Lets commands still on their way arrive first; an empty log read too early would prove
    // nothing.
    readertest::settleSimulatedBoard(m_flow->board());
    QCOMPARE(sentAutoTestWords(), QList<int>());
    QCOMPARE(m_flow->boxes, QStringList());
}

void FunctionOptionsTest::refusedStoreTurnsBitAndBoxBack_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("auto test") << "checkBox_config1";
    QTest::newRow("export data") << "checkBox_config5";
    QTest::newRow("curve off") << "checkBox_config7";
}

// A failed store must leave account, box, engine flag and board as they were, with a single
// message shown.
void FunctionOptionsTest::refusedStoreTurnsBitAndBoxBack()
{
    QFETCH(QString, box);
    FunctionExWidget dialog(&g_curUser);
    // Without the table the update has to fail. The dialog and the account were loaded before, so
    // only the store is affected.
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("drop table user")));
    KtCheckBox *target = dialog.box(box);
    const bool wasChecked = target->isChecked();
    target->click();
    QCOMPARE(m_flow->boxes, QStringList{kSaveFailed});
    QCOMPARE(g_curUser.UserConfig, 0x110u);
    QCOMPARE(target->isChecked(), wasChecked);
    // Matters most for the automatic test, which also clears the cloud bit: both changes have to
    // be undone.
    QVERIFY(dialog.box("checkBox_config8")->isChecked());
    QCOMPARE(g_DataEngine.data_Cmd31Flag, 0);
    readertest::settleSimulatedBoard(m_flow->board());
    QCOMPARE(sentAutoTestWords(), QList<int>());
}

// Follows the switch from settings to engine flag to box, and back again through clicks.
void FunctionOptionsTest::clientNumberSwitchIsStoredAndLoaded()
{
    const QString key = QString::fromLatin1(settingskeys::kInitClientIdOn);
    writeSettingInt(key, 1);
    SysInit();
    QCOMPARE(int(g_DataEngine.data_clientIdOn), 1);
    {
        FunctionExWidget dialog(&g_curUser);
        KtCheckBox *client = dialog.box("checkBox_func1_ex1");
        QVERIFY(client->isChecked());
        client->click();
        // The default of -1 differs from both states, so a missing key cannot pass for a stored 0.
        QCOMPARE(readSettingInt(key, -1), 0);
        QVERIFY(!client->isChecked());
        client->click();
        QCOMPARE(readSettingInt(key, -1), 1);
        client->click();
        QCOMPARE(readSettingInt(key, -1), 0);
        QCOMPARE(int(g_DataEngine.data_clientIdOn), 0);
    }
    // Set to the opposite of the stored value, so the 0 afterwards can only come from SysInit()
    // reading the settings.
    g_DataEngine.data_clientIdOn = 1;
    SysInit();
    QCOMPARE(int(g_DataEngine.data_clientIdOn), 0);
    FunctionExWidget reopened(&g_curUser);
    QVERIFY(!reopened.box("checkBox_func1_ex1")->isChecked());
    // The account's bits are not touched by the switch.
    QCOMPARE(storedConfig(g_curUser.id), QStringLiteral("272"));
}

// Opens the dialog by the real menu button and changes one bit: 0x110 plus export 0x80 gives
// 0x190, stored as 400.
void FunctionOptionsTest::engineeringMenuOpensOptions()
{
    DebugerWidget *menu = m_flow->openEngineeringMenu();
    QVERIFY(menu);
    // Loaded again once the menu is open, so the sum below starts from the stored bits whatever
    // opening the menu did to the global account.
    g_curUser = UserInfo();
    QStringToLocal8Bit(QStringLiteral("admin"), g_curUser.Username);
    QVERIFY(SqlOperation::selectUserByName(g_curUser));

    // Set up before the click, because the modal dialog keeps click() from returning until it is
    // closed.
    readertest::ModalWatcher<FunctionExWidget> watch([](FunctionExWidget &dialog) {
        dialog.box("checkBox_config5")->click();
        dialog.findChild<KtPushButton *>("pushButton_back")->click();
    });
    menu->button(QStringLiteral("pushButton_function"))->click();
    QVERIFY(watch.seen());
    QVERIFY(watch.closedItself()); // by its back button
    QCOMPARE(g_curUser.UserConfig, 0x190u);
    QCOMPARE(storedConfig(g_curUser.id), QStringLiteral("400"));
}

void FunctionOptionsTest::grabs_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

// Saves a picture in each language and lists texts that overflow, so a failure names them.
void FunctionOptionsTest::grabs()
{
    QFETCH(bool, english);
    readertest::EnglishTexts translator({{"返回", "Back"},
                                         {"曲线", "Curve"},
                                         {"导出数据", "Export data"},
                                         {"自动测试", "Automatic test"},
                                         {"上传云端", "Upload to cloud"},
                                         {"客户号", "Client number"}});
    // Comes before the dialog so that its texts can be translated while it is built; leaving the
    // scope ends the translation before the next row.
    const readertest::ScopedTranslator scoped(translator, english);
    FunctionExWidget dialog(&g_curUser);
    dialog.show();
    // A picture taken before the window is exposed could miss its final layout.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    saveScreenGrab(dialog, english ? "functionoptions-en" : "functionoptions-zh");
    QCOMPARE(readertest::textsThatDoNotFit(dialog), QStringList());
}

READER_TEST_MAIN(FunctionOptionsTest)
#include "tst_functionoptions.moc"
