/*
 * Carries one cassette code read from the request to the board to either a refusal message or the
 * next page. startRead claims the shared g_DataEngine.data_testMode and posts the read action;
 * startQRScan arms m_bScanningQR, and only while that flag is set does onTimer count seconds and
 * on_QRInfo accept a result. A timeout found by onTimer goes through on_QRInfo as well, so
 * reported and timed-out reads end in the same place. Each ending there puts the mode back to
 * idle, without which startRead would ignore the next request.
 */
#include "scanqrwgt_2.h"

#include "boardlink/canobject.h"
#include "core/globals.h"
#include "customerscreens/cassetteqrcheck.h"
#include "customerscreens/pemzopageids.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QDebug>
#include <QLabel>
#include <QMutexLocker>
#include <QTimer>

namespace {

constexpr int kTestModeIdle = -1;
constexpr int kTestModeQrScan = 5;
constexpr int kActionReadCode = 17;
constexpr int kActionStop = 20;
constexpr int kTimerMs = 200;
constexpr int kTicksPerSecond = 5;
// With the give-up at 6, seconds 1 to 3 of a read send nothing, seconds 4 and 5 send one poll
// each, and second 6 ends the read.
constexpr int kFirstPollSecond = 4; // polls from this second of a read on
constexpr int kGiveUpSecond = 6;
constexpr int kRetBadCode = 2;
constexpr int kRetTimeOut = 3;

} // namespace

scanQRWgt_2::scanQRWgt_2(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SCAN_QR_2, parent), m_timer(new QTimer(this))
{
    prepareForm();

    label_3 = addFooterBand(QStringLiteral("label_3"));
    pushButton_back = addBackButton();
    pushButton_back->setFont(pageFont(14));

    label = named<QLabel>(this, QStringLiteral("label"));
    label->setGeometry(48, 68, 704, 80);
    label->setFont(pageFont(24));
    label->setWordWrap(true);
    // The line separator ends its literal: lupdate would read the letters after it as part of the escape.
    label->setText(tr("Apply the milk on the cassette\u2028"
                      "and insert the cassette fully into the reader"));

    label_2 = addBusyIndicator();

    label_4 = named<QLabel>(this, QStringLiteral("label_4"));
    label_4->setGeometry(0, 255, 800, 225);
    label_4->setFont(pageFont(12));
    label_4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label_4->setWordWrap(true);
    label_4->setLayoutDirection(Qt::LeftToRight);
    label_4->setStyleSheet(QStringLiteral("color:#595959;background-color:#FFFFFF;"));
    label_4->setText(tr("Scanning QR Code"));

    pushButton_continue = addFooterButton(tr("Scan"));

    connect(pushButton_back, &QPushButton::clicked, this, &scanQRWgt_2::on_pushButton_back_clicked);
    connect(pushButton_continue, &QPushButton::clicked, this, &scanQRWgt_2::on_pushButton_continue_clicked);
    m_timer->setInterval(kTimerMs);
    connect(m_timer, &QTimer::timeout, this, &scanQRWgt_2::onTimer);
    m_timer->start();
}

void scanQRWgt_2::setScanButtonVisible(bool visible)
{
    pushButton_continue->setVisible(visible);
    label_3->setVisible(visible);
}

void scanQRWgt_2::setScanningVisible(bool visible)
{
    label_2->setVisible(visible);
    label_4->setVisible(visible);
}

void scanQRWgt_2::updateWgt()
{
    noteRefresh("updateWgt");
    if (selectedItemIsQuantitative()) {
        m_bQuantitative = true;
        // A quantitative item goes on without a cassette code, so one kept from an earlier test
        // must not travel with it.
        g_DataEngine.g_strCassetteQR.clear();
        routeAfterCassetteQr(false);
        return;
    }
    m_bQuantitative = false;
    postToBoard(CanObject::kMsgAction, kActionStop, 0); // ends a read left running
    setScanningVisible(false);
    setScanButtonVisible(false);
    // With the cassette switch check on, closing the switch starts the read.
    if (!g_DataEngine.data_microSwitch2)
        setScanButtonVisible(true);
}

void scanQRWgt_2::startRead()
{
    CDataEngine &engine = g_DataEngine;
    // Scan and the cassette switch both arrive here; a second request during a read, or during any
    // other test mode, is dropped.
    if (engine.data_testMode != kTestModeIdle)
        return;
    engine.data_testMode = kTestModeQrScan;
    setScanningVisible(true);
    postToBoard(CanObject::kMsgAction, kActionReadCode, 0);
}

void scanQRWgt_2::on_pushButton_continue_clicked()
{
    startRead();
}

void scanQRWgt_2::MicroSwitchChanged()
{
    startRead();
}

// Restarts the seconds count but not m_tick, which runs on. The first counted second may therefore
// be a fraction of one, and the give-up comes between five and six seconds after this call.
void scanQRWgt_2::startQRScan(bool bCtrl)
{
    Q_UNUSED(bCtrl)
    qDebug() << "void scanQRWgt_2::startQRScan(bool)";
    m_bScanningQR = true;
    m_qrWait = 0;
    g_DataEngine.data_bCodeRead = 0;
}

void scanQRWgt_2::onTimer()
{
    // While this is zero the page neither polls nor times out, and a read ends only when on_QRInfo
    // is called from outside.
    if (!g_DataEngine.data_codeSource)
        return;
    // Five ticks of 200 ms make one second, so the code below runs on ticks 5, 10, 15 and so on.
    if (++m_tick % kTicksPerSecond != 0)
        return;
    if (!m_bScanningQR) {
        m_qrWait = 0;
        return;
    }
    ++m_qrWait;
    if (m_qrWait >= kGiveUpSecond) {
        m_qrWait = 0;
        on_QRInfo(kRetTimeOut, 0);
    } else if (m_qrWait >= kFirstPollSecond) {
        postToBoard(CanObject::kMsgStartCodeReader, 0, 0);
    }
}

// The mode is idle before the message is shown, so a new read can be started afterwards. The
// caller has already hidden the scanning indicator.
void scanQRWgt_2::refuse(const QString &message)
{
    postToBoard(CanObject::kMsgAction, kActionStop, 0);
    g_DataEngine.data_testMode = kTestModeIdle;
    showMessageBox(message, MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
}

void scanQRWgt_2::on_QRInfo(int ret, int param)
{
    Q_UNUSED(param)
    if (!m_bScanningQR)
        return;
    qDebug() << "on_QRInfo ret = " << ret;
    // Cleared before anything else happens, so a late or repeated report for the same read returns
    // at the check above.
    m_bScanningQR = false;
    setScanningVisible(false);
    CDataEngine &engine = g_DataEngine;
    QString code;
    {
        // The text is copied inside this block so that the lock is released before the checks and
        // message boxes below.
        QMutexLocker lock(&engine.data_codeTextMutex);
        code = engine.data_strCodeText;
    }
    const QString unreadable = tr("The QR code format can not be read. Make sure to insert the cassette fully "
                                  "inside the reader.");
    if (ret == kRetBadCode) {
        qWarning().noquote() << "The QR code format can not be read. " << code;
        refuse(unreadable);
        return;
    }
    if (ret == kRetTimeOut) {
        qWarning() << "The QR code scanning has timed out.";
        refuse(unreadable);
        return;
    }
    // Any result other than 2 or 3 gets here and counts as a code that was read.
    if (!m_bQuantitative) {
        switch (checkCassetteQr(code)) {
        case CassetteQrVerdict::UsedBefore:
            refuse(tr("The QR code on the cassette has been already used previously. Insert a new cassette."));
            return;
        case CassetteQrVerdict::WrongItem:
            refuse(tr("The selected test type does not match with the QR code on the cassette."));
            return;
        case CassetteQrVerdict::Accepted:
            break;
        }
    }
    engine.g_strCassetteQR = code;
    // Idle before the ready page's refresh runs, so it finds the board free.
    engine.data_testMode = kTestModeIdle;
    routeAfterCassetteQr(false);
}

void scanQRWgt_2::on_pushButton_back_clicked()
{
    CDataEngine &engine = g_DataEngine;
    if (engine.data_testMode == kTestModeQrScan)
        showMessageBox(tr("Scanning QR Code"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
    // A confirm step other than -1 leads to the result page, whatever id entries are enabled.
    if (engine.g_nConfirmStep != -1) {
        backToResultPage();
        return;
    }
    // Goes back one step: sample entry (type 1) follows operator entry (type 0), so with both
    // enabled the sample entry is the one to return to.
    if (engine.data_enableSampleID)
        emit changeWgt(PEMZO_INTERFACE_SCAN_TEST_INFO, 1, 0);
    else if (engine.data_enableOperatorID)
        emit changeWgt(PEMZO_INTERFACE_SCAN_TEST_INFO, 0, 0);
    else
        emit changeWgt(PEMZO_INTERFACE_CHOOSE_ITEM, 0, 0);
}

void scanQRWgt_2::onRaised()
{
    updateWgt();
}
