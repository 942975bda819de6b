/*
 * Tests the import worker from the device event that announces a USB stick to the rows that end up
 * in the calibration table. Events come in over a socket pair and are read by onTimer(), while
 * import requests are mostly handed straight to onThreadMessage(), so all but the last test run
 * the worker in the test's own thread. Stick folders, the database and the recorded sounds come
 * from the fixture and are renewed for each test. Results are judged by the stored rows, the
 * emitted signals, the warnings logged and the beeps: one of 500 ms for success, a series of three
 * for failure.
 */
#include "calibrationbuilder.h"
#include "logcapture.h"
#include "stickfixture.h"
#include "testroot.h"

#include "core/calibrationstructhelper.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/kitorigin.h"
#include "database/sqloperation.h"
#include "exportimport/importthread.h"
#include "platform/ueventseam.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include <linux/netlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

using readertest::CalibrationBuilder;

namespace {

// Test modes as the testMode column holds them. Both are single digits, which storedRows() relies
// on.
constexpr int kQualitative = 1;
constexpr int kQuantitative = 2;

// A kit's text: fields split by semicolons, with one more semicolon at the end. The tests below
// drop or add one to break the format, and replace the first three characters to change the item
// number.
const QString kKit = QStringLiteral("131;VellumixTM Strep A Rapid;NormalJudgement;2;Strep A antigen;Control "
                                    "region;;;7;9;;;1.5;0.8;SA01;37.5;600;Strip;");

// A well-formed record for the given item; factory 0 is one of the ids that the import accepts.
QByteArray record(int item, int mode, int factory = 0)
{
    return CalibrationBuilder::typical(calrecord::kLayout0508).item(item).quantitative(mode).factoryId(factory).bytes();
}

// A calibration file: the little-endian magic, then the record.
QByteArray caliFile(const QByteArray &rec)
{
    // The length is given because the literal contains NUL bytes: without it the array would stop
    // after the first two.
    return QByteArray("\xCD\xAB\x00\x00", 4) + rec;
}

// False if the record does not parse or the database refuses it; a record that does not parse
// never reaches the database.
bool store(const QByteArray &rec)
{
    CalibrationStructHelper cal;
    return cal.setCalibrationStruct(rec, true) && SqlOperation::addCaliData(cal, 0);
}

// Packs each row into one number, itemID * 10 + testMode, so item 31 in quantitative mode reads
// 312. The condition is pasted into the SQL as it stands, and the default "1" selects every row. A
// failed query gives an empty list, just as an empty table does.
QList<int> storedRows(const QString &where = QStringLiteral("1"))
{
    QList<int> items;
    QSqlQuery query(SqlOperation::database());
    query.exec(QStringLiteral("select itemID, testMode from CalDataTable where %1 order by itemID").arg(where));
    while (query.next())
        items << query.value(0).toInt() * 10 + query.value(1).toInt();
    return items;
}

// A failed check here leaves only this helper: the test is marked as failed but its caller runs
// on.
void sendEvent(int fd, const QByteArray &datagram)
{
    QCOMPARE(::send(fd, datagram.constData(), size_t(datagram.size()), 0), ssize_t(datagram.size()));
}

} // namespace

// QObject has to be the first base for moc. The fixture is inherited privately, the default for a
// class, so its members are usable here but not from outside.
class ImportThreadTest : public QObject, readertest::StickFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void kernelSocketDropsOtherSenders();
    void watchReactsToStickEvents_data();
    void watchReactsToStickEvents();
    void lastStickInCaselessOrder();
    void busyWorkerDropsRequestsAndUnknownIdsLeaveItIdle();
    void importStoresValidItemsOnly();
    void damagedStickStoresNothing();
    void refusedItem20KeepsItsCalibrations();
    void refRangeImportTakesThePresetBitWhenPosted();
};

// Qt Test calls this before each test function and each data row, so no row sees the sticks or
// records of another.
void ImportThreadTest::init()
{
    startRoot();
}

void ImportThreadTest::cleanup()
{
    stopRoot();
}

// Sends a netlink message from an ordinary socket to the worker's kind of socket and expects it to
// be read but dropped.
void ImportThreadTest::kernelSocketDropsOtherSenders()
{
    QString error;
    const int fd = platform::openKernelUeventSocket(&error);
    QVERIFY2(fd >= 0, qPrintable(error));
    // The socket's own port id is needed as the address that the forged message is sent to.
    sockaddr_nl own{};
    socklen_t length = sizeof(own);
    QCOMPARE(::getsockname(fd, reinterpret_cast<sockaddr *>(&own), &length), 0);
    QVERIFY(own.nl_pid != 0); // assigned by the kernel

    // Another process's socket posing as the kernel.
    const int forger = ::socket(PF_NETLINK, SOCK_DGRAM, NETLINK_KOBJECT_UEVENT);
    QVERIFY(forger >= 0);
    // 21 characters of header, a NUL and 10 characters of "ACTION=add" make 32; the explicit
    // length keeps the part after the NUL.
    const QByteArray forged("add@/devices/usb1/1-1\0ACTION=add", 32);
    sockaddr_nl target{};
    target.nl_family = AF_NETLINK;
    target.nl_pid = own.nl_pid;
    QCOMPARE(::sendto(forger, forged.constData(), size_t(forged.size()), 0, reinterpret_cast<sockaddr *>(&target),
                      sizeof(target)),
             ssize_t(forged.size()));
    char buffer[platform::kUeventBufferSize];
    int received = 0;
    // A netlink unicast is in the receive queue when sendto returns.
    QCOMPARE(int(platform::readUevent(fd, buffer, int(sizeof(buffer)), &received)), int(platform::UeventRead::Dropped));
    // The second read finds the queue empty, so the dropped message was really taken out and
    // cannot block later events.
    QCOMPARE(int(platform::readUevent(fd, buffer, int(sizeof(buffer)), &received)), int(platform::UeventRead::None));
    ::close(forger);
    platform::closeUeventSocket(fd);
}

// Each row gives the stick folders present, the events sent, the values hasUsbDevice must report
// in order, and how many imports must be posted. The folders stay in place during a row, so a
// remove event reports what is still there, not what was pulled.
void ImportThreadTest::watchReactsToStickEvents_data()
{
    QTest::addColumn<QStringList>("sticks");
    QTest::addColumn<QList<QByteArray>>("events");
    QTest::addColumn<QList<bool>>("reports");
    QTest::addColumn<int>("imports");

    const QByteArray add("add@/devices/platform/usb1/1-1");
    const QByteArray addBlock("add@/devices/platform/usb1/1-1/host0/block/sda/sda1");
    const QByteArray remove("remove@/devices/platform/usb1/1-1/host0/block/sda/sda1");
    // Plugging in one stick raises several add events; only the first may report and import.
    QTest::newRow("one stick, many add events")
        << QStringList{"sda1"} << QList<QByteArray>{add, addBlock, add} << QList<bool>{true} << 1;
    // The remove re-arms the watch: it reports true because the folder still exists, and the next
    // add imports a second time.
    QTest::newRow("pull and plug again") << QStringList{"sda1"} << QList<QByteArray>{add, remove, addBlock}
                                         << QList<bool>{true, true, true} << 2;
    // Without a stick folder the add reports false and posts nothing.
    QTest::newRow("add before the mount tries again")
        << QStringList{} << QList<QByteArray>{add} << QList<bool>{false} << 0;
    // A remove reports that a stick is still present but does not start an import.
    QTest::newRow("one of two sticks pulled")
        << QStringList{"sda1", "sdb1"} << QList<QByteArray>{remove} << QList<bool>{true} << 0;
    // The add event need not come from a stick: a USB path is enough once a stick folder is found.
    QTest::newRow("keyboard while a stick is mounted")
        << QStringList{"sda1"} << QList<QByteArray>{"add@/devices/platform/usb1/1-2/1-2:1.0/input/input5"}
        << QList<bool>{true} << 1;
    // None of these may count: another action, a remove of the USB device rather than its block
    // device, an add outside USB, and a bind.
    QTest::newRow("other events") << QStringList{"sda1"}
                                  << QList<QByteArray>{"change@/devices/platform/usb1/1-1",
                                                       "remove@/devices/platform/usb1/1-1",
                                                       "add@/devices/virtual/net/tun0", "bind@/devices/platform/usb1"}
                                  << QList<bool>{} << 0;
    // The buffer is reused: a short event must not be read with the tail of the long one before it.
    QTest::newRow("header only within the received length")
        << QStringList{"sda1"} << QList<QByteArray>{remove, "add@/x"} << QList<bool>{true} << 0;
    // Six characters, the NUL and "usb" make 10 bytes. The "usb" lies beyond the header, so it
    // must not turn this into a USB event.
    QTest::newRow("header ends at its NUL")
        << QStringList{"sda1"} << QList<QByteArray>{QByteArray("add@/x\0usb", 10)} << QList<bool>{} << 0;
}

void ImportThreadTest::watchReactsToStickEvents()
{
    QFETCH(QStringList, sticks);
    QFETCH(QList<QByteArray>, events);
    QFETCH(QList<bool>, reports);
    QFETCH(int, imports);

    for (const QString &stick : sticks)
        mkStick(stick);
    int fds[2];
    // The worker reads from the first descriptor and the test writes to the second, in place of
    // the kernel.
    QVERIFY(platform::createUeventSocketPair(fds));
    makeWorker(fds[0]);
    QSignalSpy found(worker.get(), &importThread::hasUsbDevice);
    QSignalSpy posted(worker.get(), &importThread::PostMessage);
    for (const QByteArray &event : events) {
        sendEvent(fds[1], event);
        // One timer call follows each event, so the worker handles them one at a time, as the
        // expected lists assume.
        worker->onTimer();
    }
    QList<bool> seen;
    for (const QList<QVariant> &call : found)
        seen << call.at(0).toBool();
    QCOMPARE(seen, reports);
    QCOMPARE(posted.count(), imports);
    for (const QList<QVariant> &call : posted)
        QCOMPARE(call.at(0).toInt(), int(importThread::CMD_IMPORT_ITEM));
    ::close(fds[1]);
}

// Ignoring case the order is sda1, Sda2, SDB1, so SDB1 is last; a plain byte order would put sda1
// last instead. When no stick is found, the caller's path must stay untouched.
void ImportThreadTest::lastStickInCaselessOrder()
{
    mkStick(QStringLiteral("sda1"));
    const QString last = mkStick(QStringLiteral("SDB1"));
    mkStick(QStringLiteral("Sda2"));
    QString path = QStringLiteral("unchanged");
    QVERIFY(findUsbStick(path));
    QCOMPARE(path, last);
    QDir(root->file(QStringLiteral("/run/media"))).removeRecursively();
    path = QStringLiteral("unchanged");
    QVERIFY(!findUsbStick(path));
    QCOMPARE(path, QStringLiteral("unchanged"));
}

// Covers the busy flag: requests made during an import are dropped, and the flag is clear again
// after a message that the worker does not know.
void ImportThreadTest::busyWorkerDropsRequestsAndUnknownIdsLeaveItIdle()
{
    write(mkStick(QStringLiteral("sda1")) + "/Update/project/a.dat", caliFile(record(31, kQuantitative)));
    makeWorker();
    QSignalSpy posted(worker.get(), &importThread::PostMessage);
    bool busyDuringImport = false;
    // Everything runs in one thread, so this is called directly in the middle of the import, the
    // moment at which a second request has to be ignored.
    connect(worker.get(), &importThread::revImportItemInfo, this, [&] {
        busyDuringImport = worker->isBusy();
        worker->postThreadMessage(importThread::CMD_IMPORT_PRECON);
    });
    worker->onThreadMessage(importThread::CMD_IMPORT_ITEM, 0, 0);
    QVERIFY(busyDuringImport);
    QCOMPARE(posted.count(), 0);
    QCOMPARE(beeps, QList<int>{500});

    for (int id : {6, -1}) {
        worker->onThreadMessage(id, 0, 0);
        QVERIFY(!worker->isBusy());
    }
    // Idle again, the same request is now posted. makeWorker() connects no receiver to
    // PostMessage, so nothing is imported and no further beep is recorded.
    worker->postThreadMessage(importThread::CMD_IMPORT_PRECON);
    QCOMPARE(posted.count(), 1);
    QCOMPARE(beeps, QList<int>{500});
}

// One folder mixes files that must be imported with files that each break one rule, so a rule that
// stops working shows up as an extra announced item or row.
void ImportThreadTest::importStoresValidItemsOnly()
{
    // Stored before: item 33 qualitative (a file of it is refused), item 20 qualitative (a file replaces it).
    QVERIFY(store(record(33, kQualitative)));
    // If this record stayed beside the imported one, the rows would list both 201 and 202.
    QVERIFY(store(CalibrationBuilder::typical(calrecord::kLayout0508)
                      .item(20)
                      .batch(1, 23, 1)
                      .batchText("230101")
                      .quantitative(kQualitative)
                      .bytes()));
    const QString folder = mkStick(QStringLiteral("sdb1")) + "/Update/project/";
    write(folder + "a.dat", caliFile(record(31, kQuantitative)));
    // The second accepted factory id; the upper-case name also tests the order in which files are
    // taken.
    write(folder + "B.dat", caliFile(record(32, kQuantitative, acceptedKitFactoryId())));
    // Wrong lengths: this file is cut short and the next is one byte too long.
    write(folder + "c.dat", caliFile(record(34, kQuantitative)).left(4099));
    write(folder + "d.dat", caliFile(record(35, kQuantitative)) + '\0');
    // A whole record behind a magic with its first two bytes swapped.
    write(folder + "e.dat", QByteArray("\xAB\xCD\x00\x00", 4) + record(36, kQuantitative));
    QByteArray badSum = record(37, kQuantitative);
    // XOR with a non-zero value always changes the byte, so the stored sum no longer matches the
    // content.
    badSum[200] = char(badSum[200] ^ 0x5A);
    write(folder + "f.dat", caliFile(badSum));
    // Factory id 77 is neither 0 nor the accepted kit id, so the file is refused.
    write(folder + "g.dat", caliFile(record(38, kQuantitative, 77)));
    write(folder + "h.dat", caliFile(record(33, kQuantitative)));
    // An upper-case extension must be recognised as well.
    write(folder + "i.DAT", caliFile(record(20, kQuantitative)));
    write(folder + "j.txt", kKit.toUtf8());
    // One semicolon too few here and one too many in the next file give the two format errors
    // counted at the end.
    write(folder + "k.txt", kKit.left(kKit.size() - 1).toUtf8());
    write(folder + "l.txt", (kKit + ';').toUtf8());
    // Item 31 has already been stored from a.dat. This text is still announced, but the row keeps
    // its quantitative mode.
    write(folder + "m.txt", QString(kKit).replace(0, 3, QStringLiteral("31")).toUtf8());
    // A valid record in a hidden file: item 39 must not appear anywhere.
    write(folder + ".hidden.dat", caliFile(record(39, kQuantitative)));

    makeWorker();
    QSignalSpy announced(worker.get(), &importThread::revImportItemInfo);
    // Has to exist before the import starts, or the warnings checked below would be missed.
    readertest::LogCapture log;
    worker->onThreadMessage(importThread::CMD_IMPORT_ITEM, 0, 0);

    QList<int> items;
    for (const QList<QVariant> &call : announced)
        items << call.at(0).value<itemListInfo_pemzo>().itemID;
    // Files are taken by name without regard to case: a, B, i, j, m. A byte order would put item
    // 32 first.
    QCOMPARE(items, (QList<int>{31, 32, 20, 131, 31}));
    // itemID * 10 + testMode: item 20 now only the quantitative file's record, item 33 as it was.
    QCOMPARE(storedRows(), (QList<int>{20 * 10 + kQuantitative, 31 * 10 + kQuantitative, 32 * 10 + kQuantitative,
                                       33 * 10 + kQualitative, 131 * 10 + kQualitative}));
    // One success beep covers the whole run, even though several files were refused.
    QCOMPARE(beeps, QList<int>{500});
    QVERIFY(beepTimes.isEmpty());
    const QString warnings = log.warnings();
    for (const char *line : {"wrong file", "check error!", "f version error!", "isQualitativeProject", "count > 0",
                             "导入完成：5", "qrStr:"})
        QVERIFY2(warnings.contains(QString::fromUtf8(line)), line);
    QCOMPARE(warnings.count(QStringLiteral("QR code format error!")), 2);
}

// When every file is refused, the rows stored before stay and the failure sound is given once, not
// once per file.
void ImportThreadTest::damagedStickStoresNothing()
{
    QVERIFY(store(record(31, kQuantitative)));
    const QString folder = mkStick(QStringLiteral("sda1")) + "/Update/project/";
    write(folder + "a.dat", caliFile(record(32, kQuantitative)).left(4099));
    write(folder + "b.dat", QByteArray("\xAB\xCD\x00\x00", 4) + record(33, kQuantitative));
    write(folder + "c.txt", QByteArray("1;2;3"));
    makeWorker();
    worker->onThreadMessage(importThread::CMD_IMPORT_ITEM, 0, 0);
    QCOMPARE(storedRows(), QList<int>{31 * 10 + kQuantitative});
    QCOMPARE(beepTimes, QList<int>{3});
    QVERIFY(beeps.isEmpty());

    // No files at all, or no folder: no sound.
    QDir(folder).removeRecursively();
    // First an empty folder, then none at all. The list still holds the single 3 from the run
    // above, so neither run added a sound.
    QDir().mkpath(folder);
    worker->onThreadMessage(importThread::CMD_IMPORT_ITEM, 0, 0);
    QDir(folder).removeRecursively();
    worker->onThreadMessage(importThread::CMD_IMPORT_ITEM, 0, 0);
    QCOMPARE(beepTimes, QList<int>{3});
    QVERIFY(beeps.isEmpty());
}

// Item 20 is normally replaced by its file. Here the database refuses each insert, and the old
// record must survive the failed replacement.
void ImportThreadTest::refusedItem20KeepsItsCalibrations()
{
    QVERIFY(store(record(20, kQualitative)));
    const QString folder = mkStick(QStringLiteral("sda1")) + "/Update/project/";
    write(folder + "a.dat", caliFile(record(20, kQuantitative)));
    write(folder + "b.dat", caliFile(record(31, kQuantitative)));
    // Created only after store(), since the trigger would refuse that insert too. It blocks
    // inserts but not deletes, so a delete left without its insert would show as an empty list.
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral(
        "create trigger refuse before insert on CalDataTable begin select raise(abort, 'refused'); end")));
    makeWorker();
    QSignalSpy announced(worker.get(), &importThread::revImportItemInfo);
    worker->onThreadMessage(importThread::CMD_IMPORT_ITEM, 0, 0);
    QCOMPARE(storedRows(), QList<int>{20 * 10 + kQualitative});
    // An item that could not be stored must not be announced to the screens.
    QCOMPARE(announced.count(), 0);
    QCOMPARE(beepTimes, QList<int>{3});
    QVERIFY(beeps.isEmpty());
    // A failed import has to release the worker as well, or later requests would all be dropped.
    QVERIFY(!worker->isBusy());
}

// The screens post the reference-range import and may sign another user in while the worker, in its own thread,
// runs it: the worker imports the preset list by the user signed in at the post and never reads the signed-in
// user itself (under ThreadSanitizer such a read is reported beside the sign-in).
void ImportThreadTest::refRangeImportTakesThePresetBitWhenPosted()
{
    QThread thread;
    // This local worker hides the fixture's member, which stays empty here. It has no parent,
    // because moveToThread() refuses an object with one, and deleteLater on the thread's end frees
    // it.
    auto *worker = new importThread;
    worker->setPauses({0, 0, 0});
    // Called in the worker's thread; read here once it has ended.
    worker->setSounds({[this](int ms) { beeps << ms; }, [this](int count) { beepTimes << count; }});
    // The connection type is decided at each emit: a post from the test's thread is queued and
    // runs in the worker's thread, even though the connection is made before the move.
    connect(worker, &importThread::PostMessage, worker, &importThread::onThreadMessage);
    worker->moveToThread(&thread);
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();

    g_curUser = UserInfo{};
    // The bit must be set before the post and is cleared right after it. The worker may start
    // before or after that change, and the outcome has to be the same.
    g_curUser.UserConfig = importThread::kPresetConfigBit;
    worker->postThreadMessage(importThread::CMD_IMPORT_REFRANGE);
    g_curUser = UserInfo{}; // another user signs in

    // Queued behind the message, so the thread ends once it has run.
    QMetaObject::invokeMethod(worker, [&thread] { thread.quit(); });
    // The limit turns a worker that never finishes into a failed check instead of an endless wait.
    QVERIFY(thread.wait(20000));
    // No stick: the preset import was tried and failed.
    QCOMPARE(beepTimes, QList<int>{importThread::kFailureBeeps});
    QVERIFY(beeps.isEmpty());
}

READER_CORE_TEST_MAIN(ImportThreadTest)

#include "tst_importthread.moc"
