#pragma once

#include "network/wificmd.h"
#include "network/wifithread.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

#include <cstring>
#include <initializer_list>
#include <mutex>

namespace readertest {

// Runs a module `worker` (Wi-Fi or cellular) in a thread of its own and its read timer in another, as the
// program does. The threads end (and delete the worker and the timer) when they are quit.
template <typename Worker> void startWifiWorkerThreads(Worker *worker, QThread *&workerThread, QThread *&timerThread)
{
    workerThread = new QThread;
    worker->moveToThread(workerThread);
    QObject::connect(workerThread, &QThread::finished, worker, &QObject::deleteLater);
    workerThread->start();

    auto *timer = new QTimer;
    timer->setInterval(Worker::kReadTimerMs);
    QObject::connect(timer, &QTimer::timeout, worker, &Worker::onTimer, Qt::DirectConnection);
    timerThread = new QThread;
    QObject::connect(timerThread, &QThread::started, timer, QOverload<>::of(&QTimer::start));
    timer->moveToThread(timerThread);
    QObject::connect(timerThread, &QThread::finished, timer, &QObject::deleteLater);
    timerThread->start();
}

// Quits the threads startWifiWorkerThreads made (the read timer's first) and deletes them; false when one
// did not end within deadlineMs.
inline bool stopWifiWorkerThreads(QThread *&workerThread, QThread *&timerThread, int deadlineMs)
{
    bool ended = true;
    for (QThread **thread : {&timerThread, &workerThread}) {
        if (!*thread)
            continue;
        (*thread)->quit();
        ended = (*thread)->wait(deadlineMs) && ended;
        delete *thread;
        *thread = nullptr;
    }
    return ended;
}

// A module's power and enable GPIO files under a test root (`rootFile` maps "/sys/..." into it), so the
// power cycle and the switch jobs write files instead of logging their absence. The default pins are the
// Wi-Fi module's.
template <typename RootFile> void createWifiGpioFiles(RootFile rootFile, std::initializer_list<int> pins = {27, 44})
{
    for (int pin : pins) {
        const QString folder = rootFile(QStringLiteral("/sys/class/gpio/gpio%1").arg(pin));
        QDir().mkpath(folder);
        QFile(folder + QStringLiteral("/value")).open(QIODevice::WriteOnly);
        QFile(folder + QStringLiteral("/direction")).open(QIODevice::WriteOnly);
    }
}

// The network the next join job joins.
inline void setJoinConfig(const QByteArray &ssid, const QByteArray &password)
{
    std::lock_guard<std::mutex> guard(g_espConnectConfigMutex);
    g_espConnectConfig = ESPCONNECTCONFIG();
    std::memcpy(g_espConnectConfig.ssid, ssid.constData(), size_t(ssid.size()));
    g_espConnectConfig.ssidlength = uint8_t(ssid.size());
    std::memcpy(g_espConnectConfig.password, password.constData(), size_t(password.size()));
    g_espConnectConfig.pwlength = uint8_t(password.size());
}

} // namespace readertest
