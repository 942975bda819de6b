#include "simulatedboardlink.h"
#include "widgettest.h"

#include "app/lumoreader.h"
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
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <thread>

// How a main window opens the update dialog: the Tools page's "更新程序", and a board firmware update that the
// board link starts while no update dialog is open; and the port settings and the network menu behind the system
// page's buttons.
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
    void systemPagePortButtonOpensPortSettings();
    void systemPageNetworkButtonOpensTheOneNetworkMenu();

private:
    readertest::SimulatedBoardLink m_link;
    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<LUMOReader> m_window;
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
    MessageBoxDlg::setAnswerHook([](const MessageBoxDlg &) { return 0; });
}

void UpdateOpenerTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    g_DataEngine.g_accessLevel = 1;
    ToolsWidget::setHook(ToolsWidget::Hook::ProgramUpdate, nullptr);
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

void UpdateOpenerTest::systemPagePortButtonOpensPortSettings()
{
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

READER_TEST_MAIN(UpdateOpenerTest)
#include "tst_updateopener.moc"
