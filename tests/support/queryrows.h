#pragma once

#include "database/sqloperation.h"
#include "sqlrows.h"

namespace readertest {

// Rows of a query on the calling thread's database connection (see sqlRows). For tests of the database
// layer (they link `database`).
inline QStringList queryRows(const QString &statement)
{
    return sqlRows(SqlOperation::database(), statement);
}

} // namespace readertest
