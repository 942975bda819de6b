#pragma once

#include "customerscreens/pemzopage.h"

class KtPushButton;
class QButtonGroup;
class QLabel;

// The verification-type choice (page 24): a cassette of 2, 3, 4 or 5 lines (`pushButton1`..`pushButton4`,
// one checked at a time); Continue, enabled once one is checked, takes its type (0..3) to the verification
// reading (page 25), Back returns to the strip page (23). Only the strip page leads here. Owns its form.
// User-interface thread only.
class qc_chooseTestTypeWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit qc_chooseTestTypeWgt(QWidget *parent = nullptr);

    // The checked choice (the number ending the button's name, minus 1); -1 while none is checked.
    int choice() const { return m_choice; }

    QLabel *label = nullptr;
    QWidget *widget = nullptr;
    KtPushButton *pushButton1 = nullptr;
    KtPushButton *pushButton2 = nullptr;
    KtPushButton *pushButton3 = nullptr;
    KtPushButton *pushButton4 = nullptr;
    QLabel *label_2 = nullptr;
    KtPushButton *pushButton_back = nullptr;
    KtPushButton *pushButton_continue = nullptr;

public slots:
    void onBtnClicked();
    void on_pushButton_back_clicked();
    void on_pushButton_continue_clicked();

private:
    QButtonGroup *m_group = nullptr;
    int m_choice = -1;
};
