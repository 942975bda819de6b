#pragma once

#include "customerscreens/pemzopage.h"

// The update page (USB update): its place in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class updateWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit updateWgt(QWidget *parent = nullptr);
};
