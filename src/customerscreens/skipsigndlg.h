#pragma once

#include "customerscreens/networkpromptdlg.h"

// The question of the sign-in page's "Skip for now" in the set-up path: Yes skips the cloud sign-in, Cancel
// stays on the page. User-interface thread only.
class skipSignDlg : public NetworkPromptDlg
{
    Q_OBJECT

public:
    skipSignDlg();

    QLabel *label_3 = nullptr; // what skipping costs

public slots:
    void on_pushButton_cancel_clicked();
    void on_pushButton_ok_clicked();
};
