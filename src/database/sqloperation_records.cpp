/*
 * Stores finished tests in SQLite and reads them back as rows for lists, exports, upload queues
 * and counts. A test is one TestRecord row whose key ties together its result lines
 * (TestRecordEx), sample data (TestRecordAttach) and curve (TestRecordCurve). Storing runs in one
 * transaction: the test row goes first because the other tables need its id, and old curves and
 * lines are trimmed before new ones are added. Reading goes by column position, so the column
 * constants, insert lists and value lists must change together with the tables. Page reads select
 * the keys first, then fetch the rows and look up each test's details with statements prepared
 * once.
 */
#include "database/sqloperation.h"

#include "core/globals.h"
#include "core/textcodec.h"
#include "database/sqlstatement.h"
#include "platform/readerclock.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <algorithm>

using sqlstatement::execPrepared;
using sqlstatement::FailureLevel;
using sqlstatement::kSilentFailure;
using sqlstatement::MissingRow;
using sqlstatement::prepareStatement;
using sqlstatement::runStatement;
using sqlstatement::selectCount;
using sqlstatement::selectSingleValue;

namespace {

// Fixed width with the largest unit first, so comparing two stored times as text gives their order
// in time: "2024-01-09 23:00:00" sorts before "2024-01-10 08:00:00". The time filters depend on
// this, and so on TestTime being stored in this same format.
constexpr char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";
// The generator's count when the stored lines cannot be counted.
constexpr int kSimulatedRecordsWhenUncounted = 1000;

// Columns of the rows the readers take by position ("select *" in table order).
namespace line {
// Changing the table's column order or adding a column shifts these positions. kColumns is also
// the offset at which the test's columns start in a joined "rdex.*, rd.*" row, so a wrong count
// here would misplace the test fields too.
constexpr int kIdex = 0, kId = 1, kItemName = 2, kItemUnit = 3, kJudgeResult = 4, kRange = 5, kConcentration = 6,
              kNeedCaliValue = 7, kResultDensity = 8, kItemIndex = 9, kbJudgeResult = 10, kDispIndex = 11,
              kBoundLvalue = 12, kBoundHvalue = 13, kNormalLvalue = 14, kNormalHvalue = 15, kRadix = 16, kResultEx = 17,
              kColumns = 18;
}
namespace test {
// The three position groups are runs of neighbouring columns: CTPos fills 9 to 14, CTRealPos 15 to
// 20 and CTValue 21 to 26. The first column is named and readTest adds the index, so CTValue[2] is
// read from column 23.
constexpr int kId = 0, kItemID = 1, kBatchID = 2, kBatchStr = 3, kSampleID = 4, kSampleName = 5, kTestTime = 6,
              kRetNum = 7, kItemLineNum = 8, kCTPos = 9, kCTRealPos = 15, kCTValue = 21, kUploaded = 28,
              kChannelNum = 29, kHatchTime = 30, kCardName = 31, kRecordEx = 32, kIsPositive = 33, kCardType = 34,
              kGroupID = 35, kColumns = 36; // 27 is AccountID, read into no field
}
namespace attach {
// The table's own key comes first and the test's id second, so the sample fields start at 2. The
// order from kPetName on is the one sampleValues writes.
constexpr int kIdattach = 0, kId = 1, kPetName = 2, kOwnerName = 3, kTester = 4, kWeight = 5, kPetType = 6, kGender = 7,
              kAge = 8, kAgeUnit = 9, kNation = 10, kBirth = 11, kAddress = 12, kIDNumber = 13, kSampleName = 14,
              kDepartment = 15, kSampleSource = 16, kSampleAddr = 17, kPlaceOfOrigin = 18, kSampleNum = 19;
}

// Must list the columns in the order testValues yields its values, because they are matched by
// position alone. The key `id` is left out and read back after the insert, so a column stands here
// one place earlier than in the read positions: ItemID is 0 here and 1 there.
const char *const kTestInsertColumns[] = {
    "ItemID",      "BatchID",    "BatchStr",   "SampleID",   "SampleName", "TestTime",   "RetNum",
    "ItemLineNum", "CTPos1",     "CTPos2",     "CTPos3",     "CTPos4",     "CTPos5",     "CTPos6",
    "CTRealPos1",  "CTRealPos2", "CTRealPos3", "CTRealPos4", "CTRealPos5", "CTRealPos6", "CTValue1",
    "CTValue2",    "CTValue3",   "CTValue4",   "CTValue5",   "CTValue6",   "AccountID",  "Uploaded",
    "ChannelNum",  "HatchTime",  "CardName",   "RecordEx",   "isPositive", "CardType",   "GroupID"};
// Same order as lineValues. `id` is the test's id, while the line's own key `idex` is left out;
// the readers sort by it to restore the storing order.
const char *const kLineInsertColumns[] = {"id",          "ItemName",      "ItemUnit",      "JudgeResult",
                                          "Range",       "Concentration", "NeedCaliValue", "ResultDensity",
                                          "ItemIndex",   "bJudgeResult",  "DispIndex",     "BoundLvalue",
                                          "BoundHvalue", "NormalLvalue",  "NormalHvalue",  "Radix",
                                          "ResultEx"};
// The test's id followed by the columns of sampleValues, in that order; `idattach` is left out of
// a fresh insert.
const char *const kAttachInsertColumns[] = {"id",           "PetName",    "OwnerName",     "Tester",     "Weight",
                                            "PetType",      "Gender",     "Age",           "AgeUnit",    "Nation",
                                            "Birth",        "Address",    "IDNumber",      "SampleName", "Department",
                                            "SampleSource", "SampleAddr", "PlaceOfOrigin", "SampleNum"};

// The array's length sets the number of placeholders, so columns and marks can't drift apart: for
// table T with columns a and b the result is "insert into T(a,b) values(?,?)". Names go into the
// text unescaped, which is why they come from the constants above and not from data.
template <std::size_t N> QString insertStatement(const char *table, const char *const (&columns)[N])
{
    QStringList names;
    QStringList marks;
    for (const char *column : columns) {
        names << QLatin1String(column);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("insert into %1(%2) values(%3)")
        .arg(QLatin1String(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}

// ---- values of the rows written ----

QVariantList testValues(const TestRecordStruct &record, int32_t accountId)
{
    // Year, month and batch number share one integer: year 2024, month 5, number 7 give
    // 0x07E80507. The shifts are done unsigned to keep them clear of signed overflow. A number
    // above 255 would run into the month's bits. readTest returns the packed value as it is,
    // without splitting it.
    const int32_t packedBatch =
        int32_t(uint32_t(record.BatchYear) << 16 | uint32_t(record.BatchMonth) << 8) | record.BatchID;
    QVariantList values{record.ItemID,
                        packedBatch,
                        readGbkField(record.BatchStr),
                        readGbkField(record.SampleID),
                        readGbkField(record.SampleName),
                        record.TestTime,
                        int(record.RetNum),
                        int(record.ItemLineNum)};
    // These three loops must append as many values as there are numbered CT columns in
    // kTestInsertColumns; one more or less would shift the values after them into the wrong
    // columns.
    for (uint16_t position : record.CTPos)
        values << int(position);
    for (uint16_t position : record.CTRealPos)
        values << int(position);
    for (uint32_t value : record.CTValue)
        values << value;
    // Two columns take values their names don't suggest: isPositive receives the sample's PetType
    // and GroupID its SampleNum. readTest undoes the same mapping, and the counts that test
    // isPositive therefore test PetType.
    values << accountId << record.Uploaded << int(record.ChannelNum) << int(record.HatchTime)
           << readUtf8Field(record.CardName) << extensionBlockToBlob(record.RecordEx) << int(record.CusInfo.PetType)
           << int(record.CardType) << record.CusInfo.SampleNum;
    return values;
}

// The values for kLineInsertColumns, in its order. The extension block is turned into a blob here,
// so anything that has to travel in it must be set before this call, as insertLine does.
QVariantList lineValues(int64_t recordId, const TestResult &line)
{
    return {qlonglong(recordId),
            readGbkField(line.ItemName),
            readGbkField(line.ItemUnit),
            readGbkField(line.JudgeResult),
            line.Range,
            readGbkField(line.Concentration),
            double(line.NeedCaliValue),
            double(line.fResultDensity),
            int(line.ItemIndex),
            int(line.bJudgeResult),
            int(line.DispIndex),
            double(line.BoundLvalue),
            double(line.BoundHvalue),
            double(line.NormalLvalue),
            double(line.NormalHvalue),
            int(line.Radix),
            extensionBlockToBlob(line.ResultEx)};
}

// The 18 sample columns from PetName to SampleNum, in table order.
QVariantList sampleValues(const CustomerInfo &info)
{
    // Used both by a new insert, after the test's id, and by updateRecordAttach, after idattach
    // and id. A changed order here has to be followed in both statements and in the read
    // positions.
    return {info.PetName,     info.OwnerName,     info.Tester,       double(info.Weight), int(info.PetType),
            int(info.Gender), int(info.Age),      int(info.AgeUnit), info.Nation,         info.Birth,
            info.Address,     info.IDNumber,      info.SampleName,   info.Department,     info.SampleSource,
            info.SampleAddr,  info.PlaceOfOrigin, info.SampleNum};
}

// The prepared inserts of one storing run, on the calling thread's connection.
class RecordWriter
{
public:
    // Asks for the connection once and hands it to the four queries, so they share one connection
    // and their inserts fall under the transaction opened on it.
    RecordWriter() : RecordWriter(SqlOperation::database()) {}
    explicit RecordWriter(const QSqlDatabase &db) : m_test(db), m_line(db), m_sample(db), m_curve(db) {}

    // Has to succeed before an insert is called. It stops at the first statement that can't be
    // prepared, leaving the later ones unprepared.
    bool prepare()
    {
        return prepareStatement(m_test, insertStatement("TestRecord", kTestInsertColumns),
                                {"insert into TestRecord:"}) &&
               prepareStatement(m_line, insertStatement("TestRecordEx", kLineInsertColumns),
                                {"insert into TestRecordEx:"}) &&
               prepareStatement(m_sample, insertStatement("TestRecordAttach", kAttachInsertColumns),
                                {"insert into TestRecordAttach:"}) &&
               prepareStatement(m_curve, QStringLiteral("insert into TestRecordCurve(id,points) values(?,?)"),
                                {"insert into TestRecordCurve:"});
    }

    // `recordId` is written only when the insert worked; callers start it at 0 and can tell from
    // that whether a test row exists.
    bool insertTest(const TestRecordStruct &record, int32_t accountId, int64_t &recordId)
    {
        if (!execPrepared(m_test, testValues(record, accountId), {"insert into TestRecord:"}))
            return false;
        // Read straight after the insert, before m_test runs again, since this key links the
        // lines, sample data and curve to the test.
        recordId = m_test.lastInsertId().toLongLong();
        return true;
    }

    // The line's ratio type travels in its extension block.
    bool insertLine(int64_t recordId, TestResult &line)
    {
        // Changes the caller's line, which is why it isn't taken as const. It must come before
        // lineValues, which copies the block into the blob that is stored.
        line.ResultEx[kResultExCaliMode] = line.CaliMode;
        return execPrepared(m_line, lineValues(recordId, line), {"insert into TestRecordEx:"});
    }

    bool insertSampleData(int64_t recordId, const CustomerInfo &info)
    {
        // The id is put in front of the shared sample values to match kAttachInsertColumns.
        return execPrepared(m_sample, QVariantList{qlonglong(recordId)} + sampleValues(info),
                            {"insert into TestRecordAttach:"});
    }

    // The whole curve becomes a single blob in one row; selectRecordCurve decodes it again.
    bool insertCurve(int64_t recordId, const int32_t (&curve)[kCurvePoints])
    {
        return execPrepared(m_curve, {qlonglong(recordId), sqlstatement::curveToBlob(curve)},
                            {"insert into TestRecordCurve:"});
    }

private:
    QSqlQuery m_test;
    QSqlQuery m_line;
    QSqlQuery m_sample;
    QSqlQuery m_curve;
};

// A failed trim step is logged and otherwise passed over, so failing to free room doesn't by
// itself stop a test from being stored.
void runTrimStep(const QString &statement, const QVariantList &values, const char *failure)
{
    if (!SqlOperation::sqlQueryExec(statement, values))
        qCWarning(lcDatabase) << failure;
}

// Before a curve is stored: at the cap, the oldest curves go, never the one of the test being stored.
void trimCurves(int64_t keptRecordId)
{
    // If the curves can't be counted nothing is trimmed, and the caller goes on to store the new
    // curve.
    int count = 0;
    if (!sqlstatement::selectCount(QStringLiteral("select count(*) from TestRecordCurve"), {}, count,
                                   {"getRecordCurveCount:"}))
        return;
    qCDebug(lcDatabase) << "getRecordCurveCount:" << count;
    if (count < SqlOperation::kMaxRecordCurves)
        return;
    // "is not" also matches rows whose id is NULL, which "<>" would pass over. The inner select
    // picks the rows because the order and the limit apply there: lowest rowid first, up to
    // kRecordCurvesTrim of them.
    runTrimStep(QStringLiteral("delete from TestRecordCurve where rowid in (select rowid from TestRecordCurve "
                               "where id is not ? order by rowid limit ?)"),
                {qlonglong(keptRecordId), SqlOperation::kRecordCurvesTrim}, "删除溢出曲线失败");
}

// The newest test the line trim takes: with every older test it holds at least kRecordLinesTrim lines. Lines of
// no test (a NULL id) count first, as the oldest; `keptRecordId` never counts. A null `cut` when those lines
// alone reach the trim. False, logged, when the lines could not be read.
bool findLineTrimCut(int64_t keptRecordId, QVariant &cut)
{
    QSqlQuery query(SqlOperation::database());
    // The groups are walked once from the oldest and the walk stops early, so rows already passed
    // needn't be kept.
    query.setForwardOnly(true);
    if (!runStatement(query,
                      QStringLiteral("select id, count(*) from TestRecordEx where id is not ? group by id order by id"),
                      {qlonglong(keptRecordId)}, {"删除溢出记录失败1"}))
        return false;
    int lines = 0;
    // With a trim of 10 and groups of 2 lines (NULL id), 4 (id 1), 3 (id 2) and 4 (id 5), the sum
    // runs 2, 6, 9, 13 and the cut is 5. If the groups run out first, the cut is the last id read,
    // and the delete then takes all lines but those of the kept test.
    while (lines < SqlOperation::kRecordLinesTrim && query.next()) {
        cut = query.value(0);
        lines += query.value(1).toInt();
    }
    return true;
}

// Before a line is stored: at the cap, whole tests go, the oldest first, until at least kRecordLinesTrim lines
// are gone, then the tests left without a line with their curves and sample data. A cut inside a test would keep
// it with part of its results. The test being stored (whose first line may not be written yet) always stays.
// Runs inside the store's transaction, so a store that fails leaves the trim undone too.
void trimLines(int64_t keptRecordId)
{
    int count = 0;
    // Asked without a filter, so lines that belong to no test count towards the cap as well. A
    // failed count skips the trim.
    if (!SqlOperation::getRecordExCount(count) || count < SqlOperation::kMaxRecordLines)
        return;
    const QVariant kept = qlonglong(keptRecordId);
    QVariant cut;
    // "id <= null" holds for no line: a null cut takes the lines of no test alone.
    if (findLineTrimCut(keptRecordId, cut)) {
        // The kept test is excluded explicitly, so it survives even if its id is not above the
        // cut.
        runTrimStep(QStringLiteral("delete from TestRecordEx where (id is null or id <= ?) and id is not ?"),
                    {cut, kept}, "删除溢出记录失败1");
    }
    // These come after the lines, because what is deleted here depends on which ids still have a
    // line. The step runs even if no cut could be found, and it also takes tests that had no line
    // before.
    const char *const tables[] = {"TestRecord", "TestRecordCurve", "TestRecordAttach"};
    const char *const failures[] = {"删除溢出记录失败2", "删除溢出记录失败3", "删除溢出记录失败4"};
    for (int i = 0; i < 3; ++i) {
        // The inner "id is not null" matters: a single NULL in the list would keep "not in" from
        // ever being true, and nothing would be deleted. The kept test needs its own exception, as
        // its test, curve and sample rows are written before its first line.
        runTrimStep(QStringLiteral("delete from %1 where id is not ? and id not in "
                                   "(select id from TestRecordEx where id is not null)")
                        .arg(QLatin1String(tables[i])),
                    {kept}, failures[i]);
    }
}

// Removes what a failed generation step left of one test.
void deleteTestRows(int64_t recordId)
{
    // Curves aren't listed because the generator writes none.
    for (const char *table : {"TestRecordEx", "TestRecordAttach", "TestRecord"}) {
        SqlOperation::sqlQueryExec(QStringLiteral("delete from %1 where id = ?").arg(QLatin1String(table)),
                                   {qlonglong(recordId)});
    }
}

// ---- rows read ----

QString text(const QSqlQuery &query, int column)
{
    // A NULL column reads as an empty text here, and as 0 in the two number readers below, so an
    // absent value looks the same as a stored empty or zero one.
    return query.value(column).toString();
}

// Reads at full width and leaves narrowing to the caller's cast, which keeps just the low bits:
// 300 put into a uint8_t field becomes 44.
int64_t integer(const QSqlQuery &query, int column)
{
    return query.value(column).toLongLong();
}

float real(const QSqlQuery &query, int column)
{
    return query.value(column).toFloat();
}

// `base` is the position of the line's first column in the row. Only line fields and `id` are set;
// the test and sample fields keep what the caller's row held.
void readLine(const QSqlQuery &query, int base, sqlTestRecordStruct &row)
{
    row.idex = integer(query, base + line::kIdex);
    row.id = integer(query, base + line::kId);
    row.ItemName = text(query, base + line::kItemName);
    row.ItemUnit = text(query, base + line::kItemUnit);
    row.JudgeResult = text(query, base + line::kJudgeResult);
    row.Range = text(query, base + line::kRange);
    row.Concentration = text(query, base + line::kConcentration);
    row.NeedCaliValue = real(query, base + line::kNeedCaliValue);
    row.ResultDensity = real(query, base + line::kResultDensity);
    row.ItemIndex = uint8_t(integer(query, base + line::kItemIndex));
    row.bJudgeResult = uint8_t(integer(query, base + line::kbJudgeResult));
    row.DispIndex = uint8_t(integer(query, base + line::kDispIndex));
    row.BoundLvalue = real(query, base + line::kBoundLvalue);
    row.BoundHvalue = real(query, base + line::kBoundHvalue);
    row.NormalLvalue = real(query, base + line::kNormalLvalue);
    row.NormalHvalue = real(query, base + line::kNormalHvalue);
    row.Radix = uint8_t(integer(query, base + line::kRadix));
    extensionBlockFromBlob(query.value(base + line::kResultEx).toByteArray(), row.ResultEx);
}

// Writes `id` again over the one from readLine. In an outer-joined row whose line has no test, the
// columns here are NULL, so `id` ends as 0 and the other test fields as empty or zero.
void readTest(const QSqlQuery &query, int base, sqlTestRecordStruct &row)
{
    row.id = integer(query, base + test::kId);
    row.ItemID = int32_t(integer(query, base + test::kItemID));
    row.BatchID = int32_t(integer(query, base + test::kBatchID));
    row.BatchStr = text(query, base + test::kBatchStr);
    row.SampleID = text(query, base + test::kSampleID);
    row.SampleName = text(query, base + test::kSampleName);
    row.TestTime = text(query, base + test::kTestTime);
    row.RetNum = uint8_t(integer(query, base + test::kRetNum));
    row.ItemLineNum = uint8_t(integer(query, base + test::kItemLineNum));
    // One pass fills the three groups, which relies on each having kLinePositions neighbouring
    // columns.
    for (int i = 0; i < kLinePositions; ++i) {
        row.CTPos[i] = uint16_t(integer(query, base + test::kCTPos + i));
        row.CTRealPos[i] = uint16_t(integer(query, base + test::kCTRealPos + i));
        row.CTValue[i] = int32_t(integer(query, base + test::kCTValue + i));
    }
    row.Uploaded = int32_t(integer(query, base + test::kUploaded));
    row.ChannelNum = uint8_t(integer(query, base + test::kChannelNum));
    row.HatchTime = uint16_t(integer(query, base + test::kHatchTime));
    row.CardName = text(query, base + test::kCardName);
    extensionBlockFromBlob(query.value(base + test::kRecordEx).toByteArray(), row.RecordEx);
    // PetType and SampleNum are kept in the test row as well as in the sample data. This copy
    // stands when the test has no sample data; otherwise readSampleData writes over it, so
    // readTest has to run first.
    row.CusInfo.PetType = uint8_t(integer(query, base + test::kIsPositive));
    row.CardType = uint8_t(integer(query, base + test::kCardType));
    row.CusInfo.SampleNum = int32_t(integer(query, base + test::kGroupID));
}

// Replaces the fields of `info` with the row's, among them PetType and SampleNum set earlier by
// readTest. The query must already stand on a row of TestRecordAttach in table order.
void readSampleData(const QSqlQuery &query, CustomerInfo &info)
{
    info.idattach = int32_t(integer(query, attach::kIdattach));
    info.id = int32_t(integer(query, attach::kId));
    info.PetName = text(query, attach::kPetName);
    info.OwnerName = text(query, attach::kOwnerName);
    info.Tester = text(query, attach::kTester);
    info.Weight = real(query, attach::kWeight);
    info.PetType = uint8_t(integer(query, attach::kPetType));
    info.Gender = uint8_t(integer(query, attach::kGender));
    info.Age = uint16_t(integer(query, attach::kAge));
    info.AgeUnit = uint8_t(integer(query, attach::kAgeUnit));
    info.Nation = text(query, attach::kNation);
    info.Birth = text(query, attach::kBirth);
    info.Address = text(query, attach::kAddress);
    info.IDNumber = text(query, attach::kIDNumber);
    info.SampleName = text(query, attach::kSampleName);
    info.Department = text(query, attach::kDepartment);
    info.SampleSource = text(query, attach::kSampleSource);
    info.SampleAddr = text(query, attach::kSampleAddr);
    info.PlaceOfOrigin = text(query, attach::kPlaceOfOrigin);
    info.SampleNum = int32_t(integer(query, attach::kSampleNum));
}

// The reads the page readers make for every test of a page, each statement prepared once for all of them. Lives
// on the stack of the thread whose connection it uses.
class TestDetailReader
{
public:
    TestDetailReader() : m_lines(SqlOperation::database()), m_sampleData(SqlOperation::database()) {}

    // Up to `room` lines of one test into rows[0..), in the order they were stored; the count read.
    int lines(int64_t recordId, sqlTestRecordStruct *rows, int room)
    {
        // `room` bounds the statement as well as the loop below, so rows that would not fit aren't
        // fetched. A failure returns 0, which the caller can't tell from a test without lines.
        if (!ready(m_lines, m_linesPrepared, "select * from TestRecordEx where id=? order by idex limit ?") ||
            !execPrepared(m_lines, {qlonglong(recordId), room}, {"selectCusInfo:"}))
            return 0;
        int read = 0;
        while (read < room && m_lines.next())
            readLine(m_lines, 0, rows[read++]);
        return read;
    }

    // The test's sample data into `info`, which stays as it was when the test has none; false when the statement
    // failed.
    bool sampleData(int64_t recordId, CustomerInfo &info)
    {
        // Reports failure apart from "no sample data", because the page readers give up on the
        // first and carry on after the second.
        if (!ready(m_sampleData, m_sampleDataPrepared, "select * from TestRecordAttach where id=? limit 1") ||
            !execPrepared(m_sampleData, {qlonglong(recordId)}, {"selectCusInfo:"}))
            return false;
        if (m_sampleData.next()) {
            readSampleData(m_sampleData, info);
            qCDebug(lcDatabase) << "info.idCusInfo" << info.idattach;
        }
        return true;
    }

private:
    static bool ready(QSqlQuery &query, bool &prepared, const char *statement)
    {
        // The statement is prepared on first use, so a page that needs no lines doesn't prepare
        // that one. After a failure the flag stays false and the next call tries again.
        if (!prepared)
            prepared = prepareStatement(query, QString::fromLatin1(statement), {"selectCusInfo:"});
        return prepared;
    }

    QSqlQuery m_lines;
    QSqlQuery m_sampleData;
    bool m_linesPrepared = false;
    bool m_sampleDataPrepared = false;
};

// The "and ..." fragments of a filter for a statement that ends in "where 1"; `table` qualifies the columns
// ("rd." in the joined reads, empty where TestRecord stands alone).
QString filterCondition(const RecordFilter &filter, const QString &table, QVariantList &values)
{
    QString condition;
    // Each value is appended at the moment its placeholder is written, so both lists stay in the
    // same order. Record id 7 and cards A and B with table "rd." give " and rd.id = ? and
    // rd.CardName in (?,?)" and the values 7, A, B. An empty filter gives an empty text, which
    // still fits after "where 1".
    if (filter.recordId) {
        condition += QStringLiteral(" and %1id = ?").arg(table);
        values << qlonglong(*filter.recordId);
    }
    if (!filter.cardNames.isEmpty()) {
        // One placeholder for each name, so the names are bound as data and not written into the
        // statement.
        QStringList marks;
        for (const QString &name : filter.cardNames) {
            marks << QStringLiteral("?");
            values << name;
        }
        condition += QStringLiteral(" and %1CardName in (%2)").arg(table, marks.join(QLatin1Char(',')));
    }
    // Both ends are inclusive and either may be left open: an invalid time adds no condition. In a
    // joined read such a condition also drops lines without a test, as their TestTime is NULL.
    if (filter.testTimeFrom.isValid()) {
        condition += QStringLiteral(" and %1TestTime >= ?").arg(table);
        values << filter.testTimeFrom.toString(QLatin1String(kTimeFormat));
    }
    if (filter.testTimeTo.isValid()) {
        condition += QStringLiteral(" and %1TestTime <= ?").arg(table);
        values << filter.testTimeTo.toString(QLatin1String(kTimeFormat));
    }
    return condition;
}

// The keys of one page, for "where key in (...)" with the same order by: the offset is walked over the keys
// alone (an index, or the table's key) instead of over whole, joined rows. `condition` is a filterCondition;
// the limit and offset placeholders follow its values.
QString pageKeys(const QString &keysFrom, const QString &condition, const QString &order)
{
    // For "id from TestRecord", no condition and "id desc" this gives "select id from TestRecord
    // where 1 order by id desc limit ? offset ?". The outer statement has to repeat the order,
    // since "in (...)" doesn't carry it over.
    return QStringLiteral("select %1 where 1%2 order by %3 limit ? offset ?").arg(keysFrom, condition, order);
}

// SQLite takes a negative limit as "no limit": a page never asks for more than the caller has room for.
int pageLimit(int limit, int capacity)
{
    // Limit 50 with room for 20 gives 20, and limit -1 gives 0, which is an empty page and not an
    // error.
    return std::max(0, std::min(limit, capacity));
}

} // namespace

// ---- storage ----

bool SqlOperation::addTestRecord(TestRecordStruct *results, int resultCount, int32_t accountId,
                                 const int32_t (&curve)[kCurvePoints], int64_t &recordId)
{
    if (!results || resultCount <= 0)
        return false;
    TestRecordStruct *const end = results + resultCount;
    // The first valid slot supplies the test row and the sample data for the whole test. With
    // RetValid 0, 1, 0, 1 that is slot 1, and the lines stored are those of slots 1 and 3.
    TestRecordStruct *const head =
        std::find_if(results, end, [](const TestRecordStruct &slot) { return slot.TestResult.RetValid == 1; });
    if (head == end) {
        qCWarning(lcDatabase) << "addTestRecord: no valid result line";
        return false;
    }

    // Declared ahead of the writer, so that on a return the writer's statements are destroyed
    // before the transaction is.
    sqlstatement::SqlTransaction transaction;
    RecordWriter writer;
    if (!transaction.isOpen() || !writer.prepare())
        return false;
    // The id exists once the test row is inserted, and both trims need it to spare this test, so
    // the test row has to come first.
    int64_t id = 0;
    if (!writer.insertTest(*head, accountId, id))
        return false;
    trimCurves(id);
    if (!writer.insertCurve(id, curve) || !writer.insertSampleData(id, head->CusInfo))
        return false;
    // Starts at the head because no earlier slot is valid. Invalid slots in between are skipped,
    // and one failed line gives up the whole test.
    for (TestRecordStruct *slot = head; slot != end; ++slot) {
        if (slot->TestResult.RetValid != 1)
            continue;
        // Repeated for each line, since each insert can bring the table to its cap.
        trimLines(id);
        if (!writer.insertLine(id, slot->TestResult))
            return false;
    }
    if (!transaction.commit())
        return false;
    // Handed out after the commit, so on failure the caller's value is untouched and never names a
    // test that was not kept.
    recordId = id;
    return true;
}

// "replace" removes a row that clashes on a unique key and inserts this one in its place. It
// writes the full set of columns, so `info` has to be complete: a field left empty overwrites what
// was stored.
bool SqlOperation::updateRecordAttach(const CustomerInfo &info)
{
    static const QString statement = QStringLiteral(
        "replace into TestRecordAttach(idattach,id,PetName,OwnerName,Tester,Weight,PetType,Gender,Age,AgeUnit,"
        "Nation,Birth,Address,IDNumber,SampleName,Department,SampleSource,SampleAddr,PlaceOfOrigin,SampleNum) "
        "values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    qCDebug(lcDatabase) << "updateRecordAttach" << info.idattach << info.id;
    QSqlQuery query(database());
    return runStatement(query, statement, QVariantList{info.idattach, info.id} + sampleValues(info),
                        {"insert into TestRecordAttach:"});
}

// Several tests may share a sample ID; the one with the highest id is changed. If none has it, the
// inner select is NULL, "id = NULL" holds for no row, and nothing changes.
bool SqlOperation::updateRecordAttachBySampleID(const QString &sampleId, const CustomerInfo &info)
{
    QSqlQuery query(database());
    return runStatement(query,
                        QStringLiteral("update TestRecordAttach set OwnerName = ?, IDNumber = ? where id = "
                                       "(select id from TestRecord where SampleID = ? order by id desc limit 1)"),
                        {info.OwnerName, info.IDNumber, sampleId}, {"updateRecordAttachBySampleID:"});
}

bool SqlOperation::updateRecordSampleID(const QString &sampleId, int64_t recordId)
{
    return sqlQueryExec(QStringLiteral("update TestRecord set SampleID = ? where id = ?"),
                        {sampleId, qlonglong(recordId)});
}

// Tests marked kUploadSimulated keep that mark whatever state is passed. "is not" also lets a test
// whose Uploaded is NULL be updated, which "<>" would not.
bool SqlOperation::updateRecordUploaded(int64_t recordId, int32_t state)
{
    return sqlQueryExec(QStringLiteral("update TestRecord set Uploaded = ? where id = ? and Uploaded is not ?"),
                        {state, qlonglong(recordId), kUploadSimulated});
}

// The role is kept in the Nation column, so it comes back as CustomerInfo::Nation. A test without
// a sample data row is left unchanged, as an update adds none.
bool SqlOperation::updateRecordRole(int64_t recordId, const QString &role)
{
    // An empty role is stored as an empty text, as every other role is: never as NULL.
    return sqlQueryExec(QStringLiteral("update TestRecordAttach set Nation = ? where id = ?"),
                        {role.isNull() ? QStringLiteral("") : role, qlonglong(recordId)});
}

// The comment is kept in the Address column and comes back as CustomerInfo::Address. A null text
// is turned into an empty one, as for the role.
bool SqlOperation::updateRecordComment(int64_t recordId, const QString &comment)
{
    return sqlQueryExec(QStringLiteral("update TestRecordAttach set Address = ? where id = ?"),
                        {comment.isNull() ? QStringLiteral("") : comment, qlonglong(recordId)});
}

// Borrows the sample data from the first result slot of the current card. Without a valid card the
// records are still generated, with a default CustomerInfo.
bool SqlOperation::addRecordSimulative()
{
    const int card = g_DataEngine.data_CurMulCardTest;
    CustomerInfo sampleData;
    if (card >= 0 && card < kCardCount)
        sampleData = g_CurRecordInfo[card][0].CusInfo;
    else
        qCWarning(lcDatabase) << "addRecordSimulative: no current card" << card;
    return addRecordSimulative(sampleData, kMaxRecordLines);
}

// Fills the line table up to `lineLimit` with tests of one line and no curve. They share one
// record, including its time, and differ in SampleID, which counts "1", "2" and so on.
bool SqlOperation::addRecordSimulative(const CustomerInfo &sampleData, int lineLimit)
{
    qCDebug(lcDatabase) << "bool SqlOperation::addRecordSimulative()";
    TestRecordStruct record;
    record.TestTime = platform::ReaderClock::now().toString(QLatin1String(kTimeFormat));
    record.ItemID = 1;
    record.BatchID = 1;
    QStringToGBK(QStringLiteral("qwe123"), record.BatchStr);
    QStringToGBK(QStringLiteral("item"), record.SampleName);
    record.RetNum = 1;
    record.Uploaded = kUploadSimulated;
    TestResult &line = record.TestResult;
    QStringToGBK(QStringLiteral("item"), line.ItemName);
    QStringToGBK(QStringLiteral("unit"), line.ItemUnit);
    QStringToGBK(QStringLiteral("+"), line.JudgeResult);
    line.Range = QStringLiteral("1-2");
    QStringToGBK(QStringLiteral("1.123"), line.Concentration);
    line.NeedCaliValue = 1.0f;
    line.fResultDensity = 1.0f;
    line.BoundHvalue = 10.0f;
    line.NormalHvalue = 1.0f;
    line.Radix = 3;
    constexpr int32_t kSimulatedAccountId = 1;

    int lines = 0;
    // One line per test makes the missing lines the number of tests: a limit of 1000 with 400
    // stored adds 600. At or above the limit the result is zero or negative, the loop doesn't run,
    // and an empty transaction is committed.
    const int toAdd = getRecordExCount(lines) ? lineLimit - lines : kSimulatedRecordsWhenUncounted;
    qCDebug(lcDatabase) << "loop" << toAdd;

    sqlstatement::SqlTransaction transaction;
    RecordWriter writer;
    if (!transaction.isOpen() || !writer.prepare())
        return false;
    for (int i = 1; i <= toAdd; ++i) {
        QStringToGBK(QString::number(i), record.SampleID);
        int64_t id = 0;
        if (!writer.insertTest(record, kSimulatedAccountId, id) || !writer.insertSampleData(id, sampleData) ||
            !writer.insertLine(id, line)) {
            // A nonzero id means the test row was written before a later insert failed. Its rows
            // are removed first, since the commit below would otherwise keep a test without its
            // line.
            if (id != 0)
                deleteTestRows(id);
            transaction.commit(); // the records generated so far stay
            return false;
        }
    }
    return transaction.commit();
}

// ---- queries ----

bool SqlOperation::selectRecord(const QString &statement, const QVariantList &values, sqlTestRecordStruct *rows,
                                int capacity, int &count)
{
    // From here on `count` tells how many rows are complete. When a read fails partway, the rows
    // before the failing one stay filled and counted although the result is false.
    count = 0;
    if (!rows || capacity <= 0)
        return false;
    QSqlQuery query(database());
    if (!runStatement(query, statement, values, {"select history:"}))
        return false;
    // Columns are read by position, so the statement must select the line's 18 columns followed by
    // the test's 36. Fewer than 54 would leave fields without a column; this checks the number,
    // not the order.
    if (query.record().count() < line::kColumns + test::kColumns) {
        qCWarning(lcDatabase) << "select history: a line with its test needs" << line::kColumns + test::kColumns
                              << "columns, not" << query.record().count();
        return false;
    }
    TestDetailReader details;
    while (count < capacity && query.next()) {
        sqlTestRecordStruct &row = rows[count];
        // The order matters: the test overwrites the line's id, and the sample data, looked up by
        // that id, overwrites the PetType and SampleNum from the test row.
        readLine(query, 0, row);
        readTest(query, line::kColumns, row);
        if (!details.sampleData(row.id, row.CusInfo)) {
            qCDebug(lcDatabase) << "select cusinfo:";
            return false;
        }
        ++count;
    }
    return true;
}

bool SqlOperation::selectRecordLines(int64_t recordId, sqlTestRecordStruct *rows, int capacity, int &count)
{
    return selectRecord(QStringLiteral("select rdex.*, rd.* from TestRecordEx rdex left outer join TestRecord rd "
                                       "on rd.id=rdex.id where rd.id=? order by rdex.idex limit ?"),
                        {qlonglong(recordId), pageLimit(kResultsPerCard, capacity)}, rows, capacity, count);
}

// On an empty TestRecord table max(id) is NULL and matches nothing, so the call succeeds with a
// count of 0.
bool SqlOperation::selectNewestRecordLines(sqlTestRecordStruct *rows, int capacity, int &count)
{
    return selectRecord(QStringLiteral("select rdex.*, rd.* from TestRecordEx rdex left outer join TestRecord rd "
                                       "on rd.id=rdex.id where rd.id = (select max(id) from TestRecord) "
                                       "order by rdex.idex limit ?"),
                        {pageLimit(kResultsPerCard, capacity)}, rows, capacity, count);
}

// Pages over lines, not tests: offset and limit count lines, so a test can be split between two
// pages. The newest test comes first and, within a test, the line stored last.
bool SqlOperation::selectRecordPage(int offset, int limit, const RecordFilter &filter, sqlTestRecordStruct *rows,
                                    int capacity, int &count)
{
    QVariantList values;
    const QString statement =
        QStringLiteral("select rdex.*, rd.* from TestRecordEx rdex left outer join TestRecord rd on rdex.id=rd.id "
                       "where rdex.idex in (") +
        pageKeys(QStringLiteral("rdex.idex from TestRecordEx rdex left outer join TestRecord rd on rdex.id=rd.id"),
                 filterCondition(filter, QStringLiteral("rd."), values),
                 QStringLiteral("rdex.id desc, rdex.idex desc")) +
        QStringLiteral(") order by rdex.id desc, rdex.idex desc");
    // Appended after the statement is built, because filterCondition has by then put its own
    // values in and the two paging placeholders follow them. A negative offset starts at the first
    // row.
    values << pageLimit(limit, capacity) << std::max(0, offset);
    return selectRecord(statement, values, rows, capacity, count);
}

// Pages over tests: one test fills one group, with its test and sample fields in slot 0 and its
// lines from slot 0 on. In the later slots just the line fields and id are set.
bool SqlOperation::selectExportRecord_pemzo(int offset, int limit, const RecordFilter &filter,
                                            sqlTestRecordStruct (*groups)[kResultsPerCard], int capacity, int &count)
{
    count = 0;
    if (!groups || capacity <= 0)
        return false;
    QVariantList values;
    const QString statement = QStringLiteral("select * from TestRecord where id in (") +
                              pageKeys(QStringLiteral("id from TestRecord"), filterCondition(filter, QString(), values),
                                       QStringLiteral("id desc")) +
                              QStringLiteral(") order by id desc");
    values << pageLimit(limit, capacity) << std::max(0, offset);
    qCDebug(lcDatabase).noquote() << statement;
    QSqlQuery query(database());
    if (!runStatement(query, statement, values, {"selectExportRecord_pemzo:"}))
        return false;
    TestDetailReader details;
    while (count < capacity && query.next()) {
        sqlTestRecordStruct(&group)[kResultsPerCard] = groups[count];
        readTest(query, 0, group[0]);
        // RetNum becomes the number of lines actually read, in place of the stored one, so it
        // tells how many slots of the group are valid. It is 0 when the lines could not be read.
        group[0].RetNum = uint8_t(details.lines(group[0].id, group, kResultsPerCard));
        if (!details.sampleData(group[0].id, group[0].CusInfo)) {
            qCWarning(lcDatabase) << "select cusinfo:";
            return false;
        }
        ++count;
    }
    return true;
}

// Lists tests, newest first and without a filter, one row each. `count` and the rows filled behave
// on failure as in selectRecord.
bool SqlOperation::selectRecord_pemzo(int offset, int limit, sqlTestRecordStruct *rows, int capacity, int &count)
{
    count = 0;
    if (!rows || capacity <= 0)
        return false;
    QSqlQuery query(database());
    static const QString statement =
        QStringLiteral("select * from TestRecord where id in (") +
        pageKeys(QStringLiteral("id from TestRecord"), QString(), QStringLiteral("id desc")) +
        QStringLiteral(") order by id desc");
    if (!runStatement(query, statement, {pageLimit(limit, capacity), std::max(0, offset)}, {"select history:"}))
        return false;
    constexpr uint8_t kCardTypeListedWithLine = 2;
    TestDetailReader details;
    while (count < capacity && query.next()) {
        sqlTestRecordStruct &row = rows[count];
        readTest(query, 0, row);
        // For this card type the first stored line is read into the same row. For other types the
        // line fields keep what the caller's row held, so they should not be relied on.
        if (row.CardType == kCardTypeListedWithLine)
            details.lines(row.id, &row, 1);
        if (!details.sampleData(row.id, row.CusInfo)) {
            qCDebug(lcDatabase) << "select cusinfo:";
            return false;
        }
        ++count;
    }
    return true;
}

// True with `info` unchanged means the test has no sample data; false means the statement failed.
bool SqlOperation::selectRecordCusInfo(int64_t recordId, CustomerInfo &info)
{
    return TestDetailReader().sampleData(recordId, info);
}

bool SqlOperation::selectRecordCurve(int64_t recordId, int32_t (&curve)[kCurvePoints])
{
    // Cleared first, so a test without a curve leaves zeros and not an earlier curve. That case
    // returns false, without a log entry.
    std::fill(std::begin(curve), std::end(curve), 0);
    QVariant blob;
    if (!selectSingleValue(QStringLiteral("select points from TestRecordCurve where id=? limit 1"),
                           {qlonglong(recordId)}, blob, MissingRow::Fails, kSilentFailure))
        return false;
    sqlstatement::curveFromBlob(blob.toByteArray(), curve, kCurvePoints);
    return true;
}

// Meant for a statement that yields one value. No row counts as a failure, and `value` then stays
// as it was.
bool SqlOperation::selectRecrodState(const QString &statement, const QVariantList &values, int &value)
{
    QVariant result;
    if (!selectSingleValue(statement, values, result, MissingRow::Fails, {"selectRecrodState:", FailureLevel::Debug}))
        return false;
    value = result.toInt();
    return true;
}

bool SqlOperation::getMaxRecordID(int &id)
{
    // Starts from the caller's value, which a result without a row keeps; on failure `id` isn't
    // touched.
    QVariant newest(id);
    if (!selectSingleValue(QStringLiteral("select max(id) from TestRecord"), {}, newest, MissingRow::KeepsValue,
                           {"getMaxRecordID:"}))
        return false;
    id = newest.toInt();
    return true;
}

// The condition on isPositive is the one getOneNotUploadedRecordId uses; both must stay alike, or
// the count would not match the tests that can be picked.
bool SqlOperation::getNotUploadedRecordCount(int &count)
{
    return selectCount(QStringLiteral("select count(*) from TestRecord where Uploaded = 0 and isPositive < 3"), {},
                       count, {"getNotUploadedRecordCount:"});
}

// Counts two upload states at once, under the same isPositive limit as the other upload queries.
bool SqlOperation::getUnsyncedRecordCount(int &count)
{
    return selectCount(QStringLiteral("select count(*) from TestRecord where Uploaded in (?, ?) and isPositive < 3"),
                       {kUploadWaiting, kUploadHeldBack}, count, kSilentFailure);
}

// The "where 1" gives the fragments, which begin with "and", something to follow, so an empty
// filter counts the whole table.
bool SqlOperation::getRecordCount(int &count, const RecordFilter &filter)
{
    QVariantList values;
    const QString condition = filterCondition(filter, QString(), values);
    return selectCount(QStringLiteral("select count(*) from TestRecord where 1") + condition, values, count,
                       kSilentFailure);
}

// The extra condition has no placeholder, so it can follow the filter without disturbing the order
// of the values.
bool SqlOperation::getRecordCount_pemzo(int &count, const RecordFilter &filter)
{
    QVariantList values;
    const QString condition = filterCondition(filter, QString(), values);
    return selectCount(QStringLiteral("select count(*) from TestRecord where 1") + condition +
                           QStringLiteral(" and isPositive<3"),
                       values, count, kSilentFailure);
}

// Without a filter the join is skipped and lines of no test are counted too, which trimLines
// relies on. With one, those lines drop out, as their joined columns are NULL.
bool SqlOperation::getRecordExCount(int &count, const RecordFilter &filter)
{
    if (filter.isEmpty())
        return selectCount(QStringLiteral("select count(*) from TestRecordEx"), {}, count, kSilentFailure);
    QVariantList values;
    const QString condition = filterCondition(filter, QStringLiteral("rd."), values);
    return selectCount(QStringLiteral("select count(*) from TestRecordEx rdex left outer join TestRecord rd on "
                                      "rdex.id=rd.id where 1") +
                           condition,
                       values, count, kSilentFailure);
}

// With tests 1 (A), 2 (B) and 3 (A) the result is A, B, because A's newest test is 3. The list is
// cleared first, so a failure leaves it empty.
bool SqlOperation::selectRecordCardNames(QStringList &names)
{
    names.clear();
    QSqlQuery query(database());
    // Grouped rather than "distinct ... order by id": each name takes the place of its newest test.
    if (!runStatement(query,
                      QStringLiteral("select CardName from TestRecord where 1 group by CardName order by max(id) desc"),
                      {}, kSilentFailure))
        return false;
    while (query.next())
        names << query.value(0).toString();
    return true;
}

// Picks the waiting test with the highest id, so newer tests are handed out before older ones.
bool SqlOperation::getOneNotUploadedRecordId(int &id)
{
    // Unlike the verification records' queue, an empty queue is a successful answer here: id 0.
    id = 0;
    // Starts at 0 and keeps that value when no row is found, which is how the empty queue gives id
    // 0 with a true result.
    QVariant newest(id);
    if (!selectSingleValue(QStringLiteral("select id from TestRecord where Uploaded = 0 and isPositive < 3 "
                                          "order by id desc limit 1 offset 0"),
                           {}, newest, MissingRow::KeepsValue, {"getOneNotUploadedRecordId:"}))
        return false;
    id = newest.toInt();
    return true;
}
