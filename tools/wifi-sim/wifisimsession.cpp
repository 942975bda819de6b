/*
 * Serves a simulated module over a pseudo-terminal. A thread waits on the pty master, passes what
 * it reads to the module together with the line speed of that moment, and writes the reply back.
 * Reports the module makes on its own arrive through a sink from other threads and share
 * writeAll() with the replies, where a mutex keeps them apart.
 */
#include "wifisimsession.h"

#include "simmodule.h"

#include "peripherals/serialport.h"

#include <algorithm>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int kReadChunk = 4096;
constexpr int kPowerOnBaud = 115200;

} // namespace

WifiSimSession::WifiSimSession(SimulatedModule &sim) : m_sim(sim)
{
    if (m_pty.isValid()) {
        // The module listens at its power-on speed until told otherwise.
        termios settings{};
        ::tcgetattr(m_pty.slaveFd(), &settings);
        ::cfsetispeed(&settings, serial_baud_to_speed(kPowerOnBaud));
        ::cfsetospeed(&settings, serial_baud_to_speed(kPowerOnBaud));
        ::tcsetattr(m_pty.slaveFd(), TCSANOW, &settings);
    }
    // On failure both ends stay -1, isValid() turns false, and neither sink nor thread is set up.
    if (!m_pty.isValid() || ::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        m_wake[0] = m_wake[1] = -1;
        return;
    }
    m_sim.setReportSink([this](const QByteArray &bytes) { writeAll(bytes); });
    m_thread = std::thread(&WifiSimSession::serve, this);
}

WifiSimSession::~WifiSimSession()
{
    // The sink captures this session, so it is detached before anything is torn down.
    m_sim.setReportSink(nullptr);
    m_running.store(false);
    if (m_wake[1] >= 0) {
        const char byte = 0;
        (void)!::write(m_wake[1], &byte, 1);
    }
    if (m_thread.joinable())
        m_thread.join();
    for (int fd : {m_wake[0], m_wake[1]}) {
        if (fd >= 0)
            ::close(fd);
    }
}

bool WifiSimSession::sendReport(const QByteArray &bytes)
{
    return writeAll(bytes);
}

void WifiSimSession::serve()
{
    char buf[kReadChunk];
    while (m_running.load()) {
        pollfd entries[2] = {{m_pty.masterFd(), POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        const int ready = ::poll(entries, 2, -1);
        if (ready < 0 && errno != EINTR)
            break;
        // Only the destructor writes to this pipe, so a wake always means stop and the byte need
        // not be drained.
        if (entries[1].revents != 0)
            break;
        if (!(entries[0].revents & POLLIN))
            continue;
        const ssize_t n = ::read(m_pty.masterFd(), buf, sizeof(buf));
        if (n <= 0)
            continue;
        const QByteArray replies = m_sim.receive(QByteArray(buf, int(n)), lineBaud());
        if (!replies.isEmpty())
            writeAll(replies);
    }
}

int WifiSimSession::lineBaud() const
{
    // Both ends of a pty share one termios, so the master shows the speed the reader set on the
    // slave. A failed query gives 0.
    termios settings{};
    if (::tcgetattr(m_pty.masterFd(), &settings) != 0)
        return 0;
    return serial_speed_to_baud(::cfgetospeed(&settings));
}

bool WifiSimSession::writeAll(const QByteArray &bytes)
{
    // Held through the pauses as well, so a report cannot land between the pieces of a split
    // reply.
    std::lock_guard<std::mutex> guard(m_writeMutex);
    const int piece = m_sim.splitPieceBytes();
    const int gapMs = m_sim.splitGapMs();
    for (int offset = 0; offset < bytes.size();) {
        if (offset > 0 && piece > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
        // With pieces of 4 and a gap of 150 ms, 10 bytes go out as 4, 4 and 2 with two pauses, and
        // m_writes grows by 3. A piece size of 0 sends everything at once.
        const int size = piece > 0 ? std::min(piece, int(bytes.size()) - offset) : int(bytes.size()) - offset;
        if (!m_pty.writeAll(bytes.mid(offset, size), kWriteDeadlineMs))
            return false; // nobody reads the port: the rest is lost, as on a wire
        offset += size;
        m_writes.fetch_add(1);
    }
    return true;
}
