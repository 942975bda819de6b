/*
 * Drives the engineering menu the way a user would and checks what each button leaves behind. The
 * test case first installs a message box hook, the export and import workers and the menu's page
 * factory, which stay for the whole run. Each test then starts from a new root, cleared settings
 * and an open database. It builds a settings container at a chosen level, takes the menu from it
 * and clicks buttons by object name. Results are read from the collected box texts, signal spies,
 * files on a stick folder under the root, or the commands a simulated board received.
 */
#include "../../exportimport/exportfixtures.h"
#include "../../workbook/xlstool.h"
#include "../formtexts.h"
#include "../simboardlink.h"
#include "calibrationbuilder.h"
#include "screengrab.h"
#include "widgettest.h"

#include "basesettings/settings.h"
#include "core/calibrationrecord.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/littleendian.h"
#include "database/sqloperation.h"
#include "engineering/debugerwidget.h"
#include "engineering/motorloadwidget.h"
#include "exportimport/exportthread.h"
#include "exportimport/importthread.h"
#include "widgets/ktpushbutton.h"
#include "widgets/kttoolbutton.h"
#include "widgets/messageboxdlg.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextCodec>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

constexpr int kCmdMotorDebug = 14;

// The menu of a container, as the main window's factory builds it.
DebugerWidget *menuOf(const Settings &settings)
{
    // qobject_cast gives null when the page is of another type, so a container built without the
    // page factory shows up as a null menu.
    return qobject_cast<DebugerWidget *>(settings.page(Settings::kPageDebug));
}

// Names the buttons that would show if the menu itself were on screen. isVisibleTo() ignores
// hidden ancestors above the menu, so the list is also right while another page is current or the
// container was never exposed.
QStringList shownButtons(const DebugerWidget &menu)
{
    QStringList shown;
    for (const QPushButton *button : menu.findChildren<QPushButton *>()) {
        if (button->isVisibleTo(&menu))
            shown << button->objectName().remove(QStringLiteral("pushButton_"));
    }
    // Child order follows construction, so both this list and the expected one are sorted before
    // they are compared. The sort is case sensitive, which puts "TransportMode" ahead of the
    // lower-case names on both sides.
    shown.sort();
    return shown;
}

// QVERIFY and QCOMPARE return only from this helper. A failed write marks the test as failed, but
// the caller still runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that can't be opened reads as empty, which differs from the log contents the tests
// compare with.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Flattens the first three words of each command into one list, so a whole sequence of moves
// compares in a single check. Two commands give six numbers, and command n starts at index 3 * n.
// A word that is absent counts as 0 through value().
QList<int> motorMoves(const QVector<SimCommand> &commands)
{
    QList<int> moves;
    for (const SimCommand &command : commands)
        moves << command.words.value(0) << command.words.value(1) << command.words.value(2);
    return moves;
}

} // namespace

// The engineering menu inside the base settings container: which buttons show at which level, the process's
// one motor-load monitor, record and log export to a stick folder under the root, log deletion, the preset
// import request and the transport mode against the simulated board.
class DebugerWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void buttonsFollowLevelAndMotorLoad_data();
    void buttonsFollowLevelAndMotorLoad();
    void oneMonitorAcrossVisitsAndRebuilds();
    void recordExportWritesWorkbookOnlyWithStick();
    void logExport_data();
    void logExport();
    void logDeletionAsksFirst_data();
    void logDeletionAsksFirst();
    void importButtonAsksForPresetsUnlessImportRuns();
    void transportModeRunsFourMovesAndRefusesMeanwhile();
    void grabsAtFactoryLevel_data();
    void grabsAtFactoryLevel();

private:
    // A container at `level`, on its factory page when the level allows it.
    std::unique_ptr<Settings> container(int level)
    {
        // The level has to be set before the container is built and shown, because the tests
        // expect the buttons to match it straight away.
        g_DataEngine.g_accessLevel = level;
        auto settings = std::make_unique<Settings>();
        settings->showWidget();
        // Only level 2 gets the click: below it the side button is hidden and the page can't be
        // reached, which buttonsFollowLevelAndMotorLoad() checks with level 1.
        if (level == 2)
            settings->pageButton(Settings::kPageDebug)->click();
        return settings;
    }
    // The stick exists only once this has been called. Every test gets a new root, so a test that
    // has not called it yet runs without a stick.
    QString makeStick() const
    {
        const QString stick = m_root->file(QStringLiteral("/run/media/STICK"));
        QDir().mkpath(stick);
        return stick;
    }
    static QStringList stickFiles(const QString &stick) { return QDir(stick).entryList(QDir::Files, QDir::Name); }

    std::unique_ptr<readertest::TestRoot> m_root;
    QThread m_exportThread;
    std::unique_ptr<importThread> m_importWorker;
    // Texts of the boxes shown since init(), in order. Comparing the whole list also catches a box
    // too many.
    QStringList m_messages;
    // The answer given to every box: 1 accepts and 0 declines. init() puts it back to 1, so a test
    // that declines does not affect the next.
    int m_answer = 1;
};

void DebugerWidgetTest::initTestCase()
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    setShowMessageBoxFunction(&showMessageBox);
    // The hook answers in place of a person, so a click that raises a box returns by itself. It
    // captures this object and is therefore taken out again in cleanupTestCase().
    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_messages << box.text();
        return m_answer;
    });
    // The workers exist before the first window, as the worker set-up makes them.
    g_pExportThread = new ExportThread;
    g_pExportThread->moveToThread(&m_exportThread);
    // The worker lives in the export thread and is deleted there: Qt still carries out deferred
    // deletes when a thread finishes. That is why nothing else in the class deletes it.
    connect(&m_exportThread, &QThread::finished, g_pExportThread, &QObject::deleteLater);
    m_exportThread.start();
    // Unlike the export worker, this one stays in the test's thread, so a direct call to its
    // onThreadMessage() runs the import to its end before returning. The pauses are zero and the
    // sounds empty functions, which keeps that call short and silent.
    m_importWorker = std::make_unique<importThread>();
    m_importWorker->setPauses({0, 0});
    m_importWorker->setSounds({[](int) {}, [](int) {}});
    g_pImportThread = m_importWorker.get();
    Settings::setDebugPageFactory(&DebugerWidget::createPage);
}

// The globals are reset here as well as the files, because they outlive a test: a busy mode or
// motor load flag left set would change what the next menu shows or accepts. The root is made
// before the database is opened, and cleanup() goes the other way round.
void DebugerWidgetTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    QSettings().clear();
    QVERIFY(SqlOperation::openDatabase());
    g_curUser = UserInfo{};
    g_DataEngine.data_bMotorLoad = 0;
    g_nBusyMode = 0;
    m_messages.clear();
    m_answer = 1;
}

void DebugerWidgetTest::cleanup()
{
    g_DataEngine.g_accessLevel = 0;
    SqlOperation::closeDatabase();
    m_root.reset();
}

// The global pointers are cleared before the workers behind them go, so neither is left pointing
// at a deleted object. quit() only asks the event loop to end; wait() is needed because a QThread
// must not be destroyed while it still runs.
void DebugerWidgetTest::cleanupTestCase()
{
    Settings::setDebugPageFactory({});
    g_pImportThread = nullptr;
    m_importWorker.reset();
    g_pExportThread = nullptr;
    m_exportThread.quit();
    m_exportThread.wait();
    MessageBoxDlg::setAnswerHook({});
    setShowMessageBoxFunction(nullptr);
}

void DebugerWidgetTest::buttonsFollowLevelAndMotorLoad_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("motorLoad");
    QTest::addColumn<QStringList>("factoryShown");

    // The administrator row has motor load switched on, so it shows that the flag alone brings
    // neither the button nor the monitor: level 2 is needed too. The two factory rows differ only
    // in the flag and so only in "loadData".
    const QStringList factory = {"consistent", "deleteLog", "machinedebug", "motorSettings"};
    QTest::newRow("administrator") << 1 << true << QStringList();
    QTest::newRow("factory, motor load off") << 2 << false << factory;
    QTest::newRow("factory, motor load on") << 2 << true << (QStringList(factory) << "loadData");
}

void DebugerWidgetTest::buttonsFollowLevelAndMotorLoad()
{
    QFETCH(int, level);
    QFETCH(bool, motorLoad);
    QFETCH(QStringList, factoryShown);
    // Set before the container is built, since the menu's buttons and its monitor are expected to
    // follow the flag from the first showing.
    g_DataEngine.data_bMotorLoad = motorLoad;

    const std::unique_ptr<Settings> settings = container(level);
    DebugerWidget *menu = menuOf(*settings);
    QVERIFY(menu);
    QCOMPARE(settings->stack()->indexOf(menu), 5);
    if (level < 2) {
        // Below factory level the page is out of reach: its side button hides and its id shows the tools.
        QVERIFY(!settings->pageButton(Settings::kPageDebug)->isVisibleTo(settings.get()));
        settings->onChangeWidgetIndex(Settings::kPageDebug);
        QCOMPARE(settings->curPage(), int(Settings::kPageTools));
        // A level dropped while the page was up: the next showing hides the factory buttons again.
        emit settings->showDebugerWidget();
    } else {
        QCOMPARE(settings->curPage(), int(Settings::kPageDebug));
        QCOMPARE(settings->stack()->currentWidget(), menu);
    }
    // These twelve buttons show at either level. A factory row adds four, which makes 16, or 17
    // with motor load on; at level 1 the list stays at twelve.
    QStringList expected = {"TransportMode", "about",  "batchGain", "ex1",      "export",   "exportLog",
                            "function",      "import", "itemGain",  "printset", "refrange", "signalGain"};
    expected << factoryShown;
    expected.sort();
    QCOMPARE(shownButtons(*menu), expected);
    QCOMPARE(menu->motorLoadWidget() != nullptr, level == 2 && motorLoad);
}

// The monitor is compared by address: first after leaving the page and coming back, then after the
// container has been destroyed and built anew. It therefore has to outlive the menu that first
// showed it.
void DebugerWidgetTest::oneMonitorAcrossVisitsAndRebuilds()
{
    g_DataEngine.data_bMotorLoad = 1;
    auto settings = container(2);
    MotorLoadWidget *monitor = menuOf(*settings)->motorLoadWidget();
    QVERIFY(monitor);
    settings->pageButton(Settings::kPageTools)->click();
    settings->pageButton(Settings::kPageDebug)->click();
    QCOMPARE(menuOf(*settings)->motorLoadWidget(), monitor);

    // A rebuild of the main window builds a new container, whose menu takes the monitor over.
    settings.reset();
    // The old container is gone before this one is built, so the two never hold the monitor at the
    // same time.
    settings = container(2);
    QCOMPARE(menuOf(*settings)->motorLoadWidget(), monitor);
    int monitors = 0;
    // Counting top-level widgets catches a second monitor that no menu refers to, which the
    // address comparison above would miss.
    for (QWidget *widget : QApplication::topLevelWidgets())
        monitors += qobject_cast<MotorLoadWidget *>(widget) ? 1 : 0;
    QCOMPARE(monitors, 1);
}

void DebugerWidgetTest::recordExportWritesWorkbookOnlyWithStick()
{
    QVERIFY(exportfixtures::store({QStringLiteral("S1")}, 1) > 0);
    auto settings = container(2);
    DebugerWidget *menu = menuOf(*settings);
    // The spy covers both clicks. Its count must still be 0 after the one without a stick and
    // exactly 1 after the other.
    QSignalSpy requests(menu, &DebugerWidget::exportrecord);

    // Without a stick the search says so and nothing else happens.
    menu->button(QStringLiteral("pushButton_export"))->click();
    QCOMPARE(requests.count(), 0);
    QCOMPARE(m_messages, QStringList{QStringLiteral("U disk not found!")});
    QVERIFY(!menu->exportDialog().isVisible());

    // The click returns once the worker has ended the export and the dialog has closed.
    const QString stick = makeStick();
    menu->button(QStringLiteral("pushButton_export"))->click();
    QCOMPARE(requests.count(), 1);
    // The second argument of the signal carries the folder the stick search found.
    QCOMPARE(requests[0][1].toString(), stick);
    QVERIFY(!menu->exportDialog().isVisible());
    const QStringList files = stickFiles(stick);
    QCOMPARE(files.size(), 1);
    // The name starts with the time of the export, which differs on every run, so only its shape
    // is matched. The parentheses and the dot are escaped to stand for themselves.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\dh\\d\\dm\\d\\dsTestRecords\\(1\\)\\.xls$"))
                 .match(files[0])
                 .hasMatch(),
             qPrintable(files[0]));
    const QJsonArray sheets =
        xlstool::dump(stick + QLatin1Char('/') + files[0]).value(QStringLiteral("sheets")).toArray();
    QVERIFY(!sheets.isEmpty());
}

void DebugerWidgetTest::logExport_data()
{
    QTest::addColumn<bool>("backup");
    QTest::addColumn<bool>("log");
    QTest::addColumn<bool>("targetsPresent");
    QTest::addColumn<QStringList>("copied");
    QTest::addColumn<QStringList>("messages");

    // Each row gives the files present beforehand and the names expected on the stick without
    // their time stamps. One "done" box covers one copy or two, no source file means no box at
    // all, and each failed copy has its own box, logbak.txt first.
    const QString done = QStringLiteral("拷贝完成!");
    QTest::newRow("both") << true << true << false << QStringList{"log", "logbak"} << QStringList{done};
    QTest::newRow("only logbak.txt") << true << false << false << QStringList{"logbak"} << QStringList{done};
    QTest::newRow("only log.txt") << false << true << false << QStringList{"log"} << QStringList{done};
    QTest::newRow("neither") << false << false << false << QStringList() << QStringList();
    // A second export in the same second finds its targets there.
    QTest::newRow("targets already there")
        << true << true << true << QStringList()
        << QStringList{QStringLiteral("拷贝logbak.txt出错!"), QStringLiteral("拷贝log.txt出错!")};
}

void DebugerWidgetTest::logExport()
{
    QFETCH(bool, backup);
    QFETCH(bool, log);
    QFETCH(bool, targetsPresent);
    QFETCH(QStringList, copied);
    QFETCH(QStringList, messages);
    if (backup)
        writeFile(m_root->file(QStringLiteral("logbak.txt")), "older log\n");
    if (log)
        writeFile(m_root->file(QStringLiteral("log.txt")), "newer log\n");
    const QString stick = makeStick();
    // The targets of this second and the next few, so the stamp finds them however slow the click comes.
    const QDateTime now = QDateTime::currentDateTime();
    // The names of the files placed here are kept so that the check at the end can tell them from
    // files the export made.
    QStringList present;
    // Without targetsPresent the loop does not run at all. With it, ten seconds times two names
    // give 20 files, so the click meets an existing target if it comes within ten seconds of the
    // time taken above.
    for (int second = 0; targetsPresent && second < 10; ++second) {
        const QString stamp = now.addSecs(second).toString(QStringLiteral("yyyyMMddhhmmss"));
        for (const char *name : {"log", "logbak"}) {
            present << QStringLiteral("%1(%2).txt").arg(QLatin1String(name), stamp);
            writeFile(stick + QLatin1Char('/') + present.last(), "there\n");
        }
    }

    auto settings = container(2);
    menuOf(*settings)->button(QStringLiteral("pushButton_exportLog"))->click();
    QCOMPARE(m_messages, messages);
    QStringList made;
    for (const QString &file : stickFiles(stick)) {
        if (present.contains(file))
            continue;
        // Cuts the name at the parenthesis, so "logbak(stamp).txt" becomes "logbak" and the
        // unknown stamp drops out of the comparison.
        made << file.left(file.indexOf(QLatin1Char('(')));
        // The test has to be for "logbak", since both names begin with "log". Comparing the
        // contents shows that the two sources were not swapped.
        const QByteArray expected = file.startsWith(QLatin1String("logbak")) ? "older log\n" : "newer log\n";
        QCOMPARE(readFile(stick + QLatin1Char('/') + file), expected);
    }
    made.sort();
    QCOMPARE(made, copied);
}

void DebugerWidgetTest::logDeletionAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QStringList>("messages");

    // Accepting gives two boxes, the question and the notice that it is done. Declining stops
    // after the question, and both files have to be there still.
    QTest::newRow("accepted") << 1 << true << QStringList{"确定删除Log？", "完成"};
    QTest::newRow("declined") << 0 << false << QStringList{"确定删除Log？"};
}

void DebugerWidgetTest::logDeletionAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, removed);
    QFETCH(QStringList, messages);
    writeFile(m_root->file(QStringLiteral("logbak.txt")), "older log\n");
    writeFile(m_root->file(QStringLiteral("log.txt")), "newer log\n");
    // Set before the click, because the question is asked and answered inside it.
    m_answer = answer;

    auto settings = container(2);
    menuOf(*settings)->button(QStringLiteral("pushButton_deleteLog"))->click();
    QCOMPARE(m_messages, messages);
    QCOMPARE(QFile::exists(m_root->file(QStringLiteral("logbak.txt"))), !removed);
    QCOMPARE(QFile::exists(m_root->file(QStringLiteral("log.txt"))), !removed);
}

void DebugerWidgetTest::importButtonAsksForPresetsUnlessImportRuns()
{
    auto settings = container(2);
    KtPushButton *import = menuOf(*settings)->button(QStringLiteral("pushButton_import"));
    // The spy sits on the worker's own signal, so it sees the request itself, whatever is done
    // with it afterwards.
    QSignalSpy posted(m_importWorker.get(), &importThread::PostMessage);
    import->click();
    QCOMPARE(posted.count(), 1);
    QCOMPARE(posted[0], (QVariantList{int(importThread::CMD_IMPORT_PRECON), 0, 0}));

    // Pressed while an item import runs: dropped.
    const QString folder = makeStick() + QStringLiteral("/Update/project/");
    QDir().mkpath(folder);
    writeFile(folder + QStringLiteral("a.dat"),
              QByteArray("\xCD\xAB\x00\x00", 4) +
                  readertest::CalibrationBuilder::typical(calrecord::kLayout0508).item(31).quantitative(1).bytes());
    bool pressedWhileBusy = false;
    // The second press has to fall inside the import. The worker lives in this thread, so its
    // signal calls the lambda directly, in the middle of onThreadMessage(), and the busy state is
    // noted just before the button is pressed.
    connect(m_importWorker.get(), &importThread::revImportItemInfo, import, [&] {
        pressedWhileBusy = m_importWorker->isBusy();
        import->click();
    });
    m_importWorker->onThreadMessage(importThread::CMD_IMPORT_ITEM, 0, 0);
    // The worker outlives this test while the lambda refers to a local variable, so the connection
    // must not survive the function.
    disconnect(m_importWorker.get(), &importThread::revImportItemInfo, import, nullptr);
    // Without this check the unchanged count below would prove nothing: the signal might never
    // have come, or the worker might already have been idle.
    QVERIFY(pressedWhileBusy);
    QCOMPARE(posted.count(), 1);
}

void DebugerWidgetTest::transportModeRunsFourMovesAndRefusesMeanwhile()
{
    // The transport positions of the second motor block.
    uint8_t *block = g_DataEngine.data_MotorParamsEx;
    // The two values differ from each other and from the other numbers in the moves, so they can
    // be recognised in the commands: 1234 comes back in the third move and 2345 in the fourth.
    QVERIFY(writeU32le(block, sizeof g_DataEngine.data_MotorParamsEx, 92, 1234));
    QVERIFY(writeU32le(block, sizeof g_DataEngine.data_MotorParamsEx, 96, 2345));
    // The link sends from this thread and reads nothing until it is given its threads.
    SimBoardLink sim(false);
    // Declared after the link, so the container and its menu are destroyed first.
    auto settings = container(2);
    KtPushButton *transport = menuOf(*settings)->button(QStringLiteral("pushButton_TransportMode"));

    transport->click();
    // Busy mode and step are set within the click. With no replies being read yet, the run stays
    // at step 1, which gives the second click below a steady state to be refused in.
    QCOMPARE(g_nBusyMode.load(), kBusyTransportMode);
    QCOMPARE(g_DataEngine.data_TransportStep.load(), 1);
    // The board takes what the link sent in a thread of its own.
    QTRY_COMPARE_WITH_TIMEOUT(motorMoves(sim.commands(kCmdMotorDebug)), (QList<int>{1, 60000, 1}), 20000);
    QVERIFY(m_messages.isEmpty());

    transport->click();
    QCOMPARE(m_messages, QStringList{QStringLiteral("仪器当前非空闲!")});
    QCOMPARE(sim.commands(kCmdMotorDebug).size(), 1);

    // The board's replies drive the rest: X to zero, X and Y to their transport positions.
    sim.threads = std::make_unique<readertest::BoardLinkThreads>(sim.link.get());
    // The return of the busy mode to 0 marks the end of the run. The step is then 5, one past the
    // fourth move, and the twelve numbers below are those four moves of three words each.
    QTRY_COMPARE_WITH_TIMEOUT(g_nBusyMode.load(), 0, 20000);
    QCOMPARE(g_DataEngine.data_TransportStep.load(), 5);
    QCOMPARE(motorMoves(sim.commands(kCmdMotorDebug)), (QList<int>{1, 60000, 1, 2, 60000, 1, 3, 1234, 2, 0, 2345, 2}));

    transport->click();
    // Still the one refusal from before: once the run has ended, the button is accepted again.
    QCOMPARE(m_messages.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(g_nBusyMode.load(), 0, 20000);
    // The first run filled indexes 0 to 11, so the three numbers from index 12 are the fifth
    // command, the first move of the second run. It equals the first move of the first run, so the
    // sequence starts over.
    QCOMPARE(motorMoves(sim.commands(kCmdMotorDebug)).mid(12, 3), (QList<int>{1, 60000, 1}));
}

void DebugerWidgetTest::grabsAtFactoryLevel_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

// The menu's captions are fixed Chinese in every language; the container's own follow the translation.
void DebugerWidgetTest::grabsAtFactoryLevel()
{
    QFETCH(bool, english);
    readertest::EnglishTexts translator({{QStringLiteral("系统设置"), QStringLiteral("System settings")},
                                         {QStringLiteral("功能设置"), QStringLiteral("Function settings")},
                                         {QStringLiteral("常用工具"), QStringLiteral("Common tools")},
                                         {QStringLiteral("退出厂家模式"), QStringLiteral("Exit factory mode")}});
    // In place before the container is built, so its captions can be translated as they are made.
    // It is also declared earlier and therefore outlives the container.
    const readertest::ScopedTranslator scoped(translator, english);
    g_DataEngine.data_bMotorLoad = 1;
    auto settings = container(2);
    // Whether a text fits depends on the real layout, so the container gets a fixed size and is
    // waited for until it is exposed before the grab and the check at the end.
    settings->resize(800, 600);
    settings->show();
    QVERIFY(QTest::qWaitForWindowExposed(settings.get()));
    saveScreenGrab(*settings, english ? QStringLiteral("debug-menu-en") : QStringLiteral("debug-menu-zh"));
    DebugerWidget *menu = menuOf(*settings);
    QCOMPARE(menu->button(QStringLiteral("pushButton_export"))->text(), QStringLiteral("导出数据"));
    QCOMPARE(readertest::textsThatDoNotFit(*menu), QStringList());
}

// Q_OBJECT is used in a class declared in a .cpp, so the moc output for it has to be included
// here, after the class.
READER_TEST_MAIN(DebugerWidgetTest)
#include "tst_debugerwidget.moc"
