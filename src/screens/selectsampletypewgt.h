#pragma once

#include "screens/pemzopage.h"

// The sample-type choice: its place in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class selectSampleTypeWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit selectSampleTypeWgt(QWidget *parent = nullptr);

    // Refresh the page switch calls.
    void onUpdateItemList();
};
