// board-sim: the simulated measurement board of a desktop run. Listens on a Unix seqpacket socket where the
// reader's CAN link connects (scripts/run starts it beside the reader) and answers as the three boards do.
//
//   board-sim --listen <root>/tmp/can.sock [--scenario NAME] [--positions C,T1,...] [--card N]
//             [--incubation SECONDS] [--develop SECONDS] [--tick MS] [--calibration-card FILE]
//             [--control <root>/tmp/board.sock]
//
// The scenarios are those of the control socket (boardsimcontrol.h), which takes what a person does at the
// board: insert, remove, measure, scenario, card. Ends on SIGINT or SIGTERM.

#include "boardsim.h"
#include "boardsimcontrol.h"
#include "boardsimserver.h"
#include "stopsignals.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

// Fills the positions in the order C, T1 and so on, and sets lines left out to 0: "60,120" gives C
// 60, T1 120 and 0 for the rest. An empty list, too many entries, or a value that is no number or
// lies outside the curve fails. A bad later entry leaves the earlier ones already written, so the
// array is of use only after true.
bool parsePositions(const QString &text, std::array<int32_t, kSimLines> *positions)
{
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > kSimLines)
        return false;
    positions->fill(0);
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const int value = parts[i].trimmed().toInt(&ok);
        if (!ok || value < 0 || value >= kSimCurvePoints)
            return false;
        (*positions)[size_t(i)] = value;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // This comes before anything that starts a thread, because a new thread inherits the signal
    // mask of its creator. A thread started earlier could take SIGINT or SIGTERM itself and end
    // the process without the destructors below.
    const sigset_t stopSignals = blockStopSignals();

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated measurement board for the reader's CAN link"));
    parser.addHelpOption();
    const QCommandLineOption listenOption(QStringLiteral("listen"), QStringLiteral("Socket path to listen on."),
                                          QStringLiteral("path"));
    const QCommandLineOption scenarioOption(
        QStringLiteral("scenario"),
        QStringLiteral("negative, weak, positive, invalid, lowsignal, nocard or level1..level5."),
        QStringLiteral("name"), QStringLiteral("negative"));
    // These positions are the fallback for a measurement: followCommandPositions stays on here, so
    // non-zero positions in the link's action command win over them.
    const QCommandLineOption positionsOption(
        QStringLiteral("positions"), QStringLiteral("Line positions C,T1,... (0..349)."), QStringLiteral("list"));
    const QCommandLineOption cardOption(QStringLiteral("card"), QStringLiteral("Card index reported (0..4)."),
                                        QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption incubationOption(QStringLiteral("incubation"),
                                              QStringLiteral("Incubation countdown after a card is taken in."),
                                              QStringLiteral("seconds"), QStringLiteral("0"));
    const QCommandLineOption developOption(QStringLiteral("develop"),
                                           QStringLiteral("Time a cassette put in needs to develop by itself."),
                                           QStringLiteral("seconds"), QStringLiteral("60"));
    // Incubation and development are counted in ticks, so their seconds are real seconds only at
    // 1000 ms. At 100 ms a develop time of 60 has passed after 6 seconds; at 0 the sessions never
    // tick.
    const QCommandLineOption tickOption(QStringLiteral("tick"), QStringLiteral("Board tick in milliseconds."),
                                        QStringLiteral("ms"), QStringLiteral("1000"));
    const QCommandLineOption calibrationCardOption(QStringLiteral("calibration-card"),
                                                   QStringLiteral("The calibration card in the reader (4096 bytes)."),
                                                   QStringLiteral("file"));
    const QCommandLineOption controlOption(QStringLiteral("control"),
                                           QStringLiteral("Socket path for insert, remove, measure, scenario, card."),
                                           QStringLiteral("path"));
    parser.addOptions({listenOption, scenarioOption, positionsOption, cardOption, incubationOption, developOption,
                       tickOption, calibrationCardOption, controlOption});
    // Ends the process itself on --help and on an unknown option; the values are checked below.
    parser.process(app);

    BoardSimConfig config;
    const auto scenario = simScenarioFromName(parser.value(scenarioOption));
    bool cardOk = false;
    bool incubationOk = false;
    bool developOk = false;
    bool tickOk = false;
    config.cardIndex = parser.value(cardOption).toInt(&cardOk);
    config.incubationSeconds = parser.value(incubationOption).toInt(&incubationOk);
    config.developSeconds = parser.value(developOption).toInt(&developOk);
    const int tickMs = parser.value(tickOption).toInt(&tickOk);
    // The positions are parsed last, straight into config, and only when the option is given;
    // otherwise the line positions of the default curve stay. A develop time of 0 is accepted and
    // means that a cassette never develops by itself.
    if (!parser.isSet(listenOption) || !scenario || !cardOk || !incubationOk || !developOk ||
        config.developSeconds < 0 || !tickOk || tickMs < 0 ||
        (parser.isSet(positionsOption) &&
         !parsePositions(parser.value(positionsOption), &config.curve.linePositions))) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.helpText()));
        return 2;
    }
    config.curve.scenario = *scenario;

    // The control and the server keep references to the board, so it is declared first and
    // destroyed last. On return the server goes first, which ends its session and removes its
    // socket file, then the control socket.
    BoardSim board(config);
    BoardSimControl control(board);
    if (parser.isSet(calibrationCardOption)) {
        // The control's own card command loads the file, so the size check and error text are the
        // same as on the socket. It needs no listening socket, and running it here means that the
        // first link already finds the card in the reader.
        const QString answer = control.handle(QStringLiteral("card ") + parser.value(calibrationCardOption));
        if (answer != QLatin1String("ok")) {
            std::fprintf(stderr, "board-sim: %s\n", qPrintable(answer));
            return 2;
        }
    }
    QString controlError;
    // The control socket is optional, but one that was asked for and cannot be opened ends the
    // program with 1, as a failed link socket does; 2 stands for bad arguments or an unusable card
    // file.
    if (parser.isSet(controlOption) && !control.listen(parser.value(controlOption), &controlError)) {
        std::fprintf(stderr, "board-sim: no control socket at %s: %s\n", qPrintable(parser.value(controlOption)),
                     qPrintable(controlError));
        return 1;
    }
    BoardSimServer server(board, tickMs);
    QString error;
    if (!server.listen(parser.value(listenOption), &error)) {
        std::fprintf(stderr, "board-sim: cannot listen at %s: %s\n", qPrintable(parser.value(listenOption)),
                     qPrintable(error));
        return 1;
    }
    std::fprintf(stderr, "board-sim: listening at %s (%s)\n", qPrintable(parser.value(listenOption)),
                 qPrintable(simScenarioName(config.curve.scenario)));

    // No Qt event loop runs: the link and the control socket are served by their own threads, and
    // this one only waits, then returns so that the destructors can join them.
    waitForStopSignal(stopSignals);
    return 0;
}
