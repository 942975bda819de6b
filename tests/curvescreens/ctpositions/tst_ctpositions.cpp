/*
 * Drives the C/T position page and its test dialog against a simulated board and compares the
 * places where a position can live: the page's edits, the tables in g_DataEngine, the keys in the
 * settings file and the words the board received. Helpers turn these into a Table or a Row, so one
 * QCOMPARE checks and prints a whole set. The engine tables and flags are globals, so init() sets
 * them back before each data row, and a test that wants other tables sets them before openPage(),
 * which fills the edits. The test dialog blocks in a modal run, so clickTest() queues its work
 * before it clicks.
 */
#include "fiforecorder.h"
#include "flowfixture.h"
#include "screengrab.h"

#include "../../testengine/scanfixture.h"
#include "app/sysinit.h"
#include "app/toolspagescreens.h"
#include "basesettings/settings.h"
#include "basesettings/toolswidget.h"
#include "boardlink/canobject.h"
#include "core/boardcommand.h"
#include "core/globals.h"
#include "core/settingskeys.h"
#include "curvescreens/ctpossetwgt.h"
#include "curvescreens/ctpostestwgt.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/settingswgt.h"
#include "peripherals/gpiohelpers.h"
#include "platform/rootpath.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <qcustomplot.h>

#include <array>
#include <functional>
#include <memory>

using readertest::FlowFixture;
using Table = std::array<std::array<uint32_t, kLinePositions>, kLineLayouts>;
using Row = std::array<uint32_t, kLinePositions>;

// Lets QVariant carry a Row, which QTest::addColumn<Row>() and QFETCH(Row, ...) need.
Q_DECLARE_METATYPE(Row)

namespace QTest {
// QCOMPARE calls this to print a differing row. QtTest frees the text with delete[], so it must
// come from qstrdup(). The specialization has to stand before its first use, here the Table
// version below.
template <> char *toString(const Row &row)
{
    QStringList cells;
    for (const uint32_t cell : row)
        cells << QString::number(cell);
    return qstrdup(qPrintable(cells.join(QLatin1Char(' '))));
}
template <> char *toString(const Table &table)
{
    QStringList rows;
    for (const Row &row : table) {
        // Picks the Row specialization above. The text belongs to the caller, so it is copied into
        // a QString and then released with delete[], the counterpart of qstrdup().
        char *text = toString(row);
        rows << QString::fromLatin1(text);
        delete[] text;
    }
    return qstrdup(qPrintable(rows.join(QStringLiteral(" | "))));
}
} // namespace QTest

namespace {

constexpr int kWaitMs = 30000;
const QString kPwmEnable = QStringLiteral("/sys/class/pwm/pwmchip4/pwm0/enable");
// What one switch-on of the buzzer leaves in the recorded stream: the digit and its terminating
// zero byte. The length is given because a QByteArray built from the literal alone would stop
// before the zero.
const QByteArray kBuzzerOn("1\0", 2);
const QString kInputWrong = QStringLiteral("输入有误,请检查!");

// Copies a plain C array into a std::array, which has the value comparison QCOMPARE needs. The
// reference parameter keeps both dimensions in the type, so an array of another shape does not
// compile.
Table tableOf(const uint32_t (&cells)[kLineLayouts][kLinePositions])
{
    Table table{};
    for (int row = 0; row < kLineLayouts; ++row)
        std::copy(std::begin(cells[row]), std::end(cells[row]), table[std::size_t(row)].begin());
    return table;
}

Table defaults()
{
    return tableOf(settingskeys::kCtLinePosDefaults);
}

// A table that differs from the defaults in every used cell: 10 * row + column + 1.
Table distinctTable(uint32_t offset)
{
    // Row r stands for r + 2 lines with C in column 0, so row 0 uses two cells and row 4 uses six;
    // unused cells stay 0. With offset 100, row 4, column 5 holds 100 + 40 + 5 + 1 = 146. Offsets
    // up to 200 keep the cells at 246 or less, inside the accepted range of 0 to 350.
    Table table{};
    for (int row = 0; row < kLineLayouts; ++row)
        for (int column = 0; column < row + 2; ++column)
            table[std::size_t(row)][std::size_t(column)] = offset + uint32_t(10 * row + column + 1);
    return table;
}

// Changes only the table in memory; the settings file keeps what it had. An open page does not
// take the new values before it is opened again.
void setEngineTable(uint32_t (&cells)[kLineLayouts][kLinePositions], const Table &table)
{
    for (int row = 0; row < kLineLayouts; ++row)
        std::copy(table[std::size_t(row)].begin(), table[std::size_t(row)].end(), cells[row]);
}

// The 20 keys of a table as the settings file holds them; a missing key reads as -1.
Table storedKeys(int table)
{
    // Cells a layout does not use have a null key and stay 0 in the result, as they do in
    // distinctTable(). The -1 of a missing key turns into the largest uint32_t, which no expected
    // table holds, so a key that was not written fails the comparison.
    const auto &keys = table == CTPosSetWgt::kBareStrip ? settingskeys::kCtLinePosKeys : settingskeys::kCtLinePosQrKeys;
    QSettings settings;
    Table stored{};
    for (int row = 0; row < kLineLayouts; ++row)
        for (int column = 0; column < kLinePositions; ++column)
            if (keys[row][column])
                stored[std::size_t(row)][std::size_t(column)] =
                    settings.value(QLatin1String(keys[row][column]), -1).toUInt();
    return stored;
}

// Counts the keys that exist, whatever their value, over both tables. The full count is 2 * (2 + 3
// + 4 + 5 + 6) = 40, as null entries are skipped. Tests that expect 0 depend on a settings file
// without these keys at the start of each data row.
int storedKeyCount()
{
    QSettings settings;
    int count = 0;
    for (const auto *keys : {&settingskeys::kCtLinePosKeys, &settingskeys::kCtLinePosQrKeys})
        for (const auto &row : *keys)
            for (const char *key : row)
                count += key && settings.contains(QLatin1String(key)) ? 1 : 0;
    return count;
}

// Reads the shown texts back as numbers. Cells without an edit stay 0, and so does a text that is
// no number, because toUInt() returns 0 on failure; use this only where the edits hold valid
// numbers.
Table editTexts(const CTPosSetWgt &page, int table)
{
    Table shown{};
    for (int row = 0; row < kLineLayouts; ++row)
        for (int column = 0; column < kLinePositions; ++column)
            if (const KtLineEdit *edit = page.edits[table][row][column])
                shown[std::size_t(row)][std::size_t(column)] = edit->text().toUInt();
    return shown;
}

// Types the row + 2 cells the layout has and ignores the rest of values. The loop must stop there,
// since the edits beyond it are null pointers.
void typeRow(CTPosSetWgt &page, int table, int row, const Row &values)
{
    for (int column = 0; column < row + 2; ++column)
        page.edits[table][row][column]->setText(QString::number(values[std::size_t(column)]));
}

// The line type (word 6), the positions (words 7..12) and the shift flag (word 15) of the last action the
// board took.
struct SentAction
{
    Row positions{};
    // This and lineType keep -1 when no action was found, a value the tests never expect.
    int32_t shifted = -1;
    int32_t lineType = -1;
};

// Searches from the newest command backwards and stops at the first one with command 0 and enough
// words, so other or shorter traffic after the action does not hide it. With no such command the
// defaults of SentAction come back.
SentAction lastAction(const BoardSim &board)
{
    SentAction sent;
    const QVector<SimCommand> commands = board.receivedCommands();
    for (auto it = commands.crbegin(); it != commands.crend(); ++it) {
        if (it->cmd != 0 || it->words.size() < boardcmd::kActionWords)
            continue;
        for (int line = 0; line < kLinePositions; ++line)
            sent.positions[std::size_t(line)] = uint32_t(it->words[7 + line]);
        sent.lineType = it->words[6];
        sent.shifted = it->words[15];
        break;
    }
    return sent;
}

// The value of the marker at x, NaN when there is none.
double markerAt(QCPGraph *marks, double x)
{
    // Comparing doubles with == is exact enough here because the keys looked for are whole curve
    // positions. The NaN of a missing marker equals no expected value, so the comparison that
    // follows fails instead of passing by chance.
    for (auto it = marks->data()->constBegin(); it != marks->data()->constEnd(); ++it)
        if (it->key == x)
            return it->value;
    return qQNaN();
}

// Collects the heads in column order. isVisibleTo() asks whether a label is hidden relative to the
// dialog, so the answer does not depend on the dialog itself being on screen.
QStringList shownHeads(const CTPosTestWgt &dialog)
{
    QStringList heads;
    for (QLabel *head : dialog.heads)
        if (head->isVisibleTo(&dialog))
            heads << head->text();
    return heads;
}

// Takes the cells in column order, hidden ones included, so tests can also check what stands in
// columns the layout does not show.
QStringList texts(QLabel *const (&cells)[kLinePositions])
{
    QStringList all;
    for (QLabel *cell : cells)
        all << cell->text();
    return all;
}

} // namespace

// The C/T position page of the Tools page and its test dialog: opening, Save, Reset, Back, the two test
// buttons as the simulated board receives them, the dialog's drawing, and the whole road through a main
// window and its settings screens.
class CtPositionsTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once ahead of the tests; the one fixture then serves them all, with begin()
    // and end() around each data row.
    void initTestCase()
    {
        m_flow = std::make_unique<FlowFixture>();
        installToolsPageScreens();
    }
    // Runs before each data row. The tables and flags are globals that outlive a row: without
    // this, a saved table or the busy flag of one row would reach the next.
    void init()
    {
        m_flow->begin();
        setEngineTable(g_DataEngine.g_ctLinePos, defaults());
        setEngineTable(g_DataEngine.g_ctLinePosQR, defaults());
        g_DataEngine.data_bBoardBusy = 0;
        g_DataEngine.data_bMotorFault = 0;
        g_DataEngine.data_ctPosTesting = 0;
    }
    // Runs after each data row, also when a failed check left the test early. The Tools page with
    // its C/T page goes first, while the fixture is still up; resetting an empty pointer does
    // nothing.
    void cleanup()
    {
        m_tools.reset();
        m_flow->end();
    }
    void cleanupTestCase() { m_flow.reset(); }

    void openingFillsEditsFromBothTables();
    void saveChecksEveryCellOfBothTabs_data();
    void saveChecksEveryCellOfBothTabs();
    void savedTablesComeBackAfterRestart();
    void resetWritesDefaultsOnlyAfterOk();
    void backAsksOnlyAfterAnEdit_data();
    void backAsksOnlyAfterAnEdit();
    void testButtonsPostTheTypedRow_data();
    void testButtonsPostTheTypedRow();
    void dialogDrawsTheResult_data();
    void dialogDrawsTheResult();
    void returnWhileTestingClosesAtOnce();
    void testRoadThroughMainWindow_data();
    void testRoadThroughMainWindow();

private:
    // A Tools page of its own (the main window's settings build theirs) and its C/T page, opened.
    CTPosSetWgt *openPage();
    // Clicks a test button; `inDialog` runs inside the dialog's modal run (null when none opened), which
    // is then left with "返回".
    static void clickTest(KtPushButton *button, const std::function<void(CTPosTestWgt *)> &inDialog);

    std::unique_ptr<FlowFixture> m_flow;
    // Declared after m_flow, so it is destroyed before it. Stays null in the tests that do not
    // call openPage().
    std::unique_ptr<ToolsWidget> m_tools;
};

// The returned page is borrowed: it is destroyed with the Tools page in m_tools, so the pointer is
// good only until m_tools is reset or replaced. The click opens the page and fills its edits from
// the engine tables, so a test has to set those beforehand.
CTPosSetWgt *CtPositionsTest::openPage()
{
    m_tools = std::make_unique<ToolsWidget>();
    m_tools->button(QStringLiteral("pushButton_CTPosSet"))->click();
    return CTPosSetWgt::attached();
}

// The click does not return while the dialog is open. The zero timer is therefore set first; it
// fires inside the dialog's own event loop, runs inDialog there and then ends the modal run. A
// QVERIFY that fails in inDialog leaves only that function, so callers carry results out in
// variables and check them afterwards.
void CtPositionsTest::clickTest(KtPushButton *button, const std::function<void(CTPosTestWgt *)> &inDialog)
{
    bool ran = false;
    // Captures locals by reference, so it has to run before this function returns; the wait at the
    // end sees to that.
    QTimer::singleShot(0, [&] {
        ran = true;
        // Null when no modal widget is up or when it is of another class; inDialog gets that null
        // and must cope with it.
        auto *dialog = qobject_cast<CTPosTestWgt *>(QApplication::activeModalWidget());
        if (inDialog)
            inDialog(dialog);
        // Ends the modal run, which lets button->click() below return.
        if (dialog)
            dialog->pushButton_cancel->click();
    });
    button->click();
    // No dialog: the singleShot has not run yet; let it, so it cannot reach a later dialog.
    QTRY_VERIFY(ran);
}

// The offsets 0 and 100 give the two tables different numbers in each used cell, 1 against 101 in
// the first, so tables swapped between the tabs would show.
void CtPositionsTest::openingFillsEditsFromBothTables()
{
    setEngineTable(g_DataEngine.g_ctLinePos, distinctTable(0));
    setEngineTable(g_DataEngine.g_ctLinePosQR, distinctTable(100));
    CTPosSetWgt *page = openPage();
    QVERIFY(page);
    QVERIFY(page->isFullScreen());
    QCOMPARE(page->tabWidget->currentWidget(), page->tab);
    QCOMPARE(editTexts(*page, CTPosSetWgt::kBareStrip), distinctTable(0));
    QCOMPARE(editTexts(*page, CTPosSetWgt::kCassette), distinctTable(100));
    // Indexes are table, row, column: row 4 is the layout of six lines and column 5 its T5, as
    // column 0 is C.
    QCOMPARE(page->edits[1][4][5]->objectName(), QStringLiteral("line6T5Pos_2"));
    // Row 0 has two lines, so its third column has no edit.
    QVERIFY(!page->edits[0][0][2]);
    // Edits take the numeric keypad; the page goes with its Tools page.
    QCOMPARE(page->edits[1][2][1]->useFullKeyboard, 0);
    m_tools.reset();
    QVERIFY(!CTPosSetWgt::attached());
}

// The rejected texts sit just outside the range (351 and -1) or are no number; 0 and 350 show that
// both limits belong to the range. Each text is tried on both tabs, since one Save covers both.
void CtPositionsTest::saveChecksEveryCellOfBothTabs_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    for (const int table : {CTPosSetWgt::kBareStrip, CTPosSetWgt::kCassette}) {
        const char *tab = table == CTPosSetWgt::kBareStrip ? "bare strip" : "cassette";
        QTest::addRow("%s 351", tab) << table << "351" << false;
        QTest::addRow("%s -1", tab) << table << "-1" << false;
        QTest::addRow("%s empty", tab) << table << "" << false;
        QTest::addRow("%s 12a", tab) << table << "12a" << false;
        QTest::addRow("%s 0", tab) << table << "0" << true;
        QTest::addRow("%s 350", tab) << table << "350" << true;
    }
}

void CtPositionsTest::saveChecksEveryCellOfBothTabs()
{
    QFETCH(int, table);
    QFETCH(QString, text);
    QFETCH(bool, accepted);

    CTPosSetWgt *page = openPage();
    // New values on both tabs; the checked cell is the 6-line C position of one of them.
    for (int row = 0; row < kLineLayouts; ++row) {
        // Both tabs get new values, so a refused Save can be told from one that stored the good
        // cells or only the other tab.
        typeRow(*page, CTPosSetWgt::kBareStrip, row, distinctTable(0)[std::size_t(row)]);
        typeRow(*page, CTPosSetWgt::kCassette, row, distinctTable(200)[std::size_t(row)]);
    }
    // Replaces one valid number, 41 on the bare strip tab or 241 on the cassette tab, so this cell
    // alone decides whether Save is accepted.
    page->edits[table][4][0]->setText(text);
    page->pushButton_save->click();

    if (!accepted) {
        // The whole list is compared, so a second message box would fail as well. The checks after
        // it show that one bad cell keeps both tables and the settings file unchanged.
        QCOMPARE(m_flow->boxes, QStringList{kInputWrong});
        QVERIFY(page->isVisible());
        QCOMPARE(storedKeyCount(), 0);
        QCOMPARE(tableOf(g_DataEngine.g_ctLinePos), defaults());
        QCOMPARE(tableOf(g_DataEngine.g_ctLinePosQR), defaults());
        return;
    }
    // The expected tables are the typed ones with the checked cell put in; the other table must
    // arrive exactly as typed.
    Table bare = distinctTable(0);
    Table cassette = distinctTable(200);
    (table == CTPosSetWgt::kBareStrip ? bare : cassette)[4][0] = text.toUInt();
    QCOMPARE(m_flow->boxes, QStringList{QStringLiteral("保存成功!")});
    QVERIFY(!page->isVisible());
    QCOMPARE(tableOf(g_DataEngine.g_ctLinePos), bare);
    QCOMPARE(tableOf(g_DataEngine.g_ctLinePosQR), cassette);
    QCOMPARE(storedKeyCount(), 40);
    QCOMPARE(storedKeys(CTPosSetWgt::kBareStrip), bare);
    QCOMPARE(storedKeys(CTPosSetWgt::kCassette), cassette);
}

void CtPositionsTest::savedTablesComeBackAfterRestart()
{
    CTPosSetWgt *page = openPage();
    for (int row = 0; row < kLineLayouts; ++row) {
        typeRow(*page, CTPosSetWgt::kBareStrip, row, distinctTable(30)[std::size_t(row)]);
        typeRow(*page, CTPosSetWgt::kCassette, row, distinctTable(60)[std::size_t(row)]);
    }
    page->pushButton_save->click();
    // Clears the tables in memory, so the values found after SysInit() can only have come from the
    // settings file.
    setEngineTable(g_DataEngine.g_ctLinePos, Table{});
    setEngineTable(g_DataEngine.g_ctLinePosQR, Table{});

    SysInit();
    QCOMPARE(tableOf(g_DataEngine.g_ctLinePos), distinctTable(30));
    QCOMPARE(tableOf(g_DataEngine.g_ctLinePosQR), distinctTable(60));
}

void CtPositionsTest::resetWritesDefaultsOnlyAfterOk()
{
    // Start from tables that differ from the defaults; otherwise a Reset that was cancelled and
    // one that was done would look the same.
    setEngineTable(g_DataEngine.g_ctLinePos, distinctTable(0));
    setEngineTable(g_DataEngine.g_ctLinePosQR, distinctTable(100));
    CTPosSetWgt *page = openPage();

    // Answers the question with Cancel; 1 further down stands for Ok.
    m_flow->boxAnswer = 0;
    page->pushButton_reset->click();
    QCOMPARE(m_flow->boxes, QStringList{QStringLiteral("恢复为默认CT位置,是否继续?")});
    QVERIFY(page->isVisible());
    QCOMPARE(tableOf(g_DataEngine.g_ctLinePos), distinctTable(0));
    QCOMPARE(storedKeyCount(), 0);

    m_flow->boxAnswer = 1;
    page->pushButton_reset->click();
    // The list keeps growing over both clicks, so last() is the message that follows the second
    // question.
    QCOMPARE(m_flow->boxes.last(), QStringLiteral("恢复成功!"));
    QVERIFY(!page->isVisible());
    QCOMPARE(tableOf(g_DataEngine.g_ctLinePos), defaults());
    QCOMPARE(tableOf(g_DataEngine.g_ctLinePosQR), defaults());
    QCOMPARE(storedKeyCount(), 40);
    QCOMPARE(storedKeys(CTPosSetWgt::kBareStrip), defaults());
    QCOMPARE(storedKeys(CTPosSetWgt::kCassette), defaults());

    // The next opening shows the defaults on both tabs.
    m_tools->button(QStringLiteral("pushButton_CTPosSet"))->click();
    // The same pointer is used again: closing only hides the page, which lives as long as its
    // Tools page.
    QCOMPARE(editTexts(*page, CTPosSetWgt::kBareStrip), defaults());
    QCOMPARE(editTexts(*page, CTPosSetWgt::kCassette), defaults());
}

void CtPositionsTest::backAsksOnlyAfterAnEdit_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");

    // Without an edit no question comes up, yet the answer must be 1 here: the test expects the
    // page to stay open exactly when the answer is 0.
    QTest::newRow("nothing edited") << false << 1;
    QTest::newRow("edited, Ok") << true << 1;
    QTest::newRow("edited, Cancel") << true << 0;
}

void CtPositionsTest::backAsksOnlyAfterAnEdit()
{
    QFETCH(bool, edited);
    QFETCH(int, answer);

    CTPosSetWgt *page = openPage();
    // Looking at the cassette tab and its test choices changes no position.
    page->tabWidget->setCurrentWidget(page->tab_2);
    page->comboBox_2->setCurrentIndex(3);
    page->comboBox_3->setCurrentIndex(1);
    if (edited)
        page->edits[1][3][2]->setText(QStringLiteral("12"));
    // At both screen heights the buttons placed directly on the page have to lie fully inside it.
    // geometry() is relative to the parent, so buttons with another parent cannot be compared with
    // the page's rect and are passed over, as are hidden ones.
    for (const QSize size : {QSize(800, 480), QSize(800, 600)}) {
        page->resize(size);
        saveScreenGrab(*page, QStringLiteral("ctpossetwgt-cassette-%1-%2").arg(size.height()).arg(int(edited)));
        for (const KtPushButton *button : page->findChildren<KtPushButton *>())
            QVERIFY2(page->rect().contains(button->geometry()) || !button->isVisibleTo(page) ||
                         button->parentWidget() != page,
                     qPrintable(button->objectName()));
    }
    m_flow->boxAnswer = answer;
    page->pushButton_close->click();

    QCOMPARE(m_flow->boxes, edited ? QStringList{QStringLiteral("修改未保存,是否继续退出!")} : QStringList());
    // Only Cancel keeps the page open. Ok closes it but leaves the typed 12 in the hidden edit, as
    // the next check shows; it is the following opening that replaces it.
    QCOMPARE(page->isVisible(), answer == 0);
    QCOMPARE(page->edits[1][3][2]->text(), edited ? QStringLiteral("12") : QString::number(defaults()[3][2]));
    QCOMPARE(storedKeyCount(), 0);
    QCOMPARE(tableOf(g_DataEngine.g_ctLinePosQR), defaults());
    // The next opening shows the stored positions again.
    m_tools->button(QStringLiteral("pushButton_CTPosSet"))->click();
    // Holds for the Cancel row too, where the page was still open: the click on the Tools page's
    // button fills the edits again in either case.
    QCOMPARE(editTexts(*page, CTPosSetWgt::kCassette), defaults());
}

void CtPositionsTest::testButtonsPostTheTypedRow_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("newCard");
    QTest::addColumn<Row>("typed");
    QTest::addColumn<QString>("badCell"); // typed into the row's C cell when not null
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("motorFault");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<Row>("onTheWire");

    // A Row has six cells whatever the layout; typeRow() uses the first row + 2 of them, so the 0s
    // at the end of two are only padding.
    const Row six{{40, 100, 160, 220, 280, 340}};
    const Row two{{0, 350, 0, 0, 0, 0}};
    QTest::newRow("bare strip, 2 lines, 0 and 350")
        << 0 << 0 << false << two << QString() << false << false << true << two;
    // The busy flag and the motor fault stop only the cassette test; the two cassette rows further
    // down expect nothing to be sent under the same flags.
    QTest::newRow("bare strip ignores a busy board and a motor fault")
        << 0 << 0 << false << two << QString() << true << true << true << two;
    QTest::newRow("cassette, 6 lines, old card")
        << 1 << 4 << false << six << QString() << false << false << true << six;
    // Row 2 has four lines: 340 + 13 = 353 is cut to 350, 0 becomes 13, 100 becomes 113, and 337 +
    // 13 = 350 just fits. The two lines the layout lacks start from 0 and go out as 13.
    QTest::newRow("cassette, 4 lines, new card: +13, 350 at most, absent lines 13")
        << 1 << 2 << true << Row{{340, 0, 100, 337, 0, 0}} << QString() << false << false << true
        << Row{{350, 13, 113, 350, 13, 13}};
    // The empty Row in the rows that send nothing is not compared; the test returns before it
    // looks at the wire.
    QTest::newRow("cassette, busy board") << 1 << 4 << false << six << QString() << true << false << false << Row{};
    QTest::newRow("cassette, motor fault") << 1 << 4 << false << six << QString() << false << true << false << Row{};
    QTest::newRow("bare strip, 351") << 0 << 1 << false << six << "351" << false << false << false << Row{};
    QTest::newRow("cassette, 12a") << 1 << 4 << true << six << "12a" << false << false << false << Row{};
}

void CtPositionsTest::testButtonsPostTheTypedRow()
{
    QFETCH(int, table);
    QFETCH(int, row);
    QFETCH(bool, newCard);
    QFETCH(Row, typed);
    QFETCH(QString, badCell);
    QFETCH(bool, busy);
    QFETCH(bool, motorFault);
    QFETCH(bool, sent);
    QFETCH(Row, onTheWire);

    CTPosSetWgt *page = openPage();
    typeRow(*page, table, row, typed);
    // Null means no bad cell. An empty but non-null string would be typed, so the rows use
    // QString() for none.
    if (!badCell.isNull())
        page->edits[table][row][0]->setText(badCell);
    (table == CTPosSetWgt::kBareStrip ? page->comboBox : page->comboBox_2)->setCurrentIndex(row);
    page->comboBox_3->setCurrentIndex(newCard ? 1 : 0);
    g_DataEngine.data_bBoardBusy = busy ? 1 : 0;
    g_DataEngine.data_bMotorFault = motorFault ? 1 : 0;
    // Left from an earlier test: a test that is sent clears the other rows.
    setEngineTable(g_DataEngine.g_ctLinePosTest, distinctTable(7));
    // A marker no test sends; together with the table above it shows that a refused test writes
    // nothing.
    g_DataEngine.data_ctPosTestLine = -5;
    // Taken before the click because only the increase counts, not the total the board has
    // reached.
    const int actionsBefore = m_flow->board().actionCount(boardcmd::kActionMeasure);

    bool dialogShown = false;
    // The covering widget_2 is up while a test runs, so seeing it proves that the dialog opened in
    // its testing state. It stays false when clickTest() hands in a null dialog.
    clickTest(table == CTPosSetWgt::kBareStrip ? page->pushButton : page->pushButton_2,
              [&](CTPosTestWgt *dialog) { dialogShown = dialog && dialog->widget_2->isVisible(); });

    QCOMPARE(dialogShown, sent);
    // A message box belongs to a bad cell only. A busy board or a motor fault stops the cassette
    // test without one.
    QCOMPARE(m_flow->boxes, sent || badCell.isNull() ? QStringList() : QStringList{kInputWrong});
    if (!sent) {
        QCOMPARE(tableOf(g_DataEngine.g_ctLinePosTest), distinctTable(7));
        QCOMPARE(g_DataEngine.data_ctPosTestLine, -5);
        return;
    }
    Table expected{};
    for (int column = 0; column < row + 2; ++column)
        expected[std::size_t(row)][std::size_t(column)] = typed[std::size_t(column)];
    // The engine keeps the positions as typed, also for a new card; the shift by 13 appears only
    // in the words sent to the board. The leftover rows of distinctTable(7) have to be 0 by now.
    QCOMPARE(tableOf(g_DataEngine.g_ctLinePosTest), expected);
    QCOMPARE(g_DataEngine.data_ctPosTestLine, row);
    QCOMPARE(int(g_DataEngine.data_ctPosTestNewCard), newCard ? 1 : 0);
    // The command reaches the board after the click has returned, so the count is waited for;
    // lastAction() before that could read an older command.
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->board().actionCount(boardcmd::kActionMeasure), actionsBefore + 1, kWaitMs);
    const SentAction action = lastAction(m_flow->board());
    QCOMPARE(action.positions, onTheWire);
    QCOMPARE(action.lineType, row);
    QCOMPARE(action.shifted, newCard ? 1 : 0);
    QCOMPARE(int(g_DataEngine.data_pemzo_bCurveReversal), newCard ? 1 : 0);
    // Unsaved: the tables and the keys stay as they were.
    QCOMPARE(tableOf(g_DataEngine.g_ctLinePos), defaults());
    QCOMPARE(tableOf(g_DataEngine.g_ctLinePosQR), defaults());
    QCOMPARE(storedKeyCount(), 0);
}

// The ratio is T1 over C with six significant digits: 1 / 3 gives 0.333333 and 1000 / 4000 gives
// 0.25. A C of 0 gives the text 0 instead of a division. Row 7 lies outside the tables and has to
// show all six columns.
void CtPositionsTest::dialogDrawsTheResult_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int32_t>("flatLevel"); // 0: a curve with a peak of 9000 at the found C position
    QTest::addColumn<uint32_t>("control");
    QTest::addColumn<uint32_t>("t1");
    QTest::addColumn<QString>("t1Ratio");
    QTest::addColumn<QStringList>("heads");
    QTest::addColumn<int>("markers");

    QTest::newRow("2 lines, flat 500") << 0 << 500 << 3u << 1u << "0.333333" << QStringList{"C", "T1"} << 6;
    QTest::newRow("4 lines, C 0") << 2 << 0 << 0u << 7u << "0" << QStringList{"C", "T1", "T2", "T3"} << 6;
    QTest::newRow("6 lines, found position 350 left out")
        << 4 << 0 << 4000u << 1000u << "0.25" << QStringList{"C", "T1", "T2", "T3", "T4", "T5"} << 5;
    QTest::newRow("row beyond the tables keeps every column")
        << 7 << 0 << 2u << 5u << "2.5" << QStringList{"C", "T1", "T2", "T3", "T4", "T5"} << 6;
}

void CtPositionsTest::dialogDrawsTheResult()
{
    QFETCH(int, row);
    QFETCH(int32_t, flatLevel);
    QFETCH(uint32_t, control);
    QFETCH(uint32_t, t1);
    QFETCH(QString, t1Ratio);
    QFETCH(QStringList, heads);
    QFETCH(int, markers);

    CurveDataStruct &scan = g_CurveData[0];
    // The C line is found at 120, exactly where the curve below has its peak. Curve points run
    // from 0 to 349, so a last line found at 350 has no point to mark and five markers remain.
    const uint16_t found[kLinePositions] = {120, 60, 80, 100, 140, uint16_t(markers == 5 ? 350 : 160)};
    // Point i holds 1000 + i, so the lowest value is 1000 at point 0; point 120 holds 1000 + 8000
    // = 9000.
    for (int i = 0; i < kCurvePoints; ++i)
        scan.CurveData[i] = flatLevel != 0 ? flatLevel : 1000 + (i == 120 ? 8000 : i);
    for (int line = 0; line < kLinePositions; ++line) {
        // Presets 50 to 55 differ from the found positions, so the two rows of labels cannot be
        // mixed up unnoticed.
        scan.CTPos[line] = uint16_t(50 + line);
        scan.CTRealPos[line] = found[line];
        g_CurRecordInfo[0][0].CTValue[line] = line == 0 ? control : line == 1 ? t1 : 6 * uint32_t(line);
    }
    g_DataEngine.data_ctPosTestLine = row;
    g_DataEngine.data_ctPosTesting = 1;
    // Stands in for the buzzer's enable file and has to be open before the dialog beeps, or the
    // write would not be recorded.
    readertest::FifoRecorder enable(platform::resolvePath(kPwmEnable));
    QVERIFY(enable.isValid());

    CTPosTestWgt dialog;
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    dialog.show();
    QVERIFY(dialog.widget_2->isVisible());
    // Called directly in place of the event that reports a finished scan, so no board is needed:
    // the data set above is what gets drawn.
    dialog.ON_DISP_CURVE_CTPOS_TEST();

    QVERIFY(!dialog.widget_2->isVisible());
    QCOMPARE(int(g_DataEngine.data_ctPosTesting), 0);
    QCOMPARE(shownHeads(dialog), heads);
    for (int column = 0; column < kLinePositions; ++column) {
        const bool shown = column < heads.size();
        for (QLabel *cell :
             {dialog.CTPos[column], dialog.CTRealPos[column], dialog.CTValue[column], dialog.CTValue_2[column]})
            QCOMPARE(cell->isVisibleTo(&dialog), shown);
    }
    // The cells are filled for all six lines, also where the layout hides them.
    QCOMPARE(texts(dialog.CTPos), (QStringList{"50", "51", "52", "53", "54", "55"}));
    QCOMPARE(dialog.CTRealPos[5]->text(), QString::number(found[5]));
    QCOMPARE(dialog.CTValue[0]->text(), QString::number(control));
    QCOMPARE(dialog.CTValue_2[0]->text(), QString());
    QCOMPARE(dialog.CTValue_2[1]->text(), t1Ratio);
    if (control == 0)
        QCOMPARE(texts(dialog.CTValue_2), (QStringList{"", "0", "0", "0", "0", "0"}));

    QCPGraph *curve = dialog.widget->graph(0);
    QCPGraph *marks = dialog.widget->graph(1);
    QCOMPARE(curve->dataCount(), kCurvePoints);
    QCOMPARE(marks->dataCount(), markers);
    QCOMPARE(markerAt(marks, 120), double(scan.CurveData[120]));
    QCOMPARE(dialog.widget->xAxis->range(), QCPRange(0, 350));
    // The expected axis starts at the lowest curve value and ends 1000 above the highest: 500 to
    // 1500 for the flat curve, 1000 to 9000 + 1000 = 10000 for the peak. The margin keeps a flat
    // curve from getting an empty range.
    const double low = flatLevel != 0 ? 500 : 1000;
    const double high = flatLevel != 0 ? 1500 : 10000;
    QCOMPARE(dialog.widget->yAxis->range(), QCPRange(low, high));

    // One 500 ms beep of the buzzer.
    QVERIFY(buzzer_wait_idle(kWaitMs));
    QCOMPARE(enable.drain().count(kBuzzerOn), 1);
}

void CtPositionsTest::returnWhileTestingClosesAtOnce()
{
    CTPosTestWgt dialog;
    bool overlayShown = false;
    // Set before exec(), which blocks; the timer fires inside its event loop. No scan result has
    // arrived by then, so the empty C cell checked at the end shows that nothing was drawn.
    QTimer::singleShot(0, [&] {
        overlayShown = dialog.widget_2->isVisible() && dialog.label_6->text() == QStringLiteral("正在测试...");
        dialog.pushButton_cancel->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(overlayShown);
    QVERIFY(dialog.CTPos[0]->text().isEmpty());
}

void CtPositionsTest::testRoadThroughMainWindow_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("newCard");
    QTest::addColumn<Row>("typed");
    QTest::addColumn<Row>("preset");
    QTest::addColumn<bool>("restart");

    // With a new card each typed position moves up by 13, 40 to 53 for example, and 340 + 13 = 353
    // is cut to 350. The bare strip rows go out unchanged.
    QTest::newRow("cassette, 6 lines, new card")
        << 1 << 4 << true << Row{{40, 100, 160, 220, 280, 340}} << Row{{53, 113, 173, 233, 293, 350}} << false;
    QTest::newRow("bare strip, 2 lines") << 0 << 0 << false << Row{{90, 210, 0, 0, 0, 0}} << Row{{90, 210, 0, 0, 0, 0}}
                                         << false;
    QTest::newRow("bare strip, 2 lines, after a restart")
        << 0 << 0 << false << Row{{90, 210, 0, 0, 0, 0}} << Row{{90, 210, 0, 0, 0, 0}} << true;
}

void CtPositionsTest::testRoadThroughMainWindow()
{
    QFETCH(int, table);
    QFETCH(int, row);
    QFETCH(bool, newCard);
    QFETCH(Row, typed);
    QFETCH(Row, preset);
    QFETCH(bool, restart);

    testengine::configureRoadBoard(m_flow->board());
    m_flow->buildWindow();
    if (restart) {
        // As after exit code 777: the old window's Tools page and its C/T page go, new ones come.
        m_flow->screen<settingsWgt>(PEMZO_INTERFACE_SETTINGS)->baseSettings();
        // QPointer turns null when the page is destroyed, which is how the test sees that the
        // second buildWindow() took the old page away.
        const QPointer<CTPosSetWgt> first = CTPosSetWgt::attached();
        QVERIFY(first);
        m_flow->buildWindow();
        QVERIFY(first.isNull());
    }
    QVERIFY(m_flow->completeHandshake());
    auto *settings = m_flow->screen<settingsWgt>(PEMZO_INTERFACE_SETTINGS);
    QVERIFY(settings);
    // This Tools page belongs to the main window, so m_tools stays empty in this test. The cast
    // gives null if another page sits at that index.
    auto *tools = qobject_cast<ToolsWidget *>(settings->baseSettings()->page(Settings::kPageTools));
    QVERIFY(tools);
    tools->button(QStringLiteral("pushButton_CTPosSet"))->click();
    CTPosSetWgt *page = CTPosSetWgt::attached();
    QVERIFY(page && page->isVisible());
    page->tabWidget->setCurrentIndex(table);
    typeRow(*page, table, row, typed);
    (table == CTPosSetWgt::kBareStrip ? page->comboBox : page->comboBox_2)->setCurrentIndex(row);
    page->comboBox_3->setCurrentIndex(newCard ? 1 : 0);
    for (const int language : {0, 1}) {
        g_Language = language;
        saveScreenGrab(*page, QStringLiteral("ctpossetwgt-%1-%2").arg(table).arg(language));
    }
    // g_Language is global; after the two grabs it is put back to 1 for the rest of the row.
    g_Language = 1;

    // The settings menu built its sound window, which beeps the stored level from a thread of its own: that
    // beep is over before the recording starts, whenever its thread runs.
    QVERIFY(buzzer_wait_idle(kWaitMs));
    readertest::FifoRecorder enable(platform::resolvePath(kPwmEnable));
    QVERIFY(enable.isValid());
    // Filled inside the modal run and checked after it. drawn stays false if a check in there
    // fails early, which is how such a failure stops the test.
    bool drawn = false;
    QStringList heads, presetTexts, foundTexts, valueTexts;
    QString ratio;
    int markers = -1;
    clickTest(table == CTPosSetWgt::kBareStrip ? page->pushButton : page->pushButton_2, [&](CTPosTestWgt *dialog) {
        QVERIFY(dialog);
        // The scan may already be finished at this point, so the grab of the testing state is
        // taken only if that state is still on screen.
        if (dialog->widget_2->isVisible())
            saveScreenGrab(*dialog, QStringLiteral("ctpostestwgt-testing-%1").arg(table));
        // Keeps the event loop running inside the dialog until the scan result arrives and the
        // covering widget goes.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->widget_2->isVisible(), kWaitMs);
        drawn = true;
        heads = shownHeads(*dialog);
        presetTexts = texts(dialog->CTPos);
        foundTexts = texts(dialog->CTRealPos);
        valueTexts = texts(dialog->CTValue);
        ratio = dialog->CTValue_2[1]->text();
        markers = dialog->widget->graph(1)->dataCount();
        for (const int language : {0, 1}) {
            g_Language = language;
            saveScreenGrab(*dialog, QStringLiteral("ctpostestwgt-%1-%2").arg(table).arg(language));
        }
        g_Language = 1;
    });
    QVERIFY(drawn);

    // The board was told the typed positions, shifted for a new card, and scanned there.
    const SentAction action = lastAction(m_flow->board());
    QCOMPARE(action.positions, preset);
    QCOMPARE(action.shifted, newCard ? 1 : 0);
    const SimCurve scan = m_flow->board().lastScan();
    QStringList presetExpected, foundExpected;
    for (int line = 0; line < kLinePositions; ++line) {
        presetExpected << QString::number(preset[std::size_t(line)]);
        // The found positions are compared with what the simulated scan itself used, not with the
        // typed numbers.
        foundExpected << QString::number(scan.positions[std::size_t(line)]);
    }
    QCOMPARE(presetTexts, presetExpected);
    QCOMPARE(foundTexts, foundExpected);
    QStringList valuesExpected;
    for (const uint32_t value : g_CurRecordInfo[0][0].CTValue)
        valuesExpected << QString::number(value);
    QCOMPARE(valueTexts, valuesExpected);
    QVERIFY(g_CurRecordInfo[0][0].CTValue[0] > 0);
    // Divides in float and only then widens to double: dividing in double could round differently
    // in the sixth digit.
    QCOMPARE(ratio,
             QString::number(double(float(g_CurRecordInfo[0][0].CTValue[1]) / float(g_CurRecordInfo[0][0].CTValue[0])),
                             'g', 6));
    // Row 0 shows C and T1, row 4 all six heads.
    QCOMPARE(heads, QStringList({"C", "T1", "T2", "T3", "T4", "T5"}).mid(0, row + 2));
    // Every found position, the scan's last point 349 included, lies on the curve.
    QCOMPARE(markers, kLinePositions);
    QCOMPARE(int(g_DataEngine.data_ctPosTesting), 0);
    // A position test leaves no record behind; the count of 1 expected after the ordinary
    // measurement below builds on this 0.
    QCOMPARE(testengine::countRows(QStringLiteral("TestRecord")), 0);
    // The main window's beep and the dialog's.
    QVERIFY(buzzer_wait_idle(kWaitMs));
    QCOMPARE(enable.drain().count(kBuzzerOn), 2);

    // The next ordinary measurement is judged and stored.
    testengine::prepareRoadItem();
    // Posted in this order so that the card is taken in before the measurement starts.
    emit g_pCanObject->PostMessage(CanObject::kMsgAction, boardcmd::kActionTakeCardIn, boardcmd::kParamsRunningTest);
    emit g_pCanObject->PostMessage(CanObject::kMsgAction, boardcmd::kActionMeasure, boardcmd::kParamsRunningTest);
    QTRY_COMPARE_WITH_TIMEOUT(testengine::countRows(QStringLiteral("TestRecord")), 1, kWaitMs);
    // With the main window's beep, over before the recorder goes: a beep thread that opened the FIFO while it was
    // read and writes once it is not ends the process with SIGPIPE.
    QVERIFY(buzzer_wait_idle(kWaitMs));
    // The earlier drain() already took the first two beeps out, so only the one of this
    // measurement is left.
    QCOMPARE(enable.drain().count(kBuzzerOn), 1);
}

READER_TEST_MAIN(CtPositionsTest)
#include "tst_ctpositions.moc"
