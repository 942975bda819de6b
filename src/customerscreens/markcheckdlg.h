#pragma once

#include "customerscreens/networkpromptdlg.h"

class QString;

// The result page's question what to mark a test as: "Mark as positive control" (m_nType 0) and "Mark as
// animal control" (m_nType 1) accept, Cancel rejects. User-interface thread only.
class markCheckDlg : public NetworkPromptDlg
{
    Q_OBJECT

public:
    static constexpr int kPositiveControl = 0;
    static constexpr int kAnimalControl = 1;

    markCheckDlg();

    void setMsgText(const QString &text);

    KtPushButton *pushButton_ok_2 = nullptr;
    int m_nType = kPositiveControl;

public slots:
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();
    void on_pushButton_ok_2_clicked();
};
