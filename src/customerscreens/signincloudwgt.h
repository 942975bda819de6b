#pragma once

#include "customerscreens/pemzopage.h"

class KtLineEdit;
class KtPushButton;
class QLabel;

// The cloud sign-in page: signs in through the cloud client (MSG_SIGNIN, answered by the hub's signinMsg),
// skips the sign-in in the set-up path or logs out. Its type is how it was entered: 0 the set-up path, 1 the
// home page, 2 the settings menu. The shown busy animation is the only sign that a request waits.
//
// User-interface thread only; the credentials it hands over are read by the cloud client's thread after the
// post.
class signInCloudWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit signInCloudWgt(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;

    // Refresh the page switch calls.
    void on_updateWgt();
    // A sign-in request waits for its result.
    bool requestWaiting() const;

    QLabel *label_2 = nullptr; // title
    KtLineEdit *lineEdit_user = nullptr;
    KtLineEdit *lineEdit_pw = nullptr;
    KtPushButton *pushButton_clear = nullptr;
    QLabel *label_error = nullptr;
    QLabel *label_3 = nullptr; // brand line, kept hidden
    QLabel *label_5 = nullptr; // busy animation
    QLabel *label_4 = nullptr; // footer band
    KtPushButton *pushButton_back = nullptr;
    KtPushButton *pushButton_skip = nullptr;
    KtPushButton *pushButton_continue = nullptr;

public slots:
    void on_ChangePwStr(const QString &text);
    void on_loginInfo(bool bSuccess, QString msg);
    void on_pushButton_clear_clicked();
    void on_pushButton_skip_clicked();
    void on_pushButton_continue_clicked();
    void on_pushButton_back_clicked();

private:
    void showError(const QString &text);
    void skipSignIn();
    void logOut();
};
