#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

namespace readertest {

// Rows of a query on `db`, each joined as "a|b|c", NULL as "<null>"; a failed statement gives one row
// "<failed: ...>".
inline QStringList sqlRows(const QSqlDatabase &db, const QString &statement)
{
    QSqlQuery query(db);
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
