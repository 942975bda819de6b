#pragma once

#include "boardlink/cyclebuffer.h"
#include "boardlink/iinp.h"
#include "hostlink/hostrecordlayout.h"
#include "peripherals/serialtransport.h"
#include "peripherals/tcptransport.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVector>
#include <QWaitCondition>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

// The words of one host frame as the handler sees them: only the words the frame carried (at most the
// receive buffer), so a command that reads beyond them can tell instead of reading an earlier frame's.
struct HostFrameWords
{
    const int32_t *data = nullptr;
    int count = 0;

    bool has(int n) const { return count >= n; }
    int32_t operator[](int k) const { return (k >= 0 && k < count) ? data[k] : 0; }
};

// Product texts of the host (commands 32, 33, 71): the words as the frame carried them.
using HostWords = QVector<int32_t>;

// The link to the host PC program: extended IINP frames over the host UART (serial port 7) or over a TCP
// connection that the reader opens to the host. Which of the two carries the frames is not the link's
// choice: the worker set-up hands it one by setTransport (hostlink/shareduart.h has the rule), at start and
// whenever the port settings change.
//
// It owns its two transports (peripherals/serialtransport.h, peripherals/tcptransport.h), because each keeps
// state of the link across a change: the UART its rate, the socket the host address and its thread. It also
// owns one frame parser per transport (each with its own word buffers), the ring of update bytes and the
// host command handler (AnswerOneFrame, comobjectcommands.cpp), which answers the host and posts work to the
// board link through postBoardMessage. Whether the UART is open is the worker set-up's business too (initCom).
//
// Threads: the worker set-up that creates it gives it a worker thread of its own, where onThreadMessage
// (every posted send), the socket and the handling of every frame run, whatever the transport; and a 100 ms
// poll (onTimer) in a timer thread of its own with a direct connection, which reads the UART and hands the
// bytes to the worker thread (queued), or into the update ring while a program update runs in the worker
// thread. A program update under way ends when the worker thread is asked to stop
// (QThread::requestInterruption). write() may be called from any thread: UART writes are serialised by the
// transport; bytes for the socket from another thread are queued to the worker and sent there in the order
// they were queued. One lock keeps the handler from running twice at once; it is held while the handler
// emits, so receivers connected directly must not wait for the link. The current test (records and curve)
// is copied and written only under the data engine's current-test lock, held for the copy alone.
class ComObject : public QObject
{
    Q_OBJECT

public:
    static constexpr int kHostPort = 7; // "/dev/ttymxc6"
    static constexpr int kHostBaud = 115200;
    static constexpr int kUpdateBaud = 460800;
    static constexpr int kPollMs = 100;
    static constexpr int kSerialReadChunk = 255;
    static constexpr int kNetReadChunk = 100;
    // A TCP link that is down tries to connect on every (kReconnectWaitTicks + 2)th poll: about 5.2 s.
    static constexpr int kReconnectWaitTicks = 50;
    static constexpr int kNetTimeoutMs = 2000;
    static constexpr int kFrameWords = IINP::kExtMaxWords;          // 1023
    static constexpr int kMulFrameWords = IINP::MAX_RECV_MULBUFFER; // 2048
    static constexpr int kScreenshotWaitMs = 5000;

    // Port modes (g_DataEngine.data_readerPort, "PORTSET/READERPORT"); anything else sends nothing.
    static constexpr int32_t kPortNetwork = 0;
    static constexpr int32_t kPortSerial = 1;
    static constexpr int32_t kPortLentToLis = -1;

    // What the frames go over.
    enum class Transport
    {
        None, // nothing is sent (the UART is lent to the LIS link, or the port mode is off)
        Serial,
        Network,
    };

    // Host commands (frame command numbers of the host's requests).
    enum HostCommand : int
    {
        kHostPing = 1,
        kHostConstentParams = 3,
        kHostAction = 4,
        kHostSetTime = 5,
        kHostRecords = 8,
        kHostReCalculate = 10,
        kHostCaliRecord = 11,
        kHostUpdate = 12,
        kHostCardRecord = 14,
        kHostDevInfo = 19,
        kHostModeSelect = 23,
        kHostTestRecord = 29,
        kHostModelName = 32,
        kHostSerialNumber = 33,
        kHostMotorParams = 34,
        kHostVerificationRecord = 35,
        kHostCaliStruct = 40,
        kHostReadMotorParams = 41,
        kHostCaliStruct2 = 51,
        kHostScreenshot = 70,
        kHostProductText = 71,
        kHostBoardInfo = 72,
    };
    // Answer frames the reader sends on its own.
    static constexpr int kAnswerTestCode = 25;
    static constexpr int kAnswerResult = 26;
    static constexpr int kAnswerCodeCurve = 42;

    // Messages of PostMessage (msg, wparam, lparam).
    enum Message : int
    {
        kMsgPingAnswer = 1,     // command 1, one word 0
        kMsgConstentParams = 3, // the consistency answer (board link, after the board's reply)
        kMsgTestData = 4,       // wparam 1: current-test packets, lparam the record selector; else the code curve
        kMsgUpdate = 12,        // the program update
        kMsgDevInfo = 19,
        kMsgResult = 26,      // command 26, id wparam, one word lparam
        kMsgMotorParams = 41, // command 34 (board link, after the board's reply)
        kMsgBoardInfo = 72,   // command 72 (board link, after the board's reply)
    };
    // Ids of command 26.
    static constexpr int kResultCardWritten = 1;
    static constexpr int kResultCaliImported = 2;
    static constexpr int kResultVerificationWritten = 4;

    // Board-link messages the host commands post (CanObject::kMsg*).
    static constexpr int kBoardMsgMotorParams = 3;
    static constexpr int kBoardMsgRequestMotorParams = 4;
    static constexpr int kBoardMsgConstentParams = 5;
    static constexpr int kBoardMsgRequestConstentParams = 6;
    static constexpr int kBoardMsgWriteCard = 12;
    static constexpr int kBoardMsgReCaliCurve = 30;
    static constexpr int kBoardMsgBoardInfo = 35;

    static constexpr int kCaliRecordWords = 1366; // a calibration record packed three bytes to a word
    static constexpr int kScreenChunkBytes = 3000;
    static constexpr int kResendIdCapacity = 328; // ids of one record-resend request
    static constexpr int kActionStartMeasurement = 15;
    static constexpr char kScreenshotFile[] = "image.jpg";

    // Reads the TCP address from "PORTSET/READERSERVERIP" and "PORTSET/READERSERVERPORT". The UART stays
    // closed (initCom opens it).
    ComObject();
    // Closes the UART (its transport goes with the link).
    ~ComObject() override;
    ComObject(const ComObject &) = delete;
    ComObject &operator=(const ComObject &) = delete;

    // The transport the frames go over from now on; a new link has none. Leaving the network drops the
    // connection (waiting for the worker). The UART is opened and closed apart (initCom, closeCom). Any thread.
    void setTransport(Transport transport);
    Transport transport() const { return m_transport.load(); }

    // The host UART: port 7 at 115200 baud. initCom is true when the port opened.
    bool initCom();
    void closeCom();
    bool isComOpen() const;

    // Stores the TCP address; a connection that is up is closed (waiting for the worker), so the next
    // attempt uses the new address. Any thread.
    void setServerAddr(const QString &addr, int port);
    std::pair<QString, int> serverAddr() const;
    bool isNetConnected() const { return m_bNetConnected.load(); }
    // The connect time-out; tests shorten it.
    void setNetTimeoutMs(int ms) { m_net.setTimeoutMs(ms); }

    // Sends bytes to the host over the transport. True when they were written (UART; socket from the worker's
    // thread) or handed to the worker for a connection that is up or not yet tried (socket from another
    // thread; the outcome is logged there). False without a transport, when the port is closed, the
    // connect or the write failed. A transfer of several frames stops at the first false. Any thread.
    bool write(const char *data, int len);
    // One extended frame (0..1023 words) through write.
    bool sendFrame(int cmd, int id, const int32_t *words, int count);

    // Update mode (the program update): UART bytes go to the update ring instead of the parser.
    void setUpdating(bool updating) { m_bUpdating.store(updating); }
    bool isUpdating() const { return m_bUpdating.load(); }
    // Takes up to len bytes out of the update ring; the count. Any thread.
    int readUpdateBytes(char *buf, int len);

    // Program update from the host (comobjectromupdate.cpp): after command 12 the reader pulls the package
    // over the UART at kUpdateBaud in frames of kRomFrameBytes, one 41-byte request per answer packet.
    static constexpr int kRomFrameBytes = 20480;
    static constexpr int kRomRequestBytes = 41;
    static constexpr int kRomAnswerBytes = 8 + kRomFrameBytes + 1; // 20489
    static constexpr int kRomRecvBytes = 65536;
    static constexpr int kRomReadMax = 65535;
    static constexpr qint64 kRomMaxBytes = 30LL * 1024 * 1024;
    static constexpr int kRomSettleMs = 1000; // between the answer to command 12 and the rate change
    static constexpr int kRomPollMs = 5;
    static constexpr int kRomWaitTicks = 249; // a request is repeated after kRomWaitTicks + 2 empty polls
    static constexpr int kRomRetries = 3;
    enum RomRequest : int
    {
        kRomAskSize = 1,
        kRomAskFrame = 2,
        kRomAllReceived = 3,
        kRomFailed = 4,
        kRomInstallResult = 6,
    };
    // Values of a kRomFailed request.
    static constexpr int kRomFailTooLarge = 1;
    static constexpr int kRomFailWrite = 2;
    // Runs the whole exchange in the calling (worker) thread; always 0.
    int UpdateRomPro();
    // Fills bytes 0, 1, 2, 4..7 and 40 of a kRomRequestBytes request; the others keep what they held. 1.
    int SendRomPacket(char *packet, int type, short value);
    // Tests shorten the pause before the rate change and the poll step (which sets the repeat interval).
    void setUpdatePacing(int settleMs, int pollMs);

    // The screenshot of host command 70: `request` asks the main window to save the screen as
    // kScreenshotFile in the working folder (it runs in the link's parsing thread and must not wait for
    // the user-interface thread); the main window calls screenshotDone when the file is written or failed.
    // Without a hook nothing is sent.
    void setScreenshotHook(std::function<void()> request);
    void screenshotDone(bool saved);

    // The host command handler; runs in the thread that parsed the frame (comobjectcommands.cpp).
    void AnswerOneFrame(const IINPState_Ex &state, const HostFrameWords &words);

    // Bounds the host's date and time as the clock takes them: year 1970..2038, month 1..12, day 1..31 (in
    // February 29 in years divisible by 4, else 28), hour 0..23, minute and second 0..59. Order: year,
    // month, day, hour, minute, second.
    static std::array<int, 6> boundHostTime(const std::array<int, 6> &time);
    // The ids of a record-resend request: word 0 the count, then the ids as full 24-bit words; the count
    // is clamped to the words the frame carried and to kResendIdCapacity.
    static QVector<int32_t> resendRecordIds(const HostFrameWords &words);
    // Record transfer (comobjectrecords.cpp): run in the thread that handles host frames, each to its end
    // frame. Pages of kRecordPageSize records (tests shorten both the page and the pauses).
    static constexpr int kRecordPageSize = 1000;
    static constexpr int kRecordFrameWords = 540; // 539 packed words and the index
    static constexpr int kTransferPauseMs = 100;
    void setRecordPageSize(int records) { m_recordPageSize = std::max(1, records); }
    void setTransferPauseMs(int ms) { m_transferPauseMs = std::max(0, ms); }
    // One record frame: command 8, id 10, the 1616 bytes packed and the index word.
    bool SendRecordItems(const hostrecord::CombineBytes &record, int index);
    // The resend of the records with these ids (index = position in the list; a missing id sends nothing).
    void SendMissingRecordsEx(const QVector<int32_t> &ids);
    // Every stored record, newest first.
    void SendAllRecordsEx();
    // The current-test packets of message 4, wparam 1 (lparam 0: the current card's row of g_CurRecordInfo;
    // else the first record buffer), and the curve of data_lastCurve: all three from one copy taken under
    // the data engine's current-test lock, so they describe one test while the next one may be ending.
    void SendCurrentTest(int lparam);
    void SendTestRecord(const TestRecordStruct (&results)[kResultsPerCard]);
    void SendTestResult(const TestRecordStruct &head);
    void SendTestCurve(const int32_t (&curve)[kCurvePoints]);
    // Reception: a calibration record of command 11 (stored) or 14 (to the calibration card), assembled
    // from 1366 words; a test record of command 29 (91 words), stored with an empty curve and sample data
    // and answered with nothing (a failed store is logged as a warning).
    void RecvCaliData(const int32_t *words, int cmd);
    void RecvRecord(const HostFrameWords &words);
    // The verification record of command 35 when it is sound ("QC", version 0x0100 with 76 bytes or
    // 0x0200 with 652, byte sum), else empty.
    static QByteArray verificationRecord(const HostFrameWords &words);

signals:
    // Work for the link; connected to onThreadMessage (queued when posted from another thread).
    void PostMessage(int msg, int wparam, int lparam);
    // A message for the board link; the worker set-up connects it to CanObject::PostMessage.
    void postBoardMessage(int msg, int wparam, int lparam);
    // The host asked to start a measurement (command 4, action 15).
    void pc_send_action_cmd();
    // A product text from the host: words (17 of them, a 50-byte GBK text packed three bytes to a word),
    // type 0 model name, 1 serial number, 2 site name.
    void recvProductInfo(const HostWords &words, int type);
    // A calibration record from the host has been stored (reception, later).
    void revImportItemInfo();
    void TestItem_Update();

public slots:
    // The messages above, in the worker thread.
    void onThreadMessage(int cmd, int param1, int param2);
    // The poll: reconnects a TCP link that is down and reads the UART; its frames are handled in the worker
    // thread. Timer thread.
    void onTimer();
    // Reopens the UART at `baudrate`.
    void BaudrateSet(int32_t baudrate);
    // Connects the socket; whether it came up. Worker thread only (refused elsewhere).
    bool onNetConnect(const QString &addr, int port);
    void onNetDisconnect();
    void onSocketDisconnected();
    // Bytes from the host over TCP (the socket's thread, which is the worker's).
    void readDataNet(const QByteArray &bytes);
    // Bytes from the host over the UART, delivered in the worker thread.
    void readDataCom(const QByteArray &bytes);

private:
    // One transport's receiving side: the parser and the buffers it writes.
    struct ParseChannel
    {
        ParseChannel();
        IINP iinp;
        std::unique_ptr<int32_t[]> words;
        std::unique_ptr<int32_t[]> mulWords;
        // Frame ids (bit 0: id 0, bit 1: id 1) of the calibration transfer under way, per command 11 and 14.
        int caliFrames = 0;
        int cardFrames = 0;
    };

    bool inWorkerThread() const;
    bool connectInWorker(const QString &addr, int port);
    void disconnectInWorker();
    void tranceframe(ParseChannel &channel, const char *data, int len);
    bool collectCaliFrame(ParseChannel &channel, const IINPState_Ex &frame);
    void pollSerial();
    bool writeNet(const char *data, int len);
    void queueNet(const char *data, int len);
    void flushQueuedNet();

    // Answer senders (comobjectcommands.cpp).
    void answerConstentParamsSet(const HostFrameWords &words);
    void answerAction(const HostFrameWords &words);
    void answerReCalculate(const HostFrameWords &words);
    void answerMotorParams(const HostFrameWords &words);
    void answerVerificationRecord(const HostFrameWords &words);
    void answerBoardInfoSet(const HostFrameWords &words);
    void answerScreenshot();
    void SetRtcTime(const HostFrameWords &words);
    bool SendCaliStruct(int cmd);
    bool SendDevInfo();
    bool SendConstentParams();
    bool SendMotorParams();
    bool SendCodeCurve();
    bool SendBoardInfo();
    bool SendScreenImage();
    bool sendPacked(int cmd, int id, const uint8_t *bytes, int len);

    // The program update's steps (comobjectromupdate.cpp).
    enum class RomPacket
    {
        None, // not a whole packet in the ring yet
        Bad,  // taken, but its start bytes, sum or count are wrong
        Good,
    };
    void sendRomRequest(int type, int value);
    RomPacket takeRomPacket();
    void handleRomPacket(int &result, bool &installed);
    void repeatRomRequest();

    // The transports: the UART and the TCP connection to the host.
    SerialTransport m_serial{kHostPort, kHostBaud, this};
    TcpTransport m_net{this};

    // Parsers: the UART's and the socket's, both run in the worker thread.
    ParseChannel m_serialChannel;
    ParseChannel m_netChannel;
    QMutex m_handlerMutex;
    char m_recvBuf[kSerialReadChunk] = {}; // the poll's update bytes (timer thread)

    std::atomic<Transport> m_transport{Transport::None};
    std::atomic<bool> m_bNetConnected{false};
    int m_reconnectTicks = 0; // timer thread
    // Bytes other threads queued for the socket, sent by the worker in order.
    QMutex m_netQueueMutex;
    QByteArray m_netQueue;
    bool m_netFlushScheduled = false;

    // The program update: the ring of UART bytes (under g_hostRingMutex), the packet taken out of it, the
    // request being sent and the exchange's state. The request marker and retry count live across updates.
    std::atomic<bool> m_bUpdating{false};
    CCycleBuffer m_romBuffer;
    std::unique_ptr<char[]> m_romRecv;
    char m_romPacket[kRomRequestBytes] = {};
    int m_frameType = 0;
    int m_frameID = 0;
    int m_frameBytes = 0;
    int m_totalFrame = 0;
    int m_curFrame = 0;
    int m_romRequestMarker = -1;
    int m_romRetryCount = 0;
    int m_romSettleMs = kRomSettleMs;
    int m_romPollMs = kRomPollMs;

    // The screenshot hand-shake.
    std::function<void()> m_screenshotRequest;
    QMutex m_screenshotMutex;
    QWaitCondition m_screenshotCond;
    bool m_screenshotPending = false;
    bool m_screenshotSaved = false;

    int m_recordPageSize = kRecordPageSize;
    int m_transferPauseMs = kTransferPauseMs;
};

// The process's host link, created by the main window's worker set-up and kept until the process ends.
extern ComObject *g_pComObject;
