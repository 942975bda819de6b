#pragma once

#include "customerscreens/pemzopage.h"

// The incubator menu: its place in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class incubatorSetWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit incubatorSetWgt(QWidget *parent = nullptr);
};
