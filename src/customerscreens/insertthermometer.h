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

    std::optional<QPoint> statusGroupPlace() const override;
    void onEntry(int type1, int type2) override;

    // Refresh the page switch calls.
    void checkTargetTemp();

public slots:
    // The ready page changed the target temperature for its item.
    void onChangeTemp();
};
