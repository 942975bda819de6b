/*
 * Answers AT commands the way an Espressif Wi-Fi module does. receive() collects the host's bytes
 * and takes from their front either payload owed to a CIPSEND, a "+++" or a complete line, which
 * answer() hands to the handler registered for its name. Handlers run with m_mutex already held,
 * change the configuration, the joined access point or the link, and return the reply text. Data
 * from the link's far end takes a separate way through report() to the sink, under a mutex of its
 * own.
 */
#include "wifisim.h"

#include "wifisimlink.h"

#include <QMutexLocker>

#include <algorithm>

namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr char kEscape[] = "+++";
// The reasons CWJAP reports when it fails (the module's own codes).
constexpr char kJoinWrongPassword[] = "+CWJAP:1\r\n\r\nFAIL\r\n";
constexpr char kJoinNoAccessPoint[] = "+CWJAP:3\r\n\r\nFAIL\r\n";
// CIPSTATUS digits.
constexpr char kStatusGotIp = '2';
constexpr char kStatusLinkOpen = '3';
constexpr char kStatusLinkClosed = '4';
constexpr char kStatusNoAccessPoint = '5';
// The speeds UART_CUR accepts; a request for another one is answered with ERROR.
const int kSpeeds[] = {9600, 19200, 38400, 57600, 115200, 230400, 460800, 576000, 921600};

} // namespace

WifiSim::WifiSim(const WifiSimConfig &config) : m_config(config)
{
    using namespace std::placeholders;
    // Keyed by the text between "AT+" and the first '=' or '?'. A name missing here is answered
    // with ERROR. Each handler has to check the form itself, because answer() passes on all four.
    m_handlers = {
        {"CWLAP", std::bind(&WifiSim::scan, this, _1, _2)},
        {"CWJAP", std::bind(&WifiSim::join, this, _1, _2)},
        {"CWQAP", std::bind(&WifiSim::quit, this, _1, _2)},
        {"CIPSTATUS", std::bind(&WifiSim::linkStatus, this, _1, _2)},
        {"CWMODE", std::bind(&WifiSim::setMode, this, _1, _2)},
        {"CIPMUX", std::bind(&WifiSim::setMux, this, _1, _2)},
        {"UART_CUR", std::bind(&WifiSim::setSpeed, this, _1, _2)},
        {"CIPSTAMAC", std::bind(&WifiSim::setStationMac, this, _1, _2)},
        {"GMR", std::bind(&WifiSim::version, this, _1, _2)},
        {"CIPSTART", std::bind(&WifiSim::startLink, this, _1, _2)},
        {"CIPSEND", std::bind(&WifiSim::sendOverLink, this, _1, _2)},
        {"CIPCLOSE", std::bind(&WifiSim::closeLink, this, _1, _2)},
    };
}

WifiSim::~WifiSim()
{
    QMutexLocker guard(&m_mutex);
    // Drops the link while the other members still exist, because its callbacks use m_sink and
    // m_sinkMutex through report().
    m_link.reset();
}

void WifiSim::setReportSink(std::function<void(const QByteArray &)> sink)
{
    std::lock_guard<std::mutex> guard(m_sinkMutex);
    m_sink = std::move(sink);
}

void WifiSim::report(const QByteArray &bytes)
{
    // Must not take m_mutex: finishLate() calls this with it held. Bytes reported while no sink is
    // set are dropped.
    std::lock_guard<std::mutex> guard(m_sinkMutex);
    if (m_sink)
        m_sink(bytes);
}

WifiSimConfig WifiSim::config() const
{
    QMutexLocker guard(&m_mutex);
    return m_config;
}

void WifiSim::setConfig(const WifiSimConfig &config)
{
    QMutexLocker guard(&m_mutex);
    m_config = config;
    // m_joined is an index into the access point list. Kept across a new list, it could name
    // another access point or lie past the end.
    m_joined = -1;
}

void WifiSim::setAccessPoints(const QVector<WifiSimAccessPoint> &accessPoints)
{
    QMutexLocker guard(&m_mutex);
    m_config.accessPoints = accessPoints;
    m_joined = -1;
}

QByteArray WifiSim::receive(const QByteArray &bytes, int lineBaud)
{
    QMutexLocker guard(&m_mutex);
    QByteArray out;
    if (!m_pending.isEmpty() && m_pendingBaud != lineBaud)
        m_pending.clear(); // the line changed speed inside a command: what came before is lost
    m_pendingBaud = lineBaud;
    m_pending.append(bytes);
    for (;;) {
        // Payload comes first because it may contain line ends or "+++" that must not be read as
        // commands. Bytes left over once the count is reached are handled as commands on the next
        // pass.
        if (m_sendRemaining > 0) {
            out.append(takeSendData());
            if (m_sendRemaining > 0)
                break;
            continue;
        }
        // Worked out anew for each line, since the line before may have changed the speed. If
        // "AT+UART_CUR=576000,8,1,0,0" and "AT" arrive in one chunk at 115200, the first is
        // answered and the second is logged as not understood.
        const bool understood = lineBaud == m_config.baud;
        // Checked before the search for a line end, because "+++" comes without one. It is
        // recognised at the front of the pending bytes and gets an echo but no answer.
        if (m_pending.startsWith(kEscape)) {
            m_pending.remove(0, 3);
            logCommand(kEscape, lineBaud, understood);
            if (understood && !m_silent && m_config.echo)
                out.append(kEscape);
            continue;
        }
        const int end = m_pending.indexOf(kLineEnd);
        if (end < 0)
            break;
        const QByteArray line = m_pending.left(end);
        // Removed before it is answered: finishLate() may release m_mutex, and another receive()
        // must not find the same line again.
        m_pending.remove(0, end + 2);
        logCommand(line, lineBaud, understood);
        // A line at the wrong speed or to a silent module is in the log by now but has no effect.
        if (!understood || m_silent)
            continue;
        QByteArray answer;
        handleLine(line, &answer);
        out = finishLate(out, answer, m_finishLateMs, m_mutex, [this](const QByteArray &now) { report(now); });
    }
    // What remains is an unfinished line. Dropping it whole once it passes kMaxLine keeps input
    // without line ends from growing the buffer forever.
    if (m_pending.size() > kMaxLine)
        m_pending.clear();
    return out;
}

void WifiSim::handleLine(const QByteArray &line, QByteArray *out)
{
    // The echo is written before the command runs, so ATE0 is itself still echoed and ATE1 sent
    // with echo off is not.
    if (m_config.echo)
        out->append(line).append("\r\r\n");
    out->append(answer(line));
}

QByteArray WifiSim::answer(const QByteArray &line)
{
    // kAllCommands makes "AT" and the "AT+" commands fail, but ATE0 and ATE1 are answered OK
    // regardless.
    const bool allFail = m_errorCommands.contains(kAllCommands);
    if (line == "AT")
        return allFail || m_errorCommands.contains("AT") ? error() : ok();
    if (line == "ATE0" || line == "ATE1") {
        m_config.echo = line.endsWith('1');
        return ok();
    }
    if (!line.startsWith("AT+"))
        return error();

    const QByteArray command = line.mid(3);
    int nameEnd = 0;
    // Stops at the first '=' or '?', so CWJAP="Home","a?b" splits into CWJAP and the rest from '='
    // on; the later '?' stays in the arguments.
    while (nameEnd < command.size() && command[nameEnd] != '=' && command[nameEnd] != '?')
        ++nameEnd;
    const QByteArray name = command.left(nameEnd);
    const QByteArray rest = command.mid(nameEnd);
    Form form = Form::Execute;
    QByteArray args;
    // "=?" has to be tested before the plain '=', or it would pass as a set with the argument "?".
    // What reaches the last branch is a '?' with text behind it, such as "CWMODE?1".
    if (rest == "?") {
        form = Form::Query;
    } else if (rest == "=?") {
        form = Form::Test;
    } else if (rest.startsWith('=')) {
        form = Form::Set;
        args = rest.mid(1);
    } else if (!rest.isEmpty()) {
        return error();
    }
    const auto handler = m_handlers.find(name);
    // A fault can name a command, such as CWMODE, or one full line, such as "AT+CWMODE=1", which
    // leaves its other forms working.
    if (handler == m_handlers.end() || allFail || m_errorCommands.contains(name) || m_errorCommands.contains(line))
        return error();
    return handler->second(form, args);
}

void WifiSim::logCommand(const QByteArray &line, int lineBaud, bool understood)
{
    // A full log loses its older half in one go, so the lists and counts built from it cover
    // recent commands rather than the whole run.
    if (m_received.size() >= kLogLimit)
        m_received.remove(0, kLogLimit / 2);
    m_received.append(WifiSimCommand{line, lineBaud, understood});
}

QByteArray WifiSim::scan(Form form, const QByteArray &)
{
    // Mode 2 refuses both scanning and joining; setMode() also drops the joined access point when
    // it is chosen.
    if (form != Form::Execute || m_config.mode == '2')
        return error();
    QByteArray body;
    for (const WifiSimAccessPoint &ap : m_config.accessPoints) {
        body += "+CWLAP:(" + QByteArray::number(ap.ecn) + ",\"" + ap.ssid + "\"," + QByteArray::number(ap.rssi) +
                ",\"" + ap.mac + "\"," + QByteArray::number(ap.channel) + ",-12,0)\r\n";
    }
    return body + "\r\nOK\r\n";
}

QByteArray WifiSim::join(Form form, const QByteArray &args)
{
    if (form == Form::Query) {
        if (m_joined < 0)
            return "No AP\r\n\r\nOK\r\n";
        const WifiSimAccessPoint &ap = m_config.accessPoints[m_joined];
        return ok("+CWJAP:\"" + ap.ssid + "\",\"" + ap.mac + "\"," + QByteArray::number(ap.channel) + "," +
                  QByteArray::number(ap.rssi) + kLineEnd);
    }
    if (form != Form::Set || m_config.mode == '2')
        return error();
    const QVector<QByteArray> params = splitParameters(args);
    if (params.size() < 2)
        return error();
    QByteArray out;
    // The old access point is left before the new one is looked up, so a failed join ends with
    // none joined and its reply still begins with the disconnect line.
    if (m_joined >= 0) {
        out += "WIFI DISCONNECT\r\n";
        m_joined = -1;
    }
    const auto &aps = m_config.accessPoints;
    // Takes the first entry with this SSID; a second one of the same name is listed by scan() but
    // cannot be joined.
    const auto found =
        std::find_if(aps.cbegin(), aps.cend(), [&](const WifiSimAccessPoint &ap) { return ap.ssid == params[0]; });
    if (found == aps.cend())
        return out + kJoinNoAccessPoint;
    // The password must match exactly, so an access point whose password is empty needs an empty
    // second parameter.
    if (found->password != params[1])
        return out + kJoinWrongPassword;
    m_joined = int(found - aps.cbegin());
    return out + "WIFI CONNECTED\r\nWIFI GOT IP\r\n\r\nOK\r\n";
}

QByteArray WifiSim::quit(Form form, const QByteArray &)
{
    if (form != Form::Execute)
        return error();
    const bool wasJoined = m_joined >= 0;
    m_joined = -1;
    // The disconnect line follows the OK. finishLate() counts it as part of the final result and
    // holds both back together.
    return ok() + (wasJoined ? "WIFI DISCONNECT\r\n" : "");
}

QByteArray WifiSim::linkStatus(Form form, const QByteArray &)
{
    if (form != Form::Execute)
        return error();
    // The cases are tested in order: 5 without an access point, 3 with an open link, then 4 or 2.
    // m_hadLink stays set after the first successful open, so from then on a joined module without
    // an open link reports 4 instead of 2.
    if (m_joined < 0)
        return QByteArray("STATUS:") + kStatusNoAccessPoint + kLineEnd + "\r\nOK\r\n";
    if (m_link && !m_link->isClosed()) {
        const QByteArray type = m_link->isTls() ? "SSL" : "TCP";
        return QByteArray("STATUS:") + kStatusLinkOpen + kLineEnd + "+CIPSTATUS:0,\"" + type + "\",\"" +
               m_link->remoteAddress() + "\"," + QByteArray::number(m_link->remotePort()) + "," +
               QByteArray::number(m_link->localPort()) + ",0" + kLineEnd + "\r\nOK\r\n";
    }
    const char digit = m_hadLink ? kStatusLinkClosed : kStatusGotIp;
    return QByteArray("STATUS:") + digit + kLineEnd + "\r\nOK\r\n";
}

QByteArray WifiSim::startLink(Form form, const QByteArray &args)
{
    QVector<QByteArray> params = splitParameters(args);
    const bool multiple = m_config.mux == '1';
    QByteArray linkId;
    if (multiple && !params.isEmpty())
        linkId = params.takeFirst();
    if (form != Form::Set || params.size() < 3 || (params[0] != "TCP" && params[0] != "SSL"))
        return error();
    if (m_joined < 0)
        return "no ip\r\n\r\nERROR\r\n";
    // There is one link at a time, whatever link number the host gives. A link that has closed
    // does not block a new one and is released below.
    if (m_link && !m_link->isClosed())
        return "ALREADY CONNECTED\r\n\r\nERROR\r\n";
    m_link.reset();
    bool isNumber = false;
    const int port = params[2].toInt(&isNumber);
    const QByteArray prefix = multiple ? linkId + "," : QByteArray();
    QString why;
    // The callbacks hold copies of the mux setting and link number, so a later CIPMUX does not
    // change how this link reports, and they need no m_mutex, which a command may hold at that
    // moment. Data is cut into blocks of at most kIpdBlock bytes with a header each: "hello"
    // arrives as "+IPD,5:hello", or "+IPD,0,5:hello" with several links.
    m_link = WifiSimLink::open(
        params[1], isNumber ? port : 0, params[0] == "SSL", m_config.caFile,
        [this, multiple, linkId](const QByteArray &data) {
            for (int at = 0; at < data.size(); at += kIpdBlock) {
                const QByteArray block = data.mid(at, kIpdBlock);
                const QByteArray header = multiple ? "+IPD," + linkId + "," : QByteArray("+IPD,");
                report("\r\n" + header + QByteArray::number(block.size()) + ":" + block);
            }
        },
        [this, prefix] { report(prefix + "CLOSED\r\n"); }, &why);
    if (!m_link)
        return "ERROR\r\n" + prefix + "CLOSED\r\n";
    m_hadLink = true;
    return prefix + "CONNECT\r\n\r\nOK\r\n";
}

QByteArray WifiSim::sendOverLink(Form form, const QByteArray &args)
{
    QVector<QByteArray> params = splitParameters(args);
    // Only drops the link number; the one link there is gets used whichever number was given.
    if (m_config.mux == '1' && !params.isEmpty())
        params.removeFirst();
    bool isNumber = false;
    const int count = params.isEmpty() ? 0 : params[0].toInt(&isNumber);
    if (form != Form::Set || !isNumber || count < 1 || count > kMaxSendBytes)
        return error();
    if (!m_link || m_link->isClosed())
        return "link is not valid\r\n\r\nERROR\r\n";
    // From here receive() treats the next count bytes as payload, whatever they contain. The "> "
    // after the OK tells the host to start.
    m_sendRemaining = count;
    m_sendData.clear();
    return ok() + "> ";
}

QByteArray WifiSim::takeSendData()
{
    // Payload may come in pieces: with 10 bytes owed and 4 pending, it takes 4 and returns
    // nothing; if 9 more arrive, it takes 6 and leaves 3 for the command loop.
    const int taken = std::min(m_sendRemaining, int(m_pending.size()));
    m_sendData.append(m_pending.left(taken));
    m_pending.remove(0, taken);
    m_sendRemaining -= taken;
    if (m_sendRemaining > 0)
        return QByteArray();
    // Recorded before the attempt to send, so linkData() also holds payload that ended in SEND
    // FAIL.
    m_linkData.append(m_sendData);
    if (!m_link || !m_link->send(m_sendData))
        return "\r\nSEND FAIL\r\n";
    // The data has gone out over the link; just the confirmation to the host is missing.
    if (m_withholdSendOk)
        return QByteArray();
    return "\r\nRecv " + QByteArray::number(m_sendData.size()) + " bytes\r\n\r\nSEND OK\r\n";
}

QByteArray WifiSim::closeLink(Form form, const QByteArray &)
{
    if (form != Form::Execute || !m_link)
        return error();
    // Asked before the reset. A link already closed is released too, but the host gets ERROR
    // because there was nothing left to close.
    const bool wasOpen = !m_link->isClosed();
    m_link.reset();
    return wasOpen ? QByteArray("CLOSED\r\n\r\nOK\r\n") : error();
}

QByteArray WifiSim::setMode(Form form, const QByteArray &args)
{
    if (form == Form::Query)
        return ok(QByteArray("+CWMODE:") + m_config.mode + kLineEnd);
    if (form == Form::Test)
        return ok("+CWMODE:(1-3)\r\n");
    if (form != Form::Set || args.size() != 1 || args[0] < '1' || args[0] > '3')
        return error();
    m_config.mode = args[0];
    if (m_config.mode == '2')
        m_joined = -1;
    return ok();
}

QByteArray WifiSim::setMux(Form form, const QByteArray &args)
{
    if (form == Form::Query)
        return ok(QByteArray("+CIPMUX:") + m_config.mux + kLineEnd);
    if (form != Form::Set || (args != "0" && args != "1"))
        return error();
    // Decides whether startLink() and sendOverLink() expect a link number in front of their
    // parameters.
    m_config.mux = args[0];
    return ok();
}

// Answers at the old speed; the new one holds from the next byte on.
QByteArray WifiSim::setSpeed(Form form, const QByteArray &args)
{
    if (form == Form::Query)
        return ok("+UART_CUR:" + QByteArray::number(m_config.baud) + ",8,1,0,0\r\n");
    const QVector<QByteArray> params = splitParameters(args);
    bool isNumber = false;
    const int baud = params.isEmpty() ? 0 : params[0].toInt(&isNumber);
    // All five fields must be present, as in 115200,8,1,0,0, but just the speed is examined and
    // stored. The query reports the other four as fixed values.
    if (form != Form::Set || params.size() != 5 || !isNumber ||
        std::find(std::begin(kSpeeds), std::end(kSpeeds), baud) == std::end(kSpeeds))
        return error();
    m_config.baud = baud;
    return ok();
}

QByteArray WifiSim::setStationMac(Form form, const QByteArray &args)
{
    if (form == Form::Query)
        return ok("+CIPSTAMAC:\"" + m_config.stationMac + "\"\r\n");
    const QVector<QByteArray> params = splitParameters(args);
    // 17 characters are six pairs of digits and five separators. The length is the only check; the
    // content is stored as given, without its quotes.
    if (form != Form::Set || params.size() != 1 || params[0].size() != 17)
        return error();
    m_config.stationMac = params[0];
    return ok();
}

QByteArray WifiSim::version(Form form, const QByteArray &)
{
    if (form != Form::Execute)
        return error();
    // The line end after the text and the "OK\r\n" together form the "\r\nOK\r\n" that
    // finishLate() looks for.
    return m_config.versionText + kLineEnd + "OK\r\n";
}

QByteArray WifiSim::ok(const QByteArray &body)
{
    // Unlike CellSim::ok(), a body has to bring its own line end: "+CIPMUX:0\r\n" becomes
    // "+CIPMUX:0\r\n\r\nOK\r\n".
    return body + "\r\nOK\r\n";
}

QByteArray WifiSim::error()
{
    return "\r\nERROR\r\n";
}

// Splits at commas outside quotes and drops the quotes: "a,b",5 gives a,b and 5. Empty args give
// one empty parameter, not an empty list, so callers must check the content as well as the size.
QVector<QByteArray> WifiSim::splitParameters(const QByteArray &args)
{
    QVector<QByteArray> params;
    QByteArray current;
    bool quoted = false;
    bool escaped = false;
    for (const char ch : args) {
        // The character after a backslash is taken literally, so "c\"d" gives c"d and the quote
        // does not end the string. Outside quotes a backslash is an ordinary character.
        if (escaped) {
            current.append(ch);
            escaped = false;
        } else if (ch == '\\' && quoted) {
            escaped = true;
        } else if (ch == '"') {
            quoted = !quoted;
        } else if (ch == ',' && !quoted) {
            params.append(current);
            current.clear();
        } else {
            current.append(ch);
        }
    }
    params.append(current);
    return params;
}

void WifiSim::setSilent(bool silent)
{
    QMutexLocker guard(&m_mutex);
    m_silent = silent;
}

// Accepts a command name without "AT+", a full line, "AT" or kAllCommands, the forms answer()
// looks up. Removing one leaves the others in force.
void WifiSim::setAnswersError(const QByteArray &name, bool error)
{
    QMutexLocker guard(&m_mutex);
    if (error)
        m_errorCommands.insert(name);
    else
        m_errorCommands.remove(name);
}

// The split settings are atomics: the session reads them while it writes, which the link's relay thread
// may do while a command holds the module's mutex.
void WifiSim::setSplitReplies(int pieceBytes, int gapMs)
{
    // Negative values become 0, which means replies go out whole.
    m_splitPieceBytes.store(std::max(pieceBytes, 0));
    m_splitGapMs.store(std::max(gapMs, 0));
}

int WifiSim::splitPieceBytes() const
{
    return m_splitPieceBytes.load();
}

int WifiSim::splitGapMs() const
{
    return m_splitGapMs.load();
}

void WifiSim::setWithholdsSendOk(bool withhold)
{
    QMutexLocker guard(&m_mutex);
    m_withholdSendOk = withhold;
}

void WifiSim::setFinishesLate(int ms)
{
    QMutexLocker guard(&m_mutex);
    m_finishLateMs = std::max(ms, 0);
}

// Ends the faults but keeps the configuration, the joined access point, the link and the logs. The
// split gap can stay, as it has no effect on replies sent whole.
void WifiSim::clearFaults()
{
    QMutexLocker guard(&m_mutex);
    m_silent = false;
    m_withholdSendOk = false;
    m_finishLateMs = 0;
    m_errorCommands.clear();
    m_splitPieceBytes.store(0);
}

QVector<WifiSimCommand> WifiSim::receivedCommands() const
{
    QMutexLocker guard(&m_mutex);
    return m_received;
}

QVector<QByteArray> WifiSim::commandLines() const
{
    QMutexLocker guard(&m_mutex);
    QVector<QByteArray> lines;
    // Leaves out lines sent at the wrong speed, which receivedCommands() still shows. Lines a
    // silent module ignored are included, as they came at the right speed.
    for (const WifiSimCommand &command : m_received) {
        if (command.understood)
            lines.append(command.line);
    }
    return lines;
}

int WifiSim::commandCount(const QByteArray &line) const
{
    // Takes no lock here, since commandLines() locks for itself and returns a copy.
    const QVector<QByteArray> lines = commandLines();
    return int(std::count(lines.cbegin(), lines.cend(), line));
}

int WifiSim::baud() const
{
    QMutexLocker guard(&m_mutex);
    return m_config.baud;
}

char WifiSim::mode() const
{
    QMutexLocker guard(&m_mutex);
    return m_config.mode;
}

char WifiSim::mux() const
{
    QMutexLocker guard(&m_mutex);
    return m_config.mux;
}

QByteArray WifiSim::joinedSsid() const
{
    QMutexLocker guard(&m_mutex);
    return m_joined >= 0 ? m_config.accessPoints[m_joined].ssid : QByteArray();
}

QByteArray WifiSim::stationMac() const
{
    QMutexLocker guard(&m_mutex);
    return m_config.stationMac;
}

bool WifiSim::linkOpen() const
{
    QMutexLocker guard(&m_mutex);
    // Both checks are needed: a link closed from the far end stays in m_link until closeLink() or
    // the next startLink() releases it.
    return m_link && !m_link->isClosed();
}

QByteArray WifiSim::linkData() const
{
    QMutexLocker guard(&m_mutex);
    // The payload of completed CIPSENDs, joined without boundaries; bytes received from the far
    // end are not in it.
    return m_linkData;
}
