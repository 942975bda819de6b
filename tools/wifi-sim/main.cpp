// wifi-sim: the simulated Wi-Fi module of a desktop run. Serves the module's AT commands on a
// pseudo-terminal; the reader's Wi-Fi port is mapped to it (a "N=<path>" line of the serial port map).
//
//   wifi-sim --link <path> [--ap SSID,RSSI[,PASSWORD[,ECN]]]... [--baud 115200|576000] [--silent]
//            [--error COMMAND]... [--split BYTES] [--ca-file PEM]
//
// --link makes <path> a symbolic link to the pseudo-terminal; --ca-file is the CA its TLS links trust (its
// links reach only this machine). Ends on SIGINT or SIGTERM.

#include "stopsignals.h"
#include "wifisim.h"
#include "wifisimsession.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

// Splits at each comma without any quoting, so neither the SSID nor the password can contain one.
// Fields left out keep the values *ap came with, and *ap may be partly filled even when the result
// is false.
bool parseAccessPoint(const QString &text, WifiSimAccessPoint *ap)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() < 2 || parts.size() > 4 || parts[0].isEmpty())
        return false;
    bool rssiOk = false;
    // Starts true because the ECN may be missing, while the RSSI is required and has to prove
    // itself a number.
    bool ecnOk = true;
    ap->ssid = parts[0].toUtf8();
    ap->rssi = parts[1].toInt(&rssiOk);
    if (parts.size() > 2)
        ap->password = parts[2].toUtf8();
    if (parts.size() > 3)
        ap->ecn = parts[3].toInt(&ecnOk);
    // "Home,-50" passes; "Home,50" and "Home,0" do not, as the signal strength must be below zero.
    return rssiOk && ecnOk && ap->rssi < 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Comes before the application and the session because a new thread inherits the signal mask
    // of the one that starts it. The same set is waited for at the end.
    const sigset_t stopSignals = blockStopSignals();

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated Espressif AT Wi-Fi module on a pseudo-terminal"));
    parser.addHelpOption();
    const QCommandLineOption linkOption(QStringLiteral("link"), QStringLiteral("Symbolic link to the pty."),
                                        QStringLiteral("path"));
    const QCommandLineOption apOption(QStringLiteral("ap"), QStringLiteral("Access point SSID,RSSI[,PASSWORD[,ECN]]."),
                                      QStringLiteral("spec"));
    const QCommandLineOption baudOption(QStringLiteral("baud"), QStringLiteral("Speed the module listens at."),
                                        QStringLiteral("rate"), QStringLiteral("115200"));
    const QCommandLineOption silentOption(QStringLiteral("silent"), QStringLiteral("Answer nothing."));
    const QCommandLineOption errorOption(QStringLiteral("error"),
                                         QStringLiteral("Answer this command (e.g. CWJAP, or *) with ERROR."),
                                         QStringLiteral("command"));
    const QCommandLineOption splitOption(QStringLiteral("split"), QStringLiteral("Write replies in pieces."),
                                         QStringLiteral("bytes"), QStringLiteral("0"));
    const QCommandLineOption caOption(QStringLiteral("ca-file"), QStringLiteral("CA certificate TLS links trust."),
                                      QStringLiteral("pem"));
    parser.addOptions({linkOption, apOption, baudOption, silentOption, errorOption, splitOption, caOption});
    // process() ends the program by itself on --help or an unknown option.
    parser.process(app);

    WifiSimConfig config;
    // Collects the verdict over all options, so the usage text is printed in one place; --link is
    // the only option that must be given.
    bool valid = parser.isSet(linkOption);
    for (const QString &spec : parser.values(apOption)) {
        WifiSimAccessPoint ap;
        // The last byte follows the position on the command line: the first access point ends in
        // 01, the tenth in 0a. It relies on the size before the append below.
        ap.mac = QByteArray("c8:3a:35:00:00:") +
                 QByteArray::number(config.accessPoints.size() + 1, 16).rightJustified(2, '0');
        valid = valid && parseAccessPoint(spec, &ap);
        config.accessPoints.append(ap);
    }
    bool baudOk = false;
    bool splitOk = false;
    config.baud = parser.value(baudOption).toInt(&baudOk);
    config.caFile = parser.value(caOption);
    const int split = parser.value(splitOption).toInt(&splitOk);
    // Leaves with 2 before the file system is touched, so a bad call does not disturb an existing
    // link.
    if (!valid || !baudOk || !splitOk || split < 0) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.helpText()));
        return 2;
    }

    // Declared before the session that is built on it, so it is destroyed after the session. The
    // fault settings are made before the session exists and thus hold from the first byte.
    WifiSim module(config);
    module.setSilent(parser.isSet(silentOption));
    for (const QString &command : parser.values(errorOption))
        module.setAnswersError(command.toLatin1(), true);
    module.setSplitReplies(split);

    WifiSimSession session(module);
    const QString link = parser.value(linkOption);
    // Clears a link left by an earlier run, since QFile::link() does not overwrite an existing
    // name.
    QFile::remove(link);
    if (!session.isValid() || !QFile::link(session.slavePath(), link)) {
        std::fprintf(stderr, "wifi-sim: cannot serve at %s\n", qPrintable(link));
        return 1;
    }
    std::fprintf(stderr, "wifi-sim: module on %s (%s), %d access points at %d baud\n", qPrintable(link),
                 qPrintable(session.slavePath()), int(config.accessPoints.size()), config.baud);

    // The main thread waits here for the rest of the run; app.exec() is not called.
    waitForStopSignal(stopSignals);
    QFile::remove(link);
    return 0;
}
