#pragma once

#include "customerscreens/pemzopage.h"

class KtPushButton;
class QLabel;
class QTimer;

// The cassette-QR page read by the board's built-in reader (page 31): Scan, or the cassette switch closing,
// starts a read (action 17, test mode 5); the main window hands the board's reports to it while it is the
// current page; the code passes the cassette QR check before the test goes on to the ready page. For a reader
// that must be polled the page's 200 ms timer asks for the code and gives up after about six seconds.
//
// Owns its form and timer. User-interface thread only.
class scanQRWgt_2 : public PemzoPage
{
    Q_OBJECT

public:
    explicit scanQRWgt_2(QWidget *parent = nullptr);

    void onRaised() override;

    // The Scan button with its footer band.
    void setScanButtonVisible(bool visible);
    // The scanning indicator: the busy animation and its text.
    void setScanningVisible(bool visible);
    bool isScanning() const { return m_bScanningQR; }

    KtPushButton *pushButton_back = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_4 = nullptr;
    KtPushButton *pushButton_continue = nullptr;
    QLabel *label_3 = nullptr;

public slots:
    void onTimer();
    void on_pushButton_back_clicked();
    void on_pushButton_continue_clicked();
    void updateWgt() override;
    void MicroSwitchChanged();
    void startQRScan(bool bCtrl);
    void on_QRInfo(int ret, int param);

private:
    // Starts a read while the board is idle.
    void startRead();
    // Stops the board's read, tells the user `message` and returns the board to idle.
    void refuse(const QString &message);

    bool m_bQuantitative = false;
    bool m_bScanningQR = false;
    QTimer *m_timer = nullptr;
    int m_tick = 0;   // timer ticks
    int m_qrWait = 0; // seconds of the current read
};
