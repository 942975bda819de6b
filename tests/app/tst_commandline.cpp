#include "testroot.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

// Runs the reader binary itself: the one-word queries must answer and exit before anything starts.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void answersOneWordQueries_data();
    void answersOneWordQueries();
};

void CommandLineTest::answersOneWordQueries_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("pattern");
    // The version comes from project(VERSION) in the top CMakeLists.txt, nowhere else.
    const QString version = QRegularExpression::escape(QStringLiteral("v" READER_PROJECT_VERSION));
    QTest::newRow("-v") << "-v"
                        << "^version: " + version + R"( \([A-Z][a-z]{2} [ \d]\d \d{4}, \d\d:\d\d:\d\d\)\n$)";
    QTest::newRow("-f") << "-f"
                        << "^229\n$";
    QTest::newRow("-V") << "-V"
                        << "^0\n$";
    QTest::newRow("other") << "-x"
                           << "^$";
}

void CommandLineTest::answersOneWordQueries()
{
    QFETCH(QString, argument);
    QFETCH(QString, pattern);
    readertest::TestRoot root;
    QProcess reader;
    reader.start(QStringLiteral(READER_BINARY), {argument});
    QVERIFY(reader.waitForFinished(10000));
    QCOMPARE(reader.exitStatus(), QProcess::NormalExit);
    QCOMPARE(reader.exitCode(), 0);
    const QString out = QString::fromLatin1(reader.readAllStandardOutput());
    QVERIFY2(QRegularExpression(pattern).match(out).hasMatch(), qPrintable(out));
    // Nothing of the application was started: no settings file, no log.
    QVERIFY(!QFile::exists(root.file("log.txt")));
    QVERIFY(!QFile::exists(root.file("/home/root/.config/dovek")));
}

READER_CORE_TEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
