/*
 * Drives PrintThread against a pseudo-terminal standing in for the printer and compares the bytes
 * that arrive with sequences written out by hand. Report tests start from one verification record,
 * change the fields under test and print it through a shared helper. The tests that need several
 * jobs or a direct printLine() call open their own PrintThread, discard what opening the port
 * sent, and only then print. Language and code page are globals, so the tests set or check them
 * around the print.
 */
#include "guitest.h"
#include "ptypeer.h"
#include "reportfixtures.h"

#include "core/globals.h"
#include "printing/printthread.h"

#include <QCoreApplication>
#include <QTextCodec>
#include <QtTest>

#include <memory>

using reporttest::hex;
using reporttest::line;

namespace {

constexpr int32_t kRussian = 4;

// Closes the date line and the type line of the report, so a match from one separator to the other
// covers everything in between.
const QByteArray kSeparator = QByteArray(31, '*') + '\n';

// A verification of a three-line card: T1 0.52, T2 1.3, ratio check passed, temperature check failed.
_QC_pemzo_Result threeLineVerification()
{
    _QC_pemzo_Result qc;
    qc.QCType = 1;
    qc.TCValue1 = 0.52f;
    qc.TCValue2 = 1.3f;
    // T3 and T4 are filled although a three-line card doesn't print them: the row tests raise
    // QCType and then expect 2.25 and 3.50 to appear.
    qc.TCValue3 = 2.25f;
    qc.TCValue4 = 3.5f;
    // 0 is the passing value and anything else a failure, so this pair gives one "Successful" and
    // one "Failed" in the same report.
    qc.RatioResult = 0;
    qc.TempResult = 1;
    // Stored year first; the report prints the day first, as 31-10-2025 08:25:06.
    qc.TestTime = QStringLiteral("2025-10-31 08:25:06");
    return qc;
}

// The report of threeLineVerification() in English with no translation installed, written out by hand
// from the report's layout (date first, two padding line feeds, the ratios from T2 down, title last), not
// captured from the code.
const QByteArray kEnglishVerification =
    hex("1D6401 1B40 1B3802") + line("Date/Time: 31-10-2025 08:25:06") + kSeparator + hex("0A0A") + line("T2: 1.30") +
    line("T1: 0.52") + line("Verification: Successful") + line("Temperature: Failed") + line("Test Type: 3 lines") +
    kSeparator + hex("1B6101") + line("Test report") + hex("1B40 1B3802 0A0A0A0A0A 1D6400");

// Expected bytes of a translated line: the text in code page 866, closed by a single line feed.
QByteArray cp866Line(const QString &text)
{
    return QTextCodec::codecForName("IBM866")->fromUnicode(text) + '\n';
}

} // namespace

class VerificationReportTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void englishReportIsByteExact();
    void ratioBlockIsAlwaysFourLinesHigh_data();
    void ratioBlockIsAlwaysFourLinesHigh();
    void onlyZeroPassesACheck_data();
    void onlyZeroPassesACheck();
    void translatedTextsGoOutInPageOfLanguage();
    void heldRecordPrintsAgain();
    void unparsableTimeLeavesLabelAlone();

    void testLineGoesOutAsGbkWhateverPage();
    void testLineStopsAtZeroAndDropsControls();

private:
    QByteArray printVerification(const _QC_pemzo_Result &qc);

    // Rebuilt by init() for each test function and each data row, so bytes left over from one
    // print can't reach the next comparison.
    std::unique_ptr<reporttest::PrinterOnPty> m_printer;
};

void VerificationReportTest::init()
{
    m_printer = std::make_unique<reporttest::PrinterOnPty>();
    // If the pseudo-terminal could not be opened, the failure here makes Qt Test skip the test
    // function.
    QVERIFY(m_printer->peer.isValid());
}

void VerificationReportTest::cleanup()
{
    m_printer.reset();
}

QByteArray VerificationReportTest::printVerification(const _QC_pemzo_Result &qc)
{
    return m_printer->printOnce(kPrintVerificationReport,
                                [&qc](PrintThread &printer) { printer.setVerificationRecord(qc); });
}

void VerificationReportTest::englishReportIsByteExact()
{
    QCOMPARE(printVerification(threeLineVerification()).toHex(' '), kEnglishVerification.toHex(' '));
    // Printing in English also leaves the shared page at Windows-1252, matching the 02 that ends
    // 1B3802 in the expected bytes.
    QCOMPARE(g_printerCodePage.load(), int(kCodePageWin1252));
}

void VerificationReportTest::ratioBlockIsAlwaysFourLinesHigh_data()
{
    QTest::addColumn<int>("qcType");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("typeLine");

    // Line feeds pad the block to four lines: type 0 gives three feeds and one ratio, type 1 two
    // and two, type 2 one and three, type 3 none and four.
    QTest::newRow("2 lines") << 0 << hex("0A0A0A") + line("T1: 0.52") << line("Test Type: 2 lines");
    QTest::newRow("3 lines") << 1 << hex("0A0A") + line("T2: 1.30") + line("T1: 0.52") << line("Test Type: 3 lines");
    QTest::newRow("4 lines") << 2 << hex("0A") + line("T3: 2.25") + line("T2: 1.30") + line("T1: 0.52")
                             << line("Test Type: 4 lines");
    QTest::newRow("5 lines") << 3 << line("T4: 3.50") + line("T3: 2.25") + line("T2: 1.30") + line("T1: 0.52")
                             << line("Test Type: 5 lines");
    // Types outside 0 to 3 print neither ratios nor padding, and the type label stands without a
    // word after it.
    QTest::newRow("unknown type") << 4 << QByteArray() << line("Test Type: ");
    QTest::newRow("negative type") << -1 << QByteArray() << line("Test Type: ");
}

void VerificationReportTest::ratioBlockIsAlwaysFourLinesHigh()
{
    QFETCH(int, qcType);
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, typeLine);
    _QC_pemzo_Result qc = threeLineVerification();
    qc.QCType = qcType;

    const QByteArray printed = printVerification(qc);
    // The separators on both sides pin the block: one line feed or ratio too many and the sequence
    // is no longer found.
    QVERIFY2(printed.contains(kSeparator + block + line("Verification: Successful") + line("Temperature: Failed") +
                              typeLine + kSeparator),
             printed.toHex(' '));
}

void VerificationReportTest::onlyZeroPassesACheck_data()
{
    QTest::addColumn<int>("check");
    QTest::addColumn<QByteArray>("word");
    QTest::newRow("0") << 0 << QByteArray("Successful");
    QTest::newRow("1") << 1 << QByteArray("Failed");
    QTest::newRow("2") << 2 << QByteArray("Failed");
    // A negative value guards against a check written as "greater than 0 fails".
    QTest::newRow("-1") << -1 << QByteArray("Failed");
}

void VerificationReportTest::onlyZeroPassesACheck()
{
    QFETCH(int, check);
    QFETCH(QByteArray, word);
    _QC_pemzo_Result qc = threeLineVerification();
    qc.RatioResult = check;
    qc.TempResult = check;

    const QByteArray printed = printVerification(qc);
    QVERIFY2(printed.contains("Verification: " + word + "\nTemperature: " + word + "\n"), printed.toHex(' '));
}

// The labels and words come from the installed translation and are sent in the page of the language; the
// separator and the numbers stay as they are.
void VerificationReportTest::translatedTextsGoOutInPageOfLanguage()
{
    // "T2: " is left out of the table on purpose of the comparison below: it prints as the source
    // text, while the "Т" of the translated T1 label is Cyrillic and encodes differently.
    m_printer->installTranslation("PrintThread",
                                  QHash<QString, QString>{
                                      {QStringLiteral("Date/Time: "), QStringLiteral("Дата/Время: ")},
                                      {QStringLiteral("T1: "), QStringLiteral("Т1: ")},
                                      {QStringLiteral("Verification: "), QStringLiteral("Проверка: ")},
                                      {QStringLiteral("Temperature: "), QStringLiteral("Температура: ")},
                                      {QStringLiteral("Successful"), QStringLiteral("Успешно")},
                                      {QStringLiteral("Failed"), QStringLiteral("Ошибка")},
                                      {QStringLiteral("Test Type: "), QStringLiteral("Тип теста: ")},
                                      {QStringLiteral("3 lines"), QStringLiteral("3 линии")},
                                      {QStringLiteral("Test report"), QStringLiteral("Отчет о проверке")},
                                  });
    // Has to be set before printing, since the report's page follows the language: 1B3807 replaces
    // 1B3802 at both the start and the end.
    g_Language = kRussian;

    const QByteArray expected =
        hex("1D6401 1B40 1B3807") + cp866Line(QStringLiteral("Дата/Время: 31-10-2025 08:25:06")) + kSeparator +
        hex("0A0A") + line("T2: 1.30") + cp866Line(QStringLiteral("Т1: 0.52")) +
        cp866Line(QStringLiteral("Проверка: Успешно")) + cp866Line(QStringLiteral("Температура: Ошибка")) +
        cp866Line(QStringLiteral("Тип теста: 3 линии")) + kSeparator + hex("1B6101") +
        cp866Line(QStringLiteral("Отчет о проверке")) + hex("1B40 1B3807 0A0A0A0A0A 1D6400");
    QCOMPARE(printVerification(threeLineVerification()).toHex(' '), expected.toHex(' '));
    QCOMPARE(g_printerCodePage.load(), int(kCodePageCp866));
}

// The base QC dialog posts without handing a record over and relies on the last one staying.
void VerificationReportTest::heldRecordPrintsAgain()
{
    // Both jobs must go through the same PrintThread, because the record is held by that object.
    PrintThread printer;
    QVERIFY(printer.init_PrintSerial());
    // Drops whatever opening the port sent, so that `first` holds the report alone.
    m_printer->peer.takeUntilQuiet();
    printer.setVerificationRecord(threeLineVerification());
    QCOMPARE(printer.postThreadMessage(kPrintVerificationReport), PrintStatus::Printed);
    const QByteArray first = m_printer->peer.takeUntilQuiet();
    // No setVerificationRecord() before this second job; it must print from the record set above.
    QCOMPARE(printer.postThreadMessage(kPrintVerificationReport), PrintStatus::Printed);
    const QByteArray second = m_printer->peer.takeUntilQuiet();
    printer.closePort();

    QCOMPARE(first.toHex(' '), kEnglishVerification.toHex(' '));
    QCOMPARE(second.toHex(' '), kEnglishVerification.toHex(' '));
}

void VerificationReportTest::unparsableTimeLeavesLabelAlone()
{
    _QC_pemzo_Result qc = threeLineVerification();
    // Slashes and a one-digit hour don't fit the stored form "2025-10-31 08:25:06".
    qc.TestTime = QStringLiteral("31/10/2025 8:25");
    const QByteArray printed = printVerification(qc);
    // The separator directly after the label's line feed shows that neither the raw text nor a
    // substitute date was printed.
    QVERIFY2(printed.startsWith(hex("1D6401 1B40 1B3802") + line("Date/Time: ") + kSeparator), printed.toHex(' '));
}

// "打印测试" in GBK, written out from the GB 2312 code table: B4F2 D3A1 B2E2 CAD4.
void VerificationReportTest::testLineGoesOutAsGbkWhateverPage()
{
    PrintThread printer;
    QVERIFY(printer.init_PrintSerial());
    m_printer->peer.takeUntilQuiet();
    // Stored after the port is opened, so the page in force at printLine() is one that can't
    // encode the Chinese text.
    g_printerCodePage.store(kCodePageCp866);

    printer.printLine(QStringLiteral("打印测试 ABC"));
    QCOMPARE(m_printer->peer.takeUntilQuiet().toHex(' '), hex("B4F2 D3A1 B2E2 CAD4 20414243 0A").toHex(' '));
    // The GBK line must not change the page that later reports rely on.
    QCOMPARE(g_printerCodePage.load(), int(kCodePageCp866));
    printer.closePort();
}

// A scanned or typed test text cannot issue printer commands.
void VerificationReportTest::testLineStopsAtZeroAndDropsControls()
{
    PrintThread printer;
    QVERIFY(printer.init_PrintSerial());
    m_printer->peer.takeUntilQuiet();

    // The explicit length of 11 carries the zero byte and the D behind it into the string; without
    // it the literal would end at the C.
    printer.printLine(QString::fromLatin1("AB\x1B@\x1D\x64\x01\nC\0D", 11));
    // 1B, 1D, 01 and the inner line feed are dropped, while the printable @ (40) and d (64) stay.
    // The text ends at the zero, so D is missing, and one closing 0A follows.
    QCOMPARE(m_printer->peer.takeUntilQuiet().toHex(' '), hex("4142 40 64 43 0A").toHex(' '));
    printer.closePort();
}

// The moc output included below needs the full class definition above it, as the Q_OBJECT class
// lives in a .cpp.
READER_GUI_TEST_MAIN(VerificationReportTest)
#include "tst_verificationreport.moc"
