#pragma once

#include "customerscreens/pemzopage.h"

class KtPushButton;
class QLabel;

// The verification page that asks for the strip (page 23). No flow of the reader enters it: it leads only
// to the type choice (page 24), which leads back to it. Owns its form. User-interface thread only.
class insertVerificationStripWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit insertVerificationStripWgt(QWidget *parent = nullptr);

    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    KtPushButton *pushButton_back = nullptr;
    KtPushButton *pushButton_continue = nullptr;

public slots:
    void on_pushButton_back_clicked();
    void on_pushButton_continue_clicked();
};
