#pragma once

#include "customerscreens/pemzopage.h"

// The manual test-choice page: its place in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class selectTestManually : public PemzoPage
{
    Q_OBJECT

public:
    explicit selectTestManually(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;
};
