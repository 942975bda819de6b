// printer-sim: the receipt printer of a desktop run. Takes what the reader prints on a pseudo-terminal that
// the serial port map gives as the printer port (port 5) and keeps each receipt in a folder.
//
//   printer-sim --link <root>/tmp/printer --receipts <root>/receipts
//
// --link makes <path> a symbolic link to the pseudo-terminal. Each receipt is saved as receipt-NNNN.bin (the
// bytes as they came), receipt-NNNN.txt (the text, top line first) and, with a bit image, receipt-NNNN.png.
// Ends on SIGINT or SIGTERM.

#include "printersession.h"
#include "stopsignals.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    const sigset_t stopSignals = blockStopSignals();

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated receipt printer on a pseudo-terminal"));
    parser.addHelpOption();
    const QCommandLineOption linkOption(QStringLiteral("link"), QStringLiteral("Symbolic link to the pty."),
                                        QStringLiteral("path"));
    const QCommandLineOption receiptsOption(QStringLiteral("receipts"), QStringLiteral("Folder of the receipts."),
                                            QStringLiteral("folder"));
    parser.addOptions({linkOption, receiptsOption});
    parser.process(app);
    if (!parser.isSet(linkOption) || !parser.isSet(receiptsOption)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.helpText()));
        return 2;
    }

    PrinterSession printer(parser.value(receiptsOption));
    if (!printer.isValid() || !printer.linkAs(parser.value(linkOption))) {
        std::fprintf(stderr, "printer-sim: cannot serve at %s\n", qPrintable(parser.value(linkOption)));
        return 1;
    }
    std::fprintf(stderr, "printer-sim: printer on %s (%s), receipts in %s\n", qPrintable(parser.value(linkOption)),
                 qPrintable(printer.slavePath()), qPrintable(printer.folder()));

    waitForStopSignal(stopSignals);
    return 0;
}
