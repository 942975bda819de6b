#pragma once

#include "testca.h"

#include <QByteArray>

#include <atomic>
#include <mutex>
#include <thread>

// OpenSSL's SSL_CTX and SSL.
struct ssl_ctx_st;
struct ssl_st;

// A server on 127.0.0.1 (a port the system picks) for one client at a time, plain TCP or TLS with the
// test CA's "localhost" certificate: the far end of the simulated Wi-Fi module's links in tests. It keeps
// every byte it receives, answers a client's first bytes with the answer it was given (as a server answers
// a request), and closes the client on request.
// A new client replaces the current one.
//
// Threads: one serving thread of its own; every member may be called from any thread.
class LoopbackServer
{
public:
    // TLS when `tls` names the server certificate and key; plain TCP for empty files.
    explicit LoopbackServer(const TestCaFiles &tls = TestCaFiles());
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer &) = delete;
    LoopbackServer &operator=(const LoopbackServer &) = delete;

    // How the server ends a client's connection once the answer is sent.
    enum class Ending
    {
        StaysOpen,
        Closes, // TLS: the close message, then the TCP close
        CutTcp, // TLS: the TCP close alone, as a peer or a middlebox that drops the session
    };

    bool isListening() const { return m_listen >= 0; }
    quint16 port() const { return m_port; }

    void setAnswer(const QByteArray &bytes, Ending ending = Ending::StaysOpen);
    QByteArray received() const;
    // Clients accepted (for TLS: whose handshake completed) so far.
    int connections() const { return m_connections.load(); }
    // Ends the current client's connection, as a server that is done with it.
    void closeClient();

private:
    void serve();
    void accept();
    void readClient();
    void sendAnswer(const QByteArray &answer, Ending ending);
    void dropClient();
    void wake();

    ssl_ctx_st *m_ctx = nullptr;
    ssl_st *m_ssl = nullptr; // the current client's TLS session
    int m_listen = -1;
    int m_client = -1;
    int m_wake[2] = {-1, -1};
    quint16 m_port = 0;
    mutable std::mutex m_mutex;
    QByteArray m_answer;
    Ending m_ending = Ending::StaysOpen;
    bool m_answered = false; // the current client got the answer
    QByteArray m_received;
    std::atomic<int> m_connections{0};
    std::atomic<bool> m_closeRequested{false};
    std::atomic<bool> m_running{true};
    std::thread m_thread;
};
