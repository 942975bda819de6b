#pragma once

#include <functional>
#include <vector>

class SerialTransport;

// Gathers what a text device (the barcode scanner, the built-in code reader) sends into whole texts. A
// port read returns after 64 bytes or a 0.1 s gap, so a long code comes as several reads: the gatherer keeps
// reading until the line has been quiet for the gap, a line end (CR or LF) has come, or its capacity is
// full, and only then hands the text on. A text ends after its run of line-end bytes; a text of line ends
// only (the LF of a CR LF that came late) is dropped.
//
// Threads: owned by one worker and used only by the thread that polls the port (the timer thread).
class SerialTextGatherer
{
public:
    // Called with each whole text: `len` bytes at `text`, with text[len] == 0 (the buffer has room for it and
    // belongs to the gatherer; the handler may change the bytes).
    using TextHandler = std::function<void(char *text, int len)>;

    // Texts of at most `capacity` bytes; a longer one is handed on in pieces of that size.
    explicit SerialTextGatherer(int capacity);

    // One polling pass: waits up to `passWaitMs` for the first byte of a text, gathers it, hands it on, and
    // goes on so until nothing arrives within `passWaitMs` or a read fails (port closed or gone). What was
    // gathered when a read fails is still handed on.
    void readPass(SerialTransport &port, int passWaitMs, const TextHandler &onText);

    int capacity() const { return m_capacity; }

private:
    // Hands on the first `len` gathered bytes (unless they are line ends only) and keeps the rest.
    void deliver(int len, const TextHandler &onText);
    // Hands on every text that a line end completes.
    void deliverCompletedLines(const TextHandler &onText);

    int m_capacity;
    std::vector<char> m_pending; // capacity bytes
    int m_count = 0;             // gathered bytes not yet handed on
    std::vector<char> m_text;    // capacity + 1 bytes: the text handed on, zero-terminated
};
