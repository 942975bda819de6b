// The program update from the host: the reader pulls the package over the host UART one frame at a time,
// writes it into the package file and hands it to the installer. Runs in the link's worker thread; the
// timer thread's poll fills m_romBuffer from the UART while m_bUpdating is set.

#include "comobject.h"

#include "boardlink/romupdatepacket.h"
#include "core/globals.h"
#include "core/littleendian.h"
#include "hostlink/updatehelper.h"
#include "platform/rootpath.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QThread>

namespace {

using romupdate::byteSum;
using romupdate::kSync0;
using romupdate::kSync1;

constexpr int kSumOffset = ComObject::kRomAnswerBytes - 1; // 20488
constexpr int kDataOffset = 8;

enum AnswerType : int
{
    kAnswerSize = 1,
    kAnswerData = 2,
    kAnswerStop = 3,
};

QString byteText(char byte)
{
    return QStringLiteral("%1").arg(uint8_t(byte), 2, 16, QLatin1Char('0'));
}

} // namespace

void ComObject::setUpdatePacing(int settleMs, int pollMs)
{
    m_romSettleMs = std::max(0, settleMs);
    m_romPollMs = std::max(1, pollMs);
}

int ComObject::SendRomPacket(char *packet, int type, short value)
{
    packet[0] = char(kSync0);
    packet[1] = char(kSync1);
    packet[2] = char(type);
    writeU16le(reinterpret_cast<uint8_t *>(packet), kRomRequestBytes, 4, uint16_t(value));
    writeU16le(reinterpret_cast<uint8_t *>(packet), kRomRequestBytes, 6, 0);
    packet[kRomRequestBytes - 1] = char(byteSum(packet, kRomRequestBytes - 1));
    return 1;
}

void ComObject::sendRomRequest(int type, int value)
{
    SendRomPacket(m_romPacket, type, short(value));
    write(m_romPacket, kRomRequestBytes);
}

int ComObject::UpdateRomPro()
{
    // The answer packets reach the exchange only through the UART poll; over TCP (or with the UART lent
    // to the LIS link) the exchange could not receive anything and would take a port that is not ours.
    if (transport() != Transport::Serial) {
        qWarning("host link: a program update needs the serial host link (transport %d)", int(transport()));
        return 0;
    }
    sendFrame(kHostUpdate, 0, nullptr, 0);
    QThread::msleep(unsigned(m_romSettleMs));
    BaudrateSet(kUpdateBaud);
    m_serial.flush();

    const QString package = platform::resolvePath(QString::fromLatin1(updatehelper::kPackagePath));
    if (!QDir().mkpath(QFileInfo(package).path()))
        qDebug() << "新建/home/root/Update/ fail";
    {
        // The poll does not touch the ring before the flag is set.
        QMutexLocker ring(&g_hostRingMutex);
        m_romBuffer.clear();
    }
    m_bUpdating.store(true);
    QFile::remove(package);
    m_totalFrame = 0;
    m_curFrame = 0;
    int result = 0;
    int waits = 0;
    bool installed = false;

    QThread *const worker = QThread::currentThread();
    while (m_bUpdating.load() && !worker->isInterruptionRequested()) {
        const RomPacket packet = takeRomPacket();
        if (packet != RomPacket::None) {
            if (packet == RomPacket::Good)
                handleRomPacket(result, installed);
            waits = 0;
            continue;
        }
        QThread::msleep(unsigned(m_romPollMs));
        if (waits <= kRomWaitTicks) {
            ++waits;
            continue;
        }
        repeatRomRequest();
        waits = 0;
    }
    m_bUpdating.store(false);

    if (result != 0)
        sendRomRequest(kRomFailed, result);
    // A reader that is not about to restart goes back to the rate the host program starts with.
    if (!installed)
        BaudrateSet(kHostBaud);
    return 0;
}

// Takes one whole answer packet out of the ring when enough bytes have come; whatever followed it in the
// same read is dropped.
ComObject::RomPacket ComObject::takeRomPacket()
{
    int count = 0;
    {
        QMutexLocker ring(&g_hostRingMutex);
        if (m_romBuffer.getUsedSize() < kRomAnswerBytes)
            return RomPacket::None;
        count = m_romBuffer.read(m_romRecv.get(), std::min(m_romBuffer.getUsedSize(), kRomReadMax));
        qDebug() << "cbRead: " << count;
        m_romBuffer.clear();
    }
    const char *packet = m_romRecv.get();
    const int bytes = readU16le(reinterpret_cast<const uint8_t *>(packet), kRomAnswerBytes, 6);
    // A data count above the frame would take the check byte and the next packet's bytes for data.
    const bool sound = uint8_t(packet[0]) == kSync0 && uint8_t(packet[1]) == kSync1 &&
                       byteSum(packet, kSumOffset) == uint8_t(packet[kSumOffset]) &&
                       (packet[2] != kAnswerData || bytes <= kRomFrameBytes);
    if (!sound) {
        qDebug().noquote() << "check error " << byteText(packet[0]) << byteText(packet[1]);
        return RomPacket::Bad;
    }
    qDebug().noquote() << "check ok " << byteText(packet[0]) << byteText(packet[1]);
    m_frameType = uint8_t(packet[2]);
    m_frameID = readU16le(reinterpret_cast<const uint8_t *>(packet), kRomAnswerBytes, 4);
    m_frameBytes = bytes;
    return RomPacket::Good;
}

void ComObject::handleRomPacket(int &result, bool &installed)
{
    switch (m_frameType) {
    case kAnswerSize:
        m_totalFrame = m_frameID;
        qDebug() << "recv m_totalFrame" << m_totalFrame;
        sendRomRequest(kRomAskFrame, m_curFrame);
        qDebug() << "sendData: " << m_curFrame;
        break;
    case kAnswerData: {
        qDebug() << "recv: frameID" << m_frameID << "frameBytes" << m_frameBytes;
        if (qint64(m_frameID + 1) * kRomFrameBytes + m_frameBytes > kRomMaxBytes) {
            qDebug() << "error: frameID" << m_frameID << "frameBytes" << m_frameBytes;
            result = kRomFailTooLarge;
            m_bUpdating.store(false);
            break;
        }
        if (m_frameID != m_curFrame) {
            sendRomRequest(kRomAskFrame, m_curFrame);
            break;
        }
        const QString package = QString::fromLatin1(updatehelper::kPackagePath);
        if (!updatehelper::write_raw_rom(package, m_romRecv.get() + kDataOffset, m_frameID * kRomFrameBytes,
                                         m_frameBytes)) {
            result = kRomFailWrite;
            m_bUpdating.store(false);
            break;
        }
        if (m_curFrame == m_totalFrame) {
            m_bUpdating.store(false);
            sendRomRequest(kRomAllReceived, 0);
            const int installResult = updatehelper::updateExe(package);
            sendRomRequest(kRomInstallResult, installResult);
            if (installResult == updatehelper::kInstalled) {
                installed = true;
                updatehelper::rebootForUpdate();
            }
            break;
        }
        ++m_curFrame;
        sendRomRequest(kRomAskFrame, m_curFrame);
        qDebug() << "sendData: " << m_curFrame;
        break;
    }
    case kAnswerStop:
        qDebug() << "ROMUPDATE";
        m_bUpdating.store(false);
        break;
    default:
        qDebug() << "Unknow frame";
        m_bUpdating.store(false);
        break;
    }
}

// After a wait without a packet: asks again for what is missing (the size while it is unknown, marker -1;
// else the frame due). A request whose marker differs from the last one starts a new count; one repeated
// when kRomRetries repetitions have been counted already ends the update.
void ComObject::repeatRomRequest()
{
    const qint64 written = QFileInfo(platform::resolvePath(QString::fromLatin1(updatehelper::kPackagePath))).size();
    const bool askSize = m_totalFrame == 0;
    const int marker = askSize ? -1 : m_curFrame;
    if (askSize) {
        sendRomRequest(kRomAskSize, 0);
        qDebug() << "request ROMSIZE" << written;
    } else {
        sendRomRequest(kRomAskFrame, m_curFrame);
        qDebug() << "request frmeid: " << m_curFrame << written;
    }
    if (m_romRequestMarker != marker) {
        m_romRequestMarker = marker;
        m_romRetryCount = 0;
    } else if (m_romRetryCount > kRomRetries) {
        qDebug() << (askSize ? "request ROMSIZE out of time" : "request ROMDATA out of time");
        m_romRetryCount = 0;
        m_bUpdating.store(false);
    } else {
        ++m_romRetryCount;
    }
}
