/*
 * Builds the grid of maintenance buttons and carries a click either to a dialog called directly or
 * to an opener that other code has installed in a process-wide hook table. The constructor builds,
 * styles, hides and connects the buttons, then hands the page to two further hooks. Two flows do
 * longer work: the log export copies files to a USB stick, and the download flow asks the user,
 * installs the program package, then stages the board firmware and runs its installer. The
 * download flow shares its state with the rest of the program through g_DataEngine and the saved
 * settings.
 */
#include "basesettings/toolswidget.h"

#include "basesettings/aboutdialog.h"
#include "basesettings/factoryreset.h"
#include "basesettings/languagewidget.h"
#include "basesettings/loginwidget.h"
#include "boardlink/canobject.h"
#include "core/boardcommand.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "hostlink/updatehelper.h"
#include "platform/commandrunner.h"
#include "platform/readerclock.h"
#include "platform/rootpath.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QThread>
#include <QVBoxLayout>

#include <array>

namespace {

// One table for the whole process, indexed by the Hook value. Being a function-local static, it is
// constructed on first use, so a hook can be installed before a page exists.
std::array<std::function<void()>, ToolsWidget::kHookCount> &hooks()
{
    static std::array<std::function<void()>, ToolsWidget::kHookCount> installed;
    return installed;
}

std::function<void(ToolsWidget *)> &createdHook()
{
    static std::function<void(ToolsWidget *)> installed;
    return installed;
}

std::function<void(ToolsWidget *)> &ownedScreensHook()
{
    static std::function<void(ToolsWidget *)> installed;
    return installed;
}

struct GridButton
{
    const char *name;
    const char *text;
    int pointSize;
};

// Five columns of three buttons, top to bottom.
constexpr GridButton kGrid[5][3] = {
    {{"ProgramUpdate_PushButton", QT_TRANSLATE_NOOP("Tools", "更新程序"), 12},
     {"pushButton_Account", "用户管理", 12},
     {"pushButton_importSampleInfo", "导入样本信息", 12}},
    {{"QualityControl_PushButton", "仪器质控", 12},
     {"pushButton_logout", "切换用户", 12},
     {"pushButton_test", "仪器测试", 12}},
    {{"pushButton_factoryReset", "恢复出厂", 12},
     {"Export_PushButton", "导出", 12},
     {"pushButton_about_2", QT_TRANSLATE_NOOP("Tools", "About"), 12}},
    {{"pushButton_language", "语言", 13},
     {"pushButton_temperatureCtrl", QT_TRANSLATE_NOOP("Tools", "温控"), 12},
     {"pushButton_changeBoard", "Board\nReplacement", 13}},
    {{"pushButton_params", "参数设置", 12},
     {"pushButton_CTPosSet", QT_TRANSLATE_NOOP("Tools", "CTPos Set"), 13},
     {"pushButton_exportLog", QT_TRANSLATE_NOOP("Tools", "EXport Log"), 12}},
};

// Built but never shown on this device.
constexpr const char *kAlwaysHidden[] = {
    "pushButton_itemGain",       "pushButton_Account",  "pushButton_logout",           "pushButton_test",
    "pushButton_params",         "pushButton_language", "pushButton_importSampleInfo", "pushButton_factoryReset",
    "QualityControl_PushButton", "pushButton_about",
};

// Looks the text up in the "Tools" context once, when the button is built. A text without a
// translation comes back unchanged, so the table's entries double as the fallback captions.
KtPushButton *makeButton(QWidget *parent, const char *name, const char *text, int pointSize)
{
    auto *button = new KtPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(QCoreApplication::translate("Tools", text));
    QFont font = button->font();
    font.setPointSize(pointSize);
    button->setFont(font);
    return button;
}

// Message texts use the "ToolsWidget" context, unlike the captions above; a text marked for one
// context is not found in the other.
QString trTools(const char *text)
{
    return QCoreApplication::translate("ToolsWidget", text);
}

} // namespace

// The order matters: the buttons must exist before they are styled, hidden or connected, and the
// two hooks come last so that they receive a finished page, the created hook first.
ToolsWidget::ToolsWidget(QWidget *parent) : QWidget(parent)
{
    buildForm();
    const auto buttons = findChildren<KtPushButton *>();
    for (KtPushButton *pushButton : buttons)
        setBlueButtonStyle(pushButton);
    // Each listed name must belong to a button that buildForm made, because the lookup's result is
    // used without a null check.
    for (const char *name : kAlwaysHidden)
        button(QLatin1String(name))->hide();
    onShowWidget();
    // Connects by object name the buttons that exist now. A button that a hook below adds is not
    // covered and needs its own connection.
    QMetaObject::connectSlotsByName(this);
    if (createdHook())
        createdHook()(this);
    if (ownedScreensHook())
        ownedScreensHook()(this);
}

void ToolsWidget::buildForm()
{
    setObjectName(QStringLiteral("ToolsWidget"));
    resize(700, 400);
    setWindowTitle(QStringLiteral("Form"));

    // Three buttons of at least 60 make 180 of the 221 height, which leaves 41 for the gaps; five
    // columns of at least 100 make 500 of the 641 width.
    auto *grid = new QWidget(this);
    grid->setGeometry(31, 92, 641, 221);
    auto *row = new QHBoxLayout(grid);
    row->setContentsMargins(0, 0, 0, 0);
    for (const auto &column : kGrid) {
        auto *stack = new QVBoxLayout;
        for (const GridButton &entry : column) {
            KtPushButton *pushButton = makeButton(grid, entry.name, entry.text, entry.pointSize);
            pushButton->setMinimumSize(100, 60);
            pushButton->setMaximumWidth(131);
            stack->addWidget(pushButton);
        }
        // The stretch takes the free height, so the buttons stay at the top. A hidden button takes
        // no room in a layout: with "pushButton_language" hidden, "pushButton_temperatureCtrl"
        // moves up to the head of the fourth column.
        stack->addStretch();
        row->addLayout(stack);
    }

    // Lies outside the grid at a fixed place, so hiding it moves nothing else; its lower edge, 330
    // + 61 = 391, stays within the page's height of 400.
    KtPushButton *itemGain = makeButton(this, "pushButton_itemGain", "增益", 12);
    itemGain->setGeometry(490, 330, 131, 61);
    itemGain->setMinimumSize(120, 60);
    // Kept for its name only, hidden: the taller screen's page shows this place.
    makeButton(this, "pushButton_about", "关于仪器", 12)->setGeometry(60, 410, 121, 50);
}

// Replaces the earlier opener of this hook for all pages; an empty function uninstalls it.
void ToolsWidget::setHook(Hook hook, std::function<void()> opener)
{
    hooks()[static_cast<size_t>(hook)] = std::move(opener);
}

void ToolsWidget::setCreatedHook(std::function<void(ToolsWidget *)> hook)
{
    createdHook() = std::move(hook);
}

void ToolsWidget::setOwnedScreensHook(std::function<void(ToolsWidget *)> hook)
{
    ownedScreensHook() = std::move(hook);
}

// The search is recursive, which the grid's buttons need, as their parent is the grid widget and
// not the page. Gives nullptr when no button has the name.
KtPushButton *ToolsWidget::button(const QString &objectName) const
{
    return findChild<KtPushButton *>(objectName);
}

// An uninstalled hook is logged and otherwise ignored. Nothing is reported back, so callers cannot
// tell whether a screen opened.
void ToolsWidget::runHook(Hook hook, const char *what)
{
    const std::function<void()> &opener = hooks()[static_cast<size_t>(hook)];
    if (opener)
        opener();
    else
        qInfo("the %s screen is not available", what);
}

// Shows the export button by the current user's export bit. The bit is read only here, so a change
// of user takes effect on the page at the next call.
void ToolsWidget::onShowWidget()
{
    button(QStringLiteral("Export_PushButton"))->setVisible((g_curUser.UserConfig & kExportConfigBit) != 0);
}

void ToolsWidget::QCTest()
{
    // The copy is made before the message goes out, so the outgoing parameters are complete by
    // then. Without a board link the copy is still made, but no run is requested.
    g_EntireParamsOut = g_EntireParams;
    if (g_pCanObject)
        emit g_pCanObject->PostMessage(CanObject::kMsgAction, boardcmd::kActionMeasure, boardcmd::kParamsSelectedItem);
    else
        qWarning("QC run: no board link");
}

void ToolsWidget::runProgramUpdate()
{
    runHook(Hook::ProgramUpdate, "program update");
}

void ToolsWidget::runFirmwareInstall()
{
    runHook(Hook::FirmwareInstall, "firmware install");
}

void ToolsWidget::on_ProgramUpdate_PushButton_clicked()
{
    runProgramUpdate();
}

// Unlike a click on the button, this request is dropped while g_bUpdateDlgOpen is not 0, so that a
// second update screen is not opened over the first.
void ToolsWidget::onStartUpdateBin()
{
    if (g_bUpdateDlgOpen == 0)
        runHook(Hook::ProgramUpdate, "program update");
}

void ToolsWidget::on_QualityControl_PushButton_clicked()
{
    runHook(Hook::QualityControl, "quality control");
}

void ToolsWidget::on_Export_PushButton_clicked()
{
    QString disk;
    // Fills in the stick's path; without a stick neither the signal nor the screen follows.
    if (!findUDisk(disk))
        return;
    // An empty filter asks for every record; the export screen shows the progress and may cancel.
    emit exportrecord(RecordFilter(), disk);
    runHook(Hook::RecordExport, "record export");
}

void ToolsWidget::on_pushButton_Account_clicked() {}

void ToolsWidget::on_pushButton_itemGain_clicked()
{
    runHook(Hook::ItemGain, "item gain");
}

void ToolsWidget::on_pushButton_temperatureCtrl_clicked()
{
    runHook(Hook::TemperatureCtrl, "temperature control");
}

void ToolsWidget::on_pushButton_factoryReset_clicked()
{
    factoryreset::confirmAndRun();
}

void ToolsWidget::on_pushButton_test_clicked() {}

void ToolsWidget::on_pushButton_logout_clicked()
{
    // The level is dropped before the login opens, so the previous user's access level does not
    // last into it.
    g_DataEngine.g_accessLevel = 0;
    LoginWidget::open(nullptr);
}

void ToolsWidget::on_pushButton_params_clicked() {}

void ToolsWidget::on_pushButton_language_clicked()
{
    LanguageWidget::runModal();
}

void ToolsWidget::on_pushButton_importSampleInfo_clicked()
{
    runHook(Hook::ImportSampleInfo, "sample information import");
}

void ToolsWidget::on_pushButton_CTPosSet_clicked()
{
    runHook(Hook::CTPosSet, "C/T position");
}

void ToolsWidget::on_pushButton_about_2_clicked()
{
    AboutDialog::runModal();
}

void ToolsWidget::on_pushButton_exportLog_clicked()
{
    exportLogs(LogTexts::Translated);
}

// Copies the two log files to the stick under time-stamped names. A copy that fails is reported at
// once, and the closing message appears when at least one copy succeeded, so one export can show
// both.
void ToolsWidget::exportLogs(LogTexts texts)
{
    QString disk;
    if (!findUDisk(disk))
        return;
    qInfo() << "log export to" << disk;
    // With any value other than Translated the message keeps its source text, decoded as UTF-8.
    const auto message = [texts](const char *text) {
        return texts == LogTexts::Translated ? trTools(text) : QString::fromUtf8(text);
    };
    // Taken once, so both copies carry the same stamp: 6 May 2024, 07:08:09 gives
    // log(20240506070809).txt and logbak(20240506070809).txt.
    const QString stamp = platform::ReaderClock::now().toString(QStringLiteral("yyyyMMddhhmmss"));
    bool copied = false;
    // Each file is copied on its own: a missing or failed one does not keep the other from the stick.
    const struct
    {
        // A relative name, looked up in the process's working directory.
        const char *source;
        QString target;
        const char *failure;
    } files[] = {
        {"logbak.txt", disk + QStringLiteral("/logbak(%1).txt").arg(stamp),
         QT_TRANSLATE_NOOP("ToolsWidget", "拷贝logbak.txt出错!")},
        {"log.txt", disk + QStringLiteral("/log(%1).txt").arg(stamp),
         QT_TRANSLATE_NOOP("ToolsWidget", "拷贝log.txt出错!")},
    };
    for (const auto &file : files) {
        const QString source = QLatin1String(file.source);
        // A log that does not exist is no error and is passed over without a message.
        if (!QFile::exists(source))
            continue;
        // QFile::copy does not overwrite an existing target; the stamp in the name keeps exports
        // made at different seconds apart.
        if (QFile::copy(source, file.target))
            copied = true;
        else
            showMessageBox(message(file.failure), MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain);
    }
    // Nothing reached the stick: failures were already reported one by one, and with both logs
    // absent the export ends without a message.
    if (!copied)
        return;
    // Flushes before the message, so that the data is written out by the time the user reads that
    // copying is done and pulls the stick.
    platform::syncDisks();
    showMessageBox(message(QT_TRANSLATE_NOOP("ToolsWidget", "拷贝完成!")), MessageBoxDlg::OkCancel,
                   MessageBoxDlg::ModePlain);
}

void ToolsWidget::on_pushButton_changeBoard_clicked()
{
    runHook(Hook::BoardChange, "board replacement");
}

namespace {

// Where a network download leaves the board firmware of the test board.
constexpr char kDownloadedFirmware[] = "/home/root/Update/stm32";

// Compared with g_DataEngine.data_downloadKind, so the numbers must stay equal to what is stored
// there.
enum DownloadKind : int
{
    kDownloadProgram = 1,
    kDownloadFirmware = 2,
    kDownloadRelease = 3,
};
// Consulted only for kDownloadRelease; the other two kinds already say what was downloaded.
enum ReleaseContents : int
{
    kReleaseProgram = 1,
    kReleaseFirmware = 2,
    kReleaseBoth = 3,
};

QString settingKey(const char *name)
{
    return QString::fromLatin1(name);
}

void showStoreFailure()
{
    showMessageBox(ToolsWidget::tr("存储固件失败，请重新下载固件！"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
}

// Clears the version in memory and in the saved settings together, so that the two do not disagree
// after a restart.
void forgetDownloadedProgram()
{
    g_DataEngine.data_downLoadVersion.clear();
    writeSettingString(settingKey(settingskeys::kInitDownloadVersion), QString());
}

} // namespace

// Works out what was downloaded, asks once, then installs the program before the firmware. A
// failed step ends the sequence, so firmware is not staged after a refused program package.
void ToolsWidget::onShowRebootDialog()
{
    const int kind = g_DataEngine.data_downloadKind;
    // Read once into a local, so all tests below see the same value. It stays 0 for the other
    // kinds, which matches none of the release contents.
    const int contents = kind == kDownloadRelease ? g_DataEngine.data_releaseContents.load() : 0;
    // For example, kind 3 with contents 2 leaves program false and sets firmware below; kind 3
    // with contents 3 sets both.
    bool program = kind == kDownloadProgram || (kind == kDownloadRelease && contents == kReleaseProgram);
    bool firmware = kind == kDownloadFirmware || (kind == kDownloadRelease && contents == kReleaseFirmware);
    if (kind == kDownloadRelease && contents == kReleaseBoth)
        program = firmware = true;
    // An unknown kind, or a release with unknown contents, ends here without a question.
    if (!program && !firmware)
        return;

    // The first text is for a program alone; as soon as firmware is included, the second one is
    // asked.
    const char *question =
        program && !firmware
            ? QT_TRANSLATE_NOOP("ToolsWidget", "新固件下载完成,是否立即重启仪器完成更新?")
            : QT_TRANSLATE_NOOP("ToolsWidget", "The firmware download is complete, do you want to install the "
                                               "update now? The instrument will automatically restart after the "
                                               "installation and update are completed.");
    // Any answer but 1 leaves the download and its stored versions untouched, since nothing has
    // been cleared yet.
    if (showMessageBox(trTools(question), MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain) != 1)
        return;

    const bool combined = program && firmware;
    if (program) {
        // Only a plain program download also clears the chunk path; for a release the stored path
        // is left as it is.
        if (!installDownloadedProgram(kind == kDownloadProgram))
            return;
        // A program alone is finished here and reboots. A combined release must go on, or its
        // firmware would not be staged.
        if (!combined) {
            QThread::usleep(200);
            platform::CommandRunner::startDetached(QStringLiteral("reboot"));
            return;
        }
        qDebug() << "update finished >>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>";
    }
    if (!installDownloadedFirmware(combined))
        return;
    if (combined)
        qDebug() << "update finished1111 >>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>";
    else
        platform::CommandRunner::startDetached(QStringLiteral("reboot"));
}

bool ToolsWidget::installDownloadedProgram(bool clearChunkPath)
{
    // The check, the hand-over by rename, the download's removal and the first-boot flag are the host
    // link's install; a package it refuses is handled as one that could not be stored.
    const int result = updatehelper::updateExe(QString::fromLatin1(updatehelper::kPackagePath));
    // Done before the result is looked at, so the version is forgotten for a refused package as
    // well as for an installed one.
    forgetDownloadedProgram();
    if (clearChunkPath) {
        g_DataEngine.data_savedChunkedPath.clear();
        writeSettingString(settingKey(settingskeys::kInitChunkedPath), QString());
    }
    if (result != updatehelper::kInstalled) {
        qWarning() << "downloaded package not installed:" << result;
        // Flushes the cleared settings before the message box, which waits for the user.
        platform::syncDisks();
        showStoreFailure();
        return false;
    }
    return true;
}

// Copies the downloaded image to the place named by CanObject::kRomImagePath and then opens the
// installer. True means that the image was stored; it says nothing about the installer's outcome,
// because runHook returns none.
bool ToolsWidget::installDownloadedFirmware(bool combined)
{
    const QString staged = platform::resolvePath(QString::fromLatin1(CanObject::kRomImagePath));
    // The target's directory may not exist yet, and a copy does not create it.
    QDir().mkpath(QFileInfo(staged).path());
    const bool stored = updatehelper::replaceWithCopy(platform::resolvePath(QString::fromLatin1(kDownloadedFirmware)),
                                                      staged, {QStringLiteral("stm32.bin*")});
    // Forgotten whether or not the image was stored; after a failure the user is asked to download
    // again.
    g_DataEngine.data_downLoadVersion_stm32.clear();
    writeSettingString(settingKey(settingskeys::kInitDownloadVersionStm32), QString());
    if (!stored && combined)
        forgetDownloadedProgram();
    // Flushes the staged image and the cleared settings before the installer or the failure
    // message, so a restart after this point finds them on the disk.
    platform::syncDisks();
    if (!stored) {
        // A combined release keeps its program package in place for the next start.
        showStoreFailure();
        return false;
    }
    // Runs only once the image is in place and flushed.
    runFirmwareInstall();
    return true;
}
