#pragma once

#include "customerscreens/pemzopage.h"

class KtPushButton;
class QLabel;

// The waiting page of the item download after a sign-in or a skip: at the download's end it leads on to the
// item selection (through the site information when signed in). The end of the cloud client's own download
// after start-up arrives here too and only reloads the item selection behind the shown page.
//
// User-interface thread only.
class itemSyncWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit itemSyncWgt(QWidget *parent = nullptr);

    KtPushButton *pushButton_back = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr; // busy animation
    QLabel *label_3 = nullptr;

signals:
    // An interactive download has ended; closes the back button's waiting box.
    void GetCaliDataFinished();

public slots:
    void onGetCaliDataFinished(QString msg);

private slots:
    void on_pushButton_back_clicked();
};
