/*
 * Builds workbooks in memory, saves them to a file or to bytes, and checks the outcome from two
 * sides: a dump made by xlrd and a second Workbook that loads the result. The bookcompare
 * functions return an empty text on a match, so tests verify emptiness and print the text
 * otherwise. Layout questions are answered by reading raw fields of the compound file at fixed
 * offsets. Tests that write files do so below a TestRoot of their own.
 */
#include "bookbytes.h"
#include "bookcompare.h"
#include "testfiles.h"
#include "testroot.h"
#include "xlstool.h"

#include "core/littleendian.h"
#include "workbook/workbook.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

#include <cmath>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

// Workbooks the layer writes: what xlrd (an independent reader) finds in them, what the layer's own reader
// finds, the sheet-name rules, the compound-file shapes (mini stream, DIFAT) and how a save fails.

using YExcel::CellType;
using YExcel::Workbook;
using YExcel::Worksheet;

namespace {

std::wstring wide(const QString &text)
{
    return bookcompare::toWide(text);
}

// The converted string is a temporary, so the pointer handed to setWideText is good only until
// this statement ends.
void setText(Worksheet &sheet, int row, int column, const QString &text)
{
    sheet.cell(row, column)->setWideText(wide(text).c_str());
}

// Reads a 32-bit little-endian field at any byte offset, so it serves for directory entries as
// well as for the file header.
uint32_t headerField(const QByteArray &file, int offset)
{
    return readU32le(file, size_t(offset));
}

// Byte offsets in the compound file header of three sector counts: FAT, mini FAT and DIFAT.
constexpr int kHeaderFatCount = 44;
constexpr int kHeaderMiniFatCount = 64;
constexpr int kHeaderDifatCount = 72;

} // namespace

class WorkbookTest : public QObject
{
    Q_OBJECT

private slots:
    void writtenCellsOpenInXlrdAndReadBack();
    void renameFollowsSheetNameRules_data();
    void renameFollowsSheetNameRules();
    void smallWorkbookIsPaddedPastTheMiniStream();
    void largestExportShapeSaves();
    void failedSaveLeavesNothing();
    void pathBytesReachTheFileSystemUnchanged();
};

// Fills one workbook with edge cases and has both readers go over every cell. The 400 long texts
// further down take at least 48 bytes each in UTF-16, over 19000 together, while a BIFF8 record
// holds at most 8224 bytes of data.
void WorkbookTest::writtenCellsOpenInXlrdAndReadBack()
{
    readertest::TestRoot root;
    Workbook book;
    book.create(3);
    // The colon and the slash each become an underscore, and the rename still counts as done.
    QVERIFY(book.renameSheet(0, wide(QStringLiteral("结果 SN:01/2")).c_str()));
    QVERIFY(book.renameSheet(1, L"曲线1"));
    QCOMPARE(bookcompare::fromWide(book.sheetName(0)), QStringLiteral("结果 SN_01_2"));
    QCOMPARE(bookcompare::fromWide(book.sheetName(2)), QStringLiteral("Sheet3")); // left empty

    Worksheet &results = *book.sheet(0);
    const QStringList headers = {QStringLiteral("记录条数"), QStringLiteral("样本编号"), QStringLiteral("测试时间")};
    for (int c = 0; c < headers.size(); ++c)
        setText(results, 0, c, headers[c]);
    // Integers at and beyond the 30-bit edge, in one run and alone.
    const int32_t integers[] = {0, -1, 536870911, -536870912, 536870912, -536870913, INT32_MIN, INT32_MAX, 7, 8};
    // The compact form holds -(1 << 29) to (1 << 29) - 1. Columns 2 and 3 are those two edges;
    // columns 4 to 7 lie outside and are expected back as doubles.
    for (int c = 0; c < 10; ++c)
        results.cell(1, c)->setInteger(integers[c]);
    results.cell(1, 12)->setInteger(42); // alone after a gap
    const double doubles[] = {0.1,
                              -2.5e-10,
                              1e300,
                              12.3456789,
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()};
    // NaN and infinity in columns 4 and 5 should show as error cells in xlrd and as empty cells in
    // the layer's own reader.
    for (int c = 0; c < 6; ++c)
        results.cell(2, c)->setDouble(doubles[c]);
    setText(results, 3, 0, QStringLiteral("abc"));
    setText(results, 3, 1, QStringLiteral("Grüße"));
    // The emoji is one wide character but a pair of UTF-16 units in the file.
    setText(results, 3, 2, QStringLiteral("x😀y"));
    setText(results, 3, 3, QStringLiteral("abc")); // shared with (3, 0)
    results.cell(3, 4)->setWideText(L"");          // blank
    results.cell(3, 5)->setInteger(5);
    results.cell(3, 5)->setWideText(nullptr); // a later empty text blanks the cell
    setText(results, 4, 0, QString(1023, QChar(0x6D4B)));
    results.cell(65535, 255)->setInteger(-3); // the last cell of a sheet
    // Enough distinct texts to split the string table over several records, mid-text included.
    for (int r = 0; r < 400; ++r)
        setText(results, 10 + r, 1, QStringLiteral("第%1行的一段较长的说明文字，用来填满共享字符串表").arg(r));
    book.sheet(1)->cell(0, 0)->setWideText(wide(QStringLiteral("本页数据量:250条")).c_str());

    const QString path = root.path() + QStringLiteral("/cells.xls");
    QVERIFY(book.save(QFile::encodeName(path)));
    const QJsonObject dump = xlstool::dump(path);
    QVERIFY2(!dump.isEmpty(), "xlrd could not open the workbook");
    const QString xlrdDifference = bookcompare::againstXlrd(book, dump);
    QVERIFY2(xlrdDifference.isEmpty(), qPrintable(xlrdDifference));

    Workbook read;
    QVERIFY(read.load(QFile::encodeName(path)));
    const QString readDifference = bookcompare::againstReadBack(book, read);
    QVERIFY2(readDifference.isEmpty(), qPrintable(readDifference));
    // Spelled out here so that the switch to a double does not rest on the rules in bookcompare
    // alone.
    QCOMPARE(read.sheet(0)->cell(1, 4)->type(), CellType::Double); // beyond 30 bits: the number record
    QCOMPARE(read.sheet(0)->cell(1, 4)->number(), 536870912.0);
    // This text would fit Latin-1, yet it must come back as wide text, the type it was written
    // with.
    QCOMPARE(read.sheet(0)->cell(3, 1)->type(), CellType::WideText);
}

// A row gives the sheet index, the name asked for, the expected return value and the name the
// sheet has afterwards. A refused rename must leave the old name in place.
void WorkbookTest::renameFollowsSheetNameRules_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("renamed");
    QTest::addColumn<QString>("result");

    QTest::newRow("chinese and a space") << 0 << QStringLiteral("结果 ABC123") << true << QStringLiteral("结果 ABC123");
    QTest::newRow("forbidden characters")
        << 0 << QStringLiteral("a[b]c:d*e?f/g\\h") << true << QStringLiteral("a_b_c_d_e_f_g_h");
    QTest::newRow("control characters") << 0 << QStringLiteral("a\tb\nc") << true << QStringLiteral("a_b_c");
    // The limit counts UTF-16 units: two characters and a space leave room for 28 of the 40 nines.
    QTest::newRow("cut to 31") << 0 << QStringLiteral("结果 ") + QString(40, QLatin1Char('9')) << true
                               << QStringLiteral("结果 ") + QString(28, QLatin1Char('9'));
    // 30 letters and a pair make 32 units. A cut at 31 would keep half the pair, so the whole pair
    // goes and 30 letters remain.
    QTest::newRow("pair not split at the cut")
        << 0 << QString(30, QLatin1Char('a')) + QStringLiteral("😀") << true << QString(30, QLatin1Char('a'));
    // Only the first and last apostrophe are replaced; the one inside stays.
    QTest::newRow("apostrophes at the ends") << 0 << QStringLiteral("'it's'") << true << QStringLiteral("_it's_");
    // The check for duplicates has to leave out the sheet being renamed.
    QTest::newRow("own name again") << 1 << QStringLiteral("Sheet2") << true << QStringLiteral("Sheet2");
    QTest::newRow("name of another sheet") << 0 << QStringLiteral("Sheet2") << false << QStringLiteral("Sheet1");
    // Names that differ only in case count as the same name.
    QTest::newRow("another sheet's name in capitals")
        << 0 << QStringLiteral("SHEET2") << false << QStringLiteral("Sheet1");
    QTest::newRow("empty") << 0 << QString() << false << QStringLiteral("Sheet1");
    // With two sheets, 2 is the first index out of range. The test also passes it to sheetName,
    // which must answer with an empty text.
    QTest::newRow("index beyond the sheets") << 2 << QStringLiteral("x") << false << QString();
    QTest::newRow("negative index") << -1 << QStringLiteral("x") << false << QString();
}

void WorkbookTest::renameFollowsSheetNameRules()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(bool, renamed);
    QFETCH(QString, result);

    Workbook book;
    book.create(2);
    QCOMPARE(book.renameSheet(index, wide(name).c_str()), renamed);
    QCOMPARE(bookcompare::fromWide(book.sheetName(index)), result);
}

// A compound file keeps streams shorter than 4096 bytes in its mini stream. A stream of exactly
// 4096 bytes lies in ordinary sectors, so the file needs no mini FAT at all.
void WorkbookTest::smallWorkbookIsPaddedPastTheMiniStream()
{
    readertest::TestRoot root;
    Workbook book;
    book.create(1);
    book.sheet(0)->cell(0, 0)->setInteger(1);
    setText(*book.sheet(0), 0, 1, QStringLiteral("小"));
    const QByteArray file = book.toBytes();
    QCOMPARE(headerField(file, kHeaderMiniFatCount), 0u);
    // Entry 0 of the directory is the root, so entry 1 is the workbook stream; a size is stored
    // 120 bytes into its entry.
    QCOMPARE(headerField(file, bookbytes::entryOffset(file, 1) + 120), 4096u); // the workbook stream's size

    const QString path = root.path() + QStringLiteral("/small.xls");
    QVERIFY(readertest::writeFileBytes(path, file));
    const QString difference = bookcompare::againstXlrd(book, xlstool::dump(path));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    Workbook read;
    QVERIFY(read.fromBytes(file));
    QCOMPARE(bookcompare::againstReadBack(book, read), QString());
}

// The largest workbook an export writes: a results sheet of a header and 1000 rows of 31 text columns, and
// four curve sheets of a header and 350 points of 250 curves. Full 32-bit points take a number record each,
// which carries the file past what 109 FAT sectors map, so its FAT goes on in DIFAT sectors.
void WorkbookTest::largestExportShapeSaves()
{
    readertest::TestRoot root;
    QElapsedTimer clock;
    clock.start();
    Workbook book;
    book.create(5);
    QVERIFY(book.renameSheet(0, L"结果 0123456789ABCDEF"));
    Worksheet &results = *book.sheet(0);
    for (int c = 0; c < 31; ++c)
        setText(results, 0, c, QStringLiteral("列%1").arg(c));
    for (int r = 1; r <= 1000; ++r) {
        for (int c = 0; c < 31; ++c)
            setText(results, r, c, QStringLiteral("样本%1-%2").arg(r).arg(c));
    }
    for (int s = 1; s <= 4; ++s) {
        QVERIFY(book.renameSheet(s, wide(QStringLiteral("曲线%1").arg(s)).c_str()));
        Worksheet &curves = *book.sheet(s);
        setText(curves, 0, 0, QStringLiteral("本页数据量:250条"));
        for (int point = 0; point < 350; ++point) {
            // The smallest value, at s = 4, point = 349 and curve = 250, is 2147483647 - 4087861 =
            // 2143395786, far above the 30-bit limit of 536870911. The factor 251 exceeds the
            // highest curve number, so no value repeats within a sheet.
            for (int curve = 1; curve <= 250; ++curve)
                curves.cell(point + 1, curve)->setInteger(int32_t(0x7FFFFFFF - (s * 1000003 + point * 251 + curve)));
        }
    }
    const QString path = root.path() + QStringLiteral("/largest.xls");
    QVERIFY(book.save(QFile::encodeName(path)));
    // The times are only logged; no limit is checked, so a slow machine does not fail the test.
    qInfo("built and saved in %lld ms", clock.elapsed());

    const QByteArray file = readertest::fileBytes(path);
    // The header itself lists 109 FAT sectors. Each maps 128 sectors of 512 bytes, so they cover
    // 109 * 128 * 512 = 7143424 bytes, and a larger file needs DIFAT sectors.
    QVERIFY(headerField(file, kHeaderFatCount) > 109);
    QVERIFY(headerField(file, kHeaderDifatCount) > 0);
    qInfo("%d bytes", int(file.size()));
    const QString xlrdDifference = bookcompare::againstXlrd(book, xlstool::dump(path));
    QVERIFY2(xlrdDifference.isEmpty(), qPrintable(xlrdDifference));

    clock.restart();
    Workbook read;
    QVERIFY(read.load(QFile::encodeName(path)));
    qInfo("loaded in %lld ms", clock.elapsed());
    const QString readDifference = bookcompare::againstReadBack(book, read);
    QVERIFY2(readDifference.isEmpty(), qPrintable(readDifference));
}

void WorkbookTest::failedSaveLeavesNothing()
{
    readertest::TestRoot root;
    Workbook book;
    book.create(1);
    book.sheet(0)->cell(0, 0)->setInteger(1);
    const QDir folder(root.path());
    // Hidden entries are listed too, so a leftover temporary file with a leading dot would show
    // up.
    const QStringList before = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    QVERIFY(!book.save(QFile::encodeName(root.path() + QStringLiteral("/missing/records.xls"))));
    QVERIFY(folder.mkdir(QStringLiteral("taken.xls"))); // a folder where the file should go
    QVERIFY(!book.save(QFile::encodeName(root.path() + QStringLiteral("/taken.xls"))));
    QStringList expected = before;
    expected << QStringLiteral("taken.xls");
    // Both lists are sorted the same way, since the order entryList gives need not match that of
    // QStringList::sort.
    expected.sort();
    QStringList after = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    after.sort();
    QCOMPARE(after, expected);
    QVERIFY(QDir(root.path() + QStringLiteral("/taken.xls")).isEmpty());

    // create() was not called, so there is no sheet to write; the save must refuse and leave no
    // file behind.
    Workbook noSheets;
    QVERIFY(!noSheets.save(QFile::encodeName(root.path() + QStringLiteral("/none.xls"))));
    QVERIFY(!QFile::exists(root.path() + QStringLiteral("/none.xls")));

    // A save over an existing file replaces it whole.
    const QString existing = root.path() + QStringLiteral("/existing.xls");
    // The old content is no workbook and is far longer than the new file, so loading it afterwards
    // shows that the new content took its place.
    QVERIFY(readertest::writeFileBytes(existing, QByteArray(100000, 'x')));
    QVERIFY(book.save(QFile::encodeName(existing)));
    Workbook read;
    QVERIFY(read.load(QFile::encodeName(existing)));
    QCOMPARE(read.sheet(0)->cell(0, 0)->integer(), 1);
}

void WorkbookTest::pathBytesReachTheFileSystemUnchanged()
{
    readertest::TestRoot root;
    Workbook book;
    book.create(1);
    book.sheet(0)->cell(0, 0)->setInteger(7);
    // "结果.xls" in GBK: bytes that are no UTF-8, as an export passes them.
    const QByteArray path = QFile::encodeName(root.path()) + "/\xBD\xE1\xB9\xFB.xls";
    QVERIFY(book.save(path));
    struct stat info;
    // Looks the file up by the exact bytes. A save and a load that both altered the name in the
    // same way would agree with each other and go unnoticed.
    QCOMPARE(::stat(path.constData(), &info), 0);
    Workbook read;
    // The result is kept and checked only after the unlink, because a failing QVERIFY returns at
    // once and would leave the file behind.
    const bool loaded = read.load(path);
    ::unlink(path.constData()); // a name that is no UTF-8 is beyond what the temporary folder's clean-up removes
    QVERIFY(loaded);
    QCOMPARE(read.sheet(0)->cell(0, 0)->integer(), 7);
}

READER_CORE_TEST_MAIN(WorkbookTest)
#include "tst_workbook.moc"
