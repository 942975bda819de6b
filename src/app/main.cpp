#include "commandline.h"

#include "platform/rootpath.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    if (answerCommandLineQuery(argc, argv, stdout))
        return 0;

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("dovek"));
    QCoreApplication::setApplicationName(QStringLiteral("lumoreader"));
    platform::prepareDesktopRoot();

    // Start-up proper (settings, log handler, language, main window and its restart loop) builds on
    // the subsystems below it and grows here as they land.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("lumoreader"));
    window.resize(800, 600);
    window.show();
    app.exec();
    return 0;
}
