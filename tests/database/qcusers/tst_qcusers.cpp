/*
 * Runs SqlOperation against a real SQLite file and checks what it stores, returns and leaves
 * alone. initTestCase() builds one new database and keeps its bytes; init() writes them into a
 * fresh folder and opens the result before each test or data row, and cleanup() closes it and
 * drops the folder. The open database and QSettings are shared by the whole process, so this order
 * keeps tests independent. Most record tests run for two table families, picked by Family, and
 * compare results with direct SQL through queryRows() and number().
 */
#include "logcapture.h"
#include "queryrows.h"
#include "testroot.h"

#include "core/littleendian.h"
#include "core/qcrecord.h"
#include "core/testrecord.h"
#include "core/textcodec.h"
#include "core/userinfo.h"
#include "database/sqloperation.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextCodec>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

// SqlOperation's QC and verification records, group maps, accounts, login row and tester history, each test on
// a fresh "project.db" in a fresh working folder.
namespace {

using readertest::LogCapture;
using readertest::queryRows;

// Picks the tables and the SqlOperation functions a test works on: QCRecord with the plain
// functions, or QCRecord2 with those ending in _pemzo.
enum Family
{
    kBase = 0,
    kVerification = 1,
};

// Returns -1 unless the statement gives exactly one row, so a failed query can't pass for a count
// of 0.
int number(const QString &statement)
{
    const QStringList result = queryRows(statement);
    return result.size() == 1 ? result.first().toInt() : -1;
}

QString recordTable(Family family)
{
    return family == kBase ? QStringLiteral("QCRecord") : QStringLiteral("QCRecord2");
}

QString curveTable(Family family)
{
    return family == kBase ? QStringLiteral("QCRecordCurve") : QStringLiteral("QCRecordCurve2");
}

// `count` records with ids 1..count and a curve each, in one statement; the number column (BatchID of a base
// record, ItemTypeID of a verification record) holds id % 3.
void seedRecords(Family family, int count)
{
    // The recursive select yields the rows 1 to count, and both inserts below take their ids from
    // it. Writing the tables directly also bypasses the trimming in the store functions, so a test
    // can start with 520 rows.
    const QString numbers = QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < "
                                           "%1) ")
                                .arg(count);
    const QString column = family == kBase ? "BatchID" : "ItemTypeID";
    QVERIFY(SqlOperation::sqlQueryExec(numbers + QStringLiteral("insert into %1(id, %2, TestTime) select i, (i % 3), "
                                                                "'2024-01-01 00:00:00' from n")
                                                     .arg(recordTable(family), column)));
    // 1400 zero bytes are the size of a full curve: 350 readings of 4 bytes.
    QVERIFY(SqlOperation::sqlQueryExec(
        numbers +
        QStringLiteral("insert into %1(id, points) select i, zeroblob(1400) from n").arg(curveTable(family))));
}

// Readings climb by 1000 from point to point, so a shifted or missing one shows: point 1 is
// -174000 and point 349 is 174000.
std::vector<int32_t> sampleCurve()
{
    std::vector<int32_t> points(kCurvePoints);
    for (int i = 0; i < kCurvePoints; ++i)
        points[i] = i * 1000 - 175000;
    // Four different bytes, so the stored order can be read off the blob.
    points[0] = 0x01020304;
    return points;
}

// Stores an otherwise empty record of the family; the new id, or -1 when the store failed.
int storeRecord(Family family, const int32_t *points, int pointCount)
{
    if (family == kBase) {
        _QC_Result rec;
        // The store writes the new id into the record, so rec.id means something only after a
        // successful call.
        return SqlOperation::addQCRecord(rec, points, pointCount) ? rec.id : -1;
    }
    _QC_pemzo_Result rec;
    return SqlOperation::addQCRecord_pemzo(rec, points, pointCount) ? rec.id : -1;
}

// Ids of a page read into an array one record larger than the capacity given, -999 when the spare was written.
template <typename Record, typename Select> QList<int> pageIds(int capacity, bool &ok, Select select)
{
    // The spare record past the capacity starts with id 0. If the select writes beyond what it was
    // told, that id changes and the -999 added below spoils the comparison.
    std::vector<Record> recs(capacity + 1);
    // Starts at -1 so that a select that never sets the count yields an empty list instead of
    // passing off blank records as results.
    int count = -1;
    ok = select(count, recs.data());
    QList<int> ids;
    for (int i = 0; i < count; ++i)
        ids << recs[i].id;
    if (recs[capacity].id != 0)
        ids << -999;
    return ids;
}

// Fits the select of either family to the template above, so one data table can drive both.
QList<int> pageIds(Family family, int offset, int limit, int capacity, const QString &condition,
                   const QVariantList &values, bool &ok)
{
    if (family == kBase)
        return pageIds<_QC_Result>(capacity, ok, [&](int &count, _QC_Result *recs) {
            return SqlOperation::selectQCRecordPage(offset, limit, count, recs, capacity, condition, values);
        });
    return pageIds<_QC_pemzo_Result>(capacity, ok, [&](int &count, _QC_pemzo_Result *recs) {
        return SqlOperation::selectQCRecordPage_pemzo(offset, limit, count, recs, capacity, condition, values);
    });
}

// Turns a record into a list of texts, so that QCOMPARE names the first differing position. The
// fields are listed by hand: one that is left out here is not compared. Floats are printed with
// six significant digits, which the test values fit without rounding.
QStringList describe(const _QC_Result &r)
{
    return {QString::number(r.id),
            QString::number(r.ExpirationDate),
            QString::number(r.BatchID),
            QString::number(r.CPOS),
            QString::number(r.TPOS),
            QString::number(r.CValueTarget),
            QString::number(r.CValueThreshold),
            QString::number(r.TCTarget),
            QString::number(r.TCThreshold),
            QString::number(r.CalMode),
            QString::number(r.CRealPos),
            QString::number(r.TRealPos),
            QString::number(r.CValue),
            QString::number(r.TValue),
            QString::number(r.TCValue),
            r.TestTime,
            r.Result};
}

QStringList describe(const _QC_pemzo_Result &r)
{
    return {QString::number(r.id),
            QString::number(r.ItemTypeID),
            QString::number(r.QCType),
            QString::number(r.TargetTemp),
            QString::number(r.MeasureTemp),
            QString::number(r.CPOS),
            QString::number(r.T1POS),
            QString::number(r.T2POS),
            QString::number(r.T3POS),
            QString::number(r.T4POS),
            QString::number(r.TCTarget),
            QString::number(r.TCThreshold),
            QString::number(r.CRealPos),
            QString::number(r.T1RealPos),
            QString::number(r.T2RealPos),
            QString::number(r.T3RealPos),
            QString::number(r.T4RealPos),
            QString::number(r.CValue),
            QString::number(r.T1Value),
            QString::number(r.T2Value),
            QString::number(r.T3Value),
            QString::number(r.T4Value),
            QString::number(r.TCValue1),
            QString::number(r.TCValue2),
            QString::number(r.TCValue3),
            QString::number(r.TCValue4),
            QString::number(r.TempResult),
            QString::number(r.RatioResult),
            QString::number(r.Result),
            QString::number(r.Uploaded),
            QString::number(r.TestCount),
            QString::number(r.SignalValue),
            r.TestTime,
            r.Comment};
}

// Fills the two text fields through the local 8-bit codec, which initTestCase() sets to UTF-8; the
// other fields keep their defaults.
UserInfo userNamed(const QString &name, const QString &password = QString())
{
    UserInfo user;
    QStringToLocal8Bit(name, user.Username);
    QStringToLocal8Bit(password, user.Password);
    return user;
}

// Compares the text fields over their full length, including the bytes behind the terminator.
// Tests use it to show that a refused call left the caller's record as it was, so a new UserInfo
// field belongs here too.
bool sameBytes(const UserInfo &a, const UserInfo &b)
{
    return a.id == b.id && std::memcmp(a.Username, b.Username, sizeof a.Username) == 0 &&
           std::memcmp(a.Password, b.Password, sizeof a.Password) == 0 && a.Privilege == b.Privilege &&
           a.UserConfig == b.UserConfig && a.LoginTime == b.LoginTime && a.rempw == b.rempw &&
           a.autologin == b.autologin;
}

// Gives a failed read its own text, since an empty list is a valid history.
QStringList testers()
{
    const std::optional<QStringList> names = SqlOperation::selectTesters();
    return names ? *names : QStringList{"<failed>"};
}

} // namespace

// Lets Family serve as a data column type. The macro specialises a Qt template and so has to stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Family)

class QcUsersStorageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // QC and verification records
    void storingAtTheCapTrimsFiftyOldestWithTheirCurves_data();
    void storingAtTheCapTrimsFiftyOldestWithTheirCurves();
    void failedTrimStillStoresTheRecord();
    void baseRecordAndCurveKeepEveryField();
    void verificationRecordKeepsEveryFieldAndBoundTexts();
    void recordAndCurveAreStoredTogetherOrNotAtAll_data();
    void recordAndCurveAreStoredTogetherOrNotAtAll();
    void shortCurveIsRefusedAndNoCurveStoresRecordOnly();
    void pagesAreNewestFirstWithinCapacity_data();
    void pagesAreNewestFirstWithinCapacity();
    void countsAndCallerSelectsBindTheirValues();
    void curveReadCopiesWholeReadingsWithinCapacity_data();
    void curveReadCopiesWholeReadingsWithinCapacity();
    void deletingARecordRemovesItsCurve();
    void uploadQueueOffersNewestWaitingRecord_data();
    void uploadQueueOffersNewestWaitingRecord();
    void uploadStateMovesTheQueueOn();
    void groupMapsReplaceAndStayApart_data();
    void groupMapsReplaceAndStayApart();

    // accounts, login row and testers
    void newDatabaseHasDefaultAccountsAndEmptyLoginRow();
    void defaultAccountsTakeTheConfiguredPassword();
    void selectUserByNameFillsAccountOrLeavesRecord_data();
    void selectUserByNameFillsAccountOrLeavesRecord();
    void loginCheckNeedsExactNameAndPassword_data();
    void loginCheckNeedsExactNameAndPassword();
    void passwordsNeverReachTheLog();
    void rememberedLoginAndLoginStateRoundTrip();
    void longNamesAreCutToFortyNineBytes_data();
    void longNamesAreCutToFortyNineBytes();
    void userConfigIsStoredUnsigned();
    void selectUserStaysWithinLimitAndCapacity_data();
    void selectUserStaysWithinLimitAndCapacity();
    void testerHistoryKeepsTenNewest_data();
    void testerHistoryKeepsTenNewest();
    void testerWithApostropheIsDeletedLikeAnyOther();
    void missingTesterTableFailsEveryTesterOperation();

private:
    // The working folder of the running test, created in init() and released in cleanup() once the
    // database is closed.
    std::unique_ptr<readertest::TestRoot> m_root;
    // Content of a newly created project.db, read once in initTestCase() and written out again by
    // each init().
    QByteArray m_newDatabase;
};

void QcUsersStorageTest::initTestCase()
{
    // As at start-up: user names travel in the local 8-bit encoding, which is UTF-8.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));

    // Creating the schema costs dozens of synced commits; every test starts from a copy of one new file instead.
    readertest::TestRoot root;
    // Stored settings can change what a new database holds, such as the password of the default
    // accounts, so they're cleared before it is created.
    QSettings().clear();
    QVERIFY(SqlOperation::openDatabase());
    // Closed before the file is read, so that the copy is a complete database with no connection
    // still working on it.
    SqlOperation::closeDatabase();
    QFile file(root.file("project.db"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_newDatabase = file.readAll();
    QVERIFY(!m_newDatabase.isEmpty());
}

void QcUsersStorageTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    QSettings().clear();
    QFile file(m_root->file("project.db"));
    // A short write would leave a damaged database behind, so the byte count is checked as well.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(m_newDatabase) == m_newDatabase.size());
    // QFile buffers its writes; closing it puts the whole content on disk before SQLite opens the
    // file.
    file.close();
    QVERIFY(SqlOperation::openDatabase());
}

// Also runs after a failed test. The database has to be closed before its folder goes, and the
// logging rules set by passwordsNeverReachTheLog() must not reach the next test.
void QcUsersStorageTest::cleanup()
{
    SqlOperation::closeDatabase();
    QSettings().clear();
    QLoggingCategory::setFilterRules(QString());
    m_root.reset();
}

void QcUsersStorageTest::storingAtTheCapTrimsFiftyOldestWithTheirCurves_data()
{
    QTest::addColumn<Family>("family");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("rowsAfter");
    QTest::addColumn<int>("lowestIdAfter");
    QTest::addColumn<bool>("orphanCurveKept");
    // With 500 stored, the 50 oldest go and the new record arrives: 500 - 50 + 1 = 451 rows, the
    // lowest id being 51. With 499 nothing is trimmed, so the result is 500 rows from id 1. With
    // 520 it is 520 - 50 + 1 = 471, as one store removes no more than 50.
    QTest::newRow("base, 500 stored") << kBase << 500 << 451 << 51 << false;
    QTest::newRow("base, 499 stored") << kBase << 499 << 500 << 1 << true;
    QTest::newRow("base, 520 stored: still only 50 go") << kBase << 520 << 471 << 51 << false;
    QTest::newRow("verification, 500 stored") << kVerification << 500 << 451 << 51 << false;
    QTest::newRow("verification, 499 stored") << kVerification << 499 << 500 << 1 << true;
}

void QcUsersStorageTest::storingAtTheCapTrimsFiftyOldestWithTheirCurves()
{
    QFETCH(Family, family);
    QFETCH(int, stored);
    QFETCH(int, rowsAfter);
    QFETCH(int, lowestIdAfter);
    QFETCH(bool, orphanCurveKept);
    seedRecords(family, stored);
    // A curve without a record. Trimming clears such orphans too, so this row is gone after a trim
    // and still there when the table was below the cap.
    QVERIFY(SqlOperation::sqlQueryExec("insert into " + curveTable(family) + "(id, points) values(9999, x'00')"));

    const std::vector<int32_t> curve = sampleCurve();
    // The new id follows the highest one stored, so 500 records lead to id 501 although ids 1 to
    // 50 have been freed.
    QCOMPARE(storeRecord(family, curve.data(), kCurvePoints), stored + 1);

    const QString table = recordTable(family);
    const QString curves = curveTable(family);
    QCOMPARE(number("select count(*) from " + table), rowsAfter);
    QCOMPARE(number("select min(id) from " + table), lowestIdAfter);
    QCOMPARE(number("select max(id) from " + table), stored + 1);
    QCOMPARE(number("select count(*) from " + curves + " where id < " + QString::number(lowestIdAfter)), 0);
    QCOMPARE(number("select count(*) from " + curves + " where id = 9999"), orphanCurveKept ? 1 : 0);
    // Leaving the orphan out of the count, each remaining record must still have its curve.
    QCOMPARE(number("select count(*) from " + curves + " where id <> 9999"), rowsAfter);
    QCOMPARE(number("select length(points) from " + curves + " where id = " + QString::number(stored + 1)), 1400);
}

// Trimming is housekeeping: when it fails, the failure is logged and the new record is stored all
// the same, even though the table then exceeds the cap with 501 rows.
void QcUsersStorageTest::failedTrimStillStoresTheRecord()
{
    seedRecords(kBase, 500);
    QVERIFY(SqlOperation::sqlQueryExec("insert into QCRecordCurve(id, points) values(9999, x'00')"));
    // The trigger aborts deletions from QCRecord but not from QCRecordCurve, so just the first of
    // the two trimming steps fails.
    QVERIFY(SqlOperation::sqlQueryExec(
        "create trigger keepRecords before delete on QCRecord begin select raise(abort, 'kept'); end"));

    LogCapture log;
    const std::vector<int32_t> curve = sampleCurve();
    QCOMPARE(storeRecord(kBase, curve.data(), kCurvePoints), 501);
    // The two messages differ in their last digit, one for each deletion; only the one for the
    // records may appear.
    QVERIFY(log.text().contains(QStringLiteral("删除溢出QC记录失败1")));
    QVERIFY(!log.text().contains(QStringLiteral("删除溢出QC记录失败2")));
    QCOMPARE(number("select count(*) from QCRecord"), 501);
    QCOMPARE(number("select count(*) from QCRecordCurve where id = 9999"), 0); // the orphan deletion still ran
}

void QcUsersStorageTest::baseRecordAndCurveKeepEveryField()
{
    _QC_Result rec;
    rec.id = 77; // ignored by the store
    // Larger than a signed 32-bit integer can hold, so the date has to be stored and read as
    // unsigned.
    rec.ExpirationDate = 0xFFFFFFF0u;
    rec.BatchID = (24 << 16) | (5 << 8) | 12;
    rec.CPOS = 120;
    rec.TPOS = -240;
    rec.CValueTarget = 2147483647;
    rec.CValueThreshold = 0.125f;
    rec.TCTarget = 1.5f;
    rec.TCThreshold = -0.25f;
    rec.CalMode = 3;
    rec.CRealPos = 121;
    rec.TRealPos = 238;
    // The lowest 32-bit integer, written as a subtraction because 2147483648 doesn't fit an int.
    // CValueTarget above holds the highest one.
    rec.CValue = -2147483647 - 1;
    rec.TValue = 5000;
    rec.TCValue = 3.75f;
    rec.TestTime = "2024-05-12 08:30:15";
    // Non-ASCII text, a quote and a piece of SQL must all come back unchanged, which works if the
    // text is bound as a value and not pasted into the statement.
    rec.Result = "合格 O'Neil'); drop table QCRecord; --";
    const std::vector<int32_t> curve = sampleCurve();
    QVERIFY(SqlOperation::addQCRecord(rec, curve.data(), kCurvePoints));
    QCOMPARE(rec.id, 1);

    _QC_Result read[6];
    int count = -1;
    QVERIFY(SqlOperation::selectQCRecordPage(0, 6, count, read, 6));
    QCOMPARE(count, 1);
    QCOMPARE(describe(read[0]), describe(rec));

    std::vector<int32_t> points(kCurvePoints, 0);
    QVERIFY(SqlOperation::selectQCRecordCurve(rec.id, points.data(), kCurvePoints));
    QCOMPARE(points, curve);
    // The blob is the 350 readings, little-endian, point 0 first.
    QSqlQuery blob(SqlOperation::database());
    // Reads the blob without selectQCRecordCurve. If storing and reading swapped bytes the same
    // way, the comparison above would still hold, but the raw bytes would not match.
    QVERIFY(blob.exec("select points from QCRecordCurve where id = 1") && blob.next());
    const QByteArray bytes = blob.value(0).toByteArray();
    QCOMPARE(bytes.size(), 1400);
    QCOMPARE(bytes.left(4), QByteArray::fromHex("04030201"));
    QCOMPARE(bytes.mid(4, 4), QByteArray::fromHex("5058fdff")); // 1000 - 175000 = -174000
}

void QcUsersStorageTest::verificationRecordKeepsEveryFieldAndBoundTexts()
{
    _QC_pemzo_Result rec;
    int32_t value = -3;
    // The 22 integers run from 4 to 151 in steps of 7.
    for (int32_t *field :
         {&rec.ItemTypeID,  &rec.QCType,   &rec.CPOS,      &rec.T1POS,      &rec.T2POS,     &rec.T3POS,
          &rec.T4POS,       &rec.CRealPos, &rec.T1RealPos, &rec.T2RealPos,  &rec.T3RealPos, &rec.T4RealPos,
          &rec.CValue,      &rec.T1Value,  &rec.T2Value,   &rec.T3Value,    &rec.T4Value,   &rec.TempResult,
          &rec.RatioResult, &rec.Result,   &rec.TestCount, &rec.SignalValue})
        *field = value += 7; // every field its own value, so a swapped column shows
    float real = 0.5f;
    // The eight floats run from 1.75 to 10.5 in steps of 1.25. They are exact in binary, and none
    // equals one of the integers above.
    for (float *field : {&rec.TargetTemp, &rec.MeasureTemp, &rec.TCTarget, &rec.TCThreshold, &rec.TCValue1,
                         &rec.TCValue2, &rec.TCValue3, &rec.TCValue4})
        *field = real += 1.25f;
    rec.Uploaded = 0;
    rec.TestTime = "2024-05-12 08:30:15";
    rec.Comment = "it's ok\"; drop table QCRecord2; --";
    const std::vector<int32_t> curve = sampleCurve();
    QVERIFY(SqlOperation::addQCRecord_pemzo(rec, curve.data(), kCurvePoints));
    QCOMPARE(rec.id, 1);

    _QC_pemzo_Result read[1];
    int count = -1;
    // The id fills the placeholder as a bound value, and the array has room for just the one
    // record expected.
    QVERIFY(SqlOperation::selectQCRecord_pemzo("select * from QCRecord2 where id=?", read, 1, count, {rec.id}));
    QCOMPARE(count, 1);
    QCOMPARE(describe(read[0]), describe(rec));
    std::vector<int32_t> points(kCurvePoints, 0);
    QVERIFY(SqlOperation::selectQCRecordCurve_pemzo(rec.id, points.data(), kCurvePoints));
    QCOMPARE(points, curve);

    const QString comment = "O'Hara said \"no\"'); delete from QCRecord2; --";
    // Updating the comment is a separate statement from the insert, so its binding gets a check of
    // its own.
    QVERIFY(SqlOperation::updateQCRecordComment_pemzo(rec.id, comment));
    QCOMPARE(queryRows("select Comment from QCRecord2"), QStringList{comment});
}

// Each table of a family refuses once. When the record is refused there must be no curve, and when
// the curve is refused there must be no record either.
void QcUsersStorageTest::recordAndCurveAreStoredTogetherOrNotAtAll_data()
{
    QTest::addColumn<Family>("family");
    QTest::addColumn<QString>("refusingTable");
    QTest::newRow("base record refused") << kBase << "QCRecord";
    QTest::newRow("base curve refused") << kBase << "QCRecordCurve";
    QTest::newRow("verification record refused") << kVerification << "QCRecord2";
    QTest::newRow("verification curve refused") << kVerification << "QCRecordCurve2";
}

void QcUsersStorageTest::recordAndCurveAreStoredTogetherOrNotAtAll()
{
    QFETCH(Family, family);
    QFETCH(QString, refusingTable);
    seedRecords(family, 3);
    // The trigger is created after seeding, as it would stop the seed inserts as well.
    QVERIFY(SqlOperation::sqlQueryExec("create trigger refuse before insert on " + refusingTable +
                                       " begin select raise(abort, 'refused'); end"));

    const std::vector<int32_t> curve = sampleCurve();
    QCOMPARE(storeRecord(family, curve.data(), kCurvePoints), -1);
    QCOMPARE(number("select count(*) from " + recordTable(family)), 3);
    QCOMPARE(number("select count(*) from " + curveTable(family)), 3);

    // The failed store left no transaction open: the next one goes through.
    QVERIFY(SqlOperation::sqlQueryExec("drop trigger refuse"));
    // Id 4 follows the three seeded records, so the refused store left no row behind that could
    // have moved the numbering.
    QCOMPARE(storeRecord(family, curve.data(), kCurvePoints), 4);
    QCOMPARE(number("select count(*) from " + curveTable(family) + " where id = 4"), 1);
}

// A curve is either complete or absent. A non-null pointer with fewer than kCurvePoints readings
// is refused, even with a count of 0, while a null pointer with 0 means a record without a curve.
void QcUsersStorageTest::shortCurveIsRefusedAndNoCurveStoresRecordOnly()
{
    const std::vector<int32_t> curve = sampleCurve();
    // The refusal has to come before anything is written; the two counts below confirm that no
    // record was left behind.
    QCOMPARE(storeRecord(kBase, curve.data(), kCurvePoints - 1), -1);
    QCOMPARE(storeRecord(kVerification, curve.data(), 0), -1);
    QCOMPARE(number("select count(*) from QCRecord"), 0);
    QCOMPARE(number("select count(*) from QCRecord2"), 0);

    QCOMPARE(storeRecord(kBase, nullptr, 0), 1);
    QCOMPARE(number("select count(*) from QCRecord"), 1);
    QCOMPARE(number("select count(*) from QCRecordCurve"), 0);
}

void QcUsersStorageTest::pagesAreNewestFirstWithinCapacity_data()
{
    QTest::addColumn<Family>("family");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QList<int>>("ids");
    // With 20 records seeded and the newest first, offset n starts at id 20 - n: offset 6 gives 14
    // down to 9, and offset 18 leaves just 2 and 1.
    QTest::newRow("first page") << kBase << 0 << 6 << 6 << "" << QVariantList{} << QList<int>{20, 19, 18, 17, 16, 15};
    QTest::newRow("second page: records 7 to 12 from the newest")
        << kBase << 6 << 6 << 6 << "" << QVariantList{} << QList<int>{14, 13, 12, 11, 10, 9};
    QTest::newRow("last, short page") << kBase << 18 << 6 << 6 << "" << QVariantList{} << QList<int>{2, 1};
    QTest::newRow("limit above capacity") << kBase << 0 << 6 << 4 << "" << QVariantList{} << QList<int>{20, 19, 18, 17};
    QTest::newRow("negative limit means capacity")
        << kBase << 0 << -1 << 3 << "" << QVariantList{} << QList<int>{20, 19, 18};
    // Conditions start with " and" because they are appended to an existing where clause. Records
    // with id % 3 == 1 are 19, 16, 13, 10, 7, 4 and 1, and the limit of 6 drops the last.
    QTest::newRow("condition with a bound value")
        << kBase << 0 << 6 << 6 << " and BatchID = ?" << QVariantList{1} << QList<int>{19, 16, 13, 10, 7, 4};
    // Pasted into the statement, this text would make the condition true for each row; as a bound
    // value it matches none.
    QTest::newRow("hostile text stays a value")
        << kBase << 0 << 6 << 6 << " and Result = ?" << QVariantList{"x' or '1'='1"} << QList<int>{};
    QTest::newRow("verification second page")
        << kVerification << 6 << 6 << 6 << "" << QVariantList{} << QList<int>{14, 13, 12, 11, 10, 9};
    // Ids below 15 with id % 3 == 2 are 14, 11, 8, 5 and 2. The offset counts within these
    // matches, so skipping two leaves 8, 5 and 2. The values fill the placeholders in the order
    // given.
    QTest::newRow("verification with condition") << kVerification << 2 << 6 << 6 << " and ItemTypeID = ? and id < ?"
                                                 << QVariantList{2, 15} << QList<int>{8, 5, 2};
}

void QcUsersStorageTest::pagesAreNewestFirstWithinCapacity()
{
    QFETCH(Family, family);
    QFETCH(int, offset);
    QFETCH(int, limit);
    QFETCH(int, capacity);
    QFETCH(QString, condition);
    QFETCH(QVariantList, values);
    QFETCH(QList<int>, ids);
    seedRecords(family, 20);
    bool ok = false;
    QCOMPARE(pageIds(family, offset, limit, capacity, condition, values, ok), ids);
    // An empty page is a valid answer, so success is checked apart from the ids; a failed query
    // would give an empty list too.
    QVERIFY(ok);
}

void QcUsersStorageTest::countsAndCallerSelectsBindTheirValues()
{
    seedRecords(kBase, 20);
    seedRecords(kVerification, 10);
    int count = -1;
    QVERIFY(SqlOperation::getQCRecordCount(count));
    QCOMPARE(count, 20);
    QVERIFY(SqlOperation::getQCRecordCount(count, " and BatchID = ?", {1}));
    // Ids 1, 4, 7, 10, 13, 16 and 19 carry the value 1.
    QCOMPARE(count, 7);
    QVERIFY(SqlOperation::getQCRecordCount_pemzo(count, " and ItemTypeID = ?", {0}));
    // Ids 3, 6 and 9 carry the value 0 among the ten verification records.
    QCOMPARE(count, 3);
    QVERIFY(!SqlOperation::getQCRecordCount(count, " and NoSuchColumn = 1"));
    // A failed count sets the result to 0 rather than keeping the 3 from the call before.
    QCOMPARE(count, 0);

    // A caller's select with more rows than its array: the array's capacity wins.
    _QC_Result recs[3];
    // Seven records match (2, 5, 8 and on to 20), but the array takes three, and count reports the
    // number of records written.
    QVERIFY(SqlOperation::selectQCRecord("select * from QCRecord where BatchID = ? order by id", recs, 3, count, {2}));
    QCOMPARE(count, 3);
    QCOMPARE(QList<int>({recs[0].id, recs[1].id, recs[2].id}), QList<int>({2, 5, 8}));
    // Without an array the select is refused whatever the capacity says, and the count is reset.
    QVERIFY(!SqlOperation::selectQCRecord("select * from QCRecord", nullptr, 3, count));
    QCOMPARE(count, 0);
}

void QcUsersStorageTest::curveReadCopiesWholeReadingsWithinCapacity_data()
{
    QTest::addColumn<Family>("family");
    QTest::addColumn<int>("blobBytes"); // -1: no curve row
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("readingsCopied");
    // A missing curve isn't an error: the read succeeds and leaves the array alone.
    QTest::newRow("no curve row") << kBase << -1 << 350 << 0;
    QTest::newRow("whole curve") << kBase << 1400 << 350 << 350;
    QTest::newRow("short blob") << kBase << 8 << 350 << 2;
    // Bytes that don't fill a reading are dropped: 7 / 4 gives 1.
    QTest::newRow("blob with a partial reading") << kBase << 7 << 350 << 1;
    // 1404 bytes hold 351 readings and the array has room for 360, yet a curve never gives more
    // than 350.
    QTest::newRow("long blob is cut to 350 readings") << kBase << 1404 << 360 << 350;
    QTest::newRow("small array") << kBase << 1400 << 10 << 10;
    QTest::newRow("verification whole curve") << kVerification << 1400 << 350 << 350;
    QTest::newRow("verification long blob, small array") << kVerification << 2000 << 100 << 100;
}

void QcUsersStorageTest::curveReadCopiesWholeReadingsWithinCapacity()
{
    QFETCH(Family, family);
    QFETCH(int, blobBytes);
    QFETCH(int, capacity);
    QFETCH(int, readingsCopied);
    if (blobBytes >= 0) {
        QByteArray blob;
        // Grows the blob by 4 bytes at a time until it is long enough, then cuts it to size: for 7
        // bytes, two readings are written and the last byte is removed.
        for (int i = 0; blob.size() < blobBytes; ++i)
            appendI32le(blob, i * 7 - 3);
        blob.truncate(blobBytes);
        QVERIFY(SqlOperation::sqlQueryExec("insert into " + curveTable(family) + "(id, points) values(7, ?)", {blob}));
    }

    constexpr int32_t kUntouched = 0x5A5A5A5A;
    // At 400 elements the array is longer than the largest capacity in the table, so writes past
    // the given capacity land inside it and can be detected.
    std::vector<int32_t> points(400, kUntouched);
    const bool ok = family == kBase ? SqlOperation::selectQCRecordCurve(7, points.data(), capacity)
                                    : SqlOperation::selectQCRecordCurve_pemzo(7, points.data(), capacity);
    QVERIFY(ok);
    // Checks the whole array, both the readings copied and the marker in the elements behind them.
    for (int i = 0; i < int(points.size()); ++i)
        QCOMPARE(points[i], i < readingsCopied ? i * 7 - 3 : kUntouched);
}

void QcUsersStorageTest::deletingARecordRemovesItsCurve()
{
    const std::vector<int32_t> curve = sampleCurve();
    for (Family family : {kBase, kVerification}) {
        QCOMPARE(storeRecord(family, curve.data(), kCurvePoints), 1);
        QCOMPARE(storeRecord(family, curve.data(), kCurvePoints), 2);
    }
    // A different id is deleted in each family. If a delete reached into the other family's
    // tables, the wrong id would be left there.
    QVERIFY(SqlOperation::deleteQCRecord(1));
    QVERIFY(SqlOperation::deleteQCRecord_pemzo(2));
    QCOMPARE(queryRows("select id from QCRecord"), QStringList{"2"});
    QCOMPARE(queryRows("select id from QCRecordCurve"), QStringList{"2"});
    QCOMPARE(queryRows("select id from QCRecord2"), QStringList{"1"});
    QCOMPARE(queryRows("select id from QCRecordCurve2"), QStringList{"1"});
}

void QcUsersStorageTest::uploadQueueOffersNewestWaitingRecord_data()
{
    QTest::addColumn<QList<int>>("uploadStates"); // of records 1, 2, ...
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("waiting");
    // Records count as waiting when their state is 0; the other states in this table take a record
    // out of the queue. Of 4 and 9, the newer one is offered.
    QTest::newRow("records 4 and 9 wait") << QList<int>{201, 201, 201, 0, 201, 201, 201, 201, 0, 201} << true << 9 << 2;
    QTest::newRow("none waits") << QList<int>{201, 405, 201} << false << 0 << 0;
    QTest::newRow("empty table") << QList<int>{} << false << 0 << 0;
    QTest::newRow("held back is not waiting") << QList<int>{0, -1, -1} << true << 1 << 1;
}

void QcUsersStorageTest::uploadQueueOffersNewestWaitingRecord()
{
    QFETCH(QList<int>, uploadStates);
    QFETCH(bool, found);
    QFETCH(int, id);
    QFETCH(int, waiting);
    for (int state : uploadStates) {
        _QC_pemzo_Result rec;
        rec.Uploaded = state;
        // Stored without a curve, since the queue works on the records alone. In each pass the
        // highest id must be that of the record just added.
        QVERIFY(SqlOperation::addQCRecord_pemzo(rec, nullptr, 0));
        int maxId = -1;
        QVERIFY(SqlOperation::selectQCRecordMaxID_pemzo(maxId));
        QCOMPARE(maxId, rec.id);
    }
    int next = -1;
    QCOMPARE(SqlOperation::getOneNotUploadedRecordId_qc(next), found);
    // When nothing waits, the call returns false and also sets the id to 0, so the -1 from above
    // must be gone.
    QCOMPARE(next, id);
    int count = -1;
    QVERIFY(SqlOperation::getNotUploadedRecordCount_qc(count));
    QCOMPARE(count, waiting);
}

void QcUsersStorageTest::uploadStateMovesTheQueueOn()
{
    int id = -1;
    // An empty table has no highest id; the call still succeeds and reports 0.
    QVERIFY(SqlOperation::selectQCRecordMaxID_pemzo(id));
    QCOMPARE(id, 0);
    seedRecords(kVerification, 10);
    // Sets the state of the seeded records explicitly, so that exactly records 4 and 9 are
    // waiting.
    QVERIFY(SqlOperation::sqlQueryExec("update QCRecord2 set Uploaded = 201"));
    QVERIFY(SqlOperation::sqlQueryExec("update QCRecord2 set Uploaded = 0 where id in (4, 9)"));

    QVERIFY(SqlOperation::getOneNotUploadedRecordId_qc(id));
    QCOMPARE(id, 9);
    QVERIFY(SqlOperation::updateRecordUploaded_qc(9, 201));
    QVERIFY(SqlOperation::getOneNotUploadedRecordId_qc(id));
    QCOMPARE(id, 4);
    // A state other than 201 takes the record out of the queue as well: with 4 at 501 nothing is
    // left to offer.
    QVERIFY(SqlOperation::updateRecordUploaded_qc(4, 501));
    QVERIFY(!SqlOperation::getOneNotUploadedRecordId_qc(id));
    QCOMPARE(id, 0);
    QCOMPARE(queryRows("select Uploaded from QCRecord2 where id in (4, 9) order by id"), QStringList({"501", "201"}));
}

// Both maps go through the same steps; the flag decides which one is written and which one must
// stay empty.
void QcUsersStorageTest::groupMapsReplaceAndStayApart_data()
{
    QTest::addColumn<bool>("verification");
    QTest::newRow("test-record groups") << false;
    QTest::newRow("verification groups") << true;
}

void QcUsersStorageTest::groupMapsReplaceAndStayApart()
{
    QFETCH(bool, verification);
    // Pointers to the add and select functions of the chosen map, with the select of the other map
    // kept for the last check.
    const auto add = verification ? &SqlOperation::addGroupID_qc : &SqlOperation::addGroupID;
    const auto select = verification ? &SqlOperation::selectNetGroupID_qc : &SqlOperation::selectNetGroupID;
    const auto selectOther = verification ? &SqlOperation::selectNetGroupID : &SqlOperation::selectNetGroupID_qc;

    int netGroupID = 77;
    QVERIFY(!select(3, netGroupID));
    // On a miss the caller's value stays as it was, unlike the upload queue, which resets its id
    // to 0.
    QCOMPARE(netGroupID, 77);

    QVERIFY(add(3, 1045));
    QVERIFY(select(3, netGroupID));
    QCOMPARE(netGroupID, 1045);
    // Storing a second value for the same group replaces the first, so the table still holds one
    // row.
    QVERIFY(add(3, 2000));
    QVERIFY(select(3, netGroupID));
    QCOMPARE(netGroupID, 2000);
    QCOMPARE(number(verification ? "select count(*) from QCGroupIDTable" : "select count(*) from GroupIDTable"), 1);

    netGroupID = 77;
    QVERIFY(!selectOther(3, netGroupID));
    QCOMPARE(netGroupID, 77);
}

void QcUsersStorageTest::newDatabaseHasDefaultAccountsAndEmptyLoginRow()
{
    // Filled with leftovers on purpose: reading the empty login row has to overwrite each field,
    // including the bytes behind the terminators, until the record equals a default UserInfo.
    UserInfo login = userNamed("leftover", "leftover");
    login.id = 9;
    login.rempw = login.autologin = 1;
    QVERIFY(SqlOperation::selectLoginTable(login));
    QVERIFY(sameBytes(login, UserInfo{}));

    UserInfo users[20];
    int count = -1;
    // The arguments are limit, offset, count, array and capacity. There is room for 20 accounts,
    // so a count of 2 shows that a new database holds no others.
    QVERIFY(SqlOperation::selectUser(20, 0, count, users, 20));
    QCOMPARE(count, 2);
    const QString defaultPassword = SqlOperation::kDefaultUserPassword;
    const struct
    {
        int id;
        const char *name;
        uint32_t config;
    } expected[] = {{1, "admin", 272}, {2, "user", 16}};
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(users[i].id, expected[i].id);
        QCOMPARE(readLocal8BitField(users[i].Username), QString(expected[i].name));
        QCOMPARE(readLocal8BitField(users[i].Password), defaultPassword);
        QCOMPARE(users[i].Privilege, 255);
        QCOMPARE(users[i].UserConfig, expected[i].config);
        QCOMPARE(users[i].rempw, uint8_t(0));
        QCOMPARE(users[i].autologin, uint8_t(0));
        QCOMPARE(users[i].LoginTime, 0);
    }
}

void QcUsersStorageTest::defaultAccountsTakeTheConfiguredPassword()
{
    // The setting has to be in place before the reset, because the default accounts get their
    // password when the tables are created again.
    QSettings().setValue(SqlOperation::kDefaultUserPasswordKey, "it's-7 secret");
    QVERIFY(SqlOperation::resetSqlDatabase());
    UserInfo admin = userNamed("admin", "it's-7 secret");
    QVERIFY(SqlOperation::checkUserLogin(admin));
    QCOMPARE(admin.id, 1);
    // The second account must have changed too: the built-in password no longer opens it.
    UserInfo old = userNamed("user", SqlOperation::kDefaultUserPassword);
    QVERIFY(!SqlOperation::checkUserLogin(old));
}

// Names are matched exactly, including case, and a quote in the name is part of the text.
void QcUsersStorageTest::selectUserByNameFillsAccountOrLeavesRecord_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("id");
    QTest::addColumn<uint>("config");
    QTest::newRow("admin") << "admin" << true << 1 << 272u;
    QTest::newRow("user") << "user" << true << 2 << 16u;
    QTest::newRow("unknown name") << "nobody" << false << 0 << 0u;
    QTest::newRow("quote in the name stays text") << "admin' or '1'='1" << false << 0 << 0u;
    QTest::newRow("names are case-sensitive") << "Admin" << false << 0 << 0u;
}

void QcUsersStorageTest::selectUserByNameFillsAccountOrLeavesRecord()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    QFETCH(int, id);
    QFETCH(uint, config);
    // The record goes in with a typed password and a login time. A hit replaces the password with
    // the stored one but leaves the login time at 42; a miss changes nothing.
    UserInfo user = userNamed(name, "typed");
    user.LoginTime = 42;
    const UserInfo before = user;
    QCOMPARE(SqlOperation::selectUserByName(user), found);
    if (!found) {
        QVERIFY(sameBytes(user, before));
        return;
    }
    QCOMPARE(user.id, id);
    QCOMPARE(user.Privilege, 255);
    QCOMPARE(user.UserConfig, config);
    QCOMPARE(readLocal8BitField(user.Password), QString(SqlOperation::kDefaultUserPassword));
    QCOMPARE(readLocal8BitField(user.Username), name);
    QCOMPARE(user.LoginTime, 42);
}

void QcUsersStorageTest::loginCheckNeedsExactNameAndPassword_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("id"); // 0: refused
    QTest::newRow("default account") << "admin" << SqlOperation::kDefaultUserPassword << 1;
    QTest::newRow("wrong password") << "admin"
                                    << "50928165" << 0;
    QTest::newRow("password prefix") << "admin"
                                     << "5092816" << 0;
    QTest::newRow("empty password") << "user"
                                    << "" << 0;
    QTest::newRow("empty name and password") << ""
                                             << "" << 0;
    QTest::newRow("unknown name") << "nobody" << SqlOperation::kDefaultUserPassword << 0;
    QTest::newRow("injection in the password") << "admin"
                                               << "' or '1'='1" << 0;
    QTest::newRow("quotes in name and password") << "o'brien"
                                                 << "pa'ss\"word" << 3;
    // An account created without a password can't be entered with an empty one.
    QTest::newRow("account without a password") << "nopass"
                                                << "" << 0;
    QTest::newRow("password case matters") << "o'brien"
                                           << "PA'SS\"WORD" << 0;
}

void QcUsersStorageTest::loginCheckNeedsExactNameAndPassword()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(int, id);
    // The two added accounts follow the default ones and get ids 3 and 4, which is where the 3 in
    // the data table comes from.
    QVERIFY(SqlOperation::sqlQueryExec(
        "insert into user(Username, Password, Privilege, UserConfig, rempw, autologin, LoginTime) "
        "values(?, ?, 1, 0x80000094, 0, 0, 0)",
        {"o'brien", "pa'ss\"word"}));
    QVERIFY(SqlOperation::sqlQueryExec("insert into user(Username, Privilege) values('nopass', 1)"));

    UserInfo user = userNamed(name, password);
    const UserInfo before = user;
    QCOMPARE(SqlOperation::checkUserLogin(user), id != 0);
    if (id == 0) {
        QVERIFY(sameBytes(user, before));
        return;
    }
    QCOMPARE(user.id, id);
    QCOMPARE(user.Privilege, id == 1 ? 255 : 1);
    // 0x80000094 has the top bit set, so it comes back right only if the value is read as
    // unsigned.
    QCOMPARE(user.UserConfig, id == 1 ? 272u : 0x80000094u);
}

void QcUsersStorageTest::passwordsNeverReachTheLog()
{
    // Debug output is switched on for every category, so that the check covers the most talkative
    // log the program can produce.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
    LogCapture log;
    UserInfo typed = userNamed("admin", "Typed-Secret-1");
    QVERIFY(!SqlOperation::checkUserLogin(typed));
    UserInfo remembered = userNamed("admin", "Stored-Secret-2");
    remembered.rempw = 1;
    QVERIFY(SqlOperation::updateLoginTable(remembered));
    UserInfo login;
    QVERIFY(SqlOperation::selectLoginTable(login));
    QCOMPARE(readLocal8BitField(login.Password), QStringLiteral("Stored-Secret-2"));
    UserInfo admin = userNamed("admin");
    QVERIFY(SqlOperation::selectUserByName(admin));
    // Failures log too, still without the texts.
    QVERIFY(SqlOperation::sqlQueryExec("drop table login"));
    QVERIFY(!SqlOperation::updateLoginTable(remembered));
    QVERIFY(SqlOperation::sqlQueryExec("drop table user"));
    QVERIFY(!SqlOperation::checkUserLogin(typed));

    // An empty log would pass the search below without proving anything, so the test first makes
    // sure that something was recorded.
    QVERIFY2(log.text().contains("update login"), qPrintable(log.text())); // the log did record the work
    // Covers the password typed at a login, the one kept in the login row and the one stored with
    // the accounts.
    for (const char *secret : {"Typed-Secret-1", "Stored-Secret-2", SqlOperation::kDefaultUserPassword})
        QVERIFY2(!log.text().contains(secret), secret);
}

void QcUsersStorageTest::rememberedLoginAndLoginStateRoundTrip()
{
    UserInfo remembered = userNamed("o'brien", "pa'ss");
    remembered.rempw = 1;
    remembered.autologin = 1;
    QVERIFY(SqlOperation::updateLoginTable(remembered));
    UserInfo login;
    QVERIFY(SqlOperation::selectLoginTable(login));
    QCOMPARE(readLocal8BitField(login.Username), QStringLiteral("o'brien"));
    QCOMPARE(readLocal8BitField(login.Password), QStringLiteral("pa'ss"));
    QCOMPARE(login.rempw, uint8_t(1));
    QCOMPARE(login.autologin, uint8_t(1));
    QCOMPARE(login.id, 0);

    UserInfo admin = userNamed("admin");
    admin.rempw = 1;
    admin.autologin = 0;
    admin.LoginTime = int32_t(0xF1234567u); // a packed date-time with the top bit set
    // The account is found by its name; the id in this record is still 0.
    QVERIFY(SqlOperation::updateUserLogin(admin));
    // 0xF1234567 is stored as the unsigned 4045620583, not as the negative number an int32_t makes
    // of it. Reading it back below restores the same 32 bits.
    QCOMPARE(queryRows("select rempw, autologin, LoginTime from user where id = 1"), QStringList{"1|0|4045620583"});
    UserInfo users[2];
    int count = 0;
    QVERIFY(SqlOperation::selectUser(2, 0, count, users, 2));
    QCOMPARE(users[0].LoginTime, int32_t(0xF1234567u));
    QCOMPARE(users[0].rempw, uint8_t(1));
    QCOMPARE(users[1].rempw, uint8_t(0));

    // No account of that name (the maintenance login): nothing changes.
    UserInfo nobody = userNamed("nobody");
    nobody.rempw = 1;
    QVERIFY(SqlOperation::updateUserLogin(nobody));
    // The one match is admin from the step above. An update that finds no account succeeds without
    // adding one.
    QCOMPARE(number("select count(*) from user where rempw = 1"), 1);
}

void QcUsersStorageTest::longNamesAreCutToFortyNineBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::newRow("60 ASCII bytes") << QString(60, 'a') << QString(49, 'a');
    QTest::newRow("49 bytes fit") << QString(49, 'b') << QString(49, 'b');
    // Each of these characters takes two bytes in UTF-8, so 24 of them fill 48 of the 49 bytes. A
    // 25th would be cut in half and is left out, and one byte stays unused.
    QTest::newRow("two-byte characters are not split") << QString(30, QChar(0xE9)) << QString(24, QChar(0xE9));
}

void QcUsersStorageTest::longNamesAreCutToFortyNineBytes()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);
    // Inserted by plain SQL, so the table holds the full text and the cut has to happen while
    // selectUser fills the record.
    QVERIFY(SqlOperation::sqlQueryExec("insert into user(Username, Password) values(?, ?)", {text, text}));
    UserInfo users[3];
    int count = 0;
    QVERIFY(SqlOperation::selectUser(20, 0, count, users, 3));
    QCOMPARE(count, 3);
    QCOMPARE(readLocal8BitField(users[2].Username), kept);
    QCOMPARE(readLocal8BitField(users[2].Password), kept);
    // The last byte of the field is reserved for the terminator, even when the text uses up the 49
    // before it.
    QCOMPARE(users[2].Username[kUserTextSize - 1], '\0');
}

void QcUsersStorageTest::userConfigIsStoredUnsigned()
{
    UserInfo admin = userNamed("admin");
    QVERIFY(SqlOperation::selectUserByName(admin));
    admin.UserConfig = 0x80000110u;
    QVERIFY(SqlOperation::updateUserConfig(admin));
    // 0x80000110 is 2147483920 when unsigned; as a signed value the column would hold -2147483376.
    QCOMPARE(queryRows("select UserConfig from user where id = 1"), QStringList{"2147483920"});
    UserInfo again = userNamed("admin");
    QVERIFY(SqlOperation::selectUserByName(again));
    QCOMPARE(again.UserConfig, 0x80000110u);
    // The update must reach the named account alone, so the second one keeps its value.
    QCOMPARE(queryRows("select UserConfig from user where id = 2"), QStringList{"16"});
}

void QcUsersStorageTest::selectUserStaysWithinLimitAndCapacity_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("firstId");
    // The table holds 25 accounts, the two defaults and the 23 added by the test. Offset 20 leaves
    // five, starting with id 21, and the smaller of limit and capacity sets how many are read.
    QTest::newRow("login screen's list") << 20 << 0 << 20 << 20 << 1;
    QTest::newRow("the rest") << 20 << 20 << 20 << 5 << 21;
    QTest::newRow("capacity below limit") << 20 << 0 << 5 << 5 << 1;
    QTest::newRow("negative limit means capacity") << -1 << 3 << 8 << 8 << 4;
}

void QcUsersStorageTest::selectUserStaysWithinLimitAndCapacity()
{
    QFETCH(int, limit);
    QFETCH(int, offset);
    QFETCH(int, capacity);
    QFETCH(int, count);
    QFETCH(int, firstId);
    for (int i = 3; i <= 25; ++i)
        QVERIFY(SqlOperation::sqlQueryExec("insert into user(Username) values(?)", {QString("u%1").arg(i)}));
    // One element more than the capacity passed on; its id must still be 0 at the end.
    std::vector<UserInfo> users(capacity + 1);
    int read = -1;
    QVERIFY(SqlOperation::selectUser(limit, offset, read, users.data(), capacity));
    QCOMPARE(read, count);
    QCOMPARE(users[0].id, firstId);
    QCOMPARE(users[count - 1].id, firstId + count - 1);
    QCOMPARE(users[capacity].id, 0); // nothing past the array's end
}

void QcUsersStorageTest::testerHistoryKeepsTenNewest_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("history");
    QStringList eleven;
    for (int i = 1; i <= 11; ++i)
        eleven << QString("t%1").arg(i);
    QTest::newRow("eleven names keep the last ten") << eleven << QStringList(eleven.mid(1));
    // The repeated name moves to the end instead of being added twice: t2 to t11 becomes t3 to t11
    // followed by t2, still ten names. The brackets build the list first; without them the extra
    // name would go to the row as its next column.
    QTest::newRow("storing the oldest again makes it newest, nothing is lost")
        << (QStringList(eleven) << "t2") << (QStringList(eleven.mid(2)) << "t2");
    QTest::newRow("storing the newest again changes nothing") << QStringList{"a", "b", "b"} << QStringList{"a", "b"};
    QTest::newRow("quotes are plain text") << QStringList{"O'Hara", "a\"b", "x'); drop table TesterTable1; --"}
                                           << QStringList{"O'Hara", "a\"b", "x'); drop table TesterTable1; --"};
    // The eleventh store has already pushed t1 out, so storing it again counts as a new name and
    // costs the oldest one, t2.
    QTest::newRow("twelve stores with a repeat")
        << (QStringList(eleven) << "t1") << (QStringList(eleven.mid(2)) << "t1");
}

void QcUsersStorageTest::testerHistoryKeepsTenNewest()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, history);
    for (const QString &name : stored)
        QVERIFY(SqlOperation::addTester(name));
    // The history is returned from oldest to newest, so the order is compared along with the
    // names.
    QCOMPARE(testers(), history);
    int count = -1;
    QVERIFY(SqlOperation::getTesterCount(count));
    QCOMPARE(count, history.size());
}

void QcUsersStorageTest::testerWithApostropheIsDeletedLikeAnyOther()
{
    for (const char *name : {"anna", "O'Hara", "bob"})
        QVERIFY(SqlOperation::addTester(name));
    QVERIFY(SqlOperation::deleteTester("O'Hara"));
    QCOMPARE(testers(), QStringList({"anna", "bob"}));
    // Deleting a name that isn't there succeeds and changes nothing. Pasted into the statement,
    // this text would match every tester and empty the list.
    QVERIFY(SqlOperation::deleteTester("nobody' or '1'='1"));
    QCOMPARE(testers(), QStringList({"anna", "bob"}));
}

void QcUsersStorageTest::missingTesterTableFailsEveryTesterOperation()
{
    QVERIFY(SqlOperation::sqlQueryExec("drop table TesterTable1"));
    // A read that fails has no value at all, which lets a caller tell it from an empty history.
    QVERIFY(!SqlOperation::selectTesters().has_value());
    QVERIFY(!SqlOperation::addTester("anna"));
    int count = -1;
    QVERIFY(!SqlOperation::getTesterCount(count));
    QVERIFY(!SqlOperation::deleteTester("anna"));
}

READER_CORE_TEST_MAIN(QcUsersStorageTest)

#include "tst_qcusers.moc"
