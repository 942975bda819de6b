#pragma once

#include <QString>
#include <QTemporaryDir>

class QObject;

#include <memory>

// Every test process runs in a private temporary root: READER_ROOT (device paths), XDG_CONFIG_HOME and
// HOME (settings), and the working directory (log.txt, project.db) all point inside it, so no test touches
// the real home, "/" or the real settings. the test mains below and in guitest.h and widgettest.h set this up before
// the application object exists; TestRoot gives a test a fresh root of its own on top.
namespace readertest {

// Called by the test mains before the application object: creates the process root and moves into it.
void enterProcessRoot();

// The organisation and application names the program sets at start-up, so every settings helper opens
// the same settings file as in the program.
void useProgramSettingsNames();

// Runs the test object as QTest::qExec does, with QtTest's message handler kept to the thread that runs the
// tests: its logger keeps per-test state unguarded, and a worker's message at the end of a data row has crashed
// it. Messages of other threads are written to standard error, one whole line at a time (CTest shows them with
// the test's output; a file in the test root would go with the root). A LogCapture still sees every thread.
int runTests(QObject *testObject, int argc, char *argv[]);

// The process root made by enterProcessRoot().
QString processRoot();

// Folder of checked-in test data (tests/ in the source tree).
QString sourceDataPath(const QString &relative);

// A fresh root for one test: switches the device root, settings and working directory to a new temporary
// folder and restores the previous ones when destroyed.
class TestRoot
{
public:
    TestRoot();
    ~TestRoot();
    TestRoot(const TestRoot &) = delete;
    TestRoot &operator=(const TestRoot &) = delete;

    QString path() const;
    // "<root>/home/root/x" for "/home/root/x"; relative names resolve in the root's working folder.
    QString file(const QString &path) const;

private:
    QTemporaryDir m_dir;
    QString m_previousRoot;
    QString m_previousCwd;
};

} // namespace readertest

#include <QCoreApplication>
#include <QTest>

// The private root for a test that needs no widgets and no fonts (a QCoreApplication). Tests of widgets use
// READER_TEST_MAIN (widgettest.h), tests that draw text READER_GUI_TEST_MAIN (guitest.h).
#define READER_CORE_TEST_MAIN(TestObject)                                                                              \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        readertest::enterProcessRoot();                                                                                \
        QCoreApplication app(argc, argv);                                                                              \
        readertest::useProgramSettingsNames();                                                                         \
        TestObject tc;                                                                                                 \
        return readertest::runTests(&tc, argc, argv);                                                                  \
    }
