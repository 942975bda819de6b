/*
 * Checks the core helpers one by one: choices turned into times, text and direction tests,
 * translation of stored words, sample numbers, the search for a mounted stick and a check box
 * style. Most value checks are table-driven: a slot ending in _data fills the rows and Qt Test
 * runs the slot of the same base name once for each. Tests that need settings or folders create a
 * TestRoot first and keep it for the whole test. The message box tests swap in a recording
 * function, read its calls from a global and hand back a null pointer at the end.
 */
#include "testroot.h"

#include "core/generalfunctions.h"
#include "core/settingshelpers.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTranslator>
#include <QtTest>

#include <thread>
#include <vector>

namespace {

// Marks every text of the translation context "QObject" it is asked for, so a test can see which words
// went through the translator.
class MarkingTranslator : public QTranslator
{
public:
    // A QTranslator with no file loaded counts as empty, and installTranslator() returns false for
    // an empty one, which would fail the QVERIFY in storedWordsAreTranslated().
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        // A null string means "no translation here", so Qt goes on to other translators or the
        // source text; words from a different context therefore stay unmarked.
        if (QLatin1String(context) != QLatin1String("QObject"))
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
};

struct MessageBoxCall
{
    int count = 0;
    QString text;
    int buttons = 0;
    int mode = 0;
};
// File-wide because recordMessageBox() is handed over as a plain function and has no object to
// store into. Tests that use it must reset it first, or they would see the calls of an earlier
// test.
MessageBoxCall g_messageBoxCall;

// Stands in for the real message box, so nothing waits for a user. The count covers the calls
// since the last reset, while text, buttons and mode hold only the latest call.
int recordMessageBox(const QString &text, int buttons, int mode)
{
    ++g_messageBoxCall.count;
    g_messageBoxCall.text = text;
    g_messageBoxCall.buttons = buttons;
    g_messageBoxCall.mode = mode;
    return 1;
}

} // namespace

class GeneralHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void sleepTimeOfChoice_data();
    void sleepTimeOfChoice();
    void startTimeOfChoice_data();
    void startTimeOfChoice();
    void allDigits_data();
    void allDigits();
    void directionMarksAreRemovedAndNothingElse_data();
    void directionMarksAreRemovedAndNothingElse();
    void ownDirectionIsTheFirstStrongCharacters_data();
    void ownDirectionIsTheFirstStrongCharacters();
    void storedWordsAreTranslated_data();
    void storedWordsAreTranslated();

    void sampleIdCountsUpWithinDay();
    void sampleIdStartsAgainOnNewDay_data();
    void sampleIdStartsAgainOnNewDay();
    void sampleIdGrowsPastFourDigits();
    void sampleIdsOfConcurrentCallersAreDistinct();

    void findsLastMountedStick();
    void missingStickIsShownAndLeavesPath();

    void checkBoxGetsTouchLook();
};

// Qt Test runs this once before the first test. A QSettings built without a file name takes its
// location from these two names, so they have to be set early.
void GeneralHelpersTest::initTestCase()
{
    QCoreApplication::setOrganizationName("dovek");
    QCoreApplication::setApplicationName("lumoreader");
}

// The valid rows fit 3600 + 1800 * index: index 2 gives 7200 and index 8 gives 18000. An index
// outside 0 to 8 falls back to 7200, the same time as index 2.
void GeneralHelpersTest::sleepTimeOfChoice_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("seconds");
    QTest::newRow("first") << 0 << 3600;
    QTest::newRow("two hours") << 2 << 7200;
    QTest::newRow("last") << 8 << 18000;
    QTest::newRow("past the end") << 9 << 7200;
    QTest::newRow("negative") << -1 << 7200;
}

void GeneralHelpersTest::sleepTimeOfChoice()
{
    QFETCH(int, index);
    QFETCH(int, seconds);
    // The expected warning must be announced before the call that logs it. Qt Test also fails the
    // row if the warning never comes, so the fallback cannot happen silently.
    if (index < 0 || index > 8)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("getIncubationSleepTime_sec.*7200"));
    QCOMPARE(getIncubationSleepTime_sec(index), seconds);
}

// Each index is a half-hour slot of the day: 3 * 30 minutes is 01:30 and 47 * 30 is 23:30. Index
// 48 would be 24:00, which is no time of day, so a null QTime is expected.
void GeneralHelpersTest::startTimeOfChoice_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QTime>("time");
    QTest::newRow("first") << 0 << QTime(0, 0);
    QTest::newRow("half past one") << 3 << QTime(1, 30);
    QTest::newRow("noon") << 24 << QTime(12, 0);
    QTest::newRow("last") << 47 << QTime(23, 30);
    QTest::newRow("past the end") << 48 << QTime();
    QTest::newRow("negative") << -1 << QTime();
}

void GeneralHelpersTest::startTimeOfChoice()
{
    QFETCH(int, index);
    QFETCH(QTime, time);
    if (time.isNull())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("getIncubationStartTime"));
    const QTime got = getIncubationStartTime(index);
    // Midnight is a valid time and not a null one, so index 0 and a bad index stay
    // distinguishable; callers can use isNull() to detect the latter.
    QCOMPARE(got.isNull(), time.isNull());
    QCOMPARE(got, time);
}

void GeneralHelpersTest::allDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("digits");
    // Empty text passes, as it holds no character that is not a digit. A caller that needs at
    // least one digit must check for that separately.
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("leading zero") << QString("0123") << true;
    QTest::newRow("letter") << QString("12a") << false;
    QTest::newRow("sign") << QString("-1") << false;
    QTest::newRow("decimal point") << QString("1.5") << false;
    QTest::newRow("space") << QString(" 1") << false;
    // QChar::isDigit() would accept the full-width digit, so this row fails if the check is ever
    // rewritten with it: just 0 to 9 count.
    QTest::newRow("full-width digit") << QString("１2") << false;
}

void GeneralHelpersTest::allDigits()
{
    QFETCH(QString, text);
    QFETCH(bool, digits);
    QCOMPARE(isAllDigits(text), digits);
}

void GeneralHelpersTest::directionMarksAreRemovedAndNothingElse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    // Builds text from UTF-16 units, which keeps invisible characters readable in the source. A
    // character beyond the basic plane has to be given as its two surrogates.
    const auto text = [](std::initializer_list<char16_t> units) {
        QString built;
        for (const char16_t unit : units)
            built += QChar(unit);
        return built;
    };
    // The eleven marks are U+200E, U+200F, U+202A to U+202E and U+2066 to U+2069; just the two
    // letters may remain.
    QTest::newRow("every mark") << text({0x200E, 'a', 0x200F, 0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 'b', 0x2066,
                                         0x2067, 0x2068, 0x2069})
                                << QString("ab");
    QTest::newRow("an isolated value in Arabic")
        << text({0x0627, ':', ' ', 0x2068, '4', '0', '.', '0', 0x00B0, 'C', 0x2069})
        << text({0x0627, ':', ' ', '4', '0', '.', '0', 0x00B0, 'C'});
    // The joiners shape Arabic and Indic letters, the spaces are spaces: neighbours of the marks stay.
    const QString neighbours = text({0x200C, 0x200D, 0x2029, 0x202F, 0x2060, 0x206A, 0xD83D, 0xDE00});
    // U+200D, U+2029, U+202F and U+206A lie directly beside the removed ranges, so a range that is
    // one too wide fails here. The last two units are a surrogate pair that must come through
    // whole.
    QTest::newRow("neighbouring characters") << neighbours << neighbours;
    QTest::newRow("empty") << QString() << QString();
}

void GeneralHelpersTest::directionMarksAreRemovedAndNothingElse()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    QCOMPARE(withoutDirectionMarks(text), plain);
}

// Where the text itself decides, the fallback in "otherwise" is the opposite of the expected
// answer, so returning the fallback by mistake cannot pass. Where nothing decides, both columns
// are equal.
void GeneralHelpersTest::ownDirectionIsTheFirstStrongCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("otherwise");
    QTest::addColumn<int>("own");
    const int ltr = Qt::LeftToRight;
    const int rtl = Qt::RightToLeft;
    QTest::newRow("Latin name") << QString("CRP 2.0") << rtl << ltr;
    QTest::newRow("Arabic name") << QString("شبكة Lab") << ltr << rtl;
    QTest::newRow("value with its unit") << QString(">100.00ng/mL") << rtl << ltr;
    // Digits and hyphens hold no strong character, yet digits alone are expected to give left to
    // right instead of the fallback. The next row asks the same of Arabic-Indic digits.
    QTest::newRow("date") << QString("2025-11-03") << rtl << ltr;
    QTest::newRow("Arabic-Indic digits") << QString("١٢٫٥") << rtl << ltr;
    QTest::newRow("neither, right to left") << QString("—") << rtl << rtl;
    QTest::newRow("neither, left to right") << QString("( > )") << ltr << ltr;
    QTest::newRow("empty") << QString() << rtl << rtl;
    // U+200F is itself a strong right-to-left character, so it wins over the Latin letters after
    // it although it is invisible.
    QTest::newRow("mark first") << QString(QChar(0x200F)) + QString("Lab") << ltr << rtl;
    // A first-strong isolate's letters do not speak for the text around them.
    QTest::newRow("isolate passed over") << QString(QChar(0x2068)) + QString("شبكة") + QChar(0x2069) + QString(" Lab")
                                         << rtl << ltr;
    // Digits would give left to right, but these sit inside an isolate and the dash outside is
    // neutral, so the fallback stands.
    QTest::newRow("digits in an isolate passed over")
        << QString(QChar(0x2066)) + QString("12") + QChar(0x2069) + QString(" —") << rtl << rtl;
    // A symbol beyond the basic plane is one neutral character, not two halves read as letters.
    QTest::newRow("emoji before Arabic") << QString("😀 شبكة") << ltr << rtl;
    // This letter is also stored as two surrogates; they must be joined before the direction is
    // looked up.
    QTest::newRow("letter beyond the basic plane") << QString("𝐀 شبكة") << rtl << ltr;
}

void GeneralHelpersTest::ownDirectionIsTheFirstStrongCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, otherwise);
    QFETCH(int, own);
    QCOMPARE(int(ownDirection(text, Qt::LayoutDirection(otherwise))), own);
}

// Known words are expected in the angle brackets of MarkingTranslator, so "Invalid" becomes
// "<Invalid>". Anything else must come back unchanged and without brackets, which shows that it
// was not translated.
void GeneralHelpersTest::storedWordsAreTranslated_data()
{
    QTest::addColumn<bool>("judgement"); // trJudgement, else trAnnotation
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("shown");

    for (const char *word : {"Negative", "WeakPositive", "Positive", "Invalid"})
        QTest::addRow("judgement %s", word) << true << QString(word) << QString("<%1>").arg(word);
    // Matching is case-sensitive: "negative" is not the known word "Negative".
    QTest::newRow("judgement lower case") << true << QString("negative") << QString("negative");
    QTest::newRow("judgement of annotation word") << true << QString("Rejected") << QString("Rejected");
    QTest::newRow("judgement other text") << true << QString("12.5") << QString("12.5");
    for (const char *word :
         {"1st confirmation", "2nd confirmation", "Rejected", "Original", "Positive control", "Animal control"})
        QTest::addRow("annotation %s", word) << false << QString(word) << QString("<%1>").arg(word);
    // The two functions keep separate word lists: "Positive" is a judgement but no annotation,
    // just as "Rejected" is the reverse.
    QTest::newRow("annotation of judgement word") << false << QString("Positive") << QString("Positive");
    QTest::newRow("annotation empty") << false << QString() << QString();
}

void GeneralHelpersTest::storedWordsAreTranslated()
{
    QFETCH(bool, judgement);
    QFETCH(QString, word);
    QFETCH(QString, shown);
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString got = judgement ? trJudgement(word) : trAnnotation(word);
    // Removed before the comparison, because a failing QCOMPARE leaves the method at once.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(got, shown);
}

// An ID is the date as yyyyMMdd followed by a counter of at least four digits. With no number
// stored yet the counter starts at 0001, and the settings keep the number last handed out, not the
// next one.
void GeneralHelpersTest::sampleIdCountsUpWithinDay()
{
    readertest::TestRoot root;
    const QDate day(2025, 3, 5);
    QCOMPARE(getAutoSampleID(day), QString("202503050001"));
    QCOMPARE(getAutoSampleID(day), QString("202503050002"));
    QCOMPARE(getAutoSampleID(day), QString("202503050003"));
    QCOMPARE(readSettingString("INIT/ID_DATE"), QString("20250305"));
    QCOMPARE(readSettingString("INIT/ID_NUM"), QString("0003"));
}

void GeneralHelpersTest::sampleIdStartsAgainOnNewDay_data()
{
    QTest::addColumn<QString>("storedDate");
    QTest::addColumn<QString>("storedNumber");
    QTest::addColumn<QString>("id");
    QTest::newRow("day after") << QString("20250304") << QString("0042") << QString("202503050001");
    // Any stored date other than the requested day restarts the counter, even a later one.
    QTest::newRow("clock put back") << QString("20250306") << QString("0007") << QString("202503050001");
    // A stored count that cannot be read as a number is treated like zero, so the next ID ends in
    // 0001.
    QTest::newRow("same day, count not a number") << QString("20250305") << QString("x1") << QString("202503050001");
    QTest::newRow("same day") << QString("20250305") << QString("0041") << QString("202503050042");
}

void GeneralHelpersTest::sampleIdStartsAgainOnNewDay()
{
    QFETCH(QString, storedDate);
    QFETCH(QString, storedNumber);
    QFETCH(QString, id);
    readertest::TestRoot root;
    writeSettingString("INIT/ID_DATE", storedDate);
    writeSettingString("INIT/ID_NUM", storedNumber);
    QCOMPARE(getAutoSampleID(QDate(2025, 3, 5)), id);
    QCOMPARE(readSettingString("INIT/ID_DATE"), QString("20250305"));
}

// Four digits are a minimum width and not a limit: 9999 + 1 gives 10000, so the ID grows from 12
// to 13 characters instead of wrapping round to a number already used.
void GeneralHelpersTest::sampleIdGrowsPastFourDigits()
{
    readertest::TestRoot root;
    writeSettingString("INIT/ID_DATE", "20250305");
    writeSettingString("INIT/ID_NUM", "9999");
    QCOMPARE(getAutoSampleID(QDate(2025, 3, 5)), QString("2025030510000"));
}

// Four threads draw 25 IDs each for the same day. If reading, raising and storing the counter were
// not one locked step, two threads could get the same number and fewer than 100 distinct IDs would
// remain.
void GeneralHelpersTest::sampleIdsOfConcurrentCallersAreDistinct()
{
    readertest::TestRoot root;
    constexpr int kThreads = 4;
    constexpr int kCallsEach = 25;
    const QDate day(2025, 10, 31);
    // Sized before the threads start, so the lists never move, and each thread appends to its own
    // list without a lock.
    std::vector<QStringList> ids(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The index t is captured by value because the loop changes it while earlier threads are
        // still running.
        threads.emplace_back([&ids, day, t] {
            for (int i = 0; i < kCallsEach; ++i)
                ids[size_t(t)] << getAutoSampleID(day);
        });
    }
    // All threads are joined before any check: the lists are complete by then, and a failing check
    // that returned earlier would destroy running threads, which ends the program.
    for (std::thread &thread : threads)
        thread.join();

    QSet<QString> distinct;
    for (const QStringList &list : ids) {
        for (const QString &id : list)
            distinct.insert(id);
    }
    QCOMPARE(distinct.size(), kThreads * kCallsEach);
    // With 100 calls the highest ID must be 202510310100. Finding it, along with 100 distinct IDs,
    // shows that no number was skipped.
    const QString last = day.toString("yyyyMMdd") + QString("%1").arg(kThreads * kCallsEach, 4, 10, QChar('0'));
    QVERIFY(distinct.contains(last));
    QCOMPARE(readSettingString("INIT/ID_NUM"), last.mid(8));
}

// With two sticks mounted the last one in name order is chosen. A case-sensitive order would put
// SDB1 before sda1 and so pick sda1, which is why the folder names mix upper and lower case.
void GeneralHelpersTest::findsLastMountedStick()
{
    readertest::TestRoot root;
    // Name order ignores case: sda1 before SDB1.
    QVERIFY(QDir().mkpath(root.file("/run/media/SDB1")));
    QVERIFY(QDir().mkpath(root.file("/run/media/sda1")));
    g_messageBoxCall = MessageBoxCall();
    setShowMessageBoxFunction(recordMessageBox);

    QString path = "unchanged";
    QVERIFY(findUDisk(path));
    // Canonical paths resolve symbolic links, so a different spelling of the same folder does not
    // matter.
    QCOMPARE(QFileInfo(path).canonicalFilePath(), QFileInfo(root.file("/run/media/SDB1")).canonicalFilePath());
    QCOMPARE(g_messageBoxCall.count, 0);
    setShowMessageBoxFunction(nullptr);
}

// The media folder exists but is empty. The caller must get false, an untouched path, one log line
// and one message box.
void GeneralHelpersTest::missingStickIsShownAndLeavesPath()
{
    readertest::TestRoot root;
    QVERIFY(QDir().mkpath(root.file("/run/media")));
    g_messageBoxCall = MessageBoxCall();
    setShowMessageBoxFunction(recordMessageBox);

    QString path = "unchanged";
    QTest::ignoreMessage(QtWarningMsg, "findUDisk error");
    QVERIFY(!findUDisk(path));
    QCOMPARE(path, QString("unchanged"));
    QCOMPARE(g_messageBoxCall.count, 1);
    QCOMPARE(g_messageBoxCall.text, QString("U disk not found!"));
    QCOMPARE(g_messageBoxCall.buttons, 0x400);
    QCOMPARE(g_messageBoxCall.mode, -1);

    // Without a box handed in, the miss is still logged and reported.
    setShowMessageBoxFunction(nullptr);
    // Each ignoreMessage() covers a single message, so the second search needs its own.
    QTest::ignoreMessage(QtWarningMsg, "findUDisk error");
    QVERIFY(!findUDisk(path));
    // Still 1 from the first search: the recorder was not called again once it had been taken out.
    QCOMPARE(g_messageBoxCall.count, 1);
}

void GeneralHelpersTest::checkBoxGetsTouchLook()
{
    // Core links no widgets: a plain object shows what goes through the "styleSheet" property, which a
    // QCheckBox would take as its style sheet.
    QObject box;
    setCheckBoxQss(&box);
    // The style is compared as exact text, so reordering rules or adding a space fails the test.
    // The images named in it are not loaded here.
    QCOMPARE(box.property("styleSheet").toString(),
             QString("QCheckBox{spacing:0px;}QCheckBox::indicator{width:44px;height:44px;}"
                     "QCheckBox::indicator::unchecked{image:url(:/res/unchecked3.bmp);}"
                     "QCheckBox::indicator::checked{image:url(:/res/checked3.bmp);}QCheckBox:focus{outline:none;}"));
}

// The generated moc file has to be included below because a class with Q_OBJECT is defined in this
// source file and not in a header.
READER_CORE_TEST_MAIN(GeneralHelpersTest)
#include "tst_generalhelpers.moc"
