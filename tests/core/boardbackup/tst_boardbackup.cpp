/*
 * Checks how parameter blocks are saved to and read from one backup file through the static
 * CDataEngine functions. Each test sets up its own TestRoot, calls the engine and compares both
 * the returned status code and the raw bytes found on disk, so a save and a read that agree on a
 * wrong place still fail. The cases run from normal placement through refused arguments and short
 * or absent files to a path that cannot be opened and a file that cannot grow. Buffers are filled
 * with known bytes before a read to show whether the read wrote to them.
 */
#include "testroot.h"

#include "core/dataengine.h"
#include "testfiles.h"

#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

const QString kBackupPath = QString::fromLatin1(boardbackup::kFilePath);

// Byte i is (i * 7 + offset) modulo 256. As 7 is odd, values repeat after 256 bytes at the
// earliest, so a block shifted by a few bytes does not match. pattern(32, 1) starts 1, 8, 15, and
// two offsets used in one test give different bytes at every position.
QByteArray pattern(int size, int offset)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(uint8_t(i * 7 + offset));
    return bytes;
}

// Returns the engine's status as the char it comes in; callers widen both sides to int so that
// QCOMPARE prints a failed code as a number.
char save(const QByteArray &block, int type)
{
    return CDataEngine::SaveData_toFile_check(block.constData(), block.size(), type);
}

} // namespace

// The board parameter backup file: blocks at fixed places, each save rewriting only its own.
class BoardBackupTest : public QObject
{
    Q_OBJECT

private slots:
    void boardInfoIntoAMissingFileLeavesZerosBeforeIt();
    void eachSaveKeepsTheOtherBlocks();
    void blocksAreReadBackWhole_data();
    void blocksAreReadBackWhole();
    void outOfRangeRequestsAreRefusedAndTouchNothing_data();
    void outOfRangeRequestsAreRefusedAndTouchNothing();
    void shortFileReadsAsZerosAndSaysSo();
    void missingFileIsReportedAndNotCreated();
    void saveThatCannotOpenTheFileFails();
    void saveThatDoesNotReachTheFileFails();
};

void BoardBackupTest::boardInfoIntoAMissingFileLeavesZerosBeforeIt()
{
    readertest::TestRoot root;
    const QByteArray info = pattern(boardbackup::kBoardInfoSize, 1);
    QCOMPARE(int(save(info, boardbackup::kTypeBoardInfo)), int(boardbackup::kSaved));

    const QByteArray file = readertest::fileBytes(root.file(kBackupPath));
    // The 32 bytes of board information start at 200, which makes 232 in all. The gap before them
    // has to read as zeros although no block was saved there.
    QCOMPARE(file.size(), 232);
    QCOMPARE(file.left(200), QByteArray(200, '\0'));
    QCOMPARE(file.mid(200), info);
}

void BoardBackupTest::eachSaveKeepsTheOtherBlocks()
{
    readertest::TestRoot root;
    const QByteArray info = pattern(boardbackup::kBoardInfoSize, 1);
    const QByteArray motor = pattern(kTestMotorParamsSize, 50);
    const QByteArray newer = pattern(kTestMotorParamsSize, 90);
    QCOMPARE(int(save(info, boardbackup::kTypeBoardInfo)), int(boardbackup::kSaved));
    QCOMPARE(int(save(motor, boardbackup::kTypeMotorParams)), int(boardbackup::kSaved));
    // A save shorter than the block: bytes 0 to 7 are replaced, bytes 8 to 47 keep the earlier
    // motor values and the information at 200 stays. Opening the file with truncation would lose
    // both.
    QCOMPARE(int(save(newer.left(8), boardbackup::kTypeMotorParams)), int(boardbackup::kSaved));

    const QByteArray file = readertest::fileBytes(root.file(kBackupPath));
    QCOMPARE(file.size(), 232);
    QCOMPARE(file.left(8), newer.left(8));
    QCOMPARE(file.mid(8, 40), motor.mid(8));
    QCOMPARE(file.mid(200), info);
}

void BoardBackupTest::blocksAreReadBackWhole_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("offset");

    QTest::newRow("motor parameters") << boardbackup::kTypeMotorParams << kTestMotorParamsSize << 0;
    QTest::newRow("board information") << boardbackup::kTypeBoardInfo << boardbackup::kBoardInfoSize << 200;
    QTest::newRow("reserved third block") << boardbackup::kTypeReserved << 64 << 300;
    // Type 5 lies inside the accepted range but lands at offset 0, the same place as the motor
    // parameters, so saving one overwrites the other.
    QTest::newRow("type 5 shares the first place") << 5 << 16 << 0;
}

void BoardBackupTest::blocksAreReadBackWhole()
{
    QFETCH(int, type);
    QFETCH(int, length);
    QFETCH(int, offset);
    readertest::TestRoot root;
    const QByteArray block = pattern(length, type + 3);
    QCOMPARE(int(save(block, type)), int(boardbackup::kSaved));
    // The place is checked in the raw file before the engine reads the block back, because a save
    // and a read using the same wrong offset would still agree with each other.
    QCOMPARE(readertest::fileBytes(root.file(kBackupPath)).mid(offset, length), block);

    // Filled with 0x5A so that bytes the read leaves unwritten show up in the comparison.
    QByteArray back(length, '\x5A');
    QCOMPARE(int(CDataEngine::ReadData_FromFile_check(back.data(), length, type)), int(boardbackup::kReadDone));
    QCOMPARE(back, block);
}

void BoardBackupTest::outOfRangeRequestsAreRefusedAndTouchNothing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("length");

    // Each row breaks one limit and keeps the other argument valid: type 8 and type -1 lie just
    // outside the types, 4097 is one byte over the longest length.
    QTest::newRow("type 8") << 8 << 16;
    QTest::newRow("negative type") << -1 << 16;
    QTest::newRow("longer than 4096 bytes") << 0 << 4097;
    QTest::newRow("negative length") << 0 << -1;
}

void BoardBackupTest::outOfRangeRequestsAreRefusedAndTouchNothing()
{
    QFETCH(int, type);
    QFETCH(int, length);
    readertest::TestRoot root;
    // 5000 bytes, more than the longest length in the table, so the 4097-byte request is refused
    // for its length and not for lack of a source.
    const QByteArray block(5000, '\x11');
    QCOMPARE(int(CDataEngine::SaveData_toFile_check(block.constData(), length, type)), int(boardbackup::kRefused));
    QVERIFY(!QFileInfo::exists(root.file(kBackupPath)));

    QByteArray back(5000, '\x22');
    QCOMPARE(int(CDataEngine::ReadData_FromFile_check(back.data(), length, type)), int(boardbackup::kRefused));
    // A refused read leaves the caller's buffer as it was. That differs from a read of an absent
    // or short file, which clears what it cannot fill.
    QCOMPARE(back, QByteArray(5000, '\x22'));
    QVERIFY(!QFileInfo::exists(root.file(kBackupPath)));
}

void BoardBackupTest::shortFileReadsAsZerosAndSaysSo()
{
    readertest::TestRoot root;
    QVERIFY(readertest::writeFileBytes(root.file(kBackupPath), pattern(100, 9)));
    QByteArray info(boardbackup::kBoardInfoSize, '\x33');
    QCOMPARE(int(CDataEngine::ReadData_FromFile_check(info.data(), info.size(), boardbackup::kTypeBoardInfo)),
             int(boardbackup::kShortBlock));
    // The file ends at 100, before the block's start at 200, so the whole buffer is zeroed and the
    // 0x33 filler is gone.
    QCOMPARE(info, QByteArray(boardbackup::kBoardInfoSize, '\0'));

    // A block the file ends inside: what is there, then zeros.
    QVERIFY(readertest::writeFileBytes(root.file(kBackupPath), pattern(210, 9)));
    QCOMPARE(int(CDataEngine::ReadData_FromFile_check(info.data(), info.size(), boardbackup::kTypeBoardInfo)),
             int(boardbackup::kShortBlock));
    // Of the 32 bytes, 200 to 209 exist in the file; the other 22 come back as zeros.
    QCOMPARE(info, pattern(210, 9).mid(200) + QByteArray(22, '\0'));
}

void BoardBackupTest::missingFileIsReportedAndNotCreated()
{
    readertest::TestRoot root;
    QByteArray motor(kTestMotorParamsSize, '\x44');
    QCOMPARE(int(CDataEngine::ReadData_FromFile_check(motor.data(), motor.size(), boardbackup::kTypeMotorParams)),
             int(boardbackup::kNoFile));
    // Callers get zeros together with the status, not their old buffer contents, and reading must
    // not create the file as a side effect.
    QCOMPARE(motor, QByteArray(kTestMotorParamsSize, '\0'));
    QVERIFY(!QFileInfo::exists(root.file(kBackupPath)));
}

// A folder where the file should be: nothing can be opened for writing.
void BoardBackupTest::saveThatCannotOpenTheFileFails()
{
    readertest::TestRoot root;
    // mkpath() makes a folder of every part of the path, the file name included.
    QVERIFY(QDir().mkpath(root.file(kBackupPath)));
    QCOMPARE(int(save(pattern(kTestMotorParamsSize, 1), boardbackup::kTypeMotorParams)), int(boardbackup::kOpenFailed));
}

// A medium that takes no more than 100 bytes of the file (a file-size limit stands in for a full or failing
// medium): the board-information block at 200 is not written, and the save says so.
void BoardBackupTest::saveThatDoesNotReachTheFileFails()
{
    readertest::TestRoot root;
    rlimit before{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Writing past the limit raises SIGXFSZ, whose default action ends the process. Ignored, it
    // lets the write return an error instead, which is what the save has to report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Lowering the soft limit alone keeps the hard limit, so the process may raise it again
    // afterwards.
    small.rlim_cur = 100;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Both results are kept and compared later. A failing QCOMPARE returns from the function at
    // once and would leave the limit and the ignored signal in force for the tests that follow.
    const char motorSaved = save(pattern(kTestMotorParamsSize, 1), boardbackup::kTypeMotorParams);
    const char infoSaved = save(pattern(boardbackup::kBoardInfoSize, 1), boardbackup::kTypeBoardInfo);
    // The limit goes back before the signal handler does, so no write can meet the small limit
    // with the default action active.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);

    QCOMPARE(int(motorSaved), int(boardbackup::kSaved));
    // Buffered output may notice the limit during the write or when it is flushed, so either
    // status is accepted.
    QVERIFY2(infoSaved == boardbackup::kWriteFailed || infoSaved == boardbackup::kFlushFailed,
             qPrintable(QString::number(int(infoSaved))));
    // The file still ends after the 48 motor bytes: the failed save left neither a gap nor part of
    // its block behind them.
    QCOMPARE(readertest::fileBytes(root.file(kBackupPath)).size(), kTestMotorParamsSize);
}

READER_CORE_TEST_MAIN(BoardBackupTest)
#include "tst_boardbackup.moc"
