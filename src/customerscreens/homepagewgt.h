#pragma once

#include "customerscreens/pemzopage.h"

// The home page: its place in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class homePageWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit homePageWgt(QWidget *parent = nullptr);
};
