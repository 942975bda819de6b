/*
 * Turns the Wi-Fi worker's reports into a list of network buttons and the user's taps into join
 * jobs. A scan report is copied under g_wifiInfoMutex into two parallel lists, from which the
 * buttons are built. A tap looks up or asks for a password, and startJoin then writes
 * g_espConnectConfig and posts the jobs. The outcome comes back through onWifiResponse, which
 * ends, repeats or marks the join. m_bJoining spans this whole path and keeps a second join from
 * being started by a tap or a switch report. Several branches depend on whether the page is
 * visible: dialogs belong to the visible page, automatic re-joins mostly to the hidden one.
 */
#include "selectwifiwgt.h"

#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/textcodec.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/wifipwinputdlg.h"
#include "database/sqloperation.h"
#include "network/wificmd.h"
#include "network/wifithread.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/screenfonts.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QDebug>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>

#include <cstring>
#include <mutex>

namespace {

// Caption of a scanned network: its SSID and the magnitude of its signal, at least two digits.
QString caption(const QString &ssid, int rssi)
{
    // The arg call applies to the "(%1)" part alone, so an SSID that itself contains "%1" stays as
    // it is. A signal of 5 gives "(05)".
    return ssid + QStringLiteral("(%1)").arg(rssi, 2, 10, QLatin1Char('0'));
}

// Room for a caption: the button less the tick of a marked network and the frame.
constexpr int kCaptionRoom = ItemListPage::kButtonWidth - 28;

// A caption too wide for `button` in `font` (a long SSID) loses the middle of its SSID; the signal stays. It is
// measured as the button draws it: in the family it takes once it holds the ellipsis, which the button's family may
// lack, and at the button's resolution.
QString fittedCaption(const QWidget &button, const QFont &font, const QString &caption, const QString &ssid)
{
    if (QFontMetrics(font, &button).horizontalAdvance(caption) <= kCaptionRoom)
        return caption;
    const QFontMetrics metrics(widgets::fontHolding(caption + QChar(0x2026), font), &button);
    // Everything after the SSID is the signal part: for "Lab(45)" and "Lab" the suffix is "(45)".
    // A caption that is the bare SSID gives an empty suffix.
    const QString suffix = caption.mid(ssid.size());
    // The shortened name and the signal measured apart may come out narrower than drawn together.
    QString fitted;
    // Each pass gives the SSID one pixel less until name and signal, measured together, fit into
    // kCaptionRoom.
    for (int room = kCaptionRoom - metrics.horizontalAdvance(suffix); room > 0; --room) {
        fitted = metrics.elidedText(ssid, Qt::ElideMiddle, room) + suffix;
        if (metrics.horizontalAdvance(fitted) <= kCaptionRoom)
            break;
    }
    return fitted;
}

// Returns a copy, so the lock is gone before a caller opens a dialog, writes to the database or
// calls startJoin. The last matters because startJoin locks the same mutex, which is not
// recursive.
ESPCONNECTCONFIG joinConfig()
{
    std::lock_guard<std::mutex> guard(g_espConnectConfigMutex);
    return g_espConnectConfig;
}

QString joinConfigSsid()
{
    return readUtf8Field(joinConfig().ssid);
}

// The network the worker reports as current, as opposed to joinConfigSsid, the one last asked for.
// The two lie under different mutexes and may differ.
QString joinedSsid()
{
    std::lock_guard<std::mutex> guard(g_wifiInfoMutex);
    return readUtf8Field(g_curAp.ssid);
}

// Without a worker the module counts as not linked, and likewise as not scanning below.
bool moduleLinked()
{
    return g_pWiFiThread && g_pWiFiThread->isLinkUp();
}

bool moduleScanning()
{
    return g_pWiFiThread && g_pWiFiThread->isScanning();
}

// Jobs carry no parameters, both being 0, so whatever a job needs has to be in the shared globals
// before it is posted. Without a worker the job is dropped.
void postToWifi(int msg)
{
    if (g_pWiFiThread)
        g_pWiFiThread->postThreadMessage(msg, 0, 0);
}

// The worker's report of a status query (job 1011), which the screen takes as "the module is on".
constexpr int kWifiStatusReport = 6;

bool wifiWanted()
{
    return g_DataEngine.data_wifi != 0;
}

} // namespace

selectWifiWgt::selectWifiWgt(QWidget *parent)
    : ItemListPage(PEMZO_INTERFACE_SELECT_WIFI, tr("Select a Wi-fi connection."), parent)
{
    label_info = named<QLabel>(this, QStringLiteral("label_info"));
    label_info->setGeometry(233, 111, 521, 20);

    label_3 = addBusyIndicator(QStringLiteral("label_3"), QPoint(384, 240));
    label_3->lower();

    pushButton_scan = named<KtPushButton>(this, QStringLiteral("pushButton_scan"));
    pushButton_scan->setGeometry(24, 412, 368, 56);
    pushButton_scan->setFont(pageFont(14));
    setCancelButtonStyle(pushButton_scan);
    pushButton_scan->setText(tr("Scan"));

    prepareTouchList(scrollArea);

    connect(pushButton_continue, &QPushButton::clicked, this, &selectWifiWgt::on_pushButton_continue_clicked);
    connect(pushButton_back, &QPushButton::clicked, this, &selectWifiWgt::on_pushButton_back_clicked);
    connect(pushButton_scan, &QPushButton::clicked, this, &selectWifiWgt::on_pushButton_scan_clicked);
    connect(this, &selectWifiWgt::APListClick, this, &selectWifiWgt::onAPListClick, Qt::QueuedConnection);
    // The worker has to exist before this page is built: the connections are made here only, so
    // one created later would not be heard.
    if (g_pWiFiThread) {
        connect(g_pWiFiThread, &WiFiThread::wifiResponse, this, &selectWifiWgt::onWifiResponse);
        connect(g_pWiFiThread, &WiFiThread::WLANSwitchChanged, this, &selectWifiWgt::onWLANSwitchChanged);
    }
}

void selectWifiWgt::onEntry(int, int)
{
    onScanWifi();
}

void selectWifiWgt::on_pushButton_continue_clicked()
{
    // Within the setup wizard the next step is signing in; otherwise the user returns to the
    // settings menu.
    emit changeWgt(g_DataEngine.data_setupWizard ? PEMZO_INTERFACE_SIGN_IN : PEMZO_INTERFACE_SETTINGS);
}

void selectWifiWgt::on_pushButton_back_clicked()
{
    emit changeWgt(PEMZO_INTERFACE_CONNECT_INTERNET);
}

void selectWifiWgt::on_pushButton_scan_clicked()
{
    // Unlike onScanWifi, a scan asked for by the user also runs while the module is linked or
    // joining. Only a scan already running holds it back.
    if (!moduleScanning())
        refreshAPList();
}

void selectWifiWgt::onScanWifi()
{
    noteRefresh("onScanWifi");
    if (!moduleLinked() && !m_bJoining && !moduleScanning())
        refreshAPList();
}

// ---- the list ----

void selectWifiWgt::clearAPList()
{
    // Only the buttons and the state line go. m_ssidList and m_ssidNames stay, so AP_connected can
    // rebuild the buttons from them before the next scan report arrives.
    label_info->clear();
    clearBtns();
    label_info->hide();
}

// The list stays empty until the worker answers with kWifiApList, which leads to onUpdateSSID.
void selectWifiWgt::refreshAPList()
{
    clearAPList();
    postToWifi(GPRSCMD_WIFI_SCAN);
}

void selectWifiWgt::onUpdateSSID()
{
    m_ssidList.clear();
    m_ssidNames.clear();
    {
        std::lock_guard<std::mutex> guard(g_wifiInfoMutex);
        // Both lists grow in the same step, so index i names the same network in each. The lock
        // ends with this block, before the slower work of building buttons.
        for (int i = 0; i < g_apCount && i < kMaxAccessPoints; ++i) {
            const QString ssid = readUtf8Field(g_apList[i].ssid);
            m_ssidList << caption(ssid, g_apList[i].rssi);
            m_ssidNames << ssid;
        }
    }
    addBtnToWidget(m_ssidList, m_ssidNames);
}

void selectWifiWgt::addBtnToWidget(const QStringList &captions, const QStringList &ssids)
{
    clearAPList();
    setButtonTexts(captions);
    // There must be a caption for every button, since at(i) does not check its range in release
    // builds. A missing SSID merely becomes an empty property.
    for (int i = 0; i < buttons().size(); ++i) {
        KtPushButton *button = buttons().at(i);
        button->setCheckable(false);
        button->setProperty(kSsidProperty, ssids.value(i));
        // Shortened for the size it was built with; shown with the whole caption, it was fitted to that.
        button->setText(fittedCaption(*button, buttonFont(), captions.at(i), ssids.value(i)));
        fitCaption(*button);
    }
    label_info->show();
}

bool selectWifiWgt::hasButtonFor(const QString &ssid) const
{
    for (const KtPushButton *button : buttons()) {
        if (button->property(kSsidProperty).toString() == ssid)
            return true;
    }
    return false;
}

void selectWifiWgt::unmarkAll()
{
    for (KtPushButton *button : buttons())
        button->setCheckable(false); // also unchecks it, which an exclusive group would refuse
}

// Access points sharing one SSID all become checkable here. If no button carries the SSID,
// Continue is disabled, even though the module may be joined.
void selectWifiWgt::markNetwork(const QString &ssid)
{
    unmarkAll();
    bool marked = false;
    for (KtPushButton *button : buttons()) {
        if (button->property(kSsidProperty).toString() == ssid) {
            button->setCheckable(true);
            button->setChecked(true);
            marked = true;
        }
    }
    pushButton_continue->setEnabled(marked);
    repaintList();
}

void selectWifiWgt::repaintList()
{
    // Hiding and showing forces the list to be drawn anew. A list that is already hidden must stay
    // so, as the busy animation shows in its place.
    if (!scrollArea->isHidden()) {
        scrollArea->hide();
        scrollArea->show();
    }
}

void selectWifiWgt::showJoined(const QString &ssid)
{
    label_info->setText(embeddedBetweenMarks(ssid) + QStringLiteral("  ") + tr("已连接"));
    // Changed on the shown page: fitted here, in a family holding the network's name (which may be Chinese).
    if (label_info->isVisible())
        fitLabel(*label_info);
}

// ---- choosing a network ----

void selectWifiWgt::onBtnClicked()
{
    const auto *button = qobject_cast<const KtPushButton *>(sender());
    if (!button)
        return;
    // The property is read rather than the caption, which carries the signal and may have lost the
    // middle of its name.
    const QString ssid = button->property(kSsidProperty).toString();
    // Tapping the network already joined opens no dialog and posts no job; joinAP just renews the
    // state line and the mark.
    if (moduleLinked() && ssid == joinedSsid()) {
        joinAP();
        return;
    }
    // Set before the signal, because the queued onAPListClick reads it only later.
    m_selectedSSID = ssid;
    emit APListClick();
}

bool selectWifiWgt::askPassword(const QString &placeholder, const QString &tooLong, QByteArray *password)
{
    wifiPwInputDlg dialog(placeholder);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *password = dialog.m_password.toUtf8();
    // The limit counts UTF-8 bytes, not characters: ten Chinese characters of three bytes each
    // count as 30. Both callers copy the result into config.password without another check, so
    // they rely on this one.
    if (password->size() > ESPCONNECTCONFIG::kMaxPasswordBytes) {
        showMessageBox(tooLong, MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        return false;
    }
    return true;
}

void selectWifiWgt::onAPListClick()
{
    ESPCONNECTCONFIG candidate;
    // The SSID serves as the key of the lookup; selectWifiConfig tells whether the network is
    // stored.
    QStringToUtf8(m_selectedSSID, candidate.ssid);
    const bool stored = SqlOperation::selectWifiConfig(candidate);

    // While a join runs, a tap starts nothing. The message names the network being joined, not the
    // one tapped.
    if (m_bJoining) {
        showMessageBox(QStringLiteral("%1\n").arg(embeddedBetweenMarks(joinConfigSsid())) + tr("正在连接, 请稍候"),
                       MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        return;
    }
    if (stored) {
        {
            std::lock_guard<std::mutex> guard(g_espConnectConfigMutex);
            g_espConnectConfig = candidate;
        }
        // The question comes only while linked, since joining then means giving up the present
        // network. An answer of 0 ends the attempt.
        if (moduleLinked() && showMessageBox(tr("是否连接") + QLatin1Char(' ') + embeddedBetweenMarks(m_selectedSSID),
                                             MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain) == 0)
            return;
    } else {
        QByteArray password;
        if (!askPassword(tr("wi-fi password for %1").arg(embeddedBetweenMarks(m_selectedSSID)), tr("password error!"),
                         &password))
            return;
        // A new network starts from a fresh configuration that takes over only the SSID of the
        // lookup. strnlen keeps the length within the field even if the SSID fills it without a
        // terminator.
        ESPCONNECTCONFIG config;
        std::memcpy(config.ssid, candidate.ssid, sizeof(config.ssid));
        config.ssidlength = uint8_t(strnlen(config.ssid, sizeof(config.ssid)));
        std::memcpy(config.password, password.constData(), size_t(password.size()));
        config.pwlength = uint8_t(password.size());
        candidate = config;
    }
    startJoin(candidate, true);
    // Nothing is marked and Continue stays disabled until a report leads to markNetwork.
    pushButton_continue->setEnabled(false);
    unmarkAll();
    repaintList();
}

void selectWifiWgt::startJoin(const ESPCONNECTCONFIG &config, bool leaveFirst)
{
    {
        // The configuration is written before the connect job is posted, as the job itself does
        // not say which network is meant.
        std::lock_guard<std::mutex> guard(g_espConnectConfigMutex);
        g_espConnectConfig = config;
    }
    qInfo() << "wifi: joining" << readUtf8Field(config.ssid);
    m_bJoining = true;
    // Leaving is posted ahead of connecting. Callers that act after a loss of the network, or
    // while the module is not linked, pass false.
    if (leaveFirst)
        postToWifi(GPRSCMD_WIFI_DISCONNECT);
    postToWifi(GPRSCMD_WIFI_CONNECT);
}

// ---- the worker's reports ----

void selectWifiWgt::onWifiResponse(int cmd)
{
    switch (cmd) {
    case kWifiApList:
        onUpdateSSID();
        break;
    case kWifiJoined:
        joinAP();
        break;
    case kWifiLeft:
        quitAP();
        break;
    case kWifiJoinFailed:
        joinAPFail();
        break;
    // The visible page takes the joined state from kWifiJoined. The address report completes the
    // join only while the page is hidden, where AP_connected also restores missing buttons.
    case kWifiGotIp:
        if (!isVisible())
            AP_connected();
        break;
    case kWifiDisconnected:
        onDisconnected();
        break;
    case kWifiStatusReport:
        if (!isVisible())
            onWLANSwitchChanged(3);
        break;
    default:
        break;
    }
}

void selectWifiWgt::joinAP()
{
    if (!wifiWanted())
        return;
    const QString joined = joinedSsid();
    m_bJoining = false;
    showJoined(joined);
    const ESPCONNECTCONFIG config = joinConfig();
    // The configuration is stored only if the network joined is the one it describes; otherwise
    // nothing shows that its password works. The joined network is marked in either case.
    if (joined == readUtf8Field(config.ssid))
        SqlOperation::addWifiConfig(config);
    markNetwork(joined);
}

void selectWifiWgt::AP_connected()
{
    if (!wifiWanted())
        return;
    const ESPCONNECTCONFIG config = joinConfig();
    const QString joined = readUtf8Field(config.ssid);
    m_bJoining = false;
    SqlOperation::addWifiConfig(config);
    // A network joined without a scan entry gets a button captioned with its bare SSID.
    const bool missing = !m_ssidNames.contains(joined);
    if (missing) {
        m_ssidList << joined;
        m_ssidNames << joined;
    }
    // The names can be known while no buttons exist, because starting a scan clears the buttons
    // only. Rebuilding covers that case as well as the added network.
    if (missing || buttons().isEmpty())
        addBtnToWidget(m_ssidList, m_ssidNames);
    // Has to follow addBtnToWidget, which clears label_info and leaves the buttons unmarked.
    showJoined(joined);
    markNetwork(joined);
}

void selectWifiWgt::quitAP()
{
    // During a join the module leaves its old network first, so this report is a step on the way
    // and the line names the new network. Otherwise the line is emptied.
    label_info->setText(m_bJoining ? tr("正在连接 ") + embeddedBetweenMarks(joinConfigSsid()) : QString());
}

void selectWifiWgt::joinAPFail()
{
    label_info->clear();
    const QString ssid = joinConfigSsid();
    // A new password is asked for only on the visible page and for a network in the list. In other
    // cases the attempt ends without a dialog.
    if (!wifiWanted() || !isVisible() || !hasButtonFor(ssid)) {
        m_bJoining = false;
        return;
    }
    // m_bJoining stays true while the dialogs are open, so a switch report arriving meanwhile
    // starts no join of its own.
    showMessageBox(tr("连接WiFi失败，请确认密码"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
    QByteArray password;
    if (!askPassword(tr("wi-fi password"), tr("密码错误!"), &password)) {
        m_bJoining = false;
        return;
    }
    ESPCONNECTCONFIG config = joinConfig();
    // Cleared first so that a shorter password leaves no tail: "abcd" copied over "12345678" would
    // otherwise leave "abcd5678" in the field.
    std::memset(config.password, 0, sizeof(config.password));
    std::memcpy(config.password, password.constData(), size_t(password.size()));
    config.pwlength = uint8_t(password.size());
    startJoin(config, true);
}

void selectWifiWgt::onDisconnected()
{
    label_info->clear();
    if (!wifiWanted()) {
        m_bJoining = false;
        return;
    }
    // On the visible page the user chooses the next network, so only the marks go. m_bJoining is
    // left alone, because a join that began by leaving the old network may still be running.
    if (isVisible()) {
        unmarkAll();
        repaintList();
        return;
    }
    m_bJoining = false;
    ESPCONNECTCONFIG latest;
    if (SqlOperation::selectLatestWiFi(latest)) {
        // The network is already lost, so no disconnect is posted first.
        startJoin(latest, false);
        label_info->setText(tr("connecting to ") + embeddedBetweenMarks(readUtf8Field(latest.ssid)));
    }
}

void selectWifiWgt::onWLANSwitchChanged(int type)
{
    if (m_bJoining)
        return;
    const bool moduleOn = type == 1 || type == 3;
    // Brings the module to the wanted state before anything else. Type 0 while Wi-Fi is wanted
    // posts the enable job; type 3 while it is not wanted posts the disable job. Joining is left
    // to a later report.
    if (moduleOn != wifiWanted()) {
        postToWifi(wifiWanted() ? GPRSCMD_WIFI_ENABLE : GPRSCMD_WIFI_DISABLE);
        return;
    }
    if (!moduleOn || moduleLinked())
        return;
    ESPCONNECTCONFIG latest;
    if (!SqlOperation::selectLatestWiFi(latest))
        return;
    const QString ssid = readUtf8Field(latest.ssid);
    // A button means that the list holds the network, so a join is worth trying. If it is missing,
    // only a status report (3) on the hidden page leads to a scan. Type 1 follows a scan, so
    // scanning again on it would repeat endlessly while the stored network is out of reach.
    if (hasButtonFor(ssid)) {
        startJoin(latest, false);
        label_info->setText(tr("connecting to ") + embeddedBetweenMarks(ssid));
    } else if (type == 3 && !isVisible()) {
        onScanWifi();
    }
}
