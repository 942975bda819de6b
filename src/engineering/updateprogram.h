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
// of its log. Opened on the opener's stack in one of three modes (default; m_bAutoReboot: the end of a
// board update restarts; m_bNoReboot: it only closes) and destroyed when its exec() returns.
//
// Its actions run in the user-interface thread and block it while packages are checked and copied; each
// log line processes the pending events, so the log is painted as an action proceeds. While an action runs
// the buttons are disabled and a second start is refused. Owns its form and its restart timer; sets
// g_bUpdateDlgOpen for its lifetime. User-interface thread only.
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
    // A board that has not taken the update over by then will not: the buttons are usable again.
    static constexpr int kBoardTakeOverMs = 10000;
    // How long a failed board update's reason stays on screen before a dialog that nobody can close ends.
    static constexpr int kFailureShownMs = 5000;

    explicit updateProgram(QWidget *parent = nullptr);
    ~updateProgram() override;

    // Modes, set by the opener between construction and exec(); when both are set the restart wins.
    bool m_bAutoReboot = false;
    bool m_bNoReboot = false;

    // Builds a dialog in its default mode, runs it and destroys it (the Tools page's opener).
    static void runModal();
    // Builds a dialog in its restart mode, asks the test board to take the staged firmware image, runs the
    // dialog and destroys it (the openers of a downloaded or USB-staged firmware's install).
    static void runFirmwareInstall();
    // How a board update the dialog watched ended: the board took the image, or why not (in the user's
    // language; empty when the dialog was closed before the board had it).
    struct FirmwareOutcome
    {
        bool installed = false;
        QString failure;
    };
    // Builds a dialog in its close mode, asks the test board to take the staged firmware image, runs the
    // dialog and destroys it (start-up's install of a preset firmware). The dialog ends by itself: after
    // the board's install, or after an update that ended without success (its reason shown for
    // kFailureShownMs), so the opener always carries on; nothing restarts.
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
    // The waits after a completed board update, in turn; a test may shorten them.
    QTimer *firmwareInstallTimer() const { return m_installTimer; }
    QTimer *firmwareSettleTimer() const { return m_settleTimer; }
    // How long the board may take to take an update over, and how long a failure's reason is shown before
    // a dialog that nobody can close ends; a test may shorten them.
    QTimer *boardTakeOverTimer() const { return m_takeOverTimer; }
    QTimer *failureShownTimer() const { return m_failureTimer; }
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
    // The board link ended the update without success: the reason joins the log; in the close mode, and
    // wherever the dialog has no button to close it (access level 0), it then ends (rejected) by itself.
    void onUpdateBinFailed(const QString &reason);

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
    // A board update was asked for: it runs until the board ends it, or until the take-over time passes
    // without the board's loader taking over.
    void awaitBoardTakeOver();
    void onFirmwareInstalled();
    void onFirmwareSettled();
    void endFirmwareUpdate();
    // The board update ended without success, for `reason` (shown in the log).
    void endFailedFirmwareUpdate(const QString &reason);

    std::unique_ptr<UpdateProgramForm> ui;
    QTimer *m_restartTimer = nullptr;
    int m_restartDots = 0;
    QTimer *m_installTimer = nullptr;
    QTimer *m_settleTimer = nullptr;
    QTimer *m_takeOverTimer = nullptr;
    QTimer *m_failureTimer = nullptr;
    QString m_failureReason; // of the last board update that ended without success
    // Set from the posted start until the board update ends (buttons disabled meanwhile).
    bool m_firmwareRunning = false;
    bool m_actionRunning = false;
};
