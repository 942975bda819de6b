#pragma once

#include "customerscreens/pemzopage.h"

class KtLineEdit;

// The verification schedule: the number of tests between verifications (`lineEdit_number`, filled from the
// setting on each entry). Its place in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class scheduleSettingsWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit scheduleSettingsWgt(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;

    KtLineEdit *lineEdit_number = nullptr;
};
