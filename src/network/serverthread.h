#pragma once

#include <QHostInfo>
#include <QObject>
#include <QString>

class QTcpSocket;

#include <cstdint>

// The online check: keeps g_netOK current by looking the cloud host up over the system's network. One good
// answer sets it; a failed or late look-up counts, and the third in a row clears it; with no usable interface
// it is cleared at once. The cloud client's own transport refuses while g_netOK is clear, and its jobs then
// go over the Wi-Fi module.
//
// It also holds the wired record upload (NET_UPLOAD), which nothing in the program posts: it connects to
// m_strServerIP:m_strServerPort and, connected, runs the module road's record upload; otherwise it hands the
// upload to the server hub (job 16). What the wired peer sends goes to the outstanding HTTP socket.
//
// Threads: the worker lives in a thread of its own with its 1 s timer; checks arrive as posted messages
// (ONLINE_CHECK, from the main window once and from the server hub's timer every 3 s). Its members (the wired
// socket included) are touched only in that thread; g_netOK is an atomic read anywhere.
class ServerThread : public QObject
{
    Q_OBJECT

public:
    static constexpr int NET_UPLOAD = 16;
    static constexpr int ONLINE_CHECK = 28;
    static constexpr int kCountTimerMs = 1000;
    static constexpr int kFailuresToGoOffline = 3;
    static constexpr int kConnectWaitMs = 2000;
    static constexpr int kReadPiece = 256;
    static constexpr int kRecvBufSize = 1024;

    explicit ServerThread(QObject *parent = nullptr);

    // The wired upload's peer; set by nothing in the program.
    QString m_strServerIP;
    QString m_strServerPort;
    // Created on the first wired upload, a child of this worker.
    QTcpSocket *m_pTcpSocket = nullptr;
    uint8_t m_bConnected = 0;
    char m_recvBuf[kRecvBufSize] = {};
    int32_t m_DataLen = 0;

    uint8_t m_bLookupPending = 0;
    int m_nLookupId = -1;
    // Failed or late look-ups in a row.
    int m_nLookupFailCount = 0;

signals:
    void PostMessage(int msg, int wparam, int lparam);

public slots:
    void onThreadMessage(int msg, int wparam, int lparam);
    void onLookupHost(const QHostInfo &host);
    void onAbortHostLookup();
    // The wired peer's bytes, to the outstanding HTTP socket.
    void readData();
    // The 1 s timer has no duty of its own.
    void onCountTimer();

private:
    void NetConnect(int recordId);
    void checkOnline();
    void countFailure();
};

// The process's online-check worker, set once by the composition root.
extern ServerThread *g_pServerThread;
