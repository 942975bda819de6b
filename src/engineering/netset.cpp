/*
 * Fills a form from the wired interface and the stored settings, and turns what is typed there
 * into system commands and stored values. Apply runs setvalue and then starts a one-shot timer
 * whose time-out calls getvalue, so the form ends up showing what the interface reports, not what
 * was typed. The DHCP box decides which of setvalue's two paths runs and whether the three address
 * fields can be edited. The server half is separate: getvalue remembers the stored address and
 * port, and saving compares with that pair.
 */
#include "engineering/netset.h"

#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "network/ethernet.h"
#include "network/routegateway.h"
#include "network/servercommunication.h"
#include "network/wifithread.h"
#include "platform/commandrunner.h"
#include "widgets/ktcheckbox.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QDebug>
#include <QHostAddress>
#include <QLabel>
#include <QNetworkInterface>

namespace {

constexpr int kFormWidth = 742;
constexpr int kFormHeight = 321;
constexpr int kWindowWidth = 380;
constexpr int kWindowHeight = 320;
constexpr int kFieldFontPt = 11;
constexpr int kWarningFontPt = 10;

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

} // namespace

netset::netset(QWidget *parent) : QDialog(parent)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    buildForm();
    for (KtLineEdit *edit : {m_addr, m_mask, m_gateway, m_serverAddrEdit, m_serverPortEdit})
        edit->useFullKeyboard = 0;
    for (const char *name : {"pushButton_serverSave", "savepushButton", "closepushButton"})
        setBlueButtonStyle(findChild<KtPushButton *>(QLatin1String(name)));
    setFixedSize(kWindowWidth, kWindowHeight);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // A widget holds one style sheet, so this replaces the one set in buildForm, and the white
    // background rule there no longer applies.
    setStyleSheet(QStringLiteral("#netset{border: 1px solid rgb(0,0,0)}"));
    centreOnDesktop(this);
    // Starting a running single-shot timer begins its wait anew, so two quick presses of Apply
    // refill the form once, a second after the last.
    m_reloadTimer.setSingleShot(true);
    m_reloadTimer.setInterval(kReloadDelayMs);
    connect(&m_reloadTimer, &QTimer::timeout, this, &netset::getvalue);
}

int netset::runModal()
{
    netset dialog;
    dialog.getvalue();
    return dialog.exec();
}

void netset::buildForm()
{
    setObjectName(QStringLiteral("netset"));
    setWindowTitle(QStringLiteral("Form"));
    resize(kFormWidth, kFormHeight);
    setStyleSheet(QStringLiteral("#netset{background-color: rgb(255, 255, 255);}"));
    const QFont fieldFont(font().family(), kFieldFontPt);

    auto *warning = new QLabel(tr("非专业人士请勿修改网络配置"), this);
    warning->setObjectName(QStringLiteral("label_6"));
    warning->setFont(QFont(font().family(), kWarningFontPt));
    warning->setWordWrap(true);
    warning->setGeometry(20, 8, 340, 44);

    m_dhcp = new KtCheckBox(this);
    m_dhcp->setObjectName(QStringLiteral("checkBox_dhcp"));
    m_dhcp->setText(tr("自动获取IP地址"));
    m_dhcp->setFont(fieldFont);
    m_dhcp->setGeometry(20, 56, 340, 32);

    // Makes a label with its field beside it and returns the field. With x = 20 the field spans
    // 190 to 360, inside the window's 380; with x = 420 both lie outside it.
    auto row = [this, &fieldFont](const char *labelName, const QString &text, const char *editName, int x, int y) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QLatin1String(labelName));
        label->setFont(fieldFont);
        label->setGeometry(x, y, 165, 30);
        auto *edit = new KtLineEdit(this);
        edit->setObjectName(QLatin1String(editName));
        edit->setFont(fieldFont);
        edit->setGeometry(x + 170, y, 170, 30);
        return edit;
    };
    m_addr = row("label", tr("仪器IP地址"), "lineEdit_addr", 20, 100);
    m_mask = row("label_2", tr("子网掩码"), "lineEdit_mask", 20, 145);
    m_gateway = row("label_4", tr("默认网关"), "lineEdit_broadcast", 20, 190);
    m_serverAddrEdit = row("label_10", tr("服务器地址"), "lineEdit_serverAddr", 420, 100);
    m_serverPortEdit = row("label_11", tr("服务器端口"), "lineEdit_serverPort", 420, 145);

    auto button = [this, &fieldFont](const char *name, const QString &text, int x, int y) {
        auto *b = new KtPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setFont(fieldFont);
        b->setGeometry(x, y, 110, 44);
        return b;
    };
    button("savepushButton", tr("应用"), 50, 250);
    button("closepushButton", tr("返回"), 220, 250);
    button("pushButton_serverSave", tr("保存"), 575, 250);

    // Connects slots such as on_savepushButton_clicked to the child of that name, so it must come
    // after the children are created and named.
    QMetaObject::connectSlotsByName(this);
}

void netset::enableStaticFields(bool enabled)
{
    for (KtLineEdit *edit : {m_addr, m_mask, m_gateway})
        edit->setEnabled(enabled);
}

void netset::getvalue()
{
    const bool dhcp = readSettingInt(key(settingskeys::kInitLocalIpDhcp), 0) != 0;
    m_dhcp->setChecked(dhcp);
    enableStaticFields(!dhcp);

    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        qDebug() << "MAC Address" << interface.hardwareAddress() << interface.name();
        if (interface.name() != QLatin1String(ethernet::kInterface))
            continue;
        // An interface without an address is skipped and the address, mask and gateway fields keep
        // their earlier text, which is empty after a DHCP Apply.
        const QList<QNetworkAddressEntry> entries = interface.addressEntries();
        if (entries.isEmpty())
            continue;
        m_addr->setText(entries.first().ip().toString());
        m_mask->setText(entries.first().netmask().toString());
        // getGateway writes its text into this zeroed buffer; on -1 the gateway field stays as it
        // was.
        char gateway[kGatewayTextSize] = {};
        if (getGateway(gateway) != -1)
            m_gateway->setText(QString::fromLatin1(gateway));
    }

    // Kept as the baseline for on_pushButton_serverSave_clicked, so an unchanged pair is neither
    // stored nor announced.
    m_serverAddr = readSettingString(key(settingskeys::kServerIp));
    m_serverPort = readSettingInt(key(settingskeys::kServerPort), 0);
    m_serverAddrEdit->setText(m_serverAddr);
    m_serverPortEdit->setText(QString::number(m_serverPort));
}

void netset::setvalue()
{
    if (m_dhcp->isChecked()) {
        for (KtLineEdit *edit : {m_addr, m_mask, m_gateway})
            edit->clear();
        // The wait for the DHCP client, up to 20000 ms, happens inside this call. The reload timer
        // starts only after setvalue returns, so its second is not used up by the wait.
        const ethernet::Command dhcp = ethernet::dhcpCommand();
        platform::CommandRunner::run(dhcp.program, dhcp.arguments, kDhcpTimeoutMs);
        writeSettingInt(key(settingskeys::kInitLocalIpDhcp), 1);
        return;
    }
    writeSettingInt(key(settingskeys::kInitLocalIpDhcp), 0);
    const QString address = m_addr->text();
    const QString mask = m_mask->text();
    const QString gateway = m_gateway->text();
    // One bad value of the three is enough: no command starts and none of the three is stored. The
    // reload still follows and puts the interface's own values, if it has any, over the typed
    // ones.
    if (!ethernet::isValidIp(address) || !ethernet::isValidIp(mask) || !ethernet::isValidIp(gateway)) {
        qDebug("ip format error");
        return;
    }
    // As typed: "001" groups reach the programs unchanged.
    ethernet::startDetached(ethernet::staticAddressCommand(address, mask));
    ethernet::startDetached(ethernet::defaultRouteCommand(gateway));
    writeSettingString(key(settingskeys::kInitLocalIpAddress), address);
    writeSettingString(key(settingskeys::kInitLocalIpMask), mask);
    writeSettingString(key(settingskeys::kInitLocalIpGateway), gateway);
}

void netset::on_savepushButton_clicked()
{
    setvalue();
    m_reloadTimer.start();
}

void netset::on_closepushButton_clicked()
{
    close();
}

void netset::on_pushButton_serverSave_clicked()
{
    const QString address = m_serverAddrEdit->text();
    const int port = m_serverPortEdit->text().toInt();
    qDebug("ip = %x\n", QHostAddress(address).toIPv4Address());
    if (address == m_serverAddr && port == m_serverPort)
        return;
    m_serverAddr = address;
    m_serverPort = port;
    writeSettingString(key(settingskeys::kServerIp), address);
    writeSettingInt(key(settingskeys::kServerPort), port);
    // The settings are written and synced before the message is posted, because the message
    // carries zeros and not the new address.
    platform::syncDisks();
    if (g_pServerCommunication)
        g_pServerCommunication->postThreadMessage(CMD_IP_RESET, 0, 0);
}

void netset::on_checkBox_dhcp_clicked()
{
    enableStaticFields(!m_dhcp->isChecked());
}
