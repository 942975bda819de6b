#pragma once

#include "core/testrecord.h"
#include "peripherals/serialtransport.h"
#include "peripherals/tcptransport.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <utility>

// Message of postThreadMessage: send one test to the LIS; wparam says which records.
constexpr int CMD_LIS_UPLOAD = 25;
constexpr int kLisSourceCurrentTest = 0; // the current card's row of g_CurRecordInfo (the test just stored)
constexpr int kLisSourceUploadRows = 1;  // g_DataEngine.data_SaveRecordInfo (a stored record loaded there)

// Values of "INIT/LisPort" (mirror g_DataEngine.data_lisPort).
constexpr int32_t kLisPortNotConfigured = -1;
constexpr int32_t kLisPortNetwork = 0;
constexpr int32_t kLisPortSerial = 1;

constexpr int kLisBaud = 9600;
// How long a connect (and a sent line's hand-over to the network) may take by default.
constexpr int kLisNetTimeoutMs = 2000;

// Outcome texts of a batch upload (uploadDone).
inline constexpr char kLisUploadDoneText[] = "上传完成";
inline constexpr char kLisUploadErrorText[] = "上传出错";

// Serial port numbers of the link. The first record opens g_lisPort1 unless g_lisSelectedPort names
// g_lisPort2; the second opens g_lisPort2 unless g_lisSelectedPort names g_lisPort1. They start as the
// main window sets them (7, 7, 0: only port 7, "/dev/ttymxc6", the UART it shares with the host link) and are
// set, if at all, before the first initCom.
extern int32_t g_lisPort1;
extern int32_t g_lisSelectedPort;
extern int32_t g_lisPort2;

// The link to the laboratory information system: owns its serial transports, its TCP transport (which
// keeps the LIS address), and sends one line per test (peripherals/lisresultline.h) over the serial port or TCP,
// as "INIT/LisPort" says. Whatever the LIS sends back is read and thrown away.
//
// Threads: built in the user-interface thread, then moved to a thread of its own, where every upload, batch
// and network operation runs; the socket is created and used only there. The blocking calls
// (postThreadMessage, netConnect, netDisconnect) return once the worker is done, so the records handed over
// before a post are not touched meanwhile; called from the worker's own thread they run at once, and while
// the worker's thread is not running they fail. onTimer runs in a timer thread of its own (direct connection)
// and reads the serial ports beside the worker's writes; initCom, closeCom and setServerAddr run in the
// caller's thread. The transports keep a port from being closed under a read or write and guard the address.
class LisThread : public QObject
{
    Q_OBJECT

public:
    // Reads the LIS address from "LIS/IP" and "LIS/PORT".
    LisThread();
    ~LisThread() override;
    LisThread(const LisThread &) = delete;
    LisThread &operator=(const LisThread &) = delete;

    // Opens the records that take part at kLisBaud. True when the last open attempted succeeded; false when
    // it failed or no record takes part.
    bool initCom();
    void closeCom();

    // Stores the LIS address for the next connect; a connection that is up is closed (blocking), not
    // reopened.
    void setServerAddr(const QString &addr, int port);
    std::pair<QString, int> serverAddr() const;
    bool isConnected() const { return m_bConnected.load(); }

    // Runs message `msg` in the worker's thread and returns once it is done: for CMD_LIS_UPLOAD, whether the
    // whole line was sent (a failure is logged; the system shows it to no one).
    bool postThreadMessage(int msg, int wparam, int lparam = 0);
    // Connects to the LIS in the worker's thread, waiting at most the net time-out; whether it came up.
    bool netConnect(const QString &addr, int port);
    void netDisconnect();

    // Builds the line of the test that `source` names and sends it; true when every byte went out. The current
    // test (source 0) is the current card's row (g_DataEngine.data_CurMulCardTest) and is not sent while held
    // back (byte 1 of its head record's RecordEx is 1); any other source sends the data engine's upload rows.
    // The records are copied under the data engine's current-test lock and the line is built from the copy:
    // the shared records are never written here. Runs in the worker's thread.
    bool UploadRecordLis(int source);

    // Sends len bytes by "INIT/LisPort": serial gives the count of the last port write (-1 while the port is
    // closed); network connects first when there is no connection, then gives the count handed to the network
    // in time (0 when there is no connection); not configured sends nothing and gives 0. Network use only in
    // the worker's thread.
    int write(const char *data, int len);

    // The connect and send limit; tests shorten it.
    void setNetTimeoutMs(int ms) { m_net.setTimeoutMs(ms); }
    int netTimeoutMs() const { return m_net.timeoutMs(); }

signals:
    // Batch upload: progress in percent, the end of the batch, and its outcome text (kLisUploadDoneText when
    // every test went out, kLisUploadErrorText when one failed).
    void changeValue(int value);
    void closeDialog();
    void uploadDone(QString text);

public slots:
    bool onThreadMessage(int cmd, int param1, int param2);
    // Reads and drops what the LIS sent on the serial ports (serial mode only).
    void onTimer();
    bool onNetConnect(const QString &addr, int port);
    void onNetDisconnect();
    void onSocketDisconnected();
    // What the LIS sends over TCP; its replies are not used.
    void readDataNet(const QByteArray &bytes);
    // Sends the tests whose ids are the map's values, in key order; an id equal to the one before it is sent
    // once. The first test that cannot be read or sent (also an id that selects no rows) ends the batch.
    void onExportRecord(QMap<int, int> map);

private:
    bool sendTest(TestRecordStruct (&records)[kResultsPerCard]);
    bool loadTest(int recordId, TestRecordStruct (&records)[kResultsPerCard]);
    int writeSerial(const char *data, int len);
    int writeNet(const char *data, int len);
    bool inWorkerThread() const;
    // Runs `work` in the worker's thread and waits for it; `failed` when the worker's thread is not running.
    template <typename Work> auto callInWorker(Work work, decltype(work()) failed);

    // Their port numbers are taken from g_lisPort1 and g_lisPort2 when they open.
    SerialTransport m_com1{0, kLisBaud, this};
    SerialTransport m_com2{0, kLisBaud, this};
    TcpTransport m_net{this};
    std::atomic<bool> m_bConnected{false};
};

// The one LIS link, created by the main window's worker set-up before any other thread uses it.
extern LisThread *g_pLisThread;
