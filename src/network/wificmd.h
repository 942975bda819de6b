#pragma once

#include "commonatcmd.h"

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

// Operations on the Wi-Fi module, all static. The reply parser runs in the Wi-Fi read timer's thread; the
// AT dialogues that poll what it sets run in the Wi-Fi worker's thread.
class WiFiCmd
{
public:
    // One parse pass over the Wi-Fi receive record (run when its count is not 0): turns replies into the
    // channel-0 state, keeps spressifat_ipstatus[WIFI_M], the access-point lists and g_curAp current,
    // moves "+IPD" payloads through hooks.dataRing to HttpSocket::recvData, and reports through the hooks.
    // An incomplete data block or status reply stays in the record for the next pass. Returns false.
    static bool ParseWIFIATData(UartRevATStruct &record, WifiReplyHooks &hooks);
};
