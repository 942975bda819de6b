#include "goldenfile.h"
#include "guitest.h"
#include "ptypeer.h"
#include "reportfixtures.h"
#include "runningprinter.h"

#include "core/globals.h"
#include "printing/printthread.h"
#include "printing/reportbitimage.h"
#include "printing/testreport.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QHash>
#include <QPainter>
#include <QSet>
#include <QTextCodec>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <numeric>

using reporttest::hex;
using reporttest::line;

namespace {

using Records = std::array<sqlTestRecordStruct, kResultsPerCard>;

constexpr int32_t kRussian = 4;
constexpr int32_t kFrench = 5;
constexpr int32_t kPortuguese = 6;
constexpr int32_t kGerman = 7;
constexpr int32_t kGreek = 10;
constexpr int32_t kArabic = 12;
constexpr int32_t kAlbanian = 13;
constexpr int32_t kUkrainian = 14;
constexpr int32_t kLithuanian = 15;
constexpr int32_t kEstonian = 16;

const QByteArray kSeparator(31, '*');

void setLine(sqlTestRecordStruct &record, const char *name, const char *judgement, float ratio)
{
    record.ItemName = QString::fromLatin1(name);
    record.JudgeResult = QString::fromLatin1(judgement);
    record.NeedCaliValue = ratio;
}

// A qualitative two-line record: T1 negative at 0.45, T2 weak positive at 1.2, overall negative. Only
// element 0 carries the record-level fields, as the database hands them over.
Records twoLineRecord()
{
    Records records{};
    sqlTestRecordStruct &record = records[0];
    record.TestTime = QStringLiteral("2025-10-31 08:25:06");
    record.RetNum = 2;
    record.CardType = 0;
    record.CusInfo.PetType = kSummaryNegative;
    record.CusInfo.PetName = QStringLiteral("Beta test");
    record.CusInfo.Tester = QStringLiteral("S-0017");
    record.CusInfo.IDNumber = QStringLiteral("OP-02");
    setLine(records[0], "T1", "Negative", 0.45f);
    setLine(records[1], "T2", "WeakPositive", 1.2f);
    return records;
}

// The report of twoLineRecord() in English, written out by hand from the report's layout (a worked
// example: date first, result lines from the last line up, title last), not captured from the code.
const QByteArray kEnglishReport = hex("1D6401 1B40 1B3802 0A") + line("Date/Time: 31-10-2025 08:25:06") + kSeparator +
                                  '\n' + line("      T2+/- 1.20") + line("      T1- 0.45") +
                                  line("Test Result: Negative") + line("Sample ID: S-0017") +
                                  line("Operator ID: OP-02") + line("Test Type: Beta test") + kSeparator + '\n' +
                                  hex("1B6101") + line("Test report") + hex("1B40 1B3802 0A0A0A0A0A 1D6400");

// The same record with line 1 marked invalid, written out by hand the same way: two line feeds, the
// centred word, two line feeds in place of both result lines; the overall word stays.
const QByteArray kEnglishInvalidReport = hex("1D6401 1B40 1B3802 0A") + line("Date/Time: 31-10-2025 08:25:06") +
                                         kSeparator + '\n' + hex("0A0A") + line("            Invalid") + hex("0A0A") +
                                         line("Test Result: Negative") + line("Sample ID: S-0017") +
                                         line("Operator ID: OP-02") + line("Test Type: Beta test") + kSeparator + '\n' +
                                         hex("1B6101") + line("Test report") + hex("1B40 1B3802 0A0A0A0A0A 1D6400");

QByteArray encoded(const char *codec, const QString &text)
{
    return QTextCodec::codecForName(codec)->fromUnicode(text);
}

// Offsets of the bit-image bands in an image-form printout that starts with `opening`.
struct Bands
{
    QList<QByteArray> bands;
    QByteArray rest;
};

Bands splitBands(const QByteArray &printed, int openingSize, int width)
{
    Bands result;
    const int bandSize = 5 + 3 * width + 1;
    int at = openingSize;
    while (printed.mid(at, 3) == hex("1B2A21")) {
        result.bands.append(printed.mid(at, bandSize));
        at += bandSize;
    }
    result.rest = printed.mid(at);
    return result;
}

// Whether dot row r of a band has any dot set.
bool bandRowHasInk(const QByteArray &band, int r)
{
    const int width = (band.size() - 6) / 3;
    for (int x = 0; x < width; ++x) {
        if (uint8_t(band[5 + 3 * x + r / 8]) & (0x80 >> (r % 8)))
            return true;
    }
    return false;
}

bool bandHasInk(const QByteArray &band)
{
    for (int r = 0; r < kBitImageBandRows; ++r) {
        if (bandRowHasInk(band, r))
            return true;
    }
    return false;
}

// The one-bit picture `bands` (as splitBands finds them) print, `height` dot rows high: black where a dot is set.
QImage pictureOfBands(const QList<QByteArray> &bands, int height)
{
    const int width = bands.isEmpty() ? 0 : (bands.first().size() - 6) / 3;
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    int top = kBitImageBandRows * (height / kBitImageBandRows + 1);
    for (const QByteArray &band : bands) {
        for (int x = 0; x < width; ++x) {
            for (int r = 0; r < kBitImageBandRows; ++r) {
                if (top + r < height && (uint8_t(band[5 + 3 * x + r / 8]) & (0x80 >> (r % 8))))
                    picture.setPixel(x, top + r, qRgb(0, 0, 0));
            }
        }
        top -= kBitImageBandRows;
    }
    return picture;
}

// The pieces of ink of `image` (pixels darker than mid-grey, each piece a region joined at its pixels' sides), as
// the pixels each covers.
QList<QVector<QPoint>> inkPieces(const QImage &image)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    QVector<bool> seen(gray.width() * gray.height());
    const auto inked = [&](int x, int y) { return gray.constScanLine(y)[x] < 128; };
    QList<QVector<QPoint>> pieces;
    for (int y = 0; y < gray.height(); ++y) {
        for (int x = 0; x < gray.width(); ++x) {
            if (seen[y * gray.width() + x] || !inked(x, y))
                continue;
            QVector<QPoint> piece;
            QVector<QPoint> open{QPoint(x, y)};
            seen[y * gray.width() + x] = true;
            while (!open.isEmpty()) {
                const QPoint at = open.takeLast();
                piece << at;
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint next = at + step;
                    if (next.x() < 0 || next.y() < 0 || next.x() >= gray.width() || next.y() >= gray.height() ||
                        seen[next.y() * gray.width() + next.x()] || !inked(next.x(), next.y()))
                        continue;
                    seen[next.y() * gray.width() + next.x()] = true;
                    open << next;
                }
            }
            pieces << piece;
        }
    }
    return pieces;
}

bool rowsAreBlank(const QImage &image, int fromRow, int toRow)
{
    for (int y = fromRow; y < toRow; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
        }
    }
    return true;
}

// The languages whose picture receipts carry marks above and below their letters: Arabic's dots, Lithuanian's and
// Estonian's accents, a row each in a column "language".
void addMarkedLanguageRows()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Arabic") << kArabic;
    QTest::newRow("Lithuanian") << kLithuanian;
    QTest::newRow("Estonian") << kEstonian;
}
} // namespace

class TestReportTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void englishReportIsByteExact();
    void invalidResultReplacesAllResultLines();
    void invalidLineComesInDisplayLanguage_data();
    void invalidLineComesInDisplayLanguage();
    void valueFormPrintsValuesAndLabelAlone_data();
    void valueFormPrintsValuesAndLabelAlone();
    void valueWordComesOutInDisplayLanguage();
    void reportWithoutHandedRecordPrintsOneLine();
    void lineCountIsBoundToHeldLines();
    void sameRecordPrintsAgainWithoutNewHandOver();

    void longLineIsWrappedRestFirst_data();
    void longLineIsWrappedRestFirst();
    void longSampleIdLineWrapsOnPaper();

    void codePageFollowsLanguageAroundTestType_data();
    void codePageFollowsLanguageAroundTestType();
    void languageWithoutReportTextsPrintsEnglish_data();
    void languageWithoutReportTextsPrintsEnglish();

    void imageFormIsOneBitImageOfBands_data();
    void imageFormIsOneBitImageOfBands();
    void bandsFollowDotRule();
    void valueFormMovesImageBoxesUp();
    void valueLineKeepsClearOfTheLineAbove_data();
    void valueLineKeepsClearOfTheLineAbove();
    void pictureLinesStartAtTheirMargin_data();
    void pictureLinesStartAtTheirMargin();
    void directionMarksLeaveNoInkOnThePicture_data();
    void directionMarksLeaveNoInkOnThePicture();
    void arabicLinesStandCentredApartFromTheirSign();
    void printedPictureKeepsEveryMarkOfItsLetters_data();
    void printedPictureKeepsEveryMarkOfItsLetters();
    void imageFontsAreInstalled();

private:
    // The bytes of one test report of `records` (none handed over when null), the set-up bytes dropped.
    QByteArray printReport(const Records *records);

    std::unique_ptr<reporttest::PrinterOnPty> m_printer;
};

void TestReportTest::init()
{
    m_printer = std::make_unique<reporttest::PrinterOnPty>();
    QVERIFY(m_printer->peer.isValid());
}

void TestReportTest::cleanup()
{
    m_printer.reset();
}

QByteArray TestReportTest::printReport(const Records *records)
{
    if (!records)
        return m_printer->printOnce(kPrintTestReport, nullptr);
    return m_printer->printOnce(kPrintTestReport,
                                [records](PrintThread &printer) { printer.setPrintRecord(records->data()); });
}

void TestReportTest::englishReportIsByteExact()
{
    const Records records = twoLineRecord();
    const QByteArray printed = printReport(&records);
    QCOMPARE(printed.toHex(' '), kEnglishReport.toHex(' '));
    QCOMPARE(g_printerCodePage.load(), int(kCodePageWin1252));
    // The reference file holds this same worked example, for comparisons outside this test.
    QCOMPARE(printed.toHex(' '), readertest::goldenFile("printing/english-report.bin", printed).toHex(' '));
}

void TestReportTest::invalidResultReplacesAllResultLines()
{
    Records records = twoLineRecord();
    records[1].bJudgeResult = kJudgeInvalid;
    QCOMPARE(printReport(&records).toHex(' '), kEnglishInvalidReport.toHex(' '));
}

void TestReportTest::invalidLineComesInDisplayLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("resultLine");

    QTest::newRow("German") << kGerman << hex("0A0A") + line("     Teststreifen Ung\xFCltig") + hex("0A0A")
                            << line("Testergebnis: Negativ");
    QTest::newRow("Italian") << 2 << hex("0A0A") + line("      Risultato non valido") + hex("0A0A")
                             << line("Risultato del test: Negativo");
    QTest::newRow("Russian") << kRussian
                             << hex("0A0A") + encoded("IBM866", QStringLiteral("      Тест недействителен")) +
                                    hex("0A 0A0A")
                             << encoded("IBM866", QStringLiteral("Результат: Отрицательный")) + '\n';
}

void TestReportTest::invalidLineComesInDisplayLanguage()
{
    QFETCH(int, language);
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, resultLine);
    g_Language = language;
    Records records = twoLineRecord();
    records[0].bJudgeResult = kJudgeInvalid;

    const QByteArray printed = printReport(&records);
    QVERIFY2(printed.contains(kSeparator + '\n' + block + resultLine), printed.toHex(' '));
}

void TestReportTest::valueFormPrintsValuesAndLabelAlone_data()
{
    QTest::addColumn<QString>("concentration");
    QTest::addColumn<int>("dispIndex");
    QTest::addColumn<QByteArray>("valueLine");

    QTest::newRow("value and unit") << QStringLiteral("12.5") << 0 << line("T1 12.5ppb");
    QTest::newRow("invalid value leaves unit out") << QStringLiteral("Invalid") << 0 << line("T1 Invalid");
    QTest::newRow("lower-case invalid keeps unit") << QStringLiteral("invalid") << 0 << line("T1 invalidppb");
    QTest::newRow("hidden concentration: the item alone")
        << QStringLiteral("12.5") << int(kDispNoConcentration) << line("T1");
}

void TestReportTest::valueFormPrintsValuesAndLabelAlone()
{
    QFETCH(QString, concentration);
    QFETCH(int, dispIndex);
    QFETCH(QByteArray, valueLine);
    Records records = twoLineRecord();
    records[0].CardType = 2;
    records[0].RetNum = 1;
    records[0].ItemUnit = QStringLiteral("ppb");
    records[0].Concentration = concentration;
    records[0].DispIndex = uint8_t(dispIndex);
    records[0].CusInfo.PetType = kSummaryPositive;

    // Written out by hand: the value line in place of the judgement lines, the result label alone.
    const QByteArray expected = hex("1D6401 1B40 1B3802 0A") + line("Date/Time: 31-10-2025 08:25:06") + kSeparator +
                                '\n' + valueLine + line("Test Result: ") + line("Sample ID: S-0017") +
                                line("Operator ID: OP-02") + line("Test Type: Beta test") + kSeparator + '\n' +
                                hex("1B6101") + line("Test report") + hex("1B40 1B3802 0A0A0A0A0A 1D6400");
    QCOMPARE(printReport(&records).toHex(' '), expected.toHex(' '));
}

void TestReportTest::valueWordComesOutInDisplayLanguage()
{
    m_printer->installTranslation("QObject",
                                  QHash<QString, QString>{{QStringLiteral("Invalid"), QStringLiteral("Ungültig")}});
    g_Language = kGerman;
    Records records = twoLineRecord();
    records[0].CardType = 2;
    records[0].RetNum = 2;
    records[0].Concentration = QStringLiteral("Invalid");
    records[0].ItemUnit = QStringLiteral("ppb");
    records[1].Concentration = QStringLiteral("3.75");
    records[1].ItemUnit = QStringLiteral("ppb");

    const QByteArray printed = printReport(&records);
    QVERIFY2(printed.contains(kSeparator + '\n' + line("T2 3.75ppb") + line("T1 Ung\xFCltig") + line("Testergebnis: ")),
             printed.toHex(' '));
}

// Without setPrintRecord the record held (here: an empty one) is printed as a record of one line.
void TestReportTest::reportWithoutHandedRecordPrintsOneLine()
{
    const QByteArray printed = printReport(nullptr);
    const QByteArray expected = hex("1D6401 1B40 1B3802 0A") + line("Date/Time: ") + kSeparator + '\n' +
                                line("      + 0.00") + line("Test Result: Negative") + line("Sample ID: ") +
                                line("Operator ID: ") + line("Test Type: ") + kSeparator + '\n' + hex("1B6101") +
                                line("Test report") + hex("1B40 1B3802 0A0A0A0A0A 1D6400");
    QCOMPARE(printed.toHex(' '), expected.toHex(' '));
}

void TestReportTest::lineCountIsBoundToHeldLines()
{
    Records records = twoLineRecord();
    records[0].RetNum = 200;
    const char *names[kResultsPerCard] = {"T1", "T2", "T3", "T4", "T5"};
    for (int k = 0; k < kResultsPerCard; ++k)
        setLine(records[k], names[k], "Positive", float(k + 1));

    const QByteArray printed = printReport(&records);
    QVERIFY2(printed.contains(kSeparator + '\n' + line("      T5+ 5.00") + line("      T4+ 4.00") +
                              line("      T3+ 3.00") + line("      T2+ 2.00") + line("      T1+ 1.00") +
                              line("Test Result: Negative")),
             printed.toHex(' '));
}

void TestReportTest::sameRecordPrintsAgainWithoutNewHandOver()
{
    const Records records = twoLineRecord();
    PrintThread printer;
    QVERIFY(printer.init_PrintSerial());
    m_printer->peer.takeUntilQuiet();
    printer.setPrintRecord(records.data());
    QCOMPARE(printer.postThreadMessage(kPrintTestReport), PrintStatus::Printed);
    const QByteArray first = m_printer->peer.takeUntilQuiet();
    QCOMPARE(printer.postThreadMessage(kPrintTestReport), PrintStatus::Printed);
    const QByteArray second = m_printer->peer.takeUntilQuiet();
    printer.closePort();

    QCOMPARE(first.toHex(' '), kEnglishReport.toHex(' '));
    QCOMPARE(second.toHex(' '), kEnglishReport.toHex(' '));
}

void TestReportTest::longLineIsWrappedRestFirst_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("sent");

    const QString width32 = QString(32, QLatin1Char('a'));
    const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("32 characters stay whole") << width32 << QStringList{width32};
    QTest::newRow("empty line") << QString() << QStringList{QString()};
    QTest::newRow("33 characters: last one first") << width32 + "b" << QStringList{"b", width32};
    QTest::newRow("rest is not split again")
        << width32 + QString(50, QLatin1Char('c')) << QStringList{QString(50, QLatin1Char('c')), width32};
    QTest::newRow("surrogate pair counts as one character")
        << QString(31, QLatin1Char('a')) + smiley + "b" << QStringList{"b", QString(31, QLatin1Char('a')) + smiley};
}

void TestReportTest::longLineIsWrappedRestFirst()
{
    QFETCH(QString, text);
    QFETCH(QStringList, sent);
    QCOMPARE(wrapReportLine(text), sent);
}

// A Greek sample-ID label of 25 characters and an ID of 8: the 33rd character goes out first.
void TestReportTest::longSampleIdLineWrapsOnPaper()
{
    g_Language = kGreek;
    Records records = twoLineRecord();
    records[0].CusInfo.Tester = QStringLiteral("ABCDEFGH");

    const QByteArray printed = printReport(&records);
    const QByteArray wrapped =
        line("H") + encoded("windows-1253", QStringLiteral("Αναγνωριστικό δείγματος: ABCDEFG")) + '\n';
    QVERIFY2(printed.contains(wrapped), printed.toHex(' '));
    QVERIFY2(printed.startsWith(hex("1D6401 1B40 1B380B 0A")), printed.toHex(' '));
}

void TestReportTest::codePageFollowsLanguageAroundTestType_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("opening");
    QTest::addColumn<QByteArray>("testTypeBytes");
    QTest::addColumn<QByteArray>("closing");
    QTest::addColumn<int>("finalPage");

    const QByteArray closing1252 = hex("1B40 1B3802 0A0A0A0A0A 1D6400");
    QTest::newRow("Russian: name centred in 1252, then the label in 866")
        << kRussian << hex("1D6401 1B40 1B3807 0A")
        << hex("1B40 1B3802 1B6101") + line("Beta test") + hex("1B40 1B3807 92A8AF20E2A5E1E2A03A20 0A")
        << hex("1B40 1B3807 0A0A0A0A0A 1D6400") << int(kCodePageCp866);
    QTest::newRow("French: 1252 around the line")
        << kFrench << hex("1D6401 1B40 1B3802 0A")
        << hex("1B40 1B3802") + line("Type de Test: Beta test") + hex("1B3802") << closing1252 << int(kCodePageWin1252);
    QTest::newRow("Portuguese: 1252 for the line, 860 back")
        << kPortuguese << hex("1D6401 1B40 1B3804 0A")
        << hex("1B40 1B3802") + line("Tipos Testes: Beta test") + hex("1B40 1B3804")
        << hex("1B40 1B3804 0A0A0A0A0A 1D6400") << int(kCodePageCp860);
    QTest::newRow("Albanian: own page, 1252 at the end")
        << kAlbanian << hex("1D6401 1B40 1B3806 0A") << line("Lloji i testit: Beta test") << closing1252
        << int(kCodePageWin1252);
    QTest::newRow("Ukrainian: own page, 1252 at the end")
        << kUkrainian << hex("1D6401 1B40 1B380A 0A")
        << encoded("windows-1251", QStringLiteral("Тип тесту: Beta test")) + '\n'
        << closing1252 << int(kCodePageWin1252);
    QTest::newRow("German: 1252 throughout")
        << kGerman << hex("1D6401 1B40 1B3802 0A") << line("Art des Tests: Beta test") << closing1252
        << int(kCodePageWin1252);
}

void TestReportTest::codePageFollowsLanguageAroundTestType()
{
    QFETCH(int, language);
    QFETCH(QByteArray, opening);
    QFETCH(QByteArray, testTypeBytes);
    QFETCH(QByteArray, closing);
    QFETCH(int, finalPage);
    g_Language = language;
    const Records records = twoLineRecord();

    const QByteArray printed = printReport(&records);
    QVERIFY2(printed.startsWith(opening), printed.toHex(' '));
    QVERIFY2(printed.contains(testTypeBytes + kSeparator + '\n' + hex("1B6101")), printed.toHex(' '));
    QVERIFY2(printed.endsWith(closing), printed.toHex(' '));
    QCOMPARE(g_printerCodePage.load(), finalPage);
}

void TestReportTest::languageWithoutReportTextsPrintsEnglish_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Chinese") << int(kLanguageChinese);
    QTest::newRow("28") << 28;
    QTest::newRow("-1") << -1;
}

void TestReportTest::languageWithoutReportTextsPrintsEnglish()
{
    QFETCH(int, language);
    g_Language = language;
    const Records records = twoLineRecord();
    QCOMPARE(printReport(&records).toHex(' '), kEnglishReport.toHex(' '));
}

void TestReportTest::imageFormIsOneBitImageOfBands_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("opening");
    QTest::addColumn<int>("pictureHeight");
    QTest::addColumn<int>("pageAfter");
    QTest::addColumn<bool>("invalid");

    // 240 x 260 scales to 360 x 390; Estonian's 247 x 260 to 360 x 378 (the height rounded down).
    QTest::newRow("Arabic") << kArabic << hex("1D6401 1B40 1B380C 0A") << 390 << int(kCodePageWin1256) << false;
    QTest::newRow("Lithuanian") << kLithuanian << hex("1D6401 1B40 1B3802 0A") << 390 << int(kCodePageWin1252Alt)
                                << false;
    QTest::newRow("Estonian") << kEstonian << hex("1D6401 1B40 1B3802 0A") << 378 << int(kCodePageWin1252Alt) << false;
    QTest::newRow("Estonian, invalid") << kEstonian << hex("1D6401 1B40 1B3802 0A") << 378 << int(kCodePageWin1252Alt)
                                       << true;
}

// The report is drawn in the print thread and reaches the printer as bands from the bottom of the
// picture up: the structure is checked here, not the pixels.
void TestReportTest::imageFormIsOneBitImageOfBands()
{
    QFETCH(int, language);
    QFETCH(QByteArray, opening);
    QFETCH(int, pictureHeight);
    QFETCH(int, pageAfter);
    QFETCH(bool, invalid);
    g_Language = language;
    Records records = twoLineRecord();
    if (invalid)
        records[1].bJudgeResult = kJudgeInvalid;

    readertest::RunningPrinter printer;
    QVERIFY(printer.worker.init_PrintSerial());
    m_printer->peer.takeUntilQuiet();
    printer.worker.setPrintRecord(records.data());
    PrintStatus status = PrintStatus::Incomplete;
    const QByteArray printed = printer.printWhileReading(kPrintTestReport, m_printer->peer, &status);
    QCOMPARE(status, PrintStatus::Printed);

    QVERIFY2(printed.startsWith(opening + hex("1D6401")), printed.left(32).toHex(' '));
    const int width = kReportImageMaxWidth;
    const Bands bands = splitBands(printed, opening.size() + 3, width);
    QCOMPARE(bands.bands.size(), pictureHeight / 24 + 2);
    QCOMPARE(bands.rest.toHex(' '), hex("0A0A0A0A0A 1D6400").toHex(' '));
    for (const QByteArray &band : bands.bands) {
        QCOMPARE(band.size(), 5 + 3 * width + 1);
        QCOMPARE(band.left(5).toHex(' '), hex("1B2A21 6801").toHex(' '));
        QCOMPARE(band.at(band.size() - 1), '\r');
    }
    // The first band lies wholly below the picture; the second reaches past its last row.
    QVERIFY(!bandHasInk(bands.bands.first()));
    const int secondTop = 24 * (pictureHeight / 24);
    for (int r = pictureHeight - secondTop; r < kBitImageBandRows; ++r)
        QVERIFY2(!bandRowHasInk(bands.bands.at(1), r), qPrintable(QString::number(r)));
    // The last band is the top of the picture, where the title is.
    QVERIFY(bandHasInk(bands.bands.last()));
    int inkedBands = 0;
    for (const QByteArray &band : bands.bands)
        inkedBands += bandHasInk(band) ? 1 : 0;
    QVERIFY2(inkedBands >= bands.bands.size() / 2, qPrintable(QString::number(inkedBands)));
    // No closing reset and code page: the page of the report's start stays.
    QCOMPARE(g_printerCodePage.load(), pageAfter);
}

// A 2 x 30 picture, its bands written out by hand from the dot rule: three bands from row 48 (blank)
// up to row 0; dot row r of a band is bit 0x80 >> r % 8 of the column's byte r / 8.
void TestReportTest::bandsFollowDotRule()
{
    QImage picture(2, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(0, 0, qRgb(0, 0, 0));        // band at row 0, r 0
    picture.setPixel(1, 8, qRgb(0, 0, 0));        // band at row 0, r 8
    picture.setPixel(1, 23, qRgb(0, 0, 0));       // band at row 0, r 23
    picture.setPixel(1, 25, qRgb(0, 0, 0));       // band at row 24, r 1
    picture.setPixel(0, 29, qRgb(166, 166, 166)); // 498: dark, band at row 24, r 5
    picture.setPixel(1, 29, qRgb(167, 167, 167)); // 501: light

    const QByteArray expected =
        hex("1B2A21 0200 000000 000000 0D") + hex("1B2A21 0200 040000 400000 0D") + hex("1B2A21 0200 800000 008001 0D");
    QCOMPARE(bitImageBands(picture).toHex(' '), expected.toHex(' '));
}

// With values the results box hangs from y 115 at 18 pixels a line, and the date box follows it.
void TestReportTest::valueFormMovesImageBoxesUp()
{
    Records records = twoLineRecord();
    const TestReportTexts &texts = testReportTexts(kLithuanian);
    const QImage judgements = renderTestReportCanvas(composeTestReport(records.data(), 2, texts), texts, kLithuanian);
    records[0].CardType = 2;
    records[0].Concentration = QStringLiteral("12.5");
    const QImage values = renderTestReportCanvas(composeTestReport(records.data(), 1, texts), texts, kLithuanian);

    QCOMPARE(judgements.size(), QSize(240, kReportCanvasHeight));
    QCOMPARE(values.size(), QSize(240, kReportCanvasHeight));
    QVERIFY(!rowsAreBlank(judgements, 240, 260)); // date at the bottom
    const int dateBottom = 18 * 1 + 135 + 20;
    QVERIFY(!rowsAreBlank(values, dateBottom - 20, dateBottom));
    QVERIFY(rowsAreBlank(values, dateBottom, kReportCanvasHeight));

    const QImage picture =
        renderTestReportPicture(composeTestReport(twoLineRecord().data(), 2, texts), texts, kLithuanian);
    QCOMPARE(picture.size(), QSize(360, 390));
}

void TestReportTest::valueLineKeepsClearOfTheLineAbove_data()
{
    addMarkedLanguageRows();
}

// A quantitative picture receipt: the value line ("CRP 70.1mg/L") and the information line above it (the overall
// result) are drawn with blank rows between the lowest descender of the one and the highest mark of the other.
void TestReportTest::valueLineKeepsClearOfTheLineAbove()
{
    QFETCH(int, language);
    Records records = twoLineRecord();
    records[0].CardType = 2;
    records[0].RetNum = 1;
    records[0].ItemName = QStringLiteral("CRP");
    records[0].ItemUnit = QStringLiteral("mg/L");
    records[0].Concentration = QStringLiteral("70.1");
    records[0].CusInfo.PetType = kSummaryPositive;
    const TestReportTexts &texts = testReportTexts(language);
    const TestReportContent content = composeTestReport(records.data(), 1, texts);
    QCOMPARE(content.resultForm, ReportResultForm::Values);
    QCOMPARE(content.resultLines.size(), 1);
    // The same receipt with the value line left blank: what differs is the value's ink, the rest the information's.
    TestReportContent blank = content;
    blank.resultLines = QStringList{QString()};
    const QImage full = renderTestReportCanvas(content, texts, language).convertToFormat(QImage::Format_RGB32);
    const QImage information = renderTestReportCanvas(blank, texts, language).convertToFormat(QImage::Format_RGB32);
    const QString grabs = qEnvironmentVariable("READER_GRAB_DIR");
    if (!grabs.isEmpty())
        renderTestReportPicture(content, texts, language)
            .save(QStringLiteral("%1/receipt-value-%2.png").arg(grabs, QString::fromLatin1(QTest::currentDataTag())));

    auto rowHasInk = [](const QImage &image, int y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        return std::any_of(row, row + image.width(), [](QRgb p) { return qRed(p) + qGreen(p) + qBlue(p) < 500; });
    };
    int valueTop = -1;
    int valueBottom = -1;
    for (int y = 0; y < full.height(); ++y) {
        if (std::memcmp(full.constScanLine(y), information.constScanLine(y), full.bytesPerLine())) {
            if (valueTop < 0)
                valueTop = y;
            valueBottom = y;
        }
    }
    QVERIFY(valueTop > 0);
    // The information's ink nearest above the value: the overall line's descenders.
    int informationBottom = -1;
    for (int y = 0; y <= valueBottom; ++y) {
        if (rowHasInk(information, y))
            informationBottom = y;
    }
    QVERIFY(informationBottom > 0);
    constexpr int kBlankRows = 2;
    QVERIFY2(
        valueTop - informationBottom > kBlankRows,
        qPrintable(
            QStringLiteral("information ink to row %1, value ink from row %2").arg(informationBottom).arg(valueTop)));
}

void TestReportTest::pictureLinesStartAtTheirMargin_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("invalid");
    QTest::newRow("Arabic") << kArabic << true << false;
    QTest::newRow("Arabic, invalid") << kArabic << true << true;
    QTest::newRow("Lithuanian") << kLithuanian << false << false;
    QTest::newRow("Estonian") << kEstonian << false << false;
}

// The picture as the printer gets it: nothing reaches the paper's edge (a text or rule too wide would be cut
// there), and the date, the information lines and the rules start at the margin of the language's side, the
// right one in Arabic. With READER_GRAB_DIR set the picture is also saved for a person to look at.
void TestReportTest::pictureLinesStartAtTheirMargin()
{
    QFETCH(int, language);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, invalid);
    Records records = twoLineRecord();
    if (invalid)
        records[1].bJudgeResult = kJudgeInvalid;
    const TestReportTexts &texts = testReportTexts(language);
    const TestReportContent content = composeTestReport(records.data(), 2, texts);
    const QImage canvas = renderTestReportCanvas(content, texts, language);
    const QImage picture = renderTestReportPicture(content, texts, language).convertToFormat(QImage::Format_RGB32);
    const QString grabs = qEnvironmentVariable("READER_GRAB_DIR");
    if (!grabs.isEmpty())
        picture.save(QStringLiteral("%1/receipt-%2.png").arg(grabs, QString::fromLatin1(QTest::currentDataTag())));

    // Canvas rows of the boxes that start at the margin (separators, information, date), and the margin of 4
    // canvas pixels as printed.
    const double scale = double(picture.width()) / canvas.width();
    const int margin = int(4 * scale);
    const struct
    {
        const char *box;
        int top;
        int bottom;
    } boxes[] = {{"separator", 25, 35}, {"information", 35, 125}, {"separator", 230, 240}, {"date", 240, 260}};
    auto inkColumns = [&](int top, int bottom) {
        int first = picture.width();
        int last = -1;
        for (int y = int(top * scale); y < std::min(picture.height(), int(bottom * scale)); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                if (qRed(row[x]) + qGreen(row[x]) + qBlue(row[x]) < 500) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        return qMakePair(first, last);
    };
    // The whole picture: ink only between the margins, a pixel of smoothing aside.
    const auto all = inkColumns(0, canvas.height());
    QVERIFY2(all.first >= margin - 1 && all.second <= picture.width() - margin,
             qPrintable(QStringLiteral("%1..%2 of %3").arg(all.first).arg(all.second).arg(picture.width())));
    for (const auto &box : boxes) {
        const auto ink = inkColumns(box.top, box.bottom);
        QVERIFY2(ink.second >= 0, box.box);
        // A glyph's side bearing leaves a few pixels.
        const int fromStart = rightToLeft ? picture.width() - margin - 1 - ink.second : ink.first - margin;
        QVERIFY2(fromStart >= -1 && fromStart <= 6,
                 qPrintable(QStringLiteral("%1: %2..%3").arg(QLatin1String(box.box)).arg(ink.first).arg(ink.second)));
    }
}

void TestReportTest::directionMarksLeaveNoInkOnThePicture_data()
{
    addMarkedLanguageRows();
}

// The picture languages draw their texts through the framework's text layout, which keeps direction marks
// invisible: a record whose texts carry every mark (placed so that none changes the order) prints the dots of the
// plain record in every column, so no mark leaves a box or takes room. Rows are not compared: where the report's
// font lacks the marks, the fallback font may set a line one pixel lower.
void TestReportTest::directionMarksLeaveNoInkOnThePicture()
{
    QFETCH(int, language);
    const QChar lrm(0x200E), rlm(0x200F), lre(0x202A), rle(0x202B), pdf(0x202C), lro(0x202D), rlo(0x202E);
    const QChar lri(0x2066), rli(0x2067), fsi(0x2068), pdi(0x2069);
    const Records plain = twoLineRecord();
    Records marked = plain;
    CustomerInfo &info = marked[0].CusInfo;
    info.Tester = fsi + info.Tester + pdi;
    info.IDNumber = lri + info.IDNumber + pdi + lrm + rli + pdi;
    info.PetName = lre + QStringLiteral("Beta") + pdf + lro + QStringLiteral(" test") + pdf + rle + pdf + rlo + pdf;
    marked[1].ItemName = rlm + marked[1].ItemName;
    const TestReportTexts &texts = testReportTexts(language);
    const auto dotsPerColumn = [&](const Records &records) {
        const QImage canvas = renderTestReportCanvas(composeTestReport(records.data(), 2, texts), texts, language);
        QVector<int> dots(canvas.width());
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                const QRgb pixel = canvas.pixel(x, y);
                dots[x] += qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 500 ? 1 : 0;
            }
        }
        return dots;
    };
    const QVector<int> expected = dotsPerColumn(plain);
    QVERIFY(std::accumulate(expected.begin(), expected.end(), 0) > 0);
    QCOMPARE(dotsPerColumn(marked), expected);
}

// The Arabic picture's judgement lines as printed: their block in the middle of the paper, and each line's name set
// apart from its sign by a space, measured against the line as the report's font lays it out.
void TestReportTest::arabicLinesStandCentredApartFromTheirSign()
{
    const Records records = twoLineRecord();
    const TestReportTexts &texts = testReportTexts(kArabic);
    const QImage canvas = renderTestReportCanvas(composeTestReport(records.data(), 2, texts), texts, kArabic)
                              .convertToFormat(QImage::Format_RGB32);
    const auto dark = [](QRgb pixel) { return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 500; };
    // The ink's first and last column in rows [top, bottom) of `image`; last -1 where there is none.
    const auto inkColumns = [&](const QImage &image, int top, int bottom) {
        int first = image.width();
        int last = -1;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (dark(image.pixel(x, y))) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        return qMakePair(first, last);
    };
    // The judgement lines' rows (the results box, 130 to 220), cut into lines at the blank rows between them.
    QVector<QPair<int, int>> lines;
    for (int y = 130; y < 220; ++y) {
        const bool inked = inkColumns(canvas, y, y + 1).second >= 0;
        if (inked && (lines.isEmpty() || lines.last().second != y))
            lines.append(qMakePair(y, y + 1));
        else if (inked)
            lines.last().second = y + 1;
    }
    QCOMPARE(lines.size(), 2);

    const auto block = inkColumns(canvas, lines.first().first, lines.last().second);
    const double middle = (block.first + block.second) / 2.0;
    QVERIFY2(
        std::abs(middle - (canvas.width() - 1) / 2.0) <= 2.0,
        qPrintable(
            QStringLiteral("ink %1..%2 on a canvas %3 wide").arg(block.first).arg(block.second).arg(canvas.width())));

    // Each line's ink as wide as the line with a space between the name and its sign, drawn alone in the same font.
    const QStringList expected{QStringLiteral("T1 - 0.45"), QStringLiteral("T2 +/- 1.20")};
    for (int k = 0; k < 2; ++k) {
        QImage alone(canvas.size(), QImage::Format_RGB32);
        alone.setDotsPerMeterX(canvas.dotsPerMeterX());
        alone.setDotsPerMeterY(canvas.dotsPerMeterY());
        alone.fill(Qt::white);
        QPainter painter(&alone);
        painter.setPen(Qt::black);
        painter.setFont(reportPictureFont(kArabic, 12));
        painter.drawText(QRect(0, 0, alone.width(), 40), Qt::AlignCenter, expected.at(k));
        painter.end();
        const auto want = inkColumns(alone, 0, 40);
        const auto got = inkColumns(canvas, lines.at(k).first, lines.at(k).second);
        QVERIFY2(std::abs((got.second - got.first) - (want.second - want.first)) <= 1,
                 qPrintable(QStringLiteral("\"%1\": %2 wide, drawn alone %3")
                                .arg(expected.at(k))
                                .arg(got.second - got.first)
                                .arg(want.second - want.first)));
    }
}

void TestReportTest::printedPictureKeepsEveryMarkOfItsLetters_data()
{
    addMarkedLanguageRows();
}

// The picture as the printer gets it against the same report drawn eight times as large: every mark of that drawing
// (a letter's dot, an accent, a colon's dot: a piece of ink a few dots across) is printed as a piece of its own where
// it lies, neither lost ("ن" of "نوع", "ف" of "الفحص" read as other letters without theirs) nor run into its letter
// or its neighbour. A dot around each mark is allowed for the letters' hinting at the printed size. With
// READER_GRAB_DIR set the printed picture is saved for a person to look at.
void TestReportTest::printedPictureKeepsEveryMarkOfItsLetters()
{
    QFETCH(int, language);
    g_Language = language;
    const Records records = twoLineRecord();
    readertest::RunningPrinter printer;
    QVERIFY(printer.worker.init_PrintSerial());
    m_printer->peer.takeUntilQuiet();
    printer.worker.setPrintRecord(records.data());
    PrintStatus status = PrintStatus::Incomplete;
    const QByteArray printed = printer.printWhileReading(kPrintTestReport, m_printer->peer, &status);
    QCOMPARE(status, PrintStatus::Printed);
    const int opening = printed.indexOf(hex("1D6401 1B2A21"));
    QVERIFY(opening >= 0);
    const QSize size = reportPictureSize(language);
    const QImage picture = pictureOfBands(splitBands(printed, opening + 3, size.width()).bands, size.height());
    QCOMPARE(picture.width(), size.width());
    const QString grabs = qEnvironmentVariable("READER_GRAB_DIR");
    if (!grabs.isEmpty())
        picture.save(QStringLiteral("%1/receipt-dots-%2.png").arg(grabs, QString::fromLatin1(QTest::currentDataTag())));

    // The printed pieces, each dot's piece by its place.
    const QList<QVector<QPoint>> printedPieces = inkPieces(picture);
    QVector<int> pieceAt(picture.width() * picture.height(), -1);
    for (int k = 0; k < printedPieces.size(); ++k) {
        for (const QPoint &at : printedPieces.at(k))
            pieceAt[at.y() * picture.width() + at.x()] = k;
    }

    constexpr int kLarger = 8;
    // A mark is at most this many dots across; a piece smaller than half a dot is not asked for.
    constexpr int kMarkDots = 5;
    const TestReportTexts &texts = testReportTexts(language);
    const QImage large =
        renderTestReportCanvas(composeTestReport(records.data(), 2, texts), texts, language, size * kLarger);
    QStringList wrong;
    int marks = 0;
    for (const QVector<QPoint> &piece : inkPieces(large)) {
        QRect bounds;
        for (const QPoint &at : piece)
            bounds |= QRect(at, QSize(1, 1));
        if (piece.size() < kLarger * kLarger / 2 || bounds.width() > kMarkDots * kLarger ||
            bounds.height() > kMarkDots * kLarger)
            continue;
        ++marks;
        // Where the mark lies on paper, and a dot around it.
        QSet<int> room;
        for (const QPoint &at : piece) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const QPoint dot(at.x() / kLarger + dx, at.y() / kLarger + dy);
                    if (picture.rect().contains(dot))
                        room.insert(dot.y() * picture.width() + dot.x());
                }
            }
        }
        QSet<int> touched;
        for (const int dot : qAsConst(room)) {
            if (pieceAt.at(dot) >= 0)
                touched.insert(pieceAt.at(dot));
        }
        const bool printedAlone = std::any_of(touched.cbegin(), touched.cend(), [&](int k) {
            const QVector<QPoint> &dots = printedPieces.at(k);
            return std::all_of(dots.cbegin(), dots.cend(),
                               [&](const QPoint &at) { return room.contains(at.y() * picture.width() + at.x()); });
        });
        if (!printedAlone)
            wrong << QStringLiteral("%1 at (%2, %3): %4")
                         .arg(touched.isEmpty() ? QStringLiteral("lost") : QStringLiteral("run into its neighbour"))
                         .arg(bounds.x() / kLarger)
                         .arg(bounds.y() / kLarger)
                         .arg(bounds.width() / kLarger);
    }
    QVERIFY2(marks >= 10, qPrintable(QString::number(marks)));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
}

void TestReportTest::imageFontsAreInstalled()
{
    QCOMPARE(QFontInfo(QFont(QStringLiteral("NanumBarunGothic"), 12)).family(), QStringLiteral("NanumBarunGothic"));
}

READER_GUI_TEST_MAIN(TestReportTest)
#include "tst_testreport.moc"
