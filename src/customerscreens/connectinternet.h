#pragma once

#include "customerscreens/pemzopage.h"

class KtPushButton;
class QButtonGroup;

// The choice of the internet connection: three exclusive option buttons and a continue button that stays
// disabled until a choice is made. The third option (`pushButton3`) is offered only while the setup wizard
// runs; the page switch sets that. Its place in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class connectInternet : public PemzoPage
{
    Q_OBJECT

public:
    explicit connectInternet(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;

    KtPushButton *pushButton1 = nullptr;
    KtPushButton *pushButton2 = nullptr;
    KtPushButton *pushButton3 = nullptr;
    KtPushButton *pushButton_continue = nullptr;

    int choice() const { return m_choice; } // -1 while none is chosen

public slots:
    void onBtnClicked();

private:
    QButtonGroup *m_group = nullptr;
    int m_choice = -1;
};
