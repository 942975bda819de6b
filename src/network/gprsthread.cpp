/*
 * Starts a cellular module on a serial port and runs the jobs posted to it. A job enters through
 * postThreadMessage and reaches onThreadMessage in the worker's thread, which runs a module
 * command, restarts the module or passes the job to the server hub. Start-up takes one of two
 * paths: Quectel modules get their baud rate matched and a TCP connection opened by AT command,
 * while the DTU types enter command mode, get their parameters checked and rewritten if needed,
 * and return to data mode. A failed start moves on to the next type. Replies show up as shared
 * channel states.
 */
#include "gprsthread.h"

#include "gprs_p.h"

#include "httpsocket.h"
#include "netsleep.h"
#include "servercommunication.h"
#include "wificmd.h"

#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "platform/commandrunner.h"

#include <QDebug>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <functional>

GPRSThread *g_pGPRSThread = nullptr;
std::atomic<uint8_t> g_quectelTransparent{0};
std::atomic<uint8_t> g_cellSignal{0};

using gprs::kOpenLinkPolls;
using gprs::kOpenPollMs;
using gprs::kQcPollMs;
using gprs::kSaveRestartMs;

namespace {

constexpr int kDtuChannel = kAtChannelDtu;
constexpr int kQcChannel = kAtChannelQuectel;
constexpr int kGprsBaud = 115200;
constexpr int kDtu4GBaud = 460800;
constexpr int kQuectelBaud = 921600;
constexpr int kStartSettleMs = 1500;
constexpr int kEntmAttempts = 3;
constexpr int kModuleTypes = 3;
constexpr char kDefaultPassword[] = "vez.qt";
constexpr char kDefaultStandbyHost[] = "standby.dataserver.invalid";
constexpr char kDefaultStandbyPort[] = "5050";

// The speed a module of `type` runs at once started.
int typeBaud(int type)
{
    // A stored value outside the enum gets the GPRS speed, which agrees with GPRSInit: it starts
    // such a type as GPRS too.
    switch (type) {
    case kCellQuectel:
        return kQuectelBaud;
    case kCell4GDtu:
        return kDtu4GBaud;
    default:
        return kGprsBaud;
    }
}

int storedModuleType()
{
    return readSettingInt(QString::fromLatin1(settingskeys::kInit4GMode), kCellGprs);
}

QByteArray settingOr(const char *key, const char *fallback)
{
    const QString value = readSettingString(QString::fromLatin1(key));
    return value.isEmpty() ? QByteArray(fallback) : value.toLatin1();
}

// A raw line (ATI, ATO) on the Quectel channel.
int32_t rawLine(const char *line)
{
    return gprs::command(kQcChannel, 5, line, QByteArray(), kQcPollMs);
}

} // namespace

using gprs::command;
using gprs::configuredServer;

// The outputs are written before the checks, so after a false return they may hold a refused
// address and must not be used.
bool gprs::serverFor(bool standby, QByteArray *host, QByteArray *port)
{
    if (standby) {
        *host = GPRSThread::standbyHost();
        *port = GPRSThread::standbyPort();
    } else if (!configuredServer(host, port)) {
        return false;
    }
    // Host and port are pasted into AT command lines, so text that fails these checks is stopped
    // here, before it can reach the module.
    if (!WiFiCmd::isLinkHost(*host) || !isPortText(*port)) {
        qWarning() << "gprs: refused server address" << *host << *port;
        return false;
    }
    return true;
}

QByteArray GPRSThread::commandPassword()
{
    return settingOr(settingskeys::kGprsCmdPassword, kDefaultPassword);
}

QByteArray GPRSThread::standbyHost()
{
    return settingOr(settingskeys::kGprsStandbyIp, kDefaultStandbyHost);
}

QByteArray GPRSThread::standbyPort()
{
    return settingOr(settingskeys::kGprsStandbyPort, kDefaultStandbyPort);
}

GPRSThread::GPRSThread()
    : m_port(kDtuChannel, g_gprsUartRev), m_password(commandPassword()), m_frameWords(IINP::kExtMaxWords, 0),
      m_type(storedModuleType())
{
    g_gprsUartRev.allocate();
    AT_AttachPort(AtModule::Cellular, &m_port);
    // The vector gets its full size in the initialiser list and must not be resized later, since
    // its raw storage pointer is handed over here.
    m_iinp.setRcvIntDataBuffer(m_frameWords.data(), IINP::kExtMaxWords);
    connect(this, &GPRSThread::PostMessage, this, &GPRSThread::onThreadMessage);
}

GPRSThread::~GPRSThread()
{
    // Detaches only its own port: one that another object attached in the meantime stays in place.
    if (AT_Port(AtModule::Cellular) == &m_port)
        AT_AttachPort(AtModule::Cellular, nullptr);
}

void GPRSThread::postThreadMessage(int msg, int wparam, int lparam)
{
    // In the worker's own thread the signal would call the slot directly and nest the new job
    // inside the running one; ChangeGPRSMode relies on this detour when it posts the next
    // start-up.
    if (QThread::currentThread() == thread()) {
        // Posted from inside a job: runs after it.
        QMetaObject::invokeMethod(
            this, [this, msg, wparam, lparam] { onThreadMessage(msg, wparam, lparam); }, Qt::QueuedConnection);
        return;
    }
    emit PostMessage(msg, wparam, lparam);
}

int GPRSThread::write(const char *buf, int len, bool data)
{
    const int result = m_port.write(buf, len, data);
    if (result != 0)
        qWarning() << "gprs write: " << len;
    return result;
}

void GPRSThread::changeBaud(int baud)
{
    qDebug() << "GPRSThread::changebaud" << baud;
    m_port.open(kPortIndex, baud);
}

void GPRSThread::openPort(int type)
{
    // An open port keeps its present speed, even if the type has changed since.
    if (m_port.isOpen())
        return;
    if (m_port.open(kPortIndex, typeBaud(type)))
        qInfo("GPRSThread Opening Com Port success");
    else
        qWarning("Error: GPRSThread Opening Com Port false");
}

void GPRSThread::onThreadMessage(int msg, int wparam, int lparam)
{
    switch (msg) {
    case kCellModuleCommand:
        if (m_type.load() == kCellQuectel)
            quectelCommand(wparam, lparam);
        else
            dtuCommand(wparam, lparam);
        break;
    case CMD_IP_RESET:
        qDebug("gprs CMD_IP_RESET");
        // OpenSocket_QUECTEL takes '3' as connected, so the old value is replaced first; otherwise
        // the restart could succeed on the status of the previous connection.
        spressifat_ipstatus[GPRS_M].linkStat[0].store('4');
        reinitialise(false);
        break;
    default:
        if (ServerCommunication *hub = g_pServerCommunication)
            hub->onThreadMessage(msg, wparam, lparam);
        else
            qWarning() << "gprs: unhandled job" << msg << wparam << lparam;
        break;
    }
}

// A full turn through the module types without an answering one ends the rotation until a
// re-initialisation is asked for from outside.
void GPRSThread::reinitialise(bool fromRotation)
{
    if (!fromRotation) {
        m_failedStarts = 0;
        m_rotationStopped.store(false);
    }
    if (GPRSInit()) {
        m_failedStarts = 0;
        return;
    }
    // With type 2 stored and no module answering, the first failure switches to 1, the second to
    // 0, and the third makes the count 3 and stops there, leaving type 0 stored.
    if (++m_failedStarts >= kModuleTypes) {
        qWarning("gprs: no module of any type answers; rotation stopped");
        m_rotationStopped.store(true);
        return;
    }
    ChangeGPRSMode();
}

void GPRSThread::ChangeGPRSMode()
{
    // Steps down and wraps: 1 gives 0, and 0 gives -1, which becomes 2. An out-of-range stored
    // value such as 7 also ends at 2.
    int type = m_type.load() - 1;
    if (type < kCellGprs || type > kCellQuectel)
        type = kCellQuectel;
    m_type.store(type);
    g_DataEngine.data_4GMode = type;
    // Must be stored before the posted job runs, because GPRSInit reads the type from the settings
    // again and would otherwise retry the old one.
    writeSettingInt(QString::fromLatin1(settingskeys::kInit4GMode), type);
    platform::syncDisks();
    uint8_t signal = 0;
    switch (type) {
    case kCellQuectel:
        qInfo("ec20 4g mode");
        break;
    case kCell4GDtu:
        signal = 144;
        qInfo("usr 4g mode");
        break;
    default:
        qInfo("2g mode");
        break;
    }
    {
        std::lock_guard<std::mutex> guard(g_moduleCellMutex);
        g_moduleInfo.signal = signal;
    }
    // The speed is changed here because openPort leaves an open port alone.
    changeBaud(typeBaud(type));
    // Posted instead of called, so the failed start-up returns before the next begins and the
    // attempts do not nest.
    postThreadMessage(kCellModuleCommand, 4, kRotationJob);
}

bool GPRSThread::GPRSInit()
{
    // Re-read here, off the hot path, so a type chosen in the settings since is taken.
    const int type = storedModuleType();
    m_type.store(type);
    openPort(type);
    network::sleepMs(kStartSettleMs);
    // Cleared before the queries, as queryDtu only raises it; a 1 left from an earlier start would
    // cause the parameters to be written again.
    g_dtuNeedSetup.store(0);
    AT_ClearModuleInfo();
    // Both channels go back to idle, since the previous attempt may have used the other one and
    // left its last result there.
    g_atChannel[kDtuChannel].state.store(AT_RES_IDLE);
    g_atChannel[kQcChannel].state.store(AT_RES_IDLE);
    if (type == kCellQuectel)
        return initQuectel();
    return initDtu(type == kCell4GDtu ? kCell4GDtu : kCellGprs);
}

bool GPRSThread::initQuectel()
{
    // The port is normally at 921600 here. A module still running at 115200 misses the first
    // check, answers the second and is told to switch, after which the port follows. If it
    // refuses, the port stays at 115200 and the IPR check below tries once more.
    if (!bCheckATResponse()) {
        changeBaud(kGprsBaud);
        if (!bCheckATResponse()) {
            qWarning() << "AdjustGPRSModuleBaud_Quectel" << -1;
            return false;
        }
        if (SetUARTBaud_4G()) {
            changeBaud(kQuectelBaud);
        } else {
            qWarning("SetUARTBaud_4G false");
            changeBaud(kGprsBaud);
        }
    }
    AT_ClearModuleInfo();
    const int32_t ipr = command(kQcChannel, 2, "IPR", QByteArray(), kQcPollMs);
    // An answer at the present speed does not prove that 921600 is the module's setting, so the
    // reported value is compared as well.
    if (ipr != AT_RES_OK || g_moduleInfo.reportedBaud != kQuectelBaud) {
        if (!SetUARTBaud_4G())
            return false;
        changeBaud(kQuectelBaud);
        network::sleepMs(2000);
    }
    rawLine("ATI");
    command(kQcChannel, 4, "QCCID", QByteArray(), kQcPollMs);
    command(kQcChannel, 4, "CSQ", QByteArray(), kQcPollMs);
    // Mode 2 is set first so that the query after it can also return area and cell codes, not just
    // the registration state.
    command(kQcChannel, 3, "CGREG", "2", kQcPollMs);
    command(kQcChannel, 2, "CGREG", QByteArray(), kQcPollMs);
    // A server that cannot be reached is no failed start: false is kept for a module that does not
    // answer or take the speed, so a missing connection does not set off the rotation to another
    // type.
    if (OpenSocket_QUECTEL(0) != 0) {
        // The failed attempt may have left connection 0 or context 1 occupied; both are released
        // before the single retry.
        command(kQcChannel, 3, "QICLOSE", "0", kQcPollMs);
        command(kQcChannel, 3, "QIDEACT", "1", kQcPollMs);
        qWarning("QIDEACT_QUECTEL<<<<<<<<<<<<<<<");
        if (OpenSocket_QUECTEL(0) != 0)
            return true;
    }
    network::sleepMs(1000);
    return true;
}

bool GPRSThread::SetUARTBaud_4G()
{
    // Sent at the port's present speed, so the caller has to reopen the port at 921600 after an
    // OK. The &W makes the module store the rate.
    return command(kQcChannel, 3, "IPR", "921600;&W", kQcPollMs) == AT_RES_OK;
}

int GPRSThread::OpenSocket_QUECTEL(int standby)
{
    QByteArray host;
    QByteArray port;
    if (!gprs::serverFor(standby != 0, &host, &port))
        return 2;
    // Uses context 1 and connection 0, the numbers that initQuectel releases with QIDEACT and
    // QICLOSE. The closing 2 selects transparent mode, in which later bytes are data.
    const QByteArray param = "1,0,\"TCP\",\"" + host + "\"," + port + ",0,2";
    const int32_t state = command(kQcChannel, 3, "QIOPEN", param, kOpenPollMs);
    if (state == AT_RES_TIMEOUT) {
        qWarning("connect fail");
        return 1;
    }
    if (state != AT_RES_OK) {
        qWarning("connect error");
        return 2;
    }
    qDebug("connect ok");
    // OK only says that the command was accepted. The connection counts as made once the link
    // status turns to '3', which is polled for.
    for (int poll = 0; poll < kOpenLinkPolls; ++poll) {
        if (spressifat_ipstatus[GPRS_M].linkStat[0].load() == '3')
            return 0;
        qDebug("stat");
        network::sleepMs(kOpenPollMs);
    }
    // A last look, for a link that came up during the final sleep.
    return spressifat_ipstatus[GPRS_M].linkStat[0].load() == '3' ? 0 : 2;
}

// Used when the module does not answer: in transparent mode lines are data, so only the escape's own answer is
// awaited, none to the lines before it.
bool GPRSThread::ExitTransmitMode()
{
    // The escape is recognised only after a pause in the data; without this silence the three plus
    // signs would pass as payload.
    network::sleepMs(1000);
    g_atDataMode[kQcChannel].store(0);
    // Announced before the write, so that a quick answer already finds itself expected.
    AT_ExpectAnswer(kQcChannel);
    // Nothing was sent, so no answer is due and the mark is taken back; the loop below then runs
    // into its time-out.
    if (m_port.write("+++", 3, false) != 0)
        g_atChannel[kQcChannel].answerPending.store(false);
    g_atChannel[kQcChannel].state.store(AT_RES_WAIT);
    // Waits at most 16 times 100 ms, that is 1.6 seconds.
    for (int read = 0; read < 16; ++read) {
        network::sleepMs(100);
        const int32_t state = g_atChannel[kQcChannel].state.load();
        if (state == AT_RES_OK) {
            qDebug("exit transmitmode");
            g_quectelTransparent.store(0);
            network::sleepMs(500);
            return true;
        }
        if (state != AT_RES_WAIT)
            return false;
    }
    g_atChannel[kQcChannel].state.store(AT_RES_TIMEOUT);
    return false;
}

bool GPRSThread::bCheckATResponse()
{
    qDebug() << "bCheckATResponse" << int(g_quectelTransparent.load());
    // In transparent mode ATI would go out to the server as data, so the escape comes first. The
    // flag can also be 0 while the module is transparent, for example after a program restart,
    // which is why an unanswered ATI leads to the escape as well.
    if (g_quectelTransparent.load())
        return ExitTransmitMode();
    if (rawLine("ATI") == AT_RES_OK)
        return true;
    return ExitTransmitMode();
}

bool GPRSThread::enterDtuCommandMode4G()
{
    // Tries 460800 first and falls back to 115200. A module found at the lower speed is switched
    // with UART, and the port follows only after its OK, so both ends stay at the same rate.
    if (baud() != kDtu4GBaud)
        changeBaud(kDtu4GBaud);
    network::sleepMs(500);
    if (AT_EnterCommandMode()) {
        qDebug("gotocmmod success");
        return true;
    }
    changeBaud(kGprsBaud);
    network::sleepMs(500);
    if (!AT_EnterCommandMode())
        return false;
    if (command(kDtuChannel, 3, "UART", "460800,8,1,NONE,NFC", 100) != AT_RES_OK) {
        qWarning("SetUARTBaud_4G false");
        changeBaud(kGprsBaud);
        return false;
    }
    changeBaud(kDtu4GBaud);
    qDebug("SetUARTBaud_4G success");
    return true;
}

void GPRSThread::queryDtu()
{
    QByteArray host;
    QByteArray port;
    configuredServer(&host, &port); // the SOCKA reply is compared with g_atHost and g_atPort
    // Only SOCKA and WKMOD decide whether the parameters get rewritten; the other queries just
    // collect information, and their failure changes nothing.
    if (command(kDtuChannel, 2, "SOCKA", QByteArray(), 100) != AT_RES_OK) {
        qWarning("getSockAdata false");
        g_dtuNeedSetup.store(1);
    }
    command(kDtuChannel, 4, "VER", QByteArray(), 50);
    qDebug("getFirmwareVer");
    command(kDtuChannel, 4, "LBS", QByteArray(), 1000);
    qDebug("getlbs");
    if (command(kDtuChannel, 2, "WKMOD", QByteArray(), 500) != AT_RES_OK) {
        qWarning("getwkmod false");
        g_dtuNeedSetup.store(1);
    }
    command(kDtuChannel, 2, "ICCID", QByteArray(), 500);
    qDebug("geticcid");
}

bool GPRSThread::writeDtuParameters(int type)
{
    // The GPRS module takes text values in quotes and the 4G one takes them bare: "NET" with
    // quotes against plain NET.
    const bool gprs = type == kCellGprs;
    // The module must hold the same password as m_password, because commands sent in data mode
    // start with it.
    command(kDtuChannel, 3, "CMDPW", gprs ? '"' + m_password + '"' : m_password, 100);
    command(kDtuChannel, 3, "WKMOD", gprs ? "\"NET\"" : "NET", 500);
    QByteArray host;
    QByteArray port;
    if (!gprs::serverFor(false, &host, &port)) {
        qWarning("gprs: parameters not written");
        return false;
    }
    // Only a time-out ends the run here; an error answer lets the remaining parameters be written.
    if (command(kDtuChannel, 3, "SOCKA", gprs::sockaParameter(type, host, port), 500) == AT_RES_TIMEOUT) {
        qWarning("AT_RES_TIMEOUT");
        return false;
    }
    const char *off = gprs ? "\"off\"" : "off";
    command(kDtuChannel, 3, "SOCKBEN", off, 50);
    if (gprs)
        command(kDtuChannel, 3, "SOCKAEN", "\"on\"", 50);
    command(kDtuChannel, 3, "REGEN", off, 100);
    command(kDtuChannel, 3, "HEARTEN", off, 100);
    return command(kDtuChannel, 3, "RSTIM", "0", 50) != AT_RES_TIMEOUT;
}

bool GPRSThread::saveAndRestart(int type)
{
    const bool is4G = type == kCell4GDtu;
    if (dtuQuery(type, is4G ? "Z" : "S", is4G ? "AT+Z" : "AT+S", false, 100) == AT_RES_OK) {
        network::sleepMs(kSaveRestartMs);
        return true;
    }
    qWarning(is4G ? "save_setparam_4G error" : "save_setparam_2G error");
    return false;
}

bool GPRSThread::save_setparam_4G()
{
    return saveAndRestart(kCell4GDtu);
}

bool GPRSThread::saveDtu(int type)
{
    if (type == kCell4GDtu)
        return save_setparam_4G();
    // UATEN has to come before the save, which ends in a restart.
    if (command(kDtuChannel, 3, "UATEN", "\"on\"", 100) == AT_RES_TIMEOUT)
        return false;
    return saveAndRestart(kCellGprs);
}

void GPRSThread::leaveDtuCommandMode()
{
    qDebug("quit_gprs_ATcmd");
    // The third failure pulses the power key instead of sending ENTM again. No result is returned,
    // so initDtu continues to data mode either way.
    for (int failures = 0;;) {
        if (command(kDtuChannel, 4, "ENTM", QByteArray(), 50) == AT_RES_OK)
            return;
        if (++failures >= kEntmAttempts) {
            AT_PulsePowerKey();
            return;
        }
    }
}

bool GPRSThread::initDtu(int type)
{
    if (type == kCell4GDtu) {
        if (!enterDtuCommandMode4G())
            return false;
    } else {
        AT_PulsePowerKey();
        if (!AT_EnterCommandMode())
            return false;
    }
    queryDtu();
    bool saved = false;
    if (g_dtuNeedSetup.load()) {
        qInfo("set_gprs_param_4G");
        if (writeDtuParameters(type))
            saved = saveDtu(type);
    }
    // The 4G type is marked as connected without waiting for a report, using the value that means
    // connected in OpenSocket_QUECTEL.
    if (type == kCell4GDtu)
        spressifat_ipstatus[GPRS_M].linkStat[0].store('3');
    // After a successful save the module has restarted and left command mode by itself, so ENTM is
    // needed only when nothing was saved.
    if (!saved)
        leaveDtuCommandMode();
    // Must follow the last AT command of the start-up, since from here on the channel carries
    // data.
    g_atDataMode[kDtuChannel].store(1);
    g_dtuTransparent.store(1);
    return true;
}
