#pragma once

#include "customerscreens/pemzopage.h"

#include <QString>

class KtPushButton;
class QFrame;
class QLabel;
class QTimer;

// The ready-to-test page (page 8), where a test runs: it shows the selected item and identifiers, starts a
// read-only run (action 15) or an incubation (the C-line check first, then action 22 and a countdown that
// posts the read), gates an incubation on the block temperature, takes the cassette QR code from the board's
// built-in reader, inserts the quick check of two kit kinds into the countdown, reacts to the cassette switch
// and hands the processed result over to the result page. Its type is the read kind the page switch derives:
// 0 incubation offered, 1 read only. The main window calls testStart / testStop and the on_recv* slots from
// its board dispatch; the page reaches the board only by posting to g_pCanObject.
//
// Its 200 ms timer runs whether the page is visible or not (countdown, watchdogs, temperature watch).
//
// Owns its form and timer. User-interface thread only.
class readyTestWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit readyTestWgt(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;

    // The kit kind of the quick check for a card name: 1 and 2 for the two kits that have one, 0 for others.
    static int fastKitOf(const QString &cardName);
    // The block temperature counts as at the target within half a degree, both bounds included.
    static bool temperatureReached(float current, float target);

    // Run state, for the main window and tests.
    int countdown() const { return m_nCountdown; }
    bool isRunning() const { return m_bRunning; }
    bool isScanning() const { return m_bScanningQR; }
    bool waitsForCassette() const { return m_bWaitCassette; }
    bool temperatureReady() const { return m_bTempReady; }
    int nextAction() const { return m_nNextAction; }
    int fastKit() const { return m_nFastKit; }
    int fastThreshold() const { return m_nFastThreshold; }

    KtPushButton *pushButton_back = nullptr;
    QLabel *label = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_2 = nullptr;
    KtPushButton *pushButton_continue = nullptr;
    QFrame *line = nullptr;
    QFrame *line_2 = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *label_5 = nullptr;
    QLabel *label_6 = nullptr;
    QLabel *label_itemName = nullptr;
    QLabel *label_operatorID = nullptr;
    QLabel *label_testRelated = nullptr;
    QLabel *label_7 = nullptr;
    QLabel *label_incubate = nullptr;
    KtPushButton *pushButton_stopHatch = nullptr;
    KtPushButton *pushButton_continue_2 = nullptr;

signals:
    void changeTemp();
    void showReadyDlg();
    void sig_checkCLineEnd();
    void sig_checkEnd_FAST_4RNX();
    void sig_errorMsg(QString msg);

public slots:
    void updateWgt() override;
    void MicroSwitchChanged();
    void on_recvSourceData();
    void on_recvCLineInfo();
    void on_recvInfo_FAST_4RNX();
    void testStart();
    void testStop();
    void on_pushButton_quickTest_clicked();
    void on_pushButton_standardTest_clicked();
    void onTimer();
    void onMicroSwitchNotEnable();
    void onNeedCheckTemp();
    void slot_checkCLineEnd();
    void slot_checkEnd_FAST_4RNX();
    void slot_autoTest(bool bQuick);
    void slot_errorMsg(QString msg);
    void startQRScan(bool bCtrl);
    void on_QRInfo(int ret, int param);
    void on_pushButton_continue_clicked();
    void on_pushButton_back_clicked();
    void on_pushButton_stopHatch_clicked();
    void on_pushButton_continue_2_clicked();

private:
    void buildForm();
    // The countdown step of the timer (incubation, its end, the cassette watch and the quick check).
    void countdownTick();
    // The start gate: false (with its message where it has one) while no run may start.
    bool canStartTest();
    // The cassette QR read with the board's reader.
    void showScanningQR();
    // The insertion prompt when `wait` (the title asks for the cassette and both buttons wait for the
    // switch); otherwise both buttons are enabled.
    void promptForCassette(bool wait);
    void showInsertPrompt();
    void endInsertPrompt();
    // The title, a paragraph that may wrap (showWrapped): each line of a right-to-left one starts at the reading edge.
    void showTitle(const QString &text);
    // The left button in its place beside the right one, or alone on the right.
    void placeButtons();
    void enableButtons(bool enable);
    // Enables the left button and the right one as temperature control says (the end of a run).
    void buttonsAfterRun();
    // Stops a running countdown: no time shown, Cancel and the busy animation hidden, the stop posted.
    void abortCountdown();
    // The incubation temperature check of the right button; false when it must not go on to the start.
    bool incubationTemperatureAllowed();
    // The temperature-control question; true when the user switched it on.
    void askTemperatureControlOn();
    void switchTemperatureOn();
    // Starts whichever run the QR read or the left button asked for, after an accepted cassette code.
    void startAfterQr();
    // The QR read or the chosen start, for the left button and the C-line check.
    bool beginQrReadIfNeeded(bool quickAfter);
    // The newest record waits for a re-read.
    static bool newestWaitsForReRead();
    void copySelectionToRun();

    QTimer *m_pTimer = nullptr;
    bool m_bTempReady = false;
    bool m_bRunning = false;
    bool m_bFromContinueButton = false;
    bool m_bQuickAfterQR = false;
    int m_nCountdown = -1;
    int m_nRearmTicks = 0;
    int m_nCLineSeconds = 0;
    bool m_bScanningQR = false;
    bool m_bTempWatch = true;
    bool m_bCLineInfo = false;
    bool m_bCLineHandled = false;
    bool m_bResumeAfterCLine = false;
    bool m_bQuick_reTest = false;
    int m_nNextAction = -1;
    int m_nFastSeconds = 0;
    int m_nFastThreshold = 0;
    bool m_recvCheckInfo_FAST_4RNX = false;
    bool m_bCheckInfo_FAST_4RNX = false;
    bool m_bResumeAfterFast = false;
    int m_nFastKit = 0;
    bool m_bCassetteSnapshot = true;
    bool m_bWaitCassette = false;
    QString m_strSavedPrompt;
    // The title's text as given: the label holds it escaped as a paragraph.
    QString m_title;

    // Timer counters: one page object per window, so they live with it rather than in the handler.
    int m_tick = 0;
    int m_qrWait = 0;
    int m_buttonsOffTicks = 0;
    int m_runTicks = 0;
    int m_autoTicks = 0;
    int m_secondTicks = 0;
};
