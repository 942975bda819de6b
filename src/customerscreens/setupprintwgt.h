#pragma once

#include "customerscreens/pemzopage.h"

// The options page; its type is the option shown (9 the read-only function): its place in the customer stack; the
// screen's content joins here.
//
// User-interface thread only.
class setupPrintWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit setupPrintWgt(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;
};
