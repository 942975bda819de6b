/*
 * Waits for a connected-or-not answer and picks the next page from it. The constructor subscribes
 * to the server hub's signal for as long as the page object lives, and onGetNetState does the
 * branching. The page starts no check itself, and Back only changes the page.
 */
#include "internetconnectionwgt.h"

#include "core/globals.h"
#include "customerscreens/pemzopageids.h"
#include "network/servercommunication.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QLabel>

internetConnectionWgt::internetConnectionWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_INTERNET_CONNECTION, parent)
{
    prepareForm();
    pushButton_back = addBackButton();
    pushButton_back->setFont(pageFont(14));
    label = named<QLabel>(this, QStringLiteral("label"));
    label->setGeometry(48, 69, 711, 42);
    label->setFont(pageFont(24));
    label->setText(tr("Verifying your internet connection"));
    label_2 = addBusyIndicator(QStringLiteral("label_2"), QPoint(384, 240));

    connect(pushButton_back, &QPushButton::clicked, this, &internetConnectionWgt::on_pushButton_back_clicked);
    connect(ServerCommunication::instance(), &ServerCommunication::netStateMsg, this,
            &internetConnectionWgt::onGetNetState);
}

void internetConnectionWgt::on_pushButton_back_clicked()
{
    emit changeWgt(PEMZO_INTERFACE_CONNECT_INTERNET);
}

void internetConnectionWgt::onGetNetState(bool bConnected, QString msg)
{
    // On success the setup wizard flag alone decides the next page and msg is ignored; only a
    // failure shows it.
    if (bConnected) {
        emit changeWgt(g_DataEngine.data_setupWizard ? PEMZO_INTERFACE_SIGN_IN : PEMZO_INTERFACE_SETTINGS);
        return;
    }
    showMessageBox(msg, MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
    emit changeWgt(PEMZO_INTERFACE_CONNECT_INTERNET);
}
