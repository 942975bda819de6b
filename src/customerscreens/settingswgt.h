#pragma once

#include "customerscreens/pemzopage.h"

// The customer-edition settings screen: its place in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class settingsWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit settingsWgt(QWidget *parent = nullptr);
};
