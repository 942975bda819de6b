#include "serialport.h"

#include "platform/serialportmap.h"

#include <QDebug>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct RateCode
{
    int baud;
    speed_t speed;
};

constexpr RateCode kRates[] = {
    {0, B0},           {50, B50},           {75, B75},           {110, B110},       {134, B134},
    {150, B150},       {200, B200},         {300, B300},         {600, B600},       {1200, B1200},
    {2400, B2400},     {9600, B9600},       {19200, B19200},     {38400, B38400},   {57600, B57600},
    {115200, B115200}, {230400, B230400},   {460800, B460800},   {500000, B500000}, {576000, B576000},
    {921600, B921600}, {1000000, B1000000}, {1152000, B1152000},
};

constexpr int kPortWithoutDriverTuning = 8;
constexpr int kTransmitFifoSize = 1 << 20;
// Two stop-and-start frames per byte: twice what 8N1 needs, so a healthy line never hits the time-out.
constexpr int64_t kBitTimesPerByte = 20;
constexpr int kWriteGraceUsec = 500000;
// A pseudo-terminal (and some USB drivers) reports "writable" while write() still says EAGAIN; the loops
// then nap instead of spinning until their deadline.
constexpr auto kRetryNap = std::chrono::milliseconds(2);

timeval lengthTimeout(const SerialPort &port, int len)
{
    const int rate = serial_speed_to_baud(cfgetospeed(&port.newSettings));
    timeval timeout{};
    timeout.tv_sec = rate > 0 && len > 0 ? time_t(kBitTimesPerByte * len / rate) : 0;
    return timeout;
}

Clock::time_point deadlineAfter(const timeval &timeout)
{
    return Clock::now() + std::chrono::seconds(timeout.tv_sec) + std::chrono::microseconds(timeout.tv_usec);
}

// Milliseconds left until `deadline`, rounded up so a wait never ends just short of it.
int msUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0)
        return 0;
    return left > INT32_MAX ? INT32_MAX : int(left);
}

// poll() for one event until `deadline`, resuming after signals. 1 ready, 0 time-out, -1 failure.
int waitUntil(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, msUntil(deadline));
        if (ready > 0)
            return (entry.revents & POLLNVAL) ? -1 : 1;
        if (ready == 0)
            return 0;
        if (errno != EINTR)
            return -1;
    }
}

// What waitReadableUnlessWoken returns when its wake descriptor ended the wait.
constexpr int kWoken = 2;

// waitUntil for POLLIN on `fd` that also ends, with kWoken, once `wakeFd` (when not below 0) is readable.
int waitReadableUnlessWoken(int fd, int wakeFd, Clock::time_point deadline)
{
    if (wakeFd < 0)
        return waitUntil(fd, POLLIN, deadline);
    for (;;) {
        pollfd entries[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        const int ready = ::poll(entries, 2, msUntil(deadline));
        if (ready > 0) {
            if (entries[1].revents != 0)
                return kWoken;
            return (entries[0].revents & POLLNVAL) ? -1 : 1;
        }
        if (ready == 0)
            return 0;
        if (errno != EINTR)
            return -1;
    }
}

bool wouldBlock(int error)
{
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}

// Everything but the port number 8 (the second board variant's USB adapter) gets the large transmit FIFO.
// A mapped port is a pseudo-terminal or similar, whose driver has no such settings.
bool tuneDriver(int fd)
{
    serial_struct serial{};
    if (::ioctl(fd, TIOCGSERIAL, &serial) != 0)
        return false;
    serial.xmit_fifo_size = kTransmitFifoSize;
    return ::ioctl(fd, TIOCSSERIAL, &serial) == 0;
}

termios rawSettings(int baud)
{
    const speed_t speed = serial_baud_to_speed(baud);
    termios settings{};
    settings.c_cflag = CS8 | CREAD | CLOCAL;
    cfsetispeed(&settings, speed);
    cfsetospeed(&settings, speed);
    settings.c_cc[VMIN] = kSerialReadMinBytes;
    settings.c_cc[VTIME] = kSerialInterByteGapMs / 100;
    return settings;
}

} // namespace

int serial_speed_to_baud(speed_t speed)
{
    for (const RateCode &rate : kRates) {
        if (rate.speed == speed)
            return rate.baud;
    }
    return 9600;
}

speed_t serial_baud_to_speed(int baud)
{
    for (const RateCode &rate : kRates) {
        if (rate.baud == baud)
            return rate.speed;
    }
    return B9600;
}

int serial_open(SerialPort *port, int portNumber, int baud)
{
    if (!port)
        return -1;
    if (port->fd >= 0)
        serial_close(port);

    const QByteArray path = QFile::encodeName(platform::serialDevicePath(portNumber));
    // Non-blocking, so that a write to a stalled or vanished device ends by its deadline; serial_read waits
    // with poll() and gathers bytes the way VMIN/VTIME would.
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        qWarning("cannot open port %s", path.constData());
        return -1;
    }

    if (portNumber != kPortWithoutDriverTuning && !platform::isSerialPortOverridden(portNumber)) {
        if (!tuneDriver(fd)) {
            qWarning("port %s refuses the driver settings", path.constData());
            ::close(fd);
            return -1;
        }
    }

    termios saved{};
    const termios settings = rawSettings(baud);
    bool applied = ::tcgetattr(fd, &saved) == 0;
    if (applied) {
        ::tcflush(fd, TCIFLUSH);
        applied = ::tcsetattr(fd, TCSANOW, &settings) == 0;
    }
    if (!applied) {
        qWarning("port %s cannot set baudrate at %d", path.constData(), baud);
        ::close(fd);
        return -1;
    }

    port->fd = fd;
    port->savedSettings = saved;
    port->newSettings = settings;
    port->readTimeout = timeval{};
    port->writeTimeout = timeval{};
    return 0;
}

int serial_write(SerialPort *port, const char *data, int len)
{
    if (!port || port->fd < 0)
        return -1;
    timeval timeout = lengthTimeout(*port, len);
    timeout.tv_usec = kWriteGraceUsec;
    port->writeTimeout = timeout;
    if (len <= 0)
        return 0;
    if (!data)
        return -1;

    const int fd = port->fd;
    const Clock::time_point deadline = deadlineAfter(timeout);
    int written = 0;
    while (written < len) {
        const int ready = Clock::now() < deadline ? waitUntil(fd, POLLOUT, deadline) : 0;
        if (ready == 0) {
            ::tcflush(fd, TCOFLUSH);
            break;
        }
        if (ready < 0)
            break;
        const ssize_t n = ::write(fd, data + written, size_t(len - written));
        if (n > 0) {
            written += int(n);
        } else if (n < 0 && !wouldBlock(errno)) {
            break; // the device is gone or failed: nothing more will go out
        } else {
            std::this_thread::sleep_for(kRetryNap);
        }
    }
    return written;
}

int serial_read(SerialPort *port, char *buf, int len, int sec, int usec)
{
    return serial_read_unless_woken(port, buf, len, sec, usec, -1);
}

int serial_read_unless_woken(SerialPort *port, char *buf, int len, int sec, int usec, int wakeFd)
{
    if (!port || port->fd < 0)
        return -1;
    timeval timeout = sec > 0 ? timeval{sec, 0} : lengthTimeout(*port, len);
    if (usec > 0) {
        timeout.tv_sec += usec / 1000000;
        timeout.tv_usec = usec % 1000000;
    }
    port->readTimeout = timeout;
    if (len <= 0 || !buf)
        return 0;

    const int fd = port->fd;
    const int enough = len < kSerialReadMinBytes ? len : kSerialReadMinBytes;
    Clock::time_point deadline = deadlineAfter(timeout);
    int got = 0;
    for (;;) {
        const int ready = waitReadableUnlessWoken(fd, wakeFd, deadline);
        if (ready == 0 || ready == kWoken)
            return got;
        if (ready < 0)
            return got > 0 ? got : -1;
        const ssize_t n = ::read(fd, buf + got, size_t(len - got));
        if (n > 0) {
            got += int(n);
            if (got >= enough)
                return got;
            deadline = Clock::now() + std::chrono::milliseconds(kSerialInterByteGapMs);
        } else if (n < 0 && wouldBlock(errno)) {
            // Deadline unchanged: a device that keeps saying "readable" cannot hold the caller here.
            std::this_thread::sleep_for(kRetryNap);
        } else {
            // End of file on a terminal means it hung up (a pulled USB adapter): a failure, not a time-out.
            return got > 0 ? got : -1;
        }
    }
}

void serial_flush(SerialPort *port)
{
    if (!port || port->fd < 0)
        return;
    ::tcflush(port->fd, TCIFLUSH);
    ::tcflush(port->fd, TCOFLUSH);
}

int serial_close(SerialPort *port)
{
    if (!port)
        return -1;
    if (port->fd < 0) {
        port->fd = -1;
        return -1;
    }
    ::tcsetattr(port->fd, TCSADRAIN, &port->savedSettings);
    const int result = ::close(port->fd);
    port->fd = -1;
    return result;
}
