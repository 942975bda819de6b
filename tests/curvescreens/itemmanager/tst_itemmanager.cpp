/*
 * Drives the calibration item dialog against rows in a database that is opened anew for each test
 * row, both on its own and through the sample information form that opens it. Small helpers build
 * calibration records, store them in CalDataTable and read back which boxes are checked. A test of
 * the dialog alone stores its rows first, then calls setSelection and selectCaliData in that
 * order, and only then looks at the page. Tests that go through the form or choose() set up a
 * ModalWatcher beforehand, because the call that opens the dialog comes back only after it has
 * closed. Message boxes are answered by a hook that collects their texts.
 */
#include "../../engineering/formtexts.h"
#include "calibrationbuilder.h"
#include "modalwatcher.h"
#include "screengrab.h"
#include "widgettest.h"

#include "app/servicescreens.h"
#include "basesettings/sampleinfowidget.h"
#include "core/globals.h"
#include "core/packeddatetime.h"
#include "curvescreens/itemmanagerdialog.h"
#include "database/sqloperation.h"
#include "widgets/ktcheckbox.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QComboBox>
#include <QDateTime>
#include <QTableWidget>
#include <QTextCodec>
#include <QtTest>

#include <functional>
#include <memory>

using readertest::CalibrationBuilder;

namespace {

// Item `item`, batch `item` of March 2024, named "Item <item>" with the batch text "B<item>"; card kind
// `cardKind` (0x0408 and 0x0508: the index of its last card); a 0x0508 record expires at the end of 2026.
CalibrationBuilder record(int item, int cardKind = 0, uint16_t layout = calrecord::kLayout0508)
{
    CalibrationBuilder builder =
        CalibrationBuilder::typical(layout).item(item).batch(item, 24, 3).batchText(QStringLiteral("B%1").arg(item));
    // The other layouts skip this call; expiryColumnByLayout writes their expiry at a raw byte
    // offset instead.
    if (layout == calrecord::kLayout0508)
        builder.expiry(packDateTime(QDateTime(QDate(2026, 12, 31), QTime(0, 0))));
    // Only these two layouts get a card name, mode and cards here, so cardKind has no effect on a
    // 0x0308 or 0x0208 record.
    if (layout == calrecord::kLayout0408 || layout == calrecord::kLayout0508) {
        builder.cardName(QStringLiteral("Item %1").arg(item)).cardMode(cardKind);
        // The bound is inclusive because cardKind is the index of the last card: 0 adds card 0, 1
        // adds cards 0 and 1.
        for (int card = 0; card <= cardKind; ++card)
            builder.card(card, 1, 1);
    }
    return builder;
}

CalibrationStructHelper helper(const CalibrationBuilder &builder)
{
    CalibrationStructHelper cali;
    cali.setCalibrationStruct(builder.bytes(), false);
    return cali;
}

// A CalDataTable row as the program stores one: its card kind in cardNum.
bool storeRow(const CalibrationBuilder &builder)
{
    // The key columns are read back from the parsed bytes, not from the builder's arguments, so
    // they agree with what pstruct holds.
    const CalibrationStructHelper cali = helper(builder);
    // batchID packs the date as year * 65536 + month * 256 + day, so numeric order is date order;
    // year 24, month 3, day 2 would give 1573634. The bound values must stay in the order of the
    // column list.
    return SqlOperation::sqlQueryExec(
        QStringLiteral(
            "insert into CalDataTable(itemID,batchID,itemName,batchStr,pstruct,cardNum) values(?,?,?,?,?,?)"),
        {cali.itemID(), cali.batchYear() * 65536 + cali.batchMonth() * 256 + cali.batchDay(), cali.cardName(),
         cali.batchStr(), builder.bytes(), cali.cardMode()});
}

// Stores items 1 to count in that order and stops at the first failed insert, so a false result
// can leave some rows behind. A count of 0 stores nothing and returns true.
bool storeItems(int count, int cardKind = 0)
{
    for (int i = 1; i <= count; ++i) {
        if (!storeRow(record(i, cardKind)))
            return false;
    }
    return true;
}

// The check-box texts of the page, row by row.
QStringList numbers(const ItemManagerDialog &dialog)
{
    // The list has kPageRows entries even on a short page, so expected lists must carry an empty
    // text for each unused row.
    QStringList texts;
    for (int row = 0; row < ItemManagerDialog::kPageRows; ++row)
        texts << dialog.check(row)->text();
    return texts;
}

// The rows whose check box is checked.
QList<int> checkedRows(const ItemManagerDialog &dialog)
{
    // Indexes count from 0 within the page on show, so the same index is another record after
    // paging. An empty list means that the choice is on another page or not listed.
    QList<int> rows;
    for (int row = 0; row < ItemManagerDialog::kPageRows; ++row) {
        if (dialog.check(row)->isChecked())
            rows << row;
    }
    return rows;
}

} // namespace

// The item manager over calibration rows in a test root's database, alone and as the sample information
// form's item chooser.
class ItemManagerTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase once, init and cleanup around each data row, and cleanupTestCase
    // at the end.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void pagesNumberTheirRows_data();
    void pagesNumberTheirRows();
    void choiceSurvivesPaging();
    void emptyCalibrationTakesFirstRow();
    void checkedBoxStaysChecked();
    void expiryColumnByLayout_data();
    void expiryColumnByLayout();
    void okAppliesChoiceToForm();
    void giveUpChangesNothing();
    void noRecordsOkKeepsCalibration();
    void cardKindFilterRefusesOtherKind();
    void grabs_data();
    void grabs();

private:
    std::unique_ptr<readertest::TestRoot> m_root;
    // Texts of the boxes raised since init, in order of appearance.
    QStringList m_messages;
};

void ItemManagerTest::initTestCase()
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    // Each box gets the answer 1, so no test waits for a user. The lambda captures this, so
    // cleanupTestCase has to remove it before the object is gone.
    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_messages << box.text();
        return 1;
    });
    installServiceScreens();
}

void ItemManagerTest::init()
{
    // The root has to exist before the database is opened in it.
    m_root = std::make_unique<readertest::TestRoot>();
    QVERIFY(SqlOperation::openDatabase());
    // These globals outlive a test, and emptyCalibrationTakesFirstRow needs a calibration with
    // item 0 at its start.
    g_EntireParams = CalibrationStructHelper();
    g_DataEngine.data_curSampleTypeCode = 0;
    m_messages.clear();
}

void ItemManagerTest::cleanup()
{
    // The database lives in the root, so it is closed before the root is released.
    SqlOperation::closeDatabase();
    m_root.reset();
}

void ItemManagerTest::cleanupTestCase()
{
    // Both settings are static and would outlast this object, so they are replaced with empty
    // functions.
    SampleInfoWidget::setItemChooser({});
    MessageBoxDlg::setAnswerHook({});
}

void ItemManagerTest::pagesNumberTheirRows_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<QStringList>("lastNumbers"); // the last page after three "next"
    QTest::addColumn<int>("lastPage");

    const QStringList none{"", "", "", "", "", "", ""};
    // Even without records the dialog counts one page.
    QTest::newRow("none") << 0 << none << 1;
    QTest::newRow("seven") << 7 << QStringList{"1 ", "2 ", "3 ", "4 ", "5 ", "6 ", "7 "} << 1;
    // Numbering runs on across pages: seven rows fill page 1, so page 2 starts at 8. The space
    // after each number is part of the compared text.
    QTest::newRow("ten") << 10 << QStringList{"8 ", "9 ", "10 ", "", "", "", ""} << 2;
}

void ItemManagerTest::pagesNumberTheirRows()
{
    QFETCH(int, records);
    QFETCH(QStringList, lastNumbers);
    QFETCH(int, lastPage);
    QVERIFY(storeItems(records));

    ItemManagerDialog dialog;
    dialog.setSelection(g_EntireParams);
    dialog.selectCaliData();
    QCOMPARE(dialog.rowCount(), std::min(records, 7));
    // "Previous" on the first page must leave the page number at 1.
    dialog.button(QStringLiteral("pushButton_previous"))->click();
    QCOMPARE(dialog.curPage(), 1);
    // Three clicks are more than any data row has pages, so the surplus ones show that "next"
    // stops at the last page.
    for (int step = 0; step < 3; ++step)
        dialog.button(QStringLiteral("pushButton_next"))->click();
    QCOMPARE(dialog.curPage(), lastPage);
    QCOMPARE(numbers(dialog), lastNumbers);
    // Now the count of the last page: 10 records leave 10 - 7 = 3 rows, while 7 and 0 records
    // still give 7 and 0.
    const int loaded = dialog.rowCount();
    for (int row = 0; row < ItemManagerDialog::kPageRows; ++row) {
        QCOMPARE(dialog.check(row)->isCheckable(), row < loaded);
        if (row >= loaded) {
            for (int column = 1; column < ItemManagerDialog::kColumns; ++column)
                QCOMPARE(dialog.table()->item(row, column)->text(), QString());
        }
    }
    // Row 2 of page 2 is record 7 + 2 + 1 = 10. Columns 1, 3 and 4 show item number, name and
    // batch text.
    if (records == 10) {
        QCOMPARE(dialog.table()->item(2, 3)->text(), QStringLiteral("Item 10"));
        QCOMPARE(dialog.table()->item(2, 4)->text(), QStringLiteral("B10"));
        QCOMPARE(dialog.table()->item(2, 1)->text(), QStringLiteral("10"));
    }
    // An empty row cannot be chosen: clicking it or its box only redraws.
    if (loaded < ItemManagerDialog::kPageRows) {
        // With fewer than seven rows loaded the last row is certain to be empty, whatever the
        // count.
        const CalibrationStructHelper before = dialog.selection();
        emit dialog.table()->cellClicked(ItemManagerDialog::kPageRows - 1, 3);
        dialog.check(ItemManagerDialog::kPageRows - 1)->click();
        QVERIFY(!dialog.check(ItemManagerDialog::kPageRows - 1)->isChecked());
        QCOMPARE(dialog.selection().itemID(), before.itemID());
    }
}

void ItemManagerTest::choiceSurvivesPaging()
{
    QVERIFY(storeItems(10));
    // Record 2 is row 1 of the first page, which is what the first check expects.
    g_EntireParams = helper(record(2));
    ItemManagerDialog dialog;
    dialog.setSelection(g_EntireParams);
    dialog.selectCaliData();
    QCOMPARE(checkedRows(dialog), QList<int>{1});

    dialog.button(QStringLiteral("pushButton_next"))->click();
    QCOMPARE(checkedRows(dialog), QList<int>());
    dialog.check(1)->click(); // record 9
    QCOMPARE(checkedRows(dialog), QList<int>{1});
    QCOMPARE(dialog.selection().itemID(), 9);

    // Paging back must not choose anew: page 1 shows no check, although record 2 was the choice at
    // the start, and page 2 finds record 9 again at row 1.
    dialog.button(QStringLiteral("pushButton_previous"))->click();
    QCOMPARE(checkedRows(dialog), QList<int>());
    dialog.button(QStringLiteral("pushButton_next"))->click();
    QCOMPARE(checkedRows(dialog), QList<int>{1});
    // A click on a row's cell chooses it as well.
    emit dialog.table()->cellClicked(2, 4);
    // The check moves from row 1 to row 2, so the cell click also clears the former choice.
    QCOMPARE(checkedRows(dialog), QList<int>{2});
    QCOMPARE(dialog.selection().itemID(), 10);
}

void ItemManagerTest::emptyCalibrationTakesFirstRow()
{
    QVERIFY(storeItems(3));
    ItemManagerDialog dialog;
    dialog.setSelection(g_EntireParams); // item 0, batch 0
    dialog.selectCaliData();
    // No stored row has item 0, so loading takes the first one. A real item that is not listed is
    // treated differently: cardKindFilterRefusesOtherKind then expects no box checked.
    QCOMPARE(dialog.selection().itemID(), 1);
    QCOMPARE(checkedRows(dialog), QList<int>{0});
}

void ItemManagerTest::checkedBoxStaysChecked()
{
    QVERIFY(storeItems(3));
    ItemManagerDialog dialog;
    dialog.setSelection(helper(record(3)));
    dialog.selectCaliData();
    QCOMPARE(checkedRows(dialog), QList<int>{2});
    dialog.check(2)->click(); // toggles it off, the choice puts it back
    QCOMPARE(checkedRows(dialog), QList<int>{2});
    // The boxes exclude one another: checking row 0 clears row 2.
    dialog.check(0)->click();
    QCOMPARE(checkedRows(dialog), QList<int>{0});
    QCOMPARE(dialog.selection().itemID(), 1);
}

void ItemManagerTest::expiryColumnByLayout_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("offset"); // -1: none
    QTest::addColumn<QString>("shown");

    QTest::newRow("0x0508") << int(calrecord::kLayout0508) << int(calrecord::v85::kExpiry) << "2027-05-31";
    QTest::newRow("0x0408") << int(calrecord::kLayout0408) << 1972 << "2027-05-31";
    QTest::newRow("0x0308") << int(calrecord::kLayout0308) << 2288 << "2027-05-31";
    // Gets the same stamp at the same offset as 0x0308 but must show nothing, so the layout
    // decides and not the bytes.
    QTest::newRow("0x0208, no expiry") << int(calrecord::kLayout0208) << 2288 << "";
}

void ItemManagerTest::expiryColumnByLayout()
{
    QFETCH(int, layout);
    QFETCH(int, offset);
    QFETCH(QString, shown);
    // Packed at noon, so the expected text also shows that the time of day is left out.
    const uint32_t stamp = packDateTime(QDateTime(QDate(2027, 5, 31), QTime(12, 0)));
    // Nothing but the record is bound, so the date shown has to come from its bytes. For 0x0508
    // setI32 overwrites the 2026 expiry that record() has set.
    QVERIFY(SqlOperation::sqlQueryExec(
        QStringLiteral("insert into CalDataTable(itemID,batchID,itemName,batchStr,pstruct,cardNum) "
                       "values(4,1,'n','b',?,0)"),
        {record(4, 0, uint16_t(layout)).setI32(offset, int32_t(stamp)).bytes()}));

    ItemManagerDialog dialog;
    dialog.setSelection(g_EntireParams);
    dialog.selectCaliData();
    QCOMPARE(dialog.rowCount(), 1);
    QCOMPARE(dialog.table()->item(0, 5)->text(), shown);
}

void ItemManagerTest::okAppliesChoiceToForm()
{
    QVERIFY(storeItems(2));
    QVERIFY(storeRow(record(3).sampleTypeCount(2).sampleType(0, 11, "Serum").sampleType(1, 12, "Milk")));
    g_EntireParams = helper(record(1));
    SampleInfoWidget form;
    form.updateItemInfo();
    form.updateSampleType();
    // Code 12 is the second sample type of record 3, so the form must end up on index 1 once that
    // record is applied.
    g_DataEngine.data_curSampleTypeCode = 12;

    QList<int> checkedFirst;
    // The lambda runs while the click below is still waiting for the dialog, so what it sees is
    // carried out by reference and compared afterwards.
    readertest::ModalWatcher<ItemManagerDialog> watch([&checkedFirst](ItemManagerDialog &dialog) {
        checkedFirst = checkedRows(dialog);
        dialog.check(2)->click();
        // Despite its name this button accepts the choice; pushButton_giveup is the one that drops
        // it.
        dialog.button(QStringLiteral("pushButton_back"))->click();
    });
    form.itemButton()->click();
    QVERIFY(watch.seen());
    QVERIFY(watch.closedItself());
    QCOMPARE(checkedFirst, QList<int>{0});
    QCOMPARE(g_EntireParams.itemID(), 3);
    QCOMPARE(form.itemButton()->text(), QStringLiteral(" 项目: Item 3"));
    QCOMPARE(form.sampleTypeBox()->count(), 2);
    QCOMPARE(form.sampleTypeBox()->itemText(0), QStringLiteral("Serum"));
    QCOMPARE(form.sampleTypeBox()->currentIndex(), 1);
}

void ItemManagerTest::giveUpChangesNothing()
{
    QVERIFY(storeItems(3));
    g_EntireParams = helper(record(1));
    SampleInfoWidget form;
    form.updateItemInfo();
    form.updateSampleType();
    const QString item = form.itemButton()->text();
    const int types = form.sampleTypeBox()->count();

    readertest::ModalWatcher<ItemManagerDialog> watch([](ItemManagerDialog &dialog) {
        // Another record is chosen first, so that giving up has a change to discard.
        dialog.check(2)->click();
        dialog.button(QStringLiteral("pushButton_giveup"))->click();
    });
    form.itemButton()->click();
    QVERIFY(watch.seen());
    QVERIFY(watch.closedItself());
    QCOMPARE(g_EntireParams.itemID(), 1);
    QCOMPARE(form.itemButton()->text(), item);
    QCOMPARE(form.sampleTypeBox()->count(), types);
}

void ItemManagerTest::noRecordsOkKeepsCalibration()
{
    g_EntireParams = helper(record(5));
    // Neither value can be -1 once the callback has run, so a callback that never ran cannot pass
    // for zero rows.
    int rowsShown = -1;
    int checkable = -1;
    bool accepted = false;
    readertest::ModalWatcher<ItemManagerDialog> watch([&](ItemManagerDialog &dialog) {
        rowsShown = dialog.rowCount();
        checkable = 0;
        for (int row = 0; row < ItemManagerDialog::kPageRows; ++row)
            checkable += dialog.check(row)->isCheckable() ? 1 : 0;
        dialog.button(QStringLiteral("pushButton_back"))->click();
        // Read inside the callback, right after the click, while the dialog still exists.
        accepted = dialog.result() == QDialog::Accepted;
    });
    CalibrationStructHelper chosen(g_EntireParams);
    // With nothing listed, OK still accepts and hands back the calibration it was given, without a
    // message. With rows listed but none chosen it refuses, as cardKindFilterRefusesOtherKind
    // shows.
    QVERIFY(ItemManagerDialog::choose(chosen));
    QVERIFY(watch.seen());
    QVERIFY(accepted);
    QCOMPARE(rowsShown, 0);
    QCOMPARE(checkable, 0);
    QCOMPARE(chosen.itemID(), 5);
    QCOMPARE(m_messages, QStringList());
}

void ItemManagerTest::cardKindFilterRefusesOtherKind()
{
    QVERIFY(storeItems(2, 0));
    QVERIFY(storeRow(record(8, 1)));
    QVERIFY(storeRow(record(9, 1)));
    ItemManagerDialog dialog;
    // Set before loading, so that only the two rows stored with cardNum 1, items 8 and 9, are
    // listed.
    dialog.setCardNumFilter(1);
    dialog.setSelection(helper(record(1, 0)));
    dialog.selectCaliData();
    QCOMPARE(dialog.rowCount(), 2);
    QCOMPARE(dialog.table()->item(0, 1)->text(), QStringLiteral("8"));
    QCOMPARE(checkedRows(dialog), QList<int>());

    dialog.button(QStringLiteral("pushButton_back"))->click();
    QCOMPARE(m_messages, QStringList{"请选择项目!"});
    // Rejected is also what a QDialog reports before it has finished, so this shows that the
    // refused click did not accept.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    dialog.check(1)->click();
    dialog.button(QStringLiteral("pushButton_back"))->click();
    // Still the one message from the refused click: the second OK raised none.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selection().itemID(), 9);
}

void ItemManagerTest::grabs_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

void ItemManagerTest::grabs()
{
    QFETCH(bool, english);
    readertest::EnglishTexts translator({{"上一页", "Previous"},
                                         {"下一页", "Next"},
                                         {"废卡", "Discard"},
                                         {"确定", "OK"},
                                         {"序号", "No."},
                                         {"项目号", "Item No."},
                                         {"项目名称", "Item name"},
                                         {"试剂批号", "Reagent batch"},
                                         {"有效日期", "Expiry date"}});
    const readertest::ScopedTranslator scoped(translator, english);
    QVERIFY(storeItems(10));
    ItemManagerDialog dialog;
    // Record 9 is on page 2, so after "next" the picture holds a checked row as well as empty
    // ones.
    dialog.setSelection(helper(record(9)));
    dialog.selectCaliData();
    dialog.button(QStringLiteral("pushButton_next"))->click();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    saveScreenGrab(dialog, english ? "itemmanager-en" : "itemmanager-zh");
    QCOMPARE(readertest::textsThatDoNotFit(dialog), QStringList());
}

READER_TEST_MAIN(ItemManagerTest)
#include "tst_itemmanager.moc"
