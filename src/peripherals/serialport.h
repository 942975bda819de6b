#pragma once

#include <cstdint>
#include <sys/time.h>
#include <termios.h>

// One UART as its owner sees it: a plain record that the owner embeds (one per port) and hands to the
// serial_* helpers below. The helpers keep no global state and take no lock.
//
// Threads: any thread may call the helpers, but never two helpers on one record at the same time, with one
// exception: one thread may read while another writes (the LIS and host links read from their timer thread
// and write from their worker thread). Read and write keep their own time-out fields for that reason, and
// only serial_open and serial_close change `fd`.
//
// Port numbers: 1..7 are "/dev/ttymxc0".."/dev/ttymxc6", 8 is "/dev/ttyUSB0", any other number
// "/dev/ttyUSB1" (platform::serialDevicePath, which a test or the desktop run maps to pseudo-terminals).
struct SerialPort
{
    int32_t fd = -1;         // open device, or -1 while closed
    termios savedSettings{}; // the device's settings as found at open; put back by serial_close
    termios newSettings{};   // the raw settings applied at open; time-outs take the rate from here
    timeval readTimeout{};   // budget of the latest serial_read
    timeval writeTimeout{};  // budget of the latest serial_write
};

// A read returns once this many bytes have come (or the caller's buffer is full) ...
constexpr int kSerialReadMinBytes = 64;
// ... or this long after the last byte once at least one has come.
constexpr int kSerialInterByteGapMs = 100;

// Opens the port in raw 8N1 mode (no flow control, modem lines ignored) at `baud`; a rate missing from the
// rate table opens at 9600. A record that is still open is closed first. Returns 0, or -1 with the record
// closed; the reason goes to the log ("cannot open port <path>", "port <path> cannot set baudrate at <baud>").
int serial_open(SerialPort *port, int portNumber, int baud);

// Writes len bytes within 20 bit times per byte plus 0.5 s. Returns the count written: len, or less when
// the time-out passed (the unsent rest is discarded) or the device failed (a pulled USB adapter); 0 when
// len <= 0; -1 on a closed record.
int serial_write(SerialPort *port, const char *data, int len);

// Waits until data arrives (sec seconds when sec > 0, else 20 bit times per byte of len; plus usec
// microseconds when usec > 0), then reads at most len bytes: until 64 bytes or len have come, or until the
// line has been quiet for 0.1 s. Returns the count, 0 when nothing came in time, -1 on a closed record or a
// failed or hung-up device. Nothing is appended to buf.
int serial_read(SerialPort *port, char *buf, int len, int sec, int usec);

// serial_read that also gives up its wait once `wakeFd` is readable (an event descriptor another thread signals; below
// 0, never): it then returns what has come so far, 0 when nothing has.
int serial_read_unless_woken(SerialPort *port, char *buf, int len, int sec, int usec, int wakeFd);

// Discards unread input, then unsent output. Nothing on a closed record.
void serial_flush(SerialPort *port);

// Puts the saved settings back once the output has drained, closes the device and marks the record closed.
// Returns the result of close(); -1 on a record that is already closed.
int serial_close(SerialPort *port);

// Rate table: the 23 rates 0, 50, 75 ... 1000000, 1152000 and their termios codes. Unknown rates and
// codes map to 9600 / B9600.
int serial_speed_to_baud(speed_t speed);
speed_t serial_baud_to_speed(int baud);
