/*
 * Builds the start page and sends its buttons' targets out through changeWgt. Raising the page
 * calls updateWgt, which sets the sign-in button and starts a short timer; when that fires, the
 * checkNeedQC signal leads to onCheckNeedQC, which shows or hides the verification advice. Login
 * state, access level and the need for verification are all read from g_DataEngine at the moment
 * of use. Only the way to the settings may ask for a code, and the history page uses the same code
 * check before it deletes.
 */
#include "homepagewgt.h"

#include "basesettings/settings.h"
#include "core/globals.h"
#include "customerscreens/pemzopageids.h"
#include "keyboards/frminput.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QLabel>
#include <QTimer>

namespace {

constexpr int kCheckNeedQcDelayMs = 500;
// The history page starts on page 1 only for this value; with another it would show the list as it
// was left.
constexpr int kRecordsFromHome = 1;
constexpr int kSignInFromHome = 1;

} // namespace

homePageWgt::homePageWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_HOME, parent)
{
    buildForm();
    pushButton->hide();
    pushButton_2->hide();
    pushButton_3->hide();
    // The advice stays hidden until the first check has found that a verification is due.
    widget->hide();
    // The page listens to its own signal, so the timer can fire checkNeedQC and other objects may
    // connect to the same event.
    connect(this, &homePageWgt::checkNeedQC, this, &homePageWgt::onCheckNeedQC);
}

void homePageWgt::buildForm()
{
    prepareForm();

    label = named<QLabel>(this, QStringLiteral("label"));
    label->setGeometry(283, 184, 234, 113);
    label->setStyleSheet(QStringLiteral("border-image:url(:/res/logo2.png);"));

    const QString whiteButton = QStringLiteral("QPushButton{color:#0085F2;background-color:#FFFFFF;border:none;}");
    pushButton_testRecord = named<KtPushButton>(this, QStringLiteral("pushButton_testRecord"));
    pushButton_testRecord->setGeometry(24, 412, 368, 56);
    pushButton_testRecord->setStyleSheet(
        QStringLiteral("QPushButton{color:#000000;background-color:transparent;border:1px solid #595959;}"));
    pushButton_testRecord->setText(tr("Test Records"));

    pushButton_runTest = named<KtPushButton>(this, QStringLiteral("pushButton_runTest"));
    pushButton_runTest->setGeometry(408, 412, 368, 56);
    pushButton_runTest->setStyleSheet(QStringLiteral("QPushButton{color:#FFFFFF;background-color:#0085F2;border:none;}"
                                                     "QPushButton:disabled{color:#ACACAC;background-color:#E8E8E8;}"));
    pushButton_runTest->setText(tr("Run Test"));

    pushButton_signIn = named<KtPushButton>(this, QStringLiteral("pushButton_signIn"));
    pushButton_signIn->setGeometry(0, 0, 200, 68);
    pushButton_signIn->setStyleSheet(whiteButton);
    pushButton_signIn->setText(tr("Sign in now "));

    pushButton_settings = named<KtPushButton>(this, QStringLiteral("pushButton_settings"));
    // Clear of the status group that the home page puts at its left.
    pushButton_settings->setGeometry(672, 0, 126, 68);
    pushButton_settings->setStyleSheet(whiteButton);
    pushButton_settings->setText(tr("Settings"));

    for (KtPushButton *button : {pushButton_testRecord, pushButton_runTest, pushButton_signIn, pushButton_settings})
        button->setFont(pageFont(14));

    // The icon and the text are children of this widget: their coordinates count from its corner,
    // and showing or hiding it takes both along.
    widget = named<QWidget>(this, QStringLiteral("widget"));
    widget->setGeometry(80, 300, 704, 91);
    widget->setAttribute(Qt::WA_StyledBackground, true);
    // The selector names this one object, so the white background is not passed on to the labels
    // inside. It depends on the object name given above.
    widget->setStyleSheet(QStringLiteral("#widget{background-color:#FFFFFF;}"));
    label_5 = named<QLabel>(widget, QStringLiteral("label_5"));
    label_5->setGeometry(1, 1, 28, 24);
    label_5->setStyleSheet(QStringLiteral("border-image:url(:/res/warning2.png);"));
    label_3 = named<QLabel>(widget, QStringLiteral("label_3"));
    label_3->setGeometry(44, 8, 641, 83);
    label_3->setFont(pageFont(13));
    label_3->setWordWrap(true);
    label_3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Rich text is used because a QLabel has no line height setting for plain text. The markup
    // stays outside tr, so translators see only the sentence.
    label_3->setText(QStringLiteral("<p style=\"line-height:120%;font-size:13pt;\">%1</p>")
                         .arg(tr("A verification test is recommended at this stage. Make sure you have a "
                                 "thermometer and verification strip at hand before runing test. You can start "
                                 "verification tests in settings.")));

    // Test helpers of the maker; never shown.
    pushButton = named<KtPushButton>(this, QStringLiteral("pushButton"));
    // These three buttons lie over the advice area or beside it, so they must stay hidden for the
    // page to be readable.
    pushButton->setGeometry(610, 245, 161, 41);
    pushButton->setText(QStringLiteral("upload test"));
    pushButton_2 = named<KtPushButton>(this, QStringLiteral("pushButton_2"));
    pushButton_2->setGeometry(440, 330, 161, 41);
    pushButton_2->setText(QStringLiteral("new buffer"));
    pushButton_3 = named<KtPushButton>(this, QStringLiteral("pushButton_3"));
    pushButton_3->setGeometry(630, 330, 161, 41);
    pushButton_3->setText(QStringLiteral("memcopy buffer"));

    connect(pushButton_signIn, &QPushButton::clicked, this, &homePageWgt::on_pushButton_signIn_clicked);
    connect(pushButton_settings, &QPushButton::clicked, this, &homePageWgt::on_pushButton_settings_clicked);
    connect(pushButton_testRecord, &QPushButton::clicked, this, &homePageWgt::on_pushButton_testRecord_clicked);
    connect(pushButton_runTest, &QPushButton::clicked, this, &homePageWgt::on_pushButton_runTest_clicked);
    connect(pushButton, &QPushButton::clicked, this, &homePageWgt::on_pushButton_clicked);
    connect(pushButton_2, &QPushButton::clicked, this, &homePageWgt::on_pushButton_2_clicked);
    connect(pushButton_3, &QPushButton::clicked, this, &homePageWgt::on_pushButton_3_clicked);
}

std::optional<QPoint> homePageWgt::statusGroupPlace() const
{
    return kStatusOnHome;
}

void homePageWgt::onRaised()
{
    updateWgt();
}

void homePageWgt::updateWgt()
{
    noteRefresh("updateWgt");
    // Evaluated only on a refresh, so a login made on another page takes effect here when this
    // page is raised again.
    pushButton_signIn->setVisible(!g_DataEngine.data_loginSuccess);
    // One check per entry, also for entries less than half a second apart.
    QTimer::singleShot(kCheckNeedQcDelayMs, this, &homePageWgt::checkNeedQC);
}

// Reads the flag when the timer fires and not when the page was raised, so a change within those
// 500 ms still counts. Hiding first makes the advice disappear once the flag is cleared.
void homePageWgt::onCheckNeedQC()
{
    widget->hide();
    if (g_DataEngine.data_needQC)
        widget->show();
}

void homePageWgt::on_pushButton_runTest_clicked()
{
    // The request for a temperature check goes out before the page change, and only if wakeHeating
    // returns true. The item page opens in either case.
    if (wakeHeating())
        emit needCheckTemp();
    emit changeWgt(PEMZO_INTERFACE_CHOOSE_ITEM, 0, 0);
}

void homePageWgt::on_pushButton_testRecord_clicked()
{
    emit changeWgt(PEMZO_INTERFACE_TEST_RECORDS, kRecordsFromHome, 0);
}

void homePageWgt::on_pushButton_signIn_clicked()
{
    // Set before the emit, because a directly connected receiver runs the page change before emit
    // returns and could otherwise read the old value.
    g_DataEngine.g_bSignInFromHome = 1;
    emit changeWgt(PEMZO_INTERFACE_SIGN_IN, kSignInFromHome, 0);
}

// Either of the two codes is accepted. The comparison is exact, so upper and lower case as well as
// spaces count.
bool homePageWgt::isSettingsAccessCode(const QString &code)
{
    return code == Settings::settingsAccessCode() || code == Settings::factoryAccessCode();
}

void homePageWgt::on_pushButton_settings_clicked()
{
    // A raised access level skips the prompt. At level 0 the code is asked for on each press, as
    // nothing in this handler raises the level.
    if (g_DataEngine.g_accessLevel > 0) {
        emit changeWgt(PEMZO_INTERFACE_SETTINGS, 0, 0);
        return;
    }
    frmInput prompt(tr("Input the password"));
    prompt.setInputEchoMode(QLineEdit::Password); // an access code is never shown
    // A cancelled prompt returns quietly; the error box is kept for a code that was entered and
    // did not match.
    if (prompt.exec() != QDialog::Accepted)
        return;
    // A good code opens the page without raising the access level.
    if (isSettingsAccessCode(prompt.resultText())) {
        emit changeWgt(PEMZO_INTERFACE_SETTINGS, 0, 0);
        return;
    }
    // There is no second try within this call: after the message the user stays on the home page
    // and has to press Settings again.
    showMessageBox(tr("password error!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
}
