#pragma once

#include "customerscreens/pemzopage.h"

class KtPushButton;
class QLabel;

// The incubator menu (page 32, from the settings): the heating start time (page 33), the sleep timer (page
// 34) and the read-only option (page 35).
//
// Owns its form. User-interface thread only.
class incubatorSetWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit incubatorSetWgt(QWidget *parent = nullptr);

    QLabel *label = nullptr;
    KtPushButton *pushButton_back = nullptr;
    KtPushButton *pushButton_start = nullptr;
    KtPushButton *pushButton_sleep = nullptr;
    KtPushButton *pushButton_readOnly = nullptr;

public slots:
    void on_pushButton_back_clicked();
    void on_pushButton_start_clicked();
    void on_pushButton_sleep_clicked();
    void on_pushButton_readOnly_clicked();
};
