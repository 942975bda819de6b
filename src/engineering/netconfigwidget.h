#pragma once

#include "engineering/wifimanagerwidget.h"

#include <QDialog>

// The network settings menu of the maintenance pages: a column of buttons that run the Ethernet dialog, the
// Wi-Fi dialog, the LIS connection and the function options ("功能设置" only in Chinese); the port settings,
// LIS connection and parameter buttons are built hidden. Holds the Wi-Fi dialog for as long as it lives.
// instance() is the one menu of the process; the other dialogs are built on the stack for one modal run.
// User-interface thread only.
class NetConfigWidget : public QDialog
{
    Q_OBJECT

public:
    explicit NetConfigWidget(QWidget *parent = nullptr);

    // The process-wide menu, built (with its Wi-Fi dialog) on the first call and never destroyed: the
    // main window's hooks reach it across its restarts.
    static NetConfigWidget *instance();

    WifiManagerWidget &wifiManager() { return m_wifiManager; }

public slots:
    void on_pushButton_netSet_clicked();
    void on_pushButton_netConnect_clicked();
    void on_pushButton_comSet_clicked();
    void on_pushButton_back_clicked();
    void on_pushButton_wifi_clicked();
    void on_pushButton_autoUpdate_clicked();
    void on_pushButton_params_clicked();

private:
    void buildForm();

    WifiManagerWidget m_wifiManager;
};
