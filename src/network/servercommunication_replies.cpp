// The reply side of the maker's data-server protocol: one complete server frame at a time, from the cellular
// receive path. The protocol has no authentication, so every count, index and offset a frame carries is
// checked against the values it actually brought before anything is indexed, stored or sent.

#include "servercommunication.h"

#include "jsonanswer.h"
#include "netupdate.h"
#include "serverframes.h"

#include "boardlink/canobject.h"
#include "boardlink/iinp.h"
#include "core/boardcommand.h"
#include "core/calibrationstructhelper.h"
#include "core/constentfields.h"
#include "core/globals.h"
#include "core/kitorigin.h"
#include "core/littleendian.h"
#include "core/uploadslot.h"
#include "core/wordpacking.h"
#include "database/sqloperation.h"
#include "hostlink/updatehelper.h"
#include "peripherals/gpiohelpers.h"

#include <QDate>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QTextCodec>
#include <QTime>

#include <algorithm>
#include <limits>
#include <vector>

using namespace serverframe;

namespace {

constexpr int kGainValues = 4 * constentblock::kArrayLength; // 48
constexpr int kMotorValues = packedWordCount(kTestMotorParamsSize);
constexpr int kMotorExValues = packedWordCount(kMotorParamsExSize);
constexpr int kClockValues = 6;
constexpr int kRecordAnswerValues = 1;

// Firmware pushed in packets: the header of packet id 0 and the pieces of the other ids.
constexpr int kRomHeaderBytes = 132;
// A header is 132 bytes, so a frame with fewer than 44 values cannot hold its fields and is
// dropped.
constexpr int kRomHeaderValues = packedWordCount(kRomHeaderBytes); // 44
constexpr int kRomSizeOffset = 0;
constexpr int kRomPiecesOffset = 4;
constexpr int kRomFirstChunkOffset = 116;
constexpr int kRomLastChunkOffset = 120;
constexpr int kRomChunkKiBOffset = 124;
// Piece ids stay below this: the largest chunk remainder, 14, with the largest piece number, 63,
// gives 14 * 64 + 63 = 959.
constexpr int kRomControlFirstId = 1021;
constexpr int kRomPieceBytes = 3 * IINP::kExtMaxWords; // 3069
constexpr int kRomPieceBits = 6;
// Piece numbers start at 1 and use the low six bits of the packet id, which leaves 1 to 63. The
// limit also keeps the mask of seen pieces within 64 bits.
constexpr int kMaxRomPieces = (1 << kRomPieceBits) - 1;
constexpr int kRomChunkModulo = 15;

// Board message lparam/wparam values of the requests and writes the server asks for.
constexpr int kConstentBlock = 0;
constexpr int kGainTables = 1;
constexpr int kMotorBlockId = 0;
constexpr int kMotorExBlockId = 2;
constexpr int kMotorRequestId = 1;

// The server's gain frame swaps the second and third table against the board's order.
int boardGainIndex(int serverIndex)
{
    // Server index 14 is element 2 of table 1. That table is table 2 on the board, so the result
    // is 2 * 12 + 2 = 26. Tables 0 and 3 keep their places.
    const int table = serverIndex / constentblock::kArrayLength;
    const int swapped = table == 1 ? 2 : table == 2 ? 1 : table;
    return swapped * constentblock::kArrayLength + serverIndex % constentblock::kArrayLength;
}

float fromThousandths(int32_t value)
{
    // The division is done in double, which holds each 32-bit integer exactly, so rounding to
    // float happens once, at the end: 1250 becomes 1.25.
    return float(double(value) / 1000.0);
}

void postToBoard(int msg, int wparam, int lparam)
{
    // With no board link the message is dropped with a warning. Values a handler has already
    // stored in the engine stay there.
    if (CanObject *const link = g_pCanObject)
        emit link->PostMessage(msg, wparam, lparam);
    else
        qWarning() << "server frame: no board link for message" << msg;
}

QByteArray unpackBytes(const int32_t *values, int count)
{
    // The result is always a multiple of three bytes, so a text packed into values may end in zero
    // bytes. The callers that expect text cut it at the first zero.
    QByteArray bytes(3 * count, '\0');
    unpackWordsToBytes(reinterpret_cast<uint8_t *>(bytes.data()), values, bytes.size());
    return bytes;
}

} // namespace

void ServerCommunication::HandleServerReponse(const IINPState_Ex *state, const int32_t *values, int count)
{
    if (!state || !values || count < 0)
        return;
    // The handlers get the smaller of the length the frame claims and the number of values
    // delivered, and a negative claim counts as 0. Their own checks against n therefore cover
    // both.
    const int n = std::min<int>(count, std::max<int32_t>(0, state->nDataLen));
    const int id = state->nID;
    switch (state->nCmd) {
    case kCmdConstent:
        handleConstentFrame(id, values, n);
        break;
    case kCmdServerAck:
        if (n < 1)
            break;
        // The acknowledgement value confirms the last send. Any other first value, if a second
        // follows, queues a record job with that second value as its parameter instead of sending
        // from the receive path.
        if (values[0] == kAckValue) {
            m_bServerAck.store(true);
            emit net_send_action_cmd();
        } else if (n >= 2) {
            postThreadMessage(PCCMD_SEND_RECORD, values[1], 0);
        }
        break;
    case kCmdMotor:
        handleMotorFrame(id, values, n);
        break;
    case kCmdGetMotor:
        // The request is marked as the server's before the message goes to the board, so the mark
        // is already in place when the board's answer comes.
        g_DataEngine.data_PCCMD = CanObject::kRequestedByServer;
        postToBoard(CanObject::kMsgRequestMotorParams, kMotorRequestId, 0);
        break;
    case kCmdRomPush:
        handleRomPiece(id, values, n);
        break;
    case kCmdCalibration:
        if (id == 0)
            handleCaliRequest(values, n);
        break;
    case kCmdServerTime:
        handleServerTime(id, values, n);
        break;
    case kCmdItemList:
    case kCmdItemListEx:
        if (id == 0)
            handleItemList(state->nCmd, values, n);
        break;
    case kCmdCurveAnswer:
        handleCurveFrame(id, values, n);
        break;
    case kCmdNotice78:
        qDebug() << "server cmd 78";
        break;
    case kCmdListRequest:
        qDebug() << "PCCMD_TYPE_BATCH_REMOTE";
        // The list is not built here: the request is queued, and the receive path is free for the
        // next frame.
        postThreadMessage(PCCMD_SEND_ITEMINFO_REMOTE, 0, 0);
        break;
    case kCmdPushInfo:
        handlePushInfo(id, values, n);
        break;
    default:
        break;
    }
}

void ServerCommunication::handleConstentFrame(int id, const int32_t *values, int count)
{
    using namespace constentblock;
    CDataEngine &engine = g_DataEngine;
    ConstentFields block(engine.data_ConstentParams);
    uint8_t(&copy)[kConstentReplyCopySize] = engine.data_constentReplyCopy;
    // Created unlocked, because ids 0 and 2 just pass a request on. Ids 1 and 3 lock it after
    // their length check, so a short frame changes nothing.
    std::unique_lock<std::mutex> locker(engine.data_boardBlocksMutex, std::defer_lock);
    switch (id) {
    case 0:
    case 2:
        engine.data_PCCMD = CanObject::kRequestedByServer;
        postToBoard(CanObject::kMsgRequestConstentParams, 0, id == 0 ? kConstentBlock : kGainTables);
        break;
    case 1: {
        if (count < kConstentValues) {
            qWarning() << "server consistency frame with" << count << "values";
            return;
        }
        // The layout of the device's own frame, read back into the board's reply copy and the block the write
        // command is built from, as the board link stores a reply.
        locker.lock();
        block.setFluConsisGain(0, fromThousandths(values[kConstentFluConsisGain0]));
        for (const ConstentHeaderValue &place : kConstentHeaderValues)
            copy[place.header] = uint8_t(values[place.value]);
        // The reply copy is completed before takeHeader hands it to the block below. Were the
        // order reversed, the block would keep the previous header values.
        writeF32le(copy, kHeaderFluGain0, fromThousandths(values[kConstentFluGain0]));
        block.takeHeader(ConstentHeader(copy));
        const int32_t *const fields = values + kConstentMotorStep;
        block.setMotorStep(fields[0]);
        // The predelays are narrowed to 16 bits, the first two signed and the third unsigned, so a
        // third value of -1 from the server is stored as 65535.
        block.setPredelay1(int16_t(fields[1]));
        block.setPredelay2(int16_t(fields[2]));
        block.setPredelay3(uint16_t(fields[3]));
        block.setLightSource2Type(fields[4] & 0xFF);
        block.setScanStep(fields[5]);
        block.setConfigFlags(uint32_t(fields[6]));
        // Released before the message is posted: a receiver that runs directly in the emit and
        // needs this mutex would otherwise wait for itself, since std::mutex cannot be locked
        // twice by one thread.
        locker.unlock();
        postToBoard(CanObject::kMsgConstentParams, 0, kConstentBlock);
        break;
    }
    case 3: {
        if (count < kGainValues) {
            qWarning() << "server gain frame with" << count << "values";
            return;
        }
        // The order here is the board's. Once an index is converted, its quotient by 12 picks the
        // array and the remainder the element: server index 14 becomes 26, which is element 2 of
        // kFluGain.
        const int arrays[] = {kGoldGain, kGoldConsisGain, kFluGain, kFluConsisGain};
        locker.lock();
        for (int i = 0; i < kGainValues; ++i) {
            const int board = boardGainIndex(i);
            block.setGain(arrays[board / kArrayLength], board % kArrayLength, fromThousandths(values[i]));
        }
        locker.unlock();
        postToBoard(CanObject::kMsgConstentParams, 0, kGainTables);
        break;
    }
    default:
        break;
    }
}

void ServerCommunication::handleMotorFrame(int id, const int32_t *values, int count)
{
    CDataEngine &engine = g_DataEngine;
    // The length is checked before the lock is taken, so the stored block is either replaced in
    // full or left as it was. The frame's id 1 becomes block id 2 towards the board.
    if (id == 0 && count >= kMotorValues) {
        {
            std::lock_guard<std::mutex> locker(engine.data_boardBlocksMutex);
            unpackWordsToBytes(engine.data_TestMotorParams, values, kTestMotorParamsSize);
        }
        postToBoard(CanObject::kMsgMotorParams, kMotorBlockId, 0);
    } else if (id == 1 && count >= kMotorExValues) {
        {
            std::lock_guard<std::mutex> locker(engine.data_boardBlocksMutex);
            unpackWordsToBytes(engine.data_MotorParamsEx, values, kMotorParamsExSize);
        }
        postToBoard(CanObject::kMsgMotorParams, kMotorExBlockId, 0);
    } else {
        qWarning() << "server motor frame" << id << "with" << count << "values";
    }
}

void ServerCommunication::handleRomPiece(int id, const int32_t *values, int count)
{
    qDebug() << "Recv PCCMD_UPDATE_BIN";
    // Packet id 0 opens a download and resets its state. Later ids carry pieces: the low six bits
    // are the piece number, the next four the chunk number modulo 15. Id 131 is 2 * 64 + 3, so
    // piece 3 of a chunk with remainder 2.
    if (id == 0) {
        if (count < kRomHeaderValues)
            return;
        const QByteArray header = unpackBytes(values, kRomHeaderValues);
        // Every field is widened before anything is computed from it, and the chunk range is checked first:
        // one past the last chunk must still be an int, as the download state keeps it.
        const int64_t size = readI32le(header, kRomSizeOffset);
        const int64_t pieces = readI32le(header, kRomPiecesOffset);
        const int64_t first = readI32le(header, kRomFirstChunkOffset);
        const int64_t last = readI32le(header, kRomLastChunkOffset);
        const int64_t chunkKiB = readI32le(header, kRomChunkKiBOffset);
        // The announced pieces must be able to fill a chunk, and the chunks must cover the image.
        // A 64 KiB chunk is 65536 bytes and needs at least 22 pieces, because 21 * 3069 is just
        // 64449. A refused header leaves the running download untouched.
        if (size <= 0 || pieces <= 0 || pieces > kMaxRomPieces || first < 0 || last < first ||
            last >= std::numeric_limits<int32_t>::max() || chunkKiB <= 0 || chunkKiB * 1024 > pieces * kRomPieceBytes ||
            (last - first + 1) * chunkKiB * 1024 < size) {
            qWarning() << "server firmware header refused";
            return;
        }
        // The previous download's records go before the new range is stored, so old chunk marks
        // are not counted for the new image.
        clear_download_pack();
        g_partitionRomSize.store(int(std::min<int64_t>(size, updatehelper::kMaxPackageBytes)));
        g_partitionSize.store(int(chunkKiB * 1024));
        g_partitionStartID.store(int(first));
        g_partitionEndID.store(int(last + 1)); // one past the last chunk, as the cloud road keeps it
        curPartitionID.store(int(first));
        m_romPiecesPerChunk = int32_t(pieces);
        m_romPiecesSeen = 0;
        // Raised last, because pieces are ignored until it is set and the range must be complete
        // by then. It also keeps SendFinishMsgInfoToServer from starting an update of its own.
        m_bRomPushed.store(true);
        return;
    }
    if (id >= kRomControlFirstId) {
        qDebug() << "server firmware control packet" << id;
        return;
    }
    // A piece must fill the whole frame, even the last one of an image. How many of its bytes are
    // written is worked out below.
    if (!m_bRomPushed.load() || count < IINP::kExtMaxWords)
        return;
    const int piece = id & kMaxRomPieces;
    // The download state is shared with the cloud road: the chunk due must lie in the announced range before
    // the offset or the next chunk is computed from it.
    const int chunk = curPartitionID.load();
    // Pieces are taken for the chunk now due and no other. If chunk 17 is due, the id must carry
    // 17 % 15 = 2.
    const int firstChunk = g_partitionStartID.load();
    if (chunk < firstChunk || chunk >= g_partitionEndID.load() ||
        ((id >> kRomPieceBits) & 0xF) != chunk % kRomChunkModulo || piece < 1 || piece > m_romPiecesPerChunk) {
        qWarning() << "server firmware piece refused:" << id;
        return;
    }
    // With chunks of 65536 bytes starting at 0, piece 3 of chunk 2 begins 2 * 3069 = 6138 bytes
    // into the chunk, at offset 131072 + 6138 = 137210 of the image.
    const int64_t inChunk = int64_t(piece - 1) * kRomPieceBytes;
    const int64_t offset = (int64_t(chunk) - firstChunk) * g_partitionSize.load() + inChunk;
    // The length is cut at the end of the chunk and at the end of the image. Piece 22 of a
    // 65536-byte chunk starts at 64449, so 1087 of its 3069 bytes are written.
    const int64_t length =
        std::min<int64_t>({kRomPieceBytes, g_partitionSize.load() - inChunk, g_partitionRomSize.load() - offset});
    // A length of 0 or less means that the piece starts at or past the end of its chunk or of the
    // image, so there is nothing to write.
    if (offset < 0 || length <= 0) {
        qWarning() << "server firmware piece refused:" << id;
        return;
    }
    const QByteArray bytes = unpackBytes(values, IINP::kExtMaxWords);
    // On a failed write the piece is not marked as seen, so it still counts as missing and can be
    // accepted when it is sent again.
    if (!updatehelper::write_raw_rom(QString(), bytes.constData(), int(offset), int(length))) {
        qWarning("write_raw_rom error!");
        return;
    }
    // Setting a bit twice changes nothing, so a repeated piece does not count double. Bit 0 stays
    // unused because pieces start at 1: for 22 pieces the full mask is bits 1 to 22.
    m_romPiecesSeen |= uint64_t(1) << piece;
    const uint64_t all = ((uint64_t(1) << m_romPiecesPerChunk) - 1) << 1;
    // The image may end inside its last chunk, which then needs fewer pieces than announced, so
    // reaching the end of the image also closes the chunk.
    const bool chunkEnds = offset + length >= g_partitionRomSize.load() || (m_romPiecesSeen & all) == all;
    if (!chunkEnds)
        return;
    // The mask is emptied for the next chunk, and the finished chunk is recorded before
    // curPartitionID moves on to the one after it.
    m_romPiecesSeen = 0;
    write_download_ids(g_partitionStartID.load(), g_partitionEndID.load(), chunk);
    curPartitionID.store(chunk + 1);
    // After the last chunk, or once the image size is reached, the package is handed on to be
    // saved. Otherwise a job is queued with the number of the next chunk.
    if (chunk + 1 >= g_partitionEndID.load() || offset + length >= g_partitionRomSize.load())
        HandleSaveBin2Flash();
    else
        postThreadMessage(PCCMD_UPDATE_BIN, 1, chunk + 1);
}

void ServerCommunication::handleCaliRequest(const int32_t *values, int count)
{
    if (count < 2)
        return;
    CalibrationStructHelper record;
    // The pair 0, 0 asks for the calibration now in use. Any other pair is looked up by item and
    // batch, and a pair that is not found gets no answer.
    if (values[0] == 0 && values[1] == 0) {
        record = g_EntireParams;
    } else if (!SqlOperation::selectCaliData(
                   QStringLiteral("select pstruct from CalDataTable where itemID=? and batchID=?"), &record,
                   {values[0], values[1]})) {
        return;
    }
    // The job below captures these bytes by reference, so they must outlive it. This relies on
    // runAsJob having finished the job by the time it returns.
    const QByteArray bytes = record.toByteArray();
    // Sent as a job would send it, so it does not interleave with a running job's frames.
    runAsJob([this, &bytes] {
        if (isLinkConnected())
            SendCaliStructToServer(bytes.constData());
    });
}

void ServerCommunication::handleServerTime(int id, const int32_t *values, int count)
{
    // Any frame of this command ends the wait, even one whose id or length is turned down below.
    SERVER_WAIT_RES.store(kServerIdle);
    if (id == kIdServerTime) {
        // The clock is set on every kClockEveryFrames-th time frame. The counter is raised before
        // the length is tested, so a short frame counts as well.
        if (++m_serverTimeFrames % kClockEveryFrames != 0 || count < kClockValues)
            return;
        const int year = values[0], month = values[1], day = values[2];
        const int hour = values[3], minute = values[4], second = values[5];
        qDebug() << "server time" << year << month << day << hour << minute << second;
        // Impossible dates and times, such as month 13 or hour 24, stop here and leave the clock
        // as it is.
        if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second)) {
            qWarning() << "server time refused";
            return;
        }
        // The time goes first and the date second here, the reverse of the order in the frame.
        if (!rtc_set_time(hour, minute, second, year, month, day))
            qWarning() << "rtc_set_time error ";
        return;
    }
    if (id != kIdRecordAnswer || count < kRecordAnswerValues)
        return;
    qDebug() << "<<<<<SERVER_RES_OK" << values[0];
    if (values[0] == kRecordAccepted || values[0] == kRecordDuplicate) {
        // An accepted record is stored with kUploadedAccepted, while a duplicate keeps the
        // server's own code. Both end the upload, so neither is reported as an error.
        markUploadedRecord(values[0] == kRecordAccepted ? kUploadedAccepted : kRecordDuplicate);
        return;
    }
    // Any other answer carries a GBK text; the values after the first hold it packed.
    QByteArray text = unpackBytes(values + 1, count - 1);
    // Cut at the first zero byte, which removes the packing's padding. An answer with a single
    // value has no text at all and gives an empty message.
    text.truncate(int(qstrnlen(text.constData(), uint(text.size()))));
    QTextCodec *const gbk = QTextCodec::codecForName("GBK");
    // Without a GBK codec the bytes are shown as Latin-1, so the error still reaches the user, if
    // garbled for Chinese text.
    emit errorMsg(1, gbk ? gbk->toUnicode(text) : QString::fromLatin1(text));
}

void ServerCommunication::markUploadedRecord(int32_t code)
{
    UploadSlot slot = UploadSlot::records();
    // The answer belongs to the upload that holds the slot now; finish() marks and frees it in one step.
    slot.finish(slot.generation.load(), [code](int32_t held) {
        // The current result is the record this process stored last, never "the newest row" (the host link
        // may have stored one since).
        const int64_t recordId = held == -1 ? g_DataEngine.data_lastStoredRecordId.load() : int64_t(held);
        // A held value of -1 stands for the current result and is replaced by the id stored last.
        // If that is negative too, no row is updated.
        if (recordId >= 0)
            SqlOperation::updateRecordUploaded(recordId, code);
    });
    // Emitted whether or not a row was marked, so listeners should read the state anew.
    emit updateGPRSUploadState();
}

void ServerCommunication::handleItemList(int cmd, const int32_t *values, int count)
{
    SERVER_WAIT_RES.store(kServerIdle);
    qDebug() << (cmd == kCmdItemList ? "PCCMD_TYPE_BATCH_EX" : "PCCMD_TYPE_BATCH_EX85");
    if (count < 1)
        return;
    // Command 74: one value per entry, item id in bits 0..7, batch day 8..12, month 13..16, year 17..23.
    // Command 86: two values per entry, the item id and the batch as stored (year << 16 | month << 8 | day).
    // A batch of 0 stands for every batch of the item.
    const int perEntry = cmd == kCmdItemList ? 1 : 2;
    // The announced number is limited to the entries that really follow. With 6 values, command 86
    // has room for (6 - 1) / 2 = 2 entries, whatever the first value claims. A negative number
    // gives none.
    const int entries = std::clamp(values[0], 0, (count - 1) / perEntry);
    const int selectedItem = g_EntireParams.itemID();
    for (int e = 0; e < entries; ++e) {
        const int32_t *entry = values + 1 + e * perEntry;
        const int item = entry[0] & 0xFF;
        int year = 0, month = 0, day = 0;
        if (perEntry == 1) {
            // The value 3173381 is item 5 with day 12, month 3 and year 24: 5 + 12 * 256 + 3 *
            // 8192 + 24 * 131072.
            day = (entry[0] >> 8) & 0x1F;
            month = (entry[0] >> 13) & 0xF;
            year = (entry[0] >> 17) & 0x7F;
        } else {
            // The same batch in this form is 24 * 65536 + 3 * 256 + 12 = 1573644, with the item in
            // the value before it.
            year = (entry[1] >> 16) & 0xFF;
            month = (entry[1] >> 8) & 0xFF;
            day = entry[1] & 0xFF;
        }
        // Just a batch with all three parts at zero deletes the whole item. Note the argument
        // order of day, year, month. A failed delete is logged and the loop goes on.
        const bool ok = year == 0 && month == 0 && day == 0 ? SqlOperation::deleteCaliDataByItem(item)
                                                            : SqlOperation::deleteCaliData(item, day, year, month);
        if (!ok)
            qDebug() << "deleteCaliData error";
        // The calibration in memory is left alone even when its stored rows have been deleted;
        // this is logged and nothing more.
        if (item == selectedItem)
            qDebug() << "the selected item's calibration was listed by the server";
    }
}

void ServerCommunication::handleCurveFrame(int id, const int32_t *values, int count)
{
    qDebug() << "PCCMD_CLOUD_GETBIAOQU_EX";
    // The state written here is what RequestBiaoquToServer_PUSH polls, so an empty answer ends its
    // wait at once rather than by timeout.
    if (id == 0) {
        qDebug() << " >>>收到标曲为空";
        m_requestState.store(kRequestMissing);
        return;
    }
    // A short half is ignored without touching the state, so the requester goes on waiting and can
    // ask again.
    if ((id == 1 || id == 2) && count < IINP::kExtMaxWords) {
        qWarning() << "server curve frame with" << count << "values";
        return;
    }
    if (id != 1 && id != 2) {
        qDebug() << " >>>发生错误";
        m_requestState.store(kRequestError);
        m_bCurveFrame1.store(false);
        m_bCurveFrame2.store(false);
        return;
    }
    qDebug() << (id == 1 ? " >>>收到标曲第一帧" : " >>>收到标曲第二帧");
    // Frame 1 fills values 0 to 1022 and frame 2 values 1023 to 2045, so the halves may arrive in
    // either order. The buffer must hold both.
    std::copy(values, values + IINP::kExtMaxWords, m_curveBuffer.begin() + (id - 1) * IINP::kExtMaxWords);
    (id == 1 ? m_bCurveFrame1 : m_bCurveFrame2).store(true);
    if (m_bCurveFrame1.load() && m_bCurveFrame2.load()) {
        // Both flags fall before the curve is stored, so the next curve again needs two fresh
        // halves.
        m_bCurveFrame1.store(false);
        m_bCurveFrame2.store(false);
        storeReceivedCurve();
    }
}

void ServerCommunication::storeReceivedCurve()
{
    uint8_t bytes[kCalibrationRecordSize] = {};
    unpackWordsToBytes(bytes, m_curveBuffer.data(), kCalibrationRecordSize);
    CalibrationStructHelper record;
    // Two conditions guard the database: the bytes must parse as a calibration record, and the
    // record's factory id must be an accepted one.
    if (record.setCalibrationStruct(bytes, true) && isAcceptedKitFactoryId(record.factoryID())) {
        if (SqlOperation::addCaliData(record, 0)) {
            // The calibration in use changes only after the row has been stored, and the signal
            // follows so that listeners find the new record.
            g_EntireParams = record;
            emit TestItem_Update();
        }
        // Written after the record has been dealt with, because the job waiting for the curve may
        // continue as soon as it sees the state change.
        m_requestState.store(kServerIdle);
        qDebug() << " >>>网络标曲解析正确";
        return;
    }
    qDebug() << " >>>网络标曲解析错误";
    m_requestState.store(g_DataEngine.data_bServerPushing.load() ? kServerIdle : kRequestError);
}

void ServerCommunication::handlePushInfo(int id, const int32_t *values, int count)
{
    CDataEngine &engine = g_DataEngine;
    // Id 0 brings a list of info ids, which is kept and echoed back. Any other id brings a JSON
    // text that names a firmware, curves to fetch, or both.
    if (id == 0) {
        if (count < 1)
            return;
        const int announced = values[0];
        qDebug() << "info num:" << announced;
        // Only ids the frame carries, and no more than the hub keeps.
        const int kept = std::min({announced, count - 1, kMaxPushIds});
        if (kept <= 0)
            return;
        std::vector<int32_t> echo(size_t(kIdentityValues + 1 + kept), 0);
        identityBlock(echo.data());
        echo[kIdentityValues] = kept;
        for (int i = 0; i < kept; ++i) {
            m_pushInfoIds[size_t(i)].store(values[1 + i]);
            echo[size_t(kIdentityValues + 1 + i)] = values[1 + i];
        }
        // Stored after the ids themselves, so a reader that sees the count finds the ids in place.
        m_pushInfoIdCount.store(kept);
        runAsJob([this, &echo] { sendPacketEx(kCmdPushInfo, kIdPushEcho, echo.data(), int(echo.size()), true); });
        // SendFinishMsgInfoToServer sends its frame only when this is above 0, and it is set after
        // the echo has been handed over.
        m_pushInfoCount.store(kept);
        return;
    }
    QByteArray text = unpackBytes(values, count);
    text.truncate(int(qstrnlen(text.constData(), uint(text.size()))));
    qDebug() << "srcIINP->bytecount" << text.size();
    if (text.size() > kMaxPushInfoBytes) {
        qWarning() << "server push info too long:" << text.size();
        return;
    }
    // Raised before the text is parsed and taken down at the end of onRequestBiaoqu, so it spans
    // the fetching of the curves.
    engine.data_bServerPushing.store(1);
    SERVER_WAIT_RES.store(kServerIdle);
    const QJsonObject info = jsonanswer::read(text, jsonanswer::kPushInfo).object();
    if (info.contains(QLatin1String("ROMID"))) {
        m_bRomPushPending.store(true);
        // A missing or non-numeric id becomes -1, which cannot be mistaken for a real id of 0.
        m_pushRomId.store(info.value(QLatin1String("ROMID")).toInt(-1));
        m_pushMsgId.store(info.value(QLatin1String("MSGID")).toInt(-1));
        qDebug() << "rev rom id:" << m_pushRomId.load();
    } else {
        qDebug() << "no member ROMID";
    }
    if (info.contains(QLatin1String("biaoqu"))) {
        // Each entry a curve id, or an object with the curve's "id" and its push message "msgid".
        const QJsonArray curves = info.value(QLatin1String("biaoqu")).toArray();
        const int taken = std::min<int>(curves.size(), kBiaoquSlots);
        // Ids, message ids and count change under one lock, so onRequestBiaoqu copies either the
        // old list or the new one, never a mix.
        std::lock_guard<std::mutex> locker(engine.data_biaoquMutex);
        for (int i = 0; i < taken; ++i) {
            const QJsonValue entry = curves.at(i);
            // An entry {"id": 12, "msgid": 40} gives curve 12 with message 40. A bare 12, or an
            // object without "msgid", uses the curve id 12 for both.
            const int curveId = entry.isObject() ? entry.toObject().value(QLatin1String("id")).toInt() : entry.toInt();
            engine.data_biaoquID[i] = curveId;
            engine.data_biaoquMsgID[i] =
                entry.isObject() ? entry.toObject().value(QLatin1String("msgid")).toInt(curveId) : curveId;
            qDebug() << "g_DataEngine.data_biaoquID:" << curveId;
        }
        engine.data_biaoquNum = taken;
        qDebug() << "g_DataEngine.data_biaoquNum" << taken;
    } else {
        qDebug() << "no member biaoqu";
    }
    // Posted last, so the job finds the firmware ids and the curve list already stored. It is
    // posted even when the text names neither.
    postThreadMessage(PCCMD_PUSH_INFO, 0, 2);
}
