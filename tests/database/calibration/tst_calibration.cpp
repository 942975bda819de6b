/*
 * Stores records, gains, ranges, histories, networks and selections through SqlOperation, then
 * checks them both through its own read calls and through plain SQL, so that a mistake shared by
 * writing and reading still shows. Calibration records start as CalibrationBuilder bytes, are
 * loaded into a holder with the check on, and go from there into CalDataTable. Besides the
 * database the tests share g_DataEngine, whose download flag changes what a store does and whose
 * sample type map is filled by stores. Several tests drop a table to force a failure, which works
 * because the database is opened anew for each run.
 */
#include "calibrationbuilder.h"
#include "logcapture.h"
#include "queryrows.h"
#include "testroot.h"

#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "core/textcodec.h"
#include "database/sqloperation.h"

#include <QSettings>
#include <QSqlQuery>
#include <QtTest>

#include <cstring>
#include <limits>
#include <memory>

// SqlOperation's calibration storage and item lookups, item gains and reference ranges, identifier histories,
// Wi-Fi networks, preset records and item selections, each test on a fresh "project.db" in a fresh root.
namespace {

using readertest::CalibrationBuilder;
using readertest::queryRows;

// A logging rule in Qt's category=true form. Given to LogCapture, it brings in the debug messages
// as well as the warnings.
const QString kDatabaseDebug = QStringLiteral("reader.database.debug=true");

// A holder loaded (with check) from the builder's bytes.
std::unique_ptr<CalibrationStructHelper> holderOf(const CalibrationBuilder &builder)
{
    // A record that fails the check gives a null pointer, so callers test the result before they
    // use it.
    auto holder = std::make_unique<CalibrationStructHelper>();
    if (!holder->setCalibrationStruct(builder.bytes(), true))
        return nullptr;
    return holder;
}

// Stores the builder's record; the stored holder's bytes go to `stored` when given.
bool store(const CalibrationBuilder &builder, int updateMark = 0, QByteArray *stored = nullptr)
{
    const auto holder = holderOf(builder);
    if (!holder)
        return false;
    // The bytes are taken before the call because addCaliData can write to the holder: when it
    // keeps a higher stored revision, the holder ends up with that stored record.
    if (stored)
        *stored = holder->toByteArray();
    return SqlOperation::addCaliData(*holder, updateMark);
}

// Takes day, year, month, the order of batch() and selectCaliDataByBatch, while packBatch wants
// year, month, day. The batch text pads the month but not the day, so day 1 of March 2024 gives
// "24031".
CalibrationBuilder record(int item, int day, int year, int month, int mode)
{
    return CalibrationBuilder::typical(calrecord::kLayout0508)
        .item(item)
        .batch(day, year, month)
        .batchText(QStringLiteral("%1%2%3").arg(year).arg(month, 2, 10, QLatin1Char('0')).arg(day))
        .quantitative(mode);
}

// The values found in the testMode column. They also set how many batches an item keeps: one for
// qualitative, two for quantitative.
constexpr int kQualitative = 1;
constexpr int kQuantitative = 2;

// "itemID|batchID" of the item's calibration rows, oldest first.
QStringList storedBatches(int item)
{
    // A batch that is stored again gets a new, higher id, so ordering by id gives the order of the
    // latest stores.
    return queryRows(QStringLiteral("select itemID, batchID from CalDataTable where itemID=%1 order by id").arg(item));
}

// Builds the same text as one row of storedBatches(), so the two can be compared directly.
QString batchOf(int item, int day, int year, int month)
{
    return QStringLiteral("%1|%2").arg(item).arg(SqlOperation::packBatch(year, month, day));
}

void fillWifi(ESPCONNECTCONFIG &cfg, const QByteArray &ssid, const QByteArray &password)
{
    // Starting from a fresh record keeps the tail of a longer earlier name or password from
    // showing behind a shorter one.
    cfg = ESPCONNECTCONFIG();
    // The copy stops at the field size and adds no terminator of its own. A password of exactly 64
    // bytes therefore fills its field with no zero byte at the end.
    std::memcpy(cfg.ssid, ssid.constData(), std::size_t(qMin<int>(ssid.size(), ESPCONNECTCONFIG::kSsidSize)));
    std::memcpy(cfg.password, password.constData(),
                std::size_t(qMin<int>(password.size(), ESPCONNECTCONFIG::kPasswordSize)));
    // The lengths are those of the whole values, not of the copied part, and must fit in eight
    // bits.
    cfg.ssidlength = uint8_t(ssid.size());
    cfg.pwlength = uint8_t(password.size());
}

} // namespace

class SqlCalibrationTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Calibration records and item lookups.
    void storedRecordLoadsBackByteIdentical_data();
    void storedRecordLoadsBackByteIdentical();
    void rowCarriesPackedBatchAndRecordFields_data();
    void rowCarriesPackedBatchAndRecordFields();
    void batchLimitKeepsNewestRowsOfItem_data();
    void batchLimitKeepsNewestRowsOfItem();
    void itemDownloadKeepsHigherStoredRevision_data();
    void itemDownloadKeepsHigherStoredRevision();
    void sampleTypesStoredExactlyAndMapReloaded();
    void failedSampleTypeStillStoresRecord();
    void failedStoreIsWarnedAndReturnsFalse();
    void workerThreadStoresOnItsOwnConnection();
    void selectCaliDataRefusesUnloadableBlob_data();
    void selectCaliDataRefusesUnloadableBlob();
    void selectAllCaliDataCountsOnlyLoadedRecordsWithinCapacity();
    void itemListHasOneEntryPerItemFromFirstRow();
    void itemInfoTakesLastRowAndKeepsEntryWithoutRow();
    void quantitativeAndQualitativeLookups();
    void serverItemListBytes_data();
    void serverItemListBytes();
    void serverItemListStopsAtCapacity();
    void deleteCaliDataRemovesBatchGainsEvenWithoutCalibration();
    void deleteCaliDataByItemKeepsGains();

    // Gains and reference ranges.
    void missingGainReadsAsOne_data();
    void missingGainReadsAsOne();
    void gainStoreReplacesItsKey();
    void batchGainIsKeptPerPackedBatch();
    void failedGainReadLeavesOneAndReturnsFalse();
    void refRangeRoundTrip_data();
    void refRangeRoundTrip();
    void refRangeWithoutRowClearsOnlyItemID();
    void failedRefRangeReadLeavesRecordUnchanged();

    // Histories.
    void idHistoryKeepsNewestTwo_data();
    void idHistoryKeepsNewestTwo();
    void qrHistoryKeepsNewestTenThousand();
    void storingKnownQrMakesItNewestWithoutNewRow();

    // Wi-Fi networks.
    void latestWifiOnEmptyTableIsAllZero();
    void latestWifiIsLastStoredNetwork();
    void longStoredPasswordReadsBackAsFirst63Bytes_data();
    void longStoredPasswordReadsBackAsFirst63Bytes();
    void wifiConfigFindsSsidWithQuote();
    void unknownWifiLeavesRecordUnchanged();
    void wifiPasswordNeverReachesLog();

    // Preset records, selections, site items, sample types.
    void presetValuesStoredWithSixDigits_data();
    void presetValuesStoredWithSixDigits();
    void presetValuesConsumedOldestFirst();
    void presetReplacementIsAllOrNothing();
    void selectedItemsListedOncePerCalibratedItem();
    void quantitativeBatchesNewestFirstWithPackedBatch();
    void siteItemsAndQrState();
    void sampleTypeMapIsNeverShrunk();

private:
    // Has to exist before the database is opened and to outlast it, as the database file lies
    // inside this root.
    std::unique_ptr<readertest::TestRoot> m_root;
};

// QtTest calls this before every data row, not just once per test function, so rows of one table
// can't see each other's records.
void SqlCalibrationTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    QSettings().clear();
    // Tests that set this flag can stop early on a failed check, so it is reset here and in
    // cleanup() rather than at the end of those tests.
    g_DataEngine.data_itemDownload = 0;
    // Reading the sample types adds to this map and takes nothing out, so entries of an earlier
    // test would stay in it without this clear.
    g_DataEngine.data_sampleTypeMap.clear();
    QVERIFY(SqlOperation::openDatabase());
}

void SqlCalibrationTest::cleanup()
{
    // The connection is closed first, while the root with the database file still exists.
    SqlOperation::closeDatabase();
    g_DataEngine.data_itemDownload = 0;
    QSettings().clear();
    m_root.reset();
}

// ---- calibration records ----

void SqlCalibrationTest::storedRecordLoadsBackByteIdentical_data()
{
    QTest::addColumn<int>("layout");
    QTest::newRow("0x0308") << int(calrecord::kLayout0308);
    QTest::newRow("0x0408") << int(calrecord::kLayout0408);
    QTest::newRow("0x0508") << int(calrecord::kLayout0508);
}

void SqlCalibrationTest::storedRecordLoadsBackByteIdentical()
{
    QFETCH(int, layout);
    // Day 9 of June 2025; the lookups below must name the same three numbers in the same order.
    const CalibrationBuilder builder = CalibrationBuilder::typical(uint16_t(layout)).item(21).batch(9, 25, 6);
    QByteArray stored;
    QVERIFY(store(builder, 0, &stored));
    QCOMPARE(stored.size(), kCalibrationRecordSize);

    CalibrationStructHelper loaded;
    QVERIFY(SqlOperation::selectCaliDataByBatch(21, 9, 25, 6, &loaded));
    QCOMPARE(loaded.toByteArray(), stored);
    // Equal bytes and an equal version show that a record is kept in its own layout and not
    // converted to a newer one on the way.
    QCOMPARE(loaded.version(), uint16_t(layout));

    // The same row reached through the caller's own SQL: the query selects the record column and
    // the bound value fills its placeholder.
    CalibrationStructHelper byItem;
    QVERIFY(SqlOperation::selectCaliData("select pstruct from CalDataTable where itemID=?", &byItem, {21}));
    QCOMPARE(byItem.toByteArray(), stored);
    QVERIFY(!SqlOperation::selectCaliDataByBatch(21, 10, 25, 6, &byItem)); // another batch: no row
}

void SqlCalibrationTest::rowCarriesPackedBatchAndRecordFields_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("batchID");
    // The year goes above bit 16, the month into bits 8 to 15 and the batch day into the low byte:
    // 24 * 65536 + 3 * 256 + 7 = 1573639. Likewise 25 * 65536 + 1 * 256 + 15 = 1638671 in the next
    // row.
    QTest::newRow("item 5, batch 7 of March 2024") << 5 << 7 << 24 << 3 << 1573639;
    QTest::newRow("item 44, batch 15 of January 2025") << 44 << 15 << 25 << 1 << 1638671;
}

void SqlCalibrationTest::rowCarriesPackedBatchAndRecordFields()
{
    QFETCH(int, item);
    QFETCH(int, day);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, batchID);
    QCOMPARE(SqlOperation::packBatch(year, month, day), batchID);
    // Revision 4, card mode 3 and test mode 2 all differ, so columns that were swapped would show
    // in the comparison.
    QVERIFY(store(record(item, day, year, month, kQuantitative).cardMode(3), 4));
    const QString batchText = QStringLiteral("%1%2%3").arg(year).arg(month, 2, 10, QLatin1Char('0')).arg(day);
    // The expected row ends in 4096|4|3|2: the blob's length, then the revision passed to store(),
    // the card mode and the test mode. The item name is the one that typical() puts into the
    // record.
    QCOMPARE(queryRows("select itemID, batchID, itemName, batchStr, length(pstruct), updateMark, cardNum, testMode "
                       "from CalDataTable"),
             QStringList{QStringLiteral("%1|%2|AFM1/BT|%3|4096|4|3|2").arg(item).arg(batchID).arg(batchText)});
}

void SqlCalibrationTest::batchLimitKeepsNewestRowsOfItem_data()
{
    QTest::addColumn<QList<int>>("modes");     // per store
    QTest::addColumn<QList<int>>("days");      // the batch of each store (March 2024)
    QTest::addColumn<QList<int>>("remaining"); // batches left, oldest first
    QTest::addColumn<int>("limit");
    QTest::newRow("qualitative, three batches") << QList<int>{1, 1, 1} << QList<int>{1, 2, 3} << QList<int>{3} << 1;
    QTest::newRow("quantitative, three batches") << QList<int>{2, 2, 2} << QList<int>{1, 2, 3} << QList<int>{2, 3} << 2;
    // Storing day 1 again does not count as a third batch. Its old row goes and a new one is added
    // behind day 2, which leaves 2, 1.
    QTest::newRow("quantitative, oldest stored again")
        << QList<int>{2, 2, 2} << QList<int>{1, 2, 1} << QList<int>{2, 1} << 2;
    // The mode of the record being stored sets the limit. Two quantitative batches are present,
    // but the qualitative store of day 3 allows one, so both go.
    QTest::newRow("qualitative store trims quantitative rows")
        << QList<int>{2, 2, 1} << QList<int>{1, 2, 3} << QList<int>{3} << 1;
}

void SqlCalibrationTest::batchLimitKeepsNewestRowsOfItem()
{
    QFETCH(QList<int>, modes);
    QFETCH(QList<int>, days);
    QFETCH(QList<int>, remaining);
    QFETCH(int, limit);
    QVERIFY(store(record(8, 1, 24, 3, kQuantitative))); // another item is never trimmed
    for (int i = 0; i < modes.size(); ++i)
        QVERIFY(store(record(5, days.at(i), 24, 3, modes.at(i))));
    QStringList expected;
    for (const int day : remaining)
        expected << batchOf(5, day, 24, 3);
    QCOMPARE(storedBatches(5), expected);
    QCOMPARE(storedBatches(8), QStringList{batchOf(8, 1, 24, 3)});
    // The limit is that of the last store. Item 8 was stored as quantitative first, and yet the
    // qualitative rows expect 1 here.
    QCOMPARE(SqlOperation::maxBatchNum(), limit);
}

void SqlCalibrationTest::itemDownloadKeepsHigherStoredRevision_data()
{
    QTest::addColumn<bool>("itemDownload");
    QTest::addColumn<int>("newMark");
    QTest::addColumn<bool>("replaced");
    // The stored revision is 3. With the flag set, only a lower one is held back: 0 keeps the
    // stored record, while 3 and 4 replace it. With the flag clear even 0 replaces it.
    QTest::newRow("flag set, lower revision") << true << 0 << false;
    QTest::newRow("flag set, equal revision") << true << 3 << true;
    QTest::newRow("flag set, higher revision") << true << 4 << true;
    QTest::newRow("flag clear, lower revision") << false << 0 << true;
}

void SqlCalibrationTest::itemDownloadKeepsHigherStoredRevision()
{
    QFETCH(bool, itemDownload);
    QFETCH(int, newMark);
    QFETCH(bool, replaced);
    QByteArray storedFirst;
    QVERIFY(store(record(5, 7, 24, 3, kQuantitative).batchText("first"), 3, &storedFirst));
    g_DataEngine.data_itemDownload = itemDownload ? 1 : 0;

    // Same item and batch as the first record, so both compete for one row. The batch text is what
    // tells them apart.
    const auto second = holderOf(record(5, 7, 24, 3, kQuantitative).batchText("second"));
    QVERIFY(second);
    const QByteArray secondBytes = second->toByteArray();
    // The result is true even when the stored record is kept, so it does not tell a caller whether
    // its own record was written.
    QVERIFY(SqlOperation::addCaliData(*second, newMark));

    CalibrationStructHelper loaded;
    QVERIFY(SqlOperation::selectCaliDataByBatch(5, 7, 24, 3, &loaded));
    QCOMPARE(loaded.toByteArray(), replaced ? secondBytes : storedFirst);
    QCOMPARE(second->toByteArray(), replaced ? secondBytes : storedFirst); // the caller goes on with the stored one
    QCOMPARE(queryRows("select updateMark, batchStr from CalDataTable"),
             QStringList{replaced ? QStringLiteral("%1|second").arg(newMark) : QStringLiteral("3|first")});
}

void SqlCalibrationTest::sampleTypesStoredExactlyAndMapReloaded()
{
    const QString quoted = QStringLiteral("Cow's milk");
    // Puts code 200 into one sample type slot of the record and leaves the others as typical()
    // made them, which is where code 12 below comes from.
    QVERIFY(store(record(5, 7, 24, 3, kQuantitative).sampleType(1, 200, quoted)));
    QCOMPARE(queryRows("select * from SampleTable order by id"),
             (QStringList{QStringLiteral("12|") + QString::fromUtf8("奶制品"), "200|" + quoted}));
    QCOMPARE(g_DataEngine.data_sampleTypeMap.value(200), quoted);
    QCOMPARE(g_DataEngine.data_sampleTypeMap.value(12), QString::fromUtf8("奶制品"));

    // A later record with the same code renames the type.
    QVERIFY(store(record(6, 7, 24, 3, kQuantitative).sampleType(1, 200, QStringLiteral("Goat"))));
    // The code is the key, so the map now has the new name although the earlier record was stored
    // with the old one.
    QCOMPARE(g_DataEngine.data_sampleTypeMap.value(200), QStringLiteral("Goat"));
}

void SqlCalibrationTest::failedSampleTypeStillStoresRecord()
{
    // Sample types go into a table of their own. Losing that write must not lose the calibration,
    // so the store still reports success.
    QVERIFY(SqlOperation::sqlQueryExec("drop table SampleTable"));
    QVERIFY(store(record(5, 7, 24, 3, kQuantitative)));
    QVERIFY(g_DataEngine.data_sampleTypeMap.isEmpty()); // not reloaded
    QCOMPARE(storedBatches(5), QStringList{batchOf(5, 7, 24, 3)});
}

void SqlCalibrationTest::failedStoreIsWarnedAndReturnsFalse()
{
    QVERIFY(SqlOperation::sqlQueryExec("drop table CalDataTable"));
    readertest::LogCapture log(kDatabaseDebug);
    QVERIFY(!store(record(5, 7, 24, 3, kQuantitative)));
    // store() also returns false when the builder's bytes fail to load. The warning proves that
    // the record got as far as the database.
    QVERIFY2(log.warnings().contains("storing the calibration of item 5"), qPrintable(log.warnings()));
}

void SqlCalibrationTest::workerThreadStoresOnItsOwnConnection()
{
    // A Qt SQL connection may be used only in the thread that created it, so a store from a worker
    // can't borrow the one opened in init(). The holder is built here and outlives the thread that
    // reads it.
    const auto holder = holderOf(record(5, 7, 24, 3, kQuantitative).sampleType(1, 33, QStringLiteral("Whey")));
    QVERIFY(holder);
    bool stored = false;
    std::unique_ptr<QThread> worker(QThread::create([&] { stored = SqlOperation::addCaliData(*holder, 0); }));
    worker->start();
    QVERIFY(worker->wait(30000));
    // The worker writes this variable, so it is read only after wait() has confirmed that the
    // thread ended.
    QVERIFY(stored);
    {
        // The map is shared between threads, so it is read under its mutex. The inner block
        // releases the lock before the next database call.
        QMutexLocker lock(&g_DataEngine.data_sampleTypeMapMutex);
        QCOMPARE(g_DataEngine.data_sampleTypeMap.value(33), QStringLiteral("Whey"));
    }
    CalibrationStructHelper loaded;
    QVERIFY(SqlOperation::selectCaliDataByBatch(5, 7, 24, 3, &loaded));
    QCOMPARE(loaded.toByteArray(), holder->toByteArray());
}

void SqlCalibrationTest::selectCaliDataRefusesUnloadableBlob_data()
{
    QTest::addColumn<QByteArray>("blob");
    // A record has exactly 4096 bytes. The first two blobs miss that by one byte on either side,
    // and the third has the right length but fails on its content.
    QTest::newRow("short blob") << QByteArray(4095, 'Q');
    QTest::newRow("long blob") << QByteArray(4097, 'Q');
    QTest::newRow("no magic") << QByteArray(kCalibrationRecordSize, '\0');
}

void SqlCalibrationTest::selectCaliDataRefusesUnloadableBlob()
{
    QFETCH(QByteArray, blob);
    // The values follow the column order: id, item, packed batch, item name, batch text, record,
    // revision, card mode, test mode. The null lets SQLite assign the id.
    QVERIFY(SqlOperation::sqlQueryExec("insert into CalDataTable values(null, 5, 1, 'x', 'y', ?, 0, 0, 2)", {blob}));
    // The target already holds a valid record of another item, so a refused load that cleared or
    // half filled it would be noticed.
    const auto holder = holderOf(record(9, 1, 24, 3, kQuantitative));
    QVERIFY(holder);
    const QByteArray before = holder->toByteArray();
    QVERIFY(!SqlOperation::selectCaliData("select pstruct from CalDataTable where itemID=5", holder.get()));
    QCOMPARE(holder->toByteArray(), before);
}

void SqlCalibrationTest::selectAllCaliDataCountsOnlyLoadedRecordsWithinCapacity()
{
    QByteArray first;
    QByteArray third;
    QVERIFY(store(record(1, 1, 24, 3, kQualitative), 0, &first));
    // A 100-byte blob as the second of four rows. It can't be loaded, and the rows after it must
    // still be read.
    QVERIFY(SqlOperation::sqlQueryExec("insert into CalDataTable values(null, 2, 1, 'x', 'y', ?, 0, 0, 1)",
                                       {QByteArray(100, 'Q')}));
    QVERIFY(store(record(3, 1, 24, 3, kQualitative), 0, &third));
    QVERIFY(store(record(4, 1, 24, 3, kQualitative)));

    CalibrationStructHelper page[7];
    int count = -1;
    QVERIFY(SqlOperation::selectAllCaliData("SELECT pstruct FROM CalDataTable order by id limit 7 offset ?", page, 7,
                                            count, {0}));
    // Four rows, three loaded. The bad row takes no slot, so item 3 moves up to index 1 and index
    // 3 is never written.
    QCOMPARE(count, 3);
    QCOMPARE(page[0].toByteArray(), first);
    QCOMPARE(page[1].toByteArray(), third);
    QCOMPARE(page[3].toByteArray(), CalibrationStructHelper().toByteArray()); // untouched

    CalibrationStructHelper two[2];
    // This query has no limit of its own, so the capacity passed in is what ends the reading:
    // items 1 and 3 fill both slots and item 4 is left out.
    QVERIFY(SqlOperation::selectAllCaliData("SELECT pstruct FROM CalDataTable order by id", two, 2, count));
    QCOMPARE(count, 2);
    QCOMPARE(two[1].toByteArray(), third);

    QVERIFY(!SqlOperation::selectAllCaliData("SELECT pstruct FROM NoSuchTable", two, 2, count));
    // A failed query sets the count to 0, so the 2 of the call before can't be taken for its
    // result.
    QCOMPARE(count, 0);
}

void SqlCalibrationTest::itemListHasOneEntryPerItemFromFirstRow()
{
    QVERIFY(store(record(3, 1, 24, 3, kQuantitative)));
    QVERIFY(store(record(4, 1, 24, 3, kQualitative)));
    QVERIFY(store(record(3, 2, 24, 3, kQuantitative)));
    // The list starts with a leftover entry to show that the call replaces the contents instead of
    // appending.
    QList<itemListInfo_pemzo> list{itemListInfo_pemzo()};
    int count = -1;
    QVERIFY(SqlOperation::selectAllCailDataList("SELECT id,itemID,itemName,batchStr,testMode FROM CalDataTable", list,
                                                count));
    QCOMPARE(count, 2);
    QCOMPARE(list.size(), 2);
    // Item 3 has rows 1 and 3. Its single entry comes from row 1, hence the batch text "24031" and
    // not "24032".
    QCOMPARE(list.at(0).id, 1);
    QCOMPARE(list.at(0).itemID, 3);
    QCOMPARE(list.at(0).batchStr, QStringLiteral("24031"));
    QCOMPARE(list.at(0).testMode, 2);
    QCOMPARE(list.at(0).itemName, QStringLiteral("AFM1/BT"));
    QCOMPARE(list.at(1).itemID, 4);
    QCOMPARE(list.at(1).testMode, 1);
}

void SqlCalibrationTest::itemInfoTakesLastRowAndKeepsEntryWithoutRow()
{
    itemListInfo_pemzo info;
    info.id = 77;
    info.itemName = QStringLiteral("kept");
    // No row for the item is not an error: the call returns true and leaves the entry alone, so a
    // caller can't learn from the result whether the item exists.
    QVERIFY(SqlOperation::selectItemInfo(3, info));
    QCOMPARE(info.id, 77);
    QCOMPARE(info.itemName, QStringLiteral("kept"));

    QVERIFY(store(record(3, 1, 24, 3, kQuantitative)));
    QVERIFY(store(record(3, 2, 24, 3, kQuantitative)));
    QVERIFY(SqlOperation::selectItemInfo(3, info));
    // With two rows the later one wins, the opposite of the list call, which keeps an item's first
    // row.
    QCOMPARE(info.id, 2);
    QCOMPARE(info.batchStr, QStringLiteral("24032"));
}

void SqlCalibrationTest::quantitativeAndQualitativeLookups()
{
    // An item without any row is neither kind, so a false answer from one lookup does not imply a
    // true one from the other.
    QVERIFY(!SqlOperation::isQuantitativeItem(3));
    QVERIFY(!SqlOperation::isQualitativeItem(3));
    QVERIFY(store(record(3, 1, 24, 3, kQuantitative)));
    QVERIFY(store(record(3, 2, 24, 3, kQuantitative)));
    QVERIFY(store(record(4, 1, 24, 3, kQualitative)));
    QVERIFY(SqlOperation::isQuantitativeItem(3));
    QVERIFY(!SqlOperation::isQualitativeItem(3));
    QVERIFY(SqlOperation::isQualitativeItem(4));
    QVERIFY(!SqlOperation::isQuantitativeItem(4));

    QList<int> ids{99};
    QVERIFY(SqlOperation::selectAllQuantitativeItemID(ids));
    // One id per calibration row, not per item: the two batches of item 3 give 3 twice, and the
    // leftover 99 is gone.
    QCOMPARE(ids, (QList<int>{3, 3}));

    int count = -1;
    QVERIFY(SqlOperation::getCaliDataCount_pemzo(count, 3));
    QCOMPARE(count, 2);
    // Counting an item without rows succeeds with 0; false is not used to report that nothing was
    // found.
    QVERIFY(SqlOperation::getCaliDataCount_pemzo(count, 5));
    QCOMPARE(count, 0);
}

void SqlCalibrationTest::serverItemListBytes_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("batchID");
    QTest::addColumn<int>("updateMark");
    QTest::addColumn<QByteArray>("bytes");
    // Eight bytes per entry, with the two-byte numbers high byte first: year 0x19 = 25, item
    // 0x012c = 300, month 0x01, batch day 0x000f = 15, revision 0x0102 = 258. The day takes two
    // bytes here although it has one in the packed batch.
    QTest::newRow("item 300, batch (25, 1, 15), revision 258")
        << 300 << SqlOperation::packBatch(25, 1, 15) << 258 << QByteArray::fromHex("19012c01000f0102");
    QTest::newRow("item 7, batch (24, 12, 255), revision 0")
        << 7 << SqlOperation::packBatch(24, 12, 255) << 0 << QByteArray::fromHex("1800070c00ff0000");
}

void SqlCalibrationTest::serverItemListBytes()
{
    QFETCH(int, item);
    QFETCH(int, batchID);
    QFETCH(int, updateMark);
    QFETCH(QByteArray, bytes);
    QVERIFY(SqlOperation::sqlQueryExec("insert into CalDataTable values(null, ?, ?, 'x', 'y', null, ?, 0, 2)",
                                       {item, batchID, updateMark}));
    // Room for 100 entries of eight bytes, the same number as the query's limit. The fill value
    // makes bytes that the call did not write recognisable.
    char out[800];
    std::memset(out, 0x5A, sizeof out);
    int count = -1;
    QVERIFY(SqlOperation::getItemInfoForServer("select itemID,batchID,updateMark from CalDataTable limit 100 offset 0",
                                               out, int(sizeof out), count));
    QCOMPARE(count, 1);
    // Nine bytes are compared: the entry itself and the one after it, which must still have the
    // fill value.
    QCOMPARE(QByteArray(out, 9), bytes + char(0x5A));
}

void SqlCalibrationTest::serverItemListStopsAtCapacity()
{
    for (int item = 1; item <= 3; ++item)
        QVERIFY(
            SqlOperation::sqlQueryExec("insert into CalDataTable values(null, ?, 1, 'x', 'y', null, 0, 0, 2)", {item}));
    // Twenty bytes hold two whole entries and leave four over, so the third row must be dropped
    // rather than written in part.
    char out[20];
    std::memset(out, 0x5A, sizeof out);
    int count = -1;
    QVERIFY(SqlOperation::getItemInfoForServer("select itemID,batchID,updateMark from CalDataTable order by id", out,
                                               int(sizeof out), count));
    QCOMPARE(count, 2);
    // The second entry starts at byte 8 with the year, followed by the item's high byte at 9 and
    // low byte at 10.
    QCOMPARE(int(out[10]), 2);                              // the second entry's item
    QCOMPARE(QByteArray(out + 16, 4), QByteArray(4, 0x5A)); // nothing past the last whole entry
}

void SqlCalibrationTest::deleteCaliDataRemovesBatchGainsEvenWithoutCalibration()
{
    QVERIFY(SqlOperation::addCaliDataGain(5, 7, 24, 3, 0, "1.2"));
    QVERIFY(SqlOperation::addCaliDataGain(5, 8, 24, 3, 0, "1.3"));
    // No calibration has been stored, yet the call succeeds and removes the gain of day 7. The
    // gain of day 8 belongs to another packed batch and stays.
    QVERIFY(SqlOperation::deleteCaliData(5, 7, 24, 3));
    QCOMPARE(queryRows("select BatchID, gain from CalDataGainTable"),
             QStringList{QStringLiteral("%1|1.3").arg(SqlOperation::packBatch(24, 3, 8))});

    QVERIFY(store(record(5, 8, 24, 3, kQuantitative)));
    QVERIFY(SqlOperation::deleteCaliData(5, 8, 24, 3));
    QCOMPARE(storedBatches(5), QStringList());
    QCOMPARE(queryRows("select count(*) from CalDataGainTable"), QStringList{"0"});
}

void SqlCalibrationTest::deleteCaliDataByItemKeepsGains()
{
    QVERIFY(store(record(5, 1, 24, 3, kQuantitative)));
    QVERIFY(store(record(5, 2, 24, 3, kQuantitative)));
    QVERIFY(store(record(6, 2, 24, 3, kQuantitative)));
    QVERIFY(SqlOperation::addCaliDataGain(5, 1, 24, 3, 0, "1.2"));
    // Deleting by item clears every batch of that item from the calibration table only. Gains are
    // removed by the call that names a batch, so the one stored above is still counted.
    QVERIFY(SqlOperation::deleteCaliDataByItem(5));
    QCOMPARE(storedBatches(5), QStringList());
    QCOMPARE(storedBatches(6), QStringList{batchOf(6, 2, 24, 3)});
    QCOMPARE(queryRows("select count(*) from CalDataGainTable"), QStringList{"1"});
}

// ---- gains and reference ranges ----

void SqlCalibrationTest::missingGainReadsAsOne_data()
{
    QTest::addColumn<bool>("perBatch");
    QTest::newRow("item gain") << false;
    QTest::newRow("batch gain") << true;
}

void SqlCalibrationTest::missingGainReadsAsOne()
{
    QFETCH(bool, perBatch);
    // The old text makes sure that the "1" checked below was written by the call and not left
    // over.
    QString gain = QStringLiteral("stale");
    QVERIFY(perBatch ? SqlOperation::selectCaliDataGain(5, 7, 24, 3, 0, gain)
                     : SqlOperation::selectCaliDataItemGain(5, 0, gain));
    QCOMPARE(gain, QStringLiteral("1"));
}

void SqlCalibrationTest::gainStoreReplacesItsKey()
{
    QVERIFY(SqlOperation::addCaliDataItemGain(7, 2, "1.05"));
    // Same item and card as the line before, so this replaces 1.05 rather than adding a row. Card
    // 0 below is a key of its own.
    QVERIFY(SqlOperation::addCaliDataItemGain(7, 2, "0.98"));
    // Gains are kept as text: this one is no number and has an apostrophe, and must come back
    // unchanged.
    QVERIFY(SqlOperation::addCaliDataItemGain(7, 0, "it's 2"));
    QCOMPARE(queryRows("select ItemID, CardID, SampleType, gain from CalDataItemGainTable order by CardID"),
             (QStringList{"7|0|0|it's 2", "7|2|0|0.98"}));
    QString gain;
    QVERIFY(SqlOperation::selectCaliDataItemGain(7, 2, gain));
    QCOMPARE(gain, QStringLiteral("0.98"));
    QVERIFY(SqlOperation::selectCaliDataItemGain(7, 0, gain));
    QCOMPARE(gain, QStringLiteral("it's 2"));
}

void SqlCalibrationTest::batchGainIsKeptPerPackedBatch()
{
    // The first two stores differ only in the month, so their packed batches are 256 apart:
    // 1573639 and 1573895. The third hits the first key again and replaces 1.1 with 1.3.
    QVERIFY(SqlOperation::addCaliDataGain(5, 7, 24, 3, 0, "1.1"));
    QVERIFY(SqlOperation::addCaliDataGain(5, 7, 24, 4, 0, "1.2"));
    QVERIFY(SqlOperation::addCaliDataGain(5, 7, 24, 3, 0, "1.3"));
    QCOMPARE(queryRows("select ItemID, BatchID, CardID, SampleType, gain from CalDataGainTable order by BatchID"),
             (QStringList{QStringLiteral("5|1573639|0|0|1.3"), QStringLiteral("5|1573895|0|0|1.2")}));
    QString gain;
    QVERIFY(SqlOperation::selectCaliDataGain(5, 7, 24, 4, 0, gain));
    QCOMPARE(gain, QStringLiteral("1.2"));
}

void SqlCalibrationTest::failedGainReadLeavesOneAndReturnsFalse()
{
    QVERIFY(SqlOperation::sqlQueryExec("drop table CalDataGainTable"));
    QString gain = QStringLiteral("stale");
    readertest::LogCapture log(kDatabaseDebug);
    QVERIFY(!SqlOperation::selectCaliDataGain(5, 7, 24, 3, 0, gain));
    // The text is set to the default even though the read failed. It looks just like a missing
    // row, so only the result tells the two apart.
    QCOMPARE(gain, QStringLiteral("1"));
    // The warning carries the function's whole signature, so a changed parameter or result type
    // needs a change here too.
    QVERIFY(log.warnings().contains("bool SqlOperation::selectCaliDataGain(int, int, int, int, int, QString&)"));
}

void SqlCalibrationTest::refRangeRoundTrip_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("retNum");
    // The number of results is stored as given and is not derived from how many texts are filled
    // in.
    QTest::newRow("two ranges") << QStringList{"0-10", "0-5", "", "", ""} << 2;
    QTest::newRow("quotes and unicode") << QStringList{"<0.5 'ng'", "≤2", "a''b", "x", "'"} << 5;
}

void SqlCalibrationTest::refRangeRoundTrip()
{
    QFETCH(QStringList, texts);
    QFETCH(int, retNum);
    RefRangeExParams ref;
    ref.ItemID = 7;
    ref.CardID = 0;
    ref.SampleType = 3;
    ref.RetNum = uint8_t(retNum);
    ref.RefRange1 = texts.at(0);
    ref.RefRange2 = texts.at(1);
    ref.RefRange3 = texts.at(2);
    ref.RefRange4 = texts.at(3);
    ref.RefRange5 = texts.at(4);
    // Same item, card and sample type but another first text. It is stored first, so it must be
    // gone after the second store, which leaves one row.
    RefRangeExParams older = ref;
    older.RefRange1 = QStringLiteral("replaced");
    QVERIFY(SqlOperation::addCaliDataExRefRange(older));
    QVERIFY(SqlOperation::addCaliDataExRefRange(ref));
    QCOMPARE(queryRows("select count(*) from CaliDataExRefRange"), QStringList{"1"});

    RefRangeExParams read;
    QVERIFY(SqlOperation::selectCaliDataExRefRange(read, 7, 0, 3));
    QCOMPARE(int(read.ItemID), 7);
    QCOMPARE(int(read.CardID), 0);
    QCOMPARE(int(read.SampleType), 3);
    QCOMPARE(int(read.RetNum), retNum);
    // refRange() counts from 0, so index 0 is RefRange1 and index 4 is RefRange5.
    for (int i = 0; i < RefRangeExParams::kRangeCount; ++i)
        QCOMPARE(read.refRange(i), texts.at(i));
}

void SqlCalibrationTest::refRangeWithoutRowClearsOnlyItemID()
{
    RefRangeExParams ref;
    ref.ItemID = 9;
    ref.RetNum = 4;
    ref.RefRange1 = QStringLiteral("kept");
    // The call succeeds without a row and reports that through ItemID = 0. The other fields keep
    // what the caller had in them, so they mean nothing until ItemID has been looked at.
    QVERIFY(SqlOperation::selectCaliDataExRefRange(ref, 7, 0, 3));
    QCOMPARE(int(ref.ItemID), 0);
    QCOMPARE(int(ref.RetNum), 4);
    QCOMPARE(ref.RefRange1, QStringLiteral("kept"));
}

void SqlCalibrationTest::failedRefRangeReadLeavesRecordUnchanged()
{
    QVERIFY(SqlOperation::sqlQueryExec("drop table CaliDataExRefRange"));
    RefRangeExParams ref;
    ref.ItemID = 9;
    QVERIFY(!SqlOperation::selectCaliDataExRefRange(ref, 9, 0, 0));
    // After a failed read ItemID is not cleared. A caller that looks only at ItemID would take its
    // own old values for a stored range, so the result has to be tested first.
    QCOMPARE(int(ref.ItemID), 9);
    QVERIFY(!SqlOperation::addCaliDataExRefRange(ref));
}

// ---- histories ----

void SqlCalibrationTest::idHistoryKeepsNewestTwo_data()
{
    QTest::addColumn<bool>("operatorIds");
    QTest::addColumn<QStringList>("stored");    // in store order
    QTest::addColumn<QStringList>("remaining"); // oldest first
    QTest::newRow("sample ids A B C") << false << QStringList{"A", "B", "C"} << QStringList{"B", "C"};
    // After A, B, C the table holds B and C. Storing B again removes its old row and adds it at
    // the end, which gives C, B and pushes nothing else out.
    QTest::newRow("sample ids A B C B") << false << QStringList{"A", "B", "C", "B"} << QStringList{"C", "B"};
    QTest::newRow("operator ids A B C") << true << QStringList{"A", "B", "C"} << QStringList{"B", "C"};
    QTest::newRow("operator ids A B C B") << true << QStringList{"A", "B", "C", "B"} << QStringList{"C", "B"};
    // The second id would end the statement and drop a table if it were pasted into the SQL; as a
    // bound value it is stored like any other text.
    QTest::newRow("quoted ids") << false << QStringList{"O'Neil", "x'); drop table user; --"}
                                << QStringList{"O'Neil", "x'); drop table user; --"};
}

void SqlCalibrationTest::idHistoryKeepsNewestTwo()
{
    QFETCH(bool, operatorIds);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, remaining);
    for (const QString &id : stored)
        QVERIFY(operatorIds ? SqlOperation::addOperatorID(id) : SqlOperation::addSampleID(id));
    QCOMPARE(queryRows(operatorIds ? "select OperatorID from OperatorIDTable" : "select SampleID from SampleIDTable"),
             remaining);
    int count = -1;
    QVERIFY(operatorIds ? SqlOperation::getOperatorIDCount(count) : SqlOperation::getSampleIDCount(count));
    QCOMPARE(count, remaining.size());
    // A fresh database has two users. Finding both shows that the id with SQL in it was stored and
    // not run.
    QCOMPARE(queryRows("select count(*) from user"), QStringList{"2"});
}

void SqlCalibrationTest::qrHistoryKeepsNewestTenThousand()
{
    // 10000 used cassettes "qr1" .. "qr10000", written in one statement.
    QVERIFY(
        SqlOperation::sqlQueryExec("with recursive n(i) as (select 1 union all select i + 1 from n where i < 10000) "
                                   "insert into QRStringTable(qrstring) select 'qr' || i from n"));
    int count = -1;
    QVERIFY(SqlOperation::getQRStringCount(count, "qr1"));
    QCOMPARE(count, 1);

    // One more than the limit: the total stays at 10000, the oldest code "qr1" drops out and "qr2"
    // becomes the oldest that is left.
    QVERIFY(SqlOperation::addQRString("qr10001"));
    QCOMPARE(queryRows("select count(*) from QRStringTable"), QStringList{"10000"});
    QVERIFY(SqlOperation::getQRStringCount(count, "qr1"));
    QCOMPARE(count, 0);
    QVERIFY(SqlOperation::getQRStringCount(count, "qr2"));
    QCOMPARE(count, 1);
    QVERIFY(SqlOperation::getQRStringCount(count, "qr10001"));
    QCOMPARE(count, 1);
}

void SqlCalibrationTest::storingKnownQrMakesItNewestWithoutNewRow()
{
    const QString quoted = QStringLiteral("QR'1");
    QVERIFY(SqlOperation::addQRString(quoted));
    QVERIFY(SqlOperation::addQRString("QR2"));
    // The known code moves behind QR2 instead of getting a second row, so when the history is
    // trimmed it no longer counts as the oldest.
    QVERIFY(SqlOperation::addQRString(quoted));
    QCOMPARE(queryRows("select qrstring from QRStringTable order by id"), (QStringList{"QR2", quoted}));
    int count = -1;
    QVERIFY(SqlOperation::getQRStringCount(count, quoted));
    QCOMPARE(count, 1);
    QVERIFY(SqlOperation::getQRStringCount(count, "QR3"));
    QCOMPARE(count, 0);
}

// ---- Wi-Fi networks ----

void SqlCalibrationTest::latestWifiOnEmptyTableIsAllZero()
{
    ESPCONNECTCONFIG cfg;
    // Each field starts out non-zero, so a field that the call fails to reset would show in the
    // byte comparison below.
    std::memset(cfg.ssid, 'A', sizeof cfg.ssid);
    std::memset(cfg.password, 'A', sizeof cfg.password);
    cfg.ssidlength = cfg.pwlength = 0x41;
    // False means that no network is stored. The record is cleared nevertheless, so what the
    // caller had in it is lost.
    QVERIFY(!SqlOperation::selectLatestWiFi(cfg));
    const ESPCONNECTCONFIG zero;
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&cfg), int(sizeof cfg)),
             QByteArray(reinterpret_cast<const char *>(&zero), int(sizeof zero)));
}

void SqlCalibrationTest::latestWifiIsLastStoredNetwork()
{
    ESPCONNECTCONFIG cfg;
    fillWifi(cfg, "X", "passX123");
    QVERIFY(SqlOperation::addWifiConfig(cfg));
    fillWifi(cfg, "Y", "passY123");
    QVERIFY(SqlOperation::addWifiConfig(cfg));
    // The same name as the first network: its password is replaced, the table stays at two rows,
    // and X rather than Y becomes the latest.
    fillWifi(cfg, "X", "passX456");
    QVERIFY(SqlOperation::addWifiConfig(cfg));
    QCOMPARE(queryRows("select count(*) from WifiConfigTable"), QStringList{"2"});

    ESPCONNECTCONFIG latest;
    QVERIFY(SqlOperation::selectLatestWiFi(latest));
    // Built from a plain pointer, the byte array ends at the first zero byte, so this also checks
    // that the name is terminated.
    QCOMPARE(QByteArray(latest.ssid), QByteArray("X"));
    QCOMPARE(QByteArray(latest.password), QByteArray("passX456"));
    QCOMPARE(int(latest.ssidlength), 1);
    QCOMPARE(int(latest.pwlength), 8);
}

void SqlCalibrationTest::longStoredPasswordReadsBackAsFirst63Bytes_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::newRow("70 bytes stored by another writer") << QByteArray("0123456789").repeated(7);
    QTest::newRow("a full 64-byte field without terminator") << QByteArray(64, 'p');
}

void SqlCalibrationTest::longStoredPasswordReadsBackAsFirst63Bytes()
{
    QFETCH(QByteArray, password);
    // fillWifi() cuts a password to the field's 64 bytes, so a 70-byte one can reach the table
    // only by direct SQL. The 64-byte one takes the normal way, and all its bytes are stored
    // although no terminator follows them.
    if (password.size() > ESPCONNECTCONFIG::kPasswordSize) {
        QVERIFY(SqlOperation::sqlQueryExec("insert into WifiConfigTable(id,ssid,password,ssidlength,pwlength) "
                                           "values(null,?,?,?,?)",
                                           {"Lab", QString::fromUtf8(password), 3, password.size()}));
    } else {
        ESPCONNECTCONFIG cfg;
        fillWifi(cfg, "Lab", password);
        QVERIFY(SqlOperation::addWifiConfig(cfg));
        QCOMPARE(queryRows("select length(password) from WifiConfigTable"),
                 QStringList{QString::number(password.size())});
    }

    ESPCONNECTCONFIG latest;
    QVERIFY(SqlOperation::selectLatestWiFi(latest));
    // The whole 64-byte field is compared: 63 password bytes and a closing zero, so reading it as
    // a C string stays inside the field.
    QCOMPARE(QByteArray(latest.password, ESPCONNECTCONFIG::kPasswordSize), password.left(63) + '\0');

    ESPCONNECTCONFIG known;
    // selectWifiConfig() looks the network up by the name already in the record and fills in the
    // password.
    fillWifi(known, "Lab", QByteArray());
    QVERIFY(SqlOperation::selectWifiConfig(known));
    QCOMPARE(QByteArray(known.password, ESPCONNECTCONFIG::kPasswordSize), password.left(63) + '\0');
    // The length is the stored one, 70 or 64, while the field holds 63 usable bytes. Code that
    // copies by pwlength must limit it to the field first.
    QCOMPARE(int(known.pwlength), password.size());
}

void SqlCalibrationTest::wifiConfigFindsSsidWithQuote()
{
    ESPCONNECTCONFIG cfg;
    // Lengths count bytes, not characters: the name has 12 ASCII bytes and one Chinese character
    // of three bytes in UTF-8, 15 in all.
    fillWifi(cfg, "Bob's Wi-Fi \xE5\xAE\xB6", "it's secret");
    QVERIFY(SqlOperation::addWifiConfig(cfg));
    ESPCONNECTCONFIG known;
    fillWifi(known, "Bob's Wi-Fi \xE5\xAE\xB6", QByteArray());
    QVERIFY(SqlOperation::selectWifiConfig(known));
    QCOMPARE(QByteArray(known.password), QByteArray("it's secret"));
    QCOMPARE(int(known.ssidlength), cfg.ssidlength);
    QCOMPARE(int(known.pwlength), 11);
}

void SqlCalibrationTest::unknownWifiLeavesRecordUnchanged()
{
    ESPCONNECTCONFIG cfg;
    fillWifi(cfg, "Known", "secret12");
    QVERIFY(SqlOperation::addWifiConfig(cfg));
    ESPCONNECTCONFIG other;
    fillWifi(other, "Other", "typed123");
    // Unlike selectLatestWiFi(), which clears the record when it finds nothing, this lookup leaves
    // it alone, so a password the user has just typed survives.
    QVERIFY(!SqlOperation::selectWifiConfig(other));
    QCOMPARE(QByteArray(other.password), QByteArray("typed123"));
    QCOMPARE(int(other.pwlength), 8);
}

void SqlCalibrationTest::wifiPasswordNeverReachesLog()
{
    const QByteArray secret = "Hunter2Secret";
    // The capture starts before the first store, so it covers what each of the calls below logs.
    readertest::LogCapture log(kDatabaseDebug);
    ESPCONNECTCONFIG cfg;
    fillWifi(cfg, "Lab", secret);
    QVERIFY(SqlOperation::addWifiConfig(cfg));
    QVERIFY(SqlOperation::selectLatestWiFi(cfg));
    QVERIFY(SqlOperation::selectWifiConfig(cfg));
    QVERIFY(SqlOperation::sqlQueryExec("drop table WifiConfigTable"));
    QVERIFY(!SqlOperation::addWifiConfig(cfg)); // a failure is logged, without the values
    // These two checks come first for a reason: the search for the password proves something only
    // if the calls did write to the log.
    QVERIFY(log.warnings().contains("addWifiConfig():"));
    QVERIFY(log.text().contains("latest network"));
    QVERIFY2(!log.text().contains(QString::fromLatin1(secret)), qPrintable(log.text()));
}

// ---- preset records, selections, site items, sample types ----

void SqlCalibrationTest::presetValuesStoredWithSixDigits_data()
{
    QTest::addColumn<QVector<float>>("values");
    QTest::addColumn<QStringList>("stored");
    // Values are written with six significant digits and without an exponent: 2.718281828 becomes
    // 2.71828, 123456789 becomes 123457000 and 0.000123456789 becomes 0.000123457. What is read
    // back can therefore differ from the float that was stored.
    QTest::newRow("1.5 and 2.25") << QVector<float>{1.5f, 2.25f} << QStringList{"1.5", "2.25"};
    QTest::newRow("2.718281828") << QVector<float>{2.718281828f} << QStringList{"2.71828"};
    QTest::newRow("large and small") << QVector<float>{123456789.0f, 0.000123456789f}
                                     << QStringList{"123457000", "0.000123457"};
}

void SqlCalibrationTest::presetValuesStoredWithSixDigits()
{
    QFETCH(QVector<float>, values);
    QFETCH(QStringList, stored);
    QVERIFY(SqlOperation::addPresetRecordTable(values.constData(), values.size()));
    QCOMPARE(queryRows("select Concentration from PresetRecord order by id"), stored);
}

void SqlCalibrationTest::presetValuesConsumedOldestFirst()
{
    const float values[] = {1.5f, 2.25f};
    QVERIFY(SqlOperation::addPresetRecordTable(values, 2));
    int id = -1;
    float concentration = 0.0f;
    // The select hands out the value with the lowest id and does not remove it. The caller deletes
    // it by that id, and only then does the next select move on to 2.25.
    QVERIFY(SqlOperation::selectPresetRecordTable(id, concentration));
    QCOMPARE(id, 1);
    QCOMPARE(concentration, 1.5f);
    QVERIFY(SqlOperation::deletePresetRecord(id));
    QVERIFY(SqlOperation::selectPresetRecordTable(id, concentration));
    QCOMPARE(id, 2);
    QCOMPARE(concentration, 2.25f);
    QVERIFY(SqlOperation::deletePresetRecord(id));
    // With the list used up the result is false, which is how a caller learns that no value is
    // left.
    QVERIFY(!SqlOperation::selectPresetRecordTable(id, concentration));

    // Storing no values counts as success.
    QVERIFY(SqlOperation::addPresetRecordTable(values, 0));
    QVERIFY(SqlOperation::sqlQueryExec("drop table PresetRecord"));
    QVERIFY(!SqlOperation::addPresetRecordTable(values, 2));
}

void SqlCalibrationTest::presetReplacementIsAllOrNothing()
{
    using Write = SqlOperation::PresetWrite;
    const float earlier[] = {1, 2, 3};
    QVERIFY(SqlOperation::addPresetRecordTable(earlier, 3));
    const float list[] = {4, 5};
    QVERIFY(SqlOperation::addPresetRecordTable(list, 2, Write::ReplaceAll));
    const QStringList replaced{"1|4", "2|5"}; // ids from 1 again
    QCOMPARE(queryRows("select id, Concentration from PresetRecord order by id"), replaced);

    // The trigger makes SQLite refuse the value 9, which gives a failure in the middle of a list.
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("create trigger refuse before insert on PresetRecord "
                                                      "when new.Concentration = 9 begin select raise(abort, 'no'); "
                                                      "end")));
    const float refused[] = {6, 9, 7};
    // 6 is accepted before 9 is refused, but the old rows with their ids are back afterwards:
    // removing the old list and writing the new one succeed or fail as a whole.
    QVERIFY(!SqlOperation::addPresetRecordTable(refused, 3, Write::ReplaceAll));
    const float notANumber[] = {6, std::numeric_limits<float>::quiet_NaN()};
    QVERIFY(!SqlOperation::addPresetRecordTable(notANumber, 2, Write::ReplaceAll));
    QCOMPARE(queryRows("select id, Concentration from PresetRecord order by id"), replaced);
    // Appending keeps what was stored before the refused value.
    QVERIFY(!SqlOperation::addPresetRecordTable(refused, 2));
    // Without ReplaceAll each value stands by itself: 6 was stored before 9 was refused and stays,
    // and 7 after it is not stored.
    QCOMPARE(queryRows("select Concentration from PresetRecord order by id"), (QStringList{"4", "5", "6"}));
}

void SqlCalibrationTest::selectedItemsListedOncePerCalibratedItem()
{
    QVERIFY(store(record(4, 1, 24, 3, kQuantitative)));
    QVERIFY(store(record(4, 2, 24, 3, kQuantitative)));
    // 9 is selected twice and has no calibration, while 4 has two calibration rows.
    for (const int item : {9, 4, 9})
        QVERIFY(SqlOperation::addSelectedItem(item));
    QVERIFY(SqlOperation::isSelectedItem(9));
    QVERIFY(!SqlOperation::isSelectedItem(5));

    QList<int> ids;
    QList<itemListInfo_pemzo> items{itemListInfo_pemzo()};
    int count = -1;
    QVERIFY(SqlOperation::selectAllSelectedItem(ids, items, count));
    // The two results differ on purpose. The ids are the selections as they were added, duplicates
    // included, while the item list has only calibrated items, once each, so the sizes can't be
    // matched by index.
    QCOMPARE(ids, (QList<int>{9, 4, 9}));
    QCOMPARE(count, 1);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.at(0).itemID, 4);
    QCOMPARE(items.at(0).id, 1); // its lowest-id calibration row
}

void SqlCalibrationTest::quantitativeBatchesNewestFirstWithPackedBatch()
{
    const QByteArray blob = CalibrationBuilder::typical(calrecord::kLayout0508).bytes();
    // The ids are given explicitly and with a gap, so the ids checked below can't be mistaken for
    // positions in the list.
    QVERIFY(SqlOperation::sqlQueryExec("insert into CalDataTable values(12, 6, ?, 'Item', 'b1', ?, 0, 0, 2)",
                                       {SqlOperation::packBatch(24, 3, 1), blob}));
    QVERIFY(SqlOperation::sqlQueryExec("insert into CalDataTable values(15, 6, ?, 'Item', 'b2', ?, 0, 0, 2)",
                                       {SqlOperation::packBatch(24, 3, 2), blob}));
    QList<itemListInfo_pemzo> batches{itemListInfo_pemzo()};
    int count = -1;
    QVERIFY(SqlOperation::selectAllQuantitativeItem(6, batches, count));
    QCOMPARE(count, 2);
    QCOMPARE(batches.at(0).id, 15);
    QCOMPARE(batches.at(0).batchStr, QStringLiteral("b2"));
    // In this list testMode carries the packed batch and not the test mode. Code that gets entries
    // from this call must not compare the field with 1 or 2.
    QCOMPARE(batches.at(0).testMode, SqlOperation::packBatch(24, 3, 2));
    QCOMPARE(batches.at(1).id, 12);
    QCOMPARE(batches.at(1).testMode, SqlOperation::packBatch(24, 3, 1));
    // An item without batches succeeds and also empties the list, so the entries of item 6 do not
    // linger.
    QVERIFY(SqlOperation::selectAllQuantitativeItem(7, batches, count));
    QCOMPARE(count, 0);
    QVERIFY(batches.isEmpty());
}

void SqlCalibrationTest::siteItemsAndQrState()
{
    int count = -1;
    QVERIFY(SqlOperation::getSiteInfoItemCount(count));
    QCOMPARE(count, 0);
    bool qrActive = true;
    QVERIFY(SqlOperation::getSiteInfoItem_qrActiveState(3, qrActive));
    QVERIFY(qrActive); // no row: as the caller set it

    QVERIFY(SqlOperation::addSiteInfoItem(3, false));
    QVERIFY(SqlOperation::addSiteInfoItem(4, true));
    QVERIFY(SqlOperation::addSiteInfoItem(3, true)); // replaces
    QVERIFY(SqlOperation::getSiteInfoItemCount(count));
    QCOMPARE(count, 2);
    // Set to the opposite of the stored state, so the true below must come from the row.
    qrActive = false;
    QVERIFY(SqlOperation::getSiteInfoItem_qrActiveState(3, qrActive));
    QVERIFY(qrActive);
    QVERIFY(SqlOperation::addSiteInfoItem(4, false));
    QVERIFY(SqlOperation::getSiteInfoItem_qrActiveState(4, qrActive));
    QVERIFY(!qrActive);
    QList<int> ids;
    QVERIFY(SqlOperation::selectAllSiteInfoItem(ids));
    // Storing item 3 again after item 4 did not add an entry, and 3 is still listed first.
    QCOMPARE(ids, (QList<int>{3, 4}));

    QVERIFY(SqlOperation::dropSiteInfoItemTable());
    // Without the table the count fails and is set to 0, so it can't keep the 2 read earlier.
    QVERIFY(!SqlOperation::getSiteInfoItemCount(count));
    QCOMPARE(count, 0);
}

void SqlCalibrationTest::sampleTypeMapIsNeverShrunk()
{
    // An entry with no row in the table, as is left when a type was known earlier and its row is
    // gone.
    g_DataEngine.data_sampleTypeMap.insert(40, QStringLiteral("gone from the table"));
    QVERIFY(SqlOperation::sqlQueryExec("insert into SampleTable values(1, 'Serum')"));
    QVERIFY(SqlOperation::sqlQueryExec("insert into SampleTable values(2, 'Milk')"));
    SqlOperation::selectAllSampleType();
    // The two rows are merged into the map beside code 40, which makes three. Names already known
    // stay available even if their row is missing.
    QCOMPARE(g_DataEngine.data_sampleTypeMap.size(), 3);
    QCOMPARE(g_DataEngine.data_sampleTypeMap.value(2), QStringLiteral("Milk"));
    QCOMPARE(g_DataEngine.data_sampleTypeMap.value(40), QStringLiteral("gone from the table"));
}

READER_CORE_TEST_MAIN(SqlCalibrationTest)

#include "tst_calibration.moc"
