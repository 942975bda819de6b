#pragma once

#include "customerscreens/pemzopage.h"

// The Wi-Fi network choice: its place in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class selectWifiWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit selectWifiWgt(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;

    // Refresh the page switch calls.
    void onScanWifi();
};
