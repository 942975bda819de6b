#pragma once

#include <QString>

#include <thread>

class BoardSim;

// The board-sim program's control socket: what a person does at the board, asked for from outside (a
// desktop run, an end-to-end test). A Unix stream socket takes one command per line and answers each with
// "ok" or "error: <why>":
//   scenario negative|weak|positive|invalid|nocard    the curve of the next measurements
//   card <file>                                        the calibration card in the reader (4096 bytes)
//   card                                               no calibration card
//   insert | remove                                    a cassette put in or taken out (switch report)
//   measure                                            the cassette measured, as if the link had asked
// Owns the listening socket and one thread that serves one client at a time.
class BoardSimControl
{
public:
    explicit BoardSimControl(BoardSim &sim);
    ~BoardSimControl();
    BoardSimControl(const BoardSimControl &) = delete;
    BoardSimControl &operator=(const BoardSimControl &) = delete;

    // Starts listening at path (a stale socket file is replaced). False with *error on failure.
    bool listen(const QString &path, QString *error = nullptr);
    // One command line; the answer without its line end. Any thread.
    QString handle(const QString &line);

private:
    void serve();
    void serveClient(int fd);

    BoardSim &m_sim;
    int m_listenFd = -1;
    int m_wakeFd = -1;
    QString m_path;
    std::thread m_thread;
};
