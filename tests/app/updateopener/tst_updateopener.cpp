#include "firmwarewaits.h"
#include "loaderfaults.h"
#include "lockedfolder.h"
#include "logcapture.h"
#include "modalwatcher.h"
#include "screengrab.h"
#include "simulatedboardlink.h"
#include "testfiles.h"
#include "widgettest.h"

#include "app/lumoreader.h"
#include "app/presetfirmware.h"
#include "app/startup.h"
#include "basesettings/systemsettings.h"
#include "basesettings/toolswidget.h"
#include "boardlink/canobject.h"
#include "core/globals.h"
#include "database/sqloperation.h"
#include "engineering/netconfigwidget.h"
#include "engineering/portsettings.h"
#include "engineering/updateprogram.h"
#include "platform/commandrunner.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTextEdit>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <thread>

// How a main window opens the update dialog: the Tools page's "更新程序", a board firmware update that the board
// link starts while no update dialog is open, the small desktop's "Update" button, and a preset board firmware
// found at start-up (the simulated board's loader takes it over the CAN seam); and the port settings and the
// network menu behind the system page's buttons.
class UpdateOpenerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void toolsPageButtonOpensTheDialog();
    void boardUpdateStartOpensOneDialogOnly();
    void updateButtonRunsTheDialogThenRestarts();
    void presetFirmwareRunsInCloseModeThenStartupGoesOn_data();
    void presetFirmwareRunsInCloseModeThenStartupGoesOn();
    void failedPresetFirmwareIsInstalledAtTheNextStart();
    void presetFirmwareNotInstalledIsSetAsideAndToldOnce_data();
    void presetFirmwareNotInstalledIsSetAsideAndToldOnce();
    void presetFirmwareInALockedFolderIsOfferedNoMore_data();
    void presetFirmwareInALockedFolderIsOfferedNoMore();
    void startsCutShortCountAsFailed_data();
    void startsCutShortCountAsFailed();
    void wrongSizePresetFirmwareIsNamedAndToldOnce_data();
    void wrongSizePresetFirmwareIsNamedAndToldOnce();
    void systemPagePortButtonOpensPortSettings();
    void systemPageNetworkButtonOpensTheOneNetworkMenu();

private:
    void buildWindow();
    // Returns once the board link and the board are done with what earlier windows sent them: a self-check
    // asked after it has come back through the link. Their answers would otherwise reach the next window.
    void settleEarlierWindows();
    // The message boxes shown so far, once the window's queued messages have run.
    QStringList boxesShownByNow();

    readertest::SimulatedBoardLink m_link;
    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<LUMOReader> m_window;
    QStringList m_boxes;
};

namespace {

QList<updateProgram *> openDialogs()
{
    QList<updateProgram *> dialogs;
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (auto *dialog = qobject_cast<updateProgram *>(widget); dialog && dialog->isVisible())
            dialogs << dialog;
    }
    return dialogs;
}

constexpr int kRunMs = 120000; // a whole firmware update over the simulated board, on a loaded machine

QList<QVariant> message(int msg, int wparam, int lparam)
{
    return {msg, wparam, lparam};
}

// A posted message as "msg:wparam:lparam", so a list that differs shows how.
QString messageText(const QList<QVariant> &call)
{
    QStringList parts;
    for (const QVariant &value : call)
        parts << value.toString();
    return parts.join(QLatin1Char(':'));
}

QByteArray imageBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 29 + 3) & 0xFF);
    return bytes;
}

QString noticeOfSetAside(const QString &reason)
{
    return QStringLiteral("The board firmware reader.bin was not installed: %1 It was set aside and will not be "
                          "installed again.")
        .arg(reason);
}

// The lines of `log` that tell of reader.bin passed by at a start, withdrawn at an earlier one.
QStringList passedByLines(const QString &log)
{
    return log.split(QLatin1Char('\n')).filter(QStringLiteral("passed by"));
}

QString passedByLine(const QString &reason)
{
    return QStringLiteral("preset firmware reader.bin passed by, withdrawn where it lies at an earlier start - ") +
           reason;
}

// The board link reports a started firmware update from its own thread, as its parser does.
void reportUpdateStarted()
{
    std::thread([] { emit g_pCanObject->startUpdateBin(); }).join();
}

} // namespace

void UpdateOpenerTest::initTestCase()
{
    // The settings' schedule of 250 tests (the window is built without the system initialisation): no
    // verification falls due, so the start-up check shows no prompt.
    g_DataEngine.data_testCountSet = 250;
    platform::CommandRunner::setRecordOnly(true);
    QVERIFY(m_link.open());
    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_boxes << box.text();
        return 0;
    });
}

void UpdateOpenerTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    m_boxes.clear();
    g_DataEngine.g_accessLevel = 1;
    ToolsWidget::setHook(ToolsWidget::Hook::ProgramUpdate, nullptr);
    m_link.board.setFirmwareLoaderFaults(SimLoaderFaults());
    m_link.board.setSilent(false);
    platform::CommandRunner::clearRecordedCalls();
}

void UpdateOpenerTest::buildWindow()
{
    m_window = std::make_unique<LUMOReader>();
    QThreadPool::globalInstance()->waitForDone();
}

void UpdateOpenerTest::settleEarlierWindows()
{
    QSignalSpy reports(g_pCanObject, &CanObject::postUiThreadMessage);
    readertest::settleSimulatedBoard(m_link.board);
    const auto selfCheckBack = [&reports] {
        return std::any_of(reports.cbegin(), reports.cend(), [](const QList<QVariant> &report) {
            return report.at(0).toInt() == boardcmd::CMD_SELF_CHECK_INFO;
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(selfCheckBack(), 20000);
}

void UpdateOpenerTest::cleanup()
{
    m_window.reset();
    QThreadPool::globalInstance()->waitForDone();
    SqlOperation::closeDatabase();
    m_root.reset();
}

void UpdateOpenerTest::cleanupTestCase()
{
    m_link.close(LUMOReader::shutdownComThreads);
    MessageBoxDlg::setAnswerHook(nullptr);
}

void UpdateOpenerTest::toolsPageButtonOpensTheDialog()
{
    buildWindow();
    ToolsWidget tools;
    QPointer<updateProgram> seen;
    bool defaultMode = false;
    QTimer::singleShot(0, [&] {
        seen = qobject_cast<updateProgram *>(QApplication::activeModalWidget());
        if (!seen)
            return;
        defaultMode = seen->mode() == updateProgram::Mode::Default && g_bUpdateDlgOpen == 1;
        seen->reject();
    });
    tools.button(QStringLiteral("ProgramUpdate_PushButton"))->click();

    // Built in the default mode, run, and destroyed when it closed.
    QVERIFY(defaultMode);
    QVERIFY(seen.isNull());
    QCOMPARE(g_bUpdateDlgOpen, uint8_t(0));
    QVERIFY(openDialogs().isEmpty());
}

void UpdateOpenerTest::boardUpdateStartOpensOneDialogOnly()
{
    buildWindow();
    int step = 0;
    int dialogsWhileOpen = -1;
    bool defaultMode = false;
    QTimer probe;
    probe.setInterval(10);
    connect(&probe, &QTimer::timeout, this, [&] {
        const QList<updateProgram *> dialogs = openDialogs();
        if (dialogs.isEmpty())
            return;
        if (step == 0) {
            step = 1;
            defaultMode = dialogs.first()->mode() == updateProgram::Mode::Default;
            // A second start while the dialog is open; the marker runs after its queued call.
            reportUpdateStarted();
            QMetaObject::invokeMethod(this, [&] { step = 2; }, Qt::QueuedConnection);
        } else if (step == 2) {
            dialogsWhileOpen = dialogs.size();
            step = 3;
            for (updateProgram *dialog : dialogs)
                dialog->reject();
        } else if (step == 1 && dialogs.size() > 1) {
            // A second dialog was opened: note it and close them all, so the test ends.
            dialogsWhileOpen = dialogs.size();
            step = 3;
            for (updateProgram *dialog : dialogs)
                dialog->reject();
        }
    });
    probe.start();

    reportUpdateStarted();
    QTRY_COMPARE_WITH_TIMEOUT(step, 3, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(openDialogs().isEmpty(), 30000);

    QVERIFY(defaultMode);
    QCOMPARE(dialogsWhileOpen, 1);
    QCOMPARE(g_bUpdateDlgOpen, uint8_t(0));
}

void UpdateOpenerTest::updateButtonRunsTheDialogThenRestarts()
{
    buildWindow();
    bool defaultMode = false;
    bool buttonsShown = false;
    readertest::ModalWatcher<updateProgram> watcher([&](updateProgram &dialog) {
        defaultMode = dialog.mode() == updateProgram::Mode::Default && g_bUpdateDlgOpen == 1;
        buttonsShown = dialog.button(QStringLiteral("updateBtn"))->isVisible();
        for (int height : {480, 600})
            saveDialogOverWindowGrab(*m_window, dialog, height, QStringLiteral("update-button-%1").arg(height));
    });
    // The button's work ends the application's event loop: it runs in one, as in the program.
    QTimer::singleShot(0, m_window.get(), &LUMOReader::onBtnUpdate);
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [] { QCoreApplication::exit(-1); });
    guard.start(60000);
    const int code = QCoreApplication::exec();

    // The dialog ran in its default mode (the maintenance level's buttons shown), then the window asked to
    // be built anew.
    QVERIFY(watcher.seen());
    QVERIFY(defaultMode);
    QVERIFY(buttonsShown);
    QCOMPARE(code, kRestartCode);
    QCOMPARE(g_bUpdateDlgOpen, uint8_t(0));
    QVERIFY(openDialogs().isEmpty());
}

void UpdateOpenerTest::systemPagePortButtonOpensPortSettings()
{
    buildWindow();
    SystemSettings page;
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<PortSettings *>(QApplication::activeModalWidget());
        opened = dialog != nullptr;
        if (dialog)
            dialog->reject();
    });
    page.findChild<KtPushButton *>(QStringLiteral("pushButton_portSetting"))->click();
    QVERIFY(opened);
    QVERIFY(!QApplication::activeModalWidget());
}

void UpdateOpenerTest::systemPageNetworkButtonOpensTheOneNetworkMenu()
{
    buildWindow();
    SystemSettings page;
    QWidget *opened = nullptr;
    QTimer::singleShot(0, [&] {
        opened = QApplication::activeModalWidget();
        if (auto *menu = qobject_cast<NetConfigWidget *>(opened))
            menu->reject();
    });
    page.findChild<KtPushButton *>(QStringLiteral("pushButton_netConfig"))->click();
    QCOMPARE(opened, static_cast<QWidget *>(NetConfigWidget::instance()));
    QVERIFY(!QApplication::activeModalWidget());
}

void UpdateOpenerTest::presetFirmwareRunsInCloseModeThenStartupGoesOn_data()
{
    QTest::addColumn<QString>("fault"); // of the board's loader
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("image"); // what became of it: "installed", "kept" (for the next start), "set aside"
    const QStringList pages{QStringLiteral("Update BIN: 1/3"), QStringLiteral("Update BIN: 2/3"),
                            QStringLiteral("Update BIN: 3/3")};
    QTest::newRow("the board takes the image")
        << ""
        << pages + QStringList{QStringLiteral("The update is being installed, please do not power off the instrument!"),
                               QStringLiteral("Update completed!")}
        << "installed";
    // No button closes the dialog at this level: a failed update must not hold the start-up, and its reason
    // stays in the log until the dialog ends. What the board said decides the image's fate.
    QTest::newRow("the board cannot erase its flash")
        << "erase" << QStringList{QStringLiteral("The board could not erase its flash memory.")} << "set aside";
    QTest::newRow("the board asks for a page past the end")
        << "beyond end" << pages + QStringList{QStringLiteral("The board asked for page 3 of an image of 3 pages.")}
        << "set aside";
    QTest::newRow("the board never answers")
        << "silent" << QStringList{QStringLiteral("The board did not answer the firmware update.")} << "kept";
    QStringList repeats{pages.at(0)};
    for (int i = 0; i <= CanObject::kRomMaxPageRepeats; ++i)
        repeats << pages.at(1);
    QTest::newRow("the board keeps asking for one page")
        << "repeat" << repeats + QStringList{QStringLiteral("The board kept asking for page 1 of the image.")}
        << "kept";
}

void UpdateOpenerTest::presetFirmwareRunsInCloseModeThenStartupGoesOn()
{
    QFETCH(QString, fault);
    QFETCH(QStringList, log);
    QFETCH(QString, image);
    const bool installed = image == QLatin1String("installed");
    const bool silent = fault == QLatin1String("silent");
    settleEarlierWindows();
    // Start-up's access level: the dialog has no button, nobody can close it.
    g_DataEngine.g_accessLevel = 0;
    m_link.board.setFirmwareLoaderFaults(readertest::loaderFaults(fault));
    m_link.board.setSilent(silent);
    const QByteArray bytes = imageBytes(1100);
    const QString preset = m_root->file(QStringLiteral("/home/root/presetbin/reader.bin"));
    QVERIFY(readertest::writeFileBytes(preset, bytes));
    const int runsBefore = m_link.board.firmwareLoader().completedRuns(CanObject::kTestBoard);
    const int commandsBefore = m_link.board.receivedCommands().size();
    QSignalSpy posted(g_pCanObject, &CanObject::PostMessage);

    // What the dialog shows and how it ends; the start-up waits the real install time, the test less.
    bool closeMode = false;
    bool timersExistedMeanwhile = true;
    QStringList shownLog;
    int result = -1;
    readertest::ModalWatcher<updateProgram> watcher(
        [&](updateProgram &dialog) {
            closeMode = dialog.mode() == updateProgram::Mode::Close;
            // A board that answers at all takes the update over well within the real time.
            readertest::shortenFirmwareWaits(dialog, silent ? 200 : updateProgram::kBoardTakeOverMs);
            connect(&dialog, &QDialog::finished, this, [&, dialog = &dialog](int code) {
                result = code;
                shownLog = dialog->log()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                // The window is still being built: its main timer does not exist yet.
                timersExistedMeanwhile = g_pMainWidget && g_pMainWidget->mainTimer();
                if (g_pMainWidget) {
                    for (int height : {480, 600})
                        saveDialogOverWindowGrab(
                            *g_pMainWidget, *dialog, height,
                            QStringLiteral("startup-firmware-%1-%2").arg(QTest::currentDataTag()).arg(height));
                }
            });
        },
        [](updateProgram &) { return false; }, nullptr, QString(), kRunMs);

    const readertest::LogCapture logged;
    buildWindow();

    // The dialog ran in its close mode during the construction and closed itself.
    QVERIFY(watcher.seen());
    QVERIFY(closeMode);
    QVERIFY(watcher.closedItself());
    // Only the board's install accepts it.
    QCOMPARE(result, int(installed ? QDialog::Accepted : QDialog::Rejected));
    QVERIFY(!timersExistedMeanwhile);
    QCOMPARE(shownLog, log);
    QCOMPARE(g_bUpdateDlgOpen, uint8_t(0));
    // Installed: gone; kept: still offered at the next start; refused by the board: moved aside, kept for a
    // service engineer, named in the log with the board's reason, and the user told once.
    QCOMPARE(QFile::exists(preset), image == QLatin1String("kept"));
    const QString setAside = m_root->file(QStringLiteral("/home/root/presetbin/rejected/reader.bin"));
    QCOMPARE(readertest::fileBytes(setAside), image == QLatin1String("set aside") ? bytes : QByteArray("<missing>"));
    const QStringList boxes = boxesShownByNow();
    if (image == QLatin1String("set aside")) {
        const QString reason = log.last();
        QCOMPARE(boxes, QStringList{noticeOfSetAside(reason)});
        QVERIFY2(logged.warnings().contains(
                     QStringLiteral("preset firmware reader.bin set aside as %1 - %2").arg(setAside, reason)),
                 qPrintable(logged.warnings()));
    } else {
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('|')));
    }
    QCOMPARE(m_link.board.firmwareLoader().completedRuns(CanObject::kTestBoard), runsBefore + (installed ? 1 : 0));
    if (installed)
        QCOMPARE(m_link.board.firmwareLoader().image(CanObject::kTestBoard), bytes);
    // Nothing restarted.
    const QStringList calls = platform::CommandRunner::recordedCalls();
    QVERIFY2(calls.filter(QRegularExpression(QStringLiteral("^reboot\\b"))).isEmpty(), qPrintable(calls.join('|')));

    // The update first, then the start-up commands in their order; the construction went on to the end.
    QStringList messages;
    for (const QList<QVariant> &call : posted)
        messages << messageText(call);
    QCOMPARE(messages.mid(0, 5), (QStringList{messageText(message(CanObject::kMsgUpdateRom, 0, 0)),
                                              messageText(message(CanObject::kMsgStart, 0, 0)),
                                              messageText(message(CanObject::kMsgRequestMotorParams, 1, 0)),
                                              messageText(message(CanObject::kMsgRequestConstentParams, 0, 0)),
                                              messageText(message(CanObject::kMsgTempCtrl, 2, 0))}));
    QVERIFY(m_window->mainTimer() && m_window->mainTimer()->isActive());

    // The update was over when they were posted: the link passed them on to the board after the update
    // (earlier windows' commands may still have been on their way before it).
    const auto sinceUpdate = [&] {
        const QStringList taken = readertest::receivedCommandTexts(m_link.board, commandsBefore);
        const int update = int(taken.indexOf("0:34:63"));
        return update < 0 ? QStringList() : taken.mid(update + 1);
    };
    QTRY_VERIFY_WITH_TIMEOUT(sinceUpdate().contains("0:26:2"), 20000);
    const QStringList arrived = sinceUpdate();
    const int start = int(arrived.indexOf("0:41:0"));
    QVERIFY2(start >= 0, qPrintable(arrived.join(' ')));
    for (const char *command : {"0:4:1", "0:6:0", "0:26:2"})
        QVERIFY2(arrived.indexOf(command) > start, qPrintable(arrived.join(' ')));
}

void UpdateOpenerTest::failedPresetFirmwareIsInstalledAtTheNextStart()
{
    g_DataEngine.g_accessLevel = 0;
    const QString preset = m_root->file(QStringLiteral("/home/root/presetbin/reader.bin"));
    const QByteArray image = imageBytes(700);
    QVERIFY(readertest::writeFileBytes(preset, image));
    const int runsBefore = m_link.board.firmwareLoader().completedRuns(CanObject::kTestBoard);

    // The first start's install fails for want of an answer: the image stays, and the log says which file
    // failed, why, and how many starts it has had.
    m_link.board.setSilent(true);
    {
        const auto speak = qScopeGuard([this] { m_link.board.setSilent(false); });
        const readertest::LogCapture log;
        readertest::ModalWatcher<updateProgram> failing(
            [](updateProgram &dialog) { readertest::shortenFirmwareWaits(dialog, 200); },
            [](updateProgram &) { return false; }, nullptr, QString(), kRunMs);
        buildWindow();
        QVERIFY(failing.closedItself());
        const QString warnings = log.warnings();
        QVERIFY2(warnings.contains(QStringLiteral("preset firmware reader.bin not installed, kept for the next start "
                                                  "(failed 1 of 3 starts): The board did not answer the firmware "
                                                  "update.")),
                 qPrintable(warnings));
    }
    QCOMPARE(readertest::fileBytes(preset), image);

    // The next start installs it, and only then is it gone, with its count of failed starts.
    m_window.reset();
    readertest::ModalWatcher<updateProgram> installing(
        [](updateProgram &dialog) { readertest::shortenFirmwareWaits(dialog); }, [](updateProgram &) { return false; },
        nullptr, QString(), kRunMs);
    buildWindow();
    QVERIFY(installing.closedItself());
    QCOMPARE(QDir(m_root->file(QStringLiteral("/home/root/presetbin"))).entryList(QDir::Files), QStringList());
    QCOMPARE(m_link.board.firmwareLoader().completedRuns(CanObject::kTestBoard), runsBefore + 1);
    QCOMPARE(m_link.board.firmwareLoader().image(CanObject::kTestBoard), image);
    QVERIFY2(boxesShownByNow().isEmpty(), qPrintable(m_boxes.join('|')));
}

void UpdateOpenerTest::presetFirmwareNotInstalledIsSetAsideAndToldOnce_data()
{
    QTest::addColumn<QString>("fault"); // of the board's loader
    // The image's folder takes neither a count beside the image nor the rejected folder: a test runs as
    // root, which writes wherever it likes, so a folder stands where the count would go and a file where the
    // rejected folder would.
    QTest::addColumn<bool>("folderKeepsIt");
    QTest::addColumn<int>("tries"); // starts that offer the image
    QTest::addColumn<QString>("reason");
    const QString starts = QStringLiteral("Its install failed at 3 starts in a row.");
    QTest::newRow("the board keeps asking for one page") << "repeat" << false << 3 << starts;
    QTest::newRow("the board never answers, the folder keeps the image") << "silent" << true << 3 << starts;
    QTest::newRow("the board cannot erase its flash, the folder keeps the image")
        << "erase" << true << 1 << QStringLiteral("The board could not erase its flash memory.");
}

// A board that keeps asking for one page or never answers does not say it refuses the image: each start gives
// up on it within the link's limits and goes on, and after the allowed number of starts the image is set aside;
// a board that refuses it has it set aside at once. The user is told once, and the next start offers nothing, also when
// the image's folder keeps the image where it is.
void UpdateOpenerTest::presetFirmwareNotInstalledIsSetAsideAndToldOnce()
{
    QFETCH(QString, fault);
    QFETCH(bool, folderKeepsIt);
    QFETCH(int, tries);
    QFETCH(QString, reason);
    g_DataEngine.g_accessLevel = 0;
    const bool silent = fault == QLatin1String("silent");
    m_link.board.setFirmwareLoaderFaults(readertest::loaderFaults(fault));
    m_link.board.setSilent(silent);
    const QString preset = m_root->file(QStringLiteral("/home/root/presetbin/reader.bin"));
    const QString rejected = m_root->file(QStringLiteral("/home/root/presetbin/rejected"));
    const QByteArray image = imageBytes(1100);
    QVERIFY(readertest::writeFileBytes(preset, image));
    if (folderKeepsIt) {
        QVERIFY(QDir().mkpath(preset + QStringLiteral(".failed-starts")));
        QVERIFY(readertest::writeFileBytes(rejected, "not a folder"));
    }
    const int startsBefore = m_link.board.firmwareLoader().startedRuns(CanObject::kTestBoard);

    // Two starts after the last that offers it: each passes by an image its folder keeps and says why.
    for (int start = 1; start <= tries + 2; ++start) {
        const bool offered = start <= tries;
        // A board that answers at all takes the update over well within the real time.
        readertest::ModalWatcher<updateProgram> dialog(
            [silent](updateProgram &shown) {
                readertest::shortenFirmwareWaits(shown, silent ? 200 : updateProgram::kBoardTakeOverMs);
            },
            [](updateProgram &) { return false; }, nullptr, QString(), kRunMs);
        m_window.reset();
        const readertest::LogCapture log;
        buildWindow();
        QCOMPARE(passedByLines(log.warnings()),
                 folderKeepsIt && !offered ? QStringList{passedByLine(reason)} : QStringList());
        QCOMPARE(dialog.seen(), offered);
        QCOMPARE(dialog.closedItself(), offered);
        QVERIFY(m_window->mainTimer() && m_window->mainTimer()->isActive());
        // Kept for the starts it may still have; set aside by the last of them, and told once.
        QCOMPARE(QFile::exists(preset), folderKeepsIt || start < tries);
        const QStringList boxes = boxesShownByNow();
        QCOMPARE(boxes.size(), start < tries ? 0 : 1);
        // A silent board's loader never starts.
        QCOMPARE(m_link.board.firmwareLoader().startedRuns(CanObject::kTestBoard),
                 startsBefore + (silent ? 0 : std::min(start, tries)));
        // A loader that was left asking goes quiet before the next start.
        QTRY_VERIFY_WITH_TIMEOUT(!m_link.board.firmwareLoader().isActive(), kRunMs);
    }
    QCOMPARE(m_boxes, QStringList{noticeOfSetAside(reason)});
    if (!folderKeepsIt) {
        QCOMPARE(readertest::fileBytes(rejected + QStringLiteral("/reader.bin")), image);
        QCOMPARE(QDir(m_root->file(QStringLiteral("/home/root/presetbin"))).entryList(QDir::Files), QStringList());
        return;
    }
    QCOMPARE(readertest::fileBytes(preset), image);
    QCOMPARE(readertest::fileBytes(rejected), QByteArray("not a folder"));

    // Another image under the same name is offered again.
    m_link.board.setFirmwareLoaderFaults(SimLoaderFaults());
    m_link.board.setSilent(false);
    QVERIFY(readertest::writeFileBytes(preset, imageBytes(900)));
    readertest::ModalWatcher<updateProgram> installing(
        [](updateProgram &shown) { readertest::shortenFirmwareWaits(shown); }, [](updateProgram &) { return false; },
        nullptr, QString(), kRunMs);
    m_window.reset();
    buildWindow();
    QVERIFY(installing.closedItself());
    QCOMPARE(m_link.board.firmwareLoader().image(CanObject::kTestBoard), imageBytes(900));
}

void UpdateOpenerTest::presetFirmwareInALockedFolderIsOfferedNoMore_data()
{
    QTest::addColumn<bool>("takes");     // the board takes the image, or never answers
    QTest::addColumn<int>("tries");      // starts that offer the image
    QTest::addColumn<QString>("reason"); // the log gives at each start that passes it by
    QTest::newRow("the board takes the image") << true << 1 << QStringLiteral("installed already");
    QTest::newRow("the board never answers")
        << false << presetfirmware::kMaxFailedStarts << QStringLiteral("Its install failed at 3 starts in a row.");
}

// A folder that lets nothing in or out keeps an image installed or refused where it is: each later start passes
// it by and logs why, and the user hears of it once if it was not installed.
void UpdateOpenerTest::presetFirmwareInALockedFolderIsOfferedNoMore()
{
    QFETCH(bool, takes);
    QFETCH(int, tries);
    QFETCH(QString, reason);
    g_DataEngine.g_accessLevel = 0;
    m_link.board.setSilent(!takes);
    const QString folder = m_root->file(QStringLiteral("/home/root/presetbin"));
    const QString preset = folder + QStringLiteral("/reader.bin");
    const QByteArray image = imageBytes(800);
    QVERIFY(readertest::writeFileBytes(preset, image));
    readertest::LockedFolder locked(folder);
    if (!locked.isValid())
        QSKIP("the preset folder cannot be locked on this file system");

    for (int start = 1; start <= tries + 2; ++start) {
        const bool offered = start <= tries;
        readertest::ModalWatcher<updateProgram> dialog(
            [takes](updateProgram &shown) {
                readertest::shortenFirmwareWaits(shown, takes ? updateProgram::kBoardTakeOverMs : 200);
            },
            [](updateProgram &) { return false; }, nullptr, QString(), kRunMs);
        m_window.reset();
        const readertest::LogCapture log;
        buildWindow();
        QCOMPARE(passedByLines(log.warnings()), offered ? QStringList() : QStringList{passedByLine(reason)});
        QCOMPARE(dialog.seen(), offered);
        QCOMPARE(dialog.closedItself(), offered);
        QCOMPARE(boxesShownByNow().size(), takes || start < tries ? 0 : 1);
    }
    if (takes)
        QCOMPARE(m_link.board.firmwareLoader().image(CanObject::kTestBoard), image);
    else
        QCOMPARE(m_boxes, QStringList{noticeOfSetAside(reason)});
    locked.unlock();
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"reader.bin"});
}

void UpdateOpenerTest::startsCutShortCountAsFailed_data()
{
    QTest::addColumn<bool>("countBeside"); // as earlier versions kept it
    QTest::newRow("counted in the settings") << false;
    QTest::newRow("counted beside the image") << true;
}

// A start cut short while it tried the image (a power cut, the program killed) counts as failed: the start
// after the last allowed one sets the image aside without offering it again.
void UpdateOpenerTest::startsCutShortCountAsFailed()
{
    QFETCH(bool, countBeside);
    g_DataEngine.g_accessLevel = 0;
    const QString preset = m_root->file(QStringLiteral("/home/root/presetbin/reader.bin"));
    QVERIFY(readertest::writeFileBytes(preset, imageBytes(900)));
    // An image set aside before under the same name stays beside the new one.
    const QString earlier = m_root->file(QStringLiteral("/home/root/presetbin/rejected/reader.bin"));
    QVERIFY(readertest::writeFileBytes(earlier, "earlier"));
    if (countBeside) {
        const QByteArray digest = QCryptographicHash::hash(imageBytes(900), QCryptographicHash::Sha256).toHex();
        QVERIFY(readertest::writeFileBytes(preset + QStringLiteral(".failed-starts"),
                                           QByteArray::number(presetfirmware::kMaxFailedStarts) + ' ' + digest + '\n'));
    } else {
        for (int start = 0; start < presetfirmware::kMaxFailedStarts; ++start)
            QVERIFY(presetfirmware::recordStart(preset));
    }
    const int startsBefore = m_link.board.firmwareLoader().startedRuns(CanObject::kTestBoard);
    QSignalSpy posted(g_pCanObject, &CanObject::PostMessage);

    readertest::ModalWatcher<updateProgram> dialog([](updateProgram &) {});
    buildWindow();

    QVERIFY(!dialog.seen());
    QVERIFY(!posted.contains(message(CanObject::kMsgUpdateRom, 0, 0)));
    QCOMPARE(m_link.board.firmwareLoader().startedRuns(CanObject::kTestBoard), startsBefore);
    QCOMPARE(readertest::fileBytes(earlier), QByteArray("earlier"));
    QCOMPARE(readertest::fileBytes(m_root->file(QStringLiteral("/home/root/presetbin/rejected/reader-2.bin"))),
             imageBytes(900));
    QCOMPARE(QDir(m_root->file(QStringLiteral("/home/root/presetbin"))).entryList(QDir::Files), QStringList());
    QCOMPARE(boxesShownByNow(),
             QStringList{noticeOfSetAside(QStringLiteral("Its install failed at 3 starts in a row."))});
}

void UpdateOpenerTest::wrongSizePresetFirmwareIsNamedAndToldOnce_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("folderKeepsIt"); // lets nothing in or out
    QTest::newRow("99 bytes") << 99 << false;
    QTest::newRow("59393 bytes") << 59393 << false;
    QTest::newRow("99 bytes, the folder keeps the image") << 99 << true;
}

// An image that is not the size of a board firmware is never offered: the start that finds it names it in the log
// with its size and the sizes a firmware image has, and the user is told once. It is deleted; where its folder
// keeps it, each later start passes it by with the same reason.
void UpdateOpenerTest::wrongSizePresetFirmwareIsNamedAndToldOnce()
{
    QFETCH(int, size);
    QFETCH(bool, folderKeepsIt);
    g_DataEngine.g_accessLevel = 0;
    const QString folder = m_root->file(QStringLiteral("/home/root/presetbin"));
    const QString preset = folder + QStringLiteral("/reader.bin");
    QVERIFY(readertest::writeFileBytes(preset, imageBytes(size)));
    std::optional<readertest::LockedFolder> locked;
    if (folderKeepsIt) {
        locked.emplace(folder);
        if (!locked->isValid())
            QSKIP("the preset folder cannot be locked on this file system");
    }
    const QString reason =
        QStringLiteral("It has %1 bytes, and a board firmware image has 100 to 59392 bytes.").arg(size);
    const QString refused =
        QStringLiteral("BIN文件格式错误! preset firmware reader.bin has %1 bytes, not 100 to 59392");

    for (int start = 1; start <= 3; ++start) {
        readertest::ModalWatcher<updateProgram> dialog([](updateProgram &) {});
        m_window.reset();
        const readertest::LogCapture log;
        buildWindow();
        QVERIFY(!dialog.seen());
        const QString warnings = log.warnings();
        QVERIFY2(warnings.contains(refused.arg(size)) == (start == 1), qPrintable(warnings));
        QCOMPARE(passedByLines(warnings),
                 folderKeepsIt && start > 1 ? QStringList{passedByLine(reason)} : QStringList());
        QCOMPARE(boxesShownByNow().size(), 1);
    }
    QCOMPARE(m_boxes, QStringList{folderKeepsIt ? noticeOfSetAside(reason)
                                                : QStringLiteral("The board firmware reader.bin was not installed: %1 "
                                                                 "It was deleted.")
                                                      .arg(reason)});
    QCOMPARE(QFile::exists(preset), folderKeepsIt);
}

QStringList UpdateOpenerTest::boxesShownByNow()
{
    // The window tells its news through its queued message line: a call queued behind it runs after them.
    bool reached = false;
    QMetaObject::invokeMethod(m_window.get(), [&] { reached = true; }, Qt::QueuedConnection);
    if (!QTest::qWaitFor([&] { return reached; }, 20000))
        return {QStringLiteral("<the window's queue did not run>")};
    return m_boxes;
}

READER_TEST_MAIN(UpdateOpenerTest)
#include "tst_updateopener.moc"
