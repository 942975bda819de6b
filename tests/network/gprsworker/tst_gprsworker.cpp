/*
 * Checks the cellular worker at two levels. The parser tests put reply bytes straight into
 * g_gprsUartRev, call a static GPRSThread parser and compare the shared globals it changes. The
 * module tests call startModule(), which joins a CellSim to a worker through a port override, then
 * run start-up or numbered sub-commands in the worker's thread and compare the globals with what
 * the simulator recorded. Since this state is global, init() sets it up anew for every row, and
 * cleanup() stops the threads before it frees what they use.
 */
#include "logcapture.h"
#include "screengrab.h"
#include "testroot.h"
#include "threadspy.h"
#include "widgettest.h"
#include "wifireadloop.h"
#include "wifiworkerthreads.h"

#include "basesettings/aboutdialog.h"
#include "boardlink/iinp.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "network/gprsthread.h"
#include "network/httpsocket.h"
#include "network/netsleep.h"
#include "network/servercommunication.h"
#include "network/serverframes.h"
#include "platform/commandrunner.h"
#include "platform/serialportmap.h"
#include "platform/threadhandover.h"
#include "wifi-sim/cellsim.h"
#include "wifi-sim/wifisimsession.h"

#include <QLabel>
#include <QtTest>

#include <memory>

namespace {

// Upper limit for a wait, in milliseconds. The QTRY macros return as soon as their condition
// holds, so a long limit costs a passing test nothing and just gives a loaded machine time.
constexpr int kDeadlineMs = 120000;
// A module that answers is given the answer windows it has on the instrument: the simulated module answers at its
// real pace, and a window shortened for the test leaves a loaded machine's scheduling no room (a Quectel start at
// the power-on speed lost its second ATI in half its window). The serial-to-TCP modules' "+++" answer must reach the
// parser within twelve 10 ms polls; at full length it does (each attempt is tried again when it does not).
constexpr double kAnsweredScale = 1.0;
// Only for a module that never answers.
constexpr double kSilentScale = 0.02;
// A module that takes this long over each command: longer than the worker's polls of the Quectel channel,
// within their time-out.
constexpr int kSlowFinishMs = 300;

// Link state is kept as a character: the tests expect '3' for a link that is up, '4' for one that
// is down or failed to open, and '\0' for one no report has touched. Returning char lets the data
// tables compare these directly.
char linkStat(int connection = 0)
{
    return char(spressifat_ipstatus[GPRS_M].linkStat[connection].load());
}

// The default of -1 is none of the module types, so a missing setting fails a comparison instead
// of passing for type 0.
int moduleType()
{
    return readSettingInt(QString::fromLatin1(settingskeys::kInit4GMode), -1);
}

void setModuleType(int type)
{
    writeSettingInt(QString::fromLatin1(settingskeys::kInit4GMode), type);
}

// Clears first, so bytes left by an earlier reply cannot become the start of this one. To deliver
// a reply in two parts, append the second part to g_gprsUartRev directly. The tests that use it
// start no worker, so nothing else reads the record meanwhile.
void feed(const QByteArray &bytes)
{
    g_gprsUartRev.clear();
    g_gprsUartRev.append(bytes.constData(), bytes.size());
}

// A field of g_moduleInfo by name, as text.
QString moduleField(const QString &name)
{
    // The table is built anew on each call and so shows the current values. Flags and numbers
    // become decimal text, which lets one "field=value" column describe fields of different types;
    // needSetup comes from its own global, not from the record.
    const ModuleInfo &m = g_moduleInfo;
    const QHash<QString, QString> fields{
        {"sn", m.sn},
        {"imei", m.imei},
        {"iccid", m.iccid},
        {"iccidValid", QString::number(m.iccidValid)},
        {"version", m.version},
        {"lac", m.lac},
        {"cellId", m.cellId},
        {"lbsValid", QString::number(m.lbsValid)},
        {"reportedBaud", QString::number(m.reportedBaud)},
        {"gpsRead", QString::number(m.gpsRead)},
        {"gpsFix", QString::number(m.gpsFix)},
        {"latitude", m.latitude},
        {"longitude", m.longitude},
        {"needSetup", QString::number(g_dtuNeedSetup.load())},
    };
    // An unknown name gives a text that no expectation uses, so a misspelt field in a data row
    // fails instead of matching an empty value.
    return fields.value(name, QStringLiteral("<no such field>"));
}

// Three bytes to a value, first byte lowest: written out here so the expectation does not use the code
// under test.
std::vector<int32_t> packed(const QByteArray &bytes)
{
    // The size is rounded up: 18 bytes give 6 values and 19 would give 7, the last one padded with
    // zeros. The bytes E5 00 30 become 0x3000E5. The cast to uint8_t matters, because a negative
    // char would otherwise spread its sign over the higher bytes.
    std::vector<int32_t> out(size_t((bytes.size() + 2) / 3), 0);
    for (int i = 0; i < bytes.size(); ++i)
        out[size_t(i / 3)] |= int32_t(uint8_t(bytes[i])) << (8 * (i % 3));
    return out;
}

QByteArray extendedFrame(int cmd, int id, const std::vector<int32_t> &values)
{
    // The buffer is sized for the value count first and then cut to the length the packer returns,
    // so comparisons and pushes see the exact frame without trailing zero bytes.
    QByteArray frame(IINP::extFrameSize(int(values.size())), '\0');
    frame.truncate(IINP::IINP_Packet_Ex(frame.data(), cmd, id, values.data(), int(values.size())));
    return frame;
}

} // namespace

// The cellular worker against the simulated cellular module on a pseudo-terminal, the worker and its read
// timer each in a thread of their own.
class GprsWorkerTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each data row, not just once for each
    // function, so a row never inherits the worker or the simulator of the row before.
    void init();
    void cleanup();

    // Qt Test pairs slots by name: the one ending in _data fills the table, and the one without
    // the ending runs once for each row.
    void dtuReplies_data();
    void dtuReplies();
    void quectelReplies_data();
    void quectelReplies();
    void networkTimeSetsClock();
    void moduleRecords_data();
    void moduleRecords();
    void quectelReceivedData();
    void quectelReceivedLengthRefused_data();
    void quectelReceivedLengthRefused();

    void startsSerialTo4G_data();
    void startsSerialTo4G();
    void startsQuectel_data();
    void startsQuectel();
    void startsSerialToGprs();
    void aboutShowsReportedIccid();
    void rotationStopsAfterFullTurn();
    void framesReachReplyHandler();
    void httpTextReachesSocket();
    void moduleCommandsInBand_data();
    void moduleCommandsInBand();
    void standbySwitchInCommandModeWaitsForRestart();
    void quectelCommandsFramed();
    void quectelCommandAfterServerFrame();
    void refusalOfASlowModuleStaysARefusal();
    void heartbeatCarriesSignalAndCell_data();
    void heartbeatCarriesSignalAndCell();

private:
    // baud: the port opened at this speed before the worker's threads start; 0 leaves it closed (GPRSInit
    // opens it).
    void startModule(const CellSimConfig &config, int type, double scale, int baud = 0);
    void useSleepScale(double scale)
    {
        // The old scale has to end before the new one begins. With the assignment alone the new
        // object would be built first and the old one destroyed after it, so the old one's
        // clean-up would come last.
        m_scale.reset();
        m_scale = std::make_unique<network::ScopedSleepScale>(scale);
    }
    void waitForWorker()
    {
        // The queued call runs after the work already waiting in the worker's event queue, so its
        // flag marks the end of that work. The flag is shared, not a local, because a timed-out
        // wait returns from here while the call is still queued and may yet write to it.
        const auto done = std::make_shared<std::atomic<bool>>(false);
        QMetaObject::invokeMethod(m_worker, [done] { done->store(true); }, Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(done->load(), kDeadlineMs);
    }
    // Runs a job in the worker's thread and waits for its end.
    void runJob(int msg, int wparam, int lparam = 0)
    {
        m_worker->postThreadMessage(msg, wparam, lparam);
        waitForWorker();
    }
    bool init4G()
    {
        // The result is written through a reference to this stack frame and read on the next line,
        // so runInThreadOf has to return after the job has ended, not when it is posted.
        bool ok = false;
        platform::runInThreadOf(m_worker, [&ok, this] { ok = m_worker->GPRSInit(); });
        return ok;
    }

    // OpenSocket_QUECTEL(0) in the worker's thread.
    int openSocket()
    {
        // Starts at -1 because the callers take 0 for success; a job that did not run then cannot
        // look like an opened socket.
        int result = -1;
        platform::runInThreadOf(m_worker, [&result, this] { result = m_worker->OpenSocket_QUECTEL(0); });
        return result;
    }

    // The owned objects stand in the order they depend on one another, and cleanup() releases them
    // in exactly the reverse order: hub, session, simulator, scale, root.
    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<network::ScopedSleepScale> m_scale;
    std::unique_ptr<CellSim> m_sim;
    std::unique_ptr<WifiSimSession> m_session;
    std::unique_ptr<ServerCommunication> m_hub;
    // This pointer and the two thread pointers stay null until startModule() has run. The parser
    // tests never call it, so cleanup() must also work with no threads to stop.
    GPRSThread *m_worker = nullptr;
    QThread *m_workerThread = nullptr;
    QThread *m_timerThread = nullptr;
};

void GprsWorkerTest::init()
{
    // The root comes first because the GPIO files, the settings and the clock file used by the
    // tests are placed after it exists.
    m_root = std::make_unique<readertest::TestRoot>();
    readertest::resetNetworkState();
    readertest::createWifiGpioFiles([this](const QString &path) { return m_root->file(path); }, {26});
    // Commands are recorded and not run, so "hwclock -s" in the clock test leaves the host's clock
    // alone and can still be checked.
    platform::CommandRunner::setRecordOnly(true);
    platform::CommandRunner::clearRecordedCalls();
    g_moduleInfo = ModuleInfo();
    // These starting values matter to the tests: a standby flag of 1 lets sub-command 5 be seen to
    // turn it to 0, and the cleared Quectel flag lets a test wait for the module to become
    // transparent.
    g_dtuNeedSetup.store(1);
    g_dtuStandby.store(1);
    g_quectelStandby.store(1);
    g_quectelTransparent.store(0);
    useSleepScale(kAnsweredScale);
    // The address and port that the start-up tests look for inside the recorded AT+SOCKA and
    // AT+QIOPEN lines.
    writeSettingString(settingskeys::kServerIp, "127.0.0.1");
    writeSettingString(settingskeys::kServerPort, "1024");
    m_hub = std::make_unique<ServerCommunication>();
    // Keeps timer-driven work of the hub out of the tests. The heartbeat test compares everything
    // that went over the link and must find just the frame it asked for.
    m_hub->countTimer()->stop();
    g_pServerCommunication = m_hub.get();
}

void GprsWorkerTest::cleanup()
{
    // The threads go first because the worker uses the hub and the port behind the session. A
    // failure returns here, before anything that a running thread might still touch is freed.
    QVERIFY(readertest::stopWifiWorkerThreads(m_workerThread, m_timerThread, kDeadlineMs));
    m_worker = nullptr;
    // The globals are raw pointers, so they are cleared before the objects they point at go away.
    g_pGPRSThread = nullptr;
    g_pServerCommunication = nullptr;
    m_hub.reset();
    // The session was built on a reference to the simulator and must end before it.
    m_session.reset();
    m_sim.reset();
    platform::clearSerialPortOverrides();
    platform::CommandRunner::setRecordOnly(false);
    m_scale.reset();
    m_root.reset();
}

// Leaves a running worker joined to a fresh simulator. With a baud the port is already open and
// the tests can skip GPRSInit, which lets them exercise one command without the start-up traffic
// in the record; with 0 the opening is part of what GPRSInit has to do.
void GprsWorkerTest::startModule(const CellSimConfig &config, int type, double scale, int baud)
{
    useSleepScale(scale);
    setModuleType(type);
    m_sim = std::make_unique<CellSim>(config);
    m_session = std::make_unique<WifiSimSession>(*m_sim);
    QVERIFY(m_session->isValid());
    // The override has to be in place before the port is opened, by changeBaud() below or later by
    // GPRSInit, or the worker would open the path for the real port.
    platform::setSerialPortOverride(GPRSThread::kPortIndex, m_session->slavePath());
    m_worker = new GPRSThread;
    g_pGPRSThread = m_worker;
    // Opened from the test's own thread while the worker has no thread of its own yet, so nothing
    // else can be using the port.
    if (baud > 0) {
        m_worker->changeBaud(baud);
        QVERIFY(m_worker->isPortOpen());
    }
    readertest::startWifiWorkerThreads(m_worker, m_workerThread, m_timerThread);
}

void GprsWorkerTest::dtuReplies_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("signal");
    QTest::addColumn<char>("link");
    QTest::addColumn<int>("state");
    // The 4G rows fit 241 minus the reported number: 120 gives 121, 197 gives 44 and 101 gives
    // 140. The number 99 would give 142 by that rule but is expected as 141, the same as for 100.
    QTest::newRow("4G signal 120") << 1 << QByteArray("\r\n+CSQ: 120\r\n\r\nOK\r\n") << 121 << '\0' << 2;
    QTest::newRow("4G signal 197") << 1 << QByteArray("+CSQ:197\r\n") << 44 << '\0' << 2;
    QTest::newRow("4G signal 99") << 1 << QByteArray("+CSQ: 99\r\n") << 141 << '\0' << 2;
    QTest::newRow("4G signal 101") << 1 << QByteArray("+CSQ: 101\r\n") << 140 << '\0' << 2;
    // A GPRS module uses the plain signal scale of 0 to 31: 20 is kept as it is, while 45 lies
    // outside the scale and counts as no signal, 0.
    QTest::newRow("GPRS signal 20") << 0 << QByteArray("+CSQ: 20,99\r\n") << 20 << '\0' << 2;
    QTest::newRow("GPRS signal 45") << 0 << QByteArray("+CSQ: 45,99\r\n") << 0 << '\0' << 2;
    QTest::newRow("4G link on") << 1 << QByteArray("+SOCKALK:ON\r\nOK\r\n") << 0 << '3' << 2;
    QTest::newRow("4G link off") << 1 << QByteArray("+SOCKALK:OFF\r\n") << 0 << '4' << 2;
    QTest::newRow("GPRS link on") << 0 << QByteArray("+SOCKALK:connected\r\n") << 0 << '3' << 2;
    QTest::newRow("GPRS link off") << 0 << QByteArray("+SOCKALK:disconnected\r\n") << 0 << '4' << 2;
    // The password and a "#" stand in front of an answer given in data mode. The parser has to get
    // past them and still read the signal: 241 - 110 = 131.
    QTest::newRow("in-band answer") << 1 << QByteArray("vez.qt#\r\n+CSQ: 110\r\n\r\nOK\r\n") << 131 << '\0' << 2;
    QTest::newRow("4G cell registration") << 1 << QByteArray("+CGREG: 1\r\n") << 0 << '\0' << 2;
    QTest::newRow("GPRS cell registration") << 0 << QByteArray("\r\n+CGREG: 0,1\r\n") << 0 << '\0' << 2;
    QTest::newRow("error") << 1 << QByteArray("\r\nERROR\r\n") << 0 << '\0' << 3;
    // Without a line end the number may still grow, for example to 120. The parser must therefore
    // store nothing and leave the channel waiting, which is state 1.
    QTest::newRow("line still arriving") << 1 << QByteArray("+CSQ: 1") << 0 << '\0' << 1;
}

void GprsWorkerTest::dtuReplies()
{
    QFETCH(int, type);
    QFETCH(QByteArray, reply);
    QFETCH(int, signal);
    QFETCH(char, link);
    QFETCH(int, state);
    // Puts the channel into the waiting state first, so a later 2 or 3 can only come from this
    // reply.
    g_atChannel[kAtChannelDtu].state.store(AT_RES_WAIT);
    feed(reply);
    GPRSThread::parseDtuReplies(g_gprsUartRev, type, "vez.qt");
    QCOMPARE(int(g_moduleInfo.signal), signal);
    QCOMPARE(linkStat(), link);
    QCOMPARE(g_atChannel[kAtChannelDtu].state.load(), state);
    // Rows that expect no signal say nothing about the separate g_cellSignal copy, so it is
    // compared just when a signal was reported.
    if (signal != 0)
        QCOMPARE(int(g_cellSignal.load()), signal);
}

void GprsWorkerTest::quectelReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<char>("link0");
    QTest::addColumn<char>("link1");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("transparent");
    // The first number is the connection and the second the result: 1,0 brings connection 1 up,
    // while a result other than 0, as in 1,566, marks it as down. Connection 0 must keep its '4'
    // in both rows.
    QTest::newRow("connection 1 opened") << QByteArray("\r\nOK\r\n\r\n+QIOPEN: 1,0\r\n") << '4' << '3' << 0 << false;
    QTest::newRow("connection 1 failed") << QByteArray("+QIOPEN: 1,566\r\n") << '4' << '4' << 0 << false;
    // CONNECT names no connection. It belongs to connection 0 and also switches the transparent
    // flag on, because from here the line carries data.
    QTest::newRow("connect") << QByteArray("\r\nOK\r\n\r\nCONNECT\r\n") << '3' << '\0' << 0 << true;
    QTest::newRow("no carrier") << QByteArray("\r\nNO CARRIER\r\n") << '4' << '\0' << 0 << false;
    QTest::newRow("signal 20") << QByteArray("\r\n+CSQ: 20,99\r\n\r\nOK\r\n") << '4' << '\0' << 20 << false;
    QTest::newRow("signal 99") << QByteArray("\r\n+CSQ: 99,99\r\n\r\nOK\r\n") << '4' << '\0' << 0 << false;
}

void GprsWorkerTest::quectelReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(char, link0);
    QFETCH(char, link1);
    QFETCH(int, signal);
    QFETCH(bool, transparent);
    useSleepScale(kSilentScale); // the link reports' settle wait; nothing is awaited here
    // Connection 0 starts as down, so the '3' of the CONNECT row is a real change and the rows
    // about connection 1 can show that it was left alone.
    spressifat_ipstatus[GPRS_M].linkStat[0].store('4');
    g_atChannel[kAtChannelQuectel].state.store(AT_RES_WAIT);
    feed(reply);
    GPRSThread::parseQuectelReplies(g_gprsUartRev, nullptr);
    QCOMPARE(linkStat(0), link0);
    QCOMPARE(linkStat(1), link1);
    QCOMPARE(int(g_moduleInfo.signal), signal);
    QCOMPARE(bool(g_quectelTransparent.load()), transparent);
}

void GprsWorkerTest::networkTimeSetsClock()
{
    const QString clockFile = m_root->file("/dev/rtc0");
    QDir().mkpath(QFileInfo(clockFile).path());
    // The temporary QFile closes at the end of this statement and leaves an empty file, so a size
    // above zero further down proves that the parser wrote to the clock device.
    QVERIFY(QFile(clockFile).open(QIODevice::WriteOnly));
    feed("\r\n+QLTS: \"2026/12/13,09:30:15+32,0\"\r\n\r\nOK\r\n");
    GPRSThread::parseQuectelReplies(g_gprsUartRev, nullptr);
    QCOMPARE(int(g_moduleInfo.netTimeSet), 1);
    QVERIFY(platform::CommandRunner::recordedCalls().contains("hwclock -s"));
    QVERIFY(QFileInfo(clockFile).size() > 0);

    // Drops the first reply's "hwclock -s", so the final check sees just what the second reply
    // caused.
    platform::CommandRunner::clearRecordedCalls();
    // Month 13, day 45 and hour 99 form no valid time. The reply has to turn netTimeSet from 1
    // back to 0 and must not touch the clock.
    feed("\r\n+QLTS: \"2026/13/45,99:30:15+32,0\"\r\n");
    GPRSThread::parseQuectelReplies(g_gprsUartRev, nullptr);
    QCOMPARE(int(g_moduleInfo.netTimeSet), 0);
    QVERIFY(platform::CommandRunner::recordedCalls().isEmpty());
}

void GprsWorkerTest::moduleRecords_data()
{
    QTest::addColumn<int>("type"); // 0 GPRS, 1 4G serial-to-TCP, 2 Quectel
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("expected"); // field=value;...
    // Seventeen characters arrive and fifteen are kept, so the field ends at "E".
    QTest::newRow("serial number, cut at 15")
        << 1 << QByteArray("\r\n+SN:0123456789ABCDEFG\r\n") << "sn=0123456789ABCDE";
    QTest::newRow("IMEI") << 0 << QByteArray("+IMEI:861234567890123\r\n") << "imei=861234567890123";
    QTest::newRow("version, 6 characters") << 1 << QByteArray("+VER:V1.0.12\r\n") << "version=V1.0.1";
    QTest::newRow("SIM") << 0 << QByteArray("+ICCID:89860012345678901234\r\n")
                         << "iccid=89860012345678901234;iccidValid=1";
    QTest::newRow("4G cell") << 1 << QByteArray("+LBS:\"1A2B\",\"0C3D4E\"\r\n") << "lac=1A2B;cellId=0C3D4E;lbsValid=1";
    // A cell id without an area is stored, but the location as a whole stays invalid; lbsValid
    // needs both parts.
    QTest::newRow("4G cell without area") << 1 << QByteArray("+LBS:\"\",\"0C3D4E\"\r\n") << "cellId=0C3D4E;lbsValid=0";
    QTest::newRow("GPRS cell") << 0 << QByteArray("+LBS: LAC = 4660,CELL ID = 8011\r\n")
                               << "lac=4660;cellId=8011;lbsValid=1";
    // An area of 0 is a well-formed number yet no usable location, so lbsValid stays 0.
    QTest::newRow("GPRS cell area 0") << 0 << QByteArray("+LBS: LAC = 0,CELL ID = 8011\r\n") << "lbsValid=0";
    QTest::newRow("work mode as set up") << 1 << QByteArray("+WKMOD:\"NET\"\r\n") << "needSetup=0";
    QTest::newRow("other work mode") << 0 << QByteArray("+WKMOD:\"HTPD\"\r\n") << "needSetup=1";
    // The host is compared with the default server setting, which the test sets to this name, and
    // not with the server in use, 127.0.0.1.
    QTest::newRow("HTTP server as the default")
        << 1 << QByteArray("+HTPSV:\"TCP\",\"data.example.invalid\",1024\r\n") << "needSetup=0";
    QTest::newRow("other HTTP server") << 1 << QByteArray("+HTPSV:\"TCP\",\"10.9.9.9\",1024\r\n") << "needSetup=1";
    // Unlike the serial-to-TCP version, which is cut at 6 characters, the Quectel revision is kept
    // in full.
    QTest::newRow("Quectel revision") << 2 << QByteArray("\r\nRevision: EC25EFAR06A03M4G\r\n\r\nOK\r\n")
                                      << "version=EC25EFAR06A03M4G";
    QTest::newRow("Quectel SIM") << 2 << QByteArray("+QCCID: 89860012345678901234\r\n")
                                 << "iccid=89860012345678901234;iccidValid=1";
    QTest::newRow("Quectel cell") << 2 << QByteArray("+CGREG: 2,1,\"1A2B\",\"0C3D4E5F\",7\r\n")
                                  << "lac=1A2B;cellId=0C3D4E5F;lbsValid=1";
    QTest::newRow("Quectel cell, not registered") << 2 << QByteArray("+CGREG: 2,0\r\n") << "lbsValid=0";
    QTest::newRow("Quectel speed") << 2 << QByteArray("+IPR: 921600\r\n") << "reportedBaud=921600";
    QTest::newRow("position") << 2
                              << QByteArray(
                                     "+QGPSLOC: 093012.0,31.84532,117.19876,0.7,62.2,2,0.00,0.0,0.0,131226,09\r\n")
                              << "latitude=31.84532;longitude=117.19876;gpsFix=1;gpsRead=1";
    // Empty coordinates still count as a report that was read: gpsRead is 1 and gpsFix is 0, which
    // tells "no fix yet" from "no answer yet".
    QTest::newRow("position without fix")
        << 2 << QByteArray("+QGPSLOC: 093012.0,,,0.7\r\n") << "latitude=;gpsFix=0;gpsRead=1";
    // The prompt has no line end, yet it has to count as an answer and be taken from the record,
    // or a sender would wait for it in vain. No module field changes, so the expectation is empty.
    QTest::newRow("send prompt") << 2 << QByteArray("\r\n> ") << "";
}

// One report each: the module record's fields, the parameter-writing flag and the channel left answered.
void GprsWorkerTest::moduleRecords()
{
    QFETCH(int, type);
    QFETCH(QByteArray, reply);
    QFETCH(QString, expected);
    writeSettingString(settingskeys::kServerDefaultIp, "data.example.invalid");
    // init() leaves this flag at 1. Starting from 0 lets the rows that expect 1 show that the
    // reply raised it.
    g_dtuNeedSetup.store(0);
    const int channel = type == 2 ? kAtChannelQuectel : kAtChannelDtu;
    g_atChannel[channel].state.store(AT_RES_WAIT);
    feed(reply);
    if (type == 2)
        GPRSThread::parseQuectelReplies(g_gprsUartRev, nullptr);
    else
        GPRSThread::parseDtuReplies(g_gprsUartRev, type, "vez.qt");
    // An unregistered cell report is no answer the Quectel parser takes.
    QCOMPARE(g_atChannel[channel].state.load(), reply.startsWith("+CGREG: 2,0") ? AT_RES_WAIT : AT_RES_OK);
    // An empty expectation yields no pairs, so the send prompt row checks just the channel state
    // and the emptied record.
    for (const QString &pair : expected.split(';', Qt::SkipEmptyParts)) {
        const QString name = pair.section('=', 0, 0);
        // Takes everything after the first "=", so "latitude=" asks for an empty field.
        QCOMPARE(moduleField(name), pair.section('=', 1));
    }
    QCOMPARE(g_gprsUartRev.count, 0); // taken whole
}

// "+QIURC: "recv"" reports carry server data (connection 0) or HTTP answers (connection 1); a report whose
// data has not all arrived waits for the rest.
void GprsWorkerTest::quectelReceivedData()
{
    QByteArrayList server;
    const auto serverData = [&server](const QByteArray &data) { server << data; };
    // Five bytes are announced and three have arrived. The parser has to hand over nothing and
    // keep the record, because the start of the data cannot be fetched again.
    feed("\r\n+QIURC: \"recv\",0,5\r\nhel");
    GPRSThread::parseQuectelReplies(g_gprsUartRev, serverData);
    QVERIFY(server.isEmpty());
    QVERIFY(g_gprsUartRev.count > 0);
    // Appended without clearing, as the rest of the same report. The count of 6 covers "lo", a
    // line end and "OK"; the first two bytes complete "hello", and what follows must not be added
    // to it.
    g_gprsUartRev.append("lo\r\nOK\r\n", 6);
    GPRSThread::parseQuectelReplies(g_gprsUartRev, serverData);
    QCOMPARE(server, QByteArrayList{"hello"});

    // The socket has to exist before the report is parsed, because the data of connection 1 goes
    // to it and not to the server handler; the handler's list therefore stays at one entry.
    HttpSocket socket("http://127.0.0.1/x", 10);
    feed("+QIURC: \"recv\",1,8\r\nHTTP/1.1");
    GPRSThread::parseQuectelReplies(g_gprsUartRev, serverData);
    QCOMPARE(socket.receivedData(), QByteArray("HTTP/1.1"));
    QCOMPARE(server.size(), 1);
}

void GprsWorkerTest::quectelReceivedLengthRefused_data()
{
    // The rows sit at the edges: below zero, one byte more than the record can hold, and the
    // largest int, to which not even one byte of header could be added without overflow.
    QTest::addColumn<QByteArray>("length");
    QTest::newRow("negative") << QByteArray("-5");
    QTest::newRow("beyond the receive record") << QByteArray::number(UartRevATStruct::kSize + 1);
    QTest::newRow("largest int") << QByteArray("2147483647");
}

// A report whose length no record can hold is ordinary text: the lines after it are still read.
void GprsWorkerTest::quectelReceivedLengthRefused()
{
    QFETCH(QByteArray, length);
    QByteArrayList server;
    g_atChannel[kAtChannelQuectel].state.store(AT_RES_WAIT);
    // If the parser believed the length it would wait for data that can never fit, and the OK
    // behind it would stay unread. The channel state and the empty record below show that it did
    // not wait.
    feed("\r\n+QIURC: \"recv\",0," + length + "\r\nOK\r\n");
    GPRSThread::parseQuectelReplies(g_gprsUartRev, [&server](const QByteArray &data) { server << data; });
    QVERIFY(server.isEmpty());
    QCOMPARE(g_atChannel[kAtChannelQuectel].state.load(), AT_RES_OK);
    QCOMPARE(g_gprsUartRev.count, 0);
}

void GprsWorkerTest::startsSerialTo4G_data()
{
    // The two rows combine a module at the wrong speed with the right server, and a module at the
    // right speed with the wrong server, so each of the two corrections is seen apart from the
    // other.
    QTest::addColumn<int>("moduleBaud");
    QTest::addColumn<QByteArray>("storedHost");
    QTest::addColumn<int>("restarts");
    QTest::newRow("module at power-on speed, server stored") << 115200 << QByteArray("127.0.0.1") << 0;
    QTest::newRow("module at its speed, other server stored") << 460800 << QByteArray("10.1.1.1") << 1;
}

void GprsWorkerTest::startsSerialTo4G()
{
    QFETCH(int, moduleBaud);
    QFETCH(QByteArray, storedHost);
    QFETCH(int, restarts);
    CellSimConfig config;
    config.dialect = CellDialect::SerialToTcp4G;
    config.baud = moduleBaud;
    config.sockHost = storedHost;
    // No baud is passed, so GPRSInit has to open the port and find the module's speed by itself.
    startModule(config, kCell4GDtu, kAnsweredScale);

    QVERIFY(init4G());
    // Both ends are checked, since the worker and the module must change speed together or they
    // lose each other.
    QCOMPARE(m_worker->baud(), 460800);
    QCOMPARE(m_sim->baud(), 460800);
    QCOMPARE(QByteArray(g_moduleInfo.iccid), config.iccid);
    QCOMPARE(int(g_moduleInfo.iccidValid), 1);
    QCOMPARE(QByteArray(g_moduleInfo.version), config.version);
    QCOMPARE(QByteArray(g_moduleInfo.lac), config.lac);
    QCOMPARE(QByteArray(g_moduleInfo.cellId), config.cellId);
    QCOMPARE(int(g_moduleInfo.lbsValid), 1);
    QCOMPARE(m_sim->restarts(), restarts);
    QCOMPARE(m_sim->sockHost(), QByteArray("127.0.0.1"));
    // The restarts column also gives these counts. With the right server stored (0) nothing is
    // written and AT+ENTM returns the module to data mode; with another server (1) AT+SOCKA is
    // sent once and the restart brings data mode back without AT+ENTM.
    QCOMPARE(m_sim->commandCount("AT+SOCKA=TCP,127.0.0.1,1024"), restarts);
    QCOMPARE(m_sim->commandCount("AT+ENTM"), 1 - restarts);
    QVERIFY(!m_sim->inCommandMode());
    QCOMPARE(linkStat(), '3');
    QCOMPARE(int(g_dtuTransparent.load()), 1);
}

void GprsWorkerTest::startsQuectel_data()
{
    QTest::addColumn<int>("moduleBaud");
    QTest::newRow("module at power-on speed") << 115200;
    QTest::newRow("module at its speed") << 921600;
}

void GprsWorkerTest::startsQuectel()
{
    QFETCH(int, moduleBaud);
    CellSimConfig config;
    config.dialect = CellDialect::Quectel;
    config.baud = moduleBaud;
    config.csq = 25;
    startModule(config, kCellQuectel, kAnsweredScale);

    QVERIFY(init4G());
    QCOMPARE(m_worker->baud(), 921600);
    QCOMPARE(m_sim->baud(), 921600);
    // The speed is changed and saved just when the module is not at 921600 yet; repeating it for a
    // module already there would be a needless write.
    QCOMPARE(m_sim->commandCount("AT+IPR=921600;&W"), moduleBaud == 921600 ? 0 : 1);
    QCOMPARE(m_sim->commandCount("AT+QIOPEN=1,0,\"TCP\",\"127.0.0.1\",1024,0,2"), 1);
    QCOMPARE(linkStat(), '3');
    QVERIFY(m_sim->transparent());
    QCOMPARE(int(g_quectelTransparent.load()), 1);
    QCOMPARE(QByteArray(g_moduleInfo.iccid), config.iccid);
    QCOMPARE(QByteArray(g_moduleInfo.lac), config.lac);
    QCOMPARE(int(g_moduleInfo.signal), 25);
}

// This start differs from the 4G ones: the module is kept at 115200, a GPIO pulse comes first, and
// the first line sent is a query of the stored server.
void GprsWorkerTest::startsSerialToGprs()
{
    CellSimConfig config;
    config.dialect = CellDialect::SerialToTcpGprs;
    config.csq = 20;
    startModule(config, kCellGprs, kAnsweredScale);

    QVERIFY(init4G());
    QVERIFY(m_worker->isPortOpen());
    QCOMPARE(m_worker->baud(), 115200);
    // GPIO 26 is a plain file under the test root, so it shows the last level written and not the
    // pulse itself.
    QFile key(m_root->file("/sys/class/gpio/gpio26/value"));
    QVERIFY(key.open(QIODevice::ReadOnly));
    QCOMPARE(key.readAll().trimmed(), QByteArray("0")); // pulsed high, then low
    // value(0) gives an empty line when nothing was sent, so a silent worker fails the comparison
    // instead of reading past the end of the list.
    QCOMPARE(m_sim->commandLines().value(0), QByteArray("AT+SOCKA?"));
    QCOMPARE(QByteArray(g_moduleInfo.iccid), config.iccid);
    QCOMPARE(int(g_moduleInfo.lbsValid), 0); // the simulated cell id is not a decimal number
    QCOMPARE(m_sim->commandCount("AT+ENTM"), 1);
    QVERIFY(!m_sim->inCommandMode());
}

void GprsWorkerTest::aboutShowsReportedIccid()
{
    {
        // Before any module has reported, init() has left the SIM number empty, and the label must
        // be blank rather than show a bare "ICCID: " prefix.
        AboutDialog dialog;
        dialog.initWidget();
        QCOMPARE(dialog.iccidLabel()->text(), QString());
    }
    CellSimConfig config;
    config.dialect = CellDialect::SerialToTcp4G;
    config.baud = 460800;
    startModule(config, kCell4GDtu, kAnsweredScale);
    QVERIFY(init4G());
    // A second dialog is built after the start-up, so its initWidget() runs with the reported
    // number in place.
    AboutDialog dialog;
    dialog.initWidget();
    QCOMPARE(dialog.iccidLabel()->text(), "ICCID: " + QString::fromLatin1(config.iccid));
    saveScreenGrab(dialog, "gprs-about-iccid");
}

void GprsWorkerTest::rotationStopsAfterFullTurn()
{
    CellSimConfig config;
    // The turn tries one module type after another and waits out each silence, so the waits are
    // shortened; no answer can be missed because none is given.
    startModule(config, kCellGprs, kSilentScale);
    // Has to come before the reset is posted, or the first module type could be answered and the
    // turn would end there.
    m_sim->setSilent(true);
    g_DataEngine.data_4GMode = kCellGprs;

    readertest::LogCapture log;
    m_worker->postThreadMessage(CMD_IP_RESET, 0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_worker->rotationStopped(), kDeadlineMs);
    // The stop flag can be seen while the worker is still inside the job. Waiting for the job's
    // end makes the log and the settings final before they are read.
    waitForWorker();
    const QString text = log.text();
    // Starting from the GPRS type, the turn must try the other two once each, in this order, and
    // stay on the last one instead of going round again.
    QCOMPARE(text.count("ec20 4g mode"), 1);
    QCOMPARE(text.count("usr 4g mode"), 1);
    QVERIFY(text.indexOf("ec20 4g mode") < text.indexOf("usr 4g mode"));
    QCOMPARE(moduleType(), int(kCell4GDtu));
    QCOMPARE(int(g_DataEngine.data_4GMode), int(kCell4GDtu)); // the server protocol reads this copy
    QCOMPARE(text.count("rotation stopped"), 1);

    // A re-initialisation asked for from outside starts a new turn.
    setModuleType(kCellGprs);
    m_worker->postThreadMessage(CMD_IP_RESET, 0, 0);
    // The count runs over the whole log, so 2 means one stop from the first turn and one from this
    // one. The worker's stop flag would not do here, as it may still be set from the first turn.
    QTRY_VERIFY_WITH_TIMEOUT(log.text().count("rotation stopped") == 2, kDeadlineMs);
    waitForWorker();
}

void GprsWorkerTest::framesReachReplyHandler()
{
    CellSimConfig config;
    config.dialect = CellDialect::Quectel;
    startModule(config, kCellQuectel, kAnsweredScale, config.baud);
    readertest::LogCapture log;
    // The spy is attached before the data is pushed, because the acknowledgements come from other
    // threads and could be over before a later one began to listen.
    readertest::ThreadSpy acks(m_hub.get(), &ServerCommunication::net_send_action_cmd);
    // Two frames and plain text arrive in one piece. The reader has to split them by their own
    // lengths, and the text behind them must neither count as a third frame nor spoil the second.
    const QByteArray frames = extendedFrame(serverframe::kCmdServerAck, 0, {serverframe::kAckValue}) +
                              extendedFrame(serverframe::kCmdServerAck, 1, {serverframe::kAckValue}) +
                              QByteArray("\r\nsome text after the frames\r\n");
    QVERIFY(m_sim->pushServerData(frames));
    QTRY_COMPARE_WITH_TIMEOUT(log.text().count("gprsthread recv one frame"), 2, kDeadlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(acks.count(), 2, kDeadlineMs);
    QVERIFY(m_hub->m_bServerAck.load());
}

void GprsWorkerTest::httpTextReachesSocket()
{
    CellSimConfig config;
    config.dialect = CellDialect::SerialToTcp4G;
    startModule(config, kCell4GDtu, kAnsweredScale, config.baud);
    // Created before the push, so there is a socket to receive the text when the read timer picks
    // it up. The answer contains line ends and a blank line, which must come through unchanged.
    HttpSocket socket("http://127.0.0.1/x", 10);
    const QByteArray answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi";
    QVERIFY(m_sim->pushServerData(answer));
    QTRY_COMPARE_WITH_TIMEOUT(socket.receivedData(), answer, kDeadlineMs);
}

void GprsWorkerTest::moduleCommandsInBand_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("subCommand");
    QTest::addColumn<QByteArray>("line");
    // The four queries have the same text on both module types, so one loop covers them. The
    // standby rows stand apart because the types write AT+SOCKA differently: the GPRS type puts
    // the protocol and the host in quotes.
    for (int type : {kCellGprs, kCell4GDtu}) {
        const QByteArray name = type == kCellGprs ? "GPRS " : "4G ";
        QTest::newRow(name + "0 link") << type << 0 << QByteArray("AT+SOCKALK");
        QTest::newRow(name + "1 signal") << type << 1 << QByteArray("AT+CSQ");
        QTest::newRow(name + "2 SIM") << type << 2 << QByteArray("AT+ICCID");
        QTest::newRow(name + "3 location") << type << 3 << QByteArray("AT+LBS");
    }
    QTest::newRow("4G 5 standby") << int(kCell4GDtu) << 5 << QByteArray("AT+SOCKA=TCP,standby.dataserver.invalid,5050");
    QTest::newRow("GPRS 5 standby") << int(kCellGprs) << 5
                                    << QByteArray("AT+SOCKA=\"TCP\",\"standby.dataserver.invalid\",5050");
}

// The module sits in data mode after its start-up: each query goes in-band behind the password.
void GprsWorkerTest::moduleCommandsInBand()
{
    QFETCH(int, type);
    QFETCH(int, subCommand);
    QFETCH(QByteArray, line);
    CellSimConfig config;
    config.dialect = type == kCellGprs ? CellDialect::SerialToTcpGprs : CellDialect::SerialToTcp4G;
    // Each simulated module is already at the speed its type works at, so the port can be opened
    // directly and the start-up left out.
    config.baud = type == kCellGprs ? 115200 : 460800;
    config.csq = type == kCellGprs ? 20 : 120;
    startModule(config, type, kAnsweredScale, config.baud);
    // GPRSInit would have set this. Without it the worker would not know that the module is in
    // data mode and would not put the password in front.
    g_dtuTransparent.store(1);

    runJob(kCellModuleCommand, subCommand);
    QCOMPARE(m_sim->commandCount(line), 1);
    QVERIFY(!m_sim->inCommandMode());
    if (subCommand == 1)
        QCOMPARE(int(g_moduleInfo.signal), type == kCellGprs ? 20 : 121);
    if (subCommand == 2)
        QCOMPARE(QByteArray(g_moduleInfo.iccid), config.iccid);
    // The new server takes effect through one restart, and the flag goes from the 1 set by init()
    // to 0.
    if (subCommand == 5) {
        QCOMPARE(m_sim->restarts(), 1);
        QCOMPARE(int(g_dtuStandby.load()), 0);
    }
}

// A GPRS module in command mode saves the standby server by AT+S and is given its restart time.
void GprsWorkerTest::standbySwitchInCommandModeWaitsForRestart()
{
    CellSimConfig config;
    config.dialect = CellDialect::SerialToTcpGprs;
    startModule(config, kCellGprs, kAnsweredScale, config.baud);
    int entered = 0;
    // The step into command mode uses the port, so it runs in the worker's thread. It also clears
    // g_dtuTransparent, and that is what makes the next job choose the command-mode way of saving.
    platform::runInThreadOf(m_worker, [&entered] { entered = AT_EnterCommandMode(); });
    QVERIFY(entered);
    QCOMPARE(int(g_dtuTransparent.load()), 0);
    useSleepScale(kAnsweredScale);

    QElapsedTimer elapsed;
    elapsed.start();
    runJob(kCellModuleCommand, 5);
    QCOMPARE(m_sim->commandCount("AT+SOCKA=\"TCP\",\"standby.dataserver.invalid\",5050"), 1);
    QCOMPARE(m_sim->commandCount("AT+S"), 1);
    // At full scale the job has to last at least 10000 ms. runJob() returns after the job's end,
    // so the restart wait is part of the measured time; a lower bound is enough, since a loaded
    // machine only adds to it.
    QVERIFY(elapsed.elapsed() >= qint64(10000 * kAnsweredScale));
    QCOMPARE(int(g_dtuStandby.load()), 0);
}

// The Quectel module in transparent mode: each command leaves it by "+++" and returns by ATO.
void GprsWorkerTest::quectelCommandsFramed()
{
    CellSimConfig config;
    config.dialect = CellDialect::Quectel;
    config.baud = 921600;
    startModule(config, kCellQuectel, kAnsweredScale, config.baud);
    QCOMPARE(openSocket(), 0);
    // The socket call can return before the reader thread has taken the CONNECT line, so the flag
    // is awaited and not compared at once.
    QTRY_VERIFY_WITH_TIMEOUT(g_quectelTransparent.load() == 1, kDeadlineMs);

    const QVector<QPair<int, QByteArray>> rows = {{1, "AT+CSQ"}, {2, "AT+QCCID"}, {3, "AT+CGREG?"}, {6, "AT+QLTS=2"}};
    for (const auto &row : rows) {
        runJob(kCellModuleCommand, row.first);
        QCOMPARE(m_sim->commandCount(row.second), 1);
        // The module must be back in transparent mode before the next sub-command; otherwise that
        // one would find it still in command mode and the "+++" count below would no longer match
        // the number of commands.
        QTRY_VERIFY_WITH_TIMEOUT(m_sim->transparent(), kDeadlineMs);
    }
    QCOMPARE(m_sim->commandCount("+++"), rows.size());
    QCOMPARE(m_sim->commandCount("ATO"), rows.size());
    // The job's wait is scaled down: on a loaded machine it may end before the time line is read, which the
    // reader thread then takes on its own.
    QTRY_COMPARE_WITH_TIMEOUT(int(g_moduleInfo.netTimeSet), 1, kDeadlineMs);
    // Sub-command 5 while transparent only flips the standby choice.
    runJob(kCellModuleCommand, 5);
    QCOMPARE(int(g_quectelStandby.load()), 0);
    // Sub-command 0 for the module URL opens connection 1 and leaves connection 0 alone.
    g_DataEngine.data_moduleUrl = "http://127.0.0.1:8080/";
    runJob(kCellModuleCommand, 0, 1);
    QCOMPARE(m_sim->commandCount("AT+QIOPEN=1,1,\"TCP\",\"127.0.0.1\",8080,0,0"), 1);
    QCOMPARE(linkStat(1), '3');
    QCOMPARE(linkStat(0), '3');
    // Sub-command 4 starts the module again: out of transparent mode, connection 0 opened anew.
    const QByteArray open0 = "AT+QIOPEN=1,0,\"TCP\",\"127.0.0.1\",1024,0,2";
    // Connection 0 was already opened once at the top of the test, so the restart is measured
    // against the count so far.
    const int opened = m_sim->commandCount(open0);
    runJob(kCellModuleCommand, 4);
    QCOMPARE(m_sim->commandCount(open0), opened + 1);
    QCOMPARE(linkStat(0), '3');
    // A start that failed would have moved on to another module type, so the unchanged setting
    // shows that this one succeeded at the first try.
    QCOMPARE(moduleType(), int(kCellQuectel)); // no rotation
}

// A server frame received in transparent mode leaves the module's later replies to the reply parser.
void GprsWorkerTest::quectelCommandAfterServerFrame()
{
    CellSimConfig config;
    config.dialect = CellDialect::Quectel;
    config.baud = 921600;
    config.csq = 25;
    startModule(config, kCellQuectel, kAnsweredScale, config.baud);
    QCOMPARE(openSocket(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(g_quectelTransparent.load() == 1, kDeadlineMs);
    readertest::ThreadSpy acks(m_hub.get(), &ServerCommunication::net_send_action_cmd);
    QVERIFY(m_sim->pushServerData(extendedFrame(serverframe::kCmdServerAck, 0, {serverframe::kAckValue})));
    // The frame has to be fully handled before the command is sent, since the test is about what
    // the reader does with the bytes that come after it.
    QTRY_COMPARE_WITH_TIMEOUT(acks.count(), 1, kDeadlineMs);

    runJob(kCellModuleCommand, 1);
    QCOMPARE(m_sim->commandCount("AT+CSQ"), 1);
    // The 25 can come just from the +CSQ line, so it proves that the reply went to the parser and
    // was not taken for more server data.
    QCOMPARE(int(g_moduleInfo.signal), 25);
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->transparent(), kDeadlineMs);
    QCOMPARE(int(g_quectelTransparent.load()), 1);
}

// The identification's "Revision:" line comes long before its OK: the speed change asked next, which the
// module refuses, must not take that OK for its own.
void GprsWorkerTest::refusalOfASlowModuleStaysARefusal()
{
    CellSimConfig config;
    config.dialect = CellDialect::Quectel;
    startModule(config, kCellQuectel, kAnsweredScale, config.baud);
    // Set up after the port is open and before any command is sent, so the refusal and the delay
    // apply from the first ATI on.
    m_sim->setAnswersError("IPR", true);
    m_sim->setFinishesLate(kSlowFinishMs);
    // Both results start as the opposite of what is expected, so a job that did not run fails the
    // test.
    bool answers = false;
    bool speedTaken = true;
    // Both calls run in one job, one straight after the other, so the late OK of the first is
    // still on its way when the second command is due.
    platform::runInThreadOf(m_worker, [&] {
        answers = m_worker->bCheckATResponse();
        speedTaken = m_worker->SetUARTBaud_4G();
    });
    QVERIFY(answers);
    QVERIFY(!speedTaken);
    // The exact list also rules out a repeated ATI or a second try of the speed change. The module
    // refused, so its own speed must stay as it was.
    QCOMPARE(m_sim->commandLines(), (QVector<QByteArray>{"ATI", "AT+IPR=921600;&W"}));
    QCOMPARE(m_sim->baud(), config.baud);
}

void GprsWorkerTest::heartbeatCarriesSignalAndCell_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("lac");
    QTest::addColumn<QByteArray>("cellId");
    QTest::addColumn<int>("csq");
    QTest::addColumn<int>("packetId");
    QTest::addColumn<QVector<int>>("report"); // after the identity text: signal, then the location

    // The 4G module types report the location in hexadecimal; the cell id travels as its low and high halves.
    QTest::newRow("4G serial-to-TCP") << int(kCell4GDtu) << QByteArray("5A1C") << QByteArray("0C3D4E5F") << 120 << 10
                                      << QVector<int>{121, 0x5A1C, 0x4E5F, 0x0C3D};
    // This cell id has its top bit set, so it does not fit a signed 32-bit int. Reading it as one
    // would lose the high half, 0x8C3D.
    QTest::newRow("Quectel") << int(kCellQuectel) << QByteArray("5A1C") << QByteArray("8C3D4E5F") << 25 << 10
                             << QVector<int>{25, 0x5A1C, 0x4E5F, 0x8C3D};
    // The GPRS module reports it in decimal.
    QTest::newRow("GPRS") << int(kCellGprs) << QByteArray("4660") << QByteArray("8011") << 20 << 8
                          << QVector<int>{20, 4660, 8011};
}

// The module's signal and cell, as its replies gave them, go out to the server through the module in data mode.
void GprsWorkerTest::heartbeatCarriesSignalAndCell()
{
    QFETCH(int, type);
    QFETCH(QByteArray, lac);
    QFETCH(QByteArray, cellId);
    QFETCH(int, csq);
    QFETCH(int, packetId);
    QFETCH(QVector<int>, report);
    CellSimConfig config;
    config.dialect = type == kCellGprs    ? CellDialect::SerialToTcpGprs
                     : type == kCell4GDtu ? CellDialect::SerialToTcp4G
                                          : CellDialect::Quectel;
    config.baud = type == kCellGprs ? 115200 : type == kCell4GDtu ? 460800 : 921600;
    config.lac = lac;
    config.cellId = cellId;
    config.csq = csq;
    startModule(config, type, kAnsweredScale, config.baud);
    g_DataEngine.data_4GMode = type; // as start-up reads it from the settings
    // Eight bytes become 16 hexadecimal characters. With the two bytes in front that makes 18,
    // which pack into 6 values.
    const uint8_t deviceId[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};
    std::copy(std::begin(deviceId), std::end(deviceId), g_DataEngine.data_deviceId);
    // The Quectel module reaches data mode by opening its connection, while a serial-to-TCP module
    // is in it from the start and just the worker's flag has to say so.
    if (type == kCellQuectel) {
        QCOMPARE(openSocket(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(m_sim->transparent(), kDeadlineMs);
    } else {
        g_dtuTransparent.store(1);
    }
    // The signal and the location, asked of the module as its sub-commands do.
    for (int subCommand : {1, 3}) {
        runJob(kCellModuleCommand, subCommand);
        if (type == kCellQuectel)
            QTRY_VERIFY_WITH_TIMEOUT(m_sim->transparent(), kDeadlineMs);
    }
    // None of the query text may have gone out to the server. An empty link here also means that
    // the final comparison sees the heartbeat alone.
    QVERIFY(m_sim->linkData().isEmpty());

    // Sent as a job of the hub, so it does not run on the test's thread in parallel with the hub's
    // own work.
    m_hub->runAsJob([this] { m_hub->SendHeartBeatSignal(GPRS_M); });

    // Factory code's low byte, a zero byte, the device id in lower-case hexadecimal; then the report.
    std::vector<int32_t> values = packed(QByteArray("\xE5\x00", 2) + "0123456789abcdef");
    values.insert(values.end(), report.cbegin(), report.cend());
    // Six values of identity text plus four of report make 10; the GPRS report has three, which
    // makes 9.
    QCOMPARE(int(values.size()), packetId == 10 ? 10 : 9);
    const QByteArray expected = extendedFrame(serverframe::kCmdHeartbeat, packetId, values);
    // The frame may arrive in pieces, so the whole content is compared again until it matches. One
    // extra or wrong byte never matches and ends in the time-out.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->linkData(), expected, kDeadlineMs);
}

READER_TEST_MAIN(GprsWorkerTest)
#include "tst_gprsworker.moc"
