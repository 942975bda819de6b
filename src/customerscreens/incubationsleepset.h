#pragma once

#include "customerscreens/pemzopage.h"

class KtPushButton;
class QComboBox;
class QLabel;

// The heating sleep timer (page 34): after 1 to 5 hours (half-hour steps, index 0..8) without tests the
// main timer switches the heating off. The list shows the saved index on each entry; Save stores the chosen
// one (INIT/INCUBATION_SLEEP, the main timer's sleep length at once), Back discards it.
//
// Owns its form. User-interface thread only.
class incubationSleepSet : public PemzoPage
{
    Q_OBJECT

public:
    explicit incubationSleepSet(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;

    KtPushButton *pushButton_back = nullptr;
    QLabel *label = nullptr;
    QLabel *label_3 = nullptr;
    QComboBox *comboBox = nullptr;
    KtPushButton *pushButton_save = nullptr;
    QLabel *label_2 = nullptr;

public slots:
    void on_pushButton_back_clicked();
    void on_pushButton_save_clicked();
};
