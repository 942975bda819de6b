/*
 * Runs the log message handler against real files and checks the text of a line, the appending to
 * the log, the move of a full log to the backup, the report when the log cannot be opened, and
 * writing from several threads. The tests that touch files make a TestRoot first, call the handler
 * and read the files back. Most call the handler directly; the threaded one installs it as Qt's
 * handler and writes through qWarning. One pattern takes a written line apart, so the callers cut
 * off the line end before they match.
 */
#include "testfiles.h"
#include "testroot.h"

#include "app/loghandler.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <cstdio>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const QString kLog = QStringLiteral("log.txt");
const QString kBackup = QStringLiteral("logbak.txt");
// A default-built context names no file, line or function, so the expected lines hold just the
// level, the time and the text.
const QMessageLogContext kNoContext;

// `size` bytes of whole "x...x\r\n" lines (the last one cut to fit).
QByteArray filler(qint64 size)
{
    // 62 letters and the two line-end bytes make 64 bytes a line: size 100 gives one whole line
    // and 36 letters without a line end.
    const QByteArray line = QByteArray(62, 'x') + "\r\n";
    QByteArray bytes;
    bytes.reserve(int(size));
    while (bytes.size() < size)
        bytes.append(line);
    // The loop stops at the first whole line at or past the size, so up to 63 bytes too many are
    // cut off here. Size 0 gives an empty array.
    bytes.truncate(int(size));
    return bytes;
}

// Standard output of the process while `body` runs, through a temporary file.
template <typename Body> QByteArray captureStdout(Body body)
{
    QTemporaryFile sink;
    if (!sink.open())
        return "<no sink>";
    // Text still in the stdio buffer belongs to the real output; unflushed, it would end up in the
    // sink.
    std::fflush(stdout);
    // Keeps a second descriptor on the real output, which the next call would otherwise lose.
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(sink.handle(), STDOUT_FILENO);
    body();
    // What the body printed must leave the buffer while the descriptor still points at the sink.
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    // The duplicated descriptor shares the file position with the sink, which stands behind the
    // last written byte; reading from there would give nothing.
    sink.seek(0);
    return sink.readAll();
}

// Group 1 is the level, group 2 the time and group 3 the message. Debug is not among the levels,
// so a debug line would not match.
const QRegularExpression
    kLinePattern(QStringLiteral(R"(^(Info|Warning|Critical|Fatal): \((\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)\) (.*)$)"));

} // namespace

// Tests of formatLogLine need no files, as it takes the time as an argument and returns the line.
// The others hold their TestRoot as a local, so that each starts without the log of the test
// before.
class LogHandlerTest : public QObject
{
    Q_OBJECT

private slots:
    void lineHasLevelTimeAndMessage_data();
    void lineHasLevelTimeAndMessage();

    void debugMessageWritesNothing();
    void messageAppendsOneLineWithCurrentTime();
    void linesAccumulateInOrder();
    void rotatesOnlyBeyondTheThreshold_data();
    void rotatesOnlyBeyondTheThreshold();
    void unopenableLogIsReportedOnStandardOutput();
    void concurrentWritersNeverInterleaveLines();
};

void LogHandlerTest::lineHasLevelTimeAndMessage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("line");

    QTest::newRow("info") << int(QtInfoMsg) << "abc"
                          << "Info: (2025-10-31 08:25:06) abc";
    QTest::newRow("warning") << int(QtWarningMsg) << "abc"
                             << "Warning: (2025-10-31 08:25:06) abc";
    QTest::newRow("critical") << int(QtCriticalMsg) << "abc"
                              << "Critical: (2025-10-31 08:25:06) abc";
    QTest::newRow("fatal") << int(QtFatalMsg) << "abc"
                           << "Fatal: (2025-10-31 08:25:06) abc";
    // A message with its own %1 must come through unchanged; filling it in first and the time
    // after it with QString::arg would replace the marker inside the message.
    QTest::newRow("placeholders stay") << int(QtWarningMsg) << "%1 and %2 %3"
                                       << "Warning: (2025-10-31 08:25:06) %1 and %2 %3";
    // The space after the time stays even when no text follows.
    QTest::newRow("empty message") << int(QtInfoMsg) << ""
                                   << "Info: (2025-10-31 08:25:06) ";
    QTest::newRow("non-ascii") << int(QtInfoMsg) << QString::fromUtf8("温度 ok")
                               << QString::fromUtf8("Info: (2025-10-31 08:25:06) 温度 ok");
    // No line is expected for a debug message. QString compares null and empty as equal, so either
    // result passes.
    QTest::newRow("debug is no line") << int(QtDebugMsg) << "abc" << QString();
}

// The fixed time has one-digit hour and second (8:25:06), which shows that both are padded to two
// digits.
void LogHandlerTest::lineHasLevelTimeAndMessage()
{
    QFETCH(int, type);
    QFETCH(QString, message);
    QFETCH(QString, line);
    const QDateTime time(QDate(2025, 10, 31), QTime(8, 25, 6));
    QCOMPARE(formatLogLine(QtMsgType(type), time, message), line);
}

void LogHandlerTest::debugMessageWritesNothing()
{
    readertest::TestRoot root;
    logMessageHandler(QtDebugMsg, kNoContext, QStringLiteral("hidden"));
    QVERIFY(!QFile::exists(kLog));
    QVERIFY(!QFile::exists(kBackup));
}

void LogHandlerTest::messageAppendsOneLineWithCurrentTime()
{
    readertest::TestRoot root;
    // The line holds whole seconds: a message at 10.700 s is stamped 10, earlier than the moment
    // of the call. One second less, 9.700, keeps the comparison below valid.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1000);
    logMessageHandler(QtInfoMsg, kNoContext, QString::fromUtf8("abc 温度"));
    const QDateTime after = QDateTime::currentDateTime();

    const QByteArray bytes = readertest::fileBytes(root.file(kLog));
    QVERIFY2(bytes.endsWith("\r\n") && bytes.count('\n') == 1, bytes.constData());
    const auto match = kLinePattern.match(QString::fromUtf8(bytes.chopped(2)));
    QVERIFY2(match.hasMatch(), bytes.constData());
    QCOMPARE(match.captured(1), QStringLiteral("Info"));
    QCOMPARE(match.captured(3), QString::fromUtf8("abc 温度"));
    const QDateTime stamped = QDateTime::fromString(match.captured(2), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    QVERIFY2(stamped >= before && stamped <= after, qPrintable(match.captured(2)));
}

void LogHandlerTest::linesAccumulateInOrder()
{
    readertest::TestRoot root;
    logMessageHandler(QtWarningMsg, kNoContext, QStringLiteral("one"));
    // A dropped message between two written ones must leave no blank line either.
    logMessageHandler(QtDebugMsg, kNoContext, QStringLiteral("dropped"));
    logMessageHandler(QtCriticalMsg, kNoContext, QStringLiteral("two"));

    const QList<QByteArray> lines = readertest::fileBytes(root.file(kLog)).split('\n');
    QCOMPARE(lines.size(), 3); // two lines and the empty rest after the last line end
    QVERIFY(lines[0].startsWith("Warning: (") && lines[0].endsWith(") one\r"));
    QVERIFY(lines[1].startsWith("Critical: (") && lines[1].endsWith(") two\r"));
    QVERIFY(lines[2].isEmpty());
}

void LogHandlerTest::rotatesOnlyBeyondTheThreshold_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("rotates");
    QTest::newRow("one byte below") << kLogRotateBytes - 1 << false;
    QTest::newRow("exactly the threshold") << kLogRotateBytes << false;
    QTest::newRow("one byte beyond") << kLogRotateBytes + 1 << true;
}

// The size that counts is the one before the new line is added: a log of exactly the threshold
// still takes the line and grows past it. One byte more, and the old log becomes the backup while
// the new line starts a fresh log.
void LogHandlerTest::rotatesOnlyBeyondTheThreshold()
{
    QFETCH(qint64, size);
    QFETCH(bool, rotates);
    readertest::TestRoot root;
    const QByteArray old = filler(size);
    QVERIFY(readertest::writeFileBytes(root.file(kLog), old));
    // With a backup already there, the rotating case shows that it is replaced, and the other
    // cases that it is left alone.
    QVERIFY(readertest::writeFileBytes(root.file(kBackup), "older backup\r\n"));

    logMessageHandler(QtWarningMsg, kNoContext, QStringLiteral("next"));

    const QByteArray log = readertest::fileBytes(root.file(kLog));
    const QByteArray backup = readertest::fileBytes(root.file(kBackup));
    if (rotates) {
        QCOMPARE(backup, old);
        QVERIFY2(kLinePattern.match(QString::fromUtf8(log.chopped(2))).hasMatch(), log.left(200).constData());
        QVERIFY(log.endsWith(") next\r\n"));
        QCOMPARE(log.count('\n'), 1);
    } else {
        QCOMPARE(backup, QByteArray("older backup\r\n"));
        QVERIFY(log.startsWith(old));
        const QByteArray added = log.mid(old.size());
        QVERIFY2(added.startsWith("Warning: (") && added.endsWith(") next\r\n"), added.constData());
        QCOMPARE(added.count('\n'), 1);
    }
}

void LogHandlerTest::unopenableLogIsReportedOnStandardOutput()
{
    readertest::TestRoot root;
    // A folder in the log file's place cannot be opened for writing, whoever runs the test.
    QVERIFY(QDir().mkpath(root.file(kLog)));

    const QByteArray out = captureStdout([] {
        logMessageHandler(QtWarningMsg, kNoContext, QStringLiteral("lost"));
        // The second message shows that a failed opening is tried and reported anew.
        logMessageHandler(QtInfoMsg, kNoContext, QStringLiteral("lost too"));
    });

    // Each message reports once, with the reason and without a line end.
    const QList<QByteArray> reports = out.split('!');
    // One '!' in each report splits the output into three pieces: before the first, between the
    // two and after the second.
    QCOMPARE(out.count("log file open failed!"), 2);
    QVERIFY2(!out.contains('\n'), out.constData());
    QVERIFY2(reports.size() == 3 && !reports[1].trimmed().isEmpty(), out.constData());
    // A log that cannot be opened must not be moved to the backup name.
    QVERIFY(QFileInfo(root.file(kLog)).isDir());
    QVERIFY(!QFile::exists(root.file(kBackup)));
}

void LogHandlerTest::concurrentWritersNeverInterleaveLines()
{
    readertest::TestRoot root;
    constexpr int kThreads = 8;
    constexpr int kLinesEach = 250;
    // Close enough to the threshold that the writers cross it (once) while they run.
    const QByteArray old = filler(kLogRotateBytes - 40000);
    // 8 writers with 250 lines each add 2000 lines of at least 50 bytes, so 100000 bytes or more:
    // well over the 40000 left up to the threshold.
    QVERIFY(readertest::writeFileBytes(root.file(kLog), old));

    const QtMessageHandler previous = qInstallMessageHandler(logMessageHandler);
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back([t] {
            // Each writer has its own letter and length, for example 15 times 'c' for writer 2, so
            // a piece of another writer's line inside it breaks the match below.
            for (int i = 0; i < kLinesEach; ++i)
                qWarning("writer %d line %d %s", t, i, QByteArray(t * 7 + 1, char('a' + t)).constData());
        });
    }
    for (std::thread &writer : writers)
        writer.join();
    // The former handler is back before the checks, so that messages of the test itself no longer
    // go to the log under test.
    qInstallMessageHandler(previous);

    const QByteArray backup = readertest::fileBytes(root.file(kBackup));
    // Rotated exactly once: the backup is the old log with the lines written before the rotation.
    QVERIFY(backup.startsWith(old));
    QVERIFY(backup.size() > kLogRotateBytes);
    // The backup's tail comes first because its lines are older than those in the new log. Cutting
    // off exactly the filler also removes its last line, which may lack a line end.
    const QByteArray written = backup.mid(old.size()) + readertest::fileBytes(root.file(kLog));

    const QRegularExpression message(QStringLiteral(R"(^writer (\d) line (\d+) ([a-h]+)$)"));
    // The line number expected next from each writer; a lost, doubled or swapped line shows as a
    // difference.
    int nextLine[kThreads] = {};
    QList<QByteArray> lines = written.split('\n');
    QVERIFY(lines.takeLast().isEmpty()); // after the last line end
    QCOMPARE(lines.size(), kThreads * kLinesEach);
    for (const QByteArray &raw : lines) {
        QVERIFY2(raw.endsWith('\r'), raw.constData());
        const auto line = kLinePattern.match(QString::fromUtf8(raw.chopped(1)));
        QVERIFY2(line.hasMatch() && line.captured(1) == "Warning", raw.constData());
        const auto parts = message.match(line.captured(3));
        QVERIFY2(parts.hasMatch(), raw.constData());
        const int t = parts.captured(1).toInt();
        QVERIFY(t < kThreads);
        QCOMPARE(parts.captured(2).toInt(), nextLine[t]++); // each writer's lines whole and in its order
        QCOMPARE(parts.captured(3), QString(t * 7 + 1, QChar('a' + t)));
    }
    for (int t = 0; t < kThreads; ++t)
        QCOMPARE(nextLine[t], kLinesEach);
}

READER_CORE_TEST_MAIN(LogHandlerTest)
#include "tst_loghandler.moc"
