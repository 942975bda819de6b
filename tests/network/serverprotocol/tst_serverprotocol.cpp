/*
 * Checks the data-server exchange in both directions: outgoing frames are compared byte for byte,
 * incoming ones by their effect on globals, database, settings, files and the simulated board.
 * Jobs run in the module's worker thread, so tests poll the loopback peer until the expected bytes
 * are there. Incoming frames enter through reply() and are handled at once in the test's thread,
 * but jobs they post run later. The peer's bytes add up over a test, so later expectations extend
 * earlier ones. Much of the state is process-wide, which is why init() sets it again for every
 * test.
 */
#include "calibrationbuilder.h"
#include "simulatedboardlink.h"
#include "simulatedwifimodule.h"
#include "testroot.h"
#include "wifireadloop.h"

#include "boardlink/canobject.h"
#include "boardlink/iinp.h"
#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "core/littleendian.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "core/uploadslot.h"
#include "database/sqloperation.h"
#include "network/netsleep.h"
#include "network/netupdate.h"
#include "network/servercommunication.h"
#include "network/wifithread.h"
#include "testca/loopbackserver.h"
#include "wifi-sim/wifisim.h"

#include <QtTest>

#include <QFile>
#include <QSqlQuery>

#include <atomic>
#include <cstring>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

namespace {

// An upper bound, not a delay: the polling checks end as soon as their condition holds, so a
// generous value costs time only when a test fails.
constexpr int kDeadlineMs = 60000;
// The module dialogues' waits at half length: shorter ones fail on a loaded machine.
constexpr double kScale = 0.5;
// The low byte of 229 is 0xE5, which is what the heartbeat frame carries; the other frames send
// the whole number as the first value of identity().
constexpr int32_t kFactory = 229;
// All bytes differ, so a swapped or dropped one shows. Packed three to a value they become
// 0x452301, 0xAB8967 and 0x00EFCD, the last with its top byte unfilled.
const uint8_t kDeviceId[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};

using Values = std::vector<int32_t>;

// Three bytes to a value, first byte lowest: written out here so the expectation does not use the code
// under test.
Values packed(const QByteArray &bytes)
{
    // Rounds up, so a partly filled last value still gets a place: 8 bytes give 3 values and 160
    // bytes give 54. Empty input gives an empty list. The zero fill matters because the bytes are
    // or-ed in.
    Values out(size_t((bytes.size() + 2) / 3), 0);
    for (int i = 0; i < bytes.size(); ++i)
        out[size_t(i / 3)] |= int32_t(uint8_t(bytes[i])) << (8 * (i % 3));
    return out;
}

// Four values: the factory code, then the 8 device id bytes in three. Requests and push frames
// below carry this block to name the sender.
Values identity()
{
    Values out{kFactory};
    const Values id = packed(QByteArray(reinterpret_cast<const char *>(kDeviceId), 8));
    out.insert(out.end(), id.begin(), id.end());
    return out;
}

// Joins two lists end to end; it does not add element by element. The left side is taken by value,
// so chains such as Values{250} + identity() + packed(area) leave their operands unchanged.
Values operator+(Values a, const Values &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The frames of one transfer: packets of at most 1023 values with consecutive ids.
QByteArray frames(int cmd, int id, const Values &values)
{
    QByteArray all;
    int offset = 0;
    // The body runs at least once, so an empty list still gives one packet without values. With
    // 1366 values the first round packs 1023 under id and the second the remaining 343 under id +
    // 1.
    do {
        const int n = std::min<int>(IINP::kExtMaxWords, int(values.size()) - offset);
        QByteArray frame(ServerCommunication::kPacketBufferSize, '\0');
        all += frame.left(IINP::IINP_Packet_Ex(frame.data(), cmd, id++, values.data() + offset, n));
        offset += n;
    } while (offset < int(values.size()));
    return all;
}

// Builds a record that differs between tests only in item and factory. Packed, it takes 1366
// values, more than the 1023 one packet holds, so every transfer of it needs two packets.
QByteArray record(int item, int factory)
{
    return readertest::CalibrationBuilder::typical(calrecord::kLayout0508)
        .item(item)
        .batch(7, 24, 5)
        .batchText(QStringLiteral("240507"))
        .factoryId(factory)
        .bytes();
}

// Packet 0 of a pushed firmware: size, pieces per chunk, the first and last chunk and the chunk size in KiB at
// their offsets in 132 bytes.
Values romHeader(int32_t size, int32_t pieces, int32_t first, int32_t last, int32_t chunkKiB)
{
    // The fields are placed as bytes and packed afterwards because they do not line up with the
    // three-byte values: offset 116 falls on the last byte of value 38. The 132 bytes give 44
    // values, and the bad-frame row with 43 is one short of that.
    QByteArray bytes(132, '\0');
    const auto put = [&bytes](int at, int32_t v) { std::memcpy(bytes.data() + at, &v, 4); };
    put(0, size);
    put(4, pieces);
    put(116, first);
    put(120, last);
    put(124, chunkKiB);
    return packed(bytes);
}

// Returns the upload mark of one stored record. A failed query and a missing row both give -100,
// which is none of the marks the tests expect (0, 1062, 65536), so neither can pass as a real one.
int32_t uploadedOf(qlonglong id)
{
    QSqlQuery query(SqlOperation::database());
    query.prepare(QStringLiteral("select Uploaded from TestRecord where id = ?"));
    query.addBindValue(id);
    return query.exec() && query.next() ? query.value(0).toInt() : -100;
}

// Counts rows matching a condition that is pasted into the statement as it is, so it must be valid
// SQL; the default of 1 counts the whole table. A failed query gives -1 and therefore cannot pass
// as an empty table.
int calibrationRows(const QString &where = QStringLiteral("1"))
{
    QSqlQuery query(SqlOperation::database());
    return query.exec(QStringLiteral("select count(*) from CalDataTable where ") + where) && query.next()
               ? query.value(0).toInt()
               : -1;
}

} // namespace

// The maker's data-server frames over the simulated Wi-Fi module's plain-TCP link to a loopback peer that
// records them, the board parameters from the simulated board, and the reply handler fed with complete
// frames as the cellular receive path hands them (parsed from the frames' bytes).
class ServerProtocolTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recordAndCurveFrames_data();
    void recordAndCurveFrames();
    void heartbeatAndTextFrames_data();
    void heartbeatAndTextFrames();
    void consistencyParametersFromBoard();
    void motorParametersFromBoard();
    void motorBlockFrame();
    void calibrationRecordInTwoPackets();
    void calibrationListSendsFirstHundredRows();
    void serverWritesBoardParameters();
    void recordAnswerMarksUploadingRecord_data();
    void recordAnswerMarksUploadingRecord();
    void requestedCurveIsStoredAndSelected_data();
    void requestedCurveIsStoredAndSelected();
    void curveRequestWithoutAnswer_data();
    void curveRequestWithoutAnswer();
    void pushExchangeRunsToDownload();
    void pushedFirmwarePiecesStayInsidePack_data();
    void pushedFirmwarePiecesStayInsidePack();
    void serverTimeSetsClockEvery40thFrame();
    void itemListDeletesListedBatches();
    void badFramesChangeNothing_data();
    void badFramesChangeNothing();

private:
    // Runs the handler in the calling thread, so its direct effects can be checked on return. What
    // the handler leaves to a job or to the board needs a wait. A failed check inside ends only
    // this helper and the test goes on, as with the other helpers here.
    void reply(int cmd, int id, const Values &values);
    // The expected bytes are everything the peer should have received since the test began, not
    // only this job's frame.
    void postAndWait(int job, int wparam, int lparam, const QByteArray &expected);
    void waitForWorker();
    void openBoard();

    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<network::ScopedSleepScale> m_scale;
    std::unique_ptr<readertest::SimulatedWifiModule> m_module;
    std::unique_ptr<LoopbackServer> m_server;
    // Exists only in tests that call openBoard(); the others run without a board, hence the null
    // check in cleanup().
    std::unique_ptr<readertest::SimulatedBoardLink> m_board;
    std::unique_ptr<ServerCommunication> m_hub;
    QMetaObject::Connection m_boardToHub;
};

// The order matters. The test root comes before the database and settings, the hub before the
// worker that runs its jobs, and the server before the settings because its port is known only
// once it listens. The link is opened last, since it needs the stored address and port.
void ServerProtocolTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    readertest::resetNetworkState();
    m_scale = std::make_unique<network::ScopedSleepScale>(kScale);
    QVERIFY(SqlOperation::openDatabase());
    SERVER_WAIT_RES.store(kServerIdle);
    CDataEngine &e = g_DataEngine;
    e.data_wifi = 1;
    e.data_PCCMD = 0;
    e.data_4GMode = 0;
    e.data_pushUpdate = 0;
    e.data_bServerPushing.store(0);
    e.data_RecordID.store(UploadSlot::kIdle);
    e.OldTestControlParams = 0;
    e.data_bChangeBoard = 0;
    std::memcpy(e.data_deviceId, kDeviceId, sizeof kDeviceId);
    g_EntireParams = CalibrationStructHelper();
    m_hub = std::make_unique<ServerCommunication>();
    // The tests control time themselves. Left running, the timer's ticks would end an answer wait
    // on the fifteenth tick and free a claimed upload slot after 120, disturbing the tests that
    // set these by hand.
    m_hub->countTimer()->stop();
    g_pServerCommunication = m_hub.get();

    m_module = std::make_unique<readertest::SimulatedWifiModule>();
    QVERIFY(m_module->start());
    m_server = std::make_unique<LoopbackServer>();
    QVERIFY(m_server->isListening());
    writeSettingString(settingskeys::kServerIp, "127.0.0.1");
    writeSettingString(settingskeys::kServerPort, QString::number(m_server->port()));
    g_DataEngine.data_moduleUrl = QString("http://127.0.0.1:%1/").arg(m_server->port());
    // Makes the worker build the link with the address just stored. The next check stops the test
    // here if link 0 does not report '3', instead of letting each later wait run to its deadline.
    m_module->worker()->resetIP();
    QCOMPARE(char(spressifat_ipstatus[WIFI_M].linkStat[0].load()), '3');
}

void ServerProtocolTest::cleanup()
{
    // Cut first, so no board answer can post another job while things are taken down. The worker
    // is then stopped before the hub is destroyed, because its jobs use the hub, and the database
    // is closed before the root that holds its files goes. Disconnecting is harmless when
    // openBoard() never made a connection.
    QObject::disconnect(m_boardToHub);
    if (m_module)
        QVERIFY(m_module->stop(kDeadlineMs));
    m_module.reset();
    if (m_board)
        m_board->close();
    m_board.reset();
    m_server.reset();
    g_pServerCommunication = nullptr;
    m_hub.reset();
    SqlOperation::closeDatabase();
    m_scale.reset();
    m_root.reset();
}

// Parses the frame's bytes as a receive path does and hands the completed frame to the reply handler.
void ServerProtocolTest::reply(int cmd, int id, const Values &values)
{
    // Sized for the largest packet, since the parser writes the values here as bytes arrive. The
    // handler gets the parser's length limited to this buffer.
    std::vector<int32_t> received(IINP::kExtMaxWords, 0);
    IINP parser;
    parser.setRcvIntDataBuffer(received.data(), IINP::kExtMaxWords);
    QByteArray frame(ServerCommunication::kPacketBufferSize, '\0');
    frame.truncate(IINP::IINP_Packet_Ex(frame.data(), cmd, id, values.data(), int(values.size())));
    QVERIFY(!frame.isEmpty());
    parser.ResetState();
    bool handed = false;
    for (const char byte : frame) {
        if (parser.Advance_Ex(uint8_t(byte)) == IINP::kFrameComplete && parser.stateEx().bValid) {
            const IINPState_Ex state = parser.stateEx();
            m_hub->HandleServerReponse(&state, received.data(), std::min<int>(state.nDataLen, IINP::kExtMaxWords));
            handed = true;
        }
    }
    // Fails when the parser never completed a valid frame. Without this a test that expects no
    // change would pass although the handler had seen nothing.
    QVERIFY(handed);
}

void ServerProtocolTest::postAndWait(int job, int wparam, int lparam, const QByteArray &expected)
{
    m_hub->postThreadMessage(job, wparam, lparam);
    // Waits on the size first, so the bytes are compared once the whole transfer is in. Bytes
    // beyond the expected ones also fail, because the size then no longer matches.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->received().size(), expected.size(), kDeadlineMs);
    QCOMPARE(m_server->received(), expected);
}

void ServerProtocolTest::waitForWorker()
{
    // The flag is shared with the queued call, which may still run after a timeout has ended this
    // function; a local variable would be gone by then. The call runs behind the jobs already
    // queued, so once it is set those jobs are finished.
    const auto done = std::make_shared<std::atomic<bool>>(false);
    QMetaObject::invokeMethod(m_module->worker(), [done] { done->store(true); }, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(done->load(), kDeadlineMs);
}

// Call this before the first frame that needs the board. The connection is queued to the hub, so a
// board answer becomes a job only while the test's event loop runs, which the polling checks see
// to.
void ServerProtocolTest::openBoard()
{
    m_board = std::make_unique<readertest::SimulatedBoardLink>();
    QVERIFY(m_board->open());
    ServerCommunication *hub = m_hub.get();
    // As the composition root connects them.
    m_boardToHub = QObject::connect(
        g_pCanObject, &CanObject::postServerMessage, hub,
        [hub](int msg, int wparam, int lparam) { hub->postThreadMessage(msg, wparam, lparam); }, Qt::QueuedConnection);
}

void ServerProtocolTest::recordAndCurveFrames_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("record frame") << 0;
    QTest::newRow("curve frame") << 1;
}

void ServerProtocolTest::recordAndCurveFrames()
{
    QFETCH(int, which);
    CDataEngine &e = g_DataEngine;
    // Picks the curve to send: the test fills g_CurveData[2] only, so a job that took another
    // card's curve would send other values.
    e.data_CurMulCardTest = 2;
    Values expected;
    if (which == 0) {
        for (int i = 0; i < kCurvePoints; ++i)
            g_CurveData[2].CurveData[i] = 1000 + 3 * i;
        TestRecordStruct &first = g_CurRecordInfo[0][0];
        first.ItemLineNum = 4;
        for (int i = 0; i < 6; ++i)
            first.CTRealPos[i] = uint16_t(40 + 50 * i);
        first.CTValue[0] = 0x00ABCDEFu;
        for (int i = 0; i < kCurvePoints; ++i)
            expected.push_back(1000 + 3 * i);
        // The curve's 350 points plus these ten values make 360. The positions follow 40 + 50 * i
        // up to 290. Only the low 16 bits of CTValue travel, so 0x00ABCDEF is expected as 0xCDEF.
        // The leading 6 is expected although ItemLineNum is 4.
        expected = expected + Values{6, 40, 90, 140, 190, 240, 290, 0xCDEF, 0, 0};
        QCOMPARE(int(expected.size()), 360);
    } else {
        for (int i = 0; i < kCodeCurvePoints; ++i) {
            e.data_codeCurve[i] = 7 * i + 1;
            expected.push_back(7 * i + 1);
        }
        // The frame has a fixed length of 710 values, with zeros after the curve points.
        expected.resize(710, 0);
    }
    postAndWait(PCCMD_SEND_RECORD, which, 0, frames(0, which == 0 ? 0 : 2, expected));
    QVERIFY(!m_hub->m_bServerAck.load());
}

void ServerProtocolTest::heartbeatAndTextFrames_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("wparam");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Values>("after");
    // Factory code's low byte, a zero byte, the device id in lower-case hexadecimal; then the signal.
    const QByteArray beat = QByteArray("\xE5\x00", 2) + "0123456789abcdef";
    QTest::newRow("heartbeat") << int(PCCMD_HEARTBEAT) << 0 << 1 << beat << Values{45};
    // Each of the six characters takes three bytes in UTF-8, so the text is 18 bytes long and
    // every character fills exactly one value. Another length would fail the size check in the
    // test.
    QTest::newRow("batch-test text") << int(PCCMD_SEND_TEXT) << 0 << 17 << QByteArray("正在批量测试") << Values{};
    QTest::newRow("strip-expired text") << int(PCCMD_SEND_TEXT) << 1 << 17 << QByteArray("试纸条已过期") << Values{};
}

void ServerProtocolTest::heartbeatAndTextFrames()
{
    QFETCH(int, job);
    QFETCH(int, wparam);
    QFETCH(int, cmd);
    QFETCH(QByteArray, text);
    QFETCH(Values, after);
    {
        // Held because the worker's thread shares the access point data.
        std::lock_guard<std::mutex> guard(g_wifiInfoMutex);
        g_curAp.rssi = 45; // as the module's link status reports the joined access point
    }
    QCOMPARE(text.size(), 18);
    const Values expected = packed(text) + after;
    QCOMPARE(int(expected.size()), job == PCCMD_HEARTBEAT ? 7 : 6);
    postAndWait(job, wparam, 0, frames(cmd, 0, expected));
}

void ServerProtocolTest::consistencyParametersFromBoard()
{
    openBoard();
    // The board's 28-byte block: a float, then bytes 4..12 numbered, the rest zero.
    QByteArray block(28, '\0');
    const float c0 = 1.25f;
    std::memcpy(block.data(), &c0, 4);
    for (int b = 4; b <= 12; ++b)
        block[b] = char(0x10 + b);
    // 28 bytes make ten values. Numbering the bytes 0x14 to 0x1C lets the expected frame show
    // where each one ends up.
    const Values frame0 = packed(block);
    Values frame1(27, 0);
    frame1[0] = 2500;
    frame1[4] = 123456;
    frame1[5] = 0xFFFB; // -5 as a 16-bit value
    frame1[6] = 300;
    frame1[7] = 0xFFFE; // -2 as a 16-bit value
    frame1[8] = 0x1234;
    frame1[9] = 77;
    frame1[10] = 88;
    Values gains(48);
    for (int i = 0; i < 48; ++i)
        gains[size_t(i)] = 1000 + 7 * i;
    m_board->board.setParameterBlock(0, 6, 0, QVector<int32_t>(frame0.begin(), frame0.end()));
    m_board->board.setParameterBlock(0, 6, 1, QVector<int32_t>(frame1.begin(), frame1.end()));
    m_board->board.setParameterBlock(0, 6, 2, QVector<int32_t>(gains.begin(), gains.end()));

    // Server frame 3 id 0 asks; the board's answer comes back as job 3 and goes out.
    reply(3, 0, {});
    // The 8 id bytes sit in a block of 15, after six zeros and before one, so they are packed at a
    // different offset than in identity(). The block gives five values, which with the 14 before
    // and the 8 after make 27.
    const QByteArray idBlock =
        QByteArray(6, '\0') + QByteArray(reinterpret_cast<const char *>(kDeviceId), 8) + QByteArray(1, '\0');
    // Fields are reordered and converted on the way. Byte 12 (0x1C) moves ahead of bytes 4 to 8,
    // byte 11 ahead of 9 and 10, and the float 1.25 is sent as 1250. 0xFFFB becomes -5 and 0xFFFE
    // becomes -2, while of 0x1234 only the low byte 0x34 is sent.
    const Values expected = Values{0, 1000, 0, 2500, 0x1C, 0x14, 0x15, 0x16, 0x17, 0x18, 0x1B, 0x19, 0x1A, 1250} +
                            packed(idBlock) + Values{170, 123456, -5, 300, -2, 0x34, 77, 88};
    QCOMPARE(int(expected.size()), 27);
    const QByteArray first = frames(3, 0, expected);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->received(), first, kDeadlineMs);
    QCOMPARE(g_DataEngine.data_PCCMD.load(), 0);

    // Frame id 2 asks for the gain tables: sent back in the board's order.
    reply(3, 2, {});
    QTRY_COMPARE_WITH_TIMEOUT(m_server->received(), first + frames(3, 1, gains), kDeadlineMs);

    // Frame id 1 writes the constants back in the upload's layout; they reach the board in its 40-word write
    // (24 bits of a word travel), the part-0 bytes placed as the board link places its reply's.
    Values back = expected;
    back[4] = 0x2C;    // bar-code sampling frequency
    back[20] = 654321; // motor travel
    // Taken before the frame is sent, so the search below skips the commands of the two reads
    // above.
    const int before = m_board->board.receivedCommands().size();
    reply(3, 1, back);
    // Returns the words of the first write since then, or an empty list while none has arrived, so
    // the size check that follows doubles as the wait.
    const auto written = [&] {
        for (const SimCommand &command : m_board->board.receivedCommands().mid(before)) {
            if (command.cmd == 5 && command.id == 0)
                return command.words;
        }
        return QVector<int32_t>();
    };
    QTRY_COMPARE_WITH_TIMEOUT(written().size(), 40, kDeadlineMs);
    // -5 goes out as 0xFFFFFB, cut to 24 bits, but -2 as the 16-bit 65534. The server sent only
    // 0x34, yet the board gets 0x1234 back, so the high byte it reported earlier is kept. 1084 is
    // not in the server's frame; it equals gains[12], which is 1000 + 7 * 12.
    QCOMPARE(written().mid(0, 21),
             (QVector<int32_t>{0, 0x15, 0x16, 0x17,   0x18,     0x1B, 0x19,  0x1A,   1250, 0x2C, 2500,
                               0, 1000, 1084, 654321, 0xFFFFFB, 300,  65534, 0x1234, 77,   88}));
    QCOMPARE(g_DataEngine.data_constentReplyCopy[4], uint8_t(0x14)); // passed on, unused here
}

void ServerProtocolTest::motorParametersFromBoard()
{
    openBoard();
    QByteArray block(48, '\0');
    const auto put16 = [&block](int at, uint16_t v) {
        block[at] = char(v & 0xFF);
        block[at + 1] = char(v >> 8);
    };
    // The values are chosen so that a wrong sign shows: 40000 read as signed would be -25536 and
    // 0xF001 would be -4095, while 0xFF9C must become -100. The expected frame takes them from
    // offsets 24, 6, 8 and 4, in that order.
    put16(4, 0xF001);  // unsigned
    put16(6, 40000);   // unsigned
    put16(8, 0xFF9C);  // -100
    put16(24, 0xFFFF); // -1
    const Values words = packed(block);
    m_board->board.setParameterBlock(0, 4, 1, QVector<int32_t>(words.begin(), words.end()));
    reply(41, 0, {});
    QTRY_COMPARE_WITH_TIMEOUT(m_server->received(), frames(34, 0, Values{1, 0, -1, 40000, -100, 0xF001}), kDeadlineMs);
    QCOMPARE(SERVER_WAIT_RES.load(), 0); // answer awaited
}

void ServerProtocolTest::motorBlockFrame()
{
    QByteArray block(160, '\0');
    // The pattern wraps within a byte, so the last one, 159 * 5 + 3 = 798, is stored as 30. It
    // stands alone in value 53, since 53 full values cover 159 bytes.
    for (int i = 0; i < 160; ++i)
        block[i] = char(i * 5 + 3);
    std::memcpy(g_DataEngine.data_MotorParamsEx, block.constData(), 160);
    const Values expected = packed(block);
    QCOMPARE(int(expected.size()), 54);
    postAndWait(PCCMD_MOTOR_PARAMS, 0, 1, frames(34, 1, expected));
}

void ServerProtocolTest::calibrationRecordInTwoPackets()
{
    // The server asks for the selected item's record (item and batch 0).
    const QByteArray bytes = record(31, kFactory);
    // The zero item and batch in the request stand for this record, so it has to be the selected
    // one before the frame is handled.
    QVERIFY(g_EntireParams.setCalibrationStruct(bytes, true));
    reply(51, 0, {0, 0});
    const Values all = packed(bytes);
    QCOMPARE(int(all.size()), 1366);
    const QByteArray expected = frames(51, 0, all);
    QCOMPARE(expected.size(), IINP::extFrameSize(1023) + IINP::extFrameSize(343));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->received(), expected, kDeadlineMs);
}

void ServerProtocolTest::calibrationListSendsFirstHundredRows()
{
    QSqlDatabase db = SqlOperation::database();
    // One transaction for all rows spares a commit for each of the 250 inserts.
    QVERIFY(db.transaction());
    QByteArray area(3000, '\0');
    for (int i = 0; i < 250; ++i) {
        const int item = 300 + i, year = 20 + i % 7, month = 1 + i % 12, day = 1 + i % 28, mark = 0x0102 + i;
        QVERIFY(SqlOperation::sqlQueryExec(
            QStringLiteral("insert into CalDataTable (itemID, batchID, itemName, batchStr, updateMark) "
                           "values (?, ?, 'x', 'y', ?)"),
            {item, year << 16 | month << 8 | day, mark}));
        if (i < 100) {
            // Row 0 as an example: item 300 is 0x012C, the batch is 20/1/1 and the mark 0x0102,
            // giving the bytes 20, 0x01, 0x2C, 1, 0, 1, 0x01, 0x02. The item's high byte stands
            // between year and low byte, and the fifth byte stays zero.
            const char row[8] = {char(year), char(item >> 8), char(item & 0xFF), char(month),
                                 0,          char(day),       char(mark >> 8),   char(mark & 0xFF)};
            area.replace(8 * i, 8, QByteArray(row, 8));
        }
    }
    QVERIFY(db.commit());
    // The first value is the table's full count of 250 although only 100 rows are listed. They
    // fill 800 of the 3000 bytes and the rest is sent as zeros: 1 + 4 + 1000 values, still one
    // packet.
    const Values expected = Values{250} + identity() + packed(area);
    QCOMPARE(int(expected.size()), 1005);
    // The server's request (79) posts the job.
    reply(79, 0, {});
    QTRY_COMPARE_WITH_TIMEOUT(m_server->received().size(), frames(74, 0, expected).size(), kDeadlineMs);
    QCOMPARE(m_server->received(), frames(74, 0, expected));
}

void ServerProtocolTest::serverWritesBoardParameters()
{
    openBoard();
    // The gain tables with the server's swapped middle blocks: the board keeps them in its own order.
    Values server(48);
    for (int i = 0; i < 48; ++i)
        server[size_t(i)] = 2000 + i;
    reply(3, 3, server);
    // Blocks of twelve: the first and last keep their place and the middle two change places, so
    // the value 2012 sent at index 12 must be at index 24 on the board.
    Values board(48);
    for (int i = 0; i < 12; ++i) {
        board[size_t(i)] = 2000 + i;
        board[size_t(12 + i)] = 2000 + 24 + i;
        board[size_t(24 + i)] = 2000 + 12 + i;
        board[size_t(36 + i)] = 2000 + 36 + i;
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_board->board.parameterBlock(0, 6, 2), QVector<int32_t>(board.begin(), board.end()),
                              kDeadlineMs);

    // The motor block of 48 bytes goes to the board as written.
    QByteArray motor(48, '\0');
    for (int i = 0; i < 48; ++i)
        motor[i] = char(i + 1);
    const Values words = packed(motor);
    reply(34, 0, words);
    QTRY_COMPARE_WITH_TIMEOUT(m_board->board.parameterBlock(0, 4, 0), QVector<int32_t>(words.begin(), words.end()),
                              kDeadlineMs);
    // Besides going to the board, the block is kept in the global copy byte for byte.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(g_DataEngine.data_TestMotorParams), 48), motor);
}

void ServerProtocolTest::recordAnswerMarksUploadingRecord_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("current");
    QTest::addColumn<int>("marked");
    QTest::newRow("duplicate, record id") << 1062 << false << 1062;
    QTest::newRow("accepted, record id") << 0 << false << 65536;
    QTest::newRow("accepted, current result") << 0 << true << 65536;
}

void ServerProtocolTest::recordAnswerMarksUploadingRecord()
{
    QFETCH(int, answer);
    QFETCH(bool, current);
    QFETCH(int, marked);
    // The new database numbers these rows 1, 2 and 3, and the checks below rely on those ids.
    for (int i = 0; i < 3; ++i)
        QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("insert into TestRecord (ItemID, Uploaded) values (5, 0)")));
    // The current result is the second row; a newer row was stored meanwhile by someone else.
    g_DataEngine.data_lastStoredRecordId = 2;
    UploadSlot slot = UploadSlot::records();
    {
        QMutexLocker guard(&slot.mutex);
        // A claim of -1 means the current result, which has to be resolved through
        // data_lastStoredRecordId to row 2 and not to the newest row. A claim of 3 names its row
        // directly. The slot's mutex is held for the claim.
        slot.claim(current ? -1 : 3);
    }
    QSignalSpy state(m_hub.get(), &ServerCommunication::updateGPRSUploadState);
    SERVER_WAIT_RES.store(0);
    reply(58, 1, {answer});
    QCOMPARE(uploadedOf(current ? 2 : 3), marked);
    QCOMPARE(uploadedOf(current ? 3 : 2), 0);
    QCOMPARE(uploadedOf(1), 0);
    QCOMPARE(slot.id.load(), UploadSlot::kIdle);
    QCOMPARE(state.count(), 1);
    QCOMPARE(SERVER_WAIT_RES.load(), kServerIdle);
}

void ServerProtocolTest::requestedCurveIsStoredAndSelected_data()
{
    QTest::addColumn<int>("factory");
    QTest::newRow("maker's record") << kFactory;
    QTest::newRow("record without factory") << 0;
}

void ServerProtocolTest::requestedCurveIsStoredAndSelected()
{
    QFETCH(int, factory);
    QSignalSpy updated(m_hub.get(), &ServerCommunication::TestItem_Update);
    // The request blocks until it is answered or gives up, so it runs in a thread of its own while
    // this one plays the server. The join comes before the result is read.
    std::atomic<int> result{-1};
    std::thread request(
        [this, &result] { m_hub->runAsJob([this, &result] { result = m_hub->RequestBiaoquToServer_PUSH(4321); }); });
    const QByteArray ask = frames(87, 0, Values{4321} + identity());
    QTRY_COMPARE_WITH_TIMEOUT(m_server->received(), ask, kDeadlineMs);
    // The answer starts only after the request has reached the peer. Packets 1 and 2 both carry
    // 1023 values: the record's first 1023, then its remaining 343 filled up with zeros. A shorter
    // first packet is ignored, as the bad-frame rows show.
    const Values curve = packed(record(44, factory));
    reply(76, 1, Values(curve.begin(), curve.begin() + 1023));
    Values second(curve.begin() + 1023, curve.end());
    second.resize(1023, 0);
    reply(76, 2, second);
    request.join();
    QCOMPARE(result.load(), int(ServerCommunication::kCurveReceived));
    QCOMPARE(calibrationRows(QStringLiteral("itemID = 44")), 1);
    QCOMPARE(g_EntireParams.itemID(), 44);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(m_hub->m_requestState.load(), kServerIdle);
    QCOMPARE(m_server->received(), ask); // one attempt was enough
}

void ServerProtocolTest::curveRequestWithoutAnswer_data()
{
    QTest::addColumn<bool>("emptyAnswer");
    QTest::addColumn<bool>("module4G");
    QTest::addColumn<int>("expected");
    QTest::newRow("no answer") << false << false << int(ServerCommunication::kCurveNoAnswer);
    QTest::newRow("no answer, 4G waits") << false << true << int(ServerCommunication::kCurveNoAnswer);
    QTest::newRow("empty curve") << true << false << int(ServerCommunication::kCurveMissing);
}

void ServerProtocolTest::curveRequestWithoutAnswer()
{
    QFETCH(bool, emptyAnswer);
    QFETCH(bool, module4G);
    QFETCH(int, expected);
    g_DataEngine.data_4GMode = module4G ? 1 : 0;
    std::atomic<int> result{-1};
    QElapsedTimer clock;
    // Started before the thread, so the measured time covers both waits in full.
    clock.start();
    std::thread request(
        [this, &result] { m_hub->runAsJob([this, &result] { result = m_hub->RequestBiaoquToServer_PUSH(9); }); });
    const QByteArray ask = frames(87, 0, Values{9} + identity());
    QTRY_COMPARE_WITH_TIMEOUT(m_server->received(), ask, kDeadlineMs);
    if (emptyAnswer)
        reply(76, 0, {});
    request.join();
    const qint64 elapsed = clock.elapsed();
    // An empty answer counts as a definite reply that there is no such curve and ends the request
    // after one attempt; silence leads to a second one.
    QCOMPARE(result.load(), expected);
    QCOMPARE(m_hub->m_requestState.load(), kServerIdle);
    QCOMPARE(calibrationRows(), 0);
    if (!emptyAnswer) {
        QCOMPARE(m_server->received(), ask + ask); // two attempts
        // Two waits of 10 s (5 s with the 4G types), at the test's scale.
        const qint64 waits = qint64(2 * (module4G ? 5000 : 10000) * kScale);
        // Only the lower bound is checked, as a loaded machine may take longer. At half scale it
        // is 10000 ms, or 5000 ms with the 4G waits, less 200 ms for timer tolerance.
        QVERIFY2(elapsed >= waits - 200, qPrintable(QString::number(elapsed)));
    } else {
        QCOMPARE(m_server->received(), ask);
    }
}

void ServerProtocolTest::pushExchangeRunsToDownload()
{
    CDataEngine &e = g_DataEngine;
    QSignalSpy updated(m_hub.get(), &ServerCommunication::TestItem_Update);
    QByteArray expected = frames(82, 0, identity());
    postAndWait(PCCMD_PUSH_INFO, 0, 0, expected);

    // The id list is echoed.
    reply(82, 0, {2, 501, 502});
    expected += frames(82, 1, identity() + Values{2, 501, 502});
    QTRY_COMPARE_WITH_TIMEOUT(m_server->received(), expected, kDeadlineMs);
    QCOMPARE(m_hub->pushInfoCount(), 2);

    // The push info names a firmware and one curve; the curve is requested.
    const QByteArray json = R"({"ROMID":7,"MSGID":33,"biaoqu":[{"id":61,"msgid":700}]})";
    // The zero byte ends the text, which otherwise could run on into the padding of the last
    // packed value.
    reply(82, 2, packed(json + QByteArray(1, '\0')));
    QCOMPARE(e.data_biaoquNum, 1);
    expected += frames(87, 0, Values{61} + identity());
    QTRY_COMPARE_WITH_TIMEOUT(m_server->received(), expected, kDeadlineMs);
    const Values curve = packed(record(45, kFactory));
    // The finish frame waits for this curve: it lists message id 700 from the push info next to
    // the two echoed ids, which makes its count 3.
    reply(76, 1, Values(curve.begin(), curve.begin() + 1023));
    Values second(curve.begin() + 1023, curve.end());
    second.resize(1023, 0);
    reply(76, 2, second);

    // The finish names the push ids and the received curve's message id, then the download starts.
    expected += frames(82, 2, identity() + Values{3, 501, 502, 700});
    // What the started download asks for may follow on the link.
    QTRY_VERIFY_WITH_TIMEOUT(m_server->received().size() >= expected.size(), kDeadlineMs);
    QCOMPARE(m_server->received().left(expected.size()), expected);
    QTRY_VERIFY_WITH_TIMEOUT(m_hub->m_bDownloadStarted.load(), kDeadlineMs);
    // The flag is set while the job still runs. The settings and globals below are read only after
    // the worker has finished what was queued.
    waitForWorker();
    QCOMPARE(e.data_bServerPushing.load(), 0);
    QCOMPARE(e.data_pushUpdate.load(), 1);
    QCOMPARE(readSettingString(settingskeys::kInitPushUpdate), QStringLiteral("1"));
    QCOMPARE(readSettingString(settingskeys::kInitPushUpdateMsgId), QStringLiteral("33"));
    QCOMPARE(readSettingString(settingskeys::kTopInitPushRomId), QStringLiteral("7"));
    QCOMPARE(calibrationRows(QStringLiteral("itemID = 45")), 1);
    QCOMPARE(updated.count(), 1);
}

void ServerProtocolTest::pushedFirmwarePiecesStayInsidePack_data()
{
    QTest::addColumn<int>("chunk");
    QTest::newRow("chunk 1") << 1;
    // The top index minus one is the last usable chunk, because the stored end is chunk + 1 and
    // must still fit into 32 bits. Here chunk % 15 is 6, so the piece ids start from 6 << 6 = 384.
    QTest::newRow("the highest chunk index") << std::numeric_limits<int32_t>::max() - 1;
}

void ServerProtocolTest::pushedFirmwarePiecesStayInsidePack()
{
    QFETCH(int, chunk);
    const int at = chunk % 15 << 6; // the chunk's bits of a piece id
    const QString pack = m_root->file("/home/root/Update/qzpack");
    // Chunks announced too small for the size: refused.
    reply(48, 0, romHeader(20000, 2, chunk, chunk, 5));
    QVERIFY(!m_hub->m_bRomPushed.load());

    // One chunk of 5 KiB in two pieces, 5000 bytes in all.
    reply(48, 0, romHeader(5000, 2, chunk, chunk, 5));
    QVERIFY(m_hub->m_bRomPushed.load());
    // 3069 bytes are 1023 values of three bytes, the most one packet carries. Two such pieces
    // exceed 5000 bytes, so only 1931 of the second may be written.
    QByteArray one(3069, 'a'), two(3069, 'b');
    reply(48, at | 0, packed(one));                    // piece 0 would lie before the chunk
    reply(48, at | 3, packed(one));                    // more pieces than announced
    reply(48, (chunk + 1) % 15 << 6 | 1, packed(one)); // another chunk
    QVERIFY(!QFile::exists(pack));
    reply(48, at | 1, packed(one));
    reply(48, at | 2, packed(two));
    // The second piece is cut at the announced size; the download is finished.
    QFile file(pack);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), one + two.left(5000 - 3069));
    file.close();
    // Start values that no stored id here can equal, so a read that sets nothing fails the checks.
    int start = -1, end = -1, cur = -1;
    read_download_ids(start, end, cur);
    QCOMPARE(start, chunk);
    QCOMPARE(end, chunk + 1);
    QCOMPARE(cur, chunk);
    // A piece after the last chunk finds no chunk due and changes nothing.
    reply(48, (chunk + 1) % 15 << 6 | 1, packed(two));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), one + two.left(5000 - 3069));
    read_download_ids(start, end, cur);
    QCOMPARE(cur, chunk);
}

void ServerProtocolTest::serverTimeSetsClockEvery40thFrame()
{
    const QString clock = m_root->file("/dev/rtc0");
    QDir().mkpath(QFileInfo(clock).path());
    QVERIFY(QFile(clock).open(QIODevice::WriteOnly)); // the stand-in for the clock device
    // The clock is written on every 40th time frame only, so 39 of them must leave the file empty.
    for (int i = 0; i < 39; ++i)
        reply(58, 0, {2027, 3, 14, 15, 9, 26});
    QCOMPARE(QFileInfo(clock).size(), 0);
    reply(58, 0, {2027, 3, 14, 15, 9, 26});
    QFile file(clock);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray tm = file.readAll();
    file.close();
    QVERIFY(tm.size() >= 24);
    // struct rtc_time: sec, min, hour, mday, mon (0-based), year - 1900.
    const int32_t fields[6] = {26, 9, 15, 14, 2, 127};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(readI32le(tm, std::size_t(4 * i)), fields[i]);

    // An impossible date on the next 40th frame leaves the clock as it is.
    for (int i = 0; i < 40; ++i)
        reply(58, 0, {2027, 2, 30, 10, 0, 0});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), tm);
}

void ServerProtocolTest::itemListDeletesListedBatches()
{
    // Batches are stored as year << 16 | month << 8 | last number, so 24/5/7 is one number. Item
    // 10 has two batches, to show that only the listed one goes.
    for (const auto &row : {std::array<int, 4>{10, 24, 5, 7}, {10, 24, 6, 1}, {11, 25, 1, 2}, {12, 23, 9, 9}}) {
        QVERIFY(SqlOperation::sqlQueryExec(
            QStringLiteral("insert into CalDataTable (itemID, batchID, itemName, batchStr) values (?, ?, 'x', 'y')"),
            {row[0], row[1] << 16 | row[2] << 8 | row[3]}));
    }
    // 74: item 10 batch 24/5/7 in one value; 86: item 12 with batch 0 (every batch of it).
    reply(74, 0, {1, 10 | 7 << 8 | 5 << 13 | 24 << 17});
    QCOMPARE(calibrationRows(), 3);
    QCOMPARE(calibrationRows(QStringLiteral("itemID = 10")), 1);
    reply(86, 0, {1, 12, 0});
    QCOMPARE(calibrationRows(QStringLiteral("itemID = 12")), 0);
    reply(86, 0, {1, 11, 25 << 16 | 1 << 8 | 2});
    QCOMPARE(calibrationRows(), 1);
}

void ServerProtocolTest::badFramesChangeNothing_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("id");
    QTest::addColumn<Values>("values");
    // The short rows lack exactly one value of the accepted length, for example 26 of 27 here, 47
    // of 48 gains and 53 of 54 in the second motor block, so a length check that is off by one is
    // noticed.
    QTest::newRow("consistency values short") << 3 << 1 << Values(26, 5);
    QTest::newRow("gain tables short") << 3 << 3 << Values(47, 5);
    QTest::newRow("motor block short") << 34 << 0 << Values(15, 5);
    QTest::newRow("second motor block short") << 34 << 1 << Values(53, 5);
    QTest::newRow("record answer empty") << 58 << 1 << Values{};
    QTest::newRow("clock values short") << 58 << 0 << Values{2027, 1, 1, 0, 0};
    QTest::newRow("firmware piece 0") << 48 << 0x40 << Values(1023, 9);
    QTest::newRow("firmware header short") << 48 << 0 << Values(43, 1);
    const int32_t top = std::numeric_limits<int32_t>::max();
    QTest::newRow("firmware chunks 0 to the top index") << 48 << 0 << romHeader(5000, 2, 0, top, 5);
    // Refused because the end after this chunk, top + 1, has no 32-bit value.
    QTest::newRow("firmware chunk at the top index") << 48 << 0 << romHeader(5000, 2, top, top, 5);
    // Announces 500 entries and brings none; the next row brings one value of a two-value entry.
    QTest::newRow("item list count beyond values") << 74 << 0 << Values{500};
    QTest::newRow("item list half an entry") << 86 << 0 << Values{500, 10};
    QTest::newRow("push ids beyond values") << 82 << 0 << Values{1000};
    QTest::newRow("push info too long") << 82 << 1 << packed(QByteArray(1100, 'a'));
    QTest::newRow("curve request without record") << 51 << 0 << Values{5};
    QTest::newRow("curve frame short") << 76 << 1 << Values(1022, 1);
}

void ServerProtocolTest::badFramesChangeNothing()
{
    QFETCH(int, cmd);
    QFETCH(int, id);
    QFETCH(Values, values);
    openBoard();
    CDataEngine &e = g_DataEngine;
    QVERIFY(SqlOperation::sqlQueryExec(
        QStringLiteral("insert into CalDataTable (itemID, batchID, itemName, batchStr) values (10, 0, 'x', 'y')")));
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("insert into TestRecord (ItemID, Uploaded) values (5, 0)")));
    UploadSlot slot = UploadSlot::records();
    {
        // With record 1 claimed and an answer awaited, a wrongly accepted record answer would have
        // a row to mark and a slot to free.
        QMutexLocker guard(&slot.mutex);
        slot.claim(1);
    }
    // Copies taken before the frames, since the globals may hold anything from earlier tests and
    // cannot be compared with fixed values.
    uint8_t constent[kConstentParamsSize];
    std::memcpy(constent, e.data_ConstentParams, sizeof constent);
    uint8_t motor[kTestMotorParamsSize];
    std::memcpy(motor, e.data_TestMotorParams, sizeof motor);
    uint8_t motorEx[kMotorParamsExSize];
    std::memcpy(motorEx, e.data_MotorParamsEx, sizeof motorEx);
    const QString clock = m_root->file("/dev/rtc0");
    QDir().mkpath(QFileInfo(clock).path());
    QVERIFY(QFile(clock).open(QIODevice::WriteOnly));
    const int boardCommands = m_board->board.receivedCommands().size();
    SERVER_WAIT_RES.store(0);

    // Forty times, so a clock frame would have reached its turn.
    for (int i = 0; i < 40; ++i)
        reply(cmd, id, values);
    // Jobs a frame may have posted run in the worker, so the checks have to wait for them or they
    // would pass too early.
    waitForWorker();

    QCOMPARE(QByteArray(reinterpret_cast<const char *>(e.data_ConstentParams), kConstentParamsSize),
             QByteArray(reinterpret_cast<const char *>(constent), kConstentParamsSize));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(e.data_TestMotorParams), kTestMotorParamsSize),
             QByteArray(reinterpret_cast<const char *>(motor), kTestMotorParamsSize));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(e.data_MotorParamsEx), kMotorParamsExSize),
             QByteArray(reinterpret_cast<const char *>(motorEx), kMotorParamsExSize));
    QCOMPARE(calibrationRows(), 1);
    QCOMPARE(uploadedOf(1), 0);
    QCOMPARE(slot.id.load(), 1);
    QCOMPARE(QFileInfo(clock).size(), 0);
    QVERIFY(!m_hub->m_bRomPushed.load());
    QVERIFY(!QFile::exists(m_root->file("/home/root/Update/qzpack")));
    QCOMPARE(m_hub->pushInfoCount(), 0);
    QCOMPARE(e.data_bServerPushing.load(), 0);
    QCOMPARE(m_hub->m_requestState.load(), kServerIdle);
    QCOMPARE(m_server->received(), QByteArray());
    // The board link runs its messages in order: a marker request posted now is the first command the board
    // sees, so no frame above asked or wrote anything.
    emit g_pCanObject->PostMessage(CanObject::kMsgRequestConstentParams, 0, 1);
    // Exactly one command more than before the frames: an earlier write or question would make the
    // count too high, and the next two checks show that the single command is the marker.
    QTRY_COMPARE_WITH_TIMEOUT(m_board->board.receivedCommands().size(), boardCommands + 1, kDeadlineMs);
    QCOMPARE(m_board->board.receivedCommands().constLast().cmd, 6);
    QCOMPARE(m_board->board.receivedCommands().constLast().id, 1);
    QCOMPARE(e.data_PCCMD.load(), 0);
    // Ends the claim made above, which lies in a process-wide slot.
    slot.expire();
}

READER_CORE_TEST_MAIN(ServerProtocolTest)
#include "tst_serverprotocol.moc"
