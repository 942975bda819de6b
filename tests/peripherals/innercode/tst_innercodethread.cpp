/*
 * Feeds codes to the reader class byte for byte and checks the emitted answers, the shared
 * calibration records and the pin file. The database is filled once for all tests, while init
 * gives each row a new terminal and reader and empties the global records. The read helper first
 * sends the bytes and then runs one pass on the same thread, so the results can be checked as soon
 * as it returns. The number decoding and the year rule are tested apart from the port, as plain
 * functions.
 */
#include "calibrationbuilder.h"
#include "ptypeer.h"
#include "testroot.h"

#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "database/sqloperation.h"
#include "peripherals/innercodethread.h"
#include "platform/serialportmap.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <climits>
#include <memory>

// The built-in code reader through a pseudo-terminal standing in for the reader: base-62 cassette codes and
// their year rule under a fixed clock, item-and-batch texts, and which stored calibration becomes the selected
// item's record.
namespace {

using readertest::CalibrationBuilder;
using readertest::PtyPeer;

const QString kGpioValue = QStringLiteral("/sys/class/gpio/gpio1/value");

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Four base-62 characters of a value below 62^4.
QString base62Of(int value)
{
    static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QString text(4, QLatin1Char('0'));
    for (int i = 3; i >= 0; --i) {
        // Digits are taken from the right: 232044 leaves 40 (e), then 22 (M), then 60 (y), then 0,
        // which gives 0yMe. Upper case comes before lower case, and swapping them would change the
        // values.
        text[i] = QLatin1Char(digits[value % 62]);
        value /= 62;
    }
    return text;
}

int cassetteValue(int item, int day, int month, int yearCode)
{
    // Day takes bits 0 to 4, month 5 to 8, year code 9 to 11, and item starts at bit 15. Item 7,
    // day 12, month 3 and year code 5 give 229376 + 2560 + 96 + 12 = 232044.
    return item << 15 | yearCode << 9 | month << 5 | day;
}

// Year comes before month here, as in the builder's batch(), while cassetteValue takes the month
// first. The year is the two-digit one, not the code from the cassette.
bool storeCalibration(int item, int day, int year, int month)
{
    CalibrationStructHelper holder;
    const CalibrationBuilder builder =
        CalibrationBuilder::typical(calrecord::kLayout0508).item(item).batch(day, year, month);
    // The record is stored only if the holder accepted its bytes, and either failure makes the
    // result false.
    return holder.setCalibrationStruct(builder.bytes(), true) && SqlOperation::addCaliData(holder, 0);
}

} // namespace

class InnerCodeThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void base62Value_data();
    void base62Value();
    void cassetteCodeFields_data();
    void cassetteCodeFields();
    void batchYearFollowsClock_data();
    void batchYearFollowsClock();

    void codesSelectStoredCalibration_data();
    void codesSelectStoredCalibration();
    void everyCodeIsRecordedAndPowersReader();
    void unstoredCodeKeepsSelectedCalibration();
    void closedPortEndsPassAtOnce();

private:
    void read(const QByteArray &bytes);

    // Later members depend on earlier ones, so reverse destruction takes the spies first, then the
    // reader, the terminal and the root.
    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<PtyPeer> m_peer;
    std::unique_ptr<InnerCodeThread> m_reader;
    std::unique_ptr<QSignalSpy> m_infoSpy;
    std::unique_ptr<QSignalSpy> m_updateSpy;
};

// One database for the test case (creating one costs many synchronous writes) with two stored calibrations.
void InnerCodeThreadTest::initTestCase()
{
    // The root has to exist before settings and database are touched, and it stays until the last
    // test has run.
    m_root = std::make_unique<readertest::TestRoot>();
    QSettings().clear();
    g_DataEngine.data_itemDownload = 0;
    QVERIFY(SqlOperation::openDatabase());
    QVERIFY(storeCalibration(7, 12, 25, 3)); // the cassette code 0yMe read in 2025
    QVERIFY(storeCalibration(9, 4, 0, 0));   // "QZ9,4," item-and-batch texts carry no year and month
}

void InnerCodeThreadTest::cleanupTestCase()
{
    // The database is closed while the root still stands.
    SqlOperation::closeDatabase();
    m_root.reset();
}

void InnerCodeThreadTest::init()
{
    g_DataEngine.data_bCodeRead = 0;
    g_DataEngine.data_strCodeText.clear();
    // These records are global. Without a reset, a calibration selected by an earlier row would
    // pass for the result of this one.
    g_EntireParams = CalibrationStructHelper();
    g_EntireParamsTemp = CalibrationStructHelper();
    // The pin as the kernel shows it once exported.
    QVERIFY(writeFile(m_root->file("/sys/class/gpio/export"), ""));
    QVERIFY(writeFile(m_root->file("/sys/class/gpio/gpio1/direction"), "in"));
    QVERIFY(writeFile(m_root->file(kGpioValue), "0"));

    m_peer = std::make_unique<PtyPeer>();
    QVERIFY(m_peer->isValid());
    // The override must be in place before initCom opens the port.
    platform::setSerialPortOverride(kInnerCodePort, m_peer->slavePath());
    m_reader = std::make_unique<InnerCodeThread>();
    QCOMPARE(m_reader->initCom(), 0);
    // A pass waits for more bytes, so a short wait keeps the many rows quick.
    m_reader->setPassWaitMs(20);
    // The year belonging to a code depends on the date, so a fixed day keeps the results the same
    // in later years.
    m_reader->setClock([] { return QDate(2025, 6, 1); });
    m_infoSpy = std::make_unique<QSignalSpy>(m_reader.get(), &InnerCodeThread::sendQRInfo);
    m_updateSpy = std::make_unique<QSignalSpy>(m_reader.get(), &InnerCodeThread::TestItem_Update);
}

void InnerCodeThreadTest::cleanup()
{
    // The spies watch the reader and go first; the reader goes before the terminal it has open.
    m_infoSpy.reset();
    m_updateSpy.reset();
    m_reader.reset();
    m_peer.reset();
    platform::clearSerialPortOverrides();
}

void InnerCodeThreadTest::read(const QByteArray &bytes)
{
    // The bytes must be waiting before the pass starts, because readData blocks this thread. A
    // failed check here leaves only this helper, and the calling test runs on.
    QVERIFY(m_peer->send(bytes));
    m_reader->readData();
}

// ---- base 62 and the year rule ----

void InnerCodeThreadTest::base62Value_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // An empty text counts as 0, not as an error.
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("0000") << "0000" << 0;
    QTest::newRow("9") << "9" << 9;
    QTest::newRow("A") << "A" << 10;
    QTest::newRow("z") << "z" << 61;
    QTest::newRow("10") << "10" << 62;
    QTest::newRow("worked example 0yMe") << "0yMe" << 232044;
    QTest::newRow("zzzz") << "zzzz" << 62 * 62 * 62 * 62 - 1;
    // This row and the next sit on both sides of the int limit. Overflow gives -1, as wrong
    // characters do, and no valid text can yield that value.
    QTest::newRow("largest int") << "2LKcb1" << INT_MAX;
    QTest::newRow("one past the largest int") << "2LKcb2" << -1;
    QTest::newRow("dash") << "0y-e" << -1;
    QTest::newRow("underscore") << "0y_e" << -1;
    QTest::newRow("space") << "0y e" << -1;
    QTest::newRow("non-ASCII") << QStringLiteral("0y样") << -1;
}

void InnerCodeThreadTest::base62Value()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(base62ToInt(text), value);
}

void InnerCodeThreadTest::cassetteCodeFields_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("yearCode");
    QTest::newRow("0") << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("item 7, batch 12, month 3, year code 5") << 232044 << 7 << 12 << 3 << 5;
    // Month 15 comes through unchanged: decoding only cuts out bits and does not check the date.
    QTest::newRow("every field full") << cassetteValue(255, 31, 15, 7) << 255 << 31 << 15 << 7;
    // Setting the spare bits must not change any field. Bit 23 lies just above the eight bits of
    // the item, so a missing mask would show up as item 257.
    QTest::newRow("unused bits 12-14 and 23 ignored")
        << (7 << 12 | 1 << 23 | cassetteValue(1, 2, 3, 4)) << 1 << 2 << 3 << 4;
}

void InnerCodeThreadTest::cassetteCodeFields()
{
    QFETCH(int, value);
    const CassetteCode code = decodeCassetteCode(value);
    // QTEST compares with the column of that name in the current row.
    QTEST(code.item, "item");
    QTEST(code.day, "day");
    QTEST(code.month, "month");
    QTEST(code.yearCode, "yearCode");
}

void InnerCodeThreadTest::batchYearFollowsClock_data()
{
    QTest::addColumn<int>("yearCode");
    QTest::addColumn<int>("currentYear");
    QTest::addColumn<int>("year");
    // The rows agree with a count that starts at 13 plus the code and adds 7 while the result is
    // not past the current year. Code 5 gives 18, 25, 32, so 2025 yields 25 and 2024 still yields
    // 18.
    QTest::newRow("code 5 in 2025") << 5 << 2025 << 25;
    QTest::newRow("code 5 in 2032") << 5 << 2032 << 32;
    QTest::newRow("code 5 in 2024: 2018 is six years back") << 5 << 2024 << 18;
    QTest::newRow("code 0 in 2025") << 0 << 2025 << 20;
    QTest::newRow("code 0 in 2019") << 0 << 2019 << 13;
    QTest::newRow("code 0 in 2020") << 0 << 2020 << 20;
    // Code 7 starts at 13 + 7 = 20, and the first year of a series is returned even if it lies in
    // the future.
    QTest::newRow("code 7 in 2010: not before its series") << 7 << 2010 << 20;
    // From 19 the steps reach 96 and then 103, where the count ends although 2300 is far off.
    QTest::newRow("counting stops past 99") << 6 << 2300 << 103;
}

void InnerCodeThreadTest::batchYearFollowsClock()
{
    QFETCH(int, yearCode);
    QFETCH(int, currentYear);
    QTEST(cassetteBatchYear(yearCode, currentYear), "year");
}

// ---- codes through the reader's port ----

void InnerCodeThreadTest::codesSelectStoredCalibration_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QList<int>>("answers"); // sendQRInfo results, in order
    QTest::addColumn<int>("selectedItem");   // item of g_EntireParams afterwards (0: unchanged empty record)

    const QDate in2025(2025, 6, 1);
    // Answer 0 means found and selected, 1 a readable code without a stored calibration, and 2 a
    // text that is no valid code.
    QTest::newRow("base 62, stored") << QByteArray("0yMe") << in2025 << QList<int>{0} << 7;
    QTest::newRow("base 62 with CR LF") << QByteArray("0yMe\r\n") << in2025 << QList<int>{0} << 7;
    QTest::newRow("built from its fields")
        << base62Of(cassetteValue(7, 12, 3, 5)).toLatin1() << in2025 << QList<int>{0} << 7;
    // In 2032 year code 5 means 32, but the stored batch has year 25, so the same text no longer
    // matches.
    QTest::newRow("same code read in 2032: year 32") << QByteArray("0yMe") << QDate(2032, 1, 1) << QList<int>{1} << 0;
    QTest::newRow("another batch") << base62Of(cassetteValue(7, 13, 3, 5)).toLatin1() << in2025 << QList<int>{1} << 0;
    QTest::newRow("0000") << QByteArray("0000") << in2025 << QList<int>{1} << 0;
    QTest::newRow("three characters") << QByteArray("0yM") << in2025 << QList<int>{2} << 0;
    QTest::newRow("five characters") << QByteArray("0yMe0") << in2025 << QList<int>{2} << 0;
    QTest::newRow("dash") << QByteArray("0y-e") << in2025 << QList<int>{2} << 0;
    QTest::newRow("underscore") << QByteArray("0y_e") << in2025 << QList<int>{2} << 0;
    QTest::newRow("QZ with HZ, stored") << QByteArray("QZ9,4,HZ") << in2025 << QList<int>{0} << 9;
    QTest::newRow("QZ with HZ, not stored") << QByteArray("QZ9,5,HZ") << in2025 << QList<int>{1} << 0;
    QTest::newRow("QZ without HZ") << QByteArray("QZ9,4,") << in2025 << QList<int>{2} << 0;
    // Eight characters and twelve digits make 20. Such a text gets no signal at all, not even the
    // refusal 2, and neither does the one with a single comma.
    QTest::newRow("QZ with HZ, 20 characters: no answer")
        << QByteArray("QZ9,4,HZ123456789012") << in2025 << QList<int>{} << 0;
    QTest::newRow("QZ with HZ, one comma: no answer") << QByteArray("QZ9HZ,4") << in2025 << QList<int>{} << 0;
    QTest::newRow("20 bytes") << QByteArray("ABCDEFGHIJKLMNOPQRST") << in2025 << QList<int>{2} << 0;
    // The line end splits the input into two codes. Both are answered, and the later one, item 9,
    // stays selected.
    QTest::newRow("two codes in one pass") << QByteArray("0yMe\r\nQZ9,4,HZ\r\n") << in2025 << QList<int>{0, 0} << 9;
}

void InnerCodeThreadTest::codesSelectStoredCalibration()
{
    QFETCH(QByteArray, code);
    QFETCH(QDate, today);
    QFETCH(QList<int>, answers);
    QFETCH(int, selectedItem);

    // Replaces the fixed day from init with the day of this row.
    m_reader->setClock([today] { return today; });
    read(code);

    QList<int> got;
    for (const QList<QVariant> &args : *m_infoSpy) {
        got << args.value(0).toInt();
        QCOMPARE(args.value(1).toInt(), 0);
    }
    QCOMPARE(got, answers);
    // TestItem_Update must come once for each answer 0 and never for the others.
    QCOMPARE(m_updateSpy->count(), int(answers.count(0)));
    QCOMPARE(g_EntireParams.itemID(), selectedItem);
    if (selectedItem == 7) {
        QCOMPARE(g_EntireParams.batchDay(), 12);
        QCOMPARE(g_EntireParams.batchYear(), 25);
        QCOMPARE(g_EntireParams.batchMonth(), 3);
    }
    // After a hit, the working copy and the selected record must be the same in every byte.
    if (answers.contains(0))
        QCOMPARE(g_EntireParamsTemp.toByteArray(), g_EntireParams.toByteArray());
}

void InnerCodeThreadTest::everyCodeIsRecordedAndPowersReader()
{
    // The blanks around the code are dropped before it is recorded.
    read("  0yMe \r\n");
    QCOMPARE(int(g_DataEngine.data_bCodeRead), 1);
    {
        // The lock is limited to this block because the next read runs on this same thread and
        // must be able to change the text.
        QMutexLocker lock(&g_DataEngine.data_codeTextMutex);
        QCOMPARE(g_DataEngine.data_strCodeText, QStringLiteral("0yMe"));
    }
    QCOMPARE(contents(m_root->file(kGpioValue)), QByteArray("1"));

    // The pin is set back to 0 so that the 1 found below can only come from the second read.
    QVERIFY(writeFile(m_root->file(kGpioValue), "0"));
    read("0y-e");
    QCOMPARE(m_infoSpy->count(), 2);
    QCOMPARE(contents(m_root->file(kGpioValue)), QByteArray("1")); // also after a code that is refused
    QMutexLocker lock(&g_DataEngine.data_codeTextMutex);
    QCOMPARE(g_DataEngine.data_strCodeText, QStringLiteral("0y-e"));
}

void InnerCodeThreadTest::unstoredCodeKeepsSelectedCalibration()
{
    // A hit comes first, so that there is a selected record which the second code could wrongly
    // replace.
    read("0yMe");
    const QByteArray selected = g_EntireParams.toByteArray();
    QCOMPARE(g_EntireParams.itemID(), 7);

    // Year code 2 counts 15, 22, 29, so 22 is the last year not past 2025.
    read(base62Of(cassetteValue(200, 30, 11, 2)).toLatin1()); // year 22 in 2025

    QCOMPARE(m_infoSpy->count(), 2);
    QCOMPARE(m_infoSpy->at(1).value(0).toInt(), int(kQRInfoNotStored));
    QCOMPARE(g_EntireParams.toByteArray(), selected);
    // The decoded fields do go into the temporary record, although no calibration was found. Only
    // g_EntireParams keeps the earlier selection.
    QCOMPARE(g_EntireParamsTemp.itemID(), 200);
    QCOMPARE(g_EntireParamsTemp.batchDay(), 30);
    QCOMPARE(g_EntireParamsTemp.batchYear(), 22);
    QCOMPARE(g_EntireParamsTemp.batchMonth(), 11);
}

void InnerCodeThreadTest::closedPortEndsPassAtOnce()
{
    // This reader never had initCom called. Its pass must end well before the 5000 ms wait, so a
    // closed port is not waited on.
    InnerCodeThread closed;
    closed.setPassWaitMs(5000);
    QElapsedTimer timer;
    timer.start();
    closed.onTimer();
    QVERIFY(timer.elapsed() < 1000);

    m_peer->hangUp(); // the reader's device is gone: reads fail, the pass ends
    // The timer starts again after the hang-up, so the second limit covers this pass alone.
    timer.restart();
    m_reader->setPassWaitMs(5000);
    m_reader->readData();
    QVERIFY(timer.elapsed() < 1000);
    QCOMPARE(m_infoSpy->count(), 0);
}

READER_CORE_TEST_MAIN(InnerCodeThreadTest)
#include "tst_innercodethread.moc"
