#pragma once

#include "customerscreens/networkpromptdlg.h"

#include <QString>

class KtLineEdit;

// Asks for the password of a Wi-Fi network. The field opens the full keyboard when touched and shows what is
// typed only while it is edited. After exec() the caller reads m_password; the dialog keeps it no longer
// than itself and never logs it. User-interface thread only.
class wifiPwInputDlg : public NetworkPromptDlg
{
    Q_OBJECT

public:
    // `placeholder` is the field's grey hint (it names the network).
    explicit wifiPwInputDlg(const QString &placeholder);

    KtLineEdit *lineEdit = nullptr;
    QString m_password;

public slots:
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();
};
