#pragma once

// Internal to the database library: the statement runner, transaction guard, curve blob and logging category that
// every SqlOperation file shares. Not part of SqlOperation's interface; nothing outside src/database includes it.

#include "core/testrecord.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstdint>

class QSqlError;

// "reader.database": every line the database layer writes.
Q_DECLARE_LOGGING_CATEGORY(lcDatabase)

namespace sqlstatement {

constexpr char kStatementFailed[] = "statement failed:";

// How a failed statement is reported: one line of `label`, the statement's shape (SqlOperation::redactedStatement)
// and the driver's error, never a bound value. Most failures are warnings; a few operations keep theirs at debug
// level or say nothing, and say so where they are declared.
enum class FailureLevel
{
    Warning,
    Debug,
    Silent,
};

struct FailureLog
{
    const char *label = kStatementFailed;
    FailureLevel level = FailureLevel::Warning;
};

// For the operations whose callers alone decide what a failure means.
constexpr FailureLog kSilentFailure{kStatementFailed, FailureLevel::Silent};

void logStatementFailure(const QString &statement, const QSqlError &error, const FailureLog &log = {});

// Prepares `statement` on `query` (forward only); a failure is logged.
bool prepareStatement(QSqlQuery &query, const QString &statement, const FailureLog &log = {});
// Binds `values` to the prepared statement's "?" placeholders in order and runs it; may be called again on the same
// query with other values. A failure is logged with the prepared statement's shape.
bool execPrepared(QSqlQuery &query, const QVariantList &values, const FailureLog &log = {});
// Prepare, bind and run in one: false (logged) when either step fails. The rows, if any, are read from `query`.
bool runStatement(QSqlQuery &query, const QString &statement, const QVariantList &values = {},
                  const FailureLog &log = {});

// What a one-value select does when the statement runs but gives no row.
enum class MissingRow
{
    Fails,      // false, `value` unchanged
    KeepsValue, // true, `value` unchanged
};

// The first column of the first row `statement` gives, on the calling thread's connection. False, `value`
// unchanged, when the statement fails; a missing row as `missing` says.
bool selectSingleValue(const QString &statement, const QVariantList &values, QVariant &value,
                       MissingRow missing = MissingRow::Fails, const FailureLog &log = {});
// A count(*) select: false, `count` unchanged, when it fails or gives no row.
bool selectCount(const QString &statement, const QVariantList &values, int &count, const FailureLog &log = {});

// A write transaction on the calling thread's connection, rolled back unless committed. "begin immediate" takes
// the write lock at once: two writers wait for each other in the busy handler instead of one failing when its
// deferred transaction would have to upgrade its lock, and a cap's count sees the table its insert changes.
// Lives on the stack of the thread whose connection it uses.
class SqlTransaction
{
public:
    SqlTransaction();
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction &) = delete;
    SqlTransaction &operator=(const SqlTransaction &) = delete;

    bool isOpen() const { return m_open; }
    // False when the transaction was not open or the commit failed; a failed commit is rolled back at once.
    bool commit();

private:
    bool m_open;
};

// The stored form of a scan curve: kCurvePoints readings as little-endian int32, kCurveBlobSize bytes. `points`
// holds at least kCurvePoints readings.
constexpr int kCurveBlobSize = kCurvePoints * 4;
QByteArray curveToBlob(const int32_t *points);
// Copies the whole readings of a stored curve into points[0..), at most kCurvePoints and `capacity`; a blob of
// another size is taken as far as it goes. Returns the readings copied; the rest of `points` is not touched.
int curveFromBlob(const QByteArray &blob, int32_t *points, int capacity);

} // namespace sqlstatement
