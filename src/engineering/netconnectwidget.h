#pragma once

#include <QDialog>
#include <QString>

class KtLineEdit;
class KtPushButton;

// The LIS connection: connects the LIS link's TCP connection to a typed address and port (the labels speak
// of the PC, the fields hold the LIS peer, "LIS/IP" and "LIS/PORT"), or drops it, and stores an address
// that connected when it differs from the stored one. A connect waits on the LIS link's thread for at most
// its net time-out. Built on the opener's stack for one modal run; owns its form. User-interface thread only.
class NetConnectWidget : public QDialog
{
    Q_OBJECT

public:
    explicit NetConnectWidget(QWidget *parent = nullptr);

    // The network menu's opener: builds the dialog and runs it modally.
    static int runModal();

public slots:
    void on_pushButton_connect_clicked();
    void on_pushButton_back_clicked();

private:
    void buildForm();

    QString m_lisIp;
    int m_lisPort = 0;
    KtLineEdit *m_addr = nullptr;
    KtLineEdit *m_port = nullptr;
    KtPushButton *m_connect = nullptr;
};
