/*
 * Builds the page that waits for the item download and routes the user on when it ends.
 * ServerCommunication's finished signal arrives in onGetCaliDataFinished, where
 * data_pemzo_autoSyncStage picks the path: -1 is the download this page waits for, other values
 * belong to the automatic one. The back button leads nowhere; while m_bItemListBusy is set it
 * opens a box, which the page's own GetCaliDataFinished signal closes again.
 */
#include "itemsyncwgt.h"

#include "core/globals.h"
#include "customerscreens/pemzopageids.h"
#include "network/http_pemzo.h"
#include "network/servercommunication.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QLabel>

itemSyncWgt::itemSyncWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_ITEM_SYNC, parent)
{
    prepareForm();
    pushButton_back = addBackButton();
    pushButton_back->setFont(pageFont(14));
    label = addTitle(tr("The reader is synchronizing with cloud"));
    label_2 = addBusyIndicator(QStringLiteral("label_2"), QPoint(384, 240));
    label_3 = named<QLabel>(this, QStringLiteral("label_3"));
    label_3->setGeometry(48, 296, 704, 28);
    label_3->setFont(pageFont(14));
    label_3->setAlignment(Qt::AlignCenter);
    label_3->setStyleSheet(QStringLiteral("color:#595959;"));
    label_3->setText(tr("Collecting test types from cloud"));

    connect(pushButton_back, &QPushButton::clicked, this, &itemSyncWgt::on_pushButton_back_clicked);
    connect(ServerCommunication::instance(), &ServerCommunication::GetCaliDataFinished, this,
            &itemSyncWgt::onGetCaliDataFinished);
}

void itemSyncWgt::onGetCaliDataFinished(QString msg)
{
    Q_UNUSED(msg) // a failed download leads on like a finished one
    qInfo() << Q_FUNC_INFO;
    CDataEngine &e = g_DataEngine;
    // The signal goes out before the routing, so that an open waiting box is rejected before the
    // page changes.
    if (e.data_pemzo_autoSyncStage.load() == -1) {
        emit GetCaliDataFinished();
        if (e.data_loginSuccess) {
            // The site's answer leads the user on from the item selection.
            e.g_bSiteInfoNeedShow = 1;
            if (g_http_pemzo)
                emit g_http_pemzo->PostMessage(http_pemzo::MSG_GETSITEINFO, 0, 0);
        } else {
            emit changeWgt(PEMZO_INTERFACE_SELECT_ITEM, 0, 0);
        }
    } else {
        // Only stage 1 with a signed-in user reloads the selection. Each automatic stage then
        // falls back to -1, so the next download to finish takes the interactive path.
        if (e.data_pemzo_autoSyncStage.load() == 1 && e.data_loginSuccess) {
            qInfo() << Q_FUNC_INFO;
            e.g_bSiteInfoNeedShow = 0;
            emit changeWgt(PEMZO_INTERFACE_SELECT_ITEM, 1, 1);
        }
        e.data_pemzo_autoSyncStage.store(-1);
    }
    // Cleared on both paths and only after the routing; from here on a press of the back button is
    // ignored.
    ServerCommunication::instance()->m_bItemListBusy.store(false);
}

void itemSyncWgt::on_pushButton_back_clicked()
{
    if (!ServerCommunication::instance()->m_bItemListBusy.load())
        return;
    // Stays until OK or the end of the download; the page itself cannot be left here.
    MessageBoxDlg box(tr("正在下载，请稍后"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
    // Connected before exec(), whose nested event loop delivers the end of the download. The box
    // lives on the stack, and its destruction also removes this connection.
    connect(this, &itemSyncWgt::GetCaliDataFinished, &box, &QDialog::reject);
    box.exec();
}
