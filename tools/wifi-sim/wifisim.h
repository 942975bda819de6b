#pragma once

#include "simmodule.h"

#include <QByteArray>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

class WifiSimLink;

// One access point the simulated module can see.
struct WifiSimAccessPoint
{
    QByteArray ssid;
    int rssi = -50; // dBm
    int ecn = 3;    // encryption digit as the module reports it (0 open, 3 WPA2-PSK, ...)
    QByteArray mac = "c8:3a:35:00:00:01";
    int channel = 6;
    QByteArray password;
};

struct WifiSimConfig
{
    QVector<WifiSimAccessPoint> accessPoints;
    int baud = 115200; // the speed the module listens and answers at (576000: left there by an earlier run)
    char mode = '1';   // '1' station, '2' soft access point, '3' both
    char mux = '0';    // '0' single link, '1' multiple links
    bool echo = true;  // command lines are echoed, as the module does after power-on
    QByteArray stationIp = "192.168.4.20";
    QByteArray stationMac = "18:fe:34:a0:00:01";
    QByteArray versionText = "AT version:1.7.5.0(Oct  9 2021 09:26:04)\r\n"
                             "SDK version:3.0.5(b29dcd3)\r\n"
                             "compile time:Oct 15 2021 18:00:00\r\n"
                             "Bin version(Wroom 02):1.7.5";
    QString caFile; // the CA a TLS link trusts (the test CA's certificate)
};

// One command line the module received (without its line end; "+++" as it came), the line speed it came
// at, and whether the module understood it (a line sent at another speed than the module's is noise).
struct WifiSimCommand
{
    QByteArray line;
    int baud = 0;
    bool understood = false;
};

// The Espressif AT module as its UART sees it: it takes the bytes the host sent, splits them into command
// lines (CR LF), echoes and answers each one as the module's AT firmware does, and returns the reply bytes.
// It knows probe and echo (AT, ATE0, ATE1), the operating mode (CWMODE), the serial speed (UART_CUR, which
// answers at the old speed and then moves), scanning (CWLAP over the configured access points), joining
// and leaving (CWJAP ending in "WIFI GOT IP" and "OK", CWJAP?, CWQAP), the link status (CIPSTATUS),
// single or multiple links (CIPMUX), the station MAC (CIPSTAMAC), the firmware version (GMR), "+++", and
// the server link: CIPSTART opens a real TCP or TLS connection to a host on this machine (WifiSimLink),
// CIPSEND takes the announced bytes after its "> " prompt and answers "SEND OK", what the server sends
// comes back as "+IPD" reports and its close as "CLOSED", CIPCLOSE ends the link. Anything else is
// answered with ERROR. Commands are looked up in a table by name and form, so further commands are one
// entry each. Quoted parameters take the module's escapes ('\' before '"', ',' and '\').
//
// Failure switches: a silent module, ERROR answers to chosen commands (or all), a module listening at
// another speed (WifiSimConfig::baud), replies written in small pieces with pauses (the serving session
// reads splitPieceBytes/splitGapMs), a module slow to finish its commands.
//
// Threads: every member may be called from any thread; one mutex guards the module's state. The link's
// relay thread reports through the report sink without that mutex, so closing a link from a command never
// waits on it.
class WifiSim : public SimulatedModule
{
public:
    // Server data goes out in "+IPD" blocks of at most this many bytes, as the module receives segments.
    static constexpr int kIpdBlock = 1460;
    static constexpr int kMaxSendBytes = 2048;

    static constexpr int kLogLimit = 100000;
    static constexpr int kMaxLine = 4096;
    static constexpr int kDefaultSplitGapMs = 150;
    static constexpr char kAllCommands[] = "*";

    explicit WifiSim(const WifiSimConfig &config = WifiSimConfig());
    ~WifiSim() override;
    WifiSim(const WifiSim &) = delete;
    WifiSim &operator=(const WifiSim &) = delete;

    WifiSimConfig config() const;
    void setConfig(const WifiSimConfig &config);
    void setAccessPoints(const QVector<WifiSimAccessPoint> &accessPoints);

    // The wire side: bytes the host sent while its line ran at lineBaud. Returns what the module answers.
    QByteArray receive(const QByteArray &bytes, int lineBaud) override;
    // Where the module's own reports (server data, a closed link) are written; the serving session sets it.
    void setReportSink(std::function<void(const QByteArray &)> sink) override;

    // Failure switches.
    void setSilent(bool silent);
    // Commands named here (as in "CWMODE", "UART_CUR", "AT" for the probe; kAllCommands for every one)
    // or given as their whole line ("AT+CIPMUX=0") are answered with ERROR.
    void setAnswersError(const QByteArray &name, bool error);
    // Replies go out in pieces of this many bytes, gapMs apart; 0 sends each reply whole.
    void setSplitReplies(int pieceBytes, int gapMs = kDefaultSplitGapMs);
    // The data of a CIPSEND is taken (and sent on) but never confirmed with "SEND OK".
    void setWithholdsSendOk(bool withhold);
    // Each answer's final result goes out this long after the echo and the lines before it (finishLate), as
    // from a module that takes so long over every command. 0 answers at once.
    void setFinishesLate(int ms);
    int splitPieceBytes() const override;
    int splitGapMs() const override;
    void clearFaults();

    // What happened so far.
    QVector<WifiSimCommand> receivedCommands() const;
    // The understood command lines, in order.
    QVector<QByteArray> commandLines() const;
    int commandCount(const QByteArray &line) const;
    int baud() const;
    char mode() const;
    char mux() const;
    QByteArray joinedSsid() const;
    QByteArray stationMac() const;
    bool linkOpen() const;
    // Every byte sent over server links so far.
    QByteArray linkData() const;

private:
    // How a command line is written after "AT+NAME".
    enum class Form
    {
        Execute, // AT+NAME
        Query,   // AT+NAME?
        Test,    // AT+NAME=?
        Set      // AT+NAME=args
    };
    using Handler = std::function<QByteArray(Form form, const QByteArray &args)>;

    void handleLine(const QByteArray &line, QByteArray *out);
    QByteArray answer(const QByteArray &line);
    void logCommand(const QByteArray &line, int lineBaud, bool understood);

    QByteArray scan(Form form, const QByteArray &args);
    QByteArray join(Form form, const QByteArray &args);
    QByteArray quit(Form form, const QByteArray &args);
    QByteArray linkStatus(Form form, const QByteArray &args);
    QByteArray setMode(Form form, const QByteArray &args);
    QByteArray setMux(Form form, const QByteArray &args);
    QByteArray setSpeed(Form form, const QByteArray &args);
    QByteArray setStationMac(Form form, const QByteArray &args);
    QByteArray version(Form form, const QByteArray &args);
    QByteArray startLink(Form form, const QByteArray &args);
    QByteArray sendOverLink(Form form, const QByteArray &args);
    QByteArray closeLink(Form form, const QByteArray &args);
    // The data of a CIPSEND, taken from the pending bytes; the answer once all have come.
    QByteArray takeSendData();
    void report(const QByteArray &bytes);

    static QByteArray ok(const QByteArray &body = QByteArray());
    static QByteArray error();
    // The double-quoted texts of a parameter list, unquoted; texts without quotes stay as they are.
    static QVector<QByteArray> splitParameters(const QByteArray &args);

    mutable QMutex m_mutex;
    WifiSimConfig m_config;
    std::map<QByteArray, Handler> m_handlers;
    QByteArray m_pending; // bytes of a line still arriving
    int m_pendingBaud = 0;

    bool m_silent = false;
    bool m_withholdSendOk = false;
    int m_finishLateMs = 0;
    QSet<QByteArray> m_errorCommands;
    std::atomic<int> m_splitPieceBytes{0};
    std::atomic<int> m_splitGapMs{kDefaultSplitGapMs};

    int m_joined = -1; // index of the joined access point
    std::unique_ptr<WifiSimLink> m_link;
    bool m_hadLink = false;
    int m_sendRemaining = 0; // data bytes a CIPSEND still expects
    QByteArray m_sendData;
    QByteArray m_linkData;

    std::mutex m_sinkMutex;
    std::function<void(const QByteArray &)> m_sink;
    QVector<WifiSimCommand> m_received;
};
