#include "homepagewgt.h"

#include "customerscreens/pemzopageids.h"

homePageWgt::homePageWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_HOME, parent) {}

std::optional<QPoint> homePageWgt::statusGroupPlace() const
{
    return kStatusOnHome;
}

void homePageWgt::onRaised()
{
    updateWgt();
}
