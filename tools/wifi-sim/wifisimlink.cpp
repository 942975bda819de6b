/*
 * Opens one TCP or TLS client connection to a loopback host and relays bytes both ways on a thread
 * of its own. open() does the blocking work, connect and handshake, in the caller's thread, then
 * makes the socket non-blocking and starts relay(). From then on send() only appends to a
 * mutex-guarded queue and writes to a wake pipe, while relay() does the socket reads and writes
 * and calls the sinks. The destructor must join that thread before it frees the TLS session and
 * closes the descriptors.
 */
#include "wifisimlink.h"

#include <QFile>

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

constexpr int kReadChunk = 4096;
// Upper bound for a single SSL_write: 40000 queued bytes go out as 16384, 16384 and 7232.
constexpr int kTlsWriteChunk = 16384;

// Only this machine: the simulated module never reaches another host.
bool loopbackAddress(const QByteArray &host, in_addr *address)
{
    if (host == "localhost") {
        address->s_addr = htonl(INADDR_LOOPBACK);
        return true;
    }
    return ::inet_pton(AF_INET, host.constData(), address) == 1 && (ntohl(address->s_addr) >> 24) == 127;
}

// Reports the oldest error in OpenSSL's per-thread queue and drops the rest, so that a later
// failure does not pick up a stale entry.
QString sslError(const char *what)
{
    char text[256] = {};
    ERR_error_string_n(ERR_get_error(), text, sizeof(text));
    ERR_clear_error();
    return QString::fromLatin1(what) + QLatin1String(": ") + QString::fromLatin1(text);
}

} // namespace

std::unique_ptr<WifiSimLink> WifiSimLink::open(const QByteArray &host, int port, bool tls, const QString &caFile,
                                               DataSink data, CloseSink closed, QString *error)
{
    in_addr address{};
    if (!loopbackAddress(host, &address) || port < 1 || port > 65535) {
        *error = QStringLiteral("not a host on this machine: %1:%2").arg(QString::fromLatin1(host)).arg(port);
        return nullptr;
    }
    // Each resource is stored in the link as soon as it exists, so an early return lets the
    // destructor release whatever was made so far; the -1 and null defaults mark what was not.
    std::unique_ptr<WifiSimLink> link(new WifiSimLink);
    link->m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (link->m_fd < 0 || ::pipe2(link->m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        *error = QStringLiteral("no socket");
        return nullptr;
    }
    // Set while the socket still blocks, so a silent server cannot hold the connect, or any one
    // read or write of the handshake, longer than this.
    timeval limit{kConnectTimeoutSeconds, 0};
    ::setsockopt(link->m_fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    ::setsockopt(link->m_fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_addr = address;
    remote.sin_port = htons(uint16_t(port));
    if (::connect(link->m_fd, reinterpret_cast<sockaddr *>(&remote), sizeof(remote)) != 0) {
        *error = QStringLiteral("connect: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return nullptr;
    }
    // The system picks the local port during connect, so it can only be read back afterwards.
    sockaddr_in local{};
    socklen_t length = sizeof(local);
    ::getsockname(link->m_fd, reinterpret_cast<sockaddr *>(&local), &length);
    // The numeric form is kept, so a link opened to "localhost" reports 127.0.0.1.
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address, text, sizeof(text));
    link->m_remoteAddress = text;
    link->m_remotePort = port;
    link->m_localPort = ntohs(local.sin_port);

    if (tls) {
        SSL_CTX *context = SSL_CTX_new(TLS_client_method());
        link->m_ctx = context;
        if (!context) {
            *error = sslError("context");
            return nullptr;
        }
        // SSL_new copies the context's settings, so verification, CA and mode all have to be in
        // place before the session is made.
        SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
        if (caFile.isEmpty() ||
            SSL_CTX_load_verify_locations(context, QFile::encodeName(caFile).constData(), nullptr) != 1) {
            *error = sslError("CA file");
            return nullptr;
        }
        // send() may append to m_out between two tries of one write and move its buffer; without
        // this mode OpenSSL rejects the retry because the pointer changed.
        SSL_CTX_set_mode(context, SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
        SSL *session = SSL_new(context);
        link->m_ssl = session;
        SSL_set_fd(session, link->m_fd);
        SSL_set_tlsext_host_name(session, host.constData());
        // A certificate lists DNS names and IP addresses as different entries, so a numeric host
        // has to be matched as an address.
        if (host == "localhost")
            SSL_set1_host(session, host.constData());
        else
            X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(session), host.constData());
        if (SSL_connect(session) != 1) {
            *error = sslError("handshake");
            return nullptr;
        }
    }
    ::fcntl(link->m_fd, F_SETFL, ::fcntl(link->m_fd, F_GETFL) | O_NONBLOCK);
    // The sinks are set before the thread starts, and relay() reads them without a lock.
    link->m_data = std::move(data);
    link->m_closedSink = std::move(closed);
    link->m_thread = std::thread(&WifiSimLink::relay, link.get());
    return link;
}

WifiSimLink::~WifiSimLink()
{
    // The flag goes first, then the wake byte: the other way round, relay() could drain the byte,
    // still see the flag set and go back to an endless poll.
    m_running.store(false);
    if (m_wake[1] >= 0) {
        const char byte = 0;
        (void)!::write(m_wake[1], &byte, 1);
    }
    if (m_thread.joinable())
        m_thread.join();
    if (m_ssl) {
        SSL_shutdown(m_ssl);
        SSL_free(m_ssl);
    }
    SSL_CTX_free(m_ctx);
    ERR_clear_error();
    for (int fd : {m_fd, m_wake[0], m_wake[1]}) {
        if (fd >= 0)
            ::close(fd);
    }
}

// True means queued, not delivered: a connection that fails later drops what is still in m_out.
bool WifiSimLink::send(const QByteArray &bytes)
{
    if (m_closed.load())
        return false;
    {
        std::lock_guard<std::mutex> guard(m_outMutex);
        m_out.append(bytes);
    }
    // The relay may be sleeping in a poll that does not watch for writability, so new data has to
    // wake it. A full pipe loses nothing, as the bytes already in it wake the relay.
    const char byte = 1;
    (void)!::write(m_wake[1], &byte, 1);
    return true;
}

void WifiSimLink::relay()
{
    while (m_running.load() && !m_closed.load()) {
        bool pendingOut = false;
        {
            std::lock_guard<std::mutex> guard(m_outMutex);
            pendingOut = !m_out.isEmpty();
        }
        // POLLOUT is requested only with data queued; an idle socket is nearly always writable and
        // would turn the loop into a busy one.
        pollfd entries[2] = {{m_wake[0], POLLIN, 0}, {m_fd, short(POLLIN | (pendingOut ? POLLOUT : 0)), 0}};
        if (::poll(entries, 2, -1) < 0 && errno != EINTR)
            break;
        // Emptied before the queue is written, so a send() arriving after this leaves a fresh byte
        // and another round follows.
        if (entries[0].revents != 0) {
            char drain[64];
            while (::read(m_wake[0], drain, sizeof(drain)) > 0) {
            }
        }
        if (!m_running.load())
            break;
        bool open = true;
        if (entries[1].revents & (POLLIN | POLLHUP | POLLERR))
            open = readServer();
        if (open)
            open = writeServer();
        if (!open) {
            // Set before the sink runs, so isClosed() is already true inside the callback; it also
            // ends the loop, which keeps the report to one.
            m_closed.store(true);
            if (m_closedSink)
                m_closedSink();
        }
    }
}

// Everything the server has sent so far goes to the data sink; false once the server has closed.
bool WifiSimLink::readServer()
{
    char buf[kReadChunk];
    // Reads until nothing is left. With TLS, decrypted bytes can wait inside the session where
    // poll() on the socket does not see them.
    for (;;) {
        int n = 0;
        if (m_ssl) {
            n = SSL_read(m_ssl, buf, sizeof(buf));
            if (n <= 0) {
                const int error = SSL_get_error(m_ssl, n);
                ERR_clear_error();
                return error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE;
            }
        } else {
            n = int(::read(m_fd, buf, sizeof(buf)));
            if (n < 0)
                return errno == EAGAIN || errno == EINTR;
            if (n == 0)
                return false;
        }
        if (m_data)
            m_data(QByteArray(buf, n));
    }
}

// Writes what is queued, as far as the socket takes it now; false when the connection failed.
bool WifiSimLink::writeServer()
{
    std::lock_guard<std::mutex> guard(m_outMutex);
    while (!m_out.isEmpty()) {
        int n = 0;
        if (m_ssl) {
            // A write that has to wait is repeated with the same length, as TLS requires.
            const int len = m_tlsWriteLen > 0 ? m_tlsWriteLen : std::min(int(m_out.size()), kTlsWriteChunk);
            n = SSL_write(m_ssl, m_out.constData(), len);
            if (n <= 0) {
                const int error = SSL_get_error(m_ssl, n);
                ERR_clear_error();
                // If 100 bytes had to wait and send() then adds 50, the retry still offers the
                // first 100; the other 50 follow in the next write.
                m_tlsWriteLen = len;
                return error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE;
            }
            m_tlsWriteLen = 0;
        } else {
            n = int(::write(m_fd, m_out.constData(), size_t(m_out.size())));
            if (n < 0)
                return errno == EAGAIN || errno == EINTR;
        }
        // A plain write may take only part: 3000 of 5000 bytes leaves 2000 at the front for the
        // next pass.
        m_out.remove(0, n);
    }
    return true;
}
