#pragma once

#include <QDialog>
#include <QDir>
#include <QFileInfoList>
#include <QString>

#include <cstdint>
#include <memory>

class KtPushButton;
class QTextEdit;
class QTimer;
struct UpdateProgramForm;

// The modal update dialog: installs a program package or a boot splash program from a USB stick, shows the
// progress of a board firmware update, and restarts the instrument. Everything it does is reported as lines
// of its log. Opened on the opener's stack in one of three modes (Mode) and destroyed when its exec()
// returns.
//
// Its actions run in the user-interface thread and block it while packages are checked and copied; each
// log line processes the pending events, so the log is painted as an action proceeds. While an action runs
// the buttons are disabled and a second start is refused. A board update it watches runs through stages
// (FirmwareStage) on one timer, and finishFirmwareRun alone decides by the mode and the access level how
// the dialog ends. Owns its form, its restart timer and its board-update timer; sets g_bUpdateDlgOpen for
// its lifetime. User-interface thread only.
class updateProgram : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kWidth = 680;
    static constexpr int kHeight = 325;
    // The restart writes a dot a second, this many times, while the instrument goes down.
    static constexpr int kRestartDots = 100;
    static constexpr int kRestartDotMs = 1000;
    // A board firmware image fills at most 116 pages of 512 bytes.
    static constexpr qint64 kMaxFirmwareBytes = 0xE800;
    // After the board reports its update complete: it installs the image, then settles before the end.
    static constexpr int kFirmwareInstallMs = 15000;
    static constexpr int kFirmwareSettleMs = 2000;
    // A board that has not taken the update over by then will not: the buttons are usable again. Once it
    // has, the board link ends the run (its idle time-out, its deadline, the loader's own end).
    static constexpr int kBoardTakeOverMs = 10000;
    // How long a failed board update's reason stays on screen before a dialog that ends by itself ends.
    static constexpr int kFailureShownMs = 5000;

    // What ends the dialog after a board update. Default: a maintenance user keeps it open (its buttons work
    // again), at access level 0 a completed update restarts the instrument. Restart: a completed update
    // restarts it (the installs of a staged image). Close: the dialog only closes, with or without success
    // (start-up's preset firmware). A failed update ends the dialog by itself in every mode but the default
    // one at a maintenance level.
    enum class Mode
    {
        Default,
        Restart,
        Close,
    };

    explicit updateProgram(Mode mode = Mode::Default, QWidget *parent = nullptr);
    ~updateProgram() override;

    Mode mode() const { return m_mode; }

    // Builds a dialog in its default mode, runs it and destroys it (the Tools page's opener).
    static void runModal();
    // Builds a dialog in its restart mode, asks the test board to take the staged firmware image, runs the
    // dialog and destroys it (the openers of a downloaded or USB-staged firmware's install).
    static void runFirmwareInstall();
    // How a board update the dialog watched ended: the board took the image, or why not (in the user's
    // language; empty when the dialog was closed before the board had it) and whether the board refused
    // the image itself.
    struct FirmwareOutcome
    {
        bool installed = false;
        QString failure;
        bool refused = false;
    };
    // Builds a dialog in its close mode, asks the test board to take the staged firmware image, runs the
    // dialog and destroys it (start-up's install of a preset firmware). The dialog ends by itself: after
    // the board's install, or after an update that ended without success (its reason shown for a while), so
    // the opener always carries on; nothing restarts.
    static FirmwareOutcome runPresetFirmwareInstall();

    // Each directory of "/run/media" (a mounted USB stick), in case-insensitive name order.
    static QFileInfoList usbSticks();
    // The "/Update" folders of the mounted sticks, in the sticks' order; stickFound: any stick is mounted.
    static QStringList stickUpdateFolders(bool *stickFound);
    // The program packages ("qzpack*.tar", files only, any case) of a folder, in case-insensitive order.
    static QFileInfoList programPackages(const QDir &folder);

    QTextEdit *log() const;
    // The dialog's push button of an object name ("updateBtn", "pushButton_reboot", ...); nullptr if none.
    KtPushButton *button(const QString &objectName) const;
    // Drives the restart's dots; a test may shorten its interval.
    QTimer *restartTimer() const { return m_restartTimer; }
    // The waits of a board update's stages; a test may shorten them (a wait under way starts again).
    struct FirmwareWaits
    {
        int boardTakeOverMs = kBoardTakeOverMs;
        int installMs = kFirmwareInstallMs;
        int settleMs = kFirmwareSettleMs;
        int failureShownMs = kFailureShownMs;
    };
    FirmwareWaits firmwareWaits() const { return m_waits; }
    void setFirmwareWaits(const FirmwareWaits &waits);
    bool isActionRunning() const { return m_actionRunning; }

signals:
    void showWidget();

public slots:
    // Appends one line to the log and lets the application process its pending events.
    void updateText(const QString &text);
    void onShowWidget();
    // Board firmware update progress: pages done of total pages; (0, 0) when the board reports the update
    // complete.
    void onUpdateBin(int totalID, int curID);
    // The board link ended the update without success (`refused`: the board would not take the image).
    void onUpdateBinFailed(const QString &reason, bool refused);

private slots:
    void on_updateBtn_clicked();
    void on_closeBtn_clicked();
    void updateExe();
    bool copyProgram(QDir fromDir, QDir &toDir);
    void on_pushButton_updateSplash_clicked();
    void on_pushButton_reboot_clicked();
    void on_pushButton_netUpdate_clicked();
    void onNetUpdateMsg(QString msg, int state);
    void on_pushButton_updateBin_clicked();
    void on_pushButton_updateBin_X_clicked();
    void on_pushButton_updateBin_Y_clicked();
    void on_pushButton_updateBin_T_clicked();

public:
    // The start of one named board: 0 turntable control board ("ControlStm32*.bin"), 1 test board
    // ("TestStm32*.bin"), 2 temperature control board ("TempStm32*.bin"). Nothing while an update runs.
    void updatebinPro(int8_t index);

private:
    void buildForm();
    // False (and nothing changes) while another action runs; otherwise disables the buttons.
    bool beginAction();
    void endAction();
    // Logs that no stick, or no update folder on any stick, was found (nothing when one was).
    void reportMissingStick(bool stickFound, bool updateFolderFound);
    void applySystemIni(const QString &path);
    void applyResetSet();
    bool replaceSplash(const QString &source);
    void onRestartTick();
    // Stages the first image matching filter from a stick and asks board `board` to take it.
    void startFirmwareUpdate(const QString &filter, int board);
    // Asks the test board to take the image staged as the board link's firmware file, watched as below (the
    // openers' own starts).
    void startStagedFirmwareUpdate();

    // A board update's stages: asked for, until the board's loader takes over (or the take-over wait
    // passes); served by the board link, which reports the end; the board installs, then settles; a
    // failure's reason is shown before the dialog ends by itself.
    enum class FirmwareStage
    {
        Idle,
        AwaitingBoard,
        Serving,
        Installing,
        Settling,
        ShowingFailure,
    };
    // A board update was asked for.
    void awaitBoardTakeOver();
    // Leaves the stage before (its wait stops); startStageWait then starts the new stage's wait, if it has
    // one, once what the stage shows is written (each log line lets pending events run).
    void enterFirmwareStage(FirmwareStage stage);
    void startStageWait();
    void onFirmwareTimer();
    // The one place a board update ends: with success (failure empty), or for `failure` (shown in the log).
    void finishFirmwareRun(const QString &failure, bool refused = false);

    const Mode m_mode;
    std::unique_ptr<UpdateProgramForm> ui;
    QTimer *m_restartTimer = nullptr;
    int m_restartDots = 0;
    QTimer *m_firmwareTimer = nullptr;
    FirmwareWaits m_waits;
    FirmwareStage m_firmwareStage = FirmwareStage::Idle;
    bool m_firmwareHoldsAction = false; // the board update disabled the buttons and enables them at its end
    QString m_failureReason;            // of the last board update that ended without success
    bool m_refused = false;             // ... and whether the board refused its image
    bool m_actionRunning = false;
};
