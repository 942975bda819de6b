#pragma once

#include "core/globals.h"
#include "database/sqloperation.h"
#include "network/servercommunication.h"

#include <QMutexLocker>
#include <QSemaphore>
#include <QString>
#include <QStringList>
#include <QThread>

#include <cstdint>

#include <functional>

// Upload marks, and the conditions under which no cloud upload may start (signed out, an upload slot taken, a cloud job
// busy), one name each for a test's _data table, and another thread holding the upload mutex. Header only; for tests
// that link the network library.
namespace readertest {

inline QStringList uploadGateNames()
{
    return {QStringLiteral("signed out"), QStringLiteral("record slot"), QStringLiteral("verification slot"),
            QStringLiteral("item list"),  QStringLiteral("sign-in"),     QStringLiteral("site"),
            QStringLiteral("version")};
}

// Closes the gate named `gate` (one of uploadGateNames).
inline void closeUploadGate(const QString &gate, ServerCommunication &hub)
{
    CDataEngine &e = g_DataEngine;
    if (gate == QLatin1String("signed out"))
        e.data_loginSuccess = 0;
    else if (gate == QLatin1String("record slot"))
        e.data_RecordID.store(55);
    else if (gate == QLatin1String("verification slot"))
        e.data_RecordID_qc.store(56);
    else if (gate == QLatin1String("item list"))
        hub.m_bItemListBusy.store(true);
    else if (gate == QLatin1String("sign-in"))
        hub.m_bSigninBusy.store(true);
    else if (gate == QLatin1String("site"))
        hub.m_bSiteInfoBusy.store(true);
    else
        hub.m_bVersionBusy.store(true);
}

// Runs `attempt` in this thread while another thread holds g_uploadMutex; false when that thread did not get
// the mutex or did not end within `deadlineMs`.
inline bool whileUploadMutexHeldElsewhere(const std::function<void()> &attempt, int deadlineMs)
{
    QSemaphore locked;
    QSemaphore done;
    QThread *holder = QThread::create([&] {
        QMutexLocker guard(&g_DataEngine.g_uploadMutex);
        locked.release();
        done.acquire();
    });
    holder->start();
    const bool held = locked.tryAcquire(1, deadlineMs);
    if (held)
        attempt();
    done.release();
    const bool ended = holder->wait(deadlineMs);
    if (ended)
        delete holder;
    return held && ended;
}

// The Uploaded column of record `id` in `table` (TestRecord or QCRecord2); -100 when it cannot be read.
inline int uploadedMark(const char *table, int64_t id)
{
    int value = -100;
    const QString statement = QStringLiteral("select Uploaded from %1 where id=?").arg(QLatin1String(table));
    if (!SqlOperation::selectRecrodState(statement, {qlonglong(id)}, value))
        return -100;
    return value;
}

} // namespace readertest
