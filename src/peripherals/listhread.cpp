/*
 * Sends test results to the laboratory system over a serial port or TCP, as
 * g_DataEngine.data_lisPort selects. Requests from other threads pass through callInWorker, which
 * runs them in the thread this object belongs to. Single uploads and batch exports meet in
 * sendTest, which composes the line and hands it to write; a line counts as sent only when its
 * full length is reported. m_bConnected tells writeNet whether it must connect first.
 */
#include "listhread.h"

#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "database/recordfilter.h"
#include "database/sqloperation.h"
#include "peripherals/lisresultline.h"
#include "platform/threadhandover.h"

#include <QDebug>
#include <QMetaType>
#include <QThread>

#include <algorithm>
#include <mutex>

LisThread *g_pLisThread = nullptr;
int32_t g_lisPort1 = 7;
int32_t g_lisSelectedPort = 7;
int32_t g_lisPort2 = 0;

namespace {

// The first port is left out only when the second one's number is selected, and the other way
// round. With the starting values (7 selected, ports 7 and 0) only the first takes part; a
// selection that matches neither number uses both.
bool firstRecordTakesPart()
{
    return g_lisSelectedPort != g_lisPort2;
}

bool secondRecordTakesPart()
{
    return g_lisSelectedPort != g_lisPort1;
}

} // namespace

LisThread::LisThread() : QObject(nullptr)
{
    // Qt needs the type registered under this name to carry the map as an argument through a
    // queued connection between threads.
    qRegisterMetaType<QMap<int, int>>("QMap<int,int>");
    m_net.setPeer(readSettingString(QString::fromLatin1(settingskeys::kLisIp)),
                  readSettingInt(QString::fromLatin1(settingskeys::kLisPort), 0));
    connect(&m_net, &ByteTransport::bytesArrived, this, &LisThread::readDataNet);
    connect(&m_net, &ByteTransport::peerClosed, this, &LisThread::onSocketDisconnected);
}

// The transports go with the link, which lives as long as the program.
LisThread::~LisThread() = default;

bool LisThread::initCom()
{
    bool opened = false;
    bool tried = false;
    if (firstRecordTakesPart()) {
        m_com1.setPortNumber(g_lisPort1);
        opened = m_com1.open();
        tried = true;
    }
    if (secondRecordTakesPart()) {
        m_com2.setPortNumber(g_lisPort2);
        opened = m_com2.open();
        tried = true;
    }
    if (!tried || !opened)
        qWarning("LIS: serial port did not open");
    return tried && opened;
}

void LisThread::closeCom()
{
    // The choice is made from the current globals, so close before changing the selected port or
    // the port numbers; otherwise a port opened earlier may be passed over.
    if (firstRecordTakesPart())
        m_com1.close();
    if (secondRecordTakesPart())
        m_com2.close();
}

void LisThread::setServerAddr(const QString &addr, int port)
{
    // The new peer is stored before the old link is dropped, so the next network write connects to
    // the new address.
    m_net.setPeer(addr, port);
    if (m_bConnected.load())
        netDisconnect();
}

std::pair<QString, int> LisThread::serverAddr() const
{
    return m_net.peer();
}

bool LisThread::inWorkerThread() const
{
    return thread() == QThread::currentThread();
}

template <typename Work> auto LisThread::callInWorker(Work work, decltype(work()) failed)
{
    // The caller needs the result, and a thread cannot wait for itself, so work runs directly when
    // already in the right thread.
    if (inWorkerThread())
        return work();
    QThread *worker = thread();
    // A thread that is not running would not carry out the work, so the caller gets the failure
    // value at once.
    if (!worker || !worker->isRunning()) {
        qWarning("LIS: the link's thread is not running");
        return failed;
    }
    return platform::callInThreadOf(this, work, failed);
}

bool LisThread::postThreadMessage(int msg, int wparam, int lparam)
{
    return callInWorker([this, msg, wparam, lparam] { return onThreadMessage(msg, wparam, lparam); }, false);
}

bool LisThread::netConnect(const QString &addr, int port)
{
    return callInWorker([this, addr, port] { return onNetConnect(addr, port); }, false);
}

void LisThread::netDisconnect()
{
    callInWorker(
        [this] {
            onNetDisconnect();
            // The value has no meaning here; callInWorker just needs a result of the same type as
            // its failure value.
            return true;
        },
        false);
}

bool LisThread::onThreadMessage(int cmd, int param1, int)
{
    if (cmd != CMD_LIS_UPLOAD) {
        qWarning("LIS: message %d is not known", cmd);
        return false;
    }
    return UploadRecordLis(param1);
}

bool LisThread::UploadRecordLis(int source)
{
    const bool currentTest = source == kLisSourceCurrentTest;
    TestRecordStruct records[kResultsPerCard];
    int32_t card = 0;
    bool found = true;
    {
        CDataEngine &engine = g_DataEngine;
        // The records are copied under the lock and sent after it is released, so a slow port or
        // network does not hold up other users of the current test.
        std::lock_guard<std::mutex> lock(engine.data_currentTestMutex);
        card = engine.data_CurMulCardTest;
        if (!currentTest)
            std::copy(std::begin(engine.data_SaveRecordInfo), std::end(engine.data_SaveRecordInfo), records);
        else if (card >= 0 && card < kCardCount)
            std::copy(std::begin(g_CurRecordInfo[card]), std::end(g_CurRecordInfo[card]), records);
        else
            found = false;
    }
    if (!found) {
        qWarning("LIS: current card %d does not exist, nothing sent", card);
        return false;
    }
    // The hold-back mark is honoured only for the current test; the saved record is sent
    // regardless.
    if (currentTest && records[0].RecordEx[kRecordExHoldBack] == 1)
        return false;
    return sendTest(records);
}

bool LisThread::sendTest(TestRecordStruct (&records)[kResultsPerCard])
{
    // This changes the caller's records, not only the line.
    shareHeadSampleData(records);
    const QByteArray line = composeLisResultLine(records, lisDeviceSerial(g_DataEngine));
    const int written = write(line.constData(), line.size());
    if (written != line.size()) {
        qWarning("LIS: result line not sent (%d of %d bytes)", written, int(line.size()));
        return false;
    }
    return true;
}

int LisThread::write(const char *data, int len)
{
    switch (g_DataEngine.data_lisPort) {
    case kLisPortSerial:
        return writeSerial(data, len);
    case kLisPortNetwork:
        return writeNet(data, len);
    default:
        // With any other port setting nothing is written, and sendTest reports the line as not
        // sent.
        return 0;
    }
}

int LisThread::writeSerial(const char *data, int len)
{
    int written = 0;
    if (firstRecordTakesPart())
        written = m_com1.write(data, len);
    if (secondRecordTakesPart())
        written = m_com2.write(data, len);
    return written;
}

int LisThread::writeNet(const char *data, int len)
{
    if (!inWorkerThread()) {
        qWarning("LIS: network write outside the link's thread refused");
        return 0;
    }
    // Connects on demand with the stored peer. The outcome is not tested here; the write and the
    // wait below decide whether the line went out.
    if (!m_bConnected.load()) {
        const auto [addr, port] = serverAddr();
        onNetConnect(addr, port);
    }
    const int accepted = m_net.write(data, len);
    if (accepted < 0)
        return 0;
    // A line still in the socket's buffer has not reached the LIS: wait until the network has taken it.
    if (!m_net.waitWritten()) {
        qWarning("LIS: the network did not take the line: %s", qPrintable(m_net.errorString()));
        return 0;
    }
    return accepted;
}

void LisThread::onTimer()
{
    if (g_DataEngine.data_lisPort != kLisPortSerial)
        return;
    // Nobody listens to what the polls emit: the replies are read only to keep the line clear.
    m_com1.poll();
    m_com2.poll();
}

bool LisThread::onNetConnect(const QString &addr, int port)
{
    if (!inWorkerThread()) {
        qWarning("LIS: connect outside the link's thread refused");
        return false;
    }
    m_net.setPeer(addr, port);
    // Any existing link is closed first, and the flag is cleared before the port check, so an
    // early return leaves the state as not connected.
    m_net.close();
    m_bConnected.store(false);
    // TCP port numbers end at 65535 (0xFFFF). A port missing from the settings is read as 0 and
    // stops here.
    if (port <= 0 || port > 0xFFFF) {
        qWarning("LIS: %d is not a TCP port", port);
        return false;
    }
    const bool up = m_net.open();
    if (!up)
        qWarning("LIS: cannot connect to %s port %d: %s", qPrintable(addr), port, qPrintable(m_net.errorString()));
    m_bConnected.store(up);
    return up;
}

void LisThread::onNetDisconnect()
{
    m_net.close();
    m_bConnected.store(false);
}

void LisThread::onSocketDisconnected()
{
    // Only the flag changes; the peer stays stored, so the next network write reconnects.
    m_bConnected.store(false);
}

void LisThread::readDataNet(const QByteArray &) {}

bool LisThread::loadTest(int recordId, TestRecordStruct (&records)[kResultsPerCard])
{
    sqlTestRecordStruct rows[kResultsPerCard];
    int count = 0;
    if (!SqlOperation::selectRecordPage(0, kResultsPerCard, RecordFilter::forRecord(recordId), rows, kResultsPerCard,
                                        count))
        return false;
    if (count <= 0) {
        qWarning("LIS: test %d has no result lines", recordId);
        return false;
    }
    // Set before the conversion below so that the head record is converted with its result count.
    // Elements from count onwards are not written, so the caller should pass fresh records.
    rows[0].RetNum = uint8_t(count);
    for (int i = 0; i < count; ++i)
        sqlRecordToTestRecord(rows[i], &records[i]);
    return true;
}

void LisThread::onExportRecord(QMap<int, int> map)
{
    const int total = map.size();
    int visited = 0;
    int previousId = -1;
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry) {
        ++visited;
        const int recordId = entry.value();
        // Only neighbouring repeats are skipped: the ids 5, 5, 7, 5 in key order send test 5
        // twice.
        if (recordId == previousId)
            continue;
        previousId = recordId;
        // Fresh records for each test: nothing of the one before can reach its line.
        TestRecordStruct records[kResultsPerCard];
        // The first failure ends the whole batch; tests sent before it stay sent.
        if (!loadTest(recordId, records) || !sendTest(records)) {
            qWarning("LIS: batch upload stopped at test %d", recordId);
            emit closeDialog();
            emit uploadDone(QString::fromUtf8(kLisUploadErrorText));
            return;
        }
        // Skipped entries count as visited too: for the ids 5, 5, 7, 7 this reports 25 and then
        // 75.
        emit changeValue(int(double(visited) / double(total) * 100.0));
    }
    // Needed because the loop may end on skipped entries, or not run at all for an empty map,
    // without having reported 100.
    emit changeValue(100);
    emit closeDialog();
    emit uploadDone(QString::fromUtf8(kLisUploadDoneText));
}
