#pragma once

#include "core/userinfo.h"

#include <QWidget>

class KtCheckBox;
class KtLineEdit;
class KtPushButton;
class QComboBox;

// The account login window of the base interface (opened by the Tools page's user switch): the stored
// accounts in a list, name and password fields, "记住密码" and "自动登录". A successful login replaces
// g_curUser and stores the remembered login; the maintenance account (settings, defaults below) is accepted
// without the user table; the reset phrase typed as both name and password runs the confirmed factory
// reset. Top-level, shown modally, deletes itself on close. Owns its form. User-interface thread only.
class LoginWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxUsers = 20;
    // Defaults of "INIT/MAINTENANCEUSER", "INIT/MAINTENANCEPASSWORD" and "INIT/RESETPHRASE".
    static constexpr char kDefaultMaintenanceUser[] = "dorvak";
    static constexpr char kDefaultMaintenancePassword[] = "qz31402659";
    static constexpr char kDefaultResetPhrase[] = "pravetolimesk902715364";

    explicit LoginWidget(QWidget *parent = nullptr);

    // Builds a window, fills it and shows it modally; `onLoggedIn` (may be null) gets showMainWindow.
    static LoginWidget *open(QWidget *onLoggedIn);

    QComboBox *userList() const { return m_userCombo; }
    KtLineEdit *userNameEdit() const { return m_userEdit; }
    KtLineEdit *passwordEdit() const { return m_passwordEdit; }
    KtCheckBox *rememberBox() const { return m_rememberBox; }
    KtCheckBox *autoLoginBox() const { return m_autoLoginBox; }
    KtPushButton *loginButton() const { return m_loginButton; }

signals:
    void showMainWindow();

public slots:
    void initWidget();
    void on_selectUserInfo();
    void on_Login_pushButton_clicked();
    void on_UserName_comboBox_currentIndexChanged(int index);
    void on_RememberPassword_checkBox_clicked();
    void on_AutoLogin_checkBox_clicked();

private:
    void buildForm();

    UserInfo loginInfo;
    UserInfo users[kMaxUsers];
    int m_userCount = 0;

    QWidget *m_panel = nullptr;
    QComboBox *m_userCombo = nullptr;
    KtLineEdit *m_userEdit = nullptr;
    KtLineEdit *m_passwordEdit = nullptr;
    KtCheckBox *m_rememberBox = nullptr;
    KtCheckBox *m_autoLoginBox = nullptr;
    KtPushButton *m_loginButton = nullptr;
};
