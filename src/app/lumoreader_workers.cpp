// The composition root of the worker objects: where each worker is created, given its thread (and, where it
// polls, a timer thread) and started, and where the end of the process stops them again in reverse order.
// Workers are created once per process (only while their global pointer is empty) and survive every rebuild
// of the main window; a new window only connects to them (LUMOReader::initConnections) and reapplies the
// serial-port choice of the host and LIS links.
//
// Every worker thread deletes its worker when it finishes, and every timer thread its timer, so each object
// dies in the thread it lives in. A polling worker's timer thread is started after the worker's own thread
// and therefore ended before it: onTimer never runs on a worker that has gone.
//
// Database: a worker reaches the database only through SqlOperation, whose database() gives each thread a
// connection of its own; nothing here hands the user-interface thread's connection to a worker.

#include "lumoreader.h"

#include "core/globals.h"
#include "links/canobject.h"
#include "links/gpiohelpers.h"
#include "links/innercodethread.h"
#include "links/listhread.h"
#include "links/printthread.h"
#include "links/scangunthread.h"
#include "network/netsleep.h"
#include "network/wifithread.h"

#include <QDebug>
#include <QThread>
#include <QTimer>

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

WorkerThreads g_lisThreads;
WorkerThreads g_scanGunThreads;
WorkerThreads g_printThreads;
WorkerThreads g_innerCodeThreads;
WorkerThreads g_wifiThreads;

// A new thread without parent that deletes `object` when it finishes; `object` is moved to it and it is
// started with the inherited priority.
QThread *startThreadOf(QObject *object, const QString &name)
{
    auto *thread = new QThread;
    thread->setObjectName(name);
    object->moveToThread(thread);
    QObject::connect(thread, &QThread::finished, object, &QObject::deleteLater);
    thread->start();
    return thread;
}

// The worker's own thread: its queued and blocking-queued slots run there.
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

void endThread(QThread *&thread)
{
    if (!thread)
        return;
    thread->quit();
    thread->wait();
    delete thread;
    thread = nullptr;
}

// Ends the polling first, then closes the worker's ports (the links keep them open for the life of the
// process and do not close them on destruction), then ends the worker's thread, which deletes the worker. A
// worker that never got a thread is deleted here.
template <typename Worker, typename ClosePorts>
void stopWorker(Worker *&worker, WorkerThreads &threads, ClosePorts closePorts)
{
    endThread(threads.timer);
    if (worker)
        closePorts(worker);
    if (threads.worker)
        endThread(threads.worker);
    else
        delete worker;
    worker = nullptr;
}

} // namespace

void LUMOReader::initComThread()
{
    // 1. The measurement-board link: its socket, reader and parser loops, 200 ms timer and link thread
    // (CanObject::create and CanObject::start).
    if (!g_pCanObject)
        CanObject::create();

    // 2. The host-PC link ComObject (serial port 7 at 115200 baud or TCP, 100 ms polling timer thread, port
    // selection A 0, B 7, M 7) joins here with its own issue.

    // 3. The LIS link. Only port 7 takes part (A 0, B 7, M 7), set before its first initCom.
    if (!g_pLisThread) {
        g_lisPort1 = 7;
        g_lisSelectedPort = 7;
        g_lisPort2 = 0;
        g_pLisThread = new LisThread;
        startWorkerThread(g_pLisThread, QStringLiteral("lis"), g_lisThreads);
        startPollingTimer(g_pLisThread, &LisThread::onTimer, kLisPollMs, QStringLiteral("lis-timer"), g_lisThreads);
    }

    // 4. The serial ports of the host and LIS links, again for every window. A port that is still open from
    // an earlier window is closed by serial_open before it is opened again, so a rebuild leaks nothing.
    if (g_DataEngine.data_lisPort == kLisPortSerial) {
        // The host link's closeCom comes first here once the host link exists.
        g_pLisThread->initCom();
    }
    // Otherwise, with "PORTSET/READERPORT" 1, the host link's initCom opens port 7 here (host link issue).

    // 5. ExportThread (export to the USB stick) joins here with its own issue.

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
        startWorkerThread(g_pWiFiThread, QStringLiteral("wifi"), g_wifiThreads);
        startPollingTimer(g_pWiFiThread, &WiFiThread::onTimer, WiFiThread::kReadTimerMs, QStringLiteral("wifi-timer"),
                          g_wifiThreads);
    }

    // 8.-10. The ServerCommunication singleton (user-interface thread), the periodic re-upload uploadThread
    // and the network check ServerThread join here with their issues.

    // 11. The printer on port 5: its set-up bytes (and g_printerCodePage) follow the display language.
    if (!g_pPrintThread) {
        g_pPrintThread = new PrintThread;
        g_pPrintThread->init_PrintSerial();
        startWorkerThread(g_pPrintThread, QStringLiteral("printer"), g_printThreads);
    }

    // 12.-13. The USB-stick worker importThread with its kernel event socket, and its two connections to each
    // new window plus its start-up check (message 5), join here with the import issue.

    // 14.-16. The cloud client http_pemzo, the USB software update updateThread and the second board variant
    // ComObject_H0 (serial port 8, 100 ms polling timer thread) join here with their issues.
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
    // The scanner and the code reader close their ports when they are deleted.
    const auto closesItself = [](QObject *) {};
    stopWorker(g_pInnerCodeThread, g_innerCodeThreads, closesItself);
    stopWorker(g_pPrintThread, g_printThreads, [](PrintThread *printer) {
        if (printer->isPortOpen())
            serial_close(printer->printerPort());
    });
    // A Wi-Fi job may be in the middle of a dialogue that lasts seconds; without waits every dialogue ends
    // at once in its time-out, so the worker's thread ends promptly.
    setWifiLinkStateReader(nullptr);
    {
        const network::ScopedSleepScale noWaits(0.0);
        stopWorker(g_pWiFiThread, g_wifiThreads, [](WiFiThread *wifi) { wifi->closeCom(); });
    }
    stopWorker(g_pScanGunThread, g_scanGunThreads, closesItself);
    stopWorker(g_pLisThread, g_lisThreads, [](LisThread *lis) { lis->closeCom(); });
    if (g_pCanObject) {
        g_pCanObject->stop();
        delete g_pCanObject;
        g_pCanObject = nullptr;
    }
}
