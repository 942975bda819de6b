/*
 * Runs a three-step exchange with the card reader and splits the last reply into the holder's
 * fields. A posted message reaches onThreadMessage, which gives up at the first step that brings
 * no bytes; readReply gathers the final reply, the static parseReadReply splits it into a local
 * record, and that record is copied into the members under m_infoMutex, where info() picks it up.
 * The exchange shares the port and m_recvBuf without a lock, so it has to stay in one thread. A
 * failed read leaves the previous card's fields in place.
 */
#include "peripherals/idcardthread.h"

#include "core/globals.h"

#include <QDebug>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <cstring>

namespace {

constexpr uint8_t kLeadByte = 0xAA;
constexpr int kMicrosecondsPerMs = 1000;

// The read reply, from its first 0xAA: preamble 0..4, length 5..6, status 7..9, text length 10..11, photo
// length 12..13, then the text and the photo (lengths big-endian).
constexpr int kLengthOffset = 5;
constexpr int kTextLengthOffset = 10;
constexpr int kPhotoLengthOffset = 12;
constexpr int kHeaderBytes = 14;

// The text block: UTF-16LE fields of these widths (characters), in this order.
constexpr int kNameChars = 15;
constexpr int kSexChars = 1;
constexpr int kNationChars = 2;
constexpr int kBirthChars = 8;
constexpr int kAddressChars = 35;
constexpr int kIdNumberChars = 18;
constexpr int kAuthorityChars = 15;
constexpr int kValidFromChars = 8;
constexpr int kValidToChars = 8;

constexpr int kSexNotStated = 9;

QByteArray requestFrame(uint8_t command, uint8_t parameter)
{
    const uint8_t length[2] = {0x00, 0x03};
    // The XOR covers the length, command and parameter but not the preamble: for the find request,
    // 00 ^ 03 ^ 20 ^ 01 = 22.
    const uint8_t check = length[0] ^ length[1] ^ command ^ parameter;
    const char bytes[] = {char(0xAA),      char(0xAA),      char(0xAA),    char(0x96),      char(0x69),
                          char(length[0]), char(length[1]), char(command), char(parameter), char(check)};
    return QByteArray(bytes, int(sizeof(bytes)));
}

int bigEndian16(const char *at)
{
    // The casts keep a byte of 0x80 or more from being sign-extended where char is signed. Bytes
    // 01 00 give 256.
    return (int(uint8_t(at[0])) << 8) | int(uint8_t(at[1]));
}

QString sexText(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("未知");
    case 1:
        return QStringLiteral("男");
    case 2:
        return QStringLiteral("女");
    case kSexNotStated:
        return QStringLiteral("未说明");
    default:
        return QString();
    }
}

// Takes the next `width` characters of `text` from `pos`; a field ends at its first NUL (a short block).
QString takeField(const QString &text, int &pos, int width)
{
    QString field = text.mid(pos, width);
    // The position moves by the full width even when the field is cut at a NUL, so the next field
    // still starts at its own column. Past the end of the text, mid() gives an empty string.
    pos += width;
    const int nul = field.indexOf(QChar(0));
    if (nul >= 0)
        field.truncate(nul);
    return field;
}

} // namespace

const QByteArray &IDCardThread::findCardFrame()
{
    static const QByteArray frame = requestFrame(0x20, 0x01);
    return frame;
}

const QByteArray &IDCardThread::selectCardFrame()
{
    static const QByteArray frame = requestFrame(0x20, 0x02);
    return frame;
}

const QByteArray &IDCardThread::readCardFrame()
{
    static const QByteArray frame = requestFrame(0x30, 0x01);
    return frame;
}

IDCardThread::IDCardThread(QObject *parent) : QObject(parent)
{
    // The object listens to its own signal, so a PostMessage emitted from another thread is queued
    // and the blocking exchange runs in the thread this object lives in.
    connect(this, &IDCardThread::PostMessage, this, &IDCardThread::onThreadMessage);
}

// The port closes with its transport.
IDCardThread::~IDCardThread() = default;

IDCardInfo IDCardThread::info() const
{
    QMutexLocker lock(&m_infoMutex);
    IDCardInfo info;
    info.name = m_name;
    info.sex = m_sex;
    info.nation = m_nation;
    info.birth = m_birth;
    info.address = m_address;
    info.idNumber = m_idNumber;
    info.authority = m_authority;
    info.validFrom = m_validFrom;
    info.validTo = m_validTo;
    info.sexCode = m_sexCode;
    return info;
}

void IDCardThread::setWaits(int answerWaitMs, int readDelayMs)
{
    m_answerWaitMs = answerWaitMs;
    m_readDelayMs = readDelayMs;
}

void IDCardThread::BaudrateSet(int32_t baudrate)
{
    if (!m_com.reopen(baudrate))
        qWarning("idcard: cannot open its port");
}

// Just the byte count is judged; the content of the find and select answers is not looked at, and
// the next read overwrites it in m_recvBuf.
int IDCardThread::request(const QByteArray &frame)
{
    m_com.write(frame.constData(), frame.size());
    return m_com.read(m_recvBuf, kReadChunk, 0, m_answerWaitMs.load() * kMicrosecondsPerMs);
}

QByteArray IDCardThread::readReply()
{
    m_com.write(readCardFrame().constData(), readCardFrame().size());
    // A negative delay is raised to 0, because the conversion to unsigned would turn it into an
    // enormous sleep.
    QThread::msleep(static_cast<unsigned long>(std::max(0, m_readDelayMs.load())));
    QByteArray reply;
    for (;;) {
        const int got = m_com.read(m_recvBuf, kReadChunk, 0, m_answerWaitMs.load() * kMicrosecondsPerMs);
        if (got <= 0)
            break;
        // Once kReplyCapacity is reached the minimum is 0 and nothing more is kept, yet the loop
        // goes on reading, so the surplus is drained instead of being taken for the answer to the
        // next request. With 1950 bytes held, a chunk of 100 adds 50.
        reply.append(m_recvBuf, std::min(got, kReplyCapacity - reply.size()));
    }
    return reply;
}

void IDCardThread::onThreadMessage(int /*cmd*/)
{
    if (request(findCardFrame()) <= 0) {
        qDebug("idcard no response");
        emit readIDInfo(kNoAnswer);
        return;
    }
    if (request(selectCardFrame()) <= 0) {
        qDebug("idcard: no answer to the select request");
        emit readIDInfo(kNoAnswer);
        return;
    }
    const QByteArray reply = readReply();
    if (reply.isEmpty()) {
        qDebug("idcard: no reply to the read request");
        return;
    }
    IDCardInfo card;
    const int result = parseReadReply(reply.constData(), reply.size(), &card);
    if (result == kCardRead) {
        // Parsing went into a local record, so the lock is held just for these copies and info()
        // cannot see a mix of two cards. It is released before readIDInfo is emitted: a directly
        // connected slot that calls info() would otherwise deadlock on this non-recursive mutex.
        QMutexLocker lock(&m_infoMutex);
        m_name = card.name;
        m_sex = card.sex;
        m_nation = card.nation;
        m_birth = card.birth;
        m_address = card.address;
        m_idNumber = card.idNumber;
        m_authority = card.authority;
        m_validFrom = card.validFrom;
        m_validTo = card.validTo;
        m_sexCode = card.sexCode;
    }
    emit readIDInfo(result);
}

int IDCardThread::parseReadReply(const char *reply, int len, IDCardInfo *info)
{
    if (!reply || len <= 0)
        return kUnusableReply;
    const int searched = std::min(len, kLeadSearchBytes);
    const char *lead = static_cast<const char *>(std::memchr(reply, kLeadByte, std::size_t(searched)));
    const int start = lead ? int(lead - reply) : kLeadSearchBytes;
    const int available = len - start;
    // The length field ends at byte 7 of the frame, so it can be read only when at least that many
    // bytes are there.
    if (available < kLengthOffset + 2) {
        qDebug("read idcard: reply too short");
        return kUnusableReply;
    }
    const char *frame = reply + start;
    // Tested before the full header is required, so a short status frame is logged as such and not
    // as a cut-off reply.
    if (bigEndian16(frame + kLengthOffset) == kStatusOnlyLength) {
        qDebug("read idcard err1");
        return kUnusableReply;
    }
    if (available < kHeaderBytes) {
        qDebug("read idcard: reply too short");
        return kUnusableReply;
    }
    const int textLength = bigEndian16(frame + kTextLengthOffset);
    const int photoLength = bigEndian16(frame + kPhotoLengthOffset);
    // Both lengths come off the line and can be as large as 65535. The text limit has to hold
    // before the copy below, whose buffer is sized by kMaxTextBytes.
    if (photoLength > kMaxPhotoBytes || textLength > kMaxTextBytes) {
        qDebug("read idcard err2");
        return kUnusableReply;
    }
    // Only the text has to be complete: a text of 256 bytes needs 270 bytes here, and a reply that
    // breaks off inside the photo is still accepted.
    if (available < kHeaderBytes + textLength) {
        qDebug("read idcard: reply ends inside its text");
        return kUnusableReply;
    }

    // The photo follows the text; it is not used.
    uint8_t text[kMaxTextBytes + 1] = {};
    std::memcpy(text, frame + kHeaderBytes, std::size_t(textLength));
    QString decoded;
    decoded.reserve(kTextChars);
    // Low byte first: 31 00 becomes "1". All 128 characters are decoded whatever textLength is;
    // the zeroed rest of the buffer turns into NULs, at which takeField ends a field.
    for (int i = 0; i < kTextChars; ++i)
        decoded.append(QChar(ushort(text[2 * i] | (text[2 * i + 1] << 8))));

    int pos = 0;
    // The calls share pos and must follow the card's order. The name takes characters 0 to 14, the
    // sex 15, the nation 16 and 17, the birth date starts at 18, and the last field ends at 109,
    // within the 128 decoded.
    info->name = takeField(decoded, pos, kNameChars).trimmed();
    const QString sex = takeField(decoded, pos, kSexChars);
    const QString nation = takeField(decoded, pos, kNationChars);
    info->birth = takeField(decoded, pos, kBirthChars);
    info->address = takeField(decoded, pos, kAddressChars).trimmed();
    info->idNumber = takeField(decoded, pos, kIdNumberChars);
    info->authority = takeField(decoded, pos, kAuthorityChars).trimmed();
    info->validFrom = takeField(decoded, pos, kValidFromChars);
    info->validTo = takeField(decoded, pos, kValidToChars);

    bool digit = false;
    const int sexCode = sex.toInt(&digit);
    info->sex = digit ? sexText(sexCode) : QString();
    // "1" gives the text for code 1 and sexCode 1; "9" keeps its text but stores 0; a character
    // that is no digit gives an empty text and 0.
    info->sexCode = !digit || sexCode == kSexNotStated ? 0 : sexCode;
    info->nation = nationName(nation.toInt());
    return kCardRead;
}

void IDCardThread::onTimer()
{
    for (;;) {
        // A wait of 0 takes what has already arrived. These bytes are consumed, so an answer that
        // is logged here is no longer there for request or readReply.
        const int got = m_com.read(m_recvBuf, kReadChunk, 0, 0);
        if (got <= 0)
            break;
        QString hex;
        for (int i = 0; i < got; ++i)
            hex += QString::asprintf("%02x ", unsigned(uint8_t(m_recvBuf[i])));
        qDebug().noquote() << hex;
    }
}
