#include "boardsimsession.h"

#include "boardsim.h"
#include "platform/canseam.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

BoardSimSession::BoardSimSession(BoardSim &sim, int fd, int tickMs) : m_sim(sim), m_fd(fd), m_tickMs(tickMs)
{
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    m_thread = std::thread([this] { serve(); });
}

BoardSimSession::~BoardSimSession()
{
    disconnect();
}

void BoardSimSession::disconnect()
{
    if (m_thread.joinable()) {
        const uint64_t one = 1;
        if (m_wakeFd < 0 || ::write(m_wakeFd, &one, sizeof(one)) < 0)
            ::shutdown(m_fd, SHUT_RDWR); // no wake-up descriptor: end the read instead
        m_thread.join();
    }
    platform::closeCanSocket(m_fd);
    m_fd = -1;
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
    m_wakeFd = -1;
    m_serving = false;
}

bool BoardSimSession::sendFrame(const can_frame &frame)
{
    // While the link's receive queue is full the board keeps taking the link's frames, as a board's own
    // receive buffer does: a link blocked in sending would otherwise wait for a board blocked in sending to
    // it. The frames are handled once this one is out.
    for (;;) {
        pollfd entries[2] = {{m_fd, POLLOUT | POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        const int ready = ::poll(entries, m_wakeFd >= 0 ? 2 : 1, -1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0 || entries[1].revents != 0)
            return false;
        if (entries[0].revents & POLLOUT)
            return platform::writeCanFrame(m_fd, frame, m_wakeFd);
        if (!(entries[0].revents & POLLIN))
            return false; // the link went away
        can_frame early{};
        if (platform::readCanFrame(m_fd, &early, 0) != platform::CanIo::Ok)
            return false;
        m_received.push_back(early);
    }
}

void BoardSimSession::serve()
{
    using Clock = std::chrono::steady_clock;
    bool linkAlive = true;
    const BoardSim::FrameSink out = [this, &linkAlive](const can_frame &frame) {
        linkAlive = linkAlive && sendFrame(frame);
        return linkAlive;
    };
    auto nextTick = Clock::now() + std::chrono::milliseconds(m_tickMs);
    while (linkAlive) {
        // Requests from outside the link are looked at on every pass, so a pass lasts at most this long.
        constexpr int kOutsideRequestPollMs = 100;
        int timeoutMs = kOutsideRequestPollMs;
        if (m_tickMs > 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(nextTick - Clock::now());
            timeoutMs = int(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, kOutsideRequestPollMs));
        }
        const int loaderMs = m_sim.firmwareLoaderDueMs();
        if (loaderMs >= 0 && (timeoutMs < 0 || loaderMs < timeoutMs))
            timeoutMs = loaderMs;
        if (!m_received.empty())
            timeoutMs = 0;
        pollfd entries[2] = {{m_fd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        const int ready = ::poll(entries, m_wakeFd >= 0 ? 2 : 1, timeoutMs);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (entries[1].revents != 0)
            break;
        while (linkAlive && !m_received.empty()) {
            const can_frame early = m_received.front();
            m_received.pop_front();
            m_sim.receiveFrame(early, out);
        }
        m_sim.serveOutsideRequests(out);
        m_sim.serviceFirmwareLoader(out);
        if (m_tickMs > 0 && Clock::now() >= nextTick) {
            m_sim.tick(out);
            nextTick += std::chrono::milliseconds(m_tickMs);
        }
        if (ready == 0)
            continue;
        can_frame frame{};
        const platform::CanIo got = platform::readCanFrame(m_fd, &frame, 0);
        if (got == platform::CanIo::Ok)
            m_sim.receiveFrame(frame, out);
        else if (got != platform::CanIo::Timeout)
            break; // the link went away
    }
    m_serving = false;
}
