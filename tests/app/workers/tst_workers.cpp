#include "ptypeer.h"
#include "threadspy.h"
#include "widgettest.h"

#include "app/lumoreader.h"
#include "board-sim/boardsim.h"
#include "board-sim/boardsimserver.h"
#include "boardlink/canobject.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "customerscreens/pemzopageids.h"
#include "database/sqloperation.h"
#include "engineering/portsettings.h"
#include "exportimport/exportthread.h"
#include "exportimport/importthread.h"
#include "hostframes.h"
#include "hostlink/comobject.h"
#include "hostlink/comobject_h0.h"
#include "logcapture.h"
#include "network/http_pemzo.h"
#include "network/netupdate.h"
#include "network/servercommunication.h"
#include "network/serverthread.h"
#include "network/updatethread.h"
#include "network/uploadthread.h"
#include "network/wifithread.h"
#include "peripherals/innercodethread.h"
#include "peripherals/listhread.h"
#include "peripherals/scangunthread.h"
#include "platform/serialportmap.h"
#include "platform/threadhandover.h"
#include "printing/printthread.h"
#include "widgets/ktcheckbox.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

namespace {

constexpr int kLisPortNumber = 7;

int entriesIn(const char *folder)
{
    return QDir(QString::fromLatin1(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size();
}

int threadCount()
{
    return entriesIn("/proc/self/task");
}

int descriptorCount()
{
    return entriesIn("/proc/self/fd");
}

// How many of the process's descriptors are open on `device`.
int holdersOf(const QString &device)
{
    int holders = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        if (QFileInfo(fds.filePath(fd)).symLinkTarget() == device)
            ++holders;
    }
    return holders;
}

// The thread count once it has held still for a while: a finished thread's task lingers a moment after
// QThread::wait, and a new one shows before it has named itself.
int settledThreadCount()
{
    constexpr int kStillReads = 6;
    QDeadlineTimer deadline(20000);
    int last = threadCount();
    int still = 0;
    while (still < kStillReads && !deadline.hasExpired()) {
        QTest::qWait(50);
        const int now = threadCount();
        still = now == last ? still + 1 : 0;
        last = now;
    }
    return last;
}

// The process's threads by the names their QThread gave them.
QStringList threadNames()
{
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromLatin1(comm.readAll()).trimmed();
    }
    return names;
}

// CPU clock ticks (user + system) a thread named `name` has used; -1 when there is none.
long long cpuTicksOf(const QString &name)
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly) || QString::fromLatin1(comm.readAll()).trimmed() != name)
            continue;
        QFile stat(tasks.filePath(task + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        // After the name in parentheses: state is field 3, utime field 14, stime field 15.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        return fields.value(11).toLongLong() + fields.value(12).toLongLong();
    }
    return -1;
}

// Workers the composition root names and starts.
const QStringList kWorkerThreadNames = {
    QStringLiteral("can-reader"),     QStringLiteral("can-parser"),   QStringLiteral("can-link"),
    QStringLiteral("host-link"),      QStringLiteral("host-poll"),    QStringLiteral("lis"),
    QStringLiteral("lis-timer"),      QStringLiteral("scangun"),      QStringLiteral("scangun-timer"),
    QStringLiteral("printer"),        QStringLiteral("h0-link"),      QStringLiteral("h0-timer"),
    QStringLiteral("export"),         QStringLiteral("cloud"),        QStringLiteral("reupload"),
    QStringLiteral("reupload-timer"), QStringLiteral("online-check"), QStringLiteral("usb-update")};

// Runs the port settings dialog as the system page opens it, ticks `choice` and leaves with OK.
void choosePortSetting(const char *choice)
{
    bool ran = false;
    QTimer::singleShot(0, [&ran, choice] {
        auto *dialog = qobject_cast<PortSettings *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        ran = true;
        dialog->findChild<KtCheckBox *>(QLatin1String(choice))->click();
        dialog->findChild<KtPushButton *>(QStringLiteral("pushButton_ok"))->click();
    });
    PortSettings::runModal();
    QVERIFY(ran);
}

// Whether the host link answers a ping sent on the pseudo-terminal of port 7.
bool answersPingOnPort(readertest::PtyPeer &port, int timeoutMs)
{
    if (!port.send(readertest::hostFrame(ComObject::kHostPing, 0, {})))
        return false;
    const readertest::HostFrames got = readertest::decodeHostFrames(port.takeUntilQuiet(200, timeoutMs));
    return got.size() == 1 && got[0].cmd == ComObject::kHostPing;
}

} // namespace

// The worker composition root: every worker once per process with its threads and ports, nothing leaked by
// rebuilding the main window, the window's connections renewed, and everything ended by the shutdown.
class WorkersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void restartsKeepThreadAndDescriptorCounts_data();
    void restartsKeepThreadAndDescriptorCounts();
    void eachWorkerRunsInItsOwnThreads();
    void lisPortFollowsLisSetting_data();
    void lisPortFollowsLisSetting();
    void scannerReadsItsPort();
    void printerSetUpBytesFollowLanguage_data();
    void printerSetUpBytesFollowLanguage();
    void restartRenewsWindowConnections();
    void hostLinkFollowsPortSettingsDialog();
    void workersUseTheirOwnDatabaseConnections();
    void shutdownEndsWorkerThreadsAndReleasesPorts();
    void shutdownLeavesTheCloudClientToTheWifiJobUsingIt();
    void innerCodeReaderIsMadeOnce_data();
    void innerCodeReaderIsMadeOnce();
    void shutdownDoesNotWaitOutAReadersPass_data();
    void shutdownDoesNotWaitOutAReadersPass();
    void withoutBoardTheCanLoopsDoNotSpin();
    void updatePageAsksTheCloudWorkerForTheVersion();
    void downloadFinishAsksOnceToInstall();

private:
    void startBoard();
    void restart(int times);

    std::unique_ptr<readertest::TestRoot> m_root;
    BoardSim m_sim;
    std::unique_ptr<BoardSimServer> m_board;
    std::unique_ptr<readertest::PtyPeer> m_scanner;
    std::unique_ptr<readertest::PtyPeer> m_printer;
    std::unique_ptr<readertest::PtyPeer> m_lis;
    std::unique_ptr<readertest::PtyPeer> m_innerCode;
    std::unique_ptr<readertest::PtyPeer> m_serialBoard;
    std::unique_ptr<LUMOReader> m_window;
    QStringList m_boxes;
};

void WorkersTest::initTestCase()
{
    QCoreApplication::setOrganizationName("dovek");
    QCoreApplication::setApplicationName("lumoreader");
    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_boxes << box.text();
        return 0;
    });
    // The settings' schedule of 250 tests (the window is built without the system initialisation): no
    // verification falls due, so the start-up check shows no prompt.
    g_DataEngine.data_testCountSet = 250;
    // A polling pass on a quiet port lasts its wait, and every test ends with a shutdown, which waits for the
    // scanner's pass in progress: the first pass too, begun as the window makes the worker.
    ScanGunThread::setDefaultPassWaitMs(50);
}

void WorkersTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    m_boxes.clear();
    g_DataEngine.data_setupWizard = 0;
    g_DataEngine.data_lisPort = kLisPortSerial;
    g_DataEngine.data_readerPort = 0;
    g_Language = 1;

    m_scanner = std::make_unique<readertest::PtyPeer>();
    m_printer = std::make_unique<readertest::PtyPeer>();
    m_lis = std::make_unique<readertest::PtyPeer>();
    m_innerCode = std::make_unique<readertest::PtyPeer>();
    m_serialBoard = std::make_unique<readertest::PtyPeer>();
    QVERIFY(m_scanner->isValid() && m_printer->isValid() && m_lis->isValid() && m_innerCode->isValid() &&
            m_serialBoard->isValid());
    platform::setSerialPortOverride(ComObject_H0::kPort, m_serialBoard->slavePath());
    platform::setSerialPortOverride(kScanGunPort, m_scanner->slavePath());
    platform::setSerialPortOverride(kPrinterPortNumber, m_printer->slavePath());
    platform::setSerialPortOverride(kLisPortNumber, m_lis->slavePath());
    platform::setSerialPortOverride(kInnerCodePort, m_innerCode->slavePath());
}

void WorkersTest::cleanup()
{
    m_window.reset();
    LUMOReader::shutdownComThreads();
    QThreadPool::globalInstance()->waitForDone();
    SqlOperation::closeDatabase();
    platform::clearSerialPortOverrides();
    m_board.reset();
    m_scanner.reset();
    m_printer.reset();
    m_lis.reset();
    m_innerCode.reset();
    m_serialBoard.reset();
    m_root.reset();
}

void WorkersTest::cleanupTestCase()
{
    MessageBoxDlg::setAnswerHook(nullptr);
}

// The simulated board where a desktop run's board link looks for it.
void WorkersTest::startBoard()
{
    QVERIFY(QDir().mkpath(m_root->file(QStringLiteral("/tmp"))));
    m_board = std::make_unique<BoardSimServer>(m_sim, 0);
    QString error;
    QVERIFY2(m_board->listen(m_root->file(QStringLiteral("/tmp/can.sock")), &error), qPrintable(error));
}

// Destroys the window (if any) and builds a new one, `times` times, as the restart loop does.
void WorkersTest::restart(int times)
{
    for (int i = 0; i < times; ++i) {
        m_window.reset();
        m_window = std::make_unique<LUMOReader>();
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(50);
    }
}

void WorkersTest::restartsKeepThreadAndDescriptorCounts_data()
{
    QTest::addColumn<int>("lisPort");
    QTest::addColumn<int>("readerPort");

    QTest::newRow("port 7 lent to the LIS link") << int(kLisPortSerial) << int(ComObject::kPortLentToLis);
    QTest::newRow("port 7 the host link's") << int(kLisPortNetwork) << int(ComObject::kPortSerial);
}

void WorkersTest::restartsKeepThreadAndDescriptorCounts()
{
    QFETCH(int, lisPort);
    QFETCH(int, readerPort);
    g_DataEngine.data_lisPort = lisPort;
    g_DataEngine.data_readerPort = readerPort;
    startBoard();
    restart(1);
    QVERIFY(g_pCanObject && g_pComObject && g_pLisThread && g_pScanGunThread && g_pPrintThread && g_pComObject_H0);
    QTRY_VERIFY(m_board->hasConnection());
    CanObject *const link = g_pCanObject;
    ComObject *const host = g_pComObject;
    LisThread *const lis = g_pLisThread;
    ScanGunThread *const scanner = g_pScanGunThread;
    PrintThread *const printer = g_pPrintThread;
    ComObject_H0 *const serialBoard = g_pComObject_H0;
    ExportThread *const exporter = g_pExportThread;
    QVERIFY(exporter);
    http_pemzo *const cloud = g_http_pemzo;
    QVERIFY(cloud);
    ServerThread *const onlineCheck = g_pServerThread;
    uploadThread *const reupload = g_pUploadThread;
    updateThread *const usbUpdate = g_pUpdateThread;
    QVERIFY(onlineCheck && reupload && usbUpdate);
    const int threadsAfterOne = settledThreadCount();
    const int descriptorsAfterOne = descriptorCount();

    restart(3);

    QTRY_COMPARE_WITH_TIMEOUT(threadCount(), threadsAfterOne, 20000);
    QCOMPARE(descriptorCount(), descriptorsAfterOne);
    QCOMPARE(g_pCanObject, link);
    QCOMPARE(g_pComObject, host);
    QCOMPARE(g_pLisThread, lis);
    QCOMPARE(g_pScanGunThread, scanner);
    QCOMPARE(g_pPrintThread, printer);
    QCOMPARE(g_pComObject_H0, serialBoard);
    QCOMPARE(g_pExportThread, exporter);
    QCOMPARE(g_http_pemzo, cloud);
    QCOMPARE(g_pServerThread, onlineCheck);
    QCOMPARE(g_pUploadThread, reupload);
    QCOMPARE(g_pUpdateThread, usbUpdate);
    // Port 7, reopened for every window by the one link that has it, is held once.
    QCOMPARE(holdersOf(m_lis->slavePath()), 1);
    QCOMPARE(g_pComObject->isComOpen(), readerPort == ComObject::kPortSerial);
    QCOMPARE(holdersOf(m_serialBoard->slavePath()), 1);
    QCOMPARE(holdersOf(m_scanner->slavePath()), 1);
    QCOMPARE(holdersOf(m_printer->slavePath()), 1);
    QCOMPARE(m_board->connectionsAccepted(), 1);
}

void WorkersTest::eachWorkerRunsInItsOwnThreads()
{
    startBoard();
    restart(1);

    // A thread names itself once it runs.
    for (const QString &name : kWorkerThreadNames)
        QTRY_VERIFY2(threadNames().count(name) == 1, qPrintable(name));

    QThread *const ui = QThread::currentThread();
    QThread *const lisThread = g_pLisThread->thread();
    QVERIFY(lisThread != ui && lisThread->isRunning());
    QVERIFY(g_pScanGunThread->thread() != ui && g_pScanGunThread->thread() != lisThread);
    QVERIFY(g_pPrintThread->thread() != ui && g_pPrintThread->thread()->isRunning());
    QVERIFY(g_pCanObject->thread() != ui);

    // The LIS link's messages run in its thread, and the poster waits for them.
    QThread *ranIn = nullptr;
    platform::runInThreadOf(g_pLisThread, [&ranIn] { ranIn = QThread::currentThread(); });
    QCOMPARE(ranIn, lisThread);
}

void WorkersTest::lisPortFollowsLisSetting_data()
{
    QTest::addColumn<int>("lisPort");
    QTest::addColumn<int>("holders");

    QTest::newRow("serial LIS holds port 7") << int(kLisPortSerial) << 1;
    QTest::newRow("network LIS opens no port") << int(kLisPortNetwork) << 0;
    QTest::newRow("no LIS opens no port") << int(kLisPortNotConfigured) << 0;
}

void WorkersTest::lisPortFollowsLisSetting()
{
    QFETCH(int, lisPort);
    QFETCH(int, holders);
    g_DataEngine.data_lisPort = lisPort;
    startBoard();
    restart(2);

    QCOMPARE(holdersOf(m_lis->slavePath()), holders);
    if (holders == 0)
        return;
    const QByteArray line = QByteArrayLiteral("LIS line\r\n");
    QCOMPARE(g_pLisThread->write(line.constData(), line.size()), line.size());
    QCOMPARE(m_lis->take(line.size()), line);
}

void WorkersTest::scannerReadsItsPort()
{
    startBoard();
    restart(1);
    // The scanner's thread reports.
    readertest::ThreadSpy input(g_pScanGunThread, &ScanGunThread::scangunInput);

    QVERIFY(m_scanner->send(QByteArrayLiteral("S-42\r")));

    QTRY_COMPARE(input.count(), 1);
    QCOMPARE(input.at(0).at(0).toString(), QStringLiteral("S-42"));
}

void WorkersTest::printerSetUpBytesFollowLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("setUp");
    QTest::addColumn<int>("codePage");

    const QByteArray open = QByteArrayLiteral("\x1D\x64\x01");
    const QByteArray close = QByteArrayLiteral("\x1D\x64\x00");
    QTest::newRow("language 4") << 4 << open + QByteArrayLiteral("\x1B\x38\x07") + close << 0;
    QTest::newRow("language 8") << 8 << open + QByteArrayLiteral("\x1B\x38\x05") + close << 1;
    QTest::newRow("language 10") << 10 << open + QByteArrayLiteral("\x1B\x38\x0B") + close << 3;
    QTest::newRow("language 15 selects none") << 15 << open + close << 8;
    QTest::newRow("language 21") << 21 << open + QByteArrayLiteral("\x1B\x38\x0A") + close << 9;
    QTest::newRow("any other language") << 1 << open + QByteArrayLiteral("\x1B\x38\x02") + close << 5;
}

void WorkersTest::printerSetUpBytesFollowLanguage()
{
    QFETCH(int, language);
    QFETCH(QByteArray, setUp);
    QFETCH(int, codePage);
    g_Language = language;
    startBoard();

    restart(2);

    // Sent once, when the worker is created: the second window adds nothing.
    QCOMPARE(m_printer->takeUntilQuiet(), setUp);
    QCOMPARE(g_printerCodePage.load(), codePage);
}

void WorkersTest::restartRenewsWindowConnections()
{
    startBoard();
    restart(3);

    // A short kit code of an item that is not stored: the scanner's lookup fails and it reports that.
    QVERIFY(m_scanner->send(QByteArrayLiteral("QZ5,7,\r")));
    const QString expected = QString::fromUtf8(kScanGunNoItemText).arg(5).arg(7);
    QTRY_VERIFY(m_boxes.contains(expected));
    QTest::qWait(100);
    QCOMPARE(m_boxes.count(expected), 1);

    emit g_pCanObject->errorMsg(0, QStringLiteral("board says"));
    QTRY_VERIFY(m_boxes.contains(QStringLiteral("board says")));
    QTest::qWait(50);
    QCOMPARE(m_boxes.count(QStringLiteral("board says")), 1);
}

// The dialog changes the port modes while the links run: the host link answers over the transport it is
// handed then, and the UART goes to the link the shared-port rule names.
void WorkersTest::hostLinkFollowsPortSettingsDialog()
{
    QTcpServer host;
    QVERIFY(host.listen(QHostAddress::LocalHost));
    writeSettingString(QString::fromLatin1(settingskeys::kPortsetReaderServerIp), QStringLiteral("127.0.0.1"));
    writeSettingInt(QString::fromLatin1(settingskeys::kPortsetReaderServerPort), host.serverPort());
    g_DataEngine.data_lisPort = kLisPortNetwork;
    g_DataEngine.data_readerPort = ComObject::kPortSerial;
    startBoard();
    restart(1);
    QCOMPARE(g_pComObject->transport(), ComObject::Transport::Serial);
    QVERIFY(answersPingOnPort(*m_lis, 20000));

    // The LIS takes the serial port: the host link is set to the network and connects to the host.
    choosePortSetting("checkBox_lis_com");
    QCOMPARE(g_DataEngine.data_readerPort.load(), ComObject::kPortNetwork);
    QCOMPARE(g_pComObject->transport(), ComObject::Transport::Network);
    QVERIFY(host.waitForNewConnection(20000));
    QPointer<QTcpSocket> peer = host.nextPendingConnection();
    QVERIFY(peer);
    peer->write(readertest::hostFrame(ComObject::kHostPing, 0, {}));
    QByteArray received;
    QTRY_VERIFY_WITH_TIMEOUT(
        (peer->waitForReadyRead(50), received += peer->readAll(), readertest::decodeHostFrames(received).size() == 1),
        20000);
    QCOMPARE(readertest::decodeHostFrames(received)[0].cmd, int(ComObject::kHostPing));
    // Port 7 is the LIS link's now: its line goes out there, and a ping there is not answered.
    QCOMPARE(holdersOf(m_lis->slavePath()), 1);
    const QByteArray line = QByteArrayLiteral("LIS line\r\n");
    QCOMPARE(g_pLisThread->write(line.constData(), line.size()), line.size());
    QCOMPARE(m_lis->take(line.size(), 20000), line);
    QVERIFY(!answersPingOnPort(*m_lis, 1000));

    // The host link takes the serial port back: the connection is dropped and the UART answers again.
    choosePortSetting("checkBox_reader_com");
    QCOMPARE(g_DataEngine.data_lisPort.load(), kLisPortNetwork);
    QCOMPARE(g_pComObject->transport(), ComObject::Transport::Serial);
    QTRY_VERIFY_WITH_TIMEOUT(
        !peer || peer->state() == QAbstractSocket::UnconnectedState || peer->waitForDisconnected(50), 20000);
    QCOMPARE(holdersOf(m_lis->slavePath()), 1);
    QVERIFY(answersPingOnPort(*m_lis, 20000));
}

void WorkersTest::workersUseTheirOwnDatabaseConnections()
{
    startBoard();
    restart(1);
    const QString uiConnection = SqlOperation::database().connectionName();

    for (QObject *worker : {static_cast<QObject *>(g_pLisThread), static_cast<QObject *>(g_pScanGunThread),
                            static_cast<QObject *>(g_pPrintThread)}) {
        QString name;
        bool open = false;
        platform::runInThreadOf(worker, [&] {
            const QSqlDatabase db = SqlOperation::database();
            name = db.connectionName();
            open = db.isOpen();
        });
        QVERIFY(open);
        QVERIFY2(name != uiConnection, qPrintable(worker->metaObject()->className()));
    }
}

void WorkersTest::shutdownEndsWorkerThreadsAndReleasesPorts()
{
    startBoard();
    restart(1);
    m_window.reset();
    QVERIFY(holdersOf(m_printer->slavePath()) == 1);
    // While the shutdown waits for a worker's thread it delivers this thread's posted events, which may
    // look a worker up by its global pointer: no worker may still be found there once it is being deleted.
    QStringList deletedWhileReachable;
    const auto watchDeletion = [&deletedWhileReachable](auto *&global, const char *name) {
        QObject *const worker = global;
        QVERIFY2(worker, name);
        QObject::connect(worker, &QObject::destroyed, [&global, worker, name, &deletedWhileReachable] {
            if (global == worker)
                deletedWhileReachable << QString::fromLatin1(name);
        });
    };
    watchDeletion(g_pCanObject, "board link");
    watchDeletion(g_pComObject, "host link");
    watchDeletion(g_pLisThread, "LIS");
    watchDeletion(g_pScanGunThread, "scanner");
    watchDeletion(g_pPrintThread, "printer");
    watchDeletion(g_pComObject_H0, "serial board");
    watchDeletion(g_pExportThread, "export");
    watchDeletion(g_pImportThread, "import");
    watchDeletion(g_pWiFiThread, "Wi-Fi");
    watchDeletion(g_http_pemzo, "cloud");
    watchDeletion(g_pServerThread, "online check");
    watchDeletion(g_pUploadThread, "re-upload");
    watchDeletion(g_pUpdateThread, "USB update");

    LUMOReader::shutdownComThreads();

    QCOMPARE(deletedWhileReachable, QStringList());

    QVERIFY(!g_pCanObject && !g_pComObject && !g_pLisThread && !g_pScanGunThread && !g_pPrintThread &&
            !g_pComObject_H0 && !g_pExportThread && !g_http_pemzo && !g_pServerThread && !g_pUploadThread &&
            !g_pUpdateThread && !g_pWiFiThread && !g_pImportThread);
    // A finished thread's task may linger a moment after QThread::wait (the threads are detached).
    const auto noWorkerThreadLeft = [] {
        const QStringList names = threadNames();
        return std::none_of(kWorkerThreadNames.begin(), kWorkerThreadNames.end(),
                            [&names](const QString &name) { return names.contains(name); });
    };
    QTRY_VERIFY2(noWorkerThreadLeft(), qPrintable(threadNames().join(QLatin1Char(' '))));
    QCOMPARE(holdersOf(m_lis->slavePath()), 0);
    QCOMPARE(holdersOf(m_scanner->slavePath()), 0);
    QCOMPARE(holdersOf(m_printer->slavePath()), 0);
    QCOMPARE(holdersOf(m_serialBoard->slavePath()), 0);
    QTRY_VERIFY(!m_board->hasConnection());

    // A second shutdown finds nothing to do.
    LUMOReader::shutdownComThreads();
}

// The Wi-Fi worker's download job fetches a chunk over the module (which never answers) with the cloud client's
// abort flag while the end runs: the client the job reached through its global, and the Wi-Fi worker's own global,
// stay until the Wi-Fi worker's thread has ended; the Wi-Fi worker goes first. Built with a sanitizer, a client
// freed under the job, or a global emptied while the job reads it, is reported.
void WorkersTest::shutdownLeavesTheCloudClientToTheWifiJobUsingIt()
{
    restart(1);
    QVERIFY(g_http_pemzo && g_pWiFiThread && g_pServerCommunication);
    g_DataEngine.data_chunkUrlList = QStringList{QStringLiteral("http://127.0.0.1:9/0.bin?sv=1")};
    g_partitionStartID = 0;
    g_partitionEndID = 1;
    curPartitionID = 0;
    std::atomic<bool> fetching{false};
    QObject::connect(
        g_http_pemzo, &http_pemzo::emitNetUpdateDownloadInfo, g_http_pemzo, [&fetching] { fetching = true; },
        Qt::DirectConnection);
    std::mutex deletedMutex;
    QStringList deleted;
    const auto noteDeletion = [&](QObject *worker, const QString &name) {
        QObject::connect(
            worker, &QObject::destroyed, worker,
            [&deletedMutex, &deleted, name] {
                std::lock_guard<std::mutex> locker(deletedMutex);
                deleted << name;
            },
            Qt::DirectConnection);
    };
    noteDeletion(g_pWiFiThread, QStringLiteral("Wi-Fi"));
    noteDeletion(g_http_pemzo, QStringLiteral("cloud"));

    g_pServerCommunication->postThreadMessage(PCCMD_UPDATE_BIN, 1, 0);
    QTRY_VERIFY_WITH_TIMEOUT(fetching.load(), 20000);
    m_window.reset();
    LUMOReader::shutdownComThreads();

    QVERIFY(!g_pWiFiThread && !g_http_pemzo);
    std::lock_guard<std::mutex> locker(deletedMutex);
    QCOMPARE(deleted, (QStringList{QStringLiteral("Wi-Fi"), QStringLiteral("cloud")}));
}

void WorkersTest::innerCodeReaderIsMadeOnce_data()
{
    QTest::addColumn<bool>("startReader");
    QTest::addColumn<int>("holders");

    QTest::newRow("reported 2: reader started") << true << 1;
    QTest::newRow("reported 3: object only") << false << 0;
}

void WorkersTest::innerCodeReaderIsMadeOnce()
{
    QFETCH(bool, startReader);
    QFETCH(int, holders);
    startBoard();
    restart(1);
    const int threadsBefore = settledThreadCount();

    InnerCodeThread *const reader = LUMOReader::createInnerCodeThread(startReader);
    QVERIFY(reader);
    reader->setPassWaitMs(50);
    QCOMPARE(g_pInnerCodeThread, reader);
    QTRY_COMPARE_WITH_TIMEOUT(threadCount(), threadsBefore + (startReader ? 2 : 0), 20000);
    const int threadsAfterFirst = settledThreadCount();
    QCOMPARE(threadsAfterFirst, threadsBefore + (startReader ? 2 : 0));
    QCOMPARE(holdersOf(m_innerCode->slavePath()), holders);
    QTRY_COMPARE(threadNames().contains(QStringLiteral("innercode")), startReader);

    // Later reports, also after a restart, make nothing new.
    restart(1);
    QCOMPARE(LUMOReader::createInnerCodeThread(true), reader);
    QTRY_COMPARE_WITH_TIMEOUT(threadCount(), threadsAfterFirst, 20000);
    QCOMPARE(holdersOf(m_innerCode->slavePath()), holders);

    m_window.reset();
    LUMOReader::shutdownComThreads();
    QVERIFY(!g_pInnerCodeThread);
    QCOMPARE(holdersOf(m_innerCode->slavePath()), 0);
    QTRY_VERIFY(!threadNames().contains(QStringLiteral("innercode")));
}

void WorkersTest::shutdownDoesNotWaitOutAReadersPass_data()
{
    QTest::addColumn<bool>("codeReader");
    QTest::newRow("serial scanner") << false;
    QTest::newRow("built-in code reader") << true;
}

// A stop while a reader waits for its next text, a text just read: the shutdown does not wait out the rest of the
// reader's pass (the scanner's is 3 s on the instrument; long enough here that a wait shows).
void WorkersTest::shutdownDoesNotWaitOutAReadersPass()
{
    QFETCH(bool, codeReader);
    constexpr int kLongPassMs = 30000;
    if (!codeReader)
        ScanGunThread::setDefaultPassWaitMs(kLongPassMs);
    const auto shortPassAgain = qScopeGuard([] { ScanGunThread::setDefaultPassWaitMs(50); });
    startBoard();
    restart(1);
    if (codeReader) {
        InnerCodeThread *const reader = LUMOReader::createInnerCodeThread(true);
        reader->setPassWaitMs(kLongPassMs);
        readertest::ThreadSpy answered(reader, &InnerCodeThread::sendQRInfo);
        QVERIFY(m_innerCode->send(QByteArrayLiteral("x\r")));
        QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 1, 20000);
    } else {
        readertest::ThreadSpy input(g_pScanGunThread, &ScanGunThread::scangunInput);
        QVERIFY(m_scanner->send(QByteArrayLiteral("S-42\r")));
        QTRY_COMPARE_WITH_TIMEOUT(input.count(), 1, 20000);
    }
    m_window.reset();

    QElapsedTimer shutdown;
    shutdown.start();
    LUMOReader::shutdownComThreads();
    QVERIFY2(shutdown.elapsed() < kLongPassMs / 3, qPrintable(QString::number(shutdown.elapsed())));
}

void WorkersTest::withoutBoardTheCanLoopsDoNotSpin()
{
    // No simulated board listens: the link keeps looking for it.
    restart(1);
    QVERIFY(g_pCanObject);
    QVERIFY(!g_pCanObject->isConnected());

    const long long readerBefore = cpuTicksOf(QStringLiteral("can-reader"));
    const long long parserBefore = cpuTicksOf(QStringLiteral("can-parser"));
    QVERIFY(readerBefore >= 0 && parserBefore >= 0);
    QTest::qWait(400);
    // A spinning loop would use about 40 ticks of 10 ms in this time.
    QVERIFY(cpuTicksOf(QStringLiteral("can-reader")) - readerBefore <= 5);
    QVERIFY(cpuTicksOf(QStringLiteral("can-parser")) - parserBefore <= 5);

    // The board appears later: the link finds it.
    startBoard();
    QTRY_VERIFY_WITH_TIMEOUT(g_pCanObject->isConnected(), 3000);
}

READER_TEST_MAIN(WorkersTest)

// Entering the software-update page with type 1 asks the cloud worker once for the newest version,
// unless a version request or a download is under way.
void WorkersTest::updatePageAsksTheCloudWorkerForTheVersion()
{
    restart(3);
    QVERIFY(g_http_pemzo && g_pServerCommunication);
    int usbUpdates = 0;
    connect(g_http_pemzo, &http_pemzo::emitUsbUpdateMsg, this, [&usbUpdates] { ++usbUpdates; });
    // Every job posted before the marker has run once it is reported.
    const auto drainJobs = [&usbUpdates] {
        const int before = usbUpdates;
        emit g_http_pemzo->PostMessage(http_pemzo::MSG_USBUPDATE, 0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(usbUpdates > before, 20000);
    };
    // Every version check logs the cloud's first answer (empty when the transport refused).
    const QString versionJob = QStringLiteral("recvstring:");
    readertest::LogCapture log;

    g_pServerCommunication->m_bVersionBusy.store(true);
    m_window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_SOFTWARE_UPDATE, 1, 0);
    g_pServerCommunication->m_bVersionBusy.store(false);
    g_http_pemzo->m_bDownload.store(1);
    m_window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_SOFTWARE_UPDATE, 1, 0);
    g_http_pemzo->m_bDownload.store(0);
    drainJobs();
    QCOMPARE(log.text().count(versionJob), 0);

    m_window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_SOFTWARE_UPDATE, 1, 0);
    drainJobs();
    QCOMPARE(log.text().count(versionJob), 1);
    // Reported by the cloud worker, or by the hub's module road it handed the check to.
    QTRY_VERIFY_WITH_TIMEOUT(!g_pServerCommunication->m_bVersionBusy.load(), 60000);
}

// The cloud worker's finish of a download reaches the install question of the newest window only, queued.
void WorkersTest::downloadFinishAsksOnceToInstall()
{
    restart(3);
    QVERIFY(g_http_pemzo);
    g_DataEngine.data_downloadKind = 1;
    const QString question = QStringLiteral("新固件下载完成,是否立即重启仪器完成更新?");
    QMetaObject::invokeMethod(g_http_pemzo, [] { emit g_http_pemzo->emitNetUpdateFinish(); });
    QTRY_COMPARE_WITH_TIMEOUT(m_boxes.count(question), 1, 20000);
    // Every queued call was posted at the emit: one more pass delivers any that are left.
    QCoreApplication::processEvents();
    QCOMPARE(m_boxes.count(question), 1);
    g_DataEngine.data_downloadKind = 0;
}

#include "tst_workers.moc"
