#include "database/ciphersqldriver.h"

#include "database/ciphervfs.h"

#include <QFileInfo>
#include <QMutex>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlRecord>
#include <QUrl>

#include <openssl/crypto.h>
#include <sqlite3.h>

#include <cstdlib>
#include <mutex>

namespace {

constexpr char kInnerDriverName[] = "QSQLITE";
constexpr char kOpenErrorText[] = "Error opening database";
constexpr char kSharedCacheOption[] = "QSQLITE_ENABLE_SHARED_CACHE";
constexpr char kUriOption[] = "QSQLITE_OPEN_URI";
// The page cache keeps SQLite's default size (about 2 MB), as a plain connection has: a page read again costs a
// read and one AES pass (the cipher keeps its page keys), and a cache that held the whole file at its record cap
// cost each thread's connection as much memory as the file.
constexpr char kConnectionSetup[] = "PRAGMA temp_store = MEMORY";
constexpr char kPasswordCheck[] = "SELECT count(*) FROM sqlite_master";
constexpr char kPageCount[] = "PRAGMA page_count";
constexpr char kNewFilePageSize[] = "PRAGMA page_size = 4096";

// A password reaches the VFS only while SQLite opens the file; one opening at a time keeps offers apart.
QMutex g_openMutex;

bool isInMemory(const QString &db)
{
    return db.isEmpty() || db == QLatin1String(":memory:");
}

QSqlError sqliteError(sqlite3 *handle, int code)
{
    return QSqlError(QString::fromLatin1(kOpenErrorText), QString::fromUtf8(sqlite3_errmsg(handle)),
                     QSqlError::ConnectionError, QString::number(code));
}

QSqlError openError(const QString &reason)
{
    return QSqlError(QString::fromLatin1(kOpenErrorText), reason, QSqlError::ConnectionError);
}

sqlite3 *sqliteHandle(const QVariant &handle)
{
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.data());
}

} // namespace

CipherSqlDriver::InnerDatabase::InnerDatabase() : QSqlDatabase(QString::fromLatin1(kInnerDriverName)) {}

bool CipherSqlDriver::registerDriver()
{
    static std::once_flag once;
    std::call_once(once, [] {
        CipherVfs::registerVfs();
        QSqlDatabase::registerSqlDriver(QString::fromLatin1(kDriverName), new QSqlDriverCreator<CipherSqlDriver>);
    });
    return CipherVfs::registerVfs() && QSqlDatabase::isDriverAvailable(QString::fromLatin1(kInnerDriverName));
}

CipherSqlDriver::CipherSqlDriver(QObject *parent) : QSqlDriver(parent), m_inner(m_innerDatabase.driver())
{
    connect(
        m_inner,
        QOverload<const QString &, QSqlDriver::NotificationSource, const QVariant &>::of(&QSqlDriver::notification),
        this,
        QOverload<const QString &, QSqlDriver::NotificationSource, const QVariant &>::of(&QSqlDriver::notification));
}

CipherSqlDriver::~CipherSqlDriver()
{
    close();
}

bool CipherSqlDriver::open(const QString &db, const QString &user, const QString &password, const QString &host,
                           int port, const QString &connectOptions)
{
    if (isOpen())
        close();
    if (m_inner->dbmsType() != QSqlDriver::SQLite)
        return fail(openError(QStringLiteral("Qt's SQLite driver is not available")));
    // Shared cache would hand a second connection the first one's pages without checking its password.
    if (connectOptions.contains(QLatin1String(kSharedCacheOption)))
        return fail(openError(QStringLiteral("shared cache is not supported")));

    // The driver builds the URI itself; one from the caller could name another VFS and skip the cipher.
    if (db.startsWith(QLatin1String("file:")))
        return fail(openError(QStringLiteral("URI file names are not supported")));

    if (isInMemory(db)) {
        // Nothing on disk to encipher: Qt's driver as it is.
        if (!m_inner->open(db, user, QString(), host, port, connectOptions))
            return fail(m_inner->lastError());
    } else if (!openThroughCodec(db, password, connectOptions)) {
        return false;
    }

    QSqlError error;
    if (!prepareConnection(error)) {
        m_inner->close();
        return fail(error);
    }
    setOpen(true);
    setOpenError(false);
    setLastError(QSqlError());
    return true;
}

bool CipherSqlDriver::openThroughCodec(const QString &db, const QString &password, const QString &connectOptions)
{
    if (!CipherVfs::registerVfs())
        return fail(openError(QStringLiteral("the page cipher is not available")));
    const QString fullPath = CipherVfs::fullPathname(QFileInfo(db).absoluteFilePath());
    const QString uri =
        QStringLiteral("file:%1?vfs=%2")
            .arg(QString::fromLatin1(QUrl::toPercentEncoding(fullPath, "/")), QString::fromLatin1(CipherVfs::name()));
    QString options = connectOptions;
    if (!options.isEmpty())
        options += QLatin1Char(';');
    options += QLatin1String(kUriOption);
    // Writers of several threads wait for each other; a store must not fail because another thread is
    // writing a long transaction (Qt's default wait is 5 s).
    if (!connectOptions.contains(QLatin1String("QSQLITE_BUSY_TIMEOUT")))
        options += QLatin1String(";QSQLITE_BUSY_TIMEOUT=30000");

    QByteArray key = password.toUtf8();
    bool opened = false;
    {
        QMutexLocker lock(&g_openMutex);
        CipherVfs::offerKey(fullPath, key);
        opened = m_inner->open(uri, QString(), QString(), QString(), -1, options);
        CipherVfs::withdrawKey(fullPath);
    }
    OPENSSL_cleanse(key.data(), size_t(key.size()));
    return opened || fail(m_inner->lastError());
}

bool CipherSqlDriver::prepareConnection(QSqlError &error)
{
    sqlite3 *handle = sqliteHandle(m_inner->handle());
    if (!handle) {
        error = openError(QStringLiteral("no SQLite handle"));
        return false;
    }
    // Temporary tables, sub-journals and sorts stay in memory, so no page ever reaches disk unenciphered.
    int rc = sqlite3_exec(handle, kConnectionSetup, nullptr, nullptr, nullptr);
    // Reading the schema reads page 1, which is where a wrong password shows.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(handle, kPasswordCheck, nullptr, nullptr, nullptr);
    int pages = -1;
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(
            handle, kPageCount,
            [](void *out, int, char **values, char **) {
                *static_cast<int *>(out) = values[0] ? atoi(values[0]) : -1;
                return 0;
            },
            &pages, nullptr);
    }
    if (rc == SQLITE_OK && pages == 0)
        rc = sqlite3_exec(handle, kNewFilePageSize, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        error = sqliteError(handle, sqlite3_extended_errcode(handle));
        return false;
    }
    return true;
}

bool CipherSqlDriver::fail(const QSqlError &error)
{
    setLastError(error);
    setOpenError(true);
    setOpen(false);
    return false;
}

bool CipherSqlDriver::forwardResult(bool ok)
{
    setLastError(m_inner->lastError());
    return ok;
}

void CipherSqlDriver::close()
{
    if (m_inner->isOpen())
        m_inner->close();
    setOpen(false);
    setOpenError(false);
}

bool CipherSqlDriver::isOpen() const
{
    return m_inner->isOpen() && QSqlDriver::isOpen();
}

bool CipherSqlDriver::hasFeature(DriverFeature feature) const
{
    return m_inner->hasFeature(feature);
}

QSqlResult *CipherSqlDriver::createResult() const
{
    return m_inner->createResult();
}

bool CipherSqlDriver::beginTransaction()
{
    return forwardResult(m_inner->beginTransaction());
}

bool CipherSqlDriver::commitTransaction()
{
    return forwardResult(m_inner->commitTransaction());
}

bool CipherSqlDriver::rollbackTransaction()
{
    return forwardResult(m_inner->rollbackTransaction());
}

QStringList CipherSqlDriver::tables(QSql::TableType type) const
{
    return m_inner->tables(type);
}

QSqlIndex CipherSqlDriver::primaryIndex(const QString &tableName) const
{
    return m_inner->primaryIndex(tableName);
}

QSqlRecord CipherSqlDriver::record(const QString &tableName) const
{
    return m_inner->record(tableName);
}

QString CipherSqlDriver::formatValue(const QSqlField &field, bool trimStrings) const
{
    return m_inner->formatValue(field, trimStrings);
}

QString CipherSqlDriver::escapeIdentifier(const QString &identifier, IdentifierType type) const
{
    return m_inner->escapeIdentifier(identifier, type);
}

bool CipherSqlDriver::isIdentifierEscaped(const QString &identifier, IdentifierType type) const
{
    return m_inner->isIdentifierEscaped(identifier, type);
}

QString CipherSqlDriver::stripDelimiters(const QString &identifier, IdentifierType type) const
{
    return m_inner->stripDelimiters(identifier, type);
}

QString CipherSqlDriver::sqlStatement(StatementType type, const QString &tableName, const QSqlRecord &rec,
                                      bool preparedStatement) const
{
    return m_inner->sqlStatement(type, tableName, rec, preparedStatement);
}

QVariant CipherSqlDriver::handle() const
{
    return m_inner->handle();
}

bool CipherSqlDriver::subscribeToNotification(const QString &name)
{
    return forwardResult(m_inner->subscribeToNotification(name));
}

bool CipherSqlDriver::unsubscribeFromNotification(const QString &name)
{
    return forwardResult(m_inner->unsubscribeFromNotification(name));
}

QStringList CipherSqlDriver::subscribedToNotifications() const
{
    return m_inner->subscribedToNotifications();
}

bool CipherSqlDriver::cancelQuery()
{
    return m_inner->cancelQuery();
}
