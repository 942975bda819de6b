/*
 * Runs SQL in steps: prepare, bind, execute, where the first failing step ends the run, goes to
 * the log function and comes back as false. The single-value and count selects build on that
 * runner. The transaction class ties begin, commit and rollback to an object's lifetime, and the
 * curve functions turn readings into blobs and back.
 */
#include "database/sqlstatement.h"

#include "core/littleendian.h"
#include "database/sqloperation.h"

#include <QSqlError>

#include <algorithm>

// QtInfoMsg leaves debug output off by default, so failures at FailureLevel::Debug appear only
// when a logging rule enables them.
Q_LOGGING_CATEGORY(lcDatabase, "reader.database", QtInfoMsg)

namespace sqlstatement {

void logStatementFailure(const QString &statement, const QSqlError &error, const FailureLog &log)
{
    if (log.level == FailureLevel::Silent)
        return;
    // One arg() call fills all three places in a single pass, so a "%1" inside the statement or
    // error text is not replaced.
    const QString line =
        QStringLiteral("%1 %2 | %3")
            .arg(QString::fromUtf8(log.label), SqlOperation::redactedStatement(statement), error.text());
    if (log.level == FailureLevel::Warning)
        qCWarning(lcDatabase).noquote() << line;
    else
        qCDebug(lcDatabase).noquote() << line;
}

bool prepareStatement(QSqlQuery &query, const QString &statement, const FailureLog &log)
{
    // Must come before prepare(); rows can then only be read forwards.
    query.setForwardOnly(true);
    if (query.prepare(statement))
        return true;
    logStatementFailure(statement, query.lastError(), log);
    return false;
}

bool execPrepared(QSqlQuery &query, const QVariantList &values, const FailureLog &log)
{
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (query.exec())
        return true;
    logStatementFailure(query.lastQuery(), query.lastError(), log);
    return false;
}

bool runStatement(QSqlQuery &query, const QString &statement, const QVariantList &values, const FailureLog &log)
{
    return prepareStatement(query, statement, log) && execPrepared(query, values, log);
}

bool selectSingleValue(const QString &statement, const QVariantList &values, QVariant &value, MissingRow missing,
                       const FailureLog &log)
{
    QSqlQuery query(SqlOperation::database());
    if (!runStatement(query, statement, values, log))
        return false;
    if (!query.next())
        return missing == MissingRow::KeepsValue;
    value = query.value(0);
    return true;
}

bool selectCount(const QString &statement, const QVariantList &values, int &count, const FailureLog &log)
{
    QVariant result;
    if (!selectSingleValue(statement, values, result, MissingRow::Fails, log))
        return false;
    count = result.toInt();
    return true;
}

SqlTransaction::SqlTransaction() : m_open(SqlOperation::sqlQueryExec(QStringLiteral("begin immediate"))) {}

SqlTransaction::~SqlTransaction()
{
    // m_open is false after a failed begin or any commit() call, so no rollback is sent then.
    if (m_open)
        SqlOperation::sqlQueryExec(QStringLiteral("rollback"));
}

bool SqlTransaction::commit()
{
    if (!m_open)
        return false;
    // Cleared before the commit runs, so the destructor cannot roll back a second time.
    m_open = false;
    if (SqlOperation::sqlQueryExec(QStringLiteral("commit")))
        return true;
    SqlOperation::sqlQueryExec(QStringLiteral("rollback")); // a failed commit can leave the transaction open
    return false;
}

QByteArray curveToBlob(const int32_t *points)
{
    QByteArray blob;
    blob.reserve(kCurveBlobSize);
    for (int i = 0; i < kCurvePoints; ++i)
        appendI32le(blob, points[i]);
    return blob;
}

int curveFromBlob(const QByteArray &blob, int32_t *points, int capacity)
{
    if (!points)
        return 0;
    // The smallest limit wins: a 10-byte blob gives 10 / 4 = 2 readings if capacity allows, and a
    // negative capacity gives 0.
    const int readings = std::max(0, std::min({blob.size() / 4, kCurvePoints, capacity}));
    for (int i = 0; i < readings; ++i)
        points[i] = readI32le(blob, std::size_t(i) * 4);
    return readings;
}

} // namespace sqlstatement
