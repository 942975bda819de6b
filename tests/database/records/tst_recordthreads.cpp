/*
 * Three worker threads and the thread running the test store tagged records at the same moment,
 * then counts and joins show whether a child row ended up under the wrong parent. The tag made
 * from writer and number goes into the parent and its children, and the matching seed shapes the
 * curve, so a row can be checked against its parent without keeping any ids. Two semaphores line
 * the threads up before the first store, and the database is read only after the workers have
 * ended.
 */
#include "recordfixtures.h"
#include "testroot.h"

#include "core/littleendian.h"
#include "database/sqloperation.h"

#include <QSemaphore>
#include <QSettings>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>
#include <vector>

using namespace recordfixtures;

// Tests stored from several threads at once, as the test engine and the host link do.
class RecordThreadsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void threadsStoringAtOnceNeverMixChildren();

private:
    std::unique_ptr<readertest::TestRoot> m_root;
};

namespace {

constexpr int kWorkerThreads = 3; // besides the user-interface thread
constexpr int kTestsPerWriter = 40;
constexpr int kLinesPerTest = 3;

// A test whose every row names its writer and number: sample id, line names, sample data and curve.
int64_t storeTagged(int writer, int number)
{
    const QString tag = QStringLiteral("w%1-%2").arg(writer).arg(number);
    Card results = card(tag, kLinesPerTest);
    // The slash closes the tag for the later "like" check: the pattern w1-1/% must not accept
    // w1-10/0.
    for (int i = 0; i < kLinesPerTest; ++i)
        QStringToGBK(QStringLiteral("%1/%2").arg(tag).arg(i), results[std::size_t(i)].TestResult.ItemName);
    // Numbers stay below 100000, so seeds of different writers cannot meet: writer 2, number 7
    // gives 200007.
    return store(results, writer * 100000 + number);
}

} // namespace

void RecordThreadsTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    QSettings().clear();
    QVERIFY(SqlOperation::openDatabase());
}

void RecordThreadsTest::cleanup()
{
    SqlOperation::closeDatabase();
    m_root.reset();
}

void RecordThreadsTest::threadsStoringAtOnceNeverMixChildren()
{
    // Both start empty. A worker reports on the first and blocks on the second, so an early one
    // cannot finish its stores before the last has started.
    QSemaphore ready;
    QSemaphore go;
    std::atomic<int> failures{0};
    std::vector<std::unique_ptr<QThread>> workers;
    for (int writer = 1; writer <= kWorkerThreads; ++writer) {
        workers.emplace_back(QThread::create([&, writer] {
            ready.release();
            go.acquire();
            for (int i = 0; i < kTestsPerWriter; ++i) {
                if (storeTagged(writer, i) <= 0)
                    ++failures;
            }
        }));
        workers.back()->start();
    }
    ready.acquire(kWorkerThreads);
    go.release(kWorkerThreads);
    // The user-interface thread stores tests in between too.
    for (int i = 0; i < kTestsPerWriter; ++i)
        QVERIFY(storeTagged(0, i) > 0);
    // The joins must come first: only then are the failure counter and the row counts final.
    for (const auto &worker : workers)
        QVERIFY(worker->wait(60000));
    QCOMPARE(failures.load(), 0);

    const int tests = (kWorkerThreads + 1) * kTestsPerWriter;
    QCOMPARE(number("select count(*) from TestRecord"), tests);
    QCOMPARE(number("select count(*) from TestRecordEx"), tests * kLinesPerTest);
    QCOMPARE(number("select count(*) from TestRecordCurve"), tests);
    QCOMPARE(number("select count(*) from TestRecordAttach"), tests);
    // Every child row belongs to the test that names it.
    QCOMPARE(number("select count(*) from TestRecordEx rdex join TestRecord rd on rd.id = rdex.id "
                    "where rdex.ItemName like rd.SampleID || '/%'"),
             tests * kLinesPerTest);
    QCOMPARE(number("select count(*) from TestRecordAttach rda join TestRecord rd on rd.id = rda.id "
                    "where rda.Tester = rd.SampleID"),
             tests);
    QSqlQuery curves(SqlOperation::database());
    QVERIFY(curves.exec("select rd.SampleID, rc.points from TestRecordCurve rc join TestRecord rd on rd.id = rc.id"));
    int matched = 0;
    while (curves.next()) {
        // Rebuilds the seed from the parent's tag: "w2-7" loses its first letter, splits into 2
        // and 7, and gives 200007.
        const QStringList tag = curves.value(0).toString().mid(1).split('-');
        const int32_t seed = tag.value(0).toInt() * 100000 + tag.value(1).toInt();
        Curve expected;
        fillCurve(expected, seed);
        const QByteArray blob = curves.value(1).toByteArray();
        // The size test comes first and keeps the read inside the blob; byte 400 is point 100 at
        // four bytes a point.
        if (blob.size() == int(sizeof expected) && readI32le(blob, 400) == expected[100])
            ++matched;
    }
    QCOMPARE(matched, tests);
}

READER_CORE_TEST_MAIN(RecordThreadsTest)
#include "tst_recordthreads.moc"
