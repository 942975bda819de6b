/*
 * Accepts link connections on a thread of its own and gives each one a session that serves the
 * shared board. The mutex guards only the session pointer: a session being replaced or dropped is
 * moved out under the lock and destroyed after its release, because its destructor joins the
 * session's thread and would hold up hasConnection meanwhile.
 */
#include "boardsimserver.h"

#include "boardsimsession.h"
#include "platform/canseam.h"

#include <QDebug>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

BoardSimServer::BoardSimServer(BoardSim &sim, int tickMs) : m_sim(sim), m_tickMs(tickMs) {}

BoardSimServer::~BoardSimServer()
{
    // The accepting thread must be gone before the session is dropped and the socket closed, or it
    // could still install a new session or poll a closed descriptor.
    if (m_thread.joinable()) {
        const uint64_t one = 1;
        if (m_wakeFd < 0 || ::write(m_wakeFd, &one, sizeof(one)) < 0)
            ::shutdown(m_listenFd, SHUT_RDWR);
        m_thread.join();
    }
    dropConnection();
    platform::closeCanSocket(m_listenFd);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

bool BoardSimServer::listen(const QString &path, QString *error)
{
    if (m_listenFd >= 0)
        return false;
    m_listenFd = platform::listenCanSeqpacket(path, error);
    if (m_listenFd < 0)
        return false;
    // Kept only once listening has succeeded, so the destructor leaves the file alone after a
    // failed start.
    m_path = path;
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    m_thread = std::thread([this] { acceptLoop(); });
    return true;
}

void BoardSimServer::dropConnection()
{
    std::unique_ptr<BoardSimSession> session;
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        session = std::move(m_session);
    }
    session.reset(); // disconnects outside the lock
}

bool BoardSimServer::hasConnection() const
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    return m_session && m_session->isServing();
}

void BoardSimServer::acceptLoop()
{
    for (;;) {
        pollfd entries[2] = {{m_listenFd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        const int ready = ::poll(entries, m_wakeFd >= 0 ? 2 : 1, -1);
        if (ready < 0 && errno == EINTR)
            continue;
        // Without a wake descriptor only the first entry is polled, and entries[1].revents keeps
        // its initial 0.
        if (ready < 0 || entries[1].revents != 0)
            return;
        const int fd = platform::acceptCanSeqpacket(m_listenFd, 0);
        if (fd < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == ECONNABORTED)
                continue;
            qWarning() << "board-sim: accept failed, no longer listening:" << std::strerror(errno);
            return;
        }
        auto session = std::make_unique<BoardSimSession>(m_sim, fd, m_tickMs);
        std::unique_ptr<BoardSimSession> previous;
        {
            std::lock_guard<std::mutex> lock(m_sessionMutex);
            previous = std::move(m_session);
            m_session = std::move(session);
        }
        ++m_accepted;
    }
}
