#pragma once

#include "atmoduleport.h"
#include "commonatcmd.h"

#include "boardlink/iinp.h"

#include <QByteArray>
#include <QObject>

#include <atomic>
#include <functional>
#include <vector>

// Module types of "INIT/4GMODE".
enum CellModuleType
{
    kCellGprs = 0,    // serial-to-TCP GPRS module, channel 2, 115200 baud
    kCell4GDtu = 1,   // serial-to-TCP 4G module, channel 2, 460800 baud
    kCellQuectel = 2, // Quectel 4G module, channel 3, 921600 baud
};

// Job 27 of the cellular worker: a module sub-command in wparam.
constexpr int kCellModuleCommand = 27;

// The Quectel module is in transparent data mode (its "CONNECT" set it).
extern std::atomic<uint8_t> g_quectelTransparent;
// The last signal value a reply gave.
extern std::atomic<uint8_t> g_cellSignal;

// The worker of a cellular module on serial port index 3: the start-up of the configured module type (and
// the rotation to the next type when none answers), the module sub-commands of job 27, and the read
// timer's duty that routes what arrives: server frames to the hub's reply handler, HTTP text to the
// module-socket HTTP client, everything else through the reply parser of the module type. Jobs it does not
// handle go to the server hub in this worker's thread.
//
// Threads: the object lives in a worker thread of its own, where every job runs; onTimer runs in a timer
// thread beside the jobs. The AT channel's state is the hand-over between the two.
class GPRSThread : public QObject
{
    Q_OBJECT

public:
    static constexpr int kReadTimerMs = 20;
    static constexpr int kPortIndex = 3;
    static constexpr int kNoDataTickLimit = 119;
    // Marks the re-initialisation job that the rotation posts, so a full turn without a module ends it.
    static constexpr int kRotationJob = 1;

    GPRSThread();
    ~GPRSThread() override;
    GPRSThread(const GPRSThread &) = delete;
    GPRSThread &operator=(const GPRSThread &) = delete;

    // Queues a job to the worker's thread. Any thread.
    void postThreadMessage(int msg, int wparam, int lparam);

    // Clears the receive record, stores `data` in channel 2's data-mode byte and writes the bytes; 0 when
    // all went out, -1 (logged "gprs write: ") otherwise.
    int write(const char *buf, int len, bool data);
    // Reopens port index 3 at `baud`.
    void changeBaud(int baud);
    int baud() const { return m_port.baud(); }
    bool isPortOpen() const { return m_port.isOpen(); }

    // Start-up of the configured module type, the port opened at that type's speed when it is closed; true on
    // success. Worker thread.
    bool GPRSInit();
    // Switches to the next module type (2, 1, 0, 2 ...), saves it (setting and g_DataEngine.data_4GMode) and
    // posts the re-initialisation.
    void ChangeGPRSMode();
    // 0 connected, 1 command time-out, 2 error or not connected in time (or the server address refused).
    int OpenSocket_QUECTEL(int standby);
    bool SetUARTBaud_4G();
    bool save_setparam_4G();
    bool ExitTransmitMode();
    bool bCheckATResponse();
    // Whether the last full turn through the module types found none (until the next outside
    // re-initialisation).
    bool rotationStopped() const { return m_rotationStopped.load(); }

    // One pass of the reply parsers over the cellular receive record (its lock not held). Any thread.
    // password: the command password, whose in-band answers begin with it and '#'. serverData: the data
    // of a connection-0 "+QIURC" report (connection 1's goes to HttpSocket::recvData).
    static void parseDtuReplies(UartRevATStruct &record, int moduleType, const QByteArray &password);
    static void parseQuectelReplies(UartRevATStruct &record, const std::function<void(const QByteArray &)> &serverData);

    // The command password and the standby server (settings with defaults).
    static QByteArray commandPassword();
    static QByteArray standbyHost();
    static QByteArray standbyPort();

signals:
    void PostMessage(int msg, int wparam, int lparam);
    void netCheckError();
    void resetNetConnetTime();
    void sendConnectTime(int time);

public slots:
    void onThreadMessage(int msg, int wparam, int lparam);
    void onTimer();

private:
    void openPort(int type);
    void reinitialise(bool fromRotation);
    void quectelCommand(int wparam, int lparam);
    void dtuCommand(int wparam, int lparam);
    bool initQuectel();
    bool initDtu(int type);
    bool enterDtuCommandMode4G();
    void queryDtu();
    // False when the SOCKA setter timed out (or the server address was refused).
    bool writeDtuParameters(int type);
    bool saveDtu(int type);
    // AT+Z (4G) or AT+S (GPRS): the module saves its parameters and restarts; on OK waits for the restart.
    bool saveAndRestart(int type);
    // "AT+NAME" in-band behind the password while the module is in data mode, else as a command line on
    // channel 2 (query form when `queryForm`).
    int32_t dtuQuery(int type, const char *name, const QByteArray &inBandText, bool queryForm, int pollMs);
    void leaveDtuCommandMode();
    void handleFrames(const QByteArray &bytes);
    void countQuietTick();

    AtModulePort m_port;
    QByteArray m_password; // read by the read timer's thread; set before the timer starts
    IINP m_iinp;
    std::vector<int32_t> m_frameWords;
    int m_noDataTicks = 0;
    int m_failedStarts = 0;
    std::atomic<bool> m_rotationStopped{false};
    // The module type ("INIT/4GMODE"), kept here so the read timer never reads the settings: set at
    // construction, by GPRSInit and by ChangeGPRSMode; read by the jobs and the read timer.
    std::atomic<int> m_type;
};

// The one worker, set by whoever creates it (the main window does not).
extern GPRSThread *g_pGPRSThread;
