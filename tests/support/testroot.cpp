#include "testroot.h"

#include "platform/crashstacks.h"
#include "platform/rootpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaMethod>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace readertest {
namespace {

std::unique_ptr<QTemporaryDir> &processDir()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

void pointProcessAt(const QString &root)
{
    QDir().mkpath(root + "/home/root/.config");
    qputenv("READER_ROOT", root.toLocal8Bit());
    qputenv("HOME", (root + "/home/root").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (root + "/home/root/.config").toLocal8Bit());
    // QSettings caches the user folder on first use; point it at the new root explicitly.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root + "/home/root/.config");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root + "/home/root/.config");
    platform::setRootPath(root);
    QDir::setCurrent(root + "/home/root");
}

// QtTest's handler, and the thread whose messages it gets; set before any other handler can run.
QtMessageHandler g_qtTestHandler = nullptr;
std::atomic<std::thread::id> g_testThread;

void keepOtherThreadsFromQtTest(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (std::this_thread::get_id() == g_testThread.load()) {
        g_qtTestHandler(type, context, message);
        return;
    }
    static QBasicMutex mutex;
    const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit();
    QMutexLocker lock(&mutex);
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
}

// The test functions of `testObject`, as Qt Test finds them, in their order.
QList<QByteArray> testFunctions(const QObject *testObject)
{
    static const QList<QByteArray> special{"initTestCase", "cleanupTestCase", "init", "cleanup"};
    QList<QByteArray> functions;
    const QMetaObject *meta = testObject->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Private ||
            method.returnType() != QMetaType::Void || method.parameterCount() != 0)
            continue;
        const QByteArray name = method.name();
        if (!special.contains(name) && !name.endsWith("_data"))
            functions << name;
    }
    return functions;
}

// The program's arguments for this run: with READER_TEST_FUNCTIONS set to "<k>/<n>" (the CTest entries
// <name>_<k>of<n> of reader_add_test's PARTS) and no function named, the n-th of the test functions from the k-th on,
// so that the entries together run each function once; the arguments as given otherwise. False when the part holds
// no function, which Qt Test would take as all of them.
bool partArguments(const QObject *testObject, int argc, char *argv[], std::vector<QByteArray> *arguments)
{
    for (int i = 0; i < argc; ++i)
        arguments->emplace_back(argv[i]);
    const QList<QByteArray> part = qgetenv("READER_TEST_FUNCTIONS").split('/');
    if (part.size() != 2 || argc > 1)
        return true;
    const int k = part[0].toInt();
    const int n = part[1].toInt();
    const QList<QByteArray> functions = testFunctions(testObject);
    for (int i = k - 1; k >= 1 && k <= n && i < functions.size(); i += n)
        arguments->push_back(functions[i]);
    if (int(arguments->size()) > argc)
        return true;
    std::fprintf(stderr, "READER_TEST_FUNCTIONS=%s: no test function in this part (%d in all)\n",
                 qgetenv("READER_TEST_FUNCTIONS").constData(), int(functions.size()));
    return false;
}

// The test class, for a crash's report.
std::atomic<const char *> g_testClass{nullptr};

// Names the test function and row that ran when the program died of a fatal signal: Qt Test, which would name
// them, leaves those signals to the handler that prints the stacks (platform/crashstacks.h). Inside that handler:
// it only reads Qt Test's own names of them.
void noteRunningTest(int fd)
{
    const char *function = QTest::currentTestFunction();
    const char *row = QTest::currentDataTag();
    platform::writeCrashText(fd, "Qt Test was running ");
    platform::writeCrashText(fd, g_testClass.load() ? g_testClass.load() : "");
    platform::writeCrashText(fd, "::");
    platform::writeCrashText(fd, function ? function : "(no test function)");
    platform::writeCrashText(fd, "(");
    platform::writeCrashText(fd, row ? row : "");
    platform::writeCrashText(fd, ")\n");
}

} // namespace

int runTests(QObject *testObject, int argc, char *argv[])
{
    std::vector<QByteArray> arguments;
    if (!partArguments(testObject, argc, argv, &arguments))
        return 1;
    std::vector<char *> pointers;
    for (QByteArray &argument : arguments)
        pointers.push_back(argument.data());
    // qInit installs QtTest's handler, and qCleanup puts back the one from before it.
    QTest::qInit(testObject, int(pointers.size()), pointers.data());
    g_testThread.store(std::this_thread::get_id());
    g_testClass.store(testObject->metaObject()->className());
    platform::setCrashNote(noteRunningTest);
    g_qtTestHandler = qInstallMessageHandler(keepOtherThreadsFromQtTest);
    const int failures = QTest::qRun();
    QTest::qCleanup();
    return failures;
}

void enterProcessRoot()
{
    processDir() = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/reader-test-XXXXXX");
    if (!processDir()->isValid()) {
        std::fprintf(stderr, "cannot create a temporary test root\n");
        std::exit(2);
    }
    pointProcessAt(processDir()->path());
    const QString runtime = processDir()->path() + "/tmp/runtime";
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    platform::prepareDesktopRoot();
}

void useProgramSettingsNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral("dovek"));
    QCoreApplication::setApplicationName(QStringLiteral("lumoreader"));
}

QString processRoot()
{
    return processDir() ? processDir()->path() : QString();
}

QString sourceDataPath(const QString &relative)
{
    return QString::fromLocal8Bit(qgetenv("READER_TEST_SOURCE_DIR")) + QLatin1Char('/') + relative;
}

TestRoot::TestRoot()
    : m_dir(QDir::tempPath() + "/reader-test-XXXXXX"), m_previousRoot(platform::rootPath()),
      m_previousCwd(QDir::currentPath())
{
    pointProcessAt(m_dir.path());
    platform::prepareDesktopRoot();
}

TestRoot::~TestRoot()
{
    pointProcessAt(m_previousRoot);
    QDir::setCurrent(m_previousCwd);
}

QString TestRoot::path() const
{
    return m_dir.path();
}

QString TestRoot::file(const QString &path) const
{
    if (path.startsWith(QLatin1Char('/')))
        return m_dir.path() + path;
    return m_dir.path() + "/home/root/" + path;
}

} // namespace readertest
