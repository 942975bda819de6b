// The cellular modules' reply parsers: complete lines of the receive record, in order, each with its effect
// on the AT channel's state and the module records.

#include "gprsthread.h"

#include "gprs_p.h"

#include "httpsocket.h"
#include "netsleep.h"
#include "wificmd.h"

#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "peripherals/gpiohelpers.h"

#include <QDateTime>
#include <QDebug>
#include <QList>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kLinkSettleMs = 500;

// Any state other than AT_RES_WAIT ends the polling loop in gprs::converse.
void setState(int channel, int32_t state)
{
    g_atChannel[channel].state.store(state);
}

// Writes capacity + 1 bytes, so dst must have room for that many. Longer text is cut at capacity,
// and the last byte stays zero as the terminator.
void copyField(char *dst, int capacity, const QByteArray &text)
{
    const int n = std::min(capacity, int(text.size()));
    std::memset(dst, 0, size_t(capacity) + 1);
    std::memcpy(dst, text.constData(), size_t(n));
}

QByteArray unquote(QByteArray text)
{
    // Blanks outside the quotes go first, otherwise they would hide the quotes from the test. One
    // pair is removed, and a lone quote character stays as it is.
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"'))
        text = text.mid(1, text.size() - 2);
    return text;
}

// The leading digits (at most maxDigits) after optional spaces; -1 when there are none.
int leadingNumber(const QByteArray &text, int maxDigits)
{
    int i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    int value = 0;
    int digits = 0;
    // The digit cap also bounds the value: with maxDigits 2, " 17,0" gives 17 and "123" gives 12.
    for (; i < text.size() && digits < maxDigits && text[i] >= '0' && text[i] <= '9'; ++i, ++digits)
        value = value * 10 + (text[i] - '0');
    return digits == 0 ? -1 : value;
}

void setSignal(int value)
{
    {
        // The record's copy is guarded by the mutex, while g_cellSignal serves readers that don't
        // take it. Callers pass 0 to 141, which fits the byte.
        std::lock_guard<std::mutex> guard(g_moduleCellMutex);
        g_moduleInfo.signal = uint8_t(value);
    }
    g_cellSignal.store(uint8_t(value));
}

// The quoted texts of a line, in order.
QList<QByteArray> quotedTexts(const QByteArray &line)
{
    QList<QByteArray> texts;
    // A quote without a partner ends the scan. An empty pair still adds an empty entry, so the
    // later texts keep their positions.
    for (int open = line.indexOf('"'); open >= 0;) {
        const int close = line.indexOf('"', open + 1);
        if (close < 0)
            break;
        texts.append(line.mid(open + 1, close - open - 1));
        open = line.indexOf('"', close + 1);
    }
    return texts;
}

void setCell(const QByteArray &lac, const QByteArray &cellId, bool valid)
{
    // One lock covers both texts and the flag, so a reader holding the mutex sees them from the
    // same reply. Invalid texts are stored too, with the flag at 0.
    std::lock_guard<std::mutex> guard(g_moduleCellMutex);
    copyField(g_moduleInfo.lac, ModuleInfo::kCellTextLen, lac.left(10));
    copyField(g_moduleInfo.cellId, ModuleInfo::kCellTextLen, cellId.left(10));
    g_moduleInfo.lbsValid = valid ? 1 : 0;
}

// Replies both dialects share; true when the line was one of them.
bool sharedReply(const QByteArray &line, int channel)
{
    static const char *const kOkLines[] = {"+ok", "off", "+CGDCONT=", "WKMOD=", "+CMDPW:"};
    // These are prefix tests in order. Except for ERROR, every line recognised here falls through
    // to AT_RES_OK below, even when it merely reports a value; an unrecognised one returns false
    // with the state untouched.
    if (line.startsWith("ERROR")) {
        setState(channel, AT_RES_ERROR);
    } else if (line.startsWith("+VER:")) {
        copyField(g_moduleInfo.version, ModuleInfo::kVersionLen, line.mid(5, 6));
    } else if (line.startsWith("+SN:")) {
        AT_SetSn(line.mid(4).trimmed().constData());
    } else if (line.startsWith("+IMEI:")) {
        AT_SetImei(line.mid(6).trimmed().constData());
    } else if (line == "OK" || std::any_of(std::begin(kOkLines), std::end(kOkLines),
                                           [&](const char *p) { return line.startsWith(p); })) {
        // acknowledged
    } else {
        return false;
    }
    // Keeps the error state set above from being overwritten with success.
    if (!line.startsWith("ERROR"))
        setState(channel, AT_RES_OK);
    return true;
}

// Whether a line ends the answer of a command line: its final result, the serial-to-TCP module's command-mode
// confirmation, or the Quectel module's report that a connection is in transparent mode or has ended.
bool isFinalResult(const QByteArray &line)
{
    return line == "OK" || line.startsWith("ERROR") || line.startsWith("+CME ERROR") || line.startsWith("+ok") ||
           line.startsWith("CONNECT") || line.startsWith("NO CARRIER");
}

// Told once the answer's effects are stored and its bytes consumed, so the next line cannot go out before.
void answerEnded(int channel)
{
    g_atChannel[channel].answerPending.store(false);
}

// Whether a module's server reply ("TCP",host,port) names this server.
bool sameServer(const QByteArray &text, const QByteArray &host, const QByteArray &port)
{
    // Exactly three parts are required, and the port is compared as text, so "080" would not equal
    // "80".
    const QList<QByteArray> parts = text.split(',');
    return parts.size() == 3 && unquote(parts[0]) == "TCP" && unquote(parts[1]) == host && unquote(parts[2]) == port;
}

// Applies one reply line of a serial-to-TCP module. A line that matches nothing returns early and
// leaves the state alone, so a waiting command goes on waiting.
void dtuLine(const QByteArray &line, int type)
{
    const int ch = kAtChannelDtu;
    if (sharedReply(line, ch))
        return;
    // A wrong mode raises the setup flag, but a right one doesn't clear it. The "+SOCKA:" branch
    // writes the flag both ways.
    if (line.startsWith("+WKMOD:")) {
        // The module must run as the TCP client the parameter writing sets up.
        if (unquote(line.mid(7)) != "NET")
            g_dtuNeedSetup.store(1);
    } else if (line.startsWith("+ICCID:")) {
        g_moduleInfo.iccidValid = 1;
        AT_SetIccid(line.mid(7).trimmed().constData());
    } else if (line.startsWith("+SOCKA:")) {
        // The stored host may carry quotes, and sameServer compares against bare text.
        QByteArray host(g_atHost);
        host = unquote(host);
        g_dtuNeedSetup.store(sameServer(line.mid(7), host, QByteArray(g_atPort, g_atPortLen)) ? 0 : 1);
    } else if (line.contains("HTPSV")) {
        const int colon = line.indexOf(':');
        const QString fallback = readSettingString(QString::fromLatin1(settingskeys::kServerDefaultIp));
        if (!sameServer(line.mid(colon + 1), fallback.toLatin1(), "1024"))
            g_dtuNeedSetup.store(1);
    } else if (line.contains(type == kCell4GDtu ? "ALK:ON" : "ALK:con")) {
        spressifat_ipstatus[GPRS_M].linkStat[0].store('3');
    } else if (line.contains(type == kCell4GDtu ? "ALK:OFF" : "ALK:dis")) {
        spressifat_ipstatus[GPRS_M].linkStat[0].store('4');
    } else if (type == kCell4GDtu && line.startsWith("+LBS:\"")) {
        // value() yields an empty text for a missing entry, so a short reply becomes an invalid
        // cell instead of an index out of range.
        const QList<QByteArray> texts = quotedTexts(line);
        const QByteArray lac = texts.value(0);
        const QByteArray cell = texts.value(1);
        setCell(lac, cell, !lac.isEmpty() && !cell.isEmpty());
    } else if (type == kCellGprs && line.startsWith("+LBS: LAC =")) {
        // Each number is the last five characters on its side of the comma, so a label before the
        // second one drops off: "12345,X =23456" gives 12345 and 23456. Without a comma the cell
        // stays empty. Zero or non-numeric text makes the pair invalid.
        const QByteArray rest = line.mid(11);
        const int comma = rest.indexOf(',');
        const QByteArray lac = rest.left(comma).right(5).trimmed();
        const QByteArray cell = comma < 0 ? QByteArray() : rest.mid(comma + 1).right(5).trimmed();
        bool lacOk = false;
        bool cellOk = false;
        const bool valid = lac.toInt(&lacOk) != 0 && cell.toInt(&cellOk) != 0 && lacOk && cellOk;
        setCell(lac, cell, valid);
    } else if (line.startsWith("+CSQ:")) {
        // The 4G type reports on its own scale: 101 to 196 become 140 down to 45, 197 becomes 44,
        // and anything else, including no digits, becomes 141. The GPRS type keeps 0 to 31 and
        // turns the rest, such as 99, into 0.
        const int v = leadingNumber(line.mid(5), type == kCell4GDtu ? 3 : 2);
        if (type == kCell4GDtu)
            setSignal(v == 197 ? 44 : (v >= 101 && v <= 196 ? 241 - v : 141));
        else
            setSignal(v >= 0 && v < 32 ? v : 0);
    } else if (line.startsWith("+CGREG:")) {
        // acknowledged (the Quectel parser reads the cell from its own form)
    } else {
        return;
    }
    setState(ch, AT_RES_OK);
}

// "+QLTS: "yyyy/MM/dd,hh:mm:ss+zz,d"": sets the real-time clock and the system clock from it.
void takeNetworkTime(const QByteArray &line)
{
    // Nineteen characters are exactly the date, comma and time. The zone and what follows are cut
    // off, so the time is used as it stands in the reply.
    const int quote = line.indexOf('"');
    const QByteArray text = quote < 0 ? QByteArray() : line.mid(quote + 1, 19);
    const QDateTime time = QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy/MM/dd,hh:mm:ss"));
    const bool valid = text.size() == 19 && time.isValid();
    // The short circuit keeps an unparsed time from reaching the clocks.
    if (valid && rtc_set_time(time.time().hour(), time.time().minute(), time.time().second(), time.date().year(),
                              time.date().month(), time.date().day()) != 1)
        qWarning("rtc_set_time error ");
    g_moduleInfo.netTimeSet = valid ? 1 : 0;
    qDebug("get networktime");
}

void quectelLine(const QByteArray &line)
{
    const int ch = kAtChannelQuectel;
    auto &link = spressifat_ipstatus[GPRS_M].linkStat;
    // The result of an open is a link event and not a command's answer, so it returns without
    // touching the AT state. "+QIOPEN: 1,0" sets link 1 to '3', any other result sets '4', and
    // connections other than 0 and 1 are ignored.
    if (line.startsWith("+QIOPEN:")) {
        const QList<QByteArray> parts = line.mid(8).split(',');
        const int id = leadingNumber(parts.value(0), 1);
        if ((id == 0 || id == 1) && parts.size() >= 2)
            link[id].store(parts[1].trimmed() == "0" ? '3' : '4');
        return;
    }
    if (sharedReply(line, ch))
        return;
    if (line.startsWith("Revision:")) {
        copyField(g_moduleInfo.version, ModuleInfo::kVersionLen, line.mid(9).trimmed().left(32));
    } else if (line.startsWith("+QCCID:")) {
        g_moduleInfo.iccidValid = 1;
        AT_SetIccid(line.mid(7).trimmed().constData());
    } else if (line.startsWith("CONNECT")) {
        // From here on quectelCommand wraps its commands in leaving and re-entering transparent
        // mode. The pause comes before the state turns to AT_RES_OK, so the waiting sender is held
        // back for it as well.
        link[0].store('3');
        g_quectelTransparent.store(1);
        network::sleepMs(kLinkSettleMs);
    } else if (line.startsWith("NO CARRIER")) {
        link[0].store('4');
        g_quectelTransparent.store(0);
        network::sleepMs(kLinkSettleMs);
    } else if (line.startsWith("+CGREG: 2,1,") && line.contains('"')) {
        // Requires a quoted text as well as the prefix, since the area and cell codes are read
        // from the first two quoted texts.
        const QList<QByteArray> texts = quotedTexts(line);
        setCell(texts.value(0), texts.value(1), !texts.value(0).isEmpty() && !texts.value(1).isEmpty());
        qDebug("CGREG---------");
    } else if (line.startsWith("+CSQ:")) {
        const int v = leadingNumber(line.mid(5), 2);
        // Values from 32 up, such as 99, and a reply without digits are stored as 0.
        setSignal(v >= 0 && v < 32 ? v : 0);
        qDebug("Get Signal");
    } else if (line.startsWith("+IPR:")) {
        g_moduleInfo.reportedBaud = line.mid(5).trimmed().toInt();
    } else if (line.startsWith("+QGPSLOC:")) {
        qDebug("get gpsFlag");
        // Field 0 is skipped; latitude and longitude are fields 1 and 2. A text over 10 characters
        // is refused rather than shortened, and the earlier coordinates then stay in place with
        // gpsFix at 0.
        const QList<QByteArray> fields = line.mid(9).split(',');
        const QByteArray lat = fields.value(1).trimmed();
        const QByteArray lon = fields.value(2).trimmed();
        const bool found = !lat.isEmpty() && lat.size() <= 10 && !lon.isEmpty() && lon.size() <= 10;
        if (found) {
            copyField(g_moduleInfo.latitude, ModuleInfo::kCoordinateLen, lat);
            copyField(g_moduleInfo.longitude, ModuleInfo::kCoordinateLen, lon);
        }
        g_moduleInfo.gpsFix = found ? 1 : 0;
        // Set with or without a fix, so a reader can tell an answer without a position from no
        // answer yet.
        g_moduleInfo.gpsRead = 1;
    } else if (line.startsWith("+QLTS:")) {
        takeNetworkTime(line);
    } else {
        return;
    }
    setState(ch, AT_RES_OK);
}

// Takes the first `n` unconsumed bytes out of the record (all of them: cleared).
void consume(UartRevATStruct &record, int n)
{
    // The lock is not held between the parser's snapshot and this call. Removing exactly n bytes
    // from the front keeps whatever was appended in the meantime.
    std::lock_guard<std::mutex> guard(record.lock);
    if (n >= record.count) {
        record.clearLocked();
        return;
    }
    for (int i = 0; i < n; ++i)
        record.data[(record.readPos + i) % UartRevATStruct::kSize] = 0;
    // Wraps round the ring: if kSize were 100, taking 10 bytes at position 95 would move readPos
    // to 5.
    record.readPos = (record.readPos + n) % UartRevATStruct::kSize;
    record.count -= n;
}

// The data length of a "+QIURC: "recv",<connection>,<length>" report (its connection in *id), or -1 when the
// line is none; a length no receive record can hold makes it ordinary text.
int receivedLength(const QByteArray &line, int *id)
{
    if (!line.startsWith("+QIURC:") || !line.contains("\"recv\""))
        return -1;
    // For "+QIURC: "recv",0,120" this yields connection 0 and length 120. A report without a third
    // field fails the conversion and gives -1, while a length of 0 is valid. The connection is
    // written on success only.
    const QList<QByteArray> parts = line.split(',');
    bool valid = false;
    const int len = parts.value(2).trimmed().toInt(&valid);
    if (!valid || len < 0 || len > UartRevATStruct::kSize)
        return -1;
    *id = leadingNumber(parts.value(1), 1);
    return len;
}

} // namespace

// Works on a snapshot of the record: first the two answers accepted without a line end, then the
// complete lines. An unfinished tail stays in the record for the next call.
void GPRSThread::parseDtuReplies(UartRevATStruct &record, int moduleType, const QByteArray &password)
{
    bool full = false;
    const QByteArray text = gprs::unconsumedText(record, &full);
    if (text.isEmpty())
        return;
    // This answer may come without a newline, so the line loop would never see it. The pending
    // flag keeps other text starting with 'a' out of this branch.
    if (g_atPlusPending.load() && text.at(0) == 'a') {
        setState(kAtChannelDtu, AT_RES_OK); // the answer to "+++"
        record.clear();
        answerEnded(kAtChannelDtu);
        return;
    }
    // In-band replies carry the password and "#" in front; the extra 1 skips the "#".
    int pos = text.startsWith(password + '#') ? password.size() + 1 : 0;
    if (text.mid(pos).startsWith("+ok")) {
        setState(kAtChannelDtu, AT_RES_OK);
        record.clear();
        answerEnded(kAtChannelDtu);
        return;
    }
    bool ended = false;
    // With "OK\r\n+CS" waiting, one line is handled, pos becomes 4 and "+CS" stays behind.
    for (int end = text.indexOf('\n', pos); end >= 0; end = text.indexOf('\n', pos)) {
        const QByteArray line = text.mid(pos, end - pos).trimmed();
        pos = end + 1;
        if (!line.isEmpty())
            dtuLine(line, moduleType);
        ended = ended || isFinalResult(line);
    }
    // A full record has no room left for the rest of an unfinished line, so keeping that tail
    // would block reception; it is dropped instead.
    if (full)
        record.clear();
    else if (pos > 0)
        consume(record, pos);
    if (ended)
        answerEnded(kAtChannelDtu);
}

// Handles a mix of reply lines and counted data blocks. The record's lock is not held while lines
// or data are handed on, and consumed bytes are removed once, after the loop.
void GPRSThread::parseQuectelReplies(UartRevATStruct &record, const std::function<void(const QByteArray &)> &serverData)
{
    bool full = false;
    const QByteArray text = gprs::unconsumedText(record, &full);
    int pos = 0;
    bool ended = false;
    while (pos < text.size()) {
        // The send prompt has no line end, so it is tested before the newline search. Everything
        // after it in the snapshot is consumed too.
        if (text.mid(pos).startsWith(">") || text.mid(pos).startsWith("\r\n>")) {
            qDebug("start send > ");
            setState(kAtChannelQuectel, AT_RES_OK);
            pos = text.size();
            ended = true;
            break;
        }
        const int end = text.indexOf('\n', pos);
        if (end < 0)
            break;
        const QByteArray line = text.mid(pos, end - pos).trimmed();
        int id = 0;
        const int len = receivedLength(line, &id);
        if (len >= 0) {
            // pos still points at the report, so the report and the partial data stay in the
            // record and are read again once more bytes are in. A report of 4 bytes needs all 4
            // after its newline.
            if (end + 1 + len > text.size())
                break; // the data is still arriving
            const QByteArray data = text.mid(end + 1, len);
            // Connection 1 carries the HTTP exchange; data of any other connection goes to the
            // callback, if there is one.
            if (id == 1)
                HttpSocket::recvData(data.constData(), data.size());
            else if (serverData)
                serverData(data);
            pos = end + 1 + len;
            // Skips the line handling, so data that happens to contain "OK" or "ERROR" is never
            // taken for a reply.
            continue;
        }
        pos = end + 1;
        if (!line.isEmpty())
            quectelLine(line);
        ended = ended || isFinalResult(line);
    }
    // Also discards a data block still waiting for its remainder, since a full record could not
    // take in the missing bytes.
    if (full)
        record.clear();
    else if (pos > 0)
        consume(record, pos);
    if (ended)
        answerEnded(kAtChannelQuectel);
}
