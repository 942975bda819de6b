/*
 * Answers a command-line query before any QApplication exists; otherwise runs the main window in
 * the restart loop, then shuts the com threads down and reports a requested reboot through the
 * exit status.
 */
#include "commandline.h"
#include "lumoreader.h"
#include "startup.h"

#include <QApplication>
#include <QTranslator>

#include <memory>

int main(int argc, char *argv[])
{
    if (answerCommandLineQuery(argc, argv, stdout))
        return 0;

    QApplication app(argc, argv);
    QTranslator translator;
    prepareProcess(translator);
    quitOnTerminationSignals();
    leaveOnRecordedReboot();

    runRestartLoop([] { return std::make_unique<LUMOReader>(); }, [] { return QApplication::exec(); });

    LUMOReader::shutdownComThreads();
    return rebootRequested() ? kRebootExitStatus : 0;
}
