// scanner-sim: the serial barcode scanner of a desktop run. Each line typed into its control socket is
// "scanned": sent on a pseudo-terminal that the serial port map gives as the scanner port (port 2), in GBK and
// ended by a carriage return as the scanner sends it, and answered "ok" (or "error: <why>"). With --keys it is
// also the scanner that types like a keyboard: each line typed into that socket becomes key presses and Return
// in the reader's window on the X display (keytyper.h), answered the same way. With --raw, the bytes written to that
// socket go to the scanner port as they come, unchanged and unanswered: the noise of a scanner gone wrong, control
// bytes and bare line ends included.
//
//   scanner-sim --link <root>/tmp/scanner --control <root>/tmp/scanner.sock [--keys <root>/tmp/scanner-keys.sock]
//               [--raw <root>/tmp/scanner-raw.sock]
//
// For example `echo S-0001 | socat - UNIX-CONNECT:<root>/tmp/scanner.sock`. Ends on SIGINT or SIGTERM.

#include "keytyper.h"
#include "peerio/linesocket.h"
#include "peerio/ptyend.h"
#include "stopsignals.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTextCodec>

#include <cstdio>

namespace {

// How long a scan may wait for the reader's port to take it.
constexpr int kScanDeadlineMs = 2000;
// How long a piece of noise may wait: a reader busy with a long burst reads its port late.
constexpr int kRawDeadlineMs = 10000;

// The characters of `text` that GBK lacks, each as its code point ("U+00C4 Ä").
QString charactersGbkLacks(QTextCodec *gbk, const QString &text)
{
    QStringList lacking;
    for (const uint character : text.toUcs4()) {
        const QString one = QString::fromUcs4(&character, 1);
        QTextCodec::ConverterState state;
        gbk->fromUnicode(one.constData(), one.size(), &state);
        if (state.invalidChars > 0)
            lacking << QStringLiteral("U+%1 %2").arg(QString::number(character, 16).toUpper().rightJustified(4, '0'),
                                                     one);
    }
    return lacking.join(QStringLiteral(", "));
}

} // namespace

int main(int argc, char *argv[])
{
    const sigset_t stopSignals = blockStopSignals();

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated serial barcode scanner on a pseudo-terminal"));
    parser.addHelpOption();
    const QCommandLineOption linkOption(QStringLiteral("link"), QStringLiteral("Symbolic link to the pty."),
                                        QStringLiteral("path"));
    const QCommandLineOption controlOption(QStringLiteral("control"), QStringLiteral("Socket whose lines are scanned."),
                                           QStringLiteral("path"));
    const QCommandLineOption keysOption(QStringLiteral("keys"),
                                        QStringLiteral("Socket whose lines are typed into the reader's window."),
                                        QStringLiteral("path"));
    const QCommandLineOption rawOption(QStringLiteral("raw"),
                                       QStringLiteral("Socket whose bytes go to the scanner port unchanged."),
                                       QStringLiteral("path"));
    parser.addOptions({linkOption, controlOption, keysOption, rawOption});
    parser.process(app);
    if (!parser.isSet(linkOption) || !parser.isSet(controlOption)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.helpText()));
        return 2;
    }

    PtyEnd port;
    if (!port.isValid() || !port.linkAs(parser.value(linkOption))) {
        std::fprintf(stderr, "scanner-sim: cannot serve at %s\n", qPrintable(parser.value(linkOption)));
        return 1;
    }
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    LineSocket control([&port, gbk](const QString &line) {
        const QString code = line.trimmed();
        if (code.isEmpty())
            return QStringLiteral("error: nothing to scan");
        // The scanner sends GBK: a character GBK lacks it cannot send at all, where the codec would send "?".
        const QString lacking = charactersGbkLacks(gbk, code);
        if (!lacking.isEmpty())
            return QStringLiteral("error: the scanner sends GBK, which has no %1").arg(lacking);
        if (!port.writeAll(gbk->fromUnicode(code) + '\r', kScanDeadlineMs))
            return QStringLiteral("error: the scanner port does not take it");
        return QStringLiteral("ok");
    });
    QString error;
    if (!control.listen(parser.value(controlOption), &error)) {
        std::fprintf(stderr, "scanner-sim: no control socket at %s: %s\n", qPrintable(parser.value(controlOption)),
                     qPrintable(error));
        return 1;
    }
    KeyTyper typer("lumoreader");
    LineSocket keys([&typer](const QString &line) {
        const QString code = line.trimmed();
        if (code.isEmpty())
            return QStringLiteral("error: nothing to scan");
        const QString why = typer.typeLine(code);
        return why.isEmpty() ? QStringLiteral("ok") : QStringLiteral("error: ") + why;
    });
    if (parser.isSet(keysOption) && !keys.listen(parser.value(keysOption), &error)) {
        std::fprintf(stderr, "scanner-sim: no key socket at %s: %s\n", qPrintable(parser.value(keysOption)),
                     qPrintable(error));
        return 1;
    }
    LineSocket raw(LineSocket::PassBytes{}, [&port](const QByteArray &bytes) {
        if (!port.writeAll(bytes, kRawDeadlineMs))
            std::fprintf(stderr, "scanner-sim: the scanner port did not take %d bytes of noise\n", int(bytes.size()));
    });
    if (parser.isSet(rawOption) && !raw.listen(parser.value(rawOption), &error)) {
        std::fprintf(stderr, "scanner-sim: no noise socket at %s: %s\n", qPrintable(parser.value(rawOption)),
                     qPrintable(error));
        return 1;
    }
    std::fprintf(stderr, "scanner-sim: scanner on %s (%s), scans from %s\n", qPrintable(parser.value(linkOption)),
                 qPrintable(port.slavePath()), qPrintable(parser.value(controlOption)));

    waitForStopSignal(stopSignals);
    return 0;
}
