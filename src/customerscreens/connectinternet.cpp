/*
 * Builds the page that asks how to connect and routes the answer. A click on a choice runs
 * onBtnClicked, which stores it in m_nChoice and enables Continue; Continue then switches on
 * m_nChoice to pick the next step. The setup wizard flag in g_DataEngine decides whether skipping
 * is offered, whether a skip is carried out and where Back leads.
 */
#include "connectinternet.h"

#include "core/globals.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/skipnetconnectdlg.h"
#include "network/http_pemzo.h"
#include "widgets/ktpushbutton.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QLabel>

namespace {

// The choice buttons are "pushButton1".."pushButton3": the choice is the number after this prefix, less one.
const QString kChoicePrefix = QStringLiteral("pushButton");

} // namespace

connectInternet::connectInternet(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_CONNECT_INTERNET, parent)
{
    prepareForm();

    label = named<QLabel>(this, QStringLiteral("label"));
    label->setGeometry(48, 69, 711, 42);
    label->setFont(pageFont(24));
    label->setText(tr("How do you wish to connect to the internet?"));

    widget = named<QWidget>(this, QStringLiteral("widget"));
    widget->setGeometry(232, 134, 336, 176);
    widget->setFixedSize(336, 176);
    widget->setStyleSheet(
        QStringLiteral("QPushButton{outline:none;color:#000000;background-color:transparent;border:1px solid #000000;"
                       "border-radius:0px;}"
                       "QPushButton:checked{border:1px solid #0085F2;color:#0085F2;}"));
    formLayout = new QFormLayout(widget);
    formLayout->setObjectName(QStringLiteral("formLayout"));
    formLayout->setHorizontalSpacing(0);
    formLayout->setVerticalSpacing(20);
    formLayout->setContentsMargins(0, 0, 0, 0);
    const QString texts[] = {tr("Wi-Fi"), tr("Connect with ethernet cabel"), tr("Skip this for now")};
    auto *group = new QButtonGroup(this);
    // Position ties three things together: the text, the number in the object name and the Choice
    // value. Reordering the texts alone would make Continue act on a different choice than the one
    // the user read.
    for (int i = 0; i < 3; ++i) {
        auto *button = named<KtPushButton>(widget, kChoicePrefix + QString::number(i + 1));
        button->setMinimumSize(336, 45);
        button->setFont(pageFont(11));
        button->setText(texts[i]);
        button->setCheckable(true);
        button->setChecked(false);
        formLayout->setWidget(i, QFormLayout::SpanningRole, button);
        group->addButton(button);
        connect(button, &QPushButton::clicked, this, &connectInternet::onBtnClicked);
        m_choiceBtns[i] = button;
    }
    group->setExclusive(true);
    pushButton1 = m_choiceBtns[0];
    pushButton2 = m_choiceBtns[1];
    pushButton3 = m_choiceBtns[2];

    label_2 = addFooterBand(QStringLiteral("label_2"));
    pushButton_back = addBackButton();
    pushButton_continue = addFooterButton(tr("Continue"));
    pushButton_continue->setEnabled(false);
    connect(pushButton_continue, &QPushButton::clicked, this, &connectInternet::on_pushButton_continue_clicked);
    connect(pushButton_back, &QPushButton::clicked, this, &connectInternet::on_pushButton_back_clicked);
}

void connectInternet::onEntry(int, int)
{
    pushButton3->setVisible(g_DataEngine.data_setupWizard != 0);
}

void connectInternet::on_pushButton_continue_clicked()
{
    switch (m_nChoice) {
    case kChoiceWifi:
        emit changeWgt(PEMZO_INTERFACE_SELECT_WIFI);
        break;
    case kChoiceCable:
        // The check's answer finds page 6 already shown.
        emit changeWgt(PEMZO_INTERFACE_INTERNET_CONNECTION);
        requestNetworkCheck();
        break;
    case kChoiceSkip:
        // The page keeps its choice between visits, so a skip picked during the wizard can still
        // be set after onEntry has hidden its button; outside the wizard Continue then does
        // nothing.
        if (g_DataEngine.data_setupWizard) {
            skipNetConnectDlg dialog;
            if (dialog.exec() == QDialog::Accepted)
                emit changeWgt(PEMZO_INTERFACE_SELECT_ITEM, 2);
        }
        break;
    default:
        break;
    }
}

void connectInternet::on_pushButton_back_clicked()
{
    emit changeWgt(g_DataEngine.data_setupWizard ? PEMZO_INTERFACE_SELECT_LANGUAGE : PEMZO_INTERFACE_SETTINGS);
}

void connectInternet::onBtnClicked()
{
    // "pushButton2" without the ten characters of the prefix leaves "2", which gives 1,
    // kChoiceCable. When the sender is no button, m_nChoice keeps its value.
    if (const auto *button = qobject_cast<const QAbstractButton *>(sender()))
        m_nChoice = button->objectName().mid(kChoicePrefix.size()).toInt() - 1;
    // The group is exclusive, so after the first click one button stays checked, even if it is
    // clicked again, and Continue stays enabled.
    bool checked = false;
    for (const KtPushButton *button : m_choiceBtns)
        checked = checked || button->isChecked();
    pushButton_continue->setEnabled(checked);
}

void connectInternet::requestNetworkCheck()
{
    // Without a client nothing is sent, although the change to page 6 has already been signalled.
    if (g_http_pemzo)
        emit g_http_pemzo->PostMessage(http_pemzo::MSG_CHECKNET, 0, 0);
}
