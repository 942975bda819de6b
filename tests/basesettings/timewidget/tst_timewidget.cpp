#include "basesettings/timewidget.h"
#include "core/globals.h"
#include "platform/commandrunner.h"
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

private:
    static void typeFields(TimeWidget &page, const QStringList &texts);
    static QStringList fieldTexts(const TimeWidget &page);
    QStringList m_messages;
};

namespace {

const char *const kFields[] = {"line_year_3", "line_month_3", "line_day_3", "line_hour_3", "line_min_3", "line_sec_3"};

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

READER_TEST_MAIN(TimeWidgetTest)
#include "tst_timewidget.moc"
