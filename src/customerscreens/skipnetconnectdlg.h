#pragma once

#include "customerscreens/networkpromptdlg.h"

// The question of the connection choice's "Skip this for now": Ok skips the network set-up, Cancel goes back
// to the choice. User-interface thread only.
class skipNetConnectDlg : public NetworkPromptDlg
{
    Q_OBJECT

public:
    skipNetConnectDlg();

    QLabel *label_3 = nullptr; // why the connection matters

public slots:
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();
};
