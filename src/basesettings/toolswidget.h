#pragma once

#include "database/recordfilter.h"

#include <QString>
#include <QWidget>

#include <functional>

class KtPushButton;

// The maintenance page of the settings container (page 10): a grid of buttons for program update, record
// and log export to a USB stick, the About box, temperature control, board replacement and C/T line
// positions, plus buttons built hidden (QC, user switch, factory reset, language, sample import, item gain
// and three without action). Screens that are not part of this library install their opener as a hook
// (setHook); a click whose hook is unset only logs. Owns its form; the container's QC and C/T relays are
// re-emitted from here for those screens to connect to. User-interface thread only.
class ToolsWidget : public QWidget
{
    Q_OBJECT

public:
    // Clicks that open screens living elsewhere.
    enum class Hook : int
    {
        ProgramUpdate,
        QualityControl,
        RecordExport,
        TemperatureCtrl,
        BoardChange,
        CTPosSet,
        ImportSampleInfo,
        ItemGain,
        // Runs the update dialog in its restart mode while the test board takes the staged firmware.
        FirmwareInstall,
    };
    static constexpr int kHookCount = 9;
    // Bit of the lowest UserConfig byte that lets an account export records.
    static constexpr uint32_t kExportConfigBit = 0x80;

    explicit ToolsWidget(QWidget *parent = nullptr);

    // Installs (or with an empty function removes) the opener of a click; shared by every page.
    static void setHook(Hook hook, std::function<void()> opener);
    // Installs (or removes) what runs at the end of every page's constructor from now on: the composition
    // root's way to wire pages that other screens build (the customer settings build their own container).
    static void setCreatedHook(std::function<void(ToolsWidget *)> hook);
    // Installs (or removes) what runs last in every page's constructor from now on: screens of the libraries
    // above that the page owns (built once per page, destroyed with it) attach themselves to the page here.
    static void setOwnedScreensHook(std::function<void(ToolsWidget *)> hook);

    // A board firmware update has started: runs the ProgramUpdate opener, so its progress shows, unless an
    // update dialog is open already (g_bUpdateDlgOpen). Static: the page that installs the opener connects
    // the board link's startUpdateBin to it, whether or not a Tools page exists.
    static void onStartUpdateBin();
    // Runs the ProgramUpdate opener (the update dialog), as the page's button does; also the customer
    // settings' way to it.
    static void runProgramUpdate();
    // Runs the FirmwareInstall opener: the update dialog in its restart mode while the test board takes the
    // staged firmware image (a network download's install, the customer update page's USB update).
    static void runFirmwareInstall();
    // A network download is complete (g_DataEngine.data_downloadKind, data_releaseContents): asks whether to
    // install it now and installs the program package, the board firmware or both, then restarts. Static: the
    // main window connects the cloud worker's emitNetUpdateFinish to it, whether or not a Tools page exists.
    static void onShowRebootDialog();

    // Copies "logbak.txt" and "log.txt" from the working directory to the USB stick, stamped, then syncs
    // and says so; the Tools page's messages are translated, the engineering menu's stand as they are.
    enum class LogTexts
    {
        Translated,
        Fixed,
    };
    static void exportLogs(LogTexts texts);

    // The page's push button of an object name (e.g. "pushButton_exportLog"); nullptr when there is none.
    KtPushButton *button(const QString &objectName) const;

signals:
    void DISP_CURVE_CTPOS_TEST();
    void SetLineEditValue();
    void setQCValue(int version);
    // Export every record (the filter is empty) to the stick folder `directory`.
    void exportrecord(const RecordFilter &filter, const QString &directory);
    void qcTestStart();
    void QcTestAction();

public slots:
    void onShowWidget();
    // The QC dialog started a run: the selected item's record becomes the running test's and the board is
    // told to measure (action 15, lparam 0); nothing is awaited.
    void QCTest();
    void on_ProgramUpdate_PushButton_clicked();
    void on_QualityControl_PushButton_clicked();
    void on_Export_PushButton_clicked();
    void on_pushButton_Account_clicked();
    void on_pushButton_itemGain_clicked();
    void on_pushButton_temperatureCtrl_clicked();
    void on_pushButton_factoryReset_clicked();
    void on_pushButton_test_clicked();
    void on_pushButton_logout_clicked();
    void on_pushButton_params_clicked();
    void on_pushButton_language_clicked();
    void on_pushButton_importSampleInfo_clicked();
    void on_pushButton_CTPosSet_clicked();
    void on_pushButton_about_2_clicked();
    void on_pushButton_exportLog_clicked();
    void on_pushButton_changeBoard_clicked();

private:
    void buildForm();
    static void runHook(Hook hook, const char *what);
    // The downloaded package as "/qzpack.tar"; false (and the failure shown) when it was not installed.
    static bool installDownloadedProgram(bool clearChunkPath);
    // The downloaded image staged for the test board and its update run; false when it could not be staged.
    static bool installDownloadedFirmware(bool combined);
};
