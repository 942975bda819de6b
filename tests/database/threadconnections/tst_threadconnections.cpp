/*
 * Runs SqlOperation from the test's main thread and from other threads, and checks that each
 * thread gets a working connection of its own. Each test opens a new database under its own test
 * root and closes it afterwards. One test lets two plain threads insert record pairs while the
 * main thread writes as well. The others keep a single Worker alive and send lambdas to it, to see
 * what its connection does once the main thread has reset or closed the database.
 */
#include "testroot.h"

#include "database/sqloperation.h"
#include "platform/threadhandover.h"

#include <QSemaphore>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

// Several threads on "project.db" at once, each through the connection SqlOperation gives it.
namespace {

constexpr int kRowsPerThread = 150;

// Uses the connection of whichever thread calls it, so it also works inside Worker::run(). A
// failed statement or an empty result gives -1, which cannot be mistaken for the 0 of an empty
// table.
int countRows(const QString &statement)
{
    QSqlQuery query(SqlOperation::database());
    return query.exec(statement) && query.next() ? query.value(0).toInt() : -1;
}

// A worker thread with an event loop, like the program's workers; the caller waits while its work runs there.
class Worker
{
public:
    Worker()
    {
        // runInThreadOf() picks the thread by this object's affinity, so without the move the work
        // would not run on m_thread.
        m_context.moveToThread(&m_thread);
        m_thread.start();
    }
    ~Worker()
    {
        // quit() ends the event loop and wait() blocks until the thread has finished; destroying a
        // QThread that still runs aborts the program.
        m_thread.quit();
        m_thread.wait();
    }
    template <typename Function> auto run(Function function)
    {
        // The lambda fills this local by reference, which holds only because the call returns
        // after the work is done. The function must return a value of a default-constructible
        // type.
        decltype(function()) result{};
        platform::runInThreadOf(&m_context, [&] { result = function(); });
        return result;
    }

private:
    QThread m_thread;
    QObject m_context;
};

} // namespace

class ThreadConnectionsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void twoThreadsWriteAtOnceThroughOwnConnections();
    void workerConnectionFollowsReset();
    void workersFailWhileDatabaseIsClosed();

private:
    std::unique_ptr<readertest::TestRoot> m_root;
};

void ThreadConnectionsTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    QSettings().clear();
    QVERIFY(SqlOperation::openDatabase());
}

void ThreadConnectionsTest::cleanup()
{
    // Undoes init() in reverse order, so the database is closed before the root that holds it
    // goes.
    SqlOperation::closeDatabase();
    m_root.reset();
}

void ThreadConnectionsTest::twoThreadsWriteAtOnceThroughOwnConnections()
{
    QSemaphore startTogether;
    std::atomic<int> failures{0};
    QString names[2];
    const auto writer = [&](int index) {
        return QThread::create([&, index] {
            // Each thread writes its own element, and the main thread reads them only after
            // wait(), so no lock is needed.
            names[index] = SqlOperation::database().connectionName();
            // Each thread adds one permit and then takes two, so neither gets past before both
            // have arrived. The count goes 1, 2, then 0 for the first one through, which puts two
            // back for the other.
            startTogether.release();
            startTogether.acquire(2); // both are ready: go
            startTogether.release(2);
            for (int i = 0; i < kRowsPerThread; ++i) {
                // A record and its line in one transaction, as the storing operations will do.
                QSqlDatabase db = SqlOperation::database();
                // Takes SQLite's write lock at the start, so a thread waits here for its turn and
                // not halfway through the transaction, where moving from reading to writing can
                // fail at once.
                bool ok = SqlOperation::sqlQueryExec("begin immediate");
                QSqlQuery query(db);
                ok = ok && query.prepare("insert into TestRecord(SampleID, ChannelNum) values(?, ?)");
                query.addBindValue(QStringLiteral("T%1-%2").arg(index).arg(i));
                query.addBindValue(index);
                ok = ok && query.exec();
                // SQLite keeps the last row id per connection, so inserts by the other threads
                // cannot change it. It is read before the second insert, which needs it.
                const QVariant id = query.lastInsertId();
                ok = ok && SqlOperation::sqlQueryExec("insert into TestRecordEx(id, ItemName) values(?, ?)",
                                                      {id, QStringLiteral("line")});
                ok = ok && SqlOperation::sqlQueryExec("commit");
                // After one failed step the remaining ones are skipped, and the row counts as a
                // single failure. The rollback ends the open transaction so that the next round
                // can begin a new one.
                if (!ok) {
                    ++failures;
                    SqlOperation::sqlQueryExec("rollback");
                }
            }
        });
    };
    std::unique_ptr<QThread> first(writer(0));
    std::unique_ptr<QThread> second(writer(1));
    first->start();
    second->start();
    // The user-interface thread writes meanwhile too.
    for (int i = 0; i < 20; ++i)
        QVERIFY(SqlOperation::sqlQueryExec("insert into SampleIDTable(SampleID) values(?)", {QString::number(i)}));
    QVERIFY(first->wait(60000));
    QVERIFY(second->wait(60000));

    QCOMPARE(failures.load(), 0);
    QVERIFY(!names[0].isEmpty() && !names[1].isEmpty());
    QVERIFY(names[0] != names[1]);
    QVERIFY(names[0] != g_sqlDatabase.connectionName());
    // ChannelNum holds the writer's index, so each thread's rows are counted apart. The join below
    // counts only lines whose id matches a record: 2 * 150 = 300.
    QCOMPARE(countRows("select count(*) from TestRecord where ChannelNum = 0"), kRowsPerThread);
    QCOMPARE(countRows("select count(*) from TestRecord where ChannelNum = 1"), kRowsPerThread);
    QCOMPARE(countRows("select count(*) from TestRecordEx rdex join TestRecord rd on rd.id = rdex.id"),
             2 * kRowsPerThread);
    QCOMPARE(countRows("select count(*) from SampleIDTable"), 20);
    QSqlQuery check(SqlOperation::database());
    QVERIFY(check.exec("pragma integrity_check") && check.next());
    QCOMPARE(check.value(0).toString(), QStringLiteral("ok"));
    // A finished thread leaves no connection behind.
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList{g_sqlDatabase.connectionName()});
}

void ThreadConnectionsTest::workerConnectionFollowsReset()
{
    Worker worker;
    // Makes the worker open its connection before the reset; a worker that had never used the
    // database would not test the change of file.
    QVERIFY(worker.run([] { return SqlOperation::sqlQueryExec("insert into TesterTable1(tester) values('before')"); }));
    QCOMPARE(countRows("select count(*) from TesterTable1"), 1);

    QVERIFY(SqlOperation::resetSqlDatabase());
    // The worker's next operation runs on the new file, not on the deleted one it had open.
    QCOMPARE(worker.run([] { return countRows("select count(*) from TesterTable1"); }), 0);
    QVERIFY(worker.run([] { return SqlOperation::sqlQueryExec("insert into TesterTable1(tester) values('after')"); }));
    QCOMPARE(countRows("select count(*) from TesterTable1"), 1);
    QCOMPARE(countRows("select count(*) from TesterTable1 where tester = 'after'"), 1);
}

void ThreadConnectionsTest::workersFailWhileDatabaseIsClosed()
{
    Worker worker;
    QVERIFY(worker.run([] { return SqlOperation::database().isOpen(); }));
    SqlOperation::closeDatabase();
    QVERIFY(worker.run([] { return !SqlOperation::database().isValid(); }));
    QVERIFY(!worker.run([] { return SqlOperation::sqlQueryExec("insert into TesterTable1(tester) values('x')"); }));

    // The same worker thread, not restarted, can write again once the main thread has reopened the
    // database.
    QVERIFY(SqlOperation::openDatabase());
    QVERIFY(worker.run([] { return SqlOperation::sqlQueryExec("insert into TesterTable1(tester) values('x')"); }));
}

READER_CORE_TEST_MAIN(ThreadConnectionsTest)
#include "tst_threadconnections.moc"
