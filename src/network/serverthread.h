#pragma once

#include <QHostInfo>
#include <QObject>

#include <cstdint>

// The online check: keeps g_netOK current by looking the cloud host up over the system's network. One good
// answer sets it; a failed or late look-up counts, and the third in a row clears it; with no usable interface
// it is cleared at once. The cloud client's own transport refuses while g_netOK is clear, and its jobs then
// go over the Wi-Fi module.
//
// Threads: the worker lives in a thread of its own with its 1 s timer; checks arrive as posted messages
// (ONLINE_CHECK, from the main window once and from the server hub's timer every 3 s). Its members are
// touched only in that thread; g_netOK is an atomic read anywhere.
class ServerThread : public QObject
{
    Q_OBJECT

public:
    static constexpr int ONLINE_CHECK = 28;
    static constexpr int kCountTimerMs = 1000;
    static constexpr int kFailuresToGoOffline = 3;

    explicit ServerThread(QObject *parent = nullptr);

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
    // The 1 s timer has no duty of its own.
    void onCountTimer();

private:
    void checkOnline();
    void countFailure();
};

// The process's online-check worker, set once by the composition root.
extern ServerThread *g_pServerThread;
