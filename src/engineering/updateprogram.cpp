/*
 * Runs the instrument's update dialog, which takes a program package, a boot splash or a board
 * firmware image from a USB stick, puts it in place and logs the progress. Installs claim the
 * dialog with beginAction, which disables the buttons, and release it with endAction. Package and
 * splash installs finish inside their click handler. A board update only stages its image and
 * posts a message; signals of g_pCanObject and one single-shot timer then move it from stage to
 * stage until finishFirmwareRun releases the claim. Each log line processes pending events, so
 * state has to be set before a line is written.
 */
#include "engineering/updateprogram.h"

#include "boardlink/canobject.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "database/sqloperation.h"
#include "hostlink/updatehelper.h"
#include "network/servercommunication.h"
#include "platform/commandrunner.h"
#include "platform/rootpath.h"
#include "widgets/ktpushbutton.h"
#include "widgets/screenfonts.h"
#include "widgets/sharedlooks.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QSpacerItem>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <cstdio>
#include <iterator>

// Holds plain pointers that it does not own: the widgets are children of the dialog or of
// layoutWidget, so Qt deletes them together with the dialog.
struct UpdateProgramForm
{
    QLabel *label = nullptr;
    QTextEdit *textEdit = nullptr;
    QWidget *layoutWidget = nullptr;
    KtPushButton *updateBtn = nullptr;
    KtPushButton *pushButton_netUpdate = nullptr;
    KtPushButton *pushButton_updateSplash = nullptr;
    KtPushButton *pushButton_reboot = nullptr;
    KtPushButton *closeBtn = nullptr;
    KtPushButton *pushButton_updateBin = nullptr;
    KtPushButton *pushButton_updateBin_X = nullptr;
    KtPushButton *pushButton_updateBin_Y = nullptr;
    KtPushButton *pushButton_updateBin_T = nullptr;

    // Styling and the hiding at access level 0 go through this list, so a new button has to be
    // added here or it stays visible at that level. The array size must match the list: a spare
    // entry would be a null pointer, which the hiding loop dereferences.
    std::array<KtPushButton *, 9> buttons() const
    {
        return {updateBtn,
                pushButton_netUpdate,
                pushButton_updateSplash,
                pushButton_reboot,
                closeBtn,
                pushButton_updateBin,
                pushButton_updateBin_X,
                pushButton_updateBin_Y,
                pushButton_updateBin_T};
    }
};

namespace {

using namespace settingskeys;

// Starts with a slash because it is appended directly to a stick's path.
constexpr char kUpdateFolder[] = "/Update";
constexpr char kSystemIni[] = "/system.ini";
constexpr char kSplashName[] = "psplash";
constexpr char kSplashProgram[] = "/usr/bin/psplash";
constexpr char kInstalledName[] = "qzpack.tar";
constexpr char kStagingFolder[] = "/home/root/Update/";

// The starts of the named boards: their image's name, the board link's board number and the start text.
struct BoardStart
{
    // A wildcard for QDir::entryInfoList, so a version or date after the stem still matches.
    const char *filter;
    int board;
    // UTF-8 bytes, which updatebinPro decodes with QString::fromUtf8; this text does not pass
    // through tr.
    const char *text;
};
// The position is the index given to updatebinPro: the X, Y and T buttons pass 0, 1 and 2, so
// reordering the rows would send an image to a different board.
constexpr BoardStart kBoardStarts[] = {
    {"ControlStm32*.bin", CanObject::kControlBoard, "开始更新X轴固件,请稍等..."},
    {"TestStm32*.bin", CanObject::kTestBoard, "开始更新Y轴固件,请稍等..."},
    {"TempStm32*.bin", CanObject::kTemperatureBoard, "开始更新温控固件,请稍等..."},
};
// "INIT/RESET" of a package's system.ini that applies the reset set at once.
constexpr int kResetNow = 2;

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// The object name is what connectSlotsByName later matches with on_<name>_clicked. The text
// arrives marked with QT_TR_NOOP and is translated here, so the context string has to stay equal
// to the class name.
KtPushButton *makeButton(QWidget *parent, const char *name, const char *text)
{
    auto *button = new KtPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(QCoreApplication::translate("updateProgram", text));
    button->setMinimumSize(120, 40);
    QFont font = button->font();
    font.setPointSize(13);
    button->setFont(font);
    return button;
}

} // namespace

updateProgram::updateProgram(Mode mode, QWidget *parent)
    : QDialog(parent), m_mode(mode), ui(std::make_unique<UpdateProgramForm>())
{
    buildForm();
    setWindowFlags(Qt::FramelessWindowHint);
    // The selector matches the object name set in buildForm; with another name the frameless
    // dialog would lose its border.
    setStyleSheet(QStringLiteral("#updateProgram{border: 1px solid rgb(0,0,0)}"));
    for (KtPushButton *pushButton : ui->buttons())
        setBlueButtonStyle(pushButton);
    // Only the buttons are hidden: updatebinPro is public and can still start these three boards.
    ui->pushButton_updateBin_X->hide();
    ui->pushButton_updateBin_Y->hide();
    ui->pushButton_updateBin_T->hide();
    ui->textEdit->setFocus();
    centreOnDesktop(this);

    connect(this, &updateProgram::showWidget, this, &updateProgram::onShowWidget);
    // Without a board link the dialog still opens; a board update asked for then ends through the
    // take-over wait.
    if (g_pCanObject) {
        connect(g_pCanObject, &CanObject::updateBin, this, &updateProgram::onUpdateBin);
        connect(g_pCanObject, &CanObject::updateBinFailed, this, &updateProgram::onUpdateBinFailed);
    }
    if (g_pServerCommunication)
        connect(g_pServerCommunication, &ServerCommunication::postUpdateDlgMessage, this,
                &updateProgram::onNetUpdateMsg);
    m_restartTimer = new QTimer(this);
    m_restartTimer->setInterval(kRestartDotMs);
    connect(m_restartTimer, &QTimer::timeout, this, &updateProgram::onRestartTick);
    m_firmwareTimer = new QTimer(this);
    m_firmwareTimer->setSingleShot(true);
    connect(m_firmwareTimer, &QTimer::timeout, this, &updateProgram::onFirmwareTimer);
    // Connects the on_<object name>_clicked slots, so it has to run after buildForm has created
    // and named the buttons. Renaming a button or its slot breaks the link without a compile
    // error, and an additional explicit connect would run the slot twice.
    QMetaObject::connectSlotsByName(this);

    ui->pushButton_updateBin->show();
    ui->pushButton_netUpdate->hide();
    // This includes the close button, so a dialog opened at this level has to end by itself;
    // finishFirmwareRun sees to that for board updates.
    if (g_DataEngine.g_accessLevel <= 0) {
        for (KtPushButton *pushButton : ui->buttons())
            pushButton->hide();
    }
    // Hidden at every level until an install has put something in place that needs a restart.
    ui->pushButton_reboot->hide();
    g_bUpdateDlgOpen = 1;
}

updateProgram::~updateProgram()
{
    // A flag and not a count, so it can describe one open dialog at a time.
    g_bUpdateDlgOpen = 0;
}

// Positions are fixed to the dialog's 680 by 325: the log ends at 40 + 185 = 225, the button area
// runs from 229 to 229 + 90 = 319, and both leave 20 at each side (20 + 640 = 660).
void updateProgram::buildForm()
{
    setObjectName(QStringLiteral("updateProgram"));
    setFixedSize(kWidth, kHeight);
    setWindowTitle(QStringLiteral("Dialog"));

    ui->label = new QLabel(tr("程序更新"), this);
    ui->label->setObjectName(QStringLiteral("label"));
    ui->label->setGeometry(20, 10, 640, 29);
    QFont titleFont = ui->label->font();
    titleFont.setPointSize(14);
    ui->label->setFont(titleFont);
    ui->label->setAlignment(Qt::AlignCenter);

    ui->textEdit = new QTextEdit(this);
    ui->textEdit->setObjectName(QStringLiteral("textEdit"));
    ui->textEdit->setGeometry(20, 40, 640, 185);
    ui->textEdit->setFont(widgets::uiFont(16));
    ui->textEdit->setFocusPolicy(Qt::NoFocus);
    ui->textEdit->setReadOnly(true);

    // Both rows of buttons below the log and inside the dialog's border.
    ui->layoutWidget = new QWidget(this);
    ui->layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    ui->layoutWidget->setGeometry(20, 229, 640, 90);
    auto *verticalLayout = new QVBoxLayout(ui->layoutWidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    auto *horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    verticalLayout->addLayout(horizontalLayout);
    verticalLayout->addLayout(horizontalLayout_2);

    // All the buttons share this parent, so beginAction can disable them by disabling one widget.
    QWidget *area = ui->layoutWidget;
    ui->updateBtn = makeButton(area, "updateBtn", QT_TR_NOOP("更新程序"));
    ui->pushButton_netUpdate = makeButton(area, "pushButton_netUpdate", QT_TR_NOOP("网络更新"));
    ui->pushButton_updateSplash = makeButton(area, "pushButton_updateSplash", QT_TR_NOOP("更新启动界面"));
    ui->pushButton_reboot = makeButton(area, "pushButton_reboot", QT_TR_NOOP("重启"));
    ui->closeBtn = makeButton(area, "closeBtn", QT_TR_NOOP("返回"));
    ui->pushButton_updateBin = makeButton(area, "pushButton_updateBin", QT_TR_NOOP("更新BIN"));
    ui->pushButton_updateBin_X = makeButton(area, "pushButton_updateBin_X", QT_TR_NOOP("更新X轴"));
    ui->pushButton_updateBin_Y = makeButton(area, "pushButton_updateBin_Y", QT_TR_NOOP("更新Y轴"));
    ui->pushButton_updateBin_T = makeButton(area, "pushButton_updateBin_T", QT_TR_NOOP("更新温控"));
    for (KtPushButton *pushButton :
         {ui->updateBtn, ui->pushButton_netUpdate, ui->pushButton_updateSplash, ui->pushButton_reboot, ui->closeBtn})
        horizontalLayout->addWidget(pushButton);
    for (KtPushButton *pushButton :
         {ui->pushButton_updateBin, ui->pushButton_updateBin_X, ui->pushButton_updateBin_Y, ui->pushButton_updateBin_T})
        horizontalLayout_2->addWidget(pushButton);
    // Takes the width left in the second row, so its buttons stay together at the left while some
    // of them are hidden.
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void updateProgram::runModal()
{
    updateProgram dialog;
    dialog.exec();
}

void updateProgram::runFirmwareInstall()
{
    // The request may go out before exec: the stage waits run on a timer, whose callbacks are
    // served once exec has started its event loop.
    updateProgram dialog(Mode::Restart);
    dialog.startStagedFirmwareUpdate();
    dialog.exec();
}

updateProgram::FirmwareOutcome updateProgram::runPresetFirmwareInstall()
{
    updateProgram dialog(Mode::Close);
    dialog.startStagedFirmwareUpdate();
    // Only the board's completed install accepts the dialog; a failure, and the close button, reject it.
    const bool installed = dialog.exec() == QDialog::Accepted;
    // The dialog is still alive on the stack here, so the reason and the refusal it kept can be
    // copied into the outcome after exec has returned.
    if (installed)
        return {true, QString(), false};
    return {false, dialog.m_failureReason, dialog.m_refused};
}

// The result of beginAction is not checked because both callers pass a dialog they have just
// built, in which no other action can be running.
void updateProgram::startStagedFirmwareUpdate()
{
    // Opened at access level 0 the dialog has no button: it watches the update it asked for, so a board
    // that never takes it over cannot hold it open.
    beginAction();
    // The stage is entered before the message is posted, so an answer that comes at once, even
    // from within the emit, finds the run waiting and its claim recorded.
    awaitBoardTakeOver();
    // With no board link nothing is posted, and the take-over wait ends the run as a failure after
    // m_waits.boardTakeOverMs.
    if (g_pCanObject)
        emit g_pCanObject->PostMessage(CanObject::kMsgUpdateRom, CanObject::kTestBoard, 0);
}

QFileInfoList updateProgram::usbSticks()
{
    return updatehelper::usbSticks();
}

// Writes stickFound on every call, so the pointer must be valid. The two results tell the failures
// apart: a stick without the folder gives true and an empty list, no stick gives false and an
// empty list.
QStringList updateProgram::stickUpdateFolders(bool *stickFound)
{
    const QFileInfoList sticks = usbSticks();
    *stickFound = !sticks.isEmpty();
    QStringList folders;
    for (const QFileInfo &stick : sticks) {
        const QString updateFolder = stick.filePath() + QLatin1String(kUpdateFolder);
        if (QFileInfo(updateFolder).isDir())
            folders << updateFolder;
    }
    return folders;
}

void updateProgram::reportMissingStick(bool stickFound, bool updateFolderFound)
{
    if (!stickFound)
        updateText(tr("未找到U盘，请确认U盘已插入并重试..."));
    else if (!updateFolderFound)
        updateText(tr("未找到Update文件夹..."));
}

QFileInfoList updateProgram::programPackages(const QDir &folder)
{
    return updatehelper::programPackages(folder);
}

QTextEdit *updateProgram::log() const
{
    return ui->textEdit;
}

// findChild searches recursively, which is needed because the buttons are children of layoutWidget
// and not of the dialog itself.
KtPushButton *updateProgram::button(const QString &objectName) const
{
    return findChild<KtPushButton *>(objectName);
}

void updateProgram::updateText(const QString &text)
{
    // insertPlainText writes at the cursor and replaces a selection, so the cursor goes to the end
    // first; the second move keeps the newest line in view.
    ui->textEdit->moveCursor(QTextCursor::End);
    ui->textEdit->insertPlainText(text + QLatin1Char('\n'));
    ui->textEdit->moveCursor(QTextCursor::End);
    // Reaches onShowWidget directly, so timers, clicks and queued signals may run before
    // updateText returns. A caller must not assume that the firmware stage is unchanged
    // afterwards.
    emit showWidget();
}

void updateProgram::onShowWidget()
{
    QCoreApplication::processEvents();
}

void updateProgram::onUpdateBin(int totalID, int curID)
{
    // The signal gives the total first while the text shows the current page first: (116, 5) is
    // logged as 5/116.
    if (totalID > 0) {
        updateText(tr("Update BIN: %1/%2").arg(curID).arg(totalID));
        return;
    }
    // Past this point the call is exactly (0, 0). Other pairs, such as (0, 3) or a negative total,
    // are ignored, and a repeated (0, 0) must not start the install wait again.
    if (totalID != 0 || curID != 0 || m_firmwareStage == FirmwareStage::Installing ||
        m_firmwareStage == FirmwareStage::Settling)
        return;
    // Also when another screen started the update: nothing else starts while the board installs.
    if (m_firmwareStage == FirmwareStage::Idle || m_firmwareStage == FirmwareStage::ShowingFailure)
        m_firmwareHoldsAction = beginAction();
    enterFirmwareStage(FirmwareStage::Installing);
    // The lines let pending events run: the stage's wait starts after them.
    g_DataEngine.data_localVersion = 0;
    writeSettingInt(key(kTopInitLocalVersion), 0);
    // Flushed before the long wait, because a successful run may end in a forced reboot.
    platform::syncDisks();
    updateText(tr("The update is being installed, please do not power off the instrument!"));
    updateText(QString());
    startStageWait();
}

// Accepts a failure in Idle as well, so an update started by another screen is reported here too.
// Once the board has reported completion a late failure is dropped, and while a failure is being
// shown its first reason stays.
void updateProgram::onUpdateBinFailed(const QString &reason, bool refused)
{
    if (m_firmwareStage == FirmwareStage::Idle || m_firmwareStage == FirmwareStage::AwaitingBoard ||
        m_firmwareStage == FirmwareStage::Serving)
        finishFirmwareRun(reason, refused);
}

// The caller must already hold the action through beginAction. Recording that here passes the duty
// to call endAction on to finishFirmwareRun.
void updateProgram::awaitBoardTakeOver()
{
    m_firmwareHoldsAction = true;
    enterFirmwareStage(FirmwareStage::AwaitingBoard);
    startStageWait();
}

// The new length counts from this call: 3 s into a 10 s wait, a change to 5 s ends the wait 5 s
// from now.
void updateProgram::setFirmwareWaits(const FirmwareWaits &waits)
{
    m_waits = waits;
    // A wait under way starts again with its new length.
    if (m_firmwareTimer->isActive())
        startStageWait();
}

void updateProgram::enterFirmwareStage(FirmwareStage stage)
{
    // One timer serves all the stages and onFirmwareTimer looks only at the current one, so a wait
    // left running would be taken for a timeout of the new stage.
    m_firmwareTimer->stop();
    m_firmwareStage = stage;
}

// Goes by the stage current at the call. Idle and Serving have no wait, which lets
// finishFirmwareRun call this without checking whether the dialog is to end.
void updateProgram::startStageWait()
{
    switch (m_firmwareStage) {
    case FirmwareStage::AwaitingBoard:
        m_firmwareTimer->start(m_waits.boardTakeOverMs);
        return;
    case FirmwareStage::Installing:
        m_firmwareTimer->start(m_waits.installMs);
        return;
    case FirmwareStage::Settling:
        m_firmwareTimer->start(m_waits.settleMs);
        return;
    case FirmwareStage::ShowingFailure:
        m_firmwareTimer->start(m_waits.failureShownMs);
        return;
    case FirmwareStage::Idle:
    case FirmwareStage::Serving:
        return;
    }
}

// With the default waits a good run is checked at 10 s for the take-over; after the board's (0, 0)
// it spends 15 s installing and 2 s settling, so it finishes 17 s after that report.
void updateProgram::onFirmwareTimer()
{
    switch (m_firmwareStage) {
    case FirmwareStage::AwaitingBoard:
        // From here on the board link ends the run, within its own deadline.
        if (g_pCanObject && g_pCanObject->isRomUpdating()) {
            // Serving starts no timer: the run now stays here until onUpdateBin gets (0, 0) or
            // onUpdateBinFailed is called.
            enterFirmwareStage(FirmwareStage::Serving);
            return;
        }
        qWarning() << "the board did not take the firmware update over";
        finishFirmwareRun(tr("The board did not answer the firmware update."));
        return;
    case FirmwareStage::Installing:
        // Written while the stage is still Installing, so a repeated completion handled during
        // these lines is ignored.
        updateText(tr("Update completed!"));
        updateText(QString());
        enterFirmwareStage(FirmwareStage::Settling);
        startStageWait();
        return;
    case FirmwareStage::Settling:
        finishFirmwareRun(QString());
        return;
    case FirmwareStage::ShowingFailure:
        // The stage is left before the dialog is rejected, so nothing of this run remains active
        // when exec returns.
        enterFirmwareStage(FirmwareStage::Idle);
        reject();
        return;
    case FirmwareStage::Idle:
    case FirmwareStage::Serving:
        return;
    }
}

// Ends the run in a fixed order: the timer stops, the claim is released if this run holds it, and
// then the mode and access level decide between restarting, closing and staying open.
void updateProgram::finishFirmwareRun(const QString &failure, bool refused)
{
    enterFirmwareStage(FirmwareStage::Idle);
    if (m_firmwareHoldsAction) {
        m_firmwareHoldsAction = false;
        endAction();
    }
    const bool maintenance = g_DataEngine.g_accessLevel > 0;
    // Restart reboots and accepts at any level, Close accepts without a reboot, and Default
    // reboots at level 0 but stays open with working buttons above it.
    if (failure.isEmpty()) {
        // Without a mode only a maintenance user keeps the dialog; nobody else could do anything in it.
        const bool restart = m_mode == Mode::Restart || (m_mode == Mode::Default && !maintenance);
        if (restart)
            platform::CommandRunner::run(QStringLiteral("reboot"), {QStringLiteral("-f")});
        // The accepted result is what runPresetFirmwareInstall reads as a completed install.
        if (restart || m_mode == Mode::Close)
            accept();
        return;
    }
    // Nothing restarts for a failed update. An opener waiting for the dialog, and a dialog without buttons
    // (access level 0), are not held: it ends by itself once its reason could be read.
    m_failureReason = failure;
    m_refused = refused;
    // For example, Close at level 2 ends after the failure wait, while Default at level 1 stays
    // open.
    const bool endsByItself = m_mode != Mode::Default || !maintenance;
    if (endsByItself)
        enterFirmwareStage(FirmwareStage::ShowingFailure);
    // Logged after the stage is set, since the line processes events: a second failure arriving
    // meanwhile is ignored in ShowingFailure and cannot replace the reason.
    updateText(failure);
    startStageWait();
}

void updateProgram::on_pushButton_updateBin_clicked()
{
    // The order of the test matters: beginAction is not reached while the board link is busy, so a
    // refused click leaves the buttons enabled.
    if ((g_pCanObject && g_pCanObject->isRomUpdating()) || !beginAction())
        return;
    updateText(tr("开始更新BIN,请稍等..."));
    startFirmwareUpdate(QStringLiteral("*.bin"), CanObject::kTestBoard);
}

void updateProgram::on_pushButton_updateBin_X_clicked()
{
    updatebinPro(0);
}

void updateProgram::on_pushButton_updateBin_Y_clicked()
{
    updatebinPro(1);
}

void updateProgram::on_pushButton_updateBin_T_clicked()
{
    updatebinPro(2);
}

void updateProgram::updatebinPro(int8_t index)
{
    // The table has three rows, so 0 to 2 pass; -1 and 3 return without a log line and without
    // claiming the dialog.
    if ((g_pCanObject && g_pCanObject->isRomUpdating()) || index < 0 || index >= int8_t(std::size(kBoardStarts)))
        return;
    if (!beginAction())
        return;
    const BoardStart &start = kBoardStarts[index];
    updateText(QString::fromUtf8(start.text));
    startFirmwareUpdate(QLatin1String(start.filter), start.board);
}

// Expects the action to be held. Each way out either calls endAction or hands the claim to the
// firmware run through awaitBoardTakeOver; a new return has to do one of the two, or the buttons
// stay disabled.
void updateProgram::startFirmwareUpdate(const QString &filter, int board)
{
    const QString staging = platform::resolvePath(key(kStagingFolder));
    if (!QDir().mkpath(staging))
        qDebug() << "新建/home/root/Update/ fail";

    bool stickFound = false;
    const QStringList updateFolders = stickUpdateFolders(&stickFound);
    for (const QString &updateFolder : updateFolders) {
        const QFileInfoList images =
            QDir(updateFolder).entryInfoList({filter}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        if (images.isEmpty()) {
            // A folder without a matching image ends the search here; only a failed copy moves on
            // to the next stick.
            updateText(tr("新程序未找到!"));
            endAction();
            return;
        }
        // Several matches are settled by name, ignoring case: a_v1.bin is taken before B_v2.bin.
        const QFileInfo &image = images.first();
        qDebug() << image.fileName();
        // Checked before anything staged changes: a refused image leaves the one staged before.
        if (image.size() > kMaxFirmwareBytes) {
            // The limit is 0xE800 = 116 * 512 = 59392 bytes: a file of exactly that size passes,
            // one of 59393 bytes is refused.
            updateText(tr("BIN文件格式错误!"));
            endAction();
            return;
        }
        // The board link reads the staging file while it serves the board: it appears whole, by rename.
        if (!updatehelper::replaceWithCopy(image.filePath(),
                                           platform::resolvePath(QString::fromLatin1(CanObject::kRomImagePath)),
                                           {QStringLiteral("*.bin")})) {
            updateText(tr("拷贝新程序出错!"));
            continue;
        }
        platform::syncDisks();
        // One image per start: a further stick would overwrite the file the board is being served.
        awaitBoardTakeOver();
        if (g_pCanObject)
            emit g_pCanObject->PostMessage(CanObject::kMsgUpdateRom, board, 0);
        return;
    }
    // Also reached when every copy failed; folders were found then, so this adds nothing to the
    // copy errors already logged.
    reportMissingStick(stickFound, !updateFolders.isEmpty());
    endAction();
}

// The disabled widget stops clicks, the close button's included, and the flag refuses starts that
// do not come from a click, such as a call to updatebinPro while a log line processes events.
bool updateProgram::beginAction()
{
    if (m_actionRunning)
        return false;
    m_actionRunning = true;
    ui->layoutWidget->setEnabled(false);
    return true;
}

// Claims are not counted, so only the holder of the action may call this; any other call would
// enable the buttons in the middle of that action.
void updateProgram::endAction()
{
    m_actionRunning = false;
    ui->layoutWidget->setEnabled(true);
}

void updateProgram::on_updateBtn_clicked()
{
    updateExe();
}

void updateProgram::on_closeBtn_clicked()
{
    ui->textEdit->clear();
    // Ends exec without acceptance, which runPresetFirmwareInstall reports as not installed.
    close();
}

void updateProgram::updateExe()
{
    if (!beginAction())
        return;
    updateText(tr("开始更新程序,请稍等..."));

    bool stickFound = false;
    // Doubles as the success flag: it stays empty unless a package was copied, and otherwise names
    // the stick folder whose system.ini is read afterwards.
    QString installedFrom;
    QDir rootDir(platform::resolvePath(QStringLiteral("/")));
    const QStringList updateFolders = stickUpdateFolders(&stickFound);
    for (const QString &updateFolder : updateFolders) {
        // Below the factory level a missing package ends the install; at the factory level the copy step
        // reports it and the next stick is tried.
        const QFileInfoList packages = programPackages(QDir(updateFolder));
        if (packages.isEmpty() && g_DataEngine.g_accessLevel != 2) {
            updateText(tr("新程序未找到!"));
            endAction();
            return;
        }
        // The stick can be rewritten between two reads: the package is checked and installed from one private
        // copy. The signature holds at every level; the self-test is skipped at the factory level.
        const std::unique_ptr<QTemporaryDir> staging = updatehelper::makeStagingFolder();
        QString sourceFolder = updateFolder;
        if (!packages.isEmpty()) {
            if (updatehelper::stageCheckedCopy(packages.first(), *staging).isEmpty()) {
                // An empty result means the package was refused. This ends the install at every
                // access level, and further sticks are not tried.
                updateText(tr("更新包不匹配!"));
                endAction();
                return;
            }
            sourceFolder = staging->path();
        }
        updateText(tr("正在拷贝程序,请稍等..."));
        if (copyProgram(QDir(sourceFolder), rootDir)) {
            installedFrom = updateFolder;
            break;
        }
    }

    if (installedFrom.isEmpty()) {
        // A folder that was looked at has told its own failure.
        reportMissingStick(stickFound, !updateFolders.isEmpty());
        endAction();
        return;
    }

    // The package stands: only now do its settings and the first-boot flags change.
    const QString systemIni = installedFrom + QLatin1String(kSystemIni);
    // The settings file is optional; without one the reset and setup settings stay as they are.
    if (QFileInfo(systemIni).isFile())
        applySystemIni(systemIni);
    writeSettingInt(key(kInitUpdateFirstBoot), 1);
    writeSettingInt(key(kInitUsbUpdateFirstBoot), 1);
    platform::syncDisks();
    updateText(tr("拷贝程序成功"));
    updateText(tr("请重启仪器以完成更新..."));
    ui->pushButton_reboot->setVisible(true);
    endAction();
}

// Takes the first package by name and stores it under one fixed name, so qzpack_2.tar becomes
// qzpack.tar in toDir.
bool updateProgram::copyProgram(QDir fromDir, QDir &toDir)
{
    const QFileInfoList packages = programPackages(fromDir);
    if (packages.isEmpty()) {
        updateText(tr("新程序未找到!"));
        return false;
    }
    // Written under a temporary name first: a failed copy leaves the waiting package where it was.
    if (!updatehelper::handOverPackage(packages.first().filePath(), toDir.filePath(QLatin1String(kInstalledName)))) {
        updateText(tr("拷贝新程序出错!"));
        return false;
    }
    return true;
}

void updateProgram::applySystemIni(const QString &path)
{
    const QSettings ini(path, QSettings::IniFormat);
    // A missing or non-numeric value reads as 0. The value 2 applies the reset now; any other, 0
    // included, is stored in both settings below.
    const int reset = ini.value(key(kInitReset), 0).toInt();
    if (reset == kResetNow) {
        applyResetSet();
        return;
    }
    qDebug() << "sqlflag:" << reset;
    writeSettingInt(key(kInitReset), reset);
    writeSettingInt(key(kTopInitSetupWizard), reset);
}

// Most values are set twice, in g_DataEngine for the running program and in the settings for the
// next start; changing only one side would let the two disagree until a restart. The step also
// clears the records, so it cannot be undone.
void updateProgram::applyResetSet()
{
    CDataEngine &engine = g_DataEngine;
    engine.data_setupWizard = 1;
    writeSettingInt(key(kTopInitSetupWizard), 1);
    engine.data_autoPrint = 0;
    writeSettingInt(key(kInitAutoPrint), 0);
    engine.data_commenting = 0;
    writeSettingInt(key(kTopInitCommenting), 0);
    engine.data_tempCtrl = 1;
    writeSettingInt(key(kInitTempCtrl), 1);
    engine.data_microSwitch = 1;
    resetMicroSwitchSettings();
    // The cloud account goes with the reset; neither its old nor its new values are logged.
    engine.data_cloudUserName.clear();
    writeSettingString(key(kTopInitPemzoHttpUserName), QString());
    engine.data_cloudPassword.clear();
    writeSettingString(key(kTopInitPemzoHttpPassword), QString());
    engine.data_loginSuccess = 0;
    writeSettingInt(key(kTopInitLoginSuccess), 0);
    platform::syncDisks();

    // The drop has to come before the init, which builds the table anew.
    SqlOperation::dropSelectedItemTable();
    SqlOperation::initSelectedItemTable();
    SqlOperation::clearAllRecords();
    // Stored as 0 and not as the 2 from the package, after the database work; the disk sync in
    // updateExe then covers this write.
    writeSettingInt(key(kInitReset), 0);
}

void updateProgram::on_pushButton_updateSplash_clicked()
{
    if (!beginAction())
        return;
    updateText(tr("开始更新启动界面,请稍等..."));
    bool stickFound = false;
    const QStringList updateFolders = stickUpdateFolders(&stickFound);
    // Goes on after a success, unlike updateExe, so with two usable sticks the program of the
    // later one remains.
    for (const QString &updateFolder : updateFolders) {
        updateText(tr("正在更新启动界面,请稍等..."));
        const QString splash = updateFolder + QLatin1Char('/') + QLatin1String(kSplashName);
        if (!QFileInfo(splash).isFile()) {
            updateText(tr("未找到启动界面文件!"));
            continue;
        }
        if (!replaceSplash(splash)) {
            updateText(tr("更新启动界面出错!"));
            continue;
        }
        platform::syncDisks();
        updateText(tr("更新启动界面完成!"));
        updateText(tr("请重启仪器以完成更新..."));
        ui->pushButton_reboot->setVisible(true);
    }
    reportMissingStick(stickFound, !updateFolders.isEmpty());
    endAction();
}

// Each failure returns with the installed program untouched; the steps up to the rename work on
// the copy beside it.
bool updateProgram::replaceSplash(const QString &source)
{
    // Checked before copying, so an oversized file does not fill the disk.
    if (QFileInfo(source).size() > updatehelper::kMaxPackageBytes)
        return false;
    // The old program stays until the new one stands complete beside it; the rename replaces it at once.
    // The signature is checked on that copy, not on the stick, which could change in between.
    const QString target = platform::resolvePath(key(kSplashProgram));
    // The same folder as the target, because rename replaces a file in one step only within one
    // file system.
    const QString partial = target + QStringLiteral(".new");
    if (!updatehelper::stageWithSignature(source, partial))
        return false;
    const bool accepted = updatehelper::signatureAccepted(partial);
    // The signature's copy is needed only for the check, so it goes whether the program was
    // accepted or not.
    QFile::remove(partial + QLatin1String(updatehelper::kSignatureSuffix));
    if (!accepted) {
        QFile::remove(partial);
        return false;
    }
    // Equals mode 0755: read, write and execute for the owner, read and execute for the rest. It
    // is set before the rename, so the new program is executable from the moment it stands under
    // its final name.
    const QFileDevice::Permissions executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                QFileDevice::ReadOther | QFileDevice::ExeOther;
    if (!QFile::setPermissions(partial, executable) ||
        std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0) {
        qWarning() << "psplash cannot be put in place";
        QFile::remove(partial);
        return false;
    }
    return true;
}

// Keeps the action claimed after returning, so the buttons stay disabled while the instrument goes
// down; onRestartTick releases it if the restart does not come.
void updateProgram::on_pushButton_reboot_clicked()
{
    if (!beginAction())
        return;
    updateText(tr("准备重启,请稍等..."));
    QThread::usleep(200);
    updatehelper::rebootForUpdate();
    // Starts from zero again because the dialog can be used for another attempt after a restart
    // that did not happen.
    m_restartDots = 0;
    m_restartTimer->start();
}

void updateProgram::onRestartTick()
{
    // Written without updateText, which would put each dot on a line of its own.
    ui->textEdit->moveCursor(QTextCursor::End);
    ui->textEdit->insertPlainText(QStringLiteral("."));
    // Ticks 1 to 99 return here; the 100th goes on, so at one tick a second the buttons come back
    // after about 100 s.
    if (++m_restartDots < kRestartDots)
        return;
    // Still running: the restart did not happen, and the dialog is usable again.
    m_restartTimer->stop();
    endAction();
}

void updateProgram::on_pushButton_netUpdate_clicked() {}

void updateProgram::onNetUpdateMsg(QString msg, int state)
{
    // While this flag is set the message goes to the debug output alone, and a state of 1 does not
    // show the restart button either.
    if (g_DataEngine.data_pushUpdate) {
        qDebug() << "void updateProgram::onNetUpdateMsg(QString, int)" << msg;
        return;
    }
    updateText(msg);
    // Only state 1 offers the restart; other states just add their line to the log.
    if (state == 1)
        ui->pushButton_reboot->setVisible(true);
}
