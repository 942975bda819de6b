#pragma once

#include "peripherals/serialtransport.h"

struct UartRevATStruct;

// The serial port of one network module (a serial transport) and the receive record its replies go to. It
// owns the port; the module's worker embeds one and attaches it to the AT layer (AT_AttachPort), which writes
// command lines through it.
//
// Threads: write() and changeBaud() run in the module worker's thread, readInto() in its read timer's
// thread. Reads and writes may overlap; the transport makes reopening the port (open, changeBaud, close)
// wait until neither runs, so no read or write ever uses a descriptor that is being closed.
class AtModulePort
{
public:
    static constexpr int kWritePiece = 2048;
    static constexpr int kReadChunk = 4096;

    // channel: the AT channel whose data-mode byte write() stores; record: where readInto() appends.
    AtModulePort(int channel, UartRevATStruct &record);
    ~AtModulePort();
    AtModulePort(const AtModulePort &) = delete;
    AtModulePort &operator=(const AtModulePort &) = delete;

    // Opens `portNumber` (serial_open, so a mapped pseudo-terminal stands in for the UART) at `baud`. No
    // answer is awaited any longer on the record's channels (AT_ForgetAnswers).
    bool open(int portNumber, int baud);
    void close();
    bool isOpen() const;
    // Closes the port and opens it again at `baud` (logged "changebaud"), as open(); the open's result is
    // returned.
    bool changeBaud(int baud);
    int baud() const { return m_port.baud(); }

    // Clears the receive record, stores `data` in the channel's data-mode byte and writes len bytes in
    // pieces of at most kWritePiece. 0 when all were written; -1 (logged) when a piece went out short.
    int write(const char *buf, int len, bool data);
    // One duty of the read timer: reads what the port holds (kReadChunk at a time, again while a read
    // fills its chunk) and appends it to the record. Returns the bytes appended, -1 when the port is closed or
    // the device hung up.
    int readInto();

private:
    int m_channel;
    UartRevATStruct &m_record;
    SerialTransport m_port{-1, 115200};
};
