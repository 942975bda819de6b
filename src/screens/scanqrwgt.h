#pragma once

#include "screens/pemzopage.h"

// The cassette-QR page: its place in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class scanQRWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit scanQRWgt(QWidget *parent = nullptr);
};
