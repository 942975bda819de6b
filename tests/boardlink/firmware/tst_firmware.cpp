/*
 * Runs firmware updates over a socket pair, with a CanObject at one end and a simulated board with
 * its loader at the other. Each test writes an image file, builds a Rig, posts the update request
 * and waits while the link's queued signals reach an UpdateWatcher in the test's thread. Results
 * are then read from three places: the watcher's records, the link's isRomUpdating() and the
 * simulated loader. Time-outs are driven by calling the link's tick handler a counted number of
 * times, so the tests do not wait for real time to pass.
 */
#include "linkthreads.h"
#include "loaderfaults.h"
#include "testroot.h"

#include "board-sim/boardsim.h"
#include "board-sim/boardsimsession.h"
#include "boardlink/canobject.h"
#include "platform/canseam.h"
#include "platform/rootpath.h"
#include "platform/threadhandover.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// The screens' side of the update, receiving the link's signals queued in the test's thread.
class UpdateWatcher : public QObject
{
    Q_OBJECT
public:
    int started = 0;
    // Pairs of total pages and pages served so far, in order of arrival. The pair (0, 0) is no
    // page count: it marks a run that ended in success.
    QVector<QPair<int, int>> progress;
    QStringList failures;
    QVector<bool> refused; // per failure: the board refused the image

    void attach(CanObject *link)
    {
        // With the watcher as context and a queued connection, the lambda runs in the test's
        // thread. The records therefore need no lock, but they change only while that thread
        // processes events, as it does inside qWaitFor and QTRY_COMPARE.
        connect(link, &CanObject::startUpdateBin, this, [this] { ++started; }, Qt::QueuedConnection);
        connect(
            link, &CanObject::updateBin, this, [this](int total, int done) { progress.append({total, done}); },
            Qt::QueuedConnection);
        connect(
            link, &CanObject::updateBinFailed, this,
            [this](const QString &why, bool byTheBoard) {
                failures.append(why);
                refused.append(byTheBoard);
            },
            Qt::QueuedConnection);
    }
};

// The link over a socket pair whose other end is the simulated board, with its firmware loader.
struct Rig
{
    UpdateWatcher watcher;
    BoardSim board;
    std::unique_ptr<BoardSimSession> session;
    std::unique_ptr<CanObject> link;
    std::unique_ptr<readertest::BoardLinkThreads> threads;

    explicit Rig(const SimLoaderFaults &faults = SimLoaderFaults())
    {
        // The faults are set before the session exists, so they already hold for the loader's
        // first request.
        board.setFirmwareLoaderFaults(faults);
        int fds[2] = {-1, -1};
        // Without a socket pair the link, session and threads stay null; the destructor copes with
        // that, since resetting an empty unique_ptr does nothing.
        if (!platform::createCanSocketPair(fds))
            return;
        link = std::make_unique<CanObject>(fds[0], std::function<int()>(), CanObject::TickSource::Caller);
        session = std::make_unique<BoardSimSession>(board, fds[1]);
        // Connected before the threads object is made, so that no signal of a run can be emitted
        // unheard.
        watcher.attach(link.get());
        threads = std::make_unique<readertest::BoardLinkThreads>(link.get());
    }
    ~Rig()
    {
        // The threads object was given a bare pointer to the link, so it has to go before the link
        // does. The session, which was built on the board, goes last, while the board member still
        // exists.
        threads.reset();
        link.reset();
        session.reset();
    }

    void startUpdate(int target) { emit link->PostMessage(CanObject::kMsgUpdateRom, target, 0); }
    bool ended() const { return !watcher.failures.isEmpty() || watcher.progress.contains(qMakePair(0, 0)); }
    // Calls the link's tick handler the given number of times in the link's own thread, because
    // the handler's state belongs there and not to the test's thread.
    void tick(int times)
    {
        CanObject *const running = link.get();
        for (int i = 0; i < times; ++i)
            platform::runInThreadOf(running, [running] { running->onCountTimer(); });
    }
};

// Writes the image to the path the link reads and returns the bytes written, or an empty array if
// the file cannot be opened. At most 1 MiB of pattern is written; a larger file is extended to its
// size, and the returned array then covers only its beginning.
QByteArray writeImage(qint64 size)
{
    const QString path = platform::resolvePath(QString::fromLatin1(CanObject::kRomImagePath));
    QDir().mkpath(QFileInfo(path).path());
    QByteArray bytes(int(std::min<qint64>(size, 1 << 20)), '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + 3) & 0xFF);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(bytes);
    if (size > bytes.size())
        file.resize(size); // sparse: only the size matters
    return bytes;
}

} // namespace

// The board link's firmware service against the simulated board's loader: a run from command 34 to the
// loader's success on each board, the loader's failures, and images the link refuses.
class TestFirmwareUpdate : public QObject
{
    Q_OBJECT
private slots:
    void servesEveryPageToTheBoardsLoader_data()
    {
        QTest::addColumn<int>("target");
        QTest::newRow("test board") << CanObject::kTestBoard;
        QTest::newRow("temperature board") << CanObject::kTemperatureBoard;
        QTest::newRow("control board") << CanObject::kControlBoard;
    }
    void servesEveryPageToTheBoardsLoader()
    {
        QFETCH(int, target);
        // An image of 1024 bytes makes 2 pages, as the failure test below shows, so 1025 bytes
        // need a third page holding a single byte. This covers a short last page.
        const QByteArray image = writeImage(1025);
        Rig rig;
        QVERIFY(rig.link);
        rig.startUpdate(target);
        QVERIFY(QTest::qWaitFor([&] { return rig.ended(); }, 60000));

        const QVector<QPair<int, int>> expected{{3, 1}, {3, 2}, {3, 3}, {0, 0}};
        QTRY_COMPARE(rig.watcher.progress, expected);
        QCOMPARE(rig.watcher.started, 1);
        QVERIFY(rig.watcher.failures.isEmpty());
        // The success signal can arrive before the link has left its updating state, so the state
        // is waited for instead of being checked once.
        QVERIFY(QTest::qWaitFor([&] { return !rig.link->isRomUpdating(); }, 5000));
        const SimFirmwareLoader loader = rig.board.firmwareLoader();
        QCOMPARE(loader.completedRuns(target), 1);
        QCOMPARE(loader.image(target), image);
    }

    void aRequestWithABadChecksumGetsNoAnswerAndIsAskedAgain()
    {
        const QByteArray image = writeImage(600);
        SimLoaderFaults faults;
        faults.badChecksumRequests = 1;
        Rig rig(faults);
        rig.startUpdate(CanObject::kTestBoard);
        QVERIFY(QTest::qWaitFor([&] { return rig.ended(); }, 60000));
        QVERIFY(rig.watcher.failures.isEmpty());

        // The size was asked twice, the first time with a bad checksum, and answered once.
        const SimFirmwareLoader loader = rig.board.firmwareLoader();
        const QVector<SimLoaderRequest> requests = loader.requests();
        // Guards the two at() calls below, which need both entries to exist.
        QVERIFY(requests.size() >= 2);
        QCOMPARE(requests.at(0).type, int(SimFirmwareLoader::kAskFileSize));
        QVERIFY(!requests.at(0).goodChecksum);
        QCOMPARE(requests.at(1).type, int(SimFirmwareLoader::kAskFileSize));
        QCOMPARE(loader.answersTaken(SimFirmwareLoader::kAskFileSize), 1);
        QCOMPARE(loader.image(CanObject::kTestBoard), image);
    }

    void loaderFailuresEndTheRunWithoutSuccess_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("refused");
        // The board's page numbers count from 0: an image of 2 pages has pages 0 and 1, so a
        // request for page 2 is already out of range. The progress pairs, in contrast, count
        // served pages from 1.
        QTest::newRow("a page beyond the image")
            << "beyond end" << QStringLiteral("The board asked for page 2 of an image of 2 pages.") << true;
        QTest::newRow("the board cannot erase")
            << "erase" << QStringLiteral("The board could not erase its flash memory.") << true;
        // It never said no: another run may get through.
        QTest::newRow("the board keeps asking for one page")
            << "repeat" << QStringLiteral("The board kept asking for page 1 of the image.") << false;
    }
    void loaderFailuresEndTheRunWithoutSuccess()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        QFETCH(bool, refused);
        writeImage(1024);
        Rig rig(readertest::loaderFaults(fault));
        rig.startUpdate(CanObject::kTestBoard);
        QVERIFY(QTest::qWaitFor([&] { return rig.ended(); }, 60000));
        QCOMPARE(rig.watcher.failures, QStringList{reason});
        QCOMPARE(rig.watcher.refused, QVector<bool>{refused});
        // A failed run must not report success as well; ended() would accept either one.
        QVERIFY(!rig.watcher.progress.contains(qMakePair(0, 0)));
        QVERIFY(QTest::qWaitFor([&] { return !rig.link->isRomUpdating(); }, 5000));
        QCOMPARE(rig.board.firmwareLoader().completedRuns(CanObject::kTestBoard), 0);
    }

    // A loader that goes round the image again and again is neither idle nor repeating itself: the run's
    // deadline (a 3-page image: 115 ticks of 200 ms) ends it.
    void aLoaderThatNeverFinishesEndsAtTheDeadline()
    {
        writeImage(1500);
        SimLoaderFaults faults;
        faults.restartAfterPages = 2;
        Rig rig(faults);
        rig.startUpdate(CanObject::kTestBoard);
        // For 3 pages this is 115 ticks, and 115 times 200 ms gives the 23 seconds named in the
        // failure text below.
        const int deadline = CanObject::romDeadlineTicks(3);
        // Ticks only after each served page, far fewer than the idle time-out: the board never looks idle.
        constexpr int kTicksPerPage = 10;
        int ticked = 0;
        // Stops one tick short of the deadline. With 115 ticks the loop spends 114: eleven steps
        // of 10 and a last one of 4, each after at least one newly served page.
        while (ticked < deadline - 1) {
            const int served = rig.watcher.progress.size();
            QVERIFY(QTest::qWaitFor([&] { return rig.watcher.progress.size() > served; }, 60000));
            const int step = std::min(kTicksPerPage, deadline - 1 - ticked);
            rig.tick(step);
            ticked += step;
        }
        // Checking on both sides of the last tick pins the deadline exactly: still running after
        // 114 ticks, ended by the 115th.
        QVERIFY(rig.link->isRomUpdating());
        rig.tick(1);
        QVERIFY(QTest::qWaitFor([&] { return !rig.link->isRomUpdating(); }, 5000));
        QTRY_COMPARE(rig.watcher.failures,
                     QStringList{QStringLiteral("The board did not finish the update within 23 seconds.")});
        QCOMPARE(rig.watcher.refused, QVector<bool>{false});
        // It went round the first two pages again and again, and never further.
        QVERIFY(rig.watcher.progress.count(qMakePair(3, 1)) > 1);
        QVERIFY(!rig.watcher.progress.contains(qMakePair(3, 3)));
        QCOMPARE(rig.board.firmwareLoader().completedRuns(CanObject::kTestBoard), 0);
    }

    void aLoaderThatStopsAskingEndsTheRunAfterTheTimeOut()
    {
        writeImage(1500);
        SimLoaderFaults faults;
        faults.stopAfterPages = 1;
        Rig rig(faults);
        rig.startUpdate(CanObject::kTestBoard);
        // The ticks must not begin before the one page has been served, since the idle time is
        // meant to be counted from there.
        QVERIFY(QTest::qWaitFor([&] { return rig.watcher.progress.size() == 1; }, 60000));
        rig.tick(CanObject::kRomIdleTimeoutTicks - 1);
        QVERIFY(rig.link->isRomUpdating());
        rig.tick(1);
        QVERIFY(QTest::qWaitFor([&] { return !rig.link->isRomUpdating(); }, 5000));
        QTRY_COMPARE(rig.watcher.failures.size(), 1);
        QCOMPARE(rig.watcher.refused, QVector<bool>{false});
        QCOMPARE(rig.watcher.progress, (QVector<QPair<int, int>>{{3, 1}}));
    }

    void refusesAnImageBeyondThePageCounter_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("served");
        // The two rows sit on either side of the limit, so an off-by-one in the size check fails
        // one of them.
        QTest::newRow("largest") << CanObject::kRomMaxImageBytes << true;
        QTest::newRow("one byte more") << CanObject::kRomMaxImageBytes + 1 << false;
    }
    void refusesAnImageBeyondThePageCounter()
    {
        QFETCH(qint64, size);
        QFETCH(bool, served);
        writeImage(size);
        Rig rig;
        rig.startUpdate(CanObject::kTestBoard);
        // Waits only for the decision to start or to refuse. An accepted image of the largest size
        // is not served to its end; the Rig is torn down with the run still going.
        QVERIFY(QTest::qWaitFor([&] { return rig.watcher.started > 0 || !rig.watcher.failures.isEmpty(); }, 5000));
        QCOMPARE(rig.watcher.started > 0, served);
        QCOMPARE(rig.link->isRomUpdating(), served);
    }

    void aMissingImageEndsTheRunAsAFailure()
    {
        // The other tests write their images to this same path, so a file left by one of them has
        // to be removed first.
        QFile::remove(platform::resolvePath(QString::fromLatin1(CanObject::kRomImagePath)));
        Rig rig;
        rig.startUpdate(CanObject::kTestBoard);
        QTRY_COMPARE(rig.watcher.failures.size(), 1);
        QVERIFY(!rig.link->isRomUpdating());
        // The start signal must not be sent for a run that has no image to serve; the watcher sees
        // the failure alone.
        QCOMPARE(rig.watcher.started, 0);
    }
};

READER_CORE_TEST_MAIN(TestFirmwareUpdate)
#include "tst_firmware.moc"
