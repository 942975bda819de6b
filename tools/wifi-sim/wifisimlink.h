#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// OpenSSL's SSL_CTX and SSL.
struct ssl_ctx_st;
struct ssl_st;

// The simulated module's one server link: a real TCP connection, or a TLS connection it terminates itself
// as a client (trusting the CA file it is given and checking the host name), to a host on this machine
// only ("localhost" or a loopback address). It relays what the server sends to `data` and reports the
// server's close once to `closed`.
//
// Threads: open() and send() run in the caller's thread; a relay thread of its own owns the socket (and
// the TLS session) after open, so the callbacks run there. Destruction stops the relay without `closed`.
class WifiSimLink
{
public:
    using DataSink = std::function<void(const QByteArray &)>;
    using CloseSink = std::function<void()>;

    static constexpr int kConnectTimeoutSeconds = 10;

    // Connects and, for TLS, completes the handshake; null (with *error set) when that fails.
    static std::unique_ptr<WifiSimLink> open(const QByteArray &host, int port, bool tls, const QString &caFile,
                                             DataSink data, CloseSink closed, QString *error);
    ~WifiSimLink();
    WifiSimLink(const WifiSimLink &) = delete;
    WifiSimLink &operator=(const WifiSimLink &) = delete;

    // Queues bytes for the server; false once the link has closed.
    bool send(const QByteArray &bytes);
    bool isClosed() const { return m_closed.load(); }
    bool isTls() const { return m_ssl != nullptr; }
    QByteArray remoteAddress() const { return m_remoteAddress; }
    int remotePort() const { return m_remotePort; }
    int localPort() const { return m_localPort; }

private:
    WifiSimLink() = default;
    void relay();
    bool readServer();
    bool writeServer();

    int m_fd = -1;
    ssl_ctx_st *m_ctx = nullptr;
    ssl_st *m_ssl = nullptr;
    int m_wake[2] = {-1, -1};
    QByteArray m_remoteAddress;
    int m_remotePort = 0;
    int m_localPort = 0;
    DataSink m_data;
    CloseSink m_closedSink;
    std::mutex m_outMutex;
    QByteArray m_out;
    int m_tlsWriteLen = 0; // length of a TLS write that has to be repeated
    std::atomic<bool> m_closed{false};
    std::atomic<bool> m_running{true};
    std::thread m_thread;
};
