/*
 * Offers three menu rows, each leading to a different kind of work. The USB row asks for
 * confirmation, claims the shared idle flag and signals the worker, whose reports come back as
 * queued signals and open the dialogs here. The network row only checks for a connection and
 * changes the page. The reset row turns a typed code into a kind of reset, rewrites the settings,
 * then works on the database, and ends the event loop only when both steps are through.
 */
#include "updatewgt.h"

#include "basesettings/factoryreset.h"
#include "basesettings/settings.h"
#include "basesettings/toolswidget.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "customerscreens/pemzopageids.h"
#include "database/sqloperation.h"
#include "keyboards/frminput.h"
#include "network/firststartsettings.h"
#include "network/http_pemzo.h"
#include "network/updatethread.h"
#include "platform/commandrunner.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QThread>

namespace {

Q_LOGGING_CATEGORY(lcUpdateMenu, "reader.updatemenu")

using namespace settingskeys;

// What a factory reset writes beside the first start's settings: no verification due, the test counter and
// its schedule, the brightness level (stored only: the backlight follows at its next setting), the cassette
// QR code and both identifier pages required.
constexpr int kResetBrightness = 7;
constexpr int kResetTestCountSet = 250;

// Microseconds, the unit QThread::usleep takes.
constexpr int kRebootDelayUs = 200;

} // namespace

// The worker is picked up once, from the global pointer as it stands now. A page built before the
// worker exists stays unconnected, and its USB row then does nothing but log.
updateWgt::updateWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_UPDATE, parent), m_worker(g_pUpdateThread)
{
    buildForm();
    if (updateThread *const worker = m_worker) {
        // Queued in both directions: the reports open modal dialogs, which must run in this page's
        // thread, and the worker does not wait for the user's answer.
        connect(worker, &updateThread::emitUsbUpdateMsg, this, &updateWgt::onUsbUpdateMsg, Qt::QueuedConnection);
        // QOverload selects the signal with a QString and an int. That int is the state
        // onUpdateInfo switches on.
        connect(worker, QOverload<QString, int>::of(&updateThread::updateInfo), this, &updateWgt::onUpdateInfo,
                Qt::QueuedConnection);
        connect(this, &updateWgt::updateExe_, worker, &updateThread::onUpdateExe, Qt::QueuedConnection);
    }
}

void updateWgt::buildForm()
{
    prepareForm();
    setWindowTitle(QStringLiteral("Form"));
    label = addTitle(tr("Software updates"));
    pushButton_back = addBackButton();
    pushButton_usb = makeMenuRow(this, QStringLiteral("pushButton_usb"), tr("USB Update"));
    pushButton_net = makeMenuRow(this, QStringLiteral("pushButton_net"), tr("Net Update"));
    pushButton_reset = makeMenuRow(this, QStringLiteral("pushButton_reset"), tr("Factory Reset"));
    // The rows are 65 high and touch one another, at y 140, 205 and 270.
    int y = 140;
    for (KtPushButton *row : {pushButton_usb, pushButton_net, pushButton_reset}) {
        row->setGeometry(231, y, 336, 65);
        y += 65;
    }
    connect(pushButton_usb, &QPushButton::clicked, this, &updateWgt::on_pushButton_usb_clicked);
    connect(pushButton_net, &QPushButton::clicked, this, &updateWgt::on_pushButton_net_clicked);
    connect(pushButton_reset, &QPushButton::clicked, this, &updateWgt::on_pushButton_reset_clicked);
    connect(pushButton_back, &QPushButton::clicked, this, &updateWgt::on_pushButton_back_clicked);
}

void updateWgt::on_pushButton_usb_clicked()
{
    // Nobody would take the run and set the idle flag again: taking it would refuse every later tap.
    if (!m_worker) {
        qCWarning(lcUpdateMenu) << "USB update: no update worker";
        return;
    }
    MessageBoxDlg box(tr("With software update you may lose your data on the reader, make a backup of your data"),
                      MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain);
    box.setOkButtonText(tr("Update\nanyway"));
    // Only the confirming button returns 1. Closing the box in another way leaves the idle flag
    // untouched, so the next tap can still start a run.
    if (box.exec() != 1)
        return;
    // Taken and cleared in one step: a second confirmation while a run works starts nothing.
    uint8_t idle = 1;
    // The flag holds 1 while idle and 0 during a run. The exchange succeeds only from 1. On
    // failure it overwrites the local `idle`, which is not used again. This page never sets the
    // flag back to 1, so every path that clears it must go on to emit updateExe_.
    if (!g_DataEngine.data_usbUpdateReady.compare_exchange_strong(idle, 0)) {
        qCDebug(lcUpdateMenu) << "a USB update is running";
        return;
    }
    emit updateExe_();
}

void updateWgt::onUsbUpdateMsg()
{
    showMessageBox(tr("Updating program please wait..."), MessageBoxDlg::Ok, MessageBoxDlg::ModeUpdateWait);
}

// Runs once for each report of the worker. `msg` is shown for an installed or a failed update,
// while the firmware case ignores it and opens its own dialog. States not listed here pass without
// a trace.
void updateWgt::onUpdateInfo(QString msg, int state)
{
    switch (state) {
    case updateThread::kInstalled:
        // The restart happens only on a confirming answer. After any other answer the reader goes
        // on running as it is.
        if (showMessageBox(msg, MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain) == 1) {
            QThread::usleep(kRebootDelayUs);
            platform::CommandRunner::startDetached(QStringLiteral("reboot"));
        }
        break;
    case updateThread::kFailed:
        showMessageBox(msg, MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        break;
    case updateThread::kFirmwareReady:
        // The one opener of the staged firmware's update dialog: it asks the test board to take the image.
        ToolsWidget::runFirmwareInstall();
        break;
    default:
        break;
    }
}

void updateWgt::on_pushButton_net_clicked()
{
    // Either flag is enough to go on, so the message appears only when both say that there is no
    // connection.
    if (!g_DataEngine.data_bWifiConnected && !g_netOK.load()) {
        showMessageBox(tr("No network"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        return;
    }
    emit changeWgt(PEMZO_INTERFACE_SOFTWARE_UPDATE, 1, 0);
}

void updateWgt::on_pushButton_back_clicked()
{
    emit changeWgt(PEMZO_INTERFACE_SETTINGS, 0, 0);
}

// The typed code must match exactly. The settings code is compared first, so if both codes were
// ever the same, the reset that keeps the database would win.
updateWgt::ResetKind updateWgt::resetKindOf(const QString &code)
{
    if (code == Settings::settingsAccessCode())
        return ResetKind::KeepDatabase;
    if (code == Settings::databaseResetCode())
        return ResetKind::NewDatabase;
    return ResetKind::None;
}

void updateWgt::on_pushButton_reset_clicked()
{
    frmInput prompt(tr("Input the password"));
    prompt.setInputEchoMode(QLineEdit::Password); // an access code is never shown
    if (prompt.exec() != QDialog::Accepted)
        return;
    // From here on a valid code resets at once, with no further question. A cancelled prompt has
    // already returned without a message, unlike a wrong code.
    const ResetKind kind = resetKindOf(prompt.resultText());
    if (kind == ResetKind::None) {
        showMessageBox(tr("password error!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        return;
    }
    // The settings have been rewritten by the time this returns false, so a failure here is a
    // half-done reset and the event loop keeps running.
    if (!resetToFirstStart(kind)) {
        showMessageBox(tr("The database could not be reset. The settings are reset, the test records are kept."),
                       MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        return;
    }
    // Makes the application's exec() return this code. Whoever called it has to recognise the
    // value to start anew.
    QCoreApplication::exit(factoryreset::kFactoryResetExitCode);
}

// Settings come first and the database last, so the result speaks for the database step alone. No
// step is undone when a later one fails.
bool updateWgt::resetToFirstStart(ResetKind kind)
{
    // Has to run before the writes below, so that their values stand even where both touch the
    // same key.
    restoreFirstStartSettings(false);
    CDataEngine &e = g_DataEngine;
    writeSettingIntMirrored(e.data_needQC, kInitNeedQc, 0);
    writeSettingIntMirrored(e.data_testCount, kInitTestCount, 0);
    writeSettingIntMirrored(e.g_brightnessLevel, kInitBrightness, kResetBrightness);
    writeSettingIntMirrored(e.data_qrActive, kTopInitQrActive, 1);
    writeSettingIntMirrored(e.data_enableSampleID, kInitEnableSampleId, 1);
    writeSettingIntMirrored(e.data_enableOperatorID, kInitEnableOperatorId, 1);
    writeSettingIntMirrored(e.data_testCountSet, kInitTestCountSet, kResetTestCountSet);
    // The settings are flushed before the database work starts, so they are on the disk whatever
    // comes of it.
    platform::syncDisks();
    // The cloud object may not exist, hence the test.
    if (http_pemzo *const cloud = g_http_pemzo)
        cloud->m_bDownload.store(0);

    // Both outcomes return from this branch. The clearing of single tables below therefore belongs
    // to KeepDatabase alone.
    if (kind == ResetKind::NewDatabase) {
        if (SqlOperation::resetSqlDatabase())
            return true;
        // The file that could not be replaced stays in use.
        qCWarning(lcUpdateMenu) << "factory reset: the database was not made anew";
        return false;
    }
    // Each table is dropped and then created again empty, in that order. The chain stops at the
    // first step that fails: if the QR table cannot be dropped, it is not created again and
    // clearAllRecords is not reached. With the records last, they go only after the smaller tables
    // have been renewed.
    const bool cleared = SqlOperation::dropSelectedItemTable() && SqlOperation::initSelectedItemTable() &&
                         SqlOperation::dropQRStringTable() && SqlOperation::initQRStringTable() &&
                         SqlOperation::clearAllRecords();
    if (!cleared)
        qCWarning(lcUpdateMenu) << "factory reset: the record tables were not all cleared";
    return cleared;
}
