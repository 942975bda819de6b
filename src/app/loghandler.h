#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The process's log file: "log.txt" in the working directory, one line per informational, warning, critical
// or fatal message of any thread; debug messages are dropped. Once the file has grown beyond
// kLogRotateBytes it is copied to "logbak.txt" and started anew, so at most about twice that much log
// exists. Each message opens, writes and closes the file under one process-wide mutex, so a line is in
// the file when the handler returns and lines of different threads never interleave.

constexpr qint64 kLogRotateBytes = 1048576; // a file of exactly this size is still appended to
extern const char kLogFileName[];           // "log.txt"
extern const char kLogBackupFileName[];     // "logbak.txt"

// The message handler that `main` installs with qInstallMessageHandler; callable from any thread. The
// context (source file, line, function) is not written. A file that cannot be opened is reported on
// standard output and the message is lost; the program goes on.
void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// One line as the handler writes it, without its CR LF: "<level> (<yyyy-MM-dd hh:mm:ss>) <message>", level
// "Info:", "Warning:", "Critical:" or "Fatal:". Empty for debug messages.
QString formatLogLine(QtMsgType type, const QDateTime &time, const QString &message);
