#pragma once

#include "customerscreens/pemzopage.h"

class KtPushButton;
class QButtonGroup;
class QLabel;

// The manual choice of the next run (page 17): a new cassette incubated and read, a new cassette read at
// once, or the previous cassette read again, handed on in g_nReadyTestType. During a confirmation chain the
// item stays chosen and the page offers only the first and the last choice, the first checked.
//
// Owns its form and the exclusive group of the three choices. User-interface thread only.
class selectTestManually : public PemzoPage
{
    Q_OBJECT

public:
    explicit selectTestManually(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;

    // The chosen choice: 0..2, -1 while none was chosen.
    int chosenIndex() const { return m_nIndex; }

    KtPushButton *pushButton_back = nullptr;
    QLabel *label = nullptr;
    QWidget *widget = nullptr;
    KtPushButton *pushButton1 = nullptr;
    KtPushButton *pushButton2 = nullptr;
    KtPushButton *pushButton3 = nullptr;
    QLabel *label_2 = nullptr;
    KtPushButton *pushButton_continue = nullptr;

public slots:
    void updateWgt() override;
    void onBtnClicked();
    void on_pushButton_back_clicked();
    void on_pushButton_continue_clicked();

private:
    void buildForm();

    QButtonGroup *m_group = nullptr;
    int m_nIndex = -1;
};
