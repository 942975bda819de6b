#pragma once

#include "customerscreens/pemzopage.h"

#include <QPointer>
#include <QString>

class KtPushButton;
class QLabel;
class updateThread;

// Page 20, "Software updates": the update from a USB stick (the USB worker updateThread, whose reports this
// page shows: the restart question, its notes, and for a staged board firmware the engineering update dialog
// through the Tools page's firmware-install opener), the network update (page 19 with type 1) and the factory
// reset behind an access code. The settings access code resets to the first start keeping calibrations, items
// and users; the database reset code also makes the database anew. A reset ends the event loop with the
// restart code, so a new main window starts on the language page; a reset whose database step failed says so
// and keeps the window.
//
// Owns its form. User-interface thread only: the worker's reports arrive queued, the worker's idle flag
// (g_DataEngine.data_usbUpdateReady) is an atomic.
class updateWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit updateWgt(QWidget *parent = nullptr);

    // The access code typed for a reset, what it resets.
    enum class ResetKind
    {
        None,
        KeepDatabase, // records, chosen items and QR codes go; calibrations, items and users stay
        NewDatabase,
    };
    static ResetKind resetKindOf(const QString &code);

    QLabel *label = nullptr;
    KtPushButton *pushButton_back = nullptr;
    KtPushButton *pushButton_usb = nullptr;
    KtPushButton *pushButton_net = nullptr;
    KtPushButton *pushButton_reset = nullptr;

signals:
    // Starts one USB update run in the worker's thread.
    void updateExe_();

public slots:
    void onUsbUpdateMsg();
    void onUpdateInfo(QString msg, int state);

private slots:
    void on_pushButton_usb_clicked();
    void on_pushButton_net_clicked();
    void on_pushButton_reset_clicked();
    void on_pushButton_back_clicked();

private:
    void buildForm();
    // The settings and the cloud account of a first start, then the database step of `kind`; false when
    // that step failed (logged).
    static bool resetToFirstStart(ResetKind kind);

    // The USB worker the page was built with (connected to updateExe_); null when there was none.
    QPointer<updateThread> m_worker;
};
