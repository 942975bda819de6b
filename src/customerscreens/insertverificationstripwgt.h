#pragma once

#include "customerscreens/pemzopage.h"

// The verification page that asks for the strip: its place in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class insertVerificationStripWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit insertVerificationStripWgt(QWidget *parent = nullptr);
};
