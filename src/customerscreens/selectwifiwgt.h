#pragma once

#include "core/espconnectconfig.h"
#include "customerscreens/itemlistpage.h"

#include <QString>
#include <QStringList>

class KtPushButton;
class QLabel;

// The Wi-Fi network choice (page 12): the networks of the Wi-Fi worker's latest scan, strongest first, one
// button each, captioned with the SSID and its signal ("Lab(45)"). A tap joins the network: a stored one with
// its stored password (after a question while the module is linked), a new one after asking for its
// password. The joined network is stored, marked (the only checkable button) and enables Continue.
//
// The screen also keeps the module joined while it is hidden: it stays connected to the worker, re-joins the
// newest stored network when the module loses its network or a scan lists it, and switches the module on or
// off when its state differs from the wanted one (g_DataEngine.data_wifi).
//
// It never talks to the module itself: it writes the join configuration (g_espConnectConfig, under its
// mutex) and posts jobs to g_pWiFiThread, whose reports arrive queued. Each button keeps its bare SSID in the
// property kSsidProperty; captions are for people only. Passwords are never logged.
//
// Owns its form and the buttons. User-interface thread only.
class selectWifiWgt : public ItemListPage
{
    Q_OBJECT

public:
    static constexpr char kSsidProperty[] = "ssid";

    explicit selectWifiWgt(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;

    bool isJoining() const { return m_bJoining; }

    QLabel *label_info = nullptr; // state line: joining, joined
    QLabel *label_3 = nullptr;    // busy animation, uncovered while the list is hidden
    KtPushButton *pushButton_scan = nullptr;

signals:
    // Queued to onAPListClick, so the dialogs open after the tap has been handled.
    void APListClick();

public slots:
    void on_pushButton_continue_clicked();
    void on_pushButton_back_clicked();
    void on_pushButton_scan_clicked();
    // Page entry: rescans unless the module is linked, a join of this screen runs or a scan runs.
    void onScanWifi();
    void onBtnClicked() override;
    void onWifiResponse(int cmd);
    void onUpdateSSID();
    void onAPListClick();
    // 1 after a scan, 0 after the switch-off, 3 for a status report.
    void onWLANSwitchChanged(int type);

private:
    // Rebuilds the buttons: captions[i] shows the network ssids[i].
    void addBtnToWidget(const QStringList &captions, const QStringList &ssids);
    void joinAP();
    void AP_connected();
    void joinAPFail();
    void quitAP();
    void onDisconnected();
    void clearAPList();
    void refreshAPList();

    // Checks the buttons of `ssid` (the only checkable ones) and enables Continue when one is.
    void markNetwork(const QString &ssid);
    // Unchecks every button and makes it not checkable.
    void unmarkAll();
    void repaintList();
    bool hasButtonFor(const QString &ssid) const;
    void showJoined(const QString &ssid);
    // Stores `config` as the join configuration and posts the join (after leaving the network when asked).
    void startJoin(const ESPCONNECTCONFIG &config, bool leaveFirst);
    // The password typed for a join, or false (after telling the user, with `tooLong`) when it is refused.
    bool askPassword(const QString &placeholder, const QString &tooLong, QByteArray *password);

    QStringList m_ssidList;  // the captions the buttons were last built from
    QStringList m_ssidNames; // their bare SSIDs
    bool m_bJoining = false; // a join this screen started runs
    QString m_selectedSSID;  // the network tapped last
};
