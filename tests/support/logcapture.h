#pragma once

#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace readertest {

// Collects every message of the process (any thread, every level the logging categories let through) while
// alive, in place of the installed handler. One capture at a time.
class LogCapture
{
public:
    // filterRules, when given, switch logging categories on for the capture's lifetime
    // (for example "reader.database.debug=true").
    explicit LogCapture(const QString &filterRules = QString()) : m_filtered(!filterRules.isEmpty())
    {
        {
            QMutexLocker lock(&s_mutex);
            s_lines.clear();
            s_warnings.clear();
        }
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

    QString text() const
    {
        QMutexLocker lock(&s_mutex);
        return s_lines.join('\n');
    }
    // Only the lines of warning level and above.
    QString warnings() const
    {
        QMutexLocker lock(&s_mutex);
        return s_warnings.join('\n');
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        QMutexLocker lock(&s_mutex);
        s_lines << message;
        if (type != QtDebugMsg && type != QtInfoMsg)
            s_warnings << message;
    }
    static inline QMutex s_mutex;
    static inline QStringList s_lines;
    static inline QStringList s_warnings;
    QtMessageHandler m_previous = nullptr;
    bool m_filtered;
};

} // namespace readertest
