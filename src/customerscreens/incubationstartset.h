#pragma once

#include "customerscreens/pemzopage.h"

// The heating start-time page: its place in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class incubationStartSet : public PemzoPage
{
    Q_OBJECT

public:
    explicit incubationStartSet(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;
};
