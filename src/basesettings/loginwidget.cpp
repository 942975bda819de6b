/*
 * Asks for an account, checks it and makes it the current user. open builds the window, styles it
 * through initWidget and fills it through on_selectUserInfo, then returns while the window is
 * still showing. loginInfo starts as the remembered login, takes the typed name and password when
 * the button is clicked, and is copied to g_curUser once accepted. The users array and the combo
 * box share their indices, with m_userCount as the bound for both. A successful login ends with
 * showMainWindow.
 */
#include "basesettings/loginwidget.h"

#include "basesettings/factoryreset.h"
#include "basesettings/settingsresources.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/packeddatetime.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "core/textcodec.h"
#include "database/sqloperation.h"
#include "platform/readerclock.h"
#include "widgets/bytelimit.h"
#include "widgets/ktcheckbox.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>

#include <cstring>

namespace {

// The function bits a login never carries over from the stored account (bits 0, 1, 3 and 6).
constexpr uint32_t kLoginClearedBits = 0x4Bu;

// An empty configured value gives the fallback, so a key cannot be set to an empty text.
QString settingOr(const char *key, const char *fallback)
{
    const QString configured = readSettingString(QLatin1String(key));
    return configured.isEmpty() ? QString::fromLatin1(fallback) : configured;
}

QFont pointFont(int points)
{
    QFont font;
    font.setPointSize(points);
    return font;
}

} // namespace

LoginWidget::LoginWidget(QWidget *parent) : QWidget(parent)
{
    ensureSettingsResources();
    buildForm();
}

void LoginWidget::buildForm()
{
    setObjectName(QStringLiteral("LoginWidget"));
    resize(800, 480);
    setWindowTitle(QStringLiteral("Form"));

    auto *loginArea = new QWidget(this);
    loginArea->setObjectName(QStringLiteral("Login_widget"));
    loginArea->setGeometry(0, 0, 801, 480);
    m_panel = new QWidget(loginArea);
    m_panel->setObjectName(QStringLiteral("widget"));
    m_panel->setGeometry(150, 129, 500, 171);
    m_panel->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));

    // Captions end at x 181, nine pixels short of the fields at 190, and share the y of the combo
    // box (20) and the password field (70).
    auto label = [this](const char *name, const QString &text, int y) {
        auto *l = new QLabel(text, m_panel);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(10, y, 171, 40);
        l->setFont(pointFont(12));
        l->setAlignment(Qt::AlignCenter);
    };
    label("UserName_label", tr("用户名"), 20);
    label("Password_label", tr("密码"), 70);

    m_rememberBox = new KtCheckBox(m_panel);
    m_rememberBox->setObjectName(QStringLiteral("RememberPassword_checkBox"));
    m_rememberBox->setGeometry(10, 120, 245, 40);
    m_rememberBox->setFont(pointFont(12));
    m_rememberBox->setText(tr("记住密码"));
    m_autoLoginBox = new KtCheckBox(m_panel);
    m_autoLoginBox->setObjectName(QStringLiteral("AutoLogin_checkBox"));
    m_autoLoginBox->setGeometry(260, 120, 235, 40);
    m_autoLoginBox->setFont(pointFont(12));
    m_autoLoginBox->setText(tr("自动登录"));

    m_passwordEdit = new KtLineEdit(m_panel);
    m_passwordEdit->setObjectName(QStringLiteral("Password_lineEdit"));
    m_passwordEdit->setGeometry(190, 70, 260, 40);
    m_passwordEdit->setFont(pointFont(14));
    // Characters are readable only while the field is being edited, so a remembered password
    // filled in by the code appears masked.
    m_passwordEdit->setEchoMode(QLineEdit::PasswordEchoOnEdit);

    m_userCombo = new QComboBox(m_panel);
    m_userCombo->setObjectName(QStringLiteral("UserName_comboBox"));
    m_userCombo->setGeometry(190, 20, 260, 40);
    m_userCombo->setMinimumWidth(168);
    m_userCombo->setFont(pointFont(16));
    m_userCombo->setStyleSheet(QStringLiteral(
        "QComboBox { border: 1px solid gray; border-radius: 3px; padding: 1px 2px 1px 2px; min-width: 9em; }"
        "QComboBox QAbstractItemView::item { min-height: 80px; min-width: 10px; }"
        "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right; width: 40px;"
        " border-left-width: 1px; border-left-color: darkgray; border-left-style: solid;"
        " border-top-right-radius: 3px; border-bottom-right-radius: 3px; }"
        "QComboBox::down-arrow { image: url(:/res/arrow.bmp); }"));

    // Over the combo box's text part, leaving its drop-down button free.
    m_userEdit = new KtLineEdit(m_panel);
    m_userEdit->setObjectName(QStringLiteral("UserName_lineEdit"));
    // Created after the combo box and therefore stacked above it. The field ends at x 410 while
    // the combo box reaches 450, which leaves exactly the 40 pixels the style sheet gives the
    // drop-down button.
    m_userEdit->setGeometry(190, 19, 220, 41);
    m_userEdit->setFont(pointFont(14));
    // The account table keeps no more of a name or a password.
    for (KtLineEdit *field : {m_userEdit, m_passwordEdit})
        widgets::limitToBytes(*field, widgets::StoredEncoding::Local8Bit, kUserTextSize - 1);

    m_loginButton = new KtPushButton(loginArea);
    m_loginButton->setObjectName(QStringLiteral("Login_pushButton"));
    m_loginButton->setGeometry(225, 320, 351, 45);
    m_loginButton->setFont(pointFont(16));
    m_loginButton->setText(tr("登录"));

    // Connects the on_ slots by object name, so it comes after all the children have been created
    // and named.
    QMetaObject::connectSlotsByName(this);
}

// The window has no parent and deletes itself when closed, so the returned pointer must not be
// used after that. The call does not wait for the login: the outcome arrives through
// showMainWindow, which is emitted only on success.
LoginWidget *LoginWidget::open(QWidget *onLoggedIn)
{
    auto *login = new LoginWidget;
    login->initWidget();
    login->on_selectUserInfo();
    if (onLoggedIn)
        connect(login, &LoginWidget::showMainWindow, onLoggedIn, &QWidget::show);
    // Modality is taken up when a window is shown, so this has to precede show.
    login->setAttribute(Qt::WA_ShowModal);
    login->setAttribute(Qt::WA_DeleteOnClose);
    login->show();
    return login;
}

// Call once per window. The large-screen branch moves the parts relative to where they stand
// (panel y 129 to 179, button y 320 to 390), so a second call would shift them again, and a
// right-to-left panel would be mirrored back.
void LoginWidget::initWidget()
{
    setWindowFlags(Qt::FramelessWindowHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(245, 245, 245));
    setPalette(pal);
    setAutoFillBackground(true);
    if (g_bLargeScreen) {
        setGeometry(0, 0, 800, 600);
        m_panel->move(m_panel->x(), m_panel->y() + 50);
        m_loginButton->move(m_loginButton->x(), m_loginButton->y() + 70);
    }
    // The panel's places are fixed, which Qt does not turn about: a right-to-left language reads each caption
    // right of its field, the user name's drop-down button on the field's left.
    mirrorPlaces(m_panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly), m_panel->width(),
                 layoutDirection());
    setCheckBoxQss(m_rememberBox);
    setCheckBoxQss(m_autoLoginBox);
    setBlueButtonStyle(m_loginButton);
}

// Puts the remembered login into the fields and then loads the account list. The two are
// independent: the fields show the remembered login while no list row is selected.
void LoginWidget::on_selectUserInfo()
{
    // Starts from defaults, so values from an earlier call cannot survive a read that finds
    // nothing.
    loginInfo = UserInfo{};
    SqlOperation::selectLoginTable(loginInfo);
    m_userEdit->setText(readLocal8BitField(loginInfo.Username));
    if (loginInfo.rempw == 1) {
        m_rememberBox->setChecked(true);
        m_passwordEdit->setText(readLocal8BitField(loginInfo.Password));
    } else {
        m_rememberBox->setChecked(false);
        m_passwordEdit->clear();
    }
    m_autoLoginBox->setChecked(loginInfo.autologin == 1);

    m_userCount = 0;
    // A failed query may have set the count already; zero keeps the list empty and makes the index
    // slot refuse every row.
    if (!SqlOperation::selectUser(kMaxUsers, 0, m_userCount, users, kMaxUsers))
        m_userCount = 0;

    // Adding the first item to an empty combo box makes it current and emits currentIndexChanged.
    // Unblocked, that would run the slot below and replace the remembered login just shown with
    // the first account.
    const QSignalBlocker blocker(m_userCombo);
    m_userCombo->clear();
    for (int i = 0; i < m_userCount; ++i)
        m_userCombo->addItem(readLocal8BitField(users[i].Username));
    // With nothing selected, picking even the first row is a change, from -1 to 0, and so reaches
    // the slot.
    m_userCombo->setCurrentIndex(-1);
}

// Fills the form from the picked account. The password appears only if that account has rempw set
// to 1; otherwise the field is emptied, so the previous account's password does not stay beside
// the new name.
void LoginWidget::on_UserName_comboBox_currentIndexChanged(int index)
{
    // Index -1 means no selection, and rows from m_userCount on hold no account of the current
    // list.
    if (index < 0 || index >= m_userCount)
        return;
    m_rememberBox->setChecked(false);
    m_autoLoginBox->setChecked(false);
    const UserInfo &account = users[index];
    if (account.rempw == 1) {
        m_rememberBox->setChecked(true);
        m_passwordEdit->setText(readLocal8BitField(account.Password));
    } else {
        m_passwordEdit->clear();
    }
    if (account.autologin == 1)
        m_autoLoginBox->setChecked(true);
    m_userEdit->setText(m_userCombo->currentText());
}

// Together with the next slot this keeps one rule for the user's clicks: automatic login needs a
// remembered password. Clearing this box clears the other, and ticking the other ticks this one.
// The slots do not set each other off, because setChecked emits no clicked signal.
void LoginWidget::on_RememberPassword_checkBox_clicked()
{
    if (!m_rememberBox->isChecked())
        m_autoLoginBox->setChecked(false);
}

void LoginWidget::on_AutoLogin_checkBox_clicked()
{
    if (m_autoLoginBox->isChecked())
        m_rememberBox->setChecked(true);
}

// Runs in a fixed order: the reset phrase, then the check of name and password, then the change of
// current user. Each early return comes before g_curUser is written, so a refused login leaves the
// current user as it was.
void LoginWidget::on_Login_pushButton_clicked()
{
    const QString user = m_userEdit->text();
    const QString password = m_passwordEdit->text();

    const QString phrase = settingOr(settingskeys::kInitResetPhrase, kDefaultResetPhrase);
    if (user == phrase && password == phrase) {
        // Asked before the window closes, so a Cancel leaves the login open.
        if (!factoryreset::confirm())
            return;
        // Closing only schedules the deletion, so the object still exists for the remaining lines
        // of this slot.
        close();
        factoryreset::run();
        return;
    }

    // The fields are limited in this same encoding to kUserTextSize - 1 bytes, so neither text is
    // longer here than the account table keeps.
    QStringToLocal8Bit(user, loginInfo.Username);
    QStringToLocal8Bit(password, loginInfo.Password);
    const bool maintenance = user == settingOr(settingskeys::kInitMaintenanceUser, kDefaultMaintenanceUser) &&
                             password == settingOr(settingskeys::kInitMaintenancePassword, kDefaultMaintenancePassword);
    if (!maintenance && !SqlOperation::checkUserLogin(loginInfo)) {
        showMessageBox(tr("用户名或密码错误!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        return;
    }
    // Cleared before the copy, so g_curUser does not receive these bits from a login: a UserConfig
    // of 0xFF becomes 0xB4.
    loginInfo.UserConfig &= ~kLoginClearedBits;

    // The check boxes as they stand now override the flags held in loginInfo, so both table
    // updates below receive the user's present choice.
    g_curUser = loginInfo;
    g_curUser.rempw = m_rememberBox->isChecked() ? 1 : 0;
    g_curUser.autologin = m_autoLoginBox->isChecked() ? 1 : 0;
    g_curUser.LoginTime = static_cast<int32_t>(packDateTime(platform::ReaderClock::now()));
    // The remembered login is a convenience: a failed store does not undo the login.
    SqlOperation::updateLoginTable(g_curUser);
    SqlOperation::updateUserLogin(g_curUser);
    // The window goes first, then the receiver is shown. Emitting after close is valid because
    // WA_DeleteOnClose deletes the object later, from the event loop.
    close();
    emit showMainWindow();
}
