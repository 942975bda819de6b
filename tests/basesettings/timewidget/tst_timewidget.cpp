#include "basesettings/timewidget.h"
#include "core/globals.h"
#include "keyboards/answerhook.h"
#include "keyboards/keyboardopener.h"
#include "platform/commandrunner.h"
#include "platform/readerclock.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include "testfiles.h"
#include "widgettest.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The time page: typed fields are brought into their real ranges, shown corrected and handed to the clock
// (a plain file standing in for "/dev/rtc0" under the test root; "hwclock -s" only recorded).
class TimeWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void savingClampsFieldsAndSetsTheClock_data();
    void savingClampsFieldsAndSetsTheClock();
    void clockThatCannotBeSetShowsFailure();
    void savesToTheClockOfADesktopRoot();
    void backReturnsToSystemPage();
    void clockLabelAndFieldsShowNow();
    void nonChineseDateSeparators();
    void savingWithoutAnEditKeepsTheClock_data();
    void savingWithoutAnEditKeepsTheClock();
    void savingAnEditSetsTheEditedTime();

private:
    static void typeFields(TimeWidget &page, const QStringList &texts);
    static QStringList fieldTexts(const TimeWidget &page);
    // The date and time the six fields show; invalid when they show none.
    static QDateTime fieldTime(const TimeWidget &page);
    QStringList m_messages;
};

namespace {

const char *const kFields[] = {"line_year_3", "line_month_3", "line_day_3", "line_hour_3", "line_min_3", "line_sec_3"};

// How far the tests move the reader's clock on: as long as a user may look at the page before saving.
constexpr qint64 kClockMoveMs = 20000;
// A wait for the page's one-second clock on a loaded machine.
constexpr int kTickWaitMs = 20000;

// Moves the test root's reader clock on by `ms`, as a date set earlier in the root does: through the offset the
// root keeps. False when the clock did not take it.
bool moveReaderClock(const readertest::TestRoot &root, qint64 ms)
{
    const qint64 moved = platform::ReaderClock::offsetMs() + ms;
    if (!readertest::writeFileBytes(root.file(QStringLiteral("/etc/clock-offset")), QByteArray::number(moved) + '\n'))
        return false;
    platform::ReaderClock::reloadOffset();
    return platform::ReaderClock::offsetMs() == moved;
}

QDateTime wholeSeconds(const QDateTime &time)
{
    return time.addMSecs(-time.time().msec());
}

} // namespace

void TimeWidgetTest::initTestCase()
{
    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_messages << box.text();
        return 1;
    });
}

void TimeWidgetTest::init()
{
    m_messages.clear();
    g_Language = kLanguageChinese;
    platform::CommandRunner::clearRecordedCalls();
}

void TimeWidgetTest::cleanupTestCase()
{
    MessageBoxDlg::setAnswerHook({});
}

void TimeWidgetTest::typeFields(TimeWidget &page, const QStringList &texts)
{
    for (int i = 0; i < 6; ++i)
        page.findChild<KtLineEdit *>(QLatin1String(kFields[i]))->setText(texts.at(i));
}

QStringList TimeWidgetTest::fieldTexts(const TimeWidget &page)
{
    QStringList texts;
    for (const char *name : kFields)
        texts << page.findChild<KtLineEdit *>(QLatin1String(name))->text();
    return texts;
}

QDateTime TimeWidgetTest::fieldTime(const TimeWidget &page)
{
    return QDateTime::fromString(fieldTexts(page).join(QLatin1Char(' ')), QStringLiteral("yyyy MM dd hh mm ss"));
}

void TimeWidgetTest::savingClampsFieldsAndSetsTheClock_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown");
    // The kernel's rtc_time: sec, min, hour, mday, mon (0-based), year - 1900, then three zero fields.
    QTest::addColumn<QVector<qint32>>("clock");
    QTest::newRow("every field out of range")
        << QStringList{"1969", "13", "00", "25", "61", "61"} << QStringList{"1970", "12", "01", "23", "59", "59"}
        << QVector<qint32>{59, 59, 23, 1, 11, 70, 0, 0, 0};
    QTest::newRow("february of a common year")
        << QStringList{"2023", "2", "30", "8", "5", "0"} << QStringList{"2023", "02", "28", "08", "05", "00"}
        << QVector<qint32>{0, 5, 8, 28, 1, 123, 0, 0, 0};
    QTest::newRow("february of a leap year")
        << QStringList{"2024", "02", "30", "10", "00", "00"} << QStringList{"2024", "02", "29", "10", "00", "00"}
        << QVector<qint32>{0, 0, 10, 29, 1, 124, 0, 0, 0};
    QTest::newRow("day 31 of a 30-day month")
        << QStringList{"2024", "04", "31", "12", "30", "15"} << QStringList{"2024", "04", "30", "12", "30", "15"}
        << QVector<qint32>{15, 30, 12, 30, 3, 124, 0, 0, 0};
    QTest::newRow("negative time fields and text")
        << QStringList{"2100", "x", "", "-3", "-1", "-59"} << QStringList{"2038", "01", "01", "00", "00", "00"}
        << QVector<qint32>{0, 0, 0, 1, 0, 138, 0, 0, 0};
    QTest::newRow("valid values pass unchanged")
        << QStringList{"2025", "11", "07", "14", "05", "09"} << QStringList{"2025", "11", "07", "14", "05", "09"}
        << QVector<qint32>{9, 5, 14, 7, 10, 125, 0, 0, 0};
}

void TimeWidgetTest::savingClampsFieldsAndSetsTheClock()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    QFETCH(QVector<qint32>, clock);
    readertest::TestRoot root;
    QVERIFY(readertest::writeFileBytes(root.file("/dev/rtc0"), QByteArray()));
    TimeWidget page;
    typeFields(page, typed);

    page.findChild<KtPushButton *>(QStringLiteral("pushButton_save"))->click();
    QCOMPARE(fieldTexts(page), shown);
    QCOMPARE(readertest::le32Fields(readertest::fileBytes(root.file("/dev/rtc0"))), clock);
    QCOMPARE(platform::CommandRunner::recordedCalls(), QStringList{QStringLiteral("hwclock -s")});
    QVERIFY(m_messages.isEmpty());
}

void TimeWidgetTest::clockThatCannotBeSetShowsFailure()
{
    readertest::TestRoot root;
    QVERIFY(QFile::remove(root.file("/dev/rtc0")));
    TimeWidget page;
    typeFields(page, {"2025", "1", "2", "3", "4", "5"});
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^cannot open the real-time clock "));
    page.findChild<KtPushButton *>(QStringLiteral("pushButton_save"))->click();
    QCOMPARE(m_messages, QStringList{QStringLiteral("systime set failed!")});
    QCOMPARE(fieldTexts(page), QStringList({"2025", "01", "02", "03", "04", "05"}));
    QVERIFY(platform::CommandRunner::recordedCalls().isEmpty());
}

// The root as the desktop start-up prepares it, nothing added: the clock takes the time and holds it.
void TimeWidgetTest::savesToTheClockOfADesktopRoot()
{
    readertest::TestRoot root;
    TimeWidget page;
    typeFields(page, {"2031", "07", "15", "09", "30", "45"});
    page.findChild<KtPushButton *>(QStringLiteral("pushButton_save"))->click();
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
    QCOMPARE(readertest::clockRecordTime(readertest::fileBytes(root.file("/dev/rtc0"))),
             QDateTime(QDate(2031, 7, 15), QTime(9, 30, 45)));
}

void TimeWidgetTest::backReturnsToSystemPage()
{
    TimeWidget page;
    QSignalSpy change(&page, &TimeWidget::changeWidgetIndex);
    page.findChild<KtPushButton *>(QStringLiteral("pushButton_back"))->click();
    QCOMPARE(change.count(), 1);
    QCOMPARE(change.at(0).at(0).toInt(), 7);
}

void TimeWidgetTest::clockLabelAndFieldsShowNow()
{
    TimeWidget page;
    QCOMPARE(page.clockTimer()->interval(), 1000);
    QVERIFY(page.clockTimer()->isActive());
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    page.onTimer();
    const QDateTime shown = QDateTime::fromString(page.findChild<QLabel *>(QStringLiteral("lab_nowtime_3"))->text(),
                                                  QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    QVERIFY(shown.isValid());
    QVERIFY(shown >= before.addSecs(-1) && shown <= QDateTime::currentDateTime());
    page.get_time();
    const QStringList fields = fieldTexts(page);
    const QDateTime read = QDateTime::fromString(fields.join(QLatin1Char(' ')), QStringLiteral("yyyy MM dd hh mm ss"));
    QCOMPARE(read, page.lastRead().addMSecs(-page.lastRead().time().msec()));
}

void TimeWidgetTest::nonChineseDateSeparators()
{
    g_Language = kLanguageEnglish;
    TimeWidget page;
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("lab_year_3"))->text(), QStringLiteral("-"));
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("lab_month_3"))->text(), QStringLiteral("-"));
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("lab_day_3"))->text(), QString());
    g_Language = kLanguageChinese;
    TimeWidget chinese;
    QCOMPARE(chinese.findChild<QLabel *>(QStringLiteral("lab_day_3"))->text(), QStringLiteral("D"));
}

namespace {
enum class ClockMoves
{
    ByItself,
    BeforeThePageShows,
    WhileItShows,
    JustBeforeTheSave,
};
} // namespace
Q_DECLARE_METATYPE(ClockMoves)

void TimeWidgetTest::savingWithoutAnEditKeepsTheClock_data()
{
    QTest::addColumn<ClockMoves>("moves");
    // The clock as it runs: the page shown, a second or more passes, then Save.
    QTest::newRow("clock runs on while the page shows") << ClockMoves::ByItself;
    // The container builds its pages when it is first opened, long before its user goes to the time page.
    QTest::newRow("clock moved before the page shows") << ClockMoves::BeforeThePageShows;
    // The user looks at the page a while before pressing Save.
    QTest::newRow("clock moved while the page shows") << ClockMoves::WhileItShows;
    // Between the page's last tick and the press.
    QTest::newRow("clock moved just before the save") << ClockMoves::JustBeforeTheSave;
}

// A save without an edit sets the clock to the time it is: the fields show the reader's clock from the moment
// the page shows and run with it, and the clock does not go back to the moment the page was built or last ticked.
void TimeWidgetTest::savingWithoutAnEditKeepsTheClock()
{
    QFETCH(ClockMoves, moves);
    readertest::TestRoot root;
    TimeWidget page;
    if (moves == ClockMoves::BeforeThePageShows)
        QVERIFY(moveReaderClock(root, kClockMoveMs));
    page.show();
    switch (moves) {
    case ClockMoves::ByItself: {
        const QDateTime shown = fieldTime(page);
        QVERIFY(shown.isValid());
        QTRY_VERIFY_WITH_TIMEOUT(wholeSeconds(platform::ReaderClock::now()) > shown, kTickWaitMs);
        break;
    }
    case ClockMoves::BeforeThePageShows:
        // At once, before any tick of the page's clock.
        QVERIFY2(fieldTime(page) >= wholeSeconds(platform::ReaderClock::now().addSecs(-1)),
                 qPrintable(fieldTexts(page).join(' ')));
        break;
    case ClockMoves::WhileItShows: {
        QVERIFY(moveReaderClock(root, kClockMoveMs));
        const QDateTime moved = wholeSeconds(platform::ReaderClock::now());
        QTRY_VERIFY_WITH_TIMEOUT(fieldTime(page) >= moved, kTickWaitMs);
        break;
    }
    case ClockMoves::JustBeforeTheSave:
        QVERIFY(moveReaderClock(root, kClockMoveMs));
        break;
    }

    const QDateTime before = platform::ReaderClock::now();
    page.findChild<KtPushButton *>(QStringLiteral("pushButton_save"))->click();
    const QDateTime after = platform::ReaderClock::now();
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
    QCOMPARE(platform::CommandRunner::recordedCalls(), QStringList{QStringLiteral("hwclock -s")});
    // The clock holds whole seconds: it is set to the second of the press and loses no more than its fraction.
    const QDateTime set = readertest::clockRecordTime(readertest::fileBytes(root.file("/dev/rtc0")));
    QVERIFY2(
        set >= wholeSeconds(before) && set <= after,
        qPrintable(QStringLiteral("set %1, pressed %2").arg(set.toString(Qt::ISODate), before.toString(Qt::ISODate))));
    QVERIFY2(
        after >= before.addSecs(-1),
        qPrintable(
            QStringLiteral("%1 after %2").arg(after.toString(Qt::ISODateWithMs), before.toString(Qt::ISODateWithMs))));
}

// A field the user changed on the keypad holds its text while the clock ticks on, and Save sets the clock to
// the fields' time; from then on the fields run with the clock again.
void TimeWidgetTest::savingAnEditSetsTheEditedTime()
{
    readertest::TestRoot root;
    KtLineEdit::setKeyboardOpener(&keyboards::openKeyboard); // as start-up installs it
    TimeWidget page;
    page.show();
    auto *minute = page.findChild<KtLineEdit *>(QStringLiteral("line_min_3"));
    const QString typed = QStringLiteral("%1").arg((minute->text().toInt() + 30) % 60, 2, 10, QLatin1Char('0'));
    keyboards::setAnswerHook([&typed](const keyboards::KeyboardRequest &) { return std::optional<QString>(typed); });
    QTest::mouseClick(minute, Qt::LeftButton);
    keyboards::setAnswerHook({});
    KtLineEdit::setKeyboardOpener(nullptr);
    QCOMPARE(minute->text(), typed);
    QVERIFY(page.fieldsEdited());
    const QStringList edited = fieldTexts(page);
    const QDateTime editedTime = fieldTime(page);
    QVERIFY(editedTime.isValid());

    QVERIFY(moveReaderClock(root, kClockMoveMs));
    QSignalSpy ticks(page.clockTimer(), &QTimer::timeout);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, kTickWaitMs);
    QCOMPARE(fieldTexts(page), edited);

    page.findChild<KtPushButton *>(QStringLiteral("pushButton_save"))->click();
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
    QCOMPARE(readertest::clockRecordTime(readertest::fileBytes(root.file("/dev/rtc0"))), editedTime);
    QVERIFY(qAbs(platform::ReaderClock::now().secsTo(editedTime)) <= 1);
    QVERIFY(!page.fieldsEdited());
    QTRY_VERIFY_WITH_TIMEOUT(fieldTime(page) > editedTime, kTickWaitMs);
}

READER_TEST_MAIN(TimeWidgetTest)
#include "tst_timewidget.moc"
