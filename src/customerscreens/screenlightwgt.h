#pragma once

#include "customerscreens/pemzopage.h"

// The screen-light page: its place in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class screenLightWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit screenLightWgt(QWidget *parent = nullptr);
};
