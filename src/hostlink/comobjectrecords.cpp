// The host link's record work: the transfer of stored records, the current-test packets and the reception
// of calibration and test records from the host.

#include "comobject.h"

#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "core/kitorigin.h"
#include "core/textcodec.h"
#include "core/wordpacking.h"
#include "database/recordfilter.h"
#include "database/sqloperation.h"

#include <QDebug>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <memory>
#include <mutex>

namespace {

// Command 8 serves both transfers: ids 1 and 5 open and close a full one, ids 12 and 11 a resend
// of chosen records, and id 10 carries one record in either.
constexpr int kRecordsCommand = 8;
constexpr int kIdTransferOpen = 1;
constexpr int kIdTransferClose = 5;
constexpr int kIdRecord = 10;
constexpr int kIdResendClose = 11;
constexpr int kIdResendOpen = 12;

constexpr int kCurrentRecordCommand = 55;
constexpr int kCurrentResultCommand = 46;
constexpr int kCurrentCurveCommand = 0;
constexpr int kPositionWords = 2 * kLinePositions; // CTPos, CTRealPos of slot 0

// At three bytes to a word, 272 bytes need 91 words, the last one holding only two bytes.
constexpr int kUploadWords = packedWordCount(hostrecord::kItemSize); // 91
// RecvCaliData is given no length, so its caller must supply kCaliRecordWords words. The build
// stops here if that count and the record size drift apart.
static_assert(ComObject::kCaliRecordWords == packedWordCount(kCalibrationRecordSize));
// The one qualitative item whose calibration the host may replace; RecvCaliData refuses the
// others.
constexpr int kQualitativeReplaceItem = 20;
constexpr int kResultFailed = 0;
constexpr int kResultDone = 1;

using RecordGroup = sqlTestRecordStruct[kResultsPerCard];

// The fixed-width results of one record read back: slot j from result row j, the rest empty.
hostrecord::CombineBytes combineFromGroup(const RecordGroup &group)
{
    TestRecordStruct results[kResultsPerCard];
    // The count comes from the first row and is capped at the array size. With RetNum 3, slots 0
    // to 2 are filled and the other two stay as they were constructed.
    const int rows = std::min<int>(group[0].RetNum, kResultsPerCard);
    for (int j = 0; j < rows; ++j)
        sqlRecordToTestRecord(group[j], &results[j]);
    return hostrecord::recordCombine(results);
}

// Under the data engine's current-test lock.
const TestRecordStruct (&currentTestSlots(int lparam))[kResultsPerCard]
{
    // The result refers straight into global data, so it may be used only while the lock is held.
    // A nonzero lparam picks the record kept for saving, zero the card under test.
    if (lparam != 0)
        return g_DataEngine.data_SaveRecordInfo;
    // The clamp keeps the index inside g_CurRecordInfo: -1 gives card 0, and kCardCount gives the
    // last card.
    const int card = std::clamp(g_DataEngine.data_CurMulCardTest, 0, kCardCount - 1);
    return g_CurRecordInfo[card];
}

QString valueText(const ::TestResult &r)
{
    if (r.fResultDensity < r.BoundLvalue)
        return QStringLiteral("<%1").arg(double(r.BoundLvalue), 0, 'f', r.Radix);
    if (r.fResultDensity > r.BoundHvalue)
        return QStringLiteral(">%1").arg(double(r.BoundHvalue), 0, 'f', r.Radix);
    return QStringLiteral("%1").arg(double(r.fResultDensity), 0, 'f', r.Radix);
}

// The line layout of the item's stored calibration record, when there is one.
bool storedLineType(int itemId, int &lineType)
{
    QSqlQuery query(SqlOperation::database());
    query.prepare(QStringLiteral("select pstruct from CalDataTable where itemID=? limit 1"));
    query.addBindValue(itemId);
    if (!query.exec() || !query.next())
        return false;
    const QByteArray blob = query.value(0).toByteArray();
    // A blob of another length is refused before the helper parses it. On every false return
    // lineType keeps the caller's value.
    if (blob.size() != kCalibrationRecordSize)
        return false;
    CalibrationStructHelper helper;
    if (!helper.setCalibrationStruct(blob, false))
        return false;
    lineType = helper.lineType(0);
    return true;
}

} // namespace

// Record transfer

bool ComObject::SendRecordItems(const hostrecord::CombineBytes &record, int index)
{
    int32_t words[kRecordFrameWords];
    const int packed = packBytesToWords(words, record.data(), hostrecord::kCombineSize);
    // The index follows the packed bytes in a word of its own: 1616 bytes fill words 0 to 538, so
    // the index is word 539 and the frame has 540 words.
    words[packed] = index;
    return sendFrame(kRecordsCommand, kIdRecord, words, packed + 1);
}

// The index sent with a record is its position in ids, not its database id. An id that finds no
// row is passed over together with its index: of three ids with the second unknown, the host gets
// indexes 0 and 2 after an opening frame that announced 3.
void ComObject::SendMissingRecordsEx(const QVector<int32_t> &ids)
{
    const int32_t n = ids.size();
    sendFrame(kRecordsCommand, kIdResendOpen, &n, 1);
    QThread::msleep(unsigned(m_transferPauseMs));
    RecordGroup group[1];
    for (int k = 0; k < ids.size(); ++k) {
        int count = 0;
        // The full id: ids past 32767 are found as well.
        if (!SqlOperation::selectExportRecord_pemzo(0, 1, RecordFilter::forRecord(ids[k]), group, 1, count) ||
            count < 1)
            continue;
        qDebug() << "send" << count << ids[k];
        SendRecordItems(combineFromGroup(group[0]), k);
    }
    QThread::msleep(unsigned(m_transferPauseMs));
    sendFrame(kRecordsCommand, kIdResendClose, nullptr, 0);
}

void ComObject::SendAllRecordsEx()
{
    int total = 0;
    // A failed count is announced as 0; the loop then runs no page and the transfer closes without
    // a record.
    if (!SqlOperation::getRecordCount(total))
        total = 0;
    const int32_t announced = total;
    sendFrame(kRecordsCommand, kIdTransferOpen, &announced, 1);
    qDebug() << "send RecordNum success";
    QThread::msleep(unsigned(m_transferPauseMs));
    const int pageSize = m_recordPageSize;
    // Rounds up so that a partly filled last page is read too: 45 records at 20 a page give (45 +
    // 19) / 20 = 3 pages. The page size must be above zero.
    const int pages = (total + pageSize - 1) / pageSize;
    for (int p = 0; p < pages; ++p) {
        // One page in memory at a time, released before the next is read.
        std::unique_ptr<RecordGroup[]> groups(new RecordGroup[std::size_t(pageSize)]);
        int count = 0;
        SqlOperation::selectExportRecord_pemzo(pageSize * p, pageSize, RecordFilter(), groups.get(), pageSize, count);
        for (int i = 0; i < count; ++i) {
            qDebug() << "sql id:" << groups[std::size_t(i)][0].id;
            // The index runs on across pages: at 20 a page, i = 3 on page 2 is sent as 43.
            SendRecordItems(combineFromGroup(groups[std::size_t(i)]), pageSize * p + i);
        }
    }
    QThread::msleep(unsigned(m_transferPauseMs));
    sendFrame(kRecordsCommand, kIdTransferClose, nullptr, 0);
}

// Current-test packets

void ComObject::SendCurrentTest(int lparam)
{
    TestRecordStruct results[kResultsPerCard];
    int32_t curve[kCurvePoints];
    {
        // Slots and curve are copied under one lock, so the three packets describe the same
        // moment, and the lock is not held while the frames go out.
        std::lock_guard<std::mutex> lock(g_DataEngine.data_currentTestMutex);
        const TestRecordStruct(&current)[kResultsPerCard] = currentTestSlots(lparam);
        std::copy(std::begin(current), std::end(current), std::begin(results));
        std::copy(std::begin(g_DataEngine.data_lastCurve), std::end(g_DataEngine.data_lastCurve), std::begin(curve));
    }
    SendTestRecord(results);
    SendTestResult(results[0]);
    SendTestCurve(curve);
}

void ComObject::SendTestRecord(const TestRecordStruct (&results)[kResultsPerCard])
{
    uint8_t items[hostrecord::kItemsSize] = {};
    hostrecord::recordItems(results, items);
    int32_t words[kPositionWords + packedWordCount(hostrecord::kItemsSize)];
    // The positions travel as plain words ahead of the packed slots, CTPos first, because
    // recordItem does not write them into the slot image. Only those of slot 0 are sent.
    for (int i = 0; i < kLinePositions; ++i) {
        words[i] = results[0].CTPos[i];
        words[kLinePositions + i] = results[0].CTRealPos[i];
    }
    const int packed = packBytesToWords(words + kPositionWords, items, hostrecord::kItemsSize);
    sendFrame(kCurrentRecordCommand, 0, words, kPositionWords + packed);
}

void ComObject::SendTestResult(const TestRecordStruct &head)
{
    const hostrecord::AttachBytes attach = hostrecord::recordAttach(head);
    int32_t words[packedWordCount(hostrecord::kAttachSize)];
    const int packed = packBytesToWords(words, attach.data(), hostrecord::kAttachSize);
    sendFrame(kCurrentResultCommand, 0, words, packed);
}

void ComObject::SendTestCurve(const int32_t (&curve)[kCurvePoints])
{
    int32_t words[kCurvePoints];
    // Each point keeps its low 24 bits, so a negative value goes out as a 24-bit two's complement:
    // -1 becomes 0xFFFFFF.
    for (int i = 0; i < kCurvePoints; ++i)
        words[i] = curve[i] & 0xFFFFFF;
    sendFrame(kCurrentCurveCommand, 0, words, kCurvePoints);
}

// Reception

void ComObject::RecvCaliData(const int32_t *words, int cmd)
{
    // One reception serves two commands, the card write and the calibration import; a failure is
    // reported under the result id of the one that was asked for.
    const int failId = cmd == kHostCardRecord ? kResultCardWritten : kResultCaliImported;
    auto fail = [&] { emit PostMessage(kMsgResult, failId, kResultFailed); };

    uint8_t bytes[kCalibrationRecordSize];
    unpackWordsToBytes(bytes, words, kCalibrationRecordSize);
    if (bytes[0] != 'Q' || bytes[1] != 'Z') {
        fail();
        return;
    }
    CalibrationStructHelper helper;
    const bool loaded = helper.setCalibrationStruct(bytes, true);
    qDebug() << "factoryID:" << helper.factoryID() << "ret:" << loaded;
    // A record that loads is still refused when its factory id is not an accepted one, and the
    // host gets the same answer as for an unreadable record.
    if (!loaded || !isAcceptedKitFactoryId(helper.factoryID())) {
        fail();
        return;
    }
    if (cmd == kHostCardRecord) {
        const QByteArray record = helper.toByteArray();
        {
            std::lock_guard<std::mutex> locker(g_DataEngine.data_boardBlocksMutex);
            std::copy(record.cbegin(), record.cbegin() + kCalibrationRecordSize, g_DataEngine.data_sdBuffer);
        }
        g_DataEngine.data_sdSource = 1;
        // The message carries no data, so the buffer and its source must be set before it is
        // posted. The write itself happens elsewhere, which is why no success is reported here.
        emit postBoardMessage(kBoardMsgWriteCard, 0, 0);
        return;
    }
    const int itemId = helper.itemID();
    // Qualitative items are refused except item 20, whose stored calibration is deleted first so
    // that the new record replaces it. Other items go straight to the store.
    if (SqlOperation::isQualitativeItem(itemId)) {
        if (itemId != kQualitativeReplaceItem) {
            qWarning() << "isQualitativeProject";
            fail();
            return;
        }
        SqlOperation::deleteCaliDataByItem(itemId);
    }
    if (!SqlOperation::addCaliData(helper, 0)) {
        // The host hears of a failed store too: it would otherwise take the item as imported.
        qWarning() << "host link: storing the calibration record of item" << itemId << "failed";
        fail();
        return;
    }
    qDebug() << "calStruct.itemID():" << itemId;
    // The item info is read after the store has succeeded and before the signals are emitted, so
    // that receivers do not run ahead of it.
    SqlOperation::selectItemInfo(itemId, g_DataEngine.data_curItemInfo);
    emit PostMessage(kMsgResult, kResultCaliImported, kResultDone);
    emit revImportItemInfo();
    emit TestItem_Update();
}

void ComObject::RecvRecord(const HostFrameWords &words)
{
    // A frame with fewer than 91 words is dropped, because the unpacking below reads that many.
    if (!words.has(kUploadWords))
        return;
    uint8_t bytes[hostrecord::kItemSize];
    unpackWordsToBytes(bytes, words.data, hostrecord::kItemSize);
    TestRecordStruct record;
    // readRecordItem does not touch the customer data, so it is cleared here.
    record.CusInfo.clear();
    hostrecord::readRecordItem(bytes, record);
    int lineType = 0;
    if (storedLineType(int(record.ItemID), lineType))
        record.ItemLineNum = uint8_t(lineType);
    // The value text is rebuilt from the density, bounds and Radix, so this must come after
    // readRecordItem has set them.
    QStringToGBK(valueText(record.TestResult), record.TestResult.Concentration);
    // readRecordItem leaves RetValid alone, so the uploaded result is marked valid here.
    record.TestResult.RetValid = 1;

    // The upload carries neither a curve nor sample data: it is stored with empty ones. Nothing is answered
    // either way: the host reads command 26 id 2 as a calibration import's result.
    const int32_t curve[kCurvePoints] = {};
    int64_t recordId = 0;
    if (!SqlOperation::addTestRecord(&record, 1, g_DataEngine.data_accountID, curve, recordId))
        qWarning() << "host link: storing the uploaded test record failed";
}
