// scripts/check-clock-reads on small source trees: each way of reading the machine's clock around the reader's
// clock is named by file and line, and a tree that reads it only in the seam, or only seems to elsewhere (in a
// comment, a text, a declaration, a monotonic clock, a time line's currentTime()), passes.
#include "sourcecheck.h"

#include <QtTest>

namespace {

constexpr int kWaitMs = 30000;

} // namespace

class CheckClockReadsTest : public QObject
{
    Q_OBJECT

private slots:
    void namesEachReadAroundTheReadersClock_data();
    void namesEachReadAroundTheReadersClock();
};

void CheckClockReadsTest::namesEachReadAroundTheReadersClock_data()
{
    QTest::addColumn<QString>("tree"); // under trees/
    QTest::addColumn<QStringList>("breaches");
    QTest::newRow("time() given a place for its answer")
        << "timeaddress" << QStringList{"src/screens/clockpage.cpp:8", "src/screens/clockpage.cpp:14"};
    QTest::newRow("a call over two lines")
        << "twolines"
        << QStringList{"src/screens/resultpage.cpp:9", "src/screens/resultpage.cpp:16",
                       "src/screens/resultpage.cpp:22"};
    QTest::newRow("a static read called on an object")
        << "onanobject"
        << QStringList{"src/screens/historypage.cpp:7", "src/screens/historypage.cpp:12",
                       "src/screens/historypage.cpp:17", "src/screens/historypage.cpp:22"};
    QTest::newRow("the real-time clock by its coarse id and by its number")
        << "realtimeids" << QStringList{"src/board/stamp.cpp:8", "src/board/stamp.cpp:15"};
    QTest::newRow("timespec_get, ftime, time() given a pointer")
        << "otherreads"
        << QStringList{"src/screens/stamps.h:12", "src/screens/stamps.h:19", "src/screens/stamps.h:25",
                       "src/screens/stamps.h:30"};
    QTest::newRow("currentTime() on a QTime with a name")
        << "namedqtime"
        << QStringList{"src/screens/timerpage.cpp:8", "src/screens/timerpage.cpp:9", "src/screens/timerpage.cpp:14"};
    QTest::newRow("a C source and a .hpp header")
        << "cfiles" << QStringList{"src/board/rtc.c:7", "src/screens/clock.hpp:10"};
    QTest::newRow("only the seam reads it") << "clean" << QStringList();
}

void CheckClockReadsTest::namesEachReadAroundTheReadersClock()
{
    QFETCH(QString, tree);
    QFETCH(QStringList, breaches);
    const readertest::SourceCheck check = readertest::runSourceCheck(
        QStringLiteral(PYTHON3), QStringLiteral(CHECK_SCRIPT), QStringLiteral(TREES "/") + tree, kWaitMs);
    QVERIFY2(check.finished && check.errors.isEmpty(), qPrintable(check.errors));
    QCOMPARE(check.named, breaches);
    QCOMPARE(check.exitCode, breaches.isEmpty() ? 0 : 1);
}

QTEST_APPLESS_MAIN(CheckClockReadsTest)
#include "tst_checkclockreads.moc"
