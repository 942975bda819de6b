#pragma once

#include "database/sqloperation.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace readertest {

// Rows of a query on the calling thread's database connection, each joined as "a|b|c", NULL as "<null>"; a
// failed statement gives one row "<failed: ...>". For tests of the database layer (they link `database`).
inline QStringList queryRows(const QString &statement)
{
    QSqlQuery query(SqlOperation::database());
    if (!query.exec(statement))
        return {"<failed: " + query.lastError().text() + ">"};
    QStringList out;
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields << (query.value(i).isNull() ? QStringLiteral("<null>") : query.value(i).toString());
        out << fields.join('|');
    }
    return out;
}

} // namespace readertest
