#pragma once

#include "customerscreens/pemzopage.h"

// The record history; its type is the mode (1 refills the list): its place in the customer stack; the screen's content
// joins here.
//
// User-interface thread only.
class historyWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit historyWgt(QWidget *parent = nullptr);

    std::optional<QPoint> statusGroupPlace() const override;
    void onEntry(int type1, int type2) override;
};
