#pragma once

#include "network/jsonanswer.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>

struct IINPState_Ex;

// Job ids of ServerCommunication::postThreadMessage.
enum ServerJob
{
    PCCMD_SEND_RECORD = 1,
    PCCMD_CONSISTANCE_PARAMS = 3,
    PCCMD_UPLOAD_RECORD_HTTP = 16,
    PCCMD_HEARTBEAT = 29,
    PCCMD_SEND_TEXT = 32,
    PCCMD_MOTOR_PARAMS = 41,
    PCCMD_UPDATE_BIN = 48,
    PCCMD_CLOUD_SIGNIN = 73,
    PCCMD_CLOUD_ITEMINFO = 76,
    PCCMD_SEND_ITEMINFO_REMOTE = 79,
    PCCMD_PUSH_INFO = 82,
};

// 0 while an answer to something sent over the module link is awaited, 7 when idle.
constexpr int32_t kServerIdle = 7;
extern std::atomic<int32_t> SERVER_WAIT_RES;

// The server and cloud job hub: the one way out over a network module's own socket. It owns the send path to
// the module link (write, sendPacketEx), the busy flags that keep cloud jobs from overlapping, the answer
// wait SERVER_WAIT_RES and a 1 s supervision timer; its signals carry the cloud jobs' results to the screens.
//
// Threads: the object, its timer and its signals live in the user-interface thread; its jobs run one at a
// time in the Wi-Fi worker's thread under m_mutex (the worker hands every id it does not know to
// onThreadMessage). Flags and counters read across threads are atomics.
class ServerCommunication : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTimerMs = 1000;
    static constexpr int kWaitSeconds = 14;       // the 15th second of waiting ends the wait
    static constexpr int kUploadSeconds = 120;    // a record slot held longer is freed
    static constexpr int kStatusCheckTicks = 45;  // joined: link status check
    static constexpr int kRescanSeconds = 60;     // unjoined: rescan
    static constexpr int kOnlineCheckTicks = 3;   // the online check's rhythm
    static constexpr int kMaxPacketValues = 1023; // largest data length of an extended frame
    static constexpr int kPacketBufferSize = 4108;

    // The process's hub, created on the first call (in the calling thread, which must be the user-interface
    // thread) and never destroyed. Thread-safe.
    static ServerCommunication *instance();

    ServerCommunication();
    ~ServerCommunication() override;
    ServerCommunication(const ServerCommunication &) = delete;
    ServerCommunication &operator=(const ServerCommunication &) = delete;

    // Queues a job to the Wi-Fi worker's thread (sets the sign-in and item-list flags for 73 and 76 at
    // once). A job posted from inside a running job runs after it. Any thread.
    void postThreadMessage(int msg, int wparam, int lparam);

    // Runs `work` as a job would, under the job mutex, in the caller's thread (the wired record upload, which
    // uses the module link the jobs use).
    void runAsJob(const std::function<void()> &work);
    // Sends over the selected module link; waitReply starts the answer wait. 0 sent, -1 not.
    int write(const char *data, int len, bool waitReply);
    // n values as extended frames of at most 1023 values with ids id, id + 1, ...; 1 all sent, 0 a write
    // failed (the rest is not sent).
    int writeLongsEx(int cmd, int id, const int32_t *data, int n, bool waitReply);
    // writeLongsEx while the module's server link is open; 0 without sending otherwise.
    int sendPacketEx(int cmd, int id, const int32_t *data, int n, bool waitReply);
    // The Wi-Fi link to the server is open (and selected as the link to use).
    bool isLinkConnected();

    QTimer *countTimer() { return &m_timer; }

    int sendSrc() const { return m_sendSrc.load(); }
    void setSendSrc(int src) { m_sendSrc.store(src); }

    std::atomic<bool> m_bServerAck{false};
    std::atomic<bool> m_bRomPushed{false};
    std::atomic<bool> m_bDownloadStarted{false};
    std::atomic<bool> m_bItemListBusy{false};
    std::atomic<bool> m_bSigninBusy{false};
    std::atomic<bool> m_bSiteInfoBusy{false};
    std::atomic<bool> m_bVersionBusy{false};
    std::atomic<int32_t> m_requestState{kServerIdle};
    std::atomic<int32_t> m_pushMsgId{-1};

    // A cloud job is under way (any busy flag).
    bool jobPending() const;

    // The maker's data-server protocol (servercommunication_protocol.cpp). The senders run inside hub jobs in
    // the Wi-Fi worker's thread under the job mutex; each sends only while the module's server link is open.
    static constexpr int kCurveBufferValues = 2 * kMaxPacketValues; // two frames of a requested curve
    static constexpr int kMaxPushIds = 16;
    static constexpr int kMaxPushInfoBytes = jsonanswer::kPushInfo.bytes; // one frame
    static constexpr int kCurvePollMs = 100;
    static constexpr int kCurvePolls = 100;  // 10 s per attempt
    static constexpr int kCurvePolls4G = 50; // 5 s with the 4G module types
    static constexpr int kCurveAttempts = 2;
    static constexpr int kClockEveryFrames = 40; // the server's time sets the clock on every 40th frame

    // Results of RequestBiaoquToServer_PUSH.
    enum CurveResult
    {
        kCurveReceived = 0,
        kCurveNoAnswer = 1,
        kCurveMissing = 2,
        kCurveReceiveError = 3,
        kCurveSendFailed = 4,
    };

    // which 0: the record frame of the card being processed (360 values); 1: the 700-point code curve (710).
    void SendRecordToServer(int which);
    // The heartbeat for `link`, without the link test: the identity text, then for WIFI_M the access point's
    // signal (7 values, through write); for GPRS_M the module's signal and its cell's location (packet 10 with
    // the area code and the cell id's two halves read as hexadecimal for the 4G module types, packet 8 with both
    // read as decimal for the GPRS module), written through the cellular worker in data mode.
    void SendHeartBeatSignal(int link);
    // Command 51: one 4096-byte calibration record, answer awaited.
    void SendCaliStructToServer(const char *record);
    // Command 74: the number of stored calibration rows and the first 100 of them.
    void SendItemInfoToServerRemote();
    // Command 82 id 0, then the push state is cleared.
    void RequestPushInfoFromServer();
    // Command 87 for one curve, waiting for the reply handler's verdict; a CurveResult.
    int RequestBiaoquToServer_PUSH(int curveId);
    // Every pending curve of the push, then the finish step.
    void onRequestBiaoqu();
    // Command 82 id 2, and the start of a pushed firmware download.
    void SendFinishMsgInfoToServer();
    // Job 3: lparam 0 the 27 consistency values, 1 the four gain tables (48).
    void SendConstentParamsToServer(int which);
    // Job 41: lparam 0 the six motor values, 1 the 160-byte motor block.
    void SendMotorParamsToServer(int which);
    // Job 32: wparam 0 the batch-test text, 1 the strip-expired text.
    void SendTextToServer(int which);

    // One complete frame from the server: its record and the `count` values the receive path holds for it
    // (a frame that announces more values than that is taken with what is there). Every count, index and
    // offset is checked against the values carried before use. The cellular receive path's thread; takes the
    // job mutex only to send (a requested calibration record, the push-id echo).
    void HandleServerReponse(const IINPState_Ex *state, const int32_t *values, int count);

    int pushInfoCount() const { return m_pushInfoCount.load(); }
    int pushInfoIdCount() const { return m_pushInfoIdCount.load(); }
    bool romPushPending() const { return m_bRomPushPending.load(); }

signals:
    void postUpdateDlgMessage(QString text, int value);
    void updateGPRSUploadState();
    void updateGPRSUploadState_qc();
    void net_send_action_cmd();
    void TestItem_Update();
    void netUpdateFinish();
    void errorMsg(QString text);
    void errorMsg(int type, QString text);
    void netError(QString msg);
    void GetCaliDataFinished(QString text);
    void signinMsg(bool ret, QString msg);
    void netStateMsg(bool ret, QString msg);
    void netUpdateMsg(bool ret, QString msg);
    void getSiteInfoFinish(bool ret, QString msg);

public slots:
    // Runs one job; the Wi-Fi worker's thread.
    void onThreadMessage(int msg, int wparam, int lparam);
    // The 1 s supervision; user-interface thread.
    void onCountTimer();

private:
    void runJob(int msg, int wparam, int lparam);

    // Reply side (servercommunication_replies.cpp).
    void handleConstentFrame(int id, const int32_t *values, int count);
    void handleMotorFrame(int id, const int32_t *values, int count);
    void handleRomPiece(int id, const int32_t *values, int count);
    void handleCaliRequest(const int32_t *values, int count);
    void handleServerTime(int id, const int32_t *values, int count);
    void handleItemList(int cmd, const int32_t *values, int count);
    void handleCurveFrame(int id, const int32_t *values, int count);
    void handlePushInfo(int id, const int32_t *values, int count);
    void storeReceivedCurve();
    void markUploadedRecord(int32_t code);

    std::atomic<int> m_sendSrc{-1};
    QMutex m_mutex;
    QTimer m_timer;
    int m_waitResSeconds = 0;
    int m_recordUploadSeconds = 0;
    int m_qcUploadSeconds = 0;
    int m_tick = 0;
    int m_scanSeconds = 0;

    // Reply side: written by the reply handler, read by the jobs (a job is posted after its data is written).
    std::array<int32_t, kCurveBufferValues> m_curveBuffer{};
    std::atomic<bool> m_bCurveFrame1{false};
    std::atomic<bool> m_bCurveFrame2{false};
    std::atomic<int32_t> m_pushInfoCount{0};
    std::atomic<int32_t> m_pushInfoIdCount{0};
    std::array<std::atomic<int32_t>, kMaxPushIds> m_pushInfoIds{};
    std::atomic<bool> m_bRomPushPending{false};
    std::atomic<int32_t> m_pushRomId{-1};
    int m_serverTimeFrames = 0; // reply handler's thread only
    // Firmware pushed in server packets: the pieces of the current chunk received so far.
    uint64_t m_romPiecesSeen = 0;
    int32_t m_romPiecesPerChunk = 0;
};

// The process's hub, set by the composition root.
extern ServerCommunication *g_pServerCommunication;
