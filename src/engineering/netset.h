#pragma once

#include <QDialog>
#include <QTimer>

class KtCheckBox;
class KtLineEdit;
class KtPushButton;

// The address of the wired port "eth1" (by DHCP, or a static address, mask and default gateway) and, in the
// part of the form beyond the visible window, the data server's address and port. Opening shows what the
// interface and the routing table report; Apply runs the system programs through the command runner as
// argument lists and shows the interface again a second later. Built on the opener's stack without a parent,
// run modally; owns its form. User-interface thread only.
class netset : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kReloadDelayMs = 1000;
    // How long Apply waits for the DHCP client to obtain a lease or go to the background.
    static constexpr int kDhcpTimeoutMs = 20000;

    explicit netset(QWidget *parent = nullptr);

    // The network menu's opener: builds the dialog, fills it and runs it modally.
    static int runModal();

    // Apply's pause before the form is filled again (a test may fire it at once).
    QTimer *reloadTimer() { return &m_reloadTimer; }

public slots:
    void getvalue();
    void setvalue();
    void on_savepushButton_clicked();
    void on_closepushButton_clicked();
    void on_pushButton_serverSave_clicked();
    void on_checkBox_dhcp_clicked();

private:
    void buildForm();
    void enableStaticFields(bool enabled);

    KtCheckBox *m_dhcp = nullptr;
    KtLineEdit *m_addr = nullptr;
    KtLineEdit *m_mask = nullptr;
    KtLineEdit *m_gateway = nullptr;
    KtLineEdit *m_serverAddrEdit = nullptr;
    KtLineEdit *m_serverPortEdit = nullptr;
    QString m_serverAddr;
    int m_serverPort = 0;
    QTimer m_reloadTimer;
};
