#pragma once

#include "database/sqloperation.h"

#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QtGlobal>

// Helpers for tests of the database layer (header-only: the tests link the database library, the support
// library does not).
namespace readertest {

// Rows of a query on the calling thread's connection, each joined as "a|b|c", NULL as "<null>"; a failed
// query gives one "<failed: ...>" row.
inline QStringList sqlRows(const QString &statement)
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

// Collects every message of the process while alive (one at a time); `filterRules`, when given, are set for
// its lifetime (for example "reader.database.debug=true" to see the debug lines too).
class LogCapture
{
public:
    explicit LogCapture(const QString &filterRules = QString()) : m_filtered(!filterRules.isEmpty())
    {
        s_lines.clear();
        s_warnings.clear();
        if (m_filtered)
            QLoggingCategory::setFilterRules(filterRules);
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        if (m_filtered)
            QLoggingCategory::setFilterRules(QString());
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QString text() const { return s_lines.join('\n'); }
    // Warnings and worse only.
    QString warnings() const { return s_warnings.join('\n'); }

private:
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        s_lines << message;
        if (type != QtDebugMsg && type != QtInfoMsg)
            s_warnings << message;
    }
    static inline QStringList s_lines;
    static inline QStringList s_warnings;
    QtMessageHandler m_previous = nullptr;
    bool m_filtered;
};

} // namespace readertest
