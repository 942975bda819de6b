/*
 * Builds the engineering menu and routes its button clicks to dialogs, workers and the board.
 * Slots are bound by object name, so the button table in buildForm() and the slot names must
 * agree. onShowWidget() decides which buttons the current access level sees, and runs again when
 * the machine-debug screen returns. Dialogs from elsewhere are reached through a table of hooks
 * shared by all menus, while the motor-load monitor and the machine-debug screen are held in
 * process-wide pointers, so a rebuilt menu reuses them.
 */
#include "engineering/debugerwidget.h"

#include "basesettings/aboutdialog.h"
#include "basesettings/settings.h"
#include "basesettings/toolswidget.h"
#include "boardlink/canobject.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "database/sqloperation.h"
#include "engineering/boardpost.h"
#include "engineering/machinedebug.h"
#include "engineering/motorloadwidget.h"
#include "engineering/printconfigwidget.h"
#include "engineering/setmotorparams.h"
#include "exportimport/exportthread.h"
#include "exportimport/importthread.h"
#include "peripherals/gpiohelpers.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QDebug>
#include <QFile>

#include <array>
#include <qcustomplot.h>

namespace {

constexpr int kTransportZeroSteps = 60000;
constexpr int kMotorTestY = 1; // the test board's Y axis
constexpr int kAddRecordBeepMs = 3000;

// The hook table, indexed by the value of Hook, so kHookCount must grow with the enum. As a local
// static it is built on the first call, which lets setHook() be called at any point of the
// start-up. Entries begin empty.
std::array<std::function<void()>, DebugerWidget::kHookCount> &hooks()
{
    static std::array<std::function<void()>, DebugerWidget::kHookCount> installed;
    return installed;
}

// The process's one motor-load monitor: whichever menu needs it first creates it, later menus (after a
// rebuild of the main window) take it over rather than start a second one that also collects samples.
MotorLoadWidget *g_pMotorLoadWidget = nullptr;

} // namespace

// A later call for the same hook replaces the earlier opener; an empty function unsets it.
void DebugerWidget::setHook(Hook hook, std::function<void()> opener)
{
    hooks()[static_cast<size_t>(hook)] = std::move(opener);
}

void DebugerWidget::runHook(Hook hook, const char *what)
{
    // This refers into the table itself, so an opener must not replace its own hook while it runs.
    const std::function<void()> &opener = hooks()[static_cast<size_t>(hook)];
    if (opener)
        opener();
    else
        qInfo("the %s screen is not available", what);
}

QWidget *DebugerWidget::createPage(Settings *settings)
{
    auto *menu = new DebugerWidget(settings);
    connect(settings, &Settings::showDebugerWidget, menu, &DebugerWidget::onShowWidget);
    connect(menu, &DebugerWidget::changeWidgetIndex, settings, &Settings::onChangeWidgetIndex);
    connect(menu, &DebugerWidget::showTemperature, settings, &Settings::showTemperature);
    return menu;
}

DebugerWidget::DebugerWidget(QWidget *parent) : QWidget(parent)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    buildForm();
    for (QPushButton *pushButton : findChildren<QPushButton *>())
        setBlueButtonStyle(pushButton);
    // The export worker must exist before the menu is built, because its connections are made only
    // here.
    if (g_pExportThread) {
        ExportThread *worker = g_pExportThread;
        connect(this, &DebugerWidget::exportrecord, worker,
                [worker](const RecordFilter &filter, const QString &directory) {
                    // Queues the write in the worker's event loop, so the click handler is not
                    // held up by it. The filter and directory are captured by value, since the
                    // signal's references may be gone by the time the write runs.
                    QMetaObject::invokeMethod(
                        worker, [worker, filter, directory] { worker->writeRecords(filter, directory); },
                        Qt::QueuedConnection);
                });
        connectToExportWorker(&m_exportDialog);
    }
    button(QStringLiteral("pushButton_addRecord"))->hide();
    button(QStringLiteral("pushButton_logout"))->hide();
    // A menu built after a rebuild of the main window takes the screen's return over from the one that
    // made it, even while the screen is up.
    if (g_pMachineDebug)
        takeOverMachineDebug();
}

void DebugerWidget::takeOverMachineDebug()
{
    // The null receiver drops all connections to this signal, whichever menu made them, so one
    // return leads to one onExitMachineDebug() call. Any other listener added to reshowwindow
    // would be cut off here too.
    disconnect(g_pMachineDebug, &MachineDebug::reshowwindow, nullptr, nullptr);
    connect(g_pMachineDebug, &MachineDebug::reshowwindow, this, &DebugerWidget::onExitMachineDebug);
}

DebugerWidget::~DebugerWidget() = default;

void DebugerWidget::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DebugerWidget"));
    resize(700, 400);
    setWindowTitle(QStringLiteral("Form"));

    struct ButtonSpec
    {
        const char *name;
        const char *text;
        QRect geometry;
    };
    // The names select the slots through connectSlotsByName() and are also the keys for button().
    // The captions are used as they stand, without tr().
    const ButtonSpec buttons[] = {
        {"pushButton_signalGain", "信号增益", {100, 70, 121, 50}},
        {"pushButton_itemGain", "项目增益", {260, 70, 121, 50}},
        {"pushButton_about", "关于仪器", {100, 230, 121, 50}},
        {"pushButton_motorSettings", "电机配置", {570, 70, 111, 50}},
        {"pushButton_consistent", "参数配置", {570, 150, 111, 50}},
        {"pushButton_export", "导出数据", {260, 230, 121, 50}},
        {"pushButton_import", "导入数据", {260, 310, 121, 50}},
        {"pushButton_logout", "退出厂家模式", {560, 330, 121, 50}},
        {"pushButton_function", "功能设置", {100, 150, 121, 50}},
        {"pushButton_exportLog", "导出日志", {260, 150, 121, 51}},
        {"pushButton_deleteLog", "删除日志", {320, 20, 91, 31}},
        {"pushButton_machinedebug", "QZ调试", {570, 230, 111, 50}},
        {"pushButton_refrange", "参考范围", {420, 150, 121, 51}},
        {"pushButton_batchGain", "批次增益", {420, 70, 121, 50}},
        {"pushButton_loadData", "负载数据", {100, 20, 91, 31}},
        {"pushButton_printset", "打印配置", {100, 310, 121, 50}},
        {"pushButton_addRecord", "模拟记录", {210, 20, 91, 31}},
        {"pushButton_TransportMode", "运输模式", {420, 310, 121, 50}},
    };
    for (const ButtonSpec &spec : buttons) {
        auto *pushButton = new KtPushButton(this);
        pushButton->setObjectName(QLatin1String(spec.name));
        pushButton->setText(QString::fromUtf8(spec.text));
        pushButton->setGeometry(spec.geometry);
    }
    // The bound lies above the 121 x 50 given in the table, so it does not shrink these two
    // buttons.
    for (const char *bounded : {"pushButton_printset", "pushButton_TransportMode"})
        button(QLatin1String(bounded))->setMaximumSize(131, 60);
    // A plain QPushButton, so button(), which looks for KtPushButton, does not find it; the
    // styling loop in the constructor does.
    auto *ex = new QPushButton(QStringLiteral("ex"), this);
    ex->setObjectName(QStringLiteral("pushButton_ex1"));
    ex->setGeometry(420, 230, 121, 51);

    QMetaObject::connectSlotsByName(this);
}

// Gives null for an unknown name, and the callers here use the result unchecked, so pass only
// names from the table in buildForm().
KtPushButton *DebugerWidget::button(const QString &objectName) const
{
    return findChild<KtPushButton *>(objectName);
}

void DebugerWidget::onShowWidget()
{
    // Hidden first and shown again at the end, so that each early return leaves the load-data
    // button hidden.
    button(QStringLiteral("pushButton_loadData"))->hide();
    // Level 2 shows the four buttons below; any other level hides them.
    const bool factory = g_DataEngine.g_accessLevel == 2;
    for (const char *name :
         {"pushButton_consistent", "pushButton_motorSettings", "pushButton_deleteLog", "pushButton_machinedebug"})
        button(QLatin1String(name))->setVisible(factory);
    // The monitor is created on demand: without factory access or with load detection off, this
    // menu does not ask for one.
    if (!factory || !g_DataEngine.data_bMotorLoad)
        return;
    if (!m_pMotorLoadWidget) {
        if (!g_pMotorLoadWidget)
            g_pMotorLoadWidget = new MotorLoadWidget;
        m_pMotorLoadWidget = g_pMotorLoadWidget;
    }
    button(QStringLiteral("pushButton_loadData"))->show();
}

// Dialogs

void DebugerWidget::on_pushButton_signalGain_clicked()
{
    runHook(Hook::SignalGain, "signal gain");
}

void DebugerWidget::on_pushButton_itemGain_clicked()
{
    runHook(Hook::ItemGain, "item gain");
}

void DebugerWidget::on_pushButton_batchGain_clicked()
{
    runHook(Hook::BatchGain, "batch gain");
}

void DebugerWidget::on_pushButton_refrange_clicked()
{
    runHook(Hook::ReferenceRange, "reference range");
}

void DebugerWidget::on_pushButton_consistent_clicked()
{
    runHook(Hook::ConstentCali, "constant calibration");
}

void DebugerWidget::on_pushButton_function_clicked()
{
    runHook(Hook::FunctionSwitches, "function switches");
}

void DebugerWidget::on_pushButton_about_clicked()
{
    AboutDialog::runModal();
}

void DebugerWidget::on_pushButton_motorSettings_clicked()
{
    setMotorParams::run();
}

void DebugerWidget::on_pushButton_printset_clicked()
{
    PrintConfigWidget dialog;
    dialog.exec();
}

void DebugerWidget::on_pushButton_loadData_clicked()
{
    if (!m_pMotorLoadWidget)
        return;
    // Redraws the plot from the data it holds now, before the modal loop starts.
    m_pMotorLoadWidget->plot()->replot();
    m_pMotorLoadWidget->exec();
}

// Stick, logs and records

void DebugerWidget::on_pushButton_export_clicked()
{
    QString disk;
    if (!findUDisk(disk))
        return;
    if (!g_pExportThread) {
        qWarning("record export asked for without an export worker");
        return;
    }
    // The emit only queues the work on the worker, so this thread goes straight on to reset the
    // progress dialog to 0 and run it.
    emit exportrecord(RecordFilter(), disk);
    m_exportDialog.on_changeValue(0);
    m_exportDialog.exec();
}

void DebugerWidget::on_pushButton_import_clicked()
{
    if (g_pImportThread)
        g_pImportThread->postThreadMessage(importThread::CMD_IMPORT_PRECON);
}

void DebugerWidget::on_pushButton_exportLog_clicked()
{
    ToolsWidget::exportLogs(ToolsWidget::LogTexts::Fixed);
}

void DebugerWidget::on_pushButton_deleteLog_clicked()
{
    // Only the result 1 goes on to delete; every other way out of the box keeps the logs.
    if (showMessageBox(QStringLiteral("确定删除Log？"), MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain) != 1)
        return;
    // Relative names, resolved against the working directory of the process.
    QFile::remove(QStringLiteral("logbak.txt"));
    QFile::remove(QStringLiteral("log.txt"));
    showMessageBox(QStringLiteral("完成"), MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain);
}

void DebugerWidget::on_pushButton_addRecord_clicked()
{
    qDebug() << "void DebugerWidget::on_pushButton_addRecord_clicked()";
    SqlOperation::addRecordSimulative();
    buzzer_beep(kAddRecordBeepMs);
}

void DebugerWidget::on_pushButton_logout_clicked()
{
    // The level drops before the signals go out, so their receivers already see 0.
    g_DataEngine.g_accessLevel = 0;
    emit changeWidgetIndex(Settings::kPageSystem);
    emit showTemperature(g_DataEngine.data_tempCtrl != 0);
}

// Board

void DebugerWidget::on_pushButton_machinedebug_clicked()
{
    // The first use creates the screen and connects it to the workers; later uses find it with its
    // log and connections kept. The takeover is needed here because the constructor's own one
    // covers only a screen that existed by then.
    if (!g_pMachineDebug) {
        g_pMachineDebug = new MachineDebug;
        g_pMachineDebug->connectWorkers();
        takeOverMachineDebug();
    }
    g_pMachineDebug->showFullScreen();
    g_DataEngine.u16_MotordebugcountSend[0] = 0;
    g_DataEngine.u16_MotordebugcountSend[1] = 0;
    // Lets card replies through to the screen's ID card test; MachineDebug::connectWorkers()
    // checks this flag.
    g_DataEngine.data_bShowScanText = 1;
}

void DebugerWidget::onExitMachineDebug()
{
    g_DataEngine.data_bShowScanText = 0;
    // The load switch on the machine-debug screen may have changed data_bMotorLoad, so the buttons
    // are worked out again.
    onShowWidget();
}

// Starts the move only from the idle state, busy mode 0. The counters, busy mode and step are all
// set before the message is posted, because the link handles it in its own thread and could
// otherwise act on the old values.
void DebugerWidget::on_pushButton_TransportMode_clicked()
{
    if (g_nBusyMode.load() != 0) {
        showMessageBox(QStringLiteral("仪器当前非空闲!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        return;
    }
    CDataEngine &engine = g_DataEngine;
    engine.u16_MotordebugcountSend[0] = 1;
    engine.u16_MotordebugcountSend[1] = 1;
    g_nBusyMode = kBusyTransportMode;
    engine.data_TransportStep = 1;
    qDebug() << "TransPortMode:Y Zero Xstep=" << kTransportZeroSteps;
    postBoardMessage(CanObject::kMsgMotorDebug, kMotorTestY, kTransportZeroSteps);
}

void DebugerWidget::on_pushButton_ex1_clicked() {}
