/*
 * Opens, creates, resets and closes the application's SQLite database and runs statements on it.
 * The thread that opens it uses one global connection; its path and password are published in a
 * mutex-guarded record, from which other threads open connections of their own when they first ask
 * for one. Each publish or withdrawal changes a generation number, which tells those threads to
 * drop what they hold. The schema is a list of table descriptions that every successful opening
 * walks, creating what is missing and leaving existing tables as they are. Statements find the
 * right connection through database(), so the opening must be published before the first table is
 * checked.
 */
#include "database/sqloperation.h"

#include "database/ciphersqldriver.h"
#include "database/sqlstatement.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <atomic>

#include <fcntl.h>
#include <unistd.h>

// The opening thread's connection, registered under Qt's default name. Invalid until
// setUpConnection runs and again after closeDatabase; openDatabase relies on that to know whether
// to set it up.
QSqlDatabase g_sqlDatabase;
// Written when the main connection fails to open. A later successful opening does not clear it,
// and failed statements do not reach it.
QString g_sqlOpenError;

namespace {

// SQLite names its rollback journal after the database file plus this suffix, so the two must stay
// in step.
constexpr char kJournalSuffix[] = "-journal";
// Qt keeps connection names in one process-wide registry, so the prefix is followed by a number
// that is not handed out twice.
constexpr char kWorkerConnectionPrefix[] = "reader-db-";

// ---- schema ----

struct TableSpec
{
    // Must equal the table name inside create: it is looked up in sqlite_master and used in the
    // drop statement. If the two differed, the lookup would miss the table and the next opening
    // would try to create it again and fail.
    const char *name;
    // Carries no "if not exists", because it runs only after the lookup found no such table.
    const char *create;
    const char *index;        // nullptr: no index; else "if not exists": it is also added to an existing table
    bool logCreate;           // the record tables log their create statement and its result
    // Runs only right after the table was created, so rows a user later changes or deletes are not
    // put back by the next opening.
    bool (*insertDefaults)(); // nullptr: no default rows
};

// Declared ahead because the table descriptions below store the addresses of these functions.
bool insertDefaultUsers();
bool insertLoginRow();

// With autoincrement, SQLite does not hand out the id of a deleted row again while the table
// exists. That matters because rows in other tables carry such an id without a foreign key to
// guard it.
const TableSpec kTestRecord = {
    "TestRecord",
    "create table TestRecord(id integer primary key autoincrement, ItemID integer, BatchID integer, "
    "BatchStr text, SampleID text, SampleName text, TestTime DATETIME, RetNum integer, ItemLineNum integer, "
    "CTPos1 integer, CTPos2 integer, CTPos3 integer, CTPos4 integer, CTPos5 integer, CTPos6 integer, "
    "CTRealPos1 integer, CTRealPos2 integer, CTRealPos3 integer, CTRealPos4 integer, CTRealPos5 integer, "
    "CTRealPos6 integer, CTValue1 integer, CTValue2 integer, CTValue3 integer, CTValue4 integer, "
    "CTValue5 integer, CTValue6 integer, AccountID integer, Uploaded integer, ChannelNum integer, "
    "HatchTime integer, CardName text, RecordEx blob, isPositive integer, CardType integer, GroupID integer)",
    nullptr, true, nullptr};

// The table's own key is idex; id is an ordinary column, indexed but not unique, so several rows
// may share one id.
const TableSpec kTestRecordEx = {
    "TestRecordEx",
    "create table TestRecordEx(idex integer primary key autoincrement, id integer, ItemName text, "
    "ItemUnit text, JudgeResult text, Range text, Concentration text, NeedCaliValue real, ResultDensity real, "
    "ItemIndex integer, bJudgeResult integer, DispIndex integer, BoundLvalue real, BoundHvalue real, "
    "NormalLvalue real, NormalHvalue real, Radix integer, ResultEx blob)",
    "create index if not exists recordid_index on TestRecordEx(id)", true, nullptr};

const TableSpec kTestRecordAttach = {
    "TestRecordAttach",
    "create table TestRecordAttach(idattach integer primary key autoincrement, id integer, PetName text, "
    "OwnerName text, Tester text, Weight real, PetType integer, Gender integer, Age integer, AgeUnit integer, "
    "Nation text, Birth text, Address text, IDNumber text, SampleName text, Department text, "
    "SampleSource text, SampleAddr text, PlaceOfOrigin text, SampleNum integer)",
    // Every read of a test's sample data looks it up by id.
    "create index if not exists attachid_index on TestRecordAttach(id)", true, nullptr};

// No primary key and no unique constraint: the index speeds up the lookup by id but does not stop
// a second row with the same id.
const TableSpec kTestRecordCurve = {"TestRecordCurve", "create table TestRecordCurve(id integer, points blob)",
                                    "create index if not exists curveid_index on TestRecordCurve(id)", true, nullptr};

const TableSpec kQCRecord = {
    "QCRecord",
    "create table QCRecord(id integer primary key autoincrement, BatchID integer, CalMode integer, "
    "ExpirationDate int, CPOS integer, TPOS integer, CValueTarget integer, CValueThreshold real, TCTarget real, "
    "TCThreshold real, CRealPos integer, TRealPos integer, CValue integer, TValue integer, TCValue real, "
    "TestTime DATETIME, Result text)",
    nullptr, false, nullptr};

const TableSpec kQCRecordCurve = {"QCRecordCurve", "create table QCRecordCurve(id integer, points blob)",
                                  "create index if not exists qccurveid_index on QCRecordCurve(id)", false, nullptr};

const TableSpec kQCRecord2 = {
    "QCRecord2",
    "create table QCRecord2(id integer primary key autoincrement, ItemTypeID integer, QCType integer, "
    "TargetTemp real, MeasureTemp real, CPOS integer, T1POS integer, T2POS integer, T3POS integer, "
    "T4POS integer, TCTarget real, TCThreshold real, CRealPos integer, T1RealPos integer, T2RealPos integer, "
    "T3RealPos integer, T4RealPos integer, CValue integer, T1Value integer, T2Value integer, T3Value integer, "
    "T4Value integer, TCValue1 real, TCValue2 real, TCValue3 real, TCValue4 real, TempResult integer, "
    "RatioResult integer, Result integer, TestTime DATETIME, Uploaded integer, TestCount integer, "
    "Comment text, SignalValue integer)",
    nullptr, false, nullptr};

// Index names are shared by the whole SQLite schema, hence the trailing 2. With the name used for
// QCRecordCurve, "if not exists" would find that index and silently leave this table without one.
const TableSpec kQCRecordCurve2 = {"QCRecordCurve2", "create table QCRecordCurve2(id integer, points blob)",
                                   "create index if not exists qccurveid_index2 on QCRecordCurve2(id)", false, nullptr};

const TableSpec kGroupIDTable = {"GroupIDTable",
                                 "create table GroupIDTable(GroupID integer primary key, NetGroupID integer)", nullptr,
                                 false, nullptr};

const TableSpec kQCGroupIDTable = {"QCGroupIDTable",
                                   "create table QCGroupIDTable(GroupID integer primary key, NetGroupID integer)",
                                   nullptr, false, nullptr};

// One row per pair of batchID and itemID: a plain insert of a pair already present fails, so
// storing new data for it takes an update or a replace.
const TableSpec kCalDataTable = {
    "CalDataTable",
    "create table CalDataTable(id integer primary key autoincrement, itemID INTEGER NOT NULL, "
    "batchID INTEGER NOT NULL, itemName TEXT NOT NULL, batchStr TEXT NOT NULL, pstruct BLOB, "
    "updateMark INTEGER, cardNum INTEGER, testMode INTEGER, unique(batchID, itemID))",
    nullptr, false, nullptr};

// Without autoincrement an omitted id becomes the largest present plus one. With rows 1 to 3 and
// row 3 deleted, the next row is 3 again; an autoincrement table would give 4.
const TableSpec kSampleTable = {"SampleTable", "create table SampleTable(id integer primary key, sampleType text)",
                                nullptr, false, nullptr};

// One gain per item, card and sample type. SQLite treats nulls as distinct in a unique constraint,
// so rows with a null in one of the three columns are not caught as duplicates.
const TableSpec kCalDataItemGainTable = {
    "CalDataItemGainTable",
    "create table CalDataItemGainTable(id integer primary key autoincrement, ItemID integer, CardID integer, "
    "SampleType integer, gain text, unique(ItemID, CardID, SampleType))",
    nullptr, false, nullptr};

// Same as the item gains but with BatchID in the key, so one item and card can hold a different
// gain for each batch.
const TableSpec kCalDataGainTable = {
    "CalDataGainTable",
    "create table CalDataGainTable(id integer primary key autoincrement, ItemID integer, BatchID integer, "
    "CardID integer, SampleType integer, gain text, unique(ItemID, BatchID, CardID, SampleType))",
    nullptr, false, nullptr};

const TableSpec kCaliDataExRefRange = {
    "CaliDataExRefRange",
    "create table CaliDataExRefRange(ItemID integer, CardID integer, SampleType integer, RetNum integer, "
    "RefRange1 text, RefRange2 text, RefRange3 text, RefRange4 text, RefRange5 text, "
    "unique(ItemID, CardID, SampleType))",
    nullptr, false, nullptr};

const TableSpec kUser = {"user",
                         "create table user(id integer primary key autoincrement, Username text unique, "
                         "Password text, Privilege integer, UserConfig integer, rempw integer, autologin integer, "
                         "LoginTime integer)",
                         nullptr, false, insertDefaultUsers};

const TableSpec kLogin = {"login",
                          "create table login(id integer primary key, Username text, Password text, rempw integer, "
                          "autologin integer)",
                          nullptr, false, insertLoginRow};

// The unique constraint makes SQLite build an index by itself, so none is listed here, nor for the
// other tables of unique texts below.
const TableSpec kTesterTable1 = {"TesterTable1",
                                 "create table TesterTable1(id integer primary key autoincrement, tester text unique)",
                                 nullptr, false, nullptr};

const TableSpec kSampleIDTable = {
    "SampleIDTable", "create table SampleIDTable(id integer primary key autoincrement, SampleID text unique)", nullptr,
    false, nullptr};

const TableSpec kOperatorIDTable = {
    "OperatorIDTable", "create table OperatorIDTable(id integer primary key autoincrement, OperatorID text unique)",
    nullptr, false, nullptr};

const TableSpec kQRStringTable = {
    "QRStringTable", "create table QRStringTable(id integer primary key autoincrement, qrstring text unique)", nullptr,
    false, nullptr};

const TableSpec kWifiConfigTable = {"WifiConfigTable",
                                    "create table WifiConfigTable(id integer primary key, ssid text not null unique, "
                                    "password text, ssidlength integer, pwlength integer, mac text)",
                                    nullptr, false, nullptr};

const TableSpec kPresetRecord = {"PresetRecord",
                                 "create table PresetRecord(id integer primary key autoincrement, Concentration real)",
                                 nullptr, false, nullptr};

const TableSpec kSelectedItemTable = {
    "SelectedItemTable", "create table SelectedItemTable(id integer primary key autoincrement, itemid integer)",
    nullptr, false, nullptr};

const TableSpec kSiteInfoItemTable = {"SiteInfoItemTable",
                                      "create table SiteInfoItemTable(itemid integer primary key, qrActive integer)",
                                      nullptr, false, nullptr};

const TableSpec kHospitalNameTable = {"HospitalNameTable",
                                      "create table HospitalNameTable(id integer primary key, hospitalName text)",
                                      nullptr, false, nullptr};

// Nothing here is unique: the same pinyin and chinese pair can be stored twice, so code that
// counts frequency has to look for an existing row itself.
const TableSpec kInputHistoryTable = {
    "InputHistoryTable",
    "create table InputHistoryTable(pinyin text not null, chinese text not null, frequency integer)", nullptr, false,
    nullptr};

// The order in which every opening checks the tables.
const TableSpec *const kOpeningOrder[] = {
    &kCalDataTable,
    &kCalDataGainTable,
    &kCalDataItemGainTable,
    &kTestRecord,
    &kTestRecordEx,
    &kTestRecordAttach,
    &kTestRecordCurve,
    &kSampleTable,
    &kHospitalNameTable,
    &kTesterTable1,
    &kUser,
    &kLogin,
    &kPresetRecord,
    &kWifiConfigTable,
    &kInputHistoryTable,
    &kCaliDataExRefRange,
    &kQCRecord,
    &kQCRecordCurve,
    &kSelectedItemTable,
    &kQRStringTable,
    &kSiteInfoItemTable,
    &kGroupIDTable,
    &kQCRecord2,
    &kQCRecordCurve2,
    &kQCGroupIDTable,
    &kOperatorIDTable,
    &kSampleIDTable,
};

// ---- connections ----

// What worker threads need to open their own connection, published by the user-interface thread.
struct SharedConnection
{
    // Guards available, generation, path and password, which must be read together to describe one
    // opening. The two atomics are also used without it.
    QMutex mutex;
    bool available = false;
    quint64 generation = 0; // changes at every opening, reset and close: worker connections then reopen
    QString path;
    QString password;
    // Null until the first successful opening. It keeps its value after a close, so the owner then
    // gets the invalid global handle instead of opening a worker connection.
    std::atomic<QThread *> ownerThread{nullptr};
    std::atomic<quint64> workerCounter{0};
};

SharedConnection &shared()
{
    static SharedConnection *instance = new SharedConnection; // outlives worker threads ending during exit
    return *instance;
}

// The calling thread becomes the owner of the global connection, so this must run on the thread
// that opened it. The path should be absolute, since workers open it later, perhaps after the
// working folder changed.
void publishConnection(const QString &path, const QString &password)
{
    SharedConnection &s = shared();
    QMutexLocker lock(&s.mutex);
    s.available = true;
    ++s.generation;
    s.path = path;
    s.password = password;
    s.ownerThread.store(QThread::currentThread());
}

// Empty once the connection is withdrawn, although the path itself is still stored; a caller that
// needs it must ask before closing.
QString openedPath()
{
    SharedConnection &s = shared();
    QMutexLocker lock(&s.mutex);
    return s.available ? s.path : QString();
}

// Worker connections already open are not closed from here, because a Qt connection may be used
// only by its own thread. The new generation makes each worker drop its connection the next time
// it asks.
void withdrawConnection()
{
    SharedConnection &s = shared();
    QMutexLocker lock(&s.mutex);
    s.available = false;
    ++s.generation;
    s.password.clear();
}

// One thread's own connection; lives in that thread only.
class ThreadConnection
{
public:
    // Does nothing when the finished signal has already released the connection; otherwise it
    // closes what the thread still holds.
    ~ThreadConnection() { release(); }

    QSqlDatabase get();
    void release();

private:
    QString m_name;
    // The generation m_name was opened for; a difference from the shared one means the file was
    // reopened, reset or closed since.
    quint64 m_generation = 0;
    bool m_watchingThread = false;
};

thread_local ThreadConnection t_connection;

// Returns this thread's connection, reusing it while the generation matches and it is still open.
// The shared values are copied under the lock and the file is opened after it is let go, so a slow
// opening does not hold up other threads. With no database published, the result is an invalid
// handle.
QSqlDatabase ThreadConnection::get()
{
    SharedConnection &s = shared();
    QString path;
    QString password;
    quint64 generation = 0;
    {
        QMutexLocker lock(&s.mutex);
        if (!s.available) {
            // Unlocked first because release() closes a connection, which needs none of the shared
            // state.
            lock.unlock();
            release();
            return QSqlDatabase();
        }
        path = s.path;
        password = s.password;
        generation = s.generation;
    }
    if (!m_name.isEmpty() && m_generation == generation) {
        // The false stops Qt from reopening a closed connection on its own; a closed one is
        // dropped and built anew below.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen())
            return db;
    }
    release();

    // A new name for each opening: if the first worker holds reader-db-1 and the database is
    // reset, its next request may get reader-db-2, or a higher number if other workers asked
    // first.
    m_name = QLatin1String(kWorkerConnectionPrefix) + QString::number(++s.workerCounter);
    m_generation = generation;
    QSqlDatabase db = QSqlDatabase::addDatabase(QString::fromLatin1(CipherSqlDriver::kDriverName), m_name);
    db.setDatabaseName(path);
    db.setPassword(password);
    // A failure is only logged. The closed handle is still returned, and as it is not open, the
    // next get() releases it and tries again.
    if (!db.open())
        qCWarning(lcDatabase).noquote() << "opening a worker thread's connection failed:" << db.lastError().text();

    // A QThread ends before its thread-local objects are destroyed, and whoever waits for it may go on to
    // reset the database: close the connection while the thread is still finishing.
    QThread *thread = QThread::currentThread();
    // Connected once per thread, however often the connection is reopened; the handler releases
    // whichever connection is current by then.
    if (!m_watchingThread && thread) {
        m_watchingThread = true;
        // QThread emits finished from the ending thread itself, and a lambda without a context
        // object runs there directly, so t_connection means that thread's own object.
        QObject::connect(thread, &QThread::finished, [] { t_connection.release(); });
    }
    return db;
}

// May be called repeatedly: an empty name means there is nothing to close. It must run on the
// thread that owns the connection.
void ThreadConnection::release()
{
    if (m_name.isEmpty())
        return;
    {
        // The inner block ends this handle's life before removeDatabase, which warns and breaks
        // remaining handles if one is still in use.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    m_name.clear();
}

// An empty stored value counts as no setting, so the default is used for it too.
QString databasePassword()
{
    const QString stored = QSettings().value(QLatin1String(SqlOperation::kPasswordKey)).toString();
    return stored.isEmpty() ? QString::fromLatin1(SqlOperation::kDefaultPassword) : stored;
}

// ---- create steps ----

bool createTableIfMissing(const TableSpec &spec)
{
    // Brings one table to its described state and returns true if it already was. For a missing
    // table the order is create, index, default rows, and the first failure skips the rest. For an
    // existing one only the index is ensured, so a column added to a description does not reach
    // files that already have the table.
    int tables = 0;
    if (!sqlstatement::selectCount(QStringLiteral("select count(*) from sqlite_master where type='table' and name=?"),
                                   {QString::fromLatin1(spec.name)}, tables))
        return false;
    if (tables == 1) // an existing table is never altered; an index is not part of what older readers see
        return !spec.index || SqlOperation::sqlQueryExec(QString::fromLatin1(spec.index));
    bool ok = SqlOperation::sqlQueryExec(QString::fromLatin1(spec.create));
    if (spec.logCreate)
        qCDebug(lcDatabase).noquote() << spec.create << (ok ? "true" : "false");
    if (ok && spec.index)
        ok = SqlOperation::sqlQueryExec(QString::fromLatin1(spec.index));
    if (ok && spec.insertDefaults)
        ok = spec.insertDefaults();
    return ok;
}

bool insertDefaultUsers()
{
    const QString password = QSettings()
                                 .value(QLatin1String(SqlOperation::kDefaultUserPasswordKey),
                                        QString::fromLatin1(SqlOperation::kDefaultUserPassword))
                                 .toString();
    const QString statement = QStringLiteral("insert into user(Username, Password, Privilege, UserConfig, rempw, "
                                             "autologin, LoginTime) values(?, ?, 0xff, ?, 0, 0, 0)");
    const struct
    {
        const char *name;
        int config;
    } accounts[] = {{"admin", 272}, {"user", 16}};
    // Stops at the first failed insert. The names are unique in the table, so this can succeed
    // only while neither account exists.
    for (const auto &account : accounts) {
        if (!SqlOperation::sqlQueryExec(statement, {QString::fromLatin1(account.name), password, account.config}))
            return false;
    }
    return true;
}

bool insertLoginRow()
{
    // Fixes id at 1, giving the table a single known row that later code can update rather than
    // insert.
    return SqlOperation::sqlQueryExec(
        QStringLiteral("insert into login(id, Username, Password,rempw,autologin) values(1, NULL, NULL, 0, 0)"));
}

bool dropTable(const char *table)
{
    // A table name cannot be a bound value, so it is placed into the text; pass only names from
    // the descriptions above. Without "if exists", dropping a missing table is a failure.
    return SqlOperation::sqlQueryExec(QStringLiteral("drop table %1").arg(QLatin1String(table)));
}

void setUpConnection(const QString &fileName)
{
    // The driver must be known to Qt before addDatabase asks for it by name.
    CipherSqlDriver::registerDriver();
    g_sqlDatabase = QSqlDatabase::addDatabase(QString::fromLatin1(CipherSqlDriver::kDriverName));
    g_sqlDatabase.setDatabaseName(fileName);
    g_sqlDatabase.setPassword(databasePassword());
}

} // namespace

// False does not always mean closed: if the file opens but a table step fails, the connection
// stays open and published. Check isOpen() to tell the cases apart.
bool SqlOperation::openDatabase()
{
    // A connection set up earlier is kept, with its path and password. resetSqlDatabase uses this
    // to reopen by absolute path, and a retry after a failed opening reuses the same settings.
    if (!g_sqlDatabase.isValid())
        setUpConnection(QString::fromLatin1(kDatabaseFileName));
    // A new file is the owner's alone, as the settings are (SQLite would make it readable by everyone, and
    // gives its journals the file's mode). An empty file is an empty database.
    const int newFile = ::open(QFile::encodeName(g_sqlDatabase.databaseName()).constData(),
                               O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // For an existing file O_EXCL makes the call fail and its mode stays untouched. That is the
    // normal case, so a negative result is no error here; the real opening below decides.
    if (newFile >= 0)
        ::close(newFile);
    if (!g_sqlDatabase.open()) {
        g_sqlOpenError = g_sqlDatabase.lastError().text();
        withdrawConnection();
        return false;
    }
    // Must precede the table checks: they run through database(), which returns the global
    // connection only once this thread is recorded as owner.
    publishConnection(QFileInfo(g_sqlDatabase.databaseName()).absoluteFilePath(), g_sqlDatabase.password());

    // One transaction: a new file's tables and default rows cost one sync, not one each. What a failed step
    // leaves created stays, as it would step by step.
    sqlstatement::SqlTransaction transaction;
    bool tablesReady = true;
    for (const TableSpec *spec : kOpeningOrder) {
        tablesReady = createTableIfMissing(*spec);
        if (!tablesReady)
            break;
    }
    // Committed even when a step failed: if the fifth table cannot be created, the first four are
    // kept and the result is still false. Without an open transaction there is nothing to commit.
    const bool committed = !transaction.isOpen() || transaction.commit();
    return tablesReady && committed;
}

void SqlOperation::closeDatabase()
{
    // Withdrawn first, so a worker asking while the connection is being closed gets no database
    // instead of opening the file again.
    withdrawConnection();
    // Read before the handle is replaced, since an empty handle no longer knows its connection
    // name.
    const QString name = g_sqlDatabase.connectionName();
    g_sqlDatabase.close();
    g_sqlDatabase = QSqlDatabase(); // no handle of the old connection may remain when it is removed
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}

// Deletes the database file and opens a new one with empty tables and default rows. True only when
// the whole sequence worked; call it on the thread that owns the connection.
bool SqlOperation::resetSqlDatabase()
{
    // The file the connection opened, even if the working folder changed since.
    QString path = openedPath();
    // Nothing was open, so the default name is resolved against the current working folder.
    if (path.isEmpty())
        path = QFileInfo(QString::fromLatin1(kDatabaseFileName)).absoluteFilePath();
    closeDatabase();

    if (QFile::exists(path) && !QFile::remove(path)) {
        qCWarning(lcDatabase) << "remove db file failed!";
        // Every caller keeps running: the file that stays (with its journal) is opened again rather than none.
        setUpConnection(path);
        // A failed table step with an open connection is tolerated, since the old data is still
        // reachable; only a connection that did not open is removed.
        if (!openDatabase() && !g_sqlDatabase.isOpen())
            closeDatabase();
        // False even if the reopening worked, because the old records are still there.
        return false;
    }
    // A journal left behind would otherwise be taken for the new file's.
    QFile::remove(path + QLatin1String(kJournalSuffix));
    return openDatabase();
}

QString SqlOperation::lastErrorText()
{
    return g_sqlOpenError;
}

QSqlDatabase SqlOperation::database()
{
    // Qt allows a connection only on the thread that created it, so callers should ask here each
    // time rather than pass a handle to another thread. Before the first opening no thread
    // matches, and get() returns an invalid handle.
    if (QThread::currentThread() == shared().ownerThread.load())
        return g_sqlDatabase;
    return t_connection.get();
}

bool SqlOperation::sqlQueryExec(const QString &statement)
{
    return sqlQueryExec(statement, {});
}

bool SqlOperation::sqlQueryExec(const QString &statement, const QVariantList &values)
{
    // Logs the shape of the statement only; bound values are not written, so data passed through
    // values stays out of the log.
    qCDebug(lcDatabase).noquote() << redactedStatement(statement);
    QSqlQuery query(database());
    return sqlstatement::runStatement(query, statement, values);
}

// Turns insert into t values('O''Brien', 12, 0xff) into insert into t values(?, ?, ?). The word
// boundaries leave digits inside names alone, so T1POS and qccurveid_index2 stay readable.
QString SqlOperation::redactedStatement(const QString &statement)
{
    // Quoted texts (with doubled quotes inside, or running to the end), hexadecimal and decimal numbers.
    static const QRegularExpression literal(
        QStringLiteral("'(?:[^']|'')*'?|\\b0[xX][0-9a-fA-F]+\\b|\\b\\d+(?:\\.\\d+)?(?:[eE][-+]?\\d+)?\\b"));
    QString shape = statement;
    shape.replace(literal, QStringLiteral("?"));
    return shape;
}

// Drops and recreates the test record tables, the QCRecord2 pair and both group tables; QCRecord
// and its curves are not touched. Dropping a table also removes its indexes and its autoincrement
// counter, so the create step restores the index and ids start at 1 again. The chain stops at the
// first failure and opens no transaction of its own, so steps already done are not undone here.
bool SqlOperation::clearAllRecords()
{
    const auto dropAndCreate = [](const char *table, bool (*create)()) { return dropTable(table) && create(); };
    return dropAndCreate(kTestRecord.name, initTestRecord) && dropAndCreate(kTestRecordEx.name, initTestRecordEx) &&
           dropAndCreate(kTestRecordAttach.name, initTestRecordAttach) &&
           dropAndCreate(kTestRecordCurve.name, initTestRecordCurve) && dropGroupIDTable() &&
           dropAndCreate(kQCRecord2.name, initQCRecord2) && dropAndCreate(kQCRecordCurve2.name, initQCRecordCurve2) &&
           dropGroupIDTable_qc();
}

// Like the other init functions below, succeeds without changes when the table and its index
// exist, so it can be called again.
bool SqlOperation::initTestRecord()
{
    return createTableIfMissing(kTestRecord);
}

bool SqlOperation::initTestRecordEx()
{
    return createTableIfMissing(kTestRecordEx);
}

bool SqlOperation::initTestRecordAttach()
{
    return createTableIfMissing(kTestRecordAttach);
}

bool SqlOperation::initTestRecordCurve()
{
    return createTableIfMissing(kTestRecordCurve);
}

bool SqlOperation::initQCRecord2()
{
    return createTableIfMissing(kQCRecord2);
}

bool SqlOperation::initQCRecordCurve2()
{
    return createTableIfMissing(kQCRecordCurve2);
}

bool SqlOperation::initQCGroupIDTable()
{
    return createTableIfMissing(kQCGroupIDTable);
}

bool SqlOperation::initGroupIDTable()
{
    return createTableIfMissing(kGroupIDTable);
}

bool SqlOperation::initCalDataGainTable()
{
    return createTableIfMissing(kCalDataGainTable);
}

bool SqlOperation::initCalDataItemGainTable()
{
    return createTableIfMissing(kCalDataItemGainTable);
}

bool SqlOperation::initCaliDataExRefRange()
{
    return createTableIfMissing(kCaliDataExRefRange);
}

bool SqlOperation::initPresetRecord()
{
    return createTableIfMissing(kPresetRecord);
}

bool SqlOperation::initQRStringTable()
{
    return createTableIfMissing(kQRStringTable);
}

bool SqlOperation::initSelectedItemTable()
{
    return createTableIfMissing(kSelectedItemTable);
}

bool SqlOperation::initSiteInfoItemTable()
{
    return createTableIfMissing(kSiteInfoItemTable);
}

// Dropping and recreating empties the table. It needs the table to exist: a failed drop returns
// false before the create is tried.
bool SqlOperation::dropGroupIDTable()
{
    return dropTable(kGroupIDTable.name) && initGroupIDTable();
}

bool SqlOperation::dropGroupIDTable_qc()
{
    return dropTable(kQCGroupIDTable.name) && initQCGroupIDTable();
}

bool SqlOperation::clearPresetRecordTable()
{
    return dropTable(kPresetRecord.name) && initPresetRecord();
}

// Unlike the functions above, this and the two below leave the table missing. Call the matching
// init function before using it again; otherwise it returns only with the next opening.
bool SqlOperation::dropSiteInfoItemTable()
{
    return dropTable(kSiteInfoItemTable.name);
}

bool SqlOperation::dropSelectedItemTable()
{
    return dropTable(kSelectedItemTable.name);
}

bool SqlOperation::dropQRStringTable()
{
    return dropTable(kQRStringTable.name);
}
