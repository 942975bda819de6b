#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QString>
#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace readertest {

// An X server of a test's own: Xvfb with one 24-bit screen and no window manager, as on the instrument's bare
// display, on a display number it picks itself (-displayfd), ended with the object. The screen has 96 dots per inch,
// as most desktops set and as Qt's xcb platform takes any display without Xft.dpi to have since Debian 13 (Debian 12's
// took the screen's size, about 100 on Xvfb's default one): a point size is drawn at the same pixel size on every
// release, 12 pt at 16 px. Plain POSIX, so a test
// can start it before its application object exists. Not copyable; user-interface thread only.
class XvfbServer
{
public:
    static constexpr int kStartMs = 20000;

    explicit XvfbServer(int width = 800, int height = 600)
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (program.isEmpty()) {
            m_failure = QStringLiteral("no Xvfb (scripts/install-deps installs it)");
            m_missing = true;
            return;
        }
        int numberPipe[2] = {-1, -1};
        if (pipe(numberPipe) != 0) {
            m_failure = QStringLiteral("no pipe for Xvfb's display number");
            return;
        }
        const QByteArray path = program.toLocal8Bit();
        const QByteArray fd = QByteArray::number(numberPipe[1]);
        const QByteArray screen = QByteArray::number(width) + 'x' + QByteArray::number(height) + "x24";
        m_pid = fork();
        if (m_pid == 0) {
            // A test killed at its time-out leaves no server behind.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(numberPipe[0]);
            const char *argv[] = {path.constData(),   "-displayfd", fd.constData(), "-nolisten", "tcp", "-screen", "0",
                                  screen.constData(), "-dpi",       "96",           nullptr};
            execv(path.constData(), const_cast<char *const *>(argv));
            _exit(127);
        }
        close(numberPipe[1]);
        if (m_pid < 0) {
            close(numberPipe[0]);
            m_failure = QStringLiteral("Xvfb could not be started");
            return;
        }
        // Xvfb writes the number once it takes clients, then a newline.
        QByteArray number;
        const QDeadlineTimer deadline(kStartMs);
        while (!number.contains('\n') && !deadline.hasExpired()) {
            pollfd readable{numberPipe[0], POLLIN, 0};
            const int ready = poll(&readable, 1, int(qMin<qint64>(deadline.remainingTime(), 100)));
            if (ready < 0 && errno != EINTR)
                break;
            if (ready <= 0)
                continue;
            char chunk[16];
            const ssize_t got = read(numberPipe[0], chunk, sizeof chunk);
            if (got <= 0)
                break;
            number.append(chunk, int(got));
        }
        close(numberPipe[0]);
        if (!number.contains('\n')) {
            m_failure = QStringLiteral("Xvfb gave no display number");
            stop();
            return;
        }
        m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }

    ~XvfbServer() { stop(); }
    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    bool isRunning() const { return !m_display.isEmpty(); }
    // ":<number>" while it runs.
    QString display() const { return m_display; }
    // Why it does not run; missing(): there is no Xvfb on this machine at all, the one reason to skip.
    QString failure() const { return m_failure; }
    bool missing() const { return m_missing; }

    // Points the application about to be made at this server. Without OpenGL: the screens draw none, and the xcb
    // platform would load the machine's GL driver for each window (Mesa's, on a desktop, keeps an allocation to the
    // end, which the sanitizer reports as a leak).
    void useForApplication() const
    {
        qputenv("DISPLAY", m_display.toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    }

private:
    void stop()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        int status = 0;
        while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
        m_display.clear();
    }

    pid_t m_pid = -1;
    QString m_display;
    QString m_failure;
    bool m_missing = false;
};

} // namespace readertest
