// The composition root of the worker objects: where each worker is created, given its thread and started,
// and where the end of the process stops them again in reverse order. Workers are created once per
// process (only while their global pointer is empty) and survive every rebuild of the main window; a new
// window only connects to them (LUMOReader::initConnections).
//
// Created so far: the board link and the printer. The other workers (host link, LIS link, export, scanner,
// Wi-Fi, server and cloud workers, import, update, second board) join here in the order of their creation.

#include "lumoreader.h"

#include "links/canobject.h"
#include "links/printthread.h"

#include <QDebug>
#include <QThread>

namespace {

// The printer worker's thread; the worker itself is g_pPrintThread.
QThread *g_pPrintWorkerThread = nullptr;

} // namespace

void LUMOReader::initComThread()
{
    // The board link runs its own reader, parser and link threads (CanObject::start).
    if (!g_pCanObject)
        CanObject::create();

    if (!g_pPrintThread) {
        g_pPrintThread = new PrintThread;
        g_pPrintThread->init_PrintSerial();
        g_pPrintWorkerThread = new QThread;
        g_pPrintWorkerThread->setObjectName(QStringLiteral("printer"));
        g_pPrintThread->moveToThread(g_pPrintWorkerThread);
        g_pPrintWorkerThread->start();
    }
}

void LUMOReader::shutdownComThreads()
{
    if (g_pPrintWorkerThread) {
        g_pPrintWorkerThread->quit();
        g_pPrintWorkerThread->wait();
        delete g_pPrintThread; // its thread has ended: nothing runs in it any more
        g_pPrintThread = nullptr;
        delete g_pPrintWorkerThread;
        g_pPrintWorkerThread = nullptr;
    }
    if (g_pCanObject) {
        g_pCanObject->stop();
        delete g_pCanObject;
        g_pCanObject = nullptr;
    }
}
