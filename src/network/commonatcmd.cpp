/*
 * Turns a command name and parameters into one AT line, writes it through the port attached for
 * the module and records it as the channel's outstanding command. AT_SendCmd and AT_SendRaw take
 * the same path: a send is refused while the channel's state is AT_RES_WAIT, otherwise sendLine
 * waits for the previous answer, clears the receive record and writes. The result comes back
 * through the channel's atomics, which the reply parser sets and the dialogues poll. The ports
 * have to be attached and the receive buffers allocated before an exchange can work.
 * AT_EnterCommandMode builds the escape from data mode on top of these sends, and the remaining
 * helpers keep the module information and pick apart reply texts.
 */
#include "commonatcmd.h"

#include "atmoduleport.h"
#include "netsleep.h"

#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "peripherals/gpiohelpers.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

ATChannel g_atChannel[kAtChannels];
std::atomic<uint8_t> g_atDataMode[kAtChannels] = {};
UartRevATStruct g_wifiUartRev;
UartRevATStruct g_gprsUartRev;
ModuleInfo g_moduleInfo;
std::mutex g_moduleCellMutex;
ESPRESSIFAT_IPSTATUS spressifat_ipstatus[3];
std::atomic<uint8_t> g_quectelStandby{1};
std::atomic<uint8_t> g_dtuTransparent{1};
std::atomic<uint8_t> g_dtuStandby{1};
std::atomic<uint8_t> g_dtuNeedSetup{1};
std::atomic<uint8_t> g_atPlusPending{0};

namespace {

std::atomic<AtModulePort *> g_wifiPort{nullptr};
std::atomic<AtModulePort *> g_cellularPort{nullptr};

constexpr int kPowerKeyGpio = 26;
constexpr int kPowerKeyPulseMs = 500;
constexpr int kCommandModeAttempts = 20;
constexpr int kPlusAnswerPolls = 12;
constexpr int kPlusAnswerPollMs = 10;
constexpr int kPlusSettleMs = 500;
constexpr int kConfirmPollMs = 50;
constexpr int kLateAnswerPollMs = 10;
// With this cellular module type the signal value starts at 141 after a clear.
constexpr int kSignalFromTopModuleType = 1;
constexpr uint8_t kSignalTop = 141;

const char *lineEnd(int channel, int *len)
{
    if (channel == 0 || channel == 1) {
        *len = 2;
        return "\r\n";
    }
    *len = 1;
    return "\r";
}

bool isChannel(int channel)
{
    return channel >= 0 && channel < kAtChannels;
}

// Step 2 of every send: a command still waits, so this one is refused and counted.
bool refuseWhileWaiting(ATChannel &channel)
{
    if (channel.state.load() != AT_RES_WAIT)
        return false;
    // The value before the increment is compared, so with a limit of 10 the refusals that find 0
    // to 10 only count, and the twelfth finds 11 and ends the wait. That one is still refused; the
    // next send goes through because the state is no longer AT_RES_WAIT.
    const uint8_t before = channel.busyCount.fetch_add(1);
    if (before > kAtBusyLimit)
        channel.state.store(AT_RES_TIMEOUT);
    return true;
}

// The command becomes the outstanding one before its line goes out, so an answer that comes back at once
// cannot be overwritten by the wait state.
void markOutstanding(ATChannel &channel, const char *name, int nameLen)
{
    // A null name or a negative length gives an empty name, and a longer one is cut to 20 bytes,
    // which then fill cmdName without a terminator.
    const int len = name ? std::min(std::max(nameLen, 0), kAtCmdNameSize) : 0;
    std::memset(channel.cmdName, 0, sizeof(channel.cmdName));
    if (len > 0)
        std::memcpy(channel.cmdName, name, size_t(len));
    channel.cmdLen = uint8_t(len);
    channel.state.store(AT_RES_WAIT);
}

// False when the line did not go out whole, so no answer is to be awaited.
bool writeLine(int channel, const char *buf, int len)
{
    AtModulePort *port = AT_Port(channel == kAtChannelWifi ? AtModule::Wifi : AtModule::Cellular);
    if (!port) {
        qWarning("AT channel %d: no module port, line not sent", channel);
        return false;
    }
    return port->write(buf, len, false) == 0;
}

// Waits for the answer still pending, then sends the line as the channel's outstanding command.
void sendLine(ATChannel &record, int channel, const char *name, int nameLen, const char *buf, int len)
{
    // The wait has to come first: AT_ExpectAnswer empties the receive record, and a late answer
    // setting the state after markOutstanding would pass for this command's. If the write fails,
    // only the pending mark is taken back. The state stays AT_RES_WAIT, so the dialogue ends by
    // its own polling or by the refusal count.
    AT_AwaitPendingAnswer(channel);
    record.busyCount.store(0);
    AT_ExpectAnswer(channel);
    g_atDataMode[channel].store(0);
    markOutstanding(record, name, nameLen);
    if (!writeLine(channel, buf, len))
        record.answerPending.store(false);
}

void copyText(char *dst, int size, const char *text)
{
    // Clears size + 1 bytes and copies at most size, so the text stays terminated; dst must have
    // that extra byte, as the ModuleInfo arrays do. A null text leaves dst empty.
    std::memset(dst, 0, size_t(size) + 1);
    if (text)
        std::memcpy(dst, text, strnlen(text, size_t(size)));
}

} // namespace

void UartRevATStruct::allocate()
{
    std::lock_guard<std::mutex> guard(lock);
    if (!data) {
        // If the allocation fails, data stays null; append then takes nothing and clearLocked only
        // resets the positions.
        data.reset(static_cast<char *>(std::calloc(kSize, 1)));
        head = readPos = count = dirty = 0;
    }
}

int UartRevATStruct::append(const char *bytes, int len)
{
    std::lock_guard<std::mutex> guard(lock);
    if (!data || !bytes || len <= 0)
        return 0;
    const int room = kSize - count;
    const int taken = std::min(len, room);
    if (taken < len)
        qWarning("module receive buffer full: %d bytes dropped", len - taken);
    for (int i = 0; i < taken; ++i) {
        data[head] = bytes[i];
        head = head + 1 == kSize ? 0 : head + 1;
        // Once head wraps, the bytes up to the end have been written, so the whole buffer counts
        // as dirty. Four bytes appended at 704510 fill the last two places and the first two: head
        // ends at 2 while dirty stays 704512, which the maximum below keeps.
        if (head == 0)
            dirty = kSize;
    }
    dirty = std::max(dirty, head);
    count += taken;
    return taken;
}

void UartRevATStruct::clear()
{
    std::lock_guard<std::mutex> guard(lock);
    clearLocked();
}

void UartRevATStruct::clearLocked()
{
    // Zeroing only the dirty part spares the pages that never received a byte; touching them would
    // make the zero pages from calloc take memory.
    if (data)
        std::memset(data.get(), 0, size_t(dirty));
    head = readPos = count = dirty = 0;
}

void AT_AttachPort(AtModule module, AtModulePort *port)
{
    (module == AtModule::Wifi ? g_wifiPort : g_cellularPort).store(port);
}

AtModulePort *AT_Port(AtModule module)
{
    return (module == AtModule::Wifi ? g_wifiPort : g_cellularPort).load();
}

UartRevATStruct &AT_RecvRecordFor(int channel)
{
    return channel == kAtChannelWifi ? g_wifiUartRev : g_gprsUartRev;
}

void AT_AwaitPendingAnswer(int channel)
{
    if (!isChannel(channel))
        return;
    std::atomic<bool> &pending = g_atChannel[channel].answerPending;
    // At most 500 sleeps of 10 ms. The time is counted in sleeps, not measured, so the real wait
    // can be somewhat longer.
    for (int waited = 0; pending.load() && waited < kAtLateAnswerMs; waited += kLateAnswerPollMs)
        network::sleepMs(kLateAnswerPollMs);
    // The exchange gives up the answer and tells in one step whether it was still missing, so one
    // that ended just after the loop is not logged as late.
    if (pending.exchange(false))
        qWarning("AT channel %d: the answer to the line before did not end, the next line goes out", channel);
}

void AT_ExpectAnswer(int channel)
{
    if (!isChannel(channel))
        return;
    UartRevATStruct &record = AT_RecvRecordFor(channel);
    std::lock_guard<std::mutex> guard(record.lock);
    // The lock is already held here and is not recursive, so clear() would lock it a second time.
    record.clearLocked();
    g_atChannel[channel].answerPending.store(true);
}

void AT_ForgetAnswers(const UartRevATStruct &record)
{
    // Channels are matched by the record they use, so passing the cellular record ends the wait on
    // channels 1, 2 and 3 together.
    for (int channel = 0; channel < kAtChannels; ++channel) {
        if (&AT_RecvRecordFor(channel) == &record)
            g_atChannel[channel].answerPending.store(false);
    }
}

void AT_AppendBuffer(const char *src, int len, char *buf, int *used)
{
    // A part goes in whole or not at all. With 1020 bytes used, 4 more fit exactly and 5 are left
    // out, though a shorter part after them can still be added. No terminator is written; the
    // length in used is what counts.
    if (!src || !buf || !used || len <= 0 || *used < 0 || *used + len > kAtCmdBufferSize)
        return;
    std::memcpy(buf + *used, src, size_t(len));
    *used += len;
}

void AT_SendCmd(int type, const char *name, int nameLen, const char *p1, uint8_t len1, const char *p2, uint8_t len2,
                const char *p3, uint8_t len3, const char *p4, uint8_t len4, const char *p5, uint8_t len5, int channel)
{
    if (!isChannel(channel)) {
        qWarning("AT channel %d does not exist, command not sent", channel);
        return;
    }
    ATChannel &record = g_atChannel[channel];
    char buf[kAtCmdBufferSize] = {};
    int used = 0;
    if (refuseWhileWaiting(record))
        return;

    // p1 .. p5 joined by commas, ending at the first empty one.
    const auto appendParameters = [&] {
        const char *params[] = {p1, p2, p3, p4, p5};
        const uint8_t lens[] = {len1, len2, len3, len4, len5};
        // An empty p1 does not end the list, because only the lengths from the second on are
        // tested: lengths 0 and 2 give a comma and p2, while 3, 2, 0, 4 give p1 and p2 and drop
        // p4.
        AT_AppendBuffer(params[0], lens[0], buf, &used);
        for (int i = 1; i < 5 && lens[i] != 0; ++i) {
            AT_AppendBuffer(",", 1, buf, &used);
            AT_AppendBuffer(params[i], lens[i], buf, &used);
        }
    };

    switch (type) {
    case 5:
        AT_AppendBuffer(name, nameLen, buf, &used);
        break;
    case 0:
        AT_AppendBuffer("AT", 2, buf, &used);
        break;
    case 1:
        AT_AppendBuffer("AT+", 3, buf, &used);
        AT_AppendBuffer(name, nameLen, buf, &used);
        AT_AppendBuffer("=?", 2, buf, &used);
        break;
    case 2:
        AT_AppendBuffer("AT+", 3, buf, &used);
        AT_AppendBuffer(name, nameLen, buf, &used);
        AT_AppendBuffer("?", 1, buf, &used);
        if (len1 != 0)
            appendParameters();
        break;
    case 3:
        AT_AppendBuffer("AT+", 3, buf, &used);
        AT_AppendBuffer(name, nameLen, buf, &used);
        AT_AppendBuffer("=", 1, buf, &used);
        appendParameters();
        break;
    case 4:
        AT_AppendBuffer("AT+", 3, buf, &used);
        AT_AppendBuffer(name, nameLen, buf, &used);
        break;
    default:
        AT_AppendBuffer("AT+", 3, buf, &used);
        break;
    }
    int endLen = 0;
    const char *end = lineEnd(channel, &endLen);
    AT_AppendBuffer(end, endLen, buf, &used);
    sendLine(record, channel, name, nameLen, buf, used);
}

void AT_SendRaw(const char *text)
{
    ATChannel &record = g_atChannel[kAtChannelDtu];
    if (refuseWhileWaiting(record))
        return;
    const int len = text ? int(std::strlen(text)) : 0;
    // The recorded name is cut to 19 characters, but the line written is the full text.
    sendLine(record, kAtChannelDtu, text, std::min(len, kAtCmdNameSize - 1), text, len);
}

int AT_EnterCommandMode()
{
    ATChannel &record = g_atChannel[kAtChannelDtu];
    for (int attempt = 0; attempt < kCommandModeAttempts; ++attempt) {
        network::sleepMs(kPlusSettleMs);
        // Set before the escape goes out, so the mark is already there when a quick answer
        // arrives.
        g_atPlusPending.store(1);
        AT_SendRaw("+++");
        for (int poll = 0; poll < kPlusAnswerPolls && record.state.load() != AT_RES_OK; ++poll)
            network::sleepMs(kPlusAnswerPollMs);
        if (record.state.load() != AT_RES_OK) {
            // This escape is given up, its answer with it: the next one starts over after the guard time.
            record.state.store(AT_RES_TIMEOUT);
            record.answerPending.store(false);
            g_atPlusPending.store(0);
            continue;
        }
        g_atPlusPending.store(0);
        // Only the first pass writes "a"; while it is unanswered, the later calls are refused and
        // merely counted. The twelfth refusal sets AT_RES_TIMEOUT, so without an answer the loop
        // ends after 13 passes, about 650 ms, and the next attempt begins.
        do {
            AT_SendRaw("a");
            network::sleepMs(kConfirmPollMs);
        } while (record.state.load() == AT_RES_WAIT);
        if (record.state.load() == AT_RES_OK) {
            g_dtuTransparent.store(0);
            g_atDataMode[kAtChannelDtu].store(0);
            return 1;
        }
    }
    return 0;
}

void AT_ClearRecvBuffer(int which)
{
    (which == 0 ? g_wifiUartRev : g_gprsUartRev).clear();
}

void AT_ClearModuleInfo()
{
    // Read before the lock is taken, so the heartbeat's reader does not wait on the settings.
    const bool fromTop = readSettingInt(QString::fromLatin1(settingskeys::kInit4GMode), 0) == kSignalFromTopModuleType;
    std::lock_guard<std::mutex> guard(g_moduleCellMutex);
    g_moduleInfo = ModuleInfo();
    if (fromTop)
        g_moduleInfo.signal = kSignalTop;
}

CellReport AT_CellReport()
{
    std::lock_guard<std::mutex> guard(g_moduleCellMutex);
    const ModuleInfo &m = g_moduleInfo;
    // The texts are copied while the lock is held, so the caller's report does not change with
    // later replies.
    return {m.signal, QByteArray(m.lac, int(qstrnlen(m.lac, sizeof m.lac))),
            QByteArray(m.cellId, int(qstrnlen(m.cellId, sizeof m.cellId)))};
}

void AT_SetSn(const char *text)
{
    copyText(g_moduleInfo.sn, ModuleInfo::kSnLen, text);
}

void AT_SetImei(const char *text)
{
    copyText(g_moduleInfo.imei, ModuleInfo::kImeiLen, text);
}

void AT_SetIccid(const char *text)
{
    copyText(g_moduleInfo.iccid, ModuleInfo::kIccidLen, text);
}

void AT_PulsePowerKey()
{
    // Blocks the caller for about a second: half with the key high, half after its release.
    // Afterwards both flags say data mode, so AT_EnterCommandMode has to succeed before commands
    // are used on this channel.
    gpio_write(kPowerKeyGpio, 1);
    network::sleepMs(kPowerKeyPulseMs);
    gpio_write(kPowerKeyGpio, 0);
    network::sleepMs(kPowerKeyPulseMs);
    g_atDataMode[kAtChannelDtu].store(1);
    g_dtuTransparent.store(1);
}

int AT_CompareN(const char *data, const char *pattern, int n)
{
    // A length of 259 compares 3 bytes, and 256 compares none and gives 1 even for null pointers.
    // The comparison does not stop at a zero byte, so both sides need that many readable bytes.
    const int len = n & 0xFF;
    if (len == 0)
        return 1;
    if (!data || !pattern)
        return 0;
    return std::memcmp(data, pattern, size_t(len)) == 0 ? 1 : 0;
}

int AT_CopyQuoted(char *dst, const char *src)
{
    constexpr int kScan = kAtQuotedSize;
    std::memset(dst, 0, kAtQuotedSize);
    for (int i = 0; i < kScan; ++i) {
        // src starts after the opening quote. The closing quote is found at index 17 at the
        // latest, so at least one cleared byte remains as terminator; a quote at index 0 gives an
        // empty text and 1.
        if (src[i] == '"') {
            std::memcpy(dst, src, size_t(i));
            return 1;
        }
    }
    return 0;
}

int parseRssi(const char *field)
{
    constexpr int kFieldScan = 5;
    int end = -1;
    for (int i = 0; i < kFieldScan; ++i) {
        if (field[i] == '\r' || field[i] == ',') {
            end = i;
            break;
        }
    }
    // At least one digit must stand between the sign and the end. "-45," ends at index 3 and gives
    // 4, then 45; "-," ends at 1 and gives 0. With the end at index 4 at most, three digits are
    // the longest value, so "-1000," gives 0.
    if (end < 2 || field[0] != '-')
        return 0;
    int value = 0;
    for (int i = 1; i < end; ++i) {
        if (field[i] < '0' || field[i] > '9')
            return 0;
        value = value * 10 + (field[i] - '0');
    }
    return value;
}
