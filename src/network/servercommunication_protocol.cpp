// The device's side of the maker's data-server protocol: the frames the hub's jobs send. The server trusts
// these layouts as they are (fixed-point values, packed byte blocks, the identity block), so they are built
// value by value from the documented fields.

#include "servercommunication.h"

#include "commonatcmd.h"
#include "gprsthread.h"
#include "netsleep.h"
#include "serverframes.h"
#include "wificmd.h"

#include "boardlink/iinp.h"
#include "core/boardcommand.h"
#include "core/calibrationrecord.h"
#include "core/constentfields.h"
#include "core/globals.h"
#include "core/littleendian.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "core/wordpacking.h"
#include "database/sqloperation.h"
#include "database/sqlstatement.h"
#include "platform/commandrunner.h"
#include "platform/rootpath.h"

#include <QDebug>
#include <QDir>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

using namespace serverframe;

namespace {

// Values 0 onward hold curve points, 350 the line number plus 2, 351 to 356 the six positions and
// 357 the low half of the first CT value. The frame arrays start zeroed, so 358 and 359 go out as
// 0.
constexpr int kRecordFrameValues = 360;
constexpr int kRecordLineValue = 350; // ItemLineNum + 2
constexpr int kRecordPositions = 7;   // CTRealPos1..6, low half of CTValue1
constexpr int kCodeCurveFrameValues = 710;
// Three bytes pack into one value, so 18 bytes make 6. The signal strength then always lands on
// index 6, whichever link the heartbeat takes.
constexpr int kHeartbeatTextBytes = 18;
constexpr int kHeartbeatWifiValues = 7;  // the text's 6 values and the access point's signal
constexpr int kHeartbeatGprsValues = 9;  // the text, the signal, the area code and the cell id (decimal)
constexpr int kHeartbeatCellValues = 10; // the text, the signal, the area code, the cell id's low and high halves
constexpr int kConstentMarker = 170;
constexpr int kConstentIdBytes = 15; // six zeros, the device id, one zero
constexpr int kMotorValues = 6;
constexpr int kTextBytes = 18;
constexpr int kListRows = 100;
constexpr int kListAreaBytes = 3000;
constexpr int kListValues = 1 + kIdentityValues + kListAreaBytes / 3; // 1005
constexpr int kFinishSleepMs = 5;

const char *const kTexts[] = {"正在批量测试", "试纸条已过期"};

// The number a module's location text starts with, in `base` (0 when it starts with none), as 32 bits.
uint32_t leadingNumber(const QByteArray &text, int base)
{
    // strtoul stops at the first character that is no digit in the base, so "1A2B" gives 6699 in
    // base 16 but 1 in base 10. Text without a leading number, including empty text, gives 0.
    // QByteArray ends its data with a zero byte, which bounds the scan.
    return uint32_t(std::strtoul(text.constData(), nullptr, base));
}

} // namespace

void ServerCommunication::SendRecordToServer(int which)
{
    // Cleared before the link test, so an acknowledgement left from an earlier frame cannot be
    // taken for this one. HandleServerReponse sets it again when the server's acknowledgement
    // arrives.
    m_bServerAck.store(false);
    if (!isLinkConnected())
        return;
    // 0 sends the current test with its curve, 1 the code curve. Any other number sends nothing,
    // though the acknowledgement flag has been cleared by then.
    if (which == 0) {
        int32_t values[kRecordFrameValues] = {};
        TestRecordStruct first;
        {
            // The current test, as the user-interface thread writes it under this lock.
            std::lock_guard<std::mutex> lock(g_DataEngine.data_currentTestMutex);
            // The card number indexes g_CurveData, so a value outside 0 to kCardCount - 1 is
            // pulled to the nearest valid card instead of reading past the array.
            const int card = std::clamp(g_DataEngine.data_CurMulCardTest, 0, kCardCount - 1);
            std::copy(g_CurveData[card].CurveData, g_CurveData[card].CurveData + kCurvePoints, values);
            // The record is copied out whole under the lock, so the fields packed below belong to
            // one state of the test and the lock is not held while the frame is sent.
            first = g_CurRecordInfo[0][0];
        }
        values[kRecordLineValue] = first.ItemLineNum + 2;
        for (int i = 0; i < kRecordPositions - 1; ++i)
            values[kRecordLineValue + 1 + i] = first.CTRealPos[i];
        // Just the low 16 bits travel: a CT value of 70000 goes out as 4464 (70000 - 65536).
        values[kRecordLineValue + kRecordPositions] = int32_t(first.CTValue[0] & 0xFFFFu);
        sendPacketEx(kCmdRecord, kIdRecord, values, kRecordFrameValues, false);
    } else if (which == 1) {
        int32_t values[kCodeCurveFrameValues] = {};
        {
            // This curve has its own mutex. The copy lets the lock go at the end of the scope,
            // before the send, which may take far longer than the copy.
            std::lock_guard<std::mutex> lock(g_DataEngine.data_codeCurveMutex);
            std::copy(g_DataEngine.data_codeCurve, g_DataEngine.data_codeCurve + kCodeCurvePoints, values);
        }
        sendPacketEx(kCmdRecord, kIdCodeCurve, values, kCodeCurveFrameValues, false);
    }
}

void ServerCommunication::SendHeartBeatSignal(int link)
{
    // Refused before anything is built, because everything past the Wi-Fi branch below assumes the
    // cellular link.
    if (link != WIFI_M && link != GPRS_M) {
        qWarning() << "heartbeat: no such link" << link;
        return;
    }
    uint8_t text[kHeartbeatTextBytes] = {};
    // Byte 0 is the low byte of the factory code and byte 1 stays zero. The device id follows from
    // byte 2 as hex digits, two per byte: its 8 bytes give 16 digits, which fill the 18-byte text
    // exactly. A longer id would overrun the array.
    text[0] = uint8_t(kFactoryCodeValue & 0xFF);
    const auto deviceId = g_DataEngine.deviceIdBytes();
    const QByteArray hex = QByteArray(reinterpret_cast<const char *>(deviceId.data()), kDeviceIdBytes).toHex();
    std::copy(hex.cbegin(), hex.cend(), text + 2);
    int32_t values[kHeartbeatCellValues] = {};
    const int packed = packBytesToWords(values, text, kHeartbeatTextBytes);

    if (link == WIFI_M) {
        {
            std::lock_guard<std::mutex> guard(g_wifiInfoMutex);
            // packed is 6 here, so the signal becomes the seventh and last value of the Wi-Fi
            // frame. The inner scope releases g_wifiInfoMutex before the frame is written.
            values[packed] = g_curAp.rssi;
        }
        m_sendSrc.store(WIFI_M);
        writeLongsEx(kCmdHeartbeat, kIdHeartbeatWifi, values, kHeartbeatWifiValues, false);
        return;
    }

    // The cellular link: the signal, then the cell's location, in the notation the module type reports it in.
    const CellReport cell = AT_CellReport();
    int32_t *const report = values + packed;
    report[0] = cell.signal;
    int count = 0;
    int id = 0;
    if (g_DataEngine.data_4GMode != 0) {
        // In 4G mode both numbers are read as hex, and the cell id is split so that each half fits
        // 16 bits. "0A1B2C3D" gives the low half 0x2C3D (11325) first, then the high half 0x0A1B
        // (2587).
        const uint32_t cellId = leadingNumber(cell.cellId, 16);
        report[1] = int32_t(leadingNumber(cell.lac, 16));
        report[2] = int32_t(cellId & 0xFFFFu);
        report[3] = int32_t(cellId >> 16);
        count = kHeartbeatCellValues;
        id = kIdHeartbeat4G;
    } else {
        // Outside 4G mode the texts are read as decimal and the cell id goes out unsplit, so this
        // frame is one value shorter and carries its own id to tell the layouts apart.
        report[1] = int32_t(leadingNumber(cell.lac, 10));
        report[2] = int32_t(leadingNumber(cell.cellId, 10));
        count = kHeartbeatGprsValues;
        id = kIdHeartbeatGprs;
    }
    // The global is read once, so the pointer tested below is the same one that is written
    // through.
    GPRSThread *const cellular = g_pGPRSThread;
    if (!cellular) {
        qWarning("heartbeat: no cellular worker");
        return;
    }
    // One packet; written straight to the module in data mode, so a job that picks another link meanwhile
    // cannot take it elsewhere.
    QByteArray frame(IINP::extFrameSize(count), '\0');
    // The buffer is sized from the value count first and then cut to the length the packer
    // returns, so no filler bytes follow the packet into the module.
    frame.truncate(IINP::IINP_Packet_Ex(frame.data(), kCmdHeartbeat, id, values, count));
    cellular->write(frame.constData(), frame.size(), true);
}

void ServerCommunication::SendConstentParamsToServer(int which)
{
    CDataEngine &engine = g_DataEngine;
    if (which == 0) {
        // Both blocks are copied first and the frame is built from the copies, so the packing
        // below does not read the live blocks that handleConstentFrame overwrites when the server
        // sends new parameters.
        const auto reply = engine.copyBoardBlock(engine.data_constentReplyCopy);
        const auto snapshot = engine.copyBoardBlock(engine.data_ConstentParams);
        const uint8_t(&copy)[kConstentReplyCopySize] = reply.values;
        const ConstentView block(snapshot.values);
        int32_t values[kConstentValues] = {};
        values[1] = 1000;
        // Gains travel as whole thousandths, so 1.25 is sent as 1250. handleConstentFrame divides
        // by 1000 to get the value back.
        values[kConstentFluConsisGain0] = constantThousandths(block.fluConsisGain(0));
        // One table pairs each header byte with its place in the frame, and handleConstentFrame
        // walks the same table in the other direction. An entry added there changes both
        // directions together.
        for (const ConstentHeaderValue &place : kConstentHeaderValues)
            values[place.value] = copy[place.header];
        values[kConstentFluGain0] = constantThousandths(ConstentHeader(copy).fluGain0());
        uint8_t id[kConstentIdBytes] = {};
        const auto deviceId = engine.deviceIdBytes();
        // The device id takes bytes 6 to 13, leaving the leading six and the last byte zero. The
        // 15 bytes pack into 5 values.
        std::copy(deviceId.cbegin(), deviceId.cbegin() + kDeviceIdBytes, id + 6);
        packBytesToWords(values + kConstentIdValues, id, kConstentIdBytes);
        values[kConstentMarkerValue] = kConstentMarker;
        // These seven consecutive values are read back in the same order by handleConstentFrame,
        // so a field moved here must be moved there too.
        int32_t *const fields = values + kConstentMotorStep;
        fields[0] = block.motorStep();
        fields[1] = block.predelay1();
        fields[2] = block.predelay2();
        // Sent as a signed 16-bit number: 65535 goes out as -1, and the reply side's cast to
        // uint16_t turns -1 back into 65535.
        fields[3] = int16_t(block.predelay3());
        fields[4] = block.lightSource2Type() & 0xFF;
        fields[5] = block.scanStep();
        fields[6] = int32_t(block.configFlags());
        sendPacketEx(kCmdConstent, 0, values, kConstentValues, false);
    } else if (which == 1) {
        // The board's own order, as the write command carries it.
        const QVector<int32_t> gains = engine.ConstentArraysSend().words;
        // No reordering is done on the way out. The gain frame coming from the server has its
        // second and third tables swapped, and boardGainIndex undoes that on receipt.
        sendPacketEx(kCmdConstent, 1, gains.constData(), gains.size(), false);
    }
}

void ServerCommunication::SendMotorParamsToServer(int which)
{
    const CDataEngine &engine = g_DataEngine;
    if (which == 0) {
        const auto motor = engine.copyBoardBlock(engine.data_TestMotorParams);
        const uint8_t(&block)[kTestMotorParamsSize] = motor.values;
        // Six selected values, not the packed block: two constants, then 16-bit fields picked from
        // the board block by byte offset. The offsets 24 and 8 are read as signed, 6 and 4 as
        // unsigned. The server's own motor frame with id 0 carries the whole block packed instead.
        const int32_t values[kMotorValues] = {
            1, 0, readI16le(block, 24), readU16le(block, 6), readI16le(block, 8), readU16le(block, 4)};
        sendPacketEx(kCmdMotor, 0, values, kMotorValues, true);
    } else if (which == 1) {
        int32_t values[packedWordCount(kMotorParamsExSize)] = {};
        const int n =
            packBytesToWords(values, engine.copyBoardBlock(engine.data_MotorParamsEx).values, kMotorParamsExSize);
        sendPacketEx(kCmdMotor, 1, values, n, true);
    }
}

void ServerCommunication::SendTextToServer(int which)
{
    m_bServerAck.store(false);
    // The range check protects the index into kTexts, which has two entries.
    if (!isLinkConnected() || which < 0 || which > 1)
        return;
    uint8_t text[kTextBytes] = {};
    const QByteArray utf8(kTexts[which]);
    // Each text is six characters of three UTF-8 bytes, so it fills the 18 bytes with no
    // terminator. The minimum cuts a longer text, and a shorter one would be padded with zeros.
    std::copy(utf8.cbegin(), utf8.cbegin() + std::min<int>(utf8.size(), kTextBytes), text);
    int32_t values[packedWordCount(kTextBytes)] = {};
    const int n = packBytesToWords(values, text, kTextBytes);
    sendPacketEx(kCmdText, 0, values, n, false);
}

void ServerCommunication::SendCaliStructToServer(const char *record)
{
    // record must point to at least kCalibrationRecordSize readable bytes, since that many are
    // packed without a further check. The link is not tested here either: handleCaliRequest does
    // so before it calls.
    std::vector<int32_t> values(size_t(packedWordCount(kCalibrationRecordSize)), 0);
    const int n = packBytesToWords(values.data(), reinterpret_cast<const uint8_t *>(record), kCalibrationRecordSize);
    sendPacketEx(kCmdCalibration, 0, values.data(), n, true);
}

void ServerCommunication::SendItemInfoToServerRemote()
{
    int rows = 0;
    if (!sqlstatement::selectCount(QStringLiteral("select count(*) from CalDataTable"), {}, rows)) {
        qDebug() << "no data";
        return;
    }
    qDebug() << "getCailDataCount2" << rows;
    // An empty table sends no frame at all, so the server gets no list with a count of 0.
    if (rows <= 0)
        return;
    char area[kListAreaBytes] = {};
    int listed = 0;
    if (!SqlOperation::getItemInfoForServer(
            QStringLiteral("select itemID,batchID,updateMark from CalDataTable limit %1 offset 0").arg(kListRows), area,
            kListAreaBytes, listed))
        return;
    std::vector<int32_t> values(kListValues, 0);
    // This is the row count of the whole table, while the area is filled by a query limited to 100
    // rows. With 250 rows stored, the value is 250 and the list holds at most 100 of them.
    values[0] = rows;
    identityBlock(values.data() + 1);
    // The 3000 bytes become 1000 values behind the count and the identity block. The area starts
    // zeroed and is packed whole, so the frame length is the same however few rows there are.
    packBytesToWords(values.data() + 1 + kIdentityValues, reinterpret_cast<const uint8_t *>(area), kListAreaBytes);
    qDebug() << "len" << kListAreaBytes / 3;
    sendPacketEx(kCmdItemList, 0, values.data(), kListValues, false);
}

void ServerCommunication::RequestPushInfoFromServer()
{
    qDebug() << "RequestPushInfoFromServer";
    // Cleared before the request goes out: the server's id list may be handled before the send returns.
    m_pushInfoCount.store(0);
    m_pushInfoIdCount.store(0);
    m_bRomPushPending.store(false);
    for (auto &id : m_pushInfoIds)
        id.store(0);
    {
        // handlePushInfo fills the curve list and its count under this mutex, so the reset takes
        // it too.
        std::lock_guard<std::mutex> locker(g_DataEngine.data_biaoquMutex);
        g_DataEngine.data_biaoquNum = 0;
    }
    g_DataEngine.data_successBiaoquNumIndex = 0;
    int32_t values[kIdentityValues] = {};
    identityBlock(values);
    qDebug() << "SN len:" << kIdentityValues - 1;
    sendPacketEx(kCmdPushInfo, kIdPushRequest, values, kIdentityValues, true);
}

int ServerCommunication::RequestBiaoquToServer_PUSH(int curveId)
{
    // The request state is the meeting point with the receive side: this method sets it to
    // waiting, sends and polls, while handleCurveFrame and storeReceivedCurve change it when an
    // answer arrives.
    m_sendSrc.store(WIFI_M);
    if (!isLinkConnected()) {
        qDebug() << " >>>bNetworkState";
        return kCurveNoAnswer;
    }
    // Half a curve left from an earlier request would otherwise pair up with the first frame of
    // this answer and be parsed as one record. Both flags must be down before the request goes
    // out.
    m_bCurveFrame1.store(false);
    m_bCurveFrame2.store(false);
    m_requestState.store(kRequestWaiting);
    int32_t values[1 + kIdentityValues] = {curveId};
    identityBlock(values + 1);
    const int polls = g_DataEngine.data_4GMode != 0 ? kCurvePolls4G : kCurvePolls;
    // A state of 0 counts as no answer, just like waiting.
    const auto answered = [this] {
        const int32_t state = m_requestState.load();
        return state != kRequestWaiting && state != 0;
    };
    // Each attempt sends the request again and then polls, so the longest wait is about
    // kCurveAttempts times polls times kCurvePollMs. An answer ends both loops at the next check.
    for (int attempt = 1; attempt <= kCurveAttempts && !answered(); ++attempt) {
        if (sendPacketEx(kCmdCurveRequest, 0, values, 1 + kIdentityValues, true) != 1) {
            qDebug() << " >>>服务器未连接";
            m_requestState.store(kServerIdle);
            return kCurveSendFailed;
        }
        qDebug() << " >>>请求网络标曲:" << attempt;
        for (int poll = 0; poll < polls && !answered(); ++poll)
            network::sleepMs(kCurvePollMs);
    }
    // Reading and resetting happen in one step, so an answer that arrives at this moment cannot be
    // overwritten unseen between a load and a store.
    const int32_t state = m_requestState.exchange(kServerIdle);
    if (state == kRequestMissing) {
        qDebug() << " >>>服务器没有找到该标曲";
        return kCurveMissing;
    }
    if (state == kRequestError) {
        qDebug() << " >>>服务器接收出错";
        return kCurveReceiveError;
    }
    if (state != kRequestWaiting && state != 0) {
        qDebug() << " >>>请求网络complete";
        return kCurveReceived;
    }
    qDebug() << " >>>请求网络标曲超时";
    return kCurveNoAnswer;
}

void ServerCommunication::onRequestBiaoqu()
{
    qDebug() << "onRequestBiaoqu";
    CDataEngine &engine = g_DataEngine;
    engine.data_successBiaoquNumIndex = 0;
    // The announced curves as they are now: a later push may announce others while these are fetched.
    int32_t ids[kBiaoquSlots] = {};
    int32_t msgIds[kBiaoquSlots] = {};
    int pending = 0;
    {
        std::lock_guard<std::mutex> locker(engine.data_biaoquMutex);
        // The count is limited to the slots of the local arrays before it is used as a copy
        // length.
        pending = std::clamp(engine.data_biaoquNum, 0, kBiaoquSlots);
        std::copy(engine.data_biaoquID, engine.data_biaoquID + pending, ids);
        std::copy(engine.data_biaoquMsgID, engine.data_biaoquMsgID + pending, msgIds);
    }
    for (int i = 0; i < pending; ++i) {
        const int id = ids[i];
        // The curves are fetched one after another, and a failed one does not stop the rest. If
        // the second of three fails, the list below holds the message ids of the first and third,
        // and the index ends at 2.
        const bool received = RequestBiaoquToServer_PUSH(id) == kCurveReceived;
        if (received && engine.data_successBiaoquNumIndex < kBiaoquSlots)
            engine.data_successBiaoquMsgID[engine.data_successBiaoquNumIndex++] = msgIds[i];
        qDebug() << "g_DataEngine.data_biaoquID:" << id << "biaoquIndex" << i
                 << "ret:" << (received ? "true" : "false");
    }
    // The finish frame reports the message ids gathered above, so it follows the loop. The pushing
    // flag falls last because storeReceivedCurve reads it while curves are still arriving.
    SendFinishMsgInfoToServer();
    engine.data_bServerPushing.store(0);
}

void ServerCommunication::SendFinishMsgInfoToServer()
{
    CDataEngine &engine = g_DataEngine;
    if (m_pushInfoCount.load() > 0) {
        const int k = std::clamp(int(m_pushInfoIdCount.load()), 0, kMaxPushIds);
        const int m = std::clamp(engine.data_successBiaoquNumIndex, 0, kBiaoquSlots);
        // The layout is identity, number of ids, the k pushed info ids, then the m message ids of
        // the curves received. With k = 2 and m = 1 the count value is 3 and three ids follow it.
        std::vector<int32_t> values(size_t(kIdentityValues + 1 + k + m), 0);
        identityBlock(values.data());
        values[kIdentityValues] = k + m;
        for (int i = 0; i < k; ++i)
            values[size_t(kIdentityValues + 1 + i)] = m_pushInfoIds[size_t(i)].load();
        std::copy(engine.data_successBiaoquMsgID, engine.data_successBiaoquMsgID + m,
                  values.begin() + kIdentityValues + 1 + k);
        sendPacketEx(kCmdPushInfo, kIdPushFinish, values.data(), int(values.size()), true);
        qDebug() << "m_recvPushInfoNum:" << k + m;
        network::sleepMs(kFinishSleepMs);
    }
    SERVER_WAIT_RES.store(kServerIdle);
    // The exchange runs before the link test, so the flag is taken down whether or not the link is
    // up, and one announcement starts at most one update.
    if (!m_bRomPushPending.exchange(false) || !isLinkConnected())
        return;
    if (!QDir().mkpath(platform::resolvePath(QStringLiteral("/home/root/Update/"))))
        qWarning() << "SendFinishMsgInfoToServer() 新建/home/root/Update/ fail";
    // An update already under way blocks a second one: m_bRomPushed means that handleRomPiece has
    // accepted a firmware header, and data_pushUpdate that an earlier announcement was taken up.
    if (m_bRomPushed.load() || engine.data_pushUpdate != 0)
        return;
    engine.data_pushUpdate = 1;
    engine.data_pushUpdateMsgID = m_pushMsgId.load();
    engine.data_pushRomID = m_pushRomId.load();
    // The update mark and both ids go to the settings and are synced to disk before the job is
    // queued, so they are already stored if the device restarts during the update.
    writeSettingInt(settingskeys::kInitPushUpdate, 1);
    writeSettingInt(settingskeys::kInitPushUpdateMsgId, engine.data_pushUpdateMsgID);
    writeSettingInt(settingskeys::kTopInitPushRomId, engine.data_pushRomID);
    platform::syncDisks();
    // Queued behind this job: it runs once the push exchange has ended.
    postThreadMessage(PCCMD_UPDATE_BIN, 0, 0);
}
