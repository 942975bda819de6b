#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class KtPushButton;
class LabelWidget;
class QLabel;

// The Wi-Fi dialog of the maintenance pages: switches the module on and off, lists the networks of the
// Wi-Fi worker's latest scan and joins the one the user picks, with the stored password or one typed on the
// full keyboard. It never talks to the module: it posts jobs to g_pWiFiThread and reads the worker's
// flags, its access-point table and joined network (under g_wifiInfoMutex) and fills the shared connection
// configuration (under g_espConnectConfigMutex) before a join is posted.
//
// One instance per process, a member of the network menu (NetConfigWidget), reachable through
// g_pWifiManagerWidget; built without a parent and run modally by the menu. Connects to the worker that
// exists when it is built. User-interface thread only.
class WifiManagerWidget : public QDialog
{
    Q_OBJECT

public:
    static constexpr char kSwitchOnStyle[] = "border-image: url(:/res/开.png);background-color:rgb(255,255,255,0);";
    static constexpr char kSwitchOffStyle[] = "border-image: url(:/res/关.png);background-color:rgb(255,255,255,0);";
    static constexpr char kRowStyle[] = "background-color:rgb(255,255,255,255);text-align:left;color:rgb(10,10,10);"
                                        "padding-left:10;focus{outline:none;}";

    explicit WifiManagerWidget(QWidget *parent = nullptr);
    ~WifiManagerWidget() override;
    WifiManagerWidget(const WifiManagerWidget &) = delete;
    WifiManagerWidget &operator=(const WifiManagerWidget &) = delete;

    // The network names the list shows, in row order.
    QStringList ssidList() const { return m_ssidList; }
    bool isJoining() const { return m_joining; }

signals:
    void APListClick();
    void updateNetState();

public slots:
    void on_pushButton_scan_clicked();
    void on_pushButton_connect_clicked();
    void onWifiResponse(int cmd);
    void onUpdateSSID();
    void on_pushButton_disconnect_clicked();
    void on_pushButton_back_clicked();
    void clickSlot();
    void onAPListClick();
    void onWLANSwitchChanged(int type);
    void onWifiMsg(const QString &msg);
    void on_pushButton_debug_clicked();
    // Toggles Wi-Fi (also the functions page's WLAN switch): flag, image, list, the worker's job, "INIT/WIFI".
    void on_pushButton_WLAN_clicked();

private:
    void buildForm();
    void scan();
    void addLabelToWidget(const QStringList &names);
    void showSwitchImage();
    void showJoinedNetwork();

    QStringList m_ssidList;
    bool m_joining = false;
    QString m_selectedSsid;
    bool m_switchPending = false;
    bool m_debugRefresh = false;

    KtPushButton *m_wlanButton = nullptr;
    QLabel *m_info = nullptr;
    LabelWidget *m_list = nullptr;
};

// The one Wi-Fi dialog, set while it exists.
extern WifiManagerWidget *g_pWifiManagerWidget;
