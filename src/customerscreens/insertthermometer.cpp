#include "insertthermometer.h"

#include "customerscreens/pemzopageids.h"

insertThermometer::insertThermometer(QWidget *parent) : PemzoPage(PEMZO_QC_INTERFACE_INSERT_THERMOMETER, parent) {}

void insertThermometer::checkTargetTemp()
{
    noteRefresh("checkTargetTemp");
}
