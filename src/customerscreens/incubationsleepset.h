#pragma once

#include "customerscreens/pemzopage.h"

class QComboBox;

// The incubation sleep timer: the combo box of sleep times (index = the setting's value), set from the
// setting on each entry. Its place in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class incubationSleepSet : public PemzoPage
{
    Q_OBJECT

public:
    explicit incubationSleepSet(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;

    QComboBox *comboBox = nullptr;
};
