/*
 * Exercises the record functions of SqlOperation against a real SQLite database. A test usually
 * builds a card of result slots with the fixture helpers, stores it through store() or
 * addTestRecord, then checks the outcome twice: through the read functions and through plain SQL
 * on the tables. Four tables take part: TestRecord holds the head, TestRecordEx the result lines,
 * TestRecordAttach the sample data and TestRecordCurve the curve, all tied together by the test's
 * id. The later tests load the tables up to their caps or install triggers that make an insert
 * fail, to show what trimming and rollback leave behind. The open connection, the tables and a few
 * globals are shared by all tests, so each test relies on init() having emptied the tables.
 */
#include "recordfixtures.h"
#include "testroot.h"

#include "core/globals.h"
#include "core/littleendian.h"
#include "database/sqloperation.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

using namespace recordfixtures;

// Storing, reading back, counting and generating test records. One "project.db" for the class (opening a new
// file costs a commit per table); each test starts with empty record tables and no test triggers.
class RecordsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the private slots by name and in the order declared here: initTestCase once at
    // the start, cleanupTestCase once at the end, and init before every test function and again
    // before every data row. A slot ending in _data is not a test itself; it supplies the rows for
    // the slot of the same name without the suffix.
    void initTestCase();
    void cleanupTestCase();
    void init();

    void threeLineTestKeepsEveryFieldById();
    void pageReadGivesNewestLineFirstWithTestAndSampleData();
    void exportGroupsTestWithItsLines();
    void historyListsTestsWithFirstLineOfCardTypeTwo();
    void curveIsStoredAsLittleEndianWords();
    void missingCurveReadsAsZeros();
    void readsStopAtTheCapacityGiven();
    void selectRecordRefusesStatementWithoutTestColumns();
    void packedBatchJoinsYearMonthAndNumber_data();
    void packedBatchJoinsYearMonthAndNumber();
    void textsAreStoredExactlyAsTyped_data();
    void textsAreStoredExactlyAsTyped();
    void sampleDataUpdatesReachTheRightRow();
    void countsForHistoryAndUploadQueue();
    void filterNarrowsByIdCardNameAndTime();
    void pagesAtEveryOffsetFollowTheWholeOrder();
    void childrenTakeTheirOwnTestsIdWhenANewerTestAppears();
    void failedHeadInsertStoresNothing();
    void failedLineInsertStoresNothingOfTheTest();
    void curveCapDropsOldestCurvesButNotTheNewTest();
    void lineCapTrimKeepsTheNewestTest();
    void lineCapTrimTakesWholeTestsOnly_data();
    void lineCapTrimTakesWholeTestsOnly();
    void generatorFillsToTheLineLimitWithUnuploadableRecords();
    void generatorAddsOnlyWhatIsMissing();

private:
    // Held by pointer so that the root comes into being in initTestCase and can be destroyed at a
    // chosen moment, after the database is closed.
    std::unique_ptr<readertest::TestRoot> m_root;
};

namespace {

// Every value the line slot had, as a stored line gives it back.
void compareLine(const sqlTestRecordStruct &row, const TestRecordStruct &slot)
{
    // A failing QCOMPARE returns from this helper only. The test is marked as failed, but the
    // calling function goes on with its next statement, which is true of the other compare helpers
    // as well.
    const ::TestResult &t = slot.TestResult;
    QCOMPARE(row.ItemName, readGbkField(t.ItemName));
    QCOMPARE(row.ItemUnit, readGbkField(t.ItemUnit));
    QCOMPARE(row.JudgeResult, readGbkField(t.JudgeResult));
    QCOMPARE(row.Range, t.Range);
    QCOMPARE(row.Concentration, readGbkField(t.Concentration));
    QCOMPARE(row.NeedCaliValue, t.NeedCaliValue);
    QCOMPARE(row.ResultDensity, t.fResultDensity);
    QCOMPARE(row.ItemIndex, t.ItemIndex);
    QCOMPARE(row.bJudgeResult, t.bJudgeResult);
    QCOMPARE(row.DispIndex, t.DispIndex);
    QCOMPARE(row.BoundLvalue, t.BoundLvalue);
    QCOMPARE(row.BoundHvalue, t.BoundHvalue);
    QCOMPARE(row.NormalLvalue, t.NormalLvalue);
    QCOMPARE(row.NormalHvalue, t.NormalHvalue);
    QCOMPARE(row.Radix, t.Radix);
    // Two bytes of the extension block are checked: byte 0 must come back as 9, and the byte at
    // kResultExCaliMode must equal the slot's CaliMode, which shows that storing merges the ratio
    // type into the block and leaves byte 0 alone.
    QCOMPARE(row.ResultEx[0], uint8_t(9));
    QCOMPARE(row.ResultEx[kResultExCaliMode], t.CaliMode);
}

// The test's own columns (RetNum apart: the export puts the number of lines read there).
void compareTest(const sqlTestRecordStruct &row, const TestRecordStruct &slot, int64_t id)
{
    QCOMPARE(row.id, id);
    QCOMPARE(row.ItemID, int32_t(slot.ItemID));
    // Year 25, month 3 and number 7 packed into one integer: 25 * 65536 + 3 * 256 + 7 = 1639175.
    // This and the literal texts below are fixed expectations, so a card passed to this helper
    // must keep the fixture's values for these fields.
    QCOMPARE(row.BatchID, 25 << 16 | 3 << 8 | 7);
    QCOMPARE(row.BatchStr, QStringLiteral("B25'03"));
    QCOMPARE(row.SampleID, readGbkField(slot.SampleID));
    QCOMPARE(row.SampleName, QStringLiteral("serum"));
    QCOMPARE(row.CardName, QStringLiteral("CRP 快速"));
    QCOMPARE(row.TestTime, slot.TestTime);
    QCOMPARE(row.ItemLineNum, slot.ItemLineNum);
    for (int i = 0; i < kLinePositions; ++i) {
        QCOMPARE(row.CTPos[i], slot.CTPos[i]);
        QCOMPARE(row.CTRealPos[i], slot.CTRealPos[i]);
        QCOMPARE(row.CTValue[i], int32_t(slot.CTValue[i]));
    }
    QCOMPARE(row.Uploaded, slot.Uploaded);
    QCOMPARE(row.ChannelNum, slot.ChannelNum);
    QCOMPARE(row.CardType, slot.CardType);
    QCOMPARE(row.HatchTime, slot.HatchTime);
    QCOMPARE(row.RecordEx, slot.RecordEx);
}

void compareSampleData(const CustomerInfo &read, const CustomerInfo &stored, int64_t id)
{
    // A sample data row has two keys: idattach is its own row key and must be set once the row was
    // read, while id is the id of the test it belongs to.
    QVERIFY(read.idattach > 0);
    QCOMPARE(int64_t(read.id), id);
    QCOMPARE(read.PetName, stored.PetName);
    QCOMPARE(read.OwnerName, stored.OwnerName);
    QCOMPARE(read.Tester, stored.Tester);
    QCOMPARE(read.Weight, stored.Weight);
    QCOMPARE(read.PetType, stored.PetType);
    QCOMPARE(read.Gender, stored.Gender);
    QCOMPARE(read.Age, stored.Age);
    QCOMPARE(read.AgeUnit, stored.AgeUnit);
    QCOMPARE(read.IDNumber, stored.IDNumber);
    QCOMPARE(read.Nation, stored.Nation);
    QCOMPARE(read.Birth, stored.Birth);
    QCOMPARE(read.Address, stored.Address);
    QCOMPARE(read.SampleName, stored.SampleName);
    QCOMPARE(read.Department, stored.Department);
    QCOMPARE(read.SampleSource, stored.SampleSource);
    QCOMPARE(read.SampleAddr, stored.SampleAddr);
    QCOMPARE(read.PlaceOfOrigin, stored.PlaceOfOrigin);
    QCOMPARE(read.SampleNum, stored.SampleNum);
}

int rowsOf(const char *table)
{
    // SQL parameters can stand for values but not for table names, so the name is put into the
    // text. Callers pass literals.
    return number(QStringLiteral("select count(*) from %1").arg(QLatin1String(table)));
}

// A test with `lines` lines whose summary and upload state are given.
int64_t storeWith(const QString &sampleId, uint8_t summary, int32_t uploaded, int lines = 1)
{
    Card results = card(sampleId, lines);
    for (TestRecordStruct &slot : results) {
        // The summary travels in the PetType field of the sample data. The values are written to
        // every slot, so the outcome doesn't depend on which slot the store takes them from.
        slot.CusInfo.PetType = summary;
        slot.Uploaded = uploaded;
    }
    return store(results);
}

// Older tests with ids and sample ids 1..count, each with its head, sample data and `linesPerTest` lines, and
// `linesOfNoTest` lines without a test id, written in bulk.
void storeOlderTests(int count, int linesPerTest = 1, int linesOfNoTest = 0)
{
    // A recursive query that counts 1, 2, 3 and so on up to the bound value. It is put in front of
    // each insert below, so the first bound value is always the number of rows wanted. One
    // statement then writes tens of thousands of rows, where storing them one test at a time would
    // cost a transaction each.
    const QString numbers =
        QStringLiteral("with recursive n(value) as (select 1 union all select value + 1 from n where value < ?) ");
    QVERIFY(SqlOperation::sqlQueryExec(numbers + "insert into TestRecord(id, SampleID, Uploaded, isPositive) "
                                                 "select value, value, 0, 0 from n",
                                       {count}));
    // Integer division spreads the lines over the tests. With three lines per test, values 1 to 3
    // give id 1, values 4 to 6 give id 2, and the last value, count * 3, gives id count.
    QVERIFY(SqlOperation::sqlQueryExec(numbers + "insert into TestRecordEx(id, ItemName) "
                                                 "select (value - 1) / ? + 1, 'old' from n",
                                       {count * linesPerTest, linesPerTest}));
    QVERIFY(SqlOperation::sqlQueryExec(numbers + "insert into TestRecordAttach(id) select value from n", {count}));
    // The counting query starts from an unconditional 1 and so yields at least one row even for a
    // limit of 0. Without this check one stray line would be written when none was asked for.
    if (linesOfNoTest > 0) {
        QVERIFY(SqlOperation::sqlQueryExec(numbers + "insert into TestRecordEx(id, ItemName) select null, 'stray' "
                                                     "from n",
                                           {linesOfNoTest}));
    }
    // Confirms the starting count, because the trim tests depend on the exact distance to the cap.
    // A failure here ends the helper, not the test that called it.
    QCOMPARE(rowsOf("TestRecordEx"), count * linesPerTest + linesOfNoTest);
}

} // namespace

void RecordsTest::initTestCase()
{
    // The root has to exist before the settings are touched and the database is opened, since both
    // steps run inside the environment it sets up for the class.
    m_root = std::make_unique<readertest::TestRoot>();
    // Settings persist beyond the process that wrote them, so leftovers of an earlier run are
    // removed before openDatabase can be influenced by them.
    QSettings().clear();
    QVERIFY(SqlOperation::openDatabase());
}

void RecordsTest::cleanupTestCase()
{
    // Reverse order of the set-up: the connection is closed while the root still exists, and only
    // then is the root destroyed.
    SqlOperation::closeDatabase();
    m_root.reset();
}

void RecordsTest::init()
{
    // One explicit transaction around all the statements means one commit per test instead of one
    // for each delete and drop.
    QVERIFY(SqlOperation::sqlQueryExec("begin"));
    for (const char *table : {"TestRecord", "TestRecordEx", "TestRecordAttach", "TestRecordCurve"})
        QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("delete from %1").arg(QLatin1String(table))));
    // Triggers belong to the database schema and outlive the test that created them, also when
    // that test stops early at a failed check. Both names used in this class are dropped here, so
    // a test that adds a trigger under a new name has to extend this list.
    for (const char *trigger : {"refuse", "intrude"})
        QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("drop trigger if exists %1").arg(QLatin1String(trigger))));
    QVERIFY(SqlOperation::sqlQueryExec("commit"));
}

void RecordsTest::threeLineTestKeepsEveryFieldById()
{
    // Slots 0, 2 and 3 hold results; 1 and 4 are empty slots and are not stored.
    Card results = card(QStringLiteral("S-1"), 4);
    // Marks a slot in the middle as empty, so the store has to skip a gap and can't simply stop at
    // the first slot without a result.
    results[1].TestResult.RetValid = 0;
    const int64_t id = store(results);
    QVERIFY(id > 0);

    // One head, one curve and one sample data row per test, but one row per valid line. The counts
    // by id that follow show that the rows also carry the id that was returned, not just that they
    // exist.
    QCOMPARE(rowsOf("TestRecord"), 1);
    QCOMPARE(rowsOf("TestRecordCurve"), 1);
    QCOMPARE(rowsOf("TestRecordAttach"), 1);
    QCOMPARE(rowsOf("TestRecordEx"), 3);
    QCOMPARE(number("select count(*) from TestRecordEx where id = ?", {qlonglong(id)}), 3);
    QCOMPARE(number("select count(*) from TestRecordCurve where id = ?", {qlonglong(id)}), 1);
    QCOMPARE(number("select count(*) from TestRecordAttach where id = ?", {qlonglong(id)}), 1);
    QCOMPARE(number("select AccountID from TestRecord"), 1);
    QCOMPARE(number("select isPositive from TestRecord"), int(kSummaryPositive));
    QCOMPARE(number("select GroupID from TestRecord"), 44);
    QCOMPARE(number("select PetType from TestRecordAttach"), int(kSummaryPositive));
    QCOMPARE(number("select SampleNum from TestRecordAttach"), 44);
    // The caller's results carry the ratio type in their extension block too.
    QCOMPARE(results[2].TestResult.ResultEx[kResultExCaliMode], uint8_t(5));

    sqlTestRecordStruct rows[kResultsPerCard];
    // Starts at an impossible value, so a read that forgets to set the count can't pass by
    // accident.
    int count = -1;
    QVERIFY(SqlOperation::selectRecordLines(id, rows, kResultsPerCard, count));
    QCOMPARE(count, 3);
    // Maps the position of a row that was read to the slot it came from. The lines come back in
    // slot order without the gap: row 1 is slot 2 and row 2 is slot 3.
    const int storedSlots[] = {0, 2, 3};
    for (int i = 0; i < count; ++i) {
        // RetNum is the value the caller had in the first slot and is not recounted from the three
        // lines stored. The export read differs here, which is why compareTest leaves this field
        // out.
        QCOMPARE(rows[i].RetNum, results[0].RetNum);
        compareLine(rows[i], results[std::size_t(storedSlots[i])]);
        compareTest(rows[i], results[0], id);
        compareSampleData(rows[i].CusInfo, results[0].CusInfo, id);
    }

    sqlTestRecordStruct newest[kResultsPerCard];
    QVERIFY(SqlOperation::selectNewestRecordLines(newest, kResultsPerCard, count));
    QCOMPARE(count, 3);
    // With a single test stored, the newest test and the test read by id are the same, so both
    // reads must begin with the same line row.
    QCOMPARE(newest[0].idex, rows[0].idex);
}

void RecordsTest::pageReadGivesNewestLineFirstWithTestAndSampleData()
{
    // An older test is stored first, so that the id filter has something to exclude and the
    // unfiltered read further down has something to reach.
    Card older = card(QStringLiteral("old"), 2);
    QVERIFY(store(older) > 0);
    Card results = card(QStringLiteral("S-2"), 3);
    const int64_t id = store(results);

    sqlTestRecordStruct rows[kResultsPerCard];
    int count = 0;
    QVERIFY(SqlOperation::selectRecordPage(0, 5, RecordFilter::forRecord(id), rows, kResultsPerCard, count));
    QCOMPARE(count, 3);
    for (int i = 0; i < count; ++i) {
        // The page order is the reverse of the slot order: row 0 is slot 2, row 1 is slot 1 and
        // row 2 is slot 0. The head and sample data are repeated in every row.
        compareLine(rows[i], results[std::size_t(2 - i)]);
        compareTest(rows[i], results[0], id);
        compareSampleData(rows[i].CusInfo, results[0].CusInfo, id);
    }

    // Without a filter the list runs over every line, newest test first; the n-th line alone at offset n.
    QVERIFY(SqlOperation::selectRecordPage(3, 1, RecordFilter(), rows, kResultsPerCard, count));
    QCOMPARE(count, 1);
    QCOMPARE(rows[0].SampleID, QStringLiteral("old"));
    QCOMPARE(rows[0].ItemName, QStringLiteral("T1"));
}

void RecordsTest::exportGroupsTestWithItsLines()
{
    Card first = card(QStringLiteral("E-1"), 1);
    const int64_t firstId = store(first);
    Card second = card(QStringLiteral("E-2"), 2);
    const int64_t secondId = store(second);

    sqlTestRecordStruct groups[4][kResultsPerCard];
    // A marker in the second element of the second group. That group will receive a one-line test,
    // so the marker shows whether elements beyond a test's own lines are written.
    groups[1][1].ItemName = QStringLiteral("untouched");
    int count = 0;
    // The offset and the limit count tests here, not lines. The limit of 100 is larger than the
    // array, and the capacity of 4 is what bounds the writes.
    QVERIFY(SqlOperation::selectExportRecord_pemzo(0, 100, RecordFilter(), groups, 4, count));
    QCOMPARE(count, 2);

    // Newest first: the two-line test, its test fields, sample data and first line in element 0.
    compareTest(groups[0][0], second[0], secondId);
    // In an export RetNum is the number of lines actually read for the test, which is why it is
    // checked apart from compareTest.
    QCOMPARE(groups[0][0].RetNum, uint8_t(2));
    compareSampleData(groups[0][0].CusInfo, second[0].CusInfo, secondId);
    compareLine(groups[0][0], second[0]);
    compareLine(groups[0][1], second[1]);
    QCOMPARE(groups[0][1].id, secondId);
    QCOMPARE(groups[0][1].SampleID, QString()); // further elements hold the line only

    QCOMPARE(groups[1][0].id, firstId);
    QCOMPARE(groups[1][0].RetNum, uint8_t(1));
    QCOMPARE(groups[1][1].ItemName, QStringLiteral("untouched"));

    // The host link's request for one test by id.
    QVERIFY(SqlOperation::selectExportRecord_pemzo(0, 1, RecordFilter::forRecord(firstId), groups, 4, count));
    QCOMPARE(count, 1);
    QCOMPARE(groups[0][0].SampleID, QStringLiteral("E-1"));
    // An id that matches no test is not an error: the call succeeds and reports a count of 0.
    QVERIFY(SqlOperation::selectExportRecord_pemzo(0, 1, RecordFilter::forRecord(-7), groups, 4, count));
    QCOMPARE(count, 0);
}

void RecordsTest::historyListsTestsWithFirstLineOfCardTypeTwo()
{
    Card qualitative = card(QStringLiteral("H-1"), 2);
    const int64_t firstId = store(qualitative);
    Card quantitative = card(QStringLiteral("H-2"), 2);
    // Only the second test gets card type 2. The two tests are otherwise built alike, so the card
    // type alone decides whether the history row carries a line.
    for (TestRecordStruct &slot : quantitative)
        slot.CardType = 2;
    const int64_t secondId = store(quantitative);

    sqlTestRecordStruct rows[20];
    int count = 0;
    QVERIFY(SqlOperation::selectRecord_pemzo(0, 6, rows, 20, count));
    QCOMPARE(count, 2);
    compareTest(rows[0], quantitative[0], secondId);
    compareSampleData(rows[0].CusInfo, quantitative[0].CusInfo, secondId);
    compareLine(rows[0], quantitative[0]);
    // The history has one row per test, whatever the card type. For the other card type the head
    // is still complete, while the line part stays at its defaults, an empty item name and a line
    // key of 0.
    compareTest(rows[1], qualitative[0], firstId);
    QCOMPARE(rows[1].ItemName, QString());
    QCOMPARE(rows[1].idex, int64_t(0));

    // The offset counts tests: skipping one leaves only the older test, and it is written to the
    // start of the array.
    QVERIFY(SqlOperation::selectRecord_pemzo(1, 6, rows, 20, count));
    QCOMPARE(count, 1);
    QCOMPARE(rows[0].id, firstId);
}

void RecordsTest::curveIsStoredAsLittleEndianWords()
{
    Card results = card(QStringLiteral("C-1"), 1);
    Curve curve;
    fillCurve(curve, 7);
    // The four bytes of this value all differ, so any wrong byte order shows up in the blob. The
    // -2 in the next point does the same for the sign: it must become fe ff ff ff.
    curve[0] = 0x01020304;
    curve[1] = -2;
    int64_t id = 0;
    QVERIFY(SqlOperation::addTestRecord(results.data(), kResultsPerCard, 1, curve, id));

    QSqlQuery query(SqlOperation::database());
    QVERIFY(query.exec("select points from TestRecordCurve") && query.next());
    const QByteArray blob = query.value(0).toByteArray();
    // 350 points of 4 bytes each give 1400 bytes. The last point, index 349, starts at byte 4 *
    // 349 = 1396.
    QCOMPARE(blob.size(), 1400);
    QCOMPARE(blob.left(8), QByteArray::fromHex("04030201feffffff"));
    QCOMPARE(readI32le(blob, 4 * 349), curve[349]);

    Curve read;
    // Filled with a value other than the stored points, so that the comparison can only succeed if
    // the read writes the whole array.
    std::fill(std::begin(read), std::end(read), 99);
    QVERIFY(SqlOperation::selectRecordCurve(id, read));
    QVERIFY(std::equal(std::begin(read), std::end(read), std::begin(curve)));
}

void RecordsTest::missingCurveReadsAsZeros()
{
    Curve read;
    std::fill(std::begin(read), std::end(read), 99);
    // No curve for the id gives false, but the array is still cleared. A caller that ignores the
    // result sees zeros and not the points of the curve it showed before.
    QVERIFY(!SqlOperation::selectRecordCurve(5, read));
    QVERIFY(std::all_of(std::begin(read), std::end(read), [](int32_t v) { return v == 0; }));

    // A short blob fills what it holds; a long one is cut at the curve's end.
    QVERIFY(SqlOperation::sqlQueryExec("insert into TestRecordCurve(id, points) values(1, ?)",
                                       {QByteArray::fromHex("0100000002000000ff")}));
    // 2000 bytes would be 500 points, but the array has 350. Every byte is 1, so the last point
    // that fits reads as 0x01010101.
    QByteArray longBlob(2000, '\x01');
    QVERIFY(SqlOperation::sqlQueryExec("insert into TestRecordCurve(id, points) values(2, ?)", {longBlob}));
    QVERIFY(SqlOperation::selectRecordCurve(1, read));
    QCOMPARE(read[0], 1);
    QCOMPARE(read[1], 2);
    QCOMPARE(read[2], 0);
    QVERIFY(SqlOperation::selectRecordCurve(2, read));
    QCOMPARE(read[349], 0x01010101);
}

void RecordsTest::readsStopAtTheCapacityGiven()
{
    Card results = card(QStringLiteral("K-1"), 3);
    const int64_t id = store(results);
    sqlTestRecordStruct rows[3];
    // The array has one element more than the capacity passed below. Three lines match and the
    // page allows five, so a read that ignored the capacity would overwrite this marker.
    rows[2].ItemName = QStringLiteral("sentinel");
    int count = 0;
    QVERIFY(SqlOperation::selectRecordPage(0, 5, RecordFilter(), rows, 2, count));
    QCOMPARE(count, 2);
    QCOMPARE(rows[2].ItemName, QStringLiteral("sentinel"));
    // The general read takes any statement that delivers the columns of both tables, and it
    // observes the capacity in the same way: three rows match, one is returned.
    QVERIFY(SqlOperation::selectRecord(
        "select * from TestRecordEx rdex left outer join TestRecord rd on rd.id=rdex.id where rd.id=?", {qlonglong(id)},
        rows, 1, count));
    QCOMPARE(count, 1);
    // Without an array to write to the call fails, and it resets the count, so a caller looping up
    // to count does nothing.
    QVERIFY(!SqlOperation::selectRecordLines(id, nullptr, 5, count));
    QCOMPARE(count, 0);
}

void RecordsTest::selectRecordRefusesStatementWithoutTestColumns()
{
    Card results = card(QStringLiteral("R-1"), 1);
    // A line is stored first so that the statement does have a row to return. The refusal then
    // comes from the missing columns and not from an empty result.
    QVERIFY(store(results) > 0);
    sqlTestRecordStruct rows[kResultsPerCard];
    int count = 0;
    // The announced warning is also required: Qt Test fails the test if no message matching the
    // pattern arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("select history:.*"));
    QVERIFY(!SqlOperation::selectRecord("select * from TestRecordEx", {}, rows, kResultsPerCard, count));
    QCOMPARE(count, 0);
}

void RecordsTest::packedBatchJoinsYearMonthAndNumber_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("packed");
    // 25 * 65536 = 1638400, 3 * 256 = 768, and 7 more make 1639175. The plain number is given here
    // so that this row doesn't repeat the shift formula it checks.
    QTest::newRow("year 25, month 3, number 7") << 25 << 3 << 7 << 1639175;
    QTest::newRow("number only") << 0 << 0 << 1 << 1;
    // The year and the number fill their bytes completely, so a part that spilled into its
    // neighbour would change the result.
    QTest::newRow("largest bytes") << 255 << 12 << 255 << (255 << 16 | 12 << 8 | 255);
}

void RecordsTest::packedBatchJoinsYearMonthAndNumber()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, number);
    QFETCH(int, packed);
    Card results = card(QStringLiteral("P"), 1);
    results[0].BatchYear = uint8_t(year);
    results[0].BatchMonth = uint8_t(month);
    results[0].BatchID = number;
    const int64_t id = store(results);
    // The local variable number hides the fixture function of the same name, so the function has
    // to be called with its namespace.
    QCOMPARE(recordfixtures::number("select BatchID from TestRecord where id = ?", {qlonglong(id)}), packed);
}

void RecordsTest::textsAreStoredExactlyAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    // Would come back as "7" if the text were turned into a number anywhere on the way.
    QTest::newRow("leading zeros") << QStringLiteral("007");
    QTest::newRow("letters and dash") << QStringLiteral("A-0012");
    // An apostrophe ends a string literal in SQL. This row and the next one only survive if texts
    // are bound as values and not pasted into the statement.
    QTest::newRow("apostrophe") << QStringLiteral("O'Brien");
    QTest::newRow("statement text") << QStringLiteral("'); drop table x--");
    QTest::newRow("chinese") << QStringLiteral("样本一");
}

void RecordsTest::textsAreStoredExactlyAsTyped()
{
    QFETCH(QString, typed);
    // As the sample id and card name of a new test, as a searched card name and a changed sample id.
    Card results = card(typed, 1);
    QStringToUtf8(typed, results[0].CardName);
    const int64_t id = store(results);
    QVERIFY(id > 0);
    sqlTestRecordStruct row;
    int count = 0;
    QVERIFY(SqlOperation::selectRecordLines(id, &row, 1, count));
    QCOMPARE(count, 1);
    QCOMPARE(row.SampleID, typed);
    QCOMPARE(row.CardName, typed);
    RecordFilter byName;
    // Two names, so the filter has to treat the list as alternatives. Only one test is stored at
    // this point, hence the count of 1.
    byName.cardNames = QStringList{QStringLiteral("other"), typed};
    QVERIFY(SqlOperation::getRecordCount(count, byName));
    QCOMPARE(count, 1);

    Card placeholder = card(QStringLiteral("placeholder"), 1);
    const int64_t other = store(placeholder);
    QVERIFY(SqlOperation::updateRecordSampleID(typed, other));
    QVERIFY(SqlOperation::selectRecordLines(other, &row, 1, count));
    QCOMPARE(row.SampleID, typed);
    // SQLite decides the storage type per value, and a text of digits can end up as an integer in
    // a column with numeric affinity. The typeof check makes sure that the update path stores text
    // too.
    QCOMPARE(number("select count(*) from TestRecord where id = ? and typeof(SampleID) = 'text'", {qlonglong(other)}),
             1);
    // Both tests now carry the same sample id, which sets up the next step: the update by sample
    // id has to choose between them.
    QCOMPARE(number("select count(*) from TestRecord where SampleID = ?", {typed}), 2);

    // The sample data of the newest test with that sample id takes the typed owner.
    CustomerInfo info;
    info.OwnerName = typed;
    info.IDNumber = typed + QStringLiteral("'");
    QVERIFY(SqlOperation::updateRecordAttachBySampleID(typed, info));
    CustomerInfo read;
    QVERIFY(SqlOperation::selectRecordCusInfo(other, read));
    QCOMPARE(read.OwnerName, typed);
    QCOMPARE(read.IDNumber, typed + QStringLiteral("'"));
    // The older test with the same sample id keeps the owner it was stored with, so the update
    // reached one row and not both.
    QVERIFY(SqlOperation::selectRecordCusInfo(id, read));
    QCOMPARE(read.OwnerName, QStringLiteral("O'Neil"));
}

void RecordsTest::sampleDataUpdatesReachTheRightRow()
{
    Card results = card(QStringLiteral("same"), 1);
    const int64_t older = store(results);
    // The same card stored twice gives two tests with equal sample ids, which differ only in their
    // own keys.
    const int64_t newer = store(results);
    CustomerInfo info;
    info.OwnerName = QStringLiteral("new owner");
    info.IDNumber = QStringLiteral("ID-9");
    QVERIFY(SqlOperation::updateRecordAttachBySampleID(QStringLiteral("same"), info));
    // A sample id that no test has is accepted: the call succeeds and changes nothing.
    QVERIFY(SqlOperation::updateRecordAttachBySampleID(QStringLiteral("nobody"), info));
    CustomerInfo read;
    QVERIFY(SqlOperation::selectRecordCusInfo(newer, read));
    QCOMPARE(read.OwnerName, QStringLiteral("new owner"));
    // PetName was left empty in info, and the stored name is still there afterwards, so this
    // update doesn't blank it.
    QCOMPARE(read.PetName, QStringLiteral("Bella"));
    QVERIFY(SqlOperation::selectRecordCusInfo(older, read));
    QCOMPARE(read.OwnerName, QStringLiteral("O'Neil"));

    // The sample-editing screen replaces the row it read back.
    read.Nation = QStringLiteral("Rejected");
    read.Age = 9;
    // The row to replace is known from the keys that the read before put into the structure, so
    // this call needs a CustomerInfo that came from the database. The row count further down shows
    // that the row is replaced and no third one is added.
    QVERIFY(SqlOperation::updateRecordAttach(read));
    CustomerInfo again;
    QVERIFY(SqlOperation::selectRecordCusInfo(older, again));
    compareSampleData(again, read, older);
    QCOMPARE(rowsOf("TestRecordAttach"), 2);

    // A test without sample data reads back what the caller held.
    CustomerInfo held;
    held.PetName = QStringLiteral("held");
    // Having no sample data counts as success, and the structure is left as it was. A caller that
    // must tell the two cases apart can't do so from the return value.
    QVERIFY(SqlOperation::selectRecordCusInfo(-1, held));
    QCOMPARE(held.PetName, QStringLiteral("held"));
}

void RecordsTest::countsForHistoryAndUploadQueue()
{
    int count = -1;
    int id = -1;
    // On an empty table both queries succeed with 0, which stands for "no test". The -1 before the
    // call proves that the value is really written.
    QVERIFY(SqlOperation::getMaxRecordID(id));
    QCOMPARE(id, 0);
    QVERIFY(SqlOperation::getOneNotUploadedRecordId(id));
    QCOMPARE(id, 0);

    // The first test gets two lines so that the number of lines and the number of tests differ: 2
    // + 1 + 1 + 1 + 1 = 6 lines for 5 tests.
    const int64_t waiting = storeWith("w1", kSummaryNegative, SqlOperation::kUploadWaiting, 2);
    storeWith("w2", kSummaryPositive, SqlOperation::kUploadWaiting);
    storeWith("invalid", kSummaryInvalid, SqlOperation::kUploadWaiting);
    storeWith("uploaded", kSummaryWeakPositive, 201);
    const int64_t held = storeWith("held", kSummaryPositive, SqlOperation::kUploadHeldBack);

    QVERIFY(SqlOperation::getRecordCount(count));
    QCOMPARE(count, 5);
    QVERIFY(SqlOperation::getRecordCount_pemzo(count));
    QCOMPARE(count, 4);
    // Only w1 and w2 count as waiting. The invalid test is left out because of its summary,
    // although its upload state is waiting, and the other two because of their state.
    QVERIFY(SqlOperation::getNotUploadedRecordCount(count));
    QCOMPARE(count, 2);
    QVERIFY(SqlOperation::getRecordExCount(count));
    QCOMPARE(count, 6);
    QVERIFY(SqlOperation::getMaxRecordID(id));
    QCOMPARE(id, int(held));
    QVERIFY(SqlOperation::getOneNotUploadedRecordId(id));
    // Tests stored one after the other get consecutive ids, so the id of w2 is that of w1 plus 1.
    QCOMPARE(id, int(waiting) + 1); // the newest waiting test that is not invalid

    QVERIFY(SqlOperation::updateRecordUploaded(waiting + 1, 201));
    QVERIFY(SqlOperation::updateRecordUploaded(waiting, 201));
    QVERIFY(SqlOperation::getOneNotUploadedRecordId(id));
    QCOMPARE(id, 0); // only the held test and the invalid one are left
    int state = 0;
    QVERIFY(SqlOperation::selectRecrodState("select Uploaded from TestRecord where id=?", {qlonglong(waiting)}, state));
    QCOMPARE(state, 201);
    // When no row matches, the call returns false and leaves the output alone, so the value of the
    // previous query is still there.
    QVERIFY(!SqlOperation::selectRecrodState("select Uploaded from TestRecord where id=?", {-1}, state));
    QCOMPARE(state, 201);
}

void RecordsTest::filterNarrowsByIdCardNameAndTime()
{
    Card a = card(QStringLiteral("F-1"), 2);
    QStringToUtf8(QStringLiteral("A"), a[0].CardName);
    // The card name and the time are set in slot 0 only, because the head of a test is taken from
    // its first slot.
    a[0].TestTime = QStringLiteral("2025-11-01 00:00:00");
    const int64_t idA = store(a);
    Card b = card(QStringLiteral("F-2"), 3);
    QStringToUtf8(QStringLiteral("B"), b[0].CardName);
    // The first two tests lie exactly on the two ends of the November range, and the third starts
    // one second after it. The counts below therefore prove that both ends are inclusive.
    b[0].TestTime = QStringLiteral("2025-11-30 23:59:59");
    store(b);
    Card c = card(QStringLiteral("F-3"), 1);
    QStringToUtf8(QStringLiteral("A"), c[0].CardName);
    c[0].TestTime = QStringLiteral("2025-12-01 00:00:00");
    store(c);

    RecordFilter november;
    november.testTimeFrom = QDateTime(QDate(2025, 11, 1), QTime(0, 0, 0));
    november.testTimeTo = QDateTime(QDate(2025, 11, 30), QTime(23, 59, 59));
    RecordFilter namesInNovember = november;
    namesInNovember.cardNames = QStringList{QStringLiteral("A")};

    int count = 0;
    QVERIFY(SqlOperation::getRecordCount(count, november));
    QCOMPARE(count, 2);
    QVERIFY(SqlOperation::getRecordExCount(count, november));
    QCOMPARE(count, 5);
    // Name and time must both match: the third test also has the name A but falls in December, so
    // one test remains.
    QVERIFY(SqlOperation::getRecordCount(count, namesInNovember));
    QCOMPARE(count, 1);
    QVERIFY(SqlOperation::getRecordExCount(count, RecordFilter::forRecord(idA)));
    QCOMPARE(count, 2);
    // An id of 0 is a filter that matches nothing. It must not be taken for "no filter", which
    // would count all three tests.
    QVERIFY(SqlOperation::getRecordCount(count, RecordFilter::forRecord(0)));
    QCOMPARE(count, 0);

    sqlTestRecordStruct rows[kResultsPerCard];
    QVERIFY(SqlOperation::selectRecordPage(0, 5, namesInNovember, rows, kResultsPerCard, count));
    QCOMPARE(count, 2);
    QCOMPARE(rows[0].id, idA);
}

// Every page of every reader is the matching slice of one statement that orders all the rows, with and without a
// filter, past a gap left by a removed test and past a line without a test.
void RecordsTest::pagesAtEveryOffsetFollowTheWholeOrder()
{
    for (int i = 0; i < 9; ++i) {
        // The number of lines runs 1, 2, 3, 1, 2, 3 and so on, so page borders fall at changing
        // places within the tests. The names alternate, with A on p1, p3, p5 and p7.
        Card c = card(QStringLiteral("p%1").arg(i), 1 + i % 3);
        QStringToUtf8(i % 2 ? QStringLiteral("A") : QStringLiteral("B"), c[0].CardName);
        QVERIFY(store(c) > 0);
    }
    QVERIFY(SqlOperation::sqlQueryExec("delete from TestRecord where SampleID = 'p4'"));
    QVERIFY(SqlOperation::sqlQueryExec("delete from TestRecordEx where id in (select id from TestRecordEx "
                                       "where id not in (select id from TestRecord) limit 1)"));
    RecordFilter onlyA;
    onlyA.cardNames = QStringList{QStringLiteral("A")};

    const auto column = [](const QString &statement) {
        QStringList values;
        QSqlQuery query(SqlOperation::database());
        // An error is returned as a single text entry, so a broken statement can't pass for an
        // empty result.
        if (!query.exec(statement))
            return QStringList{query.lastError().text()};
        while (query.next())
            values << query.value(0).toString();
        return values;
    };
    // The reference order is written out by hand and independently of the paging code. "where 1"
    // is always true and lets a condition be appended, or nothing at all.
    const QString lineOrder = "from TestRecordEx rdex left outer join TestRecord rd on rdex.id=rd.id where 1 %1 "
                              "order by rdex.id desc, rdex.idex desc";
    const QString testOrder = "from TestRecord where 1 %1 order by id desc";
    for (const RecordFilter &filter : {RecordFilter(), onlyA}) {
        const QString condition = filter.isEmpty() ? QString() : QStringLiteral("and CardName = 'A'");
        const QStringList lines = column("select rdex.idex " + lineOrder.arg(condition));
        const QStringList tests = column("select id " + testOrder.arg(condition));
        const QStringList allTests = column("select id " + testOrder.arg(QString()));
        // Guards against an empty comparison. The filtered case is the smaller one: four tests
        // with 2 + 1 + 3 + 2 = 8 lines, still enough for more than one page of lines.
        QVERIFY(lines.size() > 6 && tests.size() > 3);
        constexpr int kPage = 4;
        // The last offset is one past the last line, where a read must succeed with no rows. There
        // are fewer tests than lines, so the two test readers are also asked for several offsets
        // beyond their end; mid() gives an empty list in those cases too.
        for (int offset = 0; offset <= lines.size(); ++offset) {
            sqlTestRecordStruct rows[kPage];
            int count = -1;
            QVERIFY(SqlOperation::selectRecordPage(offset, kPage, filter, rows, kPage, count));
            QStringList read;
            for (int i = 0; i < count; ++i)
                read << QString::number(rows[i].idex);
            QCOMPARE(read, lines.mid(offset, kPage));

            sqlTestRecordStruct groups[kPage][kResultsPerCard];
            QVERIFY(SqlOperation::selectExportRecord_pemzo(offset, kPage, filter, groups, kPage, count));
            read.clear();
            for (int i = 0; i < count; ++i)
                read << QString::number(groups[i][0].id);
            QCOMPARE(read, tests.mid(offset, kPage));

            // The history read takes no filter, so its pages are compared with the order of all
            // tests in both rounds.
            QVERIFY(SqlOperation::selectRecord_pemzo(offset, kPage, rows, kPage, count));
            read.clear();
            for (int i = 0; i < count; ++i)
                read << QString::number(rows[i].id);
            QCOMPARE(read, allTests.mid(offset, kPage));
        }
    }
}

void RecordsTest::childrenTakeTheirOwnTestsIdWhenANewerTestAppears()
{
    // Another test's row appears right after this test's row, before its children: "the newest test" is then
    // the other one.
    QVERIFY(SqlOperation::sqlQueryExec("create trigger intrude after insert on TestRecord when new.SampleID = 'mine' "
                                       "begin insert into TestRecord(SampleID) values('other'); end"));
    Card results = card(QStringLiteral("mine"), 2);
    const int64_t id = store(results);
    QVERIFY(id > 0);
    QCOMPARE(number("select SampleID = 'mine' from TestRecord where id = ?", {qlonglong(id)}), 1);
    // The intruding row really is the one with the highest id. Code that looked up the largest id
    // after the insert would have attached the children to it.
    QCOMPARE(number("select max(id) from TestRecord"), int(id) + 1);
    QCOMPARE(number("select count(*) from TestRecordEx where id = ?", {qlonglong(id)}), 2);
    QCOMPARE(number("select count(*) from TestRecordCurve where id = ?", {qlonglong(id)}), 1);
    QCOMPARE(number("select count(*) from TestRecordAttach where id = ?", {qlonglong(id)}), 1);
    // Two lines, one curve and one sample data row make 4, so no child row hangs on the other
    // test.
    QCOMPARE(rowsOf("TestRecordEx") + rowsOf("TestRecordCurve") + rowsOf("TestRecordAttach"), 4);
}

void RecordsTest::failedHeadInsertStoresNothing()
{
    Card before = card(QStringLiteral("kept"), 1);
    QVERIFY(store(before) > 0);
    // The condition limits the refusal to one sample id, so tests with other sample ids can be
    // stored while the trigger is in place.
    QVERIFY(SqlOperation::sqlQueryExec("create trigger refuse before insert on TestRecord "
                                       "when new.SampleID = 'refused' begin select raise(abort, 'refused'); end"));

    Card results = card(QStringLiteral("refused"), 3);
    Curve curve;
    fillCurve(curve, 1);
    // A value no test can have. It must still be there after the failed call, because the id is
    // only handed out for a test that was stored.
    int64_t id = -5;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("insert into TestRecord: .*refused.*"));
    QVERIFY(!SqlOperation::addTestRecord(results.data(), kResultsPerCard, 1, curve, id));
    QCOMPARE(id, -5);
    QCOMPARE(rowsOf("TestRecord"), 1);
    QCOMPARE(rowsOf("TestRecordEx"), 1);
    QCOMPARE(rowsOf("TestRecordCurve"), 1);
    QCOMPARE(rowsOf("TestRecordAttach"), 1);

    // No valid slot: nothing to store.
    Card empty = card(QStringLiteral("none"), 0);
    QTest::ignoreMessage(QtWarningMsg, "addTestRecord: no valid result line");
    QCOMPARE(store(empty), -1);
    QCOMPARE(rowsOf("TestRecord"), 1);
    // The connection is left out of any transaction: the next test stores.
    QVERIFY(store(before) > 0);
}

void RecordsTest::failedLineInsertStoresNothingOfTheTest()
{
    // T2 is the third slot. The head and the lines T0 and T1 are accepted before the refusal, so
    // this checks that work already done is undone, and not merely that the failing row is
    // missing.
    QVERIFY(SqlOperation::sqlQueryExec("create trigger refuse before insert on TestRecordEx "
                                       "when new.ItemName = 'T2' begin select raise(abort, 'refused'); end"));
    Card results = card(QStringLiteral("L"), 3);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("insert into TestRecordEx: .*"));
    QCOMPARE(store(results), -1);
    for (const char *table : {"TestRecord", "TestRecordEx", "TestRecordCurve", "TestRecordAttach"})
        QCOMPARE(rowsOf(table), 0);
}

void RecordsTest::curveCapDropsOldestCurvesButNotTheNewTest()
{
    // Curves of older tests, ids apart from the new ones.
    constexpr int kOlder = 1000000;
    QVERIFY(SqlOperation::sqlQueryExec("begin"));
    for (int i = 1; i <= SqlOperation::kMaxRecordCurves - 1; ++i)
        QVERIFY(SqlOperation::sqlQueryExec("insert into TestRecordCurve(id, points) values(?, x'00')", {kOlder + i}));
    QVERIFY(SqlOperation::sqlQueryExec("commit"));

    // One below the cap: no trim.
    Card results = card(QStringLiteral("cap"), 1);
    const int64_t first = store(results);
    QVERIFY(first > 0);
    QCOMPARE(rowsOf("TestRecordCurve"), SqlOperation::kMaxRecordCurves);

    // At the cap: the 100 oldest go, the new test keeps its curve.
    const int64_t second = store(results);
    // 1000 curves minus the 100 oldest plus the new one make 901. The ones removed have larger
    // test ids than the curve of the first test, which stays: age goes by the order of storing,
    // not by the test id.
    QCOMPARE(rowsOf("TestRecordCurve"), 901);
    QCOMPARE(number("select count(*) from TestRecordCurve where id between ? and ?", {kOlder + 1, kOlder + 100}), 0);
    QCOMPARE(number("select min(id) from TestRecordCurve where id > ?", {kOlder}), kOlder + 101);
    QCOMPARE(number("select count(*) from TestRecordCurve where id in (?, ?)", {qlonglong(first), qlonglong(second)}),
             2);
    Curve read;
    QVERIFY(SqlOperation::selectRecordCurve(second, read));
    QCOMPARE(read[0], 5 - 100000);
    // Tests keep their lines and sample data without a curve.
    QCOMPARE(rowsOf("TestRecordEx"), 2);
}

void RecordsTest::lineCapTrimKeepsTheNewestTest()
{
    // One line per test makes ids, tests and lines run in step: the n-th oldest line belongs to
    // test n.
    storeOlderTests(SqlOperation::kMaxRecordLines - 1);
    Card one = card(QStringLiteral("below cap"), 1);
    const int64_t belowCap = store(one);
    QCOMPARE(rowsOf("TestRecordEx"), SqlOperation::kMaxRecordLines); // 39999 stored: no trim

    // At the cap the first line's storing trims: 4000 oldest lines and their tests go, the new test stays whole.
    Card three = card(QStringLiteral("newest"), 3);
    const int64_t newest = store(three);
    QVERIFY(newest > belowCap);
    // 40000 - 4000 = 36000 lines remain. The new test adds three lines but only one head, hence
    // the different additions below. The trim happens once, not again for the second and third
    // line.
    const int left = SqlOperation::kMaxRecordLines - SqlOperation::kRecordLinesTrim;
    QCOMPARE(rowsOf("TestRecordEx"), left + 3);
    QCOMPARE(rowsOf("TestRecord"), left + 1);
    QCOMPARE(rowsOf("TestRecordAttach"), left + 1);
    QCOMPARE(number("select min(id) from TestRecord"), SqlOperation::kRecordLinesTrim + 1);
    sqlTestRecordStruct rows[kResultsPerCard];
    int count = 0;
    QVERIFY(SqlOperation::selectRecordLines(newest, rows, kResultsPerCard, count));
    QCOMPARE(count, 3);
    QCOMPARE(rows[0].SampleID, QStringLiteral("newest"));
    QCOMPARE(number("select count(*) from TestRecordCurve where id = ?", {qlonglong(newest)}), 1);
    QCOMPARE(number("select count(*) from TestRecordAttach where id = ?", {qlonglong(newest)}), 1);
    QCOMPARE(number("select count(*) from TestRecord where id = ?", {qlonglong(belowCap)}), 1);
}

void RecordsTest::lineCapTrimTakesWholeTestsOnly_data()
{
    QTest::addColumn<int>("tests");
    QTest::addColumn<int>("linesPerTest");
    QTest::addColumn<int>("linesOfNoTest");
    QTest::addColumn<int>("deleted");   // lines the trim takes
    QTest::addColumn<int>("firstKept"); // the oldest test left

    // 1333 tests hold 3999 lines: the 1334th goes whole, not two of its three lines.
    QTest::newRow("three-line tests") << 13334 << 3 << 0 << 4002 << 1335;
    // 13333 * 3 + 2 = 40001 lines. The two lines without a test and the 3999 lines of tests 1 to
    // 1333 make 4001, which is enough, so test 1334 stays.
    QTest::newRow("lines of no test go first") << 13333 << 3 << 2 << 4001 << 1334;
    // 1000 tests of four lines make exactly 4000, and no further test may be taken.
    QTest::newRow("tests meet the trim exactly") << 10000 << 4 << 0 << 4000 << 1001;
}

// At the cap whole tests go, oldest first, until at least 4000 lines are gone; every test left keeps all of its
// lines. A store that fails at the cap leaves the trim undone.
void RecordsTest::lineCapTrimTakesWholeTestsOnly()
{
    QFETCH(int, tests);
    QFETCH(int, linesPerTest);
    QFETCH(int, linesOfNoTest);
    QFETCH(int, deleted);
    QFETCH(int, firstKept);
    storeOlderTests(tests, linesPerTest, linesOfNoTest);
    const int before = tests * linesPerTest + linesOfNoTest;
    QVERIFY(before >= SqlOperation::kMaxRecordLines);

    // The first line, T0, sets off the trim and is stored; the third line is then refused. The
    // trim belongs to the same transaction as the new test, so the old rows have to be back after
    // the failure.
    QVERIFY(SqlOperation::sqlQueryExec("create trigger refuse before insert on TestRecordEx "
                                       "when new.ItemName = 'T2' begin select raise(abort, 'refused'); end"));
    Card refused = card(QStringLiteral("refused"), 3);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("insert into TestRecordEx: .*"));
    QCOMPARE(store(refused), -1);
    QCOMPARE(rowsOf("TestRecordEx"), before);
    QCOMPARE(rowsOf("TestRecord"), tests);
    // Without this the next store would fail as well, since it also has a line named T2.
    QVERIFY(SqlOperation::sqlQueryExec("drop trigger refuse"));

    Card three = card(QStringLiteral("newest"), 3);
    const int64_t newest = store(three);
    QVERIFY(newest > tests);
    QCOMPARE(rowsOf("TestRecordEx"), before - deleted + 3);
    QCOMPARE(number("select min(id) from TestRecord"), firstKept);
    // Tests firstKept to tests remain, which is tests - firstKept + 1, and the new one is added.
    // For the first data row: 13334 - 1335 + 2 = 12001.
    QCOMPARE(rowsOf("TestRecord"), tests - firstKept + 2);
    QCOMPARE(rowsOf("TestRecordAttach"), tests - firstKept + 2);
    QCOMPARE(number("select count(*) from TestRecordEx where id is null"), 0);
    // Looks for an older test whose number of lines has changed. The new test is left out because
    // it always has three lines, whatever the data row says.
    QCOMPARE(number("select count(*) from (select id from TestRecordEx where id <> ? group by id having count(*) <> ?)",
                    {qlonglong(newest), linesPerTest}),
             0);
    QCOMPARE(number("select count(*) from TestRecordEx where id = ?", {qlonglong(newest)}), 3);
}

void RecordsTest::generatorFillsToTheLineLimitWithUnuploadableRecords()
{
    // The call without arguments takes its sample data from the current record of the selected
    // card, so index 2 is filled and selected here. The checks for 'current' and O'Neil below show
    // that this slot was used.
    g_DataEngine.data_CurMulCardTest = 2;
    g_CurRecordInfo[2][0].CusInfo = resultSlot(QStringLiteral("current"), 0).CusInfo;

    QElapsedTimer timer;
    timer.start();
    QVERIFY(SqlOperation::addRecordSimulative());
    qInfo() << "generated" << SqlOperation::kMaxRecordLines << "records in" << timer.elapsed() << "ms";

    const int all = SqlOperation::kMaxRecordLines;
    QCOMPARE(rowsOf("TestRecordEx"), all);
    // Each generated record has exactly one line, so heads, lines and sample data rows all reach
    // the same number. No curves are written for them.
    QCOMPARE(rowsOf("TestRecord"), all);
    QCOMPARE(rowsOf("TestRecordAttach"), all);
    QCOMPARE(rowsOf("TestRecordCurve"), 0);
    QCOMPARE(number("select count(distinct TestTime) from TestRecord"), 1);
    // Generated sample ids are numbers stored as text. The cast lets them be compared with the
    // range as numbers.
    QCOMPARE(number("select count(*) from TestRecord where cast(SampleID as integer) between 1 and ?", {all}), all);
    QCOMPARE(number("select count(*) from TestRecordAttach where Tester = 'current' and OwnerName = 'O''Neil'"), all);
    QCOMPARE(number("select count(*) from TestRecordEx rdex join TestRecord rd on rd.id = rdex.id "
                    "where rdex.ItemName = 'item' and rdex.JudgeResult = '+' and rdex.Radix = 3 "
                    "and rd.BatchStr = 'qwe123' and rd.BatchID = 1 and rd.AccountID = 1"),
             all);
    QCOMPARE(number("select count(*) from TestRecordEx where ResultEx = zeroblob(32)"), all);

    // Marked so that no upload ever takes them.
    int count = -1;
    QVERIFY(SqlOperation::getNotUploadedRecordCount(count));
    QCOMPARE(count, 0);
    int id = -1;
    QVERIFY(SqlOperation::getOneNotUploadedRecordId(id));
    QCOMPARE(id, 0);
    // The call succeeds, yet the record doesn't enter the upload queue: the count after it is
    // still 0.
    QVERIFY(SqlOperation::updateRecordUploaded(number("select min(id) from TestRecord"), SqlOperation::kUploadWaiting));
    QVERIFY(SqlOperation::getNotUploadedRecordCount(count));
    QCOMPARE(count, 0);

    // Full: nothing more is added, and that is success.
    QVERIFY(SqlOperation::addRecordSimulative());
    QCOMPARE(rowsOf("TestRecordEx"), all);
    // The selected card is a global and would otherwise stay at 2 for whatever runs next.
    g_DataEngine.data_CurMulCardTest = 0;
}

void RecordsTest::generatorAddsOnlyWhatIsMissing()
{
    Card results = card(QStringLiteral("real"), 3);
    QVERIFY(store(results) > 0);
    CustomerInfo sample;
    sample.PetName = QStringLiteral("gen");
    // The target is a total number of lines, not a number to add: three lines exist, so 13 - 3 =
    // 10 records are generated.
    QVERIFY(SqlOperation::addRecordSimulative(sample, 13));
    QCOMPARE(rowsOf("TestRecordEx"), 13);
    QCOMPARE(number("select count(*) from TestRecord where Uploaded = ?", {SqlOperation::kUploadSimulated}), 10);
    QCOMPARE(number("select count(*) from TestRecordAttach where PetName = 'gen'"), 10);

    // A failing record ends the run: the records before it stay, nothing of it is left.
    QVERIFY(SqlOperation::sqlQueryExec("create trigger refuse before insert on TestRecordEx "
                                       "when (select count(*) from TestRecordEx) >= 15 "
                                       "begin select raise(abort, 'full'); end"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("insert into TestRecordEx: .*"));
    QVERIFY(!SqlOperation::addRecordSimulative(sample, 20));
    QCOMPARE(rowsOf("TestRecordEx"), 15);
    // The real test and 12 generated ones. The head of the refused record is not among them, so
    // its head and line are undone together.
    QCOMPARE(rowsOf("TestRecord"), 13);
    QCOMPARE(rowsOf("TestRecordAttach"), 13);
}

// The class is declared in a source file and uses Q_OBJECT, so the generated meta-object code has
// to be included below, after the class definition; without it the program doesn't link.
READER_CORE_TEST_MAIN(RecordsTest)
#include "tst_records.moc"
