#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <thread>

// A Unix stream socket that takes one command a line and answers each with the line its handler returns
// (for a person at a simulated peer: `echo measure | socat - UNIX-CONNECT:<path>`). A line that is no UTF-8 text
// never reaches the handler: it is answered "error: " with the bytes that form no character ("0xFF"). Serves one
// client at a time; a line longer than kLineLimit ends that client. Made with a ByteHandler, it hands on the bytes as
// they come, whatever they are, and answers nothing (a peer that passes noise on).
//
// Threads: one serving thread of its own, started by listen; the handler runs in it. The destructor stops
// the thread and removes the socket file.
class LineSocket
{
public:
    using Handler = std::function<QString(const QString &line)>;
    using ByteHandler = std::function<void(const QByteArray &bytes)>;
    static constexpr int kLineLimit = 4096;

    explicit LineSocket(Handler handler);
    // Chooses the constructor that hands on bytes (a line handler would convert).
    struct PassBytes
    {
    };
    LineSocket(PassBytes, ByteHandler handler);
    ~LineSocket();
    LineSocket(const LineSocket &) = delete;
    LineSocket &operator=(const LineSocket &) = delete;

    // Starts listening at path (a stale socket file is replaced); the file appears there once a connect is taken.
    // False with *error on failure.
    bool listen(const QString &path, QString *error = nullptr);

private:
    void serve();
    void serveClient(int fd);

    Handler m_handler;
    ByteHandler m_byteHandler;
    int m_listenFd = -1;
    int m_wakeFd = -1;
    QString m_path;
    std::thread m_thread;
};
