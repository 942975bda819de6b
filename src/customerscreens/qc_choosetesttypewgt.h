#pragma once

#include "customerscreens/pemzopage.h"

// The verification-type choice: its place in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class qc_chooseTestTypeWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit qc_chooseTestTypeWgt(QWidget *parent = nullptr);
};
