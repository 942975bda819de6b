#pragma once

#include "customerscreens/pemzopage.h"

class KtLineEdit;

// The verification page that takes the measured temperature (`lineEdit_temp`, emptied on each entry). Its
// place in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class tempCheckWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit tempCheckWgt(QWidget *parent = nullptr);

    std::optional<QPoint> statusGroupPlace() const override;
    void onEntry(int type1, int type2) override;

    KtLineEdit *lineEdit_temp = nullptr;
};
