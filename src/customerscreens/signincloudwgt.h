#pragma once

#include "customerscreens/pemzopage.h"

// The cloud sign-in page; its type is the mode: its place in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class signInCloudWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit signInCloudWgt(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;

    // Refresh the page switch calls.
    void on_updateWgt();
};
