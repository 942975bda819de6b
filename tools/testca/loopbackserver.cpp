/*
 * Serves one loopback client at a time from a poll loop on its own thread, stores what arrives and
 * answers the client's first bytes. The constructor opens the socket and the wake pipe before it
 * starts that thread. Other threads reach the loop through mutex-guarded data, atomic flags and a
 * byte in the pipe. The client's descriptor and TLS session have no lock: only the serving thread
 * touches them until the destructor has joined it.
 */
#include "loopbackserver.h"

#include <QFile>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

constexpr int kHandshakeTimeoutSeconds = 10;
constexpr int kReadChunk = 4096;

void setBlocking(int fd, bool blocking)
{
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK));
}

} // namespace

LoopbackServer::LoopbackServer(const TestCaFiles &tls)
{
    if (tls.isValid()) {
        SSL_CTX *context = SSL_CTX_new(TLS_server_method());
        if (!context ||
            SSL_CTX_use_certificate_file(context, QFile::encodeName(tls.serverCertificate).constData(),
                                         SSL_FILETYPE_PEM) != 1 ||
            SSL_CTX_use_PrivateKey_file(context, QFile::encodeName(tls.serverKey).constData(), SSL_FILETYPE_PEM) != 1) {
            // SSL_CTX_free() accepts null, so this also covers a failed SSL_CTX_new(). Returning
            // leaves m_listen at -1 and no thread: a failed TLS set-up never turns into plain TCP.
            SSL_CTX_free(context);
            return;
        }
        m_ctx = context;
    }
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The zeroed port asks the system for a free one; getsockname() below puts the chosen number
    // into this same structure.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0 ||
        ::listen(m_listen, 4) != 0 || ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&address), &length) != 0 ||
        ::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        if (m_listen >= 0)
            ::close(m_listen);
        m_listen = -1;
        return;
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread(&LoopbackServer::serve, this);
}

LoopbackServer::~LoopbackServer()
{
    // poll() has no timeout, so the flag is set first and the wake byte then makes the loop test
    // it. Joining comes before dropClient(), which uses the client's state without a lock.
    m_running.store(false);
    wake();
    if (m_thread.joinable())
        m_thread.join();
    dropClient();
    for (int fd : {m_listen, m_wake[0], m_wake[1]}) {
        if (fd >= 0)
            ::close(fd);
    }
    SSL_CTX_free(m_ctx);
}

// An answer set after the client's first bytes were read waits for the next client. With empty
// bytes nothing is sent and `ending` has no effect.
void LoopbackServer::setAnswer(const QByteArray &bytes, Ending ending)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_answer = bytes;
    m_ending = ending;
}

QByteArray LoopbackServer::received() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_received;
}

// Only asks: the serving thread drops the client later. The flag goes first, or the loop could
// drain the byte, find no request and sleep again.
void LoopbackServer::closeClient()
{
    m_closeRequested.store(true);
    wake();
}

void LoopbackServer::wake()
{
    if (m_wake[1] >= 0) {
        const char byte = 0;
        (void)!::write(m_wake[1], &byte, 1);
    }
}

void LoopbackServer::serve()
{
    while (m_running.load()) {
        pollfd entries[3] = {{m_wake[0], POLLIN, 0}, {m_listen, POLLIN, 0}, {m_client, POLLIN, 0}};
        const int count = m_client >= 0 ? 3 : 2;
        if (::poll(entries, nfds_t(count), -1) < 0 && errno != EINTR)
            break;
        if (entries[0].revents != 0) {
            char drain[16];
            while (::read(m_wake[0], drain, sizeof(drain)) > 0) {
            }
            if (m_closeRequested.exchange(false))
                dropClient();
            // Starts a new round because m_client may be gone; events skipped here are reported
            // again by the next poll().
            continue;
        }
        if (entries[1].revents & POLLIN)
            accept();
        // accept() may have just replaced the client this event was for. The new socket is
        // non-blocking, so reading it early simply returns.
        if (count == 3 && entries[2].revents != 0)
            readClient();
    }
}

void LoopbackServer::accept()
{
    const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return;
    dropClient();
    m_client = fd;
    m_answered = false;
    // The handshake runs blocking, within a deadline; reading does not.
    timeval limit{kHandshakeTimeoutSeconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
    if (m_ctx) {
        SSL *session = SSL_new(m_ctx);
        m_ssl = session;
        SSL_set_fd(session, fd);
        if (SSL_accept(session) != 1) {
            ERR_clear_error();
            dropClient();
            return;
        }
    }
    setBlocking(fd, false);
    m_connections.fetch_add(1);
}

// Reads until nothing is left, since poll() cannot see bytes OpenSSL has already decrypted: a
// 10000-byte record arrives as 4096, 4096 and 1808.
void LoopbackServer::readClient()
{
    char buf[kReadChunk];
    for (;;) {
        int n = 0;
        if (m_ssl) {
            n = SSL_read(m_ssl, buf, sizeof(buf));
            if (n <= 0) {
                const int error = SSL_get_error(m_ssl, n);
                ERR_clear_error();
                if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE)
                    return;
                dropClient();
                return;
            }
        } else {
            n = int(::read(m_client, buf, sizeof(buf)));
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                return;
            if (n <= 0) {
                dropClient();
                return;
            }
        }
        // Copied under the lock and sent after it, so a slow client cannot hold up setAnswer() or
        // received().
        QByteArray answer;
        Ending ending = Ending::StaysOpen;
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_received.append(buf, n);
            if (!m_answered) {
                answer = m_answer;
                ending = m_ending;
            }
            m_answered = true;
        }
        if (!answer.isEmpty())
            sendAnswer(answer, ending);
        if (m_client < 0)
            return;
    }
}

// Blocking for the moment it takes: the answers of the tests are a few kilobytes on loopback.
void LoopbackServer::sendAnswer(const QByteArray &answer, Ending ending)
{
    setBlocking(m_client, true);
    if (m_ssl)
        SSL_write(m_ssl, answer.constData(), answer.size());
    else
        (void)!::write(m_client, answer.constData(), size_t(answer.size()));
    // readClient() may go on reading after this, and its loop relies on a read that returns when
    // no bytes are waiting.
    setBlocking(m_client, false);
    if (ending == Ending::Closes) {
        dropClient();
    } else if (ending == Ending::CutTcp) {
        // The TCP close without the TLS one. The socket stays open for reading until the client leaves: closing
        // it with the client's bytes unread would reset the connection rather than end it.
        if (m_ssl)
            SSL_set_quiet_shutdown(m_ssl, 1);
        ::shutdown(m_client, SHUT_WR);
    }
}

void LoopbackServer::dropClient()
{
    if (m_ssl) {
        SSL_shutdown(m_ssl);
        SSL_free(m_ssl);
        ERR_clear_error();
        m_ssl = nullptr;
    }
    if (m_client >= 0) {
        ::close(m_client);
        m_client = -1;
    }
}
