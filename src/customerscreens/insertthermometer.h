#pragma once

#include "customerscreens/pemzopage.h"

// The verification page that asks for the thermometer: its place in the customer stack; the screen's content joins
// here.
//
// User-interface thread only.
class insertThermometer : public PemzoPage
{
    Q_OBJECT

public:
    explicit insertThermometer(QWidget *parent = nullptr);

    // Refresh the page switch calls.
    void checkTargetTemp();
};
