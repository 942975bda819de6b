/*
 * Drives the update flow as a small state machine whose state is the install button's text. A
 * check posts MSG_GETVERSION; its result comes back through the hub's netUpdateMsg and either
 * fills the offer or leaves a status text. Pressing the button posts MSG_UPDATEBIN, and the
 * client's queued reports then move the text on to "Downloading..." and "Install now". The
 * one-second timer watches how long the button stays in a busy state. Flags shared with the client
 * and the hub are atomics, read before a request and settled when a result or a stop comes in.
 */
#include "softwareupdatewgt.h"

#include "core/globals.h"
#include "customerscreens/pemzopageids.h"
#include "network/http_pemzo.h"
#include "network/modulecloud.h"
#include "network/netupdate.h"
#include "network/servercommunication.h"
#include "platform/rootpath.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/screenfonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLoggingCategory>
#include <QProgressBar>
#include <QTimer>

namespace {

Q_LOGGING_CATEGORY(lcUpdate, "reader.softwareupdate")

constexpr int kTimerMs = 1000;

// The install button's states (its texts, translated in the page's context).
const char kInstallNow[] = QT_TRANSLATE_NOOP("softwareUpdateWgt", "Install now");
const char kDownload[] = QT_TRANSLATE_NOOP("softwareUpdateWgt", "Download");
const char kWaiting[] = QT_TRANSLATE_NOOP("softwareUpdateWgt", "Waiting...");
const char kDownloading[] = QT_TRANSLATE_NOOP("softwareUpdateWgt", "Downloading...");

// The network's failure banner: under the title, above the message (the header's middle is the window's, which puts
// its temperature-curve button there above the customer's level). The busy indicator in it is hidden whenever a
// check's result shows the banner.
const QRect kBannerRoom(48, 136, 704, 112);

const char kDataLossWarning[] = QT_TRANSLATE_NOOP(
    "softwareUpdateWgt", "With software update you may lose your data on the reader, make a backup of your data");

// A free function has no tr() of the page, so the context is named here. It must equal the one in
// the QT_TRANSLATE_NOOP entries above, or the lookup falls back to the English source.
QString trPage(const char *source)
{
    return QCoreApplication::translate("softwareUpdateWgt", source);
}

} // namespace

softwareUpdateWgt::softwareUpdateWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SOFTWARE_UPDATE, parent)
{
    buildForm();
    // Nothing is offered before a check: the offer's box and the bar stay out of sight until one is.
    for (QWidget *status : {widget, static_cast<QWidget *>(progressBar), static_cast<QWidget *>(label_recvByte)})
        status->hide();
    label_error->hide();
    label_2->show();
    label_3->setText(tr("Looking for new software update"));
    label_3->show();

    // Started here and not on entry, so a stalled download is noticed while another page is shown
    // too.
    m_timer = new QTimer(this);
    m_timer->setInterval(kTimerMs);
    connect(m_timer, &QTimer::timeout, this, &softwareUpdateWgt::onTimer);
    m_timer->start();

    // No connection type is given: a result emitted on this thread, such as onTimer's time-out,
    // runs the slot directly, one from another thread is queued.
    connect(ServerCommunication::instance(), &ServerCommunication::netUpdateMsg, this,
            &softwareUpdateWgt::onNetUpdateMsg);
    // The client reports from its own thread: every report is queued to this one.
    if (http_pemzo *const cloud = g_http_pemzo) {
        // These connections are made once, so the client has to exist before the page is built.
        connect(cloud, &http_pemzo::emitNetUpdatePackInfo, this, &softwareUpdateWgt::onNetUpdatePackInfo,
                Qt::QueuedConnection);
        connect(cloud, &http_pemzo::emitNetUpdateDownloadInfo, this, &softwareUpdateWgt::onNetUpdateDownloadInfo,
                Qt::QueuedConnection);
        connect(cloud, &http_pemzo::emitNetUpdateCheckInfo, this, &softwareUpdateWgt::onPackCheckInfo,
                Qt::QueuedConnection);
    }
    connect(pushButton_install, &QPushButton::clicked, this, &softwareUpdateWgt::on_pushButton_install_clicked);
    connect(pushButton_back, &QPushButton::clicked, this, &softwareUpdateWgt::on_pushButton_back_clicked);
}

void softwareUpdateWgt::buildForm()
{
    prepareForm();
    setWindowTitle(QStringLiteral("Form"));
    label = addTitle(tr("Software update"));
    pushButton_back = addBackButton();
    pushButton_back->setFont(pageFont(14));
    label_2 = addBusyIndicator();

    // Centred on the banner's room: 224 + 352 / 2 = 400, the same middle as 48 + 704 / 2.
    label_error = addErrorPill(QStringLiteral("label_error"), QRect(224, kBannerRoom.top(), 352, 36));

    label_3 = named<QLabel>(this, QStringLiteral("label_3"));
    label_3->setGeometry(48, 255, 704, 101);
    label_3->setFont(pageFont(14));
    label_3->setStyleSheet(QStringLiteral("color:#595959;"));
    label_3->setAlignment(Qt::AlignCenter);
    label_3->setWordWrap(true);

    widget = named<QWidget>(this, QStringLiteral("widget"));
    widget->setGeometry(232, 198, 336, 156);
    label_versionInfo = named<QLabel>(widget, QStringLiteral("label_versionInfo"));
    label_versionInfo->setGeometry(0, 0, 336, 84);
    label_versionInfo->setFont(pageFont(14));
    label_versionInfo->setStyleSheet(QStringLiteral("color:#111111;background-color:transparent;"));
    label_versionInfo->setWordWrap(true);

    pushButton_install = named<KtPushButton>(widget, QStringLiteral("pushButton_install"));
    pushButton_install->setGeometry(0, 108, 336, 48);
    pushButton_install->setFont(pageFont(14));
    pushButton_install->setStyleSheet(QStringLiteral("QPushButton{background-color:transparent;border:1px solid "
                                                     "#595959;color:#111111;outline:none;}"));
    pushButton_install->setText(trPage(kInstallNow));

    // Shares the button's rectangle and is created after it, so the shown bar lies over the
    // button. The button itself is not hidden, as its text goes on carrying the state.
    progressBar = named<QProgressBar>(widget, QStringLiteral("progressBar"));
    progressBar->setGeometry(0, 108, 336, 48);
    // Does not reach the screen: showProgress sets its own range and value before it shows the
    // bar.
    progressBar->setValue(90);
    progressBar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    progressBar->setFormat(QStringLiteral("%p%      "));
    progressBar->setStyleSheet(QStringLiteral("QProgressBar{background-color:transparent;color:#000000;border:1px "
                                              "solid #595959;}QProgressBar::chunk{background-color:#909090;}"));

    label_recvByte = named<QLabel>(this, QStringLiteral("label_recvByte"));
    label_recvByte->setGeometry(263, 370, 281, 41);
}

void softwareUpdateWgt::startUpdateCheck()
{
    http_pemzo *const cloud = g_http_pemzo;
    // A running download keeps its display. Hiding the offer below would also silence its
    // progress, since the report slots return while widget is hidden.
    const bool downloading = cloud && cloud->m_bDownload.load() != 0;
    qCDebug(lcUpdate) << "g_http_pemzo->m_bDownload:" << downloading;
    if (downloading)
        return;
    label_2->show();
    label_3->setText(tr("Looking for new software update"));
    label_3->show();
    for (QWidget *status : {widget, static_cast<QWidget *>(progressBar), static_cast<QWidget *>(label_error),
                            static_cast<QWidget *>(label_recvByte)})
        status->hide();
    // While a version request is marked busy no second one is posted; onNetUpdateMsg clears the
    // mark when a result arrives.
    const ServerCommunication *const hub = g_pServerCommunication;
    if (cloud && !(hub && hub->m_bVersionBusy.load()))
        emit cloud->PostMessage(http_pemzo::MSG_GETVERSION, 0, 0);
}

void softwareUpdateWgt::onEntry(int type1, int)
{
    // Type 0 starts no check, so the offer that the new-version prompt announced stays on the
    // page.
    if (type1 == 1)
        startUpdateCheck();
    setType(type1);
}

bool softwareUpdateWgt::offerDownloaded()
{
    const CDataEngine &e = g_DataEngine;
    // Joined without a space, unlike the text shown to the user: name "V" and number "1.2" give
    // "V1.2", and data_downLoadVersion has to be stored in that form.
    const QString offered = e.data_netVersionName + e.data_netVersionNumber;
    // Without the empty test, a reader with neither an offer nor a download would compare two
    // empty texts as equal. The same version under another chunk path counts as not downloaded.
    return !offered.isEmpty() && e.data_downLoadVersion == offered && e.data_savedChunkedPath == e.data_chunkedPath;
}

bool softwareUpdateWgt::buttonReads(const char *source) const
{
    // Compares translated texts, so the four states need four different translations in a
    // language; two alike would be taken for one state.
    return pushButton_install->text() == trPage(source);
}

void softwareUpdateWgt::setButton(const char *source)
{
    pushButton_install->setText(trPage(source));
}

// Sorts a result into four cases: an offer (ret true), no newer version (empty msg), the page's
// own time-out (kTimeoutResult), and otherwise a failure whose text is shown as it came.
void softwareUpdateWgt::onNetUpdateMsg(bool ret, QString msg)
{
    qCDebug(lcUpdate) << "onNetUpdateMsg" << ret << msg;
    // Cleared before any message box opens, so a new check is not held back while a question waits
    // for its answer.
    if (ServerCommunication *const hub = g_pServerCommunication)
        hub->m_bVersionBusy.store(false);
    label_2->hide();

    if (ret) {
        const CDataEngine &e = g_DataEngine;
        // The network answered: a banner of an earlier failure no longer holds.
        label_error->hide();
        label_3->hide();
        label_versionInfo->setText(e.data_netVersionName + QLatin1Char(' ') + e.data_netVersionNumber +
                                   QLatin1Char('\n') + e.data_netVersionLog);
        widget->show();
        progressBar->hide();
        label_recvByte->hide();
        setButton(offerDownloaded() ? kInstallNow : kDownload);
        // A check the cloud client started by itself while another page is shown.
        if (!isCurrentPage() && showMessageBox(tr("A new version is found, do you want to view the update?"),
                                               MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain) == 1)
            emit changeWgt(PEMZO_INTERFACE_SOFTWARE_UPDATE, 0, 0);
        return;
    }
    if (msg.isEmpty()) {
        label_error->hide();
        label_3->setText(tr("The instrument has the latest software already installed and there is no newer "
                            "version available on Cloud."));
        return;
    }
    if (msg == QLatin1String(kTimeoutResult)) {
        // The captions are swapped on purpose: Ok ("Cancel") ends the download, Cancel ("Continue") keeps it.
        MessageBoxDlg box(tr("Poor network connectivity, connection timeout! Continue or cancel this download?"),
                          MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain);
        box.setCancelButtonText(tr("Continue"));
        box.setOkButtonText(tr("Cancel"));
        // Reports are still delivered while the box is open, so the state is read again: a
        // download that ended meanwhile is not stopped.
        if (box.exec() == 1 && buttonReads(kDownloading))
            stopDownload();
        return;
    }
    label_3->setText(msg);
    // The senders' own texts, translated as they send them: the failures that mean the network is at fault.
    if (msg == netupdate::noNetworkText() || msg == modulecloud::timeoutText())
        showErrorPill(*label_error, tr("Please establish the internet connection again"), kBannerRoom);
    else
        label_error->hide();
}

// The order of the tests matters: a request already waiting is ignored, a finished download goes
// straight to the install question, a running one may be stopped, and what remains starts a new
// download.
void softwareUpdateWgt::on_pushButton_install_clicked()
{
    if (buttonReads(kWaiting))
        return;
    http_pemzo *const cloud = g_http_pemzo;
    if (offerDownloaded()) {
        setButton(kInstallNow);
        if (cloud)
            emit cloud->emitNetUpdateFinish();
        return;
    }
    // mkpath also succeeds when the folder already exists. A failure is logged and does not end
    // the flow.
    if (!QDir().mkpath(platform::resolvePath(QLatin1String(kUpdateFolder))))
        qCWarning(lcUpdate) << "the update folder cannot be made";
    if (cloud && cloud->m_bDownload.load() != 0) {
        if (showMessageBox(tr("The download has not been completed. Do you want to stop the download?"),
                           MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain) == 1)
            stopDownload();
        return;
    }
    MessageBoxDlg box(trPage(kDataLossWarning), MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain);
    box.setOkButtonText(tr("Update\nanyway"));
    if (box.exec() != 1)
        return;
    if (cloud)
        emit cloud->PostMessage(http_pemzo::MSG_UPDATEBIN, 0, 0);
    else
        qCWarning(lcUpdate) << "no cloud client for the download";
    // Starts the count in onTimer, which takes the button back to "Download" on the 90th tick if
    // no report has changed it before.
    setButton(kWaiting);
}

// Raises the abort flag before the signal, so a receiver already finds it set. With m_bDownload at
// 0 and the button on "Download", onNetUpdateDownloadInfo drops progress reports that were still
// queued. The page does not lower the abort flag again.
void softwareUpdateWgt::stopDownload()
{
    if (http_pemzo *const cloud = g_http_pemzo) {
        cloud->m_bAbortDownload.store(1);
        emit cloud->emitStartNewNetUpdate();
        cloud->m_bDownload.store(0);
    }
    progressBar->hide();
    setButton(kDownload);
}

void softwareUpdateWgt::showProgress(int minimum, int maximum, int value)
{
    setButton(kDownloading);
    progressBar->setRange(minimum, maximum);
    progressBar->setValue(value);
    progressBar->show();
    // Paints at once instead of waiting for the event loop, so the bar moves even when several
    // reports are handled in a row.
    progressBar->repaint();
}

void softwareUpdateWgt::onNetUpdateDownloadInfo(qlonglong cursize, qlonglong allsize)
{
    // Reports arrive queued: the last one may come after the client ended the download, so a download this
    // page started (or saw progress of) still counts as running.
    const http_pemzo *const cloud = g_http_pemzo;
    const bool running =
        (cloud && cloud->m_bDownload.load() != 0) || buttonReads(kWaiting) || buttonReads(kDownloading);
    if (widget->isHidden() || !running)
        return;
    // Size unknown: the button leaves "Waiting...", which ends the 90-tick count, but the bar is
    // left alone because a range of 0 to 0 turns a QProgressBar into a busy indicator.
    if (allsize < 1) {
        setButton(kDownloading);
        return;
    }
    // The bar counts in int, so both sizes must not exceed 2147483647.
    showProgress(0, int(allsize), int(cursize));
    if (cursize == allsize)
        qCDebug(lcUpdate) << "download finish";
}

void softwareUpdateWgt::onNetUpdatePackInfo(int startId, int endId, int curId)
{
    if (widget->isHidden())
        return;
    // curId counts from the chunk just handled, hence the + 1: with startId 0 and endId 10, curId
    // 4 shows 50%, and curId 9 reaches 10, which hides the bar and offers the install.
    showProgress(startId, endId, curId + 1);
    if (endId == curId + 1) {
        progressBar->hide();
        setButton(kInstallNow);
    }
}

void softwareUpdateWgt::onPackCheckInfo(bool bcheck, QString info)
{
    progressBar->hide();
    if (bcheck) {
        setButton(kInstallNow);
        return;
    }
    setButton(kDownload);
    // Without this the next press would ask to stop a download instead of starting one. It is done
    // before the box, which blocks until answered.
    if (http_pemzo *const cloud = g_http_pemzo)
        cloud->m_bDownload.store(0);
    showMessageBox(info, MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
}

void softwareUpdateWgt::onTimer()
{
    if (buttonReads(kWaiting)) {
        if (++m_waitingTicks >= kWaitingTicks) {
            qCWarning(lcUpdate) << "no download progress in" << kWaitingTicks << "s: the download stops";
            m_waitingTicks = 0;
            stopDownload();
        }
    } else {
        // Leaving the state clears the count, so the limit applies to ticks in a row.
        m_waitingTicks = 0;
    }

    // Progress does not reset this count: it measures the whole time in "Downloading...", not a
    // pause between reports.
    if (buttonReads(kDownloading)) {
        if (++m_downloadingTicks >= kDownloadingTicks) {
            // Back to 0 before the question, so "Continue" grants another 3600 ticks.
            m_downloadingTicks = 0;
            // Sent through the hub's signal, so it reaches onNetUpdateMsg like any failed result.
            emit ServerCommunication::instance()->netUpdateMsg(false, QLatin1String(kTimeoutResult));
        }
    } else {
        m_downloadingTicks = 0;
    }
}

void softwareUpdateWgt::on_pushButton_back_clicked()
{
    // Type 1 returns to the update page and 0 to home; another type leaves the page where it is.
    if (m_nType == 1)
        emit changeWgt(PEMZO_INTERFACE_UPDATE, 0, 0);
    else if (m_nType == 0)
        emit changeWgt(PEMZO_INTERFACE_HOME, 0, 0);
}
