#pragma once

#include "customerscreens/pemzopage.h"

class KtLineEdit;
class KtPushButton;
class QLabel;

// The verification schedule (page 28): the number of tests between verifications (`lineEdit_number`, filled
// from INIT/TESTCOUNTSET on each entry and stored by Save), a verification started at once, and the way to the
// verification records. Back always leads to the settings menu.
//
// Owns its form. User-interface thread only.
class scheduleSettingsWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit scheduleSettingsWgt(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;

    KtPushButton *pushButton_back = nullptr;
    QLabel *label = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_4 = nullptr;
    KtLineEdit *lineEdit_number = nullptr;
    KtPushButton *pushButton_save = nullptr;
    QLabel *label_2 = nullptr;
    KtPushButton *pushButton_startVerification = nullptr;
    KtPushButton *pushButton_history = nullptr;

public slots:
    void on_pushButton_back_clicked();
    // Stores a whole number of at least 1; anything else is refused with its message and stores nothing.
    void on_pushButton_save_clicked();
    void on_pushButton_startVerification_clicked();
    void on_pushButton_history_clicked();
};
