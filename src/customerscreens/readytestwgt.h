#pragma once

#include "customerscreens/pemzopage.h"

// The ready-to-test page; its type is the read kind (0 qualitative, 1 quantitative): its place in the customer stack;
// the screen's content joins here.
//
// User-interface thread only.
class readyTestWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit readyTestWgt(QWidget *parent = nullptr);
};
