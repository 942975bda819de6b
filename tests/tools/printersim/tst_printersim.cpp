/*
 * Turns printer byte streams into Receipt values and compares their raw bytes, text lines and
 * picture with what was sent. The first tests feed a ReceiptPrinter directly: feed() returns the
 * receipts closed so far, and flush() hands over a printout still open. The bytes carry the bottom
 * line of the paper first, so expected lines stand in the reverse of the order sent. The last test
 * runs the whole path, from the printer worker through a PrinterSession's pseudo-terminal to the
 * files the session saves.
 */
#include "guitest.h"
#include "runningprinter.h"
#include "testroot.h"

#include "core/globals.h"
#include "platform/serialportmap.h"
#include "printer-sim/printersession.h"
#include "printer-sim/receiptprinter.h"
#include "printing/printerencoding.h"
#include "printing/printthread.h"
#include "printing/reportbitimage.h"
#include "printing/testreport.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QtTest>

#include <future>

// QTest::addColumn and QFETCH carry column values through QVariant, so the enum has to be a known
// metatype before the code page table uses it.
Q_DECLARE_METATYPE(PrinterCodePage)

namespace {

QByteArray hex(const char *text)
{
    // fromHex skips characters that are no hex digits, so the spaces between commands in the
    // callers' strings only help reading.
    return QByteArray::fromHex(text);
}

// The reader's English test report of a two-line record (tests/data/printing/readme.md), as the paper reads
// top down: the centred title first, the date last.
const QString kSeparator = QString::fromLatin1(kReportSeparator);
// Leading spaces count, as the lines are compared untrimmed: the title keeps its ten spaces of
// centring and the T1 and T2 lines their six.
const QStringList kEnglishReportLines{QString(10, QLatin1Char(' ')) + QStringLiteral("Test report"),
                                      kSeparator,
                                      QStringLiteral("Test Type: Beta test"),
                                      QStringLiteral("Operator ID: OP-02"),
                                      QStringLiteral("Sample ID: S-0017"),
                                      QStringLiteral("Test Result: Negative"),
                                      QStringLiteral("      T1- 0.45"),
                                      QStringLiteral("      T2+/- 1.20"),
                                      kSeparator,
                                      QStringLiteral("Date/Time: 31-10-2025 08:25:06")};

QByteArray englishReport()
{
    QFile golden(readertest::sourceDataPath(QStringLiteral("data/printing/english-report.bin")));
    // A file that cannot be opened gives an empty array, which the caller has to check; otherwise
    // the test would go on with nothing to print.
    return golden.open(QIODevice::ReadOnly) ? golden.readAll() : QByteArray();
}

// Everything `printer` makes of `bytes` fed in pieces of `piece` bytes (0: at once), then of the quiet line.
QVector<Receipt> printInPieces(ReceiptPrinter &printer, const QByteArray &bytes, int piece)
{
    QVector<Receipt> receipts;
    // With empty input and a piece of 0 the step is 0 too, but the loop below then never runs. The
    // last piece may be shorter, as mid() stops at the end of the array.
    const int step = piece > 0 ? piece : int(bytes.size());
    for (int at = 0; at < bytes.size(); at += step)
        receipts += printer.feed(bytes.mid(at, step));
    receipts += printer.flush();
    return receipts;
}

} // namespace

// The simulated receipt printer of the desktop run, fed what the reader's printing code sends.
class PrinterSimTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first, then the slot of the same name once for each row
    // it made, so the two names must stay paired.
    void reportsComeOutTopLineFirst_data();
    void reportsComeOutTopLineFirst();
    void codePagesDecodeTheReadersText_data();
    void codePagesDecodeTheReadersText();
    void bitImageComesOutAsThePicture();
    void unclosedPrintoutIsKeptWhenTheLineFallsQuiet();
    void sessionKeepsEachReceiptOfThePrinterPort();
};

void PrinterSimTest::reportsComeOutTopLineFirst_data()
{
    QTest::addColumn<int>("piece");
    QTest::newRow("at once") << 0;
    QTest::newRow("byte by byte") << 1;
    QTest::newRow("in pieces of 7") << 7;
}

// The port set-up selects a code page and prints nothing; two reports are two receipts, however the bytes
// arrive.
void PrinterSimTest::reportsComeOutTopLineFirst()
{
    QFETCH(int, piece);
    const QByteArray report = englishReport();
    QVERIFY(!report.isEmpty());
    // Nine bytes, so pieces of 7 end after the first byte of the third command (1D, then 64 00):
    // the printer has to keep a half-read command between calls of feed().
    const QByteArray setUp = hex("1D6401 1B3802 1D6400");
    ReceiptPrinter printer;
    const QVector<Receipt> receipts = printInPieces(printer, setUp + report + report, piece);
    QCOMPARE(receipts.size(), 2);
    for (const Receipt &receipt : receipts) {
        // The raw bytes start at the report's own opening, so the set-up before it must not leak
        // into the first receipt.
        QCOMPARE(receipt.raw, report);
        QCOMPARE(receipt.lines, kEnglishReportLines);
        QVERIFY(receipt.image.isNull());
    }
}

// Each text has letters beyond ASCII, since plain ASCII would read the same in the wrong page and
// prove nothing.
void PrinterSimTest::codePagesDecodeTheReadersText_data()
{
    QTest::addColumn<PrinterCodePage>("page");
    QTest::addColumn<QString>("text");
    QTest::newRow("Western") << kCodePageWin1252 << QStringLiteral("Résultat négatif");
    QTest::newRow("DOS Cyrillic") << kCodePageCp866 << QStringLiteral("Результат теста");
    QTest::newRow("Cyrillic") << kCodePageWin1251 << QStringLiteral("Резултат теста");
    QTest::newRow("Turkish") << kCodePageWin1254 << QStringLiteral("Test sonucu: Şüpheli");
    QTest::newRow("Central European") << kCodePageWin1250 << QStringLiteral("Wynik testu: ujemny żółć");
    QTest::newRow("Greek") << kCodePageWin1253 << QStringLiteral("Αποτέλεσμα δοκιμής");
    QTest::newRow("Arabic") << kCodePageWin1256 << QStringLiteral("نتيجة الاختبار");
    QTest::newRow("DOS Portuguese") << kCodePageCp860 << QStringLiteral("Atenção: não há resultado");
}

// A line in the page the reader selected, a GBK line before any selection (the printer's own mode) and one
// after a reset, each read back as it was written.
void PrinterSimTest::codePagesDecodeTheReadersText()
{
    QFETCH(PrinterCodePage, page);
    QFETCH(QString, text);
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    // Sent order is GBK line, line in the selected page, reset, GBK line. Without the reset taking
    // effect, the last line would be decoded in the selected page.
    const QByteArray printout = hex("1D6401") + gbk->fromUnicode(QStringLiteral("检测报告")) + '\n' +
                                codePageSelection(page) + encodePrinterLine(text, page) + '\n' + hex("1B40") +
                                gbk->fromUnicode(QStringLiteral("阳性")) + '\n' + hex("1D6400");
    ReceiptPrinter printer;
    const QVector<Receipt> receipts = printer.feed(printout);
    QCOMPARE(receipts.size(), 1);
    QCOMPARE(receipts[0].lines, (QStringList{QStringLiteral("阳性"), text, QStringLiteral("检测报告")}));
}

// The reader's image-form report cuts its picture into bands from the bottom up; the paper shows the
// picture again, white below it.
void PrinterSimTest::bitImageComesOutAsThePicture()
{
    QImage picture(120, 61, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // The diagonal runs from the top left to the bottom right, so a picture that came out upside
    // down or mirrored would differ.
    painter.fillRect(10, 5, 30, 50, Qt::black);
    painter.setPen(Qt::black);
    painter.drawLine(0, 0, 119, 60);
    painter.end();
    const QByteArray printout = hex("1D6401 0A 1D6401") + bitImageBands(picture) + hex("0A0A0A0A0A 1D6400");

    ReceiptPrinter printer;
    const QVector<Receipt> receipts = printer.feed(printout);
    QCOMPARE(receipts.size(), 1);
    const QImage paper = receipts[0].image;
    QCOMPARE(paper.width(), picture.width());
    // The division rounds down, so one of the two added bands holds the rows left over from the 61
    // and the other is blank paper.
    QCOMPARE(paper.height(), kBitImageBandRows * (picture.height() / kBitImageBandRows + 2));
    for (int y = 0; y < paper.height(); ++y) {
        for (int x = 0; x < paper.width(); ++x) {
            // Rows below the picture must be white; testing y first also keeps pixel() from being
            // asked for a row the picture lacks.
            const bool dark = y < picture.height() && qGray(picture.pixel(x, y)) < 128;
            QVERIFY2((qGray(paper.pixel(x, y)) < 128) == dark, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
    // The line feeds around the bands move the paper but must not count as empty text lines.
    QVERIFY(receipts[0].lines.isEmpty());
}

void PrinterSimTest::unclosedPrintoutIsKeptWhenTheLineFallsQuiet()
{
    ReceiptPrinter printer;
    // No closing 1D6400 is sent, so feed() has nothing to return yet, and "second" lacks even its
    // line feed.
    QVERIFY(printer.feed(hex("1D6401 1B40") + "first\nsecond").isEmpty());
    const QVector<Receipt> receipts = printer.flush();
    QCOMPARE(receipts.size(), 1);
    QCOMPARE(receipts[0].lines, (QStringList{"second", "first"}));
    // flush() gives a printout up once; a second call finds nothing left.
    QVERIFY(printer.flush().isEmpty());
}

// The reader's printer worker on the session's pseudo-terminal: its port set-up is no receipt, its engineering
// test page is one, saved after the receipts already in the folder.
void PrinterSimTest::sessionKeepsEachReceiptOfThePrinterPort()
{
    readertest::TestRoot root;
    const QString folder = root.file(QStringLiteral("/receipts"));
    QVERIFY(QDir().mkpath(folder));
    // Only the name of this empty file matters: numbering goes on from 0007, so the new receipt
    // becomes 0008.
    QFile earlier(folder + QStringLiteral("/receipt-0007.bin"));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.close();
    PrinterSession session(folder);
    QVERIFY(session.isValid());
    // Has to come before init_PrintSerial(), which opens the port by its number and so reaches the
    // session's terminal.
    platform::setSerialPortOverride(kPrinterPortNumber, session.slavePath());
    {
        readertest::RunningPrinter printer;
        QVERIFY(printer.worker.init_PrintSerial());
        // The request is posted from a second thread, and get() below waits for its status.
        std::future<PrintStatus> printed =
            std::async(std::launch::async, [&printer] { return printer.worker.postThreadMessage(kPrintTestPage); });
        QCOMPARE(printed.get(), PrintStatus::Printed);
    }
    platform::clearSerialPortOverrides();
    // The session may save after the worker has reported Printed, so the count is polled. It
    // covers this session's receipts only, not the earlier file.
    QTRY_COMPARE_WITH_TIMEOUT(session.savedCount(), 1, 20000);

    const QVector<Receipt> receipts = session.receipts();
    QCOMPARE(receipts.size(), 1);
    const QStringList lines = receipts[0].lines;
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0].trimmed(), QString::fromLatin1(kTestPageHospital));
    QCOMPARE(lines[1].trimmed(), QStringLiteral("检测报告"));
    QCOMPARE(lines[3], QStringLiteral("检测项目: ItemName"));
    // The time changes with each run, so only the label in front of it is compared.
    QVERIFY2(lines[5].startsWith(QStringLiteral("检测时间: ")), qPrintable(lines[5]));

    QFile raw(folder + QStringLiteral("/receipt-0008.bin"));
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QCOMPARE(raw.readAll(), receipts[0].raw);
    QFile text(folder + QStringLiteral("/receipt-0008.txt"));
    QVERIFY(text.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(text.readAll()), lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    // A picture file belongs only to a receipt with an image, and the test page is text.
    QVERIFY(!QFile::exists(folder + QStringLiteral("/receipt-0008.png")));
}

READER_GUI_TEST_MAIN(PrinterSimTest)
#include "tst_printersim.moc"
