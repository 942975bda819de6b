/*
 * Sends export requests to an ExportThread running in its own thread and checks the files it
 * writes and the signals it sends back. A Requester signal is queued to the worker, the worker
 * writes into a fresh folder, and its reports are queued back to an Outcome, so a test has to call
 * waitForWorker() before it looks at either. Workbooks are read into Sheet values, CSV files as
 * raw bytes. The worker, the database and the g_DataEngine globals are shared by the tests, while
 * the Outcome is new for each. Large sets of stored tests are reused through m_bulkStored, so a
 * test that changes those rows must set it to 0.
 */
#include "../workbook/xlstool.h"
#include "exportfixtures.h"
#include "goldenfile.h"
#include "unwritablefolder.h"
#include "widgettest.h"

#include "core/globals.h"
#include "core/qcrecord.h"
#include "core/version.h"
#include "database/sqloperation.h"
#include "exportimport/exportdialog.h"
#include "exportimport/exportthread.h"
#include "platform/threadhandover.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QSettings>
#include <QSqlQuery>
#include <QTextCodec>
#include <QThread>
#include <QtEndian>
#include <QtTest>

#include <atomic>
#include <memory>

using namespace exportfixtures;

namespace {

// Sends export requests the way the history screen does: a queued signal into the worker's thread.
class Requester : public QObject
{
    Q_OBJECT
signals:
    // The tests put the number of records to export in the map's key and leave the value 0. An
    // empty map selects the one-row-per-line workbook with the workbook type and ends in a failure
    // with the CSV type.
    void exportRecord(const intMap &map, const RecordFilter &filter, QString path, int type);
    // Differs from the signal above only in the case of one letter, but is wired to writeRecords,
    // which takes no count and no type and exports every line the filter matches.
    void exportrecord(const RecordFilter &filter, QString path);
    // With tips 1 the file gets a time stamp in its name and the outcome is reported. The tests
    // with 0 and 2 expect the fixed name and no report.
    void exportTemperature(const TemperatureLog &log, QString path, int tips);
    // Each test here passes an empty condition and no values, so the count in the map alone limits
    // what is exported.
    void exportRecord_qc(const intMap &map, QString condition, QVariantList values, QString path, int type);
};

// What the worker reported, received queued in the test's thread as a screen receives it.
class Outcome : public QObject
{
    Q_OBJECT
public:
    QList<int> progress;
    // A count rather than a flag, so that closing the dialog twice would show as 2.
    int closed = 0;
    // Lists keep "nothing reported" apart from "reported false": a cancelled export must leave an
    // empty list, a failed one must leave {false}.
    QList<bool> results;
    QList<bool> temperatureResults;
    QList<bool> verificationResults;
public slots:
    void onVerificationResult(bool ok) { verificationResults << ok; }
    void onValue(int value) { progress << value; }
    void onClose() { ++closed; }
    void onResult(bool ok) { results << ok; }
    void onTemperatureResult(bool ok) { temperatureResults << ok; }
};

// One sheet as xlrd reads it: cell texts and numbers by (row, column).
struct Sheet
{
    QString name;
    // Holds just the cells the dump lists, so contains() tells whether a cell exists at all.
    QMap<QPair<int, int>, QVariant> cells;
    // Highest used index plus one, not a stored sheet size: a last cell at (6, 23) gives 7 rows
    // and 24 columns.
    int rows = 0;
    int columns = 0;

    // A missing cell gives an invalid QVariant, which reads as "" or 0.0. A check that must tell a
    // missing cell from an empty or zero one has to ask cells.contains().
    QVariant at(int row, int column) const { return cells.value({row, column}); }
    QString text(int row, int column) const { return at(row, column).toString(); }
    // Padded with empty texts up to the sheet's widest row, so every row of a sheet has the same
    // length and can be compared or cut with mid(). Numbers come out as text.
    QStringList row(int r) const
    {
        QStringList values;
        for (int c = 0; c < columns; ++c)
            values << text(r, c);
        return values;
    }
};

// If the dump has no "sheets" entry the list is empty. Callers then fail on their size check, or
// on the empty Sheet that value(0) returns.
QList<Sheet> readBook(const QString &path)
{
    QList<Sheet> sheets;
    const QJsonArray list = xlstool::dump(path).value(QStringLiteral("sheets")).toArray();
    for (const QJsonValue &entry : list) {
        Sheet sheet;
        sheet.name = entry.toObject().value(QStringLiteral("name")).toString();
        for (const QJsonValue &cellValue : entry.toObject().value(QStringLiteral("cells")).toArray()) {
            // Each cell is an array with the row at index 0, the column at index 1 and the value
            // at index 3.
            const QJsonArray cell = cellValue.toArray();
            const int row = cell[0].toInt();
            const int column = cell[1].toInt();
            sheet.cells.insert({row, column}, cell[3].toVariant());
            sheet.rows = std::max(sheet.rows, row + 1);
            sheet.columns = std::max(sheet.columns, column + 1);
        }
        sheets << sheet;
    }
    return sheets;
}

// Hidden files are listed too, so a temporary file left behind under a dotted name would fail the
// size checks. Sorting by name puts "(1)" before "(2)", which the tests on numbered workbooks rely
// on.
QStringList filesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A file that cannot be opened reads as empty, so the comparison that follows fails instead of the
// read.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The six tests of the column checks, stored oldest first (so exported in the opposite order).
QList<int64_t> storeColumnFixtures()
{
    // Ids in storing order. Callers check for 6 of them, which is why a failure further down
    // empties the list.
    QList<int64_t> ids;
    TestSpec five;
    five.sampleId = QStringLiteral("S1");
    five.lines = 5;
    five.summary = kSummaryNegative;
    // Contains both the CSV separator and the CSV quote character. The workbook check expects the
    // text back unchanged.
    five.comment = QStringLiteral("late, \"urgent\" sample");
    five.cardName = QStringLiteral("PCT");
    five.testTime = QStringLiteral("2025-01-10 08:00:00");
    ids << store(five, 1);

    TestSpec two;
    two.sampleId = QStringLiteral("S2");
    two.lines = 2;
    two.summary = kSummaryWeakPositive;
    two.cardName = QStringLiteral("IL-6");
    two.testTime = QStringLiteral("2025-02-10 08:00:00");
    // Replaces the default annotation: S2 must export as "Rejected", while S1, which leaves the
    // field alone, exports as "Original".
    two.annotation = QStringLiteral("Rejected");
    ids << store(two, 2);

    TestSpec none;
    none.sampleId = QStringLiteral("S3");
    // A test without result lines still has its own row and overall result in the record layout,
    // but gives no row in the line layouts.
    none.lines = 0;
    none.summary = kSummaryPositive;
    none.cardName = QStringLiteral("PCT");
    none.testTime = QStringLiteral("2025-03-10 08:00:00");
    ids << store(none, 3);

    TestSpec unknown; // judgement code 7 and no sample-data row
    unknown.sampleId = QStringLiteral("S4");
    unknown.summary = 7;
    // This text, not the missing sample data, is what empties S4's time column: the time belongs
    // to the test itself and would otherwise be exported.
    unknown.testTime = QStringLiteral("not a time");
    ids << store(unknown, 4);

    TestSpec quantity;
    quantity.sampleId = QStringLiteral("S5");
    quantity.cardType = 2;
    // Value and unit are joined without a space in the overall result, so this one exports as
    // "12.5ng/ml".
    quantity.concentration = QStringLiteral("12.5");
    quantity.unit = QStringLiteral("ng/ml");
    quantity.cardName = QStringLiteral("IL-6");
    quantity.testTime = QStringLiteral("2025-05-10 08:00:00");
    ids << store(quantity, 5);

    // Copies card type, unit and card name from S5. The unit stays set although the concentration
    // is the word "Invalid", and the export must then show the word without the unit.
    TestSpec invalid = quantity;
    invalid.sampleId = QStringLiteral("S6");
    invalid.concentration = QStringLiteral("Invalid");
    invalid.testTime = QStringLiteral("2025-06-10 08:00:00");
    ids << store(invalid, 6);

    // ids[3] is S4. Its sample-data row is stored first and removed afterwards, which leaves a
    // test whose other rows are intact.
    if (!removeSampleData(ids[3]))
        ids.clear();
    return ids;
}

} // namespace

// The customer edition's record export end to end: tests stored in an encrypted "project.db", requests sent
// queued into the worker's own thread, workbooks read back with xlrd and CSV files compared with golden files.
class RecordExportTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order declared here. As storeBulk keeps its rows from one test
    // to the next, moving a test changes how often the rows are stored, not what is exported.
    void initTestCase();
    void cleanupTestCase();
    void init();

    void recordColumnsFollowTheOverallResultRules();
    // Qt Test finds a data function by its test's name plus "_data", so the two have to be renamed
    // together.
    void hiddenConcentrationShowsNoBareUnit_data();
    void hiddenConcentrationShowsNoBareUnit();
    void csvMatchesGoldenFile_data();
    void csvMatchesGoldenFile();
    void filterTakesExactlyItsTests();
    void resultLineWorkbookCountsEveryLine();
    void emptyMapCsvClosesWithFailure();

    void thousandRecordsFillOneWorkbook();
    void thousandAndOneRecordsMakeTwoNumberedWorkbooks();
    void factoryLevelAddsCurveSheets();
    void progressReportsPerPage();
    void unwritableStickReportsFailureAndLeavesNothing_data();
    void unwritableStickReportsFailureAndLeavesNothing();
    void chineseStickFolderSaves();
    void cancelDuringSecondWorkbookKeepsTheFirst();

    void baseEditionSplitsLinesIntoNumberedWorkbooks();
    void baseEditionFactoryLayoutAddsCurveSheets();
    void baseEditionBlanksUnparsableTimeAndNamesSheetByBoard();
    void baseEditionWithoutLinesClosesSilently();

    void temperatureLogFillsItsColumns_data();
    void temperatureLogFillsItsColumns();
    void temperatureFileNameFollowsTips();
    void queuedTemperatureRequestsKeepTheirSnapshots();

    void verificationColumns_data();
    void verificationColumns();
    void verificationSplitsIntoNumberedWorkbooks();
    void verificationCancelKeepsTheFirstWorkbook();
    void verificationEmptyMapClosesWithFailure();

private:
    // Sends the request and returns once the worker has finished it, with its signals delivered.
    void runExport(const intMap &map, const RecordFilter &filter, const QString &dir, int type);
    void waitForWorker();
    // `stop` is the worker's slot for the kind of export that `request` starts: records and
    // verification records have one each.
    QString cancelInSecondWorkbook(const std::function<void(const QString &)> &request, void (ExportThread::*stop)());
    QString newStick(const QString &name = QStringLiteral("stick"));
    void storeBulk(int count);
    void storeVerificationBulk(int count);

    std::unique_ptr<readertest::TestRoot> m_root;
    QThread m_thread;
    // Not owned through this pointer: the worker is deleted in its own thread when that thread
    // finishes.
    ExportThread *m_worker = nullptr;
    Requester m_requester;
    // Replaced before every test function and every data row, so reports never carry over from one
    // to the next.
    std::unique_ptr<Outcome> m_outcome;
    // Number of bulk tests now in the database, or 0 when the contents are something else. A test
    // that clears the tables or alters a bulk row sets it to 0, or a later storeBulk would keep
    // the wrong rows.
    int m_bulkStored = 0;
    // Id of test B1. The ids run on without gaps, so test B<n> has id m_firstBulkId + n - 1.
    int64_t m_firstBulkId = 0;
    // Number added to each folder name, so that no two exports of different tests share a folder.
    int m_sticks = 0;
};

void RecordExportTest::initTestCase()
{
    // Where Qt turns file names into bytes through the locale's codec, UTF-8 keeps the Chinese
    // folder name intact whatever locale the test is started under.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    m_root = std::make_unique<readertest::TestRoot>();
    QSettings().clear();
    QVERIFY(SqlOperation::openDatabase());
    // Created without a parent, because an object that has one cannot be moved to another thread.
    m_worker = new ExportThread;
    m_worker->moveToThread(&m_thread);
    // The deferred deletion is carried out as the thread ends, so the worker is gone once
    // cleanupTestCase has waited for the thread.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    // Sender and worker live in different threads, so these default connections deliver through
    // the worker's event queue. The arguments are copied at the emit, and the requests run one
    // after another in the order sent.
    connect(&m_requester, &Requester::exportRecord, m_worker, &ExportThread::onExportRecord);
    connect(&m_requester, &Requester::exportrecord, m_worker, &ExportThread::writeRecords);
    connect(&m_requester, &Requester::exportTemperature, m_worker, &ExportThread::writeTemperture);
    connect(&m_requester, &Requester::exportRecord_qc, m_worker, &ExportThread::onExportRecord_qc);
}

void RecordExportTest::cleanupTestCase()
{
    // quit() ends the event loop only after the slot now running returns, and wait() blocks until
    // the thread is done. Closing the database or removing the folders earlier could take them
    // from under a worker that is still writing.
    m_thread.quit();
    m_thread.wait();
    SqlOperation::closeDatabase();
    m_root.reset();
}

void RecordExportTest::init()
{
    // Tests raise the access level to get other columns. Resetting it here rather than at their
    // end also covers a test that stopped at a failed check.
    g_DataEngine.g_accessLevel = 0;
    // The old Outcome is destroyed here and its connections go with it, so the worker must be idle
    // by now or late reports would be lost.
    m_outcome = std::make_unique<Outcome>();
    connect(m_worker, &ExportThread::changeValue, m_outcome.get(), &Outcome::onValue);
    connect(m_worker, &ExportThread::closeDialog, m_outcome.get(), &Outcome::onClose);
    connect(m_worker, &ExportThread::saveExcel, m_outcome.get(), &Outcome::onResult);
    connect(m_worker, &ExportThread::saveTmpRet, m_outcome.get(), &Outcome::onTemperatureResult);
    connect(m_worker, &ExportThread::saveExcel_qc, m_outcome.get(), &Outcome::onVerificationResult);
}

void RecordExportTest::waitForWorker()
{
    // Runs after the requests in the worker's queue, so it returns once they have ended.
    platform::runInThreadOf(m_worker, [] {});
    // The worker's signals wait as events in this thread, which runs no event loop at this point.
    // Without this call the lists in m_outcome would still be empty. Events for other objects,
    // such as a dialog, are not delivered here.
    QCoreApplication::sendPostedEvents(m_outcome.get());
}

// Covers just the export with a map. Tests of the other requests emit and wait themselves, which
// lets them queue several requests before waiting once.
void RecordExportTest::runExport(const intMap &map, const RecordFilter &filter, const QString &dir, int type)
{
    emit m_requester.exportRecord(map, filter, dir, type);
    waitForWorker();
}

QString RecordExportTest::newStick(const QString &name)
{
    // A new folder for every call, for example ".../run/media/stick3" for the third, so filesIn()
    // lists what this one test wrote. An empty result means the folder could not be made.
    const QString dir = m_root->path() + QStringLiteral("/run/media/%1%2").arg(name).arg(++m_sticks);
    return QDir().mkpath(dir) ? dir : QString();
}

// `count` tests of one line each, test n with sample id "B<n>" and a curve of seed n; stored once per class.
// Test 1 is stored through addTestRecord; the others are copies of its rows made in one transaction (a
// thousand stores of their own take minutes on a loaded machine), with their own sample ids and curves.
void RecordExportTest::storeBulk(int count)
{
    // The same count as last time means the rows are still there and can be reused. This holds
    // only as long as tests that change them reset m_bulkStored.
    if (m_bulkStored == count)
        return;
    QVERIFY(clearTests());
    TestSpec spec;
    spec.sampleId = QStringLiteral("B1");
    const int64_t first = store(spec, 1);
    QVERIFY(first > 0);
    // Yields v = 2, 3, ... up to the bound. The starting 2 comes out even for a bound of 1, so
    // count has to be at least 2 here.
    const QString numbers =
        QStringLiteral("with recursive n(v) as (select 2 union all select v + 1 from n where v < ?) ");
    // Reads the column names from the database, so a new column is copied without a change here.
    // "id" is left out because the copy computes it, and `skipped` is the table's own key, which
    // must not be repeated.
    const auto columnsOf = [](const char *table, const char *skipped) {
        QStringList columns;
        QSqlQuery query(SqlOperation::database());
        query.exec(QStringLiteral("pragma table_info(%1)").arg(QLatin1String(table)));
        while (query.next()) {
            const QString name = query.value(1).toString();
            if (name != QLatin1String(skipped) && name != QLatin1String("id"))
                columns << name;
        }
        return columns;
    };
    // Copies the test's rows of `table` as test v, with `changed` columns given by SQL expressions of v.
    const auto copy = [&](const char *table, const char *key, const QMap<QString, QString> &changed) {
        // The same list names the target columns and, with the changed ones swapped for
        // expressions, the values. Both must stay in the same order, since SQL matches them by
        // position.
        const QStringList columns = columnsOf(table, key);
        QStringList values;
        for (const QString &column : columns)
            values << changed.value(column, column);
        // Joins the single row of test 1 with every v, giving one copy per v. The new id is v - 1
        // + first, so test 2 gets first + 1 and test 1001 gets first + 1000. The three
        // placeholders are, in order, the bound of v, the first id and the id of the source row.
        const QString statement = numbers + QStringLiteral("insert into %1(id, %2) select v - 1 + ?, %3 from %1, n "
                                                           "where id = ? order by v")
                                                .arg(QLatin1String(table), columns.join(','), values.join(','));
        return SqlOperation::sqlQueryExec(statement, {count, qlonglong(first), qlonglong(first)});
    };
    QVERIFY(SqlOperation::sqlQueryExec("begin"));
    // Only the sample id differs, so all bulk tests share one test time. The newest-first order
    // the tests expect therefore cannot come from the time.
    QVERIFY(copy("TestRecord", "", {{"SampleID", "'B' || v"}}));
    QVERIFY(copy("TestRecordEx", "idex", {}));
    // These three columns make the attachment recognisable too. The tester equals the sample id,
    // which the factory layout test uses to show that a row got its own attachment.
    QVERIFY(copy("TestRecordAttach", "idattach",
                 {{"Tester", "'B' || v"}, {"OwnerName", "'Site B' || v"}, {"Birth", "'SN-B' || v"}}));
    QSqlQuery curve(SqlOperation::database());
    QVERIFY(curve.prepare(QStringLiteral("insert into TestRecordCurve(id, points) values(?, ?)")));
    // Starts at 2 because test 1 got its curve when it was stored.
    for (int n = 2; n <= count; ++n) {
        // Built in the stored form: 32-bit little-endian integers without gaps, so point 3 takes
        // bytes 12 to 15. The buffer starts uninitialised and the loop fills all of it.
        QByteArray points(kCurvePoints * 4, Qt::Uninitialized);
        for (int i = 0; i < kCurvePoints; ++i)
            qToLittleEndian<int32_t>(curvePoint(n, i), points.data() + 4 * i);
        // Must follow the same id rule as the copies above, or a test would be exported with
        // another test's curve.
        curve.addBindValue(qlonglong(first + n - 1));
        curve.addBindValue(points);
        QVERIFY(curve.exec());
    }
    QVERIFY(SqlOperation::sqlQueryExec("commit"));
    // Counted by the database layer after the commit, so lost or surplus copies show up here and
    // not as a puzzling export failure later.
    int stored = 0;
    QVERIFY(SqlOperation::getRecordCount(stored));
    QCOMPARE(stored, count);
    m_bulkStored = count;
    m_firstBulkId = first;
}

void RecordExportTest::recordColumnsFollowTheOverallResultRules()
{
    // The next line deletes the bulk rows, so storeBulk must no longer count on them.
    m_bulkStored = 0;
    QVERIFY(clearTests());
    QCOMPARE(storeColumnFixtures().size(), 6);
    const QString stick = newStick();
    runExport({{6, 0}}, RecordFilter(), stick, ExportThread::kTypeWorkbook);
    QCOMPARE(m_outcome->results, QList<bool>{true});
    const QStringList files = filesIn(stick);
    QCOMPARE(files.size(), 1);
    // The name is "Records_" and a 14-digit stamp. There is no "(1)", because an export that fits
    // one workbook is not numbered in this layout.
    QVERIFY2(QRegularExpression(QStringLiteral("^Records_\\d{14}\\.xls$")).match(files[0]).hasMatch(),
             qPrintable(files[0]));

    const QList<Sheet> book = readBook(stick + QLatin1Char('/') + files[0]);
    QCOMPARE(book.size(), 1);
    const Sheet &sheet = book[0];
    QCOMPARE(sheet.name, QStringLiteral("Sheet1"));
    // 9 columns for the test plus 3 for each of 5 lines make 24, however many lines the tests
    // have.
    QCOMPARE(sheet.columns, 24);
    QCOMPARE(sheet.rows, 7);
    QCOMPARE(sheet.text(0, 0), QStringLiteral("Site"));
    QCOMPARE(sheet.text(0, 23), QStringLiteral("T5_Ratio"));

    // Newest first: S6, S5, S4, S3, S2, S1. Columns 0..8, then three per line.
    const auto head = [&](int row) { return sheet.row(row).mid(0, 9); };
    const auto linesOf = [&](int row) { return sheet.row(row).mid(9); };
    const QStringList noLine{QString(), QString(), QString()};
    // The stored time 2025-06-10 comes out day first, as 10-06-2025.
    QCOMPARE(head(1),
             (QStringList{"Site S6", "op-7", "S6", "SN-S6", "10-06-2025 08:00:00", "", "ok", "IL-6", "Invalid"}));
    QCOMPARE(head(2).at(8), QStringLiteral("12.5ng/ml"));
    QCOMPARE(head(2).at(5), QString()); // no annotation for card type 2
    QCOMPARE(linesOf(2), QStringList({"Sub1", "", "0.13"}) + noLine + noLine + noLine + noLine);
    // No sample-data row: sample columns empty, the judgement code 7 of the test gives no overall result.
    QCOMPARE(head(3), (QStringList{"", "", "", "", "", "", "", "", ""}));
    // The lines belong to the test, not to the sample data, so S4 still has them.
    QCOMPARE(linesOf(3).mid(0, 3), (QStringList{"Sub1", "Negative", "0.13"}));
    QCOMPARE(head(4).at(8), QStringLiteral("Positive"));
    QCOMPARE(linesOf(4), noLine + noLine + noLine + noLine + noLine);
    // The annotation appears for this card type, while S5 with card type 2 leaves the same column
    // empty.
    QCOMPARE(head(5).at(5), QStringLiteral("Rejected"));
    QCOMPARE(head(5).at(8), QStringLiteral("WeakPositive"));
    QCOMPARE(linesOf(5),
             QStringList({"Sub1", "Negative", "0.13", "Sub2", "Positive", "1.13"}) + noLine + noLine + noLine);
    QCOMPARE(head(6), (QStringList{"Site S1", "op-7", "S1", "SN-S1", "10-01-2025 08:00:00", "Original",
                                   "late, \"urgent\" sample", "PCT", "Negative"}));
    // Index 12 is the start of the fifth line, the last one the layout has room for.
    QCOMPARE(linesOf(6).mid(12), (QStringList{"Sub5", "Negative", "4.13"}));
}

void RecordExportTest::hiddenConcentrationShowsNoBareUnit_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("workbook") << int(ExportThread::kTypeWorkbook);
    QTest::newRow("CSV") << int(ExportThread::kTypeCsv);
}

// Quantitative tests of an item whose calibration hides its concentration (display flag bit 0): the overall result
// shows neither the value nor its unit alone, and a failed test still reads as failed.
void RecordExportTest::hiddenConcentrationShowsNoBareUnit()
{
    QFETCH(int, type);
    m_bulkStored = 0;
    QVERIFY(clearTests());
    const QString unit = QStringLiteral("ng/ml");
    TestSpec hidden;
    hidden.cardType = 2;
    // The unit stays set for all three tests, so an export that simply joined value and unit would
    // show a bare "ng/ml".
    hidden.unit = unit;
    hidden.dispIndex = kDispNoConcentration;
    // Stored oldest first. The test road empties a hidden concentration; a record from elsewhere may keep its text.
    const struct
    {
        const char *sample;
        uint8_t summary;
        const char *concentration;
    } tests[] = {{"passed", kSummaryNegative, ""},
                 {"text left in place", kSummaryPositive, "12.5"},
                 {"failed", kSummaryInvalid, ""}};
    // Reuses one TestSpec and changes only sample id, summary and concentration, so card type,
    // unit and display flag stay the same for all three.
    for (const auto &test : tests) {
        hidden.sampleId = QString::fromLatin1(test.sample);
        hidden.summary = test.summary;
        hidden.concentration = QString::fromLatin1(test.concentration);
        QVERIFY(store(hidden, 1) > 0);
    }
    const QString stick = newStick();
    runExport({{3, 0}}, RecordFilter(), stick, type);
    QCOMPARE(m_outcome->results, QList<bool>{true});
    const QStringList files = filesIn(stick);
    QCOMPARE(files.size(), 1);
    const QString path = stick + QLatin1Char('/') + files[0];
    QList<QStringList> rows;
    if (type == ExportThread::kTypeCsv) {
        const QList<QByteArray> lines = readFile(path).split('\n');
        // The file ends with a line break, so split() adds an empty last element: 1 + 3 + 1 = 5.
        QCOMPARE(lines.size(), 5); // the header, three tests and the empty end
        for (const QByteArray &line : lines.mid(1, 3))
            rows << QString::fromUtf8(line).split(QLatin1Char(','));
    } else {
        const QList<Sheet> book = readBook(path);
        QCOMPARE(book.size(), 1);
        QCOMPARE(book[0].rows, 4);
        for (int row = 1; row < 4; ++row)
            rows << book[0].row(row);
    }
    QCOMPARE(rows.size(), 3);
    // The failed test was stored last and therefore comes first. The other two stay empty,
    // including the one whose concentration text "12.5" is still stored.
    const QStringList expected{"Invalid", "", ""}; // newest first
    for (int n = 0; n < 3; ++n) {
        // Runs against the storing order: row 0 must be tests[2], "failed", and row 2 must be
        // tests[0], "passed".
        QCOMPARE(rows[n].value(2), QString::fromLatin1(tests[2 - n].sample));
        QCOMPARE(rows[n].value(8), expected[n]);
        // Searches the whole row, so the unit is not allowed to turn up in another column either.
        QVERIFY2(!rows[n].join(QLatin1Char(',')).contains(unit), qPrintable(rows[n].join(QLatin1Char(','))));
    }
}

void RecordExportTest::csvMatchesGoldenFile_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("golden");
    // One golden file per level, as level 1 adds columns that level 0 does not have.
    QTest::newRow("level 0") << 0 << QStringLiteral("export/records-level0.csv");
    QTest::newRow("level 1") << 1 << QStringLiteral("export/records-level1.csv");
}

// The golden files were written by this test with READER_WRITE_GOLDEN=1 and checked by hand against the
// column table of the record layouts (tests/data/export/readme.md).
void RecordExportTest::csvMatchesGoldenFile()
{
    QFETCH(int, level);
    QFETCH(QString, golden);
    m_bulkStored = 0;
    QVERIFY(clearTests());
    QCOMPARE(storeColumnFixtures().size(), 6);
    g_DataEngine.g_accessLevel = level;
    const QString stick = newStick();
    runExport({{6, 0}}, RecordFilter(), stick, ExportThread::kTypeCsv);
    QCOMPARE(m_outcome->results, QList<bool>{true});
    QCOMPARE(m_outcome->closed, 1);
    const QStringList files = filesIn(stick);
    QCOMPARE(files.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^Records_\\d{14}\\.csv$")).match(files[0]).hasMatch(),
             qPrintable(files[0]));
    const QByteArray written = readFile(stick + QLatin1Char('/') + files[0]);
    // Compared byte for byte, which also fixes the order of rows, the quoting and the line ends.
    // The time stamp is in the file name and does not disturb this.
    QCOMPARE(written, readertest::goldenFile(golden, written));
}

void RecordExportTest::filterTakesExactlyItsTests()
{
    m_bulkStored = 0;
    QVERIFY(clearTests());
    QCOMPARE(storeColumnFixtures().size(), 6);
    // PCT and IL-6 from February on: S2, S3, S5, S6 (S1 is older, S4 has another card).
    RecordFilter filter;
    filter.cardNames = QStringList{"PCT", "IL-6"};
    filter.testTimeFrom = QDateTime::fromString(QStringLiteral("2025-02-01 00:00:00"), Qt::ISODate);
    filter.testTimeTo = QDateTime::fromString(QStringLiteral("2025-12-31 00:00:00"), Qt::ISODate);
    RecordFilter quoted = filter;
    // Names that contain quotes. Pasted into the SQL text, the first would end its string and make
    // the condition true for every test. The count must stay 4, which shows the names are used as
    // plain values.
    quoted.cardNames << QStringLiteral("x' or '1'='1") << QStringLiteral("\"PCT\"");
    for (const RecordFilter &request : {filter, quoted}) {
        int count = 0;
        // The count comes from the same filter as the export and becomes the map's key, so both
        // have to select the same tests.
        QVERIFY(SqlOperation::getRecordCount(count, request));
        QCOMPARE(count, 4);
        const QString stick = newStick();
        runExport({{count, 0}}, request, stick, ExportThread::kTypeCsv);
        // If nothing was written, value(0) is empty and the folder itself is "read", which gives
        // no samples and fails the comparison below.
        const QList<QByteArray> lines = readFile(stick + QLatin1Char('/') + filesIn(stick).value(0)).split('\n');
        QStringList samples;
        // Leaves out the header and the empty end, so 6 elements give 4 rows. Splitting at plain
        // commas is enough here, because the sample id stands before the free-text comment column.
        for (const QByteArray &line : lines.mid(1, lines.size() - 2))
            samples << QString::fromUtf8(line.split(',').value(2));
        QCOMPARE(samples, (QStringList{"S6", "S5", "S3", "S2"}));
    }
}

void RecordExportTest::resultLineWorkbookCountsEveryLine()
{
    m_bulkStored = 0;
    QVERIFY(clearTests());
    QCOMPARE(storeColumnFixtures().size(), 6); // 5 + 2 + 0 + 1 + 1 + 1 lines
    g_DataEngine.g_accessLevel = 2;            // no factory columns in this layout
    const QString stick = newStick();
    // The empty map asks for one row per result line here, not one row per test.
    runExport(intMap(), RecordFilter(), stick, ExportThread::kTypeWorkbook);
    QCOMPARE(m_outcome->results, QList<bool>{true});
    const QStringList files = filesIn(stick);
    QCOMPARE(files.size(), 1);
    // Unlike the record layout, this name has the "(1)" even when there is a single workbook.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\dh\\d\\dm\\d\\dsTestRecords\\(1\\)\\.xls$"))
                 .match(files[0])
                 .hasMatch(),
             qPrintable(files[0]));
    const QList<Sheet> book = readBook(stick + QLatin1Char('/') + files[0]);
    QCOMPARE(book.size(), 1);
    const Sheet &sheet = book[0];
    QCOMPARE(sheet.row(0),
             (QStringList{"记录条数", "序号", "样本编号", "项目名称", "测试浓度", "测试结论", "测试时间"}));
    // The header and 10 lines. S3 has no line and so no row.
    QCOMPARE(sheet.rows, 11);
    QCOMPARE(sheet.columns, 7);
    // The total stands in the first data row only. The loop below checks that the cells under it
    // do not exist, not merely that they read as empty.
    QCOMPARE(sheet.at(1, 0).toDouble(), 10.0);
    for (int row = 1; row <= 10; ++row) {
        QCOMPARE(sheet.at(row, 1).toDouble(), double(row));
        if (row > 1)
            QVERIFY(!sheet.cells.contains({row, 0}));
    }
    // Newest test first: S6's line, stored as measured (untranslated, the time in the line layout).
    QCOMPARE(sheet.row(1).mid(2), (QStringList{"S6", "Sub1", "Invalid", "Negative", "2025/06/10 08:00:00"}));
    // Row 3 is S4, since S6 and S5 take one row each above it.
    QCOMPARE(sheet.text(3, 6), QString()); // S4's time does not parse
}

void RecordExportTest::emptyMapCsvClosesWithFailure()
{
    const QString stick = newStick();
    runExport(intMap(), RecordFilter(), stick, ExportThread::kTypeCsv);
    // The dialog must be closed on a failure as well, or it would stay open on the screen.
    QCOMPARE(m_outcome->closed, 1);
    QCOMPARE(m_outcome->results, QList<bool>{false});
    QVERIFY(filesIn(stick).isEmpty());
}

void RecordExportTest::thousandRecordsFillOneWorkbook()
{
    storeBulk(1001);
    // The 101st newest test (the first of the second page) has no sample data: nothing of the first page's
    // first test may show in its row.
    QVERIFY(removeSampleData(m_firstBulkId + 900));
    m_bulkStored = 0; // changed: the next test stores its own
    const QString stick = newStick();
    runExport({{1000, 0}}, RecordFilter(), stick, ExportThread::kTypeWorkbook);
    QCOMPARE(m_outcome->results, QList<bool>{true});
    const QStringList files = filesIn(stick);
    QCOMPARE(files.size(), 1);
    // 1000 tests are the most one workbook takes, so this export must not start numbering.
    QVERIFY2(!files[0].contains(QLatin1Char('(')), qPrintable(files[0]));
    const QList<Sheet> book = readBook(stick + QLatin1Char('/') + files[0]);
    QCOMPARE(book.size(), 1);
    QCOMPARE(book[0].rows, 1001);
    QCOMPARE(book[0].columns, 24);
    QCOMPARE(book[0].text(1, 2), QStringLiteral("B1001"));
    QCOMPARE(book[0].text(100, 2), QStringLiteral("B902"));
    // Row r holds test B<1002 - r>, so row 101 is B901, the test stored with id m_firstBulkId +
    // 900.
    const QStringList bare = book[0].row(101);
    // Takes columns 0 to 3 and 5 to 7. Column 4, the time, is left out because the test itself
    // supplies it.
    QCOMPARE(bare.mid(0, 4) + bare.mid(5, 3), QStringList({"", "", "", "", "", "", ""}));
    QCOMPARE(bare.at(4), QStringLiteral("03-11-2025 10:20:30")); // the test's own columns stay
    QCOMPARE(book[0].text(102, 2), QStringLiteral("B900"));
    // B1 is stored but not exported: the count of 1000 stops one short of the 1001 tests.
    QCOMPARE(book[0].text(1000, 2), QStringLiteral("B2"));
}

void RecordExportTest::thousandAndOneRecordsMakeTwoNumberedWorkbooks()
{
    storeBulk(1001);
    const QString stick = newStick();
    runExport({{1001, 0}}, RecordFilter(), stick, ExportThread::kTypeWorkbook);
    QCOMPARE(m_outcome->results, QList<bool>{true});
    const QStringList files = filesIn(stick);
    QCOMPARE(files.size(), 2);
    QVERIFY2(files[0].endsWith(QLatin1String("(1).xls")) && files[1].endsWith(QLatin1String("(2).xls")),
             qPrintable(files.join(' ')));
    // 22 characters are "Records_" (8) and the stamp (14). Both workbooks must carry the same
    // stamp even if a second passes between them.
    QCOMPARE(files[0].left(22), files[1].left(22)); // one stamp for the export
    const QList<Sheet> second = readBook(stick + QLatin1Char('/') + files[1]);
    QCOMPARE(second.size(), 1);
    QCOMPARE(second[0].rows, 2);
    QCOMPARE(second[0].text(1, 2), QStringLiteral("B1"));
}

void RecordExportTest::factoryLevelAddsCurveSheets()
{
    storeBulk(1001);
    // Level 1 adds seven columns to the 24 of the record sheet and one curve sheet for every 250
    // tests.
    g_DataEngine.g_accessLevel = 1;
    // The id is that of test B101, which keeps its record but loses its curve.
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("delete from TestRecordCurve where id = ?"),
                                       {qlonglong(m_firstBulkId + 100)}));
    m_bulkStored = 0; // changed: the next test stores its own
    const QString stick = newStick();
    QElapsedTimer timer;
    timer.start();
    runExport({{1000, 0}}, RecordFilter(), stick, ExportThread::kTypeWorkbook);
    // Printed for information only; no limit is checked.
    qInfo("1000 tests with curves written in %lld ms", timer.elapsed());
    QCOMPARE(m_outcome->results, QList<bool>{true});
    const QStringList files = filesIn(stick);
    QCOMPARE(files.size(), 1);
    const QList<Sheet> book = readBook(stick + QLatin1Char('/') + files[0]);
    // The record sheet and 1000 / 250 = 4 curve sheets.
    QCOMPARE(book.size(), 5);
    QCOMPARE(book[0].name, QStringLiteral("Sheet1"));
    QCOMPARE(book[0].columns, 31);
    QCOMPARE(book[0].row(0).mid(24), (QStringList{"C_Value", "C_RealPos", "T1_RealPos", "T2_RealPos", "T3_RealPos",
                                                  "T4_RealPos", "T5_RealPos"}));
    // 4000000000 does not fit a signed 32-bit integer, so this layout has to treat the value as
    // unsigned. The positions rise in steps of 40 from 60.
    QCOMPARE(book[0].row(1).mid(24), (QStringList{"4000000000", "60", "100", "140", "180", "220", "260"}));
    for (int sheet = 1; sheet <= 4; ++sheet) {
        QCOMPARE(book[sheet].name, QStringLiteral("Curve%1").arg(sheet));
        QCOMPARE(book[sheet].text(0, 0), QStringLiteral("DataCount:250"));
        // One heading row and one row per curve point; the columns are one for the heading and one
        // per test.
        QCOMPARE(book[sheet].rows, 351);
        QCOMPARE(book[sheet].columns, 251);
        QVERIFY(!book[sheet].cells.contains({1, 0}));
    }
    // Data row 251 is test B751 (newest first from B1001): column 1 of Curve2, point 1 in row 1.
    QCOMPARE(book[0].text(251, 2), QStringLiteral("B751"));
    for (int point = 0; point < kCurvePoints; ++point)
        QCOMPARE(book[2].at(point + 1, 1).toDouble(), double(curvePoint(751, point)));
    // B2 is in data row 1000, so its curve is in the last column of the last sheet: (1000 - 1) /
    // 250 = 3 gives the fourth sheet, and the remainder 249 gives column 250.
    QCOMPARE(book[4].at(kCurvePoints, 250).toDouble(), double(curvePoint(2, kCurvePoints - 1)));
    // A test without a stored curve exports zeros.
    QCOMPARE(book[0].text(901, 2), QStringLiteral("B101"));
    // B101 is in data row 901: 900 / 250 = 3 gives the fourth sheet, and the remainder 150 gives
    // column 151.
    QCOMPARE(book[4].at(1, 151).toDouble(), 0.0);
    QCOMPARE(book[4].at(kCurvePoints, 151).toDouble(), 0.0);
}

void RecordExportTest::progressReportsPerPage()
{
    storeBulk(1001);
    const QString stick = newStick();
    runExport({{250, 0}}, RecordFilter(), stick, ExportThread::kTypeWorkbook);
    // A 0 at the start, then a value after each page of 100 tests: 100 / 250 is 40 %, 200 / 250 is
    // 80 %, and the last 50 tests make it 100 %.
    QCOMPARE(m_outcome->progress, (QList<int>{0, 40, 80, 100}));
    QCOMPARE(m_outcome->closed, 1);
    QCOMPARE(m_outcome->results, QList<bool>{true});
    // A smaller count exports only that many of the newest tests.
    const QList<Sheet> book = readBook(stick + QLatin1Char('/') + filesIn(stick).value(0));
    QCOMPARE(book.value(0).rows, 251);
    // The 250th newest of 1001 tests is 1002 - 250 = B752.
    QCOMPARE(book.value(0).text(250, 2), QStringLiteral("B752"));
}

void RecordExportTest::unwritableStickReportsFailureAndLeavesNothing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("records");
    // 1001 tests would need two workbooks, so the check for a single {false} also shows that the
    // failure is reported once per export, not per file.
    QTest::newRow("workbooks") << int(ExportThread::kTypeWorkbook) << 1001;
    QTest::newRow("csv") << int(ExportThread::kTypeCsv) << 300;
}

void RecordExportTest::unwritableStickReportsFailureAndLeavesNothing()
{
    QFETCH(int, type);
    QFETCH(int, records);
    storeBulk(1001);
    const QString stick = newStick();
    {
        readertest::UnwritableFolder unwritable(stick);
        // Without this check, a system on which the folder stays writable would look like a fault
        // in the export. The enclosing block ends the restriction before the folder is listed.
        QVERIFY(unwritable.isValid());
        runExport({{records, 0}}, RecordFilter(), stick, type);
    }
    QCOMPARE(m_outcome->closed, 1);
    QCOMPARE(m_outcome->results, QList<bool>{false});
    QCOMPARE(filesIn(stick), QStringList());
}

void RecordExportTest::chineseStickFolderSaves()
{
    storeBulk(1001);
    // A space and characters outside ASCII in the folder name, tried with both file types because
    // each must be able to open such a path.
    const QString stick = newStick(QStringLiteral("U盘 数据"));
    runExport({{3, 0}}, RecordFilter(), stick, ExportThread::kTypeWorkbook);
    runExport({{3, 0}}, RecordFilter(), stick, ExportThread::kTypeCsv);
    QCOMPARE(m_outcome->results, (QList<bool>{true, true}));
    const QStringList files = filesIn(stick);
    QCOMPARE(files.size(), 2);
    QCOMPARE(readBook(stick + QLatin1Char('/') + files.filter(QStringLiteral(".xls")).value(0)).value(0).rows, 4);
}

// Runs `request` into a new stick while an offscreen ExportDialog is connected as a screen connects it, its
// Cancel wired to `stop`; the worker is held at the second workbook's first progress report until Cancel has
// been pressed. Checks what every cancelled workbook export leaves and returns the stick.
QString RecordExportTest::cancelInSecondWorkbook(const std::function<void(const QString &)> &request,
                                                 void (ExportThread::*stop)())
{
    ExportDialog dialog;
    connect(m_worker, &ExportThread::closeDialog, &dialog, &ExportDialog::on_closeDialog);
    connect(m_worker, &ExportThread::changeValue, &dialog, &ExportDialog::on_changeValue);
    // Direct, so `stop` runs in this thread the moment Cancel is pressed. A queued call would wait
    // behind the export it is meant to stop and arrive after its end.
    connect(&dialog, &ExportDialog::exportBreak, m_worker, stop, Qt::DirectConnection);
    // Set in the worker's thread and polled in this one, hence atomic.
    std::atomic<bool> reached{false};
    QSemaphore pressed;
    // The direct connection runs the lambda inside the worker's own emit, so waiting in it halts
    // the export at that point. It uses locals of this function by reference and must not outlive
    // them.
    const QMetaObject::Connection hold = connect(
        m_worker, &ExportThread::changeValue, m_worker,
        [&](int value) {
            // 1000 of 2001 requested tests are 49.97 %, cut to 49. The number therefore depends on
            // both callers asking for 2001.
            if (value == 49) {
                reached = true;
                // The time limit of two minutes lets the worker go on if the button is never
                // pressed, instead of hanging the whole run.
                pressed.tryAcquire(1, 120000);
            }
        },
        Qt::DirectConnection);
    dialog.show();
    const QString stick = newStick();
    request(stick);
    // The check macros leave the function they are in with a plain return, which a function
    // returning QString does not allow. Inside this lambda a failed check ends only the lambda, so
    // the release, disconnect and wait below still happen.
    [&] {
        // Processes events while it polls, which is also what delivers the worker's queued signals
        // to the dialog.
        QTRY_VERIFY_WITH_TIMEOUT(reached, 120000);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButton_cancel")), Qt::LeftButton);
        QVERIFY(dialog.isVisible()); // only the worker's end closes it
        // Released only after the check above, so the dialog cannot have been closed by an export
        // that had already ended.
        pressed.release();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 120000);
    }();
    // Needed when a failed check left the lambda before its own release: the worker would
    // otherwise stay held until the time limit, and waitForWorker() with it.
    pressed.release();
    // The worker may still be inside the lambda at this moment. Waiting for it afterwards keeps
    // `reached` and `pressed` alive until it has left.
    disconnect(hold);
    waitForWorker();
    [&] {
        QCOMPARE(m_outcome->closed, 1);
        // The bar ends at 100 even though the export was cancelled.
        QCOMPARE(dialog.progressBar()->value(), 100);
        const QStringList files = filesIn(stick);
        QCOMPARE(files.size(), 1);
        QVERIFY2(files[0].endsWith(QLatin1String("(1).xls")), qPrintable(files[0]));
        // The first workbook is complete with its header and 1000 tests, and nothing of the second
        // one remains in the folder.
        QCOMPARE(readBook(stick + QLatin1Char('/') + files[0]).value(0).rows, 1001);
    }();
    return stick;
}

void RecordExportTest::cancelDuringSecondWorkbookKeepsTheFirst()
{
    storeBulk(1001);
    // 2001 tests are requested while 1001 are stored. That places the hold after the first
    // workbook with one test still to come.
    cancelInSecondWorkbook(
        [this](const QString &stick) {
            emit m_requester.exportRecord({{2001, 0}}, RecordFilter(), stick, ExportThread::kTypeWorkbook);
        },
        &ExportThread::on_stopExport);
    // A cancelled export reports neither success nor failure; the closing dialog is the only sign
    // of its end.
    QCOMPARE(m_outcome->results, QList<bool>());
}

// The base edition's export: every line, numbered on across workbooks of at most 1000.
void RecordExportTest::baseEditionSplitsLinesIntoNumberedWorkbooks()
{
    storeBulk(2500);
    const QString stick = newStick();
    emit m_requester.exportrecord(RecordFilter(), stick);
    waitForWorker();
    QCOMPARE(m_outcome->closed, 1);
    QCOMPARE(m_outcome->results, QList<bool>{true});
    // Just the final value is checked, so the steps in between are free to change.
    QCOMPARE(m_outcome->progress.last(), 100);
    const QStringList files = filesIn(stick);
    QCOMPARE(files.size(), 3);
    const QList<int> counts{1000, 1000, 500};
    // 2500 rows that give 2500 different sample ids mean that no line is missing or doubled at a
    // change of workbook.
    QSet<QString> samples;
    for (int k = 0; k < 3; ++k) {
        QVERIFY2(files[k].endsWith(QStringLiteral("TestRecords(%1).xls").arg(k + 1)), qPrintable(files[k]));
        // 20 characters are the date, a space and the time in the form "08h00m00s".
        QCOMPARE(files[k].left(20), files[0].left(20)); // one stamp
        const QList<Sheet> book = readBook(stick + QLatin1Char('/') + files[k]);
        QCOMPARE(book.size(), 1);
        const Sheet &sheet = book[0];
        QCOMPARE(sheet.row(0),
                 (QStringList{"记录条数", "序号", "样本编号", "项目名称", "测试时间", "测试浓度", "测试结论"}));
        QCOMPARE(sheet.rows, counts[k] + 1);
        // The total counts the lines of this workbook, not of the whole export, so the last one
        // shows 500.
        QCOMPARE(sheet.at(1, 0).toDouble(), double(counts[k]));
        QVERIFY(!sheet.cells.contains({2, 0}));
        for (int row = 1; row <= counts[k]; ++row) {
            // The running number goes on across workbooks: row 1 of the second shows 1001 and row
            // 500 of the third shows 2500.
            QCOMPARE(sheet.at(row, 1).toDouble(), double(1000 * k + row));
            samples.insert(sheet.text(row, 2));
        }
        QCOMPARE(sheet.row(1).mid(3), (QStringList{"Sub1", "2025/11/03 10:20:30", "3.25", "Negative"}));
    }
    QCOMPARE(samples.size(), 2500); // every line once
    QVERIFY(samples.contains(QStringLiteral("B1")) && samples.contains(QStringLiteral("B2500")));
}

void RecordExportTest::baseEditionFactoryLayoutAddsCurveSheets()
{
    storeBulk(600);
    g_DataEngine.g_accessLevel = 2;
    // ':' and '/' are not allowed in an Excel sheet name, so the export must replace both with
    // '_'.
    g_DataEngine.data_snCode = QStringLiteral("SN:7/A");
    const QString stick = newStick();
    emit m_requester.exportrecord(RecordFilter(), stick);
    waitForWorker();
    // Cleared before the first check, because a failed check returns at once and would leave the
    // serial to later tests.
    g_DataEngine.data_snCode.clear();
    QCOMPARE(m_outcome->results, QList<bool>{true});
    const QStringList files = filesIn(stick);
    QCOMPARE(files.size(), 1);
    QVERIFY2(files[0].endsWith(QLatin1String("TestRecords(1).xls")), qPrintable(files[0]));
    const QList<Sheet> book = readBook(stick + QLatin1Char('/') + files[0]);
    // The result sheet and three curve sheets, as 600 tests fill two sheets of 250 and leave 100
    // for a third.
    QCOMPARE(book.size(), 4);
    QCOMPARE(book[0].name, QStringLiteral("结果 SN_7_A")); // the serial is free text; the sheet name rules apply
    const Sheet &sheet = book[0];
    QCOMPARE(sheet.columns, 29);
    QCOMPARE(sheet.rows, 601);
    QCOMPARE(sheet.text(0, 13), QStringLiteral("测量值"));
    QCOMPARE(sheet.text(0, 28), QStringLiteral("检测人员"));
    QCOMPARE(sheet.at(1, 0).toDouble(), 600.0);
    QVERIFY(!sheet.cells.contains({2, 0}));
    const QList<int> counts{250, 250, 100};
    for (int j = 1; j <= 3; ++j) {
        QCOMPARE(book[j].name, QStringLiteral("曲线%1").arg(j));
        QCOMPARE(book[j].text(0, 0), QStringLiteral("本页数据量:%1条").arg(counts[j - 1]));
        QCOMPARE(book[j].columns, counts[j - 1] + 1);
        QCOMPARE(book[j].rows, kCurvePoints + 1);
    }
    // Row 251 and its curve, found by its sample id "B<n>" (curve seed n).
    const QString sample = sheet.text(251, 1);
    QVERIFY2(sample.startsWith(QLatin1Char('B')), qPrintable(sample));
    // The curve seed is taken from the sample id, for example "B350" gives 350. The check ties a
    // row to its curve without assuming in which order the tests are exported.
    const int seed = sample.mid(1).toInt();
    // Data row 251 is the first test beyond the 250 of the first curve sheet, so its curve is
    // column 1 of the second.
    QCOMPARE(book[2].at(1, 1).toDouble(), double(curvePoint(seed, 0)));
    QCOMPARE(book[2].at(kCurvePoints, 1).toDouble(), double(curvePoint(seed, kCurvePoints - 1)));
    QVERIFY(!book[2].cells.contains({1, 0}));
    QVERIFY(!book[2].cells.contains({0, 1}));
    const QStringList row = sheet.row(251);
    QCOMPARE(row.mid(4, 4), (QStringList{"", "2025-11-03 10:20:30", "Sub1", "mg/L"}));
    QCOMPARE(sheet.at(251, 2).toDouble(), 12.0);
    // This layout reads the stored 32 bits as signed: 4000000000 - 4294967296 = -294967296.
    QCOMPARE(sheet.at(251, 12).toDouble(), double(int32_t(4000000000u))); // C from the first slot
    QCOMPARE(sheet.at(251, 13).toDouble(), 0.125);
    QCOMPARE(row.mid(14, 3), (QStringList{"3.25", "", "Negative"}));
    // Columns 22 to 25 hold the positions 100, 140, 180 and 220; the 60 they start from has its
    // own column after them.
    for (int t = 0; t < 4; ++t)
        QCOMPARE(sheet.at(251, 22 + t).toDouble(), double(60 + 40 * (t + 1)));
    QCOMPARE(sheet.at(251, 26).toDouble(), 60.0);
    QCOMPARE(sheet.text(251, 28), sample); // the attachment's tester
}

void RecordExportTest::baseEditionBlanksUnparsableTimeAndNamesSheetByBoard()
{
    m_bulkStored = 0;
    QVERIFY(clearTests());
    TestSpec spec;
    spec.sampleId = QStringLiteral("T1");
    // Not the stored form of a time. The export must leave the cell empty rather than copy the
    // text or drop the row.
    spec.testTime = QStringLiteral("03.11.2025 10:20");
    const int64_t id = store(spec, 1);
    QVERIFY(id > 0);
    QVERIFY(removeSampleData(id));
    // With no serial set, the sheet name falls back to the device id text set on the next line.
    g_DataEngine.data_snCode.clear();
    qstrcpy(g_DataEngine.data_deviceIdText, "0123456789ABCDEF");
    // Runs both layouts over the same test: level 0 gives one sheet, level 1 adds a curve sheet
    // and moves the columns.
    for (int level : {0, 1}) {
        g_DataEngine.g_accessLevel = level;
        const QString stick = newStick();
        emit m_requester.exportrecord(RecordFilter(), stick);
        waitForWorker();
        const QStringList files = filesIn(stick);
        QCOMPARE(files.size(), 1);
        const QList<Sheet> book = readBook(stick + QLatin1Char('/') + files[0]);
        QCOMPARE(book.size(), level == 0 ? 1 : 2);
        QCOMPARE(book[0].name, QStringLiteral("结果 0123456789ABCDEF"));
        // The sample id is also a column of the test record, so these layouts keep it without
        // sample data, where the record layout leaves it empty.
        QCOMPARE(book[0].text(1, level == 0 ? 2 : 1), QStringLiteral("T1"));
        QCOMPARE(book[0].text(1, level == 0 ? 4 : 5), QString());
        if (level != 0)
            QCOMPARE(book[0].text(1, 28), QString()); // no sample-data row
    }
    // Both passes report to the same Outcome, as init() does not run between them.
    QCOMPARE(m_outcome->results, (QList<bool>{true, true}));
    g_DataEngine.data_deviceIdText[0] = '\0';
}

void RecordExportTest::baseEditionWithoutLinesClosesSilently()
{
    m_bulkStored = 0;
    QVERIFY(clearTests());
    const QString stick = newStick();
    emit m_requester.exportrecord(RecordFilter(), stick);
    waitForWorker();
    QCOMPARE(m_outcome->closed, 1);
    // No result at all, in contrast to the map export with nothing to do, which reports a failure.
    QCOMPARE(m_outcome->results, QList<bool>());
    QVERIFY(filesIn(stick).isEmpty());
}

namespace {

// `count` must not exceed TemperatureLog::kCapacity, the size the full log uses. Temperatures
// climb in steps of 0.25 and start again after 40 values, so a shifted row shows at once, and a
// float holds the steps exactly.
TemperatureLog temperatureLog(uint32_t count, float base)
{
    TemperatureLog log;
    log.tempCount = count;
    log.valueCount = count;
    for (uint32_t i = 0; i < count; ++i) {
        log.temps[i] = base + 0.25f * float(i % 40);
        log.values[i] = float(1000 + i);
    }
    return log;
}

} // namespace

void RecordExportTest::temperatureLogFillsItsColumns_data()
{
    QTest::addColumn<uint32_t>("count");
    // The suffix makes the literal unsigned, because Qt Test requires the value to have exactly
    // the type of the column.
    QTest::newRow("empty") << 0u;
    QTest::newRow("some") << 7u;
    QTest::newRow("full") << TemperatureLog::kCapacity;
}

void RecordExportTest::temperatureLogFillsItsColumns()
{
    QFETCH(uint32_t, count);
    // These three values have exact binary forms, so they survive the way from float to double in
    // the workbook and can be compared directly.
    g_DataEngine.data_pidP = 1.5f;
    g_DataEngine.data_pidI = 0.25f;
    g_DataEngine.data_pidD = -2.0f;
    const QString stick = newStick();
    emit m_requester.exportTemperature(temperatureLog(count, 36.5f), stick, 0);
    waitForWorker();
    // The file name is spelled this way in the export, and the test pins it.
    QCOMPARE(filesIn(stick), QStringList{"Temperatue.xls"});
    QCOMPARE(m_outcome->temperatureResults, QList<bool>()); // reported only for tips 1
    QCOMPARE(m_outcome->closed, 0);
    QVERIFY(m_outcome->progress.isEmpty());
    const QList<Sheet> book = readBook(stick + QStringLiteral("/Temperatue.xls"));
    QCOMPARE(book.size(), 1);
    const Sheet &sheet = book[0];
    QCOMPARE(sheet.name, QStringLiteral("温度"));
    // There is no heading row: the count and the three PID values share row 0 with the first
    // sample.
    QCOMPARE(sheet.at(0, 0).toDouble(), double(count));
    QCOMPARE(sheet.at(0, 3).toDouble(), 1.5);
    QCOMPARE(sheet.at(0, 4).toDouble(), 0.25);
    QCOMPARE(sheet.at(0, 5).toDouble(), -2.0);
    // An empty log still has row 0 with the count and the PID values, hence at least 1.
    QCOMPARE(sheet.rows, std::max(1, int(count)));
    for (int r = 0; r < int(count); ++r) {
        QCOMPARE(sheet.at(r, 1).toDouble(), double(36.5f + 0.25f * float(r % 40)));
        QCOMPARE(sheet.at(r, 2).toDouble(), double(1000 + r));
    }
    // Nothing may follow the last sample; for 7 samples, row 7 has no cell in either column.
    QVERIFY(!sheet.cells.contains({int(count), 1}) && !sheet.cells.contains({int(count), 2}));
}

void RecordExportTest::temperatureFileNameFollowsTips()
{
    const QString stick = newStick();
    // A file under the fixed name that is no workbook. It must be replaced as a whole, which the
    // count of 3 read back below confirms.
    QFile old(stick + QStringLiteral("/Temperatue.xls"));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    emit m_requester.exportTemperature(temperatureLog(3, 20.0f), stick, 2); // replaces the fixed name
    emit m_requester.exportTemperature(temperatureLog(4, 20.0f), stick, 1);
    emit m_requester.exportTemperature(temperatureLog(4, 20.0f), stick + QStringLiteral("/missing"), 1);
    emit m_requester.exportTemperature(temperatureLog(4, 20.0f), stick + QStringLiteral("/missing"), 0);
    waitForWorker();
    // Of the four requests only the two with tips 1 report, in the order sent. The last one fails
    // as well, since its folder does not exist, but says nothing.
    QCOMPARE(m_outcome->temperatureResults, (QList<bool>{true, false}));
    const QStringList files = filesIn(stick);
    QCOMPARE(files.size(), 2);
    QCOMPARE(readBook(stick + QStringLiteral("/Temperatue.xls")).value(0).at(0, 0).toDouble(), 3.0);
    // Digits sort before letters, so the stamped name is files[0] and the fixed name follows it.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\dh\\d\\dm\\d\\ds Temperatue\\.xls$"))
                 .match(files[0])
                 .hasMatch(),
             qPrintable(files[0]));
    QCOMPARE(readBook(stick + QLatin1Char('/') + files[0]).value(0).at(0, 0).toDouble(), 4.0);
}

void RecordExportTest::queuedTemperatureRequestsKeepTheirSnapshots()
{
    const QString first = newStick();
    const QString second = newStick();
    // Both wait in the worker's queue while it is held, so the second press happens before the first write.
    QSemaphore release;
    // Called from another thread, this is queued and then holds the worker. The lambda refers to
    // the local semaphore, so waitForWorker() has to run before this function returns.
    QMetaObject::invokeMethod(m_worker, [&release] { release.tryAcquire(1, 120000); });
    // The same variable is filled again after the first emit. If the queue kept a reference to it,
    // the first workbook would also show 20 samples.
    TemperatureLog log = temperatureLog(10, 30.0f);
    emit m_requester.exportTemperature(log, first, 0);
    log = temperatureLog(20, 40.0f);
    emit m_requester.exportTemperature(log, second, 0);
    release.release();
    waitForWorker();
    const Sheet a = readBook(first + QStringLiteral("/Temperatue.xls")).value(0);
    const Sheet b = readBook(second + QStringLiteral("/Temperatue.xls")).value(0);
    QCOMPARE(a.at(0, 0).toDouble(), 10.0);
    QCOMPARE(a.at(0, 1).toDouble(), 30.0);
    QCOMPARE(a.rows, 10);
    QCOMPARE(b.at(0, 0).toDouble(), 20.0);
    QCOMPARE(b.at(0, 1).toDouble(), 40.0);
    QCOMPARE(b.rows, 20);
}

namespace {

_QC_pemzo_Result verificationRecord(const QString &comment, int32_t tempResult, int32_t ratioResult)
{
    _QC_pemzo_Result rec;
    rec.CValue = -12;
    rec.CRealPos = 60;
    rec.T1RealPos = 100;
    rec.T2RealPos = 140;
    rec.T3RealPos = 180;
    rec.T4RealPos = 220;
    rec.TCValue1 = 1.234f;
    rec.TCValue2 = 0.5f;
    rec.TCValue3 = 2.0f;
    rec.TCValue4 = 10.2f;
    rec.TempResult = tempResult;
    rec.RatioResult = ratioResult;
    rec.TestCount = 7;
    rec.SignalValue = 55;
    rec.TestTime = QStringLiteral("2025-03-05 14:07:09");
    rec.Comment = comment;
    return rec;
}

} // namespace

// `count` verification records, record n with comment "Q<n>"; record 1 is stored through the database layer,
// the others are copies made in one transaction (the layer keeps at most a few hundred records of its own).
void RecordExportTest::storeVerificationBulk(int count)
{
    // Emptied and filled anew on every call; unlike the bulk tests, these rows are not kept for
    // the next test.
    QVERIFY(SqlOperation::sqlQueryExec("delete from QCRecord2"));
    QVERIFY(SqlOperation::sqlQueryExec("delete from QCRecordCurve2"));
    _QC_pemzo_Result rec = verificationRecord(QStringLiteral("Q1"), 0, 0);
    int32_t curve[kCurvePoints];
    fillCurve(curve, 1);
    QVERIFY(SqlOperation::addQCRecord_pemzo(rec, curve, kCurvePoints));
    int first = 0;
    // The table was just emptied, so the highest id belongs to record 1 and serves as the base for
    // the ids of the copies.
    QVERIFY(SqlOperation::selectQCRecordMaxID_pemzo(first));
    QStringList columns;
    QSqlQuery info(SqlOperation::database());
    QVERIFY(info.exec(QStringLiteral("pragma table_info(QCRecord2)")));
    while (info.next()) {
        const QString name = info.value(1).toString();
        // The list is made for the select part, with the Comment column already replaced by its
        // expression. The insert below turns it back to get the column names.
        if (name != QLatin1String("id"))
            columns << (name == QLatin1String("Comment") ? QStringLiteral("'Q' || v") : name);
    }
    const QString numbers =
        QStringLiteral("with recursive n(v) as (select 2 union all select v + 1 from n where v < ?) ");
    // Record 1 is already stored, and the number sequence would yield 2 even for a count of 1, so
    // a single record has to end here.
    if (count < 2)
        return;
    QVERIFY(SqlOperation::sqlQueryExec("begin"));
    // Record v gets id first + v - 1, the same rule the curve copies below follow. The column list
    // and the value list come from one join and therefore agree in order.
    QVERIFY(SqlOperation::sqlQueryExec(
        numbers + QStringLiteral("insert into QCRecord2(id, %1) select v - 1 + ?, %2 from QCRecord2, n where id = ? "
                                 "order by v")
                      .arg(QString(columns.join(',')).replace(QStringLiteral("'Q' || v"), QStringLiteral("Comment")),
                           columns.join(',')),
        {count, first, first}));
    // Each copy has the curve of record 1, so a curve does not tell which of these records it
    // belongs to.
    QVERIFY(SqlOperation::sqlQueryExec(
        numbers + QStringLiteral("insert into QCRecordCurve2(id, points) select v - 1 + ?, points "
                                 "from QCRecordCurve2, n where id = ? order by v"),
        {count, first, first}));
    QVERIFY(SqlOperation::sqlQueryExec("commit"));
    int stored = 0;
    QVERIFY(SqlOperation::getQCRecordCount_pemzo(stored));
    QCOMPARE(stored, count);
}

void RecordExportTest::verificationColumns_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("user") << 0;
    QTest::newRow("administrator") << 1;
}

void RecordExportTest::verificationColumns()
{
    QFETCH(int, level);
    g_DataEngine.g_accessLevel = level;
    storeVerificationBulk(1);
    // No condition is needed, as exactly one record is stored. RatioResult 3 must read "Failed",
    // while the TempResult of 0 reads "Successful".
    QVERIFY(SqlOperation::sqlQueryExec("update QCRecord2 set RatioResult = 3, Comment = 'late'"));
    // Without a serial, the column for the reader's serial number must show the device id text
    // instead.
    g_DataEngine.data_snCode.clear();
    qstrcpy(g_DataEngine.data_deviceIdText, "FEDCBA9876543210");
    const QString stick = newStick();
    emit m_requester.exportRecord_qc({{1, 0}}, QString(), {}, stick, ExportThread::kTypeWorkbook);
    emit m_requester.exportRecord_qc({{1, 0}}, QString(), {}, stick, ExportThread::kTypeCsv);
    waitForWorker();
    // Emptied once the worker is done and before the first check, so that a failed check cannot
    // leave the text to later tests.
    g_DataEngine.data_deviceIdText[0] = '\0';
    QCOMPARE(m_outcome->verificationResults, (QList<bool>{true, true}));
    // Verification exports report through a signal of their own, and the one for records must stay
    // silent.
    QCOMPARE(m_outcome->results, QList<bool>());
    QStringList files = filesIn(stick);
    QCOMPARE(files.size(), 2);
    // The two stamps differ when the exports straddle a second; the name order then puts the workbook first.
    if (files[0].endsWith(QLatin1String(".xls")))
        files.swapItemsAt(0, 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^QC_Records_\\d{14}\\.csv$")).match(files[0]).hasMatch(),
             qPrintable(files[0]));
    QVERIFY2(QRegularExpression(QStringLiteral("^QC_Records_\\d{14}\\.xls$")).match(files[1]).hasMatch(),
             qPrintable(files[1]));

    QStringList expected{"FEDCBA9876543210",
                         QString::fromLatin1(kProgramVersion),
                         "05-03-2025 14:07:09",
                         "late",
                         "7",
                         "Successful",
                         "Failed",
                         "1.23",
                         "0.50",
                         "2.00",
                         "10.20",
                         "55"};
    QStringList headers{"Reader serial no.", "Reader software version",
                        "Time&Date",         "Comment",
                        "Test interval",     "Temperature",
                        "Reading",           "T1_Ratio",
                        "T2_Ratio",          "T3_Ratio",
                        "T4_Ratio",          "Line intensity"};
    // The administrator's six extra columns go to the end, so the first twelve are the same at
    // both levels.
    if (level != 0) {
        expected << QStringList{"-12", "60", "100", "140", "180", "220"};
        headers << QStringList{"C_Value", "C_RealPos", "T1_RealPos", "T2_RealPos", "T3_RealPos", "T4_RealPos"};
    }
    const QList<Sheet> book = readBook(stick + QLatin1Char('/') + files[1]);
    QCOMPARE(book.size(), level == 0 ? 1 : 2);
    QCOMPARE(book[0].columns, level == 0 ? 12 : 18);
    QCOMPARE(book[0].rows, 2);
    QCOMPARE(book[0].row(0), headers);
    QCOMPARE(book[0].at(1, 4).type(), QVariant::LongLong); // integer cells, the others texts
    QCOMPARE(book[0].at(1, 11).type(), QVariant::LongLong);
    // Ratios are written as text with two decimals. As a number, "0.50" would lose its last digit.
    QCOMPARE(book[0].at(1, 7).type(), QVariant::String);
    QCOMPARE(book[0].row(1), expected);
    if (level != 0) {
        QCOMPARE(book[1].name, QStringLiteral("Curve1"));
        QCOMPARE(book[1].text(0, 0), QStringLiteral("DataCount:1"));
        QCOMPARE(book[1].at(1, 1).toDouble(), double(curvePoint(1, 0)));
        QCOMPARE(book[1].at(kCurvePoints, 1).toDouble(), double(curvePoint(1, kCurvePoints - 1)));
    }

    // Every value, the last included, is followed by a comma. At level 1 the curve points go on in
    // the same line, with no names for them in the header.
    QString line = expected.join(',') + ',';
    if (level != 0) {
        for (int i = 0; i < kCurvePoints; ++i)
            line += QString::number(curvePoint(1, i)) + ',';
    }
    // The first three bytes are the UTF-8 byte order mark. Header and data row each end with one
    // more comma than their last value needs, and the comparison pins that too.
    const QByteArray csv = "\xEF\xBB\xBF" + (headers.join(',') + QStringLiteral(",,\n") + line + ",\n").toUtf8();
    QCOMPARE(readFile(stick + QLatin1Char('/') + files[0]), csv);
}

void RecordExportTest::verificationSplitsIntoNumberedWorkbooks()
{
    storeVerificationBulk(1001);
    const QString one = newStick();
    const QString two = newStick();
    // Both requests are queued and waited for together. 1000 and 1001 lie on either side of the
    // most a workbook takes.
    emit m_requester.exportRecord_qc({{1000, 0}}, QString(), {}, one, ExportThread::kTypeWorkbook);
    emit m_requester.exportRecord_qc({{1001, 0}}, QString(), {}, two, ExportThread::kTypeWorkbook);
    waitForWorker();
    QCOMPARE(m_outcome->verificationResults, (QList<bool>{true, true}));
    const QStringList single = filesIn(one);
    QCOMPARE(single.size(), 1);
    QVERIFY2(!single[0].contains(QLatin1Char('(')), qPrintable(single[0]));
    const Sheet first = readBook(one + QLatin1Char('/') + single[0]).value(0);
    QCOMPARE(first.rows, 1001);
    // Row r holds Q<1002 - r>, so the single workbook ends with Q2, and Q1 appears only in the
    // second workbook of the larger export.
    QCOMPARE(first.text(1, 3), QStringLiteral("Q1001")); // newest first
    QCOMPARE(first.text(1000, 3), QStringLiteral("Q2"));
    const QStringList numbered = filesIn(two);
    QCOMPARE(numbered.size(), 2);
    QVERIFY2(numbered[0].endsWith(QLatin1String("(1).xls")) && numbered[1].endsWith(QLatin1String("(2).xls")),
             qPrintable(numbered.join(' ')));
    const Sheet second = readBook(two + QLatin1Char('/') + numbered[1]).value(0);
    QCOMPARE(second.rows, 2);
    QCOMPARE(second.text(1, 3), QStringLiteral("Q1"));
}

void RecordExportTest::verificationCancelKeepsTheFirstWorkbook()
{
    storeVerificationBulk(1001);
    cancelInSecondWorkbook(
        [this](const QString &stick) {
            // 2001 again, as cancelInSecondWorkbook() waits for the progress value that follows
            // from this count.
            emit m_requester.exportRecord_qc({{2001, 0}}, QString(), {}, stick, ExportThread::kTypeWorkbook);
        },
        &ExportThread::on_stopExport_qc);
    QCOMPARE(m_outcome->verificationResults, QList<bool>());
}

void RecordExportTest::verificationEmptyMapClosesWithFailure()
{
    const QString stick = newStick();
    // The workbook type with an empty map is a failure here, while the record export takes the
    // same pair as a request for the line workbook.
    emit m_requester.exportRecord_qc(intMap(), QString(), {}, stick, ExportThread::kTypeWorkbook);
    waitForWorker();
    QCOMPARE(m_outcome->closed, 1);
    QCOMPARE(m_outcome->verificationResults, QList<bool>{false});
    QVERIFY(filesIn(stick).isEmpty());
}

// The include below brings in the code Qt's moc generates for the Q_OBJECT classes declared in
// this .cpp. Without it their signals and meta-objects would be undefined at link time.
READER_TEST_MAIN(RecordExportTest)
#include "tst_recordexport.moc"
