#pragma once

#include "screens/pemzopage.h"

// The batch choice: its place in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class selectBatchWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit selectBatchWgt(QWidget *parent = nullptr);

    // Refresh the page switch calls.
    void onUpdateItemList();
};
