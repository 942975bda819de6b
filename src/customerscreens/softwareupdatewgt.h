#pragma once

#include "customerscreens/pemzopage.h"

class KtPushButton;
class QLabel;
class QProgressBar;
class QTimer;

// Page 19, the software update from the customer's cloud: asks the cloud client (g_http_pemzo) for its newest
// version, shows the offer and its notes, downloads it in chunks with a progress bar and hands a finished
// download to the install question (the client's emitNetUpdateFinish). The install button's text is the
// download's state: "Install now" (nothing offered yet, or the offer is downloaded), "Download", "Waiting..."
// (asked for, no progress yet) and "Downloading...". Its type is how the page was last entered: 1 from the
// update page, which checks for a version, 0 from the new-version prompt.
//
// Owns its form and its 1 s timer (never stopped). User-interface thread only: the cloud client's and the
// server hub's results arrive queued; the flags shared with the client are its atomics.
class softwareUpdateWgt : public PemzoPage
{
    Q_OBJECT

public:
    // Ticks of the 1 s timer: a download without a first progress report is stopped on the 90th, one that
    // keeps reporting raises the time-out question on the 3600th (an hour) in a row.
    static constexpr int kWaitingTicks = 90;
    static constexpr int kDownloadingTicks = 3600;
    // The result text of the page's own time-out (the hub's netUpdateMsg).
    static constexpr char kTimeoutResult[] = "timeout";
    // Where a downloaded package and the board firmware are kept.
    static constexpr char kUpdateFolder[] = "/home/root/Update/";

    explicit softwareUpdateWgt(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;

    // The check of entry with type 1: unless a download runs, shows the "looking" state and asks the cloud
    // for its newest version when no version request is under way.
    void startUpdateCheck();

    // The offer of the last version check is the download completed last (same version text and chunks).
    static bool offerDownloaded();

    QLabel *label = nullptr;
    KtPushButton *pushButton_back = nullptr;
    QLabel *label_2 = nullptr; // loading animation
    QLabel *label_error = nullptr;
    QLabel *label_3 = nullptr; // status text
    QWidget *widget = nullptr; // the offer: its text, the install button and, in the button's place, the bar
    QLabel *label_versionInfo = nullptr;
    KtPushButton *pushButton_install = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *label_recvByte = nullptr;
    QTimer *m_timer = nullptr;

public slots:
    void onNetUpdateMsg(bool ret, QString msg);
    void onNetUpdatePackInfo(int startId, int endId, int curId);
    void onNetUpdateDownloadInfo(qlonglong cursize, qlonglong allsize);
    void onPackCheckInfo(bool bcheck, QString info);
    void onTimer();

private slots:
    void on_pushButton_install_clicked();
    void on_pushButton_back_clicked();

private:
    void buildForm();
    // The install button reads the translation of `source`.
    bool buttonReads(const char *source) const;
    void setButton(const char *source);
    void showProgress(int minimum, int maximum, int value);
    void stopDownload();

    int m_waitingTicks = 0;
    int m_downloadingTicks = 0;
};
