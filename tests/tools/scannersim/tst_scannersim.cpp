#include "testroot.h"

#include "peripherals/scangunthread.h"
#include "platform/serialportmap.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

// After Qt's headers: Xlib's macros (None, Bool, Status ...) would clash with them.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

constexpr int kWaitMs = 20000;

// Lines for the socket at `path`; its answers, one a line.
QByteArray ask(const QString &path, const QByteArray &lines)
{
    QLocalSocket control;
    control.connectToServer(path);
    if (!control.waitForConnected(kWaitMs) || control.write(lines) != lines.size())
        return {};
    QByteArray answers;
    const QDeadlineTimer deadline(kWaitMs);
    while (answers.count('\n') < lines.count('\n') && !deadline.hasExpired()) {
        control.waitForReadyRead(50);
        answers += control.readAll();
    }
    return answers;
}

} // namespace

// The scanner-sim program of the desktop run, as scripts/start starts it, with the reader's scanner worker on
// the port it serves: what is typed into its socket is scanned.
class ScannerSimTest : public QObject
{
    Q_OBJECT

private slots:
    void linesTypedIntoTheSocketAreScanned();
    void keyLinesAreTypedIntoTheReadersWindow();
};

void ScannerSimTest::linesTypedIntoTheSocketAreScanned()
{
    readertest::TestRoot root;
    const QString link = root.file(QStringLiteral("/scanner"));
    const QString socketPath = root.file(QStringLiteral("/scanner.sock"));
    const QString keysPath = root.file(QStringLiteral("/scanner-keys.sock"));
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(SCANNER_SIM_PROGRAM), {QStringLiteral("--link"), link, QStringLiteral("--control"),
                                                        socketPath, QStringLiteral("--keys"), keysPath});
    QVERIFY(program.waitForStarted(kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(link) && QFile::exists(socketPath), kWaitMs);

    platform::setSerialPortOverride(kScanGunPort, link);
    ScanGunThread scanner;
    QCOMPARE(scanner.initCom(), 0);
    scanner.setPassWaitMs(20);
    QSignalSpy samples(&scanner, &ScanGunThread::scangunInput);

    QLocalSocket control;
    control.connectToServer(socketPath);
    QVERIFY(control.waitForConnected(kWaitMs));
    const QByteArray typed = QStringLiteral("S-0042\n样本-7\n  \n").toUtf8();
    QCOMPARE(control.write(typed), qint64(typed.size()));
    QByteArray answers;
    const QDeadlineTimer deadline(kWaitMs);
    while (answers.count('\n') < 3 && !deadline.hasExpired()) {
        control.waitForReadyRead(50);
        answers += control.readAll();
    }
    QCOMPARE(answers, QByteArray("ok\nok\nerror: nothing to scan\n"));

    const QDeadlineTimer scanned(kWaitMs);
    while (samples.count() < 2 && !scanned.hasExpired())
        scanner.readData();
    QCOMPARE(samples.count(), 2);
    QCOMPARE(samples.at(0).at(0).toString(), QStringLiteral("S-0042"));
    QCOMPARE(samples.at(1).at(0).toString(), QString::fromUtf8("样本-7"));

    // With no display the keyboard-like scanner has no window to type into, and says so.
    QCOMPARE(ask(keysPath, "S-0043\n"), QByteArray("error: no display to type into (DISPLAY is not set)\n"));

    platform::clearSerialPortOverrides();
    program.terminate();
    QVERIFY(program.waitForFinished(kWaitMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(!QFile::exists(link));
}

// The keyboard-like scanner on an X display (Xvfb): a line typed into its socket arrives at the window named
// like the reader's as key presses, shifted where the character needs it, on a borrowed key where the keyboard
// map has none, and ended by Return.
void ScannerSimTest::keyLinesAreTypedIntoTheReadersWindow()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        QSKIP("no Xvfb (scripts/install-deps installs it)");
    readertest::TestRoot root;
    QProcess server;
    server.setProcessChannelMode(QProcess::SeparateChannels);
    server.setStandardErrorFile(QProcess::nullDevice());
    // Xvfb picks a free display and writes its number.
    server.start(xvfb,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                  QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("800x600x24")});
    QVERIFY(server.waitForStarted(kWaitMs));
    QByteArray number;
    const QDeadlineTimer started(kWaitMs);
    while (!number.contains('\n') && !started.hasExpired()) {
        server.waitForReadyRead(50);
        number += server.readAllStandardOutput();
    }
    const QString display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    QVERIFY2(number.contains('\n'), "Xvfb gave no display");

    Display *x = XOpenDisplay(display.toLatin1().constData());
    QVERIFY(x);
    const Window window = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 200, 100, 0, 0, 0);
    char name[] = "lumoreader";
    char className[] = "Lumoreader";
    XClassHint hint{name, className};
    XSetClassHint(x, window, &hint);
    XSelectInput(x, window, KeyPressMask);
    XMapWindow(x, window);
    XSync(x, False);

    const QString keysPath = root.file(QStringLiteral("/scanner-keys.sock"));
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(SCANNER_SIM_PROGRAM),
                  {QStringLiteral("--link"), root.file(QStringLiteral("/scanner")), QStringLiteral("--control"),
                   root.file(QStringLiteral("/scanner.sock")), QStringLiteral("--keys"), keysPath});
    QVERIFY(program.waitForStarted(kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(keysPath), kWaitMs);

    const QString code = QString::fromUtf8("S-0042/b\u00e9");
    QCOMPARE(ask(keysPath, code.toUtf8() + '\n'), QByteArray("ok\n"));
    // The characters of the keys pressed, by their keysyms (Latin-1 here; Return as a carriage return).
    QString typed;
    const QDeadlineTimer deadline(kWaitMs);
    while (!typed.endsWith(QLatin1Char('\r')) && !deadline.hasExpired()) {
        if (!XPending(x)) {
            QTest::qWait(20);
            continue;
        }
        XEvent event;
        XNextEvent(x, &event);
        if (event.type == MappingNotify) {
            XRefreshKeyboardMapping(&event.xmapping);
        } else if (event.type == KeyPress) {
            char text[8] = {};
            KeySym keysym = NoSymbol;
            XLookupString(&event.xkey, text, sizeof text, &keysym, nullptr);
            if (keysym == XK_Return)
                typed += QLatin1Char('\r');
            else if (!IsModifierKey(keysym))
                typed += keysym < 0x100 ? QChar(uint(keysym)) : QChar(QChar::ReplacementCharacter);
        }
    }
    QCOMPARE(typed, code + QLatin1Char('\r'));

    program.terminate();
    QVERIFY(program.waitForFinished(kWaitMs));
    QCOMPARE(program.exitCode(), 0);
    XDestroyWindow(x, window);
    XCloseDisplay(x);
    server.terminate();
    QVERIFY(server.waitForFinished(kWaitMs));
}

READER_CORE_TEST_MAIN(ScannerSimTest)
#include "tst_scannersim.moc"
