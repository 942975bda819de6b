#pragma once

#include "customerscreens/pemzopage.h"

// The result page; type 1 shows a record from the history: its place in the customer stack; the screen's content joins
// here.
//
// User-interface thread only.
class testResultWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit testResultWgt(QWidget *parent = nullptr);

    std::optional<QPoint> statusGroupPlace() const override;
    void onEntry(int type1, int type2) override;
};
