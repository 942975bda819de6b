#include "guitest.h"

#include "printing/printerencoding.h"

#include <QTextCodec>
#include <QtTest>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

const int32_t kAllPages[] = {kCodePageCp866,   kCodePageWin1254,    kCodePageWin1250,
                             kCodePageWin1253, kCodePageWin1256,    kCodePageWin1252,
                             kCodePageCp860,   kCodePageWin1252Alt, kCodePageWin1251};

} // namespace

class PrinterEncodingTest : public QObject
{
    Q_OBJECT

private slots:
    void encodesLineInCodePage_data();
    void encodesLineInCodePage();
    void controlCharactersNeverLeaveEncoder_data();
    void controlCharactersNeverLeaveEncoder();
    void directionMarksNeverLeaveEncoder_data();
    void directionMarksNeverLeaveEncoder();
    void noCharacterOfBasicPlaneBecomesControlByte();
    void cp860TableMatchesFrameworkCodec();
    void longLinesStopAtBufferLimits_data();
    void longLinesStopAtBufferLimits();
    void choosesCodePageByLanguageAndMoment_data();
    void choosesCodePageByLanguageAndMoment();
    void selectionBytesFollowPage_data();
    void selectionBytesFollowPage();
};

void PrinterEncodingTest::encodesLineInCodePage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("1252 Estonian label") << int(kCodePageWin1252) << QString("Testi tüüp: ")
                                         << hex("546573746920 74FCFC703A20");
    QTest::newRow("1252 euro sign") << int(kCodePageWin1252) << QString("€") << hex("80");
    QTest::newRow("1252 tab dropped") << int(kCodePageWin1252) << QString("a\tb") << QByteArray("ab");
    QTest::newRow("1252 unassigned byte kept") << int(kCodePageWin1252) << QString(QChar(0x81)) << hex("81");
    QTest::newRow("1252 missing character dropped") << int(kCodePageWin1252) << QString("aЖb") << QByteArray("ab");
    QTest::newRow("1252 emoji dropped, rest kept")
        << int(kCodePageWin1252) << QString("Ab\U0001F600c") << QByteArray("Abc");
    QTest::newRow("Baltic 1252 same table")
        << int(kCodePageWin1252Alt) << QString("Testi tüüp: ") << hex("546573746920 74FCFC703A20");
    QTest::newRow("866 Russian label") << int(kCodePageCp866) << QString("Тип теста: ")
                                       << hex("92A8AF20E2A5E1E2A03A20");
    QTest::newRow("866 e acute degraded") << int(kCodePageCp866) << QString("é") << hex("E9");
    QTest::newRow("866 emoji dropped") << int(kCodePageCp866) << QString("A\U0001F600B") << QByteArray("AB");
    QTest::newRow("860 c cedilla") << int(kCodePageCp860) << QString("ç") << hex("87");
    QTest::newRow("860 micro sign dropped") << int(kCodePageCp860) << QString(QChar(0x00B5)) << QByteArray();
    QTest::newRow("860 greek mu") << int(kCodePageCp860) << QString(QChar(0x03BC)) << hex("E6");
    QTest::newRow("860 Portuguese word") << int(kCodePageCp860) << QString("Ação") << hex("4187846F");
    QTest::newRow("1256 alef") << int(kCodePageWin1256) << QString(QChar(0x0627)) << hex("C7");
    QTest::newRow("1256 fatha low byte") << int(kCodePageWin1256) << QString(QChar(0x064E)) << hex("4E");
    QTest::newRow("1254 s cedilla") << int(kCodePageWin1254) << QString("ş") << hex("FE");
    QTest::newRow("1250 l stroke") << int(kCodePageWin1250) << QString("ł") << hex("B3");
    QTest::newRow("1253 alpha") << int(kCodePageWin1253) << QString("α") << hex("E1");
    QTest::newRow("1251 yi") << int(kCodePageWin1251) << QString("Ї") << hex("AF");
    for (const int32_t page : kAllPages)
        QTest::addRow("page %d empty line", page) << int(page) << QString() << QByteArray();
    QTest::newRow("no page selected") << int(kCodePageNone) << QString("abc") << QByteArray();
    QTest::newRow("unused value 6") << 6 << QString("abc") << QByteArray();
}

void PrinterEncodingTest::encodesLineInCodePage()
{
    QFETCH(int, page);
    QFETCH(QString, line);
    QFETCH(QByteArray, expected);
    QCOMPARE(encodePrinterLine(line, page).toHex(' '), expected.toHex(' '));
}

void PrinterEncodingTest::controlCharactersNeverLeaveEncoder_data()
{
    QTest::addColumn<int>("page");
    for (const int32_t page : kAllPages)
        QTest::addRow("page %d", page) << int(page);
}

// A scanned or typed text may hold ESC, GS, line breaks, DEL, or characters whose low byte is one of them.
void PrinterEncodingTest::controlCharactersNeverLeaveEncoder()
{
    QFETCH(int, page);
    const QString line = QString("A\x1B@B\x1D") + QChar(0x0A1B) + QChar(0x010A) + QString("\r\n") + QChar(0x7F) +
                         QChar(0) + QString("C");
    QCOMPARE(encodePrinterLine(line, page), QByteArray("A@BC"));
}

void PrinterEncodingTest::directionMarksNeverLeaveEncoder_data()
{
    QTest::addColumn<int>("page");
    for (const int32_t page : kAllPages)
        QTest::addRow("page %d", page) << int(page);
}

// A translated sentence sets its values apart with isolates, and a scanned or typed text may hold any mark: the
// paper gets none of them, nor a stray byte in their place (the map pages once sent "h" and "i" for U+2068/9).
void PrinterEncodingTest::directionMarksNeverLeaveEncoder()
{
    QFETCH(int, page);
    const char16_t marks[] = {0x200E, 0x200F, 0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069};
    QString line = QStringLiteral("T:");
    QByteArray expected("T:");
    for (int i = 0; i < int(std::size(marks)); ++i) {
        line += QChar(marks[i]) + QString::number(i % 10);
        expected += QByteArray::number(i % 10);
    }
    QCOMPARE(encodePrinterLine(line, page).toHex(' '), expected.toHex(' '));
}

void PrinterEncodingTest::noCharacterOfBasicPlaneBecomesControlByte()
{
    constexpr int kChunk = 100;
    for (const int32_t page : kAllPages) {
        for (int first = 0; first < 0x10000; first += kChunk) {
            QString line;
            for (int c = first; c < first + kChunk; ++c) {
                if (c < 0xD800 || c > 0xDFFF)
                    line += QChar(c);
            }
            const QByteArray bytes = encodePrinterLine(line, page);
            for (const char byte : bytes) {
                if (uint8_t(byte) < 0x20 || uint8_t(byte) == 0x7F)
                    QFAIL(qPrintable(QString("page %1, characters from U+%2: byte %3")
                                         .arg(page)
                                         .arg(first, 4, 16, QChar('0'))
                                         .arg(uint8_t(byte), 2, 16, QChar('0'))));
            }
        }
    }
}

void PrinterEncodingTest::cp860TableMatchesFrameworkCodec()
{
    QTextCodec *codec = QTextCodec::codecForName("IBM860");
    if (!codec)
        QSKIP("this build of the framework has no IBM860 codec");
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        if (byte == 0x7F)
            continue;
        const char c = char(byte);
        const QString character = codec->toUnicode(&c, 1);
        QCOMPARE(encodePrinterLine(character, kCodePageCp860), QByteArray(1, c));
    }
}

void PrinterEncodingTest::longLinesStopAtBufferLimits_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("1252 output buffer") << int(kCodePageWin1252) << QString(300, QChar(0x00E9))
                                        << QByteArray(kWin1252MaxOutputBytes, char(0xE9));
    // 499 UTF-8 bytes hold 166 whole three-byte euro signs.
    QTest::newRow("1252 input buffer") << int(kCodePageWin1252) << QString(300, QChar(0x20AC))
                                       << QByteArray(kTableInputMaxUtf8Bytes / 3, char(0x80));
    QTest::newRow("860 code units") << int(kCodePageCp860) << QString(300, QChar(0x00E7))
                                    << QByteArray(kCp860MaxCodeUnits, char(0x87));
    QTest::newRow("866 code points") << int(kCodePageCp866) << QString(300, QChar('a'))
                                     << QByteArray(kCodePointMapMaxCharacters, 'a');
    // Direction marks take no room on the paper, so none of the limits counts them.
    const QString isolatedA = QChar(0x2068) + QStringLiteral("a") + QChar(0x2069);
    QTest::newRow("866 code points, isolated")
        << int(kCodePageCp866) << isolatedA.repeated(300) << QByteArray(kCodePointMapMaxCharacters, 'a');
    QTest::newRow("1252 input buffer, isolated")
        << int(kCodePageWin1252) << isolatedA.repeated(300) << QByteArray(kWin1252MaxOutputBytes, 'a');
}

void PrinterEncodingTest::longLinesStopAtBufferLimits()
{
    QFETCH(int, page);
    QFETCH(QString, line);
    QFETCH(QByteArray, expected);
    QCOMPARE(encodePrinterLine(line, page), expected);
}

void PrinterEncodingTest::choosesCodePageByLanguageAndMoment_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("pages"); // set-up, report start, verification, report end; '-' = not sent

    const char *const rows[] = {
        "5 5 5 5", "5 5 5 5",  "5 5 5 5",  "5 5 5 5", "0 0 0 0", "5 5 5 5", "7 7 7 7", // 0..6
        "5 5 5 5", "1 1 1 1",  "2 2 2 2",  "3 3 3 3", "2 2 2 2", "4 4 4 4", "2 2 2 5", // 7..13
        "9 9 9 5", "8- 8 5 5", "8- 8 5 5", "2 2 2 5", "2 2 2 5", "2 2 2 5", "2 2 2 5", // 14..20
        "9 9 9 5", "9 9 9 5",  "9 9 9 5",  "5 5 5 5", "5 5 5 5", "5 5 5 5", "5 5 5 5", // 21..27
    };
    for (int language = 0; language < int(std::size(rows)); ++language)
        QTest::addRow("language %d", language) << language << QString(rows[language]);
    QTest::newRow("negative language") << -1 << QString("5 5 5 5");
    QTest::newRow("language 28") << 28 << QString("5 5 5 5");
}

void PrinterEncodingTest::choosesCodePageByLanguageAndMoment()
{
    QFETCH(int, language);
    QFETCH(QString, pages);
    const QStringList expected = pages.split(' ');
    const CodePageMoment moments[] = {CodePageMoment::PortSetUp, CodePageMoment::ReportStart,
                                      CodePageMoment::Verification, CodePageMoment::ReportEnd};
    for (int i = 0; i < 4; ++i) {
        const CodePageChoice choice = printerCodePageFor(language, moments[i]);
        const QString got = QString::number(choice.page) + (choice.send ? "" : "-");
        QCOMPARE(got, expected[i]);
    }
}

void PrinterEncodingTest::selectionBytesFollowPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("866") << int(kCodePageCp866) << hex("1B3807");
    QTest::newRow("1254") << int(kCodePageWin1254) << hex("1B3805");
    QTest::newRow("1250") << int(kCodePageWin1250) << hex("1B3806");
    QTest::newRow("1253") << int(kCodePageWin1253) << hex("1B380B");
    QTest::newRow("1256") << int(kCodePageWin1256) << hex("1B380C");
    QTest::newRow("1252") << int(kCodePageWin1252) << hex("1B3802");
    QTest::newRow("860") << int(kCodePageCp860) << hex("1B3804");
    QTest::newRow("1252 Baltic") << int(kCodePageWin1252Alt) << hex("1B3802");
    QTest::newRow("1251") << int(kCodePageWin1251) << hex("1B380A");
    QTest::newRow("none") << int(kCodePageNone) << QByteArray();
    QTest::newRow("unused 6") << 6 << QByteArray();
}

void PrinterEncodingTest::selectionBytesFollowPage()
{
    QFETCH(int, page);
    QFETCH(QByteArray, bytes);
    QCOMPARE(codePageSelection(page).toHex(' '), bytes.toHex(' '));
}

READER_GUI_TEST_MAIN(PrinterEncodingTest)
#include "tst_printerencoding.moc"
