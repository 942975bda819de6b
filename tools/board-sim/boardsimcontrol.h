#pragma once

#include "peerio/linesocket.h"

#include <QString>

class BoardSim;

// The board-sim program's control socket: what a person does at the board, asked for from outside (a
// desktop run, an end-to-end test). A Unix stream socket takes one command per line and answers each with
// "ok" or "error: <why>":
//   scenario NAME [LINE]    the curve of the next measurements: negative, weak (just above the cut-off),
//                           positive, invalid (no control line), lowsignal (a polluted lens), nocard, or the
//                           quantitative levels level1..level5; LINE 1..5 gives only that test line the
//                           scenario's height, the others stay negative
//   card <file>             the calibration card in the reader (4096 bytes)
//   card                    no calibration card
//   insert                  a cassette with its sample just applied put in (switch report); its lines show
//                           once the reader has taken it in to incubate it, or after a while in the slot
//   insert developed        a cassette that developed elsewhere put in, ready to read
//   remove                  the cassette taken out (switch report)
//   measure                 the cassette measured, as if the link had asked
// Owns the socket (peerio/linesocket.h), whose thread serves one client at a time.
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
    BoardSim &m_sim;
    LineSocket m_socket;
};
