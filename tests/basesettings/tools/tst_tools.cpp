/*
 * Clicks the buttons of a ToolsWidget in code and judges the outcome by its traces: files below a
 * per-test root, rows in the user table, recorded message box texts, captured log lines and the
 * exit code of the event loop. One answer hook serves the whole run; it stores the text of a box
 * in m_messages and replies with m_answer. init() gives a test a new root, an open database and
 * reset globals, so a test sets up only what differs, and cleanup() takes this down in reverse
 * order.
 */
#include "basesettings/settings.h"
#include "basesettings/toolswidget.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "database/sqloperation.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include "logcapture.h"
#include "queryrows.h"
#include "widgettest.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <memory>

// The Tools page: which buttons a user sees, the log export to the USB stick, the confirmed factory reset
// and the clicks that wait for screens built elsewhere.
class ToolsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void visibleButtonsFollowUserConfigAtEveryLevel_data();
    void visibleButtonsFollowUserConfigAtEveryLevel();
    void exportButtonIsReEvaluatedWhenContainerShowsPage();
    void logExportCopiesBothFilesWithOneStamp();
    void logExportWithOnlyLogCopiesOneFile();
    void logExportWithoutFilesShowsNothing();
    void logExportWithoutStickCopiesNothing();
    void factoryResetCancelChangesNothing();
    void factoryResetOkResetsDatabaseAndRestarts();
    void clickWithoutHookOnlyLogs();
    void clickWithHookRunsIt();

private:
    // A failed check in here leaves only this helper by default: the test is marked as failed, but
    // its remaining lines still run.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // Creates the mount directory that stands for an inserted stick. A test that skips this call
    // runs without one.
    QString makeStick() const
    {
        const QString stick = m_root->file(QStringLiteral("/run/media/STICK"));
        QDir().mkpath(stick);
        return stick;
    }
    // The sort by name fixes the indexes used by the tests: "log(" comes before "logbak(" because
    // '(' sorts before 'b'.
    static QStringList stickFiles(const QString &stick) { return QDir(stick).entryList(QDir::Files, QDir::Name); }
    static void addAccount(const QString &name)
    {
        QVERIFY(SqlOperation::sqlQueryExec(
            QStringLiteral("insert into user(Username, Password, Privilege, UserConfig, rempw, autologin, "
                           "LoginTime) values(?, 'pw', 3, 0, 0, 0, 0)"),
            {name}));
    }

    std::unique_ptr<readertest::TestRoot> m_root;
    QStringList m_messages;
    // What the hook returns for a message box: 1 confirms, 0 cancels. init() puts it back to 1.
    int m_answer = 1;
};

void ToolsTest::initTestCase()
{
    setShowMessageBoxFunction(&showMessageBox);
    // The hook captures this object, so cleanupTestCase() has to remove it before the object goes
    // away.
    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_messages << box.text();
        return m_answer;
    });
}

void ToolsTest::init()
{
    // The root exists before the database is opened, and cleanup() closes the database before
    // dropping the root, so the database is never open without one.
    m_root = std::make_unique<readertest::TestRoot>();
    QSettings().clear();
    QVERIFY(SqlOperation::openDatabase());
    // These globals outlive a test; without the reset, the level or export bit of one test would
    // decide what the next one sees.
    g_curUser = UserInfo{};
    g_DataEngine.g_accessLevel = 0;
    m_messages.clear();
    m_answer = 1;
}

void ToolsTest::cleanup()
{
    // Hooks are static and may hold references to a test's local variables, as in
    // clickWithHookRunsIt(). They are emptied here because cleanup() also runs after a test that
    // stopped at a failed check.
    for (int hook = 0; hook < ToolsWidget::kHookCount; ++hook)
        ToolsWidget::setHook(static_cast<ToolsWidget::Hook>(hook), {});
    SqlOperation::closeDatabase();
    m_root.reset();
}

void ToolsTest::cleanupTestCase()
{
    MessageBoxDlg::setAnswerHook({});
    setShowMessageBoxFunction(nullptr);
}

// Only bit 7 (0x80) may matter. 0x7F sets all the bits below it and 0x100 just the one above, and
// both leave the button hidden; 0x1FF sets bits 0 to 8 and shows it. Each level appears with and
// without the bit.
void ToolsTest::visibleButtonsFollowUserConfigAtEveryLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<uint32_t>("userConfig");
    QTest::addColumn<bool>("exportShown");

    QTest::newRow("normal user, no export bit") << 0 << 0u << false;
    QTest::newRow("normal user, export bit") << 0 << 0x80u << true;
    QTest::newRow("administrator, no export bit") << 1 << 0x7Fu << false;
    QTest::newRow("administrator, export bit among others") << 1 << 0x1FFu << true;
    QTest::newRow("factory, no export bit") << 2 << 0x100u << false;
    QTest::newRow("factory, export bit") << 2 << 0x80u << true;
}

void ToolsTest::visibleButtonsFollowUserConfigAtEveryLevel()
{
    QFETCH(int, level);
    QFETCH(uint32_t, userConfig);
    QFETCH(bool, exportShown);
    g_DataEngine.g_accessLevel = level;
    g_curUser.UserConfig = userConfig;

    ToolsWidget page;
    QStringList shown;
    // These six are expected in every row, whatever the level; the export bit adds a seventh.
    QStringList expected = {QStringLiteral("CTPosSet"),  QStringLiteral("ProgramUpdate"),
                            QStringLiteral("about_2"),   QStringLiteral("changeBoard"),
                            QStringLiteral("exportLog"), QStringLiteral("temperatureCtrl")};
    if (exportShown)
        expected << QStringLiteral("Export");
    const auto buttons = page.findChildren<KtPushButton *>();
    // Counts hidden buttons too, so a button added to the page fails here until the expected lists
    // have been reconsidered.
    QCOMPARE(buttons.size(), 17);
    for (KtPushButton *button : buttons) {
        // The page itself is never shown, so isVisible() would be false for every button;
        // isVisibleTo() tells whether the button would appear along with the page. A button placed
        // below the page's bottom edge does not count as shown.
        if (button->isVisibleTo(&page) && button->geometry().top() < page.height())
            shown << button->objectName().remove(QStringLiteral("pushButton_")).remove(QStringLiteral("_PushButton"));
    }
    // Sorting both lists makes the order in which findChildren() returns the buttons irrelevant.
    shown.sort();
    expected.sort();
    QCOMPARE(shown, expected);
}

void ToolsTest::exportButtonIsReEvaluatedWhenContainerShowsPage()
{
    g_DataEngine.g_accessLevel = 1;
    Settings settings;
    auto *page = qobject_cast<ToolsWidget *>(settings.page(Settings::kPageTools));
    QVERIFY(page);
    KtPushButton *exportButton = page->button(QStringLiteral("Export_PushButton"));
    QVERIFY(!exportButton->isVisibleTo(page));

    g_curUser.UserConfig = 0x80;
    // Goes to another page first, so that the next click really brings the Tools page back. The
    // button pointer stays the same, which shows that the existing page is updated and not
    // rebuilt.
    settings.on_pushButton_SystemSettings_clicked();
    settings.on_pushButton_tools_clicked();
    QVERIFY(exportButton->isVisibleTo(page));

    g_curUser.UserConfig = 0;
    settings.on_pushButton_SystemSettings_clicked();
    settings.on_pushButton_tools_clicked();
    QVERIFY(!exportButton->isVisibleTo(page));
}

void ToolsTest::logExportCopiesBothFilesWithOneStamp()
{
    const QString stick = makeStick();
    writeFile(m_root->file(QStringLiteral("log.txt")), "current log\n");
    writeFile(m_root->file(QStringLiteral("logbak.txt")), "older log\n");
    ToolsWidget page;
    page.button(QStringLiteral("pushButton_exportLog"))->click();

    const QStringList files = stickFiles(stick);
    QCOMPARE(files.size(), 2);
    QVERIFY(files[0].startsWith(QLatin1String("log(")));
    QVERIFY(files[1].startsWith(QLatin1String("logbak(")));
    // Skips the 4 characters of "log(" and takes the 14 digits of yyyyMMddhhmmss (4 + 5 * 2).
    const QString stamp = files[0].mid(4, 14);
    QVERIFY(QDateTime::fromString(stamp, QStringLiteral("yyyyMMddhhmmss")).isValid());
    QCOMPARE(files[0], QStringLiteral("log(%1).txt").arg(stamp));
    // The second name must carry the stamp taken from the first, so the export has to read the
    // clock once for both files, or a change of second in between would part them.
    QCOMPARE(files[1], QStringLiteral("logbak(%1).txt").arg(stamp));
    QFile current(stick + QLatin1Char('/') + files[0]);
    QVERIFY(current.open(QIODevice::ReadOnly));
    QCOMPARE(current.readAll(), QByteArray("current log\n"));
    QFile older(stick + QLatin1Char('/') + files[1]);
    QVERIFY(older.open(QIODevice::ReadOnly));
    QCOMPARE(older.readAll(), QByteArray("older log\n"));
    QCOMPARE(m_messages, QStringList{QStringLiteral("拷贝完成!")});
}

void ToolsTest::logExportWithOnlyLogCopiesOneFile()
{
    const QString stick = makeStick();
    writeFile(m_root->file(QStringLiteral("log.txt")), "only\n");
    ToolsWidget page;
    page.button(QStringLiteral("pushButton_exportLog"))->click();

    const QStringList files = stickFiles(stick);
    QCOMPARE(files.size(), 1);
    QVERIFY(files[0].startsWith(QLatin1String("log(")));
    QCOMPARE(m_messages, QStringList{QStringLiteral("拷贝完成!")});
}

// With a stick present but neither log file, the click ends without even the completion message.
void ToolsTest::logExportWithoutFilesShowsNothing()
{
    const QString stick = makeStick();
    ToolsWidget page;
    page.button(QStringLiteral("pushButton_exportLog"))->click();
    QVERIFY(stickFiles(stick).isEmpty());
    QVERIFY(m_messages.isEmpty());
}

void ToolsTest::logExportWithoutStickCopiesNothing()
{
    writeFile(m_root->file(QStringLiteral("log.txt")), "kept\n");
    ToolsWidget page;
    page.button(QStringLiteral("pushButton_exportLog"))->click();
    QCOMPARE(m_messages, QStringList{QStringLiteral("U disk not found!")});
    // Either outcome is accepted, no media directory or an empty one; what must not appear is a
    // target made up by the export.
    QVERIFY(
        !QDir(m_root->file(QStringLiteral("/run/media"))).exists() ||
        QDir(m_root->file(QStringLiteral("/run/media"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

void ToolsTest::factoryResetCancelChangesNothing()
{
    addAccount(QStringLiteral("nurse"));
    g_DataEngine.g_accessLevel = 2;
    m_answer = 0;
    ToolsWidget page;
    page.button(QStringLiteral("pushButton_factoryReset"))->click();
    QCOMPARE(m_messages, QStringList{QStringLiteral("确定恢复出厂吗?")});
    // The level and the account are the two things the confirmed reset changes, so both are
    // checked to be untouched.
    QCOMPARE(g_DataEngine.g_accessLevel.load(), 2);
    QCOMPARE(readertest::queryRows(QStringLiteral("select count(*) from user where Username='nurse'")),
             QStringList{QStringLiteral("1")});
}

void ToolsTest::factoryResetOkResetsDatabaseAndRestarts()
{
    addAccount(QStringLiteral("nurse"));
    g_DataEngine.g_accessLevel = 2;
    ToolsWidget page;
    // Exiting has an effect only while an event loop runs, so the click is queued and happens once
    // exec() has started. Clicked directly, the reset would ask for its exit too early and exec()
    // would go on until the guard fires.
    QTimer::singleShot(0, &page, [&page] { page.button(QStringLiteral("pushButton_factoryReset"))->click(); });
    QTimer guard;
    guard.setSingleShot(true);
    // If the reset never ends the loop, this does so after 5 seconds with -1, and the comparison
    // with 777 fails instead of the test hanging.
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(5000);
    const int code = QCoreApplication::exec();
    guard.stop();
    QCOMPARE(code, 777);
    QCOMPARE(m_messages, QStringList{QStringLiteral("确定恢复出厂吗?")});
    QCOMPARE(g_DataEngine.g_accessLevel.load(), 0);
    // Also shows that the database still answers queries after the reset.
    QCOMPARE(readertest::queryRows(QStringLiteral("select count(*) from user where Username='nurse'")),
             QStringList{QStringLiteral("0")});
}

void ToolsTest::clickWithoutHookOnlyLogs()
{
    ToolsWidget page;
    // Capturing starts after the page is built, so the expected lines can come only from the
    // clicks.
    readertest::LogCapture log;
    page.button(QStringLiteral("pushButton_CTPosSet"))->click();
    page.button(QStringLiteral("pushButton_changeBoard"))->click();
    QVERIFY(log.text().contains(QLatin1String("the C/T position screen is not available")));
    QVERIFY(log.text().contains(QLatin1String("the board replacement screen is not available")));
    QVERIFY(m_messages.isEmpty());
}

void ToolsTest::clickWithHookRunsIt()
{
    QStringList opened;
    // The lambdas refer to the local list, so they must not run after this test; cleanup() removes
    // them.
    ToolsWidget::setHook(ToolsWidget::Hook::ProgramUpdate, [&opened] { opened << QStringLiteral("update"); });
    ToolsWidget::setHook(ToolsWidget::Hook::TemperatureCtrl, [&opened] { opened << QStringLiteral("temperature"); });
    ToolsWidget::setHook(ToolsWidget::Hook::RecordExport, [&opened] { opened << QStringLiteral("export"); });
    const QString stick = makeStick();
    g_curUser.UserConfig = 0x80;
    ToolsWidget page;
    QString exportedTo;
    connect(&page, &ToolsWidget::exportrecord, [&exportedTo](const RecordFilter &filter, const QString &directory) {
        // A failure here leaves only the lambda, so exportedTo stays empty and the last comparison
        // fails as well.
        QVERIFY(filter.isEmpty());
        exportedTo = directory;
    });
    page.button(QStringLiteral("ProgramUpdate_PushButton"))->click();
    page.button(QStringLiteral("pushButton_temperatureCtrl"))->click();
    page.button(QStringLiteral("Export_PushButton"))->click();
    // One entry per click, in click order: no hook ran twice or in place of another.
    QCOMPARE(opened, (QStringList{QStringLiteral("update"), QStringLiteral("temperature"), QStringLiteral("export")}));
    QCOMPARE(exportedTo, stick);
}

READER_TEST_MAIN(ToolsTest)
#include "tst_tools.moc"
