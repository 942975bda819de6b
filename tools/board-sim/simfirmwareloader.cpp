/*
 * Plays a board's side of a firmware update as a state machine driven by calls that carry the
 * current time. start arms a run, service sends the first request once the boot delay is over, and
 * receive gathers frames into an answer that takeAnswer checks and stores before nextStep picks
 * what to ask next. Requests go out through ask, which also records what is awaited and until
 * when. An accepted answer moves the run on at once; a rejected one leaves the request standing
 * until service repeats it.
 */
#include "simfirmwareloader.h"

#include "boardlink/romupdatepacket.h"
#include "core/littleendian.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kRequestLog = 100000; // oldest requests dropped beyond this

int msBetween(SimFirmwareLoader::Clock::time_point from, SimFirmwareLoader::Clock::time_point to)
{
    // Fractions are dropped, and a moment already past counts as 0.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
    return int(std::max<decltype(left)>(left, 0));
}

} // namespace

void SimFirmwareLoader::start(int board, Clock::time_point now)
{
    m_active = true;
    m_board = board;
    // No answer matches until ask has sent something. The image of an earlier completed run stays
    // in m_images.
    m_waiting = false;
    m_retries = 0;
    m_partial.clear();
    m_size = 0;
    m_pageCount = 0;
    m_pagesTaken = 0;
    m_image.clear();
    m_due = now + std::chrono::milliseconds(kBootMs);
    ++m_started[board];
}

bool SimFirmwareLoader::takesFrame(const can_frame &frame) const
{
    if (!m_active || frame.can_id != kAnswerId)
        return false;
    // An answer's first frame opens with the sync bytes; IINP commands never do.
    return !m_partial.isEmpty() ||
           (frame.can_dlc >= 2 && frame.data[0] == romupdate::kSync0 && frame.data[1] == romupdate::kSync1);
}

void SimFirmwareLoader::receive(const can_frame &frame, const FrameSink &out, Clock::time_point now)
{
    const QByteArray bytes(reinterpret_cast<const char *>(frame.data), std::min<int>(frame.can_dlc, CAN_MAX_DLEN));
    m_partial += bytes;
    m_due = now + std::chrono::milliseconds(kRetryMs); // the answer is under way
    if (m_partial.size() < kAnswerBytes)
        return;
    const QByteArray answer = m_partial.left(kAnswerBytes);
    m_partial.clear();
    takeAnswer(answer, out, now);
}

void SimFirmwareLoader::takeAnswer(const QByteArray &answer, const FrameSink &out, Clock::time_point now)
{
    const auto *bytes = reinterpret_cast<const uint8_t *>(answer.constData());
    const int length = readU16le(bytes, kAnswerBytes, 2);
    const int page = readU16le(bytes, kAnswerBytes, 4);
    // The length is at byte 2, the page at 4, the type at 6, the data from 7 and the checksum in
    // the last byte. The page of a size answer is not compared.
    const bool matches = m_waiting && bytes[0] == romupdate::kSync0 && bytes[1] == romupdate::kSync1 &&
                         bytes[kAnswerBytes - 1] == romupdate::byteSum(bytes, kAnswerBytes - 1) && bytes[6] == m_type &&
                         length <= kPageBytes && (m_type != kAskPage || page == m_page);
    if (!matches)
        return; // asked again when the time is up
    ++m_answers[m_type];
    m_retries = 0;
    if (m_type == kAskFileSize) {
        m_size = readU32le(bytes, kAnswerBytes, 7);
        // Rounds up: 1300 bytes make (1300 + 511) / 512 = 3 pages.
        m_pageCount = int((m_size + kPageBytes - 1) / kPageBytes);
        m_image = QByteArray(int(m_size), '\0');
    } else {
        const int offset = page * kPageBytes;
        // Page 2 of a 1300-byte image starts at 1024 and has room for 276 bytes. A page past the
        // end has no room, so nothing is copied.
        const int room = std::max(0, m_image.size() - offset);
        std::memcpy(m_image.data() + std::min(offset, m_image.size()), bytes + 7, size_t(std::min(length, room)));
        ++m_pagesTaken;
    }
    nextStep(out, now);
}

void SimFirmwareLoader::nextStep(const FrameSink &out, Clock::time_point now)
{
    if (m_type == kAskFileSize && m_faults.eraseError) {
        ask(kEraseError, 0, out, now);
        m_active = false;
        return;
    }
    // Tested before the repeat below, so that a page asked for again and again can still end in
    // silence.
    if (m_faults.stopAfterPages >= 0 && m_pagesTaken >= m_faults.stopAfterPages) {
        m_active = false; // silent from here on
        return;
    }
    if (m_type == kAskPage && m_page == m_faults.repeatPage) {
        ask(kAskPage, m_page, out, now);
        return;
    }
    // The pages already stored stay in m_image and are overwritten as they come in again.
    if (m_faults.restartAfterPages > 0 && m_pagesTaken >= m_faults.restartAfterPages)
        m_pagesTaken = 0;
    if (m_pagesTaken < m_pageCount) {
        ask(kAskPage, m_pagesTaken, out, now);
        return;
    }
    if (m_faults.askBeyondEnd) {
        ask(kAskPage, m_pageCount, out, now);
        return;
    }
    // No answer to this is awaited: clearing m_active afterwards cancels the deadline ask has just
    // set.
    ask(kLoaderDone, 0, out, now);
    m_images[m_board] = m_image;
    ++m_completed[m_board];
    m_active = false;
}

void SimFirmwareLoader::ask(int type, int page, const FrameSink &out, Clock::time_point now)
{
    uint8_t request[kRequestBytes] = {romupdate::kSync0, romupdate::kSync1,    0,
                                      uint8_t(type),     uint8_t(page & 0xFF), uint8_t((page >> 8) & 0xFF)};
    const bool good = m_faults.badChecksumRequests <= 0;
    if (!good)
        --m_faults.badChecksumRequests;
    request[kRequestBytes - 1] = uint8_t(romupdate::byteSum(request, kRequestBytes - 1) + (good ? 0 : 1));
    // A quarter goes at once, so a full log is not shifted on every request.
    if (m_requests.size() >= kRequestLog)
        m_requests.remove(0, kRequestLog / 4);
    m_requests.append(SimLoaderRequest{type, page, good});
    // Set before sending, so a request the sink refuses is still pending and comes up again after
    // kRetryMs.
    m_waiting = true;
    m_type = type;
    m_page = page;
    m_partial.clear();
    m_due = now + std::chrono::milliseconds(kRetryMs);
    for (int offset = 0; offset < kRequestBytes; offset += CAN_MAX_DLEN) {
        can_frame frame{};
        frame.can_id = kRequestId;
        frame.can_dlc = CAN_MAX_DLEN;
        std::memcpy(frame.data, request + offset, CAN_MAX_DLEN);
        if (!out(frame))
            return;
    }
}

void SimFirmwareLoader::service(const FrameSink &out, Clock::time_point now)
{
    if (!m_active || now < m_due)
        return;
    if (!m_waiting) {
        ask(kAskFileSize, 0, out, now);
        return;
    }
    // The first sending is not counted: five repeats follow it, and the sixth silence ends the
    // run.
    if (++m_retries > kMaxRetries) {
        m_active = false; // the reader is gone; the board keeps its old firmware
        return;
    }
    ask(m_type, m_page, out, now);
}

int SimFirmwareLoader::msUntilDue(Clock::time_point now) const
{
    return m_active ? msBetween(now, m_due) : -1;
}

QByteArray SimFirmwareLoader::image(int board) const
{
    const auto found = m_images.find(board);
    return found == m_images.end() ? QByteArray() : found->second;
}

int SimFirmwareLoader::completedRuns(int board) const
{
    const auto found = m_completed.find(board);
    return found == m_completed.end() ? 0 : found->second;
}

int SimFirmwareLoader::startedRuns(int board) const
{
    const auto found = m_started.find(board);
    return found == m_started.end() ? 0 : found->second;
}

int SimFirmwareLoader::answersTaken(int type) const
{
    const auto found = m_answers.find(type);
    return found == m_answers.end() ? 0 : found->second;
}
