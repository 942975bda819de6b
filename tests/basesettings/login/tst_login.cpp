/*
 * Runs the login window against a database and settings of its own for each test. Tests prepare
 * the "login" row, which holds the remembered login, and the "user" table, which holds the
 * accounts, then open the window, fill the two fields and click. The outcome is read from
 * g_curUser, from both tables and from the message texts that a hook records while it answers with
 * m_answer. The window deletes itself when closed, so it is watched through a guarded pointer.
 */
#include "basesettings/loginwidget.h"
#include "core/globals.h"
#include "core/settingskeys.h"
#include "core/textcodec.h"
#include "database/sqloperation.h"
#include "keyboards/frminput.h"
#include "keyboards/keyboardopener.h"
#include "widgets/ktcheckbox.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include "bytelimitrows.h"
#include "queryrows.h"
#include "widgettest.h"

#include <QComboBox>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextCodec>
#include <QTimer>

#include <memory>
#include <optional>

// The login window: the remembered login and the accounts it offers, the check-box coupling, the check
// against the user table, the maintenance account and the confirmed factory reset through the phrase.
class LoginTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void rememberedLoginFillsWindow_data();
    void rememberedLoginFillsWindow();
    void autoLoginImpliesRememberedPassword();
    void choosingAccountFillsItsRememberedState();
    void releasedPasswordFieldIsTypedOnFullKeyboard();
    void typedNameAndPasswordStopAtWhatTheAccountKeeps_data();
    void typedNameAndPasswordStopAtWhatTheAccountKeeps();
    void atMostTwentyAccountsOffered();
    void loginReplacesCurrentUserAndStoresRememberedLogin();
    void wrongPasswordKeepsWindowAndUser();
    void nameWithQuoteMatchesExactly();
    void maintenanceLoginNeedsNoAccount();
    void maintenanceLoginIsASetting();
    void resetPhraseCancelledIsNothing();
    void resetPhraseInOneFieldIsOrdinaryLogin();
    void resetPhraseConfirmedResetsDatabaseAndRestarts();

private:
    // Updates the row with id 1 and doesn't insert one, so it relies on the row that a newly
    // opened database brings along. A failing QVERIFY leaves only this helper: the test is marked
    // as failed but runs on.
    static void setLoginRow(const QString &name, const QString &password, int rempw, int autologin)
    {
        QVERIFY(SqlOperation::sqlQueryExec(
            QStringLiteral("update login set Username = ?, Password = ?, rempw = ?, autologin = ? where id = 1"),
            {name, password, rempw, autologin}));
    }
    // Privilege 3 and LoginTime 0 are the same for each added account, so a later LoginTime other
    // than 0 must come from the login itself.
    static void addAccount(const QString &name, const QString &password, int config, int rempw = 0, int autologin = 0)
    {
        QVERIFY(SqlOperation::sqlQueryExec(
            QStringLiteral("insert into user(Username, Password, Privilege, UserConfig, rempw, autologin, "
                           "LoginTime) values(?, ?, 3, ?, ?, ?, 0)"),
            {name, password, config, rempw, autologin}));
    }
    LoginWidget *openWindow() { return m_window = LoginWidget::open(nullptr); }
    // Sets the texts directly, without the keyboard and its length limit. click() runs the login
    // before it returns, so results can be compared right after the call.
    void logIn(const QString &name, const QString &password)
    {
        m_window->userNameEdit()->setText(name);
        m_window->passwordEdit()->setText(password);
        m_window->loginButton()->click();
    }

    std::unique_ptr<readertest::TestRoot> m_root;
    QStringList m_messages;
    // 1 confirms a question, 0 cancels it; init() sets it back to 1.
    int m_answer = 1;
    // Becomes null when the window is destroyed, which is how tests see that a login closed it.
    QPointer<LoginWidget> m_window;
};

void LoginTest::initTestCase()
{
    // User names are kept as local 8-bit bytes in g_curUser, so the codec decides how many bytes a
    // character takes and must not depend on the machine.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_messages << box.text();
        return m_answer;
    });
}

// The root is made first, so that the settings and the database used afterwards belong to this
// test.
void LoginTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    QSettings().clear();
    QVERIFY(SqlOperation::openDatabase());
    // A known starting user with id 0: tests of a refused login check that it is still there.
    g_curUser = UserInfo{};
    QStringToLocal8Bit(QStringLiteral("admin"), g_curUser.Username);
    // Starts above 0 so that the factory reset, which sets the level to 0, can be told from a
    // cancelled one, which leaves 1.
    g_DataEngine.g_accessLevel = 1;
    m_messages.clear();
    m_answer = 1;
}

// Takes things down in reverse order: the window first, then the database it works on, then the
// root. Deleting the window is harmless when it has already closed, since the guarded pointer is
// then null.
void LoginTest::cleanup()
{
    delete m_window;
    SqlOperation::closeDatabase();
    m_root.reset();
}

void LoginTest::cleanupTestCase()
{
    MessageBoxDlg::setAnswerHook({});
}

// The password appears only when it is remembered. Automatic login without remembering still ticks
// its own box but leaves the password field empty.
void LoginTest::rememberedLoginFillsWindow_data()
{
    QTest::addColumn<int>("rempw");
    QTest::addColumn<int>("autologin");
    QTest::addColumn<QString>("shownPassword");
    QTest::newRow("remember and auto") << 1 << 1 << "secret";
    QTest::newRow("auto without remember") << 0 << 1 << "";
    QTest::newRow("remember only") << 1 << 0 << "secret";
    QTest::newRow("neither") << 0 << 0 << "";
}

void LoginTest::rememberedLoginFillsWindow()
{
    QFETCH(int, rempw);
    QFETCH(int, autologin);
    QFETCH(QString, shownPassword);
    setLoginRow(QStringLiteral("nurse"), QStringLiteral("secret"), rempw, autologin);
    openWindow();
    QCOMPARE(m_window->userNameEdit()->text(), QStringLiteral("nurse"));
    QCOMPARE(m_window->passwordEdit()->text(), shownPassword);
    QCOMPARE(m_window->rememberBox()->isChecked(), rempw == 1);
    QCOMPARE(m_window->autoLoginBox()->isChecked(), autologin == 1);
    // No account was added, so these two come with a new database. None is selected, although the
    // name field is already filled from the login row.
    QCOMPARE(m_window->userList()->count(), 2);
    QCOMPARE(m_window->userList()->currentIndex(), -1);
    QVERIFY(m_window->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(m_window->isModal());
}

// The coupling works one way each: ticking automatic login also ticks remember, and clearing
// remember clears both. Ticking remember again brings back remember alone.
void LoginTest::autoLoginImpliesRememberedPassword()
{
    openWindow();
    m_window->autoLoginBox()->click();
    QVERIFY(m_window->autoLoginBox()->isChecked());
    QVERIFY(m_window->rememberBox()->isChecked());
    m_window->rememberBox()->click();
    QVERIFY(!m_window->rememberBox()->isChecked());
    QVERIFY(!m_window->autoLoginBox()->isChecked());
    m_window->rememberBox()->click();
    QVERIFY(m_window->rememberBox()->isChecked());
    QVERIFY(!m_window->autoLoginBox()->isChecked());
}

void LoginTest::choosingAccountFillsItsRememberedState()
{
    addAccount(QStringLiteral("keeper"), QStringLiteral("pw1"), 0, 1, 1);
    addAccount(QStringLiteral("forgetter"), QStringLiteral("pw2"), 0, 0, 1);
    openWindow();
    QComboBox *list = m_window->userList();
    // Accounts are found by name because their position depends on the rows already in the
    // database. The change of index is what makes the window load the account's state.
    list->setCurrentIndex(list->findText(QStringLiteral("keeper")));
    QCOMPARE(m_window->userNameEdit()->text(), QStringLiteral("keeper"));
    QCOMPARE(m_window->passwordEdit()->text(), QStringLiteral("pw1"));
    QVERIFY(m_window->rememberBox()->isChecked());
    QVERIFY(m_window->autoLoginBox()->isChecked());
    list->setCurrentIndex(list->findText(QStringLiteral("forgetter")));
    QCOMPARE(m_window->userNameEdit()->text(), QStringLiteral("forgetter"));
    // The field still held the first account's "pw1", so choosing an account that isn't remembered
    // has to empty it and not just skip it.
    QVERIFY(m_window->passwordEdit()->text().isEmpty());
    QVERIFY(!m_window->rememberBox()->isChecked());
    QVERIFY(m_window->autoLoginBox()->isChecked());
}

void LoginTest::releasedPasswordFieldIsTypedOnFullKeyboard()
{
    // A remembered password fills the field before the click; otherwise an empty text in the
    // keyboard request would prove nothing.
    setLoginRow(QStringLiteral("nurse"), QStringLiteral("secret"), 1, 0);
    openWindow();
    QList<keyboards::KeyboardRequest> seen;
    frmInput::setAnswerHook([&seen](const keyboards::KeyboardRequest &request) {
        seen << request;
        return std::optional<QString>(QStringLiteral("typed"));
    });
    // The opener is set only around the click and reset before the comparisons, since a failing
    // one returns at once and would leave it in place for later tests.
    KtLineEdit::setKeyboardOpener(&keyboards::openKeyboard);
    QTest::mouseClick(m_window->passwordEdit(), Qt::LeftButton);
    KtLineEdit::setKeyboardOpener(nullptr);
    frmInput::setAnswerHook(nullptr);

    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].kind, keyboards::KeyboardRequest::Kind::Text);
    QVERIFY(seen[0].text.isEmpty()); // a password is typed anew
    QCOMPARE(seen[0].echoMode, QLineEdit::PasswordEchoOnEdit);
    QCOMPARE(m_window->passwordEdit()->text(), QStringLiteral("typed"));
}

void LoginTest::typedNameAndPasswordStopAtWhatTheAccountKeeps_data()
{
    // The account keeps 49 bytes of each in UTF-8: a Chinese character takes three.
    readertest::addByteLimitRows(49, QLatin1Char('n'), QString::fromUtf8("护"), 3);
}

// Types a text that may be too long, expects the fields to hold just the part the account can
// keep, and then logs in with it. With 49 bytes, sixteen three-byte characters fit (48 bytes), and
// a seventeenth would need 51.
void LoginTest::typedNameAndPasswordStopAtWhatTheAccountKeeps()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    // One hook answers both fields, so the account's name and password are the same text. If the
    // window cut at another point, the login would not match.
    addAccount(kept, kept, 0);
    openWindow();
    QSignalSpy shown(m_window.data(), &LoginWidget::showMainWindow);
    frmInput::setAnswerHook([&](const keyboards::KeyboardRequest &) { return std::optional<QString>(typed); });
    KtLineEdit::setKeyboardOpener(&keyboards::openKeyboard);
    QTest::mouseClick(m_window->userNameEdit(), Qt::LeftButton);
    QTest::mouseClick(m_window->passwordEdit(), Qt::LeftButton);
    KtLineEdit::setKeyboardOpener(nullptr);
    frmInput::setAnswerHook(nullptr);
    QCOMPARE(m_window->userNameEdit()->text(), kept);
    QCOMPARE(m_window->passwordEdit()->text(), kept);

    // Remembering is switched on before the login, whose name and password are then checked in the
    // login row.
    m_window->rememberBox()->click();
    m_window->loginButton()->click();
    QCOMPARE(shown.count(), 1);
    QCOMPARE(readLocal8BitField(g_curUser.Username), kept);
    QCOMPARE(readertest::queryRows(QStringLiteral("select Username, Password from login")),
             QStringList{kept + "|" + kept});
}

void LoginTest::atMostTwentyAccountsOffered()
{
    // Together with the accounts already in the database these exceed kMaxUsers, so the list has
    // to be cut. "admin" keeps the first place, so the cut falls on later rows.
    for (int i = 0; i < 25; ++i)
        addAccount(QStringLiteral("u%1").arg(i), QStringLiteral("p"), 0);
    openWindow();
    QCOMPARE(m_window->userList()->count(), LoginWidget::kMaxUsers);
    QCOMPARE(m_window->userList()->itemText(0), QStringLiteral("admin"));
}

// One successful login checked in each place it reaches: the signal, g_curUser, the login row, the
// account's own row and the closing of the window.
void LoginTest::loginReplacesCurrentUserAndStoresRememberedLogin()
{
    addAccount(QStringLiteral("nurse"), QStringLiteral("pw"), 0x1FF);
    openWindow();
    QSignalSpy shown(m_window.data(), &LoginWidget::showMainWindow);
    // This also ticks remember, which is why both flags are expected as 1 below.
    m_window->autoLoginBox()->click();
    logIn(QStringLiteral("nurse"), QStringLiteral("pw"));
    QCOMPARE(shown.count(), 1);
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(readLocal8BitField(g_curUser.Username), QStringLiteral("nurse"));
    // A new database already has two accounts, so the added one gets a later id.
    QVERIFY(g_curUser.id > 2);
    QCOMPARE(g_curUser.Privilege, 3);
    // Bits 0, 1, 3 and 6 of the lowest byte go; the others, bit 7 and the higher bytes, stay.
    QCOMPARE(g_curUser.UserConfig, 0x1B4u);
    QCOMPARE(int(g_curUser.rempw), 1);
    QCOMPARE(int(g_curUser.autologin), 1);
    QVERIFY(g_curUser.LoginTime != 0);
    QCOMPARE(readertest::queryRows(QStringLiteral("select Username, Password, rempw, autologin from login")),
             QStringList{QStringLiteral("nurse|pw|1|1")});
    // The account's row keeps 511, that is 0x1FF. The bits taken away, 1 + 2 + 8 + 64 = 0x4B, are
    // missing only in the copy in memory, 0x1FF - 0x4B = 0x1B4. The login time is the same in both
    // places.
    QCOMPARE(readertest::queryRows(
                 QStringLiteral("select UserConfig, rempw, autologin, LoginTime from user where Username='nurse'")),
             QStringList{QStringLiteral("511|1|1|%1").arg(uint32_t(g_curUser.LoginTime))});
    // The window is deleted later by the event loop, not within click(), so the test has to wait
    // for it.
    QTRY_VERIFY(m_window.isNull());
}

void LoginTest::wrongPasswordKeepsWindowAndUser()
{
    openWindow();
    QSignalSpy shown(m_window.data(), &LoginWidget::showMainWindow);
    logIn(QStringLiteral("admin"), QStringLiteral("wrong"));
    QCOMPARE(m_messages, QStringList{QStringLiteral("用户名或密码错误!")});
    QCOMPARE(shown.count(), 0);
    QVERIFY(!m_window.isNull());
    // The refused text stays in the field, and the checks after it show that neither the current
    // user nor the login row was touched.
    QCOMPARE(m_window->passwordEdit()->text(), QStringLiteral("wrong"));
    QCOMPARE(g_curUser.id, 0);
    QCOMPARE(readertest::queryRows(QStringLiteral("select rempw from login")), QStringList{QStringLiteral("0")});
}

// Quotes in the name and the password must be compared as plain text. The first attempt differs
// from the stored password in the last digit alone and is refused; the exact text is accepted.
void LoginTest::nameWithQuoteMatchesExactly()
{
    addAccount(QStringLiteral("o'neil"), QStringLiteral("x' or '1'='1"), 0);
    openWindow();
    logIn(QStringLiteral("o'neil"), QStringLiteral("x' or '1'='2"));
    QCOMPARE(m_messages.size(), 1);
    logIn(QStringLiteral("o'neil"), QStringLiteral("x' or '1'='1"));
    // Still one message, the one from the refused attempt, so the second login passed without an
    // error.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(readLocal8BitField(g_curUser.Username), QStringLiteral("o'neil"));
    QCOMPARE(readertest::queryRows(QStringLiteral("select Username from login")),
             QStringList{QStringLiteral("o'neil")});
}

void LoginTest::maintenanceLoginNeedsNoAccount()
{
    // A value other than 0, so that the 0 expected below shows the login really replaced the user.
    g_curUser.id = 7;
    openWindow();
    logIn(QStringLiteral("dorvak"), QStringLiteral("qz31402659"));
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(readLocal8BitField(g_curUser.Username), QStringLiteral("dorvak"));
    QCOMPARE(g_curUser.id, 0);
    QCOMPARE(g_curUser.Privilege, 0);
    QCOMPARE(g_curUser.UserConfig, 0u);
    // The login row is written as for other accounts, but the user table gains no row, so nothing
    // there has to exist for this login.
    QCOMPARE(readertest::queryRows(QStringLiteral("select Username, Password from login")),
             QStringList{QStringLiteral("dorvak|qz31402659")});
    QCOMPARE(readertest::queryRows(QStringLiteral("select count(*) from user where Username='dorvak'")),
             QStringList{QStringLiteral("0")});
}

void LoginTest::maintenanceLoginIsASetting()
{
    // Stored before the window opens. The setting replaces the default: the default password is
    // then refused like any wrong one, and the stored one works.
    QSettings().setValue(QLatin1String(settingskeys::kInitMaintenancePassword), QStringLiteral("other"));
    openWindow();
    logIn(QStringLiteral("dorvak"), QStringLiteral("qz31402659"));
    QCOMPARE(m_messages, QStringList{QStringLiteral("用户名或密码错误!")});
    logIn(QStringLiteral("dorvak"), QStringLiteral("other"));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(readLocal8BitField(g_curUser.Username), QStringLiteral("dorvak"));
}

void LoginTest::resetPhraseCancelledIsNothing()
{
    addAccount(QStringLiteral("nurse"), QStringLiteral("pw"), 0);
    // The question is asked but cancelled. The account, the access level of 1 and the open window
    // then show that nothing was reset.
    m_answer = 0;
    openWindow();
    logIn(QLatin1String(LoginWidget::kDefaultResetPhrase), QLatin1String(LoginWidget::kDefaultResetPhrase));
    QCOMPARE(m_messages, QStringList{QStringLiteral("确定恢复出厂吗?")});
    QVERIFY(!m_window.isNull());
    QVERIFY(m_window->isVisible());
    QCOMPARE(g_DataEngine.g_accessLevel.load(), 1);
    QCOMPARE(readertest::queryRows(QStringLiteral("select count(*) from user where Username='nurse'")),
             QStringList{QStringLiteral("1")});
}

// The phrase counts only when both fields hold it. In one field it is checked as an ordinary name,
// and the error text appears in place of the reset question.
void LoginTest::resetPhraseInOneFieldIsOrdinaryLogin()
{
    openWindow();
    logIn(QLatin1String(LoginWidget::kDefaultResetPhrase), QStringLiteral("x"));
    QCOMPARE(m_messages, QStringList{QStringLiteral("用户名或密码错误!")});
}

void LoginTest::resetPhraseConfirmedResetsDatabaseAndRestarts()
{
    addAccount(QStringLiteral("nurse"), QStringLiteral("pw"), 0);
    // The phrase can be set too; this test uses its own, while the cancelled case uses the
    // default.
    QSettings().setValue(QLatin1String(settingskeys::kInitResetPhrase), QStringLiteral("wipe"));
    openWindow();
    // The reset ends the program by leaving the event loop with an exit code, and exit() has no
    // effect before exec() runs. The login is therefore put off until the loop has started.
    QTimer::singleShot(0, this, [this] { logIn(QStringLiteral("wipe"), QStringLiteral("wipe")); });
    // If the reset never leaves the loop, this ends it after five seconds with -1, so the test
    // fails on the code and doesn't hang.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(5000);
    const int code = QCoreApplication::exec();
    guard.stop();
    // 777 is the code a confirmed reset leaves with, distinct from the guard's -1.
    QCOMPARE(code, 777);
    QCOMPARE(m_messages, QStringList{QStringLiteral("确定恢复出厂吗?")});
    QCOMPARE(g_DataEngine.g_accessLevel.load(), 0);
    QCOMPARE(readertest::queryRows(QStringLiteral("select count(*) from user where Username='nurse'")),
             QStringList{QStringLiteral("0")});
    // The loop has already ended, so the pending deletion of the window needs events processed
    // again, which the waiting check does.
    QTRY_VERIFY(m_window.isNull());
}

READER_TEST_MAIN(LoginTest)
#include "tst_login.moc"
