#include "logcapture.h"
#include "modalwatcher.h"
#include "screengrab.h"
#include "simulatedboardlink.h"
#include "testfiles.h"
#include "widgettest.h"

#include "app/lumoreader.h"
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
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextEdit>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <memory>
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
    void systemPagePortButtonOpensPortSettings();
    void systemPageNetworkButtonOpensTheOneNetworkMenu();

private:
    void buildWindow();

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

QByteArray imageBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 29 + 3) & 0xFF);
    return bytes;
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
        defaultMode = !seen->m_bAutoReboot && !seen->m_bNoReboot && g_bUpdateDlgOpen == 1;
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
            defaultMode = !dialogs.first()->m_bAutoReboot && !dialogs.first()->m_bNoReboot;
            // A second start while the dialog is open; the marker runs after its queued call.
            reportUpdateStarted();
            QMetaObject::invokeMethod(
                this, [&] { step = 2; }, Qt::QueuedConnection);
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
        defaultMode = !dialog.m_bAutoReboot && !dialog.m_bNoReboot && g_bUpdateDlgOpen == 1;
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
    QTest::addColumn<bool>("eraseError");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("the board takes the image")
        << false << false
        << QStringList{QStringLiteral("Update BIN: 1/3"), QStringLiteral("Update BIN: 2/3"),
                       QStringLiteral("Update BIN: 3/3"),
                       QStringLiteral("The update is being installed, please do not power off the instrument!"),
                       QStringLiteral("Update completed!")};
    // No button closes the dialog at this level: a failed update must not hold the start-up, and its reason
    // stays in the log until the dialog ends.
    QTest::newRow("the board cannot erase its flash")
        << true << false << QStringList{QStringLiteral("The board could not erase its flash memory.")};
    QTest::newRow("the board never answers")
        << false << true << QStringList{QStringLiteral("The board did not answer the firmware update.")};
}

void UpdateOpenerTest::presetFirmwareRunsInCloseModeThenStartupGoesOn()
{
    QFETCH(bool, eraseError);
    QFETCH(bool, silent);
    QFETCH(QStringList, log);
    const bool installed = !eraseError && !silent;
    // Start-up's access level: the dialog has no button, nobody can close it.
    g_DataEngine.g_accessLevel = 0;
    SimLoaderFaults faults;
    faults.eraseError = eraseError;
    m_link.board.setFirmwareLoaderFaults(faults);
    m_link.board.setSilent(silent);
    const QByteArray image = imageBytes(1100);
    QVERIFY(readertest::writeFileBytes(m_root->file(QStringLiteral("/home/root/presetbin/reader.bin")), image));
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
            closeMode = dialog.m_bNoReboot && !dialog.m_bAutoReboot;
            dialog.firmwareInstallTimer()->setInterval(20);
            dialog.firmwareSettleTimer()->setInterval(20);
            dialog.failureShownTimer()->setInterval(20);
            // A board that answers at all takes the update over well within the real time.
            if (silent)
                dialog.boardTakeOverTimer()->setInterval(200);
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

    buildWindow();

    // The dialog ran in its close mode during the construction and closed itself.
    QVERIFY(watcher.seen());
    QVERIFY(closeMode);
    QVERIFY(watcher.closedItself());
    // Only the board's install accepts it; the image stays until then, for the next start.
    QCOMPARE(result, int(installed ? QDialog::Accepted : QDialog::Rejected));
    QVERIFY(!timersExistedMeanwhile);
    QCOMPARE(shownLog, log);
    QCOMPARE(g_bUpdateDlgOpen, uint8_t(0));
    QCOMPARE(QFile::exists(m_root->file(QStringLiteral("/home/root/presetbin/reader.bin"))), !installed);
    QCOMPARE(m_link.board.firmwareLoader().completedRuns(CanObject::kTestBoard), runsBefore + (installed ? 1 : 0));
    if (installed)
        QCOMPARE(m_link.board.firmwareLoader().image(CanObject::kTestBoard), image);
    // Nothing restarted.
    const QStringList calls = platform::CommandRunner::recordedCalls();
    QVERIFY2(calls.filter(QRegularExpression(QStringLiteral("^reboot\\b"))).isEmpty(), qPrintable(calls.join('|')));

    // The update first, then the start-up commands in their order; the construction went on to the end.
    QList<QList<QVariant>> messages;
    for (const QList<QVariant> &call : posted)
        messages << call;
    QCOMPARE(messages.mid(0, 5),
             (QList<QList<QVariant>>{message(CanObject::kMsgUpdateRom, 0, 0), message(CanObject::kMsgStart, 0, 0),
                                     message(CanObject::kMsgRequestMotorParams, 1, 0),
                                     message(CanObject::kMsgRequestConstentParams, 0, 0),
                                     message(CanObject::kMsgTempCtrl, 2, 0)}));
    QVERIFY(m_window->mainTimer() && m_window->mainTimer()->isActive());
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('|')));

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
    const auto shortenWaits = [](updateProgram &dialog) {
        dialog.firmwareInstallTimer()->setInterval(20);
        dialog.firmwareSettleTimer()->setInterval(20);
        dialog.failureShownTimer()->setInterval(20);
    };
    const int runsBefore = m_link.board.firmwareLoader().completedRuns(CanObject::kTestBoard);

    // The first start's install fails: the image stays, and the log says which file failed and why.
    SimLoaderFaults refuse;
    refuse.eraseError = true;
    m_link.board.setFirmwareLoaderFaults(refuse);
    {
        const readertest::LogCapture log;
        readertest::ModalWatcher<updateProgram> failing(
            shortenWaits, [](updateProgram &) { return false; }, nullptr, QString(), kRunMs);
        buildWindow();
        QVERIFY(failing.closedItself());
        const QString warnings = log.warnings();
        QVERIFY2(warnings.contains(QStringLiteral("preset firmware reader.bin not installed, kept for the next "
                                                  "start: The board could not erase its flash memory.")),
                 qPrintable(warnings));
    }
    QCOMPARE(readertest::fileBytes(preset), image);

    // The next start installs it, and only then is it gone.
    m_link.board.setFirmwareLoaderFaults(SimLoaderFaults());
    m_window.reset();
    readertest::ModalWatcher<updateProgram> installing(
        shortenWaits, [](updateProgram &) { return false; }, nullptr, QString(), kRunMs);
    buildWindow();
    QVERIFY(installing.closedItself());
    QVERIFY(!QFile::exists(preset));
    QCOMPARE(m_link.board.firmwareLoader().completedRuns(CanObject::kTestBoard), runsBefore + 1);
    QCOMPARE(m_link.board.firmwareLoader().image(CanObject::kTestBoard), image);
}

READER_TEST_MAIN(UpdateOpenerTest)
#include "tst_updateopener.moc"
