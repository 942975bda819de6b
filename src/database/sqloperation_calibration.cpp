// Calibration records, item gains, reference ranges and the bookkeeping tables of SqlOperation. Every value
// reaches SQL as a bound parameter; failures are logged as warnings with the statement's shape and the driver's
// error, never with values (Wi-Fi passwords, QR texts and identifiers come from outside).

#include "database/sqloperation.h"

#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "core/textcodec.h"
#include "database/sqlstatement.h"

#include <QMutexLocker>
#include <QPair>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

using sqlstatement::MissingRow;
using sqlstatement::runStatement;
using sqlstatement::selectCount;
using sqlstatement::selectSingleValue;

namespace {

// The batch limit of the last calibration store; written by whichever thread stores.
std::atomic<int> Max_Batch_Num{SqlOperation::kMaxQualitativeBatches};

// Compared both with the testMode column and with isQuantitative() of a record. Despite its name,
// the latter yields a mode number here and not a flag: 2 means quantitative, and another value, 1
// included, is treated as qualitative.
constexpr int kQuantitativeMode = 2;

// Loads one pstruct blob into a holder: only a 4096-byte blob that the holder accepts.
bool loadCalibrationBlob(const QVariant &column, CalibrationStructHelper &cal)
{
    const QByteArray blob = column.toByteArray();
    // A NULL column converts to an empty array, so it fails this size test like a truncated blob
    // and never reaches the holder.
    if (blob.size() != kCalibrationRecordSize) {
        qCWarning(lcDatabase) << "stored calibration record of" << blob.size() << "bytes skipped";
        return false;
    }
    return cal.setCalibrationStruct(blob, false); // a refusal is logged by the holder
}

// An item-list entry from the columns id, itemID, itemName, batchStr and a fifth integer column.
itemListInfo_pemzo itemEntry(const QSqlQuery &query)
{
    // The columns are read by position, so every select that feeds this function must list them in
    // this order. The fifth value goes into testMode whatever it means; selectAllQuantitativeItem
    // passes the packed batch there.
    itemListInfo_pemzo entry;
    entry.id = query.value(0).toInt();
    entry.itemID = query.value(1).toInt();
    entry.itemName = query.value(2).toString();
    entry.batchStr = query.value(3).toString();
    entry.testMode = query.value(4).toInt();
    return entry;
}

// Linear search by itemID that lets the list builders keep one entry for an item with several
// stored batches. The entry added first stays, so the row order of the select decides which batch
// represents the item.
bool containsItem(const QList<itemListInfo_pemzo> &list, int itemID)
{
    return std::any_of(list.cbegin(), list.cend(),
                       [itemID](const itemListInfo_pemzo &entry) { return entry.itemID == itemID; });
}

// Collects the first column of each row, in the order the statement gives and with duplicates
// kept. The list is cleared before the statement runs, so a failure leaves it empty rather than
// holding the caller's old ids.
bool selectIntList(const char *operation, const QString &statement, QList<int> &ids)
{
    ids.clear();
    QSqlQuery query(SqlOperation::database());
    if (!runStatement(query, statement, {}, {operation}))
        return false;
    while (query.next())
        ids.append(query.value(0).toInt());
    return true;
}

// Answers by whether a first row can be fetched, without reading it. A failed statement also gives
// false, so callers cannot tell "no such row" from "could not ask"; the difference appears only in
// the log.
bool rowExists(const char *operation, const QString &statement, const QVariantList &values)
{
    QSqlQuery query(SqlOperation::database());
    return runStatement(query, statement, values, {operation}) && query.next();
}

// A history table of unique texts that keeps its `keep` newest rows.
struct History
{
    // Name under which a failing statement of this history is reported.
    const char *operation;
    // The table and column names are pasted into the statement text, since SQL can't bind
    // identifiers. They must therefore remain constants of the program and never come from input.
    const char *table;
    const char *column;
    // Number of rows that survive a trim; addToHistory deletes nothing while the count is at or
    // below it.
    int keep;
};

const History kSampleIDHistory = {"addSampleID", "SampleIDTable", "SampleID", SqlOperation::kMaxIdHistory};
const History kOperatorIDHistory = {"addOperatorID", "OperatorIDTable", "OperatorID", SqlOperation::kMaxIdHistory};
const History kQRStringHistory = {"addQRString", "QRStringTable", "qrstring", SqlOperation::kMaxQRStrings};

QString historyCountStatement(const History &history)
{
    return QStringLiteral("select count(*) from %1").arg(QLatin1String(history.table));
}

// Stores the text as the newest row and then trims the table. The insert query lives in its own
// block, so it is finished before the same table is counted and trimmed. A false result can come
// from the insert or from the trim; in the second case the text has been stored all the same.
bool addToHistory(const History &history, const QString &text)
{
    const QString table = QLatin1String(history.table);
    {
        QSqlQuery insert(SqlOperation::database());
        // The unique text makes "insert or replace" delete a stored row and insert it anew as the newest.
        if (!runStatement(insert, QStringLiteral("insert or replace into %1 values(NULL, ?)").arg(table), {text},
                          {history.operation}))
            return false;
    }
    int count = 0;
    if (!selectCount(historyCountStatement(history), {}, count, {history.operation}))
        return true; // stored; a later store trims
    if (count <= history.keep)
        return true;
    // The inner select finds the newest row that is one too many, and that row goes together with
    // all older ones. With a keep of 3 and ids 1, 2, 4 and 7, the order is 7, 4, 2, 1, offset 3
    // gives id 1, and the rows with id <= 1 are deleted. Gaps in the ids do no harm because the
    // offset counts rows, not id values.
    const QString trim = QStringLiteral("delete from %1 where id in (select id from %1 where id <= (select id from %1 "
                                        "order by id desc limit 1 offset %2))")
                             .arg(table)
                             .arg(history.keep);
    qCDebug(lcDatabase).noquote() << trim;
    return SqlOperation::sqlQueryExec(trim);
}

// The texts of a history table in table order; empty when the read fails (logged by runStatement).
QStringList historyTexts(const History &history)
{
    QSqlQuery query(SqlOperation::database());
    if (!runStatement(
            query, QStringLiteral("select %1 from %2").arg(QLatin1String(history.column), QLatin1String(history.table)),
            {}, {history.operation}))
        return {};
    QStringList texts;
    while (query.next())
        texts << query.value(0).toString();
    return texts;
}

// Copies at most `size - 1` bytes of `text` into a zero-filled field, so the field stays zero-terminated.
void copyBoundedBytes(const QByteArray &text, char *field, int size)
{
    // Zeroing the whole field first supplies the terminator and also wipes the rest of a longer
    // earlier text. A text of 40 bytes in a field of 32 is cut to 31 bytes, and byte 32 stays
    // zero. The size must be at least 1.
    std::memset(field, 0, std::size_t(size));
    std::memcpy(field, text.constData(), std::size_t(std::min<int>(text.size(), size - 1)));
}

// The stored form of a preset value: six significant digits, as the general number format writes them.
double presetValue(float value)
{
    // Widening a float directly would expose its binary error: 0.1f becomes 0.10000000149 as a
    // double. Going through six-digit text gives 0.1 again. Larger values are rounded the same
    // way, so 1234567 is stored as 1234570.
    return QString::number(double(value), 'g', 6).toDouble();
}

// Looks up a gain and falls back to "1", which leaves a multiplied value unchanged. The default is
// set before the statement runs, so the caller has a usable gain even when the result is false. A
// missing row is no failure: KeepsValue leaves the default in place and the result is true.
bool readGain(const char *signature, const QString &statement, const QVariantList &values, QString &gain)
{
    gain = QStringLiteral("1");
    QVariant stored(gain);
    if (!selectSingleValue(statement, values, stored, MissingRow::KeepsValue, {signature}))
        return false;
    gain = stored.toString();
    qCDebug(lcDatabase) << "gain" << gain;
    return true;
}

} // namespace

// ---- calibration records ----

int SqlOperation::packBatch(int year, int month, int batchNo)
{
    // Packs the batch into one integer, with the year from bit 16 up, the month in bits 8 to 15
    // and the batch number in bits 0 to 7. Year 24, month 5, batch 3 gives 1572864 + 1280 + 3 =
    // 1574147. Month and batch number must stay within 0 to 255, or they spill into the
    // neighbouring part and two batches may share an id. Stores, lookups and deletions must all
    // use this form to find the same row.
    return year << 16 | month << 8 | batchNo;
}

// The limit chosen by the latest addCaliData that reached its trimming step, whatever item that
// was for. Until then it is the qualitative limit.
int SqlOperation::maxBatchNum()
{
    return Max_Batch_Num.load();
}

// Stores one calibration record, refreshes the sample types that come with it and drops the item's
// oldest batches beyond the limit. During an item download a newer stored revision wins: `cal` is
// then loaded from the table, nothing is written and the result is still true. So after a true
// result the caller must use what `cal` holds now, not what it passed in.
bool SqlOperation::addCaliData(CalibrationStructHelper &cal, int updateMark, bool /*unused*/)
{
    // One snapshot, so that a holder assigned by another thread meanwhile cannot mix two records.
    const CalibrationRecord record = cal.record();
    const int itemID = record.itemID();
    const int batchID = packBatch(record.batchYear(), record.batchMonth(), record.batchDay());
    const QVariantList itemAndBatch = {itemID, batchID};

    // The revisions are compared only while an item download is on; otherwise the record is stored
    // whatever its mark. The test is strict, so an equal mark stores again: mark 3 against a
    // stored 4 keeps the stored record, 4 against 4 replaces nothing by the older one and goes on
    // to the insert.
    if (g_DataEngine.data_itemDownload) {
        QSqlQuery query(database());
        if (runStatement(query, QStringLiteral("select updateMark from CalDataTable where itemID=? and batchID=?"),
                         itemAndBatch, {"addCaliData"}) &&
            query.next() && updateMark < query.value(0).toInt()) {
            // A newer revision is stored: the caller goes on with it.
            selectCaliData(QStringLiteral("select pstruct from CalDataTable where itemID=? and batchID=?"), &cal,
                           itemAndBatch);
            return true;
        }
    }

    bool typesWritten = true;
    // The mask stores a type code as an unsigned byte, so a code of -1 would become 255. The first
    // failing insert ends the loop.
    for (int i = 0; i <= record.sampleTypeNum(); ++i) {
        if (!sqlQueryExec(QStringLiteral("insert or replace into SampleTable values(?, ?)"),
                          {record.sampleTypeCode(i) & 0xFF, record.sampleTypeName(i)})) {
            typesWritten = false;
            break;
        }
    }
    // The shared map is reloaded only when all types were written. A failure here doesn't stop the
    // store, since the calibration below doesn't need the sample types.
    if (typesWritten)
        selectAllSampleType();

    // An empty text field reads as a null string, which the NOT NULL columns refuse; the cloud's test types
    // carry no batch text at all.
    const auto notNull = [](const QString &text) { return text.isNull() ? QStringLiteral("") : text; };
    const QString insert = QStringLiteral("insert or replace into CalDataTable values(null,?,?,?,?,?,?,?,?)");
    if (!sqlQueryExec(insert, {itemID, batchID, notNull(record.cardName()), notNull(record.batchStr()),
                               record.toByteArray(), updateMark, record.cardMode(), record.isQuantitative()})) {
        qCWarning(lcDatabase) << "storing the calibration of item" << itemID << "batch" << batchID << "failed";
        return false;
    }

    // The ids are gathered in a block of their own so that the select is finished before rows of
    // the same table are deleted.
    QList<int> ids; // the item's rows, oldest first
    {
        QSqlQuery query(database());
        if (!runStatement(query, QStringLiteral("SELECT id,batchID FROM CalDataTable WHERE itemID = ? ORDER BY id ASC"),
                          {itemID}, {"addCaliData"}))
            return false;
        while (query.next())
            ids.append(query.value(0).toInt());
    }
    // The limit depends on the mode of the record just stored but is applied to all rows of the
    // item. It is also published for maxBatchNum().
    const int limit = record.isQuantitative() == kQuantitativeMode ? kMaxQuantitativeBatches : kMaxQualitativeBatches;
    Max_Batch_Num.store(limit);
    qCDebug(lcDatabase) << "testMode:" << record.isQuantitative() << "Max_Batch_Num:" << limit;
    // Deletes from the front, which holds the oldest rows. With 7 rows and a limit of 5, indexes 0
    // and 1 go. With fewer rows than the limit the bound is negative and the loop doesn't run.
    for (int i = 0; i < ids.size() - limit; ++i) {
        if (!sqlQueryExec(QStringLiteral("DELETE FROM CalDataTable WHERE id = ?"), {ids.at(i)})) {
            qCWarning(lcDatabase) << "idNum:" << ids.at(i) << "delete error";
            return false;
        }
    }
    return true;
}

// Loads the blob of the first row into `cal`. The statement must select pstruct as its first
// column, and `values` fill its question marks in order. The result is false for a null holder, a
// failed statement, no matching row and a refused blob alike. Only the statement's redacted form
// is logged.
bool SqlOperation::selectCaliData(const QString &sql, CalibrationStructHelper *cal, const QVariantList &values)
{
    qCDebug(lcDatabase).noquote() << redactedStatement(sql);
    if (!cal)
        return false;
    QSqlQuery query(database());
    if (!runStatement(query, sql, values, {"selectCaliData"}) || !query.next())
        return false;
    return loadCalibrationBlob(query.value(0), *cal);
}

// The parameters come in the order batch number, year, month, whereas packBatch takes year first.
// All are plain integers, so the compiler won't notice a mix-up.
bool SqlOperation::selectCaliDataByBatch(int itemID, int batchNo, int year, int month, CalibrationStructHelper *cal)
{
    return selectCaliData(QStringLiteral("select pstruct from CalDataTable where itemID=? and batchID=?"), cal,
                          {itemID, packBatch(year, month, batchNo)});
}

// Fills `cals` from the rows, each with pstruct as its first column. A blob that is refused
// doesn't raise the count, so the next one is loaded into the same slot and the accepted records
// lie without gaps in 0 to count - 1. The count may thus be smaller than the number of rows.
bool SqlOperation::selectAllCaliData(const QString &sql, CalibrationStructHelper *cals, int capacity, int &count,
                                     const QVariantList &values)
{
    count = 0;
    QSqlQuery query(database());
    if (!runStatement(query, sql, values, {"select caildata:"}))
        return false;
    while (query.next()) {
        // Checked only once a further row has been fetched, so a result that fills the array
        // exactly gives no warning. With room for 2 records, the third row ends the loop; the two
        // loaded ones are kept and the result stays true.
        if (count >= capacity || !cals) {
            qCWarning(lcDatabase) << "selectAllCaliData: more rows than room for" << capacity << "records";
            break;
        }
        if (loadCalibrationBlob(query.value(0), cals[count]))
            ++count;
    }
    return true;
}

// Lists each item once, taken from its first row, so the order clause of the caller's statement
// decides which batch is shown. The statement must select the five columns that itemEntry expects.
bool SqlOperation::selectAllCailDataList(const QString &sql, QList<itemListInfo_pemzo> &list, int &count,
                                         const QVariantList &values)
{
    list.clear();
    count = 0;
    QSqlQuery query(database());
    if (!runStatement(query, sql, values, {"selectAllCailDataList"}))
        return false;
    while (query.next()) {
        const itemListInfo_pemzo entry = itemEntry(query);
        if (containsItem(list, entry.itemID))
            continue;
        list.append(entry);
        ++count;
    }
    return true;
}

// Each row overwrites the one before, so in ascending id order the item's newest row remains.
// Without any row `info` keeps its content and the result is still true; a caller who must know
// whether the item exists has to set a recognisable value beforehand.
bool SqlOperation::selectItemInfo(int itemID, itemListInfo_pemzo &info)
{
    const QString statement =
        QStringLiteral("SELECT id,itemID,itemName,batchStr,testMode FROM CalDataTable where itemID=? order by id");
    qCDebug(lcDatabase).noquote() << statement;
    QSqlQuery query(database());
    if (!runStatement(query, statement, {itemID}, {"selectItemInfo"}))
        return false;
    while (query.next())
        info = itemEntry(query);
    return true;
}

// Runs the query on a local copy and assigns it back in one step, so other users of the shared
// value never see a partly filled entry. If the query fails, the shared value isn't written.
bool SqlOperation::selectItemInfo(int itemID, LockedValue<itemListInfo_pemzo> &info)
{
    itemListInfo_pemzo entry = info;
    if (!selectItemInfo(itemID, entry))
        return false;
    info = entry;
    return true;
}

// Gives one entry per stored row, not per item: an item with three quantitative batches appears
// three times. rebuildSiteItemTables allows for this when it fills the selection.
bool SqlOperation::selectAllQuantitativeItemID(QList<int> &ids)
{
    const QString statement =
        QStringLiteral("select itemID from CalDataTable where testMode=%1").arg(kQuantitativeMode);
    qCDebug(lcDatabase).noquote() << statement;
    return selectIntList("selectAllQuantitativeItemID", statement, ids);
}

// True as soon as one stored batch of the item is quantitative. An item without calibration gives
// false here and in isQualitativeItem, so neither result is simply the opposite of the other.
bool SqlOperation::isQuantitativeItem(int itemID)
{
    return rowExists("isQuantitativeItem",
                     QStringLiteral("select * from CalDataTable where itemID=? and testMode=%1").arg(kQuantitativeMode),
                     {itemID});
}

bool SqlOperation::isQualitativeItem(int itemID)
{
    return rowExists(
        "isQualitativeItem",
        QStringLiteral("select * from CalDataTable where itemID=? and testMode!=%1").arg(kQuantitativeMode), {itemID});
}

bool SqlOperation::getCaliDataCount_pemzo(int &count, int itemID)
{
    count = 0;
    return selectCount(QStringLiteral("select count(*) from CalDataTable where itemID=?"), {itemID}, count,
                       {"getCaliDataCount_pemzo"});
}

// Packs the rows into consecutive fixed-size entries for the server. The statement must select
// item id, packed batch and revision in this order. `count` is the number of entries, so the bytes
// used are count * kServerItemSize.
bool SqlOperation::getItemInfoForServer(const QString &sql, char *out, int capacity, int &count,
                                        const QVariantList &values)
{
    count = 0;
    QSqlQuery query(database());
    if (!runStatement(query, sql, values, {"select caildata:"}))
        return false;
    while (query.next()) {
        // Tests the end of the entry about to be written, so a remainder too small for a whole
        // entry stays unused. Entries already written are kept and the result stays true.
        if (!out || (count + 1) * kServerItemSize > capacity) {
            qCWarning(lcDatabase) << "getItemInfoForServer: more rows than room for" << capacity << "bytes";
            break;
        }
        // Only the low 16 bits of item and revision are sent, and the batch is split back into the
        // parts packBatch joined. Item 300 (0x012C), year 24, month 5, batch 3 and revision 2 give
        // the bytes 24, 1, 44, 5, 0, 3, 0, 2. The batch parts don't stand next to each other, so
        // keep the order as it is.
        const uint32_t itemID = query.value(0).toUInt();
        const uint32_t batchID = query.value(1).toUInt();
        const uint32_t updateMark = query.value(2).toUInt();
        // Item and revision go high byte first: the server reads them so.
        const uint8_t entry[kServerItemSize] = {
            uint8_t(batchID >> 16), uint8_t(itemID >> 8),     uint8_t(itemID),    uint8_t(batchID >> 8), 0,
            uint8_t(batchID),       uint8_t(updateMark >> 8), uint8_t(updateMark)};
        std::memcpy(out + count * kServerItemSize, entry, sizeof entry);
        ++count;
    }
    return true;
}

// Removes all batches of the item from CalDataTable and touches no other table.
bool SqlOperation::deleteCaliDataByItem(int itemID)
{
    return sqlQueryExec(QStringLiteral("delete from CalDataTable where (itemID = ?)"), {itemID});
}

// Swaps all batches of an item for one record. The delete must come first: with the old rows gone,
// addCaliData finds no higher stored revision that would make it load the stored record instead of
// writing this one. This holds when `cal` belongs to the same item. The chain stops at the first
// failure and then never reaches the commit.
bool SqlOperation::replaceCaliDataOfItem(int itemID, CalibrationStructHelper &cal)
{
    sqlstatement::SqlTransaction transaction;
    return transaction.isOpen() && deleteCaliDataByItem(itemID) && addCaliData(cal, 0) && transaction.commit();
}

// Removes one batch together with its gains, both under the same packed id. The gains are deleted
// only if the first statement ran without an error.
bool SqlOperation::deleteCaliData(int itemID, int batchNo, int year, int month)
{
    const QVariantList itemAndBatch = {itemID, packBatch(year, month, batchNo)};
    return sqlQueryExec(QStringLiteral("delete from CalDataTable where (itemID = ? and batchID = ?)"), itemAndBatch) &&
           sqlQueryExec(QStringLiteral("delete from CalDataGainTable where (itemID = ? and batchID = ?)"),
                        itemAndBatch);
}

// ---- gains and reference ranges ----

bool SqlOperation::selectCaliDataItemGain(int itemID, int cardID, QString &gain)
{
    return readGain("bool SqlOperation::selectCaliDataItemGain(int, int, QString&)",
                    QStringLiteral("select gain from CalDataItemGainTable where ItemID=? and CardID=?"),
                    {itemID, cardID}, gain);
}

// The leading null lets the table assign the row id. The gain is kept as text, the form in which
// selectCaliDataItemGain returns it.
bool SqlOperation::addCaliDataItemGain(int itemID, int cardID, const QString &gain)
{
    return sqlQueryExec(QStringLiteral("insert or replace into CalDataItemGainTable values(null,?,?,?,?)"),
                        {itemID, cardID, 0, gain});
}

// Gain of one card of a single batch, whereas selectCaliDataItemGain looks it up for the item as a
// whole. Both give "1" when nothing is stored.
bool SqlOperation::selectCaliDataGain(int itemID, int batchNo, int year, int month, int cardID, QString &gain)
{
    return readGain("bool SqlOperation::selectCaliDataGain(int, int, int, int, int, QString&)",
                    QStringLiteral("select gain from CalDataGainTable where ItemID=? and BatchID=? and CardID=?"),
                    {itemID, packBatch(year, month, batchNo), cardID}, gain);
}

bool SqlOperation::addCaliDataGain(int itemID, int batchNo, int year, int month, int cardID, const QString &gain)
{
    return sqlQueryExec(QStringLiteral("insert or replace into CalDataGainTable values(null,?,?,?,?,?)"),
                        {itemID, packBatch(year, month, batchNo), cardID, 0, gain});
}

bool SqlOperation::selectCaliDataExRefRange(RefRangeExParams &ref, int itemID, int cardID, int sampleType)
{
    QSqlQuery query(database());
    if (!runStatement(query,
                      QStringLiteral("select * from CaliDataExRefRange where ItemID=? and CardID=? and SampleType=?"),
                      {itemID, cardID, sampleType}, {"selectCaliDataExRefRange"}))
        return false;
    // Zero marks "no row": the result is true whenever the statement ran, so callers must look at
    // ItemID to learn whether a range was found. In that case the other members keep their earlier
    // content.
    ref.ItemID = 0;
    if (query.next()) {
        const QSqlRecord row = query.record();
        // Columns are fetched by name, so the select * doesn't depend on the table's column order.
        const auto byte = [&row](const char *name) { return uint8_t(row.value(QLatin1String(name)).toUInt()); };
        ref.ItemID = byte("ItemID");
        ref.CardID = byte("CardID");
        ref.SampleType = byte("SampleType");
        ref.RetNum = byte("RetNum");
        ref.RefRange1 = row.value(QStringLiteral("RefRange1")).toString();
        ref.RefRange2 = row.value(QStringLiteral("RefRange2")).toString();
        ref.RefRange3 = row.value(QStringLiteral("RefRange3")).toString();
        ref.RefRange4 = row.value(QStringLiteral("RefRange4")).toString();
        ref.RefRange5 = row.value(QStringLiteral("RefRange5")).toString();
    }
    return true;
}

// The nine values are bound in the order of the column list, so both lists must change together.
bool SqlOperation::addCaliDataExRefRange(const RefRangeExParams &ref)
{
    const QString statement =
        QStringLiteral("insert or replace into CaliDataExRefRange(ItemID,CardID,SampleType,RetNum,RefRange1,RefRange2,"
                       "RefRange3,RefRange4,RefRange5) values(?,?,?,?,?,?,?,?,?)");
    const bool ok = sqlQueryExec(statement, {ref.ItemID, ref.CardID, ref.SampleType, ref.RetNum, ref.RefRange1,
                                             ref.RefRange2, ref.RefRange3, ref.RefRange4, ref.RefRange5});
    qCDebug(lcDatabase).noquote() << "ret" << (ok ? "true" : "false") << statement;
    return ok;
}

// ---- identifier histories ----

bool SqlOperation::addSampleID(const QString &id)
{
    return addToHistory(kSampleIDHistory, id);
}

bool SqlOperation::addOperatorID(const QString &id)
{
    return addToHistory(kOperatorIDHistory, id);
}

bool SqlOperation::addQRString(const QString &qr)
{
    return addToHistory(kQRStringHistory, qr);
}

bool SqlOperation::getSampleIDCount(int &count)
{
    return selectCount(historyCountStatement(kSampleIDHistory), {}, count, {kSampleIDHistory.operation});
}

bool SqlOperation::getOperatorIDCount(int &count)
{
    return selectCount(historyCountStatement(kOperatorIDHistory), {}, count, {kOperatorIDHistory.operation});
}

// Returns an empty list both for an empty table and for a failed read.
QStringList SqlOperation::selectSampleIDs()
{
    return historyTexts(kSampleIDHistory);
}

QStringList SqlOperation::selectOperatorIDs()
{
    return historyTexts(kOperatorIDHistory);
}

// Counts the rows equal to one given text, unlike the other two counters, which count the whole
// table. A caller can use it to see whether a QR text is already known.
bool SqlOperation::getQRStringCount(int &count, const QString &qr)
{
    count = 0;
    return selectCount(QStringLiteral("select count(*) from QRStringTable where qrstring=?"), {qr}, count,
                       {"getQRStringCount"});
}

// ---- Wi-Fi networks ----

bool SqlOperation::selectLatestWiFi(ESPCONNECTCONFIG &cfg)
{
    QSqlQuery query(database());
    if (!runStatement(query, QStringLiteral("select * from WifiConfigTable order by id desc limit 1"), {},
                      {"selectLatestWiFi"}))
        return false;
    // Reset only after the statement has run: a failed statement leaves `cfg` as it was, an empty
    // table leaves it blank. The result is false in both cases.
    cfg = ESPCONNECTCONFIG();
    if (!query.next())
        return false;
    // The positions follow the column list of addWifiConfig: id, ssid, password, ssidlength,
    // pwlength. The lengths are taken from their own columns and not measured on the copied texts.
    copyBoundedBytes(query.value(1).toString().toUtf8(), cfg.ssid, ESPCONNECTCONFIG::kSsidSize);
    copyBoundedBytes(query.value(2).toString().toUtf8(), cfg.password, ESPCONNECTCONFIG::kPasswordSize);
    cfg.ssidlength = uint8_t(query.value(3).toUInt());
    cfg.pwlength = uint8_t(query.value(4).toUInt());
    qCDebug(lcDatabase) << "latest network" << readUtf8Field(cfg.ssid) << "ssid length" << cfg.ssidlength
                        << "password length" << cfg.pwlength;
    // A stored row with an empty network name counts as no network, although `cfg` has been
    // filled.
    return cfg.ssidlength != 0;
}

// Completes a configuration whose ssid the caller has set: the name is the search key and stays
// untouched, while password and both lengths are filled in. Nothing is changed when the network
// isn't stored.
bool SqlOperation::selectWifiConfig(ESPCONNECTCONFIG &cfg)
{
    QSqlQuery query(database());
    if (!runStatement(query, QStringLiteral("select * from WifiConfigTable where ssid=?"), {readUtf8Field(cfg.ssid)},
                      {"selectWifiConfig"}) ||
        !query.next())
        return false;
    copyBoundedBytes(query.value(2).toString().toUtf8(), cfg.password, ESPCONNECTCONFIG::kPasswordSize);
    cfg.ssidlength = uint8_t(query.value(3).toUInt());
    cfg.pwlength = uint8_t(query.value(4).toUInt());
    return true;
}

// The null id gives the row a new highest id, so the network stored last is the one that
// selectLatestWiFi returns, even if it was known before.
bool SqlOperation::addWifiConfig(const ESPCONNECTCONFIG &cfg)
{
    QSqlQuery query(database());
    return runStatement(query,
                        QStringLiteral("insert or replace into WifiConfigTable(id,ssid,password,ssidlength,pwlength) "
                                       "values(null,?,?,?,?)"),
                        {readUtf8Field(cfg.ssid), readUtf8Field(cfg.password), cfg.ssidlength, cfg.pwlength},
                        {"addWifiConfig():"});
}

// ---- preset records ----

bool SqlOperation::addPresetRecordTable(const float *values, int n, PresetWrite mode)
{
    // ReplaceAll with n = 0 is a valid request to empty the table, while appending nothing is done
    // at once. A null array or a negative n counts as nothing to do in either mode and reports
    // success.
    const bool replace = mode == PresetWrite::ReplaceAll;
    if (!values || n < 0 || (n == 0 && !replace))
        return true;
    if (replace && !initPresetRecord())
        return false;
    // Held on this thread's own connection: no other thread's statement can join it.
    sqlstatement::SqlTransaction transaction;
    if (!transaction.isOpen())
        return false;
    QSqlQuery query(database());
    // The rows go and the id counter starts again, as with a table made anew.
    if (replace && (!runStatement(query, QStringLiteral("delete from PresetRecord"), {}, {"addPresetRecordTable"}) ||
                    !runStatement(query, QStringLiteral("delete from sqlite_sequence where name = 'PresetRecord'"), {},
                                  {"addPresetRecordTable"})))
        return false;
    // Holds the outcome of the latest value only. When appending, the result therefore speaks for
    // the last value: a good value followed by a NaN is committed and gives false.
    bool last = false;
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(values[i])) {
            qCWarning(lcDatabase) << "addPresetRecordTable: value" << i << "is not a number, skipped";
            last = false;
        } else {
            last = runStatement(query, QStringLiteral("insert into PresetRecord values(null,?)"),
                                {presetValue(values[i])}, {"addPresetRecordTable"});
        }
        // Appending keeps what succeeded; a replacement is all or nothing.
        if (!last && replace)
            return false;
    }
    return transaction.commit() && (last || n == 0);
}

// Reads the row with the lowest id and leaves it in the table. Together with
// deletePresetRecord(id) this works through the values in the order they were stored. The result
// is false for an empty table too.
bool SqlOperation::selectPresetRecordTable(int &id, float &concentration)
{
    QSqlQuery query(database());
    if (!runStatement(query, QStringLiteral("select * from PresetRecord order by id limit 1 offset 0"), {},
                      {"selectPresetRecordTable"}) ||
        !query.next())
        return false;
    id = query.value(0).toInt();
    concentration = query.value(1).toFloat();
    return true;
}

bool SqlOperation::deletePresetRecord(int id)
{
    return sqlQueryExec(QStringLiteral("delete from PresetRecord where id = ?"), {id});
}

// ---- item selections and site items ----

bool SqlOperation::addSelectedItem(int itemid)
{
    const QString statement = QStringLiteral("insert into SelectedItemTable values(null,?)");
    qCWarning(lcDatabase).noquote() << statement << "id:" << itemid;
    QSqlQuery query(database());
    return runStatement(query, statement, {itemid}, {"insert into SelectedItemTable:"});
}

bool SqlOperation::isSelectedItem(int itemid)
{
    return rowExists("isSelectedItem", QStringLiteral("select * from SelectedItemTable where itemid=?"), {itemid});
}

bool SqlOperation::selectAllSelectedItem(QList<int> &ids)
{
    return selectIntList("selectAllSelectedItem", QStringLiteral("select itemid from SelectedItemTable order by id"),
                         ids);
}

// Pairs the selection with calibration data. An item without a stored calibration stays in `ids`
// but gets no entry in `items`, so the lists can differ in length and must not be matched by
// index. Of several batches the oldest row is used, whereas selectItemInfo gives the newest.
bool SqlOperation::selectAllSelectedItem(QList<int> &ids, QList<itemListInfo_pemzo> &items, int &count)
{
    items.clear();
    count = 0;
    if (!selectAllSelectedItem(ids))
        return false;
    const QString statement =
        QStringLiteral("SELECT id,itemID,itemName,batchStr,testMode FROM CalDataTable where itemID=? order by id");
    for (const int id : qAsConst(ids)) {
        qCDebug(lcDatabase).noquote() << statement << id;
        QSqlQuery query(database());
        if (!runStatement(query, statement, {id}, {"selectAllSelectedItem"}))
            break;
        while (query.next()) {
            const itemListInfo_pemzo entry = itemEntry(query);
            if (!containsItem(items, entry.itemID))
                items.append(entry);
        }
    }
    count = items.size();
    return true;
}

// Lists every batch of the item, newest first, with no merging by item. Readers of the list must
// unpack testMode as a batch: 1574147 >> 16 is year 24, the next byte is month 5 and the lowest is
// batch 3.
bool SqlOperation::selectAllQuantitativeItem(int itemID, QList<itemListInfo_pemzo> &batches, int &count)
{
    batches.clear();
    count = 0;
    QSqlQuery query(database());
    if (!runStatement(query,
                      QStringLiteral("SELECT id,itemID,itemName,batchStr,batchID FROM CalDataTable where itemID=? "
                                     "order by id desc"),
                      {itemID}, {"selectAllQuantitativeItem"}))
        return false;
    while (query.next())
        batches.append(itemEntry(query)); // the fifth column, the packed batch, lands in testMode
    count = batches.size();
    return true;
}

// The ids are inserted in list order, which the reading functions give back. An empty list clears
// the selection. A failed insert returns before the commit, so the old selection remains.
bool SqlOperation::replaceSelectedItems(const QList<int> &ids)
{
    // The item choice reads the table while the selection is saved: it sees the old rows or the new ones.
    if (!initSelectedItemTable())
        return false;
    sqlstatement::SqlTransaction transaction;
    if (!transaction.isOpen() || !sqlQueryExec(QStringLiteral("delete from SelectedItemTable")))
        return false;
    for (const int id : ids) {
        if (!addSelectedItem(id))
            return false;
    }
    return transaction.commit();
}

bool SqlOperation::addSiteInfoItem(int itemid, bool qrActive)
{
    const QString statement = QStringLiteral("insert or replace into SiteInfoItemTable values(?,?)");
    qCDebug(lcDatabase).noquote() << statement << "id:" << itemid << "qrActive:" << (qrActive ? "true" : "false");
    QSqlQuery query(database());
    return runStatement(query, statement, {itemid, qrActive ? 1 : 0}, {"insert into SiteInfoItemTable:"});
}

bool SqlOperation::rebuildSiteItemTables(const QList<SiteItem> &siteItems)
{
    // The item pages read these tables from the user-interface thread while a site answer is stored: they see
    // the old rows or the new ones, never a half-built list. The rows are emptied, not the tables dropped, so
    // the statement runs in the transaction like the inserts.
    if (!initSelectedItemTable() || !initSiteInfoItemTable())
        return false;
    // Read before any row is touched, so a failure here leaves both tables as they were.
    QList<int> quantitative;
    if (!selectAllQuantitativeItemID(quantitative))
        return false;
    sqlstatement::SqlTransaction transaction;
    if (!transaction.isOpen() || !sqlQueryExec(QStringLiteral("delete from SelectedItemTable")) ||
        !sqlQueryExec(QStringLiteral("delete from SiteInfoItemTable")))
        return false;
    // Quantitative items are selected whether or not the site lists them, with qrActive off. The
    // list names an item once per batch, so item 7 with two batches comes twice; the second time
    // isSelectedItem sees the row inserted in this transaction and no second one is added.
    for (const int id : qAsConst(quantitative)) {
        qCDebug(lcDatabase) << "quantitativeID:" << id;
        if ((!isSelectedItem(id) && !addSelectedItem(id)) || !addSiteInfoItem(id, false))
            return false;
    }
    // The site's items follow the quantitative ones and so come later in the selection order;
    // their qrActive is taken from the site.
    for (const SiteItem &item : siteItems) {
        if (!addSelectedItem(item.itemId) || !addSiteInfoItem(item.itemId, item.qrActive))
            return false;
        qCDebug(lcDatabase) << "itemID:" << item.itemId;
    }
    return transaction.commit();
}

bool SqlOperation::getSiteInfoItemCount(int &count)
{
    count = 0;
    const bool ok =
        selectCount(QStringLiteral("select count(*) from SiteInfoItemTable"), {}, count, {"getSiteInfoItemCount"});
    qCDebug(lcDatabase) << "site items:" << count;
    return ok;
}

bool SqlOperation::selectAllSiteInfoItem(QList<int> &ids)
{
    return selectIntList("selectAllSiteInfoItem", QStringLiteral("select itemid from SiteInfoItemTable"), ids);
}

// `qrActive` is written only if the item has a row. For an unknown item the result is true and the
// caller's value stays, so it must be set to a sensible default first.
bool SqlOperation::getSiteInfoItem_qrActiveState(int itemid, bool &qrActive)
{
    QSqlQuery query(database());
    if (!runStatement(query, QStringLiteral("select qrActive from SiteInfoItemTable where itemid=?"), {itemid},
                      {"getSiteInfoItem_qrActiveState"}))
        return false;
    while (query.next())
        qrActive = query.value(0).toInt() != 0;
    return true;
}

// ---- sample types ----

void SqlOperation::selectAllSampleType()
{
    QSqlQuery query(database());
    if (!runStatement(query, QStringLiteral("select * from SampleTable"), {}, {"selectAllSampleType"}))
        return;
    // The rows are gathered before the mutex is taken, so threads that need the map don't wait for
    // the database.
    QList<QPair<int, QString>> types;
    while (query.next())
        types.append({query.value(0).toInt(), query.value(1).toString()});
    QMutexLocker lock(&g_DataEngine.data_sampleTypeMapMutex);
    // Adds or overwrites entries but removes none: a code that is no longer in the table keeps its
    // name in the map.
    for (const auto &type : qAsConst(types))
        g_DataEngine.data_sampleTypeMap.insert(type.first, type.second);
}
