#pragma once

#include "customerscreens/pemzopage.h"

// The internet-connection page: its place in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class internetConnectionWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit internetConnectionWgt(QWidget *parent = nullptr);
};
