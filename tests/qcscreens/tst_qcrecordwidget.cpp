/*
 * Works the QC record list through its own buttons, against a database that is opened once and
 * emptied before each test. A search, details or progress dialog is handled by a watcher armed
 * before the click that opens it, and the test reads what the watcher saw after the click has
 * returned. Message boxes go to a function whose texts and answers the tests reach through
 * BoxAnswers. Exports run in one worker thread, which a list finds through g_pExportThread while
 * it is built, and are read back from stick folders below /run/media.
 */
#include "fiforecorder.h"
#include "modalwatcher.h"
#include "qcfixtures.h"
#include "screengrab.h"
#include "unwritablefolder.h"
#include "widgettest.h"

#include "core/generalfunctions.h"
#include "core/globals.h"
#include "database/sqloperation.h"
#include "exportimport/exportdialog.h"
#include "exportimport/exportthread.h"
#include "peripherals/gpiohelpers.h"
#include "platform/rootpath.h"
#include "qcscreens/qcrecordwidget.h"
#include "widgets/ktcheckbox.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QSemaphore>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTextCodec>
#include <QThread>

#include <QtTest>

#include <atomic>
#include <memory>

using namespace qcfixtures;

namespace {

// The longest wait for the worker, the buzzer or a progress dialog. It is a limit, not a delay: a
// semaphore wait, for one, returns as soon as the semaphore is released.
constexpr int kWaitMs = 30000;
const QString kPwmEnable = QStringLiteral("/sys/class/pwm/pwmchip4/pwm0/enable");
// The length is given because the constructor would otherwise stop at the zero byte. A match is
// thus the character 1 followed by a zero byte, not any 1 in the recorded data.
const QByteArray kBuzzerOn("1\0", 2);
// The 17 columns in file order. The row text in exportWritesTheChosenRecords has its fields in
// this order too, so a change here needs the same change there.
const QString kHeader = QStringLiteral("id,BatchID,CalMode,ExpirationDate,CPOS,TPOS,CValueTarget,CValueThreshold,"
                                       "TCTarget,TCThreshold,CRealPos,TRealPos,CValue,TValue,TCValue,TestTime,Result");

// The running numbers of the page's rows, as their check boxes show them ("" for an empty row).
QStringList numbers(const QCRecordWidget &list)
{
    // Rows count from 1 because table row 0 holds the headings. The result has kRowsPerPage
    // entries even on a part-filled page, so a comparison also proves that the remaining rows are
    // blank.
    QStringList texts;
    for (int row = 1; row <= QCRecordWidget::kRowsPerPage; ++row)
        texts << list.rowCheckBox(row)->text().trimmed();
    return texts;
}

// Builds record n afresh rather than reading it back, so the expected time does not depend on the
// database or the list.
QString testTimeOf(int n)
{
    return record(n).TestTime;
}

// Adds up the curve rows of the given ids. A query that fails adds nothing, so the delete test
// pairs its expected 0 with a 1 for a record that stays.
int curveRows(const QList<int> &ids)
{
    int rows = 0;
    for (int id : ids) {
        QSqlQuery query(SqlOperation::database());
        query.prepare(QStringLiteral("select count(*) from QCRecordCurve where id=?"));
        query.addBindValue(id);
        if (query.exec() && query.next())
            rows += query.value(0).toInt();
    }
    return rows;
}

// Runs a search through the list's search button with the entries `enter` makes, pressing search.
bool searchFor(QCRecordWidget &list, const std::function<void(QCRecordSearchWidget &)> &enter)
{
    // Has to exist before the click, which returns only when the dialog is done with. That also
    // keeps `enter` and the captured references valid for as long as they are used.
    readertest::ModalWatcher<QCRecordSearchWidget> answer([&](QCRecordSearchWidget &dlg) {
        enter(dlg);
        dlg.pushButton_2->click();
    });
    list.pushButton_search->click();
    // True says only that the dialog appeared and was answered. Whether the search took effect is
    // for the caller to check on the list.
    return answer.seen();
}

} // namespace

// The slots share one database, one root folder and one worker. init() clears what a test stored,
// so the slots do not depend on each other's records or on their order.
class QCRecordWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void emptyListOffersNothing();
    void pagesNumberDownwards();
    void deleteAsksThenRemovesEveryTickedRecord();
    void rowClicks_data();
    void rowClicks();
    void ticksSurvivePagingAndSearches();
    void searchKeepsItsEntriesAndCancelKeepsTheList();
    void detailButtons();
    void exportNeedsRecordsDiskAndWorker();
    void exportWritesTheChosenRecords_data();
    void exportWritesTheChosenRecords();
    void cancelStopsTheExport();
    void unwritableDiskClosesWithoutFile();
    void listAsTheUserSeesIt();

private:
    QString newStick();
    // Presses export and lets the worker's closeDialog end the progress dialog; false when no dialog came or
    // it did not close within kWaitMs (then it is closed here).
    bool exportAndWait(QCRecordWidget &list, const std::function<void(ExportDialog &)> &whileShown = {});
    QStringList stickLines(const QString &stick);

    // Made before the database is opened and the first path is resolved, and dropped only after
    // the database is closed.
    std::unique_ptr<readertest::TestRoot> m_root;
    QThread m_thread;
    // Belongs to no smart pointer: it lives in m_thread and is deleted through deleteLater when
    // that thread finishes.
    ExportThread *m_worker = nullptr;
    // Counts on through all tests, so a folder name is not used twice in a run although init()
    // removes the earlier folders.
    int m_sticks = 0;
};

void QCRecordWidgetTest::initTestCase()
{
    // Text that passes through the locale codec becomes UTF-8 whatever the machine's locale is;
    // stickLines decodes the exported file as UTF-8.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    setShowMessageBoxFunction(&showMessageBox);
    m_root = std::make_unique<readertest::TestRoot>();
    QVERIFY(SqlOperation::openDatabase());
    // Created without a parent, because Qt refuses to move an object that has one to another
    // thread.
    m_worker = new ExportThread;
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    // Must be set before a test builds its list: a list built while this is null does not export,
    // even if the pointer is set afterwards.
    g_pExportThread = m_worker;
    // Makes only the folder of the PWM file. The file's own path is left to the recorder in
    // rowClicks.
    QVERIFY(QDir().mkpath(QFileInfo(platform::resolvePath(kPwmEnable)).path()));
}

void QCRecordWidgetTest::cleanupTestCase()
{
    // Cleared first, so that no list can pick up a worker that is about to be deleted. Waiting for
    // the thread before closing the database makes sure that no export is still running on it.
    g_pExportThread = nullptr;
    m_thread.quit();
    m_thread.wait();
    SqlOperation::closeDatabase();
    m_root.reset();
}

void QCRecordWidgetTest::init()
{
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("delete from QCRecord")));
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("delete from QCRecordCurve")));
    // SQLite keeps the last AUTOINCREMENT id in this table even when the rows are gone. Without
    // this the first record of a test would continue the previous test's ids, and the export test
    // needs id n for record n.
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("delete from sqlite_sequence where name='QCRecord'")));
    // Takes away the sticks of earlier tests; the test for a missing disk relies on finding none.
    QDir(platform::resolvePath(QStringLiteral("/run/media"))).removeRecursively();
    // listAsTheUserSeesIt sets this to true, and a check that fails there returns before its own
    // reset.
    g_bLargeScreen = false;
}

// The first call gives a folder ending in /run/media/stick1. The result is an empty string when
// the folder cannot be made.
QString QCRecordWidgetTest::newStick()
{
    const QString dir = platform::resolvePath(QStringLiteral("/run/media/stick%1").arg(++m_sticks));
    return QDir().mkpath(dir) ? dir : QString();
}

bool QCRecordWidgetTest::exportAndWait(QCRecordWidget &list, const std::function<void(ExportDialog &)> &whileShown)
{
    // Nothing but the worker ends the dialog: never settled, it is rejected once the wait is over.
    readertest::ModalWatcher<ExportDialog> shown(
        [&](ExportDialog &dlg) {
            // The default argument is an empty function, and calling one would throw
            // std::bad_function_call.
            if (whileShown)
                whileShown(dlg);
        },
        [](ExportDialog &) { return false; }, {}, QString(), kWaitMs);
    list.pushButton_export->click();
    // Both parts count: a dialog that never came and one that had to be closed after the wait are
    // each a failed export.
    return shown.seen() && shown.closedItself();
}

// Returns the lines of the only file on the stick. A problem comes back as a one-element list with
// its description, so the caller's comparison fails and prints the reason.
QStringList QCRecordWidgetTest::stickLines(const QString &stick)
{
    const QStringList files = QDir(stick).entryList(QDir::Files);
    if (files.size() != 1 || !files.first().startsWith(QLatin1String("QCRecord_")) ||
        !files.first().endsWith(QLatin1String(".csv")))
        return {QStringLiteral("unexpected files: ") + files.join(',')};
    QFile file(QDir(stick).filePath(files.first()));
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("unreadable")};
    QString text = QString::fromUtf8(file.readAll());
    // A byte order mark still present after decoding would be part of the first line and make it
    // differ from kHeader.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (!text.endsWith(QLatin1String("\r\n")))
        return {QStringLiteral("no CRLF at the end: ") + text};
    // Drops the last line end before splitting, since it would otherwise add an empty line:
    // "a\r\nb\r\n" has to give a and b, not a, b and an empty text.
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

void QCRecordWidgetTest::emptyListOffersNothing()
{
    BoxAnswers boxes;
    QCRecordWidget list;
    QCOMPARE(list.label->text(), QStringLiteral("质检记录"));
    // One heading row and six record rows; the empty list keeps them all.
    QCOMPARE(list.History_TableWidget->rowCount(), 7);
    QCOMPARE((QStringList{list.History_TableWidget->item(0, 0)->text(), list.History_TableWidget->item(0, 1)->text(),
                          list.History_TableWidget->item(0, 2)->text(), list.History_TableWidget->item(0, 3)->text()}),
             (QStringList{"序号", "质检时间", "质检结果", "详情"}));
    for (int row = 1; row <= QCRecordWidget::kRowsPerPage; ++row) {
        QVERIFY(!list.rowCheckBox(row)->isEnabled());
        QVERIFY(list.History_TableWidget->item(row, 1)->text().isEmpty());
    }
    // The list is never shown here, so isVisible() would be false for every child. isVisibleTo()
    // asks whether the button would appear if the list did.
    QVERIFY(!list.pushButton_clear->isVisibleTo(&list));
    list.pushButton_export->click();
    list.pushButton_delete->click();
    QCOMPARE(boxes.texts, (QStringList{"记录为空!", "请选择需要删除的记录!"}));
}

// Fourteen records fill pages of 6, 6 and 2, newest first. The number in row r of page p is 14 - 6
// * (p - 1) - (r - 1), so page 2 starts at 8 and page 3 at 2.
void QCRecordWidgetTest::pagesNumberDownwards()
{
    storeMany(14);
    QCRecordWidget list;
    QCOMPARE(list.totalCount(), 14);
    QCOMPARE(numbers(list), (QStringList{"14", "13", "12", "11", "10", "9"}));
    QCOMPARE(list.History_TableWidget->item(1, 1)->text(), testTimeOf(14));
    QCOMPARE(list.History_TableWidget->item(1, 2)->text(), QStringLiteral("合格"));
    list.pushButton_nextPage->click();
    QCOMPARE(numbers(list), (QStringList{"8", "7", "6", "5", "4", "3"}));
    list.pushButton_nextPage->click();
    QCOMPARE(list.curPage(), 3);
    QCOMPARE(numbers(list), (QStringList{"2", "1", "", "", "", ""}));
    QCOMPARE(list.History_TableWidget->item(2, 1)->text(), testTimeOf(1));
    for (int row = 3; row <= 6; ++row) {
        QVERIFY(!list.rowCheckBox(row)->isEnabled());
        QVERIFY(list.History_TableWidget->item(row, 1)->text().isEmpty());
    }
    // Already on the last page, so the click must change neither the page nor its rows.
    list.pushButton_nextPage->click();
    QCOMPARE(list.curPage(), 3);
    QCOMPARE(numbers(list), (QStringList{"2", "1", "", "", "", ""}));
    list.pushButton_prePage->click();
    QCOMPARE(list.curPage(), 2);
    list.pushButton_firstPage->click();
    QCOMPARE(list.curPage(), 1);
    QCOMPARE(numbers(list).first(), QStringLiteral("14"));
}

void QCRecordWidgetTest::deleteAsksThenRemovesEveryTickedRecord()
{
    const QList<int> ids = storeMany(14);
    BoxAnswers boxes;
    QCRecordWidget list;
    list.rowCheckBox(1)->setChecked(true); // record 14
    list.pushButton_nextPage->click();
    list.pushButton_nextPage->click();
    // "All" means the records of the page in view. The blank rows below them stay unticked, and so
    // do the records of the other pages.
    list.pushButton_all->click(); // records 2 and 1
    QVERIFY(!list.rowCheckBox(3)->isChecked());

    // The answer 0 declines the question. Records, selection and visible ticks must all survive
    // that, so that the same delete can be asked for again below.
    boxes.answer = 0;
    list.pushButton_delete->click();
    QCOMPARE(boxes.texts, QStringList{"确定删除所选记录吗？"});
    QCOMPARE(list.totalCount(), 14);
    // The keys are expected by ascending id, not in the order of ticking: record 14 was ticked
    // first and comes last.
    QCOMPARE(list.selectedIds().keys(), (QList<int>{ids[0], ids[1], ids[13]}));
    QVERIFY(list.rowCheckBox(1)->isChecked() && list.rowCheckBox(2)->isChecked());

    boxes.answer = 1;
    list.pushButton_delete->click();
    QCOMPARE(boxes.texts.size(), 2);
    QVERIFY(list.selectedIds().isEmpty());
    // The emptied last page steps back, numbered from the new total.
    QCOMPARE(list.totalCount(), 11);
    QCOMPARE(list.curPage(), 2);
    // Three of 14 records are gone. Of the remaining 11 the first page takes six, so this page
    // starts at 5 and its sixth row is blank.
    QCOMPARE(numbers(list), (QStringList{"5", "4", "3", "2", "1", ""}));
    // Numbers are positions in the list, not ids: with records 1 and 2 deleted, number 1 in row 5
    // is record 3.
    QCOMPARE(list.History_TableWidget->item(5, 1)->text(), testTimeOf(3));
    QCOMPARE(curveRows({ids[0], ids[1], ids[13]}), 0);
    // Record 3 was not ticked and keeps its curve, which shows that the deletion was limited to
    // the chosen ids.
    QCOMPARE(curveRows({ids[2]}), 1);
}

void QCRecordWidgetTest::rowClicks_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("beeps");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("heading") << 0 << 1 << false << false;
    // rowClicks stores three records, so row 4 is the first one without a record.
    QTest::newRow("empty row") << 4 << 1 << false << false;
    QTest::newRow("record, time") << 2 << 1 << true << true;
    QTest::newRow("record, number") << 3 << 0 << true << true;
    // A click on the details column is acknowledged by the buzzer but must leave the tick alone.
    QTest::newRow("record, details") << 2 << 3 << true << false;
}

void QCRecordWidgetTest::rowClicks()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, beeps);
    QFETCH(bool, toggles);
    storeMany(3);
    QCRecordWidget list;
    // Set up before the first click, so that the buzzer's writes to the PWM file are caught from
    // the start.
    readertest::FifoRecorder enable(platform::resolvePath(kPwmEnable));
    QVERIFY(enable.isValid());
    const auto ticks = [&list] {
        QList<bool> checked;
        for (int r = 1; r <= QCRecordWidget::kRowsPerPage; ++r)
            checked << list.rowCheckBox(r)->isChecked();
        return checked;
    };
    // Starts from the state before any click. For row 2 the first click must give a tick in row 2
    // alone, and the second must take it away again.
    QList<bool> expected = ticks();
    if (toggles)
        expected[row - 1] = true;
    for (int click = 0; click < 2; ++click) {
        // Emits the table's signal directly, so the list's handler runs with exactly this row and
        // column and no mouse position has to be worked out.
        emit list.History_TableWidget->cellClicked(row, column);
        QCOMPARE(ticks(), expected);
        if (toggles)
            expected[row - 1] = !expected[row - 1];
    }
    // The count below is complete only when the buzzer has finished, hence the wait before
    // draining. Two clicks then give two switch-on patterns, or none where the row should stay
    // silent.
    QVERIFY(buzzer_wait_idle(kWaitMs));
    QCOMPARE(enable.drain().count(kBuzzerOn), beeps ? 2 : 0);
    QFile::remove(platform::resolvePath(kPwmEnable));
}

void QCRecordWidgetTest::ticksSurvivePagingAndSearches()
{
    // Odd records pass, even ones fail.
    QList<int> ids;
    for (int n = 1; n <= 14; ++n)
        ids << store(record(n, n % 2 ? QStringLiteral("合格") : QStringLiteral("不合格")), n);
    BoxAnswers boxes;
    QCRecordWidget list;
    list.rowCheckBox(1)->setChecked(true); // record 14, fails
    list.pushButton_nextPage->click();
    QVERIFY(!list.rowCheckBox(1)->isChecked());
    list.pushButton_prePage->click();
    QVERIFY(list.rowCheckBox(1)->isChecked());
    QCOMPARE(list.selectedIds().keys(), QList<int>{ids[13]});

    // A tick made since the load is dropped by the search; record 14 stays selected though hidden.
    list.rowCheckBox(2)->setChecked(true); // record 13
    QVERIFY(searchFor(list, [](QCRecordSearchWidget &dlg) { dlg.lineEdit_2->setText(QStringLiteral("合格")); }));
    QCOMPARE(list.label->text(), QStringLiteral("质检记录(查找结果)"));
    // The seven odd records. The result is compared as a whole: the failing text contains the
    // passing one, so a search for a part would have found all 14.
    QCOMPARE(list.totalCount(), 7);
    // Numbers are given anew within the search result. Row 1 has number 7 and is record 13; row 2
    // has number 6 and is record 11.
    QCOMPARE(numbers(list), (QStringList{"7", "6", "5", "4", "3", "2"}));
    QCOMPARE(list.History_TableWidget->item(1, 1)->text(), testTimeOf(13));
    QVERIFY(!list.rowCheckBox(1)->isChecked());
    QCOMPARE(list.selectedIds().keys(), QList<int>{ids[13]});

    list.rowCheckBox(2)->setChecked(true); // record 11
    list.pushButton_delete->click();
    QCOMPARE(boxes.texts, QStringList{"确定删除所选记录吗？"});
    int left = 0;
    // Counts in the database because the list's own total covers only the matches. Record 11 and
    // the hidden record 14 are both deleted, which leaves 12.
    QVERIFY(SqlOperation::getQCRecordCount(left));
    QCOMPARE(left, 12);
    QCOMPARE(curveRows({ids[10], ids[13]}), 0);
    QCOMPARE(list.totalCount(), 6);
    // With record 11 gone the result runs 13, 9, 7 and so on, so record 9 has moved up to row 2.
    QCOMPARE(list.History_TableWidget->item(2, 1)->text(), testTimeOf(9));
}

void QCRecordWidgetTest::searchKeepsItsEntriesAndCancelKeepsTheList()
{
    for (int n = 1; n <= 4; ++n)
        store(record(n, n % 2 ? QStringLiteral("合格") : QStringLiteral("不合格")), n);
    QCRecordWidget list;
    // The list hands out its own search dialog, so entries changed through this reference are what
    // the next opening starts from.
    QCRecordSearchWidget &search = list.searchWidget();
    // The whole first of March.
    const auto firstOfMarch = [](QCRecordSearchWidget &dlg) {
        dlg.checkBox->setChecked(true);
        for (QComboBox *box : {dlg.comboBox, dlg.comboBox_6})
            box->setCurrentText(QStringLiteral("2024"));
        for (QComboBox *box : {dlg.comboBox_2, dlg.comboBox_7})
            box->setCurrentText(QStringLiteral("03"));
        dlg.comboBox_3->setCurrentText(QStringLiteral("01"));
        // The end is given as the start of the next day, so the values run from 2024-03-01
        // 00:00:00 to 2024-03-02 00:00:00.
        dlg.comboBox_8->setCurrentText(QStringLiteral("02"));
        dlg.lineEdit_2->setText(QStringLiteral("不合格"));
    };
    QVERIFY(searchFor(list, firstOfMarch));
    QCOMPARE(list.totalCount(), 2);
    QCOMPARE(list.searchValues(), (QVariantList{"2024-03-01 00:00:00", "2024-03-02 00:00:00", "不合格"}));

    // Opened again: the entries as left, the time box as at the last search; cancel keeps the list.
    bool kept = false;
    readertest::ModalWatcher<QCRecordSearchWidget> look([&kept](QCRecordSearchWidget &dlg) {
        dlg.checkBox->setChecked(false);
        kept = dlg.lineEdit_2->text() == QStringLiteral("不合格") && dlg.comboBox_8->currentText() == "02";
        dlg.pushButton->click();
    });
    // Unticked from outside before the dialog opens, and once more inside it before cancelling.
    // Neither may reach m_timeChecked, which stays as the last completed search left it.
    search.checkBox->setChecked(false);
    list.pushButton_search->click();
    QVERIFY(look.seen());
    QVERIFY(kept);
    QVERIFY(search.m_timeChecked);
    QCOMPARE(list.totalCount(), 2);
    QCOMPARE(list.label->text(), QStringLiteral("质检记录(查找结果)"));

    // 30 February keeps the dialog open and the list's condition as it was.
    bool timeChecked = false;
    bool stayedOpen = false;
    readertest::ModalWatcher<QCRecordSearchWidget> wrongDate([&](QCRecordSearchWidget &dlg) {
        // Read before anything is entered: the box must be ticked again although the cancelled
        // visit before left it unticked.
        timeChecked = dlg.checkBox->isChecked();
        dlg.comboBox->setCurrentText(QStringLiteral("2023"));
        dlg.comboBox_2->setCurrentText(QStringLiteral("02"));
        dlg.comboBox_3->setCurrentText(QStringLiteral("30"));
        dlg.pushButton_2->click();
        // Taken between the two presses. If the search button had accepted the date, the dialog
        // would already be hidden here; the cancel press then ends it.
        stayedOpen = dlg.isVisible();
        dlg.pushButton->click();
    });
    list.pushButton_search->click();
    QVERIFY(wrongDate.seen());
    QVERIFY(timeChecked);
    QVERIFY(stayedOpen);
    QCOMPARE(list.totalCount(), 2);
    // Still the start, the end and the result text of the first search; the refused date has
    // replaced none of them.
    QCOMPARE(list.searchValues().size(), 3);

    // An empty search returns to the whole list.
    QVERIFY(searchFor(list, [](QCRecordSearchWidget &dlg) {
        dlg.checkBox->setChecked(false);
        dlg.lineEdit_2->clear();
    }));
    QCOMPARE(list.label->text(), QStringLiteral("质检记录"));
    QVERIFY(!list.isSearchResult());
    QCOMPARE(list.totalCount(), 4);
}

void QCRecordWidgetTest::detailButtons()
{
    const QList<int> ids = storeMany(9);
    QCRecordWidget list;
    list.pushButton_nextPage->click(); // records 3, 2, 1
    {
        // Expects no dialog, but rejects one if it comes, so that a mistake shows as a failed
        // check and not as a test that hangs. The block ends this watcher before the next one for
        // the same dialog type is armed.
        readertest::ModalWatcher<QCRecordDetailsWidget> none([](QCRecordDetailsWidget &dlg) { dlg.reject(); });
        list.rowDetailButton(4)->click();
        QVERIFY(!none.seen());
    }
    int shownId = 0;
    int shownIndex = -1;
    QString shownTime;
    readertest::ModalWatcher<QCRecordDetailsWidget> details([&](QCRecordDetailsWidget &dlg) {
        // Copied out while the dialog is open, so the checks after the click do not need the
        // dialog itself.
        shownId = dlg.m_record.id;
        shownIndex = dlg.m_index;
        shownTime = dlg.label_testTime->text();
        dlg.pushButton_cancel->click();
    });
    list.rowDetailButton(2)->click();
    QVERIFY(details.seen());
    QCOMPARE(shownId, ids[1]);
    // The index counts from 0 over the whole list, newest first: six records on page 1 and one
    // above it on page 2 make 7, which is record 2.
    QCOMPARE(shownIndex, 7);
    QCOMPARE(shownTime, testTimeOf(2));
    QCOMPARE(list.curPage(), 2);
}

void QCRecordWidgetTest::exportNeedsRecordsDiskAndWorker()
{
    BoxAnswers boxes;
    storeMany(2);
    {
        QCRecordWidget list;
        readertest::ModalWatcher<ExportDialog> progress([](ExportDialog &dlg) { dlg.close(); });
        list.pushButton_export->click();
        QCOMPARE(boxes.texts, QStringList{"U disk not found!"});
        QVERIFY(!progress.seen());
    }
    // Without a worker nothing could close the progress dialog: none is shown and nothing is written.
    const QString stick = newStick();
    // The pointer is null only while the list is built. It is restored at once for the tests that
    // follow, and this list still has no worker to export with.
    g_pExportThread = nullptr;
    QCRecordWidget list;
    g_pExportThread = m_worker;
    readertest::ModalWatcher<ExportDialog> progress([](ExportDialog &dlg) { dlg.close(); });
    list.pushButton_export->click();
    QVERIFY(!progress.seen());
    // Still the one message from the first part: an export without a worker ends silently.
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(QDir(stick).entryList(QDir::Files).isEmpty());
}

void QCRecordWidgetTest::exportWritesTheChosenRecords_data()
{
    QTest::addColumn<QList<int>>("ticked");  // rows of page 1
    QTest::addColumn<QString>("search");     // a result text, or none
    QTest::addColumn<QList<int>>("written"); // record numbers in file order

    // Five records fit on one page, with record 5 in row 1 and record 1 in row 5. Rows 1 and 3 are
    // therefore records 5 and 3.
    QTest::newRow("ticked") << QList<int>{1, 3} << QString() << QList<int>{5, 3};
    QTest::newRow("search result") << QList<int>() << QStringLiteral("合格") << QList<int>{5, 1};
    // The search leaves records 5 and 1, so row 2 is record 1. The tick narrows the export further
    // than the search does.
    QTest::newRow("ticked under a search") << QList<int>{2} << QStringLiteral("合格") << QList<int>{1};
    QTest::newRow("whole list") << QList<int>() << QString() << QList<int>{5, 4, 3, 2, 1};
}

void QCRecordWidgetTest::exportWritesTheChosenRecords()
{
    QFETCH(QList<int>, ticked);
    QFETCH(QString, search);
    QFETCH(QList<int>, written);

    // Entry n - 1 belongs to record n. The third text contains a comma and quotation marks, to put
    // the CSV quoting to the test.
    const QString results[] = {QStringLiteral("合格"), QStringLiteral("不合格"), QStringLiteral("不合格,\"复检\""),
                               QStringLiteral("不合格"), QStringLiteral("合格")};
    for (int n = 1; n <= 5; ++n)
        QCOMPARE(store(record(n, results[n - 1]), n), n);
    const QString stick = newStick();
    QCRecordWidget list;
    if (!search.isEmpty())
        QVERIFY(searchFor(list, [&search](QCRecordSearchWidget &dlg) { dlg.lineEdit_2->setText(search); }));
    for (int row : ticked)
        list.rowCheckBox(row)->setChecked(true);
    QVERIFY(exportAndWait(list));

    QStringList expected{kHeader};
    for (int n : written) {
        // A CSV field with a comma or a quotation mark is enclosed in quotation marks, and those
        // inside it are doubled.
        const QString result = n == 3 ? QStringLiteral("\"不合格,\"\"复检\"\"\"") : results[n - 1];
        // Record 3, for example, gives
        // 3,2403003,0,1003,150,256,203,15,0.5,20,148,259,200,53,0.265, then its time and result.
        // The ratio 53 / 200 is worked out in float and printed with six digits, and the last
        // three texts are filled in by one call so that none is searched for place markers.
        expected << QStringLiteral("%1,%2,0,%3,150,256,%4,15,0.5,20,148,259,200,%5,%6,%7,%8")
                        .arg(n)
                        .arg(2403000 + n)
                        .arg(1000 + n)
                        .arg(200 + n)
                        .arg(50 + n)
                        .arg(QString::number(double(float(50 + n) / 200.0f), 'g', 6), testTimeOf(n), result);
    }
    QCOMPARE(stickLines(stick), expected);
    // An export leaves the selection as it was, ready to be used again.
    QCOMPARE(list.selectedIds().size(), ticked.size());
}

void QCRecordWidgetTest::cancelStopsTheExport()
{
    storeMany(5);
    const QString stick = newStick();
    QCRecordWidget list;
    // The worker waits at its first progress report until Cancel has been pressed there.
    QSemaphore arrived;
    QSemaphore gate;
    // Set by the first report, so that only this one waits; later reports pass straight through.
    std::atomic<bool> held{false};
    QObject inWorker;
    inWorker.moveToThread(&m_thread);
    // A direct connection runs the lambda inside the worker's own emit, which is what halts the
    // export. A queued one would run only after control had returned to the worker's event loop,
    // too late to hold anything.
    const QMetaObject::Connection hold = connect(
        m_worker, &ExportThread::changeValue, &inWorker,
        [&arrived, &gate, &held](int) {
            if (held.exchange(true))
                return;
            arrived.release();
            gate.tryAcquire(1, kWaitMs);
        },
        Qt::DirectConnection);
    const bool closed = exportAndWait(list, [&arrived, &gate](ExportDialog &dlg) {
        // Cancel is pressed only once the worker stands at its first report, and the gate opens
        // only after the press. The worker therefore cannot pass that report before the button has
        // been clicked.
        arrived.tryAcquire(1, kWaitMs);
        dlg.findChild<KtPushButton *>(QStringLiteral("pushButton_cancel"))->click();
        gate.release();
    });
    // The lambda refers to the semaphores and the flag of this function, so the connection has to
    // end before they do.
    disconnect(hold);
    // Shows that the worker really was halted, and that the lone header below is not the outcome
    // of an export that never reported.
    QVERIFY(held);
    QVERIFY(closed);
    // Stopped before the first record: the header stays alone.
    QCOMPARE(stickLines(stick), QStringList{kHeader});
}

void QCRecordWidgetTest::unwritableDiskClosesWithoutFile()
{
    storeMany(3);
    const QString stick = newStick();
    BoxAnswers boxes;
    QCRecordWidget list;
    bool closed = false;
    {
        // Lives only for the export, and is gone again before the folder is listed below.
        readertest::UnwritableFolder unwritable(stick);
        QVERIFY(unwritable.isValid());
        closed = exportAndWait(list);
    }
    QVERIFY(closed);
    // The failed export shows no message; the dialog just closes.
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(QDir(stick).entryList(QDir::Files), QStringList());
}

void QCRecordWidgetTest::listAsTheUserSeesIt()
{
    for (int n = 1; n <= 14; ++n)
        store(record(n, n % 3 ? QStringLiteral("合格") : QStringLiteral("不合格")), n);
    // Both globals are set before the list is built, and the size checked below is the one for the
    // large screen.
    g_bLargeScreen = true;
    for (const int language : {0, 1}) {
        g_Language = language;
        QCRecordWidget list;
        QCOMPARE(list.geometry(), QRect(0, 0, 800, 600));
        list.rowCheckBox(2)->setChecked(true);
        list.show();
        saveScreenGrab(list, QStringLiteral("qcrecordlist-%1").arg(language));
        // Every visible text of the list fits its widget.
        for (QWidget *widget : list.findChildren<QWidget *>()) {
            const auto *button = qobject_cast<QAbstractButton *>(widget);
            const auto *label = qobject_cast<QLabel *>(widget);
            // Skips what has no text to measure and what would stay hidden with the list open. The
            // rest includes the buttons and check boxes inside the table, as findChildren searches
            // all levels.
            if (!widget->isVisibleTo(&list) || (!button && !label))
                continue;
            const QString text = button ? button->text() : label->text();
            QVERIFY2(widget->fontMetrics().horizontalAdvance(text) <= widget->width(),
                     qPrintable(widget->objectName()));
        }
        QCRecordSearchWidget &search = list.searchWidget();
        search.lineEdit_2->setText(QStringLiteral("不合格"));
        search.checkBox->setChecked(true);
        search.show();
        saveScreenGrab(search, QStringLiteral("qcrecordsearch-%1").arg(language));
        // A combo box is measured by the width it asks for, with two pixels of tolerance; its name
        // is printed when it is too narrow.
        for (QComboBox *box : search.findChildren<QComboBox *>())
            QVERIFY2(box->sizeHint().width() <= box->width() + 2, qPrintable(box->objectName()));
        search.hide();
        list.hide();
    }
    g_bLargeScreen = false;
    g_Language = 1;
}

READER_TEST_MAIN(QCRecordWidgetTest)
#include "tst_qcrecordwidget.moc"
