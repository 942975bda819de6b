// The update menu (page 20) inside the main window: the USB update through the USB worker the window starts,
// the worker's reports (the restart question, its notes, the board firmware's update dialog with the simulated
// board), the network entry, and the factory reset with each access code through the restart loop.
#include "../pagechecks.h"
#include "flowfixture.h"
#include "queryrows.h"
#include "screengrab.h"

#include "app/startup.h"
#include "basesettings/factoryreset.h"
#include "basesettings/toolswidget.h"
#include "boardlink/canobject.h"
#include "core/boardcommand.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/softwareupdatewgt.h"
#include "customerscreens/updatewgt.h"
#include "database/sqloperation.h"
#include "engineering/updateprogram.h"
#include "network/http_pemzo.h"
#include "network/updatethread.h"
#include "platform/commandrunner.h"
#include "platform/threadhandover.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QApplication>
#include <QLabel>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace settingskeys;
using readertest::FlowFixture;

namespace {

constexpr int kDeadlineMs = 60000;
const QString kWarning =
    QStringLiteral("With software update you may lose your data on the reader, make a backup of your data");
const QString kNoStick =
    QStringLiteral("No USB flash drive found, please make sure the USB flash drive is inserted and try again...");
const QString kRestartQuestion = QStringLiteral("Do you want to restart the instrument to complete the update for "
                                                "now?\nTo prevent the data loss, please export your Test Records "
                                                "before restart.");

QList<updateProgram *> openUpdateDialogs()
{
    QList<updateProgram *> dialogs;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<updateProgram *>(widget); dialog && dialog->isVisible())
            dialogs << dialog;
    }
    return dialogs;
}

QVariant setting(const char *key)
{
    return QSettings().value(QLatin1String(key));
}

int rows(const char *table)
{
    return readertest::queryRows(QStringLiteral("select count(*) from ") + QLatin1String(table)).value(0).toInt();
}

} // namespace

class UpdateMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void usbUpdateConfirmedTwiceStartsOnce();
    void usbUpdateWithoutWorkerKeepsTheIdleFlag();
    void packageInstallWaitsInItsBox();
    void workerReports_data();
    void workerReports();
    void netEntryNeedsANetwork_data();
    void netEntryNeedsANetwork();
    void factoryReset_data();
    void factoryReset();
    void wrongCodeChangesNothing();
    void failedDatabaseStepKeepsTheWindow();
    void screensAsTheUserSeesThem();
    // Last: the board keeps its firmware loader's state for the rest of the process.
    void stagedFirmwareOpensOneUpdateDialog();

private:
    updateWgt *page() const { return m_flow->screen<updateWgt>(PEMZO_INTERFACE_UPDATE); }
    // Runs `work` in the USB worker's thread and waits for it.
    static void inWorker(const std::function<void()> &work);
    // Settings and data a used reader has, which a reset must undo.
    void useTheReader();
    // Taps "Factory Reset" inside the event loop with `answer` typed and returns the loop's exit code: the
    // restart code when the reset ended it within the tap, 0 (from the quit posted after the tap) when it did not.
    int resetInEventLoop(const std::optional<QString> &answer);

    std::unique_ptr<FlowFixture> m_flow;
};

void UpdateMenuTest::initTestCase()
{
    platform::CommandRunner::setRecordOnly(true);
    m_flow = std::make_unique<FlowFixture>();
}

void UpdateMenuTest::init()
{
    m_flow->begin();
    g_DataEngine.data_bWifiConnected = 0;
    g_netOK.store(0);
    g_DataEngine.data_usbUpdateReady.store(1);
    platform::CommandRunner::clearRecordedCalls();
    m_flow->buildWindow();
    QVERIFY(g_pUpdateThread);
    m_flow->showPage(PEMZO_INTERFACE_UPDATE);
}

void UpdateMenuTest::cleanup()
{
    // The grabs switch languages; one that failed half-way leaves the program's default again.
    g_Language = kLanguageEnglish;
    m_flow->end();
    // The port settings a test gave the reader (the fixture leaves them alone).
    g_DataEngine.data_lisUpload = 0;
    g_DataEngine.data_lisPort = -1;
    g_DataEngine.data_readerPort = 0;
}

void UpdateMenuTest::cleanupTestCase()
{
    m_flow.reset();
}

void UpdateMenuTest::inWorker(const std::function<void()> &work)
{
    platform::runInThreadOf(g_pUpdateThread, work);
}

int UpdateMenuTest::resetInEventLoop(const std::optional<QString> &answer)
{
    m_flow->keyboardAnswers = {answer};
    // The reset decides within the tap: a loop the tap did not end is ended by the quit posted after it. A quit
    // left undelivered because the tap ended the loop goes with `after`, so it cannot end a later loop.
    QObject after;
    QTimer::singleShot(0, &after, [this, &after] {
        m_flow->tap(page()->pushButton_reset);
        QMetaObject::invokeMethod(&after, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    });
    return QCoreApplication::exec();
}

void UpdateMenuTest::usbUpdateConfirmedTwiceStartsOnce()
{
    QSignalSpy reports(g_pUpdateThread, QOverload<QString, int>::of(&updateThread::updateInfo));
    // The worker is held busy, so the first run waits behind the hold while the second confirmation comes.
    QSemaphore held;
    QSemaphore release;
    QMetaObject::invokeMethod(g_pUpdateThread, [&] {
        held.release();
        release.acquire();
    });
    QVERIFY(held.tryAcquire(1, kDeadlineMs));

    QString okCaption;
    m_flow->boxSeen = [&okCaption](const MessageBoxDlg &box) { okCaption = box.okText(); };
    m_flow->boxAnswer = 0;
    m_flow->tap(page()->pushButton_usb);
    QCOMPARE(g_DataEngine.data_usbUpdateReady.load(), uint8_t(1));
    m_flow->boxAnswer = 1;
    m_flow->tap(page()->pushButton_usb);
    QCOMPARE(g_DataEngine.data_usbUpdateReady.load(), uint8_t(0));
    m_flow->tap(page()->pushButton_usb);
    QCOMPARE(okCaption, QStringLiteral("Update\nanyway"));
    release.release();

    // No stick in the test root: the one run says so and sets the worker idle again.
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes.count(kNoStick), 1, kDeadlineMs);
    inWorker([] {});
    QCoreApplication::processEvents();
    QCOMPARE(reports.count(), 1);
    QCOMPARE(m_flow->boxes, (QStringList{kWarning, kWarning, kWarning, kNoStick}));
    QCOMPARE(g_DataEngine.data_usbUpdateReady.load(), uint8_t(1));

    // The run that follows is started again.
    m_flow->tap(page()->pushButton_usb);
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes.count(kNoStick), 2, kDeadlineMs);
}

void UpdateMenuTest::usbUpdateWithoutWorkerKeepsTheIdleFlag()
{
    updateThread *const worker = g_pUpdateThread;
    g_pUpdateThread = nullptr;
    updateWgt orphan;
    g_pUpdateThread = worker;
    m_flow->boxAnswer = 1;
    orphan.pushButton_usb->click();
    orphan.pushButton_usb->click();
    QCOMPARE(g_DataEngine.data_usbUpdateReady.load(), uint8_t(1));
    QVERIFY(m_flow->boxes.isEmpty());

    // The window's page, built with the worker, still starts a run.
    m_flow->tap(page()->pushButton_usb);
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes.count(kNoStick), 1, kDeadlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(g_DataEngine.data_usbUpdateReady.load(), uint8_t(1), kDeadlineMs);
}

void UpdateMenuTest::packageInstallWaitsInItsBox()
{
    int mode = MessageBoxDlg::ModePlain;
    m_flow->boxSeen = [&mode](const MessageBoxDlg &box) { mode = box.mode(); };
    inWorker([] { emit g_pUpdateThread->emitUsbUpdateMsg(); });
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes, QStringList{QStringLiteral("Updating program please wait...")},
                              kDeadlineMs);
    // The box that closes once the worker is idle again.
    QCOMPARE(mode, int(MessageBoxDlg::ModeUpdateWait));
}

void UpdateMenuTest::workerReports_data()
{
    QTest::addColumn<QString>("msg");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("commands");
    QTest::newRow("installed, restart now")
        << kRestartQuestion << int(updateThread::kInstalled) << 1 << QStringList{QStringLiteral("reboot")};
    QTest::newRow("installed, not now") << kRestartQuestion << int(updateThread::kInstalled) << 0 << QStringList();
    QTest::newRow("a note") << QStringLiteral("Update folder not found...") << int(updateThread::kFailed) << 1
                            << QStringList();
}

void UpdateMenuTest::workerReports()
{
    QFETCH(QString, msg);
    QFETCH(int, state);
    QFETCH(int, answer);
    QFETCH(QStringList, commands);
    QStringList shown;
    m_flow->boxSeen = [&shown](const MessageBoxDlg &box) { shown << QString::number(box.cancelShown()); };
    m_flow->boxAnswer = answer;
    inWorker([msg, state] { emit g_pUpdateThread->updateInfo(msg, state); });
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes, QStringList{msg}, kDeadlineMs);
    // The question has Cancel, a note only Ok.
    QCOMPARE(shown, QStringList{QString::number(state == updateThread::kInstalled)});
    QCOMPARE(platform::CommandRunner::recordedCalls().filter(QStringLiteral("reboot")), commands);
}

void UpdateMenuTest::netEntryNeedsANetwork_data()
{
    QTest::addColumn<bool>("wifi");
    QTest::addColumn<bool>("netOK");
    QTest::addColumn<bool>("opens");
    QTest::newRow("no network") << false << false << false;
    QTest::newRow("Wi-Fi") << true << false << true;
    QTest::newRow("wired") << false << true << true;
}

void UpdateMenuTest::netEntryNeedsANetwork()
{
    QFETCH(bool, wifi);
    QFETCH(bool, netOK);
    QFETCH(bool, opens);
    g_DataEngine.data_bWifiConnected = wifi;
    g_netOK.store(netOK);
    // Posts of the user-interface thread only: the cloud worker also posts to itself.
    QList<int> posts;
    QObject watching;
    connect(
        g_http_pemzo, &http_pemzo::PostMessage, &watching,
        [&posts](int msg) {
            if (QThread::currentThread() == qApp->thread())
                posts << msg;
        },
        Qt::DirectConnection);
    m_flow->tap(page()->pushButton_net);
    QCOMPARE(m_flow->boxes, opens ? QStringList() : QStringList{QStringLiteral("No network")});
    QCOMPARE(m_flow->currentPage(), int(opens ? PEMZO_INTERFACE_SOFTWARE_UPDATE : PEMZO_INTERFACE_UPDATE));
    // Page 19 entered with type 1 checks for a version.
    QCOMPARE(posts.contains(http_pemzo::MSG_GETVERSION), opens);
    // Its back leads here, and this page's back to the settings.
    if (opens) {
        m_flow->tap(m_flow->screen<softwareUpdateWgt>(PEMZO_INTERFACE_SOFTWARE_UPDATE)->pushButton_back);
        QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_UPDATE));
    }
    m_flow->tap(page()->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SETTINGS));
    // The version check posted runs out before the window goes.
    QSignalSpy marker(g_http_pemzo, &http_pemzo::emitUsbUpdateMsg);
    emit g_http_pemzo->PostMessage(http_pemzo::MSG_USBUPDATE, 0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!marker.isEmpty(), kDeadlineMs);
}

void UpdateMenuTest::useTheReader()
{
    CDataEngine &e = g_DataEngine;
    const auto set = [](const char *key, int value) { writeSettingInt(QLatin1String(key), value); };
    e.data_autoPrint = 1;
    set(kInitAutoPrint, 1);
    e.data_commenting = 1;
    set(kTopInitCommenting, 1);
    e.data_testCount = 17;
    set(kInitTestCount, 17);
    e.data_testCountSet = 100;
    set(kInitTestCountSet, 100);
    e.data_needQC = 1;
    set(kInitNeedQc, 1);
    e.g_brightnessLevel = 3;
    set(kInitBrightness, 3);
    e.data_qrActive = 0;
    set(kTopInitQrActive, 0);
    e.data_enableSampleID = 0;
    set(kInitEnableSampleId, 0);
    e.data_incubation_start = 9;
    set(kInitIncubationStart, 9);
    e.data_loginSuccess = 1;
    set(kTopInitLoginSuccess, 1);
    e.data_accountSiteID = 12;
    set(kTopInitAccountSiteId, 12);
    e.data_cloudUserName = QStringLiteral("alice");
    e.data_cloudPassword = QStringLiteral("secret-pw");
    e.data_pemzo_userName = e.data_cloudUserName;
    e.data_pemzo_password = e.data_cloudPassword;
    e.data_AccessToken = QStringLiteral("token-1");
    e.data_accountOwner = QStringLiteral("Farm A");
    writeSettingString(QLatin1String(kTopInitPemzoHttpUserName), e.data_cloudUserName);
    writeSettingString(QLatin1String(kTopInitPemzoHttpPassword), e.data_cloudPassword);
    writeSettingString(QLatin1String(kTopInitAccessToken), e.data_AccessToken);
    writeSettingString(QLatin1String(kTopInitAccountOwner), e.data_accountOwner);
    e.data_setupWizard = 0;
    set(kTopInitSetupWizard, 0);
    // LIS upload on a serial line: port 7 is the LIS link's until the reset hands it back.
    e.data_lisUpload = 1;
    set(kInitLisUpload, 1);
    e.data_lisPort = 1;
    set(kInitLisPort, 1);
    e.data_readerPort = 0;
    set(kPortsetReaderPort, 0);
    e.data_pemzo_clientId = QStringLiteral("client-7");

    QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(31, true, QStringLiteral("Aflatoxin"))));
    QVERIFY(FlowFixture::selectItemForSite(31));
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("insert into TestRecord (id) values (?)"), {5}));
    QVERIFY(SqlOperation::addQRString(QStringLiteral("QR-1")));
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("insert into WifiConfigTable (ssid) values (?)"),
                                       {QStringLiteral("farm")}));
}

void UpdateMenuTest::factoryReset_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("newDatabase");
    QTest::newRow("records cleared") << "RV580917" << false;
    QTest::newRow("new database") << "50928164" << true;
}

void UpdateMenuTest::factoryReset()
{
    QFETCH(QString, code);
    QFETCH(bool, newDatabase);
    useTheReader();
    const int calibrations = rows("CalDataTable");
    const int users = rows("user");
    QVERIFY(calibrations > 0);
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("insert into user (Username, Password) values (?, ?)"),
                                       {QStringLiteral("clara"), QStringLiteral("x")}));

    QCOMPARE(resetInEventLoop(code), factoryreset::kFactoryResetExitCode);
    QVERIFY(m_flow->boxes.isEmpty());
    QCOMPARE(m_flow->keyboardRequests.size(), 1);
    QCOMPARE(m_flow->keyboardRequests.first().echoMode, QLineEdit::Password); // never shown as typed

    // The settings file, key by key, in the order of the reset.
    const QList<QPair<const char *, QVariant>> expected = {
        {kTopInitSetupWizard, 1},    {kInitAutoPrint, 0},       {kTopInitCommenting, 0},  {kInitTempCtrl, 1},
        {kInitLisUpload, 0},         {kInitLisPort, -1},        {kPortsetReaderPort, 1},  {kInitLocalIpDhcp, 1},
        {kTopInitAccountSiteId, -1}, {kTopInitLoginSuccess, 0}, {kInitNeedQc, 0},         {kInitTestCount, 0},
        {kInitBrightness, 7},        {kTopInitQrActive, 1},     {kInitEnableSampleId, 1}, {kInitEnableOperatorId, 1},
        {kInitTestCountSet, 250},    {kInitMicroSwitch2, 1},    {kInitMicroSwitch, 1},    {kInitIncubationReadOnly, 1},
        {kInitIncubationStart, 5},   {kInitIncubationSleep, 2},
    };
    for (const auto &entry : expected)
        QVERIFY2(setting(entry.first).toInt() == entry.second.toInt(), entry.first);
    QCOMPARE(setting(kInitTargetTemp).toFloat(), 50.0f);
    for (const char *key :
         {kTopInitPemzoHttpUserName, kTopInitPemzoHttpPassword, kTopInitAccessToken, kTopInitAccountOwner})
        QVERIFY2(setting(key).toString().isEmpty(), key);
    // The same in memory; the cloud account is forgotten, the reader's client id stays.
    const CDataEngine &e = g_DataEngine;
    QCOMPARE(int(e.data_setupWizard), 1);
    QCOMPARE(e.data_testCountSet, 250);
    QCOMPARE(e.g_brightnessLevel, 7);
    QCOMPARE(e.data_incubationStartTime.get(), QTime(2, 30));
    QCOMPARE(e.data_incubationSleepSec.load(), 7200);
    for (const LockedValue<QString> *text : {&e.data_cloudUserName, &e.data_cloudPassword, &e.data_pemzo_userName,
                                             &e.data_pemzo_password, &e.data_AccessToken, &e.data_accountOwner})
        QVERIFY(text->isEmpty());
    QCOMPARE(int(e.data_loginSuccess.load()), 0);
    QCOMPARE(e.data_accountSiteID.load(), -1);
    QCOMPARE(e.data_pemzo_clientId.get(), QStringLiteral("client-7"));
    QCOMPARE(int(e.data_lisUpload), 0);
    QCOMPARE(e.data_lisPort.load(), -1);
    QCOMPARE(e.data_readerPort.load(), 1);

    // The database, by code: records, chosen items and QR codes go either way.
    QCOMPARE(rows("TestRecord"), 0);
    QCOMPARE(rows("SelectedItemTable"), 0);
    QCOMPARE(rows("QRStringTable"), 0);
    QCOMPARE(rows("CalDataTable"), newDatabase ? 0 : calibrations);
    QCOMPARE(rows("user"), newDatabase ? users : users + 1);
    // Joined Wi-Fi networks survive unless the database is new.
    QCOMPARE(rows("WifiConfigTable"), newDatabase ? 0 : 1);

    // The window the restart loop builds next starts the set-up path on the language page.
    m_flow->buildWindow();
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SELECT_LANGUAGE));
}

void UpdateMenuTest::wrongCodeChangesNothing()
{
    useTheReader();
    for (const std::optional<QString> &answer :
         {std::optional<QString>(QStringLiteral("rv580917")), std::optional<QString>(QStringLiteral("1234")),
          std::optional<QString>()}) {
        QCOMPARE(resetInEventLoop(answer), 0);
    }
    // Two wrong codes say so; a closed keyboard says nothing.
    QCOMPARE(m_flow->boxes, (QStringList{QStringLiteral("password error!"), QStringLiteral("password error!")}));
    QCOMPARE(setting(kInitAutoPrint).toInt(), 1);
    QCOMPARE(setting(kTopInitPemzoHttpUserName).toString(), QStringLiteral("alice"));
    QCOMPARE(g_DataEngine.data_AccessToken.get(), QStringLiteral("token-1"));
    QCOMPARE(int(g_DataEngine.data_setupWizard), 0);
    QCOMPARE(rows("TestRecord"), 1);
    QCOMPARE(rows("QRStringTable"), 1);
}

void UpdateMenuTest::failedDatabaseStepKeepsTheWindow()
{
    useTheReader();
    // A table the reset drops is missing: its drop fails.
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("drop table QRStringTable")));
    QCOMPARE(resetInEventLoop(QStringLiteral("RV580917")), 0);
    QCOMPARE(m_flow->boxes,
             QStringList{QStringLiteral(
                 "The database could not be reset. The settings are reset, the test records are kept.")});
    QCOMPARE(rows("TestRecord"), 1);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_UPDATE));
}

void UpdateMenuTest::screensAsTheUserSeesThem()
{
    readertest::EnglishTexts chinese({
        {QStringLiteral("Software updates"), QString::fromUtf8("软件更新")},
        {QStringLiteral("USB Update"), QString::fromUtf8("U盘更新")},
        {QStringLiteral("Net Update"), QString::fromUtf8("网络更新")},
        {QStringLiteral("Factory Reset"), QString::fromUtf8("恢复出厂设置")},
    });
    for (const bool inChinese : {true, false}) {
        readertest::ScopedTranslator translator(chinese, inChinese);
        g_Language = inChinese ? 0 : 1;
        m_flow->buildWindow();
        m_flow->showPage(PEMZO_INTERFACE_UPDATE);
        QCOMPARE(page()->pushButton_reset->text(),
                 inChinese ? QString::fromUtf8("恢复出厂设置") : QStringLiteral("Factory Reset"));
        QCOMPARE(readertest::cutTexts(*page()), QString());
        QCOMPARE(readertest::formWidgetMismatch(*page(), QStringLiteral("pushButton_net"), QRect(231, 205, 336, 65),
                                                page()->pushButton_net->text()),
                 QString());
        saveScreenGrab(*m_flow->window(), QStringLiteral("updatemenu-") + (inChinese ? "zh" : "en"));
    }
}

void UpdateMenuTest::stagedFirmwareOpensOneUpdateDialog()
{
    // The dialog runs modally inside the page's slot: the probe looks at it from inside and closes it once the
    // board has taken the update command and one more pass has delivered any other queued report.
    const auto boardTookUpdate = [this] {
        for (const SimCommand &command : m_flow->board().receivedCommands()) {
            if (command.board == CanObject::kTestBoard && command.cmd == boardcmd::CMD_UPDATE_ROM)
                return true;
        }
        return false;
    };
    int step = 0;
    int mostOpen = 0;
    bool restartMode = false;
    QTimer probe;
    probe.setInterval(10);
    connect(&probe, &QTimer::timeout, this, [&] {
        const QList<updateProgram *> dialogs = openUpdateDialogs();
        mostOpen = std::max(mostOpen, int(dialogs.size()));
        if (dialogs.isEmpty())
            return;
        restartMode = dialogs.first()->mode() == updateProgram::Mode::Restart;
        if (step == 0 && boardTookUpdate()) {
            step = 1;
        } else if (step == 1) {
            step = 2;
            for (updateProgram *dialog : dialogs)
                dialog->reject();
        }
    });
    probe.start();

    inWorker([] { emit g_pUpdateThread->updateInfo(QString(), updateThread::kFirmwareReady); });
    QTRY_COMPARE_WITH_TIMEOUT(step, 2, kDeadlineMs);
    QTRY_VERIFY_WITH_TIMEOUT(openUpdateDialogs().isEmpty(), kDeadlineMs);
    probe.stop();
    QCOMPARE(mostOpen, 1);
    QVERIFY(restartMode);
    QCOMPARE(g_bUpdateDlgOpen, uint8_t(0));
}

READER_TEST_MAIN(UpdateMenuTest)
#include "tst_updatemenu.moc"
