#pragma once

#include "customerscreens/pemzopage.h"

// The home page: its place in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class homePageWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit homePageWgt(QWidget *parent = nullptr);

    std::optional<QPoint> statusGroupPlace() const override;
    void onRaised() override;

signals:
    // The heating woke: the pages that wait for the block temperature watch it again.
    void needCheckTemp();
};
