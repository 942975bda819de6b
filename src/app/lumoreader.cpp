#include "lumoreader.h"

#include "gainscreens.h"
#include "lumoreaderform.h"
#include "networkmenuhook.h"
#include "networksetup.h"
#include "presetfirmware.h"
#include "servicescreens.h"
#include "startup.h"
#include "toolsexport.h"
#include "toolspagescreens.h"
#include "userinputwatch.h"

#include "basesettings/settings.h"
#include "basesettings/systemsettings.h"
#include "basesettings/toolswidget.h"
#include "core/calibrationrecord.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "core/standincalibration.h"
#include "core/textcodec.h"
#include "customerscreens/chooseitemwgt.h"
#include "customerscreens/historywgt.h"
#include "customerscreens/pemzopage.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/qc_historywgt.h"
#include "customerscreens/qc_testresultwgt.h"
#include "customerscreens/selectitem.h"
#include "customerscreens/testresultwgt.h"
#include "database/sqloperation.h"
#include "engineering/backlight.h"
#include "engineering/debugerwidget.h"
#include "engineering/portsettings.h"
#include "engineering/updateprogram.h"
#include "exportimport/importthread.h"
#include "hostlink/comobject.h"
#include "hostlink/comobject_h0.h"
#include "network/http_pemzo.h"
#include "network/servercommunication.h"
#include "network/wifithread.h"
#include "peripherals/gpiohelpers.h"
#include "peripherals/innercodethread.h"
#include "peripherals/scangunthread.h"
#include "platform/commandrunner.h"
#include "platform/readerclock.h"
#include "platform/rootpath.h"
#include "platform/threadhandover.h"
#include "testengine/ctestbase.h"
#include "testengine/runcontroller.h"
#include "widgets/ktpushbutton.h"
#include "widgets/kttoolbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <utility>

LUMOReader *g_pMainWidget = nullptr;

namespace {

using namespace settingskeys;

// Room the temperature-curve button keeps beside its caption.
constexpr int kCurveCaptionMargin = 20;
// Where the temperature-curve button's middle stands when the status group leaves it room, and how far it keeps
// from the group's first shown piece.
constexpr int kCurveCentre = 370;
constexpr int kCurveGroupGap = 10;

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

std::function<LUMOReader::WifiLinkState()> &wifiLinkStateReader()
{
    static std::function<LUMOReader::WifiLinkState()> reader;
    return reader;
}

QSize desktopSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry().size() : QSize();
}

} // namespace

// The library is static: the main window's pictures (app.qrc) are linked only when it asks for them.
static void registerMainWindowResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(app);
        return true;
    }();
    Q_UNUSED(registered)
}

LUMOReader::LUMOReader() : QWidget(nullptr), ui(new LUMOReaderForm)
{
    registerMainWindowResources();
    ui->setupUi(this);
    g_pMainWidget = this;
    ui->widget_reboot->hide();

    initForm();
    initSqlDatabase();
    createTestEngine();
    initComThread();
    // Before the pages: the customer settings build their own Tools page, which the hook wires at birth.
    installToolsRecordExportHook();
    installToolsPageScreens();
    installItemGainScreens();
    installServiceScreens();
    Settings::setDebugPageFactory(&DebugerWidget::createPage);
    initPemzoWidgets();
    initConnections();
    userLogin();
    firstShow();
    createUpdateButton();
    updatePresetBin();
    initOthers();
    initWidget();
}

LUMOReader::~LUMOReader()
{
    delete ui;
    if (g_pMainWidget == this)
        g_pMainWidget = nullptr;
}

// Construction

void LUMOReader::initForm()
{
    QPalette background = palette();
    background.setBrush(QPalette::All, QPalette::Window, QColor(245, 245, 245));
    setAutoFillBackground(true);
    setPalette(background);
    ui->stackedWidget->setPalette(background);
    ui->label_unConnect->hide();
    ui->label_unConnect_wifi->hide();
    ui->label_usb->hide();

    if (g_bLargeScreen) {
        ui->Top_Label_2->resize(1, 110);
        setMinimumSize(800, 600);
        setMaximumSize(800, 600);
        ui->stackedWidget->setGeometry(0, 113, 800, 487);
        ui->pushButton_singleTest->setGeometry(1, 30, 159, 80);
        ui->pushButton_batchTest->setGeometry(161, 30, 159, 80);
        ui->pushButton_itemManager->setGeometry(321, 30, 159, 80);
        ui->pushButton_history->setGeometry(481, 30, 159, 80);
        ui->pushButton_settings->setGeometry(641, 30, 159, 80);
    }
    setToolButtonLook(ui->pushButton_singleTest, QStringLiteral(":/res/单样测试2.png"), ToolButtonBlue);
    setToolButtonLook(ui->pushButton_batchTest, QStringLiteral(":/res/批量测试1.png"), ToolButtonDark);
    setToolButtonLook(ui->pushButton_itemManager, QStringLiteral(":/res/项目管理1.png"), ToolButtonDark);
    setToolButtonLook(ui->pushButton_history, QStringLiteral(":/res/历史记录1.png"), ToolButtonDark);
    setToolButtonLook(ui->pushButton_settings, QStringLiteral(":/res/系统设置1.png"), ToolButtonDark);
    for (QToolButton *button :
         {static_cast<QToolButton *>(ui->pushButton_singleTest), static_cast<QToolButton *>(ui->pushButton_batchTest),
          static_cast<QToolButton *>(ui->pushButton_itemManager), static_cast<QToolButton *>(ui->pushButton_history),
          static_cast<QToolButton *>(ui->pushButton_settings)}) {
        button->setIconSize(QSize(60, 60));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // The customer pages' stack covers the base tool bar, but ends a pixel short of the large screen's right
        // edge: shown, the last button would draw a dark line there and take a press at the screen's edge.
        button->hide();
    }
    setBlueButtonStyle(ui->pushButton_temp);
    // The curve button grows with its caption about its place in the middle of the header.
    KtPushButton *curve = ui->pushButton_temp;
    curve->ensurePolished();
    const int curveWidth = std::max(curve->minimumWidth(), captionWidth(*curve) + kCurveCaptionMargin);
    curve->resize(curveWidth, curve->height());
    placeCurveButton();

    connect(ui->pushButton_singleTest, &QToolButton::clicked, this, &LUMOReader::on_pushButton_singleTest_clicked);
    connect(ui->pushButton_batchTest, &QToolButton::clicked, this, &LUMOReader::on_pushButton_batchTest_clicked);
    connect(ui->pushButton_itemManager, &QToolButton::clicked, this, &LUMOReader::on_pushButton_itemManager_clicked);
    connect(ui->pushButton_history, &QToolButton::clicked, this, &LUMOReader::on_pushButton_history_clicked);
    connect(ui->pushButton_settings, &QToolButton::clicked, this, &LUMOReader::on_pushButton_settings_clicked);
}

void LUMOReader::initSqlDatabase()
{
    const int reset = readSettingInt(key(kInitReset), -1);
    const int update = readSettingInt(key(kInitUpdateFirstBoot), 0);
    const int usbUpdate = readSettingInt(key(kInitUsbUpdateFirstBoot), 1);

    if (usbUpdate == 1) {
        g_DataEngine.data_localVersion = 0;
        writeSettingInt(key(kTopInitLocalVersion), 0);
        g_DataEngine.data_localVersionNew = 0;
        writeSettingInt(key(kTopInitLocalVersionNew), 0);
        g_DataEngine.data_savedChunkedPath.clear();
        writeSettingString(key(kInitChunkedPath), QString());
        writeSettingInt(key(kInitUsbUpdateFirstBoot), 0);
        platform::syncDisks();
    }

    // At the first start after a program update, and after a reset request, the database starts anew.
    bool opened = false;
    if (update == 1 || reset == 1) {
        resetMicroSwitchSettings();
        // Closes the connection a previous window left open before the file goes, so nothing is written into
        // the deleted file; a file that cannot be deleted stays in use.
        opened = SqlOperation::resetSqlDatabase() || SqlOperation::database().isOpen();
    } else {
        opened = SqlOperation::openDatabase();
    }

    bool resetConfirmed = false;
    if (!opened) {
        // Service tells a wrong password, a cut file and a foreign file apart by this line.
        qWarning().noquote() << "database refused:" << SqlOperation::lastErrorText();
        if (showMessageBox(tr("数据存储异常，需恢复出厂，所有数据将丢失，是否继续？"), MessageBoxDlg::OkCancel,
                           MessageBoxDlg::ModePlain) == 1) {
            writeSettingInt(key(kInitReset), 1);
            platform::syncDisks();
            resetConfirmed = true;
        }
    } else {
        SqlOperation::clearPresetRecordTable();
        // Records left in the upload hold count as not uploaded again.
        SqlOperation::sqlQueryExec(QStringLiteral("update TestRecord set Uploaded=0 where Uploaded=-1"));
        // That release reads every test once: the pages it left in the connection's cache serve nothing later.
        SqlOperation::sqlQueryExec(QStringLiteral("pragma shrink_memory"));
    }

    // A reset the user has just confirmed is the next start's to carry out, whatever the flag read before.
    if (reset != 0 && !resetConfirmed) {
        writeSettingInt(key(kInitReset), 0);
        platform::syncDisks();
    }
    if (update != 0) {
        writeSettingInt(key(kInitUpdateFirstBoot), 0);
        platform::syncDisks();
    }
}

void LUMOReader::createTestEngine()
{
    // The test engine's database look-ups are installed with the workers (initComThread), before any reply
    // can arrive.
    m_runController = new RunController(this);
}

int LUMOReader::startupState() const
{
    return m_runController->startupState();
}

bool LUMOReader::boardTesting() const
{
    return m_runController->boardTesting();
}

uint8_t LUMOReader::waitingForRespond() const
{
    return m_runController->waitingForRespond();
}

const int32_t *LUMOReader::selfTestWords() const
{
    return m_runController->selfTestWords();
}

CTestBase *LUMOReader::testBase() const
{
    return m_runController->testBase();
}

int LUMOReader::handshakeStep() const
{
    return m_runController->handshakeStep();
}

int LUMOReader::handshakeTicks() const
{
    return m_runController->handshakeTicks();
}

bool LUMOReader::silentNoCard() const
{
    return m_runController->silentNoCard();
}

void LUMOReader::connectInnerCodeReader()
{
    if (!g_pInnerCodeThread)
        return;
    connect(g_pInnerCodeThread, &InnerCodeThread::errorMsg, this, &LUMOReader::onPreShowMsg, Qt::UniqueConnection);
    connect(g_pInnerCodeThread, &InnerCodeThread::sendQRInfo, this, &LUMOReader::on_QRInfo, Qt::UniqueConnection);
}

void LUMOReader::initConnections()
{
    connectRunController();
    // The code reader outlives the windows: each new window listens to it once it exists.
    connectInnerCodeReader();
    if (g_pCanObject) {
        connect(g_pCanObject, &CanObject::sendQRInfo, this, &LUMOReader::on_QRInfo);
        // The link's thread waits while its reply or scan is handled here.
        platform::connectWaiting(g_pCanObject, &CanObject::postUiThreadMessage, this, &LUMOReader::onThreadMessage);
        platform::connectWaiting(g_pCanObject, &CanObject::postScan, m_runController, &RunController::dispatchTestData);
        connect(g_pCanObject, &CanObject::errorMsg, this, &LUMOReader::onPreShowMsg);
    }
    if (g_pScanGunThread)
        connect(g_pScanGunThread, &ScanGunThread::errorMsg, this, &LUMOReader::onPreShowMsg);
    if (g_pComObject_H0) {
        platform::connectWaiting(g_pComObject_H0, &ComObject_H0::postUiThreadMessage, this,
                                 &LUMOReader::onThreadMessage);
        platform::connectWaiting(g_pComObject_H0, &ComObject_H0::postScan, m_runController,
                                 &RunController::dispatchH0SourceData);
    }
    if (g_pWiFiThread)
        connect(g_pWiFiThread, &WiFiThread::wifiResponse, this, &LUMOReader::onWifiResponse);
    if (g_pServerCommunication)
        connect(g_pServerCommunication, QOverload<int, QString>::of(&ServerCommunication::errorMsg), this,
                &LUMOReader::onPreShowMsg);
    if (g_http_pemzo) {
        connect(g_http_pemzo, &http_pemzo::emitShowRebootWgt, this, &LUMOReader::onShowRebootWgt, Qt::QueuedConnection);
        // A completed network download: the install question.
        connect(g_http_pemzo, &http_pemzo::emitNetUpdateFinish, this, &ToolsWidget::onShowRebootDialog,
                Qt::QueuedConnection);
    }
    connect(this, &LUMOReader::showMsg, this, &LUMOReader::onShowMsg, Qt::QueuedConnection);
    connect(this, &LUMOReader::showReport, this, &LUMOReader::onShowReport, Qt::QueuedConnection);
    connect(this, &LUMOReader::Disptips2Screen_signal, this, &LUMOReader::DispTips2Screen);

    // The update dialog sits above the base screens: the Tools page's "更新程序" opens it through this hook,
    // and so does a board update that starts while no update dialog is open; a downloaded firmware's
    // install and the firmware a USB update staged (the update page hears the USB worker) run it in its
    // restart mode.
    ToolsWidget::setHook(ToolsWidget::Hook::ProgramUpdate, &updateProgram::runModal);
    ToolsWidget::setHook(ToolsWidget::Hook::FirmwareInstall, &updateProgram::runFirmwareInstall);
    // The Tools page's hidden sample import runs on the import worker, which reports back through errorMsg.
    ToolsWidget::setHook(ToolsWidget::Hook::ImportSampleInfo, [] {
        if (g_pImportThread)
            g_pImportThread->postThreadMessage(importThread::CMD_IMPORT_SAMPLEINFO);
    });
    // The customer exports' progress dialog; the histories are wired to the export worker when they are built.
    installHistoryExportProgress();
    // The system page's hidden "端口功能" runs the port settings, "网络连接" the network menu, the hidden
    // brightness button the backlight dialog.
    SystemSettings::Dialogs systemDialogs;
    systemDialogs.portSettings = &PortSettings::runModal;
    systemDialogs.brightness = &backlight::runModal;
    installNetworkMenuHooks(systemDialogs);
    SystemSettings::setDialogs(std::move(systemDialogs));
    if (g_pCanObject)
        connect(g_pCanObject, &CanObject::startUpdateBin, this, &ToolsWidget::onStartUpdateBin);
}

void LUMOReader::userLogin()
{
    UserInfo user;
    QStringToLocal8Bit(QString::fromLatin1(kDefaultUser), user.Username, 20);
    if (!SqlOperation::selectUserByName(user)) {
        qDebug() << "SelectUserByName failed!";
        user.id = 0;
        user.Privilege = 0;
        user.UserConfig = 0;
    }
    user.UserConfig &= ~kClearedUserConfigBits;
    g_curUser = user;
    qInfo() << "logged in:" << kDefaultUser << "id" << user.id;
}

void LUMOReader::firstShow()
{
    show();
    showWidget();
}

bool LUMOReader::needsUpdateButton(const QSize &desktop)
{
    return desktop.width() < 800 || desktop.height() < 480;
}

void LUMOReader::createUpdateButton()
{
    if (!needsUpdateButton(desktopSize()))
        return;
    m_updateButton = new QPushButton(this);
    m_updateButton->setGeometry(0, 0, 100, 40);
    m_updateButton->setText(QStringLiteral("Update"));
    m_updateButton->raise();
    m_updateButton->show();
    connect(m_updateButton, &QPushButton::clicked, this, &LUMOReader::onBtnUpdate);
}

void LUMOReader::updatePresetBin()
{
    const QDir presetDir(platform::resolvePath(QString::fromLatin1(kPresetBinFolder)));
    const QFileInfoList bins = presetDir.entryInfoList({QStringLiteral("*.bin")}, QDir::Files, QDir::Name);
    QStringList images;
    for (const QFileInfo &found : bins)
        images << found.absoluteFilePath();
    presetfirmware::forgetAllBut(images);
    // Withdrawn images stay where they lie (their folder would not let them go) and are passed by. Each start
    // says why: the start that withdrew one may be long gone from the log.
    QString image;
    for (const QString &found : images) {
        if (!presetfirmware::isWithdrawn(found)) {
            image = found;
            break;
        }
        const QString reason = presetfirmware::withdrawalReason(found);
        qWarning().noquote() << "preset firmware" << QFileInfo(found).fileName()
                             << "passed by, withdrawn where it lies at an earlier start -"
                             << (reason.isEmpty() ? QStringLiteral("no reason recorded") : reason);
    }
    if (image.isEmpty())
        return;
    const QFileInfo bin(image);
    if (bin.size() < kMinPresetBinSize || bin.size() > kMaxPresetBinSize) {
        qWarning().noquote() << "BIN文件格式错误! preset firmware" << bin.fileName() << "has" << bin.size()
                             << "bytes, not" << kMinPresetBinSize << "to" << kMaxPresetBinSize;
        const QString reason = tr("It has %1 bytes, and a board firmware image has %2 to %3 bytes.")
                                   .arg(bin.size())
                                   .arg(kMinPresetBinSize)
                                   .arg(kMaxPresetBinSize);
        if (!QFile::remove(image)) {
            setPresetBinAside(bin, reason);
            return;
        }
        platform::syncDisks();
        // Told once, as an image set aside is: it is gone.
        emit showMsg(0, tr("The board firmware %1 was not installed: %2 It was deleted.").arg(bin.fileName(), reason));
        return;
    }
    // Starts that were cut short while they tried it (a power cut) count as failed too.
    const int triedBefore = presetfirmware::failedStarts(image);
    const auto setAsideAfter = [this, &bin](int starts) {
        setPresetBinAside(bin, tr("Its install failed at %1 starts in a row.").arg(starts));
    };
    if (triedBefore >= presetfirmware::kMaxFailedStarts) {
        setAsideAfter(triedBefore);
        return;
    }

    const QString updateFolder = platform::resolvePath(QString::fromLatin1(kUpdateFolder));
    if (!QDir().mkpath(updateFolder))
        qWarning() << "新建/home/root/Update/ fail";
    const QFileInfoList oldBins = QDir(updateFolder).entryInfoList({QStringLiteral("*.bin")}, QDir::Files);
    for (const QFileInfo &old : oldBins)
        QFile::remove(old.absoluteFilePath());
    const bool copied = QFile::copy(image, platform::resolvePath(QString::fromLatin1(kBoardFirmwareFile)));
    if (copied && !presetfirmware::recordStart(image))
        qWarning() << "cannot count the start trying" << image;
    platform::syncDisks();
    if (!copied) {
        qDebug() << bin.fileName() << " copy error!!!!!!!!!!!!!!!!!!!!!";
        return;
    }

    // The board fetches the new firmware's pages through the link while the dialog shows them; it closes
    // itself once the board is done, without a restart, and the start-up commands follow. Until then the
    // link drops every other message.
    const updateProgram::FirmwareOutcome outcome = updateProgram::runPresetFirmwareInstall();
    if (outcome.installed) {
        presetfirmware::forget(image);
        // Installed once is enough: an image its folder keeps is not offered again.
        if (!QFile::remove(image)) {
            qWarning().noquote() << "preset firmware" << bin.fileName() << "installed but cannot be removed";
            presetfirmware::withdraw(image, QStringLiteral("installed already"));
        }
        platform::syncDisks();
        return;
    }
    const QString failure = outcome.failure.isEmpty() ? QStringLiteral("the dialog was closed") : outcome.failure;
    const int failedStarts = triedBefore + 1;
    // The board's own refusal is final; anything else may pass at another start, a few times.
    if (outcome.refused) {
        setPresetBinAside(bin, failure);
        return;
    }
    if (failedStarts >= presetfirmware::kMaxFailedStarts) {
        qWarning().noquote() << "preset firmware" << bin.fileName() << "not installed:" << failure;
        setAsideAfter(failedStarts);
        return;
    }
    qWarning().noquote() << "preset firmware" << bin.fileName() << "not installed, kept for the next start (failed"
                         << failedStarts << "of" << presetfirmware::kMaxFailedStarts << "starts):" << failure;
}

void LUMOReader::setPresetBinAside(const QFileInfo &bin, const QString &reason)
{
    const QString movedTo = presetfirmware::setAside(bin.absoluteFilePath());
    if (!movedTo.isEmpty()) {
        qWarning().noquote() << "preset firmware" << bin.fileName() << "set aside as" << movedTo << "-" << reason;
    } else if (presetfirmware::withdraw(bin.absoluteFilePath(), reason)) {
        // Its folder keeps it; to the user it is set aside all the same.
        qWarning().noquote() << "preset firmware" << bin.fileName() << "cannot be moved, withdrawn where it lies -"
                             << reason;
    } else {
        qWarning().noquote() << "preset firmware" << bin.fileName()
                             << "not installed and cannot be set aside:" << reason;
        return;
    }
    platform::syncDisks();
    // Told once: the image set aside is not offered again. Shown once the window is up, so the start goes on.
    emit showMsg(0, tr("The board firmware %1 was not installed: %2 It was set aside and will not be installed "
                       "again.")
                        .arg(bin.fileName(), reason));
}

void LUMOReader::initOthers()
{
    for (int board = 0; board < 2; ++board) {
        g_DataEngine.u16_MotordebugcountSend[board] = 0;
        g_DataEngine.u16_MotordebugcountRev[board] = 0;
    }
    m_runController->startHandshake();

    if (g_pCanObject) {
        emit g_pCanObject->PostMessage(CanObject::kMsgStart, 0, 0);
        emit g_pCanObject->PostMessage(CanObject::kMsgRequestMotorParams, 1, 0); // test-board motor block 1
        emit g_pCanObject->PostMessage(CanObject::kMsgRequestConstentParams, 0, 0);
        emit g_pCanObject->PostMessage(CanObject::kMsgTempCtrl, 2, 0); // the PID parameters
    }
    showTemperature(g_DataEngine.data_tempCtrl != 0);

    qDebug() << "++++++++++++++++++++++";
    startNetworkSetup();
    qDebug() << "++++++++++++++++++++++";

    loadCurrentCalibration();
}

void LUMOReader::startNetworkSetup()
{
    // The brightness mirror belongs to this thread; the task gets its own copy of everything it needs.
    g_DataEngine.g_brightnessLevel = validBrightness(g_DataEngine.g_brightnessLevel);
    const NetworkSetup setup = NetworkSetup::fromSettings(g_DataEngine.g_brightnessLevel);
    QThreadPool::globalInstance()->start([setup] { runNetworkSetup(setup); });
}

void LUMOReader::loadCurrentCalibration()
{
    const int itemID = g_EntireParams.itemID();
    const int batchDay = g_EntireParams.batchDay();
    const int batchYear = g_EntireParams.batchYear();
    const int batchMonth = g_EntireParams.batchMonth();
    const bool loaded = SqlOperation::selectCaliDataByBatch(itemID, batchDay, batchYear, batchMonth, &g_EntireParams);
    qDebug() << "selectCaliData()" << (loaded ? "true" : "false") << itemID << batchDay << batchYear << batchMonth;
    if (!loaded)
        g_EntireParams.setCalibrationStruct(defaultCalibrationRecord(platform::ReaderClock::now()), false);
    g_EntireParamsOut = g_EntireParams;
    g_EntireParamsTemp = g_EntireParams;
    emit TestItem_Update();
}

QByteArray LUMOReader::defaultCalibrationRecord(const QDateTime &now)
{
    namespace v85 = calrecord::v85;
    CalibrationRecord record;
    record.setU8(calrecord::kVersionOffset, calrecord::kVersionLowByte);
    record.setU8(calrecord::kVersionOffset + 1, calrecord::kLayout0508 >> 8);
    setStandInCalibrationFields(record, now, tr("阴性"), tr("阳性"));
    // The name is read from its UTF-8 field only when the mark says so.
    record.setUtf8(v85::kUtf8CardName, v85::kUtf8CardNameWidth, QStringLiteral("test"));
    record.setU8(v85::kMinVersion, v85::kUtf8CardNameMark);
    return record.toByteArray();
}

void LUMOReader::initWidget()
{
    m_inputWatch = new UserInputWatch(this);
    m_readyRetry = new QTimer(this);
    m_readyRetry->setSingleShot(true);
    m_readyRetry->setInterval(kReadyRetryMs);
    connect(m_readyRetry, &QTimer::timeout, this, &LUMOReader::showReadyWhenIdle);

    m_qcCheckTimer = new QTimer(this);
    m_qcCheckTimer->setSingleShot(true);
    m_qcCheckTimer->setInterval(kQcCheckDelayMs);
    connect(m_qcCheckTimer, &QTimer::timeout, this, &LUMOReader::onCheckNeedQC);
    m_qcCheckTimer->start();

    m_mainTimer = new QTimer(this);
    m_mainTimer->setInterval(kMainTimerMs);
    connect(m_mainTimer, &QTimer::timeout, this, &LUMOReader::onTimer);
    m_mainTimer->start();

    updateWifiState(wifiLinkState().joined ? 0 : 1);
    SqlOperation::selectAllSampleType();
    emit update_SampleType();
    qDebug() << "start loading++++++++++++++++++++++++1";
}

// Status bar

void LUMOReader::showTemperature(bool show)
{
    ui->label_tem1->setVisible(show);
    ui->label_tem2->setVisible(show);
    ui->pushButton_temp->setVisible(g_DataEngine.g_accessLevel != 0);
    if (!show) {
        g_DataEngine.data_curTemperature = 0.0f;
        ui->label_tem1->setText(QStringLiteral("- -°C"));
    }
    placeCurveButton();
}

void LUMOReader::placeCurveButton()
{
    // The button keeps the header's middle unless the status group reaches it. The group's row is packed against
    // its right end, so what it shows (the temperature, a stick) decides where it begins, and each page puts the
    // group where its own header leaves room.
    ui->horizontalLayout->activate();
    int groupStart = ui->widget->mapTo(this, QPoint(ui->widget->width(), 0)).x();
    for (int i = 0; i < ui->horizontalLayout->count(); ++i) {
        const QWidget *piece = ui->horizontalLayout->itemAt(i)->widget();
        if (piece && !piece->isHidden())
            groupStart = std::min(groupStart, piece->mapTo(this, QPoint(0, 0)).x());
    }
    KtPushButton *curve = ui->pushButton_temp;
    int left = std::min(kCurveCentre - curve->width() / 2, groupStart - kCurveGroupGap - curve->width());
    // Nor does it lie near the shown page's header picture (a result's verdict mark under the middle): it moves
    // left of it.
    if (const auto *page = qobject_cast<const PemzoPage *>(ui->stackedWidget_2->currentWidget())) {
        if (const QRect picture = page->headerPicture(); !picture.isEmpty()) {
            const QRect shown(page->mapTo(this, picture.topLeft()), picture.size());
            const QRect place(QPoint(left, curve->y()), curve->size());
            if (place.adjusted(-kCurveGroupGap, -kCurveGroupGap, kCurveGroupGap, kCurveGroupGap).intersects(shown))
                left = std::min(left, shown.left() - kCurveGroupGap - curve->width());
        }
    }
    curve->move(left, curve->y());
}

void LUMOReader::setWifiLinkStateReader(std::function<WifiLinkState()> reader)
{
    wifiLinkStateReader() = std::move(reader);
}

LUMOReader::WifiLinkState LUMOReader::wifiLinkState()
{
    return wifiLinkStateReader() ? wifiLinkStateReader()() : WifiLinkState();
}

int LUMOReader::wifiSignalLevel(int signal)
{
    if (signal <= 54)
        return 4;
    if (signal <= 69)
        return 3;
    if (signal <= 84)
        return 2;
    if (signal <= 99)
        return 1;
    return 0;
}

namespace {

// " !" beside the network icon: a record upload failed while signed in to the cloud.
void showUploadFailedMark(QLabel *mark)
{
    mark->setVisible(g_DataEngine.data_bUploadFailed && g_DataEngine.data_loginSuccess);
}

void showNetworkError(QLabel *icon, QLabel *mark)
{
    qWarning() << "net Error";
    icon->setStyleSheet(QStringLiteral("border-image: url(:/res/net Error.png);"));
    mark->hide();
    g_DataEngine.data_bUploadFailed = 0;
}

} // namespace

void LUMOReader::updateWifiState(int flag)
{
    const int level = flag != 0 ? 0 : wifiSignalLevel(wifiLinkState().signal);
    qDebug() << "wifi level" << level;
    g_DataEngine.data_bWifiConnected = level != 0 ? 1 : 0;
    // While the wired network reaches the cloud, the icon is the wired network's.
    if (g_netOK.load())
        return;
    if (level != 0) {
        ui->label_wifiSignal->setStyleSheet(QStringLiteral("border-image: url(:/res/wifi.png);"));
        showUploadFailedMark(ui->label_unConnect_wifi);
    } else {
        showNetworkError(ui->label_wifiSignal, ui->label_unConnect_wifi);
    }
}

// Every report changes the flags the link-state reader reads, so each one redraws the icon from them.
void LUMOReader::onWifiResponse(int cmd)
{
    qDebug() << "wifi response" << cmd;
    updateWifiState(wifiLinkState().joined ? 0 : 1);
}

void LUMOReader::on_checkNetConnect()
{
    if (g_netOK.load()) {
        ui->label_wifiSignal->setStyleSheet(QStringLiteral("border-image: url(:/res/Wiredconnection1.png);"));
        showUploadFailedMark(ui->label_unConnect_wifi);
    } else if (wifiLinkState().joined) {
        updateWifiState(0);
    } else {
        showNetworkError(ui->label_wifiSignal, ui->label_unConnect_wifi);
    }
}

void LUMOReader::on_hasUDisk(bool ret)
{
    ui->label_usb->setVisible(ret);
    placeCurveButton();
}

void LUMOReader::onImportDone(int msg)
{
    if (msg == importThread::CMD_IMPORT_LANGUAGE) {
        if (showMessageBox(tr("Language successfully imported, please reboot to complete the update!"),
                           MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain) == 1)
            platform::CommandRunner::startDetached(QStringLiteral("reboot"));
    } else if (msg == importThread::CMD_IMPORT_ITEM) {
        buzzer_beep(importThread::kSuccessBeepMs);
    }
}

void LUMOReader::onHideNetStateLogo(bool bHide)
{
    ui->widget->setVisible(!bHide);
}

void LUMOReader::onShowRebootWgt()
{
    ui->widget_reboot->show();
    QTimer::singleShot(1000, this, &LUMOReader::onReboot);
}

void LUMOReader::onReboot()
{
    platform::CommandRunner::startDetached(QStringLiteral("reboot"));
}

// Base page switch

int LUMOReader::basePageSlot(int pageId)
{
    switch (pageId) {
    case kPageSingleTest:
    case kPageBatchTest:
    case kPageItemManager:
    case kPageHistory:
    case kPageSettings:
        return pageId - kPageSingleTest;
    case kPageMulChannel:
        return 5;
    case kPageAutoTest:
        return 6;
    default:
        return -1;
    }
}

int LUMOReader::basePageIndex(int pageId) const
{
    const int slot = basePageSlot(pageId);
    return slot < 0 ? -1 : m_basePageIndex[slot];
}

bool LUMOReader::basePageLook(int pageId, BasePageLook &look) const
{
    switch (pageId) {
    case kPageSingleTest:
        look = {ui->pushButton_singleTest, ":/res/单样测试1.png", ":/res/单样测试2.png",
                &LUMOReader::showSingleTestWidget};
        return true;
    case kPageBatchTest:
        look = {ui->pushButton_batchTest, ":/res/批量测试1.png", ":/res/批量测试2.png",
                &LUMOReader::showBatchTestWidget};
        return true;
    case kPageItemManager:
        look = {ui->pushButton_itemManager, ":/res/项目管理1.png", ":/res/项目管理2.png",
                &LUMOReader::showTestItemsWidget};
        return true;
    case kPageHistory:
        look = {ui->pushButton_history, ":/res/历史记录1.png", ":/res/历史记录2.png", &LUMOReader::showHistoryWidget};
        return true;
    case kPageSettings:
        look = {ui->pushButton_settings, ":/res/系统设置1.png", ":/res/系统设置2.png", &LUMOReader::showSettingsWidget};
        return true;
    case kPageMulChannel:
        look = {ui->pushButton_batchTest, ":/res/批量测试1.png", ":/res/批量测试2.png",
                &LUMOReader::showMulChannelWidget};
        return true;
    case kPageAutoTest:
        look = {ui->pushButton_batchTest, ":/res/批量测试1.png", ":/res/批量测试2.png",
                &LUMOReader::showAutoTestWidget};
        return true;
    default:
        return false;
    }
}

void LUMOReader::showWidget()
{
    BasePageLook look{};
    if (basePageLook(m_nPrePage, look))
        setToolButtonLook(look.button, QString::fromUtf8(look.idleIcon), ToolButtonDark);
    if (basePageLook(m_nCurPage, look)) {
        setToolButtonLook(look.button, QString::fromUtf8(look.selectedIcon), ToolButtonBlue);
        ui->stackedWidget->setCurrentIndex(basePageIndex(m_nCurPage));
        emit(this->*look.signal)();
    }
}

void LUMOReader::onChangeWidgetIndex(int index)
{
    m_nPrePage = m_nCurPage;
    m_nCurPage = index;
    showWidget();
}

void LUMOReader::switchBasePage(int page)
{
    if (m_nCurPage == page)
        return;
    onChangeWidgetIndex(page);
}

void LUMOReader::on_pushButton_singleTest_clicked()
{
    switchBasePage(kPageSingleTest);
}

void LUMOReader::on_pushButton_batchTest_clicked()
{
    switchBasePage(kPageBatchTest);
}

void LUMOReader::on_pushButton_itemManager_clicked()
{
    switchBasePage(kPageItemManager);
}

void LUMOReader::on_pushButton_history_clicked()
{
    switchBasePage(kPageHistory);
}

void LUMOReader::on_pushButton_settings_clicked()
{
    switchBasePage(kPageSettings);
}
