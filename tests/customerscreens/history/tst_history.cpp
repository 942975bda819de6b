/*
 * Drives the record history page and the dialogs it opens through real taps in a built main
 * window, with tests stored in the database first and the outcome read back from labels, table
 * cells, globals, stick files and the database. Dialogs run modal inside the tap that opens them,
 * so a test queues its answers beforehand; a hook on the dialogs takes one from the front of the
 * queue for each dialog that opens, nested ones included. Message boxes and keyboard input go
 * through lists in the flow fixture in the same manner. The export type, the search flag and the
 * search filter are globals shared by the dialogs and the page, so they are reset before each test
 * function. Exports end in a worker, so their message is waited for and not just read.
 */
#include "../../exportimport/exportfixtures.h"
#include "../../workbook/xlstool.h"
#include "fiforecorder.h"
#include "flowfixture.h"
#include "hostframes.h"
#include "modalwatcher.h"
#include "ptypeer.h"
#include "queryrows.h"

#include "../pagechecks.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "customerscreens/exportselectdlg.h"
#include "customerscreens/historywgt.h"
#include "customerscreens/homepagewgt.h"
#include "customerscreens/pageinfodialog.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/searchconditiondlg.h"
#include "customerscreens/selectdatetimedialog.h"
#include "customerscreens/testresultwgt.h"
#include "customerscreens/writecommentwgt.h"
#include "database/sqloperation.h"
#include "hostlink/comobject.h"
#include "keyboards/keyboardopener.h"
#include "peripherals/gpiohelpers.h"
#include "platform/rootpath.h"
#include "platform/serialportmap.h"
#include "screengrab.h"
#include "widgets/ktcheckbox.h"
#include "widgets/ktlabel.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/rollingboxymd.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextCodec>
#include <QTextDocument>
#include <QTextEdit>

#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

using readertest::FlowFixture;

namespace {

// An upper bound and not a delay: the waits that take it return as soon as their condition holds,
// so the full minute passes only when a check is about to fail.
constexpr int kWaitMs = 60000;
// The path as the program knows it. File access in the tests goes through stickPath(), which
// resolves it first, so that nothing touches a real mount of the machine.
const QString kStick = QStringLiteral("/run/media/sda1");
const QString kPwmEnable = QStringLiteral("/sys/class/pwm/pwmchip4/pwm0/enable");
// The length is given because the zero byte belongs to the pattern: a QByteArray built from the
// literal alone would end at that zero and match any "1" in the recorded writes.
const QByteArray kBuzzerOn("1\0", 2);

QString stickPath()
{
    return platform::resolvePath(kStick);
}

// Stores a test of one line; its id.
int64_t storeTest(const QString &sampleId, const QString &name = QStringLiteral("CRP"),
                  const QString &time = QStringLiteral("2025-11-03 10:20:30"), uint8_t summary = kSummaryNegative)
{
    // The fields not set here keep the defaults of TestSpec. The returned id is checked for being
    // above 0 by the callers, so a failed store shows where it happens and not later as a missing
    // row.
    exportfixtures::TestSpec spec;
    spec.sampleId = sampleId;
    spec.cardName = name;
    spec.testTime = time;
    spec.summary = summary;
    return exportfixtures::store(spec, 1);
}

int count(const char *table)
{
    // No count(*) can give -1, so a query that leaves the value alone fails the comparisons in
    // clear() instead of passing for an empty table. The table name is put into the SQL as text,
    // so pass only literals.
    int rows = -1;
    SqlOperation::selectRecrodState(QStringLiteral("select count(*) from %1").arg(QLatin1String(table)), {}, rows);
    return rows;
}

// The texts of a table row.
QStringList rowTexts(const QTableWidget *table, int row)
{
    // item() returns null for a cell that was given no item, so this relies on the page putting
    // items into its blank rows too; paging() reads such rows through it.
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << table->item(row, column)->text();
    return texts;
}

} // namespace

// QTest::addColumn and QFETCH carry their values through QVariant, which needs this type
// registered. The macro has to stand at global scope, outside the anonymous namespace, and before
// the first use of the type in a data table.
Q_DECLARE_METATYPE(std::optional<QString>)

// The record history in the main window (paging, rows, the synced count, opening a test, go-to-page, clear),
// its record search, date picker and export choice, and the export through the program's export worker to a
// stick folder under the test root.
class HistoryTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these four by name: the first and last run once for the whole class, init()
    // and cleanup() around every test function and, where there is a data table, around every row
    // of it.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void paging_data();
    void paging();
    void entryTypeDecidesThePage();
    void rowsShowTheirTestAndSyncedCount();
    void sampleIdShowsWholeAtThePageSize();
    void hiddenConcentrationShowsNoBareUnit_data();
    void hiddenConcentrationShowsNoBareUnit();
    void tapOnRowOpensTheTest();
    void goToPage_data();
    void goToPage();
    void searchBuildsFilter_data();
    void searchBuildsFilter();
    void searchNameWithApostrophe();
    void datePickerReturnsLabelDateOrNothing();
    void exportChoiceExitsAndGlobals();
    void exportWritesStickFile_data();
    void exportWritesStickFile();
    void exportEndsWithoutStickOrData();
    void clear_data();
    void clear();
    void speedAtRecordCap();
    void endToEndFromHome();
    void longCommentKeptWholeAndCutForTheHostAtACharacter_data();
    void longCommentKeptWholeAndCutForTheHostAtACharacter();
    void screensAsTheUserSeesThem();

private:
    historyWgt *history() { return m_flow->screen<historyWgt>(PEMZO_INTERFACE_TEST_RECORDS); }
    // The window built, on the history entered from home.
    void openHistory();
    // The next dialog of the history is answered by `act` on it as class D.
    template <typename D> void answer(std::function<void(D &)> act)
    {
        // Answers are appended here and taken from the front by the hook, so queue them in the
        // order in which the dialogs open: the outer dialog first, then those its answer opens. A
        // dialog of another class fails the check, which names the class that came; the return
        // leaves only this answer, not the test function.
        m_answers << [act](QDialog &dialog) {
            auto *typed = qobject_cast<D *>(&dialog);
            QVERIFY2(typed, dialog.metaObject()->className());
            act(*typed);
        };
    }
    // Answers the export choice: "All data" then the format, or "Select data" with the search set up by `search`
    // then the format of the search.
    void answerAllData(bool csv);
    void answerSearch(std::function<void(searchConditionDlg &)> search, bool csv);
    // Saves the window with `dialog` drawn where it would show, and checks that the dialog's texts fit.
    void grabOverWindow(QWidget &dialog, const QString &name);
    QStringList stickFiles() const { return QDir(stickPath()).entryList(QDir::Files, QDir::Name); }

    std::unique_ptr<FlowFixture> m_flow;
    // Filled by answer() and emptied by the dialog hook. cleanup() demands that nothing is left,
    // so each queued answer is also a check that its dialog opened.
    QList<std::function<void(QDialog &)>> m_answers;
    QStringList m_dialogs; // class names of the dialogs the history ran, in order
    // With a grab name set, every dialog is grabbed over the window before it is answered.
    QString m_grabName;
};

void HistoryTest::initTestCase()
{
    // One fixture serves all test functions, with begin() and end() called around each. The hooks
    // set below are process-wide, so they are installed once here and taken out again in
    // cleanupTestCase().
    m_flow = std::make_unique<FlowFixture>();
    setShowMessageBoxFunction(&showMessageBox);
    KtLineEdit::setKeyboardOpener(&keyboards::openKeyboard);
    // Logging comes first because the grab's name uses the size of the log: the first dialog after
    // a clear() of m_dialogs gets "-1", the next "-2". The grab comes before the answer, as an
    // answer usually closes the dialog.
    StackDialog::setAnswerHook([this](QDialog &dialog) {
        m_dialogs << QString::fromLatin1(dialog.metaObject()->className());
        if (!m_grabName.isEmpty())
            grabOverWindow(dialog, QStringLiteral("%1-%2").arg(m_grabName).arg(m_dialogs.size()));
        // takeFirst() removes the entry before it is run. An answer that clicks a button opening
        // another dialog re-enters this hook, which then finds the next entry at the front. A
        // dialog with no answer queued is logged and left alone.
        if (!m_answers.isEmpty())
            m_answers.takeFirst()(dialog);
    });
}

void HistoryTest::init()
{
    m_flow->begin();
    m_answers.clear();
    m_dialogs.clear();
    m_grabName.clear();
    // These three globals are written by the export and search dialogs and outlive them. Without
    // the reset a test would start with the format or filter the one before it chose, and a check
    // that a dialog sets them could pass on a leftover.
    g_nExportType = kExportNoFormat;
    g_bExportBySearch = false;
    g_searchFilter = RecordFilter();
    QVERIFY(QDir().mkpath(stickPath()));
}

void HistoryTest::cleanup()
{
    // A leftover answer means that an expected dialog stayed away, which the test body itself
    // might not notice when its other results happen to match.
    QVERIFY2(m_answers.isEmpty(), "a dialog the test answered did not open");
    // Taps beep, and the beep goes on after the tap has returned. It is waited out so that its
    // writes are over before the fixture ends this test's surroundings.
    QVERIFY(buzzer_wait_idle(kWaitMs));
    m_flow->end();
}

void HistoryTest::cleanupTestCase()
{
    // The hook's lambda holds a pointer to this object, so it must not stay installed past the
    // object's life.
    StackDialog::setAnswerHook(nullptr);
    KtLineEdit::setKeyboardOpener(nullptr);
    m_flow.reset();
}

void HistoryTest::openHistory()
{
    // Enters by the button on the home page, the way a user does, and not by showPage(). Each call
    // builds the window anew, which screensAsTheUserSeesThem() uses to get its texts in another
    // language. The tests to be listed are stored before the call, as the page reads them on
    // entry.
    m_flow->buildWindow();
    FlowFixture::tap(m_flow->screen<homePageWgt>(PEMZO_INTERFACE_HOME)->pushButton_testRecord);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_TEST_RECORDS));
}

void HistoryTest::grabOverWindow(QWidget &dialog, const QString &name)
{
    // Shown for the grab, so its layouts are in place, and hidden again: its answer goes on unshown.
    const bool shown = dialog.isVisible();
    dialog.show();
    // The picture starts white, so the parts that neither the window nor the dialog covers have a
    // defined colour.
    QPixmap shot(800, 600);
    shot.fill(Qt::white);
    QPainter painter(&shot);
    // The window goes first and the dialog over it. The dialog's own position is taken as an
    // offset into the window's picture, which fits as long as the window's corner is the origin of
    // that position.
    painter.drawPixmap(0, 0, m_flow->window()->grab());
    painter.drawPixmap(dialog.pos(), dialog.grab());
    // Painting has to be finished before the pixmap is handed on: it would otherwise be copied
    // while a painter is still active on it.
    painter.end();
    if (!shown)
        dialog.hide();
    // saveScreenGrab() takes a widget, so the composed picture is put on a label sized to it
    // exactly; with another size the grab would be cut or padded.
    QLabel canvas;
    canvas.setPixmap(shot);
    canvas.resize(shot.size());
    saveScreenGrab(canvas, name);
    // Compared as one joined string and not as a count, so that a failure prints the texts that do
    // not fit.
    QCOMPARE(readertest::textsThatDoNotFit(dialog).join(QLatin1String(" | ")), QString());
}

void HistoryTest::answerAllData(bool csv)
{
    // The data choice and the format chooser are the same class with the same two buttons, and the
    // meaning depends on the mode: pushButton_export is "All data" in the first and Excel in the
    // second, pushButton_dataManager is "Select data" and then CSV.
    answer<exportSelectDlg>([](exportSelectDlg &choice) { choice.pushButton_export->click(); });
    answer<exportSelectDlg>([csv](exportSelectDlg &format) {
        // As both dialogs have one class, the class check in answer() cannot tell them apart; the
        // mode shows that the second one really is the format chooser.
        QCOMPARE(format.mode(), int(exportSelectDlg::kFormatMode));
        (csv ? format.pushButton_dataManager : format.pushButton_export)->click();
    });
}

void HistoryTest::answerSearch(std::function<void(searchConditionDlg &)> search, bool csv)
{
    // This path takes two answers with no format chooser between or after them: the search
    // dialog's own two buttons both accept the search and set the format. `search` is copied into
    // the queued answer, since it runs long after this method has returned.
    answer<exportSelectDlg>([](exportSelectDlg &choice) { choice.pushButton_dataManager->click(); });
    answer<searchConditionDlg>([search, csv](searchConditionDlg &dialog) {
        search(dialog);
        (csv ? dialog.pushButton_dataManager : dialog.pushButton_export)->click();
    });
}

void HistoryTest::paging_data()
{
    // Each list has three entries, one for each state the test looks at. With 6 rows on a page, 7
    // tests make 2 pages and the second holds 1; the second Page Down then finds no further page,
    // so its entry repeats "2/2" and 1. An empty history still counts as page 1 of 1.
    QTest::addColumn<int>("tests");
    QTest::addColumn<QStringList>("labels"); // page label: first page, after Page Down, after a second one
    QTest::addColumn<QList<int>>("filled");  // filled rows shown on each
    QTest::newRow("none") << 0 << QStringList{"1/1", "1/1", "1/1"} << QList<int>{0, 0, 0};
    QTest::newRow("one page") << 6 << QStringList{"1/1", "1/1", "1/1"} << QList<int>{6, 6, 6};
    QTest::newRow("one over") << 7 << QStringList{"1/2", "2/2", "2/2"} << QList<int>{6, 1, 1};
    QTest::newRow("three pages") << 13 << QStringList{"1/3", "2/3", "3/3"} << QList<int>{6, 6, 1};
}

void HistoryTest::paging()
{
    QFETCH(int, tests);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, filled);
    for (int n = 1; n <= tests; ++n)
        QVERIFY(storeTest(QStringLiteral("S%1").arg(n)) > 0);
    openHistory();
    historyWgt *page = history();
    // Compares label, record count and every row with the entry for this step. It works out the
    // expected rows from the page the widget says it is on, which the label comparison above it
    // has tied to the table. A failed check leaves only the lambda.
    auto checkShown = [&](int step) {
        QCOMPARE(page->label_pageNum->text(), labels.at(step));
        QCOMPARE(page->pageRecordCount(), filled.at(step));
        for (int row = 0; row < kHistoryRowsPerPage; ++row) {
            const QStringList texts = rowTexts(page->tableWidget, row);
            if (row < filled.at(step)) {
                // Newest first: the page's first row is the test stored last before it.
                const int newest = tests - (page->curPage() - 1) * kHistoryRowsPerPage;
                // With 13 tests, page 2 starts at 13 - 1 * 6 = 7, so its rows show S7 down to S2,
                // and page 3 starts at 13 - 2 * 6 = 1 with S1 as its only row.
                QCOMPARE(texts.at(3), QStringLiteral("S%1").arg(newest - row));
                QCOMPARE(texts.at(5), QString::fromUtf8("〉"));
            } else {
                QCOMPARE(texts, QStringLiteral(",,,,,").split(QLatin1Char(','))); // six blank cells
            }
        }
    };
    checkShown(0);
    // Page Up on page 1 does nothing, not even a refresh.
    const int refreshes = page->refreshCount();
    // The refresh count tells "did nothing" from "read page 1 again", which would leave the same
    // label and rows behind.
    FlowFixture::tap(page->pushButton_pageUp);
    QCOMPARE(page->refreshCount(), refreshes);
    FlowFixture::tap(page->pushButton_pageDown);
    checkShown(1);
    FlowFixture::tap(page->pushButton_pageDown);
    checkShown(2);
    // On the last page Page Down keeps it.
    FlowFixture::tap(page->pushButton_pageDown);
    checkShown(2);
    // Page Up is tried only where there is a page before the last one; on a single page it was
    // already shown to do nothing.
    if (page->curPage() > 1) {
        FlowFixture::tap(page->pushButton_pageUp);
        // The first character of the label is the page number, so "3/3" gives 3 and the expected
        // page is 2. This holds while the data table stays below ten pages.
        QCOMPARE(page->curPage(), labels.at(2).left(1).toInt() - 1);
    }
}

void HistoryTest::entryTypeDecidesThePage()
{
    for (int n = 1; n <= 13; ++n)
        QVERIFY(storeTest(QStringLiteral("S%1").arg(n)) > 0);
    openHistory();
    historyWgt *page = history();
    FlowFixture::tap(page->pushButton_pageDown);
    QCOMPARE(page->label_pageNum->text(), QStringLiteral("2/3"));
    // Back from a test opened from the list (type 0): the same page, not read again.
    const int refreshes = page->refreshCount();
    QTableWidget *table = page->tableWidget;
    // A table receives its cell clicks on the viewport, and visualItemRect() is in viewport
    // coordinates, so the click is sent there and not to the table widget.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(0, 0)).center());
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_TEST_RESULT));
    m_flow->showPage(PEMZO_INTERFACE_TEST_RECORDS, 0);
    // The type passed to showPage() decides this: with 0 the page keeps its position and does not
    // query again, so an unchanged count is the proof and the label alone would not be.
    QCOMPARE(page->refreshCount(), refreshes);
    QCOMPARE(page->label_pageNum->text(), QStringLiteral("2/3"));
    // From home (type 1): page 1, read anew.
    QVERIFY(storeTest(QStringLiteral("S14")) > 0);
    m_flow->showPage(PEMZO_INTERFACE_TEST_RECORDS, 1);
    QCOMPARE(page->type(), 1);
    // The total stays at 3 since 14 tests fill 6 + 6 + 2 rows, so the fall from page 2 to page 1
    // and the new test in the first row are what show the fresh read.
    QCOMPARE(page->label_pageNum->text(), QStringLiteral("1/3"));
    QCOMPARE(page->tableWidget->item(0, 3)->text(), QStringLiteral("S14"));
}

void HistoryTest::rowsShowTheirTestAndSyncedCount()
{
    exportfixtures::TestSpec spec;
    spec.testTime = QStringLiteral("2025-11-03 09:05:07");
    // One spec is used again for each store, so everything that differs between the tests is a
    // parameter and is set on each call; a field set only sometimes would carry over into the
    // tests after it.
    const auto store = [&](const QString &sampleId, uint8_t summary, uint8_t cardType, const QString &concentration) {
        spec.sampleId = sampleId;
        spec.summary = summary;
        spec.cardType = cardType;
        spec.concentration = concentration;
        spec.unit = QStringLiteral("ppb");
        return exportfixtures::store(spec, 1);
    };
    const int64_t negative = store(QStringLiteral("neg"), kSummaryNegative, 0, QString());
    const int64_t positive = store(QStringLiteral("pos"), kSummaryPositive, 0, QString());
    store(QStringLiteral("weak"), kSummaryWeakPositive, 0, QString());
    const int64_t invalid = store(QStringLiteral("inv"), kSummaryInvalid, 0, QString());
    // Card type 2 takes the result column from the concentration: "12.5" is shown with its unit as
    // "12.5ppb", while a stored "Invalid" is shown without one. The tests of type 0 above show the
    // word for their summary.
    store(QStringLiteral("quant"), kSummaryNegative, 2, QStringLiteral("12.5"));
    store(QStringLiteral("qinv"), kSummaryInvalid, 2, QStringLiteral("Invalid"));
    // Synced: anything but 0 in Uploaded, also on an invalid test (which counts in neither number).
    QVERIFY(SqlOperation::updateRecordUploaded(negative, 201));
    QVERIFY(SqlOperation::updateRecordUploaded(positive, 501));
    QVERIFY(SqlOperation::updateRecordUploaded(invalid, 201));
    // Only this test is given a role, so the other five rows must fall back to "Original".
    QVERIFY(SqlOperation::updateRecordRole(positive, QStringLiteral("1st confirmation")));
    openHistory();
    const QTableWidget *table = history()->tableWidget;
    const QString when = QStringLiteral("03.11.2025 09:05");
    const QString arrow = QString::fromUtf8("〉");
    const QString name = spec.cardName;
    // Rows run from the test stored last to the one stored first, so "qinv" is row 0 and "neg" is
    // row 5. The seconds of 09:05:07 are dropped from the time, not rounded.
    QCOMPARE(rowTexts(table, 0), (QStringList{when, name, "Invalid", "qinv", "Original", arrow}));
    QCOMPARE(rowTexts(table, 1), (QStringList{when, name, "12.5ppb", "quant", "Original", arrow}));
    QCOMPARE(rowTexts(table, 2), (QStringList{when, name, "Invalid", "inv", "Original", arrow}));
    QCOMPARE(rowTexts(table, 3), (QStringList{when, name, "WeakPositive", "weak", "Original", arrow}));
    QCOMPARE(rowTexts(table, 4), (QStringList{when, name, "Positive", "pos", "1st confirmation", arrow}));
    QCOMPARE(rowTexts(table, 5), (QStringList{when, name, "Negative", "neg", "Original", arrow}));
    // Six tests less the two invalid ones give the 4. Of these "neg" and "pos" have a nonzero
    // upload value, which gives the 2; the value written to "inv" changes neither number.
    QCOMPARE(history()->label_synced->text(), QStringLiteral("2/4"));

    // A test held back for its confirmation chain is not in the cloud: it is not counted as synced.
    QVERIFY(SqlOperation::updateRecordUploaded(negative + 2, SqlOperation::kUploadHeldBack));
    // The slot is called directly, in place of a signal from the upload worker. The id negative +
    // 2 is the "weak" test, as ids go up by one in the order of storing: "neg", "pos", "weak".
    history()->onUpdateGPRSUploadState();
    QCOMPARE(history()->label_synced->text(), QStringLiteral("2/4"));

    // An upload reported by the cloud worker updates the count.
    QVERIFY(SqlOperation::updateRecordUploaded(negative + 2, 201));
    history()->onUpdateGPRSUploadState();
    // The same test that was held back now counts, so 2 becomes 3 while the total stays, as it had
    // been in the total all along.
    QCOMPARE(history()->label_synced->text(), QStringLiteral("3/4"));
}

void HistoryTest::hiddenConcentrationShowsNoBareUnit_data()
{
    QTest::addColumn<int>("summary");
    QTest::addColumn<QString>("concentration"); // as stored
    QTest::addColumn<QString>("shown");
    // The test road empties a hidden concentration; a record from elsewhere may still hold its text.
    QTest::newRow("passed") << int(kSummaryNegative) << QString() << QString();
    // The row that catches a page relying on an empty text: the stored "12.5" must be suppressed
    // because of the display flag, not because nothing is there.
    QTest::newRow("passed, text left in place") << int(kSummaryPositive) << QStringLiteral("12.5") << QString();
    QTest::newRow("failed") << int(kSummaryInvalid) << QString() << QStringLiteral("Invalid");
}

// A quantitative item whose calibration hides its concentration (display flag bit 0): the list shows neither the
// value nor its unit alone, and a failed test still reads as failed.
void HistoryTest::hiddenConcentrationShowsNoBareUnit()
{
    QFETCH(int, summary);
    QFETCH(QString, concentration);
    QFETCH(QString, shown);
    exportfixtures::TestSpec spec;
    spec.sampleId = QStringLiteral("hidden");
    spec.testTime = QStringLiteral("2025-11-03 09:05:07");
    spec.summary = uint8_t(summary);
    spec.cardType = 2; // quantitative
    spec.concentration = concentration;
    spec.unit = QStringLiteral("ppb");
    // Without this flag a quantitative test storing "12.5" and "ppb" would read "12.5ppb", as
    // rowsShowTheirTestAndSyncedCount() expects.
    spec.dispIndex = kDispNoConcentration;
    QVERIFY(exportfixtures::store(spec, 1) > 0);
    openHistory();
    QCOMPARE(rowTexts(history()->tableWidget, 0),
             (QStringList{"03.11.2025 09:05", spec.cardName, shown, "hidden", "Original", QString::fromUtf8("〉")}));
}

// A sample ID of the 19 bytes the ID pages keep stands in its column on one line at the size of the page's other
// columns, not shrunk or broken at its hyphens.
void HistoryTest::sampleIdShowsWholeAtThePageSize()
{
    const QString id = QStringLiteral("2025-1103-LAB-0042");
    QVERIFY(storeTest(id, QStringLiteral("SARS-CoV-2/Flu A+B/RSV Ag Kit")) > 0);
    openHistory();
    const QTableWidget *table = history()->tableWidget;
    const int idColumn = 3;
    QCOMPARE(table->item(0, idColumn)->text(), id);
    // A cell without a font of its own is drawn in the table's.
    const auto drawnFont = [table](int column) {
        // The font role is an invalid variant when the cell has no font of its own. A page that
        // shrinks a long text would set one here, which the size comparisons below then reveal.
        const QVariant own = table->item(0, column)->data(Qt::FontRole);
        return own.isValid() ? own.value<QFont>() : table->font();
    };
    const QFont drawn = drawnFont(idColumn);
    QCOMPARE(drawn.pointSize(), table->font().pointSize());
    for (const int column : {0, 2, 4})
        QCOMPARE(drawnFont(column).pointSize(), drawn.pointSize());
    // The cell's text room: the column less the item view's margins at both sides.
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    // The view draws an item's text inside the style's focus margin plus one pixel at the left and
    // at the right. That room is not there for the text, so the column's plain width would accept
    // an ID that gets wrapped.
    const int needs = QFontMetrics(drawn).horizontalAdvance(id);
    // The width needed is measured for the whole ID on one line, so fitting here means that it is
    // neither broken at a hyphen nor cut.
    QVERIFY2(needs <= table->columnWidth(idColumn) - margins,
             qPrintable(QStringLiteral("%1 px in a column of %2").arg(needs).arg(table->columnWidth(idColumn))));
    saveScreenGrab(*m_flow->window(), QStringLiteral("71-history-long-id"));
}

void HistoryTest::tapOnRowOpensTheTest()
{
    const int64_t first = storeTest(QStringLiteral("first"));
    const int64_t second = storeTest(QStringLiteral("second"));
    QVERIFY(first > 0 && second > 0);
    openHistory();
    const QString enablePath = platform::resolvePath(kPwmEnable);
    // Records what is written to the buzzer's enable file. It is put in place after the history
    // has been opened, so that the row clicks can be judged by what arrives from here on.
    readertest::FifoRecorder enable(enablePath);
    QVERIFY(enable.isValid());
    QTableWidget *table = history()->tableWidget;

    // A blank row does nothing.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(3, 1)).center());
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_TEST_RECORDS));
    QCOMPARE(g_DataEngine.g_nHistoryRecordID, 0);
    // The absence of a beep can be judged only once the buzzer is idle; a beep still pending would
    // otherwise turn up in the next drain. Draining here also empties the record, so the count
    // after the second click covers that click alone.
    QVERIFY(buzzer_wait_idle(kWaitMs));
    QVERIFY(!enable.drain().contains(kBuzzerOn));

    // Row 1 is the older of the two tests, as the newest stands in row 0. Opening it shows that
    // the row is mapped to its own record and not just to the latest one.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(1, 2)).center());
    QCOMPARE(g_DataEngine.g_nHistoryRecordID, int32_t(first));
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_TEST_RESULT));
    QCOMPARE(m_flow->screen<PemzoPage>(PEMZO_INTERFACE_TEST_RESULT)->type(), 1);
    QVERIFY(buzzer_wait_idle(kWaitMs));
    // One beep: the buzzer switched on once (and off after it).
    const QByteArray writes = enable.drain();
    QVERIFY2(writes.startsWith(kBuzzerOn) && writes.count(kBuzzerOn) == 1, writes.toHex().constData());
    QFile::remove(enablePath);
}

void HistoryTest::goToPage_data()
{
    QTest::addColumn<std::optional<QString>>("typed"); // nullopt: the keypad closed
    QTest::addColumn<QString>("message");              // empty: none
    QTest::addColumn<int>("page");                     // the page shown afterwards
    const std::optional<QString> none;
    const QString range = QStringLiteral("Page range entered incorrectly!");
    const QString input = QStringLiteral("There is an error in the input, please check!");
    // An empty string and no value are two cases: the first is a keypad confirmed with nothing
    // typed and is refused with the range message, the second is a keypad closed, which leaves the
    // dialog's page 1 in place and brings no message.
    QTest::newRow("empty") << std::optional<QString>(QString()) << range << 1;
    QTest::newRow("zero") << std::optional<QString>(QStringLiteral("0")) << range << 1;
    QTest::newRow("past the end") << std::optional<QString>(QStringLiteral("10")) << range << 1;
    // Eleven digits go beyond a 32-bit integer, yet all of them are digits, so the range message
    // is expected and not the one for a wrong character. "3a" and "-1" below hold a character that
    // is no digit and get the other message.
    QTest::newRow("too long for a number") << std::optional<QString>(QStringLiteral("99999999999")) << range << 1;
    QTest::newRow("letter") << std::optional<QString>(QStringLiteral("3a")) << input << 1;
    QTest::newRow("negative") << std::optional<QString>(QStringLiteral("-1")) << input << 1;
    // Leading zeros are dropped by the conversion and not read as an octal number or refused:
    // "007" goes to page 7.
    QTest::newRow("leading zeros") << std::optional<QString>(QStringLiteral("007")) << QString() << 7;
    QTest::newRow("last") << std::optional<QString>(QStringLiteral("9")) << QString() << 9;
    QTest::newRow("keypad closed") << none << QString() << 1;
}

void HistoryTest::goToPage()
{
    QFETCH(std::optional<QString>, typed);
    QFETCH(QString, message);
    QFETCH(int, page);
    for (int n = 1; n <= 50; ++n) // 9 pages, the last with 2 tests
        QVERIFY(storeTest(QStringLiteral("S%1").arg(n)) > 0);
    openHistory();
    // The keypad's answer has to be in place before the dialog's field is tapped, as that tap
    // opens the keypad and takes the answer at once.
    m_flow->keyboardAnswers = {typed};
    // Capturing by reference is sound here because the answer runs inside the tap on the page
    // label further down, while this function's variables are still alive.
    answer<pageInfoDialog>([&](pageInfoDialog &dialog) {
        QCOMPARE(dialog.lineEdit_pageNum->text(), QStringLiteral("1"));
        QCOMPARE(dialog.label_range->text(), QStringLiteral("(1~9)"));
        QCOMPARE(dialog.m_maxPage, 9);
        FlowFixture::tap(dialog.lineEdit_pageNum);
        FlowFixture::tap(dialog.pushButton_ok);
        // A refused number keeps the dialog open; Cancel then keeps the page.
        if (!message.isEmpty())
            FlowFixture::tap(dialog.pushButton_cancel);
    });
    FlowFixture::tap(history()->label_pageNum);
    QCOMPARE(m_dialogs, QStringList{"pageInfoDialog"});
    QCOMPARE(m_flow->keyboardRequests.size(), 1);
    QCOMPARE(int(m_flow->keyboardRequests.at(0).kind), int(keyboards::KeyboardRequest::Kind::Number));
    QCOMPARE(m_flow->boxes, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(history()->curPage(), page);
    QCOMPARE(history()->label_pageNum->text(), QStringLiteral("%1/9").arg(page));
    // Each page before the shown one takes six of the newest tests: page 7 starts at 50 - 36 =
    // S14, page 9 at 50 - 48 = S2, and a refused number leaves S50 on page 1.
    QCOMPARE(history()->tableWidget->item(0, 3)->text(), QStringLiteral("S%1").arg(50 - 6 * (page - 1)));

    // With fewer than two pages no dialog opens.
    QVERIFY(exportfixtures::clearTests());
    for (int n = 1; n <= 6; ++n)
        QVERIFY(storeTest(QStringLiteral("S%1").arg(n)) > 0);
    m_flow->showPage(PEMZO_INTERFACE_TEST_RECORDS, 1);
    FlowFixture::tap(history()->label_pageNum);
    // The log still holds the one dialog from the first part; a second entry would mean that a
    // single page of six tests had opened it too.
    QCOMPARE(m_dialogs.size(), 1);
}

void HistoryTest::searchBuildsFilter_data()
{
    QTest::addColumn<bool>("byDate");
    QTest::addColumn<bool>("byName");
    QTest::addColumn<QStringList>("checked"); // names whose buttons are checked
    QTest::addColumn<QStringList>("names");   // the filter's names
    QTest::addColumn<bool>("dated");          // the filter holds November 2025
    // The counts follow from the five tests stored below: A and B cover all but the one C, which
    // gives 4; November covers tests 2, 3 and 4; both conditions together leave test 2 (B) and
    // test 4 (A).
    QTest::addColumn<int>("tests");           // tests the filter counts
    const QStringList ab{"A", "B"};
    const QStringList ba{"B", "A"}; // button order: the name of the newest test first
    QTest::newRow("nothing") << false << false << QStringList() << QStringList() << false << 5;
    // Checked names count only together with their box. With the box off they are ignored, and
    // with the box on but no name checked the filter again holds no names, so both cases take
    // every test instead of none.
    QTest::newRow("names without their box") << false << false << ab << QStringList() << false << 5;
    QTest::newRow("test box, no name") << false << true << QStringList() << QStringList() << false << 5;
    QTest::newRow("names") << false << true << ab << ba << false << 4;
    QTest::newRow("dates") << true << false << ab << QStringList() << true << 3;
    QTest::newRow("dates, test box, no name") << true << true << QStringList() << QStringList() << true << 3;
    QTest::newRow("names and dates") << true << true << ab << ba << true << 2;
}

void HistoryTest::searchBuildsFilter()
{
    QFETCH(bool, byDate);
    QFETCH(bool, byName);
    QFETCH(QStringList, checked);
    QFETCH(QStringList, names);
    QFETCH(bool, dated);
    QFETCH(int, tests);
    // Both ends of November are in, the seconds around them out.
    QVERIFY(storeTest("1", "A", "2025-10-31 23:59:59") > 0);
    QVERIFY(storeTest("2", "B", "2025-11-01 00:00:00") > 0);
    QVERIFY(storeTest("3", "C", "2025-11-15 12:00:00") > 0);
    QVERIFY(storeTest("4", "A", "2025-11-30 23:59:59") > 0);
    QVERIFY(storeTest("5", "B", "2025-12-01 00:00:00") > 0);
    // A filter left from an earlier search is never extended.
    g_searchFilter.cardNames = QStringList{"C"};

    searchConditionDlg dialog;
    QCOMPARE(dialog.scrollArea->isHidden(), false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A button on each 40-pixel pitch, as wide as the list less a pixel at each side, once the list's layout ran.
    QTRY_COMPARE(dialog.buttons().last()->y(), 40 * (dialog.buttons().size() - 1));
    // Equal widths mean that neither a frame nor a scroll bar takes room from the list, so the
    // buttons' width can be worked out from it.
    const int listWidth = dialog.scrollArea->viewport()->width();
    QCOMPARE(listWidth, dialog.scrollArea->width());
    QStringList shown;
    for (const KtPushButton *button : dialog.buttons()) {
        shown << button->text();
        // The text was appended just before, so the button's index is the size less one: the third
        // button is expected at y = 80.
        QCOMPARE(button->geometry(), QRect(1, 40 * (shown.size() - 1), listWidth - 2, 30));
    }
    // One button for each name and not for each test, ordered by the newest test with that name:
    // test 5 is B, test 4 is A, test 3 is C.
    QCOMPARE(shown, (QStringList{"B", "A", "C"}));
    QCOMPARE(dialog.widget->height(), 120);
    const QString today = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    QCOMPARE(dialog.label_time1->text(), today);
    QCOMPARE(dialog.label_time2->text(), today);
    QVERIFY(!dialog.checkBox_time->isChecked() && !dialog.checkBox_itemName->isChecked());

    dialog.checkBox_time->setChecked(byDate);
    dialog.checkBox_itemName->setChecked(byName);
    for (KtPushButton *button : dialog.buttons())
        button->setChecked(checked.contains(button->text()));
    // The dialog takes its range from the text of these two labels when it is accepted, so writing
    // the text stands in for the date picker, which datePickerReturnsLabelDateOrNothing() covers.
    dialog.label_time1->setText(QStringLiteral("01-11-2025"));
    dialog.label_time2->setText(QStringLiteral("30-11-2025"));
    dialog.pushButton_dataManager->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(g_nExportType, kExportCsv);
    QCOMPARE(g_searchFilter.cardNames, names);
    QVERIFY(!g_searchFilter.recordId);
    // The labels hold days only, so the filter has to widen them to whole days: from 00:00:00 of
    // the first to 23:59:59 of the last. An end at midnight would lose test 4, stored in the last
    // second of November.
    QCOMPARE(g_searchFilter.testTimeFrom, dated ? QDateTime(QDate(2025, 11, 1), QTime(0, 0, 0)) : QDateTime());
    QCOMPARE(g_searchFilter.testTimeTo, dated ? QDateTime(QDate(2025, 11, 30), QTime(23, 59, 59)) : QDateTime());
    int counted = -1;
    QVERIFY(SqlOperation::getRecordCount(counted, g_searchFilter));
    QCOMPARE(counted, tests);

    // A start after the end still gives the range, which takes no test.
    dialog.checkBox_time->setChecked(true);
    // The same dialog object is accepted a second time with the other button, so this also shows
    // that the format and the filter are written anew on each press.
    dialog.label_time1->setText(QStringLiteral("02-11-2025"));
    dialog.label_time2->setText(QStringLiteral("01-11-2025"));
    dialog.pushButton_export->click();
    QCOMPARE(g_nExportType, kExportExcel);
    QVERIFY(SqlOperation::getRecordCount(counted, g_searchFilter));
    QCOMPARE(counted, 0);
}

void HistoryTest::searchNameWithApostrophe()
{
    const QString quoted = QStringLiteral("O'Brien's test");
    QVERIFY(storeTest("1", quoted) > 0);
    QVERIFY(storeTest("2", QStringLiteral("O")) > 0);
    QVERIFY(storeTest("3", quoted) > 0);
    // A name that is itself a piece of SQL. Were it or the apostrophes of the other name to act on
    // the statement, the query would fail or the count would differ from the two tests with the
    // chosen name.
    QVERIFY(storeTest("4", QStringLiteral("') or 1=1 --")) > 0);
    searchConditionDlg dialog;
    // Four tests but three buttons, since two tests share a name.
    QCOMPARE(dialog.buttons().size(), 3);
    dialog.checkBox_itemName->setChecked(true);
    for (KtPushButton *button : dialog.buttons())
        button->setChecked(button->text() == quoted);
    dialog.pushButton_export->click();
    QCOMPARE(g_searchFilter.cardNames, QStringList{quoted});
    int counted = -1;
    QVERIFY(SqlOperation::getRecordCount(counted, g_searchFilter));
    QCOMPARE(counted, 2);
}

void HistoryTest::datePickerReturnsLabelDateOrNothing()
{
    const QString today = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    {
        // Ok without opening the drums: today, as the search passes it.
        selectDateTimeDialog picker;
        // The picker is given date and time, as the search does, but its label and its result hold
        // the date alone in day-month-year order.
        picker.setDateTime(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        // isHidden() and not isVisible(): this picker is not shown, and every child of an unshown
        // dialog reports itself as not visible, which would prove nothing.
        QVERIFY(picker.widget_date->isHidden() && picker.label_time->isHidden() && picker.label_2->isHidden());
        picker.pushButton_ok->click();
        QCOMPARE(picker.dateTimeStr(), today);
    }
    {
        selectDateTimeDialog picker;
        picker.setDateTime(QStringLiteral("2024-02-10 08:30:00"));
        QCOMPARE(picker.label_date->text(), QStringLiteral("10-02-2024"));
        picker.show();
        // The drums' Cancel keeps the label; their Ok writes the drums' date, the month's length kept.
        FlowFixture::tap(picker.label_date);
        QVERIFY(picker.widget_date->isVisible());
        // The drums are moved to another date before their Cancel, so that the unchanged label
        // shows the date was dropped and not merely the same.
        picker.m_ymd->setDate(2023, 2, 29);
        picker.pushButton_cancel_2->click();
        QVERIFY(!picker.widget_date->isVisible());
        QCOMPARE(picker.label_date->text(), QStringLiteral("10-02-2024"));
        FlowFixture::tap(picker.label_date);
        // 2024 is a leap year, so 29 February exists and must come through unchanged.
        picker.m_ymd->setDate(2024, 2, 29);
        picker.pushButton_ok_2->click();
        QCOMPARE(picker.label_date->text(), QStringLiteral("29-02-2024"));
        // Back returns nothing even after a date was picked.
        picker.pushButton_close->click();
        QCOMPARE(picker.dateTimeStr(), QString());
    }
    // Through the search: back leaves the tapped label, Ok writes the picked date into it.
    searchConditionDlg search;
    search.show();
    // The two answers belong to the two taps further down, in that order: the first picker is left
    // by its back button after a date was picked, the second by Ok.
    answer<selectDateTimeDialog>([](selectDateTimeDialog &picker) {
        picker.m_ymd->setDate(2025, 11, 1);
        picker.on_pushButton_ok_2_clicked();
        picker.pushButton_close->click();
    });
    answer<selectDateTimeDialog>([today](selectDateTimeDialog &picker) {
        QCOMPARE(picker.label_date->text(), today); // opens on today, not on the label's date
        picker.m_ymd->setDate(2025, 11, 30);
        picker.on_pushButton_ok_2_clicked();
        picker.pushButton_ok->click();
    });
    // A text that is neither today nor the picked date, so the picker opening on today and the
    // final "30-11-2025" can both be told from a label that was left alone.
    search.label_time2->setText(QStringLiteral("05-05-2025"));
    FlowFixture::tap(search.label_time1);
    FlowFixture::tap(search.label_time2);
    QCOMPARE(search.label_time1->text(), today);
    QCOMPARE(search.label_time2->text(), QStringLiteral("30-11-2025"));
}

void HistoryTest::exportChoiceExitsAndGlobals()
{
    QVERIFY(storeTest("1", "A") > 0);
    // setChoiceTexts() turns the dialog into the data choice; one constructed without that call is
    // the format chooser, as the last block of this function uses it. Each call gives a new
    // dialog, so no state passes between the blocks.
    const auto dataChoice = [] {
        auto *choice = new exportSelectDlg;
        choice->setChoiceTexts(QStringLiteral("Select export data"), QStringLiteral("All data"),
                               QStringLiteral("Select data"));
        return std::unique_ptr<exportSelectDlg>(choice);
    };
    {
        // "All data", Cancel in the format chooser: back in the data choice, which Cancel then ends.
        answer<exportSelectDlg>([](exportSelectDlg &choice) {
            // The click returns only after the format chooser it opens has been answered by the
            // next entry in the queue. The check after it therefore sees the data choice after the
            // cancelled format, still open and not accepted.
            choice.pushButton_export->click();
            QCOMPARE(choice.result(), int(QDialog::Rejected));
            choice.pushButton_cancel->click();
        });
        answer<exportSelectDlg>([](exportSelectDlg &format) { format.pushButton_cancel->click(); });
        // A format is set beforehand so that the reset to kExportNoFormat can be seen; starting
        // from the reset value, the check below would pass without one.
        g_nExportType = kExportCsv;
        QCOMPARE(dataChoice()->exec(), int(QDialog::Rejected));
        QCOMPARE(g_nExportType, kExportNoFormat);
    }
    {
        // The search's back: type 0 and an empty filter, still in the data choice; then "All data" as CSV.
        g_nExportType = kExportExcel;
        g_searchFilter.cardNames = QStringList{"A"};
        answer<exportSelectDlg>([](exportSelectDlg &choice) {
            // By the time this click returns, the search has opened and been left by its back
            // button, so the two leftovers set above must be gone and the data choice must still
            // be running.
            choice.pushButton_dataManager->click();
            QCOMPARE(g_nExportType, kExportNoFormat);
            QVERIFY(g_searchFilter.isEmpty());
            QCOMPARE(choice.result(), int(QDialog::Rejected));
            choice.pushButton_export->click();
        });
        answer<searchConditionDlg>([](searchConditionDlg &search) { search.pushButton_back->click(); });
        answer<exportSelectDlg>([](exportSelectDlg &format) { format.pushButton_dataManager->click(); });
        QCOMPARE(dataChoice()->exec(), int(QDialog::Accepted));
        QCOMPARE(g_nExportType, kExportCsv);
        QVERIFY(!g_bExportBySearch);
    }
    {
        // "Select data": the search's format, the flag and its filter.
        answerSearch(
            [](searchConditionDlg &search) {
                search.checkBox_itemName->setChecked(true);
                search.buttons().at(0)->setChecked(true);
            },
            false);
        QCOMPARE(dataChoice()->exec(), int(QDialog::Accepted));
        QCOMPARE(g_nExportType, kExportExcel);
        QVERIFY(g_bExportBySearch);
        QCOMPARE(g_searchFilter.cardNames, QStringList{"A"});
    }
    {
        // The format mode alone, as the verification records use it.
        exportSelectDlg format;
        QCOMPARE(format.pushButton_export->text(), QStringLiteral(" Excel"));
        QCOMPARE(format.pushButton_dataManager->text(), QStringLiteral(" CSV"));
        answer<exportSelectDlg>([](exportSelectDlg &dialog) { dialog.pushButton_export->click(); });
        QCOMPARE(format.exec(), int(QDialog::Accepted));
        QCOMPARE(g_nExportType, kExportExcel);
    }
    // The order shows the nesting of the four blocks: choice and format; choice, search, and the
    // format after "All data"; choice and search, with no format chooser after it; then the format
    // chooser alone.
    QCOMPARE(m_dialogs, (QStringList{"exportSelectDlg", "exportSelectDlg", "exportSelectDlg", "searchConditionDlg",
                                     "exportSelectDlg", "exportSelectDlg", "searchConditionDlg", "exportSelectDlg"}));
}

void HistoryTest::exportWritesStickFile_data()
{
    QTest::addColumn<bool>("search"); // only the tests named "A"
    QTest::addColumn<bool>("csv");
    QTest::newRow("all, workbook") << false << false;
    QTest::newRow("all, CSV") << false << true;
    QTest::newRow("search, workbook") << true << false;
    QTest::newRow("search, CSV") << true << true;
}

void HistoryTest::exportWritesStickFile()
{
    QFETCH(bool, search);
    QFETCH(bool, csv);
    QVERIFY(storeTest("a-1", "A") > 0);
    QVERIFY(storeTest("b-1", "B") > 0);
    QVERIFY(storeTest("a-2", "A") > 0);
    openHistory();
    QSignalSpy requests(history(), &historyWgt::exportRecord);
    if (search) {
        answerSearch(
            [](searchConditionDlg &dialog) {
                dialog.checkBox_itemName->setChecked(true);
                for (KtPushButton *button : dialog.buttons())
                    button->setChecked(button->text() == QLatin1String("A"));
            },
            csv);
    } else {
        // The answers have to be queued before the export button is tapped, as all the dialogs run
        // inside that tap.
        answerAllData(csv);
    }
    // Returns once the worker has closed the progress dialog.
    FlowFixture::tap(history()->pushButton_addComment);
    QCOMPARE(requests.count(), 1);
    const int exported = search ? 2 : 3;
    // The page keeps one entry for each export request, with the number of tests as its key: 2 for
    // the search for "A", 3 for all data.
    QCOMPARE(history()->exportMap(), (intMap{{exported, 0}}));
    QVERIFY(g_searchFilter.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes, QStringList{"Data export complete!"}, kWaitMs);

    const QStringList files = stickFiles();
    QCOMPARE(files.size(), 1);
    const QString file = QDir(stickPath()).filePath(files.at(0));
    QVERIFY2(files.at(0).startsWith(QLatin1String("Records_")), qPrintable(files.at(0)));
    QStringList samples;
    if (csv) {
        QVERIFY(files.at(0).endsWith(QLatin1String(".csv")));
        QFile text(file);
        QVERIFY(text.open(QIODevice::ReadOnly));
        // Skipping empty parts drops the piece after the final line break. What remains is one
        // heading line and one line for each test, which holds because no stored field contains a
        // line break.
        const QStringList lines = QString::fromUtf8(text.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1 + exported);
        // The sample ID is found by its form and not by its column, so the check stays valid if
        // columns are moved. The pattern spans the whole cell, so a longer text that merely
        // contains "a-1" is not taken.
        for (const QString &line : lines.mid(1))
            samples << line.split(QLatin1Char(',')).filter(QRegularExpression(QStringLiteral("^[ab]-\\d$")));
    } else {
        QVERIFY(files.at(0).endsWith(QLatin1String(".xls")));
        const QJsonArray sheets = xlstool::dump(file).value("sheets").toArray();
        QVERIFY(!sheets.isEmpty());
        for (const QJsonValue &cell : sheets[0].toObject().value("cells").toArray()) {
            const QString value = cell.toArray()[3].toString();
            if (QRegularExpression(QStringLiteral("^[ab]-\\d$")).match(value).hasMatch())
                samples << value;
        }
    }
    // Sorted because this test is about which tests were exported, not about their order in the
    // file.
    samples.sort();
    QCOMPARE(samples, search ? (QStringList{"a-1", "a-2"}) : (QStringList{"a-1", "a-2", "b-1"}));
}

void HistoryTest::exportEndsWithoutStickOrData()
{
    QVERIFY(storeTest("a-1", "A", "2025-11-03 10:00:00") > 0);
    QVERIFY(storeTest("b-1", "B", "2025-11-04 10:00:00") > 0);
    openHistory();
    QSignalSpy requests(history(), &historyWgt::exportRecord);

    // A search that matches nothing: "no data!", and its filter does not outlive it.
    answerSearch(
        [](searchConditionDlg &dialog) {
            // Both tests lie in November 2025, so January 2020 matches nothing while the history
            // itself is not empty.
            dialog.checkBox_time->setChecked(true);
            dialog.label_time1->setText(QStringLiteral("01-01-2020"));
            dialog.label_time2->setText(QStringLiteral("31-01-2020"));
        },
        true);
    FlowFixture::tap(history()->pushButton_addComment);
    QCOMPARE(m_flow->boxes, QStringList{"no data!"});
    QVERIFY(g_searchFilter.isEmpty());

    // Cancel in the data choice: nothing.
    answer<exportSelectDlg>([](exportSelectDlg &choice) { choice.pushButton_cancel->click(); });
    FlowFixture::tap(history()->pushButton_addComment);
    // Still the one box from before: cancelling is silent and does not count as an export without
    // data.
    QCOMPARE(m_flow->boxes.size(), 1);

    // No stick: the stick search's own message.
    QVERIFY(QDir(stickPath()).removeRecursively());
    // The name box without a name gives a filter that takes every test, so there is data to export
    // and the missing stick is the only thing left to stop it.
    answerSearch([](searchConditionDlg &dialog) { dialog.checkBox_itemName->setChecked(true); }, false);
    FlowFixture::tap(history()->pushButton_addComment);
    QCOMPARE(m_flow->boxes, (QStringList{"no data!", "U disk not found!"}));
    QVERIFY(g_searchFilter.isEmpty());
    QCOMPARE(requests.count(), 0);

    // All data afterwards exports every test.
    QVERIFY(QDir().mkpath(stickPath()));
    answerAllData(true);
    FlowFixture::tap(history()->pushButton_addComment);
    QCOMPARE(requests.count(), 1);
    QCOMPARE(history()->exportMap(), (intMap{{2, 0}}));
    // The second argument of the request is its filter. It must be empty here, or one of the two
    // searches given up earlier would have narrowed an export of all data.
    QVERIFY(qvariant_cast<RecordFilter>(requests.at(0).at(1)).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes.size(), 3, kWaitMs);
    QCOMPARE(stickFiles().size(), 1);
}

void HistoryTest::clear_data()
{
    QTest::addColumn<std::optional<QString>>("typed");
    // 1 confirms and 0 cancels. The value is only used where the question is asked, so the rows
    // with a refused code carry a 1 to show that even a confirming user clears nothing.
    QTest::addColumn<int>("confirm"); // the answer to the question
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("cleared");
    const QString question = QStringLiteral("Are you sure you want to clear the record?");
    const QString done = QStringLiteral("Clear record successfully!");
    const QString wrong = QStringLiteral("password error!");
    const auto code = [](const char *text) { return std::optional<QString>(QString::fromLatin1(text)); };
    QTest::newRow("settings code") << code("RV580917") << 1 << QStringList{question, done} << true;
    QTest::newRow("factory code") << code("914708") << 1 << QStringList{question, done} << true;
    QTest::newRow("code, then Cancel") << code("914708") << 0 << QStringList{question} << false;
    // The code is compared with its letter case, so the same characters in lower case are refused.
    QTest::newRow("other letter case") << code("rv580917") << 1 << QStringList{wrong} << false;
    QTest::newRow("other text") << code("1234") << 1 << QStringList{wrong} << false;
    QTest::newRow("empty") << code("") << 1 << QStringList{wrong} << false;
    // A closed keyboard gives no value at all and brings neither the question nor an error, unlike
    // the empty text above, which is checked and refused as a wrong password.
    QTest::newRow("keyboard closed") << std::optional<QString>() << 1 << QStringList() << false;
}

void HistoryTest::clear()
{
    QFETCH(std::optional<QString>, typed);
    QFETCH(int, confirm);
    QFETCH(QStringList, boxes);
    QFETCH(bool, cleared);
    for (int n = 1; n <= 7; ++n)
        QVERIFY(storeTest(QStringLiteral("S%1").arg(n)) > 0);
    // Ids start at 1 in this test's database, so this marks the first stored test. One synced test
    // out of seven gives the label a nonzero value, "1/7", that clearing has to bring down to
    // "0/0".
    QVERIFY(SqlOperation::updateRecordUploaded(1, 201));
    _QC_pemzo_Result verification;
    verification.TestTime = QStringLiteral("2025-11-03 10:20:30");
    const int32_t points[kCurvePoints] = {};
    // Clearing takes the verification records as well as the tests, so one is stored to see
    // QCRecord2 emptied, or kept at 1 when the clearing is refused.
    QVERIFY(SqlOperation::addQCRecord_pemzo(verification, points, kCurvePoints));
    openHistory();
    // Starting on the second page makes both outcomes visible: a refused clearing leaves "2/2"
    // untouched, and a done one has to leave a page that no longer exists and show "1/1".
    FlowFixture::tap(history()->pushButton_pageDown);
    QCOMPARE(history()->label_pageNum->text(), QStringLiteral("2/2"));
    m_flow->keyboardAnswers = {typed};
    m_flow->boxAnswer = confirm;

    FlowFixture::tap(history()->pushButton_clear);
    QCOMPARE(m_flow->keyboardRequests.size(), 1);
    QCOMPARE(m_flow->keyboardRequests.at(0).placeholder, QStringLiteral("Input the password"));
    QCOMPARE(m_flow->keyboardRequests.at(0).echoMode, QLineEdit::Password); // never shown as typed
    QCOMPARE(m_flow->boxes, boxes);
    QCOMPARE(count("TestRecord"), cleared ? 0 : 7);
    QCOMPARE(count("QCRecord2"), cleared ? 0 : 1);
    QCOMPARE(history()->label_pageNum->text(), cleared ? QStringLiteral("1/1") : QStringLiteral("2/2"));
    QCOMPARE(history()->label_synced->text(), cleared ? QStringLiteral("0/0") : QStringLiteral("1/7"));
}

void HistoryTest::speedAtRecordCap()
{
    CustomerInfo sample;
    sample.PetName = QStringLiteral("CRP");
    sample.Tester = QStringLiteral("cap");
    // Fills the history up to the most lines the database class allows, the largest table the page
    // has to deal with.
    QVERIFY(SqlOperation::addRecordSimulative(sample, SqlOperation::kMaxRecordLines));
    int stored = 0;
    QVERIFY(SqlOperation::getRecordCount(stored));
    QCOMPARE(stored, SqlOperation::kMaxRecordLines);
    m_flow->buildWindow();
    // Rounded up, so that a partly filled last page counts: 7 tests would give (7 + 5) / 6 = 2.
    const int pages = (stored + kHistoryRowsPerPage - 1) / kHistoryRowsPerPage;
    QElapsedTimer clock;

    clock.start();
    // The window is built before the clock starts and the page is entered directly, so the time is
    // that of the history's entry alone.
    m_flow->showPage(PEMZO_INTERFACE_TEST_RECORDS, 1);
    const qint64 entry = clock.elapsed();
    QCOMPARE(history()->label_pageNum->text(), QStringLiteral("1/%1").arg(pages));

    clock.restart();
    FlowFixture::tap(history()->pushButton_pageDown);
    const qint64 pageDown = clock.elapsed();
    QCOMPARE(history()->pageRecordCount(), kHistoryRowsPerPage);

    // The keypad's answer and the dialog's answer are set up before the clock restarts, so the
    // time covers the dialog, the input and the read of the last page.
    m_flow->keyboardAnswers = {QString::number(pages)};
    answer<pageInfoDialog>([](pageInfoDialog &dialog) {
        FlowFixture::tap(dialog.lineEdit_pageNum);
        FlowFixture::tap(dialog.pushButton_ok);
    });
    clock.restart();
    FlowFixture::tap(history()->label_pageNum);
    const qint64 lastPage = clock.elapsed();
    // arg() replaces every "%1" in the text, so the one number gives both sides of the label.
    QCOMPARE(history()->label_pageNum->text(), QStringLiteral("%1/%1").arg(pages));
    // What the full pages before it leave over; a last page that is exactly full gives 6 here and
    // not 0.
    QCOMPARE(history()->pageRecordCount(), stored - (pages - 1) * kHistoryRowsPerPage);

    clock.restart();
    history()->updateSycnedInfo();
    const qint64 synced = clock.elapsed();
    // The simulated records are expected to count as synced, all of them, so the label shows the
    // stored number on both sides.
    QCOMPARE(history()->label_synced->text(), QStringLiteral("%1/%1").arg(stored));

    qInfo("at %d tests: entry %lld ms, Page Down %lld ms, last page %lld ms, synced label %lld ms", stored, entry,
          pageDown, lastPage, synced);
    // A guard against a read of the whole history per page, with room for a loaded machine.
    for (const qint64 ms : {entry, pageDown, lastPage, synced})
        QVERIFY2(ms < 2000, qPrintable(QString::number(ms)));
}

void HistoryTest::endToEndFromHome()
{
    QVERIFY(storeTest("older", "A", "2025-11-03 10:00:00", kSummaryPositive) > 0);
    const int64_t newer = storeTest("newer", "B", "2025-11-04 11:30:00", kSummaryNegative);
    QVERIFY(newer > 0);
    openHistory();
    QTableWidget *table = history()->tableWidget;
    QCOMPARE(rowTexts(table, 0).mid(0, 4), (QStringList{"04.11.2025 11:30", "B", "Negative", "newer"}));
    QCOMPARE(rowTexts(table, 1).mid(0, 4), (QStringList{"03.11.2025 10:00", "A", "Positive", "older"}));

    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(0, 0)).center());
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_TEST_RESULT));
    QCOMPARE(g_DataEngine.g_nHistoryRecordID, int32_t(newer));
    // Type 0, as for a return from a test opened from the list, so the page is not read again
    // before the export starts.
    m_flow->showPage(PEMZO_INTERFACE_TEST_RECORDS, 0);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_TEST_RECORDS));

    answerAllData(false);
    FlowFixture::tap(history()->pushButton_addComment);
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes.size(), 1, kWaitMs);
    // The stick is emptied between the two exports, so the single file found at the end has to
    // come from the second one and its name shows the format.
    QDir(stickPath()).removeRecursively();
    QDir().mkpath(stickPath());
    answerAllData(true);
    FlowFixture::tap(history()->pushButton_addComment);
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes.size(), 2, kWaitMs);
    QCOMPARE(m_flow->boxes, (QStringList{"Data export complete!", "Data export complete!"}));
    QCOMPARE(stickFiles().size(), 1);
    QVERIFY(stickFiles().at(0).endsWith(QLatin1String(".csv")));
    FlowFixture::tap(history()->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_HOME));
}

void HistoryTest::longCommentKeptWholeAndCutForTheHostAtACharacter_data()
{
    // 150 characters of ASCII, Chinese and Greek; the host PC's comment field keeps 99 GBK bytes, where the Chinese
    // and Greek letters take two each. Its first 69 characters fill the field to its last byte in one comment; one
    // digit more in front, and the 70th character's first byte would be the 99th.
    QTest::addColumn<QString>("comment");
    // Both rows cut at 69 characters but differ in bytes: the first has 39 single-byte and 30
    // two-byte characters, 39 + 60 = 99, the second 40 and 29, 40 + 58 = 98. There the 70th letter
    // would need bytes 99 and 100, so the field has to end one byte short.
    QTest::addColumn<int>("hostCharacters"); // the characters the host PC's record holds
    QTest::addColumn<int>("hostBytes");
    QTest::newRow("field filled by a whole character")
        << QStringLiteral("Tank 3 milk, retest with lot 2407-B. 注意：样品温度偏高，冷藏后复检。ΔΕΙΓΜΑ ΑΠΟ ΔΕΞΑΜΕΝΗ 3, "
                          "ΕΠΑΝΑΛΗΨΗ ΑΥΡΙΟ. Read at 21 C; control line valid, T line faint. Retest 9h")
        << 69 << 99;
    QTest::newRow("last byte would halve a character")
        << QStringLiteral(
               "Tank 13 milk, retest with lot 2407-B. 注意：样品温度偏高，冷藏后复检。ΔΕΙΓΜΑ ΑΠΟ ΔΕΞΑΜΕΝΗ 3, "
               "ΕΠΑΝΑΛΗΨΗ ΑΥΡΙΟ. Read at 21 C; control line valid, T line faint; retest 9")
        << 69 << 98;
}

// A comment written on a stored test's page is kept whole by the record, shown whole when the page is opened again
// and exported whole; the host PC's record, whose field is shorter, holds what fits of it, ending on a whole
// character.
void HistoryTest::longCommentKeptWholeAndCutForTheHostAtACharacter()
{
    QFETCH(QString, comment);
    QFETCH(int, hostCharacters);
    QFETCH(int, hostBytes);
    QCOMPARE(comment.size(), 150);
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    QVERIFY(gbk);
    // Checks the data table itself against the codec, so that a wrong number in a row shows here
    // and not as a wrong record at the far end.
    QCOMPARE(gbk->fromUnicode(comment.left(hostCharacters)).size(), hostBytes);

    const int64_t id = storeTest(QStringLiteral("S-7"));
    QVERIFY(id > 0);
    readertest::PtyPeer host;
    QVERIFY(host.isValid());
    // The override has to be set before the window is built, as the host link is open by the time
    // the history is shown; openHistory() does both.
    platform::setSerialPortOverride(ComObject::kHostPort, host.slavePath());
    CDataEngine &engine = g_DataEngine;
    // The port settings live in the global engine and would reach the test functions after this
    // one, so they are kept here and put back by the guard below.
    const int32_t readerPort = engine.data_readerPort;
    const int32_t lisPort = engine.data_lisPort;
    // The host link lets go of the terminal before the peer goes.
    const auto release = qScopeGuard([&] {
        // The guard is declared after the peer, so it runs before the peer is destroyed, also when
        // a failed check returns early. The link may not exist yet at such a return, hence the
        // test for null.
        if (g_pComObject)
            g_pComObject->closeCom();
        platform::clearSerialPortOverrides();
        engine.data_readerPort = readerPort;
        engine.data_lisPort = lisPort;
    });
    engine.data_readerPort = ComObject::kPortSerial;
    engine.data_lisPort = -1;
    engine.data_commenting = 1;
    openHistory();
    QVERIFY(g_pComObject->isComOpen());
    QTableWidget *table = history()->tableWidget;
    const auto openTest = [&] {
        // Only one test is stored, so row 0 is that test; the lambda serves both for writing the
        // comment and for reading it again.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(0, 0)).center());
        QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_TEST_RESULT));
        QCOMPARE(g_DataEngine.g_nHistoryRecordID, int32_t(id));
    };
    openTest();
    auto *result = m_flow->screen<testResultWgt>(PEMZO_INTERFACE_TEST_RESULT);
    QVERIFY(result->pushButton_addComment->isVisible());

    // Typed on the keyboard, saved.
    m_flow->keyboardAnswers << comment;
    // The watcher is set up before the tap, because the comment dialog is modal and the tap does
    // not return until it has closed. The first button brings up the keyboard, which takes the
    // queued comment, and the second one saves.
    readertest::ModalWatcher<writeCommentWgt> write([](writeCommentWgt &dialog) {
        FlowFixture::tap(dialog.pushButton);
        FlowFixture::tap(dialog.pushButton_continue);
    });
    FlowFixture::tap(result->pushButton_addComment);
    QVERIFY(write.seen());
    QVERIFY(write.closedItself());
    // Read from the table and not from the page, so a comment that is only kept on the screen
    // would not pass.
    QCOMPARE(readertest::queryRows(QStringLiteral("select Address from TestRecordAttach where id = %1").arg(id)),
             QStringList{comment});

    // Opened again from the list: the dialog shows it whole, inside its box.
    m_flow->showPage(PEMZO_INTERFACE_TEST_RECORDS, 0);
    openTest();
    QString shown;
    bool inside = false;
    // Nothing is checked inside the callback: the values are carried out and compared after the
    // dialog has closed, so a failure cannot leave it open.
    readertest::ModalWatcher<writeCommentWgt> look([&shown, &inside](writeCommentWgt &dialog) {
        shown = dialog.textEdit->toPlainText();
        // The height of the laid-out text against the visible part of the box: if it is not
        // larger, the whole comment can be read without scrolling.
        inside = dialog.textEdit->document()->size().height() <= dialog.textEdit->viewport()->height();
        FlowFixture::tap(dialog.pushButton_back);
    });
    FlowFixture::tap(result->pushButton_addComment);
    QVERIFY(look.closedItself());
    QCOMPARE(shown, comment);
    QVERIFY(inside);

    // Exported to the stick as CSV.
    m_flow->showPage(PEMZO_INTERFACE_TEST_RECORDS, 0);
    answerAllData(true);
    FlowFixture::tap(history()->pushButton_addComment);
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes, QStringList{"Data export complete!"}, kWaitMs);
    QCOMPARE(stickFiles().size(), 1);
    QFile csv(QDir(stickPath()).filePath(stickFiles().at(0)));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QString exported = QString::fromUtf8(csv.readAll());
    // Looked for in the whole file and not in a split line, because the comment holds commas of
    // its own.
    QVERIFY2(exported.contains(comment), qPrintable(exported));

    // The host PC asks for the stored records.
    QVERIFY(host.send(readertest::hostFrame(ComObject::kHostRecords, 8, {})));
    QByteArray sent;
    // The bytes come in pieces, and a frame can be split between two reads, so they are collected
    // and decoded from the start each time. The answer counts as complete when the last whole
    // frame has id 5.
    const auto ended = [&] {
        sent += host.takeUntilQuiet(50, 200);
        const readertest::HostFrames frames = readertest::decodeHostFrames(sent);
        return !frames.isEmpty() && frames.last().id == 5;
    };
    QTRY_VERIFY_WITH_TIMEOUT(ended(), kWaitMs);
    QByteArray image;
    for (const readertest::HostFrame &frame : readertest::decodeHostFrames(sent)) {
        if (frame.id == 10) {
            // The buffer has to have its full size before the unpacking, which writes through a
            // bare pointer for the length passed with it.
            image = QByteArray(hostrecord::kCombineSize, '\0');
            unpackWordsToBytes(reinterpret_cast<uint8_t *>(image.data()), frame.words.constData(), image.size());
        }
    }
    QVERIFY(!image.isEmpty());
    // The comment field is found by its fixed offset in the combined record: the block of items
    // first, then 0x64 bytes of the part that follows.
    constexpr int kCommentOffset = hostrecord::kItemsSize + 0x64;
    QByteArray field = gbk->fromUnicode(comment.left(hostCharacters));
    // The expected field is filled with zeros to its full length, so the comparison also covers
    // the bytes after the text: in the second row the byte left over must be zero and not the
    // first half of a letter.
    field.append(hostrecord::kAttachCommentBytes - field.size(), '\0');
    QCOMPARE(image.mid(kCommentOffset, hostrecord::kAttachCommentBytes).toHex(' '), field.toHex(' '));
}

void HistoryTest::screensAsTheUserSeesThem()
{
    // Maps the English source texts on the history and its dialogs to Chinese ones; the same
    // screens are then checked and grabbed in both languages.
    readertest::EnglishTexts chinese({
        {QStringLiteral("Synced:"), QString::fromUtf8("已同步:")},
        {QStringLiteral("Export"), QString::fromUtf8("导出")},
        {QStringLiteral("Test Results"), QString::fromUtf8("测试结果")},
        {QStringLiteral("Page Up"), QString::fromUtf8("上一页")},
        {QStringLiteral("Page Down"), QString::fromUtf8("下一页")},
        {QStringLiteral("Date/Time"), QString::fromUtf8("日期/时间")},
        {QStringLiteral("Test"), QString::fromUtf8("测试")},
        {QStringLiteral("Results"), QString::fromUtf8("结果")},
        {QStringLiteral("Sample ID"), QString::fromUtf8("样本编号")},
        {QStringLiteral("Annotation"), QString::fromUtf8("注释")},
        {QStringLiteral("Negative"), QString::fromUtf8("阴性")},
        {QStringLiteral("Positive"), QString::fromUtf8("阳性")},
        {QStringLiteral("WeakPositive"), QString::fromUtf8("弱阳性")},
        {QStringLiteral("Invalid"), QString::fromUtf8("无效")},
        {QStringLiteral("Original"), QString::fromUtf8("原始")},
        {QStringLiteral("1st confirmation"), QString::fromUtf8("第一次确认")},
        {QStringLiteral("Please enter page number"), QString::fromUtf8("请输入页码")},
        {QStringLiteral("Cancel"), QString::fromUtf8("取消")},
        {QStringLiteral("Ok"), QString::fromUtf8("确定")},
        {QStringLiteral("Select export data"), QString::fromUtf8("选择导出数据")},
        {QStringLiteral("All data"), QString::fromUtf8("全部数据")},
        {QStringLiteral("Select data"), QString::fromUtf8("选择数据")},
        {QStringLiteral("Select your preferred export method"), QString::fromUtf8("请选择导出方式")},
        {QStringLiteral("Date"), QString::fromUtf8("日期")},
        {QStringLiteral("From"), QString::fromUtf8("从")},
        {QStringLiteral("To"), QString::fromUtf8("到")},
        {QStringLiteral("Please select a date"), QString::fromUtf8("请选择日期")},
        {QStringLiteral("date:"), QString::fromUtf8("日期:")},
    });
    QVERIFY(storeTest("S-20251103-0001", QString::fromUtf8("犬瘟热病毒抗原"), "2025-11-03 10:00:00",
                      kSummaryWeakPositive) > 0);
    // The day, the minute and the summary all come from n: S3 gets 2025-11-03 09:13:00, and n % 4
    // runs through the four values 0 to 3, so each kind of result appears in the list. With the
    // test above there are 8, which makes a second page to grab.
    for (int n = 1; n <= 7; ++n)
        QVERIFY(storeTest(QStringLiteral("S%1").arg(n), QStringLiteral("Canine Parvovirus Ag"),
                          QStringLiteral("2025-11-0%1 09:1%1:00").arg(n), uint8_t(n % 4)) > 0);
    // Id 3 is S2: the test with the Chinese name was stored first and took id 1.
    QVERIFY(SqlOperation::updateRecordRole(3, QStringLiteral("1st confirmation")));
    for (const bool inChinese : {true, false}) {
        // Lives for one pass of the loop and has to be in place before openHistory(), which builds
        // the window and with it the page's texts.
        readertest::ScopedTranslator translator(chinese, inChinese);
        g_Language = inChinese ? 0 : 1;
        const QString suffix = inChinese ? QStringLiteral("zh") : QStringLiteral("en");
        openHistory();
        QCOMPARE(readertest::cutTexts(*history()), QString());
        QCOMPARE(history()->label->text(), inChinese ? QString::fromUtf8("测试结果") : QStringLiteral("Test Results"));
        // Every word of a cell fits its column (a cell's words may stand on two lines).
        const QTableWidget *table = history()->tableWidget;
        for (int row = 0; row < kHistoryRowsPerPage; ++row) {
            // The last column is left out, as it holds only the arrow.
            for (int column = 0; column + 1 < table->columnCount(); ++column) {
                const QString text = table->item(row, column)->text();
                // Measured word by word because a cell may break at spaces, whereas a single word
                // wider than its column would be cut or broken inside.
                for (const QString &word : text.split(QLatin1Char(' ')))
                    QVERIFY2(table->fontMetrics().horizontalAdvance(word) < table->columnWidth(column),
                             qPrintable(text));
            }
        }
        saveScreenGrab(*m_flow->window(), QStringLiteral("71-history-%1").arg(suffix));
        FlowFixture::tap(history()->pushButton_pageDown);
        saveScreenGrab(*m_flow->window(), QStringLiteral("71-history-page2-%1").arg(suffix));

        // From here until the name is cleared, the hook grabs every dialog before it is answered,
        // so one tap on the page label is enough for the picture.
        m_grabName = QStringLiteral("71-gotopage-%1").arg(suffix);
        answer<pageInfoDialog>([](pageInfoDialog &dialog) { dialog.pushButton_cancel->click(); });
        FlowFixture::tap(history()->label_pageNum);
        // The log's size numbers the grabs, so clearing it makes the export's pictures start again
        // at "-1".
        m_dialogs.clear();
        m_grabName = QStringLiteral("71-export-%1").arg(suffix);
        // One data choice is led through both of its branches: "All data" opens the format
        // chooser, which is cancelled, "Select data" opens the search, which is left by its back
        // button, and then the choice itself is cancelled. That way every dialog gets its picture
        // and nothing is exported.
        answer<exportSelectDlg>([](exportSelectDlg &choice) {
            choice.pushButton_export->click();
            choice.pushButton_dataManager->click();
            choice.pushButton_cancel->click();
        });
        answer<exportSelectDlg>([](exportSelectDlg &format) { format.pushButton_cancel->click(); });
        answer<searchConditionDlg>([this, suffix](searchConditionDlg &search) {
            search.checkBox_time->setChecked(true);
            search.checkBox_itemName->setChecked(true);
            search.buttons().at(0)->setChecked(true);
            // An additional grab by hand: the hook took its picture as the dialog opened, before
            // the boxes and the name were checked.
            grabOverWindow(search, QStringLiteral("71-search-checked-%1").arg(suffix));
            FlowFixture::tap(search.label_time1);
            search.pushButton_back->click();
        });
        answer<selectDateTimeDialog>([this, suffix](selectDateTimeDialog &picker) {
            // The tap opens the drums, which the hook's picture of the picker cannot show, as it
            // was taken before this answer ran.
            FlowFixture::tap(picker.label_date);
            grabOverWindow(picker, QStringLiteral("71-picker-drums-%1").arg(suffix));
            picker.pushButton_close->click();
        });
        FlowFixture::tap(history()->pushButton_addComment);
        QCOMPARE(m_dialogs,
                 (QStringList{"exportSelectDlg", "exportSelectDlg", "searchConditionDlg", "selectDateTimeDialog"}));
        // With the name left set, the dialogs of the next pass would be saved under this
        // language's name.
        m_grabName.clear();
        m_dialogs.clear();
    }
    g_Language = 1;
}

// The test class has Q_OBJECT but stands in a source file and not in a header, so the generated
// moc code has to be included after it, at the end of the file.
READER_TEST_MAIN(HistoryTest)
#include "tst_history.moc"
