#pragma once

#include "customerscreens/pemzopage.h"

class KtPushButton;
class QComboBox;
class QLabel;

// The daily heating start time (page 33): one of 48 half-hour times, or none (no time selected, the box
// showing "Add Time", Remove disabled). A change takes effect on Save (INIT/INCUBATION_START, the main timer's start
// time at once); Back discards it and the next entry shows the saved state.
//
// Owns its form. User-interface thread only.
class incubationStartSet : public PemzoPage
{
    Q_OBJECT

public:
    explicit incubationStartSet(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;

    KtPushButton *pushButton_back = nullptr;
    QLabel *label = nullptr;
    QLabel *label_3 = nullptr;
    QComboBox *comboBox = nullptr;
    KtPushButton *pushButton_remove = nullptr;
    KtPushButton *pushButton_save = nullptr;
    QLabel *label_2 = nullptr;

public slots:
    void updateWgt() override;
    void on_comboBox_currentIndexChanged(int index);
    void on_pushButton_back_clicked();
    void on_pushButton_remove_clicked();
    void on_pushButton_save_clicked();
};
