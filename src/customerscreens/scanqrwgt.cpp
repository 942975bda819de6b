/*
 * Collects a cassette code from key presses and sends the test on its way with or without it.
 * eventFilter gathers characters until Enter, takeCode checks the result, and an accepted code
 * goes to g_DataEngine before routeAfterCassetteQr picks the next step; skipping takes the same
 * route with an empty code. updateWgt has to run before a scan, as it decides whether codes are
 * checked. g_nConfirmStep selects both the prompt and where Back leads.
 */
#include "scanqrwgt.h"

#include "core/globals.h"
#include "customerscreens/cassetteqrcheck.h"
#include "customerscreens/pemzopageids.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QDebug>
#include <QKeyEvent>
#include <QLabel>

scanQRWgt::scanQRWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SCAN_QR, parent)
{
    prepareForm();

    pushButton_back = addBackButton();

    label = named<QLabel>(this, QStringLiteral("label"));
    label->setGeometry(48, 69, 704, 42);
    label->setFont(pageFont(24));
    label->setWordWrap(true);

    label_2 = addBusyIndicator();

    label_4 = named<QLabel>(this, QStringLiteral("label_4"));
    label_4->setGeometry(48, 255, 704, 28);
    label_4->setFont(pageFont(12));
    label_4->setAlignment(Qt::AlignCenter);
    label_4->setWordWrap(true);
    label_4->setStyleSheet(QStringLiteral("color:#595959;"));
    label_4->setText(tr("Scanning QR Code"));

    pushButton_skip = named<KtPushButton>(this, QStringLiteral("pushButton_skip"));
    pushButton_skip->setGeometry(232, 323, 336, 48);
    pushButton_skip->setFont(pageFont(14));
    pushButton_skip->setText(tr("Skip this for now"));
    pushButton_skip->setStyleSheet(
        QStringLiteral("QPushButton{color:#0085F2;background-color:#FFFFFF;border:1px solid #0085F2;}"));

    connect(pushButton_back, &QPushButton::clicked, this, &scanQRWgt::on_pushButton_back_clicked);
    connect(pushButton_skip, &QPushButton::clicked, this, &scanQRWgt::on_pushButton_skip_clicked);
    // The page filters its own events, so keys reach eventFilter before the normal key handling.
    // The keyboard grab brings them here whichever child has the focus.
    installEventFilter(this);
    grabKeyboard();
}

void scanQRWgt::updateWgt()
{
    noteRefresh("updateWgt");
    m_bSkipCheck = selectedItemIsQuantitative();
    if (g_DataEngine.g_nConfirmStep == -1) {
        label->setGeometry(48, 69, 704, 42);
        label->setText(tr("Please scan the QR code to continue"));
    } else {
        label->setGeometry(48, 68, 704, 80);
        label->setText(tr("Scan the QR code of the newly incubated ") + QLatin1Char('\n') + tr("sample to continue"));
    }
    // Qt has one keyboard grabber at a time, so the grab is renewed on each refresh in case
    // another widget took it since.
    grabKeyboard();
    // Comes last because it routes onward at once, leaving the stored code empty.
    if (m_bSkipCheck)
        on_pushButton_skip_clicked();
}

bool scanQRWgt::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return PemzoPage::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    qDebug() << "scanQRWgt key" << event->type();
    // Keys that arrive while the page is hidden are swallowed and do not enter the buffer.
    if (!isVisible())
        return true;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        const QString code = m_strScanBuffer;
        // Emptied before the check, so a refused code does not become the start of the next scan.
        m_strScanBuffer.clear();
        if (!takeCode(code))
            return PemzoPage::eventFilter(watched, event);
        return true;
    }
    qDebug() << "scanQRWgt key text" << key->text();
    // With 98 characters held, a text of 5 adds only its first 2. Keys without text, such as
    // Shift, add nothing.
    m_strScanBuffer = (m_strScanBuffer + key->text()).left(kMaxScanLength);
    return true;
}

bool scanQRWgt::takeCode(const QString &code)
{
    // An accepted code and an unchecked one continue below; a refused one returns before
    // g_strCassetteQR is touched.
    if (!m_bSkipCheck) {
        switch (checkCassetteQr(code)) {
        case CassetteQrVerdict::UsedBefore:
            showMessageBox(tr("QR code is already scanned"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
            return false;
        case CassetteQrVerdict::WrongItem:
            showMessageBox(tr("Item does not match!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
            return false;
        case CassetteQrVerdict::Accepted:
            break;
        }
    }
    g_DataEngine.g_strCassetteQR = code;
    routeAfterCassetteQr(true);
    return true;
}

void scanQRWgt::on_pushButton_skip_clicked()
{
    // Cleared so that the code of an earlier cassette does not stay with this run.
    g_DataEngine.g_strCassetteQR.clear();
    routeAfterCassetteQr(true);
}

void scanQRWgt::on_pushButton_back_clicked()
{
    if (g_DataEngine.g_nConfirmStep == -1)
        emit changeWgt(PEMZO_INTERFACE_CHOOSE_ITEM, 0, 0);
    else
        backToResultPage();
}

void scanQRWgt::onRaised()
{
    updateWgt();
}
