/*
 * Runs Qt tests that drive the gain and reference-range screens without a user and check what
 * reaches the database. A test builds calibration bytes, seeds table rows, opens a widget on them,
 * sets fields and clicks buttons found by object name, then compares the stored rows with the
 * expected text. Message boxes are answered by a hook that logs their text in m_messages and
 * returns m_answer, so both members steer and record a test. The setup before each test makes a
 * new root and opens the database; the cleanup closes the database before it drops the root. One
 * test goes further and sends a scan through the engine twice, to see a saved gain change the
 * result.
 */
#include "../../engineering/formtexts.h"
#include "../../testengine/scanfixture.h"
#include "calibrationbuilder.h"
#include "modalwatcher.h"
#include "screengrab.h"
#include "widgettest.h"

#include "app/gainscreens.h"
#include "basesettings/settings.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "curvescreens/itemgainmodifydialog.h"
#include "curvescreens/itemgainwidget.h"
#include "curvescreens/refrangeexedit.h"
#include "database/sqloperation.h"
#include "engineering/debugerwidget.h"
#include "exportimport/importthread.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/kttoolbutton.h"
#include "widgets/messageboxdlg.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTextCodec>
#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>

using readertest::CalibrationBuilder;
using readertest::CalibrationResult;

namespace {

// Upper limit for the waits on the import thread. The waits poll and return as soon as the count
// matches, so a large value costs time just when a test fails.
constexpr int kWaitMs = 20000;
// These texts are compared with the whole text of a message box, so a change of wording in the
// dialogs must be made here too.
const QString kSaved = QStringLiteral("保存成功");
const QString kSaveFailed = QStringLiteral("保存失败");
const QString kFormatError = QStringLiteral("格式错误，请重新输入!");

// Item `item`, batch 12 of March 2024, `cards` cards of `results` results each.
CalibrationStructHelper record(int item, int cards = 1, int results = 1, uint16_t layout = calrecord::kLayout0508)
{
    // The card mode is one less than the number of cards: one card gives mode 0, two cards give
    // mode 1.
    CalibrationBuilder builder = CalibrationBuilder::typical(layout).item(item).cardMode(cards - 1);
    for (int card = 0; card < cards; ++card)
        builder.card(card, 1, results);
    CalibrationStructHelper cali;
    cali.setCalibrationStruct(builder.bytes(), false);
    return cali;
}

// The item number goes into its own column besides the blob, so a caller passes the same number
// that it built into the record. Batch and names are fixed, as the tests tell records apart by
// item alone.
bool storeRecord(const QByteArray &blob, int item)
{
    return SqlOperation::sqlQueryExec(
        QStringLiteral("insert into CalDataTable(itemID,batchID,itemName,batchStr,pstruct) values(?,?,?,?,?)"),
        {item, 1, QStringLiteral("name"), QStringLiteral("batch"), blob});
}

// Rows of a statement, each as its columns joined by "|".
QStringList rows(const QString &sql)
{
    QSqlQuery query(SqlOperation::database());
    QStringList out;
    // A statement that fails yields one row "failed" instead of an empty list; otherwise a missing
    // table would pass for an empty one in the comparisons.
    if (!query.exec(sql))
        return {QStringLiteral("failed")};
    while (query.next()) {
        QStringList columns;
        // NULL and an empty text both become an empty column here, so a row whose last column is
        // empty ends in "|".
        for (int c = 0; c < query.record().count(); ++c)
            columns << query.value(c).toString();
        out << columns.join(QLatin1Char('|'));
    }
    return out;
}

// Searches the whole tree below the parent, not just its direct children. A wrong name or type is
// logged and gives null, so callers that use the result at once depend on the object name being
// right.
template <typename T> T *child(const QWidget &parent, const QString &name)
{
    T *found = parent.findChild<T *>(name);
    if (!found)
        qWarning() << "no child" << name;
    return found;
}

// Works on push and tool buttons alike, and on widgets that were never shown, since click() needs
// an enabled button but not a visible one. The slots run before it returns. QVERIFY here leaves
// just this helper: the test is marked as failed, but its caller goes on.
void clickButton(const QWidget &parent, const QString &name)
{
    QAbstractButton *button = child<QAbstractButton>(parent, name);
    QVERIFY(button);
    button->click();
}

} // namespace

// The item gain list, its gain editor and its reference-range editor over records made by the calibration
// builder, in a test root's database; the import worker in its own thread; the engineering menu's buttons.
class ItemGainsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void gainTextShown_data();
    void gainTextShown();
    void saveWritesItsTableUnderItsKey_data();
    void saveWritesItsTableUnderItsKey();
    void fieldsThatShiftResultsAreRefused_data();
    void fieldsThatShiftResultsAreRefused();
    void emptyFieldsAndFailedInsert();
    void listPages_data();
    void listPages();
    void listModes_data();
    void listModes();
    void importAsksWorkerForDisk();
    void rangeEditorSelectors_data();
    void rangeEditorSelectors();
    void rangeEditorSavesAndRestores();
    void rangeEditorRefusesItemNumber_data();
    void rangeEditorRefusesItemNumber();
    void engineeringMenuOpensModes();
    void savedItemGainReachesNextTest();
    void grabs_data();
    void grabs();

private:
    // Made anew in init() and released in cleanup(), after the database is closed.
    std::unique_ptr<readertest::TestRoot> m_root;
    // Texts of the message boxes in the order they came up. Tests compare the whole list, which
    // also proves that no further box appeared.
    QStringList m_messages;
    // Reply given to the next message box: 1 stands for OK, 0 for Cancel. It is set back to 1
    // before each test.
    int m_answer = 1;
};

void ItemGainsTest::initTestCase()
{
    // Conversions to the local 8-bit encoding, such as the one in qPrintable, then give UTF-8 for
    // the Chinese texts whatever locale the machine has.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    setShowMessageBoxFunction(&showMessageBox);
    // The lambda reads m_answer when a box comes up, not when the hook is set, so a test can
    // change the reply between two clicks.
    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_messages << box.text();
        return m_answer;
    });
    installItemGainScreens();
    // The engineering menu test casts the settings' debug page to DebugerWidget, which needs this
    // factory in place before it asks for the page.
    Settings::setDebugPageFactory(&DebugerWidget::createPage);
}

// The root comes first because the settings and the database are meant to live in it. Clearing the
// settings keeps values of one test from reaching the next.
void ItemGainsTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    QSettings().clear();
    QVERIFY(SqlOperation::openDatabase());
    m_messages.clear();
    m_answer = 1;
}

// Qt runs this after a failed test too, so the access level raised by the engineering menu test
// cannot leak into later ones. The database must be closed while the root still exists.
void ItemGainsTest::cleanup()
{
    g_DataEngine.g_accessLevel = 0;
    SqlOperation::closeDatabase();
    m_root.reset();
}

// The hook holds a pointer to this object, so it is taken out before the object goes away.
void ItemGainsTest::cleanupTestCase()
{
    Settings::setDebugPageFactory({});
    MessageBoxDlg::setAnswerHook({});
    setShowMessageBoxFunction(nullptr);
}

void ItemGainsTest::gainTextShown_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("results");
    QTest::addColumn<QStringList>("shown"); // "k b" of each visible row

    // An entry is "factor;offset" and entries are split by "/". A text without an offset reads as
    // offset 0, and a result without an entry gets factor 1 and offset 0, so "1" shows "1 0" for
    // both results.
    QTest::newRow("default") << "1" << 2 << QStringList{"1 0", "1 0"};
    QTest::newRow("two entries") << "1.05;-0.2/0.98" << 2 << QStringList{"1.05 -0.2", "0.98 0"};
    // A factor of 0 is shown as 1, while the offset 3 beside it is kept.
    QTest::newRow("zero factor") << "0;3" << 1 << QStringList{"1 3"};
    QTest::newRow("empty entries") << ";/;" << 2 << QStringList{"1 0", "1 0"};
    QTest::newRow("six entries, five shown")
        << "1;1/2;2/3;3/4;4/5;5/6;6" << 5 << QStringList{"1 1", "2 2", "3 3", "4 4", "5 5"};
    QTest::newRow("fewer entries than results") << "2;0.5" << 3 << QStringList{"2 0.5", "1 0", "1 0"};
    // 2500000 needs more than six significant digits' worth of places, so it appears as 2.5e+06. A
    // negative factor falls back to 1 as zero does, though offsets may be negative, as in "two
    // entries".
    QTest::newRow("large and negative factor") << "2500000;1/-2;4" << 2 << QStringList{"2.5e+06 1", "1 4"};
}

void ItemGainsTest::gainTextShown()
{
    QFETCH(QString, text);
    QFETCH(int, results);
    QFETCH(QStringList, shown);
    // The row must exist before the dialog is built, as the constructor already loads the text for
    // card 0.
    QVERIFY(SqlOperation::addCaliDataItemGain(7, 0, text));

    ItemGainModifyDialog dialog(record(7, 1, results), false);
    // gainText() gives the stored text unchanged, even where the fields show replaced values: for
    // "0;3" it stays "0;3" while the fields read 1 and 3.
    QCOMPARE(dialog.gainText(), text);
    QStringList seen;
    for (int r = 1; r <= ItemGainModifyDialog::kRows; ++r) {
        const QString n = QString::number(r);
        auto *k = child<KtLineEdit>(dialog, "lineEdit_gain" + n);
        auto *b = child<KtLineEdit>(dialog, "lineEdit_base" + n);
        QVERIFY(k && b);
        // The dialog is never shown, so isVisible() would be false for each field. isVisibleTo()
        // tells whether the field would appear once the dialog does.
        QCOMPARE(k->isVisibleTo(&dialog), r <= results);
        QCOMPARE(b->isVisibleTo(&dialog), r <= results);
        if (r <= results)
            seen << k->text() + ' ' + b->text();
    }
    QCOMPARE(seen, shown);
}

void ItemGainsTest::saveWritesItsTableUnderItsKey_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("card");
    QTest::addColumn<bool>("batch");
    QTest::addColumn<int>("results");

    // The card column counts from 0, so "card 2 of 2" is card 1. The rows mix both layouts, both
    // tables and different result counts, so that a key built from the wrong part shows up.
    QTest::newRow("0x0508 item gain, one card") << int(calrecord::kLayout0508) << 1 << 0 << false << 1;
    QTest::newRow("0x0508 batch gain, card 2 of 2") << int(calrecord::kLayout0508) << 2 << 1 << true << 3;
    QTest::newRow("0x0408 item gain, card 2 of 2") << int(calrecord::kLayout0408) << 2 << 1 << false << 5;
    QTest::newRow("0x0408 batch gain, one card") << int(calrecord::kLayout0408) << 1 << 0 << true << 2;
}

void ItemGainsTest::saveWritesItsTableUnderItsKey()
{
    QFETCH(int, layout);
    QFETCH(int, cards);
    QFETCH(int, card);
    QFETCH(bool, batch);
    QFETCH(int, results);
    const CalibrationStructHelper cali = record(9, cards, results, uint16_t(layout));
    // Another card's row, and the other table's row for the same key, must not leak into the editor.
    QVERIFY(SqlOperation::addCaliDataItemGain(9, 1 - card, QStringLiteral("3;3")));
    if (batch)
        QVERIFY(SqlOperation::addCaliDataItemGain(9, card, QStringLiteral("4;4")));
    else
        QVERIFY(SqlOperation::addCaliDataGain(9, cali.batchDay(), cali.batchYear(), cali.batchMonth(), card,
                                              QStringLiteral("4;4")));

    ItemGainModifyDialog dialog(cali, batch);
    auto *selector = child<QComboBox>(dialog, "comboBox_card");
    QVERIFY(selector);
    QCOMPARE(selector->isVisibleTo(&dialog), cards > 1);
    if (cards > 1) {
        QCOMPARE(selector->count(), cards);
        QCOMPARE(selector->itemText(1), QStringLiteral("2"));
        // Changing the selector moves the dialog to that card and loads its text; card() and
        // gainText() below check both effects.
        selector->setCurrentIndex(card);
    }
    QCOMPARE(dialog.card(), card);
    // Neither of the rows seeded above belongs to this key, so the editor must fall back to the
    // default text "1".
    QCOMPARE(dialog.gainText(), QStringLiteral("1"));
    QCOMPARE(child<QLabel>(dialog, "label_k1")->text(), batch ? QStringLiteral("k2") : QStringLiteral("k1"));
    QCOMPARE(child<QLabel>(dialog, "label_b1")->text(), batch ? QStringLiteral("b2") : QStringLiteral("b1"));

    // Each result gets its own values, so swapped rows would be noticed. Three results give
    // "2;-0.1/3;-0.2/4;-0.3".
    QStringList entries;
    for (int r = 1; r <= results; ++r) {
        child<KtLineEdit>(dialog, "lineEdit_gain" + QString::number(r))->setText(QString::number(r + 1));
        child<KtLineEdit>(dialog, "lineEdit_base" + QString::number(r))->setText("-0." + QString::number(r));
        entries << QStringLiteral("%1;-0.%2").arg(r + 1).arg(r);
    }
    const QString expected = entries.join('/');
    clickButton(dialog, "pushButton_save");
    QCOMPARE(m_messages, QStringList{kSaved});
    QCOMPARE(dialog.gainText(), expected);
    // The two seeded texts are filtered out, which leaves the row written by the save. The id is
    // read as well, because an unchanged id later proves that the row was not written again.
    const QString sql = batch ? QStringLiteral("select id,ItemID,BatchID,CardID,SampleType,gain from CalDataGainTable "
                                               "where gain<>'4;4' and gain<>'3;3'")
                              : QStringLiteral("select id,ItemID,CardID,SampleType,gain from CalDataItemGainTable "
                                               "where gain<>'4;4' and gain<>'3;3'");
    const QStringList stored = rows(sql);
    // The batch key packs the date into one number: year * 65536 + month * 256 + day. Year 24,
    // month 3 and day 12 give 1572864 + 768 + 12 = 1573644. The item table has no batch column, so
    // its key is one part shorter.
    const QString key = batch ? QStringLiteral("9|%1|%2|0|")
                                    .arg(cali.batchYear() * 65536 + cali.batchMonth() * 256 + cali.batchDay())
                                    .arg(card)
                              : QStringLiteral("9|%1|0|").arg(card);
    QCOMPARE(stored.size(), 1);
    // section() from field 1 drops the id, whose value the test does not predict, and compares the
    // rest of the row.
    QCOMPARE(stored[0].section('|', 1), key + expected);

    // Unchanged: nothing stored (the row keeps its id), nothing shown.
    clickButton(dialog, "pushButton_save");
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(rows(sql), stored);

    // The card is read back from the table under the same key.
    ItemGainModifyDialog again(cali, batch);
    if (cards > 1)
        child<QComboBox>(again, "comboBox_card")->setCurrentIndex(card);
    QCOMPARE(again.gainText(), expected);
}

void ItemGainsTest::fieldsThatShiftResultsAreRefused_data()
{
    QTest::addColumn<QString>("k2");
    QTest::addColumn<QString>("b2");

    // Stored as it stands, this would turn "1;0/1/2;0" into three entries for two results, and
    // each later result would take the gain of another.
    QTest::newRow("slash in a factor") << "1/2"
                                       << "0";
    // A further ";" would give the entry three parts, so the offset could not be read back as
    // typed.
    QTest::newRow("semicolon in an offset") << "1"
                                            << "0;5";
    QTest::newRow("two points") << "1.2.3"
                                << "0";
    QTest::newRow("bare minus") << "-"
                                << "0";
    QTest::newRow("exponent letter") << "1e5"
                                     << "0";
    QTest::newRow("space") << "1 "
                           << "0";
    // A fullwidth digit one. QChar::isDigit() accepts it, so a check built on that alone would let
    // it through.
    QTest::newRow("not Latin-1") << "１"
                                 << "0";
}

// The first result keeps its valid fields, so the refusal must come from the second. One message,
// no stored row and an unchanged gainText() together show that the save stopped before it touched
// anything.
void ItemGainsTest::fieldsThatShiftResultsAreRefused()
{
    QFETCH(QString, k2);
    QFETCH(QString, b2);
    ItemGainModifyDialog dialog(record(5, 1, 2), false);
    child<KtLineEdit>(dialog, "lineEdit_gain2")->setText(k2);
    child<KtLineEdit>(dialog, "lineEdit_base2")->setText(b2);
    clickButton(dialog, "pushButton_save");
    QCOMPARE(m_messages, QStringList{kFormatError});
    QCOMPARE(rows("select gain from CalDataItemGainTable"), QStringList());
    QCOMPARE(dialog.gainText(), QStringLiteral("1"));
}

void ItemGainsTest::emptyFieldsAndFailedInsert()
{
    // The untouched fields of a one-result card differ from the default text: the first save stores "1;0".
    {
        ItemGainModifyDialog dialog(record(5, 1, 1), false);
        clickButton(dialog, "pushButton_save");
        QCOMPARE(m_messages, QStringList{kSaved});
        QCOMPARE(rows("select gain from CalDataItemGainTable where ItemID=5"), QStringList{"1;0"});
    }
    // Empty fields store bare separators, which read back as the default.
    m_messages.clear();
    // A second item keeps this part apart from the row that the block above stored.
    ItemGainModifyDialog dialog(record(6, 1, 2), false);
    for (const char *name : {"lineEdit_gain1", "lineEdit_base1", "lineEdit_gain2", "lineEdit_base2"})
        child<KtLineEdit>(dialog, name)->clear();
    clickButton(dialog, "pushButton_save");
    QCOMPARE(m_messages, QStringList{kSaved});
    QCOMPARE(rows("select gain from CalDataItemGainTable where ItemID=6"), QStringList{";/;"});
    // Loads the fields again from ";/;", so they now hold factor 1 and offset 0 instead of being
    // empty. The text expected at the end of this test depends on that.
    dialog.updateWidget();
    QCOMPARE(child<KtLineEdit>(dialog, "lineEdit_gain2")->text(), QStringLiteral("1"));

    // A failed insert keeps the last text, so the next save tries again.
    child<KtLineEdit>(dialog, "lineEdit_gain1")->setText("2");
    // With the table gone the insert must fail. Creating it again afterwards gives an empty table,
    // so the last query finds just the row of the repeated save.
    QVERIFY(SqlOperation::sqlQueryExec("drop table CalDataItemGainTable"));
    clickButton(dialog, "pushButton_save");
    QCOMPARE(m_messages.last(), kSaveFailed);
    QCOMPARE(dialog.gainText(), QStringLiteral(";/;"));
    QVERIFY(SqlOperation::initCalDataItemGainTable());
    clickButton(dialog, "pushButton_save");
    QCOMPARE(m_messages.last(), kSaved);
    // The first factor was set to 2, and the other three fields still hold what updateWidget() put
    // there, hence "2;0/1;0" and not "2;/;".
    QCOMPARE(rows("select gain from CalDataItemGainTable where ItemID=6"), QStringList{"2;0/1;0"});
}

void ItemGainsTest::listPages_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("shortBlobAt"); // -1: none
    QTest::addColumn<int>("firstCount");
    QTest::addColumn<int>("lastPage");
    QTest::addColumn<QString>("lastFirstNumber");
    QTest::addColumn<int>("lastCount");

    // An empty list still stands on page 1, not on page 0.
    QTest::newRow("none") << 0 << -1 << 0 << 1 << "" << 0;
    QTest::newRow("seven") << 7 << -1 << 7 << 1 << "1" << 7;
    QTest::newRow("ten") << 10 << -1 << 7 << 2 << "8" << 3;
    // With seven rows to a page, 15 records fill 7 + 7 + 1, so page 3 begins with number 15.
    QTest::newRow("fifteen") << 15 << -1 << 7 << 3 << "15" << 1;
    // The short record is skipped but still takes its place in the paging: page 1 shows 6 rows and
    // is not topped up from page 2, so page 3 still begins with 15.
    QTest::newRow("fifteen, one short blob") << 15 << 2 << 6 << 3 << "15" << 1;
}

void ItemGainsTest::listPages()
{
    QFETCH(int, records);
    QFETCH(int, shortBlobAt);
    QFETCH(int, firstCount);
    QFETCH(int, lastPage);
    QFETCH(QString, lastFirstNumber);
    QFETCH(int, lastCount);
    for (int i = 0; i < records; ++i) {
        const QByteArray blob = CalibrationBuilder::typical(calrecord::kLayout0508).item(i + 1).bytes();
        // The blob loses its end here, which makes the list pass over this record while its row
        // stays in the table.
        QVERIFY(storeRecord(i == shortBlobAt ? blob.left(4095) : blob, i + 1));
    }

    ItemGainWidget list;
    list.setMode(ItemGainWidget::ModeItemGain);
    QTableWidget *table = list.table();
    QCOMPARE(list.curPage(), 1);
    QCOMPARE(list.count(), firstCount);
    QCOMPARE(table->rowCount(), ItemGainWidget::kPageRows);
    if (firstCount > 0)
        QCOMPARE(table->item(0, 1)->text(), QString::number(shortBlobAt == 0 ? 2 : 1));
    // The table keeps its seven rows whatever is loaded, so a page that is not full ends in a
    // blank row. That holds for six rows after a skipped record as well.
    QCOMPARE(table->item(ItemGainWidget::kPageRows - 1, 0)->text(), QString(firstCount == 7 ? "7" : ""));
    clickButton(list, "pushButton_previous");
    QCOMPARE(list.curPage(), 1);
    // Page 3 is two steps away at most, so four clicks also check that "next" does nothing on the
    // last page.
    for (int step = 0; step < 4; ++step)
        clickButton(list, "pushButton_next");
    QCOMPARE(list.curPage(), lastPage);
    QCOMPARE(list.count(), lastCount);
    QCOMPARE(table->item(0, 0)->text(), lastFirstNumber);
    if (shortBlobAt >= 0) {
        // The skipped record leaves the page one row short; the next page's numbers jump by one.
        clickButton(list, "pushButton_previous");
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("8"));
    }
    // A click below the loaded rows opens nothing.
    if (list.count() < ItemGainWidget::kPageRows) {
        // Full pages have no row below the loaded ones and are left out: seven records, and the
        // short blob case, which has just gone back to page 2 with its 7 rows.
        readertest::ModalWatcher<QDialog> watch({});
        emit table->cellClicked(list.count(), 0);
        QVERIFY(!watch.seen());
    }
}

void ItemGainsTest::listModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("table");

    // The number is the mode given to the list; the same order is used for the expected texts and
    // for the menu buttons in other tests.
    QTest::newRow("item gain") << 0 << "确定将所有项目增益恢复默认?"
                               << "CalDataItemGainTable";
    QTest::newRow("batch gain") << 1 << "确定将所有批次增益恢复默认?"
                                << "CalDataGainTable";
    QTest::newRow("reference range") << 2 << "确定将所有项目参考范围恢复默认?"
                                     << "CaliDataExRefRange";
}

void ItemGainsTest::listModes()
{
    QFETCH(int, mode);
    QFETCH(QString, question);
    QFETCH(QString, table);
    QVERIFY(storeRecord(CalibrationBuilder::typical(calrecord::kLayout0508).cardMode(1).card(1, 1, 1).bytes(), 7));
    // Each of the three tables gets its own text for item 7, so the text found in the opened
    // editor tells which table it was read from.
    QVERIFY(SqlOperation::addCaliDataItemGain(7, 0, "2"));
    // The arguments after the item are day, year and month. They must match the batch in the
    // record, or the batch editor would find no row and show the default.
    QVERIFY(SqlOperation::addCaliDataGain(7, 12, 24, 3, 0, "3"));
    RefRangeExParams range;
    range.ItemID = 7;
    range.RetNum = 1;
    range.RefRange1 = "<1";
    QVERIFY(SqlOperation::addCaliDataExRefRange(range));

    ItemGainWidget list;
    list.setMode(mode);
    QCOMPARE(child<KtPushButton>(list, "pushButton_import")->isVisibleTo(&list), mode == 2);
    QVERIFY(list.table()->isColumnHidden(2));
    QVERIFY(list.table()->isColumnHidden(5));
    QCOMPARE(child<QLabel>(list, "label")->text(),
             mode == 2 ? QStringLiteral("注：点击列表修改参考范围") : QStringLiteral("注：点击列表修改增益"));

    // A row opens the editor of the mode on that record.
    QString editorClass;
    QString shown;
    // The editor opens inside the cellClicked emit, so the watcher has to exist before it. The
    // texts are copied out in the callback, while the editor is still there.
    readertest::ModalWatcher<QDialog> watch([&](QDialog &editor) {
        editorClass = QString::fromLatin1(editor.metaObject()->className());
        if (auto *range = qobject_cast<RefRangeExEdit *>(&editor))
            shown = range->params().RefRange1;
        else if (auto *gain = qobject_cast<ItemGainModifyDialog *>(&editor))
            shown = gain->gainText();
    });
    emit list.table()->cellClicked(0, 3);
    QVERIFY(watch.seen());
    QCOMPARE(editorClass, QString::fromLatin1(mode == 2 ? "RefRangeExEdit" : "ItemGainModifyDialog"));
    // The mode serves as the index: 0 expects the item gain "2", 1 the batch gain "3", 2 the range
    // "<1".
    QCOMPARE(shown, QStringList({"2", "3", "<1"})[mode]);

    // Cancel keeps the rows; OK empties the table of the mode alone, which exists again.
    const QStringList tables = {"CalDataItemGainTable", "CalDataGainTable", "CaliDataExRefRange"};
    m_answer = 0;
    clickButton(list, "pushButton_clear");
    QCOMPARE(m_messages, QStringList{question});
    QCOMPARE(rows("select count(*) from " + table), QStringList{"1"});
    m_answer = 1;
    clickButton(list, "pushButton_clear");
    // Counts the rows of the three tables after OK: the one that belongs to the mode must read 0,
    // the other two must still read 1.
    for (const QString &name : tables)
        QCOMPARE(rows("select count(*) from " + name), QStringList{name == table ? "0" : "1"});
    // Item 7 still has its item gain "2" here. The batch editor must show 1 and 0 all the same, so
    // it does not fall back to the other table.
    if (mode == 1) {
        ItemGainModifyDialog editor(record(7), true);
        QCOMPARE(child<KtLineEdit>(editor, "lineEdit_gain1")->text(), QStringLiteral("1"));
        QCOMPARE(child<KtLineEdit>(editor, "lineEdit_base1")->text(), QStringLiteral("0"));
    }
}

void ItemGainsTest::importAsksWorkerForDisk()
{
    QThread thread;
    importThread worker;
    // No pauses and empty sound callbacks keep the worker quick and silent in the test.
    worker.setPauses({0, 0});
    worker.setSounds({[](int) {}, [](int) {}});
    worker.moveToThread(&thread);
    // The worker lives in the other thread, so a PostMessage emitted from the test's thread is
    // queued and handled there. The thread needs its event loop for that, which start() provides.
    connect(&worker, &importThread::PostMessage, &worker, &importThread::onThreadMessage);
    thread.start();
    g_pImportThread = &worker;
    QSignalSpy found(&worker, &importThread::hasUsbDevice);

    ItemGainWidget list;
    list.setMode(ItemGainWidget::ModeRefRange);
    clickButton(list, "pushButton_import");
    // The answer comes from another thread, so the test has to poll for it instead of checking
    // right after the click.
    QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, kWaitMs);
    QCOMPARE(found[0][0].toBool(), false);

    // file() turns the device path into one below the test root, so a stick can be faked with a
    // plain directory. The same click must now report a disk.
    QVERIFY(QDir().mkpath(m_root->file("/run/media/STICK")));
    clickButton(list, "pushButton_import");
    QTRY_COMPARE_WITH_TIMEOUT(found.count(), 2, kWaitMs);
    QCOMPARE(found[1][0].toBool(), true);
    QCOMPARE(list.count(), 0);

    // The global pointer is cleared before its target goes out of scope. wait() is needed because
    // destroying a QThread that still runs aborts the program.
    g_pImportThread = nullptr;
    thread.quit();
    thread.wait();
}

void ItemGainsTest::rangeEditorSelectors_data()
{
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("sampleTypes");

    QTest::newRow("one card, one type") << 1 << 1;
    QTest::newRow("two cards, two types") << 2 << 2;
}

void ItemGainsTest::rangeEditorSelectors()
{
    QFETCH(int, cards);
    QFETCH(int, sampleTypes);
    CalibrationBuilder builder =
        CalibrationBuilder::typical(calrecord::kLayout0508).cardMode(cards - 1).sampleTypeCount(sampleTypes);
    for (int card = 0; card < cards; ++card)
        builder.card(card, 1, 2);
    CalibrationStructHelper cali;
    QVERIFY(cali.setCalibrationStruct(builder.bytes(), false));
    RefRangeExParams stored;
    stored.ItemID = 7;
    // The stored row belongs to the last card and the last sample type. With one of each that is
    // 0/0, the pair shown first; with two of each it is 1/1, reached just after both selectors
    // have moved.
    stored.CardID = uint8_t(cards - 1);
    stored.SampleType = uint8_t(sampleTypes - 1);
    stored.RetNum = 1;
    stored.RefRange1 = "stored";
    QVERIFY(SqlOperation::addCaliDataExRefRange(stored));

    RefRangeExEdit editor;
    editor.setCalibrationStruct(cali);
    auto *card = child<QComboBox>(editor, "comboBox_card");
    auto *type = child<QComboBox>(editor, "comboBox_sampletype");
    QCOMPARE(card->isVisibleTo(&editor), cards > 1);
    QCOMPARE(type->isVisibleTo(&editor), sampleTypes > 1);
    QVERIFY(!child<QComboBox>(editor, "comboBox_retnum")->isVisibleTo(&editor));
    QCOMPARE(child<KtLineEdit>(editor, "lineEdit_itemID")->text(), QStringLiteral("7"));
    // No row for card 0, type 0 (unless it is the stored one): the record's own texts.
    QCOMPARE(child<KtLineEdit>(editor, "lineEdit_refrange1")->text(),
             cards == 1 ? QStringLiteral("stored") : cali.resultRefRange(0, 0));
    // The stored row has no second range, and the field stays empty: a stored row replaces the
    // record's texts as a whole and is not filled up from them.
    QCOMPARE(child<KtLineEdit>(editor, "lineEdit_refrange2")->text(),
             cards == 1 ? QString() : cali.resultRefRange(1, 0));
    if (cards > 1) {
        QCOMPARE(card->count(), 2);
        QCOMPARE(card->itemText(1), QStringLiteral("2"));
        QCOMPARE(type->count(), 2);
        QCOMPARE(type->itemText(1), cali.sampleTypeName(1));
        card->setCurrentIndex(1);
        // Card 1 with type 0 has no stored row, so the record's own text for card 1 appears. The
        // key matches once the type changes too.
        QCOMPARE(child<KtLineEdit>(editor, "lineEdit_refrange1")->text(), cali.resultRefRange(0, 1));
        type->setCurrentIndex(1);
        QCOMPARE(editor.card(), 1);
        QCOMPARE(editor.sampleType(), 1);
        QCOMPARE(child<KtLineEdit>(editor, "lineEdit_refrange1")->text(), QStringLiteral("stored"));
    }
}

void ItemGainsTest::rangeEditorSavesAndRestores()
{
    const CalibrationStructHelper cali = record(7, 1, 2);
    RefRangeExEdit editor;
    editor.setCalibrationStruct(cali);
    // The semicolon separates ranges within one field and must be stored as typed. The apostrophe
    // in the second field would break a statement that pasted the text between quotes.
    child<KtLineEdit>(editor, "lineEdit_refrange1")->setText("<0.5;>10");
    child<KtLineEdit>(editor, "lineEdit_refrange2")->setText("it's <2");
    clickButton(editor, "pushButton_save");
    QCOMPARE(m_messages, QStringList{kSaved});
    QCOMPARE(rows("select ItemID,CardID,SampleType,RetNum,RefRange1,RefRange2,RefRange3 from CaliDataExRefRange"),
             QStringList{"7|0|0|1|<0.5;>10|it's <2|"});

    RefRangeExEdit reopened;
    reopened.setCalibrationStruct(cali);
    QCOMPARE(child<KtLineEdit>(reopened, "lineEdit_refrange2")->text(), QStringLiteral("it's <2"));

    // Cancel keeps the row; OK deletes it and shows the record's own ranges again.
    m_answer = 0;
    clickButton(reopened, "pushButton_reset");
    QCOMPARE(rows("select count(*) from CaliDataExRefRange"), QStringList{"1"});
    m_answer = 1;
    clickButton(reopened, "pushButton_reset");
    // mid(1) leaves out the message of the save. The question appears twice, once for the
    // cancelled click and once for the confirmed one.
    QCOMPARE(m_messages.mid(1), (QStringList{"确定恢复默认参考范围吗?", "确定恢复默认参考范围吗?"}));
    QCOMPARE(rows("select count(*) from CaliDataExRefRange"), QStringList{"0"});
    QCOMPARE(child<KtLineEdit>(reopened, "lineEdit_refrange1")->text(), cali.resultRefRange(0, 0));
}

void ItemGainsTest::rangeEditorRefusesItemNumber_data()
{
    QTest::addColumn<QString>("itemID");
    // 0 and 256 lie just outside the accepted range of 1 to 255, so both ends are checked.
    QTest::newRow("zero") << "0";
    QTest::newRow("256") << "256";
    QTest::newRow("not a number") << "x";
}

void ItemGainsTest::rangeEditorRefusesItemNumber()
{
    QFETCH(QString, itemID);
    RefRangeExEdit editor;
    editor.setCalibrationStruct(record(7));
    // setCalibrationStruct() fills in the record's own number, so the bad text has to be set after
    // it.
    child<KtLineEdit>(editor, "lineEdit_itemID")->setText(itemID);
    clickButton(editor, "pushButton_save");
    QCOMPARE(m_messages, QStringList{"项目号错误!"});
    QCOMPARE(rows("select count(*) from CaliDataExRefRange"), QStringList{"0"});
}

void ItemGainsTest::engineeringMenuOpensModes()
{
    g_DataEngine.g_accessLevel = 2;
    Settings settings;
    settings.showWidget();
    settings.pageButton(Settings::kPageDebug)->click();
    auto *menu = qobject_cast<DebugerWidget *>(settings.page(Settings::kPageDebug));
    QVERIFY(menu);
    // The position in this list is the mode that the button must open, so the order matters.
    const QStringList buttons = {"pushButton_itemGain", "pushButton_batchGain", "pushButton_refrange"};
    for (int mode = 0; mode < buttons.size(); ++mode) {
        // -1 is no mode, so a value left from an earlier button cannot pass for a match.
        int seenMode = -1;
        readertest::ModalWatcher<ItemGainWidget> watch([&seenMode](ItemGainWidget &list) { seenMode = list.mode(); });
        menu->button(buttons[mode])->click();
        QVERIFY2(watch.seen(), qPrintable(buttons[mode]));
        QCOMPARE(seenMode, mode);
    }
    // The Tools page's hidden item-gain button runs the same body.
    QWidget *tools = settings.page(Settings::kPageTools);
    QVERIFY(tools);
    int seenMode = -1;
    readertest::ModalWatcher<ItemGainWidget> watch([&seenMode](ItemGainWidget &list) { seenMode = list.mode(); });
    // click() also works on a hidden button, which lets the test reach this one without showing
    // it.
    clickButton(*tools, "pushButton_itemGain");
    QVERIFY(watch.seen());
    QCOMPARE(seenMode, 0);
}

// Runs the same scan before and after saving a gain and compares the two densities. A plain
// density of 10 with factor 2 and offset 0.5 must become 20.5.
void ItemGainsTest::savedItemGainReachesNextTest()
{
    constexpr int kItem = 9;
    CalibrationBuilder builder = CalibrationBuilder::typical(calrecord::kLayout0508).item(kItem).card(0, 1, 1);
    CalibrationResult result;
    // The upper report limit leaves room for the gain: the plain value is checked to be below 15,
    // so the second one stays below 15 * 2 + 0.5 = 30.5 and does not reach 40.
    result.reportHigh = 40.0f;
    result.name = QStringLiteral("R1");
    builder.result(0, result);
    testengine::resetRun();
    QVERIFY(testengine::loadRunningRecord(builder));
    const BoardScan scan = testengine::boardScan(testengine::brightCurve(SimScenario::Positive), 0);
    CTestBase engine;
    testengine::dispatchScan(engine, scan);
    const float plain = g_CurRecordInfo[0][0].TestResult.fResultDensity;
    QVERIFY2(plain > 0.0f && plain < 15.0f, qPrintable(QString::number(plain)));

    CalibrationStructHelper cali;
    // The editor gets the bytes of the running record, so the gain is saved under the key of the
    // item being measured.
    QVERIFY(cali.setCalibrationStruct(builder.bytes(), false));
    ItemGainModifyDialog dialog(cali, false);
    child<KtLineEdit>(dialog, "lineEdit_gain1")->setText("2");
    child<KtLineEdit>(dialog, "lineEdit_base1")->setText("0.5");
    clickButton(dialog, "pushButton_save");
    QCOMPARE(m_messages, QStringList{kSaved});

    // The record is not loaded again after the reset, so the new gain has to be picked up while
    // the scan is handled.
    testengine::resetRun();
    testengine::dispatchScan(engine, scan);
    const float gained = g_CurRecordInfo[0][0].TestResult.fResultDensity;
    // Both densities are floats, so a small tolerance takes the place of an exact comparison.
    QVERIFY2(std::fabs(gained - (plain * 2.0f + 0.5f)) < 1e-3f,
             qPrintable(QStringLiteral("%1 -> %2").arg(double(plain)).arg(double(gained))));
}

void ItemGainsTest::grabs_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

void ItemGainsTest::grabs()
{
    QFETCH(bool, english);
    readertest::EnglishTexts translator(
        {{"注：点击列表修改参考范围", "Note: tap the list to change the reference range"},
         {"上一页", "Previous"},
         {"下一页", "Next"},
         {"恢复默认", "Defaults"},
         {"导入配置", "Import config"},
         {"返回", "Back"},
         {"序号", "No."},
         {"项目号", "Item No."},
         {"项目名称", "Item name"},
         {"试剂批号", "Reagent batch"},
         {"浓度增益", "Concentration gain"},
         {"第几联", "Card"},
         {"保存", "Save"},
         {"参考范围", "Reference range"},
         {"产品编号(1~255)", "Product No. (1~255)"},
         {"样本类型", "Sample type"},
         {"注意：多段参考范围请使用分号(;)分隔", "Note: separate several ranges with a semicolon (;)"}});
    // Set up before the widgets are built, so their texts are translated from the start, and
    // destroyed after them, as locals go in reverse order.
    const readertest::ScopedTranslator scoped(translator, english);
    const QString suffix = english ? "-en" : "-zh";
    // Nine records fill the first page of seven rows and leave some for a second, so the grab
    // shows a full table.
    for (int i = 0; i < 9; ++i)
        QVERIFY(storeRecord(CalibrationBuilder::typical(calrecord::kLayout0508).item(i + 1).bytes(), i + 1));
    CalibrationBuilder two = CalibrationBuilder::typical(calrecord::kLayout0508).item(20).cardMode(1);
    // Five results on the first card make the gain editor show its fields for five rows, which
    // puts the layout under the most strain.
    two.card(0, 1, 5).card(1, 1, 2);
    CalibrationStructHelper cali;
    QVERIFY(cali.setCalibrationStruct(two.bytes(), false));

    ItemGainWidget list;
    list.setMode(ItemGainWidget::ModeRefRange);
    list.show();
    // The window has to be exposed before the grab, so that its layout has been done and the fit
    // of the texts can be measured.
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    saveScreenGrab(list, "itemgainlist" + suffix);
    QCOMPARE(readertest::textsThatDoNotFit(list), QStringList());
    QVERIFY(list.table()->horizontalHeader()->sectionSize(3) >= 100);

    ItemGainModifyDialog gain(cali, true);
    gain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gain));
    saveScreenGrab(gain, "gaineditor" + suffix);
    QCOMPARE(readertest::textsThatDoNotFit(gain), QStringList());

    RefRangeExEdit range;
    range.setCalibrationStruct(cali);
    range.show();
    QVERIFY(QTest::qWaitForWindowExposed(&range));
    saveScreenGrab(range, "refrangeeditor" + suffix);
    QCOMPARE(readertest::textsThatDoNotFit(range), QStringList());
}

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included below it
// for the meta-object code to be built.
READER_TEST_MAIN(ItemGainsTest)
#include "tst_itemgains.moc"
