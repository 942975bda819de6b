/*
 * Exercises SqlOperation on an enciphered SQLite file and looks at the outcome from two sides:
 * through SQL on the shared connection, and through the raw bytes of project.db once it is closed.
 * The connection is global, so cleanup closes it after each test, and tests that need it open it
 * themselves. The password is taken from QSettings at opening, which is why tests set or remove it
 * before calling openDatabase. Many tests close, alter and reopen to pin down what an opening
 * creates, what it keeps and what it refuses.
 */
#include "lockedfolder.h"
#include "logcapture.h"
#include "queryrows.h"
#include "testroot.h"

#include "database/ciphersqldriver.h"
#include "database/pagecipher.h"
#include "database/sqloperation.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

// SqlOperation's connection, schema, create/drop families and reset, each test on a fresh "project.db" in a
// fresh working folder.
namespace {

using readertest::LogCapture;
using readertest::queryRows;

// Compared as a whole list with tableNames(), so the order matters. SQLite sorts names by byte
// value, which puts capitals before small letters and therefore "login" and "user" last. A new
// table has to be entered at its sorted place.
const QStringList kAllTables = {"CalDataGainTable",
                                "CalDataItemGainTable",
                                "CalDataTable",
                                "CaliDataExRefRange",
                                "GroupIDTable",
                                "HospitalNameTable",
                                "InputHistoryTable",
                                "OperatorIDTable",
                                "PresetRecord",
                                "QCGroupIDTable",
                                "QCRecord",
                                "QCRecord2",
                                "QCRecordCurve",
                                "QCRecordCurve2",
                                "QRStringTable",
                                "SampleIDTable",
                                "SampleTable",
                                "SelectedItemTable",
                                "SiteInfoItemTable",
                                "TestRecord",
                                "TestRecordAttach",
                                "TestRecordCurve",
                                "TestRecordEx",
                                "TesterTable1",
                                "WifiConfigTable",
                                "login",
                                "user"};

// Gives -1 unless exactly one row comes back, a value no real count has, so comparing with 0 also
// requires the query to have worked. The name is joined into the text because SQL cannot bind a
// table name.
int count(const QString &table)
{
    const QStringList result = queryRows("select count(*) from " + table);
    return result.size() == 1 ? result.first().toInt() : -1;
}

// The sqlite_ filter hides SQLite's own tables, such as the sqlite_sequence table that comes with
// autoincrement columns.
QStringList tableNames()
{
    return queryRows("select name from sqlite_master where type='table' and name not like 'sqlite_%' order by name");
}

// A file that cannot be opened gives an empty array, the same as an empty file, so callers check
// the size or the content they expect.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file change counter of the database header (bytes 24..27 of page 1): one more for every committed write
// transaction. -1 when page 1 does not decipher with the default password.
int changeCounter(const QString &path)
{
    const QByteArray file = readFile(path);
    constexpr int kPageSize = 4096;
    if (file.size() < kPageSize)
        return -1;
    QByteArray page(kPageSize, '\0');
    // The cipher is given the page number along with the bytes, and SQLite counts pages from 1.
    // Only the first 4096 bytes of the file are deciphered, since the header lies within them.
    if (!PageCipher(SqlOperation::kDefaultPassword)
             .decryptPage(1, reinterpret_cast<const uint8_t *>(file.constData()),
                          reinterpret_cast<uint8_t *>(page.data()), kPageSize))
        return -1;
    // Goes through uchar because a plain char may be signed: 0x80 and above would otherwise widen
    // to a negative number and set all the higher bits. The counter is stored with its highest
    // byte first, so 00 00 01 02 reads as 256 + 2 = 258.
    const auto byte = [&page](int i) { return uint32_t(uchar(page[i])); };
    return int(byte(24) << 24 | byte(25) << 16 | byte(26) << 8 | byte(27));
}

} // namespace

class SqlOperationTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshFileGetsEveryTableIndexAndDefaultRowOnce();
    void newFileIsOneCommitAndReopeningWritesNothing();
    void sampleDataIndexIsAddedToAnOlderFile();
    void tablesKeepColumnOrderAndTypeWords_data();
    void tablesKeepColumnOrderAndTypeWords();
    void missingTableIsCreatedAndOtherRowsStay();
    void existingEmptyUserTableGetsNoDefaultRows();
    void fileIsEncipheredWithDefaultPassword();
    void passwordSettingReplacesDefault();
    void wrongPasswordFailsAtOpenAndCreatesNoTable();
    void secretsNeverReachTheLog();
    void sqlQueryExecBindsValuesAndLogsNoValues();
    void redactedStatementKeepsShapeOnly_data();
    void redactedStatementKeepsShapeOnly();
    void clearAllRecordsEmptiesRecordTablesOnly();
    void clearAllRecordsStopsAtMissingTable();
    void dropFamilyRecreatesWhereSpecified();
    void resetEmptiesAndRecreates();
    void resetWithUndeletableFileFailsAndClosesDatabase();
    void resetWithUndeletableFileKeepsItOpen();
    void resetWithoutFileStillOpensNewOne();
    void resetAfterFailedOpeningStartsNewFile();

private:
    // Owns the working folder of the running test; made in init and released in cleanup after the
    // database is closed.
    std::unique_ptr<readertest::TestRoot> m_root;
};

void SqlOperationTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    QSettings().clear();
}

// The database is closed before its folder goes, so no connection still holds project.db at that
// point. Clearing the settings drops a password that a test may have left there, which would
// otherwise decide how the next file is enciphered.
void SqlOperationTest::cleanup()
{
    SqlOperation::closeDatabase();
    QSettings().clear();
    m_root.reset();
}

void SqlOperationTest::freshFileGetsEveryTableIndexAndDefaultRowOnce()
{
    // The connection is a global that outlives a single test, so this makes sure that the opening
    // below is what creates it.
    QVERIFY(!g_sqlDatabase.isValid());
    QVERIFY(SqlOperation::openDatabase());
    QVERIFY(g_sqlDatabase.isOpen());
    QCOMPARE(g_sqlDatabase.connectionName(), QString::fromLatin1(QSqlDatabase::defaultConnection));
    QCOMPARE(g_sqlDatabase.driverName(), QStringLiteral("SQLITECIPHER"));
    QVERIFY(QFile::exists(m_root->file("project.db")));
    // The owner's alone, like the settings; its journal takes the same mode.
    const QFile::Permissions anyoneElse =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeGroup | QFile::ExeOther;
    // Masking keeps only the bits for group and others; an empty result means none of them is set,
    // whatever the owner may do.
    QCOMPARE(QFile::permissions(m_root->file("project.db")) & anyoneElse, QFile::Permissions());

    const QStringList indexes = {"attachid_index|TestRecordAttach", "curveid_index|TestRecordCurve",
                                 "qccurveid_index|QCRecordCurve", "qccurveid_index2|QCRecordCurve2",
                                 "recordid_index|TestRecordEx"};
    const QStringList users = {"1|admin|50928164|255|272|0|0|0", "2|user|50928164|255|16|0|0|0"};
    const QStringList login = {"1|<null>|<null>|0|0"};
    // Indexes that SQLite makes by itself for unique or primary key constraints have a null sql
    // column, so this lists only those created by a statement.
    const QString indexQuery = "select name, tbl_name from sqlite_master where type='index' and sql is not null "
                               "order by name";
    // The first round checks the new file. The call at its end opens a database that is already
    // open, and the second round then shows that this added no table, index or second set of
    // default rows.
    for (int opening = 0; opening < 2; ++opening) {
        QCOMPARE(tableNames(), kAllTables);
        QCOMPARE(queryRows(indexQuery), indexes);
        QCOMPARE(queryRows("select * from user order by id"), users);
        QCOMPARE(queryRows("select * from login"), login);
        for (const QString &table : kAllTables) {
            if (table != "user" && table != "login")
                QCOMPARE(count(table), 0);
        }
        QVERIFY(SqlOperation::openDatabase());
    }
}

void SqlOperationTest::newFileIsOneCommitAndReopeningWritesNothing()
{
    QVERIFY(SqlOperation::openDatabase());
    SqlOperation::closeDatabase();
    const QString path = m_root->file("project.db");
    // A counter of 1 means that tables, indexes and default rows went in as a single transaction;
    // a second commit would make it 2. An interrupted first opening can thus not leave half a
    // schema behind.
    QCOMPARE(changeCounter(path), 1);
    const QByteArray created = readFile(path);

    QVERIFY(SqlOperation::openDatabase());
    SqlOperation::closeDatabase();
    // Comparing all bytes also catches a write that changes no data, because a commit raises the
    // change counter in the header.
    QCOMPARE(readFile(path), created);
}

void SqlOperationTest::sampleDataIndexIsAddedToAnOlderFile()
{
    QVERIFY(SqlOperation::openDatabase());
    // Stands in for a file written before this index existed: the table is there, the index is
    // not.
    QVERIFY(SqlOperation::sqlQueryExec("drop index attachid_index"));
    SqlOperation::closeDatabase();

    QVERIFY(SqlOperation::openDatabase());
    // SQLite keeps the text of the statement and only puts its opening keywords in capitals, so
    // the rest must match the spelling used by the code, down to the small "on".
    QCOMPARE(queryRows("select sql from sqlite_master where name = 'attachid_index'"),
             QStringList{"CREATE INDEX attachid_index on TestRecordAttach(id)"});
    // The index must also serve the lookup by id; a plan that scans the table would not name it.
    const QString plan = queryRows("explain query plan select * from TestRecordAttach where id=1 limit 1").join(' ');
    QVERIFY2(plan.contains("USING INDEX attachid_index"), qPrintable(plan));
}

void SqlOperationTest::tablesKeepColumnOrderAndTypeWords_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("columns");
    // The table name serves both as the row's label in the test output and as its first value, so
    // a failure names the table at once.
    const auto row = [](const char *table, const char *columns) { QTest::newRow(table) << table << columns; };
    row("TestRecord", "id integer,ItemID integer,BatchID integer,BatchStr text,SampleID text,SampleName text,"
                      "TestTime DATETIME,RetNum integer,ItemLineNum integer,CTPos1 integer,CTPos2 integer,"
                      "CTPos3 integer,CTPos4 integer,CTPos5 integer,CTPos6 integer,CTRealPos1 integer,"
                      "CTRealPos2 integer,CTRealPos3 integer,CTRealPos4 integer,CTRealPos5 integer,"
                      "CTRealPos6 integer,CTValue1 integer,CTValue2 integer,CTValue3 integer,CTValue4 integer,"
                      "CTValue5 integer,CTValue6 integer,AccountID integer,Uploaded integer,ChannelNum integer,"
                      "HatchTime integer,CardName text,RecordEx blob,isPositive integer,CardType integer,"
                      "GroupID integer");
    row("TestRecordEx", "idex integer,id integer,ItemName text,ItemUnit text,JudgeResult text,Range text,"
                        "Concentration text,NeedCaliValue real,ResultDensity real,ItemIndex integer,"
                        "bJudgeResult integer,DispIndex integer,BoundLvalue real,BoundHvalue real,"
                        "NormalLvalue real,NormalHvalue real,Radix integer,ResultEx blob");
    row("TestRecordAttach", "idattach integer,id integer,PetName text,OwnerName text,Tester text,Weight real,"
                            "PetType integer,Gender integer,Age integer,AgeUnit integer,Nation text,Birth text,"
                            "Address text,IDNumber text,SampleName text,Department text,SampleSource text,"
                            "SampleAddr text,PlaceOfOrigin text,SampleNum integer");
    row("TestRecordCurve", "id integer,points blob");
    row("QCRecord", "id integer,BatchID integer,CalMode integer,ExpirationDate int,CPOS integer,TPOS integer,"
                    "CValueTarget integer,CValueThreshold real,TCTarget real,TCThreshold real,CRealPos integer,"
                    "TRealPos integer,CValue integer,TValue integer,TCValue real,TestTime DATETIME,Result text");
    row("QCRecordCurve", "id integer,points blob");
    row("QCRecord2", "id integer,ItemTypeID integer,QCType integer,TargetTemp real,MeasureTemp real,CPOS integer,"
                     "T1POS integer,T2POS integer,T3POS integer,T4POS integer,TCTarget real,TCThreshold real,"
                     "CRealPos integer,T1RealPos integer,T2RealPos integer,T3RealPos integer,T4RealPos integer,"
                     "CValue integer,T1Value integer,T2Value integer,T3Value integer,T4Value integer,"
                     "TCValue1 real,TCValue2 real,TCValue3 real,TCValue4 real,TempResult integer,"
                     "RatioResult integer,Result integer,TestTime DATETIME,Uploaded integer,TestCount integer,"
                     "Comment text,SignalValue integer");
    row("QCRecordCurve2", "id integer,points blob");
    row("GroupIDTable", "GroupID integer,NetGroupID integer");
    row("QCGroupIDTable", "GroupID integer,NetGroupID integer");
    row("CalDataTable", "id integer,itemID INTEGER,batchID INTEGER,itemName TEXT,batchStr TEXT,pstruct BLOB,"
                        "updateMark INTEGER,cardNum INTEGER,testMode INTEGER");
    row("SampleTable", "id integer,sampleType text");
    row("CalDataItemGainTable", "id integer,ItemID integer,CardID integer,SampleType integer,gain text");
    row("CalDataGainTable", "id integer,ItemID integer,BatchID integer,CardID integer,SampleType integer,gain text");
    row("CaliDataExRefRange", "ItemID integer,CardID integer,SampleType integer,RetNum integer,RefRange1 text,"
                              "RefRange2 text,RefRange3 text,RefRange4 text,RefRange5 text");
    row("user", "id integer,Username text,Password text,Privilege integer,UserConfig integer,rempw integer,"
                "autologin integer,LoginTime integer");
    row("login", "id integer,Username text,Password text,rempw integer,autologin integer");
    row("TesterTable1", "id integer,tester text");
    row("SampleIDTable", "id integer,SampleID text");
    row("OperatorIDTable", "id integer,OperatorID text");
    row("QRStringTable", "id integer,qrstring text");
    row("WifiConfigTable", "id integer,ssid text,password text,ssidlength integer,pwlength integer,mac text");
    row("PresetRecord", "id integer,Concentration real");
    row("SelectedItemTable", "id integer,itemid integer");
    row("SiteInfoItemTable", "itemid integer,qrActive integer");
    row("HospitalNameTable", "id integer,hospitalName text");
    row("InputHistoryTable", "pinyin text,chinese text,frequency integer");
}

void SqlOperationTest::tablesKeepColumnOrderAndTypeWords()
{
    QFETCH(QString, table);
    QFETCH(QString, columns);
    QVERIFY(SqlOperation::openDatabase());
    QStringList actual;
    // Ordering by cid gives the columns as declared. A row such as "ItemID|integer" is cut at the
    // first bar and becomes "ItemID integer", the form used in the expected lists.
    for (const QString &column : queryRows("select name, type from pragma_table_info('" + table + "') order by cid"))
        actual << column.section('|', 0, 0) + ' ' + column.section('|', 1);
    // SQLite reports the declared type words in capitals; their spelling (int, integer, DATETIME) is what counts.
    QCOMPARE(actual.join(',').toLower(), columns.toLower());
}

void SqlOperationTest::missingTableIsCreatedAndOtherRowsStay()
{
    QVERIFY(SqlOperation::openDatabase());
    QVERIFY(SqlOperation::sqlQueryExec("insert into TestRecord(SampleID) values(?)", {"kept"}));
    QVERIFY(SqlOperation::sqlQueryExec("insert into QCRecordCurve2(id) values(7)"));
    // Only the main table goes; its curve table keeps its row. Reopening has to bring QCRecord2
    // back empty without touching the rows elsewhere, and without adding the default users a
    // second time.
    QVERIFY(SqlOperation::sqlQueryExec("drop table QCRecord2"));
    SqlOperation::closeDatabase();

    QVERIFY(SqlOperation::openDatabase());
    QCOMPARE(tableNames(), kAllTables);
    QCOMPARE(count("QCRecord2"), 0);
    QCOMPARE(queryRows("select SampleID from TestRecord"), QStringList{"kept"});
    QCOMPARE(count("QCRecordCurve2"), 1);
    QCOMPARE(count("user"), 2);
}

void SqlOperationTest::existingEmptyUserTableGetsNoDefaultRows()
{
    QVERIFY(SqlOperation::openDatabase());
    // The default rows belong to the creation of a table, not to its being empty. Accounts that
    // were deleted must therefore stay deleted after reopening, although both tables then hold
    // nothing.
    QVERIFY(SqlOperation::sqlQueryExec("delete from user"));
    QVERIFY(SqlOperation::sqlQueryExec("delete from login"));
    SqlOperation::closeDatabase();
    QVERIFY(SqlOperation::openDatabase());
    QCOMPARE(count("user"), 0);
    QCOMPARE(count("login"), 0);
}

void SqlOperationTest::fileIsEncipheredWithDefaultPassword()
{
    QVERIFY(SqlOperation::openDatabase());
    QVERIFY(SqlOperation::sqlQueryExec("insert into TestRecord(SampleID, CardName) values(?, ?)",
                                       {"SAMPLE-0042", "Milk antibiotics"}));
    // Closing first makes sure the raw read below sees the finished file.
    SqlOperation::closeDatabase();

    const QByteArray file = readFile(m_root->file("project.db"));
    // Bytes 0..7 are the enciphered header magic, a fingerprint of the password (the documented one here).
    QCOMPARE(file.left(8).toHex(), QByteArray("a2384a70721b1cab"));
    // These header bytes stay readable in the enciphered file. The first two, 10 00, are the page
    // size with the high byte first: 0x1000 = 4096, the same as kPageSize in changeCounter.
    QCOMPARE(file.mid(16, 8).toHex(), QByteArray("1000010100402020"));
    // The words come from different places in the file: the header, table and index names, a
    // default row, and the row inserted above. Finding one of them would mean that some part of a
    // page was written in clear.
    for (const char *text : {"SQLite format 3", "TestRecord", "CalDataTable", "recordid_index", "admin", "50928164",
                             "SAMPLE-0042", "Milk antibiotics"})
        QVERIFY2(!file.contains(text), text);
}

void SqlOperationTest::passwordSettingReplacesDefault()
{
    // Has to be set before the opening that creates the file, since the file is enciphered with
    // the password in force at that moment.
    QSettings().setValue(SqlOperation::kPasswordKey, "another secret");
    QVERIFY(SqlOperation::openDatabase());
    SqlOperation::closeDatabase();
    QVERIFY(readFile(m_root->file("project.db")).left(8).toHex() != QByteArray("a2384a70721b1cab"));

    // The file opens with the set password through the driver directly, and not with the default.
    for (const QString &password : {QStringLiteral("another secret"), QStringLiteral("qolvu7391")}) {
        // A connection name of its own leaves the default connection, which SqlOperation uses, out
        // of this check.
        QSqlDatabase db = QSqlDatabase::addDatabase(CipherSqlDriver::kDriverName, "direct");
        db.setDatabaseName(m_root->file("project.db"));
        db.setPassword(password);
        // A wrong password must already show at open(), not at the first query, so the expected
        // result is true for the set password and false for the default.
        QCOMPARE(db.open(), password == "another secret");
        db.close();
        // Assigning an empty object lets go of the last handle to the connection. removeDatabase
        // would otherwise warn that it is still in use, and the name is needed again in the next
        // round.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("direct");
    }
}

void SqlOperationTest::wrongPasswordFailsAtOpenAndCreatesNoTable()
{
    QSettings().setValue(SqlOperation::kPasswordKey, "not the documented one");
    QVERIFY(SqlOperation::openDatabase());
    // With a table missing, an opening that wrongly succeeded would create it again and so change
    // the file, which the byte comparison at the end would reveal.
    QVERIFY(SqlOperation::sqlQueryExec("drop table QCRecord2"));
    SqlOperation::closeDatabase();
    const QByteArray before = readFile(m_root->file("project.db"));

    // Without the setting the default password applies, and this file was not written with it.
    QSettings().remove(SqlOperation::kPasswordKey);
    QVERIFY(!SqlOperation::openDatabase());
    QVERIFY(SqlOperation::lastErrorText().contains("file is not a database"));
    QVERIFY(!g_sqlDatabase.isOpen());
    // After a failed opening no statement may get through either, not even one that would be valid
    // on a new file.
    QVERIFY(!SqlOperation::sqlQueryExec("create table QCRecord2(id)"));
    QCOMPARE(readFile(m_root->file("project.db")), before);
}

void SqlOperationTest::secretsNeverReachTheLog()
{
    // Statements are logged at debug level. With those lines off, the absence of secrets would say
    // little, so they are switched on for the whole run.
    QLoggingCategory::setFilterRules("reader.database.debug=true");
    const QString secret = "s3cret-Passw0rd";
    QSettings().setValue(SqlOperation::kPasswordKey, secret);
    LogCapture log;
    QVERIFY(SqlOperation::openDatabase());
    QVERIFY(SqlOperation::sqlQueryExec("insert into WifiConfigTable(ssid, password) values('home', 'wifi-key-77')"));
    // Repeats the network name on purpose: the UNIQUE error makes the failing statement go through
    // the error log, with a second key in its text.
    QVERIFY(!SqlOperation::sqlQueryExec("insert into WifiConfigTable(ssid, password) values('home', 'wifi-key-78')"));
    SqlOperation::closeDatabase();
    // Adds the remaining case to the captured log: an opening that fails because of the password.
    QSettings().remove(SqlOperation::kPasswordKey);
    QVERIFY(!SqlOperation::openDatabase());
    // Filter rules hold for the whole process, so they are put back before the checks and do not
    // reach later tests.
    QLoggingCategory::setFilterRules(QString());

    const QString text = log.text();
    QVERIFY(text.contains("create table TestRecord(")); // debug lines were on
    QVERIFY(text.contains("UNIQUE constraint failed")); // and the failure was logged
    // Covers the set password, the default one, the password column of the default users, and the
    // literals of both inserts, the successful and the failed.
    for (const QString &value : {secret, QStringLiteral("qolvu7391"), QStringLiteral("50928164"),
                                 QStringLiteral("wifi-key-77"), QStringLiteral("wifi-key-78"), QStringLiteral("home")})
        QVERIFY2(!text.contains(value), qPrintable(value));
}

void SqlOperationTest::sqlQueryExecBindsValuesAndLogsNoValues()
{
    QVERIFY(SqlOperation::openDatabase());
    // Joined into the statement, this text would end the literal at its quote and go on as SQL.
    // Bound, it must come back unchanged, and the two default users show that no table was
    // dropped.
    const QString tricky = "O'Brien'); drop table user; --";
    QVERIFY(SqlOperation::sqlQueryExec("insert into TesterTable1(tester) values(?)", {tricky}));
    QCOMPARE(queryRows("select tester from TesterTable1"), QStringList{tricky});
    QCOMPARE(count("user"), 2);

    LogCapture log;
    // Values can reach the log in two ways, as literals in the statement or as bound values. One
    // failing statement of each kind is run; the log may keep the shape and the error, but none of
    // the values.
    QVERIFY(!SqlOperation::sqlQueryExec("update NoSuchTable set SampleID='AB-123' where id=42"));
    QVERIFY(!SqlOperation::sqlQueryExec("insert into NoSuchTable values(?, ?)", {"bound-secret", 5}));
    QVERIFY(log.text().contains("update NoSuchTable set SampleID=? where id=?"));
    QVERIFY(log.text().contains("no such table: NoSuchTable"));
    QVERIFY(!log.text().contains("AB-123"));
    QVERIFY(!log.text().contains("42"));
    QVERIFY(!log.text().contains("bound-secret"));
}

void SqlOperationTest::redactedStatementKeepsShapeOnly_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("shape");
    // A doubled quote stays inside the literal, so 'x''y' becomes one mark, not two. The minus
    // sign is not part of the number and remains: -3 turns into -?.
    QTest::newRow("texts and numbers") << "update TestRecord set Uploaded=201 where SampleID='x''y' and id=-3"
                                       << "update TestRecord set Uploaded=? where SampleID=? and id=-?";
    // Digits count as a value only where a number starts, not inside a name: CTPos1 and QCRecord2
    // stay, while 100 and 4000 are replaced.
    QTest::newRow("names with digits stay") << "select CTPos1, T4Value from QCRecord2 limit 100 offset 4000"
                                            << "select CTPos1, T4Value from QCRecord2 limit ? offset ?";
    // A whole number is one mark, including its 0x prefix, fraction and exponent. For a blob only
    // the quoted part is replaced, so its X remains.
    QTest::newRow("hex, real and blob") << "values(0xff, 1.5e3, X'DEAD')"
                                        << "values(?, ?, X?)";
    // A text without a closing quote is taken to run to the end of the statement, so a statement
    // that was cut short does not give away its last value.
    QTest::newRow("unterminated text") << "insert into login values(1, 'pass"
                                       << "insert into login values(?, ?";
    QTest::newRow("placeholders") << "insert into user values(?, :name)"
                                  << "insert into user values(?, :name)";
}

// Works on text alone, so no database is opened here.
void SqlOperationTest::redactedStatementKeepsShapeOnly()
{
    QFETCH(QString, statement);
    QFETCH(QString, shape);
    QCOMPARE(SqlOperation::redactedStatement(statement), shape);
}

void SqlOperationTest::clearAllRecordsEmptiesRecordTablesOnly()
{
    QVERIFY(SqlOperation::openDatabase());
    const QStringList cleared = {"TestRecord",   "TestRecordEx", "TestRecordAttach", "TestRecordCurve",
                                 "GroupIDTable", "QCRecord2",    "QCRecordCurve2",   "QCGroupIDTable"};
    const QStringList kept = {"QCRecord", "QCRecordCurve", "CalDataTable", "SampleIDTable", "WifiConfigTable"};
    // Three rounds give the kept tables a count of 3 to hold on to. Several inserts take the round
    // number as a value to differ from round to round: a fixed ssid, for one, would hit a UNIQUE
    // constraint in the second.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(SqlOperation::sqlQueryExec("insert into TestRecord(SampleID) values('s')"));
        QVERIFY(SqlOperation::sqlQueryExec("insert into TestRecordEx(id) values(1)"));
        QVERIFY(SqlOperation::sqlQueryExec("insert into TestRecordAttach(id) values(1)"));
        QVERIFY(SqlOperation::sqlQueryExec("insert into TestRecordCurve(id, points) values(1, zeroblob(1400))"));
        QVERIFY(SqlOperation::sqlQueryExec("insert into GroupIDTable values(?, 9)", {i}));
        QVERIFY(SqlOperation::sqlQueryExec("insert into QCRecord2(QCType) values(1)"));
        QVERIFY(SqlOperation::sqlQueryExec("insert into QCRecordCurve2(id) values(1)"));
        QVERIFY(SqlOperation::sqlQueryExec("insert into QCGroupIDTable values(?, 9)", {i}));
        QVERIFY(SqlOperation::sqlQueryExec("insert into QCRecord(BatchID) values(1)"));
        QVERIFY(SqlOperation::sqlQueryExec("insert into QCRecordCurve(id) values(1)"));
        QVERIFY(SqlOperation::sqlQueryExec(
            "insert into CalDataTable(itemID, batchID, itemName, batchStr) values(?, 1, 'i', 'b')", {i}));
        QVERIFY(SqlOperation::sqlQueryExec("insert into SampleIDTable(SampleID) values(?)", {QString::number(i)}));
        QVERIFY(SqlOperation::sqlQueryExec("insert into WifiConfigTable(ssid) values(?)", {QString::number(i)}));
    }

    QVERIFY(SqlOperation::clearAllRecords());
    QCOMPARE(tableNames(), kAllTables);
    for (const QString &table : cleared)
        QCOMPARE(count(table), 0);
    for (const QString &table : kept)
        QCOMPARE(count(table), 3);
    QCOMPARE(count("user"), 2);
    // Dropping a table also drops its indexes, so the full list shows that clearing created them
    // again along with the tables.
    QCOMPARE(queryRows("select name from sqlite_master where type='index' and sql is not null order by name"),
             QStringList({"attachid_index", "curveid_index", "qccurveid_index", "qccurveid_index2", "recordid_index"}));
    // Dropping a table drops its autoincrement counter too.
    QVERIFY(SqlOperation::sqlQueryExec("insert into TestRecord(SampleID) values('new')"));
    // Three rows were inserted before, so merely deleting them would let the counter go on and
    // give the new row id 4.
    QCOMPARE(queryRows("select id from TestRecord"), QStringList{"1"});
}

void SqlOperationTest::clearAllRecordsStopsAtMissingTable()
{
    QVERIFY(SqlOperation::openDatabase());
    QVERIFY(SqlOperation::sqlQueryExec("insert into TestRecord(SampleID) values('s')"));
    QVERIFY(SqlOperation::sqlQueryExec("insert into QCRecord2(QCType) values(1)"));
    // Takes away a table from the middle of the clearing order, so that the run has work both
    // before and after the failing step.
    QVERIFY(SqlOperation::sqlQueryExec("drop table TestRecordEx"));

    QVERIFY(!SqlOperation::clearAllRecords());
    // The tables are cleared one after another and the run ends at the first failure. TestRecord,
    // which came earlier, stays empty and is not restored; QCRecord2, which comes later, keeps its
    // row; and the missing table is not created.
    QCOMPARE(count("TestRecord"), 0);
    QCOMPARE(count("QCRecord2"), 1);
    QVERIFY(!tableNames().contains("TestRecordEx"));
}

void SqlOperationTest::dropFamilyRecreatesWhereSpecified()
{
    QVERIFY(SqlOperation::openDatabase());
    QVERIFY(SqlOperation::sqlQueryExec("insert into GroupIDTable values(1, 2)"));
    QVERIFY(SqlOperation::sqlQueryExec("insert into QCGroupIDTable values(1, 2)"));
    QVERIFY(SqlOperation::sqlQueryExec("insert into PresetRecord(Concentration) values(1.5)"));
    // These three leave an empty table behind. The counts of 0 below prove both things at once,
    // because count() does not give 0 for a table that is gone.
    QVERIFY(SqlOperation::dropGroupIDTable());
    QVERIFY(SqlOperation::dropGroupIDTable_qc());
    QVERIFY(SqlOperation::clearPresetRecordTable());
    QCOMPARE(count("GroupIDTable"), 0);
    QCOMPARE(count("QCGroupIDTable"), 0);
    QCOMPARE(count("PresetRecord"), 0);

    QVERIFY(SqlOperation::dropSelectedItemTable());
    // This drop does not create the table again, so the second call finds nothing to drop and has
    // to report failure.
    QVERIFY(!SqlOperation::dropSelectedItemTable());
    QVERIFY(SqlOperation::dropSiteInfoItemTable());
    QVERIFY(SqlOperation::dropQRStringTable());
    const QStringList tables = tableNames();
    for (const char *table : {"SelectedItemTable", "SiteInfoItemTable", "QRStringTable"})
        QVERIFY2(!tables.contains(table), table);
    // For the tables that stay dropped, the matching init call is what restores them; afterwards
    // the full list must be back.
    QVERIFY(SqlOperation::initSelectedItemTable());
    QVERIFY(SqlOperation::initSiteInfoItemTable());
    QVERIFY(SqlOperation::initQRStringTable());
    QCOMPARE(tableNames(), kAllTables);
}

void SqlOperationTest::resetEmptiesAndRecreates()
{
    QVERIFY(SqlOperation::openDatabase());
    QVERIFY(SqlOperation::sqlQueryExec("insert into TestRecord(SampleID) values('s')"));
    QVERIFY(SqlOperation::sqlQueryExec("insert into CalDataTable(itemID, batchID, itemName, batchStr) "
                                       "values(1, 1, 'i', 'b')"));
    // Changes both default users, so the check at the end can tell freshly written default rows
    // from old ones that survived.
    QVERIFY(SqlOperation::sqlQueryExec("update user set Password='changed'"));

    QVERIFY(SqlOperation::resetSqlDatabase());
    QVERIFY(g_sqlDatabase.isOpen());
    // Reset makes a new file, so the restriction to the owner has to be applied again and is not
    // inherited from the old one.
    QCOMPARE(QFile::permissions(m_root->file("project.db")) & (QFile::ReadOther | QFile::ReadGroup),
             QFile::Permissions());
    QCOMPARE(tableNames(), kAllTables);
    for (const QString &table : kAllTables)
        QCOMPARE(count(table), table == "user" ? 2 : table == "login" ? 1 : 0);
    QCOMPARE(queryRows("select Password from user"), QStringList({"50928164", "50928164"}));
}

void SqlOperationTest::resetWithUndeletableFileFailsAndClosesDatabase()
{
    QVERIFY(SqlOperation::openDatabase());
    // A folder where the file was cannot be removed as a file, whoever runs the test.
    QVERIFY(QFile::remove(m_root->file("project.db")));
    // The folder inside makes project.db a folder that is not empty, so it could not be removed as
    // an empty one either.
    QVERIFY(QDir().mkpath(m_root->file("project.db/inside")));

    LogCapture log;
    QVERIFY(!SqlOperation::resetSqlDatabase());
    QVERIFY(log.text().contains("remove db file failed!"));
    // No usable connection may remain, because a folder now stands where the database was and
    // there is nothing to reopen. In the locked folder test below the old file is still in place,
    // and there the database has to end up open.
    QVERIFY(!g_sqlDatabase.isValid());
    QVERIFY(!SqlOperation::sqlQueryExec("select 1"));
}

void SqlOperationTest::resetWithUndeletableFileKeepsItOpen()
{
    QVERIFY(SqlOperation::openDatabase());
    QVERIFY(SqlOperation::sqlQueryExec("insert into TestRecord(SampleID) values('kept')"));
    // Removing a file is a change to its folder, so locking the folder blocks the deletion while
    // the file itself stays whole.
    readertest::LockedFolder locked(QFileInfo(m_root->file("project.db")).absolutePath());
    if (!locked.isValid())
        QSKIP("the working folder cannot be locked on this file system");

    LogCapture log;
    QVERIFY(!SqlOperation::resetSqlDatabase());
    QVERIFY(log.text().contains("remove db file failed!"));
    QVERIFY(g_sqlDatabase.isOpen());
    // Reading needs no journal file, so this works while the folder is still locked. A write has
    // to create the journal beside the database and is tried only after unlocking.
    QCOMPARE(queryRows("select SampleID from TestRecord"), QStringList({"kept"}));
    // Once the folder takes a journal again, the same connection writes.
    locked.unlock();
    QVERIFY(SqlOperation::sqlQueryExec("insert into TestRecord(SampleID) values('later')"));
    QCOMPARE(queryRows("select SampleID from TestRecord order by id"), QStringList({"kept", "later"}));
}

void SqlOperationTest::resetWithoutFileStillOpensNewOne()
{
    QVERIFY(SqlOperation::openDatabase());
    // A file that is already gone must not count as a failed removal: what reset is after is a new
    // database, and nothing stands in its way.
    QVERIFY(QFile::remove(m_root->file("project.db")));
    QVERIFY(SqlOperation::resetSqlDatabase());
    QCOMPARE(tableNames(), kAllTables);
}

void SqlOperationTest::resetAfterFailedOpeningStartsNewFile()
{
    // The main window's answer to a file it cannot open: the factory reset.
    QSettings().setValue(SqlOperation::kPasswordKey, "written by someone else");
    QVERIFY(SqlOperation::openDatabase());
    SqlOperation::closeDatabase();
    QSettings().remove(SqlOperation::kPasswordKey);
    // Leaves the state that matters here: a file on disk, but no open connection. Reset must be
    // able to start from it.
    QVERIFY(!SqlOperation::openDatabase());

    QVERIFY(SqlOperation::resetSqlDatabase());
    QCOMPARE(tableNames(), kAllTables);
    QCOMPARE(count("user"), 2);
    // The same first bytes as in the default password test, so the new file was enciphered with
    // the default and nothing of the old one is left at its start.
    QCOMPARE(readFile(m_root->file("project.db")).left(8).toHex(), QByteArray("a2384a70721b1cab"));
}

READER_CORE_TEST_MAIN(SqlOperationTest)
#include "tst_sqloperation.moc"
