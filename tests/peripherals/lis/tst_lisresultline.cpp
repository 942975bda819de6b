/*
 * Pins the exact bytes of the result line that goes to a LIS, together with the two helpers that
 * pick its serial number and spread its sample data. A LineCase describes one test in plain
 * values, fill() turns it into a card of records, and composeLisResultLine makes from card and
 * serial one line that is compared whole. Because the comparison is byte for byte, a change to
 * field order, rounding, date form, encoding or line ending breaks a row here. The later tests set
 * up cards or an engine by hand for rules that a LineCase cannot express.
 */
#include "testroot.h"

#include "core/dataengine.h"
#include "core/textcodec.h"
#include "peripherals/lisresultline.h"

#include <QVector>
#include <QtTest>

namespace {

// One result and the index of the record that holds it. Indexes may leave gaps, which is how a
// card with unused records in the middle is built.
struct ResultSlot
{
    int slot = 0;
    QString name;
    QString judgement;
    float value = 0.0f;
    // Count of decimals printed: 12.35 with 2 gives "12.35", 0.1 with 3 gives "0.100".
    int radix = 0;
};

// One test as the line reads it; the defaults are those of the worked example.
struct LineCase
{
    int summary = kSummaryPositive;
    QString time = QStringLiteral("2025-11-07 09:30:59");
    QString serial = QStringLiteral("SN20250001");
    QString operatorId = QStringLiteral("OP01");
    QString sampleId = QStringLiteral("S0007");
    QVector<ResultSlot> results{{0, QStringLiteral("Item A"), QStringLiteral("Positive"), 12.35f, 2}};
};

using Card = TestRecordStruct[kResultsPerCard];

// Expects a freshly made card, since records that no result names are left as they are. Only
// record 0 gets the time, summary and sample data; the line takes those from the head alone.
void fill(Card &card, const LineCase &test)
{
    TestRecordStruct &head = card[0];
    head.TestTime = test.time;
    head.CusInfo.PetType = uint8_t(test.summary);
    // The operator goes into IDNumber and the sample into Tester, and the line prints them in that
    // order: "OP01|S0007".
    head.CusInfo.IDNumber = test.operatorId;
    head.CusInfo.Tester = test.sampleId;
    for (const ResultSlot &result : test.results) {
        // The slot is used as an index unchecked, so a case must keep it between 0 and
        // kResultsPerCard - 1.
        TestResult &line = card[result.slot].TestResult;
        // Records hold these texts as GBK, while the line carries UTF-8, so each row also runs the
        // conversion back.
        QStringToGBK(result.name, line.ItemName);
        QStringToGBK(result.judgement, line.JudgeResult);
        line.fResultDensity = result.value;
        line.Radix = uint8_t(result.radix);
        // Without this mark the record would add nothing to the line, whatever its texts say.
        line.RetValid = 1;
    }
}

// Replaces the default list instead of adding to it, so "Item A" is gone and the row shows just
// the given result.
LineCase withResult(const ResultSlot &result)
{
    LineCase test;
    test.results = {result};
    return test;
}

} // namespace

// Lets a LineCase travel in a QVariant, which addColumn and QFETCH need. It has to stand outside
// any namespace and before the first use.
Q_DECLARE_METATYPE(LineCase)

class LisResultLineTest : public QObject
{
    Q_OBJECT

private slots:
    void lineBytesAreExact_data();
    void lineBytesAreExact();
    void recordsNotValidAddNoResultEvenWithContent();
    void serialIsSnCodeOrBoardIdentifier();
    void headSampleDataGoesToValidRecordsOnly();
};

void LisResultLineTest::lineBytesAreExact_data()
{
    QTest::addColumn<LineCase>("test");
    QTest::addColumn<QByteArray>("line");

    // 09:30:59 comes out as 09:30: seconds are cut, not rounded up, and the day moves to the
    // front.
    QTest::newRow("worked example") << LineCase()
                                    << QByteArray("R|Positive|07-11-2025 09:30|SN20250001|OP01|S0007|Item A|Positive|"
                                                  "12.35|1234\r\n");

    // Records 1 and 2 are not valid here. T4 follows T1 directly, with no empty fields to hold
    // their places.
    LineCase weak;
    weak.summary = kSummaryWeakPositive;
    weak.serial = QStringLiteral("0123456789ABCDEF");
    weak.results = {{0, QStringLiteral("T1"), QStringLiteral("Negative"), 0.45f, 2},
                    {3, QStringLiteral("T4"), QStringLiteral("WeakPositive"), 1.2f, 1}};
    QTest::newRow("weak positive, results 0 and 3, board identifier")
        << weak
        << QByteArray("R|WeakPositive|07-11-2025 09:30|0123456789ABCDEF|OP01|S0007|T1|Negative|0.45|T4|WeakPositive|"
                      "1.2|1234\r\n");

    // The summary sets only the second field; the judgement of Item A stays Positive although the
    // test as a whole is Negative.
    LineCase negative;
    negative.summary = kSummaryNegative;
    QTest::newRow("negative") << negative
                              << QByteArray("R|Negative|07-11-2025 09:30|SN20250001|OP01|S0007|Item A|Positive|12.35|"
                                            "1234\r\n");
    LineCase invalid;
    invalid.summary = kSummaryInvalid;
    QTest::newRow("invalid") << invalid
                             << QByteArray("R|Invalid|07-11-2025 09:30|SN20250001|OP01|S0007|Item A|Positive|12.35|"
                                           "1234\r\n");
    // An unknown summary drops its field together with the bar, so the date moves up to second
    // place. An unreadable time, in contrast, keeps its bar.
    LineCase unknown;
    unknown.summary = 7;
    QTest::newRow("summary 7 adds no field")
        << unknown << QByteArray("R|07-11-2025 09:30|SN20250001|OP01|S0007|Item A|Positive|12.35|1234\r\n");

    QTest::newRow("radix 3") << withResult({0, QStringLiteral("A"), QStringLiteral("N"), 0.1f, 3})
                             << QByteArray("R|Positive|07-11-2025 09:30|SN20250001|OP01|S0007|A|N|0.100|1234\r\n");
    // 2.6 must become 3; cutting off the decimals would give 2. No decimal point is left behind.
    QTest::newRow("radix 0 rounds") << withResult({0, QStringLiteral("A"), QStringLiteral("N"), 2.6f, 0})
                                    << QByteArray("R|Positive|07-11-2025 09:30|SN20250001|OP01|S0007|A|N|3|1234\r\n");
    QTest::newRow("radix 2 pads") << withResult({0, QStringLiteral("A"), QStringLiteral("N"), 3.0f, 2})
                                  << QByteArray("R|Positive|07-11-2025 09:30|SN20250001|OP01|S0007|A|N|3.00|1234\r\n");
    // -1.26 to one decimal is -1.3, the nearest value; cutting would give -1.2.
    QTest::newRow("negative value") << withResult({0, QStringLiteral("A"), QStringLiteral("N"), -1.26f, 1})
                                    << QByteArray(
                                           "R|Positive|07-11-2025 09:30|SN20250001|OP01|S0007|A|N|-1.3|1234\r\n");

    // Slashes and missing seconds do not match the stored form. The empty field between two bars
    // keeps the serial and all later fields in their places.
    LineCase badTime;
    badTime.time = QStringLiteral("2025/11/07 09:30");
    QTest::newRow("time of another form leaves its field empty")
        << badTime << QByteArray("R|Positive||SN20250001|OP01|S0007|Item A|Positive|12.35|1234\r\n");
    // The hour after midnight must read 00:05 on a 24-hour clock, and 29 February must pass as a
    // real date in 2024.
    LineCase midnight;
    midnight.time = QStringLiteral("2024-02-29 00:05:00");
    QTest::newRow("leap day after midnight")
        << midnight << QByteArray("R|Positive|29-02-2024 00:05|SN20250001|OP01|S0007|Item A|Positive|12.35|1234\r\n");

    // With no results the sample id is followed at once by the closing 1234; the head fields are
    // still sent.
    LineCase none;
    none.results.clear();
    QTest::newRow("no valid result") << none
                                     << QByteArray("R|Positive|07-11-2025 09:30|SN20250001|OP01|S0007|1234\r\n");

    // Each bar, CR or LF turns into one blank, so "S7\r\nR|Negative|" becomes "S7", two blanks,
    // "R", a blank, "Negative" and a blank. The text can neither start a second line nor shift the
    // fields behind it.
    LineCase forged;
    forged.operatorId = QStringLiteral("OP|01");
    forged.sampleId = QStringLiteral("S7\r\nR|Negative|");
    forged.serial = QStringLiteral("SN|1\n");
    forged.results = {{0, QStringLiteral("A|B"), QStringLiteral("Pos\r"), 1.0f, 0}};
    QTest::newRow("bars and line breaks in fields become blanks")
        << forged << QByteArray("R|Positive|07-11-2025 09:30|SN 1 |OP 01|S7  R Negative |A B|Pos |1|1234\r\n");

    // Each of these characters takes three bytes in UTF-8, so the three of the operator give nine.
    // The item name and judgement pass through GBK in the record first, the operator does not.
    LineCase chinese;
    chinese.operatorId = QStringLiteral("操作员");
    chinese.results = {{0, QStringLiteral("肌钙蛋白"), QStringLiteral("阳性"), 0.5f, 1}};
    QTest::newRow("texts go out as UTF-8")
        << chinese
        << QByteArray("R|Positive|07-11-2025 09:30|SN20250001|"
                      "\xE6\x93\x8D\xE4\xBD\x9C\xE5\x91\x98|S0007|"
                      "\xE8\x82\x8C\xE9\x92\x99\xE8\x9B\x8B\xE7\x99\xBD|\xE9\x98\xB3\xE6\x80\xA7|0.5|1234\r\n");
}

void LisResultLineTest::lineBytesAreExact()
{
    QFETCH(LineCase, test);
    QFETCH(QByteArray, line);
    Card card;
    fill(card, test);
    QCOMPARE(composeLisResultLine(card, test.serial), line);
}

void LisResultLineTest::recordsNotValidAddNoResultEvenWithContent()
{
    Card card;
    fill(card, LineCase());
    // A slot left from an earlier test: texts and a value, but not valid.
    QStringToGBK(QStringLiteral("stale"), card[1].TestResult.ItemName);
    card[1].TestResult.fResultDensity = 9.0f;
    card[1].TestResult.RetValid = 0;
    // The copy brings the stale texts and value along, so slots 1 and 2 differ only in RetValid.
    // Neither 0 nor 2 counts as valid, which rules out a plain non-zero check.
    card[2] = card[1];
    card[2].TestResult.RetValid = 2;
    QCOMPARE(composeLisResultLine(card, QStringLiteral("X")),
             QByteArray("R|Positive|07-11-2025 09:30|X|OP01|S0007|Item A|Positive|12.35|1234\r\n"));
}

// The order of the steps matters: the identifier is read while no SN code has been set on the new
// engine, and the SN code is set last, when both are present and it has to win.
void LisResultLineTest::serialIsSnCodeOrBoardIdentifier()
{
    CDataEngine engine;
    const char id[] = "00A1B2C3D4E5F6A7";
    // 16 characters and the terminator make 17 bytes. The copy below fills the whole field, so a
    // different field size must stop the build.
    static_assert(sizeof(id) == sizeof(engine.data_deviceIdText), "a full identifier");
    std::copy(std::begin(id), std::end(id), std::begin(engine.data_deviceIdText));
    QCOMPARE(lisDeviceSerial(engine), QStringLiteral("00A1B2C3D4E5F6A7"));

    // An identifier without its terminator is still read as 16 characters.
    engine.data_deviceIdText[16] = 'Z';
    QCOMPARE(lisDeviceSerial(engine), QStringLiteral("00A1B2C3D4E5F6A7"));

    engine.data_snCode = QStringLiteral("SN20250001");
    QCOMPARE(lisDeviceSerial(engine), QStringLiteral("SN20250001"));
}

void LisResultLineTest::headSampleDataGoesToValidRecordsOnly()
{
    LineCase test;
    test.results = {{0, QStringLiteral("T1"), QStringLiteral("N"), 1.0f, 0},
                    {2, QStringLiteral("T3"), QStringLiteral("N"), 1.0f, 0}};
    Card card;
    fill(card, test);
    // Gives each later record a Tester of its own, so that both an overwritten and an untouched
    // record can be told apart afterwards.
    for (int i = 1; i < kResultsPerCard; ++i)
        card[i].CusInfo.Tester = QStringLiteral("own %1").arg(i);

    shareHeadSampleData(card);

    QCOMPARE(card[0].CusInfo.Tester, QStringLiteral("S0007"));
    QCOMPARE(card[2].CusInfo.Tester, QStringLiteral("S0007"));
    // fill() never set IDNumber in record 2, so this value can only have come from the head.
    QCOMPARE(card[2].CusInfo.IDNumber, QStringLiteral("OP01"));
    QCOMPARE(card[1].CusInfo.Tester, QStringLiteral("own 1"));
    QCOMPARE(card[3].CusInfo.Tester, QStringLiteral("own 3"));
}

READER_CORE_TEST_MAIN(LisResultLineTest)
#include "tst_lisresultline.moc"
