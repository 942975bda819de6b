/*
 * Builds the Wi-Fi form in code and turns clicks into jobs queued on the Wi-Fi worker, whose
 * signals later fill the list and the current-network line. A join runs from a row click through
 * clickSlot and the queued APListClick to onAPListClick, which fills g_espConnectConfig before it
 * posts a leave and a connect. m_joining is set from that moment until an outcome is reported or
 * Wi-Fi is switched off, and m_switchPending while a switch job awaits the worker's answer. The
 * state the user wants is g_DataEngine.data_wifi, which can run ahead of the module.
 */
#include "engineering/wifimanagerwidget.h"

#include "core/dataengine.h"
#include "core/espconnectconfig.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "core/textcodec.h"
#include "database/sqloperation.h"
#include "keyboards/frminput.h"
#include "network/wificmd.h"
#include "network/wifithread.h"
#include "platform/commandrunner.h"
#include "widgets/buzzerhook.h"
#include "widgets/bytelimit.h"
#include "widgets/jpushbutton.h"
#include "widgets/ktpushbutton.h"
#include "widgets/labelwidget.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"
#include "widgets/widgetresources.h"

#include <QComboBox>
#include <QDebug>
#include <QFrame>
#include <QLabel>

#include <cstring>
#include <mutex>

WifiManagerWidget *g_pWifiManagerWidget = nullptr;

namespace {

constexpr int kFormWidth = 740;
constexpr int kFormHeight = 420;
constexpr int kListRowHeight = 40;
// The #WifiManagerWidget rule that draws the border matches the object name set in buildForm, so
// the two have to change together.
constexpr char kDialogStyle[] =
    "QPushButton{color:rgb(255, 255, 255)}QPushButton:focus{outline: none;}QPushButton{background-color: rgb(70, 70, "
    "70)}QPushButton:pressed{background-color: rgb(90, 90, 90)}QPushButton:disabled{background-color: rgb(90, 90, "
    "90); color:rgb(150, 150, 150)}QPushButton{border-radius:3px}#WifiManagerWidget{border: 1px solid rgb(0,0,0)}";

void post(int msg)
{
    // The global is read once, so the test and the call use the same worker. Without a worker the
    // job is only logged and the caller is not told.
    if (WiFiThread *worker = g_pWiFiThread)
        worker->postThreadMessage(msg, 0, 0);
    else
        qWarning("wifi: no Wi-Fi worker for job %d", msg);
}

bool linkUp()
{
    return g_pWiFiThread && g_pWiFiThread->isWifiConnected();
}

bool scanning()
{
    return g_pWiFiThread && g_pWiFiThread->isScanning();
}

bool joinPending()
{
    return g_pWiFiThread && g_pWiFiThread->pendingMessages().contains(GPRSCMD_WIFI_CONNECT);
}

QString joinedSsid()
{
    // The text is copied out under the lock, so the caller can use it after the worker has changed
    // g_curAp.
    std::lock_guard<std::mutex> guard(g_wifiInfoMutex);
    return readUtf8Field(g_curAp.ssid);
}

// The join uses the configuration as it is when the worker runs the job: it is set before the job is posted.
void setJoinConfig(const ESPCONNECTCONFIG &config)
{
    // The structure is replaced as a whole under the lock, so a reader holding the same mutex
    // cannot pair one network's name with another's password.
    std::lock_guard<std::mutex> guard(g_espConnectConfigMutex);
    g_espConnectConfig = config;
}

QString ssidOf(const ESPCONNECTCONFIG &config)
{
    return readUtf8Field(config.ssid);
}

QFrame *horizontalLine(QWidget *parent, const char *name, int y)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: rgb(80, 80, 80);"));
    line->setGeometry(20, y, kFormWidth - 40, 3);
    return line;
}

} // namespace

WifiManagerWidget::WifiManagerWidget(QWidget *parent) : QDialog(parent)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    ensureWidgetResources();
    g_pWifiManagerWidget = this;
    // Has to come before showSwitchImage and the findChild calls below, which use the children it
    // creates without a null check.
    buildForm();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(QString::fromUtf8(kDialogStyle));
    centreOnDesktop(this);
    showSwitchImage();
    // The children are looked up by the object names given in buildForm; a name changed there has
    // to change here too.
    for (const char *name : {"pushButton_connect", "pushButton_disconnect", "pushButton_debug"})
        findChild<QWidget *>(QLatin1String(name))->hide();
    for (const char *name : {"comboBox_ssid", "label_info_2"})
        findChild<QWidget *>(QLatin1String(name))->hide();
    if (WiFiThread *worker = g_pWiFiThread) {
        connect(worker, &WiFiThread::wifiResponse, this, &WifiManagerWidget::onWifiResponse);
        connect(worker, &WiFiThread::WLANSwitchChanged, this, &WifiManagerWidget::onWLANSwitchChanged);
    }
    // Queued, so that the row's click signal and clickSlot have finished before onAPListClick
    // opens a modal box. The nested event loop of such a box can deliver a new network list, which
    // clears the rows.
    connect(this, &WifiManagerWidget::APListClick, this, &WifiManagerWidget::onAPListClick, Qt::QueuedConnection);
}

WifiManagerWidget::~WifiManagerWidget()
{
    // The pointer is cleared only if it still means this object, so a dialog built later keeps its
    // own entry.
    if (g_pWifiManagerWidget == this)
        g_pWifiManagerWidget = nullptr;
}

void WifiManagerWidget::buildForm()
{
    setObjectName(QStringLiteral("WifiManagerWidget"));
    setWindowTitle(QStringLiteral("Form"));
    setFixedSize(kFormWidth, kFormHeight);

    auto label = [this](const char *name, const QString &text, const QRect &place) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(place);
        QFont font = l->font();
        font.setPointSize(12);
        l->setFont(font);
        return l;
    };
    QLabel *title = label("label_3", tr("无线网络"), QRect(20, 10, kFormWidth - 40, 40));
    QFont titleFont = title->font();
    titleFont.setPointSize(14);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);

    label("label_2", tr("WLAN配置"), QRect(30, 62, 300, 33));
    m_wlanButton = new KtPushButton(this);
    m_wlanButton->setObjectName(QStringLiteral("pushButton_WLAN"));
    // Placed from the right edge: 740 - 30 - 64 puts the switch at x = 646 and leaves a margin of
    // 30.
    m_wlanButton->setGeometry(kFormWidth - 30 - 64, 62, 64, 33);
    horizontalLine(this, "line_8", 104);

    label("label_4", tr("当前WLAN"), QRect(30, 114, 200, 33));
    m_info = label("label_info", QString(), QRect(240, 114, kFormWidth - 270, 33));
    label("label_info_2", QString(), QRect(240, 114, 200, 33));
    horizontalLine(this, "line_7", 156);

    label("label", tr("可用WLAN列表"), QRect(30, 164, 300, 33));
    m_list = new LabelWidget(this);
    m_list->setObjectName(QStringLiteral("widget_wifiList"));
    m_list->rowHeight = kListRowHeight;
    // Room for four rows: 4 * 40 = 160 pixels from y = 202, so the list ends at 362, just above
    // the buttons at 368.
    m_list->setGeometry(30, 202, kFormWidth - 60, 4 * kListRowHeight);

    auto button = [this](const char *name, const QString &text, const QRect &place) {
        auto *b = new KtPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setGeometry(place);
        return b;
    };
    // Counted from the right edge: refresh starts at x = 530 and ends at 610, and back starts at
    // 630 after a gap of 20.
    button("pushButton_scan", tr("刷新"), QRect(kFormWidth - 30 - 80 - 20 - 80, 368, 80, 40));
    button("pushButton_back", tr("返回"), QRect(kFormWidth - 30 - 80, 368, 80, 40));
    button("pushButton_connect", tr("连接"), QRect(30, 368, 80, 40));
    button("pushButton_disconnect", tr("断开"), QRect(120, 368, 80, 40));
    button("pushButton_debug", QStringLiteral("Debug refresh"), QRect(210, 368, 120, 40));
    auto *combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("comboBox_ssid"));
    combo->setGeometry(340, 368, 160, 40);

    // Qt ties each child to the slot named on_<object name>_<signal>, so this has to follow the
    // creation and naming of the buttons. A renamed button or slot still compiles but loses its
    // connection.
    QMetaObject::connectSlotsByName(this);
}

void WifiManagerWidget::showSwitchImage()
{
    // The image follows the state the user chose, not the module's, so it changes at once while
    // the worker is still switching.
    m_wlanButton->setStyleSheet(QString::fromUtf8(g_DataEngine.data_wifi != 0 ? kSwitchOnStyle : kSwitchOffStyle));
}

void WifiManagerWidget::scan()
{
    // A request during a running scan is dropped and the present rows stay. Otherwise the list is
    // emptied at once and stays so until a kWifiApList report fills it.
    if (scanning())
        return;
    m_list->clearRows();
    post(GPRSCMD_WIFI_SCAN);
}

void WifiManagerWidget::on_pushButton_scan_clicked()
{
    // An ordinary refresh also disarms the debug display, so the next onWifiMsg text is not shown.
    m_debugRefresh = false;
    scan();
}

void WifiManagerWidget::on_pushButton_debug_clicked()
{
    // Arms onWifiMsg to show a message, even if scan returns early because a scan is already
    // running.
    m_debugRefresh = true;
    scan();
}

void WifiManagerWidget::on_pushButton_connect_clicked() {}

// What a report means for this dialog: a new list is shown; a join outcome ends the wait for the join, and
// the current-network line shows the network only while the module is on one. Every join starts by leaving
// the current network, so a leave reported while the join job is still queued is not its outcome.
void WifiManagerWidget::onWifiResponse(int cmd)
{
    switch (cmd) {
    case kWifiApList:
        onUpdateSSID();
        break;
    // Either report ends the wait; when both arrive, the second only writes the network name
    // again.
    case kWifiJoined:
    case kWifiGotIp:
        m_joining = false;
        showJoinedNetwork();
        break;
    case kWifiLeft:
    case kWifiDisconnected:
        // onAPListClick posts the leave ahead of the connect, so the leave can be reported while
        // the connect still waits in the queue. Clearing m_joining then would let a second pick
        // start another join.
        if (!joinPending())
            m_joining = false;
        m_info->clear();
        break;
    case kWifiJoinFailed:
        m_joining = false;
        m_info->clear();
        break;
    default:
        break;
    }
}

void WifiManagerWidget::showJoinedNetwork()
{
    m_info->setText(joinedSsid());
}

void WifiManagerWidget::onUpdateSSID()
{
    qDebug() << Q_FUNC_INFO;
    m_ssidList.clear();
    {
        std::lock_guard<std::mutex> guard(g_wifiInfoMutex);
        // The count is bounded by kMaxAccessPoints as well, so a larger g_apCount cannot lead the
        // loop past the table.
        for (int i = 0; i < int(g_apCount) && i < kMaxAccessPoints; ++i)
            m_ssidList << readUtf8Field(g_apList[i].ssid);
    }
    // Called after the lock is released, so building the row widgets does not hold up a worker
    // that needs the table.
    addLabelToWidget(m_ssidList);
}

void WifiManagerWidget::addLabelToWidget(const QStringList &names)
{
    m_list->clearRows();
    qDebug("addLabelToWidget1");
    // One row per entry in table order, without filtering: access points that share a name give
    // several rows with the same text.
    for (const QString &name : names) {
        auto *row = new JPushButton;
        row->setText(name);
        row->setStyleSheet(QString::fromUtf8(kRowStyle));
        // All rows share one slot, which tells them apart by sender() and then goes by the text
        // alone.
        connect(row, &QPushButton::clicked, this, &WifiManagerWidget::clickSlot);
        m_list->appendRow(row);
        m_list->relayout();
    }
    qDebug("addLabelToWidget2");
}

void WifiManagerWidget::on_pushButton_disconnect_clicked()
{
    post(GPRSCMD_WIFI_DISABLE);
}

void WifiManagerWidget::on_pushButton_back_clicked()
{
    // Hides the dialog without destroying it, so its worker connections stay and a join under way
    // is still followed.
    hide();
}

void WifiManagerWidget::clickSlot()
{
    // sender() is set only while a signal is calling the slot; a plain call finds no row and does
    // nothing.
    auto *row = qobject_cast<QPushButton *>(sender());
    if (!row)
        return;
    const QString text = row->text();
    qDebug() << text << "clicked";
    widgets::beep(widgets::kClickBeepMs);
    // A click on the network already in use is ignored, though only after the beep.
    if (linkUp() && text == joinedSsid())
        return;
    // APListClick carries no argument, so the choice is kept in a member until the queued slot
    // runs.
    m_selectedSsid = text;
    emit APListClick();
    qDebug("clickSlot");
}

void WifiManagerWidget::onAPListClick()
{
    ESPCONNECTCONFIG config;
    // The SSID is the key for the lookup; when a stored entry is found, config is used for the
    // join as it stands.
    QStringToUtf8(m_selectedSsid, config.ssid);
    const bool stored = SqlOperation::selectWifiConfig(config);
    qDebug() << "isWifiExist" << stored;

    // One join at a time: a pick made during a join gets a notice and changes neither the shared
    // configuration nor the queue.
    if (m_joining) {
        showMessageBox(QStringLiteral("%1\n").arg(embeddedBetweenMarks(m_selectedSsid)) + tr("正在连接, 请稍候"),
                       MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        return;
    }
    if (stored) {
        setJoinConfig(config);
        // The question is asked only while a network is in use, since joining would drop it. Any
        // answer other than 1 keeps the present link; without a link the join starts unasked.
        if (linkUp() && showMessageBox(tr("是否连接") + QLatin1Char(' ') + embeddedBetweenMarks(m_selectedSsid),
                                       MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain) != 1)
            return;
    } else {
        // The limit counts UTF-8 bytes, not characters: three Chinese characters normally take
        // nine. The validator is declared before the prompt and so outlives it.
        const widgets::ByteLimitValidator limit(widgets::StoredEncoding::Utf8, ESPCONNECTCONFIG::kMaxPasswordBytes);
        frmInput prompt(tr("password for %1").arg(embeddedBetweenMarks(m_selectedSsid)));
        prompt.setInputValidator(&limit);
        if (prompt.exec() != QDialog::Accepted) {
            qDebug("frm rejected");
            return;
        }
        qDebug("frm Accepted");
        const QByteArray password = prompt.resultText().toUtf8();
        // Checked again although the validator limits typing, because the memcpy below copies as
        // many bytes as the password has.
        if (password.size() > ESPCONNECTCONFIG::kMaxPasswordBytes) {
            showMessageBox(tr("密码错误!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
            return;
        }
        // A fresh structure, so that apart from the SSID nothing of the failed lookup's config
        // enters the join.
        ESPCONNECTCONFIG typed;
        std::memcpy(typed.password, password.constData(), size_t(password.size()));
        typed.pwlength = uint8_t(password.size());
        std::memcpy(typed.ssid, config.ssid, sizeof(typed.ssid));
        // strnlen stops at the end of the array, so a name that fills the field without a
        // terminator still gets its right length.
        typed.ssidlength = uint8_t(strnlen(typed.ssid, sizeof(typed.ssid)));
        setJoinConfig(typed);
    }
    // Reached only with a configuration in place: a declined question, a cancelled prompt or an
    // overlong password returns earlier and leaves the flag unset.
    m_joining = true;
    post(GPRSCMD_WIFI_DISCONNECT);
    post(GPRSCMD_WIFI_CONNECT);
    qDebug("start join");
}

void WifiManagerWidget::onWLANSwitchChanged(int type)
{
    const bool enabled = g_DataEngine.data_wifi != 0;
    qDebug() << "onWLANSwitchChanged" << type << enabled << m_joining;
    m_switchPending = false;
    // During a join no correction and no automatic join is started here; the outcome comes through
    // onWifiResponse.
    if (m_joining)
        return;
    // Example: Wi-Fi is switched on and then off before the worker answers. The second click posts
    // nothing, the answer arrives as type 1 while data_wifi is 0, and the disable job is posted
    // here.
    if ((type == 1) != enabled) {
        // The user switched again while the worker was busy: bring the module to the state now chosen.
        m_switchPending = true;
        post(enabled ? GPRSCMD_WIFI_ENABLE : GPRSCMD_WIFI_DISABLE);
        return;
    }
    // From here on the answer matches the wanted state. Only a module that is on and has no link
    // goes on to rejoin the latest stored network.
    if (type != 1 || linkUp())
        return;
    ESPCONNECTCONFIG latest;
    if (!SqlOperation::selectLatestWiFi(latest) || ssidOf(latest).isEmpty())
        return;
    {
        // The mutex is taken here and not through setJoinConfig, because the old name is read
        // under the same lock and std::mutex must not be locked twice by one thread.
        std::lock_guard<std::mutex> guard(g_espConnectConfigMutex);
        qDebug() << "join the latest network instead of" << readUtf8Field(g_espConnectConfig.ssid);
        g_espConnectConfig = latest;
    }
    m_joining = true;
    // No leave job is needed first, as linkUp() was false above.
    post(GPRSCMD_WIFI_CONNECT);
    m_info->setText(tr("正在连接 ") + embeddedBetweenMarks(ssidOf(latest)));
}

void WifiManagerWidget::onWifiMsg(const QString &msg)
{
    // Only a message that follows a debug refresh is shown; the reset below makes this a one-time
    // display.
    if (m_debugRefresh)
        showMessageBox(msg, MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain);
    m_debugRefresh = false;
}

void WifiManagerWidget::on_pushButton_WLAN_clicked()
{
    // Zero becomes 1 and any other value becomes 0.
    const bool on = g_DataEngine.data_wifi == 0;
    g_DataEngine.data_wifi = on ? 1 : 0;
    showSwitchImage();
    if (!on) {
        // Switching off gives up a join at once. With m_joining still set, onWLANSwitchChanged
        // would return before comparing the worker's answer with the wanted state.
        m_info->clear();
        m_joining = false;
        m_list->clearRows();
    }
    for (const char *name : {"label", "line_7", "widget_wifiList", "pushButton_scan"})
        findChild<QWidget *>(QLatin1String(name))->setVisible(on);
    // At most one switch job from this button is outstanding. Further clicks change only
    // data_wifi, and onWLANSwitchChanged posts the missing job when the answer differs.
    if (!m_switchPending) {
        qDebug("<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<");
        m_switchPending = true;
        post(on ? GPRSCMD_WIFI_ENABLE : GPRSCMD_WIFI_DISABLE);
    }
    // The choice is stored and synced straight away, without waiting for the worker, so it
    // outlasts a sudden loss of power.
    writeSettingInt(QLatin1String(settingskeys::kInitWifi), on ? 1 : 0);
    platform::syncDisks();
}
