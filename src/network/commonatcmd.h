#pragma once

#include <QByteArray>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>

class AtModulePort;

// The AT-command layer shared by the network modules: it builds one command line from a name and up to
// five parameters, sends it on one of four AT channels and keeps, per channel, the state of the one
// outstanding command. Nobody waits on a condition: a dialogue sends, sleeps (network::sleepMs) and polls
// the channel's state, which the module's reply parser sets when an answer arrives.
//
// What arrives is taken as the answer of the line last written, so no line is written while the final
// result (OK, ERROR, ...) of the one before is still to come: a dialogue may have moved on at an earlier
// line of that answer ("WIFI GOT IP", "STATUS:") or given up waiting, and the rest of the answer would
// otherwise be read as the next command's.
//
// Channels: 0 the Wi-Fi module (lines end in CR LF), 1 the cellular module (CR LF; unused), 2 the
// serial-to-TCP cellular modules (CR), 3 the Quectel 4G module (CR). Channel 0 is written through the Wi-Fi
// module's port, every other channel through the cellular module's port (AT_AttachPort).
//
// The records below are process-wide and constant-initialised, so they exist before any thread starts.

enum AT_RES_STATE : int32_t
{
    AT_RES_IDLE = 0,
    AT_RES_WAIT = 1,
    AT_RES_OK = 2,
    AT_RES_ERROR = 3,
    AT_RES_TIMEOUT = 4,
};

// Job of both module workers (WiFiThread, GPRSThread): the link is reset and the module started again.
constexpr int CMD_IP_RESET = 28;

constexpr int kAtChannels = 4;
constexpr int kAtChannelWifi = 0;
constexpr int kAtChannelDtu = 2;
constexpr int kAtChannelQuectel = 3;
// Every command line is built in a buffer of this size; parts that do not fit are left out.
constexpr int kAtCmdBufferSize = 1024;
constexpr int kAtCmdNameSize = 20;
// A command left unanswered turns into AT_RES_TIMEOUT at the refused send after this many counted ones.
constexpr int kAtBusyLimit = 10;
// How long a line waits for the final result of the line before it; a module later than that is taken to
// have dropped the line, and the line goes out.
constexpr int kAtLateAnswerMs = 5000;

// One AT channel. `state` is written by the sending thread and by the parser's thread and polled by the
// sender; with `answerPending` it is the hand-over between the two. `busyCount` and `cmdName` belong to the
// sending thread.
struct ATChannel
{
    char cmdName[kAtCmdNameSize] = {}; // name of the outstanding command, not terminated
    uint8_t cmdLen = 0;
    std::atomic<int32_t> state{AT_RES_IDLE};
    std::atomic<uint8_t> busyCount{0}; // refused sends while a command waits (also the data send's polls)
    std::atomic<char> wifiMode{0};     // channel 0: the module's mode digit as last learned ('1' station)
    // The final result of the last line written has yet to come. Set by the sender (AT_ExpectAnswer), cleared
    // by the reply parser after it has set the state from the answer, and when the module can no longer give
    // it (port reopened, module switched).
    std::atomic<bool> answerPending{false};
};

extern ATChannel g_atChannel[kAtChannels];
// Per channel: the bytes that arrive are data, not AT replies. Set by the ports' writes, cleared by every
// command line sent on the channel.
extern std::atomic<uint8_t> g_atDataMode[kAtChannels];

// The receive record of one module: the read timer appends what the port delivered, the reply parser
// consumes it from `readPos`, and every command sent clears it. The buffer beyond the unconsumed bytes is
// kept zero, so a text scan that runs past them meets zeros. `lock` serialises the three (the read timer's
// thread, the parser and the sending thread); hold it for every access to the fields.
struct UartRevATStruct
{
    static constexpr int32_t kSize = 704512;
    // After a pass leaves the read position beyond this, the unconsumed bytes move to the start.
    static constexpr int32_t kCompactAt = 352256;

    int32_t head = 0;    // where the next received byte goes
    int32_t readPos = 0; // first byte the parser has not consumed
    int32_t count = 0;   // bytes received and not consumed
    int32_t dirty = 0;   // bytes from the start that may be non-zero (all of them once `head` wrapped)
    struct FreeBytes
    {
        void operator()(char *bytes) const { std::free(bytes); }
    };
    // From calloc: the kernel's zero pages, so only the pages that receive bytes take memory.
    std::unique_ptr<char[], FreeBytes> data;
    std::mutex lock;

    // Allocates the zero-filled buffer once (the module's worker does at construction). Locks.
    void allocate();
    // Appends bytes at `head`, wrapping at kSize; bytes beyond a full record are dropped (and logged).
    // Returns how many were taken. Locks.
    int append(const char *bytes, int len);
    // Zero-fills what may be non-zero and resets the positions. Locks.
    void clear();
    // The same with `lock` already held.
    void clearLocked();
};

extern UartRevATStruct g_wifiUartRev;
extern UartRevATStruct g_gprsUartRev;

// The module information the cellular reply parsers fill in their thread. The cell fields the heartbeat frame
// reads in the server jobs' thread (signal, lac, cellId) are written under g_moduleCellMutex and read through
// AT_CellReport; the About page reads the rest without a lock. Texts are terminated; each holds at most its
// length in characters.
struct ModuleInfo
{
    static constexpr int kSnLen = 15;
    static constexpr int kImeiLen = 15;
    static constexpr int kIccidLen = 20;
    static constexpr int kCellTextLen = 12;
    static constexpr int kVersionLen = 32;
    static constexpr int kCoordinateLen = 11;

    char sn[kSnLen + 1] = {};
    char imei[kImeiLen + 1] = {};
    char iccid[kIccidLen + 1] = {};
    char lac[kCellTextLen + 1] = {};
    char cellId[kCellTextLen + 1] = {};
    char version[kVersionLen + 1] = {};
    uint8_t signal = 0;
    uint8_t iccidValid = 0;
    uint8_t lbsValid = 0;
    uint8_t netTimeSet = 0;
    int32_t reportedBaud = 0;
    uint8_t gpsRead = 0;
    uint8_t gpsFix = 0;
    char latitude[kCoordinateLen + 1] = {};
    char longitude[kCoordinateLen + 1] = {};
};

extern ModuleInfo g_moduleInfo;
// Held by every writer of g_moduleInfo's signal, lac and cellId, and by AT_CellReport.
extern std::mutex g_moduleCellMutex;

// The module's signal value and its cell's location texts, as the last replies gave them.
struct CellReport
{
    uint8_t signal = 0;
    QByteArray lac;
    QByteArray cellId;
};
CellReport AT_CellReport();

// Indexes of spressifat_ipstatus.
enum TypeSendSrc
{
    WIFI_M = 0,
    GPRS_M = 2,
};

// Link status of one module's sockets. `linkStat` holds an ASCII digit per connection: '2' the module has
// an address, '3' the link to the server is open, '4' closed or failed to open, '5' no access point or
// module off ('1' as the module may report it). Whoever asks whether the module link is open compares
// linkStat[0] of WIFI_M with '3'. The digits are atomic; the texts are written by the reply parser under
// g_wifiInfoMutex and read under it.
struct ESPRESSIFAT_IPSTATUS
{
    static constexpr int kAddressSize = 18; // 17 characters and the terminator
    static constexpr int kPortSize = 7;     // 6 characters and the terminator
    static constexpr int kSsidSize = 33;    // 32 characters and the terminator

    std::atomic<int32_t> linkStat[2] = {};
    char type[4] = {}; // "TCP" or "SSL"
    char remoteIp[kAddressSize] = {};
    char remotePort[kPortSize] = {};
    std::atomic<char> cipmode{0};
    std::atomic<char> ipmux{0};
    char apIp[kAddressSize] = {};
    char staIp[kAddressSize] = {};
    char localPort[kPortSize] = {};
    char ssid[kSsidSize] = {};
    uint8_t ssidLen = 0;
};

extern ESPRESSIFAT_IPSTATUS spressifat_ipstatus[3];

// Control bytes of the cellular modules, all 1 at start.
extern std::atomic<uint8_t> g_quectelStandby;
extern std::atomic<uint8_t> g_dtuTransparent;
extern std::atomic<uint8_t> g_dtuStandby;
extern std::atomic<uint8_t> g_dtuNeedSetup;
// Set while the "+++" of the command-mode entry waits for its answer.
extern std::atomic<uint8_t> g_atPlusPending;

// Which module port a channel is written through (AT_AttachPort).
enum class AtModule
{
    Wifi,
    Cellular,
};

// The port the module's worker writes through; null detaches it. While none is attached, command lines
// are not written (logged) but still become the outstanding command, so the dialogue times out.
void AT_AttachPort(AtModule module, AtModulePort *port);
AtModulePort *AT_Port(AtModule module);

// The receive record a channel's replies land in: the Wi-Fi record for channel 0, else the cellular one.
UartRevATStruct &AT_RecvRecordFor(int channel);

// Before a line goes out: waits (network::sleepMs) while the answer to the line before is pending, at most
// kAtLateAnswerMs; then it is given up (logged).
void AT_AwaitPendingAnswer(int channel);
// A line whose answer is awaited goes out next: the channel's receive record is cleared and its answer
// marked pending, together under the record's lock, so a parser pass cannot fall between the two.
void AT_ExpectAnswer(int channel);
// Nothing more comes for the lines written so far on the channels whose replies land in `record`.
void AT_ForgetAnswers(const UartRevATStruct &record);

// Builds and sends one command line on `channel` (0..3; any other number is refused and logged).
// type 0 "AT"; 1 "AT+"name"=?"; 2 "AT+"name"?" followed by the parameters when len1 is not 0; 3 "AT+"name"="
// p1 then ","pN for each further parameter while the lengths are not 0; 4 "AT+"name; 5 the name alone;
// any other "AT+". While a command waits, the send is refused and counted; the refusal after
// kAtBusyLimit counted ones sets AT_RES_TIMEOUT. A send that is not refused first waits for the answer
// still pending (AT_AwaitPendingAnswer).
void AT_SendCmd(int type, const char *name, int nameLen, const char *p1, uint8_t len1, const char *p2, uint8_t len2,
                const char *p3, uint8_t len3, const char *p4, uint8_t len4, const char *p5, uint8_t len5, int channel);
// The text unchanged (no "AT", no line end) on channel 2, as its outstanding command.
void AT_SendRaw(const char *text);
// Takes a serial-to-TCP cellular module from data mode into command mode: 1, or 0 after 20 attempts.
int AT_EnterCommandMode();
// Clears the Wi-Fi receive record for 0, the cellular one otherwise.
void AT_ClearRecvBuffer(int which);
// Appends len bytes to a kAtCmdBufferSize buffer; nothing when they would not all fit.
void AT_AppendBuffer(const char *src, int len, char *buf, int *used);

void AT_ClearModuleInfo();
// Copy up to 15, 15 or 20 characters of a reply (fewer when it ends first) into g_moduleInfo.
void AT_SetSn(const char *text);
void AT_SetImei(const char *text);
void AT_SetIccid(const char *text);
// Pulses the cellular module's power key (GPIO 26); the module then starts in data mode.
void AT_PulsePowerKey();

// 1 when the first n bytes (n taken modulo 256) are equal; n = 0 gives 1.
int AT_CompareN(const char *data, const char *pattern, int n);
// Clears kAtQuotedSize bytes of dst; copies what precedes the first '"' among the first 18 bytes of src
// (at most 17 bytes, terminated) and returns 1; 0 when there is no quote. dst must hold kAtQuotedSize bytes
// and src 18 readable bytes.
constexpr int kAtQuotedSize = 18;
int AT_CopyQuoted(char *dst, const char *src);
// The magnitude of a negative decimal field ("-45," gives 45) that ends at a CR or ',' within its first
// five bytes; 0 for anything else. Reads at most five bytes.
int parseRssi(const char *field);
