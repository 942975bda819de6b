#pragma once

#include "atmoduleport.h"
#include "wificmd.h"

#include "boardlink/cyclebuffer.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

// Job ids of WiFiThread::postThreadMessage besides CMD_IP_RESET (commonatcmd.h). Every other id belongs to the server
// and cloud hub and runs in this worker's thread through ServerCommunication::onThreadMessage.
enum WifiJob
{
    GPRSCMD_WIFI_INIT = 1000,
    GPRSCMD_WIFI_SCAN = 1001,
    GPRSCMD_WIFI_CONNECT = 1002,
    GPRSCMD_WIFI_DISCONNECT = 1004,
    GPRSCMD_WIFI_RESET = 1007,
    GPRSCMD_WIFI_ENABLE = 1008,
    GPRSCMD_WIFI_DISABLE = 1009,
    CPRSCMD_WIFI_STATUS_AP = 1010,
};

// Reports of wifiResponse besides the reply parser's (WifiResponse in wificmd.h).
constexpr int kWifiJoinFailed = 3;
constexpr int kWifiJobDone = -2;

// The worker that owns the Wi-Fi module: its serial port, the receive record's buffer, the read timer's
// duty that feeds the reply parser, and the queue of jobs that conduct the module's dialogues. One
// instance per process (g_pWiFiThread), created by the composition root and never replaced.
//
// Threads: the object lives in its own worker thread, where every job runs (posts from another thread are
// queued; a post from inside a job runs at once, nested). onTimer runs in a timer thread of its own,
// beside the jobs, and is the only user of m_recvBuf. The flags are atomics and the pending list has its
// own mutex, because the screens and the hub read them from other threads; the port guards its own
// reopening (AtModulePort).
class WiFiThread : public QObject
{
    Q_OBJECT

public:
    static constexpr int kReadTimerMs = 20;
    static constexpr int kPowerOnBaud = 115200;
    static constexpr int kFastBaud = 576000;
    // Serial port numbers of the module: "/dev/ttymxc3" on boards whose hardware text is "bb3.0",
    // "/dev/ttymxc0" otherwise.
    static constexpr int kPortBoardGen3 = 4;
    static constexpr int kPortDefault = 1;

    WiFiThread();
    ~WiFiThread() override;
    WiFiThread(const WiFiThread &) = delete;
    WiFiThread &operator=(const WiFiThread &) = delete;

    static int portIndexFor(bool boardGen3) { return boardGen3 ? kPortBoardGen3 : kPortDefault; }

    // The only way to post a job: scan, join, switch and status jobs already queued or running are not
    // queued twice, and while a switch-off is queued only a switch-on gets through. Any thread.
    void postThreadMessage(int msg, int wparam, int lparam);

    // Starts the module on serial port `portIndex` (g_wifiPortIndex): one job in the worker's thread, after any
    // job already there, that power-cycles the module, opens the port at 115200, initialises the module and,
    // while Wi-Fi is switched on, scans. A port that fails to open is logged and start-up goes on. Called once
    // by the main window; returns before the port is open.
    void initCom(int portIndex);
    // Closes the port (end of the process, after the read timer has stopped).
    void closeCom();

    // Clears the receive record, stores `data` in channel 0's data-mode byte and writes the bytes in
    // pieces; 0 when all went out, -1 otherwise. Worker thread.
    int write(const char *buf, int len, bool data);
    // Reopens the port at `baud`; the open's result is ignored, as a closed port only makes the dialogues
    // time out. Worker thread.
    void changeBaud(int baud);
    int baud() const { return m_port.baud(); }
    bool isPortOpen() const { return m_port.isOpen(); }

    // Keeps the flags for a report and passes it on as wifiResponse. Any thread.
    void HandleWifiResponse(int cmd);
    // Closes the server link when it is up and opens it again to the host of data_moduleUrl. Worker thread.
    void resetIP();

    bool isWifiConnected() const { return m_bWifiConnected.load(); }
    bool isLinkUp() const { return m_bLinkUp.load(); }
    bool isScanning() const { return m_bScanning.load(); }
    void setLinkUp(bool up) { m_bLinkUp.store(up); }
    // Ids of the de-duplicated jobs queued or running.
    QList<int> pendingMessages() const;

signals:
    void PostMessage(int msg, int wparam, int lparam);
    void netCheckError();
    void wifiResponse(int cmd);
    // 1 after every scan job, 0 after the switch-off.
    void WLANSwitchChanged(int type);
    // The raw text of a scan reply.
    void wifiMsg(const QString &text);

public slots:
    void onThreadMessage(int msg, int wparam, int lparam);
    // The read timer's duty: what the port holds goes into the receive record, then through the parser.
    void onTimer();

private:
    // The start's first steps: the power cycle, then the port at the power-on speed.
    void openPort();
    void initModule();
    void scan();
    void logAccessPoints();
    void join();
    void reset();
    void switchOn();
    void switchOff();
    void checkStatus();
    void removePending(int msg);

    AtModulePort m_port;
    CCycleBuffer m_recvBuf;
    WifiReplyHooks m_hooks;
    std::atomic<bool> m_bWifiConnected{false};
    std::atomic<bool> m_bLinkUp{false};
    std::atomic<bool> m_bScanning{false};
    mutable QMutex m_pendingMutex;
    QList<int> m_pendingMsgs;
};

// The one worker, set by the composition root before its thread starts and cleared after it has ended.
extern WiFiThread *g_pWiFiThread;
// Serial port number the module's port opens (and reopens at a new speed) on.
extern std::atomic<int> g_wifiPortIndex;
