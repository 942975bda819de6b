/*
 * Lets the user enter the address and port of the LIS computer and opens or closes the connection
 * through the shared LIS thread object. The constructor fills the fields from the settings, and a
 * click on the connect button either disconnects or tries the entered values. The connection
 * belongs to the thread object and not to the dialog, so its state is asked for anew instead of
 * being remembered here.
 */
#include "engineering/netconnectwidget.h"

#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "network/ethernet.h"
#include "peripherals/listhread.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QLabel>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

constexpr int kFormWidth = 436;
constexpr int kFormHeight = 305;
constexpr int kFontPt = 12;

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// A LIS thread that does not exist counts as not connected, which lets callers skip the null
// check.
bool lisConnected()
{
    return g_pLisThread && g_pLisThread->isConnected();
}

} // namespace

// The form comes first because the lines after it use its fields and buttons. The validator is a
// child of the address field and is deleted with it.
NetConnectWidget::NetConnectWidget(QWidget *parent) : QDialog(parent)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    buildForm();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("#NetConnectWidget{border: 1px solid rgb(0,0,0)}"));
    centreOnDesktop(this);
    m_addr->setValidator(new QRegularExpressionValidator(QRegularExpression(ethernet::dottedQuadPattern()), m_addr));
    m_addr->useFullKeyboard = 0;
    m_port->useFullKeyboard = 0;
    setBlueButtonStyle(m_connect);
    setBlueButtonStyle(findChild<KtPushButton *>(QStringLiteral("pushButton_back")));

    // The loaded values are kept beside the fields so that a connect can tell whether the user
    // entered something different. Without a saved port the field shows 0.
    m_lisIp = readSettingString(key(settingskeys::kLisIp));
    m_lisPort = readSettingInt(key(settingskeys::kLisPort), 0);
    m_addr->setText(m_lisIp);
    m_port->setText(QString::number(m_lisPort));
    // A connection may already be up when the dialog opens, so the caption follows the live state.
    m_connect->setText(lisConnected() ? tr("断开") : tr("连接"));
}

// A fresh dialog for each run reads the settings and the connection state again.
int NetConnectWidget::runModal()
{
    NetConnectWidget dialog;
    return dialog.exec();
}

void NetConnectWidget::buildForm()
{
    setObjectName(QStringLiteral("NetConnectWidget"));
    setWindowTitle(QStringLiteral("Form"));
    setFixedSize(kFormWidth, kFormHeight);
    const QFont font(this->font().family(), kFontPt);
    // Creates a label and its edit field on one line and returns the field, which the caller keeps
    // for reading the input.
    auto row = [this, &font](const char *labelName, const QString &text, const char *editName, int y) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QLatin1String(labelName));
        label->setFont(font);
        label->setGeometry(30, y, 150, 36);
        auto *edit = new KtLineEdit(this);
        edit->setObjectName(QLatin1String(editName));
        edit->setFont(font);
        edit->setGeometry(185, y, 220, 36);
        return edit;
    };
    m_addr = row("label_10", tr("电脑IP地址"), "lineEdit_serverAddr", 50);
    m_port = row("label_11", tr("电脑端口"), "lineEdit_serverPort", 110);
    auto button = [this, &font](const char *name, const QString &text, int x) {
        auto *b = new KtPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setFont(font);
        b->setGeometry(x, 215, 130, 44);
        return b;
    };
    m_connect = button("pushButton_connect", tr("连接"), 60);
    button("pushButton_back", tr("返回"), 246);
    // Has to follow the creation of both buttons, as it finds them by object name.
    QMetaObject::connectSlotsByName(this);
}

void NetConnectWidget::on_pushButton_connect_clicked()
{
    const QString addr = m_addr->text();
    // Text that is not a number, an empty field included, becomes port 0.
    const int port = m_port->text().toInt();
    // One button serves both directions, and the live state decides which; when disconnecting, the
    // entered values are not used.
    if (lisConnected()) {
        g_pLisThread->netDisconnect();
        m_connect->setText(tr("连接"));
        return;
    }
    // Success needs the thread object, a true result from netConnect and a connected state
    // afterwards. If one of them is lacking, control falls through to the failure message, the
    // caption stays and the settings are not written.
    if (g_pLisThread && g_pLisThread->netConnect(addr, port) && g_pLisThread->isConnected()) {
        if (addr != m_lisIp || port != m_lisPort) {
            writeSettingString(key(settingskeys::kLisIp), addr);
            writeSettingInt(key(settingskeys::kLisPort), port);
        }
        m_connect->setText(tr("断开"));
        return;
    }
    showMessageBox(tr("连接失败！"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
}

void NetConnectWidget::on_pushButton_back_clicked()
{
    reject();
}
