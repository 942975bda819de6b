/*
 * Opens the port settings from the system page and checks which link ends up with a serial port.
 * Each link runs in its own thread on its own pseudo-terminal, and the line rate seen there shows
 * whether the link holds it. A click in the dialog changes the modes in g_DataEngine, and the
 * installed hook passes them to both links, while addresses and the upload flag are stored by OK.
 * The tests then compare three places: the stored keys, the values in g_DataEngine and the state
 * of the links. init() builds this set-up and cleanup() takes it down in reverse, because the hook
 * and the globals point into it.
 */
#include "widgettest.h"

#include "../formtexts.h"
#include "basesettings/systemsettings.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "engineering/portsettings.h"
#include "hostlink/comobject.h"
#include "hostlink/shareduart.h"
#include "linkthreads.h"
#include "peripherals/listhread.h"
#include "peripherals/serialport.h"
#include "platform/serialportmap.h"
#include "ptypeer.h"
#include "runninglis.h"
#include "screengrab.h"
#include "widgets/ktcheckbox.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <functional>
#include <memory>

using readertest::PtyPeer;

namespace {

// The LIS gets a UART of its own here (the instrument shares port 7 with the host), so each link's port
// can be watched apart.
constexpr int kLisTestPort = 3;
constexpr int kUnopenedSpeed = 38400; // a pseudo-terminal's rate before any link set one

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// The rate the port's slave side is set to: a link's rate while it holds the port, the first one after.
int lineSpeed(const PtyPeer &peer)
{
    // O_NOCTTY keeps the terminal from becoming the test's controlling terminal, and O_NONBLOCK
    // keeps the open from waiting for a carrier.
    const int fd = ::open(peer.slavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // -1 equals no real rate, so a port that cannot be opened fails the comparison in the caller.
    if (fd < 0)
        return -1;
    termios settings{};
    // termios holds a speed code and not the number itself, so B38400 has to be converted before
    // it can be compared with 38400.
    const int speed = ::tcgetattr(fd, &settings) == 0 ? serial_speed_to_baud(cfgetospeed(&settings)) : -1;
    ::close(fd);
    return speed;
}

// Searches by type and name together: a widget with the right name but another class gives null.
template <typename T> T *child(QWidget *form, const char *name)
{
    return form->findChild<T *>(QLatin1String(name));
}

// The form's Chinese source texts with English wordings, for checking that the labels fit in both
// languages.
const QHash<QString, QString> kEnglish = {
    {QStringLiteral("LIS系统设置"), QStringLiteral("LIS settings")},
    {QStringLiteral("LIS系统连接端口"), QStringLiteral("LIS connection port")},
    {QStringLiteral("串口"), QStringLiteral("Serial port")},
    {QStringLiteral("网口"), QStringLiteral("Network")},
    {QStringLiteral("远程IP"), QStringLiteral("Remote IP")},
    {QStringLiteral("远程端口"), QStringLiteral("Remote port")},
    {QStringLiteral("LIS协议"), QStringLiteral("LIS protocol")},
    {QStringLiteral("测试完成自动上传LIS"), QStringLiteral("Upload to the LIS when a test finishes")},
    {QStringLiteral("电脑端软件"), QStringLiteral("PC software")},
    {QStringLiteral("连接端口"), QStringLiteral("Connection port")},
    {QStringLiteral("身份证"), QStringLiteral("ID card")},
    {QStringLiteral("确定"), QStringLiteral("OK")},
};

} // namespace

// The port settings as the system page opens them, with the LIS link and the host link in their own threads
// on pseudo-terminals: which link holds the serial port after the dialog, what is stored, and what the LIS
// link's connection does with a new address.
class PortSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void formFitsItsTexts_data();
    void formFitsItsTexts();
    void firstRunOkStoresOnlyUploadFlag();
    void lisSerialTakesPortFromHost();
    void hostSerialSetsLisToNetwork_data();
    void hostSerialSetsLisToNetwork();
    void escapeKeepsModesButNoAddresses();
    void emptyLisAddressKeepsStoredAddress();
    void newLisAddressDropsConnection();

private:
    // Opens the dialog through the system page's button and lets `work` act on it while it runs.
    void runFromSystemPage(const std::function<void(PortSettings &)> &work);
    void openStartupPorts();

    std::unique_ptr<PtyPeer> m_hostPeer;
    std::unique_ptr<PtyPeer> m_lisPeer;
    std::unique_ptr<ComObject> m_host;
    // Works on the object in m_host through a plain pointer, so it has to be gone before that
    // object is.
    std::unique_ptr<readertest::LinkThreads> m_hostThreads;
    std::unique_ptr<readertest::RunningLis> m_lis;
    std::unique_ptr<readertest::TestRoot> m_root;
};

void PortSettingsTest::initTestCase()
{
    // As the main window installs it.
    SystemSettings::Dialogs dialogs;
    // The page opens the dialog through this entry, so the tests take the same way in as a user.
    dialogs.portSettings = &PortSettings::runModal;
    SystemSettings::setDialogs(dialogs);
}

void PortSettingsTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    m_hostPeer = std::make_unique<PtyPeer>();
    m_lisPeer = std::make_unique<PtyPeer>();
    QVERIFY(m_hostPeer->isValid() && m_lisPeer->isValid());
    // The redirections stand before the links are created, so whatever they open is a
    // pseudo-terminal and no real UART.
    platform::setSerialPortOverride(ComObject::kHostPort, m_hostPeer->slavePath());
    platform::setSerialPortOverride(kLisTestPort, m_lisPeer->slavePath());
    // The first and the selected LIS port are the same, so the LIS link has one possible port in
    // these tests.
    g_lisPort1 = kLisTestPort;
    g_lisSelectedPort = kLisTestPort;
    g_lisPort2 = 0;
    // Start-up's modes when nothing is stored.
    g_DataEngine.data_lisPort = kLisPortNotConfigured;
    g_DataEngine.data_readerPort = ComObject::kPortSerial;
    g_DataEngine.data_lisUpload = 0;

    m_host = std::make_unique<ComObject>();
    m_hostThreads = std::make_unique<readertest::LinkThreads>(m_host.get());
    m_lis = std::make_unique<readertest::RunningLis>();
    // The dialog's side finds the links through these globals; they borrow the objects, which stay
    // owned by this class.
    g_pComObject = m_host.get();
    g_pLisThread = &m_lis->worker;
    // As the worker set-up installs it.
    PortSettings::setModesChangedHook([this] {
        // Reads the modes when it is called, so it passes on what the dialog has just set. It uses
        // m_host and m_lis, which must exist for as long as the hook is installed.
        followPortSettings(*m_host, m_lis->worker, g_DataEngine.data_lisPort, g_DataEngine.data_readerPort);
    });
}

void PortSettingsTest::cleanup()
{
    // The hook goes first, then the globals, so nothing can reach the links while they are taken
    // down.
    PortSettings::setModesChangedHook(nullptr);
    g_pComObject = nullptr;
    g_pLisThread = nullptr;
    m_lis.reset();
    // The threads stop before the host object they run is deleted in the next step.
    m_hostThreads.reset();
    m_host.reset();
    platform::clearSerialPortOverrides();
    // The terminals close after both links are gone, so no link loses its port while it is
    // running.
    m_lisPeer.reset();
    m_hostPeer.reset();
    m_root.reset();
}

void PortSettingsTest::cleanupTestCase()
{
    // Leaves the page without any dialog entry once the tests are over.
    SystemSettings::setDialogs({});
}

void PortSettingsTest::runFromSystemPage(const std::function<void(PortSettings &)> &work)
{
    SystemSettings page;
    bool ran = false;
    // The click below does not return until the dialog closes. This zero timer is queued before it
    // and fires in the dialog's own event loop, when the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<PortSettings *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Set before the work starts, so the check below tells that the dialog opened and not that
        // every step passed.
        ran = true;
        work(*dialog);
        // A step that left the dialog open ends it here, as Escape would.
        if (dialog->isVisible())
            dialog->reject();
    });
    child<KtPushButton>(&page, "pushButton_portSetting")->click();
    QVERIFY(ran);
    QVERIFY(!QApplication::activeModalWidget());
}

// The ports as start-up leaves them for the current modes.
void PortSettingsTest::openStartupPorts()
{
    // At most one link opens its port. The LIS comes first; the host gets a port when the LIS is
    // on the network or not configured, and with both on the network neither opens one.
    if (g_DataEngine.data_lisPort == kLisPortSerial)
        QVERIFY(m_lis->worker.initCom());
    else if (g_DataEngine.data_readerPort == ComObject::kPortSerial)
        QVERIFY(m_host->initCom());
}

void PortSettingsTest::formFitsItsTexts_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

void PortSettingsTest::formFitsItsTexts()
{
    QFETCH(bool, english);
    readertest::EnglishTexts translator(kEnglish);
    const readertest::ScopedTranslator scoped(translator, english);
    writeSettingString(key(settingskeys::kLisIp), QStringLiteral("192.168.1.200"));
    // kLisPort is the number of the remote port, 5000 here; whether the LIS uses serial or network
    // is kept under kInitLisPort.
    writeSettingInt(key(settingskeys::kLisPort), 5000);
    g_DataEngine.data_lisPort = kLisPortNetwork;
    g_DataEngine.data_lisUpload = 1;

    PortSettings dialog;
    // The ID-card group and the host link's network choice are out; the host's address rows are out of view.
    QCOMPARE(dialog.size(), QSize(610, 489 - 70 - 80));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dialog.styleSheet(), QStringLiteral("#PortSettings{border: 1px solid rgb(0,0,0)}"));
    // The dialog is not shown yet, so isVisible() would be false for every child; isVisibleTo()
    // tells whether a child would appear along with the dialog.
    QVERIFY(!child<QGroupBox>(&dialog, "groupBox_iccard")->isVisibleTo(&dialog));
    QVERIFY(!child<QWidget>(&dialog, "comboBox_lisProtocol")->isVisibleTo(&dialog));
    QVERIFY(!child<KtCheckBox>(&dialog, "checkBox_reader_net")->isVisibleTo(&dialog));
    // With the network choice hidden, the serial box stands in its place and leaves no gap.
    QCOMPARE(child<KtCheckBox>(&dialog, "checkBox_reader_com")->x(),
             child<KtCheckBox>(&dialog, "checkBox_reader_net")->x());
    for (const char *name : {"lineEdit_lisAddr", "lineEdit_lisPort", "lineEdit_readerAddr", "lineEdit_readerPort"})
        QCOMPARE(child<KtLineEdit>(&dialog, name)->useFullKeyboard, 0);
    QCOMPARE(child<KtLineEdit>(&dialog, "lineEdit_lisAddr")->text(), QStringLiteral("192.168.1.200"));
    QCOMPARE(child<KtLineEdit>(&dialog, "lineEdit_lisPort")->text(), QStringLiteral("5000"));
    QVERIFY(child<KtCheckBox>(&dialog, "checkBox_lis_net")->isChecked());
    QVERIFY(child<KtCheckBox>(&dialog, "checkBox_uploadLIS")->isChecked());

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Checked after the window is exposed, when the geometry is final.
    QCOMPARE(child<QGroupBox>(&dialog, "groupBox_reader")->height(), 70);
    saveScreenGrab(dialog, english ? QStringLiteral("portsettings-en") : QStringLiteral("portsettings-zh"));
    // The list is empty when every text fits; otherwise the failure message names all that are
    // cut.
    const QStringList cut = readertest::textsThatDoNotFit(dialog);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
}

// Confirms the dialog without changing anything, on settings that are still empty.
void PortSettingsTest::firstRunOkStoresOnlyUploadFlag()
{
    openStartupPorts();
    runFromSystemPage([](PortSettings &dialog) {
        // Never configured (-1) shows the serial port, with the address rows disabled and empty.
        QVERIFY(child<KtCheckBox>(&dialog, "checkBox_lis_com")->isChecked());
        QVERIFY(!child<KtCheckBox>(&dialog, "checkBox_lis_net")->isChecked());
        QVERIFY(!child<KtLineEdit>(&dialog, "lineEdit_lisAddr")->isEnabled());
        QVERIFY(child<KtLineEdit>(&dialog, "lineEdit_lisAddr")->text().isEmpty());
        QVERIFY(child<KtCheckBox>(&dialog, "checkBox_reader_com")->isChecked());
        child<KtPushButton>(&dialog, "pushButton_ok")->click();
    });
    // Compares the full list of keys, so any extra key would fail. The ticked serial box is a
    // display default and is not stored as a choice.
    QCOMPARE(QSettings().allKeys(), QStringList{key(settingskeys::kInitLisUpload)});
    QCOMPARE(readSettingInt(key(settingskeys::kInitLisUpload), -1), 0);
    // Still not configured after OK, so the next opening starts from the same state.
    QCOMPARE(g_DataEngine.data_lisPort.load(), kLisPortNotConfigured);
    QVERIFY(m_host->isComOpen());
    QCOMPARE(lineSpeed(*m_hostPeer), ComObject::kHostBaud);
    // The LIS link must not have opened its port just because the dialog shows it as serial.
    QCOMPARE(lineSpeed(*m_lisPeer), kUnopenedSpeed);
}

void PortSettingsTest::lisSerialTakesPortFromHost()
{
    // With the LIS on the network, start-up gives the serial port to the host, which is what the
    // click then takes away.
    g_DataEngine.data_lisPort = kLisPortNetwork;
    openStartupPorts();
    QVERIFY(m_host->isComOpen());
    runFromSystemPage([](PortSettings &dialog) {
        // One click moves both links: the LIS goes to serial and the host's own serial box is
        // cleared by it.
        child<KtCheckBox>(&dialog, "checkBox_lis_com")->click();
        QVERIFY(!child<KtLineEdit>(&dialog, "lineEdit_lisAddr")->isEnabled());
        QVERIFY(!child<KtCheckBox>(&dialog, "checkBox_reader_com")->isChecked());
        child<KtPushButton>(&dialog, "pushButton_ok")->click();
    });
    // The fallback of -9 keeps a missing key apart from -1, the mode that stands for not
    // configured.
    QCOMPARE(readSettingInt(key(settingskeys::kInitLisPort), -9), kLisPortSerial);
    QCOMPARE(readSettingInt(key(settingskeys::kPortsetReaderPort), -9), ComObject::kPortNetwork);
    QVERIFY(!m_host->isComOpen());
    QCOMPARE(m_host->transport(), ComObject::Transport::Network);
    // Back at the terminal's first rate, which shows that the host really closed the port and did
    // not just change its mode.
    QCOMPARE(lineSpeed(*m_hostPeer), kUnopenedSpeed);
    QCOMPARE(lineSpeed(*m_lisPeer), kLisBaud);
    // The LIS link now sends on its port.
    QCOMPARE(m_lis->worker.write("R|\r\n", 4), 4);
    // Reads from the other end of the terminal, so the four bytes are known to have passed through
    // the port.
    QCOMPARE(m_lisPeer->take(4), QByteArray("R|\r\n"));
}

void PortSettingsTest::hostSerialSetsLisToNetwork_data()
{
    // The LIS mode before the dialog opens; the host is on the network in each row.
    QTest::addColumn<int>("lisBefore");
    QTest::addColumn<bool>("lisPortWritten");
    QTest::newRow("LIS never configured") << int(kLisPortNotConfigured) << true;
    QTest::newRow("LIS on serial") << int(kLisPortSerial) << true;
    // The LIS is already where the click would put it, so its key is not written.
    QTest::newRow("LIS on network") << int(kLisPortNetwork) << false;
}

void PortSettingsTest::hostSerialSetsLisToNetwork()
{
    QFETCH(int, lisBefore);
    QFETCH(bool, lisPortWritten);
    g_DataEngine.data_lisPort = lisBefore;
    g_DataEngine.data_readerPort = ComObject::kPortNetwork;
    // Opens a port only in the row with the LIS on serial, the one case where a link has to give
    // up its port before the host takes over.
    openStartupPorts();
    runFromSystemPage([](PortSettings &dialog) {
        child<KtCheckBox>(&dialog, "checkBox_reader_com")->click();
        // Ticking the host's serial box moves the LIS to the network at once, which also enables
        // its address fields.
        QVERIFY(child<KtCheckBox>(&dialog, "checkBox_lis_net")->isChecked());
        QVERIFY(child<KtLineEdit>(&dialog, "lineEdit_lisAddr")->isEnabled());
        child<KtPushButton>(&dialog, "pushButton_ok")->click();
    });
    // The key is written when the mode changes and not at every OK, hence the expectation that
    // differs by row.
    QCOMPARE(QSettings().contains(key(settingskeys::kInitLisPort)), lisPortWritten);
    QCOMPARE(g_DataEngine.data_lisPort.load(), kLisPortNetwork);
    QCOMPARE(readSettingInt(key(settingskeys::kPortsetReaderPort), -9), ComObject::kPortSerial);
    // The LIS terminal is at its first rate in all three rows, whether the link closed it or had
    // not opened it.
    QCOMPARE(lineSpeed(*m_lisPeer), kUnopenedSpeed);
    QVERIFY(m_host->isComOpen());
    QCOMPARE(m_host->transport(), ComObject::Transport::Serial);
    QCOMPARE(lineSpeed(*m_hostPeer), ComObject::kHostBaud);
}

void PortSettingsTest::escapeKeepsModesButNoAddresses()
{
    g_DataEngine.data_lisPort = kLisPortSerial;
    openStartupPorts();
    QCOMPARE(lineSpeed(*m_lisPeer), kLisBaud);
    runFromSystemPage([](PortSettings &dialog) {
        child<KtCheckBox>(&dialog, "checkBox_lis_net")->click();
        child<KtLineEdit>(&dialog, "lineEdit_lisAddr")->setText(QStringLiteral("10.0.0.9"));
        child<KtCheckBox>(&dialog, "checkBox_uploadLIS")->click();
        // Escape ends the dialog after a mode, an address and the upload flag were changed; each
        // of the three has a different fate below.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // The mode survives Escape, and the LIS link has already let go of its port.
    QCOMPARE(readSettingInt(key(settingskeys::kInitLisPort), -9), kLisPortNetwork);
    QCOMPARE(lineSpeed(*m_lisPeer), kUnopenedSpeed);
    QVERIFY(!QSettings().contains(key(settingskeys::kLisIp)));
    QVERIFY(!QSettings().contains(key(settingskeys::kInitLisUpload)));
    // The click turned the flag from 0 to 1 in memory, where it stays, while the key checked above
    // was not written.
    QCOMPARE(g_DataEngine.data_lisUpload.load(), uint8_t(1));
    QCOMPARE(m_lis->worker.serverAddr().first, QString());
}

void PortSettingsTest::emptyLisAddressKeepsStoredAddress()
{
    writeSettingString(key(settingskeys::kLisIp), QStringLiteral("10.0.0.5"));
    writeSettingInt(key(settingskeys::kLisPort), 7000);
    g_DataEngine.data_lisPort = kLisPortNetwork;
    runFromSystemPage([](PortSettings &dialog) {
        // An empty address voids the whole pair, so the new port 7100 is dropped with it and 7000
        // stays.
        child<KtLineEdit>(&dialog, "lineEdit_lisAddr")->clear();
        child<KtLineEdit>(&dialog, "lineEdit_lisPort")->setText(QStringLiteral("7100"));
        child<KtPushButton>(&dialog, "pushButton_ok")->click();
    });
    QCOMPARE(readSettingString(key(settingskeys::kLisIp)), QStringLiteral("10.0.0.5"));
    QCOMPARE(readSettingInt(key(settingskeys::kLisPort), 0), 7000);
    // The mode was not touched, so OK has no reason to write its key.
    QVERIFY(!QSettings().contains(key(settingskeys::kInitLisPort)));
}

void PortSettingsTest::newLisAddressDropsConnection()
{
    QTcpServer lisServer;
    // A second listening server guarantees a port number that differs from the first, so the
    // address really changes while the host part stays 127.0.0.1.
    QTcpServer newServer;
    QVERIFY(lisServer.listen(QHostAddress::LocalHost) && newServer.listen(QHostAddress::LocalHost));
    g_DataEngine.data_lisPort = kLisPortNetwork;
    QVERIFY(m_lis->worker.netConnect(QStringLiteral("127.0.0.1"), lisServer.serverPort()));
    QVERIFY(lisServer.waitForNewConnection(20000));
    // The socket belongs to the server; the QPointer turns null if the socket is deleted, so a
    // stale pointer is not used.
    QPointer<QTcpSocket> peer = lisServer.nextPendingConnection();
    QVERIFY(peer);

    // Kept as int because the link's address pair and the stored setting hold the port as int.
    const int newPort = newServer.serverPort();
    runFromSystemPage([newPort](PortSettings &dialog) {
        child<KtLineEdit>(&dialog, "lineEdit_lisAddr")->setText(QStringLiteral("127.0.0.1"));
        child<KtLineEdit>(&dialog, "lineEdit_lisPort")->setText(QString::number(newPort));
        child<KtPushButton>(&dialog, "pushButton_ok")->click();
    });
    // The call returned once the link had dropped its connection.
    QVERIFY(!m_lis->worker.isConnected());
    // The server's side learns of the disconnect through the event loop, so this has to wait,
    // unlike the check of the link itself.
    QTRY_VERIFY_WITH_TIMEOUT(peer->state() == QAbstractSocket::UnconnectedState, 20000);
    // The link holds the new address although it is not connected to it by this call.
    QCOMPARE(m_lis->worker.serverAddr(), std::make_pair(QStringLiteral("127.0.0.1"), newPort));
    QCOMPARE(readSettingString(key(settingskeys::kLisIp)), QStringLiteral("127.0.0.1"));
    QCOMPARE(readSettingInt(key(settingskeys::kLisPort), 0), newPort);
}

READER_TEST_MAIN(PortSettingsTest)
#include "tst_portsettings.moc"
