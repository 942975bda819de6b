#include "testroot.h"

#include "platform/rootpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>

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

} // namespace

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
