#pragma once

#include "core/espconnectconfig.h"
#include "core/itemlistinfo.h"
#include "core/lockedvalue.h"
#include "core/qcrecord.h"
#include "core/refrangeexparams.h"
#include "core/testrecord.h"
#include "core/userinfo.h"
#include "database/recordfilter.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <optional>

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
    // removes whole tests, the oldest first, until at least kRecordLinesTrim lines are gone (no test is kept
    // with part of its lines); storing a curve when kMaxRecordCurves are stored removes the oldest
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
    // When the file cannot be deleted: false, with the old file opened again (closed if that fails too).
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
    //
    // A stored test of one card is one TestRecord row with its curve, its sample data (TestRecordAttach) and
    // one TestRecordEx row per result line; every child row carries the id its TestRecord insert returned.
    // Readers fill caller arrays up to the capacity given and never beyond it; a field a read does not reach
    // keeps what the caller's element held. Values from users and peers reach SQL only as bound values.

    // TestRecord.Uploaded: 0 waits for the cloud upload (the only value the queue and its count take), -1 is
    // held back until the confirmation tests are settled, kUploadSimulated marks a generated record (never
    // queued, and updateRecordUploaded leaves it so); other values are the last upload's HTTP status + 1.
    static constexpr int32_t kUploadWaiting = 0;
    static constexpr int32_t kUploadHeldBack = -1;
    static constexpr int32_t kUploadSimulated = -2;

    // Stores one test of one card in one transaction. `results` are the card's result slots; those whose
    // TestResult.RetValid is 1 are the test's lines, and the first of them also gives the test's own columns
    // and its sample data (its CusInfo; PetType and SampleNum also become isPositive and GroupID). Each stored
    // line's CaliMode is copied into byte 1 of its ResultEx, in the caller's slot too. Trims the caps first
    // (kMaxRecordLines, kMaxRecordCurves), never touching the test being stored. True and the new id in
    // `recordId` when every row was written; otherwise nothing of the test is stored, nothing is trimmed, the
    // failure is logged and `recordId` is unchanged (also when no slot is valid).
    static bool addTestRecord(TestRecordStruct *results, int resultCount, int32_t accountId,
                              const int32_t (&curve)[kCurvePoints], int64_t &recordId);
    // Replaces the sample-data row whose idattach is info.idattach with `info` (a new row when none has it).
    static bool updateRecordAttach(const CustomerInfo &info);
    // Sets OwnerName and IDNumber of the sample data of the newest test with this sample id; true also when
    // no test has it.
    static bool updateRecordAttachBySampleID(const QString &sampleId, const CustomerInfo &info);
    static bool updateRecordSampleID(const QString &sampleId, int64_t recordId);
    // Sets the upload state of one test; a simulated test keeps its mark.
    static bool updateRecordUploaded(int64_t recordId, int32_t state);
    // Sets the role of one test (TestRecordAttach.Nation); a test without a row changes nothing.
    static bool updateRecordRole(int64_t recordId, const QString &role);
    // Sets the comment of one test (TestRecordAttach.Address); a test without a row changes nothing.
    static bool updateRecordComment(int64_t recordId, const QString &comment);
    // Fills the line table up to kMaxRecordLines with generated tests of one line each (no curve), marked
    // kUploadSimulated, with the sample data of the current card's first result; one transaction.
    static bool addRecordSimulative();
    // The same up to `lineLimit` lines with the given sample data.
    static bool addRecordSimulative(const CustomerInfo &sampleData, int lineLimit);

    // Result lines joined with their test: `statement` selects TestRecordEx (alias rdex) columns then
    // TestRecord (alias rd) columns, 54 in all, with `values` bound to its "?" placeholders. Each element gets
    // the line, the test and the test's sample data; count = elements filled (at most `capacity`).
    static bool selectRecord(const QString &statement, const QVariantList &values, sqlTestRecordStruct *rows,
                             int capacity, int &count);
    // The lines of one test, the newest test, in the order they were stored.
    static bool selectRecordLines(int64_t recordId, sqlTestRecordStruct *rows, int capacity, int &count);
    static bool selectNewestRecordLines(sqlTestRecordStruct *rows, int capacity, int &count);
    // Lines of the tests the filter takes, newest test first and its newest line first, from `offset`.
    static bool selectRecordPage(int offset, int limit, const RecordFilter &filter, sqlTestRecordStruct *rows,
                                 int capacity, int &count);
    // Tests the filter takes, newest first, one group of kResultsPerCard elements per test: element 0 holds the
    // test, its sample data, its first line and RetNum = lines read (0..5); elements 1.. hold further lines.
    static bool selectExportRecord_pemzo(int offset, int limit, const RecordFilter &filter,
                                         sqlTestRecordStruct (*groups)[kResultsPerCard], int capacity, int &count);
    // The customer history: every test, newest first, one element each with its sample data; a test of card
    // type 2 also with its first line.
    static bool selectRecord_pemzo(int offset, int limit, sqlTestRecordStruct *rows, int capacity, int &count);
    // True when the statement ran (also when the test has no sample data: `info` then stays as it was).
    static bool selectRecordCusInfo(int64_t recordId, CustomerInfo &info);
    // Clears `curve`, then fills it from the test's curve; false when there is none (a failure logs nothing).
    static bool selectRecordCurve(int64_t recordId, int32_t (&curve)[kCurvePoints]);
    // The first column of the first row of a one-value select, `values` bound to its placeholders; false when
    // no row came back (value unchanged). A failure logs at debug level only.
    static bool selectRecrodState(const QString &statement, const QVariantList &values, int &value);
    static bool getMaxRecordID(int &id); // 0 when there is no test
    // Counts: true when the statement ran and gave a row; count unchanged when the statement failed. Only the
    // upload count logs a failure: the other callers decide what a failed count means.
    static bool getNotUploadedRecordCount(int &count); // waiting for upload, invalid tests left out
    // Not in the cloud: waiting for upload or held back (kUploadHeldBack); invalid tests left out.
    static bool getUnsyncedRecordCount(int &count);
    static bool getRecordCount(int &count, const RecordFilter &filter = RecordFilter());
    static bool getRecordCount_pemzo(int &count, const RecordFilter &filter = RecordFilter()); // no invalid
    static bool getRecordExCount(int &count, const RecordFilter &filter = RecordFilter());     // lines
    // The newest test waiting for upload (invalid tests left out); 0 when none waits or the query failed.
    static bool getOneNotUploadedRecordId(int &id);
    // The card names of the stored tests, each once, the newest test's name first; `names` is replaced. A
    // failure logs nothing and leaves `names` empty.
    static bool selectRecordCardNames(QStringList &names);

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
    // The same for an entry other threads read (the data engine's current item): stored in one step.
    static bool selectItemInfo(int itemID, LockedValue<itemListInfo_pemzo> &info);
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
    // Replaces the item's calibration rows by `cal` in one transaction: a record the database refuses leaves
    // the stored rows as they were.
    static bool replaceCaliDataOfItem(int itemID, CalibrationStructHelper &cal);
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
    // The remembered identifiers in table order (oldest first); empty when they cannot be read.
    static QStringList selectSampleIDs();
    static QStringList selectOperatorIDs();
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
    // Append: the result is that of the last insert (and false when the transaction does not commit); true
    // for n = 0. ReplaceAll: the values become the whole list, ids again from 1, and only when every insert
    // succeeded; otherwise false and the list is as it was.
    enum class PresetWrite
    {
        Append,
        ReplaceAll,
    };
    static bool addPresetRecordTable(const float *values, int n, PresetWrite mode = PresetWrite::Append);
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
    // Replaces the selected items by `ids`, in order, in one transaction; false, the table as it was, when a
    // statement fails.
    static bool replaceSelectedItems(const QList<int> &ids);
    static bool addSiteInfoItem(int itemid, bool qrActive);
    // One item of the cloud site's list.
    struct SiteItem
    {
        int itemId = 0;
        bool qrActive = true;
    };
    // Replaces both item tables in one transaction: every stored quantitative item once in SelectedItemTable
    // (its site row qrActive false), then each of `siteItems` in order (SelectedItemTable without a check for a
    // row already there; SiteInfoItemTable insert or replace). False, both tables as they were, when a
    // statement fails.
    static bool rebuildSiteItemTables(const QList<SiteItem> &siteItems);
    static bool getSiteInfoItemCount(int &count);
    static bool selectAllSiteInfoItem(QList<int> &ids);
    // `qrActive` unchanged when the item has no row.
    static bool getSiteInfoItem_qrActiveState(int itemid, bool &qrActive);

    // Adds or overwrites every stored sample type in g_DataEngine's sample-type map; never removes an entry.
    static void selectAllSampleType();

    // QC and verification records, users, testers and the login row (sqloperation_qc.cpp).
    //
    // QC records come in two families: the base QC records (QCRecord, QCRecordCurve, _QC_Result) and the
    // customer edition's verification records (QCRecord2, QCRecordCurve2, _QC_pemzo_Result, the _pemzo and _qc
    // operations). A `condition` is an SQL fragment of the calling code, empty or beginning with " and ", appended
    // to "where 1 "; it never holds outside text: such values go in `conditionValues`, bound to its "?" in order.
    // Readers fill at most `capacity` records or curve points of the caller's array and never more.

    // Each family keeps kMaxQCRecords records: a store that finds that many or more first removes the
    // kQCRecordsTrim oldest and the curves left without a record.
    static constexpr int kMaxQCRecords = 500;
    static constexpr int kQCRecordsTrim = 50;
    // The tester history keeps its kMaxTesters newest names.
    static constexpr int kMaxTesters = 10;

    // Stores `rec` and, when `points` is given, its curve (the first kCurvePoints of `pointCount` readings) in one
    // transaction: the curve row takes the id of the record just inserted, and `rec.id` becomes that id. Either
    // both are stored or neither. False, nothing stored, when `pointCount` is below kCurvePoints.
    static bool addQCRecord(_QC_Result &rec, const int32_t *points, int pointCount);
    // Runs the caller's select of QCRecord rows (values bound to its "?") into `recs`; `count` = rows filled.
    static bool selectQCRecord(const QString &statement, _QC_Result *recs, int capacity, int &count,
                               const QVariantList &values = {});
    // Newest first: `limit` records (at most `capacity`) after skipping `offset`.
    static bool selectQCRecordPage(int offset, int limit, int &count, _QC_Result *recs, int capacity,
                                   const QString &condition = QString(), const QVariantList &conditionValues = {});
    static bool getQCRecordCount(int &count, const QString &condition = QString(),
                                 const QVariantList &conditionValues = {});
    // Copies the curve of record `id` into `points`: whole readings of the stored blob, at most kCurvePoints and
    // `capacity`; the rest of `points` stays as it was. True when the statement ran, also when there is no curve.
    static bool selectQCRecordCurve(int id, int32_t *points, int capacity);
    // Removes a record and its curve together.
    static bool deleteQCRecord(int id);

    // The same for verification records.
    static bool addQCRecord_pemzo(_QC_pemzo_Result &rec, const int32_t *points, int pointCount);
    static bool selectQCRecord_pemzo(const QString &statement, _QC_pemzo_Result *recs, int capacity, int &count,
                                     const QVariantList &values = {});
    static bool selectQCRecordPage_pemzo(int offset, int limit, int &count, _QC_pemzo_Result *recs, int capacity,
                                         const QString &condition = QString(),
                                         const QVariantList &conditionValues = {});
    static bool getQCRecordCount_pemzo(int &count, const QString &condition = QString(),
                                       const QVariantList &conditionValues = {});
    static bool selectQCRecordCurve_pemzo(int id, int32_t *points, int capacity);
    static bool deleteQCRecord_pemzo(int id);
    // The highest verification record id, 0 for an empty table. Logs nothing.
    static bool selectQCRecordMaxID_pemzo(int &id);
    static bool updateQCRecordComment_pemzo(int id, const QString &comment);
    // The verification records' upload queue: 0 waits; `state` is the outcome of an attempt (201 accepted).
    static bool updateRecordUploaded_qc(int id, int state);
    static bool getNotUploadedRecordCount_qc(int &count);
    // The newest waiting record; `id` 0 and false when none waits.
    static bool getOneNotUploadedRecordId_qc(int &id);

    // Cloud group ids of local group numbers: GroupIDTable for test records, QCGroupIDTable for verification
    // records. Mapping a group again replaces its cloud id (a failed store logs at debug level only). A lookup of an
    // unmapped group gives false and leaves `netGroupID` unchanged.
    static bool addGroupID(int groupID, int netGroupID);
    static bool addGroupID_qc(int groupID, int netGroupID);
    static bool selectNetGroupID(int groupID, int &netGroupID);
    static bool selectNetGroupID_qc(int groupID, int &netGroupID);

    // The remembered login (row 1 of "login"): `info` is cleared, then Username, Password, rempw and autologin
    // are filled. False, `info` cleared, when the row cannot be read.
    static bool selectLoginTable(UserInfo &info);
    // Stores `user`'s Username, Password, rempw and autologin as the remembered login.
    static bool updateLoginTable(const UserInfo &user);
    // Accounts in table order: at most `limit` (and `capacity`) after skipping `offset`; `count` = rows filled.
    static bool selectUser(int limit, int offset, int &count, UserInfo *users, int capacity);
    // Looks the account up by `user.Username`; when found sets id, Password, Privilege and UserConfig. False,
    // record unchanged, when there is no such account.
    static bool selectUserByName(UserInfo &user);
    // The login check: true when an account has exactly `user.Username` and `user.Password`; then sets id,
    // Privilege and UserConfig. Neither text is logged or placed in a statement's text.
    static bool checkUserLogin(UserInfo &user);
    // Stores rempw, autologin and LoginTime on the account named `user.Username` (no row: nothing changes).
    static bool updateUserLogin(const UserInfo &user);
    static bool updateUserConfig(const UserInfo &user);

    // The tester history: storing a name again makes it the newest; kMaxTesters names remain. Failures of its
    // insert and count log at debug level only.
    static bool addTester(const QString &name);
    static bool getTesterCount(int &count);
    static bool deleteTester(const QString &name);
    // The stored names, oldest first; nullopt when they cannot be read (the shape MyComboBox::setAccountSource
    // takes).
    static std::optional<QStringList> selectTesters();
};
