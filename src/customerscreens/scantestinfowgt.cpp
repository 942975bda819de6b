#include "scantestinfowgt.h"

#include "core/globals.h"
#include "core/idfield.h"
#include "customerscreens/pemzopageids.h"
#include "database/sqloperation.h"
#include "keyboards/frminput.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/picklistdelegate.h"

#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>

scanTestInfoWgt::scanTestInfoWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SCAN_TEST_INFO, parent)
{
    prepareForm();

    pushButton_back = addBackButton();

    label = named<QLabel>(this, QStringLiteral("label"));
    label->setGeometry(48, 69, 711, 42);
    label->setFont(pageFont(24));

    // The pick list lies under the line edit, which leaves the list's drop-down button free.
    comboBox = named<QComboBox>(this, QStringLiteral("comboBox"));
    comboBox->setGeometry(232, 132, 400, 64);
    comboBox->setFont(pageFont(12));
    comboBox->setStyleSheet(
        QStringLiteral("QComboBox{border:1px solid #595959;background-color:#FFFFFF;}"
                       "QComboBox::drop-down{width:64px;border:none;}"
                       "QComboBox::down-arrow{image:url(:/res/arrow3.png);}"
                       "QComboBox QAbstractItemView::item{min-height:64px;color:#ACACAC;background-color:#E8E8E8;}"
                       "QComboBox QAbstractItemView::item:selected{color:#FFFFFF;background-color:#0085F2;}"));

    // A right-to-left screen puts the drop-down button at the box's left end: the line edit covers the rest of the
    // box, its own text included, from the other side.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    constexpr int kDropDownWidth = 64;
    constexpr int kBorder = 1;
    constexpr int kFieldWidth = 400 - kDropDownWidth - kBorder;
    lineEdit_user = named<KtLineEdit>(this, QStringLiteral("lineEdit_user"));
    lineEdit_user->setGeometry(rightToLeft ? 232 + 400 - kFieldWidth : 232, 132, kFieldWidth, 64);
    lineEdit_user->setFont(pageFont(12));
    lineEdit_user->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lineEdit_user->setStyleSheet(
        QStringLiteral("QLineEdit{border:1px solid #595959;border-%1:none;color:#595959;background-color:#FFFFFF;}")
            .arg(rightToLeft ? QStringLiteral("left") : QStringLiteral("right")));

    // A plain list (the style sheet's rows), which draws each id where the line edit over the box shows it.
    comboBox->setView(new QListView(comboBox));
    comboBox->setItemDelegate(new PickListDelegate(*lineEdit_user, comboBox));

    pushButton_continue = addFooterButton(tr("Continue"));
    pushButton_continue->setEnabled(false);

    label_2 = addFooterBand(QStringLiteral("label_2"));
    label_2->lower();

    connect(pushButton_back, &QPushButton::clicked, this, &scanTestInfoWgt::on_pushButton_back_clicked);
    connect(pushButton_continue, &QPushButton::clicked, this, &scanTestInfoWgt::on_pushButton_continue_clicked);
    connect(lineEdit_user, &QLineEdit::textChanged, this, &scanTestInfoWgt::on_lineEdit_user_textChanged);
    connect(lineEdit_user, &KtLineEdit::textEntered, this, &scanTestInfoWgt::tellRefusalOfEntry);
    connect(comboBox, &QComboBox::textActivated, this, &scanTestInfoWgt::on_comboBox_activated);
}

void scanTestInfoWgt::setRememberedIds(const QString &operatorId, const QString &sampleId)
{
    m_operatorText = operatorId;
    m_sampleText = sampleId;
}

void scanTestInfoWgt::clearRememberedIds()
{
    m_operatorText.clear();
    m_sampleText.clear();
}

void scanTestInfoWgt::updateWgt()
{
    noteRefresh("updateWgt");
    // A step begins with no scan of its own: keys left from before never lead the next scan.
    m_scanBuffer.clear();
    comboBox->hide();
    comboBox->clear();
    if (m_nType == 0 || m_nType == 1) {
        const bool operatorStep = m_nType == 0;
        const QStringList ids = operatorStep ? SqlOperation::selectOperatorIDs() : SqlOperation::selectSampleIDs();
        comboBox->blockSignals(true);
        comboBox->addItems(ids);
        comboBox->blockSignals(false);
        comboBox->show();
        label->setText(operatorStep ? tr("Scan or manually type in your operator ID")
                                    : tr("Scan or manually type in test related info"));
        lineEdit_user->setPlaceholderText(operatorStep ? tr("Operator ID") : tr("Sample ID"));
        lineEdit_user->setText(operatorStep ? m_operatorText : m_sampleText);
    }
    if (lineEdit_user->text().isEmpty())
        pushButton_continue->setEnabled(false);
    grabKeyboard();
}

void scanTestInfoWgt::on_lineEdit_user_textChanged(const QString &text)
{
    pushButton_continue->setEnabled(!text.isEmpty());
}

void scanTestInfoWgt::takeEntry(const QString &text)
{
    lineEdit_user->setText(text);
    tellRefusalOfEntry();
}

void scanTestInfoWgt::tellRefusalOfEntry()
{
    // Told at every entry, also one that brings the text the field holds already (a second scan of it), which
    // changes nothing in the field. The message waits until the entry is done, so that it does not open inside
    // the keyboard's confirm or the scanner's keys.
    if (idfield::fits(lineEdit_user->text()) || m_tellPending)
        return;
    m_tellPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_tellPending = false;
            if (isVisible())
                tellRefusal();
        },
        Qt::QueuedConnection);
}

void scanTestInfoWgt::tellRefusal()
{
    const QString why = idfield::refusal(lineEdit_user->text());
    if (!why.isEmpty())
        showMessageBox(why, MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
}

void scanTestInfoWgt::on_comboBox_activated(const QString &text)
{
    takeEntry(text);
}

bool scanTestInfoWgt::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return PemzoPage::eventFilter(watched, event);
    if (!isVisible())
        return true;
    // The grab brings the scanner's keys here even while a window lies over the page. The on-screen keyboard
    // takes them into its input line, the field in front of the user; any other window (a message, a
    // question) takes nothing from the scanner, and the page takes nothing either.
    if (QWidget *over = QApplication::activeModalWidget()) {
        if (qobject_cast<frmInput *>(over))
            QCoreApplication::sendEvent(over, event);
        return true;
    }
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        const QString scanned = m_scanBuffer;
        m_scanBuffer.clear();
        takeEntry(scanned);
    } else if (m_scanBuffer.size() < lineEdit_user->maxLength()) {
        // Bounded by what the field can show; an id too long for the record still reaches the field whole, to be
        // refused there with a word.
        m_scanBuffer += key->text();
    }
    return true;
}

void scanTestInfoWgt::on_pushButton_continue_clicked()
{
    CDataEngine &engine = g_DataEngine;
    const QString text = lineEdit_user->text();
    // Nothing is taken that the record would keep cut or changed: the text stays in the field to be corrected.
    if (!idfield::fits(text)) {
        tellRefusal();
        return;
    }
    if (m_nType == 0) {
        m_operatorText = text;
        SqlOperation::addOperatorID(text);
        engine.g_strOperatorID = text;
        if (engine.data_enableSampleID) {
            m_nType = 1;
            updateWgt();
            return;
        }
        engine.g_strSampleID.clear();
        emit changeWgt(PEMZO_INTERFACE_READY_TEST, 0, 0);
        return;
    }
    if (m_nType == 1) {
        m_sampleText = text;
        SqlOperation::addSampleID(text);
        engine.g_strSampleID = text;
        emit changeWgt(PEMZO_INTERFACE_READY_TEST, 0, 0);
    }
}

void scanTestInfoWgt::on_pushButton_back_clicked()
{
    CDataEngine &engine = g_DataEngine;
    if (m_nType == 1 && engine.data_enableOperatorID) {
        m_nType = 0;
        updateWgt();
        return;
    }
    const bool qrPage = !selectedItemIsQuantitative() && engine.data_pemzo_qrActive_out;
    const int qrPageId = engine.data_innerQRCodeMode ? PEMZO_INTERFACE_SCAN_QR_2 : PEMZO_INTERFACE_SCAN_QR;
    if (engine.g_nConfirmStep == -1) {
        emit changeWgt(PEMZO_INTERFACE_CHOOSE_ITEM, 0, 0);
        return;
    }
    if ((engine.g_nConfirmStep == 1 || engine.g_nConfirmStep == 2) && qrPage) {
        emit changeWgt(qrPageId, 0, 0);
        return;
    }
    backToResultPage();
}

void scanTestInfoWgt::onEntry(int type1, int)
{
    setTypeAndRefresh(type1);
}
