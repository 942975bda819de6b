#include "serverthread.h"

#include "http_pemzo.h"

#include "core/globals.h"
#include "platform/networkprobe.h"

#include <QDebug>

ServerThread *g_pServerThread = nullptr;

ServerThread::ServerThread(QObject *parent) : QObject(parent) {}

void ServerThread::onThreadMessage(int msg, int wparam, int lparam)
{
    Q_UNUSED(wparam)
    Q_UNUSED(lparam)
    if (msg == ONLINE_CHECK)
        checkOnline();
}

void ServerThread::checkOnline()
{
    if (!http_pemzo::isNetworkInterfaceUp()) {
        g_netOK.store(0);
        return;
    }
    // A look-up still unanswered at the next check (a guard longer than the check rhythm) failed.
    onAbortHostLookup();
    cloudapi::startCloudHostLookUp(this);
}

void ServerThread::onLookupHost(const QHostInfo &host)
{
    if (!m_bLookupPending || host.lookupId() != m_nLookupId)
        return;
    m_bLookupPending = 0;
    if (host.error() != QHostInfo::NoError) {
        qWarning().noquote() << "Lookup failed:" << host.errorString();
        countFailure();
        return;
    }
    m_nLookupFailCount = 0;
    g_netOK.store(1);
}

void ServerThread::onAbortHostLookup()
{
    if (!m_bLookupPending)
        return;
    qWarning() << "online check: look-up" << m_nLookupId << "not answered in time";
    platform::NetworkProbe::abortLookUp(m_nLookupId);
    countFailure();
    m_bLookupPending = 0;
}

void ServerThread::onCountTimer() {}

void ServerThread::countFailure()
{
    if (m_nLookupFailCount + 1 >= kFailuresToGoOffline) {
        m_nLookupFailCount = 0;
        g_netOK.store(0);
    } else {
        ++m_nLookupFailCount;
    }
}
