#include "wificmd.h"

#include "httpsocket.h"

#include "boardlink/cyclebuffer.h"

#include <QDebug>

#include <algorithm>
#include <cstring>
#include <vector>

ESPRESSIFAT_SSIDLIST g_apList[kMaxAccessPoints];
uint8_t g_apCount = 0;
ESPRESSIFAT_SSIDLIST g_curAp;
std::mutex g_wifiInfoMutex;

namespace {

constexpr int kSize = UartRevATStruct::kSize;
// "+IPD," is followed by at most 9 header characters before its colon.
constexpr int kIpdColonFirst = 5;
constexpr int kIpdColonLast = 14;
// An SSID is at most 32 bytes; its closing quote is looked for up to just after that.
constexpr int kSsidQuoteScan = ESPRESSIFAT_SSIDLIST::kSsidSize + 1;
constexpr int kJoinedRssiScan = 40;
constexpr int kRssiFieldBytes = 5;
constexpr int kNextEntrySkip = 23;
constexpr int kPortText = ESPRESSIFAT_IPSTATUS::kPortSize - 1;
constexpr int kStatusAddressAt = 30;
constexpr int kStatusQuoteCommaLast = 49;
constexpr int kStatusLocalPortScan = 8;
constexpr int kHttpPiece = 4096;

// The work list a scan reply is parsed into before it is sorted into g_apList; only the parser's thread
// uses it.
ESPRESSIFAT_SSIDLIST g_apListNew[kMaxAccessPoints];

// The unconsumed bytes of a record whose lock is held, by offset from the read position. Offsets at or
// beyond the count read as 0, as the zero-filled buffer does, so no scan leaves the received bytes.
class RecordView
{
public:
    explicit RecordView(const UartRevATStruct &record) : m_record(record) {}

    int count() const { return m_record.count; }
    char at(int k) const
    {
        if (k < 0 || k >= m_record.count)
            return 0;
        return m_record.data[(m_record.readPos + k) % kSize];
    }
    bool matches(int k, const char *pattern, int n) const
    {
        for (int i = 0; i < n; ++i) {
            if (at(k + i) != pattern[i])
                return false;
        }
        return true;
    }
    void copy(int k, char *dst, int n) const
    {
        for (int i = 0; i < n; ++i)
            dst[i] = at(k + i);
    }
    QByteArray bytes(int k, int n) const
    {
        QByteArray out(n, '\0');
        copy(k, out.data(), n);
        return out;
    }
    // First offset >= from where `ch` is, before `limit` (exclusive); -1 when none.
    int find(char ch, int from, int limit) const
    {
        for (int k = std::max(from, 0); k < limit && k < m_record.count; ++k) {
            if (at(k) == ch)
                return k;
        }
        return -1;
    }

private:
    const UartRevATStruct &m_record;
};

// The final result lines of the module's answers; each ends the answer of one command line.
const char *const kFinalResults[] = {"OK\r", "ERROR\r", "FAIL\r", "SEND OK\r", "SEND FAIL\r"};

// The header of the "+IPD," block at c: the offset of its colon from c (-1 while none has come), the length
// text and the length (-1 when the text is no decimal number).
struct IpdHeader
{
    int colon = -1;
    QByteArray text;
    int length = -1;
};

IpdHeader ipdHeader(const RecordView &v, int c)
{
    IpdHeader header;
    for (int k = kIpdColonFirst; k <= kIpdColonLast; ++k) {
        if (v.at(c + k) == ':') {
            header.colon = k;
            break;
        }
    }
    if (header.colon < 0)
        return header;
    header.text = v.bytes(c + kIpdColonFirst, header.colon - kIpdColonFirst).trimmed();
    const int comma = header.text.indexOf(',');
    if (comma >= 0)
        header.text = header.text.mid(comma + 1);
    const bool digitsOnly = !header.text.isEmpty() && std::all_of(header.text.cbegin(), header.text.cend(),
                                                                  [](char ch) { return ch >= '0' && ch <= '9'; });
    header.length = digitsOnly ? header.text.toInt() : -1;
    return header;
}

// Whether the bytes hold a final result line, server data aside (its payload may hold any text). Bytes
// beyond a data block that is still arriving or has a bad header are not looked at.
bool holdsFinalResult(const RecordView &v)
{
    for (int k = 0; k < v.count(); ++k) {
        if (v.matches(k, "+IPD,", 5)) {
            const IpdHeader header = ipdHeader(v, k);
            if (header.colon < 0 || header.length < 0)
                return false;
            k += header.colon + header.length;
            continue;
        }
        if (k > 0 && v.at(k - 1) != '\n')
            continue;
        for (const char *result : kFinalResults) {
            if (v.matches(k, result, int(std::strlen(result))))
                return true;
        }
    }
    return false;
}

// What a pass reports, in the order it found it, made once the record is let go.
struct PassEvent
{
    int response = 0;
    bool isScanText = false;
    QByteArray text;
};

enum class Step
{
    Next, // go on scanning after the action
    Stop, // leave the rest of the record for the next pass
    Ended // the record was cleared
};

void setState(AT_RES_STATE state)
{
    g_atChannel[kAtChannelWifi].state.store(state);
}

// A port text of 6 characters is cut at its last comma (one in the first position stays).
void copyPortText(const RecordView &view, int at, char *dst)
{
    std::memset(dst, 0, ESPRESSIFAT_IPSTATUS::kPortSize);
    view.copy(at, dst, kPortText);
    for (int i = kPortText - 1; i > 0; --i) {
        if (dst[i] == ',') {
            std::memset(dst + i, 0, size_t(kPortText - i));
            break;
        }
    }
}

int rssiAt(const RecordView &view, int at)
{
    char field[kRssiFieldBytes];
    view.copy(at, field, kRssiFieldBytes);
    return parseRssi(field);
}

class Pass
{
public:
    Pass(UartRevATStruct &record, WifiReplyHooks &hooks) : m_record(record), m_view(record), m_hooks(hooks) {}

    void run();
    std::vector<PassEvent> takeEvents() { return std::move(m_events); }

private:
    Step clearWith(AT_RES_STATE state)
    {
        m_record.clearLocked();
        setState(state);
        return Step::Ended;
    }
    void report(int code) { m_events.push_back(PassEvent{code, false, QByteArray()}); }

    Step step(int c, int *end);
    Step serverData(int c, int *end);
    Step linkStatus(int c);
    Step joinedAccessPoint(int c, int ssidAt);
    Step accessPointList(int c);
    Step addresses(int c);
    void compact();

    UartRevATStruct &m_record;
    RecordView m_view;
    WifiReplyHooks &m_hooks;
    int m_consumed = 0;
    std::vector<PassEvent> m_events;
};

// The answer pending on the channel has ended once the record holds its final result; that is told only
// after the pass has set the state from it, under the record's lock, so the next line cannot go out before.
void Pass::run()
{
    g_atDataMode[kAtChannelWifi].store(0);
    const bool answerEnded = holdsFinalResult(m_view);
    int c = 0;
    while (c < m_record.count) {
        int end = c;
        const Step result = step(c, &end);
        if (result != Step::Next)
            break;
        c = end + 1;
    }
    if (m_record.count != 0) {
        m_record.count -= m_consumed;
        m_record.readPos = (m_record.readPos + m_consumed) % kSize;
        if (m_record.readPos > UartRevATStruct::kCompactAt)
            compact();
    }
    if (answerEnded)
        g_atChannel[kAtChannelWifi].answerPending.store(false);
}

// Tests the patterns at offset c in their fixed order; the first that matches acts. *end is where the
// action ended (scanning goes on one byte further).
Step Pass::step(int c, int *end)
{
    const RecordView &v = m_view;
    ATChannel &channel = g_atChannel[kAtChannelWifi];
    ESPRESSIFAT_IPSTATUS &status = spressifat_ipstatus[WIFI_M];

    if (v.matches(c, "+IPD,", 5))
        return serverData(c, end);
    if (v.matches(c, "SEND OK", 7)) {
        qDebug("wifi: SEND OK");
        setState(AT_RES_OK);
        m_consumed = c + 7;
        *end = c + 7;
        return Step::Next;
    }
    if (v.matches(c, "OK\r", 3)) {
        qDebug("wifi: OK");
        return clearWith(AT_RES_OK);
    }
    if (v.matches(c, "ERROR", 5)) {
        qDebug("wifi: ERROR");
        return clearWith(AT_RES_ERROR);
    }
    if (v.matches(c, "ALREADY CONNECT", 15)) {
        qDebug("wifi: ALREADY CONNECT");
        return clearWith(AT_RES_OK);
    }
    if (v.matches(c, "STATUS:", 7))
        return linkStatus(c);
    if (v.matches(c, "+CWMODE_DEF:", 12)) {
        qDebug("wifi: +CWMODE_DEF:");
        channel.wifiMode.store(v.at(c + 12));
        return clearWith(AT_RES_OK);
    }
    if (v.matches(c, "+CWMODE:", 8)) {
        qDebug("wifi: +CWMODE:");
        channel.wifiMode.store(v.at(c + 8));
        return clearWith(AT_RES_OK);
    }
    if (v.matches(c, "\r\n>", 3)) {
        qDebug("start send > ");
        return clearWith(AT_RES_OK);
    }
    if (v.matches(c, "WIFI GOT IP", 11)) {
        qDebug("wifi: WIFI GOT IP");
        clearWith(AT_RES_OK);
        report(kWifiGotIp);
        return Step::Ended;
    }
    if (v.matches(c, "+CIPMODE:", 9)) {
        status.cipmode.store(v.at(c + 9));
        qDebug() << "ipmode" << status.cipmode.load();
        return clearWith(AT_RES_OK);
    }
    if (v.matches(c, "+++", 3)) {
        qDebug("wifi: +++");
        return clearWith(AT_RES_OK);
    }
    if (v.matches(c, "+CIPMUX:", 8)) {
        status.ipmux.store(v.at(c + 8));
        qDebug() << "spressifat_ipstatus[WIFI_M].ipmux" << status.ipmux.load();
        return clearWith(AT_RES_OK);
    }
    if (v.matches(c, "Link is builded", 15)) {
        qDebug("wifi: Link is builded");
        return clearWith(AT_RES_OK);
    }
    if (v.matches(c, "+CWLAP:(", 8))
        return accessPointList(c);
    if (v.matches(c, "+CWQAP", 6)) {
        qDebug("wifi: +CWQAP");
        clearWith(AT_RES_OK);
        report(kWifiLeft);
        return Step::Ended;
    }
    if (v.matches(c, ",CLOSED", 7)) {
        qDebug("TCP CLOSED");
        m_consumed = c + 7;
        *end = c + 7;
        const char link = c > 0 ? v.at(c - 1) : 0;
        if (link == '0' || link == '1')
            status.linkStat[link - '0'].store('4');
        setState(AT_RES_OK);
        return Step::Next;
    }
    if (v.matches(c, "WIFI DISCONNECT", 15)) {
        qDebug("wifi: WIFI DISCONNECT");
        m_consumed = c + 15;
        *end = c + 15;
        report(kWifiDisconnected);
        return Step::Next;
    }
    if (v.matches(c, "+CWJAP_DEF:\"", 12))
        return joinedAccessPoint(c, c + 12);
    if (v.matches(c, "+CWJAP:\"", 8))
        return joinedAccessPoint(c, c + 8);
    if (v.matches(c, "+CIFSR:", 7))
        return addresses(c);
    if (m_record.count >= kSize) {
        qWarning("wifi: receive buffer full, cleared");
        m_record.clearLocked();
        return Step::Ended;
    }
    return Step::Next;
}

// "+IPD,[link,]length:" and length payload bytes. A header that cannot give a length, or a length the
// data ring has no room for, ends the block: the record is cleared and nothing of it delivered, so a bad
// header is neither cut short nor waited for.
Step Pass::serverData(int c, int *end)
{
    const RecordView &v = m_view;
    const IpdHeader header = ipdHeader(v, c);
    if (header.colon < 0) {
        if (v.count() - c > kIpdColonLast) {
            qWarning("wifi: +IPD header without a length, block dropped");
            m_record.clearLocked();
            return Step::Ended;
        }
        return Step::Stop;
    }
    const int length = header.length;
    const int room = m_hooks.dataRing ? m_hooks.dataRing->getFreeSize() : 0;
    if (length < 0 || length > room) {
        qWarning("wifi: +IPD block of %s bytes refused (room for %d), record cleared", header.text.constData(), room);
        m_record.clearLocked();
        return Step::Ended;
    }
    const int payloadAt = c + header.colon + 1;
    if (v.count() - payloadAt < length)
        return Step::Stop;
    qDebug("wifi: +IPD, %d bytes", length);
    const QByteArray payload = v.bytes(payloadAt, length);
    m_hooks.dataRing->write(payload.constData(), length);
    m_consumed = payloadAt + length;
    *end = m_consumed;
    return Step::Next;
}

// "STATUS:n" and, when the link line follows, its type, remote address and ports.
Step Pass::linkStatus(int c)
{
    const RecordView &v = m_view;
    ESPRESSIFAT_IPSTATUS &status = spressifat_ipstatus[WIFI_M];
    qDebug("wifi: STATUS:");
    status.linkStat[0].store(int32_t(v.at(c + 7)));
    if (!v.matches(c + 10, "+CIPSTATUS", 10))
        return clearWith(AT_RES_OK);

    char quoted[kAtQuotedSize];
    char address[kAtQuotedSize];
    v.copy(c + kStatusAddressAt, quoted, kAtQuotedSize);
    int localComma = -1;
    int remotePortAt = -1;
    if (AT_CopyQuoted(address, quoted)) {
        for (int k = c + kStatusAddressAt; k <= c + kStatusQuoteCommaLast; ++k) {
            if (v.at(k) == '"' && v.at(k + 1) == ',') {
                remotePortAt = k + 2;
                break;
            }
        }
        if (remotePortAt >= 0)
            localComma = v.find(',', remotePortAt, remotePortAt + kStatusLocalPortScan);
    }
    if (localComma < 0) {
        // A link line still arriving waits for the next pass; one that came whole without its fields is
        // dropped, so it cannot hold up every later reply.
        if (v.find('\n', c + 20, v.count()) < 0)
            return Step::Stop;
        qWarning("wifi: link status line without its fields");
        return clearWith(AT_RES_OK);
    }
    {
        std::lock_guard<std::mutex> guard(g_wifiInfoMutex);
        v.copy(c + 24, status.type, 3);
        std::memcpy(status.remoteIp, address, sizeof(address));
        copyPortText(v, remotePortAt, status.remotePort);
        copyPortText(v, localComma + 1, status.localPort);
    }
    return clearWith(AT_RES_OK);
}

Step Pass::joinedAccessPoint(int c, int ssidAt)
{
    const RecordView &v = m_view;
    qDebug("wifi: +CWJAP");
    const int quote = v.find('"', ssidAt, ssidAt + kSsidQuoteScan);
    if (quote < 0)
        return clearWith(AT_RES_OK);
    const int len = quote - ssidAt;
    int rssiField = -1;
    int commas = 0;
    for (int k = quote; k < quote + kJoinedRssiScan; ++k) {
        const char ch = v.at(k);
        if (ch == '\r')
            break;
        if (ch == ',' && ++commas == 3) {
            rssiField = k + 1;
            break;
        }
    }
    {
        std::lock_guard<std::mutex> guard(g_wifiInfoMutex);
        ESPRESSIFAT_IPSTATUS &status = spressifat_ipstatus[WIFI_M];
        std::memset(status.ssid, 0, sizeof(status.ssid));
        v.copy(ssidAt, status.ssid, len);
        status.ssidLen = uint8_t(len);
        g_curAp.ssidLen = uint8_t(len);
        std::memset(g_curAp.ssid, 0, sizeof(g_curAp.ssid));
        v.copy(ssidAt, g_curAp.ssid, len);
        g_curAp.rssi = rssiField < 0 ? 0 : rssiAt(v, rssiField);
        g_curAp.ecn = '4';
    }
    report(kWifiJoined);
    return clearWith(AT_RES_OK);
}

// A scan reply: every complete "+CWLAP:(" entry from here on, merged with what earlier passes of the same
// scan found, sorted strongest first into g_apList. A reply often arrives over several reads: an entry
// whose line has not ended yet (or the start of one) stays in the record for the next pass, so no entry is
// cut in two and lost, or taken with half its signal.
Step Pass::accessPointList(int c)
{
    const RecordView &v = m_view;
    qDebug("wifi: +CWLAP:(");

    std::fill(std::begin(g_apListNew), std::end(g_apListNew), ESPRESSIFAT_SSIDLIST());
    int accepted = 0;
    int from = c;
    int linesEnd = c;  // just after the last complete entry's line
    int keepFrom = -1; // where an entry still arriving starts
    while (accepted < kMaxAccessPoints) {
        int entry = -1;
        for (int k = std::max(from, c); k + 8 <= v.count(); ++k) {
            if (v.matches(k, "+CWLAP:(", 8)) {
                entry = k;
                break;
            }
        }
        if (entry < 0)
            break;
        const int ssidAt = entry + 11;
        const int quote = v.find('"', ssidAt, ssidAt + kSsidQuoteScan);
        const int lineEnd = v.find('\n', quote >= 0 ? quote : ssidAt + ESPRESSIFAT_SSIDLIST::kSsidSize, v.count());
        if (lineEnd < 0) {
            keepFrom = entry;
            break;
        }
        linesEnd = lineEnd + 1;
        ESPRESSIFAT_SSIDLIST &ap = g_apListNew[accepted];
        ap.ecn = v.at(entry + 8);
        int ssidEnd = 0;
        if (quote >= 0) {
            ap.ssidLen = uint8_t(quote - ssidAt);
            v.copy(ssidAt, ap.ssid, ap.ssidLen);
            ssidEnd = quote;
        } else {
            v.copy(ssidAt, ap.ssid, ESPRESSIFAT_SSIDLIST::kSsidSize - 1);
            ap.ssidLen = ESPRESSIFAT_SSIDLIST::kSsidSize;
            ssidEnd = ssidAt + ESPRESSIFAT_SSIDLIST::kSsidSize;
        }
        ap.rssi = rssiAt(v, ssidEnd + 2);
        if (ap.ssid[0] != 0 && ap.rssi > 0 && ap.rssi < 90) {
            ++accepted;
        } else {
            qDebug() << "rssi is weak" << ap.rssi;
            ap = ESPRESSIFAT_SSIDLIST();
        }
        from = ssidEnd + kNextEntrySkip;
    }
    if (keepFrom < 0) {
        // The first bytes of a next entry after the last line end.
        int k = linesEnd;
        while (v.at(k) == '\r' || v.at(k) == '\n')
            ++k;
        const int rest = v.count() - k;
        if (rest > 0 && rest < 8 && v.matches(k, "+CWLAP:(", rest))
            keepFrom = k;
    }
    if (keepFrom >= 0) {
        if (keepFrom > c)
            m_events.push_back(PassEvent{0, true, v.bytes(c, linesEnd - c)});
    } else {
        const int textEnd = v.find('\0', c, v.count());
        m_events.push_back(PassEvent{0, true, v.bytes(c, (textEnd < 0 ? v.count() : textEnd) - c)});
    }

    if (accepted > 0 || keepFrom < 0) {
        std::lock_guard<std::mutex> guard(g_wifiInfoMutex);
        const int previous = g_apCount;
        for (int i = 0; i < previous && accepted + i < kMaxAccessPoints; ++i)
            g_apListNew[accepted + i] = g_apList[i];
        const int n = std::min(accepted + previous, kMaxAccessPoints);
        qDebug() << "sortaplist+++" << accepted << "oldlist" << previous;
        for (int i = 0; i < n; ++i) {
            int best = i;
            for (int j = i + 1; j < n; ++j) {
                if (g_apListNew[j].rssi < g_apListNew[best].rssi)
                    best = j;
            }
            g_apList[i] = g_apListNew[best];
            g_apListNew[best] = g_apListNew[i];
            const ESPRESSIFAT_SSIDLIST &ap = g_apList[i];
            qDebug() << "SortAplist: " << QByteArray(ap.ssid, int(strnlen(ap.ssid, sizeof(ap.ssid)))) << ap.rssi
                     << ap.ssidLen;
        }
        g_apCount = uint8_t(n);
    }
    if (keepFrom >= 0) {
        // The reply goes on: the state stays waiting and the rest of the record waits for the next pass.
        if (accepted > 0)
            report(kWifiApList);
        m_consumed = keepFrom;
        return Step::Stop;
    }
    clearWith(AT_RES_OK);
    report(kWifiApList);
    return Step::Ended;
}

Step Pass::addresses(int c)
{
    const RecordView &v = m_view;
    qDebug("wifi: +CIFSR:");
    char quoted[kAtQuotedSize];
    {
        std::lock_guard<std::mutex> guard(g_wifiInfoMutex);
        ESPRESSIFAT_IPSTATUS &status = spressifat_ipstatus[WIFI_M];
        std::memset(status.apIp, 0, sizeof(status.apIp));
        std::memset(status.staIp, 0, sizeof(status.staIp));
        if (v.matches(c + 7, "STAIP,\"", 7)) {
            v.copy(c + 14, quoted, kAtQuotedSize);
            AT_CopyQuoted(status.staIp, quoted);
        } else if (v.matches(c + 7, "APIP,\"", 6)) {
            v.copy(c + 13, quoted, kAtQuotedSize);
            AT_CopyQuoted(status.apIp, quoted);
        }
    }
    return clearWith(AT_RES_OK);
}

// Moves the unconsumed bytes to the start of the buffer and zeroes the rest, so the bytes beyond them
// read as zero again.
void Pass::compact()
{
    const int count = m_record.count;
    std::vector<char> rest(size_t(std::max(count, 0)));
    m_view.copy(0, rest.data(), count);
    m_record.clearLocked();
    if (count > 0)
        std::memcpy(m_record.data.get(), rest.data(), size_t(count));
    m_record.head = m_record.count = m_record.dirty = std::max(count, 0);
}

} // namespace

bool WiFiCmd::ParseWIFIATData(UartRevATStruct &record, WifiReplyHooks &hooks)
{
    std::vector<PassEvent> events;
    {
        std::lock_guard<std::mutex> guard(record.lock);
        if (!record.data)
            return false;
        Pass pass(record, hooks);
        pass.run();
        events = pass.takeEvents();
    }
    for (const PassEvent &event : events) {
        if (event.isScanText) {
            if (hooks.scanText)
                hooks.scanText(event.text);
        } else if (hooks.response) {
            hooks.response(event.response);
        }
    }
    if (hooks.dataRing) {
        char piece[kHttpPiece];
        for (;;) {
            const int got = hooks.dataRing->read(piece, kHttpPiece);
            if (got > 0)
                HttpSocket::recvData(piece, got);
            if (got < kHttpPiece)
                break;
        }
    }
    return false;
}
