#pragma once

#include "customerscreens/pemzopage.h"

// The item-synchronisation page: its place in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class itemSyncWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit itemSyncWgt(QWidget *parent = nullptr);
};
