#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

// The user-interface thread's connection to "project.db" (the framework's default connection): invalid until
// openDatabase, invalid again after resetSqlDatabase or closeDatabase. Only the thread that called openDatabase
// may use it; every operation reaches it through SqlOperation::database().
extern QSqlDatabase g_sqlDatabase;
// The driver's text of the last failed opening; read through SqlOperation::lastErrorText.
extern QString g_sqlOpenError;

// The one access layer to the encrypted application database "project.db": connection, schema, the generic
// statement runner and the drop/create and reset families. Static operations only; each builds its own query on
// the calling thread's connection (database()) and returns true when its statements ran. Failures are logged as
// warnings with the statement's shape (values replaced by "?") and the driver's error, never with values.
//
// Threads: the thread that calls openDatabase (the user-interface thread) uses g_sqlDatabase; every other thread
// gets a connection of its own to the same file on first use, closed when the thread finishes, so no connection
// is ever shared between threads. Writers wait for each other through SQLite's locks and the driver's busy
// time-out. openDatabase, resetSqlDatabase and closeDatabase run in the user-interface thread; the other
// threads' connections follow them on their next operation (a reset closes and reopens them on the new file).
class SqlOperation
{
public:
    static constexpr const char *kDatabaseFileName = "project.db";
    // The database password: a setting, the documented value when absent or empty. Never logged or shown.
    static constexpr const char *kPasswordKey = "INIT/DatabasePassword";
    static constexpr const char *kDefaultPassword = "qolvu7391";
    // The password of the two accounts a new file starts with.
    static constexpr const char *kDefaultUserPasswordKey = "INIT/DefaultUserPassword";
    static constexpr const char *kDefaultUserPassword = "50928164";

    // Size caps, kept by the storing operations: storing a result line when kMaxRecordLines are stored first
    // removes the oldest kRecordLinesTrim; storing a curve when kMaxRecordCurves are stored removes the oldest
    // kRecordCurvesTrim.
    static constexpr int kMaxRecordLines = 40000;
    static constexpr int kRecordLinesTrim = 4000;
    static constexpr int kMaxRecordCurves = 1000;
    static constexpr int kRecordCurvesTrim = 100;

    SqlOperation() = delete;

    // Sets up g_sqlDatabase when it is not valid, opens it and creates every missing table with its index and
    // default rows. False when opening fails (lastErrorText then says why, no table is touched) or a create step
    // fails (the later tables are left for the next opening).
    static bool openDatabase();
    // Closes and removes the connection, deletes "project.db" (and a leftover journal) and opens a new file.
    static bool resetSqlDatabase();
    // Closes and removes the connection; the file stays. Operations fail until the next openDatabase.
    static void closeDatabase();
    static QString lastErrorText();

    // The calling thread's connection: g_sqlDatabase in the thread that opened it, a connection of the thread's
    // own elsewhere; an invalid one while the database is not open.
    static QSqlDatabase database();

    // Runs one statement that returns no rows; the values, when given, are bound to its "?" placeholders in order.
    static bool sqlQueryExec(const QString &statement);
    static bool sqlQueryExec(const QString &statement, const QVariantList &values);
    // The statement with every literal value replaced by "?": what log lines may show of a statement.
    static QString redactedStatement(const QString &statement);

    // Drops and re-creates the test-record, verification-record and group-mapping tables.
    static bool clearAllRecords();

    // The create family: each creates its table (and index) when missing.
    static bool initTestRecord();
    static bool initTestRecordEx();
    static bool initTestRecordAttach();
    static bool initTestRecordCurve();
    static bool initQCRecord2();
    static bool initQCRecordCurve2();
    static bool initQCGroupIDTable();
    static bool initGroupIDTable();
    static bool initCalDataGainTable();
    static bool initCalDataItemGainTable();
    static bool initCaliDataExRefRange();
    static bool initPresetRecord();
    static bool initQRStringTable();
    static bool initSelectedItemTable();
    static bool initSiteInfoItemTable();

    // The drop family: the first three create their table again when the drop ran.
    static bool dropGroupIDTable();
    static bool dropGroupIDTable_qc();
    static bool clearPresetRecordTable();
    static bool dropSiteInfoItemTable();
    static bool dropSelectedItemTable();
    static bool dropQRStringTable();

    // Test records: storage, queries, counts and simulated records (sqloperation_records.cpp).

    // Calibration records, item gains, reference ranges and the bookkeeping tables (sqloperation_calibration.cpp).

    // QC and verification records, users, testers and the login row (sqloperation_qc.cpp).
};
