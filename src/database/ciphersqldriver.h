#pragma once

#include <QSqlDatabase>
#include <QSqlDriver>

// The Qt SQL driver "SQLITECIPHER": Qt's own SQLite driver opening its file through CipherVfs, so that the
// password given to the connection enciphers the file's pages. Everything but opening is the SQLite driver's;
// a query's result belongs to that inner driver. Opening also checks the password (a wrong one fails here, with
// SQLite's "file is not a database", before any statement runs), keeps temporary data in memory and makes new
// files with 4096-byte pages. The password never leaves the opening call except as the derived key inside the
// VFS. Lives in the thread that created its connection, like every Qt SQL driver.
class CipherSqlDriver : public QSqlDriver
{
    Q_OBJECT

public:
    static constexpr const char *kDriverName = "SQLITECIPHER";

    // Makes "SQLITECIPHER" known to QSqlDatabase (and the VFS to SQLite). Call before addDatabase; safe from
    // any thread, any number of times. False when Qt's SQLite driver or the VFS is not available.
    static bool registerDriver();

    explicit CipherSqlDriver(QObject *parent = nullptr);
    ~CipherSqlDriver() override;

    bool open(const QString &db, const QString &user, const QString &password, const QString &host, int port,
              const QString &connectOptions) override;
    void close() override;
    bool isOpen() const override;
    bool hasFeature(DriverFeature feature) const override;
    QSqlResult *createResult() const override;
    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;
    QStringList tables(QSql::TableType type) const override;
    QSqlIndex primaryIndex(const QString &tableName) const override;
    QSqlRecord record(const QString &tableName) const override;
    QString formatValue(const QSqlField &field, bool trimStrings) const override;
    QString escapeIdentifier(const QString &identifier, IdentifierType type) const override;
    bool isIdentifierEscaped(const QString &identifier, IdentifierType type) const override;
    QString stripDelimiters(const QString &identifier, IdentifierType type) const override;
    QString sqlStatement(StatementType type, const QString &tableName, const QSqlRecord &rec,
                         bool preparedStatement) const override;
    QVariant handle() const override;
    bool subscribeToNotification(const QString &name) override;
    bool unsubscribeFromNotification(const QString &name) override;
    QStringList subscribedToNotifications() const override;
    bool cancelQuery() override;

private:
    bool openThroughCodec(const QString &db, const QString &password, const QString &connectOptions);
    bool prepareConnection(QSqlError &error);
    bool fail(const QSqlError &error);
    bool forwardResult(bool ok);

    // A connection-less QSqlDatabase that owns Qt's SQLite driver.
    class InnerDatabase : public QSqlDatabase
    {
    public:
        InnerDatabase();
    };
    InnerDatabase m_innerDatabase;
    QSqlDriver *m_inner;
};
