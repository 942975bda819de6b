/*
 * Drives a real Settings window through its slots and buttons and reads the result back from its
 * page ids, page stack, button styles and signals. Dialogs are answered by hooks that record their
 * texts in the test object, so a test sets the next keypad answer first, presses the button, then
 * compares what was recorded. Access level, current user and screen size are globals that the
 * window depends on, so tests set them before building it, and init() and cleanup() put them back.
 * The database and test root are opened once and shared by the tests, so a change to a stored
 * account has to be undone by the test that makes it.
 */
#include "basesettings/settings.h"
#include "basesettings/systemsettings.h"
#include "basesettings/timewidget.h"
#include "basesettings/toolswidget.h"
#include "core/globals.h"
#include "core/settingskeys.h"
#include "core/textcodec.h"
#include "database/sqloperation.h"
#include "keyboards/frminput.h"
#include "widgets/ktpushbutton.h"
#include "widgets/kttoolbutton.h"
#include "widgets/messageboxdlg.h"

#include "screengrab.h"
#include "widgettest.h"

#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextCodec>
#include <QWindow>

#include <memory>
#include <optional>

// Qt Test stores column values as QVariant, so the type must be registered before
// factoryPrompt_data() can use it as a column.
Q_DECLARE_METATYPE(std::optional<QString>)

// The base settings container: which page shows for a page id at each access level, how the page buttons
// are lit, and the factory-mode prompt against the stored "admin" account and the configured factory code.
class SettingsContainerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void constructedOnToolsPageWithFactoryButtonHidden();
    void largeLayoutWindowHasTheScreensSize();
    void buildingAgainKeepsOnePageSet();
    void pageIdShowsItsPageAtAccessLevel_data();
    void pageIdShowsItsPageAtAccessLevel();
    void pageButtonOfShownPageDoesNothingButChangeRequestReshows();
    void timePageBackLeavesSystemButtonLit();
    void factoryPrompt_data();
    void factoryPrompt();
    void maintenanceUserGetsFactoryLevelWithoutPrompt();
    void missingAdminAccountDeniesAdministratorLevel();
    void factoryCodeIsASetting();
    void leavingFactoryModeDropsLevelAndTellsTopBar();
    void everyButtonStaysWithinReach_data();
    void everyButtonStaysWithinReach();
    void timePageShowsItsClockWholeAndButtonsToTouch_data();
    void timePageShowsItsClockWholeAndButtonsToTouch();

private:
    // A button counts as lit when its own style sheet holds this colour. Changing the highlight
    // colour in the container means changing it here, or the lit checks fail and the unlit ones
    // pass for nothing.
    static bool isLit(QToolButton *button) { return button->styleSheet().contains(QLatin1String("#0085F2")); }

    // Created before the database is opened and released after it is closed.
    std::unique_ptr<readertest::TestRoot> m_root;
    // Texts of the message boxes shown since init(), in order.
    QStringList m_messages;
    // Placeholders of the keypad prompts since init(); an empty list proves that no prompt came
    // up.
    QStringList m_prompts;
    // What the keypad hook returns to the next prompt. No value stands for a cancelled prompt,
    // while an empty string is an entered, empty code; the two have different outcomes in
    // factoryPrompt().
    std::optional<QString> m_answer;
};

// Runs once before the tests. When a check fails here, Qt Test runs none of the test functions, so
// no test works without an open database.
void SettingsContainerTest::initTestCase()
{
    // Fixes Qt's local 8-bit conversions to UTF-8, so results do not depend on the locale of the
    // machine running the tests.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    m_root = std::make_unique<readertest::TestRoot>();
    QSettings().clear();
    QVERIFY(SqlOperation::openDatabase());
    // Answers each message box with 1 and keeps its text for comparison. The lambda captures this
    // test object, which is why cleanupTestCase() takes the hook out again.
    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_messages << box.text();
        return 1;
    });
    // Reads m_answer at the time of the prompt, so a test can change the answer between two
    // presses on the same window.
    frmInput::setAnswerHook([this](const keyboards::KeyboardRequest &prompt) {
        m_prompts << prompt.placeholder;
        return m_answer;
    });
}

// Gives each test and each data row the same start: level 0, "admin" as the current user, nothing
// recorded and a keypad that cancels. Without it a level raised by one row would carry over to the
// next.
void SettingsContainerTest::init()
{
    g_DataEngine.g_accessLevel = 0;
    g_curUser = UserInfo{};
    QStringToLocal8Bit(QStringLiteral("admin"), g_curUser.Username);
    m_messages.clear();
    m_prompts.clear();
    m_answer.reset();
}

// Runs after a failed test too, so a large layout or a changed factory code does not reach the
// next test.
void SettingsContainerTest::cleanup()
{
    g_bLargeScreen = false;
    QSettings().remove(QLatin1String(settingskeys::kInitFactoryAccessCode));
}

// The hooks go first because they point to this object; the database is closed while its test root
// still exists.
void SettingsContainerTest::cleanupTestCase()
{
    MessageBoxDlg::setAnswerHook({});
    frmInput::setAnswerHook({});
    SqlOperation::closeDatabase();
    m_root.reset();
}

void SettingsContainerTest::constructedOnToolsPageWithFactoryButtonHidden()
{
    Settings settings;
    QCOMPARE(settings.curPage(), int(Settings::kPageTools));
    QCOMPARE(settings.prePage(), int(Settings::kPageSystem));
    QCOMPARE(settings.stack()->currentIndex(), 2);
    QCOMPARE(settings.stack()->count(), 6);
    // isHidden() tells whether the button itself was hidden. isVisible() would be false for every
    // button here, since the window is never shown.
    QVERIFY(settings.pageButton(Settings::kPageDebug)->isHidden());
    QVERIFY(isLit(settings.pageButton(Settings::kPageTools)));
    QVERIFY(!isLit(settings.pageButton(Settings::kPageSystem)));
    QVERIFY(settings.findChild<KtPushButton *>(QStringLiteral("pushButton_2")));
}

// Built for the large screen, the window has its size before it is shown: where nothing makes it full screen (an
// X display without a window manager) it still covers the screen, its bottom bar on the lower edge.
void SettingsContainerTest::largeLayoutWindowHasTheScreensSize()
{
    g_bLargeScreen = true;
    Settings settings;
    QCOMPARE(settings.geometry(), QRect(0, 0, 800, 600));
    // QRect counts the bottom edge as top + height - 1, so in the 600 pixel high window both sides
    // have to be 599.
    QCOMPARE(settings.pageButton(Settings::kPageSystem)->geometry().bottom(), settings.rect().bottom());
}

// Repeats the two build steps and checks that neither pages nor connections are doubled. A second
// ToolsWidget would show in the child count, a second connection in the signal counts.
void SettingsContainerTest::buildingAgainKeepsOnePageSet()
{
    // The customer settings build and connect the container's pages once more after its constructor.
    Settings settings;
    settings.add_Widget();
    settings.Connect_signals2slots();
    QCOMPARE(settings.findChildren<ToolsWidget *>().size(), 1);
    QCOMPARE(settings.stack()->count(), 6);
    QCOMPARE(settings.curPage(), int(Settings::kPageTools));
    auto *tools = settings.findChild<ToolsWidget *>();
    QSignalSpy cards(tools, &ToolsWidget::setQCValue);
    QSignalSpy results(tools, &ToolsWidget::SetLineEditValue);
    // Both signals are emitted on the container and have to come out of the tools page once each;
    // a connection made twice would give a count of 2.
    emit settings.onRecvQCData(2);
    emit settings.SetLineEditValue();
    QCOMPARE(cards.count(), 1);
    QCOMPARE(results.count(), 1);
}

// Page ids and stack positions are separate numberings: time is id 9 at index 3, tools is id 10 at
// index 2. The debug page needs level 2; below that the request ends on the tools page, so id 19
// at level 1 gives page 10, index 2.
void SettingsContainerTest::pageIdShowsItsPageAtAccessLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("pageId");
    QTest::addColumn<int>("shownPage");
    QTest::addColumn<int>("stackIndex");
    QTest::addColumn<QString>("pageName");
    QTest::newRow("system") << 0 << 7 << 7 << 0 << "SystemSettings";
    QTest::newRow("functions") << 0 << 8 << 8 << 1 << "FunctionWidget";
    QTest::newRow("time") << 0 << 9 << 9 << 3 << "TimeWidget";
    QTest::newRow("tools") << 1 << 10 << 10 << 2 << "ToolsWidget";
    QTest::newRow("about") << 0 << 11 << 11 << 4 << "About";
    QTest::newRow("debug at level 0 shows tools") << 0 << 19 << 10 << 2 << "ToolsWidget";
    QTest::newRow("debug at level 1 shows tools") << 1 << 19 << 10 << 2 << "ToolsWidget";
    QTest::newRow("debug at level 2") << 2 << 19 << 19 << 5 << "DebugerWidget";
}

void SettingsContainerTest::pageIdShowsItsPageAtAccessLevel()
{
    QFETCH(int, level);
    QFETCH(int, pageId);
    QFETCH(int, shownPage);
    QFETCH(int, stackIndex);
    QFETCH(QString, pageName);
    g_DataEngine.g_accessLevel = level;
    Settings settings;
    // Starts away from the tools page the window is built on, so a row that expects tools proves a
    // real change. The spies come after this step and count only the request under test.
    settings.onChangeWidgetIndex(Settings::kPageSystem);
    QSignalSpy functionsShown(&settings, &Settings::showFunctionWidget);
    QSignalSpy debugShown(&settings, &Settings::showDebugerWidget);

    settings.onChangeWidgetIndex(pageId);
    QCOMPARE(settings.curPage(), shownPage);
    QCOMPARE(settings.stack()->currentIndex(), stackIndex);
    QCOMPARE(settings.stack()->currentWidget()->objectName(), pageName);
    QVERIFY(isLit(settings.pageButton(shownPage)));
    // The two buttons have different limits: at level 1 the debug page button is still hidden, but
    // the button that leaves the mode is already shown.
    QCOMPARE(settings.pageButton(Settings::kPageDebug)->isHidden(), level < 2);
    // Only a raised level has a mode to leave.
    QCOMPARE(settings.findChild<KtPushButton *>(QStringLiteral("pushButton_2"))->isHidden(), level == 0);
    QCOMPARE(functionsShown.count(), shownPage == Settings::kPageFunctions ? 1 : 0);
    QCOMPARE(debugShown.count(), shownPage == Settings::kPageDebug ? 1 : 0);
    // Time and about are left out along with system itself, because the system button may stay lit
    // for them; timePageBackLeavesSystemButtonLit() expects that for the time page.
    if (shownPage != Settings::kPageSystem && shownPage != Settings::kPageTime && shownPage != Settings::kPageAbout)
        QVERIFY(!isLit(settings.pageButton(Settings::kPageSystem)));
}

// A click on the button of the shown page is ignored, while onChangeWidgetIndex() with the same id
// runs the whole change again. prePage() shows the difference: it stays at tools after the second
// click, then becomes functions, because the page being left is the functions page itself.
void SettingsContainerTest::pageButtonOfShownPageDoesNothingButChangeRequestReshows()
{
    Settings settings;
    auto *functionsButton = settings.findChild<KtToolButton *>(QStringLiteral("pushButton_functions"));
    QSignalSpy shown(&settings, &Settings::showFunctionWidget);
    functionsButton->click();
    QCOMPARE(shown.count(), 1);
    QCOMPARE(settings.prePage(), int(Settings::kPageTools));
    functionsButton->click();
    QCOMPARE(shown.count(), 1);
    QCOMPARE(settings.prePage(), int(Settings::kPageTools));
    settings.onChangeWidgetIndex(Settings::kPageFunctions);
    QCOMPARE(shown.count(), 2);
    QCOMPARE(settings.prePage(), int(Settings::kPageFunctions));
}

// Goes to the time page and back by the buttons a user presses, so the signals between the pages
// and the container are covered too. The time page is reached from the system page and keeps that
// page's button lit.
void SettingsContainerTest::timePageBackLeavesSystemButtonLit()
{
    Settings settings;
    settings.findChild<KtToolButton *>(QStringLiteral("pushButton_SystemSettings"))->click();
    settings.findChild<KtPushButton *>(QStringLiteral("pushButton_systemtime"))->click();
    QCOMPARE(settings.curPage(), int(Settings::kPageTime));
    QCOMPARE(settings.stack()->currentWidget(), static_cast<QWidget *>(settings.timePage()));
    QVERIFY(isLit(settings.pageButton(Settings::kPageSystem)));
    settings.timePage()->findChild<KtPushButton *>(QStringLiteral("pushButton_back"))->click();
    QCOMPARE(settings.curPage(), int(Settings::kPageSystem));
    QCOMPARE(settings.prePage(), int(Settings::kPageTime));
    QVERIFY(isLit(settings.pageButton(Settings::kPageSystem)));
    QVERIFY(!isLit(settings.pageButton(Settings::kPageTools)));
}

// In rows that end at level 0 the shownPage value is not compared, because factoryPrompt() then
// expects the window to stay on the system page. "cancelled" and "empty" differ only in the
// message: giving up is silent, an empty code is refused like a wrong one.
void SettingsContainerTest::factoryPrompt_data()
{
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("shownPage");
    QTest::addColumn<bool>("refused");
    QTest::newRow("cancelled") << std::optional<QString>() << 0 << 10 << false;
    QTest::newRow("admin password") << std::optional<QString>(QStringLiteral("50928164")) << 1 << 10 << false;
    QTest::newRow("factory code") << std::optional<QString>(QStringLiteral("914708")) << 2 << 19 << false;
    QTest::newRow("wrong code") << std::optional<QString>(QStringLiteral("914709")) << 0 << 10 << true;
    QTest::newRow("empty") << std::optional<QString>(QString()) << 0 << 10 << true;
}

void SettingsContainerTest::factoryPrompt()
{
    QFETCH(std::optional<QString>, answer);
    QFETCH(int, level);
    QFETCH(int, shownPage);
    QFETCH(bool, refused);
    Settings settings;
    settings.onChangeWidgetIndex(Settings::kPageSystem);
    QSignalSpy temperature(&settings, &Settings::showTemperature);
    m_answer = answer;

    // click() also works on a button whose window was never shown, so no event loop or exposed
    // window is needed.
    settings.findChild<KtToolButton *>(QStringLiteral("pushButton_debugMode"))->click();
    QCOMPARE(m_prompts, QStringList{QStringLiteral("请输入管理员密码")});
    QCOMPARE(g_DataEngine.g_accessLevel.load(), level);
    QCOMPARE(m_messages, refused ? QStringList{QStringLiteral("密码输入错误,请重新输入!")} : QStringList());
    // Either raised level announces itself once through showTemperature; a cancelled or refused
    // prompt sends nothing.
    QCOMPARE(temperature.count(), level > 0 ? 1 : 0);
    QCOMPARE(settings.curPage(), level > 0 ? shownPage : int(Settings::kPageSystem));
    QCOMPARE(settings.pageButton(Settings::kPageDebug)->isHidden(), level < 2);
}

// The user name alone decides here. m_answer is left without a value, so if a prompt did come up
// it would count as cancelled and the level would stay 0.
void SettingsContainerTest::maintenanceUserGetsFactoryLevelWithoutPrompt()
{
    QStringToLocal8Bit(QString::fromLatin1(Settings::kMaintenanceUser), g_curUser.Username);
    Settings settings;
    settings.on_pushButton_debugMode_clicked();
    QVERIFY(m_prompts.isEmpty());
    QCOMPARE(g_DataEngine.g_accessLevel.load(), 2);
    QCOMPARE(settings.curPage(), int(Settings::kPageDebug));
    // At level 2 the button opens the page again without a prompt.
    settings.onChangeWidgetIndex(Settings::kPageSystem);
    settings.on_pushButton_debugMode_clicked();
    QVERIFY(m_prompts.isEmpty());
    QCOMPARE(settings.curPage(), int(Settings::kPageDebug));
}

void SettingsContainerTest::missingAdminAccountDeniesAdministratorLevel()
{
    // The account is renamed rather than deleted, so its row and password can be brought back at
    // the end of the test.
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("update user set Username = 'gone' where Username = 'admin'")));
    Settings settings;
    // The same answer gives level 1 in factoryPrompt(), so the refusal here comes from the missing
    // account and not from a wrong password.
    m_answer = QStringLiteral("50928164");
    settings.on_pushButton_debugMode_clicked();
    QCOMPARE(g_DataEngine.g_accessLevel.load(), 0);
    QCOMPARE(m_messages, QStringList{QStringLiteral("密码输入错误,请重新输入!")});
    // The factory code still works without the account.
    m_answer = QStringLiteral("914708");
    settings.on_pushButton_debugMode_clicked();
    QCOMPARE(g_DataEngine.g_accessLevel.load(), 2);
    // The database stays open for the whole class; without this step later tests would run without
    // the account.
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("update user set Username = 'admin' where Username = 'gone'")));
}

// A stored code replaces the default one instead of adding to it: the code that opens level 2 in
// factoryPrompt() is refused here, and only the stored one is accepted. cleanup() removes the
// setting again.
void SettingsContainerTest::factoryCodeIsASetting()
{
    QSettings().setValue(QLatin1String(settingskeys::kInitFactoryAccessCode), QStringLiteral("271828"));
    QCOMPARE(Settings::factoryAccessCode(), QStringLiteral("271828"));
    Settings settings;
    m_answer = QStringLiteral("914708");
    settings.on_pushButton_debugMode_clicked();
    QCOMPARE(g_DataEngine.g_accessLevel.load(), 0);
    m_answer = QStringLiteral("271828");
    settings.on_pushButton_debugMode_clicked();
    QCOMPARE(g_DataEngine.g_accessLevel.load(), 2);
}

void SettingsContainerTest::leavingFactoryModeDropsLevelAndTellsTopBar()
{
    g_DataEngine.g_accessLevel = 2;
    // Set to 1 so that the signal's argument can be told from a plain false: leaving the mode has
    // to pass on the temperature control state as true.
    g_DataEngine.data_tempCtrl = 1;
    Settings settings;
    settings.show();
    QSignalSpy temperature(&settings, &Settings::showTemperature);
    settings.findChild<KtPushButton *>(QStringLiteral("pushButton_2"))->click();
    QCOMPARE(g_DataEngine.g_accessLevel.load(), 0);
    QCOMPARE(temperature.count(), 1);
    QCOMPARE(temperature.at(0).at(0).toBool(), true);
    QVERIFY(!settings.isVisible());
    // Reopened as the settings screen does: the factory page falls back to the tools page.
    settings.showWidget();
    QVERIFY(settings.pageButton(Settings::kPageDebug)->isHidden());
    // init() does not reset this value, so the test does it itself.
    g_DataEngine.data_tempCtrl = 0;
}

void SettingsContainerTest::everyButtonStaysWithinReach_data()
{
    QTest::addColumn<bool>("large");
    // The window's size where it is not shown full screen; empty: shown full screen.
    QTest::addColumn<QSize>("shownAt");
    QTest::newRow("800x480") << false << QSize(800, 480);
    QTest::newRow("800x600, shown full screen") << true << QSize();
    // The large screen's layout shown as the window is built, where nothing makes it full screen.
    QTest::newRow("800x600, shown as built") << true << QSize(800, 600);
    // Shorter than the layout (a window system that shows it so): the pages give way, not the buttons.
    QTest::newRow("800x600 layout in a window of 800x480") << true << QSize(800, 480);
}

// Shows the window at each size and checks the six buttons along its edge by position, not just by
// visibility, since a visible button can still lie under the page stack.
void SettingsContainerTest::everyButtonStaysWithinReach()
{
    QFETCH(bool, large);
    QFETCH(QSize, shownAt);
    g_bLargeScreen = large;
    g_DataEngine.g_accessLevel = 2; // every page button shown
    Settings settings;
    settings.showWidget();
    // QSize() has no valid width or height, so isEmpty() marks the full screen row.
    if (shownAt.isEmpty()) {
        settings.showFullScreen();
    } else {
        settings.resize(shownAt);
        settings.show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(&settings));
    // resize() does not go below a window's minimum size, so this also fails when the layout
    // cannot shrink to the size asked for. The full screen row relies on a test screen of 800x600.
    QCOMPARE(settings.size(), shownAt.isEmpty() ? QSize(800, 600) : shownAt);
    saveScreenGrab(settings, QStringLiteral("settings-container-%1%2")
                                 .arg(settings.height())
                                 .arg(large ? QStringLiteral("-large") : QString()));

    // Each button lies whole on top: a finger anywhere on it reaches it, not the page stack.
    const QStringList names{"pushButton_SystemSettings", "pushButton_functions", "pushButton_tools",
                            "pushButton_debugMode",      "pushButton_2",         "pushButton"};
    for (const QString &name : names) {
        auto *button = settings.findChild<QAbstractButton *>(name);
        QVERIFY2(button && button->isVisible(), qPrintable(name));
        const QRect place = button->geometry();
        QVERIFY2(settings.rect().contains(place), qPrintable(name));
        // Tests the centre and two opposite corners, 4 pixels inside the edge. For a 100x48 button
        // at 0,0 the last point is 95,43, because bottomRight() is 99,47.
        for (const QPoint &at : {place.center(), place.topLeft() + QPoint(4, 4), place.bottomRight() - QPoint(4, 4)}) {
            QWidget *under = settings.childAt(at);
            // childAt() returns the topmost visible child at the point, which may be a widget
            // inside the button, so both cases count as a hit.
            QVERIFY2(under == button || button->isAncestorOf(under), qPrintable(name));
        }
    }
    // And "close" takes the user out.
    auto *close = settings.findChild<KtPushButton *>(QStringLiteral("pushButton"));
    // The click goes to the window and not to the button, so Qt finds the receiver by position as
    // it does for a real press; a widget lying over the button would take it.
    QTest::mouseClick(settings.windowHandle(), Qt::LeftButton, {}, close->geometry().center());
    QVERIFY(!settings.isVisible());
}

void SettingsContainerTest::timePageShowsItsClockWholeAndButtonsToTouch_data()
{
    QTest::addColumn<bool>("large");
    QTest::newRow("800x480") << false;
    QTest::newRow("800x600, shown full screen") << true;
}

void SettingsContainerTest::timePageShowsItsClockWholeAndButtonsToTouch()
{
    QFETCH(bool, large);
    g_bLargeScreen = large;
    // At a raised level the button that leaves the mode is shown as well, so the page is checked
    // with both exit buttons in place.
    g_DataEngine.g_accessLevel = 2;
    Settings settings;
    settings.showWidget();
    if (large) {
        settings.showFullScreen();
    } else {
        // The main window's base stack shows the container narrower and lower than the screen.
        settings.resize(698, 449);
        settings.show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(&settings));
    settings.findChild<KtToolButton *>(QStringLiteral("pushButton_SystemSettings"))->click();
    settings.findChild<KtPushButton *>(QStringLiteral("pushButton_systemtime"))->click();
    TimeWidget *time = settings.timePage();
    QVERIFY(time->isVisible());
    // The widest the clock's text gets, as the page's own timer would show it.
    time->changeString(QStringLiteral("2026-12-28 23:58:28"));
    saveScreenGrab(settings, QStringLiteral("time-page-%1").arg(large ? 600 : 480));

    auto *clock = time->findChild<QLabel *>(QStringLiteral("lab_nowtime_3"));
    // Compares the drawn width of the text with the room inside the label; on failure the font
    // size is printed. The size check after it keeps the text from being made to fit by shrinking
    // it below 24 points.
    QVERIFY2(clock->fontMetrics().horizontalAdvance(clock->text()) <= clock->contentsRect().width(),
             qPrintable(QString::number(clock->font().pointSize())));
    QVERIFY(clock->font().pointSize() >= 24);
    const QRect shown = settings.rect();
    // The label sits deeper in the widget tree, so its geometry() is relative to its parent.
    // mapTo() brings it into the container's coordinates, which rect() and childAt() use.
    QVERIFY(shown.contains(QRect(clock->mapTo(&settings, QPoint()), clock->size())));
    // The six fields lie whole on top, clear of the container's exit buttons.
    for (const char *name : {"line_year_3", "line_month_3", "line_day_3", "line_hour_3", "line_min_3", "line_sec_3"}) {
        auto *field = time->findChild<QWidget *>(QLatin1String(name));
        const QRect place(field->mapTo(&settings, QPoint()), field->size());
        QVERIFY2(shown.contains(place), name);
        for (const QPoint &at : {place.topLeft() + QPoint(2, 2), place.bottomRight() - QPoint(2, 2)}) {
            QWidget *under = settings.childAt(at);
            QVERIFY2(under == field || field->isAncestorOf(under), name);
        }
    }
    // Save and Back are buttons a finger can hit, whole and on top.
    for (const char *name : {"pushButton_save", "pushButton_back"}) {
        auto *button = time->findChild<KtPushButton *>(QLatin1String(name));
        // At least 100x48 pixels; the failure text gives the button's name and its actual size.
        QVERIFY2(
            button->height() >= 48 && button->width() >= 100,
            qPrintable(QStringLiteral("%1 %2x%3").arg(QLatin1String(name)).arg(button->width()).arg(button->height())));
        const QRect place(button->mapTo(&settings, QPoint()), button->size());
        QVERIFY2(shown.contains(place), name);
        QWidget *under = settings.childAt(place.center());
        QVERIFY2(under == button || button->isAncestorOf(under), name);
    }
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here after it.
READER_TEST_MAIN(SettingsContainerTest)
#include "tst_settingscontainer.moc"
