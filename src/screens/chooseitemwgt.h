#pragma once

#include "screens/pemzopage.h"

// The item choice: its place in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class chooseItemWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit chooseItemWgt(QWidget *parent = nullptr);

    // Refresh the page switch calls.
    void onUpdateItemList();
};
