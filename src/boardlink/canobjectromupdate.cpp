/*
 * Serves a firmware image to the test board's loader, which drives the exchange by asking for the
 * file size and then for pages. UpdateRomPro polls the test board's ring buffer through
 * takeRomRequest, checks each frame and replies through sendRomAnswer. m_RomUpdating ties the
 * parts together: it must already be set when UpdateRomPro is called, and clearing it is what ends
 * the loop. Results reach the listeners as signals, not through the return value.
 */
#include "boardlink/canobject.h"

#include "boardlink/romupdatepacket.h"
#include "core/littleendian.h"
#include "platform/rootpath.h"

#include <QDebug>
#include <QFile>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>

namespace {

using romupdate::byteSum;
using romupdate::kSync0;
using romupdate::kSync1;

// Codes found in byte 3 of a request. The first two are also sent back as the type of the answer.
enum RomRequest : uint8_t
{
    kAskFileSize = 1,
    kAskPage = 2,
    kLoaderDone = 3,
    kEraseError = 4,
    kSectionNum = 5,
    kRamToFlash = 6,
};

} // namespace

// Returns false without consuming anything while less than a whole request is buffered, so a
// partly received frame stays in the ring until the rest arrives. The lock is held across the size
// check, the read and the draining, so they act on one state of the ring.
bool CanObject::takeRomRequest(uint8_t *request)
{
    QMutexLocker lock(&m_canBufMutex[kTestBoard]);
    CCycleBuffer &ring = m_CycleBuf[kTestBoard];
    if (ring.getUsedSize() < kRomRequestBytes)
        return false;
    std::memset(request, 0, kRomRequestBytes);
    const int count = ring.read(reinterpret_cast<char *>(request), kRomRequestBytes);
    qDebug() << "cbRead: " << count;
    // Whatever came after the request is dropped; the loader repeats what it still needs.
    char discard[kReadChunk];
    while (ring.read(discard, kReadChunk) > 0) {
    }
    return count == kRomRequestBytes;
}

// The caller must keep length within kRomAnswerBytes - 8: seven header bytes come before the
// payload and one checksum byte after it. A file size answer, for example, has length 4, page 0,
// type 1 and the size in bytes 7 to 10.
void CanObject::sendRomAnswer(int type, int page, const uint8_t *payload, int length)
{
    // Payload bytes beyond `length` keep what earlier answers left there; the loader expects them covered
    // by the checksum.
    m_romAnswer[0] = kSync0;
    m_romAnswer[1] = kSync1;
    writeU16le(m_romAnswer, kRomAnswerBytes, 2, static_cast<uint16_t>(length));
    writeU16le(m_romAnswer, kRomAnswerBytes, 4, static_cast<uint16_t>(page));
    m_romAnswer[6] = static_cast<uint8_t>(type);
    std::memcpy(m_romAnswer + 7, payload, static_cast<size_t>(length));
    // Has to be the last byte written, as it sums everything before it.
    m_romAnswer[kRomAnswerBytes - 1] = byteSum(m_romAnswer, kRomAnswerBytes - 1);
    sendData(m_romAnswer, kRomAnswerBytes, kTestBoard);
}

void CanObject::endRomUpdate()
{
    m_RomUpdating = false;
}

// The reason is filled in twice, untranslated for the log and translated for the user. Each arg()
// call replaces the lowest-numbered placeholder left, so args must follow the order %1, %2. The
// flag is cleared before the signal goes out, and the signal's second argument is true only for
// Refused.
void CanObject::failRomUpdate(RomFailure failure, const char *reason, std::initializer_list<qint64> args)
{
    QString logged = QString::fromLatin1(reason);
    QString shown = tr(reason);
    for (const qint64 arg : args) {
        logged = logged.arg(arg);
        shown = shown.arg(arg);
    }
    endRomUpdate();
    qWarning().noquote() << "firmware update failed:" << logged;
    emit updateBinFailed(shown, failure == RomFailure::Refused);
}

int CanObject::UpdateRomPro()
{
    // The loop below only resets and reads these counters; they have to be advanced from elsewhere
    // for the timeouts to fire.
    m_romIdleTicks = 0;
    m_romRunTicks = 0;
    QFile file(platform::resolvePath(QString::fromLatin1(kRomImagePath)));
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "open file fail";
        failRomUpdate(RomFailure::BrokeOff, QT_TR_NOOP("No firmware image to send to the board."));
        return 0;
    }
    const qint64 fileSize = file.size();
    qDebug() << "m_uiFileSize = " << fileSize;
    if (fileSize > kRomMaxImageBytes) {
        failRomUpdate(RomFailure::BrokeOff, QT_TR_NOOP("The firmware image is larger than %1 bytes."),
                      {kRomMaxImageBytes});
        return 0;
    }
    // Rounds up, so one byte beyond a full page makes 2 pages. An empty image counts as one page,
    // which lets a request for page 0 pass the range check.
    const int pageCount = fileSize == 0 ? 1 : int((fileSize + kRomPageBytes - 1) / kRomPageBytes);
    const int deadlineTicks = romDeadlineTicks(pageCount);
    emit startUpdateBin();
    std::memset(m_romPage, 0, sizeof(m_romPage));

    uint8_t request[kRomRequestBytes] = {};
    int lastPage = -1;
    int pageRepeats = 0;
    while (m_RomUpdating.load() && !stopRequested()) {
        if (m_romIdleTicks.load() >= kRomIdleTimeoutTicks) {
            failRomUpdate(RomFailure::BrokeOff, QT_TR_NOOP("The board stopped answering during the update."));
            break;
        }
        if (m_romRunTicks.load() >= deadlineTicks) {
            failRomUpdate(RomFailure::BrokeOff, QT_TR_NOOP("The board did not finish the update within %1 seconds."),
                          {qint64(deadlineTicks) * kCountTimerMs / 1000});
            break;
        }
        if (!takeRomRequest(request)) {
            waitForStop(kRomPollMs);
            continue;
        }
        if (request[0] != kSync0 || request[1] != kSync1 ||
            request[kRomRequestBytes - 1] != byteSum(request, kRomRequestBytes - 1))
            continue;
        // Reset only after the sync bytes and checksum match, so noise on the line cannot hold off
        // the idle timeout.
        m_romIdleTicks = 0;

        switch (request[3]) {
        case kAskFileSize: {
            uint8_t size[4];
            writeU32le(size, sizeof(size), 0, static_cast<uint32_t>(fileSize));
            sendRomAnswer(kAskFileSize, 0, size, 4);
            break;
        }
        case kAskPage: {
            const int page = readU16le(request, kRomRequestBytes, 4);
            qDebug() << "sendData: " << page;
            // Pages count from 0: with 3 pages, 0 to 2 are served and 3 is refused. The break
            // leaves just the switch; the loop ends because failRomUpdate cleared m_RomUpdating.
            if (page + 1 > pageCount) {
                qDebug() << "ERROR: ID+1 > totalID";
                failRomUpdate(RomFailure::Refused, QT_TR_NOOP("The board asked for page %1 of an image of %2 pages."),
                              {page, pageCount});
                break;
            }
            // Counts consecutive repeats: the first request for a page gives 0, the second 1.
            // Asking for another page starts over, so a board alternating between two pages is
            // stopped by the overall deadline instead.
            pageRepeats = page == lastPage ? pageRepeats + 1 : 0;
            lastPage = page;
            if (pageRepeats > kRomMaxPageRepeats) {
                failRomUpdate(RomFailure::BrokeOff, QT_TR_NOOP("The board kept asking for page %1 of the image."),
                              {page});
                break;
            }
            const qint64 read = file.seek(qint64(page) * kRomPageBytes)
                                    ? file.read(reinterpret_cast<char *>(m_romPage), kRomPageBytes)
                                    : -1;
            // The last page may be short: an image of two full pages plus 10 bytes expects 10 for
            // page 2. The value is never negative here, so the -1 of a failed seek always counts
            // as a read failure.
            const qint64 expected = std::min<qint64>(kRomPageBytes, fileSize - qint64(page) * kRomPageBytes);
            if (read != expected) {
                failRomUpdate(RomFailure::BrokeOff, QT_TR_NOOP("Page %1 of the firmware image cannot be read."),
                              {page});
                break;
            }
            sendRomAnswer(kAskPage, page, m_romPage, int(read));
            emit updateBin(pageCount, page + 1);
            break;
        }
        case kLoaderDone:
            qDebug() << "ROMUPDATE";
            // Over before anyone hears of it: whoever goes on at the news (start-up's commands after its
            // firmware) must not have its messages dropped as if the update still ran.
            endRomUpdate();
            emit updateBin(0, 0);
            break;
        case kEraseError:
            qDebug() << "ERASEERROR";
            failRomUpdate(RomFailure::Refused, QT_TR_NOOP("The board could not erase its flash memory."));
            break;
        // Needs no answer, but like any valid frame it has already restarted the idle count.
        case kSectionNum:
            qDebug() << "SECTIONNUM";
            break;
        case kRamToFlash:
            qDebug() << "RAMTOFLASH";
            break;
        default:
            qDebug() << "Unknow frame";
            failRomUpdate(RomFailure::BrokeOff, QT_TR_NOOP("The board sent an unknown request (%1)."), {request[3]});
            break;
        }
    }
    // A requested stop leaves the loop with the flag still set, so it is cleared here, without a
    // failure signal.
    if (stopRequested())
        m_RomUpdating = false;
    return 0;
}
