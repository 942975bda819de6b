/*
 * Checks the network menu, the LIS connection dialog and the function options by finding widgets
 * by object name, clicking them and comparing texts, settings and engine values. init() gives each
 * test and data row a new test root and a running LIS worker, which the dialogs reach through
 * g_pLisThread. Message boxes are answered by a hook that collects their texts in m_boxes, so a
 * test can tell that one appeared or that none did. Language, settings and engine values have to
 * be set before a dialog is constructed, since the tests check what it shows from the start.
 */
#include "widgettest.h"

#include "../formtexts.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "engineering/autoupdatedialog.h"
#include "engineering/netconfigwidget.h"
#include "engineering/netconnectwidget.h"
#include "engineering/netset.h"
#include "runninglis.h"
#include "screengrab.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QValidator>
#include <QtTest>

#include <memory>

namespace {

// Upper limit in milliseconds for socket events; the waits end as soon as the event arrives.
constexpr int kDeadlineMs = 20000;
constexpr int kChinese = 0;
constexpr int kEnglish = 1;

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// Gives null when no KtPushButton has this object name. Callers use the result directly, so the
// name must match the form exactly.
KtPushButton *button(QWidget &form, const char *name)
{
    return form.findChild<KtPushButton *>(QLatin1String(name));
}

KtLineEdit *field(QWidget &form, const char *name)
{
    return form.findChild<KtLineEdit *>(QLatin1String(name));
}

// The buttons of `menu` the user sees, top to bottom.
QStringList shownButtons(QWidget &menu)
{
    QList<KtPushButton *> buttons = menu.findChildren<KtPushButton *>();
    // findChildren() follows the object tree, not the screen, hence the sort. y() is relative to
    // the parent widget, so the order holds for buttons that share a parent.
    std::sort(buttons.begin(), buttons.end(), [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
    QStringList texts;
    for (KtPushButton *b : buttons) {
        if (b->isVisibleTo(&menu))
            texts << b->text();
    }
    return texts;
}

// Maps the Chinese source texts to the English ones that the translator supplies. The expected
// English texts in the tests must match these values.
const QHash<QString, QString> kEnglishTexts = {
    {QStringLiteral("网络设置"), QStringLiteral("Network settings")},
    {QStringLiteral("无线网络"), QStringLiteral("Wireless network")},
    {QStringLiteral("功能设置"), QStringLiteral("Function settings")},
    {QStringLiteral("返回"), QStringLiteral("Back")},
    {QStringLiteral("电脑IP地址"), QStringLiteral("PC IP address")},
    {QStringLiteral("电脑端口"), QStringLiteral("PC port")},
    {QStringLiteral("连接"), QStringLiteral("Connect")},
    {QStringLiteral("断开"), QStringLiteral("Disconnect")},
    {QStringLiteral("关闭"), QStringLiteral("Close")},
    {QStringLiteral("网络"), QStringLiteral("Network")},
    {QStringLiteral("标曲更新"), QStringLiteral("Calibration curve update")},
};

// Shows `form` as its user sees it, saves the grab and lists the texts that do not fit.
QStringList grabAndCheck(QWidget &form, const QString &name)
{
    form.show();
    // The failure is returned as an entry of the list, so the callers' check for an empty list
    // fails and prints it.
    if (!QTest::qWaitForWindowExposed(&form))
        return {QStringLiteral("not exposed")};
    saveScreenGrab(form, name);
    return readertest::textsThatDoNotFit(form);
}

} // namespace

// The network menu, the LIS connection (the LIS link in its own thread against a loopback listener) and the
// function options.
class NetConfigTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void menuShowsItsButtons_data();
    void menuShowsItsButtons();
    void menuButtonsRunTheirDialogs_data();
    void menuButtonsRunTheirDialogs();
    void lisConnectionFitsItsTexts_data();
    void lisConnectionFitsItsTexts();
    void lisConnectStoresOnlyAChangedAddress_data();
    void lisConnectStoresOnlyAChangedAddress();
    void lisDisconnectDropsTheLink();
    void lisConnectToClosedPortFails();
    void optionsFitTheirTexts_data();
    void optionsFitTheirTexts();
    void optionSwitches_data();
    void optionSwitches();

private:
    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<readertest::RunningLis> m_lis;
    // Texts of the message boxes shown since init(), in order of appearance.
    QStringList m_boxes;
};

void NetConfigTest::initTestCase()
{
    // Answers a box with 1 in place of a user, who would otherwise have to close it before the
    // test could go on. The hook captures this, so cleanupTestCase() removes it while the object
    // still exists.
    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_boxes << box.text();
        return 1;
    });
}

void NetConfigTest::cleanupTestCase()
{
    MessageBoxDlg::setAnswerHook(nullptr);
}

void NetConfigTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    m_lis = std::make_unique<readertest::RunningLis>();
    // A plain pointer into m_lis, valid only as long as that object lives; cleanup() takes it
    // back.
    g_pLisThread = &m_lis->worker;
    m_boxes.clear();
    g_Language = kChinese;
}

void NetConfigTest::cleanup()
{
    // Cleared before the worker is destroyed, so the global never points to a dead object. The LIS
    // thread then ends before the test root goes away.
    g_pLisThread = nullptr;
    m_lis.reset();
    m_root.reset();
}

void NetConfigTest::menuShowsItsButtons_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("Chinese") << kChinese << QStringList{"网络设置", "无线网络", "功能设置", "返回"};
    QTest::newRow("English") << kEnglish << QStringList{"Network settings", "Wireless network", "Back"};
    // Language 2 must give the same menu as English: the function settings entry appears for
    // language 0 alone.
    QTest::newRow("another language") << 2 << QStringList{"Network settings", "Wireless network", "Back"};
}

void NetConfigTest::menuShowsItsButtons()
{
    QFETCH(int, language);
    QFETCH(QStringList, shown);
    g_Language = language;
    readertest::EnglishTexts translator(kEnglishTexts);
    // Installed before the menu is built, so the texts set during construction are already
    // translated. The row with language 2 also uses the English texts.
    const readertest::ScopedTranslator scoped(translator, language != kChinese);
    NetConfigWidget menu;
    QCOMPARE(menu.size(), QSize(440, 371));
    QCOMPARE(menu.styleSheet(), QStringLiteral("#NetConfigWidget{border: 1px solid rgb(0,0,0)}"));
    QCOMPARE(shownButtons(menu), shown);
    // Covers the hidden buttons too, as findChildren() does not filter by visibility.
    for (KtPushButton *b : menu.findChildren<KtPushButton *>())
        QVERIFY(b->height() >= 40);
    const QStringList cut =
        grabAndCheck(menu, language == kChinese ? QStringLiteral("83-menu-zh") : QStringLiteral("83-menu-en"));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
    // "参数设置", if it were shown, does nothing.
    button(menu, "pushButton_params")->click();
    QVERIFY(!QApplication::activeModalWidget());
}

// The second column is the class name from the meta object, so its spelling and case must match
// the class, as in "netset". The rows 电脑连接 and 端口设置 are not among the texts the menu is expected
// to show, yet their clicks must still open a dialog.
void NetConfigTest::menuButtonsRunTheirDialogs_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("dialogClass");
    QTest::newRow("网络设置") << "pushButton_netSet"
                              << "netset";
    QTest::newRow("无线网络") << "pushButton_wifi"
                              << "WifiManagerWidget";
    QTest::newRow("电脑连接") << "pushButton_netConnect"
                              << "NetConnectWidget";
    QTest::newRow("端口设置") << "pushButton_comSet"
                              << "PortSettings";
    QTest::newRow("功能设置") << "pushButton_autoUpdate"
                              << "AutoUpdateDialog";
}

void NetConfigTest::menuButtonsRunTheirDialogs()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, dialogClass);
    NetConfigWidget menu;
    QString opened;
    // Must be armed before the click, which does not return while the modal dialog runs. The timer
    // fires inside the dialog's own event loop, notes the class and rejects it, which lets click()
    // return. If no dialog opens, opened stays empty and the comparison fails.
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            opened = QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
        }
    });
    button(menu, qPrintable(buttonName))->click();
    QCOMPARE(opened, dialogClass);
    QVERIFY(!QApplication::activeModalWidget());
}

void NetConfigTest::lisConnectionFitsItsTexts_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

void NetConfigTest::lisConnectionFitsItsTexts()
{
    QFETCH(bool, english);
    readertest::EnglishTexts translator(kEnglishTexts);
    const readertest::ScopedTranslator scoped(translator, english);
    // Fifteen characters, the longest a dotted quad can be, so the fit check below sees the widest
    // kind of address.
    writeSettingString(key(settingskeys::kLisIp), QStringLiteral("192.168.100.200"));
    writeSettingInt(key(settingskeys::kLisPort), 5000);
    NetConnectWidget dialog;
    QCOMPARE(dialog.size(), QSize(436, 305));
    QCOMPARE(field(dialog, "lineEdit_serverAddr")->text(), QStringLiteral("192.168.100.200"));
    QCOMPARE(field(dialog, "lineEdit_serverPort")->text(), QStringLiteral("5000"));
    QCOMPARE(field(dialog, "lineEdit_serverAddr")->useFullKeyboard, 0);
    QCOMPARE(field(dialog, "lineEdit_serverPort")->useFullKeyboard, 0);
    QCOMPARE(button(dialog, "pushButton_connect")->text(),
             english ? QStringLiteral("Connect") : QStringLiteral("连接"));
    // Only text on the way to a dotted quad can be typed.
    const QValidator *validator = field(dialog, "lineEdit_serverAddr")->validator();
    QVERIFY(validator);
    // "192.168." is incomplete but must not be Invalid, or an address could not be typed character
    // by character.
    for (const QString &text : {QStringLiteral("192.168."), QStringLiteral("10.0.0.1")}) {
        // validate() takes a reference it may modify, so it works on a copy.
        QString t = text;
        int pos = 0;
        QVERIFY2(validator->validate(t, pos) != QValidator::Invalid, qPrintable(text));
    }
    for (const QString &text : {QStringLiteral("256.1.1.1"), QStringLiteral("host.lan"), QStringLiteral("1.2.3.4.5")}) {
        QString t = text;
        int pos = 0;
        QVERIFY2(validator->validate(t, pos) == QValidator::Invalid, qPrintable(text));
    }
    const QStringList cut = grabAndCheck(dialog, english ? QStringLiteral("83-lis-en") : QStringLiteral("83-lis-zh"));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
}

void NetConfigTest::lisConnectStoresOnlyAChangedAddress_data()
{
    QTest::addColumn<QString>("storedIp");
    QTest::addColumn<bool>("storedIsListener"); // "LIS/PORT" holds the listener's port, written "0<port>"
    QTest::addColumn<bool>("written");
    QTest::newRow("changed address is stored") << "10.9.8.7" << false << true;
    // Here the address already matches and only the port differs, so this row shows that the port
    // is compared as well.
    QTest::newRow("changed port is stored") << "127.0.0.1" << false << true;
    QTest::newRow("stored address writes nothing") << "127.0.0.1" << true << false;
}

void NetConfigTest::lisConnectStoresOnlyAChangedAddress()
{
    QFETCH(QString, storedIp);
    QFETCH(bool, storedIsListener);
    QFETCH(bool, written);
    QTcpServer listener;
    QVERIFY(listener.listen(QHostAddress::LocalHost));
    const QString port = QString::number(listener.serverPort());
    // The stored port is text with a leading zero: it reads as the same number, and any write replaces it.
    const QString storedPort = storedIsListener ? QLatin1Char('0') + port : QStringLiteral("0999");
    writeSettingString(key(settingskeys::kLisIp), storedIp);
    writeSettingString(key(settingskeys::kLisPort), storedPort);

    NetConnectWidget dialog;
    field(dialog, "lineEdit_serverAddr")->setText(QStringLiteral("127.0.0.1"));
    field(dialog, "lineEdit_serverPort")->setText(port);
    button(dialog, "pushButton_connect")->click();
    // Checked straight after the click without waiting, so the connect handler must not return
    // before the link is up.
    QVERIFY(m_lis->worker.isConnected());
    // The event loop may already have moved the connection to the pending list, leaving the wait
    // nothing new to see; the second check covers that case.
    QVERIFY(listener.waitForNewConnection(kDeadlineMs) || listener.hasPendingConnections());
    QCOMPARE(button(dialog, "pushButton_connect")->text(), QStringLiteral("断开"));
    QVERIFY(m_boxes.isEmpty());
    const QSettings settings;
    // Compared as text, because as numbers the stored and the rewritten port would be equal.
    QCOMPARE(settings.value(key(settingskeys::kLisIp)).toString(), written ? QStringLiteral("127.0.0.1") : storedIp);
    QCOMPARE(settings.value(key(settingskeys::kLisPort)).toString(), written ? port : storedPort);
}

void NetConfigTest::lisDisconnectDropsTheLink()
{
    QTcpServer listener;
    QVERIFY(listener.listen(QHostAddress::LocalHost));
    // Connects through the worker, not the dialog, so the dialog has to pick up the existing link
    // when it opens.
    QVERIFY(m_lis->worker.netConnect(QStringLiteral("127.0.0.1"), listener.serverPort()));
    QVERIFY(listener.waitForNewConnection(kDeadlineMs) || listener.hasPendingConnections());
    // The socket belongs to listener, which therefore has to outlive the checks on peer.
    QTcpSocket *peer = listener.nextPendingConnection();
    QVERIFY(peer);
    // Differs from the connected address on purpose: if disconnecting stored an address, the final
    // comparison would show it.
    writeSettingString(key(settingskeys::kLisIp), QStringLiteral("10.1.1.1"));

    NetConnectWidget dialog;
    QCOMPARE(button(dialog, "pushButton_connect")->text(), QStringLiteral("断开"));
    button(dialog, "pushButton_connect")->click();
    QVERIFY(!m_lis->worker.isConnected());
    QCOMPARE(button(dialog, "pushButton_connect")->text(), QStringLiteral("连接"));
    // The far end learns of the close through its own socket events, so this state needs a wait
    // while the worker's does not.
    QTRY_COMPARE_WITH_TIMEOUT(peer->state(), QAbstractSocket::UnconnectedState, kDeadlineMs);
    QCOMPARE(readSettingString(key(settingskeys::kLisIp)), QStringLiteral("10.1.1.1"));
    QVERIFY(m_boxes.isEmpty());
}

void NetConfigTest::lisConnectToClosedPortFails()
{
    quint16 closedPort = 0;
    {
        // Listening on a port chosen by the system and closing it at the end of the scope yields a
        // number on which nothing listens any more.
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        closedPort = listener.serverPort();
    }
    NetConnectWidget dialog;
    field(dialog, "lineEdit_serverAddr")->setText(QStringLiteral("127.0.0.1"));
    field(dialog, "lineEdit_serverPort")->setText(QString::number(closedPort));
    button(dialog, "pushButton_connect")->click();
    QCOMPARE(m_boxes, QStringList{QStringLiteral("连接失败！")});
    QVERIFY(!m_lis->worker.isConnected());
    QCOMPARE(button(dialog, "pushButton_connect")->text(), QStringLiteral("连接"));
    // A failed connection must leave both keys absent, so the address is stored only after the
    // link is up.
    QVERIFY(!QSettings().contains(key(settingskeys::kLisIp)));
    QVERIFY(!QSettings().contains(key(settingskeys::kLisPort)));
}

void NetConfigTest::optionsFitTheirTexts_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

void NetConfigTest::optionsFitTheirTexts()
{
    QFETCH(bool, english);
    readertest::EnglishTexts translator(kEnglishTexts);
    const readertest::ScopedTranslator scoped(translator, english);
    // Set before construction so that the switch starts in its on style.
    g_DataEngine.data_itemDownload = 1;
    AutoUpdateDialog dialog;
    QCOMPARE(dialog.size(), QSize(380, 230));
    // Hidden from the user, though optionSwitches() still clicks two of these buttons.
    for (const char *hidden : {"label", "label_3", "pushButton_4GMode", "pushButton_autoUpdate"})
        QVERIFY2(!dialog.findChild<QWidget *>(QLatin1String(hidden))->isVisibleTo(&dialog), hidden);
    QCOMPARE(button(dialog, "pushButton_itemDownload")->styleSheet(), QString::fromUtf8(AutoUpdateDialog::kOnStyle));
    QCOMPARE(button(dialog, "pushButton_itemDownload")->size(), QSize(50, 25));
    // QPixmap is null when a resource is missing or cannot be decoded, so this proves both switch
    // images are built in.
    QVERIFY(!QPixmap(QStringLiteral(":/res/开.bmp")).isNull());
    QVERIFY(!QPixmap(QStringLiteral(":/res/关.bmp")).isNull());
    const QStringList cut =
        grabAndCheck(dialog, english ? QStringLiteral("83-options-en") : QStringLiteral("83-options-zh"));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
}

void NetConfigTest::optionSwitches_data()
{
    QTest::addColumn<QString>("switchName");
    QTest::addColumn<QString>("settingKey");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("标曲更新 on") << "pushButton_itemDownload" << key(settingskeys::kInitItemDownload) << 0 << 1;
    QTest::newRow("标曲更新 off") << "pushButton_itemDownload" << key(settingskeys::kInitItemDownload) << 1 << 0;
    QTest::newRow("自动更新 on") << "pushButton_autoUpdate" << key(settingskeys::kInitAutoUpdate) << 0 << 1;
    QTest::newRow("4G type 0 becomes 1") << "pushButton_4GMode" << key(settingskeys::kInit4GMode) << 0 << 1;
    // Any nonzero start value has to go to 0: 2 does not step on to 3 or back to 1.
    QTest::newRow("4G type 2 becomes 0") << "pushButton_4GMode" << key(settingskeys::kInit4GMode) << 2 << 0;
}

void NetConfigTest::optionSwitches()
{
    QFETCH(QString, switchName);
    QFETCH(QString, settingKey);
    QFETCH(int, before);
    QFETCH(int, after);
    CDataEngine &engine = g_DataEngine;
    // Picks the engine value that belongs to the row's setting key; a key matching neither
    // comparison falls through to the 4G mode.
    const auto value = [&]() -> int {
        if (settingKey == key(settingskeys::kInitItemDownload))
            return engine.data_itemDownload;
        if (settingKey == key(settingskeys::kInitAutoUpdate))
            return engine.data_autoUpdate;
        return engine.data_4GMode;
    };
    // All three options get the same start value, so a row needs no knowledge of which one its
    // switch uses.
    engine.data_itemDownload = uint8_t(before);
    engine.data_autoUpdate = uint8_t(before);
    engine.data_4GMode = before;

    AutoUpdateDialog dialog;
    button(dialog, qPrintable(switchName))->click();
    QCOMPARE(value(), after);
    // The default of -1 is neither 0 nor 1, so a key that was not written cannot pass for the
    // expected value.
    QCOMPARE(readSettingInt(settingKey, -1), after);
    QCOMPARE(button(dialog, qPrintable(switchName))->styleSheet(),
             QString::fromUtf8(after != 0 ? AutoUpdateDialog::kOnStyle : AutoUpdateDialog::kOffStyle));
}

READER_TEST_MAIN(NetConfigTest)
#include "tst_netconfig.moc"
