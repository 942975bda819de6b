/*
 * Signs the reader in to the cloud, lets the user skip that during set-up, and logs out. Continue
 * copies the typed credentials into g_DataEngine and posts a request to the cloud client; the
 * answer comes back as signinMsg and lands in on_loginInfo. The busy indicator doubles as the
 * state of the request: requestWaiting reads it, so showing and hiding it is part of the logic. A
 * success saves the credentials and moves on to the item sync page, while a failure is told on
 * this page.
 */
#include "signincloudwgt.h"

#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/skipsigndlg.h"
#include "network/http_pemzo.h"
#include "network/servercommunication.h"
#include "network/wifithread.h"
#include "platform/commandrunner.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"

#include <QLabel>

using namespace settingskeys;

namespace {

// Without a cloud client the message is dropped with a warning, so callers need no null check of
// their own.
void postToCloud(int msg)
{
    if (g_http_pemzo)
        emit g_http_pemzo->PostMessage(msg, 0, 0);
    else
        qWarning("no cloud client for message %d", msg);
}

KtLineEdit *makeField(QWidget *parent, const QString &name, int y, const QString &placeholder, QFont font)
{
    auto *edit = new KtLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(232, y, 336, 64);
    edit->setFont(font);
    edit->setStyleSheet(QStringLiteral("border: 1px solid #595959;\ncolor:#595959"));
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    edit->setPlaceholderText(placeholder);
    return edit;
}

// Where a failure is told: under the password field, across the page's margins, down to the footer band. The busy
// indicator in it is never shown with the failure: a press of continue hides the failure before it shows the
// indicator, and each result hides the indicator.
const QRect kErrorRoom(48, 300, 704, 92);

} // namespace

signInCloudWgt::signInCloudWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SIGN_IN, parent)
{
    prepareForm();

    label_2 = named<QLabel>(this, QStringLiteral("label_2"));
    label_2->setGeometry(48, 72, 704, 36);
    label_2->setFont(pageFont(20));
    label_2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_2->setWordWrap(true);
    label_2->setText(
        embeddedBetweenMarksWithin(tr("Sign in to the Vellumix™ Cloud"), QStringLiteral("Vellumix\u2122")));

    lineEdit_user = makeField(this, QStringLiteral("lineEdit_user"), 140, tr("Username"), pageFont(12));
    lineEdit_pw = makeField(this, QStringLiteral("lineEdit_pw"), 220, tr("Password"), pageFont(12));
    // Shows the characters while the field is being edited and masks them afterwards.
    lineEdit_pw->setEchoMode(QLineEdit::PasswordEchoOnEdit);

    pushButton_clear = named<KtPushButton>(this, QStringLiteral("pushButton_clear"));
    pushButton_clear->setGeometry(524, 240, 24, 24);
    pushButton_clear->setFont(pageFont(12));
    pushButton_clear->setText(QStringLiteral("✕"));
    pushButton_clear->setStyleSheet(
        QStringLiteral("QPushButton{color:#FFFFFF;background-color:#ACACAC;border:none;border-radius:12px;}"));
    // Hidden while the field is empty; on_ChangePwStr shows it as soon as there is text.
    pushButton_clear->hide();
    KtLineEdit::keepTextOffButton(*lineEdit_pw, *pushButton_clear);

    label_error = addErrorPill(QStringLiteral("label_error"), QRect(218, kErrorRoom.top(), 364, 36));

    label_3 = named<QLabel>(this, QStringLiteral("label_3"));
    label_3->setGeometry(48, 316, 704, 20);
    label_3->setFont(pageFont(10));
    label_3->setAlignment(Qt::AlignCenter);
    label_3->setStyleSheet(QStringLiteral("color:#595959;"));
    label_3->hide();

    label_5 = addBusyIndicator(QStringLiteral("label_5"), QPoint(384, 350));
    // Has to start hidden, because a shown indicator means that a request is waiting and would
    // make Continue do nothing.
    label_5->hide();

    label_4 = addFooterBand(QStringLiteral("label_4"));
    pushButton_back = addBackButton();

    pushButton_skip = named<KtPushButton>(this, QStringLiteral("pushButton_skip"));
    pushButton_skip->setGeometry(24, 412, 368, 56);
    pushButton_skip->setFont(pageFont(14));
    setCancelButtonStyle(pushButton_skip);
    pushButton_skip->setText(tr("Skip for now"));

    pushButton_continue = addFooterButton(tr("Continue"));

    // textChanged also fires for setText and clear from code, so the clear button follows a
    // prefilled password as well as a typed one.
    connect(lineEdit_pw, &QLineEdit::textChanged, this, &signInCloudWgt::on_ChangePwStr);
    connect(ServerCommunication::instance(), &ServerCommunication::signinMsg, this, &signInCloudWgt::on_loginInfo);
    connect(pushButton_clear, &QPushButton::clicked, this, &signInCloudWgt::on_pushButton_clear_clicked);
    connect(pushButton_skip, &QPushButton::clicked, this, &signInCloudWgt::on_pushButton_skip_clicked);
    connect(pushButton_continue, &QPushButton::clicked, this, &signInCloudWgt::on_pushButton_continue_clicked);
    connect(pushButton_back, &QPushButton::clicked, this, &signInCloudWgt::on_pushButton_back_clicked);
}

void signInCloudWgt::onEntry(int type1, int)
{
    setType(type1);
    on_updateWgt();
}

bool signInCloudWgt::requestWaiting() const
{
    // isHidden tells only whether the label itself was hidden. isVisible would also turn false
    // when the page around it is not on screen, and a running request would seem to be gone.
    return !label_5->isHidden();
}

// Sets the page up for one of three states: wizard, signed in, or signed out. It leaves the busy
// indicator alone, so a refresh does not forget a waiting request.
void signInCloudWgt::on_updateWgt()
{
    noteRefresh("on_updateWgt");
    const CDataEngine &e = g_DataEngine;
    pushButton_back->show();
    if (e.data_setupWizard) {
        pushButton_back->hide();
        pushButton_skip->setText(tr("Skip for now"));
        pushButton_skip->show();
        // What was typed last in this run.
        lineEdit_user->setText(e.data_pemzo_userName);
        lineEdit_pw->setText(e.data_pemzo_password);
    } else if (e.data_loginSuccess) {
        // The skip button doubles as the log-out button; on_pushButton_skip_clicked tells the two
        // uses apart by the wizard flag.
        pushButton_skip->setText(tr("Log out"));
        pushButton_skip->show();
        lineEdit_user->setText(e.data_cloudUserName);
        lineEdit_pw->setText(e.data_cloudPassword);
    } else {
        // Signed out and outside the wizard there is nothing to skip or log out of. The fields
        // keep their text.
        pushButton_skip->hide();
    }
    label_3->setText(tr("Vellumix™ v. 0.1.19"));
    label_3->hide();
    label_error->hide();
}

void signInCloudWgt::on_ChangePwStr(const QString &text)
{
    pushButton_clear->setVisible(!text.isEmpty());
}

void signInCloudWgt::showError(const QString &text)
{
    showErrorPill(*label_error, text, kErrorRoom);
}

// Takes the result of each sign-in, including those that this page did not ask for. The order of
// the checks matters: the start-up sign-in is sorted out first, then success, then the two kinds
// of failure.
void signInCloudWgt::on_loginInfo(bool bSuccess, QString msg)
{
    CDataEngine &e = g_DataEngine;
    // Every result frees the keep-alive and the re-upload, which wait for a sign-in to end.
    ServerCommunication::instance()->m_bSigninBusy.store(false);
    // Any stage other than -1 marks the start-up run. Its result must not switch pages or show an
    // error here, hence the early return.
    if (e.data_pemzo_autoSyncStage.load() != -1) {
        // The cloud client's own sign-in after start-up: its item download follows either way.
        qInfo() << "start-up sign-in" << (bSuccess ? "succeeded" : "failed");
        if (!bSuccess)
            e.data_pemzo_autoSyncStage.store(2);
        postToCloud(http_pemzo::MSG_GETITEMINFO);
        return;
    }
    if (bSuccess) {
        // The typed credentials become the account's only now, after the cloud accepted them. A
        // refused attempt leaves the stored account as it was.
        e.data_cloudUserName = e.data_pemzo_userName;
        e.data_cloudPassword = e.data_pemzo_password;
        e.data_cloudClientID = e.data_pemzo_clientId;
        writeSettingString(QLatin1String(kTopInitPemzoHttpUserName), e.data_cloudUserName);
        writeSettingString(QLatin1String(kTopInitPemzoHttpPassword), e.data_cloudPassword);
        writeSettingString(QLatin1String(kTopInitPemzoHttpClientId), e.data_cloudClientID);
        emit changeWgt(PEMZO_INTERFACE_ITEM_SYNC);
        postToCloud(http_pemzo::MSG_GETITEMINFO);
        e.data_loginSuccess = 1;
        writeSettingInt(QLatin1String(kTopInitLoginSuccess), 1);
        platform::syncDisks();
    } else if (!msg.isEmpty()) {
        // A late failure of a request that was given up is not this page's any more.
        if (requestWaiting())
            showError(msg);
    } else {
        // A failure without a message is taken as refused credentials.
        showError(tr("Wrong username or password, please try again"));
    }
    // Comes last because the failure branch above asks requestWaiting, which reads this label.
    label_5->hide();
}

void signInCloudWgt::on_pushButton_clear_clicked()
{
    lineEdit_pw->clear();
}

void signInCloudWgt::on_pushButton_continue_clicked()
{
    // Ignores further presses while a request runs, so only one is posted at a time.
    if (requestWaiting())
        return;
    label_error->hide();
    label_5->show();
    CDataEngine &e = g_DataEngine;
    // The credentials must be in place before the post, since the cloud client reads them on its
    // own thread afterwards. They also refill the fields when the wizard comes back to this page.
    e.data_pemzo_userName = lineEdit_user->text();
    e.data_pemzo_password = lineEdit_pw->text();
    e.data_pemzo_clientId = e.data_cloudClientID;
    // Gives up only if neither Wi-Fi nor the general network flag reports a connection; one of
    // them is enough to try.
    if (!e.data_bWifiConnected && !g_netOK.load()) {
        showError(tr("No network"));
        label_5->hide();
        return;
    }
    postToCloud(http_pemzo::MSG_SIGNIN);
}

void signInCloudWgt::on_pushButton_skip_clicked()
{
    if (g_DataEngine.data_setupWizard)
        skipSignIn();
    else
        logOut();
}

void signInCloudWgt::skipSignIn()
{
    skipSignDlg dialog;
    // Anything but an accepted dialog leaves the page and its settings untouched.
    if (dialog.exec() != QDialog::Accepted)
        return;
    g_DataEngine.data_loginSuccess = 0;
    writeSettingInt(QLatin1String(kTopInitLoginSuccess), 0);
    platform::syncDisks();
    // With a network the items can be fetched even without an account, so the sync page comes
    // next; offline it goes straight to the item selection.
    if ((g_pWiFiThread && g_pWiFiThread->isLinkUp()) || g_netOK.load()) {
        emit changeWgt(PEMZO_INTERFACE_ITEM_SYNC);
        postToCloud(http_pemzo::MSG_GETITEMINFO);
    } else {
        emit changeWgt(PEMZO_INTERFACE_SELECT_ITEM, 0);
    }
    // Gives up a request that may still be waiting; on_loginInfo then drops its late failure
    // message.
    label_5->hide();
}

// Clears the account in memory and in the settings alike. A field cleared in only one place would
// return at the next start or linger until then. A site ID of -1 stands for no account.
void signInCloudWgt::logOut()
{
    if (!showMessageBox(tr("Are you sure to log out?"), MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain))
        return;
    CDataEngine &e = g_DataEngine;
    e.data_pemzo_password.clear();
    e.data_pemzo_userName.clear();
    e.data_AccessToken.clear();
    e.data_accountOwner.clear();
    e.data_cloudUserName.clear();
    e.data_cloudPassword.clear();
    e.data_loginSuccess = 0;
    e.data_accountSiteID = -1;
    // The client id belongs to the reader, not to the account: it stays.
    writeSettingString(QLatin1String(kTopInitPemzoHttpUserName), QString());
    writeSettingString(QLatin1String(kTopInitPemzoHttpPassword), QString());
    writeSettingString(QLatin1String(kTopInitAccessToken), QString());
    writeSettingString(QLatin1String(kTopInitAccountOwner), QString());
    writeSettingInt(QLatin1String(kTopInitAccountSiteId), -1);
    writeSettingInt(QLatin1String(kTopInitLoginSuccess), 0);
    platform::syncDisks();
    lineEdit_user->clear();
    lineEdit_pw->clear();
    label_5->hide();
    // Leaves the page the way Back does, so the type decides between home and settings.
    on_pushButton_back_clicked();
}

// The type tells where the page was entered from and so where Back leads. Type 0, the set-up path,
// has no target here, and the button is hidden during the wizard.
void signInCloudWgt::on_pushButton_back_clicked()
{
    CDataEngine &e = g_DataEngine;
    switch (m_nType) {
    case 1:
        e.g_bSignInFromHome = 0;
        emit changeWgt(PEMZO_INTERFACE_HOME);
        e.data_setupWizard = 0;
        writeSettingInt(QLatin1String(kTopInitSetupWizard), 0);
        platform::syncDisks();
        break;
    case 2:
        emit changeWgt(PEMZO_INTERFACE_SETTINGS);
        break;
    default:
        break;
    }
}
