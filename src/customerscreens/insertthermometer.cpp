#include "insertthermometer.h"

#include "customerscreens/pemzopageids.h"

insertThermometer::insertThermometer(QWidget *parent) : PemzoPage(PEMZO_QC_INTERFACE_INSERT_THERMOMETER, parent) {}

void insertThermometer::checkTargetTemp()
{
    noteRefresh("checkTargetTemp");
}

void insertThermometer::onChangeTemp()
{
    checkTargetTemp();
}

std::optional<QPoint> insertThermometer::statusGroupPlace() const
{
    return kStatusOnThermometer;
}

void insertThermometer::onEntry(int type1, int)
{
    // -1: back from the temperature check, with the kind of check chosen before.
    if (type1 != -1)
        setType(type1);
    checkTargetTemp();
}
