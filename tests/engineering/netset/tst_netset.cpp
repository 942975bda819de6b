/*
 * Works the netset dialog through its own widgets and checks what each click leaves behind:
 * command lines recorded by CommandRunner, keys in the settings, texts in the fields and jobs
 * posted to the Wi-Fi worker. Every test gets a new settings root and an empty command list,
 * builds a dialog, calls getvalue() to load it and then clicks or types. A missing key is a result
 * of its own here, since several tests prove that an action stored nothing. The data-driven tests
 * pair each input with its exact commands, where an empty list stands for a refused entry.
 */
#include "widgettest.h"

#include "../formtexts.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "engineering/netset.h"
#include "logcapture.h"
#include "network/servercommunication.h"
#include "network/wifithread.h"
#include "platform/commandrunner.h"
#include "screengrab.h"
#include "widgets/ktcheckbox.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"

#include <QApplication>
#include <QNetworkInterface>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using platform::CommandRunner;

namespace {

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// Tells a key that is absent from one that holds a default, which reading with a fallback value
// could not.
bool stored(const char *name)
{
    return QSettings().contains(key(name));
}

// Looks the field up by object name, so the names used here must match those in the form; the
// callers use the result without a null check.
KtLineEdit *field(netset &dialog, const char *name)
{
    return dialog.findChild<KtLineEdit *>(QLatin1String(name));
}

KtCheckBox *dhcpBox(netset &dialog)
{
    return dialog.findChild<KtCheckBox *>(QStringLiteral("checkBox_dhcp"));
}

// The click runs the dialog's handler before it returns, so the tests can check the outcome on the
// next line.
void click(netset &dialog, const char *button)
{
    dialog.findChild<KtPushButton *>(QLatin1String(button))->click();
}

// The gateway goes into lineEdit_broadcast: despite its name, that field supplies the address for
// "route add default gw".
void fillStatic(netset &dialog, const QString &address, const QString &mask, const QString &gateway)
{
    field(dialog, "lineEdit_addr")->setText(address);
    field(dialog, "lineEdit_mask")->setText(mask);
    field(dialog, "lineEdit_broadcast")->setText(gateway);
}

// English wordings for the form's Chinese source texts, used to see whether the longer words still
// fit their widgets.
const QHash<QString, QString> kEnglish = {
    {QStringLiteral("非专业人士请勿修改网络配置"),
     QStringLiteral("Non-professionals must not change the network settings")},
    {QStringLiteral("自动获取IP地址"), QStringLiteral("Obtain IP address automatically")},
    {QStringLiteral("仪器IP地址"), QStringLiteral("Instrument IP")},
    {QStringLiteral("子网掩码"), QStringLiteral("Subnet mask")},
    {QStringLiteral("默认网关"), QStringLiteral("Default gateway")},
    {QStringLiteral("服务器地址"), QStringLiteral("Server address")},
    {QStringLiteral("服务器端口"), QStringLiteral("Server port")},
    {QStringLiteral("应用"), QStringLiteral("Apply")},
    {QStringLiteral("返回"), QStringLiteral("Back")},
    {QStringLiteral("保存"), QStringLiteral("Save")},
};

} // namespace

// The Ethernet dialog as its user works it: the interface's address by DHCP or typed, each applied through
// the command runner (which records the calls in a test root), and the server address of the hidden part.
class NetsetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formFitsItsTexts_data();
    void formFitsItsTexts();
    void openingShowsStoredChoice_data();
    void openingShowsStoredChoice();
    void dhcpApplyEmptiesFieldsAndLeases();
    void staticApply_data();
    void staticApply();
    void dhcpBoxOnlySwitchesFields();
    void serverSavePostsResetOnlyOnChange();
    void serverSaveWithoutHubOnlyWrites();

private:
    std::unique_ptr<readertest::TestRoot> m_root;
};

void NetsetTest::initTestCase()
{
    // Set before any dialog exists, so that no ifconfig, route or udhcpc call reaches the machine
    // that runs the tests.
    CommandRunner::setRecordOnly(true);
}

void NetsetTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    // The recorded list is static and outlives a test; without this, the exact comparisons would
    // also see the calls of the test before.
    CommandRunner::clearRecordedCalls();
}

void NetsetTest::cleanup()
{
    m_root.reset();
}

void NetsetTest::formFitsItsTexts_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

void NetsetTest::formFitsItsTexts()
{
    QFETCH(bool, english);
    readertest::EnglishTexts translator(kEnglish);
    // Installed before the dialog is built, so its texts are already translated when the form sets
    // them, and declared after the translator, so it is destroyed before the translator it refers
    // to.
    const readertest::ScopedTranslator scoped(translator, english);
    writeSettingString(key(settingskeys::kServerIp), QStringLiteral("192.168.10.20"));
    writeSettingInt(key(settingskeys::kServerPort), 6000);
    netset dialog;
    // Construction and loading are separate steps; each test here calls getvalue() before it reads
    // or changes the form.
    dialog.getvalue();
    QCOMPARE(dialog.size(), QSize(380, 320));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    // The #netset selector limits the border to the widget of that object name, so the children do
    // not get one too.
    QCOMPARE(dialog.styleSheet(), QStringLiteral("#netset{border: 1px solid rgb(0,0,0)}"));
    for (const char *name :
         {"lineEdit_addr", "lineEdit_mask", "lineEdit_broadcast", "lineEdit_serverAddr", "lineEdit_serverPort"})
        QCOMPARE(field(dialog, name)->useFullKeyboard, 0);
    // The server part lies beyond the window, yet is filled.
    QVERIFY(field(dialog, "lineEdit_serverAddr")->x() >= dialog.width());
    QCOMPARE(field(dialog, "lineEdit_serverPort")->text(), QStringLiteral("6000"));
    dialog.show();
    // The texts are measured after the window is exposed, when the widgets have their final sizes.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    saveScreenGrab(dialog, english ? QStringLiteral("netset-en") : QStringLiteral("netset-zh"));
    const QStringList cut = readertest::textsThatDoNotFit(dialog);
    // Joins all the cut texts into the failure message, so one run names every label that needs
    // room.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
}

void NetsetTest::openingShowsStoredChoice_data()
{
    QTest::addColumn<int>("storedDhcp"); // -1: never stored
    QTest::addColumn<bool>("ticked");
    QTest::newRow("never stored shows static") << -1 << false;
    QTest::newRow("static") << 0 << false;
    QTest::newRow("dhcp") << 1 << true;
}

void NetsetTest::openingShowsStoredChoice()
{
    QFETCH(int, storedDhcp);
    QFETCH(bool, ticked);
    // With -1 the write is skipped, so the key is really absent and the dialog has to fall back by
    // itself.
    if (storedDhcp >= 0)
        writeSettingInt(key(settingskeys::kInitLocalIpDhcp), storedDhcp);
    netset dialog;
    dialog.getvalue();
    QCOMPARE(dhcpBox(dialog)->isChecked(), ticked);
    for (const char *name : {"lineEdit_addr", "lineEdit_mask", "lineEdit_broadcast"})
        QCOMPARE(field(dialog, name)->isEnabled(), !ticked);
    // Loading the form must not touch the interface; commands belong to the apply button.
    QVERIFY(CommandRunner::recordedCalls().isEmpty());
}

void NetsetTest::dhcpApplyEmptiesFieldsAndLeases()
{
    netset dialog;
    dialog.getvalue();
    // The fields are filled first so that their emptiness after the click is the work of the apply
    // and not their starting state. Nothing is stored yet, so the box starts unticked and a single
    // click turns DHCP on.
    fillStatic(dialog, QStringLiteral("10.1.1.5"), QStringLiteral("255.0.0.0"), QStringLiteral("10.1.1.1"));
    dhcpBox(dialog)->click();
    click(dialog, "savepushButton");

    QCOMPARE(CommandRunner::recordedCalls(), QStringList{QStringLiteral("udhcpc -b -i eth1")});
    QCOMPARE(readSettingInt(key(settingskeys::kInitLocalIpDhcp), -1), 1);
    QVERIFY(!stored(settingskeys::kInitLocalIpAddress));
    for (const char *name : {"lineEdit_addr", "lineEdit_mask", "lineEdit_broadcast"})
        QVERIFY(field(dialog, name)->text().isEmpty());

    // A second later the form shows the interface as it now is: without an "eth1" the fields stay empty, and
    // they stay disabled under DHCP.
    QVERIFY(dialog.reloadTimer()->isActive());
    QCOMPARE(dialog.reloadTimer()->interval(), 1000);
    // The timer already runs, but it can fire only in an event loop, and the first one is inside
    // wait() below, so the spy cannot miss the timeout.
    QSignalSpy reloaded(dialog.reloadTimer(), &QTimer::timeout);
    // Returns at the first timeout, about a second later; the 20 seconds are just the limit for a
    // slow machine. The dialog's direct handlers of that signal are done by then.
    QVERIFY(reloaded.wait(20000));
    QVERIFY(dhcpBox(dialog)->isChecked());
    for (const char *name : {"lineEdit_addr", "lineEdit_mask", "lineEdit_broadcast"}) {
        QVERIFY(!field(dialog, name)->isEnabled());
        // On a machine that does have an eth1 the reload may show its address, so the texts are
        // checked only without one.
        if (!QNetworkInterface::interfaceFromName(QStringLiteral("eth1")).isValid())
            QVERIFY(field(dialog, name)->text().isEmpty());
    }
}

void NetsetTest::staticApply_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QStringList>("calls"); // empty: refused

    // The order matters: the interface needs its address before a default route through a gateway
    // in that network can be added.
    QTest::newRow("valid") << "192.168.1.50"
                           << "255.255.255.0"
                           << "192.168.1.1"
                           << QStringList{"ifconfig eth1 192.168.1.50 netmask 255.255.255.0",
                                          "route add default gw 192.168.1.1"};
    // The texts reach the commands and the settings unchanged: "001" passes the check as a group
    // but is not shortened to "1".
    QTest::newRow("groups with leading zeros as typed")
        << "192.168.001.050"
        << "255.255.255.000"
        << "192.168.001.001"
        << QStringList{"ifconfig eth1 192.168.001.050 netmask 255.255.255.000", "route add default gw 192.168.001.001"};
    // All three fields are required; a missing gateway refuses the address and mask along with it.
    QTest::newRow("empty gateway") << "192.168.1.50"
                                   << "255.255.255.0"
                                   << "" << QStringList();
    // 256 is the first value beyond the range of a group.
    QTest::newRow("group above 255") << "192.168.1.256"
                                     << "255.255.255.0"
                                     << "192.168.1.1" << QStringList();
    QTest::newRow("three groups") << "192.168.1"
                                  << "255.255.255.0"
                                  << "192.168.1.1" << QStringList();
    // The gateway becomes part of a command line, so the whole text must be an address, not just
    // its beginning.
    QTest::newRow("shell text in gateway") << "192.168.1.50"
                                           << "255.255.255.0"
                                           << "192.168.1.1; reboot" << QStringList();
    // The text is not trimmed before the check, so one leading blank is enough to refuse it.
    QTest::newRow("blank around address") << " 192.168.1.50"
                                          << "255.255.255.0"
                                          << "192.168.1.1" << QStringList();
}

void NetsetTest::staticApply()
{
    QFETCH(QString, address);
    QFETCH(QString, mask);
    QFETCH(QString, gateway);
    QFETCH(QStringList, calls);
    // Starts from DHCP, so the click below unticks the box and the 0 read later must have been
    // written by the apply.
    writeSettingInt(key(settingskeys::kInitLocalIpDhcp), 1);
    netset dialog;
    dialog.getvalue();
    dhcpBox(dialog)->click();
    fillStatic(dialog, address, mask, gateway);
    // Has to exist before the click, since the refusal is logged during it.
    readertest::LogCapture log;
    click(dialog, "savepushButton");

    // Holds for the refused rows too: the choice of static is stored even when the addresses are
    // not accepted.
    QCOMPARE(readSettingInt(key(settingskeys::kInitLocalIpDhcp), -1), 0);
    QCOMPARE(CommandRunner::recordedCalls(), calls);
    if (calls.isEmpty()) {
        QVERIFY(log.text().contains(QStringLiteral("ip format error")));
        // A refusal keeps all three addresses out of the settings, including those that were valid
        // by themselves.
        QVERIFY(!stored(settingskeys::kInitLocalIpAddress));
        QVERIFY(!stored(settingskeys::kInitLocalIpMask));
        QVERIFY(!stored(settingskeys::kInitLocalIpGateway));
    } else {
        QCOMPARE(readSettingString(key(settingskeys::kInitLocalIpAddress)), address);
        QCOMPARE(readSettingString(key(settingskeys::kInitLocalIpMask)), mask);
        QCOMPARE(readSettingString(key(settingskeys::kInitLocalIpGateway)), gateway);
    }
}

void NetsetTest::dhcpBoxOnlySwitchesFields()
{
    netset dialog;
    dialog.getvalue();
    dhcpBox(dialog)->click();
    QVERIFY(!field(dialog, "lineEdit_addr")->isEnabled());
    dhcpBox(dialog)->click();
    QVERIFY(field(dialog, "lineEdit_broadcast")->isEnabled());
    QVERIFY(CommandRunner::recordedCalls().isEmpty());
    // Ticking and unticking leaves no trace; the choice is stored when it is applied.
    QVERIFY(!stored(settingskeys::kInitLocalIpDhcp));
    QVERIFY(!dialog.reloadTimer()->isActive());
}

void NetsetTest::serverSavePostsResetOnlyOnChange()
{
    writeSettingString(key(settingskeys::kServerIp), QStringLiteral("192.168.10.20"));
    writeSettingInt(key(settingskeys::kServerPort), 6000);
    // The hub hands its jobs to the Wi-Fi worker; here the worker's job signal is watched, not run.
    WiFiThread wifi;
    // Cuts the worker off from its own signal, so a posted job ends in the spy instead of being
    // carried out.
    QObject::disconnect(&wifi, &WiFiThread::PostMessage, &wifi, &WiFiThread::onThreadMessage);
    QSignalSpy posted(&wifi, &WiFiThread::PostMessage);
    ServerCommunication hub;
    // Keeps the hub's timer from firing during the test, so the counted jobs come from the save
    // button.
    hub.countTimer()->stop();
    g_pWiFiThread = &wifi;
    g_pServerCommunication = &hub;

    netset dialog;
    dialog.getvalue();
    QSettings().remove(key(settingskeys::kServerIp));
    click(dialog, "pushButton_serverSave");
    QVERIFY(!stored(settingskeys::kServerIp));
    QCOMPARE(posted.count(), 0);

    // One changed value is enough to write both: the port goes from 6000 to 6001, and the address
    // removed above returns with it.
    field(dialog, "lineEdit_serverPort")->setText(QStringLiteral("6001"));
    click(dialog, "pushButton_serverSave");
    QCOMPARE(readSettingString(key(settingskeys::kServerIp)), QStringLiteral("192.168.10.20"));
    QCOMPARE(readSettingInt(key(settingskeys::kServerPort), 0), 6001);
    QCOMPARE(posted.count(), 1);
    QCOMPARE(posted.first(), (QList<QVariant>{int(CMD_IP_RESET), 0, 0}));

    // Saved once: the same values again change nothing.
    click(dialog, "pushButton_serverSave");
    // The count stays at 1 because the last save made 6001 the value that later ones are compared
    // with.
    QCOMPARE(posted.count(), 1);

    // Both globals point at locals of this function and must be cleared before those go out of
    // scope.
    g_pServerCommunication = nullptr;
    g_pWiFiThread = nullptr;
}

void NetsetTest::serverSaveWithoutHubOnlyWrites()
{
    netset dialog;
    dialog.getvalue();
    field(dialog, "lineEdit_serverAddr")->setText(QStringLiteral("server.example"));
    field(dialog, "lineEdit_serverPort")->setText(QStringLiteral("port"));
    click(dialog, "pushButton_serverSave");
    // Any text is kept as the address; a port that is no number is 0, the default, so only the address changed.
    QCOMPARE(readSettingString(key(settingskeys::kServerIp)), QStringLiteral("server.example"));
    // The fallback of -1 tells a stored 0 from a key that was not written.
    QCOMPARE(readSettingInt(key(settingskeys::kServerPort), -1), 0);
    QVERIFY(CommandRunner::recordedCalls().isEmpty());
}

// The test class is declared in this source file, so its moc output must be included below.
READER_TEST_MAIN(NetsetTest)
#include "tst_netset.moc"
