#pragma once

#include "screens/pemzopage.h"

// The second cassette-QR page (built-in reader): its place in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class scanQRWgt_2 : public PemzoPage
{
    Q_OBJECT

public:
    explicit scanQRWgt_2(QWidget *parent = nullptr);
};
