/*
 * Plays a cellular module at the far end of a serial line. receive() drops the host's bytes when
 * the module is silent or the speeds differ, otherwise passes them to the handler of the
 * configured dialect. That handler sorts them into server data and command lines, and dtuCommand()
 * or quectelCommand() turns a line into its reply. Commands write to the same m_config that later
 * queries and getters read, so a setting shows up in the next answer. m_mutex guards this state,
 * while the report sink has its own mutex because send() is called with m_mutex held.
 */
#include "cellsim.h"

#include <QList>
#include <QMutexLocker>

namespace {

constexpr char kCr = '\r';

// The command name of "AT+NAME...", the text after '=' and whether it is a query.
struct ParsedLine
{
    QByteArray name;
    QByteArray args;
    bool query = false;
    bool set = false;
};

// The first '=' decides before a trailing '?' is looked at: "AT+SOCKA?" gives the name SOCKA as a
// query, "AT+UART=9600,8" gives UART as a set with args "9600,8", and "AT+CSQ=?" is a set whose
// args are "?". A line without "AT+", such as "ATI", becomes the name as a whole with both flags
// false.
ParsedLine parseLine(const QByteArray &line)
{
    ParsedLine parsed;
    if (!line.startsWith("AT+")) {
        parsed.name = line;
        return parsed;
    }
    QByteArray rest = line.mid(3);
    const int eq = rest.indexOf('=');
    if (eq >= 0) {
        parsed.set = true;
        parsed.args = rest.mid(eq + 1);
        rest = rest.left(eq);
    } else if (rest.endsWith('?')) {
        parsed.query = true;
        rest.chop(1);
    }
    parsed.name = rest;
    return parsed;
}

} // namespace

CellSim::CellSim(const CellSimConfig &config) : m_config(config) {}

CellSim::~CellSim() = default;

void CellSim::setReportSink(std::function<void(const QByteArray &)> sink)
{
    // Locks only the sink's mutex. answerLines() reaches send() while m_mutex is held, so taking
    // m_mutex on that path would deadlock.
    std::lock_guard<std::mutex> guard(m_sinkMutex);
    m_sink = std::move(sink);
}

bool CellSim::pushServerData(const QByteArray &bytes)
{
    return send(bytes);
}

bool CellSim::send(const QByteArray &bytes)
{
    std::lock_guard<std::mutex> guard(m_sinkMutex);
    if (!m_sink)
        return false;
    // The sink runs under the lock, so once setReportSink() returns the previous sink is no longer
    // running. A sink must not call back into setReportSink() or pushServerData(), which need the
    // same mutex.
    m_sink(bytes);
    return true;
}

void CellSim::setSilent(bool silent)
{
    QMutexLocker guard(&m_mutex);
    m_silent = silent;
}

void CellSim::setFinishesLate(int ms)
{
    QMutexLocker guard(&m_mutex);
    m_finishLateMs = std::max(ms, 0);
}

// The name is compared with what parseLine() yields: "CSQ" for "AT+CSQ", but the whole text for a
// line without the prefix, such as "ATI".
void CellSim::setAnswersError(const QByteArray &name, bool error)
{
    QMutexLocker guard(&m_mutex);
    if (error)
        m_errorCommands.insert(name);
    else
        m_errorCommands.remove(name);
}

QVector<QByteArray> CellSim::commandLines() const
{
    QMutexLocker guard(&m_mutex);
    return m_lines;
}

int CellSim::commandCount(const QByteArray &line) const
{
    QMutexLocker guard(&m_mutex);
    // Counts exact lines, so "AT+SOCKA?" and "AT+SOCKA=..." are counted apart and a bare "SOCKA"
    // does not match either.
    return int(m_lines.count(line));
}

int CellSim::baud() const
{
    QMutexLocker guard(&m_mutex);
    return m_config.baud;
}

bool CellSim::inCommandMode() const
{
    QMutexLocker guard(&m_mutex);
    return m_commandMode;
}

bool CellSim::transparent() const
{
    QMutexLocker guard(&m_mutex);
    return m_transparent;
}

int CellSim::restarts() const
{
    QMutexLocker guard(&m_mutex);
    return m_restarts;
}

QByteArray CellSim::sockHost() const
{
    QMutexLocker guard(&m_mutex);
    return m_config.sockHost;
}

QByteArray CellSim::sockPort() const
{
    QMutexLocker guard(&m_mutex);
    return m_config.sockPort;
}

QByteArray CellSim::linkData() const
{
    QMutexLocker guard(&m_mutex);
    return m_linkData;
}

QByteArray CellSim::ok(const QByteArray &body)
{
    // A body "+SN:1" becomes "\r\n+SN:1\r\n\r\nOK\r\n". The "\r\nOK\r\n" at the end is what
    // finishLate() searches for to split off the final result.
    return body.isEmpty() ? QByteArray("\r\nOK\r\n") : "\r\n" + body + "\r\n\r\nOK\r\n";
}

QByteArray CellSim::unquote(QByteArray text)
{
    // The size check leaves a lone quote alone, since that single character both starts and ends
    // the text.
    if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"'))
        text = text.mid(1, text.size() - 2);
    return text;
}

QByteArray CellSim::receive(const QByteArray &bytes, int lineBaud)
{
    QMutexLocker guard(&m_mutex);
    // Bytes dropped here reach neither m_pending nor m_lines. The speed is compared once per call,
    // so a change made by UART or IPR counts from the next call.
    if (m_silent || lineBaud != m_config.baud)
        return QByteArray(); // silence, or noise at the wrong speed
    return m_config.dialect == CellDialect::Quectel ? quectelReceive(bytes) : dtuReceive(bytes);
}

QByteArray CellSim::dtuReceive(const QByteArray &bytes)
{
    m_pending += bytes;
    QByteArray out;
    if (!m_commandMode) {
        // The pending bytes must be exactly "+++". With the password "vez.qt", a first "+"
        // arriving alone cannot begin an in-band command and goes to the server data at once.
        if (m_pending == "+++") {
            m_pending.clear();
            m_plusAnswered = true;
            return "a";
        }
        // The "a" counts only straight after an answered "+++". Any other bytes in between clear
        // m_plusAnswered below, and a later "a" is then judged like other data.
        if (m_plusAnswered && m_pending == "a") {
            m_pending.clear();
            m_plusAnswered = false;
            m_commandMode = true;
            return "+ok";
        }
        m_plusAnswered = false;
        const QByteArray prefix = m_config.password + (isGprs() ? "#" : "");
        if (!m_pending.startsWith(prefix)) {
            // With the password "vez.qt", a pending "vez" may still grow into a command and is
            // kept, while "vex" cannot and becomes server data.
            if (prefix.startsWith(m_pending))
                return out; // perhaps an in-band command still arriving
            m_linkData += m_pending;
            m_pending.clear();
            return out;
        }
        const int end = m_pending.indexOf("\r\n");
        if (end < 0)
            return out;
        // For "vez.qtAT+CSQ\r\n" on the 4G module the prefix is 6 bytes long and end is 12, so
        // mid(6, 6) gives "AT+CSQ" and 14 bytes leave the buffer.
        const QByteArray line = m_pending.mid(prefix.size(), end - prefix.size());
        m_pending.remove(0, end + 2);
        // An in-band answer does not pass through answerLines(), so the setFinishesLate() delay
        // does not apply to it.
        return m_config.password + "#" + dtuCommand(line);
    }
    return out + answerLines([this](const QByteArray &line) { return dtuCommand(line); });
}

QByteArray CellSim::dtuCommand(const QByteArray &line)
{
    // Logged before any check, so lines answered with ERROR also appear in commandLines().
    m_lines.append(line);
    const ParsedLine p = parseLine(line);
    if (m_errorCommands.contains(p.name) || !line.startsWith("AT+"))
        return "\r\nERROR\r\n";
    const bool gprs = isGprs();
    const auto quoted = [gprs](const QByteArray &text) { return gprs ? '"' + text + '"' : text; };
    if (p.name == "SOCKA" && p.query)
        return ok("+SOCKA:" + quoted("TCP") + "," + quoted(m_config.sockHost) + "," + m_config.sockPort);
    if (p.name == "SOCKA" && p.set) {
        const QList<QByteArray> parts = p.args.split(',');
        // Exactly three fields are needed. unquote() lets the host send them quoted or bare, and
        // the port is stored as received, without a check that it is a number.
        if (parts.size() != 3 || unquote(parts[0]) != "TCP")
            return "\r\nERROR\r\n";
        m_config.sockHost = unquote(parts[1]);
        m_config.sockPort = parts[2];
        return ok();
    }
    if (p.name == "WKMOD" && p.query)
        return ok("+WKMOD:" + quoted(m_config.workMode));
    if (p.name == "WKMOD" && p.set) {
        m_config.workMode = unquote(p.args);
        return ok();
    }
    if (p.name == "VER")
        return ok("+VER:" + m_config.version);
    if (p.name == "LBS") {
        // The quoting is the reverse of SOCKA and WKMOD: here the GPRS module answers bare and the
        // 4G module quotes.
        if (gprs)
            return ok("+LBS: LAC =" + m_config.lac + "," + m_config.cellId);
        return ok("+LBS:\"" + m_config.lac + "\",\"" + m_config.cellId + "\"");
    }
    if (p.name == "CSQ")
        return ok("+CSQ: " + QByteArray::number(m_config.csq) + (gprs ? ",99" : ""));
    if (p.name == "ICCID")
        return ok("+ICCID:" + m_config.iccid);
    if (p.name == "SN")
        return ok("+SN:" + m_config.sn);
    if (p.name == "SOCKALK") {
        if (gprs)
            return ok(m_config.linkUp ? "+SOCKALK:connected" : "+SOCKALK:disconnected");
        return ok(m_config.linkUp ? "+SOCKALK:ON" : "+SOCKALK:OFF");
    }
    if (p.name == "UART" && p.set) {
        bool valid = false;
        // Only the first field matters: "9600,8,1" gives 9600. An empty one fails toInt() and
        // leaves the speed unchanged.
        const int rate = p.args.split(',').value(0).toInt(&valid);
        if (!valid)
            return "\r\nERROR\r\n";
        m_config.baud = rate; // the answer still goes out at the old speed
        return ok();
    }
    // Both return to data mode and count as a restart, and the settings survive because they
    // already sit in m_config. ENTM below leaves command mode without counting.
    if (p.name == "S" || p.name == "Z") {
        m_commandMode = false;
        ++m_restarts;
        return ok();
    }
    if (p.name == "ENTM") {
        m_commandMode = false;
        return ok();
    }
    // These are acknowledged when set, but their values are not kept. As a query they fall through
    // to ERROR.
    static const QSet<QByteArray> kSwitches = {"CMDPW", "SOCKBEN", "SOCKAEN", "REGEN", "HEARTEN", "UATEN", "RSTIM"};
    if (kSwitches.contains(p.name) && p.set)
        return ok();
    return "\r\nERROR\r\n";
}

QByteArray CellSim::quectelReceive(const QByteArray &bytes)
{
    if (m_transparent) {
        // Leaves transparent mode only when "+++" is the whole chunk; inside a longer one it is
        // server data. Data here bypasses m_pending, so it is not searched for lines.
        if (bytes == "+++") {
            m_transparent = false;
            m_lines.append("+++");
            return "\r\nOK\r\n";
        }
        m_linkData += bytes;
        return QByteArray();
    }
    m_pending += bytes;
    return answerLines([this](const QByteArray &line) { return quectelCommand(line); });
}

QByteArray CellSim::answerLines(const std::function<QByteArray(const QByteArray &)> &answer)
{
    QByteArray out;
    // The search starts afresh on each pass because finishLate() may let go of m_mutex, and
    // another receive() can change m_pending meanwhile. For the same reason a line is removed
    // before it is answered, so that it cannot be found twice.
    for (int end = m_pending.indexOf(kCr); end >= 0; end = m_pending.indexOf(kCr)) {
        const QByteArray line = m_pending.left(end);
        m_pending.remove(0, end + 1);
        if (m_pending.startsWith('\n'))
            m_pending.remove(0, 1);
        // Empty lines get no answer. Without a delay, out collects the answers in order; with one,
        // finishLate() sends what was collected plus the answer's body, and out then holds just
        // the last final result.
        if (!line.isEmpty())
            out = finishLate(out, answer(line), m_finishLateMs, m_mutex, [this](const QByteArray &now) { send(now); });
    }
    return out;
}

QByteArray CellSim::quectelCommand(const QByteArray &line)
{
    m_lines.append(line);
    const ParsedLine p = parseLine(line);
    if (m_errorCommands.contains(p.name))
        return "\r\nERROR\r\n";
    if (line == "AT")
        return ok();
    if (line == "ATI")
        return ok("Quectel\r\nEC20F\r\nRevision: EC20CEFAR06A03M4G");
    if (line == "ATO") {
        m_transparent = true;
        // CONNECT alone holds no final result that finishLate() knows, so this answer is not
        // delayed.
        return "\r\nCONNECT\r\n";
    }
    if (p.name == "IPR" && p.query)
        return ok("+IPR: " + QByteArray::number(m_config.baud));
    if (p.name == "IPR" && p.set) {
        bool valid = false;
        // Cutting at ';' reads "115200;&W" as 115200.
        const int rate = p.args.split(';').value(0).toInt(&valid);
        if (!valid)
            return "\r\nERROR\r\n";
        m_config.baud = rate;
        return ok();
    }
    if (p.name == "QCCID")
        return ok("+QCCID: " + m_config.iccid);
    if (p.name == "CSQ")
        return ok("+CSQ: " + QByteArray::number(m_config.csq) + ",99");
    if (p.name == "CGREG" && p.query)
        return ok("+CGREG: 2,1,\"" + m_config.lac + "\",\"" + m_config.cellId + "\"");
    if (p.name == "CGREG" || p.name == "QICLOSE" || p.name == "QIDEACT")
        return ok();
    // Outside transparent mode the body is empty and the answer is a bare OK.
    if (p.name == "QISTATE")
        return ok(m_transparent ? "+QISTATE: 0,\"TCP\",\"" + m_config.sockHost + "\"" : QByteArray());
    if (p.name == "QLTS")
        return ok("+QLTS: \"" + m_config.networkTime + "\"");
    if (p.name == "QIOPEN" && p.set) {
        const QList<QByteArray> parts = p.args.split(',');
        if (parts.size() < 5)
            return "\r\nERROR\r\n";
        const QByteArray connection = parts[1];
        // The target is stored before the outcome is decided, so sockHost() and sockPort() also
        // show the server of an open that failed.
        m_config.sockHost = unquote(parts[3]);
        m_config.sockPort = parts[4];
        // A failed open is still answered with OK. For connection 1 the host sees "+QIOPEN: 1,566"
        // instead of "+QIOPEN: 1,0".
        if (!m_config.opensConnection)
            return ok("+QIOPEN: " + connection + ",566");
        if (connection == "0") {
            m_transparent = true;
            return "\r\nOK\r\n\r\nCONNECT\r\n";
        }
        return ok("+QIOPEN: " + connection + ",0");
    }
    return "\r\nERROR\r\n";
}
