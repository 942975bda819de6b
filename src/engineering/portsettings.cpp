/*
 * Edits two link modes held in g_DataEngine and two peer addresses held in the settings. A click
 * on a port box changes the mode in memory at once, and the serial handlers call the other link's
 * network handler so that the two do not share the serial port. OK passes the address to a link in
 * network mode, in that link's own thread, and stores what changed. runModal compares the modes
 * from before and after the dialog and calls the installed hook last, so the hook runs when OK's
 * addresses are already set and stored.
 */
#include "engineering/portsettings.h"

#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "hostlink/comobject.h"
#include "peripherals/listhread.h"
#include "platform/threadhandover.h"
#include "widgets/ktcheckbox.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"
#include "widgets/widgetresources.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QThread>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int kFormWidth = 610;
constexpr int kFormHeight = 489;
constexpr int kLisGroupHeight = 185;
constexpr int kReaderGroupHeight = 150;
// Enough for the port row, which ends at 30 + 30 = 60; the address row starts at 75 and is cut
// off.
constexpr int kReaderGroupShownHeight = 70;
constexpr int kFontPt = 12;
constexpr int kTitleX = 20;
constexpr int kTitleWidth = 175;
constexpr int kFirstChoiceX = 205;
constexpr int kSecondChoiceX = 345;
constexpr int kRowHeight = 30;
constexpr int kPortRowY = 30;
constexpr int kAddressRowY = 75;
constexpr int kPortNumberRowY = 110;
constexpr int kUploadRowY = 145;

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// A peer address as the platform's parser reads it: IPv4 or IPv6 text; host names and empty text are not.
bool isPeerAddress(const QString &text)
{
    QHostAddress address;
    return address.setAddress(text);
}

// Runs `call` on the link in the thread the link lives in and waits for it, so the link's port and socket are
// only ever used from the link's threads. A link whose thread is not running has no other user, so the call
// runs here then. Nothing happens without a link.
template <typename Link, typename Call> void callInLinkThread(Link *link, Call call)
{
    if (!link)
        return;
    QThread *thread = link->thread();
    // The current thread is tested first because a blocking hand-over to itself would wait for
    // ever. In the hand-over case the caller is held until the call ends, so a slow link lengthens
    // the click on OK.
    if (thread == QThread::currentThread() || !thread || !thread->isRunning()) {
        call(link);
        return;
    }
    platform::runInThreadOf(link, [link, call] { call(link); });
}

std::function<void()> &modesChangedHook()
{
    // Made on first use, so it exists whichever of setModesChangedHook and runModal comes first.
    // It is empty until set, and runModal tests for that because calling an empty std::function
    // throws.
    static std::function<void()> hook;
    return hook;
}

} // namespace

PortSettings::PortSettings(QWidget *parent) : QDialog(parent)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    ensureWidgetResources();
    buildForm();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("#PortSettings{border: 1px solid rgb(0,0,0)}"));
    setBlueButtonStyle(findChild<KtPushButton *>(QStringLiteral("pushButton_ok")));
    for (KtCheckBox *box : {m_lisCom, m_lisNet, m_upload, m_readerCom, m_readerNet, m_icCardCom})
        setCheckBoxQss(box);
    for (KtLineEdit *edit : {m_lisAddr, m_lisPortEdit, m_readerAddr, m_readerPortEdit})
        edit->useFullKeyboard = 0;

    // The ID-card reader has no port of its own here, and the host link is offered on the serial port only:
    // its address rows drop out of view but keep following the mode.
    m_icCardGroup->hide();
    // A hidden widget takes no room in the layout, so the window gives back the group's 70; with
    // the 80 taken below, the height goes from 489 to 339.
    resize(width(), height() - kIcCardGroupHeight);
    // setFixedHeight had set both minimum and maximum to 150. Lowering the minimum lets the layout
    // squeeze the group to 70, and the difference is the 80 taken from the window.
    m_readerGroup->setMinimumHeight(kReaderGroupShownHeight);
    m_readerNet->hide();
    m_readerCom->move(m_readerNet->x(), m_readerCom->y());
    resize(width(), height() - kReaderRowsHeight);

    // These stored values stay as the baseline for OK, which writes an address and port only when
    // one of them differs. A port that was never stored shows as 0.
    m_lisIp = readSettingString(key(settingskeys::kLisIp));
    m_lisPort = readSettingInt(key(settingskeys::kLisPort), 0);
    m_lisAddr->setText(m_lisIp);
    m_lisPortEdit->setText(QString::number(m_lisPort));
    m_readerIp = readSettingString(key(settingskeys::kPortsetReaderServerIp));
    m_readerPort = readSettingInt(key(settingskeys::kPortsetReaderServerPort), 0);
    m_readerAddr->setText(m_readerIp);
    m_readerPortEdit->setText(QString::number(m_readerPort));

    findChild<QWidget *>(QStringLiteral("label_lisProtocol"))->hide();
    findChild<QWidget *>(QStringLiteral("comboBox_lisProtocol"))->hide();
    centreOnDesktop(this);
    showModes();
    m_upload->setChecked(g_DataEngine.data_lisUpload != 0);
}

PortSettings::~PortSettings() = default;

void PortSettings::setModesChangedHook(std::function<void()> hook)
{
    modesChangedHook() = std::move(hook);
}

void PortSettings::runModal()
{
    // Taken before the dialog exists, because clicks overwrite the modes directly. A run that ends
    // in the modes it began with compares equal, so nothing is stored and the hook is not called.
    const int32_t lisBefore = g_DataEngine.data_lisPort;
    const int32_t readerBefore = g_DataEngine.data_readerPort;
    PortSettings dialog;
    dialog.exec();

    const int32_t lis = g_DataEngine.data_lisPort;
    const int32_t reader = g_DataEngine.data_readerPort;
    if (lis != lisBefore)
        writeSettingInt(key(settingskeys::kInitLisPort), lis);
    if (reader != readerBefore)
        writeSettingInt(key(settingskeys::kPortsetReaderPort), reader);
    // The hook runs after the changed modes are stored, and once even when both changed, as a
    // single click on a serial box can do.
    if ((lis != lisBefore || reader != readerBefore) && modesChangedHook())
        modesChangedHook()();
}

void PortSettings::buildForm()
{
    setObjectName(QStringLiteral("PortSettings"));
    setWindowTitle(QStringLiteral("Form"));
    resize(kFormWidth, kFormHeight);
    const QFont font(this->font().family(), kFontPt);

    auto group = [this, &font](const char *name, const QString &title, int height) {
        auto *box = new QGroupBox(title, this);
        box->setObjectName(QLatin1String(name));
        setGroupBoxTitleLook(box);
        box->setFont(font);
        box->setFixedHeight(height);
        return box;
    };
    auto label = [&font](QWidget *parent, const char *name, const QString &text, int y) {
        auto *l = new QLabel(text, parent);
        l->setObjectName(QLatin1String(name));
        l->setFont(font);
        l->setGeometry(kTitleX, y, kTitleWidth, kRowHeight);
        return l;
    };
    auto checkBox = [&font](QWidget *parent, const char *name, const QString &text, int x, int y, int width = 150) {
        auto *box = new KtCheckBox(parent);
        box->setObjectName(QLatin1String(name));
        box->setText(text);
        box->setFont(font);
        box->setGeometry(x, y, width, kRowHeight);
        return box;
    };
    auto edit = [&font](QWidget *parent, const char *name, int y) {
        auto *e = new KtLineEdit(parent);
        e->setObjectName(QLatin1String(name));
        e->setFont(font);
        e->setGeometry(kFirstChoiceX, y, 230, kRowHeight);
        return e;
    };

    QGroupBox *lisGroup = group("groupBox_lis", tr("LIS系统设置"), kLisGroupHeight);
    label(lisGroup, "label_2", tr("LIS系统连接端口"), kPortRowY);
    m_lisCom = checkBox(lisGroup, "checkBox_lis_com", tr("串口"), kFirstChoiceX, kPortRowY);
    m_lisNet = checkBox(lisGroup, "checkBox_lis_net", tr("网口"), kSecondChoiceX, kPortRowY);
    label(lisGroup, "label_10", tr("远程IP"), kAddressRowY);
    m_lisAddr = edit(lisGroup, "lineEdit_lisAddr", kAddressRowY);
    label(lisGroup, "label_11", tr("远程端口"), kPortNumberRowY);
    m_lisPortEdit = edit(lisGroup, "lineEdit_lisPort", kPortNumberRowY);
    QLabel *protocolLabel = label(lisGroup, "label_lisProtocol", tr("LIS协议"), kUploadRowY);
    // The helper puts labels in the title column; this one moves to x = 445, clear of the address
    // fields, which end at 205 + 230 = 435.
    protocolLabel->move(kSecondChoiceX + 100, kAddressRowY);
    auto *protocol = new QComboBox(lisGroup);
    protocol->setObjectName(QStringLiteral("comboBox_lisProtocol"));
    protocol->addItems({tr("协议1(单通道)"), tr("协议2")});
    protocol->setGeometry(kSecondChoiceX + 100, kPortNumberRowY, 140, kRowHeight);
    m_upload = checkBox(lisGroup, "checkBox_uploadLIS", tr("测试完成自动上传LIS"), kTitleX, kUploadRowY, 540);

    m_readerGroup = group("groupBox_reader", tr("电脑端软件"), kReaderGroupHeight);
    label(m_readerGroup, "label", tr("连接端口"), kPortRowY);
    m_readerCom = checkBox(m_readerGroup, "checkBox_reader_com", tr("串口"), kFirstChoiceX, kPortRowY);
    m_readerNet = checkBox(m_readerGroup, "checkBox_reader_net", tr("网口"), kSecondChoiceX, kPortRowY);
    label(m_readerGroup, "label_12", tr("远程IP"), kAddressRowY);
    m_readerAddr = edit(m_readerGroup, "lineEdit_readerAddr", kAddressRowY);
    label(m_readerGroup, "label_13", tr("远程端口"), kPortNumberRowY);
    m_readerPortEdit = edit(m_readerGroup, "lineEdit_readerPort", kPortNumberRowY);

    m_icCardGroup = group("groupBox_iccard", tr("身份证"), kIcCardGroupHeight);
    label(m_icCardGroup, "label_3", tr("连接端口"), kPortRowY);
    m_icCardCom = checkBox(m_icCardGroup, "checkBox_iccard_com", tr("串口"), kFirstChoiceX, kPortRowY);

    auto *ok = new KtPushButton(this);
    ok->setObjectName(QStringLiteral("pushButton_ok"));
    ok->setText(tr("确定"));
    ok->setFont(font);
    ok->setFixedSize(100, 40);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lisGroup);
    layout->addWidget(m_readerGroup);
    layout->addWidget(m_icCardGroup);
    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    layout->addLayout(buttons);

    // Slots are matched by object name and signal, for example on_checkBox_lis_com_clicked with
    // checkBox_lis_com, so the children must exist by now, and renaming one side alone drops the
    // connection.
    QMetaObject::connectSlotsByName(this);
}

// Any stored mode but 0 shows the serial port ticked, the never-configured LIS (-1) too.
void PortSettings::showModes()
{
    // Only widgets are set here, not the modes; keeping the serial port to one user is the work of
    // the click handlers. Address fields can be edited only in network mode.
    const bool lisSerial = g_DataEngine.data_lisPort != kLisPortNetwork;
    m_lisCom->setChecked(lisSerial);
    m_lisNet->setChecked(!lisSerial);
    m_lisAddr->setEnabled(!lisSerial);
    m_lisPortEdit->setEnabled(!lisSerial);
    const bool readerSerial = g_DataEngine.data_readerPort != ComObject::kPortNetwork;
    m_readerCom->setChecked(readerSerial);
    m_readerNet->setChecked(!readerSerial);
    m_readerAddr->setEnabled(!readerSerial);
    m_readerPortEdit->setEnabled(!readerSerial);
}

void PortSettings::on_checkBox_uploadLIS_clicked()
{
    // The flag is turned over without reading the box, and the box then follows the flag: any
    // non-zero value becomes 0, and 0 becomes 1. Only OK stores it.
    g_DataEngine.data_lisUpload = g_DataEngine.data_lisUpload ? 0 : 1;
    m_upload->setChecked(g_DataEngine.data_lisUpload == 1);
}

void PortSettings::on_pushButton_ok_clicked()
{
    const QString lisAddr = m_lisAddr->text();
    const int lisPort = m_lisPortEdit->text().toInt();
    // An address that does not parse skips both the link and the settings for this peer; the other
    // peer and the upload switch are still handled and the dialog still closes.
    if (isPeerAddress(lisAddr)) {
        // In network mode the link is told even when the address is unchanged; in serial mode a
        // changed address is just stored. The mode tested is the one the clicks have already set.
        if (g_DataEngine.data_lisPort == kLisPortNetwork)
            callInLinkThread(g_pLisThread,
                             [lisAddr, lisPort](LisThread *lis) { lis->setServerAddr(lisAddr, lisPort); });
        if (lisAddr != m_lisIp || lisPort != m_lisPort) {
            writeSettingString(key(settingskeys::kLisIp), lisAddr);
            writeSettingInt(key(settingskeys::kLisPort), lisPort);
        }
    }
    const QString readerAddr = m_readerAddr->text();
    const int readerPort = m_readerPortEdit->text().toInt();
    if (isPeerAddress(readerAddr)) {
        if (g_DataEngine.data_readerPort == ComObject::kPortNetwork)
            callInLinkThread(g_pComObject, [readerAddr, readerPort](ComObject *host) {
                host->setServerAddr(readerAddr, readerPort);
            });
        if (readerAddr != m_readerIp || readerPort != m_readerPort) {
            writeSettingString(key(settingskeys::kPortsetReaderServerIp), readerAddr);
            writeSettingInt(key(settingskeys::kPortsetReaderServerPort), readerPort);
        }
    }
    writeSettingInt(key(settingskeys::kInitLisUpload), g_DataEngine.data_lisUpload ? 1 : 0);
    accept();
}

void PortSettings::on_checkBox_lis_net_clicked()
{
    // A click on the ticked box has already unticked it, so both boxes are set explicitly and the
    // pair behaves like radio buttons.
    m_lisNet->setChecked(true);
    m_lisCom->setChecked(false);
    g_DataEngine.data_lisPort = kLisPortNetwork;
    m_lisAddr->setEnabled(true);
    m_lisPortEdit->setEnabled(true);
}

void PortSettings::on_checkBox_lis_com_clicked()
{
    m_lisNet->setChecked(false);
    m_lisCom->setChecked(true);
    g_DataEngine.data_lisPort = kLisPortSerial;
    m_lisAddr->setEnabled(false);
    m_lisPortEdit->setEnabled(false);
    // Takes the host link off the serial port. The network handlers call no other handler, so the
    // two serial handlers cannot call each other in a loop.
    on_checkBox_reader_net_clicked();
}

void PortSettings::on_checkBox_reader_net_clicked()
{
    m_readerNet->setChecked(true);
    m_readerCom->setChecked(false);
    g_DataEngine.data_readerPort = ComObject::kPortNetwork;
    m_readerAddr->setEnabled(true);
    m_readerPortEdit->setEnabled(true);
}

void PortSettings::on_checkBox_reader_com_clicked()
{
    m_readerNet->setChecked(false);
    m_readerCom->setChecked(true);
    g_DataEngine.data_readerPort = ComObject::kPortSerial;
    m_readerAddr->setEnabled(false);
    m_readerPortEdit->setEnabled(false);
    on_checkBox_lis_net_clicked();
}

void PortSettings::on_checkBox_iccard_com_clicked()
{
    // With the card reader on the serial port both links go to network, which also opens their
    // address fields for editing.
    m_icCardCom->setChecked(true);
    g_DataEngine.data_icCardPort = 1;
    on_checkBox_lis_net_clicked();
    on_checkBox_reader_net_clicked();
}
