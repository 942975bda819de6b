// road-soak: the reader's main window in-process, in a private temporary root beside the simulated board, on
// a database at its record cap, run through test after test from the home page and walked through the pages a
// person opens, while its resident memory is printed over time. A tool for looking at memory, not a test.
//
// Usage: road-soak --database FILE [--minutes N] [--sample SECONDS] [--history-pages N] [--walk PARTS]
#include "flowfixture.h"
#include "hometestrun.h"
#include "linepositions.h"
#include "residentmemory.h"

#include "app/loghandler.h"
#include "basesettings/settings.h"
#include "board-sim/boardsimcontrol.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "curvescreens/curvedlg.h"
#include "customerscreens/historywgt.h"
#include "customerscreens/homepagewgt.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/qc_historywgt.h"
#include "customerscreens/schedulesettingswgt.h"
#include "customerscreens/settingswgt.h"
#include "customerscreens/stackdialog.h"
#include "customerscreens/testresultwgt.h"
#include "database/sqloperation.h"
#include "keyboards/keyboardopener.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

using readertest::FlowFixture;

namespace {

constexpr int kWaitMs = 60000;
constexpr int kSoakItem = 7;
const QString kSoakItemName = QStringLiteral("Soak A");
// The settings menu's entries the walk opens, each a page that goes back to the menu with its Back.
const char *const kSettingsPages[] = {"pushButton_print", "pushButton_qrActive", "pushButton_sampleID",
                                      "pushButton_screenLight", "pushButton_language"};

struct SoakOptions
{
    QString database;
    int minutes = 15;
    int sampleSeconds = 30;
    int historyPages = 3;
    // The parts of a round: "test", "history", "settings"; a part left out shows whether the growth is its.
    QStringList walk{QStringLiteral("test"), QStringLiteral("history"), QStringLiteral("settings")};
};

// Drives the window of `flow` like a person: each round a test from the home page and a walk through the
// result page's curve dialog, the history and its pages and a record's details, the settings menu and some of
// its pages, and the verification records. Every step checks the page it reaches; a step that does not reach
// it ends the soak with what went wrong.
class RoadWalker
{
public:
    RoadWalker(FlowFixture &flow, BoardSimControl &control, const SoakOptions &options)
        : m_flow(flow), m_control(control), m_historyPages(options.historyPages), m_walk(options.walk)
    {
    }

    // One round; an empty text when every step reached its page.
    QString round(int number)
    {
        QString failure;
        if (m_walk.contains(QLatin1String("test")))
            failure = runTest(number);
        if (failure.isEmpty() && m_walk.contains(QLatin1String("history")))
            failure = walkHistory();
        if (failure.isEmpty() && m_walk.contains(QLatin1String("settings")))
            failure = walkSettings();
        // What the walk and the board recorded of this round goes, so the figure is the reader's.
        m_flow.board().clearReceived();
        m_flow.boxes.clear();
        m_flow.keyboardRequests.clear();
        m_flow.dialogs.clear();
        return failure;
    }

private:
    template <typename T> T *page(int id) const { return m_flow.screen<T>(id); }

    QString expect(int pageId, const char *step) const
    {
        if (m_flow.currentPage() == pageId)
            return {};
        return QStringLiteral("%1: on page %2, not %3 (boxes %4)")
            .arg(QLatin1String(step))
            .arg(m_flow.currentPage())
            .arg(pageId)
            .arg(m_flow.boxes.join(QLatin1Char('|')));
    }

    // A tap on `button` that must lead to `toPage`.
    QString tapTo(QAbstractButton *button, int toPage, const char *step)
    {
        FlowFixture::tap(button);
        if (!QTest::qWaitFor([&] { return m_flow.currentPage() == toPage; }, kWaitMs))
            return expect(toPage, step);
        return {};
    }

    // Back on a page of the settings menu, which all name their Back button alike.
    QString backToMenu(const char *step)
    {
        LUMOReader *window = m_flow.window();
        QWidget *shown = window->form()->stackedWidget_2->widget(window->pemzoPageIndex(m_flow.currentPage()));
        auto *button = shown ? shown->findChild<QAbstractButton *>(QStringLiteral("pushButton_back")) : nullptr;
        if (!button)
            return QStringLiteral("%1: page %2 has no Back").arg(QLatin1String(step)).arg(m_flow.currentPage());
        return tapTo(button, PEMZO_INTERFACE_SETTINGS, step);
    }

    // The result page's record and curve dialog: opened by the long press on the curve, paged, closed.
    static void walkCurveDialog(testResultWgt &result)
    {
        result.onLongPress();
        CurveDlg &curves = result.curveDlg();
        FlowFixture::tap(curves.pushButton_nextpage);
        FlowFixture::tap(curves.pushButton_prepage);
        FlowFixture::tap(curves.pushButton_cancel);
    }

    QString runTest(int number)
    {
        // Developed cassettes read at once; negative and positive readings take turns.
        const readertest::HomeTest test{kSoakItemName,
                                        number % 2 ? QStringLiteral("positive") : QStringLiteral("negative"),
                                        false,
                                        QStringLiteral("OP-SOAK"),
                                        QStringLiteral("SOAK-%1").arg(number),
                                        true};
        int64_t id = -1;
        const QString failure = readertest::runHomeTest(m_flow, m_control, test, kWaitMs, &id);
        if (!failure.isEmpty())
            return failure;
        if (id < 0)
            return QStringLiteral("test %1 was not stored").arg(test.sampleId);
        walkCurveDialog(*page<testResultWgt>(PEMZO_INTERFACE_TEST_RESULT));
        const QString home = tapTo(page<testResultWgt>(PEMZO_INTERFACE_TEST_RESULT)->pushButton_back,
                                   PEMZO_INTERFACE_HOME, "the result page's Back");
        // The cassette comes out before the next test.
        const QString removed = m_control.handle(QStringLiteral("remove"));
        if (removed != QLatin1String("ok"))
            return QStringLiteral("the board refused the removal: ") + removed;
        if (!QTest::qWaitFor([] { return g_DataEngine.data_bCassetteIn == 0; }, kWaitMs))
            return QStringLiteral("the reader did not see the cassette taken out");
        return home;
    }

    QString walkHistory()
    {
        FlowFixture::tap(page<homePageWgt>(PEMZO_INTERFACE_HOME)->pushButton_testRecord);
        QString failure = expect(PEMZO_INTERFACE_TEST_RECORDS, "the home page's history");
        if (!failure.isEmpty())
            return failure;
        auto *history = page<historyWgt>(PEMZO_INTERFACE_TEST_RECORDS);
        for (int i = 0; i < m_historyPages; ++i)
            FlowFixture::tap(history->pushButton_pageDown);
        if (history->curPage() != 1 + m_historyPages)
            return QStringLiteral("the history paged to %1, not %2").arg(history->curPage()).arg(1 + m_historyPages);
        for (int i = 0; i < m_historyPages; ++i)
            FlowFixture::tap(history->pushButton_pageUp);
        // A record's details: the first row of the first page, on the result page.
        QTableWidget *table = history->tableWidget;
        if (!table->item(0, 0))
            return QStringLiteral("the history's first page has no rows");
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(0, 0)).center());
        failure = expect(PEMZO_INTERFACE_TEST_RESULT, "a history row");
        if (failure.isEmpty()) {
            walkCurveDialog(*page<testResultWgt>(PEMZO_INTERFACE_TEST_RESULT));
            failure = tapTo(page<testResultWgt>(PEMZO_INTERFACE_TEST_RESULT)->pushButton_back,
                            PEMZO_INTERFACE_TEST_RECORDS, "the details' Back");
        }
        if (failure.isEmpty())
            failure = tapTo(history->pushButton_back, PEMZO_INTERFACE_HOME, "the history's Back");
        return failure;
    }

    QString walkSettings()
    {
        // Signed out: the menu asks for the settings' access code on the keyboard.
        m_flow.keyboardAnswers << Settings::settingsAccessCode();
        FlowFixture::tap(page<homePageWgt>(PEMZO_INTERFACE_HOME)->pushButton_settings);
        QString failure = expect(PEMZO_INTERFACE_SETTINGS, "the home page's settings");
        auto *menu = page<settingsWgt>(PEMZO_INTERFACE_SETTINGS);
        for (const char *name : kSettingsPages) {
            if (!failure.isEmpty())
                return failure;
            auto *entry = menu->findChild<KtPushButton *>(QLatin1String(name));
            if (!entry)
                return QStringLiteral("the settings menu has no %1").arg(QLatin1String(name));
            FlowFixture::tap(entry);
            if (m_flow.currentPage() == PEMZO_INTERFACE_SETTINGS)
                return QStringLiteral("%1 did not leave the settings menu").arg(QLatin1String(name));
            failure = backToMenu(name);
        }
        // The verification records, through the verification schedule.
        if (failure.isEmpty()) {
            FlowFixture::tap(menu->findChild<KtPushButton *>(QStringLiteral("pushButton_verification")));
            failure = expect(PEMZO_QC_INTERFACE_SCHEDULE, "the verification entry");
        }
        if (failure.isEmpty()) {
            FlowFixture::tap(page<scheduleSettingsWgt>(PEMZO_QC_INTERFACE_SCHEDULE)->pushButton_history);
            failure = expect(PEMZO_QC_INTERFACE_HISTORY, "the verification records");
        }
        if (failure.isEmpty())
            failure = tapTo(page<qc_historyWgt>(PEMZO_QC_INTERFACE_HISTORY)->pushButton_back,
                            PEMZO_QC_INTERFACE_SCHEDULE, "the verification records' Back");
        if (failure.isEmpty())
            failure = tapTo(page<scheduleSettingsWgt>(PEMZO_QC_INTERFACE_SCHEDULE)->pushButton_back,
                            PEMZO_INTERFACE_SETTINGS, "the schedule's Back");
        if (failure.isEmpty())
            failure = tapTo(menu->pushButton_back, PEMZO_INTERFACE_HOME, "the settings menu's Back");
        return failure;
    }

    FlowFixture &m_flow;
    BoardSimControl &m_control;
    int m_historyPages;
    QStringList m_walk;
};

// The root's database is a copy of `capFile`, with one qualitative item the soak tests.
bool prepareDatabase(const QString &capFile)
{
    SqlOperation::closeDatabase();
    const QString database = QDir::current().filePath(QStringLiteral("project.db"));
    QFile::remove(database);
    if (!QFile::copy(capFile, database)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(capFile));
        return false;
    }
    if (!SqlOperation::openDatabase()) {
        std::fprintf(stderr, "the copy of %s did not open: %s\n", qPrintable(capFile),
                     qPrintable(SqlOperation::lastErrorText()));
        return false;
    }
    return FlowFixture::storeCalibration(FlowFixture::item(kSoakItem, false, kSoakItemName)) &&
           FlowFixture::selectItemForSite(kSoakItem) && FlowFixture::setSiteItem(kSoakItem, false);
}

// The soak, a round at a time from the application's own event loop: between two rounds the loop runs what the
// round left posted (repaints, deferred deletes, timers), as it does between two taps of a person.
class Soak
{
public:
    explicit Soak(const SoakOptions &options) : m_options(options), m_series(options.sampleSeconds) {}

    // Builds the window and starts the rounds; false when it could not, with what went wrong on stderr.
    bool start()
    {
        m_flow.begin();
        // As the program's start-up: its log in the root's working folder, the on-screen keyboards on the line
        // edits, the message boxes on the screens' message path (answered by the fixture). No other dialog is
        // expected on the walk; one that comes is cancelled rather than left waiting for a tap.
        qInstallMessageHandler(logMessageHandler);
        KtLineEdit::setKeyboardOpener(&keyboards::openKeyboard);
        setShowMessageBoxFunction(&showMessageBox);
        StackDialog::setAnswerHook([](QDialog &dialog) { dialog.reject(); });
        if (!prepareDatabase(m_options.database))
            return false;
        int records = 0;
        SqlOperation::getMaxRecordID(records);
        // A device at its settings' defaults (temperature control on, the cassette switch waited for, the factory
        // line positions), signed out, with the cassette's QR code switched off: a developed cassette reads at
        // once.
        CDataEngine &engine = g_DataEngine;
        engine.data_tempCtrl = 1;
        engine.data_microSwitch2 = 1;
        engine.data_qrActive = 0;
        readertest::useFactoryLinePositions();
        LUMOReader &window = m_flow.buildWindow();
        window.show();
        if (!m_flow.completeHandshake()) {
            std::fprintf(stderr, "the board handshake did not end\n");
            return false;
        }
        // From here the main timer runs its duties as in the program; only the ready page's own timer is ticked
        // by the test run.
        window.mainTimer()->start();
        // The verification the reader recommends after its set number of tests is put off, as by a user busy
        // with tests; the menu's verification records are walked all the same.
        m_flow.dialogAnswer = 0;
        m_control = std::make_unique<BoardSimControl>(m_flow.board());
        m_walker = std::make_unique<RoadWalker>(m_flow, *m_control, m_options);

        std::printf("road soak: %d min of rounds (%s) on a database at the cap (newest record id %d), resident "
                    "memory every %d s\n",
                    m_options.minutes, qPrintable(m_options.walk.join(QLatin1Char(','))), records,
                    m_options.sampleSeconds);
        std::printf("%10s %8s %15s\n", "minutes", "rounds", "resident, MiB");
        m_clock.start();
        QTimer::singleShot(0, [this] { nextRound(); });
        return true;
    }

    // Ends the soak: its summary, and the window taken down. The exit status: 0 when every round went through.
    int finish()
    {
        sample();
        m_series.printSummary(QStringLiteral("; %1 rounds").arg(m_rounds));
        m_walker.reset();
        m_control.reset();
        m_flow.end();
        StackDialog::setAnswerHook(nullptr);
        KtLineEdit::setKeyboardOpener(nullptr);
        qInstallMessageHandler(nullptr);
        if (!m_failure.isEmpty()) {
            std::fprintf(stderr, "round %d: %s\n", m_rounds + 1, qPrintable(m_failure));
            return 1;
        }
        return 0;
    }

private:
    void sample()
    {
        const double mib = readResidentMib();
        m_series.add(mib);
        std::printf("%10.1f %8d %15.1f\n", m_clock.elapsed() / 60000.0, m_rounds, mib);
        std::fflush(stdout);
        m_nextSampleMs += m_options.sampleSeconds * 1000;
    }

    void nextRound()
    {
        if (m_clock.elapsed() >= qint64(m_options.minutes) * 60000) {
            QCoreApplication::quit();
            return;
        }
        if (m_clock.elapsed() >= m_nextSampleMs)
            sample();
        m_failure = m_walker->round(m_rounds + 1);
        if (!m_failure.isEmpty()) {
            QCoreApplication::quit();
            return;
        }
        ++m_rounds;
        QTimer::singleShot(0, [this] { nextRound(); });
    }

    const SoakOptions m_options;
    FlowFixture m_flow;
    std::unique_ptr<BoardSimControl> m_control;
    std::unique_ptr<RoadWalker> m_walker;
    QElapsedTimer m_clock;
    qint64 m_nextSampleMs = 0;
    int m_rounds = 0;
    ResidentSeries m_series;
    QString m_failure;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    readertest::enterProcessRoot();
    QApplication app(argc, argv);
    readertest::useProgramSettingsNames();
    app.setAttribute(Qt::AA_Use96Dpi, true);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tests and page walks through the reader's screens at the record "
                                                    "cap, with the resident memory over time."));
    parser.addHelpOption();
    const QCommandLineOption databaseOption(QStringLiteral("database"),
                                            QStringLiteral("The enciphered database at the cap (db-bench's "
                                                           "encrypted.db), copied in as the root's project.db."),
                                            QStringLiteral("file"));
    const QCommandLineOption minutesOption(QStringLiteral("minutes"), QStringLiteral("Minutes of the soak."),
                                           QStringLiteral("n"), QStringLiteral("15"));
    const QCommandLineOption sampleOption(QStringLiteral("sample"),
                                          QStringLiteral("Seconds between two memory figures."),
                                          QStringLiteral("seconds"), QStringLiteral("30"));
    const QCommandLineOption pagesOption(QStringLiteral("history-pages"),
                                         QStringLiteral("History pages paged forward and back each round."),
                                         QStringLiteral("n"), QStringLiteral("3"));
    const QCommandLineOption walkOption(QStringLiteral("walk"),
                                        QStringLiteral("The parts of each round, comma-separated, from test, "
                                                       "history and settings."),
                                        QStringLiteral("parts"), QStringLiteral("test,history,settings"));
    parser.addOptions({databaseOption, minutesOption, sampleOption, pagesOption, walkOption});
    parser.process(app);
    SoakOptions options;
    options.database = parser.value(databaseOption);
    options.minutes = std::max(1, parser.value(minutesOption).toInt());
    options.sampleSeconds = std::max(1, parser.value(sampleOption).toInt());
    options.historyPages = std::max(1, parser.value(pagesOption).toInt());
    options.walk = parser.value(walkOption).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : options.walk) {
        if (!SoakOptions().walk.contains(part)) {
            std::fprintf(stderr, "--walk: no part %s (test, history, settings)\n", qPrintable(part));
            return 2;
        }
    }
    if (options.database.isEmpty() || !QFile::exists(options.database)) {
        std::fprintf(stderr, "--database: no file %s (tools/road-soak/README.md says how to make one)\n",
                     qPrintable(options.database));
        return 2;
    }
    // The soak runs inside the event loop, as the program's own handlers do.
    Soak soak(options);
    bool started = false;
    QTimer::singleShot(0, &app, [&] {
        started = soak.start();
        if (!started)
            app.quit();
    });
    app.exec();
    return started ? soak.finish() : 1;
}
