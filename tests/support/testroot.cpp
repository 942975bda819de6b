#include "testroot.h"

#include "platform/rootpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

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

} // namespace

int runTests(QObject *testObject, int argc, char *argv[])
{
    // qInit installs QtTest's handler, and qCleanup puts back the one from before it.
    QTest::qInit(testObject, argc, argv);
    g_testThread.store(std::this_thread::get_id());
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
