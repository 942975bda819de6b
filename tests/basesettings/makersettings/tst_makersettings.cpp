#include "textsfit.h"

#include "basesettings/aboutdialog.h"
#include "basesettings/settings.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/settingswgt.h"
#include "widgets/ktlabel.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

using readertest::FlowFixture;
using readertest::LanguageUnderTest;

namespace {

constexpr int kWaitMs = 20000;
// The large screen's layout and the height its pages' area has in it.
constexpr QSize kLargeLayout(800, 600);
constexpr int kLargeStackHeight = 487;

// The large screen's rows need a screen of its size: asked for the X platform, the test starts an X server of its own
// (of the size CTest names, or 800 x 600, which holds both layouts) rather than use the display it was started on.
[[maybe_unused]] const bool kOwnDisplay = [] {
    if (qgetenv("QT_QPA_PLATFORM") == "xcb")
        qputenv(readertest::kTestDisplayVariable, "xvfb");
    return true;
}();

// What stands in the way of a finger on `target` in the top-level `window`: the target must lie whole on the
// window and on the screen the window is on, and be what its middle and its corners touch.
QString outOfReach(const QWidget &window, const QWidget &target)
{
    if (!target.isVisibleTo(&window))
        return QStringLiteral("hidden");
    const QRect place(target.mapTo(&window, QPoint()), target.size());
    const QRect screen = window.windowHandle()->screen()->geometry();
    if (!window.rect().contains(place) || !screen.contains(place.translated(window.geometry().topLeft())))
        return QStringLiteral("at %1,%2 %3x%4 beyond the window %5x%6 at %7,%8")
            .arg(place.x())
            .arg(place.y())
            .arg(place.width())
            .arg(place.height())
            .arg(window.width())
            .arg(window.height())
            .arg(window.x())
            .arg(window.y());
    for (const QPoint &at : {place.center(), place.topLeft() + QPoint(3, 3), place.bottomRight() - QPoint(3, 3)}) {
        const QWidget *under = window.childAt(at);
        if (under != &target && !target.isAncestorOf(under))
            return QStringLiteral("covered at %1,%2 by %3")
                .arg(at.x())
                .arg(at.y())
                .arg(under ? under->objectName() : QStringLiteral("nothing"));
    }
    return QString();
}

// A finger's tap on `target` where the window shows it: the window system's press and release at that place,
// which reach whatever lies on top there.
bool tapInWindow(QWidget &window, const QWidget &target)
{
    const QString blocked = outOfReach(window, target);
    if (!blocked.isEmpty()) {
        qWarning().noquote() << target.objectName() << blocked;
        return false;
    }
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, target.mapTo(&window, target.rect().center()));
    return true;
}

} // namespace

// The maker's settings as a user reaches them: the settings menu's title held, a maker's code typed, then each page
// opened by a tap on its button where the window shows it: System and its time page, Functions, Tools and its About,
// and the factory page at the factory level. On the 800 x 480 layout and the large screen's, left to right and right to
// left; the X display's entry (_xcb) shows the window without a window manager, at the size the window gives itself.
// With READER_GRAB_DIR set each page is saved.
class MakerSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_flow = std::make_unique<FlowFixture>(); }
    void cleanup()
    {
        g_bLargeScreen = false;
        g_DataEngine.g_accessLevel = 0;
    }
    void cleanupTestCase() { m_flow.reset(); }

    void everyPageByItsButton_data();
    void everyPageByItsButton();

private:
    std::unique_ptr<FlowFixture> m_flow;
};

void MakerSettingsTest::everyPageByItsButton_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("largeScreen");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("level");
    // Left to right with the longest captions and right to left; the administrator's two codes in English.
    const QStringList shown{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("ru"), QStringLiteral("ar")};
    // On a screen of one size (an X server CTest starts per size), only that size's rows.
    const QSize screen = readertest::testScreenSize();
    for (const bool large : {false, true}) {
        if (screen.isValid() && screen.height() != (large ? 600 : 480))
            continue;
        const QString size = large ? QStringLiteral("-600") : QString();
        for (int language = kFirstTranslatedLanguage; language <= kLastTranslatedLanguage; ++language) {
            const QString code = readertest::languageCode(language);
            if (!shown.contains(code))
                continue;
            QTest::newRow(qPrintable(code + size + QStringLiteral(", factory code")))
                << language << large << QStringLiteral("914708") << 2;
            if (language != kLanguageEnglish)
                continue;
            QTest::newRow(qPrintable(code + size + QStringLiteral(", administrator code")))
                << language << large << QStringLiteral("870293") << 1;
            QTest::newRow(qPrintable(code + size + QStringLiteral(", settings code")))
                << language << large << QStringLiteral("RV580917") << 1;
        }
    }
}

void MakerSettingsTest::everyPageByItsButton()
{
    QFETCH(int, language);
    QFETCH(bool, largeScreen);
    QFETCH(QString, code);
    QFETCH(int, level);
    LanguageUnderTest under(*m_flow, language);
    QVERIFY(under.installed());
    g_bLargeScreen = largeScreen;
    const QString grab =
        QStringLiteral("%1-maker-level%2%3-").arg(under.code()).arg(level).arg(readertest::screenSuffix());
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_SETTINGS);
    auto *menu = m_flow->screen<settingsWgt>(PEMZO_INTERFACE_SETTINGS);
    QVERIFY(menu);
    // The window has its layout's size before it shows: where nothing makes it full screen (an X display without a
    // window manager) it is shown at that size, and the large layout's pages and bottom bar need all of 800 x 600.
    const Settings *built = menu->baseSettings();
    QVERIFY(!built->isVisible());
    QCOMPARE(built->size(), largeScreen ? kLargeLayout : QSize(800, 480));

    // The title held until it counts as a long press, and the code typed on the prompt.
    m_flow->keyboardAnswers = {code};
    QSignalSpy pressed(menu->label, &KtLabel::longPress);
    QTest::mousePress(menu->label, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(pressed.count(), 1, kWaitMs);
    QTest::mouseRelease(menu->label, Qt::LeftButton);
    QCOMPARE(g_DataEngine.g_accessLevel.load(), level);
    Settings *maker = menu->baseSettings();
    QVERIFY(maker->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(maker));
    QCOMPARE(maker->curPage(), int(Settings::kPageTools));
    // Shown, the large layout's pages keep their whole area above the exit buttons and the bar.
    if (largeScreen)
        QCOMPARE(maker->stack()->height(), kLargeStackHeight);

    const auto button = [maker](const char *name) { return maker->findChild<QAbstractButton *>(QLatin1String(name)); };
    const auto tap = [maker](const QWidget *target) { return tapInWindow(*maker, *target); };
    struct Step
    {
        const char *button;
        int page;
        const char *grab;
    };
    std::vector<Step> steps = {
        {"pushButton_SystemSettings", Settings::kPageSystem, "system"},
        {"pushButton_systemtime", Settings::kPageTime, "time"},
        {"pushButton_back", Settings::kPageSystem, nullptr},
        {"pushButton_functions", Settings::kPageFunctions, "functions"},
        {"pushButton_tools", Settings::kPageTools, "tools"},
    };
    if (level == 2)
        steps.push_back({"pushButton_debugMode", Settings::kPageDebug, "factory"});
    for (const Step &step : steps) {
        // A page's own buttons (the time page's Back) are found on the page shown.
        QWidget *shown = maker->stack()->currentWidget();
        auto *target = shown->findChild<QAbstractButton *>(QLatin1String(step.button));
        if (!target)
            target = button(step.button);
        QVERIFY2(target && tap(target), step.button);
        QCOMPARE(maker->curPage(), step.page);
        QVERIFY2(maker->page(step.page)->isVisible(), step.button);
        if (step.grab)
            saveScreenGrab(*maker, grab + QLatin1String(step.grab));
    }
    // Not the maker's level: no factory page to go to.
    if (level < 2)
        QVERIFY(button("pushButton_debugMode")->isHidden());

    // The Tools page's About opens the instrument's particulars over the window, and its button closes them.
    QVERIFY(tap(button("pushButton_tools")));
    QString about = QStringLiteral("not shown");
    QTimer::singleShot(0, maker, [&] {
        auto *dialog = qobject_cast<AboutDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        saveDialogOverWindowGrab(*maker, *dialog, maker->height(), grab + QStringLiteral("about"));
        auto *ok = dialog->findChild<QAbstractButton *>(QStringLiteral("pushButton_back"));
        about = ok ? outOfReach(*dialog, *ok) : QStringLiteral("no button");
        if (about.isEmpty())
            tapInWindow(*dialog, *ok);
        else
            dialog->reject();
    });
    QVERIFY(tap(button("pushButton_about_2")));
    QCOMPARE(about, QString());
    QVERIFY(!QApplication::activeModalWidget());

    // The leave button and close take the user out, both where a finger reaches them.
    QCOMPARE(outOfReach(*maker, *button("pushButton_2")), QString());
    QVERIFY(tap(button("pushButton")));
    QVERIFY(!maker->isVisible());
}

READER_TEST_MAIN(MakerSettingsTest)
#include "tst_makersettings.moc"
