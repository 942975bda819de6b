#include "testroot.h"
#include "xvfbserver.h"

#include "peripherals/scangunthread.h"
#include "platform/serialportmap.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <thread>

// After Qt's headers: Xlib's macros (None, Bool, Status ...) would clash with them.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

constexpr int kWaitMs = 20000;
// Keysyms of characters beyond Latin-1 are the character's code with this bit.
constexpr KeySym kUnicodeKeysym = 0x01000000;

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
    void initTestCase();
    void linesTypedIntoTheSocketAreScanned();
    void keyLinesAreTypedIntoTheReadersWindow();
    void linesThatAreNoUtf8TextAreRefused_data();
    void linesThatAreNoUtf8TextAreRefused();
    void keysTheMapLacksAreLentAgain_data();
    void keysTheMapLacksAreLentAgain();
    void keysGoToTheReadersWindowInFront_data();
    void keysGoToTheReadersWindowInFront();
    void linesThatCannotLandAreAnsweredWithWhy();
    void windowsTheReaderOpensMeanwhileMayTakeTheFocus_data();
    void windowsTheReaderOpensMeanwhileMayTakeTheFocus();
};

void ScannerSimTest::initTestCase()
{
    // One test below opens a second connection to its display from a thread of its own.
    XInitThreads();
}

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
    QSignalSpy refused(&scanner, &ScanGunThread::errorMsg);

    QLocalSocket control;
    control.connectToServer(socketPath);
    QVERIFY(control.waitForConnected(kWaitMs));
    // The last two are sample IDs at the record's 19 bytes (a Chinese character takes two), sent with the
    // scanner's CR: the first one fits, the second one is a byte too long and is refused with a word. Before them
    // a line with letters GBK lacks, which the scanner cannot send (a "?" in their place would be another ID).
    const QByteArray typed =
        QStringLiteral("S-0042\n样本-7\n  \nNÄYTE-Ö-1\nS-2024-0317-A-001样\nS-2024-0317-A-0001样\n").toUtf8();
    QCOMPARE(control.write(typed), qint64(typed.size()));
    QByteArray answers;
    const QDeadlineTimer deadline(kWaitMs);
    while (answers.count('\n') < 6 && !deadline.hasExpired()) {
        control.waitForReadyRead(50);
        answers += control.readAll();
    }
    QCOMPARE(answers, QStringLiteral("ok\nok\nerror: nothing to scan\nerror: the scanner sends GBK, which has no "
                                     "U+00C4 Ä, U+00D6 Ö\nok\nok\n")
                          .toUtf8());

    const QDeadlineTimer scanned(kWaitMs);
    while ((samples.count() < 3 || refused.count() < 1) && !scanned.hasExpired())
        scanner.readData();
    QCOMPARE(samples.count(), 3);
    QCOMPARE(samples.at(0).at(0).toString(), QStringLiteral("S-0042"));
    QCOMPARE(samples.at(1).at(0).toString(), QString::fromUtf8("样本-7"));
    QCOMPARE(samples.at(2).at(0).toString(), QString::fromUtf8("S-2024-0317-A-001样"));
    QCOMPARE(refused.count(), 1);
    QCOMPARE(
        refused.at(0).at(1).toString(),
        QString::fromUtf8("ID过长：最多19个字符，一个汉字、希腊字母或西里尔字母占两个字符。\nS-2024-0317-A-0001样"));

    // With no display the keyboard-like scanner has no window to type into, and says so.
    QCOMPARE(ask(keysPath, "S-0043\n"), QByteArray("error: no display to type into (DISPLAY is not set)\n"));

    platform::clearSerialPortOverrides();
    program.terminate();
    QVERIFY(program.waitForFinished(kWaitMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(!QFile::exists(link));
}

// An X display of the test's own (Xvfb, no window manager) with windows named like the reader's, and the
// scanner-sim program typing into it through its key socket.
class KeysDesk
{
public:
    KeysDesk() { m_failure = start(); }
    ~KeysDesk()
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.terminate();
            m_program.waitForFinished(kWaitMs);
        }
        if (m_x)
            XCloseDisplay(m_x);
    }

    // The display and the program run; otherwise failure() says why.
    bool started() const { return m_failure.isEmpty(); }
    QString failure() const { return m_failure; }
    bool missing() const { return m_server.missing(); }
    Display *x() const { return m_x; }
    QString display() const { return m_server.display(); }
    QProcess &program() { return m_program; }

    // A window at the top of the stack, named like the reader's or not, that reports its key presses; one that
    // answers pings says so in its WM_PROTOCOLS, as Qt's windows do.
    Window window(bool reader, bool mapped = true, bool answersPing = false)
    {
        const Window window = XCreateSimpleWindow(m_x, DefaultRootWindow(m_x), 0, 0, 200, 100, 0, 0, 0);
        char name[] = "lumoreader";
        char className[] = "Lumoreader";
        char other[] = "xterm";
        XClassHint hint{reader ? name : other, reader ? className : other};
        XSetClassHint(m_x, window, &hint);
        XSelectInput(m_x, window, KeyPressMask);
        Atom ping = XInternAtom(m_x, "_NET_WM_PING", False);
        if (answersPing)
            XSetWMProtocols(m_x, window, &ping, 1);
        if (mapped)
            XMapWindow(m_x, window);
        XSync(m_x, False);
        return window;
    }

    QByteArray ask(const QByteArray &line) { return ::ask(m_keysPath, line + '\n'); }
    QByteArray askSerial(const QByteArray &line)
    {
        return ::ask(m_root.file(QStringLiteral("/scanner.sock")), line + '\n');
    }

    // The characters typed into each window (by their keysyms, Latin-1 here; Return as a carriage return)
    // until one of them got a Return.
    QMap<Window, QString> typedUntilReturn()
    {
        QMap<Window, QString> typed;
        const QDeadlineTimer deadline(kWaitMs);
        bool returned = false;
        while (!returned && !deadline.hasExpired()) {
            if (!XPending(m_x)) {
                QTest::qWait(20);
                continue;
            }
            XEvent event;
            XNextEvent(m_x, &event);
            if (event.type == MappingNotify) {
                XRefreshKeyboardMapping(&event.xmapping);
            } else if (event.type == KeyPress) {
                char text[8] = {};
                KeySym keysym = NoSymbol;
                XLookupString(&event.xkey, text, sizeof text, &keysym, nullptr);
                QString &into = typed[event.xkey.window];
                if (keysym == XK_Return) {
                    into += QLatin1Char('\r');
                    returned = true;
                } else if (!IsModifierKey(keysym)) {
                    into += keysym < 0x100 ? QChar(uint(keysym)) : QChar(QChar::ReplacementCharacter);
                }
            }
        }
        return typed;
    }

    // Lines written to the key socket at once, read as a toolkit reads its events: each key by the keyboard map it
    // fetched on the last change it was told of, and pings answered in their turn, as Qt's windows answer them. It
    // reads what has come every `pauseMs`, as a reader busy elsewhere reads late. What each line was answered, and the
    // lines each window read (up to each Return).
    struct Reading
    {
        QStringList answers;
        QMap<Window, QStringList> lines;
    };
    Reading typeWhileReading(const QStringList &lines, int pauseMs)
    {
        Reading reading;
        const Atom ping = XInternAtom(m_x, "_NET_WM_PING", False);
        // Told of each change of the map, as Qt is.
        int xkbEvent = -1;
        if (!XkbQueryExtension(m_x, nullptr, &xkbEvent, nullptr, nullptr, nullptr) ||
            !XkbSelectEvents(m_x, XkbUseCoreKbd, XkbMapNotifyMask, XkbMapNotifyMask))
            return reading;
        XSync(m_x, False);
        Display *map = nullptr;
        const auto fetchMap = [&map, this] {
            if (map)
                XCloseDisplay(map);
            map = XOpenDisplay(DisplayString(m_x));
            // Xlib reads the map on its first use.
            XkbKeycodeToKeysym(map, 8, 0, 0);
        };
        fetchMap();
        const auto closeMap = qScopeGuard([&map] { XCloseDisplay(map); });
        QLocalSocket socket;
        socket.connectToServer(m_keysPath);
        if (!socket.waitForConnected(kWaitMs) || socket.write((lines.join('\n') + '\n').toUtf8()) < 0)
            return reading;
        QMap<Window, QString> reads;
        QByteArray answers;
        int returns = 0;
        // Every line answered "ok" ends in a Return; a refused line types nothing.
        const auto allRead = [&] {
            const QStringList answered = QString::fromUtf8(answers).split('\n', Qt::SkipEmptyParts);
            return answered.size() == lines.size() && answered.count(QStringLiteral("ok")) == returns;
        };
        const QDeadlineTimer deadline(kWaitMs * 3);
        while (!allRead() && !deadline.hasExpired()) {
            QTest::qWait(qMax(pauseMs, 5));
            answers += socket.readAll();
            while (XPending(m_x)) {
                XEvent event;
                XNextEvent(m_x, &event);
                if (event.type == xkbEvent && reinterpret_cast<XkbAnyEvent &>(event).xkb_type == XkbMapNotify) {
                    fetchMap();
                } else if (event.type == ClientMessage && Atom(event.xclient.data.l[0]) == ping) {
                    // As Qt 5.15 answers it.
                    event.xclient.window = DefaultRootWindow(m_x);
                    XSendEvent(m_x, event.xclient.window, False, StructureNotifyMask | SubstructureRedirectMask,
                               &event);
                } else if (event.type == KeyPress) {
                    const KeySym keysym =
                        XkbKeycodeToKeysym(map, KeyCode(event.xkey.keycode), 0, (event.xkey.state & ShiftMask) ? 1 : 0);
                    QString &into = reads[event.xkey.window];
                    if (keysym == XK_Return) {
                        reading.lines[event.xkey.window] << into;
                        into.clear();
                        ++returns;
                    } else if (!IsModifierKey(keysym)) {
                        const uint character = keysym < 0x100 ? uint(keysym)
                                               : (keysym & 0xFF000000) == kUnicodeKeysym
                                                   ? uint(keysym & 0xFFFFFF)
                                                   : uint(QChar::ReplacementCharacter);
                        into += QString::fromUcs4(&character, 1);
                    }
                }
            }
            XFlush(m_x);
        }
        reading.answers = QString::fromUtf8(answers).split('\n', Qt::SkipEmptyParts);
        return reading;
    }

    // The top-level windows from the bottom of the stack up.
    QVector<Window> stack() const
    {
        Window root = 0;
        Window parent = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        QVector<Window> windows;
        if (XQueryTree(m_x, DefaultRootWindow(m_x), &root, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count; ++i)
                windows << children[i];
            XFree(children);
        }
        return windows;
    }

private:
    QString start()
    {
        if (!m_server.isRunning())
            return m_server.failure();
        m_x = XOpenDisplay(m_server.display().toLatin1().constData());
        if (!m_x)
            return QStringLiteral("cannot open %1").arg(m_server.display());
        m_keysPath = m_root.file(QStringLiteral("/scanner-keys.sock"));
        m_program.setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_server.display());
        m_program.setProcessEnvironment(env);
        m_program.start(QStringLiteral(SCANNER_SIM_PROGRAM),
                        {QStringLiteral("--link"), m_root.file(QStringLiteral("/scanner")), QStringLiteral("--control"),
                         m_root.file(QStringLiteral("/scanner.sock")), QStringLiteral("--keys"), m_keysPath});
        if (!m_program.waitForStarted(kWaitMs))
            return QStringLiteral("scanner-sim did not start");
        const QDeadlineTimer deadline(kWaitMs);
        while (!QFile::exists(m_keysPath) && !deadline.hasExpired())
            QTest::qWait(20);
        return QFile::exists(m_keysPath) ? QString() : QStringLiteral("scanner-sim made no key socket");
    }

    readertest::TestRoot m_root;
    readertest::XvfbServer m_server;
    Display *m_x = nullptr;
    QProcess m_program;
    QString m_keysPath;
    QString m_failure;
};

// The keyboard-like scanner on an X display: a line typed into its socket arrives at the window named like
// the reader's as key presses, shifted where the character needs it, on a borrowed key where the keyboard map
// has none, and ended by Return.
void ScannerSimTest::keyLinesAreTypedIntoTheReadersWindow()
{
    KeysDesk desk;
    if (desk.missing())
        QSKIP(qPrintable(desk.failure()));
    QVERIFY2(desk.started(), qPrintable(desk.failure()));
    const Window window = desk.window(true);

    const QString code = QString::fromUtf8("S-0042/b\u00e9");
    QCOMPARE(desk.ask(code.toUtf8()), QByteArray("ok\n"));
    QCOMPARE(desk.typedUntilReturn(), (QMap<Window, QString>{{window, code + QLatin1Char('\r')}}));

    desk.program().terminate();
    QVERIFY(desk.program().waitForFinished(kWaitMs));
    QCOMPARE(desk.program().exitCode(), 0);
}

// A line whose bytes are no UTF-8 text is refused on both sockets, naming each byte that forms no character, and
// nothing of it is typed or sent: the typing scanner would type U+FFFD in their place. The next line types whole.
void ScannerSimTest::linesThatAreNoUtf8TextAreRefused_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("named");
    QTest::newRow("a byte no character starts with") << QByteArray("S-\xff") + "04" << QByteArray("0xFF");
    QTest::newRow("a character cut short, a byte alone")
        << QByteArray("S-\xe6\xa0-\x81\x7f") + "1" << QByteArray("0xE6 0xA0 0x81");
    QTest::newRow("a character in too many bytes, a surrogate, beside a whole one")
        << QByteArray("\xc0\xafS-\xed\xa0\x80\xe6\xa0\xb7") << QByteArray("0xC0 0xAF 0xED 0xA0 0x80");
}

void ScannerSimTest::linesThatAreNoUtf8TextAreRefused()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, named);
    KeysDesk desk;
    if (desk.missing())
        QSKIP(qPrintable(desk.failure()));
    QVERIFY2(desk.started(), qPrintable(desk.failure()));
    const Window window = desk.window(true);

    const QByteArray refusal = "error: bytes that form no UTF-8 character: " + named + '\n';
    QCOMPARE(desk.ask(line), refusal);
    QCOMPARE(desk.askSerial(line), refusal);
    QCOMPARE(desk.ask("S-0042"), QByteArray("ok\n"));
    QCOMPARE(desk.typedUntilReturn(), (QMap<Window, QString>{{window, QStringLiteral("S-0042\r")}}));
}

// Characters the keyboard map lacks, more of them in one run than it has empty keys, written in one go: each line
// types as it is, a key lent again to another character only once the reader has read the keys before (the first
// line's characters come again at the end, on keys lent to others since), also when it reads them late. Where that
// cannot be told (a window that answers no ping), or a line needs more such keys at once than there are, the line
// is refused with why and types nothing.
void ScannerSimTest::keysTheMapLacksAreLentAgain_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("answersPing");
    QTest::addColumn<int>("pauseMs");     // how late the reader reads what has come
    QTest::addColumn<QString>("refusal"); // empty: every line types

    // Cyrillic capitals and small letters, none on a US keyboard map: 64 of them, more than it leaves keys empty.
    QVector<uint> letters;
    for (uint character = 0x0410; character <= 0x044F; ++character)
        letters << character;
    QStringList lines;
    for (int i = 0; i + 1 < letters.size(); i += 2)
        lines << QStringLiteral("ID-") + QString::fromUcs4(&letters[i], 2) + QString::number(i);
    lines << lines.first();
    QTest::newRow("a reader that reads at once") << lines << true << 0 << QString();
    QTest::newRow("a reader that reads late") << lines << true << 20 << QString();
    QTest::newRow("a window that answers no ping") << lines << false << 0 << QStringLiteral("answers no ping");
    QTest::newRow("a line that needs more keys at once than there are")
        << QStringList{QString::fromUcs4(letters.constData(), letters.size()), lines.at(1)} << true << 0
        << QStringLiteral("the line needs more keys than the");
}

void ScannerSimTest::keysTheMapLacksAreLentAgain()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, answersPing);
    QFETCH(int, pauseMs);
    QFETCH(QString, refusal);
    KeysDesk desk;
    if (desk.missing())
        QSKIP(qPrintable(desk.failure()));
    QVERIFY2(desk.started(), qPrintable(desk.failure()));
    const Window window = desk.window(true, true, answersPing);

    const KeysDesk::Reading reading = desk.typeWhileReading(lines, pauseMs);
    QCOMPARE(reading.answers.size(), lines.size());
    QStringList typed;
    int refused = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (reading.answers.at(i) == QLatin1String("ok")) {
            typed << lines.at(i);
            continue;
        }
        QVERIFY2(!refusal.isEmpty() && reading.answers.at(i).startsWith(QLatin1String("error: no key left for ")) &&
                     reading.answers.at(i).contains(refusal),
                 qPrintable(reading.answers.at(i)));
        ++refused;
    }
    QCOMPARE(refused > 0, !refusal.isEmpty());
    QCOMPARE(reading.lines.keys(), QList<Window>{window});
    QCOMPARE(reading.lines.value(window), typed);
}

// The keys go where the reader takes them, and nothing is raised: into its window that has the focus, or, with
// the focus elsewhere (here the pointer's, as on a display without a window manager), into its window in front,
// which then has the focus.
void ScannerSimTest::keysGoToTheReadersWindowInFront_data()
{
    QTest::addColumn<bool>("focusOnLower");
    QTest::newRow("focus elsewhere: the window in front") << false;
    QTest::newRow("focus on a reader's window under another") << true;
}

void ScannerSimTest::keysGoToTheReadersWindowInFront()
{
    QFETCH(bool, focusOnLower);
    KeysDesk desk;
    if (desk.missing())
        QSKIP(qPrintable(desk.failure()));
    QVERIFY2(desk.started(), qPrintable(desk.failure()));
    const Window lower = desk.window(true);
    const Window front = desk.window(true);
    const Window other = desk.window(false); // another program's, over both
    XSetInputFocus(desk.x(), focusOnLower ? lower : PointerRoot, RevertToPointerRoot, CurrentTime);
    XSync(desk.x(), False);
    const QVector<Window> stack = desk.stack();

    QCOMPARE(desk.ask("K-7"), QByteArray("ok\n"));
    const Window typedInto = focusOnLower ? lower : front;
    QCOMPARE(desk.typedUntilReturn(), (QMap<Window, QString>{{typedInto, QStringLiteral("K-7\r")}}));
    QCOMPARE(desk.stack(), stack);
    QCOMPARE(desk.stack().last(), other);
    Window focus = None;
    int revert = 0;
    XGetInputFocus(desk.x(), &focus, &revert);
    QCOMPARE(focus, typedInto);
}

// A line whose keys cannot land is answered with why, and the scanner goes on serving: no window of the
// reader shown, windows that vanish while it searches (X errors end a program that has no handler of its
// own), and, once the reader's window is back, the next line lands.
void ScannerSimTest::linesThatCannotLandAreAnsweredWithWhy()
{
    KeysDesk desk;
    if (desk.missing())
        QSKIP(qPrintable(desk.failure()));
    QVERIFY2(desk.started(), qPrintable(desk.failure()));
    const Window hidden = desk.window(true, false);
    QCOMPARE(desk.ask("H-1"), QByteArray("error: no window of lumoreader is shown on the display\n"));

    // Windows named like the reader's come and go all the while, from a connection of their own.
    std::atomic<bool> churning{true};
    const QByteArray display = desk.display().toLatin1();
    std::thread churn([&churning, display] {
        Display *x = XOpenDisplay(display.constData());
        if (!x)
            return;
        char name[] = "lumoreader";
        XClassHint hint{name, name};
        while (churning) {
            QVector<Window> batch;
            for (int i = 0; i < 40; ++i) {
                const Window w = XCreateSimpleWindow(x, DefaultRootWindow(x), i, i, 20, 20, 0, 0, 0);
                XSetClassHint(x, w, &hint);
                XMapWindow(x, w);
                batch << w;
            }
            XSync(x, False);
            for (const Window w : batch)
                XDestroyWindow(x, w);
            XSync(x, False);
        }
        XCloseDisplay(x);
    });
    const QRegularExpression answer(QStringLiteral("^(ok|error: .+)\n$"));
    QStringList answers;
    for (int i = 0; i < 20 && desk.program().state() == QProcess::Running; ++i)
        answers << QString::fromUtf8(desk.ask("V-" + QByteArray::number(i)));
    churning = false;
    churn.join();
    QCOMPARE(desk.program().state(), QProcess::Running);
    QCOMPARE(answers.size(), 20);
    for (const QString &line : qAsConst(answers))
        QVERIFY2(answer.match(line).hasMatch(), qPrintable(line));
    qInfo() << "while windows vanished:" << answers.filter(QStringLiteral("error: ")).size() << "of 20 refused";

    // Keys of the lines typed meanwhile went to windows that are gone; the next lands in the reader's.
    XSync(desk.x(), True);
    XMapWindow(desk.x(), hidden);
    XSync(desk.x(), False);
    QCOMPARE(desk.ask("H-2"), QByteArray("ok\n"));
    QCOMPARE(desk.typedUntilReturn(), (QMap<Window, QString>{{hidden, QStringLiteral("H-2\r")}}));
}

// The reader's windows come and go while a line is typed, each taking the focus from the one before, as its
// boxes do when it answers one scan after another; they are opened from the reader's connection while the
// scanner looks where the focus is. The focus never left the reader: the line is ok.
void ScannerSimTest::windowsTheReaderOpensMeanwhileMayTakeTheFocus_data()
{
    QTest::addColumn<bool>("destroyed");
    QTest::newRow("the box before hidden") << false;
    QTest::newRow("the box before destroyed") << true;
}

void ScannerSimTest::windowsTheReaderOpensMeanwhileMayTakeTheFocus()
{
    QFETCH(bool, destroyed);
    KeysDesk desk;
    if (desk.missing())
        QSKIP(qPrintable(desk.failure()));
    QVERIFY2(desk.started(), qPrintable(desk.failure()));
    const Window prompt = desk.window(true);
    XSetInputFocus(desk.x(), prompt, RevertToParent, CurrentTime);
    // A long stack under it, each window one more question for the scanner.
    for (int i = 0; i < 400; ++i)
        XLowerWindow(desk.x(), XCreateSimpleWindow(desk.x(), DefaultRootWindow(desk.x()), 0, 0, 20, 20, 0, 0, 0));
    XSync(desk.x(), False);

    std::atomic<bool> answering{true};
    std::atomic<int> opened{0};
    const QByteArray display = desk.display().toLatin1();
    std::thread reader([&answering, &opened, display, destroyed] {
        Display *x = XOpenDisplay(display.constData());
        if (!x)
            return;
        char name[] = "lumoreader";
        XClassHint hint{name, name};
        Window shown = None;
        while (answering) {
            const Window box = XCreateSimpleWindow(x, DefaultRootWindow(x), 100, 100, 200, 100, 0, 0, 0);
            XSetClassHint(x, box, &hint);
            XMapWindow(x, box);
            XSetInputFocus(x, box, RevertToParent, CurrentTime);
            // Gone only once the next has the focus, which so never falls back to the root.
            if (shown != None && destroyed)
                XDestroyWindow(x, shown);
            else if (shown != None)
                XUnmapWindow(x, shown);
            XSync(x, False);
            shown = box;
            ++opened;
        }
        XCloseDisplay(x);
    });
    const auto stop = qScopeGuard([&] {
        answering = false;
        reader.join();
    });
    QTRY_VERIFY_WITH_TIMEOUT(opened > 0, kWaitMs);

    // A line typed before the reader's thread opened another window (a loaded machine may hold that thread up) does
    // not tell; it is typed again, a bounded number of times.
    constexpr int kRounds = 10;
    for (const QByteArray &line : {QByteArray("K-1"), QByteArray("K-2")}) {
        bool told = false;
        for (int round = 0; round < kRounds && !told; ++round) {
            const int before = opened;
            QCOMPARE(desk.ask(line), QByteArray("ok\n"));
            told = opened > before;
        }
        QVERIFY2(told, qPrintable(QStringLiteral("no window opened while %1 was typed, in %2 rounds")
                                      .arg(QString::fromLatin1(line))
                                      .arg(kRounds)));
    }
}

READER_CORE_TEST_MAIN(ScannerSimTest)
#include "tst_scannersim.moc"
