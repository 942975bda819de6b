// The composition root of the worker objects: where each worker is created, given its thread (and, where it
// polls, a timer thread) and started, and where the end of the process stops them again in reverse order.
// Workers are created once per process (only while their global pointer is empty) and survive every rebuild
// of the main window; a new window only connects to them (LUMOReader::initConnections) and reapplies the
// serial-port choice of the host and LIS links.
//
// Every worker thread deletes its worker when it finishes, and every timer thread its timer, so each object
// dies in the thread it lives in; the Wi-Fi worker and the cloud client, whose globals the Wi-Fi worker's jobs
// read up to their last step, are deleted by the end once those jobs have ended. A polling worker's timer thread is
// started after the worker's own thread and therefore ended before it: onTimer never runs on a worker that has gone.
//
// Database: a worker reaches the database only through SqlOperation, whose database() gives each thread a
// connection of its own; nothing here hands the user-interface thread's connection to a worker.

#include "lumoreader.h"

#include "boardlink/canobject.h"
#include "boardlink/workthreadobject.h"
#include "core/globals.h"
#include "engineering/portsettings.h"
#include "exportimport/exportthread.h"
#include "exportimport/importthread.h"
#include "hostlink/comobject.h"
#include "hostlink/comobject_h0.h"
#include "hostlink/shareduart.h"
#include "network/http_pemzo.h"
#include "network/netsleep.h"
#include "network/servercommunication.h"
#include "network/serverthread.h"
#include "network/updatethread.h"
#include "network/uploadthread.h"
#include "network/wifithread.h"
#include "peripherals/gpiohelpers.h"
#include "peripherals/innercodethread.h"
#include "peripherals/listhread.h"
#include "peripherals/scangunthread.h"
#include "platform/ueventseam.h"
#include "printing/printthread.h"
#include "testengine/ctestbase.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

constexpr int kLisPollMs = 200;
constexpr int kScanGunPollMs = 200;
constexpr int kInnerCodePollMs = 200;

// The threads of one worker: its own, and the timer thread of a polling worker (nullptr otherwise).
struct WorkerThreads
{
    QThread *worker = nullptr;
    QThread *timer = nullptr;
};

WorkerThreads g_boardLinkThreads;
WorkerThreads g_hostThreads;
WorkerThreads g_lisThreads;
WorkerThreads g_scanGunThreads;
WorkerThreads g_printThreads;
WorkerThreads g_innerCodeThreads;
WorkerThreads g_serialBoardThreads;
WorkerThreads g_exportThreads;
WorkerThreads g_wifiThreads;
WorkerThreads g_uploadThreads;
WorkerThreads g_updateThreads;
WorkerThreads g_serverThreads;
WorkerThreads g_importThreads;
// The kernel's side of the USB-stick watch's event pair off the instrument (-1 on it): held so the watch's
// end stays open.
int g_simulatedKernelFd = -1;

// A new thread without parent that deletes `object` when it finishes (unless `deletes` is false); `object` is
// moved to it and it is started with the inherited priority.
QThread *startThreadOf(QObject *object, const QString &name, bool deletes = true)
{
    auto *thread = new QThread;
    thread->setObjectName(name);
    object->moveToThread(thread);
    if (deletes)
        QObject::connect(thread, &QThread::finished, object, &QObject::deleteLater);
    thread->start();
    return thread;
}

// The worker's own thread: its queued slots run there.
template <typename Worker> void startWorkerThread(Worker *worker, const QString &name, WorkerThreads &threads)
{
    threads.worker = startThreadOf(worker, name);
}

// A polling timer in a timer thread of its own, connected directly, so onTimer runs beside the worker's
// thread (the worker guards what the two share).
template <typename Worker>
void startPollingTimer(Worker *worker, void (Worker::*onTimer)(), int periodMs, const QString &name,
                       WorkerThreads &threads)
{
    auto *timer = new QTimer;
    timer->setInterval(periodMs);
    QObject::connect(timer, &QTimer::timeout, worker, onTimer, Qt::DirectConnection);
    auto *thread = new QThread;
    // Started in the timer thread, so the timer is registered with that thread's event loop.
    QObject::connect(thread, &QThread::started, timer, QOverload<>::of(&QTimer::start));
    thread->setObjectName(name);
    timer->moveToThread(thread);
    QObject::connect(thread, &QThread::finished, timer, &QObject::deleteLater);
    thread->start();
    threads.timer = thread;
}

// Delivers this thread's posted events while it waits, so a worker waiting on a call handed to the
// user-interface thread can end.
void endThread(QThread *&thread)
{
    if (!thread)
        return;
    finishThread(thread);
    delete thread;
    thread = nullptr;
}

// Empties the worker's global pointer first: the events this thread delivers while it waits (a queued post
// to the worker, a late board reply that starts a module) and every later caller then find no worker, never
// one its thread is deleting as it ends. Then ends the polling, closes the worker's ports (the links keep
// them open for the life of the process and do not close them on destruction), and ends the worker's
// thread, which deletes the worker. A worker that never got a thread is deleted here.
template <typename Worker, typename ClosePorts>
void stopWorker(Worker *&global, WorkerThreads &threads, ClosePorts closePorts)
{
    Worker *const worker = std::exchange(global, nullptr);
    // A long job in the worker's thread (the host's program update) ends at its next look.
    if (threads.worker)
        threads.worker->requestInterruption();
    endThread(threads.timer);
    if (worker)
        closePorts(worker);
    if (threads.worker)
        endThread(threads.worker);
    else
        delete worker;
}

// The end of a worker whose own jobs reach it through its global: the global stays set while its thread ends
// (started with startThreadOf(..., false), so the thread does not delete it), then it is emptied and the
// worker deleted here, its thread having ended.
template <typename Worker, typename ClosePorts>
void stopWorkerAfterItsThread(Worker *&global, WorkerThreads &threads, ClosePorts closePorts)
{
    endThread(threads.timer);
    if (global)
        closePorts(global);
    if (threads.worker)
        finishThread(threads.worker);
    delete std::exchange(global, nullptr);
    delete std::exchange(threads.worker, nullptr);
}

// The board link's loop threads: its reader and its frame parser.
struct BoardLoopThreads
{
    QThread *reader = nullptr;
    QThread *parser = nullptr;
};

BoardLoopThreads g_boardLoopThreads;

// A thread that runs `loop` once started and deletes the loop's runner when it finishes.
QThread *startLoopThread(std::function<void()> loop, const QString &name)
{
    auto *runner = new WorkThreadObject(std::move(loop));
    auto *thread = new QThread;
    thread->setObjectName(name);
    runner->moveToThread(thread);
    QObject::connect(thread, &QThread::started, runner, &WorkThreadObject::startWorkThread);
    QObject::connect(thread, &QThread::finished, runner, &QObject::deleteLater);
    thread->start();
    return thread;
}

// The board link's reader and parser loops in threads of their own, then the link's thread with its count
// timer. The timer lives in the link's thread, not in a timer thread: the time-out supervision shares its
// bookkeeping with the commands and must not run beside them.
void startBoardLink(CanObject *link)
{
    g_boardLoopThreads.reader = startLoopThread([link] { link->readData(); }, QStringLiteral("can-reader"));
    g_boardLoopThreads.parser = startLoopThread([link] { link->tranceframe(); }, QStringLiteral("can-parser"));

    auto *thread = new QThread;
    thread->setObjectName(QStringLiteral("can-link"));
    auto *countTimer = new QTimer;
    countTimer->setInterval(CanObject::kCountTimerMs);
    QObject::connect(countTimer, &QTimer::timeout, link, &CanObject::onCountTimer);
    countTimer->moveToThread(thread);
    QObject::connect(thread, &QThread::started, countTimer, QOverload<>::of(&QTimer::start));
    QObject::connect(thread, &QThread::finished, countTimer, &QObject::deleteLater);
    link->moveToThread(thread);
    QObject::connect(thread, &QThread::finished, link, &QObject::deleteLater);
    thread->start();
    g_boardLinkThreads.worker = thread;
}

// The loops first: asked to stop and woken where they block, then ended while this thread's posted events
// are delivered, so a parser waiting while the user-interface thread takes a reply gets free. Only
// then the link's thread, whose count timer goes with it and which deletes the link: no command or
// time-out runs on a link whose loops are still filing frames, and none after it is gone. The link closes
// its descriptor when it is deleted.
void stopBoardLink()
{
    if (g_pCanObject)
        g_pCanObject->requestStop();
    endThread(g_boardLoopThreads.reader);
    endThread(g_boardLoopThreads.parser);
    stopWorker(g_pCanObject, g_boardLinkThreads, [](CanObject *) {});
}

// Host commands 3/1, 41 and 72/1 ask the board link for data; its replies come back as host-link messages.
void connectHostAndBoardLinks()
{
    if (!g_pCanObject)
        return;
    QObject::connect(g_pComObject, &ComObject::postBoardMessage, g_pCanObject, &CanObject::PostMessage);
    QObject::connect(g_pCanObject, &CanObject::postHostMessage, g_pComObject, &ComObject::PostMessage);
}

// The host's screenshot: the link's parsing thread asks and waits for screenshotDone, so the screen is
// grabbed later in the user-interface thread and the link told from there.
void requestScreenshot()
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            const bool saved = LUMOReader::saveScreenshot();
            if (g_pComObject)
                g_pComObject->screenshotDone(saved);
        },
        Qt::QueuedConnection);
}

void followLinkPortSettings()
{
    if (g_pComObject && g_pLisThread)
        followPortSettings(*g_pComObject, *g_pLisThread, g_DataEngine.data_lisPort, g_DataEngine.data_readerPort);
}

} // namespace

void LUMOReader::initComThread()
{
    // The judgement's database look-ups are process-wide, like the workers that deliver the scans.
    static bool lookupsInstalled = false;
    if (!lookupsInstalled) {
        CTestBase::installDatabaseLookups();
        lookupsInstalled = true;
    }

    // 1. The measurement-board link: its socket, reader and parser loops, and its thread with the 200 ms
    // count timer.
    if (!g_pCanObject) {
        g_pCanObject = CanObject::create();
        startBoardLink(g_pCanObject);
    }

    // 2. The host-PC link, its 100 ms poll in a timer thread; step 4 hands it its transport (serial port 7 at
    // 115200 baud or TCP by "PORTSET/READERPORT"). Host commands that need the board reach it through the
    // board link and come back the same way.
    if (!g_pComObject) {
        g_pComObject = new ComObject;
        connectHostAndBoardLinks();
        g_pComObject->setScreenshotHook(requestScreenshot);
        startWorkerThread(g_pComObject, QStringLiteral("host-link"), g_hostThreads);
        startPollingTimer(g_pComObject, &ComObject::onTimer, ComObject::kPollMs, QStringLiteral("host-poll"),
                          g_hostThreads);
    }

    // 3. The LIS link. Only port 7 takes part (A 0, B 7, M 7), set before its first initCom.
    if (!g_pLisThread) {
        g_lisPort1 = 7;
        g_lisSelectedPort = 7;
        g_lisPort2 = 0;
        g_pLisThread = new LisThread;
        startWorkerThread(g_pLisThread, QStringLiteral("lis"), g_lisThreads);
        startPollingTimer(g_pLisThread, &LisThread::onTimer, kLisPollMs, QStringLiteral("lis-timer"), g_lisThreads);
    }

    // 4. The host link's transport and port 7, which it shares with the LIS link, by the shared-port rule:
    // again for every window (a port still open from an earlier window is reopened, so a rebuild leaks
    // nothing) and whenever the port settings dialog changes a mode.
    followLinkPortSettings();
    PortSettings::setModesChangedHook(followLinkPortSettings);

    // 5. The export worker ExportThread (export to the USB stick): its own thread, no timer, no connection.
    if (!g_pExportThread) {
        g_pExportThread = new ExportThread;
        startWorkerThread(g_pExportThread, QStringLiteral("export"), g_exportThreads);
    }

    // 6. The barcode scanner on port 2; no message connection.
    if (!g_pScanGunThread) {
        g_pScanGunThread = new ScanGunThread;
        g_pScanGunThread->initCom();
        startWorkerThread(g_pScanGunThread, QStringLiteral("scangun"), g_scanGunThreads);
        startPollingTimer(g_pScanGunThread, &ScanGunThread::onTimer, kScanGunPollMs, QStringLiteral("scangun-timer"),
                          g_scanGunThreads);
    }

    // 7. The Wi-Fi worker. Its read timer polls from the start; the port stays closed (reads return at once)
    // until the board's first hardware reply runs initCom (dispatchHardware). The status bar reads the
    // worker's joined flag and the joined network's signal.
    if (!g_pWiFiThread) {
        g_pWiFiThread = new WiFiThread;
        setWifiLinkStateReader([] {
            WifiLinkState state;
            state.joined = g_pWiFiThread && g_pWiFiThread->isWifiConnected();
            std::lock_guard<std::mutex> guard(g_wifiInfoMutex);
            state.signal = g_curAp.rssi;
            return state;
        });
        g_wifiThreads.worker = startThreadOf(g_pWiFiThread, QStringLiteral("wifi"), false);
        startPollingTimer(g_pWiFiThread, &WiFiThread::onTimer, WiFiThread::kReadTimerMs, QStringLiteral("wifi-timer"),
                          g_wifiThreads);
    }

    // 8. The server and cloud hub: created here in the user-interface thread, where its 1 s timer and its
    // signals stay; its jobs run in the Wi-Fi worker's thread. Board replies that the server asked for
    // reach it queued.
    if (!g_pServerCommunication) {
        g_pServerCommunication = ServerCommunication::instance();
        if (g_pCanObject)
            QObject::connect(
                g_pCanObject, &CanObject::postServerMessage, g_pServerCommunication,
                [](int msg, int wparam, int lparam) { g_pServerCommunication->postThreadMessage(msg, wparam, lparam); },
                Qt::QueuedConnection);
    }

    // 9. The re-upload: started after the cloud client (14), whose object its poll reads.

    // 10. The online check ServerThread in its own thread with its 1 s timer; the first check at once, the
    // later ones from the hub's timer every 3 s.
    if (!g_pServerThread) {
        g_pServerThread = new ServerThread;
        QObject::connect(g_pServerThread, &ServerThread::PostMessage, g_pServerThread, &ServerThread::onThreadMessage,
                         Qt::QueuedConnection);
        auto *countTimer = new QTimer(g_pServerThread);
        countTimer->setInterval(ServerThread::kCountTimerMs);
        QObject::connect(countTimer, &QTimer::timeout, g_pServerThread, &ServerThread::onCountTimer);
        startWorkerThread(g_pServerThread, QStringLiteral("online-check"), g_serverThreads);
        // Started in the worker's thread, where the timer now lives.
        QMetaObject::invokeMethod(countTimer, QOverload<>::of(&QTimer::start), Qt::QueuedConnection);
        emit g_pServerThread->PostMessage(ServerThread::ONLINE_CHECK, 0, 0);
    }

    // 11. The printer on port 5: its set-up bytes (and g_printerCodePage) follow the display language.
    if (!g_pPrintThread) {
        g_pPrintThread = new PrintThread;
        g_pPrintThread->init_PrintSerial();
        startWorkerThread(g_pPrintThread, QStringLiteral("printer"), g_printThreads);
    }

    // 12.-13. The USB-stick worker importThread with its kernel event socket and 200 ms watch in a timer thread;
    // each new window connects to its two signals and asks it for the item import (message 5).
    if (!g_pImportThread) {
        g_pImportThread = new importThread(importThread::openEventSource(&g_simulatedKernelFd));
        QObject::connect(g_pImportThread, &importThread::PostMessage, g_pImportThread, &importThread::onThreadMessage);
        startWorkerThread(g_pImportThread, QStringLiteral("import"), g_importThreads);
        startPollingTimer(g_pImportThread, &importThread::onTimer, importThread::kWatchTimerMs,
                          QStringLiteral("import-watch"), g_importThreads);
    }
    connect(g_pImportThread, &importThread::hasUsbDevice, this, &LUMOReader::on_hasUDisk);
    connect(g_pImportThread, &importThread::importDone, this, &LUMOReader::onImportDone);
    connect(g_pImportThread, &importThread::errorMsg, this, &LUMOReader::onPreShowReport);
    // Posted once the window is built: the item screens connect to the worker's announcements only then.
    QMetaObject::invokeMethod(
        this,
        [] {
            if (g_pImportThread)
                g_pImportThread->postThreadMessage(importThread::CMD_IMPORT_ITEM);
        },
        Qt::QueuedConnection);

    // 14. The cloud client http_pemzo in its own thread with its 1 s timer.
    if (!g_http_pemzo)
        http_pemzo::creatThread();
    // The re-upload uploadThread: its 20 s poll in a timer thread of its own; its own thread runs nothing. Its
    // thread's start hands it the cloud client's pointer, written just before.
    if (!g_pUploadThread) {
        g_pUploadThread = new uploadThread;
        startWorkerThread(g_pUploadThread, QStringLiteral("reupload"), g_uploadThreads);
        startPollingTimer(g_pUploadThread, &uploadThread::onTimer, uploadThread::kTimerMs,
                          QStringLiteral("reupload-timer"), g_uploadThreads);
    }

    // 15. The USB software update worker updateThread in its own thread; the update page reaches it queued.
    if (!g_pUpdateThread) {
        g_pUpdateThread = new updateThread;
        startWorkerThread(g_pUpdateThread, QStringLiteral("usb-update"), g_updateThreads);
    }

    // 16. The serial-attached measurement board on port 8, its 100 ms poll in a timer thread. Opening logs
    // its outcome; the link runs (and reads nothing) with the port closed.
    if (!g_pComObject_H0) {
        g_pComObject_H0 = new ComObject_H0;
        g_pComObject_H0->initCom();
        startWorkerThread(g_pComObject_H0, QStringLiteral("h0-link"), g_serialBoardThreads);
        startPollingTimer(g_pComObject_H0, &ComObject_H0::onTimer, ComObject_H0::kPollMs, QStringLiteral("h0-timer"),
                          g_serialBoardThreads);
    }
}

InnerCodeThread *LUMOReader::createInnerCodeThread(bool startReader)
{
    if (g_pInnerCodeThread)
        return g_pInnerCodeThread;
    g_pInnerCodeThread = new InnerCodeThread;
    if (startReader) {
        gpio_write(kInnerCodeGpioPin, 1); // reader power
        g_pInnerCodeThread->initCom();
        startWorkerThread(g_pInnerCodeThread, QStringLiteral("innercode"), g_innerCodeThreads);
        startPollingTimer(g_pInnerCodeThread, &InnerCodeThread::onTimer, kInnerCodePollMs,
                          QStringLiteral("innercode-timer"), g_innerCodeThreads);
    }
    return g_pInnerCodeThread;
}

void LUMOReader::shutdownComThreads()
{
    // A reader waiting for its next text would hold the end for the rest of its pass wait (the scanner's 3 s).
    if (g_pScanGunThread)
        g_pScanGunThread->stopWaiting();
    if (g_pInnerCodeThread)
        g_pInnerCodeThread->stopWaiting();
    // The scanner and the code reader close their ports when they are deleted.
    const auto closesItself = [](QObject *) {};
    stopWorker(g_pComObject_H0, g_serialBoardThreads, [](ComObject_H0 *link) { link->closeCom(); });
    stopWorker(g_pInnerCodeThread, g_innerCodeThreads, closesItself);
    // A USB update under way ends its run first: nothing in it waits for another worker.
    stopWorker(g_pUpdateThread, g_updateThreads, [](updateThread *) {});
    // The re-upload's poll posts to the cloud worker: it ends before that worker goes.
    endThread(g_uploadThreads.timer);
    // The cloud client's thread ends here; the client stays reachable through g_http_pemzo until the Wi-Fi
    // worker's jobs, which use it, have ended too.
    http_pemzo::endThread();
    stopWorker(g_pPrintThread, g_printThreads, [](PrintThread *printer) { printer->closePort(); });
    stopWorker(g_pServerThread, g_serverThreads, closesItself);
    stopWorker(g_pUploadThread, g_uploadThreads, closesItself);
    // A Wi-Fi job may be in the middle of a dialogue that lasts seconds; without waits every dialogue ends
    // at once in its time-out, so the worker's thread ends promptly.
    setWifiLinkStateReader(nullptr);
    {
        const network::ScopedSleepScale noWaits(0.0);
        stopWorkerAfterItsThread(g_pWiFiThread, g_wifiThreads, [](WiFiThread *wifi) { wifi->closeCom(); });
    }
    http_pemzo::release();
    stopWorker(g_pScanGunThread, g_scanGunThreads, closesItself);
    stopWorker(g_pExportThread, g_exportThreads, closesItself);
    // The watch's timer thread ends first; the worker closes its event descriptor when deleted.
    stopWorker(g_pImportThread, g_importThreads, closesItself);
    platform::closeUeventSocket(g_simulatedKernelFd);
    g_simulatedKernelFd = -1;
    stopWorker(g_pLisThread, g_lisThreads, [](LisThread *lis) { lis->closeCom(); });
    stopWorker(g_pComObject, g_hostThreads, [](ComObject *host) { host->closeCom(); });
    // The board link last, as it was made first: the host link sends to it until it has stopped.
    stopBoardLink();
}
