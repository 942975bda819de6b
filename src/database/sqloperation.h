#pragma once

#include "core/espconnectconfig.h"
#include "core/itemlistinfo.h"
#include "core/refrangeexparams.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

// The user-interface thread's connection to "project.db" (the framework's default connection): invalid until
// openDatabase, invalid again after resetSqlDatabase or closeDatabase. Only the thread that called openDatabase
// may use it; every operation reaches it through SqlOperation::database().
extern QSqlDatabase g_sqlDatabase;
// The driver's text of the last failed opening; read through SqlOperation::lastErrorText.
extern QString g_sqlOpenError;

class CalibrationStructHelper;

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
    //
    // Calibration records (CalDataTable, one per item and packed batch year << 16 | month << 8 | number) and the
    // sample-type names that arrive with them (SampleTable). Statements passed in by callers select from
    // CalDataTable; values they need go in `values`, bound to the statement's "?" placeholders in order.
    //
    // Stores the holder's record (insert or replace: a stored item and batch gets a new, highest id), its sample
    // types, and keeps the newest kMaxQuantitativeBatches rows of the item when the record is quantitative
    // (isQuantitative() == 2), kMaxQualitativeBatches otherwise. With the item-download setting on and a stored
    // revision higher than `updateMark`, nothing is written: `cal` receives the stored record instead and the
    // result is true. The third argument has no effect. A failed insert or trim logs a warning.
    static constexpr int kMaxQualitativeBatches = 1;
    static constexpr int kMaxQuantitativeBatches = 2;
    static bool addCaliData(CalibrationStructHelper &cal, int updateMark, bool unused = false);
    // The batch limit of the last store (1 before any).
    static int maxBatchNum();
    // Loads the first row's first column (a pstruct) into `cal`: false, `cal` unchanged, when the statement
    // fails, returns no row, the blob is not 4096 bytes or the holder refuses it.
    static bool selectCaliData(const QString &sql, CalibrationStructHelper *cal, const QVariantList &values = {});
    static bool selectCaliDataByBatch(int itemID, int batchNo, int year, int month, CalibrationStructHelper *cal);
    // Loads the rows' pstruct blobs into cals[0..capacity): `count` = the number of records loaded; rows whose
    // blob is not a loadable record take no place, rows beyond the capacity are left (with a warning).
    static bool selectAllCaliData(const QString &sql, CalibrationStructHelper *cals, int capacity, int &count,
                                  const QVariantList &values = {});
    // Columns id, itemID, itemName, batchStr, testMode: one entry per item, from its first row.
    static bool selectAllCailDataList(const QString &sql, QList<itemListInfo_pemzo> &list, int &count,
                                      const QVariantList &values = {});
    // Every row of the item overwrites `info` (the last row wins); true also when there is none.
    static bool selectItemInfo(int itemID, itemListInfo_pemzo &info);
    // The item id of every quantitative row (an item with two batches is listed twice).
    static bool selectAllQuantitativeItemID(QList<int> &ids);
    static bool isQuantitativeItem(int itemID);
    static bool isQualitativeItem(int itemID);
    static bool getCaliDataCount_pemzo(int &count, int itemID);
    // The server's item list: columns itemID, batchID, updateMark give kServerItemSize bytes per row (year,
    // item high, item low, month, 0, batch number, revision high, revision low) into out[0..capacity).
    // `count` = the entries written; rows that do not fit are left (with a warning).
    static constexpr int kServerItemSize = 8;
    static bool getItemInfoForServer(const QString &sql, char *out, int capacity, int &count,
                                     const QVariantList &values = {});
    // Deletes the item's calibration rows; its gain rows stay.
    static bool deleteCaliDataByItem(int itemID);
    // Deletes the item's calibration row of the batch and then its batch gains.
    static bool deleteCaliData(int itemID, int batchNo, int year, int month);
    static int packBatch(int year, int month, int batchNo);

    // Item gains (texts; a missing row reads as "1") and extended reference ranges. Gains are stored with
    // sample type 0; a store for a stored key replaces its row.
    static bool selectCaliDataItemGain(int itemID, int cardID, QString &gain);
    static bool addCaliDataItemGain(int itemID, int cardID, const QString &gain);
    static bool selectCaliDataGain(int itemID, int batchNo, int year, int month, int cardID, QString &gain);
    static bool addCaliDataGain(int itemID, int batchNo, int year, int month, int cardID, const QString &gain);
    // True when the statement ran. ref.ItemID is 0 afterwards when no row exists (the other fields are then
    // unchanged); a failed read leaves `ref` wholly unchanged.
    static bool selectCaliDataExRefRange(RefRangeExParams &ref, int itemID, int cardID, int sampleType);
    static bool addCaliDataExRefRange(const RefRangeExParams &ref);

    // Identifier histories: storing a text again makes it the newest; the newest kMaxIdHistory ids and
    // kMaxQRStrings cassette texts are kept.
    static constexpr int kMaxIdHistory = 2;
    static constexpr int kMaxQRStrings = 10000;
    static bool addSampleID(const QString &id);
    static bool addOperatorID(const QString &id);
    static bool addQRString(const QString &qr);
    static bool getSampleIDCount(int &count);
    static bool getOperatorIDCount(int &count);
    // `count` = 1 when the cassette text was used before, else 0.
    static bool getQRStringCount(int &count, const QString &qr);

    // Wi-Fi networks joined, with their passwords (stored in the enciphered file only, never logged). Reads copy
    // at most 31 bytes of the ssid and 63 of the password, so both stay zero-terminated.
    // The newest stored network: false (record all zero) when there is none or its ssid length is 0.
    static bool selectLatestWiFi(ESPCONNECTCONFIG &cfg);
    // The stored password and lengths of cfg.ssid; false, record unchanged, when it is not stored.
    static bool selectWifiConfig(ESPCONNECTCONFIG &cfg);
    // Stores the network as the newest (replacing a stored one of the same ssid).
    static bool addWifiConfig(const ESPCONNECTCONFIG &cfg);

    // Preset result values, consumed oldest first; stored with six significant digits in one transaction.
    // The result is that of the last insert (and false when the transaction does not commit); true for n = 0.
    static bool addPresetRecordTable(const float *values, int n);
    static bool selectPresetRecordTable(int &id, float &concentration);
    static bool deletePresetRecord(int id);

    // Items offered by the item-choice screen (no uniqueness: test with isSelectedItem first) and the cloud
    // site's items with their cassette-QR requirement.
    static bool addSelectedItem(int itemid);
    static bool isSelectedItem(int itemid);
    static bool selectAllSelectedItem(QList<int> &ids);
    // `items` (emptied first): the selected items that have a calibration, once each, in selection order, with
    // the values of their lowest-id calibration row; `count` = items.size().
    static bool selectAllSelectedItem(QList<int> &ids, QList<itemListInfo_pemzo> &items, int &count);
    // The item's stored batches, newest first; each entry's testMode holds the packed batch.
    static bool selectAllQuantitativeItem(int itemID, QList<itemListInfo_pemzo> &batches, int &count);
    static bool addSiteInfoItem(int itemid, bool qrActive);
    static bool getSiteInfoItemCount(int &count);
    static bool selectAllSiteInfoItem(QList<int> &ids);
    // `qrActive` unchanged when the item has no row.
    static bool getSiteInfoItem_qrActiveState(int itemid, bool &qrActive);

    // Adds or overwrites every stored sample type in g_DataEngine's sample-type map; never removes an entry.
    static void selectAllSampleType();

    // QC and verification records, users, testers and the login row (sqloperation_qc.cpp).
};
