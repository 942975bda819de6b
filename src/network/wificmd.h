#pragma once

#include "commonatcmd.h"

#include "core/espconnectconfig.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <mutex>

class CCycleBuffer;

// One access point as the module reports it. `ssid` is terminated when shorter than 32 bytes; `rssi` is
// the magnitude of the signal in dBm (45 for -45 dBm), so smaller is stronger.
struct ESPRESSIFAT_SSIDLIST
{
    static constexpr int kSsidSize = 32;

    char ecn = 0; // encryption digit as the module sends it
    char ssid[kSsidSize] = {};
    uint8_t ssidLen = 0;
    int32_t rssi = 0;
};

constexpr int kMaxAccessPoints = 50;

// The access points of the latest scan, strongest first, and the joined one. Written by the Wi-Fi reply
// parser (and emptied by a new scan), read by the screens: hold g_wifiInfoMutex for both, and copy out
// what a screen shows. The mutex also guards the texts of spressifat_ipstatus[WIFI_M]. The parser takes it
// while it holds the receive record's lock, so nobody may send a command (which clears the record) while
// holding it.
extern ESPRESSIFAT_SSIDLIST g_apList[kMaxAccessPoints];
extern uint8_t g_apCount;
extern ESPRESSIFAT_SSIDLIST g_curAp;
extern std::mutex g_wifiInfoMutex;

// Where one parse pass delivers what it found, filled by the Wi-Fi worker: the ring the "+IPD" payloads
// collect in before they go to HttpSocket::recvData, the worker's report (WiFiThread::HandleWifiResponse)
// and the raw text of a scan reply (WiFiThread::wifiMsg). The reports are made after the pass has let go
// of the receive record, in the order they were found.
struct WifiReplyHooks
{
    CCycleBuffer *dataRing = nullptr;
    std::function<void(int)> response;
    std::function<void(const QByteArray &)> scanText;
};

// Codes of WifiReplyHooks::response.
enum WifiResponse
{
    kWifiApList = 0,       // a new list is in g_apList
    kWifiJoined = 1,       // the joined access point is in g_curAp
    kWifiLeft = 2,         // the module left its access point
    kWifiGotIp = 4,        // the module got an address
    kWifiDisconnected = 5, // the module lost its access point
};

// The network the next join uses, filled by the screens that pick one. Read and written under
// g_espConnectConfigMutex (the join copies it when it starts). The password is never logged.
extern ESPCONNECTCONFIG g_espConnectConfig;
extern std::mutex g_espConnectConfigMutex;

// The plain-TCP server address as AT_GetHostIPPort leaves it: the host in double quotes, terminated, and
// the port text with its length. Wi-Fi worker thread only.
constexpr int kAtHostSize = 64;
constexpr int kAtHostMaxChars = 60;
constexpr int kAtPortMaxChars = 5;
extern char g_atHost[kAtHostSize];
extern char g_atPort[kAtPortMaxChars + 1];
extern uint8_t g_atPortLen;

// Fills g_atHost and g_atPort from "SERVER/IP" and "SERVER/PORT"; when either is empty the default host
// ("SERVER/DEFAULT_IP") and port 1024 are used and written back. False (and both emptied) when the host
// holds anything but host-name or address characters or the port is not 1..65535.
bool AT_GetHostIPPort();

// Operations on the Wi-Fi module, all static. The reply parser runs in the Wi-Fi read timer's thread; the
// AT dialogues that poll what it sets run in the Wi-Fi worker's thread (g_pWiFiThread's port), one at a
// time, and block it for as long as the dialogue lasts. Every wait goes through network::sleepMs.
class WiFiCmd
{
public:
    // Results of WIFI_CheckIPStatus.
    enum IpStatus
    {
        kIpLinkOpen = 0,  // STATUS 3: joined, server link open
        kIpNoAnswer = 1,  // no answer, station mode not set, or status 5 / unknown at the end
        kIpMuxNotSet = 2, // single-link mode not set or not confirmed
        kIpJoinedNoLink = 4,
        kIpNotJoined = 5, // STATUS 5 before the access-point query
    };

    // The shape of every dialogue on channel 0: send, then read the state every pollMs up to `polls` times;
    // while it still waits, send again (the AT layer refuses and counts, and ends the wait in a time-out).
    // Returns the final state.
    static int32_t converse(const std::function<void()> &send, int pollMs, int polls);

    static void WIFI_Enable(char on);
    static int WIFI_PowerCycle();
    static void SendATTest();
    static bool bCheckATResponse();
    static bool ExitTransmitMode();
    static int WIFI_SetStationMode();
    static bool WIFI_QuitAP();
    static bool Config_WIFIModuleBar();
    static bool WIFI_InitStatus();
    static void HandleWIFIScan(int unused);
    // Joins the network of g_espConnectConfig. SSID and password go out with '"', ',' and '\' escaped by a
    // backslash; one holding CR, LF or NUL is refused (logged, nothing sent). False when refused.
    static bool HandleWifiJoin();
    static void HandleWifiDisconnect();
    static int WIFI_CheckIPStatus();

    // The server link: AT probe, then AT+CIPCLOSE; true on OK. Changes no link flag.
    static bool WIFI_CloseLink();
    // Sends len bytes over the server link in pieces of kSendPiece, each announced by AT+CIPSEND. False
    // when a piece is not accepted or its "SEND OK" does not come. Callable from any thread; one send at a
    // time.
    static constexpr int kSendPiece = 1000;
    static bool WIFI_SendData(class WiFiThread *worker, const char *data, int len);

    // The quoted, escaped text of a join parameter; empty when `bytes` holds CR, LF or NUL.
    static QByteArray quoteJoinText(const QByteArray &bytes);
    // Host names and addresses a link may be opened to: letters, digits, '.', '-', 1..60 characters.
    static bool isLinkHost(const QByteArray &host);

    // One parse pass over the Wi-Fi receive record (run when its count is not 0): turns replies into the
    // channel-0 state, keeps spressifat_ipstatus[WIFI_M], the access-point lists and g_curAp current,
    // moves "+IPD" payloads through hooks.dataRing to HttpSocket::recvData, and reports through the hooks.
    // An incomplete data block or status reply stays in the record for the next pass. Returns false.
    static bool ParseWIFIATData(UartRevATStruct &record, WifiReplyHooks &hooks);
};
