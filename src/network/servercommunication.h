#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <functional>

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
    void logNotBuilt(int msg, int wparam, int lparam);

    std::atomic<int> m_sendSrc{-1};
    QMutex m_mutex;
    QTimer m_timer;
    int m_waitResSeconds = 0;
    int m_recordUploadSeconds = 0;
    int m_qcUploadSeconds = 0;
    int m_tick = 0;
    int m_scanSeconds = 0;
};

// The process's hub, set by the composition root.
extern ServerCommunication *g_pServerCommunication;
