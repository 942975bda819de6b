#pragma once

#include "simmodule.h"

#include <QByteArray>
#include <QMutex>
#include <QSet>
#include <QVector>

#include <functional>
#include <mutex>

// The two command dialects a simulated cellular module speaks.
enum class CellDialect
{
    SerialToTcpGprs, // serial-to-TCP GPRS module (module type 0)
    SerialToTcp4G,   // serial-to-TCP 4G module (module type 1)
    Quectel,         // Quectel 4G module (module type 2)
};

struct CellSimConfig
{
    CellDialect dialect = CellDialect::SerialToTcp4G;
    int baud = 115200; // the speed the module listens and answers at
    QByteArray password = "vez.qt";
    // Serial-to-TCP modules: the stored server and work mode, the link state SOCKALK reports.
    QByteArray sockHost = "127.0.0.1";
    QByteArray sockPort = "1024";
    QByteArray workMode = "NET";
    bool linkUp = true;
    QByteArray sn = "SN2026A00001234";
    QByteArray version = "V1.0.8";
    QByteArray iccid = "89860012345678901234";
    QByteArray lac = "5A1C";
    QByteArray cellId = "0C3D4E5F";
    int csq = 120; // the raw +CSQ value the module reports
    // Quectel: whether QIOPEN ends in a connection, and the network time (QLTS) with its zone.
    bool opensConnection = true;
    QByteArray networkTime = "2026/12/13,09:30:15+32,0";
};

// A cellular module as its UART sees it, in one of two dialects.
//
// Serial-to-TCP modules start in data mode: "+++" is answered 'a', the host's "a" with "+ok" and the module
// is in command mode (AT+... lines ending in CR) until AT+ENTM or a save-and-restart (AT+S, AT+Z). In data
// mode a line that begins with the password (and '#' for the GPRS module) is a command sent in-band, whose
// answer comes back behind the password and '#'; every other byte is server data (kept, see linkData).
// Commands: SOCKA (query and set), WKMOD, LBS, CSQ, ICCID, VER, SOCKALK, CMDPW, UART (moves the speed after
// answering), the switches (SOCKBEN, SOCKAEN, REGEN, HEARTEN, UATEN, RSTIM), S, Z, ENTM.
//
// The Quectel module answers AT, ATI, IPR (query, and set with ";&W", which moves the speed after
// answering), QCCID, CSQ, CGREG, QICLOSE, QIDEACT, QISTATE, QLTS and QIOPEN: connection 0 opens in
// transparent mode ("CONNECT"; then "+++" after a pause leaves it with OK, ATO returns to it), connection 1
// reports "+QIOPEN: 1,0". Bytes in transparent mode are server data.
//
// Anything else is answered ERROR. Lines sent at another speed than the module's are noise (logged, not
// understood). pushServerData() sends bytes as if they came from the server.
class CellSim : public SimulatedModule
{
public:
    explicit CellSim(const CellSimConfig &config = CellSimConfig());
    ~CellSim() override;
    CellSim(const CellSim &) = delete;
    CellSim &operator=(const CellSim &) = delete;

    QByteArray receive(const QByteArray &bytes, int lineBaud) override;
    void setReportSink(std::function<void(const QByteArray &)> sink) override;
    int splitPieceBytes() const override { return 0; }
    int splitGapMs() const override { return 0; }

    // Bytes sent to the host as the server's; false when no session serves the module.
    bool pushServerData(const QByteArray &bytes);
    void setSilent(bool silent);
    // Commands named here ("SOCKA", "QIOPEN", ...) are answered ERROR.
    void setAnswersError(const QByteArray &name, bool error);
    // The answer to each command line ends with its final result this long after the lines before it
    // (finishLate). 0 answers at once.
    void setFinishesLate(int ms);

    // The understood command lines (without line end; in-band ones without the password), in order.
    QVector<QByteArray> commandLines() const;
    int commandCount(const QByteArray &line) const;
    int baud() const;
    bool inCommandMode() const;
    bool transparent() const;
    int restarts() const;
    QByteArray sockHost() const;
    QByteArray sockPort() const;
    QByteArray linkData() const;

private:
    QByteArray dtuReceive(const QByteArray &bytes);
    QByteArray quectelReceive(const QByteArray &bytes);
    // Answers each complete line (CR, optionally LF) of the pending bytes.
    QByteArray answerLines(const std::function<QByteArray(const QByteArray &)> &answer);
    QByteArray dtuCommand(const QByteArray &line);
    QByteArray quectelCommand(const QByteArray &line);
    bool isGprs() const { return m_config.dialect == CellDialect::SerialToTcpGprs; }
    // Bytes to the host now, outside the serving session's reply; false when no session serves the module.
    bool send(const QByteArray &bytes);
    static QByteArray ok(const QByteArray &body = QByteArray());
    static QByteArray unquote(QByteArray text);

    mutable QMutex m_mutex;
    CellSimConfig m_config;
    bool m_silent = false;
    int m_finishLateMs = 0;
    QSet<QByteArray> m_errorCommands;
    QByteArray m_pending;
    bool m_commandMode = false;
    bool m_plusAnswered = false;
    bool m_transparent = false;
    int m_restarts = 0;
    QVector<QByteArray> m_lines;
    QByteArray m_linkData;
    std::mutex m_sinkMutex;
    std::function<void(const QByteArray &)> m_sink;
};
