/*
 * Feeds the workbook reader with bytes it has to take as they come and checks what it makes of
 * them. Sound inputs are written by xlwt, appended record by record, or taken from the layer's own
 * writer and packed into another container; the cells read are held against literal values, xlrd's
 * dump of the same file, or the book that was written. Damaged inputs start from an intact file or
 * record stream, and the load has to say no. Damage to records is done before packCompoundFile and
 * damage to the container after it, so that the other level stays intact.
 */
#include "bookbytes.h"
#include "bookcompare.h"
#include "testfiles.h"
#include "testroot.h"
#include "xlstool.h"

#include "workbook/biff.h"
#include "workbook/workbook.h"

#include <QtTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Reading workbooks from outside: files made by xlwt at test time, a file with 4096-byte sectors, a text
// that changes width at a record boundary, and damaged files, each of which must fail the load cleanly.

using YExcel::Cell;
using YExcel::CellType;
using YExcel::Workbook;
using namespace bookbytes;

namespace {

// The mark that closes a sector chain in the FAT. In the header it also stands for a first sector
// that does not exist, such as that of an absent mini FAT.
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;

// A workbook small enough for the mini stream.
Workbook &smallBook(Workbook &book)
{
    // The caller owns the book and gets the same object back, so a call can go on from it, as in
    // largeBook(written, 400).save(...).
    book.create(1);
    book.sheet(0)->cell(0, 0)->setInteger(1);
    book.sheet(0)->cell(1, 0)->setWideText(L"text");
    return book;
}

// A workbook of `numbers` number records and a text, in regular sectors.
Workbook &largeBook(Workbook &book, int numbers)
{
    book.create(1);
    // Numbers fill 200 columns to a row, so number 399 lands in row 1, column 199. The added half
    // keeps every value fractional, so none could be stored as an integer; the damage rows below
    // look for Rec::Number.
    for (int i = 0; i < numbers; ++i)
        book.sheet(0)->cell(i / 200, i % 200)->setDouble(i + 0.5);
    // Column 200 lies just right of the numbers, so the text replaces none of them. It is the
    // book's one text, which makes 0 the only valid string index.
    book.sheet(0)->cell(0, 200)->setWideText(L"text");
    return book;
}

// The bare records without a container. Packing them directly leaves a short stream in the mini
// stream, which the layer's own saving avoids by padding.
QByteArray streamOf(Workbook &book)
{
    return YExcel::writeBookStream(book);
}

// A compound file of version 4 (4096-byte sectors): FAT in sector 0, directory in sector 1, the stream after.
QByteArray packVersion4(const QByteArray &stream)
{
    // Sector n starts at (n + 1) * 4096, because the header takes up a whole sector in this
    // version. The stream must be at least 4096 bytes long: a shorter one belongs in the mini
    // stream, and this container has none.
    constexpr int kBig = 4096;
    // Rounds up, so 4097 bytes take two sectors. The 3 in the next line covers header, FAT and
    // directory.
    const int streamSectors = (stream.size() + kBig - 1) / kBig;
    QByteArray file((3 + streamSectors) * kBig, '\0');
    const QByteArray v3 = YExcel::packCompoundFile(stream);
    // The first 76 bytes hold everything before the list of FAT sectors. Signature and mini stream
    // limit are kept from the version 3 header, and the fields that depend on version or layout
    // are overwritten below.
    file.replace(0, 76, v3.left(76));
    putU16(file, 26, 4);
    // The sector size is stored as a power of two: 2^12 is 4096.
    putU16(file, 30, 12);
    putU32(file, 40, 1); // directory sectors
    putU32(file, 44, 1); // FAT sectors
    // The directory starts in sector 1. The four fields after it say that there is neither a mini
    // FAT nor a DIFAT chain.
    putU32(file, 48, 1);
    putU32(file, 60, kEndOfChain);
    putU32(file, 64, 0);
    putU32(file, 68, kEndOfChain);
    putU32(file, 72, 0);
    // The first of the header's 109 places names sector 0 as the FAT; the other 108 are marked
    // unused.
    putU32(file, 76, 0);
    for (int i = 1; i < 109; ++i)
        putU32(file, 76 + 4 * i, 0xFFFFFFFF);
    const int fat = kBig;
    // One FAT sector has 1024 entries, two of which go to the FAT and the directory. The stream
    // can therefore take at most 1022 sectors, about 4 MB.
    for (int i = 0; i < kBig / 4; ++i)
        putU32(file, fat + 4 * i, 0xFFFFFFFF);
    // The FAT describes itself too: sector 0 carries the mark for a FAT sector, and sector 1 is a
    // directory chain of one sector.
    putU32(file, fat, 0xFFFFFFFD);
    putU32(file, fat + 4, kEndOfChain);
    // Stream sector s is sector 2 + s of the file and points to the next one. With three stream
    // sectors, entries 2, 3 and 4 hold 3, 4 and the end mark.
    for (int s = 0; s < streamSectors; ++s)
        putU32(file, fat + 4 * (2 + s), s + 1 < streamSectors ? uint32_t(3 + s) : kEndOfChain);
    // The directory: the layer's own two entries, pointed at the new sectors.
    file.replace(2 * kBig, 512, v3.mid(entryOffset(v3, 0), 512));
    // In a directory entry of 128 bytes, the start sector is at 116 and the size at 120. The root
    // loses its mini stream and the workbook stream starts at sector 2; its size stays as copied,
    // since the same bytes were packed.
    putU32(file, 2 * kBig + 116, kEndOfChain);
    putU32(file, 2 * kBig + 120, 0);
    putU32(file, 2 * kBig + 128 + 116, 2);
    file.replace(3 * kBig, stream.size(), stream);
    return file;
}

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data fills the table for its namesake,
// which then runs once per row.
class WorkbookReadTest : public QObject
{
    Q_OBJECT

private slots:
    void readsXlwtCellsAsTheImportsSeeThem_data();
    void readsXlwtCellsAsTheImportsSeeThem();
    void readsTextsSplitOverContinueRecords();
    void readsStreamsInTheMiniStream();
    void readsFourKibSectors();
    void readsTextChangingWidthAtRecordBoundary();
    void refusesFilesBeyondTheSizeLimit();
    void refusesWhatIsNoFile_data();
    void refusesWhatIsNoFile();
    void refusesDamagedFiles_data();
    void refusesDamagedFiles();
};

void WorkbookReadTest::readsXlwtCellsAsTheImportsSeeThem_data()
{
    // Both rows expect the same cells, so a failure in just one of them points at the container
    // rather than the records.
    QTest::addColumn<bool>("inMiniStream");
    QTest::newRow("as xlwt wrote it") << false;
    // xlwt pads every stream to 4096 bytes; without the padding the same records live in the mini stream.
    QTest::newRow("moved into the mini stream") << true;
}

void WorkbookReadTest::readsXlwtCellsAsTheImportsSeeThem()
{
    QFETCH(bool, inMiniStream);
    readertest::TestRoot root;
    QString path = root.path() + QStringLiteral("/values.xls");
    QVERIFY(xlstool::make(QStringLiteral("values"), path));
    if (inMiniStream) {
        QByteArray stream;
        QVERIFY(YExcel::unpackWorkbookStream(readertest::fileBytes(path), stream));
        const int padding = findRecord(stream, 0); // the padding reads as records of type 0
        QVERIFY(padding > 0);
        stream.truncate(padding);
        // Streams below 4096 bytes go to the mini stream. The count at header offset 64, checked
        // after packing, proves that this one did.
        QVERIFY(stream.size() < 4096);
        const QByteArray file = YExcel::packCompoundFile(stream);
        QVERIFY(readU32le(file, 64) > 0); // mini FAT sectors
        const QString moved = root.path() + QStringLiteral("/mini.xls");
        QVERIFY(readertest::writeFileBytes(moved, file));
        QCOMPARE(xlstool::dump(moved), xlstool::dump(path)); // xlrd sees the same workbook
        path = moved;
    }
    Workbook book;
    QVERIFY(book.load(QFile::encodeName(path)));
    QCOMPARE(book.sheetCount(), 2);
    QCOMPARE(bookcompare::fromWide(book.sheetName(0)), QStringLiteral("数据"));
    QCOMPARE(bookcompare::fromWide(book.sheetName(1)), QStringLiteral("second"));
    // Sheets count from 0, so index 2 is one past the end and must give null.
    QVERIFY(!book.sheet(2));

    struct Expected
    {
        int row, column;
        CellType type;
        double number;
        QString text;
    };
    // Each entry gives both number and text, so a text cell must also report 0 and a number cell
    // an empty text. 536870911 is 2^29 - 1, the most a signed 30-bit integer holds, and the next
    // whole number is expected as Double. "Grüße" stays narrow because its characters fit in a
    // byte; the euro sign, U+20AC, makes "A€B" wide.
    const Expected expected[] = {
        {0, 0, CellType::Integer, 1, {}},
        {0, 1, CellType::Integer, -7, {}},
        {0, 2, CellType::Integer, 536870911, {}},
        {0, 3, CellType::Double, 536870912, {}},
        {0, 4, CellType::Double, -2147483648.0, {}},
        {0, 5, CellType::Double, 2147483647, {}},
        {1, 0, CellType::Double, 0.5, {}},
        {1, 1, CellType::Double, 12.34, {}},
        {1, 2, CellType::Double, -1e-300, {}},
        {1, 3, CellType::Double, 3.141592653589793, {}},
        {1, 4, CellType::Double, 1e20, {}},
        {1, 5, CellType::Integer, 5, {}}, // a whole float goes out as an integer
        {2, 0, CellType::NarrowText, 0, QStringLiteral("abc")},
        {2, 1, CellType::NarrowText, 0, QStringLiteral("Grüße")},
        {2, 2, CellType::WideText, 0, QStringLiteral("样本一")},
        {2, 3, CellType::WideText, 0, QStringLiteral("A€B")},
        {3, 0, CellType::Formula, 0, {}},
        {3, 1, CellType::Integer, 1, {}}, // booleans
        {3, 2, CellType::Integer, 0, {}},
        {3, 3, CellType::Empty, 0, {}}, // a formatted blank
        {3, 4, CellType::Empty, 0, {}}, // never written, inside the row
        {3, 5, CellType::Integer, 9, {}},
        {4, 0, CellType::Empty, 0, {}}, // a row never written
        {5, 0, CellType::NarrowText, 0, QStringLiteral("after a gap")},
        {65535, 255, CellType::Empty, 0, {}}, // the last cell there is
    };
    YExcel::Worksheet &sheet = *book.sheet(0);
    // Numbers are compared exactly, without a tolerance, since a double has to come through the
    // file bit for bit in value. The position goes into the message because the first mismatch
    // ends the test.
    for (const Expected &e : expected) {
        const QString at = QStringLiteral("(%1, %2)").arg(e.row).arg(e.column);
        const Cell *cell = sheet.cell(e.row, e.column);
        QVERIFY2(cell, qPrintable(at));
        QVERIFY2(cell->type() == e.type, qPrintable(at));
        QVERIFY2(cell->number() == e.number, qPrintable(at));
        QVERIFY2(bookcompare::textOf(*cell) == e.text, qPrintable(at));
    }
    // The literal is split because a hex escape takes in every hex digit that follows: "\xDFe"
    // would be read as one character.
    QCOMPARE(QByteArray(sheet.cell(2, 1)->narrowText()), QByteArray("Gr\xFC\xDF"
                                                                    "e")); // Latin-1 bytes
    QCOMPARE(sheet.cell(0, 1)->integer(), -7);
    // Asking a narrow cell for its wide text gives an empty text, not a converted copy.
    QCOMPARE(std::wstring(sheet.cell(2, 0)->wideText()), std::wstring());
    // Valid rows are 0 to 65535 and valid columns 0 to 255. One step outside gives null, while the
    // unwritten last cell in the table above does not.
    QVERIFY(!sheet.cell(65536, 0));
    QVERIFY(!sheet.cell(0, 256));
    QVERIFY(!sheet.cell(-1, 0));
    QCOMPARE(QByteArray(book.sheet(1)->cell(0, 0)->narrowText()), QByteArray("only on the second sheet"));
}

void WorkbookReadTest::readsTextsSplitOverContinueRecords()
{
    readertest::TestRoot root;
    const QString path = root.path() + QStringLiteral("/continued.xls");
    QVERIFY(xlstool::make(QStringLiteral("continued"), path));
    QByteArray stream;
    QVERIFY(YExcel::unpackWorkbookStream(readertest::fileBytes(path), stream));
    QVERIFY(findRecord(stream, YExcel::Rec::Continue) > 0); // the fixture does split its string table
    Workbook book;
    QVERIFY(book.load(QFile::encodeName(path)));
    // xlrd's reading of the same file, cell by cell.
    const QString difference = bookcompare::againstXlrd(book, xlstool::dump(path));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    const YExcel::Worksheet &sheet = *book.sheet(0);
    QCOMPARE(sheet.existingCell(0, 2)->type(), CellType::NarrowText);
    // A BIFF8 record holds at most 8224 bytes of data, so 9000 narrow characters cannot fit in
    // one. The 5000 wide ones below need 10000 bytes and are split as well.
    QCOMPARE(QByteArray(sheet.existingCell(0, 2)->narrowText()), QByteArray(9000, 'x'));
    QCOMPARE(sheet.existingCell(1, 2)->type(), CellType::WideText);
    QCOMPARE(std::wstring(sheet.existingCell(1, 2)->wideText()), std::wstring(5000, L'长'));
    // The length of the text varies with the row: 599 % 7 is 4, so the ten letters come five times
    // after the ten-character prefix.
    QCOMPARE(bookcompare::textOf(*sheet.existingCell(599, 0)),
             QStringLiteral("text 0599 ") + QStringLiteral("abcdefghij").repeated(599 % 7 + 1));
}

// The layer pads its own workbooks past the mini stream; other writers put small streams there.
void WorkbookReadTest::readsStreamsInTheMiniStream()
{
    readertest::TestRoot root;
    Workbook written;
    smallBook(written);
    const QByteArray file = YExcel::packCompoundFile(streamOf(written));
    QVERIFY(readU32le(file, 64) > 0); // mini FAT sectors
    const QString path = root.path() + QStringLiteral("/mini.xls");
    QVERIFY(readertest::writeFileBytes(path, file));
    // xlrd reads the file first, so that a fault in the packing shows up here and not as a failure
    // of the reader below.
    const QString difference = bookcompare::againstXlrd(written, xlstool::dump(path)); // the layout is sound
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    Workbook read;
    QVERIFY(read.load(QFile::encodeName(path)));
    QCOMPARE(bookcompare::againstReadBack(written, read), QString());
}

void WorkbookReadTest::readsFourKibSectors()
{
    Workbook written;
    // A number record takes 18 bytes with its header, so 3000 of them fill more than thirteen
    // sectors of 4096 bytes and the reader has to follow a real chain.
    largeBook(written, 3000);
    Workbook read;
    QVERIFY(read.fromBytes(packVersion4(streamOf(written))));
    QCOMPARE(bookcompare::againstReadBack(written, read), QString());
}

// Excel writes a text's characters narrow while they fit in a byte and may go on wide in the CONTINUE record.
void WorkbookReadTest::readsTextChangingWidthAtRecordBoundary()
{
    QByteArray stream;
    QByteArray data;
    // The BOF data is 16 bytes: version, kind of substream and 12 bytes left at zero. The same
    // buffer serves for the sheet's BOF further down.
    appendU16le(data, YExcel::kBiff8Version);
    appendU16le(data, YExcel::kBofGlobals);
    data.append(12, '\0');
    appendRecord(stream, YExcel::Rec::Bof, data);
    // Kept because the sheet's offset is not known yet; the entry is written with zeros and filled
    // in once the globals are complete.
    const int sheetEntry = stream.size();
    // Four bytes of offset, two of flags, then the name: its length 1, a narrow flag and the
    // letter S. The size is passed explicitly, as the literal contains zero bytes.
    appendRecord(stream, YExcel::Rec::BoundSheet, QByteArray("\0\0\0\0\0\0\x01\0S", 9));
    QByteArray sst;
    // The table's two counts, uses of strings and distinct strings, are both 1.
    appendU32le(sst, 1);
    appendU32le(sst, 1);
    appendU16le(sst, 5); // five characters: three narrow here ...
    sst.append(char(0));
    sst.append("abc");
    appendRecord(stream, YExcel::Rec::Sst, sst);
    // A CONTINUE record that goes on with characters begins with a width flag of its own. A reader
    // that kept the earlier flag would take this byte and the halves of the wide characters for
    // text.
    QByteArray rest("\x01", 1); // ... and two wide in the CONTINUE record
    appendU16le(rest, 0x6D4B);
    appendU16le(rest, 0x00E9);
    appendRecord(stream, YExcel::Rec::Continue, rest);
    appendRecord(stream, YExcel::Rec::Eof, QByteArray());
    // The stream now ends exactly where the sheet's BOF will be appended, so its size is the
    // sheet's offset. This has to run after the globals' EOF and before that BOF; the 4 skips the
    // record header.
    putU32(stream, sheetEntry + 4, uint32_t(stream.size()));
    // Only the low byte of the substream kind changes from globals to worksheet.
    data[2] = char(YExcel::kBofWorksheet);
    appendRecord(stream, YExcel::Rec::Bof, data);
    QByteArray label;
    // Row 2, column 1, format index 15, then string 0 of the table.
    appendU16le(label, 2);
    appendU16le(label, 1);
    appendU16le(label, 15);
    appendU32le(label, 0);
    appendRecord(stream, YExcel::Rec::LabelSst, label);
    appendRecord(stream, YExcel::Rec::Eof, QByteArray());

    Workbook book;
    QVERIFY(book.fromBytes(YExcel::packCompoundFile(stream)));
    const Cell *cell = book.sheet(0)->existingCell(2, 1);
    QVERIFY(cell);
    QCOMPARE(cell->type(), CellType::WideText);
    // The narrow and wide parts come back as one wide text. U+00E9 would fit in a byte, but it
    // stands in the wide part and must be read as two.
    QCOMPARE(std::wstring(cell->wideText()), std::wstring(L"abc\x6D4B\xE9"));
}

// A workbook file is read whole; one far beyond anything the system writes or reads is refused unread.
void WorkbookReadTest::refusesFilesBeyondTheSizeLimit()
{
    readertest::TestRoot root;
    Workbook written;
    const QString path = root.path() + QStringLiteral("/grown.xls");
    QVERIFY(largeBook(written, 400).save(QFile::encodeName(path)));
    QFile file(path);
    QVERIFY(file.resize(64 * 1024 * 1024)); // zeros after the last sector: unused space
    Workbook read;
    // Exactly 64 MiB still loads, and one byte more is refused: the limit itself is allowed.
    QVERIFY(read.load(QFile::encodeName(path)));
    QVERIFY(file.resize(64 * 1024 * 1024 + 1));
    QVERIFY(!read.load(QFile::encodeName(path)));
}

void WorkbookReadTest::refusesWhatIsNoFile_data()
{
    QTest::addColumn<bool>("pipe");
    QTest::newRow("folder") << false;
    QTest::newRow("named pipe nobody writes") << true;
}

// A stick can carry a folder or a named pipe under a workbook's name: the load fails at once, never waits.
void WorkbookReadTest::refusesWhatIsNoFile()
{
    QFETCH(bool, pipe);
    readertest::TestRoot root;
    const QByteArray path = QFile::encodeName(root.path() + QStringLiteral("/import.xls"));
    QVERIFY(pipe ? ::mkfifo(path.constData(), 0600) == 0 : QDir().mkdir(QFile::decodeName(path)));

    // Shared with the loading thread: -1 while the load runs, then 0 for refused or 1 for loaded.
    std::atomic<int> result{-1};
    // The load gets its own thread, because opening a pipe without a writer can block for good and
    // would hang the whole test. The loop below gives it 20 seconds.
    std::thread loader([&] {
        Workbook book;
        result = book.load(path) ? 1 : 0;
    });
    QElapsedTimer waited;
    waited.start();
    while (result.load() < 0 && waited.elapsed() < 20000)
        QThread::msleep(10);
    // Taken before the reader is freed, since a freed load also stores a result and would then
    // pass for one that ended by itself.
    const bool ended = result.load() >= 0;
    if (!ended) {
        // Free the blocked reader: a writer that closes at once ends its read with nothing.
        const int writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            ::close(writer);
    }
    // The join comes before the checks: a failing QVERIFY2 returns at once, and destroying a
    // thread that is still joinable terminates the program. The thread also uses path and result
    // by reference.
    loader.join();
    QVERIFY2(ended, "the load waited for a writer");
    QCOMPARE(result.load(), 0);
}

void WorkbookReadTest::refusesDamagedFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("loads");

    Workbook small, large, huge;
    smallBook(small);
    largeBook(large, 400);
    // 8000 numbers take at least 144000 bytes, or 282 sectors of 512 bytes. A FAT sector describes
    // 128 of them, so this file needs several.
    largeBook(huge, 8000);
    const QByteArray smallFile = YExcel::packCompoundFile(streamOf(small)); // in the mini stream
    const QByteArray largeFile = large.toBytes();
    const QByteArray largeStream = streamOf(large);
    // Directory entry 0 is the root and entry 1 the workbook stream.
    const uint32_t streamStart = entryStart(largeFile, 1);

    QTest::newRow("intact, mini stream") << smallFile << true;
    QTest::newRow("intact, regular sectors") << largeFile << true;
    QTest::newRow("intact, many FAT entries") << huge.toBytes() << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("no compound file") << QByteArray(4096, 'x') << false;
    QTest::newRow("header only") << largeFile.left(512) << false;
    QTest::newRow("stream cut short") << largeFile.left(largeFile.size() - 1500) << false;
    // The variable is set back to an intact copy before each new damage, so no row carries over
    // the damage of another.
    QByteArray file = largeFile;
    putU16(file, 30, 12); // version 3 with 4096-byte sectors
    QTest::newRow("sector size of the other version") << file << false;

    file = largeFile;
    // The first sector names itself as its successor, so following the chain alone would never
    // end.
    putU32(file, fatEntryOffset(file, streamStart), streamStart);
    QTest::newRow("stream chain loops") << file << false;
    file = largeFile;
    putU32(file, fatEntryOffset(file, streamStart), 100000);
    QTest::newRow("stream chain leaves the file") << file << false;
    file = largeFile;
    // The directory still gives the full size, so the chain is now too short for it.
    putU32(file, fatEntryOffset(file, streamStart), kEndOfChain);
    QTest::newRow("stream chain ends early") << file << false;
    file = largeFile;
    putU32(file, fatEntryOffset(file, streamStart), 0xFFFFFFFD);
    QTest::newRow("stream chain meets a FAT sector mark") << file << false;
    file = largeFile;
    putU32(file, 44, 0x7FFFFFFF);
    QTest::newRow("more FAT sectors than the file has") << file << false;
    file = huge.toBytes();
    // The header covers 109 of the 250 FAT sectors and leaves 141. A DIFAT sector lists 127 and
    // keeps the next sector's number in its last four bytes, so a second one is needed, and sector
    // 5 leads back to itself. The file has more than 250 sectors, so the count alone is not
    // impossible.
    putU32(file, 44, 250); // beyond the 109 the header holds: the rest come from a DIFAT chain that loops
    for (int i = 0; i < 109; ++i)
        putU32(file, 76 + 4 * i, 0);
    putU32(file, 68, 5);
    putU32(file, sectorOffset(5) + kSector - 4, 5);
    QTest::newRow("DIFAT chain loops") << file << false;
    file = largeFile;
    // Offset 68 is the left sibling: the entry becomes its own neighbour. Offset 76, used in the
    // next case, is the root's child.
    putU32(file, entryOffset(file, 1) + 68, 1);
    QTest::newRow("directory tree loops") << file << false;
    file = largeFile;
    putU32(file, entryOffset(file, 0) + 76, 4000);
    QTest::newRow("root child beyond the directory") << file << false;
    file = largeFile;
    putU32(file, entryOffset(file, 1) + 120, uint32_t(largeFile.size()) * 2);
    QTest::newRow("stream longer than the file") << file << false;
    file = largeFile;
    putU16(file, entryOffset(file, 1), 'X');
    QTest::newRow("no workbook stream") << file << false;
    file = largeFile;
    const int name = entryOffset(file, 1);
    // Four letters and a terminator in UTF-16 make 10 bytes, the length stored at offset 64.
    // Letters of the old name beyond that no longer count.
    file.replace(name, 10, QByteArray("B\0o\0o\0k\0\0\0", 10));
    putU16(file, name + 64, 10);
    QTest::newRow("only a BIFF5 Book stream") << file << false;

    file = smallFile;
    putU32(file, miniFatEntryOffset(file, 0), 0);
    QTest::newRow("mini chain loops") << file << false;
    file = smallFile;
    putU32(file, miniFatEntryOffset(file, 0), 5000);
    QTest::newRow("mini chain leaves the mini stream") << file << false;
    file = smallFile;
    // The root's size field is the length of the mini stream; 64 bytes leave room for a single
    // mini sector.
    putU32(file, entryOffset(file, 0) + 120, 64);
    QTest::newRow("mini stream shorter than the stream") << file << false;

    QByteArray stream = largeStream;
    // Offset 4 is the first data word of the opening BOF record, its version.
    putU16(stream, 4, 0x0500);
    QTest::newRow("BIFF5 records") << YExcel::packCompoundFile(stream) << false;
    stream = largeStream;
    QByteArray filePass;
    appendRecord(filePass, YExcel::Rec::FilePass, QByteArray(54, '\x01'));
    stream.insert(findRecord(stream, YExcel::Rec::CodePage), filePass);
    QTest::newRow("encrypted") << YExcel::packCompoundFile(stream) << false;
    stream = largeStream;
    // The closing EOF record is a bare header of four bytes. Cutting three leaves a torn header;
    // cutting four, in the next case, removes the record whole.
    stream.chop(3);
    QTest::newRow("last record cut") << YExcel::packCompoundFile(stream) << false;
    stream = largeStream;
    stream.chop(4);
    QTest::newRow("sheet without its end") << YExcel::packCompoundFile(stream) << false;
    stream = largeStream;
    putU16(stream, findRecord(stream, YExcel::Rec::Number) + 2, 0xFFFF);
    QTest::newRow("record longer than the stream") << YExcel::packCompoundFile(stream) << false;
    stream = largeStream;
    // A number record needs 14 bytes: six for row, column and format, and eight for the double.
    putU16(stream, findRecord(stream, YExcel::Rec::Number) + 2, 8);
    QTest::newRow("short number record") << YExcel::packCompoundFile(stream) << false;
    stream = largeStream;
    // Skips the record header, then row, column and format, to reach the string index. The table
    // holds one string, so 1 is the first index beyond it.
    putU32(stream, findRecord(stream, YExcel::Rec::LabelSst) + 4 + 6, 1);
    QTest::newRow("string index beyond the table") << YExcel::packCompoundFile(stream) << false;
    stream = largeStream;
    // Past the record header and the two counts lies the character count of the first string.
    putU16(stream, findRecord(stream, YExcel::Rec::Sst) + 4 + 8, 60000);
    QTest::newRow("string longer than the table") << YExcel::packCompoundFile(stream) << false;
    stream = largeStream;
    putU32(stream, findRecord(stream, YExcel::Rec::BoundSheet) + 4, uint32_t(stream.size()) + 10);
    QTest::newRow("sheet beyond the stream") << YExcel::packCompoundFile(stream) << false;
    stream = largeStream;
    // Offset 0 does hold a BOF record, but the one of the globals, so the reader has to look at
    // the kind of substream as well.
    putU32(stream, findRecord(stream, YExcel::Rec::BoundSheet) + 4, 0);
    QTest::newRow("sheet pointing at the globals") << YExcel::packCompoundFile(stream) << false;
    stream = largeStream;
    putU16(stream, findRecord(stream, YExcel::Rec::BoundSheet) + 4 + 6, 200);
    QTest::newRow("sheet name longer than its record") << YExcel::packCompoundFile(stream) << false;
}

void WorkbookReadTest::refusesDamagedFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, loads);
    Workbook book;
    QCOMPARE(book.fromBytes(file), loads);
    // A refused load must leave the book without sheets, not with those read before the damage was
    // met.
    QCOMPARE(book.sheetCount() > 0, loads);

    readertest::TestRoot root;
    const QString path = root.path() + QStringLiteral("/stick.xls");
    QVERIFY(readertest::writeFileBytes(path, file));
    // The same bytes from disk must give the same answer, here into a book that has already been
    // through one load.
    QCOMPARE(book.load(QFile::encodeName(path)), loads);
}

READER_CORE_TEST_MAIN(WorkbookReadTest)
#include "tst_workbookread.moc"
