// A date and time set on the desktop, where no command sets the machine's clock: set on either time page (the
// settings menu's date and time panels, one after the other, or the maker's time page with all six fields), they
// show on the time pages, the home clock, the stored result, its result page, its receipt, its cloud record and its
// export, and again after a restart. Through the real screens beside the simulated board and printer.
#include "desktopflowfixture.h"
#include "hometestrun.h"
#include "screengrab.h"
#include "testfiles.h"

#include "basesettings/settings.h"
#include "basesettings/timewidget.h"
#include "basesettings/toolswidget.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/testrecord.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/settingswgt.h"
#include "customerscreens/testresultwgt.h"
#include "customerscreens/timesetwgt.h"
#include "database/sqloperation.h"
#include "network/cloudrecordjson.h"
#include "platform/commandrunner.h"
#include "platform/readerclock.h"
#include "platform/rootpath.h"
#include "widgets/ktlabel.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/rollingboxhms.h"
#include "widgets/rollingboxymd.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <memory>

using readertest::DesktopFlowFixture;
using readertest::FlowFixture;

namespace {

constexpr int kWaitMs = 30000;
constexpr int kClockTicks = 10; // the main timer's ticks per update of the home clock
const QDate kSetDate(2031, 7, 15);
const QString kStick = QStringLiteral("/run/media/sda1");

// A time of day far from the machine's, so a clock that shows the machine's time cannot pass.
QTime farFromNow()
{
    return QTime((QTime::currentTime().hour() + 7) % 24, 23, 0);
}

// The set instant plus what has passed since, as a range: [set - 1 s, set + elapsed + 1 s].
struct SetTime
{
    QDateTime set;
    QElapsedTimer since;

    bool holds(const QDateTime &read) const
    {
        return read.isValid() && read >= set.addSecs(-1) && read <= set.addMSecs(since.elapsed() + 1000);
    }
    // A text of `format` (whole minutes or seconds) shown at any moment since the set.
    bool shows(const QString &text, const QString &format) const
    {
        for (QDateTime t = set.addSecs(-1); t <= set.addMSecs(since.elapsed() + 1000); t = t.addSecs(1)) {
            if (t.toString(format) == text)
                return true;
        }
        return false;
    }
};

} // namespace

class DateSetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void dateSetOnEitherPageShowsEverywhere_data();
    void dateSetOnEitherPageShowsEverywhere();

private:
    settingsWgt *menu() const { return m_flow->screen<settingsWgt>(PEMZO_INTERFACE_SETTINGS); }
    testResultWgt *result() const { return m_flow->screen<testResultWgt>(PEMZO_INTERFACE_TEST_RESULT); }
    void buildWindow();
    // The settings menu's date panel, then its time panel, each saved on its own.
    void setOnTheMenusPanels(const QDate &date, const QTime &time);
    // The maker's time page: the six fields typed and saved.
    void setOnTheMakersPage(const QDate &date, const QTime &time);
    // The home clock after the main timer's next update of it.
    QString homeClock();
    // "Export" on the Tools page to the stick; the workbook names written.
    QStringList exportToStick();

    std::unique_ptr<DesktopFlowFixture> m_flow;
};

void DateSetTest::initTestCase()
{
    m_flow = std::make_unique<DesktopFlowFixture>();
}

void DateSetTest::init()
{
    m_flow->begin();
    platform::CommandRunner::clearRecordedCalls();
}

void DateSetTest::cleanup()
{
    m_flow->end();
    g_bLargeScreen = false;
}

void DateSetTest::cleanupTestCase()
{
    m_flow.reset();
}

void DateSetTest::buildWindow()
{
    g_DataEngine.data_qrActive = 0; // signed out, the items ask no cassette code
    m_flow->buildDesktopWindow(DesktopFlowFixture::SiteItems::BetaLactam);
}

void DateSetTest::setOnTheMenusPanels(const QDate &date, const QTime &time)
{
    m_flow->showPage(PEMZO_INTERFACE_SETTINGS);
    FlowFixture::tap(menu()->findChild<KtPushButton *>(QStringLiteral("pushButton_time")));
    timeSetWgt *clock = menu()->timeWindow();
    QVERIFY(clock->isVisible());
    FlowFixture::tap(clock->label_date);
    clock->datePicker()->setDate(date.year(), date.month(), date.day());
    FlowFixture::tap(clock->pushButton_ok_2);
    FlowFixture::tap(clock->label_time);
    clock->timePicker()->setTime(time.hour(), time.minute(), time.second());
    FlowFixture::tap(clock->pushButton_ok_3);
    QVERIFY(!clock->widget_date->isVisible() && !clock->widget_time->isVisible());
}

void DateSetTest::setOnTheMakersPage(const QDate &date, const QTime &time)
{
    TimeWidget *page = menu()->baseSettings()->timePage();
    QVERIFY(page);
    const QStringList texts = {date.toString(QStringLiteral("yyyy")), date.toString(QStringLiteral("MM")),
                               date.toString(QStringLiteral("dd")),   time.toString(QStringLiteral("hh")),
                               time.toString(QStringLiteral("mm")),   time.toString(QStringLiteral("ss"))};
    const char *const fields[] = {"line_year_3", "line_month_3", "line_day_3",
                                  "line_hour_3", "line_min_3",   "line_sec_3"};
    for (int i = 0; i < 6; ++i)
        page->findChild<KtLineEdit *>(QLatin1String(fields[i]))->setText(texts.at(i));
    page->findChild<KtPushButton *>(QStringLiteral("pushButton_save"))->click();
}

QString DateSetTest::homeClock()
{
    m_flow->window()->form()->TopDateTime_Label->clear();
    for (int tick = 0; tick < kClockTicks; ++tick)
        m_flow->window()->onTimer();
    return m_flow->window()->form()->TopDateTime_Label->text();
}

QStringList DateSetTest::exportToStick()
{
    const QDir stick(platform::resolvePath(kStick));
    if (!stick.mkpath(QStringLiteral(".")))
        return {QStringLiteral("no stick folder")};
    auto *tools = menu()->baseSettings()->findChild<ToolsWidget *>();
    if (!tools)
        return {QStringLiteral("no Tools page")};
    g_curUser.UserConfig = ToolsWidget::kExportConfigBit;
    tools->onShowWidget();
    // An export that never ends would hold the modal dialog open: it is closed after the deadline, so the test
    // fails on the missing workbook instead of hanging.
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, this, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    deadline.start(kWaitMs);
    tools->button(QStringLiteral("Export_PushButton"))->click();
    deadline.stop();
    g_curUser.UserConfig = 0;
    return stick.entryList({QStringLiteral("*.xls")}, QDir::Files);
}

void DateSetTest::dateSetOnEitherPageShowsEverywhere_data()
{
    QTest::addColumn<bool>("makersPage");
    QTest::newRow("date, then time, on the menu's panels") << false;
    QTest::newRow("the maker's time page") << true;
}

void DateSetTest::dateSetOnEitherPageShowsEverywhere()
{
    QFETCH(bool, makersPage);
    buildWindow();
    if (QTest::currentTestFailed())
        return;
    const QTime time = farFromNow();
    SetTime clock{QDateTime(kSetDate, time), {}};
    if (makersPage)
        setOnTheMakersPage(kSetDate, time);
    else
        setOnTheMenusPanels(kSetDate, time);
    clock.since.start();
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_flow->boxes.isEmpty(), qPrintable(m_flow->boxes.join('|')));
    QCOMPARE(readertest::clockRecordTime(readertest::fileBytes(platform::resolvePath(QStringLiteral("/dev/rtc0")))),
             clock.set);
    QVERIFY(clock.holds(platform::ReaderClock::now()));

    // Both time pages and the home clock.
    timeSetWgt *panels = menu()->timeWindow();
    panels->onTimer();
    QCOMPARE(panels->label_date->text(), kSetDate.toString(QLatin1String(timeSetWgt::kDateFormat)));
    QVERIFY2(clock.shows(panels->label_time->text(), QLatin1String(timeSetWgt::kTimeFormat)),
             qPrintable(panels->label_time->text()));
    TimeWidget *makers = menu()->baseSettings()->timePage();
    makers->onTimer();
    const QString bigClock = makers->findChild<QLabel *>(QStringLiteral("lab_nowtime_3"))->text();
    QVERIFY2(clock.shows(bigClock, QStringLiteral("yyyy-MM-dd hh:mm:ss")), qPrintable(bigClock));
    if (!makersPage) {
        panels->show();
        saveScreenGrab(*panels, QStringLiteral("dateset-time-page-800x480"));
        FlowFixture::tap(panels->label_date);
        saveScreenGrab(*panels, QStringLiteral("dateset-date-page-800x480"));
        FlowFixture::tap(panels->pushButton_back);
        panels->close();
    }
    m_flow->showPage(PEMZO_INTERFACE_HOME);
    const QString home = homeClock();
    QVERIFY2(clock.shows(home, QStringLiteral("hh:mm")), qPrintable(home));
    saveScreenGrab(*m_flow->window(), QStringLiteral("dateset-home-800x480-%1").arg(makersPage));

    // A test: its stored record, result page, receipt, cloud record and export.
    int64_t id = -1;
    const readertest::HomeTest test{QStringLiteral("Beta-lactam"), QStringLiteral("negative"), false,
                                    QStringLiteral("OP-7"),        QStringLiteral("S-DATE"),   true};
    const QString failure = readertest::runHomeTest(*m_flow, m_flow->control(), test, kWaitMs, &id);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    sqlTestRecordStruct rows[kResultsPerCard];
    int count = 0;
    QVERIFY(SqlOperation::selectRecordLines(id, rows, kResultsPerCard, count));
    QVERIFY(count > 0);
    const QDateTime stored = QDateTime::fromString(rows[0].TestTime, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    QVERIFY2(clock.holds(stored), qPrintable(rows[0].TestTime));
    QCOMPARE(result()->label_testTime->text(), stored.toString(QStringLiteral("dd.MM.yy hh:mm")));

    QString receipt;
    m_flow->tapForReceipt(result()->pushButton_mark, kWaitMs, &receipt);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(receipt.contains(stored.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"))), qPrintable(receipt));

    TestRecordStruct lines[kResultsPerCard];
    for (int i = 0; i < count; ++i)
        sqlRecordToTestRecord(rows[i], &lines[i]);
    const Json::Value body = cloudjson::testRecordBody(lines, QStringLiteral("SN-1"));
    QCOMPARE(QString::fromStdString(body["testDate"].asString()),
             stored.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz")));

    const QStringList workbooks = exportToStick();
    QCOMPARE(workbooks.size(), 1);
    // "<stamp>TestRecords(1).xls", the stamp the export's moment.
    const QString name = workbooks.first();
    const QDateTime exported = QDateTime::fromString(name.left(name.indexOf(QLatin1String("TestRecords"))),
                                                     QStringLiteral("yyyy-MM-dd hh'h'mm'm'ss's'"));
    QVERIFY2(clock.holds(exported), qPrintable(workbooks.first()));

    // A restart: the window built anew and the clock's offset read again from the root, after another root's.
    m_flow->destroyWindow();
    {
        readertest::TestRoot other;
        QVERIFY(qAbs(platform::ReaderClock::now().msecsTo(QDateTime::currentDateTime())) < 1000);
    }
    QVERIFY(clock.holds(platform::ReaderClock::now()));
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_HOME);
    const QString homeAfter = homeClock();
    QVERIFY2(clock.shows(homeAfter, QStringLiteral("hh:mm")), qPrintable(homeAfter));
    menu()->timeWindow()->onTimer();
    QCOMPARE(menu()->timeWindow()->label_date->text(), kSetDate.toString(QLatin1String(timeSetWgt::kDateFormat)));
}

READER_TEST_MAIN(DateSetTest)
#include "tst_dateset.moc"
