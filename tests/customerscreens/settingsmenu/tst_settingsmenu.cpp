/*
 * Runs the settings menu inside the main window and checks the pages and windows it opens, the
 * stored settings and the bytes written to the files that stand for clock, buzzer and backlight.
 * One FlowFixture serves all tests: init begins a round and loads the stored levels, most tests
 * then build the window with buildOnSettings, and cleanup ends the round. The fixture answers
 * keyboards from keyboardAnswers and collects message boxes in boxes. Beeps are played in the
 * background, so the tests wait for the buzzer to fall idle before they record it, read it or
 * finish.
 */
#include "fiforecorder.h"
#include "flowfixture.h"
#include "testfiles.h"

#include "../pagechecks.h"
#include "app/sysinit.h"
#include "basesettings/settings.h"
#include "basesettings/toolswidget.h"
#include "core/globals.h"
#include "core/settingskeys.h"
#include "customerscreens/homepagewgt.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/screenlightwgt.h"
#include "customerscreens/settingswgt.h"
#include "customerscreens/soundwgt.h"
#include "customerscreens/timesetwgt.h"
#include "database/sqloperation.h"
#include "engineering/updateprogram.h"
#include "peripherals/backlight.h"
#include "peripherals/gpiohelpers.h"
#include "platform/commandrunner.h"
#include "platform/readerclock.h"
#include "platform/rootpath.h"
#include "screengrab.h"
#include "widgets/ktlabel.h"
#include "widgets/ktpushbutton.h"
#include "widgets/rollingboxhms.h"
#include "widgets/rollingboxymd.h"

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

#include <QtTest>

#include <memory>
#include <optional>

using readertest::FlowFixture;

namespace {

// The limit for timed checks and for the buzzer; a check goes on as soon as its condition holds.
constexpr int kWaitMs = 20000;
const QString kPasswordError = QStringLiteral("password error!");
// These are the paths as the device has them. They are always passed through rooted before use, so
// the tests never touch the machine's own files.
const QString kPwmDuty = QStringLiteral("/sys/class/pwm/pwmchip4/pwm0/duty_cycle");
const QString kPwmEnable = QStringLiteral("/sys/class/pwm/pwmchip4/pwm0/enable");
const QString kRtc = QStringLiteral("/dev/rtc0");
const QString kTimestamp = QStringLiteral("/etc/timestamp");
// Two beeps: on, off, on, off.
const QByteArray kTwoBeeps = QByteArray("1\0"
                                        "0\0"
                                        "1\0"
                                        "0\0",
                                        8);

QString rooted(const QString &path)
{
    return platform::resolvePath(path);
}

// Opens the settings anew at each call, so it sees what the program stored and not a copy in
// memory. A missing key gives -1.
int storedInt(const char *key)
{
    return QSettings().value(QLatin1String(key), -1).toInt();
}

// Seconds from `from` to `to` within a day, wrapped around midnight.
int secondsBetween(const QTime &from, const QTime &to)
{
    // secsTo is negative across midnight: from 23:59:58 to 00:00:01 it gives -86397, and adding
    // 86400 makes that 3.
    return (from.secsTo(to) + 86400) % 86400;
}

// The nine 32-bit fields the stand-in clock received: sec, min, hour, mday, mon, year - 1900, ...
// The clock commands run (the window's start-up records its network commands beside them).
QStringList clockCalls()
{
    return platform::CommandRunner::recordedCalls().filter(QRegularExpression(QStringLiteral("^hwclock")));
}

// Nine values of four bytes make a full record of 36 bytes. Indexes 0 to 5 are second, minute,
// hour, day, month counted from 0, and year less 1900.
QVector<qint32> clockFields()
{
    return readertest::le32Fields(readertest::fileBytes(rooted(kRtc)));
}

QByteArray backlightHolds()
{
    return readertest::fileBytes(rooted(kBacklightFile));
}

} // namespace

// Lets the long-press table hold a cancelled keyboard as an empty optional, which is not the same
// as a typed text.
Q_DECLARE_METATYPE(std::optional<QString>)

// The settings menu in the main window (its entries, the long press to the base settings, the update entry),
// its date-and-time and sound windows and the screen-brightness page, against the files under the test root
// (the stand-in clock, the PWM buzzer, the backlight) and the settings.
class SettingsMenuTest : public QObject
{
    Q_OBJECT

private slots:
    // The fixture is costly state shared by all tests; what belongs to one test is set up in init
    // and ended in cleanup, for each data row as well.
    void initTestCase() { m_flow = std::make_unique<FlowFixture>(); }
    void init();
    void cleanup();
    void cleanupTestCase() { m_flow.reset(); }

    void relaysReachBaseSettingsOnce();
    void baseSettingsToolsPageExports();
    void entriesOpenTheirPageOrWindow_data();
    void entriesOpenTheirPageOrWindow();
    void dragOnAnEntryOpensNothing();
    void longPress_data();
    void longPress();
    void softwareUpdatesByAccessLevel_data();
    void softwareUpdatesByAccessLevel();

    void timePanelsOpenCloseAndBack();
    void savingDateKeepsTimeAndTimeKeepsDate();
    void clockThatRefusesSaysSoAndClosesPanel();
    void savesToTheClockOfADesktopRoot();
    void labelsFollowClockExceptOpenPanel();

    void soundLevels();
    void brightnessLevels_data();
    void brightnessLevels();

    void homeToBrightnessEndToEnd();
    void screensAsTheUserSeesThem();

private:
    // Looks the page up in the current window, so it may be called only after the window is built,
    // and the result does not outlast that window.
    settingsWgt *menu() { return m_flow->screen<settingsWgt>(PEMZO_INTERFACE_SETTINGS); }
    screenLightWgt *brightness() { return m_flow->screen<screenLightWgt>(PEMZO_INTERFACE_SCREEN_LIGHT); }
    // Finds an entry by its object name inside the list; an unknown name gives null. The back
    // button is not part of the list and is reached directly.
    KtPushButton *entry(const QString &name) { return menu()->widget->findChild<KtPushButton *>(name); }
    // Holds a finger on the menu's title until it counts as a long press.
    void holdTitle();
    // Builds the window on the settings page with the stored levels loaded as start-up loads them.
    void buildOnSettings();

    std::unique_ptr<FlowFixture> m_flow;
};

void SettingsMenuTest::init()
{
    m_flow->begin();
    SysInit(); // the stored levels, as start-up loads them
    FlowFixture::resetWorkflowState();
    // Comes last, so commands recorded while the round was being set up do not turn up in
    // clockCalls.
    platform::CommandRunner::clearRecordedCalls();
}

void SettingsMenuTest::cleanup()
{
    // A beep still playing writes to files under the test root, so it has to finish before the
    // round ends.
    QVERIFY(buzzer_wait_idle(kWaitMs));
    m_flow->end();
}

void SettingsMenuTest::buildOnSettings()
{
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_SETTINGS);
    // Makes sure that the later checks start from the settings page, since several of them prove
    // that the page did not change.
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SETTINGS));
}

// Holds until the label itself reports the long press, so the test does not depend on how long
// that takes. The release comes only afterwards, as with a real finger.
void SettingsMenuTest::holdTitle()
{
    QSignalSpy pressed(menu()->label, &KtLabel::longPress);
    QTest::mousePress(menu()->label, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(pressed.count(), 1, kWaitMs);
    QTest::mouseRelease(menu()->label, Qt::LeftButton);
}

// Signals sent to the menu must come out of the base settings exactly once each. A connection made
// twice would give 2, and one left out would give 0.
void SettingsMenuTest::relaysReachBaseSettingsOnce()
{
    buildOnSettings();
    Settings *base = menu()->baseSettings();
    QSignalSpy curve(base, &Settings::DISP_CURVE_CTPOS_TEST);
    QSignalSpy qc(base, &Settings::onRecvQCData);
    QSignalSpy edits(base, &Settings::SetLineEditValue);
    emit menu()->DISP_CURVE_CTPOS_TEST();
    emit menu()->onRecvQCData(7);
    emit menu()->SetLineEditValue();
    QCOMPARE(curve.count(), 1);
    QCOMPARE(qc.count(), 1);
    QCOMPARE(qc.at(0).at(0).toInt(), 7);
    QCOMPARE(edits.count(), 1);
}

// The Tools page of the container the menu builds for itself reaches the export worker: its Export writes the
// workbook, the progress dialog closes by itself and the window says the export is complete.
void SettingsMenuTest::baseSettingsToolsPageExports()
{
    buildOnSettings();
    // Gives the export one record to write, so a workbook has to result.
    QVERIFY(SqlOperation::addRecordSimulative(CustomerInfo(), 1));
    auto *tools = menu()->baseSettings()->findChild<ToolsWidget *>();
    QVERIFY(tools);
    const QString stick = platform::resolvePath(QStringLiteral("/run/media/STICK"));
    // A plain folder under the test root plays the mounted stick; the export is expected to find
    // it there by itself.
    QVERIFY(QDir().mkpath(stick));
    // This bit gives the user the export button. onShowWidget has to run after it is set, since
    // the button is shown or hidden there.
    g_curUser.UserConfig = ToolsWidget::kExportConfigBit;
    tools->onShowWidget();
    KtPushButton *button = tools->button(QStringLiteral("Export_PushButton"));
    QVERIFY(button && !button->isHidden());
    // An export that never ends would hold the modal dialog open: close it after the deadline, so the test
    // fails on the missing workbook instead of hanging.
    // The timer dies with this test, so it cannot close a later test's dialog.
    bool forcedClose = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, this, [&forcedClose] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            forcedClose = true;
            modal->close();
        }
    });
    deadline.start(kWaitMs);
    // The click returns only when the modal progress dialog has closed, which is why the deadline
    // timer has to be running already.
    button->click();
    deadline.stop();
    // Put back before the checks below, because a failing check leaves the function at once and
    // the global would keep its value.
    g_curUser.UserConfig = 0;
    QVERIFY(!forcedClose);
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes, QStringList(QStringLiteral("Data export complete!")), kWaitMs);
    const QStringList files = QDir(stick).entryList({QStringLiteral("*.xls")}, QDir::Files);
    // Exactly one workbook: none means that the export did not reach the stick, two would mean
    // that it ran twice.
    QCOMPARE(files.size(), 1);
}

void SettingsMenuTest::entriesOpenTheirPageOrWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("window"); // for entries that show a window instead

    // The type is the second value of changeWgt. Eight entries lead to the same options page and
    // differ only in this number, so a mixed-up number would open the wrong options.
    const struct
    {
        const char *name;
        int page;
        int type;
    } pages[] = {
        {"pushButton_language", PEMZO_INTERFACE_SELECT_LANGUAGE, 0},
        {"pushButton_selectItem", PEMZO_INTERFACE_SELECT_ITEM, 0},
        {"pushButton_verification", PEMZO_QC_INTERFACE_SCHEDULE, 0},
        {"pushButton_internet", PEMZO_INTERFACE_CONNECT_INTERNET, 0},
        {"pushButton_print", PEMZO_INTERFACE_SETUP_OPTIONS, 0},
        {"pushButton_qrActive", PEMZO_INTERFACE_SETUP_OPTIONS, 3},
        {"pushButton_qrCode", PEMZO_INTERFACE_SETUP_OPTIONS, 2},
        {"pushButton_sampleID", PEMZO_INTERFACE_SETUP_OPTIONS, 5},
        {"pushButton_operatorID", PEMZO_INTERFACE_SETUP_OPTIONS, 6},
        {"pushButton_incubator", PEMZO_INTERFACE_SETUP_OPTIONS, 7},
        {"pushButton_microSwitch", PEMZO_INTERFACE_SETUP_OPTIONS, 8},
        {"pushButton_LIS", PEMZO_INTERFACE_SETUP_OPTIONS, 4},
        {"pushButton_screenLight", PEMZO_INTERFACE_SCREEN_LIGHT, 0},
        {"pushButton_cloud", PEMZO_INTERFACE_SIGN_IN, 2},
        {"pushButton_update", PEMZO_INTERFACE_UPDATE, 1},
    };
    // The rows carry the object name, so a failure names the entry at once. The empty last column
    // marks an entry that asks for a page.
    for (const auto &row : pages)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.page << row.type << QString();
    // These three show a window over the menu, so their page and type are not looked at.
    QTest::newRow("pushButton_sound") << "pushButton_sound" << 0 << 0 << "sound";
    QTest::newRow("pushButton_time") << "pushButton_time" << 0 << 0 << "time";
    QTest::newRow("pushButton_about") << "pushButton_about" << 0 << 0 << "about";
    QTest::newRow("back") << "back" << int(PEMZO_INTERFACE_HOME) << 0 << QString();
}

void SettingsMenuTest::entriesOpenTheirPageOrWindow()
{
    QFETCH(QString, name);
    QFETCH(int, page);
    QFETCH(int, type);
    QFETCH(QString, window);
    buildOnSettings();
    // Fifteen entries that change the page and three that open a window.
    QCOMPARE(menu()->entries().size(), 18);
    // The list is 18 rows of 65 (row 15 empty, taking no room).
    QCOMPARE(menu()->entries().last()->geometry().bottom() + 1, 18 * 65);
    QSignalSpy asks(menu(), &PemzoPage::changeWgt);
    KtPushButton *button = name == QLatin1String("back") ? menu()->pushButton_back : entry(name);
    QVERIFY(button);
    // The list is longer than its view, so the entry is scrolled into sight before it is tapped,
    // as a user would do.
    menu()->scrollArea->ensureWidgetVisible(button);
    FlowFixture::tap(button);

    // The casts give the branches one common type. Null means that the row expects a page change.
    QWidget *shown = window == QLatin1String("sound")   ? static_cast<QWidget *>(menu()->soundWindow())
                     : window == QLatin1String("time")  ? static_cast<QWidget *>(menu()->timeWindow())
                     : window == QLatin1String("about") ? static_cast<QWidget *>(&menu()->aboutPage())
                                                        : nullptr;
    // A window has to be a full-screen window of its own, and opening it must not ask for a page
    // change as well. It is closed here so that it does not stay open behind the test.
    if (shown) {
        QVERIFY(asks.isEmpty());
        QVERIFY(shown->isVisible());
        QVERIFY(shown->windowState() & Qt::WindowFullScreen);
        QVERIFY(shown->isWindow());
        shown->close();
        return;
    }
    QCOMPARE(asks.count(), 1);
    // The third value is 0 for every entry; comparing the whole list checks that too.
    QCOMPARE(asks.at(0), (QList<QVariant>{page, type, 0}));
}

void SettingsMenuTest::dragOnAnEntryOpensNothing()
{
    buildOnSettings();
    QSignalSpy asks(menu(), &PemzoPage::changeWgt);
    KtPushButton *language = entry(QStringLiteral("pushButton_language"));
    QTest::mousePress(language, Qt::LeftButton, {}, QPoint(100, 40));
    // The finger goes from y 40 to y 10 with the button held. That is a scroll of 30 pixels and
    // must not count as a tap when it lifts.
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(language, &move);
    QTest::mouseRelease(language, Qt::LeftButton, {}, QPoint(100, 10));
    QVERIFY(asks.isEmpty());
    // The back arrow alone clicks after a move; the next tap on an entry opens it.
    QVERIFY(!menu()->pushButton_back->moveCancelsClick);
    FlowFixture::tap(language);
    QCOMPARE(asks.count(), 1);
}

// Each row gives the access level before, what is typed and the level afterwards. The texts that
// differ from a valid code only in case or by one trailing space show that the comparison is
// exact.
void SettingsMenuTest::longPress_data()
{
    QTest::addColumn<int>("levelBefore");
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::addColumn<int>("levelAfter");
    QTest::addColumn<bool>("opens");

    QTest::newRow("administrator code") << 0 << std::optional<QString>(QStringLiteral("870293")) << 1 << true;
    QTest::newRow("settings code") << 0 << std::optional<QString>(QStringLiteral("RV580917")) << 1 << true;
    QTest::newRow("factory code") << 0 << std::optional<QString>(QStringLiteral("914708")) << 2 << true;
    QTest::newRow("settings code in other case")
        << 0 << std::optional<QString>(QStringLiteral("rv580917")) << 0 << false;
    QTest::newRow("code with a space") << 0 << std::optional<QString>(QStringLiteral("870293 ")) << 0 << false;
    QTest::newRow("other text") << 0 << std::optional<QString>(QStringLiteral("123456")) << 0 << false;
    QTest::newRow("cancelled") << 0 << std::optional<QString>() << 0 << false;
    // At level 1 or 2 no keyboard should come up. The empty answer would cancel one that did, and
    // the base settings would then stay closed.
    QTest::newRow("administrator: no prompt") << 1 << std::optional<QString>() << 1 << true;
    QTest::newRow("factory: no prompt") << 2 << std::optional<QString>() << 2 << true;
}

void SettingsMenuTest::longPress()
{
    QFETCH(int, levelBefore);
    QFETCH(std::optional<QString>, typed);
    QFETCH(int, levelAfter);
    QFETCH(bool, opens);
    buildOnSettings();
    QVERIFY(buzzer_wait_idle(kWaitMs)); // the sound window's own beep at construction
    // Set after the window is built, so building it cannot change the level the row starts from.
    g_DataEngine.g_accessLevel = levelBefore;
    g_DataEngine.data_tempCtrl = 1;
    m_flow->keyboardAnswers = {typed};
    Settings *base = menu()->baseSettings();
    QCOMPARE(base->curPage(), int(Settings::kPageTools));
    QSignalSpy temperature(menu(), &PemzoPage::showTemperature);
    // A pipe in place of the file keeps each write, where a plain file would show only the last.
    // It is set up after the sound window's own beep, so it holds only those of the long press.
    readertest::FifoRecorder enable(rooted(kPwmEnable));
    QVERIFY(enable.isValid());

    holdTitle();

    // One request at level 0, none above it.
    QCOMPARE(m_flow->keyboardRequests.size(), levelBefore == 0 ? 1 : 0);
    if (levelBefore == 0) // the code is never shown as it is typed
        QCOMPARE(m_flow->keyboardRequests.first().echoMode, QLineEdit::Password);
    QCOMPARE(g_DataEngine.g_accessLevel.load(), levelAfter);
    QCOMPARE(base->isVisible(), opens);
    // Cancelling is not a wrong code: the error box belongs only to a text that was typed and
    // refused.
    const bool wrongCode = typed.has_value() && levelBefore == 0 && !opens;
    QCOMPARE(m_flow->boxes, wrongCode ? QStringList{kPasswordError} : QStringList());
    // A code that is taken tells the top bar; an open without a prompt leaves it.
    const bool codeTaken = levelBefore == 0 && opens;
    QCOMPARE(temperature.count(), codeTaken ? 1 : 0);
    if (codeTaken) {
        QCOMPARE(temperature.at(0).at(0).toBool(), true);
        // isVisibleTo asks whether the label would show together with its window, so the answer
        // does not depend on the window itself being on screen.
        QVERIFY(m_flow->window()->form()->label_tem1->isVisibleTo(m_flow->window()));
    }
    if (opens) {
        QVERIFY(base->windowState() & Qt::WindowFullScreen);
        // The base settings come up on the Tools page, the same one they were on before.
        QCOMPARE(base->curPage(), int(Settings::kPageTools));
        base->close();
    }
    // The beeps run on after the long press returns; drained too early, the pipe would hold only
    // some of them.
    QVERIFY(buzzer_wait_idle(kWaitMs));
    // Each write is a digit and a zero byte, so four writes make 8 bytes. Every row expects the
    // two beeps, also a refused or cancelled one.
    QCOMPARE(enable.drain(), kTwoBeeps);
    // Takes the pipe away, so later beeps do not write to one that nobody reads.
    QFile::remove(rooted(kPwmEnable));
}

void SettingsMenuTest::softwareUpdatesByAccessLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("normal: the update page") << 0;
    QTest::newRow("administrator: the update dialog") << 1;
    QTest::newRow("factory: the update dialog") << 2;
}

void SettingsMenuTest::softwareUpdatesByAccessLevel()
{
    QFETCH(int, level);
    buildOnSettings();
    g_DataEngine.g_accessLevel = level;
    int dialogs = 0;
    // The dialog runs modally: close it once it shows.
    QTimer closer;
    // The dialog blocks the tap in an event loop of its own, in which this timer still fires. It
    // looks every 20 ms and closes the dialog when it finds it.
    closer.setInterval(20);
    connect(&closer, &QTimer::timeout, this, [&] {
        if (auto *dialog = qobject_cast<updateProgram *>(QApplication::activeModalWidget())) {
            ++dialogs;
            dialog->reject();
        }
    });
    closer.start();
    // Returns only after the dialog, if one came, has been closed by the timer.
    FlowFixture::tap(entry(QStringLiteral("pushButton_update")));
    closer.stop();
    // Where the window stood after the tap, should the dialog not come.
    const QString after = QStringLiteral("level %1, page %2, dialogs %3")
                              .arg(g_DataEngine.g_accessLevel)
                              .arg(m_flow->currentPage())
                              .arg(dialogs);
    if (level == 0) {
        QCOMPARE(dialogs, 0);
        QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_UPDATE));
    } else {
        QVERIFY2(dialogs == 1, qPrintable(after));
        // The dialog opens over the menu, so the page stays. The flag below must be cleared again
        // once the dialog is closed.
        QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SETTINGS));
        QVERIFY(!g_bUpdateDlgOpen);
    }
}

void SettingsMenuTest::timePanelsOpenCloseAndBack()
{
    buildOnSettings();
    FlowFixture::tap(entry(QStringLiteral("pushButton_time")));
    timeSetWgt *clock = menu()->timeWindow();
    // Fills both labels at once, without waiting for the first tick of the timer.
    clock->onTimer();
    QVERIFY(clock->isVisible());
    QVERIFY(!clock->widget_date->isVisible() && !clock->widget_time->isVisible());

    FlowFixture::tap(clock->label_date);
    QVERIFY(clock->widget_date->isVisible());
    // The drums start on the shown date.
    const QDate shown = QDate::fromString(clock->label_date->text(), QStringLiteral("dd-MM-yyyy"));
    // Read back from the label's text, so the drums are compared with what the user sees and not
    // with a second reading of the clock.
    QCOMPARE(QDate(clock->datePicker()->year, clock->datePicker()->month, clock->datePicker()->day), shown);
    // The time label lies under the date panel: its tap goes to the panel. Back closes the panel first.
    FlowFixture::tap(clock->pushButton_back);
    QVERIFY(!clock->widget_date->isVisible());
    QVERIFY(clock->isVisible());

    FlowFixture::tap(clock->label_time);
    QVERIFY(clock->widget_time->isVisible());
    // A tap on the other label closes the open panel and opens nothing; a second tap opens it.
    FlowFixture::tap(clock->label_date);
    QVERIFY(!clock->widget_time->isVisible());
    QVERIFY(!clock->widget_date->isVisible());
    FlowFixture::tap(clock->label_date);
    QVERIFY(clock->widget_date->isVisible());
    // Called directly, the slot has no sender, and it must then leave the open panel alone.
    clock->onLabelClicked(); // no label sent it: nothing
    QVERIFY(clock->widget_date->isVisible());
    FlowFixture::tap(clock->pushButton_cancel_2);
    QVERIFY(!clock->widget_date->isVisible());
    FlowFixture::tap(clock->label_time);
    FlowFixture::tap(clock->pushButton_cancel_3);
    QVERIFY(!clock->widget_time->isVisible());

    // With no panel open the back button closes the window itself, and the menu is still behind
    // it.
    FlowFixture::tap(clock->pushButton_back);
    QVERIFY(!clock->isVisible());
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SETTINGS));
    QVERIFY(clock->clockTimer()->isActive()); // the clock keeps running while hidden
    // Opening and cancelling panels must not set anything: no clock command was run and no
    // timestamp was written. The file may exist, but then it has to be empty.
    QVERIFY(clockCalls().isEmpty());
    QVERIFY(!QFile::exists(rooted(kTimestamp)) || readertest::fileBytes(rooted(kTimestamp)).isEmpty());
}

void SettingsMenuTest::savingDateKeepsTimeAndTimeKeepsDate()
{
    // Empties the clock file and removes the timestamp, so whatever is read below was written by
    // this test's saves.
    QVERIFY(readertest::writeFileBytes(rooted(kRtc), QByteArray()));
    QFile::remove(rooted(kTimestamp));
    buildOnSettings();
    timeSetWgt *clock = menu()->timeWindow();
    clock->onTimer();

    FlowFixture::tap(clock->label_date);
    clock->datePicker()->setDate(2024, 2, 29);
    // The save takes its time from the running clock. Reading the time before and after gives the
    // range in which the written one must lie.
    QTime before = QTime::currentTime();
    FlowFixture::tap(clock->pushButton_ok_2);
    QTime after = QTime::currentTime();
    QVERIFY(!clock->widget_date->isVisible());
    QVector<qint32> fields = clockFields();
    QCOMPARE(fields.size(), 9);
    // The record for 29 February 2024: day 29, month 1 counted from 0, and 2024 less 1900 is 124.
    QCOMPARE(fields.mid(3, 3), (QVector<qint32>{29, 1, 124}));
    const QTime written(fields.at(2), fields.at(1), fields.at(0));
    // Allows one second on either side. With 12:00:10 before and 12:00:11 after, a written time
    // from 12:00:09 to 12:00:12 passes. Both distances start from the same point and wrap at
    // midnight, so a save around midnight passes too.
    QVERIFY2(secondsBetween(before.addSecs(-1), written) <= secondsBetween(before.addSecs(-1), after) + 1,
             qPrintable(written.toString()));
    // hwclock -s sets the system time from the hardware clock, so it has to run once for each
    // save, after the new record is written.
    QCOMPARE(clockCalls(), QStringList{QStringLiteral("hwclock -s")});
    const QByteArray stamp = readertest::fileBytes(rooted(kTimestamp)).trimmed();
    QVERIFY2(QDateTime::fromString(QString::fromLatin1(stamp), QStringLiteral("yyyyMMddHHmmss")).isValid(), stamp);

    // The time is saved on the date just saved (the next day only when the clock passed midnight meanwhile).
    platform::CommandRunner::clearRecordedCalls();
    FlowFixture::tap(clock->label_time);
    clock->timePicker()->setTime(7, 8, 9);
    // Asks the reader's clock and not the machine's, as the date just saved is the one that must
    // be kept. It is read before the tap, so the save itself can fall on the following day.
    const QDate day = platform::ReaderClock::currentDate();
    FlowFixture::tap(clock->pushButton_ok_3);
    QVERIFY(!clock->widget_time->isVisible());
    fields = clockFields();
    // 07:08:09 with the second first.
    QCOMPARE(fields.mid(0, 3), (QVector<qint32>{9, 8, 7}));
    // Undoes both offsets of the record, 1900 for the year and 1 for the month.
    const QDate writtenDate(fields.at(5) + 1900, fields.at(4) + 1, fields.at(3));
    QVERIFY2(writtenDate == day || writtenDate == day.addDays(1), qPrintable(writtenDate.toString(Qt::ISODate)));
    QVERIFY2(day == QDate(2024, 2, 29) || day == QDate(2024, 3, 1), qPrintable(day.toString(Qt::ISODate)));
    QCOMPARE(clockCalls(), QStringList{QStringLiteral("hwclock -s")});
    QVERIFY(m_flow->boxes.isEmpty());
}

// The root as the desktop start-up prepares it, nothing added: the clock takes the date and holds it.
void SettingsMenuTest::savesToTheClockOfADesktopRoot()
{
    buildOnSettings();
    timeSetWgt *clock = menu()->timeWindow();
    clock->onTimer();
    FlowFixture::tap(clock->label_date);
    clock->datePicker()->setDate(2031, 7, 15);
    FlowFixture::tap(clock->pushButton_ok_2);
    QVERIFY2(m_flow->boxes.isEmpty(), qPrintable(m_flow->boxes.join('|')));
    // Only the date is compared: saving a date keeps the running time, which the test cannot know
    // exactly.
    QCOMPARE(readertest::clockRecordTime(readertest::fileBytes(rooted(kRtc))).date(), QDate(2031, 7, 15));
}

void SettingsMenuTest::clockThatRefusesSaysSoAndClosesPanel()
{
    // Without the clock file the save cannot open it. The user has to be told, the panel closes
    // all the same, and the system time must not be set from a clock that took nothing.
    QFile::remove(rooted(kRtc));
    buildOnSettings();
    timeSetWgt *clock = menu()->timeWindow();
    clock->onTimer();
    FlowFixture::tap(clock->label_time);
    FlowFixture::tap(clock->pushButton_ok_3);
    QCOMPARE(m_flow->boxes, QStringList{QStringLiteral("systime set failed!")});
    QVERIFY(!clock->widget_time->isVisible());
    QVERIFY(clockCalls().isEmpty());

    // A clock that refuses the date (the stand-in applies the driver's check): the same.
    m_flow->boxes.clear();
    // Brings the clock back, empty, so that this time opening it works and only the date is
    // refused.
    QVERIFY(readertest::writeFileBytes(rooted(kRtc), QByteArray()));
    FlowFixture::tap(clock->label_date);
    // 1950 gives the year field 50, and the Linux check for clock times takes none below 70, which
    // is 1970.
    clock->datePicker()->setDate(1950, 1, 1);
    FlowFixture::tap(clock->pushButton_ok_2);
    QCOMPARE(m_flow->boxes, QStringList{QStringLiteral("systime set failed!")});
    QVERIFY(!clock->widget_date->isVisible());
    // Still empty: the refused record was not written, not even in part.
    QVERIFY(readertest::fileBytes(rooted(kRtc)).isEmpty());
}

void SettingsMenuTest::labelsFollowClockExceptOpenPanel()
{
    buildOnSettings();
    timeSetWgt *clock = menu()->timeWindow();
    // A text the clock can never produce, so a label that still shows it was not updated.
    const QString stale = QStringLiteral("stale");
    auto now = [](const char *format) { return QDateTime::currentDateTime().toString(QLatin1String(format)); };
    clock->onTimer();
    FlowFixture::tap(clock->label_date);
    clock->label_date->setText(stale);
    clock->label_time->setText(stale);
    clock->onTimer();
    // The date label keeps its text while its panel is open, so the date does not change under the
    // user's hands. The time label, whose panel is closed, goes on.
    QCOMPARE(clock->label_date->text(), stale);
    QVERIFY(clock->label_time->text() != stale); // covered, still ticking
    FlowFixture::tap(clock->pushButton_cancel_2);
    // The timer itself brings the date back within a tick.
    QTRY_COMPARE_WITH_TIMEOUT(clock->label_date->text(), now(timeSetWgt::kDateFormat), kWaitMs);

    clock->onTimer();
    FlowFixture::tap(clock->label_time);
    clock->label_time->setText(stale);
    clock->onTimer();
    QCOMPARE(clock->label_time->text(), stale);
    FlowFixture::tap(clock->pushButton_cancel_3);
    clock->onTimer();
    // Any valid time will do here: a label set a moment ago may already differ from the current
    // second.
    QVERIFY(QTime::fromString(clock->label_time->text(), QLatin1String(timeSetWgt::kTimeFormat)).isValid());
}

void SettingsMenuTest::soundLevels()
{
    // An empty settings file: level 2, played at its duty, with neither visible choice checked.
    buildOnSettings();
    soundWgt *sound = menu()->soundWindow();
    QCOMPARE(g_DataEngine.data_soundValue, 2);
    // storedInt gives -1 for a missing key, so a 2 shows that the default was also written to the
    // settings.
    QCOMPARE(storedInt(settingskeys::kTopInitSoundValue), 2);
    QCOMPARE(readertest::fileBytes(rooted(kPwmDuty)), QByteArray("500000"));
    // Level 2 belongs to the middle button, which is hidden. The user therefore sees no choice
    // marked until one is made.
    QVERIFY(!sound->pushButton1->isChecked() && !sound->pushButton3->isChecked());
    QVERIFY(sound->pushButton2->isHidden());

    // Level, button and duty belong together: the first choice is level 1 with duty 0, the last is
    // level 3 with duty 100000.
    const struct
    {
        QPushButton *button;
        int level;
        QByteArray duty;
    } choices[] = {{sound->pushButton1, 1, "0"}, {sound->pushButton3, 3, "100000"}};
    for (const auto &choice : choices) {
        // The beep of the choice before, or of building the window, has to end first, or it would
        // be recorded with this one.
        QVERIFY(buzzer_wait_idle(kWaitMs));
        readertest::FifoRecorder enable(rooted(kPwmEnable));
        QVERIFY(enable.isValid());
        FlowFixture::tap(choice.button);
        QVERIFY(choice.button->isChecked());
        // The index counts the hidden button too, so level 3 is index 2.
        QCOMPARE(sound->lastIndex(), choice.level - 1);
        QCOMPARE(g_DataEngine.data_soundValue, choice.level);
        QCOMPARE(storedInt(settingskeys::kTopInitSoundValue), choice.level);
        QCOMPARE(readertest::fileBytes(rooted(kPwmDuty)), choice.duty);
        QVERIFY(buzzer_wait_idle(kWaitMs));
        // One beep is two writes of two bytes each, on and then off. The duty was checked before
        // this, so the beep already has the new level.
        QCOMPARE(enable.drain(), QByteArray("1\0"
                                            "0\0",
                                            4)); // one beep, at the new duty
        // Frees the path for the recorder of the next round and leaves no pipe without a reader.
        QFile::remove(rooted(kPwmEnable));
    }
    FlowFixture::tap(sound->pushButton_back);
    QVERIFY(!sound->isVisible());

    // A stored level above the buttons: nothing checked, the duty left as it was.
    QSettings().setValue(QLatin1String(settingskeys::kTopInitSoundValue), 5);
    // The stored level and the loaded one are both set, since the start-up that copies one to the
    // other does not run again here.
    g_DataEngine.data_soundValue = 5;
    // A value no level writes, so it shows whether building the window touched the duty.
    QVERIFY(readertest::writeFileBytes(rooted(kPwmDuty), "123"));
    // A window of its own, as the level is applied during construction and the menu's window was
    // built long before.
    soundWgt another;
    QCOMPARE(another.lastIndex(), -1);
    QCOMPARE(readertest::fileBytes(rooted(kPwmDuty)), QByteArray("123"));
    QCOMPARE(storedInt(settingskeys::kTopInitSoundValue), 5);
}

void SettingsMenuTest::brightnessLevels_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("checked"); // -1: none
    QTest::addColumn<QByteArray>("backlight");
    QTest::addColumn<int>("storedAfter");

    // Level 7 is the button at index 6, and the file gets the level with a line end. Levels below
    // 1 are raised to 1 and stored that way.
    QTest::newRow("empty settings: 7") << -1 << 6 << QByteArray("7\n") << 7;
    QTest::newRow("stored 5") << 5 << 4 << QByteArray("5\n") << 5;
    QTest::newRow("stored 0 selects 1") << 0 << 0 << QByteArray("1\n") << 1;
    QTest::newRow("stored -3 selects 1") << -3 << 0 << QByteArray("1\n") << 1;
}

void SettingsMenuTest::brightnessLevels()
{
    QFETCH(int, stored);
    QFETCH(int, checked);
    QFETCH(QByteArray, backlight);
    QFETCH(int, storedAfter);
    // In this table -1 means that nothing is stored, so init's own start-up has already loaded the
    // right level. Any other value needs a second start-up to be taken over.
    if (stored != -1) {
        QSettings().setValue(QLatin1String(settingskeys::kInitBrightness), stored);
        SysInit();
        FlowFixture::resetWorkflowState();
    }
    // A value no level writes, so the check below proves that construction wrote the file.
    QVERIFY(readertest::writeFileBytes(rooted(kBacklightFile), "x"));
    screenLightWgt page; // construction applies the stored level
    QCOMPARE(page.lastIndex(), checked);
    QVERIFY(page.levelButtons().at(checked)->isChecked());
    QCOMPARE(backlightHolds(), backlight);
    QCOMPARE(storedInt(settingskeys::kInitBrightness), storedAfter);
    QCOMPARE(g_DataEngine.g_brightnessLevel, storedAfter);

    // The button at index 3 is level 4. File, settings and loaded level all have to follow the
    // tap.
    FlowFixture::tap(page.levelButtons().at(3));
    QCOMPARE(backlightHolds(), QByteArray("4\n"));
    QCOMPARE(storedInt(settingskeys::kInitBrightness), 4);
    QCOMPARE(g_DataEngine.g_brightnessLevel, 4);
    QCOMPARE(m_flow->boxes, QStringList());

    // A backlight that does not take the level: the stored level and its button stay, and the user hears so.
    const QString file = rooted(kBacklightFile);
    // A folder in place of the file makes every attempt to open it for writing fail, whatever
    // rights the test runs with.
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkdir(file));
    FlowFixture::tap(page.levelButtons().at(1));
    QCOMPARE(storedInt(settingskeys::kInitBrightness), 4);
    QCOMPARE(g_DataEngine.g_brightnessLevel, 4);
    // The tap had already moved the mark to the other button, so the page has to bring it back to
    // the level still in force.
    QVERIFY(page.levelButtons().at(3)->isChecked());
    QVERIFY(!page.levelButtons().at(1)->isChecked());
    QCOMPARE(page.lastIndex(), 3);
    QCOMPARE(m_flow->boxes, QStringList{QStringLiteral("The screen brightness could not be changed.")});
    // Removes the folder, so the path is free for a file again.
    QVERIFY(QDir().rmdir(file));

    QSignalSpy asks(&page, &PemzoPage::changeWgt);
    FlowFixture::tap(page.pushButton_back);
    QCOMPARE(asks.count(), 1);
    QCOMPARE(asks.at(0), (QList<QVariant>{int(PEMZO_INTERFACE_SETTINGS), 0, 0}));
}

void SettingsMenuTest::homeToBrightnessEndToEnd()
{
    // A stored level above the buttons: the page checks nothing; start-up still writes the brightest.
    QSettings().setValue(QLatin1String(settingskeys::kInitBrightness), 9);
    SysInit();
    FlowFixture::resetWorkflowState();
    m_flow->buildWindow();
    // The level is written some time after the window is built, hence the wait.
    QTRY_COMPARE_WITH_TIMEOUT(readertest::fileBytes(rooted(kBacklightFile)), QByteArray("7\n"), kWaitMs);
    QCOMPARE(brightness()->lastIndex(), -1);
    for (QPushButton *button : brightness()->levelButtons())
        QVERIFY(!button->isChecked());

    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_HOME));
    // One code for the keyboard that the settings button on the home page brings up.
    m_flow->keyboardAnswers = {QStringLiteral("RV580917")};
    FlowFixture::tap(m_flow->screen<homePageWgt>(PEMZO_INTERFACE_HOME)->pushButton_settings);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SETTINGS));

    // Each window opens over the menu and its back returns to it.
    const struct
    {
        const char *entry;
        QWidget *window;
        QAbstractButton *back;
    } windows[] = {
        {"pushButton_sound", menu()->soundWindow(), menu()->soundWindow()->pushButton_back},
        {"pushButton_time", menu()->timeWindow(), menu()->timeWindow()->pushButton_back},
        {"pushButton_about", &menu()->aboutPage(),
         menu()->aboutPage().findChild<QAbstractButton *>("pushButton_back_2")},
    };
    // For each window the entry opens it, its own back button closes it, and the page underneath
    // is the settings page throughout.
    for (const auto &window : windows) {
        menu()->scrollArea->ensureWidgetVisible(entry(QLatin1String(window.entry)));
        FlowFixture::tap(entry(QLatin1String(window.entry)));
        QVERIFY2(window.window->isVisible(), window.entry);
        // The button of the about page is looked up by name and can be null, so it is checked
        // before the tap.
        QVERIFY(window.back);
        FlowFixture::tap(window.back);
        QVERIFY2(!window.window->isVisible(), window.entry);
        QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SETTINGS));
    }
    m_flow->keyboardAnswers = {QStringLiteral("RV580917")};
    holdTitle();
    QVERIFY(menu()->baseSettings()->isVisible());
    FlowFixture::tap(menu()->baseSettings()->findChild<QAbstractButton *>(QStringLiteral("pushButton")));
    QVERIFY(!menu()->baseSettings()->isVisible());

    menu()->scrollArea->ensureWidgetVisible(entry(QStringLiteral("pushButton_screenLight")));
    FlowFixture::tap(entry(QStringLiteral("pushButton_screenLight")));
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SCREEN_LIGHT));
    // The button at index 2 is level 3. Choosing it replaces the stored 9, which had no button.
    FlowFixture::tap(brightness()->levelButtons().at(2));
    QCOMPARE(backlightHolds(), QByteArray("3\n"));
    QCOMPARE(storedInt(settingskeys::kInitBrightness), 3);
    FlowFixture::tap(brightness()->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SETTINGS));
    // The last step goes all the way back, so the whole path from home and back has been walked in
    // one window.
    FlowFixture::tap(menu()->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_HOME));
}

void SettingsMenuTest::screensAsTheUserSeesThem()
{
    // Pairs each English source text with its translation. The menu entry doubles the ampersand,
    // because a single one in a button text marks a shortcut key; the window title has a plain
    // one, so the two need separate pairs.
    readertest::EnglishTexts chinese({
        {QStringLiteral("Settings"), QString::fromUtf8("设置")},
        {QStringLiteral("Select language"), QString::fromUtf8("选择语言")},
        {QStringLiteral("Select test types"), QString::fromUtf8("选择测试类型")},
        {QStringLiteral("Verification test"), QString::fromUtf8("验证测试")},
        {QStringLiteral("Connect to internet"), QString::fromUtf8("连接互联网")},
        {QStringLiteral("Printer setup"), QString::fromUtf8("打印机设置")},
        {QStringLiteral("QR code setup"), QString::fromUtf8("二维码设置")},
        {QStringLiteral("Comment setup"), QString::fromUtf8("备注设置")},
        {QStringLiteral("Sample ID setup"), QString::fromUtf8("样本编号设置")},
        {QStringLiteral("Operator ID setup"), QString::fromUtf8("操作员编号设置")},
        {QStringLiteral("Incubator setup"), QString::fromUtf8("孵育器设置")},
        {QStringLiteral("Micro Switch setup"), QString::fromUtf8("微动开关设置")},
        {QStringLiteral("LIMS"), QString::fromUtf8("实验室信息系统")},
        {QStringLiteral("Sound"), QString::fromUtf8("声音")},
        {QStringLiteral("Date && Time"), QString::fromUtf8("日期和时间")},
        {QStringLiteral("Screen brightness"), QString::fromUtf8("屏幕亮度")},
        {QString::fromUtf8("Vellumix\u2122 cloud"), QString::fromUtf8("Vellumix\u2122 云")},
        {QStringLiteral("Software updates"), QString::fromUtf8("软件更新")},
        {QStringLiteral("About"), QString::fromUtf8("关于")},
        {QStringLiteral("Date & Time Setup"), QString::fromUtf8("日期和时间设置")},
        {QStringLiteral("Date"), QString::fromUtf8("日期")},
        {QStringLiteral("Time"), QString::fromUtf8("时间")},
        {QStringLiteral("Cancel"), QString::fromUtf8("取消")},
        {QStringLiteral("Save"), QString::fromUtf8("保存")},
        {QStringLiteral("Volume"), QString::fromUtf8("音量")},
        {QStringLiteral("off"), QString::fromUtf8("关")},
        {QStringLiteral("on"), QString::fromUtf8("开")},
        {QStringLiteral("Less bright"), QString::fromUtf8("较暗")},
        {QStringLiteral("More bright"), QString::fromUtf8("较亮")},
    });
    // Runs the whole series once in each language. The translator is installed and the language
    // set before the window is built, so all texts are created in that language.
    for (const bool inChinese : {true, false}) {
        readertest::ScopedTranslator translator(chinese, inChinese);
        g_Language = inChinese ? 0 : 1;
        const QString suffix = inChinese ? QStringLiteral("zh") : QStringLiteral("en");
        buildOnSettings();
        // Each entry's caption fits beside the arrow at its end.
        for (KtPushButton *row : menu()->entries()) {
            QVERIFY2(!row->text().isEmpty(), qPrintable(row->objectName()));
            // Of the row's width, 34 pixels are not available for text. A caption that needs more
            // would run into the arrow.
            QVERIFY2(row->fontMetrics().horizontalAdvance(row->text()) <= row->width() - 10 - 24,
                     qPrintable(row->text()));
        }
        QCOMPARE(menu()->label->text(), inChinese ? QString::fromUtf8("设置") : QStringLiteral("Settings"));
        saveScreenGrab(*m_flow->window(), QStringLiteral("77-settings-%1").arg(suffix));
        // The picture before shows the top of the list, this one its end.
        menu()->scrollArea->verticalScrollBar()->setValue(menu()->scrollArea->verticalScrollBar()->maximum());
        saveScreenGrab(*m_flow->window(), QStringLiteral("77-settings-end-%1").arg(suffix));

        timeSetWgt *clock = menu()->timeWindow();
        clock->onTimer();
        // An empty result means that no text in the window is cut off.
        QCOMPARE(readertest::cutTexts(*clock), QString());
        saveScreenGrab(*clock, QStringLiteral("77-time-%1").arg(suffix));
        // Shown directly and not through its entry, as the way there is covered by the tests
        // above.
        clock->show();
        FlowFixture::tap(clock->label_date);
        QCOMPARE(readertest::cutTexts(*clock), QString());
        saveScreenGrab(*clock, QStringLiteral("77-time-date-%1").arg(suffix));
        FlowFixture::tap(clock->label_date); // already open: stays
        // Closes only the panel. The time label can be tapped afterwards because the date panel no
        // longer covers it.
        FlowFixture::tap(clock->pushButton_back);
        FlowFixture::tap(clock->label_time);
        saveScreenGrab(*clock, QStringLiteral("77-time-time-%1").arg(suffix));
        clock->close();

        soundWgt *sound = menu()->soundWindow();
        // Marks a choice for the picture, as the default level has no visible button. It also
        // sounds a beep, which the wait at the end of the round lets finish before the window is
        // built again.
        FlowFixture::tap(sound->pushButton3);
        QCOMPARE(readertest::cutTexts(*sound), QString());
        saveScreenGrab(*sound, QStringLiteral("77-sound-%1").arg(suffix));

        m_flow->showPage(PEMZO_INTERFACE_SCREEN_LIGHT);
        QCOMPARE(readertest::cutTexts(*brightness()), QString());
        saveScreenGrab(*m_flow->window(), QStringLiteral("77-brightness-%1").arg(suffix));
        QVERIFY(buzzer_wait_idle(kWaitMs));
    }
    // The language is a global, so it goes back to English for the tests that run later.
    g_Language = 1;
}

READER_TEST_MAIN(SettingsMenuTest)
#include "tst_settingsmenu.moc"
